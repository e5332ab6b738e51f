/*
 * Tests the search that picks the next game to play and sets up the document for it. FakeDoc takes
 * the document's place: a test fills calendar cells with Set, runs Find and reads the outcome from
 * the same fields, because the state handed to the search refers to them. Cells are addressed by
 * month, day and slot from 0, with month 12 for the playoffs. A code such as 506 means team 5 at
 * team 6, and a nonzero result marks a game as played. FindNextGame works on the tables in memory,
 * while FindNextGameFromFile takes playoff games from the schedule file.
 */
#include "season/NextGame.h"
#include "season/Standings.h"
#include "support/SeasonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The document's members that the search works on, with their start values.
struct FakeDoc {
    // The three tables run in parallel: one CalendarIndex value names the same game in each. A
    // controller without a value means that the game has no label of its own and the teams'
    // settings in onCourtControl count.
    std::vector<int> schedule = std::vector<int>(kCalendarCells, 0);
    std::vector<int> gameResult = std::vector<int>(kCalendarCells, 0);
    std::vector<std::optional<TeamController>> gameController =
        std::vector<std::optional<TeamController>>(kCalendarCells);
    int month = 0, day = 0, gameSlot = 0;
    GameType gameType = GameType::League;
    bool seasonOver = false;
    std::string selectedTeam;
    // Indexed from 0 while the codes count teams from 1, so team 7 of a code is teamName[6]. The
    // same holds for onCourtControl.
    std::string teamName[33];
    TeamController onCourtControl[33] = {};
    std::string visitorTeam, homeTeam;
    int visitorComputer = 0, homeComputer = 0, computerSubsVisitor = 0, computerSubsHome = 0;
    int homeCourtAdvantage = 0;
    int autoPlay = 0;
    bool autoPlayRequested = false, playLoopRunning = false, stopRequested = false;
    std::string caption = "Auto Play On";

    FakeDoc()
    {
        for (int t = 0; t < 33; ++t) {
            teamName[t] = t < 8 ? "Team " + std::to_string(t + 1) : "";
            onCourtControl[t] = TeamController::Computer;
        }
    }

    // The state refers to this object's members and its caption callback captures this, so the
    // FakeDoc must stay alive and in place while the state is in use.
    CNextGameState Bind()
    {
        return CNextGameState{
            .schedule = schedule.data(),
            .gameResult = gameResult.data(),
            .gameController = gameController.data(),
            .month = month,
            .day = day,
            .gameSlot = gameSlot,
            .gameType = gameType,
            .seasonOver = seasonOver,
            .selectedTeam = selectedTeam,
            .teamName = teamName,
            .onCourtControl = onCourtControl,
            .visitorTeam = visitorTeam,
            .homeTeam = homeTeam,
            .visitorComputer = visitorComputer,
            .homeComputer = homeComputer,
            .computerSubsVisitor = computerSubsVisitor,
            .computerSubsHome = computerSubsHome,
            .homeCourtAdvantage = homeCourtAdvantage,
            .autoPlay = autoPlay,
            .autoPlayRequested = autoPlayRequested,
            .playLoopRunning = playLoopRunning,
            .stopRequested = stopRequested,
            .setAutoPlayCaption = [this](const std::string& text) { caption = text; },
        };
    }
    // Nothing is kept between calls except the document's fields, so a second Find goes on from
    // the month, day and slot that the first one left.
    void Find()
    {
        CNextGameState s = Bind();
        FindNextGame(s);
    }
    // Writes all three tables for the cell. Calling it again with a nonzero result is how the
    // tests mark a game as played, and leaving out the label clears an earlier one.
    void Set(int m, int d, int s, int code, int result = 0, std::optional<TeamController> label = std::nullopt)
    {
        schedule[CalendarIndex(m, d, s)] = code;
        gameResult[CalendarIndex(m, d, s)] = result;
        gameController[CalendarIndex(m, d, s)] = label;
    }
};

}  // namespace

TEST(NextGame, LeagueTypeTakesTheFirstUnplayedCellInCalendarOrder)
{
    FakeDoc doc;
    doc.Set(0, 0, 0, 102, 99098);  // played
    // Entered out of calendar order: day 1, slot 9 has to win over day 3, slot 5, since the day
    // counts before the slot.
    doc.Set(0, 3, 5, 304);
    doc.Set(0, 1, 9, 506);
    doc.Set(0, 1, 10, 0, 0);  // empty cell
    doc.Find();
    EXPECT_EQ(doc.month, 0);
    EXPECT_EQ(doc.day, 1);
    EXPECT_EQ(doc.gameSlot, 9);
    EXPECT_EQ(doc.visitorTeam, "Team 5");
    EXPECT_EQ(doc.homeTeam, "Team 6");
    EXPECT_FALSE(doc.seasonOver);
    EXPECT_EQ(doc.gameType, GameType::League);
    EXPECT_EQ(doc.homeCourtAdvantage, 1);
}

