// Game/Create/Draft: a new league (or the open one reshaped) through Setup League, its rosters
// filled from the existing players, a draft of them or a draft of fictional players, its
// contract and off-court files made, and the league loaded.
#include "app/KorApp.h"
#include "app/Resource.h"
#include "doc/GameOptionsHold.h"
#include "doc/KorDoc.h"
#include "draft/LeagueDraft.h"
#include "draft/LeagueDraftDlg.h"
#include "files/BlankSizes.h"
#include "files/LeagueFile.h"
#include "framework/Application.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "season/LeagueCommit.h"
#include "season/SetupLeagueDlg.h"
#include "view/KorView.h"

#include <cstdint>
#include <memory>

namespace {

// The talent level the contracts are scaled by: the league's average age-adjusted value.
double TalentLevel(const CLeagueData& league) { return league.avgAgeAdjustedValue[0]; }

}  // namespace

void CKorDoc::RunLeagueDraft(const std::string& originalLeague, int originalTeams)
{
    ReadFrontOffice();
    auto dlg = std::make_unique<CLeagueDraftDlg>();
    for (int t = 0; t < kMaxTeams; ++t) {
        dlg->m_strTeamNames[t] = m_strTeamNames[t];
        dlg->m_controllers[t] = m_offCourtController[t];
    }
    dlg->m_staff.assign(m_pScouts, m_pScouts + 100);
    dlg->m_leagueData = m_League;
    dlg->m_nSortMode = m_bCareerLeague ? 1 : 0;
    dlg->m_strLeagueName = m_strLeagueName;
    dlg->m_strDataFolder = m_strDataFolder;
    dlg->m_strOriginalLeagueName = originalLeague;
    dlg->m_nOriginalTeamCount = originalTeams;
    dlg->m_pool = CLeagueDraft::PoolOf(m_League);
    dlg->DoModal();
    // A cancelled draft hands back the league as it came.
    m_League = dlg->m_leagueData;
    dlg.reset();

    // What the load made of the players before the draft is keyed by their old places and ids:
    // the steps below and the reload make it again from the drafted league. A contract file
    // under this name would hand the drafted players the contracts of others.
    for (const char* ext : {".msc", ".csm", ".sal", ".car"})
        CLeagueFile::DeleteFileIfPresent(LeaguePath(ext));
}

