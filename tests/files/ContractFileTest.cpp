/*
 * Checks how CLeagueFile saves and loads contracts in a text file with a 500-byte slot per player
 * id. WriteContracts writes the player array, lowering salaries by a scale and drawing missing
 * projections and factors; WritePlayerContract writes m_Player as he stands; ReadContracts fills
 * the array and derives totals, current salary and team. A slot holds 39 bytes of fields, then
 * 4-byte salary cells for career years −3 to 30; the 325 bytes from offset 175 are another
 * player's award history and must be left alone. Ids must be set before a read, since they pick
 * the slot.
 */
#include "LeagueFileFixture.h"

#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Slots of 500 bytes start at 2001: id 1194 is the last to lie wholly inside, and the slot of id
// 1195 would end one byte past the file.
constexpr int kContractSize = 600000;

size_t Slot(int id) { return 2001 + 500 * static_cast<size_t>(id); }

// Neighbouring fields mostly differ, so that a shifted column shows. Salary j belongs to career
// year yearsPro − contractYears + j − 1, here 2, 3 and 4; the contract is in its second year,
// which makes 110 the current salary.
CPlayer ContractPlayer(int id)
{
    CPlayer p;
    p.fullName = "Signed " + std::to_string(id);
    p.id = id;
    p.randomizeFactors = false;
    p.randomizeContract = true;
    p.randomizeProjections = false;
    p.randomizeYearsPro = true;
    p.projectedTalent = 4;
    p.projectedSkill = 2;
    p.projectedIntangibles = 5;
    p.factorCoach = 1;
    p.factorLoyalty = 2;
    p.factorPlayingTime = 3;
    p.factorWinning = 4;
    p.factorTradition = 5;
    p.factorSecurity = 1;
    p.contractTeam = 7;
    p.previousTeam = 12;
    p.yearsPro = 5;
    p.birdYears = 4;
    p.contractYear = 2;
    p.contractYears = 3;
    p.salary[1] = 100;
    p.salary[2] = 110;
    p.salary[3] = 121;
    return p;
}

// Scripted draws: value r gives RandomInt(5) = r * 5 / 32768 + 1.
class Draws : public IRandomSource {
public:
    explicit Draws(std::vector<int> values) : m_values(std::move(values)) { SetRandomSource(this); }
    ~Draws() override { SetRandomSource(nullptr); }
    int Next() override
    {
        ++m_calls;
        // Past the end it gives 0, which makes RandomInt(5) return 1, but the call is still
        // counted, so used() shows draws that were not scripted.
        return m_next < m_values.size() ? m_values[m_next++] : 0;
    }
    size_t used() const { return m_calls; }

private:
    std::vector<int> m_values;
    size_t m_next = 0;
    size_t m_calls = 0;
};

// Entries that draw nothing when written.
void Settle(CPlayer* players)
{
    // Runs over all 840 entries, so it must come before a test puts its own player in place. A
    // projection of 0 would be drawn; 3 is not.
    for (int k = 0; k < 840; ++k) {
        players[k].randomizeProjections = false;
        players[k].projectedTalent = players[k].projectedSkill = players[k].projectedIntangibles = 3;
    }
}

class RecordingSink : public IProgressSink {
public:
    RecordingSink() { SetProgressSink(this); }
    ~RecordingSink() override { SetProgressSink(nullptr); }
    void SetMessage(const std::string& text) override { message = text; }
    void SetRange(int lower, int upper) override { range = {lower, upper}; }
    void SetPos(int pos) override { positions.push_back(pos); }
    std::string message;
    std::pair<int, int> range;
    std::vector<int> positions;
};

// A plain struct, not a gtest fixture, so a loop can build a fresh one with its own blank file for
// each case. The base is constructed first, which the call to Blank needs.
struct ContractFixture : LeagueFileFixture {
    std::string path = Blank("demo.sal", kContractSize);
};

}  // namespace

