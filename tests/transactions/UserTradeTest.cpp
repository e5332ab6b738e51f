#include "transactions/UserTrade.h"
#include "platform/Format.h"
#include "EngineFixture.h"
#include "support/LeagueFixture.h"
#include "transactions/SalaryCap.h"
#include "transactions/TransactionEngine.h"
#include "transactions/TransactionLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace {

constexpr int kTeams = 4;

// Team index 0 is the user's, the others the computer's; the cap far above every payroll.
class UserTrade : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = NewEngine(fixture, kTeams);
        engine->m_offCourtController[0] = TeamController::User;
        engine->m_nFactorSalaries = 1;
        trade = std::make_unique<CUserTrade>(*engine);
        trade->m_nSalaryCap = 100000;
        trade->SetTeam(0, 0);
        trade->SetTeam(1, 1);
    }
    int FreeAgentCount() const
    {
        int n = 0;
        for (int k = 1; k <= kStoredFreeAgents; ++k)
            n += engine->FreeAgent(k).fullName.empty() ? 0 : 1;
        return n;
    }
    // The attempt as the dialog makes it, the confirmation answered OK.
    UserTradeVerdict AttemptAndExecute()
    {
        UserTradeVerdict v = engine->EvaluateUserTrade(*trade);
        if (v.outcome == UserTradeOutcome::Accepted)
            CTransactionLog::Append(fixture.Path(".tra"), engine->ExecuteUserTrade(*trade, v));
        return v;
    }

    LeagueFixture fixture{kTeams};
    std::unique_ptr<CTransactionEngine> engine;
    std::unique_ptr<CUserTrade> trade;
};

}  // namespace

TEST(SalaryCapUnits, TruncatesAndKeepsWholeHundredthsExact)
{
    EXPECT_EQ(SalaryCapUnits(35.556), 3555);
    EXPECT_EQ(SalaryCapUnits(32.05), 3205);
    EXPECT_EQ(SalaryCapUnits(35.5), 3550);
    EXPECT_EQ(SalaryCapUnits(0), 0);
}

