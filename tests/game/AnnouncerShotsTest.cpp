/*
 * Checks what the announcer says about two-point shots, threes and cold shooters. A shot starts
 * with a main sentence chosen by S1 and the kind of shot, or by S3 for a second chance. A basket
 * may then gain an and-one line or a remark on the lead or the player, picked by S2 and mostly
 * worded by S3. Each test varies one of these parts and holds the rest on values whose result is
 * known. Score and clock are set on the announcer, figures in the fixture objects, and both must
 * be written before the call.
 */
#include "AnnouncerFixture.h"

// Shots. S2 = 0.45 keeps a made two or three without a remark, so the main sentence shows
// alone.

TEST_F(AnnouncerTest, FieldGoalMainSentence)
{
    struct Case {
        // 1 is an outside shot, 2 a drive and 3 a post move. 0 is used for the second-chance rows,
        // and on an ordinary forced miss it shares the sentence of 3.
        int kind;
        // second switches to the second-chance sentences, which leave the kind aside. putBack
        // marks a rebounder's own put-back and gives that wording for a make as well as a miss.
        bool made, second, putBack;
        double s1, s2, s3;
        // Ratings that pick the adjective for a move and also enter the dunk checks, where they
        // are weighed against the assist rate.
        int driving, post;
        double assists, offRebounds;
        const char* expected;
    };
    // For a second chance, S3 edges belong to the lower range: 0.3 is "Tipped back" and 0.30001
    // "Tipped up". A dunk needs its factor strictly above S1. On a drive, (9 - 0) * 0.2 = 1.8
    // beats 0.8. For post moves at S1 0.5, a rating of 9 less 1 assist leaves 8 and dunks, while 3
    // less 1, 5 less 3 and 7 less 5 leave 2 and do not. S2 words the dunk. A driving rating of 10
    // at S1 0.55 yields no text.
    const Case cases[] = {
        // Second-chance shots.
        {0, true, true, true, 0.5, 0.45, 0.1, 5, 5, 0, 0, "Put back up and in.\n"},
        {0, true, true, false, 0.5, 0.45, 0.3, 5, 5, 0, 0, "Tipped back up and in.\n"},
        {0, true, true, false, 0.5, 0.45, 0.30001, 5, 5, 0, 0, "Tipped up and in.\n"},
        {0, true, true, false, 0.5, 0.45, 0.6, 5, 5, 0, 0, "Tipped up and in.\n"},
        {0, true, true, false, 0.5, 0.45, 0.8, 5, 5, 0, 0, "Follow up shot goes in.\n"},
        // Above 0.8: the put-back dunk factor (5 + 3 - 0) * 0.1 = 0.8 against S1.
        {0, true, true, false, 0.5, 0.05, 0.81, 5, 5, 0, 3, "Smith with the tip in slam!\n"},
        {0, true, true, false, 0.5, 0.4, 0.81, 5, 5, 0, 3, "Smith with the follow up jam!\n"},
        {0, true, true, false, 0.5, 0.8, 0.81, 5, 5, 0, 3, "Smith throws it down from high over the top!\n"},
        {0, true, true, false, 0.8, 0.45, 0.81, 5, 5, 0, 3, "Pump fake...putback goes through for Smith.\n"},
        {0, false, true, true, 0.5, 0.45, 0.1, 5, 5, 0, 0, "Put back up and no good.\n"},
        {0, false, true, false, 0.5, 0.45, 0.4, 5, 5, 0, 0, "The tip in is no good.\n"},
        {0, false, true, false, 0.5, 0.45, 0.40001, 5, 5, 0, 0, "The tip is off the mark.\n"},
        {0, false, true, false, 0.5, 0.45, 0.8, 5, 5, 0, 0, "Attempted tip in fails.\n"},
        {0, false, true, false, 0.5, 0.45, 0.80001, 5, 5, 0, 0, "Put back is no good.\n"},
        // Made outside shots.
        {1, true, false, false, 0.0, 0.45, 0, 5, 5, 0, 0, "The jump shot by Smith is good.\n"},
        {1, true, false, false, 0.05, 0.45, 0, 5, 5, 0, 0, "Smith's outside shot hits nothing but net.\n"},
        {1, true, false, false, 0.2499, 0.45, 0, 5, 5, 0, 0, "Great off balance jump shot by Smith!\n"},
        {1, true, false, false, 0.94, 0.45, 0, 5, 5, 0, 0, "Smith's jumper had no business going in but it did.\n"},
        {1, true, false, false, 0.95, 0.45, 0, 5, 5, 0, 0, "The outside shot by Smith is good.\n"},
        // Made drives: the rating picks in [0.55, 0.6), the dunk factor in [0.8, 0.9).
        {2, true, false, false, 0.15, 0.45, 0, 5, 5, 0, 0, "What a great reverse layup by Smith!\n"},
        {2, true, false, false, 0.55, 0.45, 0, 3, 5, 0, 0, "Rare move to the basket by Smith!\n"},
        {2, true, false, false, 0.55, 0.45, 0, 4, 5, 0, 0, "Real nice move to the basket by Smith.\n"},
        {2, true, false, false, 0.5999, 0.45, 0, 7, 5, 0, 0, "Outstanding move to the basket by Smith!\n"},
        {2, true, false, false, 0.55, 0.45, 0, 10, 5, 0, 0, ""},
        {2, true, false, false, 0.8, 0.4, 0, 9, 5, 0, 0, "Smith with the slam!\n"},
        {2, true, false, false, 0.8, 0.40001, 0, 9, 5, 0, 0, "Smith throws it down with 2 hands from the baseline!\n"},
        {2, true, false, false, 0.8, 0.80001, 0, 9, 5, 0, 0, "Incoming flight: Smith JAM!\n"},
        // (4 - 0) * 0.2 equals S1 = 0.8: not above it.
        {2, true, false, false, 0.8, 0.45, 0, 4, 5, 0, 0, "Smith with the layup.\n"},
        {2, true, false, false, 0.9, 0.45, 0, 9, 5, 0, 0, "Drive and layup by Smith.\n"},
        {2, true, false, false, 0.95, 0.45, 0, 9, 5, 0, 0, "The penetration by Smith is good.\n"},
        // Made post moves.
        {3, true, false, false, 0.15, 0.45, 0, 5, 2, 0, 0, "Rare inside move by Smith\n"},
        {3, true, false, false, 0.15, 0.45, 0, 5, 6, 0, 0, "Strong inside move by Smith\n"},
        {3, true, false, false, 0.15, 0.45, 0, 5, 8, 0, 0, "Great post move by Smith\n"},
        {3, true, false, false, 0.5, 0.4, 0, 5, 9, 1, 0, "Smith slams it down with power!\n"},
        {3, true, false, false, 0.5, 0.8, 0, 5, 9, 1, 0, "Smith pump fakes and jams it home!\n"},
        {3, true, false, false, 0.5, 0.9, 0, 5, 9, 1, 0, "Powerful reverse dunk by Smith!\n"},
        {3, true, false, false, 0.5, 0.45, 0, 5, 3, 1, 0, "Good inside move by Smith.\n"},
        {3, true, false, false, 0.5, 0.45, 0, 5, 5, 3, 0, "Strong inside move by Smith.\n"},
        {3, true, false, false, 0.5, 0.45, 0, 5, 7, 5, 0, "Outstanding post move by Smith.\n"},
        {3, true, false, false, 0.85, 0.45, 0, 5, 5, 0, 0, "Good aggresive move earns Smith the hoop.\n"},
        {3, true, false, false, 0.98, 0.45, 0, 5, 5, 0, 0, "The strong inside move by Smith leads to a basket.\n"},
        // Misses by kind.
        {1, false, false, false, 0.15, 0.45, 0, 5, 5, 0, 0, "That was a wild shot by Smith.\n"},
        {2, false, false, false, 0.15, 0.45, 0, 5, 5, 0, 0, "That was an ill advised shot by Smith.\n"},
        {3, false, false, false, 0.15, 0.45, 0, 5, 5, 0, 0, "The shot by Smith is forced up and ... no good.\n"},
        {0, false, false, false, 0.15, 0.45, 0, 5, 5, 0, 0, "The shot by Smith is forced up and ... no good.\n"},
        {3, false, false, false, 0.55, 0.45, 0, 5, 5, 0, 0,
         "Smith with a terrible shot\nas the coach just nods in anguish.\n"},
        {3, false, false, false, 0.56, 0.45, 0, 5, 5, 0, 0, "The shot by Smith is off target.\n"},
        {2, false, false, false, 0.9, 0.45, 0, 5, 5, 0, 0,
         "Smith dribbles in the paint\nputs up the shot and misses.\n"},
        {1, false, false, false, 0.95, 0.45, 0, 5, 5, 0, 0, "Smith hits nothing but air on that attempt.\n"},
        {1, false, false, false, 0.96, 0.45, 0, 5, 5, 0, 0, "Smith shot is no good.\n"},
        {2, false, false, false, 0.96, 0.45, 0, 5, 5, 0, 0, "Smith misses the shot.\n"},
        {3, false, false, false, 0.95, 0.45, 0.5, 5, 5, 4.5, 0, "Smith nearly broke the rim but it didn't go in!\n"},
        {3, false, false, false, 0.95, 0.45, 0.5, 5, 5, 5, 0,
         "There not much excuse for Smith to miss such an easy one.\n"},
        {0, false, false, false, 0.9599, 0.45, 0.50001, 5, 5, 0, 0, "Smith some how failed to make the shot.\n"},
        {3, false, false, false, 0.96, 0.45, 0, 5, 5, 0, 0, "The shot by Smith is no good.\n"},
    };
    for (const Case& c : cases) {
        Selectors(c.s1, c.s2, c.s3);
        // These two are fields of the player himself, unlike the per-48 rates below, and facts has
        // to show both changes to the method.
        player.drivingOffense = c.driving;
        player.postOffense = c.post;
        ratings.assistsPer48 = c.assists;
        ratings.offensiveReboundsPer48 = c.offRebounds;
        line.twosMade = 1;
        line.twosAttempted = 1;
        // The and-one flag stays false, so no extra line follows and nothing is drawn. The
        // put-back flag comes last, after it.
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFieldGoal, c.kind, c.made, c.second, facts, false, c.putBack),
                  c.expected)
            << "kind " << c.kind << " made " << c.made << " S1 " << c.s1;
    }
}