TEST(ContractFile, RecordLiesInTheSlotOfTheId)
{
    ContractFixture f;
    f.Players()[16] = ContractPlayer(37);
    f.lf->WriteContracts(f.path, 1.0);
    const std::string file = ReadWholeFile(f.path);
    ASSERT_EQ(file.size(), 600000u);
    const size_t at = Slot(37);
    EXPECT_EQ(at, 20501u);
    EXPECT_EQ(Bytes(file, at, 16), TextField("Signed 37", 16));
    // Four flags 0101, the projections 4, 2, 5 and the six factors 1, 2, 3, 4, 5, 1.
    EXPECT_EQ(Bytes(file, at + 16, 13), "0101425123451");
    // Team, previous team, yearsPro and birdYears take two bytes each, contract year and length
    // one each.
    EXPECT_EQ(Bytes(file, at + 29, 10), "7 125 4 23");
    // Five years in the league, three-year contract: career years 2, 3 and 4.
    EXPECT_EQ(Bytes(file, at + 39, 20), std::string(20, ' '));
    // Career year y has its cell at offset 51 + 4y, so year 2 lies at 59.
    EXPECT_EQ(Bytes(file, at + 59, 12), "100 110 121 ");
    EXPECT_EQ(Bytes(file, at + 71, 429), std::string(429, ' '));
    // Bytes 0 to 2,000 are never used.
    EXPECT_EQ(Bytes(file, 0, 2001), std::string(2001, ' '));
}

TEST(ContractFile, ReadingDerivesTheContractFigures)
{
    struct Case {
        int year, years;
        int total, remaining, current;
        bool ends;
    };
    // In year 2 of 3 the total is 100 + 110 + 121 = 331, what remains is 110 + 121 = 231 and the
    // current salary is 110. A contract ends when year and length are equal.
    const Case cases[] = {
        {2, 3, 331, 231, 110, false}, {3, 3, 331, 121, 121, true},
        {1, 3, 331, 331, 100, false}, {0, 0, 0, 0, 0, true},  // no contract: ends with both at 0
        {1, 1, 100, 100, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 10 + c.years);
        ContractFixture f;
        CPlayer p = ContractPlayer(3);
        p.contractYear = c.year;
        p.contractYears = c.years;
        f.Players()[2] = p;
        f.lf->WriteContracts(f.path, 1.0);
        CPlayer& back = f.Players()[2];
        back.salary[4] = 999;  // beyond the contract
        back.contractTotal = back.contractRemaining = back.currentSalary = -1;
        f.lf->ReadContracts(f.path, false);
        EXPECT_EQ(back.contractYear, c.year);
        EXPECT_EQ(back.contractYears, c.years);
        EXPECT_EQ(back.contractTotal, c.total);
        EXPECT_EQ(back.contractRemaining, c.remaining);
        EXPECT_EQ(back.currentSalary, c.current);
        EXPECT_EQ(back.contractEnds, c.ends);
        EXPECT_EQ(back.salary[4], 0);
        EXPECT_EQ(back.contractRecord, 3);
    }
}

TEST(ContractFile, WriteThenReadReturnsTheRecord)
{
    ContractFixture f;
    const CPlayer written = ContractPlayer(250);
    f.Players()[20] = written;
    f.lf->WriteContracts(f.path, 1.0);
    CPlayer& p = f.Players()[20];
    p = CPlayer();
    // The entry was just cleared; without its id the reader couldn't find the slot.
    p.id = 250;
    p.fullName = "Memory Name";
    f.lf->ReadContracts(f.path, false);
    EXPECT_EQ(p.fullName, "Memory Name");  // the name read is not used here
    EXPECT_EQ(p.randomizeFactors, written.randomizeFactors);
    EXPECT_EQ(p.randomizeContract, written.randomizeContract);
    EXPECT_EQ(p.randomizeProjections, written.randomizeProjections);
    EXPECT_EQ(p.randomizeYearsPro, written.randomizeYearsPro);
    EXPECT_EQ(p.projectedTalent, 4);
    EXPECT_EQ(p.projectedSkill, 2);
    EXPECT_EQ(p.projectedIntangibles, 5);
    EXPECT_EQ(p.factorCoach, 1);
    EXPECT_EQ(p.factorLoyalty, 2);
    EXPECT_EQ(p.factorPlayingTime, 3);
    EXPECT_EQ(p.factorWinning, 4);
    EXPECT_EQ(p.factorTradition, 5);
    EXPECT_EQ(p.factorSecurity, 1);
    EXPECT_EQ(p.previousTeam, 12);
    EXPECT_EQ(p.yearsPro, 5);
    EXPECT_EQ(p.birdYears, 4);
    EXPECT_EQ(p.salary[1], 100);
    EXPECT_EQ(p.salary[3], 121);
    EXPECT_EQ(p.contractTeam, 1);  // from the place in the array, not the file's 7

    p.fullName.clear();
    f.lf->ReadContracts(f.path, true);
    EXPECT_EQ(p.fullName, "Signed 250");  // the camp layout takes the stored name
}

