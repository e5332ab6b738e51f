// The main of every test program: the toolkit's warnings fail the tests, and every test starts
// from the same seeded generator.
#include "files/LargestSizes.h"
#include "model/Random.h"
#include "support/ToolkitWarnings.h"

#include <gtest/gtest.h>

namespace {

// Without it a test that draws from a clock-seeded generator passes or fails by the clock: a
// rare draw turns a run red that the next run passes. Seeded runs also fix the seeds the
// game engines and schedulers take.
class SeedEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { SetRunSeed(20261216); }
    void OnTestEnd(const ::testing::TestInfo&) override { ClearRunSeed(); }
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    FailTestsOnToolkitWarnings();
    InstallLargestLeagueFileSizes();  // as the program's document does
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedEveryTest);
    return RUN_ALL_TESTS();
}
