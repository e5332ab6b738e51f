// Every pick of the engine against a scripted sequence of draws: which draws it makes, in which
// order, and what each draw decides.
#include "GameEngineFixture.h"
#include "support/EngineRatings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr bool kNoHomeCourt = false;
constexpr bool kHomeCourt = true;
}  // namespace

// ---- Acting player --------------------------------------------------------------------------

class PickActingPlayerTest : public GameEngineTest {
protected:
    void SetUp() override
    {
        GameEngineTest::SetUp();
        // Slot i of each side weighs i: 1 + 2 + 3 + 4 + 5 = 15.
        for (int slot = 1; slot <= 5; ++slot) {
            SetPossession(P(1, slot), slot, 0, 0, 0);
            SetPossession(P(2, slot), slot, 0, 0, 0);
        }
        engine->m_nVisitorTeam = 3;
        engine->m_nHomeTeam = 8;
    }
    CStaffMember& Coach(int team) { return engine->EditCoaches()[team]; }
};

TEST_F(PickActingPlayerTest, WithoutPreselectionTheDrawPicksTheSlot)
{
    const struct {
        double u;
        int slot;
    } cases[] = {{0.5, 1}, {1.5, 2}, {3.0, 2}, {4.5, 3}, {9.9, 4}, {14.9, 5}};
    for (const auto& c : cases) {
        ScriptedRandom script;
        script.Real(15, c.u);
        bool accepted = true, three = false;
        EXPECT_EQ(engine->PickActingPlayer(0, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kComputerChoice, three),
                  c.slot)
            << c.u;
        EXPECT_FALSE(accepted);
        EXPECT_FALSE(three);
        EXPECT_EQ(script.Left(), 0u);
    }
    // A draw of 0 lies in no interval and is drawn again.
    ScriptedRandom script;
    script.Raw(0).Real(15, 4.5);
    bool accepted = false, three = false;
    EXPECT_EQ(engine->PickActingPlayer(0, 2, lineup, kHomeCourt, accepted, CGameEngine::kPost, three), 3);
    EXPECT_EQ(script.Left(), 0u);
}

TEST_F(PickActingPlayerTest, PreselectionAcceptedUnderTheCoachsPreference)
{
    // Outside play, coach's outside preference 5: sel = (10 × 0.02 + 1) × 2.0 = 2.4.
    Coach(3).ratings[10 + game_terms::kStyleOutsideOffense] = 5;
    R(2).possessionFigure = 2.0;
    ScriptedRandom script;
    script.Real(15, 2.3);
    bool accepted = false, three = false;
    EXPECT_EQ(engine->PickActingPlayer(2, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kOutside, three), 2);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(script.Left(), 0u);
    // The touch budget falls by 2 and stops at half of his possession share (2 × 0.5 = 1).
    EXPECT_DOUBLE_EQ(R(2).possessionFigure, 1.0);
}

TEST_F(PickActingPlayerTest, PreselectionRefusedIsExcludedFromTheRedraw)
{
    // Coach's outside preference 1: sel = 0.8 × 4.0 = 3.2 < 3.5, refused (a neutral coach's
    // 4.0 would have taken him).
    Coach(3).ratings[10 + game_terms::kStyleOutsideOffense] = 1;
    R(2).possessionFigure = 4.0;
    ScriptedRandom script;
    script.Real(15, 3.5).Real(15, 2.0).Real(15, 9.9);
    bool accepted = true, three = false;
    EXPECT_EQ(engine->PickActingPlayer(2, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kOutside, three), 4);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(script.Left(), 0u);
    EXPECT_DOUBLE_EQ(R(2).possessionFigure, 2.0);
}

// The coach's preference is read as the call is weighed: an edit of his record between two
// calls of one game must reach the next call. Each rating is asked just under and just over the
// share it gives, after the previous rating was asked, so that a stale rating shows.
TEST_F(PickActingPlayerTest, PreselectionFollowsAnEditOfTheCoachMidGame)
{
    const struct {
        int rating;
        double sel;  // (10 × (rating − 3) × 0.01 + 1) × 2.0
    } cases[] = {{5, 2.4}, {1, 1.6}, {4, 2.2}, {0, 1.4}, {3, 2.0}, {2, 1.8}, {7, 2.8}};
    for (const auto& c : cases) {
        Coach(3).ratings[10 + game_terms::kStyleDriveOffense] = c.rating;
        for (const double off : {-0.05, 0.05}) {
            R(2).possessionFigure = 2.0;
            ScriptedRandom script;
            script.Real(15, c.sel + off);
            if (off > 0)
                script.Real(15, 9.9);  // refused: the redraw
            bool accepted = false, three = false;
            EXPECT_EQ(engine->PickActingPlayer(2, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kDrive, three),
                      off < 0 ? 2 : 4)
                << "rating " << c.rating << " draw " << c.sel + off;
            EXPECT_EQ(accepted, off < 0) << "rating " << c.rating;
            EXPECT_EQ(script.Left(), 0u);
        }
    }
}

TEST_F(PickActingPlayerTest, ComputersChoiceDrawsThePreferenceBeforeTheSlot)
{
    // Home player (slot 4 = player 19): the home coach; RandomInt(3) = 3 reads the post preference.
    Coach(8).ratings[10 + game_terms::kStylePostOffense] = 5;
    Coach(3).ratings[10 + game_terms::kStylePostOffense] = 1;
    R(19).possessionFigure = 2.0;
    ScriptedRandom script;
    script.Int(3, 3).Real(15, 2.3);
    bool accepted = false, three = false;
    EXPECT_EQ(engine->PickActingPlayer(4, 2, lineup, kNoHomeCourt, accepted, CGameEngine::kComputerChoice, three), 4);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(script.Left(), 0u);
}

