/*
 * Pins the team's money model to exact figures: arena and finance set-up, per-game expenses,
 * ticket and seat sales, revenue totals, repricing, and the changes at season's end. Most tests
 * fix the random source to one raw value, so that a formula gives a single integer, and count the
 * draws, since one draw more or less would shift all later results from a seed. The methods under
 * test pass data through shared arrays on the team, seasonTotals and figures. Order therefore
 * matters: lines are computed, then totalled for the game, then added to the season. Some tests
 * skip the earlier steps by writing those entries by hand.
 */
#include "model/Random.h"
#include "model/StaffMember.h"
#include "model/Team.h"
#include "transactions/FrontOffice.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

// Every draw is the same raw value; counts the draws taken.
class SteadyRandom : public IRandomSource {
public:
    // Constructing the object installs it as the global source and destroying it sets that source
    // to null, not to the previous one. Two must not overlap: when the inner one ends, the outer
    // one is no longer installed, although its draw count can still be read.
    explicit SteadyRandom(int raw) : m_raw(raw) { SetRandomSource(this); }
    ~SteadyRandom() override { SetRandomSource(nullptr); }
    int Next() override
    {
        ++m_draws;
        return m_raw;
    }
    int Draws() const { return m_draws; }

private:
    int m_raw;
    int m_draws = 0;
};

constexpr int kHalfDraw = 16384;  // RandomReal(x) = x / 2, RandomInt(n) = n / 2 + 1 (n even)

// A team whose demand factors are all 1: every city rating 4, arena value 200 (A = 1), roster
// value 15 against a reference of 15 (Q = 1).
std::unique_ptr<CTeam> NeutralTeam()
{
    auto t = std::make_unique<CTeam>();
    t->fanSupport = t->economy = t->politicalSupport = t->interest = 4;
    t->population = t->costOfLiving = t->competition = 4;
    t->arenaValue = 200;
    t->rosterValue = 15;
    // Leaves 40000 - 20 × 200 - 3000 = 33000 ordinary seats, above the highest demand in the
    // ticket cases (26676), so there the price formula decides the result and not the seat cap.
    t->capacity = 40000;
    t->suites = 200;
    t->clubSeats = 3000;
    t->parkingSpots = 5000;
    // Ticket prices are held in tenths of a dollar, while suite, club seat and parking prices are
    // whole dollars.
    t->ticketPrice = 480;  // the ideal: $48
    t->suitePrice = 7000;
    t->clubSeatPrice = 150;
    t->parkingPrice = 4;
    t->concessionPrice = 120;
    return t;
}

CStaffMember Coach(int personality = 4)
{
    CStaffMember coach;
    coach.ratings[21] = personality;
    return coach;
}

constexpr double kReference = 15;
constexpr int kVisitorValue = 2000;  // V = 1

// Runs one ticket sale on a steady source of its own and returns the count the team stored. A
// caller must not hold another SteadyRandom that it still needs, because the one in here clears
// the global source on return.
int TicketsSold(CTeam& t, int wins = 0, int losses = 0, int games = 82, double reference = kReference)
{
    SteadyRandom draws(kHalfDraw);
    t.ComputeTicketSales(Coach(), reference, wins, losses, games, kVisitorValue);
    EXPECT_EQ(draws.Draws(), 1);
    return t.seasonTotals[CTeam::kTotTicketsSold];
}

}  // namespace

