// The season summary: how each team's season ended (its last playoff series or its record),
// appended to the history file, and the season added to every team's staff records.
#include "season/Standings.h"

#include "doc/KorDoc.h"
#include "files/StaffFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Letters.h"

#include "model/LeagueLimits.h"
#include <algorithm>
#include <memory>

namespace {

// Closes a season: the document hands team names and front offices to a temporary CStandings,
// which turns the playoff cells of the schedule file into result lines, points and flags in
// m_rows. The lines go to the history file first, then the rows are added to the staff file, and
// last the document reads its own staff counters back from that file. The flags must therefore be
// set before the staff update. Each run appends another history block and adds the season to the
// counts again, so it belongs once at a season's end.
constexpr int kHistoryBlock = 4000;

using namespace staff_file;

// The staff records are read and written back over this span.
constexpr size_t kStaffSpan = RecordOffset(kCoaches, kTeamTableSize) + 1;

// What a playoff round is called in the history line, and the points its winner earns for the
// series.
struct RoundInfo {
    const char* name;
    int points;
};

// By the distance of a round from the last round.
RoundInfo RoundByDistance(int distance)
{
    // Counting back from the final keeps the names right for any number of rounds: with four
    // rounds, round 1 is at distance 3 and falls to the default, while with two it is at distance
    // 1, the semi-finals.
    switch (distance) {
    case 0: return {"championship", 4};
    case 1: return {"semi-finals", 2};
    case 2: return {"quarter-finals", 1};
    default: return {"first round", 1};
    }
}

// The first character of the round's code is the number of wins that takes the series, so a code
// that begins with 4 gives 4; an empty code gives 0.
int WinsNeeded(const std::string& code) { return code.empty() ? 0 : ParseIntField(code.substr(0, 1)); }

// The job of a staff-file group.
StaffJob JobOfGroup(int group) { return group == kScouts ? kScoutJob : group == kCoaches ? kCoachJob : kGMJob; }

}  // namespace

// Builds one line per team from the playoff cells, falls back to the plain record for teams
// without a series, then writes both files. The folder, league name, season year and front offices
// must be set beforehand.
void CStandings::WriteSeasonSummary()
{
    CLeagueStructure names;
    LoadLeague(m_strDataFolder, m_strLeagueName, names);
    const std::string bytes = ReadScheduleBytes(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".sch"));
    const CPlayoffHeader header = PlayoffHeaderAt(bytes);
    const int rounds = header.rounds;

    // An empty line later marks a team that played no decided series, so nothing may be left from
    // an earlier run.
    for (std::string& line : m_strHistoryLine)
        line.clear();
    // Indexed by team number, which starts at 1; m_rows and the name table hold the same team at
    // number - 1.
    int points[kTeamTableSize + 1] = {};
    // Without a code for round 1 there are no playoffs to read, and every named team gets its
    // record alone.
    if (!header.code[0].empty()) {
        for (int i = 0; i < kPlayoffRows; ++i) {
            // The rows lie round after round, kPlayoffGames to each: the first kPlayoffGames rows
            // are round 1, the next ones round 2.
            const int round = 1 + i / kPlayoffGames;
            const std::string& code = header.code[round - 1];
            if (code.empty())
                continue;
            const int needed = WinsNeeded(code);
            const RoundInfo info = RoundByDistance(rounds - round);
            for (int k = 0; k < kPlayoffSeries; ++k) {
                const CPlayoffCell cell = PlayoffCellAt(bytes, i, k);
                // A game needs both teams; this also keeps the number - 1 indexes below from going
                // negative.
                if (cell.visitor <= 0 || cell.home <= 0)
                    continue;
                // With four wins needed, a cell at 3-2 is passed over and the one at 4-2 is taken,
                // so a series is counted at its end and not at each game.
                if (cell.visitorWins != needed && cell.homeWins != needed)
                    continue;  // not the game that decided the series
                const bool visitorWon = cell.visitorWins >= cell.homeWins;
                const int winner = visitorWon ? cell.visitor : cell.home;
                const int loser = visitorWon ? cell.home : cell.visitor;
                const int winnerWins = visitorWon ? cell.visitorWins : cell.homeWins;
                const int loserWins = visitorWon ? cell.homeWins : cell.visitorWins;
                const CTeamStanding& w = m_rows[winner - 1];
                const CTeamStanding& l = m_rows[loser - 1];
                const std::string& winnerName = m_strTeamName[winner - 1];
                const std::string& loserName = m_strTeamName[loser - 1];
                const bool oneGame = winnerWins <= 1;
                // Rounds are read in ascending order, so a later series replaces the line of an
                // earlier one and each team ends with its last.
                m_strHistoryLine[winner - 1] =
                    Format(oneGame ? "%s (%d-%d) %s %s (%d-%d) %d game to %d in the %s"
                                   : "%s (%d-%d) %s %s (%d-%d) %d games to %d in the %s",
                           winnerName.c_str(), w.m_nWins, w.m_nLosses, " defeat the ", loserName.c_str(), l.m_nWins,
                           l.m_nLosses, winnerWins, loserWins, info.name);
                m_strHistoryLine[loser - 1] =
                    Format(oneGame ? "%s (%d-%d) lose to the %s (%d-%d) %d game to %d in the %s"
                                   : "%s (%d-%d) lose to the %s (%d-%d) %d games to %d in the %s",
                           loserName.c_str(), l.m_nWins, l.m_nLosses, winnerName.c_str(), w.m_nWins, w.m_nLosses,
                           winnerWins, loserWins, info.name);
                // Only the winner of the last round is champion; winners of earlier rounds just
                // collect points.
                if (round == rounds)
                    m_rows[winner - 1].m_bChampion = true;
                // Points add up over the series won: the champion of a four-round playoff gets 1 +
                // 1 + 2 + 4 = 8, and a team that loses its first series gets 0.
                points[winner] += info.points;
                m_rows[winner - 1].m_bPlayoffTeam = true;
                m_rows[loser - 1].m_bPlayoffTeam = true;
            }
        }
    }

    for (int k = 0; k < kTeamTableSize; ++k) {
        CTeamStanding& row = m_rows[k];
        if (!m_strHistoryLine[k].empty())
            row.m_nPlayoffPoints = points[k + 1];
        else if (!m_strTeamName[k].empty())
            m_strHistoryLine[k] = Format("%s (%d-%d)", m_strTeamName[k].c_str(), row.m_nWins, row.m_nLosses);
    }

    AppendHistory();
    UpdateStaffRecords();
}

