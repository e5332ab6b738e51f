#include "FuzzSupport.h"

#include "doc/KorDoc.h"
#include "files/LeagueFile.h"
#include "platform/Prompt.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace fuzz {
namespace fs = std::filesystem;

namespace {

class Silent : public IPrompt {
public:
    int Ask(const std::string&, MessageButtons, MessageIcon) override { return IdOk; }
};

std::string MakeFolder()
{
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "kor-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern + "/";
}

std::string g_folders[2];

void RemoveFolders()
{
    for (const std::string& folder : g_folders)
        if (!folder.empty()) {
            std::error_code error;
            fs::remove_all(folder, error);
        }
}

const std::string& Folder(int which)
{
    if (g_folders[which].empty()) {
        if (g_folders[0].empty() && g_folders[1].empty())
            std::atexit(RemoveFolders);
        g_folders[which] = MakeFolder();
    }
    return g_folders[which];
}

}  // namespace

const std::string& ScratchFolder() { return Folder(0); }

void WriteBytes(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    WriteBytes(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void SilencePrompts()
{
    static Silent silent;
    SetPrompt(&silent);
}

const std::string& DemoLeagueFolder()
{
    static const std::string folder = [] {
        const std::string to = Folder(1);
        const fs::path data = fs::path(KOR_SOURCE_DIR) / "data";
        for (const auto& entry : fs::directory_iterator(data / "demo"))
            fs::copy_file(entry.path(), to + entry.path().filename().string(), fs::copy_options::overwrite_existing);
        for (const char* list : {"fnames.txt", "lnames.txt"})
            fs::copy_file(data / list, to + list, fs::copy_options::overwrite_existing);
        SilencePrompts();
        auto doc = std::make_unique<CKorDoc>();
        doc->m_strDataFolder = to;
        doc->SetLeagueName("demo");
        if (!doc->LoadOpenLeague())
            std::abort();
        return to;
    }();
    return folder;
}

const std::map<std::string, std::string>& DemoLeagueFiles()
{
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> bytes;
        const std::string& folder = DemoLeagueFolder();
        for (int i = 0; i < CLeagueFile::kLeagueFileExtensionCount; ++i) {
            const std::string ext = CLeagueFile::kLeagueFileExtensions[i];
            if (fs::exists(folder + "demo" + ext))
                bytes[ext] = ReadBytes(folder + "demo" + ext);
        }
        return bytes;
    }();
    return files;
}

}  // namespace fuzz

namespace fuzz {

void WriteSeedIfAsked(const std::map<std::string, std::string>& seeds)
{
    const char* folder = std::getenv("KOR_FUZZ_SEED");
    if (!folder || !*folder)
        return;
    fs::create_directories(folder);
    for (const auto& [name, bytes] : seeds)
        WriteBytes((fs::path(folder) / name).string(), bytes);
}

void WriteSeedIfAsked(std::string (*seed)())
{
    if (std::getenv("KOR_FUZZ_SEED"))
        WriteSeedIfAsked({{"demo", seed()}});
}

}  // namespace fuzz
