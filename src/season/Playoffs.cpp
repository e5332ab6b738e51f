/*
 * Runs the playoff bracket in the league's schedule file: it writes the first round, finds the
 * next game, stores results and draws up later rounds. A series code sets the wins needed, the
 * number of games and who hosts each one. NextPlayoffGame rereads the file on each call, fills the
 * month 12 tables and, once the round's series all have winners, loads the standings and has
 * WriteNextRound pair those winners.
 */
#include "season/Standings.h"

#include "model/LeagueLimits.h"
#include "platform/Fields.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <utility>

// The first digit is the wins needed, the second the games, then 1 for each game hosted by the
// team with home court and 0 for the others. 471100011 is 4 wins in 7 games hosted 2-3-2;
// 471100101 is hosted 2-2-1-1-1. An unknown format gives an empty code.
std::string CStandings::SeriesCode(int round, int rounds, const std::string& format)
{
    if (format == "4 of 7")
        return rounds == 1 || round == rounds || round == 4 ? "471100011" : "471100101";
    if (format == "3 of 5")
        return "3511001";
    if (format == "2 of 3")
        return "23011";
    if (format == "1 of 1")
        return "111";
    return "";
}

// True when b earns home court over a: by winning percentage, then head-to-head, then a better
// division or conference split, either being enough. A complete tie, or a row without a team,
// leaves it with a.
bool CStandings::HomeCourtToSecond(const CTeamStanding& a, const CTeamStanding& b) const
{
    const int teamA = TeamOfRow(a);
    const int teamB = TeamOfRow(b);
    if (teamA == 0 || teamB == 0)
        return false;
    if (b.m_dWinPct != a.m_dWinPct)
        return b.m_dWinPct > a.m_dWinPct;
    const CTally& ta = m_tally[teamA];
    const CTally& tb = m_tally[teamB];
    const int headToHead = CompareSplit(tb.versus[teamA], ta.versus[teamB]);
    if (headToHead != 0)
        return headToHead > 0;
    const bool sameDivision = a.m_strDivision == b.m_strDivision;
    const bool sameConference = a.m_strConference == b.m_strConference;
    const bool betterDivision = CompareSplit(tb.division, ta.division) > 0;
    const bool betterConference = CompareSplit(tb.conference, ta.conference) > 0;
    if (sameDivision && betterDivision)
        return true;
    if (sameConference && betterConference)
        return true;
    return betterConference || betterDivision;
}

namespace {

// Fills series column k of a round grid: team A against team B with the code's games and
// home-court pattern. A pairing with an empty position gets no games.
void FillSeries(CPlayoffCell (&cells)[kPlayoffGames][kPlayoffSeries], int k, const std::string& code, int teamA,
                int teamB, bool homeCourtToB)
{
    std::string c = code;
    // The padding lets the fixed positions be read in shorter codes such as 111.
    c.resize(9, ' ');
    const int games = ParseIntField(c.substr(1, 1));
    const int homeCourt = homeCourtToB ? teamB : teamA;
    const int other = homeCourtToB ? teamA : teamB;
    for (int g = 1; g <= kPlayoffGames; ++g) {
        CPlayoffCell& cell = cells[g - 1][k];
        cell = CPlayoffCell();
        if (g > games || teamA == teamB || teamA == 0 || teamB == 0)
            continue;
        // Game g has its digit at index g + 1. With 471100011 and home court to team 5 against 9,
        // game 1 reads 1 and is 9 at 5, while game 3 reads 0 and is 5 at 9.
        const bool atHome = c[static_cast<size_t>(g + 1)] == '1';
        cell.visitor = atHome ? other : homeCourt;
        cell.home = atHome ? homeCourt : other;
    }
}

}  // namespace

void CStandings::WritePlayoffMatchups(const std::string& schedulePath, int rounds, const std::string (&formats)[4])
{
    CPlayoffHeader header;
    header.started = true;
    header.code[0] = SeriesCode(1, rounds, formats[0]);
    for (int r = 2; r <= kPlayoffRounds; ++r)
        header.code[r - 1] = formats[r - 1] != "None" ? SeriesCode(r, rounds, formats[r - 1]) : "";
    header.round = 1;
    header.rounds = rounds;
    WritePlayoffHeader(schedulePath, header);

    CPlayoffCell cells[kPlayoffGames][kPlayoffSeries];
    for (int k = 0; k < kPlayoffSeries; ++k) {
        // Rows are paired by position, 0 with 1 and 2 with 3, so they must already stand in
        // bracket order.
        const CTeamStanding& a = m_rows[2 * k];
        const CTeamStanding& b = m_rows[2 * k + 1];
        FillSeries(cells, k, header.code[0], TeamOfRow(a), TeamOfRow(b), HomeCourtToSecond(a, b));
    }
    WritePlayoffRoundGrid(schedulePath, 1, cells);
}

