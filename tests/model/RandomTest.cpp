#include <gtest/gtest.h>

#include "model/Random.h"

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