TEST(NextGame, CalendarEdges)
{
    // The last day of a month comes before the first of the next; month 12 is never scanned,
    // nor the tables' spare slot of each day and spare day of each month.
    FakeDoc doc;
    doc.Set(12, 0, 0, 102);
    doc.Set(1, 0, 0, 304);
    doc.Set(0, 30, 15, 708);
    // Slot 16 and day 31 lie in the path of the two searches: the first would stop at 0/0/16
    // before reaching 0/30/15, the second at 0/31/0 before reaching 1/0/0, if either scanned one
    // step too far.
    doc.Set(0, 0, 16, 910);
    doc.Set(0, 31, 0, 1112);
    doc.Find();
    EXPECT_EQ(doc.month, 0);
    EXPECT_EQ(doc.day, 30);
    EXPECT_EQ(doc.gameSlot, 15);
    doc.Set(0, 30, 15, 708, 100099);
    doc.Find();
    EXPECT_EQ(doc.month, 1);
    EXPECT_EQ(doc.day, 0);
    // The last cell of September.
    FakeDoc last;
    last.Set(11, 30, 15, 201);
    last.Find();
    EXPECT_EQ(last.month, 11);
    EXPECT_EQ(last.visitorTeam, "Team 2");
}

TEST(NextGame, FinishedSeasonKeepsTheLastCellAndEndsTheRegularSeason)
{
    FakeDoc doc;
    doc.Set(2, 4, 1, 302);
    doc.Find();
    EXPECT_FALSE(doc.seasonOver);
    // The one game is now played, so the search for team 3 finds nothing further. It keeps the
    // position and that game's team names, raises seasonOver and drops back from the team schedule
    // to league games.
    doc.Set(2, 4, 1, 302, 101100);
    doc.gameType = GameType::TeamSchedule;
    doc.selectedTeam = "Team 3";
    doc.Find();
    EXPECT_EQ(doc.month, 2);
    EXPECT_EQ(doc.day, 4);
    EXPECT_EQ(doc.gameSlot, 1);
    EXPECT_TRUE(doc.seasonOver);
    EXPECT_EQ(doc.gameType, GameType::League);
    EXPECT_EQ(doc.visitorTeam, "Team 3");
    EXPECT_EQ(doc.homeTeam, "Team 2");
}

// A load of a finished season searches from the first day: it stands where play left it, on
// the last game played (of the selected team, for its schedule).
TEST(NextGame, AFinishedSeasonFoundFromItsStartStandsOnItsLastGame)
{
    FakeDoc doc;
    doc.Set(0, 1, 0, 102, 99098);
    doc.Set(3, 2, 4, 304, 88087);
    doc.Set(3, 2, 5, 506, 77076);
    // The position starts at 0/0/0, an empty cell. Staying there would name no teams, so the
    // search has to move to the last played game.
    doc.Find();
    EXPECT_EQ(std::vector<int>({doc.month, doc.day, doc.gameSlot}), std::vector<int>({3, 2, 5}));
    EXPECT_TRUE(doc.seasonOver);
    EXPECT_EQ(doc.visitorTeam + " @ " + doc.homeTeam, "Team 5 @ Team 6");

    FakeDoc team;
    team.Set(0, 1, 0, 102, 99098);
    team.Set(3, 2, 4, 304, 88087);
    team.Set(3, 2, 5, 506, 77076);
    team.gameType = GameType::TeamSchedule;
    // The later game in slot 5 does not involve team 4, so the search must settle on slot 4 and
    // not on the league's last game.
    team.selectedTeam = "Team 4";
    team.Find();
    EXPECT_EQ(std::vector<int>({team.month, team.day, team.gameSlot}), std::vector<int>({3, 2, 4}));
    EXPECT_EQ(team.visitorTeam + " @ " + team.homeTeam, "Team 3 @ Team 4");
}

