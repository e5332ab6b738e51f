/*
 * Takes one off-season's arena and move proposals from entry to the written files, on a copy of
 * the league. CopyFrom and then LoadProjects fill that copy, and UpdateCosts and Submit enter a
 * user's proposal. DecideCities has CLeagueEngine propose for the other teams and awards the
 * cities, and CloseYear carries out the year-end and writes the result. The steps pass their
 * results on through the team and project records, mainly proposalTarget, proposalScore,
 * projectLocked, yearsLeft and site, so their order matters.
 */
#include "franchise/FranchiseProposals.h"

#include "doc/KorDoc.h"
#include "files/LeagueFile.h"
#include "model/LeagueEngine.h"
#include "model/Rounding.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kPlayersPerTeam = 15;

std::string CostLine(int cityCost, int teamCost, int capacity)
{
    return Format("city cost: %d  team cost: %d capacity: %d", cityCost, teamCost, capacity);
}

}  // namespace

void CFranchiseProposals::CopyFrom(const CKorDoc& doc)
{
    // The count later bounds loops over the team tables, so a wild value is cut here once.
    m_nTeamCount = std::clamp(doc.m_nTeamCount, 0, kMaxTeams);
    m_strDataFolder = doc.m_strDataFolder;
    m_strLeagueName = doc.GetLeagueName();
    m_bYearEndPassed = doc.m_stage == OffseasonStage::ProposalsMade;
    m_League = doc.m_League;
    for (int t = 0; t < CLeagueData::kTeamRecords; ++t) {
        // The document's separate team records replace those that came with m_League. This must
        // follow the assignment above, which would overwrite them.
        m_League.teams[t] = doc.m_pTeams[t];
        m_League.teams[t].figures[0] = t;
    }
    for (int t = 0; t < kTeamTableSize; ++t) {
        m_controller[t] = doc.m_offCourtController[t];
        m_standings[t] = doc.m_pStandings[t];
        m_coaches[t] = doc.m_pCoaches[t];
    }
}

void CFranchiseProposals::LoadProjects()
{
    auto file = std::make_unique<CLeagueFile>();
    file->ReadFranchiseProposals(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".fut"));
    for (int i = 0; i < CLeagueData::kFranchises; ++i) {
        // Only the project's fields are taken from the file; the rest of the franchise stays as
        // CopyFrom left it.
        Project(i).CopyArenaProject(file->m_League.franchises[i]);
        CTeam& team = Team(i);
        // -1 means no target, since 0 is a real city slot.
        team.proposalTarget = -1;
        team.projectYears = Project(i).yearsLeft;
        team.newCapacity = team.capacity;
        team.newSuites = team.suites;
        team.newClubSeats = team.clubSeats;
        team.newParking = team.parkingSpots;
    }
}

// Gives an empty name for a slot outside the table, so a target of -1 can be passed in.
std::string CFranchiseProposals::CityName(int slot) const
{
    return slot >= 0 && slot < kSlots ? Team(slot).cityName : std::string();
}

bool CFranchiseProposals::CanPropose(int team, int city) const
{
    // The ranges are checked before any table is read. They differ because a team indexes
    // m_controller, while a city may be any of the slots.
    if (m_bDecisionsMade || team < 0 || team >= kTeamTableSize || city < 0 || city >= kSlots)
        return false;
    // The team's own city has a team name too, its own, so it is let through before the name is
    // looked at.
    if (city != team && !Team(city).teamName.empty())
        return false;
    const CFranchise& project = Project(team);
    return project.projStatus == 0 && !project.projectLocked && IsUser(m_controller[team]);
}

int CFranchiseProposals::MinimumCost(int capacity, int suites, int clubSeats)
{
    // A suite weighs as much as 100 seats and a club seat as much as 4. For 20000 seats, 100
    // suites and 2000 club seats this is (20000 + 10000 + 8000) × 0.005 = 190.
    // CLeagueEngine::AnswerProposal uses the same weights, so a change belongs in both.
    return WholePart((capacity + 100.0 * suites + 4.0 * clubSeats) * 0.005);
}

