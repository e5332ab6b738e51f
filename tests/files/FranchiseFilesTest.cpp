/*
 * Checks three files of 1000-byte text records that CLeagueFile reads and writes: franchises,
 * budgets and franchise proposals. Record n belongs to index n of the league's array, so team 7
 * starts at byte 7000. The tests write from one object and compare raw bytes at fixed offsets; the
 * round trips then load into a second object, so that values still in memory cannot hide a field
 * missing from the file. Other tests cover blank, short, empty and missing files.
 */
#include "files/LeagueFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FranchiseFilesTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();
    std::string frn = dir.File("demo.frn");
    std::string bud = dir.File("demo.bud");
    std::string fut = dir.File("demo.fut");

    void SetUp() override
    {
        // The files must exist before a test writes: WriteFranchises and WriteBudgets raise on a
        // missing file instead of creating it. 110000 bytes hold 110 records.
        lf->CreateBlankFile(frn, 110000);
        lf->CreateBlankFile(bud, 110000);
        lf->CreateBlankFile(fut, 110000);
    }
};

// A club whose every stored field has its own value.
void FillTeam(CTeam& t)
{
    t.cityName = "Harborview";
    t.arenaName = "Tidewater Dome";
    t.ticketPrice = 455;
    t.suitePrice = 31000;
    t.clubSeatPrice = 160;
    t.fixedRevenue = 51000;
    t.localTvRevenue = 123456;
    t.localRadioRevenue = 654321;
    t.concessionPrice = 35;
    t.parkingPrice = 8;
    t.arenaAdvertising = 26000;
    t.arenaSponsorship = 27000;
    t.teamValue = 1880;
    // Nine digits would not fit the five bytes most numbers get here, so this field is ten wide.
    t.figures[19] = 140000000;  // the owner's salary cap in dollars
    t.capacity = 20500;
    t.suites = 90;
    t.clubSeats = 2300;
    t.parkingSpots = 5100;
    t.fanSupport = 4;
    t.economy = 5;
    t.politicalSupport = 6;
    t.interest = 7;
    // The file stores these three in the order 10, 8, 9; their different values would expose a
    // swap.
    t.figures[10] = 41;
    t.figures[8] = 229;
    t.figures[9] = 43;
    t.population = 2;
    t.costOfLiving = 1;
    t.competition = 7;
    t.arenaValue = 250;
}

TEST_F(FranchiseFilesTest, BlankRecordsReadAsNumberedCitiesAndArenasWithZeros)
{
    lf->m_League.teams[4].teamName = "Comets";
    lf->ReadFranchises(frn);
    struct Case {
        int slot;
        const char* city;
        const char* arena;
    };
    // A blank name is replaced by a default numbered slot + 1, so slot 99 reads as "City 100".
    // Blank numbers read as 0.
    for (const Case& c :
         {Case{0, "City 1", "Arena 1"}, Case{4, "City 5", "Arena 5"}, Case{99, "City 100", "Arena 100"}}) {
        const CTeam& t = lf->m_League.teams[c.slot];
        EXPECT_EQ(t.cityName, c.city);
        EXPECT_EQ(t.arenaName, c.arena);
        EXPECT_EQ(t.ticketPrice, 0);
        EXPECT_EQ(t.capacity, 0);
        EXPECT_EQ(t.figures[19], 0);
        EXPECT_EQ(t.population, 0);
        EXPECT_EQ(t.arenaValue, 0);
    }
    // The club name is not in the file.
    EXPECT_EQ(lf->m_League.teams[4].teamName, "Comets");
}

TEST_F(FranchiseFilesTest, FieldsLieAtTheirOffsetsAndReadBack)
{
    FillTeam(lf->m_League.teams[7]);
    lf->WriteFranchises(frn);

    const std::string bytes = ReadWholeFile(frn);
    ASSERT_EQ(bytes.size(), 110000u);
    struct Field {
        int offset;
        int width;
        const char* text;
    };
    // Each field starts where the one before it ends, as in 121 + 10 = 131, so changing one width
    // moves all later offsets.
    const Field fields[] = {
        {0, 32, "Harborview"}, {32, 32, "Tidewater Dome"},
        {64, 5, "455"},        {69, 5, "31000"},
        {74, 5, "160"},        {79, 5, "51000"},
        {84, 6, "123456"},     {90, 6, "654321"},
        {96, 5, "35"},         {101, 5, "8"},
        {106, 5, "26000"},     {111, 5, "27000"},
        {116, 5, "1880"},      {121, 10, "140000000"},
        {131, 5, "20500"},     {136, 5, "90"},
        {141, 5, "2300"},      {146, 5, "5100"},
        {151, 5, "4"},         {156, 5, "5"},
        {161, 5, "6"},         {166, 5, "7"},
        {171, 5, "41"},        {176, 5, "229"},
        {181, 5, "43"},        {186, 5, "2"},
        {191, 5, "1"},         {196, 5, "7"},
        {201, 5, "250"},
    };
    for (const Field& f : fields)
        EXPECT_EQ(bytes.substr(7000 + f.offset, f.width), TextField(f.text, f.width)) << "offset " << f.offset;
    // The last field ends at 201 + 5 = 206, and the other 794 bytes of the record stay blank.
    EXPECT_EQ(bytes.substr(7206, 794), std::string(794, ' '));

    auto back = std::make_unique<CLeagueFile>();
    back->ReadFranchises(frn);
    CTeam expected;
    FillTeam(expected);
    const CTeam& t = back->m_League.teams[7];
    EXPECT_EQ(t.cityName, expected.cityName);
    EXPECT_EQ(t.arenaName, expected.arenaName);
    // This includes figures that have no field in the file; they must match the defaults of a new
    // CTeam.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(t.figures[i], expected.figures[i]) << "figures " << i;
    EXPECT_EQ(t.localRadioRevenue, expected.localRadioRevenue);
    EXPECT_EQ(t.competition, expected.competition);
    EXPECT_EQ(t.arenaValue, expected.arenaValue);
}

