#include "AnnouncerFixture.h"

// Free throws draw S1 then S2; these tests script both draws.
TEST_F(AnnouncerTest, FreeThrowMainSentence)
{
    struct Case {
        bool made;
        int raw1;
        const char* ordinal;
        const char* expected;
    };
    const Case cases[] = {
        {true, 0, "1st", "1st free throw by Smith is good.\n"},
        {true, 1638, "2nd", "2nd free throw by Smith is good.\n"},              // 0.04998
        {true, 1639, "2nd", "Smith's 2nd free throw goes through cleanly.\n"},  // 0.05002
        {true, 8192, "1st", "The free throw by Smith rolls around and in.\n"},  // 0.25
        {true, 12288, "3rd", "Smith's 3rd free throw is up and in.\n"},         // 0.375
        {true, 16384, "1st", "1st free throw for Smith is on target.\n"},       // 0.5
        {true, 24576, "2nd", "Smith's 2nd free throw is just in.\n"},           // 0.75
        {true, 31129, "1st", "Smith hits the 1st free throw.\n"},               // 0.94998
        {true, 31130, "1st", "The 1st free throw attempt by Smith\ngoes off the glass and in!.\n"},
        {true, 31458, "1st", "1st free throw attempt by Smith is good.\n"},  // 0.96002
        {false, 0, "1st", "1st free throw by Smith misses.\n"},
        {false, 8192, "2nd", "The 2nd free throw by Smith rolls off the rim.\n"},
        {false, 13107, "1st", "Smith's 1st free throw is ... just out.\n"},                // 0.39999
        {false, 13108, "1st", "Bad break as Smith just does miss the 1st free throw.\n"},  // 0.40002
        {false, 14091, "1st", "Smith's 1st free throw almost bent the rim.\n"},            // 0.43002
        {false, 16384, "2nd", "2nd free throw by Smith is a little bit off.\n"},
        {false, 26214, "2nd", "Smith's 2nd attempt from the line is in and out.\n"},  // 0.79999
        {false, 26215, "2nd", "Hard bounce as Smith misses the free throw.\n"},       // 0.80002
        {false, 31130, "2nd", "Terrible looking free throw by Smith.\n"},
        {false, 32767, "3rd", "3rd free throw by Smith is no good.\n"},
    };
    for (const Case& c : cases) {
        an->m_dSel3 = 0.123;
        ScriptedRandom script;
        script.Raw(c.raw1).Raw(RawFor(0.2));  // S2 0.2: no remark
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFreeThrow, c.made, facts, c.ordinal), c.expected) << c.raw1;
        EXPECT_EQ(script.Used(), 2u);
        EXPECT_EQ(an->m_dSel1, c.raw1 / 32768.0);
        EXPECT_EQ(an->m_dSel2, RawFor(0.2) / 32768.0);
        EXPECT_EQ(an->m_dSel3, 0.123);
    }
}

TEST_F(AnnouncerTest, FreeThrowRemark)
{
    struct Case {
        bool made;
        int raw2;
        const char* ordinal;
        int pct;
        int games, sMade, sAttempted;
        const char* remark;
    };
    const Case cases[] = {
        // Season percentage, made free throws only, with at least 2 games.
        {true, 0, "1st", 800, 10, 80, 100, "Smith is a 80.0 percent shooter from the line.\n"},
        {true, 1638, "2nd", 800, 10, 65, 100, "Smith not a good free throw shooter at just 65.0 percent.\n"},
        {true, 0, "1st", 800, 10, 0, 10, ""},
        {true, 0, "1st", 800, 10, 0, 0, ""},
        {true, 0, "1st", 800, 1, 8, 10, ""},
        {false, 0, "1st", 800, 10, 80, 100, ""},
        // Praise of the first free throw only.
        {true, 9830, "1st", 950, 0, 0, 0, ""},  // 0.29999
        {true, 9831, "1st", 876, 0, 0, 0, "Smith is an outstanding free throw shooter.\n"},
        {true, 9831, "1st", 875, 0, 0, 0, ""},
        {true, 9831, "2nd", 950, 0, 0, 0, ""},
        {true, 10814, "1st", 876, 0, 0, 0, "Smith is a great free throw shooter.\n"},  // 0.33002
        {true, 11797, "1st", 901, 0, 0, 0, "Smith is amazing from the free throw line.\n"},
        {true, 11797, "1st", 900, 0, 0, 0, ""},
        {true, 12780, "1st", 999, 0, 0, 0, ""},  // 0.39001
        // Surprise at a miss, on any free throw of the trip.
        {false, 9831, "2nd", 876, 0, 0, 0, "A rare miss by Smith.\n"},
        {false, 9831, "2nd", 875, 0, 0, 0, ""},
        {false, 10814, "3rd", 876, 0, 0, 0, "Smith doesn't miss many free throws..\n"},
        {false, 11797, "1st", 900, 0, 0, 0, "It's news when Smith misses from the line.\n"},
        {false, 11797, "1st", 899, 0, 0, 0, ""},
        {false, 12780, "1st", 999, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        ratings.freeThrowPct = c.pct;
        player.season.games = c.games;
        player.season.freeThrowsMade = c.sMade;
        player.season.freeThrowsAttempted = c.sAttempted;
        ScriptedRandom script;
        script.Raw(0).Raw(c.raw2);
        const std::string main = c.made ? std::string(c.ordinal) + " free throw by Smith is good.\n"
                                        : std::string(c.ordinal) + " free throw by Smith misses.\n";
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFreeThrow, c.made, facts, c.ordinal), main + c.remark)
            << c.raw2 << " " << c.ordinal << " " << c.pct;
    }
}

