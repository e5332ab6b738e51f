#pragma once
// A game set up and past its opening tap, for tests of single possessions and their handlers.
#include "doc/KorDoc.h"
#include "game/GameEngine.h"
#include "game/PossessionStep.h"
#include "model/Random.h"
#include "support/GameFixture.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <vector>

// Draws a script of raw values first (values 0..32767), then goes on as the program's own
// generator would from `seed`: pins the draws a test is about and lets the rest run.
class PrefixRandom : public IRandomSource {
public:
    explicit PrefixRandom(std::vector<int> prefix, unsigned seed = 1) : m_prefix(std::move(prefix)), m_state(seed)
    {
        SetRandomSource(this);
    }
    ~PrefixRandom() override { SetRandomSource(nullptr); }
    PrefixRandom(const PrefixRandom&) = delete;
    PrefixRandom& operator=(const PrefixRandom&) = delete;

    int Next() override
    {
        if (m_next < m_prefix.size())
            return m_prefix[m_next++];
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7fff);
    }

private:
    std::vector<int> m_prefix;
    std::size_t m_next = 0;
    unsigned m_state;
};

// Seeds far apart: neighbouring seeds of a linear congruential generator start alike.
inline unsigned SpreadSeed(unsigned i) { return i * 2654435761u + 12345u; }

class InGameTest : public ::testing::Test {
protected:
    void SetUp() override { StartGame(7); }

    // A fresh game of teams 0 (visitor) and 1 (home), the opening tap played.
    void StartGame(unsigned seed)
    {
        f.Pair(0, 1);
        ASSERT_TRUE(f.SetUp(seed));
        View().PlayPossession();
        ASSERT_TRUE(Doc().m_bTipOffDone);
    }

    CKorDoc& Doc() { return f.Doc(); }
    CKorView& View() { return f.View(); }
    CGameEngine& Game() { return *f.Doc().m_pGameEngine; }
    // A line handed out for writing: its energy may change what the draws read.
    CPlayerGameLine& Line(int player)
    {
        Game().EnergyChanged();
        return Game().m_pLines[player];
    }
    CPlayerGameLine& TeamLine(int side) { return Game().m_pLines[side == 1 ? 15 : 30]; }
    int OnCourt(int side, int slot) { return Doc().m_nOnCourt[side][slot]; }

    // A step of the side with the ball, its player in `slot` acting. The step reads his ratings
    // from a copy (ActorRatings) that a test may rig without touching the engine's record.
    CPossessionStep Step(int slot)
    {
        CPossessionStep step;
        View().m_nActingSlot = slot;
        step.actor = OnCourt(View().m_nBallSide, slot);
        m_actorRatings = Game().m_pRatings[step.actor];
        step.actorRatings = &m_actorRatings;
        step.shotType = 1;
        return step;
    }
    CPlayerGameRatings& ActorRatings() { return m_actorRatings; }

    // Sum of one counter over a side's player lines (engine slots 1..14 or 16..29).
    int PlayersTotal(int side, int CPlayerGameLine::*counter)
    {
        int sum = 0;
        for (int slot = side == 1 ? 1 : 16; slot < (side == 1 ? 15 : 30); ++slot)
            sum += Game().m_pLines[slot].*counter;
        return sum;
    }

    GameFixture f{2};
    CPlayerGameRatings m_actorRatings;
};
