// League Leaders driven as a person uses it, opened by the document's F11 command on a fixture
// league with a season of simulated statistics.
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "framework/PropertySheet.h"
#include "platform/Format.h"
#include "reports/LeadersDlg.h"
#include "reports/PlayerReport.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include <utility>

namespace {

// Builds a league whose figures come from formulas, so each test can work out by hand who must
// lead and with what value. SetUp fills the document before a dialog opens; a test may then change
// single players, calls Run, and checks the dialog from inside the callback. Expected names and
// figures are taken from the document through DocPlayer, while the actual ones are read back from
// the list's texts. The fixture object is built anew for each test, so changes to its players do
// not carry over.
class LeadersDlgTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Doc().m_bGameOptionsShown = true;
        // Team t (0..3) has played 40 + t games; its players 10 + place games with points
        // that grow with team and place, the playoffs half of that.
        CPlayer* players = Doc().m_League.players.get();
        // Each team owns a block of 15 entries and the fixture fills places 1 to 14 of it, so team
        // 3's last player is at 3 * 15 + 14 = 59. Entry 0 of each block is left alone.
        for (int t = 0; t < 4; ++t) {
            for (int place = 1; place <= 14; ++place) {
                CPlayer& p = players[t * 15 + place];
                // Games run from 27 at place 1 to 40 at place 14. The tests rely on that 40 as the
                // top of the "games" list.
                const int games = 26 + place;
                // The third figure is the only one that is not a plain multiple of games. Per game
                // it is 5 + (3 * t + place) / games, which peaks at team 3, place 14, with 223 /
                // 40, so the points list has a single known leader.
                p.season = CStatLine{games,      30 * games, 5 * games + 3 * t + place,
                                     11 * games, 2 * games,  3 * games,
                                     games,      3 * games,  games,
                                     4 * games,  3 * games,  games,
                                     games,      games,      2 * games};
                p.playoff = p.season;
                // Integer division: 40 games become 20, and 39 become 19. Only the games are
                // halved; the other figures keep their season size.
                p.playoff.games /= 2;
            }
            for (int side : {0, 1}) {
                // Team totals live in the same player table as the players, in one run of slots
                // for offense and another for defense, both indexed by team.
                CPlayer& totals = players[(side ? CLeadersDlg::kFirstDefenseSlot : CLeadersDlg::kFirstOffenseSlot) + t];
                totals.SetName(Doc().m_strTeamNames[t]);
                // Games grow faster than the third figure, so team 0 has the best average: 1500 /
                // 40 is 37.5, against 1530 / 43, about 35.6, for team 3. Adding side keeps the
                // offense and defense lines from being identical.
                totals.season = CStatLine{40 + t,
                                          240 * (40 + t),
                                          1500 + 10 * t + side,
                                          3300,
                                          700,
                                          900,
                                          300,
                                          800,
                                          400,
                                          1300,
                                          900,
                                          300,
                                          500,
                                          200,
                                          800};
                totals.playoff = totals.season;
                // Players have up to 20 playoff games, far more than these 4, so the playoff tests
                // do not lose them for playing too little.
                totals.playoff.games = 4;
            }
        }
        // The free agent has no team whose games he could be measured against; the double click
        // test counts on this 40 for him.
        Doc().m_League.mostGames[0] = 40;
    }

    LoadedLeague m_league;
    CKorDoc& Doc() { return *m_league.doc; }
    // Place counts from 1 to 14. It returns a reference into the document, so a test can use it to
    // change a player before Run as well as to read one.
    CPlayer& DocPlayer(int team, int place) { return Doc().m_League.players[team * 15 + place]; }

    // F11 with `act` as the person at the dialog.
    void Run(const std::function<void(CLeadersDlg&)>& act)
    {
        // An ASSERT_ that fails inside act leaves only the callback. The statements after Run in
        // the test still execute, so they must not depend on what act got done.
        RunCommandDialog<CLeadersDlg>(Doc(), CommandOf(ID_STATS_LEADERS), act);
    }

    static std::vector<std::string> Column(const CLeadersDlg& dlg, int column)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < dlg.m_list.GetItemCount(); ++r)
            texts.push_back(dlg.m_list.GetItemText(r, column));
        return texts;
    }
    // Checks numbering and descending order on the shown texts. Values are read from column 3, so
    // this fits the four-column player views and not the team views, which have three columns. An
    // empty list passes, which is why callers check the count where it matters.
    static void ExpectRanked(const CLeadersDlg& dlg)
    {
        const auto ranks = Column(dlg, 0);
        const auto values = Column(dlg, 3);
        for (size_t r = 0; r < ranks.size(); ++r) {
            // Ranks are plain row numbers even when values tie: in the "games" list four players,
            // one from each team, have 40 and still take ranks 1 to 4.
            EXPECT_EQ(ranks[r], std::to_string(r + 1));
            EXPECT_NE(values[r], "0.00");
            if (r > 0) {
                // Equal neighbours are allowed. The comparison is numeric because as text "9.50"
                // would sort above "10.00".
                EXPECT_GE(std::stod(values[r - 1]), std::stod(values[r])) << r;
            }
        }
    }
    ScriptedPrompt m_prompt;
};

}  // namespace

