// The opening tap, the outcome handlers of a possession step and the events they call, each
// on a game in progress with the draws that matter pinned or searched for among seeds.
#include "InGame.h"
#include "game/GameStepHelpers.h"

#include <algorithm>
#include <string>

namespace {

using PossessionEventsTest = InGameTest;

// The fixture has already played a tap, so the pairing and set-up are repeated here and a single
// PlayPossession follows. A full clock of 720 and no shots or turnovers on the team lines show
// that the tap takes no time and does not run on into a possession.
TEST_F(PossessionEventsTest, TheFirstStepOfAGameIsTheOpeningTapAlone)
{
    f.Pair(0, 1);
    ASSERT_TRUE(f.SetUp(11));
    View().PlayPossession();
    EXPECT_TRUE(Doc().m_bTipOffDone);
    EXPECT_NE(View().m_strScreenText.find("It's Controlled by " + View().m_strPlayerName), std::string::npos);
    EXPECT_EQ(View().m_strJumpBallTeam, View().m_nBallSide == 1 ? Doc().m_strVisitorTeam : Doc().m_strHomeTeam);
    // The arrow side records who won the tap; the test of the periods reads it to work out who
    // starts each quarter.
    EXPECT_EQ(Game().m_nArrowSide, View().m_nBallSide);
    EXPECT_EQ(Game().GetClock(), 720);
    EXPECT_EQ(Game().GetPeriod(), 1);
    EXPECT_EQ(TeamLine(1).twosAttempted + TeamLine(2).twosAttempted + TeamLine(1).turnovers + TeamLine(2).turnovers, 0);
    // The starters stand on court, each guarding his opposite number.
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(OnCourt(side, p), Doc().PlannedStarter(side, p));
            EXPECT_EQ(Doc().m_nOnCourtPosition[side][p], p);
        }
}

// One of the fast-break sentences of the side on the run.
bool TellsAFastBreak(const std::string& text, const std::string& team)
{
    // These phrases count only directly after the team's name, so a sentence about the other side
    // does not match. Of the two tested afterwards, the last carries no team name and is accepted
    // for either side.
    for (const char* words :
         {" out on the run.", " out on the break.", " with a fast break chance.", " lanes.",
          " pushing the ball upcourt.", " looking to run.", " running the floor.", " in transition."})
        if (text.find(team + words) != std::string::npos)
            return true;
    return text.find("Fast break for the " + team + " offense.") != std::string::npos ||
           text.find(" on the fastbreak.") != std::string::npos;
}

TEST_F(PossessionEventsTest, AFastBreakAfterAStealOrADefensiveRebound)
{
    // The coin, then the runner's slot and the test against his transition offence.
    const std::string team = View().m_nBallSide == 1 ? Doc().m_strVisitorTeam : Doc().m_strHomeTeam;
    View().m_bFastBreak = true;
    {
        // The inner block limits the script's life: its destructor takes the pinned source away
        // before StartGame sets up the next game from a seed.
        PrefixRandom draws({0, 0, 0});
        View().PlayPossession();
    }
    EXPECT_TRUE(TellsAFastBreak(View().m_strScreenText, team)) << View().m_strScreenText;

    // Not after a time-out in the dead ball: the chance waits for the next step.
    StartGame(7);
    View().m_bFastBreak = true;
    // The chance is set exactly as before and the draws are the same, so the time-out alone
    // accounts for the missing fast-break sentence.
    Game().m_bTimeoutCalled = true;
    {
        PrefixRandom draws({0, 0, 0});
        View().PlayPossession();
    }
    EXPECT_FALSE(TellsAFastBreak(View().m_strScreenText, team)) << View().m_strScreenText;
    EXPECT_FALSE(Game().m_bTimeoutCalled);  // cleared at the end of every step
}

