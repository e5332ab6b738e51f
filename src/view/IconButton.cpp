/*
 * Paints a push button entirely by its own code and tracks whether the pointer is over it. The
 * setters store icons and colours, while the mouse and focus handlers keep a hover flag of 0 or 1
 * and ask for a repaint only when it changes. DrawItem combines that stored state with the pressed
 * and disabled state passed to it, composes the face off screen and copies it to the target in one
 * step.
 */
#include "view/IconButton.h"

#include "framework/DC.h"
#include "framework/Resources.h"

CIconButton::CIconButton() = default;

CIconButton::~CIconButton() = default;

bool CIconButton::Create(const std::string& caption, uint32_t style, const fw::Rect& rect, fw::Wnd* parent, int id)
{
    // The button always draws itself, flat, with its caption and its icon left of it.
    return fw::Button::Create(caption, style | fw::kOwnerDraw, rect, parent, id, fw::WndKind::PushButton);
}

// The size is taken from the hover icon alone, and DrawItem places both icons by it, so a rest
// icon of another size would sit off centre.
void CIconButton::SetIcon(int hoverIconId, int restIconId)
{
    m_hoverIcon.Load(hoverIconId);
    m_restIcon.Load(restIconId == 0 ? hoverIconId : restIconId);
    // The hot spot of an icon is its centre, so twice its coordinates give the icon's size.
    const fw::Point hot = m_hoverIcon.HotSpot();
    m_nIconWidth = static_cast<uint8_t>(2 * hot.x);
    m_nIconHeight = static_cast<uint8_t>(2 * hot.y);
    Invalidate();
    UpdateWindow();
}

// The old cursor is dropped before the new one loads, so after a failed load the button has no
// cursor of its own and GetButtonCursor returns null.
bool CIconButton::SetButtonCursor(int cursorId)
{
    m_cursor = fw::Cursor();
    m_bCursorSet = false;
    SetCursor(nullptr);
    if (cursorId == -1)
        return true;
    if (!m_cursor.Load(cursorId))
        return false;
    m_bCursorSet = true;
    SetCursor(&m_cursor);
    return true;
}

// An id whose text is empty leaves the present tooltip as it was.
void CIconButton::SetTooltipText(int stringId, bool activate)
{
    const std::string text = fw::LoadString(stringId);
    if (text.empty())
        return;
    SetTooltipText(text.c_str(), activate);
}

void CIconButton::SetTooltipText(const char* text, bool activate)
{
    if (!text)
        return;
    SetToolTip(text, activate);
}

// Passing 0 for repaint lets a caller change several colours and have only the last call repaint.
void CIconButton::SetRestBackColor(fw::Color color, int repaint)
{
    m_crRestBack = color;
    if (repaint == 1)
        Invalidate();
}

void CIconButton::SetRestTextColor(fw::Color color, int repaint)
{
    m_crRestText = color;
    if (repaint == 1)
        Invalidate();
}

void CIconButton::SetActiveBackColor(fw::Color color, int repaint)
{
    m_crActiveBack = color;
    if (repaint == 1)
        Invalidate();
}

void CIconButton::SetActiveTextColor(fw::Color color, int repaint)
{
    m_crActiveText = color;
    if (repaint == 1)
        Invalidate();
}

// ---- hover tracking ----

void CIconButton::OnMouseEnter()
{
    // A drag that started elsewhere keeps the mouse with its own window, so an entry seen here
    // is the pointer arriving with no press elsewhere.
    if (m_nHover == 0) {
        m_nHover = 1;
        Invalidate(false);
    }
}

// Also lights the button again after OnKillFocus cleared the flag with the pointer still inside,
// when no enter event need follow.
void CIconButton::OnMouseMove(unsigned flags, fw::Point)
{
    // A drag that enters the button does not light it.
    if ((flags & fw::MK_LBUTTON) && m_nHover == 0)
        return;
    if (m_nHover == 0) {
        m_nHover = 1;
        Invalidate(false);
    }
}

