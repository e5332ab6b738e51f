#include "PlayoffFixture.h"

#include "platform/Fields.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// The season block's 33 lines (CR LF ended) and what follows them.
struct Block {
    std::vector<std::string> lines;
    std::string rest;
};

Block ReadBlock(const std::string& history, size_t at)
{
    Block b;
    const std::string block = history.substr(at, 4000);
    size_t pos = 0;
    for (int i = 0; i < 33; ++i) {
        const size_t end = block.find("\r\n", pos);
        if (end == std::string::npos)
            break;
        b.lines.push_back(block.substr(pos, end - pos));
        pos = end + 2;
    }
    b.rest = block.substr(pos);
    return b;
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A blank staff file as a new league has it, with a few known records.
void WriteStaffFile(const std::string& path)
{
    std::string bytes(350000, ' ');
    auto at = [](int group, int team) { return static_cast<size_t>(1 + 1000 * (100 * group + team)); };
    for (int g = 0; g < 3; ++g)
        for (int t = 0; t < 33; ++t) {
            PutInt(bytes, at(g, t) + 207, 16, 3);   // score
            PutInt(bytes, at(g, t) + 210, 100, 5);  // career 100-100
            PutInt(bytes, at(g, t) + 215, 100, 5);
            PutInt(bytes, at(g, t) + 220, 2, 3);
            PutInt(bytes, at(g, t) + 223, 1, 3);
        }
    for (int t = 0; t < 33; ++t) {
        PutInt(bytes, at(0, t) + 300, 500, 5);   // roster value at the last season's end
        PutInt(bytes, at(0, t) + 315, 1000, 6);  // franchise 1000-900
        PutInt(bytes, at(0, t) + 321, 900, 6);
    }
    WriteWholeFile(path, bytes);
}

int Field(const std::string& bytes, int group, int team, int offset, int width)
{
    return IntAt(bytes, static_cast<size_t>(1 + 1000 * (100 * group + team) + offset), width);
}

}  // namespace

TEST(SeasonSummary, SixteenTeamPlayoffLeavesOneSeriesLinePerTeamAndCrLfEnds)
{
    PlayoffLeague league;  // 32 teams, four best-of-seven rounds
    league.StartPlayoffs();
    league.PlayAll(FavouriteWins);
    WriteStaffFile(league.Path(".fro"));
    ASSERT_TRUE(league.doc->WriteSeasonSummary());

    const std::string history = ReadWholeFile(league.Path(".his"));
    ASSERT_EQ(history.size(), 4000u);
    const Block b = ReadBlock(history, 0);
    ASSERT_EQ(b.lines.size(), 33u);
    EXPECT_EQ(b.rest.find_first_not_of(' '), std::string::npos);
    // Every line ends CR LF: no bare line feed anywhere.
    for (size_t at = history.find('\n'); at != std::string::npos; at = history.find('\n', at + 1))
        EXPECT_EQ(history[at - 1], '\r');

    // Team 1 won every series; the final went to team 1 over team 17.
    EXPECT_EQ(b.lines[0], "Team 1 (31-0)  defeat the  Team 17 (15-16) 4 games to 0 in the championship (2001)");
    EXPECT_EQ(b.lines[16], "Team 17 (15-16) lose to the Team 1 (31-0) 4 games to 0 in the championship (2001)");
    int seriesLines = 0, recordLines = 0;
    for (int t = 0; t < 32; ++t) {
        const std::string& line = b.lines[t];
        if (line.find(" in the ") != std::string::npos)
            ++seriesLines;
        else
            ++recordLines;
        if (t != 0) {
            EXPECT_EQ(line.find(" defeat the "), std::string::npos) << line;
        }
    }
    EXPECT_EQ(seriesLines, 16);
    EXPECT_EQ(recordLines, 16);
    // Team 9 leads its division and is in; team 8, with the better record, is not. Team 9 was
    // swept in the first round.
    EXPECT_EQ(b.lines[8], "Team 9 (23-8) lose to the Team 6 (26-5) 4 games to 0 in the first round (2001)");
    EXPECT_EQ(b.lines[7], "Team 8 (24-7) (2001)");
    EXPECT_EQ(b.lines[32], " (2001)");  // no team in the slot
}

