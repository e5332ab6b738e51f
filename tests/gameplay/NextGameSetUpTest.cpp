// The set-up step of the play loop: next game found, teams set up, the roster check of sides the
// user manages, the stop date, the injury notice and the end of the regular season.
#include "doc/KorDoc.h"
#include "game/GameEngine.h"
#include "model/LeagueLimits.h"
#include "support/GameFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Gives each test a two-team league in a temporary folder with two games on its schedule. NewGame
// runs last, once folder, name, schedule file and game type are in place; the tests then adjust
// rosters or settings and call StartNextGame.
class NextGameSetUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CKorDoc& doc = f.Doc();
        doc.m_strDataFolder = dir.Path();
        doc.m_strLeagueName = "fixture";
        // A blank schedule file is on disk before NewGame runs; the games the tests rely on are
        // entered in memory just below.
        WriteWholeFile(doc.LeaguePath(".sch"), std::string(64000, ' '));
        doc.m_gameType = GameType::League;
        doc.m_nSchedule[0][3][0] = 102;  // October 4th: team 1 at team 2
        // The return game two days later, team 2 at team 1, gives the schedule a second entry; the
        // end-of-season test has to fill in both.
        doc.m_nSchedule[0][5][0] = 201;
        f.View().NewGame();
    }

    void ShortenHomeRoster()
    {
        // Hurting places 9 to 13 leaves the first eight untouched, one short of the nine that the
        // notice in kInvalid demands.
        for (int k = 9; k <= 13; ++k)
            f.Player(1, k).injuryGames = 2;
    }

    static constexpr const char* kInvalid = "Bramley roster is invalid.\nNine active healthy players required\n"
                                            "(Please acquire players to replace ineligible players)";
    // Declared ahead of the fixture because members are destroyed in reverse order: the folder
    // outlives the document that holds its path.
    TempDir dir;
    GameFixture f{2};
    ScriptedPrompt prompt;
};

TEST_F(NextGameSetUpTest, SetsUpTheNextScheduledGameAndPutsItInProgress)
{
    CKorDoc& doc = f.Doc();
    CKorView& view = f.View();
    view.StartNextGame();
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_EQ(doc.m_nDay, 3);
    EXPECT_EQ(doc.m_strVisitorTeam, "Ashford");
    EXPECT_EQ(doc.m_strHomeTeam, "Bramley");
    EXPECT_EQ(doc.m_bTeamsLocked, 1);
    EXPECT_EQ(view.m_bNextGamePending, 0);
    const CGameEngine& game = *doc.m_pGameEngine;
    EXPECT_GE(game.m_dPace, 13.0);
    EXPECT_LE(game.m_dPace, 16.0);
    // Side 1 is team 0 and side 2 is team 1, so the credited numbers run from 1 to 5 for the
    // visitors and from 16 to 20 for the home side.
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(doc.m_nOnCourt[side][p], doc.PlannedStarter(side, p));
            EXPECT_EQ(doc.m_nOnCourtPosition[side][p], p);
            // The starters are credited by their place in the league.
            EXPECT_EQ(doc.m_nStarters[side - 1][p - 1], (side - 1) * 15 + p);
        }
}

TEST_F(NextGameSetUpTest, AUserManagedSideWithoutNinePlayersIsRefusedEveryTime)
{
    CKorDoc& doc = f.Doc();
    doc.m_offCourtController[1] = TeamController::User;
    // Switched on once, ahead of the loop: the first refusal has to turn it off, and the second
    // must leave it off.
    doc.m_nAutoPlay = 1;
    ShortenHomeRoster();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        f.View().StartNextGame();
        // One more text per attempt shows that each refusal speaks exactly once. It is an ASSERT
        // because back() on an empty list would be undefined.
        ASSERT_EQ(prompt.texts.size(), std::size_t(attempt));
        EXPECT_EQ(prompt.texts.back(), kInvalid);
        EXPECT_EQ(doc.m_bTeamsLocked, 0);
        EXPECT_EQ(f.View().m_bNextGamePending, 1);
        EXPECT_EQ(doc.m_nAutoPlay, 0);
        EXPECT_FALSE(doc.m_bHomeHasNine);
        f.View().NewGame();
    }
}

TEST_F(NextGameSetUpTest, AComputerManagedSideWithoutNinePlayersPlays)
{
    ShortenHomeRoster();
    f.View().StartNextGame();
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_EQ(f.Doc().m_bTeamsLocked, 1);
}