TEST_F(PossessionEventsTest, AMadeTwoIsBookedScoredAndTheBallChangesHands)
{
    int andOnes = 0;
    // Whether a made shot also draws a foul is left to the draws. Sixty spread seeds give both
    // branches a chance to occur, and the count after the loop fails the test if no and-one came
    // up.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        StartGame(SpreadSeed(seed));
        // Side, shooter and passer are noted before the attempt, because the handler hands the
        // ball over and the checks still need those who played it.
        const int side = View().m_nBallSide;
        CPossessionStep step = Step(2);
        ActorRatings().twoPointPctNet = 5000;  // cannot miss
        step.assisterSlot = 1;
        step.assisted = true;
        const int shooter = step.actor;
        const int passer = OnCourt(side, 1);
        View().PlayTwoPointAttempt(step);

        EXPECT_EQ(View().m_nScore[side], 2);
        EXPECT_EQ(Line(shooter).twosMade, 1);
        EXPECT_EQ(Line(shooter).twosAttempted, 1);
        EXPECT_EQ(TeamLine(side).twosMade, 1);
        EXPECT_EQ(Line(passer).assists, 1);
        EXPECT_EQ(TeamLine(side).assists, 1);
        EXPECT_FALSE(step.putBack);
        if (step.andOne) {
            // Fouled as well: the scorers keep the ball for the free throw.
            ++andOnes;
            // The handler does not shoot the free throw itself: it leaves the foul in step.outcome
            // as the next thing to be played, which is why the score is still 2 here.
            EXPECT_EQ(step.outcome, CGameEngine::kShootingFoul);
            EXPECT_EQ(View().m_nBallSide, side);
        } else {
            // Sides are numbered 1 and 2, so 3 - side gives the opponent: 3 - 1 = 2 and 3 - 2 = 1.
            // The same sum is used throughout these tests.
            EXPECT_EQ(View().m_nBallSide, 3 - side);
        }
    }
    EXPECT_GE(andOnes, 1);
}

TEST_F(PossessionEventsTest, AMissedTwoIsBookedAndRebounded)
{
    int blocks = 0, putBacks = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        StartGame(SpreadSeed(seed));
        const int side = View().m_nBallSide;
        CPossessionStep step = Step(3);
        // Both percentages are rigged, the net one used for a set play and the plain one used for
        // a put-back, so neither way of shooting can score.
        ActorRatings().twoPointPctNet = -5000;  // cannot make
        ActorRatings().twoPointPct = -5000;
        // Kept apart from step.actor, which names the rebounder instead once a put-back follows;
        // the miss still belongs to the first shooter.
        const int shooter = step.actor;
        View().PlayTwoPointAttempt(step);

        EXPECT_EQ(View().m_nScore[side], 0);
        EXPECT_EQ(Line(shooter).twosAttempted, 1);
        EXPECT_EQ(Line(shooter).twosMade, 0);
        EXPECT_EQ(TeamLine(side).twosAttempted, 1);
        EXPECT_EQ(TeamLine(3 - side).blocks, step.blocked ? 1 : 0);
        blocks += step.blocked;
        // Exactly one rebound, by whichever side got it.
        EXPECT_EQ(TeamLine(side).offensiveRebounds + TeamLine(3 - side).defensiveRebounds, 1);
        if (TeamLine(3 - side).defensiveRebounds == 1) {
            EXPECT_EQ(View().m_nBallSide, 3 - side);
            EXPECT_FALSE(step.putBack);
        } else {
            // An offensive rebound keeps the ball with the side whether or not the rebounder goes
            // straight back up, so putBack is looked at separately.
            EXPECT_EQ(View().m_nBallSide, side);
        }
        if (step.putBack) {
            ++putBacks;
            // The rebounder goes back up: he is the acting player now.
            EXPECT_EQ(OnCourt(side, View().m_nActingSlot), step.actor);
            EXPECT_EQ(Line(step.actor).offensiveRebounds, 1);
        }
    }
    EXPECT_GE(blocks, 1);
    EXPECT_GE(putBacks, 1);
}

