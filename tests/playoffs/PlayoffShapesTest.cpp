// Every playoff the Setup League dialog lets a league have: each division layout it accepts,
// each rule it offers for that layout and the round formats it offers for the rule, played from
// Start Playoffs to the season summary.
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/TextFile.h"
#include "reports/TeamHistoryDlg.h"
#include "season/PlayoffResultsDlg.h"
#include "season/SetupLeagueDlg.h"
#include "season/Standings.h"
#include "support/SeasonFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using Teams = std::set<int>;

// Divisions 1 and 2 make conference 1, divisions 3 and 4 conference 2, as the dialog writes them.
const int kLayouts[][4] = {
    {4, 0, 4, 0},                // one division of four in each conference
    {4, 4, 0, 0},                // a single conference of two divisions
    {0, 0, 0, 6},                // a single division, in the second conference
    {2, 0, 0, 0},                // a single division of two: one playoff team, no rounds
    {8, 0, 0, 0}, {3, 0, 0, 5},  // conferences of three and five teams
    {6, 6, 0, 0}, {2, 2, 2, 2}, {4, 4, 4, 4}, {5, 3, 6, 2}, {8, 7, 8, 6}, {8, 8, 8, 8},
};

// A team's strength decides every regular-season meeting, so the standings have no ties; the
// strengths are shuffled against the team numbers so that the best teams are not the first.
int Strength(int team) { return team * 11 % 37; }

struct League {
    SeasonFixture fixture;
    std::vector<int> divisionOf;  // by team number; -1 at 0
};

void MakeLeague(League& league, const int (&layout)[4])
{
    league.divisionOf.push_back(-1);
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < layout[d]; ++i) {
            league.fixture.AddTeam("Team " + std::to_string(league.divisionOf.size()), d);
            league.divisionOf.push_back(d);
        }
    const int teams = static_cast<int>(league.divisionOf.size()) - 1;
    for (int a = 1; a <= teams; ++a)
        for (int b = a + 1; b <= teams; ++b)
            league.fixture.Results(a, b, Strength(a) > Strength(b) ? 1 : 0, Strength(a) > Strength(b) ? 0 : 1);
}

// The field the rule names: the best `count` teams of every division, or of every conference
// with its division winners ranked ahead of the others.
Teams ExpectedField(const League& league, const std::string& rule)
{
    int count = 1;
    const bool perConference = CStandings::ParseQualifier(count, rule);
    const int teams = static_cast<int>(league.divisionOf.size()) - 1;
    auto stronger = [](int a, int b) { return Strength(a) > Strength(b); };
    Teams field;
    for (int group = 0; group < (perConference ? 2 : 4); ++group) {
        std::vector<int> members;
        for (int t = 1; t <= teams; ++t)
            if ((perConference ? league.divisionOf[t] / 2 : league.divisionOf[t]) == group)
                members.push_back(t);
        std::sort(members.begin(), members.end(), stronger);
        if (perConference) {
            std::vector<int> leaders, others;
            std::set<int> led;
            for (int t : members)
                (led.insert(league.divisionOf[t]).second ? leaders : others).push_back(t);
            members = leaders;
            members.insert(members.end(), others.begin(), others.end());
        }
        for (int i = 0; i < count && i < static_cast<int>(members.size()); ++i)
            field.insert(members[i]);
    }
    return field;
}

struct Series {
    int a = 0, b = 0, winner = 0;
};

// The series of each round as the schedule file holds them, with their winners.
std::vector<std::vector<Series>> Bracket(const std::string& bytes)
{
    const CPlayoffHeader header = PlayoffHeaderAt(bytes);
    std::vector<std::vector<Series>> rounds;
    for (int r = 1; r <= kPlayoffRounds && !header.code[r - 1].empty(); ++r) {
        const int needed = header.code[r - 1][0] - '0';
        std::vector<Series> round;
        for (int k = 0; k < kPlayoffSeries; ++k) {
            Series s;
            for (int g = 0; g < kPlayoffGames; ++g) {
                const CPlayoffCell c = PlayoffCellAt(bytes, kPlayoffGames * (r - 1) + g, k);
                if (!c.IsGame())
                    continue;
                if (g == 0) {
                    s.a = c.visitor;
                    s.b = c.home;
                }
                if (c.visitorWins == needed)
                    s.winner = c.visitor;
                else if (c.homeWins == needed)
                    s.winner = c.home;
            }
            if (s.a > 0)
                round.push_back(s);
        }
        rounds.push_back(round);
    }
    return rounds;
}

