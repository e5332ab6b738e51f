#include "model/DraftPicks.h"

#include "model/LeagueLimits.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"

// Pick file (.own): the owner table as 396 two-character fields from byte 0 (season, round,
// club, the club varying fastest; season 0 and round 0 stored as 0), then the 97 entries of
// the pick list from byte 792.

namespace {

constexpr int kField = 2;
constexpr int kOwnerFields = CDraftPicks::kSeasons * CDraftPicks::kRounds * kTeamTableSize;  // 396
constexpr size_t kListOffset = kOwnerFields * kField;                                        // 792
constexpr size_t kUsed = kListOffset + CDraftPicks::kPickList * kField;                      // 986

size_t OwnerOffset(int s, int r, int c)
{
    return static_cast<size_t>(((s * CDraftPicks::kRounds + r) * kTeamTableSize + c) * kField);
}

}  // namespace

void CDraftPicks::WritePickFile(const std::string& path) const
{
    std::string buf(kUsed, ' ');
    for (int s = 0; s < kSeasons; ++s)
        for (int r = 0; r < kRounds; ++r)
            for (int c = 0; c < kTeamTableSize; ++c)
                PutInt(buf, OwnerOffset(s, r, c), s == 0 || r == 0 ? 0 : owner[s][r][c], kField);
    for (int i = 0; i < kPickList; ++i)
        PutInt(buf, kListOffset + static_cast<size_t>(i) * kField, pickList[i], kField);
    CFileStream file(path, CFileStream::ModeWrite);
    file.Write(buf);
    file.Close();
}

void CDraftPicks::ReadPickFile(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    const std::string buf = file.Read(kUsed);
    file.Close();
    for (int s = 0; s < kSeasons; ++s)
        for (int r = 0; r < kRounds; ++r)
            for (int c = 0; c < kTeamTableSize; ++c)
                owner[s][r][c] = IntAt(buf, OwnerOffset(s, r, c), kField);
    // Each stored list value names an entry of the list to clear; one outside the list is
    // ignored.
    for (int i = 0; i < kPickList; ++i) {
        const int v = IntAt(buf, kListOffset + static_cast<size_t>(i) * kField, kField);
        if (v >= 0 && v < kPickList)
            pickList[v] = 0;
    }
}
