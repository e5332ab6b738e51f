// The program left through Game > Exit of its real frame, as a person does it: the whole
// application runs over a copy of the demo league, in a process of its own.
#include "app/KorApp.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "framework/TestDriver.h"
#include "platform/FileStream.h"
#include "season/StandingsDlg.h"
#include "support/DemoFolder.h"
#include "support/OtherProgram.h"
#include "support/ScriptedPrompt.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the program as main() runs it, in `folder` (its settings kept there too), until it ends;
// its exit code.
int RunProgram(fw::Application& app, const std::string& folder)
{
    std::filesystem::current_path(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);  // the program's settings stay out of the user's
    static char name[] = "corvane";
    static char nologo[] = "/nologo";
    char* argv[] = {name, nologo, nullptr};
    return fw::RunApplication(app, 2, argv);
}

// The program as main() runs it; once it has started, Game > Exit is chosen from the menu.
class ExitingApp : public CKorApp {
public:
    bool menuOutlivedItsKey = false;
    bool InitInstance() override
    {
        if (!CKorApp::InitInstance())
            return false;
        fw::PostCall([this] { menuOutlivedItsKey = fw::ChooseMenuItemWithKeyboard(*m_pMainWnd, fw::ID_APP_EXIT); });
        return true;
    }
};

// Runs the program in `folder` until it ends; 0 when it ended normally with the league saved,
// else a code that tells what went wrong.
int RunUntilExit(const std::string& folder)
{
    alarm(300);  // a message box nobody answers must fail the test, not hang it
    // The options offered at start (the demo league has no user team) are declined.
    fw::SetModalScript([](fw::Dialog&) { return fw::IDCANCEL; });
    ExitingApp app;
    const int code = RunProgram(app, folder);
    if (code != 0)
        return 10 + code;
    if (!app.menuOutlivedItsKey)
        return 2;
    // The way out saved the league and remembered it.
    if (CKorDoc::ReadSeasonFile(folder + "season.txt").leagueName != "demo")
        return 3;
    return 0;
}

TEST(ExitCommand, GameExitFromTheMenuSavesTheLeagueAndEndsNormally)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child starts the toolkit afresh
    DemoFolder demo;
    EXPECT_EXIT(std::exit(RunUntilExit(demo.Folder())), ::testing::ExitedWithCode(0), "");
}

// Asked by the system to end (a logout, a shutdown, Ctrl+C), idle or in the middle of an Auto
// Play run: the program ends as Game > Exit ends it, with code 0, what was played kept and no
// step left open for a stopped system to leave half on the disk.
class SignalledApp : public CKorApp {
public:
    int signal = SIGTERM;
    bool autoPlay = false;
    int playedAtSignal = 0;
    bool InitInstance() override
    {
        if (!CKorApp::InitInstance())
            return false;
        if (!autoPlay) {
            fw::PostCall([this] { ::raise(signal); });
            return true;
        }
        fw::PostCall([this] {
            auto* view = dynamic_cast<CKorView*>(m_pMainWnd->GetActiveView());
            // Raised from the run's own message pump once some games are played.
            // In the middle of a game: the end waits for it.
            // Shared by its posted copies, which may outlive this call.
            auto whenPlayed = std::make_shared<std::function<void()>>();
            *whenPlayed = [this, view, next = std::weak_ptr(whenPlayed)] {
                CKorDoc& doc = *view->GetDocument();
                if (Results(doc) >= 5) {
                    // Paced: the loop takes its messages between possessions too.
                    doc.m_nPlayByPlaySpeed = 98;
                    if (doc.m_bTipOffDone && !view->m_bGameOver) {
                        playedAtSignal = Results(doc);
                        ::raise(signal);
                        return;
                    }
                }
                if (auto again = next.lock())
                    fw::PostCall([again] { (*again)(); });
            };
            fw::PostCall([whenPlayed] { (*whenPlayed)(); });
            view->GetDocument()->m_nPlayByPlaySpeed = 100;
            view->OnAutoPlay();
            view->OnPlay();
        });
        return true;
    }
    static int Results(const CKorDoc& doc)
    {
        int played = 0;
        for (int m = 0; m < CKorDoc::kMonths; ++m)
            for (int d = 0; d < CKorDoc::kDays; ++d)
                for (int s = 0; s < CKorDoc::kSlots; ++s)
                    played += doc.m_nResults[m][d][s] != 0 ? 1 : 0;
        return played;
    }
};

