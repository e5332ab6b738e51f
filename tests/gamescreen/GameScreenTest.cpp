#include "app/MainFrame.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/TestDriver.h"
#include "game/GameEngine.h"
#include "game/GameLogs.h"
#include "game/GameStatsDlg.h"
#include "model/Random.h"
#include "platform/FileWork.h"
#include "season/Standings.h"
#include "support/GameFixture.h"
#include "support/GameScreenFixture.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {
constexpr int kVisitor = 0;
constexpr int kHome = 1;

struct Record {
    int wins, losses;
};

Record RecordOf(const CKorDoc& doc, int team)
{
    const CTeamStanding& row = doc.m_pStandings[team];
    EXPECT_EQ(row.m_nRecord, row.m_nWins * 100 + row.m_nLosses) << team;
    return {row.m_nWins, row.m_nLosses};
}
}  // namespace

TEST(GameScreen, AFinishedGameIsBookedOnceIntoTheStandingsRows)
{
    struct Case {
        const char* what;
        int type, visitorPoints, homePoints;
        Record visitor, home;
    };
    const Case cases[] = {
        {"league game, home by one", 2, 99, 100, {0, 1}, {1, 0}},
        {"single-team schedule, visitor wins", 3, 101, 90, {1, 0}, {0, 1}},
        {"a tie goes to the home side", 2, 100, 100, {0, 1}, {1, 0}},
        {"exhibition", 1, 80, 90, {0, 0}, {0, 0}},
        {"playoffs (booked in the playoff section)", 4, 80, 90, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        GameFixture f(2);
        f.Pair(kVisitor, kHome);
        ASSERT_TRUE(f.SetUp(1)) << c.what;
        CKorView& view = f.View();
        f.Doc().m_gameType = static_cast<GameType>(c.type);
        view.m_nScore[1] = c.visitorPoints;
        view.m_nScore[2] = c.homePoints;
        // A scoreboard update before the buzzer, one with flag 1 (the saved log's) and repeated
        // updates after it book nothing more than the one result.
        view.DrawScoreboard(0);
        view.m_bGameOver = true;
        view.m_bResultToBook = true;
        view.DrawScoreboard(1);
        for (int pass = 0; pass < 3; ++pass) {
            view.DrawScoreboard(0);
            view.RefreshLineups();
        }
        const Record v = RecordOf(f.Doc(), kVisitor), h = RecordOf(f.Doc(), kHome);
        EXPECT_EQ(v.wins, c.visitor.wins) << c.what;
        EXPECT_EQ(v.losses, c.visitor.losses) << c.what;
        EXPECT_EQ(h.wins, c.home.wins) << c.what;
        EXPECT_EQ(h.losses, c.home.losses) << c.what;
    }
}

TEST(GameScreen, BoxCells)
{
    struct Case {
        int energy;
        const char* en;
    };
    const Case cases[] = {{-200, "80"}, {0, "ok"}, {50, "ok"}, {-5, "99"}, {-1000, "0"}, {-1500, "-50"}};
    CPlayer p;
    p.outsideOffense = 5, p.drivingOffense = 4, p.postOffense = 3, p.transitionOffense = 2;
    p.outsideDefense = 1, p.drivingDefense = 2, p.postDefense = 3, p.transitionDefense = 9;
    CPlayerGameLine l;
    l.twosMade = 4, l.twosAttempted = 9, l.threesMade = 2, l.threesAttempted = 5;
    l.freeThrowsMade = 3, l.freeThrowsAttempted = 4;
    l.offensiveRebounds = 2, l.defensiveRebounds = 5, l.assists = 6, l.fouls = 3;
    for (const Case& c : cases) {
        l.energy = c.energy;
        const std::vector<std::string> expected{"17", "6", "14", "7", "6", "3", c.en, "14", "15"};
        EXPECT_EQ(CKorView::BoxCells(p, l), expected) << c.energy;
    }
}

TEST(GameScreen, EachNewTextIsLoggedOnceWithTheScoreLineWhenItMoved)
{
    GameFixture f(2);
    f.Pair(kVisitor, kHome);
    ASSERT_TRUE(f.SetUp(1));
    CKorView& view = f.View();
    CGameEngine& game = *f.Doc().m_pGameEngine;
    auto step = [&](const std::string& text) {
        view.m_strScreenText = text;
        view.DrawScoreboard(0);
        view.LogScreenText();
    };
    const std::string score0 = ScoreboardLine(720, 1, f.TeamName(kVisitor), 0, f.TeamName(kHome), 0);
    step("Jump Ball\n");
    step("Jump Ball\n");  // a repaint of the same text
    step("Miss\n");
    view.m_nScore[2] = 2;
    step("Two for the home side\n");
    ASSERT_EQ(game.m_nLastLine, 3);
    EXPECT_EQ(game.m_strPlayByPlay[0], "Jump Ball\n\n" + score0 + "\n");
    EXPECT_EQ(game.m_strPlayByPlay[1], "Miss\n");
    EXPECT_EQ(game.m_strPlayByPlay[2], "Two for the home side\n\n" +
                                           ScoreboardLine(720, 1, f.TeamName(kVisitor), 0, f.TeamName(kHome), 2) +
                                           "\n");

    // A full log keeps its last line for the final line of the saved log.
    game.m_nLastLine = CGameEngine::kPlayByPlayLines - 1;
    step("One too many\n");
    EXPECT_EQ(game.m_nLastLine, CGameEngine::kPlayByPlayLines - 1);
    EXPECT_TRUE(game.m_strPlayByPlay[CGameEngine::kPlayByPlayLines - 1].empty());
    game.m_nLastLine = 1000;  // out of range: nothing is written anywhere
    step("Beyond\n");
    EXPECT_EQ(game.m_nLastLine, 1000);
}

// A game decided in regulation ends with the fourth quarter run out, one decided in overtime with
// the overtime run out, although the engine has turned to the start of another overtime by then;
// a tie at the end of regulation shows the overtime about to start.
TEST(GameScreen, TheFinalScoreLineShowsThePeriodThatEnded)
{
    struct Case {
        unsigned seed;  // a seeded game that ends as `period` says
        int periodAtEnd;
        const char* finalClock;
        const char* tiedAtFourthEnd;  // the clock shown when regulation ended level, if it did
    };
    const Case cases[] = {
        {2, 5, "4th         0:00", ""},
        {54, 6, "OT          0:00", "OT          5:00"},
    };
    for (const Case& c : cases) {
        GameFixture f(2);
        f.Pair(kVisitor, kHome);
        ASSERT_TRUE(f.SetUp(c.seed));
        CKorView& view = f.View();
        const CGameEngine& game = *f.Doc().m_pGameEngine;
        std::string tied;
        for (int steps = 0; !view.m_bGameOver && steps < 1000; ++steps) {
            view.PlayPossession();
            view.DrawScoreboard(0);
            if (!view.m_bGameOver && game.GetPeriod() == 5 && game.GetClock() == 300)
                tied = game.m_strScoreSuffix.substr(0, game.m_strScoreSuffix.find('\n'));
        }
        ASSERT_TRUE(view.m_bGameOver) << c.seed;
        ASSERT_EQ(game.GetPeriod(), c.periodAtEnd) << c.seed;
        EXPECT_EQ(tied, c.tiedAtFourthEnd) << c.seed;
        EXPECT_EQ(game.m_strScoreSuffix, ScoreboardLine(0, c.periodAtEnd - 1, f.TeamName(kVisitor), view.m_nScore[1],
                                                        f.TeamName(kHome), view.m_nScore[2]))
            << c.seed;
        EXPECT_EQ(game.m_strScoreSuffix.substr(0, 16), c.finalClock) << c.seed;
    }
}

// The score line keeps its names and points from step to step while only the clock runs: a name
// the document changes in mid-game, and a new game's engine, must show at once.
TEST(GameScreen, TheScoreLineFollowsANameChangedInMidGame)
{
    GameFixture f(2);
    f.Pair(kVisitor, kHome);
    ASSERT_TRUE(f.SetUp(3));
    CKorView& view = f.View();
    CKorDoc& doc = f.Doc();
    const CGameEngine& game = *doc.m_pGameEngine;
    auto shown = [&] {
        return ScoreboardLine(game.GetClock(), game.GetPeriod(), doc.m_strVisitorTeam, view.m_nScore[1],
                              doc.m_strHomeTeam, view.m_nScore[2]);
    };
    for (int steps = 0; steps < 20; ++steps) {
        view.PlayPossession();
        view.DrawScoreboard(0);
    }
    ASSERT_EQ(game.m_strScoreSuffix, shown());
    // Same lengths, other letters: only the bytes tell.
    std::string& home = doc.m_strHomeTeam;
    home.back() = home.back() == 'x' ? 'y' : 'x';
    view.DrawScoreboard(0);
    EXPECT_EQ(game.m_strScoreSuffix, shown());
    doc.m_strVisitorTeam += " II";
    view.DrawScoreboard(0);
    EXPECT_EQ(game.m_strScoreSuffix, shown());
    view.PlayPossession();
    view.DrawScoreboard(0);
    EXPECT_EQ(game.m_strScoreSuffix, shown());
    // A new game starts from an empty line whose layout knows nothing of the last one.
    f.Pair(kVisitor, kHome);
    ASSERT_TRUE(f.SetUp(4));
    ASSERT_EQ(doc.m_pGameEngine, &game);
    view.DrawScoreboard(0);
    EXPECT_EQ(game.m_strScoreSuffix, shown());
}

// What a text is compared with is the one logged last, whatever followed it on its line: a text
// that comes back after another is logged again, and so is the first text of the next game.
TEST(GameScreen, ATextIsComparedWithTheOneLoggedLast)
{
    GameFixture f(2);
    f.Pair(kVisitor, kHome);
    ASSERT_TRUE(f.SetUp(1));
    CKorView& view = f.View();
    auto step = [&](const std::string& text) {
        view.m_strScreenText = text;
        view.DrawScoreboard(0);
        view.LogScreenText();
    };
    auto lines = [&] {
        const CGameEngine& game = *f.Doc().m_pGameEngine;
        return std::vector<std::string>(game.m_strPlayByPlay, game.m_strPlayByPlay + game.m_nLastLine);
    };
    const std::string score = ScoreboardLine(720, 1, f.TeamName(kVisitor), 0, f.TeamName(kHome), 0);
    step("");  // an empty first text is as good as none
    step("Miss\n");
    step("Miss\n");
    step("Miss\nMiss\n");  // the text before with more after it
    step("Miss\n");
    step("Miss\n");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Miss\n\n" + score + "\n", "Miss\nMiss\n", "Miss\n"}));

    ASSERT_TRUE(f.SetUp(2));
    step("Miss\n");
    step("Miss\n");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Miss\n\n" + score + "\n"}));
}

TEST(GameScreen, AScoreLineIsLoggedWhenAnyPartOfItChanged)
{
    GameFixture f(2);
    f.Pair(kVisitor, kHome);
    ASSERT_TRUE(f.SetUp(1));
    CKorView& view = f.View();
    CGameEngine& game = *f.Doc().m_pGameEngine;
    struct Step {
        const char* what;
        int clock, period, visitorPoints, homePoints;
        bool logged;
    };
    // Each step has a new text; its log line carries the score line only when that changed.
    const Step steps[] = {
        {"the first line", 720, 1, 0, 0, true},
        {"nothing", 720, 1, 0, 0, false},
        {"the clock", 705, 1, 0, 0, true},
        {"the home side's points alone, far from the clock", 705, 1, 0, 2, true},
        {"the visitors' points alone", 705, 1, 3, 2, true},
        {"points to two digits", 705, 1, 13, 2, true},
        {"the period alone", 705, 2, 13, 2, true},
        {"nothing again", 705, 2, 13, 2, false},
        {"the clock back to one minute digit", 59, 2, 13, 2, true},
    };
    for (const Step& s : steps) {
        game.m_nClock = s.clock;
        game.m_nPeriod = s.period;
        view.m_nScore[1] = s.visitorPoints;
        view.m_nScore[2] = s.homePoints;
        view.m_strScreenText = std::string(s.what) + "\n";
        view.DrawScoreboard(0);
        view.LogScreenText();
        const std::string score =
            ScoreboardLine(s.clock, s.period, f.TeamName(kVisitor), s.visitorPoints, f.TeamName(kHome), s.homePoints);
        ASSERT_GT(game.m_nLastLine, 0);
        EXPECT_EQ(game.m_strPlayByPlay[game.m_nLastLine - 1],
                  view.m_strScreenText + (s.logged ? "\n" + score + "\n" : ""))
            << s.what;
        EXPECT_EQ(game.m_strShownSuffix, score) << s.what;
    }
}

TEST(GameScreen, AutoPlayIsPacedBySpeedAndOnlyWithAWindow)
{
    EXPECT_EQ(CKorView::PaceMilliseconds(100), 0);
    EXPECT_EQ(CKorView::PaceMilliseconds(99), 0);  // a count of 1
    EXPECT_EQ(CKorView::PaceMilliseconds(98), 20);
    EXPECT_EQ(CKorView::PaceMilliseconds(50), 980);
    EXPECT_EQ(CKorView::PaceMilliseconds(1), 1960);
    GameFixture f(2);
    f.Doc().m_nAutoPlay = 1;
    f.Doc().m_nPlayByPlaySpeed = 1;
    EXPECT_EQ(f.View().PassWait(), 0);  // no window: nothing to watch
}

// A season played by auto play without a window: the rows booked game by game equal the
// standings the saved schedule gives, and the play-by-play log holds every step's text.
TEST(GameScreen, ASeasonBooksTheRowsTheScheduleGivesAndLogsEveryStep)
{
    SetRunSeed(77);
    LeagueFixture league(6);
    league.RoundRobin(2);
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    ASSERT_TRUE(league.LoadInto(*doc));
    doc->m_nPlayByPlaySpeed = 100;
    for (int t = 0; t < 6; ++t)
        doc->m_nSavePlayByPlay[t] = 1;
    // The season's end shows the standings: answered at once.
    fw::SetModalScript([](fw::Dialog&) { return fw::IDOK; });
    view->OnAutoPlay();
    view->OnPlay();
    fw::SetModalScript(nullptr);
    ClearRunSeed();
    ASSERT_EQ(view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");

    CStandings standings;
    CLeagueStructure names;
    standings.LoadLeague(league.Folder(), league.league, names);
    int games = 0;
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(doc->m_pStandings[t].m_nWins, standings.m_rows[t].m_nWins) << t;
        EXPECT_EQ(doc->m_pStandings[t].m_nLosses, standings.m_rows[t].m_nLosses) << t;
        EXPECT_EQ(doc->m_pStandings[t].m_nRecord, standings.m_rows[t].m_nRecord) << t;
        games += doc->m_pStandings[t].m_nWins;
    }
    EXPECT_EQ(games, 30);

    // The first game's record: a line per step, the score line after each that moved it.
    const std::string pbp = ReadWholeFile(league.Path(".pbp"));
    ASSERT_GT(pbp.size(), size_t(kGameLogFirstRecord + kPlayByPlayStride));
    const std::string record = pbp.substr(kGameLogFirstRecord + kGameLogHeaderSize, kPlayByPlayStride - 100);
    int lines = 0, scoreLines = 0;
    for (size_t at = 0; at + kPlayByPlayLineWidth <= record.size(); at += kPlayByPlayLineWidth) {
        const std::string line = record.substr(at, kPlayByPlayLineWidth);
        if (line.find_first_not_of(' ') == std::string::npos)
            break;
        ++lines;
        scoreLines += line.find("1st    ") != std::string::npos || line.find("4th    ") != std::string::npos;
    }
    EXPECT_GT(lines, 150);
    EXPECT_GT(scoreLines, 50);
}

// The real screen with a league: a coached game played click by click.
class GameScreenWindowTest : public GameScreenFixture {
protected:
    void SetUp() override
    {
        GameScreenFixture::SetUp();
        m_doc->m_onCourtController[0] = TeamController::User;
        // A player of the user's side who fouls out or is hurt: the user leaves the change to
        // the computer.
        fw::SetModalScript([](fw::Dialog&) { return int(fw::IDCANCEL); });
    }
    void TearDown() override
    {
        fw::SetModalScript(nullptr);
        GameScreenFixture::TearDown();
    }
};

TEST_F(GameScreenWindowTest, ACoachedGamePlayedClickByClick)
{
    m_view->OnPlay();  // set-up
    ASSERT_EQ(m_doc->m_bTeamsLocked, 1);
    const CGameEngine& game = *m_doc->m_pGameEngine;
    const std::string visitor = m_doc->m_strVisitorTeam, home = m_doc->m_strHomeTeam;
    CFullRowListCtrl& board = List(CKorView::kScoreboard);
    CFullRowListCtrl& visitorBox = List(CKorView::kVisitorBox);
    CFullRowListCtrl& homeMatchups = List(CKorView::kHomeMatchups);
    ASSERT_EQ(board.GetItemCount(), 2);
    EXPECT_EQ(board.GetItemText(0, 1), "1st        12:00");
    EXPECT_EQ(board.GetItemText(1, 1), "");
    // The roster lists: players 1 to 12 of each side, by last name, "ok" while rested.
    ASSERT_EQ(visitorBox.GetItemCount(), 12);
    EXPECT_EQ(visitorBox.GetItemText(0, 0), game.m_pPlayers[1].GetLastName());
    EXPECT_EQ(visitorBox.GetItemText(11, 0), game.m_pPlayers[12].GetLastName());
    EXPECT_EQ(visitorBox.GetItemText(0, 7), "ok");
    ASSERT_EQ(homeMatchups.GetItemCount(), 6);
    EXPECT_EQ(homeMatchups.GetItemText(0, 0), "Auto");
    EXPECT_EQ(homeMatchups.GetItemText(5, 0), " C");
    EXPECT_EQ(homeMatchups.GetItemText(1, 1), game.m_pPlayers[m_doc->m_nOnCourt[2][1]].GetLastName());
    EXPECT_EQ(homeMatchups.GetItemText(1, 2), game.m_pPlayers[m_doc->m_nOnCourt[1][1]].GetLastName());

    // The user calls for threes on one side and post play on the other.
    List(CKorView::kVisitorShots).UserClickItem(1);
    List(CKorView::kHomeShots).UserClickItem(4);
    int clicks = 0;
    while (!m_view->m_bGameOver && clicks < 2000) {
        m_view->OnPlay();
        ++clicks;
        if (clicks == 60)
            Shoot("game-screen");
        // The scoreboard follows every step.
        ASSERT_EQ(board.GetItemText(1, 0), std::to_string(m_view->m_nScore[1])) << clicks;
        ASSERT_EQ(board.GetItemText(1, 2), std::to_string(m_view->m_nScore[2])) << clicks;
    }
    ASSERT_TRUE(m_view->m_bGameOver);
    // The clock shows the last period run out, not the start of an overtime.
    EXPECT_EQ(board.GetItemText(0, 1), ScoreboardClockText(0, game.GetPeriod() - 1));
    // The result is booked and shown, the winner marked.
    const bool visitorWon = m_view->m_nScore[1] > m_view->m_nScore[2];
    const std::string visitorLabel = visitor + (visitorWon ? " (1-0)*" : " (0-1)");
    const std::string homeLabel = home + (visitorWon ? " (0-1)" : " (1-0)*");
    EXPECT_EQ(board.GetItemText(0, 0), visitorLabel);
    EXPECT_EQ(board.GetItemText(0, 2), homeLabel);
    // The box lists hold the game's figures.
    int points = 0;
    for (int r = 0; r < visitorBox.GetItemCount(); ++r)
        points += std::stoi(visitorBox.GetItemText(r, 1));
    EXPECT_EQ(points, m_view->m_nScore[1]);
    // Calling for threes shows in the attempts (a game's figures vary: a clear margin, not a ratio).
    EXPECT_GT(2 * game.m_pLines[15].threesAttempted, 3 * game.m_pLines[30].threesAttempted);
    Shoot("game-over");
}

// The pass after the buzzer opens the Game Statistics when the option or a team's setting asks;
// the run of auto play or of a Simulate command goes on past it to its end, as without it.
TEST(GameScreen, StatisticsAfterEachGameWhenAskedWhileTheRunGoesOn)
{
    struct Case {
        const char* what;
        int showAfter;
        bool teamOption;  // team 1's "Display Box Score After Game"
        bool week;        // Simulate Week instead of Auto Play and Play
        int shown;
    };
    // Six teams, three games a day: the season's 15 games, team 1 in 5 of them; a week 21 games
    // of which team 1's are 7, were the season that long.
    const Case cases[] = {
        {"option on", 1, false, false, 15},
        {"team 1's box-score setting", 0, true, false, 5},
        {"neither", 0, false, false, 0},
        {"team 1's setting, Simulate Week", 0, true, true, 5},
    };
    for (const Case& c : cases) {
        LeagueFixture league(6);
        league.RoundRobin(1);
        league.WriteAll();
        auto doc = std::make_unique<CKorDoc>();
        auto view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        ASSERT_TRUE(league.LoadInto(*doc));
        doc->m_nPlayByPlaySpeed = 100;
        doc->m_bShowStatsAfterGame = c.showAfter;
        doc->m_nShowBoxScore[0] = c.teamOption ? 1 : 0;
        int shown = 0;
        fw::SetModalScript([&](fw::Dialog& d) {
            if (auto* stats = dynamic_cast<CGameStatsDlg*>(&d)) {
                ++shown;
                EXPECT_EQ(stats->m_nScore[1] + stats->m_nScore[2] > 0, true) << c.what;
                EXPECT_TRUE(!c.teamOption || stats->m_nVisitorTeam == 0 || stats->m_nHomeTeam == 0) << c.what;
            }
            return fw::IDOK;
        });
        if (c.week) {
            view->OnSimulateWeek();
        } else {
            view->OnAutoPlay();
            view->OnPlay();
        }
        fw::SetModalScript(nullptr);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(doc->m_nAutoPlay, 0) << c.what;
        int played = 0;
        for (int t = 0; t < 6; ++t)
            played += doc->m_pStandings[t].m_nWins;
        EXPECT_EQ(played, 15) << c.what;
    }
}

// At full speed the window takes its input only now and then, so a press on Auto Play made
// while a run went on may be taken only as the run stops (here from the box score of the run's
// last game): it asks for that stop, and neither switches auto play on again nor carries the run
// past its date. A stop asked for in a run that then ended at its date is not left for the next.
TEST_F(GameScreenFixture, AutoPlayPressedAsAFullSpeedRunStopsReadsOff)
{
    m_doc->m_nPlayByPlaySpeed = 100;
    for (int t = 0; t < 4; ++t)
        m_doc->m_nShowBoxScore[t] = 1;
    auto playedGames = [&] {
        int n = 0;
        for (int t = 0; t < 4; ++t)
            n += m_doc->m_pStandings[t].m_nWins;
        return n;
    };
    auto* autoPlay = dynamic_cast<fw::Button*>(m_doc->m_pAutoPlayButton);
    ASSERT_NE(autoPlay, nullptr);
    struct Case {
        const char* what;
        int pressAtBox;  // the box score after which Auto Play is pressed (the day has two games)
        int presses;
    };
    const Case cases[] = {{"one press as the run stops", 2, 1}, {"a stop asked for, then a press", 1, 2}};
    for (const Case& c : cases) {
        const int before = playedGames();
        int boxes = 0;
        fw::SetModalScript([&](fw::Dialog& d) {
            if (dynamic_cast<CGameStatsDlg*>(&d) && ++boxes == c.pressAtBox)
                for (int i = 0; i < c.presses; ++i)
                    fw::PostCall([&] { autoPlay->Click(); });
            return fw::IDOK;
        });
        m_view->OnSimulateDay();
        fw::SetModalScript(nullptr);
        fw::PumpMessages();
        EXPECT_EQ(playedGames() - before, 2) << c.what;
        EXPECT_EQ(m_doc->m_nAutoPlay, 0) << c.what;
        EXPECT_EQ(m_doc->m_pAutoPlayButton->GetWindowText(), "Auto Play Off") << c.what;
        EXPECT_FALSE(m_doc->m_bStopRequested) << c.what;
    }
}

// Auto play at full speed through the real screen: the window takes its input at a game's end
// at most every so often, not after every possession, and the Auto Play button still stops the
// run after the game in progress.
TEST_F(GameScreenFixture, AStopForADecisionShowsTheGameAsItStands)
{
    m_doc->m_nPlayByPlaySpeed = 100;
    m_view->OnPlay();  // the game set up
    ASSERT_EQ(m_doc->m_bTeamsLocked, 1);
    CFullRowListCtrl& board = List(CKorView::kScoreboard);
    CFullRowListCtrl& visitorBox = List(CKorView::kVisitorBox);
    // A run without play by play draws nothing at its steps.
    m_doc->m_nAutoPlay = 1;
    for (int step = 0; step < 60 && !m_view->m_bGameOver; ++step)
        m_view->PlayPossession();
    ASSERT_FALSE(m_view->m_bGameOver);
    ASSERT_GT(m_view->m_nScore[1], 0);
    // A foul-out stops it for the coach: what he decides on, the screen shows too.
    std::string clock, visitorScore, homeScore;
    int boxPoints = 0;
    fw::SetModalScript([&](fw::Dialog&) {
        clock = board.GetItemText(0, 1);
        visitorScore = board.GetItemText(1, 0);
        homeScore = board.GetItemText(1, 2);
        for (int r = 0; r < visitorBox.GetItemCount(); ++r)
            boxPoints += std::stoi(visitorBox.GetItemText(r, 1));
        return int(fw::IDCANCEL);
    });
    m_view->UserSubstitution(1);
    fw::SetModalScript(nullptr);
    EXPECT_EQ(visitorScore, std::to_string(m_view->m_nScore[1]));
    EXPECT_EQ(homeScore, std::to_string(m_view->m_nScore[2]));
    EXPECT_EQ(boxPoints, m_view->m_nScore[1]);
    EXPECT_NE(clock, "1st        12:00");
}

TEST_F(GameScreenFixture, FullSpeedAutoPlayPumpsAtGameEndsAndStillStopsWhenAsked)
{
    m_doc->m_nPlayByPlaySpeed = 100;
    auto playedGames = [&] {
        int n = 0;
        for (int t = 0; t < 4; ++t)
            n += m_doc->m_pStandings[t].m_nWins;
        return n;
    };
    auto* autoPlay = dynamic_cast<fw::Button*>(m_doc->m_pAutoPlayButton);
    ASSERT_NE(autoPlay, nullptr);
    fw::PostCall([&] { autoPlay->Click(); });
    autoPlay->Click();
    m_view->OnPlay();
    EXPECT_EQ(playedGames(), 1);
    EXPECT_EQ(m_doc->m_nAutoPlay, 0);
    EXPECT_EQ(m_doc->m_pAutoPlayButton->GetWindowText(), "Auto Play Off");

    // The rest of the season (11 games of about 200 possessions), counting the pumps.
    int pumps = 0;
    bool running = true;
    std::function<void()> count = [&] {
        ++pumps;
        if (running)
            fw::PostCall(count);
    };
    fw::PostCall(count);
    fw::SetModalScript([](fw::Dialog&) { return int(fw::IDOK); });  // the standings at the end
    autoPlay->Click();
    m_view->OnPlay();
    running = false;
    fw::PumpMessages();  // the count still posted runs while it lives, and posts no other
    fw::SetModalScript(nullptr);
    EXPECT_EQ(playedGames(), 12);
    EXPECT_EQ(m_view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    EXPECT_LT(pumps, 3 * 11);
}

// An injury that cannot be logged is reported with the game's other logs when the run ends; the
// games go on.
TEST_F(GameScreenFixture, AnInjuryThatCannotBeLoggedIsReportedAsTheOtherLogsAre)
{
    ScriptedPrompt prompt;
    const std::string log = m_doc->LeaguePath(".tra");
    std::filesystem::remove(log);
    std::filesystem::create_directory(log);
    {
        const CFileWork::Scope run;
        m_view->LogInjury(1, 5, 6);
        m_view->WriteInjuryLogs(true);  // as a game that is not booked ends
        CFileWork::WaitForAll();
        EXPECT_TRUE(prompt.texts.empty());
    }
    ASSERT_EQ(prompt.texts.size(), 1U);
    EXPECT_NE(prompt.texts[0].find(log), std::string::npos) << prompt.texts[0];
}
