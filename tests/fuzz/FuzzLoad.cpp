// The whole load of the demo league with one of its files replaced by the fuzz input (the
// input's first byte picks the file). A refused load must leave every file as it was; a load
// that goes through must not have grown any file past what it was.
#include "FuzzSupport.h"

#include "doc/KorDoc.h"
#include "platform/FileStream.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {
namespace fs = std::filesystem;

constexpr const char* kLeague = "load";

struct League {
    std::vector<std::string> extensions;
    std::map<std::string, std::string> pristine;  // extension -> bytes
    std::string folder;
};

std::string PathOf(const League& league, const std::string& extension) { return league.folder + kLeague + extension; }

League& TheLeague()
{
    static League league = [] {
        League l;
        l.pristine = fuzz::DemoLeagueFiles();
        for (const auto& entry : l.pristine)
            l.extensions.push_back(entry.first);
        l.folder = fuzz::ScratchFolder();
        for (const char* list : {"fnames.txt", "lnames.txt"})
            fuzz::WriteBytes(l.folder + list, fuzz::ReadBytes(fuzz::DemoLeagueFolder() + list));
        for (const auto& [extension, bytes] : l.pristine)
            fuzz::WriteBytes(PathOf(l, extension), bytes);
        return l;
    }();
    return league;
}

// The league's files as they are on disk (missing ones absent).
std::map<std::string, std::string> FilesNow(const League& league)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(league.folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kLeague, 0) == 0)
            files[name.substr(std::string(kLeague).size())] = fuzz::ReadBytes(entry.path().string());
    }
    return files;
}

[[noreturn]] void Fail(const char* what, const std::string& extension)
{
    std::fprintf(stderr, "%s: %s\n", what, extension.c_str());
    std::abort();
}

std::map<std::string, std::string> Seeds()
{
    std::map<std::string, std::string> seeds;
    const League& league = TheLeague();
    for (size_t i = 0; i < league.extensions.size(); ++i)
        seeds["demo" + league.extensions[i]] = char(i) + league.pristine.at(league.extensions[i]);
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilencePrompts();
    TheLeague();
    fuzz::WriteSeedIfAsked(Seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    League& league = TheLeague();
    const std::string& replaced = league.extensions[data[0] % league.extensions.size()];
    fuzz::WriteBytes(PathOf(league, replaced), data + 1, size - 1);

    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    // What the folder held before the load, file by file, without copying the league.
    auto before = [&](const std::string& extension) -> std::optional<std::string_view> {
        if (extension == replaced)
            return input;
        const auto it = league.pristine.find(extension);
        return it == league.pristine.end() ? std::nullopt : std::optional<std::string_view>(it->second);
    };

    // One document for the run, as the program keeps one: each load replaces or keeps the
    // league it had.
    static CKorDoc& doc = *new CKorDoc;
    bool loaded = false;
    try {
        doc.m_strDataFolder = league.folder;
        doc.SetLeagueName(kLeague);
        loaded = doc.LoadOpenLeague();
    } catch (const CFileException&) {
        loaded = false;
    }

    const std::map<std::string, std::string> after = FilesNow(league);
    for (const auto& [extension, bytes] : after) {
        const auto was = before(extension);
        if (!loaded && !was)
            Fail("a refused load created", extension);
        if (!loaded && *was != bytes)
            Fail("a refused load changed", extension);
        if (loaded && was && bytes.size() > std::max(was->size(), league.pristine[extension].size()))
            Fail("a load grew", extension);
    }
    if (!loaded)
        for (const auto& entry : league.pristine)
            if (!after.count(entry.first))
                Fail("a refused load removed", entry.first);

    // Back to the demo league for the next input.
    for (const auto& [extension, bytes] : after)
        if (!league.pristine.count(extension))
            std::remove(PathOf(league, extension).c_str());
    for (const auto& [extension, bytes] : league.pristine) {
        const auto it = after.find(extension);
        if (it == after.end() || it->second != bytes)
            fuzz::WriteBytes(PathOf(league, extension), bytes);
    }
    return 0;
}
