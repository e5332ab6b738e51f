/*
 * Checks how a document finds the next game to play and decides whether the computer plays it by
 * itself. The tests build a four-team league in memory, fill schedule and result cells indexed by
 * month, day and slot, call FindNextGame, and read the chosen cell, the team names and the
 * auto-play state back from the document's members.
 */
#include "doc/KorDoc.h"

#include "framework/Wnd.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CKorDoc> LeagueOfFour()
{
    auto doc = std::make_unique<CKorDoc>();
    doc->m_nTeamCount = 4;
    const char* names[] = {"Ashford", "Bramley", "Carden", "Dunmore"};
    for (int t = 0; t < 4; ++t) {
        doc->m_strTeamNames[t] = names[t];
        doc->m_onCourtController[t] = t == 3 ? TeamController::User : TeamController::Computer;
    }
    return doc;
}

}  // namespace

TEST(DocumentNextGame, SearchWorksOnTheDocumentsMembers)
{
    auto doc = LeagueOfFour();
    // A cell holds visitor * 100 + home, counted from 1: 302 is team 3, Carden, at team 2,
    // Bramley.
    doc->m_nSchedule[0][3][5] = 102;
    doc->m_nSchedule[0][1][9] = 302;
    doc->m_nSchedule[0][0][0] = 201;
    // The nonzero result marks this game as played, so the search passes day 0 and stops at day 1.
    doc->m_nResults[0][0][0] = 99098;
    doc->m_bAutoPlayRequested = true;
    doc->FindNextGame();
    EXPECT_EQ(doc->m_nMonth, 0);
    EXPECT_EQ(doc->m_nDay, 1);
    EXPECT_EQ(doc->m_nGameSlot, 9);
    EXPECT_EQ(doc->m_strVisitorTeam, "Carden");
    EXPECT_EQ(doc->m_strHomeTeam, "Bramley");
    EXPECT_EQ(doc->m_bVisitorComputerCoach, 1);
    EXPECT_EQ(doc->m_bHomeAutoSubs, 1);
    EXPECT_EQ(doc->m_nAutoPlay, 1);
    EXPECT_FALSE(doc->m_bSeasonOver);

    // A per-game label of the cell, and a game with a user-coached side.
    doc->m_gameController[0][1][9] = TeamController::User;
    doc->ApplyGameController();
    EXPECT_EQ(doc->m_nAutoPlay, 0);
    doc->m_nResults[0][1][9] = 100090;
    doc->m_nResults[0][3][5] = 0;
    // With day 1 now played, 104 brings in Dunmore, the User team, which drops the auto-play
    // request.
    doc->m_nSchedule[0][3][5] = 104;
    doc->FindNextGame();
    EXPECT_EQ(doc->m_strHomeTeam, "Dunmore");
    EXPECT_EQ(doc->m_nAutoPlay, 0);
    EXPECT_FALSE(doc->m_bAutoPlayRequested);
}

TEST(DocumentNextGame, StopRequestRelabelsTheAutoPlayButton)
{
    auto doc = LeagueOfFour();
    fw::Wnd button;
    button.SetWindowText("Auto Play On");
    doc->m_pAutoPlayButton = &button;
    doc->m_gameType = GameType::Exhibition;
    doc->m_bStopRequested = true;
    doc->m_bPlayLoopRunning = true;
    doc->m_nAutoPlay = 1;
    doc->FindNextGame();
    EXPECT_EQ(button.GetWindowText(), "Auto Play Off");
    EXPECT_FALSE(doc->m_bStopRequested);
    EXPECT_FALSE(doc->m_bPlayLoopRunning);
    EXPECT_EQ(doc->m_nAutoPlay, 0);
    // button is declared after doc and so destroyed first; the document must not keep its address.
    doc->m_pAutoPlayButton = nullptr;
}
