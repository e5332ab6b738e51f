#include "EngineFixture.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "model/Random.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedRandom.h"
#include "support/TempDir.h"
#include "transactions/TransactionEngine.h"
#include "transactions/TransactionLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int kComputerTradeTeams = 4;

class ComputerTrade : public ::testing::Test {
protected:
    void SetUp() override { engine = NewEngine(fixture, kComputerTradeTeams); }

    // Team 2 becomes a copy of team 1 under other names and ids, so that trading slot s for
    // slot s leaves both rosters worth exactly what they were.
    void MirrorFirstTwoTeams()
    {
        for (int s = 1; s <= 14; ++s) {
            CPlayer& copy = engine->RosterPlayer(2, s);
            const std::string name = copy.fullName;
            const int id = copy.id;
            copy = engine->RosterPlayer(1, s);
            copy.fullName = name;
            copy.id = id;
        }
    }

    // Draws of an attempt between first team 1 and second team 2 with one mover each and no
    // picks.
    static void ScriptOneForOne(ScriptedRandom& r, int firstSlot, int secondSlot)
    {
        r.Int(kComputerTradeTeams, 2).Int(kComputerTradeTeams, 1);  // second team, then first
        r.Int(2, 1).Int(2, 1);            // one player each
        r.Int(4, 2).Int(4, 2);            // no pick
        r.Int(14, firstSlot).Int(14, secondSlot);
    }

    int LogCount() const { return CTransactionLog::ReadCount(fixture.Path(".tra")); }

    LeagueFixture fixture{kComputerTradeTeams};
    std::unique_ptr<CTransactionEngine> engine;
};

}  // namespace

TEST(TradeFigures, PicksOfWorseTeamsAreWorthMore)
{
    LeagueFixture f(3);
    CLeagueData& league = f.League();
    // Team 3 is twice as bad as team 1.
    for (int s = 1; s <= 14; ++s) {
        f.Player(1, s).ageAdjustedValue = 4;
        f.Player(2, s).ageAdjustedValue = 3;
        f.Player(3, s).ageAdjustedValue = 2;
    }
    f.Player(2, 14).fullName.clear();  // an empty slot does not count
    f.Player(2, 14).ageAdjustedValue = 100;
    SetTradeFigures(league, 3);
    EXPECT_DOUBLE_EQ(league.teamFigures[1], 4);
    EXPECT_DOUBLE_EQ(league.teamFigures[2], 3);
    EXPECT_DOUBLE_EQ(league.teamFigures[3], 2);
    EXPECT_DOUBLE_EQ(league.pickValues[0], (14 * 4 + 13 * 3 + 14 * 2) / 41.0);
    EXPECT_DOUBLE_EQ(league.releaseThreshold, league.pickValues[0] / 2);

    CDraftPicks record;
    auto value = [&](int code, int team) {
        record.pickCodes[1] = code;
        record.PickTradeValue(1, league.pickValues[0], league.teamFigures[team]);
        return record.tradeValue;
    };
    EXPECT_DOUBLE_EQ(value(1103, 3), 2 * value(1101, 1));
    EXPECT_DOUBLE_EQ(value(1201, 1), value(1101, 1) / 2);
    EXPECT_DOUBLE_EQ(value(2101, 1), value(1101, 1) * 3 / 4);

    // A team without players has no figure, and its picks no value.
    for (int s = 1; s <= 15; ++s)
        f.Player(3, s) = CPlayer();
    SetTradeFigures(league, 3);
    EXPECT_EQ(league.teamFigures[3], 0);
    EXPECT_EQ(value(1103, 3), 0);
}

TEST(TradeWindows, BothEndsAreOpen)
{
    struct Case {
        double ratio;
        bool freeAgency;
        bool accepted;
    };
    for (const Case c : {Case{0.99, false, false}, Case{0.9901, false, true}, Case{1.0, false, true},
                         Case{1.05, false, false}, Case{1.0499, false, true}, Case{0.98, true, false},
                         Case{0.985, true, true}, Case{1.06, true, false}, Case{1.055, true, true}})
        EXPECT_EQ(ComputerTradeWindow(c.ratio, c.freeAgency), c.accepted) << c.ratio << " " << c.freeAgency;
    EXPECT_FALSE(UserOfferWindow(1.0));
    EXPECT_TRUE(UserOfferWindow(1.01));
    EXPECT_TRUE(UserOfferWindow(1.149));
    EXPECT_FALSE(UserOfferWindow(1.15));
}

