/*
 * Checks the camp player file, 900,000 bytes of text in 1000-byte records, both at raw offsets and
 * through the reader. WriteCampFile puts players[k] into record k, which starts at byte 1000 × k +
 * 1, while ReadCampFile fills players[k] from record k + 1, so a round trip moves a player one
 * slot down. Both need the file to exist, so the tests first call CreateBlankCampFile or write the
 * bytes themselves.
 */
#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CampFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();
    std::string cam = dir.File("demo.cam");
};

// The last entry has a leading space that must survive: its 5-byte field holds a space, the C and
// three more spaces.
const char* const kPositions[] = {"PG", "SG", "SF", "PF", " C"};

// Every stored member gets a value that depends on the slot.
void FillPlayer(CPlayer& p, int k)
{
    p.SetName("Player " + std::to_string(k));
    p.SetPosition(kPositions[k % 5]);
    p.age = 20 + k % 15;
    p.id = 1000 + k;
    p.contractOwnerTeam = k % 33;
    p.peakAge = 25 + k % 6;
    // The three ratings are shifted against each other so that swapped fields show: k = 2 gives
    // talent 3, skill 4 and intangibles 5.
    p.talent = 1 + k % 5;
    p.skill = 1 + (k + 1) % 5;
    p.intangibles = 1 + (k + 2) % 5;
    for (int i = 0; i < 12; ++i)
        p.statRatings[i] = 10 * i + k % 10;
    p.games = 82;
    p.minutes = 2000 + k;
    p.fieldGoalsMade = 300 + k % 50;
    p.fieldGoalsAttempted = 700;
    p.freeThrowsMade = 150;
    p.freeThrowsAttempted = 200;
    p.threesMade = 40;
    p.threesAttempted = 110;
    p.offensiveRebounds = 60;
    p.rebounds = 250;
    p.assists = 180;
    p.steals = 50;
    p.turnovers = 90;
    p.blocks = 20;
    p.fouls = 160;
    p.outsideOffense = 1 + k % 9;
    p.outsideDefense = 2;
    p.drivingOffense = 3;
    p.drivingDefense = 4;
    p.postOffense = 5;
    p.postDefense = 6;
    p.transitionOffense = 7;
    p.transitionDefense = 8;
    p.clutch = 1 + k % 3;
    p.consistency = 3;
    p.depthPG = k % 6;
    p.depthSG = 1;
    p.depthSF = 2;
    p.depthPF = 3;
    p.depthC = 4;
    p.active = k % 2;
    p.supportingCast = 50;
    p.draftRound = k % 3;
    p.draftPick = k % 30;
    p.rookieContract = k % 4 == 0;
}

TEST_F(CampFileTest, BlankFileIsMadeOnlyWhenMissing)
{
    CreateBlankCampFile(cam);
    EXPECT_EQ(ReadWholeFile(cam), std::string(900000, ' '));

    // A file that exists is left alone, even one of 4 bytes that holds no full record, so asking
    // for a blank file can't wipe saved players.
    WriteWholeFile(cam, "kept");
    CreateBlankCampFile(cam);
    EXPECT_EQ(ReadWholeFile(cam), "kept");
}

TEST_F(CampFileTest, RecordFieldsLieAtTheirOffsets)
{
    CreateBlankCampFile(cam);
    CPlayer& p = lf->m_League.players[2];
    FillPlayer(p, 2);
    p.SetPosition(" C");
    p.contractOwnerTeam = -1;
    p.rookieContract = true;
    lf->WriteCampFile(cam);

    const std::string bytes = ReadWholeFile(cam);
    ASSERT_EQ(bytes.size(), 900000u);
    // players[2] goes into record 2 at 1000 × 2 + 1 = 2001; the offsets below count from there.
    const std::string rec = bytes.substr(2001, 1000);
    EXPECT_EQ(rec.substr(0, 16), TextField("Player 2", 16));
    EXPECT_EQ(rec.substr(16, 5), " C   ");
    EXPECT_EQ(rec.substr(21, 5), "22   ");
    EXPECT_EQ(rec.substr(26, 5), "1002 ");
    EXPECT_EQ(rec.substr(31, 5), "-1   ");
    EXPECT_EQ(rec.substr(56, 10), "2    12   ");   // the first two statistical ratings
    // Number fields are 5 wide and left-aligned: the twelve ratings fill 56 to 115, the fifteen
    // counts from games to fouls 116 to 190.
    EXPECT_EQ(rec.substr(116, 10), "82   2002 ");  // games, minutes
    EXPECT_EQ(rec.substr(186, 5), "160  ");        // fouls
    EXPECT_EQ(rec.substr(191, 5), "3    ");        // outside offense
    EXPECT_EQ(rec.substr(236, 5), "3    ");        // consistency
    EXPECT_EQ(rec.substr(241, 5), "2    ");        // depth at PG
    // Active and supporting cast are 5 wide, draft round, pick and rookie flag 2 each: they start
    // at 266, 271, 276, 278 and 280 and end before 282.
    EXPECT_EQ(rec.substr(266, 16), "0    50   2 2 1 ");
    EXPECT_EQ(rec.substr(282), std::string(718, ' '));
    EXPECT_EQ(bytes[0], ' ');  // byte 0 is never written
    // A default player: empty name and position, the record's numbers still written.
    EXPECT_EQ(bytes.substr(1, 31), std::string(21, ' ') + "22   0    ");
}