TEST_F(LeadersDlgTest, OpensOnThePointsLeadersOfTheSimulatedSeason)
{
    // The next test sets this to 1, together with the playoffs, and expects kActual to be hidden
    // and disabled; here it must be visible.
    Doc().m_bCareerLeague = 0;
    Run([&](CLeadersDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "fixture League Leaders");
        ASSERT_EQ(dlg.m_lbStat.GetCount(), CLeadersDlg::kStatCount);
        EXPECT_EQ(dlg.m_lbStat.GetText(0), "games");
        EXPECT_EQ(dlg.m_lbStat.GetCurSel(), CLeadersDlg::kStatPoints);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CLeadersDlg::kSimulated), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CLeadersDlg::kPlayoff), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CLeadersDlg::kPlayers), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CLeadersDlg::kAllPlayers), 1);
        EXPECT_TRUE(dlg.GetDlgItem(CLeadersDlg::kActual)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(CLeadersDlg::kReport)->IsWindowVisible());
        ASSERT_EQ(dlg.m_list.GetColumnCount(), 4);
        EXPECT_EQ(dlg.m_list.GetColumn(1).text, "player");

        // Team 3's players (40 + 3 team games; 37 games reach 70 of 82): the best scorer first.
        ASSERT_GT(dlg.m_list.GetItemCount(), 0);
        const CPlayer& best = DocPlayer(3, 14);
        EXPECT_EQ(dlg.m_list.GetItemText(0, 1), best.fullName);
        EXPECT_EQ(dlg.m_list.GetItemText(0, 2), Doc().m_strTeamNames[3]);
        // The 2.0 makes the whole sum a double. With an integer 2 the division would cut off the
        // decimals that the "%.2f" text shows.
        const double points =
            (2.0 * best.season.twosMade + 3 * best.season.threesMade + best.season.freeThrowsMade) / best.season.games;
        EXPECT_EQ(dlg.m_list.GetItemText(0, 3), Format("%.2f", points));
        ExpectRanked(dlg);
        for (const std::string& name : Column(dlg, 1))
            EXPECT_NE(name, Doc().m_strTeamNames[0]);  // no totals in the players view

        // Who qualifies: 70/82 of his team's games, or 1400/82 points a game over them.
        int expected = 0;
        for (int t = 0; t < 4; ++t)
            for (int place = 1; place <= 14; ++place) {
                const CStatLine& s = DocPlayer(t, place).season;
                const int scored = 2 * s.twosMade + 3 * s.threesMade + s.freeThrowsMade;
                // Both sides are multiplied by 82 so that no integer division rounds a limit. Team
                // 1's place 9 sits exactly on it: 35 * 82 = 2870 = 70 * 41, and equality
                // qualifies. For team 3, 36 games fail (2952 against 3010) and 37 pass (3034).
                if (s.games * 82 >= 70 * (40 + t) || scored * 82 >= 1400 * (40 + t))
                    ++expected;
            }
        EXPECT_EQ(dlg.m_list.GetItemCount(), expected);
        // ... and a line says so, as Award Leaders measures against another team's games.
        EXPECT_EQ(dlg.GetDlgItemText(CLeadersDlg::kRuleNote),
                  "Leaders qualify with 1400 points or 70 games in 82, scaled to the games his team has played");
        Screenshot(dlg, "league_leaders");

        // The same stat again moves nothing; "games" lists games as whole numbers.
        const auto names = Column(dlg, 1);
        dlg.m_lbStat.UserSelect(CLeadersDlg::kStatPoints);
        EXPECT_EQ(Column(dlg, 1), names);
        dlg.m_lbStat.UserSelect(CLeadersDlg::kStatGames);
        // Place 14 has 26 + 14 = 40 games, and the text carries no decimals, unlike the averages.
        EXPECT_EQ(dlg.m_list.GetItemText(0, 3), "40");
        EXPECT_EQ(dlg.GetDlgItemText(CLeadersDlg::kRuleNote), "Every player with a figure is listed");
        ExpectRanked(dlg);
        Screenshot(dlg, "league_leaders_games");
    });
    // Nothing reaches the document.
    EXPECT_EQ(DocPlayer(0, 1).number, 1);
    EXPECT_EQ(DocPlayer(0, 1).reportTeam, 0);
}

