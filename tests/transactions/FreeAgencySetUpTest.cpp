#include "support/ScriptedRandom.h"
#include "transactions/FreeAgency.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A coach whose score is exactly 200, so his factor in a player's ask is 1.
CStaffMember NeutralCoach()
{
    CStaffMember c;
    for (int& d : c.derived)
        d = 1;
    for (int i = 0; i < 8; ++i) {
        c.ratings[CStaffMember::kFirstDevelopment + i] = 3;
        c.ratings[CStaffMember::kFirstCoaching + i] = 2;
    }
    c.ratings[CStaffMember::kPersonality] = 3;
    return c;
}

// A period of `teams` teams whose every factor of an ask is 1: no games in the standings
// (winner), no franchise losses (tradition), neutral coaches, named rows.
std::unique_ptr<CFreeAgency> NeutralPeriod(int teams, bool real = true)
{
    auto fa = std::make_unique<CFreeAgency>();
    fa->m_nTeamCount = teams;
    fa->m_bRealPeriod = real;
    for (int t = 0; t < kTeamTableSize; ++t) {
        fa->m_coaches[t] = NeutralCoach();
        fa->m_standings[t].m_strTeam = "Team";
        fa->m_controller[t] = TeamController::Computer;
    }
    return fa;
}

// A free agent worth `value` a game, who cares nothing for play time.
CPlayer Veteran(int yearsPro, double value)
{
    CPlayer p;
    p.fullName = "Vet Eran";
    p.position = "SF";
    p.age = 27;
    p.yearsPro = yearsPro;
    p.valuePerGame = value;
    p.contractEnds = true;
    p.factorPlayingTime = 0;
    return p;
}

const double kNoNeeds[kTeamTableSize][6] = {};
const double kNoAverage[6] = {};

}  // namespace

TEST(FreeAgencySetUp, RookieScaleRowsAndContracts)
{
    struct Case {
        int round, pick, teams;
        int years[3];
    };
    const Case cases[] = {
        {1, 29, 29, {59, 63, 68}},   {1, 32, 32, {59, 63, 68}},
        {1, 1, 29, {295, 317, 339}}, {1, 1, 30, {295, 317, 339}},  // 0.97 of a row: never row 0
        {1, 1, 32, {295, 317, 339}}, {1, 15, 30, {104, 112, 120}},
        {2, 5, 29, {35, 40, 0}},     {2, 32, 32, {35, 40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " pick " << c.pick << " of " << c.teams);
        CPlayer p;
        p.fullName = "Roo Kie";
        p.draftRound = c.round;
        p.draftPick = c.pick;
        p.yearsPro = 3;
        p.birdYears = 2;
        p.contractEnds = true;
        p.salary[4] = 77;
        CFreeAgency::SetRookieScaleContract(p, 7, c.teams);
        const int years = c.round == 1 ? 3 : 2;
        EXPECT_EQ(p.contractYears, years);
        EXPECT_EQ(p.contractYear, 1);
        int total = 0;
        for (int j = 1; j <= 6; ++j) {
            EXPECT_EQ(p.salary[j], j <= 3 ? c.years[j - 1] : 0) << "year " << j;
            EXPECT_EQ(p.agreedSalary[j], p.salary[j]);
            total += p.salary[j];
        }
        EXPECT_EQ(p.offerTotal[7], total);
        EXPECT_EQ(p.offerYears[7], years);
        EXPECT_TRUE(p.offerMade[7]);
        EXPECT_TRUE(p.freeAgencySettled);
        EXPECT_FALSE(p.contractEnds);
        EXPECT_EQ(p.chosenTeam, 7);
        EXPECT_EQ(p.contractTeam, 7);
        EXPECT_EQ(p.previousTeam, 7);
        EXPECT_EQ(p.yearsPro, 0);
        EXPECT_EQ(p.birdYears, 0);
    }
}

TEST(FreeAgencySetUp, FirstYearAskIsHeldBetweenMinimumAndMaximum)
{
    struct Case {
        int yearsPro;
        double value;
        int expected;
    };
    const Case cases[] = {{12, 13.0, 1300}, {8, 13.0, 1159}, {3, 13.0, 966}, {10, 20.0, 1400},
                          {0, 0.1, 32},     {5, -3.0, 61},   {15, 0.5, 100}};
    auto fa = NeutralPeriod(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.yearsPro << " years, value " << c.value);
        CPlayer p = Veteran(c.yearsPro, c.value);
        ScriptedRandom draws;
        draws.Int(40, 20).Raw(0);  // factor 1.0; the shortest length
        fa->ComputeAskingContract(p, kNoNeeds, kNoAverage);
        EXPECT_EQ(p.askedSalary[1], c.expected);
        EXPECT_GE(p.askedYears, 1);
    }
}