// The three set-up calls run in dependency order: the finances read the arena value that InitArena
// leaves behind. The draw counts are cumulative on one source: 6 for the arena, 7 for the city
// ratings (one each) and 10 for the finances.
TEST(TeamEconomics, NewFranchiseFiguresOnSteadyDraws)
{
    auto t = std::make_unique<CTeam>();
    SteadyRandom draws(kHalfDraw);
    t->InitArena();
    EXPECT_EQ(t->capacity, 17501);
    EXPECT_EQ(t->suites, 88);
    EXPECT_EQ(t->clubSeats, 876 + 880);
    EXPECT_EQ(t->parkingSpots, 2188 + 1750);
    // The sum is 33325, and 33325 × 0.005 = 166.625 is cut to 166, not rounded.
    EXPECT_EQ(t->arenaValue, 166);  // 1.0 × (17501 + 4 × 1756 + 8800) × 0.005
    EXPECT_EQ(draws.Draws(), 6);

    t->RandomizeCityRatings();
    for (int r :
         {t->fanSupport, t->economy, t->politicalSupport, t->interest, t->population, t->costOfLiving, t->competition})
        EXPECT_EQ(r, 4);

    t->InitFinances();
    // 830 is 5 × the arena value of 166. The total of 2081 is above 10 × 166 = 1660, so the value
    // is not drawn a second time.
    EXPECT_EQ(t->teamValue, 1251 + 830);
    EXPECT_EQ(t->ticketPrice, 430);
    EXPECT_EQ(t->suitePrice, 3510);
    EXPECT_EQ(t->clubSeatPrice, 160);
    EXPECT_EQ(t->fixedRevenue, 277);
    EXPECT_EQ(t->localTvRevenue, 81621);
    EXPECT_EQ(t->localRadioRevenue, 40810);  // 40811 held to half the local TV
    EXPECT_EQ(t->concessionPrice, 210);
    EXPECT_EQ(t->parkingPrice, 7);
    EXPECT_EQ(t->arenaAdvertising, 28706);
    EXPECT_EQ(t->arenaSponsorship, 19353);
    EXPECT_EQ(t->figures[CTeam::kFigOperatingBase], 2281);
    EXPECT_EQ(t->figures[CTeam::kFigMarketingBase], 507);
    EXPECT_EQ(t->figures[CTeam::kFigArenaBase], 253);
    EXPECT_EQ(draws.Draws(), 6 + 7 + 10);
}

TEST(TeamEconomics, SmallArenaAndLowTeamValueBranches)
{
    // Plays a fixed list of draws and then falls back to the half draw, so only the draws that
    // choose the branch need to be listed. Unlike SteadyRandom it neither installs nor removes
    // itself.
    struct Script : IRandomSource {
        std::vector<int> v{kHalfDraw, 0, kHalfDraw};  // capacity, the 1-in-10 draw, the small capacity
        size_t i = 0;
        int Next() override { return i < v.size() ? v[i++] : kHalfDraw; }
    } script;
    // The global source now points at a local object, so it has to be reset before the test
    // returns. The checks in between are EXPECT, which carry on after a failure, so the reset at
    // the end is still reached.
    SetRandomSource(&script);
    auto t = std::make_unique<CTeam>();
    t->InitArena();
    EXPECT_EQ(t->capacity, 18001);
    // A value not above 10 × the arena value is drawn again near it.
    t->arenaValue = 400;
    // The scripted draws are used up by now, so this runs on half draws. The first value would be
    // 1251 + 5 × 400 = 3251, which is not above 10 × 400 = 4000, and that forces the second draw.
    t->InitFinances();
    EXPECT_EQ(t->teamValue, 81 + 4000);
    SetRandomSource(nullptr);
}

TEST(TeamEconomics, GeneratedFranchisesStayInTheirRangesAndRepeatWithTheSeed)
{
    std::vector<CTeam> first(100), second(100);
    CFrontOffice office;
    for (auto* slots : {&first, &second}) {
        // Seeded again for each vector, not for each team: team i of both runs then starts at the
        // same place in the sequence, and a draw count that differed between runs would show up in
        // all later teams.
        SeedRandom(2024);
        for (CTeam& t : *slots)
            t.GenerateFranchise(office);
    }
    for (size_t i = 0; i < first.size(); ++i) {
        const CTeam& t = first[i];
        EXPECT_GE(t.capacity, 12001);
        EXPECT_LE(t.capacity, 24000);
        EXPECT_GE(t.suites, 1);
        EXPECT_LE(t.ticketPrice, 600);
        EXPECT_GE(t.ticketPrice, 250);
        EXPECT_GE(t.suitePrice, 2510);
        EXPECT_LE(t.suitePrice, 4500);
        EXPECT_GE(t.parkingPrice, 5);
        EXPECT_LE(t.parkingPrice, 9);
        // Integer division, so an odd local TV figure rounds the limit down: 81621 allows 40810.
        EXPECT_LE(t.localRadioRevenue, t.localTvRevenue / 2);
        for (int r :
             {t.fanSupport, t.economy, t.politicalSupport, t.interest, t.population, t.costOfLiving, t.competition}) {
            EXPECT_GE(r, 1);
            EXPECT_LE(r, 7);
        }
        EXPECT_GT(t.teamValue, 5 * t.arenaValue);
        // The team value counts units of 100,000 dollars and the cap is in dollars, hence the
        // factor. A value of 1750 gives 49,000,000.
        EXPECT_EQ(t.figures[CTeam::kFigOwnerCap], static_cast<int>(t.teamValue * 0.28 * 100000));
        EXPECT_EQ(t.capacity, second[i].capacity);
        EXPECT_EQ(t.teamValue, second[i].teamValue);
        EXPECT_EQ(t.localTvRevenue, second[i].localTvRevenue);
    }
}

