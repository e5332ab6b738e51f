/*
 * Checks the money rules of CFrontOffice: payroll by season, the league and owner caps, minimum
 * salaries and the exceptions open to a team over the cap. Most tests build an office with a flat
 * payroll, write an offer straight into its fields and ask whether it fits or how it is changed.
 * Offer years count from 1 and are matched with the payroll entry of the same index, while payroll
 * entry 0 is the current season. The last test covers a one-character flag kept inside a league
 * file.
 */
#include "transactions/FrontOffice.h"
#include "model/Player.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Salaries are stored from index 1, as contractYear counts from 1 too. At most six are copied, and
// an empty list with year 0 stands for no contract.
CPlayer ContractPlayer(int contractYear, std::vector<int> salaries)
{
    CPlayer p;
    p.fullName = "A Player";
    p.contractYear = contractYear;
    p.contractYears = static_cast<int>(salaries.size());
    for (size_t j = 0; j < salaries.size() && j < 6; ++j)
        p.salary[j + 1] = salaries[j];
    return p;
}

CFrontOffice OfficeWithPayroll(int payrollEachSeason, int leagueCap = 3550, int ownerCap = 355000)
{
    CFrontOffice fo;
    // Entry 0 is filled as well, although the cap checks start at entry 1.
    for (int k = 0; k < 7; ++k)
        fo.payroll[k] = payrollEachSeason;
    fo.SetLeagueCap(leagueCap);
    fo.SetOwnerCap(ownerCap);
    // The Bird cases rely on this number: only a previousTeam of 4 is the player's own team.
    fo.teamIndex = 4;
    return fo;
}

// Replaces the whole offer. Clearing every year first keeps a shorter offer from inheriting later
// years, and total and length are kept in step with the salaries.
void SetOffer(CFrontOffice& fo, std::vector<int> years)
{
    for (int& s : fo.offerSalary)
        s = 0;
    fo.offerTotal = 0;
    for (size_t j = 0; j < years.size(); ++j) {
        fo.offerSalary[j + 1] = years[j];
        fo.offerTotal += years[j];
    }
    fo.offerYears = static_cast<int>(years.size());
}

}  // namespace

TEST(FrontOffice, DefaultsAndCopyOfOwnFields)
{
    CFrontOffice fo;
    EXPECT_EQ(fo.ownerFactor, 3);
    // Targets start at -1 because 0 is a valid index.
    EXPECT_EQ(fo.offerTargets[0], -1);
    EXPECT_EQ(fo.offerTargets[2], -1);
    EXPECT_EQ(fo.targetPlayer, -1);
    const int scale[11] = {30, 39, 46, 49, 51, 57, 64, 70, 76, 89, 100};
    for (int y = 0; y < 11; ++y)
        EXPECT_EQ(fo.bargainScale[y], scale[y]);
    EXPECT_EQ(fo.payroll[0], 0);
    EXPECT_EQ(fo.offerToPlayer[840], 0);
    EXPECT_EQ(fo.ratings[0], 3);  // the staff base's defaults

    CFrontOffice other;
    other.name = "Other Name";
    other.payroll[3] = 999;
    other.offerToPlayer[700] = 55;
    other.midLevelUsed = true;
    other.teamIndex = 12;
    // The name comes from the staff base, so CopyOwnFields has to leave it alone while it takes
    // over payroll, offers, flags and team number.
    fo.name = "Kept Name";
    fo.CopyOwnFields(other);
    EXPECT_EQ(fo.payroll[3], 999);
    EXPECT_EQ(fo.offerToPlayer[700], 55);
    EXPECT_TRUE(fo.midLevelUsed);
    EXPECT_EQ(fo.teamIndex, 12);
    EXPECT_EQ(fo.name, "Kept Name");
}

