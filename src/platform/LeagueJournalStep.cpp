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

// The step's log, on the disk with its header, then its mark: before the first change.
void Watched::Open()
{
    MustBeHeld(base, LogPath());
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
        FileCalls::Unlink(LogPath().c_str());
        throw;
    }
    logFd = fd;
    step = id;
    state = {static_cast<int64_t>(header.size()), false};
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
        if (name.size() > league.size() && name.compare(0, league.size(), league) == 0 &&
            name[league.size()] == '.' && CLeagueJournal::LargestLength(f.extension) >= 0 &&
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

namespace {

// Each part [a, b) of [from, to) that no range of `saved` (start -> end) covers, in order.
template <class Part>
void ForUnsavedParts(const std::map<int64_t, int64_t>& saved, int64_t from, int64_t to, Part part)
{
    int64_t at = from;
    auto it = saved.upper_bound(from);
    if (it != saved.begin())
        --it;
    for (; it != saved.end() && it->first < to; ++it) {
        if (it->second <= at)
            continue;
        if (it->first > at)
            part(at, it->first);
        at = std::max(at, it->second);
    }
    if (at < to)
        part(at, to);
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

}  // namespace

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
    bool dropped = true;
    if (logFd >= 0) {
        dropped = FileCalls::Unlink(LogPath().c_str()) == 0 || errno == ENOENT;
        ::close(logFd);
        logFd = -1;
    }
    for (const std::string& aside : asides)
        FileCalls::Unlink(aside.c_str());
    asides.clear();
    files.clear();
    step = 0;
    // A unit open across a commit goes on from it: what it changed before is saved.
    const bool unitOpen = unit.open;
    ReleaseUnit();
    unit.open = unitOpen;
    unit.firstInStep = true;
    return dropped;
}

// Nobody watches any more: the log stays for the next load, whole on the disk.
void Watched::Close()
{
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
}

// ---- a unit of what the player did ---------------------------------------------------------
// The step's log takes back a whole step at the next load; a unit's changes are kept in memory
// besides, from its start, so that the program can take back the unit alone: its old bytes
// even where the step noted a range before the unit began, its files' old selves linked aside.

void Watched::BeginUnit()
{
    ReleaseUnit();
    unit.open = true;
    unit.firstInStep = logFd < 0;
}

void Watched::ReleaseUnit()
{
    for (const UnitChange& c : unit.changes)
        if (c.kind == 'R')
            FileCalls::Unlink(c.aside.c_str());
    std::vector<UnitChange> room = std::move(unit.changes);  // kept for the next unit's changes
    room.clear();
    unit = {};
    unit.changes = std::move(room);
}

// The unit's first touch of a file notes its length (a file that is not there needs nothing
// else: the take-back removes it).
UnitFile& Watched::UnitTouch(const std::string& extension, int64_t length)
{
    auto [it, first] = unit.files.try_emplace(extension);
    if (first) {
        it->second.startLength = length;
        it->second.whole = length < 0;
    }
    return it->second;
}

void Watched::NoteInUnit(const std::string& path, int readFd, const std::string& extension, const Touched& t,
                         int64_t length, int64_t from, int64_t to, const BytesRead& known)
{
    if (!unit.open)
        return;
    UnitFile& f = UnitTouch(extension, length);
    to = std::min(to, f.startLength);
    if (f.whole || from >= to)
        return;
    ForUnsavedParts(f.saved, from, to, [&](int64_t a, int64_t b) {
        std::string before;
        const auto had = std::find_if(known.begin(), known.end(), [a, b](const auto& r) {
            return r.first <= a && b <= r.first + static_cast<int64_t>(r.second.size());
        });
        if (had != known.end())
            before.assign(had->second, static_cast<size_t>(a - had->first), static_cast<size_t>(b - a));
        else if (!RecallWritten(t.written, a, b, before))
            before = ReadFileAt(path, readFd, a, b - a);
        if (before.find_first_not_of(' ') == std::string::npos)
            unit.changes.push_back({'B', extension, a, {}, {}, static_cast<int64_t>(before.size())});
        else
            unit.changes.push_back({'B', extension, a, std::move(before), {}});
    });
    MarkSaved(f.saved, from, to);
}

namespace {
// Writes larger than this are not remembered (a whole file written anew, blanks of a log's
// room), nor more than kMostWrittenKept bytes of one file.
constexpr size_t kMostWrittenOnce = 4096;
constexpr size_t kMostWrittenKept = 256 * 1024;
}  // namespace

void LearnWritten(Written& w, int64_t offset, const iovec* pieces, int count)
{
    size_t size = 0;
    for (int i = 0; i < count; ++i)
        size += pieces[i].iov_len;
    const auto put = [&](char* out) {
        for (int i = 0; i < count; ++i)
            out = std::copy_n(static_cast<const char*>(pieces[i].iov_base), pieces[i].iov_len, out);
    };
    const int64_t end = offset + static_cast<int64_t>(size);
    // Most writes fall within a range written before (a row written whole, then a part of it),
    // or begin where one began: its bytes are written over in place, or replaced when no other
    // range lies under the new ones.
    if (size > 0 && size <= kMostWrittenOnce) {
        auto under = w.ranges.upper_bound(offset);
        if (under != w.ranges.begin()) {
            --under;
            std::string& bytes = under->second;
            if (under->first + static_cast<int64_t>(bytes.size()) >= end)
                return put(bytes.data() + (offset - under->first));
            if (under->first == offset && (std::next(under) == w.ranges.end() || std::next(under)->first >= end) &&
                w.size - bytes.size() + size <= kMostWrittenKept) {
                w.size = w.size - bytes.size() + size;
                bytes.resize(size);
                return put(bytes.data());
            }
        }
    }
    ForgetWritten(w, offset, end);
    if (size == 0 || size > kMostWrittenOnce)
        return;
    if (w.size + size > kMostWrittenKept)
        w = {};
    std::string bytes(size, '\0');
    put(bytes.data());
    w.ranges.emplace(offset, std::move(bytes));
    w.size += size;
}

void ForgetWritten(Written& w, int64_t from, int64_t to)
{
    if (w.ranges.empty())
        return;
    auto it = w.ranges.lower_bound(from);
    if (it != w.ranges.begin() && std::prev(it)->first + static_cast<int64_t>(std::prev(it)->second.size()) > from)
        --it;
    std::vector<std::pair<int64_t, std::string>> kept;
    while (it != w.ranges.end() && it->first < to) {
        const int64_t start = it->first;
        const int64_t end = start + static_cast<int64_t>(it->second.size());
        if (start < from)
            kept.emplace_back(start, it->second.substr(0, static_cast<size_t>(from - start)));
        if (end > to)
            kept.emplace_back(to, it->second.substr(static_cast<size_t>(to - start)));
        w.size -= it->second.size();
        it = w.ranges.erase(it);
    }
    for (auto& [at, bytes] : kept) {
        w.size += bytes.size();
        w.ranges.emplace(at, std::move(bytes));
    }
}

bool RecallWritten(const Written& w, int64_t from, int64_t to, std::string& out)
{
    auto it = w.ranges.upper_bound(from);
    if (it == w.ranges.begin())
        return false;
    --it;
    out.clear();
    for (int64_t at = from; at < to; ++it) {
        if (it == w.ranges.end() || it->first > at)
            return false;
        const int64_t end = it->first + static_cast<int64_t>(it->second.size());
        if (end <= at)
            return false;
        const int64_t upTo = std::min(end, to);
        out.append(it->second, static_cast<size_t>(at - it->first), static_cast<size_t>(upTo - at));
        at = upTo;
    }
    return true;
}

void Watched::SetAsideInUnit(const std::string& path, const std::string& extension, int64_t length)
{
    if (!unit.open)
        return;
    UnitFile& f = UnitTouch(extension, length);
    if (f.whole)
        return;
    unit.changes.push_back({'R', extension, 0, {}, LinkAside(path)});
    f.whole = true;
}

// The file at path gets an inode of its own, its bytes copied, so that a change in place
// leaves the old self that the step keeps aside as it is.
void Watched::BreakSharedAside(const std::string& path, Touched& t)
{
    if (!t.sharesAside)
        return;
    std::string bytes;
    const int fd = FileCalls::Open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail(path, errno);
    struct stat st {};
    const bool read = ::fstat(fd, &st) == 0 && (bytes.resize(static_cast<size_t>(st.st_size)), GetAllAt(fd, bytes, 0));
    ::close(fd);
    if (!read)
        Fail(path, errno ? errno : EIO);
    WriteWhole(path, bytes, false);
    t.sharesAside = false;
}

// A unit that began the step was taken back: the league's files are as the step found them, so
// the step ends with nothing to commit. They are on the disk before its mark goes, and the mark
// before its log (a log without its mark is dropped by a load; a mark without its log refused).
void Watched::EndStepTakenBack()
{
    std::vector<ToSync> changed;
    for (const auto& [extension, f] : unit.files)
        changed.push_back({base + extension, base + extension, false});
    SyncFiles(changed);
    SyncFolder(base);
    if (FileCalls::Unlink(MarkPath().c_str()) != 0 && errno != ENOENT)
        Fail(MarkPath(), errno);
    unit.changes.clear();  // its old selves are in place
    Drop();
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
            if (FileCalls::Unlink(path.c_str()) != 0 && errno != ENOENT)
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
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    for (auto it = j.watched.begin(); it != j.watched.end(); ++it) {
        auto& owners = (*it)->owners;
        const auto found = std::find(owners.begin(), owners.end(), owner);
        if (found == owners.end())
            continue;
        std::string base = (*it)->base;
        owners.erase(found);
        if ((*it)->creator == owner)
            (*it)->creator = nullptr;
        if (owners.empty()) {
            (*it)->Close();
            j.watched.erase(it);
        }
        return base;
    }
    return {};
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
    if (!CLeagueHold::Take(owner, base))
        return false;
    // The league it had is sealed before it is let go: only then may another program take it.
    Watch(owner, base, stepOf == StepOf::Creation);
    CLeagueHold::LetAllBut(owner, base);
    return true;
}

namespace {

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

}  // namespace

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
    if (w.failed)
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
        const bool inUnit = forUnit && w->unit.open;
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

void CLeagueJournal::NoteFailure(const CFileException& failure)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    std::string extension;
    Watched* w = j.Of(failure.Path(), extension);
    if (!w)
        return;
    // The first failure is the cause; those after it are refusals that follow from it.
    if (!w->failed)
        w->failure = NameOf(failure.Path()) + ": " + failure.Cause();
    w->failed = true;
}

