#include "CareerRun.h"
#include "LeagueInvariants.h"

#include "doc/KorDoc.h"
#include "draft/RookieDraftDlg.h"
#include "franchise/BudgetSheetDlg.h"
#include "franchise/MoveTeamDlg.h"
#include "franchise/TeamStaffsDlg.h"
#include "offseason/SeasonAwardsDlg.h"
#include "offseason/TrainingCampDlg.h"
#include "transactions/FreeAgencyDlg.h"
#include "transactions/TransactionLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// The build chooses how long the careers are (fewer and shorter seasons under the
// sanitizers, which run the program many times slower); the environment may ask otherwise.
int Setting(const char* name, int built)
{
    const char* n = std::getenv(name);
    return n && std::atoi(n) > 0 ? std::atoi(n) : built;
}
int SeasonsToPlay() { return Setting("KOR_E2E_SEASONS", KOR_E2E_SEASONS); }
int SeasonGames() { return Setting("KOR_E2E_GAMES", KOR_E2E_GAMES); }

// Checks the league after every stage of the run.
void CheckEveryStage(CareerRun& run, LeagueLedger& ledger)
{
    run.afterStage = [&run, &ledger](const std::string& stage) {
        CheckLeagueInvariants(run.Doc(), stage, stage == "Begin Offseason", ledger);
        // A season of computer managers and injuries leaves its trail in the log.
        if (stage == "regular season") {
            EXPECT_GT(CTransactionLog::ReadCount(run.Doc().LeaguePath(".tra")), 0);
        }
    };
}

}  // namespace

TEST(Career, SeasonsThroughEveryStageKeepTheLeagueWhole)
{
    CareerRun run(45, SeasonGames());
    ASSERT_TRUE(run.Create());
    LeagueLedger ledger;
    CheckLeagueInvariants(run.Doc(), "creation", false, ledger);
    CheckEveryStage(run, ledger);
    const int seasons = SeasonsToPlay();
    const int firstYear = run.Doc().m_nSeasonYear;
    for (int season = 1; season <= seasons; ++season) {
        SCOPED_TRACE("season " + std::to_string(season));
        run.PlaySeason();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(run.Doc().m_nSeasonYear, firstYear + season);
    }
    // Every off-season ran every stage, each through its dialog.
    const std::vector<std::string> stages = {"Begin Offseason", "Staff Hiring", "Rookie Draft", "Free Agency",
                                             "Prices",          "Proposals",    "Training Camp"};
    std::vector<std::string> expected;
    for (int season = 0; season < seasons; ++season)
        expected.insert(expected.end(), stages.begin(), stages.end());
    EXPECT_EQ(run.StagesPressed(), expected);
    EXPECT_EQ(run.Shown<CSeasonAwardsDlg>(), seasons);
    EXPECT_EQ(run.Shown<CTeamStaffsDlg>(), seasons);
    EXPECT_EQ(run.Shown<CRookieDraftDlg>(), seasons);
    EXPECT_EQ(run.Shown<CFreeAgencyDlg>(), seasons);
    EXPECT_EQ(run.Shown<CBudgetSheetDlg>(), seasons);
    EXPECT_EQ(run.Shown<CMoveTeamDlg>(), seasons);
    EXPECT_EQ(run.Shown<CTrainingCampDlg>(), seasons);
    for (const std::string& stop : run.Stops())
        std::printf("auto play stopped: %s\n", stop.c_str());
}

// Once through the real windows (offscreen): the screen painted as the season goes, every
// dialog shown, closed and opened again after every stage, and not one warning of the toolkit
// (the test programs fail on any).
TEST(Career, ASeasonThroughTheWindowsOffscreen)
{
    CareerRun run(46, SeasonGames(), false, CareerRun::Screen::Windows);
    ASSERT_TRUE(run.Create());
    LeagueLedger ledger;
    CheckEveryStage(run, ledger);
    const int firstYear = run.Doc().m_nSeasonYear;
    run.PlaySeason();
    EXPECT_EQ(run.Doc().m_nSeasonYear, firstYear + 1);
    EXPECT_EQ(run.StagesPressed().size(), 7u);
    EXPECT_EQ(run.Shown<CSeasonAwardsDlg>(), 1);
}

// Two careers from the same seed: the league files, byte for byte, after a season and an
// off-season.
TEST(Career, TheSameSeedGivesTheSameLeagueFilesAfterASeasonAndOffseason)
{
    if (!KOR_E2E_REPLAY)
        GTEST_SKIP() << "the replay runs in the normal build";
    std::map<std::string, std::string> files[2];
    for (auto& run : files) {
        CareerRun career(2024, SeasonGames());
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