TEST_F(PossessionEventsTest, APutBackShootsFourThirdsOfThePlainPercentage)
{
    // A put-back ignores the matchup and the pass: 800 x 4/3 is beyond any miss.
    CPossessionStep step = Step(4);
    const int side = View().m_nBallSide;
    ActorRatings().twoPointPct = 800;
    // The hopeless net percentage and shot quality would sink an ordinary attempt. The put-back
    // scores in spite of them, which shows that it reads neither.
    ActorRatings().twoPointPctNet = -5000;
    step.shotQuality = -1000;
    step.putBack = true;
    step.assisted = true;
    step.assisterSlot = 1;
    View().PlayTwoPointAttempt(step);
    EXPECT_EQ(TeamLine(side).twosMade, 1);
    // The step says that the shot was assisted from slot 1, yet a put-back credits no pass.
    EXPECT_EQ(TeamLine(side).assists, 0);

    // The same shot off a set play misses.
    StartGame(7);
    // Step copies the engine's ratings afresh, which wipes out the earlier rigging, so the numbers
    // are set again. This time putBack is left alone.
    step = Step(4);
    ActorRatings().twoPointPct = 800;
    ActorRatings().twoPointPctNet = -5000;
    step.shotQuality = -1000;
    View().PlayTwoPointAttempt(step);
    EXPECT_EQ(TeamLine(1).twosMade + TeamLine(2).twosMade, 0);
}

TEST_F(PossessionEventsTest, ThreePointAttempts)
{
    int fouledMisses = 0, bookedMisses = 0;
    // Seeds 1 to 20 make the shot and later ones miss. At least 40 seeds run; after that the loop
    // goes on only until a fouled miss turns up, with 400 as the limit. If none has come by then,
    // the count below fails.
    for (unsigned seed = 1; seed <= 400 && (fouledMisses == 0 || seed <= 40); ++seed) {
        StartGame(SpreadSeed(seed));
        const int side = View().m_nBallSide;
        CPossessionStep step = Step(2);
        ActorRatings().threePointPct = seed <= 20 ? 5000 : -5000;
        const int shooter = step.actor;
        View().PlayThreePointAttempt(step);
        if (seed <= 20) {
            EXPECT_EQ(View().m_nScore[side], 3);
            EXPECT_EQ(Line(shooter).threesMade, 1);
            EXPECT_EQ(TeamLine(side).threesAttempted, 1);
            continue;
        }
        // Set for fouled and plain misses alike, so it cannot tell the two apart; threePointFoul
        // does that.
        EXPECT_TRUE(step.missedThree);
        EXPECT_EQ(View().m_nScore[side], 0);
        if (step.threePointFoul) {
            // Fouled on the miss: no attempt, no rebound, the foul comes next.
            ++fouledMisses;
            EXPECT_EQ(step.outcome, CGameEngine::kShootingFoul);
            EXPECT_EQ(Line(shooter).threesAttempted, 0);
            EXPECT_EQ(TeamLine(side).offensiveRebounds + TeamLine(3 - side).defensiveRebounds, 0);
        } else {
            ++bookedMisses;
            EXPECT_EQ(Line(shooter).threesAttempted, 1);
            // A plain miss is rebounded within the same call, by one side or the other, so the two
            // counters add up to exactly 1.
            EXPECT_EQ(TeamLine(side).offensiveRebounds + TeamLine(3 - side).defensiveRebounds, 1);
        }
    }
    EXPECT_GE(fouledMisses, 1);
    EXPECT_GE(bookedMisses, 1);
}

// Free throws of a foul already charged to the defence of the side with the ball.
struct FreeThrowCase {
    // Printed with a failed check, since all the cases run in one loop.
    const char* name;
    bool shooting, andOne, threePointFoul, threeRuleOff;
    // The count for the fouling side with the present foul included; PlayFreeThrows is expected to
    // judge it as it stands.
    int teamFouls;
    // The number of throws expected, made or missed.
    int attempts;
};

