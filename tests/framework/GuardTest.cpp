// Whatever our code throws at an entry from the toolkit is reported, and the program goes on.
#include "FwTest.h"
#include "support/ScriptedPrompt.h"

#include "framework/FrameWnd.h"
#include "framework/Guard.h"
#include "platform/FileStream.h"

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace fw;

namespace {

// Three command IDs, one for each row of the handler table below.
constexpr int kFileFault = 32900, kLogicFault = 32901, kFine = 32902;

// Two commands throw, one a CFileException and one a standard exception, so both forms of report
// can be compared; the third only counts, which shows that commands still run afterwards.
class CFaultyFrame : public FrameWnd {
public:
    CFaultyFrame();
    int fine = 0;
    void OnFileFault() { throw CFileException("/data/demo.dta", "the file is in use"); }
    void OnLogicFault() { throw std::logic_error("roster slot 16 of 15"); }
    void OnFine() { ++fine; }
};
// The table needs the finished class and the constructor needs the table, which is why the
// constructor is defined below it.
const Handlers<CFaultyFrame> kFrameHandlers{
    {kFileFault, Command, &CFaultyFrame::OnFileFault},
    {kLogicFault, Command, &CFaultyFrame::OnLogicFault},
    {kFine, Command, &CFaultyFrame::OnFine},
};
CFaultyFrame::CFaultyFrame() { AddHandlers(kFrameHandlers); }

// A window whose timer and paint fail every time.
struct CFaultyWindow : Wnd {
    int ticks = 0;
    int paints = 0;
    void OnTimer(int) override
    {
        // Counted before the throw, so a failed tick still shows in the number the test compares
        // with the reports.
        ++ticks;
        throw std::runtime_error("timer step failed");
    }
    void OnPaint(DC&) override
    {
        ++paints;
        throw CFileException("/data/demo.sch", "Input/output error");
    }
};

// Gives up after 500 rounds of at least 2 ms, roughly a second, so a condition that never comes
// true cannot hang the run. It does not tell how it ended; the caller checks again.
template <class Done>
void PumpUntil(Done done)
{
    for (int i = 0; i < 500 && !done(); ++i) {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int Count(const std::vector<std::string>& texts, const std::string& part)
{
    int n = 0;
    for (const std::string& t : texts)
        n += t.find(part) != std::string::npos;
    return n;
}

class GuardTest : public ToolkitTest {};

TEST_F(GuardTest, ThrowingCommandsAreReportedAndTheNextCommandRuns)
{
    ScriptedPrompt prompt;
    CFaultyFrame frame;
    ASSERT_TRUE(frame.LoadFrame(0));
    // RunCommand still answers true: the exception ends in a report and does not reach the test.
    EXPECT_TRUE(frame.RunCommand(kFileFault));
    EXPECT_TRUE(frame.RunCommand(kLogicFault));
    EXPECT_TRUE(frame.RunCommand(kFine));
    EXPECT_EQ(frame.fine, 1);
    ASSERT_EQ(prompt.texts.size(), 2u);
    EXPECT_EQ(prompt.texts[0], "A file error occurred while accessing /data/demo.dta.\nthe file is in use");
    EXPECT_EQ(prompt.texts[1],
              "An unexpected error stopped the last action:\nroster slot 16 of 15\n\nThe game goes on.");
    frame.DestroyWindow();
}

TEST_F(GuardTest, ThrowingTimersAndPaintsAreReportedAndTheLoopGoesOn)
{
    ScriptedPrompt prompt;
    CFaultyFrame frame;
    ASSERT_TRUE(frame.LoadFrame(0));
    frame.ShowWindow(SW_SHOWNORMAL);
    CFaultyWindow window;
    ASSERT_TRUE(window.CreateWindowOf(WndKind::Window, "", 0, Rect{0, 0, 50, 50}, &frame, 1));

    // Every tick fails and is reported; the timer keeps ticking.
    ASSERT_TRUE(window.SetTimer(1, 5));
    PumpUntil([&] { return window.ticks >= 3; });
    // Stopped before the counts are compared. Their equality means that the same timer failure is
    // reported on every tick, unlike the paint failure below.
    window.KillTimer(1);
    EXPECT_GE(window.ticks, 3);
    EXPECT_EQ(Count(prompt.texts, "timer step failed"), window.ticks);

    // A paint that keeps failing the same way is reported once, after the paint.
    for (int i = 0; i < 3; ++i) {
        window.Invalidate();
        window.UpdateWindow();
        PumpUntil([&] { return Count(prompt.texts, "demo.sch") > 0; });
    }
    EXPECT_GE(window.paints, 1);
    EXPECT_EQ(Count(prompt.texts, "A file error occurred while accessing /data/demo.sch."), 1);

    // Posted work fails alone too.
    bool after = false;
    PostCall([] { throw std::runtime_error("posted step failed"); });
    // Queued behind the call that throws, so `after` turns true only if the queue outlives that
    // exception.
    PostCall([&] { after = true; });
    PumpUntil([&] { return after; });
    EXPECT_TRUE(after);
    EXPECT_EQ(Count(prompt.texts, "posted step failed"), 1);

    window.DestroyWindow();
    frame.DestroyWindow();
}

}  // namespace
