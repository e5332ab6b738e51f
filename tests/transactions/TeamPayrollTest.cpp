// A team's players and payroll, as every screen and the free agency period count them, in each
// layout the league's player table takes through the year.
#include "model/LeagueData.h"
#include "reports/StatsRatingsDlg.h"
#include "transactions/ComingSeason.h"
#include "transactions/FreeAgency.h"
#include "transactions/FrontOffice.h"
#include "transactions/TransactionEngine.h"
#include "transactions/UserTrade.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The index counts from 0, while contractOwnerTeam counts from 1, so this team's contracts carry
// owner 3. With 15 places a team its roster is entries 31 to 45; with the camp table's 20 places
// it is 41 to 60.
constexpr int kTeam = 2;  // team number 3

// A roster place gives the team by itself, so those entries leave the owner 0. Entries outside the
// rosters name the team that holds or still pays the contract.
struct Entry {
    int entry;
    const char* name;
    int owner;  // contractOwnerTeam
    int contractYear;
    std::vector<int> salaries;  // contract years 1..
};

struct Stage {
    const char* what;
    PlayerTable table;
    std::vector<Entry> entries;
    std::vector<int> players, released;
    // Index 0 is the current season. The payroll already contains the released payments: in the
    // first stage 300 + 120 + 150 = 570, then 330 + 140 + 160 = 630.
    int payroll[TeamPayroll::kSeasons];
    int releasedPayments[TeamPayroll::kSeasons];
};

// The entries sit on the edges of each layout: a team's last place, the next team's first, an
// entry without a name, and 577, just past the stored free agents. "Ran Out" is in year 2 of a
// one-year contract, so nothing is owed to him. Entry 581 counts for the team as a rookie in the
// roster layout, but not in the camp layout, where it is a place of another team.
const std::vector<Stage>& Stages()
{
    static const std::vector<Stage> stages{
        {"the season",
         PlayerTable::Rosters,
         {{31, "On Roster", 0, 1, {300, 330}},
          {45, "Last Place", 0, 2, {100, 120, 140}},
          {46, "Next Team", 0, 1, {999}},
          {481, "Let Go", 3, 2, {0, 150, 160}},
          {482, "Ran Out", 3, 2, {80}},
          {483, "", 3, 1, {500}},  // no player: an empty entry's leftovers
          {577, "Unstored", 3, 1, {700}}},
         {31, 45},
         {481},
         {570, 630, 0, 0, 0, 0},
         {150, 160, 0, 0, 0, 0}},
        {"the coming season, from the rookie draft to training camp",
         PlayerTable::Rosters,
         {{31, "On Roster", 0, 1, {300, 330}},
          {481, "Let Go", 3, 2, {0, 150, 160}},
          {581, "Second Rounder", 3, 1, {35, 40}},
          {582, "", 3, 1, {500}},
          {583, "Other Team's", 4, 1, {60}}},
         {31, 581},
         {481},
         {485, 530, 0, 0, 0, 0},
         {150, 160, 0, 0, 0, 0}},
        {"the free agency period",
         PlayerTable::Camp,
         {{41, "On Roster", 0, 1, {300, 330}},
          {60, "Twentieth", 0, 1, {50}},
          {61, "Next Team", 0, 1, {999}},
          {581, "Camp Place", 3, 1, {35}},  // a place of another team here
          {700, "Ran Out", 3, 2, {80}},
          {840, "Let Go", 3, 2, {0, 150, 160}}},
         {41, 60},
         {840},
         {500, 490, 0, 0, 0, 0},
         {150, 160, 0, 0, 0, 0}},
    };
    return stages;
}

CLeagueData TableOf(const Stage& stage)
{
    CLeagueData league;
    for (const Entry& e : stage.entries) {
        CPlayer& p = league.players[e.entry];
        p.fullName = e.name;
        p.contractOwnerTeam = e.owner;
        p.contractYear = e.contractYear;
        p.contractYears = static_cast<int>(e.salaries.size());
        // Contract years start at salary[1], so {0, 150, 160} in contract year 2 gives 150 now and
        // 160 next season.
        for (size_t j = 0; j < e.salaries.size(); ++j)
            p.salary[j + 1] = e.salaries[j];
        // Must follow the years and salaries, from which the contract's derived figures come.
        p.UpdateContractFigures();
    }
    return league;
}

}  // namespace

TEST(TeamPayroll, EachStageCountsItsPlayersAndWhomTheTeamStillPays)
{
    for (const Stage& stage : Stages()) {
        SCOPED_TRACE(stage.what);
        const CLeagueData league = TableOf(stage);
        const TeamPayroll books = TeamPayrollOf(league.players.get(), kTeam, stage.table);
        EXPECT_EQ(books.players, stage.players);
        EXPECT_EQ(books.released, stage.released);
        for (int k = 0; k < TeamPayroll::kSeasons; ++k) {
            EXPECT_EQ(books.payroll[k], stage.payroll[k]) << k;
            EXPECT_EQ(books.releasedPayments[k], stage.releasedPayments[k]) << k;
        }
    }
}

// Stats/Ratings' team row, Trade/Sign's payroll and the free agency period's front office come
// to the same figures at every stage.
TEST(TeamPayroll, EveryScreenShowsTheSamePayroll)
{
    for (const Stage& stage : Stages()) {
        SCOPED_TRACE(stage.what);
        const CLeagueData league = TableOf(stage);
        // The statistics and trade dialogs are compared only in the roster layout; the free agency
        // period is compared in both layouts.
        const bool rosters = stage.table == PlayerTable::Rosters;
        if (rosters) {
            CStatsRatingsDlg stats;
            stats.m_leagueData = league;
            stats.BuildTeamRows();
            // In this team row salary[0] is the current season, unlike a player's own salaries,
            // which begin at index 1.
            const CPlayer& row = stats.m_leagueData.players[CStatsRatingsDlg::kFirstOffenseRow + kTeam];
            for (int k = 0; k < TeamPayroll::kSeasons; ++k)
                EXPECT_EQ(row.salary[k], stage.payroll[k]) << "Stats/Ratings, " << k;

            CTransactionEngine engine;
            engine.m_League = league;
            CUserTrade trade(engine);
            trade.SetTeam(0, kTeam);
            EXPECT_EQ(trade.m_side[0].payroll, stage.payroll[0]) << "Trade/Sign";
        }
        auto period = std::make_unique<CFreeAgency>();
        period->m_league = league;
        // Tells the period which layout the table has: the real period reads camp places,
        // otherwise it reads rosters.
        period->m_bRealPeriod = !rosters;
        period->ComputeTeamPayrolls();
        for (int k = 0; k < TeamPayroll::kSeasons; ++k) {
            EXPECT_EQ(period->m_offices[kTeam].payroll[k], stage.payroll[k]) << "free agency, " << k;
            EXPECT_EQ(period->m_offices[kTeam].releasedPayments[k], stage.releasedPayments[k]) << "free agency, " << k;
        }
    }
}
