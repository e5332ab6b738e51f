/*
 * Checks the career file, which has 2500 bytes per player id. InitCareerFile draws a peak age and
 * three ratings and writes them with the name as the record's head; ReadCareerFile takes the head
 * back into the player and then settles a one-byte mark at offset 2424 by the
 * QualifiesForHallOfFame test. Draws come from a global source, so a test installs DrawScript
 * around the call, and its numbers must stand in the order the code draws them. Players without a
 * positive id, or with one past the end of the file, are passed over.
 */
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Replaces the generator by a script of raw draws (0..32767) for its lifetime.
class DrawScript : public IRandomSource {
public:
    // Installs itself as the global source and the destructor takes it out again, so two scripts
    // must not be alive at once: the first to end would remove the other.
    explicit DrawScript(std::vector<int> draws) : m_draws(std::move(draws)) { SetRandomSource(this); }
    ~DrawScript() override { SetRandomSource(nullptr); }
    int Next() override
    {
        // Running out is reported as a failure and goes on with 0, the lowest draw. Leftover draws
        // raise nothing here, so tests compare Used().
        if (m_next >= m_draws.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0;
        }
        return m_draws[m_next++];
    }
    size_t Used() const { return m_next; }

private:
    std::vector<int> m_draws;
    size_t m_next = 0;
};

// The smallest raw draw for which RandomInt(n) gives k.
int IntDraw(int n, int k) { return ((k - 1) * 32768 + n - 1) / n; }
constexpr int kKeep = 32767;  // RandomReal(1.0) above 0.2: the stage keeps its candidate
// Gives 0, which is not above 0.2, so the stage drops its candidate and the next, wider one draws.
constexpr int kRedraw = 0;

class CareerAccessTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();
    std::string car = dir.File("demo.car");

    void SetUp() override { lf->CreateBlankFile(car, 25000); }

    CPlayer& Player(int slot) { return lf->m_League.players[slot]; }

    void SetLeague(double statValuePer48, double ftaPer48, double twoPaPer48, double threePaPer48)
    {
        lf->m_League.averages[kAvgStatValuePer48][0] = statValuePer48;
        lf->m_League.averages[kAvgFreeThrowsAttemptedPer48][0] = ftaPer48;
        lf->m_League.averages[kAvgTwosAttemptedPer48][0] = twoPaPer48;
        lf->m_League.averages[kAvgThreesAttemptedPer48][0] = threePaPer48;
    }
};

TEST_F(CareerAccessTest, InitWritesTheHeadOfEveryPlayerWithAnId)
{
    // Slots 2 and 4 have ids that aren't positive and must use no draws; the script's five are all
    // for slot 3.
    Player(2).id = 0;
    Player(4).id = -5;
    Player(4).peakAge = 31;
    CPlayer& p = Player(3);
    p.id = 4;
    p.age = 20;
    p.SetName("Kit Moss");
    {
        // The draws are peak age, keep test, talent, skill and intangibles. IntDraw(5, 4) is
        // 19661, since 19661 × 5 / 32768 + 1 = 4, while 19660 would still give 3.
        DrawScript draws({IntDraw(3, 1), kKeep, IntDraw(5, 2), IntDraw(5, 4), IntDraw(5, 5)});
        lf->InitCareerFile(car);
        EXPECT_EQ(draws.Used(), 5u);
    }
    EXPECT_EQ(p.peakAge, 26);  // 27 drawn, one lower under 22
    EXPECT_EQ(p.talent, 2);
    EXPECT_EQ(p.skill, 4);
    EXPECT_EQ(p.intangibles, 5);
    EXPECT_EQ(Player(4).peakAge, 31);

    const std::string bytes = ReadWholeFile(car);
    ASSERT_EQ(bytes.size(), 25000u);
    // Id 4 starts at 10,000 and its head one byte later: a 2-byte 0, peak 26, the ratings 2, 4 and
    // 5 and the 16-byte name make 23 bytes, up to 10,024.
    EXPECT_EQ(bytes.substr(10001, 23), "0 26245" + TextField("Kit Moss", 16));
    EXPECT_EQ(bytes.substr(0, 10001), std::string(10001, ' '));
    EXPECT_EQ(bytes.substr(10024), std::string(25000 - 10024, ' '));
}