TEST(ContractFile, ContractTeamFollowsTheLayout)
{
    struct Case {
        bool camp;
        int entry, team;
    };
    // The camp layout is the off-season player file's as read: entry k holds its record k + 1.
    const Case cases[] = {{false, 0, -1},   {false, 1, 0},    {false, 15, 0}, {false, 16, 1},
                          {false, 480, 31}, {false, 481, -1}, {true, 0, 0},   {true, 19, 0},
                          {true, 20, 1},    {true, 639, 31},  {true, 640, -1}, {true, 641, -1}};
    ContractFixture f;
    for (int k = 0; k < 840; ++k) {
        f.Players()[k].id = k;
        f.Players()[k].fullName = std::string("P").append(std::to_string(k));
        f.Players()[k].previousTeam = 9;
    }
    f.lf->WriteContracts(f.path, 1.0);
    for (const auto& c : cases) {
        // The file is written once and keeps previous team 9, so a −1 set in memory by one read is
        // undone by the next where it doesn't apply.
        f.lf->ReadContracts(f.path, c.camp);
        EXPECT_EQ(f.Players()[c.entry].contractTeam, c.team) << c.entry << (c.camp ? " camp" : "");
        // Free agents have no previous team.
        EXPECT_EQ(f.Players()[c.entry].previousTeam, c.team < 0 && c.entry > 0 ? -1 : 9) << c.entry;
    }
}

TEST(ContractFile, ScaleOnlyLowersSalaries)
{
    struct Case {
        double scale;
        const char* cell;
    };
    // The scaled salary is cut, not rounded: 101 × 0.5 = 50.5 gives 50 and 101 × 0.999 = 100.899
    // gives 100. A scale above 1 leaves 101 as it is.
    const Case cases[] = {{0.5, "50  "}, {2.0, "101 "}, {1.0, "101 "}, {0.999, "100 "}};
    for (const auto& c : cases) {
        ContractFixture f;
        CPlayer p = ContractPlayer(1);
        p.contractYears = 1;
        p.contractYear = 1;
        p.salary[1] = 101;
        f.Players()[1] = p;
        f.lf->WriteContracts(f.path, c.scale);
        EXPECT_EQ(Bytes(ReadWholeFile(f.path), Slot(1) + 51 + 4 * 4, 4), c.cell) << c.scale;
    }
}

TEST(ContractFile, MissingProjectionsAndFactorsAreDrawnForTheFileOnly)
{
    ContractFixture f;
    CPlayer p = ContractPlayer(2);
    p.projectedSkill = 0;
    p.factorLoyalty = 0;
    p.factorSecurity = 0;
    Settle(f.Players());
    f.Players()[0] = p;
    {
        // Draws in order: skill, then the factors loyalty and security.
        Draws draws({20000, 26300, 100});
        // 20000 gives 20000 × 5 / 32768 + 1 = 4, 26300 gives 5 and 100 gives 1, so the file holds
        // skill 4, loyalty 5 and security 1.
        f.lf->WriteContracts(f.path, 1.0);
        EXPECT_EQ(draws.used(), 3u);
    }
    EXPECT_EQ(f.Players()[0].projectedSkill, 0);  // memory keeps its own
    EXPECT_EQ(f.Players()[0].factorLoyalty, 0);
    const std::string file = ReadWholeFile(f.path);
    EXPECT_EQ(Bytes(file, Slot(2) + 20, 9), "445153451");
    f.lf->ReadContracts(f.path, false);
    EXPECT_EQ(f.Players()[0].projectedSkill, 4);
    EXPECT_EQ(f.Players()[0].factorLoyalty, 5);
    EXPECT_EQ(f.Players()[0].factorSecurity, 1);

    // With randomizeProjections set his own projections are kept as well: drawn again at every
    // save, they would change at every reload.
    ContractFixture g;
    Settle(g.Players());
    g.Players()[5] = ContractPlayer(9);
    g.Players()[5].randomizeProjections = true;
    Draws draws({0, 0, 0});
    g.lf->WriteContracts(g.path, 1.0);
    EXPECT_EQ(draws.used(), 0u);
    EXPECT_EQ(Bytes(ReadWholeFile(g.path), Slot(9) + 20, 3), "425");
}

