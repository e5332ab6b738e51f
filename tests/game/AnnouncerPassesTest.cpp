/*
 * Checks the announcer's sentences for fast breaks, passes, assists, steals and blocks, and the
 * number of random draws taken by the describing methods. The tables drive one method per test: a
 * row fixes the selectors S1, S2 and S3 and the player's figures, and the text must match exactly,
 * with an empty string where nothing is to be said. Steals and blocks draw fresh selectors, so
 * their rows script the generator instead. The last test runs from real seeds and checks generator
 * position, stored selectors and text already written.
 */
#include "AnnouncerFixture.h"

#include <functional>

// Smith is not among the arguments, so the name in the two-man sentence has to come from the
// announcer's own state.
TEST_F(AnnouncerTest, FastBreak)
{
    struct Case {
        double s1;
        // Slot 0 stands for no teammate. Between 0.2 and 0.4, slot 4 names Smith and Jones, while
        // slot 0 falls back to a sentence with the team alone.
        int teammateSlot;
        const char* expected;
    };
    // A range of S1 starts at its lower edge: 0.1999 still gives the first wording and 0.2 the
    // next, and likewise 0.3999 and 0.4.
    const Case cases[] = {
        {0.1999, 4, "Wrens out on the run.\n"},
        {0.2, 4, "Its Smith and Jones on the fastbreak.\n"},
        {0.3999, 0, "Wrens out on the break.\n"},
        {0.4, 4, "Fast break for the Wrens offense.\n"},
        {0.55, 4, "Wrens lanes.\n"},
        {0.9, 4, "Wrens in transition.\n"},
    };
    for (const Case& c : cases) {
        Selectors(c.s1, 0.0, 0.0);
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFastBreak, c.teammateSlot, "Jones", "Wrens"), c.expected) << c.s1;
    }
}

// The behind-the-back sentence needs both S1 from 0.62 up to 0.63 and a good passer. At 0.62 a
// rate of 8 gives it and a rate of 0 the plain sentence; at 0.63 the sentence is plain even for a
// rate of 8.
TEST_F(AnnouncerTest, PassAndTheBehindTheBackBand)
{
    struct Case {
        // The rate reaches DescribePass as an argument, whereas DescribeAssist reads it through
        // facts.
        double s1, assists;
        const char* expected;
    };
    const Case cases[] = {
        {0.0, 0, "Pass from Smith to Jones.\n"},
        {0.6, 0, "Smith with a crosscourt pass to Jones.\n"},
        {0.61, 0, "Bounce pass from Smith to Jones.\n"},
        {0.62, 8, "Smith behind the back pass to Jones!\n"},
        {0.6299, 8, "Smith behind the back pass to Jones!\n"},
        {0.63, 8, "Smith passes to Jones.\n"},
        {0.62, 0, "Smith passes to Jones.\n"},
        {0.99, 8, "Smith passes to Jones.\n"},
    };
    for (const Case& c : cases) {
        Selectors(c.s1, 0.0, 0.0);
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribePass, "Smith", "Jones", c.assists), c.expected) << c.s1;
    }
}

