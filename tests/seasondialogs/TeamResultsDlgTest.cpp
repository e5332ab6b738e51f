/*
 * Tests the list of one team's games: the rows computed from a schedule, the dialog that shows and
 * prints them, and the command that opens it. RowsOfOneTeam calls the static TeamGames and
 * RowToSelect directly, without a window. The dialog tests go through OpenTeamResults, which
 * writes the season, fills in the names and creates the dialog. TeamGames takes a team number
 * counted from 1, while m_nSelectedTeam and the combo box count from 0.
 */
#include "SeasonDialogsFixture.h"

#include "app/Resource.h"
#include "season/TeamResultsDlg.h"
#include "support/SeasonFixture.h"

#include <gtest/gtest.h>

namespace {

// Fills the array from slot 0, so team 1 sits in names[0]; slots past the list stay empty. The
// list must not hold more than 33 names.
std::string Names33(std::string (&names)[33], std::initializer_list<const char*> list)
{
    int i = 0;
    for (const char* name : list)
        names[i++] = name;
    return names[0];
}

std::unique_ptr<CTeamResultsDlg> OpenTeamResults(const SeasonFixture& season, int team)
{
    season.Write();
    auto dlg = std::make_unique<CTeamResultsDlg>();
    // The dialog is handed its team names by whoever opens it, so they are copied here, before
    // Create, as the command would do.
    for (int t = 0; t < season.header.teamCount; ++t)
        dlg->m_strTeamName[t] = season.header.teams[t].name;
    dlg->m_strDataFolder = season.Folder();
    dlg->m_strLeagueName = season.league;
    dlg->m_nSelectedTeam = team;
    EXPECT_TRUE(dlg->Create());
    return dlg;
}

}  // namespace

TEST(TeamResults, RowsOfOneTeam)
{
    SeasonFixture season;
    season.AddTeam("Owls", 0);
    season.AddTeam("Kites", 0);
    season.AddTeam("Larks", 0);
    // The first two numbers are month and day, both from 0 and starting in October: 0, 0 is Oct1
    // and 2, 9 is Dec10.
    season.Game(0, 0, 0, 1, 2);             // Oct1, at Kites, unplayed
    season.Game(0, 1, 3, 3, 1);             // Oct2, Larks visit, unplayed
    season.Game(1, 4, 0, 1, 2, 101, 99);    // Nov5, win at Kites
    season.Game(1, 5, 0, 2, 3, 90, 80);     // not Owls'
    season.Game(2, 9, 0, 3, 1, 110, 100);   // Dec10, home loss to Larks
    // Month 11 and day 30 give "Sep31": the label is built from the two numbers and not held
    // against a calendar.
    season.Game(11, 30, 15, 2, 1, 95, 95);  // Sep31, a tie at home
    season.Game(3, 0, 0, 1, 40, 90, 80);    // team 40 is no team
    std::string names[33];
    Names33(names, {"Owls", "Kites", "Larks"});
    // The 1 stands for the Owls, whose name is in names[0].
    const auto rows = CTeamResultsDlg::TeamGames(season.schedule, names, 1);
    struct Expected {
        const char *date, *opponent, *score, *result, *record, *print;
    };
    // The team's own score comes first wherever it played, so the Larks' 110-100 win reads
    // 100-110. The record is the running one after that game; a tie leaves the result blank and
    // repeats 1-1. The spacing of the print lines is checked too, down to the single space in
    // "Oct2 Larks".
    const Expected expected[] = {
        {"Oct1", "@Kites", "", "", "", "Oct1  @Kites"},
        {"Oct2", "Larks", "", "", "", "Oct2 Larks"},
        {"Nov5", "@Kites", "101-99", "win", "1-0", "Nov5  @Kites  101-99  W (1-0)"},
        {"Dec10", "Larks", "100-110", "loss", "1-1", "Dec10  Larks  100-110  L (1-1)"},
        {"Sep31", "Kites", "95-95", "", "1-1", "Sep31  Kites  95-95 (1-1)"},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].date, expected[i].date) << i;
        EXPECT_EQ(rows[i].opponent, expected[i].opponent) << i;
        EXPECT_EQ(rows[i].score, expected[i].score) << i;
        EXPECT_EQ(rows[i].result, expected[i].result) << i;
        EXPECT_EQ(rows[i].record, expected[i].record) << i;
        EXPECT_EQ(rows[i].printLine, expected[i].print) << i;
    }
    // The last game played is chosen, and the tie in row 4 counts as played. The second call
    // passes only the two unplayed games and still gets a valid row, 1.
    EXPECT_EQ(CTeamResultsDlg::RowToSelect(rows), 4);
    EXPECT_EQ(CTeamResultsDlg::RowToSelect(std::vector<CTeamResultsRow>(rows.begin(), rows.begin() + 2)), 1);
}

using TeamResultsDlgTest = DialogTest;

