/*
 * Drives the Statistics and Ratings dialog over a small fixture league and checks its lists,
 * sorts, grades, report targets, printouts and contract totals. Most tests build a StatsLeague,
 * adjust its document through At and then call Open, whose callback plays the person at the dialog
 * while a sheet script records the player reports it opens. Changes to the document belong before
 * Open, since the dialog works on its own copy of the league. Lists are read back as text, and
 * printouts as drawn pieces with their positions. The helpers find rows by the name in column 1,
 * so the tests depend on names that are unique in the list.
 */
#include "reports/StatsRatingsDlg.h"
#include "transactions/FrontOffice.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "model/Random.h"
#include "platform/Format.h"
#include "reports/PlayerReport.h"
#include "reports/PropSheet.h"
#include "reports/ScoutReading.h"
#include "seasondialogs/SeasonDialogsFixture.h"
#include "support/FullSeason.h"
#include "support/ScriptedPrompt.h"
#include "transactions/ComingSeason.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace {

// Column numbers of the statistics list, counted from 0; Ratings and Contracts have other columns
// under the same numbers.
constexpr int kG = 2, kMin = 3, kFgp = 6, kFtp = 9, kTgp = 12, kOrb = 13, kPf = 19, kPpg = 20, kInj = 21;

// A loaded fixture league whose first day is played (records in the standings), with a
// season of statistics given to every rostered player and team row in the document.
struct StatsLeague {
    // Team t, counted from 1, has its players in slots (t - 1) * 15 + 1 to + 14, free agents start
    // at 481, and the team rows are 700 + t for offense and 732 + t for defense.
    LeagueFixture league;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    // What a player report sheet showed when it opened, kept because the sheet itself is closed at
    // once.
    struct Report {
        std::string caption;
        int statsLine;
    };
    std::vector<Report> reports;

    // With `played` false the standings still hold the first day, but no player gets statistics,
    // which is the state before the first game as the dialog judges it.
    explicit StatsLeague(int teams = 4, int freeAgents = 8, bool played = true) : league(teams, "fixture", freeAgents)
    {
        // The schedule and files must be written before LoadInto reads them.
        league.RoundRobin(1, 1);
        league.WriteAll();
        view->SetDocument(doc.get());
        // Closing the dialog hands the focus to the play button, so the document needs one even
        // though no main window exists.
        doc->m_pPlayButton = new CIconButton;
        doc->m_pAutoPlayButton = new CIconButton;
        // EXPECT and not ASSERT, because a googletest ASSERT returns from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(league.LoadInto(*doc));
        if (played)
            PlaySeason();
    }

    // Gives the document's own record, so a change made while the dialog is open does not alter
    // the copy it shows.
    CPlayer& At(int slot) { return doc->m_League.players[slot]; }

    // Figures that repeat often, so that sorts meet many equal keys.
    void PlaySeason()
    {
        for (int t = 1; t <= league.teamCount; ++t) {
            for (int place = 1; place <= LeagueFixture::kPlayersPerTeam; ++place) {
                // The remainders of k make the figures repeatable and full of ties: games, for
                // instance, run only from 1 to 4. Attempts are built on top of makes, so no player
                // makes more than he tries.
                const int k = t * 14 + place;
                CStatLine& s = At((t - 1) * 15 + place).season;
                s.games = 1 + k % 4;
                s.minutes = 10 * s.games + k % 13;
                s.twosMade = k % 9;
                s.twosAttempted = s.twosMade + k % 5;
                s.threesMade = k % 3;
                s.threesAttempted = s.threesMade + k % 4;
                s.freeThrowsMade = k % 6;
                s.freeThrowsAttempted = s.freeThrowsMade + k % 2;
                s.offensiveRebounds = k % 4;
                s.rebounds = k % 7;
                s.assists = k % 5;
                s.steals = k % 3;
                s.turnovers = k % 4;
                s.blocks = k % 2;
                s.fouls = k % 6;
            }
            // Both team rows carry the plain team name; the word "opponents" seen in the lists is
            // added by the dialog.
            for (int row : {700 + t, 732 + t}) {
                At(row).fullName = doc->m_strTeamNames[t - 1];
                At(row).season.games = 4;
                At(row).season.twosMade = 100 + row % 7;
                At(row).season.twosAttempted = 200;
            }
        }
    }

    // Opens the dialog by `command` (F7 or the button) with `act` as the person at it.
    void Open(const std::function<void(CStatsRatingsDlg&)>& act, int command = ID_ROSTERS_STATS_RATINGS)
    {
        // A report sheet would otherwise wait for a person. The script notes its caption and line
        // and cancels it, and a sheet of another type fails the test.
        fw::SetSheetScript([&](fw::PropertySheet& sheet) {
            auto* report = dynamic_cast<CPropSheet*>(&sheet);
            EXPECT_NE(report, nullptr);
            if (report)
                reports.push_back({report->GetWindowText(), report->m_pageStats.m_nStatsLine});
            return int(fw::IDCANCEL);
        });
        fw::Notify n;
        n.id = command;
        // The button on the view reports a click and the menu or key a command, so the
        // notification has to match the way in.
        n.code = command == CKorView::kStatsRatings ? fw::Clicked : fw::Command;
        RunCommandDialog<CStatsRatingsDlg>(*view, n, act);
        // The script refers to this object, so it must not outlive the call.
        fw::SetSheetScript(nullptr);
    }
};

// The rows of the list, each its cells.
std::vector<std::vector<std::string>> StatsRows(const CStatsRatingsDlg& dlg)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < dlg.m_list.GetItemCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < dlg.m_list.GetColumnCount(); ++c)
            rows.back().push_back(dlg.m_list.GetItemText(r, c));
    }
    return rows;
}

// Gives the first row with exactly this name in column 1, or -1. Marks such as " (released)" are
// part of the name and have to be passed along.
int RowOf(const CStatsRatingsDlg& dlg, const std::string& name)
{
    for (int r = 0; r < dlg.m_list.GetItemCount(); ++r)
        if (dlg.m_list.GetItemText(r, 1) == name)
            return r;
    return -1;
}

std::string CellOfPlayer(const CStatsRatingsDlg& dlg, const std::string& name, int column)
{
    const int row = RowOf(dlg, name);
    // An empty cell is a valid answer in several tests, so a missing row gives a text of its own
    // instead of passing for a blank.
    return row < 0 ? "(no row " + name + ")" : dlg.m_list.GetItemText(row, column);
}

