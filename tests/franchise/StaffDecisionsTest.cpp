/*
 * Checks the rules by which a front office fires, scores, loses and replaces its scout, coach and
 * GM, and how the three staff pools are written back to a league file. The decision tests build
 * people in memory, call CFrontOffice and compare the answer, often with the array it fills as
 * well. Where a rule draws a random number, ScriptedRandom queues the draws first, so a chance is
 * pinned from both sides of its limit. Two array orders meet here: fire thresholds run scout,
 * coach, GM, while open jobs and offer targets run coach, scout, GM.
 */
#include "files/StaffFile.h"
#include "model/StaffMember.h"
#include "model/TeamStanding.h"
#include "platform/FileStream.h"
#include "support/ScriptedRandom.h"
#include "support/TempDir.h"
#include "transactions/FrontOffice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

CStaffMember Person(int age = 40, int score = 16)
{
    CStaffMember p;
    p.age = age;
    p.counters[CStaffMember::kSecurityScore] = score;
    return p;
}

void SetScouting(CStaffMember& p, int value)
{
    for (int& d : p.derived)
        d = value;
}

}  // namespace

// The bar is threshold - 2 x stability + 6: 8 - 18 + 6 = -4, 20 - 4 + 6 = 22 and 8 - 0 + 6 = 14.
// Raising a negative bar to 0 is what still gets a score of 0 fired.
TEST(StaffDecisions, FiringBarIsThresholdLessTwiceStabilityPlusSixAndTheBarItselfIsFired)
{
    struct Case {
        int threshold, stability, score;
        bool fired;
    } cases[] = {
        {8, 9, 0, true},     // bar -4 taken as 0
        {8, 9, 1, false},    //
        {20, 2, 22, true},   // bar 22: equal is fired
        {20, 2, 23, false},  //
        {8, 0, 14, true},    //
    };
    for (const Case& c : cases) {
        for (StaffJob job : kStaffJobs) {
            CFrontOffice office;
            office.FireThreshold(job) = c.threshold;
            office.stabilityFigure = c.stability;
            // Starts from the opposite answer, so the check after the call proves that DecideFire
            // both sets and clears the flag.
            office.JobOpen(job) = !c.fired;
            EXPECT_EQ(office.DecideFire(job, Person(40, c.score)), c.fired) << c.threshold << " " << c.score;
            EXPECT_EQ(office.JobOpen(job), c.fired);
        }
    }
    // The named members are the same rule on their own job.
    CFrontOffice office;
    office.fireThresholds[1] = 30;  // the coach's, in the file's scout, coach, GM order
    // With a stability figure of 0 the coach's bar is 30 + 6 = 36, exactly his score. The scout
    // has the same score but his own, untouched threshold, so reading the wrong slot would fire
    // him too.
    EXPECT_TRUE(office.DecideFireCoach(Person(40, 36)));
    EXPECT_TRUE(office.jobOpen[0]);  // coach, scout, GM
    EXPECT_FALSE(office.DecideFireScout(Person(40, 36)));
    EXPECT_FALSE(office.jobOpen[1]);
}

// Years left count to 74 for a scout, 72 for a coach and 73 for a GM: a scout of 64 has 10, so n =
// 20 x 20 = 400. From the limit on n is 2, since the square would be 0 at the limit and grow again
// after it, to 256 for a coach of 80.
TEST(StaffDecisions, RetirementDrawsOneInTheSquareOfTwiceTheYearsLeft)
{
    // The largest raw draw that still gives RandomInt(n) == 1, and the next one.
    struct Case {
        StaffJob job;
        int age, n;
    } cases[] = {
        {kScoutJob, 64, 400}, {kCoachJob, 71, 4}, {kCoachJob, 72, 2},
        {kCoachJob, 80, 2},   {kGMJob, 70, 36},   {kScoutJob, 73, 4},
    };
    for (const Case& c : cases) {
        // RawForInt gives the raw value at which the result 2 begins, so one less is still a 1,
        // the result that retires.
        const int last = ScriptedRandom::RawForInt(c.n, 2) - 1;
        ScriptedRandom draws;
        draws.Raw(last).Raw(last + 1);
        EXPECT_TRUE(CFrontOffice::WillRetire(c.job, Person(c.age))) << c.age;
        EXPECT_FALSE(CFrontOffice::WillRetire(c.job, Person(c.age))) << c.age;
        EXPECT_EQ(draws.Left(), 0u);
    }
}