TEST(PartnerAccepts, NeedsFourPercentForThePartnerAndOnePercentFromTheUser)
{
    struct Case {
        double userBefore, userAfter, partnerBefore, partnerAfter;
        bool accepts;
    } cases[] = {
        {100, 99, 100, 104, true},     // both limits exactly
        {100, 99, 100, 103.9, false},  // the partner gains too little
        {100, 99.1, 100, 110, false},  // the user loses too little
        {100, 80, 50, 52, true},      {300, 297, 250, 260, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PartnerAccepts(c.userBefore, c.userAfter, c.partnerBefore, c.partnerAfter), c.accepts)
            << c.userAfter << " " << c.partnerAfter;
}

TEST_F(UserTrade, SalariesQualifyWithinFifteenPercentPlusTenOrUnderTheCap)
{
    struct Case {
        int given, taken, cap, factor;
        const char* text;
    } cases[] = {
        {1000, 1160, 0, 1, "Qualify: yes"},       // 1.15 × 1000 + 10, included
        {1000, 1161, 0, 1, "Qualify: no"},        //
        {1000, 840, 0, 1, "Qualify: yes"},        // 0.85 × 1000 - 10, included
        {1000, 839, 0, 1, "Qualify: no"},         //
        {1000, 1161, 100000, 1, "Qualify: yes"},  // both payrolls stay under the cap
        {1000, 1161, 0, 0, "Qualify: yes"},       // salaries not factored in
    };
    for (const Case& c : cases) {
        trade->m_nSalaryCap = c.cap;
        engine->m_nFactorSalaries = c.factor;
        trade->m_side[0].salaries = c.given;
        trade->m_side[1].salaries = c.taken;
        trade->UpdateSalaryQualify();
        EXPECT_EQ(trade->QualifyText(), c.text) << c.given << " " << c.taken;
    }
    EXPECT_EQ(trade->SalariesText(1), "11.61");
}

TEST_F(UserTrade, BookkeepingOfPlayersAndPicks)
{
    const CPlayer& p = engine->TeamSlot(0, 3);
    EXPECT_TRUE(trade->AddPlayer(0, 3));
    EXPECT_FALSE(trade->AddPlayer(0, 3));   // in already
    EXPECT_FALSE(trade->AddPlayer(0, 15));  // an empty slot
    EXPECT_EQ(trade->m_side[0].salaries, p.currentSalary);
    EXPECT_EQ(trade->PayrollAfter(1), trade->m_side[1].payroll + p.currentSalary);
    EXPECT_GT(trade->m_side[0].valueYears, 0);

    // Team 1 owns its own two picks of each season; one of a year and round at a time.
    ASSERT_EQ(trade->m_side[0].ownedPicks.size(), 6u);
    EXPECT_EQ(trade->PickRows(0)[0], std::make_pair(std::string("2001 round 1"), engine->m_strTeamNames[0]));
    engine->m_pDraftPicks[0].owner[1][1][3] = 1;  // team 3's first-round pick of this season
    trade->SetTeam(0, 0);
    ASSERT_EQ(trade->m_side[0].ownedPicks.size(), 7u);
    EXPECT_TRUE(trade->AddPick(0, 0));
    EXPECT_FALSE(trade->AddPick(0, 1));  // 2001 round 1 of team 3
    EXPECT_TRUE(trade->AddPick(0, 2));   // 2001 round 2
    EXPECT_TRUE(trade->AddPlayer(0, 1));
    EXPECT_TRUE(trade->AddPlayer(0, 2));
    EXPECT_TRUE(trade->AddPlayer(0, 4));
    EXPECT_FALSE(trade->AddPlayer(0, 5));  // five things at most
    const double both = trade->m_side[0].pickValue;
    EXPECT_TRUE(trade->RemoveItem(0, 0));  // the first pick out: the second stays in
    ASSERT_EQ(trade->m_side[0].items.size(), 4u);
    EXPECT_EQ(trade->m_side[0].items[0].pickCode, 1200 + 1);
    EXPECT_LT(trade->m_side[0].pickValue, both);
    EXPECT_TRUE(trade->AddPlayer(0, 5));
    // The same team on the other side empties both.
    trade->SetTeam(1, 0);
    EXPECT_TRUE(trade->m_side[0].items.empty());
    EXPECT_FALSE(trade->AddPlayer(0, 1));
}

TEST_F(UserTrade, FirstPickOfALosingTeamIsWorthMoreOnceHalfThePlayed)
{
    engine->m_League.mostGames[0] = 82;
    ASSERT_TRUE(trade->AddPick(0, 0));
    const double plain = trade->m_side[0].pickValue;
    ASSERT_GT(plain, 0);
    trade->RemoveItem(0, 0);
    EXPECT_NEAR(trade->m_side[0].pickValue, 0, 1e-9);
    engine->m_League.mostGames[0] = 20;
    trade->m_nWins[0] = 3;
    trade->m_nLosses[0] = 7;
    trade->m_dWinPct[0] = 0.3;
    ASSERT_TRUE(trade->AddPick(0, 0));
    EXPECT_NEAR(trade->m_side[0].pickValue, 1.4 * plain, 1e-9);
    trade->RemoveItem(0, 0);
    EXPECT_NEAR(trade->m_side[0].pickValue, 0, 1e-9);
}

TEST_F(UserTrade, RulesRefuseWithTheFirstFailingRuleOnly)
{
    // No items.
    UserTradeVerdict v = engine->EvaluateUserTrade(*trade);
    EXPECT_EQ(v.outcome, UserTradeOutcome::RuleFailed);
    EXPECT_EQ(v.message, "No players are involved in the trade.");

    // Both teams the computer's: that message, also when the salaries do not qualify either
    // (salaries come first).
    trade->SetTeam(0, 2);
    trade->AddPlayer(0, 1);
    EXPECT_EQ(engine->EvaluateUserTrade(*trade).message,
              "At least one team involved in a trade must be player controlled.");
    trade->m_nSalaryCap = 0;
    trade->m_side[0].salaries = 5000;
    trade->UpdateSalaryQualify();
    EXPECT_EQ(engine->EvaluateUserTrade(*trade).message, "Trade does not qualify under salary cap rules.");
    engine->m_nFactorSalaries = 0;
    EXPECT_EQ(engine->EvaluateUserTrade(*trade).message,
              "At least one team involved in a trade must be player controlled.");

    // Team 2 receives a seventh pick of this season: the pick rule comes first.
    engine->m_nFactorSalaries = 1;
    trade->m_nSalaryCap = 100000;
    trade->SetTeam(0, 0);
    for (int slot = 5; slot <= 8; ++slot)
        engine->m_pDraftPicks[0].owner[1][1][slot] = 2;
    trade->SetTeam(1, 1);
    ASSERT_TRUE(trade->AddPick(0, 0));
    trade->m_side[0].salaries = 5000;
    trade->m_nSalaryCap = 0;
    trade->UpdateSalaryQualify();
    v = engine->EvaluateUserTrade(*trade);
    EXPECT_EQ(v.message, "Trade exceeds maximum draft picks allowed per year (6).");
    // Giving one of its own back keeps it at six.
    trade->m_nSalaryCap = 100000;
    trade->UpdateSalaryQualify();
    ASSERT_TRUE(trade->AddPick(1, 0));
    v = engine->EvaluateUserTrade(*trade);
    EXPECT_NE(v.outcome, UserTradeOutcome::RuleFailed) << v.message;  // picks only are a trade
    EXPECT_EQ(CTransactionLog::ReadCount(fixture.Path(".tra")), 0);
}

TEST_F(UserTrade, ComputerPartnerTakesOnlyAClearGainAndRefusesInjuredPlayers)
{
    const auto before = std::make_unique<CLeagueData>(engine->m_League);
    // A deep-bench player for the partner's best starter: rejected.
    trade->AddPlayer(0, 11);
    trade->AddPlayer(1, 1);
    UserTradeVerdict v = engine->EvaluateUserTrade(*trade);
    EXPECT_EQ(v.outcome, UserTradeOutcome::Rejected);
    EXPECT_EQ(v.message, engine->m_strTeamNames[1] + " rejected the trade.");
    EXPECT_FALSE(PartnerAccepts(v.before[0], v.after[0], v.before[1], v.after[1]));
    for (int n = 1; n <= kLastStoredFreeAgent; ++n)
        ASSERT_EQ(engine->m_League.players[n].id, before->players[n].id) << n;

    // The user's best starter for a deep-bench player: accepted.
    trade->SetTeam(0, 0);
    trade->SetTeam(1, 1);
    trade->AddPlayer(0, 1);
    trade->AddPlayer(1, 11);
    v = engine->EvaluateUserTrade(*trade);
    EXPECT_EQ(v.outcome, UserTradeOutcome::Accepted);
    EXPECT_TRUE(v.confirm);
    EXPECT_EQ(v.message, engine->m_strTeamNames[1] + " accepted the trade.");
    EXPECT_TRUE(PartnerAccepts(v.before[0], v.after[0], v.before[1], v.after[1]));

    // The same with the starter out for five games.
    engine->TeamSlot(0, 1).injuryGames = 5;
    trade->SetTeam(0, 0);
    trade->AddPlayer(0, 1);
    trade->AddPlayer(1, 11);
    v = engine->EvaluateUserTrade(*trade);
    EXPECT_EQ(v.outcome, UserTradeOutcome::InjuryRefused);
    EXPECT_EQ(v.message, "Trade refused because of player injury of more than four games.");

    // Four games do not stop it.
    engine->TeamSlot(0, 1).injuryGames = 4;
    EXPECT_EQ(engine->EvaluateUserTrade(*trade).outcome, UserTradeOutcome::Accepted);
}

TEST_F(UserTrade, ExecutedTradeMovesPlayersPicksAndLogsIt)
{
    const std::multiset<int> ids = LeagueIds(engine->m_League);
    const int star = engine->TeamSlot(0, 1).id;
    const int bench = engine->TeamSlot(1, 11).id;
    engine->TeamSlot(0, 12).SetActive(0);  // the user keeps him out of the games
    const int resting = engine->TeamSlot(0, 12).id;
    trade->AddPlayer(0, 1);
    trade->AddPick(0, 0);
    trade->AddPlayer(1, 11);
    const UserTradeVerdict v = AttemptAndExecute();
    ASSERT_EQ(v.outcome, UserTradeOutcome::Accepted) << v.message;
    auto holds = [&](int t, int id) {
        for (int s = 1; s <= 14; ++s)
            if (engine->TeamSlot(t, s).id == id)
                return true;
        return false;
    };
    EXPECT_TRUE(holds(1, star));
    EXPECT_TRUE(holds(0, bench));
    for (int s = 1; s <= 14; ++s) {
        if (engine->TeamSlot(0, s).id == resting) {
            EXPECT_EQ(engine->TeamSlot(0, s).active, 0);
        }
    }
    EXPECT_EQ(engine->m_pDraftPicks[0].owner[1][1][1], 2);  // team 1's first-rounder now team 2's
    EXPECT_EQ(LeagueIds(engine->m_League), ids);
    for (int t = 0; t < 2; ++t)
        EXPECT_TRUE(engine->TeamSlot(t, 15).fullName.empty());
    const std::vector<std::string> records = CTransactionLog::ReadRecords(fixture.Path(".tra"));
    ASSERT_GE(records.size(), 2u);
    const CTransactionLogEntry first = ParseLogRecord(records[0]);
    EXPECT_EQ(first.type, kLogTrade);
    EXPECT_EQ(first.itemPlayer[0], star);
    EXPECT_EQ(first.itemKind[1], 1);  // the pick after the player
    EXPECT_EQ(first.pickYear[1], 2001);
    EXPECT_EQ(ParseLogRecord(records[1]).itemPlayer[0], bench);
}

TEST_F(UserTrade, TwoUserTeamsTradeWithoutSigningAndReleaseWhatIsPastFourteen)
{
    engine->m_offCourtController[1] = TeamController::User;
    engine->m_nAssistantGM = 1;
    const std::multiset<int> ids = LeagueIds(engine->m_League);
    const int agents = FreeAgentCount();
    // Team 1 takes two players for none: 16.
    trade->AddPlayer(1, 1);
    trade->AddPlayer(1, 2);
    UserTradeVerdict v = AttemptAndExecute();
    ASSERT_EQ(v.outcome, UserTradeOutcome::Accepted);
    EXPECT_EQ(v.message, engine->m_strTeamNames[0] + " and " + engine->m_strTeamNames[1] + " accept the trade.");
    int named = 0;
    for (int s = 1; s <= 15; ++s)
        named += engine->TeamSlot(0, s).fullName.empty() ? 0 : 1;
    EXPECT_EQ(named, 14);
    EXPECT_EQ(FreeAgentCount(), agents + 2);  // places 15 and 16 go to the pool
    EXPECT_EQ(LeagueIds(engine->m_League), ids);
    const std::vector<std::string> records = CTransactionLog::ReadRecords(fixture.Path(".tra"));
    ASSERT_EQ(records.size(), 4u);  // two trade lines, two releases, no signing
    EXPECT_EQ(ParseLogRecord(records[2]).type, kLogRelease);
    EXPECT_EQ(ParseLogRecord(records[2]).signTeam, 1);
    EXPECT_EQ(engine->FreeAgent(agents + 1).contractOwnerTeam, 1);
    // After the trade each side's payroll is what its roster is paid and what the players it
    // released are still owed: the two let go count once, the traded players on their new side.
    trade->SetTeam(0, 0);
    trade->SetTeam(1, 1);
    const int owed[2] = {engine->FreeAgent(agents + 1).currentSalary + engine->FreeAgent(agents + 2).currentSalary, 0};
    for (int side = 0; side < 2; ++side) {
        int roster = 0;
        for (int s = 1; s <= 15; ++s)
            roster += engine->TeamSlot(side, s).currentSalary;
        EXPECT_EQ(trade->m_side[side].payroll, roster + owed[side]) << side;
        EXPECT_EQ(trade->PayrollText(side), Format("%.2f", (roster + owed[side]) * 0.01)) << side;
    }
}

TEST_F(UserTrade, ComputerTeamFillsMissingPositionFromTheFreeAgents)
{
    // Team 2 gives its two centers and gets a guard: it signs the best free center.
    int bestCenter = 0;
    double best = -1e9;
    for (int k = 1; k <= kStoredFreeAgents; ++k) {
        CPlayer p = engine->FreeAgent(k);
        if (p.position != " C" || p.fullName.empty())
            continue;
        const double worth = ValueForManager(p, engine->GeneralManagerOf(2), engine->m_nValueMode);
        if (worth >= best) {
            best = worth;
            bestCenter = p.id;
        }
    }
    ASSERT_NE(bestCenter, 0);
    trade->AddPlayer(0, 1);
    trade->AddPlayer(1, 5);
    trade->AddPlayer(1, 10);
    const UserTradeVerdict v = engine->EvaluateUserTrade(*trade);
    ASSERT_NE(v.outcome, UserTradeOutcome::RuleFailed) << v.message;
    bool signedCenter = false;
    for (const RosterEntry& e : v.roster[1])
        signedCenter = signedCenter || (e.player.id == bestCenter && e.poolEntry > 0);
    EXPECT_TRUE(signedCenter);
    // The user's team, without the assistant, signs nobody for its missing center.
    for (const RosterEntry& e : v.roster[0])
        EXPECT_EQ(e.poolEntry, 0);
}

TEST_F(UserTrade, ComputerTeamLeftWithTenSignsTheTwoBestFreeAgents)
{
    // Team 2 gives its four deep-bench players and keeps two of every position.
    for (int s = 11; s <= 14; ++s)
        trade->AddPlayer(1, s);
    std::vector<std::pair<double, int>> worths;
    for (int k = 1; k <= kStoredFreeAgents; ++k) {
        CPlayer p = engine->FreeAgent(k);
        if (!p.fullName.empty())
            worths.emplace_back(ValueForManager(p, engine->GeneralManagerOf(2), engine->m_nValueMode), p.id);
    }
    std::sort(worths.rbegin(), worths.rend());
    const UserTradeVerdict v = engine->EvaluateUserTrade(*trade);
    ASSERT_NE(v.outcome, UserTradeOutcome::RuleFailed) << v.message;
    std::set<int> signedIds;
    for (const RosterEntry& e : v.roster[1])
        if (e.poolEntry > 0)
            signedIds.insert(e.player.id);
    EXPECT_EQ(v.roster[1].size(), 12u);
    EXPECT_EQ(signedIds, (std::set<int>{worths[0].second, worths[1].second}));
    // Team 1 keeps 14 of its 18 and signs nobody.
    EXPECT_EQ(v.roster[0].size(), 14u);
}

TEST_F(UserTrade, TeamValueOfZeroGivesNoSalaryTerm)
{
    engine->m_League.teams[0].teamValue = 0;
    engine->m_League.teams[1].teamValue = 0;
    trade->AddPlayer(0, 1);
    trade->AddPlayer(1, 11);
    const UserTradeVerdict v = engine->EvaluateUserTrade(*trade);
    EXPECT_TRUE(std::isfinite(v.after[0]));
    EXPECT_TRUE(std::isfinite(v.after[1]));
}

TEST_F(UserTrade, TooManyPlayersOrReleasesAreRefused)
{
    engine->m_offCourtController[1] = TeamController::User;
    // Team 1 with 15 players receiving five: 20.
    engine->TeamSlot(0, 15) = engine->FreeAgent(1);
    for (int s = 1; s <= 5; ++s)
        trade->AddPlayer(1, s);
    UserTradeVerdict v = engine->EvaluateUserTrade(*trade);
    EXPECT_EQ(v.outcome, UserTradeOutcome::RuleFailed);
    EXPECT_EQ(v.message, engine->m_strTeamNames[0] + " would have more than 19 players after the trade.");

    // A full pool cannot take the two players past the fourteenth.
    engine->TeamSlot(0, 15) = CPlayer();
    for (int k = 1; k <= kStoredFreeAgents; ++k)
        if (engine->FreeAgent(k).fullName.empty()) {
            engine->FreeAgent(k) = engine->FreeAgent(1);
            engine->FreeAgent(k).id = 5000 + k;
        }
    trade->SetTeam(1, 1);
    trade->AddPlayer(1, 1);
    trade->AddPlayer(1, 2);
    v = engine->EvaluateUserTrade(*trade);
    EXPECT_EQ(v.outcome, UserTradeOutcome::RuleFailed);
    EXPECT_NE(v.message.find("free agent pool"), std::string::npos);
}

TEST_F(UserTrade, SignAndRelease)
{
    std::string record;
    EXPECT_EQ(engine->UserSignFreeAgent(1, 1, &record), "Team signing a free agent must be player controlled.");
    EXPECT_EQ(engine->UserReleasePlayer(1, 1, &record), "Team releasing a player must be player controlled.");
    // Fourteen players: no room.
    EXPECT_EQ(engine->UserSignFreeAgent(0, 1, &record),
              engine->m_strTeamNames[0] + " already has 14 players: release one before signing another.");

    // A release from slot 3 closes the roster and puts him behind the free agents.
    const int agents = FreeAgentCount();
    const CPlayer released = engine->TeamSlot(0, 3);
    const int fourth = engine->TeamSlot(0, 4).id;
    EXPECT_EQ(engine->UserReleasePlayer(0, 3, &record), "");
    EXPECT_EQ(ParseLogRecord(record).type, kLogRelease);
    EXPECT_EQ(ParseLogRecord(record).signPlayer, released.id);
    EXPECT_EQ(engine->TeamSlot(0, 3).id, fourth);
    EXPECT_TRUE(engine->TeamSlot(0, 14).fullName.empty());
    EXPECT_EQ(engine->FreeAgent(agents + 1).id, released.id);
    EXPECT_EQ(engine->FreeAgent(agents + 1).contractOwnerTeam, 1);
    // His salary stays on the books.
    trade->SetTeam(0, 0);
    int roster = 0;
    for (int s = 1; s <= 15; ++s)
        roster += engine->TeamSlot(0, s).currentSalary;
    EXPECT_EQ(trade->m_side[0].payroll, roster + released.currentSalary);

    // Thirteen players: a rookie without a contract signs for one season at the minimum, into
    // the empty slot 14, and the free agents behind him move down.
    CPlayer& rookie = engine->FreeAgent(2);
    rookie.contractYear = 0;
    rookie.yearsPro = 0;
    const int rookieId = rookie.id;
    const int third = engine->FreeAgent(3).id;
    EXPECT_EQ(FreeAgentSalaryText(rookie), "0.32");
    EXPECT_EQ(engine->UserSignFreeAgent(0, 2, &record), "");
    EXPECT_EQ(ParseLogRecord(record).type, kLogSigning);
    const CPlayer& seated = engine->TeamSlot(0, 14);
    EXPECT_EQ(seated.id, rookieId);
    EXPECT_EQ(seated.currentSalary, 32);
    EXPECT_EQ(seated.contractYears, 1);
    EXPECT_EQ(seated.contractTeam, 0);
    EXPECT_EQ(engine->FreeAgent(2).id, third);
    EXPECT_TRUE(engine->FreeAgent(kStoredFreeAgents).fullName.empty());
    EXPECT_TRUE(engine->TeamSlot(0, 15).fullName.empty());

    // A full pool takes no release.
    for (int k = 1; k <= kStoredFreeAgents; ++k)
        if (engine->FreeAgent(k).fullName.empty()) {
            engine->FreeAgent(k) = engine->FreeAgent(1);
            engine->FreeAgent(k).id = 5000 + k;
        }
    const int kept = engine->TeamSlot(0, 1).id;
    EXPECT_NE(engine->UserReleasePlayer(0, 1, &record).find("free agent pool is full"), std::string::npos);
    EXPECT_EQ(engine->TeamSlot(0, 1).id, kept);
}

// A team that has no shooting guard left (camp kept none): the guard who joins it, signed or
// traded for, is its first choice there, whatever his old team ranked him.
TEST_F(UserTrade, AGuardWhoJoinsATeamWithoutOneIsItsFirstChoice)
{
    struct Case {
        const char* what;
        std::function<int()> join;  // the id of the player who joined team 0
    };
    const Case cases[] = {
        {"signed",
         [&] {
             int k = 1;
             while (engine->FreeAgent(k).position != "SG")
                 ++k;
             engine->FreeAgent(k).depthPG = 1;
             const int id = engine->FreeAgent(k).id;
             EXPECT_EQ(engine->UserSignFreeAgent(0, k, nullptr), "");
             return id;
         }},
        {"traded for",
         [&] {
             const int id = engine->TeamSlot(1, 7).id;  // second at SG there
             trade->AddPlayer(0, 1);
             trade->AddPlayer(1, 7);
             const UserTradeVerdict v = AttemptAndExecute();
             EXPECT_EQ(v.outcome, UserTradeOutcome::Accepted) << v.message;
             return id;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (int s : {12, 7, 2}) {
            ASSERT_EQ(engine->TeamSlot(0, s).position, "SG");
            ASSERT_EQ(engine->UserReleasePlayer(0, s, nullptr), "");
        }
        const int id = c.join();
        const CPlayer* joined = nullptr;
        for (int s = 1; s <= 14; ++s)
            if (engine->TeamSlot(0, s).id == id)
                joined = &engine->TeamSlot(0, s);
        ASSERT_NE(joined, nullptr);
        EXPECT_EQ(joined->depthSG, 1);
        for (int rank : {joined->depthPG, joined->depthSF, joined->depthPF, joined->depthC})
            EXPECT_EQ(rank, 0);
    }
}
