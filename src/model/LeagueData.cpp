/*
 * Builds, copies and exchanges the league container, derives league and position averages from the
 * players' totals, and carries out approved club moves. ComputePositionAverages gathers sums and
 * best rates per position bucket, then turns them into averages and the ratings of an average
 * player. The best rates of bucket 0 are the scale on which ComputePlayerRatings rates a player,
 * so the averages have to be computed first. ApplyFranchiseMoves works apart from these tables, on
 * the clubs and the franchises' project state.
 */
#include "model/LeagueData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <utility>

// The sizes are fixed here for the container's life; loops elsewhere rely on the same constants.
// The plain tables start at zero through their initializers in the class.
CLeagueData::CLeagueData()
    : franchises(new CFranchise[kFranchises]), players(new CPlayer[kPlayers]), teams(new CTeam[kTeamRecords])
{
}

// The default constructor runs first because the assignment writes into arrays that must already
// exist. What the assignment leaves out therefore keeps its freshly built state in the copy.
CLeagueData::CLeagueData(const CLeagueData& other) : CLeagueData() { *this = other; }

CLeagueData::~CLeagueData() = default;

namespace {

// Taking the arrays by reference makes their sizes part of the types, so two tables of different
// length do not compile.
template <typename T, std::size_t N>
void CopyTable(T (&to)[N], const T (&from)[N])
{
    std::copy(from, from + N, to);
}

// Chosen for two-dimensional tables as the more specialised overload. It copies R * C single
// elements in one run, since rows are arrays and cannot be assigned as a whole.
template <typename T, std::size_t R, std::size_t C>
void CopyTable(T (&to)[R][C], const T (&from)[R][C])
{
    std::copy(&from[0][0], &from[0][0] + R * C, &to[0][0]);
}

// T{} is zero for the int and double tables used here.
template <typename T, std::size_t N>
void ZeroArray(T (&table)[N])
{
    std::fill(table, table + N, T{});
}

template <typename T, std::size_t R, std::size_t C>
void ZeroArray(T (&table)[R][C])
{
    std::fill(&table[0][0], &table[0][0] + R * C, T{});
}

}  // namespace

// Copies into the existing heap arrays without allocating new ones, so pointers to this
// container's players and clubs stay valid but see new contents. A table added to the class must
// be added here and in Swap by hand.
CLeagueData& CLeagueData::operator=(const CLeagueData& other)
{
    if (this == &other)
        return *this;
    CopyTable(qualifyingPlayers, other.qualifyingPlayers);
    CopyTable(averages, other.averages);
    CopyTable(avgValuePerGame, other.avgValuePerGame);
    CopyTable(avgAgeAdjustedValue, other.avgAgeAdjustedValue);
    CopyTable(mostMinutes, other.mostMinutes);
    CopyTable(mostGames, other.mostGames);
    CopyTable(bestRates, other.bestRates);
    CopyTable(averageRatings, other.averageRatings);
    CopyTable(workingSums, other.workingSums);
    CopyTable(workingValueSums, other.workingValueSums);
    CopyTable(pickValues, other.pickValues);
    CopyTable(teamFigures, other.teamFigures);
    releaseThreshold = other.releaseThreshold;

    for (int i = 0; i < kPlayers; ++i)
        players[i] = other.players[i];
    for (int i = 0; i < kTeamRecords; ++i)
        teams[i] = other.teams[i];
    // CFranchise cannot be assigned, so the project part is copied through its own method.
    for (int i = 0; i < kFranchises; ++i)
        franchises[i].CopyArenaProject(other.franchises[i]);
    return *this;
}

// After the call a pointer to a player or club still points to the same object, but that object
// belongs to the other container.
void CLeagueData::Swap(CLeagueData& other) noexcept
{
    using std::swap;
    // The three heap arrays change hands by pointer; the names and the tables inside the object
    // are exchanged element by element.
    swap(franchises, other.franchises);
    swap(players, other.players);
    swap(teams, other.teams);
    swap(names, other.names);
    swap(qualifyingPlayers, other.qualifyingPlayers);
    swap(averages, other.averages);
    swap(avgValuePerGame, other.avgValuePerGame);
    swap(avgAgeAdjustedValue, other.avgAgeAdjustedValue);
    swap(mostMinutes, other.mostMinutes);
    swap(mostGames, other.mostGames);
    swap(bestRates, other.bestRates);
    swap(averageRatings, other.averageRatings);
    swap(workingSums, other.workingSums);
    swap(workingValueSums, other.workingValueSums);
    swap(pickValues, other.pickValues);
    swap(teamFigures, other.teamFigures);
    swap(releaseThreshold, other.releaseThreshold);
}

