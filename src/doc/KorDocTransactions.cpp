// The computer general managers' moves as the document runs them: an engine filled from the
// league, run, and its league taken back.
#include "doc/KorDoc.h"

#include "game/GameEngine.h"
#include "model/Random.h"
#include "transactions/TransactionEngine.h"

#include <algorithm>

namespace {

// Everything of the league an engine works with but the league itself.
void FillFromLeague(CTransactionEngine& engine, const CKorDoc& doc)
{
    const int teams = std::clamp(doc.m_nTeamCount, 0, kMaxTeams);
    engine.m_nTeamCount = teams;
    for (int t = 0; t < kTeamTableSize; ++t) {
        engine.m_offCourtController[t] = doc.m_offCourtController[t];
        engine.m_onCourtController[t] = doc.m_onCourtController[t];
        engine.m_strTeamNames[t] = doc.m_strTeamNames[t];
        engine.m_pDraftPicks[t] = doc.m_pDraftPicks[t];
        engine.m_bPlayerControlled[t] = IsUser(doc.m_onCourtController[t]) || IsUser(doc.m_offCourtController[t]);
    }
    // The teams' own general managers judge the players (record t for team index t).
    for (int t = 0; t < teams; ++t)
        engine.EditGeneralManagers()[t] = doc.m_pGeneralManagers[t];
    engine.m_strLeagueName = doc.m_strLeagueName;
    engine.m_strDataFolder = doc.m_strDataFolder;
    engine.m_nMonth = doc.m_nMonth;
    engine.m_nDay = doc.m_nDay;
    engine.m_nSeasonYear = doc.m_nSeasonYear;
    engine.m_nComputerTrading = doc.m_bComputerTrading;
    engine.m_nValueMode = 1;
    engine.m_nAssistantGM = doc.m_bAssistantGM;
    engine.m_nFactorSalaries = doc.m_bFactorSalaries;
    engine.m_nFreeAgency = doc.m_bFreeAgency;
}

// The document's league lent to an engine for one attempt, and given back when it ends.
class LeagueLoan {
public:
    LeagueLoan(CLeagueData& league, CTransactionEngine& engine) : m_league(league), m_engine(engine)
    {
        m_league.Swap(m_engine.m_League);
        m_engine.m_pLeagueLender = &m_league;
    }
    ~LeagueLoan()
    {
        m_engine.m_pLeagueLender = nullptr;
        m_league.Swap(m_engine.m_League);
    }
    LeagueLoan(const LeagueLoan&) = delete;
    LeagueLoan& operator=(const LeagueLoan&) = delete;

private:
    CLeagueData& m_league;
    CTransactionEngine& m_engine;
};

}  // namespace

std::unique_ptr<CTransactionEngine> CKorDoc::NewTransactionEngine() const
{
    auto engine = std::make_unique<CTransactionEngine>();
    FillFromLeague(*engine, *this);
    engine->m_League = m_League;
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
    // The attempt reads the league, changes it only by the trade it makes, and reads and writes
    // only what a copy would carry, so the league itself is lent to it. A trade offered to a
    // user team is shown while the document's league is on screen: the offer has its own copy
    // and gives the league back while it is open (nothing of the trade is made before the
    // answer). The engine serves every game: a new one would build a whole league's tables only
    // to lend them back. The kept one is reseeded as a new one is; of the rest the attempt reads
    // only what is filled here again or what it sets first itself (never the game records or
    // state), and its own league, only ever lent out, stays as built.
    if (m_pTradeAttemptEngine)
        SeedRandomFromClock();
    else
        m_pTradeAttemptEngine = std::make_unique<CTransactionEngine>();
    CTransactionEngine& engine = *m_pTradeAttemptEngine;
    FillFromLeague(engine, *this);
    bool traded = false;
    {
        LeagueLoan loan(m_League, engine);
        traded = engine.ComputerTrade(m_bReceiveTradeOffers) == 0;
    }
    if (!traded)
        return;
    // The league came back with the trade in it.
    for (int t = 0; t < kTeamTableSize; ++t)
        m_pDraftPicks[t] = engine.m_pDraftPicks[t];
    MarkRostersEdited();
}
