#include "files/LeagueFile.h"

#include "model/LeagueLimits.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"

// Roster file (.dta): two sections of the same layout, the current rosters from 0 and the
// initial rosters from 72,001. A section is 32 team blocks of 1,607 bytes (a 32-character
// team name, then 15 player lines of 105 bytes), a 128-byte league line that other code
// keeps, and a pool of free agents further on.

namespace {

constexpr int kLine = 105;
constexpr int kTeamName = 32;
constexpr int kBlock = kTeamName + kRosterPlaces * kLine;  // 1,607
constexpr int kTeamArea = kMaxTeams * kBlock;              // 51,424
constexpr int kCurrentPool = 56001;
constexpr int kInitialPool = 128001;

int PoolOffset(int start) { return start == CLeagueFile::kRosterInitialStart ? kInitialPool : start + kCurrentPool; }

void PutRosterLine(std::string& buf, size_t at, int slot, const CPlayer& p)
{
    PutInt(buf, at + 0, slot, 2);
    PutText(buf, at + 2, p.fullName, kPlayerNameBytes);
    PutInt(buf, at + 18, p.age, 2);
    PutInt(buf, at + 20, p.id, 9);
    PutInt(buf, at + 29, p.contractOwnerTeam, 2);
    PutInt(buf, at + 31, p.rosterLineFigure, 3);
    // An empty line carries the position a blank field reads as.
    PutText(buf, at + 34, p.position.empty() ? std::string("PG") : p.position, 2);
    PutInt(buf, at + 36, p.games, 2);
    PutInt(buf, at + 38, p.minutes, 4);
    PutInt(buf, at + 42, p.fieldGoalsMade, 4);
    PutInt(buf, at + 46, p.fieldGoalsAttempted, 4);
    PutInt(buf, at + 50, p.freeThrowsMade, 4);
    PutInt(buf, at + 54, p.freeThrowsAttempted, 4);
    PutInt(buf, at + 58, p.threesMade, 3);
    PutInt(buf, at + 61, p.threesAttempted, 3);
    PutInt(buf, at + 64, p.offensiveRebounds, 3);
    PutInt(buf, at + 67, p.rebounds, 4);
    PutInt(buf, at + 71, p.assists, 4);
    PutInt(buf, at + 75, p.steals, 3);
    PutInt(buf, at + 78, p.turnovers, 3);
    PutInt(buf, at + 81, p.blocks, 3);
    PutInt(buf, at + 84, p.fouls, 3);
    const int ratings[10] = {p.outsideOffense, p.outsideDefense, p.drivingOffense,    p.drivingDefense,
                             p.postOffense,    p.postDefense,    p.transitionOffense, p.transitionDefense,
                             p.clutch,         p.consistency};
    for (int i = 0; i < 10; ++i)
        PutInt(buf, at + 87 + i, ratings[i], 1);
    const int depth[5] = {p.depthPG, p.depthSG, p.depthSF, p.depthPF, p.depthC};
    for (int i = 0; i < 5; ++i)
        PutInt(buf, at + 97 + i, depth[i], 1);
    PutInt(buf, at + 102, p.active, 1);
    PutInt(buf, at + 103, p.supportingCast, 2);
}

// A stored 0 (or blank) reads as the given default.
int OrDefault(int value, int fallback) { return value == 0 ? fallback : value; }

void ReadRosterLine(std::string_view line, CPlayer& p)
{
    p.fullName = TextAt(line, 2, kPlayerNameBytes);
    p.age = IntAt(line, 18, 2);
    p.id = IntAt(line, 20, 9);
    p.contractOwnerTeam = IntAt(line, 29, 2);
    p.rosterLineFigure = IntAt(line, 31, 3);
    p.position = TextAt(line, 34, 2);  // " C" keeps its leading blank
    if (p.position.empty())
        p.position = "PG";
    // An empty place written with 0 games and minutes (a signing empties a place so) reads
    // back so, as a blank one reads as 1: read and written again, the line is the line read.
    const bool writtenEmpty = p.fullName.empty() && p.id == 0 && line.size() > 36 && line[36] == '0';
    p.games = writtenEmpty ? IntAt(line, 36, 2) : OrDefault(IntAt(line, 36, 2), 1);
    p.minutes = writtenEmpty ? IntAt(line, 38, 4) : OrDefault(IntAt(line, 38, 4), 1);
    p.fieldGoalsMade = IntAt(line, 42, 4);
    p.fieldGoalsAttempted = IntAt(line, 46, 4);
    p.freeThrowsMade = IntAt(line, 50, 4);
    p.freeThrowsAttempted = IntAt(line, 54, 4);
    p.threesMade = IntAt(line, 58, 3);
    p.threesAttempted = IntAt(line, 61, 3);
    p.offensiveRebounds = IntAt(line, 64, 3);
    p.rebounds = IntAt(line, 67, 4);
    p.assists = IntAt(line, 71, 4);
    p.steals = IntAt(line, 75, 3);
    p.turnovers = IntAt(line, 78, 3);
    p.blocks = IntAt(line, 81, 3);
    p.fouls = IntAt(line, 84, 3);
    int* const ratings[10] = {&p.outsideOffense, &p.outsideDefense, &p.drivingOffense,    &p.drivingDefense,
                              &p.postOffense,    &p.postDefense,    &p.transitionOffense, &p.transitionDefense,
                              &p.clutch,         &p.consistency};
    for (int i = 0; i < 10; ++i)
        *ratings[i] = OrDefault(IntAt(line, 87 + i, 1), i < 8 ? 1 : 2);
    p.depthPG = IntAt(line, 97, 1);
    p.depthSG = IntAt(line, 98, 1);
    p.depthSF = IntAt(line, 99, 1);
    p.depthPF = IntAt(line, 100, 1);
    p.depthC = IntAt(line, 101, 1);
    p.active = IntAt(line, 102, 1);
    p.supportingCast = IntAt(line, 103, 2);

    // The values are never stored; they follow from what was read.
    p.CalcAllDerivedRatings();
    p.CalcStatValue(2);
    p.CalcValuePerGame(p.injuryGames);
    p.CalcAgeAdjustedValue();
}

// The line number as a league commit writes it: its digits, then a zero byte when it has one.
void PutZeroEndedSlot(std::string& buf, size_t at, int slot)
{
    std::string field = std::to_string(slot);
    field.resize(2, '\0');
    buf.replace(at, 2, field);
}

// The team blocks and the pool of one section, from the league's player array.
void BuildSection(const CLeagueData& league, const std::string* teamNames, CLeagueFile::RosterSlotField slots,
                  std::string& teams, std::string& pool)
{
    const bool zeroEnded = slots == CLeagueFile::RosterSlotField::ZeroEnded;
    static const CPlayer kEmpty;
    teams.assign(kTeamArea, ' ');
    for (int t = 0; t < kMaxTeams; ++t) {
        const size_t block = static_cast<size_t>(t) * kBlock;
        PutText(teams, block, teamNames[t], kTeamName);
        for (int s = 1; s <= kRosterPlaces; ++s) {
            // The 15th place is never stored: its line always holds an empty player.
            const CPlayer& p = s == kRosterPlaces ? kEmpty : league.players[t * kRosterPlaces + s];
            const size_t at = block + kTeamName + static_cast<size_t>(s - 1) * kLine;
            PutRosterLine(teams, at, s, p);
            if (zeroEnded)
                PutZeroEndedSlot(teams, at, s);
        }
    }
    pool.assign(static_cast<size_t>(kStoredFreeAgents) * kLine, ' ');
    for (int s = 1; s <= kStoredFreeAgents; ++s) {
        const size_t at = static_cast<size_t>(s - 1) * kLine;
        PutRosterLine(pool, at, s, league.players[kFirstFreeAgent - 1 + s]);
        if (zeroEnded)
            PutZeroEndedSlot(pool, at, s);
    }
}

}  // namespace

