#include "view/ListBoxLines.h"
#include "framework/Backend.h"
#include "framework/Controls.h"
#include "framework/DC.h"
#include "framework/Gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fw;

namespace {

// Lines with long names break at blanks into rows the box shows whole, so that the figures at
// their ends stay in sight; short lines stay as they are.
TEST(ListBoxLines, LongLinesWrapAtBlanksAndKeepEveryWord)
{
    Backend* saved = CurrentBackend();
    SetBackend(nullptr);
    ListBox box;
    box.Create(kBorder | kVScroll, Rect{0, 0, 220, 100}, nullptr, 5);
    const std::string widest(32, 'W');
    const std::string line = "*** " + widest + " defeat the " + widest + " 4 games to 2 ***";
    FillWrapped(box, {"Round 1", line, ""});

    ASSERT_GT(box.GetCount(), 3);
    EXPECT_EQ(box.GetText(0), "Round 1");
    EXPECT_EQ(box.GetText(box.GetCount() - 1), "");
    DC dc;
    const Font font(box.EffectiveFont());
    dc.SelectObject(&font);
    std::string joined;
    for (int r = 1; r < box.GetCount() - 1; ++r) {
        const std::string row = box.GetText(r);
        EXPECT_LE(dc.GetTextExtent(row).cx, box.GetClientRect().Width()) << row;
        const size_t start = row.find_first_not_of(' ');
        joined += (joined.empty() ? "" : " ") + row.substr(start == std::string::npos ? 0 : start);
    }
    EXPECT_EQ(joined, line);
    SetBackend(saved);
}

}  // namespace