TEST_F(PossessionEventsTest, FreeThrowsByKindOfFoul)
{
    // The kind of foul goes before the team count: an and-one earns one throw even at seven team
    // fouls. Away from the ball the count decides, so four gives nothing, while five and nine give
    // two. With the three-throw rule off, a fouled three is worth two.
    const FreeThrowCase cases[] = {
        {"shooting foul", true, false, false, false, 1, 2},
        {"fouled missed three", true, false, true, false, 1, 3},
        {"fouled missed three, rule off", true, false, true, true, 1, 2},
        {"and-one", true, true, false, false, 1, 1},
        {"and-one on a three", true, true, false, false, 7, 1},
        {"away from the ball, fourth team foul", false, false, false, false, 4, 0},
        {"away from the ball, fifth team foul", false, false, false, false, 5, 2},
        {"away from the ball, ninth team foul", false, false, false, false, 9, 2},
    };
    for (const FreeThrowCase& c : cases) {
        StartGame(3);
        const int side = View().m_nBallSide;
        CPossessionStep step = Step(1);
        step.shooting = c.shooting;
        step.andOne = c.andOne;
        step.threePointFoul = c.threePointFoul;
        step.foulingSide = 3 - side;
        // Written for every case, on or off, so that the case with the rule off cannot colour
        // those after it.
        Doc().m_bThreeFootRuleOff = c.threeRuleOff ? 1 : 0;
        Doc().m_nTeamFouls[3 - side] = c.teamFouls;
        View().PlayFreeThrows(step);
        EXPECT_EQ(Line(step.actor).freeThrowsAttempted, c.attempts) << c.name;
        EXPECT_EQ(TeamLine(side).freeThrowsAttempted, c.attempts) << c.name;
        // Each throw made is worth one point and nothing else may score, so the side's points must
        // equal the shooter's makes however the throws fall.
        EXPECT_EQ(View().m_nScore[side], Line(step.actor).freeThrowsMade) << c.name;
        // Possession is checked only when no throws were due; with throws taken, this test leaves
        // open who has the ball afterwards.
        if (c.attempts == 0) {
            EXPECT_EQ(View().m_nBallSide, side) << c.name << ": the fouled side keeps the ball";
        }
    }
}

TEST_F(PossessionEventsTest, TheFifthTeamFoulAlreadyGivesFreeThrows)
{
    // The handler adds its own foul before it looks at the limit: 3 becomes 4 and gives nothing, 4
    // becomes 5 and gives two throws.
    for (int before : {3, 4}) {
        StartGame(5);
        const int side = View().m_nBallSide;
        Doc().m_nTeamFouls[3 - side] = before;
        CPossessionStep step = Step(2);
        PrefixRandom draws({0});  // not a shooting foul
        View().PlayFoul(step);
        EXPECT_FALSE(step.shooting);
        EXPECT_EQ(Doc().m_nTeamFouls[3 - side], before + 1);
        EXPECT_EQ(TeamLine(3 - side).fouls, 1);
        // The foul is booked twice, on the team's line and on one defender's. Summing the player
        // lines finds him without knowing whom the draws picked.
        EXPECT_EQ(PlayersTotal(3 - side, &CPlayerGameLine::fouls), 1);
        EXPECT_EQ(TeamLine(side).freeThrowsAttempted, before + 1 >= 5 ? 2 : 0) << before;
    }
}

TEST_F(PossessionEventsTest, AShootingFoulTellsTheStoppedAttemptWithoutBookingIt)
{
    const int side = View().m_nBallSide;
    CPossessionStep step = Step(3);
    // Installed after Step, so the highest possible draw is the first one PlayFoul takes. The test
    // before this one pins 0 for the opposite branch.
    PrefixRandom draws({32767});  // a shooting foul
    View().PlayFoul(step);
    EXPECT_TRUE(step.shooting);
    EXPECT_EQ(TeamLine(side).twosAttempted + TeamLine(side).threesAttempted, 0);
    // Two throws come from the shooting foul alone: this is the first foul of the game, far from
    // the team limit.
    EXPECT_EQ(TeamLine(side).freeThrowsAttempted, 2);
    EXPECT_EQ(TeamLine(3 - side).fouls, 1);
}

