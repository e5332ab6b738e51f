/*
 * Checks the roster file, which holds a current and an initial section of 32 teams, each with its
 * own league line and free agent pool. A team takes 1607 bytes, a 32-byte name and 15 player lines
 * of 105, and a player sits in memory at team * 15 + slot, with free agents from 481. LinePlayer
 * and FillLeague fill the league, ExpectSameLine compares players after a round trip, and other
 * tests compare or plant bytes at literal offsets. Writers work inside an existing file, so the
 * fixture creates a blank one first.
 */
#include "LeagueFileFixture.h"

#include "platform/Fields.h"
#include "platform/FileStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int kRosterSize = 144000;

// A player whose every line field differs from its neighbours' and from the reader's defaults.
CPlayer LinePlayer(int n)
{
    CPlayer p;
    p.fullName = "Player " + std::to_string(n);
    // The remainders keep each figure within its field and different from one player to the next.
    // Player 33 gets age 20 + 3 = 23, 1 + 33 = 34 games and an outside offense of 1 + 6 = 7.
    p.age = 20 + n % 15;
    p.id = 100000 + n;
    p.contractOwnerTeam = n % 33;
    p.rosterLineFigure = n % 1000;
    static const char* const kPositions[] = {"PG", "SG", "SF", "PF", " C"};
    p.position = kPositions[n % 5];
    // Games and minutes start above 0 because the reader turns a 0 in a player's line into 1,
    // which would spoil the round trip.
    p.games = 1 + n % 82;
    p.minutes = 100 + n;
    p.fieldGoalsMade = 200 + n % 300;
    p.fieldGoalsAttempted = 500 + n % 400;
    p.freeThrowsMade = 50 + n % 90;
    p.freeThrowsAttempted = 150 + n % 90;
    p.threesMade = 10 + n % 80;
    p.threesAttempted = 100 + n % 200;
    p.offensiveRebounds = 30 + n % 100;
    p.rebounds = 300 + n % 500;
    p.assists = 100 + n % 600;
    p.steals = 20 + n % 100;
    p.turnovers = 40 + n % 150;
    p.blocks = 5 + n % 60;
    p.fouls = 80 + n % 150;
    // Ratings start at 1 for the same reason: a stored 0 reads back as 1, or as 2 for clutch and
    // consistency.
    p.outsideOffense = 1 + n % 9;
    p.outsideDefense = 1 + (n + 1) % 9;
    p.drivingOffense = 1 + (n + 2) % 9;
    p.drivingDefense = 1 + (n + 3) % 9;
    p.postOffense = 1 + (n + 4) % 9;
    p.postDefense = 1 + (n + 5) % 9;
    p.transitionOffense = 1 + (n + 6) % 9;
    p.transitionDefense = 1 + (n + 7) % 9;
    p.clutch = 1 + n % 3;
    p.consistency = 1 + (n + 1) % 3;
    p.depthPG = n % 4;
    p.depthSG = (n + 1) % 4;
    p.depthSF = (n + 2) % 4;
    p.depthPF = (n + 3) % 4;
    p.depthC = (n + 4) % 4;
    p.active = n % 2;
    p.supportingCast = n % 100;
    return p;
}