// A cell without a game, or with a team outside the league's range, names no game: no team
// stands in for the one it lacks.
TEST(NextGame, EmptyCellNamesNoTeams)
{
    FakeDoc doc;
    doc.visitorTeam = "Team 3";  // of an earlier search
    doc.homeTeam = "Team 4";
    doc.month = 5;
    doc.day = 6;
    // With no game anywhere, the names of the earlier search have to be cleared, or the document
    // would go on showing a game that the calendar does not hold.
    doc.Find();
    EXPECT_TRUE(doc.seasonOver);
    EXPECT_EQ(doc.visitorTeam, "");
    EXPECT_EQ(doc.homeTeam, "");
    // A code outside the team range: visitor 34.
    FakeDoc bad;
    // The home half, 5, is a valid team, yet both names stay blank: one bad half rules out the
    // whole code.
    bad.Set(0, 0, 0, 3405);
    bad.Find();
    EXPECT_EQ(bad.visitorTeam, "");
    EXPECT_EQ(bad.homeTeam, "");
    // A date that lies outside the tables reads as an empty cell.
    FakeDoc wild;
    // An exhibition reads the current cell without scanning, so month 40 goes straight to the
    // table lookup, which has to check the range before it indexes.
    wild.gameType = GameType::Exhibition;
    wild.month = 40;
    wild.Find();
    EXPECT_TRUE(wild.seasonOver);
}

TEST(NextGame, SingleTeamScheduleMatchesHomeOrVisitor)
{
    FakeDoc doc;
    doc.gameType = GameType::TeamSchedule;
    doc.selectedTeam = "Team 7";
    // Earlier and unplayed, but without team 7, so it is passed over. The match goes by team name,
    // on either side of the code.
    doc.Set(0, 0, 0, 102);
    doc.Set(0, 2, 0, 1207);  // team 12 has no name; team 7 at home
    doc.Set(0, 3, 0, 703);
    doc.Find();
    EXPECT_EQ(doc.day, 2);
    EXPECT_EQ(doc.homeTeam, "Team 7");
    doc.Set(0, 2, 0, 1207, 90080);
    doc.Find();
    EXPECT_EQ(doc.day, 3);
    EXPECT_EQ(doc.visitorTeam, "Team 7");
}

TEST(NextGame, ExhibitionDoesNotScan)
{
    FakeDoc doc;
    doc.gameType = GameType::Exhibition;
    doc.month = 0;
    doc.day = 4;
    // A league search would take this earlier unplayed game; an exhibition has to stay on the cell
    // at day 4.
    doc.Set(0, 0, 0, 102);
    doc.Set(0, 4, 0, 304);
    doc.Find();
    EXPECT_EQ(doc.day, 4);
    EXPECT_EQ(doc.gameType, GameType::Exhibition);
    EXPECT_EQ(doc.visitorTeam, "Team 3");
    doc.Set(0, 4, 0, 304, 99098);
    doc.Find();
    EXPECT_EQ(doc.gameType, GameType::League);  // the cell was played: back to league games
    EXPECT_TRUE(doc.seasonOver);
}

TEST(NextGame, AutoPlayFollowsWhoCoaches)
{
    struct Case {
        TeamController visitor;
        TeamController home;
        bool requested;
        int autoPlay;
        bool requestedAfter;
    };
    // Auto play needs a computer coach on both sides and a request. A user on either side also
    // withdraws the request, and without a request autoPlay falls from the 1 set below to 0.
    const Case cases[] = {
        {TeamController::Computer, TeamController::Computer, true, 1, true},
        {TeamController::Computer, TeamController::Computer, false, 0, false},
        {TeamController::User, TeamController::Computer, true, 0, false},
        {TeamController::Computer, TeamController::User, true, 0, false},
    };
    for (const Case& c : cases) {
        FakeDoc doc;
        doc.onCourtControl[0] = c.visitor;
        doc.onCourtControl[1] = c.home;
        doc.autoPlay = 1;
        doc.autoPlayRequested = c.requested;
        doc.Set(0, 0, 0, 102);
        doc.Find();
        EXPECT_EQ(doc.autoPlay, c.autoPlay) << ControllerText(c.visitor) << ControllerText(c.home) << int(c.requested);
        EXPECT_EQ(doc.autoPlayRequested, c.requestedAfter);
        // A computer-coached side raises its flag, and its substitution flag goes with it.
        EXPECT_EQ(doc.visitorComputer, IsUser(c.visitor) ? 0 : 1);
        EXPECT_EQ(doc.computerSubsVisitor, doc.visitorComputer);
        EXPECT_EQ(doc.homeComputer, IsUser(c.home) ? 0 : 1);
        EXPECT_EQ(doc.computerSubsHome, doc.homeComputer);
    }
    // A user-coached side leaves flags raised earlier as they were.
    FakeDoc doc;
    doc.onCourtControl[0] = TeamController::User;
    doc.visitorComputer = 1;
    doc.Set(0, 0, 0, 102);
    doc.Find();
    EXPECT_EQ(doc.visitorComputer, 1);
}

