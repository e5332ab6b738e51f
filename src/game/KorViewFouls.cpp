// Fouls and free throws.
#include "view/KorView.h"

#include "game/GameStepHelpers.h"
#include "game/PossessionStep.h"
#include "model/Random.h"

using namespace game_step;

namespace {

// The throws' ordinals as the commentary takes them, built once rather than for every throw.
const std::string kFirst = "1st", kSecond = "2nd", kThird = "3rd", kExtra = "extra", kBonus = "bonus";

}  // namespace

// Tells the play the foul stopped, books the foul, settles substitutions and goes on to the free
// throws. Possession is switched twice: with side 1 attacking, side 2 becomes the ball side while
// its foul is handled, then side 1 gets the ball back.
void CKorView::PlayFoul(CPossessionStep& step)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    CAnnouncer& announcer = *doc.m_pAnnouncer;

    // Passing false tells the pass without booking an assist.
    if (!step.putBack && step.assisted && !step.andOne && !step.threePointFoul)
        PlayPass(step.assisterSlot, step.actor, false);
    // Half of the ordinary fouls count as shooting fouls; an and-one or a fouled three is one
    // whatever the draw.
    const bool coinShooting = RandomReal(1.0) > 0.5;
    step.shooting = coinShooting || step.andOne || step.threePointFoul;
    if (step.shooting && !step.andOne && !step.threePointFoul) {
        // The attempt the foul stopped: told, never booked.
        announcer.DescribeFieldGoal(m_strScreenText, 0, false, step.putBack, FactsAt(game, step.actor), false,
                                    step.blocked);
    }

    SwitchPossession();
    step.foulingSide = m_nBallSide;
    // Cleared after the stopped attempt was described; a missed last free throw may set it again.
    step.putBack = false;
    const int fouler = doc.m_nOnCourt[step.foulingSide][game.PickFouler(step.foulingSide, doc.m_nOnCourt)];
    CPlayerGameLine& foulerLine = game.m_pLines[fouler];
    ++foulerLine.fouls;
    ++game.m_pLines[TeamLine(step.foulingSide)].fouls;
    // Counted before the bonus test, so the fifth team foul already brings free throws.
    ++doc.m_nTeamFouls[step.foulingSide];

    announcer.DescribeFoulDrawn(m_strScreenText, game.m_pPlayers[fouler].lastName, foulerLine.fouls, step.andOne,
                                step.shooting, false);
    ComputerSubstitutions();
    // foulerLine belongs to the player, not his slot, so it still holds his fouls after the
    // computer's substitutions.
    if (foulerLine.fouls >= 6 && !ComputerSubstitutes(doc, step.foulingSide))
        UserSubstitution(step.foulingSide);
    announcer.DescribeFoulKind(m_strScreenText, step.shooting, doc.m_nTeamFouls[step.foulingSide],
                               SideName(doc, step.foulingSide), step.assisted);
    SwitchPossession();
    PlayFreeThrows(step);
}

// Gives one throw for an and-one, three for a fouled three under the league's rule, two for other
// shooting or bonus fouls, and none otherwise.
void CKorView::PlayFreeThrows(CPossessionStep& step)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    CAnnouncer& announcer = *doc.m_pAnnouncer;
    // Copied because a rebound of the last throw overwrites step.actor.
    const int shooter = step.actor;
    const int side = CGameEngine::SideOf(shooter);
    const int pct = step.actorRatings->freeThrowPct;

    auto book = [&](bool made) {
        CPlayerGameLine& line = game.m_pLines[shooter];
        CPlayerGameLine& team = game.m_pLines[TeamLine(side)];
        ++line.freeThrowsAttempted;
        ++team.freeThrowsAttempted;
        if (made) {
            ++line.freeThrowsMade;
            ++team.freeThrowsMade;
            ++m_nScore[side];
        }
    };
    auto describe = [&](bool made, const std::string& ordinal) {
        announcer.DescribeFreeThrow(m_strScreenText, made, FactsAt(game, shooter), ordinal);
    };
    // Only the last throw leaves a live ball: a make passes possession, a miss goes to
    // PlayRebound, which may lead to a put-back.
    auto afterLast = [&](bool made) {
        if (made)
            SwitchPossession();
        else
            step.putBack = PlayRebound(step.actor, step.blocked);
    };

    // A fouled three gets its third free throw first, unless the league's rule is off.
    const bool threeShots = step.threePointFoul && doc.m_bThreeFootRuleOff == 0;
    if (threeShots) {
        const bool made = game.RollChance(pct, shooter);
        describe(made, kFirst);
        book(made);
    }

    // A non-shooting foul with the team at 4 gives nothing; at 5 it gives two throws.
    const bool due = step.shooting || doc.m_nTeamFouls[step.foulingSide] >= 5 || step.andOne || step.threePointFoul;
    if (!due)
        return;  // before the bonus a foul away from the shot gives none: the ball is kept

    const bool madeA = game.RollChance(pct, shooter);
    book(madeA);
    if (step.andOne) {
        describe(madeA, madeA ? kExtra : kBonus);
        afterLast(madeA);
        return;
    }
    describe(madeA, threeShots ? kSecond : kFirst);

    // Thrown whether or not the one before went in.
    const bool madeB = game.RollChance(pct, shooter);
    describe(madeB, threeShots ? kThird : kSecond);
    book(madeB);
    afterLast(madeB);
}
