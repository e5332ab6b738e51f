#include "platform/LeaguePath.h"

#include "platform/FileStream.h"
#include "platform/Letters.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>

bool IsValidLeagueName(const std::string& name)
{
    if (name.empty() || HasControlCharacters(name))
        return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    return name.find("..") == std::string::npos;
}

bool IsValidDataFolder(const std::string& folder) { return !HasControlCharacters(folder); }

std::string FolderOf(const std::string& path)
{
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string NameOf(const std::string& path)
{
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

namespace {

constexpr size_t kTailSize = 6;

// name is file + tag + a tail of six characters that `fits`.
template <class Fits>
bool IsCopyName(const std::string& name, const std::string& file, const char* tag, Fits fits)
{
    const size_t tagSize = std::char_traits<char>::length(tag);
    return name.size() == file.size() + tagSize + kTailSize && name.compare(0, file.size(), file) == 0 &&
           name.compare(file.size(), tagSize, tag) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(file.size() + tagSize), name.end(),
                       [&](char c) { return fits(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string NewFileName(const std::string& path, const char* tail) { return path + ".new-" + tail; }

std::string AsideName(const std::string& path, int number)
{
    char tail[16];
    std::snprintf(tail, sizeof tail, ".old-%06d", number);
    return path + tail;
}

bool IsNewFileName(const std::string& name, const std::string& file)
{
    return IsCopyName(name, file, ".new-", [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool IsAsideName(const std::string& name, const std::string& file)
{
    return IsCopyName(name, file, ".old-", [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsLeagueFileOf(const std::string& path, const std::string& base)
{
    return path.size() > base.size() + 1 && path.starts_with(base) && path[base.size()] == '.';
}

namespace {
// The folder appended to out, with '/' for every '\\' and a trailing separator.
void AppendNormalizedFolder(std::string& out, const std::string& folder)
{
    const size_t from = out.size();
    out += folder;
    std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '\\', '/');
    if (!folder.empty() && out.back() != '/')
        out += '/';
}
}  // namespace

std::string NormalizeDataFolder(const std::string& folder)
{
    std::string out;
    AppendNormalizedFolder(out, folder);
    return out;
}

std::string LeagueFilePath(const std::string& dataFolder, const std::string& leagueName, const std::string& extension)
{
    if (!IsValidLeagueName(leagueName))
        throw CFileException(leagueName, "not a valid league name");
    if (!IsValidDataFolder(dataFolder))
        throw CFileException(dataFolder, "not a valid data folder");
    // File names are UTF-8: a name kept one byte a letter (as a text box or an older file gives
    // it) names the same files as its UTF-8 form. Plain ASCII is the same in both.
    const bool wide = !IsUtf8(leagueName);
    const std::string utf8 = wide ? AsUtf8(leagueName) : std::string();
    const std::string& name = wide ? utf8 : leagueName;
    // A league is met here before anything shows its name (a title, a heading, the question
    // before it is deleted): those isolate it whole, digits and all.
    KnowName(name);
    // Made in one piece of storage: the logs' and records' paths are asked for at every game.
    std::string path;
    path.reserve(dataFolder.size() + 1 + name.size() + extension.size());
    AppendNormalizedFolder(path, dataFolder);
    path += name;
    path += extension;
    return path;
}
