/*
 * Builds a league's standings from its schedule and header files, then turns them into a seeded
 * playoff bracket. LoadLeague comes first: it fills the game grid, tallies each played game for
 * both sides and derives the records and percentages in m_rows. RankForPlayoffs then sorts those
 * rows in place, marks division leaders, and replaces the table with the qualified teams in
 * bracket order. Rows start in header order and lose it with the first sort, so from then on only
 * m_nTeamIndex ties a row to its team number.
 */
#include "season/Standings.h"

#include "model/LeagueLimits.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

CStandings::CStandings()
{
    std::memset(m_gameCode, 0, sizeof m_gameCode);
    std::memset(m_gameResult, 0, sizeof m_gameResult);
}

int CStandings::CompareSplit(const CSplit& a, const CSplit& b)
{
    // The order of the packed wins x 100 + losses: more wins first, then more losses.
    if (a.wins != b.wins)
        return a.wins < b.wins ? -1 : 1;
    // At equal wins the side with more losses compares as greater: 10-5 packs to 1005 and 10-4 to
    // 1004, so the first returns 1 against the second.
    if (a.losses != b.losses)
        return a.losses < b.losses ? -1 : 1;
    return 0;
}

int CStandings::TeamOfRow(const CTeamStanding& row)
{
    // A row without a team (behind a short field) is an empty bracket position.
    if (row.m_strTeam.empty() || row.m_nTeamIndex < 0 || row.m_nTeamIndex >= kMaxTeams)
        return 0;
    // Indexes count from 0 in the header order but team numbers from 1, which leaves 0 free to
    // mean no team.
    return row.m_nTeamIndex + 1;
}

namespace {

// A 41-7 record becomes 4107. The two parts can be told apart only while losses stay below 100.
int Packed(int wins, int losses) { return wins * 100 + losses; }

double Percentage(int wins, int losses)
{
    const int games = wins + losses;
    // A team without games divides by 1 and gets 0.0 instead of dividing zero by zero.
    return static_cast<double>(wins) / (games == 0 ? 1 : games);
}

}  // namespace

void CStandings::LoadLeague(const std::string& dataFolder, const std::string& leagueName, CLeagueStructure& names)
{
    // Season grid, and the first unplayed game's date.
    const std::string schedule = ReadScheduleBytes(LeagueFilePath(dataFolder, leagueName, ".sch"));
    bool nextFound = false;
    ForEachSeasonCell(schedule, [&](int m, int d, int s, int code, int result) {
        m_gameCode[m][d][s] = code;
        m_gameResult[m][d][s] = result;
        // A cell with a game and a zero result is still to be played. The flag keeps the first
        // such cell; when there is none, the next date stays as it was.
        if (!nextFound && code > 0 && result == 0) {
            nextFound = true;
            m_nNextDay = d;
            m_nNextMonth = m;
        }
    });

    CLeagueHeader header;
    // Without a readable header the grid and next date are already set, but the rows, tallies and
    // names keep their former contents.
    if (!ReadLeagueHeaderFile(LeagueFilePath(dataFolder, leagueName, ".lge"), header))
        return;
    names = header.structure;
    for (int i = 0; i < header.teamCount; ++i) {
        CTeamStanding& row = m_rows[i];
        row.m_strTeam = header.teams[i].name;
        row.m_control = ControllerFromText(header.teams[i].controller);
        row.m_strConference = header.teams[i].conference;
        row.m_strDivision = header.teams[i].division;
        row.m_nTeamIndex = i;
    }

    // Records from every played game, counted once per game for both sides. Team numbers
    // outside 1..32 name no row and are skipped.
    for (CTally& t : m_tally)
        t = CTally();
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d)
            for (int s = 0; s < kScheduleSlots; ++s) {
                const int code = m_gameCode[m][d][s];
                // A code holds visitor x 100 + home and a result holds visitor points x 1000 +
                // home points. Code 1203 with result 98101 is team 12 losing 98-101 at team 3.
                const int v = code / 100;
                const int h = code % 100;
                if (!IsScheduleTeam(v) || !IsScheduleTeam(h))
                    continue;
                const int result = m_gameResult[m][d][s];
                const int pv = result / 1000;
                const int ph = result % 1000;
                if (pv == ph)
                    continue;  // unplayed (0-0) or tied: neither a win nor a loss
                // Row v - 1 is team v only because the rows are still in header order here; this
                // has to run before any sorting.
                const bool sameConference = m_rows[v - 1].m_strConference == m_rows[h - 1].m_strConference;
                const bool sameDivision = m_rows[v - 1].m_strDivision == m_rows[h - 1].m_strDivision;
                // Books one game for one side, so each game needs two calls with the sides
                // exchanged. The conference and division splits grow only when both teams share
                // that group.
                auto book = [&](int team, int opponent, bool won, bool home) {
                    CTally& t = m_tally[team];
                    auto add = [won](CSplit& split) { (won ? split.wins : split.losses) += 1; };
                    add(t.versus[opponent]);
                    add(t.overall);
                    add(home ? t.home : t.road);
                    if (sameConference)
                        add(t.conference);
                    if (sameDivision)
                        add(t.division);
                };
                book(v, h, ph < pv, false);
                book(h, v, pv < ph, true);
            }

    for (int k = 0; k < kMaxTeams; ++k) {
        CTeamStanding& row = m_rows[k];
        const CTally& t = m_tally[k + 1];
        row.m_nRecord = Packed(t.overall.wins, t.overall.losses);
        row.m_nDivisionRecord = Packed(t.division.wins, t.division.losses);
        row.m_nConferenceRecord = Packed(t.conference.wins, t.conference.losses);
        row.m_nHomeRecord = Packed(t.home.wins, t.home.losses);
        row.m_nRoadRecord = Packed(t.road.wins, t.road.losses);
        row.m_nWins = t.overall.wins;
        row.m_nLosses = t.overall.losses;
        row.m_dWinPct = Percentage(t.overall.wins, t.overall.losses);
        // The margin separates equal percentages over different numbers of games: 6-3 and 4-2 are
        // both .667, but their margins are 3 and 2.
        row.m_nWinMargin = t.overall.wins - t.overall.losses;
        row.m_dDivisionPct = Percentage(t.division.wins, t.division.losses);
        row.m_dConferencePct = Percentage(t.conference.wins, t.conference.losses);
        for (int o = 1; o <= kMaxTeams; ++o) {
            row.m_nVersus[o] = Packed(t.versus[o].wins, t.versus[o].losses);
            row.m_dVersusPct[o] = Percentage(t.versus[o].wins, t.versus[o].losses);
        }
    }
}

