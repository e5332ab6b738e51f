// A step of the league journal: from the first change after a load or a save to the next
// commit. Its log and mark are made before the first change; each change to a league file
// notes what it overwrites, cuts, replaces or removes before it is made; a league nobody
// watches any more has its log flushed and sealed for the next load.
#include "platform/LeagueJournalInternal.h"

#include "platform/FileCalls.h"
#include "platform/FileWork.h"
#include "platform/LeagueHold.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace league_journal;

namespace {

// No record holds more old bytes than this: larger ones go in several.
constexpr int64_t kMostSaved = 16 << 20;
static_assert(kMostSaved + 1024 <= kLargestRecord);

}  // namespace

namespace league_journal {

namespace {

[[noreturn]] void RefuseChange(const std::string& path, bool heldElsewhere)
{
    throw CFileException(path, heldElsewhere ? "another program has the league open"
                                             : "the league is not open in this program");
}

}  // namespace

void MustBeHeld(const std::string& base, const std::string& path)
{
    if (!CLeagueHold::HeldHere(base))
        RefuseChange(path, CLeagueHold::HeldElsewhere(base));
}

void MayChangeLeague(const std::string& base, const std::string& path)
{
    if (CLeagueHold::HeldHere(base))
        return;
    const bool elsewhere = CLeagueHold::HeldElsewhere(base);
    if (elsewhere || CLeagueHold::Claimed(base))
        RefuseChange(path, elsewhere);
}

bool JournalStands(const std::string& base)
{
    struct stat st {};
    return ::lstat((base + kUndoExtension).c_str(), &st) == 0 || ::lstat((base + kCommitExtension).c_str(), &st) == 0;
}

bool Watched::RemoveStepOfNoChange()
{
    return (FileCalls::Rename(MarkPath().c_str(), LogPath().c_str()) == 0 || errno == ENOENT) &&
           RemovedOrGone(LogPath());
}

// The step's log, on the disk with its header, then its mark: before the first change.
void Watched::Open()
{
    MustKeep(stepState == StepState::Idle, "a step opens only where none is open and nothing failed");
    MustBeHeld(base, LogPath());
    if (takenBackLeft && RemoveStepOfNoChange())
        takenBackLeft = false;
    if (commitLeft && RemovedOrGone(LogPath()) && RemovedOrGone(MarkPath()))
        commitLeft = false;
    if (JournalStands(base))
        throw CFileException(LogPath(), "The league's undo log or commit record is left from a step that no load has "
                                        "taken back or finished: a new step would overwrite it.");
    const int fd = FileCalls::Open(LogPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail(LogPath(), errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        throw CFileException(LogPath(), "the league is in use by another program");
    }
    const uint64_t id = NewStepId();
    std::string header;
    try {
        header = HeaderBytes(League(), id, PresentFiles(), creator != nullptr);
        if (FileCalls::Ftruncate(fd, 0) != 0)
            Fail(LogPath(), errno);
        PutAllAt(fd, header, 0, LogPath());
        // Only the names of the log and the mark need be on the disk before the first
        // change, not their bytes: a kill leaves both whole (the system writes out what the
        // program wrote), so a mark or a header that is not there whole is what a power cut
        // leaves, and a load meets it as it meets a log of another boot left unsealed.
        WriteWhole(MarkPath(), CommitBytes(League(), {'O', id, {}}), false);
        SyncFolder(base);
    } catch (...) {
        ::close(fd);
        // The mark may be in place though its folder's flush failed: a mark left without its
        // log would make every load refuse the league.
        takenBackLeft = !RemoveStepOfNoChange();
        throw;
    }
    logFd = fd;
    step = id;
    state = {static_cast<int64_t>(header.size()), false};
    stepState = StepState::Open;
    CheckState();
}

void Watched::BecomeFailed(const std::string& cause)
{
    // The first failure is the cause; those after it are refusals that follow from it.
    if (!Failed())
        failure = cause;
    stepState = StepState::Failed;
    CheckState();
}

void Watched::FailureTakenBack()
{
    MustKeep(Failed(), "only a failed step has a failure to take back");
    failure.clear();
    stepState = logFd >= 0 ? StepState::Open : StepState::Idle;
    CheckState();
}

void Watched::CheckState() const
{
    switch (stepState) {
    case StepState::Idle:
        MustKeep(logFd < 0 && step == 0 && files.empty() && asides.empty() && failure.empty(),
                 "an idle step has no log, notes nothing and holds no failure");
        break;
    case StepState::Open:
        MustKeep(logFd >= 0 && step != 0 && failure.empty(), "an open step has its log and no failure");
        break;
    case StepState::Failed:
        MustKeep((logFd >= 0) == (step != 0), "a failed step's log is open with its step, or closed");
        break;
    }
    switch (unit.state) {
    case UnitState::None:
        MustKeep(unit.changes.empty() && unit.files.empty(), "no unit open keeps no change");
        break;
    case UnitState::Open: MustKeep(logFd >= 0, "a unit begun in an open step keeps it open"); break;
    case UnitState::BeganStep: break;
    }
}

// The league's files in its folder now.
std::vector<PresentFile> Watched::PresentFiles() const
{
    std::vector<PresentFile> present;
    const std::string folder = FolderOf(base);
    const std::string league = League();
    std::vector<std::string> names;
    if (!FolderNames(base, names))
        Fail(folder, errno);
    for (const std::string& name : names) {
        PresentFile f{name.size() > league.size() ? name.substr(league.size()) : std::string(), {}};
        if (IsLeagueFileOf(name, league) && CLeagueJournal::LargestLength(f.extension) >= 0 &&
            SampledFactsOf(folder + name, f.facts) && f.facts.length >= 0)
            present.push_back(std::move(f));
    }
    std::sort(present.begin(), present.end(),
              [](const PresentFile& a, const PresentFile& b) { return a.extension < b.extension; });
    return present;
}

// A record goes in whole or not at all: a failed write is cut back off, and a record the
// header does not count is never applied.
void Watched::Append(const UndoRecord& record)
{
    if (logFd < 0)
        Open();
    const std::string bytes = RecordBytes(record);
    LogState next = state;
    next.length += static_cast<int64_t>(bytes.size());
    try {
        PutAllAt(logFd, bytes, state.length, LogPath());
        PutAllAt(logFd, StateBytes(next), kStateAt, LogPath());
    } catch (...) {
        if (FileCalls::Ftruncate(logFd, state.length) == 0)
            FileCalls::Pwrite(logFd, StateBytes(state).data(), kStateSize, kStateAt);
        throw;
    }
    state = next;
}

// The first touch of a file notes its length (a file that is not there yet needs nothing
// else: the undo removes it).
Touched& Watched::Touch(const std::string& extension, int64_t length)
{
    const auto found = files.find(extension);
    if (found != files.end())
        return found->second;
    if (length > CLeagueJournal::LargestLength(extension))
        throw CFileException(base + extension, "the file is longer than a league file can be");
    Append({'L', extension, length, 0, {}});
    Touched& t = files[extension];
    t.firstLength = length;
    t.whole = length < 0;
    return t;
}

// [from, to) merged into the saved ranges, once its old bytes are kept.
void MarkSaved(std::map<int64_t, int64_t>& saved, int64_t from, int64_t to)
{
    int64_t start = from, end = to;
    auto first = saved.upper_bound(start);
    if (first != saved.begin() && std::prev(first)->second >= start)
        --first;
    if (first != saved.end() && first->first <= from && to <= first->second)
        return;  // saved already, as most ranges a game writes are
    auto last = first;
    while (last != saved.end() && last->first <= end) {
        start = std::min(start, last->first);
        end = std::max(end, last->second);
        ++last;
    }
    saved.erase(first, last);
    saved[start] = end;
}

// The old bytes of [from, to) not yet in the log go in.
void Watched::SaveRange(const std::string& path, int readFd, const std::string& extension, Touched& t, int64_t from,
                        int64_t to, BytesRead* read)
{
    to = std::min(to, t.firstLength);
    if (t.whole || from >= to)
        return;
    ForUnsavedParts(t.saved, from, to, [&](int64_t a, int64_t b) {
        for (int64_t part = a; part < b; part += kMostSaved) {
            std::string before = ReadFileAt(path, readFd, part, std::min(b - part, kMostSaved));
            // Most of what a game writes lands in the logs' blank room: its count is enough.
            if (before.find_first_not_of(' ') == std::string::npos)
                Append({'S', extension, part, static_cast<int64_t>(before.size()), {}});
            else
                Append({'B', extension, part, 0, before});
            if (read)
                read->emplace_back(part, std::move(before));
        }
    });
    MarkSaved(t.saved, from, to);
}

// The file's old self is linked aside under a free name before the record names it, and
// then, when `move`, goes from its place.
void Watched::SetAside(const std::string& path, const std::string& extension, Touched& t, bool move)
{
    const std::string aside = LinkAside(path);
    try {
        Append({'R', extension, 0, 0, NameOf(aside)});
    } catch (...) {
        FileCalls::Unlink(aside.c_str());
        throw;
    }
    asides.push_back(aside);
    t.whole = true;
    if (move && FileCalls::Unlink(path.c_str()) != 0)
        Fail(path, errno);
}

// The files the step changed (in place, or made whole), to be flushed by its commit; one
// removed within the step is not there. A file the commit replaces needs no flush: its
// bytes now are not the league's either way. Nor does a game log of `logs` that was there
// before the step: the system writes it out in its own time (see Commit).
void Watched::AddChanged(std::vector<ToSync>& out, const std::vector<CLeagueJournal::Replacement>& replacements,
                         const std::vector<std::string>& logs) const
{
    for (const auto& [extension, t] : files) {
        const std::string path = base + extension;
        const bool grownLog = !t.whole && t.firstLength > 0 &&
                              std::find(logs.begin(), logs.end(), extension) != logs.end();
        if (!grownLog && std::none_of(replacements.begin(), replacements.end(),
                                      [&](const CLeagueJournal::Replacement& r) { return r.path == path; }))
            out.push_back({path, path, false});
    }
}

// The step is over: its log and the old selves go. False when the log could not go.
bool Watched::Drop()
{
    MustKeep(!Failed(), "a step that failed is taken back, never dropped as done");
    CFileWork::DropRefills(base);  // a commit ran them; a step taken back took their rooms
    bool dropped = true;
    if (logFd >= 0) {
        dropped = RemovedOrGone(LogPath());
        ::close(logFd);
        logFd = -1;
    }
    for (const std::string& aside : asides)
        FileCalls::Unlink(aside.c_str());
    asides.clear();
    files.clear();
    step = 0;
    // A unit open across a commit goes on from it: what it changed before is saved.
    const bool unitOpen = UnitOpen();
    ReleaseUnit();
    if (unitOpen)
        unit.state = UnitState::BeganStep;
    ForgetOuterUnits();
    stepState = StepState::Idle;
    CheckState();
    return dropped;
}

// Nobody watches any more: the log stays for the next load, whole on the disk.
void Watched::Close()
{
    CFileWork::DropRefills(base);  // the load takes their games back
    if (logFd >= 0) {
        LogState sealed = state;
        sealed.sealed = true;
        try {
            // The files too: a take-back after a power cut then finds the game logs the
            // last commits left to the system at least as long as the step found them.
            std::vector<ToSync> changed;
            AddChanged(changed, {});
            SyncFiles(changed);
            if (FileCalls::Fdatasync(logFd) == 0) {
                SyncFolder(base);
                PutAllAt(logFd, StateBytes(sealed), kStateAt, LogPath());
                FileCalls::Fdatasync(logFd);
            }
        } catch (const CFileException&) {
            // Unsealed, the log is still applied by a load after a kill; only one after a
            // stopped system refuses it.
        }
        ::close(logFd);
        logFd = -1;
    }
    files.clear();
    asides.clear();
    step = 0;
    ReleaseUnit();
    // A failed step stays so, its log closed, until what failed is taken back.
    ForgetOuterUnits();
    if (!Failed())
        stepState = StepState::Idle;
    CheckState();
}

Journal& TheJournal()
{
    // Never destroyed: the application's document, a static object made before the journal's
    // first use, lets go of its league only after every function-local static is gone.
    static Journal* journal = new Journal;
    return *journal;
}

}  // namespace league_journal

namespace {

// The owner watches nothing any more; the league it watched, or "".
std::string Unwatch(CLeagueJournal::Owner owner)
{
    // Work posted on the league's files is noted while the league is still watched.
    CFileWork::WaitForAll();
    std::string base;
    bool letGo = false;
    {
        Journal& j = TheJournal();
        const std::lock_guard guard(j.mutex);
        for (auto it = j.watched.begin(); it != j.watched.end(); ++it) {
            auto& owners = (*it)->owners;
            const auto found = std::find(owners.begin(), owners.end(), owner);
            if (found == owners.end())
                continue;
            base = (*it)->base;
            owners.erase(found);
            if ((*it)->creator == owner)
                (*it)->creator = nullptr;
            letGo = owners.empty();
            if (letGo) {
                (*it)->Close();
                j.watched.erase(it);
            }
            break;
        }
    }
    // Its last watcher gone, the league is let go: the room it took for games ahead goes too.
    if (letGo)
        CFileStream::GiveBackRoomAhead(base);
    return base;
}

// The owner watches base, and no other league; one that watches it already goes on as it was,
// builder of the league or not as it says now.
void Watch(CLeagueJournal::Owner owner, const std::string& base, bool creator)
{
    const auto mark = [owner, creator](Watched& w) {
        if (creator)
            w.creator = owner;
        else if (w.creator == owner)
            w.creator = nullptr;
    };
    {
        Journal& j = TheJournal();
        const std::lock_guard guard(j.mutex);
        if (Watched* w = j.Find(base); w && std::find(w->owners.begin(), w->owners.end(), owner) != w->owners.end()) {
            mark(*w);
            return;
        }
    }
    Unwatch(owner);
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    Watched* w = j.Find(base);
    if (!w) {
        j.watched.push_back(std::make_unique<Watched>());
        w = j.watched.back().get();
        w->base = base;
    }
    w->owners.push_back(owner);
    mark(*w);
}

}  // namespace

bool CLeagueJournal::Take(Owner owner, const std::string& base, StepOf stepOf)
{
    MustKnowLargestLengths();
    if (!CLeagueHold::Take(owner, base))
        return false;
    // The league it had is sealed before it is let go: only then may another program take it.
    Watch(owner, base, stepOf == StepOf::Creation);
    CLeagueHold::LetAllBut(owner, base);
    return true;
}

void CLeagueJournal::Let(Owner owner, bool takeBack, TakeBackJudgement* judgement)
{
    const std::string base = Unwatch(owner);
    struct LetGo {
        Owner owner;
        ~LetGo() { CLeagueHold::LetAll(owner); }
    } letGo{owner};
    if (takeBack && !base.empty())
        RecoverTold(base, nullptr, judgement);
}

namespace {

// A change to path that the journal could not note is path's failure: the cause names the
// journal's file that failed, the undo log or (as the step opens) the commit record's mark.
[[noreturn]] void ThrowForChange(const std::string& path, const CFileException& e)
{
    if (e.Path() == path)
        throw;
    const std::string what = e.Path().ends_with(kCommitExtension) ? "the league's commit record " + NameOf(e.Path())
                             : e.Path().ends_with(kUndoExtension) ? "the league's undo log " + NameOf(e.Path())
                                                                  : "the league's journal (at " + e.Path() + ")";
    throw CFileException(path, what + " could not note the change: " + e.Cause());
}

// A league file this program does not watch. Probed only here, off the watched path that
// every save and game day takes.
void MayChangeUnwatched(const std::string& path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0 || path.find('/', dot) != std::string::npos ||
        path[dot - 1] == '/' || CLeagueJournal::LargestLength(path.substr(dot)) < 0)
        return;
    MayChangeLeague(path.substr(0, dot), path);
}

// Before a watched league's step opens, the league must be this program's; a step that holds
// half a command takes nothing more.
void MayChange(const Watched& w, const std::string& path)
{
    if (w.Failed())
        throw CFileException(path, "the league takes no more changes until the action that stopped has ended" +
                                       (w.failure.empty() ? std::string() : " (" + w.failure + ")"));
    if (w.logFd < 0)
        MustBeHeld(w.base, path);
}

// Keeps the bytes [from, to) of a watched file, `length` long now, before they change: for the
// step, and for the unit open unless the unit does not change them itself. `then` tells the
// league what the change leaves, once it is noted (given the file's part of the step).
template <class Then>
void SaveRangeBefore(const std::string& path, int readFd, int64_t length, int64_t from, int64_t to, bool forUnit,
                     Then then)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    std::string extension;
    Watched* w = j.Of(path, extension);
    if (!w)
        return MayChangeUnwatched(path);
    MayChange(*w, path);
    try {
        Touched& t = w->Touch(extension, length);
        BytesRead read;
        const bool inUnit = forUnit && w->UnitOpen();
        w->SaveRange(path, readFd, extension, t, from, to, inUnit ? &read : nullptr);
        if (inUnit)
            w->NoteInUnit(path, readFd, extension, t, length, from, to, read);
        then(*w, extension, t);
    } catch (const CFileException& e) {
        ThrowForChange(path, e);
    }
}

}  // namespace

