// Edit Depth Charts driven as a person uses it, opened by the view's command on a fixture
// league; the choices reach the next game and the next save.
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "editors/DepthChartDlg.h"
#include "editors/EditRatingsDlg.h"
#include "framework/PropertySheet.h"
#include "reports/PropSheet.h"
#include "reports/PropStats.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class DepthChartTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Doc().m_bGameOptionsShown = true;
    }
    LoadedLeague m_league;
    CKorDoc& Doc() { return *m_league.doc; }
    CPlayer& DocPlayer(int team, int row) { return Doc().m_League.players[team * 15 + row]; }

    // The view's Depth Charts command with `act` as the person at the dialog (Edit Ratings
    // windows are answered by m_ratings).
    void Run(const std::function<void(CDepthChartDlg&)>& act, int command = ID_ROSTERS_DEPTH_CHARTS)
    {
        ModalScript script([&](fw::Dialog& d) {
            if (auto* ratings = dynamic_cast<CEditRatingsDlg*>(&d)) {
                ++m_ratingRuns;
                return m_ratings ? m_ratings(*ratings) : fw::IDCANCEL;
            }
            auto& dlg = dynamic_cast<CDepthChartDlg&>(d);
            EXPECT_TRUE(dlg.Create());
            act(dlg);
            const int result = dlg.GetResult();
            dlg.DestroyWindow();
            return result;
        });
        EXPECT_TRUE(m_league.view->OnCmdMsg(CommandOf(command)));
    }
    static fw::ComboBox& Rank(CDepthChartDlg& dlg, int row, int position)
    {
        return dlg.Item<fw::ComboBox>(CDepthChartDlg::kRowControls[row - 1].rank[position]);
    }
    static fw::ComboBox& Active(CDepthChartDlg& dlg, int row)
    {
        return dlg.Item<fw::ComboBox>(CDepthChartDlg::kRowControls[row - 1].active);
    }
    static std::string RowText(CDepthChartDlg& dlg, int row)
    {
        return dlg.GetDlgItemText(CDepthChartDlg::kRowControls[row - 1].text);
    }

    std::function<int(CEditRatingsDlg&)> m_ratings;
    int m_ratingRuns = 0;
    ScriptedPrompt m_prompt;
};

