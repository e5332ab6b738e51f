/*
 * Checks the figures a game day adds to the league: players' and teams' statistics through
 * AddGameToSeasonStats, and money and injuries through RefreshVisitorForGame and
 * RefreshHomeForGame. The tests set box lines, contracts or standings on a GameDayFixture, make
 * the one call and compare the league's player rows and team figures. Players are addressed by
 * team index * 15 + slot, and rows from 701 and from 733 hold the teams' own and their opponents'
 * totals.
 */
#include "GameDayFixture.h"

#include <gtest/gtest.h>

namespace {
constexpr int V = GameDayFixture::kVisitor;
constexpr int H = GameDayFixture::kHome;
}  // namespace

TEST(SeasonStatistics, BoxLinesGoToTheSeasonBlockWithMinutesRoundedAtHalfAMinute)
{
    GameDayFixture f;
    CGameEngine& g = f.Game();
    // Thirty seconds is the last value that rounds down to 0 minutes; 31 is the first that gives
    // 1. Player 1 still gets a game, since any time on court counts as one.
    g.m_pLines[1].seconds = 30;
    g.m_pLines[2].seconds = 31;
    g.m_pLines[3].seconds = 0;  // did not play: no game, no minute
    // The injury is on the box line, not on the league player. Booking carries it over with this
    // game already counted off, so 3 becomes 2.
    g.m_pLines[4].injuryGames = 3;
    g.m_pLines[15].twosMade = 30;
    g.m_pLines[30].twosMade = 35;
    f.League(V, 13).injuryGames = 1;  // out for this game: no line of his own
    // Starters are stored as league player numbers, not box lines: 2 * 15 + 1 = 31 here and 11 *
    // 15 + 5 = 170 below.
    f.doc->m_nStarters[0][0] = V * 15 + 1;
    f.doc->m_nStarters[1][4] = H * 15 + 5;
    // A copy, because booking changes the league's player in place.
    const CPlayer before = f.League(V, 2);
    f.view->AddGameToSeasonStats();

    const CPlayer* players = f.doc->m_League.players.get();
    EXPECT_EQ(f.League(V, 1).season.games, 1);
    EXPECT_EQ(f.League(V, 1).season.minutes, 0);
    EXPECT_EQ(f.League(V, 2).season.games, 1);
    EXPECT_EQ(f.League(V, 2).season.minutes, 1);
    EXPECT_EQ(f.League(V, 2).season.twosMade, before.season.twosMade + g.m_pLines[2].twosMade);
    EXPECT_EQ(f.League(V, 2).season.assists, g.m_pLines[2].assists);
    EXPECT_EQ(f.League(V, 3).season.games, 0);
    EXPECT_EQ(f.League(V, 4).injuryGames, 2);
    EXPECT_EQ(f.League(V, 13).injuryGames, 0);
    EXPECT_EQ(f.League(V, 1).gamesStarted, 1);
    EXPECT_EQ(f.League(H, 5).gamesStarted, 1);
    EXPECT_EQ(f.League(H, 4).gamesStarted, 0);

    // Team rows (no seconds of their own): one game and one minute, named for the team.
    const CPlayer& totals = players[701 + V];
    EXPECT_EQ(totals.GetName(), "Visitors");
    EXPECT_EQ(totals.season.games, 1);
    EXPECT_EQ(totals.season.minutes, 1);
    EXPECT_EQ(totals.season.twosMade, 30);
    const CPlayer& homeTotals = players[701 + H];
    EXPECT_EQ(homeTotals.season.games, 1);
    EXPECT_EQ(homeTotals.season.minutes, 1);
    // Each side's opponents' row takes the other side's team line, so the 30 and 35 twos appear
    // crosswise here.
    EXPECT_EQ(players[733 + V].season.twosMade, 35);  // the visitors' opponents: the home line
    EXPECT_EQ(players[733 + H].season.twosMade, 30);
    EXPECT_EQ(players[733 + H].GetName(), "Hosts");
    EXPECT_EQ(f.doc->m_pTeams[H].figures[CTeam::kFigHomeGames], 1);
    EXPECT_EQ(f.doc->m_pTeams[V].figures[CTeam::kFigHomeGames], 0);
}

TEST(SeasonStatistics, PlayoffGameChangesOnlyThePlayoffBlock)
{
    GameDayFixture f;
    f.doc->m_gameType = GameType::Playoffs;
    f.doc->m_nStarters[0][0] = V * 15 + 1;
    f.doc->m_nStarters[1][2] = H * 15 + 3;
    // Starting from 82 rather than 0 shows that a playoff start neither adds to the figure nor
    // resets it.
    f.League(H, 3).gamesStarted = 82;
    f.view->AddGameToSeasonStats();
    const CPlayer& p = f.League(H, 3);
    EXPECT_EQ(p.gamesStarted, 82);  // a regular-season figure
    EXPECT_EQ(f.League(V, 1).gamesStarted, 0);
    EXPECT_EQ(p.playoff.games, 1);
    // The fixture gives everyone 1200 seconds, which is 20 minutes.
    EXPECT_EQ(p.playoff.minutes, 20);
    EXPECT_EQ(p.playoff.twosMade, f.Game().m_pLines[18].twosMade);
    EXPECT_EQ(p.season.games, 0);
    EXPECT_EQ(p.season.minutes, 0);
    EXPECT_EQ(p.season.twosMade, 0);
    EXPECT_EQ(f.doc->m_League.players[701 + H].playoff.games, 1);
    EXPECT_EQ(f.doc->m_League.players[701 + H].season.games, 0);
}

