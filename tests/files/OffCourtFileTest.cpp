/*
 * Checks the file of off-court player data: names, randomize flags, projections, contract factors
 * and salaries. Each player k has a 500-byte record at 501 + 500 * k in a file that must exist
 * before it is written, so the fixture makes a blank one for each test. The tests either write
 * players and compare raw bytes, or put bytes in the file and read them over players already
 * filled. The second way shows which members the reader replaces and which it keeps.
 */
#include "files/LeagueFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test its own folder, a league in memory and a blank 300000-byte file. dir is declared
// before msc because members are initialized in that order and msc needs the folder.
class OffCourtFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();
    std::string msc = dir.File("demo.msc");

    void SetUp() override { lf->CreateBlankFile(msc, 300000); }

    CPlayer& Player(int k) { return lf->m_League.players[k]; }
};

// A player whose off-court members all differ from the defaults and from a blank record.
void FillOffCourt(CPlayer& p)
{
    p.SetPosition(" C");
    p.SetName("Rowan Pike");
    // The flags alternate so that two neighbouring flags swapped in the file would be noticed.
    p.randomizeYearsPro = false;
    p.randomizeFactors = true;
    p.randomizeContract = false;
    p.randomizeProjections = true;
    p.contractRecord = 12345;
    p.projectedTalent = 4;
    p.projectedSkill = 2;
    p.projectedIntangibles = 5;
    p.factorCoach = 1;
    p.factorLoyalty = 2;
    p.factorPlayingTime = 3;
    p.factorWinning = 4;
    p.factorTradition = 5;
    p.factorSecurity = 1;
    p.yearsPro = 7;
    p.birdYears = 3;
    p.contractYear = 2;
    p.contractYears = 3;
    // Salaries count from 1, and three are set to match the contract length of 3.
    p.salary[1] = 250;
    p.salary[2] = 275;
    p.salary[3] = 1300;
}

TEST_F(OffCourtFileTest, RecordFieldsLieAtTheirOffsets)
{
    FillOffCourt(Player(1));
    lf->WriteContractRatings(msc);
    const std::string bytes = ReadWholeFile(msc);
    ASSERT_EQ(bytes.size(), 300000u);
    // Player 1's record starts at 501 + 500 = 1001. The 65 bytes are position 2, name 16, four
    // flags of 5, contract record 8, projections 3, factors 6, two team fields of 2, years as a
    // pro 2, bird years 2, contract year 1 and length 1.
    EXPECT_EQ(bytes.substr(1001, 65), " C" + TextField("Rowan Pike", 16) + "falsetrue falsetrue " + "12345   " + "425" +
                                          "123451" + "0 0 7 3 23");
    EXPECT_EQ(bytes.substr(1066, 35), std::string(35, ' '));
    // Salaries start 100 bytes into the record, four bytes each. Only the contract's three are
    // written, and the rest of the record stays blank.
    EXPECT_EQ(bytes.substr(1101, 12), "250 275 1300");
    EXPECT_EQ(bytes.substr(1113, 388), std::string(388, ' '));
    // Slot 0 and the slots after 580 are never written.
    EXPECT_EQ(bytes.substr(0, 1001), std::string(1001, ' '));
    EXPECT_EQ(bytes.substr(501 + 500 * 581), std::string(300000 - (501 + 500 * 581), ' '));
}

