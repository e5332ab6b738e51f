#include "platform/LeagueJournal.h"

#include "platform/FileStream.h"
#include "platform/FileWork.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Undo records: a 4-byte length of the whole record, its kind, the file's extension (with its
// dot), then by kind:
//   'L' the file's length when the step first touched it (-1: it did not exist)
//   'B' an offset and the bytes that stood there
//   'S' an offset and a count of the blanks that stood there (the logs' unwritten room)
//   'R' the name (in the league's folder) of the file's old self, moved or linked aside
// A record cut short by a kill is the last one, and the change it announced was not made.
constexpr const char* kUndoExtension = ".und";
constexpr const char* kCommitExtension = ".cmt";
constexpr const char* kCommitHead = "league commit\n";
constexpr const char* kCommitEnd = "end\n";

[[noreturn]] void Fail(const std::string& path, int err) { throw CFileException(path, std::strerror(err)); }

std::string FolderOf(const std::string& base)
{
    const size_t cut = base.find_last_of('/');
    return cut == std::string::npos ? std::string() : base.substr(0, cut + 1);
}

std::string NameOf(const std::string& path)
{
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

void PutAll(int fd, const std::string& bytes, const std::string& path)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            Fail(path, errno);
        done += static_cast<size_t>(put);
    }
}

std::string ReadAll(int fd)
{
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

// readFd: the file already open for reading, or -1 to open it here.
std::string ReadFileAt(const std::string& path, int readFd, int64_t offset, int64_t size)
{
    const int fd = readFd >= 0 ? readFd : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail(path, errno);
    std::string bytes(static_cast<size_t>(size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<int64_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int err = errno;
            if (fd != readFd)
                ::close(fd);
            Fail(path, err);
        }
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    if (fd != readFd)
        ::close(fd);
    bytes.resize(done);
    return bytes;
}

void PutInt(std::string& out, int64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
}

// Past the end of `in` reads as 0 and leaves `at` past the end, which the caller checks.
int64_t TakeInt(const std::string& in, size_t& at, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes && at + i < in.size(); ++i)
        value |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    at += bytes;
    return static_cast<int64_t>(value);
}

std::string TakeText(const std::string& in, size_t& at)
{
    const auto n = static_cast<size_t>(TakeInt(in, at, 2));
    std::string text = at < in.size() ? in.substr(at, n) : std::string();
    at += n;
    return text;
}

void PutText(std::string& out, const std::string& text)
{
    PutInt(out, static_cast<int64_t>(text.size()), 2);
    out += text;
}

struct UndoRecord {
    char kind = 0;
    std::string extension;
    int64_t value = 0;      // L: length; B, S: offset
    int64_t blanks = 0;     // S: how many
    std::string payload;    // B: bytes; R: the old self's name
};

// The whole records of a log; a record cut short ends the list.
std::vector<UndoRecord> ParseUndo(const std::string& log)
{
    std::vector<UndoRecord> records;
    size_t at = 0;
    while (log.size() - at >= 4) {
        size_t p = at;
        const auto length = static_cast<size_t>(TakeInt(log, p, 4));
        if (length < 7 || length > log.size() - at)
            break;
        const std::string body = log.substr(at + 4, length - 4);
        at += length;
        size_t b = 0;
        UndoRecord r;
        r.kind = body[b++];
        r.extension = TakeText(body, b);
        if (b > body.size() || r.extension.size() < 2 || r.extension[0] != '.' ||
            r.extension.find_first_of("./", 1) != std::string::npos)
            break;
        if (r.kind == 'L' || r.kind == 'B' || r.kind == 'S') {
            if (body.size() - b < 8)
                break;
            r.value = TakeInt(body, b, 8);
        }
        if (r.kind == 'S') {
            if (body.size() - b < 8)
                break;
            r.blanks = TakeInt(body, b, 8);
            if (r.value < 0 || r.blanks < 0)
                break;
        }
        if (r.kind == 'B' || r.kind == 'R')
            r.payload = body.substr(b);
        if (r.kind == 'R' && r.payload.find('/') != std::string::npos)
            break;
        records.push_back(std::move(r));
    }
    return records;
}

// A name beside path for the file's old self, `<path>.old-NNNNNN`, reserved as an empty file.
// Numbered rather than drawn, so that the same play leaves the same undo log.
std::string ReserveAside(const std::string& path)
{
    for (int n = 1;; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, "%06d", n % 1000000);
        std::string name = path + ".old-" + number;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST || n >= 1000000)
            Fail(path, errno);
    }
}

