#include "doc/KorDoc.h"

#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Letters.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kSeasonFile = "season.txt";
constexpr size_t kFolderOffset = 0;
constexpr size_t kNameOffset = 64;
constexpr size_t kSpeedOffset = 128;
constexpr size_t kSpeedWidth = 3;

constexpr int kSlowestSpeed = 1;
constexpr int kFastestSpeed = 100;

// A text field of season.txt: its bytes up to the first zero byte, without trailing white space.
std::string SeasonText(const std::string& file, size_t offset)
{
    if (offset >= file.size())
        return std::string();
    std::string text = file.substr(offset, CKorDoc::kSeasonFieldWidth);
    const size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    const size_t last = text.find_last_not_of(" \t\r\n\v\f");
    text.resize(last == std::string::npos ? 0 : last + 1);
    return text;
}

// The speed field: the usual decimal conversion, which stops at the first byte that is no digit.
int SeasonSpeed(const std::string& file)
{
    if (kSpeedOffset >= file.size())
        return 0;
    const std::string field = file.substr(kSpeedOffset, kSpeedWidth);
    return std::atoi(field.c_str());
}

// "%d" in exactly three bytes; a shorter number is followed by zero bytes, so no byte of the
// field is left undefined.
std::string SpeedField(int speed)
{
    std::string text = Format("%d", speed);
    text.resize(kSpeedWidth, '\0');
    return text;
}

std::string ReadWholeFileOrEmpty(const std::string& path)
{
    if (!CFileStream::Exists(path))
        return std::string();
    CFileStream file(path, CFileStream::ModeRead);
    return file.Read(static_cast<size_t>(file.Length()));
}

// The full path of a file named in the current folder.
std::string FullPathOf(const char* name)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(name, error);
    return error ? std::string(name) : full.string();
}

// The folder of season.txt, with its separator.
std::string FolderOfSeasonFile(const std::string& seasonFilePath)
{
    const size_t nameLength = std::char_traits<char>::length(kSeasonFile);
    return seasonFilePath.size() > nameLength ? seasonFilePath.substr(0, seasonFilePath.size() - nameLength)
                                              : std::string();
}

// A copy of the program writes season.txt in one go, within moments: a work file made, written,
// flushed and renamed into place. One of its work files that nothing wrote for a minute is what
// a killed copy left; a younger one may be another copy's write under way. (A copy stopped, not
// killed, for longer in its write only has its rename fail, which it says on standard error.)
constexpr auto kLeftoverAge = std::chrono::minutes(1);

// The work files of season.txt that killed copies left beside it go; nothing else is touched.
void RemoveSeasonFileLeftovers(const std::string& seasonFilePath)
{
    namespace fs = std::filesystem;
    const std::string folder = FolderOfSeasonFile(seasonFilePath);
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code e;
        if (!IsNewFileName(it->path().filename().string(), kSeasonFile) || !fs::is_regular_file(it->symlink_status(e)))
            continue;
        const auto written = fs::last_write_time(it->path(), e);
        if (!e && fs::file_time_type::clock::now() - written > kLeftoverAge)
            fs::remove(it->path(), e);
    }
}

bool IsAbsoluteFolder(const std::string& folder) { return !folder.empty() && (folder[0] == '/' || folder[0] == '\\'); }

// A data folder inside the folder of season.txt is kept relative to it ("" for that folder
// itself), so that a copy of the whole folder plays its own leagues, not the original's.
std::string SeasonFolderField(const std::string& dataFolder, const std::string& seasonFolder)
{
    namespace fs = std::filesystem;
    if (seasonFolder.empty() || !IsAbsoluteFolder(dataFolder))
        return dataFolder;
    const auto inside = [](const fs::path& folder, const fs::path& home, std::string& field) {
        const std::string relative = folder.lexically_normal().lexically_relative(home.lexically_normal()).string();
        if (relative.empty() || relative == ".." || relative.rfind("../", 0) == 0)
            return false;
        field = relative == "." ? std::string() : NormalizeDataFolder(relative);
        return true;
    };
    std::string field;
    if (inside(NormalizeDataFolder(dataFolder), seasonFolder, field))
        return field;
    // The same folders reached through a link.
    std::error_code e1, e2;
    const fs::path folder = fs::weakly_canonical(NormalizeDataFolder(dataFolder), e1);
    const fs::path home = fs::weakly_canonical(seasonFolder, e2);
    if (!e1 && !e2 && inside(folder / "", home / "", field))
        return field;
    return dataFolder;
}

}  // namespace

CKorDoc::SeasonFileRecord CKorDoc::ReadSeasonFile(const std::string& path)
{
    const std::string file = ReadWholeFileOrEmpty(path);
    SeasonFileRecord record;
    record.dataFolder = SeasonText(file, kFolderOffset);
    record.leagueName = SeasonText(file, kNameOffset);
    record.speed = SeasonSpeed(file);
    return record;
}

bool CKorDoc::WriteSeasonFile(const std::string& path, const SeasonFileRecord& record, std::string* refused)
{
    // A folder or name that does not fit its field would be cut into another folder or league:
    // the field then keeps the setting the file held before.
    const std::string before = ReadWholeFileOrEmpty(path);
    std::string image(kSeasonFileLength, ' ');
    bool ok = true;
    if (refused)
        refused->clear();
    auto putText = [&](size_t offset, const std::string& value, const char* what) {
        if (value.size() <= size_t(kSeasonFieldWidth)) {
            PutText(image, offset, value, kSeasonFieldWidth);
            return;
        }
        ok = false;
        if (refused)
            *refused += std::string(refused->empty() ? "" : " and the ") + what + " \"" + value + "\"";
        PutText(image, offset, SeasonText(before, offset), kSeasonFieldWidth);
    };
    putText(kFolderOffset, record.dataFolder, "data folder");
    putText(kNameOffset, record.leagueName, "league name");
    image.replace(kSpeedOffset, kSpeedWidth, SpeedField(record.speed));

    CFileStream file(path, CFileStream::ModeCreate);
    file.Write(image);
    file.Close();
    return ok;
}

