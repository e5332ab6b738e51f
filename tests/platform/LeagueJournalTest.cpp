#include "platform/LeagueJournal.h"

#include "files/LargestSizes.h"

#include "platform/FileStream.h"
#include "platform/FileWork.h"
#include "platform/LeagueHold.h"
#include "platform/LeaguePath.h"
#include "PreviousJournals.h"
#include "support/FileFaults.h"
#include "support/FileSizeLimit.h"
#include "support/JournalForgery.h"
#include "support/OtherProgram.h"
#include "support/TempDir.h"
#include "support/WatchedLeague.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The folder syncs seen while set: what the folder held at each.
struct FolderSyncs {
    std::string folder;  // canonical
    std::vector<std::set<std::string>> held;
};
FolderSyncs* g_folderSyncs = nullptr;

// The league is this program's, as the document makes it.
void WatchHeld(CLeagueJournal::Owner owner, const std::string& base) { CLeagueJournal::Take(owner, base); }

void UnwatchHeld(CLeagueJournal::Owner owner) { CLeagueJournal::Let(owner); }

// Bytes written in place by the file stream, as the program changes a league's file.
void WriteAt(const std::string& path, int64_t at, const std::string& bytes)
{
    CFileStream file(path, CFileStream::ModeReadWrite);
    file.Seek(at);
    file.Write(bytes);
    file.Close();
}

// A file made anew by the file stream, as the program replaces a league's file.
void Replace(const std::string& path, const std::string& bytes)
{
    CFileStream file(path, CFileStream::ModeCreate);
    file.Write(bytes);
    file.Close();
}

// What a load does while it holds the league.
template <class Do>
auto WhileHeld(const std::string& base, Do what)
{
    static const char loader = 0;
    CLeagueHold::Take(&loader, base);
    struct LetGo {
        const std::string& base;
        ~LetGo() { CLeagueHold::Let(&loader, base); }
    } letGo{base};
    return what();
}

// A load's recovery.
CLeagueJournal::Recovery RecoverHeld(const std::string& base, std::vector<std::string>* takenBack = nullptr,
                                     CLeagueJournal::TakeBackJudgement* judgement = nullptr)
{
    return WhileHeld(base, [&] { return CLeagueJournal::Recover(base, takenBack, judgement); });
}

// The load has told what its recovery took back.
void ToldHeld(const std::string& base)
{
    WhileHeld(base, [&] { CLeagueJournal::Told(base); });
}

// A caller's judgement of a take-back by a file before and after it: whether the schedule's
// bytes change.
CLeagueJournal::TakeBackJudgement ScheduleChanges(const std::string& base)
{
    return {[base](const CLeagueJournal::TakeBackJudgement::After& after) {
        return ReadWholeFile(base + ".sch") != after(".sch");
    }};
}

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
namespace {

// The flushes and renames seen while set, in order: "sync <name>" or "rename <name>".
std::mutex g_eventsMutex;
std::vector<std::string>* g_events = nullptr;

void NoteEvent(const char* what, const std::string& path)
{
    const std::lock_guard guard(g_eventsMutex);
    if (g_events)
        g_events->push_back(std::string(what) + " " + std::filesystem::path(path).filename().string());
}

void NoteSync(int fd)
{
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    if (!error)
        NoteEvent("sync", target.string());
}

}  // namespace

extern "C" int fdatasync(int fd)
{
    NoteSync(fd);
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int fsync(int fd)
{
    NoteSync(fd);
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
                                        "liga.new-abc123",   "liga.a.b.new-abc123", "liga.sch.old-backup"};
    const std::set<std::string> gone = {"liga.sta.new-abc123", "liga.dta.new-Zx9q0P", "liga.cmt.new-000001",
                                        "liga.bud.old-000002"};
    for (const auto* names : {&kept, &gone})
        for (const std::string& name : *names)
            WriteWholeFile(dir.File(name), "x");
    EXPECT_EQ(RecoverHeld(LeagueFilePath(dir.Path(), "liga", "")), CLeagueJournal::Recovery::None);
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
    WatchHeld(&owner, base);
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
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::None);
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "01XY456789  Z");
    UnwatchHeld(&owner);
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::TakenBack);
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
    WatchHeld(&owner, base);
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
    UnwatchHeld(&owner);
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::TakenBack);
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
    WatchHeld(&owner, base);
    {
        CFileStream sch(base + ".sch", CFileStream::ModeWrite);
        sch.Write("AB");
        sch.Close();
    }
    CLeagueJournal::Commit(base, {{base + ".sta", base + ".sta.new-abc123"}});
    UnwatchHeld(&owner);
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::None);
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
    int owner = 0;
    CLeagueHold::Take(&owner, base);
    g_folderSyncs = &syncs;
    CLeagueJournal::Commit(base, {{base + ".sta", base + ".sta.new-abc123"}});
    g_folderSyncs = nullptr;
    CLeagueHold::LetAll(&owner);
    for (auto& names : syncs.held)
        names.erase("liga.lck");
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

// The step's log and mark are named on the disk before its first change is made.
TEST(LeagueJournal, AStepSyncsTheFolderBeforeItsFirstChange)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    int owner = 0;
    WatchHeld(&owner, base);
    FolderSyncs syncs{std::filesystem::canonical(dir.Path()).string(), {}};
    g_folderSyncs = &syncs;
    {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        sch.Write("AB");
        sch.Close();
    }
    g_folderSyncs = nullptr;
    UnwatchHeld(&owner);
    ASSERT_FALSE(syncs.held.empty());
    EXPECT_TRUE(syncs.held.front().count("liga.und") && syncs.held.front().count("liga.cmt"));
}

// A commit's new files and the files its step changed in place are on the disk before its
// record, and the record is before it takes its name.
TEST(LeagueJournal, ACommitFlushesItsFilesAndItsRecordBeforeTheRecordStands)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    WriteWholeFile(base + ".bud", "old budgets");
    int owner = 0;
    WatchHeld(&owner, base);
    {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        sch.Write("AB");
        sch.Close();
    }
    WriteWholeFile(base + ".bud.new-xyz789", "new budgets");
    std::vector<std::string> events;
    g_events = &events;
    CLeagueJournal::Commit(base, {{base + ".bud", base + ".bud.new-xyz789"}});
    g_events = nullptr;
    UnwatchHeld(&owner);
    const auto at = [&events](const std::string& event) {
        return std::find(events.begin(), events.end(), event) - events.begin();
    };
    const auto recordStands = at("rename liga.cmt");
    ASSERT_LT(recordStands, std::ssize(events));
    EXPECT_LT(at("sync liga.bud.new-xyz789"), recordStands);
    EXPECT_LT(at("sync liga.sch"), recordStands);
    const auto recordSynced = std::find_if(events.begin(), events.end(), [](const std::string& e) {
        return e.starts_with("sync liga.cmt.new-");
    });
    EXPECT_LT(recordSynced - events.begin(), recordStands);
}

namespace {

// The file changes a load's recovery makes: the n-th one (counted from 1) kills the program,
// or fails with EACCES when its path ends as `failAt` says; 0: none.
int g_killAtChange = 0;
std::string g_failChangeOf;
std::function<void(const std::string&)> g_beforeUnlink;  // while set, sees each path unlink is given
int Change(const char* path)
{
    if (g_killAtChange > 0 && --g_killAtChange == 0)
        ::_exit(4);
    if (!g_failChangeOf.empty() && path && std::string(path).ends_with(g_failChangeOf)) {
        errno = EACCES;
        return -1;
    }
    return 0;
}

// How a child process that runs `body` ends: 4 when a change of its kills it (g_killAtChange,
// set inside), 0 when the body ends first, 5 when it throws.
int ExitOfChild(const std::function<void()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            body();
        } catch (...) {
            ::_exit(5);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The renames of a commit: the n-th one (counted from 1) kills the program; 0: none.
int g_killAtRename = 0;
int g_failAtRename = 0;  // the same, failing with an I/O error
extern "C" int rename(const char* from, const char* to)
{
    if (g_killAtRename > 0 && std::string(to).find(".new-") == std::string::npos && --g_killAtRename == 0)
        ::_exit(3);
    if (Change(to) != 0)
        return -1;
    if (g_failAtRename > 0 && std::string(to).find(".new-") == std::string::npos && --g_failAtRename == 0) {
        errno = EIO;
        return -1;
    }
    NoteEvent("rename", to);
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

namespace {

// A league whose program was killed inside a save, after its commit record, with
// `renamesDone` renames done. What the save left (all its new files in place) is `saved`.
struct KilledCommit {
    TempDir dir;
    std::string base = LeagueFilePath(dir.Path(), "liga", "");
    std::map<std::string, std::string> saved;

    explicit KilledCommit(int renamesDone)
    {
        WriteWholeFile(base + ".bud", "old budgets");
        WriteWholeFile(base + ".sta", "old statistics");
        WriteWholeFile(base + ".sch", "0123456789");
        WriteWholeFile(base + ".sal", "contracts");
        WriteWholeFile(base + ".bud.new-xyz789", "new budgets!");
        WriteWholeFile(base + ".sta.new-abc123", "new statistics");
        EXPECT_EXIT(
            {
                int owner = 0;
                WatchHeld(&owner, base);
                CFileStream sch(base + ".sch", CFileStream::ModeWrite);
                sch.Write("AB");
                sch.Close();
                g_killAtRename = 2 + renamesDone;  // the record first
                CLeagueJournal::Commit(base, {{base + ".bud", base + ".bud.new-xyz789"},
                                              {base + ".sta", base + ".sta.new-abc123"}});
                std::exit(0);
            },
            ::testing::ExitedWithCode(3), "");
        // The killed program's lock file stays, unlocked: the hold's, not the journal's.
        std::filesystem::remove(base + CLeagueHold::kExtension);
        saved = {{"liga.bud", "new budgets!"},
                 {"liga.sta", "new statistics"},
                 {"liga.sch", "AB23456789"},
                 {"liga.sal", "contracts"}};
    }
};

}  // namespace

TEST(LeagueJournal, ACommitCutShortIsFinishedByTheLoad)
{
    const KilledCommit killed(1);  // the budgets are in, the statistics are not
    EXPECT_EQ(ReadWholeFile(killed.base + ".bud"), "new budgets!");
    EXPECT_EQ(ReadWholeFile(killed.base + ".sta"), "old statistics");
    EXPECT_EQ(RecoverHeld(killed.base), CLeagueJournal::Recovery::Finished);
    EXPECT_EQ(FolderSnapshot(killed.dir.Path()), killed.saved);
}

// A commit whose rename fails puts back what it had renamed, and the load takes the step back,
// as the failure said.
TEST(LeagueJournal, ACommitThatFailsHalfWayIsPutBack)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".bud", "old budgets");
    WriteWholeFile(base + ".sch", "0123456789");
    WriteWholeFile(base + ".bud.new-xyz789", "new budgets");
    const auto saved = FolderSnapshot(dir.Path());
    int owner = 0;
    WatchHeld(&owner, base);
    {
        CFileStream sch(base + ".sch", CFileStream::ModeWrite);
        sch.Write("AB");
        sch.Close();
    }
    WriteWholeFile(base + ".sta.new-abc123", "new statistics");
    g_failAtRename = 3;  // the record, the budgets, then the statistics
    EXPECT_THROW(CLeagueJournal::Commit(base, {{base + ".bud", base + ".bud.new-xyz789"},
                                               {base + ".sta", base + ".sta.new-abc123"}}),
                 CFileException);
    g_failAtRename = 0;
    EXPECT_EQ(ReadWholeFile(base + ".bud"), "old budgets");
    EXPECT_FALSE(std::filesystem::exists(base + ".sta"));
    UnwatchHeld(&owner);
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::TakenBack);
    auto expected = saved;
    expected.erase("liga.bud.new-xyz789");  // gone with the failed commit; a save writes it anew
    EXPECT_EQ(FolderSnapshot(dir.Path()), expected);
}

namespace {

// The league's files in `from` copied into `to` as a copy of the folder keeps them, times too;
// the lock file, the hold's, is left out.
void CopyLeague(const std::string& from, const std::string& to)
{
    for (const auto& e : std::filesystem::directory_iterator(from))
        if (e.path().extension() != CLeagueHold::kExtension) {
            const auto copy = std::filesystem::path(to) / e.path().filename();
            std::filesystem::copy_file(e.path(), copy, std::filesystem::copy_options::overwrite_existing);
            std::filesystem::last_write_time(copy, std::filesystem::last_write_time(e.path()));
        }
}

}  // namespace

// A commit that fails half way, killed at any of its calls or of its undoing (a new file linked
// back under its work name while it still stands in place), leaves a league its load finishes
// or takes back, never one it refuses; and so does that load killed at any of its own calls.
TEST(LeagueJournal, ACommitFailedHalfWayAndKilledAnywhereIsFinishedOrTakenBack)
{
    const std::map<std::string, std::string> old = {
        {"liga.bud", "old budgets"}, {"liga.sta", "old statistics"}, {"liga.sch", "0123456789"}};
    const std::map<std::string, std::string> made = {
        {"liga.bud", "new budgets"}, {"liga.sta", "new statistics"}, {"liga.sch", "AB23456789"}};
    // The league's files once a load opened the league in `folder`.
    const auto loaded = [](const std::string& folder) {
        try {
            RecoverHeld(LeagueFilePath(folder, "liga", ""));
        } catch (const CFileException& e) {
            ADD_FAILURE() << e.Path() << ": " << e.Cause();
        }
        auto left = FolderSnapshot(folder);
        left.erase("liga" + std::string(CLeagueHold::kExtension));
        return left;
    };
    long n = 1;
    for (;; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        TempDir dir, killed;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        for (const auto& [name, bytes] : old)
            WriteWholeFile(dir.File(name), bytes);
        int owner = 0;
        WatchHeld(&owner, base);
        {
            CFileStream sch(base + ".sch", CFileStream::ModeWrite);
            sch.Write("AB");
            sch.Close();
        }
        WriteWholeFile(base + ".bud.new-xyz789", "new budgets");
        WriteWholeFile(base + ".sta.new-abc123", "new statistics");
        bool wasKilled = false;
        {
            FileFaults kill(FileFaults::Mode::Kill, n);
            kill.KillInto(dir.Path(), killed.Path());
            g_failAtRename = 3;  // the record, the budgets, then the statistics
            EXPECT_THROW(CLeagueJournal::Commit(base, {{base + ".bud", base + ".bud.new-xyz789"},
                                                       {base + ".sta", base + ".sta.new-abc123"}}),
                         CFileException);
            g_failAtRename = 0;
            wasKilled = kill.Killed();
            ASSERT_FALSE(kill.CopyFailed());
        }
        UnwatchHeld(&owner);
        if (!wasKilled)
            break;
        long loadCalls = 0;
        std::map<std::string, std::string> once;
        {
            TempDir copy;
            CopyLeague(killed.Path(), copy.Path());
            const FileFaults count;
            once = loaded(copy.Path());
            loadCalls = count.Calls();
        }
        EXPECT_TRUE(once == made || once == old) << ::testing::PrintToString(once);
        for (long m = 1; m <= loadCalls; ++m) {
            SCOPED_TRACE("its load killed at call " + std::to_string(m));
            TempDir copy, killedAgain;
            CopyLeague(killed.Path(), copy.Path());
            {
                FileFaults kill(FileFaults::Mode::Kill, m);
                kill.KillInto(copy.Path(), killedAgain.Path());
                try {
                    RecoverHeld(LeagueFilePath(copy.Path(), "liga", ""));
                } catch (const CFileException&) {
                }
                ASSERT_TRUE(kill.Killed());
            }
            std::filesystem::remove(LeagueFilePath(killedAgain.Path(), "liga", CLeagueHold::kExtension));
            EXPECT_EQ(loaded(killedAgain.Path()), once);
        }
    }
    EXPECT_GT(n, 8);
}

// A commit that fails at any of its calls, whose undoing then fails once at any later call (the
// step's mark not put back, so its record stands), leaves a league its load finishes or takes
// back: the new files the standing record names outlive their replacements' clean-up.
TEST(LeagueJournal, ACommitFailedAnywhereWhoseUndoingFailedOnceIsFinishedOrTakenBack)
{
    const std::map<std::string, std::string> old = {{"liga.bud", "old budgets"}, {"liga.sta", "old statistics"}};
    const std::map<std::string, std::string> made = {{"liga.bud", "new budgets"}, {"liga.sta", "new statistics"}};
    long calls = 0;
    for (long n = 1; n == 1 || n <= calls; ++n)
        for (long again = n + 1; again <= std::max(calls, n + 1); ++again) {
            SCOPED_TRACE("failed at call " + std::to_string(n) + ", then at " + std::to_string(again));
            TempDir dir;
            const std::string base = LeagueFilePath(dir.Path(), "liga", "");
            for (const auto& [name, bytes] : old)
                WriteWholeFile(dir.File(name), bytes);
            int owner = 0;
            WatchHeld(&owner, base);
            {
                CFileStream touch(base + ".sch", CFileStream::ModeCreate);  // a step of its own
                touch.Write("x");
            }
            {
                CFileReplacement bud(base + ".bud"), sta(base + ".sta");
                std::vector<CLeagueJournal::Replacement> replaced;
                for (CFileReplacement* r : {&bud, &sta})
                    r->Write([&](const std::string& work) {
                        WriteWholeFile(work, made.at(NameOf(r->Path())));
                        replaced.push_back({r->Path(), work});
                    });
                FileFaults faults(calls ? FileFaults::Mode::Once : FileFaults::Mode::Count, n);
                faults.FailAgainAt(again);
                try {
                    CLeagueJournal::Commit(base, replaced);
                } catch (const CFileException&) {
                }
                if (!calls)
                    calls = faults.Calls();
            }
            UnwatchHeld(&owner);
            std::filesystem::remove(base + ".sch");
            std::map<std::string, std::string> left;
            try {
                RecoverHeld(base);
                left = FolderSnapshot(dir.Path());
            } catch (const CFileException& e) {
                ADD_FAILURE() << e.Path() << ": " << e.Cause();
            }
            left.erase("liga" + std::string(CLeagueHold::kExtension));
            left.erase("liga.sch");
            EXPECT_TRUE(left == made || left == old) << ::testing::PrintToString(left);
        }
    EXPECT_GT(calls, 6);
}