void Click(CStatsRatingsDlg& dlg, int id) { dlg.Item<fw::Button>(id).Click(); }

// Entry 0 is the whole league and entry t is team t, one more than the team's index in the
// document's arrays.
void ChooseTeam(CStatsRatingsDlg& dlg, int entry) { dlg.m_cbTeam.UserSelect(entry); }

std::vector<std::string> Names(const CStatsRatingsDlg& dlg)
{
    std::vector<std::string> names;
    for (const auto& row : StatsRows(dlg))
        names.push_back(row[1]);
    return names;
}

}  // namespace

using StatsRatingsDlgTest = DialogTest;

TEST_F(StatsRatingsDlgTest, OpensOnRatingsBeforeTheFirstGameSimulatedAfterAndPlayoffsWhileTheyRun)
{
    StatsLeague f(4, 8, false);
    // The controller array counts teams from 0, so index 2 is the third team and entry 3 of the
    // team box.
    f.doc->m_onCourtController[2] = TeamController::User;
    f.doc->m_bCareerLeague = 1;
    f.Open([&](CStatsRatingsDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "Statistics and Ratings");
        EXPECT_EQ(dlg.m_nCategory, CStatsRatingsDlg::kCatRatings);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CStatsRatingsDlg::kRatings), 1);
        EXPECT_EQ(dlg.m_list.GetColumn(2).text, "2ga");
        for (int id : {CStatsRatingsDlg::kPlayers, CStatsRatingsDlg::kHighToLow, CStatsRatingsDlg::kAllPlayers})
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), 1) << id;
        // The league, then the teams; the first team a person controls is chosen.
        ASSERT_EQ(dlg.m_cbTeam.GetCount(), 5);
        EXPECT_EQ(dlg.m_cbTeam.GetLBText(0), "fixture");
        EXPECT_EQ(dlg.m_cbTeam.GetCurSel(), 3);
        const CTeamStanding& row = f.doc->m_pStandings[2];
        EXPECT_EQ(row.m_nWins + row.m_nLosses, 1);
        EXPECT_EQ(dlg.GetDlgItemText(CStatsRatingsDlg::kRecord), Format("%d-%d", row.m_nWins, row.m_nLosses));
        // Ratings list the 14 players alone; the team's offense and defense rows do not appear.
        EXPECT_EQ(dlg.m_list.GetItemCount(), 14);
        EXPECT_FALSE(dlg.GetDlgItem(CStatsRatingsDlg::kActual)->IsWindowVisible());
        // The league entry empties the record and lists every team's players and free agents.
        ChooseTeam(dlg, 0);
        EXPECT_EQ(dlg.GetDlgItemText(CStatsRatingsDlg::kRecord), "");
        EXPECT_EQ(dlg.m_list.GetItemCount(), 4 * 14 + 8);
    });

    // The dialog picks its category when it opens, so the new state is checked by opening it
    // again.
    f.PlaySeason();
    f.doc->m_bCareerLeague = 0;
    f.Open([](CStatsRatingsDlg& dlg) {
        EXPECT_EQ(dlg.m_nCategory, CStatsRatingsDlg::kCatSimulated);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CStatsRatingsDlg::kSimulated), 1);
        EXPECT_EQ(dlg.m_list.GetColumn(kPpg).text, "ppg");
        EXPECT_TRUE(dlg.GetDlgItem(CStatsRatingsDlg::kActual)->IsWindowVisible());
    });
    // The regular season is over and no playoff game is played: its figures stay the ones shown.
    f.doc->m_gameType = GameType::Playoffs;
    f.Open([](CStatsRatingsDlg& dlg) {
        EXPECT_EQ(dlg.m_nCategory, CStatsRatingsDlg::kCatSimulated);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CStatsRatingsDlg::kPlayoffs), 0);
        EXPECT_GT(dlg.m_list.GetItemCount(), 0);
    });
    // From the first playoff game on, the playoffs.
    f.At(1).playoff.games = 1;
    // One game of one player is enough to switch the category.
    f.Open([](CStatsRatingsDlg& dlg) {
        EXPECT_EQ(dlg.m_nCategory, CStatsRatingsDlg::kCatPlayoffs);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CStatsRatingsDlg::kPlayoffs), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CStatsRatingsDlg::kPlayers), 1);
    });
}

