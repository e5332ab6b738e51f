#include "platform/FileStream.h"

#include "platform/FileCalls.h"
#include "platform/FileWork.h"
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

CFileException::CFileException(std::string path, std::string cause)
    : std::runtime_error(path + ": " + cause), m_strPath(std::move(path)), m_strCause(std::move(cause))
{
}

namespace {

// What the streams ask of a file: its device and inode (which file it is) and its size.
struct FileFacts {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
};

// The facts of the file at path (relative to dirFd), or of dirFd itself with AT_EMPTY_PATH;
// false when the system cannot say. The file's times are not asked: once they are, a file
// system with fine-grained time stamps gives the file's next write a time of its own, and so
// an inode update on the disk, where unasked writes within a clock tick share one.
bool AskFacts(int dirFd, const char* path, int flags, FileFacts& facts)
{
    struct statx sx {};
    constexpr unsigned kAsked = STATX_INO | STATX_SIZE;
    if (::statx(dirFd, path, flags, kAsked, &sx) != 0)
        return false;
    if ((sx.stx_mask & kAsked) != kAsked) {
        errno = ENOTSUP;
        return false;
    }
    facts.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    facts.inode = sx.stx_ino;
    facts.size = static_cast<int64_t>(sx.stx_size);
    return true;
}
bool AskFacts(const std::string& path, FileFacts& facts) { return AskFacts(AT_FDCWD, path.c_str(), 0, facts); }
bool AskFacts(int fd, FileFacts& facts) { return AskFacts(fd, "", AT_EMPTY_PATH, facts); }

// The descriptors that CloseKeepingOpen kept, each still holding its file's lock. A season
// writes four such files after every game; a few more are let stay.
class KeptFiles {
public:
    ~KeptFiles() { CloseAll(); }

    struct Kept {
        std::string path;
        CFileStream::Mode mode;
        int fd;
        uint64_t device;
        uint64_t inode;
        uint64_t id;  // never given twice
    };

