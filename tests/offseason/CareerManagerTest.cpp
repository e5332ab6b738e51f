#include "offseason/CareerManager.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/ScriptedRandom.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr size_t kBlock = 2500;

// Roster line k (1..576) as the career manager visits it: teams 0..31 with 15 lines each,
// then the 96 free agents.
size_t RosterLine(int k)
{
    if (k <= 480)
        return static_cast<size_t>((k - 1) / 15) * 1607 + 32 + static_cast<size_t>((k - 1) % 15) * 105;
    return 56001 + static_cast<size_t>(k - 481) * 105;
}

class CareerManagerTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CCareerManager> cm = std::make_unique<CCareerManager>();
    std::string car = dir.File("demo.car");
    std::string dta = dir.File("demo.dta");

    CareerManagerTest()
    {
        cm->m_strDataFolder = dir.Path();
        cm->m_strLeagueName = "demo";
    }

    static void PutLine(std::string& roster, int k, const std::string& name, int age, int id, int kept)
    {
        const size_t at = RosterLine(k);
        PutText(roster, at + 2, name, 16);
        PutInt(roster, at + 18, age, 2);
        PutInt(roster, at + 20, id, 9);
        PutInt(roster, at + 31, kept, 3);
    }

    // A player in slot k with a season line that makes every counter distinct.
    CPlayer& SeasonPlayer(int k, int id, const std::string& name)
    {
        CPlayer& p = cm->m_pPlayers[k];
        p.id = id;
        p.fullName = name;
        p.teamName = "Harbor Cats";
        p.position = "SF";
        p.injuryGames = 3;
        p.age = 25;
        for (int c = 0; c < CStatLine::kCount; ++c)
            p.season.At(c) = 10 * (c + 1) + k;
        return p;
    }

    std::string Car() { return ReadWholeFile(car); }
};

TEST_F(CareerManagerTest, CreatesTheCareerFileOnlyWhenMissing)
{
    cm->CreateCareerFile();
    const std::string made = Car();
    ASSERT_EQ(made.size(), 1200000u);
    EXPECT_EQ(made.find_first_not_of(' '), std::string::npos);

    WriteWholeFile(car, "12   kept");
    cm->CreateCareerFile();
    EXPECT_EQ(Car(), "12   kept");
}

TEST_F(CareerManagerTest, RenumberingGivesNamedLinesIdsInFileOrder)
{
    std::string roster(144000, ' ');
    PutLine(roster, 1, "First Guard", 24, 77, 123);
    PutLine(roster, 3, "Third Slot", 30, 5, 9);
    PutLine(roster, 2, "", 0, 41, 0);  // unnamed: keeps its id
    PutLine(roster, 480, "Team Last", 28, 0, 0);
    PutLine(roster, 481, "Free One", 22, 900, 45);
    PutLine(roster, 576, "Free Last", 33, 1, 0);
    WriteWholeFile(dta, roster);
    cm->CreateCareerFile();
    for (int k = 1; k <= 576; ++k)
        cm->m_pPlayers[k].rosterLineFigure = 999;  // never written over the line's own field

    cm->UpdateRosterFile(false, true);

    const std::string after = ReadWholeFile(dta);
    const struct {
        int line;
        int id;
        int age;
        int kept;
    } expected[] = {{1, 1, 24, 123}, {2, 41, 0, 0}, {3, 2, 30, 9}, {480, 3, 28, 0}, {481, 4, 22, 45}, {576, 5, 33, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.line);
        EXPECT_EQ(IntAt(after, RosterLine(e.line) + 20, 9), e.id);
        EXPECT_EQ(IntAt(after, RosterLine(e.line) + 18, 2), e.age);
        EXPECT_EQ(IntAt(after, RosterLine(e.line) + 31, 3), e.kept);
        EXPECT_EQ(cm->m_pPlayers[e.line].id, e.id);
        EXPECT_EQ(cm->m_pPlayers[e.line].age, e.age);
    }
    EXPECT_EQ(TextAt(Car(), 0, 5), "5");
    // Nothing but the ages and ids of the lines changed (blank ones are written as 0).
    std::string expectedRoster = roster;
    for (int k = 1; k <= 576; ++k) {
        PutInt(expectedRoster, RosterLine(k) + 18, IntAt(roster, RosterLine(k) + 18, 2), 2);
        PutInt(expectedRoster, RosterLine(k) + 20, cm->m_pPlayers[k].id, 9);
    }
    EXPECT_EQ(after, expectedRoster);
}

