// Game set-up through the document: teams into the engine, the bench check and the rotation.
#include "doc/KorDoc.h"
#include "doc/KorDocGameRatings.h"
#include "game/GameEngine.h"
#include "support/GameFixture.h"
#include "support/ScriptedPrompt.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

class GameSetUpTest : public ::testing::Test {
protected:
    GameSetUpTest() { f.Pair(0, 1); }

    CKorDoc& Doc() { return f.Doc(); }
    CGameEngine& Game() { return *f.Doc().m_pGameEngine; }
    // A fresh engine for the next set-up.
    void NewEngine() { f.View().NewGame(); }
    bool SetUpGame()
    {
        NewEngine();
        return Doc().SetUpGame();
    }
    // Places 14 and 15 of a team named too, copies of places 12 and 13.
    void FillRoster(int team)
    {
        for (int k = 14; k <= 15; ++k) {
            f.Player(team, k) = f.Player(team, k - 2);
            f.Player(team, k).fullName += " II";
            f.Player(team, k).id += 50;
        }
    }
    // The roster places (game-line roster slot) of a side's slots, 0 for an empty slot.
    std::vector<int> Places(int side)
    {
        std::vector<int> places;
        for (int slot = side == 1 ? 1 : 16; slot < (side == 1 ? 16 : 31); ++slot)
            places.push_back(Game().m_pPlayers[slot].fullName.empty() ? 0 : Game().m_pLines[slot].rosterSlot);
        return places;
    }

    GameFixture f{4};
};

TEST_F(GameSetUpTest, CopiesBothTeamsWithRatingsAndLeavesTheLeagueAlone)
{
    const CPlayer before = f.Player(1, 4);
    ASSERT_TRUE(SetUpGame());
    CGameEngine& g = Game();
    EXPECT_EQ(g.m_nVisitorTeam, 0);
    EXPECT_EQ(g.m_nHomeTeam, 1);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(g.m_pPlayers[k].fullName, f.Player(0, k).fullName);
        EXPECT_EQ(g.m_pPlayers[15 + k].fullName, f.Player(1, k).fullName);
        EXPECT_EQ(g.m_pLines[15 + k].name, f.Player(1, k).fullName);
        EXPECT_EQ(g.m_pLines[15 + k].energy, g.m_pRatings[15 + k].stamina);
        EXPECT_GE(g.m_pRatings[15 + k].stamina, 480);
    }
    EXPECT_EQ(g.m_pPlayers[19].lastName, f.Player(1, 4).fullName.substr(f.Player(1, 4).fullName.find(' ') + 1));
    EXPECT_GT(g.m_pTeamRatings[1].twoPointAttemptsPer48, 0);
    EXPECT_GT(g.m_pTeamRatings[2].attemptFigure, 0);
    EXPECT_GT(g.m_pRatings[1].possessionFigure, 0);
    // The depth chart gaps are filled in the engine's copies only.
    EXPECT_EQ(g.m_pPlayers[10].depthSF, 5);
    EXPECT_EQ(f.Player(0, 10).depthSF, 0);

    const CPlayer& after = f.Player(1, 4);
    EXPECT_EQ(after.fullName, before.fullName);
    EXPECT_EQ(after.lastName, before.lastName);
    EXPECT_EQ(after.valuePerGame, before.valuePerGame);
    EXPECT_EQ(after.depthPG, before.depthPG);
    EXPECT_EQ(after.baseDerived[kDerivedOverAverage], before.baseDerived[kDerivedOverAverage]);
}

TEST_F(GameSetUpTest, ATeamNameThatIsNoTeamIsRefusedWithAMessage)
{
    ScriptedPrompt prompt;
    Doc().m_strHomeTeam = "Nowhere";
    NewEngine();
    EXPECT_FALSE(Doc().SetUpGame());
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find("Nowhere"), std::string::npos);
    // Nothing was set up: no team's players stand in for the unknown one.
    EXPECT_TRUE(Game().m_pPlayers[16].fullName.empty());
    EXPECT_TRUE(Game().m_pPlayers[1].fullName.empty());

    Doc().m_strHomeTeam.clear();
    NewEngine();
    EXPECT_FALSE(Doc().SetUpGame());
    EXPECT_EQ(prompt.texts.size(), 2u);
}

TEST_F(GameSetUpTest, TwoTeamsOfOneNameGiveTheLaterOne)
{
    Doc().m_strTeamNames[3] = Doc().m_strTeamNames[1];
    ASSERT_TRUE(SetUpGame());
    EXPECT_EQ(Game().m_nHomeTeam, 3);
    EXPECT_EQ(Game().m_pPlayers[16].fullName, f.Player(3, 1).fullName);
}