    // The keeping's id.
    uint64_t Keep(const std::string& path, CFileStream::Mode mode, int fd, uint64_t device, uint64_t inode)
    {
        const std::lock_guard guard(m_mutex);
        if (m_files.size() >= kMost) {
            ::close(m_files.front().fd);
            m_files.erase(m_files.begin());
        }
        m_files.push_back({path, mode, fd, device, inode, ++m_nLastId});
        return m_nLastId;
    }
    // The descriptor kept for path, taken out of the list; fd -1 when none was kept for this
    // mode (one kept for another mode is closed, so that its lock stands in no one's way).
    Kept Take(const std::string& path, CFileStream::Mode mode)
    {
        const std::lock_guard guard(m_mutex);
        for (auto it = m_files.begin(); it != m_files.end(); ++it) {
            if (it->path != path)
                continue;
            Kept kept = *it;
            m_files.erase(it);
            if (kept.mode == mode)
                return kept;
            ::close(kept.fd);
            break;
        }
        return {path, mode, -1, 0, 0, 0};
    }
    bool Holds(uint64_t id)
    {
        const std::lock_guard guard(m_mutex);
        return std::any_of(m_files.begin(), m_files.end(), [id](const Kept& k) { return k.id == id; });
    }
    // Closes them all; false when none was kept.
    bool CloseAll()
    {
        const std::lock_guard guard(m_mutex);
        for (const Kept& kept : m_files)
            ::close(kept.fd);
        const bool any = !m_files.empty();
        m_files.clear();
        return any;
    }

private:
    static constexpr size_t kMost = 8;
    std::mutex m_mutex;
    std::vector<Kept> m_files;
    uint64_t m_nLastId = 0;
};

KeptFiles& Kept()
{
    static KeptFiles kept;
    return kept;
}

void ReleaseKept(const std::string& path)
{
    const int fd = Kept().Take(path, CFileStream::ModeCreate).fd;  // nothing is kept in this mode
    if (fd >= 0)
        ::close(fd);
}

// Locks an open descriptor's file against every other; 0 or the error. A file of ours kept
// open under another spelling of its path would refuse the lock: the kept ones are closed and
// the lock asked once more.
int LockExclusive(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return 0;
    const int err = errno;
    if (err != EWOULDBLOCK)
        return err;
    // Work posted beside the game, or a file kept open, may hold it under another spelling.
    CFileStream::CloseKeptFiles();
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

// A file about to change gets what its posted work left to do first: a game kept has its log
// in the file before anything else changes it (or takes back what does). A fill refused again
// is a change that failed.
void WaitForWorkBeforeChanging(const std::string& path)
{
    CFileWork::WaitFor(path);
    try {
        CFileWork::Refill(path);
    } catch (const CFileException& e) {
        CLeagueJournal::NoteFailure(CFileException(path, e.Cause()));
        throw;
    }
}

// The file at path opened and locked against every other writer; -1 when it does not exist.
int LockOld(const std::string& path)
{
    WaitForWorkBeforeChanging(path);
    ReleaseKept(path);
    const int fd = FileCalls::Open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return -1;
        throw CFileException(path, std::strerror(errno));
    }
    if (const int err = LockExclusive(fd)) {
        ::close(fd);
        throw CFileException(path, err == EWOULDBLOCK ? "the file is in use" : std::strerror(err));
    }
    return fd;
}

// Closing a descriptor releases its lock: no descriptor of ours is ever duplicated, so each
// open file has only the one.
void ReleaseOld(int& fd) noexcept
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// A new file beside path (same folder, so the rename that replaces path stays on one file
// system), with the old file's permissions; its name goes to newPath.
int CreateBeside(const std::string& path, int oldFd, std::string& newPath)
{
    std::string name = NewFileName(path);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        throw CFileException(path, std::strerror(errno));
    struct stat st {};
    mode_t mode = 0;
    if (oldFd >= 0 && ::fstat(oldFd, &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0644 & ~mask;
    }
    ::fchmod(fd, mode);
    newPath = name;
    return fd;
}

// The new file takes the old one's place. Replacing a file, its bytes are on the disk first,
// so that not even a system crash can leave a league file half old, half new.
void ReplaceWith(const std::string& newPath, const std::string& path, bool replacing)
{
    if (replacing) {
        const int fd = FileCalls::Open(newPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || FileCalls::Fsync(fd) != 0) {
            const int err = errno;
            if (fd >= 0)
                ::close(fd);
            throw CFileException(path, std::strerror(err));
        }
        ::close(fd);
    }
    if (FileCalls::Rename(newPath.c_str(), path.c_str()) != 0)
        throw CFileException(path, std::strerror(errno));
}

// A change to a league file that fails on its way leaves its league's step half a command.
template <class Change>
auto Changing(const std::string& path, Change&& change)
{
    try {
        return change();
    } catch (const CFileException& e) {
        CLeagueJournal::NoteFailure(CFileException(path, e.Cause()));
        throw;
    }
}

}  // namespace

CFileStream::CFileStream(const std::string& path, Mode mode) { Open(path, mode); }

CFileStream::~CFileStream() { Discard(); }

void CFileStream::Fail(const std::string& cause) const { throw CFileException(m_strPath, cause); }

void CFileStream::Open(const std::string& path, Mode mode)
{
    Close();
    if (mode == ModeRead || mode == ModeCreate)  // a ModeCreate file waits as it locks the old one
        CFileWork::WaitFor(path);
    else
        WaitForWorkBeforeChanging(path);
    m_strPath = path;
    m_mode = mode;
    m_nKeptAs = 0;
    m_bIdentityKnown = false;
    m_rooms.clear();
    if (mode != ModeCreate) {
        if (const auto kept = Kept().Take(path, mode); kept.fd >= 0) {
            // Used again only while it is still the file at its path: one removed, replaced or
            // moved since is not written to. The kept descriptor holds its file's inode, so no
            // other file can have that number meanwhile, and the path's size is the file's.
            FileFacts named;
            if (AskFacts(path, named) && named.device == kept.device && named.inode == kept.inode) {
                m_fd = kept.fd;
                m_nPos = 0;
                m_nLength = named.size;
                m_nDevice = kept.device;
                m_nInode = kept.inode;
                m_bIdentityKnown = true;
                m_nKeptAs = kept.id;
                return;
            }
            ::close(kept.fd);
        }
    }
    if (mode == ModeCreate) {
        m_nOldFd = LockOld(path);
        try {
            m_fd = CreateBeside(path, m_nOldFd, m_strNewPath);
        } catch (...) {
            ReleaseOld(m_nOldFd);
            throw;
        }
        m_nPos = 0;
        m_nLength = 0;
        return;
    }
    if (mode != ModeRead)
        CLeagueJournal::BeforeOpenToChange(path);
    int flags = 0;
    switch (mode) {
    case ModeRead: flags = O_RDONLY; break;
    case ModeWrite: flags = O_WRONLY; break;
    case ModeReadWrite:
    case ModeCreate: flags = O_RDWR; break;
    }
    const int fd = FileCalls::Open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        Fail(std::strerror(errno));
    // Exclusive like the original platform's share-deny mode: a second open of the same file
    // by this or another process fails instead of interleaving writes.
    if (const int err = LockExclusive(fd)) {
        ::close(fd);
        Fail(err == EWOULDBLOCK ? "the file is in use" : std::strerror(err));
    }
    m_fd = fd;
    m_nPos = 0;
    m_nLength = -1;
}

void CFileStream::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    const int closed = ::close(fd);
    const int err = errno;
    if (m_strNewPath.empty()) {
        if (closed != 0)
            Fail(std::strerror(err));
        return;
    }
    const std::string newPath = std::move(m_strNewPath);
    m_strNewPath.clear();
    try {
        Changing(m_strPath, [&] {
            if (closed != 0)
                Fail(std::strerror(err));
            CLeagueJournal::BeforeReplace(m_strPath);
            ReplaceWith(newPath, m_strPath, m_nOldFd >= 0);
        });
    } catch (...) {
        FileCalls::Unlink(newPath.c_str());
        ReleaseOld(m_nOldFd);
        throw;
    }
    ReleaseOld(m_nOldFd);
}

