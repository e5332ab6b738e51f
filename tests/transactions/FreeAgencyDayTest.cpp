/*
 * Runs a free-agency period day by day on a bare CFreeAgency and checks how an offer is weighed,
 * who agrees, who joins, when the period is over and what is kept at its close. A typical test
 * builds a period with UserPeriod, writes offers and roster players straight into the player
 * table, runs days and reads back the table, the team offices and the day's counts. Agreeing
 * (chosenTeam) and joining (freeAgencySettled, contractTeam) are separate steps, and several tests
 * rest on the gap between them. PackRosters moves players before SaveContracts runs, so the
 * closing test finds them by id.
 */
#include "support/TempDir.h"
#include "transactions/FreeAgency.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Lies in the pool of players without a team, past the teams' 20 places each. PackRosters starts
// that pool at 641, so a player at 650 also shows whether packing moves him.
constexpr int kFreeAgent = 650;

// A period of `teams` user teams (no computer offers, no draws), set up on an empty table, with
// one free agent at 650 asking 1000 a season for one season.
std::unique_ptr<CFreeAgency> UserPeriod(int teams, int security = 3)
{
    auto fa = std::make_unique<CFreeAgency>();
    fa->m_nTeamCount = teams;
    fa->m_bRealPeriod = true;
    fa->m_nMaxRoster = 15;
    for (int t = 0; t < kTeamTableSize; ++t) {
        fa->m_controller[t] = TeamController::User;
        fa->m_strTeamNames[t] = "Team " + std::to_string(t);
    }
    // The player is written only after SetUp, so his ask stands exactly as given here.
    fa->SetUp();
    CPlayer& p = fa->Player(kFreeAgent);
    p.fullName = "Free Agent";
    p.position = "PF";
    p.contractEnds = true;
    p.contractTeam = -1;
    p.factorSecurity = security;
    p.askedYears = 1;
    p.askedTotal = 1000;
    p.askedSalary[1] = 1000;
    return fa;
}

// Salaries are stored from index 1, one a season, and the years and total follow from the list:
// {1100, 1200} gives two years and 2300. A second offer by the same team replaces years and total,
// but a shorter one leaves the old salaries beyond its last year in place.
void Offer(CFreeAgency& fa, int entry, int team, std::initializer_list<int> salaries)
{
    CPlayer& p = fa.Player(entry);
    p.offerMade[team] = true;
    p.offerYears[team] = static_cast<int>(salaries.size());
    p.offerTotal[team] = 0;
    int j = 0;
    for (int s : salaries) {
        p.offerSalary[team][++j] = s;
        p.offerTotal[team] += s;
    }
}

// Named players on team t's camp places, up to `count`.
void FillTeam(CFreeAgency& fa, int team, int count)
{
    // Team t owns entries 1 + 20t to 20 + 20t, so team 1 starts at 21. A second call with a larger
    // count rewrites the same players and adds the rest; a count above 20 would run into the next
    // team.
    for (int i = 0; i < count; ++i) {
        CPlayer& p = fa.Player(1 + team * 20 + i);
        p.fullName = "Roster " + std::to_string(team) + "-" + std::to_string(i);
        p.contractTeam = team;
    }
}

}  // namespace

TEST(FreeAgencyDay, HowAPlayerWeighsAnOffer)
{
    struct Case {
        double offered, asked;
        int security;
        double figure;
        int longest;
    };
    // The figure scales with the share of the ask that is offered: at security 3 the full ask
    // gives 6.0, half of it 3.0 and a tenth 0.6. The longest length is that figure raised to a
    // whole season, so 7.5 gives 8 and even 0.075 still gives 1.
    const Case cases[] = {
        {1000, 1000, 5, 7.5, 8}, {1000, 1000, 1, 5.0, 5}, {1000, 1000, 3, 6.0, 6},
        {500, 1000, 3, 3.0, 3},  {100, 1000, 3, 0.6, 1},  {10, 1000, 5, 0.075, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offered << " of " << c.asked << ", security " << c.security);
        const double x = CFreeAgency::AcceptanceFigure(c.offered, c.asked, c.security);
        EXPECT_NEAR(x, c.figure, 1e-9);
        EXPECT_EQ(CFreeAgency::LongestAcceptedLength(x), c.longest);
    }
    // A longer contract at the same amount is worth more to a player who values security.
    EXPECT_GT(CFreeAgency::OfferWorth(1000, 1000, 5, 3), CFreeAgency::OfferWorth(1000, 1000, 5, 1));
    EXPECT_DOUBLE_EQ(CFreeAgency::OfferWorth(1000, 1000, 3, 1), 1.01);
}

