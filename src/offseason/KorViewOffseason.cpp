// Begin Offseason: the season of a career league rolls over into the off-season (awards,
// franchise year-end, season files, careers, aging and ratings, the history, the pool of the
// coming draft), and the off-season commands' enabling rules.
#include "view/KorView.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/BlankSizes.h"
#include "files/LeagueFile.h"
#include "model/LeagueLimits.h"
#include "offseason/CareerManager.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "view/ProgressDlg.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kFranchiseRecords = 100;
constexpr int kBudgetRecords = 101;

const char kConfirmText[] =
    "Ratings will increase or decrease based on age, prime age, career projections and coach's development "
    "abilities\nAre you sure you want to age all players by one year and randomly change their abilities?";

bool OffseasonUnderWay(const CKorDoc& doc)
{
    return CFileStream::Exists(doc.LeaguePath(".roo")) || CFileStream::Exists(doc.LeaguePath(".cam"));
}

// The pool of the coming draft, copied from next year's prospects. Written before anything
// else: while it exists the roll-over is refused, so a run stopped part way never ages the
// players a second time.
void CopyDraftPool(const CKorDoc& doc)
{
    auto file = std::make_unique<CLeagueFile>();
    file->ReadProspectPool(doc.LeaguePath(".kie"));
    const std::string roo = doc.LeaguePath(".roo");
    file->CreateBlankFile(roo, blank_size::kDraftPool);
    file->WriteProspectPool(roo, false);
}

// Last season's franchises, the year-end update of every club, this year's budgets and
// franchises.
void CloseFranchiseYear(CKorDoc& doc)
{
    CProgressDlg progress;
    progress.Open("Writing Franchise Data");
    auto file = std::make_unique<CLeagueFile>();
    auto takeClubs = [&] {
        for (int t = 0; t < kFranchiseRecords; ++t)
            file->m_League.teams[t] = doc.m_pTeams[t];
    };
    takeClubs();
    file->WriteFranchises(doc.LeaguePath(".arf"));
    for (int t = 0; t < doc.m_nTeamCount && t < kMaxTeams; ++t) {
        CTeam& club = doc.m_pTeams[t];
        club.RunSeasonEnd(doc.m_pTeams[t + 100].seasonTotals[CTeam::kTotSeasonRevenue], doc.m_pFrontOffices[t]);
    }
    takeClubs();
    file->WriteBudgets(doc.LeaguePath(".bud"), 0, kBudgetRecords - 1);
    file->WriteFranchises(doc.LeaguePath(".frn"));
}

// The finished season's averages, rosters and statistics.
void WriteSeasonFiles(const CKorDoc& doc)
{
    auto file = std::make_unique<CLeagueFile>();
    file->m_League = doc.m_League;
    for (int t = 0; t < kMaxTeams; ++t)
        file->m_strTeamNames[t] = t < doc.m_nTeamCount ? doc.m_strTeamNames[t] : std::string();
    const std::string avg = doc.LeaguePath(".avg");
    file->CreateBlankFile(avg, blank_size::kAverages);
    file->WriteLeagueAverages(avg);
    file->WriteRosters(doc.LeaguePath(".dta"));
    const std::string sta = doc.LeaguePath(".sta");
    file->WriteSeasonStats(sta);
    file->WritePlayoffStats(sta);
    file->WriteTeamTotals(sta);
    file->WritePlayoffTeamTotals(sta);
}

}  // namespace

