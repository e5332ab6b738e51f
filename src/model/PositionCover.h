#pragma once
#include "model/Player.h"

#include <span>
#include <string>

// The positions of a roster that no active player plays: nobody listed at the position and
// nobody ranked there in the depth chart. A game still puts someone there, out of position.
// Empty records and inactive players do not count. The result names the positions in their
// order, "PF or C"; empty when every position is covered.
std::string UncoveredPositions(std::span<const CPlayer> roster);

// The positions a roster's active players play (as above) where none of them is ranked "1st":
// the game's first choice there is left open. Named as UncoveredPositions names them.
std::string PositionsWithoutFirst(std::span<const CPlayer> roster);

// A player who joins a roster (`arrival`, one of its records) leaves his old team's ranks
// behind. Where no active player of the roster is ranked "1st" at his own position, he is:
// a position with players and no first choice is a hole the game fills by guesswork.
void RankArrival(std::span<CPlayer> roster, CPlayer& arrival);
