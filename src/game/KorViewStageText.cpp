// The main screen between games: guidance and the next game in season, the next stage's line
// (and the Play button's caption) in the off-season.
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "framework/Wnd.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "view/KorView.h"

namespace {
struct StageRow {
    OffseasonStage stage;
    int staffs;      // -1 any, 0 off, 1 on
    int freeAgency;  // -1 any
    int finances;    // -1 any
    PlayStep next;
    const char* text;
};

using enum OffseasonStage;
using enum PlayStep;

const char kStaffHiringText[] = "Hire Scout, Coach or GM";
const char kRookieDraftText[] = "Hold Annual Rookie Draft of Amateur Players";
const char kFreeAgencyText[] = "Bid on Free Agents";
const char kTrainingCampText[] = "Finalize Rosters in Training Camp";
const char kPricesText[] = "Set Arena Prices";
const char kProposalsText[] = "Propose Arena Construction and City Moving";
// In place of the next scheduled game while the game type is an exhibition.
const char kExhibitionNextText[] =
    "Next Game: an exhibition; Play asks for its two teams\nTo simulate, choose League Game in Game > Type\n";

// First matching row wins.
const StageRow kStageRows[] = {
    {Begun, 1, -1, -1, StaffHiring, kStaffHiringText},
    {TradingHeld, -1, -1, -1, RookieDraft, kRookieDraftText},
    {Begun, 0, -1, -1, RookieDraft, kRookieDraftText},
    {StaffsHired, 1, -1, -1, RookieDraft, kRookieDraftText},
    {DraftHeld, -1, 1, -1, FreeAgency, kFreeAgencyText},
    {DraftHeld, -1, 0, 0, TrainingCamp, kTrainingCampText},
    {FreeAgencyOver, -1, -1, 1, Prices, kPricesText},
    {DraftHeld, -1, 0, 1, Prices, kPricesText},
    {PricesSet, -1, -1, 1, Proposals, kProposalsText},
    {ProposalsMade, -1, -1, -1, TrainingCamp, kTrainingCampText},
    {FreeAgencyOver, -1, -1, 0, TrainingCamp, kTrainingCampText},
    {PricesSet, -1, -1, 0, TrainingCamp, kTrainingCampText},
};

bool Matches(int want, bool have) { return want < 0 || (want == 1) == have; }

const StageRow* NextStageRow(const CKorDoc& doc)
{
    for (const StageRow& row : kStageRows)
        if (row.stage == doc.m_stage && Matches(row.staffs, doc.m_bStaffEnabled) &&
            Matches(row.freeAgency, doc.m_bFreeAgency != 0) && Matches(row.finances, doc.m_bFinances != 0))
            return &row;
    return nullptr;
}

// The schedule file holds the playoff section. A missing file (or a name that makes no path)
// reads as the regular season: this text is drawn, it must not fail.
bool PlayoffsUnderWay(const CKorDoc& doc)
{
    try {
        return CFileStream::LengthOf(doc.LeaguePath(".sch")) > kPlayoffFlagOffset;
    } catch (const CFileException&) {
        return false;
    }
}
}  // namespace

PlayStep CKorDoc::NextPlayStep() const
{
    if (m_stage == OffseasonStage::InSeason)
        return PlayStep::Play;
    const StageRow* row = NextStageRow(*this);
    return row ? row->next : PlayStep::Play;
}

void CKorDoc::ShowAutoPlayState()
{
    if (m_pAutoPlayButton)
        m_pAutoPlayButton->SetWindowText(m_nAutoPlay == 1 ? "Auto Play On" : "Auto Play Off");
}

std::optional<PlayStep> CKorDoc::PlayStepShown() const
{
    return m_pPlayButton ? PlayStepOf(m_pPlayButton->GetWindowText()) : PlayStep::Play;
}

void CKorDoc::ShowPlayStep(PlayStep step)
{
    if (m_pPlayButton)
        m_pPlayButton->SetWindowText(PlayCaption(step));
}

void CKorDoc::ShowStage()
{
    if (auto* view = dynamic_cast<CKorView*>(GetFirstView()))
        view->ShowStageText();
    else
        UpdateStageText();
}

void CKorView::ShowStageText()
{
    CKorDoc* doc = GetDocument();
    if (!doc || doc->m_bTeamsLocked != 0)
        return;
    m_strScreenText = doc->UpdateStageText();
    RepaintTextBox();
}

std::string CKorDoc::UpdateStageText()
{
    if (m_bNoLeague)
        return NoLeagueText();
    bool anyCoached = false;
    bool anyManaged = false;
    auto build = [&] {
        anyCoached = false;
        anyManaged = false;
        for (int t = 0; t < m_nTeamCount && t < kTeamTableSize; ++t) {
            anyCoached = anyCoached || IsUser(m_onCourtController[t]);
            anyManaged = anyManaged || IsUser(m_offCourtController[t]);
        }
        std::string text;
        if (m_stage != OffseasonStage::InSeason) {
            const StageRow* row = NextStageRow(*this);
            ShowPlayStep(row ? row->next : PlayStep::Play);
            return row ? std::string(row->text) : text;
        }
        if (!anyCoached)
            text += "Teams are all currently being coached by the computer\n";
        if (!anyManaged)
            text += "Off Court decisions are all currently controlled by the computer\n";
        if (!anyCoached || !anyManaged)
            text += "Click the Options Button to select a team or teams to control\n";
        text += "\nTo have the computer simulate games:";
        text += "\nClick Auto Play then the Play Button";
        text += "\nSimulating will end before any coached games\nClicking Auto Play again will also end simulating\n";
        text += "\nTo simulate one day, one week or one month at a time:";
        text += "\nUse the Simulate menu commands\n";
        // Without a game to play (a schedule that holds none) no game is named.
        const bool named = !m_strVisitorTeam.empty() && !m_strHomeTeam.empty();
        // In exhibition mode Play asks for two teams, whatever game the schedule holds next.
        if (m_gameType == GameType::Exhibition)
            text += std::string("\n") + kExhibitionNextText;
        else if (named && PlayoffsUnderWay(*this))
            text += "\nPlayoffs: " + m_strVisitorTeam + " @ " + m_strHomeTeam;
        else if (named)
            text += "\nNext Scheduled Game: " + m_strVisitorTeam + " @" + m_strHomeTeam + "\n";
        return text;
    };
    std::string text = build();
    if (!anyCoached && !anyManaged) {
        ShowGameOptionsOnce();
        text = build();
    }
    return text;
}
