#include "platform/LeaguePath.h"

#include "platform/FileStream.h"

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

std::string NormalizeDataFolder(const std::string& folder)
{
    std::string out = folder;
    for (char& c : out)
        if (c == '\\')
            c = '/';
    if (!out.empty() && out.back() != '/')
        out += '/';
    return out;
}

std::string LeagueFilePath(const std::string& dataFolder, const std::string& leagueName, const std::string& extension)
{
    if (!IsValidLeagueName(leagueName))
        throw CFileException(leagueName, "not a valid league name");
    if (!IsValidDataFolder(dataFolder))
        throw CFileException(dataFolder, "not a valid data folder");
    return NormalizeDataFolder(dataFolder) + leagueName + extension;
}
