// What a league game day books into the teams: the game's money at set-up, and at the end the
// money and the box lines into the season (or playoff) statistics.
#include <algorithm>

#include "doc/KorDoc.h"
#include "game/GameEngine.h"
#include "model/LeagueLimits.h"
#include "view/KorView.h"

namespace {
constexpr int kTeamTotalsSlot = 701;
constexpr int kOpponentsSlot = 733;

bool IsTeamIndex(int t) { return t >= 0 && t < kMaxTeams; }

// The team's fifteen roster places mirror its league players.
void CopyRoster(CTeam& team, const CPlayer* players, int t)
{
    for (int j = 1; j <= 15; ++j)
        team.roster[j] = players[t * 15 + j];
}

void SetGameExpenses(CTeam& team, const CKorDoc& doc, int t)
{
    team.SetScoutSalary(doc.m_pScouts[t]);
    team.SetCoachSalary(doc.m_pCoaches[t]);
    team.SetGMSalary(doc.m_pGeneralManagers[t]);
    team.SetMarketingExpense();
    team.SetOperatingExpense();
    team.SetArenaExpense();
    team.TotalExpenses(doc.m_gameType);
}

void AddToPayroll(CTeam& team, long long amount)
{
    const long long sum = static_cast<long long>(team.seasonTotals[CTeam::kTotPayroll]) + amount;
    team.seasonTotals[CTeam::kTotPayroll] = static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

void CKorDoc::RefreshVisitorForGame(bool healFreeAgents)
{
    if (!m_pGameEngine)
        return;
    const int v = m_pGameEngine->m_nVisitorTeam;
    const int h = m_pGameEngine->m_nHomeTeam;
    if (!IsTeamIndex(v) || !IsTeamIndex(h))
        return;
    CPlayer* players = m_League.players.get();
    CTeam& visitor = m_pTeams[v];
    CTeam& home = m_pTeams[h];

    CopyRoster(visitor, players, v);
    visitor.SumPayroll();
    // The visitor's total is struck before its released players' pay is added; the home
    // team's after (both as the books have always been kept).
    SetGameExpenses(visitor, *this, v);
    CopyRoster(home, players, h);
    home.SumPayroll();
    for (int i = kFirstFreeAgent; i <= kLastStoredFreeAgent; ++i) {
        // A free agent's last team is the team that released him (team index + 1).
        CPlayer& p = players[i];
        const long long share = static_cast<long long>(p.currentSalary) * 10000 / 82;
        if (p.contractOwnerTeam == v + 1)
            AddToPayroll(visitor, share);
        else if (p.contractOwnerTeam == h + 1)
            AddToPayroll(home, share);
        // Free agents heal on the league's first team's game days.
        if (healFreeAgents && (v == 0 || h == 0) && p.injuryGames > 0)
            --p.injuryGames;
    }
    SetGameExpenses(home, *this, h);
}

void CKorDoc::RefreshHomeForGame()
{
    if (!m_pGameEngine)
        return;
    const int v = m_pGameEngine->m_nVisitorTeam;
    const int h = m_pGameEngine->m_nHomeTeam;
    if (!IsTeamIndex(v) || !IsTeamIndex(h))
        return;
    CTeam& home = m_pTeams[h];
    CopyRoster(home, m_League.players.get(), h);
    home.SumPlayerValues();
    const double reference = 15 * m_League.avgValuePerGame[0];
    const int wins = m_pStandings ? m_pStandings[h].m_nWins : 0;
    const int losses = m_pStandings ? m_pStandings[h].m_nLosses : 0;
    const int gamesPerSeason = m_League.mostGames[0];
    const int visitorValue = m_pTeams[v].teamValue;
    home.ComputeTicketSales(m_pCoaches[h], reference, wins, losses, gamesPerSeason, visitorValue);
    home.ComputeSuiteSales(m_pCoaches[h], reference, wins, losses, gamesPerSeason, visitorValue);
    home.ComputeClubSeatSales(m_pCoaches[h], reference, wins, losses, gamesPerSeason, visitorValue);
    home.ComputeParkingRevenue(reference);
    home.ComputeConcessionRevenue(reference);
    home.TotalRevenue();
}

void CKorView::AddGameToSeasonStats()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game)
        return;
    const int v = game->m_nVisitorTeam;
    const int h = game->m_nHomeTeam;
    if (!IsTeamIndex(v) || !IsTeamIndex(h))
        return;
    CPlayerGameLine* lines = game->m_pLines;
    CPlayer* players = doc->m_League.players.get();
    const bool playoffs = doc->m_gameType == GameType::Playoffs;

    // The team rows count one game of 48 minutes.
    for (int i : {14, 15, 29, 30})
        lines[i].seconds += 48;

    doc->m_pTeams[v].AddGameExpenses();
    doc->m_pTeams[v].AddAwayGameRevenue();
    doc->m_pTeams[h].AddGameExpenses();
    doc->m_pTeams[h].AddHomeGameRevenue();

    auto book = [&](CPlayer& record, const CPlayerGameLine& line) {
        record.injuryGames = line.injuryGames;
        CStatLine& stats = playoffs ? record.playoff : record.season;
        if (line.seconds != 0)
            ++stats.games;
        stats.minutes += (line.seconds + 29) / 60;
        for (int k = 0; k < 13; ++k)
            stats.At(2 + k) += line.At(2 + k);
    };
    for (int side = 1; side <= 2; ++side) {
        const int g = side == 1 ? v : h;
        const int first = side == 1 ? 1 : 16;
        const int ownTotals = side == 1 ? 15 : 30;
        const int otherTotals = side == 1 ? 30 : 15;
        for (int j = 0; j < 13; ++j) {
            // Booked to the player who played, wherever he is now (a trade or release during
            // the game moves him).
            const int index = doc->LeagueIndexOfGameSlot(first + j);
            if (index < 1)
                continue;  // no player on this line
            book(players[index], lines[first + j]);
        }
        CPlayer& totals = players[kTeamTotalsSlot + g];
        totals.SetName(doc->m_strTeamNames[g]);
        book(totals, lines[ownTotals]);
        CPlayer& opponents = players[kOpponentsSlot + g];
        opponents.SetName(doc->m_strTeamNames[g]);
        book(opponents, lines[otherTotals]);
        for (int j = 1; j <= 15; ++j) {
            CPlayer& p = players[g * 15 + j];
            p.injuryGames = std::max(0, p.injuryGames - 1);
        }
    }
    // Games started is a regular-season figure: the awards compare it with the season's games.
    if (playoffs)
        return;
    for (const auto& side : doc->m_nStarters)
        for (int index : side)
            if (index >= 1 && index < CLeagueData::kPlayers)
                ++players[index].gamesStarted;
}
