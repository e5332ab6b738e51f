/*
 * Checks the announcer's wording for turnovers, injuries and rebounds. Turnovers, injuries and
 * rebounds out of bounds speak without drawing, while offensive and defensive rebounds draw three
 * new selectors and so run on a scripted generator. Each loop writes a row's figures into the
 * shared fixture objects before the call, so a new field in a table also needs its assignment
 * there.
 */
#include "AnnouncerFixture.h"

// A foul is worded by S3 up to and including 0.75. Above that the call falls through to the
// ordinary turnover sentences picked by S1, so 0.75001 with S1 0.0 gives the bad pass even though
// offensiveFoul is true.
TEST_F(AnnouncerTest, OffensiveFoulOrTurnover)
{
    struct Case {
        bool offensiveFoul;
        double s1, s3;
        const char* expected;
    };
    // S2 0.9: no remark.
    const Case cases[] = {
        {true, 0.5, 0.25, "Offensive foul by Smith.\n"},
        {true, 0.5, 0.5, "Charging foul by Smith.\n"},
        {true, 0.5, 0.75, "Offensive foul charged to Smith.\n"},
        {true, 0.0, 0.75001, "The pass by Smith is off the mark\nand goes out of bounds.\n"},
        {false, 0.0, 0.1, "The pass by Smith is off the mark\nand goes out of bounds.\n"},
        {false, 0.15, 0.1, "The ball appeared to go off of a defender\nbut the turnover is charged on Smith.\n"},
        {false, 0.55, 0.1, "Three second violation charged to Smith.\n"},
        {false, 0.8, 0.1, "Smith threw that one to one of the vendors.\n"},
        {false, 0.97, 0.1, "Smith throws the ball to a teammate (who is not playing :)\n"},
        {false, 0.98, 0.1, "Bizzare turnover by Smith.\n"},
    };
    for (const Case& c : cases) {
        Selectors(c.s1, 0.9, c.s3);
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeTurnover, facts, c.offensiveFoul), c.expected) << c.s1 << " " << c.s3;
    }
    // An offensive foul wording stands alone: no remark even where S2 would give one.
    Selectors(0.5, 0.6, 0.25);
    // With S2 0.6, TurnoverRemark gets a turnover-number line from a count of 6 on, so 7 makes
    // sure that a remark would be due if the foul did not rule it out.
    line.turnovers = 7;
    EXPECT_EQ(Said(*an, &CAnnouncer::DescribeTurnover, facts, true), "Offensive foul by Smith.\n");
}

// S1 stays at 0.18, which fixes the main sentence and leaves the remark as the part that varies.
TEST_F(AnnouncerTest, TurnoverRemark)
{
    struct Case {
        // assists and rate are both per-48 ratings and are weighed against each other; count is
        // the turnovers in this game, with the present one included.
        double s2, assists, rate;
        int count;
        const char* remark;
    };
    // At S2 0.3, 1 assist against 2 turnovers speaks and 2 against 2 does not. At 0.4, 7 / 2 = 3.5
    // speaks and 6 / 2 = 3 does not. A turnover rate of 0 has settled outcomes, with no ratio to
    // compute: 1 against 0 counts as a good ballhandler and 0 against 0 as a poor one. At 0.75
    // with a rate of 1.5, a count of 4 speaks and 3, exactly twice the rate, does not.
    const Case cases[] = {
        {0.29, 0, 0, 9, ""},
        {0.3, 1, 2, 1, "Smith is not much of a ballhandler.\n"},
        {0.3, 0, 0, 1, "Smith is not much of a ballhandler.\n"},
        {0.3, 2, 2, 1, ""},
        {0.3, 1, 0, 1, ""},
        {0.4, 7, 2, 1, "Smith usually doesn't make those types of mistakes.\n"},
        {0.4, 1, 0, 1, "Smith usually doesn't make those types of mistakes.\n"},
        {0.4, 6, 2, 1, ""},
        {0.4, 0, 0, 1, ""},
        {0.5, 5, 1.5, 1, "Smith with a rare turnover.\n"},
        {0.5, 1, 0, 1, "Smith with a rare turnover.\n"},
        {0.5, 5, 2, 1, ""},
        {0.6, 0, 0, 6, "Smith with turnover number 6.\n"},
        {0.6, 0, 0, 5, ""},
        {0.7, 0, 0, 6, "That's turnover number 6.\n"},
        {0.75, 0, 1.5, 4, "Smith has struggled with turnovers.\n"},
        {0.75, 0, 1.5, 3, ""},
        {0.8, 0, 1.5, 4, "Turnovers have plagued Smith in this game.\n"},
        {0.85, 0, 0, 9, ""},
    };
    for (const Case& c : cases) {
        Selectors(0.18, c.s2, 0.0);
        ratings.assistsPer48 = c.assists;
        ratings.turnoversPer48 = c.rate;
        line.turnovers = c.count;
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeTurnover, facts, false),
                  std::string("Thrown away by Smith.\n") + c.remark)
            << c.s2 << " " << c.assists << "/" << c.rate << " " << c.count;
    }
}