TEST_F(ComputerTrade, AnEvenSwapIsExecutedAndLogged)
{
    MirrorFirstTwoTeams();
    const CPlayer given = engine->RosterPlayer(1, 3);
    const CPlayer taken = engine->RosterPlayer(2, 3);
    const auto ids = LeagueIds(engine->m_League);
    {
        ScriptedRandom r;
        ScriptOneForOne(r, 3, 3);
        EXPECT_EQ(engine->ComputerTrade(nullptr), 0);
        EXPECT_EQ(r.Left(), 0u);
    }
    auto holds = [&](int team, int id) {
        for (int s = 1; s <= 14; ++s)
            if (engine->RosterPlayer(team, s).id == id)
                return true;
        return false;
    };
    EXPECT_TRUE(holds(2, given.id));
    EXPECT_TRUE(holds(1, taken.id));
    EXPECT_FALSE(holds(1, given.id));
    for (int team : {1, 2}) {
        for (int s = 1; s <= 14; ++s)
            EXPECT_FALSE(engine->RosterPlayer(team, s).fullName.empty()) << team << " " << s;
        EXPECT_TRUE(engine->RosterPlayer(team, 15).fullName.empty());
    }
    EXPECT_EQ(LeagueIds(engine->m_League), ids);
    const auto records = CTransactionLog::ReadRecords(fixture.Path(".tra"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].substr(8, 2), " 2");
    EXPECT_EQ(std::stoi(records[0].substr(29 - 19 + 13, 6)), given.id);
    EXPECT_EQ(std::stoi(records[1].substr(10 + 13, 6)), taken.id);
}

// One attempt per way it can end without a trade: the league and the log stay as they were.
TEST_F(ComputerTrade, RefusedAttemptsChangeNothing)
{
    struct Case {
        const char* what;
        void (*arrange)(CTransactionEngine&);
        bool mirror;
        int firstSlot = 3;
        int secondSlot = 3;
    };
    const Case cases[] = {
        {"both coached by the user",
         [](CTransactionEngine& e) { e.m_onCourtController[0] = e.m_onCourtController[1] = TeamController::User; },
         true},
        {"computer trading off", [](CTransactionEngine& e) { e.m_nComputerTrading = 0; }, true},
        {"a user-managed team cannot replace its point guard",
         [](CTransactionEngine& e) {
             e.m_offCourtController[0] = TeamController::User;
             // Team 1 keeps one point guard after giving slot 1; team 2 gives no guard back.
             e.RosterPlayer(1, 6).position = "SG";
             e.RosterPlayer(1, 11).position = "SG";
         },
         false, 1, 2},
        {"salaries far apart with free agency on",
         [](CTransactionEngine& e) {
             e.m_nFreeAgency = 1;
             e.RosterPlayer(2, 3).currentSalary = 400;
             e.RosterPlayer(1, 3).currentSalary = 100;
         },
         true},
        {"the first team has fewer healthy players than it gives",
         [](CTransactionEngine& e) {
             for (int s = 1; s <= 14; ++s)
                 e.RosterPlayer(1, s).injuryGames = 5;
         },
         true},
        {"a user team that receives no offers",
         [](CTransactionEngine& e) {
             e.m_offCourtController[0] = TeamController::User;
             e.m_onCourtController[0] = TeamController::User;
         },
         true},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.mirror)
            MirrorFirstTwoTeams();
        c.arrange(*engine);
        const auto before = std::make_unique<CLeagueData>(engine->m_League);
        {
            ScriptedRandom r;
            ScriptOneForOne(r, c.firstSlot, c.secondSlot);
            EXPECT_EQ(engine->ComputerTrade(nullptr), 1) << c.what;
        }
        for (int n = 1; n <= kLastStoredFreeAgent; ++n)
            ASSERT_EQ(engine->m_League.players[n].fullName, before->players[n].fullName) << c.what << " " << n;
        EXPECT_EQ(LogCount(), 0) << c.what;
    }
}

// With free agency on, what each team takes on must lie within 15 % (and 10) of what it gives
// up, seen from the first team: 0.85 x - 10 <= y <= 1.15 x + 10, x the salary the first team
// receives, y the second's. Each way of missing it is refused with the same draws taken.
TEST_F(ComputerTrade, FreeAgencySalaryMatchIsSeenFromTheFirstTeam)
{
    struct Case {
        int firstGives;   // salary of team 1's mover
        int secondGives;  // salary of team 2's mover
        bool traded;
    };
    const Case cases[] = {
        {124, 100, true},
        {126, 100, false},  // 1.15 x + 10 = 125
        {100, 129, true},
        {100, 130, false},  // 0.85 x - 10 = 99.65, 100.5
    };
    for (const Case& c : cases) {
        SetUp();
        MirrorFirstTwoTeams();
        engine->m_nFreeAgency = 1;
        engine->RosterPlayer(1, 3).currentSalary = c.firstGives;
        engine->RosterPlayer(2, 3).currentSalary = c.secondGives;
        const int logged = LogCount();
        ScriptedRandom r;
        ScriptOneForOne(r, 3, 3);
        EXPECT_EQ(engine->ComputerTrade(nullptr), c.traded ? 0 : 1) << c.firstGives << " for " << c.secondGives;
        EXPECT_EQ(r.Left(), 0u);
        EXPECT_EQ(LogCount() - logged, c.traded ? 2 : 0) << c.firstGives << " for " << c.secondGives;
    }
}

