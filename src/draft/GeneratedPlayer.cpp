/*
 * Builds a new player's season line and ratings from ten template players, and gathers the players
 * who can serve as templates. CollectTemplates fills the pool the generators pick from.
 * FillGeneratedLine then works in figures per game: it takes rates per minute from the templates,
 * values the line to find its minutes, rescales and limits the figures, and multiplies them by the
 * games into whole totals. The ratings follow the totals. Name, age and position are the caller's
 * to set.
 */
#include "draft/GeneratedPlayer.h"

#include "draft/DraftClass.h"
#include "model/Random.h"
#include "model/Rounding.h"

// Players are matched to these texts by exact comparison, so the blank before the C counts. Entry
// 0 is unused, which lets a draw of 1 to 5 serve as the index.
const char* const kGeneratedPositionText[6] = {"", "PG", "SG", "SF", "PF", " C"};

namespace {

// made / attempted, 0 without attempts.
double Pct(double made, double attempted) { return attempted > 0 ? made / attempted : 0; }

// A template's total as a rate per minute; a template without minutes gives nothing.
double PerMinute(const CPlayer& t, int total) { return t.minutes > 0 ? static_cast<double>(total) / t.minutes : 0; }

// One player's figures per game while he is being built.
struct GameLine {
    // Threes are kept apart from two-pointers here, while a CPlayer's field goals include them.
    // The figures stay fractional until the totals are written.
    double twoM = 0, twoA = 0, threeM = 0, threeA = 0, ftM = 0, ftA = 0;
    double orb = 0, drb = 0, ast = 0, stl = 0, to = 0, blk = 0, pf = 0;
};

// A derived figure as a 1..9 game rating, a little below the figure at random.
int RatingFrom(double figure)
{
    // The draw of 1 to 3 less 3 takes off 0 to 2: a figure of 6.2 gives 4, 5 or 6. The limits
    // below then hold the ends of the scale.
    int r = RoundHalfDown(figure) + RandomInt(3) - 3;
    return r < 1 ? 1 : (r > 9 ? 9 : r);
}

// 2, or once in eight a draw of 1..3.
int ClutchLike() { return RandomInt(8) == 1 ? RandomInt(3) : 2; }

}  // namespace