TEST(FrontOffice, PayrollBySeasonFollowsEachContractYear)
{
    auto players = std::make_unique<CPlayer[]>(841);
    // Team 1 in the roster layout holds slots 16..30.
    players[16] = ContractPlayer(1, {100, 110, 120});
    players[17] = ContractPlayer(3, {50, 60, 70, 80, 90, 95});  // seasons 0..3 from year 3
    players[18] = ContractPlayer(0, {});                        // no contract
    players[31] = ContractPlayer(1, {1000});                    // team 2: never counted
    const TeamPayroll books = TeamPayrollOf(players.get(), 1, PlayerTable::Rosters);
    // Season k takes the salary of contract year contractYear + k. Slot 17 is in year 3 and adds
    // 70, 80, 90 and 95, so season 0 is 100 + 70 = 170 and season 3 is 95 alone.
    const int expected[6] = {170, 190, 210, 95, 0, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(books.payroll[k], expected[k]) << k;

    // The camp layout gives team 1 its 20 places 21..40: 31 and 40, no longer 16..18.
    players[40] = ContractPlayer(1, {5});
    players[41] = ContractPlayer(1, {7});
    // Slot 41 is the first place past team 1 in this layout, so its 7 stays out of the sum.
    EXPECT_EQ(TeamPayrollOf(players.get(), 1, PlayerTable::Camp).payroll[0], 1000 + 5);
}

TEST(FrontOffice, RosterStrengthSumsTwelvePositiveValues)
{
    auto players = std::make_unique<CPlayer[]>(841);
    for (int i = 0; i < 15; ++i)
        players[1 + i].ageAdjustedValue = 10.4;
    // The negative player still takes one of the twelve places. Were he skipped for the next man,
    // the sum would be 12 × 10.4 = 124.8.
    players[2].ageAdjustedValue = -50;
    CFrontOffice fo;
    // Truncation comes after the summing; cutting each value to 10 first would give 110.
    EXPECT_EQ(fo.SumRosterValues(players.get(), 1), 114);  // 11 × 10.4 = 114.4
    EXPECT_EQ(fo.rosterStrength, 114);
}

TEST(FrontOffice, LeagueCapCases)
{
    struct Case {
        const char* name;
        int payroll;
        std::vector<int> offer;
        int birdYears;
        int previousTeam;
        bool birdBefore;
        bool fits;
        bool birdAfter;
    };
    // The cap itself is allowed: 3000 + 550 = 3550 fits and 3551 does not. Going over takes at
    // least three Bird years with team 4. A flag that is already true does not make the offer fit;
    // the check can set it but does not reset it.
    const Case cases[] = {
        {"room in every season", 3000, {500, 500}, 0, -1, false, true, false},
        {"exactly at the cap", 3000, {550, 550, 550, 550, 550}, 0, -1, false, true, false},
        {"one over in season 5", 3000, {550, 550, 550, 550, 551}, 0, -1, false, false, false},
        {"sixth year never fails", 3000, {100, 100, 100, 100, 100, 9000}, 0, -1, false, true, false},
        {"Bird right over the cap", 9000, {900}, 3, 4, false, true, true},
        {"two Bird years decide nothing", 9000, {900}, 2, 4, false, false, false},
        {"Bird years with another team", 9000, {900}, 5, 7, false, false, false},
        {"flag never cleared", 9000, {900}, 0, -1, true, false, true},
    };
    for (const Case& c : cases) {
        CFrontOffice fo = OfficeWithPayroll(c.payroll);
        SetOffer(fo, c.offer);
        CPlayer p;
        p.birdYears = c.birdYears;
        p.previousTeam = c.previousTeam;
        // Passed by reference and changed by the check, so it needs a fresh value for each case.
        bool bird = c.birdBefore;
        EXPECT_EQ(fo.FitsLeagueCap(p, bird), c.fits) << c.name;
        EXPECT_EQ(bird, c.birdAfter) << c.name;
    }

    // The current season is never tested.
    CFrontOffice fo = OfficeWithPayroll(0);
    // Both entries 0 are far over either cap while the later seasons stay at zero, so a check that
    // started one season too early would fail here.
    fo.payroll[0] = 99999;
    fo.offerSalary[0] = 99999;
    bool bird = false;
    EXPECT_TRUE(fo.FitsLeagueCap(CPlayer(), bird));
    EXPECT_TRUE(fo.FitsOwnerCap(CPlayer()));
}

TEST(FrontOffice, OwnerCapAndOverCapCases)
{
    struct Case {
        int payroll;
        int offer;
        // Ten times the scale of payroll and offer: 35000 allows a sum of 3500, so 3000 + 500 fits
        // and 501 more does not.
        int ownerCap;
        bool fits;
    };
    // With the finances option off the owner cap is 355000: payroll + offer may reach 35500.
    const Case cases[] = {
        {3000, 500, 35000, true},
        {3000, 501, 35000, false},
        {30000, 5500, 355000, true},
        {30000, 5501, 355000, false},
    };
    for (const Case& c : cases) {
        // The league cap stays at 3550 even where the payroll is 30000, which shows that the owner
        // check does not look at it.
        CFrontOffice fo = OfficeWithPayroll(c.payroll, 3550, c.ownerCap);
        SetOffer(fo, {c.offer, c.offer, c.offer, c.offer, c.offer});
        EXPECT_EQ(fo.FitsOwnerCap(CPlayer()), c.fits) << c.payroll << " + " << c.offer;
    }

    // One above the cap counts as over, the cap itself does not. Passing true turns the answer to
    // false for the same payroll.
    CFrontOffice over = OfficeWithPayroll(3551);
    EXPECT_TRUE(over.IsOverCap(false));
    EXPECT_FALSE(over.IsOverCap(true));
    EXPECT_FALSE(OfficeWithPayroll(3550).IsOverCap(false));
}

TEST(FrontOffice, MinimumSalaries)
{
    struct Case {
        int years;
        int minimum;
    };
    // The table covers 0 to 10 years, and values outside it take the nearest end: -2 is paid as 0
    // and 15 as 10.
    for (const Case c : {Case{-2, 32}, Case{0, 32}, Case{1, 42}, Case{2, 50}, Case{3, 52}, Case{4, 55}, Case{5, 61},
                         Case{6, 67}, Case{7, 74}, Case{8, 80}, Case{9, 92}, Case{10, 100}, Case{15, 100}}) {
        CPlayer p;
        p.yearsPro = c.years;
        EXPECT_EQ(CFrontOffice().MinimumSalary(p), c.minimum) << c.years;
    }
}

TEST(FrontOffice, ExceptionCases)
{
    struct Case {
        const char* name;
        int firstYear;
        bool midUsed;
        bool minUsed;
        // after MakeOverCapOffer
        int salary;
        bool midPending;
        bool minPending;
        // AdjustOffer on the same offer instead
        int adjusted;
    };
    // The player has 4 years in the league: minimum 55.
    const Case cases[] = {
        {"mid level", 400, false, false, 225, true, false, 225},
        {"mid level at its edge", 225, false, false, 225, true, false, 225},
        {"224 with mid level unused", 224, false, false, 55, false, false, 55},
        {"200 with mid level unused", 200, false, false, 55, false, false, 55},
        {"minimum exception after mid level", 400, true, false, 110, false, true, 110},
        {"minimum exception at its edge", 110, true, false, 110, false, true, 110},
        {"both used", 400, true, true, 55, false, false, 55},
        {"below the minimum", 20, false, false, 55, false, false, 55},
    };
    CPlayer p;
    p.yearsPro = 4;
    for (const Case& c : cases) {
        CFrontOffice fo = OfficeWithPayroll(5000);
        fo.midLevelUsed = c.midUsed;
        fo.minimumExceptionUsed = c.minUsed;
        SetOffer(fo, {c.firstYear, c.firstYear + 10, c.firstYear + 20});
        // Copied before MakeOverCapOffer rewrites the offer, so that both methods start from the
        // same three years.
        CFrontOffice adjusted = fo;

        fo.MakeOverCapOffer(p);
        EXPECT_EQ(fo.offerSalary[1], c.salary) << c.name;
        // A single season is left, so the total has to equal the first year.
        EXPECT_EQ(fo.offerTotal, c.salary) << c.name;
        EXPECT_EQ(fo.offerYears, 1) << c.name;
        for (int j = 2; j <= 6; ++j)
            EXPECT_EQ(fo.offerSalary[j], 0) << c.name;
        EXPECT_EQ(fo.offerSalary[0], 0) << c.name;
        EXPECT_EQ(fo.midLevelPending, c.midPending) << c.name;
        EXPECT_EQ(fo.minimumExceptionPending, c.minPending) << c.name;
        // Making the offer only marks an exception as pending; the used flag keeps the value it
        // had before.
        EXPECT_EQ(fo.midLevelUsed, c.midUsed) << c.name;

        adjusted.AdjustOffer(p);
        EXPECT_EQ(adjusted.offerSalary[1], c.adjusted) << c.name;
        EXPECT_EQ(adjusted.offerSalary[2], c.firstYear + 10) << c.name;  // only year 1 changes
        // AdjustOffer leaves the total as SetOffer computed it: for 400 that is 400 + 410 + 420 =
        // 1230, even though year 1 is now 225.
        EXPECT_EQ(adjusted.offerTotal, 3 * c.firstYear + 30) << c.name;
    }

    // 224 with the Mid Level Exception unused: neither exception applies.
    CFrontOffice fo = OfficeWithPayroll(5000);
    SetOffer(fo, {224});
    // A refused exception must leave the offer untouched, which the unchanged 224 confirms.
    EXPECT_FALSE(fo.UseMidLevelException(p));
    EXPECT_FALSE(fo.UseSmallException(p));
    EXPECT_EQ(fo.offerSalary[1], 224);
}

TEST(FrontOffice, StageFlagInTheProspectFile)
{
    TempDir dir;
    const std::string roo = dir.File("league.roo");
    // A missing file reports clear, and setting the flag does not create it.
    EXPECT_TRUE(CFrontOffice::IsStageFlagClear(roo));
    // False tells the caller that nothing was stored.
    EXPECT_FALSE(CFrontOffice::SetStageFlag(roo));
    EXPECT_FALSE(CFileStream::Exists(roo));

    WriteWholeFile(roo, std::string(110000, ' '));
    EXPECT_TRUE(CFrontOffice::IsStageFlagClear(roo));
    EXPECT_TRUE(CFrontOffice::SetStageFlag(roo));
    EXPECT_FALSE(CFrontOffice::IsStageFlagClear(roo));
    const std::string bytes = ReadWholeFile(roo);
    EXPECT_EQ(bytes.size(), 110000u);
    EXPECT_EQ(bytes[19501], '1');
    // The first and last non-blank characters share one offset, so exactly one byte of the blank
    // file has changed.
    EXPECT_EQ(bytes.find_first_not_of(' '), 19501u);
    EXPECT_EQ(bytes.find_last_not_of(' '), 19501u);

    // Any other character reads as clear.
    std::string other = bytes;
    other[19501] = '2';
    WriteWholeFile(roo, other);
    EXPECT_TRUE(CFrontOffice::IsStageFlagClear(roo));
}