// The and-one wording takes a draw of its own, so it does not depend on S1, S2 or S3 and leaves
// them for the next event.
TEST_F(AnnouncerTest, AndOneLineFollowsTheBasketWithItsOwnDraw)
{
    struct Case {
        int raw;
        const char* line;
    };
    // The draw is split into quarters of 32768: 8191 is the last of the first quarter and 8192 the
    // start of the second, and 24576 opens the fourth. The second and fourth quarters differ in
    // wording from their neighbours, so a shifted edge shows.
    const Case cases[] = {
        {0, "Count the basket!\n"},    {8191, "Count the basket!\n"}, {8192, "The basket counts!\n"},
        {16384, "The shot counts!\n"}, {24575, "The shot counts!\n"}, {24576, "Count the bucket!\n"},
    };
    // Set once, outside the loop: the and-one draw must not overwrite selectors, so each round has
    // to find the same S1 and give the same main sentence.
    Selectors(0.0, 0.45, 0.0);
    for (const Case& c : cases) {
        ScriptedRandom script;
        script.Raw(c.raw);
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFieldGoal, 1, true, false, facts, true, false),
                  std::string("The jump shot by Smith is good.\n") + c.line);
        // Exactly one draw, for the added line. The field goal sentence itself must come from the
        // stored selectors.
        EXPECT_EQ(script.Used(), 1u);
    }
    // A miss draws nothing, and-one or not.
    ScriptedRandom script;
    EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFieldGoal, 1, false, false, facts, true, false),
              "The shot by Smith is no good.\n");
    // The empty script covers the miss: no draw may be asked for, although the and-one flag is
    // set.
    EXPECT_EQ(script.Used(), 0u);
    EXPECT_EQ(an->m_dSel1, 0.0);
}