std::vector<std::string> Report(const SeasonFixture& f)
{
    CPlayoffResultsDlg dlg;
    for (int t = 0; t < f.header.teamCount; ++t)
        dlg.m_strTeamName[t] = f.header.teams[t].name;
    dlg.m_strLeagueName = f.league;
    dlg.m_strDataFolder = f.Folder();
    return dlg.ReportLines();
}

int Count(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Plays one shape from Start Playoffs to the season summary and checks the field, the bracket,
// the reports and the history.
void PlayShape(const int (&layout)[4], const std::string& rule, const std::string (&formats)[4], int rounds)
{
    const int fieldSize = CSetupLeagueDlg::PlayoffTeams(rule, layout);
    ASSERT_GE(fieldSize, 1);
    League league;
    MakeLeague(league, layout);
    SeasonFixture& f = league.fixture;
    f.SetRule(rule, formats[0], formats[1], formats[2], formats[3]);
    f.Write();
    WriteWholeFile(LeagueFilePath(f.Folder(), f.league, ".fro"), std::string(350000, ' '));

    {
        auto s = std::make_unique<CStandings>();
        CLeagueStructure names;
        s->LoadLeague(f.Folder(), f.league, names);
        s->RankForPlayoffs(names);
        s->WritePlayoffMatchups(f.SchedulePath(), s->m_nRounds, names.roundFormat);
    }

    // Play as the game loop does; a search that finds nothing is where the loop shows
    // the Playoff Results, after a second search.
    int game = 0;
    for (int guard = 0; guard < 400; ++guard) {
        CStandings::CPlayoffState state;
        int month = 0, day = 0, slot = 0;
        bool found = false;
        auto s = std::make_unique<CStandings>();
        s->NextPlayoffGame(f.Folder(), f.league, state, month, day, slot, found);
        if (!found) {
            const std::vector<std::string> report = Report(f);
            s = std::make_unique<CStandings>();
            s->NextPlayoffGame(f.Folder(), f.league, state, month, day, slot, found);
            if (!found)
                break;
            EXPECT_EQ(Count(report, "*** End of playoffs ***"), 0) << "before round " << state.round;
            EXPECT_EQ(Count(report, "*** Round " + std::to_string(state.round - 1) + " completed ***"), 1);
        }
        const bool visitorWins = (s->m_nNextVisitor * 13 + s->m_nNextHome * 7 + game++) % 5 < 2;
        s->StorePlayoffResult(f.SchedulePath(), day, slot, s->m_nNextVisitor, visitorWins ? 101 : 99,
                              s->m_nNextVisitorWins, s->m_nNextHome, visitorWins ? 99 : 101, s->m_nNextHomeWins);
    }

    const std::vector<std::vector<Series>> bracket = Bracket(ReadScheduleBytes(f.SchedulePath()));
    ASSERT_EQ(static_cast<int>(bracket.size()), rounds);
    if (rounds == 0) {
        // A field of one: no series, the report says so, and the season ends without a champion.
        EXPECT_EQ(fieldSize, 1);
        EXPECT_EQ(Report(f), std::vector<std::string>{"No playoff scheduled for the league fixture"});
        auto summary = std::make_unique<CStandings>();
        for (int t = 0; t < f.header.teamCount; ++t)
            summary->m_strTeamName[t] = f.header.teams[t].name;
        summary->m_strDataFolder = f.Folder();
        summary->m_strLeagueName = f.league;
        summary->m_nSeasonYear = 2001;
        summary->WriteSeasonSummary();
        for (int t = 0; t < f.header.teamCount; ++t)
            EXPECT_FALSE(summary->m_rows[t].m_bChampion) << t;
        return;
    }
    Teams field;
    for (const Series& s : bracket[0])
        field.insert({s.a, s.b});
    EXPECT_EQ(static_cast<int>(field.size()), fieldSize);
    EXPECT_EQ(field, ExpectedField(league, rule));
    // Every series is decided, and series k of a round is the winners of series 2k and
    // 2k + 1 of the round before it, down to a final of one series.
    for (int r = 0; r < rounds; ++r) {
        EXPECT_EQ(static_cast<int>(bracket[r].size()), fieldSize >> (r + 1)) << "round " << r + 1;
        for (size_t k = 0; k < bracket[r].size(); ++k) {
            const Series& s = bracket[r][k];
            EXPECT_TRUE(s.winner == s.a || s.winner == s.b) << "round " << r + 1 << " series " << k;
            if (r > 0 && 2 * k + 1 < bracket[r - 1].size()) {
                EXPECT_EQ((Teams{s.a, s.b}), (Teams{bracket[r - 1][2 * k].winner, bracket[r - 1][2 * k + 1].winner}))
                    << "round " << r + 1 << " series " << k;
            }
        }
    }
    ASSERT_EQ(bracket.back().size(), 1u);
    const int champion = bracket.back()[0].winner;
    ASSERT_GT(champion, 0);
    const std::string championName = f.header.teams[champion - 1].name;

    const std::vector<std::string> report = Report(f);
    EXPECT_EQ(Count(report, "*** End of playoffs ***"), 1);
    EXPECT_EQ(Count(report, championName + " win the fixture league championship"), 1);
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[report.size() - 2], "*** End of playoffs ***");

    auto summary = std::make_unique<CStandings>();
    for (int t = 0; t < f.header.teamCount; ++t)
        summary->m_strTeamName[t] = f.header.teams[t].name;
    summary->m_strDataFolder = f.Folder();
    summary->m_strLeagueName = f.league;
    summary->m_nSeasonYear = 2001;
    summary->WriteSeasonSummary();
    Teams champions, playoffTeams;
    for (int t = 1; t <= f.header.teamCount; ++t) {
        if (summary->m_rows[t - 1].m_bChampion)
            champions.insert(t);
        if (summary->m_rows[t - 1].m_bPlayoffTeam)
            playoffTeams.insert(t);
    }
    EXPECT_EQ(champions, Teams{champion});
    EXPECT_EQ(playoffTeams, field);
    // History > Team Results reads the same file.
    const std::vector<std::string> history = ReadTextLines(LeagueFilePath(f.Folder(), f.league, ".his"));
    int credited = 0;
    for (int t = 0; t < f.header.teamCount; ++t) {
        const auto h = CTeamHistoryDlg::ReadTeamHistory(history, f.header.teams[t].name);
        credited += h.championships;
        EXPECT_EQ(h.championships, t + 1 == champion ? 1 : 0) << f.header.teams[t].name;
        EXPECT_EQ(h.playoffs, field.count(t + 1) ? 1 : 0) << f.header.teams[t].name;
    }
    EXPECT_EQ(credited, 1);
}

}  // namespace

TEST(PlayoffShapes, EveryShapeSetupLeagueAllowsPlaysItsRuleToOneChampion)
{
    int shapes = 0;
    for (const auto& layout : kLayouts) {
        for (const std::string& rule : CSetupLeagueDlg::QualifierRules(layout)) {
            const int fieldSize = CSetupLeagueDlg::PlayoffTeams(rule, layout);
            // Each round takes one of the formats offered, a different one from shape to shape.
            std::string formats[4];
            int rounds = 0;
            for (int r = 0; r < 4; ++r) {
                const std::vector<std::string> offered = CSetupLeagueDlg::RoundFormats(fieldSize, r + 1);
                formats[r] = offered[static_cast<size_t>(shapes + r) % offered.size()];
                rounds += formats[r] != "None";
            }
            ++shapes;
            SCOPED_TRACE(rule + " over divisions " + std::to_string(layout[0]) + "/" + std::to_string(layout[1]) + "/" +
                         std::to_string(layout[2]) + "/" + std::to_string(layout[3]) + ", " + std::to_string(rounds) +
                         " rounds");
            PlayShape(layout, rule, formats, rounds);
        }
    }
    EXPECT_GE(shapes, 40);
}