TEST_F(PickActingPlayerTest, PreselectionCappedByThreeTimesHisShare)
{
    R(2).possessionFigure = 100.0;  // cap = 3 × 2 = 6
    for (const auto& [u, acceptedWanted] : {std::pair{5.9, true}, std::pair{6.5, false}}) {
        ScriptedRandom script;
        script.Real(15, u);
        if (!acceptedWanted)
            script.Real(15, 14.0);
        bool accepted = !acceptedWanted, three = false;
        const int slot = engine->PickActingPlayer(2, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kDrive, three);
        EXPECT_EQ(accepted, acceptedWanted) << u;
        EXPECT_EQ(slot, acceptedWanted ? 2 : 5) << u;
        EXPECT_EQ(script.Left(), 0u);
    }
}

TEST_F(PickActingPlayerTest, UserThreeUsesTheThreeBudgetAndKeepsTheSlotInTheDraw)
{
    R(2).attemptFigure = 3.0;
    R(2).threePointAttemptsPer48 = 0.5;  // cap 2.0
    ScriptedRandom script;
    script.Real(15, 2.5).Real(15, 2.5);  // refused, then drawn again
    bool accepted = true, three = false;
    EXPECT_EQ(engine->PickActingPlayer(2, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kThree, three), 2);
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(three);  // a preselected three draws no three-point mode
    EXPECT_EQ(script.Left(), 0u);
    EXPECT_DOUBLE_EQ(R(2).attemptFigure, 2.0);

    R(2).attemptFigure = 1.5;  // 0.5 is raised to 1
    ScriptedRandom again;
    again.Real(15, 0.5);
    EXPECT_EQ(engine->PickActingPlayer(2, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kThree, three), 2);
    EXPECT_TRUE(accepted);
    EXPECT_DOUBLE_EQ(R(2).attemptFigure, 1.0);
}

TEST_F(PickActingPlayerTest, FirstPendingTimeoutBoostsTheCallOnce)
{
    // Visitor full ×3, visitor 20-second ×2, home full ×3, home 20-second ×2: the first set
    // flag in that order is used and cleared.
    const struct {
        bool flags[4];  // visitor full, home full, visitor short, home short
        double boost;
        int cleared;
    } cases[] = {
        {{true, true, true, true}, 3.0, CGameEngine::kVisitorFull},
        {{false, true, true, true}, 2.0, CGameEngine::kVisitorShort},
        {{false, true, false, true}, 3.0, CGameEngine::kHomeFull},
        {{false, false, false, true}, 2.0, CGameEngine::kHomeShort},
        {{false, false, false, false}, 1.0, -1},
    };
    for (const auto& c : cases) {
        for (const auto& [u, wanted] : {std::pair{c.boost - 0.1, true}, std::pair{c.boost + 0.1, false}}) {
            for (int i = 0; i < 4; ++i)
                engine->m_bTimeoutJustCalled[i] = c.flags[i];
            R(1).possessionFigure = 1.0;  // neutral coach, drive: sel = boost × 1
            ScriptedRandom script;
            script.Real(15, u);
            if (!wanted)
                script.Real(15, 14.0);
            bool accepted = false, three = false;
            engine->PickActingPlayer(1, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kDrive, three);
            EXPECT_EQ(accepted, wanted) << "boost " << c.boost << " u " << u;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(engine->m_bTimeoutJustCalled[i], i == c.cleared ? false : c.flags[i])
                    << "boost " << c.boost << " flag " << i;
        }
    }
}

TEST_F(PickActingPlayerTest, ThreePointModeFromTheTeamBudget)
{
    CTeamGameRatings& t = Team(1);
    t.freeThrowTripsPer48 = t.turnoversPer48 = t.threePointAttemptsPer48 = t.twoPointAttemptsPer48 =
        1.0;  // RandomReal(4)
    t.attemptFigure = 3.0;
    // Three-point weights: three + three / shots × turnovers.
    SetPossession(1, 2, 1, 2, 9);  // 1 + 0.5 × 2 = 2
    SetPossession(2, 0, 5, 1, 9);  // no two-point attempts: weight 0
    SetPossession(3, 4, 2, 0, 9);  // 2
    SetPossession(4, 1, 0, 3, 9);  // 0
    SetPossession(5, 1, 1, 1, 9);  // 2
    ScriptedRandom script;
    script.Real(4, 2.0).Real(6, 3.0);
    bool accepted = false, three = false;
    EXPECT_EQ(engine->PickActingPlayer(0, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kThree, three), 3);
    EXPECT_TRUE(three);
    EXPECT_EQ(script.Left(), 0u);
    EXPECT_DOUBLE_EQ(t.attemptFigure, 2.0);  // 3 - 2 = 1, raised to 2

    // With home court the visitors' term is +0.3 on the turnovers: slot 1 weighs 2.15, slot 3
    // 2.15, slot 5 2.3 (6.6 in all).
    ScriptedRandom home;
    home.Real(4, 1.0).Real(6.6, 4.25);
    EXPECT_EQ(engine->PickActingPlayer(0, 1, lineup, kHomeCourt, accepted, CGameEngine::kThree, three), 3);
    EXPECT_EQ(home.Left(), 0u);

    // Over budget: no three-point mode, the ordinary weights.
    t.attemptFigure = 1.0;
    ScriptedRandom over;
    over.Real(4, 3.5).Real(14 + 15 + 15 + 13 + 12, 1.0);
    EXPECT_EQ(engine->PickActingPlayer(0, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kThree, three), 1);
    EXPECT_FALSE(three);
    EXPECT_EQ(over.Left(), 0u);
}

TEST_F(PickActingPlayerTest, ZeroWeightsNeverHang)
{
    for (int slot = 1; slot <= 5; ++slot)
        SetPossession(slot, 0, 0, 0, 0);
    {
        ScriptedRandom script;
        script.Real(5, 2.5);  // the five count alike
        bool accepted = false, three = false;
        EXPECT_EQ(engine->PickActingPlayer(0, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kComputerChoice, three),
                  3);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        // Only the refused player has weight: the four others count alike.
        SetPossession(1, 5, 0, 0, 0);
        R(1).possessionFigure = 0;
        ScriptedRandom script;
        script.Real(5, 2.5).Real(4, 0.5);
        bool accepted = true, three = false;
        EXPECT_EQ(engine->PickActingPlayer(1, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kDrive, three), 2);
        EXPECT_FALSE(accepted);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        // Three-point mode over players without two-point attempts: no division by zero.
        Team(1).twoPointAttemptsPer48 = 1;
        Team(1).attemptFigure = 5;
        SetPossession(1, 0, 3, 1, 0);
        ScriptedRandom script;
        script.Real(1, 0.5).Real(5, 4.5);
        bool accepted = false, three = false;
        EXPECT_EQ(engine->PickActingPlayer(0, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kThree, three), 5);
        EXPECT_TRUE(three);
        EXPECT_EQ(script.Left(), 0u);
    }
}

