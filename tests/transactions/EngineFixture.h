#pragma once
#include "support/LeagueFixture.h"
#include "support/TempDir.h"
#include "transactions/TransactionEngine.h"
#include "transactions/TransactionLog.h"

#include <memory>
#include <set>
#include <string>

// An engine on the fixture's league, every team run by the computer, with the logs it writes.
inline std::unique_ptr<CTransactionEngine> NewEngine(LeagueFixture& f, int teams)
{
    WriteWholeFile(f.Path(".tra"), std::string(kLogBlankSize, ' '));
    WriteWholeFile(f.Path(".own"), std::string(64000, ' '));
    auto e = std::make_unique<CTransactionEngine>();
    e->m_nTeamCount = teams;
    for (int t = 0; t < teams; ++t) {
        e->m_strTeamNames[t] = f.File().m_strTeamNames[t];
        e->m_onCourtController[t] = e->m_offCourtController[t] = TeamController::Computer;
    }
    e->m_strLeagueName = f.league;
    e->m_strDataFolder = f.Folder();
    e->m_nSeasonYear = 2001;
    e->m_nComputerTrading = 1;
    e->m_nValueMode = 1;
    e->m_League = f.League();
    SetTradeFigures(e->m_League, teams);
    return e;
}

// Ids of every named player on a roster or in the free-agent pool.
inline std::multiset<int> LeagueIds(const CLeagueData& league)
{
    std::multiset<int> ids;
    for (int n = 1; n <= kLastStoredFreeAgent; ++n)
        if (!league.players[n].fullName.empty())
            ids.insert(league.players[n].id);
    return ids;
}
