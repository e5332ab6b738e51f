#include "model/LeagueLimits.h"
#include "model/Random.h"
#include "offseason/CareerManager.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(RatingsChange, RandomRatingChangeFollowsItsDraws)
{
    struct Case {
        const char* what;
        int a;
        double x, v;
        std::function<void(ScriptedRandom&)> draws;
        double result;
    };
    const Case cases[] = {
        {"at his prime: d is drawn, no jump", 0, 1, 3,
         [](ScriptedRandom& r) { r.Real(4.0, 3.0).Real(1.0, 0.5).Real(2.0, 1.0); }, 1.01},
        {"exactly no change draws nothing more", 0, 2, 3, [](ScriptedRandom& r) { r.Real(4.0, 2.0).Real(1.0, 0.9); },
         1.0},
        {"four years before his prime and every jump at its largest", 4, 1, 5,
         [](ScriptedRandom& r) {
             r.Real(1.0, 0.1).Raw(32767).Real(1.0, 0.1).Raw(32767).Real(1.0, 0.1).Raw(32767).Raw(32767);
         },
         1.66},
        {"past his prime declines by the weaker potential's share", -2, 2, 1,
         [](ScriptedRandom& r) { r.Real(1.0, 0.9).Real(3.0, 1.5); }, 0.985},
        {"a jump that stops after the first draw", 5, 5, 0,
         [](ScriptedRandom& r) { r.Real(1.0, 0.2).Real(8.0, 1.0).Real(1.0, 0.9).Real(4.0, 2.0); }, 0.98},
    };
    for (const Case& c : cases) {
        ScriptedRandom r;
        c.draws(r);
        EXPECT_NEAR(CCareerManager::RandomRatingChange(c.a, c.x, c.v), c.result, 0.001) << c.what;
        EXPECT_EQ(r.Left(), 0u) << c.what;
    }
}

TEST(RatingsChange, CoachScalingEnlargesGainsAndShrinksLossesOfAGoodDeveloper)
{
    struct Case {
        double m;
        int development;
        double s;
    };
    const Case cases[] = {
        {1.10, 5, 1.12}, {1.10, 1, 1.08}, {1.10, 3, 1.10}, {0.90, 5, 0.92},
        {0.90, 1, 0.88}, {1.00, 5, 1.00}, {0.50, 4, 0.55},
    };
    for (const Case& c : cases) {
        const CCareerManager::CScaled scaled = CCareerManager::ScaleByCoach(c.m, c.development);
        EXPECT_NEAR(scaled.s, c.s, 1e-9) << c.m << " " << c.development;
        EXPECT_NEAR(scaled.g, c.s - 1, 1e-9) << c.m << " " << c.development;
    }
}

namespace {

// Every figure aging may leave a player with is sound.
void ExpectSound(const CPlayer& p, const std::string& who)
{
    for (int rating : {p.outsideOffense, p.outsideDefense, p.drivingOffense, p.drivingDefense, p.postOffense,
                       p.postDefense, p.transitionOffense, p.transitionDefense}) {
        EXPECT_GE(rating, 1) << who;
        EXPECT_LE(rating, 9) << who;
    }
    EXPECT_GE(p.games, 0) << who;
    EXPECT_LE(p.games, 82) << who;
    EXPECT_GE(p.minutes, 1) << who;
    for (int count :
         {p.fieldGoalsMade, p.fieldGoalsAttempted, p.freeThrowsMade, p.freeThrowsAttempted, p.threesMade,
          p.threesAttempted, p.offensiveRebounds, p.rebounds, p.assists, p.steals, p.turnovers, p.blocks, p.fouls})
        EXPECT_GE(count, 0) << who;
    EXPECT_LE(p.offensiveRebounds, p.rebounds) << who;
    EXPECT_LE(p.threesMade, p.threesAttempted) << who;
    EXPECT_LE(p.freeThrowsMade, p.freeThrowsAttempted) << who;
}

}  // namespace