bool CKorDoc::OnNewDocument()
{
    if (!fw::Document::OnNewDocument())
        return false;

    m_bFirstRun = false;
    if (!CFileStream::Exists(kSeasonFile)) {
        m_bFirstRun = true;
        m_strSeasonFilePath = FullPathOf(kSeasonFile);
        try {
            // Blank fields (with the first-run speed), so that a start after an abnormal end
            // behaves like a first run.
            std::string image(kSeasonFileFirstLength, ' ');
            image.replace(kSpeedOffset, kSpeedWidth, SpeedField(100));
            CFileStream file(kSeasonFile, CFileStream::ModeCreate);
            file.Write(image);
            file.Close();
        } catch (const CFileException&) {
            // A folder we cannot write to: the defaults below still hold for this run.
        }
    }

    m_strSeasonFilePath = FullPathOf(kSeasonFile);
    RemoveSeasonFileLeftovers(m_strSeasonFilePath);
    SeasonFileRecord record;
    try {
        record = ReadSeasonFile(kSeasonFile);
    } catch (const CFileException&) {
        record = SeasonFileRecord{};
    }
    m_seasonFileSeen = m_seasonFileRead = record;
    m_nPlayByPlaySpeed = std::clamp(record.speed, kSlowestSpeed, kFastestSpeed);
    if (m_bFirstRun) {
        m_nPlayByPlaySpeed = 100;
        record.dataFolder.clear();
        record.leagueName.clear();
    }

    // The file is outside input: a folder or name that no league path may hold, or that is no
    // text, falls back to the defaults, both of them, instead of reaching a path.
    std::string folder = record.dataFolder;
    std::string league = record.leagueName;
    const bool badFolder = !folder.empty() && !(IsValidDataFolder(folder) && IsUtf8(folder));
    const bool badName = !league.empty() && !(IsValidLeagueName(league) && IsUtf8(league));
    if (badFolder || badName) {
        Prompt(Format("The %s in season.txt cannot be used. The league \"demo\" in the folder of season.txt is "
                      "opened instead.",
                      badFolder && badName ? "data folder and the league name"
                      : badFolder          ? "data folder"
                                           : "league name"),
               MbOk, MbIconWarning);
        folder.clear();
        league.clear();
    }
    // A blank or relative folder lies in the folder of season.txt, wherever that is now.
    if (!IsAbsoluteFolder(folder))
        folder = FolderOfSeasonFile(m_strSeasonFilePath) + NormalizeDataFolder(folder);
    m_strDataFolder = folder;
    // Named otherwise (by its whole path, say), the folder is still no change of this program's.
    if (!badFolder && !badName)
        m_seasonFileSeen.dataFolder = SeasonFolderField(m_strDataFolder, FolderOfSeasonFile(m_strSeasonFilePath));

    if (league.empty())
        league = "demo";
    SetLeagueName(league);

    LoadOpenLeague();
    return true;
}

void CKorDoc::SaveSeasonFile()
{
    // A program that holds no league (another has it open, or it was refused) may hold stale
    // settings: the file is left to the programs that play.
    if (m_bNoLeague)
        return;
    SeasonFileRecord mine;
    mine.dataFolder = SeasonFolderField(m_strDataFolder, FolderOfSeasonFile(m_strSeasonFilePath));
    mine.leagueName = GetLeagueName();
    mine.speed = m_nPlayByPlaySpeed;
    std::string refused;
    try {
        // Another copy may have written the file since this one read it: what this one did not
        // change, and the other did, is written back as the file holds it now. A league is its
        // folder and name.
        SeasonFileRecord record = mine;
        const std::string now = ReadWholeFileOrEmpty(m_strSeasonFilePath);
        if (now.size() >= size_t(kSeasonFileLength)) {
            const std::string folder = SeasonText(now, kFolderOffset);
            const std::string name = SeasonText(now, kNameOffset);
            if (mine.dataFolder == m_seasonFileSeen.dataFolder && mine.leagueName == m_seasonFileSeen.leagueName &&
                (folder != m_seasonFileRead.dataFolder || name != m_seasonFileRead.leagueName)) {
                record.dataFolder = folder;
                record.leagueName = name;
            }
            if (mine.speed == m_seasonFileSeen.speed && SeasonSpeed(now) != m_seasonFileRead.speed)
                record.speed = SeasonSpeed(now);
        }
        const bool whole = WriteSeasonFile(m_strSeasonFilePath, record, &refused);
        m_seasonFileSeen = mine;
        m_seasonFileRead = record;
        if (!whole)
            Prompt(Format("The %s is longer than %d characters, so season.txt cannot remember it.\n"
                          "The next start opens the league that season.txt remembered before.",
                          refused.c_str(), kSeasonFieldWidth),
                   MbOk, MbIconWarning);
    } catch (const CFileException& error) {
        // It only tells the next start which league to open: no reason for a message box,
        // least of all at the end.
        std::fprintf(stderr, "%s cannot be written (%s): the next start opens the league it remembered.\n",
                     error.Path().c_str(), error.Cause().c_str());
    }
}

void CKorDoc::RememberOpenLeague()
{
    if (m_strSeasonFilePath.empty())
        return;
    const std::string folder = SeasonFolderField(m_strDataFolder, FolderOfSeasonFile(m_strSeasonFilePath));
    if (folder != m_seasonFileSeen.dataFolder || GetLeagueName() != m_seasonFileSeen.leagueName)
        SaveSeasonFile();
}
