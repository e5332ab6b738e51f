/*
 * Pins the draw functions in two ways: fixed seeds must give repeatable sequences, and a scripted
 * source feeds chosen raw draws so that the bounds can be tested exactly. The random source and
 * the run seed are state shared behind free functions, so a test that sets one puts it back before
 * it ends. The last test compares the precomputed cut of CutOfRealDraw with a real draw over the
 * raw range 0 to 32767.
 */
#include <gtest/gtest.h>

#include "model/Random.h"

#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Answers the same raw value on each draw, so a test knows the exact input behind a result.
class ScriptedDraws : public IRandomSource {
public:
    explicit ScriptedDraws(int value) : m_nValue(value) {}
    int Next() override { return m_nValue; }

private:
    int m_nValue;
};

}  // namespace

TEST(Random, SeedOneGivesTheKnownSequence)
{
    SeedRandom(1);
    const int expected[] = {1, 57, 20, 81, 59, 48};
    for (int value : expected)
        EXPECT_EQ(RandomInt(100), value);
}

TEST(Random, RandomIntStaysInItsRange)
{
    SeedRandom(7);
    bool seen[6] = {};
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(RandomInt(1), 1);
        const int n = RandomInt(5);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 5);
        // The two assertions above leave the test on a value outside 1 to 5, so n cannot index
        // past seen.
        seen[n] = true;
    }
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(seen[n]) << n;
    EXPECT_EQ(RandomInt(0), 1);
}

TEST(Random, HighestDrawStaysBelowTheBound)
{
    ScriptedDraws top(32767);
    SetRandomSource(&top);
    EXPECT_LT(RandomReal(1.0), 1.0);
    EXPECT_EQ(RandomInt(100), 100);
    EXPECT_EQ(RandomInt(0), 1);
    // top lives in this test's frame, so it must be unhooked before it goes out of scope.
    SetRandomSource(nullptr);
}

TEST(Random, RunSeedReplaysEverySeedingAndDifferentSeedsDiffer)
{
    // One run takes 3 seedings of 4 draws each: entries 0 to 3 come from the first engine, 4 to 7
    // from the second.
    auto draws = [](unsigned runSeed) {
        SetRunSeed(runSeed);
        std::vector<int> seen;
        for (int engine = 0; engine < 3; ++engine) {
            SeedRandomFromClock();
            for (int i = 0; i < 4; ++i)
                seen.push_back(NextRandom());
        }
        ClearRunSeed();
        return seen;
    };
    const std::vector<int> first = draws(42);
    EXPECT_EQ(draws(42), first);
    EXPECT_NE(draws(43), first);
    // Each engine of the run starts somewhere else.
    EXPECT_NE(std::vector<int>(first.begin(), first.begin() + 4),
              std::vector<int>(first.begin() + 4, first.begin() + 8));
    EXPECT_FALSE(RunSeeded());
}

TEST(Random, RunSeedFromTheEnvironmentTakesOnlyANumber)
{
    // 4294967295 is the largest 32-bit unsigned value and passes; one more must be refused, not
    // wrapped to 0.
    const std::pair<const char*, bool> cases[] = {
        {"17", true},  {"0", true},      {"4294967295", true}, {"4294967296", false},           {"", false},
        {"-3", false}, {"12abc", false}, {" 5", false},        {"99999999999999999999", false},
    };
    for (const auto& [text, accepted] : cases) {
        setenv("KOR_SEED", text, 1);
        EXPECT_EQ(SetRunSeedFromEnvironment(), accepted) << text;
        EXPECT_EQ(RunSeeded(), accepted) << text;
        ClearRunSeed();
    }
    unsetenv("KOR_SEED");
    EXPECT_FALSE(SetRunSeedFromEnvironment());
    EXPECT_FALSE(RunSeeded());
}

TEST(Random, DrawCutAnswersAsTheRealDrawForEveryRawDraw)
{
    // Playing times as the coach's rotation plans them (the starter's, the backup's), the odd
    // ones too: none, negative, a sum below zero, tiny (so small its real draws come in coarse
    // steps), huge, infinite, not a number.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, double> plans[] = {
        {26.6667, 15.75}, {34.1, 0.3}, {20, 20},    {0, 24},       {-4.5, 30.75},      {32, -6.2},
        {-3, -9.5},       {0, 0},      {1e-310, 0}, {1e-320, 0},   {5e300, 1},         {inf, 3},
        {-inf, 3},        {12, inf},   {nan, 8},    {17.3, -17.3}, {1.0 / 3, 2.0 / 3},
    };
    std::vector<std::pair<double, double>> cases;  // the draw's bound, a threshold
    for (const auto& [m0, m2] : plans) {
        const double m0p = m0 > 0 ? m0 : 0.0;
        // For 26.6667 and 15.75 the bound is 42.4167 and the first three thresholds are 26.6667,
        // 37.1667 and 40.6667.
        for (double threshold :
             {m0p, m0p + m2 * 2 / 3, m0p + m2 * 8 / 9, 0.0, -0.0, (m0 + m2) / 3, m0 + m2, -inf, inf, nan})
            cases.emplace_back(m0 + m2, threshold);
    }
    for (const auto& [x, threshold] : cases) {
        const DrawCut cut = CutOfRealDraw(x, threshold);
        for (int raw = 0; raw <= 32767; ++raw) {
            ScriptedDraws draw(raw);
            SetRandomSource(&draw);
            // A comparison with NaN is false, so under a NaN threshold the cut has to refuse each
            // raw draw.
            const bool passes = RandomReal(x) >= threshold;
            SetRandomSource(nullptr);
            if (cut.Passes(raw) != passes) {
                ADD_FAILURE() << "x " << x << " threshold " << threshold << " raw " << raw;
                // One failure per pair is enough; a wrong cut could otherwise report up to 32768
                // times.
                break;
            }
        }
    }
}