// Shares below zero: a draw over a total that is not positive still reaches a slot with weight
// when there is one (else the heaviest), and counts the five alike only when none has weight.
TEST_F(PickActingPlayerTest, SharesBelowZeroDrawOnlyWhereSomeoneHasWeight)
{
    const struct {
        const char* name;
        double shares[5];
        int draws;  // each at half its range
        int slot;
    } cases[] = {
        {"one below zero, total positive", {-2, 3, 0, 0, 0}, 1, 2},
        {"one below zero, total zero", {-2, 2, 0, 0, 0}, 1, 2},
        {"total below zero, one positive: no draw holds, the heaviest", {-3, 1, 0, 0, 0}, 10000, 2},
        {"all below zero: alike", {-2, -1, 0, 0, 0}, 1, 3},
    };
    for (const auto& c : cases) {
        for (int slot = 1; slot <= 5; ++slot)
            SetPossession(slot, c.shares[slot - 1], 0, 0, 0);
        ScriptedRandom script;
        for (int k = 0; k < c.draws; ++k)
            script.Raw(16384);
        bool accepted = false, three = false;
        EXPECT_EQ(engine->PickActingPlayer(0, 1, lineup, kNoHomeCourt, accepted, CGameEngine::kComputerChoice, three),
                  c.slot)
            << c.name;
        EXPECT_EQ(script.Left(), 0u) << c.name;
    }
}

// ---- Play outcome ---------------------------------------------------------------------------

class PickPlayOutcomeTest : public GameEngineTest {
protected:
    void SetUp() override
    {
        GameEngineTest::SetUp();
        // Intervals of player 1 (fresh, no home court, no steal or support pressure):
        // 1 [0, 4], 2 (4, 6], 3 (6, 7], 4 (7, 8].
        SetPossession(1, 4, 2, 1, 1);
        SetPossession(16, 4, 2, 1, 1);
    }
    int Pick(int actor, bool noThreeOrTurnover = false, bool homeCourt = false, double stealBaseline = 0,
             double supportBaseline = 1, double support = 0, int playType = CGameEngine::kOutside,
             bool threeOnly = false)
    {
        return engine->PickPlayOutcome(actor, noThreeOrTurnover, lineup, homeCourt, stealBaseline, supportBaseline,
                                       support, playType, threeOnly);
    }
};

TEST_F(PickPlayOutcomeTest, DrawLandsInTheOutcomeIntervals)
{
    const struct {
        double u;
        int outcome;
    } cases[] = {{0.0, 1}, {2.0, 1}, {4.0, 1}, {5.0, 2}, {6.5, 3}, {7.5, 4}, {7.99, 4}};
    for (const auto& c : cases) {
        ScriptedRandom script;
        script.Real(8, c.u).Int(5, 2).Int(1025, 1025);
        EXPECT_EQ(Pick(1), c.outcome) << c.u;
        EXPECT_EQ(script.Left(), 0u);
    }
}

TEST_F(PickPlayOutcomeTest, HomeCourtAndFatigueShiftFoulsAndTurnovers)
{
    const struct {
        const char* what;
        int actor;
        bool homeCourt;
        int energy;
        double total, u;
        int outcome;
    } cases[] = {
        {"no home court", 1, false, 0, 8, 6.85, 3},
        {"visitors: fewer fouls, more turnovers", 1, true, 0, 8, 6.85, 4},
        {"home side: more fouls", 16, true, 0, 8, 7.25, 3},
        {"home side: turnover above 7.3", 16, true, 0, 8, 7.35, 4},
        {"tired: foul weight halved", 1, false, -1500, 8, 6.45, 3},
        {"tired: turnovers weigh 1.5", 1, false, -1500, 8, 6.55, 4},
    };
    for (const auto& c : cases) {
        Line(c.actor).energy = c.energy;
        ScriptedRandom script;
        script.Real(c.total, c.u).Int(5, 1).Int(1025, 1025);
        EXPECT_EQ(Pick(c.actor, false, c.homeCourt), c.outcome) << c.what;
        EXPECT_EQ(script.Left(), 0u) << c.what;
        Line(c.actor).energy = 0;
    }
}

TEST_F(PickPlayOutcomeTest, StealPressureAndSupportScaleTheTurnoverWeight)
{
    // Defenders' steals 2 against 0.8333 × 1.2 = 1: tw = 1 + 1 × 1 / 1 = 2 (total 9).
    R(16).stealsPer44 = 1.5;
    R(18).stealsPer44 = 0.5;
    {
        ScriptedRandom script;
        script.Real(9, 7.9).Int(5, 1).Int(1025, 1025);
        EXPECT_EQ(Pick(1, false, false, 1.2), 4);
        EXPECT_EQ(script.Left(), 0u);
    }
    R(16).stealsPer44 = R(18).stealsPer44 = 0;
    {
        // Support 2: v = 0.5, tw = 1 - 0.5 / 0.2 × 1 < 0 is redrawn in [0, 0.6); fw = 1.5.
        ScriptedRandom script;
        script.Real(0.6, 0.3).Real(7.8, 7.4).Int(5, 1).Int(1025, 1025);
        const int outcome = Pick(1, false, false, 0, 1, 2.0);
        EXPECT_EQ(outcome, 3);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        // A foul weight at or below 0 is redrawn in [0, 0.03) before the turnover weight.
        R(1).freeThrowTripsNet = 0;
        ScriptedRandom script;  // visitors with home court: fw = -0.3, tw = 1.3
        script.Real(0.03, 0.02).Real(7.32, 7.1).Int(5, 1).Int(1025, 1025);
        EXPECT_EQ(Pick(1, false, true), 4);
        EXPECT_EQ(script.Left(), 0u);
    }
}

