/*
 * Checks staff members: their defaults, the random making of a person, the yearly development and
 * the choice among club offers. A member stores each ordering of the numbers 1 to 5 beside a
 * derived rating of it, and Randomize, DevelopYearly and UpdateDerivedRatings must leave the two
 * in agreement. Tests of single development steps script the raw draws, while the broader ones
 * seed the generator and check ranges over many results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/Random.h"
#include "model/StaffMember.h"

namespace {

class ScriptedStaffDraws : public IRandomSource {
public:
    explicit ScriptedStaffDraws(std::vector<int> draws) : m_draws(std::move(draws)) {}
    // at() throws when the code under test draws more often than the script allows, so the test
    // fails instead of reading past the end.
    int Next() override { return m_draws.at(m_nNext++); }
    int Used() const { return m_nNext; }

private:
    std::vector<int> m_draws;
    int m_nNext = 0;
};

// Ends a script when the test leaves.
struct ScriptScope {
    explicit ScriptScope(IRandomSource* source) { SetRandomSource(source); }
    ~ScriptScope() { SetRandomSource(nullptr); }
};

}  // namespace

TEST(StaffMember, Defaults)
{
    const CStaffMember s;
    EXPECT_EQ(s.scoutOfferTeam, -1);
    EXPECT_EQ(s.coachOfferTeam, -1);
    EXPECT_EQ(s.gmOfferTeam, -1);
    for (int link : s.teamLinks)
        EXPECT_EQ(link, -1);
    for (int d : s.derived)
        EXPECT_EQ(d, 3);
    for (int r : s.ratings)
        EXPECT_EQ(r, 3);
    for (const auto& o : s.orderings)
        for (int e = 0; e < 6; ++e)
            EXPECT_EQ(o[e], e);
    EXPECT_EQ(s.age, 0);
    EXPECT_EQ(s.attractiveness[32], 0);
}

TEST(StaffMember, DerivedRatingOfAnOrdering)
{
    // Entry 0 is a filler. The cases fit 7 less half the summed distance from 1,2,3,4,5: 2,3,1,4,5
    // is 1 + 1 + 2 = 4 away and rates 5, and the full reversal is 12 away and rates 1.
    const struct {
        int o[6];
        int rating;
    } cases[] = {{{0, 1, 2, 3, 4, 5}, 7},
                 {{0, 5, 4, 3, 2, 1}, 1},
                 {{0, 2, 1, 3, 4, 5}, 6},
                 {{0, 4, 5, 3, 1, 2}, 1},
                 {{0, 2, 3, 1, 4, 5}, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(CStaffMember::CalcDerivedRating(c.o), c.rating);
}

TEST(StaffMember, RandomOrderingsArePermutationsThatAvoidTheEnds)
{
    SeedRandom(3);
    for (int i = 0; i < 500; ++i) {
        // The 9s are outside the valid numbers, so an entry left unwritten shows up, entry 0
        // included.
        int o[6] = {9, 9, 9, 9, 9, 9};
        CStaffMember::RandomOrdering(o);
        EXPECT_EQ(o[0], 0);
        EXPECT_NE(o[1], 5);
        EXPECT_NE(o[5], 1);
        bool seen[6] = {};
        for (int e = 1; e <= 5; ++e) {
            ASSERT_GE(o[e], 1);
            ASSERT_LE(o[e], 5);
            // Five entries that between them show all five numbers can hold no duplicate. The
            // range is asserted first because the number is used as an index.
            seen[o[e]] = true;
        }
        for (int v = 1; v <= 5; ++v)
            EXPECT_TRUE(seen[v]);
    }
}

TEST(StaffMember, ResetKeepsNameAndAge)
{
    CStaffMember s;
    s.name = "Dale Orrin";
    s.status = "active";
    s.age = 50;
    s.teamLinks[1] = 4;
    s.counters[5] = 12;
    s.fired = true;
    s.ratings[22] = 5;
    s.orderings[7][1] = 5;
    s.resigning[2] = true;
    s.previousTeams[0] = 7;
    s.offerAmounts[32] = 3;
    s.attractiveness[0] = 2;
    s.Reset();
    EXPECT_EQ(s.name, "Dale Orrin");
    EXPECT_EQ(s.status, "active");
    EXPECT_EQ(s.age, 50);
    EXPECT_EQ(s.teamLinks[1], -1);
    EXPECT_EQ(s.counters[5], 0);
    EXPECT_FALSE(s.fired);
    // Reset stores 4, not the 3 of a new member.
    for (int d : s.derived)
        EXPECT_EQ(d, 4);
    EXPECT_EQ(s.ratings[22], 3);
    EXPECT_EQ(s.orderings[7][1], 1);
    EXPECT_FALSE(s.resigning[2]);
    EXPECT_EQ(s.previousTeams[0], 0);
    EXPECT_EQ(s.offerAmounts[32], 0);
    EXPECT_EQ(s.attractiveness[0], 0);
}

TEST(StaffMember, RandomizeMakesANewPerson)
{
    SeedRandom(11);
    for (int i = 0; i < 200; ++i) {
        CStaffMember s;
        s.status = "fired";
        s.counters[1] = 40;
        s.name = "Kept Name";
        s.Randomize();
        EXPECT_TRUE(s.status.empty());
        EXPECT_EQ(s.counters[1], 0);
        EXPECT_EQ(s.name, "Kept Name");
        EXPECT_GE(s.age, 21);
        EXPECT_LE(s.age, 79);
        // Randomize has to refresh the stored ratings after it draws the orderings, or the two
        // would disagree.
        for (int k = 0; k < CStaffMember::kOrderings; ++k)
            EXPECT_EQ(s.derived[k], CStaffMember::CalcDerivedRating(s.orderings[k]));
        for (int r : s.ratings) {
            EXPECT_GE(r, 1);
            EXPECT_LE(r, 5);
        }
    }
}

TEST(StaffMember, DevelopRatingStaysInsideItsRange)
{
    CStaffMember s;
    s.age = 30;
    s.ratings[0] = 3;  // development rating X
    // Young enough: g = 1 is a fall; f = 1 with g = 600 is a rise.
    const struct {
        std::vector<int> draws;
        int value, max, expected;
    } cases[] = {{{0, 32767}, 3, 5, 4}, {{0, 32767}, 5, 5, 5},     {{0, 0}, 3, 5, 2},
                 {{0, 0}, 1, 5, 1},     {{32767, 32767}, 3, 7, 3}, {{0, 32767}, 7, 7, 7}};
    for (const auto& c : cases) {
        ScriptedStaffDraws draws(c.draws);
        ScriptScope scope(&draws);
        EXPECT_EQ(s.DevelopRating(c.value, 40, c.max), c.expected);
        // Both draws are taken even when the value cannot move, so the later sequence does not
        // depend on the rating.
        EXPECT_EQ(draws.Used(), 2);
    }
    // Past the age limit g = 1 is a rise.
    ScriptedStaffDraws draws({32767, 0});
    ScriptScope scope(&draws);
    // The age 30 is over the limit of 20 passed here. With f at its highest, g alone brings the
    // rise.
    EXPECT_EQ(s.DevelopRating(3, 20, 5), 4);
}

TEST(StaffMember, DevelopYearlyMatchesOrderingsToRatings)
{
    SeedRandom(5);
    CStaffMember s;
    s.Randomize();
    s.derived[2] = 0;  // a stored rating no ordering can give
    s.derived[5] = 12;
    const int age = s.age;
    s.DevelopYearly(45);
    EXPECT_EQ(s.age, age + 1);
    for (int k = 0; k < CStaffMember::kOrderings; ++k) {
        // Derived ratings span 1 to 7, so the planted 0 and 12 must be brought back into range
        // before an ordering can match them.
        EXPECT_GE(s.derived[k], 1);
        EXPECT_LE(s.derived[k], 7);
        EXPECT_EQ(s.derived[k], CStaffMember::CalcDerivedRating(s.orderings[k]));
    }
    // With ratings and orderings already in step, computing the ratings again must keep them so.
    s.UpdateDerivedRatings();
    for (int k = 0; k < CStaffMember::kOrderings; ++k)
        EXPECT_EQ(s.derived[k], CStaffMember::CalcDerivedRating(s.orderings[k]));
}

TEST(StaffMember, ChoosingAmongOffers)
{
    CStaffMember s;
    // Indexed by club, each entry holding the number of the person that club wants; the choosers
    // below are asked on behalf of person 7.
    int offers[40];
    for (int& o : offers)
        o = -1;
    offers[4] = 7;
    offers[9] = 7;
    // Club 12 is the most attractive but wants person 8, so it must never win for person 7.
    offers[12] = 8;
    s.attractiveness[4] = 2.0;
    s.attractiveness[9] = 2.0;
    s.attractiveness[12] = 9.0;
    s.ChooseScoutOffer(offers, 7, 33);
    EXPECT_EQ(s.scoutOfferTeam, 4);  // a tie keeps the lower club
    s.attractiveness[9] = 2.5;
    s.ChooseCoachOffer(offers, 7, 33);
    EXPECT_EQ(s.coachOfferTeam, 9);
    s.ChooseGMOffer(offers, 7, 9);
    EXPECT_EQ(s.gmOfferTeam, 4);  // club 9 is past the count
    // No club wants person 3, so the earlier choice of 4 is replaced by -1 rather than kept.
    s.ChooseGMOffer(offers, 3, 33);
    EXPECT_EQ(s.gmOfferTeam, -1);

    // A count past the 33 clubs reads only the 33 clubs.
    offers[35] = 7;
    s.ChooseScoutOffer(offers, 7, 40);
    EXPECT_EQ(s.scoutOfferTeam, 9);
    s.ChooseScoutOffer(offers, 7, -3);
    EXPECT_EQ(s.scoutOfferTeam, -1);

    // Either status turns down even an attractiveness of 1000, and the choice of 9 made earlier is
    // cleared.
    for (const char* status : {"hired", "retires"}) {
        s.status = status;
        s.attractiveness[9] = 1000;
        s.ChooseCoachOffer(offers, 7, 33);
        EXPECT_EQ(s.coachOfferTeam, -1) << status;
    }
    s.status = "fired";
    s.ChooseCoachOffer(offers, 7, 33);
    EXPECT_EQ(s.coachOfferTeam, 9);
}
