// The possession driver: one step of the game in progress.
#include "view/KorView.h"

#include "game/GameStepHelpers.h"
#include "game/PossessionStep.h"
#include "model/Random.h"

using namespace game_step;
using namespace game_terms;

namespace {

// What a half-court shot's quality loses to the actor's one-sidedness: his three ratings'
// distances above 5, each weighted by the rating, over their sum.
double RatingSpread(int outside, int drive, int post)
{
    const int S = outside + drive + post;
    return S != 0 ? double(outside * (outside - 5) + drive * (drive - 5) + post * (post - 5)) / S : 0.0;
}

}  // namespace

int CKorView::GetShotChoice()
{
    if (m_nSelectedRow >= 1 && m_nSelectedRow <= 5)
        m_nActingSlot = m_nSelectedRow;
    return m_nShotChoice;
}

void CKorView::PlayPossession()
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    CAnnouncer& announcer = *doc.m_pAnnouncer;
    const CGameEngine::LineupTable& lineup = doc.m_nOnCourt;
    const bool homeCourt = doc.m_bHomeCourtAdvantage == 1;

    game.m_bPeriodOver = false;
    m_bInPossessionStep = true;
    m_bStopGamePending = false;
    if (!doc.m_bTipOffDone) {
        // The opening tap: no clock runs.
        TipOffDraws();
        doc.m_bTipOffDone = true;
        m_nBallSide = game.JumpBallWinner();
        game.m_nArrowSide = m_nBallSide;
        bool accepted = false;
        bool threeMode = false;
        m_nActingSlot =
            game.PickActingPlayer(0, m_nBallSide, lineup, homeCourt, accepted, CGameEngine::kComputerChoice, threeMode);
        m_strPlayerName = game.m_pPlayers[lineup[m_nBallSide][m_nActingSlot]].lastName;
        m_strJumpBallTeam = SideName(doc, m_nBallSide);
        announcer.m_strTeam = m_strJumpBallTeam;
        announcer.m_strPlayer = m_strPlayerName;
        m_strScreenText.clear();
        announcer.DescribeJumpBall(m_strScreenText);
        EndPossessionStep(game);
        return;
    }

    const CGameEngine::CoachModifiers* const coach[3] = {nullptr, CoachOf(game, 1), CoachOf(game, 2)};
    CPossessionStep step;
    // The offence's choices, the driver's own: how the play comes about, the user's call, and
    // the coin of the coaches' modifiers.
    int kind = CGameEngine::kComputerChoice;
    bool userPlayer = false;
    bool threeOrTurnoverOnly = false;
    game.m_bDeadBall = false;
    m_nActingSlot = 0;
    const int shotChoice = GetShotChoice();
    const int selectedSlot = m_nActingSlot;
    const int coin = RandomInt(2);
    m_strScreenText.clear();

    // Fast break: a defensive rebound or a steal gives the new offence a chance to run.
    bool fastBreakTested = false;
    if (m_bFastBreak && !game.m_bTimeoutCalled) {
        m_bFastBreak = false;
        const int s = RandomInt(5);
        const int t = RandomInt(18);
        const int f = game.m_pPlayers[lineup[m_nBallSide][s]].transitionOffense +
                      StyleModifier(coach[m_nBallSide], kStyleFastBreak, coin) -
                      (doc.m_gameType == GameType::Playoffs ? 1 : 0);
        if (t <= f) {
            kind = CGameEngine::kFastBreak;
            m_nActingSlot = s;
            fastBreakTested = true;
        }
    }
    if (!fastBreakTested) {
        m_nActingSlot = game.PickActingPlayer(selectedSlot, m_nBallSide, lineup, homeCourt, userPlayer, shotChoice,
                                              threeOrTurnoverOnly);
    }

    step.putBack = false;
    step.missedThree = false;
    step.blocked = false;
    bool injured = false;
    for (;;) {
        // The attempt: once, and again for each put-back that an offensive rebound gives.
        step.actor = lineup[m_nBallSide][m_nActingSlot];
        const CPlayer& actor = game.m_pPlayers[step.actor];
        // The side's name goes to the announcer only before the descriptions that name it.
        announcer.m_strPlayer = actor.lastName;
        step.actorRatings = &game.m_pRatings[step.actor];

        const CGameEngine::CoachModifiers* const offenceCoach = coach[m_nBallSide];
        const int outsideRating = actor.outsideOffense;
        const int driveRating = actor.drivingOffense;
        const int postRating = actor.postOffense;
        int outsideWeight = outsideRating + StyleModifier(offenceCoach, kStyleOutsideOffense, coin);
        int driveWeight = driveRating + StyleModifier(offenceCoach, kStyleDriveOffense, coin);
        int postWeight = postRating + StyleModifier(offenceCoach, kStylePostOffense, coin);

        // Play type.
        // Chosen by selects rather than branches: the draw is new each step, so no branch on it
        // could be foreseen.
        auto computersDraw = [&]() {
            const int u = RandomInt(outsideWeight + driveWeight + postWeight);
            const int driveOrOutside = u > outsideWeight ? int(CGameEngine::kDrive) : int(CGameEngine::kOutside);
            return u > outsideWeight + driveWeight ? int(CGameEngine::kPost) : driveOrOutside;
        };
        const bool calledShot = shotChoice >= 1 && shotChoice <= 3;
        if (step.putBack || shotChoice == 6) {
            step.shotType = computersDraw();
        } else if (userPlayer && calledShot) {
            const int rating = shotChoice == 1 ? outsideRating : shotChoice == 2 ? driveRating : postRating;
            const int u = RandomInt(outsideRating + driveRating + postRating);
            if (u > 2 * rating) {
                userPlayer = false;
                step.shotType = computersDraw();
            } else {
                step.shotType = shotChoice;
            }
        } else if (userPlayer && shotChoice == 5) {
            step.shotType = CGameEngine::kThree;
        } else {
            // A called shot without a player, or a player the draw did not give the ball: the
            // computer chooses the play.
            step.shotType = computersDraw();
        }

        // Defence and the teammates' support.
        const int assignment = m_nBallSide == 1 ? m_nActingSlot + 5 : m_nActingSlot;
        game.ApplyDefensiveMatchup(assignment, outsideWeight, driveWeight, postWeight, lineup, step.shotType);
        step.support = game.ComputeSupportTerm(m_nActingSlot, m_nBallSide, lineup);

        // Outcome.
        if (step.putBack)
            threeOrTurnoverOnly = false;
        do {
            if (step.shotType == CGameEngine::kThree && userPlayer)
                step.outcome = CGameEngine::kThreePointAttempt;
            else
                step.outcome = game.PickPlayOutcome(
                    step.actor, step.putBack, lineup, homeCourt, 5 * LeagueAverage(doc, kAvgStealsPer48),
                    5 * LeagueAverage(doc, kAvgTurnoversPer48), step.support, step.shotType, threeOrTurnoverOnly);
        } while (doc.m_nInjuries == 0 && step.outcome == CGameEngine::kInjury);
        if (step.outcome == CGameEngine::kThreePointAttempt && doc.m_bThreePointersOff == 1)
            step.outcome = CGameEngine::kTwoPointAttempt;

        step.assisterSlot = game.PickAssister(m_nBallSide, lineup, m_nActingSlot);
        step.assisted = step.assisterSlot != 0;
        announcer.m_nScore[1] = m_nScore[1];
        announcer.m_nScore[2] = m_nScore[2];
        announcer.m_nClock = game.GetClock();
        announcer.m_nPeriod = game.GetPeriod();

        // The defender and the quality of the shot he allows.
        const int defence = CGameEngine::OtherSide(m_nBallSide);
        // Only the defence of the play at hand is rated (the coach's modifiers draw nothing).
        const CPlayer& defender = game.m_pPlayers[lineup[defence][DefenderSlot(doc, defence, m_nActingSlot)]];
        const CGameEngine::CoachModifiers* const defenceCoach = coach[defence];
        double Q;
        if (kind == CGameEngine::kFastBreak) {
            const int transitionDefence =
                defender.transitionDefense + StyleModifier(defenceCoach, kStyleTransitionDefense, coin);
            Q = 5 - transitionDefence;
        } else if (step.shotType == CGameEngine::kDrive) {
            const int driveDefence = defender.drivingDefense + StyleModifier(defenceCoach, kStyleDriveDefense, coin);
            Q = driveWeight - RatingSpread(outsideRating, driveRating, postRating) - driveDefence;
        } else if (step.shotType == CGameEngine::kPost) {
            const int postDefence = defender.postDefense + StyleModifier(defenceCoach, kStylePostDefense, coin);
            Q = postWeight - RatingSpread(outsideRating, driveRating, postRating) - postDefence;
        } else {
            const int outsideDefence =
                defender.outsideDefense + StyleModifier(defenceCoach, kStyleOutsideDefense, coin);
            Q = outsideWeight - RatingSpread(outsideRating, driveRating, postRating) - outsideDefence;
        }
        if (threeOrTurnoverOnly && step.outcome == CGameEngine::kThreePointAttempt)
            Q -= 4;
        step.shotQuality = Q * (1 + 0.25 * (doc.m_gameType == GameType::Playoffs ? 1 : 0));

        if (kind == CGameEngine::kFastBreak && !step.putBack) {
            // The two-man wording names the teammate who sets the shot up; without one, the side.
            const int teammate = step.assisted ? lineup[m_nBallSide][step.assisterSlot] : 0;
            announcer.DescribeFastBreak(m_strScreenText, teammate, game.m_pPlayers[teammate].lastName,
                                        SideName(doc, m_nBallSide));
        }

        const bool putBackAttempt = step.putBack;
        if (step.outcome == CGameEngine::kTwoPointAttempt)
            PlayTwoPointAttempt(step);
        else if (step.outcome == CGameEngine::kThreePointAttempt && !putBackAttempt)
            PlayThreePointAttempt(step);
        if (step.outcome == CGameEngine::kShootingFoul) {
            PlayFoul(step);
        } else if (step.outcome == CGameEngine::kTurnover && !putBackAttempt) {
            PlayTurnover(step);
        } else if (step.outcome == CGameEngine::kInjury && !putBackAttempt) {
            PlayInjury(step);
            injured = true;
        }
        if (!step.putBack)
            break;
    }

    // Clock (an injury step runs none) and the periods.
    if (!injured)
        game.RunClock(step.putBack, kind);
    // Nearly every step leaves the period running.
    if (game.m_bPeriodOver)
        StartNewPeriod(game);

    if (m_bStopGamePending) {
        // The computer could not field five: the game is abandoned.
        EndPossessionStep(game);
        OnExitGame();
        return;
    }
    if (game.GetClock() == 300 && game.GetPeriod() > 4 && m_nScore[1] != m_nScore[2]) {
        // The bookings go to the players who played, wherever the rosters put them meanwhile.
        doc.UpdateGameRosterPlaces();
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 5; ++p) {
                const int index = doc.LeagueIndexOfGameSlot(m_nStarterSlots[side][p]);
                doc.m_nStarters[side - 1][p - 1] = index > 0 ? index : 0;
            }
        EndGame();
        // EndGame hands the document on: its engine is read afresh.
        EndPossessionStep(*doc.m_pGameEngine);
        return;
    }
    if (game.GetClock() == 300 && game.GetPeriod() == 5) {
        // Regulation ended level: the fourth quarter's points are known now.
        for (int side = 1; side <= 2; ++side)
            game.m_lineScore[side][4] =
                m_nScore[side] - game.m_lineScore[side][1] - game.m_lineScore[side][2] - game.m_lineScore[side][3];
    }
    EndPossessionStep(game);
}