TEST_F(CareerAccessTest, PeakAgeStagesWidenUntilOneKeepsItsCandidate)
{
    struct Case {
        int age;
        std::vector<int> peakDraws;
        int peak;
    };
    // Stage s draws RandomInt(2s + 1) + 27 − s, a range around 28: 27 to 29 first, 26 to 30 next
    // and 23 to 33 in the fifth. Below age 22 one is taken off, so at 21 a 27 becomes 26 and at 19
    // a 23 becomes 22.
    const Case cases[] = {
        {22, {IntDraw(3, 3), kKeep}, 29},
        {21, {IntDraw(3, 1), kKeep}, 26},
        {25, {IntDraw(3, 1), kRedraw, IntDraw(5, 5), kKeep}, 30},
        {25, {IntDraw(3, 1), kRedraw, IntDraw(5, 1), kRedraw, IntDraw(7, 7), kRedraw, IntDraw(9, 1), kKeep}, 24},
        // The fifth stage keeps its candidate without a test draw.
        {25,
         {IntDraw(3, 1), kRedraw, IntDraw(5, 1), kRedraw, IntDraw(7, 1), kRedraw, IntDraw(9, 1), kRedraw,
          IntDraw(11, 11)},
         33},
        {19,
         {IntDraw(3, 1), kRedraw, IntDraw(5, 1), kRedraw, IntDraw(7, 1), kRedraw, IntDraw(9, 1), kRedraw,
          IntDraw(11, 1)},
         22},
    };
    for (const Case& c : cases) {
        CPlayer& p = Player(0);
        p.id = 1;
        p.age = c.age;
        std::vector<int> draws = c.peakDraws;
        draws.insert(draws.end(), {IntDraw(5, 1), IntDraw(5, 2), IntDraw(5, 3)});
        DrawScript script(draws);
        lf->InitCareerFile(car);
        EXPECT_EQ(script.Used(), draws.size()) << "age " << c.age;
        EXPECT_EQ(p.peakAge, c.peak) << "age " << c.age;
        EXPECT_EQ(p.talent, 1);
        EXPECT_EQ(p.intangibles, 3);
    }
}

TEST_F(CareerAccessTest, StoredProjectionsReplaceTheDrawsUnlessRandomized)
{
    CPlayer& p = Player(0);
    p.id = 1;
    p.projectedTalent = 4;
    p.projectedSkill = 0;
    p.projectedIntangibles = 2;

    p.randomizeProjections = false;
    {
        // The last draw is skill's second: its projection is 0, so none is stored and the first
        // result gives way to a 5, while talent 4 and intangibles 2 come from the projections.
        DrawScript draws({IntDraw(3, 1), kKeep, IntDraw(5, 1), IntDraw(5, 1), IntDraw(5, 1), IntDraw(5, 5)});
        lf->InitCareerFile(car);
        EXPECT_EQ(draws.Used(), 6u);  // the three draws are made all the same, then skill again
    }
    EXPECT_EQ(p.talent, 4);
    EXPECT_EQ(p.skill, 5);
    EXPECT_EQ(p.intangibles, 2);

    p.randomizeProjections = true;
    {
        // With the flag set the projections are ignored and five draws are enough.
        DrawScript draws({IntDraw(3, 1), kKeep, IntDraw(5, 3), IntDraw(5, 1), IntDraw(5, 5)});
        lf->InitCareerFile(car);
    }
    EXPECT_EQ(p.talent, 3);
    EXPECT_EQ(p.skill, 1);
    EXPECT_EQ(p.intangibles, 5);
}

TEST_F(CareerAccessTest, ReadReadsTheHeadThenMarksQualifiersOnceAndForAll)
{
    SetLeague(10, 8, 20, 6);
    std::string bytes = ReadWholeFile(car);
    struct Case {
        int id;
        char mark;
        bool qualifies;
        char expected;
    };
    // A Y stays whatever the test says, an N can still become Y, and a blank or another letter is
    // settled by the test.
    const Case cases[] = {
        {1, 'Y', false, 'Y'}, {2, 'N', false, 'N'}, {3, ' ', false, 'N'},
        {4, 'X', false, 'N'}, {5, ' ', true, 'Y'},  {6, 'N', true, 'Y'},
    };
    for (const Case& c : cases) {
        CPlayer& p = Player(c.id);
        p.id = c.id;
        p.SetName("Veteran");
        p.age = 33;
        // Before his peak as the slot holds him, six years past it as his record says: the
        // test judges him by his record.
        p.peakAge = 35;
        p.games = 10;
        p.valuePerGame = c.qualifies ? 20 : 1;
        // The mark lies 2424 bytes into the record; the head, from offset 1, holds peak age 27,
        // talent 2, skill 4 and an intangibles digit that depends on the id.
        bytes[c.id * 2500 + 2424] = c.mark;
        bytes.replace(c.id * 2500 + 1, 7, "3 2724" + std::to_string(c.id % 5 + 1));
    }
    WriteWholeFile(car, bytes);
    lf->ReadCareerFile(car);

    const std::string after = ReadWholeFile(car);
    ASSERT_EQ(after.size(), bytes.size());
    for (const Case& c : cases) {
        EXPECT_EQ(after[c.id * 2500 + 2424], c.expected) << "id " << c.id;
        const CPlayer& p = Player(c.id);
        EXPECT_EQ(p.peakAge, 27);
        EXPECT_EQ(p.talent, 2);
        EXPECT_EQ(p.skill, 4);
        EXPECT_EQ(p.intangibles, c.id % 5 + 1);
    }
    // Nothing else of the file changes.
    for (const Case& c : cases)
        bytes[c.id * 2500 + 2424] = c.expected;
    EXPECT_EQ(after, bytes);
}

