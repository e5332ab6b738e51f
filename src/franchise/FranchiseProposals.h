#pragma once
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/StaffMember.h"
#include "model/TeamController.h"
#include "model/TeamStanding.h"

#include <string>
#include <vector>

class CKorDoc;

// One off-season's proposals of new arenas and team moves, on copies of the league: the user's
// proposals, the computer's, the cities' decisions (one winner per city) and the year-end of the
// stage (computer repricing, every project a year on, depreciation, the moves, the franchise and
// project files). The Move Team dialog drives it; careers and tests run it without a window. It
// holds a whole league: always build it on the heap.
class CFranchiseProposals {
public:
    static constexpr int kSlots = CLeagueData::kProjectSlots;  // city slots 0..99

    // ---- Given by the caller ----
    int m_nTeamCount = 0;
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    TeamController m_controller[kTeamTableSize] = {};  // off-court
    // This off-season's proposals stage is over: a project's years now count from next season's.
    bool m_bYearEndPassed = false;
    CTeamStanding m_standings[kTeamTableSize];
    CStaffMember m_coaches[kTeamTableSize];
    // Players, the 201 team records (figures[0] carries each record's slot) and the franchises,
    // whose project fields LoadProjects reads.
    CLeagueData m_League;

    // All of the above from the open league.
    void CopyFrom(const CKorDoc& doc);
    // The project file into the franchises; no team has a target yet, and each proposes its
    // arena as it stands. Raises CFileException.
    void LoadProjects();

    CTeam& Team(int slot) { return m_League.teams[slot]; }
    const CTeam& Team(int slot) const { return m_League.teams[slot]; }
    CFranchise& Project(int slot) { return m_League.franchises[slot]; }
    const CFranchise& Project(int slot) const { return m_League.franchises[slot]; }

    // The team may propose for the city: its own or one without a team, no project or cool-down,
    // nothing submitted yet, not run by the computer, decisions not yet made.
    bool CanPropose(int team, int city) const;
    // The least a construction of the team's proposed arena costs (millions).
    static int MinimumCost(int capacity, int suites, int clubSeats);
    // Raises the team's construction cost to its minimum and splits it: the city pays
    // `publicContribution` percent. Nothing changes for a team with a project, a cool-down or a
    // submitted proposal, nor once the cities have decided.
    void UpdateCosts(int team, int publicContribution);
    // The user's proposal, tested by the city at once; the status lines it gives (none when the
    // team may not propose there).
    std::vector<std::string> Submit(int team, int city);
    std::vector<std::string> ProjectStatus(int team) const;
    // What the arena fields show for the team: a project under way shows the arena approved for
    // it (the project file keeps no construction cost: the city's and team's shares make it),
    // a team in its cool-down the shares it paid, any other team the arena it may propose.
    struct ArenaFigures {
        int capacity = 0;
        int clubSeats = 0;
        int suites = 0;
        int constructionCost = 0;
        int teamCost = 0;
    };
    ArenaFigures ShownArena(int team) const;
    // The computer's proposals, the cities' answers and the awards; the proposals and granted
    // projects as the status list shows them. Only once: afterwards nothing more is proposed.
    std::vector<std::string> DecideCities();
    bool DecisionsMade() const { return m_bDecisionsMade; }
    // The year-end of the stage, then the franchise (.frn) and project (.fut) files. However
    // often it is called (a write failed and OK is pressed again), the year passes once.
    // Raises CFileException.
    void CloseYear();

private:
    void RunCityDecisions();
    void AwardCities();
    bool IsProjectSite(int city) const;
    std::vector<std::string> ListProposals() const;
    std::vector<std::string> ListGrantedProjects();
    void RunYearEnd();
    std::string CityName(int slot) const;

    bool m_bDecisionsMade = false;
    bool m_bYearClosed = false;
};