TEST_F(GameSetUpTest, TheFifteenthPlayerCountsInTheTotalsButNeverPlays)
{
    FillRoster(1);
    ASSERT_TRUE(SetUpGame());
    const double withFifteenth = Game().m_pTeamRatings[2].twoPointAttemptsPer48;
    EXPECT_TRUE(Game().m_pPlayers[30].fullName.empty());

    f.Player(1, 15) = CPlayer();
    ASSERT_TRUE(SetUpGame());
    EXPECT_NE(Game().m_pTeamRatings[2].twoPointAttemptsPer48, withFifteenth);
}

TEST_F(GameSetUpTest, BenchCheck)
{
    struct Case {
        const char* name;
        int gameType;
        void (*change)(GameFixture&);
        std::vector<int> places;  // of the home side's 15 slots
        bool hasNine, rosterFull, injuryCovered;
    };
    const std::vector<Case> cases = {
        {"full healthy roster",
         2,
         [](GameFixture&) {},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0},
         true,
         true,
         true},
        {"places 3 and 7 out a game",
         2,
         [](GameFixture& g) { g.Player(1, 3).injuryGames = g.Player(1, 7).injuryGames = 1; },
         {1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 0, 0, 0},
         true,
         true,
         true},
        {"an exhibition ignores injuries",
         1,
         [](GameFixture& g) { g.Player(1, 3).injuryGames = g.Player(1, 7).injuryGames = 20; },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0},
         true,
         true,
         true},
        {"eight usable",
         2,
         [](GameFixture& g) {
             for (int k = 9; k <= 15; ++k)
                 g.Player(1, k) = CPlayer();
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0},
         false,
         false,
         true},
        {"short bench after a long injury",
         2,
         [](GameFixture& g) {
             g.Player(1, 13) = g.Player(1, 14) = CPlayer();
             g.Player(1, 2).injuryGames = 6;
             g.Player(1, 5).SetActive(0);
         },
         {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0},
         true,
         false,
         false},
        {"one more healthy player covers it",
         2,
         [](GameFixture& g) {
             g.Player(1, 14) = CPlayer();
             g.Player(1, 2).injuryGames = 6;
             g.Player(1, 5).SetActive(0);
         },
         {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 0, 0, 0, 0},
         true,
         false,
         true},
        {"the same in a single-team schedule",
         3,
         [](GameFixture& g) {
             g.Player(1, 13) = g.Player(1, 14) = CPlayer();
             g.Player(1, 2).injuryGames = 6;
             g.Player(1, 5).SetActive(0);
         },
         {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0},
         true,
         false,
         true},
    };
    for (const Case& c : cases) {
        GameFixture g(2);
        g.Pair(0, 1);
        for (int k = 14; k <= 15; ++k) {
            g.Player(1, k) = g.Player(1, k - 2);
            g.Player(1, k).fullName += " II";
        }
        c.change(g);
        g.Doc().m_gameType = static_cast<GameType>(c.gameType);
        g.View().NewGame();
        ASSERT_TRUE(g.Doc().SetUpGame()) << c.name;
        CGameEngine& e = *g.Doc().m_pGameEngine;
        std::vector<int> places;
        for (int slot = 16; slot <= 30; ++slot)
            places.push_back(e.m_pPlayers[slot].fullName.empty() ? 0 : e.m_pLines[slot].rosterSlot);
        EXPECT_EQ(places, c.places) << c.name;
        EXPECT_EQ(g.Doc().m_bHomeHasNine, c.hasNine) << c.name;
        EXPECT_EQ(g.Doc().m_bHomeRosterFull, c.rosterFull) << c.name;
        EXPECT_EQ(g.Doc().m_bHomeInjuryCovered, c.injuryCovered) << c.name;
        // Emptied slots hold nothing at all.
        for (int slot = 16; slot <= 30; ++slot) {
            if (!e.m_pPlayers[slot].fullName.empty())
                continue;
            EXPECT_EQ(e.m_pRatings[slot].stamina, 0) << c.name;
            EXPECT_TRUE(e.m_pLines[slot].name.empty()) << c.name;
            EXPECT_EQ(e.m_pLines[slot].rosterSlot, 0) << c.name;
        }
        // The visitors, untouched by any of it, keep their first twelve.
        EXPECT_TRUE(g.Doc().m_bVisitorHasNine) << c.name;
    }
}