// The method receives the number of games and no name, so Smith comes from the announcer's state.
TEST_F(AnnouncerTest, InjuryByGamesOut)
{
    struct Case {
        int gamesOut;
        const char* expected;
    };
    // 1 is matched on its own, while 0, a negative number, 2 and 3 share the mild sentence.
    // Further ranges include their upper edge: 10, 20, 40, 82 and 99 are the last of theirs. 100
    // adds no text at all.
    const Case cases[] = {
        {1, "Smith is injured.\n"},
        {0, "Smith suffers an injury.\n"},
        {-1, "Smith suffers an injury.\n"},
        {2, "Smith suffers an injury.\n"},
        {3, "Smith suffers an injury.\n"},
        {4, "Smith is injured and it could be pretty serious.\n"},
        {10, "Smith is injured and it could be pretty serious.\n"},
        {11, "Smith is injured and it looks pretty serious.\n"},
        {20, "Smith is injured and it looks pretty serious.\n"},
        {21, "Smith suffers a serious injury.\n"},
        {40, "Smith suffers a serious injury.\n"},
        {41, "Smith is badly hurt and it doesn't look good.\n"},
        {82, "Smith is badly hurt and it doesn't look good.\n"},
        {83, "Smith is injured.\nFrom the looks of it, that could be a season ender.\n"},
        {99, "Smith is injured.\nFrom the looks of it, that could be a season ender.\n"},
        {100, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeInjury, c.gamesOut), c.expected) << c.gamesOut;
}

