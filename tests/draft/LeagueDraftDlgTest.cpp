/*
 * Drives the league draft dialog through its buttons and lists as a person would, and checks the
 * list texts, the questions asked, the dialog result and the saved roster file. Open builds a
 * ready dialog with four teams and a ranked pool, while the scripted prompt stands in for the
 * message boxes. The tests go through a whole draft with one user pick, a picture taken mid-draft,
 * a pool that is too small for the draft, and a cancel. Each click on the draft button runs up to
 * the end of the round or to a user team's turn, so the number of clicks matters.
 */
#include "draft/LeagueDraftDlg.h"

#include "files/LeagueFile.h"
#include "framework/Application.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/LeaguePath.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include "support/ListTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const char* const kPositions[5] = {"PG", "SG", "SF", "PF", " C"};

class LeagueDraftDlgTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, since each test here creates a dialog.
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    ~LeagueDraftDlgTest() override { ClearRunSeed(); }

    // Four teams, the third coached by the user, and `candidates` players of every position in
    // turn, the first the best.
    std::unique_ptr<CLeagueDraftDlg> Open(int candidates, TeamController thirdTeam = TeamController::User)
    {
        SetRunSeed(31);
        auto blank = std::make_unique<CLeagueFile>();
        // The file carries the same folder and league name as the dialog gets below, so that a
        // confirmed save ends up in it.
        blank->CreateBlankFile(LeagueFilePath(dir.Path(), "draft", ".dta"), 144000);
        auto dlg = std::make_unique<CLeagueDraftDlg>();
        const char* names[4] = {"Ashford Gales", "Bramley Lanterns", "Carden Herons", "Dunmore Anchors"};
        for (int t = 0; t < 4; ++t) {
            dlg->m_strTeamNames[t] = names[t];
            dlg->m_controllers[t] = t == 2 ? thirdTeam : TeamController::Computer;
        }
        dlg->m_strDataFolder = dir.Path();
        dlg->m_strLeagueName = "draft";
        dlg->m_nSortMode = 1;
        // Entry 0 stays blank, as candidates are counted from 1.
        dlg->m_pool.resize(candidates + 1);
        for (int i = 1; i <= candidates; ++i) {
            CPlayer& p = dlg->m_pool[i];
            p.fullName = "Cand " + std::to_string(i);
            // Positions repeat every five entries, so the centers are Cand 5, Cand 10, Cand 15 and
            // so on.
            p.position = kPositions[(i - 1) % 5];
            p.ageAdjustedValue = 1000 - i;
            p.games = 60;
            p.minutes = 1500;
        }
        // EXPECT and not ASSERT, because ASSERT leaves with a plain return and this function has
        // to return the dialog.
        EXPECT_TRUE(dlg->Create());
        return dlg;
    }

    TempDir dir;
    // Keeps the text of each question. An answer queued with Answer serves one question; without
    // one the dialog goes ahead as if the user had agreed.
    ScriptedPrompt prompt;
};

}  // namespace

