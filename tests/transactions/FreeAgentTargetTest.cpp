/*
 * Prices a free agent's contract and picks the player a team bids for, checking both through
 * CFrontOffice. BuildContractOffer takes its random draws in a set order (salary factor, length,
 * raises), so the tests queue scripted draws and then check that none is left over.
 * ChooseFreeAgentTarget goes through a player table, builds an offer and leaves the result in the
 * office's own fields. Those fields and the exception flags live on between calls, so later steps
 * of a test depend on what earlier steps set.
 */
#include "support/ScriptedRandom.h"
#include "transactions/FrontOffice.h"
#include "transactions/RosterRebuild.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A player of a full season whose worth to a default staff member grows with `scale`.
CPlayer Scorer(double scale, int yearsPro = 12, int age = 27)
{
    // Games and minutes stay fixed while the counts grow with the scale, so a larger scale means
    // more output in the same playing time at about the same shooting percentages. The casts drop
    // fractions.
    CPlayer p;
    p.fullName = "Big Scorer";
    p.position = "SF";
    p.age = age;
    p.yearsPro = yearsPro;
    p.games = 80;
    p.minutes = 80 * 36;
    p.fieldGoalsAttempted = static_cast<int>(1400 * scale);
    p.fieldGoalsMade = static_cast<int>(800 * scale);
    p.freeThrowsAttempted = static_cast<int>(500 * scale);
    p.freeThrowsMade = static_cast<int>(450 * scale);
    p.rebounds = static_cast<int>(600 * scale);
    p.assists = static_cast<int>(300 * scale);
    p.steals = static_cast<int>(100 * scale);
    p.blocks = static_cast<int>(60 * scale);
    p.outsideDefense = p.drivingDefense = p.postDefense = p.transitionDefense = 5;
    // Puts the player on the market. The target test clears this on slot 610 to take a better
    // scorer out of the running.
    p.contractEnds = true;
    return p;
}

double Worth(const CPlayer& p, const CStaffMember& staff)
{
    // The valuation works on a copy, so whatever it may store in the player cannot reach the
    // object the test goes on to use.
    CPlayer copy = p;
    return ValueForManager(copy, staff, 1);
}

// Contract years count from 1 in offerSalary, so this copies entries 1 to 6 and leaves out entry
// 0. Unused years show up as zeros.
std::vector<int> Salaries(const CFrontOffice& fo) { return std::vector<int>(fo.offerSalary + 1, fo.offerSalary + 7); }

CFrontOffice UnderTheCap()
{
    // The payroll keeps its default of zero, which leaves the whole cap of 3550 free for an offer.
    CFrontOffice fo;
    fo.teamIndex = 2;
    fo.SetLeagueCap(3550);
    fo.SetOwnerCap(355000);
    return fo;
}

}  // namespace

TEST(FreeAgentOffer, MaximumOffersByYearsInTheLeagueAndTheirRaises)
{
    const CStaffMember gm;
    struct Case {
        int yearsPro;
        bool bird;
        std::vector<int> salaries;
    };
    const Case cases[] = {
        {12, false, {1400, 1540, 1694, 1863, 2049, 2253}},
        {12, true, {1400, 1575, 1771, 1992, 2241, 2521}},
        {8, false, {1159, 1274, 1401, 1541, 1695, 1864}},
        {3, true, {966, 1086, 1221, 1373, 1544, 1737}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.yearsPro << " years, Bird " << c.bird);
        CPlayer p = Scorer(1.0, c.yearsPro);
        // Guards the setup: at 13.0 the factor 1.10 gives 100 * 13.0 * 1.10 = 1430, above the
        // highest maximum of 1400. Each case therefore starts at its maximum and not at the
        // player's own worth.
        ASSERT_GE(Worth(p, gm), 13.0);
        p.hasBirdRights = c.bird;
        CFrontOffice fo = UnderTheCap();
        // The object is never passed to the office; it feeds the draws while it is in scope, so it
        // has to exist and be filled before BuildContractOffer runs.
        ScriptedRandom draws;
        draws.Int(20, 20).Int(6, 6);  // factor 1.10, six seasons
        for (int j = 2; j <= 6; ++j)
            draws.Int(18, 1);  // drawn, then replaced by the maximum raise
        EXPECT_FALSE(fo.BuildContractOffer(p, gm));
        // Each raise builds on the previous year's truncated salary: 1694 * 1.10 = 1863.4 gives
        // 1863, and 1863 * 1.10 = 2049.3 gives 2049. With Bird rights the step is 12.5 percent, so
        // 1400 becomes 1575 and then 1771.
        EXPECT_EQ(Salaries(fo), c.salaries);
        EXPECT_EQ(fo.offerYears, 6);
        int total = 0;
        for (int s : c.salaries)
            total += s;
        EXPECT_EQ(fo.offerTotal, total);
        EXPECT_EQ(draws.Left(), 0u);
    }
}

