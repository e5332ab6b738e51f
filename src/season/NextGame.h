#pragma once
#include "model/GameType.h"
#include "model/TeamController.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

// The next-game search over the document's calendar. The document binds its own members
// into a CNextGameState (nothing is copied) and calls FindNextGame, FindNextGameFromFile or
// ApplyGameController; the comments name the CKorDoc member each field stands for.

// The document's schedule tables: 13 months (12 = the playoffs) x 32 days x 17 slots.
constexpr int kCalendarMonths = 13;
constexpr int kCalendarMonthCells = 544;  // 32 x 17
constexpr int kCalendarDayCells = 17;
constexpr int kCalendarCells = kCalendarMonths * kCalendarMonthCells;  // 7,072

inline constexpr int CalendarIndex(int month, int day, int slot)
{
    return month * kCalendarMonthCells + day * kCalendarDayCells + slot;
}

// The days a month of the season has (month index 0 = October): the scheduler places no game
// on its later day indexes. The playoff month's rows take every index.
inline constexpr int CalendarMonthDays(int month)
{
    constexpr int kDays[12] = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
    return month >= 0 && month < 12 ? kDays[month] : 31;
}

// A game dated (month, day) is on or past the stop date of a Simulate command (-1 when none).
// The stop date may fall on a day without games: the first game past it stops the run.
inline constexpr bool ReachesStopDate(int month, int day, int stopMonth, int stopDay)
{
    return stopMonth >= 0 && (month > stopMonth || (month == stopMonth && day >= stopDay));
}

struct CNextGameState {
    // Calendar (tables of kCalendarCells entries, index CalendarIndex(month, day, slot)).
    const int* schedule;                                  // m_nSchedule: visitor x 100 + home
    const int* gameResult;                                // m_nResults
    const std::optional<TeamController>* gameController;  // m_gameController
    int& month;                                           // m_nMonth
    int& day;                                             // m_nDay
    int& gameSlot;                                        // m_nGameSlot
    GameType& gameType;                                   // m_gameType
    bool& seasonOver;                                     // m_bSeasonOver
    const std::string& selectedTeam;                      // m_strSelectedTeam

    // League (33 entries, team number k at k - 1).
    const std::string* teamName;           // m_strTeamNames
    const TeamController* onCourtControl;  // m_onCourtController

    // The next game.
    std::string& visitorTeam;  // m_strVisitorTeam
    std::string& homeTeam;     // m_strHomeTeam
    int& visitorComputer;      // m_bVisitorComputerCoach
    int& homeComputer;         // m_bHomeComputerCoach
    int& computerSubsVisitor;  // m_bVisitorAutoSubs
    int& computerSubsHome;     // m_bHomeAutoSubs
    int& homeCourtAdvantage;   // m_bHomeCourtAdvantage

    // Auto play.
    int& autoPlay;                                               // m_nAutoPlay
    bool& autoPlayRequested;                                     // m_bAutoPlayRequested
    bool& playLoopRunning;                                       // m_bPlayLoopRunning
    bool& stopRequested;                                         // m_bStopRequested
    std::function<void(const std::string&)> setAutoPlayCaption;  // m_pAutoPlayButton's text
};

// Scans the season grid for the next unplayed game of the game type and sets up its teams,
// coaching flags and auto play; honours a pending stop request.
void FindNextGame(CNextGameState& doc);

// The visitor and the home team the search of a game type (not the playoffs) would set up
// from where the calendar stands, without setting anything up; empty names when it finds no game.
std::pair<std::string, std::string> NextGameOfType(const CNextGameState& doc, GameType type);

// The playoff variant: asks the standings engine for the next playoff game in the schedule
// file (advancing a completed round) and continues as FindNextGame.
void FindNextGameFromFile(CNextGameState& doc, const std::string& dataFolder, const std::string& leagueName);

// Applies the per-game controller label of the current cell to auto play.
void ApplyGameController(CNextGameState& doc);