TEST_F(TeamResultsDlgTest, ShowsTheChosenTeamAndSwitchesTeams)
{
    SeasonFixture season;
    season.AddTeam("Owls", 0);
    season.AddTeam("Kites", 0);
    season.AddTeam("Larks", 2);
    season.Game(0, 0, 0, 1, 2);
    season.Game(0, 1, 0, 3, 1);
    season.Game(0, 2, 0, 2, 3, 99, 101);
    auto dlg = OpenTeamResults(season, 0);
    EXPECT_EQ(dlg->GetWindowText(), "Team by Team Schedule Results");
    EXPECT_EQ(dlg->m_comboTeam.GetCount(), 3);
    EXPECT_EQ(dlg->m_comboTeam.GetCurSel(), 0);
    // No game played: the second row is selected.
    ASSERT_EQ(dlg->m_listResults.GetItemCount(), 2);
    EXPECT_EQ(dlg->m_listResults.GetSelectionMark(), 1);
    EXPECT_EQ(dlg->m_listResults.GetItemText(0, 1), "@Kites");
    EXPECT_EQ(dlg->m_listResults.GetColumn(4).text, "record");

    // Index 2 is the Larks. Their home win was entered as 99-101 with the visiting Kites first, so
    // it must turn into 101-99 here.
    dlg->m_comboTeam.UserSelect(2);
    ASSERT_EQ(dlg->m_listResults.GetItemCount(), 2);
    EXPECT_EQ(dlg->m_listResults.GetItemText(1, 2), "101-99");
    EXPECT_EQ(dlg->m_listResults.GetItemText(1, 3), "win");
    EXPECT_EQ(dlg->m_listResults.GetSelectionMark(), 1);
    // The print lines have to be rebuilt along with the list, or a printout would still show the
    // Owls.
    EXPECT_EQ(dlg->m_strPrintLines[1], "Oct3  Kites  101-99  W (1-0)");

    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 12);
    dlg->DestroyWindow();
}

TEST_F(TeamResultsDlgTest, PrintsColumnsUnderTheTitleAndAnyNumberOfGames)
{
    struct Case {
        int games;
        int pages;
    };
    for (const Case c : {Case{82, 1}, Case{300, 2}}) {
        SeasonFixture season;
        season.AddTeam("Owls", 0);
        season.AddTeam("Kites", 0);
        // Days run on through months of 31, and the two teams take turns as visitor. All games
        // have scores, so the last row is the one selected.
        for (int g = 0; g < c.games; ++g)
            season.Game(g / 31, g % 31, 0, g % 2 ? 1 : 2, g % 2 ? 2 : 1, 100, 90 + g % 20);
        auto dlg = OpenTeamResults(season, 0);
        ASSERT_EQ(dlg->m_listResults.GetItemCount(), c.games);
        EXPECT_EQ(dlg->m_listResults.GetSelectionMark(), c.games - 1);
        if (c.games == 82)
            Screenshot(*dlg, "team_results");
        TempDir dir;
        fw::SetPrintToPdf(dir.File("results.pdf"));
        // Empties the record of earlier print jobs, so that the one job counted below is this one.
        fw::TakePrintedJobs();
        dlg->PressButton(CTeamResultsDlg::kPrint);
        const auto jobs = fw::TakePrintedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        int titles = 0;
        int lines = 0;
        for (const auto& drawn : jobs[0]) {
            if (drawn.text == "Owls Schedule Results") {
                ++titles;
                EXPECT_EQ(drawn.y, 1000);
            } else {
                ++lines;
            }
        }
        EXPECT_EQ(lines, c.games);
        // One title for each started column of 76 lines: 82 games give 157 / 76 = 2, and 300 give
        // 375 / 76 = 4.
        EXPECT_EQ(titles, (c.games + 75) / 76);
        if (c.games == 82) {
            // 76 lines in the first column, 6 in the second.
            EXPECT_EQ(jobs[0][76].x, -900);
            EXPECT_EQ(jobs[0][76].y, 950 - 75 * 25);
            EXPECT_EQ(jobs[0][77].text, "Owls Schedule Results");
            EXPECT_EQ(jobs[0][77].x, -300);
            EXPECT_EQ(jobs[0][78].y, 950);
            EXPECT_EQ(jobs[0].back().y, 950 - 5 * 25);
        }
        dlg->DestroyWindow();
    }
}

TEST(TeamResultsCommand, OpensOnTheFirstUserTeam)
{
    LoadedLeague f(4);
    // Only team index 3 is given to the user, so the dialog has to open on it.
    f.doc->m_onCourtController[3] = TeamController::User;
    int team = -1;
    std::string name;
    ModalScript script([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CTeamResultsDlg&>(d);
        team = dlg.m_nSelectedTeam;
        // Read while the dialog is open, since it may be gone once the command returns; this shows
        // that the command filled in the names and the league.
        name = dlg.m_strTeamName[3] + "|" + dlg.m_strLeagueName;
        return fw::IDOK;
    });
    EXPECT_TRUE(f.doc->OnCmdMsg(CommandOf(ID_SEASON_TEAM_RESULTS)));
    EXPECT_EQ(team, 3);
    EXPECT_EQ(name, "Dunmore|fixture");
}