int CLeagueData::PositionBucket(const std::string& position)
{
    if (position == "PG")
        return 1;
    if (position == "SG")
        return 2;
    if (position == "SF")
        return 3;
    if (position == "PF")
        return 4;
    // The leading space is part of the text; "C" alone would fall through to 0.
    if (position == " C")
        return 5;
    return 0;
}

// Needs the best rates of ComputePositionAverages. While these are still zero, the rate-based
// ratings come out as 0 and the turnover rating as 100.
void CLeagueData::ComputePlayerRatings(CPlayer& player) const
{
    player.ComputeRatingsFromStats(RateMaximum(0), RateMaximum(1), RateMaximum(2), RateMaximum(3), RateMaximum(4),
                                   RateMaximum(5), RateMaximum(6), RateMaximum(7), RateMaximum(8));
}

// Works in three steps: gather sums and maxima over the players, turn the sums into averages per
// bucket, then rate those averages against the league maxima. The tables are rebuilt from nothing,
// so repeated calls do not add up.
void CLeagueData::ComputePositionAverages()
{
    // The sums below only add and the maxima only rise, so leftovers of an earlier call would stay
    // in the results.
    ZeroArray(qualifyingPlayers);
    ZeroArray(averages);
    ZeroArray(avgValuePerGame);
    ZeroArray(avgAgeAdjustedValue);
    ZeroArray(mostMinutes);
    ZeroArray(mostGames);
    ZeroArray(bestRates);
    ZeroArray(averageRatings);
    ZeroArray(workingSums);
    ZeroArray(workingValueSums);

    // In the players' id order, not their places': a trade moves players between places, and the
    // sums of the values would change in their last bits with the order alone.
    std::array<int, 580> order;
    // Holds the places 1 to 580; place 0 and the places from 581 up take no part in the averages.
    std::iota(order.begin(), order.end(), 1);
    // Players with equal ids keep the order of their places, so the result is the same on each
    // run.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return players[a].id < players[b].id; });
    for (const int i : order) {
        const CPlayer& p = players[i];
        const int g = p.games;
        const int min = p.minutes;
        // A player counts only with a name and more than two minutes a game: in 80 games, 160
        // minutes are too few and 161 are enough.
        if (p.fullName.empty() || !(min > 2 * g))
            continue;

        // One entry for each row of workingSums. The loop that adds them reads the whole array, so
        // a new row needs its entry here.
        int counts[kWorkingSumRows];
        counts[kSumG] = g;
        counts[kSumMIN] = min;
        counts[kSum2PM] = p.fieldGoalsMade - p.threesMade;
        counts[kSum2PA] = p.fieldGoalsAttempted - p.threesAttempted;
        counts[kSumFTM] = p.freeThrowsMade;
        counts[kSumFTA] = p.freeThrowsAttempted;
        counts[kSum3PM] = p.threesMade;
        counts[kSum3PA] = p.threesAttempted;
        counts[kSumORB] = p.offensiveRebounds;
        counts[kSumDRB] = p.rebounds - p.offensiveRebounds;
        counts[kSumAST] = p.assists;
        counts[kSumSTL] = p.steals;
        counts[kSumTO] = p.turnovers;
        counts[kSumBLK] = p.blocks;
        counts[kSumPF] = p.fouls;

        // Same weight as in ComputeRatingsFromStats, so that maxima and ratings share one scale:
        // 18 minutes a game give 1 - 6/96 = 0.9375.
        double w = g == 0 ? 1 : 1 + (static_cast<double>(min) / g - 24) / 96;
        if (w > 1)
            w = 1;
        const double statValueNow = CPlayer::StatValueOf(
            p.fieldGoalsMade, p.fieldGoalsAttempted, p.threesMade, p.freeThrowsMade, p.freeThrowsAttempted, p.rebounds,
            p.offensiveRebounds, p.steals, p.turnovers, p.blocks, p.assists);

        static const struct {
            int row;
            int sum;
        } kRates[] = {{kBest2PA, kSum2PA}, {kBestFTA, kSumFTA}, {kBest3PA, kSum3PA}, {kBestORB, kSumORB},
                      {kBestDRB, kSumDRB}, {kBestAST, kSumAST}, {kBestSTL, kSumSTL}, {kBestTO, kSumTO},
                      {kBestBLK, kSumBLK}, {kBestPF, kSumPF}};
        static const struct {
            int row;
            int made;
            int attempted;
        } kPercents[] = {
            {kBest2PPct, kSum2PM, kSum2PA}, {kBestFTPct, kSumFTM, kSumFTA}, {kBest3PPct, kSum3PM, kSum3PA}};

        const int position = PositionBucket(p.position);
        const int buckets[2] = {position, 0};
        // A player goes into his position's bucket and into bucket 0. One with an unknown position
        // starts at the second entry, or bucket 0 would count him twice.
        for (int n = position == 0 ? 1 : 0; n < 2; ++n) {
            const int b = buckets[n];
            ++qualifyingPlayers[b];
            mostMinutes[b] = std::max(mostMinutes[b], min);
            mostGames[b] = std::max(mostGames[b], g);
            for (const auto& r : kRates) {
                // The 1 on top lifts the maximum above the uncut rate, so the leader himself rates
                // below 100: a rate of 80 stores 81, and 100 * 80 / 81 is cut to 98.
                const int candidate = 1 + (min != 0 ? WholePart(480 * w * counts[r.sum] / min) : 0);
                bestRates[r.row][b] = std::max(bestRates[r.row][b], candidate);
            }
            for (const auto& r : kPercents) {
                // A player without attempts has no percentage and leaves the best one as it is.
                if (counts[r.attempted] == 0)
                    continue;
                const int candidate = WholePart(100.0 * counts[r.made] / counts[r.attempted]);
                bestRates[r.row][b] = std::max(bestRates[r.row][b], candidate);
            }
            for (int s = 0; s < kWorkingSumRows; ++s)
                workingSums[s][b] += counts[s];
            workingValueSums[kSumStatValue][b] += statValueNow;
            workingValueSums[kSumValuePerGame][b] += p.GetValue(0);
            workingValueSums[kSumAgeAdjusted][b] += p.GetValue(1);
        }
    }

    for (int b = 0; b < kBuckets; ++b) {
        // An empty bucket counts as one player to keep the divisions below defined. Its sums are
        // 0, so its averages are 0 too, but the table then shows 1 for it.
        if (qualifyingPlayers[b] == 0)
            qualifyingPlayers[b] = 1;
        const int counted = qualifyingPlayers[b];
        auto s = [this, b](int row) { return workingSums[row][b]; };
        const int g = s(kSumG);
        const int min = s(kSumMIN);
        // Takes a double so that it serves both the whole counts and the sum of stat values.
        auto per48 = [min](double count) { return min != 0 ? 48 * count / min : 0.0; };
        auto percent = [](int made, int attempted) { return attempted != 0 ? 100.0 * made / attempted : 0.0; };

        averages[kAvgGamesPerPlayer][b] = static_cast<double>(g) / counted;
        // Total minutes over total games of the bucket, so a player with more games weighs more
        // than in a mean of the players' own averages.
        averages[kAvgMinutesPerGame][b] = g != 0 ? static_cast<double>(min) / g : 0.0;
        averages[kAvgTwosMadePer48][b] = per48(s(kSum2PM));
        averages[kAvgTwosAttemptedPer48][b] = per48(s(kSum2PA));
        averages[kAvgFieldGoalsAttemptedPer48][b] = per48(s(kSum2PA) + s(kSum3PA));
        averages[kAvgTwoPointPct][b] = percent(s(kSum2PM), s(kSum2PA));
        averages[kAvgFieldGoalPct][b] = percent(s(kSum2PM) + s(kSum3PM), s(kSum2PA) + s(kSum3PA));
        averages[kAvgFreeThrowsMadePer48][b] = per48(s(kSumFTM));
        averages[kAvgFreeThrowsAttemptedPer48][b] = per48(s(kSumFTA));
        averages[kAvgFreeThrowPct][b] = percent(s(kSumFTM), s(kSumFTA));
        averages[kAvgThreesMadePer48][b] = per48(s(kSum3PM));
        averages[kAvgThreesAttemptedPer48][b] = per48(s(kSum3PA));
        averages[kAvgThreePointPct][b] = percent(s(kSum3PM), s(kSum3PA));
        averages[kAvgOffensiveReboundsPer48][b] = per48(s(kSumORB));
        averages[kAvgDefensiveReboundsPer48][b] = per48(s(kSumDRB));
        averages[kAvgAssistsPer48][b] = per48(s(kSumAST));
        averages[kAvgStealsPer48][b] = per48(s(kSumSTL));
        averages[kAvgTurnoversPer48][b] = per48(s(kSumTO));
        averages[kAvgBlocksPer48][b] = per48(s(kSumBLK));
        averages[kAvgFoulsPer48][b] = per48(s(kSumPF));
        averages[kAvgStatValuePer48][b] = per48(workingValueSums[kSumStatValue][b]);
        // A mean per player, unlike the figures per 48 minutes above: each counted player weighs
        // the same.
        avgValuePerGame[b] = workingValueSums[kSumValuePerGame][b] / counted;
        avgAgeAdjustedValue[b] = workingValueSums[kSumAgeAdjusted][b] / counted;
    }

    // Average ratings are measured against the league maxima of bucket 0.
    static const struct {
        int rating;
        int average;
        int best;
    } kAverageRatings[] = {{kAvgRating2ptScoring, kAvgTwosAttemptedPer48, kBest2PA},
                           {kAvgRatingFtScoring, kAvgFreeThrowsAttemptedPer48, kBestFTA},
                           {kAvgRating3ptScoring, kAvgThreesAttemptedPer48, kBest3PA},
                           {kAvgRatingOffRebound, kAvgOffensiveReboundsPer48, kBestORB},
                           {kAvgRatingDefRebound, kAvgDefensiveReboundsPer48, kBestDRB},
                           {kAvgRatingPassing, kAvgAssistsPer48, kBestAST},
                           {kAvgRatingStealing, kAvgStealsPer48, kBestSTL},
                           {kAvgRatingTurnovers, kAvgTurnoversPer48, kBestTO},
                           {kAvgRatingBlocking, kAvgBlocksPer48, kBestBLK}};
    for (int b = 0; b < kBuckets; ++b) {
        for (const auto& r : kAverageRatings) {
            // Column 0 for each bucket, so the average ratings of different positions can be
            // compared with each other.
            const int best = bestRates[r.best][0];
            // The best rate is ten times a count per 48 minutes, hence 1000 where a percentage
            // would take 100. An average of 4 against a best of 81 gives 4000 / 81, cut to 49.
            const int part = best != 0 ? WholePart(1000 * averages[r.average][b] / best) : 0;
            // With a part of 49 the rating is 50, or 52 for turnovers, where a lower rate is
            // better.
            averageRatings[r.rating][b] = r.rating == kAvgRatingTurnovers ? 101 - part : 1 + part;
        }
    }
}