TEST(TeamEconomics, PerGameExpensesAndTheirSeasonLines)
{
    auto t = NeutralTeam();
    for (int i = 1; i <= 15; ++i)
        t->roster[i].currentSalary = 100;  // trunc(100 × 121.95...) = 12195 each
    t->roster[0].currentSalary = 5000;     // slot 0 never counts
    t->SumPayroll();
    EXPECT_EQ(t->seasonTotals[CTeam::kTotPayroll], 15 * 12195);

    CStaffMember staff;  // derived ratings 3 (S8 = 24), ratings 3 (S16 = 48)
    for (int& d : staff.derived)
        d = 4;  // S8 = 32
    t->SetScoutSalary(staff);
    t->SetCoachSalary(staff);
    t->SetGMSalary(staff);
    EXPECT_EQ(t->figures[CTeam::kFigScoutSalary], 2 * 39024);
    EXPECT_EQ(t->figures[CTeam::kFigGMSalary], 39024);
    EXPECT_EQ(t->figures[CTeam::kFigCoachSalary], 2 * 21463);

    t->figures[CTeam::kFigOperatingBase] = 2000;
    t->figures[CTeam::kFigArenaBase] = 300;
    t->figures[CTeam::kFigMarketingBase] = 500;
    {
        SteadyRandom draws(kHalfDraw);  // spread 1.0
        t->SetOperatingExpense();
        t->SetArenaExpense();
        t->SetMarketingExpense();
        EXPECT_EQ(draws.Draws(), 3);
    }
    // At spread 1.0 an expense is 100 × its base: 2000 gives 200000, 300 gives 30000 and 500 gives
    // 50000. Together they make the 280000 used below.
    EXPECT_EQ(t->figures[CTeam::kFigOperatingExpense], 200000);
    EXPECT_EQ(t->figures[CTeam::kFigArenaExpense], 30000);
    EXPECT_EQ(t->figures[CTeam::kFigMarketingExpense], 50000);

    // 182925 + 78048 + 39024 + 42926 = 342923, so the league game's total is 622923.
    const int salaries = 15 * 12195 + 2 * 39024 + 39024 + 2 * 21463;
    // TotalExpenses has to run before AddGameExpenses, which adds the total left in figures to the
    // season. The game type matters only to the first of the two.
    t->TotalExpenses(GameType::League);
    EXPECT_EQ(t->figures[CTeam::kFigTotalExpenses], 280000 + salaries);
    t->AddGameExpenses();
    // A playoff game's total has no salaries, but the salary lines still grow.
    t->TotalExpenses(GameType::Playoffs);
    EXPECT_EQ(t->figures[CTeam::kFigTotalExpenses], 280000);
    t->AddGameExpenses();
    EXPECT_EQ(t->figures[CTeam::kFigSeasonExpenses], 280000 + salaries + 280000);
    // A line's season sum sits kTotSeason entries after its per-game value in the same array. It
    // holds two games of payroll here, although the playoff total left the salaries out.
    EXPECT_EQ(t->seasonTotals[CTeam::kTotPayroll + CTeam::kTotSeason], 2 * 15 * 12195);
    // Two games of 2 × 39024 each.
    EXPECT_EQ(t->figures[CTeam::kFigSeasonScout], 4 * 39024);
    EXPECT_EQ(t->figures[CTeam::kFigSeasonOperating], 400000);
    EXPECT_EQ(t->figures[CTeam::kFigSeasonArena], 60000);
    EXPECT_EQ(t->figures[CTeam::kFigSeasonMarketing], 100000);
}

