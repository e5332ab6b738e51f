/*
 * Tests the playoffs from seeding to champion, with the schedule file as the link between the
 * steps. The fixture's results are ranked, the first-round pairings are written to the file, and
 * then NextPlayoffGame and StorePlayoffResult take turns on it. Helpers use a fresh CStandings for
 * each step, so what carries over between games has to be in the file. A round takes seven rows,
 * one per possible game, with a column per series, so row 7 is game 1 of round 2. Once a round is
 * complete, one search finds no game but writes the next round, and the following search finds its
 * first game.
 */
#include "platform/FileStream.h"
#include "season/Standings.h"
#include "support/SeasonFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

TEST(Playoffs, SeriesCodes)
{
    struct Case {
        int round, rounds;
        const char* format;
        const char* code;
    };
    // A code holds the wins needed, the most games, and then one digit per game, 1 where the team
    // with home court plays at home. "471100011" reads as 4, 7 and 1100011. For four of seven the
    // pattern depends on the round: 1100011 in the last one, 1100101 before it. None and an
    // unknown format give an empty code.
    const Case cases[] = {
        {4, 4, "4 of 7", "471100011"}, {2, 2, "4 of 7", "471100011"}, {1, 1, "4 of 7", "471100011"},
        {1, 4, "4 of 7", "471100101"}, {3, 4, "4 of 7", "471100101"}, {2, 3, "3 of 5", "3511001"},
        {1, 2, "2 of 3", "23011"},     {1, 1, "1 of 1", "111"},       {1, 2, "None", ""},
        {1, 2, "4 of 8", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CStandings::SeriesCode(c.round, c.rounds, c.format), c.code) << c.format << " " << c.round;
}

namespace {

// 32 teams, eight per division; the lower team number wins every regular-season meeting.
void PlayRoundRobin(SeasonFixture& f)
{
    // Teams 1-16 form one conference and 17-32 the other. No two records are equal, from 31 wins
    // for team 1 down to none for team 32, so seeding and home court never come down to a
    // tie-break.
    for (int t = 0; t < 32; ++t)
        f.AddTeam("Team " + std::to_string(t + 1), t / 8);
    for (int a = 1; a <= 32; ++a)
        for (int b = a + 1; b <= 32; ++b)
            f.Results(a, b, 1, 0);
}

// Start Playoffs: rank, write the matchups, find the first game.
void StartPlayoffs(const SeasonFixture& f)
{
    // The files must exist before LoadLeague reads the folder, so teams, results and the playoff
    // rule have to be set on the fixture before this function is called. The matchups in turn need
    // the round count and formats that loading and ranking supply.
    f.Write();
    auto s = std::make_unique<CStandings>();
    CLeagueStructure names;
    s->LoadLeague(f.Folder(), f.league, names);
    s->RankForPlayoffs(names);
    s->WritePlayoffMatchups(f.SchedulePath(), s->m_nRounds, names.roundFormat);
}

struct Found {
    bool found = false;
    CStandings::CPlayoffState state;
    int month = -1, day = -1, slot = -1;
    int visitor = 0, home = 0, visitorWins = 0, homeWins = 0;
};

// A search is more than a read: when the current round is finished it writes the next one to the
// file, so two calls in a row can give different answers.
Found Next(const SeasonFixture& f)
{
    auto s = std::make_unique<CStandings>();
    Found r;
    s->NextPlayoffGame(f.Folder(), f.league, r.state, r.month, r.day, r.slot, r.found);
    r.visitor = s->m_nNextVisitor;
    r.home = s->m_nNextHome;
    r.visitorWins = s->m_nNextVisitorWins;
    r.homeWins = s->m_nNextHomeWins;
    // The team numbers and the cell in month 12 are two outputs of one search and have to agree.
    if (r.found) {
        EXPECT_EQ(s->m_gameCode[12][r.day][r.slot], r.visitor * 100 + r.home);
    }
    return r;
}

// row is the day index within month 12 and series the slot. Rows run on through the rounds, while
// series numbers start again at 0 in each.
struct Game {
    int round, row, series, visitor, home;
    bool visitorWon;
};

struct PlayoffRun {
    std::vector<Game> games;
    std::vector<int> roundsAdvancedAfterGame;  // index of the game after which a round advanced
    int champion = 0;
};

// Plays the playoffs as the game loop does: find a game (twice when the first call finds
// none), then at the final buzzer find it again and store the result.
PlayoffRun Play(const SeasonFixture& f, const std::function<bool(int visitor, int home)>& visitorWins)
{
    PlayoffRun run;
    // The largest bracket has 8 + 4 + 2 + 1 = 15 series of at most seven games, 105 in all, so 200
    // passes are enough. The limit keeps a search that goes on finding games from hanging the
    // test.
    for (int guard = 0; guard < 200; ++guard) {
        Found g = Next(f);
        if (!g.found) {
            // A first miss can mean that a round just ended and the next was written, in which
            // case this second search finds a game. Two misses in a row end the playoffs.
            g = Next(f);
            if (g.found)
                run.roundsAdvancedAfterGame.push_back(static_cast<int>(run.games.size()));
        }
        if (!g.found || g.state.round > g.state.rounds || (g.state.round == 0 && g.state.rounds == 0))
            break;
        EXPECT_EQ(g.month, 12);
        // Rows 0-6 belong to round 1, 7-13 to round 2, and so on.
        EXPECT_EQ(g.day / 7 + 1, g.state.round);

        auto s = std::make_unique<CStandings>();
        Found again;
        // Repeated in the object that will store the result, because its m_nNext fields supply the
        // teams and their wins so far. Nothing was stored since the first search, so it must land
        // on the same cell.
        s->NextPlayoffGame(f.Folder(), f.league, again.state, again.month, again.day, again.slot, again.found);
        EXPECT_TRUE(again.found);
        EXPECT_EQ(again.day, g.day);
        EXPECT_EQ(again.slot, g.slot);
        const bool vWon = visitorWins(g.visitor, g.home);
        s->StorePlayoffResult(f.SchedulePath(), g.day, g.slot, s->m_nNextVisitor, vWon ? 101 : 99,
                              s->m_nNextVisitorWins, s->m_nNextHome, vWon ? 99 : 101, s->m_nNextHomeWins);
        run.games.push_back({g.state.round, g.day, g.slot, g.visitor, g.home, vWon});
        // Overwritten after each game, so what remains is the winner of the last one, which
        // decides the title.
        run.champion = vWon ? g.visitor : g.home;
    }
    return run;
}

// After the round robin the lower number is also the better record, so the favourite wins at home
// and away.
bool LowerNumberWins(int visitor, int home) { return visitor < home; }
bool HomeWins(int, int) { return false; }

// rounds follows from halving the series: 8, 4, 2, 1 makes four rounds. Formats past the last
// round are "None".
struct Shape {
    const char* rule;
    const char* formats[4];
    int seriesInRound1;
    int rounds;
};

const Shape kShapes[] = {
    {"1 team per conference", {"4 of 7", "None", "None", "None"}, 1, 1},
    {"2 teams per conference", {"3 of 5", "4 of 7", "None", "None"}, 2, 2},
    {"4 teams per conference", {"2 of 3", "3 of 5", "4 of 7", "None"}, 4, 3},
    {"8 teams per conference", {"4 of 7", "4 of 7", "4 of 7", "4 of 7"}, 8, 4},
    {"1 team per division", {"1 of 1", "1 of 1", "None", "None"}, 2, 2},
    {"2 teams per division", {"2 of 3", "4 of 7", "1 of 1", "None"}, 4, 3},
    {"4 teams per division", {"1 of 1", "2 of 3", "3 of 5", "4 of 7"}, 8, 4},
};

// In "4 of 7" the first character gives the wins needed and the sixth the most games. "None" has
// no such digits, so the callers stop at shape.rounds.
int WinsNeeded(const char* format) { return format[0] - '0'; }
int MostGames(const char* format) { return std::string(format) == "1 of 1" ? 1 : format[5] - '0'; }

}  // namespace

TEST(Playoffs, SweepsRunEveryBracketToItsChampion)
{
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.rule);
        SeasonFixture f;
        PlayRoundRobin(f);
        f.SetRule(shape.rule, shape.formats[0], shape.formats[1], shape.formats[2], shape.formats[3]);
        StartPlayoffs(f);
        // That is 72046 bytes plus 672 for round 1. Each later round adds another 672 when it is
        // written, so a four-round bracket ends at 74734.
        EXPECT_EQ(CFileStream::LengthOf(f.SchedulePath()), 72718);

        const PlayoffRun run = Play(f, LowerNumberWins);
        // The best team wins every game, so every series is a sweep.
        int expectedGames = 0;
        // The number of series halves each round: "2 teams per conference" gives 2 x 3 + 1 x 4 =
        // 10 games.
        for (int r = 0, series = shape.seriesInRound1; r < shape.rounds; ++r, series /= 2)
            expectedGames += series * WinsNeeded(shape.formats[r]);
        EXPECT_EQ(static_cast<int>(run.games.size()), expectedGames);
        EXPECT_EQ(run.champion, 1);
        // No round follows the last, hence one advance fewer than there are rounds.
        EXPECT_EQ(static_cast<int>(run.roundsAdvancedAfterGame.size()), shape.rounds - 1);
        EXPECT_EQ(CFileStream::LengthOf(f.SchedulePath()), 72046 + 672 * shape.rounds);

        // Within a round every series plays game 1 before any plays game 2, and no team is in
        // two series of one round.
        std::map<int, std::set<int>> teamsOfRound;
        // Keyed by round as well, since series 0 exists in each round.
        std::map<std::pair<int, int>, int> gamesOfSeries;
        int lastRow = -1;
        for (const Game& g : run.games) {
            // Rows that never go back mean that the search goes across the series before it goes
            // down to the next game.
            EXPECT_GE(g.row, lastRow);
            lastRow = g.row;
            ++gamesOfSeries[{g.round, g.series}];
            teamsOfRound[g.round].insert(g.visitor);
            teamsOfRound[g.round].insert(g.home);
        }
        for (const auto& [key, games] : gamesOfSeries)
            EXPECT_EQ(games, WinsNeeded(shape.formats[key.first - 1]));
        // The set drops repeats, so a team in two series would leave the count short. Eight
        // first-round series give 16, 8, 4 and 2 teams.
        for (int r = 1; r <= shape.rounds; ++r)
            EXPECT_EQ(static_cast<int>(teamsOfRound[r].size()), 2 * (shape.seriesInRound1 >> (r - 1)));

        // Nothing is left: further searches find no game and do not advance.
        EXPECT_FALSE(Next(f).found);
        EXPECT_FALSE(Next(f).found);
    }
}