TEST(StaffDecisions, ResignationChanceIsQualityLessContentmentOverThree)
{
    CFrontOffice office;
    CStaffMember scout = Person();
    SetScouting(scout, 7);  // quality 1
    scout.ratings[CStaffMember::kLoyalty] = 3;
    // No franchise games: F = 0; X = (0 + 0.5 + 0.5) / 3; P = (1 - 1/3) / 3 = 2/9.
    {
        ScriptedRandom draws;
        // 2/9 is about 0.2222, so the draws of about 0.2212 and 0.2232 lie on either side of it:
        // the lower one resigns, the higher one stays.
        draws.Real(1.0, 2.0 / 9 - 0.001).Real(1.0, 2.0 / 9 + 0.001);
        EXPECT_TRUE(office.WillScoutResign(scout, 0.5));
        EXPECT_FALSE(office.WillScoutResign(scout, 0.5));
    }
    // A content coach (P below 0) resigns only on a draw of exactly 0.
    CStaffMember coach = Person();
    SetScouting(coach, 1);
    for (int& r : coach.ratings)
        r = 1;
    // Must follow the loop, which sets loyalty to 1 along with the other ratings.
    coach.ratings[CStaffMember::kLoyalty] = 5;
    office.franchiseWins = 60;
    office.franchiseLosses = 20;
    {
        ScriptedRandom draws;
        // The two smallest raw draws: 0 still meets a chance held at 0, and 1 is already past it.
        draws.Raw(0).Raw(1);
        EXPECT_TRUE(office.WillCoachResign(coach, 0.9));
        EXPECT_FALSE(office.WillCoachResign(coach, 0.9));
    }
}

// The people to be skipped have the higher scouting values, so a broken rule changes the answer:
// without the check on the retiring, position 4 with its 6 would beat position 6 with its 4.
TEST(StaffDecisions, BestCandidateSkipsTheEmployedTheRetiringAndTheJustLost)
{
    std::vector<CStaffMember> pool(100);
    for (CStaffMember& p : pool)
        SetScouting(p, 1);
    SetScouting(pool[3], 5);
    pool[3].teamLinks[kScoutJob] = 2;  // employed
    SetScouting(pool[4], 6);
    pool[4].status = "retires";
    SetScouting(pool[5], 7);
    pool[5].previousTeams[kScoutJob] = 3;  // team index 2 just lost him
    SetScouting(pool[6], 4);
    pool[6].status = "fired";  // qualifies again
    SetScouting(pool[9], 4);   // same score: the earlier position wins
    CFrontOffice office;
    office.FindBestScout(pool.data(), 3);
    EXPECT_EQ(office.OfferTarget(kScoutJob), 6);
    // Only the team that lost him must pass him over. The team number counts from 1, as
    // previousTeams does, so 3 skips position 5 and 1 takes him for his 7.
    office.FindBestScout(pool.data(), 1);
    EXPECT_EQ(office.OfferTarget(kScoutJob), 5);
    EXPECT_EQ(office.offerTargets[1], 5);  // coach, scout, GM order

    // A coach counts development and coaching three times: 3 x 80 + 8 beats 3 x 48 + 56.
    for (int k = CStaffMember::kFirstDevelopment; k < CStaffMember::kFirstCoaching + 8; ++k)
        pool[20].ratings[k] = 5;
    // Position 20 has 16 ratings of 5 and eight scouting values of 1: 3 x 80 + 8 = 248. Position 5
    // has the default ratings of 3 and eight scouting values of 7: 3 x 48 + 56 = 200.
    office.FindBestCoach(pool.data(), 1);
    EXPECT_EQ(office.OfferTarget(kCoachJob), 20);

    for (CStaffMember& p : pool)
        p.status = "active";
    // Nobody counts as free while his status is active. The target is then -1, which must be
    // tested for before it is used as a position.
    office.FindBestGM(pool.data(), 1);
    EXPECT_EQ(office.OfferTarget(kGMJob), -1);
}