// A loose ball outranks an own miss, and either one replaces the sentence that S1 would pick.
// brief drops the remark: S2 0.0 with a rate of 5 stays silent there, though the full wording
// would praise the player.
TEST_F(AnnouncerTest, OffensiveReboundRedrawsAndWords)
{
    struct Case {
        bool ownMiss, looseBall, brief;
        double s1, s2;
        double rate;
        // These counts are from before the rebound, and the spoken number adds it: 1 offensive is
        // announced as 2 offensive rebounds, and 0 offensive with 1 defensive as 2 rebounds.
        int offensive, defensive;
        const char* expected;
    };
    // The praise at S2 0.0 needs a rate above 4: 4.5 speaks, 4 does not. At 0.16, 3 offensive
    // rebounds are exactly twice a rate of 1.5 and pass, but fall short of twice 2. At 0.26 a
    // player without an earlier offensive rebound gets no line, even with 5 defensive ones.
    const Case cases[] = {
        {true, false, false, 0.5, 0.9, 0, 0, 0, "Jones rebounds own miss.\n"},
        {true, true, false, 0.5, 0.9, 0, 0, 0, "Jones recovers the loose ball.\n"},
        {false, true, true, 0.5, 0.0, 5, 0, 0, "Jones recovers the loose ball.\n"},
        {false, false, true, 0.41, 0.0, 5, 5, 5, "Jones gets the ball off the Wrens backboard.\n"},
        {false, false, true, 0.95, 0.9, 0, 0, 0, "Jones some how manages to get the ball off the Wrens glass.\n"},
        {false, false, false, 0.45, 0.9, 0, 0, 0, "Jones working the Wrens offensive glass.\n"},
        {false, false, false, 0.48, 0.9, 0, 0, 0, "Jones comes down with the offensive board.\n"},
        {false, false, false, 0.95, 0.9, 0, 0, 0,
         "Jones loses control but then hustles over\nto pick up the loose ball for the Wrens offense.\n"},
        // Remarks after the full wording (S1 0: "Offensive Board by %s.").
        {false, false, false, 0.0, 0.0, 4.5, 0, 0,
         "Offensive Board by Jones.\nJones is an outstanding offensive rebounder.\n"},
        {false, false, false, 0.0, 0.0, 4, 0, 0, "Offensive Board by Jones.\n"},
        {true, false, false, 0.0, 0.13, 4.5, 0, 0,
         "Jones rebounds own miss.\nJones is very dangerous on the offensive board.\n"},
        {false, false, false, 0.0, 0.16, 1.5, 3, 0,
         "Offensive Board by Jones.\nJones has been sensational on the offensive board.\n"},
        {false, false, false, 0.0, 0.16, 2, 3, 0, "Offensive Board by Jones.\n"},
        {false, false, false, 0.0, 0.26, 0, 1, 0, "Offensive Board by Jones.\nJones with 2 offensive rebounds.\n"},
        {false, false, false, 0.0, 0.26, 0, 0, 5, "Offensive Board by Jones.\n"},
        {false, false, false, 0.0, 0.31, 0, 0, 1, "Offensive Board by Jones.\nJones with 2 rebounds.\n"},
        {false, false, false, 0.0, 0.31, 0, 0, 0, "Offensive Board by Jones.\n"},
        {false, false, false, 0.0, 0.41, 9, 9, 9, "Offensive Board by Jones.\n"},
    };
    // The team is not an argument of the rebound method, so the sentences take it from the
    // announcer.
    an->m_strTeam = "Wrens";
    for (const Case& c : cases) {
        ratings.offensiveReboundsPer48 = c.rate;
        line.offensiveRebounds = c.offensive;
        line.defensiveRebounds = c.defensive;
        ScriptedRandom script;
        script.Raw(RawFor(c.s1)).Raw(RawFor(c.s2)).Raw(RawFor(0.7));
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeOffensiveRebound, "Jones", facts, c.ownMiss, c.looseBall, c.brief),
                  c.expected)
            << c.s1 << " " << c.s2;
        EXPECT_EQ(script.Used(), 3u);
        // The new draws have to replace the stored selectors, because a following event that does
        // not draw is worded from them. Dividing by 32768, a power of two, is exact, so plain
        // equality holds.
        EXPECT_EQ(an->m_dSel1, RawFor(c.s1) / 32768.0);
        EXPECT_EQ(an->m_dSel2, RawFor(c.s2) / 32768.0);
        EXPECT_EQ(an->m_dSel3, RawFor(0.7) / 32768.0);
    }
}

