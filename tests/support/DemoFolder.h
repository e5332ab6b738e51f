#pragma once
#include "support/TempDir.h"

#include <filesystem>
#include <string>

// A data folder as run.sh prepares it: the name lists and every file of the repository's
// data/demo, in a temporary folder.
class DemoFolder {
public:
    DemoFolder() { Copy(); }
    // In a folder whose path has `length` characters.
    explicit DemoFolder(size_t length) : m_dir(length) { Copy(); }
    std::string Folder() const { return m_dir.Path(); }
    std::string Path(const std::string& ext) const { return m_dir.File("demo" + ext); }

private:
    void Copy()
    {
        const std::filesystem::path data = std::filesystem::path(KOR_SOURCE_DIR) / "data";
        for (const char* list : {"fnames.txt", "lnames.txt"})
            std::filesystem::copy_file(data / list, std::filesystem::path(m_dir.File(list)));
        for (const auto& entry : std::filesystem::directory_iterator(data / "demo"))
            std::filesystem::copy_file(entry.path(), std::filesystem::path(m_dir.Path()) / entry.path().filename());
    }

    TempDir m_dir;
};