TEST_F(LeagueDraftDlgTest, ComputerRoundsAndAUserPickAsAPersonMakesThem)
{
    auto dlg = Open(100);
    EXPECT_EQ(dlg->GetDlgItemText(CLeagueDraftDlg::kDraft), "Begin Draft");
    EXPECT_EQ(Texts(dlg->m_listOrder),
              (Lines{"Ashford Gales", "Bramley Lanterns", "Carden Herons", "Dunmore Anchors"}));
    EXPECT_EQ(dlg->IsDlgButtonChecked(CLeagueDraftDlg::kSerpentine), 1);
    EXPECT_EQ(dlg->IsDlgButtonChecked(CLeagueDraftDlg::kConfirm), 0);
    EXPECT_EQ(dlg->m_listPlayers[CLeagueDraft::kAllPlayers].GetText(0), "Cand 1");
    EXPECT_EQ(dlg->m_listPlayers[CLeagueDraft::kCenters].GetText(0), "Cand 5");

    // Two double clicks swap the first two rows with their controllers.
    dlg->m_listOrder.UserSelect(0);
    // The first double click marks row 0 and the second, on row 2, makes the exchange: Ashford and
    // Carden trade places while Bramley stays in row 1.
    dlg->m_listOrder.UserDoubleClick(0);
    dlg->m_listOrder.UserSelect(2);
    dlg->m_listOrder.UserDoubleClick(2);
    EXPECT_EQ(Texts(dlg->m_listOrder),
              (Lines{"Carden Herons", "Bramley Lanterns", "Ashford Gales", "Dunmore Anchors"}));
    EXPECT_EQ(Texts(dlg->m_listControl), (Lines{"Computer"}));
    // The control list shows the controller of the selected row, and Carden brought its user
    // controller along to row 0.
    dlg->m_listOrder.UserSelect(0);
    EXPECT_EQ(Texts(dlg->m_listControl), (Lines{"Player"}));

    // The user team drafts first: the first click only asks it to choose.
    dlg->PressButton(CLeagueDraftDlg::kDraft);
    EXPECT_EQ(prompt.texts, (Lines{"Carden Herons General Manager please make your selection."}));
    EXPECT_EQ(dlg->GetDlgItemText(CLeagueDraftDlg::kDraft), "Continue Draft");
    EXPECT_FALSE(dlg->GetDlgItem(CLeagueDraftDlg::kRandom)->IsWindowEnabled());
    // Row 1 of the centers is Cand 10, behind Cand 5. Once he is drafted the list closes up and
    // Cand 15 moves into that row.
    dlg->m_listPlayers[CLeagueDraft::kCenters].UserSelect(1);
    dlg->PressButton(CLeagueDraftDlg::kDraftC);
    EXPECT_EQ(Texts(dlg->m_listRoster), (Lines{"  C Cand 10         "}));
    // The round's start is told once, by the click that found the user on the clock.
    EXPECT_EQ(Texts(dlg->m_listLog), (Lines{"* Start Round 1 *", "Round 1 Pick 1", "Carden Herons select Cand 10"}));
    EXPECT_EQ(dlg->m_listPlayers[CLeagueDraft::kCenters].GetText(1), "Cand 15");

    // The computer teams finish the round; round 2 runs back and starts with them.
    dlg->PressButton(CLeagueDraftDlg::kDraft);
    // The first three lines are the round's start and Carden's pick, so the second pick begins at
    // index 3. A computer pick is logged with a colon after the team's name, a user pick with
    // "select".
    const Lines log = Texts(dlg->m_listLog);
    EXPECT_EQ(log.back(), "* End of Round 1 *");
    EXPECT_EQ(log[3], "Round 1 Pick 2");
    EXPECT_EQ(log[4].rfind("Bramley Lanterns: ", 0), 0u) << log[4];
    EXPECT_EQ(dlg->m_listOrder.GetCurSel(), 3);
    EXPECT_EQ(dlg->m_listLog.GetCurSel(), dlg->m_listLog.GetCount() - 1);

    // Saving needs ten rounds.
    prompt.texts.clear();
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(prompt.texts, (Lines{"At least ten rounds must be completed before saving the league."}));
    EXPECT_TRUE(dlg->HasWindow());

    // Taking the team back to the computer lets one click run the whole round.
    dlg->m_listOrder.UserSelect(0);
    dlg->m_listControl.UserSelect(0);
    EXPECT_EQ(Texts(dlg->m_listControl), (Lines{"Computer"}));
    // Thirteen clicks for rounds 2 to 14, one for each round now that no team waits for a user.
    for (int round = 2; round <= 14; ++round)
        dlg->PressButton(CLeagueDraftDlg::kDraft);
    EXPECT_EQ(Texts(dlg->m_listLog).back(), "* End of Draft *");
    EXPECT_FALSE(dlg->GetDlgItem(CLeagueDraftDlg::kDraft)->IsWindowEnabled());
    if (const char* shots = std::getenv("KOR_SCREENSHOT_DIR"))
        fw::GrabToPng(*dlg, std::string(shots) + "/league-draft-end.png");

    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 6);
    // Reset in between, or the topic left by the help key would satisfy the second check.
    fw::ResetLastHelpRequest();
    dlg->RequestContextMenu(CLeagueDraftDlg::kLog);
    EXPECT_EQ(fw::LastHelpRequest(), 6);

    prompt.texts.clear();
    // The refusal covers only the first click on OK; the second one finds no queued answer and
    // saves.
    prompt.Answer(IdNo);
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(prompt.texts, (Lines{"Are you sure you want to save the player draft?"}));
    EXPECT_TRUE(dlg->HasWindow());
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(dlg->GetResult(), fw::IDOK);
    // Places in the league go by team number, not by draft row: Carden is still team 2, so its
    // first place is 2 * 15 + 1 = 31. Its id is 1 because ids are dealt in draft order and Carden
    // drafts from row 0.
    EXPECT_EQ(dlg->m_leagueData.players[2 * 15 + 1].fullName, "Cand 10");
    EXPECT_EQ(dlg->m_leagueData.players[2 * 15 + 1].id, 1);
    // A team block is 32 bytes of name and 15 records of 105 bytes, 1607 in all. Carden's begins
    // at 3214, and the first player's name two bytes into his record, at 3248.
    const std::string dta = ReadWholeFile(LeagueFilePath(dir.Path(), "draft", ".dta"));
    EXPECT_EQ(TextAt(dta, 2 * 1607, 32), "Carden Herons");
    EXPECT_EQ(TextAt(dta, 2 * 1607 + 32 + 2, 16), "Cand 10");
}

