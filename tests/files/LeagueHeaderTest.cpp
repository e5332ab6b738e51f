/*
 * Checks the fixed 4004-byte league header: its encoding and parsing, whole-file reads and writes,
 * in-place updates of single fields, and the check that tells a header file from other files.
 * LeagueOf builds the sample header that the tests encode, alter at literal byte offsets and parse
 * back. Because the offsets are spelled out here, a field that moved would fail even if the
 * encoder and the parser still agreed with each other.
 */
#include "files/LeagueHeader.h"
#include "model/TeamController.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

CLeagueHeader LeagueOf(int teams)
{
    CLeagueHeader h;
    h.structure.qualifier = "8 teams per conference";
    h.structure.roundFormat[0] = "4 of 7";
    h.structure.roundFormat[1] = "3 of 5";
    h.structure.roundFormat[2] = "2 of 3";
    h.structure.roundFormat[3] = "None";
    h.structure.conference[0] = "Eastern";
    h.structure.conference[1] = "Western";
    h.structure.division[0] = "Atlantic";
    h.structure.division[1] = "Central";
    h.structure.division[2] = "Midwest";
    h.structure.division[3] = "Pacific";
    h.teamCount = teams;
    for (int i = 0; i < teams; ++i) {
        h.teams[i].name = "Team " + std::to_string(i + 1);
        h.teams[i].controller = i == 0 ? "Player" : "Computer";
        // i * 4 / teams spreads the teams in runs over the four divisions, and half of that picks
        // the conference. With 32 teams, index 31 gives 124 / 32 = 3, Pacific, and 3 / 2 = 1,
        // Western. With 0 teams the loop is skipped, so nothing is divided by zero.
        h.teams[i].conference = h.structure.conference[i * 4 / teams / 2];
        h.teams[i].division = h.structure.division[i * 4 / teams];
    }
    h.year = 2003;
    h.careerLeague = 1;
    h.trading = 0;
    h.injuries = 2;
    return h;
}

}  // namespace

TEST(LeagueHeader, WholeFileLayoutOfThirtyTwoTeams)
{
    const std::string bytes = EncodeLeagueHeader(LeagueOf(32));
    // A 32-byte qualifier, four round formats of 8, two conferences and four divisions of 16 bytes
    // put the team table at 160. An entry takes 32 + 8 + 16 + 16 = 72 bytes, so entry 31 starts at
    // 160 + 31 * 72 = 2392.
    ASSERT_EQ(bytes.size(), 4004u);
    EXPECT_EQ(bytes.substr(0, 32), "8 teams per conference" + std::string(10, ' '));
    EXPECT_EQ(bytes.substr(32, 8), "4 of 7  ");
    EXPECT_EQ(bytes.substr(56, 8), "None    ");
    EXPECT_EQ(bytes.substr(64, 16), "Eastern" + std::string(9, ' '));
    EXPECT_EQ(bytes.substr(144, 16), "Pacific" + std::string(9, ' '));
    // Entry 31 occupies 2392..2463: name, controller, conference, division.
    EXPECT_EQ(bytes.substr(2392, 7), "Team 32");
    EXPECT_EQ(bytes.substr(2424, 8), "Computer");
    EXPECT_EQ(bytes.substr(2432, 16), "Western" + std::string(9, ' '));
    EXPECT_EQ(bytes.substr(2448, 16), "Pacific" + std::string(9, ' '));
    // Controller of entry 0: 160 plus the 32 bytes of its name.
    EXPECT_EQ(bytes.substr(192, 8), "Player  ");
    // Nothing is written between the last entry and the year.
    EXPECT_EQ(bytes.substr(2464, 3992 - 2464), std::string(3992 - 2464, '\0'));
    EXPECT_EQ(bytes.substr(3992, 4), "2003");
    // The explicit length 2 keeps the zero byte, which a string built from the literal alone would
    // drop.
    EXPECT_EQ(bytes.substr(3996, 2), std::string("1\0", 2));
    EXPECT_EQ(bytes.substr(3998, 2), std::string("0\0", 2));
    EXPECT_EQ(bytes.substr(4000, 2), std::string("2\0", 2));
    EXPECT_EQ(bytes.substr(4002, 2), "32");

    const CLeagueHeader back = ParseLeagueHeader(bytes);
    EXPECT_EQ(back.teamCount, 32);
    EXPECT_EQ(back.teams[31].name, "Team 32");
    EXPECT_EQ(back.teams[0].controller, "Player");
    EXPECT_EQ(back.structure.roundFormat[2], "2 of 3");
    EXPECT_EQ(back.year, 2003);
    EXPECT_EQ(back.careerLeague, 1);
    EXPECT_EQ(back.injuries, 2);
}

TEST(LeagueHeader, OneDigitCountIsFollowedByAZeroByte)
{
    EXPECT_EQ(TwoByteNumberField(9), std::string("9\0", 2));
    EXPECT_EQ(TwoByteNumberField(12), "12");
    TempDir dir;
    const std::string path = dir.File("nine.lge");
    WriteLeagueHeaderFile(path, LeagueOf(9));
    const std::string bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 4004u);
    EXPECT_EQ(bytes.substr(4002, 2), std::string("9\0", 2));
    CLeagueHeader back;
    ASSERT_TRUE(ReadLeagueHeaderFile(path, back));
    EXPECT_EQ(back.teamCount, 9);
    EXPECT_EQ(back.teams[8].name, "Team 9");
    // Entry 9 is the first one past the count and comes back without a name.
    EXPECT_TRUE(back.teams[9].name.empty());
}

