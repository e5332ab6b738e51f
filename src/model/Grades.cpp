// Per-game figures, scouting grades and the statistical ratings of a player.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "model/Player.h"
#include "model/StaffMember.h"

namespace {

// A divisor of 0 is read as 1, so a player without games gets the bare count instead of a division
// by zero. The cast comes before the division and keeps the fraction: 25 over 10 games gives 2.5.
double PerGame(int divisor, int count) { return static_cast<double>(count) / (divisor == 0 ? 1 : divisor); }

// On a scale of 0 to 100, not 0 to 1: 45 made of 90 gives 50. With no attempts the divisor becomes
// 1, so 0 of 0 reads as 0.
double Percent(int made, int attempted) { return static_cast<double>(made) / (attempted == 0 ? 1 : attempted) * 100; }

// Free throws come before threes in the argument list; all are plain ints, so a swapped pair would
// compile unnoticed. The twos must not include the threes, or a three would count five points.
double PointsPerGame(int games, int twos, int freeThrows, int threes)
{
    // 300 twos, 100 threes and 200 free throws in 80 games make 600 + 300 + 200 = 1100 points, or
    // 13.75 a game.
    return static_cast<double>(2 * twos + 3 * threes + freeThrows) / (games == 0 ? 1 : games);
}

}  // namespace

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. Converting a double that does not fit an int
// is undefined in C++, so the cases below are sorted out before the cast.
int WholePart(double x)
{
    // Only a NaN differs from itself; it reads as 0.
    if (!(x == x))
        return 0;
    if (x >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (x <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

// A fraction of exactly one half is dropped: 12.5 gives 12, 12.6 gives 13. RoundHalfUp further
// down treats the half the other way, so the two are not interchangeable.
int RoundHalfDown(double x)
{
    const int n = WholePart(x);
    return x - n > 0.5 ? n + 1 : n;
}

// ---------------------------------------------------------------------------------------------
// Per-game figures

#define PER_GAME_SETTER(name, block, entry)                                                                            \
    void CPlayer::name(int divisor, int count) { block[entry] = PerGame(divisor, count); }
// The generated setter takes the made count first and the attempts second, whereas the per-game
// setters take the divisor first.
#define PERCENT_SETTER(name, block, entry)                                                                             \
    void CPlayer::name(int made, int attempted) { block[entry] = Percent(made, attempted); }
// Needs no entry argument, as points always go to kAvgPoints of the given block.
#define POINTS_SETTER(name, block)                                                                                     \
    void CPlayer::name(int gamesPlayed, int twos, int freeThrows, int threes)                                          \
    {                                                                                                                  \
        block[kAvgPoints] = PointsPerGame(gamesPlayed, twos, freeThrows, threes);                                      \
    }

// Each line below defines one CPlayer member function. The three groups differ only in the block
// they write to; the entry constants are shared, so a new figure needs a line in each group.
PER_GAME_SETTER(SetBaseAvgMinutes, baseAverages, kAvgMinutes)
POINTS_SETTER(SetBaseAvgPoints, baseAverages)
PER_GAME_SETTER(SetBaseAvgRebounds, baseAverages, kAvgRebounds)
PER_GAME_SETTER(SetBaseAvgAssists, baseAverages, kAvgAssists)
PER_GAME_SETTER(SetBaseAvgSteals, baseAverages, kAvgSteals)
PER_GAME_SETTER(SetBaseAvgBlocks, baseAverages, kAvgBlocks)
PERCENT_SETTER(SetBaseFieldGoalPct, baseAverages, kFieldGoalPct)
PERCENT_SETTER(SetBaseThreePointPct, baseAverages, kThreePointPct)
PERCENT_SETTER(SetBaseFreeThrowPct, baseAverages, kFreeThrowPct)
PER_GAME_SETTER(SetBaseAvgOffRebounds, baseAverages, kAvgOffRebounds)
PER_GAME_SETTER(SetBaseAvgTurnovers, baseAverages, kAvgTurnovers)
PER_GAME_SETTER(SetBaseAvgFouls, baseAverages, kAvgFouls)

PER_GAME_SETTER(SetSeasonAvgMinutes, seasonAverages, kAvgMinutes)
POINTS_SETTER(SetSeasonAvgPoints, seasonAverages)
PER_GAME_SETTER(SetSeasonAvgRebounds, seasonAverages, kAvgRebounds)
PER_GAME_SETTER(SetSeasonAvgAssists, seasonAverages, kAvgAssists)
PER_GAME_SETTER(SetSeasonAvgSteals, seasonAverages, kAvgSteals)
PER_GAME_SETTER(SetSeasonAvgBlocks, seasonAverages, kAvgBlocks)
PERCENT_SETTER(SetSeasonFieldGoalPct, seasonAverages, kFieldGoalPct)
PERCENT_SETTER(SetSeasonThreePointPct, seasonAverages, kThreePointPct)
PERCENT_SETTER(SetSeasonFreeThrowPct, seasonAverages, kFreeThrowPct)
PER_GAME_SETTER(SetSeasonAvgOffRebounds, seasonAverages, kAvgOffRebounds)
PER_GAME_SETTER(SetSeasonAvgTurnovers, seasonAverages, kAvgTurnovers)
PER_GAME_SETTER(SetSeasonAvgFouls, seasonAverages, kAvgFouls)

PER_GAME_SETTER(SetPlayoffAvgMinutes, playoffAverages, kAvgMinutes)
POINTS_SETTER(SetPlayoffAvgPoints, playoffAverages)
PER_GAME_SETTER(SetPlayoffAvgRebounds, playoffAverages, kAvgRebounds)
PER_GAME_SETTER(SetPlayoffAvgAssists, playoffAverages, kAvgAssists)
PER_GAME_SETTER(SetPlayoffAvgSteals, playoffAverages, kAvgSteals)
PER_GAME_SETTER(SetPlayoffAvgBlocks, playoffAverages, kAvgBlocks)
PERCENT_SETTER(SetPlayoffFieldGoalPct, playoffAverages, kFieldGoalPct)
PERCENT_SETTER(SetPlayoffThreePointPct, playoffAverages, kThreePointPct)
PERCENT_SETTER(SetPlayoffFreeThrowPct, playoffAverages, kFreeThrowPct)
PER_GAME_SETTER(SetPlayoffAvgOffRebounds, playoffAverages, kAvgOffRebounds)
PER_GAME_SETTER(SetPlayoffAvgTurnovers, playoffAverages, kAvgTurnovers)
PER_GAME_SETTER(SetPlayoffAvgFouls, playoffAverages, kAvgFouls)

#undef PER_GAME_SETTER
#undef PERCENT_SETTER
#undef POINTS_SETTER

void CPlayer::ComputeAverages()
{
    // The per-game setters below share this divisor, which is reassigned before the season and
    // playoff groups.
    int g = games == 0 ? 1 : games;
    SetBaseAvgMinutes(g, minutes);
    // The player's base totals keep threes inside the field goals, so they are taken out here to
    // get the twos. The season and playoff lines hold twos and threes apart and need no such step.
    SetBaseAvgPoints(g, fieldGoalsMade - threesMade, freeThrowsMade, threesMade);
    SetBaseAvgRebounds(g, rebounds);
    SetBaseAvgAssists(g, assists);
    SetBaseAvgSteals(g, steals);
    SetBaseAvgBlocks(g, blocks);
    SetBaseFieldGoalPct(fieldGoalsMade, fieldGoalsAttempted);
    SetBaseThreePointPct(threesMade, threesAttempted);
    SetBaseFreeThrowPct(freeThrowsMade, freeThrowsAttempted);
    SetBaseAvgOffRebounds(g, offensiveRebounds);
    SetBaseAvgTurnovers(g, turnovers);
    SetBaseAvgFouls(g, fouls);

    const CStatLine& s = season;
    g = s.games == 0 ? 1 : s.games;
    SetSeasonAvgMinutes(g, s.minutes);
    SetSeasonAvgPoints(g, s.twosMade, s.freeThrowsMade, s.threesMade);
    SetSeasonAvgRebounds(g, s.rebounds);
    SetSeasonAvgAssists(g, s.assists);
    SetSeasonAvgSteals(g, s.steals);
    SetSeasonAvgBlocks(g, s.blocks);
    // The stat line has no field goal total, so twos and threes are added on both sides of the
    // percentage.
    SetSeasonFieldGoalPct(s.twosMade + s.threesMade, s.twosAttempted + s.threesAttempted);
    SetSeasonThreePointPct(s.threesMade, s.threesAttempted);
    SetSeasonFreeThrowPct(s.freeThrowsMade, s.freeThrowsAttempted);
    SetSeasonAvgOffRebounds(g, s.offensiveRebounds);
    SetSeasonAvgTurnovers(g, s.turnovers);
    SetSeasonAvgFouls(g, s.fouls);

    const CStatLine& p = playoff;
    // The divisor must be replaced before the calls below, or playoff totals would be spread over
    // the season's games.
    g = p.games == 0 ? 1 : p.games;
    SetPlayoffAvgMinutes(g, p.minutes);
    SetPlayoffAvgPoints(g, p.twosMade, p.freeThrowsMade, p.threesMade);
    SetPlayoffAvgRebounds(g, p.rebounds);
    SetPlayoffAvgAssists(g, p.assists);
    SetPlayoffAvgSteals(g, p.steals);
    SetPlayoffAvgBlocks(g, p.blocks);
    SetPlayoffFieldGoalPct(p.twosMade + p.threesMade, p.twosAttempted + p.threesAttempted);
    SetPlayoffThreePointPct(p.threesMade, p.threesAttempted);
    SetPlayoffFreeThrowPct(p.freeThrowsMade, p.freeThrowsAttempted);
    SetPlayoffAvgOffRebounds(g, p.offensiveRebounds);
    SetPlayoffAvgTurnovers(g, p.turnovers);
    SetPlayoffAvgFouls(g, p.fouls);
}

// Works on places 0 to count - 1, so a caller whose table starts at place 1 must count the unused
// place 0 as well.
void ComputeAllPlayerAverages(CPlayer* players, int count)
{
    for (int i = 0; i < count; ++i)
        players[i].ComputeAverages();
}

// ---------------------------------------------------------------------------------------------
// Scouting grades

int CPlayer::GradeRating(int value, const int* o, bool quarter)
{
    // Codes 201..205 are 1..5 levels read straight from the ordering; 206..210 read as 205.
    if (value > 200 && value <= 210)
        return o[std::min(value - 200, 5)];
    // Negative values get the grade 0 and never reach the digit split, which would index the
    // ordering out of range.
    if (value < 0)
        return 0;
    // 100 and codes above 210 are held at 99, so that the value splits into two decimal digits.
    const int v = value > 99 ? 99 : value;

    const int tens = static_cast<int>(v * 0.1);
    const int units = v - 10 * tens;
    // Replaces a digit through entries 1 to 5 of the ordering: digits 0 to 4 use o[d + 1] - 1,
    // digits 5 to 9 use o[d - 4] + 4. With entries of 1 to 5 a digit stays in its own half of the
    // scale, and the ordering 1, 2, 3, 4, 5 leaves each digit unchanged.
    auto perceive = [o](int d) { return d <= 4 ? o[d + 1] - 1 : o[d - 4] + 4; };
    const int perceived = 10 * perceive(tens) + perceive(units);

    // The gap between perceived and true value acts as a percentage of the true value, here at a
    // quarter of its strength. With o[1] = 1 and o[2] = 4, a 65 is perceived as 85; the gap of 20
    // counts as 5 percent, and 68.25 is cut to 68.
    if (quarter)
        return WholePart(v * ((perceived - v) * 0.25 + 100) * 0.01);
    // At full strength the same 65 perceived as 85 gains 20 percent and becomes 78. A value of 0
    // stays 0 whatever the ordering.
    return WholePart(v * (perceived - v + 100) * 0.01);
}

// Reads the current statRatings, so these must be up to date first. The two tables run parallel to
// statRatings: entry k picks the scout's ordering and the mode for rating k.
void CPlayer::ComputeRatingGrades(CStaffMember scout)
{
    // The ordering (counted from 0) through which each rating is read, and its mode.
    static const int kOrdering[kStatRatingCount] = {3, 4, 3, 4, 3, 4, 5, 5, 6, 7, 6, 7};
    static const bool kQuarter[kStatRatingCount] = {false, true,  false, true,  false, true,
                                                    false, false, false, false, false, false};
    for (int k = 0; k < kStatRatingCount; ++k)
        ratingGrades[k] = GradeRating(statRatings[k], scout.orderings[kOrdering[k]], kQuarter[k]);
}

// ---------------------------------------------------------------------------------------------
// Ratings from statistics

void CPlayer::ComputeRatingsFromStats(int max2PA, int maxFTA, int max3PA, int maxORB, int maxDRB, int maxAST,
                                      int maxSTL, int maxTO, int maxBLK)
{
    // A player without minutes divides by 1 instead of 0.
    const double m = minutes == 0 ? 1 : minutes;
    // Weight for short playing time: 1 from 24 minutes a game upward, less below. At 12 minutes a
    // game it is 1 - 12/96 = 0.875. ComputePositionAverages applies the same formula to the
    // maxima, and the two must stay alike for the ratings to fit their scale.
    double w = games == 0 ? 1 : 1 + (m / games - 24) / 96;
    if (w > 1)
        w = 1;

    // Ten times the weighted count per 48 minutes, as a whole percentage of the maximum, which
    // must be on the same tenfold scale. 400 attempts in 2400 minutes at full weight give 80;
    // against a maximum of 160 that rates 50. A maximum of 0 rates 0.
    auto rate = [&](int x, int maximum) {
        if (maximum == 0)
            return 0;
        return WholePart(100 * (480 * w * x / m) / maximum);
    };
    // Shooting ratings are plain percentages, measured against no league maximum and without the
    // weight for minutes.
    auto percent = [](int made, int attempted) {
        if (attempted == 0)
            return 0;
        return RoundHalfDown(100.0 * made / attempted);
    };

    const int twosMade = fieldGoalsMade - threesMade;
    const int twosAttempted = fieldGoalsAttempted - threesAttempted;
    const int defensiveRebounds = rebounds - offensiveRebounds;

    statRatings[kRating2ptScoring] = rate(twosAttempted, max2PA);
    statRatings[kRating2ptShooting] = percent(twosMade, twosAttempted);
    statRatings[kRatingFtScoring] = rate(freeThrowsAttempted, maxFTA);
    statRatings[kRatingFtShooting] = percent(freeThrowsMade, freeThrowsAttempted);
    statRatings[kRating3ptScoring] = rate(threesAttempted, max3PA);
    statRatings[kRating3ptShooting] = percent(threesMade, threesAttempted);
    statRatings[kRatingOffRebound] = rate(offensiveRebounds, maxORB);
    statRatings[kRatingDefRebound] = rate(defensiveRebounds, maxDRB);
    statRatings[kRatingPassing] = rate(assists, maxAST);
    statRatings[kRatingStealing] = rate(steals, maxSTL);
    // Turned round so that fewer turnovers rate higher: a rate of 30 becomes 70.
    // ProjectStatsFromRatings has to undo this.
    statRatings[kRatingTurnovers] = 100 - rate(turnovers, maxTO);
    statRatings[kRatingBlocking] = rate(blocks, maxBLK);
}

// ---------------------------------------------------------------------------------------------
// Statistics from ratings

namespace {

// Whole part, plus 1 when the cut fraction is one half or more (counts are never negative).
int RoundHalfUp(double x)
{
    // 2.5 gives 3 here, where RoundHalfDown gives 2.
    const int n = WholePart(x);
    return x - n >= 0.5 ? n + 1 : n;
}

}  // namespace

// Rewrites the player's totals in place to fit changed ratings, games or minutes a game. The games
// and statRatings members already hold the new values, while minutes and the counts still hold the
// old ones; the opening arguments tell what the former were before the change. The maxima come in
// the argument order of ComputeRatingsFromStats.
void CPlayer::ProjectStatsFromRatings(int openingGames, int avgMinutes, const int (&openingRatings)[kStatRatingCount],
                                      double fouls48, const int (&maxima)[9])
{
    const int oldMinutes = minutes;
    const double m = oldMinutes;
    // Whole-number division: 2450 minutes in 80 games count as 30, so an avgMinutes of 30 is taken
    // as no change.
    const int oldPerGame = openingGames > 0 ? oldMinutes / openingGames : 0;
    bool timeUnchanged = games == openingGames && avgMinutes == oldPerGame;
    double scale = 1;
    if (!timeUnchanged) {
        // Ratio of new to old total playing time. From 80 games at 30 minutes to 40 games at 36 it
        // is 36/30 * 40/80 = 0.6.
        if (openingGames > 0 && oldPerGame > 0)
            scale = static_cast<double>(avgMinutes) / oldPerGame * (static_cast<double>(games) / openingGames);
        else if (oldMinutes > 0)
            // No minutes per game to scale from: carry the old minutes to games x minutes a game.
            scale = static_cast<double>(games) * avgMinutes / m;
        else
            timeUnchanged = true;  // nothing to scale
    }

    // Any change of playing time recomputes each group; otherwise only a group with a changed
    // rating is. The others keep their exact counts, which a way through the rounded ratings would
    // not give back.
    auto changed = [&](std::initializer_list<int> ratings) {
        if (!timeUnchanged)
            return true;
        for (int k : ratings)
            if (statRatings[k] != openingRatings[k])
                return true;
        return false;
    };
    // Turns the formula of rate round, without its weight for short minutes. The rating was cut to
    // a whole number, so 1 is added to take the upper edge of its range. Rating 50, maximum 160,
    // 2400 minutes and scale 1 give 51 * 160 * 2400 / 48000 = 408. With no old minutes the result
    // is 0.
    auto project = [&](int rating, int maximum) { return WholePart((rating + 1.0) * maximum * scale * m / 48000); };
    // Places in maxima; their order must match the array the caller passes.
    enum { k2PA, kFTA, k3PA, kORB, kDRB, kAST, kSTL, kTO, kBLK };

    // Twos are split off before threesMade and threesAttempted can change below, since the stored
    // field goals still contain the old threes.
    int twosMade = fieldGoalsMade - threesMade;
    int twosAttempted = fieldGoalsAttempted - threesAttempted;
    if (changed({kRatingFtScoring, kRatingFtShooting})) {
        freeThrowsAttempted = project(statRatings[kRatingFtScoring], maxima[kFTA]);
        // Made shots follow from the new attempts: 408 attempts at 45 percent give 183.6, rounded
        // to 184.
        freeThrowsMade = RoundHalfUp(freeThrowsAttempted * statRatings[kRatingFtShooting] / 100.0);
    }
    if (changed({kRating2ptScoring, kRating2ptShooting})) {
        twosAttempted = project(statRatings[kRating2ptScoring], maxima[k2PA]);
        twosMade = RoundHalfUp(twosAttempted * statRatings[kRating2ptShooting] / 100.0);
    }
    if (changed({kRating3ptScoring, kRating3ptShooting})) {
        threesAttempted = project(statRatings[kRating3ptScoring], maxima[k3PA]);
        threesMade = RoundHalfUp(threesAttempted * statRatings[kRating3ptShooting] / 100.0);
    }
    // Puts the totals together again from twos and threes, whichever of the two groups changed.
    fieldGoalsMade = twosMade + threesMade;
    fieldGoalsAttempted = twosAttempted + threesAttempted;

    if (changed({kRatingOffRebound}))
        offensiveRebounds = project(statRatings[kRatingOffRebound], maxima[kORB]);
    // The total is built on the offensive rebounds, so these must be settled first.
    if (changed({kRatingDefRebound}))
        rebounds = offensiveRebounds + project(statRatings[kRatingDefRebound], maxima[kDRB]);
    if (changed({kRatingPassing}))
        assists = project(statRatings[kRatingPassing], maxima[kAST]);
    if (changed({kRatingStealing}))
        steals = project(statRatings[kRatingStealing], maxima[kSTL]);
    // The rating is 100 minus the rate, so the rate plus 1 is 101 minus the rating: a rating of 70
    // projects with 31.
    if (changed({kRatingTurnovers}))
        turnovers = WholePart((101.0 - statRatings[kRatingTurnovers]) * maxima[kTO] * scale * m / 48000);
    if (changed({kRatingBlocking}))
        blocks = project(statRatings[kRatingBlocking], maxima[kBLK]);

    // Written after the projections; 2400 old minutes at scale 0.6 become 1440.
    if (!timeUnchanged)
        minutes = WholePart(scale * m);
    // A player without fouls gets an estimate from the minutes just updated: 1440 minutes at 4 per
    // 48 give 120. Existing fouls are only scaled, and only when the playing time changed.
    if (fouls == 0)
        fouls = WholePart(minutes * fouls48 / 48);
    else if (!timeUnchanged)
        fouls = RoundHalfUp(fouls * scale);
}
