#include "offseason/SeasonAwards.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Places = std::vector<int>;

// An award engine over a hand-made league. The league rate is 0, so a season line whose only
// production is steals (0.75 each) has the margin 0.75 × steals / games, and turnovers make it
// negative; blocks alone make the defensive score blocks / games.
struct AwardLeague {
    std::unique_ptr<CSeasonAwards> awards = std::make_unique<CSeasonAwards>();

    explicit AwardLeague(int teamGames = 80) { awards->m_league.players[701].season.games = teamGames; }

    CPlayer& Add(int index, int games, int steals, const std::string& position = "PG")
    {
        CPlayer& p = awards->m_league.players[index];
        p.SetName("Player " + std::to_string(index));
        p.SetPosition(position);
        p.yearsPro = 5;
        p.season.games = games;
        p.season.minutes = 30 * games;
        p.season.steals = steals;
        p.gamesStarted = games;
        return p;
    }

    static Places Of(const int (&list)[11]) { return Places(list + 1, list + 6); }
    Places Team(const int (&table)[6][4], int team) const
    {
        Places out;
        for (int position = 1; position <= 5; ++position)
            out.push_back(table[position][team]);
        return out;
    }
};

}  // namespace

TEST(AwardVotings, MvpFirstPlaceWhateverHisGamesThenFiveEighthsOfTheTeamGames)
{
    AwardLeague l(80);
    l.Add(5, 10, 800);  // the league's best value (about 5.0) in an eighth of the games
    l.Add(9, 49, 100);  // about 2.4, but 49 of 80 games is short of 0.625
    l.Add(7, 50, 50);   // 50 of 80 is exactly 0.625
    l.Add(3, 80, 40);   // 3 and 4 tie: the lower index first
    l.Add(4, 80, 40);
    l.Add(11, 80, 20);
    l.Add(12, 80, 0);  // an average player: value 0 never beats the starting key
    l.awards->SelectMvpCandidates();
    EXPECT_EQ(AwardLeague::Of(l.awards->m_mvp), (Places{5, 7, 3, 4, 11}));

    // Fewer than five candidates leave the last places empty.
    l.awards->m_league.players[11].SetName("");
    l.awards->m_league.players[4].season.turnovers = 100;
    l.awards->SelectMvpCandidates();
    EXPECT_EQ(AwardLeague::Of(l.awards->m_mvp), (Places{5, 7, 3, 0, 0}));
    for (int i : {0, 6, 7, 8, 9, 10})
        EXPECT_EQ(l.awards->m_mvp[i], 0);
}

TEST(AwardVotings, DefensivePlayerAndRookieOfTheYear)
{
    AwardLeague l(80);
    // Assists raise the value alone, blocks the value and the defensive score: 1 defends best,
    // 6 has the best value.
    for (int i = 1; i <= 6; ++i) {
        CPlayer& p = l.Add(i, 80, 0);
        p.season.assists = 100 * i;
        p.season.blocks = 100 - 10 * i;
    }
    l.Add(7, 40, 900).season.blocks = 500;  // half the games: no place in either voting
    l.awards->m_league.players[2].yearsPro = 0;
    l.awards->m_league.players[5].yearsPro = 1;
    l.awards->m_league.players[6].yearsPro = 1;
    l.awards->m_league.players[7].yearsPro = 0;

    l.awards->SelectDefensivePlayerCandidates();
    EXPECT_EQ(AwardLeague::Of(l.awards->m_defensivePlayer), (Places{1, 2, 3, 4, 5}));
    l.awards->SelectRookieOfTheYearCandidates();
    EXPECT_EQ(AwardLeague::Of(l.awards->m_rookieOfYear), (Places{6, 5, 2, 0, 0}));
}

TEST(AwardVotings, SixthManFromTheBenchEvenBelowAverage)
{
    AwardLeague l(80);
    auto bench = [&](int index, int games, int started, int minutes, int steals, int turnovers) {
        CPlayer& p = l.Add(index, games, steals);
        p.gamesStarted = started;
        p.season.minutes = minutes;
        p.season.turnovers = turnovers;
    };
    bench(8, 80, 10, 2000, 60, 0);    // the best of the bench
    bench(2, 80, 30, 1280, 0, 40);    // 30 of 80 started and 16.0 a game exactly; below average
    bench(3, 80, 31, 2000, 90, 0);    // started too often
    bench(4, 80, 0, 1279, 90, 0);     // not quite 16 minutes a game
    bench(6, 0, 0, 500, 90, 0);       // no games: never a candidate, whatever the ratio
    bench(9, 49, 0, 2000, 90, 0);     // too few games
    bench(10, 80, 0, 2000, 0, 5000);  // far below average, but above the starting key
    l.awards->SelectSixthManCandidates();
    EXPECT_EQ(AwardLeague::Of(l.awards->m_sixthMan), (Places{8, 2, 10, 0, 0}));
}

