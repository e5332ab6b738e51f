/*
 * Manages the storage of the engine's draft-pick records, builds league file paths, and computes
 * the average player worths used in valuing picks and releases.
 */
#include "transactions/TransactionEngine.h"

#include "platform/LeaguePath.h"

#include <algorithm>

CTransactionEngine::CTransactionEngine() : m_pDraftPicks(new CDraftPicks[kTeamTableSize]) {}

CTransactionEngine::~CTransactionEngine() { delete[] m_pDraftPicks; }

std::string CTransactionEngine::LeaguePath(const char* extension) const
{
    return LeagueFilePath(m_strDataFolder, m_strLeagueName, extension);
}

void SetTradeFigures(CLeagueData& league, int teamCount)
{
    const int teams = std::clamp(teamCount, 0, kMaxTeams);
    double leagueSum = 0;
    int leagueCount = 0;
    std::fill(std::begin(league.teamFigures), std::end(league.teamFigures), 0.0);
    for (int t = 1; t <= teams; ++t) {
        double sum = 0;
        int count = 0;
        for (int s = 1; s <= kRosterPlaces; ++s) {
            const CPlayer& p = league.players[(t - 1) * kRosterPlaces + s];
            if (p.fullName.empty())
                continue;
            sum += p.GetValue(1);
            ++count;
        }
        // A team without named players gets 0, which avoids a division by zero.
        league.teamFigures[t] = count > 0 ? sum / count : 0;
        leagueSum += sum;
        leagueCount += count;
    }
    // This averages over players, not over teams: two players totalling 20 and one worth 40 give
    // 60 / 3 = 20, not the 25 of the team means.
    league.pickValues[0] = leagueCount > 0 ? leagueSum / leagueCount : 0;
    league.releaseThreshold = league.pickValues[0] / 2;
}
