#include "doc/KorDocGameRatings.h"

#include "model/LeagueData.h"
#include "model/Player.h"
#include "model/Rounding.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// One statistics block with field goals, threes included, and all rebounds.
struct BlockCounts {
    double G, MIN, FGM, FGA, FTM, FTA, TPM, TPA, OREB, REB, AST, STL, TO, BLK, PF;
};

// A player's base counters as he holds them, in BlockCounts order.
std::array<int, 15> BaseCounters(const CPlayer& p)
{
    return {p.games,
            p.minutes,
            p.fieldGoalsMade,
            p.fieldGoalsAttempted,
            p.freeThrowsMade,
            p.freeThrowsAttempted,
            p.threesMade,
            p.threesAttempted,
            p.offensiveRebounds,
            p.rebounds,
            p.assists,
            p.steals,
            p.turnovers,
            p.blocks,
            p.fouls};
}

BlockCounts BaseCounts(const CPlayer& p)
{
    const std::array<int, 15> c = BaseCounters(p);
    return {double(c[0]),  double(c[1]),  double(c[2]),  double(c[3]),  double(c[4]),
            double(c[5]),  double(c[6]),  double(c[7]),  double(c[8]),  double(c[9]),
            double(c[10]), double(c[11]), double(c[12]), double(c[13]), double(c[14])};
}

// Season and playoff blocks keep twos apart and count only the rebounds that are not offensive.
BlockCounts SimulatedCounts(const CStatLine& s)
{
    return {double(s.games),
            double(s.minutes),
            double(s.twosMade + s.threesMade),
            double(s.twosAttempted + s.threesAttempted),
            double(s.freeThrowsMade),
            double(s.freeThrowsAttempted),
            double(s.threesMade),
            double(s.threesAttempted),
            double(s.offensiveRebounds),
            double(s.rebounds + s.offensiveRebounds),
            double(s.assists),
            double(s.steals),
            double(s.turnovers),
            double(s.blocks),
            double(s.fouls)};
}

// Production over the league's average per 48 minutes, less what the player's shooting and
// rates would be worth at the league's attempt rates. Only called with MIN of 1 or more.
double OverAverage(const BlockCounts& b, const GameSetUpAverages& a)
{
    const double L = b.TPM + b.FGM - (b.FGA - b.FGM) * 2 / 3 + b.FTM - b.FTA * 0.5 + (b.FTA - b.FTM) * 1 / 6 +
                     (b.REB - b.OREB) * 1 / 3 + b.OREB * 2 / 3 + b.STL - b.TO + b.BLK + b.AST * 0.8;
    const double tp = b.TPA != 0 ? b.TPM / b.TPA * a.threePointAttempts : 0.0;
    const double f2 = b.FGA - b.TPA != 0 ? (b.FGM - b.TPM) / (b.FGA - b.TPA) * a.twoPointAttempts : 0.0;
    const double g = f2 - tp;
    const double ft = b.FTA != 0 ? b.FTM / b.FTA * a.freeThrowAttempts : 0.0;
    const double E = tp + g - (a.twoPointAttempts - g) * 2 / 3 + ft - a.freeThrowAttempts * 0.5 +
                     (a.freeThrowAttempts - ft) * 1 / 6 + (b.REB * 48 / b.MIN - b.OREB * 48 / b.MIN) * 1 / 3 +
                     b.OREB * 32 / b.MIN + b.STL * 48 / b.MIN - b.TO * 48 / b.MIN + b.BLK * 48 / b.MIN -
                     (a.assists * 0.8 + a.offensiveRebounds * 2 / 3 + a.defensiveRebounds * 1 / 3 + a.steals -
                      a.turnovers + a.blocks);
    return (L / b.MIN * 48 - a.statValue) - E;
}

// A count per 48 minutes; 0 without minutes.
double Per48(double count, double minutes) { return minutes >= 1 ? count * 48 / minutes : 0.0; }

// Made of attempted in thousandths, rounded; 0 without attempts.
int Thousandths(double made, double attempted) { return attempted >= 1 ? RoundHalfDown(1000 * made / attempted) : 0; }