// A commit of no step of its own that fails takes away only the record it wrote: one that
// stood before it stays.
TEST(LeagueJournal, AFailedCommitOfNoStepKeepsTheRecordThatStood)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".bud", "old budgets");
    WriteWholeFile(base + ".bud.new-xyz789", "new budgets");
    WriteWholeFile(base + ".cmt", "the record that stood");
    int owner = 0;
    CLeagueHold::Take(&owner, base);
    g_failAtRename = 2;  // the record, then the budgets
    EXPECT_THROW(CLeagueJournal::Commit(base, {{base + ".bud", base + ".bud.new-xyz789"}}), CFileException);
    g_failAtRename = 0;
    CLeagueHold::LetAll(&owner);
    EXPECT_EQ(ReadWholeFile(base + ".cmt"), "the record that stood");
    EXPECT_EQ(ReadWholeFile(base + ".bud"), "old budgets");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"liga.bud", "liga.bud.new-xyz789", "liga.cmt"}));
}

// A league another program holds is that program's: this one (refused when it tried to take
// it, or never having tried) opens no step, commits nothing, takes nothing back and changes none
// of its files. Nor does it change a league it let go, which no owner of it holds any more.
TEST(LeagueJournal, OnlyTheProgramThatHoldsALeagueChangesIt)
{
    struct Case {
        const char* what;
        const char* named;  // the extension of the file the refusal names
        std::function<void(const std::string& base)> change;
    };
    const Case changes[] = {
        {"a write", ".sch",
         [](const std::string& base) {
             CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
             sch.Seek(2);
             sch.Write("XY");
             sch.Close();
         }},
        {"a cut", ".sch",
         [](const std::string& base) {
             CFileStream sch(base + ".sch", CFileStream::ModeWrite);
             sch.SetLength(2);
         }},
        {"a replacement", ".sch",
         [](const std::string& base) {
             CFileStream sch(base + ".sch", CFileStream::ModeCreate);
             sch.Write("empty");
             sch.Close();
         }},
        {"a removal", ".sch", [](const std::string& base) { CFileStream::Remove(base + ".sch"); }},
        {"a commit", ".cmt", [](const std::string& base) { CLeagueJournal::Commit(base, {}); }},
        {"a recovery", ".und", [](const std::string& base) { CLeagueJournal::Recover(base); }},
        {"a discard", ".und", [](const std::string& base) { CLeagueJournal::Discard(base); }},
    };
    for (const bool otherHolds : {true, false})
        for (const bool taken : {true, false})
            for (const Case& c : changes) {
                if (!otherHolds && !taken)
                    continue;  // a league nobody holds and this program never took: files like any other
                const std::string what = std::string(c.what) + (otherHolds ? ", another program holding it" : "") +
                                         (taken ? ", taken by this program and let go" : ", never taken");
                TempDir dir;
                const std::string base = LeagueFilePath(dir.Path(), "liga", "");
                WriteWholeFile(base + ".sch", "0123456789");
                WriteWholeFile(base + ".cmt", "the other program's mark");
                OtherProgram other(otherHolds ? base : dir.File("other"));
                ASSERT_TRUE(other.Holds()) << what;
                const auto before = FolderSnapshot(dir.Path());
                int owner = 0;
                if (taken) {
                    EXPECT_EQ(CLeagueJournal::Take(&owner, base), !otherHolds) << what;
                    CLeagueJournal::Let(&owner);
                }
                try {
                    c.change(base);
                    ADD_FAILURE() << what << ": let pass";
                } catch (const CFileException& e) {
                    EXPECT_EQ(e.Path(), base + c.named) << what;
                    EXPECT_EQ(e.Cause(), otherHolds ? "another program has the league open"
                                                    : "the league is not open in this program")
                        << what;
                }
                EXPECT_EQ(FolderSnapshot(dir.Path()), before) << what;
            }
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
                ~Owner() { UnwatchHeld(this); }
            };
            static Owner* owner = nullptr;
            static Owner made;  // made before the journal's first use
            owner = &made;
            WatchHeld(owner, base);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

using namespace journal_forgery;

namespace {

// A league with a step left open by a program that ended without saving: what the last save
// left, and what the step made of it.
struct OpenStep {
    TempDir dir;
    std::string base = LeagueFilePath(dir.Path(), "liga", "");
    std::map<std::string, std::string> saved;  // the folder at the last save
    std::map<std::string, std::string> left;   // with the step's changes and its journal files

    OpenStep()
    {
        WriteWholeFile(base + ".sch", "0123456789");
        WriteWholeFile(base + ".tra", "abcdef    ");
        WriteWholeFile(base + ".rec", "records");
        WriteWholeFile(base + ".box", "box");
        WriteWholeFile(base + ".sal", "contracts");
        WriteWholeFile(base + ".lge", "header");
        WriteWholeFile(base + ".dta", "rosters");
        WriteWholeFile(dir.File("fnames.txt"), "names");
        WriteWholeFile(dir.File("other.dta"), "other rosters");
        saved = FolderSnapshot(dir.Path());
        Play(base);
        left = FolderSnapshot(dir.Path());
    }
    static void Play(const std::string& base)
    {
        int owner = 0;
        WatchHeld(&owner, base);
        {
            CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
            sch.Seek(2);
            sch.Write("XY");
            sch.Close();
            CFileStream tra(base + ".tra", CFileStream::ModeWrite);
            tra.SetLength(3);
            tra.Close();
            CFileStream rec(base + ".rec", CFileStream::ModeCreate);
            rec.Write("new records");
            rec.Close();
            CFileStream pbp(base + ".pbp", CFileStream::ModeCreate);
            pbp.Write("made in the step");
            pbp.Close();
        }
        CFileStream::Remove(base + ".box");
        UnwatchHeld(&owner);
    }
    std::string Und() const { return base + ".und"; }
    std::string Cmt() const { return base + ".cmt"; }
};

// A well-framed undo record with a right checksum: what only a deliberate forgery looks like.
std::string Record(char kind, const std::string& extension, int64_t value, const std::string& payload = "")
{
    std::string body(1, kind);
    PutText(body, extension);
    if (kind != 'R')
        Put(body, static_cast<uint64_t>(value), 8);
    body += payload;
    const uint64_t length = 4 + body.size() + 12;
    std::string out;
    Put(out, length, 4);
    out += body;
    Put(out, Fnv(out), 8);
    Put(out, length, 4);
    return out;
}

// The step's log with `records` added, its header counting them.
std::string LogWith(const std::string& log, const std::string& records)
{
    std::string out = log + records;
    std::string state;
    Put(state, out.size(), 8);
    Put(state, Get(log, 16, 8), 8);
    Put(state, Fnv(state), 8);
    return out.replace(8, 24, state);
}

// A commit record of the log's step naming `work` -> `target` with a made-up length and digest,
// replacing no file.
std::string CommitNaming(const std::string& log, const std::string& work, const std::string& target)
{
    std::string out = "KORCMT03C";
    Put(out, Get(log, 32, 8), 8);
    PutText(out, "liga");
    Put(out, work.empty() ? 0 : 1, 4);
    if (!work.empty()) {
        PutText(out, work);
        PutText(out, target);
        Put(out, 5, 8);
        Put(out, 1, 8);
        Put(out, static_cast<uint64_t>(-1), 8);
        Put(out, 0, 8);
        Put(out, 0, 4);
    }
    Put(out, Fnv(out), 8);
    return out;
}

// The log with its state word rewritten (its length kept): `code` as the state codes on the disk.
std::string WithStateCode(const std::string& log, uint64_t code)
{
    std::string state;
    Put(state, Get(log, 8, 8), 8);
    Put(state, code, 8);
    Put(state, Fnv(state), 8);
    return std::string(log).replace(8, 24, state);
}

// The log's header alone, counting no record.
std::string HeaderOnly(const std::string& log)
{
    std::string header = log.substr(0, IdentitySumAt(log) + 8);
    std::string state;
    Put(state, header.size(), 8);
    Put(state, Get(log, 16, 8), 8);
    Put(state, Fnv(state), 8);
    return header.replace(8, 24, state);
}

// The log with the byte that says whose its step is set to `whose`, its checksum rewritten.
std::string WithStepOf(std::string log, char whose)
{
    const size_t sumAt = IdentitySumAt(log);
    log[sumAt - 1] = whose;
    std::string sum;
    Put(sum, Fnv(log.substr(32, sumAt - 32)), 8);
    return log.replace(sumAt, 8, sum);
}

// The open-step mark of another step than the log's.
std::string MarkOfAnotherStep(const std::string& log)
{
    std::string out = "KORCMT04O";
    Put(out, Get(log, 32, 8) + 1, 8);
    PutText(out, "liga");
    Put(out, 0, 4);
    Put(out, Fnv(out), 8);
    return out;
}

// Where the payload of the log's first 'B' record for `extension` starts.
size_t PayloadOf(const std::string& log, const std::string& extension)
{
    std::string head = "B";
    PutText(head, extension);
    return log.find(head) + head.size() + 8;
}

std::string ForeignLog()
{
    // Another save of the same league: its step was taken back, and its log kept aside.
    OpenStep other;
    return ReadWholeFile(other.Und());
}

}  // namespace

// Damaged journal files: each is refused before anything changes, or applied exactly.
TEST(LeagueJournal, DamagedJournalFilesAreRefusedOrAppliedExactly)
{
    enum Outcome { Refused, TakenBack, Committed, LogSwept, Stopped, StoppedTakenBack, Damaged };
    struct Case {
        const char* what;
        std::function<void(OpenStep&)> damage;
        Outcome outcome;
        const char* file;  // the file a refusal names
    };
    const std::string log = [] { return ReadWholeFile(OpenStep().Und()); }();
    const auto setLog = [](const std::string& bytes) { return [bytes](OpenStep& s) { WriteWholeFile(s.Und(), bytes); }; };
    const auto addRecords = [](std::string records) {
        return [records](OpenStep& s) { WriteWholeFile(s.Und(), LogWith(ReadWholeFile(s.Und()), records)); };
    };
    std::string random(log.size(), '\0');
    std::mt19937 draw(7);
    for (char& c : random)
        c = static_cast<char>(draw());
    const Case cases[] = {
        {"the log as it was left", [](OpenStep&) {}, TakenBack, ""},
        {"random bytes", setLog(random), Refused, ".und"},
        {"zeros", setLog(std::string(log.size(), '\0')), Refused, ".und"},
        // A header or a mark whose bytes are not there: the journal goes, and the league's
        // checks decide. A log damaged so says so, whichever boot it is of.
        {"cut to its first bytes", [](OpenStep& s) { std::filesystem::resize_file(s.Und(), 5); }, Damaged, ""},
        {"an empty log beside the open step", [](OpenStep& s) { std::filesystem::resize_file(s.Und(), 0); }, Damaged,
         ""},
        {"an empty mark beside a log of another boot",
         [](OpenStep& s) {
             WriteWholeFile(s.Und(), OfAnotherBoot(ReadWholeFile(s.Und()), false));
             WriteWholeFile(s.Cmt(), "");
         },
         StoppedTakenBack, ""},
        {"an empty mark beside a sealed log of this boot", [](OpenStep& s) { WriteWholeFile(s.Cmt(), ""); }, Refused,
         ".cmt"},
        {"cut to half",
         [](OpenStep& s) { std::filesystem::resize_file(s.Und(), std::filesystem::file_size(s.Und()) / 2); }, Refused,
         ".und"},
        {"a byte changed", [](OpenStep& s) { WriteBytesAt(s.Und(), static_cast<long long>(ReadWholeFile(s.Und()).size()) - 30, "?"); },
         Refused, ".und"},
        {"a log of another save", [](OpenStep& s) { WriteWholeFile(s.Und(), ForeignLog()); }, Refused, ".und"},
        {"no log beside the open step", [](OpenStep& s) { std::filesystem::remove(s.Und()); }, Refused, ".cmt"},
        {"no open step beside the log", [](OpenStep& s) { std::filesystem::remove(s.Cmt()); }, Refused, ".und"},
        // A kill as a step opened: its log was made, its header and mark not yet written.
        {"an empty log and no open step",
         [](OpenStep& s) {
             std::filesystem::remove(s.Cmt());
             WriteWholeFile(s.Und(), "");
         },
         LogSwept, ""},
        {"the start of a header and no open step",
         [&log](OpenStep& s) {
             std::filesystem::remove(s.Cmt());
             WriteWholeFile(s.Und(), log.substr(0, 5));
         },
         LogSwept, ""},
        {"the start of another file's bytes and no open step",
         [](OpenStep& s) {
             std::filesystem::remove(s.Cmt());
             WriteWholeFile(s.Und(), "KORX");
         },
         Refused, ".und"},
        {"a huge length", addRecords(Record('L', ".car", int64_t{1} << 40)), Refused, ".und"},
        {"another league's file",
         addRecords(Record('L', ".dub", 5) + Record('R', ".dub", 0, "other.dta")), Refused, ".und"},
        {"the header over the contracts", addRecords(Record('R', ".sal", 0, "liga.lge")), Refused, ".und"},
        {"the name list over the rosters",
         addRecords(Record('L', ".dta", 7) + Record('R', ".dta", 0, "fnames.txt")), Refused, ".und"},
        {"bytes past the file's first length", addRecords(Record('L', ".dta", 7) + Record('B', ".dta", 5, "xxxx")),
         Refused, ".und"},
        {"the removal of a file the step found there", addRecords(Record('L', ".sal", -1)), Refused, ".und"},
        {"an old self that is not there",
         addRecords(Record('L', ".dta", 7) + Record('R', ".dta", 0, "liga.dta.old-000009")), Refused, ".und"},
        {"an old-style commit record", [](OpenStep& s) { WriteWholeFile(s.Cmt(), "league commit\nend\n"); }, Refused,
         ".cmt"},
        {"a commit record naming a missing work file",
         [](OpenStep& s) { WriteWholeFile(s.Cmt(), CommitNaming(ReadWholeFile(s.Und()), "liga.sta.new-abc123", "liga.sta")); },
         TakenBack, ""},
        {"an empty commit record of the step",
         [](OpenStep& s) { WriteWholeFile(s.Cmt(), CommitNaming(ReadWholeFile(s.Und()), "", "")); }, Committed, ""},
        // One checksummed byte changed, the rest well-formed.
        {"a byte of a record's old bytes changed",
         [](OpenStep& s) {
             std::string log = ReadWholeFile(s.Und());
             log[PayloadOf(log, ".sch")] = '9';
             WriteWholeFile(s.Und(), log);
         },
         Refused, ".und"},
        // A log marked taken back (by a load killed before it removed it) speaks only for its
        // own step: beside another step's journal it is not told, and nothing of that goes.
        {"a log marked taken back beside another step's open mark",
         [](OpenStep& s) {
             WriteWholeFile(s.Cmt(), MarkOfAnotherStep(ReadWholeFile(s.Und())));
             WriteWholeFile(s.Und(), WithStateCode(ReadWholeFile(s.Und()), 2));
         },
         Refused, ".und"},
        {"a log marked taken back beside another step's commit record",
         [](OpenStep& s) {
             std::string other = ReadWholeFile(s.Und());
             other[32] = static_cast<char>(other[32] ^ 1);
             WriteWholeFile(s.Cmt(), CommitNaming(other, "liga.sta.new-abc123", "liga.sta"));
             WriteWholeFile(s.base + ".sta.new-abc123", "stats");
             WriteWholeFile(s.Und(), WithStateCode(ReadWholeFile(s.Und()), 5));
         },
         Refused, ".cmt"},
        // A take-back is marked under way only when its log holds records to take back.
        {"a take-back under way of a log without records",
         [](OpenStep& s) { WriteWholeFile(s.Und(), WithStateCode(HeaderOnly(ReadWholeFile(s.Und())), 8)); }, Refused,
         ".und"},
        {"the open mark's kind changed to a commit",
         [](OpenStep& s) {
             std::string mark = ReadWholeFile(s.Cmt());
             mark[8] = 'C';
             WriteWholeFile(s.Cmt(), mark);
         },
         Refused, ".cmt"},
        // Forgeries with right checksums.
        {"the step marked a creation's",
         [](OpenStep& s) { WriteWholeFile(s.Und(), WithStepOf(ReadWholeFile(s.Und()), 1)); }, TakenBack, ""},
        {"a step neither the league's nor a creation's",
         [](OpenStep& s) { WriteWholeFile(s.Und(), WithStepOf(ReadWholeFile(s.Und()), 2)); }, Refused, ".und"},
        {"a file grown past its length at the step's start",
         [](OpenStep& s) {
             const int64_t longer = CLeagueJournal::LargestLength(".sal") - 1;
             WriteWholeFile(s.Und(), LogWith(ReadWholeFile(s.Und()),
                                             Record('L', ".sal", longer) + Record('B', ".sal", longer - 1, "x")));
         },
         Refused, ".und"},
        // The files are not those the step found.
        {"a file the step did not touch changed since",
         [](OpenStep& s) { WriteWholeFile(s.base + ".lge", "HEADER"); },
         Refused, ".und"},
        {"a league file made since the step began", [](OpenStep& s) { WriteWholeFile(s.base + ".car", "careers"); },
         Refused, ".und"},
        {"a folder in the place of a file the step made",
         [](OpenStep& s) {
             std::filesystem::remove(s.base + ".pbp");
             std::filesystem::create_directory(s.base + ".pbp");
         },
         Refused, ".und"},
        // Nothing but a plain file is read as a journal file, and nothing waits on one.
        {"a folder as the commit record",
         [](OpenStep& s) {
             std::filesystem::remove(s.Cmt());
             std::filesystem::create_directory(s.Cmt());
         },
         Refused, ".cmt"},
        {"a named pipe as the undo log",
         [](OpenStep& s) {
             std::filesystem::remove(s.Und());
             ASSERT_EQ(::mkfifo(s.Und().c_str(), 0644), 0);
         },
         Refused, ".und"},
    };
    for (const Case& c : cases) {
        OpenStep step;
        c.damage(step);
        const auto before = FolderSnapshot(step.dir.Path());
        std::string refusal;
        std::vector<std::string> takenBack;
        try {
            const auto result = RecoverHeld(step.base, &takenBack);
            EXPECT_EQ(result, c.outcome == TakenBack   ? CLeagueJournal::Recovery::TakenBack
                              : c.outcome == Committed ? CLeagueJournal::Recovery::Finished
                              : c.outcome == Damaged   ? CLeagueJournal::Recovery::DamagedLog
                              : c.outcome == Stopped || c.outcome == StoppedTakenBack
                                  ? CLeagueJournal::Recovery::TakenBackAfterStop
                                  : CLeagueJournal::Recovery::None)
                << c.what;
        } catch (const CLeagueJournalRefusal& e) {
            refusal = e.Path();
            EXPECT_NE(e.Cause().find("No file of the league was changed."), std::string::npos) << c.what;
            EXPECT_EQ(e.Cause().find("The league was not loaded."), e.Cause().find("\n\n") + 2) << c.what;
            EXPECT_NE(e.Cause().find("\n\n"), 0U) << c.what << ": a refusal says why";
        }
        const auto after = FolderSnapshot(step.dir.Path());
        switch (c.outcome) {
        case Refused:
            EXPECT_EQ(refusal, step.base + c.file) << c.what;
            EXPECT_EQ(after, before) << c.what;
            break;
        case TakenBack:
        case StoppedTakenBack:
            EXPECT_EQ(refusal, "") << c.what;
            EXPECT_EQ(after, step.saved) << c.what;
            EXPECT_EQ(takenBack, (std::vector<std::string>{".sch", ".tra", ".rec", ".pbp", ".box"})) << c.what;
            break;
        case LogSwept:
        case Stopped:
        case Damaged: {
            EXPECT_EQ(refusal, "") << c.what;
            auto kept = before;
            kept.erase("liga.und");
            kept.erase("liga.cmt");
            for (auto it = kept.begin(); it != kept.end();)
                it = it->first.find(".old-") != std::string::npos ? kept.erase(it) : std::next(it);
            EXPECT_EQ(after, kept) << c.what;
            break;
        }
        case Committed: {
            EXPECT_EQ(refusal, "") << c.what;
            auto kept = step.left;
            kept.erase("liga.und");
            kept.erase("liga.cmt");
            for (auto it = kept.begin(); it != kept.end();)
                it = it->first.find(".old-") != std::string::npos ? kept.erase(it) : std::next(it);
            EXPECT_EQ(after, kept) << c.what;
            break;
        }
        }
    }
}

