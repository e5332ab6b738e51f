// A league the system stopped with while a step was open (a kill and a restart, or a power cut):
// its undo log is taken back as far as it is whole and fits the files, and the league is played
// only when it passes its checks. Nothing asks for files to be deleted by hand.
#include "doc/KorDoc.h"

#include "platform/LeagueHold.h"
#include "platform/LeagueJournal.h"

#include "files/BlankSizes.h"
#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"

#include "platform/FileStream.h"
#include "platform/LeagueHold.h"
#include "support/JournalForgery.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <string_view>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Set in a child only: the first rename that puts a new file in a league file's place (after
// the commit record) kills the program.
bool g_killAtCommitRename = false;
// Set in a child only: removing a file whose name ends so kills the program.
const char* g_killAtUnlinkOf = nullptr;
// Set in a child only: the n-th file change from now, or message about to be shown, kills it.
int g_killAtChange = 0;
// While set: cutting a file whose name ends so fails, as a disk that refuses it does.
const char* g_failCutOf = nullptr;

void Change()
{
    if (g_killAtChange > 0 && --g_killAtChange == 0)
        ::_exit(6);
}

}  // namespace

extern "C" int unlink(const char* path)
{
    if (g_killAtUnlinkOf && std::string_view(path).ends_with(g_killAtUnlinkOf))
        ::_exit(4);
    Change();
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" int rename(const char* from, const char* to)
{
    if (g_killAtCommitRename && std::string_view(from).find(".new-") != std::string_view::npos &&
        !std::string_view(to).ends_with(".cmt"))
        ::_exit(3);
    Change();
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int link(const char* from, const char* to)
{
    Change();
    return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int truncate(const char* path, off_t length)
{
    Change();
    if (g_failCutOf && std::string_view(path).ends_with(g_failCutOf)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_truncate, path, length));
}

extern "C" int ftruncate(int fd, off_t length)
{
    Change();
    return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at)
{
    Change();
    return static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, bytes, size, at));
}

namespace {

// A message about to be shown counts as a change (a kill may come before it); each message shown
// is noted in a file, for the program that started this one.
class NotingPrompt : public IPrompt {
public:
    explicit NotingPrompt(std::string path) : m_path(std::move(path)) { SetPrompt(this); }
    int Ask(const std::string& text, MessageButtons, MessageIcon) override
    {
        Change();
        std::ofstream(m_path, std::ios::app) << text << '\0';
        return IdOk;
    }

private:
    std::string m_path;
};

std::vector<std::string> NotedTexts(const std::string& path)
{
    std::vector<std::string> texts;
    std::ifstream in(path);
    for (std::string text; std::getline(in, text, '\0');)
        texts.push_back(text);
    return texts;
}

}  // namespace