// Every season pays the ask, so length alone decides. At security 1 the figure is 5.0 and five
// seasons are the limit, so six are refused; at security 5 it is 7.5, the limit is eight, and six
// are taken.
TEST(FreeAgencyDay, SixSeasonsAtTheAskAreTooLongForALowSecurityPlayer)
{
    auto fa = UserPeriod(4, 1);
    Offer(*fa, kFreeAgent, 2, {1000, 1000, 1000, 1000, 1000, 1000});
    fa->RunFreeAgencyDay();
    EXPECT_EQ(fa->Player(kFreeAgent).chosenTeam, -1);

    auto secure = UserPeriod(4, 5);
    Offer(*secure, kFreeAgent, 2, {1000, 1000, 1000, 1000, 1000, 1000});
    secure->RunFreeAgencyDay();
    EXPECT_EQ(secure->Player(kFreeAgent).chosenTeam, 2);
}

TEST(FreeAgencyDay, EqualOffersGoToTheLowerTeamWhichSignsHim)
{
    auto fa = UserPeriod(6);
    // The higher team's offer is entered first, so the order of entry cannot be what favours team
    // 3.
    Offer(*fa, kFreeAgent, 5, {1100, 1200});
    Offer(*fa, kFreeAgent, 3, {1100, 1200});
    // A payroll already in place shows that a signing adds to it: 2000 + 1100 = 3100 in the first
    // season, while the second goes from 0 to 1200.
    fa->m_offices[3].payroll[1] = 2000;
    const CFreeAgency::DayResult day = fa->RunFreeAgencyDay();
    const CPlayer& p = fa->Player(kFreeAgent);
    EXPECT_EQ(p.chosenTeam, 3);
    EXPECT_TRUE(p.freeAgencySettled);
    EXPECT_EQ(p.contractTeam, 3);
    EXPECT_EQ(p.agreedSalary[1], 1100);
    EXPECT_EQ(p.agreedSalary[2], 1200);
    EXPECT_EQ(fa->m_offices[3].payroll[1], 3100);
    EXPECT_EQ(fa->m_offices[3].payroll[2], 1200);
    EXPECT_EQ(fa->m_offices[5].payroll[1], 0);
    EXPECT_EQ(day.agreements, 1);
    EXPECT_EQ(day.signings, 1);
    // Counts offers the day itself makes; both of these were in the table before it ran.
    EXPECT_EQ(day.offers, 0);
    ASSERT_EQ(fa->m_signingLines.size(), 1u);
    // The total of 1100 + 1200 = 2300 is in hundredths of a million, hence 23.00.
    EXPECT_EQ(fa->m_signingLines[0], "Free Agent, Team 3, 2 year 23.00 million");
}

TEST(FreeAgencyDay, TeamZeroIsAnOrdinaryTeamAndANewTeamEndsTheBirdYears)
{
    auto fa = UserPeriod(4);
    CPlayer& p = fa->Player(kFreeAgent);
    // His old team is 2, so joining team 0 has to reset the four years. No team is -1, which is
    // why 0 must count as a real choice.
    p.previousTeam = 2;
    p.birdYears = 4;
    Offer(*fa, kFreeAgent, 0, {1000});
    fa->RunFreeAgencyDay();
    EXPECT_EQ(p.chosenTeam, 0);
    EXPECT_EQ(p.contractTeam, 0);
    EXPECT_EQ(p.birdYears, 0);
}

TEST(FreeAgencyDay, GiveInRisesATenthADayToOne)
{
    auto fa = UserPeriod(2);
    for (int day = 1; day <= 12; ++day) {
        fa->RunFreeAgencyDay();
        EXPECT_DOUBLE_EQ(fa->Player(kFreeAgent).freeAgentUrgency, std::min(day, 10) / 10.0) << "day " << day;
    }
    // Exact on purpose: ten additions of 0.1 in floating point end just below 1, which the looser
    // comparison in the loop would accept.
    EXPECT_EQ(fa->Player(kFreeAgent).freeAgentUrgency, 1.0);
}