TEST(FreeAgencySetUp, AskingLengthFollowsMillionsSecurityAndAge)
{
    struct Case {
        int yearsPro;
        double value;
        int security, age, raw;
        int years;
    };
    const Case cases[] = {
        {12, 10.0, 3, 27, 0, 2},      // 2 + nothing drawn
        {12, 10.0, 3, 27, 32767, 6},  // 2 + 9 drawn, held to 6
        {12, 10.0, 3, 33, 32767, 2},  // 35 - 33
        {12, 10.0, 3, 40, 32767, 2},  // at least 2 for the age
        {12, 0.5, 3, 25, 32767, 2},   // one million (the minimum): at most two seasons
        {2, 0.5, 3, 25, 32767, 1},    // under one million: one season
        {12, 3.0, 1, 25, 32767, 2},   // 3 + 1 - 3 = 1: 2 + 0
    };
    auto fa = NeutralPeriod(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " security " << c.security << " age " << c.age);
        CPlayer p = Veteran(c.yearsPro, c.value);
        p.factorSecurity = c.security;
        p.age = c.age;
        ScriptedRandom draws;
        draws.Int(40, 20).Raw(c.raw);
        fa->ComputeAskingContract(p, kNoNeeds, kNoAverage);
        EXPECT_EQ(p.askedYears, c.years);
        int total = 0;
        for (int j = 1; j <= 6; ++j) {
            if (j > 1 && j <= c.years) {
                EXPECT_EQ(p.askedSalary[j], static_cast<int>(p.askedSalary[j - 1] * 1.1));
            } else if (j > c.years) {
                EXPECT_EQ(p.askedSalary[j], 0);
            }
            total += p.askedSalary[j];
        }
        EXPECT_EQ(p.askedTotal, total);
    }
}

TEST(FreeAgencySetUp, AskOfEachTeamWeighsLoyaltyBirdRightsAndTheTeam)
{
    // A first-year ask of 1000 over two seasons: 1000 + 1100, 1050 a season.
    auto fa = NeutralPeriod(4);
    fa->m_standings[3].m_strTeam.clear();  // no team in that row
    fa->m_standings[1].m_nWins = 20;       // a poor team, for a player who wants to win
    fa->m_standings[1].m_nLosses = 60;
    struct Case {
        int loyalty, birdYears, winner;
        int team0, team1, team2, team3;
    };
    const Case cases[] = {
        {0, 0, 0, 1050, 1050, 1050, 0}, {5, 0, 0, 787, 1050, 1050, 0},  // previous team 0 asked 25 % less
        {1, 0, 0, 997, 1050, 1050, 0},                                  // 5 % less
        {5, 3, 0, 708, 945, 945, 0},                                    // Bird rights: 10 % less everywhere
        {0, 0, 4, 1050, 1155, 1050, 0},  // (0.5 - 0.25) x 4 x 0.1 = 10 % more of the poor team
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loyalty " << c.loyalty << " Bird years " << c.birdYears);
        CPlayer p = Veteran(12, 10.0);
        p.previousTeam = 0;
        p.factorLoyalty = c.loyalty;
        p.factorWinning = c.winner;
        p.birdYears = c.birdYears;
        ScriptedRandom draws;
        draws.Int(40, 20).Raw(0);
        fa->ComputeAskingContract(p, kNoNeeds, kNoAverage);
        ASSERT_EQ(p.askedTotal, 2100);
        EXPECT_EQ(p.hasBirdRights, c.birdYears >= 3);
        EXPECT_EQ(p.teamInterest[0], c.team0);
        EXPECT_EQ(p.teamInterest[1], c.team1);
        EXPECT_EQ(p.teamInterest[2], c.team2);
        EXPECT_EQ(p.teamInterest[3], c.team3);
    }
}

TEST(FreeAgencySetUp, PlayTimeComparesTheTeamWithTheLeagueAtHisPosition)
{
    auto fa = NeutralPeriod(4);
    double needs[kTeamTableSize][6] = {};
    const double average[6] = {0, 10, 10, 10, 10, 10};
    needs[0][3] = 20;   // twice the average at SF: Q = 2
    needs[1][3] = 5;    // half: Q = -2
    needs[2][3] = 100;  // ten times: held to 4
    needs[3][3] = 0;    // nothing there: Q = 1
    CPlayer p = Veteran(12, 10.0);
    p.factorPlayingTime = 5;
    ScriptedRandom draws;
    draws.Int(40, 20).Raw(0);
    fa->ComputeAskingContract(p, needs, average);
    EXPECT_EQ(p.teamInterest[0], 1155);  // 1050 x 1.10
    EXPECT_EQ(p.teamInterest[1], 945);   // x 0.90
    EXPECT_EQ(p.teamInterest[2], 1260);  // x 1.20
    EXPECT_EQ(p.teamInterest[3], 1102);  // x 1.05
}

