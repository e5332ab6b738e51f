#include "season/NextGame.h"

#include "files/ScheduleFile.h"
#include "model/LeagueLimits.h"
#include "season/Standings.h"

#include <memory>

namespace {

bool IsCalendarCell(int month, int day, int slot)
{
    return month >= 0 && month < kCalendarMonths && day >= 0 && day < 32 && slot >= 0 && slot < kCalendarDayCells;
}

std::optional<TeamController> Label(const CNextGameState& doc)
{
    if (!IsCalendarCell(doc.month, doc.day, doc.gameSlot))
        return std::nullopt;
    return doc.gameController[CalendarIndex(doc.month, doc.day, doc.gameSlot)];
}

const std::string* NameOf(const CNextGameState& doc, int team)
{
    return team >= 1 && team <= kTeamTableSize ? &doc.teamName[team - 1] : nullptr;
}

// Steps shared by both searches once the cell of the next game is known.
void SetUpFromCell(CNextGameState& doc, int code, int result)
{
    if (code == 0 || result != 0) {
        // No unplayed game is left for this search.
        doc.seasonOver = true;
        doc.gameType = GameType::League;
    }
    // The code's own teams: decoding stands in teams 1 and 2 for a cell without a game.
    const int visitor = code / 100;
    const int home = code % 100;
    if (!NameOf(doc, visitor) || !NameOf(doc, home)) {
        // No game at all (a schedule that holds none): no teams to name or to coach.
        doc.visitorTeam.clear();
        doc.homeTeam.clear();
        return;
    }
    doc.visitorTeam = doc.teamName[visitor - 1];
    doc.homeTeam = doc.teamName[home - 1];
    const bool visitorComputer = !IsUser(doc.onCourtControl[visitor - 1]);
    const bool homeComputer = !IsUser(doc.onCourtControl[home - 1]);
    if (visitorComputer) {
        doc.visitorComputer = 1;
        doc.computerSubsVisitor = 1;
    }
    if (homeComputer) {
        doc.homeComputer = 1;
        doc.computerSubsHome = 1;
    }
    if (visitorComputer && homeComputer && doc.autoPlayRequested) {
        doc.autoPlay = 1;
    } else {
        doc.autoPlay = 0;
        doc.autoPlayRequested = false;
    }
    if (Label(doc))
        ApplyGameController(doc);
}

struct CalendarCell {
    int month = -1;
    int day = -1;
    int slot = -1;
};

// A game of the search: of the selected team, for a team schedule.
bool OfTheSearch(const CNextGameState& doc, GameType type, int code)
{
    if (type != GameType::TeamSchedule)
        return true;
    const std::string* visitor = NameOf(doc, code / 100);
    const std::string* home = NameOf(doc, code % 100);
    return (visitor && *visitor == doc.selectedTeam) || (home && *home == doc.selectedTeam);
}

// The first cell of the season's calendar with a game and no result (of the selected team, for
// a team schedule); month -1 when none is left. The search runs over every day played so far
// at each game: a day is first asked as a whole whether any slot is open, without a branch per
// slot (an int, not a bool, so that the compiler checks the slots a vector at a time).
CalendarCell FirstGameToPlay(const CNextGameState& doc, GameType type)
{
    for (int m = 0; m < 12; ++m)
        for (int d = 0; d < 31; ++d) {
            const int* const codes = doc.schedule + CalendarIndex(m, d, 0);
            const int* const results = doc.gameResult + CalendarIndex(m, d, 0);
            int open = 0;
            for (int s = 0; s < 16; ++s)
                open |= (codes[s] > 0) & (results[s] == 0);
            if (!open)
                continue;
            for (int s = 0; s < 16; ++s) {
                const int code = codes[s];
                if (code <= 0 || results[s] != 0 || !OfTheSearch(doc, type, code))
                    continue;
                return {m, d, s};
            }
        }
    return {};
}

// The last cell of the season's calendar with a played game of the search; month -1 when none
// was played. Games are played in the calendar's order, so it is the last one play reached.
CalendarCell LastGamePlayed(const CNextGameState& doc, GameType type)
{
    for (int m = 11; m >= 0; --m)
        for (int d = 30; d >= 0; --d)
            for (int s = 15; s >= 0; --s) {
                const int index = CalendarIndex(m, d, s);
                if (doc.schedule[index] > 0 && doc.gameResult[index] != 0 && OfTheSearch(doc, type, doc.schedule[index]))
                    return {m, d, s};
            }
    return {};
}

// The cell the search of a game type stands on. League games and a team's schedule stand on
// the first game left to play, or with every game played on the last one, where play left it (a
// load finds the same place); an exhibition, or a search without any game, where the calendar
// stands.
CalendarCell SearchCell(const CNextGameState& doc, GameType type)
{
    if (type == GameType::League || type == GameType::TeamSchedule) {
        CalendarCell cell = FirstGameToPlay(doc, type);
        if (cell.month < 0)
            cell = LastGamePlayed(doc, type);
        if (cell.month >= 0)
            return cell;
    }
    return {doc.month, doc.day, doc.gameSlot};
}

void HonourStopRequest(CNextGameState& doc)
{
    if (!doc.stopRequested)
        return;
    doc.playLoopRunning = false;
    doc.autoPlay = 0;
    doc.autoPlayRequested = false;
    if (doc.setAutoPlayCaption)
        doc.setAutoPlayCaption("Auto Play Off");
    doc.stopRequested = false;
}

}  // namespace