void CIconButton::OnMouseLeave()
{
    if (m_nHover == 1) {
        m_nHover = 0;
        Invalidate(false);
    }
}

// Losing the focus puts out the highlight even if the pointer has not left.
void CIconButton::OnKillFocus()
{
    if (m_nHover == 1) {
        m_nHover = 0;
        Invalidate(false);
    }
}

// ---- drawing ----

void CIconButton::DrawItem(fw::DC& target, const fw::Rect& item, const fw::DrawItemState& state)
{
    fw::MemoryDC dc(target, item);
    const bool pressed = state.selected;
    const bool disabled = state.disabled;
    // One flag picks icon, face and text colour, so a pressed button looks active even when the
    // hover flag is 0.
    const bool active = m_nHover != 0 || pressed;

    dc.FillSolidRect(item, active ? m_crActiveBack : m_crRestBack);

    // A sunken border while pressed, a raised one while hovered, none at rest.
    if (pressed || m_nHover != 0) {
        const fw::Pen shadow(fw::kButtonShadow);
        const fw::Pen highlight(fw::kButtonHighlight);
        // Both looks draw the same lines with the two pens swapped: left and top first, then
        // bottom and right.
        dc.SelectObject(pressed ? shadow : highlight);
        dc.MoveTo(item.left, item.bottom - 1);
        dc.LineTo(item.left, item.top);
        dc.LineTo(item.right, item.top);
        dc.SelectObject(pressed ? highlight : shadow);
        dc.MoveTo(item.left, item.bottom - 1);
        dc.LineTo(item.right - 1, item.bottom - 1);
        dc.LineTo(item.right - 1, item.top - 1);
    }

    const std::string caption = GetWindowText();
    fw::Rect captionRect = item;

    if (m_hoverIcon.ResourceId() != 0) {
        const int width = item.Width();
        const int height = item.Height();
        int x = item.left;
        // For an item 19 high, a 16 pixel icon starts 1 below the top; a 32 pixel one starts 6
        // above it, which is why the drawing is clipped to the item.
        int y = item.top + (height - m_nIconHeight) / 2;
        if (!caption.empty()) {
            x += 3;
            // With a 16 pixel wide icon the caption's area starts at 19, just where the icon ends,
            // and the caption is centred in what remains.
            captionRect.left += m_nIconWidth + 3;
        } else {
            x += (width - m_nIconWidth) / 2;
        }
        if (pressed) {
            ++x;
            ++y;
        }
        dc.SaveDC();
        dc.IntersectClipRect(item);
        dc.DrawIcon(active ? m_hoverIcon : m_restIcon, x, y, disabled);
        dc.RestoreDC();
    }

    if (!caption.empty()) {
        if (pressed)
            captionRect.Offset(1, 1);
        const fw::Font* old = dc.SelectObject(GetFont());
        dc.SetTextColor(active ? m_crActiveText : m_crRestText);
        dc.SetBkColor(active ? m_crActiveBack : m_crRestBack);
        dc.SetBkMode(fw::Transparent);
        fw::Rect text = captionRect;
        // This call only measures; the offset then centres the result. In an area 81 wide, a text
        // 41 wide moves 20 to the right.
        dc.DrawText(caption, text, fw::DT_SINGLELINE | fw::DT_CALCRECT);
        text.Offset(captionRect.left - text.left + (captionRect.Width() - text.Width()) / 2,
                    captionRect.top - text.top + (captionRect.Height() - text.Height()) / 2);
        if (disabled) {
            // Embossed: a light copy one pixel down and right, the shadow on top.
            fw::Rect light = text;
            light.Offset(1, 1);
            dc.SetTextColor(fw::kButtonHighlight);
            dc.DrawText(caption, light, fw::DT_SINGLELINE);
            dc.SetTextColor(fw::kButtonShadow);
        }
        dc.DrawText(caption, text, fw::DT_SINGLELINE);
        dc.SelectObject(old);
    }

    target.BitBlt(item.left, item.top, item.Width(), item.Height(), dc, item.left, item.top);
}