// Tickets sold are 17784 × (ideal / price) × M, cut to an integer, with M = interest / 8 + (1 -
// interest / 8) × c, where c is the smaller of price / ideal and ideal / price. At half the ideal
// with interest 4, M = 0.5 + 0.5 × 0.5 = 0.75 and 17784 × 2 × 0.75 = 26676. At ten times the ideal
// with interest 7, M = 0.8875 and 17784 × 0.1 × 0.8875 = 1578.
TEST(TeamEconomics, TicketDemandCases)
{
    struct Case {
        const char* name;
        int price;  // tenths
        int interest;
        int wins, losses, games;
        double reference;
        int sold;
    };
    // The 30-10 record wins 0.75 of its games, 0.25 above even, and counts by half because 40 of
    // 80 games are played. That gives a factor of 1 + 0.25 × 0.5 = 1.125, and 17784 × 1.125 =
    // 20007.
    const Case cases[] = {
        {"at the ideal: M = 1", 480, 4, 0, 0, 82, 15, 17784},
        {"half the ideal: c = 0.5", 240, 4, 0, 0, 82, 15, 26676},
        {"double the ideal: c = 0.5", 960, 4, 0, 0, 82, 15, 6669},
        {"a 30-10 record half way", 480, 4, 30, 10, 80, 15, 20007},
        {"games per season 0 leaves the record out", 480, 4, 30, 10, 0, 15, 17784},
        {"no league average yet: an average roster", 480, 4, 0, 0, 82, 0, 17784},
        {"interest 7 holds M at 7/8 or more", 4800, 7, 0, 0, 82, 15, 1578},
        {"interest 1: M = 1/8 + 7/8 c", 4800, 1, 0, 0, 82, 15, 377},
    };
    for (const Case& c : cases) {
        auto t = NeutralTeam();
        t->ticketPrice = c.price;
        t->interest = c.interest;
        // With no reference the roster is zeroed as well, so the ratio would be 0 / 0. The
        // expected 17784 shows that a missing reference counts as an average roster, whereas a
        // zero roster against a real reference sells nothing.
        if (c.reference == 0)
            t->rosterValue = 0;
        EXPECT_EQ(TicketsSold(*t, c.wins, c.losses, c.games, c.reference), c.sold) << c.name;
        // The price is in tenths and the revenue in whole dollars: 17784 tickets at 480 bring
        // 17784 × 48 = 853632.
        EXPECT_EQ(t->seasonTotals[CTeam::kTotTicketRevenue], static_cast<int>(c.sold * (c.price * 0.1))) << c.name;
    }
}

TEST(TeamEconomics, SoldCountsStayWithinTheirCaps)
{
    auto t = NeutralTeam();
    t->capacity = 19000;
    t->suites = 85;
    t->clubSeats = 2200;
    // The cap is 15100, below the demand of 17784, so it decides the result.
    EXPECT_EQ(TicketsSold(*t), 19000 - 20 * 85 - 2200);  // each suite counts 20 seats

    // An arena with more suites and club seats than seats sells no tickets, never a negative count.
    t->capacity = 1000;
    // 1000 - 1700 - 2200 = -2900, which has to be raised to 0.
    EXPECT_EQ(TicketsSold(*t), 0);

    // A worthless roster (Q = 0) sells nothing and divides by nothing.
    t = NeutralTeam();
    t->rosterValue = 0;
    EXPECT_EQ(TicketsSold(*t), 0);
}