TEST_F(LeadersDlgTest, PlayoffsCategoriesAndCareerLeagues)
{
    Doc().m_gameType = GameType::Playoffs;
    Doc().m_bCareerLeague = 1;
    // Between the regular season's end and the first playoff game: the season's figures.
    std::vector<CStatLine> playoffs;
    // Takes out every slot's playoff line, team totals included, and leaves an empty one. The
    // lines are kept in slot order so that they can be put back by index below.
    for (int s = 0; s < CLeagueData::kPlayers; ++s)
        playoffs.push_back(std::exchange(Doc().m_League.players[s].playoff, CStatLine{}));
    Run([&](CLeadersDlg& dlg) {
        EXPECT_EQ(dlg.m_nCategory, CLeadersDlg::kCatSimulated);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CLeadersDlg::kSimulated), 1);
        EXPECT_GT(dlg.m_list.GetItemCount(), 0);
    });
    // With the figures back, a second dialog is opened, since the starting category is checked on
    // a newly opened one. It must now start on the playoffs.
    for (int s = 0; s < CLeagueData::kPlayers; ++s)
        Doc().m_League.players[s].playoff = playoffs[size_t(s)];
    Run([&](CLeadersDlg& dlg) {
        EXPECT_EQ(dlg.m_nCategory, CLeadersDlg::kCatPlayoff);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CLeadersDlg::kPlayoff), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CLeadersDlg::kSimulated), 0);
        EXPECT_FALSE(dlg.GetDlgItem(CLeadersDlg::kActual)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(CLeadersDlg::kActual)->IsWindowEnabled());
        // Playoff games are half the season's, measured against the team's 4 playoff games.
        dlg.m_lbStat.UserSelect(CLeadersDlg::kStatFieldGoalPct);
        EXPECT_EQ(dlg.GetDlgItemText(CLeadersDlg::kRuleNote),
                  "Leaders qualify with 300 field goals in 82, scaled to the playoff games his team has played");
        dlg.m_lbStat.UserSelect(CLeadersDlg::kStatGames);
        // The top player's 40 season games were halved to 20 for the playoffs.
        EXPECT_EQ(dlg.m_list.GetItemText(0, 3), "20");
        dlg.PressButton(CLeadersDlg::kSimulated);
        // Only the category was changed, so the chosen stat has to survive the switch: the list
        // still shows games, now the season's 40.
        EXPECT_EQ(dlg.m_list.GetItemText(0, 3), "40");
        ExpectRanked(dlg);
    });
}

TEST_F(LeadersDlgTest, PositionGroupsAndTeamViews)
{
    // A lone "C" is no center; a center is " C".
    DocPlayer(1, 5).position = std::string(1, 'C');
    Run([&](CLeadersDlg& dlg) {
        // Rows refer to players by index into the dialog's own table, so the checks below look
        // them up there and not in the document.
        const CPlayer* players = dlg.m_leagueData.players.get();
        struct Group {
            int radio;
            std::string position;
        };
        for (const Group& g : {Group{CLeadersDlg::kCenters, " C"}, Group{CLeadersDlg::kPointGuards, "PG"},
                               Group{CLeadersDlg::kPowerForwards, "PF"}}) {
            dlg.PressButton(g.radio);
            // Without this an empty list would pass the loop over the rows below without checking
            // a single player.
            ASSERT_GT(dlg.m_list.GetItemCount(), 0) << g.position;
            const auto rows = dlg.RankedRows();
            ASSERT_EQ(int(rows.size()), dlg.m_list.GetItemCount());
            // The row's position is an index into the player table; the position of the player
            // found there is the text such as "PG".
            for (const CLeadersDlg::Row& row : rows)
                EXPECT_EQ(players[row.position].position, g.position);
            ExpectRanked(dlg);
        }
        dlg.PressButton(CLeadersDlg::kCenters);
        for (const std::string& name : Column(dlg, 1))
            EXPECT_NE(name, DocPlayer(1, 5).fullName);

        // Team offense: the four teams' totals (the fewest games, the most points a game) in a
        // column headed "team", the figure beside it; the report button off.
        dlg.PressButton(CLeadersDlg::kAllPlayers);
        dlg.PressButton(CLeadersDlg::kTeamOffense);
        EXPECT_FALSE(dlg.m_btnReport.IsWindowEnabled());
        ASSERT_EQ(dlg.m_list.GetItemCount(), 4);
        // The player views have a fourth column for the team name. Here the name is already in
        // column 1, so the figure moves from column 3 to column 2.
        ASSERT_EQ(dlg.m_list.GetColumnCount(), 3);
        EXPECT_EQ(dlg.m_list.GetColumn(1).text, "team");
        EXPECT_NE(dlg.m_list.GetItemText(0, 2), "");
        EXPECT_EQ(dlg.m_list.GetItemText(0, 1), Doc().m_strTeamNames[0]);
        int sheets = 0;
        // The script captures the local counter by reference and has to be removed before the
        // counter goes out of scope. Keep any ASSERT_ out of the stretch up to the removal,
        // because its early return would leave the script set.
        fw::SetSheetScript([&](fw::PropertySheet&) {
            ++sheets;
            return fw::IDCANCEL;
        });
        dlg.m_list.UserDoubleClickItem(0);
        fw::SetSheetScript(nullptr);
        EXPECT_EQ(sheets, 0);
        CLeadersDlg::ReportTarget target;
        // Totals slots are no players, so no report target exists for them; this is the same
        // refusal the double click above has to meet.
        EXPECT_FALSE(dlg.ReportTargetOf(CLeadersDlg::kFirstOffenseSlot, target));

        dlg.PressButton(CLeadersDlg::kTeamDefense);
        ASSERT_EQ(dlg.m_list.GetItemCount(), 4);
        dlg.m_lbStat.UserSelect(CLeadersDlg::kStatFieldGoalPct);
        EXPECT_EQ(dlg.m_list.GetItemCount(), 4);  // no team game played counts against it
        dlg.PressButton(CLeadersDlg::kPlayers);
        EXPECT_TRUE(dlg.m_btnReport.IsWindowEnabled());
        EXPECT_GT(dlg.m_list.GetItemCount(), 4);
        EXPECT_EQ(dlg.m_list.GetColumn(1).text, "player");
        EXPECT_EQ(dlg.m_list.GetColumnCount(), 4);
    });
}

