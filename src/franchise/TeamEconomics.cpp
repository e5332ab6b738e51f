// The business of a club: new franchises, one game's expenses and gate, the season's books and
// the yearly repricing and proposal rules.

#include "model/Random.h"
#include "model/StaffMember.h"
#include "model/Team.h"
#include "transactions/FrontOffice.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Season amounts spread over 82 games whatever the schedule length.
constexpr double kPerGame10000 = 121.95121951219512;
// Each of these constants is a season amount divided by 82, with the amount in its name:
// 70,000,000 / 82 = 853,658.54 and 50 / 82 = 0.6098.
constexpr double kPerGame70M = 853658.5365853659;
constexpr double kPerGame50 = 0.6097560975609756;
constexpr double kPerGame20 = 0.24390243902439024;
constexpr double kPerGame10 = 0.12195121951219512;
constexpr double kPerGame100 = 1.2195121951219512;

// Staff ratings: derived[0..7] are the eight 1..7 evaluation ratings; ratings[3..10] the
// development and ratings[11..18] the coaching ratings; ratings[21] personality.
constexpr int kFirstDevelopmentRating = 3;
// The development and coaching blocks touch, so one loop from 3 to 18 sums all sixteen ratings.
constexpr int kLastCoachingRating = 18;
constexpr int kPersonalityRating = 21;

// AdjustTeamValue holds the team value between these two at the season's end. InitFinances draws a
// new club's value without them.
constexpr int kTeamValueFloor = 500;
constexpr int kTeamValueCeiling = 7500;

