/*
 * Checks the byte layout of a schedule file and the functions that read and change it. The regular
 * season is a fixed grid of text cells at the start of a 64000-byte file; the playoffs are a
 * header and one grid per round from byte 72000 on, and a file has them only if it is longer than
 * that. Tests write through one function, then compare raw bytes or decode them with another, so
 * both directions are held to the same offsets. Season results go through a stream that stays open
 * between writes, which is why one test mixes them with other uses of the file.
 */
#include "files/ScheduleFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

TEST(ScheduleFile, SeasonCellPlaceAndForm)
{
    // Cells run by month, day and game at ten bytes each: (1 * 496 + 2 * 16 + 3) * 10 = 5310,
    // where 496 is 31 days of 16 games. The last cell ends at 59520, well inside the 64000 bytes.
    EXPECT_EQ(SeasonCellOffset(1, 2, 3), 5310u);
    EXPECT_EQ(SeasonCellOffset(11, 30, 15) + kScheduleCellSize, 59520u);
    EXPECT_EQ(EncodeSeasonCell(312, 0), "312 0     ");
    // A cell is four characters of code, five of result and a blank. A four-digit code runs
    // straight into its result, so a cell must be cut by position and not split at blanks.
    EXPECT_EQ(EncodeSeasonCell(1203, 98101), "120398101 ");

    TempDir dir;
    const std::string path = dir.File("s.sch");
    CreateBlankSchedule(path);
    WriteSeasonCell(path, 1, 2, 3, 312, 98101);
    WriteSeasonCell(path, 12, 0, 0, 101, 1);  // outside the grid: ignored
    const std::string bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 64000u);
    EXPECT_EQ(bytes.substr(5310, 10), "312 98101 ");
    const CSeasonCell cell = SeasonCellAt(bytes, 1, 2, 3);
    EXPECT_EQ(cell.code, 312);
    EXPECT_EQ(cell.result, 98101);
    EXPECT_EQ(cell.result / 1000, 98);
    EXPECT_EQ(cell.result % 1000, 101);
    EXPECT_EQ(SeasonCellAt(bytes, 0, 0, 0).code, 0);  // blank cells read 0
}

// A result write keeps the file open for the next game's: every other use of the schedule in
// this program still gets the file, and the next result lands in the file at the path.
TEST(ScheduleFile, EachResultLandsInTheFileAtThePathWhateverUsedItBetween)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> between;
        CSeasonCell first;  // what the file holds in the first result's cell afterwards
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, {312, 98101}},
        {"a read", [](const std::string& path) { EXPECT_FALSE(HasPlayoffSection(path)); }, {312, 98101}},
        {"the grid written",
         [](const std::string& path) {
             std::string bytes = ReadScheduleBytes(path);
             // Puts 77 where the earlier write left 98101, so the old result would show if the
             // kept stream brought it back.
             WriteSeasonGrid(path, bytes.replace(5310, 10, EncodeSeasonCell(312, 77)));
         },
         {312, 77}},
        {"the results reset", [](const std::string& path) { ResetScheduleResults(path); }, {312, 0}},
        {"a new schedule", [](const std::string& path) { CreateBlankSchedule(path); }, {0, 0}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("s.sch");
        CreateBlankSchedule(path);
        WriteSeasonCell(path, 1, 2, 3, 312, 98101);
        c.between(path);
        WriteSeasonCell(path, 1, 2, 4, 401, 87090);
        // Read before the kept stream is closed: the result has to be in the file without waiting
        // for that.
        const std::string bytes = ReadWholeFile(path);
        EXPECT_EQ(SeasonCellAt(bytes, 1, 2, 4).result, 87090) << c.what;
        EXPECT_EQ(SeasonCellAt(bytes, 1, 2, 3).code, c.first.code) << c.what;
        EXPECT_EQ(SeasonCellAt(bytes, 1, 2, 3).result, c.first.result) << c.what;
        // Otherwise the kept stream would outlive dir, which goes at the end of this pass, and
        // carry over into the next case.
        CFileStream::CloseKeptFiles();
    }
}

