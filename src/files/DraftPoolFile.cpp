#include "files/FileSpan.h"
#include "files/LeagueFile.h"
#include "files/PlayerFields.h"
#include "platform/Fields.h"

namespace {

constexpr int kRecordSize = 200;
constexpr int kRecords = 96;

// Offsets within a record.
constexpr size_t kNumber = 0;
constexpr size_t kName = 2;
constexpr size_t kAge = 18;
constexpr size_t kTalent = 20;
constexpr size_t kSkill = 22;
constexpr size_t kIntangibles = 24;
constexpr size_t kPeakAge = 26;
constexpr size_t kPosition = 28;
constexpr size_t kStats = 30;    // games, minutes, the twelve counters and fouls, 4 each
constexpr size_t kRatings = 90;  // ten game ratings, five depth places, active: 1 each
constexpr size_t kExtra3 = 106;
// Bytes 108..113 hold the six contract factors the writer draws; the reader has no use for them.

// The position as it stands in the file: the center's " C" keeps its leading blank.
std::string RawAt(std::string_view bytes, size_t offset, size_t width)
{
    return offset < bytes.size() ? std::string(bytes.substr(offset, width)) : std::string();
}

}  // namespace

void CLeagueFile::ReadProspectPool(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    const std::string bytes = ReadSpan(file, 0, static_cast<size_t>(kRecords) * kRecordSize);
    file.Close();
    for (int r = 0; r < kRecords; ++r) {
        const size_t base = static_cast<size_t>(r) * kRecordSize;
        CPlayer p;
        p.number = IntAt(bytes, base + kNumber, 2);
        p.SetName(TextAt(bytes, base + kName, 16));
        p.age = IntAt(bytes, base + kAge, 2);
        p.talent = IntAt(bytes, base + kTalent, 2);
        p.skill = IntAt(bytes, base + kSkill, 2);
        p.intangibles = IntAt(bytes, base + kIntangibles, 2);
        p.peakAge = IntAt(bytes, base + kPeakAge, 2);
        p.SetPosition(RawAt(bytes, base + kPosition, 2));
        for (int i = 0; i < 15; ++i)
            p.*kBaseStatFields[i] = IntAt(bytes, base + kStats + 4 * i, 4);
        if (p.minutes == 0)
            p.minutes = 1;
        for (int i = 0; i < 10; ++i)
            p.*kGameRatingFields[i] = IntAt(bytes, base + kRatings + i, 1);
        for (int i = 0; i < 5; ++i)
            p.*kDepthFields[i] = IntAt(bytes, base + kRatings + 10 + i, 1);
        p.active = IntAt(bytes, base + kRatings + 15, 1);
        p.supportingCast = IntAt(bytes, base + kExtra3, 2);
        RecomputePlayerValues(p);
        m_pProspects[r + 1] = p;
    }
}
