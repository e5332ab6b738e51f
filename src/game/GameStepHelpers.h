#pragma once
// Small helpers shared by the possession driver, its events and the computer's coaching.
#include <algorithm>
#include <string>

#include "doc/KorDoc.h"
#include "game/Announcer.h"
#include "game/GameEngine.h"
#include "model/LeagueData.h"

namespace game_step {

// The team-total line of a side: 15 for the visitors, 30 for the home side.
inline int TeamLine(int side) { return side == 1 ? 15 : 30; }

inline const std::string& SideName(const CKorDoc& doc, int side)
{
    return side == 1 ? doc.m_strVisitorTeam : doc.m_strHomeTeam;
}

inline int TeamIndexOfSide(const CGameEngine& game, int side)
{
    return side == 1 ? game.m_nVisitorTeam : game.m_nHomeTeam;
}

// The defender who guards the acting slot: the slot of the defence whose matchup entry names
// it; a matchup row that is no permutation leaves the defender in the acting slot.
inline int DefenderSlot(const int (&matchups)[6], int actingSlot)
{
    for (int m = 1; m <= 5; ++m)
        if (matchups[m] == actingSlot)
            return m;
    return actingSlot;
}

inline int DefenderSlot(const CKorDoc& doc, int defence, int actingSlot)
{
    return DefenderSlot(doc.m_nOnCourtPosition[defence], actingSlot);
}

// A player's stamina in percent as the screen shows it: full (100) from 0 energy up.
inline int StaminaPercent(int energy) { return std::min(100, (energy + 1000) / 10); }

// The side's computer-substitution flag.
inline bool ComputerSubstitutes(const CKorDoc& doc, int side)
{
    return (side == 1 ? doc.m_bVisitorAutoSubs : doc.m_bHomeAutoSubs) != 0;
}

// What the coach of a side adds to plays: see CGameEngine::CoachModifiersOf.
inline const CGameEngine::CoachModifiers* CoachOf(const CGameEngine& game, int side)
{
    return game.CoachModifiersOf(side);
}

// What a side's coach (CoachOf; none: nothing) adds to a play of the style this step.
inline int StyleModifier(const CGameEngine::CoachModifiers* coach, game_terms::CoachStyle style, int coin)
{
    return coach ? coach->Of(style, coin) : 0;
}

inline CAnnouncer::PlayerFacts FactsAt(const CGameEngine& game, int slot)
{
    return CAnnouncer::FactsAt(slot, game.m_pPlayers, game.m_pRatings, game.m_pLines);
}

// The league's all-player average of a row per 48 minutes.
inline double LeagueAverage(const CKorDoc& doc, LeagueAverageRow row) { return doc.m_League.averages[row][0]; }

// Game seconds elapsed: 720 a quarter, then 300 an overtime.
inline int ElapsedSeconds(const CGameEngine& game)
{
    const int period = game.GetPeriod();
    const int clock = game.GetClock();
    return period <= 4 ? 720 * period - clock : 300 * period - clock + 1680;
}

// The games an injury keeps a player out: a draw over the root of his injury risk, widened up
// to three times while it is short; 1 to 99 games.
int InjuryGamesFor(int injuryRating);

}  // namespace game_step