// Covers the remarks at S2 0.0 that depend on score, period and clock, and two later values of S2
// that stay silent in a tied game.
TEST_F(AnnouncerTest, MadeTwoRemark)
{
    struct Case {
        double s2, s3;
        // The slot decides whose lead it is: slot 3 belongs to the visitors and slot 16 to the
        // home side. At 40-60, slot 16 has 60 - 40 + 2 = 22 and speaks; at 60-40 the same slot has
        // -18 and gets no remark.
        int period, clock, slot, visitor, home;
        const char* expected;
    };
    // Lead remarks: the margin is the scorer's side ahead by, plus 2.
    const Case cases[] = {
        {0.0, 0, 4, 500, 3, 60, 29, "Wrens leading by 33!\n"},
        {0.0, 0, 2, 500, 3, 60, 29, "Wrens blowing this contest wide open.\n"},
        {0.0, 0, 5, 200, 3, 60, 29, "Wrens opening up a 33 point lead.\n"},
        {0.0, 0, 3, 500, 3, 49, 30, "Wrens beginning to run away with the game.\n"},
        {0.0, 0, 4, 500, 3, 49, 30, "Wrens opening up a 21 point lead.\n"},
        {0.0, 0, 1, 500, 3, 39, 30, "Wrens opening up a 11 point lead.\n"},
        {0.0, 0, 1, 500, 3, 38, 30, ""},
        {0.0, 0, 4, 301, 3, 70, 70, "Looks like we may be headed to a photo finish.\n"},
        {0.0, 0, 4, 300, 3, 70, 70, "Clutch basket by Smith.\n"},
        {0.0, 0, 4, 300, 3, 65, 70, "Clutch basket by Smith.\n"},
        {0.0, 0, 4, 301, 3, 65, 70, ""},
        {0.0, 0, 4, 300, 3, 64, 70, ""},
        {0.0, 0, 2, 500, 16, 40, 60, "Wrens beginning to run away with the game.\n"},
        {0.0, 0, 2, 500, 16, 60, 40, ""},
        {0.4, 0, 2, 500, 3, 40, 40, ""},
        {0.66, 0, 2, 500, 3, 40, 40, ""},
    };
    // S1 0.0 fixes the jump shot sentence for the whole table; S2 and S3 are replaced row by row
    // below.
    Selectors(0.0, 0, 0);
    // The first row has 60 - 29 + 2 = 33. A lead of 11 (39-30) is announced, 10 (38-30) is not. A
    // lead of 21 reads as running away in period 3 but as a plain number in period 4. With the
    // clock at 300 in period 4, the basket is clutch at 65-70 (-3) and not at 64-70 (-4); at 301 a
    // tied score gives the photo finish instead.
    for (const Case& c : cases) {
        an->m_dSel2 = c.s2;
        an->m_dSel3 = c.s3;
        an->m_nPeriod = c.period;
        an->m_nClock = c.clock;
        // Index 1 holds the visitors' score and index 2 the home side's. Both are from before the
        // basket, which is why the two points are added to the margin.
        an->m_nScore[1] = c.visitor;
        an->m_nScore[2] = c.home;
        facts.slot = c.slot;
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFieldGoal, 1, true, false, facts, false, false),
                  std::string("The jump shot by Smith is good.\n") + c.expected)
            << c.period << " " << c.clock << " " << c.visitor << "-" << c.home;
    }
}

