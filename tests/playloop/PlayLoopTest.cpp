#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "game/Announcer.h"
#include "game/GameEngine.h"
#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"
#include "platform/Prompt.h"

#include "files/ScheduleFile.h"
#include "files/StaffFile.h"
#include "game/GameLogs.h"
#include "model/Random.h"
#include "reports/PlayByPlayLogDlg.h"
#include "season/StandingsDlg.h"
#include "support/CommandNotify.h"
#include "support/FileFaults.h"
#include "support/FileSizeLimit.h"
#include "support/ModalDialogs.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/WatchedLeague.h"
#include "support/main/TestMain.h"
#include "transactions/TradeProposalDlg.h"
#include "view/IconButton.h"
#include "view/KorView.h"
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(PlayLoop, StopDates)
{
    struct Case {
        int span, day, month, stopDay, stopMonth;
    };
    // Days follow the calendar (November 30 days, February 28); past September the months count
    // on into the playoffs' rows (month 12) and beyond, never back to October.
    const Case cases[] = {
        {CKorView::kSimulateDay, 4, 2, 5, 2},     {CKorView::kSimulateDay, 30, 3, 0, 4},
        {CKorView::kSimulateDay, 29, 1, 0, 2},    {CKorView::kSimulateDay, 27, 4, 0, 5},
        {CKorView::kSimulateDay, 29, 11, 0, 12},  {CKorView::kSimulateDay, 3, 12, 4, 12},
        {CKorView::kSimulateWeek, 30, 0, 6, 1},   {CKorView::kSimulateWeek, 26, 1, 3, 2},
        {CKorView::kSimulateWeek, 24, 4, 3, 5},   {CKorView::kSimulateWeek, 27, 5, 3, 6},
        {CKorView::kSimulateWeek, 23, 5, 30, 5},  {CKorView::kSimulateWeek, 24, 11, 1, 12},
        {CKorView::kSimulateMonth, 17, 2, 17, 3}, {CKorView::kSimulateMonth, 30, 11, 30, 12},
        {CKorView::kSimulateMonth, 5, 12, 5, 13},
    };
    for (const Case& c : cases) {
        int day = -1, month = -1;
        CKorView::ComputeStopDate(c.span, c.day, c.month, day, month);
        EXPECT_EQ(day, c.stopDay) << c.span << " " << c.day << " " << c.month;
        EXPECT_EQ(month, c.stopMonth) << c.span << " " << c.day << " " << c.month;
    }
}

namespace {
// A loaded fixture league with a document and a view, no windows.
struct LoopFixture {
    LeagueFixture league;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    explicit LoopFixture(int teams = 4, int rounds = 2) : league(teams)
    {
        league.RoundRobin(rounds);
        league.WriteAll();
        view->SetDocument(doc.get());
        if (!league.LoadInto(*doc))
            ADD_FAILURE() << "the fixture league did not load";
        doc->m_nPlayByPlaySpeed = 100;
    }
    int PlayedGames() const { return GamesWithResults(*doc); }
};
}  // namespace

// Runs fn at the n-th pump of the loop from now (the pump runs posted calls between steps).
void PostAfter(int n, std::function<void()> fn)
{
    if (n <= 1) {
        fw::PostCall(std::move(fn));
        return;
    }
    fw::PostCall([n, fn = std::move(fn)]() mutable { PostAfter(n - 1, std::move(fn)); });
}

int GamesOf(const CKorDoc& doc, int team, bool played)
{
    int n = 0;
    for (int m = 0; m < 12; ++m)
        for (int d = 0; d < 31; ++d)
            for (int s = 0; s < 16; ++s) {
                const int code = doc.m_nSchedule[m][d][s];
                if (code && (code / 100 == team || code % 100 == team) && (doc.m_nResults[m][d][s] != 0) == played)
                    ++n;
            }
    return n;
}

TEST(PlayLoop, SimulateDayAndWeekStopAtTheirDate)
{
    LoopFixture f(6, 3);  // 3 games a day on days 0..14
    f.view->OnSimulateDay();
    EXPECT_EQ(f.PlayedGames(), 3);
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_EQ(f.doc->m_nDay, 1);
    EXPECT_EQ(f.doc->m_nStopDay, -1);

    f.view->OnSimulateWeek();  // day 1 + 7
    EXPECT_EQ(f.PlayedGames(), 3 + 7 * 3);
    EXPECT_EQ(f.doc->m_nDay, 8);
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);

    // Auto play on and Play run the rest of the season, past a stop date that a Simulate run
    // stopped by something else left behind.
    f.doc->m_nStopDay = 10;
    f.doc->m_nStopMonth = 0;
    f.view->OnAutoPlay();
    f.view->OnPlay();
    EXPECT_EQ(f.PlayedGames(), 45);
    EXPECT_EQ(f.view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
}

// The standings that end the regular season open over a screen that already tells the truth:
// auto play off and the season's end, not the last game and "Auto Play On".
TEST(PlayLoop, TheSeasonsStandingsOpenOverAStoppedScreen)
{
    LoopFixture f(4, 1);
    f.doc->m_pAutoPlayButton = new CIconButton;
    int standings = 0;
    std::string caption, screen;
    ModalScript script([&](fw::Dialog& d) {
        if (dynamic_cast<CStandingsDlg*>(&d)) {
            ++standings;
            caption = f.doc->m_pAutoPlayButton->GetWindowText();
            screen = f.view->m_strScreenText;
        }
        return int(fw::IDCANCEL);
    });
    f.view->OnAutoPlay();
    ASSERT_EQ(f.doc->m_pAutoPlayButton->GetWindowText(), "Auto Play On");
    f.view->OnPlay();
    ASSERT_EQ(standings, 1);
    EXPECT_EQ(caption, "Auto Play Off");
    EXPECT_EQ(screen, "The regular season has ended.\nClick the Start Playoffs Button");
}

// Logs kept of games the loop plays read back whole: each opens with the opening text, whatever
// the screen showed before the game (the guidance at start and at a stop date), and ends with
// the final score line.
TEST(PlayLoop, SavedPlayByPlaysOpenWithTheJumpBallAndEndWithTheFinalScore)
{
    SetRunSeed(57);
    LoopFixture f(6, 3);  // 3 games a day
    for (int t = 0; t < 6; ++t)
        f.doc->m_nSavePlayByPlay[t] = 1;
    f.view->OnInitialUpdate();  // the guidance of a start
    ASSERT_EQ(f.view->m_strScreenText.rfind("Jump Ball", 0), std::string::npos);
    f.view->OnSimulateDay();
    f.view->OnSimulateDay();  // its first game was set up under the stop date's guidance
    ASSERT_EQ(f.PlayedGames(), 6);
    const std::string path = f.doc->LeaguePath(".pbp");
    for (int game = 1; game <= 6; ++game) {
        SCOPED_TRACE(game);
        const CGameLogHeader h = [&] {
            CFileStream file(path, CFileStream::ModeRead);
            file.Seek(kGameLogFirstRecord + int64_t(game - 1) * kPlayByPlayStride);
            return DecodeGameLogHeader(file.Read(kGameLogHeaderSize));
        }();
        const std::vector<std::string> items = CPlayByPlayLogDlg::ReadGame(path, game);
        ASSERT_GE(items.size(), 4u);
        EXPECT_EQ(items.front(), "Jump Ball");
        EXPECT_EQ(items[items.size() - 2],
                  h.visitor + " " + std::to_string(h.visitorPoints) + " " + h.home + " " + std::to_string(h.homePoints));
        EXPECT_EQ(items.back(), " ");
    }
    ClearRunSeed();
}