bool CStandings::RanksBefore(const CTeamStanding& a, const CTeamStanding& b, const std::string& name) const
{
    // Deliberately not a strict weak ordering: the leader marks only outrank a better
    // percentage, and the exchange pass below gives the seeding its exact shape.
    if (a.m_bDivisionLeader && !b.m_bDivisionLeader)
        return true;
    // A better percentage does not lift an unmarked row over a marked division leader.
    if (a.m_dWinPct > b.m_dWinPct)
        return !(b.m_bDivisionLeader && !a.m_bDivisionLeader);
    if (a.m_dWinPct != b.m_dWinPct)
        return false;
    if (a.m_nWinMargin > b.m_nWinMargin)
        return true;
    if (a.m_nWinMargin != b.m_nWinMargin)
        return false;
    // Division percentage counts only when sorting a division, with conference percentage behind
    // it. A conference sort goes straight to conference percentage.
    if (b.m_strDivision == name && (a.m_dDivisionPct > b.m_dDivisionPct ||
                                    (a.m_dDivisionPct == b.m_dDivisionPct && a.m_dConferencePct > b.m_dConferencePct)))
        return true;
    return b.m_strConference == name && a.m_dConferencePct > b.m_dConferencePct;
}

void CStandings::SortGroup(const std::string& name)
{
    auto belongs = [&](const CTeamStanding& row) { return row.m_strDivision == name || row.m_strConference == name; };

    // Exchange pass: the row at i is compared with every earlier group row in turn and
    // exchanged whenever it ranks before it.
    for (int i = 0; i < kMaxTeams; ++i) {
        if (!belongs(m_rows[i]))
            continue;
        for (int j = 0; j < i; ++j)
            if (belongs(m_rows[j]) && RanksBefore(m_rows[i], m_rows[j], name))
                std::swap(m_rows[i], m_rows[j]);
    }

    // Head-to-head pass between neighbours of the group with identical records. A row of
    // another group in between is passed over, never compared: a division's order (and so its
    // leader) is the one the standings screen shows.
    int group[kMaxTeams];
    int members = 0;
    for (int i = 0; i < kMaxTeams; ++i)
        if (belongs(m_rows[i]))
            group[members++] = i;
    // This is a single pass. A row that loses its comparison moves to the next place and is
    // compared again there, so it can sink several places, while a winner rises only one.
    for (int k = 0; k + 1 < members; ++k) {
        CTeamStanding& a = m_rows[group[k]];
        CTeamStanding& b = m_rows[group[k + 1]];
        if (a.m_nWins != b.m_nWins || a.m_nLosses != b.m_nLosses)
            continue;
        // The versus tables are indexed by team number from 1, and the clamp keeps a row without a
        // valid index inside them.
        const int teamA = std::clamp(a.m_nTeamIndex + 1, 1, kMaxTeams);
        const int teamB = std::clamp(b.m_nTeamIndex + 1, 1, kMaxTeams);
        if (a.m_dVersusPct[teamB] < b.m_dVersusPct[teamA])
            std::swap(a, b);
    }
}

// Takes the first row of each division as its leader, so the divisions must already be sorted.
void CStandings::MarkDivisionLeaders(const std::string (&divisions)[4])
{
    for (const std::string& division : divisions)
        for (int p = 0; p < kMaxTeams; ++p)
            if (m_rows[p].m_strDivision == division) {
                m_rows[p].m_bDivisionLeader = true;
                break;
            }
}