TEST_F(StatsRatingsDlgTest, CellsKeepTheirFormats)
{
    StatsLeague f;
    CPlayer& sure = f.At(1);
    // The figures from PlaySeason are wiped so that each cell follows from the numbers set here: 4
    // twos and 5 free throws make 13 points, over 10 games 1.3.
    sure.season = CStatLine{};
    sure.season.games = 10;
    sure.season.twosMade = sure.season.twosAttempted = 4;
    sure.season.freeThrowsMade = sure.season.freeThrowsAttempted = 5;
    sure.season.assists = 3;
    sure.season.fouls = 27;
    CPlayer& idle = f.At(2);
    // Games but no points or attempts: this reaches the zero cases, where the points cell reads
    // "0" but the percentage "0.0".
    idle.season = CStatLine{};
    idle.season.games = 4;
    idle.injuryGames = 3;
    CPlayer& rookie = f.At(3);
    rookie.yearsPro = 0;
    CPlayer& signed2 = f.At(4);
    // In his second contract year the first season column shows salary[2], so six salaries fill
    // five columns, 2.00 to 6.00, and leave the last one blank.
    signed2.contractYear = 2;
    for (int j = 1; j <= 6; ++j)
        signed2.salary[j] = 100 * j;
    f.At(5).contractYear = 9;   // outside the table: no season shows
    f.At(6).contractYear = -1;  // the same
    for (int place = 1; place <= 14; ++place)
        f.At(15 + place).age = place <= 10 ? 27 : 28;  // 27.29 on average: shown cut, 27.2
    // Free agents signed for team 2 add to its payroll; a team outside the league adds nothing.
    f.At(481).contractOwnerTeam = 2;
    // Owing teams are counted from 1, so this 55 is the starting value of the payroll worked out
    // below for entry 2.
    f.At(481).contractYear = 1;
    f.At(481).salary[1] = 55;
    f.At(482).contractOwnerTeam = 40;
    f.At(483).contractOwnerTeam = -3;
    // The expected total is built from the document by SeasonPay for the current season, before
    // the dialog opens, and later compared in hundredths.
    int payroll = 55;
    for (int place = 1; place <= 14; ++place)
        payroll += SeasonPay(f.At(15 + place), 0);

    f.Open([&](CStatsRatingsDlg& dlg) {
        ChooseTeam(dlg, 1);
        struct Case {
            std::string name;
            int column;
            const char* text;
        };
        const std::string team1 = f.doc->m_strTeamNames[0];
        // A full field goal percentage drops its decimal, "100", while free throws keep it,
        // "100.0". Column 15 holds 3 assists over 10 games, and fouls are shown as the season's
        // total, 27.
        const Case simulated[] = {
            {sure.fullName, kMin, "0"},
            {sure.fullName, kFgp, "100"},
            {sure.fullName, kFtp, "100.0"},
            {sure.fullName, kTgp, "0.0"},
            {sure.fullName, kOrb, "0"},
            {sure.fullName, 15, "0.30"},
            {sure.fullName, kPf, "27"},
            {sure.fullName, kPpg, "1.3"},
            {idle.fullName, kPpg, "0"},
            {idle.fullName, kInj, "3"},
            {idle.fullName, kFgp, "0.0"},
            {idle.fullName, kG, "4"},
            {team1, kMin, ""},
            {team1 + " opponents", kG, "4"},
        };
        for (const Case& c : simulated)
            EXPECT_EQ(CellOfPlayer(dlg, c.name, c.column), c.text) << c.name << " column " << c.column;
        // Players first, then the team's offense and defense rows.
        ASSERT_EQ(dlg.m_list.GetItemCount(), 16);
        EXPECT_EQ(dlg.m_list.GetItemText(14, 1), team1);
        EXPECT_EQ(dlg.m_list.GetItemText(15, 1), team1 + " opponents");

        Click(dlg, CStatsRatingsDlg::kContracts);
        ASSERT_EQ(dlg.m_list.GetColumnCount(), 10);
        // Columns 4 to 9 are six seasons, headed by the current year and the five after it.
        EXPECT_EQ(dlg.m_list.GetColumn(4).text, Format("%d", f.doc->m_nSeasonYear));
        EXPECT_EQ(dlg.m_list.GetColumn(9).text, Format("%d", f.doc->m_nSeasonYear + 5));
        EXPECT_EQ(CellOfPlayer(dlg, rookie.fullName, 3), "R");
        const char* seasons[] = {"2.00", "3.00", "4.00", "5.00", "6.00", ""};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(CellOfPlayer(dlg, signed2.fullName, 4 + k), seasons[k]) << k;
            EXPECT_EQ(CellOfPlayer(dlg, f.At(5).fullName, 4 + k), "") << k;
            EXPECT_EQ(CellOfPlayer(dlg, f.At(6).fullName, 4 + k), "") << k;
        }
        EXPECT_EQ(dlg.m_list.GetItemCount(), 15);  // the players and the offense row
        ChooseTeam(dlg, 2);
        const std::string team2 = f.doc->m_strTeamNames[1];
        EXPECT_EQ(CellOfPlayer(dlg, team2, 2), "27.2");
        EXPECT_EQ(CellOfPlayer(dlg, team2, 4), Format("%.2f", payroll * 0.01));

        // A position hides the team rows; Team Defense shows the offense row in Contracts.
        Click(dlg, CStatsRatingsDlg::kCenters);
        // Two of the fixture's 14 players are centers. Their position text starts with a blank,
        // which also puts them first when the column is sorted.
        EXPECT_EQ(dlg.m_list.GetItemCount(), 2);
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(dlg.m_list.GetItemText(r, 0), " C");
        Click(dlg, CStatsRatingsDlg::kAllPlayers);
        Click(dlg, CStatsRatingsDlg::kTeamDefense);
        ASSERT_EQ(dlg.m_list.GetItemCount(), 1);
        EXPECT_EQ(dlg.m_list.GetItemText(0, 1), team2);
        // The view stays on Team Defense while the category changes, so the same choice now finds
        // the opponents row.
        Click(dlg, CStatsRatingsDlg::kSimulated);
        ASSERT_EQ(dlg.m_list.GetItemCount(), 1);
        EXPECT_EQ(dlg.m_list.GetItemText(0, 1), team2 + " opponents");
        ChooseTeam(dlg, 0);
        // The league entry shows one defense row for each of the four teams.
        EXPECT_EQ(dlg.m_list.GetItemCount(), 4);
    });
}