TEST(ContractFile, PlayersWithoutANameShareSlotZero)
{
    ContractFixture f;
    CPlayer p = ContractPlayer(44);
    p.fullName.clear();
    // The other entries have no name either, so they go to slot 0 as well, in array order.
    f.Players()[839] = p;  // the last entry written wins slot 0
    f.lf->WriteContracts(f.path, 1.0);
    const std::string file = ReadWholeFile(f.path);
    EXPECT_EQ(Bytes(file, Slot(0) + 16, 4), "0101");
    EXPECT_EQ(Bytes(file, Slot(0) + 59, 12), "100 110 121 ");
    EXPECT_EQ(Bytes(file, Slot(44), 500), std::string(500, ' '));
}

TEST(ContractFile, WritePlayerContractWritesTheScratchPlayerAsHeIs)
{
    ContractFixture f;
    CPlayer p = ContractPlayer(12);
    p.factorCoach = 0;  // not filled in
    p.randomizeProjections = true;
    f.lf->m_Player = p;
    {
        Draws draws({});
        f.lf->WritePlayerContract(f.path);
        EXPECT_EQ(draws.used(), 0u);
    }
    std::string file = ReadWholeFile(f.path);
    EXPECT_EQ(Bytes(file, Slot(12), 16), TextField("Signed 12", 16));
    // The projections 4, 2 and 5 stand although randomizeProjections is set, and the missing coach
    // factor is stored as 0 instead of being drawn.
    EXPECT_EQ(Bytes(file, Slot(12) + 20, 4), "4250");
    EXPECT_EQ(Bytes(file, Slot(12) + 59, 12), "100 110 121 ");

    // Without a name the record goes to his id's slot but the salaries to slot 0.
    f.lf->CreateBlankFile(f.path, kContractSize);
    p.fullName.clear();
    f.lf->m_Player = p;
    f.lf->WritePlayerContract(f.path);
    file = ReadWholeFile(f.path);
    EXPECT_EQ(Bytes(file, Slot(12) + 29, 10), "7 125 4 23");
    EXPECT_EQ(Bytes(file, Slot(12) + 59, 12), std::string(12, ' '));
    EXPECT_EQ(Bytes(file, Slot(0) + 59, 12), "100 110 121 ");
}

TEST(ContractFile, AwardHistoryIsNeverTouched)
{
    ContractFixture f;
    std::string file = ReadWholeFile(f.path);
    // Player 7's award history starts at 6,176, offset 175 of player 8's slot.
    EXPECT_EQ(Slot(8) + 175, 6176u);
    const std::string history(325, 'A');
    file.replace(6176, 325, history);
    WriteWholeFile(f.path, file);
    CPlayer p = ContractPlayer(8);
    // With two contract years the career years are 30 and 31: year 30 lies at 51 + 4 × 30 = 171,
    // year 31 would lie at 175, the first byte of the history.
    p.yearsPro = 32;  // the last year's cell would fall on the history
    p.contractYears = 2;
    p.salary[1] = 900;
    p.salary[2] = 950;
    f.Players()[1] = p;
    f.lf->WriteContracts(f.path, 1.0);
    file = ReadWholeFile(f.path);
    EXPECT_EQ(Bytes(file, 6176, 325), history);
    EXPECT_EQ(Bytes(file, Slot(8) + 171, 4), "900 ");  // career year 30 is the last cell

    f.lf->ReadContracts(f.path, false);
    EXPECT_EQ(f.Players()[1].salary[1], 900);
    EXPECT_EQ(f.Players()[1].salary[2], 0);  // its cell lies outside the record
    EXPECT_EQ(f.Players()[1].contractTotal, 900);
}

TEST(ContractFile, CellsBeforeTheSalaryAreaAreNotWritten)
{
    ContractFixture f;
    CPlayer p = ContractPlayer(4);
    p.yearsPro = 0;
    // Year −5 would lie at 51 − 20 = 31 and year −4 at 35, inside the fields before 39, so the
    // salaries 10 and 20 are dropped. Year −3 at 39 is the first cell.
    p.contractYears = 5;  // career years -5 .. -1: the first two would hit the record
    p.contractYear = 1;
    for (int j = 1; j <= 5; ++j)
        p.salary[j] = 10 * j;
    f.Players()[1] = p;
    f.lf->WriteContracts(f.path, 1.0);
    const std::string file = ReadWholeFile(f.path);
    EXPECT_EQ(Bytes(file, Slot(4) + 29, 10), "7 120 4 15");
    EXPECT_EQ(Bytes(file, Slot(4) + 39, 12), "30  40  50  ");
    f.lf->ReadContracts(f.path, false);
    EXPECT_EQ(f.Players()[1].salary[1], 0);
    EXPECT_EQ(f.Players()[1].salary[3], 30);
    EXPECT_EQ(f.Players()[1].contractTotal, 120);
}

