#pragma once
#include <string>

#include "model/GameType.h"
#include "model/Player.h"

// Everything of a club but its roster: CTeam copies exactly this part.
struct CTeamFields {
    // Running figures; entry 8 is the income per home game (see kFigureGameIncome), entry 0
    // carries the slot index when records are handed to a dialog.
    int figures[20] = {};
    double rosterValue = 0;
    std::string teamName;
    std::string cityName;
    std::string arenaName;
    int seasonTotals[22] = {};
    int ticketPrice = 42;  // ten times the shown price
    int suitePrice = 30000;
    int clubSeatPrice = 150;
    int fixedRevenue = 500000;  // thousands of dollars per game
    int localTvRevenue = 100000;
    int localRadioRevenue = 50000;
    int concessionPrice = 12;  // ten times the shown price
    int parkingPrice = 6;
    int arenaAdvertising = 25000;
    int arenaSponsorship = 25000;
    int teamValue = 1750;  // ten times the shown value
    int capacity = 19000;
    int suites = 85;
    int clubSeats = 2200;
    int parkingSpots = 5000;
    int newCapacity = 0;
    int newSuites = 0;
    int newClubSeats = 0;
    int newParking = 0;
    int fanSupport = 3;
    int economy = 3;
    int politicalSupport = 3;
    int interest = 3;
    int proposalScore = 0;
    bool proposalConsidered = false;
    int projectYears = 0;
    int proposalTarget = 0;
    bool projectGranted = false;
    int proposalFigureA = 0;  // carried and copied
    int proposalFigureB = 0;  // carried and copied
    int arenaValue = 0;
    int population = 3;
    int costOfLiving = 3;
    int competition = 3;
};

// What the city of franchise record `slot` (0..99) reads as when the record names none.
inline std::string UnnamedCityName(int slot) { return "City " + std::to_string(slot + 1); }
// Whether franchise record `slot` names its city. A club moves only to a city with a name, and
// a new team takes one where it can: the other records are a city's figures and no more.
inline bool NamesCity(const CTeamFields& record, int slot)
{
    return !record.cityName.empty() && record.cityName != UnnamedCityName(slot);
}

// What a club's books keep of a player on its roster: the league's player array holds the
// player himself, and a game day copies in what the payroll and the gate read. Every club
// and city slot of every league copy has fifteen of these: whole players there would make
// each copy of the league twice as large.
struct CRosterPlace {
    std::string fullName;
    int currentSalary = 0;
    double valuePerGame = 0;

    CRosterPlace& operator=(const CPlayer& player)
    {
        fullName = player.fullName;
        currentSalary = player.currentSalary;
        valuePerGame = player.valuePerGame;
        return *this;
    }
};

// One club or city slot. Copies and assignments carry every member but `roster`: players
// travel through the league's player array, never through team copies.
class CTeam : public CTeamFields {
public:
    static constexpr int kRosterSlots = 16;
    static constexpr int kFigureGameIncome = 8;

    CRosterPlace roster[kRosterSlots];

    CTeam() = default;
    CTeam(const CTeam& other) : CTeamFields(other) {}
    CTeam& operator=(const CTeam& other)
    {
        CTeamFields::operator=(other);
        return *this;
    }
    ~CTeam() = default;

    int GetGameIncome() const { return figures[kFigureGameIncome]; }
    void SetGameIncome(int amount) { figures[kFigureGameIncome] = amount; }