TEST_F(PickPlayOutcomeTest, RestrictedDrawsAreRepeated)
{
    R(1).injuryRisk = 25;  // sqrt 5: injured on x <= 5
    {
        SCOPED_TRACE("put-back: no three, no turnover, no injury");
        ScriptedRandom script;
        script.Real(8, 5).Int(5, 1).Real(8, 7.5).Int(5, 1).Real(8, 6.5).Int(5, 1).Int(1025, 1);
        EXPECT_EQ(Pick(1, true), 3);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        SCOPED_TRACE("called three: only a three or a turnover, the turnover scaled by 2 / 4");
        ScriptedRandom script;  // 1 [0,4], 2 (4,6], 3 (6,7], 4 (7,7.5]
        script.Real(7.5, 2).Int(5, 1).Real(7.5, 6.5).Int(5, 1).Real(7.5, 7.2).Int(5, 1).Int(1025, 1025);
        EXPECT_EQ(Pick(1, false, false, 0, 1, 0, CGameEngine::kOutside, true), 4);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        SCOPED_TRACE("play type 5 draws no three");
        ScriptedRandom script;
        script.Real(8, 5).Int(5, 1).Real(8, 2).Int(5, 1).Int(1025, 1025);
        EXPECT_EQ(Pick(1, false, false, 0, 1, 0, CGameEngine::kThree), 1);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        SCOPED_TRACE("play type 5 where only the turnover may come and has weight: the three stays barred");
        SetPossession(1, 0, 2, 1, 0);  // the foul weight 0 is redrawn as 0: 2 (0, 2], 4 (2, 3]
        ScriptedRandom script;
        script.Raw(0).Real(3, 1).Int(5, 1).Real(3, 2.5).Int(5, 1).Int(1025, 1025);
        EXPECT_EQ(Pick(1, false, false, 0, 1, 0, CGameEngine::kThree), 4);
        EXPECT_EQ(script.Left(), 0u);
    }
}

TEST_F(PickPlayOutcomeTest, InjuryRoll)
{
    const struct {
        int risk, x;
        bool injured;
    } cases[] = {{25, 5, true}, {25, 6, false},         {27, 5, true},        {27, 6, false}, {1, 1, true},
                 {1, 2, false}, {0, 1, false},          {-4, 1, false},       {35, 5, true},  {35, 6, false},
                 {36, 6, true}, {1050624, 1025, false}, {1050625, 1025, true}};
    for (const auto& c : cases) {
        R(1).injuryRisk = c.risk;
        ScriptedRandom script;
        script.Real(8, 2).Int(5, 1).Int(1025, c.x);
        EXPECT_EQ(Pick(1), c.injured ? CGameEngine::kInjury : CGameEngine::kTwoPointAttempt) << c.risk << " " << c.x;
        EXPECT_EQ(script.Left(), 0u);
    }
}

TEST_F(PickPlayOutcomeTest, ZeroDenominatorsGiveNoWeight)
{
    {
        SCOPED_TRACE("a lineup without turnovers: no steal pressure term");
        for (int slot = 1; slot <= 5; ++slot)
            R(slot).turnoversNet = 0;
        ScriptedRandom script;  // tw = 0 is redrawn: 0.3; total 7.3
        script.Real(0.6, 0.3).Real(7.3, 7.1).Int(5, 1).Int(1025, 1025);
        EXPECT_EQ(Pick(1, false, false, 1.0), 4);
        EXPECT_EQ(script.Left(), 0u);
        R(1).turnoversNet = 1;
    }
    {
        SCOPED_TRACE("no support baseline: the support only adds to the fouls");
        ScriptedRandom script;  // fw = 1.25: 3 (6, 7.25], 4 (7.25, 8.25]
        script.Real(8.25, 7.5).Int(5, 1).Int(1025, 1025);
        EXPECT_EQ(Pick(1, false, false, 0, 0, 1.0), 4);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        SCOPED_TRACE("called three by a player without two-point attempts: no turnover weight");
        R(1).twoPointAttemptsNet = 0;  // 2 (0, 2], 3 (2, 3], 4 none
        ScriptedRandom script;
        script.Real(3, 2.5).Int(5, 1).Real(3, 1.0).Int(5, 1).Int(1025, 1025);
        EXPECT_EQ(Pick(1, false, false, 0, 1, 0, CGameEngine::kOutside, true), 2);
        EXPECT_EQ(script.Left(), 0u);
    }
}

TEST_F(PickPlayOutcomeTest, FallbackNeverGivesAnInjury)
{
    // Weights that hold no draw (not a number) leave the fallback slot; a fallback of 5 is
    // drawn again rather than taken as an injury.
    R(1).twoPointAttemptsNet = std::numeric_limits<double>::quiet_NaN();
    R(1).injuryRisk = 0;
    ScriptedRandom script;
    script.Raw(100).Int(5, 5).Raw(100).Int(5, 3).Int(1025, 1);
    EXPECT_EQ(Pick(1), 3);
    EXPECT_EQ(script.Left(), 0u);
}

TEST_F(PickPlayOutcomeTest, ImpossibleRestrictionsDoNotHang)
{
    SeedRandom(5);
    // Both restricting flags (a caller's mistake) accept nothing: the draw is taken as it falls.
    for (int i = 0; i < 50; ++i) {
        const int outcome = Pick(1, true, false, 0, 1, 0, CGameEngine::kOutside, true);
        EXPECT_GE(outcome, 1);
        EXPECT_LE(outcome, 4);
    }
    // A called three by a player with no three and no turnover weight.
    SetPossession(1, 4, 0, 0, 1);
    for (int i = 0; i < 50; ++i) {
        const int outcome = Pick(1, false, false, 0, 1, 0, CGameEngine::kOutside, true);
        EXPECT_GE(outcome, 1);
        EXPECT_LE(outcome, 4);
    }
}