// S2 picks the kind of remark and S3 its wording. When the condition tied to an S2 range fails,
// the result is empty and no other remark takes its place.
TEST_F(AnnouncerTest, AssistBySecondSelector)
{
    struct Case {
        double s2, s3, rate;
        // The game count is spoken as it stands (3 gives "has 3 assists"), so the assist being
        // described must already be counted. games and sAssists are season totals.
        int assists, games, sAssists;
        const char* expected;
    };
    // Rate limits are strict: 9.5 earns praise and 9 does not, 2.5 marks a poor passer and 3 does
    // not. A season average of 8 / 4 = 2.0 is spoken, 3 / 4 = 0.75 is not, nor is one from a
    // single game. For racking up assists, 5 passes at a rate of 2.5, exactly twice it, and fails
    // at 2.6 (twice is 5.2); 4 fails even at a rate of 1, so a minimum count applies too.
    const Case cases[] = {
        {0.0, 0, 5, 1, 0, 0, "Smith set that up with a fine pass.\n"},
        {0.3, 0, 5, 1, 0, 0, "Good pass by Smith.\n"},
        {0.35, 0.25, 9.5, 1, 0, 0, "Smith showing off those passing skills.\n"},
        {0.35, 0.76, 9.5, 1, 0, 0, "Smith demonstrating that fine passing ability.\n"},
        {0.35, 0.25, 9, 1, 0, 0, ""},
        {0.4, 0.5, 2.5, 1, 0, 0, "Smith pass by a poor passer.\n"},
        {0.4, 0.75, 2.5, 1, 0, 0, "Smith with a rare assist.\n"},
        {0.4, 0.76, 2.5, 1, 0, 0, "Passing the basketball is not exactly Smith's strength.\n"},
        {0.4, 0.76, 3, 1, 0, 0, ""},
        {0.5, 0.5, 5, 1, 4, 8, "Smith's current assist average is 2.0.\n"},
        {0.5, 0.51, 5, 1, 4, 8, "Smith is averaging 2.0 assists.\n"},
        {0.5, 0.51, 5, 1, 4, 3, ""},
        {0.5, 0.51, 5, 1, 1, 8, ""},
        {0.53, 0, 5, 3, 0, 0, "Smith has 3 assists.\n"},
        {0.53, 0, 5, 2, 0, 0, "The assist to Smith.\n"},
        {0.6, 0, 2.5, 5, 0, 0, "Smith is racking up the assists today.\n"},
        {0.6, 0, 2.6, 5, 0, 0, ""},
        {0.6, 0, 1, 4, 0, 0, ""},
        {0.7, 0, 1, 9, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Selectors(0.42, c.s2, c.s3);  // S1 is not read
        // The fixture objects are changed and facts is passed as it is, so facts has to refer to
        // them and not hold copies. Each row sets all of these fields again, or values would carry
        // over from the row before.
        ratings.assistsPer48 = c.rate;
        line.assists = c.assists;
        player.season.games = c.games;
        player.season.assists = c.sAssists;
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeAssist, facts, "Smith"), c.expected) << c.s2 << " " << c.s3;
    }
}

// DescribeSteal takes three new draws before it speaks, so selectors set beforehand would have no
// effect. The first draw picks the sentence, the second the kind of remark, the third its wording.
TEST_F(AnnouncerTest, StealRedrawsAndWords)
{
    struct Case {
        // Given as a raw draw because an edge falls between two neighbouring integers. A draw is
        // divided by 32768 to make a selector, so 3277 is the first one past 0.1 (0.1 * 32768 =
        // 3276.8).
        int raw1;
        double s2, s3, rate;
        int steals, games, sSteals;
        const char* expected;
    };
    // S2 0.9 adds no remark and leaves the sentence alone. For the high-rate remark, 31129 / 32768
    // = 0.94998 and 31130 / 32768 = 0.95001 lie on either side of 0.95. At a rate of 2, 4 steals
    // earn praise and 3 do not. Season averages of 5 / 5 = 1.0 and 6 / 5 = 1.2 are mentioned, 4 /
    // 5 = 0.8 is not. At S2 0.44 the range has ended, so even 50 / 5 = 10.0 stays unspoken.
    const Case cases[] = {
        {3277, 0.9, 0, 0, 0, 0, 0, "Brown has the ball stolen by Smith.\n"},  // 0.10001
        {11469, 0.9, 0, 0, 0, 0, 0, "Smith steals the ball from under Brown's nose.\n"},
        {12288, 0.9, 0, 0, 0, 0, 0, "Smith with a clean steal away from Brown.\n"},  // 0.375
        {21300, 0.9, 0, 0, 0, 0, 0, "Brown in trouble and it's stolen away by Smith.\n"},
        {22938, 0.9, 0, 0, 0, 0, 0, "Smith steals the ball from Brown.\n"},  // 0.70001
        {0, 0.0, 0.25, 3.5, 0, 0, 0, "Smith steals the ball from Brown.\nSmith is one dangerous theif.\n"},
        {0, 0.0, 31129 / 32768.0, 3.5, 0, 0, 0,
         "Smith steals the ball from Brown.\nSmith again raising havoc with the ability to get steals.\n"},
        {0, 0.0, 31130 / 32768.0, 3.5, 0, 0, 0,
         "Smith steals the ball from Brown.\nSmith could end up in prison with steals like that.\n"},
        {0, 0.0, 0.25, 3, 0, 0, 0, "Smith steals the ball from Brown.\n"},
        {0, 0.1, 0, 2, 4, 0, 0,
         "Smith steals the ball from Brown.\nSmith has been all over the passing lanes defensively.\n"},
        {0, 0.1, 0, 2, 3, 0, 0, "Smith steals the ball from Brown.\n"},
        {0, 0.2, 0.5, 0, 2, 0, 0, "Smith steals the ball from Brown.\nSmith with 2 steals.\n"},
        {0, 0.2, 0.75, 0, 2, 0, 0, "Smith steals the ball from Brown.\nSmith has 2 steals.\n"},
        {0, 0.2, 0.75, 0, 1, 0, 0, "Smith steals the ball from Brown.\n"},
        {0, 0.31, 0, 0, 0, 0, 0, "Smith steals the ball from Brown.\nExcellent defensive play by Smith.\n"},
        {0, 0.41, 0.5, 0, 0, 5, 5, "Smith steals the ball from Brown.\nSmith averages 1.0 swipes per contest.\n"},
        {0, 0.41, 0.75, 0, 0, 5, 6,
         "Smith steals the ball from Brown.\nSmith came into the contest averaging 1.2 steals.\n"},
        {0, 0.41, 0.75, 0, 0, 5, 4, "Smith steals the ball from Brown.\n"},
        {0, 0.44, 0.75, 0, 0, 5, 50, "Smith steals the ball from Brown.\n"},
    };
    for (const Case& c : cases) {
        ratings.stealsPer44 = c.rate;
        line.steals = c.steals;
        player.season.games = c.games;
        player.season.steals = c.sSteals;
        // A new script per row starts the count of draws at zero. The Raw calls must follow the
        // order in which S1, S2 and S3 are drawn.
        ScriptedRandom script;
        script.Raw(c.raw1).Raw(RawFor(c.s2)).Raw(RawFor(c.s3));
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeSteal, "Smith", "Brown", facts), c.expected) << c.raw1 << " " << c.s2;
        // Three draws are due even when no remark follows; a different number would shift the
        // random values of whatever happens next.
        EXPECT_EQ(script.Used(), 3u);
    }
}

