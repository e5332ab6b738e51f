#include "draft/DraftClass.h"
#include "draft/GeneratedPlayer.h"

#include "files/FileSpan.h"
#include "files/LeagueFile.h"
#include "files/PlayerFields.h"
#include "model/Random.h"
#include "model/Rounding.h"
#include "offseason/NamePools.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"

#include "model/LeagueLimits.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int kClass = 96;
constexpr int kRecordSize = 200;
constexpr int kTemplateSlots = kLastRostered;  // the fifteen roster slots of the 32 team blocks
constexpr int kPickMissesPerPlayer = 64;

const char* const kDraftClassNameLists = "fnames.txt and lnames.txt";

int DrawAge()
{
    int a = 20 + RandomInt(4);
    if (a == 24)
        a = 18 + RandomInt(6);
    if (a == 24)
        a = 17 + RandomInt(8);
    return a;
}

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
    const char* text = kGeneratedPositionText[position];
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
        CheckNamePools(m_strFirstNames, m_strLastNames, false, kDraftClassNameLists);

        // The template pool: rostered players with a name who played a quarter of the games
        // and more than eight minutes a game over the season.
        std::unique_ptr<CPlayer[]> pool(new CPlayer[kTemplateSlots + 1]);
        int perPosition[6] = {};
        const int n = CollectTemplates(m_League, kTemplateSlots, G, pool.get(), perPosition);
        for (int position = 1; position <= 5; ++position)
            if (perPosition[position] == 0)
                throw CFileException(
                    path, Format("No player at %s has played enough to model prospects on.",
                                 kGeneratedPositionText[position][0] == ' ' ? "C" : kGeneratedPositionText[position]));

        for (int k = 1; k <= kClass; ++k) {
            CPlayer prospect;
            prospect.SetName(DrawPersonName(m_strFirstNames, m_strLastNames, false, kDraftClassNameLists));
            const int position = RandomInt(5);
            prospect.SetPosition(kGeneratedPositionText[position]);
            const CPlayer* T[kGeneratorTemplates];
            for (const CPlayer*& t : T)
                t = &pool[PickPlayerOfPosition(position, n, pool.get())];
            const int a = DrawAge();
            prospect.age = a;

            // Younger prospects lose more of their models' production.
            const double y = 2 * (1 - (0.4 + 0.02 * std::min(a, 23)));
            const double B = (RandomReal(y) + 1 - y) * 0.99;
            const double B2 = 1 - (1 - B) * 0.5;

            GeneratorStyle style;
            style.B = B;
            style.B2 = B2;
            style.twoPctFactor = 1.03;
            style.ftPctFactor = 1.05;
            style.threePctFactor = 1.05;
            FillGeneratedLine(prospect, T, G, style);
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
        // Talent, skill and intangibles are a scout's look, taken afresh at every write: the draft
        // pool does not keep the class's, and a projection may differ from what he does now.
        PutInt(bytes, at + 20, RandomInt(5), 2);
        PutInt(bytes, at + 22, RandomInt(5), 2);
        PutInt(bytes, at + 24, RandomInt(5), 2);
        PutInt(bytes, at + 26, DrawWrittenPrimeAge(p.age), 2);
        PutText(bytes, at + 28, p.position, 2);
        // A shooting line of 25% or worse over three or more tries is written as 25%.
        int made = p.fieldGoalsMade;
        if (p.fieldGoalsAttempted >= 3 && static_cast<double>(made) / p.fieldGoalsAttempted <= 0.25)
            made = p.fieldGoalsAttempted / 4;
        int stats[15];
        for (int i = 0; i < 15; ++i)
            stats[i] = p.*kBaseStatFields[i];
        stats[2] = made;
        stats[11] = std::max(p.steals, WholePart(p.minutes * 0.01));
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
    file.Close();
}
