#pragma once
#include <initializer_list>
#include <string>

class CKorDoc;
class CPlayer;
namespace fw {
class Wnd;
}

// The one way any list of players opens a player's report sheet: Player Ratings as his team's
// scout sees them, Season Stats, Year by Year Stats and Contract Information.

// The player's line in the season statistics file: 32 per team (team index from 0), roster
// slot from 1; free agent k of the pool is line 1024 + k.
int SeasonStatsLine(int teamIndex, int slot);

// Shows the report of `player` (team index from 0, 32 for the free-agent pool; roster slot from
// 1) modally over `parent`. `removals` are page indices removed in order (indices shift after
// each removal): {} all four pages, {0} without Player Ratings, {1} without Season Stats...
// Player Ratings shows him through the team's scout (a free agent, or a team index outside
// 0..31, through the scout of the first team the user runs). Season Stats lets his injury be
// saved only for a roster slot 1..15 (free agents 1..96); a slot of 0 shows it read only.
void OpenPlayerReport(fw::Wnd* parent, CKorDoc& doc, const CPlayer& player, int teamIndex, int slot,
                      std::initializer_list<int> removals = {}, const std::string& caption = {});