// A record the disk did not take whole is cut off, and the change it guarded is not made: the
// step's later changes are still taken back.
TEST(LeagueJournal, ATornAppendIsCutOffAndFailsItsChange)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    WriteWholeFile(base + ".car", std::string(4000, 'c'));
    const auto saved = FolderSnapshot(dir.Path());
    int owner = 0;
    WatchHeld(&owner, base);
    {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        sch.Write("AB");
        sch.Close();
    }
    uintmax_t logLength = 0;
    FailACareerChangeForWantOfRoom(base, &logLength);
    EXPECT_EQ(ReadWholeFile(base + ".car"), std::string(4000, 'c'));
    // Only whole records stay, each counted by the header.
    const std::string log = ReadWholeFile(base + ".und");
    EXPECT_LT(log.size(), logLength + 1000);
    EXPECT_EQ(Get(log, 8, 8), log.size());
    // The step holds half an action now: it takes no further change and is never committed.
    EXPECT_TRUE(CLeagueJournal::Failed(base));
    EXPECT_THROW(
        {
            CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
            sch.Seek(8);
            sch.Write("YZ");
        },
        CFileException);
    EXPECT_THROW(CLeagueJournal::Commit(base, {}), CFileException);
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "AB23456789");
    UnwatchHeld(&owner);
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::TakenBack);
    EXPECT_EQ(FolderSnapshot(dir.Path()), saved);
}

TEST(LeagueJournal, AFailedStepIsTakenBackAtOnceAndTheLeagueGoesOn)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    WriteWholeFile(base + ".car", std::string(4000, 'c'));
    int owner = 0;
    WatchHeld(&owner, base);
    const auto saved = FolderSnapshot(dir.Path());
    EXPECT_EQ(CLeagueJournal::NextFailureReport(), CLeagueJournal::FailureReport::None);
    {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        sch.Write("AB");
        sch.Close();
        CFileStream made(base + ".tra", CFileStream::ModeCreate);
        made.Write("new");
        made.Close();
    }
    FailACareerChangeForWantOfRoom(base);
    // One failure, one report in an input: the first says its changes are taken back, the rest
    // are not shown, and a refused change names the change that failed.
    EXPECT_EQ(CLeagueJournal::NextFailureReport(), CLeagueJournal::FailureReport::First);
    EXPECT_EQ(CLeagueJournal::NextFailureReport(), CLeagueJournal::FailureReport::Told);
    try {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        sch.Write("EF");
        ADD_FAILURE() << "a change after the failure was made";
    } catch (const CFileException& e) {
        EXPECT_TRUE(e.Cause().ends_with("(liga.car: the league's undo log liga.und could not note the change: File too "
                                        "large)"))
            << e.Cause();
    }
    EXPECT_EQ(CLeagueJournal::NextFailureReport(), CLeagueJournal::FailureReport::Told);
    // A press of the player after it (a dialog's OK) is told again.
    CLeagueJournal::NoteNewInput();
    EXPECT_EQ(CLeagueJournal::NextFailureReport(), CLeagueJournal::FailureReport::First);

    std::vector<std::string> recovered;
    CLeagueJournal::TakeBackFailed(base, &recovered);
    EXPECT_FALSE(CLeagueJournal::Failed(base));
    EXPECT_EQ(CLeagueJournal::NextFailureReport(), CLeagueJournal::FailureReport::None);
    EXPECT_EQ(FolderSnapshot(dir.Path()), saved);
    EXPECT_NE(std::find(recovered.begin(), recovered.end(), ".tra"), recovered.end());
    // Still held and watched: the next action's changes are noted and committed as ever.
    {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        sch.Write("CD");
        sch.Close();
    }
    CLeagueJournal::Commit(base, {});
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "CD23456789");
    EXPECT_FALSE(std::filesystem::exists(base + ".und"));
    UnwatchHeld(&owner);
}

TEST(LeagueJournal, AStoppedActionFailsEveryWatchedLeagueButNoOther)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    int owner = 0;
    WatchHeld(&owner, base);
    // A failure of a file that is no league's (a save's work file) fails nothing.
    CLeagueJournal::NoteFailure(CFileException(base + ".sch.new-abcdef", "full"));
    CLeagueJournal::NoteFailure(CFileException(dir.Path() + "/other.sch", "full"));
    EXPECT_FALSE(CLeagueJournal::Failed(base));
    CLeagueJournal::NoteStopped();
    EXPECT_TRUE(CLeagueJournal::Failed(base));
    // Nothing was changed: the take-back has nothing to do, and ends the failure.
    CLeagueJournal::TakeBackFailed(base);
    EXPECT_FALSE(CLeagueJournal::Failed(base));
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "0123456789");
    UnwatchHeld(&owner);
}

TEST(LeagueJournal, ACutBlankTailComesBackAsBlanks)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    const std::string before = "log" + std::string(20, ' ');
    WriteWholeFile(base + ".pbp", before);
    int owner = 0;
    WatchHeld(&owner, base);
    {
        CFileStream pbp(base + ".pbp", CFileStream::ModeReadWrite);
        pbp.SetLength(5);
        pbp.Close();
    }
    UnwatchHeld(&owner);
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::TakenBack);
    EXPECT_EQ(ReadWholeFile(base + ".pbp"), before);
}

// A league let go with a step open leaves its log sealed: whole on the disk, so that a load
// after a restart takes it back as the last save, not as what a stopped system left.
TEST(LeagueJournal, ALeagueLetGoLeavesItsLogSealed)
{
    OpenStep step;
    const std::string log = ReadWholeFile(step.Und());
    EXPECT_EQ(Get(log, 16, 8), 1u);
    WriteWholeFile(step.Und(), OfAnotherBoot(log, Get(log, 16, 8) == 1));
    EXPECT_EQ(RecoverHeld(step.base), CLeagueJournal::Recovery::TakenBack);
    EXPECT_EQ(FolderSnapshot(step.dir.Path()), step.saved);
}

namespace {

// An owner that takes the league without a load's recovery (Setup League writing under its
// name) over a journal left behind: its first change is refused, the folder left as it was.
void ExpectNoStepOpensOver(const std::string& base, const std::string& folder)
{
    const auto before = FolderSnapshot(folder);
    int owner = 0;
    ASSERT_TRUE(CLeagueJournal::Take(&owner, base));
    EXPECT_TRUE(CLeagueJournal::JournalLeft(base));
    EXPECT_THROW(
        {
            CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
            sch.Write("Z");
        },
        CFileException);
    CLeagueJournal::Let(&owner);
    EXPECT_EQ(FolderSnapshot(folder), before);
}

}  // namespace

// No step opens over a journal that no load has ended: an owner that takes the league without
// a load's recovery (Setup League writing under its name) is refused its first change, and the
// log that takes the left step back stays as it was, for the load to apply.
TEST(LeagueJournal, NoStepOpensOverAJournalLeftBehind)
{
    OpenStep step;
    ExpectNoStepOpensOver(step.base, step.dir.Path());
    EXPECT_EQ(FolderSnapshot(step.dir.Path()), step.left);
    EXPECT_EQ(RecoverHeld(step.base), CLeagueJournal::Recovery::TakenBack);
    EXPECT_EQ(FolderSnapshot(step.dir.Path()), step.saved);
    EXPECT_FALSE(CLeagueJournal::JournalLeft(step.base));
}

// A commit record that stands without its undo log (the log lost or removed by hand) is a
// journal left behind too: no step opens over it, for the step's mark would overwrite it.
TEST(LeagueJournal, NoStepOpensOverACommitRecordWithoutItsLog)
{
    const KilledCommit killed(0);
    std::filesystem::remove(killed.base + ".und");
    ExpectNoStepOpensOver(killed.base, killed.dir.Path());
}

// What a killed program left is a creation's when its step was opened by a creation's owner
// (over a league that stood or not, open, under way to be taken back or taken back), when its
// step made the league's header (no league stood there before it), or when it takes nothing
// back at all (a commit under way, a log that guards no change): Setup League may end it under
// the name. Not a step of the league's own that found the header there, whose take-back its
// load tells, even when a creation's owner took the league once it was open; nor a journal that
// cannot be trusted. Asking changes nothing.
TEST(LeagueJournal, OnlyACreationsStepOrOneThatMadeTheHeaderOrGuardsNothingIsLeftByCreation)
{
    // A step of a league made in it: its header and schedule, the rosters the load makes.
    const auto creation = [](const std::string& base) {
        WriteWholeFile(base + ".dta", "rosters");
        int owner = 0;
        WatchHeld(&owner, base);
        for (const char* extension : {".lge", ".sch"}) {
            CFileStream file(base + extension, CFileStream::ModeCreate);
            file.Write("made");
            file.Close();
        }
        CFileStream dta(base + ".dta", CFileStream::ModeWrite);
        dta.Write("ROSTERS");
        dta.Close();
        UnwatchHeld(&owner);
    };
    // A step of a league that stood before it, as OpenStep plays it.
    const auto played = [](const std::string& base) {
        for (const char* extension : {".lge", ".sch", ".tra", ".rec", ".box"})
            WriteWholeFile(base + extension, "0123456789");
        OpenStep::Play(base);
    };
    using StepOf = CLeagueJournal::StepOf;
    // A league that stood, and a step that writes over it: its header and schedule anew, its
    // rosters changed, its play-by-play gone.
    const auto overwritten = [](StepOf stepOf) {
        return [stepOf](const std::string& base) {
            for (const char* extension : {".lge", ".sch", ".dta", ".pbp"})
                WriteWholeFile(base + extension, "old");
            int owner = 0;
            ASSERT_TRUE(CLeagueJournal::Take(&owner, base, stepOf));
            for (const char* extension : {".lge", ".sch"}) {
                CFileStream file(base + extension, CFileStream::ModeCreate);
                file.Write("new");
                file.Close();
            }
            CFileStream dta(base + ".dta", CFileStream::ModeWrite);
            dta.Write("NEW");
            dta.Close();
            CFileStream::Remove(base + ".pbp");
            UnwatchHeld(&owner);
        };
    };
    const auto takenBackUntold = [](const std::function<void(const std::string&)>& leave) {
        return [leave](const std::string& base) {
            leave(base);
            auto judgement = ScheduleChanges(base);
            RecoverHeld(base, nullptr, &judgement);
        };
    };
    const struct {
        const char* what;
        std::function<void(const std::string& base)> leave;
        bool byCreation;
    } cases[] = {
        {"a step that made the header", creation, true},
        {"a step that found the header there", played, false},
        {"a creation's step over a league that stood", overwritten(StepOf::Creation), true},
        {"the league's own step over the same files", overwritten(StepOf::League), false},
        {"a creation's step over a league, its take-back under way",
         [&](const std::string& base) {
             overwritten(StepOf::Creation)(base);
             WriteWholeFile(base + ".und", WithStateCode(ReadWholeFile(base + ".und"), 8));
         },
         true},
        {"a creation's step over a league, taken back and not told", takenBackUntold(overwritten(StepOf::Creation)),
         true},
        {"the league's own step, taken back and not told", takenBackUntold(overwritten(StepOf::League)), false},
        {"the league's own step, a creation's owner taking the league once it was open",
         [](const std::string& base) {
             WriteWholeFile(base + ".lge", "old");
             int owner = 0;
             int creator = 0;
             WatchHeld(&owner, base);
             CFileStream::Remove(base + ".lge");
             ASSERT_TRUE(CLeagueJournal::Take(&creator, base, StepOf::Creation));
             CFileStream lge(base + ".lge", CFileStream::ModeCreate);
             lge.Write("new");
             lge.Close();
             UnwatchHeld(&creator);
             UnwatchHeld(&owner);
         },
         false},
        {"a step that made the header, its mark damaged",
         [&](const std::string& base) {
             creation(base);
             std::string mark = ReadWholeFile(base + ".cmt");
             mark[mark.size() / 2] = static_cast<char>(mark[mark.size() / 2] ^ 0x40);
             WriteWholeFile(base + ".cmt", mark);
         },
         false},
        {"a step that made the header, its log cut within its header",
         [&](const std::string& base) {
             creation(base);
             WriteWholeFile(base + ".und", ReadWholeFile(base + ".und").substr(0, 4));
         },
         false},
        {"a log that guards no change, without its step's mark",
         [&](const std::string& base) {
             played(base);
             WriteWholeFile(base + ".und", HeaderOnly(ReadWholeFile(base + ".und")));
             std::filesystem::remove(base + ".cmt");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        c.leave(base);
        ASSERT_TRUE(CLeagueJournal::JournalLeft(base));
        const auto left = FolderSnapshot(dir.Path());
        EXPECT_EQ(WhileHeld(base, [&] { return CLeagueJournal::LeftByCreation(base, ".lge"); }), c.byCreation);
        EXPECT_EQ(FolderSnapshot(dir.Path()), left);
    }
    SCOPED_TRACE("a commit cut short");
    const KilledCommit killed(1);
    EXPECT_TRUE(WhileHeld(killed.base, [&] { return CLeagueJournal::LeftByCreation(killed.base, ".lge"); }));
}

// Game/Create/Draft's owner lets go of a league another owner still has (the document that
// opened it): the league stays held and watched for that owner, and a step it opens then is
// the league's own, whose take-back a load tells, not a creation's.
TEST(LeagueJournal, ACreationsOwnerLettingGoLeavesTheLeagueToItsOtherOwner)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".lge", "header");
    WriteWholeFile(base + ".sch", "0123456789");
    const auto saved = FolderSnapshot(dir.Path());
    int owner = 0;
    int creator = 0;
    WatchHeld(&owner, base);
    ASSERT_TRUE(CLeagueJournal::Take(&creator, base, CLeagueJournal::StepOf::Creation));
    CLeagueJournal::Let(&creator);
    EXPECT_TRUE(CLeagueHold::Holds(&owner, base));
    WriteAt(base + ".sch", 2, "XY");
    EXPECT_GT(CLeagueJournal::StepLength(base), 0) << "the change is noted in the league's step";
    UnwatchHeld(&owner);
    ASSERT_TRUE(CLeagueJournal::JournalLeft(base));
    EXPECT_FALSE(WhileHeld(base, [&] { return CLeagueJournal::LeftByCreation(base, ".lge"); }));
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::TakenBack);
    EXPECT_EQ(FolderSnapshot(dir.Path()), saved);
}

