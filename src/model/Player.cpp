/*
 * Turns a player's raw counters and salary table into the figures the league compares players by.
 * The value chain runs in steps through stored fields: CalcStatValue or CalcCoachStatValue fills
 * statValue, CalcValuePerGame turns it into valuePerGame, and the age adjustment reads that, so a
 * caller must keep this order after a change of counts. Separately, the base, season and playoff
 * blocks are brought to a common form and give the block values, defensive scores and derived
 * ratings, each kept in its entry of the block's derived array. The contract methods work on the
 * salary fields alone.
 */
#include "model/Player.h"

#include <algorithm>
#include <cmath>

// At(i) reads and writes through this table, so its order must stay that of the declarations: a
// swap here would silently move counts between columns for code that walks the counters by index.
int CStatLine::*const CStatLine::kFields[CStatLine::kCount] = {
    &CStatLine::games,         &CStatLine::minutes,         &CStatLine::twosMade,
    &CStatLine::twosAttempted, &CStatLine::freeThrowsMade,  &CStatLine::freeThrowsAttempted,
    &CStatLine::threesMade,    &CStatLine::threesAttempted, &CStatLine::offensiveRebounds,
    &CStatLine::rebounds,      &CStatLine::assists,         &CStatLine::steals,
    &CStatLine::turnovers,     &CStatLine::blocks,          &CStatLine::fouls};

// ---------------------------------------------------------------------------------------------
// Contracts

int CPlayer::MinimumSalary(int yearsInLeague)
{
    // In units of $10,000: 32 is $320,000 in the first year and 100 is $1,000,000 from the tenth
    // year on.
    static const int kMinimum[11] = {32, 42, 50, 52, 55, 61, 67, 74, 80, 92, 100};
    // The clamp lets a career of 14 years read entry 10 and a negative number read entry 0.
    return kMinimum[std::clamp(yearsInLeague, 0, 10)];
}

void CPlayer::SignMinimumContract()
{
    // A contractYear of 0 marks a player without a contract; any other value leaves the existing
    // deal untouched.
    if (contractYear != 0)
        return;
    const int minimum = MinimumSalary(yearsPro);
    birdYears = 0;
    contractYear = 1;
    contractYears = 1;
    // Clears the later years too, so that amounts of an earlier, longer contract don't linger
    // behind the one-year deal.
    for (int& s : salary)
        s = 0;
    salary[1] = minimum;
    currentSalary = minimum;
    contractRemaining = minimum;
}

int CPlayer::SalaryOfYear(int year) const { return year >= 0 && year <= kContractYears ? salary[year] : 0; }

void CPlayer::UpdateContractFigures()
{
    // The loop reads salary[j], so the length is capped at the table's last year. With salaries
    // 100, 110, 120, length 3 and year 2, the total is 330, the remainder 230 and the current
    // salary 110.
    const int length = std::min(contractYears, kContractYears);
    contractTotal = 0;
    contractRemaining = 0;
    for (int j = 1; j <= length; ++j) {
        contractTotal += salary[j];
        if (j >= contractYear)
            contractRemaining += salary[j];
    }
    currentSalary = SalaryOfYear(contractYear);
    // Compares the stored length, not the capped one: a length of 8 ends in year 8, although years
    // 7 and 8 pay nothing.
    contractEnds = contractYear == contractYears;
}

// ---------------------------------------------------------------------------------------------
// Values

namespace {

// The scoring and the other terms of the statistical value, unweighted.
double ScoringTerm(int made, int attempted, int threes, int ftMade, int ftAttempted)
{
    // A made shot is worth 1, a three 1 more, and a miss costs 2/3. A made free throw nets 1/2, a
    // missed one -1/3. For 8 of 17 shots with 2 threes and 4 of 5 free throws: 10 - 6 + 4 - 2.5 +
    // 1/6, about 5.67. The 2.0 keeps the division out of whole numbers.
    return static_cast<double>(made + threes) - (attempted - made) * 2.0 / 3.0 + ftMade - ftAttempted * 0.5 +
           (ftAttempted - ftMade) / 6.0;
}

double OtherTerm(int reb, int offReb, int stl, int to, int blk, int ast)
{
    // Expects reb to include the offensive rebounds, which then count 2/3 against 1/3 for the
    // others: 6 rebounds, 2 of them offensive, give 4/3 + 4/3.
    return (reb - offReb) / 3.0 + offReb * 2.0 / 3.0 + stl - to + blk + ast * 0.8;
}

}  // namespace