TEST(FreeAgentOffer, LengthRaisesAndTheBargainTest)
{
    const CStaffMember gm;
    struct Case {
        const char* what;
        int age, yearsPro;
        std::vector<int> script;  // raw draws
        int years;
        bool bargain;
    };
    // A draw of n out of 20 stands for the factor 0.90 + n / 100, so 1 is the lowest at 0.91 and
    // 20 the highest at 1.10.
    const int f091 = ScriptedRandom::RawForInt(20, 1);
    const int f110 = ScriptedRandom::RawForInt(20, 20);
    const Case cases[] = {
        {"no games, lowest factor: 29 for a rookie", 22, 0, {f091, ScriptedRandom::RawForInt(6, 1), 32767}, 1, true},
        {"no games, highest factor: 35", 22, 0, {f110, ScriptedRandom::RawForInt(6, 1), 32767}, 1, false},
        {"one season drawn, then the one in four", 22, 0, {f110, ScriptedRandom::RawForInt(6, 1), 0, 0}, 2, false},
        {"34 draws a single season", 34, 5, {f110, 0, 32767}, 1, true},
        {"33: at most two", 33, 5, {f110, 32767, 0}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayer p;
        p.fullName = "No Games";
        p.age = c.age;
        p.yearsPro = c.yearsPro;
        CFrontOffice fo = UnderTheCap();
        ScriptedRandom draws;
        for (int r : c.script)
            draws.Raw(r);
        // The same first year of 35 is a bargain for a player with five seasons but not for a
        // rookie, so the result depends on years in the league as well as on the salary.
        EXPECT_EQ(fo.BuildContractOffer(p, gm), c.bargain);
        EXPECT_EQ(fo.offerYears, c.years);
        // The factor alone sets the first year here. Players with five seasons also get 35,
        // although MinimumSalary would give them 61.
        EXPECT_EQ(fo.offerSalary[1], c.script[0] == f091 ? 29 : 35);
        // The count matters as much as the values: a contract that stays at one season uses up the
        // one-in-four draw, while the two-season limit at 33 goes straight to the raise draw.
        EXPECT_EQ(draws.Left(), 0u);
    }
}

TEST(FreeAgentOffer, RaisesAreDrawnEachSeasonAndHeldToTenPercentWithoutBird)
{
    const CStaffMember gm;
    CPlayer p = Scorer(0.3);
    const double worth = Worth(p, gm);
    // 966 is the lowest maximum used in these tests. Staying below it even at factor 1.10 keeps
    // the maximum from hiding the drawn raises.
    ASSERT_LT(worth * 110, 966);
    CFrontOffice fo = UnderTheCap();
    ScriptedRandom draws;
    draws.Int(20, 10).Int(6, 3).Int(9, 4).Int(9, 9);  // factor 1.0, three seasons, 4 % then 9 %
    fo.BuildContractOffer(p, gm);
    // Truncated before any raise is applied, because the second year grows from the stored whole
    // number and not from the exact worth.
    const int first = static_cast<int>(100 * worth * 1.0);
    EXPECT_EQ(fo.offerSalary[1], first);
    EXPECT_EQ(fo.offerSalary[2], static_cast<int>(1.04 * first));
    EXPECT_EQ(fo.offerSalary[3], static_cast<int>(1.09 * fo.offerSalary[2]));
    EXPECT_EQ(fo.offerSalary[4], 0);
}

TEST(FreeAgentTarget, ChoosesTheAffordableGainOfTheLowerSlot)
{
    const CStaffMember staff;
    auto players = std::make_unique<CPlayer[]>(841);
    players[650] = Scorer(1.0);
    players[700] = Scorer(1.0);  // the same gain in a later slot
    players[600] = Scorer(1.2);  // more gain, but signed already
    players[600].freeAgencySettled = true;
    players[610] = Scorer(1.3);  // more gain, but not on the market
    players[610].contractEnds = false;
    // An urgency of 1.0 brings the bar a team must clear down to zero, so the choice between the
    // two rests on gain and slot order.
    for (int p : {650, 700})
        players[p].freeAgentUrgency = 1.0;

    CFrontOffice fo = UnderTheCap();
    EXPECT_EQ(fo.ChooseFreeAgentTarget(players.get(), staff, staff, 2), 650);
    EXPECT_EQ(fo.targetPlayer, 650);
    EXPECT_GT(fo.offerSalary[1], 0);
    // The bid is recorded under the chosen player's slot only; the equal player in slot 700 keeps
    // zero.
    EXPECT_EQ(fo.offerToPlayer[650], fo.offerSalary[1]);
    EXPECT_EQ(fo.offerToPlayer[700], 0);
    int total = 0;
    for (int j = 1; j <= fo.offerYears; ++j)
        total += fo.offerSalary[j];
    EXPECT_EQ(fo.offerTotal, total);
}

TEST(FreeAgentTarget, GiveInAndCapsDecideWhomATeamCanAfford)
{
    const CStaffMember staff;
    auto players = std::make_unique<CPlayer[]>(841);
    players[650] = Scorer(0.3);  // worth about 300: below the opening bid of 640
    players[650].teamInterest[2] = 200;

    CFrontOffice fo = UnderTheCap();
    EXPECT_EQ(fo.ChooseFreeAgentTarget(players.get(), staff, staff, 2), -1);
    EXPECT_EQ(fo.offerYears, 0);
    EXPECT_EQ(fo.offerSalary[1], 0);

    // The bar shrinks by the urgency: 640 * (1 - 0.6) = 256 for the opening bid and 200 * (1 -
    // 0.6) = 80 for the team's interest. A worth of about 300 now clears both.
    players[650].freeAgentUrgency = 0.6;  // the bar: 256 and 80
    EXPECT_EQ(fo.ChooseFreeAgentTarget(players.get(), staff, staff, 2), 650);

    // Over the cap: the Mid Level Exception, then the Minimum Exception, then the minimum.
    CFrontOffice over = UnderTheCap();
    // 4000 in every season is above the cap of 3550, so no ordinary offer fits.
    for (int& s : over.payroll)
        s = 4000;
    players[650] = Scorer(1.0);
    players[650].freeAgentUrgency = 1.0;
    EXPECT_EQ(over.ChooseFreeAgentTarget(players.get(), staff, staff, 2), 650);
    EXPECT_EQ(Salaries(over), (std::vector<int>{225, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(over.midLevelPending);
    // Choosing a target marks the exception as pending but not as used, so the test sets the used
    // flag itself to reach the next step.
    over.midLevelUsed = true;
    EXPECT_EQ(over.ChooseFreeAgentTarget(players.get(), staff, staff, 2), 650);
    EXPECT_FALSE(over.midLevelPending);
    EXPECT_TRUE(over.minimumExceptionPending);
    EXPECT_EQ(over.offerTotal, 110);
    over.minimumExceptionUsed = true;
    EXPECT_EQ(over.ChooseFreeAgentTarget(players.get(), staff, staff, 2), 650);
    EXPECT_EQ(over.offerTotal, 100);  // his minimum after 12 seasons
    EXPECT_EQ(over.offerYears, 1);

    // Bird rights with this team keep the team's full offer even far over the cap.
    players[650].previousTeam = 2;
    // Three Bird years count because the previous team set above matches teamIndex 2. Both used
    // exceptions stay set, so neither can explain the larger offer.
    players[650].birdYears = 3;
    EXPECT_EQ(over.ChooseFreeAgentTarget(players.get(), staff, staff, 2), 650);
    EXPECT_GT(over.offerSalary[1], 225);
}

TEST(FreeAgentTarget, NeedsAtHisPositionLowerTheGain)
{
    const CStaffMember staff;
    auto players = std::make_unique<CPlayer[]>(841);
    // The guard is the better player, so he wins while both positions are equally strong.
    players[650] = Scorer(1.0);
    players[650].position = "PG";
    players[660] = Scorer(0.8);
    players[660].position = " C";
    for (int p : {650, 660})
        players[p].freeAgentUrgency = 1.0;
    CFrontOffice fo = UnderTheCap();
    EXPECT_EQ(fo.ChooseFreeAgentTarget(players.get(), staff, staff, 2), 650);
    fo.positionStrength[1] = 100;  // strong at the point: the center adds more
    EXPECT_EQ(fo.ChooseFreeAgentTarget(players.get(), staff, staff, 2), 660);
}