// ---- Consistency and chance rolls -------------------------------------------------------------

TEST_F(GameEngineTest, ConsistentRollsCycleThroughTheBins)
{
    // Consistency 5: n = 0 × m - 1, raised to 3: four bins of 250.
    Player(3).consistency = 5;
    CGameEngine::RollHistory history = {};
    const struct {
        std::vector<int> draws;
        bool made;
        int marks[4];
    } rolls[] = {
        {{100}, true, {1, 0, 0, 0}},       {{300}, true, {1, 1, 0, 0}},
        {{120, 600}, false, {1, 1, 1, 0}},                              // 120 falls in a used quarter
        {{1000}, false, {1, 1, 1, 1}},     {{50}, true, {1, 0, 0, 0}},  // all four used: a new cycle
        {{250, 501}, false, {1, 0, 1, 0}},                              // 250 is the first quarter's last
    };
    for (const auto& roll : rolls) {
        ScriptedRandom script;
        for (int x : roll.draws)
            script.Int(1000, x);
        EXPECT_EQ(engine->RollConsistentChance(500, 10, 3, history), roll.made);
        EXPECT_EQ(script.Left(), 0u);
        for (int bin = 0; bin < 4; ++bin)
            EXPECT_EQ(history[3][bin], roll.marks[bin]) << "bin " << bin;
        EXPECT_EQ(history[3][4], 0);
    }
}

TEST_F(GameEngineTest, ConsistentRollBinsFollowConsistencyAndMultiplier)
{
    // n = ((5 - consistency) / 2) × m - 1: consistency 1 and m 3 give 6 bins of 166.67.
    Player(2).consistency = 1;
    CGameEngine::RollHistory history = {};
    ScriptedRandom script;
    script.Int(1000, 167).Int(1000, 167).Int(1000, 168).Int(1000, 1000);
    engine->RollConsistentChance(1000, 3, 2, history);
    engine->RollConsistentChance(1000, 3, 2, history);
    engine->RollConsistentChance(1000, 3, 2, history);
    EXPECT_EQ(script.Left(), 0u);
    EXPECT_EQ(history[2][0], 1);
    EXPECT_EQ(history[2][1], 1);
    EXPECT_EQ(history[2][5], 1);
    EXPECT_EQ(history[2][6], 0);

    // Consistency 2 (or 3) and m 8: 8 bins of 125.
    Player(4).consistency = 2;
    ScriptedRandom eight;
    eight.Int(1000, 126).Int(1000, 1000);
    engine->RollConsistentChance(1000, 8, 4, history);
    engine->RollConsistentChance(1000, 8, 4, history);
    EXPECT_EQ(history[4][1], 1);
    EXPECT_EQ(history[4][7], 1);
    EXPECT_EQ(history[4][8], 0);
}

TEST_F(GameEngineTest, ConsistentRollNeverWritesPastItsRow)
{
    // Consistency 1 and a large multiplier ask for 2 × 1000 bins: the row keeps 100.
    struct Guarded {
        CGameEngine::RollHistory history;
        char after[4096];
    };
    auto table = std::make_unique<Guarded>();
    Player(30).consistency = 1;
    Player(29).consistency = -400;  // (5 + 400) / 2 = 202 per unit of multiplier
    SeedRandom(99);
    for (int roll = 1; roll <= 100; ++roll) {
        engine->RollConsistentChance(500, 1000, 30, table->history);
        engine->RollConsistentChance(500, 1, 29, table->history);
    }
    for (int bin = 0; bin < CGameEngine::kHistoryMarks; ++bin) {
        EXPECT_EQ(table->history[30][bin], 1) << bin;  // 100 rolls used every bin once
        EXPECT_EQ(table->history[29][bin], 1) << bin;
    }
    for (char c : table->after)
        ASSERT_EQ(c, 0);
    for (int p = 0; p < 29; ++p)
        for (char c : table->history[p])
            ASSERT_EQ(c, 0);
    engine->RollConsistentChance(500, 1000, 30, table->history);  // a new cycle
    int marks = 0;
    for (char c : table->history[30])
        marks += c;
    EXPECT_EQ(marks, 1);
}

TEST_F(GameEngineTest, ChanceRollsAgainstFatigue)
{
    CGameEngine::RollHistory history = {};
    const struct {
        int energy, chance, x;
        bool made;
    } cases[] = {{0, 500, 500, true},       {0, 500, 501, false}, {-1500, 1000, 500, true},
                 {-1500, 1000, 501, false}, {0, 0, 1, false},     {0, 1000, 1000, true}};
    for (const auto& c : cases) {
        Line(6).energy = c.energy;
        {
            ScriptedRandom script;
            script.Int(1000, c.x);
            EXPECT_EQ(engine->RollChance(c.chance, 6), c.made) << c.chance << " " << c.x;
        }
        {
            std::fill(&history[6][0], &history[6][0] + 100, 0);
            ScriptedRandom script;
            script.Int(1000, c.x);
            EXPECT_EQ(engine->RollConsistentChance(c.chance, 1, 6, history), c.made);
        }
    }
}

// ---- Rebounds, fouls, assists, steals, blocks -------------------------------------------------

TEST_F(GameEngineTest, JumpBall)
{
    ScriptedRandom script;
    script.Int(2, 2).Int(2, 1);
    EXPECT_EQ(engine->JumpBallWinner(), 2);
    EXPECT_EQ(engine->JumpBallWinner(), 1);
}

TEST_F(GameEngineTest, ReboundTeamWeighsOffenceAgainstDefence)
{
    R(1).offensiveReboundsPer48 = 3;
    R(2).offensiveReboundsPer48 = 1;
    R(16).defensiveReboundsPer48 = 4;
    R(17).offensiveReboundsPer48 = 50;  // offensive rates of the defence do not count
    const struct {
        int energy;
        double total, u;
        int side;
    } cases[] = {{0, 8, 4.0, 1}, {0, 8, 4.1, 2}, {0, 8, 0.0, 1}, {-1500, 6.5, 2.4, 1}, {-1500, 6.5, 2.6, 2}};
    for (const auto& c : cases) {
        Line(1).energy = c.energy;
        ScriptedRandom script;
        script.Real(c.total, c.u);
        EXPECT_EQ(engine->PickReboundTeam(1, lineup), c.side) << c.u;
        EXPECT_EQ(script.Left(), 0u);
    }
}