TEST(TeamEconomics, SuitesClubSeatsAndFreeSeats)
{
    auto t = NeutralTeam();
    // One source spans the whole test, so the final count of 5 covers two suite sales, two club
    // seat sales and one parking sale. The draw is taken at a price of 0 too.
    SteadyRandom draws(kHalfDraw);
    t->ComputeSuiteSales(Coach(), kReference, 0, 0, 82, kVisitorValue);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotSuitesSold], 85);  // 595,000 / 7,000
    EXPECT_EQ(t->seasonTotals[CTeam::kTotSuiteRevenue], 85 * 7000);

    t->clubSeatPrice = 140;
    t->ComputeClubSeatSales(Coach(), kReference, 0, 0, 82, kVisitorValue);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotClubSeatsSold], 2278);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotClubRevenue], 2278 * 140);

    // A price of 0: every seat of the class is taken, for nothing.
    t->suitePrice = 0;
    t->clubSeatPrice = 0;
    t->ComputeSuiteSales(Coach(), kReference, 0, 0, 82, kVisitorValue);
    t->ComputeClubSeatSales(Coach(), kReference, 0, 0, 82, kVisitorValue);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotSuitesSold], t->suites);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotSuiteRevenue], 0);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotClubSeatsSold], t->clubSeats);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotClubRevenue], 0);
    t->parkingPrice = 0;
    t->ComputeParkingRevenue(kReference);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotParkingSold], t->parkingSpots);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotParkingRevenue], 0);
    EXPECT_EQ(draws.Draws(), 5);
}

TEST(TeamEconomics, ParkingConcessionsAndTheGameRevenue)
{
    auto t = NeutralTeam();
    {
        SteadyRandom draws(kHalfDraw);
        t->ComputeParkingRevenue(kReference);  // ideal 4, demand 19,950
        EXPECT_EQ(draws.Draws(), 1);
    }
    // 19,950 / 4 = 4987.5 is cut to 4987, which is just below the 5000 spots, so the cap plays no
    // part.
    EXPECT_EQ(t->seasonTotals[CTeam::kTotParkingSold], 4987);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotParkingRevenue], 4987 * 4);

    // Concession revenue depends on the tickets sold in the same game, so that line must be filled
    // first. It is set by hand here because no ticket sale was run.
    t->seasonTotals[CTeam::kTotTicketsSold] = 17784;
    t->ComputeConcessionRevenue(kReference);  // no draw
    EXPECT_EQ(t->seasonTotals[CTeam::kTotConcessionRevenue], 278622);

    t->seasonTotals[CTeam::kTotTicketRevenue] = 853632;
    t->seasonTotals[CTeam::kTotSuiteRevenue] = 595000;
    t->seasonTotals[CTeam::kTotClubRevenue] = 318920;
    t->fixedRevenue = 277;
    t->TotalRevenue();
    // The non-gate revenue of one game, 477000 in all. The fixed revenue is held in thousands, so
    // 277 becomes 277000; the other four amounts come from fields that NeutralTeam leaves at their
    // defaults.
    const int other = 100000 + 50000 + 25000 + 25000 + 277000;
    EXPECT_EQ(t->seasonTotals[CTeam::kTotGameRevenue], 853632 + 595000 + 318920 + 19948 + 278622 + other);
    // Adds the last computed game to the season and leaves the game's own lines in place, so a
    // second call without a new computation counts the same game twice. The checks below rely on
    // that.
    t->AddHomeGameRevenue();
    t->AddHomeGameRevenue();
    EXPECT_EQ(t->figures[CTeam::kFigHomeGames], 2);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotTicketsSold + CTeam::kTotSeason], 2 * 17784);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotParkingSold + CTeam::kTotSeason], 2 * 4987);
    EXPECT_EQ(t->seasonTotals[CTeam::kTotSeasonRevenue], 2 * t->seasonTotals[CTeam::kTotGameRevenue]);

    // The visitor gets its non-gate revenue only; its gate lines stay as they were.
    auto visitor = NeutralTeam();
    visitor->seasonTotals[CTeam::kTotTicketsSold] = 123;
    visitor->fixedRevenue = 277;
    // Needs no TotalRevenue call before it: it works out the game revenue itself and adds it to
    // the season.
    visitor->AddAwayGameRevenue();
    EXPECT_EQ(visitor->seasonTotals[CTeam::kTotGameRevenue], other);
    EXPECT_EQ(visitor->seasonTotals[CTeam::kTotSeasonRevenue], other);
    EXPECT_EQ(visitor->seasonTotals[CTeam::kTotTicketsSold], 123);
    EXPECT_EQ(visitor->figures[CTeam::kFigHomeGames], 0);
}