TEST(ContractFile, YearFieldsBeyondSixStayWithinTheSalaries)
{
    struct Case {
        char year, years;
        int contractYear, contractYears;
    };
    // Both digits are held to 6, the number of salaries: 7 of 9 reads as 6 of 6, while 9 of 3
    // keeps the length 3 with year 6. A year of 0 stays 0.
    const Case cases[] = {{'7', '9', 6, 6}, {'9', '3', 6, 3}, {'2', '8', 2, 6}, {'0', '7', 0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.year) + c.years);
        ContractFixture f;
        std::string file = ReadWholeFile(f.path);
        const size_t at = Slot(6);
        file.replace(at, 16, TextField("Damaged", 16));
        file.replace(at + 33, 6, std::string("10  ") + c.year + c.years);
        for (int y = 0; y <= 12; ++y)
            file.replace(at + 51 + 4 * y, 4, IntField(100 + y, 4));
        // A salary cell past the record would read the award history's year.
        file.replace(at + 175, 4, "2003");
        WriteWholeFile(f.path, file);
        CPlayer& p = f.Players()[3];
        p.id = 6;
        p.fullName = "Damaged";
        f.lf->ReadContracts(f.path, false);
        EXPECT_EQ(p.contractYear, c.contractYear);
        EXPECT_EQ(p.contractYears, c.contractYears);
        int total = 0;
        for (int j = 1; j <= 6; ++j) {
            // With length 6 the first career year is 10 − 6 = 4, so the salaries are 104 to 109;
            // with length 3 they are 107 to 109. Past the length they are 0.
            const int expected = j <= c.contractYears ? 100 + 10 - c.contractYears + j - 1 : 0;
            EXPECT_EQ(p.salary[j], expected) << j;
            total += expected;
        }
        EXPECT_EQ(p.contractTotal, total);
        EXPECT_EQ(p.currentSalary, p.salary[c.contractYear]);

        // Written back, the fields stay single digits within the six salaries.
        f.lf->WriteContracts(f.path, 1.0);
        const std::string after = ReadWholeFile(f.path);
        EXPECT_EQ(after.substr(at + 37, 2), std::to_string(c.contractYear) + std::to_string(c.contractYears));
        EXPECT_EQ(after.substr(at + 175, 4), "2003");
    }
}

TEST(ContractFile, InMemoryYearsBeyondSixAreWrittenAsSix)
{
    ContractFixture f;
    CPlayer p = ContractPlayer(5);
    p.yearsPro = 10;
    p.contractYears = 12;
    p.contractYear = 11;
    for (int j = 1; j <= 6; ++j)
        p.salary[j] = j;
    f.Players()[1] = p;
    f.lf->WriteContracts(f.path, 1.0);
    const std::string file = ReadWholeFile(f.path);
    EXPECT_EQ(Bytes(file, Slot(5) + 37, 2), "66");
    // Twelve years count as six, so the career years run from 10 − 6 = 4 to 9 and the first cell
    // is at 51 + 4 × 4 = 67.
    EXPECT_EQ(Bytes(file, Slot(5) + 51 + 4 * 4, 24), "1   2   3   4   5   6   ");
    f.lf->ReadContracts(f.path, false);
    EXPECT_EQ(f.Players()[1].contractTotal, 21);
    EXPECT_EQ(f.Players()[1].currentSalary, 6);
    EXPECT_TRUE(f.Players()[1].contractEnds);
}

TEST(ContractFile, DamagedIdsStopTheSaveBeforeAnyWrite)
{
    for (const int id : {-1, 1000000, 2000000000}) {
        ContractFixture f;
        f.Players()[1] = ContractPlayer(3);
        f.Players()[2] = ContractPlayer(4);
        f.Players()[2].id = id;
        EXPECT_THROW(f.lf->WriteContracts(f.path, 1.0), CFileException) << id;
        // Entry 1 has a valid id and comes before the bad one, yet its record isn't in the file
        // either: the ids must be checked before the first byte is written.
        const std::string file = ReadWholeFile(f.path);
        EXPECT_EQ(file.size(), 600000u);
        EXPECT_EQ(file.find_first_not_of(' '), std::string::npos);
        f.lf->m_Player = f.Players()[2];
        EXPECT_THROW(f.lf->WritePlayerContract(f.path), CFileException);
        // Read, the record of such an id is empty.
        f.lf->ReadContracts(f.path, false);
        // For such an id the reader gives an empty contract instead of raising, and the id is
        // still kept in contractRecord.
        EXPECT_EQ(f.Players()[2].contractYears, 0);
        EXPECT_EQ(f.Players()[2].contractRecord, id);
    }
}

