// Shot resolution: two-point and three-point attempts.
#include "view/KorView.h"

#include "game/GameStepHelpers.h"
#include "game/PossessionStep.h"
#include "model/Random.h"

using namespace game_step;
using namespace game_terms;

namespace {

// x / y, or 0 when y is 0 (a player or a league without the statistics behind y).
double Ratio(double x, double y) { return y != 0 ? x / y : 0.0; }

// The kind the commentary words a two by: a called three played as a two is a jump shot.
int ShotKind(int shotType) { return shotType >= 1 && shotType <= 3 ? shotType : 1; }

}  // namespace

// Chances here are in thousandths, so 480 means 48 percent. The roll settles the attempt first;
// pass, box score, text and possession then follow from `made`. The step must bring the shooter's
// ratings in actorRatings, and the document its engine and announcer, as none of them is tested
// for null.
void CKorView::PlayTwoPointAttempt(CPossessionStep& step)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    CAnnouncer& announcer = *doc.m_pAnnouncer;
    const CPlayerGameRatings& r = *step.actorRatings;
    const int side = m_nBallSide;
    const double A2 = LeagueAverage(doc, kAvgTwosAttemptedPer48);
    const double AB = LeagueAverage(doc, kAvgBlocksPer48);

    int base = TwoPointMakeChance(r);
    // Side 1, the visitors, gets 16 - 24 = -8 and side 2, the home team, 32 - 24 = +8.
    if (doc.m_bHomeCourtAdvantage == 1)
        base += side * 16 - 24;
    if (m_nActingSlot == 1)
        step.shotQuality += 1;
    // A put-back takes four thirds of the shooter's two-point percentage and leaves out shot
    // quality and the home-court term. Otherwise each quality point adds 500 / A2: with A2 at 20
    // that is 25 thousandths. An A2 of 0 makes the ratio 0, leaving base alone.
    const double P =
        step.putBack ? TwoPointPct(r) * 1.3333333333333333 : Ratio(step.shotQuality * 0.5, A2) * 1000 + base;
    // Block rates that sum to more than five league averages pull the chance down: with AB 1, A2
    // 20 and a sum of 7, (5 - 7) * 0.5 / 100 takes off 10 thousandths.
    const int chance =
        static_cast<int>(1000 * (Ratio(step.support * 0.25, TwoPointRate(r)) +
                                 Ratio((5 * AB - game.SumBlockRates(side, doc.m_nOnCourt)) * 0.5, 5 * A2) +
                                 static_cast<int>(P) * 0.001));
    const bool made = game.RollConsistentChance(chance, static_cast<int>(ThreePointRate(r) + TwoPointRate(r)),
                                                step.actor, doc.m_rollHistory);
    if (!step.putBack && step.assisted)
        PlayPass(step.assisterSlot, step.actor, made);

    CPlayerGameLine& line = game.m_pLines[step.actor];
    CPlayerGameLine& team = game.m_pLines[TeamLine(side)];
    if (made) {
        // About one made two in twenty also draws a foul. The andOne flag then holds back
        // SwitchPossession below, so the ball stays with the shooting side.
        if (RandomReal(1.0) < 0.05) {
            step.outcome = CGameEngine::kShootingFoul;
            step.andOne = true;
        }
        ++line.twosMade, ++line.twosAttempted;
        ++team.twosMade, ++team.twosAttempted;
        announcer.m_strOtherTeam = SideName(doc, side);
        announcer.DescribeFieldGoal(m_strScreenText, ShotKind(step.shotType), true, step.putBack,
                                    FactsAt(game, step.actor), step.andOne, step.blocked);
        if (!step.putBack && step.assisted)
            AnnounceAssist(step.assisterSlot);
        // Cleared only now, since the text and the assist test above still need to know whether
        // this was a put-back.
        step.putBack = false;
        m_nScore[side] += 2;
        if (!step.andOne)
            SwitchPossession();
    } else {
        step.blocked = PlayBlock(step.actor, false);
        ++line.twosAttempted;
        ++team.twosAttempted;
        if (!step.blocked)
            announcer.DescribeFieldGoal(m_strScreenText, ShotKind(step.shotType), false, step.putBack,
                                        FactsAt(game, step.actor), false, false);
        // Stored last because the miss text above reads the old value; the result marks whether a
        // put-back follows.
        step.putBack = PlayRebound(step.actor, step.blocked);
    }
}

void CKorView::PlayThreePointAttempt(CPossessionStep& step)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    CAnnouncer& announcer = *doc.m_pAnnouncer;
    const CPlayerGameRatings& r = *step.actorRatings;
    const int side = m_nBallSide;
    // The league's two-point average is scaled by 1.5 here, so where it is 20 a quality point is
    // worth 500 / 30, about 17 thousandths, instead of 25.
    const double A3 = LeagueAverage(doc, kAvgTwosAttemptedPer48) * 1.5000000000000002;
    const double AB = LeagueAverage(doc, kAvgBlocksPer48);

    if (m_nActingSlot == 2 || m_nActingSlot == 3)
        step.shotQuality -= 1;
    int P = static_cast<int>(Ratio(step.shotQuality * 0.5, A3) * 1000 + ThreePointPct(r));
    if (doc.m_bHomeCourtAdvantage == 1)
        P += side * 16 - 24;
    const int chance =
        static_cast<int>(1000 * (Ratio((5 * AB - game.SumBlockRates(side, doc.m_nOnCourt)) * 0.5, 5 * A3) + P * 0.001));
    const bool made = game.RollConsistentChance(chance, static_cast<int>(ThreePointRate(r) + ShotRate(r)), step.actor,
                                                doc.m_rollHistory);
    if (step.assisted)
        PlayPass(step.assisterSlot, step.actor, made);

    CPlayerGameLine& line = game.m_pLines[step.actor];
    CPlayerGameLine& team = game.m_pLines[TeamLine(side)];
    if (made) {
        if (RandomReal(1.0) < 0.01) {
            step.outcome = CGameEngine::kShootingFoul;
            step.andOne = true;
        }
        announcer.m_strTeam = SideName(doc, side);  // a made three's remark names the side
        announcer.DescribeThree(m_strScreenText, true, FactsAt(game, step.actor), step.andOne);
        if (step.assisted)
            AnnounceAssist(step.assisterSlot);
        ++line.threesMade, ++line.threesAttempted;
        ++team.threesMade, ++team.threesAttempted;
        m_nScore[side] += 3;
        if (!step.andOne)
            SwitchPossession();
    } else {
        step.blocked = PlayBlock(step.actor, true);
        if (!step.blocked)
            announcer.DescribeThree(m_strScreenText, false, FactsAt(game, step.actor), false);
        // Rolled even after a block. On this one miss in a hundred neither attempt nor rebound is
        // booked, and step.putBack keeps the value it came with.
        if (RandomReal(1.0) < 0.01) {
            // Fouled on the miss: free throws instead of an attempt and a rebound.
            step.outcome = CGameEngine::kShootingFoul;
            step.threePointFoul = true;
        } else {
            ++line.threesAttempted;
            ++team.threesAttempted;
            step.putBack = PlayRebound(step.actor, step.blocked);
        }
        step.missedThree = true;
    }
}