// Compares what a player's line carries. The number and team name are left out because they do not
// come from the line; the tests check them separately.
void ExpectSameLine(const CPlayer& a, const CPlayer& b, int entry)
{
    SCOPED_TRACE(entry);
    EXPECT_EQ(a.fullName, b.fullName);
    EXPECT_EQ(a.age, b.age);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.contractOwnerTeam, b.contractOwnerTeam);
    EXPECT_EQ(a.rosterLineFigure, b.rosterLineFigure);
    EXPECT_EQ(a.position, b.position);
    // Pairing the numbers in a table lets one loop compare them. A failure names the row, counted
    // from 0, next to the entry number given by the trace.
    const int stats[][2] = {{a.games, b.games},
                            {a.minutes, b.minutes},
                            {a.fieldGoalsMade, b.fieldGoalsMade},
                            {a.fieldGoalsAttempted, b.fieldGoalsAttempted},
                            {a.freeThrowsMade, b.freeThrowsMade},
                            {a.freeThrowsAttempted, b.freeThrowsAttempted},
                            {a.threesMade, b.threesMade},
                            {a.threesAttempted, b.threesAttempted},
                            {a.offensiveRebounds, b.offensiveRebounds},
                            {a.rebounds, b.rebounds},
                            {a.assists, b.assists},
                            {a.steals, b.steals},
                            {a.turnovers, b.turnovers},
                            {a.blocks, b.blocks},
                            {a.fouls, b.fouls},
                            {a.outsideOffense, b.outsideOffense},
                            {a.outsideDefense, b.outsideDefense},
                            {a.drivingOffense, b.drivingOffense},
                            {a.drivingDefense, b.drivingDefense},
                            {a.postOffense, b.postOffense},
                            {a.postDefense, b.postDefense},
                            {a.transitionOffense, b.transitionOffense},
                            {a.transitionDefense, b.transitionDefense},
                            {a.clutch, b.clutch},
                            {a.consistency, b.consistency},
                            {a.depthPG, b.depthPG},
                            {a.depthSG, b.depthSG},
                            {a.depthSF, b.depthSF},
                            {a.depthPF, b.depthPF},
                            {a.depthC, b.depthC},
                            {a.active, b.active},
                            {a.supportingCast, b.supportingCast}};
    for (size_t i = 0; i < sizeof(stats) / sizeof(stats[0]); ++i)
        EXPECT_EQ(stats[i][0], stats[i][1]) << "field " << i;
}

struct RosterFixture : LeagueFileFixture {
    // The base class is built before this initializer runs, so its folder is there when Blank
    // makes the file.
    std::string path = Blank("demo.dta", kRosterSize);

    void FillLeague()
    {
        // Fills slot 15 as well, although the writer stores an empty player there, so the tests
        // can see that the one in memory is not used.
        for (int t = 0; t < 32; ++t) {
            lf->m_strTeamNames[t] = "Team " + std::to_string(t);
            for (int s = 1; s <= 15; ++s)
                Players()[t * 15 + s] = LinePlayer(t * 15 + s);
        }
        // The 96 free agents that the writer stores, 481 to 576.
        for (int k = 481; k <= 576; ++k)
            Players()[k] = LinePlayer(k);
    }
};

}  // namespace

TEST(RosterFile, WritesEachFieldAtItsOffset)
{
    RosterFixture f;
    f.FillLeague();
    // 2 * 15 + 3 = 33. The values set here mix full-width and shorter figures, so both the offsets
    // and the blank padding are checked.
    CPlayer& p = f.Players()[33];  // team 2, slot 3
    p.fullName = "Amos Reed";
    p.age = 27;
    p.id = 123456789;
    p.contractOwnerTeam = 3;
    p.rosterLineFigure = 45;
    p.position = " C";
    p.games = 82;
    p.minutes = 2950;
    p.fieldGoalsMade = 612;
    p.threesMade = 15;
    p.rebounds = 901;
    p.fouls = 210;
    p.outsideOffense = 7;
    p.consistency = 3;
    p.depthC = 1;
    p.active = 1;
    p.supportingCast = 12;
    f.lf->m_strTeamNames[2] = "Harbor City Gulls";
    f.lf->WriteRosters(f.path);

    const std::string file = ReadWholeFile(f.path);
    ASSERT_EQ(file.size(), 144000u);
    EXPECT_EQ(Bytes(file, 2 * 1607, 32), TextField("Harbor City Gulls", 32));
    // Team 2 starts at 2 * 1607 = 3214. Its name takes 32 bytes and two lines of 105 come before
    // slot 3: 3214 + 32 + 210 = 3456.
    const size_t at = 3456;
    // A line opens with its slot number, counted from 1 within the team.
    EXPECT_EQ(Bytes(file, at, 2), "3 ");
    EXPECT_EQ(Bytes(file, at + 2, 16), "Amos Reed       ");
    EXPECT_EQ(Bytes(file, at + 18, 2), "27");
    EXPECT_EQ(Bytes(file, at + 20, 9), "123456789");
    EXPECT_EQ(Bytes(file, at + 29, 2), "3 ");
    EXPECT_EQ(Bytes(file, at + 31, 3), "45 ");
    EXPECT_EQ(Bytes(file, at + 34, 2), " C");
    EXPECT_EQ(Bytes(file, at + 36, 2), "82");
    EXPECT_EQ(Bytes(file, at + 38, 4), "2950");
    EXPECT_EQ(Bytes(file, at + 42, 4), "612 ");
    EXPECT_EQ(Bytes(file, at + 58, 3), "15 ");
    EXPECT_EQ(Bytes(file, at + 67, 4), "901 ");
    EXPECT_EQ(Bytes(file, at + 84, 3), "210");
    EXPECT_EQ(Bytes(file, at + 87, 1), "7");
    EXPECT_EQ(Bytes(file, at + 96, 1), "3");
    EXPECT_EQ(Bytes(file, at + 101, 1), "1");
    EXPECT_EQ(Bytes(file, at + 102, 1), "1");
    EXPECT_EQ(Bytes(file, at + 103, 2), "12");

    // Free agent 1 opens the pool with slot 1; the last written is free agent 96.
    EXPECT_EQ(Bytes(file, 56001, 2), "1 ");
    EXPECT_EQ(Bytes(file, 56003, 16), TextField(f.Players()[481].fullName, 16));
    // Free agents are numbered from 1 in the pool, so the one at index 95 carries 96. The place
    // after it stays blank.
    EXPECT_EQ(Bytes(file, 56001 + 95 * 105, 2), "96");
    EXPECT_EQ(Bytes(file, 56001 + 96 * 105, 105), std::string(105, ' '));
}

