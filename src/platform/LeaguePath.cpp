#include "platform/LeaguePath.h"

#include "platform/FileStream.h"

#include <algorithm>
#include <cstddef>

namespace {
bool HasControl(const std::string& s)
{
    for (unsigned char c : s)
        if (c < 32 || c == 127)
            return true;
    return false;
}
}  // namespace

bool IsValidLeagueName(const std::string& name)
{
    if (name.empty() || HasControl(name))
        return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    return name.find("..") == std::string::npos;
}

bool IsValidDataFolder(const std::string& folder) { return !HasControl(folder); }

std::string FolderOf(const std::string& path)
{
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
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
    // Made in one piece of storage: the logs' and records' paths are asked for at every game.
    std::string path;
    path.reserve(dataFolder.size() + 1 + leagueName.size() + extension.size());
    AppendNormalizedFolder(path, dataFolder);
    path += leagueName;
    path += extension;
    return path;
}