// Adds the season as one block of fixed size at the end of the history file, creating the file for
// the first season.
void CStandings::AppendHistory()
{
    const std::string path = LeagueFilePath(m_strDataFolder, m_strLeagueName, ".his");
    // CR LF whatever the platform: the history viewer reads the blocks as the file's own.
    std::string block;
    block.reserve(kHistoryBlock);
    // Table places without a team give a line too, so a team's line stands at its table place in
    // the block.
    for (const std::string& line : m_strHistoryLine)
        block += Format("%s (%d)", line.c_str(), m_nSeasonYear) + "\r\n";
    // The block keeps its size whatever the names, so the seasons stay 4,000 bytes apart.
    block.resize(WholeLettersIn(block, kHistoryBlock));
    // Spaces fill the rest: 3,200 bytes of lines are followed by 800 spaces.
    block.resize(kHistoryBlock, ' ');

    // Asked before the file is opened, as opening may create it. An existing file is extended from
    // its end: after two blocks the third starts at byte 8,000.
    const bool exists = CFileStream::Exists(path);
    CFileStream file(path, exists ? CFileStream::ModeReadWrite : CFileStream::ModeCreate);
    const int64_t start = exists ? file.Length() : 0;
    file.Seek(start);
    file.Write(block);
    file.Close();
}

