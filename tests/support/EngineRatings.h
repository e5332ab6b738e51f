#pragma once
#include "game/GameEngine.h"

// Realistic per-48 rates for all thirty players of an engine, different from player to player
// and `scale` times larger than at scale 1; energies, fouls and the player figures the draws
// read too. Written straight into the records, as the game set-up does, and the engine told.
inline void FillEngineRatings(CGameEngine& e, double scale = 1.0)
{
    for (int p = 1; p <= 30; ++p) {
        CPlayerGameRatings& r = e.m_pRatings[p];
        const double k = scale * (0.8 + 0.05 * (p % 7));
        r.twoPointPct = 480;
        r.twoPointPctNet = 500;
        r.threePointPct = 350;
        r.freeThrowPct = 760;
        r.freeThrowTripsPer48 = 5 * k;
        r.freeThrowTripsNet = 4 * k;
        r.twoPointAttemptsPer48 = 14 * k;
        r.twoPointAttemptsNet = 12 * k;
        r.threePointAttemptsPer48 = 4 * k;
        r.threePointAttemptsNet = 3.5 * k;
        r.turnoversPer48 = 3 * k;
        r.turnoversNet = 2.6 * k;
        r.possessionFigure = 3 * (12 + 3.5 + 2.6 + 4) * k;
        r.attemptFigure = 16 * k;
        r.offensiveReboundsPer48 = 2.5 * k;
        r.defensiveReboundsPer48 = 7 * k;
        r.assistsPer48 = 5 * k;
        r.stealsPer44 = 1.6 * k;
        r.blocksPer48 = 1.1 * k;
        r.foulsPer48 = 4.5 * k;
        r.injuryRisk = 3;
        r.stamina = 700;
        e.m_pLines[p].energy = 300 - 40 * (p % 9);
        e.m_pLines[p].fouls = p % 4;
        e.m_pPlayers[p].consistency = 1 + p % 3;
        e.m_pPlayers[p].supportingCast = 45 + p % 11;
        e.m_pPlayers[p].baseDerived[kDerivedOverAverage] = -1.0 + 0.3 * (p % 8);
    }
    e.RatingsChanged();
    e.EnergyChanged();
}