TEST(SeasonSummary, RoundNamesFollowTheDistanceFromTheFinal)
{
    struct Case {
        const char* rule;
        const char* formats[4];
        const char* firstRound;
    };
    const Case cases[] = {
        {"8 teams per conference", {"4 of 7", "4 of 7", "4 of 7", "4 of 7"}, "first round"},
        {"4 teams per conference", {"4 of 7", "4 of 7", "4 of 7", "None"}, "quarter-finals"},
        {"2 teams per conference", {"4 of 7", "4 of 7", "None", "None"}, "semi-finals"},
        {"1 team per conference", {"1 of 1", "None", "None", "None"}, "championship"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        PlayoffLeague league(32, c.rule, c.formats[0], c.formats[1], c.formats[2], c.formats[3]);
        league.StartPlayoffs();
        const auto games = league.PlayAll(FavouriteWins);
        ASSERT_FALSE(games.empty());
        WriteStaffFile(league.Path(".fro"));
        ASSERT_TRUE(league.doc->WriteSeasonSummary());
        const Block b = ReadBlock(ReadWholeFile(league.Path(".his")), 0);
        ASSERT_EQ(b.lines.size(), 33u);
        // Team 1's first opponent was swept in round 1.
        const auto& first =
            *std::find_if(games.begin(), games.end(), [](const auto& g) { return g.visitor == 1 || g.home == 1; });
        const int opponent = first.visitor == 1 ? first.home : first.visitor;
        const std::string& line = b.lines[opponent - 1];
        const std::string score = c.formats[0] == std::string("1 of 1") ? "1 game to 0" : "4 games to 0";
        EXPECT_TRUE(EndsWith(line, " " + score + " in the " + c.firstRound + " (2001)")) << line;
    }
}

TEST(SeasonSummary, SeasonsAppendBlocksAndStaffRecordsGainTheSeason)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    league.StartPlayoffs();
    league.PlayAll(FavouriteWins);
    WriteStaffFile(league.Path(".fro"));
    // Team 1's roster is weaker than at the last season's end, team 2's unchanged.
    league.doc->m_pFrontOffices[0].rosterStrength = 0;

    ASSERT_TRUE(league.doc->WriteSeasonSummary());
    const std::string first = ReadWholeFile(league.Path(".his"));
    league.doc->m_nSeasonYear = 2002;
    ASSERT_TRUE(league.doc->WriteSeasonSummary());
    const std::string history = ReadWholeFile(league.Path(".his"));
    ASSERT_EQ(history.size(), 8000u);
    EXPECT_EQ(history.substr(0, 4000), first);
    EXPECT_TRUE(EndsWith(ReadBlock(history, 4000).lines[0], "in the championship (2002)"));

    // After the first summary: team 1 (31-0, champion) and team 2 (30-1, no playoffs).
    // Computed from the same start both times, so check the first pass through a fresh copy.
    PlayoffLeague again(32, "1 team per conference", "4 of 7", "None", "None", "None");
    again.StartPlayoffs();
    again.PlayAll(FavouriteWins);
    WriteStaffFile(again.Path(".fro"));
    ASSERT_TRUE(again.doc->WriteSeasonSummary());
    const std::string fro = ReadWholeFile(again.Path(".fro"));
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(Field(fro, g, 0, 210, 5), 131);  // career wins + 31
        EXPECT_EQ(Field(fro, g, 0, 215, 5), 100);
        EXPECT_EQ(Field(fro, g, 0, 220, 3), 3);  // a playoff season more
        EXPECT_EQ(Field(fro, g, 0, 223, 3), 2);  // and a title
        EXPECT_EQ(Field(fro, g, 1, 210, 5), 130);
        EXPECT_EQ(Field(fro, g, 1, 220, 3), 2);
        EXPECT_EQ(Field(fro, g, 1, 223, 3), 1);
        EXPECT_EQ(Field(fro, g, 16, 220, 3), 3);  // the runner-up played in the playoffs
        EXPECT_EQ(Field(fro, g, 16, 223, 3), 1);
    }
    // The roster values of the league's players (none here: 0) replace last season's 500, and
    // the franchise totals gain the season.
    EXPECT_EQ(Field(fro, 0, 0, 300, 5), 0);
    EXPECT_EQ(Field(fro, 0, 0, 315, 6), 1031);
    EXPECT_EQ(Field(fro, 0, 0, 321, 6), 900);
    // Scores: season fraction 1.0 against a .500 career (record term +1, level 10), the roster
    // down from 500 to 0 (scout -1, coach and GM -1), and the champion's 4 playoff points.
    //   GM: 16 + 2(-1) + 2(4) + 2(1 + 10 - 5) = 34; scout: 16 + 3(-1) + 4 + 12 = 29;
    //   coach: 16 - 1 + 12 + 12 = 39. Every group compares with last season's 500, not with
    //   the value the general manager's update has just written.
    EXPECT_EQ(Field(fro, 0, 0, 207, 3), 34);
    EXPECT_EQ(Field(fro, 1, 0, 207, 3), 29);
    EXPECT_EQ(Field(fro, 2, 0, 207, 3), 39);
    // The document's staff records follow the file.
    EXPECT_EQ(again.doc->m_pGeneralManagers[0].counters[5], 34);
    EXPECT_EQ(again.doc->m_pCoaches[0].counters[4], 2);
    EXPECT_EQ(again.doc->m_pFrontOffices[0].franchiseWins, 1031);
}

TEST(SeasonSummary, WithoutAFirstRoundEveryTeamGetsItsRecord)
{
    PlayoffLeague league(32, "1 team per conference", "None", "None", "None", "None");
    league.StartPlayoffs();
    WriteStaffFile(league.Path(".fro"));
    ASSERT_TRUE(league.doc->WriteSeasonSummary());
    const Block b = ReadBlock(ReadWholeFile(league.Path(".his")), 0);
    ASSERT_EQ(b.lines.size(), 33u);
    EXPECT_EQ(b.lines[0], "Team 1 (31-0) (2001)");
    EXPECT_EQ(b.lines[31], "Team 32 (0-31) (2001)");
    EXPECT_EQ(Field(ReadWholeFile(league.Path(".fro")), 0, 0, 210, 5), 131);
}

TEST(SeasonSummary, NothingIsWrittenWithoutAPlayoffSection)
{
    PlayoffLeague league;
    WriteStaffFile(league.Path(".fro"));
    const std::string staff = ReadWholeFile(league.Path(".fro"));
    EXPECT_FALSE(league.doc->WriteSeasonSummary());
    EXPECT_FALSE(CFileStream::Exists(league.Path(".his")));
    EXPECT_EQ(ReadWholeFile(league.Path(".fro")), staff);
}
