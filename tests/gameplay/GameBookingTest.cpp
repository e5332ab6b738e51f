// A finished league game is booked to the players who played it, even when the rosters changed
// while it was played.
#include "doc/KorDoc.h"
#include "game/GameEngine.h"
#include "support/GameFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(GameBooking, LinesAndStartsFollowThePlayersThroughARosterChange)
{
    TempDir dir;
    ScriptedPrompt prompt;  // the records book of this bare league reports its missing files
    GameFixture f(2);
    CKorDoc& doc = f.Doc();
    doc.m_strDataFolder = dir.Path();
    doc.m_strLeagueName = "fixture";
    WriteWholeFile(doc.LeaguePath(".sch"), std::string(64000, ' '));
    doc.m_gameType = GameType::League;
    doc.m_nSchedule[0][0][0] = 102;
    f.View().NewGame();
    f.View().StartNextGame();
    ASSERT_EQ(doc.m_bTeamsLocked, 1);

    // Season lines and starts before the game, by player id.
    std::map<int, CPlayer> before;
    for (int k = 1; k <= 13; ++k)
        before[f.Player(0, k).id] = f.Player(0, k);
    const int movedUp = f.Player(0, 3).id, movedDown = f.Player(0, 2).id, released = f.Player(0, 4).id;

    for (int step = 0; step < 40; ++step)
        f.View().PlayPossession();
    // Mid-game: places 2 and 3 swapped, place 4 released to the free agents.
    std::swap(f.Player(0, 2), f.Player(0, 3));
    doc.m_League.players[490] = f.Player(0, 4);
    f.Player(0, 4) = CPlayer();
    f.PlayToEnd();
    ASSERT_TRUE(f.View().m_bGameOver);

    const CGameEngine& game = *doc.m_pGameEngine;
    EXPECT_EQ(game.m_pLines[2].rosterSlot, 3);
    EXPECT_EQ(game.m_pLines[3].rosterSlot, 2);
    EXPECT_EQ(game.m_pLines[4].rosterSlot, 0);
    for (int slot : {2, 3}) {
        const CPlayerGameLine& line = game.m_pLines[slot];
        const int place = slot == 2 ? 3 : 2;
        const CPlayer& now = f.Player(0, place);
        const CPlayer& was = before[now.id];
        EXPECT_EQ(now.id, slot == 2 ? movedDown : movedUp);
        EXPECT_EQ(now.season.twosAttempted - was.season.twosAttempted, line.twosAttempted) << slot;
        EXPECT_EQ(now.season.fouls - was.season.fouls, line.fouls) << slot;
        EXPECT_EQ(now.season.games - was.season.games, line.seconds != 0 ? 1 : 0) << slot;
        EXPECT_EQ(now.gamesStarted - was.gamesStarted, 1) << slot;
    }
    // The released player's line follows him to the free agents, never to his old place.
    const CPlayer& gone = doc.m_League.players[490];
    EXPECT_EQ(gone.id, released);
    EXPECT_EQ(gone.season.twosAttempted - before[released].season.twosAttempted, game.m_pLines[4].twosAttempted);
    EXPECT_EQ(gone.season.fouls - before[released].season.fouls, game.m_pLines[4].fouls);
    EXPECT_EQ(f.Player(0, 4).season.games, 0);
    // His start is found where he is now.
    EXPECT_EQ(doc.m_nStarters[0][3], 490);
    EXPECT_EQ(gone.gamesStarted, before[released].gamesStarted + 1);
}

}  // namespace
