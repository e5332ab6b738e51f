#pragma once
#include "game/GameEngine.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <memory>

// An engine with a plain lineup: the visitors' slots 1..5 hold players 1..5, the home side's
// players 16..20; every player fresh (energy 0, fatigue factor 1) and every rate 0 until a
// test sets it.
class GameEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = std::make_unique<CGameEngine>();
        for (int slot = 1; slot <= 5; ++slot) {
            lineup[1][slot] = slot;
            lineup[2][slot] = 15 + slot;
        }
    }

    // A record handed out for writing: the engine rebuilds what its draws read from it.
    CPlayerGameRatings& R(int player)
    {
        engine->RatingsChanged();
        return engine->m_pRatings[player];
    }
    CTeamGameRatings& Team(int side) { return engine->m_pTeamRatings[side]; }
    CPlayerGameLine& Line(int player)
    {
        engine->EnergyChanged();
        return engine->m_pLines[player];
    }
    CPlayer& Player(int player) { return engine->m_pPlayers[player]; }
    int P(int side, int slot) const { return lineup[side][slot]; }

    // The four terms of a player's share of his side's possessions.
    void SetPossession(int player, double shots, double threes, double turnovers, double foulWeight)
    {
        R(player).twoPointAttemptsNet = shots;
        R(player).threePointAttemptsNet = threes;
        R(player).turnoversNet = turnovers;
        R(player).freeThrowTripsNet = foulWeight;
    }

    std::unique_ptr<CGameEngine> engine;
    CGameEngine::LineupTable lineup = {};
};
