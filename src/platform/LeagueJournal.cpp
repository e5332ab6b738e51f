#include "platform/LeagueJournal.h"

#include "platform/FileWork.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// The undo log (`.und`):
//   "KORUNDO4", then a part rewritten after every record: the length of the whole records
//   (header included), a sealed flag (1: the whole log is on the disk) and their checksum;
//   then the step's id, the id of the system boot that wrote it (40 bytes), the league's name
//   and the league's files there at the step's start (a count, then each one's extension,
//   length and modification time), with their checksum.
// Each record: its length (4), its kind, the file's extension (with its dot), then by kind:
//   'L' the file's length when the step first touched it (-1: it did not exist)
//   'B' an offset and the bytes that stood there
//   'S' an offset and a count of the blanks that stood there (the logs' unwritten room)
//   'R' the name (in the league's folder) of the file's old self, linked aside
// then a checksum of all that and the length once more, so that the log reads backwards.
// Bytes past the header's length (a record cut short by a kill, or written whole when the kill
// came before the header took it) announced changes that were not made.
//
// The commit record (`.cmt`): "KORCMT03", 'O' (a step is open) or 'C' (a commit), the step's id
// (0: a commit without a step), the league's name, the count of new files and for each its
// work name, the league file it replaces, its length and the checksum of its bytes (what a copy
// of the folder keeps), and the replaced file's length (-1: none) and modification time; a
// checksum of all that.
constexpr const char* kUndoExtension = ".und";
constexpr const char* kCommitExtension = ".cmt";
constexpr char kUndoMagic[] = "KORUNDO4";
constexpr char kCommitMagic[] = "KORCMT03";
// A league left by the previous version of the program holds its journal files: after Game >
// Exit a sealed log beside its step's mark, after a kill in a save a commit record. They are
// read here too. Its log ("KORUNDO3") lists the files at the step's start by extension alone, so
// the checks that need their lengths and times are skipped for it; its commit record
// ("KORCMT02") gives each new file its inode and its length, where this one has the length and
// a checksum and the replaced file's facts (see IsPreviousNewFile).
constexpr char kUndoMagicBefore[] = "KORUNDO3";
constexpr char kCommitMagicBefore[] = "KORCMT02";
constexpr size_t kMagicSize = 8;
constexpr int64_t kStateAt = 8;     // length, sealed, checksum
constexpr size_t kStateSize = 24;
constexpr int64_t kIdentityAt = 32;  // step, boot, league name, checksum
constexpr size_t kBootSize = 40;
// The league's files at a step's start: one of each kind, far fewer than this, each named by
// an extension of a few letters.
constexpr int64_t kMostFiles = 64;
constexpr int64_t kLongestExtension = 16;
constexpr size_t kLeastRecord = 4 + 1 + 2 + 2 + 8 + 4;
// No record holds more than this: larger old bytes go in several.
constexpr int64_t kMostSaved = 16 << 20;
constexpr int64_t kLargestRecord = kMostSaved + 1024;
constexpr int64_t kLargestCommitRecord = 1 << 20;

std::string Refused(const std::string& why)
{
    return why + "\n\nThe league was not loaded. No file of the league was changed.";
}

[[noreturn]] void Fail(const std::string& path, int err) { throw CFileException(path, std::strerror(err)); }
[[noreturn]] void Refuse(const std::string& path, const std::string& why)
{
    throw CLeagueJournalRefusal(path, Refused(why));
}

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

uint64_t Checksum(const char* bytes, size_t size, uint64_t hash = 14695981039346656037ULL)
{
    for (size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}
uint64_t Checksum(const std::string& bytes) { return Checksum(bytes.data(), bytes.size()); }

// What a file is at a moment, as a copy of the folder (`cp -a`, a backup) keeps it: its length
// and its modification time. An archive that keeps whole seconds only gives 0 nanoseconds.
struct FileFacts {
    int64_t length = -1;  // -1: not there
    int64_t seconds = 0;
    int64_t nanoseconds = 0;

    bool Matches(const FileFacts& now) const
    {
        return length == now.length &&
               (length < 0 || (seconds == now.seconds && (nanoseconds == now.nanoseconds || now.nanoseconds == 0)));
    }
};

bool StatOf(const std::string& path, struct stat& st);

// The facts of a plain file, or length -1 when nothing is there; false for anything else.
bool FactsOf(const std::string& path, FileFacts& facts)
{
    struct stat st {};
    facts = {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode))
        return false;
    facts = {static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
             static_cast<int64_t>(st.st_mtim.tv_nsec)};
    return true;
}

// A checksum of an open file's bytes, eight at a time: a commit's new files are read back
// once each, some hundred kilobytes, while their flushes go on.
bool DigestOfOpen(int fd, int64_t& length, uint64_t& digest)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return false;
    }
    uint64_t hash = 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(st.st_size);
    constexpr size_t kBlock = 256 << 10;
    const std::unique_ptr<char[]> block(new char[kBlock]);
    int64_t at = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, block.get(), kBlock, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        const auto n = static_cast<size_t>(got);
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t word;
            std::memcpy(&word, block.get() + i, 8);
            hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
            hash ^= hash >> 29;
        }
        hash = Checksum(block.get() + i, n - i, hash);
        at += got;
    }
    length = at;
    digest = hash;
    return true;
}

// The same of a plain file by its path (never waiting on anything else); false when it is not one.
bool DigestOf(const std::string& path, int64_t& length, uint64_t& digest)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool read = DigestOfOpen(fd, length, digest);
    ::close(fd);
    return read;
}

void PutAllAt(int fd, const std::string& bytes, int64_t at, const std::string& path)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<int64_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            Fail(path, errno);
        if (put == 0)
            Fail(path, ENOSPC);
        done += static_cast<size_t>(put);
    }
}

// False when fewer bytes are there.
bool GetAllAt(int fd, std::string& bytes, int64_t at)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, at + static_cast<int64_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
    }
    return true;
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

void PutText(std::string& out, const std::string& text)
{
    PutInt(out, static_cast<int64_t>(text.size()), 2);
    out += text;
}

// Reads fields off bytes; past the end sets `bad` and reads as 0 or "".
struct Reader {
    const std::string& in;
    size_t at = 0;
    bool bad = false;