TEST_F(DepthChartTest, RowsShowTheTeamsPlayersAndEditsGatherUntilCancel)
{
    DocPlayer(1, 2).depthSG = 7;  // a one-digit field can hold it
    DocPlayer(1, 15).SetName("Fifteenth Man");
    DocPlayer(1, 15).depthC = 3;
    DocPlayer(1, 14).active = 0;
    DocPlayer(1, 13).active = 5;  // only 0 and 1 are ever stored: shown as "yes", kept as 1
    const CPlayer before = DocPlayer(1, 1);
    Run([&](CDepthChartDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "Edit Depth Charts");
        EXPECT_EQ(dlg.m_comboTeam.GetCount(), 4);
        EXPECT_EQ(dlg.m_comboTeam.GetCurSel(), 0);  // nobody's team: the first
        dlg.m_comboTeam.UserSelect(1);
        const CPlayer& p = dlg.m_league.players[15 + 1];
        EXPECT_EQ(RowText(dlg, 1), p.position + " " + p.fullName);
        EXPECT_EQ(Rank(dlg, 1, 0).GetCurSel(), p.depthPG);
        EXPECT_EQ(Rank(dlg, 2, 1).GetCurSel(), 0);  // rank 7 shows "no"
        EXPECT_EQ(Active(dlg, 14).GetLBText(Active(dlg, 14).GetCurSel()), "no");
        Rank(dlg, 1, 4).UserSelect(5);
        Active(dlg, 3).UserSelect(1);
        dlg.m_comboTeam.UserSelect(2);
        Rank(dlg, 4, 0).UserSelect(2);
        dlg.m_comboTeam.UserSelect(1);
        EXPECT_EQ(Rank(dlg, 1, 4).GetCurSel(), 5);  // back on the first team: its edits are there
        EXPECT_EQ(dlg.m_league.players[30 + 4].depthPG, 2);
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(DocPlayer(1, 1).depthC, before.depthC);
    EXPECT_EQ(DocPlayer(2, 4).depthPG, 0);
    EXPECT_EQ(DocPlayer(1, 3).active, 1);
    EXPECT_EQ(DocPlayer(1, 2).depthSG, 7);
    EXPECT_FALSE(Doc().m_bRostersEdited);

    Run([&](CDepthChartDlg& dlg) {
        dlg.m_comboTeam.UserSelect(1);
        Rank(dlg, 1, 4).UserSelect(5);
        Active(dlg, 3).UserSelect(1);
        dlg.PressButton(fw::IDOK);
    });
    EXPECT_EQ(DocPlayer(1, 1).depthC, 5);
    EXPECT_EQ(DocPlayer(1, 3).active, 0);
    EXPECT_EQ(DocPlayer(1, 2).depthSG, 0);  // stored as shown
    EXPECT_EQ(DocPlayer(1, 13).active, 1);
    EXPECT_EQ(DocPlayer(1, 15).depthC, 3);  // the fifteenth place is never touched
    EXPECT_TRUE(Doc().m_bRostersEdited);
}

// OK warns when players set inactive leave a team fewer active players than a game needs; No
// keeps the dialog open, Yes keeps the depth charts.
TEST_F(DepthChartTest, OkWarnsWhenTooFewPlayersAreActive)
{
    const std::string team = Doc().m_strTeamNames[1];
    const std::string warning =
        team + " has 8 active players.\nA team needs at least 9 active players for a game.\nKeep these depth charts?";
    struct Case {
        const char* what;
        int inactive;  // rows set to "no", from the bottom
        int answer;
        std::vector<std::string> texts;
        int result;
    };
    int named = 0;
    for (int row = 1; row <= 14; ++row)
        named += DocPlayer(1, row).fullName.empty() ? 0 : 1;
    ASSERT_GE(named, 9);
    const Case cases[] = {
        {"nine left active", named - 9, IdYes, {}, fw::IDOK},
        {"eight left active, No", named - 8, IdNo, {warning}, 0},
        {"eight left active, Yes", named - 8, IdYes, {warning}, fw::IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int row = 1; row <= 14; ++row)
            DocPlayer(1, row).active = 1;
        m_prompt.texts.clear();
        if (!c.texts.empty())
            m_prompt.Answer(c.answer);
        int result = -1;
        Run([&](CDepthChartDlg& dlg) {
            dlg.m_comboTeam.UserSelect(1);
            for (int row = named; row > named - c.inactive; --row)
                Active(dlg, row).UserSelect(1);
            dlg.PressButton(fw::IDOK);
            result = dlg.GetResult();
        });
        EXPECT_EQ(m_prompt.texts, c.texts);
        EXPECT_EQ(result, c.result);
    }
}

// OK also asks when a team has no active player listed or ranked at a position, or nobody
// ranked "1st" at one it plays; ranking someone "1st" there in the dialog answers it.
TEST_F(DepthChartTest, OkWarnsWhenNobodyPlaysAPositionOrStartsThere)
{
    const std::string team = Doc().m_strTeamNames[1];
    for (int row = 1; row <= 15; ++row) {
        CPlayer& p = DocPlayer(1, row);
        if (p.position == "PF" || p.position == " C")
            p.position = "SF";
        p.depthPF = p.depthC = 0;
    }
    struct Case {
        const char* what;
        int cRank, pfRank;  // list entries chosen for row 1 at C and row 2 at PF
        int answer;
        std::string open;     // the positions nobody plays; empty for none
        std::string noFirst;  // the positions played without a "1st"
        int result;
    };
    const Case cases[] = {
        {"no PF and no C, No", 0, 0, IdNo, "PF or C", "", 0},
        {"an ok at C, Yes", 5, 0, IdYes, "PF", "C", fw::IDOK},
        {"a 2nd at PF, No", 1, 2, IdNo, "", "PF", 0},
        {"both 1st", 1, 1, IdYes, "", "", fw::IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_prompt.texts.clear();
        std::string asked;
        if (!c.open.empty())
            asked += team + " has no active player who plays " + c.open + ".\n";
        if (!c.noFirst.empty())
            asked += team + " has no active player ranked 1st at " + c.noFirst + ".\n";
        if (!asked.empty())
            m_prompt.Answer(c.answer);
        int result = -1;
        Run([&](CDepthChartDlg& dlg) {
            dlg.m_comboTeam.UserSelect(1);
            Rank(dlg, 1, 4).UserSelect(c.cRank);
            Rank(dlg, 2, 3).UserSelect(c.pfRank);
            dlg.PressButton(fw::IDOK);
            result = dlg.GetResult();
            if (result == 0)
                dlg.PressButton(fw::IDCANCEL);
        });
        EXPECT_EQ(m_prompt.texts, asked.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{asked + "Keep these depth charts?"});
        EXPECT_EQ(result, c.result);
    }
}

// A trade took the only "1st" PF: OK asks, and a "1st" given to another PF answers it. A team
// not shown in the dialog is not asked about.
TEST_F(DepthChartTest, OkAsksWhenATradeTookAPositionsFirstChoice)
{
    const std::string team = Doc().m_strTeamNames[1];
    for (int row = 1; row <= 15; ++row)
        DocPlayer(2, row).depthPF = DocPlayer(2, row).depthPF == 1 ? 2 : DocPlayer(2, row).depthPF;
    int first = 0, backup = 0;
    for (int row = 1; row <= 14; ++row) {
        const CPlayer& p = DocPlayer(1, row);
        if (p.depthPF == 1)
            first = row;
        else if (p.position == "PF" && !backup)
            backup = row;
    }
    ASSERT_TRUE(first && backup);
    DocPlayer(1, first) = CPlayer();
    m_prompt.Answer(IdNo);
    Run([&](CDepthChartDlg& dlg) {
        dlg.m_comboTeam.UserSelect(1);
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(dlg.GetResult(), 0);
        Rank(dlg, backup, 3).UserSelect(1);
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(dlg.GetResult(), fw::IDOK);
    });
    EXPECT_EQ(m_prompt.texts,
              (std::vector<std::string>{team + " has no active player ranked 1st at PF.\nKeep these depth charts?"}));
    EXPECT_EQ(DocPlayer(1, backup).depthPF, 1);
}

// An empty roster place has no player to rank or set active: its lists are blank and off, and
// OK leaves the empty record as it was.
TEST_F(DepthChartTest, EmptyRowsReadNeitherActiveNorRanked)
{
    DocPlayer(1, 14).SetName("");
    DocPlayer(1, 14).active = 1;
    Run([&](CDepthChartDlg& dlg) {
        dlg.m_comboTeam.UserSelect(1);
        EXPECT_EQ(RowText(dlg, 14), "empty");
        EXPECT_EQ(Active(dlg, 14).GetCurSel(), -1);
        EXPECT_FALSE(Active(dlg, 14).IsWindowEnabled());
        for (int k = 0; k < CDepthChartDlg::kPositions; ++k) {
            EXPECT_EQ(Rank(dlg, 14, k).GetCurSel(), -1);
            EXPECT_FALSE(Rank(dlg, 14, k).IsWindowEnabled());
        }
        EXPECT_TRUE(Active(dlg, 13).IsWindowEnabled());
        dlg.PressButton(fw::IDOK);
    });
    EXPECT_EQ(DocPlayer(1, 14).active, 1);
}

TEST_F(DepthChartTest, ADepthChangeStartsTheNextGameAndIsSaved)
{
    // The first game's visitor is team 1: its second point guard becomes the first.
    const int team = Doc().m_strVisitorTeam == Doc().m_strTeamNames[0] ? 0 : 1;
    ASSERT_EQ(Doc().m_strVisitorTeam, Doc().m_strTeamNames[team]);
    Run(
        [&](CDepthChartDlg& dlg) {
            dlg.m_comboTeam.UserSelect(team);
            Rank(dlg, 1, 0).UserSelect(0);
            Rank(dlg, 6, 0).UserSelect(1);
            dlg.PressButton(fw::IDOK);
        },
        CKorView::kDepthCharts);
    m_league.view->StartNextGame();
    ASSERT_EQ(Doc().m_bTeamsLocked, 1);
    EXPECT_EQ(Doc().m_nStarters[0][0], team * 15 + 6);

    m_league.view->OnExitGame();
    Doc().SaveLeague();
    CKorDoc again;
    ASSERT_TRUE(m_league.league.LoadInto(again));
    EXPECT_EQ(again.m_League.players[team * 15 + 6].depthPG, 1);
    EXPECT_EQ(again.m_League.players[team * 15 + 1].depthPG, 0);
}

TEST_F(DepthChartTest, NoSelectionLongNamesAndRatingEdits)
{
    // A team that is not listed: nothing is shown and nothing stored.
    Doc().m_nFirstHumanTeam = 9;
    const CPlayer first = DocPlayer(0, 1);
    DocPlayer(0, 2).SetName(std::string(32, 'N'));  // "PG " + 32 characters in a read-only box
    Run([&](CDepthChartDlg& dlg) {
        EXPECT_EQ(dlg.m_nShownTeam, -1);
        EXPECT_EQ(RowText(dlg, 1), "");
        dlg.PressButton(CDepthChartDlg::kRowControls[0].ratings);
        EXPECT_EQ(m_ratingRuns, 0);
        dlg.m_comboTeam.UserSelect(0);
        EXPECT_EQ(RowText(dlg, 2).size(), 35u);
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(dlg.GetResult(), fw::IDOK);
    });
    EXPECT_TRUE(m_prompt.texts.empty());
    EXPECT_EQ(DocPlayer(0, 1).depthPG, first.depthPG);

    // Edit Ratings of a row: taken on OK (the row shows it), dropped on Cancel.
    m_ratings = [](CEditRatingsDlg& r) {
        r.m_player.SetName("Renamed Player");
        return fw::IDOK;
    };
    Run([&](CDepthChartDlg& dlg) {
        dlg.m_comboTeam.UserSelect(2);
        Rank(dlg, 3, 2).UserSelect(4);
        dlg.PressButton(CDepthChartDlg::kRowControls[2].ratings);
        EXPECT_EQ(RowText(dlg, 3), dlg.m_league.players[30 + 3].position + " Renamed Player");
        EXPECT_EQ(Rank(dlg, 3, 2).GetCurSel(), 4);  // stored before the editor opened
        dlg.PressButton(CDepthChartDlg::kRowControls[13].ratings);
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(m_ratingRuns, 2);
    EXPECT_NE(DocPlayer(2, 3).fullName, "Renamed Player");
}

TEST_F(DepthChartTest, PlayerReportOfARowAsTheLeagueHasHim)
{
    DocPlayer(2, 14).season.games = 5;  // a season row, whose injury can be saved
    std::vector<std::string> captions;
    fw::SetSheetScript([&](fw::PropertySheet& s) {
        auto& sheet = dynamic_cast<CPropSheet&>(s);
        captions.push_back(sheet.GetWindowText());
        EXPECT_EQ(sheet.GetPageCount(), 4);
        EXPECT_EQ(sheet.m_pageStats.m_nStatsLine, 78);  // row 14 of team 2
        // An injury saved from the report outlives the depth chart's OK.
        sheet.SetActivePage(CPropSheet::kStatsPage);
        sheet.m_pageStats.m_listStats.UserDoubleClickItem(1);
        sheet.m_pageStats.m_editInjury.SetWindowText("12");
        sheet.m_pageStats.PressButton(CPropStats::kSaveInjury);
        return fw::IDCANCEL;
    });
    Run([&](CDepthChartDlg& dlg) {
        dlg.m_comboTeam.UserSelect(2);
        Rank(dlg, 14, 0).UserSelect(4);  // not stored by the report
        dlg.PressButton(CDepthChartDlg::kRowControls[13].report);
        EXPECT_EQ(dlg.m_league.players[30 + 14].depthPG, DocPlayer(2, 14).depthPG);
        dlg.m_league.players[30 + 5].SetName("");
        dlg.PressButton(CDepthChartDlg::kRowControls[4].report);  // an empty row opens nothing
        dlg.PressButton(fw::IDOK);
    });
    fw::SetSheetScript(nullptr);
    const CPlayer& p = DocPlayer(2, 14);
    EXPECT_EQ(captions, std::vector<std::string>{p.position + " " + p.fullName + " - " + Doc().m_strTeamNames[2]});
    EXPECT_EQ(p.injuryGames, 12);
    EXPECT_EQ(p.depthPG, 4);
}

TEST_F(DepthChartTest, HelpAndScreenshot)
{
    Run([](CDepthChartDlg& dlg) {
        fw::ResetLastHelpRequest();
        dlg.PressHelpKey();
        EXPECT_EQ(fw::LastHelpRequest(), CDepthChartDlg::kHelpTopic);
        RegisterProgramHelpTopics();
        EXPECT_NE(fw::FindHelpTopic(CDepthChartDlg::kHelpTopic), nullptr);
        Screenshot(dlg, "depth_charts");
        dlg.PressButton(fw::IDCANCEL);
    });
}

}  // namespace
