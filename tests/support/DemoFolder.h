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
    // The name lists and the demo league's files into an existing folder.
    static void PlaceIn(const std::filesystem::path& folder)
    {
        const std::filesystem::path data = std::filesystem::path(KOR_SOURCE_DIR) / "data";
        for (const char* list : {"fnames.txt", "lnames.txt"})
            std::filesystem::copy_file(data / list, folder / list);
        for (const auto& entry : std::filesystem::directory_iterator(data / "demo"))
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }

private:
    void Copy() { PlaceIn(m_dir.Path()); }

    TempDir m_dir;
};
