#pragma once

// What the coming game is. The numbers are those the program has always used for the four
// kinds, so that a value logged or kept anywhere keeps its meaning.
enum class GameType : int {
    Exhibition = 1,    // two teams the user picks; no standings, no injuries carried
    League = 2,        // the league's schedule
    TeamSchedule = 3,  // one team's games of the league's schedule
    Playoffs = 4,
};