TEST(ScheduleFile, GridRoundTripAndResetKeepsTheMatchups)
{
    TempDir dir;
    const std::string path = dir.File("s.sch");
    CreateBlankSchedule(path);
    // Every third cell gets a game between a team from 1 to 16 and one from 17 to 32; cell (0, 0,
    // 0) gives 100 * 1 + 0 + 17 = 117. Results ignore the code, so some cells hold a result
    // without a game and show that the two fields are stored independently.
    auto code = [](int m, int d, int s) { return (m * 31 + d + s) % 3 == 0 ? 100 * (s + 1) + (d % 16) + 17 : 0; };
    auto result = [](int m, int d, int s) { return m == 0 && d < 2 ? 99000 + s : 0; };
    const std::string grid = EncodeSeasonGrid(code, result);
    ASSERT_EQ(grid.size(), static_cast<size_t>(kSeasonGridBytes));
    WriteSeasonGrid(path, grid);

    int cells = 0;
    ForEachSeasonCell(ReadScheduleBytes(path), [&](int m, int d, int s, int c, int r) {
        EXPECT_EQ(c, code(m, d, s));
        EXPECT_EQ(r, result(m, d, s));
        ++cells;
    });
    // 12 * 31 * 16. Empty cells are visited too, and the count proves that the checks in the
    // callback ran.
    EXPECT_EQ(cells, 5952);

    // A playoff section is cut away; every result goes back to 0.
    {
        CFileStream f(path, CFileStream::ModeWrite);
        // Seeking past the 64000 bytes and writing one gives 72001, the shortest length with a
        // playoff section. The inner scope ends the stream's life before the file is looked at
        // again.
        f.Seek(72000);
        f.Write("Y");
    }
    EXPECT_TRUE(HasPlayoffSection(path));
    ResetScheduleResults(path);
    const std::string reset = ReadScheduleBytes(path);
    EXPECT_EQ(reset.size(), 64000u);
    EXPECT_FALSE(HasPlayoffSection(path));
    ForEachSeasonCell(reset, [&](int m, int d, int s, int c, int r) {
        EXPECT_EQ(c, code(m, d, s));
        EXPECT_EQ(r, 0);
    });
    EXPECT_EQ(reset.substr(0, 10), IntField(code(0, 0, 0), 4) + "0     ");
}

TEST(ScheduleFile, PlayoffSectionLayout)
{
    TempDir dir;
    const std::string path = dir.File("s.sch");
    CreateBlankSchedule(path);
    CPlayoffHeader header;
    header.started = true;
    header.code[0] = "471100101";
    header.code[1] = "3511001";
    header.round = 1;
    header.rounds = 2;
    WritePlayoffHeader(path, header);
    CPlayoffCell grid[kPlayoffGames][kPlayoffSeries] = {};
    grid[0][0] = {12, 0, 0, 5, 0, 0};
    grid[6][7] = {3, 0, 0, 30, 0, 0};
    WritePlayoffRoundGrid(path, 1, grid);

    std::string bytes = ReadWholeFile(path);
    // The first round's grid starts at 72046 and holds 7 games of 8 series at 12 bytes, which is
    // 672: 72046 + 672 = 72718.
    ASSERT_EQ(bytes.size(), 72718u);
    EXPECT_EQ(bytes.substr(64000, 8000), std::string(8000, '\0'));
    EXPECT_EQ(bytes[72000], 'Y');
    EXPECT_EQ(bytes.substr(72001, 10), std::string("471100101\0", 10));
    EXPECT_EQ(bytes.substr(72011, 10), std::string("3511001\0\0\0", 10));
    EXPECT_EQ(bytes.substr(72021, 20), std::string(20, '\0'));
    // The literals are split because a digit straight after \0 would be taken into the same octal
    // escape. The length is passed because the string would otherwise end at its first zero byte.
    EXPECT_EQ(bytes.substr(72041, 5), std::string("120\0"
                                                  "0",
                                                  5));
    EXPECT_EQ(bytes.substr(72046, 12), std::string("120\0\0"
                                                   "05\0"
                                                   "0\0\0"
                                                   "0",
                                                   12));
    EXPECT_EQ(bytes.substr(PlayoffCellOffset(0, 1), 12), std::string("0\0"
                                                                     "0\0\0"
                                                                     "00\0"
                                                                     "0\0\0"
                                                                     "0",
                                                                     12));
    // Rows are games and columns are series: 8 cells of 12 bytes make a row of 96, and series 7
    // starts 84 bytes into it.
    EXPECT_EQ(PlayoffCellOffset(6, 7), 72046u + 6 * 96 + 84);

    const CPlayoffHeader back = PlayoffHeaderAt(bytes);
    EXPECT_TRUE(back.started);
    EXPECT_EQ(back.code[0], "471100101");
    EXPECT_EQ(back.code[1], "3511001");
    EXPECT_EQ(back.code[2], "");
    EXPECT_EQ(back.round, 1);
    EXPECT_EQ(back.rounds, 2);
    const CPlayoffCell cell = PlayoffCellAt(bytes, 6, 7);
    EXPECT_EQ(cell.visitor, 3);
    EXPECT_EQ(cell.home, 30);
    EXPECT_TRUE(cell.IsGame());

    // In the file the visitor takes two bytes for the team, three for points and one for wins,
    // then the home side the same: 12, 98 and 1, then 5, 101 and 0. Short numbers are filled up
    // with zero bytes, not blanks.
    WritePlayoffCell(path, 0, 0, {12, 98, 1, 5, 101, 0});
    WritePlayoffRoundState(path, 2, 2);
    WritePlayoffRoundGrid(path, 2, grid);
    bytes = ReadWholeFile(path);
    EXPECT_EQ(bytes.size(), 73390u);
    EXPECT_EQ(bytes.substr(72046, 12), std::string("1298"
                                                   "\0"
                                                   "15\0"
                                                   "1010",
                                                   12));
    EXPECT_EQ(bytes.substr(72041, 2), "22");
    const CPlayoffCell played = PlayoffCellAt(bytes, 0, 0);
    EXPECT_EQ(played.visitorPoints, 98);
    EXPECT_EQ(played.visitorWins, 1);
    EXPECT_EQ(played.homePoints, 101);

    WritePlayoffRoundGrid(path, 3, grid);
    WritePlayoffRoundGrid(path, 4, grid);
    // Each round has its own place after the one before, so four of them end at 72046 + 4 * 672 =
    // 74734.
    EXPECT_EQ(CFileStream::LengthOf(path), 74734);
}

