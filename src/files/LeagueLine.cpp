/*
 * Sums a league's player lines into one CLeagueLine and moves that line to and from its
 * 128-character form in a roster file. LeagueLineOf feeds each roster place and stored free agent
 * through Add, which builds the totals and the nine rate maxima together. Encoding and decoding
 * walk the same field table, with the maxima handled apart so that WriteLeagueLine can step over
 * them.
 */
#include "files/LeagueLine.h"

#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/Rounding.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"

#include <algorithm>

namespace {

// Nine maxima of six characters fill 62 to 115, which is why the field table jumps from statValue
// at 56 to rebounds at 116.
constexpr int kMaximaAt = 62;
constexpr int kMaximaWidth = 6;

struct Field {
    size_t offset;
    int width;
    // A member pointer lets one table serve both directions: the encoder reads through it and the
    // decoder assigns through it.
    long long CLeagueLine::*figure;
};

// Every field but the maxima, in the line's order.
constexpr Field kFields[] = {
    {0, 2, &CLeagueLine::highestGames},
    {2, 7, &CLeagueLine::minutes},
    {9, 6, &CLeagueLine::fieldGoalsAttempted},
    {15, 6, &CLeagueLine::freeThrowsAttempted},
    {21, 6, &CLeagueLine::threesAttempted},
    {27, 6, &CLeagueLine::offensiveRebounds},
    {33, 6, &CLeagueLine::steals},
    {39, 6, &CLeagueLine::turnovers},
    {45, 5, &CLeagueLine::blocks},
    {50, 6, &CLeagueLine::fouls},
    {56, 6, &CLeagueLine::statValue},
    {116, 6, &CLeagueLine::rebounds},
    {122, 6, &CLeagueLine::assists},
};

void Add(CLeagueLine& line, double& value, const CPlayer& p)
{
    line.highestGames = std::max<long long>(line.highestGames, p.games);
    line.minutes += p.minutes;
    line.fieldGoalsAttempted += p.fieldGoalsAttempted;
    line.freeThrowsAttempted += p.freeThrowsAttempted;
    line.threesAttempted += p.threesAttempted;
    line.offensiveRebounds += p.offensiveRebounds;
    line.steals += p.steals;
    line.turnovers += p.turnovers;
    line.blocks += p.blocks;
    line.fouls += p.fouls;
    line.rebounds += p.rebounds;
    line.assists += p.assists;
    value += CPlayer::StatValueOf(p.fieldGoalsMade, p.fieldGoalsAttempted, p.threesMade, p.freeThrowsMade,
                                  p.freeThrowsAttempted, p.rebounds, p.offensiveRebounds, p.steals, p.turnovers,
                                  p.blocks, p.assists);
    // A line without games and minutes is an empty place. Minutes without games (nothing to
    // discount by) count in full; games without minutes are rated over 65,535 minutes.
    if (p.games <= 0 && p.minutes <= 0)
        return;
    // Discounts rates earned in few minutes per game: 24 or more give 1, 12 give (12 - 24) / 96 +
    // 1 = 0.875, and games without minutes give 0.75.
    const double f = p.games <= 0 ? 1.0 : std::min(1.0, (static_cast<double>(p.minutes) / p.games - 24) / 96 + 1);
    const double divisor = p.minutes <= 0 ? 65535.0 : static_cast<double>(p.minutes);
    const int counts[9] = {p.fieldGoalsAttempted - p.threesAttempted,
                           p.freeThrowsAttempted,
                           p.threesAttempted,
                           p.offensiveRebounds,
                           p.rebounds - p.offensiveRebounds,
                           p.assists,
                           p.steals,
                           p.turnovers,
                           p.blocks};
    // A count of 300 in 2,400 minutes at f = 1 gives 0.125 * 480 = 60, stored as 61. The added 1
    // makes even a zero count yield a maximum of 1.
    for (int k = 0; k < 9; ++k)
        line.rateMaxima[k] = std::max<long long>(line.rateMaxima[k], WholePart(counts[k] / divisor * 480 * f) + 1);
}

}  // namespace

CLeagueLine LeagueLineOf(const CLeagueData& league)
{
    CLeagueLine line;
    // Kept as a double across all lines and reduced to its whole part once at the end, so the
    // players' fractions are not lost one by one.
    double value = 0;
    static const CPlayer kBlank;
    // Places count from 1 within a team, so with 15 places team 1 starts at players[16].
    for (int t = 0; t < kMaxTeams; ++t)
        for (int s = 1; s <= kRosterPlaces; ++s)
            Add(line, value, s == kRosterPlaces ? kBlank : league.players[t * kRosterPlaces + s]);
    for (int k = 0; k < kStoredFreeAgents; ++k)
        Add(line, value, league.players[kFirstFreeAgent + k]);
    line.statValue = WholePart(value);
    return line;
}

std::string EncodeLeagueLine(const CLeagueLine& line)
{
    std::string bytes(kLeagueLineSize, ' ');
    for (const Field& f : kFields)
        PutCount(bytes, f.offset, line.*f.figure, f.width);
    for (int k = 0; k < 9; ++k)
        PutCount(bytes, kMaximaAt + kMaximaWidth * k, line.rateMaxima[k], kMaximaWidth);
    return bytes;
}

CLeagueLine DecodeLeagueLine(std::string_view bytes)
{
    CLeagueLine line;
    for (const Field& f : kFields)
        line.*f.figure = IntAt(bytes, f.offset, f.width);
    for (int k = 0; k < 9; ++k)
        line.rateMaxima[k] = IntAt(bytes, kMaximaAt + kMaximaWidth * k, kMaximaWidth);
    return line;
}

void WriteLeagueLine(const std::string& path, long long offset, const CLeagueLine& line, bool keepMaxima)
{
    const std::string bytes = EncodeLeagueLine(line);
    CFileStream file(path, CFileStream::ModeWrite);
    file.Seek(offset);
    if (!keepMaxima) {
        file.Write(bytes);
        return;
    }
    // Writes the 62 characters before the maxima, then seeks to 62 + 54 = 116 for the last 12,
    // rebounds and assists. The seek is needed because the first write stops at the maxima.
    file.Write(bytes.substr(0, kMaximaAt));
    file.Seek(offset + kMaximaAt + 9 * kMaximaWidth);
    file.Write(bytes.substr(kMaximaAt + 9 * kMaximaWidth));
    file.Close();
}

// Takes the same offsets as WriteLeagueLine, which select the roster copy.
CLeagueLine ReadLeagueLine(const std::string& path, long long offset)
{
    CFileStream file(path, CFileStream::ModeRead);
    file.Seek(offset);
    return DecodeLeagueLine(file.Read(kLeagueLineSize));
}
