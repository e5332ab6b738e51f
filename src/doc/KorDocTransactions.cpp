// The computer general managers' moves as the document runs them: an engine filled from the
// league, run, and its league taken back.
#include "doc/KorDoc.h"

#include "game/GameEngine.h"
#include "transactions/TransactionEngine.h"

#include <algorithm>

std::unique_ptr<CTransactionEngine> CKorDoc::NewTransactionEngine() const
{
    auto engine = std::make_unique<CTransactionEngine>();
    const int teams = std::clamp(m_nTeamCount, 0, kMaxTeams);
    engine->m_nTeamCount = teams;
    for (int t = 0; t < kTeamTableSize; ++t) {
        engine->m_offCourtController[t] = m_offCourtController[t];
        engine->m_onCourtController[t] = m_onCourtController[t];
        engine->m_strTeamNames[t] = m_strTeamNames[t];
        engine->m_pDraftPicks[t] = m_pDraftPicks[t];
        engine->m_bPlayerControlled[t] = IsUser(m_onCourtController[t]) || IsUser(m_offCourtController[t]);
    }
    // The teams' own general managers judge the players (record t for team index t).
    for (int t = 0; t < teams; ++t)
        engine->GeneralManagers()[t] = m_pGeneralManagers[t];
    engine->m_strLeagueName = m_strLeagueName;
    engine->m_strDataFolder = m_strDataFolder;
    engine->m_nMonth = m_nMonth;
    engine->m_nDay = m_nDay;
    engine->m_nSeasonYear = m_nSeasonYear;
    engine->m_nComputerTrading = m_bComputerTrading;
    engine->m_nValueMode = 1;
    engine->m_League = m_League;
    engine->m_nAssistantGM = m_bAssistantGM;
    engine->m_nFactorSalaries = m_bFactorSalaries;
    engine->m_nFreeAgency = m_bFreeAgency;
    return engine;
}

void CKorDoc::TakeBackLeague(const CTransactionEngine& engine, bool withPicks)
{
    m_League = engine.m_League;
    if (withPicks)
        for (int t = 0; t < kTeamTableSize; ++t)
            m_pDraftPicks[t] = engine.m_pDraftPicks[t];
    MarkRostersEdited();
}

void CKorDoc::RunComputerRosterMoves()
{
    auto engine = NewTransactionEngine();
    if (engine->ComputerTrade(m_bReceiveTradeOffers) == 0)
        TakeBackLeague(*engine, true);
}
