// A failed step: a change that failed, or an action abandoned on a file error, leaves the step
// holding half a command. What failed is taken back at once: the open unit's changes alone, or
// the whole step as a load takes it back; and the failure is told once a press.
#include "platform/LeagueJournalInternal.h"

#include "platform/FileCalls.h"
#include "platform/FileWork.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace league_journal;

namespace league_journal {

// A unit that began the step was taken back: the league's files are as the step found them, so
// the step ends with nothing to commit. They are on the disk first; then the step's mark is
// renamed over its log, which needs no room on a full disk: a log holding its step's mark says
// that the step was taken back whole, and a load only removes it. So the mark never goes while
// a log that needs it stays, and a kill or a failure on the way leaves a league that opens.
void Watched::EndStepTakenBack()
{
    // A step whose log never opened (the failure was its first change) changed nothing and has
    // no mark: a disk that refuses everything cannot keep it from ending.
    if (logFd >= 0) {
        std::vector<ToSync> changed;
        for (const auto& [extension, f] : unit.files)
            changed.push_back({base + extension, base + extension, false});
        SyncFiles(changed);
        SyncFolder(base);
        if (FileCalls::Rename(MarkPath().c_str(), LogPath().c_str()) != 0)
            Fail(LogPath(), errno);
    }
    unit.changes.clear();  // its old selves are in place
    FailureTakenBack();
    // A log that could not go (now, or as the step failed to open) is removed before the next
    // step opens.
    takenBackLeft = !Drop() || takenBackLeft;
}

namespace {

uint64_t InodeOf(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_ino) : 0;
}

}  // namespace

// Every change of the unit undone, the last first; CFileException when one cannot be (the
// step, which noted each of them too, is whole all the same).
void Watched::TakeBackUnit()
{
    for (auto& [extension, t] : files)
        t.written = {};
    for (auto c = unit.changes.rbegin(); c != unit.changes.rend(); ++c) {
        const std::string path = base + c->extension;
        if (c->kind == 'B') {
            const int fd = FileCalls::Open(path.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0)
                Fail(path, errno);
            try {
                // Only the bytes the changes did reach are written back: a change refused whole or
                // in part (the failure itself, most often) costs the take-back no write that could
                // fail as it did.
                if (c->blanks > 0)
                    c->bytes.assign(static_cast<size_t>(c->blanks), ' ');
                struct stat st {};
                if (::fstat(fd, &st) != 0)
                    Fail(path, errno);
                const int64_t there =
                    std::clamp<int64_t>(st.st_size - c->offset, 0, static_cast<int64_t>(c->bytes.size()));
                std::string now(static_cast<size_t>(there), '\0');
                if (!GetAllAt(fd, now, c->offset))
                    Fail(path, errno ? errno : EIO);
                size_t first = 0;
                while (first < now.size() && now[first] == c->bytes[first])
                    ++first;
                size_t end = c->bytes.size();
                if (now.size() == end)
                    while (end > first && now[end - 1] == c->bytes[end - 1])
                        --end;
                if (first < end)
                    PutAllAt(fd, c->bytes.substr(first, end - first), c->offset + static_cast<int64_t>(first), path);
            } catch (...) {
                ::close(fd);
                throw;
            }
            ::close(fd);
            continue;
        }
        // The old self back under its name, by a rename: it takes no room on a full disk.
        if (FileCalls::Rename(c->aside.c_str(), path.c_str()) != 0)
            Fail(path, errno);
        const uint64_t inode = InodeOf(path);
        for (const std::string& aside : asides)
            if (inode != 0 && InodeOf(aside) == inode)
                if (auto t = files.find(c->extension); t != files.end())
                    t->second.sharesAside = true;
    }
    for (const auto& [extension, f] : unit.files) {
        const std::string path = base + extension;
        if (f.startLength < 0) {
            if (!RemovedOrGone(path))
                Fail(path, errno);
        } else if (!f.whole) {
            // Cut back only a file that grew: a cut to the length it has may be refused too.
            struct stat st {};
            if (::stat(path.c_str(), &st) != 0)
                Fail(path, errno);
            if (st.st_size != f.startLength && FileCalls::Truncate(path.c_str(), f.startLength) != 0)
                Fail(path, errno);
        }
    }
}

// A take-back this program made and told, judged by its caller: the log marked so goes now. Where
// it cannot, it stays, and the next load tells the same.
void RecoverTold(const std::string& base, std::vector<std::string>* recovered,
                 CLeagueJournal::TakeBackJudgement* judgement)
{
    CLeagueJournal::Recover(base, recovered, judgement);
    if (!judgement)
        return;
    try {
        CLeagueJournal::Told(base);
    } catch (const CFileException& e) {
        std::fprintf(stderr, "%s: %s\n", e.Path().c_str(), e.Cause().c_str());
    }
}

}  // namespace league_journal