TEST(FreeAgencyDay, APlayerWithoutAnAskNeverSigns)
{
    for (int years : {0, 3}) {
        auto fa = UserPeriod(3);
        CPlayer& p = fa->Player(kFreeAgent);
        // UserPeriod's askedSalary[1] of 1000 stays in place, so a total of 0 is enough to count
        // as no ask, with the years at 0 or at 3.
        p.askedYears = years;
        p.askedTotal = 0;  // and nothing asked
        Offer(*fa, kFreeAgent, 1, {500});
        const CFreeAgency::DayResult day = fa->RunFreeAgencyDay();
        EXPECT_EQ(p.chosenTeam, -1);
        EXPECT_FALSE(p.freeAgencySettled);
        EXPECT_EQ(day.agreements, 0);
    }
}

TEST(FreeAgencyDay, SigningsTakeRoomAsTheyHappenAndAFullTeamWaits)
{
    auto fa = UserPeriod(3);
    FillTeam(*fa, 1, 14);  // one place left of 15
    for (int e : {651, 652, 653}) {
        // The copy is taken before any offer is written, and the player at 650 gets none himself,
        // so the day sees three agreements and not four.
        fa->Player(e) = fa->Player(kFreeAgent);
        fa->Player(e).fullName = "Agent " + std::to_string(e);
        Offer(*fa, e, 1, {800});
    }
    CFreeAgency::DayResult day = fa->RunFreeAgencyDay();
    EXPECT_EQ(day.agreements, 3);
    EXPECT_EQ(day.signings, 1);
    EXPECT_TRUE(fa->Player(651).freeAgencySettled);
    for (int e : {652, 653}) {
        EXPECT_EQ(fa->Player(e).chosenTeam, 1);  // agreed, waiting for room
        EXPECT_FALSE(fa->Player(e).freeAgencySettled);
    }
    fa->CountRosters();
    EXPECT_EQ(fa->m_nRosterCount[1], 15);

    // A place opens: the next agreed player in table order joins.
    fa->Player(5 + 20).contractTeam = -1;
    // The freed entry 25 is the fifth of team 1's places. 651 has already joined, so 652 takes the
    // room and 653 goes on waiting.
    day = fa->RunFreeAgencyDay();
    EXPECT_EQ(day.signings, 1);
    EXPECT_TRUE(fa->Player(652).freeAgencySettled);
    EXPECT_FALSE(fa->Player(653).freeAgencySettled);
}

TEST(FreeAgencyDay, TheEndOfThePeriod)
{
    // User teams only: every roster at most one short.
    auto fa = UserPeriod(2);
    FillTeam(*fa, 0, 14);
    FillTeam(*fa, 1, 13);
    EXPECT_FALSE(fa->IsFreeAgencyOver());
    FillTeam(*fa, 1, 14);
    EXPECT_TRUE(fa->IsFreeAgencyOver());

    // A computer team decides alone, and must be full.
    fa->m_controller[1] = TeamController::Computer;
    // Fourteen of 15 was enough for a user team, but not for a computer team.
    EXPECT_FALSE(fa->IsFreeAgencyOver());
    FillTeam(*fa, 1, 15);
    EXPECT_TRUE(fa->IsFreeAgencyOver());
    for (int e = 1; e <= 20; ++e)  // the user team does not matter
        fa->Player(e).contractTeam = -1;
    EXPECT_TRUE(fa->IsFreeAgencyOver());
}

TEST(FreeAgencyDay, ADayThatChangesNothingEndsThePeriod)
{
    auto fa = UserPeriod(2);
    int days = 0;
    // The bound keeps a period that never ends from hanging the test.
    while (!fa->IsFreeAgencyOver() && days < 100)
        ++days, fa->RunFreeAgencyDay();
    EXPECT_EQ(days, 11);  // ten days of giving in, then one without a change
    EXPECT_TRUE(fa->LastDayIdle());
    Offer(*fa, kFreeAgent, 1, {900});
    // The idle day still marks the period as over although there is a new offer to weigh; this
    // call lifts that mark so that days can run again.
    fa->ResumeAfterUserOffer();
    EXPECT_FALSE(fa->IsFreeAgencyOver());
    EXPECT_EQ(fa->RunFreeAgencyDay().signings, 1);
}