bool CKorView::AgePlayers()
{
    CKorDoc& doc = *GetDocument();
    auto careers = std::make_unique<CCareerManager>();
    careers->m_strDataFolder = doc.m_strDataFolder;
    careers->m_strLeagueName = doc.GetLeagueName();
    careers->CreateCareerFile();
    careers->UpdateRosterFile(true, false);
    // The document takes the aged roster file.
    if (!doc.LoadLeague())
        return false;

    CPlayer* players = doc.m_League.players.get();
    for (int k = 1; k <= kLastRostered; ++k) {
        players[k].SetTeamName(doc.m_strTeamNames[(k - 1) / kRosterPlaces]);
        careers->m_pPlayers[k] = players[k];
    }
    for (int t = 0; t < kMaxTeams; ++t)
        careers->m_coaches[t] = doc.m_pCoaches[t];
    for (int k = kFirstFreeAgent; k <= kLastStoredFreeAgent; ++k)
        careers->m_pPlayers[k] = players[k];

    CProgressDlg progress;
    progress.Open("Opening Player Stats");
    careers->LoadNamePools();
    careers->LoadPlayerStats();
    careers->m_nYear = doc.m_nSeasonYear;
    careers->m_nTeamCount = doc.m_nTeamCount;
    careers->SaveSeasonStats();
    careers->m_nSeasonGames = doc.m_nMaxGamesPlayed;
    careers->ChangePlayerRatings();

    std::copy(careers->m_pPlayers + 1, careers->m_pPlayers + kLastStoredFreeAgent + 1, players + 1);
    careers->m_League = doc.m_League;
    for (int t = 0; t < kMaxTeams; ++t)
        careers->m_strTeamNames[t] = t < doc.m_nTeamCount ? doc.m_strTeamNames[t] : std::string();
    careers->SavePlayerData();
    // A 15th player the save let go is a free agent in the document too.
    std::copy(careers->m_League.players.get() + 1, careers->m_League.players.get() + kLastStoredFreeAgent + 1,
              players + 1);
    return true;
}

void CKorView::OnBeginOffseason()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    bool underWay = true;
    try {
        underWay = OffseasonUnderWay(*doc);
    } catch (const CFileException&) {
        // A name that makes no path is no league to roll over.
    }
    if (doc->m_bCareerLeague == 0 || underWay) {
        Prompt(doc->m_bCareerLeague == 0 ? "Only a career league has an off-season."
                                         : "The off-season of this league has already begun.\n"
                                           "Begin Offseason runs once a season.",
               MbOk, MbIconInformation);
        return;
    }
    if (Prompt(kConfirmText, MbYesNo, MbIconQuestion) != IdYes)
        return;
    try {
        // The roster file never keeps a 15th player: such a player becomes a free agent before
        // the rosters are written.
        CTransactionEngine::ReleaseFifteenthPlayers(doc->m_League.players.get(), doc->LeaguePath(".dta"));
        CopyDraftPool(*doc);
        ChooseAndShowAwards(true);
        CloseFranchiseYear(*doc);
        WriteSeasonFiles(*doc);
        if (!AgePlayers())
            return;
        doc->WriteSeasonSummary();
        doc->ReadFrontOffice();
        doc->m_stage = OffseasonStage::Begun;
        // The stage is kept at once, with the files the roll-over wrote.
        auto file = std::make_unique<CLeagueFile>();
        file->WriteOffseasonStage(doc->LeaguePath(".fro"), doc->m_stage);
    } catch (const CFileException& e) {
        FailUnitAndReport(Format("Begin Offseason has stopped: the file\n%s\ncould not be read or written (%s).",
                                 e.Path().c_str(), e.Cause().c_str()));
        return;
    }
    ShowStageText();
    Invalidate(true);
}

void CKorView::OnUpdateBeginOffseason(fw::CmdUI& ui)
{
    const CKorDoc* doc = GetDocument();
    bool enabled = false;
    try {
        enabled = doc && doc->m_bCareerLeague != 0 && !OffseasonUnderWay(*doc);
    } catch (const CFileException&) {
    }
    ui.Enable(enabled);
}

const fw::HandlerTable& CKorView::OffseasonHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {ID_BEGIN_OFFSEASON, fw::Command, &CKorView::OnBeginOffseason},
        {ID_BEGIN_OFFSEASON, fw::UpdateCommand, &CKorView::OnUpdateBeginOffseason},
    };
    return kHandlers;
}
