#include "platform/LeagueHold.h"

#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kHeldElsewhere = -2;
constexpr int kNoLock = -1;

struct Held {
    std::string base;
    int fd = kNoLock;
    pid_t pid = 0;  // a child made by fork shares the lock, but does not own the file
    std::vector<CLeagueHold::Owner> owners;
};

struct HoldTable {
    std::mutex mutex;
    std::vector<std::unique_ptr<Held>> held;
    std::vector<std::string> claimed;  // every league an owner took or tried to
};

HoldTable& TheHolds()
{
    // Never destroyed: a document made before it lets go of its league after the statics went.
    static HoldTable* holds = new HoldTable;
    return *holds;
}

bool SameFile(int fd, const std::string& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
           open.st_dev == named.st_dev;
}

// What a look for another holder of a lock file finds: a holder; none, known so; or, for a lock
// file this user may not open, that the system's table of locks could not settle it.
enum class Look { Held, Free, CannotTell };

Look LookForAnother(const std::string& path);

// The name of the user of the uid, or its number.
std::string UserName(uid_t uid)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return Format("with the number %u", static_cast<unsigned>(uid));
}

// Why the lock file at path cannot be opened (err), and the way out. Another user's lock file is
// called left from a program that ended, to be removed, only when no lock on it is known to
// stand: removing a held one lets two programs write the league.
std::string UnopenedLockText(const std::string& path, int err, Look look)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return Format("The league's lock file %s cannot be made (%s).", path.c_str(), std::strerror(err));
    const bool others = st.st_uid != ::geteuid();
    const std::string unopened = others ? Format("belongs to the user %s, and this user may not open it (%s)",
                                                 UserName(st.st_uid).c_str(), std::strerror(err))
                                        : Format("cannot be opened (%s)", std::strerror(err));
    if (look == Look::CannotTell)
        return Format("The league's lock file %s %s. This program cannot tell whether a program holds it: the "
                      "system's table of locks could not be read whole. `lslocks` lists the programs that hold "
                      "locks (`fuser -v %s`, run by the file's owner or the system's administrator, names the one "
                      "that holds this file); load the league again to look once more. Remove the file only when "
                      "no program holds it.",
                      path.c_str(), unopened.c_str(), path.c_str());
    if (others)
        return Format("The league's lock file %s %s. No program is seen holding it: it is left from a program of "
                      "that user that ended. Once no program of that user has the league open, remove the file "
                      "(that user may, and so may anyone who may change the folder) and load the league again.",
                      path.c_str(), unopened.c_str());
    return Format("The league's lock file %s %s: let this user read and write it, or remove it, and load the "
                  "league again.",
                  path.c_str(), unopened.c_str());
}

// How often a take that met only shared locks tries again, a millisecond apart.
constexpr int kMostRetries = 200;

// Locks fd exclusively: 0, or the error. A look for another holder (LookForAnother) locks the
// file shared for a moment: a refusal that met only shared locks is tried again, as a look goes
// at once while a holder's exclusive lock stays.
int LockExclusive(int fd)
{
    for (int retries = 0;; ++retries) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        const int err = errno;
        if (err != EWOULDBLOCK || retries == kMostRetries || ::flock(fd, LOCK_SH | LOCK_NB) != 0)
            return err;
        ::flock(fd, LOCK_UN);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The lock file locked, or kHeldElsewhere. A league that cannot be locked is refused rather
// than played unguarded: a league is played by writing its files, and without the lock two
// programs could write them at once.
int Lock(const std::string& path)
{
    const std::string folder = FolderOf(path);
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0)
        throw CFileException(folder, Format("The folder %s cannot be written (%s): a league is played by writing "
                                            "its files.",
                                            folder.c_str(), std::strerror(errno)));
    // A holder that lets go removes the file: one locked after that is no longer the league's.
    for (int attempt = 0; attempt < 16; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0 && errno != ELOOP)
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat st {};
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd);
            fd = -1;
            errno = ELOOP;
        }
        const int openError = fd < 0 ? errno : 0;
        // Another user's lock file this one may not open is theirs to hold: while they hold it
        // the league is another program's, not one whose lock cannot be made.
        const Look look = fd < 0 && (openError == EACCES || openError == EPERM) ? LookForAnother(path) : Look::Free;
        if (look == Look::Held)
            return kHeldElsewhere;
        if (fd < 0)
            throw CFileException(path, openError == ELOOP ? std::string("The league's lock file is not a plain file "
                                                                        "(a link, a folder): the league cannot be "
                                                                        "locked.")
                                                          : UnopenedLockText(path, openError, look));
        if (const int err = LockExclusive(fd); err != 0) {
            ::close(fd);
            if (err == EWOULDBLOCK)
                return kHeldElsewhere;
            throw CFileException(path, Format("The folder %s does not let the league be locked (%s): another program "
                                              "could change its files at the same time.",
                                              folder.c_str(), std::strerror(err)));
        }
        if (SameFile(fd, path))
            return fd;
        ::close(fd);
    }
    return kHeldElsewhere;
}

void Release(Held& h)
{
    if (h.fd < 0)
        return;
    const std::string path = h.base + CLeagueHold::kExtension;
    if (h.pid == ::getpid() && SameFile(h.fd, path))
        ::unlink(path.c_str());
    ::close(h.fd);
    h.fd = kNoLock;
}

}  // namespace

