#pragma once
#include <memory>

#include "model/DraftPicks.h"
#include "model/LeagueLimits.h"
#include "model/Team.h"

// The state of a club's arena or relocation project: the part of a franchise that league
// copies carry.
struct CArenaProject {
    int yearsLeft = 0;
    int site = 0;  // team slot of the city of a relocation or new arena
    int projCapacity = 0;
    int projSuites = 0;
    int projClubSeats = 0;
    int projParking = 0;
    int teamCost = 0;
    int cityCost = 0;
    int projCost = 0;
    bool relocationApproved = false;
    int payment = 0;
    bool paymentDue = false;
    int projStatus = 0;
    bool projectLocked = false;
    int projExtra = 0;
    int projField = 0;

    // A year of the project at the year-end of the proposals stage: the last year completes it
    // (relocationApproved) and starts the cool-down; while it runs, the cool-down is held and
    // its payments are due.
    void AdvanceArenaProject();
    // The team's share spread over the paying seasons (projField - 1) of 82 games, in hundreds
    // of dollars per home game; 0 for a project of one year or none.
    void ComputeArenaPayment();
};

// A franchise's 33 pick tables, one per club. Nothing of a season reads them, and every league
// copy holds 101 franchises: the tables are made on the first writable use, and until then
// each reads in its initial state (every club owns its own picks).
class CFranchisePicks {
public:
    CDraftPicks& operator[](int club);
    const CDraftPicks& operator[](int club) const;

private:
    std::unique_ptr<CDraftPicks[]> m_tables;
};

// Per club slot: the league's 33 pick tables, a club record and the project state. Kept in
// the league's heap array, never copied whole.
class CFranchise : public CArenaProject {
public:
    int number = 0;  // carried
    CFranchisePicks draftPicks;
    CTeam team;

    CFranchise() = default;
    CFranchise(const CFranchise&) = delete;
    CFranchise& operator=(const CFranchise&) = delete;
    ~CFranchise() = default;

    // Copies the project and relocation state (yearsLeft .. projField) and nothing else.
    CFranchise& CopyArenaProject(const CFranchise& other)
    {
        CArenaProject::operator=(other);
        return *this;
    }
};