// Our own work names of a league's files: `<league>.<ext>.new-XXXXXX` and `.old-XXXXXX`.
bool IsLeftoverOf(const std::string& name, const std::string& league)
{
    if (name.size() <= league.size() + 1 || name.compare(0, league.size(), league) != 0 || name[league.size()] != '.')
        return false;
    const std::string rest = name.substr(league.size() + 1);  // ext.new-XXXXXX
    const size_t dot = rest.find('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    for (size_t i = 0; i < dot; ++i)
        if (!std::isalnum(static_cast<unsigned char>(rest[i])))
            return false;
    const std::string tail = rest.substr(dot + 1);
    if (tail.size() != 10 || (tail.compare(0, 4, "new-") != 0 && tail.compare(0, 4, "old-") != 0))
        return false;
    return std::all_of(tail.begin() + 4, tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Opens `path` with `flags` and flushes it to the disk.
void SyncPath(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int err = errno;
        if (fd >= 0)
            ::close(fd);
        Fail(path, err);
    }
    ::close(fd);
}

void SyncFile(const std::string& path) { SyncPath(path, O_RDONLY); }

// The folder's entries (renames, removals) on the disk: a power cut after a commit keeps it.
void SyncFolder(const std::string& base)
{
    const std::string folder = FolderOf(base);
    SyncPath(folder.empty() ? std::string(".") : folder, O_RDONLY | O_DIRECTORY);
}

// What the step did to a file so far.
struct Touched {
    bool whole = false;                // its old self is kept whole (or it did not exist)
    int64_t firstLength = 0;           // its length at the first touch
    std::map<int64_t, int64_t> saved;  // ranges whose old bytes are in the log: start -> end
};

struct Watched {
    std::string base;
    std::vector<CLeagueJournal::Owner> owners;
    int logFd = -1;  // open and locked while the step has records
    std::map<std::string, Touched> files;  // by extension
    std::vector<std::string> asides;       // the old selves of the step, dropped at its commit

    std::string LogPath() const { return base + kUndoExtension; }

    void Append(const std::string& record)
    {
        if (logFd < 0) {
            const int fd = ::open(LogPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            if (fd < 0)
                Fail(LogPath(), errno);
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd);
                throw CFileException(LogPath(), "the league is in use by another program");
            }
            logFd = fd;
        }
        std::string framed;
        PutInt(framed, static_cast<int64_t>(record.size() + 4), 4);
        framed += record;
        PutAll(logFd, framed, LogPath());
    }

    // The first touch of a file notes its length (a file that is not there yet needs nothing
    // else: the undo removes it).
    Touched& Touch(const std::string& extension, int64_t length)
    {
        const auto found = files.find(extension);
        if (found != files.end())
            return found->second;
        std::string record(1, 'L');
        PutText(record, extension);
        PutInt(record, length, 8);
        Append(record);
        Touched& t = files[extension];
        t.firstLength = length;
        t.whole = length < 0;
        return t;
    }

    // The old bytes of [from, to) not yet in the log go in.
    void SaveRange(const std::string& path, int readFd, const std::string& extension, Touched& t, int64_t from,
                   int64_t to)
    {
        to = std::min(to, t.firstLength);
        if (t.whole || from >= to)
            return;
        // The gaps between the ranges already saved.
        std::vector<std::pair<int64_t, int64_t>> gaps;
        int64_t at = from;
        auto it = t.saved.upper_bound(from);
        if (it != t.saved.begin())
            --it;
        for (; it != t.saved.end() && it->first < to; ++it) {
            if (it->second <= at)
                continue;
            if (it->first > at)
                gaps.emplace_back(at, it->first);
            at = std::max(at, it->second);
        }
        if (at < to)
            gaps.emplace_back(at, to);
        for (const auto& [a, b] : gaps) {
            const std::string before = ReadFileAt(path, readFd, a, b - a);
            // Most of what a game writes lands in the logs' blank room: its count is enough.
            const bool blank = before.find_first_not_of(' ') == std::string::npos;
            std::string record(1, blank ? 'S' : 'B');
            PutText(record, extension);
            PutInt(record, a, 8);
            if (blank)
                PutInt(record, static_cast<int64_t>(before.size()), 8);
            else
                record += before;
            Append(record);
        }
        // Merge [from, to) into the saved ranges.
        int64_t start = from, end = to;
        auto first = t.saved.upper_bound(start);
        if (first != t.saved.begin() && std::prev(first)->second >= start)
            --first;
        auto last = first;
        while (last != t.saved.end() && last->first <= end) {
            start = std::min(start, last->first);
            end = std::max(end, last->second);
            ++last;
        }
        t.saved.erase(first, last);
        t.saved[start] = end;
    }

    // The file's old self is kept aside (moved when `move`, else linked) to be given back.
    void SetAside(const std::string& path, const std::string& extension, Touched& t, bool move)
    {
        const std::string aside = ReserveAside(path);
        std::string record(1, 'R');
        PutText(record, extension);
        record += NameOf(aside);
        try {
            Append(record);
        } catch (...) {
            ::unlink(aside.c_str());
            throw;
        }
        asides.push_back(aside);
        if (move) {
            if (::rename(path.c_str(), aside.c_str()) != 0)
                Fail(path, errno);
        } else {
            ::unlink(aside.c_str());
            if (::link(path.c_str(), aside.c_str()) != 0)
                Fail(path, errno);
        }
        t.whole = true;
    }

    // The step is over: its log and the old selves go.
    void Drop()
    {
        for (const std::string& aside : asides)
            ::unlink(aside.c_str());
        asides.clear();
        ::unlink(LogPath().c_str());
        if (logFd >= 0) {
            ::close(logFd);
            logFd = -1;
        }
        files.clear();
    }

    void Close()
    {
        if (logFd >= 0) {
            ::close(logFd);
            logFd = -1;
        }
        files.clear();
        asides.clear();
    }
};

class Journal {
public:
    std::mutex mutex;
    std::vector<std::unique_ptr<Watched>> watched;

    Watched* Find(const std::string& base)
    {
        for (auto& w : watched)
            if (w->base == base)
                return w.get();
        return nullptr;
    }
    // The watched league of the path and the path's extension; null for any other file.
    Watched* Of(const std::string& path, std::string& extension)
    {
        for (auto& w : watched) {
            const std::string& base = w->base;
            if (path.size() <= base.size() + 1 || path.compare(0, base.size(), base) != 0 || path[base.size()] != '.')
                continue;
            extension = path.substr(base.size());
            if (extension.find_first_of("./", 1) != std::string::npos)
                continue;
            if (extension == kUndoExtension || extension == kCommitExtension)
                return nullptr;
            return w.get();
        }
        return nullptr;
    }
};

Journal& TheJournal()
{
    // Never destroyed: the application's document, a static object made before the journal's
    // first use, lets go of its league only after every function-local static is gone.
    static Journal* journal = new Journal;
    return *journal;
}

// Applies an undo log: the records from the last to the first.
void TakeBack(const std::string& base, const std::vector<UndoRecord>& records)
{
    const std::string folder = FolderOf(base);
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        const std::string path = base + r->extension;
        switch (r->kind) {
        case 'L':
            if (r->value < 0)
                ::unlink(path.c_str());
            else if (::truncate(path.c_str(), r->value) != 0 && errno != ENOENT)
                Fail(path, errno);
            break;
        case 'B':
        case 'S': {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                break;
            // Blanks go back a block at a time, and only over the file as it stands: they were
            // saved from within it, and a damaged count must not grow it.
            static const std::string kBlankBlock(65536, ' ');
            int64_t total = static_cast<int64_t>(r->payload.size());
            if (r->kind == 'S') {
                struct stat st {};
                total = ::fstat(fd, &st) == 0 ? std::clamp<int64_t>(st.st_size - r->value, 0, r->blanks) : 0;
            }
            int64_t done = 0;
            while (done < total) {
                const char* from = r->kind == 'B' ? r->payload.data() + done : kBlankBlock.data();
                const auto size = static_cast<size_t>(
                    r->kind == 'B' ? total - done : std::min<int64_t>(total - done, kBlankBlock.size()));
                const ssize_t put = ::pwrite(fd, from, size, r->value + done);
                if (put < 0 && errno == EINTR)
                    continue;
                if (put < 0) {
                    const int err = errno;
                    ::close(fd);
                    Fail(path, err);
                }
                done += put;
            }
            ::close(fd);
            break;
        }
        case 'R': {
            const std::string aside = folder + r->payload;
            if (::rename(aside.c_str(), path.c_str()) != 0 && errno != ENOENT)
                Fail(path, errno);
            break;
        }
        default: break;
        }
    }
}