TEST_F(GameEngineTest, RebounderDrawsTheSlotThenTheFallback)
{
    R(3).offensiveReboundsPer48 = 2;
    R(5).offensiveReboundsPer48 = 2;
    R(17).defensiveReboundsPer48 = 1;
    {
        ScriptedRandom script;  // offensive: 0, 0, 2, 2, 4
        script.Real(4, 3.0).Int(5, 1);
        EXPECT_EQ(engine->PickRebounder(1, lineup, 1), 5);
        EXPECT_EQ(script.Left(), 0u);
    }
    {
        ScriptedRandom script;  // defensive rebound by the home side
        script.Real(1, 0.5).Int(5, 1);
        EXPECT_EQ(engine->PickRebounder(1, lineup, 2), 2);
    }
    {
        ScriptedRandom script;  // no home offensive rates: the fallback
        script.Raw(0).Int(5, 4);
        EXPECT_EQ(engine->PickRebounder(2, lineup, 2), 4);
        EXPECT_EQ(script.Left(), 0u);
    }
}

// Weights that are not all positive: a slot's interval (C(i-1), Ci] may be empty or overlap a
// later one. The first slot whose interval holds the draw wins; none holding it gives the fallback.
TEST_F(GameEngineTest, WeightedPickTakesTheFirstIntervalHoldingTheDraw)
{
    struct Case {
        const char* what;
        double rates[5];
        double u;
        int slot;
    };
    const Case cases[] = {
        {"slots 1 and 3 both hold it", {3, -2, 2, 0, 0}, 2.0, 1},
        {"a draw of 0 past a negative bound", {-1, 3, 0, 0, 0}, 0.0, 2},
        {"empty intervals are passed over", {1, 1, 0, 0, 1}, 2.5, 5},
        {"the last interval holds it only", {2, -1, 0, 0, 1}, 1.5, 1},
        {"no interval holds it", {-1, 0, 0, 0, 0}, -0.5, 4},
    };
    for (const Case& c : cases) {
        double total = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            R(P(1, slot)).offensiveReboundsPer48 = c.rates[slot - 1];
            total += c.rates[slot - 1];
        }
        ScriptedRandom script;
        script.Real(total, c.u).Int(5, 4);
        EXPECT_EQ(engine->PickRebounder(1, lineup, 1), c.slot) << c.what;
        EXPECT_EQ(script.Left(), 0u) << c.what;
    }
}

// The rebound in one call makes the draws of the two picks, in their order, and gives their results.
TEST_F(GameEngineTest, ReboundInOneCallIsTheTeamThenTheRebounder)
{
    FillEngineRatings(*engine);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const int offense = 1 + seed % 2;
        SeedRandom(seed);
        const int side = engine->PickReboundTeam(offense, lineup);
        const int slot = engine->PickRebounder(offense, lineup, side);
        const int next = RandomInt(1000);
        SeedRandom(seed);
        int side2 = 0;
        EXPECT_EQ(engine->PickRebound(offense, lineup, side2), slot) << seed;
        EXPECT_EQ(side2, side) << seed;
        EXPECT_EQ(RandomInt(1000), next) << seed;
    }
}

TEST_F(GameEngineTest, FoulerWeighsFatigueAndFoulTrouble)
{
    for (int slot = 1; slot <= 5; ++slot)
        R(P(2, slot)).foulsPer48 = 1.0;
    Line(16).fouls = 5;       // in foul trouble: 2/3
    Line(18).energy = -1500;  // tired: 1.5
    // Bounds 0.667, 1.667, 3.167, 4.167, 5.167.
    const struct {
        double u;
        int slot;
    } cases[] = {{0.6, 1}, {0.7, 2}, {1.6, 2}, {3.1, 3}, {3.2, 4}, {5.1, 5}};
    for (const auto& c : cases) {
        ScriptedRandom script;
        script.Real(5.1666666666666667, c.u).Int(5, 1);
        EXPECT_EQ(engine->PickFouler(2, lineup), c.slot) << c.u;
        EXPECT_EQ(script.Left(), 0u);
    }
    for (int slot = 1; slot <= 5; ++slot)
        R(P(2, slot)).foulsPer48 = 0;
    ScriptedRandom script;
    script.Raw(0).Int(5, 3);
    EXPECT_EQ(engine->PickFouler(2, lineup), 3);
}

TEST_F(GameEngineTest, AssisterAmongTheActorsTeammates)
{
    // Every player's scoring value is 2 × 500 / 1000 = 1, so each teammate's weight is
    // assists / (5 - 1).
    for (int slot = 1; slot <= 5; ++slot) {
        R(slot).twoPointAttemptsNet = 2;
        R(slot).twoPointPctNet = 500;
    }
    R(1).assistsPer48 = 40;  // the actor: never his own assister
    R(2).assistsPer48 = 0.4;
    R(3).assistsPer48 = 0.8;
    const struct {
        double u;
        int slot;
    } cases[] = {{0.0, 0}, {0.05, 2}, {0.1, 2}, {0.25, 3}, {0.31, 0}, {0.99, 0}};
    for (const auto& c : cases) {
        ScriptedRandom script;
        script.Real(1.0, c.u);
        EXPECT_EQ(engine->PickAssister(1, lineup, 1), c.slot) << c.u;
        EXPECT_EQ(script.Left(), 0u);
    }

    // A sum above 9/11 widens the range to sum × 11/9: 2.0 → 2.444.
    for (int slot = 2; slot <= 5; ++slot)
        R(slot).assistsPer48 = 2.0;
    for (const auto& [u, slot] : {std::pair{1.9, 5}, std::pair{2.1, 0}, std::pair{0.4, 2}}) {
        ScriptedRandom script;
        script.Real(2.0 * 1.222222222222222, u);
        EXPECT_EQ(engine->PickAssister(1, lineup, 1), slot) << u;
    }
}