TEST(AwardVotings, NoTeamGamesCountOneAndAPlayerNeedsAGame)
{
    AwardLeague l(0);
    l.Add(1, 1, 5);
    l.Add(2, 0, 0).season.minutes = 100;
    l.awards->SelectDefensivePlayerCandidates();
    l.awards->SelectMvpCandidates();
    EXPECT_EQ(AwardLeague::Of(l.awards->m_mvp), (Places{1, 0, 0, 0, 0}));
}

TEST(AwardLeaders, OnPaceForTheTotalOrSeventyOfEightyTwoGames)
{
    AwardLeague l(82);
    auto scorer = [&](int index, int games, int points) {
        CPlayer& p = l.Add(index, games, 0);
        p.season.twosMade = points / 2;
        p.season.freeThrowsMade = points % 2;
    };
    scorer(1, 60, 1450);  // on pace
    scorer(2, 70, 700);   // enough games, whatever the total
    scorer(3, 69, 1399);  // neither
    scorer(4, 10, 1400);  // exactly on pace, 140 a game
    l.awards->SelectPointsLeaders();
    EXPECT_EQ(AwardLeague::Of(l.awards->m_pointsLeaders), (Places{4, 1, 2, 0, 0}));
    EXPECT_DOUBLE_EQ(CSeasonAwards::PerGame(l.awards->m_league.players[1], CSeasonAwards::kPoints), 1450.0 / 60);

    // The other four lists read their own counters and paces.
    CPlayer& all = l.Add(5, 82, 0);
    all.season.offensiveRebounds = 300;
    all.season.rebounds = 500;
    all.season.assists = 400;
    all.season.steals = 125;
    all.season.blocks = 100;
    CPlayer& short1 = l.Add(6, 20, 0);  // each figure one short of its pace
    short1.season.offensiveRebounds = 299;
    short1.season.rebounds = 500;
    short1.season.assists = 399;
    short1.season.steals = 124;
    short1.season.blocks = 99;
    l.awards->SelectReboundsLeaders();
    l.awards->SelectAssistsLeaders();
    l.awards->SelectStealsLeaders();
    l.awards->SelectBlocksLeaders();
    for (const int* list : {l.awards->m_reboundsLeaders, l.awards->m_assistsLeaders, l.awards->m_stealsLeaders,
                            l.awards->m_blocksLeaders})
        EXPECT_EQ(Places(list + 1, list + 6), (Places{5, 0, 0, 0, 0}));
}

TEST(AwardTeams, OnePlayerPerPositionAndTeamMatchedExactly)
{
    AwardLeague l(80);
    const char* positions[] = {"PG", "SG", "SF", "PF", " C"};
    // Four players at each position, best first: 1..4 PG, 5..8 SG, ...
    for (int pos = 0; pos < 5; ++pos)
        for (int k = 0; k < 4; ++k)
            l.Add(1 + pos * 4 + k, 80, 100 - 10 * k, positions[pos]).season.blocks = 40 - 10 * k;
    l.Add(30, 80, 900, "C");   // the best value, but no position the teams know
    l.Add(31, 40, 900, "PG");  // half the games: rookies only
    l.awards->m_league.players[31].yearsPro = 1;
    l.awards->m_league.players[3].yearsPro = 0;

    l.awards->SelectAllLeagueTeams();
    EXPECT_EQ(l.Team(l.awards->m_allLeague, 1), (Places{1, 5, 9, 13, 17}));
    EXPECT_EQ(l.Team(l.awards->m_allLeague, 2), (Places{2, 6, 10, 14, 18}));
    EXPECT_EQ(l.Team(l.awards->m_allLeague, 3), (Places{3, 7, 11, 15, 19}));
    l.awards->SelectAllDefenseTeams();
    EXPECT_EQ(l.Team(l.awards->m_allDefense, 1), (Places{1, 5, 9, 13, 17}));
    EXPECT_EQ(l.Team(l.awards->m_allDefense, 3), (Places{3, 7, 11, 15, 19}));
    l.awards->SelectAllRookieTeams();
    EXPECT_EQ(l.Team(l.awards->m_allRookie, 1), (Places{31, 0, 0, 0, 0}));
    EXPECT_EQ(l.Team(l.awards->m_allRookie, 2), (Places{3, 0, 0, 0, 0}));
    EXPECT_EQ(l.Team(l.awards->m_allRookie, 3), (Places{0, 0, 0, 0, 0}));

    // Only one center: the second and third teams go without.
    for (int k = 1; k < 4; ++k)
        l.awards->m_league.players[17 + k].SetPosition("C");
    l.awards->SelectAllLeagueTeams();
    EXPECT_EQ(l.awards->m_allLeague[5][1], 17);
    EXPECT_EQ(l.awards->m_allLeague[5][2], 0);
    EXPECT_EQ(l.awards->m_allLeague[5][3], 0);
}