TEST_F(CampFileTest, WriteThenReadReturnsEveryPlayerOneSlotLower)
{
    CreateBlankCampFile(cam);
    for (int k = 0; k <= 838; ++k)
        FillPlayer(lf->m_League.players[k], k);
    lf->WriteCampFile(cam);

    auto back = std::make_unique<CLeagueFile>();
    back->m_League.players[5].salary[1] = 99;  // not in the file: comes back as a new record's
    back->m_League.players[5].contractTeam = 7;
    back->ReadCampFile(cam);
    for (int k = 1; k <= 838; ++k) {
        CPlayer expected;
        FillPlayer(expected, k);
        // Record k comes back in slot k − 1; k = 0 is left out because record 0 has no slot to
        // return to.
        const CPlayer& p = back->m_League.players[k - 1];
        SCOPED_TRACE(k);
        ASSERT_EQ(p.fullName, expected.fullName);
        EXPECT_EQ(p.position, expected.position);
        EXPECT_EQ(p.age, expected.age);
        EXPECT_EQ(p.id, expected.id);
        EXPECT_EQ(p.contractOwnerTeam, expected.contractOwnerTeam);
        EXPECT_EQ(p.peakAge, expected.peakAge);
        EXPECT_EQ(p.talent, expected.talent);
        EXPECT_EQ(p.skill, expected.skill);
        EXPECT_EQ(p.intangibles, expected.intangibles);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(p.statRatings[i], expected.statRatings[i]);
        EXPECT_EQ(p.minutes, expected.minutes);
        EXPECT_EQ(p.fieldGoalsMade, expected.fieldGoalsMade);
        EXPECT_EQ(p.fouls, expected.fouls);
        EXPECT_EQ(p.outsideOffense, expected.outsideOffense);
        EXPECT_EQ(p.clutch, expected.clutch);
        EXPECT_EQ(p.transitionDefense, expected.transitionDefense);
        EXPECT_EQ(p.depthPG, expected.depthPG);
        EXPECT_EQ(p.depthC, expected.depthC);
        EXPECT_EQ(p.active, expected.active);
        EXPECT_EQ(p.supportingCast, expected.supportingCast);
        EXPECT_EQ(p.draftRound, expected.draftRound);
        EXPECT_EQ(p.draftPick, expected.draftPick);
        EXPECT_EQ(p.rookieContract, expected.rookieContract);
    }
    // The reader starts from a new player, so members the file lacks lose their old values: 99
    // becomes 0 and team 7 becomes −1.
    EXPECT_EQ(back->m_League.players[5].salary[1], 0);
    EXPECT_EQ(back->m_League.players[5].contractTeam, -1);
    EXPECT_EQ(back->m_League.players[5].factorCoach, 3);
    // Record 839 was never written: slot 838 reads blank.
    EXPECT_EQ(back->m_League.players[838].fullName, "");
}