    int64_t Int(int bytes)
    {
        if (at > in.size() || in.size() - at < static_cast<size_t>(bytes)) {
            bad = true;
            at = in.size();
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
        at += bytes;
        return static_cast<int64_t>(value);
    }
    std::string Text()
    {
        const auto n = static_cast<size_t>(Int(2));
        if (bad || at > in.size() || in.size() - at < n) {
            bad = true;
            return {};
        }
        std::string text = in.substr(at, n);
        at += n;
        return text;
    }
};

// The file formats' table of largest lengths, installed by the layer that knows them (a
// document made while another plays installs it again).
std::atomic<CLeagueJournal::LargestLengthTable> g_largestLengths{nullptr};

bool IsAlnumText(const std::string& text, size_t from)
{
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// `<league><ext>.old-NNNNNN`: the only name a record may give a file's old self.
bool IsAsideName(const std::string& name, const std::string& league, const std::string& extension)
{
    const std::string head = league + extension + ".old-";
    return name.size() == head.size() + 6 && name.compare(0, head.size(), head) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(head.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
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
    return IsAlnumText(tail, 4);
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

// A file to be flushed; one that need not be there is skipped when it is not.
struct ToSync {
    std::string path;
    std::string reportAs;  // the file a failure names
    bool required = true;
    bool digest = false;  // its length and checksum are wanted
};

struct Digest {
    int64_t length = 0;
    uint64_t value = 0;
};

// Flushes the bytes of every file to the disk and gives the length and checksum of each one
// that wants them in `digests`. Each flush waits for the disk's own cache to be emptied, some
// milliseconds however little it holds: the write-back of every file is started first and the
// flushes then wait side by side, so that the disk merges them (the checksums are read
// meanwhile). Raises CFileException for a file that cannot be flushed or read.
void SyncFiles(const std::vector<ToSync>& files, std::vector<Digest>* digests = nullptr)
{
    struct Open {
        int fd = -1;
        int err = 0;
    };
    std::vector<Open> open(files.size());
    const auto closeAll = [&open] {
        for (Open& f : open)
            if (f.fd >= 0)
                ::close(f.fd);
    };
    if (digests)
        digests->assign(files.size(), {});
    for (size_t i = 0; i < files.size(); ++i) {
        open[i].fd = ::open(files[i].path.c_str(), O_RDONLY | O_CLOEXEC);
        if (open[i].fd < 0 && (files[i].required || errno != ENOENT)) {
            const int err = errno;
            closeAll();
            Fail(files[i].reportAs, err);
        }
        if (open[i].fd >= 0)
            ::sync_file_range(open[i].fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    const auto sync = [&open, &files, digests](size_t i) {
        Open& f = open[i];
        if (f.fd < 0)
            return;
        if (digests && files[i].digest && !DigestOfOpen(f.fd, (*digests)[i].length, (*digests)[i].value))
            f.err = errno != 0 ? errno : EIO;
        else if (::fdatasync(f.fd) != 0)
            f.err = errno;
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < open.size(); ++i) {
        try {
            helpers.emplace_back(sync, i);
        } catch (const std::system_error&) {
            sync(i);
        }
    }
    if (!open.empty())
        sync(0);
    for (std::thread& t : helpers)
        t.join();
    closeAll();
    for (size_t i = 0; i < open.size(); ++i)
        if (open[i].err != 0)
            Fail(files[i].reportAs, open[i].err);
}

// The folder's entries (renames, removals) on the disk.
void SyncFolder(const std::string& base)
{
    const std::string folder = FolderOf(base);
    SyncPath(folder.empty() ? std::string(".") : folder, O_RDONLY | O_DIRECTORY);
}

const std::string& BootId()
{
    static const std::string id = [] {
        std::string text(kBootSize, '\0');
        const int fd = ::open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            const ssize_t got = ::read(fd, text.data(), kBootSize);
            ::close(fd);
            if (got > 0)
                std::fill(text.begin() + got, text.end(), '\0');
            else
                text.assign(kBootSize, '\0');
        }
        return text;
    }();
    return id;
}

uint64_t NewStepId()
{
    std::random_device device;
    uint64_t id = 0;
    while (id == 0)
        id = (static_cast<uint64_t>(device()) << 32) ^ device();
    return id;
}

// Writes the whole file at path through a work file, when `synced` on the disk before it takes
// its place.
void WriteWhole(const std::string& path, const std::string& bytes, bool synced)
{
    std::string work = path + ".new-XXXXXX";
    const int fd = ::mkostemp(work.data(), O_CLOEXEC);
    if (fd < 0)
        Fail(path, errno);
    try {
        PutAllAt(fd, bytes, 0, path);
        if (synced && ::fsync(fd) != 0)
            Fail(path, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(work.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(work.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(work.c_str());
        Fail(path, err);
    }
}

// ---- the commit record --------------------------------------------------------------------

struct CommitEntry {
    std::string work;    // names in the league's folder
    std::string target;
    int64_t length = 0;  // the new file's
    uint64_t digest = 0;
    FileFacts replaced;  // the file it replaces, as the commit found it
    uint64_t inode = 0;  // a previous version's record: the new file's, in place of the above
};

struct CommitRecord {
    char kind = 0;  // 'O' a step is open, 'C' a commit
    uint64_t step = 0;
    std::vector<CommitEntry> entries;
    bool previous = false;  // of the previous version's format
};

// A new file of a previous version's commit record: known by its inode and its length in the
// folder the commit ran in; in a copy of the folder, which does not keep inodes, by its length.
bool IsPreviousNewFile(const std::string& path, const CommitEntry& e, bool byLength)
{
    struct stat st {};
    return StatOf(path, st) && st.st_size == e.length && (byLength || st.st_ino == e.inode);
}

std::string CommitBytes(const std::string& league, const CommitRecord& record)
{
    std::string out(kCommitMagic, kMagicSize);
    out += record.kind;
    PutInt(out, static_cast<int64_t>(record.step), 8);
    PutText(out, league);
    PutInt(out, static_cast<int64_t>(record.entries.size()), 4);
    for (const CommitEntry& e : record.entries) {
        PutText(out, e.work);
        PutText(out, e.target);
        PutInt(out, e.length, 8);
        PutInt(out, static_cast<int64_t>(e.digest), 8);
        PutInt(out, e.replaced.length, 8);
        PutInt(out, e.replaced.seconds, 8);
        PutInt(out, e.replaced.nanoseconds, 4);
    }
    PutInt(out, static_cast<int64_t>(Checksum(out)), 8);
    return out;
}

// The record of `league` in bytes; false (and why) when it is not one whole record of it.
bool ParseCommit(const std::string& league, const std::string& bytes, CommitRecord& record, std::string& why)
{
    why = "The league's commit record is damaged or is not this league's.";
    record.previous = bytes.size() >= kMagicSize && bytes.compare(0, kMagicSize, kCommitMagicBefore) == 0;
    if (bytes.size() < kMagicSize + 8 || (bytes.compare(0, kMagicSize, kCommitMagic) != 0 && !record.previous))
        return false;
    const std::string body = bytes.substr(0, bytes.size() - 8);
    Reader sum{bytes, bytes.size() - 8};
    if (static_cast<uint64_t>(sum.Int(8)) != Checksum(body))
        return false;
    Reader r{body, kMagicSize};
    record.kind = body.size() > kMagicSize ? body[kMagicSize] : 0;
    r.at += 1;
    record.step = static_cast<uint64_t>(r.Int(8));
    if (r.Text() != league || (record.kind != 'O' && record.kind != 'C'))
        return false;
    const int64_t count = r.Int(4);
    if (r.bad || count < 0 || count > 256 || (record.kind == 'O' && (count != 0 || record.step == 0)))
        return false;
    for (int64_t i = 0; i < count; ++i) {
        CommitEntry e;
        e.work = r.Text();
        e.target = r.Text();
        if (record.previous) {
            e.inode = static_cast<uint64_t>(r.Int(8));
            e.length = r.Int(8);
        } else {
            e.length = r.Int(8);
            e.digest = static_cast<uint64_t>(r.Int(8));
            e.replaced.length = r.Int(8);
            e.replaced.seconds = r.Int(8);
            e.replaced.nanoseconds = r.Int(4);
        }
        // Only a work file of ours taking the place of one of the league's own files.
        const std::string head = league + ".";
        if (r.bad || e.target.compare(0, head.size(), head) != 0 ||
            CLeagueJournal::LargestLength(e.target.substr(league.size())) < 0 ||
            e.work.size() != e.target.size() + 11 || e.work.compare(0, e.target.size() + 5, e.target + ".new-") != 0 ||
            !IsAlnumText(e.work, e.target.size() + 5) || e.length < 0 ||
            e.length > CLeagueJournal::LargestLength(e.target.substr(league.size())) || e.replaced.length < -1 ||
            std::any_of(record.entries.begin(), record.entries.end(),
                        [&](const CommitEntry& o) { return o.target == e.target; }))
            return false;
        record.entries.push_back(std::move(e));
    }
    if (r.bad || r.at != body.size())
        return false;
    return true;
}

// ---- the undo log -------------------------------------------------------------------------

struct LogState {
    int64_t length = 0;
    bool sealed = false;
};

std::string StateBytes(const LogState& state)
{
    std::string out;
    PutInt(out, state.length, 8);
    PutInt(out, state.sealed ? 1 : 0, 8);
    PutInt(out, static_cast<int64_t>(Checksum(out)), 8);
    return out;
}

// A league file there at a step's start.
struct PresentFile {
    std::string extension;
    FileFacts facts;
};

std::string HeaderBytes(const std::string& league, uint64_t step, const std::vector<PresentFile>& present)
{
    std::string identity;
    PutInt(identity, static_cast<int64_t>(step), 8);
    identity += BootId();
    PutText(identity, league);
    PutInt(identity, static_cast<int64_t>(present.size()), 2);
    for (const PresentFile& f : present) {
        PutText(identity, f.extension);
        PutInt(identity, f.facts.length, 8);
        PutInt(identity, f.facts.seconds, 8);
        PutInt(identity, f.facts.nanoseconds, 4);
    }
    PutInt(identity, static_cast<int64_t>(Checksum(identity)), 8);
    std::string out(kUndoMagic, kMagicSize);
    out += StateBytes({static_cast<int64_t>(kMagicSize + kStateSize + identity.size()), false});
    return out + identity;
}

struct UndoRecord {
    char kind = 0;
    std::string extension;
    int64_t value = 0;    // L: length; B, S: offset
    int64_t blanks = 0;   // S: how many
    std::string payload;  // B: bytes; R: the old self's name
};

std::string RecordBytes(const UndoRecord& r)
{
    std::string body(1, r.kind);
    PutText(body, r.extension);
    if (r.kind != 'R')
        PutInt(body, r.value, 8);
    if (r.kind == 'S')
        PutInt(body, r.blanks, 8);
    if (r.kind == 'B' || r.kind == 'R')
        body += r.payload;
    const auto length = static_cast<int64_t>(4 + body.size() + 8 + 4);
    std::string out;
    PutInt(out, length, 4);
    out += body;
    PutInt(out, static_cast<int64_t>(Checksum(out)), 8);
    PutInt(out, length, 4);
    return out;
}

// One whole record out of its bytes; false when it does not hold together.
bool ParseRecord(const std::string& bytes, UndoRecord& r)
{
    if (bytes.size() < kLeastRecord)
        return false;
    Reader head{bytes};
    const int64_t length = head.Int(4);
    Reader tail{bytes, bytes.size() - 12};
    const auto sum = static_cast<uint64_t>(tail.Int(8));
    if (length != static_cast<int64_t>(bytes.size()) || tail.Int(4) != length ||
        sum != Checksum(bytes.data(), bytes.size() - 12))
        return false;
    const std::string body = bytes.substr(4, bytes.size() - 16);
    Reader b{body};
    r.kind = body[0];
    b.at = 1;
    r.extension = b.Text();
    if (r.kind == 'L' || r.kind == 'B' || r.kind == 'S')
        r.value = b.Int(8);
    if (r.kind == 'S')
        r.blanks = b.Int(8);
    if (b.bad)
        return false;
    if (r.kind == 'B' || r.kind == 'R')
        r.payload = body.substr(b.at);
    else if (b.at != body.size())
        return false;
    return r.kind == 'L' || r.kind == 'B' || r.kind == 'S' || r.kind == 'R';
}

// Where the log's bytes come from: a file or, for the fuzzers, memory.
struct LogSource {
    int fd = -1;
    const std::string* bytes = nullptr;

    int64_t Size() const
    {
        if (bytes)
            return static_cast<int64_t>(bytes->size());
        struct stat st {};
        return ::fstat(fd, &st) == 0 ? st.st_size : -1;
    }
    bool Get(std::string& out, int64_t at) const
    {
        if (!bytes)
            return GetAllAt(fd, out, at);
        if (at < 0 || at > static_cast<int64_t>(bytes->size()) ||
            bytes->size() - static_cast<size_t>(at) < out.size())
            return false;
        out.assign(*bytes, static_cast<size_t>(at), out.size());
        return true;
    }
};

struct LogHead {
    uint64_t step = 0;
    bool sameBoot = false;
    // Left unsealed by another boot: the system stopped with the step open. After a kill the
    // log is whole; after a power cut records may be missing, and only the whole ones are read.
    bool stopped = false;
    std::vector<PresentFile> present;  // the league's files at the step's start
    bool factsKnown = true;            // false: a previous version's log, naming them only
    LogState state;
    int64_t firstRecord = 0;

    const PresentFile* Present(const std::string& extension) const
    {
        for (const PresentFile& f : present)
            if (f.extension == extension)
                return &f;
        return nullptr;
    }
};

// What a log did to one file.
struct FileUndo {
    int64_t firstLength = -1;
    bool aside = false;
};

// Reads the log's header and checks every whole record: each names a league file kind, gives
// its file the length the header has for it at the step's start, comes after that, stays
// within it, and gives an old self only the name of one. `files` gets each file's undo, in
// the order first touched.
bool ReadLog(const std::string& league, const LogSource& source, LogHead& head,
             std::vector<std::pair<std::string, FileUndo>>& files, std::string& why)
{
    why = "The league's undo log is damaged or is not this league's.";
    const int64_t size = source.Size();
    std::string fixed(kIdentityAt, '\0');
    if (size < kIdentityAt + 8 + static_cast<int64_t>(kBootSize) + 2 + 2 + 8 || !source.Get(fixed, 0))
        return false;
    head.factsKnown = fixed.compare(0, kMagicSize, kUndoMagic) == 0;
    if (!head.factsKnown && fixed.compare(0, kMagicSize, kUndoMagicBefore) != 0)
        return false;
    const std::string stateBytes = fixed.substr(kStateAt, kStateSize);
    Reader s{stateBytes};
    head.state.length = s.Int(8);
    const int64_t sealed = s.Int(8);
    head.state.sealed = sealed == 1;
    const bool stateRead = static_cast<uint64_t>(s.Int(8)) == Checksum(stateBytes.data(), 16) && (sealed == 0 || sealed == 1);
    // The identity is read as far as its longest reaches, then parsed.
    const int64_t mostIdentity =
        8 + static_cast<int64_t>(kBootSize + 2 + league.size()) + 2 + kMostFiles * (2 + kLongestExtension + 20) + 8;
    std::string identity(static_cast<size_t>(std::min(size - kIdentityAt, mostIdentity)), '\0');
    if (!source.Get(identity, kIdentityAt))
        return false;
    Reader id{identity};
    head.step = static_cast<uint64_t>(id.Int(8));
    head.sameBoot = identity.compare(8, kBootSize, BootId()) == 0;
    id.at += kBootSize;
    if (id.Text() != league || head.step == 0)
        return false;
    const int64_t present = id.Int(2);
    if (present > kMostFiles)
        return false;
    head.present.clear();
    for (int64_t i = 0; i < present && !id.bad; ++i) {
        PresentFile f;
        f.extension = id.Text();
        if (head.factsKnown) {
            f.facts.length = id.Int(8);
            f.facts.seconds = id.Int(8);
            f.facts.nanoseconds = id.Int(4);
        }
        if (CLeagueJournal::LargestLength(f.extension) < 0 || (head.factsKnown && f.facts.length < 0) ||
            head.Present(f.extension))
            return false;
        head.present.push_back(std::move(f));
    }
    const size_t summed = id.at;
    if (id.bad || static_cast<uint64_t>(id.Int(8)) != Checksum(identity.data(), summed) || id.bad)
        return false;
    head.firstRecord = kIdentityAt + static_cast<int64_t>(id.at);
    // A kill leaves the log whole; a power cut may not have let its state and records reach the
    // disk. Of a log the system stopped with, every whole record is read, whatever the state.
    head.stopped = !head.sameBoot && (!stateRead || !head.state.sealed);
    if (head.stopped) {
        head.state = {size, false};
    } else if (!stateRead) {
        return false;
    } else if (head.state.length < head.firstRecord || head.state.length > size) {
        why = "The league's undo log is shorter than its header says: it was cut.";
        return false;
    }
    std::string bytes;
    for (int64_t at = head.firstRecord; at < head.state.length;) {
        std::string lengthBytes(4, '\0');
        int64_t length = 0;
        UndoRecord r;
        const bool whole = source.Get(lengthBytes, at) && (length = Reader{lengthBytes}.Int(4)) >= static_cast<int64_t>(kLeastRecord) &&
                           length <= kLargestRecord && length <= head.state.length - at &&
                           (bytes.assign(static_cast<size_t>(length), '\0'), source.Get(bytes, at)) && ParseRecord(bytes, r);
        if (!whole) {
            if (!head.stopped)
                return false;
            // What the disk did not keep whole ends what can be taken back.
            head.state.length = at;
            break;
        }
        at += length;
        const int64_t largest = CLeagueJournal::LargestLength(r.extension);
        if (largest < 0) {
            why = "The league's undo log names a file that is not one of the league's: " + league + r.extension + ".";
            return false;
        }
        auto found = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == r.extension; });
        if (r.kind == 'L') {
            const PresentFile* atStart = head.Present(r.extension);
            // Only a file the step made may go: one there at its start never was without bytes.
            if (r.value < 0 && atStart) {
                why = "The league's undo log would remove " + league + r.extension +
                      ", which was there when the step began.";
                return false;
            }
            // A take-back gives each file exactly its length at the step's start.
            if (found != files.end() || r.value < -1 || r.value > largest ||
                (head.factsKnown && r.value != (atStart ? atStart->facts.length : -1))) {
                why = "The league's undo log gives " + league + r.extension + " a length it did not have when the step began.";
                return false;
            }
            files.push_back({r.extension, FileUndo{r.value, false}});
            continue;
        }
        if (found == files.end() || found->second.firstLength < 0)
            return false;
        FileUndo& f = found->second;
        if (r.kind == 'R') {
            if (f.aside || !IsAsideName(r.payload, league, r.extension)) {
                why = "The league's undo log would put another file in the place of " + league + r.extension + ".";
                return false;
            }
            f.aside = true;
            continue;
        }
        const int64_t count = r.kind == 'B' ? static_cast<int64_t>(r.payload.size()) : r.blanks;
        if (r.value < 0 || count < 0 || r.value > f.firstLength || count > f.firstLength - r.value)
            return false;
    }
    return true;
}

// Whether the log is empty or holds only the first bytes of the magic a header begins with.
bool HoldsNoMoreThanAHeadersStart(const LogSource& source)
{
    const int64_t size = source.Size();
    if (size < 0 || size > static_cast<int64_t>(kMagicSize))
        return false;
    std::string bytes(static_cast<size_t>(size), '\0');
    return source.Get(bytes, 0) && bytes.compare(0, bytes.size(), kUndoMagic, bytes.size()) == 0;
}

// Applies a read log, the records from the last to the first. `changed` gets the name of each
// file as its first change is tried.
void TakeBack(const std::string& base, const LogSource& source, const LogHead& head, std::vector<std::string>& changed)
{
    const std::string folder = FolderOf(base);
    static const std::string kBlankBlock(65536, ' ');
    std::string bytes;
    for (int64_t end = head.state.length; end > head.firstRecord;) {
        std::string lengthBytes(4, '\0');
        const int64_t length = source.Get(lengthBytes, end - 4) ? Reader{lengthBytes}.Int(4) : 0;
        UndoRecord r;
        if (length < static_cast<int64_t>(kLeastRecord) || length > std::min(kLargestRecord, end - head.firstRecord) ||
            !(bytes.assign(static_cast<size_t>(length), '\0'), source.Get(bytes, end - length)) || !ParseRecord(bytes, r))
            throw CFileException(base + kUndoExtension, "the undo log changed while it was applied");
        end -= length;
        const std::string path = base + r.extension;
        switch (r.kind) {
        case 'L':
            if (r.value < 0) {
                if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                    Fail(path, errno);
            } else if (::truncate(path.c_str(), r.value) != 0) {
                Fail(path, errno);
            }
            break;
        case 'B':
        case 'S': {
            // The old bytes go back whole, also past the file's end where a cut took them: the
            // file's first length, which its 'L' restores last, holds them.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                Fail(path, errno);
            try {
                if (r.kind == 'B') {
                    PutAllAt(fd, r.payload, r.value, path);
                } else {
                    for (int64_t done = 0; done < r.blanks;) {
                        const int64_t part = std::min<int64_t>(r.blanks - done, kBlankBlock.size());
                        PutAllAt(fd, kBlankBlock.substr(0, static_cast<size_t>(part)), r.value + done, path);
                        done += part;
                    }
                }
            } catch (...) {
                ::close(fd);
                throw;
            }
            ::close(fd);
            break;
        }
        case 'R': {
            // Linked back rather than moved: the old self stays named until the log goes, so
            // that a load killed on the way applies the whole log again.
            const std::string back = path + ".new-undone";
            ::unlink(back.c_str());
            if (::link((folder + r.payload).c_str(), back.c_str()) != 0 || ::rename(back.c_str(), path.c_str()) != 0)
                Fail(path, errno);
            break;
        }
        default: break;
        }
        if (std::find(changed.begin(), changed.end(), NameOf(path)) == changed.end())
            changed.push_back(NameOf(path));
    }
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
    int logFd = -1;  // open and locked while a step is open
    uint64_t step = 0;
    LogState state;
    std::map<std::string, Touched> files;  // by extension
    std::vector<std::string> asides;       // the old selves of the step, dropped at its commit

    std::string LogPath() const { return base + kUndoExtension; }
    std::string MarkPath() const { return base + kCommitExtension; }
    std::string League() const { return NameOf(base); }

    // The step's log, on the disk with its header, then its mark: before the first change.
    void Open()
    {
        const int fd = ::open(LogPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            Fail(LogPath(), errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            throw CFileException(LogPath(), "the league is in use by another program");
        }
        const uint64_t id = NewStepId();
        std::string header;
        try {
            header = HeaderBytes(League(), id, PresentFiles());
            if (::ftruncate(fd, 0) != 0)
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
            ::unlink(LogPath().c_str());
            throw;
        }
        logFd = fd;
        step = id;
        state = {static_cast<int64_t>(header.size()), false};
    }

    // The league's files in its folder now.
    std::vector<PresentFile> PresentFiles() const
    {
        std::vector<PresentFile> present;
        const std::string folder = FolderOf(base);
        const std::string league = League();
        DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
        if (!dir)
            Fail(folder, errno);
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            PresentFile f{name.size() > league.size() ? name.substr(league.size()) : std::string(), {}};
            if (name.size() > league.size() && name.compare(0, league.size(), league) == 0 &&
                name[league.size()] == '.' && CLeagueJournal::LargestLength(f.extension) >= 0 &&
                FactsOf(folder + name, f.facts) && f.facts.length >= 0)
                present.push_back(std::move(f));
        }
        ::closedir(dir);
        std::sort(present.begin(), present.end(),
                  [](const PresentFile& a, const PresentFile& b) { return a.extension < b.extension; });
        return present;
    }

    // A record goes in whole or not at all: a failed write is cut back off, and a record the
    // header does not count is never applied.
    void Append(const UndoRecord& record)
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
            if (::ftruncate(logFd, state.length) == 0)
                ::pwrite(logFd, StateBytes(state).data(), kStateSize, kStateAt);
            throw;
        }
        state = next;
    }

    // The first touch of a file notes its length (a file that is not there yet needs nothing
    // else: the undo removes it).
    Touched& Touch(const std::string& extension, int64_t length)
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
            for (int64_t part = a; part < b; part += kMostSaved) {
                const std::string before = ReadFileAt(path, readFd, part, std::min(b - part, kMostSaved));
                // Most of what a game writes lands in the logs' blank room: its count is enough.
                if (before.find_first_not_of(' ') == std::string::npos)
                    Append({'S', extension, part, static_cast<int64_t>(before.size()), {}});
                else
                    Append({'B', extension, part, 0, before});
            }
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

    // The file's old self is linked aside under a free name before the record names it, and
    // then, when `move`, goes from its place.
    void SetAside(const std::string& path, const std::string& extension, Touched& t, bool move)
    {
        std::string aside;
        for (int n = 1;; ++n) {
            char number[16];
            std::snprintf(number, sizeof number, "%06d", n);
            aside = path + ".old-" + number;
            if (::link(path.c_str(), aside.c_str()) == 0)
                break;
            if (errno != EEXIST || n >= 999999)
                Fail(path, errno);
        }
        try {
            Append({'R', extension, 0, 0, NameOf(aside)});
        } catch (...) {
            ::unlink(aside.c_str());
            throw;
        }
        asides.push_back(aside);
        t.whole = true;
        if (move && ::unlink(path.c_str()) != 0)
            Fail(path, errno);
    }

    // The files the step changed (in place, or made whole), to be flushed by its commit; one
    // removed within the step is not there. A file the commit replaces needs no flush: its
    // bytes now are not the league's either way. Nor does a game log of `logs` that was there
    // before the step: the system writes it out in its own time (see Commit).
    void AddChanged(std::vector<ToSync>& out, const std::vector<CLeagueJournal::Replacement>& replacements,
                    const std::vector<std::string>& logs = {}) const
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
    bool Drop()
    {
        bool dropped = true;
        if (logFd >= 0) {
            dropped = ::unlink(LogPath().c_str()) == 0 || errno == ENOENT;
            ::close(logFd);
            logFd = -1;
        }
        for (const std::string& aside : asides)
            ::unlink(aside.c_str());
        asides.clear();
        files.clear();
        step = 0;
        return dropped;
    }

    // Nobody watches any more: the log stays for the next load, whole on the disk.
    void Close()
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
                if (::fdatasync(logFd) == 0) {
                    SyncFolder(base);
                    PutAllAt(logFd, StateBytes(sealed), kStateAt, LogPath());
                    ::fdatasync(logFd);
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
            // The journal's own files and whatever is no league file kind are let pass.
            if (CLeagueJournal::LargestLength(extension) < 0)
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

bool StatOf(const std::string& path, struct stat& st) { return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode); }

// The files a read log needs to be applied are there: each old self it names, and each file
// that was there at its first touch and was not moved aside.
void CheckLogFiles(const std::string& base, const LogSource& source, const LogHead& head,
                   const std::vector<std::pair<std::string, FileUndo>>& files)
{
    struct stat st {};
    const std::string folder = FolderOf(base);
    std::string bytes;
    for (int64_t at = head.firstRecord; at < head.state.length;) {
        std::string lengthBytes(4, '\0');
        const int64_t length = source.Get(lengthBytes, at) ? Reader{lengthBytes}.Int(4) : 0;
        if (length < static_cast<int64_t>(kLeastRecord) || length > std::min(kLargestRecord, head.state.length - at))
            Refuse(base + kUndoExtension, "The league's undo log changed while it was read.");
        bytes.assign(static_cast<size_t>(length), '\0');
        UndoRecord r;
        if (source.Get(bytes, at) && ParseRecord(bytes, r) && r.kind == 'R' && !StatOf(folder + r.payload, st))
            Refuse(base + kUndoExtension, "The league's undo log names a kept old file that is not there: " +
                                              r.payload + ".");
        at += length;
    }
    for (const auto& [extension, f] : files) {
        if (f.firstLength >= 0 && !f.aside && !StatOf(base + extension, st))
            Refuse(base + kUndoExtension,
                   "The league's undo log would give back " + NameOf(base + extension) + ", which is not there.");
        // A file the step made goes: nothing but a plain file may stand in its place.
        FileFacts facts;
        if (f.firstLength < 0 && !FactsOf(base + extension, facts))
            Refuse(base + kUndoExtension, "The league's undo log would remove " + NameOf(base + extension) +
                                              ", which is not a plain file.");
    }
}

// The log belongs to the league's files as they are: each file its step did not touch (nor
// `replaced`, a commit's targets) is as the step found it, and no league file came since. A
// log put back from an earlier save, or beside another copy of the league, is refused.
void CheckFilesState(const std::string& base, const LogHead& head,
                     const std::vector<std::pair<std::string, FileUndo>>& files,
                     const std::vector<std::string>& replaced = {})
{
    const auto skipped = [&](const std::string& extension) {
        return std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.first == extension; }) ||
               std::find(replaced.begin(), replaced.end(), extension) != replaced.end();
    };
    const auto refuse = [&base](const std::string& extension, const std::string& what) {
        Refuse(base + kUndoExtension, "The league's undo log belongs to another state of the league's files: " +
                                          NameOf(base + extension) + " " + what +
                                          " (the log is left from another save, or from another copy of the "
                                          "league).");
    };
    for (const PresentFile& f : head.present) {
        FileFacts now;
        if (skipped(f.extension))
            continue;
        if (!FactsOf(base + f.extension, now) || now.length < 0)
            refuse(f.extension, "is gone since its step began");
        if (head.factsKnown && !f.facts.Matches(now))
            refuse(f.extension, "changed since its step began");
    }
    const std::string folder = FolderOf(base);
    const std::string league = NameOf(base);
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    for (const std::string& name : names) {
        if (name.size() <= league.size() || name.compare(0, league.size(), league) != 0 || name[league.size()] != '.')
            continue;
        const std::string extension = name.substr(league.size());
        if (CLeagueJournal::LargestLength(extension) >= 0 && !skipped(extension) && !head.Present(extension))
            refuse(extension, "came after its step began");
    }
}

}  // namespace

void CLeagueJournal::SetLargestLengths(LargestLengthTable table) { g_largestLengths = table; }

int64_t CLeagueJournal::LargestLength(const std::string& extension)
{
    const LargestLengthTable table = g_largestLengths.load();
    assert(table && "the largest lengths are installed before a league is watched or recovered");
    return table ? table(extension) : -1;
}

bool CLeagueJournal::ReadsAsUndoLog(const std::string& base, const std::string& bytes)
{
    LogHead head;
    std::vector<std::pair<std::string, FileUndo>> files;
    std::string why;
    return ReadLog(NameOf(base), LogSource{-1, &bytes}, head, files, why);
}

bool CLeagueJournal::ReadsAsCommitRecord(const std::string& base, const std::string& bytes)
{
    CommitRecord record;
    std::string why;
    return ParseCommit(NameOf(base), bytes, record, why);
}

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

void CLeagueJournal::Commit(const std::string& base, const std::vector<Replacement>& replacements,
                            const std::vector<std::string>& logs)
{
    CFileWork::WaitForAll();  // what was posted belongs to the step
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    Watched* w = j.Find(base);
    const std::string league = NameOf(base);
    const std::string commitPath = base + kCommitExtension;
    // The new files and the step's changes in place are on the disk before the record that
    // makes them the league's; each file replaced is linked aside, so that a commit that fails
    // half-way can be put back.
    CommitRecord record{'C', w ? w->step : 0, {}};
    std::vector<std::string> olds(replacements.size());
    const auto dropOlds = [&olds] {
        for (const std::string& old : olds)
            if (!old.empty())
                ::unlink(old.c_str());
    };
    try {
        std::vector<ToSync> files;
        for (const Replacement& r : replacements)
            files.push_back({r.workPath, r.path, true, true});
        if (w)
            w->AddChanged(files, replacements, logs);
        std::vector<Digest> digests;
        SyncFiles(files, &digests);
        for (size_t i = 0; i < replacements.size(); ++i) {
            const Replacement& r = replacements[i];
            // Known by their bytes, which a copy of the folder keeps, and tied to the files
            // they replace as they are now.
            CommitEntry e{NameOf(r.workPath), NameOf(r.path), digests[i].length, digests[i].value, {}};
            if (!FactsOf(r.path, e.replaced))
                throw CFileException(r.path, "not a plain file");
            record.entries.push_back(std::move(e));
            for (int n = 1; CFileStream::Exists(r.path); ++n) {
                char number[16];
                std::snprintf(number, sizeof number, "%06d", n);
                const std::string old = r.path + ".old-" + number;
                if (::link(r.path.c_str(), old.c_str()) == 0) {
                    olds[i] = old;
                    break;
                }
                if (errno != EEXIST || n >= 999999)
                    Fail(r.path, errno);
            }
        }
        WriteWhole(commitPath, CommitBytes(league, record), true);
    } catch (...) {
        dropOlds();
        throw;
    }
    // From here the record decides: a failure puts back what was renamed and the step's mark.
    size_t renamed = 0;
    try {
        SyncFolder(base);
        for (; renamed < replacements.size(); ++renamed)
            if (::rename(replacements[renamed].workPath.c_str(), replacements[renamed].path.c_str()) != 0)
                Fail(replacements[renamed].path, errno);
        SyncFolder(base);
    } catch (...) {
        while (renamed-- > 0) {
            const std::string& path = replacements[renamed].path;
            if (olds[renamed].empty())
                ::unlink(path.c_str());
            else
                ::rename(olds[renamed].c_str(), path.c_str());
            olds[renamed].clear();
        }
        // Without its mark back, the record names work files that are gone: a load takes the
        // step back, as the failure says.
        try {
            if (w && w->step != 0)
                WriteWhole(commitPath, CommitBytes(league, {'O', w->step, {}}), false);
            else
                ::unlink(commitPath.c_str());
            SyncFolder(base);
        } catch (const CFileException&) {
        }
        dropOlds();
        throw;
    }
    dropOlds();
    // A log that cannot go keeps the record, which finishes the commit at the next load.
    const bool dropped = w ? w->Drop() : true;
    if (dropped && ::unlink(commitPath.c_str()) == 0) {
        // A power cut before this sync leaves the record: the next load finds the commit done.
        try {
            SyncFolder(base);
        } catch (const CFileException&) {
        }
    }
}

namespace {

// A journal file opened for reading; -1 when it is not there. Anything but a plain file (a
// folder, a named pipe, a link) is refused before it is opened, so nothing waits on it.
int OpenJournalFile(const std::string& path, const char* what)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return -1;
        Fail(path, errno);
    }
    const auto refuse = [&] {
        Refuse(path, std::string("The league's ") + what + " " + NameOf(path) + " is not a plain file.");
    };
    if (!S_ISREG(st.st_mode))
        refuse();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT)
            return -1;
        if (errno == ELOOP)
            refuse();
        Fail(path, errno);
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuse();
    }
    return fd;
}

