/*
 * Moves franchise, budget and arena project data between the league in memory and three kinds of
 * fixed-layout text file. The tables tie each numeric field to its place in a 1,000-byte record,
 * and reader and writer walk the same table, so the two directions cannot drift apart. Each reader
 * loads one span, closes the file and then parses into m_League. Each writer loads the span first,
 * patches its own fields in memory and puts it back in a single write, which keeps the bytes that
 * belong to no field.
 */
#include "files/FileSpan.h"
#include "files/LeagueFile.h"
#include "platform/Fields.h"
#include "platform/Format.h"
#include "platform/Progress.h"

#include <algorithm>

namespace {

// Record i starts at byte i * 1000 in all three formats. The fields fill only the front of a
// record; the rest is carried through a save unchanged.
constexpr int kRecordSize = 1000;
constexpr int kFranchiseSlots = 100;
// One more than the franchise slots: budget records run from 0 to 100, franchise and project
// records from 0 to 99.
constexpr int kBudgetRecords = 101;

// ---- Franchise file (.frn, .arf, default.frn) ----

constexpr int kCityOffset = 0;
constexpr int kArenaOffset = 32;
constexpr int kNameWidth = 32;
// End of the last field in the table below (201 + 5). The spans stop here in the final record, so
// this must grow if a field is added after it.
constexpr int kFranchiseUsed = 206;

// A numeric field of the franchise record: a plain club member, or an entry of `figures`.
struct FranchiseField {
    // Counted from the start of the record, not of the file.
    int offset;
    int width;
    int CTeamFields::*member;
    int figure;  // index into figures when member is null
};

// The owner's salary cap, in dollars. It is stored as it stands: it used to come back divided
// by 1000, so every save and load shrank it.
constexpr int kFigureOwnerCap = 19;

// The fields follow the two 32-byte names without gaps, each offset being the previous offset plus
// its width: 84 + 6 gives 90. Widening one field therefore shifts all later ones and makes
// existing files unreadable.
const FranchiseField kFranchiseFields[] = {
    {64, 5, &CTeamFields::ticketPrice, -1},
    {69, 5, &CTeamFields::suitePrice, -1},
    {74, 5, &CTeamFields::clubSeatPrice, -1},
    {79, 5, &CTeamFields::fixedRevenue, -1},
    {84, 6, &CTeamFields::localTvRevenue, -1},
    {90, 6, &CTeamFields::localRadioRevenue, -1},
    {96, 5, &CTeamFields::concessionPrice, -1},
    {101, 5, &CTeamFields::parkingPrice, -1},
    {106, 5, &CTeamFields::arenaAdvertising, -1},
    {111, 5, &CTeamFields::arenaSponsorship, -1},
    {116, 5, &CTeamFields::teamValue, -1},
    {121, 10, nullptr, kFigureOwnerCap},
    {131, 5, &CTeamFields::capacity, -1},
    {136, 5, &CTeamFields::suites, -1},
    {141, 5, &CTeamFields::clubSeats, -1},
    {146, 5, &CTeamFields::parkingSpots, -1},
    {151, 5, &CTeamFields::fanSupport, -1},
    {156, 5, &CTeamFields::economy, -1},
    {161, 5, &CTeamFields::politicalSupport, -1},
    {166, 5, &CTeamFields::interest, -1},
    {171, 5, nullptr, 10},
    {176, 5, nullptr, CTeam::kFigureGameIncome},
    {181, 5, nullptr, 9},
    {186, 5, &CTeamFields::population, -1},
    {191, 5, &CTeamFields::costOfLiving, -1},
    {196, 5, &CTeamFields::competition, -1},
    {201, 5, &CTeamFields::arenaValue, -1},
};

// A team's field, writable when the team is.
template <class Team>
auto& FieldOf(Team& team, const FranchiseField& field)
{
    // Both branches are int lvalues, so the result is a reference into the team: the reader
    // assigns through it, and a const team yields a const reference for the writer.
    return field.member ? team.*field.member : team.figures[field.figure];
}

// ---- Budget file (.bud, .dub) ----

constexpr int kBudgetWidth = 10;
// Eighteen fields of ten bytes.
constexpr int kBudgetUsed = 180;

struct BudgetField {
    bool seasonTotal;  // an entry of seasonTotals, else of figures
    int index;
};

// The position in this table is the position in the file: entry f takes bytes f * 10 to f * 10 + 9
// of the record. Entry 1, season total 11, lies at bytes 10..19. Reordering entries changes what
// existing files mean.
const BudgetField kBudgetFields[18] = {
    {false, 1}, {true, 11}, {true, 14},  {true, 15},  {true, 12},  {true, 17},  {true, 18},  {true, 20},  {true, 19},
    {true, 21}, {true, 13}, {false, 13}, {false, 14}, {false, 15}, {false, 18}, {false, 16}, {false, 17}, {false, 12},
};

// There is no const form, so the budget writer also needs a mutable team although it only reads
// the value.
int& FieldOf(CTeam& team, const BudgetField& field)
{
    return field.seasonTotal ? team.seasonTotals[field.index] : team.figures[field.index];
}

// ---- Project file (.fut) ----

constexpr int kProjectWidth = 10;
constexpr int kProjectUsed = 110;

// Ordered by file position like the budget table: projCapacity, entry 3, is at bytes 30..39.
int CArenaProject::*const kProjectFields[11] = {
    &CArenaProject::yearsLeft,    &CArenaProject::projField,     &CArenaProject::site,
    &CArenaProject::projCapacity, &CArenaProject::projClubSeats, &CArenaProject::projSuites,
    &CArenaProject::projParking,  &CArenaProject::teamCost,      &CArenaProject::cityCost,
    &CArenaProject::payment,      &CArenaProject::projStatus,
};

// One step of the progress bar per ten franchise records.
void FranchiseProgress(int slot)
{
    // Slots 0, 10, up to 90 give positions 1 to 10, matching the range both franchise operations
    // set beforehand.
    if (slot % 10 == 0)
        ProgressPos(slot / 10 + 1);
}

}  // namespace

