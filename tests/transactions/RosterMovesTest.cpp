#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Team index 0 of a four-team fixture: places 1..14 hold PG SG SF PF C in turn (three of each
// but two centers); free agents 1..8 are PG SG SF PF C PG SG SF.
class RosterMoves : public ::testing::Test {
protected:
    void SetUp() override { engine = NewEngine(fixture, 4); }
    CPlayer& Slot(int s) { return engine->TeamSlot(0, s); }
    std::vector<std::string> Records() const { return CTransactionLog::ReadRecords(fixture.Path(".tra")); }

    LeagueFixture fixture{4};
    std::unique_ptr<CTransactionEngine> engine;
};

}  // namespace

TEST_F(RosterMoves, NeededPositionTakesHealthFirstThenDepthInOrder)
{
    EXPECT_EQ(engine->NeededPosition(0), "ANY");
    struct Case {
        const char* what;
        std::vector<int> injured;
        std::vector<int> removed;
        const char* needed;
    };
    const Case cases[] = {
        {"no healthy point guard and no center", {1, 6, 11}, {5, 10}, "PG"},
        {"no healthy small forward", {3, 8, 13}, {}, "SF"},
        {"one center", {}, {10}, " C"},
        {"one shooting guard, one center", {}, {7, 12, 10}, "SG"},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int s : c.injured)
            Slot(s).injuryGames = 3;
        for (int s : c.removed)
            Slot(s) = CPlayer();
        EXPECT_EQ(engine->NeededPosition(0), c.needed) << c.what;
    }
}

TEST_F(RosterMoves, TheHighestHealthyFreeAgentAtThePositionIsChosen)
{
    EXPECT_EQ(engine->ChooseFreeAgent(0, "PG"), 6);
    EXPECT_EQ(engine->ChooseFreeAgent(0, " C"), 5);
    EXPECT_EQ(engine->ChooseFreeAgent(0, "ANY"), 8);
    engine->FreeAgent(8).injuryGames = 1;
    EXPECT_EQ(engine->ChooseFreeAgent(0, "ANY"), 7);
    EXPECT_EQ(engine->ChooseFreeAgent(0, "SF"), 3);
    engine->FreeAgent(6).age = 40;
    engine->FreeAgent(6).games = 1;
    engine->FreeAgent(6).turnovers = 5000;  // worth far below -99
    EXPECT_EQ(engine->ChooseFreeAgent(0, "PG"), 1);
    for (int k = 1; k <= 8; ++k)
        engine->FreeAgent(k).injuryGames = 2;
    EXPECT_EQ(engine->ChooseFreeAgent(0, "ANY"), -1);
    EXPECT_FALSE(engine->AnyFreeAgentAvailable());
}

TEST_F(RosterMoves, ASigningFillsTheFirstEmptySlotAndClosesThePool)
{
    const CPlayer center = engine->FreeAgent(5);
    const CPlayer sixth = engine->FreeAgent(6);
    Slot(10) = CPlayer();  // one center left: the team asks for " C"
    engine->ComputerSignFreeAgent(0);
    EXPECT_EQ(Slot(10).id, center.id);
    EXPECT_EQ(Slot(10).active, 1);
    EXPECT_EQ(Slot(10).contractTeam, 0);
    EXPECT_TRUE(Slot(15).fullName.empty());
    EXPECT_EQ(engine->FreeAgent(5).id, sixth.id);
    EXPECT_TRUE(engine->FreeAgent(8).fullName.empty());
    EXPECT_TRUE(engine->FreeAgent(96).fullName.empty());
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], SignReleaseLogRecord(LogDate{0, 0, 2001}, true, 1, center.id));

    // A full roster signs nobody: the fifteenth place is never kept.
    engine->ComputerSignFreeAgent(0);
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_TRUE(Slot(15).fullName.empty());
}

// The signed player is seated from slot 15, where his record lay with his old team's ranks:
// neither copy of them counts, and a team without a first choice at his position makes him it.
TEST_F(RosterMoves, ASignedPlayerIsFirstWhereHisNewTeamHasNoFirstChoice)
{
    Slot(5).depthC = 2;               // the team's centers have no first choice
    Slot(10) = CPlayer();             // one center left: the team asks for " C"
    engine->FreeAgent(5).depthC = 1;  // his old team's first center
    const int id = engine->FreeAgent(5).id;
    engine->ComputerSignFreeAgent(0);
    ASSERT_EQ(Slot(10).id, id);
    EXPECT_EQ(Slot(10).depthC, 1);
    EXPECT_EQ(Slot(5).depthC, 2);
}

TEST_F(RosterMoves, AFreeAgentWithoutAContractGetsTheMinimumForHisYears)
{
    struct Case {
        int yearsPro;
        int contractYear;
        int salary;
    };
    for (const Case c : {Case{0, 0, 32}, Case{4, 0, 55}, Case{10, 0, 100}, Case{14, 0, 100}, Case{2, 2, -1}}) {
        SetUp();
        Slot(14) = CPlayer();
        CPlayer& arrival = engine->FreeAgent(8);
        arrival.yearsPro = c.yearsPro;
        arrival.contractYear = c.contractYear;
        const int kept = arrival.currentSalary;
        engine->PlaceFreeAgent(0, 8);
        const int index = engine->SeatNewPlayer(0);
        EXPECT_EQ(index, 14);
        const CPlayer& p = Slot(14);
        EXPECT_EQ(p.currentSalary, c.salary < 0 ? kept : c.salary) << c.yearsPro;
        if (c.salary > 0) {
            EXPECT_EQ(p.contractYears, 1);
            EXPECT_EQ(p.salary[1], c.salary);
            EXPECT_EQ(p.contractRemaining, c.salary);
        }
    }
}

TEST_F(RosterMoves, OnlyAnInjuredCheapPlayerIsReleasedAndTheRosterClosesUp)
{
    engine->m_League.releaseThreshold = 1e9;
    EXPECT_EQ(engine->ComputerReleasePlayer(0), 1);  // nobody is injured

    Slot(3).injuryGames = 4;
    Slot(7).injuryGames = 4;
    const CPlayer seventh = Slot(7);
    const CPlayer eighth = Slot(8);
    EXPECT_EQ(engine->ComputerReleasePlayer(0), 0);
    EXPECT_EQ(engine->FreeAgent(9).id, seventh.id);
    EXPECT_EQ(engine->FreeAgent(9).contractOwnerTeam, 1);
    EXPECT_EQ(Slot(7).id, eighth.id);
    EXPECT_TRUE(Slot(14).fullName.empty());
    EXPECT_EQ(Records().back(), SignReleaseLogRecord(LogDate{0, 0, 2001}, false, 1, seventh.id));

    // Then a signing takes the fourteenth place.
    engine->ComputerSignFreeAgent(0);
    EXPECT_FALSE(Slot(14).fullName.empty());
    EXPECT_EQ(Records().size(), 2u);

    // No threshold, no release; a full pool keeps the player.
    SetUp();
    Slot(3).injuryGames = 4;
    EXPECT_EQ(engine->ComputerReleasePlayer(0), 1);
    engine->m_League.releaseThreshold = 1e9;
    for (int k = 9; k <= kStoredFreeAgents; ++k)
        engine->FreeAgent(k) = engine->FreeAgent(1);
    EXPECT_EQ(engine->ComputerReleasePlayer(0), 1);
    EXPECT_EQ(Slot(3).injuryGames, 4);
    EXPECT_TRUE(Records().empty());
}
