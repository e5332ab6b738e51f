// From the end of free agency to the first game of the new season, as a player plays it in one
// run of the program: every screen that shows the user's team's payroll shows the same figure,
// the sum of the salaries it lists, and each salary stands under its own season.
#include "CareerRun.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "model/LeagueLimits.h"
#include "platform/Format.h"
#include "reports/StatsRatingsDlg.h"
#include "transactions/ComingSeason.h"
#include "transactions/FrontOffice.h"
#include "transactions/FreeAgency.h"
#include "transactions/FreeAgencyDlg.h"
#include "transactions/TransactionEngine.h"
#include "transactions/UserTrade.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// What Stats/Ratings' Contracts view shows of the first team, as the command opens it.
struct ContractsShown {
    bool opened = false;
    int total = 0;                // the team row's first season
    int listed = 0;               // the players' rows of that season added up
    std::map<int, CPlayer> rows;  // id -> the record behind the row (and behind his report), and
                                  // the free agents whose pay the team still owes
};

ContractsShown ReadContracts(const CStatsRatingsDlg& dlg)
{
    ContractsShown shown;
    shown.opened = true;
    const CPlayer* players = dlg.m_leagueData.players.get();
    shown.total = SeasonPay(players[CStatsRatingsDlg::kFirstOffenseRow], 0);
    for (int s = 1; s <= kRosterPlaces; ++s)
        if (!players[s].fullName.empty()) {
            shown.listed += SeasonPay(players[s], 0);
            shown.rows[players[s].id] = players[s];
        }
    // The team row counts pay still owed to free agents too; none that is not listed may be
    // left of a contract that has run out.
    for (int s = kFirstFreeAgent; s <= kLastStoredFreeAgent; ++s)
        if (!players[s].fullName.empty() && players[s].contractOwnerTeam == 1)
            shown.rows[players[s].id] = players[s];
    return shown;
}

// Trade/Sign's payroll of the first team, as the command fills the dialog.
std::string TradeSignPayroll(CKorDoc& doc)
{
    auto engine = doc.NewTransactionEngine();
    TakeComingSeasonRosters(engine->m_League, doc.m_strDataFolder, doc.GetLeagueName(), doc.m_stage,
                            doc.m_bFreeAgency != 0);
    CUserTrade trade(*engine);
    trade.SetTeam(0, 0);
    return trade.PayrollText(0);
}

}  // namespace

TEST(ComingSeasonScreens, OnePayrollAndEachSalaryUnderItsSeasonFromFreeAgencyToTheFirstGame)
{
    CareerRun run(68, 16, true);
    // One run of the program: what the season changed on the rosters is still to be saved when
    // the off-season's stages save the league.
    run.reopenAfterStages = false;
    int agencyPayroll = -1;
    ContractsShown shown;
    run.dialogStep = [&](fw::Dialog& d, int pressed) {
        if (auto* agency = dynamic_cast<CFreeAgencyDlg*>(&d); agency && pressed == fw::IDOK)
            agencyPayroll = agency->Period().m_offices[0].payroll[1];
        if (auto* stats = dynamic_cast<CStatsRatingsDlg*>(&d); stats && pressed == 0)
            shown = ReadContracts(*stats);
    };
    std::map<int, CPlayer> lastSeason;  // id -> his contract as the season ended
    const auto check = [&](const std::string& stage) {
        SCOPED_TRACE(stage);
        shown = ContractsShown();
        ASSERT_TRUE(run.Run(ID_ROSTERS_STATS_RATINGS));
        ASSERT_TRUE(shown.opened);
        EXPECT_EQ(shown.total, shown.listed);
        EXPECT_EQ(TradeSignPayroll(run.Doc()), Format("%.2f", shown.total * 0.01));
        if (stage != "Training Camp" && stage != "first game") {
            EXPECT_EQ(shown.total, agencyPayroll);
        }
        for (const auto& [id, p] : shown.rows) {
            SCOPED_TRACE(p.fullName);
            const auto was = lastSeason.find(id);
            if (was == lastSeason.end() || p.contractYear == 1)
                continue;  // a rookie, or a new contract
            // A contract that goes on is in its next year, paying that year's salary; one that
            // ended pays nothing.
            const CPlayer& o = was->second;
            EXPECT_EQ(p.contractYear, o.contractEnds ? 0 : o.contractYear + 1);
            EXPECT_EQ(SeasonPay(p, 0), o.SalaryOfYear(o.contractYear + 1));
        }
    };
    run.afterStage = [&](const std::string& stage) {
        if (stage == "regular season") {
            // The user's team fills its roster through Trade/Sign.
            EXPECT_TRUE(run.Run(ID_ROSTERS_TRADE_SIGN));
        } else if (stage == "playoffs") {
            for (int s = 1; s <= kLastStoredFreeAgent; ++s) {
                const CPlayer& p = run.Doc().m_League.players[s];
                if (!p.fullName.empty())
                    lastSeason[p.id] = p;
            }
        } else if (stage == "Free Agency" || stage == "Prices" || stage == "Proposals" || stage == "Training Camp") {
            check(stage);
        }
    };
    ASSERT_TRUE(run.Create());
    run.PlaySeason();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_NE(agencyPayroll, -1);
    // The new season's first game.
    run.Doc().m_nAutoPlay = 0;
    ASSERT_TRUE(run.Run(CKorView::kPlay, fw::Clicked));
    check("first game");
}
