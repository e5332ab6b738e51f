#pragma once
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"

#include <string>

// The name box of an editor of a player: the roster keeps kPlayerNameBytes of a name, and a
// player without one is an empty place on the roster, who would drop out of every list. Only a
// place that holds no player (`emptyPlace`) may be left without a name.
inline void ExchangePlayerName(fw::DataExchange& dx, int id, std::string& name, bool emptyPlace = false)
{
    dx.Name(id, name, kPlayerNameBytes, "a player name", emptyPlace ? "" : "Please enter a name for the player.");
}