void CFranchiseProposals::UpdateCosts(int team, int publicContribution)
{
    if (team < 0 || team >= kSlots)
        return;
    const CTeam& club = Team(team);
    CFranchise& project = Project(team);
    // The costs of a project under way, cooling down or already submitted pay its instalments
    // and its arena: looking at the team must not change them.
    if (m_bDecisionsMade || project.yearsLeft > 0 || project.projStatus > 0 || project.projectLocked)
        return;
    // The cost is only ever raised: making the arena smaller again leaves the higher figure
    // standing. With a cost of 190 and a contribution of 60 percent, the city pays 114 and the
    // team 76.
    project.projCost = std::max(project.projCost, MinimumCost(club.newCapacity, club.newSuites, club.newClubSeats));
    const double publicShare = project.projCost * publicContribution * 0.01;
    project.teamCost = WholePart(project.projCost - publicShare);
    project.cityCost = WholePart(publicShare);
}

std::vector<std::string> CFranchiseProposals::Submit(int team, int city)
{
    if (!CanPropose(team, city))
        return {};
    CTeam& club = Team(team);
    const CTeam& site = Team(city);
    // Cleared first, so that the answer read below comes from this test and not from an earlier
    // one.
    club.proposalConsidered = false;
    club.proposalScore = 0;
    club.TestProposal(site.politicalSupport, site.economy, site.fanSupport, site.costOfLiving, site.population,
                      site.interest, site.competition, Project(team).cityCost);
    // Locks the team whatever the city answered, so a rejected team cannot try elsewhere this
    // season. The lock also makes the engine pass over the club, which keeps it from redrawing the
    // user's arena and costs.
    Project(team).projectLocked = true;
    club.proposalTarget = city;
    const char* name = club.teamName.c_str();
    return {city == team ? Format("%s propose new arena construction", name)
                         : Format("%s propose move to %s", name, site.cityName.c_str()),
            club.proposalConsidered ? Format("%s to consider %s proposal", site.cityName.c_str(), name)
                                    : Format("%s rejects %s proposal", site.cityName.c_str(), name)};
}

std::vector<std::string> CFranchiseProposals::ProjectStatus(int team) const
{
    if (team < 0 || team >= kSlots)
        return {};
    const CFranchise& project = Project(team);
    const char* name = Team(team).teamName.c_str();
    // Past this season's Proposals stage no team may propose until the next one, whatever its
    // city answered.
    const bool free = project.projStatus == 0 && !project.projectLocked;
    std::vector<std::string> lines{
        Format(free && !m_bYearEndPassed ? "%s  proposal permission: yes" : "%s  proposal permission: no", name)};
    if (free && m_bYearEndPassed && project.yearsLeft == 0)
        lines.push_back("proposals again at next season's Proposals stage");
    const int years = project.yearsLeft;
    if (years > 0) {
        lines.push_back(Format("construction site: %s", CityName(project.site).c_str()));
        // The text shows one year fewer than yearsLeft: 4 reads as 3 years, 2 as 1 year, and 1 as
        // complete.
        if (years >= 3)
            lines.push_back(Format("construction completion: %d years", years - 1));
        else if (years == 2)
            lines.push_back(Format("construction completion: %d year", 1));
        else
            lines.push_back("construction complete");
        // The years are those of the stage's year-ends still to come: seen after this season's,
        // they count from the next one, not from today.
        lines.push_back(m_bYearEndPassed ? "from next season's Proposals stage" : "from this season's Proposals stage");
    }
    // An empty line closes the block, as it does in the other lists of this class.
    lines.emplace_back();
    return lines;
}

CFranchiseProposals::ArenaFigures CFranchiseProposals::ShownArena(int team) const
{
    if (team < 0 || team >= kSlots)
        return {};
    const CTeam& club = Team(team);
    const CFranchise& project = Project(team);
    // The values go in by position: capacity, club seats, suites, cost, team cost. All are ints,
    // so a swapped pair would still compile.
    if (project.yearsLeft > 0)
        return {project.projCapacity, project.projClubSeats, project.projSuites, project.cityCost + project.teamCost,
                project.teamCost};
    const int cost = project.projStatus > 0 ? project.cityCost + project.teamCost : project.projCost;
    return {club.newCapacity, club.newClubSeats, club.newSuites, cost, project.teamCost};
}

