/*
 * Makes and removes the tests' scratch folders, and reads and writes whole files. Folder names
 * carry the process id that OwnTestFolders puts in the environment, which lets
 * RemoveTestFoldersLeft find those whose destructor did not run. A folder made while the variable
 * is unset carries 0 instead, and that sweep passes it by.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr char kOwnerVariable[] = "KOR_TEST_FOLDERS_OF";

// The folders are named after the test program that runs the tests, which every process it
// forks or starts (a death test, a program killed on purpose) inherits with its environment.
std::string Prefix()
{
    const char* owner = std::getenv(kOwnerVariable);
    return "corvane-test-" + std::string(owner ? owner : "0") + "-";
}

}  // namespace

void OwnTestFolders()
{
    // A value inherited from a parent program stays, so folders made here belong to the parent's
    // run.
    if (!std::getenv(kOwnerVariable))
        ::setenv(kOwnerVariable, std::to_string(::getpid()).c_str(), 1);
}

void RemoveTestFoldersLeft()
{
    const char* owner = std::getenv(kOwnerVariable);
    // A forked child inherits the variable but has another process id, so it leaves its parent's
    // folders alone.
    if (!owner || std::to_string(::getpid()) != owner)
        return;
    // The closing dash keeps owner 12 from matching the folders of owner 123.
    const std::string prefix = Prefix();
    std::error_code ec;
    for (const auto& base : {std::filesystem::temp_directory_path(ec), std::filesystem::path("/tmp")})
        for (const auto& entry : std::filesystem::directory_iterator(base, ec))
            if (entry.path().filename().string().starts_with(prefix))
                std::filesystem::remove_all(entry.path(), ec);
}

TempDir::TempDir()
{
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto candidate = base / (Prefix() + std::to_string(rd()));
        // False means the name is already taken, so another number is drawn.
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate.string() + "/";
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::TempDir(size_t length)
{
    std::random_device rd;
    const std::string prefix = "/tmp/" + Prefix();
    if (prefix.size() + 1 + 4 > length)
        throw std::runtime_error("a temporary folder cannot be that short");
    for (int i = 0; i < 100; ++i) {
        std::string name = prefix + std::to_string(rd()).substr(0, length - 1 - prefix.size());
        // The padding leaves one character for the closing slash. For length 40 and a 23-character
        // prefix, ten digits make 33, six x's make 39, and the slash makes 40.
        name.append(length - 1 - name.size(), 'x');
        if (std::filesystem::create_directory(name)) {
            m_path = name + "/";
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code form reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    s << in.rdbuf();
    return s.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void WriteBytesAt(const std::string& path, long long at, const std::string& bytes)
{
    // Opening for reading as well keeps the existing bytes; output alone would truncate the file.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(at);
    file << bytes;
}

std::map<std::string, std::string> FolderSnapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    return files;
}