uint64_t CFileStream::CloseKeepingOpen()
{
    if (m_fd < 0 || m_mode == ModeCreate || !KnowIdentity()) {
        Close();
        return 0;
    }
    const uint64_t id = Kept().Keep(m_strPath, m_mode, m_fd, m_nDevice, m_nInode);
    m_fd = -1;
    return id;
}

CFileStream::Left CFileStream::CloseKeepingOpenAsLeft()
{
    const int64_t length = Length();
    const uint64_t keeping = CloseKeepingOpen();
    return {keeping, length};
}

bool CFileStream::KnowIdentity() const
{
    if (!m_bIdentityKnown) {
        FileFacts facts;
        if (!AskFacts(m_fd, facts))
            return false;
        NoteIdentity(facts.device, facts.inode);
    }
    return true;
}

void CFileStream::NoteIdentity(uint64_t device, uint64_t inode) const
{
    m_nDevice = device;
    m_nInode = inode;
    m_bIdentityKnown = true;
}

void CFileStream::CloseKeptFiles()
{
    CFileWork::WaitForAll();
    Kept().CloseAll();
}

void CFileStream::Discard() noexcept
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_strNewPath.empty()) {
        FileCalls::Unlink(m_strNewPath.c_str());
        m_strNewPath.clear();
    }
    ReleaseOld(m_nOldFd);
}

void CFileStream::Seek(int64_t offset)
{
    if (offset < 0)
        Fail("seek before the start of the file");
    m_nPos = offset;
}

int64_t CFileStream::Length() const
{
    if (m_fd < 0)
        Fail("cannot query the length");
    // The file is held exclusively, so only this stream changes its length: the system is
    // asked once.
    if (m_nLength < 0) {
        FileFacts facts;
        if (!AskFacts(m_fd, facts))
            Fail("cannot query the length");
        m_nLength = facts.size;
        NoteIdentity(facts.device, facts.inode);
    }
    return m_nLength;
}

