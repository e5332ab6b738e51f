#pragma once

// The fixed sizes of a league; the league files are laid out around them.

// Clubs a league can hold; team indexes run 0..kMaxTeams-1.
inline constexpr int kMaxTeams = 32;
// Per-club tables keep one entry past the last club (team numbers 1..32 index them from 0 or 1).
inline constexpr int kTeamTableSize = kMaxTeams + 1;

// Player places of a club: club t (from 0) holds players t * 15 + 1 .. t * 15 + 15.
inline constexpr int kRosterPlaces = 15;
inline constexpr int kLastRostered = kMaxTeams * kRosterPlaces;  // 480

// The free agents follow the rosters; the league files keep the first 96 of them.
inline constexpr int kFreeAgentPlaces = 100;
inline constexpr int kStoredFreeAgents = 96;
inline constexpr int kFirstFreeAgent = kLastRostered + 1;                       // 481
inline constexpr int kLastFreeAgent = kLastRostered + kFreeAgentPlaces;         // 580
inline constexpr int kLastStoredFreeAgent = kLastRostered + kStoredFreeAgents;  // 576

// Characters of a player's name the league files keep.
inline constexpr int kPlayerNameChars = 16;

// Fit players a team must dress for a game.
inline constexpr int kPlayersForAGame = 9;

// Seasons a player's career history holds.
inline constexpr int kHistorySeasons = 24;
