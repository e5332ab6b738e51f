#include "files/LargestSizes.h"

#include "files/BlankSizes.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "files/StaffFile.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "platform/LeagueJournal.h"

#include <climits>

namespace {

// A league's seasons are numbered by a four-digit year.
constexpr long long kMostSeasons = 10000;
// The career file counts the ids it handed out in five digits.
constexpr long long kMostIds = 99999;
// Games of one season: every cell of the season grid and of the playoff section.
constexpr long long kMostGamesOfSeason =
    static_cast<long long>(kScheduleMonths) * kScheduleDays * kScheduleSlots + kPlayoffRows * kPlayoffSeries;

// The game logs (.box, .pbp): a count, then one record a game at a fixed stride with blanks
// after the last. A career league keeps them from season to season.
constexpr long long kGameLogFirstRecord = 49;
constexpr long long GameLogSize(long long stride, long long trailingBlanks)
{
    return kGameLogFirstRecord + kMostSeasons * kMostGamesOfSeason * stride + trailingBlanks;
}

// The transaction log: a count read as an int, then 128-byte records from byte 17.
constexpr long long kTransactionLogSize = 17 + 128LL * INT_MAX;

// Hall of fame: a 1,000-byte block a season, or a line of at most 43 bytes for every player
// who can leave in one.
constexpr long long kHallOfFameSeason = static_cast<long long>(CLeagueData::kPlayers) * 43;

struct Largest {
    std::string_view extension;
    long long size;
};

constexpr Largest kLargest[] = {
    {".lge", kHeaderLength},
    {".dta", blank_size::kRosters},
    // The playoff section's last round ends past the 64,000 blanks.
    {".sch", kPlayoffGridOffset + kPlayoffRounds * kPlayoffRoundSize},
    {".sta", blank_size::kStatistics},
    {".tra", kTransactionLogSize},
    {".rec", blank_size::kRecords},
    {".all", blank_size::kAllTimeRecords},
    {".pbp", GameLogSize(100000, 200000)},
    {".box", GameLogSize(3000, 6000)},
    {".fro", staff_file::kFileSize},
    {".fut", blank_size::kProjects},
    {".bud", blank_size::kBudgets},
    {".dub", blank_size::kPreviousBudgets},
    // A reset franchise file is made as two blocks of blanks; last season's is a copy of it.
    {".frn", 2LL * blank_size::kFranchises},
    {".arf", 2LL * blank_size::kPreviousFranchises},
    // A 1,000-byte record a season after the blanks.
    {".awa", blank_size::kAwards + 1000 * kMostSeasons},
    {".own", blank_size::kPicks},
    // A 2,500-byte record for record 0 and every id.
    {".car", 2500 * (kMostIds + 1)},
    {".msc", blank_size::kContractRatings},
    {".csm", blank_size::kContractRatings},
    // A 500-byte slot per id from byte 2,001, and one more block of 50,000 blanks.
    {".sal", 2001 + 500 * (kMostIds + 1) + 50000},
    {".kie", blank_size::kProspects},
    {".roo", blank_size::kDraftPool},
    // Made as three blocks of 300,000 blanks; its records end before.
    {".cam", 900000},
    // A 4,000-byte block a season.
    {".his", 4000 * kMostSeasons},
    {".hof", kHallOfFameSeason * kMostSeasons},
    // A 20,000-byte block before the first draft and one for each.
    {".dra", 20000 * (kMostSeasons + 1)},
    // The averages are written over its blanks.
    {".avg", blank_size::kAverages},
};

}  // namespace

long long LargestLeagueFileSize(std::string_view extension)
{
    for (const Largest& l : kLargest)
        if (l.extension == extension)
            return l.size;
    return -1;
}

void InstallLargestLeagueFileSizes()
{
    CLeagueJournal::SetLargestLengths(
        [](const std::string& extension) -> int64_t { return LargestLeagueFileSize(extension); });
}