TEST(ContractFile, IdsBeyondTheEndGrowTheFileOrReadBlank)
{
    ContractFixture f;
    f.Players()[1] = ContractPlayer(1300);  // slot past 600,000
    f.Players()[2] = ContractPlayer(1400);
    f.lf->WriteContracts(f.path, 1.0);
    const std::string file = ReadWholeFile(f.path);
    // The file grows just to the last byte written, where the third salary ends, not to a full
    // slot: 702,001 + 71 = 702,072.
    EXPECT_EQ(file.size(), Slot(1400) + 71);
    EXPECT_EQ(file.find_first_not_of(' ', 600000), Slot(1300));
    f.Players()[3] = ContractPlayer(5000);  // never written
    f.lf->ReadContracts(f.path, false);
    EXPECT_EQ(f.Players()[1].contractTotal, 331);
    EXPECT_EQ(f.Players()[2].contractTotal, 331);
    EXPECT_EQ(f.Players()[3].contractTotal, 0);
    EXPECT_EQ(f.Players()[3].contractYears, 0);
}

TEST(ContractFile, RecordAcrossTheEndOfAShortFile)
{
    LeagueFileFixture f;
    const std::string path = f.dir.File("short.sal");
    // The file ends 100 bytes into slot 5, at 4601, and is full of H so that bytes the writer
    // leaves alone can be told from blanks it writes.
    WriteWholeFile(path, std::string(Slot(5) + 100, 'H'));
    f.Players()[1] = ContractPlayer(4);
    f.Players()[2] = ContractPlayer(5);
    f.Players()[3] = ContractPlayer(5);  // the later record of a slot wins
    f.Players()[3].salary[1] = 777;
    f.lf->WriteContracts(path, 1.0);
    const std::string file = ReadWholeFile(path);
    EXPECT_EQ(file.size(), Slot(5) + 100);  // written in place, never cut
    EXPECT_EQ(Bytes(file, Slot(4) + 59, 12), "100 110 121 ");
    EXPECT_EQ(Bytes(file, Slot(4) + 175, 325), std::string(325, 'H'));  // player 3's awards
    // Cells of earlier career years keep what the file had instead of being blanked.
    EXPECT_EQ(Bytes(file, Slot(5) + 39, 20), std::string(20, 'H'));
    EXPECT_EQ(Bytes(file, Slot(5) + 59, 12), "777 110 121 ");
    f.lf->ReadContracts(path, false);
    EXPECT_EQ(f.Players()[2].contractTotal, 777 + 110 + 121);
}

TEST(ContractFile, ShowsProgressInFortySteps)
{
    ContractFixture f;
    RecordingSink sink;
    f.lf->WriteContracts(f.path, 1.0);
    EXPECT_EQ(sink.message, "Saving Contract Info");
    EXPECT_EQ(sink.range, std::make_pair(1, 40));
    ASSERT_EQ(sink.positions.size(), 840u);
    EXPECT_EQ(sink.positions.front(), 1);
    EXPECT_EQ(sink.positions[20], 2);
    // The position is k / 20 + 1: 1 for the first entry, 2 from entry 20 on and 839 / 20 + 1 = 42
    // for the last.
    EXPECT_EQ(sink.positions.back(), 42);
    sink.positions.clear();
    f.lf->ReadContracts(f.path, false);
    EXPECT_EQ(sink.message, "Reading Contract Info");
    EXPECT_EQ(sink.positions.size(), 840u);
}

TEST(ContractFile, BlankRecordReadsAsNoContract)
{
    ContractFixture f;
    CPlayer& p = f.Players()[1];
    p.id = 77;
    f.lf->ReadContracts(f.path, false);
    EXPECT_FALSE(p.randomizeFactors);
    EXPECT_FALSE(p.randomizeYearsPro);
    EXPECT_EQ(p.projectedTalent, 0);
    EXPECT_EQ(p.factorCoach, 0);
    EXPECT_EQ(p.contractYear, 0);
    EXPECT_EQ(p.contractTotal, 0);
    EXPECT_EQ(p.currentSalary, 0);
    // Year 0 equals length 0, so having no contract counts as one that ends.
    EXPECT_TRUE(p.contractEnds);
    EXPECT_THROW(f.lf->ReadContracts(f.dir.File("none.sal"), false), CFileException);
}
