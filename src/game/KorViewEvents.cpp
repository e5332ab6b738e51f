// Possession events: rebounds, passes and assists, steals, blocks, and the minutes and energy
// of the players.
#include "view/KorView.h"

#include <cstdint>

#include "game/GameStepHelpers.h"
#include "model/Random.h"

using namespace game_step;
using namespace game_terms;

// Plays out the events around a shot and keeps the players' time and energy. The engine picks who
// rebounds, steals or blocks, the announcer adds the text to m_strScreenText, and the counts go to
// the player's and the team's lines. PlayRebound overwrites its shooter argument with the
// rebounder, switches possession when the defence gets the ball, and returns true when the
// rebounder shoots again. PlaySteal and PlayBlock return false, with nothing told or booked, when
// the engine picks slot 0. UpdateMinutesPlayed charges the time since its last call to the current
// lineups, so it must run before they change.
bool CKorView::PlayRebound(int& shooter, bool blocked)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    CAnnouncer& announcer = *doc.m_pAnnouncer;
    const CGameEngine::LineupTable& lineup = doc.m_nOnCourt;

    // Kept because shooter is about to become the rebounder; the own-miss and cold-shooting texts
    // still need the man who missed.
    const int missedBy = shooter;
    int reboundSide = 0;
    const int slot = game.PickRebound(m_nBallSide, lineup, reboundSide);
    const int rebounder = lineup[reboundSide][slot];
    shooter = rebounder;
    const std::string& name = game.m_pPlayers[rebounder].lastName;

    // For either side, a draw of 0.06 or less sends the ball out of bounds, about 6 times in 100.
    const double r = RandomReal(1.0);
    bool putBack = false;
    if (reboundSide == m_nBallSide) {
        CPlayerGameLine& team = game.m_pLines[TeamLine(m_nBallSide)];
        if (r > 0.06) {
            const double x = RandomReal(1.0);
            const CPlayerGameRatings& rates = game.m_pRatings[rebounder];
            // The put-back chance runs from 0.25 to 0.75. With a two-point rate of 6 and an
            // offensive rebound rate of 2, it is 0.25 + 0.5 * 6 / 8 = 0.625. When both rates are 0
            // the test avoids dividing by zero and leaves 0.25.
            const double inside = TwoPointRate(rates) + OffReboundRate(rates);
            // A rebounder who takes his twos goes back up more often.
            putBack = x < 0.25 + (inside > 0 ? 0.5 * TwoPointRate(rates) / inside : 0.0);
            bool ownMiss = false;
            if (putBack) {
                m_nActingSlot = slot;
                ownMiss = rebounder == missedBy;
            }
            announcer.m_strTeam = SideName(doc, m_nBallSide);
            announcer.DescribeOffensiveRebound(m_strScreenText, name, FactsAt(game, rebounder), ownMiss, blocked,
                                               putBack);
            ++game.m_pLines[rebounder].offensiveRebounds;
            ++team.offensiveRebounds;
        } else {
            // Out of bounds off the defence: the offence keeps it, a rebound of the team.
            announcer.DescribeReboundOutOfBounds(m_strScreenText, SideName(doc, m_nBallSide));
            // No player is credited, so the team's total can exceed the sum of its players'.
            ++team.offensiveRebounds;
        }
    } else {
        // Switched before the team line is looked up, so that m_nBallSide names the side that took
        // the rebound.
        SwitchPossession();
        CPlayerGameLine& team = game.m_pLines[TeamLine(m_nBallSide)];
        if (r > 0.06) {
            m_bFastBreak = true;
            announcer.m_strTeam = SideName(doc, CGameEngine::SideOf(rebounder));
            announcer.DescribeDefensiveRebound(m_strScreenText, name, FactsAt(game, rebounder));
            announcer.DescribeColdShooting(m_strScreenText, FactsAt(game, missedBy));
            ++game.m_pLines[rebounder].defensiveRebounds;
            ++team.defensiveRebounds;
        } else {
            announcer.DescribeReboundOutOfBounds(m_strScreenText, SideName(doc, m_nBallSide));
            ++team.defensiveRebounds;
        }
    }
    if (putBack)
        game.RunClock(true, 6);  // the rebound's own seconds, in a half-court possession
    return putBack;
}