void FindNextGame(CNextGameState& doc)
{
    if (doc.gameType != GameType::Playoffs) {
        doc.homeCourtAdvantage = 1;
        const CalendarCell cell = SearchCell(doc, doc.gameType);
        doc.month = cell.month;
        doc.day = cell.day;
        doc.gameSlot = cell.slot;
        int code = 0;
        int result = 0;
        if (IsCalendarCell(doc.month, doc.day, doc.gameSlot)) {
            const int index = CalendarIndex(doc.month, doc.day, doc.gameSlot);
            code = doc.schedule[index];
            result = doc.gameResult[index];
        }
        SetUpFromCell(doc, code, result);
    }
    HonourStopRequest(doc);
}

std::pair<std::string, std::string> NextGameOfType(const CNextGameState& doc, GameType type)
{
    const CalendarCell cell = SearchCell(doc, type);
    if (!IsCalendarCell(cell.month, cell.day, cell.slot))
        return {};
    const int code = doc.schedule[CalendarIndex(cell.month, cell.day, cell.slot)];
    const std::string* visitor = NameOf(doc, code / 100);
    const std::string* home = NameOf(doc, code % 100);
    if (!visitor || !home)
        return {};
    return {*visitor, *home};
}

void FindNextGameFromFile(CNextGameState& doc, const std::string& dataFolder, const std::string& leagueName)
{
    {
        auto standings = std::make_unique<CStandings>();
        CStandings::CPlayoffState state;
        bool found = false;
        standings->NextPlayoffGame(dataFolder, leagueName, state, doc.month, doc.day, doc.gameSlot, found);
        int code = 0;
        int result = 0;
        if (doc.month >= 0 && doc.month < 14 && doc.day >= 0 && doc.day < 32 && doc.gameSlot >= 0 &&
            doc.gameSlot < 17) {
            code = standings->m_gameCode[doc.month][doc.day][doc.gameSlot];
            result = standings->m_gameResult[doc.month][doc.day][doc.gameSlot];
        }
        SetUpFromCell(doc, code, result);
    }
    HonourStopRequest(doc);
}

void ApplyGameController(CNextGameState& doc)
{
    if (const auto label = Label(doc))
        doc.autoPlay = IsUser(*label) ? 0 : 1;
}