// The blocker is the first argument and the shooter the second, although several sentences name
// the shooter first. Both are plain names, so a swap would still compile and show up just in the
// text.
TEST_F(AnnouncerTest, BlockRedrawsAndWords)
{
    struct Case {
        // 16384 / 32768 is exactly 0.5 and still belongs to the lower range; 16385 opens the next.
        // At the top, 29492 (0.90002) returns to the sentence used below 0.1.
        int raw1;
        double s2, s3, rate;
        int blocks, games, sBlocks;
        const char* expected;
    };
    // At S2 0.0 a rate of 3.5 speaks at S3 0.25 but not at 8193 / 32768 = 0.25003, where 4.5 still
    // has a line. 4 blocks pass at a rate of 2 and fail at 2.5, twice which is 5. The goaltending
    // line ends at 0.425, between draws 13926 and 13927 (0.425 * 32768 = 13926.4). Averages are 10
    // / 10 = 1.0 and 25 / 10 = 2.5.
    const Case cases[] = {
        {3276, 0.5, 0, 0, 0, 0, 0, "Brown's shot is blocked by Smith.\n"},          // 0.09998
        {3277, 0.5, 0, 0, 0, 0, 0, "Brown's shot is deflected by Smith.\n"},        // 0.10001
        {16384, 0.5, 0, 0, 0, 0, 0, "Smith with a piece of the shot by Brown.\n"},  // 0.5
        {16385, 0.5, 0, 0, 0, 0, 0, "Brown has the shot blocked by Smith.\n"},
        {26214, 0.5, 0, 0, 0, 0, 0, "Smith blocks Brown's shot.\n"},  // 0.79999
        {29491, 0.5, 0, 0, 0, 0, 0, "Brown rejected by Smith.\n"},    // 0.89999
        {29492, 0.5, 0, 0, 0, 0, 0, "Brown's shot is blocked by Smith.\n"},
        // Remarks (S1 0: "%s's shot is blocked by %s.").
        {0, 0.0, 0.25, 3.5, 0, 0, 0, "Brown's shot is blocked by Smith.\nSmith is a dangerous shot blocker.\n"},
        {0, 0.0, 0.25, 3, 0, 0, 0, "Brown's shot is blocked by Smith.\n"},
        {0, 0.0, 8193 / 32768.0, 3.5, 0, 0, 0, "Brown's shot is blocked by Smith.\n"},
        {0, 0.0, 8193 / 32768.0, 4.5, 0, 0, 0,
         "Brown's shot is blocked by Smith.\nSmith is one of the top shot blockers in the game.\n"},
        {0, 0.0, 0.75, 4.5, 0, 0, 0,
         "Brown's shot is blocked by Smith.\nShooters must proceed with caution\nas long as Smith is in the paint.\n"},
        {0, 0.0, 0.96, 4.5, 0, 0, 0, "Brown's shot is blocked by Smith.\nShot blockers like Smith are a rare bunch.\n"},
        {0, 0.1, 0, 2, 4, 0, 0, "Brown's shot is blocked by Smith.\nSmith is making a difference with rejections.\n"},
        {0, 0.1, 0, 2.5, 4, 0, 0, "Brown's shot is blocked by Smith.\n"},
        {0, 0.2, 0.75, 0, 2, 0, 0, "Brown's shot is blocked by Smith.\nSmith with 2 rejections.\n"},
        {0, 0.2, 0.76, 0, 2, 0, 0, "Brown's shot is blocked by Smith.\nSmith has 2 rejections.\n"},
        {0, 0.2, 0.76, 0, 1, 0, 0, "Brown's shot is blocked by Smith.\n"},
        {0, 0.41, 0, 0, 0, 0, 0, "Brown's shot is blocked by Smith.\nNearly a goaltending call.\n"},
        {0, 0.424988, 0, 0, 0, 0, 0, "Brown's shot is blocked by Smith.\nNearly a goaltending call.\n"},
        {0, 13927 / 32768.0, 0, 0, 0, 0, 0, "Brown's shot is blocked by Smith.\n"},
        {0, 0.6, 0.5, 0, 0, 10, 10, "Brown's shot is blocked by Smith.\nSmith averages 1.0 rejections a game.\n"},
        {0, 0.6, 0.51, 0, 0, 10, 25, "Brown's shot is blocked by Smith.\nSmith is averaging 2.5 blocks per game.\n"},
        {0, 0.63, 0.51, 0, 0, 10, 25, "Brown's shot is blocked by Smith.\n"},
    };
    for (const Case& c : cases) {
        ratings.blocksPer48 = c.rate;
        line.blocks = c.blocks;
        player.season.games = c.games;
        player.season.blocks = c.sBlocks;
        ScriptedRandom script;
        script.Raw(c.raw1).Raw(RawFor(c.s2)).Raw(RawFor(c.s3));
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeBlock, "Smith", "Brown", facts), c.expected) << c.raw1 << " " << c.s2;
        EXPECT_EQ(script.Used(), 3u);
    }
}

