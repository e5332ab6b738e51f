#pragma once
#include "files/LeagueFile.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

// A league file object on the heap (its league container is large) and a temporary folder.
struct LeagueFileFixture {
    TempDir dir;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();

    CPlayer* Players() { return lf->m_League.players.get(); }
    std::string Blank(const std::string& name, int size)
    {
        const std::string path = dir.File(name);
        lf->CreateBlankFile(path, size);
        return path;
    }
};

// The bytes [offset, offset + n) of a whole file read into memory.
inline std::string Bytes(const std::string& file, size_t offset, size_t n) { return file.substr(offset, n); }
