// The season's end: every roster and the free agents into the roster file, and the season
// statistics file read back into players.
#include "transactions/TransactionEngine.h"

#include "files/LeagueFile.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/Progress.h"

#include <memory>
#include <vector>

void CTransactionEngine::ReleaseFifteenthPlayers(CPlayer* players, const std::string& rosterPath)
{
    std::vector<int> free;
    for (int k = kFirstFreeAgent; k <= kLastStoredFreeAgent; ++k)
        if (players[k].fullName.empty())
            free.push_back(k);
    std::vector<int> leaving;
    for (int t = 0; t < kMaxTeams; ++t)
        if (!players[t * kRosterPlaces + kRosterPlaces].fullName.empty())
            leaving.push_back(t * kRosterPlaces + kRosterPlaces);
    if (leaving.size() > free.size())
        throw CFileException(rosterPath, "no free-agent place is left for " + players[leaving.back()].fullName +
                                             ", a 15th player, who would be lost");
    for (size_t i = 0; i < leaving.size(); ++i) {
        // He keeps his team as his last one.
        players[free[i]] = players[leaving[i]];
        players[leaving[i]] = CPlayer();
    }
}

void CTransactionEngine::SavePlayerData()
{
    ProgressMessage("Saving Player Data");
    ProgressRange(1, 33);
    ReleaseFifteenthPlayers(m_League.players.get(), LeaguePath(".dta"));
    auto file = std::make_unique<CLeagueFile>();
    file->m_League = m_League;
    CPlayer* players = file->m_League.players.get();
    // An empty free-agent place is written as an empty player, so the pool keeps its places.
    for (int k = kFirstFreeAgent; k <= kLastStoredFreeAgent; ++k)
        if (players[k].fullName.empty())
            players[k] = CPlayer();
    for (int t = 0; t < kMaxTeams; ++t)
        file->m_strTeamNames[t] = m_strTeamNames[t];
    file->WriteRosters(LeaguePath(".dta"));
    ProgressPos(33);
}

void CTransactionEngine::LoadPlayerStats()
{
    ProgressMessage("Opening Player Stats");
    ProgressRange(1, 20);
    auto file = std::make_unique<CLeagueFile>();
    file->ReadSeasonStats(LeaguePath(".sta"), false, CLeagueFile::StatsLines::NewRecords);
    const CPlayer* read = file->m_League.players.get();
    CPlayer* players = m_League.players.get();
    for (int t = 0; t < kMaxTeams; ++t)
        for (int s = 1; s < kRosterPlaces; ++s)
            players[t * kRosterPlaces + s] = read[t * kRosterPlaces + s];
    for (int k = kFirstFreeAgent; k <= kLastStoredFreeAgent; ++k)
        players[k] = read[k];
}
