#pragma once
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"

#include "model/LeagueLimits.h"
#include <string>
#include <vector>

// Generates a regular season for a league: fixed pairings by division, conference and other
// conference, topped up with conference games to the chosen total, teams relabelled within
// their divisions, games shuffled, packed onto the calendar from a start date and the game days
// shuffled. Every random choice is a RandomInt draw; the caller seeds the generator.
class CAutoScheduler {
public:
    // Rounds are how often each pair meets at each court (0..4); total is games per team.
    struct Settings {
        int divisionRounds = 2;
        int conferenceRounds = 1;
        int otherConferenceRounds = 1;
        int totalGames = 82;
    };
    static constexpr int kMaxGamesPerTeam = 98;

    // Teams come from the header by number (entry i is team i + 1), grouped by their division
    // and conference names; blank group names take their defaults.
    explicit CAutoScheduler(const CLeagueHeader& header);

    // False when the settings cannot be met or the games do not all fit before the end of
    // September; the grid is then empty. startMonth 0..11 (0 = October), startDay 0..30.
    bool Generate(const Settings& settings, int startMonth, int startDay);

    // Games per team of the last successful run (the total, raised to the fixed games if above).
    int GamesPerTeam() const { return m_gamesPerTeam; }
    // Matchup code visitor × 100 + home, or 0; month 0..11, day 0..30, slot 0..15.
    int Game(int month, int day, int slot) const;

    // Whether a game may fall on day index d of month m, the month at offset `monthOffset` from
    // the start month.
    static bool Playable(int monthOffset, int m, int d, int startDay);

private:
    bool FillGames(const Settings& settings);
    void ShuffleGames();
    bool PlaceGames(int startMonth, int startDay);

    int m_activeTeams = 0;
    std::vector<int> m_division[4];
    std::vector<int> m_conference[2];
    int m_conferenceOf[kMaxTeams + 1] = {};  // 0 = no conference
    std::vector<int> m_games;
    std::vector<int> m_teamGames;
    int m_target = 0;
    int m_gamesPerTeam = 0;
    std::vector<int> m_grid;  // [month][day][slot]; empty after a failure
};