TEST_F(CampFileTest, ReaderRecomputesTheThreeValues)
{
    CreateBlankCampFile(cam);
    CPlayer& p = lf->m_League.players[1];
    p.SetName("Sample");
    p.age = 30;
    p.talent = p.skill = p.intangibles = 3;
    p.games = 10;
    p.minutes = 480;
    p.fieldGoalsMade = 50;
    p.fieldGoalsAttempted = 100;
    p.freeThrowsMade = 20;
    p.freeThrowsAttempted = 30;
    p.threesMade = 10;
    p.threesAttempted = 25;
    p.offensiveRebounds = 10;
    p.rebounds = 40;
    p.assists = 30;
    p.steals = 10;
    p.turnovers = 15;
    p.blocks = 5;
    p.outsideDefense = p.drivingDefense = p.postDefense = p.transitionDefense = 6;  // +4 over 20
    lf->WriteCampFile(cam);
    lf->ReadCampFile(cam);

    const CPlayer& q = lf->m_League.players[0];
    // 1.5 × (20 + 50 + 10 − 50 × 2/3 − 15 + 10/6) + 0.75 × (30/3 + 10 × 2/3 + 10 − 15 + 5 + 24)
    EXPECT_NEAR(q.statValue, 80.5, 1e-9);
    // The formula above gives 50 + 30.5 = 80.5. The defence bonus is 4 × 0.25 per 48 minutes, so
    // 480 minutes add 10, and (80.5 + 10) / 10 games = 9.05. At age 30 that is multiplied by 0.97,
    // giving 8.7785.
    EXPECT_NEAR(q.valuePerGame, (80.5 + 4 * 0.25 * 480 / 48) / 10, 1e-9);
    EXPECT_NEAR(q.ageAdjustedValue, 0.97 * q.valuePerGame, 1e-9);
}

TEST_F(CampFileTest, BlankRecordReadsAsAnEmptyPlayer)
{
    CreateBlankCampFile(cam);
    lf->ReadCampFile(cam);
    const CPlayer& p = lf->m_League.players[3];
    EXPECT_EQ(p.fullName, "");
    EXPECT_EQ(p.position, "");
    // Blank number fields read as 0 and replace a new player's own values, such as the age of 22.
    EXPECT_EQ(p.age, 0);
    EXPECT_EQ(p.talent, 0);
    EXPECT_EQ(p.games, 0);
    EXPECT_EQ(p.outsideOffense, 0);
    EXPECT_EQ(p.active, 0);
    EXPECT_FALSE(p.rookieContract);
    EXPECT_EQ(p.statValue, 0);
    // With no games the value per game must come out as 0, not as the result of a division by
    // zero.
    EXPECT_EQ(p.valuePerGame, 0);
    EXPECT_EQ(p.ageAdjustedValue, 0);
}

TEST_F(CampFileTest, RookieFlagIsSetOnlyByOne)
{
    struct Case {
        const char* field;
        bool set;
    };
    // Both bytes count: 11 isn't taken for a 1 with something behind it, and neither blanks nor
    // another digit set the flag.
    const Case cases[] = {{"1 ", true}, {"0 ", false}, {"  ", false}, {"2 ", false}, {"11", false}};
    for (const Case& c : cases) {
        std::string bytes(900000, ' ');
        bytes.replace(1001 + 280, 2, c.field);
        WriteWholeFile(cam, bytes);
        lf->ReadCampFile(cam);
        EXPECT_EQ(lf->m_League.players[0].rookieContract, c.set) << '"' << c.field << '"';
    }
}

// Slot c holds record c + 1: records 1..640 are the 32 teams' places, the free agents follow.
TEST_F(CampFileTest, CampTeamFollowsTheCampSlot)
{
    CreateBlankCampFile(cam);
    lf->ReadCampFile(cam);
    struct Case {
        int slot;
        int team;
    };
    // Up to slot 639 the team is slot / 20 + 1: 19 gives 1, 20 gives 2, 639 gives 32. From 640 on
    // it is 0, for no team.
    const Case cases[] = {{0, 1}, {19, 1}, {20, 2}, {639, 32}, {640, 0}, {641, 0}, {839, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(lf->m_League.players[c.slot].campTeam, c.team) << "slot " << c.slot;
}

TEST_F(CampFileTest, ShortFileReadsBlankAndMissingFileRaises)
{
    // The file ends after two of the five bytes of record 1's position. The part that is there
    // counts, and slot 1, whose record would start at 2001, reads blank.
    WriteWholeFile(cam, std::string(1001, ' ') + TextField("Only", 16) + "PF");
    lf->ReadCampFile(cam);
    EXPECT_EQ(lf->m_League.players[0].fullName, "Only");
    EXPECT_EQ(lf->m_League.players[0].position, "PF");
    EXPECT_EQ(lf->m_League.players[1].fullName, "");
    EXPECT_THROW(lf->ReadCampFile(dir.File("none.cam")), CFileException);
    EXPECT_THROW(lf->WriteCampFile(dir.File("none.cam")), CFileException);
}

}  // namespace