// The commit record's renames, work file -> league file; false when there is no whole record.
bool ReadCommit(const std::string& base, std::vector<std::pair<std::string, std::string>>& renames)
{
    const int fd = ::open((base + kCommitExtension).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::string text = ReadAll(fd);
    ::close(fd);
    const std::string head = kCommitHead, end = kCommitEnd;
    if (text.compare(0, head.size(), head) != 0 || text.size() < head.size() + end.size() ||
        text.compare(text.size() - end.size(), end.size(), end) != 0)
        return false;
    const std::string folder = FolderOf(base);
    size_t at = head.size();
    while (at < text.size() - end.size()) {
        const size_t line = text.find('\n', at);
        const size_t tab = text.find('\t', at);
        if (line == std::string::npos || tab == std::string::npos || tab > line)
            return false;
        const std::string work = text.substr(at, tab - at), target = text.substr(tab + 1, line - tab - 1);
        // Only a work file of ours taking the place of one of the league's own files.
        const std::string league = NameOf(base) + ".";
        if (target.compare(0, league.size(), league) != 0 ||
            target.find_first_of("./", league.size()) != std::string::npos ||
            !IsLeftoverOf(work, NameOf(base)) || work.compare(0, target.size() + 5, target + ".new-") != 0)
            return false;
        renames.emplace_back(folder + work, folder + target);
        at = line + 1;
    }
    return true;
}

void RemoveLeftovers(const std::string& base)
{
    const std::string folder = FolderOf(base);
    const std::string league = NameOf(base);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (IsLeftoverOf(entry->d_name, league))
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : names)
        ::unlink((folder + name).c_str());
}

}  // namespace

