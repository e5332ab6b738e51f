#pragma once
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "game/GameLogs.h"
#include "model/LeagueLimits.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

// One saved game of a team, as the saved-game viewers list it.
struct CSavedGameRow {
    int game = 0;  // its number in the log, from 1
    CGameLogHeader header;
    bool loss = false;  // the chosen team scored fewer points
    int season = 0;     // its season's year; 0 when not known
};

// Stored games beyond this many are not looked at.
constexpr int kMaxSavedGames = 9999;

// The month number and the day from 1: month index 0, day 30 is "10/31"; index 3, day 0 "1/1".
// A playoff game (month index 12) by its round and game: row 9 is "r2 g3".
std::string SavedGameDate(int month, int day);
// The games of `team` in a log of `stride` bytes a game, in file order. The stored count is held
// to what the file's length holds and to 9,999. Raises CFileException when the file cannot be
// read. A log keeps no years: a game dated before the game logged ahead of it begins a new
// season, and the last game logged is of `newestSeason` (0: no season is given).
std::vector<CSavedGameRow> ReadSavedGames(const std::string& path, int stride, const std::string& team,
                                          int newestSeason = 0);

class CKorDoc;
// The year of the season of the last game in the league's log at `path`, which ReadSavedGames
// counts each game's season back from.
int NewestLoggedSeason(const CKorDoc& doc, const std::string& path, int stride);

// The team choice and the game list of both viewers. The combo's entries carry their team
// indexes and the list's rows their game numbers, so neither can point at another team's game.
class CSavedGamePicker {
public:
    fw::ComboBox m_comboTeam;
    CFullRowListCtrl m_listGames;
    // The season of the log's last game, which each row's season counts back from; 0 shows none.
    int m_nNewestSeason = 0;

    // Columns, colours and font of the list; the league's named teams in the combo, team
    // `firstTeam` chosen (the first entry when it has no name).
    void SetUp(const std::string (&teams)[kTeamTableSize], int firstTeam);
    std::string ChosenTeam() const;
    // The chosen team's games of the log, the latest selected. A log that cannot be read is
    // reported and leaves the list empty.
    void Fill(const std::string& path, int stride);
    // The row whose game is shown: the selected one, else the first; -1 when there is none.
    int ShownRow() const;
    int GameOfRow(int row) const;
    // The chosen team was the visitor of the game on `row` (its name compared as the log keeps it).
    bool ChosenTeamVisits(int row) const;
    // Date, visitor, points, home team and points joined by blanks.
    std::string Title(int row) const;
    const fw::Font* Font() const { return &m_font; }
    // The league's name of a team as a log keeps it cut to its field (KeptTeamShown).
    std::string FullName(const std::string& kept) const;

private:
    fw::Font m_font;
    std::vector<std::string> m_strTeams;
};
