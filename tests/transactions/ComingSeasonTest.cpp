// From the rookie draft to training camp, the screens that show a team's contracts show the
// coming season's, as the free agency period counts them.
#include "CampFixture.h"
#include "model/Random.h"
#include "platform/Format.h"
#include "reports/StatsRatingsDlg.h"
#include "support/LeagueFixture.h"
#include "transactions/ComingSeason.h"
#include "transactions/FrontOffice.h"
#include "transactions/FreeAgency.h"
#include "transactions/TransactionEngine.h"
#include "transactions/UserTrade.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr int kComingSeasonTeams = 8;

// What Stats/Ratings' team row and Trade/Sign show as each team's payroll for the coming season,
// and who each shows on a team, on the rosters of last season as the league holds them.
struct Shown {
    int statsRow[kComingSeasonTeams] = {};
    std::string tradeSign[kComingSeasonTeams];
    std::map<int, int> teamOf;  // id -> team
};

Shown ShowScreens(LeagueFixture& f, const CLeagueData& lastSeason, OffseasonStage stage)
{
    Shown out;
    CStatsRatingsDlg stats;
    stats.m_leagueData = lastSeason;
    EXPECT_TRUE(TakeComingSeasonRosters(stats.m_leagueData, f.Folder(), f.league, stage, true));
    stats.BuildTeamRows();
    CTransactionEngine engine;
    engine.m_League = lastSeason;
    EXPECT_TRUE(TakeComingSeasonRosters(engine.m_League, f.Folder(), f.league, stage, true));
    CUserTrade trade(engine);
    for (int t = 0; t < kComingSeasonTeams; ++t) {
        out.statsRow[t] = stats.m_leagueData.players[CStatsRatingsDlg::kFirstOffenseRow + t].salary[0];
        trade.SetTeam(0, t);
        out.tradeSign[t] = trade.PayrollText(0);
        for (int s = 1; s <= kRosterPlaces; ++s) {
            const CPlayer& p = engine.m_League.players[t * kRosterPlaces + s];
            if (!p.fullName.empty())
                out.teamOf[p.id] = t;
        }
    }
    for (int e = kFirstPastRosterPlaces; e <= kLastPastRosterPlaces; ++e) {
        const CPlayer& p = engine.m_League.players[e];
        if (!p.fullName.empty())
            out.teamOf[p.id] = p.contractOwnerTeam - 1;
    }
    return out;
}

}  // namespace

TEST(ComingSeason, EveryScreenShowsTheFreeAgencyPayrollBeforeAndAfterThePeriod)
{
    SetRunSeed(6801);
    LeagueFixture f(kComingSeasonTeams, "camp", 96);
    WriteCamp(f, kComingSeasonTeams);
    const CLeagueData lastSeason = f.League();
    auto fa = OpenPeriod(f, kComingSeasonTeams);
    fa->SetUp();
    // Before the period: the window's "team payroll" is the coming season's.
    {
        const Shown shown = ShowScreens(f, lastSeason, OffseasonStage::DraftHeld);
        for (int t = 0; t < kComingSeasonTeams; ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(shown.statsRow[t], fa->m_offices[t].payroll[1]);
            EXPECT_EQ(shown.tradeSign[t], Format("%.2f", fa->m_offices[t].payroll[1] * 0.01));
        }
    }
    for (int day = 0; day < 200 && !fa->IsFreeAgencyOver(); ++day)
        fa->RunFreeAgencyDay();
    ASSERT_TRUE(fa->PackRosters());
    int payroll[kComingSeasonTeams];
    std::map<int, int> campTeam;  // id -> team
    for (int t = 0; t < kComingSeasonTeams; ++t) {
        payroll[t] = fa->m_offices[t].payroll[1];
        for (int e = 1 + t * kCampPlaces; e <= (t + 1) * kCampPlaces; ++e)
            if (!fa->Player(e).fullName.empty())
                campTeam[fa->Player(e).id] = t;
    }
    fa->SaveClosingFiles();
    // After it, until training camp writes the rosters.
    for (OffseasonStage stage : {OffseasonStage::FreeAgencyOver, OffseasonStage::PricesSet}) {
        const Shown shown = ShowScreens(f, lastSeason, stage);
        for (int t = 0; t < kComingSeasonTeams; ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(shown.statsRow[t], payroll[t]);
            EXPECT_EQ(shown.tradeSign[t], Format("%.2f", payroll[t] * 0.01));
        }
        // Nobody is shown on a team he left; whoever left last season's roster is gone from it.
        int left = 0;
        for (const auto& [id, team] : shown.teamOf) {
            ASSERT_TRUE(campTeam.count(id)) << id;
            EXPECT_EQ(campTeam[id], team) << id;
        }
        for (int s = 1; s <= kLastRostered; ++s)
            left += !lastSeason.players[s].fullName.empty() && !shown.teamOf.count(lastSeason.players[s].id);
        EXPECT_GT(left, 0);
    }
    // Before the draft the league's own contracts stand.
    CLeagueData untouched = lastSeason;
    EXPECT_FALSE(TakeComingSeasonRosters(untouched, f.Folder(), f.league, OffseasonStage::TradingHeld, true));
    ClearRunSeed();
}

