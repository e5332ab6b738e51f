#include "view/ProgressDlg.h"
#include "app/KorApp.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "framework/Application.h"
#include "framework/TestDriver.h"
#include "framework/Types.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"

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

// A question a job asks under its progress window (as Trading Period does) takes its answer from
// a key or a click that goes the way real input goes, through the application's filter; the
// filter still holds back input from everything else while the job runs.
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

}  // namespace
