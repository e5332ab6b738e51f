/*
 * Checks the statistics file, which holds a season half and a playoff half of 144000 bytes each,
 * and the small league averages file. In both halves each team has a block of 32 lines of 90
 * bytes: 14 for players and the last two for its totals, with the free agents after the 32 blocks.
 * The tests fill the league in memory, write it, then look at raw bytes or clear the memory and
 * read it back. The readers go by the names in memory, so a test must keep a player's name if it
 * wants his line back.
 */
#include "LeagueFileFixture.h"

#include "platform/Fields.h"
#include "platform/FileStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int kStatsSize = 288000;

// Gives each counter its own value while staying inside the field widths: games stay below 99 and
// the rest below 9000. Line(1), for example, has 37 games and 37 + 101 = 138 in the next counter.
// A line or counter read from the wrong place therefore shows as a difference.
CStatLine Line(int seed)
{
    CStatLine s;
    for (int i = 0; i < CStatLine::kCount; ++i)
        s.At(i) = (seed * 37 + i * 101) % (i == 0 ? 99 : 9000);
    return s;
}

void ExpectSameBlock(const CStatLine& a, const CStatLine& b)
{
    for (int i = 0; i < CStatLine::kCount; ++i)
        EXPECT_EQ(a.At(i), b.At(i)) << "counter " << i;
}

struct StatsFixture : LeagueFileFixture {
    // The base class is built before this member, so its directory is ready when the blank file is
    // made.
    std::string path = Blank("demo.sta", kStatsSize);

    void FillLeague()
    {
        // 32 teams of 15 places are entries 1 to 480, and the 96 free agents are 481 to 576.
        // Playoff lines use a seed 1000 higher, so a mix-up of the two halves is noticed.
        for (int e = 1; e <= 576; ++e) {
            CPlayer& p = Players()[e];
            p.fullName = "Player " + std::to_string(e);
            p.injuryGames = e % 7;
            p.gamesStarted = e % 80;
            p.season = Line(e);
            p.playoff = Line(e + 1000);
        }
        // Each team has two totals records, 701 + team and 733 + team.
        for (int e = 701; e <= 764; ++e) {
            CPlayer& p = Players()[e];
            p.fullName = "Club " + std::to_string(e);
            p.season = Line(e);
            p.playoff = Line(e + 1000);
        }
    }

    void WriteAll()
    {
        lf->WriteSeasonStats(path);
        lf->WritePlayoffStats(path);
        lf->WriteTeamTotals(path);
        lf->WritePlayoffTeamTotals(path);
    }

    void ReadAll()
    {
        // The flag is false for the normal layout of 15 places per team; true reads into the camp
        // layout of 20.
        lf->ReadSeasonStats(path, false);
        lf->ReadPlayoffStats(path);
        lf->ReadTeamTotals(path);
        lf->ReadPlayoffTeamTotals(path);
    }
};

}  // namespace