// The season's win share is set against the career's: 0-82 after 10-10 is 0 - 0.5 and costs 12
// points, taking a coach from 30 to 18. For a GM the roster's rise from 800 to 900 then adds 2,
// giving 20.
TEST(StaffDecisions, SeasonScoreWeighsRecordRosterAndPlayoffsByJob)
{
    auto row = [](int wins, int losses, int playoffs) {
        CTeamStanding r;
        r.m_nWins = wins;
        r.m_nLosses = losses;
        r.m_nPlayoffPoints = playoffs;
        return r;
    };
    struct Case {
        StaffJob job;
        int old, previousRoster, roster, careerWins, careerLosses;
        CTeamStanding row;
        int expected;
    } cases[] = {
        // A .500 season of a .500 career with the same roster: scout +3, coach and GM +0.
        {kScoutJob, 20, 900, 900, 41, 41, row(41, 41, 0), 23},
        {kCoachJob, 20, 900, 900, 41, 41, row(41, 41, 0), 20},
        {kGMJob, 20, 900, 900, 41, 41, row(41, 41, 0), 20},
        // Winless against a better career: -12, then the roster term.
        {kCoachJob, 30, 900, 900, 10, 10, row(0, 82, 0), 18},
        {kScoutJob, 30, 900, 800, 10, 10, row(0, 82, 0), 15},
        {kGMJob, 30, 800, 900, 10, 10, row(0, 82, 0), 20},
        // Playoff points: scout once, coach three times, GM twice.
        {kScoutJob, 20, 900, 900, 41, 41, row(41, 41, 4), 27},
        {kCoachJob, 20, 900, 900, 41, 41, row(41, 41, 4), 32},
        {kGMJob, 20, 900, 900, 41, 41, row(41, 41, 4), 28},
        // No games anywhere count as 1-1; floored at 0 and held to three digits.
        {kCoachJob, 7, 0, 0, 0, 0, row(0, 0, 0), 7},
        {kCoachJob, 5, 900, 900, 10, 10, row(0, 82, 0), 0},
        {kGMJob, 998, 800, 900, 0, 82, row(82, 0, 4), 999},
    };
    for (const Case& c : cases) {
        CFrontOffice office;
        // The score is returned and also kept in the office for SeasonScore. The last two rows
        // meet the limits: 5 - 12 = -7 becomes 0, and the GM at 998 stops at 999 after his 82-0
        // season.
        const int score =
            office.ScoreSeason(c.job, c.old, c.previousRoster, c.roster, c.careerWins, c.careerLosses, c.row);
        EXPECT_EQ(score, c.expected) << c.job << " " << c.old;
        EXPECT_EQ(office.SeasonScore(c.job), c.expected);
    }
    CFrontOffice office;
    EXPECT_EQ(office.ScoreGMSeason(20, 900, 900, 41, 41, row(41, 41, 0)), 20);
    EXPECT_EQ(office.seasonScores[2], 20);
}

// Halving drops the remainder, so 999 gives 499. The floor decides only for scores below 16.
TEST(StaffDecisions, FireThresholdIsHalfTheScoreAndAtLeastEight)
{
    const std::pair<int, int> cases[] = {{17, 8}, {40, 20}, {0, 8}, {18, 9}, {999, 499}};
    for (const auto& [score, threshold] : cases) {
        CFrontOffice office;
        office.SetCoachFireThreshold(Person(40, score));
        EXPECT_EQ(office.fireThresholds[1], threshold) << score;
    }
}