TEST(Playoffs, HomeTeamsWinningPlayEverySeriesToTheLastGame)
{
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.rule);
        SeasonFixture f;
        PlayRoundRobin(f);
        f.SetRule(shape.rule, shape.formats[0], shape.formats[1], shape.formats[2], shape.formats[3]);
        StartPlayoffs(f);
        // The longer patterns give the team with home court one home game more than its opponent,
        // so with home wins the series is level before the last game. In 1100101 it stands at 2-2,
        // 3-2 and 3-3, and game 7 decides.
        const PlayoffRun run = Play(f, HomeWins);
        int expectedGames = 0;
        // Series count at full length here: four rounds of "4 of 7" make 15 x 7 = 105 games.
        for (int r = 0, series = shape.seriesInRound1; r < shape.rounds; ++r, series /= 2)
            expectedGames += series * MostGames(shape.formats[r]);
        EXPECT_EQ(static_cast<int>(run.games.size()), expectedGames);
        // Home court goes to the better record, so the best team still takes the title.
        EXPECT_EQ(run.champion, 1);
    }
}

TEST(Playoffs, RoundAdvancesOnTheCallAfterItsLastResult)
{
    SeasonFixture f;
    PlayRoundRobin(f);
    f.SetRule("2 teams per conference", "1 of 1", "2 of 3", "None", "None");
    StartPlayoffs(f);
    // Round 1: two one-game series, 1 v 9 and 17 v 25.
    for (int k = 0; k < 2; ++k) {
        Found g = Next(f);
        ASSERT_TRUE(g.found);
        EXPECT_EQ(g.day, 0);
        EXPECT_EQ(g.slot, k);
        EXPECT_EQ(g.state.round, 1);
        auto s = std::make_unique<CStandings>();
        // The home side wins 90-80, which settles a one-game series at once.
        s->StorePlayoffResult(f.SchedulePath(), g.day, g.slot, g.visitor, 80, g.visitorWins, g.home, 90, g.homeWins);
    }
    // Both results are in and the file has not grown, so storing a result does not start the next
    // round. The search below does: it reports no game, but its state already shows round 2 and
    // the file is 672 bytes longer.
    EXPECT_EQ(CFileStream::LengthOf(f.SchedulePath()), 72718);
    const Found advancing = Next(f);
    EXPECT_FALSE(advancing.found);
    EXPECT_EQ(advancing.state.round, 2);
    EXPECT_TRUE(advancing.state.anyResult);
    EXPECT_EQ(CFileStream::LengthOf(f.SchedulePath()), 73390);
    const Found first = Next(f);
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.state.round, 2);
    EXPECT_EQ(first.day, 7);
    EXPECT_EQ(first.slot, 0);
    // The winners of series 0 and 1 meet; the better record has home court, which in a best
    // of three makes it the visitor of game 1.
    EXPECT_EQ(first.visitor, 1);
    EXPECT_EQ(first.home, 17);
    const std::string bytes = ReadScheduleBytes(f.SchedulePath());
    EXPECT_EQ(bytes.substr(72041, 2), "22");
    // The pattern for two of three is 011: team 1 visits in row 7 and is at home in rows 8 and 9.
    // The final is a single series, so the cell beside it stays empty.
    EXPECT_EQ(PlayoffCellAt(bytes, 8, 0).home, 1);
    EXPECT_EQ(PlayoffCellAt(bytes, 9, 0).home, 1);
    EXPECT_FALSE(PlayoffCellAt(bytes, 7, 1).IsGame());
}