TEST(GameDayMoney, ReleasedPlayersPayAndFreeAgentsHealOnTheFirstTeamsDays)
{
    // Runs as a regular-season game and as a playoff game (4): released players' pay is booked in
    // both, but only the first counts salaries in the expenses.
    for (int gameType : {2, 4}) {
        GameDayFixture f;
        f.doc->m_gameType = static_cast<GameType>(gameType);
        CPlayer* fa = &f.doc->m_League.players[481];
        fa[0].currentSalary = 164;  // 164 x 10,000 / 82 = 20,000 a game
        // contractOwnerTeam counts teams from 1, while V and H are indexes from 0.
        fa[0].contractOwnerTeam = V + 1;
        fa[1].currentSalary = 82;
        fa[1].contractOwnerTeam = H + 1;
        fa[2].injuryGames = 4;
        // This one call books the payroll and strikes the expenses of both teams, so
        // RefreshHomeForGame is not needed here.
        f.doc->RefreshVisitorForGame();
        const CTeam& v = f.doc->m_pTeams[V];
        const CTeam& h = f.doc->m_pTeams[H];
        EXPECT_EQ(v.seasonTotals[CTeam::kTotPayroll], 20000) << gameType;
        EXPECT_EQ(h.seasonTotals[CTeam::kTotPayroll], 10000) << gameType;
        // The visitor's expenses were struck before its released player's pay came in, the
        // home team's after; playoff expenses carry no salaries.
        const int vOther = v.figures[CTeam::kFigTotalExpenses] -
                           (gameType == 4 ? 0
                                          : v.figures[CTeam::kFigGMSalary] + v.figures[CTeam::kFigCoachSalary] +
                                                v.figures[CTeam::kFigScoutSalary]);
        EXPECT_EQ(vOther, v.figures[CTeam::kFigOperatingExpense] + v.figures[CTeam::kFigArenaExpense] +
                              v.figures[CTeam::kFigMarketingExpense])
            << gameType;
        // The 10000 is the pay of fa[1], already in the home total; the visitor's 20000 has no
        // such term above because it came in after that total was struck.
        const int hOther = h.figures[CTeam::kFigTotalExpenses] -
                           (gameType == 4 ? 0
                                          : 10000 + h.figures[CTeam::kFigGMSalary] + h.figures[CTeam::kFigCoachSalary] +
                                                h.figures[CTeam::kFigScoutSalary]);
        EXPECT_EQ(hOther, h.figures[CTeam::kFigOperatingExpense] + h.figures[CTeam::kFigArenaExpense] +
                              h.figures[CTeam::kFigMarketingExpense])
            << gameType;
        EXPECT_EQ(fa[2].injuryGames, 4) << "neither team is the league's first";
        // The visitor's roster has been filled from the league's players.
        EXPECT_EQ(v.roster[1].fullName, "Player 1");
    }
    // A fresh fixture with team index 0 as the visitor: now the free agents heal by one game, from
    // 2 to 1.
    GameDayFixture f;
    f.Game().m_nVisitorTeam = 0;
    f.doc->m_League.players[500].injuryGames = 2;
    f.doc->RefreshVisitorForGame();
    EXPECT_EQ(f.doc->m_League.players[500].injuryGames, 1);
}

TEST(GameDayMoney, HomeGateComesFromTheHomeRecordAndTheVisitorsValue)
{
    GameDayFixture f;
    // A record of 30 wins and 10 losses, which the hand computation below must be given in the
    // same order.
    f.doc->m_pStandings[H].m_nWins = 30;
    f.doc->m_pStandings[H].m_nLosses = 10;
    f.doc->m_League.mostGames[0] = 82;
    f.doc->RefreshHomeForGame();
    const CTeam& h = f.doc->m_pTeams[H];
    EXPECT_GT(h.seasonTotals[CTeam::kTotTicketsSold], 0);
    EXPECT_GT(h.seasonTotals[CTeam::kTotGameRevenue], 0);
    // The same sale computed by hand with the figures the game day passes.
    CTeam same = h;
    // The copy is taken after the game day's own sale, so the comparison relies on
    // ComputeTicketSales giving the same total when run again on its own result.
    same.ComputeTicketSales(f.doc->m_pCoaches[H], 15 * f.doc->m_League.avgValuePerGame[0], 30, 10, 82,
                            f.doc->m_pTeams[V].teamValue);
    EXPECT_EQ(same.seasonTotals[CTeam::kTotTicketsSold], h.seasonTotals[CTeam::kTotTicketsSold]);
}
