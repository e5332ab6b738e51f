/*
 * Recomputes supporting-cast ratings across the league and moves roster data between a CLeagueData
 * and the league's files. ComputeSupportingCast refreshes the players' values team by team, then
 * hands each team to RateSupportingCast for the final figure. The file functions each fill a
 * temporary CLeagueFile from the league and let its readers or writers do the disk work.
 */
#include "editors/PlayerEditorSave.h"

#include <algorithm>
#include <memory>

#include "files/LeagueFile.h"
#include "files/LeagueLine.h"
#include "model/LeagueData.h"
#include "model/Player.h"

// Sums value times minutes over the team once, then takes each player's own share off that sum,
// rather than adding up his team-mates anew for each place.
void RateSupportingCast(CPlayer* team, long long teamMinutes)
{
    double weighted = 0;
    for (int s = 0; s < kRosterPlaces; ++s)
        weighted += team[s].Derived(kBaseBlock)[kDerivedMakesPlayersBetter] * team[s].minutes;
    for (int s = 0; s < kRosterPlaces; ++s) {
        CPlayer& p = team[s];
        // Also keeps a zero teamMinutes out of the division below. WriteEditedRosters stores the 0
        // set here as 50.
        if (p.minutes <= 0 || teamMinutes <= 0) {
            p.supportingCast = 0;
            continue;
        }
        // His own value stays out of his rating.
        const double others = weighted - p.Derived(kBaseBlock)[kDerivedMakesPlayersBetter] * p.minutes;
        const double x = std::clamp(5 * others / static_cast<double>(teamMinutes), -9.9, 9.9);
        // Maps -9.9..9.9 onto 0..99 and drops the fraction: x = 0 gives 49.5, stored as 49.
        p.supportingCast = static_cast<int>((x + 9.9) * 10 * 0.5);
    }
}

void ComputeSupportingCast(CLeagueData& league)
{
    const auto average = [&league](int row) { return league.averages[row][0]; };
    for (int t = 0; t < kMaxTeams; ++t) {
        // Index 0 belongs to no team: with 15 places each, team 0 starts at index 1 and team 1 at
        // 16.
        CPlayer* const team = &league.players[t * kRosterPlaces + 1];
        long long teamMinutes = 0;
        for (int s = 0; s < kRosterPlaces; ++s) {
            CPlayer& p = team[s];
            if (p.fullName.empty())
                continue;
            teamMinutes += p.minutes;
            p.ComputeMakesPlayersBetter(average(kAvgTwosAttemptedPer48), average(kAvgFreeThrowsAttemptedPer48),
                                        average(kAvgThreesAttemptedPer48), average(kAvgStatValuePer48),
                                        average(kAvgOffensiveReboundsPer48), average(kAvgDefensiveReboundsPer48),
                                        average(kAvgAssistsPer48), average(kAvgStealsPer48),
                                        average(kAvgTurnoversPer48), average(kAvgBlocksPer48));
        }
        // Has to wait for the loop above, since each rating needs the whole team's minutes and
        // fresh base values.
        RateSupportingCast(team, teamMinutes);
    }
}

void WriteEditedRosters(const CLeagueData& league, const std::string (&teamNames)[kTeamTableSize],
                        const std::string& rosterPath)
{
    auto file = std::make_unique<CLeagueFile>();
    file->m_League = league;
    std::copy(std::begin(teamNames), std::end(teamNames), std::begin(file->m_strTeamNames));
    CPlayer* const players = file->m_League.players.get();
    for (int i = 1; i <= kLastStoredFreeAgent; ++i) {
        CPlayer& p = players[i];
        // A nameless free agent is replaced whole, so no leftover fields reach the file; a
        // nameless team place keeps its own.
        if (i >= kFirstFreeAgent && p.fullName.empty())
            p = CPlayer();
        // The line shows the defaults the rest of the program reads for an unset age or rating.
        if (p.age == 0)
            p.age = 22;
        if (p.supportingCast == 0)
            p.supportingCast = 50;
    }
    file->WriteRosters(rosterPath);
    WriteLeagueLine(rosterPath, kLeagueLineAt, LeagueLineOf(file->m_League));
}

void ReadOriginalRosters(CLeagueData& league, const LeaguePathOf& leaguePath)
{
    auto file = std::make_unique<CLeagueFile>();
    // The whole league is assigned back at the end, so whatever the two readers leave alone must
    // already be in here.
    file->m_League = league;
    file->ReadRosters(leaguePath(".dta"), CLeagueFile::kRosterInitialStart);
    file->ReadContractRatings(leaguePath(".csm"), false);
    league = file->m_League;
}

void CommitRosterReset(const CLeagueData& league, const std::string (&teamNames)[kTeamTableSize],
                       const LeaguePathOf& leaguePath)
{
    auto file = std::make_unique<CLeagueFile>();
    file->m_League = league;
    std::copy(std::begin(teamNames), std::end(teamNames), std::begin(file->m_strTeamNames));
    file->WriteRosters(leaguePath(".dta"));
    file->DeleteFileIfPresent(leaguePath(".sal"));
    // The league holds the created-with off-court ratings since the reset, with the edits made
    // after it. Reading them from .csm again would put back the names and positions of the
    // creation over those edits at the next load, which takes names from this file.
    file->WriteContractRatings(leaguePath(".msc"));
}

void SaveContracts(const CLeagueData& league, const std::string& contractRatingsPath)
{
    auto file = std::make_unique<CLeagueFile>();
    // Only the players are carried over, kLastFreeAgent included; the rest of the temporary league
    // stays as constructed.
    for (int i = 0; i <= kLastFreeAgent; ++i)
        file->m_League.players[i] = league.players[i];
    file->WriteContractRatings(contractRatingsPath);
}