void CFileStream::SetLength(int64_t length)
{
    Changing(m_strPath, [&] {
        if (m_fd >= 0 && m_mode != ModeCreate)
            CLeagueJournal::BeforeSetLength(m_strPath, length, Length(), ReadableFd());
        if (m_fd < 0 || FileCalls::Ftruncate(m_fd, length) != 0)
            Fail(std::strerror(errno));
    });
    m_nLength = length;
}

size_t CFileStream::Read(void* buffer, size_t n)
{
    if (m_fd < 0)
        Fail("the file is not open");
    size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    while (done < n) {
        const ssize_t got = ::pread(m_fd, out + done, n - done, m_nPos + static_cast<int64_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail(std::strerror(errno));
        }
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    m_nPos += static_cast<int64_t>(done);
    return done;
}

std::string CFileStream::Read(size_t n)
{
    std::string bytes(n, '\0');
    bytes.resize(Read(bytes.data(), n));
    return bytes;
}

void CFileStream::Write(const void* buffer, size_t n)
{
    WriteFollowedByBlanks(std::string_view(static_cast<const char*>(buffer), n), 0);
}

void CFileStream::WriteBlanks(size_t n) { WriteFollowedByBlanks({}, n); }

void CFileStream::WriteFollowedByBlanks(std::string_view bytes, size_t blanks)
{
    if (m_fd < 0)
        Fail("the file is not open");
    FillGap();
    PutFollowedByBlanks(bytes, blanks, false);
}

namespace {

// How far the file's blocks reach: a league file is written whole, without holes, so its blocks
// are its bytes and what was taken ahead past its end. 0 when the system cannot say.
int64_t BlocksReach(int fd)
{
    constexpr int64_t kOthers = 65536;  // blocks of the file system's own it may count in
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? std::max<int64_t>(0, static_cast<int64_t>(st.st_blocks) * 512 - kOthers) : 0;
}

// Takes the blocks of [length, to) on the disk, so that writing there cannot fail for want of
// room, and returns how far they are known to reach. They are taken well ahead, past the end
// and not counted in the file's length, so that most reservations of a season's logs find
// theirs taken.
int64_t TakeBlocks(int fd, int64_t length, int64_t to, int64_t taken, int& err)
{
    err = 0;
    if (to <= taken)
        return taken;
    // Blocks taken past the end are not held to the process's file size limit, the fill is: what
    // is taken reaches no further than the limit, so that all of it may be filled.
    int64_t most = INT64_MAX;
    if (rlimit limit {}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        most = static_cast<int64_t>(std::min<rlim_t>(limit.rlim_cur, INT64_MAX));
    if (to > most) {
        err = EFBIG;
        return 0;
    }
    if (const int64_t reach = BlocksReach(fd); reach >= to)
        return std::min(reach, most);
    // About sixty-four more of the same growth (as many games' records of a log): taking blocks
    // costs a game's booking about as much whatever their number.
    const int64_t ahead = std::min(to + std::clamp<int64_t>(64 * (to - length), 256 << 10, 8 << 20), most);
    if (FileCalls::Fallocate(fd, FALLOC_FL_KEEP_SIZE, length, ahead - length) == 0)
        return ahead;
    if (errno != ENOSPC && errno != EFBIG && errno != EOPNOTSUPP)
        err = errno;
    else
        err = FileCalls::PosixFallocate(fd, length, to - length);  // the room alone, or as the system can
    return err ? 0 : to;
}

// The files whose blocks Reserve took past their end, until their league lets them go.
struct RoomAhead {
    std::mutex mutex;
    std::vector<std::string> paths;
};

RoomAhead& TheRoomAhead()
{
    static RoomAhead* ahead = new RoomAhead;  // never destroyed: a league is let go at the program's end
    return *ahead;
}

void NoteRoomAhead(const std::string& path)
{
    RoomAhead& ahead = TheRoomAhead();
    const std::lock_guard guard(ahead.mutex);
    if (std::find(ahead.paths.begin(), ahead.paths.end(), path) == ahead.paths.end())
        ahead.paths.push_back(path);
}

}  // namespace

void CFileStream::GiveBackRoomAhead(const std::string& base)
{
    std::vector<std::string> paths;
    {
        RoomAhead& ahead = TheRoomAhead();
        const std::lock_guard guard(ahead.mutex);
        const auto league = [&](const std::string& path) {
            return IsLeagueFileOf(path, base) && path.find('/', base.size()) == std::string::npos;
        };
        std::copy_if(ahead.paths.begin(), ahead.paths.end(), std::back_inserter(paths), league);
        std::erase_if(ahead.paths, league);
    }
    if (paths.empty())
        return;
    // A keeping still kept would let the next booking count on the blocks given back.
    CloseKeptFiles();
    for (const std::string& path : paths) {
        const int fd = FileCalls::Open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        // Cut at its own length, a file keeps its bytes and gives up the blocks past them; the
        // time a cut sets is put back, as the league's journal knows the file by it.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && BlocksReach(fd) > st.st_size &&
            FileCalls::Ftruncate(fd, st.st_size) == 0) {
            const timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
            ::futimens(fd, times);
        }
        ::close(fd);
    }
}

int64_t CFileStream::Reserve(std::span<const Room> rooms, int64_t blocksTaken)
{
    if (m_fd < 0 || rooms.empty() ||
        std::any_of(rooms.begin(), rooms.end(), [](const Room& r) { return r.first < 0 || r.second < r.first; }))
        Fail("no room can be reserved");
    const int64_t to = rooms.back().second;
    const int64_t taken = Changing(m_strPath, [&]() -> int64_t {
        const int64_t length = Length();
        if (m_mode != ModeCreate)
            CLeagueJournal::BeforeFill(m_strPath, rooms, length, ReadableFd());
        if (to <= length)
            return blocksTaken;
        int err = 0;
        const int64_t reach = TakeBlocks(m_fd, length, to, blocksTaken, err);
        if (err)
            Fail(std::strerror(err));
        if (reach > to)
            NoteRoomAhead(m_strPath);
        return reach;
    });
    AdoptRooms(rooms);
    return taken;
}

void CFileStream::ReserveKnown(const std::string& path, std::span<const Room> rooms, int64_t length)
{
    Changing(path, [&] { CLeagueJournal::BeforeFill(path, rooms, length, -1); });
}

bool CFileStream::StillKept(uint64_t keeping) { return keeping != 0 && Kept().Holds(keeping); }

void CFileStream::AdoptRooms(std::span<const Room> rooms)
{
    for (const auto& [from, to] : rooms)
        m_rooms.emplace_back(std::min(from, Length()), to);
}

void CFileStream::WriteInRoom(std::string_view bytes, size_t blanks)
{
    if (m_fd < 0)
        Fail("the file is not open");
    const int64_t at = m_nPos;
    const int64_t end = at + static_cast<int64_t>(bytes.size() + blanks);
    const int64_t from = std::min(at, Length());  // a gap before it is blanked, as FillGap does
    if (std::none_of(m_rooms.begin(), m_rooms.end(), [&](const auto& r) { return r.first <= from && end <= r.second; }))
        Fail("a write outside the room reserved for it");
    if (from < at) {
        m_nPos = from;
        PutFollowedByBlanks({}, static_cast<size_t>(at - from), true);
    }
    PutFollowedByBlanks(bytes, blanks, true);
}

void CFileStream::PutFollowedByBlanks(std::string_view bytes, size_t blanks, bool noted)
{
    static const std::string kBlock(16384, ' ');
    constexpr int kMostSegments = 64;
    size_t bytesLeft = bytes.size();
    size_t blanksLeft = blanks;
    while (bytesLeft + blanksLeft > 0) {
        iovec segments[kMostSegments];
        int count = 0;
        if (bytesLeft > 0)
            segments[count++] = {const_cast<char*>(bytes.data() + bytes.size() - bytesLeft), bytesLeft};
        for (size_t left = blanksLeft; left > 0 && count < kMostSegments; ++count) {
            const size_t part = std::min(left, kBlock.size());
            segments[count] = {const_cast<char*>(kBlock.data()), part};
            left -= part;
        }
        const size_t put = PutSome(segments, count, noted);
        const size_t putBytes = std::min(put, bytesLeft);
        bytesLeft -= putBytes;
        blanksLeft -= put - putBytes;
    }
}

void CFileStream::FillGap()
{
    // Writing past the end leaves a gap; fill it with blanks so no byte of a league file is
    // ever undefined.
    const int64_t length = Length();
    if (m_nPos > length) {
        const int64_t at = m_nPos;
        m_nPos = length;
        WriteBlanks(static_cast<size_t>(at - length));
        m_nPos = at;
    }
}

size_t CFileStream::PutSome(const iovec* segments, int count, bool noted)
{
    auto put = [&]() -> size_t {
        if (m_mode != ModeCreate && !noted)
            CLeagueJournal::BeforeWrite(m_strPath, m_nPos, segments, count, Length(), ReadableFd());
        for (;;) {
            const ssize_t put = FileCalls::Pwritev(m_fd, segments, count, m_nPos);
            if (put >= 0) {
                m_nPos += put;
                m_nLength = std::max(m_nLength, m_nPos);
                return static_cast<size_t>(put);
            }
            if (errno != EINTR) {
                const int err = errno;
                m_nLength = -1;  // part of the bytes may have gone in
                Fail(std::strerror(err));
            }
        }
    };
    // A fill belongs to a unit already kept: its failure is reported, not the open unit's.
    return noted ? put() : Changing(m_strPath, put);
}

void CFileStream::Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

bool CFileStream::Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

void CFileStream::Remove(const std::string& path)
{
    WaitForWorkBeforeChanging(path);
    // The file may be kept open under another spelling of its path.
    CloseKeptFiles();
    Changing(path, [&] {
        if (!CLeagueJournal::Remove(path) && FileCalls::Unlink(path.c_str()) != 0)
            throw CFileException(path, std::strerror(errno));
    });
}

int64_t CFileStream::LengthOf(const std::string& path)
{
    CFileWork::WaitFor(path);
    FileFacts facts;
    return AskFacts(path, facts) ? facts.size : -1;
}

CFileReplacement::CFileReplacement(const std::string& path) : m_strPath(path)
{
    m_nOldFd = LockOld(path);
    if (m_nOldFd < 0)
        throw CFileException(path, std::strerror(ENOENT));
    try {
        CFileStream copy;
        const int fd = CreateBeside(path, m_nOldFd, m_strWorkPath);
        ::close(fd);
        FileFacts old;
        if (!AskFacts(m_nOldFd, old))
            throw CFileException(path, std::strerror(errno));
        std::string bytes(static_cast<size_t>(old.size), '\0');
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t got = ::pread(m_nOldFd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                throw CFileException(path, got < 0 ? std::strerror(errno) : "the file grew shorter while read");
            done += static_cast<size_t>(got);
        }
        Write([&](const std::string& work) {
            copy.Open(work, CFileStream::ModeWrite);
            copy.Write(bytes);
            copy.Close();
        });
    } catch (...) {
        if (!m_strWorkPath.empty())
            FileCalls::Unlink(m_strWorkPath.c_str());
        ReleaseOld(m_nOldFd);
        throw;
    }
}

CFileReplacement::~CFileReplacement()
{
    if (!m_strWorkPath.empty() && !CLeagueJournal::NamedByStandingCommit(m_strPath, m_strWorkPath))
        FileCalls::Unlink(m_strWorkPath.c_str());
    ReleaseOld(m_nOldFd);
}

void CFileReplacement::Commit()
{
    if (m_strWorkPath.empty())
        return;
    ReplaceWith(m_strWorkPath, m_strPath, true);
    m_strWorkPath.clear();
    ReleaseOld(m_nOldFd);
}

std::atomic<IFileCallFaults*> FileCalls::g_pFaults{nullptr};