// G must be above 0, since the games are divided by it, and all ten pointers must be set; one
// player may stand in several of them.
double FillGeneratedLine(CPlayer& p, const CPlayer* const (&T)[kGeneratorTemplates], int G, const GeneratorStyle& style)
{
    const double B = style.B;
    const double B2 = style.B2;
    const int g = WholePart(static_cast<double>(T[0]->games) / G * 82);
    // A model with too few games for one of 82 still gives his minutes a game.
    const double m0 = static_cast<double>(T[0]->minutes) / (g > 0 ? g : 1);

    GameLine l;
    l.twoM = PerMinute(*T[1], T[1]->fieldGoalsMade - T[1]->threesMade) * m0 * B;
    l.twoA = PerMinute(*T[1], T[1]->fieldGoalsAttempted - T[1]->threesAttempted) * m0 * B;
    l.threeM = PerMinute(*T[2], T[2]->threesMade) * m0 * B;
    l.threeA = PerMinute(*T[2], T[2]->threesAttempted) * m0 * B;
    l.ftM = PerMinute(*T[3], T[3]->freeThrowsMade) * m0 * B;
    l.ftA = PerMinute(*T[3], T[3]->freeThrowsAttempted) * m0 * B;
    l.orb = PerMinute(*T[4], T[4]->offensiveRebounds) * m0 * B;
    l.drb = PerMinute(*T[4], T[4]->rebounds - T[4]->offensiveRebounds) * m0 * B;
    l.ast = PerMinute(*T[5], T[5]->assists) * m0 * B;
    l.stl = PerMinute(*T[6], T[6]->steals) * m0 * B2;
    // Turnovers move against the skill factor: with B at 0.8 the shots fall to 0.8 of the model's,
    // turnovers rise to 1.2, and steals and blocks, under B2, fall only to 0.9.
    l.to = PerMinute(*T[7], T[7]->turnovers) * m0 * (2 - B);
    l.blk = PerMinute(*T[8], T[8]->blocks) * m0 * B2;
    l.pf = PerMinute(*T[9], T[9]->fouls) * m0;

    // Made free throws shrink by the same ratio as the tries, so the percentage survives: 6 of 8
    // against 4 two-point tries becomes 3 of 4.
    if (l.ftA > l.twoA) {
        l.ftM *= l.twoA / l.ftA;
        l.ftA = l.twoA;
    }

    const double v = ComputePlayerValue(g, m0, l.twoM, l.twoA, l.threeM, l.threeA, l.ftM, l.ftA, l.orb, l.drb, l.ast,
                                        l.stl, l.to, l.blk);
    // A value of 12 gives 24 plus a draw of 1 to 11, so 25 to 35 minutes. A poor line can come out
    // negative, which the floor of 2 below catches.
    double mpg = RandomInt(11) + 3 * v - 12;
    if (style.capMinutes && mpg > 40)
        mpg = 40 + RandomReal(2.0);
    if (mpg <= 2)
        mpg = 2;

    // The percentages must be taken before the tries are scaled, because the made shots are not
    // scaled with them but worked out anew from these.
    double twoPct = Pct(l.twoM, l.twoA) * B2 * style.twoPctFactor;
    double ftPct = Pct(l.ftM, l.ftA) * B2 * style.ftPctFactor;
    double threePct = Pct(l.threeM, l.threeA) * B2 * style.threePctFactor;

    // A template line without minutes scales to nothing rather than to infinity.
    const double scale = m0 > 0 ? mpg / m0 : 0;
    for (double* figure : {&l.twoA, &l.threeA, &l.ftA, &l.orb, &l.drb, &l.ast, &l.stl, &l.to, &l.blk, &l.pf})
        *figure *= scale;
    // Too good a percentage is drawn anew rather than cut to the limit: .501 to .575 here, .826 to
    // .925 for free throws and .326 to .425 for threes.
    if (twoPct > 5.0 / 9.0)
        twoPct = (500 + RandomInt(75)) / 1000.0;
    l.twoM = twoPct * l.twoA;
    if (ftPct > 8.0 / 9.0)
        ftPct = (825 + RandomInt(100)) / 1000.0;
    l.ftM = ftPct * l.ftA;
    if (threePct > 4.0 / 9.0)
        threePct = (325 + RandomInt(100)) / 1000.0;
    l.threeM = threePct * l.threeA;

    if (l.pf > 4.0)
        l.pf = 4.0 + RandomReal(0.5);
    // Turnovers are raised until the ratio is 3 to 4: 9 assists against 2 turnovers become 9
    // against 2.25 to 3.
    if (l.to > 0 && l.ast > 0 && l.ast / l.to > 3.0)
        l.to = l.ast / (3.0 + RandomReal(1.0));
    // Without rebounds or two-point tries there is nothing to draw fouls from.
    const double inside = l.orb + l.twoA;
    // Tries rise to between a sixth and a fifth of the inside figure, so 12 inside gives 2 to 2.4,
    // at an unchanged percentage.
    if (inside > 0 && l.ftA / inside < 1.0 / 6.0) {
        const double pct = Pct(l.ftM, l.ftA);
        l.ftA = (1.0 / 6.0 + RandomReal(1.0 / 30.0)) * inside;
        l.ftM = pct * l.ftA;
    }

    p.games = g;
    p.minutes = WholePart(g * mpg);
    // Twos and threes are summed before rounding down, so the field goals made cannot fall below
    // the threes made.
    p.fieldGoalsMade = WholePart(g * (l.twoM + l.threeM));
    p.fieldGoalsAttempted = WholePart(g * (l.twoA + l.threeA));
    p.freeThrowsMade = WholePart(g * l.ftM);
    p.freeThrowsAttempted = WholePart(g * l.ftA);
    p.threesMade = WholePart(g * l.threeM);
    p.threesAttempted = WholePart(g * l.threeA);
    p.offensiveRebounds = WholePart(g * l.orb);
    p.rebounds = WholePart(g * (l.orb + l.drb));
    p.assists = WholePart(g * l.ast);
    p.steals = WholePart(g * l.stl);
    p.turnovers = WholePart(g * l.to);
    p.blocks = l.blk == 0 ? (RandomReal(1.0) < 0.5 ? 1 : 0) : WholePart(g * l.blk);
    p.fouls = WholePart(g * l.pf);
    p.depthPG = p.depthSG = p.depthSF = p.depthPF = p.depthC = 0;

    // The ratings are read from baseDerived below, so these calls must stand between the totals
    // and that loop.
    p.CalcOutsideOffense();
    p.CalcOutsideDefense();
    p.CalcDrivingOffense();
    p.CalcDrivingDefense();
    p.CalcPostOffense();
    p.CalcPostDefense();
    p.CalcTransitionOffense();
    p.CalcTransitionDefense();
    static const struct {
        int CPlayer::*rating;
        int entry;
    } kRatings[8] = {{&CPlayer::outsideOffense, kDerivedOutsideOffense},
                     {&CPlayer::outsideDefense, kDerivedOutsideDefense},
                     {&CPlayer::drivingOffense, kDerivedDrivingOffense},
                     {&CPlayer::drivingDefense, kDerivedDrivingDefense},
                     {&CPlayer::postOffense, kDerivedPostOffense},
                     {&CPlayer::postDefense, kDerivedPostDefense},
                     {&CPlayer::transitionOffense, kDerivedTransitionOffense},
                     {&CPlayer::transitionDefense, kDerivedTransitionDefense}};
    for (const auto& r : kRatings)
        p.*r.rating = RatingFrom(p.baseDerived[r.entry]);
    p.clutch = ClutchLike();
    p.consistency = ClutchLike();
    p.supportingCast = 50;
    return l.twoM;
}

// The counts are added to perPosition without clearing it, so the caller passes zeros, and pool
// needs room for last + 1 players. With G at 82 a player needs 20 games and more than 656 minutes,
// so one with just 20 games must have averaged about 33.
int CollectTemplates(const CLeagueData& league, int last, int G, CPlayer* pool, int (&perPosition)[6])
{
    int n = 0;
    for (int i = 1; i <= last; ++i) {
        const CPlayer& p = league.players[i];
        if (p.fullName.empty() || p.games < WholePart(G * 0.25) || !(p.minutes > 8 * G))
            continue;
        pool[++n] = p;
        ++perPosition[CLeagueData::PositionBucket(p.position)];
    }
    return n;
}
