#include <gtest/gtest.h>

#include "model/Random.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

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
    SetRandomSource(nullptr);
}

TEST(Random, RunSeedReplaysEverySeedingAndDifferentSeedsDiffer)
{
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