TEST_F(GameSetUpTest, AnInactivePlayerIsNamedButNeitherActiveNorUsable)
{
    FillRoster(1);
    f.Player(1, 4).SetActive(0);
    Doc().m_gameType = GameType::League;
    ASSERT_TRUE(SetUpGame());
    EXPECT_EQ(Places(2), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 0, 0}));
    EXPECT_TRUE(Doc().m_bHomeRosterFull);  // 14 named
}

TEST_F(GameSetUpTest, StartersAndRegularsFromTheDepthChart)
{
    ASSERT_TRUE(SetUpGame());
    for (int side = 1; side <= 2; ++side) {
        const int first = side == 1 ? 0 : 15;
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(Doc().PlannedStarter(side, p), first + p);
            EXPECT_EQ(Doc().m_Rotation[side][p][1].slot, first + p);  // the most-used at the position
        }
    }
    // Playing time: the starter of 35 minutes a game, regular of his position too, keeps
    // 35 - 2 x 8 = 19 minutes: 19 x 4/3 for him and (32 - 19) x 0.75 for his first backup.
    const RotationEntry(&pg)[10] = Doc().m_Rotation[1][1];
    EXPECT_NEAR(pg[0].playingTime, 19 * 4.0 / 3, 1e-9);
    EXPECT_NEAR(pg[2].playingTime, 13 * 0.75, 1e-9);
    EXPECT_EQ(pg[2].slot, 8);  // the backup point guard, listed second
    EXPECT_TRUE(pg[2].ranked);
    EXPECT_EQ(pg[9].slot, 12);  // the last backup who neither starts nor is a regular
}

TEST_F(GameSetUpTest, AnEmptyDepthChartStillGivesFiveStartersByValue)
{
    for (int team = 0; team < 2; ++team) {
        for (int k = 1; k <= 13; ++k) {
            CPlayer& p = f.Player(team, k);
            p.depthPG = p.depthSG = p.depthSF = p.depthPF = p.depthC = 0;
        }
    }
    ASSERT_TRUE(SetUpGame());
    for (int side = 1; side <= 2; ++side) {
        bool seen[31] = {};
        for (int p = 1; p <= 5; ++p) {
            const int slot = Doc().PlannedStarter(side, p);
            ASSERT_NE(slot, 0);
            EXPECT_FALSE(seen[slot]) << "a player starts at one position only";
            seen[slot] = true;
            static const char* const kText[] = {"", "PG", "SG", "SF", "PF", " C"};
            EXPECT_EQ(Game().m_pPlayers[slot].position, kText[p]);
        }
    }
}

