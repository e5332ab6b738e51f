#pragma once
#include <string>
#include <string_view>

class CLeagueData;

// The roster file's league line: 128 characters of league totals and rate maxima behind the
// team blocks of each copy, at 51,424 in the current rosters and at 123,424 in the initial
// copy (its first character falls on the last, always blank, character of that copy's team
// 31 block).
struct CLeagueLine {
    long long highestGames = 0;
    long long minutes = 0;
    long long fieldGoalsAttempted = 0;
    long long freeThrowsAttempted = 0;
    long long threesAttempted = 0;
    long long offensiveRebounds = 0;
    long long steals = 0;
    long long turnovers = 0;
    long long blocks = 0;
    long long fouls = 0;
    long long statValue = 0;  // whole part of the summed statistical values
    // Per 480 minutes, the league's best: 2PA, FTA, 3PA, ORB, DRB, AST, STL, TO, BLK.
    long long rateMaxima[9] = {};
    long long rebounds = 0;
    long long assists = 0;

    bool operator==(const CLeagueLine&) const = default;
};

constexpr int kLeagueLineSize = 128;
constexpr long long kLeagueLineAt = 51424;
constexpr long long kInitialLeagueLineAt = 123424;

// The figures over the 32 x 15 team lines and the 96 free-agent lines of a roster copy, blank
// lines included; slot 15 is never stored and counts as a blank line.
CLeagueLine LeagueLineOf(const CLeagueData& league);

// Every figure is held to what its field can show (0 up to all nines), never cut to its
// leading digits.
std::string EncodeLeagueLine(const CLeagueLine& line);
CLeagueLine DecodeLeagueLine(std::string_view bytes);

// Written in place into an existing roster file at kLeagueLineAt or kInitialLeagueLineAt.
// keepMaxima leaves the nine rate maxima as the file holds them.
void WriteLeagueLine(const std::string& path, long long offset, const CLeagueLine& line, bool keepMaxima = false);
CLeagueLine ReadLeagueLine(const std::string& path, long long offset);
