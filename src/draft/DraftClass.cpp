#include "draft/DraftClass.h"

#include "files/FileSpan.h"
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "model/Rounding.h"
#include "offseason/NamePools.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"

#include "model/LeagueLimits.h"
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int kClass = 96;
constexpr int kRecordSize = 200;
constexpr int kTemplateSlots = kLastRostered;  // the fifteen roster slots of the 32 team blocks
constexpr int kTemplates = 10;
constexpr int kPickMissesPerPlayer = 64;

const char* const kPositionText[6] = {"", "PG", "SG", "SF", "PF", " C"};
const char* const kNameLists = "fnames.txt and lnames.txt";

// made / attempted, 0 without attempts.
double Pct(double made, double attempted) { return attempted > 0 ? made / attempted : 0; }

// A template's total as a rate per minute.
double PerMinute(const CPlayer& t, int total) { return static_cast<double>(total) / t.minutes; }

// One prospect's figures per game while he is being built.
struct GameLine {
    double twoM = 0, twoA = 0, threeM = 0, threeA = 0, ftM = 0, ftA = 0;
    double orb = 0, drb = 0, ast = 0, stl = 0, to = 0, blk = 0, pf = 0;
};

int DrawAge()
{
    int a = 20 + RandomInt(4);
    if (a == 24)
        a = 18 + RandomInt(6);
    if (a == 24)
        a = 17 + RandomInt(8);
    return a;
}

// A derived figure as a 1..9 game rating, a little below the figure at random.
int RatingFrom(double figure)
{
    int r = RoundHalfDown(figure) + RandomInt(3) - 3;
    return r < 1 ? 1 : (r > 9 ? 9 : r);
}

// 2, or once in eight a draw of 1..3.
int ClutchLike() { return RandomInt(8) == 1 ? RandomInt(3) : 2; }

// The prime age the writer draws: 27 to 29 and, each time a draw of 1.0 is not above 0.2,
// the next wider range, at most four times; one lower for a player under 22.
int DrawWrittenPrimeAge(int age)
{
    static const int kBase[4] = {25, 24, 23, 22};
    static const int kRange[4] = {5, 7, 9, 11};
    int q = 26 + RandomInt(3);
    for (int stage = 0; stage < 4; ++stage) {
        if (RandomReal(1.0) > 0.2)
            break;
        q = kBase[stage] + RandomInt(kRange[stage]);
    }
    return age < 22 ? q - 1 : q;
}

}  // namespace

double ComputePlayerValue(int flag, double minutes, double twosMade, double twosAttempted, double threesMade,
                          double threesAttempted, double freeThrowsMade, double freeThrowsAttempted,
                          double offensiveRebounds, double defensiveRebounds, double assists, double steals,
                          double turnovers, double blocks)
{
    // No games, or no minutes to spread the line over: no value rather than a division by 0.
    if (flag == 0 || !(minutes > 0))
        return 0;
    const double fg = twosMade + threesMade;
    const double fga = twosAttempted + threesAttempted;
    const double shooting = fg + threesMade - (fga - fg) * 2.0 / 3.0 + freeThrowsMade - freeThrowsAttempted * 0.5 +
                            (freeThrowsAttempted - freeThrowsMade) / 6.0;
    const double other =
        offensiveRebounds * 2.0 / 3.0 + defensiveRebounds / 3.0 + steals - turnovers + blocks + assists * 0.8;
    return (shooting * 1.5 + other * 0.75) / minutes * 48;
}

void CLeagueFile::LoadNameLists(const std::string& firstNamesPath, const std::string& lastNamesPath)
{
    LoadNamePool(firstNamesPath, m_strFirstNames);
    LoadNamePool(lastNamesPath, m_strLastNames);
}

int CLeagueFile::PickPlayerOfPosition(int position, int count, const CPlayer* pool)
{
    if (position < 1 || position > 5 || count < 1)
        return 0;
    const char* text = kPositionText[position];
    // The draw as the generators know it; a pool where the position is rare ends in a direct
    // choice among its players instead of drawing without end.
    for (int miss = 0; miss < kPickMissesPerPlayer * count; ++miss) {
        const int r = RandomInt(count);
        if (pool[r].position == text)
            return r;
    }
    int matches = 0;
    for (int r = 1; r <= count; ++r)
        matches += pool[r].position == text;
    if (matches == 0)
        return 0;
    int nth = RandomInt(matches);
    for (int r = 1; r <= count; ++r)
        if (pool[r].position == text && --nth == 0)
            return r;
    return 0;
}

