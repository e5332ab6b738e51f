#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A failed open, read, write or removal of a league file. The guard at every entry from the
// toolkit shows the standard failure box for it; the program never dies on a file error.
class CFileException : public std::runtime_error {
public:
    CFileException(std::string path, std::string cause);
    const std::string& Path() const { return m_strPath; }
    const std::string& Cause() const { return m_strCause; }

private:
    std::string m_strPath;
    std::string m_strCause;
};

// The league file stream: binary, exclusive for the life of the object, positioned by seeks
// from the start. The four modes are the only ways a league file is opened.
class CFileStream {
public:
    enum Mode {
        ModeRead,       // must exist; read only
        ModeWrite,      // must exist; written in place, never truncated
        ModeReadWrite,  // must exist; read and written in place
        ModeCreate      // created, or emptied when it exists
    };

    CFileStream() = default;
    CFileStream(const std::string& path, Mode mode);
    ~CFileStream();
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;

    void Open(const std::string& path, Mode mode);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    void Seek(int64_t offset);  // from the start of the file
    int64_t Position() const { return m_nPos; }
    int64_t Length() const;
    void SetLength(int64_t length);

    // Reads up to n bytes from the position; fewer at the end of the file.
    std::string Read(size_t n);
    size_t Read(void* buffer, size_t n);
    void Write(std::string_view bytes);
    void Write(const void* buffer, size_t n);

    const std::string& Path() const { return m_strPath; }

    static bool Exists(const std::string& path);
    static void Remove(const std::string& path);       // raises CFileException when it cannot
    static int64_t LengthOf(const std::string& path);  // -1 when missing

private:
    [[noreturn]] void Fail(const std::string& cause) const;

    int m_fd = -1;
    int64_t m_nPos = 0;
    std::string m_strPath;
};