int RunUntilSignalled(const std::string& folder, int signal, bool autoPlay)
{
    alarm(300);
    fw::SetModalScript([](fw::Dialog&) { return fw::IDCANCEL; });
    int played = 0;
    {
        SignalledApp app;
        app.signal = signal;
        app.autoPlay = autoPlay;
        const int code = RunProgram(app, folder);
        if (code != 0)
            return 10 + code;
        if (CFileStream::Exists(folder + "demo.und") || CFileStream::Exists(folder + "demo.cmt"))
            return 2;
        played = SignalledApp::Results(*dynamic_cast<CKorDoc*>(app.GetDocument()));
        if (autoPlay && played < 5)
            return 3;
        if (autoPlay && played <= app.playedAtSignal)
            return 6;  // the game under way was not finished
    }
    // The next start finds the league as it was left, every game played kept.
    ScriptedPrompt prompt;
    CKorDoc doc;
    doc.m_strDataFolder = folder;
    doc.SetLeagueName("demo");
    if (!doc.LoadOpenLeague() || !prompt.texts.empty())
        return 4;
    if (SignalledApp::Results(doc) != played)
        return 5;
    return 0;
}

TEST(ExitCommand, ASignalToEndEndsAsGameExitDoesIdleOrDuringAutoPlay)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        DemoFolder demo;
        EXPECT_EXIT(std::exit(RunUntilSignalled(demo.Folder(), signal, false)), ::testing::ExitedWithCode(0), "")
            << signal;
    }
    DemoFolder demo;
    EXPECT_EXIT(std::exit(RunUntilSignalled(demo.Folder(), SIGTERM, true)), ::testing::ExitedWithCode(0), "");
}


// A second copy of the program started on a league the first has open: refused, it holds no
// league, says so, and however it ends it writes nothing of the league.
enum class SecondEnd { Exit, Signal, OptionsOk };

class SecondApp : public CKorApp {
public:
    SecondEnd end = SecondEnd::Exit;
    std::string caption, board;
    bool commandsGreyed = false;
    std::optional<ScriptedPrompt> prompt;  // over the toolkit's message boxes
    bool InitInstance() override
    {
        prompt.emplace();
        if (!CKorApp::InitInstance())
            return false;
        fw::PostCall([this] {
            caption = m_pMainWnd->GetWindowText();
            // A league command is greyed; what leads to a league is not.
            fw::CmdUI trade(ID_ROSTERS_TRADE_SIGN), open(ID_GAME_OPEN);
            m_pMainWnd->OnUpdateCmdUI(trade);
            m_pMainWnd->OnUpdateCmdUI(open);
            commandsGreyed = trade.m_bEnableSet && !trade.m_bEnabled && open.m_bEnabled;
            if (auto* view = dynamic_cast<CKorView*>(m_pMainWnd->GetActiveView()))
                board = view->m_strScreenText;
            if (end == SecondEnd::Signal)
                ::raise(SIGTERM);
            else
                fw::ChooseMenuItemWithKeyboard(*m_pMainWnd, end == SecondEnd::OptionsOk ? ID_GAME_OPTIONS : fw::ID_APP_EXIT);
            if (end == SecondEnd::OptionsOk)
                fw::ChooseMenuItemWithKeyboard(*m_pMainWnd, fw::ID_APP_EXIT);
        });
        return true;
    }
};

std::map<std::string, std::string> LeagueFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "season.txt")
            files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    return files;
}

// Why the league is refused: the first program has it open, or its own checks fail it.
enum class Refused { ByAnotherProgram, ByItsChecks };

