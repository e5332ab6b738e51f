/*
 * Checks the 128-byte line of league-wide figures: its field offsets, the limits of each field,
 * its two places in the league's data file, and how it is gathered from the players. Figures
 * supplies a line whose values fill nearly all their fields, so a shifted or swapped field shows
 * up. Encoding and decoding are tested on strings first, then through a file, and the gathering is
 * worked out by hand from a few players.
 */
#include "LeagueFileFixture.h"

#include "files/LeagueLine.h"

#include <gtest/gtest.h>

namespace {

CLeagueLine Figures()
{
    CLeagueLine line;
    // Nearly every value uses its full width (2, 7, 6 or 5 digits), so the encoded line has no
    // padding there. The rate maxima are three digits in fields of six and show the blank padding.
    line.highestGames = 82;
    line.minutes = 1234567;
    line.fieldGoalsAttempted = 200001;
    line.freeThrowsAttempted = 200002;
    line.threesAttempted = 200003;
    line.offensiveRebounds = 200004;
    line.steals = 200005;
    line.turnovers = 200006;
    line.blocks = 30007;
    line.fouls = 200008;
    line.statValue = 200009;
    for (int k = 0; k < 9; ++k)
        line.rateMaxima[k] = 100 + k;
    line.rebounds = 200010;
    line.assists = 200011;
    return line;
}

}  // namespace

TEST(LeagueLine, FieldsAtTheirOffsetsAndBack)
{
    const CLeagueLine line = Figures();
    const std::string bytes = EncodeLeagueLine(line);
    ASSERT_EQ(bytes.size(), 128u);
    EXPECT_EQ(bytes.substr(0, 62), "821234567200001200002200003200004200005200006300072000082000"
                                   "09");
    // The eleven figures before the maxima take 62 bytes. Maximum k starts at 62 + 6 * k, so the
    // ninth is at 110, and rebounds and assists follow at 116 and 122.
    EXPECT_EQ(bytes.substr(62, 12), "100   101   ");
    EXPECT_EQ(bytes.substr(110, 18), "108   200010200011");
    EXPECT_EQ(DecodeLeagueLine(bytes), line);
    // An all-blank line decodes to the default line, so a blank file needs no special case.
    EXPECT_EQ(DecodeLeagueLine(std::string(128, ' ')), CLeagueLine{});
}

TEST(LeagueLine, FiguresTooWideAreHeldToTheFieldNotCut)
{
    CLeagueLine line = Figures();
    line.highestGames = 123;        // 2 characters
    line.minutes = 123456789;       // 7
    line.blocks = 1234567;          // 5
    line.rateMaxima[8] = 12345678;  // 6
    // A negative figure is stored as 0.
    line.assists = -4;
    const CLeagueLine back = DecodeLeagueLine(EncodeLeagueLine(line));
    EXPECT_EQ(back.highestGames, 99);
    EXPECT_EQ(back.minutes, 9999999);
    EXPECT_EQ(back.blocks, 99999);
    EXPECT_EQ(back.rateMaxima[8], 999999);
    EXPECT_EQ(back.assists, 0);
    // A neighbouring field must be untouched by the figures that were too wide.
    EXPECT_EQ(back.steals, line.steals);
}

TEST(LeagueLine, WrittenInPlaceInBothCopiesAndTheMaximaKeptWhenAsked)
{
    LeagueFileFixture f;
    const std::string path = f.Blank("l.dta", 144000);
    const CLeagueLine line = Figures();
    WriteLeagueLine(path, kLeagueLineAt, line);
    WriteLeagueLine(path, kInitialLeagueLineAt, line);
    const std::string file = ReadWholeFile(path);
    ASSERT_EQ(file.size(), 144000u);
    EXPECT_EQ(file.substr(51424, 128), EncodeLeagueLine(line));
    EXPECT_EQ(file.substr(123424, 128), EncodeLeagueLine(line));
    // The first non-blank after the first copy is the start of the second, so nothing was written
    // between the two.
    EXPECT_EQ(file.find_first_not_of(' ', 51424 + 128), 123424u);
    EXPECT_EQ(ReadLeagueLine(path, kInitialLeagueLineAt), line);

    CLeagueLine other;
    other.highestGames = 5;
    WriteLeagueLine(path, kLeagueLineAt, other, /*keepMaxima*/ true);
    CLeagueLine expected = other;
    // With keepMaxima the nine maxima already in the file survive, and the other fields are
    // replaced, with zeros where the new line has none.
    for (int k = 0; k < 9; ++k)
        expected.rateMaxima[k] = line.rateMaxima[k];
    EXPECT_EQ(ReadLeagueLine(path, kLeagueLineAt), expected);
}