// Same scheme as the offensive rebound, but without flags: S1 picks the sentence, S2 the remark,
// and S3 the wording of the season average.
TEST_F(AnnouncerTest, DefensiveReboundRedrawsAndWords)
{
    struct Case {
        double s1, s2, s3;
        double rate;
        int defensive, offensive;
        // The season average adds both totals: (8 + 2) / 10 games = 1.0 is spoken, (7 + 2) / 10 =
        // 0.9 is not, and a single game gives no average.
        int games, sRebounds, sOffensive;
        const char* expected;
    };
    // Draws 32604 (0.99500) and 32605 (0.99503) lie on either side of 0.995, where the last
    // sentence begins. At a rate of 3, 7 defensive rebounds earn praise and 6, exactly twice the
    // rate, do not. Totals count this rebound: 1 defensive and 1 offensive make 3.
    const Case cases[] = {
        {0.5, 0.9, 0, 0, 0, 0, 0, 0, 0, "Jones gets the rebound for the Wrens defense.\n"},
        {32604 / 32768.0, 0.9, 0, 0, 0, 0, 0, 0, 0, "Jones grabs the errant shot.\n"},
        {32605 / 32768.0, 0.9, 0, 0, 0, 0, 0, 0, 0, "Rebound falls into Jones's lap while on the floor!\n"},
        {0.0, 0.0, 0, 8.5, 0, 0, 0, 0, 0, "Rebounded by Jones.\nJones is tough on the defensive glass.\n"},
        {0.0, 0.0, 0, 8, 0, 0, 0, 0, 0, "Rebounded by Jones.\n"},
        {0.0, 0.1, 0, 3, 7, 0, 0, 0, 0, "Rebounded by Jones.\nJones has been terrific on the defensive board.\n"},
        {0.0, 0.1, 0, 3, 6, 0, 0, 0, 0, "Rebounded by Jones.\n"},
        {0.0, 0.2, 0, 0, 1, 0, 0, 0, 0, "Rebounded by Jones.\nJones with 2 rebounds.\n"},
        {0.0, 0.23, 0, 0, 0, 2, 0, 0, 0, "Rebounded by Jones.\nJones now has 3 rebounds.\n"},
        {0.0, 0.26, 0, 0, 1, 1, 0, 0, 0, "Rebounded by Jones.\n3 rebounds for Jones.\n"},
        {0.0, 0.26, 0, 0, 0, 0, 0, 0, 0, "Rebounded by Jones.\n"},
        {0.0, 0.5, 0.5, 0, 0, 0, 10, 8, 2, "Rebounded by Jones.\nJones comes in averaging 1.0 rebounds per game.\n"},
        {0.0, 0.5, 0.75, 0, 0, 0, 10, 8, 2, "Rebounded by Jones.\nJones averages 1.0 rebounds a contest.\n"},
        {0.0, 0.5, 0.75, 0, 0, 0, 10, 7, 2, "Rebounded by Jones.\n"},
        {0.0, 0.5, 0.75, 0, 0, 0, 1, 8, 2, "Rebounded by Jones.\n"},
        {0.0, 0.531, 0.75, 0, 0, 0, 10, 80, 2, "Rebounded by Jones.\n"},
    };
    an->m_strTeam = "Wrens";
    for (const Case& c : cases) {
        ratings.defensiveReboundsPer48 = c.rate;
        line.defensiveRebounds = c.defensive;
        line.offensiveRebounds = c.offensive;
        player.season.games = c.games;
        player.season.rebounds = c.sRebounds;
        player.season.offensiveRebounds = c.sOffensive;
        ScriptedRandom script;
        script.Raw(RawFor(c.s1)).Raw(RawFor(c.s2)).Raw(RawFor(c.s3));
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeDefensiveRebound, "Jones", facts), c.expected) << c.s1 << " " << c.s2;
        EXPECT_EQ(script.Used(), 3u);
    }
}

// Rebounds out of bounds make no draw, so they depend on the S3 already stored.
TEST_F(AnnouncerTest, ReboundOutOfBoundsByS3)
{
    struct Case {
        double s3;
        const char* expected;
    };
    // Here a range begins at its lower edge: 0.2499 keeps the first wording and 0.25 has the
    // second. The ranges cover the top as well, so there is no silent case.
    const Case cases[] = {
        {0.2499, "Rebound batted out of bounds.\nWrens ball.\n"},
        {0.25, "Rebound deflected out of bounds.\nWrens with the ball.\n"},
        {0.5, "Scramble for the rebound.\nWrens with control.\n"},
        {0.75, "Rebound out of bounds.\nWrens basketball.\n"},
    };
    for (const Case& c : cases) {
        Selectors(0.0, 0.0, c.s3);
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeReboundOutOfBounds, "Wrens"), c.expected) << c.s3;
    }
}
