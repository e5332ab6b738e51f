/*
 * Checks how a scout's orderings, permutations of 1 to 5, bend the figures he reports, and how his
 * record is read from a staff file. The figure and label tests pass hand-written orderings
 * straight to the functions. The loading tests keep a staff file image in memory, change its bytes
 * or flags, and must write it out again before LoadScout can see the change. The last two tests
 * hand CStaffMember records to the value and rating functions and compare the outcome with the
 * plain figures.
 */
#include "reports/ScoutReading.h"

#include "files/StaffFile.h"
#include "model/LeagueData.h"
#include "model/Player.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace scout_reading;

// Element 0 of an ordering is filler: places run from 1 to 5, so ordering[3] is what the scout
// reads for level 3.
struct Reading {
    int value;
    int ordering[6];
    bool quarter;
    int expected;
};

TEST(ScoutReading, FiguresThroughOrderings)
{
    // The row for 203 shows a level code at work: ordering[3] is 5, so the figure is 5 and no
    // digits are mapped. 206 is no such code and is capped at 99 like 9999.
    const Reading cases[] = {
        {37, {0, 1, 2, 3, 5, 4}, false, 40},   // tens digit 3 read as 4
        {37, {0, 2, 1, 3, 4, 5}, false, 37},   // 3 and 7 map onto themselves
        {150, {0, 1, 2, 3, 4, 5}, false, 99},  // capped before the digits are mapped
        {150, {0, 1, 2, 3, 5, 4}, false, 88},  // 99 read as 88
        {203, {0, 4, 2, 5, 1, 3}, false, 5},   // the ordering's third element
        {55, {0, 2, 1, 3, 4, 5}, true, 56},    // a percentage errs a quarter
        {-7, {0, 5, 4, 3, 2, 1}, false, 0},    // a negative turnover rating
        {206, {0, 1, 2, 3, 4, 5}, false, 99},  // past the level codes
        {9999, {0, 1, 2, 3, 4, 5}, false, 99},
    };
    for (const Reading& c : cases)
        EXPECT_EQ(ScoutedFigure(c.value, c.ordering, c.quarter), c.expected) << c.value << " quarter " << c.quarter;
}

TEST(ScoutReading, OffCourtLabels)
{
    // The level picks a place and the value there picks the word: swapped[1] is 2, so level 1 gets
    // the second word, Poor. Levels 0 and 9 lie outside the places and give an empty text.
    const int natural[6] = {0, 1, 2, 3, 4, 5};
    const int swapped[6] = {0, 2, 1, 3, 4, 5};
    EXPECT_EQ(OffCourtLabel(natural, 1), "Very Low");
    EXPECT_EQ(OffCourtLabel(natural, 5), "Excellent");
    EXPECT_EQ(OffCourtLabel(swapped, 1), "Poor");
    EXPECT_EQ(OffCourtLabel(swapped, 2), "Very Low");
    EXPECT_EQ(OffCourtLabel(natural, 0), "");
    EXPECT_EQ(OffCourtLabel(natural, 9), "");
}

// A staff file of blanks with named records; orderings of record 104 are 1,2,3,5,4.
struct StaffFileFixture {
    // Members are initialised in the order of declaration, so dir has to stand before path, which
    // is made from it.
    TempDir dir;
    std::string path = dir.File("lg.fro");
    std::string bytes = std::string(staff_file::kFileSize, ' ');

    StaffFileFixture()
    {
        // In record 104 places 4 and 5 get 9 - 4 = 5 and 9 - 5 = 4. The other records stay
        // natural, so the ordering as well as the name tells which record was loaded.
        for (int r : {104, 112, 204, 212}) {
            PutText(bytes, staff_file::RecordOffset(r), "Person " + std::to_string(r), 16);
            for (int k = 0; k < CStaffMember::kOrderings; ++k)
                for (int e = 1; e <= 5; ++e)
                    PutCount(bytes, staff_file::RecordOffset(r) + staff_file::OrderingOffset(k, e),
                             r == 104 && e >= 4 ? 9 - e : e, 2);
        }
    }
    // Changes the image in memory only; Write has to follow before a load can notice it.
    void Flag(size_t offset) { bytes[offset] = '1'; }
    void Write() const { WriteWholeFile(path, bytes); }
};