TEST_F(ComputerTrade, PicksChangeOwnersAndAreLogged)
{
    MirrorFirstTwoTeams();
    SetTradeFigures(engine->m_League, kComputerTradeTeams);
    {
        ScriptedRandom r;
        r.Int(kComputerTradeTeams, 2).Int(kComputerTradeTeams, 1).Int(2, 1).Int(2, 1);
        r.Int(4, 1).Int(6, 1);  // team 1 gives its own next first-round pick (1101)
        r.Int(4, 1).Int(6, 1);  // team 2 likewise (1102): the same worth
        r.Int(14, 4).Int(14, 4);
        ASSERT_EQ(engine->ComputerTrade(nullptr), 0);
        EXPECT_EQ(r.Left(), 0u);
    }
    EXPECT_EQ(engine->m_pDraftPicks[0].owner[1][1][1], 2);
    EXPECT_EQ(engine->m_pDraftPicks[0].owner[1][1][2], 1);
    CDraftPicks written;
    written.ReadPickFile(fixture.Path(".own"));
    EXPECT_EQ(written.owner[1][1][1], 2);
    EXPECT_EQ(written.owner[1][1][2], 1);
    EXPECT_EQ(written.owner[2][1][1], 1);
    const auto records = CTransactionLog::ReadRecords(fixture.Path(".tra"));
    ASSERT_EQ(records.size(), 2u);
    // Second item of each line: the pick, draft year 2001, round 1, slot team.
    EXPECT_EQ(records[0].substr(29, 19), "1  2001     1     1");
    EXPECT_EQ(records[1].substr(29, 19), "1  2001     1     2");
    engine->ListOwnedPicks(2);
    EXPECT_EQ(engine->m_pDraftPicks[2].seasonCounts[1], 2);
}

// Team 1 rebuilt with three of team 2's players: a point guard (its second there), a shooting
// guard his old team also played first at point guard, and a small forward, inactive, where
// team 1 keeps only a second-stringer. The newcomers are ranked against the roster they join,
// not against each other's old ranks; only one who plays may be its first choice. A computer
// trade makes every player it places active; a user's trade keeps him as he was.
TEST_F(ComputerTrade, NewcomersAreRankedOnlyAgainstTheRosterTheyJoin)
{
    for (const bool activateAll : {true, false}) {
        SCOPED_TRACE(activateAll ? "computer trade" : "user trade");
        SetUp();
        std::vector<RosterEntry> section;
        for (int s : {2, 4, 5, 7, 8, 9, 10})  // no point guard, the small forward of rank 2
            section.push_back({engine->RosterPlayer(1, s)});
        for (int s : {6, 2, 3})
            section.push_back({engine->RosterPlayer(2, s)});
        CPlayer& pointGuard = section[7].player;
        CPlayer& shootingGuard = section[8].player;
        CPlayer& forward = section[9].player;
        ASSERT_EQ(pointGuard.position, "PG");
        ASSERT_EQ(shootingGuard.position, "SG");
        ASSERT_EQ(forward.position, "SF");
        shootingGuard.depthPG = 1;
        forward.active = 0;
        engine->PlaceRebuiltRoster(1, section, activateAll);

        const CPlayer& joinedPointGuard = engine->RosterPlayer(1, 8);
        const CPlayer& joinedShootingGuard = engine->RosterPlayer(1, 9);
        const CPlayer& joinedForward = engine->RosterPlayer(1, 10);
        EXPECT_EQ(joinedPointGuard.depthPG, 1);
        EXPECT_EQ(joinedShootingGuard.depthPG, 0);
        EXPECT_EQ(joinedShootingGuard.depthSG, 0);  // team 1 keeps its first there
        EXPECT_EQ(joinedForward.active, activateAll ? 1 : 0);
        EXPECT_EQ(joinedForward.depthSF, activateAll ? 1 : 0);
    }
}

