#pragma once
#include <cstdint>
#include <string>

#include "framework/Controls.h"
#include "framework/Gdi.h"

// The flat push button of the game screen: two face and two text colours (at rest, and while
// the pointer is over it or it is pressed), an icon left of its caption, a thin raised or
// sunken border only while hovered or pressed, its own cursor and a tooltip. It paints into an
// off-screen buffer first so that it does not flicker.
class CIconButton : public fw::Button {
public:
    CIconButton();
    ~CIconButton() override;

    // Creates the window as an owner-drawn push button.
    bool Create(const std::string& caption, uint32_t style, const fw::Rect& rect, fw::Wnd* parent, int id);

    // Hover icon and rest icon by resource id; a rest id of 0 uses the hover icon at rest too.
    void SetIcon(int hoverIconId, int restIconId = 0);
    // -1 removes the cursor and returns true; otherwise whether the cursor loaded.
    bool SetButtonCursor(int cursorId);
    void SetTooltipText(int stringId, bool activate = true);
    void SetTooltipText(const char* text, bool activate = true);

    // Colours; the button repaints only when repaint is exactly 1.
    void SetRestBackColor(fw::Color color, int repaint = 1);
    void SetRestTextColor(fw::Color color, int repaint = 1);
    void SetActiveBackColor(fw::Color color, int repaint = 1);
    void SetActiveTextColor(fw::Color color, int repaint = 1);
    fw::Color GetRestBackColor() const { return m_crRestBack; }
    fw::Color GetRestTextColor() const { return m_crRestText; }
    fw::Color GetActiveBackColor() const { return m_crActiveBack; }
    fw::Color GetActiveTextColor() const { return m_crActiveText; }

    bool IsHovered() const { return m_nHover != 0; }
    int GetIconWidth() const { return m_nIconWidth; }
    int GetIconHeight() const { return m_nIconHeight; }
    const fw::Icon& GetHoverIcon() const { return m_hoverIcon; }
    const fw::Icon& GetRestIcon() const { return m_restIcon; }
    const fw::Cursor* GetButtonCursor() const { return m_bCursorSet ? &m_cursor : nullptr; }

    void DrawItem(fw::DC& dc, const fw::Rect& rect, const fw::DrawItemState& state) override;

    // Hover tracking.
    void OnMouseEnter() override;
    void OnMouseMove(unsigned flags, fw::Point p) override;
    void OnMouseLeave() override;
    void OnKillFocus() override;

private:
    int m_nHover = 0;
    fw::Cursor m_cursor;
    bool m_bCursorSet = false;
    fw::Icon m_hoverIcon;
    fw::Icon m_restIcon;
    uint8_t m_nIconHeight = 0;
    uint8_t m_nIconWidth = 0;
    fw::Color m_crRestBack = fw::kButtonFace;
    fw::Color m_crRestText = fw::kButtonText;
    fw::Color m_crActiveBack = fw::kButtonFace;
    fw::Color m_crActiveText = fw::kButtonText;
};
