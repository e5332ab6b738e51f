#include "files/LeagueFile.h"

#include "model/LeagueLimits.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"

#include <algorithm>

// Statistics file (.sta): a season section from byte 1 and a playoff section from 144,001,
// each 33 blocks of 2,880 bytes (32 teams, then the free agents) of 90-byte lines. Lines 0..13
// of a team block hold roster slots 1..14, line 30 the team's totals and line 31 its
// opponents'. League averages (.avg): 21 reals of ten characters from byte 0.

namespace {

constexpr int kLinesPerTeam = 14;
constexpr int kLine = 90;
constexpr int kBlock = 32 * kLine;  // 2,880
constexpr long long kSeasonStart = 1;
constexpr long long kPlayoffStart = 144001;
constexpr int kTeamArea = kMaxTeams * kBlock;                        // 92,160
constexpr int kSectionArea = kTeamArea + kStoredFreeAgents * kLine;  // to the end of block 32
constexpr int kTotalsLine = 30;
constexpr int kFirstTeamTotals = 701;
constexpr int kFirstOpponentTotals = 733;
constexpr int kCounters = 14;
constexpr int kCounterWidth = 4;
// Games a player stays out: the career file keeps two digits of it.
constexpr int kMostInjuryGames = 99;

int InjuryGamesAt(std::string_view line, int width) { return std::clamp(IntAt(line, 16, width), 0, kMostInjuryGames); }

// A totals counter outgrows its four characters when a team's season is long and busy (two-
// point attempts pass 9,999 over 98 games at 102 a game). Such a line keeps its layout with
// the field held at its largest value, and the whole line is kept exactly, in six-character
// fields, in the unused line just before it (line 28 for the team, 29 for the opponents).
// Those lines stay blank whenever everything fits.
constexpr int kWideLineFirst = 28;
constexpr int kWideWidth = 6;

size_t LineOffset(int block, int line)
{
    return static_cast<size_t>(block) * kBlock + static_cast<size_t>(line) * kLine;
}

void PutCounters(std::string& buf, size_t at, const CStatLine& s)
{
    for (int i = 1; i <= kCounters; ++i)
        PutInt(buf, at + 34 + kCounterWidth * (i - 1), s.At(i), kCounterWidth);
}

void GetCounters(std::string_view line, CStatLine& s)
{
    for (int i = 1; i <= kCounters; ++i)
        s.At(i) = IntAt(line, 34 + kCounterWidth * (i - 1), kCounterWidth);
}

void PutSeasonLine(std::string& buf, size_t at, const CPlayer& p)
{
    PutText(buf, at, p.fullName, 16);
    PutInt(buf, at + 16, p.injuryGames, 14);
    PutInt(buf, at + 30, p.gamesStarted, 2);
    PutInt(buf, at + 32, p.season.games, 2);
    PutCounters(buf, at, p.season);
}

void PutPlayoffLine(std::string& buf, size_t at, const CPlayer& p, const CStatLine& s)
{
    PutText(buf, at, p.fullName, 16);
    PutInt(buf, at + 16, p.injuryGames, 16);
    PutInt(buf, at + 32, s.games, 2);
    PutCounters(buf, at, s);
}

int FieldWidth(int i) { return i == 0 ? 2 : kCounterWidth; }
int FieldOffset(int i) { return i == 0 ? 32 : 34 + kCounterWidth * (i - 1); }
int FieldMax(int i) { return i == 0 ? 99 : 9999; }

// A totals line at `at` and its wide copy at `wideAt` (blank when every value fits).
void PutTotalsLine(std::string& buf, size_t at, size_t wideAt, const CPlayer& p, const CStatLine& s)
{
    PutPlayoffLine(buf, at, p, s);
    bool wide = false;
    for (int i = 0; i < CStatLine::kCount; ++i)
        if (s.At(i) > FieldMax(i))
            wide = true;
    PutText(buf, wideAt, "", kLine);
    if (!wide)
        return;
    for (int i = 0; i < CStatLine::kCount; ++i) {
        if (s.At(i) > FieldMax(i))
            PutInt(buf, at + FieldOffset(i), FieldMax(i), FieldWidth(i));
        PutInt(buf, wideAt + kWideWidth * i, s.At(i), kWideWidth);
    }
}

void GetTotalsLine(std::string_view line, std::string_view wideLine, CPlayer& p, CStatLine& s)
{
    if (p.fullName.empty())
        p.fullName = TextAt(line, 0, 16);
    p.injuryGames = InjuryGamesAt(line, 16);
    s.games = IntAt(line, 32, 2);
    GetCounters(line, s);
    // A field held at its largest value takes the exact figure of the wide copy.
    for (int i = 0; i < CStatLine::kCount; ++i)
        if (s.At(i) == FieldMax(i) && !TextAt(wideLine, kWideWidth * static_cast<size_t>(i), kWideWidth).empty())
            s.At(i) = IntAt(wideLine, kWideWidth * static_cast<size_t>(i), kWideWidth);
    p.position.clear();
}

std::string_view LineAt(std::string_view area, size_t offset)
{
    return offset < area.size() ? area.substr(offset, kLine) : std::string_view();
}

enum class Block { Season, Playoff };

// Writes the player lines of blocks 0..32 of one section.
void WritePlayerLines(const std::string& path, const CLeagueData& league, long long start, Block kind)
{
    const CPlayer* const players = league.players.get();
    std::string team(static_cast<size_t>(kLinesPerTeam) * kLine, ' ');
    std::string freeAgents(static_cast<size_t>(kStoredFreeAgents) * kLine, ' ');
    auto put = [&](std::string& buf, size_t at, const CPlayer& p) {
        if (kind == Block::Season)
            PutSeasonLine(buf, at, p);
        else
            PutPlayoffLine(buf, at, p, p.playoff);
    };
    CFileStream file(path, CFileStream::ModeWrite);
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int k = 0; k < kLinesPerTeam; ++k)
            put(team, static_cast<size_t>(k) * kLine, players[t * kRosterPlaces + k + 1]);
        file.Seek(start + static_cast<long long>(LineOffset(t, 0)));
        file.Write(team);
    }
    for (int k = 0; k < kStoredFreeAgents; ++k)
        put(freeAgents, static_cast<size_t>(k) * kLine, players[480 + k + 1]);
    file.Seek(start + static_cast<long long>(LineOffset(kMaxTeams, 0)));
    file.Write(freeAgents);
    file.Close();
}