// Returns whether the rule counts by conference. For one team per conference, and for text it does
// not recognise, count keeps the caller's value; the latter is then treated as a division rule.
bool CStandings::ParseQualifier(int& count, const std::string& rule)
{
    if (rule == "1 team per conference")
        return true;
    if (rule == "2 teams per conference") {
        count = 2;
        return true;
    }
    if (rule == "4 teams per conference") {
        count = 4;
        return true;
    }
    if (rule == "8 teams per conference") {
        count = 8;
        return true;
    }
    if (rule == "2 teams per division")
        count = 2;
    else if (rule == "4 teams per division")
        count = 4;
    return false;
}

void CStandings::SetRoundCount(const std::string (&formats)[4])
{
    // The first "None" ends the playoffs whatever follows it: at index 2 it gives two rounds.
    // Without one, all four are played.
    m_nRounds = 4;
    for (int r = 0; r < 4; ++r)
        if (formats[r] == "None") {
            m_nRounds = r;
            break;
        }
}

void CStandings::SelectPlayoffField(bool perConference, int count, const std::string (&conferences)[2],
                                    const std::string (&divisions)[4])
{
    CTeamStanding field[kTeamTableSize];
    int size = 0;
    int groups = 0;
    // Every group with teams fills the field up to its own share; a division or conference the
    // league left empty has no share, or the next group would send more than the rule names.
    auto take = [&](bool conference, const std::string& group) {
        auto inGroup = [&](const CTeamStanding& row) {
            return !row.m_strTeam.empty() && (conference ? row.m_strConference : row.m_strDivision) == group;
        };
        if (std::none_of(m_rows, m_rows + kMaxTeams, inGroup))
            return;
        // The mark is a running total, not a group size: at 4 per conference the first group stops
        // at 4 and the second at 8. Places a small group cannot fill go to the next one.
        const int mark = std::min(++groups * count, kMaxTeams);
        for (int p = 0; p < kMaxTeams && size < mark; ++p)
            if (inGroup(m_rows[p]))
                field[size++] = m_rows[p];
    };
    if (perConference) {
        take(true, conferences[0]);
        take(true, conferences[1]);
    } else {
        for (const std::string& division : divisions)
            take(false, division);
    }
    // From here the table holds only the qualifiers, with blank rows behind them; the other teams
    // are gone until the league is loaded again. m_seedRows keeps this group-by-group order, while
    // m_rows is rearranged below.
    for (int p = 0; p < kMaxTeams; ++p) {
        m_rows[p] = field[p];
        m_seedRows[p] = field[p];
    }

    static const int kConf1[] = {0, 1};
    static const int kConf2[] = {0, 1, 2, 3};
    // Each entry is the field index that goes to that bracket position. Here the first
    // conference's best team sits beside its fourth and the second beside the third; indexes 4 to
    // 7 repeat this for the other conference.
    static const int kConf4[] = {0, 3, 1, 2, 4, 7, 5, 6};
    static const int kConf8[] = {0, 7, 3, 4, 1, 6, 2, 5, 8, 15, 11, 12, 9, 14, 10, 13};
    static const int kDiv1[] = {0, 1, 2, 3};
    static const int kDiv2[] = {0, 1, 2, 3, 4, 5, 6, 7};
    static const int kDiv4[] = {0, 3, 1, 2, 4, 7, 5, 6, 8, 11, 9, 10, 12, 15, 13, 14};
    const int* order = nullptr;
    int n = 0;
    auto use = [&](const auto& table) {
        order = table;
        n = static_cast<int>(std::size(table));
    };
    if (perConference) {
        if (count == 1)
            use(kConf1);
        else if (count == 2)
            use(kConf2);
        else if (count == 4)
            use(kConf4);
        else if (count == 8)
            use(kConf8);
    } else {
        if (count == 1)
            use(kDiv1);
        else if (count == 2)
            use(kDiv2);
        else if (count == 4)
            use(kDiv4);
    }
    // Positions past the table, or pointing behind a short field, become rows without a team,
    // which TeamOfRow reports as 0.
    for (int p = 0; p < 16; ++p)
        m_rows[p] = p < n ? field[order[p]] : CTeamStanding();
}

void CStandings::RankForPlayoffs(const CLeagueStructure& names)
{
    // One team per group is the default that ParseQualifier leaves standing when the rule sets no
    // other number.
    int count = 1;
    const bool perConference = ParseQualifier(count, names.qualifier);
    for (const std::string& division : names.division)
        SortGroup(division);
    // The marks must be set between the two sorts: they depend on the division order, and the
    // conference sort uses them to lift leaders.
    MarkDivisionLeaders(names.division);
    if (perConference) {
        SortGroup(names.conference[0]);
        SortGroup(names.conference[1]);
    }
    SetRoundCount(names.roundFormat);
    SelectPlayoffField(perConference, count, names.conference, names.division);
}
