// Every action a player finishes is kept when it finishes: a kill right after it (the league's
// folder copied as the kill leaves it, the copy loaded as the next run loads it) finds the league
// as the running program has it. Nothing here closes the program, which would save.
#include "CareerRun.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "editors/DepthChartDlg.h"
#include "editors/GameOptionsDlg.h"
#include "framework/Application.h"
#include "model/LeagueLimits.h"
#include "model/TeamController.h"
#include "support/LeagueFixture.h"
#include "support/ModalDialogs.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "transactions/TradeProposalDlg.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

constexpr unsigned kKeptActionsSeed = 66;

// The league's own files in a folder by extension; its undo log aside (what it holds is taken
// back by the next load).
std::map<std::string, std::string> LeagueFilesIn(const std::string& folder, const std::string& league)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& p = e.path();
        if (p.stem() == league && p.extension() != ".und")
            files[p.extension().string()] = ReadWholeFile(p.string());
    }
    return files;
}

// What the league is, as a load reads it back: its stage, its results and each player's place,
// depth-chart ranks and active flag.
std::string StateOf(const CKorDoc& doc)
{
    std::string state = "stage " + std::to_string(static_cast<int>(doc.m_stage)) + "\nresults";
    for (int m = 0; m < CKorDoc::kMonths; ++m)
        for (int d = 0; d < CKorDoc::kDays; ++d)
            for (int s = 0; s < CKorDoc::kSlots; ++s)
                if (doc.m_nResults[m][d][s] != 0)
                    state.append(" ").append(std::to_string(doc.m_nResults[m][d][s]));
    for (int n = 1; n <= kLastFreeAgent; ++n) {
        const CPlayer& p = doc.m_League.players[n];
        if (p.fullName.empty())
            continue;
        state.append("\n").append(std::to_string(n)).append(" ").append(p.fullName);
        for (int v : {p.depthPG, p.depthSG, p.depthSF, p.depthPF, p.depthC, p.active})
            state.append(" ").append(std::to_string(v));
    }
    return state;
}

// A kill now: the league's folder as it is, loaded by a new document, must be the league the
// running document has, file for file.
void ExpectKeptByAKill(const CKorDoc& live, const std::string& action)
{
    SCOPED_TRACE("killed after " + action);
    TempDir copy;
    for (const auto& e : std::filesystem::directory_iterator(live.m_strDataFolder))
        std::filesystem::copy_file(e.path(), copy.File(e.path().filename().string()));
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    doc->m_strDataFolder = copy.Path();
    doc->SetLeagueName(live.GetLeagueName());
    ASSERT_TRUE(doc->LoadOpenLeague());
    EXPECT_EQ(StateOf(*doc), StateOf(live));
    const auto kept = LeagueFilesIn(copy.Path(), live.GetLeagueName());
    const auto now = LeagueFilesIn(live.m_strDataFolder, live.GetLeagueName());
    for (const auto& [extension, bytes] : now)
        EXPECT_TRUE(kept.count(extension) && kept.at(extension) == bytes) << extension << " is not as it was";
    for (const auto& [extension, bytes] : kept)
        EXPECT_TRUE(now.count(extension)) << extension << " came back";
}

fw::Notify Click(int id)
{
    fw::Notify n;
    n.id = id;
    n.code = fw::Clicked;
    return n;
}

ino_t InodeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A small fixture league loaded into a document and a view without windows.
struct SmallLeague {
    LeagueFixture league{4};
    ScriptedPrompt prompt;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    SmallLeague()
    {
        fw::StartToolkitForTests();  // the dialogs' windows
        league.RoundRobin(2);
        league.WriteAll();
        view->SetDocument(doc.get());
        doc->SetView(view.get());
        EXPECT_TRUE(league.LoadInto(*doc));
        doc->m_nPlayByPlaySpeed = 100;
        doc->m_bGameOptionsShown = true;  // no offer in the middle of the test
    }
    int Results() const
    {
        int n = 0;
        for (const auto& month : doc->m_nResults)
            for (const auto& day : month)
                for (int result : day)
                    n += result != 0;
        return n;
    }
};

}  // namespace

// The off-season walked stage by stage by the Play button, with a Trading Period before the
// draft: a kill after any of them loads at that point.
TEST(KeptActions, AKillAfterEachOffseasonStageAndATradingPeriodLoadsThere)
{
    CareerRun run(kKeptActionsSeed, 16);
    run.reopenAfterStages = false;
    bool traded = false;
    run.afterStage = [&](const std::string& stage) {
        ExpectKeptByAKill(run.Doc(), stage);
        if (stage == "Staff Hiring") {
            const std::string before = StateOf(run.Doc());
            EXPECT_TRUE(run.Run(ID_SIMULATE_TRADING_PERIOD));
            traded = StateOf(run.Doc()) != before;
            ExpectKeptByAKill(run.Doc(), "a Trading Period");
        }
    };
    ASSERT_TRUE(run.Create());
    run.PlaySeason();
    EXPECT_TRUE(traded) << "the Trading Period changed nothing";
    std::string pressed;
    for (const std::string& s : run.StagesPressed())
        pressed += s + "; ";
    EXPECT_EQ(run.StagesPressed().size(), 7U) << pressed;
}