TEST_F(CareerManagerTest, RenumberingGrowsTheCareerFileForEveryId)
{
    std::string roster(144000, ' ');
    for (int k = 1; k <= 500; ++k)
        PutLine(roster, k, "Player", 25, 0, 0);
    WriteWholeFile(dta, roster);
    cm->CreateCareerFile();

    cm->UpdateRosterFile(false, true);

    EXPECT_EQ(cm->m_pPlayers[500].id, 500);
    EXPECT_EQ(cm->m_pPlayers[501].id, 0);
    const std::string file = Car();
    EXPECT_EQ(IntAt(file, 0, 5), 500);
    EXPECT_EQ(file.size(), 501 * kBlock);  // the blocks of ids 1..500 after the header's
    EXPECT_EQ(file.find_first_not_of(' ', 5), std::string::npos);
}

TEST_F(CareerManagerTest, AddingAYearAgesEveryLineAndKeepsTheRest)
{
    std::string roster(144000, ' ');
    PutLine(roster, 7, "Old Hand", 35, 12, 321);
    PutLine(roster, 500, "Free Agent", 23, 13, 0);
    WriteWholeFile(dta, roster);
    cm->CreateCareerFile();

    cm->UpdateRosterFile(true, false);

    const std::string after = ReadWholeFile(dta);
    for (int k = 1; k <= 576; ++k) {
        const int before = IntAt(roster, RosterLine(k) + 18, 2);
        ASSERT_EQ(IntAt(after, RosterLine(k) + 18, 2), before + 1) << "line " << k;
        ASSERT_EQ(cm->m_pPlayers[k].age, before + 1);
    }
    EXPECT_EQ(IntAt(after, RosterLine(7) + 20, 9), 12);
    EXPECT_EQ(IntAt(after, RosterLine(7) + 31, 3), 321);
    EXPECT_EQ(TextAt(after, RosterLine(7) + 2, 16), "Old Hand");
    EXPECT_EQ(TextAt(Car(), 0, 5), "");  // no renumbering, no count
}

TEST_F(CareerManagerTest, SeasonRowsAreWrittenAndReadBack)
{
    cm->CreateCareerFile();
    std::string file = Car();
    // A head written at league creation: nothing is drawn for it.
    PutInt(file, 4 * kBlock + 3, 28, 2);
    PutText(file, 4 * kBlock + 5, "342", 3);
    PutText(file, 4 * kBlock + 2426, "27 37", 5);  // round 2, pick 7, overall 37
    WriteWholeFile(car, file);

    SeasonPlayer(1, 4, "Mason Petrel");
    SeasonPlayer(2, 0, "No Career");  // id 0: skipped
    SeasonPlayer(3, -3, "Bad Id");    // never before the record area
    cm->m_nYear = 2001;
    cm->SaveSeasonStats();
    cm->m_nYear = 2002;
    cm->m_pPlayers[1].season = CStatLine();  // did not play: still a row
    cm->SaveSeasonStats();

    file = Car();
    const size_t b = 4 * kBlock;
    EXPECT_EQ(IntAt(file, b + 1, 2), 2);
    EXPECT_EQ(IntAt(file, b + 3, 2), 28);
    EXPECT_EQ(TextAt(file, b + 5, 3), "342");
    EXPECT_EQ(TextAt(file, b + 8, 16), "Mason Petrel");
    const size_t row = b + 24;
    EXPECT_EQ(IntAt(file, row + 0, 4), 2001);
    EXPECT_EQ(TextAt(file, row + 4, 16), "Harbor Cats");
    EXPECT_EQ(TextAt(file, row + 20, 16), "Mason Petrel");
    EXPECT_EQ(file.substr(row + 36, 2), "SF");
    EXPECT_EQ(IntAt(file, row + 38, 2), 3);
    EXPECT_EQ(IntAt(file, row + 40, 2), 11);
    for (int c = 1; c < CStatLine::kCount; ++c)
        EXPECT_EQ(IntAt(file, row + 42 + 4 * (c - 1), 4), 10 * (c + 1) + 1) << c;
    EXPECT_EQ(file.substr(0, 5), std::string(5, ' '));
    EXPECT_EQ(file.find_first_not_of(' ', 3 * kBlock + 1), b + 1);  // nothing for ids 0 and -3
    EXPECT_EQ(cm->m_nPrimeAge[1], 28);
    EXPECT_EQ(cm->m_nTalent[1], 3);
    EXPECT_EQ(cm->m_nSkill[1], 4);
    EXPECT_EQ(cm->m_nIntangibles[1], 2);

    std::vector<CPlayer> rows(24);
    int round = -1, pick = -1, overall = -1, seasons = -1;
    cm->ReadCareerBlock(rows.data(), car, 4, round, pick, overall, seasons);
    EXPECT_EQ(seasons, 2);
    EXPECT_EQ(round, 2);
    EXPECT_EQ(pick, 7);
    EXPECT_EQ(overall, 37);
    EXPECT_EQ(rows[0].number, 2001);
    EXPECT_EQ(rows[0].teamName, "Harbor Cats");
    const int baseStats[15] = {rows[0].games,
                               rows[0].minutes,
                               rows[0].fieldGoalsMade,
                               rows[0].fieldGoalsAttempted,
                               rows[0].freeThrowsMade,
                               rows[0].freeThrowsAttempted,
                               rows[0].threesMade,
                               rows[0].threesAttempted,
                               rows[0].offensiveRebounds,
                               rows[0].rebounds,
                               rows[0].assists,
                               rows[0].steals,
                               rows[0].turnovers,
                               rows[0].blocks,
                               rows[0].fouls};
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(baseStats[c], 10 * (c + 1) + 1) << c;
    EXPECT_EQ(rows[1].number, 2002);
    EXPECT_EQ(rows[1].games, 0);
    EXPECT_EQ(rows[1].minutes, 0);
    EXPECT_EQ(rows[2].number, 0);

    // No id below 1 reaches the header's block.
    for (int id : {0, -1}) {
        cm->ReadCareerBlock(rows.data(), car, id, round, pick, overall, seasons);
        EXPECT_EQ(seasons, 0);
        EXPECT_EQ(rows[0].number, 0);
        EXPECT_EQ(round, 0);
    }
}