// Free-throw trips: the attempts scaled to shooting fouls by the league's foul and turnover
// rates. A league without free throws gives 0.
double FreeThrowTrips(double fta, double minutes, const GameSetUpAverages& a)
{
    if (!(minutes >= 1) || a.freeThrowAttempts == 0)
        return 0.0;
    return fta * (5 * a.fouls - 0.5 * a.turnovers) / (5 * a.freeThrowAttempts) * 48 / minutes;
}

}  // namespace

GameSetUpAverages GameSetUpAverages::Of(const CLeagueData& league)
{
    GameSetUpAverages a;
    a.twoPointAttempts = league.averages[kAvgTwosAttemptedPer48][0];
    a.freeThrowAttempts = league.averages[kAvgFreeThrowsAttemptedPer48][0];
    a.threePointAttempts = league.averages[kAvgThreesAttemptedPer48][0];
    a.offensiveRebounds = league.averages[kAvgOffensiveReboundsPer48][0];
    a.defensiveRebounds = league.averages[kAvgDefensiveReboundsPer48][0];
    a.assists = league.averages[kAvgAssistsPer48][0];
    a.steals = league.averages[kAvgStealsPer48][0];
    a.turnovers = league.averages[kAvgTurnoversPer48][0];
    a.blocks = league.averages[kAvgBlocksPer48][0];
    a.fouls = league.averages[kAvgFoulsPer48][0];
    a.statValue = league.averages[kAvgStatValuePer48][0];
    return a;
}

void GameSetUpTotals::Add(const CPlayer& p)
{
    games += p.games;
    minutes += p.minutes;
    fieldGoalsMade += p.fieldGoalsMade;
    fieldGoalsAttempted += p.fieldGoalsAttempted;
    freeThrowsMade += p.freeThrowsMade;
    freeThrowsAttempted += p.freeThrowsAttempted;
    threesMade += p.threesMade;
    threesAttempted += p.threesAttempted;
    offensiveRebounds += p.offensiveRebounds;
    rebounds += p.rebounds;
    assists += p.assists;
    steals += p.steals;
    turnovers += p.turnovers;
    blocks += p.blocks;
    fouls += p.fouls;
}

namespace {

// Derived figure 0 of the season and playoff blocks, each only when its minutes are 1 or more.
void RecomputeSimulatedValues(CPlayer& p, const GameSetUpAverages& avg)
{
    const BlockCounts season = SimulatedCounts(p.season);
    if (season.MIN >= 1)
        p.seasonDerived[kDerivedOverAverage] = OverAverage(season, avg);
    const BlockCounts playoff = SimulatedCounts(p.playoff);
    if (playoff.MIN >= 1)
        p.playoffDerived[kDerivedOverAverage] = OverAverage(playoff, avg);
}

}  // namespace

void RecomputeGameValues(CPlayer& p, const GameSetUpAverages& avg)
{
    const BlockCounts base = BaseCounts(p);
    if (base.MIN >= 1)
        p.baseDerived[kDerivedOverAverage] = OverAverage(base, avg);
    RecomputeSimulatedValues(p, avg);

    const BlockCounts& b = base;
    const double S = b.FGM + b.TPM - (b.FGA - b.FGM) * 2 / 3 + b.FTM - b.FTA * 0.5 + (b.FTA - b.FTM) * 1 / 6;
    const double B = (b.REB - b.OREB) * 1 / 3 + b.OREB * 2 / 3 + b.STL - b.TO + b.BLK + b.AST * 0.8;
    const double D =
        (p.outsideDefense + p.drivingDefense + p.postDefense + p.transitionDefense - 20) * 0.25 * b.MIN * 1 / 48;
    p.valuePerGame = p.injuryGames < 5 && b.G != 0 ? (D + 1.5 * S + 0.75 * B) / b.G : 0.0;
}

namespace {

// What the base block's results read of the player himself: his base counters, his defence
// ratings and his injury games.
struct PlayerBaseInputs {
    std::array<int, 15> counters;
    int defense[4];
    int injuryGames;

    explicit PlayerBaseInputs(const CPlayer& p)
        : counters(BaseCounters(p)), defense{p.outsideDefense, p.drivingDefense, p.postDefense, p.transitionDefense},
          injuryGames(p.injuryGames)
    {
    }
    bool operator==(const PlayerBaseInputs&) const = default;
};

// Everything the base block's results read (its derived figure 0, the per-game value and the
// rating block): the player's own inputs, the league's averages and the options. The player's
// part is compared field by field: zeroing a whole key for each player and comparing it byte
// for byte cost more than the figures it spared.
struct BaseBlockInputs {
    PlayerBaseInputs player;
    GameSetUpAverages averages;
    GameSetUpOptions options;