TEST_F(GameEngineTest, AssisterWithoutScoringValueGivesNoWeight)
{
    R(2).assistsPer48 = R(3).assistsPer48 = 5;
    {
        // Nobody scores: every denominator is 0.
        ScriptedRandom script;
        script.Real(1.0, 0.01);
        EXPECT_EQ(engine->PickAssister(1, lineup, 1), 0);
    }
    {
        // Only slot 2 scores: his own denominator is 0, slot 3's is 1.
        R(2).twoPointAttemptsNet = 1;
        R(2).twoPointPctNet = 1000;
        R(3).assistsPer48 = 0.5;
        ScriptedRandom script;
        script.Real(1.0, 0.3);
        EXPECT_EQ(engine->PickAssister(1, lineup, 1), 3);
    }
}

TEST_F(GameEngineTest, StealerAgainstTheBallHandlersTurnovers)
{
    R(16).stealsPer44 = 1;
    R(18).stealsPer44 = 1;
    R(1).turnoversPer48 = 4;
    R(19).turnoversPer48 = 50;  // the stealers' own turnovers do not count
    const struct {
        double u;
        int slot;
    } cases[] = {{0.0, 1}, {0.5, 1}, {1.5, 3}, {1.99, 3}, {2.0, 0}, {3.9, 0}};
    for (const auto& c : cases) {
        ScriptedRandom script;
        script.Real(4, c.u);
        EXPECT_EQ(engine->PickStealer(2, lineup), c.slot) << c.u;
        EXPECT_EQ(script.Left(), 0u);
    }
    // Tired ball handlers lose the ball more: 4 × 1.5 = 6.
    Line(1).energy = -1500;
    ScriptedRandom script;
    script.Real(6, 5.9);
    EXPECT_EQ(engine->PickStealer(2, lineup), 0);
}

TEST_F(GameEngineTest, BlockerDrawsTheFallbackFirst)
{
    R(17).blocksPer48 = 1.0;          // B = 0.96 on a two
    R(1).twoPointAttemptsPer48 = 10;  // misses 10 - 500 × 10 × 0.001 = 5
    R(1).twoPointPct = 500;
    R(2).threePointAttemptsPer48 = 4;  // three misses 4 - 250 × 4 × 0.001 = 3
    R(2).threePointPct = 250;
    const struct {
        bool three;
        double q;
        std::vector<int> raws;  // fallback, then u
        int slot;
    } cases[] = {
        {false, 25, {ScriptedRandom::RawForInt(5, 4), ScriptedRandom::RawForReal(5, 0.5)}, 2},
        {false, 25, {ScriptedRandom::RawForInt(5, 4), ScriptedRandom::RawForReal(5, 1.0)}, 0},
        {false, 25, {ScriptedRandom::RawForInt(5, 4), 0}, 4},  // u = 0: the fallback
        {true, 25, {ScriptedRandom::RawForInt(5, 1), ScriptedRandom::RawForReal(3, 0.03)}, 2},
        {true, 25, {ScriptedRandom::RawForInt(5, 1), ScriptedRandom::RawForReal(3, 0.05)}, 0},
        // A league figure of 0: the same shares, no division by zero.
        {false, 0, {ScriptedRandom::RawForInt(5, 4), ScriptedRandom::RawForReal(5, 0.5)}, 2},
        {false, 0, {ScriptedRandom::RawForInt(5, 4), ScriptedRandom::RawForReal(5, 2.0)}, 0},
    };
    for (const auto& c : cases) {
        ScriptedRandom script;
        for (int r : c.raws)
            script.Raw(r);
        EXPECT_EQ(engine->PickBlocker(2, lineup, c.three, c.q), c.slot) << c.three << " " << c.q;
        EXPECT_EQ(script.Left(), 0u);
    }
}

// ---- Sums and support ---------------------------------------------------------------------------

TEST_F(GameEngineTest, SupportTermFromTeammatesOpenMenAndTheActorsRating)
{
    Player(2).supportingCast = 60;                     // base = 60 × 0.2 - 9.9 = 2.1
    Player(2).baseDerived[kDerivedOverAverage] = 100;  // the actor's own figure is not added
    Player(1).baseDerived[kDerivedOverAverage] = 1.0;
    Player(3).baseDerived[kDerivedOverAverage] = 2.0;
    Line(3).energy = -1500;  // counts half
    Player(4).baseDerived[kDerivedOverAverage] = -0.5;
    Player(5).baseDerived[kDerivedOverAverage] = 0.5;
    engine->m_dOpenManBonus = 0.3;
    EXPECT_NEAR(engine->ComputeSupportTerm(2, 1, lineup), (2.0 + 0.3 - 2.1) * 0.25, 1e-12);
}

TEST_F(GameEngineTest, RateSumsOverTheFiveOnCourt)
{
    for (int slot = 1; slot <= 5; ++slot) {
        R(P(1, slot)).blocksPer48 = slot;
        R(P(1, slot)).stealsPer44 = 0.5 * slot;
        R(P(1, slot)).turnoversNet = slot;
        R(P(2, slot)).blocksPer48 = 10 * slot;
        R(P(2, slot)).stealsPer44 = 2 * slot;
        R(P(2, slot)).turnoversNet = 3 * slot;
    }
    R(6).blocksPer48 = R(21).stealsPer44 = R(7).turnoversNet = 1000;  // on the bench
    EXPECT_DOUBLE_EQ(engine->SumBlockRates(1, lineup), 150);
    EXPECT_DOUBLE_EQ(engine->SumBlockRates(2, lineup), 15);
    EXPECT_DOUBLE_EQ(engine->SumStealRates(3, lineup), 30);
    EXPECT_DOUBLE_EQ(engine->SumStealRates(17, lineup), 7.5);
    EXPECT_DOUBLE_EQ(engine->SumTurnoverRates(3, lineup, false), 15);
    EXPECT_DOUBLE_EQ(engine->SumTurnoverRates(3, lineup, true), 15 + 1.5);
    EXPECT_DOUBLE_EQ(engine->SumTurnoverRates(20, lineup, true), 45 - 1.5);
}

