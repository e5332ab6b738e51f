/*
 * Saves and loads the players' contract, projection and personality fields as fixed 500-byte
 * records, one per player slot. WriteContractRatings reads the span it is about to change, lays
 * each player's fields over it and writes it back; ReadContractRatings loads one span and hands
 * each record to GetOffCourtRecord. Both work on m_League.players and share the offsets below,
 * which count from the start of a record. Writing begins at slot 1 and reading at slot 0, so the
 * two buffers place a given slot differently.
 */
#include "files/FileSpan.h"
#include "files/LeagueFile.h"
#include "platform/Fields.h"
#include "platform/Progress.h"

#include "model/LeagueLimits.h"
#include <algorithm>

namespace {

constexpr int kRecordSize = 500;
// Slot 0 starts at 501 and slot 1 at 1,001.
constexpr int kRecordStart = 501;  // slot k's record at 501 + 500 × k
constexpr int kFirstWritten = 1;
constexpr int kReadSlots = 840;            // slots 0..839
constexpr int kSlotsKeepingTeamZero = 20;  // a previous team 0 means "none" above this slot

// Field offsets within a record.
constexpr size_t kPosition = 0;
constexpr size_t kName = 2;
constexpr size_t kFlagYearsPro = 18;
constexpr size_t kFlagFactors = 23;
constexpr size_t kFlagContract = 28;
constexpr size_t kFlagProjections = 33;
constexpr size_t kContractRecord = 38;
constexpr size_t kProjections = 46;  // talent, skill, intangibles
constexpr size_t kFactors = 49;      // coach, loyalty, playing time, winning, tradition, security
constexpr size_t kContractTeam = 55;
constexpr size_t kPreviousTeam = 57;
constexpr size_t kYearsPro = 59;
constexpr size_t kBirdYears = 61;
constexpr size_t kContractYear = 63;
constexpr size_t kContractYears = 64;
constexpr size_t kSalaries = 100;
constexpr int kSalaryWidth = 4;
constexpr int kFlagWidth = 5;

// The order is the file's order, since the index is added to the offset: entry 2, the intangibles,
// is the character at 46 + 2 = 48.
int CPlayer::*const kProjectionFields[3] = {
    &CPlayer::projectedTalent,
    &CPlayer::projectedSkill,
    &CPlayer::projectedIntangibles,
};
int CPlayer::*const kFactorFields[6] = {
    &CPlayer::factorCoach,   &CPlayer::factorLoyalty,   &CPlayer::factorPlayingTime,
    &CPlayer::factorWinning, &CPlayer::factorTradition, &CPlayer::factorSecurity,
};

// The file holds at most six salaries per slot; a longer stored length never reaches past them.
int StoredSalaries(int contractYears) { return std::clamp(contractYears, 0, CPlayer::kContractYears); }

// Both texts are five characters long and fill the field, so nothing of an earlier flag remains.
const char* FlagText(bool flag) { return flag ? "true " : "false"; }

// Every text but "false" (a blank field included) reads as set.
bool FlagAt(std::string_view bytes, size_t offset) { return TextAt(bytes, offset, kFlagWidth) != "false"; }

// Both team fields take the team passed in, not the player's contractTeam or previousTeam.
// Salaries beyond the contract length are not touched: a length of 2 writes 100 to 107 and leaves
// 108 to 123 as the buffer held them.
void PutOffCourtRecord(std::string& bytes, size_t base, const CPlayer& p, int team)
{
    PutText(bytes, base + kPosition, p.position, 2);
    PutText(bytes, base + kName, p.fullName, 16);
    PutText(bytes, base + kFlagYearsPro, FlagText(p.randomizeYearsPro), kFlagWidth);
    PutText(bytes, base + kFlagFactors, FlagText(p.randomizeFactors), kFlagWidth);
    PutText(bytes, base + kFlagContract, FlagText(p.randomizeContract), kFlagWidth);
    PutText(bytes, base + kFlagProjections, FlagText(p.randomizeProjections), kFlagWidth);
    PutInt(bytes, base + kContractRecord, p.contractRecord, 8);
    for (int i = 0; i < 3; ++i)
        PutInt(bytes, base + kProjections + i, p.*kProjectionFields[i], 1);
    for (int i = 0; i < 6; ++i)
        PutInt(bytes, base + kFactors + i, p.*kFactorFields[i], 1);
    PutInt(bytes, base + kContractTeam, team, 2);
    PutInt(bytes, base + kPreviousTeam, team, 2);
    PutInt(bytes, base + kYearsPro, p.yearsPro, 2);
    PutInt(bytes, base + kBirdYears, p.birdYears, 2);
    PutInt(bytes, base + kContractYear, p.contractYear, 1);
    PutInt(bytes, base + kContractYears, p.contractYears, 1);
    for (int j = 0; j < StoredSalaries(p.contractYears); ++j)
        PutInt(bytes, base + kSalaries + kSalaryWidth * j, p.salary[j + 1], kSalaryWidth);
}

// With keepRandomized, a group whose flag is set keeps the values the player already has. The
// flags therefore have to be read before the groups they govern. A blank flag counts as set, so a
// blank record then leaves all four groups alone. The contract record and both team numbers are
// read in either case.
void GetOffCourtRecord(std::string_view bytes, size_t base, int slot, bool keepRandomized, CPlayer& p)
{
    p.SetPosition(TextAt(bytes, base + kPosition, 2));
    const std::string name = TextAt(bytes, base + kName, 16);
    // A blank name field leaves the player's present name standing.
    if (!name.empty())
        p.SetName(name);
    p.randomizeYearsPro = FlagAt(bytes, base + kFlagYearsPro);
    p.randomizeFactors = FlagAt(bytes, base + kFlagFactors);
    p.randomizeContract = FlagAt(bytes, base + kFlagContract);
    p.randomizeProjections = FlagAt(bytes, base + kFlagProjections);
    const bool keepProjections = keepRandomized && p.randomizeProjections;
    const bool keepFactors = keepRandomized && p.randomizeFactors;
    const bool keepYearsPro = keepRandomized && p.randomizeYearsPro;
    const bool keepContract = keepRandomized && p.randomizeContract;

    p.contractRecord = IntAt(bytes, base + kContractRecord, 8);
    if (!keepProjections)
        for (int i = 0; i < 3; ++i)
            p.*kProjectionFields[i] = IntAt(bytes, base + kProjections + i, 1);
    if (!keepFactors)
        for (int i = 0; i < 6; ++i)
            p.*kFactorFields[i] = IntAt(bytes, base + kFactors + i, 1);
    p.contractTeam = IntAt(bytes, base + kContractTeam, 2);
    p.previousTeam = IntAt(bytes, base + kPreviousTeam, 2);
    // Zero is both the first team's number and what a blank field reads as. Slot 20 keeps it; slot
    // 21 gets -1.
    if (p.previousTeam == 0 && slot > kSlotsKeepingTeamZero)
        p.previousTeam = -1;
    if (!keepYearsPro) {
        p.yearsPro = IntAt(bytes, base + kYearsPro, 2);
        p.birdYears = IntAt(bytes, base + kBirdYears, 2);
    }
    if (!keepContract) {
        p.contractYear = IntAt(bytes, base + kContractYear, 1);
        p.contractYears = IntAt(bytes, base + kContractYears, 1);
        // Clears salary[1] to salary[6] first, so a contract shorter than the one in memory leaves
        // no old years behind. Index 0 is not part of the stored salaries.
        std::fill(p.salary + 1, p.salary + CPlayer::kContractYears + 1, 0);
        for (int j = 0; j < StoredSalaries(p.contractYears); ++j)
            p.salary[j + 1] = IntAt(bytes, base + kSalaries + kSalaryWidth * j, kSalaryWidth);
    }
}

}  // namespace

