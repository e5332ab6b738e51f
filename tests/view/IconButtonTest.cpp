/*
 * Checks an owner-drawn button's default colours, its hover state and its tooltip and cursor
 * setters by calling its handlers directly, with no backend installed. Each test gets a fresh
 * button from the fixture, which swaps out the current backend and puts it back afterwards.
 */
#include "view/IconButton.h"
#include "framework/Application.h"
#include "framework/Backend.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

class IconButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the next line replaces it, since TearDown has only this copy to restore for
        // later tests.
        m_saved = CurrentBackend();
        SetBackend(nullptr);
        m_button.Create("Trading", kBorder | kTabStop, Rect{78, 41, 178, 60}, nullptr, 140);
    }
    void TearDown() override { SetBackend(m_saved); }

    CIconButton m_button;
    Backend* m_saved = nullptr;
};

TEST_F(IconButtonTest, IsAnOwnerDrawnButtonWithSystemColoursUntilTold)
{
    EXPECT_TRUE(m_button.GetStyle() & kOwnerDraw);
    EXPECT_EQ(m_button.GetRestBackColor(), kButtonFace);
    EXPECT_EQ(m_button.GetActiveTextColor(), kButtonText);
    m_button.SetActiveBackColor(Rgb(239, 198, 135), 0);
    EXPECT_EQ(m_button.GetActiveBackColor(), Rgb(239, 198, 135));
}

TEST_F(IconButtonTest, HoverFollowsThePointerButNotADragFromElsewhere)
{
    // A press that began elsewhere and is dragged over the button does not light it.
    m_button.OnMouseMove(MK_LBUTTON, Point{5, 5});
    EXPECT_FALSE(m_button.IsHovered());

    // With no button held the same point lights it, and the held move below relies on that state.
    m_button.OnMouseMove(0, Point{5, 5});
    EXPECT_TRUE(m_button.IsHovered());
    // Once lit, holding the button down keeps it lit.
    m_button.OnMouseMove(MK_LBUTTON, Point{6, 5});
    EXPECT_TRUE(m_button.IsHovered());

    m_button.OnMouseLeave();
    EXPECT_FALSE(m_button.IsHovered());

    // Lit again so that the loss of focus has a hover to clear.
    m_button.OnMouseEnter();
    EXPECT_TRUE(m_button.IsHovered());
    m_button.OnKillFocus();
    EXPECT_FALSE(m_button.IsHovered());
}

TEST_F(IconButtonTest, TooltipAndCursorFollowTheirSetters)
{
    m_button.SetTooltipText("Click to trade, release or acquire players");
    EXPECT_EQ(m_button.GetToolTip(), "Click to trade, release or acquire players");
    EXPECT_TRUE(m_button.IsToolTipActive());
    // The cast picks the text overload; a null pointer leaves the earlier tip in place.
    m_button.SetTooltipText(static_cast<const char*>(nullptr));
    EXPECT_EQ(m_button.GetToolTip(), "Click to trade, release or acquire players");
    m_button.SetTooltipText(999999);  // no such string: unchanged
    EXPECT_EQ(m_button.GetToolTip(), "Click to trade, release or acquire players");

    // -1 succeeds with a null cursor, while the unknown id below returns false.
    EXPECT_TRUE(m_button.SetButtonCursor(-1));
    EXPECT_EQ(m_button.GetButtonCursor(), nullptr);
    EXPECT_FALSE(m_button.SetButtonCursor(99999));  // no such picture: the default cursor
    EXPECT_EQ(m_button.GetCursor(), nullptr);
}

}  // namespace