TEST(StatisticsFile, LinesLieAtTheirOffsets)
{
    StatsFixture f;
    f.FillLeague();
    CPlayer& p = f.Players()[2];  // team 0, slot 2
    p.fullName = "Cole Marsh";
    p.injuryGames = 3;
    p.gamesStarted = 41;
    p.season = CStatLine{};
    p.season.games = 82;
    p.season.minutes = 2710;
    p.season.twosMade = 455;
    p.season.fouls = 199;
    p.playoff = CStatLine{};
    p.playoff.games = 12;
    p.playoff.minutes = 430;
    f.Players()[701].fullName = "Gulls";
    f.Players()[701].season.games = 82;
    f.Players()[701].season.minutes = 82;
    f.Players()[733].fullName = "Gulls";
    f.WriteAll();

    const std::string file = ReadWholeFile(f.path);
    ASSERT_EQ(file.size(), 288000u);
    // Byte 0 belongs to no line, so places count from 1: slot 2 of team 0 starts at 1 + 90.
    const size_t season = 1 + 90;
    EXPECT_EQ(Bytes(file, season, 16), "Cole Marsh      ");
    EXPECT_EQ(Bytes(file, season + 16, 14), "3" + std::string(13, ' '));
    EXPECT_EQ(Bytes(file, season + 30, 2), "41");
    EXPECT_EQ(Bytes(file, season + 32, 2), "82");
    EXPECT_EQ(Bytes(file, season + 34, 8), "2710455 ");
    EXPECT_EQ(Bytes(file, season + 86, 4), "199 ");
    const size_t playoff = 144001 + 90;
    // The playoff line leaves the games-started field blank, though gamesStarted is 41. The injury
    // count is written here too, but the playoff reader does not take it back.
    EXPECT_EQ(Bytes(file, playoff + 16, 16), "3" + std::string(15, ' '));
    EXPECT_EQ(Bytes(file, playoff + 32, 6), "12430 ");

    EXPECT_EQ(Bytes(file, 2701, 16), TextField("Gulls", 16));
    EXPECT_EQ(Bytes(file, 2701 + 32, 6), "8282  ");
    // The second totals record, 733, sits on the last line of the block: 1 + 31 * 90 = 2791.
    EXPECT_EQ(Bytes(file, 2791, 16), TextField("Gulls", 16));
    EXPECT_EQ(Bytes(file, 1 + 2880 + 2700, 16), TextField(f.Players()[702].fullName, 16));
    EXPECT_EQ(Bytes(file, 144001 + 2700, 16), TextField("Gulls", 16));
    // Free agents follow the 32 team blocks: 1 + 32 * 2880 = 92161. The last of the 96 is 95 lines
    // further on, and the playoff half repeats this 144000 bytes later.
    EXPECT_EQ(Bytes(file, 92161, 16), TextField("Player 481", 16));
    EXPECT_EQ(Bytes(file, 92161 + 95 * 90, 16), TextField("Player 576", 16));
    EXPECT_EQ(Bytes(file, 236161, 16), TextField("Player 481", 16));
    // Byte 0, the unused lines of a team block and the 15th slot have nothing.
    EXPECT_EQ(file[0], ' ');
    EXPECT_EQ(Bytes(file, 1 + 14 * 90, 16 * 90), std::string(16 * 90, ' '));
    EXPECT_EQ(Bytes(file, 144001 + 14 * 90, 16 * 90), std::string(16 * 90, ' '));
}

TEST(StatisticsFile, WriteThenReadReturnsEveryLine)
{
    StatsFixture f;
    f.FillLeague();
    f.WriteAll();
    // A snapshot of what was written, to compare with after the live league is cleared and read
    // back.
    CLeagueData* written = new CLeagueData();
    *written = f.lf->m_League;
    // Names stay, because the player readers skip a place without one. The position is set so that
    // the totals readers can be seen to clear it.
    for (int e = 1; e <= 764; ++e) {
        f.Players()[e].season = CStatLine{};
        f.Players()[e].playoff = CStatLine{};
        f.Players()[e].injuryGames = 0;
        f.Players()[e].gamesStarted = 0;
        f.Players()[e].position = "SF";
    }
    f.ReadAll();
    for (int t = 0; t < 32; ++t) {
        for (int s = 1; s <= 14; ++s) {
            const int e = t * 15 + s;
            SCOPED_TRACE(e);
            ExpectSameBlock(f.Players()[e].season, written->players[e].season);
            ExpectSameBlock(f.Players()[e].playoff, written->players[e].playoff);
            EXPECT_EQ(f.Players()[e].injuryGames, written->players[e].injuryGames);
            EXPECT_EQ(f.Players()[e].gamesStarted, written->players[e].gamesStarted);
            // Reading also notes in each record which entry its line went to; in this layout that
            // is the entry itself.
            EXPECT_EQ(f.Players()[e].seasonLineIndex, e);
            EXPECT_EQ(f.Players()[e].playoffLineIndex, e);
        }
        EXPECT_EQ(f.Players()[t * 15 + 15].season.games, 0);  // the 15th place has no line
    }
    for (int e = 481; e <= 576; ++e) {
        SCOPED_TRACE(e);
        ExpectSameBlock(f.Players()[e].season, written->players[e].season);
        // The free agents' playoff block is written but not read back.
        EXPECT_EQ(f.Players()[e].playoff.games, 0);
    }
    for (int e = 701; e <= 764; ++e) {
        SCOPED_TRACE(e);
        ExpectSameBlock(f.Players()[e].season, written->players[e].season);
        ExpectSameBlock(f.Players()[e].playoff, written->players[e].playoff);
        EXPECT_EQ(f.Players()[e].seasonLineIndex, e);
        EXPECT_EQ(f.Players()[e].position, "");
    }
    delete written;
}

