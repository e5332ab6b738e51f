// The main screen between games: guidance and the next game in season, the next stage's line
// (and the Play button's caption) in the off-season.
#include "doc/KorDoc.h"
#include "framework/Wnd.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "season/ScheduleFile.h"

namespace {
struct StageRow {
    int stage;
    int staffs;      // -1 any, 0 off, 1 on
    int freeAgency;  // -1 any
    int finances;    // -1 any
    const char* caption;
    const char* text;
};

const char kStaffHiringText[] = "Hire Scout, Coach or GM";
const char kRookieDraftText[] = "Hold Annual Rookie Draft of Amateur Players";
const char kFreeAgencyText[] = "Bid on Free Agents";
const char kTrainingCampText[] = "Finalize Rosters in Training Camp";
const char kPricesText[] = "Set Arena Prices";
const char kProposalsText[] = "Propose Arena Construction and City Moving";

// First matching row wins.
const StageRow kStageRows[] = {
    {1, 1, -1, -1, "Staff Hiring", kStaffHiringText},
    {3, -1, -1, -1, "Rookie Draft", kRookieDraftText},
    {1, 0, -1, -1, "Rookie Draft", kRookieDraftText},
    {2, 1, -1, -1, "Rookie Draft", kRookieDraftText},
    {4, -1, 1, -1, "Free Agency", kFreeAgencyText},
    {4, -1, 0, 0, "Training Camp", kTrainingCampText},
    {5, -1, -1, 1, "Prices", kPricesText},
    {4, -1, 0, 1, "Prices", kPricesText},
    {6, -1, -1, 1, "Proposals", kProposalsText},
    {7, -1, -1, -1, "Training Camp", kTrainingCampText},
    {5, -1, -1, 0, "Training Camp", kTrainingCampText},
    {6, -1, -1, 0, "Training Camp", kTrainingCampText},
};

bool Matches(int want, bool have) { return want < 0 || (want == 1) == have; }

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

void CKorDoc::ShowAutoPlayState()
{
    if (m_pAutoPlayButton)
        m_pAutoPlayButton->SetWindowText(m_nAutoPlay == 1 ? "Auto Play On" : "Auto Play Off");
}

std::string CKorDoc::UpdateStageText()
{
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
        if (m_nStage != 0) {
            std::string caption = "Play";
            for (const StageRow& row : kStageRows)
                if (row.stage == m_nStage && Matches(row.staffs, m_bStaffEnabled) &&
                    Matches(row.freeAgency, m_bFreeAgency != 0) && Matches(row.finances, m_bFinances != 0)) {
                    caption = row.caption;
                    text = row.text;
                    break;
                }
            if (m_pPlayButton)
                m_pPlayButton->SetWindowText(caption);
            return text;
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
        if (PlayoffsUnderWay(*this))
            text += "\nPlayoffs: " + m_strVisitorTeam + " @ " + m_strHomeTeam;
        else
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