TEST(TeamEconomics, RevenueFiguresNeverWrapAround)
{
    // The record's default fixed revenue (500,000 thousand dollars) earns 500 million a game.
    auto t = std::make_unique<CTeam>();
    // Four games stay just above 2,000 million and the fifth would pass INT_MAX (2,147,483,647),
    // so the later games add to a sum that is already at its limit.
    for (int game = 0; game < 10; ++game)
        t->AddAwayGameRevenue();
    EXPECT_EQ(t->seasonTotals[CTeam::kTotSeasonRevenue], INT_MAX);
    // Builds a home game's total for the next loop, which then checks that the other way of adding
    // revenue also stops at the limit.
    t->TotalRevenue();
    for (int game = 0; game < 10; ++game)
        t->AddHomeGameRevenue();
    EXPECT_EQ(t->seasonTotals[CTeam::kTotSeasonRevenue], INT_MAX);
    // And a season of such figures still closes: the team value stays in range.
    t->AdjustTeamValue();
    // INT_MAX / 100,000 adds 21474 to the default 1750, far past the ceiling of 7500.
    EXPECT_EQ(t->teamValue, 7500);
}

TEST(TeamEconomics, SeasonEndTeamValueAndOwnerCap)
{
    struct Case {
        int value;
        int revenue;
        int expenses;
        int after;
    };
    // The value moves by profit / 100,000, cut toward zero, and is then held between 500 and 7500.
    // 600 - 600 = 0 is raised to 500, and 7400 + 2000 = 9400 is lowered to 7500.
    const Case cases[] = {
        {1750, 100000000, 160000000, 1150},  // a loss of 60 million: -600
        {1750, 100099999, 100000000, 1750},  // below 100,000 of profit counts nothing
        {600, 0, 60000000, 500},
        {7400, 200000000, 0, 7500},
        {0, 0, 0, 500},
    };
    for (const Case& c : cases) {
        auto t = std::make_unique<CTeam>();
        t->teamValue = c.value;
        t->seasonTotals[CTeam::kTotSeasonRevenue] = c.revenue;
        t->figures[CTeam::kFigSeasonExpenses] = c.expenses;
        t->AdjustTeamValue();
        EXPECT_EQ(t->teamValue, c.after) << c.value << " " << c.revenue << " " << c.expenses;
    }

    auto t = std::make_unique<CTeam>();
    CFrontOffice office;  // owner factor 3: 28% of the team value in dollars
    t->ComputeOwnerCap(office);
    EXPECT_EQ(t->figures[CTeam::kFigOwnerCap], 49000000);
    office.ownerFactor = 9;
    t->teamValue = 7500;
    t->ComputeOwnerCap(office);
    // 34% of 750,000,000 dollars: six more points of owner factor raise the share by six
    // percentage points from 28%.
    EXPECT_EQ(t->figures[CTeam::kFigOwnerCap], 255000000);
}

TEST(TeamEconomics, CityRatingsDriftWithinTheirRange)
{
    auto make = [](int rating) {
        auto t = NeutralTeam();
        t->fanSupport = t->economy = t->politicalSupport = t->interest = rating;
        t->population = t->costOfLiving = t->competition = rating;
        // Expenses must not be zero here, or the drift would return before drawing and the cases
        // below would test nothing.
        t->figures[CTeam::kFigSeasonExpenses] = 1;
        return t;
    };
    {
        // Twice last season's revenue: every draw (always below e = 1) moves the good way.
        auto t = make(4);
        t->seasonTotals[CTeam::kTotSeasonRevenue] = 200;
        SteadyRandom draws(32767);
        t->DriftCityRatings(100);
        EXPECT_EQ(draws.Draws(), 7);
        EXPECT_EQ(t->fanSupport, 5);
        EXPECT_EQ(t->economy, 5);
        // For cost of living and competition the good way is down, so these two fall while the
        // other five rise.
        EXPECT_EQ(t->costOfLiving, 3);
        EXPECT_EQ(t->politicalSupport, 5);
        EXPECT_EQ(t->interest, 5);
        EXPECT_EQ(t->population, 5);
        EXPECT_EQ(t->competition, 3);
    }
    // Starts at both ends of the scale with revenue falling to nothing and tripling, so that
    // ratings are pushed outward from 1 and from 7. Without the limits a step would reach 0 or 8.
    for (int rating : {1, 7}) {
        for (int revenue : {0, 300}) {
            auto t = make(rating);
            t->seasonTotals[CTeam::kTotSeasonRevenue] = revenue;
            SteadyRandom draws(0);
            t->DriftCityRatings(100);
            for (int r : {t->fanSupport, t->economy, t->politicalSupport, t->interest, t->population, t->costOfLiving,
                          t->competition}) {
                EXPECT_GE(r, 1);
                EXPECT_LE(r, 7);
            }
        }
    }
    {
        // No expenses, or no revenue last season: nothing moves and nothing is drawn.
        auto t = make(4);
        t->seasonTotals[CTeam::kTotSeasonRevenue] = 500;
        SteadyRandom draws(0);
        // The two guards are tried one at a time: here the expenses are still 1 and only last
        // season's revenue is 0, while the next call has revenue to compare with but no expenses.
        t->DriftCityRatings(0);
        t->figures[CTeam::kFigSeasonExpenses] = 0;
        t->DriftCityRatings(100);
        EXPECT_EQ(draws.Draws(), 0);
        EXPECT_EQ(t->fanSupport, 4);
    }
}