TEST_F(FranchiseFilesTest, OwnerCapSurvivesRepeatedSavesAndLoads)
{
    lf->m_League.teams[3].figures[19] = 140000000;
    for (int round = 0; round < 3; ++round) {
        lf->WriteFranchises(frn);
        // Overwritten between save and load, so the right value can only come back from the file.
        lf->m_League.teams[3].figures[19] = -1;
        lf->ReadFranchises(frn);
    }
    EXPECT_EQ(lf->m_League.teams[3].figures[19], 140000000);
}

TEST_F(FranchiseFilesTest, WideValuesAreHeldToTheirFieldAndNeighboursKept)
{
    // Six digits do not fit the five bytes at 131, so the field gets its largest value, 99999, and
    // not a cut-off number. The 40-letter name is cut to 32; otherwise eight letters would run
    // into the arena name.
    lf->m_League.teams[0].capacity = 123456;
    lf->m_League.teams[0].cityName = std::string(40, 'A');
    lf->WriteFranchises(frn);
    const std::string bytes = ReadWholeFile(frn);
    EXPECT_EQ(bytes.substr(131, 5), "99999");
    EXPECT_EQ(bytes.substr(0, 32), std::string(32, 'A'));
    EXPECT_EQ(bytes.substr(32, 32), TextField("", 32));  // the default arena name is empty
}

TEST_F(FranchiseFilesTest, ShortFileReadsMissingRecordsAsDefaults)
{
    // The file ends at byte 34, two blanks into the first arena name. That name gets its default,
    // and record 1, wholly past the end, reads like a blank record without raising.
    WriteWholeFile(frn, TextField("Lakeshore", 32) + "  ");
    lf->ReadFranchises(frn);
    EXPECT_EQ(lf->m_League.teams[0].cityName, "Lakeshore");
    EXPECT_EQ(lf->m_League.teams[0].arenaName, "Arena 1");
    EXPECT_EQ(lf->m_League.teams[1].cityName, "City 2");
    EXPECT_EQ(lf->m_League.teams[1].capacity, 0);
}

TEST_F(FranchiseFilesTest, BudgetFieldsInTheirOrderAndOnlyTheChosenRecordsChange)
{
    // Filled with '#' so that even a stray write of blanks would show.
    WriteWholeFile(bud, std::string(110000, '#'));
    CTeam& t = lf->m_League.teams[3];
    t.figures[1] = 101;
    // Both index lists follow the file's order, which is not ascending. Adding the index to a base
    // ties each value to its slot: seasonTotals[14] holds 1014 and lies at byte 3020, after
    // figures[1] and seasonTotals[11].
    const int totals[] = {11, 14, 15, 12, 17, 18, 20, 19, 21, 13};
    for (int i : totals)
        t.seasonTotals[i] = 1000 + i;
    const int figures[] = {13, 14, 15, 18, 16, 17, 12};
    for (int i : figures)
        t.figures[i] = 2000 + i;
    lf->m_League.teams[4].figures[1] = 999;  // not in the range: stays out of the file

    lf->WriteBudgets(bud, 3, 3);

    const std::string bytes = ReadWholeFile(bud);
    std::string expected = IntField(101, 10);
    for (int i : totals)
        expected += IntField(1000 + i, 10);
    for (int i : figures)
        expected += IntField(2000 + i, 10);
    // One, ten and seven fields of ten bytes make 180. The rest of the record keeps its '#', so
    // the writer does not pad it out.
    EXPECT_EQ(bytes.substr(3000, 180), expected);
    EXPECT_EQ(bytes.substr(0, 3000), std::string(3000, '#'));
    EXPECT_EQ(bytes.substr(3180), std::string(110000 - 3180, '#'));

    auto back = std::make_unique<CLeagueFile>();
    back->ReadBudgets(bud);
    EXPECT_EQ(back->m_League.teams[3].figures[1], 101);
    for (int i : totals)
        EXPECT_EQ(back->m_League.teams[3].seasonTotals[i], 1000 + i);
    for (int i : figures)
        EXPECT_EQ(back->m_League.teams[3].figures[i], 2000 + i);
}