TEST(NextGame, PerGameLabels)
{
    FakeDoc doc;
    doc.onCourtControl[0] = TeamController::User;
    doc.onCourtControl[1] = TeamController::User;
    // The label outranks the teams' own settings: both are coached by users, yet auto play starts,
    // and without a request.
    doc.Set(0, 0, 0, 102, 0, TeamController::Computer);
    doc.Find();
    EXPECT_EQ(doc.autoPlay, 1);
    EXPECT_FALSE(doc.autoPlayRequested);

    FakeDoc both;
    both.autoPlayRequested = true;
    // Both teams are computer-coached and auto play is requested, which would give 1 without a
    // label. The User label holds it back for this game but leaves the request standing, unlike a
    // user-coached team, which withdraws it.
    both.Set(0, 0, 0, 102, 0, TeamController::User);
    both.Find();
    EXPECT_EQ(both.autoPlay, 0);
    EXPECT_TRUE(both.autoPlayRequested);
}

TEST(NextGame, StopRequestIsHonouredWhateverTheType)
{
    for (int type : {1, 2, 3, 4}) {
        FakeDoc doc;
        doc.gameType = static_cast<GameType>(type);
        doc.stopRequested = true;
        doc.playLoopRunning = true;
        doc.autoPlay = 1;
        doc.autoPlayRequested = true;
        doc.Find();
        // The search clears the stop flag as it acts on it, so one request does not stop a later
        // game as well.
        EXPECT_FALSE(doc.stopRequested) << type;
        EXPECT_FALSE(doc.playLoopRunning);
        EXPECT_EQ(doc.autoPlay, 0);
        EXPECT_FALSE(doc.autoPlayRequested);
        EXPECT_EQ(doc.caption, "Auto Play Off");
    }
    // Playoff type: nothing else is touched by the scan.
    FakeDoc doc;
    // FindNextGame leaves playoff games to the file search, so even the open game at 0/0/0 is not
    // taken.
    doc.gameType = GameType::Playoffs;
    doc.Set(0, 0, 0, 102);
    doc.Find();
    EXPECT_EQ(doc.visitorTeam, "");
    EXPECT_EQ(doc.homeCourtAdvantage, 0);
}

TEST(NextGame, FromFileFindsThePlayoffGame)
{
    SeasonFixture f;
    for (int t = 0; t < 8; ++t)
        f.AddTeam("Team " + std::to_string(t + 1), t / 2);
    // The last two arguments are the wins of the first and the second team. The lower number wins
    // each meeting, which ranks team 1 first in its conference and team 5 first in the other.
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            f.Results(a, b, 1, 0);
    f.SetRule("1 team per conference", "1 of 1");
    f.Write();
    {
        // The order matters: loading brings in the league, ranking settles who plays, and writing
        // puts the pairings into the schedule file that the search reads afterwards.
        auto s = std::make_unique<CStandings>();
        CLeagueStructure names;
        s->LoadLeague(f.Folder(), f.league, names);
        s->RankForPlayoffs(names);
        s->WritePlayoffMatchups(f.SchedulePath(), s->m_nRounds, names.roundFormat);
    }
    FakeDoc doc;
    doc.gameType = GameType::Playoffs;
    doc.autoPlayRequested = true;
    // The document's own playoff cell stays empty, so the teams asserted below must come from the
    // file.
    doc.Set(12, 0, 0, 0, 0);
    CNextGameState state = doc.Bind();
    FindNextGameFromFile(state, f.Folder(), f.league);
    EXPECT_EQ(doc.month, 12);
    EXPECT_EQ(doc.day, 0);
    EXPECT_EQ(doc.gameSlot, 0);
    EXPECT_FALSE(doc.seasonOver);
    EXPECT_EQ(doc.gameType, GameType::Playoffs);
    // Team 1 leads the East, team 5 the West; "1 of 1" puts the home-court team at home.
    EXPECT_EQ(doc.visitorTeam, "Team 5");
    EXPECT_EQ(doc.homeTeam, "Team 1");
    EXPECT_EQ(doc.autoPlay, 1);

    // Once the final is played the cell is no longer open: no game is left.
    {
        auto s = std::make_unique<CStandings>();
        // Row 0, series 0: team 5 loses 90-100 at team 1. The zeros after the points are the wins
        // each side had before this game.
        s->StorePlayoffResult(f.SchedulePath(), 0, 0, 5, 90, 0, 1, 100, 0);
    }
    // The state bound earlier still refers to doc, so it can be used again. With a single round
    // there is no next one to move on to.
    FindNextGameFromFile(state, f.Folder(), f.league);
    EXPECT_TRUE(doc.seasonOver);
    EXPECT_EQ(doc.gameType, GameType::League);
}