TEST(TeamEconomics, ExpenseBasesAndNonGateRevenue)
{
    auto t = NeutralTeam();
    t->teamValue = 2000;
    t->SetExpenseBases();
    EXPECT_EQ(t->figures[CTeam::kFigOperatingBase], 1219);
    EXPECT_EQ(t->figures[CTeam::kFigArenaBase], 243);
    EXPECT_EQ(t->figures[CTeam::kFigMarketingBase], 487);

    // Every rating 4: both factors 1.0, so the lines follow revenue / expenses.
    t->localTvRevenue = 40000;
    t->localRadioRevenue = 20000;
    t->arenaAdvertising = 12000;
    t->arenaSponsorship = 10000;
    // 150 / 100 multiplies each of the four lines by 1.5, and all the results stay below their
    // ceilings.
    t->seasonTotals[CTeam::kTotSeasonRevenue] = 150;
    t->figures[CTeam::kFigSeasonExpenses] = 100;
    t->AdjustOtherRevenue();
    EXPECT_EQ(t->localTvRevenue, 60000);
    EXPECT_EQ(t->localRadioRevenue, 30000);
    EXPECT_EQ(t->arenaAdvertising, 18000);
    EXPECT_EQ(t->arenaSponsorship, 15000);

    // Ceilings from the team value, also when tiny expenses would send a line past any int.
    t->seasonTotals[CTeam::kTotSeasonRevenue] = INT_MAX;
    t->figures[CTeam::kFigSeasonExpenses] = 1;
    t->AdjustOtherRevenue();
    // For a team value of 2000 the four ceilings equal 200,000 divided by 3, 6, 8 and 12, cut to
    // integers. The unlimited TV line would be 60000 × 2,147,483,647, so the ceiling has to apply
    // before the result is stored as an int.
    EXPECT_EQ(t->localTvRevenue, 66666);
    EXPECT_EQ(t->localRadioRevenue, 33333);
    EXPECT_EQ(t->arenaAdvertising, 25000);
    EXPECT_EQ(t->arenaSponsorship, 16666);

    // No expenses: the four lines stay.
    t->figures[CTeam::kFigSeasonExpenses] = 0;
    t->localTvRevenue = 1;
    t->AdjustOtherRevenue();
    EXPECT_EQ(t->localTvRevenue, 1);
}