TEST(Playoffs, SweepLeavesLaterGamesUnplayedAndUnoffered)
{
    SeasonFixture f;
    PlayRoundRobin(f);
    f.SetRule("1 team per conference", "4 of 7", "None", "None", "None");
    StartPlayoffs(f);
    const PlayoffRun run = Play(f, LowerNumberWins);
    ASSERT_EQ(run.games.size(), 4u);
    const std::string bytes = ReadScheduleBytes(f.SchedulePath());
    // Games after the deciding one stay in the file as pairings without points or wins. The search
    // has to pass over them once a team has its four wins.
    for (int row = 4; row < 7; ++row) {
        const CPlayoffCell cell = PlayoffCellAt(bytes, row, 0);
        EXPECT_TRUE(cell.IsGame());
        EXPECT_EQ(cell.visitorPoints + cell.homePoints, 0);
        EXPECT_EQ(cell.visitorWins + cell.homeWins, 0);
    }
    const CPlayoffCell fourth = PlayoffCellAt(bytes, 3, 0);
    // The stored wins include the game itself, so the winner shows 4 in game four. Which side of
    // the cell holds team 1 depends on the home pattern, hence the choice.
    EXPECT_EQ(fourth.visitor == 1 ? fourth.visitorWins : fourth.homeWins, 4);
    EXPECT_EQ(fourth.visitor == 1 ? fourth.homeWins : fourth.visitorWins, 0);
}