double CPlayer::StatValueOf(int made, int attempted, int threes, int ftMade, int ftAttempted, int reb, int offReb,
                            int stl, int to, int blk, int ast)
{
    return 1.5 * ScoringTerm(made, attempted, threes, ftMade, ftAttempted) +
           0.75 * OtherTerm(reb, offReb, stl, to, blk, ast);
}

// Leaves the total over all games in statValue, not a per-game figure; CalcValuePerGame does that
// division.
void CPlayer::CalcStatValue(int mode)
{
    int made = fieldGoalsMade;
    int attempted = fieldGoalsAttempted;
    int reb = rebounds;
    // StatValueOf wants threes within the field goals and offensive rebounds within the rebounds.
    // Mode 2 takes the counts as already holding them; any other mode adds them first, in local
    // copies, so the player's counters stay as they are.
    if (mode != 2) {
        made += threesMade;
        attempted += threesAttempted;
        reb += offensiveRebounds;
    }
    statValue = StatValueOf(made, attempted, threesMade, freeThrowsMade, freeThrowsAttempted, reb, offensiveRebounds,
                            steals, turnovers, blocks, assists);
}

void CPlayer::CalcValuePerGame(int injuryGamesNow)
{
    // A player out for five games or more is worth 0 now, whatever his statistics; the test on
    // games also guards the division below.
    if (injuryGamesNow < 5 && games > 0) {
        // Four ratings of 5 cancel the 20, so defense is a bonus or a penalty around the middle of
        // the 1..9 scale.
        const int defense = outsideDefense + drivingDefense + postDefense + transitionDefense - 20;
        // The defensive part is per 48 minutes: ratings adding up to 28 leave 8, a quarter of that
        // is 2, and 2400 minutes make it 100, which over 80 games adds 1.25 a game.
        valuePerGame = (defense * 0.25 * minutes / 48 + statValue) / games;
    } else {
        valuePerGame = 0;
    }
}

namespace {

double AgeAdjusted(double value, int age, int t, int s, int i)
{
    // One percent is lost for each year past 27, so 0.97 at 30; the cap keeps younger players at
    // 1, as their growth is handled by g.
    double c = 1 - (age - 27) * 0.01;
    if (c > 1)
        c = 1;
    // Talent and skill of 3 make the last factor (4 + 4) * 0.125 = 1, so a 22-year-old gains 5 *
    // 0.03, a factor of 1.15. Higher levels steepen the gain; from 27 on g is 1.
    const double g = 1 + (27 - std::min(age, 27)) * 0.03 * ((t + 1) + (s + 1)) * 0.125;
    // Three levels of 3 add up to 100 with the 91, which makes this factor neutral; each level
    // more or less moves the value by one percent.
    return value * c * g * (t + s + i + 91) * 0.01;
}

// A coach's view of a 1..5 level through one of his orderings; levels outside the table read
// its nearest entry.
int View(const int* ordering, int level) { return ordering ? ordering[std::clamp(level, 0, 5)] : level; }

// The weight of one preference ordering: 1 ± its distance from 1,2,3,4,5 in hundredths.
double OrderingWeight(const int* o)
{
    // Without an ordering the counts keep their plain weight.
    if (!o)
        return 1;
    const double d =
        (std::abs(o[1] - 1) + std::abs(o[2] - 2) + std::abs(o[3] - 3) + std::abs(o[4] - 4) + std::abs(o[5] - 5)) * 0.01;
    // The first entry decides the direction. The order 5,4,3,2,1 is 12 away and weighs 1.12, while
    // 2,1,3,4,5 is 2 away and weighs 0.98; 1,2,3,4,5 weighs exactly 1.
    return o[1] > 3 ? 1 + d : 1 - d;
}

}  // namespace

