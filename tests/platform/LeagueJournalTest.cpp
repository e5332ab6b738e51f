#include "platform/LeagueJournal.h"

#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

// The folder syncs seen while set: what the folder held at each.
struct FolderSyncs {
    std::string folder;  // canonical
    std::vector<std::set<std::string>> held;
};
FolderSyncs* g_folderSyncs = nullptr;

std::set<std::string> Names(const TempDir& dir)
{
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        names.insert(e.path().filename().string());
    return names;
}

}  // namespace

// Every fsync of the program passes here on its way to the system, so that the test below sees
// when the league's folder is synced.
extern "C" int fsync(int fd)
{
    if (g_folderSyncs) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
        if (!error && target.string() == g_folderSyncs->folder) {
            std::set<std::string> names;
            for (const auto& e : std::filesystem::directory_iterator(target))
                names.insert(e.path().filename().string());
            g_folderSyncs->held.push_back(names);
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

TEST(LeagueJournal, ALoadRemovesOnlyTheLeaguesOwnWorkFiles)
{
    TempDir dir;
    const std::set<std::string> kept = {"liga.sta",          "liga.sta.new-12345",  "liga.sta.new-abc1234",
                                        "liga.sta.copy-abc123", "ligas.sta.new-abc123", "other.dta.new-Zx9q0P",
                                        "liga.new-abc123",   "liga.a.b.new-abc123"};
    const std::set<std::string> gone = {"liga.sta.new-abc123", "liga.dta.new-Zx9q0P", "liga.cmt.new-000001",
                                        "liga.bud.old-000002"};
    for (const auto* names : {&kept, &gone})
        for (const std::string& name : *names)
            WriteWholeFile(dir.File(name), "x");
    EXPECT_EQ(CLeagueJournal::Recover(LeagueFilePath(dir.Path(), "liga", "")), CLeagueJournal::Recovery::None);
    EXPECT_EQ(Names(dir), kept);
}

TEST(LeagueJournal, AStepNobodyCommittedIsTakenBackWhole)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    WriteWholeFile(base + ".tra", "abcdef");
    WriteWholeFile(base + ".rec", "records");
    WriteWholeFile(base + ".box", "box");
    int owner = 0;
    CLeagueJournal::Watch(&owner, base);
    {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        sch.Seek(2);
        sch.Write("XY");
        sch.Seek(12);  // past the end: the gap and the new bytes go with the step
        sch.Write("Z");
        sch.Close();
        CFileStream tra(base + ".tra", CFileStream::ModeWrite);
        tra.SetLength(2);
        tra.Close();
        CFileStream rec(base + ".rec", CFileStream::ModeCreate);
        rec.Write("new records");
        rec.Close();
        CFileStream fresh(base + ".pbp", CFileStream::ModeCreate);
        fresh.Write("made in the step");
        fresh.Close();
    }
    CFileStream::Remove(base + ".box");
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "01XY456789  Z");
    // Still watched here: the load leaves it alone.
    EXPECT_EQ(CLeagueJournal::Recover(base), CLeagueJournal::Recovery::InUse);
    CLeagueJournal::Unwatch(&owner);
    EXPECT_EQ(CLeagueJournal::Recover(base), CLeagueJournal::Recovery::TakenBack);
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "0123456789");
    EXPECT_EQ(ReadWholeFile(base + ".tra"), "abcdef");
    EXPECT_EQ(ReadWholeFile(base + ".rec"), "records");
    EXPECT_EQ(ReadWholeFile(base + ".box"), "box");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"liga.sch", "liga.tra", "liga.rec", "liga.box"}));
}