void CKorView::StartNewPeriod(CGameEngine& game)
{
    const int period = game.GetPeriod();
    if (period <= 1)
        return;
    CKorDoc& doc = *GetDocument();

    // The side that lost the tap starts periods 2 and 3, the winner period 4; overtimes alternate.
    if (period == 2 || period >= 4)
        game.m_nArrowSide = CGameEngine::OtherSide(game.m_nArrowSide);
    m_nBallSide = game.m_nArrowSide;
    m_bFastBreak = false;
    int(&line)[3][6] = game.m_lineScore;
    switch (period) {
    case 2:
        m_strScreenText += "*** End of the 1st Quarter ***\n";
        for (int side = 1; side <= 2; ++side)
            line[side][1] = m_nScore[side];
        break;
    case 3:
        m_strScreenText += "*** End of the 1st Half ***\n";
        for (int side = 1; side <= 2; ++side)
            line[side][2] = m_nScore[side] - line[side][1];
        break;
    case 4:
        m_strScreenText += "*** End of the 3rd Quarter ***\n";
        for (int side = 1; side <= 2; ++side)
            line[side][3] = m_nScore[side] - line[side][1] - line[side][2];
        break;
    default: break;
    }
    ComputerSubstitutions();

    if (game.GetClock() == 300) {
        game.m_nFullTimeouts[0] = game.m_nFullTimeouts[1] = 3;
    } else if (period == 3) {
        game.m_nShortTimeouts[0] = game.m_nShortTimeouts[1] = 1;
        // Half time: everyone is rested.
        for (int p = 1; p <= 30; ++p)
            game.SetEnergy(p, FullEnergy(game.m_pRatings[p]));
    } else if (period == 4) {
        game.m_nFullTimeouts[0] = game.m_nFullTimeouts[1] = 4;
    }
    doc.m_nTeamFouls[1] = doc.m_nTeamFouls[2] = 0;
}

void CKorView::EndPossessionStep(CGameEngine& game)
{
    m_bInPossessionStep = false;
    m_bStopGamePending = false;
    if (m_pTimeOutButton)
        m_pTimeOutButton->EnableWindow(CanCoach());
    for (bool& called : game.m_bTimeoutJustCalled)
        called = false;
    game.m_bTimeoutCalled = false;
}