// Positions the starters' choice, one after the other, leaves without a player still get one:
// a starter moves over when another can take his place, else the best of the rest starts.
TEST_F(GameSetUpTest, EveryPositionStartsSomeoneWhateverThePositionsDressed)
{
    struct Case {
        const char* name;
        const char* positions[12];  // of the side's dressed slots 1..12
        const char* starters[6];    // listed position of each position's starter, "" for any
    } cases[] = {
        // The small forward, worth most, is taken at SF and the center at PF: a guard then
        // plays SF so that the forward can play center.
        {"one forward, one center",
         {"PG", "PG", "PG", "SG", "SG", "SG", "SG", "SG", "SG", "SF", " C", "SG"},
         {"", "PG", "SG", "SG", " C", "SF"}},
        // Nobody can play the frontcourt: the best guards start there.
        {"guards only",
         {"PG", "PG", "PG", "PG", "PG", "PG", "PG", "PG", "PG", "PG", "PG", "PG"},
         {"", "PG", "PG", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SetUpGame());
        CPlayer* players = Game().m_pPlayers;
        for (int slot = 1; slot <= 12; ++slot) {
            CPlayer& p = players[slot];
            p.position = c.positions[slot - 1];
            p.depthPG = p.depthSG = p.depthSF = p.depthPF = p.depthC = 0;
            p.valuePerGame = slot;  // the later, the better: the forward and center lead
        }
        Doc().BuildRotation();
        bool seen[31] = {};
        for (int p = 1; p <= 5; ++p) {
            const int slot = Doc().PlannedStarter(1, p);
            ASSERT_GE(slot, 1) << "position " << p;
            ASSERT_LE(slot, 12) << "position " << p;
            EXPECT_FALSE(seen[slot]) << "a player starts at one position only";
            seen[slot] = true;
            if (*c.starters[p] != '\0') {
                EXPECT_EQ(players[slot].position, c.starters[p]) << "position " << p;
            }
        }
    }
}

TEST_F(GameSetUpTest, DepthBonusAgainstValue)
{
    // The center (slot 5) listed first at PF against the power forward (slot 4) listed second:
    // 2160 against 1920, so the center starts there unless the forward is worth more than 240
    // more; at exactly 240 the earlier slot keeps it.
    struct Case {
        double forwardEdge;
        int starterAtPF;
    } cases[] = {{0, 5}, {239, 5}, {240, 4}, {241, 4}};
    for (const Case& c : cases) {
        ASSERT_TRUE(SetUpGame());
        CPlayer* players = Game().m_pPlayers;
        for (int slot = 1; slot <= 12; ++slot)
            players[slot].valuePerGame = 1;
        players[5].depthPF = 1;
        players[5].valuePerGame = 10;
        players[4].depthPF = 2;
        players[4].valuePerGame = 10 + c.forwardEdge;
        Doc().BuildRotation();
        EXPECT_EQ(Doc().PlannedStarter(1, 4), c.starterAtPF) << c.forwardEdge;
        // Its score is the value plus 480, the depth bonus taken off again.
        EXPECT_EQ(Doc().m_Rotation[1][4][0].score, 10 + (c.starterAtPF == 5 ? 0 : c.forwardEdge) + 480)
            << c.forwardEdge;
        // The center starts once: at center, the next best then.
        if (c.starterAtPF == 5) {
            EXPECT_EQ(Doc().PlannedStarter(1, 5), 9);
        }
    }
}

TEST_F(GameSetUpTest, EmergencySubstitutes)
{
    // Five players only: every backup starts elsewhere, so each position's emergency man is its
    // own starter; the one backup a position has is still marked for the next positions.
    for (int k = 6; k <= 13; ++k)
        f.Player(0, k) = CPlayer();
    ASSERT_TRUE(SetUpGame());
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(Doc().m_Rotation[1][p][9].slot, Doc().PlannedStarter(1, p)) << p;

    // Six players: the one backup who neither starts nor is a regular is the emergency man.
    GameFixture g(2);
    for (int k = 7; k <= 13; ++k)
        g.Player(0, k) = CPlayer();
    g.Pair(0, 1);
    g.View().NewGame();
    ASSERT_TRUE(g.Doc().SetUpGame());
    // Place 6, a shooting guard listed second: first backup at SG, 6 at PG and SF.
    EXPECT_EQ(g.Doc().m_Rotation[1][2][2].slot, 6);
    EXPECT_EQ(g.Doc().m_Rotation[1][1][9].slot, 6);
}

TEST_F(GameSetUpTest, EqualBackupsKeepTheirSlotOrder)
{
    for (int k : {10, 11}) {
        CPlayer& p = f.Player(0, k);
        p = f.Player(0, 10);
        p.fullName += std::to_string(k);
        p.position = "SF";
        p.depthSF = 3;
    }
    ASSERT_TRUE(SetUpGame());
    const RotationEntry(&sf)[10] = Doc().m_Rotation[1][3];
    int first = 0, second = 0;
    for (int e = 2; e <= 8; ++e) {
        if (sf[e].slot == 10)
            first = e;
        if (sf[e].slot == 11)
            second = e;
    }
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_DOUBLE_EQ(sf[first].score, sf[second].score);
    EXPECT_LT(first, second);
}

// The computer coach reads the plan instead of the table: missing backup entries stand for the
// earlier ones, and while the regulars rest the first choice is the emergency man, else the
// fourth, third or second backup, whoever starts nowhere.
TEST_F(GameSetUpTest, TheCoachsPlanResolvesTheRotationTable)
{
    ASSERT_TRUE(SetUpGame());
    struct Case {
        int e2, e3, e4, e9, startsAtSG;
        int backup, third, fourth, resting;
        bool thirdRanked, fourthRanked;
        double backupMinutes;
    } cases[] = {
        {8, 9, 10, 11, 2, 8, 9, 10, 11, true, false, 12},   // the emergency man starts nowhere
        {8, 9, 10, 11, 11, 8, 9, 10, 10, true, false, 12},  // he starts at SG: the fourth
        {8, 9, 0, 11, 11, 8, 9, 9, 9, true, true, 12},      // no fourth: the third stands in
        {8, 0, 0, 11, 8, 8, 8, 8, 11, false, false, 12},    // the backup stands for both
        {0, 0, 0, 11, 11, 1, 1, 1, 1, false, false, 20},    // no backups: the starter
    };
    for (const Case& c : cases) {
        auto& table = Doc().m_Rotation[1];
        for (int q = 1; q <= 5; ++q)
            table[q][0].slot = q;
        table[2][0].slot = c.startsAtSG;
        RotationEntry(&e)[10] = table[1];
        e[0].playingTime = 20;
        const int slots[] = {1, 7, c.e2, c.e3, c.e4};
        for (int k = 1; k <= 4; ++k)
            e[k] = {slots[k], k == 2 ? 12.0 : 0.0, 0.0, k == 3};
        e[9].slot = c.e9;
        Doc().PlanRotation();
        const PositionPlan& plan = Doc().m_RotationPlan[1][1];
        SCOPED_TRACE(::testing::Message() << c.e2 << " " << c.e3 << " " << c.e4 << " " << c.startsAtSG);
        EXPECT_EQ(plan.starter, 1);
        EXPECT_EQ(plan.second, 7);
        EXPECT_EQ(plan.backup, c.backup);
        EXPECT_EQ(plan.third, c.third);
        EXPECT_EQ(plan.fourth, c.fourth);
        EXPECT_EQ(plan.emergency, 11);
        EXPECT_EQ(plan.resting, c.resting);
        EXPECT_EQ(plan.thirdRanked, c.thirdRanked);
        EXPECT_EQ(plan.fourthRanked, c.fourthRanked);
        EXPECT_EQ(plan.starterMinutes, 20);
        EXPECT_EQ(plan.backupMinutes, c.backupMinutes);
    }
    // Set-up plans what it builds, and a rebuilt table is planned again.
    ASSERT_TRUE(SetUpGame());
    const int backup = Doc().m_Rotation[2][3][2].slot;
    EXPECT_EQ(Doc().m_RotationPlan[2][3].backup, backup);
    Game().m_pPlayers[backup].fullName.clear();
    Doc().BuildRotation();
    EXPECT_NE(Doc().m_Rotation[2][3][2].slot, backup);
    EXPECT_EQ(Doc().m_RotationPlan[2][3].backup, Doc().m_Rotation[2][3][2].slot);
}

TEST_F(GameSetUpTest, TheLeagueIndexOfAGameSlotFollowsThePlayer)
{
    ASSERT_TRUE(SetUpGame());
    EXPECT_EQ(Doc().LeagueIndexOfGameSlot(3), 3);
    EXPECT_EQ(Doc().LeagueIndexOfGameSlot(18), 15 + 3);
    EXPECT_EQ(Doc().LeagueIndexOfGameSlot(14), -1);  // emptied slot
    EXPECT_EQ(Doc().LeagueIndexOfGameSlot(0), -1);

    // A roster change during the game: places 2 and 3 swapped, place 4 released.
    std::swap(f.Player(0, 2), f.Player(0, 3));
    Doc().m_League.players[490] = f.Player(0, 4);
    f.Player(0, 4) = CPlayer();
    EXPECT_EQ(Doc().LeagueIndexOfGameSlot(2), 3);
    EXPECT_EQ(Doc().LeagueIndexOfGameSlot(3), 2);
    EXPECT_EQ(Doc().LeagueIndexOfGameSlot(4), 490);
    Doc().m_League.players[490] = CPlayer();
    EXPECT_EQ(Doc().LeagueIndexOfGameSlot(4), -1);
}

// The engine's draws read the rating records through figures it keeps: a set-up that rewrites
// the records, even on an engine whose draws already read the last ones, is what they read.
TEST_F(GameSetUpTest, TheDrawsReadTheRatingsOfTheLatestSetUp)
{
    const CGameEngine::LineupTable five = {{}, {0, 1, 2, 3, 4, 5}, {0, 16, 17, 18, 19, 20}};
    auto blocks = [&](int defence) {
        double sum = 0;
        for (int slot = 1; slot <= 5; ++slot)
            sum += Game().m_pRatings[five[defence][slot]].blocksPer48;
        return sum;
    };
    ASSERT_TRUE(SetUpGame());
    const double first = Game().SumBlockRates(1, five);
    EXPECT_EQ(first, blocks(2));

    f.Pair(2, 3);
    ASSERT_TRUE(Doc().SetUpGame());  // the same engine, set up again
    EXPECT_NE(blocks(2), first);
    EXPECT_EQ(Game().SumBlockRates(1, five), blocks(2));
    EXPECT_EQ(Game().SumBlockRates(2, five), blocks(1));
}

TEST_F(GameSetUpTest, EveryChangeOfWhatABlockIsBuiltFromReachesTheNextGame)
{
    // What a player's base block gives is kept per roster place from one set-up to the next:
    // a change of any of its sources between two games must show as a fresh computation would.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"minutes", [&] { f.Player(1, 4).minutes += 300; }},
        {"games", [&] { f.Player(1, 2).games -= 20; }},
        {"turnovers", [&] { f.Player(1, 4).turnovers += 40; }},
        {"blocks", [&] { f.Player(1, 5).blocks += 30; }},
        {"three-pointers", [&] { f.Player(1, 1).threesMade += 25; }},
        {"defence", [&] { f.Player(1, 4).postDefense = 9; }},
        {"injury", [&] { f.Player(1, 3).injuryGames = 6; }},
        {"season block", [&] { f.Player(1, 4).season.minutes += 100; }},
        {"league value rate", [&] { Doc().m_League.averages[kAvgStatValuePer48][0] += 1.5; }},
        {"league free throws", [&] { Doc().m_League.averages[kAvgFreeThrowsAttemptedPer48][0] *= 1.1; }},
        {"most games", [&] { Doc().m_nMaxGamesPlayed = 60; }},
        {"random injuries", [&] { Doc().m_nInjuries = 2; }},
        {"coach's conditioning", [&] { Doc().EditCoaches()[1].ratings[CStaffMember::kConditioning] = 5; }},
    };
    // And each of the other counters, ratings and league averages, one at a time.
    std::vector<std::pair<std::string, std::function<void()>>> all(std::begin(changes), std::end(changes));
    const std::pair<const char*, int CPlayerFigures::*> fields[] = {
        {"field goals made", &CPlayerFigures::fieldGoalsMade},
        {"field goals attempted", &CPlayerFigures::fieldGoalsAttempted},
        {"free throws made", &CPlayerFigures::freeThrowsMade},
        {"free throws attempted", &CPlayerFigures::freeThrowsAttempted},
        {"three-pointers attempted", &CPlayerFigures::threesAttempted},
        {"offensive rebounds", &CPlayerFigures::offensiveRebounds},
        {"rebounds", &CPlayerFigures::rebounds},
        {"assists", &CPlayerFigures::assists},
        {"steals", &CPlayerFigures::steals},
        {"fouls", &CPlayerFigures::fouls},
        {"outside defence", &CPlayerFigures::outsideDefense},
        {"driving defence", &CPlayerFigures::drivingDefense},
        {"transition defence", &CPlayerFigures::transitionDefense},
    };
    for (const auto& [name, member] : fields) {
        int CPlayerFigures::*const field = member;
        all.emplace_back(name, [&, field] { f.Player(1, 6).*field += 3; });
    }
    const std::pair<const char*, int> leagueColumns[] = {
        {"league two-point attempts", kAvgTwosAttemptedPer48},
        {"league three-point attempts", kAvgThreesAttemptedPer48},
        {"league offensive rebounds", kAvgOffensiveReboundsPer48},
        {"league defensive rebounds", kAvgDefensiveReboundsPer48},
        {"league assists", kAvgAssistsPer48},
        {"league steals", kAvgStealsPer48},
        {"league turnovers", kAvgTurnoversPer48},
        {"league blocks", kAvgBlocksPer48},
        {"league fouls", kAvgFoulsPer48},
    };
    for (const auto& [name, index] : leagueColumns) {
        const int column = index;
        all.emplace_back(name, [&, column] { Doc().m_League.averages[column][0] *= 1.1; });
    }
    const double CPlayerGameRatings::*const reals[] = {&CPlayerGameRatings::minutesPerGame,
                                                       &CPlayerGameRatings::freeThrowTripsPer48,
                                                       &CPlayerGameRatings::freeThrowTripsNet,
                                                       &CPlayerGameRatings::twoPointAttemptsPer48,
                                                       &CPlayerGameRatings::twoPointAttemptsNet,
                                                       &CPlayerGameRatings::possessionFigure,
                                                       &CPlayerGameRatings::attemptFigure,
                                                       &CPlayerGameRatings::threePointAttemptsPer48,
                                                       &CPlayerGameRatings::threePointAttemptsNet,
                                                       &CPlayerGameRatings::offensiveReboundsPer48,
                                                       &CPlayerGameRatings::defensiveReboundsPer48,
                                                       &CPlayerGameRatings::assistsPer48,
                                                       &CPlayerGameRatings::stealsPer44,
                                                       &CPlayerGameRatings::turnoversPer48,
                                                       &CPlayerGameRatings::turnoversNet,
                                                       &CPlayerGameRatings::blocksPer48,
                                                       &CPlayerGameRatings::foulsPer48};
    const int CPlayerGameRatings::*const wholes[] = {
        &CPlayerGameRatings::twoPointPct,   &CPlayerGameRatings::twoPointPctNet, &CPlayerGameRatings::freeThrowPct,
        &CPlayerGameRatings::threePointPct, &CPlayerGameRatings::injuryRisk,     &CPlayerGameRatings::stamina};
    ASSERT_TRUE(SetUpGame());
    for (const auto& [what, change] : all) {
        change();
        ASSERT_TRUE(SetUpGame()) << what;
        const GameSetUpAverages averages = GameSetUpAverages::Of(Doc().m_League);
        GameSetUpOptions options;
        options.maxGamesPlayed = Doc().m_nMaxGamesPlayed;
        options.injuries = Doc().m_nInjuries;
        options.conditioning = Game().Coaches()[1].ratings[CStaffMember::kConditioning];
        for (int k = 1; k <= 12; ++k) {
            CPlayer fresh = f.Player(1, k);
            RecomputeGameValues(fresh, averages);
            CPlayerGameRatings want = BuildPlayerGameRatings(fresh, averages, options);
            ApplyFastBreakShare(want, fresh.transitionOffense, Game().m_pTeamRatings[2]);
            const CPlayer& copy = Game().m_pPlayers[15 + k];
            const CPlayerGameRatings& got = Game().m_pRatings[15 + k];
            EXPECT_EQ(copy.valuePerGame, fresh.valuePerGame) << what << ", place " << k;
            EXPECT_EQ(copy.baseDerived[kDerivedOverAverage], fresh.baseDerived[kDerivedOverAverage]) << what << k;
            EXPECT_EQ(copy.seasonDerived[kDerivedOverAverage], fresh.seasonDerived[kDerivedOverAverage]) << what << k;
            for (const auto real : reals)
                EXPECT_EQ(got.*real, want.*real) << what << ", place " << k;
            for (const auto whole : wholes)
                EXPECT_EQ(got.*whole, want.*whole) << what << ", place " << k;
        }
    }
}

