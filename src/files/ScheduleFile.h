#pragma once
#include <string>
#include <string_view>

#include "model/LeagueLimits.h"

// The schedule file (.sch): the season grid of 12 months x 31 days x 16 slots (10-byte cells:
// game code visitor x 100 + home in 4 bytes, result visitor points x 1000 + home points in 6,
// both blank-padded) and, once the playoffs have started, the playoff section from 72,000.
// This is the one codec of the file; every reader and writer goes through it.

constexpr int kScheduleMonths = 12;
constexpr int kScheduleDays = 31;
constexpr int kScheduleSlots = 16;
constexpr int kScheduleCellSize = 10;
constexpr int kSeasonGridBytes = kScheduleMonths * kScheduleDays * kScheduleSlots * kScheduleCellSize;  // 59,520
constexpr int kScheduleBlankSize = 64000;

constexpr int kPlayoffFlagOffset = 72000;        // "Y"
constexpr int kPlayoffCodeOffset = 72001;        // 4 x 10
constexpr int kPlayoffRoundOffset = 72041;       // current round, 1 byte
constexpr int kPlayoffRoundCountOffset = 72042;  // number of rounds, 1 byte
constexpr int kPlayoffGridOffset = 72046;        // round r's grid at 72,046 + 672 (r - 1)
constexpr int kPlayoffRounds = 4;
constexpr int kPlayoffGames = 7;                              // game rows per round
constexpr int kPlayoffSeries = 8;                             // series cells per row
constexpr int kPlayoffRows = kPlayoffRounds * kPlayoffGames;  // 28
constexpr int kPlayoffCellSize = 12;
constexpr int kPlayoffRowSize = kPlayoffSeries * kPlayoffCellSize;  // 96
constexpr int kPlayoffRoundSize = kPlayoffGames * kPlayoffRowSize;  // 672

inline constexpr size_t SeasonCellOffset(int month, int day, int slot)
{
    return static_cast<size_t>(((month * kScheduleDays + day) * kScheduleSlots + slot) * kScheduleCellSize);
}
inline constexpr size_t PlayoffCellOffset(int row, int series)
{
    return static_cast<size_t>(kPlayoffGridOffset + kPlayoffRowSize * row + kPlayoffCellSize * series);
}
inline constexpr size_t PlayoffRoundOffset(int round)
{
    return static_cast<size_t>(kPlayoffGridOffset + kPlayoffRoundSize * (round - 1));
}
inline constexpr bool IsScheduleTeam(int team) { return team >= 1 && team <= kMaxTeams; }

// The team numbers of a game code (visitor x 100 + home). A number outside the team tables
// falls back to team 1 for the visitor and team 2 for the home side.
struct CGameTeams {
    int visitor = 1;
    int home = 2;
};
CGameTeams DecodeGameCode(int code);

// ---- Whole file --------------------------------------------------------------------------

// The file's bytes in one read.
std::string ReadScheduleBytes(const std::string& path);
// Creates (or empties) the file as 64,000 blanks.
void CreateBlankSchedule(const std::string& path);
// More than 72,000 bytes: the playoff section exists.
bool HasPlayoffSection(const std::string& path);

// ---- Season grid -------------------------------------------------------------------------

struct CSeasonCell {
    int code = 0;    // visitor x 100 + home; 0 = no game
    int result = 0;  // visitor points x 1000 + home points; 0 = not played
};

CSeasonCell SeasonCellAt(std::string_view bytes, int month, int day, int slot);

// Calls f(month, day, slot, code, result) for every cell of the grid in file order.
template <class F>
void ForEachSeasonCell(std::string_view bytes, F&& f)
{
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d)
            for (int s = 0; s < kScheduleSlots; ++s) {
                const CSeasonCell cell = SeasonCellAt(bytes, m, d, s);
                f(m, d, s, cell.code, cell.result);
            }
}

// One cell as stored: "312 " and "98101 ".
std::string EncodeSeasonCell(int code, int result);

// The grid's 59,520 bytes from code(m, d, s) and result(m, d, s).
template <class Codes, class Results>
std::string EncodeSeasonGrid(Codes&& code, Results&& result)
{
    std::string bytes;
    bytes.reserve(kSeasonGridBytes);
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d)
            for (int s = 0; s < kScheduleSlots; ++s)
                bytes += EncodeSeasonCell(code(m, d, s), result(m, d, s));
    return bytes;
}

// Writes one cell in place (exactly 10 bytes; the file keeps its length).
void WriteSeasonCell(const std::string& path, int month, int day, int slot, int code, int result);
// Writes the whole grid from offset 0 (the file must exist).
void WriteSeasonGrid(const std::string& path, std::string_view gridBytes);
// Cuts the file to 64,000 bytes (dropping the playoff section) and rewrites every cell with its
// code and result 0.
void ResetScheduleResults(const std::string& path);

// ---- Playoff section ---------------------------------------------------------------------

struct CPlayoffHeader {
    bool started = false;              // "Y" at 72,000
    std::string code[kPlayoffRounds];  // series codes, "" for a round not played
    int round = 0;                     // current round
    int rounds = 0;                    // number of rounds
};

struct CPlayoffCell {
    int visitor = 0;
    int visitorPoints = 0;
    int visitorWins = 0;  // series wins after this game
    int home = 0;
    int homePoints = 0;
    int homeWins = 0;
    bool IsGame() const { return visitor > 0 && home > 0 && visitor != home; }
};

// A number in a playoff field: its text, then zero bytes to the width.
std::string ZeroPaddedField(int value, int width);

CPlayoffHeader PlayoffHeaderAt(std::string_view bytes);
// A cell whose team numbers are not 0..32 reads as an empty cell.
CPlayoffCell PlayoffCellAt(std::string_view bytes, int row, int series);

std::string EncodePlayoffHeader(const CPlayoffHeader& header);  // 46 bytes from 72,000
std::string EncodePlayoffCell(const CPlayoffCell& cell);        // 12 bytes

// Writes the playoff header; a file shorter than 72,000 bytes is first grown with zero bytes.
void WritePlayoffHeader(const std::string& path, const CPlayoffHeader& header);
// Rewrites the current round and the number of rounds (72,041 to 72,045).
void WritePlayoffRoundState(const std::string& path, int round, int rounds);
// Writes the grid of a round (7 rows of 8 cells) at its place.
void WritePlayoffRoundGrid(const std::string& path, int round,
                           const CPlayoffCell (&cells)[kPlayoffGames][kPlayoffSeries]);
// Writes one cell; rows 0..27 and series 0..7 only.
void WritePlayoffCell(const std::string& path, int row, int series, const CPlayoffCell& cell);