void CLeagueJournal::NoteFailure(const CFileException& failure)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    std::string extension;
    Watched* w = j.Of(failure.Path(), extension);
    if (!w)
        return;
    w->BecomeFailed(NameOf(failure.Path()) + ": " + failure.Cause());
}

void CLeagueJournal::NoteStopped()
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    for (auto& w : j.watched)
        w->BecomeFailed({});
}

bool CLeagueJournal::Failed(const std::string& base)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    const Watched* w = j.Find(base);
    return w && w->Failed();
}

std::string CLeagueJournal::FailedChange(const std::string& base)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    const Watched* w = j.Find(base);
    return w && w->Failed() ? w->failure : std::string();
}

void CLeagueJournal::NoteNewInput()
{
    // A press inside a command (a dialog's button) saves nothing: the command's save that fails
    // as the one before it did is still that failure.
    const bool nested = Unit::Depth() > 0;
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    for (auto& w : j.watched) {
        w->told = false;
        if (!nested)
            w->saveTold = false;
    }
}

CLeagueJournal::FailureReport CLeagueJournal::NextFailureReport(const CFileException* reported)
{
    // A league refused at its load was not loaded: that is no failure told before, and its box
    // is the only place that says why.
    if (dynamic_cast<const CLeagueJournalRefusal*>(reported))
        return FailureReport::None;
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    bool told = false;
    bool saveTold = false;
    for (auto& w : j.watched) {
        if (w->Failed() && !w->told) {
            w->told = true;
            return w->unit.state == UnitState::Open ? FailureReport::FirstOfUnit : FailureReport::First;
        }
        told = told || w->told;
        saveTold = saveTold || w->saveTold;
    }
    if (told)
        return FailureReport::Told;
    // The save's failure is its league's whichever file it names: the commit record too, or
    // the folder whose flush failed.
    if (reported && dynamic_cast<const CLeagueSaveFailure*>(reported))
        for (auto& w : j.watched) {
            const std::string& path = reported->Path();
            if (IsLeagueFileOf(path, w->base) || path == w->base.substr(0, w->base.find_last_of('/') + 1))
                return std::exchange(w->saveTold, true) ? FailureReport::Told : FailureReport::None;
        }
    return saveTold ? FailureReport::Told : FailureReport::None;
}

namespace {

CLeagueJournal::TakenBack TakeBack(const std::string& base, std::vector<std::string>* recovered,
                                   CLeagueJournal::TakeBackJudgement* judgement, bool unitAlone)
{
    using TakenBack = CLeagueJournal::TakenBack;
    CFileWork::WaitForAll();  // what was posted belongs to the unit
    bool unitOpen = false;
    {
        Journal& j = TheJournal();
        std::unique_lock lock(j.mutex);
        Watched* w = j.Find(base);
        if (!w || !w->Failed())
            return TakenBack::Nothing;
        w->CheckState();
        unitOpen = w->UnitOpen() && !w->stepOwed;
        if (unitOpen) {
            // Bytes are put back under the files kept open between games: they are read anew.
            lock.unlock();
            CFileStream::CloseKeptFiles();
            lock.lock();
            w = j.Find(base);
            if (!w || !w->Failed())
                return TakenBack::Nothing;
            try {
                w->TakeBackUnit();
                if (recovered)
                    for (const auto& [extension, f] : w->unit.files)
                        recovered->push_back(extension);
                if (w->unit.state == UnitState::BeganStep)
                    w->EndStepTakenBack();
                else
                    w->FailureTakenBack();
                w->unit.changes.clear();
                w->unit.files.clear();
                return TakenBack::Unit;
            } catch (const CFileException&) {
                // Left failed: the whole step goes back below, as a load would take it back.
                w->ReleaseUnit();
            }
        }
        w->stepOwed = true;
        if (unitAlone)
            return TakenBack::Nothing;
        // Sealed as a league let go is: the recovery below applies it as a load would.
        w->Close();
    }
    RecoverTold(base, recovered, judgement);
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    if (Watched* w = j.Find(base)) {
        w->stepOwed = false;
        if (w->Failed())
            w->FailureTakenBack();
        w->told = w->saveTold = false;
        // The unit goes on as the step's first: a retry in the same press is noted for it.
        if (unitOpen)
            w->BeginUnit();
    }
    HeldFailureBoxStepTakenBack();
    return TakenBack::Step;
}

}  // namespace

CLeagueJournal::TakenBack CLeagueJournal::TakeBackFailed(const std::string& base,
                                                          std::vector<std::string>* recovered,
                                                          TakeBackJudgement* judgement)
{
    return TakeBack(base, recovered, judgement, false);
}

CLeagueJournal::TakenBack league_journal::TakeBackFailedUnitAlone(const std::string& base)
{
    return TakeBack(base, nullptr, nullptr, true);
}