void WriteTotals(const std::string& path, const CLeagueData& league, long long start, Block kind)
{
    const CPlayer* const players = league.players.get();
    const int lines = kTotalsLine + 2 - kWideLineFirst;
    std::string buf(static_cast<size_t>(lines) * kLine, ' ');
    CFileStream file(path, CFileStream::ModeWrite);
    for (int t = 0; t < kMaxTeams; ++t) {
        const CPlayer& team = players[kFirstTeamTotals + t];
        const CPlayer& opponents = players[kFirstOpponentTotals + t];
        const auto& teamBlock = kind == Block::Season ? team.season : team.playoff;
        const auto& oppBlock = kind == Block::Season ? opponents.season : opponents.playoff;
        PutTotalsLine(buf, 2 * kLine, 0, team, teamBlock);
        PutTotalsLine(buf, 3 * kLine, kLine, opponents, oppBlock);
        file.Seek(start + static_cast<long long>(LineOffset(t, kWideLineFirst)));
        file.Write(buf);
    }
    file.Close();
}

void ReadTotals(const std::string& path, CLeagueData& league, long long start, Block kind)
{
    CFileStream file(path, CFileStream::ModeRead);
    file.Seek(start);
    const std::string area = file.Read(kTeamArea);
    file.Close();
    CPlayer* const players = league.players.get();
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int side = 0; side < 2; ++side) {
            const int entry = (side == 0 ? kFirstTeamTotals : kFirstOpponentTotals) + t;
            CPlayer& p = players[entry];
            p.seasonLineIndex = entry;
            GetTotalsLine(LineAt(area, LineOffset(t, kTotalsLine + side)),
                          LineAt(area, LineOffset(t, kWideLineFirst + side)), p,
                          kind == Block::Season ? p.season : p.playoff);
        }
    }
}

// The league-averages file in its field order: rows of the all-players column, then the
// average per-game value.
constexpr int kAverageFields = 21;
constexpr int kAverageRowOfField[kAverageFields - 1] = {kAvgGamesPerPlayer,
                                                        kAvgMinutesPerGame,
                                                        kAvgTwosMadePer48,
                                                        kAvgTwosAttemptedPer48,
                                                        kAvgTwoPointPct,
                                                        kAvgFieldGoalsAttemptedPer48,
                                                        kAvgFieldGoalPct,
                                                        kAvgThreesMadePer48,
                                                        kAvgThreesAttemptedPer48,
                                                        kAvgThreePointPct,
                                                        kAvgFreeThrowsMadePer48,
                                                        kAvgFreeThrowsAttemptedPer48,
                                                        kAvgFreeThrowPct,
                                                        kAvgOffensiveReboundsPer48,
                                                        kAvgDefensiveReboundsPer48,
                                                        kAvgAssistsPer48,
                                                        kAvgStealsPer48,
                                                        kAvgTurnoversPer48,
                                                        kAvgBlocksPer48,
                                                        kAvgFoulsPer48};