TEST(ScoutReading, LoadScoutFollowsTheTeamFlags)
{
    StaffFileFixture f;
    f.Write();
    EXPECT_EQ(LoadScout(f.path, 112).staff.name, "Person 112");

    // The flag at index 4 turns a request for 112 to record 104 and one for 212 to record 204.
    f.Flag(staff_file::kScoutingFlags + 4);
    f.Write();
    const ScoutRecord scout = LoadScout(f.path, 112);
    EXPECT_EQ(scout.staff.name, "Person 104");
    EXPECT_EQ(scout.prefix, "");
    // File records are counted from 0 here but recordNumber from 1, so record 104 reports 105.
    EXPECT_EQ(scout.staff.recordNumber, 105);
    EXPECT_EQ(scout.staff.orderings[3][4], 5);
    EXPECT_EQ(scout.staff.teamLinks[0], -1);
    const ScoutRecord coach = LoadScout(f.path, 212);
    EXPECT_EQ(coach.staff.name, "Person 204");
    EXPECT_EQ(coach.prefix, "Coach ");

    // The scouting flag is still set, yet this one wins: the name is blank and the orderings
    // natural. The prefix still follows the requested record, 212.
    f.Flag(staff_file::kNoStaffs.offset);
    f.Write();
    const ScoutRecord none = LoadScout(f.path, 212);
    EXPECT_EQ(none.staff.name, "");
    EXPECT_EQ(none.prefix, "Coach ");
    for (const auto& o : none.staff.orderings)
        EXPECT_EQ(o[4], 4);
}

TEST(ScoutReading, DamagedOrShortFilesReadAsBlanks)
{
    StaffFileFixture f;
    PutCount(f.bytes, staff_file::RecordOffset(112) + staff_file::OrderingOffset(3, 2), 77, 2);
    f.Write();
    const ScoutRecord mended = LoadScout(f.path, 112);
    EXPECT_EQ(mended.staff.orderings[3][2], 2);  // not a permutation: natural order
    EXPECT_EQ(ScoutedFigure(37, mended.staff.orderings[3], false), 37);

    // A file that ends before the record still gives a usable blank scout with natural orderings,
    // whereas a missing file throws.
    WriteWholeFile(f.path, "short");
    const ScoutRecord blank = LoadScout(f.path, 150);
    EXPECT_EQ(blank.staff.name, "");
    EXPECT_EQ(blank.staff.orderings[0][5], 5);

    EXPECT_THROW(LoadScout(f.dir.File("missing.fro"), 112), CFileException);
}

TEST(ScoutReading, NaturalScoutSeesThePlainValues)
{
    CPlayer seen;
    seen.games = 60;
    seen.minutes = 1800;
    seen.fieldGoalsMade = 300;
    seen.fieldGoalsAttempted = 650;
    seen.threesMade = 40;
    seen.threesAttempted = 110;
    seen.freeThrowsMade = 120;
    seen.freeThrowsAttempted = 160;
    seen.offensiveRebounds = 70;
    seen.rebounds = 300;
    seen.assists = 200;
    seen.steals = 50;
    seen.turnovers = 90;
    seen.blocks = 20;
    seen.age = 24;
    // Copied before anything is calculated, so both players start from the same counts.
    CPlayer plain = seen;

    CStaffMember natural;
    ComputeScoutedValues(seen, natural);
    plain.CalcStatValue(2);  // base counts: field goals hold the threes
    plain.CalcValuePerGame(0);
    plain.CalcAgeAdjustedValue();
    EXPECT_DOUBLE_EQ(seen.statValue, plain.statValue);
    EXPECT_DOUBLE_EQ(seen.valuePerGame, plain.valuePerGame);
    EXPECT_DOUBLE_EQ(seen.ageAdjustedValue, plain.ageAdjustedValue);

    CStaffMember skewed;
    skewed.orderings[4][1] = 5;
    skewed.orderings[4][5] = 1;
    ComputeScoutedValues(seen, skewed);
    EXPECT_GT(seen.statValue, plain.statValue);  // an ordering starting above 3 overrates makes

    seen.injuryGames = 20;
    ComputeScoutedValues(seen, natural);
    EXPECT_DOUBLE_EQ(seen.valuePerGame, plain.valuePerGame);  // injuries play no part
}

TEST(ScoutReading, GradesAreTheRatingsAsTheScoutReadsThem)
{
    auto league = std::make_unique<CLeagueData>();
    league->bestRates[kBest2PA][0] = 100;
    CPlayer player;
    player.games = 10;
    // 37 attempts in 480 minutes against a best rate of 100 give the rating 37, which the swapped
    // places 4 and 5 turn into 40, as in the first case of the figures test.
    player.minutes = 480;
    player.fieldGoalsAttempted = 37;
    player.fieldGoalsMade = 20;

    CStaffMember scout;
    scout.orderings[3][4] = 5;
    scout.orderings[3][5] = 4;
    ComputeScoutedRatings(player, *league, scout);
    EXPECT_EQ(player.statRatings[kRating2ptScoring], 37);
    EXPECT_EQ(player.ratingGrades[kRating2ptScoring], 40);

    // LoadScout would have put the natural order in place of this one; a record built by hand
    // reaches the rating function unmended.
    scout.orderings[3][4] = 77;  // damaged: read as it is
    ComputeScoutedRatings(player, *league, scout);
    EXPECT_EQ(player.ratingGrades[kRating2ptScoring], 37);
}

}  // namespace