TEST(ComputerTrades, FiveHundredAttemptsReplayAndLoseNobody)
{
    auto run = [](unsigned seed) {
        LeagueFixture f(8, "fixture", 20);
        auto e = NewEngine(f, 8);
        const auto ids = LeagueIds(e->m_League);
        SeedRandom(seed);
        int trades = 0;
        bool offers[32] = {};
        for (int i = 0; i < 500; ++i)
            trades += e->ComputerTrade(offers) == 0 ? 1 : 0;
        EXPECT_EQ(LeagueIds(e->m_League), ids);
        for (int t = 1; t <= 8; ++t) {
            int named = 0;
            for (int s = 1; s <= 14; ++s)
                named += e->RosterPlayer(t, s).fullName.empty() ? 0 : 1;
            EXPECT_EQ(named, 14) << t;
            EXPECT_TRUE(e->RosterPlayer(t, 15).fullName.empty()) << t;
        }
        // Free agents packed from slot 1.
        bool gap = false;
        for (int k = 1; k <= kStoredFreeAgents; ++k) {
            const bool empty = e->FreeAgent(k).fullName.empty();
            EXPECT_FALSE(gap && !empty) << k;
            gap = gap || empty;
        }
        EXPECT_EQ(CTransactionLog::ReadCount(f.Path(".tra")) >= 2 * trades, true);
        std::vector<std::string> names;
        for (int n = 1; n <= kLastStoredFreeAgent; ++n)
            names.push_back(e->m_League.players[n].fullName);
        return std::make_pair(trades, names);
    };
    const auto first = run(1234);
    const auto second = run(1234);
    EXPECT_GT(first.first, 0);
    EXPECT_EQ(first, second);
}

// The trade attempts at the games' set-ups share one engine, lent the document's league: each
// must go exactly as on a new engine, over a run long enough to make trades.
TEST(ComputerTrades, AttemptsOnTheDocumentsKeptEngineGoAsOnNewOnes)
{
    struct Outcome {
        std::vector<int> ids;  // every roster and free-agent place
        std::vector<int> pickOwners;
        std::vector<std::string> log;
    };
    auto run = [](bool newEngineEachTime) {
        SetRunSeed(4321);  // the load generates the general managers
        LeagueFixture f(8, "fixture", 20);
        f.WriteAll();
        WriteWholeFile(f.Path(".tra"), std::string(kLogBlankSize, ' '));
        CKorDoc doc;
        EXPECT_TRUE(f.LoadInto(doc));
        doc.m_bComputerTrading = 1;
        for (int i = 0; i < 300; ++i) {
            if (newEngineEachTime)
                doc.m_pTradeAttemptEngine.reset();
            doc.RunComputerRosterMoves();
        }
        ClearRunSeed();
        Outcome out;
        for (int n = 1; n <= kLastStoredFreeAgent; ++n)
            out.ids.push_back(doc.m_League.players[n].fullName.empty() ? 0 : doc.m_League.players[n].id);
        const CDraftPicks& owners = doc.m_pDraftPicks[0];
        out.pickOwners.assign(&owners.owner[0][0][0], &owners.owner[0][0][0] + sizeof(owners.owner) / sizeof(int));
        out.log = CTransactionLog::ReadRecords(f.Path(".tra"));
        return out;
    };
    const Outcome kept = run(false);
    const Outcome fresh = run(true);
    EXPECT_GE(kept.log.size(), 10u);  // trades were made
    EXPECT_EQ(kept.log, fresh.log);
    EXPECT_EQ(kept.ids, fresh.ids);
    EXPECT_EQ(kept.pickOwners, fresh.pickOwners);
}

// A trade whose log the disk refuses leaves the document's league and picks as they were, so
// that what the take-back of its files finds in the program is what they hold.
TEST(ComputerTrades, ATradeAFileRefusesLeavesTheLeagueAsItWas)
{
    SetRunSeed(4321);
    LeagueFixture f(8, "fixture", 20);
    f.WriteAll();
    CKorDoc doc;
    ASSERT_TRUE(f.LoadInto(doc));
    std::filesystem::remove(f.Path(".tra"));
    std::filesystem::create_directory(f.Path(".tra"));  // no log can be written
    doc.m_bComputerTrading = 1;
    auto places = [&doc] {
        std::vector<int> ids;  // every roster and free-agent place
        for (int n = 1; n <= kLastStoredFreeAgent; ++n)
            ids.push_back(doc.m_League.players[n].fullName.empty() ? 0 : doc.m_League.players[n].id);
        return ids;
    };
    const std::vector<int> ids = places();
    const CDraftPicks owners = doc.m_pDraftPicks[0];
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        try {
            doc.RunComputerRosterMoves();
        } catch (const CFileException&) {
            ++refused;
        }
        ASSERT_EQ(places(), ids) << "attempt " << i;
        ASSERT_TRUE(std::equal(&owners.owner[0][0][0], &owners.owner[0][0][0] + sizeof(owners.owner) / sizeof(int),
                               &doc.m_pDraftPicks[0].owner[0][0][0]))
            << "attempt " << i;
    }
    ClearRunSeed();
    EXPECT_GE(refused, 1) << "trades were tried";
}
