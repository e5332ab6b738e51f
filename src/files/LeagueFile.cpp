#include "files/LeagueFile.h"

#include "model/Random.h"
#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"

#include <algorithm>

namespace {

void WriteBlanks(CFileStream& file, int n) { file.WriteBlanks(static_cast<size_t>(std::max(n, 0))); }

}  // namespace

// Only files this program writes for a league. Four further names that belong to no league
// file (".con", ".mis", ".fra", ".dea") are left alone: deleting a league must not take files
// of the same name that something else put in the data folder.
const char* const CLeagueFile::kLeagueFileExtensions[] = {
    ".all", ".arf", ".awa", ".box", ".bud", ".cam", ".car", ".csm", ".dra", ".dta", ".dub", ".frn", ".fro", ".fut",
    ".his", ".hof", ".lge", ".kie", ".sch", ".msc", ".own", ".pbp", ".rec", ".roo", ".sal", ".sta", ".tra", ".avg"};
const int CLeagueFile::kLeagueFileExtensionCount =
    static_cast<int>(sizeof(kLeagueFileExtensions) / sizeof(kLeagueFileExtensions[0]));

CLeagueFile::CLeagueFile() : m_pProspects(new CPlayer[kProspects]) {}

CLeagueFile::~CLeagueFile() { delete[] m_pProspects; }

bool CLeagueFile::FileExists(const std::string& path) { return CFileStream::Exists(path); }

void CLeagueFile::CreateBlankFile(const std::string& path, int n)
{
    CFileStream file(path, CFileStream::ModeCreate);
    WriteBlanks(file, n);
    file.Close();
}

void CLeagueFile::CreateBlankFilePair(const std::string& path, int n)
{
    if (FileExists(path))
        return;
    CFileStream file(path, CFileStream::ModeCreate);
    WriteBlanks(file, n);
    WriteBlanks(file, n);
    file.Close();
}

void CLeagueFile::ExtendFile(const std::string& path, int n)
{
    CFileStream file(path, CFileStream::ModeReadWrite);
    const int64_t length = file.Length();
    const int add = std::max(n, 0);
    // The final length first, so the file is whole even if the write is cut short.
    file.SetLength(length + add);
    file.Seek(length);
    WriteBlanks(file, add);
    file.Close();
}

void CLeagueFile::DeleteFileIfPresent(const std::string& path)
{
    if (FileExists(path))
        CFileStream::Remove(path);
}

void CLeagueFile::DeleteLeagueFiles(const std::string& dataFolder, const std::string& leagueName)
{
    // Every path is built (and so checked) before the first file goes.
    std::string paths[sizeof(kLeagueFileExtensions) / sizeof(kLeagueFileExtensions[0])];
    for (int i = 0; i < kLeagueFileExtensionCount; ++i)
        paths[i] = LeagueFilePath(dataFolder, leagueName, kLeagueFileExtensions[i]);
    // A journal left behind would be taken for a step of a league later put under this name.
    CLeagueJournal::Discard(LeagueFilePath(dataFolder, leagueName, ""));
    // The header last: a delete that stops on the way leaves a league the chooser still offers.
    std::string header;
    for (int i = 0; i < kLeagueFileExtensionCount; ++i)
        if (std::string(kLeagueFileExtensions[i]) == ".lge")
            header = paths[i];
        else
            DeleteFileIfPresent(paths[i]);
    DeleteFileIfPresent(header);
}

void CLeagueFile::DeleteLeagueFiles(const std::string& base) { DeleteLeagueFiles(FolderOf(base), NameOf(base)); }

int LeagueFileRandomInt(int n) { return RandomInt(n); }