TEST_F(PossessionEventsTest, AnOffensiveFoulIsATurnoverAndAPersonalFoulButNoTeamFoul)
{
    const int side = View().m_nBallSide;
    CPossessionStep step = Step(1);
    // The lowest draw picks the offensive foul; the lost-ball test pins the highest to rule it
    // out.
    PrefixRandom draws({0});  // an offensive foul
    View().PlayTurnover(step);
    // PlayTurnover uses this flag to mark an offensive foul, though no shot was blocked; a lost
    // ball leaves it false.
    EXPECT_TRUE(step.blocked);
    EXPECT_EQ(Line(step.actor).turnovers, 1);
    EXPECT_EQ(Line(step.actor).fouls, 1);
    EXPECT_EQ(TeamLine(side).turnovers, 1);
    EXPECT_EQ(TeamLine(side).fouls, 1);
    // The foul appears on the team's line but not in the count that leads to free throws, so the
    // two numbers may differ during a game.
    EXPECT_EQ(Doc().m_nTeamFouls[side], 0);
    EXPECT_EQ(TeamLine(3 - side).steals, 0);
    EXPECT_EQ(View().m_nBallSide, 3 - side);
    // The foul count names the ball carrier, whoever was described before.
    const std::string& name = Game().m_pPlayers[step.actor].lastName;
    const std::string& text = View().m_strScreenText;
    // The announcer has several wordings, and any of them will do. Each must say 1st, as the ball
    // carrier had no foul before this one.
    EXPECT_TRUE(text.find(name + "'s 1st") != std::string::npos ||
                text.find("1st on " + name + ".") != std::string::npos ||
                text.find("1st foul called on " + name + ".") != std::string::npos)
        << text;
}

TEST_F(PossessionEventsTest, ALostBallIsStolenOrTurnedOver)
{
    int steals = 0, plain = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        StartGame(SpreadSeed(seed));
        const int side = View().m_nBallSide;
        CPossessionStep step = Step(1);
        // Only the first draw is pinned. The rest follow from the seed, so steals and plain
        // turnovers both get a chance to occur over the forty games.
        PrefixRandom draws({32767}, SpreadSeed(seed));  // not an offensive foul
        View().PlayTurnover(step);
        EXPECT_FALSE(step.blocked);
        EXPECT_EQ(Line(step.actor).turnovers, 1);
        EXPECT_EQ(Line(step.actor).fouls, 0);
        EXPECT_EQ(View().m_nBallSide, 3 - side);
        if (TeamLine(3 - side).steals == 1) {
            ++steals;
            EXPECT_EQ(PlayersTotal(3 - side, &CPlayerGameLine::steals), 1);
            // A steal does not play the break itself: it leaves this flag for the next
            // PlayPossession, which then decides whether to tell a fast break.
            EXPECT_TRUE(View().m_bFastBreak);
        } else {
            ++plain;
        }
    }
    EXPECT_GE(steals, 1);
    EXPECT_GE(plain, 1);
}