TEST(LeagueLine, GatheredOverTeamLinesAndFreeAgentsWithoutSlot15)
{
    LeagueFileFixture f;
    CPlayer* players = f.Players();
    CPlayer& starter = players[2 * 15 + 3];
    starter.games = 10;
    starter.minutes = 320;  // 32 a game: no discount
    starter.fieldGoalsAttempted = 100;
    starter.threesAttempted = 20;
    starter.rebounds = 40;
    starter.offensiveRebounds = 10;
    starter.assists = 7;
    CPlayer& reserve = players[481 + 95];  // the last free agent
    reserve.games = 20;
    reserve.minutes = 240;  // 12 a game: rates discounted by (12 - 24) / 96 + 1
    reserve.blocks = 30;
    reserve.fouls = 9;
    // Slot 15 of team 5. Its 99 games and 5000 minutes must reach neither the highest games nor
    // the sum of minutes, which stays 320 + 240 = 560.
    CPlayer& unstored = players[5 * 15 + 15];
    unstored.games = 99;
    unstored.minutes = 5000;

    const CLeagueLine line = LeagueLineOf(f.lf->m_League);
    EXPECT_EQ(line.highestGames, 20);
    EXPECT_EQ(line.minutes, 560);
    EXPECT_EQ(line.fieldGoalsAttempted, 100);
    EXPECT_EQ(line.rebounds, 40);
    EXPECT_EQ(line.fouls, 9);
    // Rates are per 480 minutes in whole numbers, plus 1. The starter's two-point attempts are 100
    // - 20 = 80, giving 80 * 480 / 320 + 1 = 121. The reserve's 30 blocks give 14400 * 7 / 8 / 240
    // = 52, plus 1 = 53.
    EXPECT_EQ(line.rateMaxima[0], 80 * 480 / 320 + 1);          // two-point attempts
    EXPECT_EQ(line.rateMaxima[4], 30 * 480 / 320 + 1);          // defensive rebounds
    EXPECT_EQ(line.rateMaxima[8], 30 * 480 * 7 / 8 / 240 + 1);  // blocks
    EXPECT_EQ(line.rateMaxima[6], 1);                           // no steals anywhere
}

// Lines that have minutes without games, or games without minutes, still rate; an empty one
// never does.
TEST(LeagueLine, RatesOfLinesWithoutGamesOrWithoutMinutes)
{
    struct Case {
        int games, minutes, blocks;
        long long rate;
    };
    // Zero minutes with games played are rated over 65,535 minutes, at the lowest discount, (0 -
    // 24) / 96 + 1 = 3/4. So 65535 blocks give 480 * 3 / 4 + 1 = 361. An empty place does not even
    // add the 1, and the maximum stays 0.
    const Case cases[] = {
        {0, 480, 10, 10 + 1},                       // nothing to discount by: in full
        {5, 0, 65535, 480 * 3 / 4 + 1},             // over 65,535 minutes, 0 a game
        {0, 0, 50, 0},                              // an empty place
        {10, 120, 12, 12 * 480 * 7 / 8 / 120 + 1},  // 12 a game
    };
    for (const Case& c : cases) {
        CLeagueData league;
        CPlayer& p = league.players[1];
        p.games = c.games;
        p.minutes = c.minutes;
        p.blocks = c.blocks;
        EXPECT_EQ(LeagueLineOf(league).rateMaxima[8], c.rate) << c.games << " " << c.minutes;
    }
}