// A game the user coaches, played possession by possession with Play, is kept at its end; in
// between nothing is saved.
TEST(KeptActions, AKillAfterACoachedGamePlayedWithPlayLoadsWithIt)
{
    SmallLeague s;
    s.doc->m_onCourtController[0] = TeamController::User;
    ModalScript dialogs([](fw::Dialog& d) { return AnswerCareerDialog(d, 16); });
    EXPECT_TRUE(s.view->OnCmdMsg(Click(CKorView::kPlay)));  // the set-up
    ASSERT_EQ(s.doc->m_bTeamsLocked, 1);
    const ino_t budgets = InodeOf(s.league.Path(".bud"));
    for (int press = 0; press < 5000 && s.Results() == 0; ++press) {
        EXPECT_EQ(InodeOf(s.league.Path(".bud")), budgets) << "saved between possessions";
        s.view->OnCmdMsg(Click(CKorView::kPlay));
    }
    ASSERT_EQ(s.Results(), 1);
    ExpectKeptByAKill(*s.doc, "a game played with Play");
}

// An action that changes the league: the depth chart's edits (held in the document until a
// save writes them), the options (written to the staff file at once), a Trading Period whose
// offer to the user's team is accepted. Each on the league as loaded, and after a Simulate Day,
// whose run stops with the next game set up and its opening tap still to come.
TEST(KeptActions, AKillAfterAnActionLoadsWithWhatItChanged)
{
    struct Case {
        const char* what;
        int command;
        // The person at each dialog the command opens; the dialog's result.
        std::function<int(fw::Dialog&)> act;
    };
    int accepted = 0;
    const Case cases[] = {
        {"a depth chart's OK", ID_ROSTERS_DEPTH_CHARTS,
         [](fw::Dialog& d) {
             auto& dlg = dynamic_cast<CDepthChartDlg&>(d);
             EXPECT_TRUE(dlg.Create());
             dlg.m_comboTeam.UserSelect(0);
             dlg.Item<fw::ComboBox>(CDepthChartDlg::kRowControls[0].rank[0]).UserSelect(4);
             dlg.PressButton(fw::IDOK);
             const int result = dlg.GetResult();
             dlg.DestroyWindow();
             return result;
         }},
        {"the options' OK", ID_GAME_OPTIONS,
         [](fw::Dialog& d) {
             EXPECT_TRUE(d.Create());
             d.Item<fw::Button>(CGameOptionsDlg::kComputerTrading).Click();
             d.PressButton(fw::IDOK);
             const int result = d.GetResult();
             d.DestroyWindow();
             return result;
         }},
        {"a Trading Period with an accepted offer", ID_SIMULATE_TRADING_PERIOD,
         [&accepted](fw::Dialog& d) {
             EXPECT_TRUE(d.Create());
             d.PressButton(fw::IDOK);  // Accept, and Yes to the question
             const int result = dynamic_cast<CTradeProposalDlg&>(d).GetResult();
             accepted += result == fw::IDOK;
             d.DestroyWindow();
             return result;
         }},
    };
    for (const bool simulated : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (simulated ? " after a Simulate Day" : ""));
            SmallLeague s;
            // The first team's general manager is the user, who hears the computer's offers.
            s.doc->m_offCourtController[0] = TeamController::User;
            s.doc->m_bReceiveTradeOffers[0] = true;
            s.doc->m_bComputerTrading = 1;
            if (simulated) {
                ModalScript dialogs([](fw::Dialog& d) { return AnswerCareerDialog(d, 16); });  // offers declined
                EXPECT_TRUE(s.view->OnCmdMsg(CommandOf(ID_SIMULATE_DAY)));
                ASSERT_GT(s.Results(), 0);
                ASSERT_EQ(s.doc->m_bTeamsLocked, 1) << "no game set up";
            }
            const std::string before = StateOf(*s.doc);
            const auto files = LeagueFilesIn(s.league.Folder(), s.doc->GetLeagueName());
            accepted = 0;
            {
                ModalScript dialogs(c.act);
                EXPECT_TRUE(s.view->OnCmdMsg(CommandOf(c.command)));
            }
            if (c.command == ID_SIMULATE_TRADING_PERIOD) {
                EXPECT_GT(accepted, 0) << "no offer was accepted";
            }
            EXPECT_TRUE(StateOf(*s.doc) != before || LeagueFilesIn(s.league.Folder(), s.doc->GetLeagueName()) != files)
                << "the action changed nothing";
            ExpectKeptByAKill(*s.doc, c.what);
        }
}