    // The averages byte for byte: a result serves only for the very same figures.
    bool Hold(const PlayerBaseInputs& p, const GameSetUpAverages& avg, const GameSetUpOptions& opt) const
    {
        static_assert(sizeof(GameSetUpAverages) == 11 * sizeof(double), "the averages have no padding");
        return player == p && options.maxGamesPlayed == opt.maxGamesPlayed && options.injuries == opt.injuries &&
               options.conditioning == opt.conditioning && std::memcmp(&averages, &avg, sizeof(avg)) == 0;
    }
};

// The results of the last set-up of a roster place's player.
struct BaseBlockResults {
    BaseBlockInputs inputs;
    bool hasOverAverage;
    double overAverage;
    double valuePerGame;
    CPlayerGameRatings ratings;
};

}  // namespace

CPlayerGameRatings SetUpPlayerForGame(CPlayer& p, int rosterIndex, const GameSetUpAverages& avg,
                                      const GameSetUpOptions& options)
{
    // A player's base block changes between seasons or in an editor, yet every game of a
    // season asks for its figures again. They are a function of BaseBlockInputs alone, so the
    // last results of each roster place serve while those are the same; the season and playoff
    // figures follow the games and are always computed.
    thread_local std::vector<std::optional<BaseBlockResults>> memo;
    const PlayerBaseInputs inputs(p);
    if (rosterIndex >= 0 && std::size_t(rosterIndex) >= memo.size())
        memo.resize(std::size_t(rosterIndex) + 1);
    std::optional<BaseBlockResults>* kept = rosterIndex >= 0 ? &memo[std::size_t(rosterIndex)] : nullptr;
    if (kept && *kept && (*kept)->inputs.Hold(inputs, avg, options)) {
        const BaseBlockResults& r = **kept;
        if (r.hasOverAverage)
            p.baseDerived[kDerivedOverAverage] = r.overAverage;
        RecomputeSimulatedValues(p, avg);
        p.valuePerGame = r.valuePerGame;
        return r.ratings;
    }
    RecomputeGameValues(p, avg);
    const CPlayerGameRatings ratings = BuildPlayerGameRatings(p, avg, options);
    if (kept)
        *kept = BaseBlockResults{
            {inputs, avg, options}, p.minutes >= 1, p.baseDerived[kDerivedOverAverage], p.valuePerGame, ratings};
    return ratings;
}

