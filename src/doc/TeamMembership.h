#pragma once
#include <string>

class CPlayer;

// The teams a load gives the players from their places (players[0..kLastFreeAgent]): each
// rostered place belongs to its team, and each player carries his team's name. A save settles
// the league so, that a reload finds it as it was left.
void SettleTeamMembership(CPlayer* players, const std::string* teamNames);