TEST(RosterFile, FifteenthLineIsAlwaysAnEmptyPlayer)
{
    RosterFixture f;
    f.FillLeague();  // slot 15 of every team holds a player in memory
    f.lf->WriteRosters(f.path);
    const std::string file = ReadWholeFile(f.path);
    for (int t : {0, 17, 31}) {
        // Fourteen lines come before slot 15, after the team's name.
        const std::string line = Bytes(file, t * 1607 + 32 + 14 * 105, 105);
        EXPECT_EQ(line.substr(0, 2), "15");
        EXPECT_EQ(line.substr(2, 16), std::string(16, ' '));
        // These are the values of a default player: age 22, id 0, ratings of 1, no depth places,
        // active 1 and supporting cast 0.
        EXPECT_EQ(line.substr(18, 2), "22");
        EXPECT_EQ(line.substr(20, 9), "0        ");
        EXPECT_EQ(line.substr(34, 2), "PG");  // what a blank position reads as
        EXPECT_EQ(line.substr(87, 10), "1111111111");
        EXPECT_EQ(line.substr(97, 5), "00000");
        EXPECT_EQ(line.substr(102, 3), "10 ");
    }
}

// A league read and saved again keeps its roster file byte for byte, with a free agent place
// that a signing emptied (no games, no minutes) among its lines.
TEST(RosterFile, ALeagueReadAndWrittenAgainKeepsItsBytes)
{
    RosterFixture f;
    f.FillLeague();
    // An empty place is stored with 0 games and 0 minutes. If the reader raised those to 1, as it
    // does for a named player, the second write would differ from the first.
    f.Players()[490] = CPlayer();
    f.lf->WriteRosters(f.path);
    const std::string written = ReadWholeFile(f.path);
    f.lf->ReadRosters(f.path, 0);
    f.lf->WriteRosters(f.path);
    // Comparing inside EXPECT_TRUE keeps two 144000-byte strings out of the failure message.
    EXPECT_TRUE(ReadWholeFile(f.path) == written);
}

TEST(RosterFile, WritingLeavesLeagueLinesAndInitialSectionAlone)
{
    RosterFixture f;
    std::string file = ReadWholeFile(f.path);
    const std::string line(128, 'L');
    // The 32 teams end at 32 * 1607 = 51424, exactly where the league line starts, so a writer
    // that ran on by one byte would damage it.
    file.replace(51424, 128, line);
    file.replace(72001, 1000, std::string(1000, 'I'));
    file.replace(123424, 128, line);
    WriteWholeFile(f.path, file);
    f.FillLeague();
    f.lf->WriteRosters(f.path);
    const std::string after = ReadWholeFile(f.path);
    EXPECT_EQ(after.size(), 144000u);
    EXPECT_EQ(Bytes(after, 51424, 128), line);
    EXPECT_EQ(Bytes(after, 72001, 1000), std::string(1000, 'I'));
    EXPECT_EQ(Bytes(after, 123424, 128), line);
}