CPlayerGameRatings BuildPlayerGameRatings(const CPlayer& p, const GameSetUpAverages& avg,
                                          const GameSetUpOptions& options)
{
    const BlockCounts b = BaseCounts(p);
    CPlayerGameRatings r;
    r.minutesPerGame = b.G != 0 ? b.MIN / b.G : 0.0;
    r.twoPointPct = Thousandths(b.FGM - b.TPM, b.FGA - b.TPA);
    r.freeThrowPct = Thousandths(b.FTM, b.FTA);
    r.freeThrowTripsPer48 = FreeThrowTrips(b.FTA, b.MIN, avg);
    r.threePointPct = Thousandths(b.TPM, b.TPA);
    r.twoPointAttemptsPer48 = Per48(b.FGA - b.TPA, b.MIN);
    r.threePointAttemptsPer48 = Per48(b.TPA, b.MIN);
    r.threePointAttemptsNet = r.threePointAttemptsPer48;
    r.offensiveReboundsPer48 = Per48(b.OREB, b.MIN);
    r.defensiveReboundsPer48 = Per48(b.REB - b.OREB, b.MIN);
    r.assistsPer48 = Per48(b.AST, b.MIN);
    r.stealsPer44 = b.MIN >= 1 ? b.STL * 44 / b.MIN : 0.0;
    r.turnoversPer48 = Per48(b.TO, b.MIN);
    r.turnoversNet = r.turnoversPer48;
    r.blocksPer48 = Per48(b.BLK, b.MIN);
    r.foulsPer48 = Per48(b.PF - double(p.turnovers / 10), b.MIN);
    r.attemptFigure = r.threePointAttemptsPer48 * 4;

    // Put-backs come out of the two-point attempts and the free-throw trips.
    const double A2 = r.twoPointAttemptsPer48;
    const double FT = r.freeThrowTripsPer48;
    const double OR = r.offensiveReboundsPer48;
    const double T3 = r.threePointAttemptsPer48;
    const double P2 = r.twoPointPct;
    const double h = OR + A2 > 0 ? A2 / (OR + A2) * 0.5 + 0.25 : 0.0;
    if (FT + A2 > 0)
        r.twoPointAttemptsNet = A2 - A2 / (FT + A2) * OR * h;
    const double N = r.twoPointAttemptsNet;
    if (A2 + OR > 0 && N > 0)
        r.freeThrowTripsNet = FT - FT / N * OR * h - (A2 * P2 * 0.001 * 0.05 + T3 * 0.02);
    r.twoPointPctNet = N > 0 ? RoundHalfDown(1000 * ((4 * N - A2) * P2 / 3000) / N) : 0;

    // Injury risk: the share of the league's games he missed against how much he handles the
    // ball. Without games or ball handling to judge by, the least risk.
    const double n = options.maxGamesPlayed > 82 ? 82.0 : double(options.maxGamesPlayed);
    const double touches = b.G != 0 ? (b.FGA + b.FTA + b.TO) / b.G * n : 0.0;
    double v = touches > 0 ? 1000 * (n - b.G) / touches : 1.0;
    if (v < 1)
        v = 1;
    if (v > 27)
        v = 27;
    r.injuryRisk = static_cast<int>(v);
    if (options.injuries == 2) {
        if (r.injuryRisk < 2)
            r.injuryRisk = 2;
        if (r.injuryRisk > 5)
            r.injuryRisk = 5;
    }

    const int stamina = static_cast<int>((1 + 0.02 * options.conditioning) * r.minutesPerGame * 20);
    r.stamina = stamina < 480 ? 480 : stamina;
    return r;
}

CTeamGameRatings BuildTeamGameRatings(const GameSetUpTotals& t, const GameSetUpAverages& avg)
{
    // Team minutes: five players on court at a time.
    const double M = double(static_cast<long long>(t.minutes) / 5);
    CTeamGameRatings r;
    r.twoPointPct = Thousandths(t.fieldGoalsMade - t.threesMade, t.fieldGoalsAttempted - t.threesAttempted);
    r.freeThrowPct = Thousandths(t.freeThrowsMade, t.freeThrowsAttempted);
    r.freeThrowTripsPer48 = FreeThrowTrips(t.freeThrowsAttempted, M, avg);
    r.threePointPct = Thousandths(t.threesMade, t.threesAttempted);
    r.twoPointAttemptsPer48 = Per48(t.fieldGoalsAttempted - t.threesAttempted, M);
    r.threePointAttemptsPer48 = Per48(t.threesAttempted, M);
    r.offensiveReboundsPer48 = Per48(t.offensiveRebounds, M);
    r.defensiveReboundsPer48 = Per48(t.rebounds - t.offensiveRebounds, M);
    r.assistsPer48 = Per48(t.assists, M);
    r.stealsPer44 = M >= 1 ? t.steals * 44 / M : 0.0;
    r.turnoversPer48 = Per48(t.turnovers, M);
    r.blocksPer48 = Per48(t.blocks, M);
    r.foulsPer48 = Per48(t.fouls, M);
    r.attemptFigure = r.threePointAttemptsPer48 + r.twoPointAttemptsPer48 + r.freeThrowTripsPer48;
    return r;
}

void ApplyFastBreakShare(CPlayerGameRatings& r, int transitionOffense, const CTeamGameRatings& team)
{
    const double x = transitionOffense * (team.defensiveReboundsPer48 + team.stealsPer44) * 0.2 * 0.04;
    if (x > 0 && r.twoPointAttemptsNet > 0) {
        const double S = r.twoPointAttemptsNet + r.threePointAttemptsNet + r.turnoversNet + r.freeThrowTripsNet;
        const double keep = S != 0 ? (S - x) / S : 1.0;
        r.twoPointAttemptsNet *= keep;
        r.threePointAttemptsNet *= keep;
        r.turnoversNet *= keep;
        r.freeThrowTripsNet *= keep;
    }
    r.possessionFigure = 3 * (r.turnoversNet + r.threePointAttemptsNet + r.twoPointAttemptsNet + r.freeThrowTripsNet);
}
