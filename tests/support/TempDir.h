#pragma once
#include <map>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Path() ends with a separator, ready to be a data folder.
class TempDir {
public:
    TempDir();
    // A folder under /tmp whose Path() is `length` characters long, whatever the machine's
    // temporary folder: texts that show it need the same room on every machine.
    explicit TempDir(size_t length);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

// Folders a process of the test program left (one that ends without its destructors: a death
// test, a program killed on purpose) go when the test program ends: it owns every TempDir made
// after OwnTestFolders, in it or in a process it forks or starts, and removes what is left of
// them in RemoveTestFoldersLeft.
void OwnTestFolders();
void RemoveTestFoldersLeft();

// Whole-file helpers for byte-level tests.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
// Bytes written into a file in place, without the lock this program's files take: another
// program that ignores it.
void WriteBytesAt(const std::string& path, long long at, const std::string& bytes);
// Every regular file of a folder by name, with its bytes: what a command left unchanged.
std::map<std::string, std::string> FolderSnapshot(const std::string& folder);