TEST(RosterFile, WriteThenReadReturnsEveryLine)
{
    RosterFixture f;
    f.FillLeague();
    // A copy of the league as written, needed because the read below overwrites the players in
    // place.
    CLeagueData* written = new CLeagueData();
    *written = f.lf->m_League;
    f.lf->WriteRosters(f.path);

    // Stale values in memory: the reader replaces every line field and recomputes the values.
    for (int i = 0; i <= 580; ++i) {
        f.Players()[i] = CPlayer();
        f.Players()[i].statValue = f.Players()[i].valuePerGame = f.Players()[i].ageAdjustedValue = 999;
    }
    f.lf->ReadRosters(f.path, 0);
    for (int t = 0; t < 32; ++t) {
        // Stops at 14 because slot 15 does not make the round trip.
        for (int s = 1; s <= 14; ++s) {
            const int e = t * 15 + s;
            ExpectSameLine(f.Players()[e], written->players[e], e);
            // The number is the player's index in the league, not the slot stored in the line.
            EXPECT_EQ(f.Players()[e].number, e);
            EXPECT_EQ(f.Players()[e].teamName, "Team " + std::to_string(t));
        }
    }
    for (int e = 481; e <= 576; ++e) {
        ExpectSameLine(f.Players()[e], written->players[e], e);
        EXPECT_EQ(f.Players()[e].number, e);
        EXPECT_EQ(f.Players()[e].teamName, "");
    }
    // Every team's 15th place and entry 0 are default records.
    for (int e = 0; e <= 480; e += 15) {
        EXPECT_TRUE(f.Players()[e].fullName.empty()) << e;
        EXPECT_EQ(f.Players()[e].number, 1) << e;
        EXPECT_EQ(f.Players()[e].statValue, 0) << e;
    }
    // The values follow from the line.
    for (int e : {1, 200, 481}) {
        // Repeats the three calculations on a copy of the player just read. Comparing with 999 at
        // the end proves that the stale value is gone.
        CPlayer expected = f.Players()[e];
        expected.CalcStatValue(2);
        expected.CalcValuePerGame(expected.injuryGames);
        expected.CalcAgeAdjustedValue();
        EXPECT_DOUBLE_EQ(f.Players()[e].statValue, expected.statValue);
        EXPECT_DOUBLE_EQ(f.Players()[e].valuePerGame, expected.valuePerGame);
        EXPECT_DOUBLE_EQ(f.Players()[e].ageAdjustedValue, expected.ageAdjustedValue);
        EXPECT_NE(f.Players()[e].statValue, 999);
    }
    delete written;
}