// No draw is made here, so the sentence depends on the S3 left by an earlier event. A value of
// exactly 0.75 still speaks; above it, as at 0.76, nothing is said.
TEST_F(AnnouncerTest, BlockedThreeReadsTheLastS3)
{
    struct Case {
        double s3;
        const char* expected;
    };
    const Case cases[] = {
        {0.25, "Brown's three is blocked by Smith.\n"},
        {0.5, "Brown's three is swatted away by Smith.\n"},
        {0.75, "Smith gets a piece of the three pointer by Brown.\n"},
        {0.76, ""},
    };
    for (const Case& c : cases) {
        Selectors(0.0, 0.0, c.s3);
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeBlockedThree, "Smith", "Brown"), c.expected) << c.s3;
    }
}

// Each method draws exactly what it should from the shared generator, and the events that
// follow a non-drawing method are worded from the same selectors. Each appends to the text it is
// given and leaves what is there.
TEST(AnnouncerDraws, EachMethodDrawsItsShare)
{
    struct Case {
        const char* name;
        // Draws made by the method itself, on top of the three that building the announcer takes
        // for its first selectors.
        int draws;
        std::function<void(CAnnouncer&, std::string&)> describe;
    };
    CPlayer player;
    player.lastName = "Smith";
    const CPlayerGameRatings ratings;
    const CPlayerGameLine line;
    // The lambdas below capture f by reference, so it must stay in scope until the last loop has
    // finished.
    const CAnnouncer::PlayerFacts f{player, ratings, line, 3};
    const Case cases[] = {
        {"JumpBall", 1, [](CAnnouncer& a, std::string& out) { a.DescribeJumpBall(out); }},
        {"FieldGoal made and-one", 1,
         [&](CAnnouncer& a, std::string& out) { a.DescribeFieldGoal(out, 1, true, false, f, true, false); }},
        {"FieldGoal made", 0,
         [&](CAnnouncer& a, std::string& out) { a.DescribeFieldGoal(out, 2, true, false, f, false, false); }},
        {"FieldGoal missed and-one", 0,
         [&](CAnnouncer& a, std::string& out) { a.DescribeFieldGoal(out, 3, false, false, f, true, false); }},
        {"Three", 0, [&](CAnnouncer& a, std::string& out) { a.DescribeThree(out, true, f, true); }},
        {"ColdShooting", 0, [&](CAnnouncer& a, std::string& out) { a.DescribeColdShooting(out, f); }},
        {"FreeThrow", 2, [&](CAnnouncer& a, std::string& out) { a.DescribeFreeThrow(out, true, f, "1st"); }},
        {"FoulKind", 0, [](CAnnouncer& a, std::string& out) { a.DescribeFoulKind(out, false, 5, "Wrens", true); }},
        {"FoulDrawn", 0,
         [](CAnnouncer& a, std::string& out) { a.DescribeFoulDrawn(out, "Jones", 6, false, true, false); }},
        {"Turnover", 0, [&](CAnnouncer& a, std::string& out) { a.DescribeTurnover(out, f, true); }},
        {"Injury", 0, [](CAnnouncer& a, std::string& out) { a.DescribeInjury(out, 5); }},
        {"OffensiveRebound", 3,
         [&](CAnnouncer& a, std::string& out) { a.DescribeOffensiveRebound(out, "Smith", f, false, false, false); }},
        {"DefensiveRebound", 3, [&](CAnnouncer& a, std::string& out) { a.DescribeDefensiveRebound(out, "Smith", f); }},
        {"ReboundOutOfBounds", 0, [](CAnnouncer& a, std::string& out) { a.DescribeReboundOutOfBounds(out, "Wrens"); }},
        {"FastBreak", 0, [](CAnnouncer& a, std::string& out) { a.DescribeFastBreak(out, 4, "Jones", "Wrens"); }},
        {"Pass", 0, [](CAnnouncer& a, std::string& out) { a.DescribePass(out, "Smith", "Jones", 8); }},
        {"Assist", 0, [&](CAnnouncer& a, std::string& out) { a.DescribeAssist(out, f, "Smith"); }},
        {"Steal", 3, [&](CAnnouncer& a, std::string& out) { a.DescribeSteal(out, "Smith", "Brown", f); }},
        {"Block", 3, [&](CAnnouncer& a, std::string& out) { a.DescribeBlock(out, "Smith", "Brown", f); }},
        {"BlockedThree", 0, [](CAnnouncer& a, std::string& out) { a.DescribeBlockedThree(out, "Smith", "Brown"); }},
    };
    // Replays one event from a known seed and returns the whole text. Two calls with the same seed
    // may therefore differ just in the text they started with.
    auto describeAfter = [](const Case& c, unsigned seed, const std::string& earlier) {
        // Seeding has to come before the announcer is built, because its construction already
        // draws S1, S2 and S3.
        SeedRandom(seed);
        CAnnouncer a;
        a.m_nPeriod = 4;
        a.m_nClock = 0;
        // A one-point game with the clock at 0 in period 4 is a state in which shots can earn late
        // remarks; those must not cost a draw either.
        a.m_nScore[1] = 39;
        a.m_nScore[2] = 40;
        const double s1 = a.m_dSel1, s2 = a.m_dSel2, s3 = a.m_dSel3;
        std::string out = earlier;
        c.describe(a, out);
        // One more draw shows where the generator stands. For Steal it must be the number that
        // follows 3 + 3 = 6 draws, for Pass the one that follows 3.
        const int next = NextRandom();
        EXPECT_EQ(next, DrawAfter(seed, 3 + c.draws)) << c.name << " seed " << seed;
        // A single draw, as for the jump ball or the and-one line, serves that line alone and must
        // not end up in a selector. Methods with 2 or 3 draws are not held to this.
        if (c.draws == 0 || c.draws == 1) {
            EXPECT_EQ(a.m_dSel1, s1) << c.name;
            EXPECT_EQ(a.m_dSel2, s2) << c.name;
            EXPECT_EQ(a.m_dSel3, s3) << c.name;
        }
        return out;
    };
    for (const Case& c : cases) {
        for (unsigned seed : {1u, 20250u}) {
            const std::string alone = describeAfter(c, seed, "");
            const std::string earlier = "Earlier text of the step.\n";
            // Comparing with the text produced alone catches a method that clears the string, and
            // one whose wording depends on what was already in it.
            EXPECT_EQ(describeAfter(c, seed, earlier), earlier + alone) << c.name << " seed " << seed;
        }
    }
}
