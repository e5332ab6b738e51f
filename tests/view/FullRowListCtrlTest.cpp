#include "RecordingDC.h"

#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/DC.h"
#include "view/FullRowListCtrl.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace fw;

namespace {

class FullRowListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = CurrentBackend();
        SetBackend(nullptr);
        m_list.Create(kBorder | kTabStop | kShowSelAlways, Rect{0, 0, 240, 200}, nullptr, 125);
        m_list.InsertColumn(0, "player", LVCFMT_LEFT, 41);
        m_list.InsertColumn(1, "pt", LVCFMT_RIGHT, 22);
        for (int i = 0; i < 3; ++i) {
            m_list.InsertItem(i, "Row" + std::to_string(i));
            m_list.SetItemText(i, 1, std::to_string(10 + i));
        }
    }
    void TearDown() override { SetBackend(m_saved); }

    DrawLog Draw(int item, bool focus)
    {
        RecordingDC dc;
        DrawRowInfo info;
        info.item = item;
        info.rect = Rect{0, item * 16, 63, item * 16 + 16};
        info.state = m_list.GetItemState(item, LVIS_SELECTED | LVIS_FOCUSED);
        info.listHasFocus = focus;
        m_list.DrawItem(dc, info);
        return dc.log;
    }

    CFullRowListCtrl m_list;
    Backend* m_saved = nullptr;
};

TEST_F(FullRowListTest, CreatedByCodeAsOwnerDrawnReportWithoutShowSelectionAlways)
{
    EXPECT_TRUE(m_list.GetStyle() & kOwnerDraw);
    EXPECT_FALSE(m_list.GetStyle() & kShowSelAlways);
    EXPECT_TRUE(m_list.GetStyle() & kBorder);
}

TEST_F(FullRowListTest, RowsAlternateTheirColoursAcrossTheWholeList)
{
    const Color expected[] = {Rgb(253, 236, 170), Rgb(254, 247, 218), Rgb(253, 236, 170)};
    for (int i = 0; i < 3; ++i) {
        const DrawLog log = Draw(i, false);
        ASSERT_FALSE(log.fills.empty());
        EXPECT_EQ(log.fills.front().color, expected[i]) << "row " << i;
        // Filled out to the list's right edge, wider than its columns.
        EXPECT_EQ(log.fills.front().rect.right, 240) << "row " << i;
        for (const auto& f : log.fills)
            EXPECT_NE(f.color, CFullRowListCtrl::kSelectedRow) << "row " << i;
    }
}

TEST_F(FullRowListTest, SelectedRowIsGoldWithBlackTextOnlyWhileTheListHasTheFocus)
{
    m_list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);

    const DrawLog focused = Draw(1, true);
    ASSERT_GE(focused.fills.size(), 2u);
    EXPECT_EQ(focused.fills[0].color, Rgb(254, 247, 218));
    EXPECT_EQ(focused.fills[1].color, Rgb(251, 208, 38));
    // From the first column's label to the end of the row.
    EXPECT_EQ(focused.fills[1].rect.left, 0);
    EXPECT_EQ(focused.fills[1].rect.right, 63);
    ASSERT_EQ(focused.texts.size(), 2u);
    EXPECT_EQ(focused.texts[0].text, "Row1");
    EXPECT_EQ(focused.texts[1].text, "11");
    for (const auto& t : focused.texts)
        EXPECT_EQ(t.color, kBlack);

    // Without the focus the selection does not show (the list was made without
    // show-selection-always).
    const DrawLog unfocused = Draw(1, false);
    for (const auto& f : unfocused.fills)
        EXPECT_NE(f.color, CFullRowListCtrl::kSelectedRow);
}

TEST_F(FullRowListTest, ListFromATemplateKeepsShowSelectionAlways)
{
    // Dialog lists carry their styles in the template: their selection shows without focus.
    CFullRowListCtrl list;
    list.Create(kOwnerDraw, Rect{0, 0, 100, 100}, nullptr, 7);
    list.ModifyStyle(0, kShowSelAlways);
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    list.InsertItem(0, "One");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    RecordingDC dc;
    DrawRowInfo info;
    info.item = 0;
    info.rect = Rect{0, 0, 80, 16};
    info.state = LVIS_SELECTED;
    info.listHasFocus = false;
    list.DrawItem(dc, info);
    ASSERT_GE(dc.log.fills.size(), 2u);
    EXPECT_EQ(dc.log.fills[1].color, CFullRowListCtrl::kSelectedRow);
}

// A name column gives way to the figures beside it: cut to the list's width, its cut names
// whole in their tips; with room to spare it keeps its names whole.
TEST_F(FullRowListTest, NameColumnGivesWayToTheFigures)
{
    const std::string widest(32, 'W');
    const std::vector<std::vector<std::string>> rows = {{widest, "41-41", "0.500", "102"},
                                                        {"Cats", "50-32", "0.610", "99"}};
    for (const bool givesWay : {false, true}) {
        CFullRowListCtrl list;
        list.Create(kBorder, Rect{0, 0, 200, 120}, nullptr, 9);
        list.InsertColumn(0, "team");
        list.InsertColumn(1, "record");
        list.InsertColumn(2, "pct");
        list.InsertColumn(3, "pts");
        if (givesWay)
            list.GiveWay(0);
        list.SetRows(rows);
        int total = 0;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            total += list.GetColumnWidth(c);
        SCOPED_TRACE(givesWay);
        EXPECT_EQ(total <= list.GetClientRect().Width(), givesWay);
        EXPECT_EQ(list.CellTip(0, 0), givesWay ? widest : "");
        EXPECT_EQ(list.CellTip(1, 0), "");
        EXPECT_EQ(list.CellTip(0, 1), "");
    }
    // Two name columns: the wider gives way first, and then both narrow together, so that a
    // player's short name is not cut to its heading beside a team's long one.
    for (const int width : {160, 200, 260}) {
        CFullRowListCtrl list;
        list.Create(kBorder, Rect{0, 0, width, 120}, nullptr, 9);
        for (const char* heading : {"player", "team", "pts"})
            list.InsertColumn(list.GetColumnCount(), heading);
        list.GiveWay(0);
        list.GiveWay(1);
        list.SetRows({{"Maxwell Woodward", widest, "25.00"}});
        SCOPED_TRACE(width);
        EXPECT_NE(list.CellTip(0, 1), "");
        if (!list.CellTip(0, 0).empty()) {
            EXPECT_LE(std::abs(list.GetColumnWidth(0) - list.GetColumnWidth(1)), 1);
        }
    }
    // However narrow the list, a name column keeps its heading's width.
    for (const int width : {40, 120}) {
        CFullRowListCtrl list;
        list.Create(kBorder, Rect{0, 0, width, 120}, nullptr, 9);
        for (const char* heading : {"team of the player", "record", "pct", "pts"})
            list.InsertColumn(list.GetColumnCount(), heading);
        list.GiveWay(0);
        list.SetRows(rows);
        fw::DC dc;
        dc.SelectObject(list.GetFont());
        EXPECT_GE(list.GetColumnWidth(0), dc.GetTextExtent("team of the player").cx + CFullRowListCtrl::kHeadingMargin)
            << width;
    }
    // A list wide enough cuts nothing.
    CFullRowListCtrl wide;
    wide.Create(kBorder, Rect{0, 0, 2000, 120}, nullptr, 9);
    for (const char* heading : {"team", "record", "pct", "pts"})
        wide.InsertColumn(wide.GetColumnCount(), heading);
    wide.GiveWay(0);
    wide.SetRows(rows);
    EXPECT_EQ(wide.CellTip(0, 0), "");
}

}  // namespace