TEST(FreeAgencyDay, OffersWithoutTakersEndThePeriodAfterTenDays)
{
    // The only free agent agreed with a full team: a computer team with room offers him a
    // contract every day, which he never takes.
    auto fa = UserPeriod(3);
    fa->m_controller[0] = TeamController::Computer;
    FillTeam(*fa, 1, 15);
    CPlayer& p = fa->Player(kFreeAgent);
    // He has already given in fully, so his own urgency cannot change. The 15 roster players still
    // rise for ten days, and only then does the count of days without takers begin.
    p.freeAgentUrgency = 1.0;
    p.chosenTeam = 1;
    Offer(*fa, kFreeAgent, 1, {900});
    int days = 0;
    while (!fa->IsFreeAgencyOver() && days < 100) {
        EXPECT_EQ(fa->RunFreeAgencyDay().offers, 1);
        ++days;
    }
    EXPECT_EQ(days, 10 + CFreeAgency::kDaysWithoutTakers);  // the roster's give-in rises first
    // An offer is made each day, so the period ended by the count of days without takers and not
    // by an idle day.
    EXPECT_FALSE(fa->LastDayIdle());
    EXPECT_FALSE(p.freeAgencySettled);
    fa->ResumeAfterUserOffer();
    EXPECT_FALSE(fa->IsFreeAgencyOver());
}

TEST(FreeAgencyDay, AComputerTeamWithRoomOffersAndAFullOneDoesNot)
{
    auto fa = UserPeriod(3);
    fa->m_controller[0] = fa->m_controller[1] = TeamController::Computer;
    FillTeam(*fa, 1, 15);
    CPlayer& p = fa->Player(kFreeAgent);
    p.freeAgentUrgency = 1.0;
    p.games = 60;
    p.minutes = 1800;
    p.fieldGoalsMade = 300;
    p.fieldGoalsAttempted = 600;
    const CFreeAgency::DayResult day = fa->RunFreeAgencyDay();
    EXPECT_EQ(day.offers, 1);
    EXPECT_TRUE(p.offerMade[0]);
    EXPECT_FALSE(p.offerMade[1]);
    EXPECT_EQ(p.offerYears[0], fa->m_offices[0].offerYears);
    ASSERT_EQ(fa->m_offerLines.size(), 1u);
    EXPECT_EQ(fa->m_offerLines[0].rfind("Team 0 offer: Free Agent ", 0), 0u) << fa->m_offerLines[0];
}

TEST(FreeAgencyClosing, PackingKeepsEachTeamsPlayersInOrder)
{
    auto fa = UserPeriod(3);
    fa->Player(5).fullName = "Zero A";
    fa->Player(5).contractTeam = 0;
    fa->Player(30).fullName = "Moves To Two";
    fa->Player(30).contractTeam = 2;
    fa->Player(45).fullName = "Two B";
    fa->Player(45).contractTeam = 2;
    fa->Player(800).fullName = "Signed With Zero";
    fa->Player(800).contractTeam = 0;
    fa->Player(kFreeAgent).contractTeam = -1;
    // Players are taken in table order within each team: 5 and 800 go to 1 and 2, 30 and 45 to
    // team 2's places 41 and 42, and 650 to 641.
    ASSERT_TRUE(fa->PackRosters());
    EXPECT_EQ(fa->Player(1).fullName, "Zero A");
    EXPECT_EQ(fa->Player(2).fullName, "Signed With Zero");
    EXPECT_EQ(fa->Player(41).fullName, "Moves To Two");
    EXPECT_EQ(fa->Player(42).fullName, "Two B");
    EXPECT_EQ(fa->Player(641).fullName, "Free Agent");
    for (int e : {0, 3, 5, 21, 30, 43, 45, 642, 650, 800})
        EXPECT_EQ(fa->Player(e).fullName, "") << e;

    // More than 200 without a team do not fit: nothing moves.
    for (int e = 1; e <= 201; ++e) {
        fa->Player(e).fullName = "Loose " + std::to_string(e);
        fa->Player(e).contractTeam = -1;
    }
    EXPECT_FALSE(fa->PackRosters());
    EXPECT_EQ(fa->Player(201).fullName, "Loose 201");
}

