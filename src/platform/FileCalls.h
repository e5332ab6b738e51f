#pragma once
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

// Every call by which the program changes a league's files on disk (a write, a flush, a rename,
// a removal, a cut, a reservation of blocks, a link, a creation) passes here, so that a test can
// fail any one of them as a full disk, a failing device or a kill would. With no faults
// installed each is the system call behind one predictable branch.
enum class FileCall { Create, Write, Sync, Rename, Remove, Cut, Reserve, Link };

class IFileCallFaults {
public:
    // Before a call: 0 to make it, or the errno it fails with, unmade. After() follows either
    // way, once the call is made or refused.
    virtual int Before(FileCall call) = 0;
    virtual void After() noexcept = 0;

protected:
    ~IFileCallFaults() = default;
};

namespace FileCalls {

// Set by tests alone (tests/support/FileFaults.h).
extern std::atomic<IFileCallFaults*> g_pFaults;

// The call's result as the system gives it; a refused call returns what the system returns
// for a failure, with errno set.
template <class Made>
inline auto Faulted(IFileCallFaults* faults, FileCall call, Made made, decltype(made()) failed) -> decltype(made())
{
    const int err = faults->Before(call);
    if (err != 0) {
        faults->After();
        errno = err;
        return failed;
    }
    const auto result = made();
    const int madeErr = errno;
    faults->After();
    errno = madeErr;
    return result;
}

template <class Made>
inline auto Call(FileCall call, Made made, decltype(made()) failed = -1) -> decltype(made())
{
    if (IFileCallFaults* const faults = g_pFaults.load(std::memory_order_acquire); faults != nullptr) [[unlikely]]
        return Faulted(faults, call, made, failed);
    return made();
}

// An open that creates or empties a file counts as a change; any other open is the system's.
inline int Open(const char* path, int flags, mode_t mode = 0)
{
    if ((flags & (O_CREAT | O_TRUNC)) == 0)
        return ::open(path, flags, mode);
    return Call(FileCall::Create, [&] { return ::open(path, flags, mode); });
}
inline ssize_t Pwrite(int fd, const void* bytes, size_t count, off_t at)
{
    return Call(FileCall::Write, [&] { return ::pwrite(fd, bytes, count, at); });
}
inline ssize_t Pwritev(int fd, const iovec* segments, int count, off_t at)
{
    return Call(FileCall::Write, [&] { return ::pwritev(fd, segments, count, at); });
}
inline int Fsync(int fd) { return Call(FileCall::Sync, [&] { return ::fsync(fd); }); }
inline int Fdatasync(int fd) { return Call(FileCall::Sync, [&] { return ::fdatasync(fd); }); }
inline int Rename(const char* from, const char* to)
{
    return Call(FileCall::Rename, [&] { return ::rename(from, to); });
}
inline int Unlink(const char* path) { return Call(FileCall::Remove, [&] { return ::unlink(path); }); }
inline int Ftruncate(int fd, off_t length) { return Call(FileCall::Cut, [&] { return ::ftruncate(fd, length); }); }
inline int Truncate(const char* path, off_t length)
{
    return Call(FileCall::Cut, [&] { return ::truncate(path, length); });
}
inline int Fallocate(int fd, int mode, off_t at, off_t length)
{
    return Call(FileCall::Reserve, [&] { return ::fallocate(fd, mode, at, length); });
}
// Returns the error itself, as posix_fallocate does.
inline int PosixFallocate(int fd, off_t at, off_t length)
{
    const int made = Call(FileCall::Reserve, [&] {
        const int err = ::posix_fallocate(fd, at, length);
        if (err != 0)
            errno = err;
        return err == 0 ? 0 : -1;
    });
    return made == 0 ? 0 : errno;
}
inline int Link(const char* from, const char* to) { return Call(FileCall::Link, [&] { return ::link(from, to); }); }

}  // namespace FileCalls