constexpr int kAveragesWritten = 255;

double& AverageField(CLeagueData& league, int field)
{
    return field < kAverageFields - 1 ? league.averages[kAverageRowOfField[field]][0] : league.avgValuePerGame[0];
}

// A real in exactly ten characters: two decimals when they fit, fewer when not, and the
// largest figure of the field's sign beyond that, so no value runs into the next field.
void PutAverage(std::string& buf, size_t at, double value)
{
    if (Format("%10.2f", value).size() <= 10) {
        PutReal(buf, at, value, 10);
        return;
    }
    for (const char* fmt : {"%10.1f", "%10.0f"}) {
        const std::string text = Format(fmt, value);
        if (text.size() <= 10) {
            PutText(buf, at, text, 10);
            return;
        }
    }
    PutText(buf, at, value < 0 ? "-999999999" : "9999999999", 10);
}

}  // namespace

void CLeagueFile::WriteSeasonStats(const std::string& path)
{
    WritePlayerLines(path, m_League, kSeasonStart, Block::Season);
}

void CLeagueFile::WritePlayoffStats(const std::string& path)
{
    WritePlayerLines(path, m_League, kPlayoffStart, Block::Playoff);
}

void CLeagueFile::WriteTeamTotals(const std::string& path) { WriteTotals(path, m_League, kSeasonStart, Block::Season); }

void CLeagueFile::WritePlayoffTeamTotals(const std::string& path)
{
    WriteTotals(path, m_League, kPlayoffStart, Block::Playoff);
}

void CLeagueFile::ReadSeasonStats(const std::string& path, bool campLayout, StatsLines lines)
{
    CFileStream file(path, CFileStream::ModeRead);
    file.Seek(kSeasonStart);
    const std::string area = file.Read(kSectionArea);
    file.Close();

    const int places = campLayout ? kCampPlaces : kRosterPlaces;
    CPlayer* const players = m_League.players.get();
    for (int t = 0; t <= kMaxTeams; ++t) {
        const int count = t < kMaxTeams ? kLinesPerTeam : kStoredFreeAgents;
        for (int k = 0; k < count; ++k) {
            const int entry = t * places + k + 1;
            CPlayer& p = players[entry];
            const std::string_view line = LineAt(area, LineOffset(t, k));
            if (lines == StatsLines::NewRecords) {
                p = CPlayer();
                p.fullName = TextAt(line, 0, 16);
            } else if (p.fullName.empty()) {
                continue;  // a line never creates a player: empty places ignore theirs
            }
            p.seasonLineIndex = entry;
            p.injuryGames = InjuryGamesAt(line, 14);
            p.gamesStarted = IntAt(line, 30, 2);
            p.season.games = IntAt(line, 32, 2);
            GetCounters(line, p.season);
        }
    }
}

void CLeagueFile::ReadPlayoffStats(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    file.Seek(kPlayoffStart);
    const std::string area = file.Read(kTeamArea);
    file.Close();

    CPlayer* const players = m_League.players.get();
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int k = 0; k < kLinesPerTeam; ++k) {
            const int entry = t * kRosterPlaces + k + 1;
            CPlayer& p = players[entry];
            if (p.fullName.empty())
                continue;
            const std::string_view line = LineAt(area, LineOffset(t, k));
            p.playoffLineIndex = entry;
            p.playoff.games = IntAt(line, 32, 2);
            GetCounters(line, p.playoff);
        }
    }
}

void CLeagueFile::ReadTeamTotals(const std::string& path) { ReadTotals(path, m_League, kSeasonStart, Block::Season); }

void CLeagueFile::ReadPlayoffTeamTotals(const std::string& path)
{
    ReadTotals(path, m_League, kPlayoffStart, Block::Playoff);
}

void CLeagueFile::WriteLeagueAverages(const std::string& path)
{
    std::string buf(kAveragesWritten, ' ');
    for (int f = 0; f < kAverageFields; ++f)
        PutAverage(buf, static_cast<size_t>(f) * 10, AverageField(m_League, f));
    CFileStream file(path, CFileStream::ModeWrite);
    file.Write(buf);
    file.Close();
}

void CLeagueFile::ReadLeagueAverages(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    const std::string buf = file.Read(kAverageFields * 10);
    file.Close();
    for (int f = 0; f < kAverageFields; ++f)
        AverageField(m_League, f) = RealAt(buf, static_cast<size_t>(f) * 10, 10);
}