// Another program that holds the league's undo log has the league: a load leaves it alone.
TEST(LeagueJournal, ALogAnotherProgramHoldsIsInUse)
{
    OpenStep step;
    const int held = ::open(step.Und().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(RecoverHeld(step.base), CLeagueJournal::Recovery::InUse);
    EXPECT_EQ(FolderSnapshot(step.dir.Path()), step.left);
    ::close(held);
    EXPECT_EQ(RecoverHeld(step.base), CLeagueJournal::Recovery::TakenBack);
}

// Deleting a league leaves the journal of a step another program has open alone; once that
// program has let go, the journal and the old selves it kept go.
TEST(LeagueJournal, ADiscardLeavesAnotherProgramsOpenStepAlone)
{
    OpenStep step;
    int owner = 0;
    ASSERT_TRUE(CLeagueHold::Take(&owner, step.base));
    const int held = ::open(step.Und().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(CLeagueJournal::Discard(step.base), CFileException);
    auto left = FolderSnapshot(step.dir.Path());
    left.erase("liga.lck");
    EXPECT_EQ(left, step.left);
    ::close(held);
    CLeagueJournal::Discard(step.base);
    CLeagueHold::LetAll(&owner);
    for (const auto& [name, bytes] : FolderSnapshot(step.dir.Path()))
        EXPECT_TRUE(!name.ends_with(".und") && !name.ends_with(".cmt") && name.find(".old-") == std::string::npos)
            << name;
}

// A file the step did not touch whose bytes changed since, wherever in it, is found though its
// length is the same: its sample is spread over the whole file.
TEST(LeagueJournal, AChangeAnywhereInAnUntouchedFileIsFound)
{
    constexpr int64_t kLength = 100000;
    for (const int64_t at : {int64_t{10}, kLength / 3, kLength * 2 / 3, kLength - 10}) {
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        WriteWholeFile(base + ".sch", "0123456789");
        WriteWholeFile(base + ".car", std::string(kLength, 'c'));
        int owner = 0;
        WatchHeld(&owner, base);
        {
            CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
            sch.Write("AB");
            sch.Close();
        }
        UnwatchHeld(&owner);
        std::string changed(kLength, 'c');
        changed[static_cast<size_t>(at)] = 'X';
        WriteWholeFile(base + ".car", changed);
        std::filesystem::last_write_time(base + ".car",
                                         std::filesystem::last_write_time(base + ".car") + std::chrono::hours(1));
        EXPECT_THROW(RecoverHeld(base), CLeagueJournalRefusal) << at;
        EXPECT_EQ(ReadWholeFile(base + ".sch"), "AB23456789") << at;
    }
}

// A log that the system stopped with (unsealed, of another boot) is whole after a kill and a
// reboot: taken back, and the league is to pass its checks. After a power cut its records may
// be lost: what is whole is taken back; a log that no longer fits the files is not applied.
TEST(LeagueJournal, ALogTheSystemStoppedWithIsTakenBackAsFarAsItIsWhole)
{
    enum Outcome { AllBack, NoneBack };
    struct Case {
        const char* what;
        bool sealed;
        std::function<void(OpenStep&)> damage;
        CLeagueJournal::Recovery recovery;
        Outcome outcome;
    };
    // The disk lost the log's last records (the box's removal): what it kept whole goes back.
    const auto lastRecordsLost = [](bool removalKept) {
        return [removalKept](OpenStep& s) {
            std::string log = ReadWholeFile(s.Und());
            const size_t last = Get(log, log.size() - 4, 4);
            const size_t cut = log.size() - last - (removalKept ? 0 : Get(log, log.size() - last - 4, 4));
            WriteWholeFile(s.Und(), log.substr(0, cut + 10) + std::string(log.size() - cut - 10, '\0'));
            if (!removalKept) {
                const std::string aside = s.base + ".box.old-000001";
                std::filesystem::copy_file(aside, s.base + ".box");
                std::filesystem::last_write_time(s.base + ".box", std::filesystem::last_write_time(aside));
            }
        };
    };
    const auto cutLog = [](size_t size) {
        return [size](OpenStep& s) { std::filesystem::resize_file(s.Und(), size); };
    };
    const Case cases[] = {
        {"sealed", true, [](OpenStep&) {}, CLeagueJournal::Recovery::TakenBack, AllBack},
        {"unsealed and whole", false, [](OpenStep&) {}, CLeagueJournal::Recovery::TakenBackAfterStop, AllBack},
        {"unsealed, its last records lost", false, lastRecordsLost(false),
         CLeagueJournal::Recovery::TakenBackInPart, AllBack},
        {"unsealed, a removal on the disk without its record", false, lastRecordsLost(true),
         CLeagueJournal::Recovery::TakenBackAfterStop, NoneBack},
        {"unsealed, a change on the disk without its record", false,
         [](OpenStep& s) { WriteWholeFile(s.base + ".lge", "HEADER"); },
         CLeagueJournal::Recovery::TakenBackAfterStop, NoneBack},
        // Damaged in the same boot: no stop of the system, and nothing to take back.
        {"sealed, cut to 8 bytes", true, cutLog(8), CLeagueJournal::Recovery::DamagedLog, NoneBack},
        {"sealed, cut to 4 bytes", true, cutLog(4), CLeagueJournal::Recovery::DamagedLog, NoneBack},
        {"sealed, emptied", true, cutLog(0), CLeagueJournal::Recovery::DamagedLog, NoneBack},
    };
    for (const Case& c : cases) {
        OpenStep step;
        WriteWholeFile(step.Und(), OfAnotherBoot(ReadWholeFile(step.Und()), c.sealed));
        c.damage(step);
        const auto left = FolderSnapshot(step.dir.Path());
        std::vector<std::string> takenBack;
        EXPECT_EQ(RecoverHeld(step.base, &takenBack), c.recovery) << c.what;
        auto expected = step.saved;
        if (c.outcome == NoneBack) {
            expected = left;
            for (auto it = expected.begin(); it != expected.end();)
                it = it->first.find(".old-") != std::string::npos ? expected.erase(it) : std::next(it);
            expected.erase("liga.und");
            expected.erase("liga.cmt");
        }
        EXPECT_EQ(FolderSnapshot(step.dir.Path()), expected) << c.what;
        EXPECT_EQ(takenBack.empty(), c.outcome == NoneBack) << c.what;
    }
}

// A program killed as its step opened, before the step's first record: after a restart the log,
// whole and of another boot, guards a league that is its last save.
TEST(LeagueJournal, AStepKilledBeforeItsFirstRecordIsTheLastSaveAfterARestart)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    WriteWholeFile(base + ".car", std::string(4000, 'c'));
    const auto saved = FolderSnapshot(dir.Path());
    EXPECT_EXIT(
        {
            int owner = 0;
            WatchHeld(&owner, base);
            // The log cut and its header written, the mark written and named: then the record.
            g_killAtChange = 5;
            CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
            sch.Write("AB");
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "");
    std::filesystem::remove(base + CLeagueHold::kExtension);
    ASSERT_TRUE(std::filesystem::exists(base + ".cmt"));
    WriteWholeFile(base + ".und", OfAnotherBoot(ReadWholeFile(base + ".und"), false));
    std::vector<std::string> recovered;
    EXPECT_EQ(RecoverHeld(base, &recovered), CLeagueJournal::Recovery::None);
    EXPECT_TRUE(recovered.empty());
    EXPECT_EQ(FolderSnapshot(dir.Path()), saved);
}

namespace {
// While set: a disk that stays full, refusing every write, overwrites too (as a copy-on-write
// file system does); and removals of a file whose name ends so, as such a disk may refuse them.
bool g_diskFull = false;
std::string g_refuseRemovalOf;
}  // namespace

extern "C" int unlink(const char* path)
{
    if (g_beforeUnlink)
        g_beforeUnlink(path);
    if (!g_refuseRemovalOf.empty() && std::string(path).ends_with(g_refuseRemovalOf)) {
        errno = ENOSPC;
        return -1;
    }
    return Change(path) != 0 ? -1 : static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}
extern "C" int link(const char* from, const char* to)
{
    return Change(to) != 0 ? -1 : static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}
extern "C" int truncate(const char* path, off_t length)
{
    return Change(path) != 0 ? -1 : static_cast<int>(::syscall(SYS_truncate, path, length));
}
extern "C" int ftruncate(int fd, off_t length)
{
    return Change(nullptr) != 0 ? -1 : static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}
extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at)
{
    if (g_diskFull && size > 0) {
        errno = ENOSPC;
        return -1;
    }
    return Change(nullptr) != 0 ? -1 : static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, bytes, size, at));
}
extern "C" ssize_t pwritev(int fd, const iovec* pieces, int count, off_t at)
{
    if (g_diskFull) {
        errno = ENOSPC;
        return -1;
    }
    return Change(nullptr) != 0 ? -1
                                : static_cast<ssize_t>(::syscall(SYS_pwritev, fd, pieces, count, static_cast<long>(at), 0L));
}

namespace {

// Runs a recovery in a child killed at its n-th file change: false when it ended before.
// `judged`: as a caller that tells the player (ScheduleChanges).
bool KilledInRecovery(const std::string& base, int n, bool judged = false)
{
    const int ended = ExitOfChild([&] {
        static const char loader = 0;
        CLeagueHold::Take(&loader, base);  // as a load holds it; the kill leaves the lock file
        g_killAtChange = n;
        CLeagueJournal::TakeBackJudgement judgement = ScheduleChanges(base);
        CLeagueJournal::Recover(base, nullptr, judged ? &judgement : nullptr);
    });
    EXPECT_TRUE(ended == 4 || ended == 0) << ended;
    return ended == 4;
}

}  // namespace

// A recovery killed at any of its own file changes leaves what the next load ends at the last
// save with.
TEST(LeagueJournal, ARecoveryKilledAtAnyOfItsChangesIsFinishedByTheNextLoad)
{
    struct Case {
        const char* what;
        std::function<std::pair<std::string, std::map<std::string, std::string>>(TempDir&)> make;
    };
    // `tells`: the next load says what the killed one took back, as one not killed says it, as
    // it judged it before anything changed (the schedule is taken back), until it has told; the
    // load after that says nothing. `judgedRun`: the killed recovery was a caller's that tells
    // (a load), or one nobody judged (a failed action's take-back), which the next load cannot
    // judge once files are half taken back.
    const auto forCase = [](const char* what, auto make, bool tells = true, bool judgedRun = true) {
        std::vector<std::string> told;
        CLeagueJournal::Recovery done = CLeagueJournal::Recovery::None;
        {
            auto [holder, base, saved] = make();
            CLeagueJournal::TakeBackJudgement judgement = ScheduleChanges(base);
            done = RecoverHeld(base, &told, &judgement);
            EXPECT_EQ(judgement.value, tells) << what;
        }
        int n = 1;
        for (;; ++n) {
            auto [holder, base, saved] = make();
            if (!KilledInRecovery(base, n, judgedRun))
                break;
            try {
                std::vector<std::string> recovered;
                CLeagueJournal::TakeBackJudgement judgement = ScheduleChanges(base);
                const CLeagueJournal::Recovery next = RecoverHeld(base, &recovered, &judgement);
                if (tells) {
                    EXPECT_EQ(next, done) << what << ", killed at change " << n;
                    EXPECT_EQ(recovered, told) << what << ", killed at change " << n;
                    EXPECT_TRUE(judgement.value) << what << ", killed at change " << n;
                    EXPECT_EQ(RecoverHeld(base, nullptr, &judgement), done) << what << ", killed at change " << n;
                    ToldHeld(base);
                    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::None) << what << ", killed at change " << n;
                }
            } catch (const CFileException& e) {
                ADD_FAILURE() << what << ", killed at change " << n << ": " << e.Cause();
            }
            EXPECT_EQ(FolderSnapshot(holder->dir.Path()), saved) << what << ", killed at change " << n;
        }
        EXPECT_GT(n, 4) << what;
    };
    forCase("a step taken back", [] {
        auto step = std::make_shared<OpenStep>();
        return std::tuple{step, step->base, step->saved};
    });
    forCase("a step taken back after the system stopped", [] {
        auto step = std::make_shared<OpenStep>();
        WriteWholeFile(step->Und(), OfAnotherBoot(ReadWholeFile(step->Und()), false));
        return std::tuple{step, step->base, step->saved};
    });
    forCase(
        "a step taken back by a recovery nobody judged",
        [] {
            auto step = std::make_shared<OpenStep>();
            return std::tuple{step, step->base, step->saved};
        },
        true, false);
    forCase(
        "a commit finished",
        [] {
            auto commit = std::make_shared<KilledCommit>(1);
            return std::tuple{commit, commit->base, commit->saved};
        },
        false);
}

