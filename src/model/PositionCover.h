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