// Remarks drawn from the scorer's ratings, game line and season totals. S2 selects which of them
// is looked at, so a row fills in the figures for its own range and leaves the others at 0.
TEST_F(AnnouncerTest, MadeTwoRemarkOnThePlayer)
{
    struct Case {
        double s2, s3;
        // The game line already includes the basket: 7 made of 9 is spoken as 7 for 9. The score
        // in the announcer, by contrast, does not include it yet.
        int made2, att2, made3, att3, ft;
        // A percentage in thousandths, so 450 means 0.450. Multiplied by the attempts per 48 it
        // gives the expected twos: 450 with 10 attempts is 4.5.
        int pct2;
        double att2Per48;
        int games, sMade2, sAtt2, sMade3, sAtt3, sFt;
        const char* expected;
    };
    // A rare scorer is one below 5 expected twos, so 0.500 * 10 = 5.0 is silent. 0.500 * 22 = 11
    // earns the strongest praise, 20 attempts (10.0) the milder one, and 16 (8.0) none. Game
    // points are 3 * 2 + 1 * 3 + 2 = 11. The season average is (30 * 2 + 5 * 3 + 15) / 10 = 9.0,
    // and it must exceed 2.0: 20 / 10 is silent, 21 / 10 is spoken. Season shooting joins twos and
    // threes, (6 + 2) / (15 + 5) = 40.0 percent.
    const Case cases[] = {
        // Unlikely scorers: under 5 expected twos per 48.
        {0.1, 0, 1, 1, 0, 0, 0, 450, 10, 0, 0, 0, 0, 0, 0, "A rare bucket for Smith.\n"},
        {0.125, 0, 1, 1, 0, 0, 0, 450, 10, 0, 0, 0, 0, 0, 0, "Smith is not exactly a scoring machine.\n"},
        {0.15, 0, 1, 1, 0, 0, 0, 450, 10, 0, 0, 0, 0, 0, 0, "Smith gets an unexpected field goal.\n"},
        {0.1999, 0, 1, 1, 0, 0, 0, 450, 10, 0, 0, 0, 0, 0, 0, "A rare basket by Smith.\n"},
        {0.1, 0, 1, 1, 0, 0, 0, 500, 10, 0, 0, 0, 0, 0, 0, ""},
        // The game's shooting.
        {0.2, 0.33, 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Smith is red hot from the floor.\n"},
        {0.2, 0.66, 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Smith is feeling it out there.\n"},
        {0.2, 0.8, 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Smith is 7 for 9 from the field.\n"},
        {0.2, 0.9, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Smith is in the zone.\n"},
        {0.2, 0.25, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Smith is shooting well from the field.\n"},
        {0.2, 0.5, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Smith is shooting the ball well.\n"},
        {0.2, 0.75, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Smith is doing a fine job making shots.\n"},
        {0.2, 0.76, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Smith is 3 for 4 from the field.\n"},
        {0.2999, 0.1, 2, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Smith is 3 for 5 from the field.\n"},
        // Scorers: expected twos above 10, or above 8 and at most 10.
        {0.3, 0.25, 1, 1, 0, 0, 0, 500, 22, 0, 0, 0, 0, 0, 0, "Smith showing big time scoring ability.\n"},
        {0.3, 0.75, 1, 1, 0, 0, 0, 500, 22, 0, 0, 0, 0, 0, 0, "Smith is hard to control on the offensive end.\n"},
        {0.3, 0.76, 1, 1, 0, 0, 0, 500, 22, 0, 0, 0, 0, 0, 0, ""},
        {0.3, 0.5, 1, 1, 0, 0, 0, 500, 20, 0, 0, 0, 0, 0, 0, "Smith is a solid offensive player.\n"},
        {0.3, 0.5, 1, 1, 0, 0, 0, 500, 16, 0, 0, 0, 0, 0, 0, ""},
        // Game points.
        {0.5, 0, 3, 5, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, "11 points for Smith.\n"},
        {0.53, 0, 3, 5, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, "Smith has 11 points.\n"},
        {0.56, 0, 3, 5, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, "Smith now with 11 points.\n"},
        // Season figures: only with at least 2 games.
        {0.6, 0, 1, 1, 0, 0, 0, 0, 0, 10, 30, 60, 5, 10, 15, "Smith comes in averaging 9.0 points per game.\n"},
        {0.6, 0, 1, 1, 0, 0, 0, 0, 0, 1, 30, 60, 5, 10, 15, ""},
        {0.6, 0, 1, 1, 0, 0, 0, 0, 0, 0, 30, 60, 5, 10, 15, ""},
        {0.6, 0, 1, 1, 0, 0, 0, 0, 0, 10, 10, 20, 0, 0, 0, ""},
        {0.6, 0, 1, 1, 0, 0, 0, 0, 0, 10, 10, 20, 0, 0, 1, "Smith comes in averaging 2.1 points per game.\n"},
        {0.64, 0, 1, 1, 0, 0, 0, 0, 0, 2, 6, 15, 2, 5, 0, "Smith comes in shooting 40.0 percent from the floor.\n"},
        {0.65, 0, 1, 1, 0, 0, 0, 0, 0, 2, 7, 20, 0, 0, 0, "Smith is shooting just 35.0 percent for the year.\n"},
        {0.65, 0, 1, 1, 0, 0, 0, 0, 0, 2, 0, 20, 0, 0, 0, ""},
        {0.65, 0, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, ""},
        {0.65, 0, 1, 1, 0, 0, 0, 0, 0, 1, 8, 20, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Selectors(0.0, c.s2, c.s3);
        // Twos and threes are set separately, and the shooting remark adds them: 2 of 3 and 1 of 2
        // are announced as 3 for 5.
        line.twosMade = c.made2;
        line.twosAttempted = c.att2;
        line.threesMade = c.made3;
        line.threesAttempted = c.att3;
        line.freeThrowsMade = c.ft;
        ratings.twoPointPct = c.pct2;
        ratings.twoPointAttemptsPer48 = c.att2Per48;
        // With 0 or 1 games no season figure is spoken. Rows with no made shots or no attempts
        // stay silent too, which covers a division by zero attempts.
        player.season.games = c.games;
        player.season.twosMade = c.sMade2;
        player.season.twosAttempted = c.sAtt2;
        player.season.threesMade = c.sMade3;
        player.season.threesAttempted = c.sAtt3;
        player.season.freeThrowsMade = c.sFt;
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFieldGoal, 1, true, false, facts, false, false),
                  std::string("The jump shot by Smith is good.\n") + c.expected)
            << "S2 " << c.s2 << " S3 " << c.s3;
    }
}

// S2 0.45 suppresses the remark so that the main sentence stands alone; the next test turns this
// round and varies the remark.
TEST_F(AnnouncerTest, ThreeMainSentence)
{
    struct Case {
        // fourPoint fixes the sentence for both outcomes. A make adds the four-point line within
        // the same text and needs no draw, unlike the and-one line of a two.
        bool made, fourPoint;
        double s1;
        const char* expected;
    };
    // S1 0.0999 is the end of the first range and 0.1 the start of the second. From 0.9 the
    // wording returns to that of the first range, with only "good" or "no good" changing.
    const Case cases[] = {
        {true, true, 0.5, "Three point shot by Smith is good.\nCount it! A chance for a rare four point play.\n"},
        {false, true, 0.5, "The three by Smith rolls around and out.\n"},
        {true, false, 0.0999, "Three point shot by Smith is good.\n"},
        {true, false, 0.1, "Smith's three pointer hits nothing but net.\n"},
        {false, false, 0.2, "Three point shot by Smith is off by a penny.\n"},
        {false, false, 0.7, "Smith's three pointer is up... in... and out.\n"},
        {true, false, 0.9, "Three point shot by Smith is good.\n"},
        {false, false, 0.99, "Three point shot by Smith is no good.\n"},
    };
    for (const Case& c : cases) {
        Selectors(c.s1, 0.45, 0.0);
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeThree, c.made, facts, c.fourPoint), c.expected) << c.s1;
    }
}

// The scorer's team comes from the announcer here, while a two names the team passed through the
// fixture, Wrens in the tests above.
TEST_F(AnnouncerTest, MadeThreeRemark)
{
    struct Case {
        double s2, s3;
        int period, clock, visitor, home;
        // Thousandths again, multiplied by the attempts per 48. 200 with 1 attempt is 0.2 expected
        // threes and marks a rare shooter; 250 gives exactly 0.25 and does not.
        int threePct;
        double attPer48;
        int games, sMade3, sAtt3;
        const char* expected;
    };
    // The team is m_strTeam ("Owls"); the margin is the shooter's side ahead by, plus 3.
    const Case cases[] = {
        {0.05, 0, 2, 500, 48, 40, 0, 0, 0, 0, 0, "Owls opening up a 11 point lead.\n"},
        {0.05, 0, 2, 500, 58, 40, 0, 0, 0, 0, 0, "Owls running away with the game.\n"},
        {0.05, 0, 4, 500, 58, 40, 0, 0, 0, 0, 0, ""},
        {0.05, 0, 1, 500, 68, 40, 0, 0, 0, 0, 0, "Owls turning this contest into a blowout.\n"},
        {0.05, 0, 4, 500, 68, 40, 0, 0, 0, 0, 0, "Owls leading by 31!\n"},
        {0.05, 0, 5, 200, 68, 40, 0, 0, 0, 0, 0, ""},
        {0.05, 0, 4, 301, 40, 40, 0, 0, 0, 0, 0, "Looks like we may be headed to a photo finish.\n"},
        {0.05, 0, 4, 300, 40, 40, 0, 0, 0, 0, 0, "Huge three pointer by Smith.\n"},
        {0.05, 0, 4, 0, 39, 40, 0, 0, 0, 0, 0, "Huge three pointer by Smith.\n"},
        // Turning a one-point deficit into a lead at the buzzer, unless S2 gives a remark.
        {0.45, 0, 5, 0, 39, 40, 0, 0, 0, 0, 0, "The Owls have opened up a 2 point lead.\n"},
        {0.45, 0, 4, 0, 39, 40, 0, 0, 0, 0, 0, "The Owls have opened up a 2 point lead.\n"},
        {0.45, 0, 3, 0, 39, 40, 0, 0, 0, 0, 0, ""},
        {0.45, 0, 5, 1, 39, 40, 0, 0, 0, 0, 0, ""},
        {0.5, 0, 5, 0, 39, 40, 0, 0, 0, 0, 0, "6 points for Smith.\n"},
        // Rare shooters: under a quarter of a three per 48.
        {0.1, 0.5, 2, 500, 40, 40, 200, 1, 0, 0, 0, "A rare three for Smith.\n"},
        {0.1, 0.51, 2, 500, 40, 40, 200, 1, 0, 0, 0, "Smith is not exactly the person\nyou want shooting threes.\n"},
        {0.1, 0.5, 2, 500, 40, 40, 250, 1, 0, 0, 0, ""},
        // Long-range shooters: above one expected three per 48.
        {0.3, 0.5, 2, 500, 40, 40, 450, 5, 0, 0, 0, "Smith is nearly unstoppable from the arc.\n"},
        {0.3, 0.25, 2, 500, 40, 40, 450, 5, 0, 0, 0, "Smith is so dangerous from beyond the arc.\n"},
        {0.3, 0.49, 2, 500, 40, 40, 450, 5, 0, 0, 0, "Smith is lethal from three.\n"},
        {0.3, 0.75, 2, 500, 40, 40, 380, 5, 0, 0, 0, "Smith is a terrific long range shooter.\n"},
        {0.3, 0.9, 2, 500, 40, 40, 380, 5, 0, 0, 0, "Smith can hit threes with the best of them.\n"},
        {0.3, 0.9, 2, 500, 40, 40, 375, 5, 0, 0, 0, ""},
        {0.3, 0.9, 2, 500, 40, 40, 400, 2.5, 0, 0, 0, ""},
        // Season three-point percentage.
        {0.7, 0.5, 2, 500, 40, 40, 0, 0, 5, 20, 50, "For the season Smith is shooting 40.0 percent behind the arc.\n"},
        {0.7, 0.51, 2, 500, 40, 40, 0, 0, 5, 20, 50, "Smith comes in shooting 40.0 percent from three.\n"},
        {0.72, 0.5, 2, 500, 40, 40, 0, 0, 5, 10, 50, "On the year, Smith is shooting at just a 20.0 percent clip.\n"},
        {0.72, 0.5, 2, 500, 40, 40, 0, 0, 1, 10, 50, ""},
        {0.73, 0.5, 2, 500, 40, 40, 0, 0, 5, 10, 50, ""},
    };
    // Leads come out as 48 - 40 + 3 = 11, 58 - 40 + 3 = 21 and 68 - 40 + 3 = 31. In the late rows,
    // 39 - 40 + 3 = 2 is the buzzer lead, which needs period 4 or 5 and a clock of exactly 0:
    // period 3 or clock 1 is silent. For long-range shooters the percentage counts as well as the
    // volume: 380 with 5 attempts speaks and 375 does not, while 400 with 2.5 gives exactly 1.0
    // and fails the volume.
    for (const Case& c : cases) {
        Selectors(0.0, c.s2, c.s3);
        an->m_nPeriod = c.period;
        an->m_nClock = c.clock;
        an->m_nScore[1] = c.visitor;
        an->m_nScore[2] = c.home;
        // The three is not yet in the line when it is described, so the spoken total adds it: 2 +
        // 1 + 3 = 6. This differs from a two, whose points are already counted.
        line.twosMade = 1;
        line.freeThrowsMade = 1;  // 3 points before the three
        ratings.threePointPct = c.threePct;
        ratings.threePointAttemptsPer48 = c.attPer48;
        // Season shooting from three uses threes alone: 20 / 50 = 40.0 percent and 10 / 50 = 20.0
        // percent. One game is too few, and S2 0.73 lies past the range.
        player.season.games = c.games;
        player.season.threesMade = c.sMade3;
        player.season.threesAttempted = c.sAtt3;
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeThree, true, facts, false),
                  std::string("Three point shot by Smith is good.\n") + c.expected)
            << "S2 " << c.s2 << " S3 " << c.s3 << " period " << c.period;
    }
    // A miss has no remark.
    Selectors(0.0, 0.5, 0.0);
    // S2 0.5 would announce the points after a made three, so the bare sentence shows that a miss
    // skips the remarks.
    EXPECT_EQ(Said(*an, &CAnnouncer::DescribeThree, false, facts, false), "Three point shot by Smith is no good.\n");
}

// The method names the shooter from facts and stores that name in the announcer, where methods
// without a name argument, such as the injury, find it.
TEST_F(AnnouncerTest, ColdShootingNamesTheShooterAndKeepsIt)
{
    struct Case {
        double s2, s3;
        // Twos of this game, spoken as made for attempted. The threes are not set in this test, so
        // the figures rest on twos.
        int made, attempted;
        int games, sMade, sAttempted;
        const char* expected;
    };
    // At S2 0.2, 1 for 8 (0.125) gets the harsh wordings and 2 for 8 or 1 for 4 (0.25) the mild
    // ones; 0 for 7 stays mild too, so the percentage is not the sole test. At 0.3 the scoreless
    // line speaks at 0 for 5 and 0 for 10 but not at 0 for 7, nor after a make. No attempts means
    // no text. Season shooting of 40 / 100 gets a neutral wording and 39 / 100 "just a 39.0
    // percent clip", while 0 made or a single game gives nothing.
    const Case cases[] = {
        {0.1, 0, 0, 10, 0, 0, 0, ""},
        {0.2, 0.25, 1, 8, 0, 0, 0, "Jones, just 1 for 8, is struggling from the field.\n"},
        {0.2, 0.5, 1, 8, 0, 0, 0, "Jones is ice cold at 1 for 8 from the floor.\n"},
        {0.2, 0.75, 1, 8, 0, 0, 0, "Jones is really shooting the ball poorly.\n"},
        {0.2, 0.76, 1, 8, 0, 0, 0, "For the game Jones is shooting a horrible 1 for 8.\n"},
        {0.2, 0.25, 2, 8, 0, 0, 0, "Jones is just 2 for 8 from the field.\n"},
        {0.2, 0.5, 1, 4, 0, 0, 0, "Jones is still only shooting 1 for 4 from the floor.\n"},
        {0.2, 0.75, 1, 4, 0, 0, 0, "Jones, only 1 for 4, is struggling somewhat.\n"},
        {0.2, 0.9, 0, 7, 0, 0, 0, "Jones is just 0 for 7 from the floor.\n"},
        {0.25, 0.1, 0, 3, 0, 0, 0, "Jones is 0 for 3 from the field.\n"},
        {0.25, 0.1, 2, 4, 0, 0, 0, "Jones is 2 for 4 from the field.\n"},
        {0.25, 0.1, 0, 0, 0, 0, 0, ""},
        {0.3, 0.5, 0, 5, 0, 0, 0, "Jones can't buy a shot.\n"},
        {0.3, 0.6, 0, 10, 0, 0, 0, "Jones has yet to hit a shot.\n"},
        {0.3, 0.5, 0, 7, 0, 0, 0, ""},
        {0.3, 0.5, 1, 5, 0, 0, 0, ""},
        {0.5, 0.5, 0, 10, 0, 0, 0, ""},
        {0.7, 0.5, 0, 1, 3, 40, 100, "For the season Jones is shooting 40.0 percent from the field.\n"},
        {0.7, 0.6, 0, 1, 3, 40, 100, "Jones comes in shooting 40.0 percent.\n"},
        {0.7, 0.6, 0, 1, 3, 39, 100, "On the year, Jones is shooting at just a 39.0 percent clip.\n"},
        {0.7, 0.6, 0, 1, 3, 0, 100, ""},
        {0.7, 0.6, 0, 1, 1, 39, 100, ""},
        {0.73, 0.6, 0, 1, 3, 39, 100, ""},
    };
    // Differs from the stored name set in the loop, so the text shows which of the two the method
    // used.
    player.lastName = "Jones";
    for (const Case& c : cases) {
        Selectors(0.0, c.s2, c.s3);
        // Reset for each row, because the call before has left "Jones" here and the check below
        // would otherwise pass without the method doing anything.
        an->m_strPlayer = "Smith";
        line.twosMade = c.made;
        line.twosAttempted = c.attempted;
        player.season.games = c.games;
        player.season.twosMade = c.sMade;
        player.season.twosAttempted = c.sAttempted;
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeColdShooting, facts), c.expected)
            << "S2 " << c.s2 << " " << c.made << "/" << c.attempted;
        // The name must be stored even in rows whose text is empty, so the assignment cannot
        // depend on a remark being chosen.
        EXPECT_EQ(an->m_strPlayer, "Jones");
    }
}