TEST_F(CareerAccessTest, PlayersWithoutAnIdAreSkipped)
{
    for (int slot : {0, 1, 2})
        Player(slot).id = -slot;
    Player(1).peakAge = 31;
    const std::string before = ReadWholeFile(car);
    lf->InitCareerFile(car);
    lf->ReadCareerFile(car);
    EXPECT_EQ(ReadWholeFile(car), before);
    EXPECT_EQ(Player(1).peakAge, 31);
}

TEST_F(CareerAccessTest, AnIdPastTheEndNeverGrowsTheFile)
{
    // Smallest case: a file of the header record and one player's, and ids past it, up to
    // one whose record would lie terabytes away.
    const std::string file = std::string(2500, ' ') + std::string(2500, ' ');
    // Id 2 would start at 5000, exactly the end. 999,999,999 × 2500 is about 2.5 trillion, too
    // large for 32 bits, so the offset needs a 64-bit type.
    for (const int id : {2, 40000, 999999999}) {
        WriteWholeFile(car, file);
        CPlayer& p = Player(0);
        p.id = id;
        p.SetName("Late Pick");
        p.peakAge = 30;
        lf->ReadCareerFile(car);
        lf->InitCareerFile(car);
        EXPECT_EQ(ReadWholeFile(car), file) << id;
        EXPECT_EQ(p.peakAge, 30) << id;
    }
}

TEST_F(CareerAccessTest, HallOfFameQualification)
{
    // Statistical value 10 per 48 minutes; the points test compares with
    // 1.1 × (0.8 × 8 + 0.9 × 20 + 6 / 3) = 29.04.
    SetLeague(10, 8, 20, 6);
    struct Case {
        const char* what;
        const char* name;
        int age;
        int peak;
        double value;
        int games;
        int points;
        bool qualifies;
    };
    // 300 points in 10 games are 30 a game, above 29.04; 200 are 20, below it. The points test
    // applies three years past the peak but not two, and needs both games and a value above 0. The
    // bar for the value drops with the years: 12.6 fails after one, 7.8 passes after ten.
    const Case cases[] = {
        {"at his peak", "A", 27, 27, 100, 10, 1000, false},
        {"before his peak", "A", 24, 27, 100, 10, 1000, false},
        {"no name", "", 32, 27, 100, 10, 1000, false},
        {"one year past, above 1.30 V", "A", 28, 27, 12.7, 10, 0, true},
        {"one year past, below 1.30 V", "A", 28, 27, 12.6, 10, 0, false},
        {"two years past: no points test", "A", 29, 27, 1, 10, 1000, false},
        {"three years past, enough points", "A", 30, 27, 1, 10, 300, true},
        {"three years past, too few points", "A", 30, 27, 1, 10, 200, false},
        {"points test needs a value", "A", 30, 27, 0, 10, 1000, false},
        {"ten years past at most", "A", 40, 27, 7.7, 10, 0, false},
        {"ten years past, above", "A", 40, 27, 7.8, 10, 0, true},
        {"no games: no points test", "A", 35, 27, 1, 0, 1000, false},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.SetName(c.name);
        p.age = c.age;
        p.peakAge = c.peak;
        p.valuePerGame = c.value;
        p.games = c.games;
        p.fieldGoalsMade = c.points / 2;  // 2 × made + free throws + threes = points
        EXPECT_EQ(lf->QualifiesForHallOfFame(p), c.qualifies) << c.what;
    }
}

TEST_F(CareerAccessTest, MissingFileRaises)
{
    Player(0).id = 1;
    EXPECT_THROW(lf->ReadCareerFile(dir.File("none.car")), CFileException);
    EXPECT_THROW(lf->InitCareerFile(dir.File("none.car")), CFileException);
    EXPECT_FALSE(CFileStream::Exists(dir.File("none.car")));
}

}  // namespace