void CStandings::NextPlayoffGame(const std::string& dataFolder, const std::string& leagueName, CPlayoffState& state,
                                 int& month, int& day, int& slot, bool& found)
{
    const std::string schedulePath = LeagueFilePath(dataFolder, leagueName, ".sch");
    const std::string bytes = ReadScheduleBytes(schedulePath);
    const CPlayoffHeader header = PlayoffHeaderAt(bytes);
    for (int r = 0; r < kPlayoffRounds; ++r)
        state.code[r] = header.code[r];
    const int round = header.round;
    state.round = round;
    state.rounds = header.rounds;
    const bool roundInRange = round >= 1 && round <= kPlayoffRounds;
    const int winsNeeded = roundInRange ? ParseIntField((header.code[round - 1] + " ").substr(0, 1)) : 0;

    // One flag per team number: a winner seen in several rows counts once.
    bool winner[kTeamTableSize] = {};
    int seriesTeams[16] = {};
    int seriesCount = 0;
    for (int i = 0; i < kPlayoffRows; ++i) {
        const bool currentRound = roundInRange && i / kPlayoffGames == round - 1;
        const bool firstGame = i % kPlayoffGames == 0;
        for (int k = 0; k < kPlayoffSeries; ++k) {
            const CPlayoffCell cell = PlayoffCellAt(bytes, i, k);
            if (currentRound && firstGame && cell.visitor > 0) {
                seriesTeams[2 * seriesCount] = cell.visitor;
                seriesTeams[2 * seriesCount + 1] = cell.home;
                ++seriesCount;
            }
            if (currentRound) {
                if (cell.visitorWins == winsNeeded)
                    winner[cell.visitor] = true;
                else if (cell.homeWins == winsNeeded)
                    winner[cell.home] = true;
            }
            int visitorBefore = cell.visitorWins;
            int homeBefore = cell.homeWins;
            bool previousPlayed = true;
            // A stored cell holds the wins after its own game, so the standing before this game
            // comes from the row above. When the teams change places the counts are swapped: 9
            // leading 2-0 as visitor becomes 0-2 once 5 visits 9.
            if (!firstGame) {
                const CPlayoffCell prev = PlayoffCellAt(bytes, i - 1, k);
                visitorBefore = prev.visitorWins;
                homeBefore = prev.homeWins;
                if (prev.visitor != cell.visitor)
                    std::swap(visitorBefore, homeBefore);
                previousPlayed = prev.visitorPoints != 0 || prev.homePoints != 0;
                if (prev.visitor == cell.visitor && prev.homeWins == winsNeeded && currentRound)
                    winner[cell.home] = true;
            }
            // 5 at 12 gives code 512, and a 98-104 score gives 98104.
            const int code = cell.visitor * 100 + cell.home;
            const int result = cell.visitorPoints * 1000 + cell.homePoints;
            m_gameCode[12][i][k] = code;
            m_gameResult[12][i][k] = result;
            if (result > 0)
                state.anyResult = true;
            // Unplayed rows hold no wins, so the row above must have been played too. After a 4-0
            // sweep the 4 wins rule out game 5, but game 6 sees only the empty game 5 and is ruled
            // out by previousPlayed.
            if (!found && cell.IsGame() && result == 0 && visitorBefore < winsNeeded && homeBefore < winsNeeded &&
                previousPlayed && currentRound) {
                m_nNextVisitorWins = visitorBefore;
                m_nNextHomeWins = homeBefore;
                m_nNextVisitor = cell.visitor;
                m_nNextHome = cell.home;
                month = 12;
                day = i;
                slot = k;
                found = true;
            }
        }
    }

    int winners = 0;
    for (bool w : winner)
        winners += w ? 1 : 0;
    // The stored number of rounds is one digit; more than four rounds do not exist.
    if (winners == seriesCount && round < std::min(header.rounds, kPlayoffRounds)) {
        // The new round is written after the scan, so its games are found by the next call. The
        // league is loaded first because home court is decided from its rows and tallies.
        // code[round] belongs to round + 1, as the array starts at 0.
        state.round = round + 1;
        CLeagueStructure names;
        LoadLeague(dataFolder, leagueName, names);
        WriteNextRound(schedulePath, round + 1, header.rounds, winner, seriesTeams, header.code[round]);
    }
}

void CStandings::StorePlayoffResult(const std::string& schedulePath, int row, int series, int visitor,
                                    int visitorPoints, int visitorWins, int home, int homePoints, int homeWins)
{
    // The wins passed in are those before the game; the stored cell must hold them after it, as
    // NextPlayoffGame expects.
    if (visitorPoints > homePoints)
        ++visitorWins;
    else
        ++homeWins;
    WritePlayoffCell(schedulePath, row, series, {visitor, visitorPoints, visitorWins, home, homePoints, homeWins});
}

void CStandings::WriteNextRound(const std::string& schedulePath, int round, int rounds,
                                const bool (&winners)[kTeamTableSize], const int (&finishedTeams)[16], std::string code)
{
    if (!code.empty() && code[0] == '4' && round == rounds)
        code = "471100011";
    int list[16] = {};
    int n = 0;
    // Winners stay in series order: if 7 beats 3 in the first series and 12 beats 5 in the second,
    // 7 meets 12 in the next round's first. Places left at 0 become series without games.
    for (int t : finishedTeams)
        if (IsScheduleTeam(t) && winners[t])
            list[n++] = t;

    WritePlayoffRoundState(schedulePath, round, rounds);
    CPlayoffCell cells[kPlayoffGames][kPlayoffSeries];
    for (int e = 0; e < kPlayoffSeries / 2; ++e) {
        const int a = list[2 * e];
        const int b = list[2 * e + 1];
        const bool toB = a > 0 && b > 0 && HomeCourtToSecond(m_rows[a - 1], m_rows[b - 1]);
        FillSeries(cells, e, code, a, b, toB);
    }
    WritePlayoffRoundGrid(schedulePath, round, cells);
}