// Reads the staff span as one string, changes the fields in memory and writes the span back in
// place. Needs the win, loss, playoff and champion values of m_rows to be final.
void CStandings::UpdateStaffRecords()
{
    CFileStream file(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".fro"), CFileStream::ModeReadWrite);
    file.Seek(0);
    std::string bytes = file.Read(kStaffSpan);
    // A shorter file is filled up so that every record offset used below lies inside the string.
    if (bytes.size() < kStaffSpan)
        bytes.resize(kStaffSpan, ' ');

    // The roster value of the previous season's end, as the general manager's record held it
    // before this update writes this season's.
    int previousRoster[kTeamTableSize];
    for (int i = 0; i < kTeamTableSize; ++i)
        previousRoster[i] = FieldAt(bytes, RecordOffset(kGeneralManagers, i), kRosterValue);

    // The general managers' pass overwrites their roster value, which is why the scouts' and
    // coaches' passes take the previous one from previousRoster.
    for (int group : {kGeneralManagers, kScouts, kCoaches}) {
        for (int i = 0; i < kTeamTableSize; ++i) {
            const size_t s = RecordOffset(group, i);
            const size_t gm = RecordOffset(kGeneralManagers, i);
            const int score = FieldAt(bytes, s, kSeasonScore);
            const int wins = FieldAt(bytes, s, kWins);
            const int losses = FieldAt(bytes, s, kLosses);
            const int playoffs = FieldAt(bytes, s, kPlayoffs);
            const int titles = FieldAt(bytes, s, kTitles);
            const int totalWins = FieldAt(bytes, gm, kTotalWins);
            const int totalLosses = FieldAt(bytes, gm, kTotalLosses);

            CFrontOffice& office = m_frontOffices[i];
            const CTeamStanding& row = m_rows[i];
            // The wins and losses passed are the counts before this season; row brings this
            // season's. The score is therefore worked out before the fields are written.
            const int newScore = office.ScoreSeason(JobOfGroup(group), score, previousRoster[i], office.rosterStrength,
                                                    wins, losses, row);

            PutField(bytes, s, kSeasonScore, newScore);
            PutField(bytes, s, kWins, wins + row.m_nWins);
            PutField(bytes, s, kLosses, losses + row.m_nLosses);
            // A season counts once here, however many series the team played.
            PutField(bytes, s, kPlayoffs, playoffs + (row.m_bPlayoffTeam ? 1 : 0));
            PutField(bytes, s, kTitles, titles + (row.m_bChampion ? 1 : 0));
            PutField(bytes, s, kRosterValue, office.rosterStrength);
            PutField(bytes, s, kTotalWins, totalWins + row.m_nWins);
            PutField(bytes, s, kTotalLosses, totalLosses + row.m_nLosses);
        }
    }
    file.Seek(0);
    // Only the span is rewritten; what the file holds after it stays.
    file.Write(bytes);
    file.Close();
}

// Returns false, with nothing written, when the schedule file has no playoff section; otherwise
// writes the summary and brings the document's records in line with it.
bool CKorDoc::WriteSeasonSummary()
{
    const std::string schedulePath = LeaguePath(".sch");
    // The flag is the byte at this offset, so a file of exactly that length does not hold it yet.
    if (CFileStream::LengthOf(schedulePath) <= kPlayoffFlagOffset)
        return false;

    auto standings = std::make_unique<CStandings>();
    for (int t = 0; t < kTeamTableSize; ++t) {
        standings->m_strTeamName[t] = m_strTeamNames[t];
        CFrontOffice& office = m_pFrontOffices[t];
        // Players are numbered from 1 with 15 places a team: the team at index 0 starts at 1, the
        // one at index 2 at 31. The sum comes before the copy, so that the standings score the
        // season with the current roster.
        office.SumRosterValues(m_League.players.get(), 1 + 15 * t);
        standings->m_frontOffices[t].CopyOwnFields(office);
    }
    standings->m_strDataFolder = m_strDataFolder;
    standings->m_strLeagueName = m_strLeagueName;
    standings->m_nSeasonYear = m_nSeasonYear;
    standings->WriteSeasonSummary();

    // The staff records here follow the file, so that no later save writes the season back out.
    std::string bytes;
    {
        CFileStream file(LeaguePath(".fro"), CFileStream::ModeRead);
        // No filling up is needed here: the update has just written the whole span.
        bytes = file.Read(kStaffSpan);
    }
    // Indexed by the group constants, so the order must follow their values.
    CStaffMember* const groups[3] = {EditGeneralManagers(), EditScouts(), EditCoaches()};
    for (int group : {kGeneralManagers, kScouts, kCoaches}) {
        for (int i = 0; i < kTeamTableSize; ++i) {
            const size_t s = RecordOffset(group, i);
            CStaffMember& staff = groups[group][i];
            // The counters are not in the order of the file's fields: the score goes to 5, and 0
            // is left untouched.
            staff.counters[5] = FieldAt(bytes, s, kSeasonScore);
            staff.counters[1] = FieldAt(bytes, s, kWins);
            staff.counters[2] = FieldAt(bytes, s, kLosses);
            staff.counters[3] = FieldAt(bytes, s, kPlayoffs);
            staff.counters[4] = FieldAt(bytes, s, kTitles);
        }
    }
    for (int i = 0; i < kTeamTableSize; ++i) {
        const size_t s = RecordOffset(kGeneralManagers, i);
        CFrontOffice& office = m_pFrontOffices[i];
        office.rosterStrength = FieldAt(bytes, s, kRosterValue);
        office.franchiseWins = FieldAt(bytes, s, kTotalWins);
        office.franchiseLosses = FieldAt(bytes, s, kTotalLosses);
        // The scores by job come from the standings' copy of the office, the one ScoreSeason was
        // called on.
        for (StaffJob job : kStaffJobs)
            office.SeasonScore(job) = standings->m_frontOffices[i].SeasonScore(job);
    }
    return true;
}