// Every entry of both sides' rotation tables and plans, in full precision.
std::string RotationText(CKorDoc& doc)
{
    std::ostringstream out;
    out.precision(17);
    for (int side = 1; side <= 2; ++side) {
        for (int p = 1; p <= 5; ++p) {
            for (const RotationEntry& e : doc.m_Rotation[side][p])
                out << e.slot << ' ' << e.playingTime << ' ' << e.score << ' ' << e.ranked << ' ';
            const PositionPlan& plan = doc.m_RotationPlan[side][p];
            out << "| " << plan.starter << ' ' << plan.second << ' ' << plan.backup << ' ' << plan.third << ' '
                << plan.fourth << ' ' << plan.emergency << ' ' << plan.resting << ' ' << plan.thirdRanked << ' '
                << plan.fourthRanked << ' ' << plan.starterMinutes << ' ' << plan.backupMinutes << '\n';
        }
    }
    return out.str();
}

TEST(GameRotationTest, EveryChangeOfWhatATableIsBuiltFromReachesTheNextGame)
{
    // A team's rotation table is kept from one set-up to the next: after each change (they add
    // up) the next game's tables must be those of a league that never played a game before.
    using Change = std::function<void(GameFixture&)>;
    auto setCenters = [](GameFixture& g, int team, const char* text) {
        for (int k : {5, 9, 13})
            g.Player(team, k).position = text;
    };
    // Each case changes one thing a table is built from: the depth chart first gives the center
    // the depths his new listed position would fill in, and the career league's value does not
    // follow the minutes.
    const std::pair<const char*, Change> changes[] = {
        {"depth chart",
         [](GameFixture& g) {
             g.Player(1, 10).depthPG = 3;
             g.Player(1, 5).depthPF = 6;
             g.Player(1, 5).depthSF = 6;
         }},
        {"listed position", [](GameFixture& g) { g.Player(1, 5).position = "PF"; }},
        {"league kind", [](GameFixture& g) { g.Doc().m_bCareerLeague = 1; }},
        {"minutes", [](GameFixture& g) { g.Player(1, 7).minutes += 700; }},
        {"age-adjusted value", [](GameFixture& g) { g.Player(1, 3).ageAdjustedValue = 900; }},
        {"inactive", [](GameFixture& g) { g.Player(1, 6).active = 0; }},
        {"unnamed", [](GameFixture& g) { g.Player(1, 8).fullName.clear(); }},
        {"home without a center", [&](GameFixture& g) { setCenters(g, 1, "PF"); }},
        {"visitors without a center", [&](GameFixture& g) { setCenters(g, 0, "PF"); }},
        {"visitors' center back", [&](GameFixture& g) { setCenters(g, 0, " C"); }},
    };
    GameFixture kept(2);
    ASSERT_TRUE(kept.SetUp(1));
    std::string before = RotationText(kept.Doc());
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        const char* what = changes[i].first;
        GameFixture fresh(2);
        for (std::size_t j = 0; j <= i; ++j)
            changes[j].second(fresh);
        changes[i].second(kept);
        ASSERT_TRUE(kept.SetUp(1)) << what;
        ASSERT_TRUE(fresh.SetUp(1)) << what;
        const std::string now = RotationText(kept.Doc());
        EXPECT_TRUE(now != before) << what << " changes no table: the case shows nothing";
        EXPECT_TRUE(now == RotationText(fresh.Doc())) << what << ":\n"
                                                      << now << "fresh:\n"
                                                      << RotationText(fresh.Doc());
        before = now;
    }
}