void CLeagueFile::ReadFranchises(const std::string& path)
{
    ProgressMessage("Reading Franchise Data");
    ProgressRange(1, 10);
    CFileStream file(path, CFileStream::ModeRead);
    // 99 whole records plus the used part of the last: 99,206 bytes.
    const std::string bytes = ReadSpan(file, 0, (kFranchiseSlots - 1) * kRecordSize + kFranchiseUsed);
    file.Close();
    const std::string_view all(bytes);
    for (int i = 0; i < kFranchiseSlots; ++i) {
        FranchiseProgress(i);
        const size_t base = static_cast<size_t>(i) * kRecordSize;
        CTeam& team = m_League.teams[i];
        team.cityName = TextAt(all, base + kCityOffset, kNameWidth);
        // The substitute becomes the team's real name in memory, so the next save writes it to the
        // file as text.
        if (team.cityName.empty())
            team.cityName = UnnamedCityName(i);
        team.arenaName = TextAt(all, base + kArenaOffset, kNameWidth);
        if (team.arenaName.empty())
            team.arenaName = Format("Arena %d", i + 1);
        for (const FranchiseField& field : kFranchiseFields)
            FieldOf(team, field) = IntAt(all, base + field.offset, field.width);
    }
}

void CLeagueFile::WriteFranchises(const std::string& path) { WriteFranchises(path, m_League.teams.get()); }

