// Start-up on a league the program cannot open: the failure is reported, the main window
// appears and the program goes on; nothing of the unopened league is written over it.
#include "support/DemoFolder.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include "app/KorApp.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "platform/FileStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> FilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    return files;
}

bool Mentions(const std::vector<std::string>& texts, const std::string& part)
{
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos)
            return true;
    return false;
}

// The program starts in the demo folder, as run.sh starts it in its data folder.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fw::StartToolkitForTests();
        m_previous = fs::current_path();
        fs::current_path(m_demo.Folder());
        // The options offered at start (the demo league has no user team) are declined.
        fw::SetModalScript([](fw::Dialog&) { return fw::IDCANCEL; });
    }
    void TearDown() override
    {
        fw::SetModalScript(nullptr);
        fs::current_path(m_previous);
    }

    // Starts the program and takes it down again; true when the main window was there.
    bool StartAndClose()
    {
        CKorApp app;
        app.SetArguments({"/nologo"});
        if (!app.InitInstance() || !app.m_pMainWnd || !app.m_pMainWnd->HasWindow())
            return false;
        app.m_pMainWnd->DestroyWindow();
        return true;
    }

    DemoFolder m_demo;
    ScriptedPrompt m_prompt;
    fs::path m_previous;
};

TEST_F(StartupTest, ALeagueFileInUseIsReportedAndTheProgramRunsOn)
{
    // A first start makes the files a league needs; the second one finds last season's
    // franchises, read before this season's budgets, in use.
    ASSERT_TRUE(StartAndClose());
    m_prompt.texts.clear();
    // Budgets the program never got to read, so a save of what it holds would change them.
    WriteWholeFile(m_demo.Path(".bud"), std::string(ReadWholeFile(m_demo.Path(".bud")).size(), '7'));
    const auto before = FilesIn(m_demo.Folder());
    {
        CFileStream other(m_demo.Path(".arf"), CFileStream::ModeRead);
        ASSERT_TRUE(StartAndClose());
    }
    EXPECT_TRUE(Mentions(m_prompt.texts, m_demo.Path(".arf"))) << (m_prompt.texts.empty() ? "" : m_prompt.texts[0]);
    // Only season.txt is rewritten at the end: the league was never whole in the program.
    const auto after = FilesIn(m_demo.Folder());
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after)
        if (name != "season.txt" && (!before.count(name) || before.at(name) != bytes))
            changed.push_back(name);
    EXPECT_EQ(changed, std::vector<std::string>{});
}

TEST_F(StartupTest, AFolderNothingCanBeWrittenToIsReportedAndTheProgramRunsOn)
{
    // Read-only for an ordinary user; a file-size limit of nothing stops the writes of a run
    // with every permission as well.
    fs::permissions(m_demo.Folder(), fs::perms::owner_read | fs::perms::owner_exec);
    bool started = false;
    {
        FileSizeLimit nothing(0);
        started = StartAndClose();
    }
    fs::permissions(m_demo.Folder(), fs::perms::owner_all);

    EXPECT_TRUE(started);
    EXPECT_TRUE(Mentions(m_prompt.texts, "A file error occurred while accessing " + m_demo.Folder()))
        << (m_prompt.texts.empty() ? "" : m_prompt.texts[0]);
}

// A start in a folder without the league season.txt names loads the name as a new league, whose
// files it makes until Setup League gives it a header: the next start takes them for that again,
// not for a league set up that lost its header.
TEST_F(StartupTest, AStartWithoutItsLeagueLeavesNothingTheNextStartRefuses)
{
    for (const auto& entry : fs::directory_iterator(m_demo.Folder()))
        if (entry.path().filename().string().rfind("demo.", 0) == 0)
            fs::remove(entry.path());
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        m_prompt.texts.clear();
        ASSERT_TRUE(StartAndClose());
        EXPECT_TRUE(Mentions(m_prompt.texts, "Go to League Edit to set up your new league"));
        EXPECT_FALSE(Mentions(m_prompt.texts, "cannot be loaded")) << m_prompt.texts.back();
    }
    EXPECT_TRUE(fs::exists(m_demo.Path(".car")));
}

}  // namespace
