#pragma once
// Shared set-up of the commentary tests: an announcer with a known context and selectors, and
// helpers for the shared generator.
#include "game/Announcer.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"
#include "model/Random.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

// The raw draw that gives the selector s (whole multiples of 1/32768 give exactly s).
inline int RawFor(double s) { return static_cast<int>(std::lround(s * 32768.0)); }

// The draw that follows n draws after seeding with seed.
inline int DrawAfter(unsigned seed, int n)
{
    SeedRandom(seed);
    for (int i = 0; i < n; ++i)
        NextRandom();
    return NextRandom();
}

// The text one describing method appends to an empty buffer.
template <class... Params, class... Args>
std::string Said(CAnnouncer& an, void (CAnnouncer::*describe)(std::string&, Params...), Args&&... args)
{
    std::string out;
    (an.*describe)(out, std::forward<Args>(args)...);
    return out;
}

class AnnouncerTest : public ::testing::Test {
protected:
    AnnouncerTest()
    {
        SeedRandom(1);
        an = std::make_unique<CAnnouncer>();
        an->m_strPlayer = "Smith";
        an->m_strTeam = "Owls";
        an->m_strOtherTeam = "Wrens";
        an->m_nPeriod = 2;
        an->m_nClock = 500;
        an->m_nScore[1] = 40;
        an->m_nScore[2] = 40;
        player.lastName = "Smith";
    }

    void Selectors(double s1, double s2, double s3)
    {
        an->m_dSel1 = s1;
        an->m_dSel2 = s2;
        an->m_dSel3 = s3;
    }

    std::unique_ptr<CAnnouncer> an;
    // The records the facts are read from: a test sets the figures it needs on them.
    CPlayer player;
    CPlayerGameRatings ratings;
    CPlayerGameLine line;
    CAnnouncer::PlayerFacts facts{player, ratings, line, 3};
};