TEST_F(CareerManagerTest, SeasonsPastTheTwentyFourthOverwriteTheLastRow)
{
    cm->CreateCareerFile();
    SeasonPlayer(9, 2, "Long Career");
    for (int year = 1; year <= 26; ++year) {
        cm->m_nYear = 1980 + year;
        cm->SaveSeasonStats();
    }
    const std::string file = Car();
    EXPECT_EQ(IntAt(file, 2 * kBlock + 1, 2), 24);
    EXPECT_EQ(IntAt(file, 2 * kBlock + 24 + 22 * 100, 4), 2003);
    EXPECT_EQ(IntAt(file, 2 * kBlock + 24 + 23 * 100, 4), 2006);
    EXPECT_EQ(IntAt(file, 2 * kBlock + 2424, 1), 0);  // the star mark is left alone
}

TEST_F(CareerManagerTest, MissingHeadsAreDrawnOnceWithTheAgeAndCenterAdjustment)
{
    cm->CreateCareerFile();
    CPlayer& center = SeasonPlayer(1, 10, "Big Man");
    center.position = " C";
    center.age = 25;
    CPlayer& young = SeasonPlayer(2, 11, "Young Guard");
    young.position = "PG";
    young.age = 20;
    {
        ScriptedRandom draws;
        // Each: prime age 28 kept at the first stage, then talent, skill, intangibles.
        for (int i = 0; i < 2; ++i)
            draws.Int(3, 2).Real(1.0, 0.9).Int(5, 4).Int(5, 1).Int(5, 5);
        cm->SaveSeasonStats();
        EXPECT_EQ(draws.Left(), 0u);
    }
    EXPECT_EQ(cm->m_nPrimeAge[1], 29);
    EXPECT_EQ(cm->m_nPrimeAge[2], 27);
    EXPECT_EQ(cm->m_nTalent[2], 4);
    EXPECT_EQ(cm->m_nSkill[2], 1);
    EXPECT_EQ(cm->m_nIntangibles[2], 5);
    EXPECT_EQ(IntAt(Car(), 10 * kBlock + 3, 2), 29);
    EXPECT_EQ(TextAt(Car(), 11 * kBlock + 3, 5), "27415");

    // Found the second time, nothing is drawn again.
    {
        ScriptedRandom none;
        cm->SaveSeasonStats();
        EXPECT_EQ(none.Used(), 0u);
    }
    EXPECT_EQ(cm->m_nPrimeAge[1], 29);
}

TEST_F(CareerManagerTest, UnscriptedPrimeAgesStayInTheirRange)
{
    cm->CreateCareerFile();
    for (int k = 1; k <= 580; ++k) {
        CPlayer& p = SeasonPlayer(k, k, "P");
        p.age = 19 + k % 10;
        p.position = k % 5 == 0 ? " C" : "PF";
    }
    SeedRandom(7);
    cm->SaveSeasonStats();
    int common = 0;
    for (int k = 1; k <= 580; ++k) {
        const int adjust = (cm->m_pPlayers[k].age < 22 ? -1 : 0) + (k % 5 == 0 ? 1 : 0);
        const int base = cm->m_nPrimeAge[k] - adjust;
        ASSERT_GE(base, 23);
        ASSERT_LE(base, 33);
        common += base >= 27 && base <= 29;
        ASSERT_GE(cm->m_nTalent[k], 1);
        ASSERT_LE(cm->m_nTalent[k], 5);
    }
    EXPECT_GT(common, 580 * 0.7);
    // Ids up to 580 lie beyond the created 1,200,000 bytes: the file grew for them.
    EXPECT_EQ(Car().size(), 581 * kBlock);
}

}  // namespace