// The engine's player, rating and line records and team blocks as a reader sees them: every
// figure (sign of zero included) and every text.
std::string RecordsImage(const CGameEngine& g)
{
    std::string image;
    auto bytes = [&](const auto& block) { image.append(reinterpret_cast<const char*>(&block), sizeof block); };
    auto text = [&](const std::string& t) { image += t + '\0'; };
    for (int slot = 0; slot < CGameEngine::kPlayerSlots; ++slot) {
        const CPlayer& p = g.m_pPlayers[slot];
        bytes(static_cast<const CPlayerFigures&>(p));
        for (const std::string* t : {&p.lastName, &p.teamName, &p.fullName, &p.position, &p.contractOwner})
            text(*t);
        bytes(g.m_pRatings[slot]);
        const CPlayerGameLine& line = g.m_pLines[slot];
        text(line.name);
        for (int i = 0; i < CPlayerGameLine::kCount; ++i)
            bytes(line.At(i));
    }
    for (int side = 0; side < 3; ++side)
        bytes(g.m_pTeamRatings[side]);
    return image;
}

TEST(GameRecordsTest, ANewGameLeavesWhatBlankingFirstAndSettingUpWouldLeave)
{
    // A new game whose set-up follows leaves the last game's records for the set-up to write
    // over; what it does not write must come out blank, on every way the step can go. Each case
    // runs on two fixtures that played the same game: one blanks at the new game, as a new game
    // alone does, the other leaves the records to the set-up or the end of the step.
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> prepare;  // between the last game and the next
        bool setUp;                                 // the step reaches SetUpGame
        bool setUpSucceeds;
    };
    const Case cases[] = {
        {"both teams dress twelve", [](GameFixture&) {}, true, true},
        {"a team with fewer players",
         [](GameFixture& f) {
             for (int k = 10; k <= 15; ++k)
                 f.Player(1, k).fullName.clear();
         },
         true, true},
        {"other teams", [](GameFixture& f) { f.Pair(3, 2); }, true, true},
        {"the records of no side written",
         [](GameFixture& f) {
             CGameEngine& g = *f.Doc().m_pGameEngine;
             g.m_pPlayers[0].fullName = "Stray";
             g.m_pRatings[0].minutesPerGame = 1;
             g.m_pLines[0].seconds = 1;
             g.m_pTeamRatings[0].minutesPerGame = 1;
         },
         true, true},
        {"a team that is not in the league", [](GameFixture& f) { f.Doc().m_strHomeTeam = "Nowhere"; }, true, false},
        {"no set-up", [](GameFixture&) {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompt prompt;
        std::string images[2];
        std::string lastGame;
        for (bool blankFirst : {true, false}) {
            GameFixture f{4};
            f.Pair(0, 1);
            ASSERT_GT(f.PlayGame(11), 0);
            lastGame = RecordsImage(*f.Doc().m_pGameEngine);
            c.prepare(f);
            f.View().NewGame(!blankFirst);
            if (c.setUp)
                EXPECT_EQ(f.Doc().SetUpGame(), c.setUpSucceeds);
            else
                f.Doc().m_pGameEngine->BlankPendingRecords();  // as the play loop's step ends
            images[blankFirst] = RecordsImage(*f.Doc().m_pGameEngine);
        }
        EXPECT_TRUE(images[0] == images[1]);
        EXPECT_NE(images[1], lastGame);  // the case has stale values to show
    }
}

}  // namespace