TEST_F(AnnouncerTest, FoulDrawnAndTheFoulersCount)
{
    struct Case {
        bool noDrawnLine, onTheShot, countOnly;
        int count;
        double s3;
        const char* expected;
    };
    const Case cases[] = {
        {false, true, false, 1, 0.25, "Foul is drawn by Smith.\nJones's 1st.\n"},
        {false, true, false, 2, 0.5, "Smith draws the foul.\nThe 2nd on Jones.\n"},
        {false, true, false, 3, 0.75, "Smith is fouled on the shot.\nJones's 3rd in the game.\n"},
        {false, true, false, 4, 0.76, "Smith draws the personal foul.\n4th foul called on Jones.\n"},
        {false, true, true, 5, 0.1, "Foul is drawn by Smith.\nJones's 5th.\n"},
        {false, false, false, 1, 0.4, "Smith is fouled on the play.\nThe 1st on Jones.\n"},
        {false, false, false, 2, 0.65, "Smith is fouled.\nJones's 2nd in the game.\n"},
        {false, false, false, 3, 0.75, "Smith manages to draw a foul.\nJones's 3rd in the game.\n"},
        {false, false, false, 4, 0.85, "The whistle blows and Smith is fouled.\n4th foul called on Jones.\n"},
        {false, false, false, 5, 0.95, "Smith is hacked on the play.\n5th foul called on Jones.\n"},
        {false, false, false, 2, 0.96,
         "Smith is knocked down and the ref calls the foul.\n2nd foul called on Jones.\n"},
        {false, false, true, 3, 0.3, "The 3rd on Jones.\n"},
        {true, true, false, 2, 0.3, "The 2nd on Jones.\n"},
        {true, false, false, 6, 0.25, " Jones has fouled out.\n"},
        {true, false, false, 6, 0.5, " Fouling out of the game is Jones.\n"},
        {true, false, false, 6, 0.75, " Jones has fouled out of the game.\n"},
        {true, false, false, 6, 0.9, " Jones just fouled out of the game.\n"},
        {true, false, false, 7, 0.9, ""},
        {false, true, false, 0, 0.9, "Smith draws the personal foul.\n"},
    };
    for (const Case& c : cases) {
        Selectors(0.0, 0.0, c.s3);
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFoulDrawn, "Jones", c.count, c.noDrawnLine, c.onTheShot, c.countOnly),
                  c.expected)
            << c.count << " S3 " << c.s3;
    }
}

TEST_F(AnnouncerTest, FoulKindAndTheFifthTeamFoul)
{
    EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFoulKind, true, 5, "Wrens", true), "");
    EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFoulKind, false, 5, "Wrens", true),
              "Foul called before the shot.\nWrens now over the limit.\n");
    EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFoulKind, false, 4, "Wrens", false), "Foul called away from the ball.\n");
    EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFoulKind, false, 6, "Wrens", false), "Foul called away from the ball.\n");
}
