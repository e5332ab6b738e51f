// The computer general managers' moves as the document runs them: an engine filled from the
// league, run, and its league taken back.
#include "doc/KorDoc.h"

#include "game/GameEngine.h"
#include "transactions/TransactionEngine.h"

#include <algorithm>
#include <optional>

std::unique_ptr<CTransactionEngine> CKorDoc::NewTransactionEngine(bool copyLeague) const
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
    if (copyLeague)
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

namespace {

// The document's league lent to an engine for one attempt, and given back when it ends.
class LeagueLoan {
public:
    LeagueLoan(CLeagueData& league, CTransactionEngine& engine) : m_league(league), m_engine(engine)
    {
        m_league.Swap(m_engine.m_League);
    }
    ~LeagueLoan() { m_league.Swap(m_engine.m_League); }
    LeagueLoan(const LeagueLoan&) = delete;
    LeagueLoan& operator=(const LeagueLoan&) = delete;

private:
    CLeagueData& m_league;
    CTransactionEngine& m_engine;
};

}  // namespace

void CKorDoc::RunComputerRosterMoves()
{
    // A trade offered to a user team is shown while the document's league is on screen: that
    // attempt works on a copy. Any other reads the league, changes it only by the trade it
    // makes, and reads and writes only what the copy would carry, so the league itself is
    // lent to it: a league copy less at every game's set-up.
    const int teams = std::clamp(m_nTeamCount, 0, kMaxTeams);
    const bool lend =
        std::none_of(m_bReceiveTradeOffers, m_bReceiveTradeOffers + teams, [](bool shown) { return shown; });
    auto engine = NewTransactionEngine(!lend);
    std::optional<LeagueLoan> loan;
    if (lend)
        loan.emplace(m_League, *engine);
    const bool traded = engine->ComputerTrade(m_bReceiveTradeOffers) == 0;
    loan.reset();
    if (!traded)
        return;
    if (lend) {
        // The league came back with the trade in it.
        for (int t = 0; t < kTeamTableSize; ++t)
            m_pDraftPicks[t] = engine->m_pDraftPicks[t];
        MarkRostersEdited();
    } else {
        TakeBackLeague(*engine, true);
    }
}