// A double click opens the row's own player, even beside a namesake.
TEST_F(LeadersDlgTest, DoubleClickOpensTheRowsOwnPlayer)
{
    // The namesake comes earlier in the table, at index 14 against 59, so a search by name from
    // the start would find the wrong man.
    DocPlayer(0, 14).SetName(DocPlayer(3, 14).fullName);
    CPlayer& freeAgent = Doc().m_League.players[kFirstFreeAgent + 2];
    freeAgent.SetName("Loose Agent");
    freeAgent.position = "SG";
    // The figures not given are zero. The third one gives 400 / 50 = 8 a game, against about 5.6
    // for team 3's place 14, which puts the free agent in row 0 and pushes that player to row 1.
    freeAgent.season = CStatLine{50, 1800, 400, 800, 100, 120, 50, 120};
    std::vector<std::string> captions;
    fw::SetSheetScript([&](fw::PropertySheet& sheet) {
        captions.push_back(sheet.GetWindowText());
        return fw::IDCANCEL;
    });
    std::vector<std::string> expected;
    Run([&](CLeadersDlg& dlg) {
        const auto rows = dlg.RankedRows();
        ASSERT_GE(rows.size(), 2u);
        CLeadersDlg::ReportTarget top, agent;
        ASSERT_TRUE(dlg.ReportTargetOf(rows[1].position, top));
        EXPECT_EQ(top.teamIndex, 3);
        EXPECT_EQ(top.slot, 14);
        EXPECT_EQ(top.caption,
                  DocPlayer(3, 14).position + " " + DocPlayer(3, 14).fullName + " - " + Doc().m_strTeamNames[3]);
        ASSERT_TRUE(dlg.ReportTargetOf(kFirstFreeAgent + 2, agent));
        // Free agents carry kMaxTeams, one past the last team index, as their team. Their slots
        // count from 1, so the entry at offset 2 is slot 3, and its statistics line is 1024 + 3 =
        // 1027.
        EXPECT_EQ(agent.teamIndex, kMaxTeams);
        EXPECT_EQ(agent.slot, 3);
        EXPECT_EQ(SeasonStatsLine(agent.teamIndex, agent.slot), 1024 + 3);

        // The free agent leads: he is measured against the league's 40 games.
        EXPECT_EQ(dlg.m_list.GetItemText(0, 1), "Loose Agent");
        // Row 1 is opened before row 0. The expected captions are added in the same order, so the
        // final comparison also proves which click opened which report.
        dlg.m_list.UserDoubleClickItem(1);
        expected.push_back(top.caption);
        dlg.m_list.UserDoubleClickItem(0);
        expected.push_back(agent.caption);
    });
    fw::SetSheetScript(nullptr);
    EXPECT_EQ(captions, expected);
}

TEST_F(LeadersDlgTest, Help)
{
    Run([](CLeadersDlg& dlg) {
        // Clears what an earlier dialog may have requested, so the check below can only be met by
        // this key press.
        fw::ResetLastHelpRequest();
        dlg.PressHelpKey();
        EXPECT_EQ(fw::LastHelpRequest(), CLeadersDlg::kHelpTopic);
        RegisterProgramHelpTopics();
        EXPECT_NE(fw::FindHelpTopic(CLeadersDlg::kHelpTopic), nullptr);
    });
}