TEST_F(PossessionEventsTest, InjuriesLastOneToNinetyNineGames)
{
    struct Case {
        int rating;
        std::vector<int> draws;
        // Worked through for rating 9: the top draw gives 1.5 x 2.9999 + 1 = 5.49, cut to 5. After
        // a low first draw the range is 9, so the top draw gives 1.5 x 8.9997 + 1 = 14.49, cut to
        // 14.
        int games;
    } cases[] = {
        {0, {}, 1},                  // no risk: every draw is 0
        {9, {32767}, 5},             // r = 2.9999 of 3: 1.5 r + 1
        {9, {0, 32767}, 14},         // short: widened to 9
        {27, {0, 0, 0, 32767}, 99},  // widened three times, held to 99
        {27, {0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        PrefixRandom draws(c.draws);
        EXPECT_EQ(game_step::InjuryGamesFor(c.rating), c.games) << c.rating;
    }
    // The scripted source went away with the last case, so this part seeds the program's own
    // generator to get a repeatable run.
    SeedRandom(99);
    for (int i = 0; i < 20000; ++i) {
        // The remainder covers ratings 0 to 27, each more than 700 times. ASSERT ends the test at
        // the first bad value rather than reporting thousands.
        const int games = game_step::InjuryGamesFor(i % 28);
        ASSERT_GE(games, 1);
        ASSERT_LE(games, 99);
    }
}

TEST_F(PossessionEventsTest, AnInjuryStopsPlayAndTellsTheUserOfHisTeam)
{
    Doc().m_nInjuryNotifyGames = 1;
    // The index is a team, not a side: team 1 plays at home, which is side 2. So the second pass
    // is the one that must leave a notice, and the first must leave -1.
    Doc().m_offCourtController[1] = TeamController::User;
    for (int side = 1; side <= 2; ++side) {
        StartGame(side);
        // Set before Step, which looks up the acting player on the side that has the ball.
        View().m_nBallSide = side;
        CPossessionStep step = Step(2);
        ActorRatings().injuryRisk = 27;
        // Cleared first, so that finding it true afterwards can only be the injury's doing.
        Game().m_bDeadBall = false;
        // The same draws as the 99-game case of the test above: three low ones widen the range and
        // the top one overshoots the limit.
        PrefixRandom draws({0, 0, 0, 32767});  // 99 games
        View().PlayInjury(step);
        EXPECT_TRUE(Game().m_bDeadBall);
        EXPECT_EQ(Line(step.actor).injuryGames, 99);
        // The hurt player is off the court after the computer's pass.
        for (int p = 1; p <= 5; ++p)
            EXPECT_NE(OnCourt(side, p), step.actor);
        EXPECT_EQ(Doc().m_nInjuryNoticeTeam, side == 2 ? 1 : -1);
    }
}

TEST_F(PossessionEventsTest, Rebounds)
{
    // Pinned: the rebounding side, the rebounder's two draws, then out of bounds or not.
    struct Case {
        const char* name;
        int teamDraw, boundsDraw;
        bool offence, outOfBounds;
    } cases[] = {
        {"offensive rebound", 0, 32767, true, false},
        {"off the defence and out of bounds", 0, 0, true, true},
        {"defensive rebound", 32767, 32767, false, false},
        {"off the offence and out of bounds", 32767, 0, false, true},
    };
    for (const Case& c : cases) {
        StartGame(4);
        const int side = View().m_nBallSide;
        // Not const, because PlayRebound takes the shooter by reference and puts a player of the
        // rebounding side in his place, even when the ball went out of bounds.
        int shooter = OnCourt(side, 3);
        // Cleared so that the check below sees what this rebound did, and nothing left over from
        // the set-up.
        View().m_bFastBreak = false;
        Doc().m_pAnnouncer->m_strTeam = "Stale";                      // left from an earlier description
        PrefixRandom draws({c.teamDraw, 0, 0, c.boundsDraw, 32767});  // no put-back
        EXPECT_FALSE(View().PlayRebound(shooter, false)) << c.name;
        const int rebounders = c.offence ? side : 3 - side;
        // A rebound told by name is told for the rebounding side.
        EXPECT_EQ(View().m_strScreenText.find("Stale"), std::string::npos) << c.name;
        if (!c.outOfBounds) {
            EXPECT_EQ(Doc().m_pAnnouncer->m_strTeam, rebounders == 1 ? Doc().m_strVisitorTeam : Doc().m_strHomeTeam)
                << c.name;
        }
        EXPECT_EQ(View().m_nBallSide, rebounders) << c.name;
        const CPlayerGameLine& team = TeamLine(rebounders);
        EXPECT_EQ(team.offensiveRebounds + team.defensiveRebounds, 1) << c.name;
        EXPECT_EQ(c.offence ? team.offensiveRebounds : team.defensiveRebounds, 1) << c.name;
        // Offensive and defensive rebounds are added over all player lines, so a credit under the
        // wrong heading or a double credit would show as well.
        const int credited = PlayersTotal(rebounders, &CPlayerGameLine::offensiveRebounds) +
                             PlayersTotal(rebounders, &CPlayerGameLine::defensiveRebounds);
        EXPECT_EQ(credited, c.outOfBounds ? 0 : 1) << c.name << ": out of bounds is the team's rebound";
        // A break needs a live ball won by the defence. Of the four cases, only the plain
        // defensive rebound sets the flag.
        EXPECT_EQ(View().m_bFastBreak, !c.offence && !c.outOfBounds) << c.name;
        EXPECT_EQ(CGameEngine::SideOf(shooter), rebounders) << c.name;
    }

    // A put-back: the rebounder acts next, and the rebound's seconds run.
    StartGame(4);
    const int side = View().m_nBallSide;
    int shooter = OnCourt(side, 3);
    // The first four draws are those of the plain offensive rebound; the fifth is now 0 instead of
    // 32767, and that turns it into a put-back.
    PrefixRandom draws({0, 0, 0, 32767, 0});
    EXPECT_TRUE(View().PlayRebound(shooter, false));
    EXPECT_EQ(OnCourt(side, View().m_nActingSlot), shooter);
    // The clock stood at 720 after the tap, so the range 717 to 719 means that the rebound took
    // one to three seconds.
    EXPECT_GE(Game().GetClock(), 717);
    EXPECT_LE(Game().GetClock(), 719);
}

TEST_F(PossessionEventsTest, MinutesAndEnergy)
{
    // The period is moved on while the clock still reads 720, so one whole quarter lies between
    // the tap and now.
    Game().m_nPeriod = 2;  // 720 seconds gone
    // One entry more than the 30 engine lines, so that the index matches their numbering from 1.
    int energy[31];
    for (int p = 1; p <= 30; ++p) {
        Line(p).energy = p == 9 ? -500 : 100;
        energy[p] = Line(p).energy;
    }
    View().UpdateMinutesPlayed();
    bool onCourt[31] = {};
    for (int side = 1; side <= 2; ++side)
        for (int s = 1; s <= 5; ++s)
            onCourt[OnCourt(side, s)] = true;
    for (int p = 1; p <= 30; ++p) {
        if (onCourt[p]) {
            EXPECT_EQ(Line(p).seconds, 720);
            // Energy may fall below zero: 100 - 720 = -620 is kept as it is. A rested player gains
            // three per second instead, up to his stamina.
            EXPECT_EQ(Line(p).energy, energy[p] - 720);
        } else {
            EXPECT_EQ(Line(p).seconds, 0);
            EXPECT_EQ(Line(p).energy, std::min(energy[p] + 3 * 720, Game().m_pRatings[p].stamina));
        }
    }
    // From -500 the bench player would reach -500 + 2160 = 1660, so the expected value here is his
    // stamina, the upper limit.
    EXPECT_EQ(Line(9).energy, Game().m_pRatings[9].stamina);  // a rested bench man is full again

    // No time run, nothing changes.
    CPlayerGameLine before = Line(1);
    // The second call finds the clock where the first one left it. Time is counted from the last
    // update, so calling twice must not charge the same seconds again.
    View().UpdateMinutesPlayed();
    EXPECT_EQ(Line(1).seconds, before.seconds);
    EXPECT_EQ(Line(1).energy, before.energy);
}

TEST_F(PossessionEventsTest, PeriodsAlternateTheBallAndResetTheTeamFouls)
{
    const int winner = Game().m_nArrowSide;
    int period = 1;
    // Plays whole steps and checks only those in which the period number has changed. The
    // game-over test keeps the loop from running on if play ends early.
    while (Game().GetPeriod() <= 4 && !View().m_bGameOver) {
        View().PlayPossession();
        if (Game().GetPeriod() == period)
            continue;
        period = Game().GetPeriod();
        if (period > 4)
            break;
        // The loser of the tap starts the second and third periods, the winner the fourth.
        EXPECT_EQ(View().m_nBallSide, period == 4 ? winner : 3 - winner) << period;
        EXPECT_EQ(Doc().m_nTeamFouls[1] + Doc().m_nTeamFouls[2], 0) << period;
        // Indexed by the period that has just begun, so entry 3 announces the half. The first two
        // entries are empty because checks start with period 2.
        static const char* const kEnd[] = {"", "", "*** End of the 1st Quarter ***\n", "*** End of the 1st Half ***\n",
                                           "*** End of the 3rd Quarter ***\n"};
        EXPECT_NE(View().m_strScreenText.find(kEnd[period]), std::string::npos) << period;
        // Adds up the quarters already finished. At the moment of the change nothing has been
        // scored in the new one, so the line score must equal the running score.
        int sum[3] = {};
        for (int side = 1; side <= 2; ++side)
            for (int q = 1; q < period; ++q)
                sum[side] += Game().m_lineScore[side][q];
        EXPECT_EQ(sum[1], View().m_nScore[1]) << period;
        EXPECT_EQ(sum[2], View().m_nScore[2]) << period;
        if (period == 3) {
            // Half time: everyone rested.
            for (int p = 1; p <= 30; ++p)
                EXPECT_EQ(Line(p).energy, Game().m_pRatings[p].stamina) << p;
        }
    }
    // Without this the test could pass with its checks skipped, had the game stopped before the
    // fourth quarter was over.
    EXPECT_GE(period, 5);
}

}  // namespace