// The undo log's state word on the disk, for a take-back told and not yet done with: a load
// killed on the way reads these, so each keeps its value whatever the code's order.
TEST(LeagueJournal, ATakeBackLeavesItsLogStateInTheCodesOnTheDisk)
{
    enum Left { Sealed, Stopped, StoppedLosingRecords };
    struct Case {
        const char* what;
        Left left;  // Stopped: the log unsealed, of another boot; LosingRecords: not all it counted whole
        bool judged;
        int killAt;  // the recovery killed at its n-th change; 0: it ends, the log kept until told
        uint64_t code;
    };
    const Case cases[] = {
        {"taken back", Sealed, false, 0, 2},
        {"taken back after a stop", Stopped, false, 0, 3},
        {"taken back in part", StoppedLosingRecords, false, 0, 4},
        {"taken back, judged", Sealed, true, 0, 5},
        {"taken back after a stop, judged", Stopped, true, 0, 6},
        {"taken back in part, judged", StoppedLosingRecords, true, 0, 7},
        {"under way", Sealed, false, 2, 8},
        {"under way after a stop", Stopped, false, 2, 9},
        {"under way in part", StoppedLosingRecords, false, 2, 10},
        {"under way, judged", Sealed, true, 2, 11},
        {"under way after a stop, judged", Stopped, true, 2, 12},
        {"under way in part, judged", StoppedLosingRecords, true, 2, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenStep step;
        if (c.left == StoppedLosingRecords)  // counted, but not a whole record
            WriteWholeFile(step.Und(), LogWith(ReadWholeFile(step.Und()), std::string(40, '?')));
        if (c.left != Sealed)
            WriteWholeFile(step.Und(), OfAnotherBoot(ReadWholeFile(step.Und()), false));
        CLeagueJournal::TakeBackJudgement judgement{[&c](const auto&) { return c.judged; }};
        if (c.killAt > 0) {
            ASSERT_EQ(ExitOfChild([&] {
                          static const char loader = 0;
                          CLeagueHold::Take(&loader, step.base);
                          g_killAtChange = c.killAt;
                          CLeagueJournal::Recover(step.base, nullptr, &judgement);
                      }),
                      4);
        } else {
            RecoverHeld(step.base, nullptr, &judgement);
        }
        EXPECT_EQ(Get(ReadWholeFile(step.Und()), 16, 8), c.code);
    }
}

// Each state code on the disk reads as its own state, whatever the code's order: a load after
// a kill in its recovery does what the code says, no more (a log of another boot, where only
// a sealed one is not a stopped system's).
TEST(LeagueJournal, EachLogStateCodeReadsAsItsOwnState)
{
    using R = CLeagueJournal::Recovery;
    enum Does { Applies, TellsOnly };
    struct Case {
        uint64_t code;
        Does does;
        R told;
        bool judged;  // the kept judgement; of a log applied anew, the judge's (the schedule changes)
    };
    const Case cases[] = {
        {0, Applies, R::TakenBackAfterStop, true},  {1, Applies, R::TakenBack, true},
        {2, TellsOnly, R::TakenBack, false},        {3, TellsOnly, R::TakenBackAfterStop, false},
        {4, TellsOnly, R::TakenBackInPart, false},  {5, TellsOnly, R::TakenBack, true},
        {6, TellsOnly, R::TakenBackAfterStop, true}, {7, TellsOnly, R::TakenBackInPart, true},
        {8, Applies, R::TakenBack, false},          {9, Applies, R::TakenBackAfterStop, false},
        {10, Applies, R::TakenBackInPart, false},   {11, Applies, R::TakenBack, true},
        {12, Applies, R::TakenBackAfterStop, true}, {13, Applies, R::TakenBackInPart, true},
        // No state: a power cut's doing, in a log of another boot.
        {14, Applies, R::TakenBackAfterStop, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state code " + std::to_string(c.code));
        OpenStep step;
        WriteWholeFile(step.Und(), WithStateCode(OfAnotherBoot(ReadWholeFile(step.Und()), true), c.code));
        CLeagueJournal::TakeBackJudgement judgement = ScheduleChanges(step.base);
        std::vector<std::string> recovered;
        EXPECT_EQ(RecoverHeld(step.base, &recovered, &judgement), c.told);
        EXPECT_EQ(judgement.value, c.judged);
        EXPECT_EQ(recovered, (std::vector<std::string>{".sch", ".tra", ".rec", ".pbp", ".box"}));
        ToldHeld(step.base);
        auto toldOnly = step.left;  // the journal gone, and the old selves with it
        for (auto it = toldOnly.begin(); it != toldOnly.end();)
            it = it->first.find(".old-") != std::string::npos || it->first == "liga.und" || it->first == "liga.cmt"
                     ? toldOnly.erase(it)
                     : std::next(it);
        EXPECT_EQ(FolderSnapshot(step.dir.Path()), c.does == Applies ? step.saved : toldOnly);
    }
}

// A caller judges a take-back before anything changes, by each file as the take-back will leave
// it: written over, cut, replaced, made or removed by the step.
TEST(LeagueJournal, AJudgementSeesEachFileAsTheTakeBackWillLeaveIt)
{
    OpenStep step;
    std::map<std::string, std::string> seen;
    CLeagueJournal::TakeBackJudgement judgement{[&](const CLeagueJournal::TakeBackJudgement::After& after) {
        auto now = FolderSnapshot(step.dir.Path());
        now.erase(NameOf(step.base) + CLeagueHold::kExtension);  // the load's hold
        EXPECT_EQ(now, step.left);
        for (const char* extension : {".sch", ".tra", ".rec", ".pbp", ".box", ".sal"})
            seen[std::string("liga") + extension] = after(extension);
        return true;
    }};
    EXPECT_EQ(RecoverHeld(step.base, nullptr, &judgement), CLeagueJournal::Recovery::TakenBack);
    EXPECT_TRUE(judgement.value);
    ToldHeld(step.base);
    EXPECT_EQ(FolderSnapshot(step.dir.Path()), step.saved);
    for (const auto& [name, bytes] : seen) {
        const auto saved = step.saved.find(name);
        EXPECT_EQ(bytes, saved == step.saved.end() ? "" : saved->second) << name;
    }
}

// A commit's new files are known by their bytes: a copy of the folder (new inodes, the times
// kept) is finished as the folder itself would be.
TEST(LeagueJournal, ACommitCutShortIsFinishedInACopyOfTheFolder)
{
    for (const char* copying : {"cp -a", "cp -r"}) {
        KilledCommit commit(0);  // the replaced files still there, as the commit found them
        TempDir copy;
        ASSERT_EQ(std::system((std::string(copying) + " '" + commit.dir.Path() + "/.' '" + copy.Path() + "/'").c_str()),
                  0);
        if (std::string(copying) == "cp -r")
            for (const auto& e : std::filesystem::directory_iterator(copy.Path()))
                std::filesystem::last_write_time(e.path(),
                                                 std::filesystem::last_write_time(e.path()) + std::chrono::hours(1));
        const std::string base = LeagueFilePath(copy.Path(), "liga", "");
        try {
            EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::Finished) << copying;
        } catch (const CLeagueJournalRefusal& e) {
            ADD_FAILURE() << copying << ": refused: " << e.Cause();
        }
        EXPECT_EQ(FolderSnapshot(copy.Path()), commit.saved) << copying;
    }

    // A work file of that name with other bytes is not the commit's: the step goes back.
    KilledCommit other(0);
    WriteWholeFile(other.base + ".sta.new-abc123", "new statistict");
    EXPECT_EQ(RecoverHeld(other.base), CLeagueJournal::Recovery::TakenBack);
    EXPECT_EQ(ReadWholeFile(other.base + ".sta"), "old statistics");
    EXPECT_EQ(ReadWholeFile(other.base + ".bud"), "old budgets");
}

// A day's save killed after its commit record leaves work files also for the files the day
// left as they were (rosters, contracts), whose places already hold the bytes the record names.
// A damaged work file is never put in place: beside a place that holds its bytes it goes, and
// the save is finished. Beside one that does not, the save did not take place: with nothing of
// it in place the step is taken back, else the league is refused, every file as it was.
TEST(LeagueJournal, ALoadPutsInPlaceOnlyWorkFilesThatHoldTheBytesTheirRecordNames)
{
    using Damage = std::string (*)(const std::string&);
    const Damage flipped = [](const std::string& bytes) { return bytes.substr(0, 2) + "#" + bytes.substr(3); };
    const Damage emptied = [](const std::string&) { return std::string(); };
    const Damage cut = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    enum Outcome { kFinished, kTakenBack, kRefused };
    struct Case {
        const char* what;
        const char* damaged;  // the work file's extension
        Damage damage;
        int renamesDone;
        Outcome outcome;
    };
    const Case cases[] = {
        {"the rosters, a byte flipped", ".dta", flipped, 0, kFinished},
        {"the rosters, emptied", ".dta", emptied, 0, kFinished},
        {"the contracts, cut short", ".sal", cut, 0, kFinished},
        {"the contracts, a byte flipped, the budgets and statistics in", ".sal", flipped, 2, kFinished},
        {"the statistics, a byte flipped", ".sta", flipped, 0, kTakenBack},
        {"the statistics, emptied, the budgets in", ".sta", emptied, 1, kRefused},
    };
    // In the order the save renames them.
    const std::pair<const char*, const char*> works[] = {
        {".bud", "new budgets"}, {".sta", "new statistics"}, {".dta", "rosters"}, {".sal", "contracts"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        WriteWholeFile(base + ".sch", "0123456789");
        WriteWholeFile(base + ".bud", "old budgets");
        WriteWholeFile(base + ".sta", "old statistics");
        WriteWholeFile(base + ".dta", "rosters");
        WriteWholeFile(base + ".sal", "contracts");
        const auto saved = FolderSnapshot(dir.Path());
        std::vector<CLeagueJournal::Replacement> replacements;
        for (const auto& [extension, bytes] : works) {
            replacements.push_back({base + extension, base + extension + ".new-abc123"});
            WriteWholeFile(replacements.back().workPath, bytes);
        }
        EXPECT_EXIT(
            {
                int owner = 0;
                WatchHeld(&owner, base);
                CFileStream sch(base + ".sch", CFileStream::ModeWrite);
                sch.Write("AB");
                sch.Close();
                g_killAtRename = 2 + c.renamesDone;  // the record first
                CLeagueJournal::Commit(base, replacements);
                std::exit(0);
            },
            ::testing::ExitedWithCode(3), "");
        std::filesystem::remove(base + CLeagueHold::kExtension);
        const std::string work = base + c.damaged + ".new-abc123";
        WriteWholeFile(work, c.damage(ReadWholeFile(work)));
        const auto left = FolderSnapshot(dir.Path());
        try {
            const CLeagueJournal::Recovery done = RecoverHeld(base);
            if (c.outcome == kFinished) {
                EXPECT_EQ(done, CLeagueJournal::Recovery::Finished);
                EXPECT_EQ(FolderSnapshot(dir.Path()),
                          (std::map<std::string, std::string>{{"liga.sch", "AB23456789"},
                                                              {"liga.bud", "new budgets"},
                                                              {"liga.sta", "new statistics"},
                                                              {"liga.dta", "rosters"},
                                                              {"liga.sal", "contracts"}}));
            } else {
                EXPECT_EQ(c.outcome, kTakenBack) << "not refused";
                EXPECT_EQ(done, CLeagueJournal::Recovery::TakenBack);
                EXPECT_EQ(FolderSnapshot(dir.Path()), saved);
            }
        } catch (const CLeagueJournalRefusal& e) {
            EXPECT_EQ(c.outcome, kRefused) << "refused: " << e.Cause();
            EXPECT_EQ(FolderSnapshot(dir.Path()), left);
        }
    }
}

// A plain copy of the folder (new times) with a step open is taken back as the folder itself
// would be, also when the copy is loaded as after a stopped system; a file whose bytes changed
// since is still found.
TEST(LeagueJournal, AStepIsTakenBackInAPlainCopyOfTheFolder)
{
    struct Case {
        const char* what;
        bool stopped;
        std::function<void(const std::string& base)> change;
        CLeagueJournal::Recovery recovery;
    };
    const Case cases[] = {
        {"as left", false, nullptr, CLeagueJournal::Recovery::TakenBack},
        {"after a stopped system", true, nullptr, CLeagueJournal::Recovery::TakenBackAfterStop},
        {"a file the step did not touch changed", false,
         [](const std::string& base) { WriteWholeFile(base + ".lge", "HEADER"); }, CLeagueJournal::Recovery::None},
    };
    for (const Case& c : cases) {
        OpenStep step;
        if (c.stopped)
            WriteWholeFile(step.Und(), OfAnotherBoot(ReadWholeFile(step.Und()), false));
        TempDir copy;
        ASSERT_EQ(std::system(("cp -r '" + step.dir.Path() + "/.' '" + copy.Path() + "/'").c_str()), 0);
        // New times, whatever the grain of the system's clock.
        for (const auto& e : std::filesystem::directory_iterator(copy.Path()))
            std::filesystem::last_write_time(e.path(), std::filesystem::last_write_time(e.path()) + std::chrono::hours(1));
        const std::string base = LeagueFilePath(copy.Path(), "liga", "");
        if (c.change)
            c.change(base);
        const auto before = FolderSnapshot(copy.Path());
        try {
            EXPECT_EQ(RecoverHeld(base), c.recovery) << c.what;
            EXPECT_EQ(FolderSnapshot(copy.Path()), step.saved) << c.what;
        } catch (const CLeagueJournalRefusal& e) {
            EXPECT_TRUE(c.change) << c.what << ": refused: " << e.Cause();
            EXPECT_EQ(FolderSnapshot(copy.Path()), before) << c.what;
        }
    }
}

// A journal is tied to the files it was written beside: a commit record without its step's
// log, one whose replaced file is not the one the commit found, or a step's journal put back
// after a later save, is refused and changes nothing.
TEST(LeagueJournal, AJournalOfAnotherStateOfTheFilesIsRefused)
{
    struct Case {
        const char* what;
        std::function<void(KilledCommit&)> damage;
        const char* refused = ".cmt";
    };
    const Case cases[] = {
        {"a commit record without its step's log", [](KilledCommit& c) { std::filesystem::remove(c.base + ".und"); }},
        {"a commit record whose replaced file changed since",
         [](KilledCommit& c) { WriteWholeFile(c.base + ".sta", "statistics of another copy"); }},
        {"a file its step did not touch changed since",
         [](KilledCommit& c) { WriteWholeFile(c.base + ".sal", "contracts of another copy"); }, ".und"},
        {"a league file that came since", [](KilledCommit& c) { WriteWholeFile(c.base + ".fro", "staff"); }, ".und"},
    };
    for (const Case& c : cases) {
        KilledCommit commit(0);
        c.damage(commit);
        const auto before = FolderSnapshot(commit.dir.Path());
        try {
            RecoverHeld(commit.base);
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const CLeagueJournalRefusal& e) {
            EXPECT_EQ(e.Path(), commit.base + c.refused) << c.what;
        }
        EXPECT_EQ(FolderSnapshot(commit.dir.Path()), before) << c.what;
    }

    OpenStep step;
    std::map<std::string, std::string> journal;  // the step's journal and its old selves
    for (const auto& [name, bytes] : step.left)
        if (name.ends_with(".und") || name.ends_with(".cmt") || name.find(".old-") != std::string::npos)
            journal[name] = bytes;
    EXPECT_EQ(RecoverHeld(step.base), CLeagueJournal::Recovery::TakenBack);
    {
        // The next step adds to the contracts and is saved.
        int owner = 0;
        WatchHeld(&owner, step.base);
        CFileStream sal(step.base + ".sal", CFileStream::ModeReadWrite);
        sal.Seek(9);
        sal.Write(" and more");
        sal.Close();
        CLeagueJournal::Commit(step.base, {});
        UnwatchHeld(&owner);
    }
    for (const auto& [name, bytes] : journal)
        WriteWholeFile(step.dir.File(name), bytes);
    const auto before = FolderSnapshot(step.dir.Path());
    try {
        RecoverHeld(step.base);
        ADD_FAILURE() << "an earlier step's journal applied";
    } catch (const CLeagueJournalRefusal& e) {
        EXPECT_EQ(e.Path(), step.Und());
    }
    EXPECT_EQ(FolderSnapshot(step.dir.Path()), before);
}

namespace {

// The previous version's commit record with the inodes of the new files as they are here, as
// it holds them in the folder its commit ran in.
std::string WithInodesHere(const std::string& folder, std::string record)
{
    size_t at = 8 + 1 + 8;
    at += 2 + Get(record, at, 2);  // the league's name
    const uint64_t count = Get(record, at, 4);
    at += 4;
    for (uint64_t i = 0; i < count; ++i) {
        const std::string work = record.substr(at + 2, Get(record, at, 2));
        at += 2 + work.size();
        const std::string target = record.substr(at + 2, Get(record, at, 2));
        at += 2 + target.size();
        struct stat st {};
        if (::stat((folder + work).c_str(), &st) != 0) {
            EXPECT_EQ(::stat((folder + target).c_str(), &st), 0) << target;
        }
        std::string inode;
        Put(inode, st.st_ino, 8);
        record.replace(at, 8, inode);
        at += 8 + 8;  // the inode, the length
    }
    std::string sum;
    Put(sum, Fnv(record.substr(0, at)), 8);
    return record.replace(at, 8, sum);
}

}  // namespace

// A league the previous version of the program left loads at its last save: a step left open
// at Game > Exit is taken back; a save killed after its commit record is finished, in the
// folder it ran in (its new files known by inode) and in a copy (by length). Damaged, its
// journal files are refused as any others.
TEST(LeagueJournal, JournalsOfThePreviousVersionLoadAtTheLastSave)
{
    using namespace previous_journals;
    const std::map<std::string, std::string> beforeExit = {{"liga.sch", "0123456789"}, {"liga.tra", "abcdef    "},
                                                           {"liga.rec", "records"},    {"liga.box", "box"},
                                                           {"liga.sal", "contracts"}};
    const std::map<std::string, std::string> saved = {{"liga.bud", "new budgets!"},
                                                      {"liga.sta", "new statistics"},
                                                      {"liga.sch", "AB23456789"},
                                                      {"liga.sal", "contracts"}};
    struct Case {
        const char* what;
        const std::vector<std::pair<std::string, std::string>>& left;
        bool inodesHere;
        CLeagueJournal::Recovery done;
        const std::map<std::string, std::string>& after;
    };
    const Case cases[] = {
        {"left at Game > Exit", kLeftAtExit, false, CLeagueJournal::Recovery::TakenBack, beforeExit},
        {"killed in a save", kKilledInSave, true, CLeagueJournal::Recovery::Finished, saved},
        {"killed in a save, copied", kKilledInSave, false, CLeagueJournal::Recovery::Finished, saved},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        for (const auto& [name, bytes] : c.left)
            WriteWholeFile(dir.File(name), bytes);
        if (c.inodesHere)
            WriteWholeFile(base + ".cmt", WithInodesHere(dir.Path(), ReadWholeFile(base + ".cmt")));
        try {
            EXPECT_EQ(RecoverHeld(base), c.done) << c.what;
        } catch (const CLeagueJournalRefusal& e) {
            ADD_FAILURE() << c.what << ": refused: " << e.Cause();
        }
        EXPECT_EQ(FolderSnapshot(dir.Path()), c.after) << c.what;
    }

    // A byte of the log's header, and of the record's league name.
    for (const auto& [extension, at] : {std::pair{".und", 90}, std::pair{".cmt", 20}}) {
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        for (const auto& [name, bytes] : kLeftAtExit)
            WriteWholeFile(dir.File(name), bytes);
        std::string damaged = ReadWholeFile(base + extension);
        damaged[at] ^= 0x10;
        WriteWholeFile(base + extension, damaged);
        const auto before = FolderSnapshot(dir.Path());
        EXPECT_THROW(RecoverHeld(base), CLeagueJournalRefusal) << extension;
        EXPECT_EQ(FolderSnapshot(dir.Path()), before) << extension;
    }

    // Its log removing a file its header lists as there at the step's start (the contracts,
    // named by the record that made the play-by-play).
    {
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        for (const auto& [name, bytes] : kLeftAtExit)
            if (name != "liga.pbp")
                WriteWholeFile(dir.File(name), bytes);
        std::string log = ReadWholeFile(base + ".und");
        const size_t record = log.find(std::string("L\x04\x00.pbp", 7)) - 4;
        log.replace(record + 7, 4, ".sal");
        std::string sum;
        Put(sum, Fnv(log.substr(record, 19)), 8);
        log.replace(record + 19, 8, sum);
        WriteWholeFile(base + ".und", log);
        const auto before = FolderSnapshot(dir.Path());
        EXPECT_THROW(RecoverHeld(base), CLeagueJournalRefusal);
        EXPECT_EQ(FolderSnapshot(dir.Path()), before);
    }
}

// A take-back that cannot finish says which files it changed; a change the undo log cannot
// take names the file changed, and the log as the cause.
TEST(LeagueJournal, FailuresSayWhatWasChangedAndWhichFile)
{
    {
        OpenStep step;
        g_failChangeOf = "liga.cmt";  // as in a folder where nothing can be removed
        try {
            RecoverHeld(step.base);
            ADD_FAILURE() << "no failure";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.Path(), step.Cmt());
            for (const char* name : {"liga.sch", "liga.tra", "liga.rec", "liga.pbp", "liga.box"})
                EXPECT_NE(e.Cause().find(name), std::string::npos) << name << " in " << e.Cause();
        }
        g_failChangeOf.clear();
        // The load that finishes the recovery is the one that tells what was taken back.
        EXPECT_EQ(RecoverHeld(step.base), CLeagueJournal::Recovery::TakenBack);
        EXPECT_EQ(FolderSnapshot(step.dir.Path()), step.saved);
    }
    {
        // Taken back from the last record: the box comes back, the step's play-by-play goes,
        // then the records' old self cannot be linked back.
        OpenStep step;
        g_failChangeOf = "liga.rec.new-undone";
        try {
            RecoverHeld(step.base);
            ADD_FAILURE() << "no failure";
        } catch (const CFileException& e) {
            EXPECT_NE(e.Cause().find("Changed so far: liga.box, liga.pbp;"), std::string::npos) << e.Cause();
        }
        g_failChangeOf.clear();
        EXPECT_EQ(RecoverHeld(step.base), CLeagueJournal::Recovery::TakenBack);
        EXPECT_EQ(FolderSnapshot(step.dir.Path()), step.saved);
    }
    {
        OpenStep step;
        g_failChangeOf = "liga.box.new-undone";  // the last record's change, the first made
        try {
            RecoverHeld(step.base);
            ADD_FAILURE() << "no failure";
        } catch (const CFileException& e) {
            EXPECT_NE(e.Cause().find("No file of the league was changed."), std::string::npos) << e.Cause();
        }
        g_failChangeOf.clear();
        // The log alone changed: its state says that a take-back is under way (nobody judged
        // this one, so it is kept as judged so: 11).
        auto now = FolderSnapshot(step.dir.Path());
        auto left = step.left;
        EXPECT_EQ(Get(now["liga.und"], 16, 8), 11u);
        EXPECT_EQ(now["liga.und"].substr(32), left["liga.und"].substr(32));
        now.erase("liga.und");
        left.erase("liga.und");
        EXPECT_EQ(now, left);
    }
    {
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        WriteWholeFile(base + ".sch", "0123456789");
        std::filesystem::create_directory(base + ".und");  // no log can be made
        int owner = 0;
        WatchHeld(&owner, base);
        try {
            CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
            sch.Write("XY");
            ADD_FAILURE() << "written without its undo";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.Path(), base + ".sch");
            EXPECT_NE(e.Cause().find("liga.und"), std::string::npos) << e.Cause();
        }
        UnwatchHeld(&owner);
        EXPECT_EQ(ReadWholeFile(base + ".sch"), "0123456789");
    }
    {
        // The step's open mark cannot be written (a full disk): the commit record is named so.
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        WriteWholeFile(base + ".sch", "0123456789");
        int owner = 0;
        WatchHeld(&owner, base);
        g_failChangeOf = "liga.cmt";
        try {
            CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
            sch.Write("XY");
            ADD_FAILURE() << "written without its step's mark";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.Path(), base + ".sch");
            EXPECT_NE(e.Cause().find("the league's commit record liga.cmt"), std::string::npos) << e.Cause();
            EXPECT_EQ(e.Cause().find("undo log liga.cmt"), std::string::npos) << e.Cause();
        }
        g_failChangeOf.clear();
        UnwatchHeld(&owner);
        EXPECT_EQ(ReadWholeFile(base + ".sch"), "0123456789");
    }
}

