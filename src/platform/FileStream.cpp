#include "platform/FileStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

CFileException::CFileException(std::string path, std::string cause)
    : std::runtime_error(path + ": " + cause), m_strPath(std::move(path)), m_strCause(std::move(cause))
{
}

CFileStream::CFileStream(const std::string& path, Mode mode) { Open(path, mode); }

CFileStream::~CFileStream() { Close(); }

void CFileStream::Fail(const std::string& cause) const { throw CFileException(m_strPath, cause); }

void CFileStream::Open(const std::string& path, Mode mode)
{
    Close();
    m_strPath = path;
    int flags = 0;
    switch (mode) {
    case ModeRead: flags = O_RDONLY; break;
    case ModeWrite: flags = O_WRONLY; break;
    case ModeReadWrite: flags = O_RDWR; break;
    case ModeCreate: flags = O_RDWR | O_CREAT | O_TRUNC; break;
    }
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail(std::strerror(errno));
    // Exclusive like the original platform's share-deny mode: a second open of the same file
    // by this or another process fails instead of interleaving writes.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(err == EWOULDBLOCK ? "the file is in use" : std::strerror(err));
    }
    m_fd = fd;
    m_nPos = 0;
}

void CFileStream::Close()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

void CFileStream::Seek(int64_t offset)
{
    if (offset < 0)
        Fail("seek before the start of the file");
    m_nPos = offset;
}

int64_t CFileStream::Length() const
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        Fail("cannot query the length");
    return st.st_size;
}

void CFileStream::SetLength(int64_t length)
{
    if (m_fd < 0 || ::ftruncate(m_fd, length) != 0)
        Fail(std::strerror(errno));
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
    if (m_fd < 0)
        Fail("the file is not open");
    // Writing past the end leaves a gap; fill it with blanks so no byte of a league file is
    // ever undefined.
    const int64_t length = Length();
    if (m_nPos > length) {
        const std::string gap(static_cast<size_t>(m_nPos - length), ' ');
        const int64_t at = m_nPos;
        m_nPos = length;
        Write(gap.data(), gap.size());
        m_nPos = at;
    }
    size_t done = 0;
    const auto* in = static_cast<const char*>(buffer);
    while (done < n) {
        const ssize_t put = ::pwrite(m_fd, in + done, n - done, m_nPos + static_cast<int64_t>(done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            Fail(std::strerror(errno));
        }
        done += static_cast<size_t>(put);
    }
    m_nPos += static_cast<int64_t>(done);
}

void CFileStream::Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

bool CFileStream::Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

void CFileStream::Remove(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        throw CFileException(path, std::strerror(errno));
}

int64_t CFileStream::LengthOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return -1;
    return st.st_size;
}
