#include "CareerRun.h"
#include "LeagueInvariants.h"

#include "doc/KorDoc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

// Seasons the long career plays: the build chooses (fewer under the sanitizers), the
// environment may ask for another number.
int CareerSeasons()
{
    if (const char* n = std::getenv("KOR_E2E_SEASONS"); n && std::atoi(n) > 0)
        return std::atoi(n);
    return KOR_E2E_SEASONS;
}

// Checks the league after every stage of the run.
void CheckEveryStage(CareerRun& run, LeagueLedger& ledger)
{
    run.afterStage = [&run, &ledger](const std::string& stage) {
        CheckLeagueInvariants(run.Doc(), stage, stage == "Begin Offseason", ledger);
    };
}

}  // namespace

TEST(Career, SeasonsThroughEveryStageKeepTheLeagueWhole)
{
    CareerRun run(45);
    ASSERT_TRUE(run.Create());
    LeagueLedger ledger;
    CheckLeagueInvariants(run.Doc(), "creation", false, ledger);
    CheckEveryStage(run, ledger);
    const int seasons = CareerSeasons();
    const int firstYear = run.Doc().m_nSeasonYear;
    for (int season = 1; season <= seasons; ++season) {
        SCOPED_TRACE("season " + std::to_string(season));
        run.PlaySeason();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(run.Doc().m_nSeasonYear, firstYear + season);
    }
}

// Two careers from the same seed: the league files, byte for byte, after a season and an
// off-season.
TEST(Career, TheSameSeedGivesTheSameLeagueFilesAfterASeasonAndOffseason)
{
    std::map<std::string, std::string> files[2];
    for (auto& run : files) {
        CareerRun career(2024);
        ASSERT_TRUE(career.Create());
        career.PlaySeason();
        ASSERT_FALSE(::testing::Test::HasFailure());
        run = career.LeagueFiles();
    }
    EXPECT_GT(files[0].size(), 20u);
    for (const auto& [extension, bytes] : files[0]) {
        ASSERT_TRUE(files[1].count(extension)) << extension;
        EXPECT_TRUE(bytes == files[1].at(extension)) << extension << " differs";
    }
    EXPECT_EQ(files[0].size(), files[1].size());
}