// Sets the game income of the clubs in the project slots and lets approved moves change clubs
// between slots. Slots are handled in rising order and an exchange takes effect at once, so a
// later slot sees the clubs as already moved.
void CLeagueData::ApplyFranchiseMoves()
{
    for (int i = 0; i < kProjectSlots; ++i) {
        CTeam& team = teams[i];
        const CFranchise& franchise = franchises[i];
        // Spreads ten times the team value over 82 games: a value of 820 gives 100 a game. The
        // income is set anew, so the payment below is not added on top of an earlier one.
        team.SetGameIncome(team.teamValue * 10 / 82);
        if (franchise.paymentDue)
            team.SetGameIncome(team.GetGameIncome() + franchise.payment);
        const int f = franchise.site;
        // A site outside 0 to 99 moves nothing, which also keeps the index into teams within the
        // project slots.
        if (!franchise.relocationApproved || f < 0 || f >= kProjectSlots)
            continue;

        CTeam& other = teams[f];
        // This club's fields must be saved before the next line overwrites them.
        CTeamFields moved = team;  // everything but the roster changes place
        team = other;
        // Assigning through the base type writes only the CTeamFields part of the other club.
        static_cast<CTeamFields&>(other) = moved;
        std::swap(team.teamName, other.teamName);
        std::swap(team.arenaName, other.arenaName);
        // The new building's figures go in after the exchange, which would otherwise overwrite
        // them with those of the other club.
        team.capacity = franchise.projCapacity;
        team.clubSeats = franchise.projClubSeats;
        team.suites = franchise.projSuites;
        team.parkingSpots = franchise.projParking;
    }
    // Sites are reset only after the loop above is done with them. Projects not yet approved keep
    // theirs.
    for (int i = 0; i < kProjectSlots; ++i)
        if (franchises[i].relocationApproved)
            franchises[i].site = 0;
}