    // ---- Team economics (franchise code) ----
    // Team economics
    // Where the finance lines live. The franchise file (.frn) and the budget file (.bud) fix
    // the stored ones; the game lines hold one game's figures from its set-up to its end.
    // Units: fixedRevenue in thousands of dollars per game; the other revenue lines in dollars
    // per game. proposalTarget is a city slot, -1 for none.
    static constexpr int kFigHomeGames = 1;                  // season, .bud
    static constexpr int kFigScoutSalary = 2;                // game, dollars
    static constexpr int kFigCoachSalary = 3;                // game
    static constexpr int kFigGMSalary = 4;                   // game
    static constexpr int kFigArenaExpense = 5;               // game (arena maintenance)
    static constexpr int kFigMarketingExpense = 6;           // game
    static constexpr int kFigOperatingExpense = 7;           // game
    static constexpr int kFigArenaBase = kFigureGameIncome;  // hundreds of dollars per game, .frn
    static constexpr int kFigMarketingBase = 9;              // hundreds of dollars per game, .frn
    static constexpr int kFigOperatingBase = 10;             // hundreds of dollars per game, .frn
    static constexpr int kFigTotalExpenses = 11;             // game
    static constexpr int kFigSeasonExpenses = 12;            // season, .bud
    static constexpr int kFigSeasonScout = 13;               // season, .bud
    static constexpr int kFigSeasonCoach = 14;               // season, .bud
    static constexpr int kFigSeasonGM = 15;                  // season, .bud
    static constexpr int kFigSeasonArena = 16;               // season, .bud
    static constexpr int kFigSeasonMarketing = 17;           // season, .bud
    static constexpr int kFigSeasonOperating = 18;           // season, .bud
    static constexpr int kFigOwnerCap = 19;                  // dollars, .frn
    // seasonTotals: entries 0..10 one home game, 11..21 the season's sums of the same lines.
    static constexpr int kTotTicketsSold = 0;
    static constexpr int kTotTicketRevenue = 1;
    static constexpr int kTotPayroll = 2;  // dollars per game
    static constexpr int kTotSuitesSold = 3;
    static constexpr int kTotClubSeatsSold = 4;
    static constexpr int kTotParkingSold = 5;
    static constexpr int kTotSuiteRevenue = 6;
    static constexpr int kTotClubRevenue = 7;
    static constexpr int kTotParkingRevenue = 8;
    static constexpr int kTotConcessionRevenue = 9;
    static constexpr int kTotGameRevenue = 10;
    static constexpr int kTotSeason = 11;  // add to a game line's index: its season line
    static constexpr int kTotSeasonRevenue = kTotGameRevenue + kTotSeason;
    // The game lines, which no file keeps: a set-up fills them again for each game.
    static constexpr bool IsGameFigure(int k)
    {
        return (k >= kFigScoutSalary && k <= kFigOperatingExpense) || k == kFigTotalExpenses;
    }
    static constexpr bool IsGameTotal(int k) { return k >= 0 && k < kTotSeason; }

    // New franchise: arena, city ratings, finances, owner cap, in this order.
    void InitArena();
    void RandomizeCityRatings();
    void InitFinances();
    void GenerateFranchise(const class CFrontOffice& frontOffice);
    // One game's expenses and gate.
    void SumPayroll();
    void SumPlayerValues();
    void SetScoutSalary(const CStaffMember& scout);
    void SetCoachSalary(const CStaffMember& coach);
    void SetGMSalary(const CStaffMember& gm);
    void SetOperatingExpense();
    void SetArenaExpense();
    void SetMarketingExpense();
    void TotalExpenses(GameType gameType);
    void AddGameExpenses();
    // referenceValue = 15 × the league average player value; a value of 0 or less (a new
    // league) counts the roster as average. A games per season of 0 or less leaves the record
    // out of the demand.
    void ComputeTicketSales(const CStaffMember& coach, double referenceValue, int wins, int losses, int gamesPerSeason,
                            int visitorTeamValue);
    void ComputeSuiteSales(const CStaffMember& coach, double referenceValue, int wins, int losses, int gamesPerSeason,
                           int visitorTeamValue);
    void ComputeClubSeatSales(const CStaffMember& coach, double referenceValue, int wins, int losses,
                              int gamesPerSeason, int visitorTeamValue);
    void ComputeParkingRevenue(double referenceValue);
    void ComputeConcessionRevenue(double referenceValue);
    void TotalRevenue();
    void AddHomeGameRevenue();
    void AddAwayGameRevenue();
    // Season end, per team in this order (RunSeasonEnd runs all five).
    void AdjustTeamValue();
    void ComputeOwnerCap(const class CFrontOffice& frontOffice);
    void DriftCityRatings(int lastSeasonRevenue);
    void SetExpenseBases();
    void AdjustOtherRevenue();
    void RunSeasonEnd(int lastSeasonRevenue, const class CFrontOffice& frontOffice);
    // Yearly computer repricing and arena depreciation.
    void AdjustTicketPrice(const CStaffMember& coach, double referenceValue, int, int, int);
    void AdjustSuitePrice(const CStaffMember& coach, double referenceValue, int, int, int);
    void AdjustClubSeatPrice(const CStaffMember& coach, double referenceValue, int, int, int);
    void AdjustConcessionPrice(double referenceValue);
    void SetParkingPrice(double referenceValue);
    void DepreciateArenaValue();
    // Proposal test against a city: its political support, economy, fan support, cost of
    // living, population, interest, competition, and the franchise's city cost.
    void TestProposal(int political, int economy, int fan, int cost, int population, int interest, int competition,
                      int cityCost);
    void DrawProposalTerm();
    // ---- end of team economics ----
};