void CPlayer::CalcAgeAdjustedValue() { ageAdjustedValue = AgeAdjusted(valuePerGame, age, talent, skill, intangibles); }

// Writes the same field as CalcAgeAdjustedValue, so whichever ran last determines what GetValue(1)
// returns. A null table leaves that level as it is.
void CPlayer::CalcCoachAgeAdjustedValue(const int* talentView, const int* skillView, const int* intangiblesView)
{
    ageAdjustedValue = AgeAdjusted(valuePerGame, age, View(talentView, talent), View(skillView, skill),
                                   View(intangiblesView, intangibles));
}

// StatValueOf's formula with each count weighted by the coach's preferences; five null orderings
// give the same result. The arguments come in a different order than there: offReb stands before
// reb, and ast before stl. The result replaces statValue, so a CalcValuePerGame afterwards works
// from the coach's view.
void CPlayer::CalcCoachStatValue(int made, int attempted, int threes, int /*threesTried*/, int ftMade, int ftAttempted,
                                 int offReb, int reb, int ast, int stl, int to, int blk, const int* scoring,
                                 const int* shooting, const int* rebounding, const int* ballHandling,
                                 const int* defense)
{
    const double A = OrderingWeight(scoring);
    const double M = OrderingWeight(shooting);
    const double R = OrderingWeight(rebounding);
    const double T = OrderingWeight(ballHandling);
    const double S = OrderingWeight(defense);
    // Attempts carry the scoring weight and made shots the shooting weight, so a miss is the
    // difference of two weighted counts rather than a weighted miss.
    const double scoringTerm = M * (made + threes) - (A * attempted - M * made) * 2 / 3 + M * ftMade -
                               0.5 * A * ftAttempted + (A * ftAttempted - M * ftMade) / 6;
    const double otherTerm =
        (R * reb - R * offReb) / 3 + R * offReb * 2 / 3 + S * stl - T * to + S * blk + 0.8 * T * ast;
    statValue = 1.5 * scoringTerm + 0.75 * otherTerm;
}

// ---------------------------------------------------------------------------------------------
// Block values and defensive scores