// A replacement waits for its file's posted work before it takes the journal: the work itself
// notes its write in the journal, and would wait for the replacement forever.
TEST(LeagueJournal, AReplacementDoesNotHoldTheJournalWhileItWaitsForPostedWork)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".box", "old!");
    EXPECT_EXIT(
        {
            ::alarm(20);  // a deadlock ends the child here
            int owner = 0;
            WatchHeld(&owner, base);
            {
                const CFileWork::Scope run;
                // Held until someone waits for posted work: the replacement's wait.
                CFileWork::Post(base + ".box", [path = base + ".box"] {
                    while (CFileWork::Waiting() == 0)
                        std::this_thread::yield();
                    CFileStream box(path, CFileStream::ModeReadWrite);
                    box.Write("new");
                    box.Close();
                });
                CLeagueJournal::BeforeReplace(base + ".box");
            }
            UnwatchHeld(&owner);
            std::exit(ReadWholeFile(base + ".box") == "new!" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Work posted on a league's files belongs to the unit that posted it, or with none open to the
// step: a take-back waits for it, so that nothing the work does lands after the take-back, and
// a change the work fails is taken back with the rest.
TEST(LeagueJournal, ATakeBackWaitsForPostedWork)
{
    for (const bool inUnit : {true, false}) {
        SCOPED_TRACE(inUnit ? "the unit's take-back as it ends" : "the step's take-back");
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        WriteWholeFile(base + ".sch", "0123456789");
        WriteWholeFile(base + ".car", std::string(4000, 'c'));
        int owner = 0;
        WatchHeld(&owner, base);
        {
            CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
            sch.Write("AB");
            sch.Close();
        }
        {
            const CFileWork::Scope run;
            std::optional<CLeagueJournal::Unit> unit;
            if (inUnit)
                unit.emplace(false);
            // Held until someone waits for posted work: done before a take-back only if it waits.
            CFileWork::Post(base + ".sch", [base] {
                while (CFileWork::Waiting() == 0)
                    std::this_thread::yield();
                CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
                sch.Seek(4);
                sch.Write("work");
                sch.Close();
                FailACareerChangeForWantOfRoom(base);
            });
            if (!inUnit) {
                EXPECT_EQ(CLeagueJournal::TakeBackFailed(base), CLeagueJournal::TakenBack::Step);
            }
            unit.reset();
            CFileWork::WaitForAll();  // the work, where no take-back waited for it
        }
        EXPECT_FALSE(CLeagueJournal::Failed(base));
        EXPECT_EQ(ReadWholeFile(base + ".sch"), inUnit ? "AB23456789" : "0123456789");
        UnwatchHeld(&owner);
    }
}

// A unit kept leaves its log's fill to go on beside what follows, and no unit waits for it; a
// take-back does, so that no fill lands in a file it has put back.
TEST(LeagueJournal, ATakeBackWaitsForTheFillsOfUnitsKept)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".pbp", "0123456789");
    WriteWholeFile(base + ".car", std::string(4000, 'c'));
    int owner = 0;
    WatchHeld(&owner, base);
    static std::atomic<bool> armed;
    armed = false;
    {
        const CFileWork::Scope run;
        {
            const CLeagueJournal::Unit unit(false);
            auto file = std::make_shared<CFileStream>(base + ".pbp", CFileStream::ModeReadWrite);
            file->Reserve(4, 14);
            // Held until the take-back is under way and someone waits.
            CFileWork::Post(
                base + ".pbp",
                [file] {
                    while (!armed || CFileWork::Waiting() == 0)
                        std::this_thread::yield();
                    file->Seek(4);
                    file->WriteInRoom("roomroom", 2);
                    file->Close();
                },
                CFileWork::Kind::Fill);
        }
        FailACareerChangeForWantOfRoom(base);
        armed = true;
        EXPECT_EQ(CLeagueJournal::TakeBackFailed(base), CLeagueJournal::TakenBack::Step);
        CFileWork::WaitForAll();  // the fill, where the take-back did not wait for it
    }
    EXPECT_EQ(ReadWholeFile(base + ".pbp"), "0123456789");
    UnwatchHeld(&owner);
}

// The versions before this one knew the files by their lengths and times (the previous one by
// a sample of their bytes too): a league they left, its files' times kept, loads at its last
// save. Their logs never say that their step is a creation's: only a step that began without
// the header is taken for one, as they were.
TEST(LeagueJournal, JournalsTiedToTheFilesTimesLoadAtTheLastSave)
{
    using namespace previous_journals;
    const std::map<std::string, std::string> beforeExit = {
        {"liga.sch", "0123456789"}, {"liga.tra", "abcdef    "}, {"liga.rec", "records"}, {"liga.box", "box"},
        {"liga.sal", "contracts"},  {"liga.lge", "header"},     {"liga.dta", "rosters"}};
    const std::map<std::string, std::string> saved = {{"liga.bud", "new budgets!"},
                                                      {"liga.sta", "new statistics"},
                                                      {"liga.sch", "AB23456789"},
                                                      {"liga.sal", "contracts"}};
    struct Case {
        const char* what;
        const std::vector<TimedFile>& left;
        CLeagueJournal::Recovery done;
        const std::map<std::string, std::string>& after;
        bool byCreation;
    };
    const std::map<std::string, std::string> beforeCreation = {{"liga.dta", "rosters"}};
    const Case cases[] = {
        {"left at Game > Exit", kLeftAtExitWithTimes, CLeagueJournal::Recovery::TakenBack, beforeExit, false},
        {"killed in a save", kKilledInSaveWithTimes, CLeagueJournal::Recovery::Finished, saved, true},
        {"sampled, left at Game > Exit", kLeftAtExitWithSamples, CLeagueJournal::Recovery::TakenBack, beforeExit,
         false},
        {"sampled, killed in a save", kKilledInSaveWithSamples, CLeagueJournal::Recovery::Finished, saved, true},
        {"sampled, a creation left", kCreationLeftWithSamples, CLeagueJournal::Recovery::TakenBack, beforeCreation,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        for (const TimedFile& f : c.left) {
            WriteWholeFile(dir.File(f.name), f.bytes);
            const timespec times[2] = {{f.seconds, f.nanoseconds}, {f.seconds, f.nanoseconds}};
            ASSERT_EQ(::utimensat(AT_FDCWD, dir.File(f.name).c_str(), times, 0), 0);
        }
        EXPECT_EQ(WhileHeld(base, [&] { return CLeagueJournal::LeftByCreation(base, ".lge"); }), c.byCreation);
        try {
            EXPECT_EQ(RecoverHeld(base), c.done);
        } catch (const CLeagueJournalRefusal& e) {
            ADD_FAILURE() << "refused: " << e.Cause();
        }
        EXPECT_EQ(FolderSnapshot(dir.Path()), c.after);
    }
}

namespace {

std::function<void()> g_beforeFlock;  // runs once, before the next flock
std::function<void()> g_afterFlock;   // runs once, after the next flock
int g_flockFails = 0;                 // while set, every flock fails with this error

}  // namespace

extern "C" int flock(int fd, int operation)
{
    if (auto before = std::exchange(g_beforeFlock, nullptr))
        before();
    if (g_flockFails != 0) {
        errno = g_flockFails;
        return -1;
    }
    const int result = static_cast<int>(::syscall(SYS_flock, fd, operation));
    if (auto after = std::exchange(g_afterFlock, nullptr))
        after();
    return result;
}

// A folder whose file system gives no locks (no lock left to take, or none at all) is no proof
// that nobody holds the league: it is refused, not taken for another program's, nor played
// unguarded.
TEST(LeagueHold, ALockTheFileSystemCannotGiveRefusesTheLeague)
{
    for (const int error : {ENOLCK, EOPNOTSUPP}) {
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        int owner = 0;
        g_flockFails = error;
        try {
            const bool taken = CLeagueHold::Take(&owner, base);
            ADD_FAILURE() << std::strerror(error) << ": " << (taken ? "taken" : "taken for another program's");
        } catch (const CFileException& e) {
            EXPECT_NE(e.Cause().find(std::strerror(error)), std::string::npos) << e.Cause();
        }
        g_flockFails = 0;
        EXPECT_FALSE(CLeagueHold::Holds(&owner, base)) << std::strerror(error);
        CLeagueHold::LetAll(&owner);
    }
}

// A holder that lets go between another program's open of the lock file and its lock removes
// the file: a lock taken on the removed file holds nothing, and the taker locks the file anew.
TEST(LeagueHold, ALockFileRemovedBeforeItWasLockedIsTakenAnew)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    const std::string lock = base + CLeagueHold::kExtension;
    int holder = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    g_beforeFlock = [&] {
        ::unlink(lock.c_str());
        ::close(holder);
    };
    int owner = 0;
    EXPECT_TRUE(CLeagueHold::Take(&owner, base));
    g_beforeFlock = nullptr;
    // A third program finds the league held.
    const int third = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(third, 0);
    EXPECT_NE(::flock(third, LOCK_EX | LOCK_NB), 0);
    ::close(third);
    CLeagueHold::LetAll(&owner);
}

// Whether another program holds a league is seen by a shared lock held for a moment: a program
// whose take meets that lock must not find the league taken.
TEST(LeagueHold, LookingForAnotherHolderStandsInNoProgramsWay)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + CLeagueHold::kExtension, "");  // as a crash leaves it: nobody holds it
    // A flock is the open file's, so a thread's take meets the look's lock as another program's
    // does (a child forked meanwhile would keep the look's lock). The look keeps its lock until
    // the take has tried once.
    int tried[2];
    ASSERT_EQ(::pipe(tried), 0);
    int owner = 0;
    bool taken = false;
    std::thread taking;
    g_afterFlock = [&] {
        g_afterFlock = [&] { (void)!::write(tried[1], "", 1); };
        taking = std::thread([&] { taken = CLeagueHold::Take(&owner, base); });
        char byte = 0;
        (void)!::read(tried[0], &byte, 1);
    };
    EXPECT_FALSE(CLeagueHold::HeldElsewhere(base));
    if (taking.joinable())
        taking.join();
    g_afterFlock = nullptr;
    ::close(tried[0]);
    ::close(tried[1]);
    EXPECT_TRUE(taken);
    CLeagueHold::LetAll(&owner);
    OtherProgram other(base);
    ASSERT_TRUE(other.Holds());
    EXPECT_TRUE(CLeagueHold::HeldElsewhere(base));
}

namespace {

std::string g_locksTable;  // while set, the file read in place of the system's table of locks

// While it lives, the system's table of locks reads as what it was last given.
class LocksTable {
public:
    LocksTable(const TempDir& dir, const std::string& table)
    {
        g_locksTable = dir.File("locks");
        Write(table);
    }
    ~LocksTable() { g_locksTable.clear(); }
    LocksTable(const LocksTable&) = delete;
    LocksTable& operator=(const LocksTable&) = delete;

    void Write(const std::string& table) const { WriteWholeFile(g_locksTable, table); }
};

// The table's line for the k-th lock, another program's, on the file of inode `inode`.
std::string LockLine(long k, ino_t inode)
{
    return std::to_string(k) + ": FLOCK  ADVISORY  WRITE 4242 00:2a:" + std::to_string(inode) + " 0 EOF\n";
}

}  // namespace

extern "C" FILE* fopen(const char* path, const char* mode)
{
    if (!g_locksTable.empty() && std::strcmp(path, "/proc/locks") == 0)
        path = g_locksTable.c_str();
    return ::fopen64(path, mode);
}

// The table names a lock by inode alone, and a lock kept on a removed file can name the inode a
// lock file made since was given: a match that no holder's lock confirms is nobody's.
TEST(LeagueHold, ALockTheTableNamesIsAHolderOnlyWhenALockConfirmsIt)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    const std::string lock = base + CLeagueHold::kExtension;
    WriteWholeFile(lock, "");  // as a crash leaves it: nobody holds it
    struct stat st {};
    ASSERT_EQ(::stat(lock.c_str(), &st), 0);
    const LocksTable table(dir, LockLine(1, st.st_ino));
    EXPECT_FALSE(CLeagueHold::HeldElsewhere(base));
    OtherProgram other(base);
    ASSERT_TRUE(other.Holds());
    EXPECT_TRUE(CLeagueHold::HeldElsewhere(base));
}

// The table of locks is read in pieces, and a line that moves while it is read (other programs'
// locks come and go) is skipped: a holder the table leaves out is a holder all the same.
TEST(LeagueHold, AHolderTheTableLeavesOutIsAHolder)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    OtherProgram other(base);
    ASSERT_TRUE(other.Holds());
    const LocksTable table(dir, LockLine(1, 1));
    EXPECT_TRUE(CLeagueHold::HeldElsewhere(base));
}

namespace {

// A league in a folder any user may write, so that another user's take gets as far as the lock
// file, which only its owner may open.
struct SharedLeague {
    TempDir dir;
    std::string base = LeagueFilePath(dir.Path(), "liga", "");
    std::string lock = base + CLeagueHold::kExtension;