TEST(RatingsChange, AgingKeepsEveryFigureSoundOverSeededLeagues)
{
    for (unsigned seed : {7u, 1234u, 99991u}) {
        SetRunSeed(seed);
        LeagueFixture league(8);
        auto careers = std::make_unique<CCareerManager>();
        careers->m_nTeamCount = 8;
        careers->m_nSeasonGames = 82;
        CPlayer* players = careers->m_pPlayers;
        for (int k = 1; k < CCareerManager::kPlayerSlots; ++k) {
            players[k] = league.League().players[k];
            careers->m_nPrimeAge[k] = 22 + RandomInt(10);
            careers->m_nTalent[k] = RandomInt(5);
            careers->m_nSkill[k] = RandomInt(5);
            careers->m_nIntangibles[k] = RandomInt(5);
            players[k].age = 19 + RandomInt(20);
        }
        for (int t = 0; t < 8; ++t)
            for (int i = 3; i <= 10; ++i)
                careers->m_coaches[t].ratings[i] = RandomInt(5);
        // Figures that would divide by zero or leave the range: no games, minutes or attempts,
        // a rating of 10, a negative value, a damaged line.
        players[1].games = players[1].minutes = 0;
        players[2].fieldGoalsAttempted = players[2].fieldGoalsMade = 0;
        players[2].threesAttempted = players[2].threesMade = 0;
        players[2].freeThrowsAttempted = players[2].freeThrowsMade = 0;
        players[3].outsideOffense = players[3].postDefense = 10;
        players[4].statValue = -5;
        players[5].rebounds = 0;
        players[5].assists = players[5].turnovers = players[5].steals = 0;
        players[6].fieldGoalsMade = -3;
        players[7].statValue = 0;
        players[481].fullName = "Pool Player";  // a free agent: his coach is drawn
        for (int year = 0; year < 6; ++year) {
            careers->ChangePlayerRatings();
            for (int k = 1; k < CCareerManager::kPlayerSlots; ++k)
                if (!players[k].fullName.empty())
                    ExpectSound(players[k], "seed " + std::to_string(seed) + " player " + std::to_string(k));
            for (int k = 1; k < CCareerManager::kPlayerSlots; ++k)
                ++players[k].age;
        }
        ClearRunSeed();
    }
}

TEST(RatingsChange, EmptyPlacesAreLeftAloneAndEveryRatingStepIsAtMostTwo)
{
    SetRunSeed(42);
    LeagueFixture league(4);
    auto careers = std::make_unique<CCareerManager>();
    careers->m_nTeamCount = 4;
    careers->m_nSeasonGames = 82;
    for (int k = 1; k < CCareerManager::kPlayerSlots; ++k) {
        careers->m_pPlayers[k] = league.League().players[k];
        careers->m_nPrimeAge[k] = 27;
        careers->m_nTalent[k] = careers->m_nSkill[k] = careers->m_nIntangibles[k] = 3;
    }
    const CPlayer empty = careers->m_pPlayers[15];
    ASSERT_TRUE(empty.fullName.empty());
    std::unique_ptr<CPlayer[]> before(new CPlayer[CCareerManager::kPlayerSlots]);
    std::copy(careers->m_pPlayers, careers->m_pPlayers + CCareerManager::kPlayerSlots, before.get());
    careers->ChangePlayerRatings();
    ClearRunSeed();
    EXPECT_EQ(careers->m_pPlayers[15].games, empty.games);
    EXPECT_EQ(careers->m_pPlayers[15].minutes, empty.minutes);
    int changed = 0;
    for (int k = 1; k < CCareerManager::kPlayerSlots; ++k) {
        const CPlayer& was = before[k];
        const CPlayer& now = careers->m_pPlayers[k];
        if (was.fullName.empty())
            continue;
        for (auto field :
             {&CPlayer::outsideOffense, &CPlayer::drivingOffense, &CPlayer::postOffense, &CPlayer::transitionOffense,
              &CPlayer::outsideDefense, &CPlayer::drivingDefense, &CPlayer::postDefense, &CPlayer::transitionDefense}) {
            EXPECT_LE(std::abs(now.*field - was.*field), 2) << k;
            changed += now.*field != was.*field;
        }
        EXPECT_EQ(now.clutch, was.clutch);
        EXPECT_EQ(now.consistency, was.consistency);
        EXPECT_EQ(now.age, was.age);
    }
    EXPECT_GT(changed, 0);
}