namespace {

using ValueCounts = CBlockCounts;

ValueCounts BaseCounts(const CPlayer& p)
{
    // Filled by position, so the order must follow the members of CBlockCounts. The base rebounds
    // are totals, hence the subtraction.
    return {p.games,
            p.minutes,
            p.fieldGoalsMade,
            p.fieldGoalsAttempted,
            p.threesMade,
            p.threesAttempted,
            p.freeThrowsMade,
            p.freeThrowsAttempted,
            p.offensiveRebounds,
            p.rebounds - p.offensiveRebounds,
            p.assists,
            p.steals,
            p.turnovers,
            p.blocks,
            p.fouls};
}

double BlockValue(const ValueCounts& b, double leagueRate)
{
    if (b.games == 0)
        return 0;
    const double g = b.games;
    const double production =
        CPlayer::StatValueOf(b.fgm, b.fga, b.tpm, b.ftm, b.fta, b.orb + b.drb, b.orb, b.stl, b.to, b.blk, b.ast);
    // Production per game above what the league rate yields in the same minutes, moved to centre
    // on 100. At a rate of 16, 30 minutes a game are expected to give 10; a player producing 15
    // gets 105.
    const double v = production / g - (b.minutes / g) * leagueRate * (1.0 / 48) + 100;
    // A share of one half is average and comes out as 0. A v of 105 gives a share of about 0.653,
    // which over 80 games is 52.3 - 40, or 12.3.
    return ValueShare(v) * g - g * 0.5;
}

double DefenseScore(const ValueCounts& b)
{
    if (b.minutes <= 0)
        return 0;
    const double d = b.drb * (1.0 / 3);
    // Minutes recorded without a game count as one game, which avoids dividing by zero.
    const double perGame = (d + b.blk + b.stl - b.pf) / (b.games != 0 ? b.games : 1);
    const int twoAttempts = b.fga - b.tpa;
    const double drawn = twoAttempts > 0 ? double(b.fta) / twoAttempts : 0.0;
    // d * 3 is the defensive rebounds again, so this is offensive rebounds per defensive one.
    const double offensive = d > 0 ? b.orb / (d * 3) : 0.0;
    return perGame + drawn - offensive;
}

double MakesPlayersBetter(const ValueCounts& b, double l2a, double lfa, double l3a, double lv, double lor, double ldr,
                          double las, double lst, double lto, double lbk)
{
    // Divides the sums below and isn't checked here: the caller must pass a block with minutes.
    const double m = b.minutes;
    const double v =
        ScoringTerm(b.fgm, b.fga, b.tpm, b.ftm, b.fta) + OtherTerm(b.orb + b.drb, b.orb, b.stl, b.to, b.blk, b.ast);
    const int twoAttempts = b.fga - b.tpa;
    // The player's own accuracy applied to the league's average attempts: at 14 attempts per 48
    // minutes, a player making 45 of 90 gets 7. Without attempts the term is 0.
    const double x2 = twoAttempts != 0 ? l2a * (b.fgm - b.tpm) / twoAttempts : 0.0;
    const double x3 = b.tpa != 0 ? l3a * b.tpm / b.tpa : 0.0;
    const double xf = b.fta != 0 ? lfa * b.ftm / b.fta : 0.0;
    const double q = x2 - (2.0 / 3) * (l2a - x2 + x3) + xf - lfa / 2 + (lfa - xf) / 6 + 16 * b.drb / m +
                     32 * b.orb / m + 48 * (b.stl - b.to + b.blk) / m;
    const double s = 0.8 * las + (2.0 / 3) * lor + ldr / 3 + lst - lto + lbk;
    return (48 * v / m - lv) - (q - s);
}

}  // namespace

// The power makes the curve steep around 100: 90 gives about 0.20, 100 gives 0.5 and 110 about
// 0.78.
double ValueShare(double v) { return v > 0 ? 1 / (1 + std::pow(100 / v, 13)) : 0.0; }

CBlockCounts StatLineCounts(const CStatLine& s)
{
    // The line counts twos and threes apart, so they are added here, while its rebounds go
    // straight into the defensive place.
    return {s.games,
            s.minutes,
            s.twosMade + s.threesMade,
            s.twosAttempted + s.threesAttempted,
            s.threesMade,
            s.threesAttempted,
            s.freeThrowsMade,
            s.freeThrowsAttempted,
            s.offensiveRebounds,
            s.rebounds,
            s.assists,
            s.steals,
            s.turnovers,
            s.blocks,
            s.fouls};
}

CBlockCounts CPlayer::Counts(StatBlock block) const
{
    return block == kBaseBlock ? BaseCounts(*this) : StatLineCounts(block == kSeasonBlock ? season : playoff);
}

// The pointer leads into this player's own array, so writes through it change him and it is valid
// only as long as he is.
double* CPlayer::Averages(StatBlock block)
{
    return block == kBaseBlock ? baseAverages : block == kSeasonBlock ? seasonAverages : playoffAverages;
}

const double* CPlayer::Averages(StatBlock block) const { return const_cast<CPlayer*>(this)->Averages(block); }

double* CPlayer::Derived(StatBlock block)
{
    return block == kBaseBlock ? baseDerived : block == kSeasonBlock ? seasonDerived : playoffDerived;
}

const double* CPlayer::Derived(StatBlock block) const { return const_cast<CPlayer*>(this)->Derived(block); }