TEST(RosterFile, ReaderNormalisesBlankAndZeroFields)
{
    // Each case puts its bytes at an offset within the first player's line of a blank file, reads
    // the file and checks that player.
    struct Case {
        const char* what;
        size_t offset;
        std::string bytes;
        std::function<void(const CPlayer&)> check;
    };
    // Three rules meet here: blank or zero games, minutes and ratings are raised to a usable
    // default, a blank position becomes PG, and numbers skip leading blanks and stop at the first
    // letter. Age and active have no such default and stay 0, and a negative number is kept.
    const std::vector<Case> cases = {
        {"blank line", 0, "",
         [](const CPlayer& p) {
             EXPECT_EQ(p.fullName, "");
             EXPECT_EQ(p.position, "PG");
             EXPECT_EQ(p.games, 1);
             EXPECT_EQ(p.minutes, 1);
             const int ratings[] = {p.outsideOffense, p.outsideDefense, p.drivingOffense,    p.drivingDefense,
                                    p.postOffense,    p.postDefense,    p.transitionOffense, p.transitionDefense,
                                    p.clutch,         p.consistency};
             const int expected[] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2};
             for (int i = 0; i < 10; ++i)
                 EXPECT_EQ(ratings[i], expected[i]) << i;
             EXPECT_EQ(p.age, 0);
             EXPECT_EQ(p.active, 0);
         }},
        // A player's line (an empty place keeps the 0s it was written with).
        {"zero games and minutes", 2, "Zero Games                      PG0 0   ",
         [](const CPlayer& p) {
             EXPECT_EQ(p.games, 1);
             EXPECT_EQ(p.minutes, 1);
         }},
        {"zero ratings", 87, "0000000000",
         [](const CPlayer& p) {
             EXPECT_EQ(p.outsideOffense, 1);
             EXPECT_EQ(p.transitionDefense, 1);
             EXPECT_EQ(p.clutch, 2);
             EXPECT_EQ(p.consistency, 2);
         }},
        {"center keeps its blank", 34, " C", [](const CPlayer& p) { EXPECT_EQ(p.position, " C"); }},
        {"name loses trailing blanks", 2, "Al              ", [](const CPlayer& p) { EXPECT_EQ(p.fullName, "Al"); }},
        {"number after blanks", 38, "  12", [](const CPlayer& p) { EXPECT_EQ(p.minutes, 12); }},
        {"letters end a number", 42, "12ab", [](const CPlayer& p) { EXPECT_EQ(p.fieldGoalsMade, 12); }},
        {"negative number", 64, "-3 ", [](const CPlayer& p) { EXPECT_EQ(p.offensiveRebounds, -3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps one case's bytes and players out of the next.
        RosterFixture f;
        std::string file = ReadWholeFile(f.path);
        const size_t line = 32;  // team 0, slot 1
        file.replace(line + c.offset, c.bytes.size(), c.bytes);
        WriteWholeFile(f.path, file);
        f.lf->ReadRosters(f.path, 0);
        c.check(f.Players()[1]);
    }
}

TEST(RosterFile, ReaderKeepsMembersTheLineDoesNotCarry)
{
    RosterFixture f;
    f.FillLeague();
    f.lf->WriteRosters(f.path);
    CPlayer& p = f.Players()[5];
    // Set after the write and before the read, so their survival shows that the reader fills the
    // existing player rather than replacing it.
    p.injuryGames = 5;  // not in the line
    p.yearsPro = 9;
    p.salary[1] = 300;
    f.lf->ReadRosters(f.path, 0);
    EXPECT_EQ(p.injuryGames, 5);
    EXPECT_EQ(p.yearsPro, 9);
    EXPECT_EQ(p.salary[1], 300);
    // The reader calculates the value per game with the injury still in memory. Five games out
    // give 0, while player 6, who is not hurt, gets a value.
    EXPECT_EQ(p.valuePerGame, 0);  // out five games or more
    EXPECT_NE(f.Players()[6].valuePerGame, 0);
}

TEST(RosterFile, FiveDigitMinutesAreHeldToFourNines)
{
    RosterFixture f;
    f.Players()[1] = LinePlayer(1);
    f.Players()[1].minutes = 12345;
    f.lf->WriteRosters(f.path);
    // The line starts at 32 and the minutes 38 bytes into it. Cutting the text would have stored
    // 1234, a believable but wrong figure.
    EXPECT_EQ(Bytes(ReadWholeFile(f.path), 32 + 38, 4), "9999");
    f.lf->ReadRosters(f.path, 0);
    EXPECT_EQ(f.Players()[1].minutes, 9999);
}

TEST(RosterFile, InitialSectionReadsItsOwnPool)
{
    RosterFixture f;
    std::string file = ReadWholeFile(f.path);
    // Writes a name into a line's 16-byte field, past the two bytes of the slot number.
    auto putName = [&](size_t lineAt, const std::string& name) { file.replace(lineAt + 2, 16, TextField(name, 16)); };
    putName(32, "Current One");
    putName(56001, "Current Agent");
    putName(72001 + 32, "Initial One");
    // Slot 14 of team 31 is the last player read from a section: 31 * 15 + 14 = 479.
    putName(72001 + 31 * 1607 + 32 + 13 * 105, "Initial Last");
    file.replace(72001 + 31 * 1607, 32, TextField("Initial Team 31", 32));
    // The initial pool has an offset of its own. Adding the section start to the current pool's,
    // 72001 + 56001, would give 128002, one byte too far.
    putName(128001, "Initial Agent");
    // The reader takes 100 free agents, up to entry 481 + 99 = 580, though the writer stores 96.
    putName(128001 + 99 * 105, "Hundredth Agent");
    WriteWholeFile(f.path, file);

    f.lf->ReadRosters(f.path, 72001);
    EXPECT_EQ(f.Players()[1].fullName, "Initial One");
    EXPECT_EQ(f.Players()[479].fullName, "Initial Last");
    EXPECT_EQ(f.Players()[479].teamName, "Initial Team 31");
    EXPECT_EQ(f.Players()[481].fullName, "Initial Agent");
    EXPECT_EQ(f.Players()[580].fullName, "Hundredth Agent");

    f.lf->ReadRosters(f.path, 0);
    EXPECT_EQ(f.Players()[1].fullName, "Current One");
    EXPECT_EQ(f.Players()[481].fullName, "Current Agent");
    // Place 100 of the current pool is blank, so the agent left in this entry by the read before
    // must be gone.
    EXPECT_EQ(f.Players()[580].fullName, "");
}

TEST(RosterFile, WritingTheInitialSectionKeepsItsLeagueLine)
{
    RosterFixture f;
    std::string file = ReadWholeFile(f.path);
    std::string line = "82" + std::string(126, '7');
    // The initial section starts at 72001, so its last team ends at 72001 + 51424 = 123425, one
    // byte into the league line at 123424. The final byte of team 31's slot 15 line falls on the
    // line's first character, and the 8 there must survive the write.
    file.replace(123424, 128, line);
    file.replace(0, 1607, std::string(1607, 'C'));  // the current section stays as it is
    WriteWholeFile(f.path, file);

    f.FillLeague();
    f.lf->WriteInitialRosters(f.path);
    const std::string after = ReadWholeFile(f.path);
    EXPECT_EQ(after.size(), 144000u);
    EXPECT_EQ(Bytes(after, 123424, 128), line);
    EXPECT_EQ(Bytes(after, 0, 1607), std::string(1607, 'C'));
    // Slot 3 of team 2 in the initial section, which shows that the players went there and not to
    // the current one.
    EXPECT_EQ(Bytes(after, 72001 + 2 * 1607 + 32 + 2 * 105, 2), "3 ");
    EXPECT_EQ(Bytes(after, 128001, 2), "1 ");

    CLeagueData* written = new CLeagueData();
    *written = f.lf->m_League;
    f.lf->ReadRosters(f.path, 72001);
    // The first and last stored slots of teams 0 and 31, and both ends of the written pool.
    for (int e : {1, 14, 466, 479, 481, 576})
        ExpectSameLine(f.Players()[e], written->players[e], e);
    EXPECT_TRUE(f.Players()[480].fullName.empty());
    delete written;
}

TEST(RosterFile, MissingFileFailsAtTheOpen)
{
    LeagueFileFixture f;
    EXPECT_THROW(f.lf->ReadRosters(f.dir.File("none.dta"), 0), CFileException);
    EXPECT_THROW(f.lf->WriteRosters(f.dir.File("none.dta")), CFileException);
    // Opening for writing does not create the file, so a mistyped path leaves nothing behind.
    EXPECT_FALSE(f.lf->FileExists(f.dir.File("none.dta")));
}

TEST(RosterFile, ShortFileReadsDefaultPlayers)
{
    LeagueFileFixture f;
    const std::string path = f.dir.File("short.dta");
    // The file ends inside the first player's name. The name is taken as far as it goes, and the
    // fields after it read as blank.
    WriteWholeFile(path, std::string(32, 'T') + "1 Short Line");
    f.lf->ReadRosters(path, 0);
    EXPECT_EQ(f.Players()[1].fullName, "Short Line");
    // A name that fills all 32 bytes comes back whole, with no room needed for an end mark.
    EXPECT_EQ(f.Players()[1].teamName, std::string(32, 'T'));
    EXPECT_EQ(f.Players()[2].fullName, "");
    EXPECT_EQ(f.Players()[2].position, "PG");
    // A free agent far past the end of the file gets the same defaults as a blank line.
    EXPECT_EQ(f.Players()[500].games, 1);
}
