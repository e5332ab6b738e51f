// The computer's substitutions: who may stand on court, foul trouble by the time of the game,
// resting the regulars in a blowout, and a side that cannot field five.
#include "InGame.h"

namespace {

class ComputerCoachingTest : public InGameTest {
protected:
    // The game clock at `elapsed` seconds, every player fresh, no minutes owed.
    void At(int elapsed)
    {
        if (elapsed < 2880) {
            Game().m_nPeriod = elapsed / 720 + 1;
            Game().m_nClock = 720 * Game().m_nPeriod - elapsed;
        } else {
            Game().m_nPeriod = 5 + (elapsed - 2880) / 300;
            Game().m_nClock = 300 * Game().m_nPeriod + 1680 - elapsed;
        }
        View().m_nMinutesMark = elapsed;
        for (int p = 1; p <= 30; ++p)
            Line(p).energy = Game().m_pRatings[p].stamina;
    }
    bool IsOnCourt(int player)
    {
        for (int side = 1; side <= 2; ++side)
            for (int s = 1; s <= 5; ++s)
                if (OnCourt(side, s) == player)
                    return true;
        return false;
    }
};

TEST_F(ComputerCoachingTest, FouledOutInjuredAndSpentPlayersSit)
{
    At(600);
    const int fouledOut = OnCourt(1, 2);
    const int hurt = OnCourt(2, 4);
    Line(fouledOut).fouls = 6;
    Line(hurt).injuryGames = 3;
    for (int round = 0; round < 20; ++round) {
        View().ComputerSubstitutions();
        EXPECT_FALSE(IsOnCourt(fouledOut));
        EXPECT_FALSE(IsOnCourt(hurt));
    }
    // A tired starter makes way while fresh players are there.
    const int tired = OnCourt(2, 1);
    Line(tired).energy = -1;
    View().ComputerSubstitutions();
    EXPECT_FALSE(IsOnCourt(tired));
    EXPECT_TRUE(Doc().m_bRefreshLineups);
    EXPECT_TRUE(Game().m_bDeadBall);
}

TEST_F(ComputerCoachingTest, FoulTroubleByTheTimeOfTheGame)
{
    struct Case {
        int elapsed, fouls;
        bool sits;
    } cases[] = {
        {1000, 3, true},                     // second quarter: more than 2 is trouble
        {1000, 2, false}, {1500, 3, false},  // third quarter (and the half-time window): more than 3
        {2000, 4, true},  {2500, 5, true},   // fourth quarter, the starter: more than 4 from 2160 to 2580
        {2500, 4, false},
    };
    for (const Case& c : cases) {
        StartGame(21);
        At(c.elapsed);
        const int starter = Doc().PlannedStarter(1, 3);
        Line(starter).fouls = c.fouls;
        int sat = 0;
        for (int round = 0; round < 10; ++round) {
            Doc().m_nOnCourt[1][3] = starter;
            View().ComputerSubstitutions();
            sat += IsOnCourt(starter) ? 0 : 1;
        }
        if (c.sits)
            EXPECT_EQ(sat, 10) << c.elapsed << " " << c.fouls;
        else
            EXPECT_LT(sat, 10) << c.elapsed << " " << c.fouls;
    }
}

TEST_F(ComputerCoachingTest, BlowoutsRestTheRegulars)
{
    struct Case {
        int elapsed, margin;
        bool rest;
    } cases[] = {
        {1800, 49, true},                     // third quarter: more than 48
        {1000, 48, false},                    // second quarter: 48 is below 2 x 31 + 14 as well
        {2280, 35, true},                     // ten minutes left: more than 2 x 10 + 14
        {2280, 34, false}, {2820, 17, true},  // one minute left: more than 16
    };
    for (const Case& c : cases) {
        StartGame(9);
        At(c.elapsed);
        View().m_nScore[2] = 60 + c.margin;
        View().m_nScore[1] = 60;
        View().ComputerSubstitutions();
        EXPECT_EQ(View().m_bRestRegulars, c.rest) << c.elapsed << " " << c.margin;
        if (c.rest) {
            int regulars = 0;
            for (int s = 1; s <= 5; ++s)
                for (int p = 1; p <= 5; ++p)
                    regulars += OnCourt(2, s) == Doc().PlannedStarter(2, p) ? 1 : 0;
            EXPECT_LT(regulars, 5) << c.elapsed;
        }
    }
    // Once resting, always resting in this game.
    View().m_nScore[2] = View().m_nScore[1];
    View().ComputerSubstitutions();
    EXPECT_TRUE(View().m_bRestRegulars);
}

TEST_F(ComputerCoachingTest, SlightlyHurtPlayersFillASideThatIsShort)
{
    At(900);
    // Eight of the home side's twelve hurt, seven of them out for more than three games: the
    // one with a slight knock still makes up the five.
    for (int k = 16; k <= 23; ++k)
        Line(k).injuryGames = k == 16 ? 3 : 4;
    View().ComputerSubstitutions();
    EXPECT_EQ(Doc().m_bTeamsLocked, 1);
    EXPECT_TRUE(IsOnCourt(16));
    for (int k = 17; k <= 23; ++k)
        EXPECT_FALSE(IsOnCourt(k)) << k;
}

TEST_F(ComputerCoachingTest, ASideThatCannotFieldFiveStopsTheGame)
{
    At(900);
    // Eight of the home side's twelve out for more than three games: four left.
    for (int k = 16; k <= 23; ++k)
        Line(k).injuryGames = 4;
    View().ComputerSubstitutions();
    // Exit Game: the game is discarded and a fresh one waits to be set up.
    EXPECT_EQ(Doc().m_bTeamsLocked, 0);
    EXPECT_EQ(View().m_bNextGamePending, 1);
    EXPECT_EQ(Doc().m_nAutoPlay, 0);
    EXPECT_FALSE(Doc().m_bTipOffDone);
}

TEST_F(ComputerCoachingTest, InsideAPossessionTheStopWaitsForTheEndOfTheStep)
{
    for (int k = 16; k <= 23; ++k)
        Line(k).injuryGames = 4;
    // Possessions until the first computer pass: the step ends normally, then the game stops.
    int steps = 0;
    while (Doc().m_bTeamsLocked == 1 && steps < 200) {
        View().PlayPossession();
        ++steps;
    }
    EXPECT_EQ(Doc().m_bTeamsLocked, 0);
    EXPECT_LT(steps, 200);
    EXPECT_FALSE(View().m_bInPossessionStep);
}

TEST_F(ComputerCoachingTest, TheUsersSideIsLeftAsItIs)
{
    At(600);
    Doc().m_bVisitorAutoSubs = 0;
    const int fouledOut = OnCourt(1, 2);
    Line(fouledOut).fouls = 6;
    View().ComputerSubstitutions();
    EXPECT_EQ(OnCourt(1, 2), fouledOut);
}

}  // namespace