void CLeagueJournal::NoteStopped()
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    for (auto& w : j.watched)
        w->failed = true;
}

bool CLeagueJournal::Failed(const std::string& base)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    const Watched* w = j.Find(base);
    return w && w->failed;
}

std::string CLeagueJournal::FailedChange(const std::string& base)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    const Watched* w = j.Find(base);
    return w && w->failed ? w->failure : std::string();
}

void CLeagueJournal::NoteNewInput()
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    for (auto& w : j.watched)
        w->told = w->saveTold = false;
}

CLeagueJournal::FailureReport CLeagueJournal::NextFailureReport(const CFileException* reported)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    bool told = false;
    bool saveTold = false;
    for (auto& w : j.watched) {
        if (w->failed && !w->told) {
            w->told = true;
            return w->unit.open && !w->unit.firstInStep ? FailureReport::FirstOfUnit : FailureReport::First;
        }
        told = told || w->told;
        saveTold = saveTold || w->saveTold;
    }
    if (told)
        return FailureReport::Told;
    std::string extension;
    if (reported && dynamic_cast<const CLeagueSaveFailure*>(reported))
        if (Watched* w = j.Of(reported->Path(), extension))
            return std::exchange(w->saveTold, true) ? FailureReport::Told : FailureReport::None;
    return saveTold ? FailureReport::Told : FailureReport::None;
}