// A league let go gives back the blocks its logs took ahead for games to come: each file holds
// no more of the disk than its bytes, which it keeps, with its time.
TEST(PlayLoop, ALeagueLetGoHoldsNoMoreDiskThanItsFiles)
{
    constexpr int64_t kSlack = 65536;  // the file system's own blocks, and its rounding
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "the league closed" : "the document ended");
        LoopFixture f(6, 3);
        for (int t = 0; t < 6; ++t)
            f.doc->m_nSavePlayByPlay[t] = f.doc->m_nSaveBoxScores[t] = 1;
        f.view->OnSimulateDay();
        ASSERT_GT(f.PlayedGames(), 0);
        struct Log {
            std::string path;
            std::string bytes;
            struct stat st {};
        };
        std::vector<Log> logs(2);
        logs[0].path = f.league.Path(".pbp");
        logs[1].path = f.league.Path(".box");
        bool ahead = false;
        for (Log& log : logs) {
            ASSERT_EQ(::stat(log.path.c_str(), &log.st), 0) << log.path;
            log.bytes = ReadWholeFile(log.path);
            ahead = ahead || int64_t(log.st.st_blocks) * 512 > log.st.st_size + kSlack;
        }
        if (!ahead)
            GTEST_SKIP() << "the file system takes no blocks past a file's end";
        if (closed) {
            f.doc->CloseLeague(false);
        } else {
            f.view.reset();
            f.doc.reset();
        }
        for (const Log& log : logs) {
            SCOPED_TRACE(log.path);
            struct stat st {};
            ASSERT_EQ(::stat(log.path.c_str(), &st), 0);
            EXPECT_LE(int64_t(st.st_blocks) * 512, st.st_size + kSlack);
            EXPECT_EQ(ReadWholeFile(log.path), log.bytes);
            EXPECT_EQ(st.st_mtim.tv_sec, log.st.st_mtim.tv_sec);
            EXPECT_EQ(st.st_mtim.tv_nsec, log.st.st_mtim.tv_nsec);
        }
    }
}

// Games booked to the players of a league: the document's, or what its files hold.
int BookedGames(const CKorDoc& doc)
{
    int games = 0;
    for (int k = 1; k <= 480; ++k)
        games += doc.m_League.players[k].season.games;
    return games;
}

TEST(PlayLoop, TheLeagueIsSavedWheneverARunOfAutoPlayStops)
{
    LoopFixture f(6, 3);
    auto onDisk = [&] {
        CKorDoc back;
        EXPECT_TRUE(f.league.LoadInto(back));
        return BookedGames(back);
    };
    const std::string statistics = ReadWholeFile(f.league.Path(".sta"));
    f.view->OnPlay();  // one step by hand: nothing is saved
    EXPECT_EQ(ReadWholeFile(f.league.Path(".sta")), statistics);

    f.view->OnSimulateDay();
    EXPECT_GT(BookedGames(*f.doc), 0);
    EXPECT_EQ(onDisk(), BookedGames(*f.doc));

    // Auto play turned off from inside the loop.
    PostAfter(40, [&] { f.view->OnAutoPlay(); });
    f.view->OnAutoPlay();
    f.view->OnPlay();
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_LT(f.PlayedGames(), 45);
    EXPECT_EQ(onDisk(), BookedGames(*f.doc));
}

namespace {
// Which file a path names: every save puts new files in place of the league's.
ino_t FileIdentity(const std::string& path)
{
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 ? s.st_ino : 0;
}

// What a run's message pump sees after each pass of the loop: where the game stood, and whether
// the league was saved since the pump before (every save puts a new budget file in place).
struct RunPass {
    bool saved = false;
    bool gameOver = false;
    bool setUpOnly = false;  // a game set up, its opening tap not played
};

class RunWatch {
public:
    explicit RunWatch(LoopFixture& f) : m_f(f), m_budgets(f.league.Path(".bud")), m_file(FileIdentity(m_budgets))
    {
        fw::PostCall([this] { Look(); });
    }
    ~RunWatch()
    {
        m_done = true;
        fw::PumpMessages();  // the look still posted
    }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;
    // Called at every pass, after it is noted.
    std::function<void(const RunPass&)> onPass;
    std::vector<RunPass> passes;
    std::vector<bool> SavesAtGameEnds() const
    {
        std::vector<bool> saves;
        for (const RunPass& p : passes)
            if (p.gameOver)
                saves.push_back(p.saved);
        return saves;
    }

private:
    void Look()
    {
        if (m_done)
            return;
        const CKorDoc& doc = *m_f.doc;
        RunPass pass;
        const ino_t file = FileIdentity(m_budgets);
        pass.saved = file != m_file;
        m_file = file;
        pass.gameOver = m_f.view->m_bGameOver;
        pass.setUpOnly = doc.m_bTeamsLocked != 0 && !doc.m_bTipOffDone && !pass.gameOver;
        passes.push_back(pass);
        if (onPass)
            onPass(pass);
        fw::PostCall([this] { Look(); });
    }
    LoopFixture& m_f;
    std::string m_budgets;
    ino_t m_file;
    bool m_done = false;
};

// The clock that times a run's saves, which only the test moves: made before the league is
// loaded, so that the load's time is its start.
class RunClock {
public:
    RunClock()
    {
        s_now = std::chrono::steady_clock::now();
        CKorDoc::s_clock = [] { return s_now; };
    }
    ~RunClock() { CKorDoc::s_clock = &std::chrono::steady_clock::now; }
    RunClock(const RunClock&) = delete;
    RunClock& operator=(const RunClock&) = delete;
    void Advance(std::chrono::steady_clock::duration by) { s_now += by; }

private:
    inline static std::chrono::steady_clock::time_point s_now;
};
}  // namespace