// A player traded from a team ahead in its schedule to one behind plays more games than the
// season has; past the field's two characters his games stay at 99, not their first digits.
TEST(StatisticsFile, GamesPastTheFieldAreHeldAtItsLargest)
{
    StatsFixture f;
    f.FillLeague();
    // Two different values past 99, neither of which may come back as 10, its first two digits.
    f.Players()[2].season.games = 100;
    f.Players()[2].gamesStarted = 105;
    f.WriteAll();
    f.ReadAll();
    EXPECT_EQ(f.Players()[2].season.games, 99);
    EXPECT_EQ(f.Players()[2].gamesStarted, 99);
}

TEST(StatisticsFile, LinesOfEmptyPlacesAreIgnored)
{
    StatsFixture f;
    f.FillLeague();
    f.WriteAll();
    // The file still has a full line for this place. Only the name in memory is gone, and that
    // alone makes the reader skip it.
    f.Players()[3].fullName.clear();
    f.Players()[3].season = CStatLine{};
    f.Players()[3].playoff = CStatLine{};
    // An impossible index that must stay, since a skipped place gets no bookkeeping either.
    f.Players()[3].seasonLineIndex = -5;
    f.Players()[490].fullName.clear();
    f.Players()[490].season = CStatLine{};
    f.ReadAll();
    EXPECT_EQ(f.Players()[3].season.games, 0);
    EXPECT_EQ(f.Players()[3].playoff.minutes, 0);
    EXPECT_EQ(f.Players()[3].seasonLineIndex, -5);
    EXPECT_EQ(f.Players()[490].season.minutes, 0);
    EXPECT_NE(f.Players()[4].season.minutes, 0);
}

TEST(StatisticsFile, OnlyTheSeasonLineCarriesInjuries)
{
    StatsFixture f;
    f.FillLeague();
    f.Players()[1].injuryGames = 4;
    // The count of 4 goes into the playoff line as well, so the 0 after reading shows that the
    // reader leaves it there.
    f.lf->WritePlayoffStats(f.path);
    f.Players()[1].injuryGames = 0;
    f.lf->ReadPlayoffStats(f.path);
    EXPECT_EQ(f.Players()[1].injuryGames, 0);

    f.Players()[1].injuryGames = 6;
    f.lf->WriteSeasonStats(f.path);
    f.Players()[1].injuryGames = 0;
    f.lf->ReadSeasonStats(f.path, false);
    EXPECT_EQ(f.Players()[1].injuryGames, 6);
}

TEST(StatisticsFile, InjuryGamesReadAsZeroToNinetyNine)
{
    // Every player out for ever would stop every game: a stored count past what the program
    // writes is held to its range.
    for (const auto& [stored, read] : {std::pair{123456789, 99}, {100, 99}, {99, 99}, {-7, 0}}) {
        // A fresh league and file for each value. The injury field is 14 characters wide, so
        // 123456789 fits it whole and the width alone would not bring it down to 99.
        StatsFixture f;
        f.FillLeague();
        f.Players()[1].injuryGames = stored;
        f.lf->WriteSeasonStats(f.path);
        f.lf->ReadSeasonStats(f.path, false);
        EXPECT_EQ(f.Players()[1].injuryGames, read) << stored;
    }
}