void CPlayer::ComputeMakesPlayersBetter(double l2a, double lfa, double l3a, double lv, double lor, double ldr,
                                        double las, double lst, double lto, double lbk)
{
    for (StatBlock block : {kBaseBlock, kSeasonBlock, kPlayoffBlock}) {
        const ValueCounts b = Counts(block);
        // Keeps MakesPlayersBetter from dividing by zero minutes.
        if (b.minutes > 0)
            Derived(block)[kDerivedMakesPlayersBetter] =
                MakesPlayersBetter(b, l2a, lfa, l3a, lv, lor, ldr, las, lst, lto, lbk);
    }
}

void CPlayer::ComputeValue(double leagueRate, DerivedEntry entry)
{
    auto store = [leagueRate](const ValueCounts& b, double& out) {
        // Minutes without games still pass this test, and BlockValue then stores 0.
        if (b.minutes > 0)
            out = BlockValue(b, leagueRate);
    };
    store(BaseCounts(*this), baseDerived[entry]);
    store(StatLineCounts(season), seasonDerived[entry]);
    store(StatLineCounts(playoff), playoffDerived[entry]);
}

void CPlayer::ComputeDefenseScores()
{
    baseDerived[kDerivedDefenseScore] = DefenseScore(BaseCounts(*this));
    seasonDerived[kDerivedDefenseScore] = DefenseScore(StatLineCounts(season));
    playoffDerived[kDerivedDefenseScore] = DefenseScore(StatLineCounts(playoff));
}

// ---------------------------------------------------------------------------------------------
// Derived ratings

namespace {

// One statistics block as the derived ratings read it.
struct Block {
    double m2, a2, d, min, ftm, fta, tpm, tpa, orb, ast, stl, to, blk, pf;
    // Rounded down before the conversion: 7 assists count as 3.
    double halfAssists;  // assists / 2 in whole numbers
};

Block BaseBlock(const CPlayer& p)
{
    return {double(p.fieldGoalsMade),
            double(p.fieldGoalsAttempted),
            double(p.rebounds),
            double(p.minutes),
            double(p.freeThrowsMade),
            double(p.freeThrowsAttempted),
            double(p.threesMade),
            double(p.threesAttempted),
            double(p.offensiveRebounds),
            double(p.assists),
            double(p.steals),
            double(p.turnovers),
            double(p.blocks),
            double(p.fouls),
            double(p.assists / 2)};
}

Block LineBlock(const CStatLine& s)
{
    return {double(s.twosMade - s.threesMade),
            double(s.twosAttempted - s.threesAttempted),
            double(s.rebounds - s.offensiveRebounds),
            double(s.minutes),
            double(s.freeThrowsMade),
            double(s.freeThrowsAttempted),
            double(s.threesMade),
            double(s.threesAttempted),
            double(s.offensiveRebounds),
            double(s.assists),
            double(s.steals),
            double(s.turnovers),
            double(s.blocks),
            double(s.fouls),
            double(s.assists / 2)};
}

// p / q, 0 when q is not above 0.
double Ratio(double p, double q) { return q > 0 ? p / q : 0; }

double OutsideOffense(const Block& b)
{
    double r = Ratio(b.ftm, b.fta);
    // Returns ahead of the shift below, so a block without minutes rates 0 and not the 5 that an
    // even balance gives.
    if (b.min == 0)
        return 0;
    r = r + 48 * (2 * b.m2 + 3 * b.tpm - b.fta - b.orb - (b.a2 - b.m2) - (b.tpa - b.tpm)) / b.min;
    return (r + 10) * 0.5;
}

double DrivingOffense(const Block& b)
{
    if (b.min == 0)
        return 0;
    return 48 * ((b.m2 + b.fta) / 6 + b.halfAssists) / b.min + Ratio(2 * b.orb, b.d);
}

double PostOffense(const Block& b)
{
    if (b.min == 0)
        return 0;
    // A block with minutes but no other counts still rates 1.125 * 2 = 2.25, because an absent
    // rebound ratio reads as 0.
    return 1.125 * (48 * ((b.orb * 0.8 + b.d / 3) * Ratio(b.m2, b.a2) + b.fta * 0.6 - b.to * 0.8) / b.min +
                    (1 - Ratio(b.orb, b.d)) + 1);
}

double TransitionOffense(const Block& b)
{
    if (b.min == 0)
        return 0;
    // In 2400 minutes, 60 offensive rebounds, 240 free throws, 301 assists and a d of 300 give 48
    // * (150 + 150 - 100) / 2400 = 4. Many rebounds in d can push the rating below 0.
    return 48 * ((b.orb + b.fta) * 0.5 + b.halfAssists - b.d / 3) / b.min;
}

double OutsideDefense(const Block& b)
{
    if (b.min == 0)
        return 0;
    return 2 * ((1 - Ratio(b.orb, b.d)) + Ratio(b.fta, b.a2)) + 48 * (b.blk / 4 + b.stl - b.pf / 4) / b.min +
           10 * (b.d + b.orb) / b.min + Ratio(b.stl, b.blk + b.stl) + Ratio(b.blk, b.pf);
}

double DrivingDefense(const Block& b)
{
    if (b.min == 0)
        return 0;
    // The 64 is 48 * 4/3, so the per-48-minute part carries the same 4/3 weight as the ratios.
    return 4.0 / 3.0 *
               (Ratio(b.fta, b.a2) + Ratio(b.d, b.a2) + Ratio(b.stl, b.blk + b.stl) + Ratio(b.stl, b.pf) +
                Ratio(b.ast + b.d, b.ast + b.d + b.to)) +
           64 * (b.stl - b.pf / 4) / b.min;
}

double PostDefense(const Block& b)
{
    if (b.min == 0)
        return 0;
    return 48 * (b.orb * 2 / 3 + b.blk + b.d / 3 - b.pf / 4) / b.min + Ratio(2 * b.fta, b.a2) - Ratio(b.orb, b.d);
}

double TransitionDefense(const Block& b)
{
    if (b.min == 0)
        return 0;
    return 1.5 * (48 * (b.stl - b.pf / 4) / b.min + 2 * (1 - Ratio(b.orb, b.d)) + Ratio(b.stl, b.blk + b.stl) +
                  Ratio(b.fta, b.a2) + 0.5);
}

// Stores a result for all three blocks unconditionally: a block without minutes is overwritten
// with 0, where ComputeValue would keep the old figure.
void Derive(CPlayer& p, int entry, double (*formula)(const Block&))
{
    p.baseDerived[entry] = formula(BaseBlock(p));
    p.seasonDerived[entry] = formula(LineBlock(p.season));
    p.playoffDerived[entry] = formula(LineBlock(p.playoff));
}

}  // namespace

