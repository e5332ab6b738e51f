#include "view/ProgressDlg.h"
#include "app/KorApp.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "framework/Application.h"
#include "framework/PropertySheet.h"
#include "framework/TestDriver.h"
#include "framework/Types.h"
#include "game/GamePlayByPlayDlg.h"
#include "game/GameStatsDlg.h"
#include "game/PlayByPlaySpeedDlg.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"
#include "reports/PlayerReport.h"
#include "season/ExhibitionTeamsDlg.h"
#include "season/PlayoffResultsDlg.h"
#include "season/StandingsDlg.h"
#include "seasondialogs/SeasonDialogsFixture.h"
#include "support/ScriptedPrompt.h"
#include "transactions/TradeProposalDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace fw;

namespace {

class ProgressDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartToolkitForTests();
        RegisterAppResources();
    }
};

// A sink that was there before the window opened.
class EarlierSink : public IProgressSink {
public:
    void SetMessage(const std::string&) override {}
    void SetRange(int, int) override {}
    void SetPos(int) override {}
};

TEST_F(ProgressDlgTest, ShowsTheJobsMessageAndPositionsWhileOpen)
{
    EarlierSink earlier;
    SetProgressSink(&earlier);
    {
        CProgressDlg progress;
        ASSERT_TRUE(progress.Open("Saving Contract Info"));
        EXPECT_TRUE(progress.HasWindow());
        EXPECT_TRUE(progress.IsWindowVisible());
        EXPECT_TRUE(CProgressDlg::IsActive());
        EXPECT_EQ(CurrentProgressSink(), &progress);
        EXPECT_EQ(progress.GetMessageText(), "Saving Contract Info");

        // What a file job reports goes to the window.
        ProgressMessage("Reading Contract Info");
        EXPECT_EQ(progress.GetMessageText(), "Reading Contract Info");
        ProgressRange(1, 40);
        ProgressPos(12);
        EXPECT_EQ(progress.GetPos(), 12);
    }
    EXPECT_FALSE(CProgressDlg::IsActive());
    EXPECT_EQ(CurrentProgressSink(), &earlier);
    SetProgressSink(nullptr);
}

TEST_F(ProgressDlgTest, PositionsBeyondTheRangeAreClamped)
{
    CProgressDlg progress;
    ASSERT_TRUE(progress.Open("Opening Player Ratings"));
    progress.SetRange(1, 10);
    // 600 players at 58 per step reach 11: the bar stays full instead.
    progress.SetPos(600 / 58 + 1);
    EXPECT_EQ(progress.GetPos(), 10);
    progress.SetPos(-4);
    EXPECT_EQ(progress.GetPos(), 1);
    progress.SetPos(7);
    EXPECT_EQ(progress.GetPos(), 7);
}