// Tells the pass whether or not the shot falls, but books an assist only when made is true. The
// passer is looked up on the ball side, so possession must not have changed yet.
void CKorView::PlayPass(int passerSlot, int shooter, bool made)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    const int passer = doc.m_nOnCourt[m_nBallSide][passerSlot];
    doc.m_pAnnouncer->DescribePass(m_strScreenText, game.m_pPlayers[passer].lastName, game.m_pPlayers[shooter].lastName,
                                   AssistRate(game.m_pRatings[passer]));
    if (made) {
        ++game.m_pLines[passer].assists;
        ++game.m_pLines[TeamLine(m_nBallSide)].assists;
    }
}

// Adds text only; the assist itself is counted in PlayPass.
void CKorView::AnnounceAssist(int passerSlot)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    const int passer = doc.m_nOnCourt[m_nBallSide][passerSlot];
    doc.m_pAnnouncer->DescribeAssist(m_strScreenText, FactsAt(game, passer), game.m_pPlayers[passer].lastName);
}

bool CKorView::PlaySteal(int ballCarrier)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    const int defence = ballCarrier < 15 ? 2 : 1;
    const int slot = game.PickStealer(defence, doc.m_nOnCourt);
    if (slot == 0)
        return false;
    // Possession is not switched here, only the fast break is set.
    m_bFastBreak = true;
    const int stealer = doc.m_nOnCourt[defence][slot];
    doc.m_pAnnouncer->DescribeSteal(m_strScreenText, game.m_pPlayers[stealer].lastName,
                                    game.m_pPlayers[ballCarrier].lastName, FactsAt(game, stealer));
    ++game.m_pLines[stealer].steals;
    ++game.m_pLines[TeamLine(defence)].steals;
    return true;
}

bool CKorView::PlayBlock(int shooter, bool three)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    const int defence = CGameEngine::OtherSide(m_nBallSide);
    const int slot = game.PickBlocker(defence, doc.m_nOnCourt, three, 5 * LeagueAverage(doc, kAvgBlocksPer48));
    if (slot == 0)
        return false;
    const int blocker = doc.m_nOnCourt[defence][slot];
    const std::string& blockerName = game.m_pPlayers[blocker].lastName;
    const std::string& shooterName = game.m_pPlayers[shooter].lastName;
    if (three)
        doc.m_pAnnouncer->DescribeBlockedThree(m_strScreenText, blockerName, shooterName);
    else
        doc.m_pAnnouncer->DescribeBlock(m_strScreenText, blockerName, shooterName, FactsAt(game, blocker));
    // Counted after the text, so the facts handed to the announcer come from lines still without
    // this block.
    ++game.m_pLines[blocker].blocks;
    ++game.m_pLines[TeamLine(defence)].blocks;
    return true;
}

void CKorView::UpdateMinutesPlayed()
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    const int elapsed = ElapsedSeconds(game);
    // With the mark at 600 and 660 seconds elapsed, d is 60: players on court gain 60 seconds and
    // lose 60 energy, and the rest recover 180. A second call at the same clock time changes
    // nothing.
    const int d = elapsed - m_nMinutesMark;
    CPlayerGameLine* const lines = game.m_pLines;
    std::uint32_t onCourt = 0;  // bit p: slot p, counted once however often it is listed
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= 5; ++slot) {
            const int p = doc.m_nOnCourt[side][slot];
            // The range test comes first, which keeps the shift within the mask's 32 bits and
            // skips unfilled slots.
            if (p < 1 || p > 30 || (onCourt >> p & 1))
                continue;
            onCourt |= 1u << p;
            lines[p].seconds += d;
            game.SetEnergy(p, lines[p].energy - d);
        }
    }
    // The bench (and the two team lines) get their breath back, up to full energy.
    game.Rest(CGameEngine::kEveryPlayer & ~onCourt, 3 * d);
    // Moved only once everybody is charged, so the next call starts where this one ended.
    m_nMinutesMark = elapsed;
}
