#include "files/FileSpan.h"
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/Progress.h"

#include <algorithm>

namespace {

constexpr int64_t kRecordSize = 2500;
constexpr int kCareerSlots = 581;  // player slots 0..580

// Offsets within a player's record.
constexpr size_t kSeasons = 1;
constexpr size_t kPeakAge = 3;
constexpr size_t kTalent = 5;
constexpr size_t kSkill = 6;
constexpr size_t kIntangibles = 7;
constexpr size_t kHallOfFameMark = 2424;

// The career file in memory: read with one call, patched, and written back with one call
// that covers only the bytes that changed. The file never grows here: a player whose record
// lies past its end (an id the file never handed out) is left out.
class CCareerImage {
public:
    explicit CCareerImage(CFileStream& file) : m_file(file)
    {
        m_bytes = ReadSpan(file, 0, static_cast<size_t>(file.Length()));
        m_nOriginal = m_bytes.size();
    }

    std::string_view Bytes() const { return m_bytes; }

    bool HoldsRecord(int id) const
    {
        return id >= 1 && (static_cast<int64_t>(id) + 1) * kRecordSize <= static_cast<int64_t>(m_nOriginal);
    }

    void Put(size_t offset, std::string_view field)
    {
        const size_t end = offset + field.size();
        if (end > m_nOriginal || m_bytes.compare(offset, field.size(), field) == 0)
            return;
        std::copy(field.begin(), field.end(), m_bytes.begin() + offset);
        m_nDirtyBegin = std::min(m_nDirtyBegin, offset);
        m_nDirtyEnd = std::max(m_nDirtyEnd, end);
    }

    void Flush()
    {
        if (m_nDirtyBegin < m_nDirtyEnd)
            WriteSpan(m_file, static_cast<int64_t>(m_nDirtyBegin),
                      std::string_view(m_bytes).substr(m_nDirtyBegin, m_nDirtyEnd - m_nDirtyBegin));
    }

private:
    CFileStream& m_file;
    std::string m_bytes;
    size_t m_nOriginal = 0;
    size_t m_nDirtyBegin = static_cast<size_t>(-1);
    size_t m_nDirtyEnd = 0;
};

// The peak age: each stage widens the range around 27 to 29 and keeps its candidate four
// times in five; the last stage always keeps it.
int DrawPeakAge()
{
    static const int kBase[5] = {26, 25, 24, 23, 22};
    static const int kRange[5] = {3, 5, 7, 9, 11};
    int peak = 0;
    for (int stage = 0; stage < 5; ++stage) {
        peak = kBase[stage] + RandomInt(kRange[stage]);
        if (stage == 4 || RandomReal(1.0) > 0.2)
            break;
    }
    return peak;
}

}  // namespace

void CLeagueFile::InitCareerFile(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeReadWrite);
    CCareerImage image(file);
    for (int slot = 0; slot < kCareerSlots; ++slot) {
        CPlayer& p = m_League.players[slot];
        if (!image.HoldsRecord(p.id))
            continue;
        const size_t base = static_cast<size_t>(p.id) * kRecordSize;
        image.Put(base + kSeasons, IntField(0, 2));

        int peak = DrawPeakAge();
        if (p.age < 22)
            --peak;
        int projections[3] = {RandomInt(5), RandomInt(5), RandomInt(5)};
        if (!p.randomizeProjections) {
            projections[0] = p.projectedTalent;
            projections[1] = p.projectedSkill;
            projections[2] = p.projectedIntangibles;
        }
        for (int& value : projections)
            if (value == 0)
                value = RandomInt(5);
        p.talent = projections[0];
        p.skill = projections[1];
        p.intangibles = projections[2];
        p.peakAge = peak;

        std::string head;
        head.reserve(21);
        head += IntField(peak, 2);
        head += IntField(p.talent, 1);
        head += IntField(p.skill, 1);
        head += IntField(p.intangibles, 1);
        head += TextField(p.fullName, 16);
        image.Put(base + kPeakAge, head);
    }
    image.Flush();
    file.Close();
}

void CLeagueFile::ReadCareerFile(const std::string& path)
{
    ProgressMessage("Opening Player Ratings");
    ProgressRange(1, 10);
    CFileStream file(path, CFileStream::ModeReadWrite);
    CCareerImage image(file);
    for (int slot = 0; slot < kCareerSlots; ++slot) {
        ProgressPos(slot / 58 + 1);
        CPlayer& p = m_League.players[slot];
        if (!image.HoldsRecord(p.id))
            continue;
        const size_t base = static_cast<size_t>(p.id) * kRecordSize;
        p.peakAge = IntAt(image.Bytes(), base + kPeakAge, 2);
        p.talent = IntAt(image.Bytes(), base + kTalent, 1);
        p.skill = IntAt(image.Bytes(), base + kSkill, 1);
        p.intangibles = IntAt(image.Bytes(), base + kIntangibles, 1);
        // His age-adjusted value weighs these: derived from the ones just read, as the play has it.
        p.CalcAgeAdjustedValue();
        // Judged by the peak age of his record, not by whatever the slot held before: the
        // same league marks the same players at every load. A player once marked stays marked.
        const bool marked = TextAt(image.Bytes(), base + kHallOfFameMark, 1) == "Y";
        image.Put(base + kHallOfFameMark, marked || QualifiesForHallOfFame(p) ? "Y" : "N");
    }
    image.Flush();
    file.Close();
}

bool CLeagueFile::HallOfFameMarked(const std::string& path, int id)
{
    if (id <= 0)
        return false;
    CFileStream file(path, CFileStream::ModeRead);
    return TextAt(ReadSpan(file, static_cast<int64_t>(id) * kRecordSize + kHallOfFameMark, 1), 0, 1) == "Y";
}

bool CLeagueFile::QualifiesForHallOfFame(const CPlayer& player) const
{
    const int pastPeak = std::min(player.age - player.peakAge, 10);
    if (pastPeak <= 0 || player.fullName.empty())
        return false;
    const double g = pastPeak;
    const auto league = [this](int row) { return m_League.averages[row][0]; };

    const double value = player.valuePerGame / (1.0 - 0.025 * g);
    if (value > (1.33 - 0.03 * g) * league(kAvgStatValuePer48))
        return true;

    // Points per game need games; a player without any never passes this test.
    if (value == 0 || pastPeak < 3 || player.games <= 0)
        return false;
    const double points = (2.0 * player.fieldGoalsMade + player.freeThrowsMade + player.threesMade) / player.games;
    const double attempts = 0.8 * league(kAvgFreeThrowsAttemptedPer48) + 0.9 * league(kAvgTwosAttemptedPer48) +
                            league(kAvgThreesAttemptedPer48) / 3.0;
    return points / (1.0 - 0.03 * g) > 1.1 * attempts;
}