int RunRefusedSecond(const std::string& folder, SecondEnd end, Refused why)
{
    alarm(300);
    std::optional<OtherProgram> first;
    if (why == Refused::ByAnotherProgram && !first.emplace(folder + "demo").Holds())
        return 5;
    if (why == Refused::ByItsChecks) {
        {
            // Loaded once before, so that every file a save writes is there.
            ScriptedPrompt loaded;
            CKorDoc doc;
            doc.m_strDataFolder = folder;
            doc.SetLeagueName("demo");
            if (!doc.LoadOpenLeague())
                return 8;
        }
        WriteWholeFile(folder + "demo.lge", ReadWholeFile(folder + "demo.lge") + "x");  // longer than a header
    }
    const auto before = LeagueFiles(folder);
    // Every dialog that opens is accepted, every question answered with its first button.
    fw::SetModalScript([](fw::Dialog&) { return fw::IDOK; });
    SecondApp app;
    app.end = end;
    const int code = RunProgram(app, folder);
    if (code != 0)
        return 10 + code;
    // Every file of the league as the first program has it, byte for byte.
    if (LeagueFiles(folder) != before)
        return 6;
    const std::vector<std::string>& texts = app.prompt->texts;
    const char* said = why == Refused::ByAnotherProgram ? "another program has it open" : "demo.lge\nis too long";
    if (texts.empty() || texts[0].find(said) == std::string::npos)
        return 2;
    if (app.caption.find("no league open") == std::string::npos)
        return 3;
    if (!app.commandsGreyed)
        return 7;
    if (app.board.find("Game > Open") == std::string::npos || app.board.find("Create/Draft") == std::string::npos)
        return 4;
    return 0;
}

TEST(ExitCommand, ASecondProgramRefusedTheLeagueWritesNoneOfItHoweverItEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const SecondEnd end : {SecondEnd::Exit, SecondEnd::Signal, SecondEnd::OptionsOk}) {
        DemoFolder demo;
        EXPECT_EXIT(std::exit(RunRefusedSecond(demo.Folder(), end, Refused::ByAnotherProgram)),
                    ::testing::ExitedWithCode(0), "")
            << static_cast<int>(end);
    }
}

// A league its own checks refuse is held by no program once the load let it go: however the
// program ends, none of its files is written.
TEST(ExitCommand, AProgramThatRefusedTheLeagueOnItsChecksWritesNoneOfItHoweverItEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const SecondEnd end : {SecondEnd::Exit, SecondEnd::Signal, SecondEnd::OptionsOk}) {
        DemoFolder demo;
        EXPECT_EXIT(std::exit(RunRefusedSecond(demo.Folder(), end, Refused::ByItsChecks)), ::testing::ExitedWithCode(0),
                    "")
            << static_cast<int>(end);
    }
}


// What the end does when it meets a window: a dialog up is cancelled as Cancel would close it,
// and a failure of the last save is said on the error output, never in a box that waits.
class EndOverWindowApp : public CKorApp {
public:
    bool failSave = false;
    bool InitInstance() override
    {
        // Runs inside the options dialog that the start offers (the demo has no user team).
        fw::PostCall([this] {
            if (failSave) {
                std::filesystem::remove("demo.bud");
                std::filesystem::create_directory("demo.bud");
            }
            ::raise(SIGTERM);
        });
        return CKorApp::InitInstance();
    }
};

int RunEndOverWindow(const std::string& folder, bool failSave)
{
    alarm(120);
    fw::SetModalScript(nullptr);  // the offer is a real window
    EndOverWindowApp app;
    app.failSave = failSave;
    const int code = RunProgram(app, folder);
    if (code != 0)
        return 10 + code;
    if (!failSave && (CFileStream::Exists(folder + "demo.und") || CFileStream::Exists(folder + "demo.cmt")))
        return 2;
    return 0;
}

TEST(ExitCommand, AnEndCancelsTheDialogUpAndWaitsForNoPress)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    {
        DemoFolder demo;
        EXPECT_EXIT(std::exit(RunEndOverWindow(demo.Folder(), false)), ::testing::ExitedWithCode(0), "");
    }
    DemoFolder demo;
    EXPECT_EXIT(std::exit(RunEndOverWindow(demo.Folder(), true)), ::testing::ExitedWithCode(0),
                "A file error occurred while accessing .*demo.bud");
}

