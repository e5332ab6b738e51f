#pragma once
#include <string>
#include <vector>

#include "model/Player.h"
#include "model/StaffMember.h"

// How a general manager rates players and rebuilds a roster around a trade. Shared by the
// computer trades and the user's trade dialog.

// A player's worth to a general manager: the statistical value through the manager's last
// five orderings, the per-game value without injury, then the age-adjusted value through the
// first three. The values are stored in the record; the result is GetValue(valueMode).
double ValueForManager(CPlayer& player, const CStaffMember& manager, int valueMode);

// Minutes per game of the base statistics; 0 without games.
double MinutesPerGame(const CPlayer& player);

// The share of a game each player of a roster is expected to play, 0..1 (the rank-1 players at
// each position take the minutes first, the backups what is left). `players` may hold empty
// records; factors[i] belongs to players[i].
std::vector<double> PlayingTimeFactors(const std::vector<const CPlayer*>& players);

// The free agents of one rebuild: entries 1.. in slot order (entry 0 unused), the players
// released into it appended. mark[i]: 0 untouched, 1 or 2 signed by the first or the second
// team, 3 or 4 released into the pool by the first or the second team. loggedIds keeps every
// entry's id as it came in (a signed free agent is emptied from `players` but logged by it).
struct FreeAgentPool {
    // Room for the stored free agents and what two rebuilds release, so that the players
    // are not copied again as the pool grows.
    FreeAgentPool();

    std::vector<CPlayer> players{CPlayer()};
    std::vector<int> marks{0};
    std::vector<int> loggedIds{0};

    int Size() const { return static_cast<int>(players.size()) - 1; }
    void Add(const CPlayer& player, int mark);
    // Named players held, wherever they sit.
    int NamedCount() const;
};

// One entry of a roster under construction; poolEntry tells which pool entry a signed free
// agent came from (0: he was on a roster).
struct RosterEntry {
    CPlayer player;
    int poolEntry = 0;
};

// What the rebuild of one team needs to know.
struct RebuildTeam {
    int teamNumber = 0;  // 1..32
    int side = 1;        // 1 the first team of the trade, 2 the second
    std::string teamName;
    bool mayFill = true;  // computer-managed, or the assistant GM option is on
    const CStaffMember* manager = nullptr;
    int valueMode = 1;
    // The user's trades: a position counts its healthy players only, and once every position
    // is covered a roster short of kUserTradeFill is filled to it when fillShort is set,
    // whoever manages the team (mayFill governs the positions alone).
    bool userTrade = false;
    bool fillShort = false;
};

// The most entries a roster under construction holds; the first 14 make the roster.
inline constexpr int kRebuildEntries = 20;
inline constexpr int kRebuildKeep = 14;
inline constexpr int kUserTradeFill = 12;

struct RebuildResult {
    bool needsMet = true;    // every position has its two players (else no trade)
    double signedValue = 0;  // worth of the free agents signed
    double afterValue = 0;   // the kept roster's weighted worth, less signedValue
};

// Fills missing positions and a short roster from the pool's first 96 entries, orders the
// roster by worth and line-up, releases everyone past the 14th into the pool and values the
// result. `section` holds the team's roster after the exchange; it ends with at most 14
// entries.
RebuildResult RebuildRoster(std::vector<RosterEntry>& section, const RebuildTeam& team, FreeAgentPool& pool);
