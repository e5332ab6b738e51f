// The file work of the league journal: reads and writes that check every call and name the
// file a failure is about, flushes (many files at once), the files' facts and checksums, and
// the id of the system boot. Nothing here knows the journal's formats.
#include "platform/LeagueJournalInternal.h"

#include "platform/FileCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <system_error>
#include <thread>
#include <unistd.h>

using namespace league_journal;

namespace {

std::string Refused(const std::string& why)
{
    return why + "\n\nThe league was not loaded. No file of the league was changed.";
}

// Opens `path` with `flags` and flushes it to the disk.
void SyncPath(const std::string& path, int flags)
{
    const int fd = FileCalls::Open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0 || FileCalls::Fsync(fd) != 0) {
        const int err = errno;
        if (fd >= 0)
            ::close(fd);
        Fail(path, err);
    }
    ::close(fd);
}

// A checksum of a few slices of the file's bytes, spread over it (all of a small one): cheap
// enough for every file at every step's start.
uint64_t SampleOf(int fd, int64_t length)
{
    constexpr int64_t kSlice = 1024, kSlices = 4;
    uint64_t sample = Checksum(reinterpret_cast<const char*>(&length), sizeof length);
    char slice[kSlice * kSlices];
    const int64_t whole = std::min<int64_t>(length, sizeof slice);
    if (length <= static_cast<int64_t>(sizeof slice)) {
        if (::pread(fd, slice, static_cast<size_t>(whole), 0) != whole)
            return 0;
        return Checksum(slice, static_cast<size_t>(whole), sample);
    }
    for (int64_t i = 0; i < kSlices; ++i) {
        const int64_t at = (length - kSlice) * i / (kSlices - 1);
        if (::pread(fd, slice, kSlice, at) != kSlice)
            return 0;
        sample = Checksum(slice, kSlice, sample);
    }
    return sample;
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

}  // namespace

namespace league_journal {

[[noreturn]] void Fail(const std::string& path, int err) { throw CFileException(path, std::strerror(err)); }
[[noreturn]] void Refuse(const std::string& path, const std::string& why)
{
    throw CLeagueJournalRefusal(path, Refused(why));
}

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

bool SampledFactsOf(const std::string& path, FileFacts& facts)
{
    if (!FactsOf(path, facts))
        return false;
    if (facts.length < 0)
        return true;
    const int fd = FileCalls::Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return false;
    facts.sample = SampleOf(fd, facts.length);
    ::close(fd);
    return true;
}

bool IsSameFile(const FileFacts& was, const std::string& path, const FileFacts& now, bool bySample)
{
    if (was.length != now.length || was.length < 0 || was.SameTime(now))
        return was.length == now.length;
    FileFacts sampled;
    return bySample && SampledFactsOf(path, sampled) && sampled.length == was.length && sampled.sample == was.sample;
}

bool StatOf(const std::string& path, struct stat& st) { return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode); }

// The same of a plain file by its path (never waiting on anything else); false when it is not one.
bool DigestOf(const std::string& path, int64_t& length, uint64_t& digest)
{
    const int fd = FileCalls::Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool read = DigestOfOpen(fd, length, digest);
    ::close(fd);
    return read;
}

void PutAllAt(int fd, const std::string& bytes, int64_t at, const std::string& path)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t put =
            FileCalls::Pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<int64_t>(done));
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
    const int fd = readFd >= 0 ? readFd : FileCalls::Open(path.c_str(), O_RDONLY | O_CLOEXEC);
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

// Flushes the bytes of every file to the disk and gives the length and checksum of each one
// that wants them in `digests`. Each flush waits for the disk's own cache to be emptied, some
// milliseconds however little it holds: the write-back of every file is started first and the
// flushes then wait side by side, so that the disk merges them (the checksums are read
// meanwhile). Raises CFileException for a file that cannot be flushed or read.
void SyncFiles(const std::vector<ToSync>& files, std::vector<Digest>* digests)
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
        open[i].fd = FileCalls::Open(files[i].path.c_str(), O_RDONLY | O_CLOEXEC);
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
        else if (FileCalls::Fdatasync(f.fd) != 0)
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
        const int fd = FileCalls::Open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC);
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

bool FolderNames(const std::string& base, std::vector<std::string>& names)
{
    const std::string folder = FolderOf(base);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return true;
}

std::string LinkAside(const std::string& path)
{
    for (int n = 1;; ++n) {
        std::string aside = AsideName(path, n);
        if (FileCalls::Link(path.c_str(), aside.c_str()) == 0)
            return aside;
        if (errno != EEXIST || n >= 999999)
            Fail(path, errno);
    }
}

bool RemovedOrGone(const std::string& path) { return FileCalls::Unlink(path.c_str()) == 0 || errno == ENOENT; }

// Writes the whole file at path through a work file, when `synced` on the disk before it takes
// its place.
void WriteWhole(const std::string& path, const std::string& bytes, bool synced)
{
    std::string work = NewFileName(path);
    const int fd = ::mkostemp(work.data(), O_CLOEXEC);
    if (fd < 0)
        Fail(path, errno);
    try {
        PutAllAt(fd, bytes, 0, path);
        if (synced && FileCalls::Fsync(fd) != 0)
            Fail(path, errno);
    } catch (...) {
        ::close(fd);
        FileCalls::Unlink(work.c_str());
        throw;
    }
    ::close(fd);
    if (FileCalls::Rename(work.c_str(), path.c_str()) != 0) {
        const int err = errno;
        FileCalls::Unlink(work.c_str());
        Fail(path, err);
    }
}

}  // namespace league_journal