TEST(FreeAgencyClosing, OnlyAPlayerWhoJoinedGetsTheAgreedContract)
{
    TempDir dir;
    auto fa = UserPeriod(3);
    fa->m_strDataFolder = dir.Path();
    fa->m_strLeagueName = "close";
    WriteWholeFile(fa->LeaguePath(".sal"), std::string(600000, ' '));
    FillTeam(*fa, 1, 14);  // one place: of two who agree the same day, one joins
    auto named = [&](int e, int id) -> CPlayer& {
        CPlayer& p = fa->Player(e);
        p = fa->Player(kFreeAgent);
        p.fullName = "Player " + std::to_string(id);
        p.id = id;
        p.previousTeam = 2;
        p.birdYears = 3;
        p.yearsPro = 4;
        return p;
    };
    CPlayer& joins = named(700, 11);
    Offer(*fa, 700, 2, {500, 550});
    named(699, 15);
    Offer(*fa, 699, 1, {600});
    CPlayer& waits = named(701, 12);
    Offer(*fa, 701, 1, {600});
    waits.salary[1] = 77;
    waits.contractYears = 1;
    waits.contractYear = 1;
    CPlayer& under = named(42, 13);  // under contract with team 2: year 2 of 3 next
    under.contractEnds = false;
    under.contractTeam = 2;
    under.contractYears = 3;
    under.contractYear = 1;
    under.salary[1] = 100;
    under.salary[2] = 110;
    under.salary[3] = 120;
    CPlayer& ending = named(43, 14);  // his last year was the season past
    ending.contractEnds = false;
    ending.contractTeam = 2;
    ending.contractYears = 2;
    ending.contractYear = 2;
    ending.salary[1] = ending.salary[2] = 90;
    fa->Player(kFreeAgent).fullName.clear();

    fa->RunFreeAgencyDay();
    ASSERT_TRUE(joins.freeAgencySettled);
    ASSERT_EQ(waits.chosenTeam, 1);
    ASSERT_FALSE(waits.freeAgencySettled);
    // The references above name table places, not players, and packing changes who stands there:
    // 42 and 43 move to 41 and 42, so `under` now shows player 14. From here on players are looked
    // up by id.
    ASSERT_TRUE(fa->PackRosters());
    const auto before = ReadWholeFile(fa->LeaguePath(".sal")).size();
    fa->SaveContracts();
    EXPECT_EQ(ReadWholeFile(fa->LeaguePath(".sal")).size(), before + 50000);

    auto find = [&](int id) -> const CPlayer& {
        for (int e = 0; e < CFreeAgency::kPlayers; ++e)
            if (fa->Player(e).id == id && !fa->Player(e).fullName.empty())
                return fa->Player(e);
        ADD_FAILURE() << "no player " << id;
        return fa->Player(0);
    };
    const CPlayer& j = find(11);
    EXPECT_EQ(j.contractYears, 2);
    EXPECT_EQ(j.contractYear, 1);
    EXPECT_EQ(j.salary[1], 500);
    EXPECT_EQ(j.salary[2], 550);
    EXPECT_EQ(j.previousTeam, 2);
    EXPECT_EQ(j.birdYears, 4);  // re-signed with his team: the years go on
    EXPECT_EQ(j.yearsPro, 5);
    // He agreed with team 1 but player 15, earlier in the table, took its last place. Neither the
    // agreed 600 nor his old 77 may remain.
    const CPlayer& w = find(12);
    EXPECT_EQ(w.contractYears, 0);
    EXPECT_EQ(w.salary[1], 0);
    EXPECT_EQ(w.previousTeam, -1);
    const CPlayer& u = find(13);
    EXPECT_EQ(u.contractYear, 2);
    EXPECT_EQ(u.salary[2], 110);
    const CPlayer& x = find(14);
    EXPECT_EQ(x.contractYears, 0);
    EXPECT_EQ(x.contractYear, 0);
    EXPECT_EQ(x.salary[2], 0);
}