// A repricing step closes a tenth of the gap to the target, so prices approach it over several
// calls. Tickets gain (480 - 300) / 10 = 18 and 318 is cut to a multiple of 10; suites gain 50 and
// club seats 5. Parking has no such step and is set straight to its ideal.
TEST(TeamEconomics, ComputerRepricingAndItsFloors)
{
    auto t = NeutralTeam();
    t->ticketPrice = 300;  // $30 against an ideal of $48: (300 + 18) → 310
    t->AdjustTicketPrice(Coach(), kReference, 0, 0, 0);
    EXPECT_EQ(t->ticketPrice, 310);
    t->suitePrice = 3000;  // target 3,500
    t->AdjustSuitePrice(Coach(), kReference, 0, 0, 0);
    EXPECT_EQ(t->suitePrice, 3050);
    t->clubSeatPrice = 100;  // ideal 150
    t->AdjustClubSeatPrice(Coach(), kReference, 0, 0, 0);
    EXPECT_EQ(t->clubSeatPrice, 105);
    // The concession step compares ticket and concession price together with its target, so the
    // ticket price goes back to 480 first. 480 + 120 = 600 is 100 short of 700, and a tenth of
    // that raises the price by 10.
    t->ticketPrice = 480;
    t->concessionPrice = 120;  // target 700 against 600 together
    t->AdjustConcessionPrice(kReference);
    EXPECT_EQ(t->concessionPrice, 130);
    t->SetParkingPrice(kReference);
    EXPECT_EQ(t->parkingPrice, 4);

    // A worthless roster drives the prices to their floors.
    t->rosterValue = 0;
    // The starting prices lie close to the floors, so one step is enough to reach them: a tenth
    // off 520 is 468, below 500, and a tenth off 16 is 14.4, below 15. The ticket price starts
    // below its floor and is raised to it.
    t->ticketPrice = 40;
    t->suitePrice = 520;
    t->clubSeatPrice = 16;
    t->concessionPrice = 60;
    t->AdjustTicketPrice(Coach(), kReference, 0, 0, 0);
    t->AdjustSuitePrice(Coach(), kReference, 0, 0, 0);
    t->AdjustClubSeatPrice(Coach(), kReference, 0, 0, 0);
    t->AdjustConcessionPrice(kReference);
    t->SetParkingPrice(kReference);
    EXPECT_EQ(t->ticketPrice, 50);
    EXPECT_EQ(t->suitePrice, 500);
    EXPECT_EQ(t->clubSeatPrice, 15);
    EXPECT_EQ(t->concessionPrice, 50);
    EXPECT_EQ(t->parkingPrice, 3);
}

TEST(TeamEconomics, ArenaDepreciationAndProposals)
{
    struct Case {
        int teamValue;
        int arena;
        int raw;
        int after;
    };
    const Case cases[] = {
        {1750, 200, kHalfDraw, 191},  // 5% off, then + RandomInt(2) - 1 = +1
        {1750, 200, 0, 190},
        {1750, 5, 0, 10},
        {0, 300, kHalfDraw, 10},  // no team value: down to the floor, no division by zero
    };
    // The draw is taken in all four cases, also when the floor of 10 decides the value, so the
    // number of draws does not depend on the team's state.
    for (const Case& c : cases) {
        auto t = std::make_unique<CTeam>();
        t->teamValue = c.teamValue;
        t->arenaValue = c.arena;
        SteadyRandom draws(c.raw);
        t->DepreciateArenaValue();
        EXPECT_EQ(t->arenaValue, c.after) << c.teamValue << " " << c.arena;
        EXPECT_EQ(draws.Draws(), 1);
    }

    // Score: trunc(1750 × 112 / 28) - 20 × 100 = 5000.
    auto t = std::make_unique<CTeam>();
    {
        SteadyRandom draws(kHalfDraw);  // 12,501 > 5,000
        // The score is compared with a draw: 12,501 is above 5,000, so the proposal is dropped,
        // the stored score is 0 and no second draw follows.
        t->TestProposal(4, 4, 4, 4, 4, 4, 4, 100);
        EXPECT_EQ(draws.Draws(), 1);
    }
    EXPECT_FALSE(t->proposalConsidered);
    EXPECT_EQ(t->proposalScore, 0);
    {
        SteadyRandom draws(0);
        t->TestProposal(4, 4, 4, 4, 4, 4, 4, 100);
        // A raw value of 0 gives the lowest draw, which the score beats. Only then is the second
        // draw taken, so the count tells the two outcomes apart.
        EXPECT_EQ(draws.Draws(), 2);
    }
    EXPECT_TRUE(t->proposalConsidered);
    EXPECT_EQ(t->proposalScore, 5000);
    EXPECT_EQ(t->projectYears, 4);
}