TEST_F(LeagueDraftDlgTest, ShownMidDraft)
{
    auto dlg = Open(200);
    // Click 1 stops at Carden for its first pick, click 2 lets Dunmore end the round, and in round
    // 2, which runs back, click 3 has Dunmore pick and stops at Carden again. That makes the two
    // players expected at the end.
    for (int click = 0; click < 3; ++click) {
        dlg->PressButton(CLeagueDraftDlg::kDraft);
        if (dlg->m_draft.Waiting()) {
            dlg->m_listPlayers[CLeagueDraft::kAllPlayers].UserSelect(0);
            dlg->PressButton(CLeagueDraftDlg::kDraftAll);
        }
    }
    dlg->m_listOrder.UserSelect(2);
    const char* shots = std::getenv("KOR_SCREENSHOT_DIR");
    // Lives until the end of the test, so the picture can still be read back when no screenshot
    // folder is given.
    TempDir tmp;
    const std::string path = (shots ? std::string(shots) + "/" : tmp.Path()) + "league-draft.png";
    ASSERT_TRUE(fw::GrabToPng(*dlg, path));
    EXPECT_GT(ReadWholeFile(path).size(), 1000u);
    EXPECT_EQ(dlg->m_listRoster.GetCount(), 2);
}

TEST_F(LeagueDraftDlgTest, DraftThatRanOutOfPlayersEarlyIsSaved)
{
    auto dlg = Open(30, TeamController::Computer);
    // Ends only because all four teams are run by the computer; a user team would keep waiting for
    // its pick while the button stayed enabled.
    while (dlg->GetDlgItem(CLeagueDraftDlg::kDraft)->IsWindowEnabled())
        dlg->PressButton(CLeagueDraftDlg::kDraft);
    EXPECT_EQ(Texts(dlg->m_listLog).back(), "* End of Draft *");
    // Seven full rounds use 28 of the 30 players and the last two go in round 8. Saving is allowed
    // all the same, since the draft is over.
    EXPECT_EQ(dlg->m_draft.Round(), 8);

    prompt.texts.clear();
    prompt.Answer(IdNo);
    dlg->PressButton(fw::IDCANCEL);
    EXPECT_EQ(prompt.texts, (Lines{"Any draft choices made will be lost.\n Are you sure you want to cancel?"}));
    EXPECT_TRUE(dlg->HasWindow());

    prompt.texts.clear();
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(prompt.texts, (Lines{"Are you sure you want to save the player draft?"}));
    EXPECT_EQ(dlg->GetResult(), fw::IDOK);
    int drafted = 0;
    // The team places are 1 to 480, 15 for each of 32 teams; free agents start at 481 and aren't
    // counted.
    for (int k = 1; k <= 480; ++k)
        drafted += !dlg->m_leagueData.players[k].fullName.empty();
    EXPECT_EQ(drafted, 30);
}

TEST_F(LeagueDraftDlgTest, CancelEndsTheDialogAfterItsQuestion)
{
    auto dlg = Open(100, TeamController::Computer);
    dlg->PressButton(CLeagueDraftDlg::kDraft);
    prompt.texts.clear();
    dlg->PressButton(fw::IDCANCEL);
    EXPECT_EQ(prompt.texts, (Lines{"Any draft choices made will be lost.\n Are you sure you want to cancel?"}));
    EXPECT_EQ(dlg->GetResult(), fw::IDCANCEL);
    // A round was drafted, yet the league data stays empty, because picks reach it only through a
    // save.
    EXPECT_TRUE(dlg->m_leagueData.players[1].fullName.empty());
}