void CKorDoc::OnCreateLeague()
{
    CGameOptionsHold hold(*this);
    // A creation that fails leaves the league open as it was, its options offer made or not:
    // the save before the switch counts the offer as not made, for the new league.
    const bool optionsShown = m_bGameOptionsShown;
    const std::string oldName = m_strLeagueName;
    const std::string oldFolder = m_strDataFolder;
    const bool hadLeague = !m_bNoLeague;
    // A load refused part way may have left some of its league in memory: no players of it may
    // reach the new league, nor model its fictional ones.
    if (!hadLeague)
        m_League = CLeagueData{};
    const std::string oldBase =
        IsValidLeagueName(m_strLeagueName) && IsValidDataFolder(m_strDataFolder) ? LeaguePath("") : std::string();
    // Between commands the open league's step holds nothing: what it holds more at the end is
    // what a creation that did not end wrote into its files.
    const int64_t oldStep = CLeagueJournal::StepLength(oldBase);
    const double talentBefore = TalentLevel(m_League);

    auto setup = std::make_unique<CSetupLeagueDlg>();
    setup->m_strLeagueName = m_strLeagueName;
    setup->m_strDataFolder = m_strDataFolder;
    setup->m_leagueData = m_League;
    setup->m_bLeagueOpen = hadLeague;
    const bool ok = setup->DoModal() == fw::IDOK;
    bool newLeague = false;
    int style = 1;
    auto* view = dynamic_cast<CKorView*>(GetFirstView());
    // The league the creation step built: only an OK leaves one.
    std::string builtBase = oldBase;
    bool made = !ok;
    try {
        if (ok) {
            builtBase = LeagueFilePath(setup->m_strDataFolder, setup->m_strLeagueName, "");
            // A game in progress, and a running loop, stop first: nothing more of them reaches a league.
            if (view)
                view->OnExitGame();
            newLeague = setup->m_bLeagueWritten && setup->m_bLeagueReplaced;
            style = setup->m_nLeagueStyle;
            // An attempt under the open league's own name that failed wrote into its step: the
            // league goes back to its last save, as the document has it, before it is left.
            const bool oldWritten = builtBase != oldBase && CLeagueJournal::StepLength(oldBase) > oldStep;
            if (oldWritten)
                CloseLeague(true);
            if (newLeague && !oldWritten &&
                (setup->m_strLeagueName != m_strLeagueName || setup->m_strDataFolder != m_strDataFolder))
                SaveLeague();
            m_bCareerLeague = setup->m_bCareerLeague ? 1 : 0;
            m_nSeasonYear = setup->m_nYear;
            m_bComputerTrading = setup->m_bTrading ? 1 : 0;
            m_strLeagueName = setup->m_strLeagueName;
            m_strDataFolder = setup->m_strDataFolder;
            if (setup->m_bRostersWritten && style == 1)
                for (int i = 0; i <= kLastFreeAgent; ++i)
                    m_League.players[i] = setup->m_leagueData.players[i];
            ReadLeagueHeader();
            if (!setup->m_bLeagueReplaced && setup->m_bArenaFileImported)
                LoadLeague();
        }
        const std::string originalLeague = setup->m_strOriginalLeagueName;
        const int originalTeams = setup->m_nOriginalTeamCount;
        setup.reset();

        bool loaded = true;
        if (newLeague) {
            m_stage = OffseasonStage::InSeason;
            if (style == 3) {
                CLeagueFile& lf = StagingLeagueFile();
                lf.m_League = m_League;
                lf.LoadNameLists(DataFolderFile("fnames.txt"), DataFolderFile("lnames.txt"));
                if (lf.CreateFictionalPlayers()) {
                    for (int t = 0; t < kMaxTeams; ++t)
                        lf.m_strTeamNames[t] = m_strTeamNames[t];
                    lf.WriteRosters(LeaguePath(".dta"));
                    for (const char* ext : {".msc", ".csm", ".sal", ".car"})
                        lf.DeleteFileIfPresent(LeaguePath(ext));
                    loaded = LoadOpenLeague(LoadWrites::InStep);
                } else {
                    Prompt(CLeagueFile::NoFictionalModelsText(hadLeague) +
                               (hadLeague ? ".\nThe new league keeps its players." : ".\nThe new league has no players yet."),
                           MbOk, MbIconWarning);
                    style = 1;
                }
            }
            if (loaded && (style == 2 || style == 3)) {
                RunLeagueDraft(originalLeague, originalTeams);
                if (style == 3) {
                    CLeagueFile& lf = StagingLeagueFile();
                    lf.m_League = m_League;
                    lf.CreateBlankFile(LeaguePath(".sal"), blank_size::kContracts);
                    lf.WriteContracts(LeaguePath(".sal"), 1.0);
                }
            }
        }

        if (ok && loaded) {
            CLeagueFile& lf = StagingLeagueFile();
            lf.m_League = m_League;
            lf.ReadRosters(LeaguePath(".dta"), 0);
            lf.m_League.ComputePositionAverages();
            const double talentAfter = TalentLevel(lf.m_League);
            // A league without a measurable level on either side keeps its contracts as they are.
            const double scale = talentBefore > 0 && talentAfter > 0 ? talentBefore / talentAfter : 1.0;
            for (const char* ext : {".msc", ".csm"})
                if (!lf.FileExists(LeaguePath(ext))) {
                    lf.CreateBlankFile(LeaguePath(ext), blank_size::kContractRatings);
                    lf.WriteContractRatings(LeaguePath(ext));
                }
            const std::string contracts = LeaguePath(".sal");
            const bool rewrite = oldName == m_strLeagueName && newLeague;
            if (rewrite)
                lf.DeleteFileIfPresent(contracts);
            if (rewrite || !lf.FileExists(contracts)) {
                lf.CreateBlankFile(contracts, blank_size::kContracts);
                lf.WriteContracts(contracts, scale);
            }
            if (newLeague)
                loaded = LoadOpenLeague(LoadWrites::InStep);
            // The new league is whole: its files become the league's at once, and nothing of it
            // is owed to a save.
            if (newLeague && loaded) {
                CLeagueJournal::Commit(LeaguePath(""), {});
                NoteUnchanged();
            }
            made = loaded;
        }
    } catch (const CFileException& error) {
        ReportFileError(error);
    } catch (const std::exception& error) {
        ReportFailure(error.what());
    }
    setup.reset();

    // What was written of a league that did not come whole goes, and the league that was open
    // is open again as its last save left it.
    const bool touched = CLeagueJournal::StepLength(oldBase) > oldStep;
    const bool failed = ok ? !made || (hadLeague && m_bNoLeague) : touched;
    if (failed) {
        const bool reopen = m_bNoLeague || m_strLeagueName != oldName || m_strDataFolder != oldFolder || touched;
        try {
            // What the open league's step took of the creation is taken back while it is held.
            if (reopen)
                CloseLeague(touched);
        } catch (const CFileException&) {
            // Left in the undo log: the load below takes it back or says why it cannot.
        }
        TakeBackLeagueCreation(builtBase);
        if (reopen) {
            m_strLeagueName = oldName;
            m_strDataFolder = oldFolder;
            if (hadLeague)
                LoadAgainOrReportClosed(LoadWrites::Committed,
                                        Format("The league %s could not be read again: it is closed, and %s",
                                               m_strLeagueName.c_str(), kNextLoadTakesBackText));
        }
        m_bGameOptionsShown = optionsShown;
        m_bGameOptionsWaiting = m_bGameOptionsWaiting && !optionsShown;
    }
    CLeagueJournal::Let(LeagueCreationStep());
    RememberOpenLeague();

    if (fw::Application* app = fw::App(); app && app->m_pMainWnd)
        app->m_pMainWnd->SetWindowText(CKorApp::MainTitle(*this));
    if (ok && view) {
        view->OnExitGame();
        if (m_stage == OffseasonStage::InSeason)
            ShowPlayStep(PlayStep::Play);
    }
    if (view)
        view->OfferHeldGameOptions();
}

const fw::HandlerTable& CKorDoc::CreateLeagueHandlers()
{
    static const fw::Handlers<CKorDoc> kHandlers{
        {ID_GAME_CREATE_DRAFT, fw::Command, &CKorDoc::OnCreateLeague},
    };
    return kHandlers;
}
