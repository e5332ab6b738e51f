#include "season/Standings.h"
#include "platform/FileStream.h"
#include "season/StandingsDlg.h"
#include "support/SeasonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Loaded {
    std::unique_ptr<CStandings> standings = std::make_unique<CStandings>();
    CLeagueStructure names;
};

Loaded Load(const SeasonFixture& f)
{
    f.Write();
    Loaded l;
    l.standings->LoadLeague(f.Folder(), f.league, l.names);
    return l;
}

// Team numbers of the rows that belong to a group, in row order.
std::vector<int> GroupOrder(const CStandings& s, const std::string& group)
{
    std::vector<int> order;
    for (int p = 0; p < 32; ++p)
        if (s.m_rows[p].m_strDivision == group || s.m_rows[p].m_strConference == group)
            order.push_back(s.m_rows[p].m_nTeamIndex + 1);
    return order;
}

}  // namespace

TEST(Standings, RecordsFromTheSeasonGrid)
{
    SeasonFixture f;
    const int a = f.AddTeam("Aces", 0, "Player");
    const int b = f.AddTeam("Bees", 0);
    const int c = f.AddTeam("Cats", 1);
    const int d = f.AddTeam("Dogs", 2);
    f.Game(0, 0, 0, a, b, 100, 90);  // A wins on the road, division game
    f.Game(0, 0, 1, c, a, 80, 85);   // A wins at home, conference game
    f.Game(0, 1, 0, a, d, 70, 90);   // A loses on the road, other conference
    f.Game(0, 1, 1, b, c, 90, 90);   // a tie counts for nobody
    f.Game(0, 2, 0, d, b);           // unplayed: the next game's date
    f.Game(1, 5, 3, b, a, 101, 98);  // B wins on the road
    f.Game(2, 0, 0, 45 * 100 + 1 + 0, 0 + 0, 0, 0);
    f.Game(2, 0, 1, 45, a, 100, 90);                                  // visitor 0: no game
    f.schedule.replace(SeasonCellOffset(2, 0, 2), 10, "4501100 90");  // team 45: outside the league
    const Loaded l = Load(f);
    const CStandings& s = *l.standings;

    EXPECT_EQ(l.names.qualifier, "1 team per conference");
    EXPECT_EQ(l.names.division[3], "Pacific");
    EXPECT_EQ(s.m_nNextMonth, 0);
    EXPECT_EQ(s.m_nNextDay, 2);
    EXPECT_EQ(s.m_gameCode[1][5][3], b * 100 + a);
    EXPECT_EQ(s.m_gameResult[1][5][3], 101098);

    const CTeamStanding& ra = s.m_rows[a - 1];
    EXPECT_EQ(ra.m_strTeam, "Aces");
    EXPECT_EQ(ra.m_control, TeamController::User);
    EXPECT_EQ(ra.m_strConference, "East");
    EXPECT_EQ(ra.m_strDivision, "Atlantic");
    EXPECT_EQ(ra.m_nTeamIndex, 0);
    EXPECT_EQ(ra.m_nRecord, 202);
    EXPECT_EQ(ra.m_nWins, 2);
    EXPECT_EQ(ra.m_nLosses, 2);
    EXPECT_EQ(ra.m_nRoadRecord, 101);
    EXPECT_EQ(ra.m_nHomeRecord, 101);
    EXPECT_EQ(ra.m_nDivisionRecord, 101);
    EXPECT_EQ(ra.m_nConferenceRecord, 201);
    EXPECT_EQ(ra.m_nVersus[b], 101);
    EXPECT_EQ(ra.m_nVersus[c], 100);
    EXPECT_EQ(ra.m_nVersus[d], 1);
    EXPECT_DOUBLE_EQ(ra.m_dWinPct, 0.5);
    EXPECT_DOUBLE_EQ(ra.m_dDivisionPct, 0.5);
    EXPECT_DOUBLE_EQ(ra.m_dConferencePct, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(ra.m_dVersusPct[c], 1.0);
    EXPECT_EQ(ra.m_nWinMargin, 0);

    const CTeamStanding& rb = s.m_rows[b - 1];
    EXPECT_EQ(rb.m_nRecord, 101);
    EXPECT_EQ(rb.m_nHomeRecord, 1);
    EXPECT_EQ(rb.m_nRoadRecord, 100);
    EXPECT_EQ(s.m_rows[c - 1].m_nRecord, 1);
    const CTeamStanding& rd = s.m_rows[d - 1];
    EXPECT_EQ(rd.m_nRecord, 100);
    EXPECT_EQ(rd.m_nConferenceRecord, 0);
    EXPECT_DOUBLE_EQ(rd.m_dConferencePct, 0.0);  // no games: 0, not a division by zero
    EXPECT_TRUE(s.m_rows[4].m_strTeam.empty());
    EXPECT_EQ(s.m_rows[4].m_nRecord, 0);
}

TEST(Standings, MissingHeaderStillLoadsTheGrid)
{
    SeasonFixture f;
    f.Game(3, 4, 5, 102 / 100, 2);
    f.Write();
    CFileStream::Remove(f.HeaderPath());
    auto s = std::make_unique<CStandings>();
    CLeagueStructure names;
    names.qualifier = "kept";
    s->LoadLeague(f.Folder(), f.league, names);
    EXPECT_EQ(names.qualifier, "kept");
    EXPECT_EQ(s->m_nNextMonth, 3);
    EXPECT_EQ(s->m_nNextDay, 4);
    EXPECT_TRUE(s->m_rows[0].m_strTeam.empty());
}

TEST(Standings, BetterPercentageFirst)
{
    SeasonFixture f;
    const int a = f.AddTeam("A", 0);
    const int b = f.AddTeam("B", 0);
    const int c = f.AddTeam("C", 0);
    const int x = f.AddTeam("X", 3);
    f.Results(a, x, 1, 3);
    f.Results(b, x, 3, 1);
    f.Results(c, x, 2, 2);
    Loaded l = Load(f);
    l.standings->SortGroup("Atlantic");
    EXPECT_EQ(GroupOrder(*l.standings, "Atlantic"), (std::vector<int>{b, c, a}));
    EXPECT_EQ(l.standings->m_rows[3].m_nTeamIndex + 1, x);  // outside the group: not moved
}

TEST(Standings, EqualPercentageGoesByMargin)
{
    SeasonFixture f;
    const int a = f.AddTeam("Thirty-Ten", 0);
    const int b = f.AddTeam("Forty-Five-Fifteen", 0);
    const int x = f.AddTeam("X", 3);
    f.Results(a, x, 30, 10);
    f.Results(b, x, 45, 15);
    Loaded l = Load(f);
    l.standings->SortGroup("Atlantic");
    EXPECT_EQ(GroupOrder(*l.standings, "Atlantic"), (std::vector<int>{b, a}));
}

TEST(Standings, EqualPercentageAndMarginGoesByDivisionPercentage)
{
    SeasonFixture f;
    const int b = f.AddTeam("Forty-Forty", 0);
    const int a = f.AddTeam("Forty-One", 0);
    const int e = f.AddTeam("Rival", 0);
    const int x = f.AddTeam("X", 3);
    f.Results(a, e, 2, 0);
    f.Results(a, x, 39, 41);
    f.Results(b, e, 0, 2);
    f.Results(b, x, 40, 38);
    Loaded l = Load(f);
    EXPECT_DOUBLE_EQ(l.standings->m_rows[a - 1].m_dWinPct, l.standings->m_rows[b - 1].m_dWinPct);
    l.standings->SortGroup("Atlantic");
    EXPECT_EQ(GroupOrder(*l.standings, "Atlantic"), (std::vector<int>{a, e, b}));
}

TEST(Standings, EqualDivisionPercentageGoesByConferencePercentage)
{
    SeasonFixture f;
    const int b = f.AddTeam("B", 0);
    const int a = f.AddTeam("A", 0);
    const int e = f.AddTeam("E", 0);
    const int c = f.AddTeam("C", 1);
    const int x = f.AddTeam("X", 3);
    f.Results(a, e, 1, 1);
    f.Results(a, c, 2, 0);
    f.Results(a, x, 0, 2);
    f.Results(b, e, 1, 1);
    f.Results(b, c, 0, 2);
    f.Results(b, x, 2, 0);
    Loaded l = Load(f);
    l.standings->SortGroup("Atlantic");
    EXPECT_EQ(GroupOrder(*l.standings, "Atlantic"), (std::vector<int>{a, e, b}));
}

TEST(Standings, ConferenceGroupGoesByConferencePercentage)
{
    SeasonFixture f;
    const int b = f.AddTeam("B", 0);
    const int a = f.AddTeam("A", 1);
    const int x = f.AddTeam("X", 3);
    f.Results(a, b, 1, 0);
    f.Results(a, x, 0, 1);
    f.Results(b, x, 1, 0);
    Loaded l = Load(f);
    l.standings->SortGroup("East");
    EXPECT_EQ(GroupOrder(*l.standings, "East"), (std::vector<int>{a, b}));
}

TEST(Standings, IdenticalRecordsGoByHeadToHead)
{
    SeasonFixture f;
    const int a = f.AddTeam("A", 0);
    const int b = f.AddTeam("B", 0);
    const int c = f.AddTeam("C", 0);
    f.Results(b, a, 1, 0);
    f.Results(a, c, 1, 0);
    f.Results(c, b, 1, 0);
    Loaded l = Load(f);
    l.standings->SortGroup("Atlantic");
    // A falls behind B, who beat it; A beat C, so it stays ahead of C.
    EXPECT_EQ(GroupOrder(*l.standings, "Atlantic"), (std::vector<int>{b, a, c}));
}

TEST(Standings, DivisionLeaderRanksAboveABetterConferenceRival)
{
    SeasonFixture f;
    const int a = f.AddTeam("A", 0);
    const int b = f.AddTeam("B", 0);
    const int c = f.AddTeam("C", 1);
    const int x = f.AddTeam("X", 3);
    f.Results(b, x, 8, 2);
    f.Results(a, x, 9, 1);
    f.Results(c, x, 3, 7);
    Loaded l = Load(f);
    CStandings& s = *l.standings;
    for (const std::string& d : l.names.division)
        s.SortGroup(d);
    s.MarkDivisionLeaders(l.names.division);
    EXPECT_TRUE(s.m_rows[0].m_bDivisionLeader);
    EXPECT_EQ(s.m_rows[0].m_nTeamIndex + 1, a);
    EXPECT_FALSE(s.m_rows[1].m_bDivisionLeader);
    s.SortGroup("East");
    EXPECT_EQ(GroupOrder(s, "East"), (std::vector<int>{a, c, b}));
}

TEST(Standings, LeaderAndBetterMarginEachPassTheOtherFromBelow)
{
    // The passes are not a strict ordering: with equal percentages the leader mark and the
    // better margin each win, so whichever of the two is listed later moves up.
    SeasonFixture f;
    const int leader = f.AddTeam("Leader", 1);
    const int other = f.AddTeam("Other", 0);
    const int x = f.AddTeam("X", 3);
    f.Results(leader, x, 30, 10);
    f.Results(other, x, 45, 15);
    Loaded l = Load(f);
    CStandings& s = *l.standings;
    s.m_rows[leader - 1].m_bDivisionLeader = true;
    s.SortGroup("East");
    EXPECT_EQ(GroupOrder(s, "East"), (std::vector<int>{other, leader}));

    SeasonFixture g;
    const int other2 = g.AddTeam("Other", 0);
    const int leader2 = g.AddTeam("Leader", 1);
    const int y = g.AddTeam("X", 3);
    g.Results(leader2, y, 30, 10);
    g.Results(other2, y, 45, 15);
    Loaded m = Load(g);
    m.standings->m_rows[leader2 - 1].m_bDivisionLeader = true;
    m.standings->SortGroup("East");
    EXPECT_EQ(GroupOrder(*m.standings, "East"), (std::vector<int>{leader2, other2}));
}

TEST(Standings, HundredLossesDoNotReadAsAWin)
{
    SeasonFixture f;
    const int loser = f.AddTeam("Loser", 0);
    const int winner = f.AddTeam("Winner", 0);
    const int x = f.AddTeam("X", 3);
    f.Results(loser, x, 0, 100);
    f.Results(winner, x, 1, 0);
    Loaded l = Load(f);
    const CTeamStanding& r = l.standings->m_rows[loser - 1];
    EXPECT_EQ(r.m_nRecord, 100);  // the packed form as the files keep it
    EXPECT_EQ(r.m_nWins, 0);
    EXPECT_EQ(r.m_nLosses, 100);
    EXPECT_DOUBLE_EQ(r.m_dWinPct, 0.0);
    EXPECT_EQ(r.m_nWinMargin, -100);
    l.standings->SortGroup("Atlantic");
    EXPECT_EQ(GroupOrder(*l.standings, "Atlantic"), (std::vector<int>{winner, loser}));
}

TEST(Standings, QualifierRulesAndRoundCount)
{
    struct Case {
        const char* rule;
        bool perConference;
        int count;
    };
    const Case cases[] = {
        {"1 team per conference", true, 1},  {"2 teams per conference", true, 2},
        {"4 teams per conference", true, 4}, {"8 teams per conference", true, 8},
        {"1 team per division", false, 1},   {"2 teams per division", false, 2},
        {"4 teams per division", false, 4},  {"", false, 1},
        {"8 teams per division", false, 1},
    };
    for (const Case& c : cases) {
        int count = 1;
        EXPECT_EQ(CStandings::ParseQualifier(count, c.rule), c.perConference) << c.rule;
        EXPECT_EQ(count, c.count) << c.rule;
    }
    auto s = std::make_unique<CStandings>();
    struct Rounds {
        std::string f[4];
        int rounds;
    };
    const Rounds rounds[] = {
        {{"None", "4 of 7", "4 of 7", "4 of 7"}, 0},   {{"1 of 1", "None", "4 of 7", "4 of 7"}, 1},
        {{"2 of 3", "3 of 5", "None", "None"}, 2},     {{"2 of 3", "3 of 5", "4 of 7", "None"}, 3},
        {{"4 of 7", "4 of 7", "4 of 7", "4 of 7"}, 4},
    };
    for (const Rounds& r : rounds) {
        s->SetRoundCount(r.f);
        EXPECT_EQ(s->m_nRounds, r.rounds);
    }
}

namespace {

// 32 teams, eight per division; the lower team number wins every meeting, so team 1 is best.
SeasonFixture& RoundRobin(SeasonFixture& f)
{
    for (int t = 0; t < 32; ++t)
        f.AddTeam("Team " + std::to_string(t + 1), t / 8);
    for (int a = 1; a <= 32; ++a)
        for (int b = a + 1; b <= 32; ++b)
            f.Results(a, b, 1, 0);
    return f;
}

std::vector<int> Bracket(const CStandings& s, int n)
{
    std::vector<int> teams;
    for (int p = 0; p < n; ++p)
        teams.push_back(s.m_rows[p].m_strTeam.empty() ? 0 : s.m_rows[p].m_nTeamIndex + 1);
    return teams;
}

}  // namespace

TEST(Standings, EightPerConferencePairsTheSeedsFirstAgainstLast)
{
    SeasonFixture f;
    RoundRobin(f).SetRule("8 teams per conference");
    Loaded l = Load(f);
    CStandings& s = *l.standings;
    s.RankForPlayoffs(l.names);
    // Division leaders head each conference, then the others by record.
    const int seeds[16] = {1, 9, 2, 3, 4, 5, 6, 7, 17, 25, 18, 19, 20, 21, 22, 23};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(s.m_seedRows[i].m_nTeamIndex + 1, seeds[i]) << i;
    const int order[16] = {0, 7, 3, 4, 1, 6, 2, 5, 8, 15, 11, 12, 9, 14, 10, 13};
    std::vector<int> expected;
    for (int p : order)
        expected.push_back(seeds[p]);
    EXPECT_EQ(Bracket(s, 16), expected);
}

TEST(Standings, BracketOrderOfEveryRule)
{
    struct Case {
        const char* rule;
        std::vector<int> bracket;
    };
    const Case cases[] = {
        {"1 team per conference", {1, 17, 0, 0}},
        {"2 teams per conference", {1, 9, 17, 25, 0}},
        {"4 teams per conference", {1, 3, 9, 2, 17, 19, 25, 18, 0}},
        {"1 team per division", {1, 9, 17, 25, 0}},
        {"2 teams per division", {1, 2, 9, 10, 17, 18, 25, 26, 0}},
        {"4 teams per division", {1, 4, 2, 3, 9, 12, 10, 11, 17, 20, 18, 19, 25, 28, 26, 27}},
    };
    for (const Case& c : cases) {
        SeasonFixture f;
        RoundRobin(f).SetRule(c.rule);
        Loaded l = Load(f);
        l.standings->RankForPlayoffs(l.names);
        EXPECT_EQ(Bracket(*l.standings, static_cast<int>(c.bracket.size())), c.bracket) << c.rule;
    }

    // A count that no rule gives leaves the bracket empty, the seed list still filled.
    SeasonFixture f;
    RoundRobin(f);
    Loaded l = Load(f);
    l.standings->SelectPlayoffField(true, 3, l.names.conference, l.names.division);
    EXPECT_EQ(Bracket(*l.standings, 16), std::vector<int>(16, 0));
    EXPECT_EQ(l.standings->m_seedRows[3].m_nTeamIndex + 1, 17);
}

// A tied division race, ranked by hand. Atlantic: A1, A2 and A3 are all 1-1 with the same
// division and conference records; A2 beat A1, A1 beat A3, A3 beat A2. Between them in the header
// stands C of the Central (1-0, its only team). By hand: the Atlantic's rows in header order
// A1, A2, A3 tie on every key, so the exchange pass leaves them; head-to-head, A2 passes A1 and
// A1 stays ahead of A3: A2, A1, A3, and A2 leads. The conference puts the leaders first (C at
// 1.000 before A2), then A1 and A3 as they tie: C, A2, A1, A3. The standings screen names the
// same leader whichever group it showed before.
TEST(Standings, ATiedDivisionRaceIsSeededAsTheStandingsShowIt)
{
    SeasonFixture f;
    const int a1 = f.AddTeam("A1", 0);
    const int c = f.AddTeam("C", 1);
    const int a2 = f.AddTeam("A2", 0);
    const int a3 = f.AddTeam("A3", 0);
    const int x = f.AddTeam("X", 2);
    f.Results(a2, a1, 1, 0);
    f.Results(a1, a3, 1, 0);
    f.Results(a3, a2, 1, 0);
    f.Results(c, x, 1, 0);
    f.SetRule("4 teams per conference");
    Loaded l = Load(f);
    CStandings& s = *l.standings;
    s.RankForPlayoffs(l.names);
    std::vector<int> seeds;
    for (int i = 0; i < 4; ++i)
        seeds.push_back(s.m_seedRows[i].m_nTeamIndex + 1);
    EXPECT_EQ(seeds, (std::vector<int>{c, a2, a1, a3}));
    EXPECT_TRUE(s.m_seedRows[1].m_bDivisionLeader);
    EXPECT_FALSE(s.m_seedRows[2].m_bDivisionLeader);

    for (const char* before : {"", "East Conference", "Central Division"}) {
        SCOPED_TRACE(before);
        auto dlg = std::make_unique<CStandingsDlg>();
        dlg->m_strDataFolder = f.Folder();
        dlg->m_strLeagueName = f.league;
        dlg->LoadRecords();
        if (*before)
            dlg->OrderGroup(before);
        std::vector<int> shown;
        for (int row : dlg->OrderGroup("Atlantic Division"))
            shown.push_back(dlg->m_rows[row].teamIndex + 1);
        EXPECT_EQ(shown, (std::vector<int>{a2, a1, a3}));
    }
}