void CLeagueJournal::Watch(Owner owner, const std::string& base)
{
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
}

void CLeagueJournal::Unwatch(Owner owner)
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
        owners.erase(found);
        if (owners.empty()) {
            (*it)->Close();
            j.watched.erase(it);
        }
        return;
    }
}

void CLeagueJournal::Commit(const std::string& base, const std::vector<Replacement>& replacements)
{
    CFileWork::WaitForAll();  // what was posted belongs to the step
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    // The new files are on the disk before the record that makes them the league's.
    std::string record = kCommitHead;
    for (const Replacement& r : replacements) {
        SyncFile(r.workPath);
        record += NameOf(r.workPath) + "\t" + NameOf(r.path) + "\n";
    }
    record += kCommitEnd;
    const std::string commitPath = base + kCommitExtension;
    {
        std::string work = commitPath + ".new-XXXXXX";
        const int fd = ::mkostemp(work.data(), O_CLOEXEC);
        if (fd < 0)
            Fail(commitPath, errno);
        try {
            PutAll(fd, record, commitPath);
            if (::fsync(fd) != 0)
                Fail(commitPath, errno);
        } catch (...) {
            ::close(fd);
            ::unlink(work.c_str());
            throw;
        }
        ::close(fd);
        if (::rename(work.c_str(), commitPath.c_str()) != 0) {
            const int err = errno;
            ::unlink(work.c_str());
            Fail(commitPath, err);
        }
    }
    // The record is in the folder before the first rename.
    SyncFolder(base);
    for (const Replacement& r : replacements)
        if (::rename(r.workPath.c_str(), r.path.c_str()) != 0)
            Fail(r.path, errno);
    if (Watched* w = j.Find(base))
        w->Drop();
    else
        ::unlink((base + kUndoExtension).c_str());
    // The renames reach the disk before the record goes, and its removal after: a power cut
    // between them leaves the record, and the next load finishes the commit again.
    SyncFolder(base);
    ::unlink(commitPath.c_str());
    SyncFolder(base);
}