CLeagueJournal::TakenBack CLeagueJournal::TakeBackFailed(const std::string& base,
                                                          std::vector<std::string>* recovered,
                                                          TakeBackJudgement* judgement)
{
    CFileWork::WaitForAll();  // what was posted belongs to the unit
    bool unitOpen = false;
    {
        Journal& j = TheJournal();
        std::unique_lock lock(j.mutex);
        Watched* w = j.Find(base);
        if (!w || !w->failed)
            return TakenBack::Nothing;
        unitOpen = w->unit.open;
        if (w->unit.open) {
            // Bytes are put back under the files kept open between games: they are read anew.
            lock.unlock();
            CFileStream::CloseKeptFiles();
            lock.lock();
            w = j.Find(base);
            if (!w || !w->failed)
                return TakenBack::Nothing;
            try {
                w->TakeBackUnit();
                if (recovered)
                    for (const auto& [extension, f] : w->unit.files)
                        recovered->push_back(extension);
                if (w->unit.firstInStep)
                    w->EndStepTakenBack();
                w->unit.changes.clear();
                w->unit.files.clear();
                w->failed = false;
                w->failure.clear();
                return TakenBack::Unit;
            } catch (const CFileException&) {
                // Left failed: the whole step goes back below, as a load would take it back.
                w->ReleaseUnit();
            }
        }
        // Sealed as a league let go is: the recovery below applies it as a load would.
        w->Close();
    }
    RecoverTold(base, recovered, judgement);
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    if (Watched* w = j.Find(base)) {
        w->failed = w->told = w->saveTold = false;
        w->failure.clear();
        // The unit goes on as the step's first: a retry in the same press is noted for it.
        if (unitOpen)
            w->BeginUnit();
    }
    return TakenBack::Step;
}