void CLeagueFile::WriteContractRatings(const std::string& path)
{
    ProgressMessage("Saving Contract Ratings");
    ProgressRange(1, 29);
    CFileStream file(path, CFileStream::ModeReadWrite);
    const int64_t start = kRecordStart + static_cast<int64_t>(kRecordSize) * kFirstWritten;
    // Stops after the last slot's sixth salary, 124 bytes into its record, instead of spanning the
    // full 500.
    const size_t length = static_cast<size_t>(kLastFreeAgent - kFirstWritten) * kRecordSize + kSalaries +
                          kSalaryWidth * CPlayer::kContractYears;
    // Read before writing because the records have gaps: bytes 65 to 99 and those from 124 on
    // belong to no field here and go back as this call returned them.
    std::string bytes = ReadSpanForUpdate(file, start, length);
    for (int k = kFirstWritten; k <= kLastFreeAgent; ++k) {
        ProgressPos(k / 20 + 1);
        // Slots count from 1, hence the k - 1: with 15 places, slot 15 gives team 0 and slot 16
        // team 1. Free agents get -1.
        const int team = k <= kLastRostered ? (k - 1) / kRosterPlaces : -1;
        PutOffCourtRecord(bytes, static_cast<size_t>(k - kFirstWritten) * kRecordSize, m_League.players[k], team);
    }
    WriteSpan(file, start, bytes);
    file.Close();
}

void CLeagueFile::ReadContractRatings(const std::string& path, bool keepRandomized)
{
    ProgressMessage("Reading Contract Ratings");
    ProgressRange(1, 42);
    CFileStream file(path, CFileStream::ModeRead);
    const size_t length =
        static_cast<size_t>(kReadSlots - 1) * kRecordSize + kSalaries + kSalaryWidth * CPlayer::kContractYears;
    // This span begins at slot 0, so slot k lies at 500 * k. Slot 839 starts at 419,500 and the
    // span ends 124 bytes later.
    const std::string bytes = ReadSpan(file, kRecordStart, length);
    file.Close();
    for (int k = 0; k < kReadSlots; ++k) {
        ProgressPos(k / 20 + 1);
        GetOffCourtRecord(bytes, static_cast<size_t>(k) * kRecordSize, k, keepRandomized, m_League.players[k]);
    }
}