// The logs' blank room is noted by its size alone; taking back restores the blanks, also where
// a write covered blanks and bytes at once.
TEST(LeagueJournal, BlankRoomWrittenOverIsTakenBack)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    const std::string before = "log" + std::string(10, ' ') + "end" + std::string(4, ' ');
    WriteWholeFile(base + ".pbp", before);
    int owner = 0;
    CLeagueJournal::Watch(&owner, base);
    {
        CFileStream pbp(base + ".pbp", CFileStream::ModeReadWrite);
        pbp.Seek(4);
        pbp.Write("game");
        pbp.Seek(11);
        pbp.Write("1234");  // two blanks and two bytes of "end"
        pbp.Seek(17);
        pbp.Write("past");  // the last blanks and beyond the end
        pbp.Close();
    }
    EXPECT_EQ(ReadWholeFile(base + ".pbp"), "log game   1234d past");
    CLeagueJournal::Unwatch(&owner);
    EXPECT_EQ(CLeagueJournal::Recover(base), CLeagueJournal::Recovery::TakenBack);
    EXPECT_EQ(ReadWholeFile(base + ".pbp"), before);
}

TEST(LeagueJournal, ACommitKeepsTheStepAndItsNewFiles)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    WriteWholeFile(base + ".sta", "old statistics");
    WriteWholeFile(base + ".sta.new-abc123", "new statistics");
    int owner = 0;
    CLeagueJournal::Watch(&owner, base);
    {
        CFileStream sch(base + ".sch", CFileStream::ModeWrite);
        sch.Write("AB");
        sch.Close();
    }
    CLeagueJournal::Commit(base, {{base + ".sta", base + ".sta.new-abc123"}});
    CLeagueJournal::Unwatch(&owner);
    EXPECT_EQ(CLeagueJournal::Recover(base), CLeagueJournal::Recovery::None);
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "AB23456789");
    EXPECT_EQ(ReadWholeFile(base + ".sta"), "new statistics");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"liga.sch", "liga.sta"}));
}

// A power cut after a save keeps it: the folder is synced with the commit record in it before
// the first rename, after the renames while the record is still there, and after the record went.
TEST(LeagueJournal, ACommitSyncsTheFolderAroundItsRenames)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sta", "old statistics");
    WriteWholeFile(base + ".sta.new-abc123", "new statistics");
    FolderSyncs syncs{std::filesystem::canonical(dir.Path()).string(), {}};
    g_folderSyncs = &syncs;
    CLeagueJournal::Commit(base, {{base + ".sta", base + ".sta.new-abc123"}});
    g_folderSyncs = nullptr;
    const auto synced = [&syncs](bool record, bool workFile) {
        for (const auto& names : syncs.held)
            if (names.count("liga.cmt") == record && names.count("liga.sta.new-abc123") == workFile)
                return true;
        return false;
    };
    EXPECT_TRUE(synced(true, true)) << "the record before the renames";
    EXPECT_TRUE(synced(true, false)) << "the renames before the record goes";
    ASSERT_FALSE(syncs.held.empty());
    EXPECT_EQ(syncs.held.back(), (std::set<std::string>{"liga.sta"}));
}

TEST(LeagueJournal, ACommitCutShortIsFinishedByTheLoad)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    // Killed between two renames: the budgets are in, the statistics are not.
    WriteWholeFile(base + ".bud", "new budgets");
    WriteWholeFile(base + ".sta", "old statistics");
    WriteWholeFile(base + ".sta.new-abc123", "new statistics");
    WriteWholeFile(base + ".cmt", "league commit\nliga.bud.new-xyz789\tliga.bud\nliga.sta.new-abc123\tliga.sta\nend\n");
    EXPECT_EQ(CLeagueJournal::Recover(base), CLeagueJournal::Recovery::Finished);
    EXPECT_EQ(ReadWholeFile(base + ".bud"), "new budgets");
    EXPECT_EQ(ReadWholeFile(base + ".sta"), "new statistics");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"liga.bud", "liga.sta"}));
}

// The program's document is a static object that outlives every function-local static: letting go
// of its league at exit must still find the journal.
TEST(LeagueJournal, AnOwnerLettingGoAtProgramExitEndsNormally)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "lg", "");
    EXPECT_EXIT(
        {
            struct Owner {
                ~Owner() { CLeagueJournal::Unwatch(this); }
            };
            static Owner* owner = nullptr;
            static Owner made;  // made before the journal's first use
            owner = &made;
            CLeagueJournal::Watch(owner, base);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