// What the coach reshuffles a five by; each read first as it was, then after a rating write.
TEST_F(GameEngineTest, TheCoachsReshuffleFigures)
{
    const struct {
        double assists, turnovers, passing;
    } cases[] = {{6, 3, 2}, {0, 3, 0}, {4, 0, 1e9}, {0, 0, 0}, {2.5, 10, 0.25}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine->PassingRatio(9), 0.0);
        EXPECT_EQ(engine->BlockFigure(9), 0.0);
        EXPECT_EQ(engine->DefReboundFigure(9), 0.0);
        R(9).assistsPer48 = c.assists;
        R(9).turnoversPer48 = c.turnovers;
        R(9).blocksPer48 = c.turnovers + 1;
        R(9).defensiveReboundsPer48 = c.assists + 1;
        EXPECT_EQ(engine->PassingRatio(9), c.passing) << c.assists << " / " << c.turnovers;
        EXPECT_EQ(engine->BlockFigure(9), c.turnovers + 1);
        EXPECT_EQ(engine->DefReboundFigure(9), c.assists + 1);
        R(9) = CPlayerGameRatings();
    }
}

// ---- What the draws read after a change -------------------------------------------------------

namespace {

// Every rating-reading draw and sum once, with the generator seeded, and the coach's figures
// of the fives: what each gives.
std::vector<double> DrawRound(CGameEngine& e, const CGameEngine::LineupTable& lineup, unsigned seed)
{
    SeedRandom(seed);
    std::vector<double> out;
    for (int side = 1; side <= 2; ++side) {
        bool accepted = false;
        bool three = false;
        const int actor = e.PickActingPlayer(0, side, lineup, kHomeCourt, accepted, CGameEngine::kOutside, three);
        out.push_back(actor);
        out.push_back(e.PickPlayOutcome(lineup[side][actor], false, lineup, kHomeCourt, 6, 14, 0.5,
                                        CGameEngine::kOutside, false));
        out.push_back(e.PickAssister(side, lineup, actor));
        const int reboundSide = e.PickReboundTeam(side, lineup);
        out.push_back(reboundSide);
        out.push_back(e.PickRebounder(side, lineup, reboundSide));
        int side2 = 0;
        out.push_back(e.PickRebound(side, lineup, side2));
        out.push_back(side2);
        out.push_back(e.PickBlocker(side, lineup, false, 5.0));
        out.push_back(e.PickBlocker(side, lineup, true, 5.0));
        out.push_back(e.PickStealer(side, lineup));
        out.push_back(e.PickFouler(side, lineup));
        out.push_back(e.SumBlockRates(side, lineup));
        out.push_back(e.SumStealRates(lineup[side][1], lineup));
        out.push_back(e.SumTurnoverRates(lineup[side][1], lineup, kHomeCourt));
        for (int slot = 1; slot <= 5; ++slot) {
            out.push_back(e.PassingRatio(lineup[side][slot]));
            out.push_back(e.BlockFigure(lineup[side][slot]));
            out.push_back(e.DefReboundFigure(lineup[side][slot]));
        }
    }
    return out;
}

}  // namespace

// The draws read the ratings and energies through figures the engine keeps: a rating write, a
// new game, a substitution and an energy change must each leave the draws exactly as a fresh
// engine's with the same records.
TEST_F(GameEngineTest, DrawsAfterAChangeMatchAFreshEngine)
{
    const CStaffMember* const noStaff[3] = {nullptr, nullptr, nullptr};
    struct Case {
        const char* name;
        void (*change)(CGameEngine&, CGameEngine::LineupTable&);
        double freshScale;  // 0: the fresh engine's records stay blank
        bool substituted;
    };
    const Case cases[] = {
        {"a rating write, then RatingsChanged",
         [](CGameEngine& e, CGameEngine::LineupTable&) { FillEngineRatings(e, 1.7); }, 1.7, false},
        {"Restart blanks the records",
         [](CGameEngine& e, CGameEngine::LineupTable&) {
             const CStaffMember* const none[3] = {nullptr, nullptr, nullptr};
             e.Restart(none);
         },
         0, false},
        {"a substitution on each side",
         [](CGameEngine&, CGameEngine::LineupTable& five) {
             std::swap(five[1][2], five[1][4]);
             five[2][3] = 24;
         },
         1.0, true},
        {"energy writes, then EnergyChanged",
         [](CGameEngine& e, CGameEngine::LineupTable&) {
             for (int p = 1; p <= 30; ++p)
                 e.m_pLines[p].energy -= 400 + 97 * p;
             e.EnergyChanged();
         },
         1.0, false},
        {"energy set player by player, tired and rested",
         [](CGameEngine& e, CGameEngine::LineupTable&) {
             for (int p = 1; p <= 30; ++p)
                 e.SetEnergy(p, p % 3 == 0 ? 700 : -90 * p);
         },
         1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameEngine::LineupTable five = {};
        std::copy(&lineup[0][0], &lineup[0][0] + 18, &five[0][0]);
        CGameEngine changed(noStaff);
        FillEngineRatings(changed, 1.0);
        for (unsigned seed = 1; seed <= 20; ++seed)
            DrawRound(changed, five, seed);
        c.change(changed, five);

        CGameEngine fresh(noStaff);
        if (c.freshScale != 0)
            FillEngineRatings(fresh, c.freshScale);
        for (int p = 1; p <= 30; ++p)
            fresh.m_pLines[p].energy = changed.m_pLines[p].energy;
        fresh.EnergyChanged();
        if (c.substituted) {
            EXPECT_NE(DrawRound(fresh, five, 1), DrawRound(fresh, lineup, 1));
        }
        for (unsigned seed = 1; seed <= 40; ++seed)
            EXPECT_EQ(DrawRound(changed, five, seed), DrawRound(fresh, five, seed)) << seed;
    }
}
