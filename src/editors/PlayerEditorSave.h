#pragma once
#include <functional>
#include <string>

#include "model/LeagueLimits.h"

class CLeagueData;
class CPlayer;

// The player editor's league-wide steps, apart from its window: the save behind OK and the
// return to the rosters the league was created with. `leaguePath` maps an extension (".dta")
// to the league's file.
using LeaguePathOf = std::function<std::string(const std::string& extension)>;

// Recomputes the makes-players-better values of every named team player against the
// league's averages, then each team place's supporting-cast rating from its 14 team-mates'
// base values weighted by their minutes. Free agents keep what they have.
void ComputeSupportingCast(CLeagueData& league);
// The ratings of one team's 15 places from their stored base values; teamMinutes is the
// minutes of the team's named players.
void RateSupportingCast(CPlayer* team, long long teamMinutes);

// The current rosters, the free-agent pool and the league line, written in place into the
// existing roster file (a missing one raises CFileException and nothing is written).
void WriteEditedRosters(const CLeagueData& league, const std::string (&teamNames)[kTeamTableSize],
                        const std::string& rosterPath);

// The rosters and off-court ratings the league was created with, read into the league.
void ReadOriginalRosters(CLeagueData& league, const LeaguePathOf& leaguePath);

// After a reset has been confirmed with OK: the plain roster writer over the edited rosters,
// the contract file dropped and the league's off-court ratings (those of the creation, read by
// the reset, with later edits) made current.
void CommitRosterReset(const CLeagueData& league, const std::string (&teamNames)[kTeamTableSize],
                       const LeaguePathOf& leaguePath);

// The off-court ratings file (.msc) from the league's players.
void SaveContracts(const CLeagueData& league, const std::string& contractRatingsPath);