    bool Shared() const { return ::chmod(dir.Path().c_str(), 0777) == 0; }
    bool LockFileMadePrivate() const { return ::chmod(lock.c_str(), 0600) == 0; }
    // As a crash leaves it: nobody holds it.
    bool LockFileLeft() const
    {
        WriteWholeFile(lock, "");
        return LockFileMadePrivate();
    }

    // What another user's program makes of the league's hold: a look ("held" or "free"), then a
    // take ("taken", "refused", or the refusal's words).
    std::string LookAndTakeAsAnotherUser() const
    {
        return RunAsAnotherUser([this] {
            std::string said = CLeagueHold::HeldElsewhere(base) ? "held" : "free";
            int owner = 0;
            try {
                said += CLeagueHold::Take(&owner, base) ? ", taken" : ", refused";
            } catch (const CFileException& e) {
                said += ", " + e.Cause();
            }
            return said;
        });
    }
};

constexpr const char* kNeedsRoot = "another user is needed, which only root can become";

}  // namespace

// Another user's lock file (made 0600) cannot be opened to confirm the holder the table names:
// the table's word stands, and the league is another program's, to a look and to a take alike.
TEST(LeagueHold, AHolderWhoseLockFileCannotBeOpenedIsAHolder)
{
    const SharedLeague league;
    ASSERT_TRUE(league.Shared());
    OtherProgram other(league.base);
    ASSERT_TRUE(other.Holds());
    ASSERT_TRUE(league.LockFileMadePrivate());
    EXPECT_EQ(league.LookAndTakeAsAnotherUser(), "held, refused");
}

// Another user's lock file that nobody holds (their program ended) is no holder: the league is
// refused as one that cannot be locked, and the refusal names the file and the way out.
TEST(LeagueHold, AnotherUsersLockFileThatNobodyHoldsIsNamedWithTheWayOut)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    const SharedLeague league;
    ASSERT_TRUE(league.Shared() && league.LockFileLeft());
    const std::string said = league.LookAndTakeAsAnotherUser();
    EXPECT_EQ(said.rfind("free, The league's lock file " + league.lock + " belongs to the user root", 0), 0u) << said;
    EXPECT_NE(said.find("remove the file"), std::string::npos) << said;
}

// The table of locks tells that nobody holds another user's lock file only when it was read
// whole at one moment (a read well short of a page, the system's unit). A table read in pieces
// may have skipped the holder's line: the refusal then says the program cannot tell, and how
// to find out, rather than calling the file left behind, to be removed.
TEST(LeagueHold, AnotherUsersLockFileIsCalledLeftOnlyWhenTheTableSettlesIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    const SharedLeague league;
    ASSERT_TRUE(league.Shared() && league.LockFileLeft());
    std::string others;  // other programs' locks, a page of them
    for (long k = 1; others.size() < size_t(::sysconf(_SC_PAGESIZE)); ++k)
        others += LockLine(k, static_cast<ino_t>(k));
    const LocksTable table(league.dir, "");
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "read whole" : "read in pieces");
        table.Write(whole ? others.substr(0, others.find('\n', 200) + 1) : others);
        const std::string said = league.LookAndTakeAsAnotherUser();
        EXPECT_EQ(said.rfind(std::string(whole ? "free" : "held") + ", The league's lock file " + league.lock +
                                 " belongs to the user root",
                             0),
                  0u)
            << said;
        EXPECT_EQ(said.find("it is left from a program of that user that ended") != std::string::npos, whole) << said;
        EXPECT_EQ(said.find("cannot tell whether a program holds it") != std::string::npos, !whole)
            << said;
        EXPECT_EQ(said.find("lslocks") != std::string::npos, !whole) << said;
    }
}

// A take refused because another program holds the league changes nothing: the owner keeps the
// league it had, held and watched, and holds nothing of the other.
TEST(LeagueJournal, ARefusedTakeLeavesTheOwnerTheLeagueItHad)
{
    TempDir dir;
    const std::string mine = LeagueFilePath(dir.Path(), "mine", "");
    const std::string theirs = LeagueFilePath(dir.Path(), "theirs", "");
    WriteWholeFile(mine + ".sch", "0123456789");
    int owner = 0;
    ASSERT_TRUE(CLeagueJournal::Take(&owner, mine));
    OtherProgram other(theirs);
    ASSERT_TRUE(other.Holds());
    EXPECT_FALSE(CLeagueJournal::Take(&owner, theirs));
    EXPECT_TRUE(CLeagueHold::Holds(&owner, mine));
    EXPECT_FALSE(CLeagueHold::HeldHere(theirs));
    {
        CFileStream sch(mine + ".sch", CFileStream::ModeReadWrite);
        sch.Write("AB");
        sch.Close();
    }
    EXPECT_GT(CLeagueJournal::StepLength(mine), 0);
    CLeagueJournal::Let(&owner, true);
    EXPECT_EQ(ReadWholeFile(mine + ".sch"), "0123456789");
}

// An owner that takes another league lets go of the one it had only once that one's log is
// sealed: from the moment its lock goes, another program may take it and load it.
TEST(LeagueJournal, ALeagueLetGoForAnotherIsSealedBeforeItsLockGoes)
{
    TempDir dir;
    const std::string mine = LeagueFilePath(dir.Path(), "mine", "");
    const std::string next = LeagueFilePath(dir.Path(), "next", "");
    WriteWholeFile(mine + ".sch", "0123456789");
    int owner = 0;
    ASSERT_TRUE(CLeagueJournal::Take(&owner, mine));
    {
        CFileStream sch(mine + ".sch", CFileStream::ModeReadWrite);
        sch.Write("AB");
        sch.Close();
    }
    ASSERT_EQ(Get(ReadWholeFile(mine + ".und"), 16, 8), 0u);  // unsealed while its step is open
    std::vector<uint64_t> sealedAsTheLockWent;
    g_beforeUnlink = [&](const std::string& path) {
        if (path == mine + CLeagueHold::kExtension)
            sealedAsTheLockWent.push_back(Get(ReadWholeFile(mine + ".und"), 16, 8));
    };
    EXPECT_TRUE(CLeagueJournal::Take(&owner, next));
    g_beforeUnlink = nullptr;
    EXPECT_EQ(sealedAsTheLockWent, std::vector<uint64_t>{1});
    CLeagueJournal::Let(&owner);
}

namespace {

// Each kind of change a unit can make to the league's files, the step having changed the same
// files before the unit began.
void ChangeEveryWay(const std::string& base)
{
    CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
    sch.Seek(1);
    sch.Write("unit");  // over bytes the step noted before the unit
    sch.Write("+grown");
    sch.Close();
    CFileStream tra(base + ".tra", CFileStream::ModeWrite);
    tra.SetLength(2);
    tra.Close();
    CFileStream rec(base + ".rec", CFileStream::ModeCreate);  // replaced whole a second time
    rec.Write("records of the unit");
    rec.Close();
    CFileStream dta(base + ".dta", CFileStream::ModeCreate);  // replaced whole first in the unit
    dta.Write("rosters of the unit");
    dta.Close();
    CFileStream pbp(base + ".pbp", CFileStream::ModeCreate);  // made in the unit
    pbp.Write("made");
    pbp.Close();
    CFileStream::Remove(base + ".box");
}

}  // namespace

// A failure inside a unit takes back the unit alone, at once: what the step changed before it
// stays for the commit, the league takes changes again, and the step's log still takes the
// whole step back (a kill after the unit's take-back loses nothing and mixes nothing). Whatever
// change of a league file fails (a write, a replacement, a cut, a removal), the unit fails.
TEST(LeagueJournal, AFailedUnitIsTakenBackAloneAndTheStepStaysWhole)
{
    // Each fails a change of the career file, which the unit did not touch before.
    const auto refused = [](std::function<void(const std::string& base)> change) {
        return [change](const std::string& base) {
            g_failChangeOf = "liga.car";
            EXPECT_THROW(change(base), CFileException);
            g_failChangeOf.clear();
        };
    };
    const std::pair<const char*, std::function<void(const std::string& base)>> failures[] = {
        {"a write the undo log has no room for", [](const std::string& base) { FailACareerChangeForWantOfRoom(base); }},
        {"a replacement whose rename fails", refused([](const std::string& base) {
             CFileStream car(base + ".car", CFileStream::ModeCreate);
             car.Write("careers of the unit");
             car.Close();
         })},
        {"a cut the disk has no room for",
         [](const std::string& base) {
             const auto room = std::filesystem::file_size(base + ".und") + 1000;
             EXPECT_THROW(
                 {
                     const FileSizeLimit full(room);
                     CFileStream car(base + ".car", CFileStream::ModeReadWrite);
                     car.SetLength(static_cast<int64_t>(room) + 4000);
                 },
                 CFileException);
         }},
        {"a removal that fails", refused([](const std::string& base) { CFileStream::Remove(base + ".car"); })},
    };
    for (const auto& [failure, fail] : failures) {
        for (const bool committed : {true, false}) {
            SCOPED_TRACE(std::string(failure) + (committed ? ", then committed" : ", then taken back by a load"));
            TempDir dir;
            const std::string base = LeagueFilePath(dir.Path(), "liga", "");
            WriteWholeFile(base + ".sch", "0123456789");
            WriteWholeFile(base + ".tra", "abcdef");
            WriteWholeFile(base + ".rec", "records");
            WriteWholeFile(base + ".dta", "rosters");
            WriteWholeFile(base + ".box", "box");
            WriteWholeFile(base + ".car", std::string(4000, 'c'));
            const auto saved = FolderSnapshot(dir.Path());
            int owner = 0;
            WatchHeld(&owner, base);
            {
                CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
                sch.Write("AB");
                sch.Close();
                CFileStream rec(base + ".rec", CFileStream::ModeCreate);
                rec.Write("records of the step");
                rec.Close();
            }
            const auto beforeUnit = FolderSnapshot(dir.Path());
            {
                const CLeagueJournal::Unit unit(false);
                ChangeEveryWay(base);
                fail(base);
                EXPECT_TRUE(CLeagueJournal::Failed(base));
                EXPECT_EQ(CLeagueJournal::FailedChange(base).rfind("liga.car: ", 0), 0u)
                    << CLeagueJournal::FailedChange(base);
                EXPECT_EQ(CLeagueJournal::NextFailureReport(), CLeagueJournal::FailureReport::FirstOfUnit);
                EXPECT_EQ(CLeagueJournal::TakeBackFailed(base), CLeagueJournal::TakenBack::Unit);
                EXPECT_FALSE(CLeagueJournal::Failed(base));
                auto now = FolderSnapshot(dir.Path());
                now.erase("liga.und");
                now.erase("liga.cmt");
                std::erase_if(now, [](const auto& f) { return f.first.find(".old-") != std::string::npos; });
                auto expected = beforeUnit;
                expected.erase("liga.und");
                expected.erase("liga.cmt");
                std::erase_if(expected, [](const auto& f) { return f.first.find(".old-") != std::string::npos; });
                EXPECT_EQ(now, expected);
                // The league takes changes again within the same press: a retry is made.
                CFileStream dta(base + ".dta", CFileStream::ModeReadWrite);
                dta.Write("R");
                dta.Close();
            }
            EXPECT_EQ(ReadWholeFile(base + ".dta"), "Rosters");
            if (committed) {
                CLeagueJournal::Commit(base, {});
                EXPECT_EQ(ReadWholeFile(base + ".sch"), "AB23456789");
                EXPECT_EQ(ReadWholeFile(base + ".rec"), "records of the step");
                EXPECT_EQ(ReadWholeFile(base + ".box"), "box");
                EXPECT_FALSE(std::filesystem::exists(base + ".pbp"));
                UnwatchHeld(&owner);
            } else {
                UnwatchHeld(&owner);
                EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::TakenBack);
                EXPECT_EQ(FolderSnapshot(dir.Path()), saved);
            }
        }
    }
}

// A unit that ends without a failure keeps its changes in the step, and so does the part of an
// outer unit before an inner one: only what failed goes back.
TEST(LeagueJournal, AnInnerUnitEndsTheOuterOnesPartSoFar)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    int owner = 0;
    WatchHeld(&owner, base);
    auto write = [&](int64_t at, const std::string& bytes) {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        sch.Seek(at);
        sch.Write(bytes);
        sch.Close();
    };
    {
        const CLeagueJournal::Unit command(false);
        write(0, "C");
        {
            const CLeagueJournal::Unit game(false);
            write(1, "G");
        }
        write(2, "X");
        CLeagueJournal::NoteStopped();
    }
    EXPECT_FALSE(CLeagueJournal::Failed(base));
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "CG23456789");
    UnwatchHeld(&owner);
}

// A press nested in a unit (a dialog's button under its command) goes back alone when it
// fails, the outer unit going on; ended, its changes are the outer unit's, and a failure after
// it takes back the whole of that unit, whatever the press did to the files.
TEST(LeagueJournal, APressNestedInAUnitGoesBackAloneOrWithItsUnit)
{
    const std::pair<const char*, std::function<void(const std::string& base)>> presses[] = {
        {"a write of its own", [](const std::string& base) { WriteAt(base + ".sch", 5, "P"); }},
        {"a write over the unit's", [](const std::string& base) { WriteAt(base + ".sch", 0, "PP"); }},
        {"the file made longer", [](const std::string& base) { WriteAt(base + ".sch", 10, "tail"); }},
        {"the file replaced", [](const std::string& base) { Replace(base + ".sch", "replaced"); }},
        {"a file made", [](const std::string& base) { Replace(base + ".roo", "pool"); }},
    };
    for (const auto& [what, press] : presses) {
        SCOPED_TRACE(what);
        for (const bool pressFails : {true, false}) {
            SCOPED_TRACE(pressFails ? "the press fails" : "the unit fails after it");
            TempDir dir;
            const std::string base = LeagueFilePath(dir.Path(), "liga", "");
            WriteWholeFile(base + ".sch", "0123456789");
            int owner = 0;
            WatchHeld(&owner, base);
            {
                const CLeagueJournal::Unit command;
                WriteAt(base + ".sch", 0, "C");
                {
                    const CLeagueJournal::Unit button;
                    press(base);
                    if (pressFails)
                        CLeagueJournal::NoteStopped();
                }
                EXPECT_FALSE(CLeagueJournal::Failed(base));
                if (pressFails) {
                    EXPECT_EQ(ReadWholeFile(base + ".sch"), "C123456789");
                    EXPECT_FALSE(CFileStream::Exists(base + ".roo"));
                }
                WriteAt(base + ".sch", 2, "X");
                CLeagueJournal::NoteStopped();
            }
            EXPECT_FALSE(CLeagueJournal::Failed(base));
            EXPECT_EQ(ReadWholeFile(base + ".sch"), "0123456789");
            EXPECT_FALSE(CFileStream::Exists(base + ".roo"));
            UnwatchHeld(&owner);
        }
    }
}

// A unit keeps the old bytes of what it writes over from the step's own last writes there,
// when it can, rather than reading the file: every change that leaves other bytes there first
// makes it read them again.
TEST(LeagueJournal, AUnitTakenBackPutsBackWhatItsFilesHeldAtItsStart)
{
    // A unit that writes bytes at the schedule's start and fails, taken back at once.
    const auto writeInUnitTakenBack = [](const std::string& base, const std::string& bytes) {
        const CLeagueJournal::Unit unit(false);
        WriteAt(base + ".sch", 0, bytes);
        CLeagueJournal::NoteFailure(CFileException(base + ".car", "refused"));
        EXPECT_EQ(CLeagueJournal::TakeBackFailed(base), CLeagueJournal::TakenBack::Unit);
    };
    const std::pair<const char*, std::function<void(const std::string& base)>> changes[] = {
        {"nothing else", [](const std::string&) {}},
        {"a shorter write where the last one began", [](const std::string& base) { WriteAt(base + ".sch", 0, "xy"); }},
        {"a write inside the last one", [](const std::string& base) { WriteAt(base + ".sch", 2, "z"); }},
        {"a write across the last one's end", [](const std::string& base) { WriteAt(base + ".sch", 3, "xyz"); }},
        {"a fill of room reserved",
         [](const std::string& base) {
             CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
             sch.Reserve(1, 5, 0);
             sch.Seek(1);
             sch.WriteInRoom("fill", 0);
         }},
        {"a cut, then the file made longer",
         [](const std::string& base) {
             CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
             sch.SetLength(1);
             sch.SetLength(10);
         }},
        {"a replacement", [](const std::string& base) { Replace(base + ".sch", "replaced!!"); }},
        {"a unit taken back", [&](const std::string& base) { writeInUnitTakenBack(base, "undone"); }},
    };
    for (const auto& [between, change] : changes) {
        SCOPED_TRACE(between);
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        WriteWholeFile(base + ".sch", "0123456789");
        WriteWholeFile(base + ".car", "careers");
        int owner = 0;
        WatchHeld(&owner, base);
        WriteAt(base + ".sch", 0, "ABCDE");
        change(base);
        const std::string atUnitStart = ReadWholeFile(base + ".sch");
        writeInUnitTakenBack(base, "unit");
        EXPECT_EQ(ReadWholeFile(base + ".sch"), atUnitStart);
        UnwatchHeld(&owner);
        EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::TakenBack);
        EXPECT_EQ(ReadWholeFile(base + ".sch"), "0123456789");
    }
}

