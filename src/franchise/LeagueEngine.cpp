/*
 * Makes the league's random decisions on the engine's own data: the players' first contracts, and
 * the clubs' arena proposals with their answers. InitContracts draws every career before any
 * contract, because a contract depends on the years played. DecideCityProposals first lets the
 * clubs not run by users choose a city, then hands each open proposal to AnswerProposal. The
 * caller fills league, teamCount and userClub, or the folder and league name for contracts, and
 * reads the results from the same records.
 */
#include "model/LeagueEngine.h"

#include "model/LeagueLimits.h"
#include "model/Random.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlayersPerTeam = 15;
constexpr int kCitySlots = 100;

// A locked project counts as well, which keeps a proposal already submitted by a user out of both
// loops in DecideCityProposals.
bool HasProject(const CArenaProject& project)
{
    return project.projStatus > 0 || project.projectLocked || project.yearsLeft > 0;
}

void TestAgainstSite(CTeam& club, const CTeam& site, int cityCost)
{
    club.TestProposal(site.politicalSupport, site.economy, site.fanSupport, site.costOfLiving, site.population,
                      site.interest, site.competition, cityCost);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Initial contracts

void CLeagueEngine::DrawCareer(CPlayer& player)
{
    const int k = RandomInt(4);
    // The offset is the age at which the player turned professional: at 27 with k = 2 it is 21,
    // which gives 6 years. A player younger than his offset still gets 1 year.
    const int offset = k == 4 ? 17 + RandomInt(7) : 19 + k;
    player.yearsPro = std::max(player.age - offset, 1);
    player.birdYears = RandomInt(player.yearsPro);
    player.projectedSkill = RandomInt(5);
    player.projectedTalent = RandomInt(5);
    player.projectedIntangibles = RandomInt(5);
}

void CLeagueEngine::DrawContract(CPlayer& player, int slot, double scale)
{
    double base = (0.8 + RandomInt(40) * 0.01) * (scale * player.valuePerGame * 98);
    // The floor depends on yearsPro, so DrawCareer must have run for this player.
    base = std::max(base, static_cast<double>(CPlayer::MinimumSalary(player.yearsPro)));

    // Any room above six years gives six; the bound only keeps a wild value inside an int.
    const int room = static_cast<int>(std::min(base * 0.005, 1000.0)) + (player.age < 29 ? 6 : 35 - player.age) - 3;
    // At a base of 800 and age 27 the room is 4 + 6 - 3 = 7; at 400 and age 33 it is 2 + 2 - 3 =
    // 1, too little, so the draw is from 2.
    int length = room < 2 ? RandomInt(2) : RandomInt(room);
    length = std::min(length, CPlayer::kContractYears);
    // Turns many one-year contracts into two years, which makes them rarer.
    if (length == 1 && RandomInt(4) <= 2)
        length = 2;

    int year = RandomInt(length);
    // One second draw makes a contract in its last year less common, but still possible.
    if (year == length)
        year = RandomInt(length);

    // Young players: still on the contract they entered the league with.
    if (player.yearsPro <= 4) {
        player.birdYears = player.yearsPro;
        if (RandomInt(4) == 1)
            player.birdYears = RandomInt(player.yearsPro);
        year = player.yearsPro;
        length = 4;
    }
    if (player.yearsPro < player.contractYears)
        player.yearsPro = player.contractYears;

    // Remembers that a ceiling cut the base; every yearly raise below is then 10 percent.
    bool capped = true;
    if (base > 1400 && player.yearsPro >= 10)
        base = 1400;
    else if (base > 1159 && player.yearsPro >= 7)
        base = 1159;
    else if (base > 966)
        base = 966;
    else
        capped = false;

    // The rookie scale.
    static const double kRookieMaximum[4] = {0, 295, 317, 339};
    // Overrides the four-year contract set above for the first three years. A player in his second
    // year gets at most 317 and stands in year 2 of 3. Entry 0 of the table is not used.
    if (player.yearsPro >= 1 && player.yearsPro <= 3) {
        base = std::min(base, kRookieMaximum[player.yearsPro]);
        year = player.yearsPro;
        length = 3;
    }

    for (int& salary : player.salary)
        salary = 0;
    int total = 0;
    if (year == length) {
        player.salary[year] = static_cast<int>(base);
        player.contractEnds = true;
        total = player.salary[year];
    } else {
        double previous = base;
        for (int j = year; j <= length; ++j) {
            // Raises build on one another and the first year gets one too: a base of 500 with
            // raises of 4 and 6 percent gives 520 and then 551, with fractions cut.
            int raise = RandomInt(3 * length);
            if (raise > 10 || capped)
                raise = 10;
            player.salary[j] = static_cast<int>(previous * (1 + raise * 0.01));
            previous = player.salary[j];
            total += player.salary[j];
        }
    }

    player.contractRecord = player.id;
    player.contractYears = length;
    player.contractYear = year;
    // Slots count from 1, so 15 still belongs to team 0 and 16 to team 1.
    player.contractTeam = (slot - 1) / kPlayersPerTeam;
    player.previousTeam = player.contractTeam;
    player.contractTotal = total;
    player.currentSalary = player.salary[year];
    player.contractRemaining = 0;
    for (int j = year; j <= length; ++j)
        player.contractRemaining += player.salary[j];
}

bool CLeagueEngine::InitContracts(double scale)
{
    // Contracts are left alone only when both files exist; if either is missing, all are drawn
    // anew.
    if (CFileStream::Exists(LeagueFilePath(dataFolder, leagueName, ".msc")) &&
        CFileStream::Exists(LeagueFilePath(dataFolder, leagueName, ".sal")))
        return false;

    CPlayer* players = league.players.get();
    for (int n = 1; n <= kLastFreeAgent; ++n)
        DrawCareer(players[n]);
    for (int n = 1; n <= kLastRostered; ++n)
        DrawContract(players[n], n, scale);
    // Free agents get a career but no salary; their contract is marked as ended.
    for (int n = kLastRostered + 1; n <= kLastFreeAgent; ++n) {
        players[n].contractEnds = true;
        players[n].contractRecord = players[n].id;
    }
    for (int n = 0; n <= kLastFreeAgent; ++n) {
        CPlayer& p = players[n];
        for (int* factor : {&p.factorCoach, &p.factorSecurity, &p.factorLoyalty, &p.factorWinning, &p.factorPlayingTime,
                            &p.factorTradition})
            *factor = RandomInt(5);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// City decisions

void CLeagueEngine::DecideCityProposals()
{
    CTeam* teams = league.teams.get();
    CFranchise* franchises = league.franchises.get();
    const int clubs = std::clamp(teamCount, 0, kCitySlots);

    // The clubs look for a city.
    for (int j = 0; j < clubs; ++j) {
        // The index is checked first because userClub may be shorter than the list of clubs.
        if (j < kTeamTableSize && userClub[j])
            continue;
        int site = RandomInt(kCitySlots) - 1;
        // Another team's city, or a record that names no city, is no place to go.
        if (site != j && (!teams[site].teamName.empty() || !NamesCity(teams[site], site)))
            continue;
        if (HasProject(franchises[j]))
            continue;
        const int own = teams[j].politicalSupport + teams[j].economy + teams[j].fanSupport;
        const int there = teams[site].politicalSupport + teams[site].economy + teams[site].fanSupport;
        // A city slot without ratings (a blank franchise record) gives no ground to compare on:
        // the club looks at home.
        const double ratio = own > 0 ? std::max(static_cast<double>(there) / own, 0.0) : 0.0;
        const double g = RandomReal(ratio);
        // Below 1.2 the other city is not worth a move, and the club proposes at home. Ratings of
        // 240 against 150 give 1.6, and then the club moves only if g reached 1.2; otherwise it
        // makes no proposal here.
        if (ratio < 1.2)
            site = j;
        else if (g < 1.2)
            continue;
        teams[j].proposalConsidered = true;
        teams[j].proposalTarget = site;
        TestAgainstSite(teams[j], teams[site], franchises[j].cityCost);
    }

    // The cities answer.
    for (int l = 0; l < clubs; ++l) {
        if (teams[l].proposalTarget == -1 || HasProject(franchises[l]))
            continue;
        AnswerProposal(l);
    }
}

void CLeagueEngine::AnswerProposal(int club)
{
    CTeam& team = league.teams[club];
    CFranchise& franchise = league.franchises[club];

    // The lower the arena's value, the likelier the club is to insist: at 60 no draw reaches 75.
    // The draw is made only for a club that already has a considered proposal.
    const bool insists = team.proposalConsidered && RandomInt(team.arenaValue) < 75;
    const int answer = RandomInt(team.arenaValue);
    if (answer > 50 && !insists) {
        team.proposalTarget = -1;
        team.proposalConsidered = false;
        return;
    }
    // A club that does not insist but draws 50 or less builds in its own city instead, so the test
    // below has to be run again for the final site.
    if (!insists)
        team.proposalTarget = club;
    const int site = std::clamp(team.proposalTarget, 0, kCitySlots - 1);
    team.proposalConsidered = true;
    team.proposalTarget = site;
    TestAgainstSite(team, league.teams[site], franchise.cityCost);

    // From 18000 seats up to 7000 may be added. A result above 20000 is replaced by 18000 plus a
    // draw of up to 4000, so it ends at 22000 at most. The bound of 0 covers arenas already past
    // the limit.
    team.newCapacity = team.capacity + RandomInt(std::max(25000 - team.capacity, 0));
    if (team.newCapacity > 20000)
        team.newCapacity = 18000 + RandomInt(4000);
    team.newSuites = team.suites + RandomInt(std::max(300 - team.suites, 0));
    team.newClubSeats = team.clubSeats + RandomInt(std::max(5000 - team.clubSeats, 0));
    team.newParking = team.parkingSpots + RandomInt(std::max(6000 - team.parkingSpots, 0));

    const double cost =
        (1 + RandomReal(0.1)) * (team.newCapacity + team.newSuites * 100.0 + team.newClubSeats * 4.0) * 0.005;
    int share = team.teamValue / 100 + 50;
    // A team value of 2500 gives 25 + 50 = 75 percent for the city. Above 90 the share is drawn
    // again and ends at 99 at most, so the team keeps a part of the cost.
    if (share > 90)
        share = 90 + RandomInt(9);
    const double cityPart = cost * share * 0.01;
    franchise.cityCost = static_cast<int>(cityPart);
    franchise.teamCost = static_cast<int>(cost - cityPart);
}
