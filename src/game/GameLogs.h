#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CPlayer;
class CPlayerGameLine;
class CFileStream;

// The saved-game logs of a league: .pbp (play-by-play, a record of 100,000 bytes per game)
// and .box (box scores, 3,000 bytes per game). Both start with a 16-character game count; game
// k (from 1) starts at 49 + (k - 1) x stride with the 46-byte header below. Every append also
// writes a run of blanks after the game, so the file already reaches over the next game's place.

constexpr int kLogCountWidth16 = 16;
constexpr int kGameLogFirstRecord = 49;
constexpr int kGameLogHeaderSize = 46;
constexpr int kGameLogNameWidth = 16;
constexpr int kPlayByPlayStride = 100000;
constexpr int kPlayByPlayLineWidth = 400;
constexpr int kPlayByPlayMaxLines = 249;  // whole lines that fit a record after its header
constexpr int kPlayByPlayTrailingBlanks = 200000;
constexpr int kBoxScoreStride = 3000;
constexpr int kBoxScoreLineWidth = 72;
constexpr int kBoxScoreLines = 30;
constexpr int kBoxScoreTrailingBlanks = 6000;

struct CGameLogHeader {
    int month = 0;  // month index, 0 = October (12 in the playoffs)
    int day = 0;    // day index (or playoff row)
    std::string visitor;
    int visitorPoints = 0;
    std::string home;
    int homePoints = 0;
};

// month (4), day (4), visitor (16), points (3), home (16), points (3).
std::string EncodeGameLogHeader(const CGameLogHeader& header);
// The header as stored (blank numbers read 0, names lose their trailing blanks); what the bytes
// do not reach reads blank.
CGameLogHeader DecodeGameLogHeader(std::string_view bytes);
// A team's name as a header keeps it, and decodes it: cut to its field, trailing blanks dropped.
// The careers keep a season's team so too. Two teams of a league are never alike in it.
std::string GameLogTeamName(std::string_view team);
// What shows for a team kept as `kept`: the name of the one team of `teams` kept so; `kept`
// with the cut mark when more than one is (a league named before names were held apart), and
// as it is when none is (a team of the past, whose whole name is known no more).
std::string KeptTeamShown(const std::string& kept, std::span<const std::string> teams);

// The whole minutes of a side's players from their seconds. Each is his seconds rounded
// ((seconds + 29) / 60) unless that would make the side's minutes other than its seconds
// rounded: then the minutes left over go to, or are taken from, the players whose seconds lie
// nearest the next minute, so that five players through 48 minutes add up to 240.
std::vector<int> SideMinutes(std::span<const int> seconds);

// A box-score line: the name (16), then minutes ((seconds + 29) / 60, or `minutes` when given),
// two-point goals and attempts, free throws made and attempted, three-point goals and attempts,
// offensive and defensive rebounds, assists, steals, turnovers, blocks and fouls, 4 characters
// each. A game's record gives its players their side's minutes (SideMinutes).
std::string EncodeBoxScoreLine(const std::string& name, const CPlayerGameLine& line, int minutes = -1);

// The game count of an open log, read from its 16-character field and bounded to the games
// the file's length can hold at this stride (a damaged count can send no write far past the
// end of the file).
int ReadGameLogCount(CFileStream& file, int stride);

// Appends one game. lines[0..lineCount-1] are the play-by-play lines (at most 249 are kept).
// Raises CFileException when the file cannot be opened or written.
void AppendPlayByPlay(const std::string& path, const CGameLogHeader& header, const std::string* lines, int lineCount);
// players[1..30] and lines[1..30] of the game; the two teams' league indexes.
void AppendBoxScore(const std::string& path, const CGameLogHeader& header, const CPlayer* players,
                    const CPlayerGameLine* lines, int visitorTeam, int homeTeam);

// The same appends in two halves, for a game's booking: the record's room is taken at once (its
// count raised, its place reserved on the disk; CFileException when it cannot be), and its bytes
// go in when the returned fill runs, which may be on another thread once the booking is kept. A
// fill dropped unrun leaves the room to the booking's take-back.
struct LogFill {
    std::string path;
    std::function<void()> fill;
};
LogFill ReservePlayByPlay(const std::string& path, const CGameLogHeader& header, const std::string* lines,
                          int lineCount);
LogFill ReserveBoxScore(const std::string& path, const CGameLogHeader& header, const CPlayer* players,
                        const CPlayerGameLine* lines, int visitorTeam, int homeTeam);

// The scoreboard's clock text: "1st", "2nd", "3rd", "4th" or "OT ", 8 blanks (9 before a
// one-digit minute), minutes, ":" and two-digit seconds.
std::string ScoreboardClockText(int clock, int period);
// The clock and period the scoreboard shows. At the final buzzer the engine has already turned
// to the start of an overtime (5:00 of period 5 or later); the scoreboard shows the period that
// ended, run out.
struct ScoreboardTime {
    int clock;
    int period;
};
inline ScoreboardTime ShownScoreboardTime(int clock, int period, bool gameOver)
{
    return gameOver && period > 4 ? ScoreboardTime{0, period - 1} : ScoreboardTime{clock, period};
}
// The engine's score line: clock text, line break, visitor name, points, home name, points.
std::string ScoreboardLine(int clock, int period, const std::string& visitor, int visitorPoints,
                           const std::string& home, int homePoints);
// The same line written over `out`, whose buffer is kept: it is made at every step of a game.
void AssignScoreboardLine(std::string& out, int clock, int period, const std::string& visitor, int visitorPoints,
                          const std::string& home, int homePoints);
// Where a kept score line's parts lie and the points it shows. Nearly every step runs the clock,
// the points change at about half of them and seldom take another digit, and the names never
// change within a game: a line whose names are still right gets its clock and points written
// over the old ones. The default knows no line, so the next one is written whole.
struct ScoreboardLineLayout {
    std::size_t size = 0;      // the whole line's; 0: no line known
    std::size_t clockEnd = 0;  // the line break after the clock text
    std::size_t visitorSize = 0;
    std::size_t homeAt = 0;
    std::size_t homeSize = 0;
    int period = 0;  // whose label the line shows
    int visitorPoints = 0;
    int homePoints = 0;
};
// AssignScoreboardLine for a line kept with its layout. `out` must have been written only by
// this call with this layout (or emptied as the layout went back to its default).
void AssignScoreboardLine(std::string& out, ScoreboardLineLayout& layout, int clock, int period,
                          const std::string& visitor, int visitorPoints, const std::string& home, int homePoints);