TEST(StatisticsFile, TotalsReadersNameUnnamedRecordsAndClearThePosition)
{
    StatsFixture f;
    f.FillLeague();
    f.Players()[705].fullName = "Bay Wrens";
    f.lf->WriteTeamTotals(f.path);
    // With no name in memory the record takes the one from the file. Record 737, the same team's
    // second one, has a name in memory and keeps it, although the file says \"Club 737\".
    f.Players()[705].fullName.clear();
    f.Players()[705].position = " C";
    f.Players()[737].fullName = "Kept Name";
    f.lf->ReadTeamTotals(f.path);
    EXPECT_EQ(f.Players()[705].fullName, "Bay Wrens");
    EXPECT_EQ(f.Players()[705].position, "");
    EXPECT_EQ(f.Players()[737].fullName, "Kept Name");

    // Stored even from blank lines: a blank section clears the totals.
    StatsFixture blank;
    // Unlike a player's line, a totals line is taken even when it is blank, so old figures cannot
    // linger.
    blank.Players()[710].season.games = 9;
    blank.Players()[710].fullName = "Named";
    blank.lf->ReadTeamTotals(blank.path);
    blank.lf->ReadPlayoffTeamTotals(blank.path);
    EXPECT_EQ(blank.Players()[710].season.games, 0);
    EXPECT_EQ(blank.Players()[710].seasonLineIndex, 710);
    EXPECT_EQ(blank.Players()[745].fullName, "");
}

TEST(StatisticsFile, CampLayoutReadsTwentyPlacesPerTeam)
{
    StatsFixture f;
    f.FillLeague();
    f.lf->WriteSeasonStats(f.path);
    CLeagueData* written = new CLeagueData();
    *written = f.lf->m_League;
    // Each of these places gets a name, so one that stays at 0 has no line in the file and was not
    // skipped for want of a name.
    for (int e = 1; e <= 840; ++e) {
        f.Players()[e].fullName = "Camp " + std::to_string(e);
        f.Players()[e].season = CStatLine{};
    }
    f.lf->ReadSeasonStats(f.path, true);
    for (int s = 1; s <= 14; ++s) {
        // The file keeps its 14 lines per team; only the target changes. Slot s of team 1 goes to
        // 20 + s here, against 15 + s in the normal layout.
        ExpectSameBlock(f.Players()[20 + s].season, written->players[15 + s].season);
        EXPECT_EQ(f.Players()[20 + s].seasonLineIndex, 20 + s);
    }
    EXPECT_EQ(f.Players()[35].season.minutes, 0);  // places 15 to 20 have no line
    // Free agents come after 32 * 20 = 640 places, so 481 to 576 move to 641 to 736.
    ExpectSameBlock(f.Players()[641].season, written->players[481].season);
    ExpectSameBlock(f.Players()[736].season, written->players[576].season);
    EXPECT_EQ(f.Players()[737].season.minutes, 0);
    delete written;
}