TEST_F(ProgressDlgTest, NothingStartsWhileAJobShowsItsProgress)
{
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    ASSERT_NE(frame.GetStatusBar(), nullptr);
    {
        CProgressDlg progress;
        ASSERT_TRUE(progress.Open("Writing Franchise Data"));
        frame.RunCommand(ID_VIEW_STATUS_BAR);
        EXPECT_TRUE(frame.GetStatusBar()->IsWindowVisible());
        frame.OnClose();  // the window stays until the job is done
        EXPECT_TRUE(frame.HasWindow());
    }
    frame.RunCommand(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(frame.GetStatusBar()->IsWindowVisible());
}

// A question a job asks under its progress window (a trade offer in the Trading Period) takes
// its answer from a key or a click that goes the way real input goes, through the application's
// filter; the filter still holds back input from everything else while the job runs.
TEST_F(ProgressDlgTest, AQuestionAskedUnderTheProgressWindowTakesItsAnswer)
{
    struct Case {
        const char* how;
        std::function<bool()> answer;
        int expected;
    };
    const Case cases[] = {
        {"Enter", [] { return PressKeyOnActiveMessageBox(KeyReturn); }, IdYes},
        {"Escape", [] { return PressKeyOnActiveMessageBox(KeyEscape); }, IdNo},
        {"click on Yes", [] { return ClickActiveMessageBoxButton(IdYes); }, IdYes},
        {"click on No", [] { return ClickActiveMessageBoxButton(IdNo); }, IdNo},
    };
    CKorApp app;
    IPrompt* before = CurrentPrompt();
    InstallToolkitPrompt();
    for (const Case& c : cases) {
        CProgressDlg progress;
        ASSERT_TRUE(progress.Open("Trading Period in Progress"));
        EXPECT_TRUE(app.PreTranslateInput(InputEvent{InputEvent::KeyDown, KeyReturn}));
        bool delivered = false, stuck = false;
        PostCall([&] {
            delivered = c.answer();
            // An answer that did not get through leaves the box open: close it so the test ends.
            stuck = !ActiveMessageBoxText().empty();
            if (stuck)
                AnswerActiveMessageBox(IdNo);
        });
        const int answer = Prompt("Start a short trading period?", MbYesNo, MbIconQuestion);
        EXPECT_TRUE(delivered) << c.how;
        EXPECT_FALSE(stuck) << c.how;
        EXPECT_EQ(answer, c.expected) << c.how;
        EXPECT_FALSE(PromptOpen());
        EXPECT_TRUE(app.PreTranslateInput(InputEvent{InputEvent::MouseDown, 0})) << c.how;
    }
    SetPrompt(before);
    EXPECT_FALSE(app.PreTranslateInput(InputEvent{InputEvent::KeyDown, KeyReturn}));
}

// Every dialog that Simulate (the games it plays, its speed) and the Trading Period can open,
// opened while a job's progress window is up (as the Trading Period's offers are), takes a click
// on its buttons and Enter as a person gives them, through the application's input filter; the
// windows that were up before the job still take nothing.
TEST_F(ProgressDlgTest, EveryDialogOpenedUnderTheProgressWindowTakesItsInput)
{
    LoadedLeague loaded(4);
    CKorDoc& doc = *loaded.doc;
    auto proposal = [&] {
        CTradeProposalDlg dlg;
        *dlg.m_pLeague = doc.m_League;
        for (int k = 1; k <= 12; ++k) {
            dlg.m_players[size_t(k)] = doc.m_League.players[size_t(15 + k)];
            dlg.m_players[size_t(20 + k)] = doc.m_League.players[size_t(k)];
        }
        dlg.m_nSideMarks[3] = 2;
        dlg.m_nSideMarks[23] = 1;
        for (int t = 0; t < 4; ++t)
            dlg.m_strTeamNames[t] = doc.m_strTeamNames[t];
        dlg.m_nSide1Team = dlg.m_nProposingTeam = 1;
        dlg.m_strSide1Name = doc.m_strTeamNames[1];
        dlg.m_strSide2Name = doc.m_strTeamNames[0];
        dlg.m_strDataFolder = doc.m_strDataFolder;
        dlg.m_strLeagueName = doc.GetLeagueName();
        return dlg.DoModal();
    };
    auto standings = [&] {
        CStandingsDlg dlg;
        dlg.m_strDataFolder = doc.m_strDataFolder;
        dlg.m_strLeagueName = doc.GetLeagueName();
        return dlg.DoModal();
    };
    auto gameStats = [&] {
        CGameStatsDlg dlg;
        dlg.m_strVisitorName = doc.m_strTeamNames[0];
        dlg.m_strHomeName = doc.m_strTeamNames[1];
        dlg.m_nHomeTeam = 1;
        return dlg.DoModal();
    };
    auto playByPlay = [&] {
        CGamePlayByPlayDlg dlg;
        dlg.m_strPlayByPlay[0] = "Jump Ball";
        return dlg.DoModal();
    };
    auto speed = [&] {
        CPlayByPlaySpeedDlg dlg;
        dlg.m_nSpeed = 40;
        return dlg.DoModal();
    };
    auto exhibition = [&] {
        CExhibitionTeamsDlg dlg;
        for (int t = 0; t < 4; ++t)
            dlg.m_strTeamName[t] = doc.m_strTeamNames[t];
        return dlg.DoModal();
    };
    auto playoffResults = [&] {
        CPlayoffResultsDlg dlg;
        dlg.m_strDataFolder = doc.m_strDataFolder;
        dlg.m_strLeagueName = doc.GetLeagueName();
        return dlg.DoModal();
    };
    auto report = [&] {
        OpenPlayerReport(nullptr, doc, doc.m_League.players[18], 1, 3, {}, "SF Someone");
        return -1;  // the sheet's result does not reach its opener
    };
    struct Case {
        const char* what;
        std::function<int()> open;
        int button;  // closes it
        int result;  // -1: not told
    };
    const Case cases[] = {
        {"trade offer, Accept", proposal, fw::IDOK, fw::IDOK},
        {"trade offer, Decline", proposal, fw::IDCANCEL, fw::IDCANCEL},
        {"the offer's standings", standings, fw::IDOK, fw::IDOK},
        {"the offer's player report", report, fw::IDOK, -1},
        {"statistics after a game", gameStats, fw::IDOK, fw::IDOK},
        {"the game's play by play", playByPlay, fw::IDOK, fw::IDOK},
        {"play by play speed", speed, fw::IDOK, fw::IDOK},
        {"exhibition teams", exhibition, fw::IDOK, fw::IDOK},
        {"playoff results", playoffResults, fw::IDOK, fw::IDOK},
    };
    struct How {
        const char* what;
        std::function<bool(fw::Wnd&, int)> press;
    };
    auto pressById = [](fw::Wnd& w, int id) {
        if (auto* d = dynamic_cast<fw::Dialog*>(&w))
            d->PressButton(id);
        else if (auto* s = dynamic_cast<fw::PropertySheet*>(&w))
            s->PressButton(id);
        return true;
    };
    const How hows[] = {
        {"pressed by id", pressById},
        {"a click", [](fw::Wnd& w, int id) { return ClickDlgItem(w, id); }},
        {"Enter on it",
         [](fw::Wnd& w, int id) {
             w.GetDlgItem(id)->SetFocus();
             return PressKeyOnWindow(w, KeyReturn);
         }},
    };
    CKorApp app;
    ScriptedPrompt prompt;  // "Are you sure...?" Yes
    for (const Case& c : cases)
        for (const How& how : hows) {
            const std::string name = std::string(c.what) + ", " + how.what;
            const long shownBefore = ShownWindowCount();
            CProgressDlg progress;
            ASSERT_TRUE(progress.Open("Trading Period in Progress"));
            bool delivered = false, stuck = false;
            std::function<void()> act = [&] {
                Wnd* dlg = ActiveModalWindow();
                if (!dlg) {
                    PostCall(act);  // not open yet
                    return;
                }
                delivered = how.press(*dlg, c.button);
                stuck = ActiveModalWindow() == dlg;
                // An answer that did not get through leaves the dialog open: close it so the
                // test ends.
                if (stuck) {
                    if (auto* d = dynamic_cast<fw::Dialog*>(dlg))
                        d->EndDialog(-2);
                    else if (auto* s = dynamic_cast<fw::PropertySheet*>(dlg))
                        s->EndDialog(-2);
                }
            };
            PostCall(act);
            const int result = c.open();
            EXPECT_TRUE(delivered) << name;
            EXPECT_FALSE(stuck) << name;
            if (c.result != -1) {
                EXPECT_EQ(result, c.result) << name;
            }
            // The windows that were there before the job still take nothing.
            EXPECT_TRUE(app.PreTranslateInput(InputEvent{InputEvent::MouseDown, 0, shownBefore})) << name;
        }
    EXPECT_FALSE(app.PreTranslateInput(InputEvent{InputEvent::KeyDown, KeyReturn}));
}

}  // namespace
