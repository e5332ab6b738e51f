#pragma once
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/Player.h"
#include "model/TeamController.h"

#include <optional>
#include <string>

// The file work of committing a league arranged in Setup League, each step on its own so that
// it runs and is tested without a window. Paths are whole (data folder + league name +
// extension); a file error raises CFileException.

// The owner of the undo log of the league Setup League writes, from its commit to the end of
// Game/Create/Draft: that commits the league it built, or takes back what was written of it,
// so that a league appears whole or not at all. It takes the league as a creation's
// (CLeagueJournal::StepOf::Creation): a creation killed on its way is the next one's to take back.
const void* LeagueCreationStep();

// Ends the creation step on `base` without its league: what the step wrote there is taken back
// and the hold goes. A league the program has open under that base keeps its own step, which
// holds the changes then: its owner closes it before this, or takes them back itself.
void TakeBackLeagueCreation(const std::string& base);

// Deletes the files derived from play (statistics, logs, histories, staff, franchises, ...)
// of one league. The header, schedule and roster files, contracts, league averages and arena
// projects stay.
void DeleteDerivedLeagueFiles(const std::string& dataFolder, const std::string& leagueName);

// Creates the file as `size` blanks when it does not exist; an existing file stays as it is.
void EnsureBlankFile(const std::string& path, int size);

// A new schedule file: 64,000 blanks, or with `codes` (12 x 31 x 16 game codes, cell
// (month * 31 + day) * 16 + slot) the same games, none of them played.
void WriteCommittedSchedule(const std::string& path, const int* codes);

// The staff file's per-team control flags from each team's controller (none for a slot without
// a team): who takes the off-court decisions, whose box scores are
// saved and who receives trade offers. The play-by-play flags stay as they are.
void WriteTeamControlFlags(const std::string& staffPath,
                           const std::optional<TeamController> (&controls)[kTeamTableSize]);

// Writes the franchise file `target` from `source` in the new team order: team i takes the
// source record rosterSource[i]; a team new to the league (rosterSource[i] < 0) takes the first
// record no other team took from `firstSpare` on (the old league's team count), or failing
// that from the start, one that names a city before any that does not. The records no team
// took follow in their order, up to 100. Nothing happens when the source does not exist.
void ImportFranchises(const std::string& source, const std::string& target, const int* rosterSource, int teams,
                      int firstSpare);

// Writes the roster file anew in the order of `leagueTeams` (the header's team names): block W
// takes the players of the last old block k (1..32) whose name `blockNames[k]` equals
// leagueTeams[W]; a team without one gets a blank block. The free agents follow. Both the
// current and the initial rosters are written, the same lines in each, each followed by the
// league line of totals and rate maxima over its 576 lines. Players are numbered from 1 in file order and an age of 0 becomes 22.
// rosterPlayers[k * 16 + s] (k = 1..32, s = 1..15) and freeAgents[1..96] are left as written;
// the players 1..576 of `league` take the records as written.
void WriteCommittedRosters(const std::string& path, const std::string (&leagueTeams)[kTeamTableSize],
                           const std::string (&blockNames)[kTeamTableSize], CPlayer* rosterPlayers, CPlayer* freeAgents,
                           CLeagueData& league);