TEST_F(StatsRatingsDlgTest, SortsRunTheThreeGapPassesAndKeepTeamRowsLast)
{
    StatsLeague f;
    f.Open([&](CStatsRatingsDlg& dlg) {
        ChooseTeam(dlg, 0);
        // Before any heading click, Low to High is the exact reverse.
        auto high = StatsRows(dlg);
        // Four teams of 14 without free agents or team rows: the free agents were given no
        // statistics.
        ASSERT_EQ(high.size(), 4u * 14);
        Click(dlg, CStatsRatingsDlg::kLowToHigh);
        auto low = StatsRows(dlg);
        std::reverse(low.begin(), low.end());
        EXPECT_EQ(high, low);
        Click(dlg, CStatsRatingsDlg::kHighToLow);

        // The reference: the passes with gaps 4, 2, 1 on whole records, sorting "g" (many
        // equal keys) with the team-row rule, in both directions.
        ChooseTeam(dlg, 2);
        for (int lowToHigh : {0, 1}) {
            if (lowToHigh)
                Click(dlg, CStatsRatingsDlg::kLowToHigh);
            // The reference has to start from the dialog's records in their present order, hidden
            // slots included, because this kind of sort is not stable and the order of equal keys
            // depends on where they stood.
            std::vector<CPlayer> ref(dlg.m_leagueData.players.get(),
                                     dlg.m_leagueData.players.get() + CStatsRatingsDlg::kSlots);
            // Says whether a must come after b. Records are always arranged from high to low, and
            // Low to High shows them from the end. Team rows therefore go last in the records for
            // High to Low but first for Low to High, and both ways they end at the bottom of the
            // list.
            auto behind = [&](const CPlayer& a, const CPlayer& b) {
                const bool teamA = a.seasonLineIndex > 700, teamB = b.seasonLineIndex > 700;
                if (teamA != teamB)
                    return teamA == (lowToHigh == 0);
                return a.season.games < b.season.games;
            };
            // An insertion sort over elements h apart, for h = 4, 2 and 1. Other gaps would also
            // sort the games but would leave ties in a different order, so the gaps are part of
            // what is checked.
            for (int h = 4; h > 0; h /= 2)
                for (int i = 0; i < CStatsRatingsDlg::kSlots; ++i) {
                    const CPlayer x = ref[size_t(i)];
                    int j = i;
                    // Strictly behind, so a record never moves past one with an equal key within a
                    // pass.
                    while (j >= h && behind(ref[size_t(j - h)], x)) {
                        ref[size_t(j)] = ref[size_t(j - h)];
                        j -= h;
                    }
                    ref[size_t(j)] = x;
                }
            dlg.m_list.UserClickColumn(kG);
            // Compared by line index, which names the record itself; names or games could agree by
            // chance between tied records.
            for (int i = 0; i < CStatsRatingsDlg::kSlots; ++i)
                ASSERT_EQ(dlg.m_leagueData.players[i].seasonLineIndex, ref[size_t(i)].seasonLineIndex) << i;
            const auto rows = StatsRows(dlg);
            ASSERT_EQ(rows.size(), 16u);
            const std::string team = f.doc->m_strTeamNames[1];
            // Both team rows have 4 games, so either may come first. The plain name is a prefix of
            // the other and therefore the smaller text.
            EXPECT_EQ(std::min(rows[14][1], rows[15][1]), team);
            EXPECT_EQ(std::max(rows[14][1], rows[15][1]), team + " opponents");
            // Comparing the cells as text is sound only because the games here have a single
            // digit.
            for (size_t r = 1; r < 14; ++r)
                EXPECT_TRUE(lowToHigh ? rows[r - 1][kG] <= rows[r][kG] : rows[r - 1][kG] >= rows[r][kG]) << r;
            EXPECT_EQ(dlg.m_list.GetSelectionMark(), 0);
        }
        Click(dlg, CStatsRatingsDlg::kHighToLow);

        // "po" in Simulated: the position texts, the centre's leading blank first.
        dlg.m_list.UserClickColumn(0);
        std::vector<std::string> order;
        // Only a change of position adds an entry, so a position split into two groups would show
        // up twice and fail the comparison.
        for (const auto& row : StatsRows(dlg))
            if (!row[0].empty() && (order.empty() || order.back() != row[0]))
                order.push_back(row[0]);
        EXPECT_EQ(order, (std::vector<std::string>{" C", "PF", "PG", "SF", "SG"}));
        EXPECT_EQ(StatsRows(dlg)[14][0], "");  // the team rows still last

        // After "ppg" the Ratings keep the players' order.
        ChooseTeam(dlg, 0);
        dlg.m_list.UserClickColumn(kPpg);
        const auto simulated = Names(dlg);
        Click(dlg, CStatsRatingsDlg::kRatings);
        // Ratings also list the free agents, who are absent from Simulated; they are dropped
        // before the two orders are compared.
        std::vector<std::string> ratings;
        for (const std::string& name : Names(dlg))
            if (std::find(simulated.begin(), simulated.end(), name) != simulated.end())
                ratings.push_back(name);
        EXPECT_EQ(ratings, simulated);
    });
}

TEST_F(StatsRatingsDlgTest, GradesAreTheGradingScoutsAndAFreeAgentsAResetStaffs)
{
    StatsLeague f(12);
    // Every team starts with a natural scout, so only team 5's reversed orderings can make a grade
    // differ.
    for (int t = 0; t < kTeamTableSize; ++t)
        f.doc->EditScouts()[t].Reset();
    CStaffMember& scout5 = f.doc->EditScouts()[4];
    const int reversed[6] = {0, 5, 4, 3, 2, 1};
    for (auto& o : scout5.orderings)
        std::copy(std::begin(reversed), std::end(reversed), o);
    auto grades = [&](const CPlayer& player, const CStaffMember& scout) {
        // The rating function writes into the player it is given, so it works on a copy and the
        // document stays as it was.
        CPlayer p = player;
        scout_reading::ComputeScoutedRatings(p, f.doc->m_League, scout);
        std::vector<std::string> texts;
        for (int g : p.ratingGrades)
            texts.push_back(std::to_string(g));
        return texts;
    };
    auto shown = [](const CStatsRatingsDlg& dlg, const std::string& name) {
        std::vector<std::string> texts;
        // The grades fill columns 2 to 13 of the Ratings list, after the position and the name.
        for (int c = 2; c < 14; ++c)
            texts.push_back(CellOfPlayer(dlg, name, c));
        return texts;
    };
    // Slot 11 * 15 + 1 = 166 is the first player of team 12, whose own scout is a reset one.
    const CPlayer player12 = f.At(11 * 15 + 1);
    const CPlayer freeAgent = f.At(481);
    CStaffMember reset;
    reset.Reset();
    // Without this difference the comparisons below would hold whichever scout had done the
    // grading.
    ASSERT_NE(grades(player12, scout5), grades(player12, reset));

    // With a scouting team chosen, its scout grades the players of all teams, but not the free
    // agents, who are read by a reset staff.
    f.doc->m_nScoutingTeam = 5;
    f.Open([&](CStatsRatingsDlg& dlg) {
        Click(dlg, CStatsRatingsDlg::kRatings);
        ChooseTeam(dlg, 0);
        EXPECT_EQ(shown(dlg, player12.fullName), grades(player12, scout5));
        EXPECT_EQ(shown(dlg, freeAgent.fullName), grades(freeAgent, reset));
    });
    // With 0 each team's own scout grades its players: the player of team 12 gets natural readings
    // and the one in slot 61, of team 5, reversed ones.
    f.doc->m_nScoutingTeam = 0;
    f.Open([&](CStatsRatingsDlg& dlg) {
        Click(dlg, CStatsRatingsDlg::kRatings);
        ChooseTeam(dlg, 0);
        EXPECT_EQ(shown(dlg, player12.fullName), grades(player12, reset));
        EXPECT_EQ(shown(dlg, f.At(4 * 15 + 1).fullName), grades(f.At(4 * 15 + 1), scout5));
    });
}