bool CLeagueHold::Take(Owner owner, const std::string& base)
{
    HoldTable& holds = TheHolds();
    const std::lock_guard guard(holds.mutex);
    for (auto& h : holds.held)
        if (h->base == base) {
            if (std::find(h->owners.begin(), h->owners.end(), owner) == h->owners.end())
                h->owners.push_back(owner);
            return true;
        }
    if (std::find(holds.claimed.begin(), holds.claimed.end(), base) == holds.claimed.end())
        holds.claimed.push_back(base);
    const int fd = Lock(base + kExtension);
    if (fd == kHeldElsewhere)
        return false;
    auto h = std::make_unique<Held>();
    h->base = base;
    h->fd = fd;
    h->pid = ::getpid();
    h->owners.push_back(owner);
    holds.held.push_back(std::move(h));
    return true;
}

namespace {

// The owner lets go of each league whose base `lets` names; a lock goes with its last owner.
template <class Lets>
void LetWhere(CLeagueHold::Owner owner, Lets lets)
{
    HoldTable& holds = TheHolds();
    const std::lock_guard guard(holds.mutex);
    for (auto it = holds.held.begin(); it != holds.held.end();) {
        Held& h = **it;
        if (lets(h.base))
            h.owners.erase(std::remove(h.owners.begin(), h.owners.end(), owner), h.owners.end());
        if (h.owners.empty()) {
            Release(h);
            it = holds.held.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

void CLeagueHold::Let(Owner owner, const std::string& base)
{
    LetWhere(owner, [&](const std::string& held) { return held == base; });
}

void CLeagueHold::LetAllBut(Owner owner, const std::string& base)
{
    LetWhere(owner, [&](const std::string& held) { return held != base; });
}

bool CLeagueHold::Holds(Owner owner, const std::string& base)
{
    HoldTable& holds = TheHolds();
    const std::lock_guard guard(holds.mutex);
    return std::any_of(holds.held.begin(), holds.held.end(), [&](const auto& h) {
        return h->base == base && std::find(h->owners.begin(), h->owners.end(), owner) != h->owners.end();
    });
}

bool CLeagueHold::HeldHere(const std::string& base)
{
    HoldTable& holds = TheHolds();
    const std::lock_guard guard(holds.mutex);
    return std::any_of(holds.held.begin(), holds.held.end(), [&](const auto& h) { return h->base == base; });
}

bool CLeagueHold::Claimed(const std::string& base)
{
    HoldTable& holds = TheHolds();
    const std::lock_guard guard(holds.mutex);
    return std::find(holds.claimed.begin(), holds.claimed.end(), base) != holds.claimed.end();
}

namespace {

// Whether one line of the system's table of locks is a holder's exclusive flock on the inode
// (":<inode>"): "1: FLOCK  ADVISORY  WRITE 4242 fe:00:1234 0 EOF"; a waiter's line
// ("1: -> FLOCK ...") holds nothing.
bool HoldsInode(const std::string& line, const std::string& inode)
{
    std::istringstream fields(line);
    std::string number, kind, mode, access, pid, id;
    fields >> number >> kind >> mode >> access >> pid >> id;
    return kind == "FLOCK" && access == "WRITE" && id.size() > inode.size() &&
           id.compare(id.size() - inode.size(), inode.size(), inode) == 0;
}

// How often the table is read before a look gives up on settling it.
constexpr int kTableReads = 8;
// More than one lock's lines take in the table, a few waiters' included.
constexpr long kLongestLock = 1024;

// Whether the system's table of locks has a holder's exclusive flock on the file, read so that
// nothing is taken. The file is known by its inode alone: on some file systems (btrfs
// subvolumes) the device the table names is not the one stat gives.
//
// The system makes the table a page at a time, each while no lock comes or goes, and a read
// that asks for more than the table holds gets one such page: as many locks' lines as fit whole
// (a lock's line with its waiters' lines below it). So a read that stops short of a page by more
// than a lock's lines take, and is followed by nothing, is the whole table at one moment, and a
// holder it leaves out held nothing then. A table read in several pieces skips lines that move while it is read
// (other programs' locks come and go): a holder is seen in any read, but none seen settles
// nothing. The table is read again a few times for a whole one; CannotTell when none comes, or
// when the table cannot be read.
Look LookInTable(const struct stat& file)
{
    const std::string inode = Format(":%llu", static_cast<unsigned long long>(file.st_ino));
    const long page = std::max(::sysconf(_SC_PAGESIZE), 4096L);
    std::vector<char> buffer(static_cast<size_t>(page) * 4);
    for (int reads = 0; reads < kTableReads; ++reads) {
        FILE* table = std::fopen("/proc/locks", "re");
        if (!table)
            return Look::CannotTell;
        std::string text;
        ssize_t first = -1;
        bool whole = true;
        for (ssize_t n; (n = ::read(::fileno(table), buffer.data(), buffer.size())) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                whole = false;
                break;
            }
            if (first >= 0)
                whole = false;
            else
                first = n;
            text.append(buffer.data(), static_cast<size_t>(n));
        }
        std::fclose(table);
        whole = whole && first <= page - kLongestLock;
        for (size_t at = 0; at < text.size();) {
            const size_t end = std::min(text.find('\n', at), text.size());
            if (HoldsInode(text.substr(at, end - at), inode))
                return Look::Held;
            at = end + 1;
        }
        if (whole)
            return Look::Free;
    }
    return Look::CannotTell;
}

// Whether a holder's lock stands on the lock file at path; this program's own are not set aside.
Look LookForAnother(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return Look::Free;
    // A shared lock for a moment tells, as a holder's exclusive lock refuses it (a take that
    // meets it tries again: LockExclusive). The table is no proof of a holder: it names a lock by
    // inode alone, which a lock kept on a removed file shares with a file made since. It is read
    // only for a file this user may not open (another user's lock file), whose match nothing else
    // can confirm.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? LookInTable(st) : Look::Free;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held ? Look::Held : Look::Free;
}

}  // namespace

bool CLeagueHold::HeldElsewhere(const std::string& base)
{
    return !HeldHere(base) && LookForAnother(base + kExtension) != Look::Free;
}
