#include "files/FileSpan.h"
#include "files/LeagueFile.h"
#include "platform/Fields.h"
#include "platform/Format.h"

namespace {

constexpr int kSeasonRecord = 1000;
constexpr int kRowSize = 102;
constexpr int kPlaces = 5;
constexpr int kIdWidth = 6;
constexpr int kTeamWidth = 2;
constexpr int kValueWidth = 4;

int FirstSeason(CFileStream& file) { return ParseIntField(ReadSpan(file, 0, 5)); }

}  // namespace

int CLeagueFile::ReadAwardsFirstSeason(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    return FirstSeason(file);
}

void CLeagueFile::WriteAwards(const CAwardRecord& record)
{
    using Award = CAwardRecord;
    CFileStream file(record.path, CFileStream::ModeReadWrite);
    int firstSeason = FirstSeason(file);
    if (firstSeason == 0)
        firstSeason = record.season;
    // Records are counted from the first season; an earlier season has no place in the file,
    // and its offset would fall on the header or before the start.
    if (record.season < firstSeason)
        throw CFileException(record.path, Format("season %d is before the first season %d of the award history",
                                                 record.season, firstSeason));

    std::string rows;
    rows.reserve(kPlaces * kRowSize);
    for (int place = 1; place <= kPlaces; ++place) {
        std::string row;
        row.reserve(kRowSize);
        for (int list = 0; list < Award::kLists; ++list) {
            row += IntField(record.ids[list][place], kIdWidth);
            row += IntField(record.teams[list][place], kTeamWidth);
            if (list >= Award::kFirstLeader)
                row += IntField(record.values[list][place], kValueWidth);
        }
        row += IntField(record.finalsMvpId, kIdWidth);
        row += IntField(record.finalsMvpTeam, kTeamWidth);
        row += place < kPlaces ? IntField(record.finals[place], kTeamWidth) : TextField("", kTeamWidth);
        rows += row;
    }

    WriteSpan(file, 0, IntField(firstSeason, 4));
    WriteSpan(file, static_cast<int64_t>(record.season - firstSeason + 1) * kSeasonRecord, rows);
    file.Close();
}
