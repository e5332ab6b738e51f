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

// The off-season's camp table, as the off-season player file keeps it in records 1..840: club t
// (from 0) holds entries t * 20 + 1 .. t * 20 + 20, the players without a club follow them.
// An array read from the file counts from 0: its index i holds entry i + 1.
inline constexpr int kCampPlaces = 20;
inline constexpr int kLastCampPlace = kMaxTeams * kCampPlaces;  // 640
inline constexpr int kFirstCampFreeAgent = kLastCampPlace + 1;  // 641
inline constexpr int kCampEntries = 840;
inline constexpr int kCampFreeAgentPlaces = kCampEntries - kLastCampPlace;  // 200

// The club (from 0) whose camp place entry `entry` is; -1 for a free agent or no entry.
constexpr int CampTeamOf(int entry) { return entry >= 1 && entry <= kLastCampPlace ? (entry - 1) / kCampPlaces : -1; }

// Bytes of a player's name the league files keep: a letter of UTF-8 beyond A to Z takes two or
// more of them.
inline constexpr int kPlayerNameBytes = 16;

// Fit players a team must dress for a game.
inline constexpr int kPlayersForAGame = 9;

// Seasons a player's career history holds.
inline constexpr int kHistorySeasons = 24;