std::vector<std::string> CFranchiseProposals::DecideCities()
{
    if (m_bDecisionsMade)
        return {};
    // The engine must run first, because the awards compare the targets and scores it leaves. The
    // lists come last, since the second one shows only what was awarded.
    RunCityDecisions();
    AwardCities();
    std::vector<std::string> lines = ListProposals();
    for (std::string& line : ListGrantedProjects())
        lines.push_back(std::move(line));
    // From here on CanPropose and UpdateCosts refuse every change, and a second call returns an
    // empty list.
    m_bDecisionsMade = true;
    return lines;
}

void CFranchiseProposals::RunCityDecisions()
{
    auto engine = std::make_unique<CLeagueEngine>();
    engine->teamCount = m_nTeamCount;
    engine->dataFolder = m_strDataFolder;
    engine->leagueName = m_strLeagueName;
    // Marks the teams the engine must not propose for.
    for (int t = 0; t < kTeamTableSize; ++t)
        engine->userClub[t] = IsUser(m_controller[t]);
    for (int i = 0; i < CLeagueData::kFranchises; ++i) {
        engine->league.teams[i] = Team(i);
        engine->league.franchises[i].CopyArenaProject(Project(i));
    }
    engine->DecideCityProposals();
    // Teams and projects both come back, because an answer can change a team's target and proposed
    // arena as well as the two cost shares.
    for (int i = 0; i < CLeagueData::kFranchises; ++i) {
        Team(i) = engine->league.teams[i];
        Project(i).CopyArenaProject(engine->league.franchises[i]);
    }
}

// Looks through all slots, since a project is stored with the team that builds and not with the
// city it builds in.
bool CFranchiseProposals::IsProjectSite(int city) const
{
    for (int i = 0; i < kSlots; ++i)
        if (Project(i).yearsLeft > 0 && Project(i).site == city)
            return true;
    return false;
}

void CFranchiseProposals::AwardCities()
{
    for (int city = 0; city < kSlots; ++city) {
        const CFranchise& own = Project(city);
        // A city whose own franchise builds or cools down, or where another team's project is
        // still running, is not to be had: a city never goes to two teams.
        if (own.projStatus != 0 || own.yearsLeft != 0 || IsProjectSite(city))
            continue;
        int winner = -1;
        // The highest score above 0 wins, and a tie stays with the lower slot because the
        // comparison is strict. If teams 3, 8 and 12 score 40, 55 and 55, team 8 gets the city.
        for (int t = 0; t < kTeamTableSize; ++t) {
            const CTeam& club = Team(t);
            if (club.proposalTarget == city && club.proposalScore > 0 &&
                (winner < 0 || club.proposalScore > Team(winner).proposalScore))
                winner = t;
        }
        if (winner < 0)
            continue;
        CTeam& club = Team(winner);
        CFranchise& project = Project(winner);
        // Years and site are written at once, so the checks for the cities still to come already
        // see this project. A team has a single target and so wins at most one city.
        project.yearsLeft = club.projectYears;
        project.site = city;
        project.projCapacity = club.newCapacity;
        project.projSuites = club.newSuites;
        project.projClubSeats = club.newClubSeats;
        project.projParking = club.newParking;
        // Tells ListGrantedProjects which projects are new; RunYearEnd clears it.
        club.projectGranted = true;
    }
}

std::vector<std::string> CFranchiseProposals::ListProposals() const
{
    std::vector<std::string> lines;
    for (int t = 0; t < m_nTeamCount; ++t) {
        const CTeam& club = Team(t);
        // A rejected user proposal keeps its target but is not marked as considered, so it is left
        // out here.
        if (club.proposalTarget == -1 || !club.proposalConsidered)
            continue;
        const char* name = club.teamName.c_str();
        lines.push_back(club.proposalTarget == t
                            ? Format("%s propose new arena", name)
                            : Format("%s propose move to %s", name, CityName(club.proposalTarget).c_str()));
        lines.push_back(CostLine(Project(t).cityCost, Project(t).teamCost, club.newCapacity));
        lines.emplace_back();
    }
    return lines;
}