TEST_F(FranchiseFilesTest, BudgetsReadRecordsUpTo100AndEmptyRangesWriteNothing)
{
    lf->m_League.teams[100].figures[1] = 77;
    lf->m_League.teams[100].seasonTotals[13] = 88;
    // Both ends of the range are included, so record 100 is written, at byte 100000.
    lf->WriteBudgets(bud, 0, 100);
    const std::string before = ReadWholeFile(bud);
    EXPECT_EQ(before.substr(100000, 10), IntField(77, 10));

    // A first index above the last is an empty range and leaves the file as it was.
    lf->WriteBudgets(bud, 5, 4);
    EXPECT_EQ(ReadWholeFile(bud), before);

    auto back = std::make_unique<CLeagueFile>();
    // The file also has a blank record 101; a reader that went past 100 would turn this 5 into 0.
    back->m_League.teams[101].figures[1] = 5;
    back->ReadBudgets(bud);
    EXPECT_EQ(back->m_League.teams[100].figures[1], 77);
    EXPECT_EQ(back->m_League.teams[100].seasonTotals[13], 88);
    EXPECT_EQ(back->m_League.teams[101].figures[1], 5);
}

TEST_F(FranchiseFilesTest, WritingPastTheEndFillsTheGapWithBlanks)
{
    WriteWholeFile(bud, "");
    lf->m_League.teams[3].figures[1] = 42;
    lf->WriteBudgets(bud, 3, 3);
    const std::string bytes = ReadWholeFile(bud);
    // The file grows only to the end of the last field, 3000 + 180, not to a full record.
    ASSERT_EQ(bytes.size(), 3180u);
    EXPECT_EQ(bytes.substr(0, 3000), std::string(3000, ' '));
    EXPECT_EQ(bytes.substr(3000, 10), IntField(42, 10));
}

TEST_F(FranchiseFilesTest, ProjectsRoundTripAndLeaveTheUnstoredStateAlone)
{
    CFranchise& f = lf->m_League.franchises[12];
    f.yearsLeft = 2;
    f.projField = 3;
    f.site = 40;
    f.projCapacity = 21000;
    f.projClubSeats = 2400;
    f.projSuites = 95;
    f.projParking = 6000;
    // Ten digits fill the field exactly, with no blank left before the next number.
    f.teamCost = 1234567890;
    f.cityCost = 5000;
    f.payment = 12;
    f.projStatus = 1;
    lf->WriteFranchiseProposals(fut);

    const std::string bytes = ReadWholeFile(fut);
    std::string expected;
    for (int v : {2, 3, 40, 21000, 2400, 95, 6000, 1234567890, 5000, 12, 1})
        expected += IntField(v, 10);
    EXPECT_EQ(bytes.substr(12000, 110), expected);
    EXPECT_EQ(bytes.substr(12110, 890), std::string(890, ' '));

    auto back = std::make_unique<CLeagueFile>();
    CFranchise& g = back->m_League.franchises[12];
    // These five members have no field in the file. They are set before the read because a reader
    // that replaced the whole entry, as ReadProspectPool does, would lose them.
    g.relocationApproved = true;
    g.paymentDue = true;
    g.projectLocked = true;
    g.projCost = 9;
    g.projExtra = 8;
    back->ReadFranchiseProposals(fut);
    EXPECT_EQ(g.yearsLeft, 2);
    EXPECT_EQ(g.projField, 3);
    EXPECT_EQ(g.site, 40);
    EXPECT_EQ(g.projParking, 6000);
    EXPECT_EQ(g.teamCost, 1234567890);
    EXPECT_EQ(g.projStatus, 1);
    EXPECT_TRUE(g.relocationApproved);
    EXPECT_TRUE(g.paymentDue);
    EXPECT_TRUE(g.projectLocked);
    EXPECT_EQ(g.projCost, 9);
    EXPECT_EQ(g.projExtra, 8);
}

TEST_F(FranchiseFilesTest, MissingFilesRaise)
{
    EXPECT_THROW(lf->ReadFranchises(dir.File("none.frn")), CFileException);
    EXPECT_THROW(lf->WriteFranchises(dir.File("none.frn")), CFileException);
    EXPECT_THROW(lf->WriteBudgets(dir.File("none.bud"), 0, 100), CFileException);
    // The failed write must not leave a new file behind.
    EXPECT_FALSE(CFileStream::Exists(dir.File("none.frn")));
}

}  // namespace