TEST(AwardTeams, BelowAverageQualifiersFillTheEmptyPlaces)
{
    // A short season: of the qualifying rookies only one is above average.
    AwardLeague l(22);
    auto rookie = [&](int index, int games, int steals, int turnovers, const char* position) -> CPlayer& {
        CPlayer& p = l.Add(index, games, steals, position);
        p.yearsPro = index % 2;
        p.season.turnovers = turnovers;
        return p;
    };
    rookie(1, 22, 30, 0, "PG");
    rookie(2, 22, 0, 10, "SG");
    rookie(3, 11, 0, 40, "SG");  // exactly half the games, and the worse value of the two
    rookie(4, 22, 0, 5, "SF");
    rookie(5, 22, 0, 0, "PF");  // exactly average
    rookie(6, 22, 0, 20, " C").season.fouls = 44;
    rookie(7, 10, 100, 0, " C");         // short of half the games: never
    l.Add(8, 22, 0, "PF").yearsPro = 2;  // no rookie
    l.awards->SelectAllRookieTeams();
    EXPECT_EQ(l.Team(l.awards->m_allRookie, 1), (Places{1, 2, 4, 5, 6}));
    EXPECT_EQ(l.Team(l.awards->m_allRookie, 2), (Places{0, 3, 0, 0, 0}));
    EXPECT_EQ(l.Team(l.awards->m_allRookie, 3), (Places{0, 0, 0, 0, 0}));

    // The same for defense: a defensive score of 0 or below still takes an empty place.
    l.awards->SelectAllDefenseTeams();
    EXPECT_EQ(l.Team(l.awards->m_allDefense, 1), (Places{1, 2, 4, 5, 6}));
    EXPECT_EQ(l.Team(l.awards->m_allDefense, 2), (Places{0, 0, 0, 8, 0}));
}

TEST(AwardFinalsMvp, BestPlayoffValueOnTheChampionsRoster)
{
    AwardLeague l(80);
    auto playoffs = [&](int index, int steals, int turnovers) {
        CPlayer& p = l.Add(index, 80, 0);
        p.playoff.games = 10;
        p.playoff.minutes = 300;
        p.playoff.steals = steals;
        p.playoff.turnovers = turnovers;
    };
    playoffs(3, 900, 0);  // not on the champion's roster
    playoffs(17, 40, 0);
    playoffs(20, 60, 0);
    playoffs(22, 60, 0);  // ties with 20: the first one keeps it
    for (int k = 1; k <= 15; ++k)
        l.awards->m_championRoster[k] = 15 + k;
    l.awards->SelectFinalsMvp();
    EXPECT_EQ(l.awards->m_finalsMvp, 20);

    // Nobody above average on the roster, a roster upside down, or none at all: no Finals MVP.
    for (int i : {17, 20, 22})
        l.awards->m_league.players[i].playoff.turnovers = 200;
    l.awards->SelectFinalsMvp();
    EXPECT_EQ(l.awards->m_finalsMvp, 0);
    l.awards->m_league.players[20].playoff.turnovers = 0;
    l.awards->m_championRoster[1] = 21;
    l.awards->m_championRoster[15] = 19;
    l.awards->SelectFinalsMvp();
    EXPECT_EQ(l.awards->m_finalsMvp, 0);
    std::fill(std::begin(l.awards->m_championRoster), std::end(l.awards->m_championRoster), 0);
    l.awards->SelectFinalsMvp();
    EXPECT_EQ(l.awards->m_finalsMvp, 0);
}

TEST(AwardSelections, RunOnCopiesAndLeaveTheLeagueAsItWas)
{
    AwardLeague l(80);
    for (int i = 1; i <= 30; ++i)
        l.Add(i, 80, 3 * i, i % 2 ? "SF" : "PF").season.blocks = i;
    l.awards->m_league.players[700].SetName("not scanned");
    l.awards->m_league.players[700].season = l.awards->m_league.players[30].season;
    l.awards->m_league.players[700].season.steals = 9000;
    l.awards->SelectAllAwards();
    EXPECT_EQ(AwardLeague::Of(l.awards->m_mvp), (Places{30, 29, 28, 27, 26}));
    EXPECT_EQ(AwardLeague::Of(l.awards->m_stealsLeaders), (Places{30, 29, 28, 27, 26}));
    EXPECT_EQ(l.awards->m_allLeague[3][1], 29);
    EXPECT_EQ(l.awards->m_allLeague[4][1], 30);
    for (int i = 0; i < CLeagueData::kPlayers; ++i) {
        ASSERT_EQ(l.awards->m_league.players[i].seasonDerived[kDerivedValue], 0) << i;
        ASSERT_EQ(l.awards->m_league.players[i].seasonDerived[kDerivedDefenseScore], 0) << i;
    }
}
