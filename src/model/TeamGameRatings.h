#pragma once
#include "model/PlayerGameRatings.h"

// A side's in-game rating block; it uses only the members game set-up computes for a team.
class CTeamGameRatings : public CPlayerGameRatings {};
