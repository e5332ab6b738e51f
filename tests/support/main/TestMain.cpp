// The main of every test program: the toolkit's warnings fail the tests, and every test starts
// from the same seeded generator, with no save of a run that the clock would time.
#include "support/main/TestMain.h"
#include "doc/KorDoc.h"
#include "files/LargestSizes.h"
#include "model/Random.h"
#include "support/TempDir.h"
#include "support/ToolkitWarnings.h"

#include <gtest/gtest.h>

namespace {

std::chrono::steady_clock::duration g_shippedRunSaveInterval{};

// Without it a test that draws from a clock-seeded generator passes or fails by the clock: a
// rare draw turns a run red that the next run passes. Seeded runs also fix the seeds the
// game engines and schedulers take. So would the saves a run makes every few seconds: a slow
// machine would put them elsewhere in the run than a fast one (a test asks for them itself).
class SeedEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        SetRunSeed(20261216);
        CKorDoc::s_runSaveInterval = std::chrono::steady_clock::duration::max();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        ClearRunSeed();
        CKorDoc::s_runSaveInterval = g_shippedRunSaveInterval;
        CKorDoc::s_clock = &std::chrono::steady_clock::now;
    }
};

}  // namespace

std::chrono::steady_clock::duration ShippedRunSaveInterval() { return g_shippedRunSaveInterval; }

int main(int argc, char** argv)
{
    g_shippedRunSaveInterval = CKorDoc::s_runSaveInterval;  // before any test sets its own
    ::testing::InitGoogleTest(&argc, argv);
    FailTestsOnToolkitWarnings();
    InstallLargestLeagueFileSizes();  // as the program's document does
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedEveryTest);
    OwnTestFolders();
    const int result = RUN_ALL_TESTS();
    RemoveTestFoldersLeft();
    return result;
}
