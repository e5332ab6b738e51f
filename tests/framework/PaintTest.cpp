// A window asked to paint at once while another paint is under way paints after it: a paint
// inside a paint would end the outer painter, and the outer paint would then draw with a dead one.
#include "FwTest.h"

#include "framework/DC.h"
#include "framework/FrameWnd.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

using namespace fw;

namespace {

int g_depth = 0;
int g_deepest = 0;

// Counts its paints and how deep they nest; `during` runs inside each paint.
struct CountingWindow : Wnd {
    int paints = 0;
    std::function<void()> during;
    void OnPaint(DC& dc) override
    {
        ++paints;
        ++g_depth;
        g_deepest = std::max(g_deepest, g_depth);
        dc.FillSolidRect(GetClientRect(), Rgb(200, 100, 50));
        if (during)
            during();
        dc.FillSolidRect(GetClientRect(), Rgb(50, 100, 200));  // the painter still draws
        --g_depth;
    }
};

class PaintTest : public ToolkitTest {};

TEST_F(PaintTest, AnUpdateAskedDuringAPaintWaitsForTheEventLoop)
{
    FrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(0));
    frame.ShowWindow(SW_SHOWNORMAL);
    CountingWindow outer, inner;
    ASSERT_TRUE(outer.CreateWindowOf(WndKind::Window, "", 0, Rect{0, 0, 80, 80}, &frame, 1));
    ASSERT_TRUE(inner.CreateWindowOf(WndKind::Window, "", 0, Rect{90, 0, 170, 80}, &frame, 2));
    // Shown first: a window paints only once the platform has exposed it.
    for (int i = 0; i < 200 && (outer.paints == 0 || inner.paints == 0); ++i) {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GT(outer.paints, 0);
    // A caption changed while painting repaints another window, the painted one, and pumps.
    outer.during = [&, once = false]() mutable {
        if (std::exchange(once, true))
            return;
        inner.Invalidate();
        inner.UpdateWindow();
        outer.UpdateWindow();
        PumpMessages();
    };
    g_deepest = 0;
    const int outerBefore = outer.paints;
    const int innerBefore = inner.paints;
    outer.Invalidate();
    outer.UpdateWindow();
    EXPECT_EQ(outer.paints, outerBefore + 1);  // at once, outside any paint
    for (int i = 0; i < 200 && inner.paints == innerBefore; ++i) {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GT(inner.paints, innerBefore);  // the update came, after the paint
    EXPECT_EQ(g_deepest, 1);
    outer.during = nullptr;
    outer.DestroyWindow();
    inner.DestroyWindow();
    frame.DestroyWindow();
}

}  // namespace