TEST(LeagueHeader, DamagedTeamCountIsClampedToTheTable)
{
    std::string bytes = EncodeLeagueHeader(LeagueOf(4));
    // The two characters at 4002 are the team count. 99 is held to the table's 32 places and -7 to
    // 0, so a loop up to teamCount stays inside the table.
    bytes.replace(4002, 2, "99");
    EXPECT_EQ(ParseLeagueHeader(bytes).teamCount, 32);
    bytes.replace(4002, 2, "-7");
    EXPECT_EQ(ParseLeagueHeader(bytes).teamCount, 0);
    // A file cut short reads blank past its end.
    EXPECT_EQ(ParseLeagueHeader(bytes.substr(0, 200)).teamCount, 0);
}

TEST(LeagueHeader, MissingFileLeavesTheHeaderAlone)
{
    TempDir dir;
    CLeagueHeader h = LeagueOf(3);
    // A failed read returns false and changes nothing, so the count is still the 3 set above.
    EXPECT_FALSE(ReadLeagueHeaderFile(dir.File("none.lge"), h));
    EXPECT_EQ(h.teamCount, 3);
}

TEST(LeagueHeader, ControllerEndedByAZeroByteAndTheReadersNormalisations)
{
    std::string bytes = EncodeLeagueHeader(LeagueOf(3));
    // Controllers of entries 0, 1 and 2, which lie 72 bytes apart. A zero byte ends the text just
    // as trailing blanks do, and an all-blank field gives an empty string.
    bytes.replace(192, 8, std::string("Player\0\0", 8));
    bytes.replace(192 + 72, 8, "Play    ");
    bytes.replace(192 + 144, 8, "        ");
    const CLeagueHeader h = ParseLeagueHeader(bytes);
    EXPECT_EQ(h.teams[0].controller, "Player");
    EXPECT_EQ(h.teams[1].controller, "Play");
    EXPECT_EQ(h.teams[2].controller, "");

    // Both "Play" and "Player" mean the user. The match is case-sensitive, and the other texts
    // tried, the empty one included, fall to the computer.
    EXPECT_EQ(ControllerFromText("Play"), TeamController::User);
    EXPECT_EQ(ControllerFromText("Player"), TeamController::User);
    EXPECT_EQ(ControllerFromText(""), TeamController::Computer);
    EXPECT_EQ(ControllerFromText("player"), TeamController::Computer);
    EXPECT_EQ(ControllerFromText("Computer"), TeamController::Computer);
    EXPECT_STREQ(ControllerText(TeamController::User), "Player");
    EXPECT_STREQ(ControllerText(TeamController::Computer), "Computer");

    CLeagueStructure s = h.structure;
    // One conference and one division are blanked, and the call must fill each with the default
    // name for its own index.
    s.conference[1].clear();
    s.division[0].clear();
    ApplyDefaultGroupNames(s);
    EXPECT_EQ(s.conference[0], "Eastern");
    EXPECT_EQ(s.conference[1], "Western");
    EXPECT_EQ(s.division[0], "Atlantic");
    EXPECT_EQ(s.division[3], "Pacific");

    CLeagueHeader blankYear = h;
    // Year 0 stands for a missing year and yields the fallback; a stored year wins over it.
    blankYear.year = 0;
    EXPECT_EQ(HeaderYearOr(blankYear, 1999), 1999);
    EXPECT_EQ(HeaderYearOr(h, 1999), 2003);
}

TEST(LeagueHeader, FieldUpdatesTouchOnlyTheirBytes)
{
    TempDir dir;
    const std::string path = dir.File("l.lge");
    WriteLeagueHeaderFile(path, LeagueOf(12));
    const std::string before = ReadWholeFile(path);

    WriteLeagueHeaderController(path, 1, "Player");
    WriteLeagueHeaderTrading(path, 1);
    // Five digits do not fit the four-byte year, so the field is filled with 9999 rather than cut
    // to 2004.
    WriteLeagueHeaderYear(path, 20045);
    const std::string after = ReadWholeFile(path);
    ASSERT_EQ(after.size(), before.size());
    // The expected file is the old one with three fields patched, so comparing whole files also
    // catches a stray write anywhere else.
    std::string expected = before;
    expected.replace(192 + 72, 8, "Player  ");
    expected.replace(3998, 2, std::string("1\0", 2));
    expected.replace(3992, 4, "9999");
    EXPECT_EQ(after, expected);
}

// What Game > Delete takes for a league: the header a load would read, not any file of the name.
TEST(LeagueHeader, FileProblemTellsALeaguesHeaderFromOtherFiles)
{
    TempDir dir;
    const std::string header = EncodeLeagueHeader(LeagueOf(4));
    struct Case {
        const char* what;
        std::string bytes;  // empty: a folder of the name
        std::string problem;
    };
    // The length is judged before the content: a header with one byte added is refused for its
    // size, while a header of the right length is still refused when its team count is 0. An empty
    // problem text means the file is accepted.
    const Case cases[] = {
        {"a league's header", header, ""},
        {"a text file", "not a league\n", "is not 4004 bytes long, as a league's header is."},
        {"a header and more", header + "x", "is not 4004 bytes long, as a league's header is."},
        {"no teams", EncodeLeagueHeader(LeagueOf(0)), "names no teams."},
        {"a folder", "", "is not a file."},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File(std::string(c.what) + ".lge");
        if (c.bytes.empty())
            std::filesystem::create_directory(path);
        else
            WriteWholeFile(path, c.bytes);
        EXPECT_EQ(LeagueHeaderFileProblem(path), c.problem) << c.what;
    }
    EXPECT_EQ(LeagueHeaderFileProblem(dir.File("none.lge")), "is not there.");
}
