// The yearly change of every player's rating line and game ratings at the start of the
// off-season: age against prime age, career projections, the coach's development and chance.
#include "offseason/CareerManager.h"

#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/Random.h"
#include "model/Rounding.h"
#include "platform/Progress.h"

#include <algorithm>

namespace {

// The coach's development ratings among his 23 ratings.
enum Development : int {
    kTalent = 3,
    kSkill = 4,
    kIntangibles = 5,
    kScoring = 6,
    kShooting = 7,
    kRebounding = 8,
    kBallHandling = 9,
    kDefense = 10,
};

// num / den, or `none` when den is 0: a player without games, minutes or attempts has no rate,
// and the step that would use it keeps what it has.
double Ratio(double num, double den, double none = 0) { return den == 0 ? none : num / den; }

// The coach's rating counts half as much as the player's own: development 5 with rating 3 gives 2
// + 2 = 4, and development 3 with rating 3 gives 1 + 2 = 3. The lower bound of 1 also keeps the
// later RandomInt(10 * WholePart(...)) calls at 10 or more.
double Potential(int development, int rating) { return std::clamp((development - 1) * 0.5 + (rating - 1), 1.0, 5.0); }

// One game rating's step: +1 or -1 (sometimes doubled) with odds of threshold in 18.
int RatingStep(double m, int threshold)
{
    // Rise and fall use separate draws, and m decides which of them can count. With threshold 3 a
    // step comes in 3 of 18 cases. An m of exactly 1 belongs to the falling side.
    int step = 0;
    if (RandomInt(18) <= threshold && m > 1)
        step = 1;
    else if (RandomInt(18) <= threshold && m <= 1)
        step = -1;
    // One step in 18 is doubled, so a rating moves by at most 2 a year.
    if (step != 0 && RandomInt(18) <= 1)
        step *= 2;
    return step;
}

}  // namespace

// Returns the coached change in two forms: s is a factor for counts, g the bare gain or loss that
// percentages apply to their distance from 1000. Development 3 leaves m alone. Development 5 turns
// 1.2 into 1.24 and 0.8 into 0.84, so a good coach enlarges gains and softens losses.
CCareerManager::CScaled CCareerManager::ScaleByCoach(double m, int development)
{
    const int w = m >= 1 ? development - 3 : 3 - development;
    const double g = (1 + 0.1 * w) * (m - 1);
    return {g + 1, g};
}

// Draws a yearly factor around 1 from a (years left until prime age, negative once past it), x (a
// divisor that damps the age effect) and v (the potential, which tilts the odds).
double CCareerManager::RandomRatingChange(int a, double x, double v)
{
    if (v == 0)
        v = 3;
    // Growth is strongest at four years before the prime and lower further out: a of 4, 5 and 6
    // gives 6, 5 and 4.
    const int years = a < 4 ? a : 10 - a;
    const double b = Ratio(years, x);
    // At prime age there is no direction, so a random one between -2 and 2 takes its place.
    const double d = b == 0 ? RandomReal(4.0) - 2 : b;
    double e = 0;
    // A quarter of the draws add a surprise of up to 4 either way. A quarter of those are redrawn
    // with up to 8, and a quarter of these again with up to 16.
    if (RandomReal(1.0) <= 0.25) {
        e = RandomReal(8.0) - 4;
        if (RandomReal(1.0) <= 0.25) {
            e = RandomReal(16.0) - 8;
            if (RandomReal(1.0) <= 0.25)
                e = RandomReal(32.0) - 16;
        }
    }
    const double t = d + e;
    // Potential 3 gives f = 1, the same spread for gains and losses. Potential 5 gives 1.5, so t =
    // 2 can gain up to 6 percent while t = -2 loses at most 2 percent; potential 1 reverses this.
    const double f = (v + 1) * 0.25;
    if (t > 0)
        return (RandomReal(2 * f * t) + 100) * 0.01;
    if (t < 0)
        return (100 - RandomReal(-2 * (2 - f) * t)) * 0.01;
    return 1;
}

void CCareerManager::ChangePlayerRatings()
{
    ProgressMessage("Changing Player Ratings");
    ProgressRange(1, 20);
    const int teams = std::max(m_nTeamCount, 1);
    for (int k = 0; k < kPlayerSlots; ++k) {
        // Slots run in blocks of kRosterPlaces per team starting at slot 1. Slots beyond the last
        // team's block have no coach of their own and borrow a random team's.
        int team = (k - 1) / kRosterPlaces;
        if (team >= m_nTeamCount)
            team = std::clamp(RandomInt(teams) - 1, 0, kMaxTeams - 1);
        ProgressPos(k / 29 + 1);
        CPlayer& p = m_pPlayers[k];
        if (p.fullName.empty())
            continue;
        ChangeRatings(p, m_coaches[team], k);
    }
}

