#pragma once
#include "files/LeagueHeader.h"
#include "support/TempDir.h"

#include <string>

// A small league on disk for the schedule and standings tests: a header built team by team and
// a season grid whose cells are filled in memory, then written together.
class SeasonFixture {
public:
    SeasonFixture();

    // Adds a team to division d (0..3; 0 and 1 are conference 1) and returns its team number.
    int AddTeam(const std::string& name, int division, const std::string& controller = "Computer");
    void SetRule(const std::string& rule, const std::string& r1 = "4 of 7", const std::string& r2 = "None",
                 const std::string& r3 = "None", const std::string& r4 = "None");

    // A game in a given cell; points 0 and 0 leave it unplayed.
    void Game(int month, int day, int slot, int visitor, int home, int visitorPoints = 0, int homePoints = 0);
    // `wins` wins and `losses` losses of team a against team b in the next free cells.
    void Results(int a, int b, int wins, int losses);

    // Writes the header and the schedule (64,000 bytes).
    void Write() const;

    std::string Folder() const { return dir.Path(); }
    std::string SchedulePath() const;
    std::string HeaderPath() const;

    TempDir dir;
    std::string league = "fixture";
    CLeagueHeader header;
    std::string schedule;

private:
    int m_nNextCell = 0;
};