std::vector<std::string> CFranchiseProposals::ListGrantedProjects()
{
    std::vector<std::string> lines;
    for (int t = 0; t < kTeamTableSize; ++t) {
        const CTeam& club = Team(t);
        if (!club.projectGranted)
            continue;
        CFranchise& project = Project(t);
        project.projField = project.yearsLeft;
        const std::string site = CityName(project.site);
        // Counts as ProjectStatus does: a yearsLeft of 4 is announced as 3 years.
        const int years = project.yearsLeft - 1;
        // A team named after its city is not preceded by the city's name again.
        const bool named = club.teamName.rfind(site + " ", 0) == 0;
        lines.push_back(project.site == t && named
                            ? Format("%s arena construction will be completed in %d years", club.teamName.c_str(),
                                     years)
                        : project.site == t
                            ? Format("%s %s arena construction will be completed in %d years", site.c_str(),
                                     club.teamName.c_str(), years)
                            : Format("%s welcomes %s in %d years", site.c_str(), club.teamName.c_str(), years));
        lines.push_back(CostLine(project.cityCost, project.teamCost, project.projCapacity));
        lines.emplace_back();
    }
    return lines;
}

void CFranchiseProposals::RunYearEnd()
{
    // The computer's teams reprice against the league's average roster.
    const double reference = kPlayersPerTeam * m_League.avgValuePerGame[0];
    for (int t = 0; t < m_nTeamCount; ++t) {
        if (IsUser(m_controller[t]))
            continue;
        CTeam& club = Team(t);
        // Players are stored in blocks of 15 starting at 1, so team 2 owns records 31 to 45. The
        // roster counts from 1 as well.
        for (int k = 1; k <= kPlayersPerTeam; ++k)
            club.roster[k] = m_League.players[t * kPlayersPerTeam + k];
        // Must follow the roster copy, so that the sums are those of the present players.
        club.SumPlayerValues();
        const CTeamStanding& row = m_standings[t];
        club.AdjustTicketPrice(m_coaches[t], reference, row.m_nWins, row.m_nLosses, row.m_nRecord);
        club.AdjustSuitePrice(m_coaches[t], reference, row.m_nWins, row.m_nLosses, row.m_nRecord);
        club.AdjustClubSeatPrice(m_coaches[t], reference, row.m_nWins, row.m_nLosses, row.m_nRecord);
        club.AdjustConcessionPrice(reference);
        club.SetParkingPrice(reference);
    }

    // Runs over every slot, not just the league's teams. The payment is worked out on the project
    // as it stands after the year's advance. The proposal's results are cleared for the next
    // season, while the target is reset by LoadProjects.
    for (int s = 0; s < kSlots; ++s) {
        Project(s).AdvanceArenaProject();
        Project(s).ComputeArenaPayment();
        CTeam& club = Team(s);
        club.DepreciateArenaValue();
        club.proposalScore = 0;
        club.proposalConsidered = false;
        club.projectGranted = false;
        club.proposalFigureA = 0;
        club.proposalFigureB = 0;
    }

    // Serves here only as heap room for a second league; no file is read. The moves are applied to
    // that copy, and just the team records and project fields come back from it.
    auto file = std::make_unique<CLeagueFile>();
    CLeagueData& moved = file->m_League;
    moved = m_League;
    moved.ApplyFranchiseMoves();
    for (int s = 0; s < kSlots; ++s) {
        const CFranchise& project = moved.franchises[s];
        // An approved move sets the arena's value to what was paid for it: shares of 114 and 76
        // give 190.
        if (project.relocationApproved)
            moved.teams[s].arenaValue = project.cityCost + project.teamCost;
        Team(s) = moved.teams[s];
        Project(s).CopyArenaProject(project);
    }
}

void CFranchiseProposals::CloseYear()
{
    if (!m_bYearClosed) {
        RunYearEnd();
        // Set before the files are written, so if a write raises, the next call skips the year-end
        // and only writes again.
        m_bYearClosed = true;
    }
    auto file = std::make_unique<CLeagueFile>();
    for (int s = 0; s < kSlots; ++s) {
        file->m_League.teams[s] = Team(s);
        file->m_League.franchises[s].CopyArenaProject(Project(s));
    }
    file->WriteFranchises(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".frn"));
    file->WriteFranchiseProposals(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".fut"));
}