std::string NamesText(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

CLeagueJournal::Recovery CLeagueJournal::Recover(const std::string& base, std::vector<std::string>* takenBack)
{
    // The streams' own kept files hold locks that would stand in the way.
    CFileStream::CloseKeptFiles();
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    // A step this program has open is its own, not a killed program's: it goes on.
    if (Watched* w = j.Find(base); w && w->logFd >= 0)
        return Recovery::None;
    const std::string league = NameOf(base);
    const std::string logPath = base + kUndoExtension;
    const std::string commitPath = base + kCommitExtension;
    struct Closer {
        int fd;
        ~Closer()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } log{OpenJournalFile(logPath, "undo log")};
    if (log.fd >= 0 && ::flock(log.fd, LOCK_EX | LOCK_NB) != 0)
        return Recovery::InUse;

    // Everything is read and checked before anything changes.
    CommitRecord mark;
    bool hasMark = false, emptyMark = false;
    std::string why;
    {
        Closer cmt{OpenJournalFile(commitPath, "commit record")};
        if (cmt.fd >= 0 && LogSource{cmt.fd}.Size() == 0) {
            // A mark whose bytes the disk did not keep (a commit's record is flushed whole).
            mark = {'O', 0, {}};
            hasMark = emptyMark = true;
        } else if (cmt.fd >= 0) {
            const int64_t size = LogSource{cmt.fd}.Size();
            std::string bytes(static_cast<size_t>(std::clamp<int64_t>(size, 0, kLargestCommitRecord)), '\0');
            why = "The league's commit record cannot be read whole.";
            if (size > kLargestCommitRecord || !GetAllAt(cmt.fd, bytes, 0) || !ParseCommit(league, bytes, mark, why))
                Refuse(commitPath, why);
            hasMark = true;
        }
    }
    const LogSource source{log.fd};
    LogHead head;
    std::vector<std::pair<std::string, FileUndo>> files;
    // A step writes its log's header before its mark, and changes nothing before the mark: a
    // log holding no more than the start of a header, with no mark, is what a kill as the step
    // opened leaves, and guards nothing. Beside a mark, it is the header a power cut took: the
    // system stopped with the step open, and nothing of it can be taken back.
    const bool hasLog = log.fd >= 0;
    bool unopened = false;
    if (hasLog && !ReadLog(league, source, head, files, why)) {
        unopened = mark.kind != 'C' && HoldsNoMoreThanAHeadersStart(source);
        if (!unopened)
            Refuse(logPath, why);
        head = {};
        head.stopped = hasMark;
        files.clear();
    }
    if (emptyMark) {
        if (!hasLog || !head.stopped)
            Refuse(commitPath, "The league's commit record is empty.");
        mark.step = head.step;
    }
    const bool wholeLog = hasLog && !unopened;
    const bool hasRecords = wholeLog && head.state.length > head.firstRecord;

    const std::string folder = FolderOf(base);
    std::vector<std::string> changed;  // the league's files changed so far, by name
    const auto whatWasChanged = [&changed]() {
        return changed.empty() ? std::string("No file of the league was changed.")
                               : "Changed so far: " + NamesText(changed) + "; the league's other files were not.";
    };
    auto takeBack = [&]() {
        CheckLogFiles(base, source, head, files);
        try {
            TakeBack(base, source, head, changed);
            for (const auto& [extension, f] : files) {
                if (f.firstLength < 0)
                    continue;
                const int fd = ::open((base + extension).c_str(), O_RDONLY | O_CLOEXEC);
                if (fd >= 0) {
                    ::fsync(fd);
                    ::close(fd);
                }
            }
            SyncFolder(base);
        } catch (const CFileException& e) {
            throw CFileException(e.Path(), e.Cause() + "\n\nThe changes since the last save were being taken back. " +
                                               whatWasChanged() +
                                               " The undo log is kept: the next load takes the changes back again.");
        }
        if (takenBack)
            for (const auto& f : files)
                takenBack->push_back(f.first);
    };
    // The journal's files go: first the log's records, so that a kill on the way leaves a log
    // with nothing to take back, then the mark, then the log.
    auto finish = [&]() {
        try {
            if (hasRecords) {
                const int fd = ::open(logPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
                if (fd < 0)
                    Fail(logPath, errno);
                try {
                    PutAllAt(fd, StateBytes({head.firstRecord, true}), kStateAt, logPath);
                    if (::ftruncate(fd, head.firstRecord) != 0)
                        Fail(logPath, errno);
                } catch (...) {
                    ::close(fd);
                    throw;
                }
                ::close(fd);
            }
            if (::unlink(commitPath.c_str()) != 0 && errno != ENOENT)
                Fail(commitPath, errno);
            if (::unlink(logPath.c_str()) != 0 && errno != ENOENT)
                Fail(logPath, errno);
            SyncFolder(base);
        } catch (const CFileException& e) {
            if (changed.empty())
                throw;
            throw CFileException(e.Path(), e.Cause() + "\n\nThe league's files were made as they were at the last save (" +
                                               NamesText(changed) +
                                               "), but the journal's own files could not be removed: the next "
                                               "load finishes this.");
        }
    };

    Recovery done = Recovery::None;
    // Whether the log fits the files as they are. After a stopped system a misfit may be a power
    // cut's doing (a change on the disk whose record is not): the log is then not applied, and
    // the league's checks decide; otherwise it is refused.
    // A log with no records applies nothing: its step's files may be as the take-back made them.
    const auto fits = [&]() {
        if (!hasRecords)
            return true;
        try {
            CheckFilesState(base, head, files);
            CheckLogFiles(base, source, head, files);
        } catch (const CLeagueJournalRefusal&) {
            if (!head.stopped)
                throw;
            return false;
        }
        return true;
    };
    // An open step, or a commit that never took place: what the step changed goes back.
    auto takeBackStep = [&]() {
        if (fits() && hasRecords) {
            takeBack();
            done = Recovery::TakenBack;
        }
        if (head.stopped)
            done = Recovery::TakenBackAfterStop;
        finish();
    };
    if (!hasMark) {
        // A log with no step open: a kill before its mark was written left it without records.
        if (hasRecords)
            Refuse(logPath, "The league's undo log belongs to no open step of the league (it is left from "
                            "another save, or its step's mark is gone).");
        if (hasLog)
            finish();
    } else if (mark.kind == 'O') {
        if (!hasLog)
            Refuse(commitPath, "A step of the league was open, but its undo log is not there.");
        if (!unopened && head.step != mark.step)
            Refuse(logPath, "The league's undo log belongs to another step than the one open (it is left from "
                            "another save).");
        takeBackStep();
    } else {
        if (hasLog && head.step != mark.step)
            Refuse(commitPath, "The league's commit record belongs to another step than its undo log.");
        // Each new file is known by its bytes: still under its work name, or in its place. A
        // previous version's record knows them by inode; in a copy of the folder, where none
        // of its inodes is there, by length.
        size_t inPlace = 0, present = 0;
        std::vector<std::string> targets;
        const auto recognise = [&](bool byLength) {
            const auto isNew = [&](const std::string& path, const CommitEntry& e) {
                if (mark.previous)
                    return IsPreviousNewFile(path, e, byLength);
                int64_t length = 0;
                uint64_t digest = 0;
                return DigestOf(path, length, digest) && length == e.length && digest == e.digest;
            };
            inPlace = present = 0;
            targets.clear();
            for (const CommitEntry& e : mark.entries) {
                targets.push_back(e.target.substr(league.size()));
                if (isNew(folder + e.work, e)) {
                    FileFacts now;
                    if (!mark.previous && (!FactsOf(folder + e.target, now) || !e.replaced.Matches(now)))
                        Refuse(commitPath, "The league's commit record belongs to another state of the league's files: " +
                                               e.target + " is not the file its commit replaces (the record is left "
                                               "from another save, or from another copy of the league).");
                    ++present;
                } else if (isNew(folder + e.target, e)) {
                    ++inPlace;
                }
            }
        };
        recognise(false);
        if (mark.previous && present + inPlace == 0)
            recognise(true);
        if (mark.step != 0 && !hasLog && present > 0)
            Refuse(commitPath, "The league's commit record has no undo log of its step beside it: its new files "
                               "are not put in place.");
        if (present + inPlace == mark.entries.size()) {
            if (hasRecords && !head.stopped)
                CheckFilesState(base, head, files, targets);
            for (const CommitEntry& e : mark.entries) {
                struct stat st {};
                if (!StatOf(folder + e.work, st))
                    continue;
                if (::rename((folder + e.work).c_str(), (folder + e.target).c_str()) != 0)
                    Fail(folder + e.target, errno);
                changed.push_back(e.target);
            }
            SyncFolder(base);
            finish();
            done = Recovery::Finished;
        } else if (inPlace == 0) {
            if (mark.step != 0 && !hasLog)
                Refuse(commitPath, "The league's commit record has no undo log of its step beside it.");
            if (hasLog)
                takeBackStep();
            else
                finish();
        } else {
            Refuse(commitPath, "The league's commit record names new files that are not there, while others "
                               "already took their places: the league cannot be made whole.");
        }
    }
    RemoveLeftovers(base);
    return done;
}

namespace {

// A change to path that its undo log could not take is path's failure: the cause names the log.
[[noreturn]] void ThrowForChange(const std::string& path, const CFileException& e)
{
    if (e.Path() == path)
        throw;
    throw CFileException(path, "the league's undo log " + NameOf(e.Path()) + " could not note the change: " + e.Cause());
}

// Keeps the bytes [from, to) of a watched file, `length` long now, before they change.
void SaveRangeBefore(const std::string& path, int readFd, int64_t length, int64_t from, int64_t to)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    std::string extension;
    Watched* w = j.Of(path, extension);
    if (!w)
        return;
    try {
        Touched& t = w->Touch(extension, length);
        w->SaveRange(path, readFd, extension, t, from, to);
    } catch (const CFileException& e) {
        ThrowForChange(path, e);
    }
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
    if (!w || (remove && length < 0))
        return false;
    try {
        Touched& t = w->Touch(extension, length);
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

bool CLeagueJournal::Remove(const std::string& path) { return SetWholeAside(path, true); }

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