TEST_F(OffCourtFileTest, TeamFieldsCarryTheSlotsTeam)
{
    Player(16).contractTeam = 9;  // the player's own team fields are not written
    Player(16).previousTeam = 9;
    lf->WriteContractRatings(msc);
    const std::string bytes = ReadWholeFile(msc);
    struct Case {
        int slot;
        const char* team;
    };
    // The team comes from the slot as (slot - 1) / 15: slot 15 gives 0, 16 gives 1 and 480 gives
    // 31. Slots from 481 on belong to no team and store -1.
    const Case cases[] = {{1, "0 "}, {15, "0 "}, {16, "1 "}, {480, "31"}, {481, "-1"}, {580, "-1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(bytes.substr(501 + 500 * c.slot + 55, 2), c.team) << "slot " << c.slot;
        EXPECT_EQ(bytes.substr(501 + 500 * c.slot + 57, 2), c.team) << "slot " << c.slot;
    }
}

TEST_F(OffCourtFileTest, BlankRecordReadInFull)
{
    // Slots 20 and 21 stand on either side of the change in how a blank previous team reads: 0 up
    // to 20, -1 from 21. Slot 839 would start at 501 + 500 * 839 = 420001, past the end of the
    // file, and reads like a blank record.
    for (int k : {5, 20, 21, 839}) {
        FillOffCourt(Player(k));
        Player(k).contractTeam = 4;
        Player(k).previousTeam = 4;
    }
    lf->ReadContractRatings(msc, false);
    struct Case {
        int slot;
        int previousTeam;
    };
    for (const Case& c : {Case{5, 0}, Case{20, 0}, Case{21, -1}, Case{839, -1}}) {
        const CPlayer& p = Player(c.slot);
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(p.position, "");
        EXPECT_EQ(p.fullName, "Rowan Pike");  // a blank name leaves the name
        EXPECT_TRUE(p.randomizeYearsPro);     // blank flags read as set
        EXPECT_TRUE(p.randomizeFactors);
        EXPECT_TRUE(p.randomizeContract);
        EXPECT_TRUE(p.randomizeProjections);
        EXPECT_EQ(p.contractRecord, 0);
        EXPECT_EQ(p.projectedTalent, 0);
        EXPECT_EQ(p.projectedIntangibles, 0);
        EXPECT_EQ(p.factorCoach, 0);
        EXPECT_EQ(p.factorTradition, 0);
        EXPECT_EQ(p.yearsPro, 0);
        EXPECT_EQ(p.birdYears, 0);
        EXPECT_EQ(p.contractYear, 0);
        EXPECT_EQ(p.contractYears, 0);
        for (int j = 1; j <= 6; ++j)
            EXPECT_EQ(p.salary[j], 0);
        EXPECT_EQ(p.contractTeam, 0);
        EXPECT_EQ(p.previousTeam, c.previousTeam);
    }
}

TEST_F(OffCourtFileTest, BlankRecordWithKeepRandomizedKeepsEveryGroup)
{
    FillOffCourt(Player(7));
    // Blank flags read as set, and with keepRandomized a set flag protects its group. The
    // projections, factors, years and contract in memory therefore survive a blank record.
    lf->ReadContractRatings(msc, true);
    CPlayer expected;
    FillOffCourt(expected);
    const CPlayer& p = Player(7);
    EXPECT_EQ(p.projectedTalent, expected.projectedTalent);
    EXPECT_EQ(p.projectedSkill, expected.projectedSkill);
    EXPECT_EQ(p.factorCoach, expected.factorCoach);
    EXPECT_EQ(p.factorSecurity, expected.factorSecurity);
    EXPECT_EQ(p.yearsPro, expected.yearsPro);
    EXPECT_EQ(p.birdYears, expected.birdYears);
    EXPECT_EQ(p.contractYear, expected.contractYear);
    EXPECT_EQ(p.contractYears, expected.contractYears);
    EXPECT_EQ(p.salary[3], expected.salary[3]);
    // Always from the file, protected or not.
    EXPECT_EQ(p.position, "");
    EXPECT_EQ(p.contractRecord, 0);
    EXPECT_EQ(p.contractTeam, 0);
}

TEST_F(OffCourtFileTest, ClearFlagsAreReadInFullWhateverKeepRandomized)
{
    CPlayer& p = Player(9);
    FillOffCourt(p);
    // With the flags clear no group is protected, so both values of keep must give the same
    // player.
    p.randomizeYearsPro = p.randomizeFactors = p.randomizeContract = p.randomizeProjections = false;
    lf->WriteContractRatings(msc);
    for (bool keep : {false, true}) {
        // A fresh league makes sure the values checked come from the file and not from the player
        // that was written.
        auto back = std::make_unique<CLeagueFile>();
        CPlayer& q = back->m_League.players[9];
        q.salary[4] = 55;  // beyond the stored length: cleared
        back->ReadContractRatings(msc, keep);
        SCOPED_TRACE(keep);
        EXPECT_EQ(q.position, " C");
        EXPECT_EQ(q.fullName, "Rowan Pike");
        EXPECT_FALSE(q.randomizeYearsPro);
        EXPECT_FALSE(q.randomizeProjections);
        EXPECT_EQ(q.contractRecord, 12345);
        EXPECT_EQ(q.projectedTalent, 4);
        EXPECT_EQ(q.projectedSkill, 2);
        EXPECT_EQ(q.projectedIntangibles, 5);
        EXPECT_EQ(q.factorCoach, 1);
        EXPECT_EQ(q.factorLoyalty, 2);
        EXPECT_EQ(q.factorPlayingTime, 3);
        EXPECT_EQ(q.factorWinning, 4);
        EXPECT_EQ(q.factorTradition, 5);
        EXPECT_EQ(q.factorSecurity, 1);
        EXPECT_EQ(q.contractTeam, 0);
        EXPECT_EQ(q.previousTeam, 0);  // slot 9: a team 0 stays 0
        EXPECT_EQ(q.yearsPro, 7);
        EXPECT_EQ(q.birdYears, 3);
        EXPECT_EQ(q.contractYear, 2);
        EXPECT_EQ(q.contractYears, 3);
        EXPECT_EQ(q.salary[1], 250);
        EXPECT_EQ(q.salary[2], 275);
        EXPECT_EQ(q.salary[3], 1300);
        EXPECT_EQ(q.salary[4], 0);
    }
}

TEST_F(OffCourtFileTest, LengthsAboveSixNeverReachPastTheSalaries)
{
    // Stored length 9 with nine salaries: only six are read.
    std::string bytes(300000, ' ');
    // Player 30's record starts at 15501.
    const size_t rec = 501 + 500 * 30;
    bytes.replace(rec + 18, 20, "falsefalsefalsefalse");
    // One digit each: contract year 1 and length 9.
    bytes.replace(rec + 63, 2, "19");
    for (int j = 0; j < 9; ++j)
        bytes.replace(rec + 100 + 4 * j, 4, IntField(100 + j, 4));
    WriteWholeFile(msc, bytes);
    CPlayer& p = Player(30);
    // These two members are not in the record. Their values must survive, which shows that
    // salaries seven to nine were not stored over other data.
    p.currentSalary = 777;
    p.agreedSalary[0] = 888;
    lf->ReadContractRatings(msc, false);
    // The length itself is kept as 9; only the number of salaries read is limited to six.
    EXPECT_EQ(p.contractYears, 9);
    EXPECT_EQ(p.salary[0], 0);
    // The file holds 100 to 108 from index 0, while memory counts from 1, so salary j is 99 + j.
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(p.salary[j], 99 + j);
    EXPECT_EQ(p.currentSalary, 777);
    EXPECT_EQ(p.agreedSalary[0], 888);

    // Writing such a player stores six salaries and nothing after them.
    lf->CreateBlankFile(msc, 300000);
    p.contractYears = 8;
    lf->WriteContractRatings(msc);
    const std::string written = ReadWholeFile(msc);
    EXPECT_EQ(written.substr(rec + 64, 1), "8");
    EXPECT_EQ(written.substr(rec + 100, 24), "100 101 102 103 104 105 ");
    EXPECT_EQ(written.substr(rec + 124, 376), std::string(376, ' '));
}

TEST_F(OffCourtFileTest, MissingFileRaises)
{
    EXPECT_THROW(lf->ReadContractRatings(dir.File("none.csm"), false), CFileException);
    EXPECT_THROW(lf->WriteContractRatings(dir.File("none.csm")), CFileException);
    // The failed write must not have created the file.
    EXPECT_FALSE(CFileStream::Exists(dir.File("none.csm")));
}

}  // namespace