TEST(StatisticsFile, TeamTotalsBeyondFourDigitsKeepTheirValue)
{
    StatsFixture f;
    f.FillLeague();
    CPlayer& team = f.Players()[703];
    team.season = Line(3);
    team.season.games = 98;
    team.season.minutes = 98;
    team.season.twosAttempted = 10234;  // 98 games at 104 two-point attempts a game
    f.Players()[735].season.rebounds = 123456;
    f.lf->WriteTeamTotals(f.path);

    const std::string file = ReadWholeFile(f.path);
    const size_t block = 1 + 2 * 2880;  // team 2
    // The line keeps its layout; the field holds its largest value and nothing shifts.
    EXPECT_EQ(Bytes(file, block + 2700 + 32, 2), "98");
    // Counters after games take four characters each from offset 34, so two-point attempts, the
    // third of them, start 8 further on. The next check shows that its neighbour has not moved.
    EXPECT_EQ(Bytes(file, block + 2700 + 34 + 4 * 2, 4), "9999");
    EXPECT_EQ(Bytes(file, block + 2700 + 34 + 4 * 3, 4), IntField(team.season.freeThrowsMade, 4));
    EXPECT_EQ(Bytes(file, block + 2790 + 34 + 4 * 8, 4), "9999");
    // The exact figures wait in the unused line before each totals line.
    EXPECT_EQ(Bytes(file, block + 28 * 90 + 6 * 3, 6), "10234 ");
    // The wide copy gives every counter six characters and includes games, so rebounds are number
    // 9 here but number 8 in the four-character fields. All 15 counters fill the 90-byte line
    // exactly.
    EXPECT_EQ(Bytes(file, block + 29 * 90 + 6 * 9, 6), "123456");
    // Blocks whose totals fit keep those lines blank.
    EXPECT_EQ(Bytes(file, 1 + 28 * 90, 180), std::string(180, ' '));

    f.Players()[703].season = CStatLine{};
    f.Players()[735].season = CStatLine{};
    f.lf->ReadTeamTotals(f.path);
    EXPECT_EQ(f.Players()[703].season.twosAttempted, 10234);
    EXPECT_EQ(f.Players()[703].season.games, 98);
    EXPECT_EQ(f.Players()[703].season.freeThrowsMade, Line(3).freeThrowsMade);
    EXPECT_EQ(f.Players()[735].season.rebounds, 123456);

    // Once the totals fit again the wide copy is cleared, and an exact 9,999 stays 9,999.
    f.Players()[703].season.twosAttempted = 9999;
    f.Players()[735].season.rebounds = 500;
    // 9999 in the narrow field can be a true value or a capped one, and the wide copy tells them
    // apart. Left in place, the old copy would bring back 10234.
    f.lf->WriteTeamTotals(f.path);
    EXPECT_EQ(Bytes(ReadWholeFile(f.path), block + 28 * 90, 180), std::string(180, ' '));
    f.lf->ReadTeamTotals(f.path);
    EXPECT_EQ(f.Players()[703].season.twosAttempted, 9999);
    EXPECT_EQ(f.Players()[735].season.rebounds, 500);
}

TEST(StatisticsFile, LeagueAveragesFileHoldsTwentyOneFields)
{
    LeagueFileFixture f;
    const std::string path = f.Blank("demo.avg", 1024);
    CLeagueData& league = f.lf->m_League;
    // Each row and column gets its own value, for instance 5.25 for row 5 in column 0 and 105.25
    // in column 1, so the checks can tell which row a field came from.
    for (int row = 0; row < kLeagueAverageRows; ++row)
        for (int b = 0; b < CLeagueData::kBuckets; ++b)
            league.averages[row][b] = row + 0.25 + b * 100;
    league.averages[kAvgGamesPerPlayer][0] = 7.5;
    league.averages[kAvgStatValuePer48][0] = 1234567.0;  // not stored
    league.avgValuePerGame[0] = 12.3;
    league.avgAgeAdjustedValue[0] = 99;
    f.lf->WriteLeagueAverages(path);

    const std::string file = ReadWholeFile(path);
    ASSERT_EQ(file.size(), 1024u);
    EXPECT_EQ(Bytes(file, 0, 10), "      7.50");
    EXPECT_EQ(Bytes(file, 10, 10), "      1.25");   // minutes per game
    // Fields do not follow the row numbers: row 5 is stored before row 4, and row 10 before row 7.
    // The reader has to undo the same order.
    EXPECT_EQ(Bytes(file, 40, 10), "      5.25");   // two-point percentage, field 5
    EXPECT_EQ(Bytes(file, 50, 10), "      4.25");   // field-goal attempts, field 6
    EXPECT_EQ(Bytes(file, 70, 10), "     10.25");   // threes made, field 8
    EXPECT_EQ(Bytes(file, 100, 10), "      7.25");  // free throws made, field 11
    EXPECT_EQ(Bytes(file, 190, 10), "     19.25");  // fouls, field 20
    EXPECT_EQ(Bytes(file, 200, 10), "     12.30");
    // 21 fields of 10 end at 210, and blanks fill the rest up to 255. The age-adjusted value of 99
    // set above has no field.
    EXPECT_EQ(Bytes(file, 210, 45), std::string(45, ' '));

    // Exactly 255 bytes are written: what lies beyond stays.
    std::string marked = file;
    marked.replace(255, 769, std::string(769, 'M'));
    WriteWholeFile(path, marked);
    f.lf->WriteLeagueAverages(path);
    EXPECT_EQ(Bytes(ReadWholeFile(path), 255, 769), std::string(769, 'M'));

    CLeagueData& back = f.lf->m_League;
    // Marks column 0 as unread. A row still at -1 after the read has no field in the file.
    for (int row = 0; row < kLeagueAverageRows; ++row)
        back.averages[row][0] = -1;
    back.avgValuePerGame[0] = -1;
    f.lf->ReadLeagueAverages(path);
    EXPECT_DOUBLE_EQ(back.averages[kAvgGamesPerPlayer][0], 7.5);
    EXPECT_DOUBLE_EQ(back.averages[kAvgTwoPointPct][0], 5.25);
    EXPECT_DOUBLE_EQ(back.averages[kAvgFieldGoalsAttemptedPer48][0], 4.25);
    EXPECT_DOUBLE_EQ(back.averages[kAvgFoulsPer48][0], 19.25);
    EXPECT_DOUBLE_EQ(back.avgValuePerGame[0], 12.3);
    EXPECT_DOUBLE_EQ(back.averages[kAvgStatValuePer48][0], -1);      // not in the file
    EXPECT_DOUBLE_EQ(back.averages[kAvgGamesPerPlayer][1], 100.25);  // other columns untouched
}

