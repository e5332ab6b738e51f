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

// The history counts (file length / 1,000) - 16 seasons: 16 in a new league's 32,000 blanks,
// one more for each record a season adds.
constexpr int kUncountedRecords = 16;

int FirstSeason(CFileStream& file) { return ParseIntField(ReadSpan(file, 0, 5)); }

// The fields of place `place`'s row in file order with their widths: the one description of
// the row for its writer and its reader. The finals field of the last row is kept blank and
// comes as nullptr.
template <class Record, class Visit>
void ForEachRowField(Record& record, int place, Visit&& visit)
{
    using Award = CLeagueFile::CAwardRecord;
    for (int list = 0; list < Award::kLists; ++list) {
        visit(&record.ids[list][place], kIdWidth);
        visit(&record.teams[list][place], kTeamWidth);
        if (list >= Award::kFirstLeader)
            visit(&record.values[list][place], kValueWidth);
    }
    visit(&record.finalsMvpId, kIdWidth);
    visit(&record.finalsMvpTeam, kTeamWidth);
    visit(place < kPlaces ? &record.finals[place] : nullptr, kTeamWidth);
}

}  // namespace

int CLeagueFile::ReadAwardsFirstSeason(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    return FirstSeason(file);
}

void CLeagueFile::WriteAwards(const CAwardRecord& record)
{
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
        ForEachRowField(record, place, [&rows](const int* value, int width) {
            rows += value ? IntField(*value, width) : TextField("", width);
        });
    }

    WriteSpan(file, 0, IntField(firstSeason, 4));
    WriteSpan(file, static_cast<int64_t>(record.season - firstSeason + 1) * kSeasonRecord, rows);
    file.Close();
}

std::vector<CLeagueFile::CAwardRecord> CLeagueFile::ReadAwards(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    const int64_t seasons = file.Length() / kSeasonRecord - kUncountedRecords;
    std::vector<CAwardRecord> records;
    if (seasons <= 0)
        return records;
    const int firstSeason = FirstSeason(file);
    // Every record counted lies inside the file, so the count is as good as its length.
    records.resize(static_cast<size_t>(seasons));
    for (size_t k = 0; k < records.size(); ++k) {
        CAwardRecord& record = records[k];
        record.path = path;
        record.season = firstSeason + static_cast<int>(k);
        const std::string bytes =
            ReadSpan(file, static_cast<int64_t>(k + 1) * kSeasonRecord, static_cast<size_t>(kPlaces * kRowSize));
        size_t at = 0;
        for (int place = 1; place <= kPlaces; ++place)
            ForEachRowField(record, place, [&](int* value, int width) {
                if (value)
                    *value = IntAt(bytes, at, width);
                at += static_cast<size_t>(width);
            });
    }
    file.Close();
    return records;
}