void CLeagueJournal::BeforeWrite(const std::string& path, int64_t offset, const iovec* pieces, int count,
                                 int64_t length, int readFd)
{
    int64_t size = 0;
    for (int i = 0; i < count; ++i)
        size += static_cast<int64_t>(pieces[i].iov_len);
    SaveRangeBefore(path, readFd, length, offset, offset + size, true,
                    [&](Watched&, const std::string&, Touched& t) {
                        LearnWritten(t.written, offset, pieces, count);
                    });
}

void CLeagueJournal::BeforeFill(const std::string& path, std::span<const CFileStream::Room> rooms, int64_t length,
                                int readFd)
{
    // One note for the whole booking of a log: the step keeps the rooms' bytes, and the unit only
    // the length, which a room past it changes (the unit takes the file back to it).
    const bool grows = std::any_of(rooms.begin(), rooms.end(), [length](const auto& r) { return r.second > length; });
    SaveRangeBefore(path, readFd, length, length, length, grows,
                    [&](Watched& w, const std::string& extension, Touched& t) {
                        for (const auto& [from, to] : rooms) {
                            if (from < length)
                                w.SaveRange(path, readFd, extension, t, from, std::min(to, length));
                            ForgetWritten(t.written, from, to);  // the fill writes there unseen
                        }
                    });
}