// Works on local figures and writes the line back only at the end, because later steps still need
// last season's rates. The slot k must be the one p stands in, since it also indexes the
// projections and prime age.
void CCareerManager::ChangeRatings(CPlayer& p, const CStaffMember& coach, int k)
{
    const int* dev = coach.ratings;
    // Position class 1 PG .. 5 C; any other text counts as a point guard.
    const int c = std::max(CLeagueData::PositionBucket(p.position), 1);
    // Working figures; a damaged line's negative counts start from 0.
    auto count = [](int value) { return std::max(value, 0); };
    const int oldGames = count(p.games);
    const int oldMinutes = count(p.minutes);
    const int storedA3 = count(p.threesAttempted);
    const int storedAS = count(p.assists);
    const int storedTO = count(p.turnovers);
    const int storedST = count(p.steals);
    int M2 = count(p.fieldGoalsMade - p.threesMade);
    int A2 = count(p.fieldGoalsAttempted - p.threesAttempted);
    int AF = count(p.freeThrowsAttempted);
    int FM = count(p.freeThrowsMade);
    int M3 = count(p.threesMade);
    int A3 = storedA3;
    int OR = count(p.offensiveRebounds);
    int DR = count(p.rebounds - p.offensiveRebounds);
    int AS = storedAS;
    int ST = storedST;
    int TO = storedTO;
    int BL = count(p.blocks);
    int FO = count(p.fouls);

    // Two-point attempts are raised to at least the offensive rebounds, with makes raised in
    // proportion: 10 of 20 with 40 rebounds becomes 20 of 40. The makes must be scaled first,
    // while A2 still holds the old attempts.
    if (A2 < OR) {
        M2 = WholePart(Ratio(static_cast<double>(OR) * M2, A2));
        A2 = OR;
    }
    // Percentages are kept in thousandths, so 450 means .450.
    int P2 = WholePart(Ratio(M2, A2) * 1000);
    int PF = WholePart(Ratio(FM, AF) * 1000);
    // Raised only after PF was taken, so the added attempts do not lower the percentage; FM is
    // worked out again from both below.
    AF = std::max(AF, WholePart(OR * 0.25));
    int P3 = WholePart(Ratio(M3, A3) * 1000);
    const double oldValue = p.statValue;

    const double VT = Potential(dev[kTalent], m_nTalent[k]);
    const double VS = Potential(dev[kSkill], m_nSkill[k]);
    const double VI = Potential(dev[kIntangibles], m_nIntangibles[k]);
    int a = m_nPrimeAge[k] - p.age;
    // From seven years out the value stays at 3, which continues the 6, 5, 4 of RandomRatingChange
    // and keeps 10 - a from reaching zero or below for very young players.
    if (a >= 7)
        a = 3;
    const int intangibles = m_nIntangibles[k];
    // The divisor is spreadBase plus 1 to 3, drawn anew for each statistic, so a higher base means
    // a weaker pull of age.
    auto change = [&](int spreadBase, double v) {
        const double x = RandomInt(3) + spreadBase;
        return RandomRatingChange(a, x, v);
    };

    // Two-point attempts and percentage.
    A2 = WholePart(ScaleByCoach(change(1, VT), dev[kScoring]).s * A2);
    {
        double m = change(1, VT);
        // A jump above 12.5 percent is dropped altogether, not cut to the limit.
        if (m > 1.125)
            m = 1;
        if (m < 0)
            m = 0;
        // The gain applies to the shots still missed: 450 with g = 0.02 adds 11 and gives 461.
        P2 += WholePart(ScaleByCoach(m, dev[kShooting]).g * (1000 - P2));
        if (P2 > 600)
            P2 = 600 + RandomInt(10 * WholePart(VT));
        if (P2 < 0)
            P2 = 0;
        M2 = WholePart(P2 * 0.001 * A2);
    }
    // Free throws.
    {
        double m = change(1, VT);
        // With a chance of intangibles in 120, the factor is replaced by one worth about one more
        // attempt per 48 minutes, or half of one for a center: R = 4 gives 1.25, or 1.125 at " C".
        if (RandomInt(120) <= intangibles) {
            const double R = Ratio(AF, oldMinutes) * 48;
            if (R > 0)
                m = 1 + 1 / (p.position == " C" ? 2 * R : R);
        }
        AF = WholePart(ScaleByCoach(m, dev[kScoring]).s * AF);
    }
    {
        const double g = ScaleByCoach(change(1, VT), dev[kShooting]).g;
        // Intangibles shift the percentage directly: VI = 3 gives -6 to 6 thousandths, VI = 5
        // gives -6 to 14.
        const int n = WholePart(RandomReal(4 * VI) - 6);
        PF = PF + WholePart(g * (1000 - PF)) + n;
        if (PF >= 950)
            PF = 940 + RandomInt(20);
        if (PF < 0)
            PF = 0;
        FM = WholePart(PF * 0.001 * AF);
    }
    // Three-pointers.
    const double R3 = Ratio(storedA3, oldMinutes) * 48;
    bool newShooter = false;
    {
        double m = change(1, VT);
        if (RandomInt(120) <= intangibles) {
            if (R3 > 0)
                m = 1 + 1 / R3;
            newShooter = true;
        }
        A3 = WholePart(ScaleByCoach(m, dev[kScoring]).s * A3);
    }
    {
        const double g = ScaleByCoach(change(2, VT), dev[kShooting]).g;
        const int n = WholePart(RandomReal(2 * VI) - 3);
        // Attempts follow accuracy: going from 300 to 330 turns 100 attempts into 110. P3 takes
        // the new figure only afterwards, as the ratio needs the old one.
        const int next = P3 + WholePart(g * (1000 - P3)) + n;
        // Without a percentage to follow, the attempts start again from a small record below.
        A3 = P3 == 0 ? 0 : WholePart(static_cast<double>(next) / P3 * A3);
        P3 = next;
        if (A3 <= 3) {
            const int kind = RandomInt(3);
            if (kind == 1) {
                A3 = RandomInt(6) + 3;
                M3 = RandomInt(2) - 1;
            } else if (kind == 2) {
                A3 = RandomInt(9) + 9;
                M3 = RandomInt(3);
            } else {
                A3 = RandomInt(3);
                M3 = 0;
            }
            // Keeps the fresh record within twice the stored attempts. M3 may then exceed A3, but
            // it only feeds the percentage, which is capped below before M3 is computed again.
            if (storedA3 < A3 * 0.5)
                A3 = storedA3 == 0 ? RandomInt(3) : 2 * storedA3;
            P3 = WholePart(Ratio(M3, A3) * 1000);
        }
        if (newShooter && P3 < 300)
            P3 = 300 + RandomInt(60);
        if (P3 > 450)
            P3 = 450 + RandomInt(10 * WholePart(VS));
        if (P3 < 0)
            P3 = 0;
        // Frequent shooters get a minimum percentage: 10 attempts per 48 minutes call for at least
        // 120.
        if (P3 < 12 * R3) {
            P3 = WholePart(12 * R3);
            if (P3 > 240)
                P3 = 230 + RandomInt(20);
        }
        M3 = WholePart(P3 * 0.001 * A3);
    }
    // Rebounds, with each position's least offensive share.
    OR = WholePart(ScaleByCoach(change(1, VS), dev[kRebounding]).s * OR);
    DR = WholePart(ScaleByCoach(change(1, VS), dev[kRebounding]).s * DR);
    {
        const int rebounds = OR + DR;
        // A divisor, not a count: a point guard with 1 offensive rebound among 36 is below 1/12
        // and gets 36 / 12 = 3.
        const int floor = p.position == "PG" ? 12 : (p.position == "SG" || p.position == "SF") ? 8 : 6;
        if (rebounds > 0 && static_cast<double>(OR) / rebounds < 1.0 / floor)
            OR = rebounds / floor;
    }
    // Assists, steals, turnovers, blocks and fouls.
    AS = WholePart(ScaleByCoach(change(0, VS), dev[kBallHandling]).s * AS);
    {
        const double m = change(1, VS);
        double s = ScaleByCoach((m - 1) * 1.2 + 1, dev[kDefense]).s;
        // A rate this low is replaced by a small random drift that ignores age and coach.
        if (Ratio(storedST, oldMinutes) * 48 < 0.5)
            s = 0.9 + RandomReal(0.2);
        ST = WholePart(s * ST);
    }
    {
        double m = change(1, VS);
        if (Ratio(storedTO, oldMinutes) * 48 < 1)
            m = 0.9 + RandomReal(0.2);
        // More assists bring turnovers at the old ratio: 200 assists rising to 220 with 100
        // turnovers adds 10. Fewer assists add nothing. AS must already hold its new value here.
        const double extra = std::max(Ratio(static_cast<double>(AS - storedAS) * storedTO, storedAS), 0.0);
        const double s = ScaleByCoach((m - 1) * 0.5 + 1, dev[kBallHandling]).s;
        // Fewer turnovers are better, so the factor is mirrored: s = 1.05 multiplies them by 0.95.
        // Fouls do the same below.
        TO = WholePart((2 - s) * TO + extra);
        if (TO > 0 && static_cast<double>(AS) / TO < 0.1)
            AS = WholePart(TO * 0.1);
    }
    BL = WholePart(ScaleByCoach(change(1, VS), dev[kDefense]).s * BL);
    FO = WholePart((2 - ScaleByCoach(RandomRatingChange(a, 4, VS), dev[kDefense]).s) * FO);

    // Game ratings.
    struct Rating {
        int CPlayer::*field;
        double v;
        int threshold;
    };
    // Position sets the odds: a point guard (c = 1) moves in driving and transition with 5 in 18
    // and in the post with 1 in 18, a center the other way round.
    const Rating ratings[8] = {
        {&CPlayer::outsideOffense, VT, 3}, {&CPlayer::drivingOffense, VT, 6 - c},
        {&CPlayer::postOffense, VT, c},    {&CPlayer::transitionOffense, VT, 6 - c},
        {&CPlayer::outsideDefense, VI, 3}, {&CPlayer::drivingDefense, VI, 6 - c},
        {&CPlayer::postDefense, VI, c},    {&CPlayer::transitionDefense, VI, 6 - c},
    };
    int newRatings[8];
    for (int i = 0; i < 8; ++i) {
        const double m = RandomRatingChange(a, 1, ratings[i].v);
        newRatings[i] = std::clamp(p.*ratings[i].field + RatingStep(m, ratings[i].threshold), 1, 9);
    }

    // The new line with the old games and minutes, and its value.
    int counts[] = {M2 + M3, A2 + A3, FM, AF, M3, A3, OR, DR, AS, ST, TO, BL, FO};
    p.SetOutsideOffense(newRatings[0]);
    for (int i = 1; i < 8; ++i)
        p.*ratings[i].field = newRatings[i];
    // Taken before the counts are rescaled, so the change in playing time does not enter the
    // comparison with the old value.
    const double newValue = CPlayer::StatValueOf(counts[0], counts[1], M3, FM, AF, OR + DR, OR, ST, TO, BL, AS);
    p.statValue = newValue;

    // Playing time for the coming season, by the change of value.
    double q = Ratio(newValue, oldValue, 1);
    // A ratio misleads with negative values (-10 to -5 would give 0.5 for an improvement), so only
    // the direction counts, with up to 10 percent either way.
    if (newValue < 0 || oldValue < 0)
        q = newValue > oldValue ? 1 + RandomReal(0.1) : 1 - RandomReal(0.1);
    const int minutesNow = WholePart(oldMinutes * q);
    const double perGame = std::min(Ratio(minutesNow, oldGames), 40.0);
    const double perGameNext = perGame - 1 + RandomReal(2.0);
    double target = 82;
    if (m_nSeasonGames > 0) {
        // Last season's games are projected onto 82. Above 70 they stand; otherwise minutes per
        // game decide, so 15 minutes gives 65 and 20 or more gives 70.
        const double g82 = static_cast<double>(oldGames) / m_nSeasonGames * 82;
        target = g82 > 70 ? g82 : std::min(perGameNext + 50, 70.0);
    }
    const int games = std::clamp(WholePart((0.95 + RandomReal(0.1)) * target * q), 0, 82);
    // At least 1, even with no games, so next year's per-minute rates have a divisor.
    const int minutes = std::max(WholePart(games * perGameNext), 1);

    // Every count follows the new minutes; a player without minutes keeps his counts.
    for (int& value : counts) {
        if (oldMinutes > 0)
            value = WholePart(static_cast<double>(value) / oldMinutes * minutes);
        value = std::max(value, 0);
    }
    p.games = games;
    p.minutes = minutes;
    p.fieldGoalsMade = counts[0];
    p.fieldGoalsAttempted = counts[1];
    p.freeThrowsMade = counts[2];
    p.freeThrowsAttempted = counts[3];
    p.threesMade = counts[4];
    p.threesAttempted = counts[5];
    p.offensiveRebounds = counts[6];
    // The stored rebounds are the total, while counts[7] holds only the defensive ones split off
    // at the start.
    p.rebounds = counts[6] + counts[7];
    p.assists = counts[8];
    p.steals = counts[9];
    p.turnovers = counts[10];
    p.blocks = counts[11];
    p.fouls = counts[12];
}