namespace {

thread_local int t_units = 0;
thread_local uint64_t t_unitsBegun = 0;
std::function<void()> g_stateKeeper;

// Every watched league begins a unit: what an outer unit changed so far stays in the step.
void BeginUnits()
{
    ++t_unitsBegun;
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    for (auto& w : j.watched)
        w->BeginUnit();
}

}  // namespace

CLeagueJournal::Unit::Unit(bool keepsState)
{
    // What a game posted before it belongs to the unit that posted it.
    CFileWork::WaitForAllButFills();
    ++t_units;
    BeginUnits();
    if (keepsState && g_stateKeeper)
        g_stateKeeper();
}

CLeagueJournal::Unit::~Unit()
{
    std::vector<std::string> failed;
    {
        CFileWork::WaitForAllButFills();  // a take-back waits for the fills too
        Journal& j = TheJournal();
        const std::lock_guard guard(j.mutex);
        for (auto& w : j.watched)
            if (w->failed && w->unit.open)
                failed.push_back(w->base);
    }
    for (const std::string& base : failed) {
        try {
            TakeBackFailed(base);
        } catch (const CFileException& e) {
            // The league stays failed: its next save takes the step back, or closes it.
            std::fprintf(stderr, "%s: %s\n", e.Path().c_str(), e.Cause().c_str());
        }
    }
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    --t_units;
    ++t_unitsBegun;
    // An outer unit goes on afresh; none left, the changes go on as the step's alone.
    for (auto& w : j.watched) {
        if (t_units > 0)
            w->BeginUnit();
        else
            w->ReleaseUnit();
    }
}

void CLeagueJournal::Unit::SetStateKeeper(std::function<void()> keep) { g_stateKeeper = std::move(keep); }

uint64_t CLeagueJournal::Unit::Begun() { return t_unitsBegun; }