void CLeagueJournal::BeforeSetLength(const std::string& path, int64_t newLength, int64_t length, int readFd)
{
    SaveRangeBefore(path, readFd, length, newLength, length, true,
                    [&](Watched&, const std::string&, Touched& t) {
                        ForgetWritten(t.written, newLength, INT64_MAX);
                    });
}

namespace {

// Sets the whole file aside once in a step (moved when `remove`, else copied); false when it
// was not: not watched, already whole, or (for a removal) not there.
bool SetWholeAside(const std::string& path, bool remove)
{
    // The length first: it waits for the file's posted work, which may itself need the journal.
    const int64_t length = CFileStream::LengthOf(path);
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    std::string extension;
    Watched* w = j.Of(path, extension);
    if (!w) {
        MayChangeUnwatched(path);
        return false;
    }
    if (remove && length < 0)
        return false;
    MayChange(*w, path);
    try {
        Touched& t = w->Touch(extension, length);
        t.written = {};
        w->SetAsideInUnit(path, extension, length);
        if (t.whole || length < 0)
            return false;
        w->SetAside(path, extension, t, remove);
    } catch (const CFileException& e) {
        ThrowForChange(path, e);
    }
    return true;
}

}  // namespace

void CLeagueJournal::BeforeReplace(const std::string& path) { SetWholeAside(path, false); }

void CLeagueJournal::BeforeOpenToChange(const std::string& path)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    std::string extension;
    Watched* w = j.Of(path, extension);
    if (!w)
        return;
    if (const auto t = w->files.find(extension); t != w->files.end() && t->second.sharesAside) {
        try {
            w->BreakSharedAside(path, t->second);
        } catch (const CFileException& e) {
            ThrowForChange(path, e);
        }
    }
}

bool CLeagueJournal::Remove(const std::string& path) { return SetWholeAside(path, true); }

bool CLeagueJournal::JournalLeft(const std::string& base)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    if (const Watched* w = j.Find(base); w && w->logFd >= 0)
        return false;
    return JournalStands(base);
}

int64_t CLeagueJournal::StepLength(const std::string& base)
{
    CFileWork::WaitForAll();  // what was posted belongs to the step
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    const Watched* w = j.Find(base);
    // The undo log is opened by the step's first record and closed by its commit.
    struct stat st {};
    return w && w->logFd >= 0 && ::fstat(w->logFd, &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
}