// Static, so it works on the caller's array, which must hold at least 100 teams.
void CLeagueFile::WriteFranchises(const std::string& path, const CTeam* clubs)
{
    ProgressMessage("Writing Franchise Data");
    ProgressRange(1, 10);
    CFileStream file(path, CFileStream::ModeReadWrite);
    std::string bytes = ReadSpanForUpdate(file, 0, (kFranchiseSlots - 1) * kRecordSize + kFranchiseUsed);
    for (int i = 0; i < kFranchiseSlots; ++i) {
        FranchiseProgress(i);
        const size_t base = static_cast<size_t>(i) * kRecordSize;
        const CTeam& team = clubs[i];
        PutText(bytes, base + kCityOffset, team.cityName, kNameWidth);
        PutText(bytes, base + kArenaOffset, team.arenaName, kNameWidth);
        for (const FranchiseField& field : kFranchiseFields)
            PutInt(bytes, base + field.offset, FieldOf(team, field), field.width);
    }
    WriteSpan(file, 0, bytes);
    file.Close();
}

// Only the figures and season totals named in the table are replaced; the team's other values stay
// as they were.
void CLeagueFile::ReadBudgets(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    const std::string bytes = ReadSpan(file, 0, (kBudgetRecords - 1) * kRecordSize + kBudgetUsed);
    file.Close();
    for (int i = 0; i < kBudgetRecords; ++i) {
        const size_t base = static_cast<size_t>(i) * kRecordSize;
        CTeam& team = m_League.teams[i];
        for (int f = 0; f < 18; ++f)
            FieldOf(team, kBudgetFields[f]) = IntAt(bytes, base + f * kBudgetWidth, kBudgetWidth);
    }
}

void CLeagueFile::WriteBudgets(const std::string& path, int first, int last)
{
    CFileStream file(path, CFileStream::ModeReadWrite);
    first = std::max(first, 0);
    // The bounds are inclusive and are clamped before any offset is computed; a range left empty
    // writes nothing.
    last = std::min(last, CLeagueData::kTeamRecords - 1);
    if (last < first)
        return;
    const int64_t start = static_cast<int64_t>(first) * kRecordSize;
    // Covers just the requested clubs. For 5 to 7 the span starts at byte 5,000 and is 2 * 1000 +
    // 180 = 2,180 bytes long, so budgets outside the range are not touched.
    std::string bytes = ReadSpanForUpdate(file, start, static_cast<size_t>(last - first) * kRecordSize + kBudgetUsed);
    for (int i = first; i <= last; ++i) {
        // Relative to the span, not the file: with first 5, club 6 is at 1,000.
        const size_t base = static_cast<size_t>(i - first) * kRecordSize;
        CTeam& team = m_League.teams[i];
        for (int f = 0; f < 18; ++f)
            PutInt(bytes, base + f * kBudgetWidth, FieldOf(team, kBudgetFields[f]), kBudgetWidth);
    }
    WriteSpan(file, start, bytes);
    file.Close();
}

// Sets the eleven listed fields of each project; anything else in it keeps its present value.
void CLeagueFile::ReadFranchiseProposals(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    const std::string bytes = ReadSpan(file, 0, (kFranchiseSlots - 1) * kRecordSize + kProjectUsed);
    file.Close();
    for (int i = 0; i < kFranchiseSlots; ++i) {
        const size_t base = static_cast<size_t>(i) * kRecordSize;
        CArenaProject& project = m_League.franchises[i];
        for (int f = 0; f < 11; ++f)
            project.*kProjectFields[f] = IntAt(bytes, base + f * kProjectWidth, kProjectWidth);
    }
}

void CLeagueFile::WriteFranchiseProposals(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeReadWrite);
    // Loaded before patching because the write covers whole records: bytes 110..999 of each must
    // go back as they were.
    std::string bytes = ReadSpanForUpdate(file, 0, (kFranchiseSlots - 1) * kRecordSize + kProjectUsed);
    for (int i = 0; i < kFranchiseSlots; ++i) {
        const size_t base = static_cast<size_t>(i) * kRecordSize;
        const CArenaProject& project = m_League.franchises[i];
        for (int f = 0; f < 11; ++f)
            PutInt(bytes, base + f * kProjectWidth, project.*kProjectFields[f], kProjectWidth);
    }
    WriteSpan(file, 0, bytes);
    file.Close();
}