TEST_F(StatsRatingsDlgTest, ADoubleClickPointsTheReportAtThePlayersLine)
{
    // Twelve free agents are needed so that slot 490, the tenth of them, is filled.
    StatsLeague f(4, 12);
    f.Open([&](CStatsRatingsDlg& dlg) {
        ChooseTeam(dlg, 0);
        Click(dlg, CStatsRatingsDlg::kContracts);
        CStatsRatingsDlg::ReportTarget target;
        const CPlayer& p32 = f.At(32);
        const int row32 = RowOf(dlg, p32.fullName);
        ASSERT_TRUE(dlg.ReportTargetOfRow(row32, target));
        EXPECT_EQ(target.teamIndex, 2);
        EXPECT_EQ(target.slot, 2);
        EXPECT_EQ(SeasonStatsLine(target.teamIndex, target.slot), 66);
        EXPECT_EQ(target.caption, p32.position + " " + p32.fullName + " - " + f.doc->m_strTeamNames[2]);
        EXPECT_EQ(target.player.fullName, p32.fullName);

        const CPlayer& p490 = f.At(490);
        ASSERT_TRUE(dlg.ReportTargetOfRow(RowOf(dlg, p490.fullName), target));
        EXPECT_EQ(target.teamIndex, 32);
        EXPECT_EQ(target.slot, 10);
        EXPECT_EQ(SeasonStatsLine(target.teamIndex, target.slot), 1034);
        EXPECT_EQ(target.caption, p490.position + " " + p490.fullName + " - fixture");

        // The same rows after a sort has moved the records.
        dlg.m_list.UserClickColumn(1);
        // The target has to come from the record shown in the row. One worked out from the
        // record's place in the array would change with the sort.
        ASSERT_TRUE(dlg.ReportTargetOfRow(RowOf(dlg, p32.fullName), target));
        EXPECT_EQ(SeasonStatsLine(target.teamIndex, target.slot), 66);

        // No selection, a row past the list and a team row open nothing.
        EXPECT_FALSE(dlg.ReportTargetOfRow(-1, target));
        EXPECT_FALSE(dlg.ReportTargetOfRow(dlg.m_list.GetItemCount(), target));

        // Double clicks open the sheet on the player's line.
        dlg.m_list.UserDoubleClickItem(RowOf(dlg, p32.fullName));
        dlg.m_list.UserDoubleClickItem(RowOf(dlg, p490.fullName));
        // Index -1 stands for all items, so this clears the selection left by the double clicks.
        dlg.m_list.SetItemState(-1, 0, fw::LVIS_SELECTED);
        dlg.OnDblclkPlayer();  // no row selected
        Click(dlg, CStatsRatingsDlg::kTeamOffense);
        ASSERT_GT(dlg.m_list.GetItemCount(), 0);
        EXPECT_FALSE(dlg.ReportTargetOfRow(0, target));
        dlg.m_list.UserDoubleClickItem(0);
    });
    // Exactly two reports: the double clicks without a selection and on the team row added none.
    ASSERT_EQ(f.reports.size(), 2u);
    EXPECT_EQ(f.reports[0].statsLine, 66);
    EXPECT_EQ(f.reports[0].caption, f.At(32).position + " " + f.At(32).fullName + " - " + f.doc->m_strTeamNames[2]);
    EXPECT_EQ(f.reports[1].statsLine, 1034);
    EXPECT_EQ(f.reports[1].caption, f.At(490).position + " " + f.At(490).fullName + " - fixture");
}

TEST_F(StatsRatingsDlgTest, PrintsTheTitleHeadingsAndFirstFiftyRows)
{
    StatsLeague f(10);
    TempDir dir;
    fw::SetPrintToPdf(dir.File("stats.pdf"));
    // Throws away jobs left by earlier printing, so that the next call returns this test's jobs
    // only.
    fw::TakePrintedJobs();
    f.Open([&](CStatsRatingsDlg& dlg) {
        ChooseTeam(dlg, 0);
        ASSERT_EQ(dlg.m_nRowCount, 140);
        dlg.PressButton(CStatsRatingsDlg::kPrint);
        auto jobs = fw::TakePrintedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        // Pieces drawn at the same height form one printed line, in drawing order. y grows
        // upwards, so the map's first key is the lowest line of the page.
        std::map<int, std::vector<fw::DC::Drawn>> lines;
        for (const auto& d : jobs[0])
            lines[d.y].push_back(d);
        ASSERT_EQ(lines.size(), 52u);  // title, headings and 50 rows
        ASSERT_EQ(lines[1000].size(), 1u);
        EXPECT_EQ(lines[1000][0].x, -900);
        EXPECT_EQ(lines[1000][0].text, "fixture Season Stats");
        const auto& headings = lines[950];
        ASSERT_EQ(headings.size(), 22u);
        for (int i = 0; i < 22; ++i) {
            // Column 2 starts at 65 * 2 - 780 = -650 and each later one 65 further right, the last
            // at 585.
            EXPECT_EQ(headings[size_t(i)].x, i == 0 ? -900 : (i == 1 ? -850 : 65 * i - 780)) << i;
            EXPECT_EQ(headings[size_t(i)].text, CStatsRatingsDlg::StatsColumns()[size_t(i)].heading) << i;
        }
        for (int r = 0; r < 50; ++r) {
            const int y = 900 - 35 * r;
            // The line must be known to exist first, because operator[] on the map would quietly
            // add an empty one.
            ASSERT_EQ(lines.count(y), 1u) << r;
            EXPECT_EQ(lines[y][1].text, dlg.m_list.GetItemText(r, 1)) << r;
            EXPECT_EQ(lines[y][2].x, -650);
            EXPECT_EQ(lines[y][2].text, dlg.m_list.GetItemText(r, kG)) << r;
        }
        // The fiftieth row stands at 900 - 35 * 49 = -815; nothing is printed below it although
        // the list has 140 rows.
        EXPECT_EQ(lines.begin()->first, 900 - 35 * 49);

        // The printout follows a new order; Ratings print their headings under the team's name.
        Click(dlg, CStatsRatingsDlg::kLowToHigh);
        ChooseTeam(dlg, 3);
        Click(dlg, CStatsRatingsDlg::kRatings);
        dlg.PressButton(CStatsRatingsDlg::kPrint);
        jobs = fw::TakePrintedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0][0].text, f.doc->m_strTeamNames[2] + " Ratings");
        // Piece 0 is the title and the headings follow, so piece 3 is the heading of column 2.
        EXPECT_EQ(jobs[0][3].text, "2ga");
        EXPECT_EQ(jobs[0][3].x, -650);
        // Pieces are stored in drawing order, so the first one at height 900 starts the first row
        // and the next is its name.
        const auto first = std::find_if(jobs[0].begin(), jobs[0].end(), [](const auto& d) { return d.y == 900; });
        ASSERT_NE(first, jobs[0].end());
        EXPECT_EQ(first[1].text, dlg.m_list.GetItemText(0, 1));

        // An empty list prints the title and the headings.
        Click(dlg, CStatsRatingsDlg::kPlayoffs);
        ASSERT_EQ(dlg.m_list.GetItemCount(), 0);
        dlg.PressButton(CStatsRatingsDlg::kPrint);
        jobs = fw::TakePrintedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].size(), 1u + 22u);
        EXPECT_EQ(jobs[0][0].text, f.doc->m_strTeamNames[2] + " Playoff Stats");
    });
    // Read after the dialog has closed; the file holds the text of the last printout.
    const std::string pdf = ReadWholeFile(dir.File("stats.pdf"));
    EXPECT_NE(fw::PdfText(dir.File("stats.pdf")).find("Playoff Stats"), std::string::npos);
    EXPECT_GT(pdf.size(), 500u);
}