TEST(FreeAgencySetUp, CapsPayrollsAndTheAgreedTeamOfEveryPlayer)
{
    for (int finances : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "finances " << finances);
        auto fa = NeutralPeriod(3);
        fa->m_bFinances = finances;
        fa->m_nLeagueCap = 3600;
        fa->m_teams[1].teamValue = 2000;
        fa->m_offices[1].ownerFactor = 5;
        // Team 1's camp places: a two-year contract in its first year.
        CPlayer& rostered = fa->Player(21);
        rostered.fullName = "On Roster";
        rostered.contractYear = 1;
        rostered.contractYears = 2;
        rostered.salary[1] = 300;
        rostered.salary[2] = 330;
        // Released by team 1 (number 2), in the last free-agent place: still paid by it.
        CPlayer& released = fa->Player(840);
        released.fullName = "Let Go";
        released.contractOwnerTeam = 2;
        released.contractYear = 2;
        released.contractYears = 3;
        released.salary[2] = 150;
        released.salary[3] = 160;
        // A damaged last team is ignored.
        fa->Player(700).fullName = "Odd Team";
        fa->Player(700).contractOwnerTeam = 77;
        fa->Player(700).salary[1] = 999;

        fa->SetUp();
        EXPECT_EQ(fa->OwnerCap(1), finances ? 60000 : 355000);  // 2000 x 0.30 x 100000 / 1000
        EXPECT_EQ(fa->m_offices[1].ownerCap, fa->OwnerCap(1));
        EXPECT_EQ(fa->m_offices[1].leagueCap, 3600);
        const int payroll[6] = {450, 490, 0, 0, 0, 0};
        const int released6[6] = {150, 160, 0, 0, 0, 0};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(fa->m_offices[1].payroll[k], payroll[k]) << k;
            EXPECT_EQ(fa->m_offices[1].releasedPayments[k], released6[k]) << k;
        }
        for (int k = 0; k < CFreeAgency::kPlayers; ++k)
            ASSERT_EQ(fa->Player(k).chosenTeam, -1) << k;
    }
}

TEST(FreeAgencySetUp, TeamNeedsLeaveOutPlayersOnTheMarketAndRookiesSign)
{
    auto fa = NeutralPeriod(2);
    CPlayer keeper = Veteran(5, 0);
    keeper.contractEnds = false;
    keeper.position = "PG";
    keeper.games = 10;
    keeper.minutes = 300;
    keeper.fieldGoalsMade = 50;
    keeper.fieldGoalsAttempted = 100;
    keeper.outsideDefense = keeper.drivingDefense = keeper.postDefense = keeper.transitionDefense = 5;
    fa->Player(1) = keeper;
    fa->Player(2) = keeper;
    fa->Player(2).contractEnds = true;  // on the market: not counted
    fa->Player(2).fullName = "Leav Ing";
    CPlayer rookie;
    rookie.fullName = "Roo Kie";
    rookie.rookieContract = true;
    rookie.draftRound = 2;
    rookie.draftPick = 1;
    fa->Player(36) = rookie;  // team 1's 16th place

    ScriptedRandom draws;
    draws.Int(40, 20).Raw(0);  // the one free agent's ask
    fa->SetUp();
    EXPECT_GT(fa->m_offices[0].positionStrength[1], 0);
    CPlayer copy = keeper;
    copy.contractEnds = false;
    CFrontOffice alone;
    alone.EvaluateTeamNeeds(&copy, 0, fa->m_coaches[0], 1);
    EXPECT_DOUBLE_EQ(fa->m_offices[0].positionStrength[1], alone.positionStrength[1]);
    EXPECT_EQ(fa->Player(2).askedYears, 1);
    EXPECT_EQ(fa->Player(1).askedYears, 0);  // not on the market: no ask

    const CPlayer& r = fa->Player(36);
    EXPECT_EQ(r.chosenTeam, 1);
    EXPECT_TRUE(r.freeAgencySettled);
    EXPECT_EQ(r.salary[1], 35);
    EXPECT_EQ(r.salary[2], 40);
    // The payrolls were summed before the rookies signed; their scale contracts join them.
    EXPECT_EQ(fa->m_offices[1].payroll[1], 35);
    EXPECT_EQ(fa->m_offices[1].payroll[2], 40);
    EXPECT_EQ(fa->m_offices[1].payroll[3], 0);
}