void CLeagueFile::WriteRosters(const std::string& path, RosterSlotField slots)
{
    std::string teams, pool;
    BuildSection(m_League, m_strTeamNames, slots, teams, pool);
    CFileStream file(path, CFileStream::ModeWrite);
    file.Write(teams);
    file.Seek(kCurrentPool);
    file.Write(pool);
    file.Close();
}

void CLeagueFile::WriteInitialRosters(const std::string& path, RosterSlotField slots)
{
    std::string teams, pool;
    BuildSection(m_League, m_strTeamNames, slots, teams, pool);
    // The initial league line starts on the last byte of team 31's block. That byte ends the
    // always-empty 15th line (a blank there), so it is left to the league line.
    teams.pop_back();
    CFileStream file(path, CFileStream::ModeWrite);
    file.Seek(kRosterInitialStart);
    file.Write(teams);
    file.Seek(kInitialPool);
    file.Write(pool);
    file.Close();
}

void CLeagueFile::ReadRosters(const std::string& path, int start)
{
    CFileStream file(path, CFileStream::ModeRead);
    file.Seek(start);
    const std::string teams = file.Read(kTeamArea);
    file.Seek(PoolOffset(start));
    const std::string pool = file.Read(static_cast<size_t>(kFreeAgentPlaces) * kLine);
    file.Close();

    CPlayer* const players = m_League.players.get();
    const std::string_view teamView(teams);
    const std::string_view poolView(pool);
    std::string teamName;
    for (int i = 1; i < kFirstFreeAgent + kFreeAgentPlaces; ++i) {
        std::string_view line;
        if (i < kFirstFreeAgent) {
            const int t = (i - 1) / kRosterPlaces;
            const size_t block = static_cast<size_t>(t) * kBlock;
            if ((i - 1) % kRosterPlaces == 0) {
                teamName = TextAt(teamView, block, kTeamName);
                players[i - 1] = CPlayer();  // the previous team's 15th place
            }
            const size_t at = block + kTeamName + static_cast<size_t>((i - 1) % kRosterPlaces) * kLine;
            line = at < teamView.size() ? teamView.substr(at, kLine) : std::string_view();
        } else {
            if (i == kFirstFreeAgent) {
                players[i - 1] = CPlayer();
                teamName.clear();
            }
            const size_t at = static_cast<size_t>(i - kFirstFreeAgent) * kLine;
            line = at < poolView.size() ? poolView.substr(at, kLine) : std::string_view();
        }
        CPlayer& p = players[i];
        p.teamName = teamName;
        p.number = i;
        ReadRosterLine(line, p);
    }
}