CLeagueJournal::Recovery CLeagueJournal::Recover(const std::string& base)
{
    // The streams' own kept files hold locks that would stand in the way.
    CFileStream::CloseKeptFiles();
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    if (Watched* w = j.Find(base); w && w->logFd >= 0)
        return Recovery::InUse;
    const std::string logPath = base + kUndoExtension;
    const int logFd = ::open(logPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (logFd >= 0 && ::flock(logFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(logFd);
        return Recovery::InUse;
    }
    Recovery done = Recovery::None;
    try {
        std::vector<std::pair<std::string, std::string>> renames;
        const std::vector<UndoRecord> records = logFd >= 0 ? ParseUndo(ReadAll(logFd)) : std::vector<UndoRecord>{};
        if (ReadCommit(base, renames)) {
            for (const auto& [work, target] : renames)
                if (::rename(work.c_str(), target.c_str()) != 0 && errno != ENOENT)
                    Fail(target, errno);
            // The old selves are swept with the other leftovers below. The renames reach the
            // disk before the record goes, as in the commit itself.
            SyncFolder(base);
            if (logFd >= 0)
                ::unlink(logPath.c_str());
            ::unlink((base + kCommitExtension).c_str());
            SyncFolder(base);
            done = Recovery::Finished;
        } else if (logFd >= 0) {
            TakeBack(base, records);
            ::unlink(logPath.c_str());
            ::unlink((base + kCommitExtension).c_str());
            done = records.empty() ? Recovery::None : Recovery::TakenBack;
        }
        RemoveLeftovers(base);
    } catch (...) {
        if (logFd >= 0)
            ::close(logFd);
        throw;
    }
    if (logFd >= 0)
        ::close(logFd);
    return done;
}

namespace {

// Keeps the bytes [from, to) of a watched file, `length` long now, before they change.
void SaveRangeBefore(const std::string& path, int readFd, int64_t length, int64_t from, int64_t to)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    std::string extension;
    Watched* w = j.Of(path, extension);
    if (!w)
        return;
    Touched& t = w->Touch(extension, length);
    w->SaveRange(path, readFd, extension, t, from, to);
}

}  // namespace

void CLeagueJournal::BeforeWrite(const std::string& path, int64_t offset, int64_t size, int64_t length, int readFd)
{
    SaveRangeBefore(path, readFd, length, offset, offset + size);
}

void CLeagueJournal::BeforeSetLength(const std::string& path, int64_t newLength, int64_t length, int readFd)
{
    SaveRangeBefore(path, readFd, length, newLength, length);
}

void CLeagueJournal::BeforeReplace(const std::string& path)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    std::string extension;
    Watched* w = j.Of(path, extension);
    if (!w)
        return;
    const int64_t length = CFileStream::LengthOf(path);
    Touched& t = w->Touch(extension, length);
    if (!t.whole && length >= 0)
        w->SetAside(path, extension, t, false);
}

bool CLeagueJournal::Remove(const std::string& path)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    std::string extension;
    Watched* w = j.Of(path, extension);
    if (!w)
        return false;
    const int64_t length = CFileStream::LengthOf(path);
    if (length < 0)
        return false;
    Touched& t = w->Touch(extension, length);
    if (t.whole)
        return false;
    w->SetAside(path, extension, t, true);
    return true;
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