// Players set inactive on a computer-managed team may be released to make room, but the team
// does not take them back in the same set-up: the nine it dresses are others.
TEST_F(NextGameSetUpTest, AComputerSideShortOfActivePlayersDoesNotSignBackWhomItReleased)
{
    CKorDoc& doc = f.Doc();
    WriteWholeFile(doc.LeaguePath(".tra"), std::string(64000, ' '));
    // Place 14 gets a copy of player 13 with an id and name of his own, so that the ten ids
    // collected below stay distinct in the set.
    f.Player(1, 14) = f.Player(1, 13);
    f.Player(1, 14).id = 1199;
    f.Player(1, 14).fullName = "Ned Extra";
    std::set<int> inactive;
    // Places 5 to 14 go inactive, which leaves four active players: the computer has to find at
    // least five others to dress nine.
    for (int k = 5; k <= 14; ++k) {
        f.Player(1, k).SetActive(0);
        inactive.insert(f.Player(1, k).id);
    }
    for (int k = 0; k < 8; ++k) {
        CPlayer& agent = doc.m_League.players[kFirstFreeAgent + k];
        // The index k % 7 walks places 6 to 12 of the other team and returns to 6 for the eighth
        // agent; fresh ids 5000 to 5007 keep the copies apart.
        agent = f.Player(0, 6 + k % 7);
        agent.id = 5000 + k;
        agent.fullName = "Free Agent" + std::to_string(k);
        // The copies come from a team's roster, so their depth places are cleared before they
        // stand as free agents.
        agent.depthPG = agent.depthSG = agent.depthSF = agent.depthPF = agent.depthC = 0;
    }
    f.View().StartNextGame();
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_TRUE(doc.m_bHomeHasNine);
    std::set<int> kept;
    for (int k = 1; k <= kRosterPlaces; ++k) {
        const CPlayer& p = f.Player(1, k);
        if (p.fullName.empty() || !inactive.count(p.id))
            continue;
        kept.insert(p.id);
        EXPECT_EQ(p.active, 0) << p.fullName << " was released and signed again";
    }
    for (int k = kFirstFreeAgent; k <= kLastStoredFreeAgent; ++k)
        if (inactive.count(doc.m_League.players[k].id))
            kept.insert(doc.m_League.players[k].id);
    // Equality demands that all ten were found, either still on the roster or among the stored
    // free agents, so nobody vanished while room was made.
    EXPECT_EQ(kept, inactive);
}

TEST_F(NextGameSetUpTest, TheGameOnTheStopDateIsSetUpAndLeftReady)
{
    CKorDoc& doc = f.Doc();
    // Day 3 of month 0 is the date of the first scheduled game. Reaching it clears the date to -1
    // and ends automatic play, yet the teams stay locked, ready to play.
    doc.m_nStopDay = 3;
    doc.m_nStopMonth = 0;
    doc.m_nAutoPlay = 1;
    doc.m_bAutoPlayRequested = true;
    f.View().StartNextGame();
    EXPECT_EQ(doc.m_nStopDay, -1);
    EXPECT_EQ(doc.m_nStopMonth, -1);
    EXPECT_EQ(doc.m_nAutoPlay, 0);
    EXPECT_FALSE(doc.m_bAutoPlayRequested);
    EXPECT_EQ(doc.m_bTeamsLocked, 1);
}

TEST_F(NextGameSetUpTest, AnInjuryNoticeStopsAndDiscardsTheSetUp)
{
    CKorDoc& doc = f.Doc();
    doc.m_nInjuryNoticeTeam = 1;
    f.View().StartNextGame();
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0], "Bramley player has suffered an injury");
    // The notice is used up when told. With the team number back at -1 and the game still pending,
    // a later set-up is not stopped by the same injury.
    EXPECT_EQ(doc.m_nInjuryNoticeTeam, -1);
    EXPECT_EQ(doc.m_bTeamsLocked, 0);
    EXPECT_EQ(f.View().m_bNextGamePending, 1);
}

TEST_F(NextGameSetUpTest, TheEndOfTheRegularSeason)
{
    CKorDoc& doc = f.Doc();
    // Both scheduled games now carry a result, which leaves none to find; the search then moves
    // the league on to the playoffs instead of locking teams.
    doc.m_nResults[0][3][0] = 90100;
    doc.m_nResults[0][5][0] = 100090;
    f.View().StartNextGame();
    EXPECT_EQ(f.View().m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    EXPECT_EQ(doc.m_gameType, GameType::Playoffs);
    EXPECT_EQ(doc.m_bTeamsLocked, 0);
    EXPECT_EQ(f.View().m_bNextGamePending, 1);
}

}  // namespace