void CLeagueFile::WriteProspectPool(const std::string& path, bool generate)
{
    if (generate) {
        const int G = m_League.mostGames[0];
        if (G <= 0)
            throw CFileException(path, "The league has no games played to model prospects on.");
        CheckNamePools(m_strFirstNames, m_strLastNames, false, kNameLists);

        // The template pool: rostered players with a name who played a quarter of the games
        // and more than eight minutes a game over the season.
        std::unique_ptr<CPlayer[]> pool(new CPlayer[kTemplateSlots + 1]);
        int n = 0;
        int perPosition[6] = {};
        for (int i = 1; i <= kTemplateSlots; ++i) {
            const CPlayer& p = m_League.players[i];
            if (p.fullName.empty() || p.games < WholePart(G * 0.25) || !(p.minutes > 8 * G))
                continue;
            pool[++n] = p;
            ++perPosition[CLeagueData::PositionBucket(p.position)];
        }
        for (int position = 1; position <= 5; ++position)
            if (perPosition[position] == 0)
                throw CFileException(path, Format("No player at %s has played enough to model prospects on.",
                                                  kPositionText[position][0] == ' ' ? "C" : kPositionText[position]));

        for (int k = 1; k <= kClass; ++k) {
            CPlayer prospect;
            prospect.SetName(DrawPersonName(m_strFirstNames, m_strLastNames, false, kNameLists));
            const int position = RandomInt(5);
            prospect.SetPosition(kPositionText[position]);
            const CPlayer* T[kTemplates];
            for (const CPlayer*& t : T)
                t = &pool[PickPlayerOfPosition(position, n, pool.get())];
            const int a = DrawAge();
            prospect.age = a;

            // Younger prospects lose more of their models' production.
            const double y = 2 * (1 - (0.4 + 0.02 * std::min(a, 23)));
            const double B = (RandomReal(y) + 1 - y) * 0.99;
            const double B2 = 1 - (1 - B) * 0.5;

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
            l.to = PerMinute(*T[7], T[7]->turnovers) * m0 * (2 - B);
            l.blk = PerMinute(*T[8], T[8]->blocks) * m0 * B2;
            l.pf = PerMinute(*T[9], T[9]->fouls) * m0;

            if (l.ftA > l.twoA) {
                l.ftM *= l.twoA / l.ftA;
                l.ftA = l.twoA;
            }

            const double v = ComputePlayerValue(g, m0, l.twoM, l.twoA, l.threeM, l.threeA, l.ftM, l.ftA, l.orb, l.drb,
                                                l.ast, l.stl, l.to, l.blk);
            double mpg = RandomInt(11) + 3 * v - 12;
            if (mpg <= 2)
                mpg = 2;

            double twoPct = Pct(l.twoM, l.twoA) * B2 * 1.03;
            double ftPct = Pct(l.ftM, l.ftA) * B2 * 1.05;
            double threePct = Pct(l.threeM, l.threeA) * B2 * 1.05;

            const double scale = mpg / m0;
            for (double* figure : {&l.twoA, &l.threeA, &l.ftA, &l.orb, &l.drb, &l.ast, &l.stl, &l.to, &l.blk, &l.pf})
                *figure *= scale;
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
            if (l.to > 0 && l.ast > 0 && l.ast / l.to > 3.0)
                l.to = l.ast / (3.0 + RandomReal(1.0));
            // Without rebounds or two-point tries there is nothing to draw fouls from.
            const double inside = l.orb + l.twoA;
            if (inside > 0 && l.ftA / inside < 1.0 / 6.0) {
                const double pct = Pct(l.ftM, l.ftA);
                l.ftA = (1.0 / 6.0 + RandomReal(1.0 / 30.0)) * inside;
                l.ftM = pct * l.ftA;
            }

            prospect.games = g;
            prospect.minutes = WholePart(g * mpg);
            prospect.fieldGoalsMade = WholePart(g * (l.twoM + l.threeM));
            prospect.fieldGoalsAttempted = WholePart(g * (l.twoA + l.threeA));
            prospect.freeThrowsMade = WholePart(g * l.ftM);
            prospect.freeThrowsAttempted = WholePart(g * l.ftA);
            prospect.threesMade = WholePart(g * l.threeM);
            prospect.threesAttempted = WholePart(g * l.threeA);
            prospect.offensiveRebounds = WholePart(g * l.orb);
            prospect.rebounds = WholePart(g * (l.orb + l.drb));
            prospect.assists = WholePart(g * l.ast);
            prospect.steals = WholePart(g * l.stl);
            prospect.turnovers = WholePart(g * l.to);
            prospect.blocks = l.blk == 0 ? (RandomReal(1.0) < 0.5 ? 1 : 0) : WholePart(g * l.blk);
            prospect.fouls = WholePart(g * l.pf);
            prospect.depthPG = prospect.depthSG = prospect.depthSF = prospect.depthPF = prospect.depthC = 0;

            prospect.CalcOutsideOffense();
            prospect.CalcOutsideDefense();
            prospect.CalcDrivingOffense();
            prospect.CalcDrivingDefense();
            prospect.CalcPostOffense();
            prospect.CalcPostDefense();
            prospect.CalcTransitionOffense();
            prospect.CalcTransitionDefense();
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
                prospect.*r.rating = RatingFrom(prospect.baseDerived[r.entry]);
            prospect.clutch = ClutchLike();
            prospect.consistency = ClutchLike();
            prospect.rosterExtra3 = 50;
            prospect.number = k;
            m_pProspects[k] = prospect;
        }
    }

    CFileStream file(path, CFileStream::ModeReadWrite);
    std::string bytes = ReadSpanForUpdate(file, 0, static_cast<size_t>(kClass) * kRecordSize);
    for (int k = 1; k <= kClass; ++k) {
        const CPlayer& p = m_pProspects[k];
        const size_t at = static_cast<size_t>(k - 1) * kRecordSize;
        PutInt(bytes, at + 0, k, 2);
        PutText(bytes, at + 2, p.fullName, 16);
        PutInt(bytes, at + 18, p.age, 2);
        PutInt(bytes, at + 20, RandomInt(5), 2);  // talent, skill, intangibles: drawn afresh
        PutInt(bytes, at + 22, RandomInt(5), 2);
        PutInt(bytes, at + 24, RandomInt(5), 2);
        PutInt(bytes, at + 26, DrawWrittenPrimeAge(p.age), 2);
        PutText(bytes, at + 28, p.position, 2);
        // A shooting line of 25% or worse over three or more tries is written as 25%.
        int made = p.fieldGoalsMade;
        if (p.fieldGoalsAttempted >= 3 && static_cast<double>(made) / p.fieldGoalsAttempted <= 0.25)
            made = p.fieldGoalsAttempted / 4;
        const int stats[15] = {p.games,
                               p.minutes,
                               made,
                               p.fieldGoalsAttempted,
                               p.freeThrowsMade,
                               p.freeThrowsAttempted,
                               p.threesMade,
                               p.threesAttempted,
                               p.offensiveRebounds,
                               p.rebounds,
                               p.assists,
                               std::max(p.steals, WholePart(p.minutes * 0.01)),
                               p.turnovers,
                               p.blocks,
                               p.fouls};
        for (int i = 0; i < 15; ++i)
            PutInt(bytes, at + 30 + 4 * i, stats[i], 4);
        const int flags[16] = {
            p.outsideOffense,    p.outsideDefense,    p.drivingOffense, p.drivingDefense, p.postOffense, p.postDefense,
            p.transitionOffense, p.transitionDefense, p.clutch,         p.consistency,    p.depthPG,     p.depthSG,
            p.depthSF,           p.depthPF,           p.depthC,         p.active};
        for (int i = 0; i < 16; ++i)
            PutInt(bytes, at + 90 + i, flags[i], 1);
        PutInt(bytes, at + 106, 50, 2);
        for (int i = 0; i < 6; ++i)
            PutInt(bytes, at + 108 + i, RandomInt(5), 1);  // the six contract factors
    }
    WriteSpan(file, 0, bytes);
}