TEST(LeagueStop, ALeagueTheSystemStoppedWithOpensAtItsLastSaveOrIsRefusedByItsChecks)
{
    struct Case {
        const char* what;
        bool rostersCut;  // on the disk without a record, as a power cut can leave
        bool loaded;
        const char* message;
        int logCutTo = -1;  // the undo log damaged: cut to so many bytes
    };
    const Case cases[] = {
        {"a kill and a restart", false, true, "The games played since the last save were taken back: results."},
        {"a power cut that cut the rosters", true, false, "does not pass its checks"},
        {"an undo log cut to 4 bytes", false, true,
         "The league's undo log is damaged and could not take back the changes since the last save.", 4},
        {"an emptied undo log, the rosters cut", true, false, "Its undo log is damaged", 0},
    };
    for (const Case& c : cases) {
        LeagueFixture league(4, "stopped");
        league.RoundRobin(1);
        league.WriteAll();
        ScriptedPrompt prompt;
        std::string saved;
        {
            auto doc = std::make_unique<CKorDoc>();
            ASSERT_TRUE(league.LoadInto(*doc));
            doc->SaveLeague();
            saved = ReadWholeFile(league.Path(".sch"));
            CFileStream sch(league.Path(".sch"), CFileStream::ModeReadWrite);
            sch.Seek(100);
            // A game played; beside a damaged log, a change that keeps the results as they were.
            sch.Write(c.logCutTo < 0 ? EncodeSeasonCell(102, 98101) : saved.substr(100, 10));
            sch.Close();
            doc->CloseLeague();
        }
        WriteWholeFile(league.Path(".und"), journal_forgery::OfAnotherBoot(ReadWholeFile(league.Path(".und")), false));
        if (c.rostersCut)
            std::filesystem::resize_file(league.Path(".dta"), 10);
        if (c.logCutTo >= 0)
            std::filesystem::resize_file(league.Path(".und"), static_cast<uintmax_t>(c.logCutTo));
        prompt.texts.clear();
        auto doc = std::make_unique<CKorDoc>();
        EXPECT_EQ(league.LoadInto(*doc), c.loaded) << c.what;
        ASSERT_EQ(prompt.texts.size(), 1u) << c.what;
        EXPECT_NE(prompt.texts[0].find(c.message), std::string::npos) << c.what << ": " << prompt.texts[0];
        // The journal is gone either way: the next load needs nothing done by hand.
        EXPECT_FALSE(std::filesystem::exists(league.Path(".und"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(league.Path(".cmt"))) << c.what;
        if (c.loaded) {
            EXPECT_EQ(ReadWholeFile(league.Path(".sch")), saved) << c.what;
        }
    }
}

// What a load says of a step a killed program left: the games played only when games were (not
// an off-season stage's changes), and a league that fails its checks after the take-back is
// not said to be unchanged.
TEST(LeagueStop, ATakeBackSaysWhatItTookBackAndWhatTheChecksFoundAfterIt)
{
    struct Case {
        const char* what;
        OffseasonStage stage;
        bool badGameAfter;  // a game the checks refuse, written where the step did not write
        bool loaded;
        std::vector<const char*> said;
        const char* notSaid;
    };
    const Case cases[] = {
        {"games of the season", OffseasonStage::InSeason, false, true,
         {"The games played since the last save were taken back: results."}, "No file"},
        {"an off-season stage", OffseasonStage::DraftHeld, false, true,
         {"The changes made since the last save were taken back: the schedule."}, "games played"},
        {"refused after", OffseasonStage::InSeason, true, false,
         {"The games played since the last save were taken back: results.", "Then the league did not pass its checks",
          "team 2 against itself"},
         "No file of the league was changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueFixture league(4, "undone");
        league.RoundRobin(1);
        league.WriteAll();
        if (c.stage != OffseasonStage::InSeason) {
            league.File().WriteOffseasonStage(league.Path(".fro"), c.stage);
            CreateBlankCampFile(league.Path(".cam"));
            CLeagueFile::CreateBlankFile(league.Path(".avg"), blank_size::kAverages);
        }
        ScriptedPrompt prompt;
        {
            auto doc = std::make_unique<CKorDoc>();
            ASSERT_TRUE(league.LoadInto(*doc));
            doc->SaveLeague();
            CFileStream sch(league.Path(".sch"), CFileStream::ModeReadWrite);
            sch.Seek(100);
            sch.Write(EncodeSeasonCell(102, 98101));
            sch.Close();
            doc->CloseLeague();  // as a kill leaves it
        }
        if (c.badGameAfter) {
            // Written by another program that held the league after the kill, outside the step.
            static const char other = 0;
            ASSERT_TRUE(CLeagueHold::Take(&other, league.Path("")));
            WriteSeasonCell(league.Path(".sch"), 3, 10, 0, 202, 0);
            CLeagueHold::LetAll(&other);
        }
        prompt.texts.clear();
        auto doc = std::make_unique<CKorDoc>();
        EXPECT_EQ(league.LoadInto(*doc), c.loaded);
        ASSERT_EQ(prompt.texts.size(), 1u);
        for (const char* text : c.said)
            EXPECT_NE(prompt.texts[0].find(text), std::string::npos) << text << " in " << prompt.texts[0];
        EXPECT_EQ(prompt.texts[0].find(c.notSaid), std::string::npos) << prompt.texts[0];
    }
}

// A load killed in its recovery after it took the games back leaves the next load to tell the
// player so, once: the load after that says nothing.
TEST(LeagueStop, ATakeBackKilledOnItsWayIsToldByTheNextLoadOnce)
{
    LeagueFixture league(4, "retold");
    league.RoundRobin(1);
    league.WriteAll();
    ScriptedPrompt prompt;
    std::string saved;
    {
        auto doc = std::make_unique<CKorDoc>();
        ASSERT_TRUE(league.LoadInto(*doc));
        doc->SaveLeague();
        saved = ReadWholeFile(league.Path(".sch"));
        WriteSeasonCell(league.Path(".sch"), 0, 0, 0, SeasonCellAt(league.schedule, 0, 0, 0).code, 98101);
        doc->CloseLeague();  // as a kill leaves it
    }
    // Killed as the recovery, the games taken back, removes the step's mark.
    EXPECT_EXIT(
        {
            g_killAtUnlinkOf = ".cmt";
            CKorDoc doc;
            league.LoadInto(doc);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "");
    EXPECT_EQ(ReadWholeFile(league.Path(".sch")), saved);
    for (const char* told : {"The games played since the last save were taken back: results.", ""}) {
        prompt.texts.clear();
        auto doc = std::make_unique<CKorDoc>();
        EXPECT_TRUE(league.LoadInto(*doc));
        EXPECT_EQ(prompt.texts, std::vector<std::string>(*told ? 1 : 0, told));
        doc->CloseLeague();
    }
    EXPECT_EQ(ReadWholeFile(league.Path(".sch")), saved);
}

namespace {

// The league loaded and saved, then a game's result written and the action that wrote it
// stopped with no unit open: the step holds half an action. The schedule as saved.
std::string SavedThenStopped(LeagueFixture& league, CKorDoc& doc)
{
    league.RoundRobin(1);
    league.WriteAll();
    EXPECT_TRUE(league.LoadInto(doc));
    doc.SaveLeague();
    std::string saved = ReadWholeFile(league.Path(".sch"));
    CFileStream sch(league.Path(".sch"), CFileStream::ModeReadWrite);
    sch.Seek(100);
    sch.Write(EncodeSeasonCell(102, 98101));
    sch.Close();
    CLeagueJournal::NoteStopped();
    return saved;
}

}  // namespace

// A take-back that fails itself closes the league, and its box says what the next load takes
// back: that load does, and the league is as last saved.
TEST(LeagueStop, ATakeBackThatFailsClosesTheLeagueForTheNextLoadToTakeBack)
{
    LeagueFixture league(4, "unmade");
    ScriptedPrompt prompt;
    CKorDoc doc;
    const std::string saved = SavedThenStopped(league, doc);
    prompt.texts.clear();
    g_failCutOf = "unmade.sch";  // the take-back gives the schedule its length last
    doc.SaveChanges();
    g_failCutOf = nullptr;
    EXPECT_TRUE(doc.m_bNoLeague);
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find("could not be taken back"), std::string::npos) << prompt.texts[0];
    EXPECT_NE(prompt.texts[0].find("is closed: its next load (Game > Open) takes back what was played or changed "
                                   "since its last save"),
              std::string::npos)
        << prompt.texts[0];
    CKorDoc again;
    EXPECT_TRUE(league.LoadInto(again));
    EXPECT_EQ(ReadWholeFile(league.Path(".sch")), saved);
}

// A step the program takes back itself (an action stopped with no unit open) is judged as a
// load judges one and, told by its box, leaves no journal for the next load to tell again.
TEST(LeagueStop, AStepTakenBackInTheProgramLeavesNothingToTellAgain)
{
    LeagueFixture league(4, "stopped");
    ScriptedPrompt prompt;
    CKorDoc doc;
    const std::string saved = SavedThenStopped(league, doc);
    doc.SaveChanges();
    EXPECT_FALSE(doc.m_bNoLeague);
    EXPECT_EQ(ReadWholeFile(league.Path(".sch")), saved);
    EXPECT_FALSE(std::filesystem::exists(league.Path(".und")));
    prompt.texts.clear();
    CKorDoc again;
    EXPECT_TRUE(league.LoadInto(again));
    EXPECT_TRUE(prompt.texts.empty()) << ::testing::PrintToString(prompt.texts);
}

namespace {

// Loads and saves the league, then leaves a step unsaved as a kill leaves it: the league set up
// again (the staff file gone, the schedule written anew without results and the header
// rewritten, as Game/Create/Draft's commit over the league does), or a game played and then the
// league's settings changed. The schedule as it was saved.
std::string LeaveUnsavedStep(const LeagueFixture& league, bool setUp)
{
    auto doc = std::make_unique<CKorDoc>();
    EXPECT_TRUE(league.LoadInto(*doc));
    doc->SaveLeague();
    std::string saved = ReadWholeFile(league.Path(".sch"));
    if (setUp) {
        CLeagueFile::DeleteFileIfPresent(league.Path(".fro"));
        CreateBlankSchedule(league.Path(".sch"));
        WriteLeagueHeaderFile(league.Path(".lge"), league.header);
    } else {
        WriteSeasonCell(league.Path(".sch"), 0, 0, 0, SeasonCellAt(league.schedule, 0, 0, 0).code, 98101);
        WriteLeagueHeaderTrading(league.Path(".lge"), 1);
    }
    doc->CloseLeague();
    return saved;
}

}  // namespace

// A step that set the league up again played no game, though it wrote the schedule. The
// take-back tells games only when it took results back, whatever else the step changed.
TEST(LeagueStop, ATakeBackTellsGamesOnlyWhenItTookResultsBack)
{
    struct Case {
        const char* what;
        bool setUp;  // else a game played, then the league's settings changed
        const char* said;
    };
    const Case cases[] = {
        {"the league set up again", true,
         "The changes made since the last save were taken back: staff, the schedule, league settings."},
        {"a game, then the settings", false,
         "The games played since the last save were taken back: results, league settings."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueFixture league(4, "again");
        league.RoundRobin(1);
        league.WriteAll();
        ScriptedPrompt prompt;
        LeaveUnsavedStep(league, c.setUp);
        prompt.texts.clear();
        auto doc = std::make_unique<CKorDoc>();
        EXPECT_TRUE(league.LoadInto(*doc));
        EXPECT_EQ(prompt.texts, std::vector<std::string>{c.said});
    }
}

// A save killed after its commit record is finished by the next load: a league that then fails
// its checks is not said to be unchanged, for the load put the save's new files in place.
TEST(LeagueStop, ASaveFinishedByTheLoadIsSaidWhenTheChecksThenRefuseTheLeague)
{
    LeagueFixture league(4, "finished");
    league.RoundRobin(1);
    league.WriteAll();
    ScriptedPrompt prompt;
    {
        auto doc = std::make_unique<CKorDoc>();
        ASSERT_TRUE(league.LoadInto(*doc));
        doc->SaveLeague();
        doc->CloseLeague();
    }
    // The save's new schedule holds a game the checks refuse (written by a program that holds it).
    const std::string good = ReadWholeFile(league.Path(".sch"));
    static const char writer = 0;
    ASSERT_TRUE(CLeagueHold::Take(&writer, league.Path("")));
    league.Game(3, 10, 0, 2, 2);
    league.WriteSchedule();
    const std::string work = league.Path(".sch") + ".new-abc123";
    WriteWholeFile(work, ReadWholeFile(league.Path(".sch")));
    WriteWholeFile(league.Path(".sch"), good);
    CLeagueHold::LetAll(&writer);
    const std::string base = league.Path("");
    EXPECT_EXIT(
        {
            int owner = 0;
            CLeagueJournal::Take(&owner, base);
            g_killAtCommitRename = true;
            CLeagueJournal::Commit(base, {{league.Path(".sch"), work}});
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
    ASSERT_TRUE(std::filesystem::exists(league.Path(".cmt")));
    prompt.texts.clear();
    auto doc = std::make_unique<CKorDoc>();
    EXPECT_FALSE(league.LoadInto(*doc));
    ASSERT_EQ(prompt.texts.size(), 1u);
    for (const char* text : {"A save that was cut short was finished: it put in place the schedule.",
                             "Then the league did not pass its checks", "team 2 against itself"})
        EXPECT_NE(prompt.texts[0].find(text), std::string::npos) << text << " in " << prompt.texts[0];
    EXPECT_EQ(prompt.texts[0].find("No file of the league was changed"), std::string::npos) << prompt.texts[0];
    EXPECT_FALSE(std::filesystem::exists(work));
}

// A load killed anywhere in its recovery, or as it is about to say what the recovery did, leaves
// the next load to say it: what the player is told is what the first load would have told, and
// once it was told, no load tells it again.
TEST(LeagueStop, ALoadKilledInItsRecoveryLeavesTheTruthToBeToldOnce)
{
    struct Case {
        const char* what;
        bool setUp;  // else a game played, then the settings changed
        const char* said;
    };
    const Case cases[] = {
        {"a game played", false, "The games played since the last save were taken back: results, league settings."},
        {"the league set up again", true,
         "The changes made since the last save were taken back: staff, the schedule, league settings."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int n = 1;
        for (;; ++n) {
            SCOPED_TRACE(n);
            LeagueFixture league(4, "told");
            league.RoundRobin(1);
            league.WriteAll();
            ScriptedPrompt prompt;
            const std::string saved = LeaveUnsavedStep(league, c.setUp);
            const std::string noted = league.Folder() + "/told.txt";
            const pid_t child = ::fork();
            if (child == 0) {
                NotingPrompt noting(noted);
                g_killAtChange = n;
                CKorDoc doc;
                league.LoadInto(doc);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 6 || WEXITSTATUS(status) == 0)) << status;
            std::vector<std::string> told = NotedTexts(noted);
            if (WEXITSTATUS(status) == 0) {
                EXPECT_EQ(told, std::vector<std::string>{c.said});
                break;
            }
            for (int load = 0; load < 2; ++load) {
                prompt.texts.clear();
                auto doc = std::make_unique<CKorDoc>();
                EXPECT_TRUE(league.LoadInto(*doc));
                // Told again only where the kill came between the message and the journal's end.
                EXPECT_LE(prompt.texts.size(), load == 0 ? 1u : 0u);
                told.insert(told.end(), prompt.texts.begin(), prompt.texts.end());
            }
            ASSERT_FALSE(told.empty());
            for (const std::string& text : told)
                EXPECT_EQ(text, c.said);
            EXPECT_EQ(ReadWholeFile(league.Path(".sch")), saved);
        }
        EXPECT_GT(n, 5);
    }
}