namespace {

// A league whose first unit of a step changes its files in every way a full disk cannot refuse
// to undo (a replacement, a file made, a file grown), then fails for want of room.
struct FailedFirstUnit {
    TempDir dir;
    std::string base = LeagueFilePath(dir.Path(), "liga", "");
    std::map<std::string, std::string> saved;

    FailedFirstUnit()
    {
        WriteWholeFile(base + ".sch", "0123456789");
        WriteWholeFile(base + ".rec", "records");
        WriteWholeFile(base + ".car", std::string(4000, 'c'));
        saved = FolderSnapshot(dir.Path());
    }
    // In a unit of the owner's, which is left open and failed.
    void Change(bool inPlace) const
    {
        Replace(base + ".rec", "records of the unit");
        Replace(base + ".pbp", "made");
        WriteAt(base + ".sch", inPlace ? 2 : 10, "grown");
        FailACareerChangeForWantOfRoom(base);
    }
};

}  // namespace

// A unit that began its step, taken back on a disk that stays full (it refuses every write, and
// may refuse the removal of the log too): the league opens at its last save, and its load says
// once that the step was taken back. Never a league refused for good.
TEST(LeagueJournal, AStepsFirstUnitTakenBackOnAFullDiskLeavesALeagueThatOpens)
{
    for (const bool logStays : {false, true}) {
        SCOPED_TRACE(logStays ? "the log's removal refused" : "the removals made");
        FailedFirstUnit league;
        int owner = 0;
        WatchHeld(&owner, league.base);
        {
            const CLeagueJournal::Unit unit(false);
            league.Change(false);
            g_diskFull = true;
            if (logStays)
                g_refuseRemovalOf = "liga.und";
            EXPECT_EQ(CLeagueJournal::TakeBackFailed(league.base), CLeagueJournal::TakenBack::Unit);
            g_refuseRemovalOf.clear();
        }
        UnwatchHeld(&owner);
        CLeagueJournal::TakeBackJudgement judgement = ScheduleChanges(league.base);
        try {
            EXPECT_EQ(RecoverHeld(league.base, nullptr, &judgement),
                      logStays ? CLeagueJournal::Recovery::TakenBack : CLeagueJournal::Recovery::None);
            ToldHeld(league.base);
            EXPECT_EQ(RecoverHeld(league.base), CLeagueJournal::Recovery::None);
        } catch (const CFileException& e) {
            ADD_FAILURE() << e.Path() << ": " << e.Cause();
        }
        g_diskFull = false;
        EXPECT_FALSE(judgement.value);
        EXPECT_EQ(FolderSnapshot(league.dir.Path()), league.saved);
    }
}

// A step refused as it opens (its log, its header, its mark or the folder's flush failing once,
// or from then on) leaves no mark without its log: the same change works once room is made, and
// a load after it, or instead of it, opens the league as last saved.
TEST(LeagueJournal, AStepRefusedAsItOpensLeavesALeagueThatOpens)
{
    const auto change = [](const std::string& base) { WriteAt(base + ".sch", 0, "AB"); };
    long opening = 0;  // the calls of a step's opening and its first change
    {
        FailedFirstUnit league;
        int owner = 0;
        WatchHeld(&owner, league.base);
        FileFaults count;
        change(league.base);
        opening = count.Calls();
        UnwatchHeld(&owner);
    }
    ASSERT_GT(opening, 3);
    for (const auto mode : {FileFaults::Mode::Once, FileFaults::Mode::FromThen})
        for (const bool inUnit : {true, false})
        for (const bool retried : {true, false})
            for (long n = 1; n <= opening; ++n) {
                SCOPED_TRACE((mode == FileFaults::Mode::Once ? "once at " : "from then on at ") + std::to_string(n) +
                             (inUnit ? ", in a unit" : "") + (retried ? ", retried" : ""));
                FailedFirstUnit league;
                int owner = 0;
                WatchHeld(&owner, league.base);
                bool failed = false;
                {
                    FileFaults faults(mode, n);
                    // A unit taken back as it ends, on the disk that refused its change.
                    std::optional<CLeagueJournal::Unit> unit;
                    if (inUnit)
                        unit.emplace(false);
                    try {
                        change(league.base);
                    } catch (const CFileException&) {
                        failed = true;
                    }
                }
                if (failed && CLeagueJournal::Failed(league.base))
                    CLeagueJournal::TakeBackFailed(league.base);
                if (retried) {
                    EXPECT_NO_THROW(change(league.base));
                    EXPECT_EQ(ReadWholeFile(league.base + ".sch"), "AB23456789");
                }
                UnwatchHeld(&owner);
                try {
                    RecoverHeld(league.base);
                    ToldHeld(league.base);
                    EXPECT_EQ(RecoverHeld(league.base), CLeagueJournal::Recovery::None);
                } catch (const CFileException& e) {
                    ADD_FAILURE() << e.Path() << ": " << e.Cause();
                }
                EXPECT_EQ(FolderSnapshot(league.dir.Path()), league.saved);
            }
}

// A commit made whose log or record could not go (its last calls refused, once or from then
// on) leaves neither in the way of the next step once room is made, and a load instead finds
// the league as the commit left it.
TEST(LeagueJournal, ACommitWhoseLogOrRecordCannotGoStandsInNoStepsWay)
{
    const auto change = [](const std::string& base, const char* bytes) { WriteAt(base + ".sch", 0, bytes); };
    long calls = 0;  // of the commit
    {
        FailedFirstUnit league;
        int owner = 0;
        WatchHeld(&owner, league.base);
        change(league.base, "AB");
        FileFaults count;
        CLeagueJournal::Commit(league.base, {});
        calls = count.Calls();
        UnwatchHeld(&owner);
    }
    ASSERT_GE(calls, 2);
    for (const auto mode : {FileFaults::Mode::Once, FileFaults::Mode::FromThen})
        for (const bool retried : {true, false})
            for (long n = calls - 1; n <= calls; ++n) {  // the log's removal, the record's
                SCOPED_TRACE((mode == FileFaults::Mode::Once ? "once at " : "from then on at ") + std::to_string(n) +
                             (retried ? ", then a step" : ""));
                FailedFirstUnit league;
                int owner = 0;
                WatchHeld(&owner, league.base);
                change(league.base, "AB");
                {
                    FileFaults faults(mode, n);
                    EXPECT_NO_THROW(CLeagueJournal::Commit(league.base, {}));
                }
                if (retried) {
                    EXPECT_NO_THROW(change(league.base, "CD"));
                    EXPECT_EQ(ReadWholeFile(league.base + ".sch"), "CD23456789");
                }
                UnwatchHeld(&owner);
                try {
                    RecoverHeld(league.base);
                    ToldHeld(league.base);
                } catch (const CFileException& e) {
                    ADD_FAILURE() << e.Path() << ": " << e.Cause();
                }
                EXPECT_EQ(ReadWholeFile(league.base + ".sch"), "AB23456789");
                EXPECT_FALSE(CFileStream::Exists(league.base + ".cmt"));
                EXPECT_FALSE(CFileStream::Exists(league.base + ".und"));
            }
}

// A program killed at any file change of a unit's take-back leaves a league that opens at its
// last save, whether the unit began the step or came after changes the step keeps.
TEST(LeagueJournal, ATakeBackKilledAtAnyOfItsChangesLeavesALeagueThatOpens)
{
    for (const bool firstInStep : {true, false}) {
        SCOPED_TRACE(firstInStep ? "the step's first unit" : "a unit after the step's changes");
        int n = 1;
        for (;; ++n) {
            FailedFirstUnit league;
            const int ended = ExitOfChild([&] {
                int owner = 0;
                WatchHeld(&owner, league.base);
                if (!firstInStep)
                    WriteAt(league.base + ".sch", 0, "AB");
                const CLeagueJournal::Unit unit(false);
                league.Change(true);
                g_killAtChange = n;
                CLeagueJournal::TakeBackFailed(league.base);
                ::_exit(0);  // the unit still open: its end is no part of the take-back
            });
            ASSERT_TRUE(ended == 4 || ended == 0) << ended;
            std::filesystem::remove(league.base + CLeagueHold::kExtension);
            try {
                RecoverHeld(league.base);
                ToldHeld(league.base);
            } catch (const CFileException& e) {
                ADD_FAILURE() << "killed at change " << n << ": " << e.Cause();
            }
            EXPECT_EQ(FolderSnapshot(league.dir.Path()), league.saved) << "killed at change " << n;
            if (ended == 0)
                break;
        }
        EXPECT_GT(n, 3);
    }
}

// A league is watched and recovered only once the file formats' table tells its files apart,
// in every build: without it every file would pass as no league's.
TEST(LeagueJournal, NoLeagueIsWatchedOrRecoveredWithoutTheLargestLengths)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    CLeagueJournal::SetLargestLengths(nullptr);
    int owner = 0;
    EXPECT_THROW(CLeagueJournal::Take(&owner, base), std::logic_error);
    EXPECT_THROW(RecoverHeld(base), std::logic_error);
    InstallLargestLeagueFileSizes();
    CLeagueJournal::Let(&owner);
}

// A unit's take-back gives back what its files held at its start, whatever it wrote and however
// the step's remembered writes lie under it: the step's changes come first, then the unit's.
TEST(LeagueJournal, AUnitTakenBackPutsBackEachKindOfChange)
{
    using Change = std::function<void(const std::string& base)>;
    const auto write = [](int64_t at, std::string bytes) {
        return [at, bytes](const std::string& base) { WriteAt(base + ".sch", at, bytes); };
    };
    const auto then = [](Change first, Change second) {
        return [first, second](const std::string& base) {
            first(base);
            second(base);
        };
    };
    const Change nothing = [](const std::string&) {};
    struct Case {
        const char* what;
        const char* schedule;
        Change step, unit;
    };
    const Case cases[] = {
        {"a row written whole whose middle alone changes", "0123456789", nothing, write(0, "01XY456789")},
        {"a write in place, then the file replaced", "0123456789", nothing,
         then(write(0, "AB"), [](const std::string& base) { Replace(base + ".sch", "replaced"); })},
        {"a write over a run of blanks", "01      89", nothing, write(3, "XYZ")},
        {"a write from inside a remembered one past its end, then the unit over its tail", "0123456789",
         then(write(0, "ABCDE"), write(3, "xyz")), write(4, "!!")},
        {"a write over a remembered one's head, then the unit over its tail", "0123456789",
         then(write(2, "ABCDE"), write(1, "xyz")), write(5, "!!")},
        {"the unit just past a remembered write", "0123456789", write(0, "ABCDE"), write(5, "!!")},
        // The step kept the old bytes past the write it remembers, then forgot that part.
        {"the unit past a remembered write, over bytes the step kept", "0123456789",
         then(write(0, "ABCDEFGH"),
              [](const std::string& base) {
                  CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
                  sch.SetLength(5);
                  sch.SetLength(10);
                  sch.Close();
              }),
         write(6, "!!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        WriteWholeFile(base + ".sch", c.schedule);
        WriteWholeFile(base + ".car", "careers");
        int owner = 0;
        WatchHeld(&owner, base);
        c.step(base);
        const std::string atUnitStart = ReadWholeFile(base + ".sch");
        {
            const CLeagueJournal::Unit unit(false);
            c.unit(base);
            CLeagueJournal::NoteFailure(CFileException(base + ".car", "refused"));
            EXPECT_EQ(CLeagueJournal::TakeBackFailed(base), CLeagueJournal::TakenBack::Unit);
        }
        EXPECT_EQ(ReadWholeFile(base + ".sch"), atUnitStart);
        UnwatchHeld(&owner);
        RecoverHeld(base);
        EXPECT_EQ(ReadWholeFile(base + ".sch"), c.schedule);
    }
}

// What a unit keeps of its own goes with it, and only what it changed after a commit inside it
// is taken back: the commit's changes are the league's.
TEST(LeagueJournal, AUnitEndsWithWhatItKeptAndTakesBackOnlyWhatFollowsACommitInIt)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    WriteWholeFile(base + ".rec", "records");
    WriteWholeFile(base + ".car", "careers");
    const auto asides = [&dir] {
        const auto names = Names(dir);
        return std::count_if(names.begin(), names.end(),
                             [](const std::string& name) { return name.find(".old-") != std::string::npos; });
    };
    int owner = 0;
    WatchHeld(&owner, base);
    Replace(base + ".rec", "records of the step");
    {
        const CLeagueJournal::Unit unit(false);
        Replace(base + ".rec", "records of the unit");
        EXPECT_EQ(asides(), 2);
    }
    EXPECT_EQ(asides(), 1) << "the unit's own link to the old self goes as it ends";
    {
        const CLeagueJournal::Unit unit(false);
        WriteAt(base + ".sch", 0, "AB");
        CLeagueJournal::Commit(base, {});
        WriteAt(base + ".sch", 5, "CD");
        CLeagueJournal::NoteFailure(CFileException(base + ".car", "refused"));
        EXPECT_EQ(CLeagueJournal::TakeBackFailed(base), CLeagueJournal::TakenBack::Unit);
    }
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "AB23456789");
    EXPECT_EQ(ReadWholeFile(base + ".rec"), "records of the unit");
    UnwatchHeld(&owner);
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::None);
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "AB23456789");
}

// Work posted before a unit is the step's, done before the unit begins: the unit's take-back
// leaves it.
TEST(LeagueJournal, PostedWorkIsDoneBeforeTheNextUnitBegins)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    WriteWholeFile(base + ".car", "careers");
    int owner = 0;
    WatchHeld(&owner, base);
    {
        const CFileWork::Scope run;
        // Held until someone waits for posted work.
        CFileWork::Post(base + ".sch", [base] {
            while (CFileWork::Waiting() == 0)
                std::this_thread::yield();
            WriteAt(base + ".sch", 4, "work");
        });
        const CLeagueJournal::Unit unit(false);
        CLeagueJournal::NoteFailure(CFileException(base + ".car", "refused"));
        EXPECT_EQ(CLeagueJournal::TakeBackFailed(base), CLeagueJournal::TakenBack::Unit);
    }
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "0123work89");
    UnwatchHeld(&owner);
}

// A failure with no unit open takes the whole step back at once: its log goes whether or not
// the caller tells the player, and the next load finds nothing to take back.
TEST(LeagueJournal, AWholeStepTakenBackLeavesNoLogToldOrNot)
{
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "told" : "untold");
        TempDir dir;
        const std::string base = LeagueFilePath(dir.Path(), "liga", "");
        WriteWholeFile(base + ".sch", "0123456789");
        WriteWholeFile(base + ".car", "careers");
        const auto saved = FolderSnapshot(dir.Path());
        int owner = 0;
        WatchHeld(&owner, base);
        WriteAt(base + ".sch", 0, "AB");
        CLeagueJournal::NoteFailure(CFileException(base + ".car", "refused"));
        CLeagueJournal::TakeBackJudgement judgement = ScheduleChanges(base);
        std::vector<std::string> recovered;
        EXPECT_EQ(CLeagueJournal::TakeBackFailed(base, &recovered, told ? &judgement : nullptr),
                  CLeagueJournal::TakenBack::Step);
        EXPECT_EQ(recovered, std::vector<std::string>{".sch"});
        EXPECT_EQ(judgement.value, told);
        UnwatchHeld(&owner);
        EXPECT_EQ(FolderSnapshot(dir.Path()), saved);
        EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::None);
    }
}

// A fill belongs to the booking that reserved its room, kept before: its failure is reported
// on its own and fails no unit open after it.
TEST(LeagueJournal, AFailedFillFailsNoLaterUnit)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".sch", "0123456789");
    int owner = 0;
    WatchHeld(&owner, base);
    {
        CFileStream sch(base + ".sch", CFileStream::ModeReadWrite);
        {
            const CLeagueJournal::Unit booking(false);
            sch.Reserve(1, 5);
        }
        const CLeagueJournal::Unit later(false);
        sch.Seek(1);
        g_diskFull = true;
        EXPECT_THROW(sch.WriteInRoom("fill", 0), CFileException);
        g_diskFull = false;
        EXPECT_FALSE(CLeagueJournal::Failed(base));
        EXPECT_EQ(CLeagueJournal::TakeBackFailed(base), CLeagueJournal::TakenBack::Nothing);
    }
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "0123456789");
    UnwatchHeld(&owner);
}

// A creation's owner that lets go while another owner still watches the league leaves it the
// league's own: a step opened after is no creation's, and its take-back is the load's to tell.
TEST(LeagueJournal, AStepAfterTheCreationsOwnerLetGoIsTheLeaguesOwn)
{
    TempDir dir;
    const std::string base = LeagueFilePath(dir.Path(), "liga", "");
    WriteWholeFile(base + ".lge", "header");
    WriteWholeFile(base + ".sch", "0123456789");
    int document = 0, creation = 0;
    ASSERT_TRUE(CLeagueJournal::Take(&document, base));
    ASSERT_TRUE(CLeagueJournal::Take(&creation, base, CLeagueJournal::StepOf::Creation));
    CLeagueJournal::Let(&creation);
    WriteAt(base + ".sch", 0, "AB");
    CLeagueJournal::Let(&document);
    EXPECT_FALSE(CLeagueJournal::LeftByCreation(base, ".lge"));
    EXPECT_EQ(RecoverHeld(base), CLeagueJournal::Recovery::TakenBack);
    EXPECT_EQ(ReadWholeFile(base + ".sch"), "0123456789");
}
