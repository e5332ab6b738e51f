// The program left through Game > Exit of its real frame, as a person does it: the whole
// application runs over a copy of the demo league, in a process of its own.
#include "app/KorApp.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "framework/TestDriver.h"
#include "support/DemoFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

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
    std::filesystem::current_path(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);  // the program's settings stay out of the user's
    // The options offered at start (the demo league has no user team) are declined.
    fw::SetModalScript([](fw::Dialog&) { return fw::IDCANCEL; });
    ExitingApp app;
    static char name[] = "corvane";
    static char nologo[] = "/nologo";
    char* argv[] = {name, nologo, nullptr};
    const int code = fw::RunApplication(app, 2, argv);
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

}  // namespace