// The file holds 300 records of 1000 bytes in the order GMs, scouts, coaches, which is why
// groups[0] holds the GMs. Person i of group g lands in record g x 100 + i.
TEST(StaffFileWriter, WritesTheStaffFieldsAndLeavesEveryOtherByte)
{
    TempDir dir;
    const std::string path = dir.File("x.fro");
    // Every byte marked with its position, so a stray write shows.
    std::string before(staff_file::kFileSize, ' ');
    for (size_t i = 0; i < before.size(); ++i)
        before[i] = static_cast<char>('a' + i % 26);
    WriteWholeFile(path, before);

    std::vector<CStaffMember> groups[3];
    for (int g = 0; g < 3; ++g) {
        groups[g].resize(100);
        for (int i = 0; i < 100; ++i) {
            CStaffMember& p = groups[g][i];
            p.name = "Person " + std::to_string(g * 100 + i);
            p.number = g * 100 + i + 1;
            p.age = 64;
            p.counters[CStaffMember::kSecurityScore] = 16;
            p.counters[1] = 1234;
            p.counters[2] = 56;
            p.counters[3] = 7;
            p.counters[4] = 2;
            for (int k = 0; k < CStaffMember::kRatings; ++k)
                p.ratings[k] = 5;
        }
    }
    groups[1][4].name = "Eighteen Letters!!";  // scout 4: record 104
    groups[2][7].name = "Trailing   ";
    groups[0][9].counters[CStaffMember::kSecurityScore] = 1000;
    CFrontOffice office;
    // The arguments run scouts, coaches, GMs, unlike the records in the file; swapping two pools
    // would still compile.
    office.SaveStaffFile(path, groups[1].data(), groups[2].data(), groups[0].data());

    const std::string after = ReadWholeFile(path);
    ASSERT_EQ(after.size(), before.size());
    auto at = [&after](int record, size_t offset, size_t width) {
        return after.substr(staff_file::RecordOffset(record) + offset, width);
    };
    EXPECT_EQ(at(104, 0, 16), "Eighteen Letters");
    EXPECT_EQ(at(207, 0, 16), "Trailing        ");
    EXPECT_EQ(at(0, 0, 16), "Person 0        ");
    EXPECT_EQ(at(299, 0, 16), "Person 299      ");
    std::string fives;
    for (int k = 0; k < 21; ++k)
        fives += "5 ";
    EXPECT_EQ(at(5, 96, 42), fives);  // ratings up to loyalty; personality (152) is not written
    // Record 150 is scout 50, number 151. The run is left-aligned and padded with blanks: number
    // 5, age 2, score 3, then counters of 5, 5, 3 and 3 characters, 26 in all.
    EXPECT_EQ(at(150, 201, 26), std::string("151  ") + "64" + "16 " + "1234 " + "56   " + "7  " + "2  ");
    // The score follows number and age, at 201 + 5 + 2 = 208. Its 1000 has four digits for three
    // places and is written as the largest value that fits.
    EXPECT_EQ(at(9, 208, 3), "999");
    // The ratings end at 96 + 42 = 138 and the number starts at 201, so the 63 bytes between must
    // survive, as must the 773 from 227 to the record's end.
    for (int r = 0; r < staff_file::kRecords; ++r) {
        const size_t s = staff_file::RecordOffset(r);
        EXPECT_EQ(after.substr(s + 138, 63), before.substr(s + 138, 63)) << r;
        EXPECT_EQ(after.substr(s + 227, 773), before.substr(s + 227, 773)) << r;
    }
    EXPECT_EQ(after.substr(300000), before.substr(300000));
}

TEST(StaffFileWriter, AMissingOrShortFileIsRefusedBeforeAnyWrite)
{
    TempDir dir;
    std::vector<CStaffMember> pool(100);
    CFrontOffice office;
    EXPECT_THROW(office.SaveStaffFile(dir.File("none.fro"), pool.data(), pool.data(), pool.data()), CFileException);

    // One byte less than 300 records of 1000 bytes. The length has to be checked before the first
    // record goes out, or the file would be left half rewritten.
    const std::string shortFile(299999, '#');
    WriteWholeFile(dir.File("short.fro"), shortFile);
    EXPECT_THROW(office.SaveStaffFile(dir.File("short.fro"), pool.data(), pool.data(), pool.data()), CFileException);
    EXPECT_EQ(ReadWholeFile(dir.File("short.fro")), shortFile);
}