TEST(StatisticsFile, WideAveragesNeverShiftTheNextField)
{
    struct Case {
        double value;
        double readBack;
    };
    // Decimals are dropped until the number fits ten characters, and only then is it capped.
    // 12345678.91 would need eleven, so it becomes 12345678.9; 123456789.4 needs eleven even with
    // one decimal and loses it. A minus sign takes a character, so the lower limit has nine digits
    // and the upper one ten.
    const Case cases[] = {
        {9999999.99, 9999999.99},                               // the widest that keeps two decimals
        {-999999.99, -999999.99},  {12345678.91, 12345678.9},   // one decimal fewer
        {-1234567.89, -1234567.9}, {123456789.4, 123456789.0},  // no decimals
        {1e15, 9999999999.0},                                   // the largest the field holds
        {-1e15, -999999999.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        LeagueFileFixture f;
        const std::string path = f.Blank("demo.avg", 1024);
        f.lf->m_League.averages[kAvgMinutesPerGame][0] = c.value;
        f.lf->m_League.averages[kAvgTwosMadePer48][0] = 3.5;
        f.lf->WriteLeagueAverages(path);
        const std::string file = ReadWholeFile(path);
        // Minutes per game fill bytes 10 to 19, so an eleventh character would spill into this
        // field.
        EXPECT_EQ(Bytes(file, 20, 10), "      3.50");
        EXPECT_EQ(Bytes(file, 210, 45), std::string(45, ' '));
        f.lf->ReadLeagueAverages(path);
        EXPECT_DOUBLE_EQ(f.lf->m_League.averages[kAvgMinutesPerGame][0], c.readBack);
        EXPECT_DOUBLE_EQ(f.lf->m_League.averages[kAvgTwosMadePer48][0], 3.5);
    }
}

TEST(StatisticsFile, MissingFilesFailAtTheOpen)
{
    LeagueFileFixture f;
    const std::string none = f.dir.File("none.sta");
    // Writers update a file in place and do not create one, so a wrong path raises an exception
    // just as it does for readers.
    EXPECT_THROW(f.lf->WriteSeasonStats(none), CFileException);
    EXPECT_THROW(f.lf->ReadSeasonStats(none, false), CFileException);
    EXPECT_THROW(f.lf->ReadPlayoffTeamTotals(none), CFileException);
    EXPECT_THROW(f.lf->WriteLeagueAverages(f.dir.File("none.avg")), CFileException);
    // The failed writes must not leave an empty file behind either.
    EXPECT_FALSE(f.lf->FileExists(none));
}