TEST_F(StatsRatingsDlgTest, PrintedTeamRowsCutTheirNamesShortOfTheFigures)
{
    StatsLeague f(4);
    // Names of 32 wide letters are the worst case for the space before the figures; the last
    // letter keeps the teams apart.
    for (int t = 0; t < 4; ++t)
        f.doc->m_strTeamNames[t] = std::string(31, 'W') + char('A' + t);
    TempDir dir;
    fw::SetPrintToPdf(dir.File("teams.pdf"));
    fw::TakePrintedJobs();
    f.Open([&](CStatsRatingsDlg& dlg) {
        for (int view : {CStatsRatingsDlg::kTeamOffense, CStatsRatingsDlg::kTeamDefense}) {
            Click(dlg, view);
            ASSERT_GT(dlg.m_list.GetItemCount(), 0);
            dlg.PressButton(CStatsRatingsDlg::kPrint);
            auto jobs = fw::TakePrintedJobs();
            ASSERT_EQ(jobs.size(), 1u);
            std::map<int, std::vector<fw::DC::Drawn>> lines;
            for (const auto& d : jobs[0])
                lines[d.y].push_back(d);
            for (auto& [y, texts] : lines) {
                // Sorted from left to right, each piece must end at or before the start of the
                // next. Drawing order is not relied on for that.
                std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
                for (size_t i = 1; i < texts.size(); ++i)
                    EXPECT_LE(texts[i - 1].x + texts[i - 1].width, texts[i].x)
                        << "\"" << texts[i - 1].text << "\" runs into \"" << texts[i].text << "\"";
            }
        }
    });
}

// A long team name prints whole, its team row and its opponents row apart, and so does a
// released player's mark: the figures move right, and the font gets smaller where the page
// would not hold them. Every name fits short of the next figure.
TEST_F(StatsRatingsDlgTest, PrintedNamesKeepTheirWholeText)
{
    StatsLeague f(4, 8);
    for (int t = 0; t < 4; ++t)
        f.doc->m_strTeamNames[t] = "Westhaven Harriers of the Coast" + std::string(1, char('A' + t));
    // His row gets the released mark in Contracts, which makes his printed name longer than the
    // stored one.
    CPlayer& released = f.At(kFirstFreeAgent + 2);
    released.fullName = "Adrione Baarck-L";
    released.contractOwnerTeam = 2;
    released.contractYear = 1;
    released.salary[1] = 250;
    TempDir dir;
    fw::SetPrintToPdf(dir.File("names.pdf"));
    fw::TakePrintedJobs();
    f.Open([&](CStatsRatingsDlg& dlg) {
        for (int category : {CStatsRatingsDlg::kSimulated, CStatsRatingsDlg::kContracts}) {
            Click(dlg, category);
            ChooseTeam(dlg, 2);
            dlg.PressButton(CStatsRatingsDlg::kPrint);
            auto jobs = fw::TakePrintedJobs();
            ASSERT_EQ(jobs.size(), 1u);
            std::map<int, std::vector<fw::DC::Drawn>> lines;
            // Leaves out the title, which stands alone at height 1000.
            for (const auto& d : jobs[0])
                if (d.y < 1000)
                    lines[d.y].push_back(d);
            std::vector<std::string> printed, listed;
            for (auto& [y, texts] : lines) {
                std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
                for (const auto& d : texts)
                    if (y < 950 && d.x == -850)
                        printed.insert(printed.begin(), d.text);
                for (size_t i = 1; i < texts.size(); ++i)
                    EXPECT_LE(texts[i - 1].x + texts[i - 1].width, texts[i].x)
                        << "\"" << texts[i - 1].text << "\" runs into \"" << texts[i].text << "\"";
            }
            for (int r = 0; r < dlg.m_list.GetItemCount(); ++r)
                listed.push_back(dlg.m_list.GetItemText(r, 1));
            // Equal texts in equal order mean that no name was cut and no row left out.
            EXPECT_EQ(printed, listed) << category;
        }
    });
}