// The display lost while the season's standings are up after Auto Play ended the regular season:
// the run's games were kept before the window opened.
class DisplayLostApp : public CKorApp {
public:
    bool InitInstance() override
    {
        if (!CKorApp::InitInstance())
            return false;
        fw::PostCall([this] {
            auto* view = dynamic_cast<CKorView*>(m_pMainWnd->GetActiveView());
            view->GetDocument()->m_nPlayByPlaySpeed = 100;
            view->OnAutoPlay();
            view->OnPlay();
        });
        return true;
    }
};

void RunUntilDisplayLost(const std::string& folder)
{
    alarm(300);
    DisplayLostApp app;
    fw::SetModalScript([&app](fw::Dialog& dialog) {
        // What the toolkit's last message does with a window up.
        if (dynamic_cast<CStandingsDlg*>(&dialog)) {
            app.OnDisplayLost(true);
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return int(fw::IDCANCEL);
    });
    std::exit(20 + RunProgram(app, folder));
}

// The display server goes away in the middle of an Auto Play run, no window up: the toolkit's
// own report of the broken connection has the league saved and let go, and the program ends
// with code 0.
class DisplayGoneApp : public CKorApp {
public:
    pid_t server = 0;
    std::function<void()> whenPlayed;
    bool InitInstance() override
    {
        if (!CKorApp::InitInstance())
            return false;
        fw::PostCall([this] {
            auto* view = dynamic_cast<CKorView*>(m_pMainWnd->GetActiveView());
            whenPlayed = [this, view] {
                if (SignalledApp::Results(*view->GetDocument()) >= 5) {
                    ::kill(server, SIGKILL);
                    return;
                }
                fw::PostCall(whenPlayed);
            };
            fw::PostCall(whenPlayed);
            view->GetDocument()->m_nPlayByPlaySpeed = 100;
            view->OnAutoPlay();
            view->OnPlay();
        });
        return true;
    }
};

// 0 when the program ended with code 0, the run's games kept and the league let go.
int RunUntilTheDisplayGoes(const std::string& folder)
{
    alarm(300);
    int ready[2];
    if (::pipe(ready) != 0)
        return 2;
    const pid_t server = ::fork();
    if (server == 0) {
        ::close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    std::string display;
    char c = 0;
    while (::read(ready[0], &c, 1) == 1 && c != '\n')
        display += c;
    ::close(ready[0]);
    if (server < 0 || display.empty())
        return 3;
    const pid_t program = ::fork();
    if (program == 0) {
        setenv("DISPLAY", (":" + display).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        fw::SetToolkitWarningHook(nullptr);  // the toolkit's report of the loss is what is tried
        fw::SetModalScript([](fw::Dialog&) { return fw::IDCANCEL; });
        DisplayGoneApp app;
        app.server = server;
        ::_exit(20 + RunProgram(app, folder));
    }
    int status = 0;
    ::waitpid(program, &status, 0);
    ::kill(server, SIGKILL);
    ::waitpid(server, nullptr, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 4;
    if (CFileStream::Exists(folder + "demo.und") || CFileStream::Exists(folder + "demo.cmt"))
        return 5;
    // The next start finds the run's games, nothing to take back.
    ScriptedPrompt prompt;
    CKorDoc doc;
    doc.m_strDataFolder = folder;
    doc.SetLeagueName("demo");
    if (!doc.LoadOpenLeague() || !prompt.texts.empty())
        return 6;
    if (SignalledApp::Results(doc) < 5)
        return 7;
    return 0;
}

TEST(ExitCommand, TheDisplayServerGoneInARunSavesTheRunAndEndsNormally)
{
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no Xvfb to run a display server";
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the program starts the toolkit afresh
    DemoFolder demo;
    EXPECT_EXIT(std::exit(RunUntilTheDisplayGoes(demo.Folder())), ::testing::ExitedWithCode(0), "");
}

TEST(ExitCommand, ADisplayLostOverTheSeasonsStandingsKeepsTheRun)
{
    GTEST_FLAG_SET(death_test_style, "fast");  // the league is looked at here afterwards
    DemoFolder demo;
    const std::filesystem::path here = std::filesystem::current_path();
    EXPECT_EXIT(RunUntilDisplayLost(demo.Folder()), ::testing::ExitedWithCode(0), "");
    std::filesystem::current_path(here);
    EXPECT_FALSE(CFileStream::Exists(demo.Path(".und")));
    ScriptedPrompt prompt;
    CKorDoc doc;
    doc.m_strDataFolder = demo.Folder();
    doc.SetLeagueName("demo");
    ASSERT_TRUE(doc.LoadOpenLeague());
    EXPECT_TRUE(prompt.texts.empty()) << prompt.texts[0];
    int scheduled = 0, played = 0;
    for (int m = 0; m < CKorDoc::kMonths; ++m)
        for (int d = 0; d < CKorDoc::kDays; ++d)
            for (int s = 0; s < CKorDoc::kSlots; ++s) {
                scheduled += doc.m_nSchedule[m][d][s] != 0 ? 1 : 0;
                played += doc.m_nResults[m][d][s] != 0 ? 1 : 0;
            }
    EXPECT_GT(scheduled, 0);
    EXPECT_EQ(played, scheduled);
}

// A paced run (its games watched at play-by-play speed) that ends in the middle of a game, a few
// games in: killed, it keeps the games it finished; its display lost, it finishes the game under
// way and keeps it too.
enum class PacedEnd { Kill, DisplayLost };

class PacedRunApp : public CKorApp {
public:
    PacedEnd end = PacedEnd::Kill;
    CKorView* view = nullptr;
    bool InitInstance() override
    {
        if (!CKorApp::InitInstance())
            return false;
        fw::PostCall([this] {
            view = dynamic_cast<CKorView*>(m_pMainWnd->GetActiveView());
            CKorDoc& doc = *view->GetDocument();
            if (end == PacedEnd::Kill)
                CKorDoc::s_runSaveInterval = {};  // saved at every game's end, rather than waited for
            doc.m_nPlayByPlaySpeed = 100;
            Watch();
            view->OnAutoPlay();
            view->OnPlay();
        });
        return true;
    }
    // Looks from the run's own message pump.
    void Watch()
    {
        CKorDoc& doc = *view->GetDocument();
        if (SignalledApp::Results(doc) >= 3) {
            doc.m_nPlayByPlaySpeed = 98;  // the loop takes its messages between possessions too
            if (doc.m_bTipOffDone && !view->m_bGameOver) {
                std::ofstream("played") << SignalledApp::Results(doc);
                if (end == PacedEnd::Kill)
                    ::raise(SIGKILL);
                OnDisplayLost(false);  // as the toolkit's last message has it done
                std::fflush(nullptr);
                std::_Exit(0);
            }
        }
        fw::PostCall([this] { Watch(); });
    }
};

void RunPacedUntilItEnds(const std::string& folder, PacedEnd end)
{
    alarm(300);
    fw::SetModalScript([](fw::Dialog&) { return fw::IDCANCEL; });
    PacedRunApp app;
    app.end = end;
    std::exit(20 + RunProgram(app, folder));
}

TEST(ExitCommand, APacedRunKilledOrLosingItsDisplayKeepsTheGamesItFinished)
{
    GTEST_FLAG_SET(death_test_style, "fast");  // the league is looked at here afterwards
    for (const PacedEnd end : {PacedEnd::Kill, PacedEnd::DisplayLost}) {
        SCOPED_TRACE(end == PacedEnd::Kill ? "killed" : "display lost");
        DemoFolder demo;
        const std::filesystem::path here = std::filesystem::current_path();
        if (end == PacedEnd::Kill)
            EXPECT_EXIT(RunPacedUntilItEnds(demo.Folder(), end), ::testing::KilledBySignal(SIGKILL), "");
        else
            EXPECT_EXIT(RunPacedUntilItEnds(demo.Folder(), end), ::testing::ExitedWithCode(0), "");
        std::filesystem::current_path(here);
        int played = -1;
        std::ifstream(demo.Folder() + "played") >> played;
        ASSERT_GE(played, 3);
        ScriptedPrompt prompt;
        CKorDoc doc;
        doc.m_strDataFolder = demo.Folder();
        doc.SetLeagueName("demo");
        ASSERT_TRUE(doc.LoadOpenLeague());
        // The kill takes back only the game it cut short.
        EXPECT_EQ(SignalledApp::Results(doc), end == PacedEnd::Kill ? played : played + 1);
    }
}

}  // namespace
