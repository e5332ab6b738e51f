#include "draft/GeneratedPlayer.h"
#include "files/LeagueFile.h"
#include "model/LeagueLimits.h"
#include "model/Random.h"
#include "model/Rounding.h"
#include "offseason/NamePools.h"
#include "platform/Progress.h"
#include "view/ProgressDlg.h"

#include <algorithm>
#include <memory>

namespace {

const char* const kFictionalPlayersNameLists = "fnames.txt and lnames.txt";
// Tries for one place before the generation gives up: templates that only give players of one
// two-pointer a game or less would otherwise keep it going for ever.
constexpr int kTriesPerPlace = 1000;

// The skill factor of an age: 1 at 26 and 30, up to 1.2 at 28, down to 0.6 at 22.
double SkillFactor(int age)
{
    const int h = age <= 28 ? age : 56 - age;
    const double l = 0.7 + 0.05 * (h - 20);
    if (l < 1) {
        const double w = 2 * (1 - l);
        return RandomReal(w) + 1 - w;
    }
    const double w = 2 * (l - 1);
    return RandomReal(w) + 1;
}

}  // namespace

bool CLeagueFile::CanModelFictionalPlayers(const CLeagueData& league)
{
    const int G = league.mostGames[0];
    if (G <= 0)
        return false;
    std::unique_ptr<CPlayer[]> pool(new CPlayer[kLastFreeAgent + 1]);
    int perPosition[6] = {};
    CollectTemplates(league, kLastFreeAgent, G, pool.get(), perPosition);
    for (int position = 1; position <= 5; ++position)
        if (perPosition[position] == 0)
            return false;
    return true;
}

std::string CLeagueFile::NoFictionalModelsText(bool leagueOpen)
{
    return leagueOpen ? "The open league has not played enough to model fictional players on"
                      : "No league is open to model fictional players on";
}

bool CLeagueFile::CreateFictionalPlayers()
{
    CheckNamePools(m_strFirstNames, m_strLastNames, false, kFictionalPlayersNameLists);
    if (!CanModelFictionalPlayers(m_League))
        return false;
    const int G = m_League.mostGames[0];
    std::unique_ptr<CPlayer[]> pool(new CPlayer[kLastFreeAgent + 1]);
    int perPosition[6] = {};
    const int n = CollectTemplates(m_League, kLastFreeAgent, G, pool.get(), perPosition);

    CProgressDlg progress;
    progress.Open("Creating Fictional Players");
    ProgressRange(1, 29);

    int nextId = 1;
    int tries = 0;
    for (int s = 1; s <= kLastFreeAgent;) {
        // Every fifteenth place keeps what the template pool put there.
        if (s % kRosterPlaces == 0) {
            ++s;
            continue;
        }
        ProgressPos(s / 20 + 1);
        CPlayer p = pool[s];
        p.SetName(DrawPersonName(m_strFirstNames, m_strLastNames, false, kFictionalPlayersNameLists));
        const int position = RandomInt(5);
        p.SetPosition(kGeneratedPositionText[position]);
        const CPlayer* T[kGeneratorTemplates];
        for (const CPlayer*& t : T)
            t = &pool[PickPlayerOfPosition(position, n, pool.get())];
        p.age = 21 + RandomInt(11);
        GeneratorStyle style;
        style.B = SkillFactor(p.age);
        style.B2 = 1 - (1 - style.B) * 0.5;
        style.twoPctFactor = 0.99;
        style.capMinutes = true;
        const double twosPerGame = FillGeneratedLine(p, T, G, style);
        p.steals = std::max(p.steals, WholePart(p.minutes * 0.01));
        // A rejected player stays in his place until the next try, which may take him as a
        // template.
        pool[s] = p;
        if (twosPerGame > 1.0) {
            pool[s].id = nextId++;
            ++s;
            tries = 0;
        } else if (++tries >= kTriesPerPlace) {
            return false;
        }
    }
    // The places passed over keep their players, under ids of their own in the new league.
    for (int s = kRosterPlaces; s <= kLastFreeAgent; s += kRosterPlaces)
        pool[s].id = pool[s].fullName.empty() ? 0 : nextId++;
    for (int i = 1; i <= kLastFreeAgent; ++i)
        m_League.players[i] = pool[i];
    return true;
}