TEST_F(StatsRatingsDlgTest, WorksOnACopyAndHandsTheFocusBackToPlay)
{
    StatsLeague f;
    // A single team's schedule: its next game is not the league's first unplayed one.
    f.doc->m_gameType = GameType::TeamSchedule;
    f.doc->m_nMonth = 0;
    f.doc->m_nDay = 2;
    // Contents of the league's files before the dialog runs, to show afterwards that none was
    // rewritten.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(f.league.Folder()))
        files[entry.path().string()] = ReadWholeFile(entry.path().string());
    const CLeagueData before = f.doc->m_League;
    // Compares what sorting, grading and choosing a player could disturb: who stands in each slot,
    // his line and report team, and his grades.
    auto same = [&](const CLeagueData& a) {
        for (int i = 0; i < CStatsRatingsDlg::kSlots; ++i) {
            const CPlayer& p = a.players[i];
            const CPlayer& q = before.players[i];
            if (p.fullName != q.fullName || p.number != q.number || p.seasonLineIndex != q.seasonLineIndex ||
                p.reportTeam != q.reportTeam ||
                !std::equal(std::begin(p.ratingGrades), std::end(p.ratingGrades), std::begin(q.ratingGrades)))
                return false;
        }
        return true;
    };
    TempDir dir;
    fw::SetPrintToPdf(dir.File("copy.pdf"));
    for (int command : {int(ID_ROSTERS_STATS_RATINGS), int(CKorView::kStatsRatings)}) {
        // The focus is moved away before each opening, so the second pass cannot succeed on the
        // focus left by the first.
        f.view->SetFocus();
        f.Open(
            [&](CStatsRatingsDlg& dlg) {
                ChooseTeam(dlg, 0);
                dlg.m_list.UserClickColumn(kPpg);
                Click(dlg, CStatsRatingsDlg::kContracts);
                dlg.m_list.UserClickColumn(5);
                Click(dlg, CStatsRatingsDlg::kLowToHigh);
                dlg.PressButton(CStatsRatingsDlg::kPrint);
                // Cleared so that the topic found next was asked for by this key press.
                fw::ResetLastHelpRequest();
                dlg.PressHelpKey();
                EXPECT_EQ(fw::LastHelpRequest(), CStatsRatingsDlg::kHelpTopic);
            },
            command);
        EXPECT_TRUE(f.doc->m_pPlayButton->HasFocus()) << command;
    }
    EXPECT_TRUE(same(f.doc->m_League));
    // The current day must survive as well; for a single team's schedule it cannot be recovered by
    // looking for the first unplayed game.
    EXPECT_EQ(f.doc->m_nMonth, 0);
    EXPECT_EQ(f.doc->m_nDay, 2);
    for (const auto& [path, bytes] : files)
        EXPECT_TRUE(ReadWholeFile(path) == bytes) << path;
    // The help topics are looked up in a registry, which has to be filled first.
    RegisterProgramHelpTopics();
    const fw::HelpTopic* topic = fw::FindHelpTopic(CStatsRatingsDlg::kHelpTopic);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->title, "Statistics and Ratings");
}

TEST_F(StatsRatingsDlgTest, ScreenshotsOfAPlayedSeason)
{
    ScriptedPrompt prompt;
    // Counts the dialogs met by the script; without it the test would pass even if the dialog
    // never opened and none of the checks ran.
    int shown = 0;
    // Other windows the season brings up (the options offered to a league of computer teams)
    // are closed.
    ModalScript script([&](fw::Dialog& d) {
        auto* dlg = dynamic_cast<CStatsRatingsDlg*>(&d);
        if (!dlg)
            return int(fw::IDCANCEL);
        ++shown;
        // The script stands in for the modal loop, so it creates the window itself and destroys it
        // before returning.
        EXPECT_TRUE(dlg->Create());
        // The regular season is over and the playoffs are next: it opens on the season's figures.
        EXPECT_EQ(dlg->m_nCategory, CStatsRatingsDlg::kCatSimulated);
        Click(*dlg, CStatsRatingsDlg::kSimulated);
        ChooseTeam(*dlg, 1);
        EXPECT_GT(dlg->m_list.GetItemCount(), 7);
        Screenshot(*dlg, "stats_ratings_simulated");
        ChooseTeam(*dlg, 0);
        dlg->m_list.UserClickColumn(kPpg);
        Screenshot(*dlg, "stats_ratings_league_by_ppg");
        Click(*dlg, CStatsRatingsDlg::kRatings);
        Screenshot(*dlg, "stats_ratings_ratings");
        Click(*dlg, CStatsRatingsDlg::kContracts);
        Click(*dlg, CStatsRatingsDlg::kTeamOffense);
        Screenshot(*dlg, "stats_ratings_contracts");
        dlg->DestroyWindow();
        return int(fw::IDOK);
    });
    // The seed makes the simulated season, and with it the screenshots, the same on each run. It
    // is cleared once the games are played.
    SetRunSeed(7);
    LeagueFixture league(8, "Harbor League");
    SeasonThroughView season;
    ASSERT_TRUE(season.Load(league, 8, false));
    season.view->OnAutoPlay();
    season.view->OnPlay();
    ClearRunSeed();
    season.view->OnStatsRatings();
    EXPECT_EQ(shown, 1);
}

TEST(StatsRatingsTeamRows, NameTheTeamAsTheLeagueDoesNotAsTheStatisticsFileCutsIt)
{
    // A saved league's statistics keep a team's name cut to 16 characters.
    CStatsRatingsDlg dlg;
    // The first 16 characters are "Bellmoor Lantern", so a name taken from the row differs visibly
    // from the one in the team table.
    const std::string name = "Bellmoor Lanterns of Vale";
    // No document is attached: the test fills the dialog's own team names and records and calls
    // RowCells directly.
    dlg.m_strTeams[0] = name;
    for (int s : {CStatsRatingsDlg::kFirstOffenseRow, CStatsRatingsDlg::kFirstDefenseRow}) {
        CPlayer& row = dlg.m_leagueData.players[s];
        row.fullName = name.substr(0, 16);
        row.seasonLineIndex = s;
        row.season.games = 1;
        row.contractYear = 0;
    }
    std::vector<std::string> cells;
    const std::pair<int, std::string> cases[] = {{CStatsRatingsDlg::kOffenseView, name},
                                                 {CStatsRatingsDlg::kDefenseView, name + " opponents"}};
    for (const auto& [view, expected] : cases) {
        dlg.m_nView = view;
        const int slot = view == CStatsRatingsDlg::kOffenseView ? CStatsRatingsDlg::kFirstOffenseRow
                                                                : CStatsRatingsDlg::kFirstDefenseRow;
        // The view decides between the plain name and the one with " opponents", so it is set to
        // match the kind of row before the call.
        ASSERT_TRUE(dlg.RowCells(CStatsRatingsDlg::kCatSimulated, slot, cells)) << view;
        EXPECT_EQ(cells[1], expected);
    }
}

