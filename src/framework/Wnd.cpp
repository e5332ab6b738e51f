#include "framework/Wnd.h"

#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/Guard.h"
#include "platform/LeagueJournal.h"

#include <algorithm>
#include <optional>

namespace fw {

namespace {
Wnd* g_focus = nullptr;
}

void NoteFocus(Wnd* wnd) { g_focus = wnd; }

// ---- CmdTarget ----

bool CmdTarget::OnCmdMsg(const Notify& n)
{
    for (const HandlerTable* t : m_tables)
        if (t->Dispatch(*this, n))
            return true;
    // A button click and a command with the same id reach the same handler.
    if (n.code == Clicked || n.code == Command) {
        Notify other = n;
        other.code = n.code == Clicked ? Command : Clicked;
        for (const HandlerTable* t : m_tables)
            if (t->Dispatch(*this, other))
                return true;
    }
    return false;
}

bool CmdTarget::OnUpdateCmdUI(CmdUI& ui)
{
    for (const HandlerTable* t : m_tables)
        if (t->Update(*this, ui))
            return true;
    return false;
}

bool CmdTarget::HasHandler(int id, Notification code) const
{
    for (const HandlerTable* t : m_tables)
        if (t->Has(id, code))
            return true;
    return false;
}

// ---- Wnd ----

Wnd::Wnd() = default;

Wnd::~Wnd()
{
    DestroyWindow();
    if (g_focus == this)
        g_focus = nullptr;
    for (Wnd* child : m_children)
        child->m_pParent = nullptr;
    m_children.clear();
    SetParentOnly(nullptr);
}

void Wnd::SetParentOnly(Wnd* parent)
{
    if (m_pParent == parent)
        return;
    if (m_pParent) {
        auto& siblings = m_pParent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_pParent = parent;
    if (parent)
        parent->m_children.push_back(this);
}

bool Wnd::CreateCommon(WndKind kind, const std::string& text, uint32_t style, const Rect& rect, Wnd* parent, int id)
{
    if (m_pPeer)
        DestroyWindow();
    m_kind = kind;
    m_strText = text;
    m_nStyle = style;
    m_rect = rect;
    m_nID = id;
    m_bVisible = (style & kHidden) == 0;
    m_bEnabled = (style & kDisabled) == 0;
    m_bCreated = true;
    SetParentOnly(parent);
    if (CurrentBackend() && (!parent || parent->HasWindow()))
        return Realize();
    return true;
}

bool Wnd::CreateWindowOf(WndKind kind, const std::string& text, uint32_t style, const Rect& rect, Wnd* parent, int id)
{
    return CreateCommon(kind, text, style, rect, parent, id);
}

bool Wnd::Realize()
{
    Backend* b = CurrentBackend();
    if (!b || !m_bCreated)
        return false;
    if (!m_pPeer) {
        m_pPeer = b->CreatePeer(*this);
        if (!m_pPeer)
            return false;
        OnRealized();
    }
    // Children may be added while realizing; walk a copy.
    std::vector<Wnd*> children = m_children;
    for (Wnd* child : children)
        if (child->m_bCreated && !child->m_pPeer)
            child->Realize();
    return true;
}

void Wnd::DestroyPeerOnly()
{
    for (Wnd* child : std::vector<Wnd*>(m_children))
        child->DestroyPeerOnly();
    m_pPeer.reset();
}

void Wnd::DestroyWindow()
{
    if (!m_pPeer) {
        for (Wnd* child : std::vector<Wnd*>(m_children))
            child->DestroyWindow();
        return;
    }
    OnDestroy();
    for (Wnd* child : std::vector<Wnd*>(m_children))
        child->DestroyWindow();
    m_pPeer.reset();
}

Wnd* Wnd::GetDlgItem(int id) const
{
    for (Wnd* child : m_children)
        if (child->m_nID == id && child->m_bCreated)
            return child;
    return nullptr;
}

void Wnd::ModifyStyle(uint32_t remove, uint32_t add)
{
    m_nStyle = (m_nStyle & ~remove) | add;
    PushToPeer(AStyle);
}

void Wnd::PushToPeer(int aspect, int index)
{
    if (m_pPeer)
        m_pPeer->Update(aspect, index);
}

void Wnd::SetWindowText(const std::string& text)
{
    if (m_strText == text)
        return;
    m_strText = text;
    PushToPeer(AText);
}

void Wnd::MoveWindow(const Rect& r, bool)
{
    m_rect = r;
    PushToPeer(ARect);
}

Rect Wnd::GetWindowRect() const { return m_pPeer ? m_pPeer->WindowRect() : m_rect; }

Rect Wnd::GetClientRect() const
{
    if (m_pPeer)
        return m_pPeer->ClientRect();
    return Rect{0, 0, m_rect.Width(), m_rect.Height()};
}

bool Wnd::ShowWindow(int cmd)
{
    const bool was = m_bVisible;
    m_bVisible = cmd != SW_HIDE;
    if (m_pPeer)
        m_pPeer->Show(cmd);
    return was;
}

bool Wnd::IsWindowVisible() const { return m_bCreated && m_bVisible; }

void Wnd::EnableWindow(bool enable)
{
    if (m_bEnabled == enable)
        return;
    m_bEnabled = enable;
    PushToPeer(AEnabled);
}

void Wnd::SetFont(const Font* font, bool)
{
    m_pFont = font;
    PushToPeer(AFont);
}

FontSpec Wnd::EffectiveFont() const
{
    if (m_pFont && m_pFont->IsCreated())
        return m_pFont->Description();
    if (m_pParent)
        return m_pParent->EffectiveFont();
    return FontSpec{"Arial", -11, 400};
}

Wnd* Wnd::SetFocus()
{
    Wnd* old = g_focus;
    g_focus = this;
    if (m_pPeer)
        m_pPeer->SetFocus();
    return old;
}

bool Wnd::HasFocus() const { return g_focus == this; }

void Wnd::Invalidate(bool erase)
{
    if (m_pPeer)
        m_pPeer->Invalidate(nullptr, erase);
}

void Wnd::InvalidateRect(const Rect* r, bool erase)
{
    if (m_pPeer)
        m_pPeer->Invalidate(r, erase);
}

void Wnd::UpdateWindow()
{
    if (m_pPeer)
        m_pPeer->UpdateNow();
}

void Wnd::SetToolTip(const std::string& text, bool activate)
{
    m_strToolTip = text;
    m_bToolTipActive = activate;
    PushToPeer(AToolTip);
}

void Wnd::SetTextGivesWay(bool on)
{
    m_bTextGivesWay = on;
    PushToPeer(AText);
}

void Wnd::SetCursor(const Cursor* cursor)
{
    m_pCursor = cursor;
    PushToPeer(ACursor);
}

bool Wnd::SetTimer(int id, int milliseconds) { return m_pPeer && m_pPeer->SetTimer(id, milliseconds); }

void Wnd::KillTimer(int id)
{
    if (m_pPeer)
        m_pPeer->KillTimer(id);
}

void Wnd::CenterWindow()
{
    if (m_pPeer)
        m_pPeer->Center();
}

void Wnd::SetCapture()
{
    if (m_pPeer)
        m_pPeer->SetCapture(true);
}

void Wnd::ReleaseCapture()
{
    if (m_pPeer)
        m_pPeer->SetCapture(false);
}

bool Wnd::HasCapture() const { return m_pPeer && m_pPeer->HasCapture(); }

void Wnd::OnCtlColor(Wnd& control, CtlColor& colors)
{
    if (m_pParent)
        m_pParent->OnCtlColor(control, colors);
    else
        DefaultColors(control, colors);
}

void Wnd::DefaultColors(Wnd& control, CtlColor& colors)
{
    // The application's dialog colours, as the top of every chain gives them.
    const Application* app = App();
    const Color dlgBk = app ? app->DialogBkColor() : kButtonFace;
    colors.text = app ? app->DialogTextColor() : kBlack;
    colors.transparentText = true;
    switch (control.Kind()) {
    case WndKind::Edit: colors.background = (control.GetStyle() & kReadOnly) ? dlgBk : kWindowBack; break;
    case WndKind::ListBox:
    case WndKind::ComboBox:
    case WndKind::ListView: colors.background = kWindowBack; break;
    case WndKind::PushButton: colors.background = kButtonFace; break;
    default: colors.background = dlgBk; break;
    }
}

void Wnd::NotifyParent(Notification code, int item, int column, int pos)
{
    if (!m_pParent)
        return;
    Notify n;
    n.id = m_nID;
    n.code = code;
    n.item = item;
    n.column = column;
    n.pos = pos;
    n.from = this;
    // A press (a button, a double click, on a list's row too) is the player's input, and one unit
    // of his: a failure takes back only what it changed. A focus or selection change is neither:
    // the failure box taking the focus must not tell the same failure again, nor end the unit it
    // came from.
    std::optional<CLeagueJournal::Unit> unit;
    if (code == Clicked || code == DoubleClicked || code == ItemDoubleClick || code == Command) {
        CLeagueJournal::NoteNewInput();
        unit.emplace();
    }
    Guard([&] { m_pParent->OnNotify(n); });
}

void Wnd::AdoptFrom(Wnd& old)
{
    if (&old == this)
        return;
    m_kind = old.m_kind;
    m_nID = old.m_nID;
    m_nStyle = old.m_nStyle;
    m_strText = old.m_strText;
    m_rect = old.m_rect;
    m_bVisible = old.m_bVisible;
    m_bEnabled = old.m_bEnabled;
    m_bCreated = old.m_bCreated;
    if (!m_pFont)
        m_pFont = old.m_pFont;
    m_strToolTip = old.m_strToolTip;
    m_bToolTipActive = old.m_bToolTipActive;
    m_pCursor = old.m_pCursor;
    // Take the old object's place among its parent's children (keeps the tab order).
    Wnd* parent = old.m_pParent;
    SetParentOnly(nullptr);
    if (parent) {
        auto& siblings = parent->m_children;
        auto it = std::find(siblings.begin(), siblings.end(), &old);
        if (it != siblings.end())
            *it = this;
        else
            siblings.push_back(this);
        m_pParent = parent;
        old.m_pParent = nullptr;
    }
    if (g_focus == &old)
        g_focus = this;
    if (old.m_pPeer) {
        m_pPeer = std::move(old.m_pPeer);
        m_pPeer->Rebind(*this);
    }
    old.m_bCreated = false;
}

}  // namespace fw