// These eight store raw results, neither rounded nor limited to 1..9, and leave the whole-number
// game ratings such as outsideOffense alone.
void CPlayer::CalcOutsideOffense() { Derive(*this, kDerivedOutsideOffense, OutsideOffense); }
void CPlayer::CalcDrivingOffense() { Derive(*this, kDerivedDrivingOffense, DrivingOffense); }
void CPlayer::CalcPostOffense() { Derive(*this, kDerivedPostOffense, PostOffense); }
void CPlayer::CalcTransitionOffense() { Derive(*this, kDerivedTransitionOffense, TransitionOffense); }
void CPlayer::CalcOutsideDefense() { Derive(*this, kDerivedOutsideDefense, OutsideDefense); }
void CPlayer::CalcDrivingDefense() { Derive(*this, kDerivedDrivingDefense, DrivingDefense); }
void CPlayer::CalcPostDefense() { Derive(*this, kDerivedPostDefense, PostDefense); }
void CPlayer::CalcTransitionDefense() { Derive(*this, kDerivedTransitionDefense, TransitionDefense); }

void CPlayer::CalcAllDerivedRatings()
{
    CalcOutsideOffense();
    CalcDrivingOffense();
    CalcPostOffense();
    CalcTransitionOffense();
    CalcOutsideDefense();
    CalcDrivingDefense();
    CalcPostDefense();
    CalcTransitionDefense();
}