TEST(Playoffs, HomeCourtPatternsOfTheFirstRound)
{
    struct Case {
        const char* format;
        int rounds;
        const char* pattern;
    };
    // The format given for round 2 decides whether round 1 is the last: "None" leaves one round
    // and the pattern 1100011, while "1 of 1" makes two rounds and gives 1100101.
    const Case cases[] = {
        {"4 of 7", 1, "1100011"}, {"4 of 7", 2, "1100101"}, {"3 of 5", 2, "11001"},
        {"2 of 3", 2, "011"},     {"1 of 1", 2, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        SeasonFixture f;
        PlayRoundRobin(f);
        f.SetRule("1 team per division", c.format, c.rounds == 2 ? "1 of 1" : "None", "None", "None");
        StartPlayoffs(f);
        const std::string bytes = ReadScheduleBytes(f.SchedulePath());
        const std::string pattern = c.pattern;
        // Seven rows are set aside whatever the format, so two of three leaves rows 3 to 6 without
        // a game.
        for (int g = 0; g < 7; ++g) {
            const CPlayoffCell cell = PlayoffCellAt(bytes, g, 0);
            if (g >= static_cast<int>(pattern.size())) {
                EXPECT_FALSE(cell.IsGame()) << g;
                continue;
            }
            // Team 1 (the better record) has home court against team 9.
            EXPECT_EQ(cell.home, pattern[g] == '1' ? 1 : 9) << g;
            EXPECT_EQ(cell.visitor, pattern[g] == '1' ? 9 : 1) << g;
        }
    }
}

TEST(Playoffs, HomeCourtTieBreaks)
{
    // Equal percentages: the head-to-head winner (2-1) gets home court.
    {
        SeasonFixture f;
        const int a = f.AddTeam("A", 0);
        const int x = f.AddTeam("X", 1);
        const int b = f.AddTeam("B", 2);
        const int y = f.AddTeam("Y", 3);
        f.SetRule("1 team per conference", "1 of 1");
        // A and B both finish 3-2. A is 2-0 within its conference and B 1-1, so the conference
        // record would favour A; home court for B shows that the head-to-head result counts first.
        f.Results(a, b, 1, 2);
        f.Results(a, x, 2, 0);
        f.Results(b, y, 1, 1);
        StartPlayoffs(f);
        const CPlayoffCell cell = PlayoffCellAt(ReadScheduleBytes(f.SchedulePath()), 0, 0);
        EXPECT_EQ(cell.home, b);
        EXPECT_EQ(cell.visitor, a);
    }
    // Equal percentages, no meeting: the better conference record.
    {
        SeasonFixture f;
        const int a = f.AddTeam("A", 0);
        const int b = f.AddTeam("B", 1);
        const int h = f.AddTeam("H", 1);
        const int g = f.AddTeam("G", 2);
        f.SetRule("1 team per division", "1 of 1", "None");
        // A and B both stand at 1-1 and never met. A has no game within its conference, while B is
        // 1-0 there through the win over H, so B is at home.
        f.Results(a, g, 1, 1);
        f.Results(b, h, 1, 0);
        f.Results(b, g, 0, 1);
        StartPlayoffs(f);
        const std::string bytes = ReadScheduleBytes(f.SchedulePath());
        const CPlayoffCell cell = PlayoffCellAt(bytes, 0, 0);
        EXPECT_EQ(cell.home, b);
        EXPECT_EQ(cell.visitor, a);
        // G, alone behind an empty bracket position, gets no games (not a game against team 1).
        EXPECT_FALSE(PlayoffCellAt(bytes, 0, 1).IsGame());
        EXPECT_EQ(PlayoffCellAt(bytes, 0, 1).visitor + PlayoffCellAt(bytes, 0, 1).home, 0);
    }
}

TEST(Playoffs, ShortFieldPlaysOnlyItsFullPairings)
{
    // Three teams per conference under "4 teams per conference": the two pairings with an
    // empty position get no games and the playoffs still end with a champion.
    SeasonFixture f;
    for (int t = 0; t < 6; ++t)
        f.AddTeam("Team " + std::to_string(t + 1), t < 3 ? 0 : 2);
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            f.Results(a, b, 1, 0);
    f.SetRule("4 teams per conference", "1 of 1", "1 of 1", "None", "None");
    StartPlayoffs(f);
    const PlayoffRun run = Play(f, LowerNumberWins);
    // A pair is coded with the lower number first, so 104 means teams 1 and 4 whichever of them
    // was at home.
    std::set<std::pair<int, int>> firstRound;
    for (const Game& g : run.games)
        if (g.round == 1)
            firstRound.insert({g.series, std::min(g.visitor, g.home) * 100 + std::max(g.visitor, g.home)});
    // Seeds: East 1, 2, 3 and West 4, 5, 6 in bracket order 0-3, 1-2: 1 v 4 and 2 v 3.
    EXPECT_EQ(firstRound, (std::set<std::pair<int, int>>{{0, 104}, {1, 203}}));
    EXPECT_EQ(run.champion, 1);
    // Two games in round 1 and one in round 2, since each series is a single game.
    EXPECT_EQ(run.games.size(), 3u);
}

TEST(Playoffs, FormatNoneForRoundOneSchedulesNothing)
{
    SeasonFixture f;
    PlayRoundRobin(f);
    // None in first place leaves no rounds at all, even though round 2 has a format. The file
    // still gets its usual length with room for one round.
    f.SetRule("2 teams per conference", "None", "4 of 7", "None", "None");
    StartPlayoffs(f);
    const std::string bytes = ReadScheduleBytes(f.SchedulePath());
    EXPECT_EQ(bytes.size(), 72718u);
    EXPECT_EQ(PlayoffHeaderAt(bytes).rounds, 0);
    EXPECT_EQ(PlayoffHeaderAt(bytes).code[0], "");
    EXPECT_FALSE(Next(f).found);
    // The second miss shows that the first search did not write a round that could now be played.
    EXPECT_FALSE(Next(f).found);
}
