#pragma once
#include <string>

#include "model/Player.h"

// Everything of a club but its roster: CTeam copies exactly this part.
struct CTeamFields {
    // Running figures; entry 8 is the income per home game (see kFigureGameIncome), entry 0
    // carries the slot index when records are handed to a dialog.
    int figures[20] = {};
    double teamReal = 0;
    std::string teamName;
    std::string cityName;
    std::string arenaName;
    int seasonTotals[22] = {};
    int ticketPrice = 42;  // ten times the shown price
    int suitePrice = 30000;
    int clubSeatPrice = 150;
    int incomeBaseA = 500000;
    int incomeBaseB = 100000;
    int incomeBaseC = 50000;
    int concessionPrice = 12;  // ten times the shown price
    int parkingPrice = 6;
    int expenseBaseA = 25000;
    int expenseBaseB = 25000;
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
    bool proposalMade = false;
    int proposalDraw = 0;
    int proposalSite = 0;
    bool proposalFlagB = false;
    int proposalFigureA = 0;  // carried and copied
    int proposalFigureB = 0;  // carried and copied
    int arenaValue = 0;
    int population = 3;
    int costOfLiving = 3;
    int competition = 3;
};

// One club or city slot. Copies and assignments carry every member but `roster`: players
// travel through the league's player array, never through team copies.
class CTeam : public CTeamFields {
public:
    static constexpr int kRosterSlots = 16;
    static constexpr int kFigureGameIncome = 8;

    CPlayer roster[kRosterSlots];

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
    // ---- end of team economics ----
};