// A released player whose pay his team still owes is listed with the team in Contracts, as its
// total counts him; the other teams and the league list him once, marked.
TEST_F(StatsRatingsDlgTest, ContractsListTheReleasedPlayersTheTotalPaysFor)
{
    StatsLeague f(4, 8);
    CPlayer& released = f.At(kFirstFreeAgent + 2);
    // The slot must hold a real free agent, since the row is looked up by his name.
    ASSERT_FALSE(released.fullName.empty());
    released.contractOwnerTeam = 2;
    released.contractYear = 1;
    // The fixture's own salaries are removed, so 250 and 300 are all he is owed and the cells must
    // read 2.50 and 3.00.
    std::fill(std::begin(released.salary), std::end(released.salary), 0);
    released.salary[1] = 250;
    released.salary[2] = 300;
    const std::string shown = released.fullName + " (released)";
    const std::string team = f.doc->m_strTeamNames[1];
    f.Open([&](CStatsRatingsDlg& dlg) {
        Click(dlg, CStatsRatingsDlg::kContracts);
        ChooseTeam(dlg, 2);
        ASSERT_GE(RowOf(dlg, shown), 0);
        EXPECT_EQ(CellOfPlayer(dlg, shown, 4), "2.50");
        EXPECT_EQ(CellOfPlayer(dlg, shown, 5), "3.00");
        // The rows add up to the team's total.
        for (int column : {4, 5}) {
            double rows = 0;
            // The team row is left out, or the total would be counted twice. Blank cells are
            // skipped because std::stod throws on an empty text.
            for (int r = 0; r < dlg.m_list.GetItemCount(); ++r)
                if (dlg.m_list.GetItemText(r, 1) != team && !dlg.m_list.GetItemText(r, column).empty())
                    rows += std::stod(dlg.m_list.GetItemText(r, column));
            // Rounding both to two decimals hides the tiny errors of adding doubles.
            EXPECT_EQ(Format("%.2f", rows), CellOfPlayer(dlg, team, column)) << column;
        }
        ChooseTeam(dlg, 1);
        EXPECT_EQ(RowOf(dlg, shown), -1);
        ChooseTeam(dlg, 0);
        EXPECT_GE(RowOf(dlg, shown), 0);
        // The unmarked name must be missing too; otherwise the league would list him both as a
        // released player and as a free agent.
        EXPECT_EQ(RowOf(dlg, released.fullName), -1);
    });
}

// From the rookie draft to camp a team may have more players than roster places: the one past
// them is listed with his team, unmarked, and its total counts him.
TEST_F(StatsRatingsDlgTest, ContractsListAPlayerPastTheRosterPlacesWithHisTeam)
{
    StatsLeague f(4, 8);
    CPlayer& rookie = f.At(kFirstPastRosterPlaces);
    // Copying team 2's fourteenth player, slot 29, gives a complete record; name and id are then
    // changed so that he is a separate player.
    rookie = f.At(15 + 14);
    rookie.fullName = "Second Rounder";
    rookie.id = 900;
    rookie.contractOwnerTeam = 2;
    rookie.contractYear = 1;
    rookie.contractYears = 2;
    std::fill(std::begin(rookie.salary), std::end(rookie.salary), 0);
    rookie.salary[1] = 35;
    rookie.salary[2] = 40;
    const std::string team = f.doc->m_strTeamNames[1];
    f.Open([&](CStatsRatingsDlg& dlg) {
        Click(dlg, CStatsRatingsDlg::kContracts);
        ChooseTeam(dlg, 2);
        ASSERT_GE(RowOf(dlg, rookie.fullName), 0);
        // Found under his bare name, which also shows that he carries no released mark. His salary
        // of 35 reads as 0.35.
        EXPECT_EQ(CellOfPlayer(dlg, rookie.fullName, 4), "0.35");
        for (int column : {4, 5}) {
            double rows = 0;
            for (int r = 0; r < dlg.m_list.GetItemCount(); ++r)
                if (dlg.m_list.GetItemText(r, 1) != team && !dlg.m_list.GetItemText(r, column).empty())
                    rows += std::stod(dlg.m_list.GetItemText(r, column));
            // With his 35 and 40 left out of either the rows or the total, the two sums would
            // differ.
            EXPECT_EQ(Format("%.2f", rows), CellOfPlayer(dlg, team, column)) << column;
        }
        ChooseTeam(dlg, 1);
        EXPECT_EQ(RowOf(dlg, rookie.fullName), -1);
    });
}

// A free agent whose last team is still marked but who is owed nothing (never released, or
// his contract ran out) is no released player: no marked row with blank amounts.
TEST_F(StatsRatingsDlgTest, ContractsMarkNoFreeAgentOwedNothingAsReleased)
{
    StatsLeague f(4, 8);
    // Both players still name team 2 as owner. In the second case contract year 2 is past the
    // single contracted year, so the 80 stored for year 1 is no longer owed.
    struct Case {
        const char* what;
        int contractYear, contractYears;
        int salary1;
    } const cases[] = {
        {"without a contract", 0, 0, 0},
        {"past his contract's last year", 2, 1, 80},
    };
    int slot = kFirstFreeAgent + 3;
    for (const Case& c : cases) {
        CPlayer& p = f.At(slot++);
        ASSERT_FALSE(p.fullName.empty());
        p.contractOwnerTeam = 2;
        p.contractYear = c.contractYear;
        p.contractYears = c.contractYears;
        std::fill(std::begin(p.salary), std::end(p.salary), 0);
        p.salary[1] = c.salary1;
    }
    f.Open([&](CStatsRatingsDlg& dlg) {
        Click(dlg, CStatsRatingsDlg::kContracts);
        // Has to start at the same slot as the loop that set the players up, so that each name
        // belongs to its case.
        int row = kFirstFreeAgent + 3;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const std::string name = f.At(row++).fullName;
            ChooseTeam(dlg, 2);
            // Team 2 must list him neither marked nor unmarked, while the league keeps him as an
            // ordinary free agent.
            EXPECT_EQ(RowOf(dlg, name + " (released)"), -1);
            EXPECT_EQ(RowOf(dlg, name), -1);
            ChooseTeam(dlg, 0);
            EXPECT_EQ(RowOf(dlg, name + " (released)"), -1);
            EXPECT_GE(RowOf(dlg, name), 0);
        }
    });
}