// Callers add or multiply in 64 bits first and narrow here, so a result that is too large stops at
// the int limit instead of wrapping to the other sign.
int Saturate(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// trunc toward zero, held inside the int range (a NaN counts as 0).
int Trunc(double value)
{
    // A NaN is the one value that differs from itself. It has to be caught first, since it would
    // fail both range tests below and reach the cast.
    if (!(value == value))
        return 0;
    // Casting a double outside the int range is undefined in C++, so both limits are tested before
    // the cast: 1e10 gives INT_MAX, and -2.7 gives -2.
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

// For running totals: the sum is formed in 64 bits and stays at the int limit once it gets there.
void AddTo(int& total, long long amount) { total = Saturate(static_cast<long long>(total) + amount); }

int EvaluationSum(const CStaffMember& staff)
{
    int sum = 0;
    for (int r : staff.derived)
        sum += r;
    return sum;
}

int DevelopmentAndCoachingSum(const CStaffMember& staff)
{
    int sum = 0;
    for (int i = kFirstDevelopmentRating; i <= kLastCoachingRating; ++i)
        sum += staff.ratings[i];
    return sum;
}

// A seat class of the demand model.
enum SeatClass { kTickets, kSuites, kClubSeats };

// The product of the six demand factors of a class.
double FactorProduct(const CTeam& t, SeatClass kind, int personality)
{
    // The ratings are copied into doubles so that the divisions below keep their fractions; with
    // ints, 28 / 25 would be 1.
    const double eco = t.economy, fan = t.fanSupport, pop = t.population, cost = t.costOfLiving, comp = t.competition,
                 pers = personality;
    switch (kind) {
    case kTickets:
        // Each ticket factor is 1 at a rating of 4, so a club with all fours has a product of 1.
        // An economy of 7 gives 28 / 25 = 1.12; cost of living and competition work the other way.
        return (eco + 21) / 25 * ((fan + 11) / 15) * ((pop + 31) / 35) * ((49 - cost) / 45) * ((59 - comp) / 55) *
               ((pers + 61) / 65);
    case kSuites:
        // The economy is divided by 10 here, so all fours give 2 rather than 1.
        return (eco + 16) / 10 * ((fan + 26) / 30) * ((pop + 26) / 30) * ((34 - cost) / 30) * ((44 - comp) / 40) *
               ((pers + 46) / 50);
    case kClubSeats:
    default:
        // All fours give 1 again, as for tickets, but with other weights per rating.
        return (eco + 16) / 20 * ((fan + 16) / 20) * ((pop + 36) / 40) * ((34 - cost) / 30) * ((44 - comp) / 40) *
               ((pers + 46) / 50);
    }
}

// The ideal price of a class: P × Q × A × F, formed factor by factor.
double IdealPrice(const CTeam& t, SeatClass kind, int personality, double q, double a, double scale)
{
    // These are the factors of FactorProduct, except that the economy term is not brought down to
    // about 1 but multiplies a money amount. With all fours, and q, a and scale at 1, a ticket
    // comes to 25 * 1.92 = 48, a suite to 20 * 350 = 7,000 and a club seat to 20 * 7.5 = 150.
    const double eco = t.economy, fan = t.fanSupport, pop = t.population, cost = t.costOfLiving, comp = t.competition,
                 pers = personality;
    switch (kind) {
    case kTickets:
        return q * (eco + 21) * 1.92 * scale * ((fan + 11) / 15) * ((pop + 31) / 35) * ((49 - cost) / 45) *
               ((59 - comp) / 55) * ((pers + 61) / 65) * a;
    case kSuites:
        return q * (eco + 16) * 350 * scale * ((fan + 26) / 30) * ((pop + 26) / 30) * ((34 - cost) / 30) *
               ((44 - comp) / 40) * ((pers + 46) / 50) * a;
    case kClubSeats:
    default:
        return q * (eco + 16) * 7.5 * scale * ((fan + 16) / 20) * ((pop + 36) / 40) * ((34 - cost) / 30) *
               ((44 - comp) / 40) * ((pers + 46) / 50) * a;
    }
}

// Roster strength against an average roster; 1 when the league has no average yet.
double RosterQuality(const CTeam& t, double referenceValue)
{
    return referenceValue > 0 ? t.rosterValue / referenceValue : 1.0;
}

// An arena value of 200 gives 1, and 400 gives 1.5.
double ArenaFactor(const CTeam& t) { return (t.arenaValue + 200) * 0.0025; }

// How close a price is to the ideal, 0..1. A price or ideal of 0 or less is as far as can be.
double Closeness(double price, double ideal)
{
    if (price <= 0 || ideal <= 0)
        return 0;
    // A ratio above 1 is turned over, so too dear and too cheap count alike: against an ideal of
    // 50, prices of 40 and 62.5 both give 0.8.
    const double c = price / ideal;
    return c > 1 ? ideal / price : c;
}

// The higher the interest, the less a wrong price hurts. At the ideal price the result is 1
// whatever the interest; with interest 4 and closeness 0.5 it is 1 - 0.5 * 0.5 = 0.75.
double InterestMultiplier(const CTeam& t, double closeness) { return 1 - (1 - t.interest / 8.0) * (1 - closeness); }

// Sold count of one class: one draw, capped, never negative. A free seat is always taken
// when there is any demand.
int SoldCount(double multiplier, double demand, double price, int cap)
{
    // The ticket cap is a difference and could come out below zero, and std::clamp needs an upper
    // bound no lower than the lower one.
    cap = std::max(cap, 0);
    // The draw comes before the price test, so a free seat uses up a random number just like a
    // paid one.
    const double spread = 0.9 + RandomReal(0.2);
    if (price <= 0)
        return demand > 0 ? cap : 0;
    // Demand is an amount of money, and dividing it by the price gives a count. With spread and
    // multiplier at 1, a demand of 853,658 at a price of 50 sells 17,073 seats, if the cap allows.
    const int sold = Trunc(spread * multiplier * demand / price);
    return std::clamp(sold, 0, cap);
}

struct Sale {
    int sold;
    int revenue;
};

Sale SeatSales(const CTeam& t, SeatClass kind, const CStaffMember& coach, double referenceValue, int wins, int losses,
               int gamesPerSeason, int visitorTeamValue)
{
    // Indexed by SeatClass, so the entries must keep the order of the enumerators. Each is the
    // class's money demand for one game before any factor.
    static const double kBase[3] = {kPerGame70M, 297500, 330000};
    const int personality = coach.ratings[kPersonalityRating];
    const double q = RosterQuality(t, referenceValue);
    const double a = ArenaFactor(t);
    // A visitor worth 2,000 gives 1; one at the ceiling of 7,500 gives 1.55, so strong visitors
    // draw more.
    const double v = (visitorTeamValue + 8000) * 0.0001;

    const int played = wins + losses;
    // Before the first game the record counts as even, and a season length of 0 counts as nothing
    // played. Both tests keep the divisions away from zero.
    const double r = played > 0 ? static_cast<double>(wins) / played : 0.5;
    const double s = gamesPerSeason > 0 ? static_cast<double>(played) / gamesPerSeason : 0.0;

    const double z = kBase[kind] * v * a * q;
    // The record weighs in only as the season goes on. A team winning 75% heads for 1.25 times z:
    // halfway through the season it has 1.125 times z, and on opening day just z.
    const double blended = z + (z * (r + 0.5) - z) * s;
    const double f = FactorProduct(t, kind, personality);
    const double demand = blended * f;
    const double ideal = IdealPrice(t, kind, personality, q, a, 1.0);

    double price = 0;
    int cap = 0;
    switch (kind) {
    case kTickets:
        // Ticket prices are stored in tenths, so 480 means 48. Suite and club seat prices are used
        // as stored.
        price = t.ticketPrice * 0.1;
        // A suite takes 20 places out of the capacity: 18,000 places with 100 suites and 1,000
        // club seats leave 15,000 tickets.
        cap = t.capacity - 20 * t.suites - t.clubSeats;
        break;
    case kSuites:
        price = t.suitePrice;
        cap = t.suites;
        break;
    case kClubSeats:
        price = t.clubSeatPrice;
        cap = t.clubSeats;
        break;
    }
    const double m = InterestMultiplier(t, Closeness(price, ideal));
    const int sold = SoldCount(m, demand, price, cap);
    return Sale{sold, Trunc(sold * price)};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// New franchise

void CTeam::InitArena()
{
    // The capacity must be settled first, because the suites, club seats, parking spots and arena
    // value below are all drawn or computed from it.
    capacity = RandomInt(5000) + 15000;
    // About one arena in ten has its capacity drawn again from a wider range that starts lower, at
    // 12,000.
    if (RandomReal(1.0) < 0.1)
        capacity = RandomInt(12000) + 12000;
    suites = RandomInt(capacity / 100);
    clubSeats = RandomInt(capacity / 10) + 10 * suites;
    parkingSpots = RandomInt(capacity / 4) + capacity / 10;
    // With a spread of 1, 18,000 places, 1,000 club seats and 90 suites give (18,000 + 4,000 +
    // 9,000) * 0.005 = 155.
    const double spread = 0.8 + RandomReal(0.4);
    arenaValue = Trunc(spread * (capacity + 4 * clubSeats + 100 * suites) * 0.005);
}

void CTeam::RandomizeCityRatings()
{
    fanSupport = RandomInt(7);
    economy = RandomInt(7);
    politicalSupport = RandomInt(7);
    interest = RandomInt(7);
    population = RandomInt(7);
    costOfLiving = RandomInt(7);
    competition = RandomInt(7);
}

void CTeam::InitFinances()
{
    const int a = arenaValue;
    teamValue = RandomInt(2500) + 5 * a;
    // A value no higher than ten times the arena's is drawn again from just above that line. With
    // an arena value of 155, a first draw of 500 gives 1,275, which is not above 1,550, so the new
    // value is 1,550 plus a small draw.
    if (teamValue <= 10 * a)
        teamValue = RandomInt(160) + 10 * a;
    ticketPrice = (RandomInt(36) + 24) * 10;
    suitePrice = (RandomInt(200) + 250) * 10;
    clubSeatPrice = (RandomInt(10) + 10) * 10;
    // In thousands, unlike the lines around it: the revenue methods multiply it by 1,000.
    fixedRevenue = 277;
    localTvRevenue = RandomInt(40 * teamValue) + 40000;
    // Local radio is held to half of local television, so the television figure must be drawn
    // first.
    localRadioRevenue = std::min(RandomInt(20 * teamValue) + 20000, localTvRevenue / 2);
    concessionPrice = (RandomInt(10) + 15) * 10;
    parkingPrice = RandomInt(5) + 4;
    arenaAdvertising = RandomInt(10 * teamValue + 100 * a) + 10000;
    arenaSponsorship = RandomInt(5 * teamValue + 50 * a) + 10000;
    // The three bases are per-game amounts in hundreds; the expense setters multiply them by 100.
    // A team value of 2,000 and an arena value of 155 give 3,550 * 50 / 82 = 2,164, about 216,400
    // a game before the spread.
    figures[kFigOperatingBase] = Trunc((teamValue + 10 * a) * kPerGame50);
    figures[kFigMarketingBase] = Trunc(teamValue * kPerGame20);
    figures[kFigArenaBase] = Trunc(teamValue * kPerGame10);
}

void CTeam::GenerateFranchise(const CFrontOffice& frontOffice)
{
    // The order matters: InitFinances builds on the arena value, and the owner's cap on the team
    // value that InitFinances sets.
    InitArena();
    RandomizeCityRatings();
    InitFinances();
    ComputeOwnerCap(frontOffice);
}

// ---------------------------------------------------------------------------------------------
// One game's expenses

void CTeam::SumPayroll()
{
    // The sum covers roster slots 1 to 15; slot 0 is left out. Each salary is cut to a whole
    // per-game amount before it is added, so a salary of 1,000 counts as 121,951. The result is
    // one game's payroll; AddGameExpenses carries it into the season's.
    long long sum = 0;
    for (int i = 1; i <= 15; ++i)
        sum += Trunc(roster[i].currentSalary * kPerGame10000);
    seasonTotals[kTotPayroll] = Saturate(sum);
}

void CTeam::SumPlayerValues()
{
    // The same slots 1 to 15 as the payroll. RosterQuality divides this sum by the reference
    // value, so it has to be current before sales or prices are computed.
    double sum = 0;
    for (int i = 1; i <= 15; ++i)
        sum += roster[i].valuePerGame;
    rosterValue = sum;
}

void CTeam::SetScoutSalary(const CStaffMember& scout)
{
    // Eight ratings of 4 add up to 32: 3,200,000 / 82 is cut to 39,024 and then doubled to 78,048
    // a game.
    figures[kFigScoutSalary] = Saturate(2 * (100000LL * EvaluationSum(scout) / 82));
}

void CTeam::SetCoachSalary(const CStaffMember& coach)
{
    // Development and coaching points count three times. An evaluation sum of 32 and sixteen
    // ratings of 3 give 32 + 144 = 176 points, and so 2 * 21,463 = 42,926 a game.
    const long long points = EvaluationSum(coach) + 3LL * DevelopmentAndCoachingSum(coach);
    figures[kFigCoachSalary] = Saturate(2 * (10000LL * points / 82));
}

// The scout's formula without the doubling: the same sum of 32 pays 39,024 a game.
void CTeam::SetGMSalary(const CStaffMember& gm) { figures[kFigGMSalary] = Saturate(100000LL * EvaluationSum(gm) / 82); }

void CTeam::SetOperatingExpense()
{
    figures[kFigOperatingExpense] = Trunc((0.8 + RandomReal(0.4)) * figures[kFigOperatingBase] * 100);
}

void CTeam::SetArenaExpense()
{
    figures[kFigArenaExpense] = Trunc((0.8 + RandomReal(0.4)) * figures[kFigArenaBase] * 100);
}

void CTeam::SetMarketingExpense()
{
    figures[kFigMarketingExpense] = Trunc((0.8 + RandomReal(0.4)) * figures[kFigMarketingBase] * 100);
}

void CTeam::TotalExpenses(GameType gameType)
{
    // Adds up figures that the expense, salary and payroll methods have already stored, so they
    // must run first for the game.
    long long total = static_cast<long long>(figures[kFigOperatingExpense]) + figures[kFigArenaExpense] +
                      figures[kFigMarketingExpense];
    // The playoffs pay no salaries out of the game's expenses.
    if (gameType != GameType::Playoffs)
        total += static_cast<long long>(seasonTotals[kTotPayroll]) + figures[kFigGMSalary] + figures[kFigCoachSalary] +
                 figures[kFigScoutSalary];
    figures[kFigTotalExpenses] = Saturate(total);
}

void CTeam::AddGameExpenses()
{
    // Books the stored figures of one game into the season's lines, so it belongs after
    // TotalExpenses and once per game; a second call would count the game twice. A season line in
    // seasonTotals sits kTotSeason places after its per-game line.
    AddTo(seasonTotals[kTotPayroll + kTotSeason], seasonTotals[kTotPayroll]);
    AddTo(figures[kFigSeasonScout], figures[kFigScoutSalary]);
    AddTo(figures[kFigSeasonCoach], figures[kFigCoachSalary]);
    AddTo(figures[kFigSeasonGM], figures[kFigGMSalary]);
    AddTo(figures[kFigSeasonMarketing], figures[kFigMarketingExpense]);
    AddTo(figures[kFigSeasonOperating], figures[kFigOperatingExpense]);
    AddTo(figures[kFigSeasonArena], figures[kFigArenaExpense]);
    AddTo(figures[kFigSeasonExpenses], figures[kFigTotalExpenses]);
}

// ---------------------------------------------------------------------------------------------
// One home game's gate

void CTeam::ComputeTicketSales(const CStaffMember& coach, double referenceValue, int wins, int losses,
                               int gamesPerSeason, int visitorTeamValue)
{
    // The sold count is kept as well as the money, because ComputeConcessionRevenue counts the
    // crowd from it.
    const Sale sale = SeatSales(*this, kTickets, coach, referenceValue, wins, losses, gamesPerSeason, visitorTeamValue);
    seasonTotals[kTotTicketsSold] = sale.sold;
    seasonTotals[kTotTicketRevenue] = sale.revenue;
}

void CTeam::ComputeSuiteSales(const CStaffMember& coach, double referenceValue, int wins, int losses,
                              int gamesPerSeason, int visitorTeamValue)
{
    const Sale sale = SeatSales(*this, kSuites, coach, referenceValue, wins, losses, gamesPerSeason, visitorTeamValue);
    seasonTotals[kTotSuitesSold] = sale.sold;
    seasonTotals[kTotSuiteRevenue] = sale.revenue;
}

void CTeam::ComputeClubSeatSales(const CStaffMember& coach, double referenceValue, int wins, int losses,
                                 int gamesPerSeason, int visitorTeamValue)
{
    const Sale sale =
        SeatSales(*this, kClubSeats, coach, referenceValue, wins, losses, gamesPerSeason, visitorTeamValue);
    seasonTotals[kTotClubSeatsSold] = sale.sold;
    seasonTotals[kTotClubRevenue] = sale.revenue;
}

void CTeam::ComputeParkingRevenue(double referenceValue)
{
    const double q = RosterQuality(*this, referenceValue);
    // Competition counts with a plus sign here, unlike the parking price.
    const double h = (6.0 * (population + economy) + (8 - costOfLiving) + competition + fanSupport) / 15 + 4;
    // With all fours h is 8, and with a quality of 1 and an arena value of 200, x is 1.6. The
    // ideal price is then 1 + 3 = 4, the demand 7.6 * 2,625 = 19,950, and a price of 4 fills about
    // 4,987 spots before the spread and the cap.
    const double x = 0.2 * q * h * (arenaValue + 500) / 700;
    const double ideal = Trunc(x) + 3;
    const double demand = (x + 6) * (q * 26250) * 0.1;
    const double price = parkingPrice;
    const double m = InterestMultiplier(*this, Closeness(price, ideal));
    const int sold = SoldCount(m, demand, price, parkingSpots);
    seasonTotals[kTotParkingSold] = sold;
    seasonTotals[kTotParkingRevenue] = Trunc(sold * price);
}

void CTeam::ComputeConcessionRevenue(double referenceValue)
{
    const double q = RosterQuality(*this, referenceValue);
    // The crowd comes from the sold counts of this game, so the ticket, suite and club seat sales
    // must be computed first. A suite counts as 20 people: 15,000 tickets, 1,000 club seats and 80
    // suites make 17,600.
    const long long people = static_cast<long long>(seasonTotals[kTotTicketsSold]) + seasonTotals[kTotClubSeatsSold] +
                             20LL * seasonTotals[kTotSuitesSold];
    const double eco = economy, fan = fanSupport, pop = population, cost = costOfLiving, comp = competition;
    // Spending per head, in tenths: all fours and a quality of 1 give 200, which is 20 a person.
    const double demand = 200 * q * ((eco + 26) / 30) * ((fan + 46) / 50) * ((pop + 106) / 110) * ((24 - cost) / 20) *
                          ((114 - comp) / 110);
    const double ideal = q * (arenaValue + 500) * ((eco + 26) / 30) * ((fan + 46) / 40) * ((pop + 106) / 100) *
                         ((24 - cost) / 20) * ((114 - comp) / 100);
    // Both prices are in tenths and are judged together, so dear tickets also hold back what the
    // crowd spends inside.
    const double price = static_cast<double>(ticketPrice) + concessionPrice;
    const double m = InterestMultiplier(*this, Closeness(price, ideal));
    // Dividing by 10 turns tenths into whole money: 17,600 people at 200 bring 352,000 at the
    // ideal price. Unlike the seats and parking, this takes no random draw.
    seasonTotals[kTotConcessionRevenue] = Trunc(m * demand * static_cast<double>(people)) / 10;
}

void CTeam::TotalRevenue()
{
    // Sums what the five gate methods stored for this game, so they come first. The broadcast and
    // advertising lines are earned per game and come on top.
    const long long gate = static_cast<long long>(seasonTotals[kTotTicketRevenue]) + seasonTotals[kTotSuiteRevenue] +
                           seasonTotals[kTotClubRevenue] + seasonTotals[kTotParkingRevenue] +
                           seasonTotals[kTotConcessionRevenue];
    const long long other = static_cast<long long>(localTvRevenue) + localRadioRevenue + arenaAdvertising +
                            arenaSponsorship + 1000LL * fixedRevenue;
    seasonTotals[kTotGameRevenue] = Saturate(gate + other);
}

void CTeam::AddHomeGameRevenue()
{
    // Each per-game line is added to its season line kTotSeason places further on. This has to
    // follow TotalRevenue, or the game revenue added would be that of an earlier game.
    for (int line : {kTotTicketsSold, kTotTicketRevenue, kTotSuitesSold, kTotClubSeatsSold, kTotParkingSold,
                     kTotSuiteRevenue, kTotClubRevenue, kTotParkingRevenue, kTotConcessionRevenue, kTotGameRevenue})
        AddTo(seasonTotals[line + kTotSeason], seasonTotals[line]);
    AddTo(figures[kFigHomeGames], 1);
}

void CTeam::AddAwayGameRevenue()
{
    // No gate on the road: just the broadcast, advertising, sponsorship and fixed amounts. The
    // per-game ticket, suite and parking lines are not reset here and keep their earlier values.
    const long long revenue = static_cast<long long>(localTvRevenue) + localRadioRevenue + arenaAdvertising +
                              arenaSponsorship + 1000LL * fixedRevenue;
    seasonTotals[kTotGameRevenue] = Saturate(revenue);
    AddTo(seasonTotals[kTotSeasonRevenue], seasonTotals[kTotGameRevenue]);
}

// ---------------------------------------------------------------------------------------------
// Season end

void CTeam::AdjustTeamValue()
{
    const long long profit = static_cast<long long>(seasonTotals[kTotSeasonRevenue]) - figures[kFigSeasonExpenses];
    // Each full 100,000 of profit or loss moves the value by one point, and the rest is dropped: a
    // profit of 12,345,678 adds 123, a loss of 250,000 takes off 2.
    const long long value = teamValue + profit / 100000;
    teamValue = static_cast<int>(std::clamp<long long>(value, kTeamValueFloor, kTeamValueCeiling));
}

void CTeam::ComputeOwnerCap(const CFrontOffice& frontOffice)
{
    // A team value of 2,000 and an owner factor of 5 give 2,000 * 0.30 * 100,000, about 60
    // million.
    figures[kFigOwnerCap] = Trunc(teamValue * ((frontOffice.ownerFactor + 25) * 0.01) * 100000);
}

void CTeam::DriftCityRatings(int lastSeasonRevenue)
{
    // Without this season's expenses or last season's revenue there is nothing to compare. The
    // ratings stay as they are, no random number is drawn, and the division below is spared a
    // zero.
    if (figures[kFigSeasonExpenses] == 0 || lastSeasonRevenue == 0)
        return;
    const double r = static_cast<double>(seasonTotals[kTotSeasonRevenue]) / lastSeasonRevenue;
    // A worse season than the last moves every rating the bad way, a better one the good way.
    const int step = r < 1 ? -1 : 1;
    // The relative change in revenue is the chance for each rating, drawn separately: 110 million
    // after 100 million gives each one a 10% chance of moving a single step.
    const double e = r < 1 ? 1 - r : r - 1;
    if (RandomReal(1.0) < e)
        fanSupport += step;
    if (RandomReal(1.0) < e)
        economy += step;
    if (RandomReal(1.0) < e)
        costOfLiving -= step;
    if (RandomReal(1.0) < e)
        politicalSupport += step;
    if (RandomReal(1.0) < e)
        interest += step;
    if (RandomReal(1.0) < e)
        population += step;
    if (RandomReal(1.0) < e)
        competition -= step;
    // All seven are held to 1..7 even when none has moved, so a rating that came in outside that
    // range is brought into it here. Differences such as 34 - cost in the price formulas stay
    // positive this way.
    for (int* rating : {&fanSupport, &economy, &costOfLiving, &politicalSupport, &interest, &population, &competition})
        *rating = std::clamp(*rating, 1, 7);
}

void CTeam::SetExpenseBases()
{
    // The operating base here follows the team value alone and the arena base the arena value,
    // unlike in InitFinances. A team value of 2,000 gives 1,219, and an arena value of 200 gives
    // 243.
    figures[kFigOperatingBase] = Trunc(teamValue * kPerGame50);
    figures[kFigArenaBase] = Trunc(arenaValue * kPerGame100);
    figures[kFigMarketingBase] = Trunc(teamValue * kPerGame20);
}

void CTeam::AdjustOtherRevenue()
{
    // With no expenses booked the four revenue lines stay unchanged, as the ratio below would
    // divide by zero.
    if (figures[kFigSeasonExpenses] == 0)
        return;
    const double r = static_cast<double>(seasonTotals[kTotSeasonRevenue]) / figures[kFigSeasonExpenses];
    // Both factors are 1 when all ratings are 4: the weighted sums come to 60 and 48, so each is
    // (1 + 4) * 0.2. Such a club's lines move by r alone, up 10% when revenue beats expenses by
    // 10%.
    const double f1 = ((2.0 * (fanSupport + population + (8 - competition)) + 4 * interest + politicalSupport +
                        3 * economy + (8 - costOfLiving)) /
                           60 +
                       4) *
                      0.2;
    const double f2 = (((8 - competition) + 2.0 * (interest + (8 - costOfLiving) + fanSupport) + politicalSupport +
                        3 * economy + population) /
                           48 +
                       4) *
                      0.2;
    // Each line is held under its ceiling before it is stored, so a tiny expense figure cannot
    // overflow it.
    auto adjust = [&](int& line, double factor, double ceilingFactor) {
        // The ceilings grow with the team value: at 3,000 they are 100,000 for television, 50,000
        // for radio, 37,500 for advertising and 25,000 for sponsorship.
        const int ceiling = Trunc(teamValue * ceilingFactor);
        const double next = line * factor * r;
        line = next >= ceiling ? ceiling : Trunc(next);
    };
    adjust(localTvRevenue, f1, 33.333333333333336);
    adjust(localRadioRevenue, f1, 16.666666666666668);
    adjust(arenaAdvertising, f2, 12.5);
    adjust(arenaSponsorship, f2, 8.333333333333334);
}

void CTeam::RunSeasonEnd(int lastSeasonRevenue, const CFrontOffice& frontOffice)
{
    // The team value goes first because the owner's cap, the expense bases and the revenue
    // ceilings are computed from it. The ratings drift before AdjustOtherRevenue, which weighs
    // them. The season's revenue and expense totals must still be in place when this runs.
    AdjustTeamValue();
    ComputeOwnerCap(frontOffice);
    DriftCityRatings(lastSeasonRevenue);
    SetExpenseBases();
    AdjustOtherRevenue();
}

// ---------------------------------------------------------------------------------------------
// Yearly repricing, depreciation and proposals

void CTeam::AdjustTicketPrice(const CStaffMember& coach, double referenceValue, int, int, int)
{
    const double q = RosterQuality(*this, referenceValue);
    const double ideal = IdealPrice(*this, kTickets, coach.ratings[kPersonalityRating], q, ArenaFactor(*this), 1.0);
    const double price = ticketPrice * 0.1;
    // The gap is in whole units and is added to a price in tenths, so the price moves by a tenth
    // of the gap: 400 (a price of 40) with an ideal of 50 becomes 410. The result is cut down to a
    // multiple of 10, so 409 goes back to 400, and it does not fall below 50, a price of 5.
    ticketPrice = std::max(10 * Trunc((ticketPrice + static_cast<double>(Trunc(ideal - price))) * 0.1), 50);
}

void CTeam::AdjustSuitePrice(const CStaffMember& coach, double referenceValue, int, int, int)
{
    const double q = RosterQuality(*this, referenceValue);
    // The scale of 0.5 aims at half the ideal that SeatSales uses: 3,500 with all fours and
    // quality and arena factor at 1. A price of 3,000 then moves a tenth of the way, to 3,050.
    const double target = IdealPrice(*this, kSuites, coach.ratings[kPersonalityRating], q, ArenaFactor(*this), 0.5);
    suitePrice = std::max(Saturate(static_cast<long long>(suitePrice) + Trunc(0.1 * (target - suitePrice))), 500);
}

void CTeam::AdjustClubSeatPrice(const CStaffMember& coach, double referenceValue, int, int, int)
{
    const double q = RosterQuality(*this, referenceValue);
    const double ideal = IdealPrice(*this, kClubSeats, coach.ratings[kPersonalityRating], q, ArenaFactor(*this), 1.0);
    // A tenth of the way to the ideal each time: from 120 towards 150 the price goes to 123. The
    // floor is 15.
    clubSeatPrice =
        std::max(Saturate(static_cast<long long>(clubSeatPrice) + Trunc(0.1 * (ideal - clubSeatPrice))), 15);
}

void CTeam::AdjustConcessionPrice(double referenceValue)
{
    const double q = RosterQuality(*this, referenceValue);
    const double eco = economy, fan = fanSupport, pop = population, cost = costOfLiving, comp = competition;
    const double target = q * (eco + 26) * 23.333333333333332 * ((fan + 46) / 50) * ((pop + 106) / 110) *
                          ((24 - cost) / 20) * ((114 - comp) / 110) * ArenaFactor(*this);
    // The target is for a ticket and concessions together, in tenths, but only the concession
    // price moves. With a target of 700, a ticket at 300 and concessions at 200, the gap of 200
    // adds 20 and gives 220. The result therefore depends on whether the ticket price has already
    // been adjusted.
    const double both = static_cast<double>(ticketPrice) + concessionPrice;
    const double moved = concessionPrice + static_cast<double>(Trunc(0.1 * (target - both)));
    concessionPrice = std::max(10 * Trunc(moved * 0.1), 50);
}

void CTeam::SetParkingPrice(double referenceValue)
{
    const double q = RosterQuality(*this, referenceValue);
    const double h = (6.0 * (population + economy) + (8 - competition) + (8 - costOfLiving) + fanSupport) / 15 + 4;
    // Set outright each time rather than moved towards a target. All fours, a quality of 1 and an
    // arena value of 200 give 3 + 1 = 4.
    parkingPrice = std::max(3 + Trunc(0.2 * q * h * (arenaValue + 500) / 700), 1);
}

void CTeam::DepreciateArenaValue()
{
    // A team value of 0 or less would divide by zero: the arena then loses everything down to
    // the floor, which is where the decay heads as the team value falls.
    const double factor = teamValue > 0 ? 1 - 175 / (teamValue * 0.1) * 0.05 : -1.0;
    // The loss shrinks as the team value grows: 5% at 1,750 and 2.5% at 3,500. An arena value of
    // 200 falls to 190 in the first case, before the small draw below. A factor of 0 or less
    // leaves nothing, and the floor of 10 takes over.
    const int depreciated = factor > 0 ? Trunc(arenaValue * factor) : 0;
    arenaValue = std::max(Saturate(static_cast<long long>(depreciated) + RandomInt(2) - 1), 10);
}

void CTeam::TestProposal(int political, int economyRating, int fan, int cost, int populationRating, int interestRating,
                         int competitionRating, int cityCost)
{
    // All fours give a weight of 72 + 40 = 112, which is 4 after the division by 28. The
    // multiplication comes first, so the integer division drops as little as possible.
    const long long weight = 7LL * political + 6LL * economyRating + 5LL * fan - 4LL * cost + 3LL * populationRating +
                             2LL * interestRating - competitionRating + 40;
    const int score = Saturate(static_cast<long long>(teamValue) * weight / 28 - 20LL * cityCost);
    // A higher score means a better chance: a team value of 2,000, a weight of 112 and a city cost
    // of 100 score 8,000 - 2,000 = 6,000, about 24%. When the draw fails nothing is written, so
    // proposalConsidered, the term and the score keep what they held before the call.
    if (RandomInt(25000) <= score) {
        proposalConsidered = true;
        DrawProposalTerm();
        proposalScore = score;
    }
}

// A base of 3 years plus a draw. TestProposal calls it only after a proposal has passed, so a
// failed one uses a single random number.
void CTeam::DrawProposalTerm() { projectYears = RandomInt(3) + 3; }