// At the interval the program ships with, a run saves at the end of the first game that ends
// once five seconds have passed since the last save, and the save starts the five seconds anew.
// Never between possessions or at a game's set-up.
TEST(PlayLoop, ARunSavesAtAGamesEndFiveSecondsAfterTheLastSave)
{
    using std::chrono::seconds;
    const struct {
        std::chrono::milliseconds ago;
        std::vector<bool> saves;  // at the ends of the first three games
    } cases[] = {{seconds(3), {false, false, false}}, {seconds(5), {true, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ago.count());
        RunClock clock;
        LoopFixture f(6, 3);
        CKorDoc::s_runSaveInterval = ShippedRunSaveInterval();
        // Something to save from the start: a save that waited for no game's end would be seen.
        f.doc->MarkRostersEdited();
        // However slowly the games are played, the clock says this much has passed.
        clock.Advance(c.ago);
        RunWatch watch(f);
        watch.onPass = [&](const RunPass& pass) {
            if (watch.SavesAtGameEnds().size() == c.saves.size())
                f.view->OnAutoPlay();  // off: the run stops
        };
        f.view->OnAutoPlay();
        f.view->OnPlay();
        EXPECT_EQ(watch.SavesAtGameEnds(), c.saves);
        for (const RunPass& p : watch.passes)
            EXPECT_TRUE(p.gameOver || !p.saved) << "a save away from a game's end";
    }
}

// A run whose save fails (a full disk) stops there, as one whose next game could not be booked
// would: one box tells it and that auto play has stopped, the save at the run's end failing too
// says nothing more, and the games played stay in the step. Once there is room, the next run's
// first save stores them.
TEST(PlayLoop, ARunWhoseSaveFailsStopsThereWithOneBoxAndTheNextRunSavesItsGames)
{
    RunClock clock;
    LoopFixture f(6, 3);
    ScriptedPrompt prompt;
    CKorDoc::s_runSaveInterval = ShippedRunSaveInterval();
    std::optional<FileSizeLimit> full;
    full.emplace(static_cast<rlim_t>(CFileStream::LengthOf(f.league.Path(".bud")) - 1));
    clock.Advance(CKorDoc::s_runSaveInterval);
    {
        RunWatch watch(f);
        watch.onPass = [&](const RunPass& pass) {
            if (pass.gameOver)
                clock.Advance(CKorDoc::s_runSaveInterval);  // a save due at every game's end
        };
        f.view->OnAutoPlay();
        f.view->OnPlay();
        EXPECT_EQ(watch.SavesAtGameEnds(), std::vector<bool>{false}) << "the run stops at the save that failed";
    }
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    const int played = f.PlayedGames();
    EXPECT_EQ(played, 1);
    ASSERT_EQ(prompt.texts.size(), 1u) << ::testing::PrintToString(prompt.texts);
    EXPECT_NE(prompt.texts[0].find("The league was not saved."), std::string::npos) << prompt.texts[0];
    EXPECT_TRUE(prompt.texts[0].ends_with(std::string("\n\nAuto play has stopped.") + kSaveKeptText))
        << prompt.texts[0];

    full.reset();  // room again
    clock.Advance(CKorDoc::s_runSaveInterval);  // the end's failed save began the wait anew
    RunWatch watch(f);
    watch.onPass = [&](const RunPass& pass) {
        if (pass.gameOver)
            f.view->OnAutoPlay();  // off: one game, and the run stops
    };
    f.view->OnAutoPlay();
    f.view->OnPlay();
    EXPECT_EQ(watch.SavesAtGameEnds(), std::vector<bool>{true});
    EXPECT_EQ(prompt.texts.size(), 1u) << ::testing::PrintToString(prompt.texts);
    CKorDoc again;
    ASSERT_TRUE(f.league.LoadInto(again));
    EXPECT_EQ(GamesWithResults(again), played + 1);
}

// A run that ends with the disk still full, its save at the end failing too, says so once.
TEST(PlayLoop, ARunEndingWithTheDiskStillFullSaysSoOnce)
{
    RunClock clock;
    LoopFixture f(6, 3);
    ScriptedPrompt prompt;
    CKorDoc::s_runSaveInterval = ShippedRunSaveInterval();
    FileSizeLimit full(static_cast<rlim_t>(CFileStream::LengthOf(f.league.Path(".bud")) - 1));
    clock.Advance(CKorDoc::s_runSaveInterval);
    RunWatch watch(f);
    watch.onPass = [&](const RunPass& pass) {
        if (pass.gameOver && watch.SavesAtGameEnds().size() == 2)
            f.view->OnAutoPlay();  // off: the run stops
    };
    f.view->OnAutoPlay();
    f.view->OnPlay();
    EXPECT_EQ(prompt.texts.size(), 1u);
}

// A save that fails after one that succeeded is a failure of its own: it is told too, though
// no press came between (the first run's box stands for that run only once a save commits).
TEST(PlayLoop, ARunSaveThatFailsAgainAfterASuccessIsToldAgain)
{
    RunClock clock;
    LoopFixture f(6, 3);
    ScriptedPrompt prompt;
    CKorDoc::s_runSaveInterval = ShippedRunSaveInterval();
    const auto budgets = static_cast<rlim_t>(CFileStream::LengthOf(f.league.Path(".bud")) - 1);
    std::optional<FileSizeLimit> full;
    full.emplace(budgets);
    clock.Advance(CKorDoc::s_runSaveInterval);
    RunWatch watch(f);
    watch.onPass = [&](const RunPass& pass) {
        if (!pass.gameOver)
            return;
        if (watch.SavesAtGameEnds().size() == 2)
            full.emplace(budgets);  // full again: the third game's save fails
        f.doc->MarkRostersEdited();  // something to save at each
        clock.Advance(CKorDoc::s_runSaveInterval);
    };
    f.view->OnAutoPlay();
    f.view->OnPlay();  // the first game's save fails
    ASSERT_EQ(prompt.texts.size(), 1u);
    full.reset();  // room: the next run's first save succeeds
    clock.Advance(CKorDoc::s_runSaveInterval);
    f.view->OnAutoPlay();
    f.view->OnPlay();
    full.reset();
    EXPECT_EQ(watch.SavesAtGameEnds(), (std::vector<bool>{false, true, false}));
    ASSERT_EQ(prompt.texts.size(), 2u) << "the run's end, still full, says nothing more";
    EXPECT_EQ(prompt.texts[0], prompt.texts[1]);
}

// A run that a file error stops (the disk fills as a game is booked) keeps the games before it:
// each was booked whole and the one that failed not at all, so a save stores them once there
// is room, and no take-back throws them away. One box tells it, however many of the command's
// saves then fail on the disk still full. The screen says the game was not recorded, and offers
// no coaching of a game that is over.
TEST(PlayLoop, ARunStoppedByAFileErrorKeepsItsWholeGamesForTheNextSave)
{
    for (const bool stillFull : {false, true}) {
        SCOPED_TRACE(stillFull ? "the disk still full at the command's end" : "room again once the run stopped");
        LoopFixture f(6, 3);
        CKorView& view = *f.view;
        for (CIconButton** button : {&view.m_pTimeOutButton, &view.m_pSubstituteButton, &view.m_pDefenseButton})
            *button = new CIconButton;
        ScriptedPrompt prompt;
        std::optional<FileSizeLimit> full;
        bool stopped = false;
        RunWatch watch(f);
        watch.onPass = [&](const RunPass& pass) {
            // No file may grow from the third game on: the undo log cannot note its booking.
            if (pass.gameOver && f.PlayedGames() == 2 && !full && !stopped)
                full.emplace(static_cast<rlim_t>(CFileStream::LengthOf(f.league.Path(".und"))));
            if (full && f.doc->m_nAutoPlay == 0) {  // the run stopped; its box waits for the press to end
                stopped = true;
                if (!stillFull)
                    full.reset();  // the run's save at its end finds room
            }
        };
        f.view->OnAutoPlay();
        EXPECT_TRUE(f.view->OnCmdMsg(fw::Notify{CKorView::kPlay}));
        full.reset();
        ASSERT_TRUE(stopped);
        ASSERT_EQ(prompt.texts.size(), 1u) << ::testing::PrintToString(prompt.texts);
        EXPECT_TRUE(prompt.texts[0].ends_with("auto play has stopped.\n\nThe games played before it are kept: the "
                                              "next save stores them."))
            << prompt.texts[0];
        EXPECT_EQ(f.doc->m_nAutoPlay, 0);
        const int played = f.PlayedGames();
        EXPECT_GE(played, 2);
        EXPECT_TRUE(view.m_bGameOver);
        EXPECT_TRUE(view.m_strScreenText.ends_with("*** The game was not recorded: it stays unplayed ***\n"))
            << view.m_strScreenText;
        EXPECT_EQ(view.m_strScreenText.find("End of the Game"), std::string::npos) << view.m_strScreenText;
        for (const CIconButton* button : {view.m_pTimeOutButton, view.m_pSubstituteButton, view.m_pDefenseButton})
            EXPECT_FALSE(button->IsWindowEnabled()) << button->GetWindowText();
        view.AddHandlers(CKorView::PlayLoopHandlers());
        for (const int command : {int(CKorView::kDefense), int(CKorView::kSubstitute), int(CKorView::kTimeOut)}) {
            fw::CmdUI coaching(command);
            ASSERT_TRUE(view.OnUpdateCmdUI(coaching));
            EXPECT_FALSE(coaching.m_bEnabled) << command;
        }
        if (stillFull)
            f.doc->SaveChanges();  // the next action's save

        CKorDoc again;
        ASSERT_TRUE(f.league.LoadInto(again));
        EXPECT_EQ(GamesWithResults(again), played);
    }
}

// Games whose save failed are kept, as the box said, when a later action fails on the same full
// disk: that action's unit goes back alone, and the next save with room stores every game.
TEST(PlayLoop, GamesWhoseSaveFailedOutliveALaterFailedAction)
{
    LoopFixture f(6, 3);
    ScriptedPrompt prompt;
    RunWatch watch(f);
    watch.onPass = [&](const RunPass& pass) {
        if (pass.gameOver && f.PlayedGames() == 3)
            f.view->OnAutoPlay();  // off: the run stops
    };
    f.view->OnAutoPlay();
    {
        // The run's save at its end fails: a save's new files cannot be written.
        const FileSizeLimit full(static_cast<rlim_t>(CFileStream::LengthOf(f.league.Path(".bud")) - 1));
        EXPECT_TRUE(f.view->OnCmdMsg(fw::Notify{CKorView::kPlay}));
    }
    const int played = f.PlayedGames();
    ASSERT_GE(played, 3);
    ASSERT_FALSE(prompt.texts.empty());
    EXPECT_NE(prompt.texts.back().find("The league was not saved"), std::string::npos) << prompt.texts.back();
    {
        // The next action changes a league file in place and fails: only it is taken back.
        const CLeagueJournal::Unit action;
        FailAScheduleChangeForWantOfRoom(f.league.Path(""));
        EXPECT_TRUE(f.doc->TakeBackFailedUnit());
    }
    EXPECT_EQ(f.PlayedGames(), played);
    f.doc->SaveChanges();
    CKorDoc again;
    ASSERT_TRUE(f.league.LoadInto(again));
    EXPECT_EQ(GamesWithResults(again), played);
    int games = 0;
    for (int p = 0; p < CLeagueData::kPlayers; ++p)
        games += again.m_League.players[p].season.games;
    EXPECT_GT(games, 0) << "the games' statistics are saved with their results";
}

// The program asked to end during a run (a window closed, a signal) ends at once when no game
// is under way: a game only set up, its opening tap not played, is not. A game under way is
// played out first, and the run stops after it.
TEST(PlayLoop, AGameOnlySetUpIsNotUnderWayWhenTheProgramIsToEnd)
{
    for (const bool tipOff : {false, true}) {
        SCOPED_TRACE(tipOff ? "a game under way" : "a game only set up");
        LoopFixture f(6, 3);
        RunWatch watch(f);
        std::optional<bool> ready;
        bool endAsked = false;
        watch.onPass = [&](const RunPass& pass) {
            const bool underWay = f.doc->m_bTeamsLocked != 0 && f.doc->m_bTipOffDone && !pass.gameOver;
            if (ready || !(tipOff ? underWay : pass.setUpOnly))
                return;
            ready = f.view->ReadyToEnd();
            endAsked = f.view->m_bEndAsked;
            if (*ready)
                f.view->OnAutoPlay();  // the program would end here; the run stops
        };
        f.view->OnAutoPlay();
        f.view->OnPlay();
        ASSERT_TRUE(ready.has_value());
        EXPECT_EQ(*ready, !tipOff);
        EXPECT_EQ(endAsked, tipOff);
        if (tipOff) {
            EXPECT_EQ(f.PlayedGames(), 1);
        }
    }
}

// Play pressed by hand is an action like any other, saved when it is done, unless it leaves a
// game under way: a game only set up (its opening tap not played) is none.
TEST(PlayLoop, PlayThatOnlySetsAGameUpIsSavedAndOneThatPlaysInItIsNot)
{
    LoopFixture f(6, 3);
    const std::string budgets = f.league.Path(".bud");
    for (const bool underWay : {false, true}) {
        SCOPED_TRACE(underWay ? "the opening tap" : "the set-up");
        f.doc->MarkRostersEdited();  // something to save
        const ino_t before = FileIdentity(budgets);
        f.view->OnCmdMsg(Command(CKorView::kPlay));
        ASSERT_EQ(f.doc->m_bTeamsLocked, 1);
        ASSERT_EQ(f.doc->m_bTipOffDone, underWay);
        EXPECT_EQ(FileIdentity(budgets) != before, !underWay);
    }
}

TEST(PlayLoop, AutoPlayStopsBeforeAGameTheUserCoaches)
{
    LoopFixture f(5, 2);                                   // odd league: a team rests each day
    f.doc->m_onCourtController[2] = TeamController::User;  // team 3
    f.view->OnAutoPlay();
    f.view->OnPlay();
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_EQ(GamesOf(*f.doc, 3, true), 0);
    EXPECT_GT(f.PlayedGames(), 0);
    const bool teamThree =
        f.doc->m_strVisitorTeam == f.doc->m_strTeamNames[2] || f.doc->m_strHomeTeam == f.doc->m_strTeamNames[2];
    EXPECT_TRUE(teamThree);
    EXPECT_NE(f.view->m_strScreenText.find(f.doc->m_strTeamNames[2] + ": player coached game"), std::string::npos);
    EXPECT_EQ(f.doc->m_bTeamsLocked, 1);

    // The user's game goes one possession per click.
    const int before = f.PlayedGames();
    f.view->OnPlay();
    f.view->OnPlay();
    EXPECT_EQ(f.PlayedGames(), before);
    EXPECT_TRUE(f.doc->m_bTipOffDone);
}

TEST(PlayLoop, AutoPlayButtonStates)
{
    LoopFixture f(4, 1);
    CKorDoc& d = *f.doc;
    // Through the view's message map, as the button and the menu reach it.
    f.view->AddHandlers(CKorView::PlayLoopHandlers());
    fw::Notify click;
    click.id = CKorView::kAutoPlay;
    click.code = fw::Clicked;
    ASSERT_TRUE(f.view->OnCmdMsg(click));
    EXPECT_EQ(d.m_nAutoPlay, 1);
    EXPECT_TRUE(d.m_bAutoPlayRequested);
    EXPECT_FALSE(d.m_bPlayLoopRunning);
    // At full speed with the loop running the first press only asks for a stop.
    d.m_bPlayLoopRunning = true;
    f.view->OnAutoPlayButton();
    EXPECT_EQ(d.m_nAutoPlay, 1);
    EXPECT_TRUE(d.m_bStopRequested);
    f.view->OnAutoPlayButton();
    EXPECT_EQ(d.m_nAutoPlay, 0);
    EXPECT_FALSE(d.m_bAutoPlayRequested);
    // At any other speed it ends auto play at once.
    d.m_bStopRequested = false;
    d.m_nPlayByPlaySpeed = 60;
    f.view->OnAutoPlay();
    f.view->OnAutoPlay();
    EXPECT_EQ(d.m_nAutoPlay, 0);
    EXPECT_FALSE(d.m_bStopRequested);

    // Exit Game is off until a game is set up.
    for (int locked : {0, 1}) {
        d.m_bTeamsLocked = locked;
        fw::CmdUI exitGame(32788);
        ASSERT_TRUE(f.view->OnUpdateCmdUI(exitGame));
        EXPECT_EQ(exitGame.m_bEnabled, locked == 1);
    }
    d.m_bTeamsLocked = 0;
}

TEST(PlayLoop, CommandsFromInsideTheLoopDoNotStartASecondLoop)
{
    LoopFixture f(6, 2);
    int depthSeen = 0;
    int calls = 0;
    std::function<void()> press = [&] {
        ++calls;
        depthSeen = std::max(depthSeen, f.view->m_nLoopDepth);
        f.view->OnPlay();          // Play pressed while the loop runs
        f.view->OnSimulateWeek();  // and a Simulate command
        if (calls < 20)
            PostAfter(7, press);
    };
    PostAfter(3, press);
    f.view->OnAutoPlay();
    f.view->OnPlay();
    f.view->OnAutoPlay();  // whatever the week left, finish the season
    f.view->OnPlay();
    EXPECT_GT(calls, 0);
    EXPECT_EQ(depthSeen, 1);
    EXPECT_EQ(f.view->m_nLoopDepth, 0);
    EXPECT_EQ(f.PlayedGames(), 30);
    for (int t = 1; t <= 6; ++t)
        EXPECT_EQ(GamesOf(*f.doc, t, true), 10) << t;
    fw::PumpMessages();  // drop what is left
}

TEST(PlayLoop, ExitGameFromInsideTheLoopDiscardsTheGameInProgress)
{
    LoopFixture f(4, 2);
    f.doc->m_nPlayByPlaySpeed = 50;  // Auto Play pressed would stop after the current possession
    // The first game is set up at the first pump; a few possessions later the user exits.
    PostAfter(6, [&] { f.view->OnExitGame(); });
    f.view->OnAutoPlay();
    f.view->OnPlay();
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_EQ(f.PlayedGames(), 0);
    EXPECT_EQ(f.doc->m_bTeamsLocked, 0);
    EXPECT_EQ(f.view->m_bNextGamePending, 1);
    EXPECT_EQ(f.view->m_strScreenText, f.doc->UpdateStageText());
    // Play again sets the same game up afresh and plays it through.
    f.view->OnAutoPlay();
    f.view->OnPlay();
    EXPECT_EQ(f.PlayedGames(), 12);
}

TEST(PlayLoop, ScheduleFileLostInsideTheLoopStopsWithAMessage)
{
    LoopFixture f(4, 2);
    ScriptedPrompt prompt;
    PostAfter(5, [&] { CFileStream::Remove(f.league.Path(".sch")); });
    f.view->OnAutoPlay();
    EXPECT_NO_THROW(f.view->OnPlay());
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_EQ(f.view->m_nLoopDepth, 0);
    ASSERT_FALSE(prompt.texts.empty());
    EXPECT_NE(prompt.texts.back().find(".sch"), std::string::npos);
    EXPECT_EQ(f.PlayedGames(), 0);
}

// The next game's set-up asks the schedule file only for its length; a missing file still
// stops the loop there, before a game is set up on it.
TEST(PlayLoop, ScheduleFileMissingAtTheNextGameStopsItsSetUp)
{
    LoopFixture f(4, 2);
    ScriptedPrompt prompt;
    CFileStream::Remove(f.league.Path(".sch"));
    f.view->OnAutoPlay();
    EXPECT_NO_THROW(f.view->OnPlay());
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_EQ(f.doc->m_bTeamsLocked, 0);
    // First the stop; then the save as auto play ends cannot find the file either.
    ASSERT_FALSE(prompt.texts.empty());
    EXPECT_EQ(prompt.texts[0].rfind("The league cannot be played on: the file\n" + f.league.Path(".sch") + "\n", 0), 0u)
        << prompt.texts[0];
    EXPECT_EQ(f.PlayedGames(), 0);
}

TEST(PlayLoop, ViewDestroyedInsideTheLoopIsNotTouchedAgain)
{
    LoopFixture f(4, 2);
    PostAfter(4, [&] { f.view.reset(); });
    CKorView* view = f.view.get();
    view->OnAutoPlay();
    view->OnPlay();
    EXPECT_EQ(f.view, nullptr);
}

TEST(PlayLoop, ClosingTheWindowInsideTheLoopSavesTheLeagueAndEnds)
{
    {
        // Auto play on: the league is saved and the loop ends without touching the screen.
        LoopFixture f(4, 2);
        f.doc->m_strSeasonFilePath = f.league.Folder() + "season.txt";
        const std::string statistics = ReadWholeFile(f.league.Path(".sta"));
        PostAfter(300, [&] { f.view->OnDestroy(); });
        f.view->OnAutoPlay();
        f.view->OnPlay();
        EXPECT_EQ(f.doc->m_pGameEngine, nullptr);
        EXPECT_EQ(f.view->m_nLoopDepth, 0);
        EXPECT_EQ(ReadWholeFile(f.league.Folder() + "season.txt").size(), 131u);
        EXPECT_NE(ReadWholeFile(f.league.Path(".sta")), statistics);  // games played so far
    }
    {
        // Auto play off: the loop's pass ends without touching the taken-down screen.
        LoopFixture f(4, 2);
        f.doc->m_strSeasonFilePath = f.league.Folder() + "season.txt";
        PostAfter(1, [&] { f.view->OnDestroy(); });
        f.view->OnPlay();  // one set-up step
        EXPECT_EQ(f.doc->m_pGameEngine, nullptr);
        EXPECT_EQ(f.view->m_nLoopDepth, 0);
        EXPECT_EQ(ReadWholeFile(f.league.Folder() + "season.txt").size(), 131u);
    }
}

TEST(PlayLoop, ATeamWithoutNineHealthyPlayersIsFilledByTheComputerAndStopsTheUser)
{
    // One player of Ashford healthy (no five to start), or six (five to start, but a game that
    // injuries and fouls may leave without five), the trading option off, eight free agents. A
    // computer general manager signs up to nine healthy players (a full roster lets injured
    // players go), and the day is played without a question; the user who runs Ashford is told.
    for (const int fit : {1, 6}) {
        for (const bool user : {false, true}) {
            SCOPED_TRACE(std::to_string(fit) + (user ? " healthy, user" : " healthy, computer"));
            LoopFixture f(4, 1);
            ScriptedPrompt prompt;
            f.doc->m_bComputerTrading = 0;
            if (user)
                f.doc->m_offCourtController[0] = TeamController::User;
            for (int place = fit + 1; place <= 14; ++place)
                f.doc->m_League.players[place].injuryGames = 99;
            f.doc->m_League.players[14] = f.doc->m_League.players[13];  // a full roster
            f.doc->m_League.players[14].fullName += " Junior";
            f.doc->m_League.players[14].id = 900;
            f.view->OnSimulateDay();
            int healthy = 0, named = 0;
            for (int place = 1; place <= 15; ++place) {
                const CPlayer& p = f.doc->m_League.players[place];
                named += !p.fullName.empty() && place <= 14;
                healthy += !p.fullName.empty() && p.injuryGames == 0;
                EXPECT_TRUE(place < 15 || p.fullName.empty());
            }
            if (user) {
                ASSERT_EQ(prompt.texts.size(), 1u);
                EXPECT_EQ(prompt.texts[0], "Ashford roster is invalid.\nNine active healthy players required\n"
                                           "(Please acquire players to replace ineligible players)");
                EXPECT_EQ(GamesOf(*f.doc, 1, true), 0);
                EXPECT_EQ(healthy, fit);
                // No game stands on the screen: the guidance names the one refused.
                EXPECT_EQ(f.view->m_strScreenText.find("Jump Ball"), std::string::npos) << f.view->m_strScreenText;
                EXPECT_NE(f.view->m_strScreenText.find("Next Scheduled Game"), std::string::npos);
                EXPECT_EQ(f.doc->m_bTeamsLocked, 0);
            } else {
                EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
                EXPECT_EQ(GamesOf(*f.doc, 1, true), 1);
                EXPECT_EQ(healthy, 9);  // as many as a user's team needs
                EXPECT_EQ(named, 14);
            }
        }
    }
}

TEST(PlayLoop, PlayNeverStopsWithoutAWord)
{
    // Every player of a computer-managed team out injured and not one healthy free agent: the day
    // stops at its game and says so.
    {
        LoopFixture f(4, 1);
        ScriptedPrompt prompt;
        for (int place = 1; place <= 14; ++place)
            f.doc->m_League.players[place].injuryGames = 99;
        for (int k = kFirstFreeAgent; k <= kLastFreeAgent; ++k)
            f.doc->m_League.players[k].injuryGames = 5;
        f.view->OnSimulateDay();
        ASSERT_FALSE(prompt.texts.empty());
        EXPECT_EQ(prompt.texts[0], "Ashford cannot start five healthy players, and no healthy free agent is left for "
                                   "it to sign: the game cannot be played.");
        EXPECT_EQ(GamesOf(*f.doc, 1, true), 0);
        EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    }
    // A computer-coached side left with four who can play in the middle of a game: the game is
    // stopped to be played again, and the press says which team cannot go on.
    {
        LoopFixture f(4, 1);
        ScriptedPrompt prompt;
        int tries = 0;
        bool fouledOut = false;
        std::function<void()> foulOut = [&] {
            CGameEngine* game = f.doc->m_pGameEngine;
            const int side = !game || !f.doc->m_bTeamsLocked ? 0
                             : game->m_nVisitorTeam == 0  ? 1
                             : game->m_nHomeTeam == 0     ? 2
                                                          : 0;
            if (side == 0) {
                if (++tries < 100000 && f.view->IsPlayLoopActive())
                    fw::PostCall(foulOut);
                return;
            }
            const int first = side == 1 ? 1 : 16;
            for (int slot = first + 4; slot < first + 15; ++slot)
                game->m_pLines[slot].fouls = 6;
            fouledOut = true;
        };
        fw::PostCall(foulOut);
        f.view->OnSimulateDay();
        ASSERT_TRUE(fouledOut);
        ASSERT_FALSE(prompt.texts.empty());
        EXPECT_EQ(prompt.texts.back(), "Ashford cannot put five players on the floor: the others are injured or have "
                                       "fouled out.\nThe game is stopped and will be played again once the roster "
                                       "is filled.");
        EXPECT_EQ(GamesOf(*f.doc, 1, true), 0);
        EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    }
    // A schedule without a single game: nothing to play, and no playoffs offered on it.
    {
        LeagueFixture league(4);
        league.WriteAll();
        auto doc = std::make_unique<CKorDoc>();
        auto view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        ScriptedPrompt prompt;
        ASSERT_TRUE(league.LoadInto(*doc));
        view->OnSimulateDay();
        ASSERT_EQ(prompt.texts.size(), 1u);
        EXPECT_EQ(prompt.texts[0], "The schedule of the league fixture holds no games: there is nothing to play.\n"
                                  "Make one with Auto Schedule in League Scores and Schedule (Season > Schedule).");
        EXPECT_NE(view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    }
    // A league refused at start-up: no league is open, and play says so.
    {
        LeagueFixture league(4);
        league.RoundRobin(1);
        league.WriteAll();
        league.Game(0, 0, 0, 2, 2);
        league.WriteSchedule();
        auto doc = std::make_unique<CKorDoc>();
        auto view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        ScriptedPrompt prompt;
        ASSERT_FALSE(league.LoadInto(*doc));
        view->OnSimulateDay();
        ASSERT_EQ(prompt.texts.size(), 2u);
        EXPECT_EQ(prompt.texts[1], "No league is open: the league fixture could not be loaded.\nOpen a league with Game > "
                                   "Open, or set up a new one with Game > Create/Draft.");
        EXPECT_EQ(doc->m_nAutoPlay, 0);
    }
}

TEST(PlayLoop, PlayRunsTheCommandItsCaptionNamesExactly)
{
    LoopFixture f(4, 1);
    fw::Wnd play;
    f.doc->m_pPlayButton = &play;
    // Captions without a command, near misses of "Play" among them, do nothing.
    for (const char* caption : {"Training Camp", "play", "Play ", ""}) {
        play.SetWindowText(caption);
        f.view->OnPlay();
        EXPECT_EQ(f.doc->m_bTeamsLocked, 0) << caption;
    }
    play.SetWindowText("Play");
    f.view->OnPlay();
    EXPECT_EQ(f.doc->m_bTeamsLocked, 1);
    f.doc->m_pPlayButton = nullptr;
}

namespace {
// A league of two games a day whose teams keep both logs, a day played (the next day's first
// game is set up by it); then the next day's press, with the n-th change of its files failed
// once (none: 0), and the same press made again with room. Every press begins from its own run
// seed, as one press on a roomy disk does.
// The day's press made again with room, from the seed the failed one began with: what it stored.
std::map<std::string, std::string> PressAgain(LoopFixture& f)
{
    SetRunSeed(12);
    f.view->OnSimulateDay();
    ClearRunSeed();
    std::map<std::string, std::string> files;
    for (const char* ext : {".sch", ".sta", ".dta", ".bud", ".box", ".pbp", ".rec", ".all"})
        files[ext] = ReadWholeFile(f.league.Path(ext));
    return files;
}

struct DayPressed {
    std::map<std::string, std::string> files;
    std::string box;  // of the failed press
};
DayPressed PressDayAfterADay(long failAt)
{
    SetRunSeed(11);
    LoopFixture f(4, 2);
    const std::string staff = f.league.Path(".fro");
    WriteBytesAt(staff, staff_file::kSaveBoxScoreFlags, std::string(4, '1'));
    WriteBytesAt(staff, staff_file::kSavePlayByPlayFlags, std::string(4, '1'));
    EXPECT_TRUE(f.league.LoadInto(*f.doc));
    f.doc->m_nPlayByPlaySpeed = 100;
    f.doc->m_bGameOptionsShown = true;
    f.doc->m_League.players[kFirstFreeAgent].injuryGames = 9;  // heals at the first team's set-ups
    ScriptedPrompt prompt;
    f.view->OnSimulateDay();
    DayPressed pressed;
    if (failAt > 0) {
        SetRunSeed(12);
        {
            FileFaults faults(FileFaults::Mode::Once, failAt);
            f.view->OnSimulateDay();
            EXPECT_TRUE(faults.Fired());
        }
        if (!prompt.texts.empty())
            pressed.box = prompt.texts.front();
    }
    pressed.files = PressAgain(f);
    return pressed;
}
}  // namespace

// A game whose booking failed (its result, its logs or its records) is set up and played again
// from the draws it began with, the commentary's phrasing among them, and what its first set-up
// kept (an injured free agent's healing) is not done twice: the press made again plays and
// stores what one press on a roomy disk does, whichever of the day's games failed.
TEST(PlayLoop, APressMadeAgainAfterAFailedBookingStoresWhatOnePressStores)
{
    const DayPressed roomy = PressDayAfterADay(0);
    std::set<std::string> games, causes;
    // Every third change of the press, through the day's bookings.
    for (long n = 1;; n += 3) {
        const DayPressed again = PressDayAfterADay(n);
        const size_t at = again.box.find(" could not be");
        if (again.box.find("The game was not recorded") == std::string::npos || at == std::string::npos)
            break;
        const bool result = again.box.starts_with("The result of ");
        games.insert(again.box.substr(result ? 14 : 0, at - (result ? 14 : 0)));
        causes.insert(result ? "result" : again.box.substr(again.box.find('(') + 1, 12));
        for (const auto& [ext, bytes] : roomy.files)
            EXPECT_TRUE(again.files.at(ext) == bytes)
                << ext << " differs, the press failed at its change " << n << ": " << again.box;
    }
    EXPECT_EQ(games.size(), 2u) << ::testing::PrintToString(games);
    EXPECT_EQ(causes,
              (std::set<std::string>{"result", "fixture.pbp:", "fixture.box:", "fixture.rec:", "fixture.all:"}));
}

namespace {
// A league whose first free agent is injured, and saved so (he heals at the set-ups of the first
// team's games), whose runs save at every game's end; a day played first when asked (its save
// keeps the next game's set-up and healing). Then a day's press whose booking of the first team's
// game fails from its n-th change on, the disk full until the pass ends: the booking's take-back
// cannot be made, and the press's end takes back the whole step, reading the league again as last
// saved (or, failing early, takes back the booking alone). None failed: 0. Then the same press
// made again with room.
struct StepPressed {
    std::map<std::string, std::string> files;
    bool readAgain = false;  // the failed press left the league read again, no game set up
};
StepPressed PressTakenBackWhole(bool dayBefore, long failAt)
{
    SetRunSeed(11);
    LoopFixture f(4, 2);
    CKorDoc::s_runSaveInterval = {};
    f.doc->m_bGameOptionsShown = true;
    f.doc->m_League.players[kFirstFreeAgent].injuryGames = 9;
    f.doc->MarkRostersEdited();
    f.doc->SaveLeague();
    ScriptedPrompt prompt;
    if (dayBefore)
        f.view->OnSimulateDay();
    StepPressed pressed;
    if (failAt > 0) {
        SetRunSeed(12);
        std::optional<FileFaults> full;
        std::function<void()> watch;
        watch = [&] {
            const CGameEngine& game = *f.doc->m_pGameEngine;
            if (!full && f.doc->m_bTipOffDone && (game.m_nVisitorTeam == 0 || game.m_nHomeTeam == 0))
                full.emplace(FileFaults::Mode::FromThen, failAt);
            if (full && full->Fired())
                full->Off();
            else if (f.view->IsPlayLoopActive())
                fw::PostCall(watch);
        };
        fw::PostCall(watch);
        f.view->OnSimulateDay();
        EXPECT_TRUE(full && full->Fired()) << failAt;
        pressed.readAgain = f.doc->m_bTeamsLocked == 0;
    }
    pressed.files = PressAgain(f);
    return pressed;
}
}  // namespace

// What a game's first set-up left in the league (the free agents' healing) follows the league
// through a take-back of the whole step: the league read again as last saved has lost it when the
// set-up came after that save, and the game set up again heals them again; it holds it when the
// save kept the set-up, and the game set up again does not. Either way the press made again stores
// what one press stores.
TEST(PlayLoop, APressMadeAgainAfterItsWholeStepWasTakenBackStoresWhatOnePressStores)
{
    for (const bool dayBefore : {false, true}) {
        SCOPED_TRACE(dayBefore ? "the game set up by the day before, and saved" : "the game set up by the press");
        const StepPressed roomy = PressTakenBackWhole(dayBefore, 0);
        int readAgain = 0;
        for (long n = 1; n <= 33; n += 8) {
            const StepPressed again = PressTakenBackWhole(dayBefore, n);
            readAgain += again.readAgain ? 1 : 0;
            for (const auto& [ext, bytes] : roomy.files)
                EXPECT_TRUE(again.files.at(ext) == bytes) << ext << " differs, the press failed at its change " << n;
        }
        EXPECT_GE(readAgain, 1) << "no whole step was taken back";
    }
}

namespace {
// The days' set-ups at which a computer team offered the first team a trade, declined each time:
// a day played, then the next day's press, in which the booking of a game (day, slot) fails at
// its first change when asked, and the same press made again.
using GameAt = std::pair<int, int>;
struct OffersPressed {
    std::vector<GameAt> offers;  // the game set up
    std::map<std::string, std::string> files;
};
OffersPressed PressDeclaringOffers(unsigned seed, std::optional<GameAt> failed)
{
    SetRunSeed(seed);
    LoopFixture f(4, 2);
    f.doc->m_bGameOptionsShown = true;
    f.doc->m_bComputerTrading = 1;
    f.doc->m_bReceiveTradeOffers[0] = true;
    ScriptedPrompt prompt;
    OffersPressed pressed;
    ModalScript script([&](fw::Dialog& d) {
        if (dynamic_cast<CTradeProposalDlg*>(&d))
            pressed.offers.emplace_back(f.doc->m_nDay, f.doc->m_nGameSlot);
        return int(fw::IDCANCEL);
    });
    f.view->OnSimulateDay();
    if (failed) {
        SetRunSeed(seed + 1);
        std::optional<FileFaults> faults;
        std::function<void()> watch;
        watch = [&] {
            if (f.doc->m_bTipOffDone && GameAt(f.doc->m_nDay, f.doc->m_nGameSlot) == *failed)
                faults.emplace(FileFaults::Mode::Once, 1);
            else if (f.view->IsPlayLoopActive())
                fw::PostCall(watch);
        };
        fw::PostCall(watch);
        f.view->OnSimulateDay();
        EXPECT_TRUE(faults && faults->Fired());
    }
    SetRunSeed(seed + 1);
    f.view->OnSimulateDay();
    ClearRunSeed();
    for (const char* ext : {".sch", ".sta", ".dta", ".tra", ".own"})
        pressed.files[ext] = ReadWholeFile(f.league.Path(ext));
    return pressed;
}
}  // namespace

// A game's set-up makes one computer trade attempt. A game whose booking failed is set up again
// with its first set-up's attempt kept (by the save before the press, or by the set-up's own unit,
// which stands): it makes none, so the player is not offered again the trade he declined there,
// and the press made again stores what one press stores.
TEST(PlayLoop, AGameSetUpAgainMakesNoSecondTradeAttempt)
{
    const struct {
        GameAt failed;
        std::vector<unsigned> seeds;  // whose game offered a trade at its set-up
    } cases[] = {{{1, 0}, {19, 26}}, {{1, 1}, {20, 24}}};
    for (const auto& c : cases) {
        int offeredAtTheFailedGame = 0;
        for (const unsigned seed : c.seeds) {
            SCOPED_TRACE(::testing::PrintToString(c.failed) + " seed " + std::to_string(seed));
            const OffersPressed roomy = PressDeclaringOffers(seed, std::nullopt);
            const OffersPressed again = PressDeclaringOffers(seed, c.failed);
            EXPECT_EQ(again.offers, roomy.offers);
            for (const auto& [ext, bytes] : roomy.files)
                EXPECT_TRUE(again.files.at(ext) == bytes) << ext << " differs";
            offeredAtTheFailedGame += static_cast<int>(std::ranges::count(roomy.offers, c.failed));
        }
        EXPECT_GE(offeredAtTheFailedGame, 1) << "no offer was made at the set-up of the game that failed";
    }
}

// A press taken back gives back what it drew, the commentary's phrasing with the generator: the
// same press made again words its sentences as one press does.
TEST(PlayLoop, APressTakenBackGivesBackTheCommentarysPhrasing)
{
    LoopFixture f;
    CAnnouncer& announcer = *f.doc->m_pAnnouncer;
    announcer.m_dSel1 = 0.125;
    announcer.m_dSel2 = 0.25;
    announcer.m_dSel3 = 0.5;
    SeedRandom(5);
    const int first = NextRandom();
    SeedRandom(5);
    {
        const CLeagueJournal::Unit press;
        NextRandom();
        announcer.m_dSel1 = announcer.m_dSel2 = announcer.m_dSel3 = 0.875;
        const std::string sch = f.league.Path(".sch");
        EXPECT_THROW(
            {
                const FileFaults full(FileFaults::Mode::Once, 1);
                CFileStream file(sch, CFileStream::ModeReadWrite);
                file.Write(std::string(10, 'x'));
            },
            CFileException);
        EXPECT_TRUE(f.doc->TakeBackFailedUnit());
    }
    EXPECT_EQ(announcer.m_dSel1, 0.125);
    EXPECT_EQ(announcer.m_dSel2, 0.25);
    EXPECT_EQ(announcer.m_dSel3, 0.5);
    EXPECT_EQ(NextRandom(), first);
}