TEST(ScheduleFile, PlayoffTeamNumbersOutsideTheLeagueReadAsNoGame)
{
    std::string bytes(72046 + 672, '\0');
    const size_t at = PlayoffCellOffset(0, 0);
    // Visitor 99 is no team but home 4 is one. Both still read as 0, so a damaged cell does not
    // come back as half a game.
    bytes.replace(at, 12,
                  std::string("99"
                              "0\0\0"
                              "0"
                              "4\0"
                              "0\0\0"
                              "0",
                              12));
    const CPlayoffCell cell = PlayoffCellAt(bytes, 0, 0);
    EXPECT_EQ(cell.visitor, 0);
    EXPECT_EQ(cell.home, 0);
    EXPECT_FALSE(cell.IsGame());
    // Game 28 is the first past four rounds of seven. Series 8 would by plain arithmetic land on
    // the first series of the next game, so it needs a check of its own.
    EXPECT_FALSE(PlayoffCellAt(bytes, 28, 0).IsGame());
    EXPECT_FALSE(PlayoffCellAt(bytes, 0, 8).IsGame());
    // A short (regular-season) file has no playoff section at all.
    EXPECT_FALSE(PlayoffHeaderAt(std::string(64000, ' ')).started);
    EXPECT_EQ(PlayoffHeaderAt(std::string(64000, ' ')).code[0], "");
}

TEST(ScheduleFile, PlayoffSectionLengthBoundary)
{
    TempDir dir;
    const std::string path = dir.File("s.sch");
    WriteWholeFile(path, std::string(72000, ' '));
    // Length alone decides, since both files are all blanks and have no 'Y' at 72000.
    EXPECT_FALSE(HasPlayoffSection(path));
    WriteWholeFile(path, std::string(72001, ' '));
    EXPECT_TRUE(HasPlayoffSection(path));
}

TEST(ScheduleFile, GameCodeDecodesToTeamsWithFallbacks)
{
    struct Case {
        int code, visitor, home;
    };
    // A code is visitor * 100 + home, so 1502 means team 15 at team 2. A code that gives no usable
    // pair, such as 3499 or -101, becomes 1 and 2, which still names two different teams.
    for (const Case c :
         {Case{1502, 15, 2}, Case{3233, 32, 33}, Case{105, 1, 5}, Case{0, 1, 2}, Case{3499, 1, 2}, Case{-101, 1, 2}}) {
        const CGameTeams t = DecodeGameCode(c.code);
        EXPECT_EQ(t.visitor, c.visitor) << c.code;
        EXPECT_EQ(t.home, c.home) << c.code;
    }
}