// The free agents whose pay a team still owes come first among the stored ones, as their pay
// counts in its payroll; one whose record names a team that owes him nothing waits his turn.
TEST(ComingSeason, AFreeAgentOwedNothingTakesNoPlaceAheadOfOthers)
{
    LeagueFixture f(kComingSeasonTeams, "camp", 96);
    WriteCamp(f, kComingSeasonTeams, kKept, [](CPlayer* camp) { camp[766].contractOwnerTeam = 3; });
    CLeagueData shown = f.League();
    ASSERT_TRUE(TakeComingSeasonRosters(shown, f.Folder(), f.league, OffseasonStage::DraftHeld, true));
    std::set<std::string> stored;
    for (int s = kFirstFreeAgent; s <= kLastStoredFreeAgent; ++s)
        stored.insert(shown.players[s].fullName);
    EXPECT_FALSE(stored.count("Undrafted 29"));
    EXPECT_TRUE(stored.count(f.League().players[481 + 95].fullName));
}

TEST(ComingSeason, EachSalaryStandsUnderItsOwnSeason)
{
    // A two-year contract in its first season: the coming season pays the second year.
    LeagueFixture f(kComingSeasonTeams, "camp", 96);
    CPlayer& p = f.Player(1, 1);
    p.contractYears = 3;
    p.contractYear = 1;
    p.contractEnds = false;
    p.yearsPro = 6;
    p.salary[1] = 1274;
    p.salary[2] = 1401;
    p.salary[3] = 1500;
    WriteCamp(f, kComingSeasonTeams);
    CLeagueData shown = f.League();
    ASSERT_TRUE(TakeComingSeasonRosters(shown, f.Folder(), f.league, OffseasonStage::DraftHeld, true));
    const CPlayer& q = shown.players[1];
    ASSERT_EQ(q.id, p.id);
    EXPECT_EQ(SeasonPay(q, 0), 1401);
    EXPECT_EQ(SeasonPay(q, 1), 1500);
    EXPECT_EQ(SeasonPay(q, 2), 0);
}

// Two rookies drafted onto fourteen players make sixteen in camp, one past the roster places:
// every screen counts him with his team, as the free agency period does.
TEST(ComingSeason, EveryScreenCountsThePlayersPastTheRosterPlaces)
{
    SetRunSeed(6802);
    LeagueFixture f(kComingSeasonTeams, "camp", 96);
    WriteCamp(f, kComingSeasonTeams, kRosterPlaces - 1);
    const CLeagueData lastSeason = f.League();
    auto fa = OpenPeriod(f, kComingSeasonTeams);
    fa->SetUp();
    const Shown shown = ShowScreens(f, lastSeason, OffseasonStage::DraftHeld);
    for (int t = 0; t < kComingSeasonTeams; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(shown.statsRow[t], fa->m_offices[t].payroll[1]);
        EXPECT_EQ(shown.tradeSign[t], Format("%.2f", fa->m_offices[t].payroll[1] * 0.01));
        const auto rookie = shown.teamOf.find(fa->Player(1 + t * kCampPlaces + kRosterPlaces).id);
        ASSERT_NE(rookie, shown.teamOf.end());
        EXPECT_EQ(rookie->second, t);
    }
    ClearRunSeed();
}
