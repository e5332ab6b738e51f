#pragma once
#include "framework/DC.h"
#include "framework/Gdi.h"
#include "framework/Types.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// Windows and the handler tables that route commands and notifications to members.
namespace fw {

class Wnd;
class WndPeer;
class CmdTarget;

// A notification from a control (or a command) on its way to a handler.
struct Notify {
    int id = 0;  // control or command id
    Notification code = Command;
    int item = -1;        // row of a list, -1 when none
    int column = -1;      // column of a list view heading or cell
    int pos = 0;          // slider position
    Point point{};        // where a click or context-menu request happened (screen)
    Wnd* from = nullptr;  // the control, when a control sent it
};

// The state of a command's menu item and toolbar button, set by an update handler.
class CmdUI {
public:
    explicit CmdUI(int id) : m_nID(id) {}
    int m_nID;
    void Enable(bool on = true)
    {
        m_bEnabled = on;
        m_bEnableSet = true;
    }
    void SetCheck(int check = 1)
    {
        m_nCheck = check;
        m_bCheckSet = true;
    }
    void SetText(const std::string& text)
    {
        m_strText = text;
        m_bTextSet = true;
    }
    bool m_bEnabled = true, m_bEnableSet = false;
    int m_nCheck = 0;
    bool m_bCheckSet = false;
    std::string m_strText;
    bool m_bTextSet = false;
    bool m_bHandled = false;  // some update handler saw it
};

// A type-erased handler table; Handlers<T> below is what classes write.
class HandlerTable {
public:
    virtual ~HandlerTable() = default;
    // Runs the handler for n; false when the table has none.
    virtual bool Dispatch(CmdTarget& self, const Notify& n) const = 0;
    virtual bool Update(CmdTarget& self, CmdUI& ui) const = 0;
    virtual bool Has(int id, Notification code) const = 0;
};

// The handler table of class T (our message map): one row per (control id, notification),
// or per range of ids, naming a member of T. Members may take nothing, the id, the whole
// notification, or (for UpdateCommand) the CmdUI:
//   static const fw::Handlers<CDefenseDlg> kHandlers{
//       {CDefenseDlg::kVisitor, fw::Clicked, &CDefenseDlg::OnVisitor},
//       {ID_GAME_OPEN, fw::UpdateCommand, &CKorDoc::OnUpdateOpen},
//       {kDivision1, kDivision4, fw::SetFocus, &CSetupLeagueDlg::OnSetfocusDivision},  // gets the id
//   };
template <class T>
class Handlers : public HandlerTable {
public:
    using Plain = void (T::*)();
    using WithId = void (T::*)(int);
    using WithNotify = void (T::*)(const Notify&);
    using WithUI = void (T::*)(CmdUI&);
    using Fn = std::variant<Plain, WithId, WithNotify, WithUI>;
    struct Entry {
        int first, last;
        Notification code;
        Fn fn;
        template <class F>
        Entry(int id, Notification c, F f) : first(id), last(id), code(c), fn(Fn(f))
        {
        }
        template <class F>
        Entry(int idFirst, int idLast, Notification c, F f) : first(idFirst), last(idLast), code(c), fn(Fn(f))
        {
        }
    };
    Handlers(std::initializer_list<Entry> entries) : m_entries(entries) {}

    bool Dispatch(CmdTarget& self, const Notify& n) const override
    {
        for (const Entry& e : m_entries) {
            if (e.code != n.code || n.id < e.first || n.id > e.last || e.code == UpdateCommand)
                continue;
            T& t = static_cast<T&>(self);
            if (auto* p = std::get_if<Plain>(&e.fn))
                (t.**p)();
            else if (auto* w = std::get_if<WithId>(&e.fn))
                (t.**w)(n.id);
            else if (auto* wn = std::get_if<WithNotify>(&e.fn))
                (t.**wn)(n);
            else
                continue;
            return true;
        }
        return false;
    }
    bool Update(CmdTarget& self, CmdUI& ui) const override
    {
        for (const Entry& e : m_entries) {
            if (e.code != UpdateCommand || ui.m_nID < e.first || ui.m_nID > e.last)
                continue;
            if (auto* u = std::get_if<WithUI>(&e.fn)) {
                (static_cast<T&>(self).**u)(ui);
                ui.m_bHandled = true;
                return true;
            }
        }
        return false;
    }
    bool Has(int id, Notification code) const override
    {
        for (const Entry& e : m_entries)
            if (e.code == code && id >= e.first && id <= e.last)
                return true;
        return false;
    }

private:
    std::vector<Entry> m_entries;
};

// Anything that has handler tables: windows, documents, the application.
// Tables added later (by more derived classes) are asked first.
class CmdTarget {
public:
    virtual ~CmdTarget() = default;
    void AddHandlers(const HandlerTable& table) { m_tables.insert(m_tables.begin(), &table); }
    // Runs a handler of this object's own tables; false when none handles it.
    virtual bool OnCmdMsg(const Notify& n);
    virtual bool OnUpdateCmdUI(CmdUI& ui);
    bool HasHandler(int id, Notification code) const;

private:
    std::vector<const HandlerTable*> m_tables;
};

// What a window is, for the backend that builds its toolkit object.
enum class WndKind {
    Window,  // a plain window that paints itself (OnPaint)
    Popup,   // a top-level window without border or caption (a splash window)
    Frame,
    View,
    Dialog,
    PropertySheet,
    PropertyPage,
    ToolBar,
    StatusBar,
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    StaticText,
    StaticIcon,
    Edit,
    ListBox,
    ComboBox,
    ListView,
    Slider,
    Progress,
};

// Styles of windows and controls (dialog template rows use the same bits).
enum Style : uint32_t {
    kGroup = 1u << 0,  // first control of a group (radio buttons, tab order)
    kTabStop = 1u << 1,
    kDisabled = 1u << 2,
    kHidden = 1u << 3,  // not visible at creation
    kBorder = 1u << 4,
    kVScroll = 1u << 5,
    kHScroll = 1u << 6,
    kDefault = 1u << 7,         // push button: the default button (Enter presses it)
    kMultiLine = 1u << 8,       // edit, button caption
    kReadOnly = 1u << 9,        // edit
    kCenter = 1u << 10,         // edit, static text
    kRight = 1u << 11,          // edit, static text
    kNumber = 1u << 12,         // edit: digits only
    kAutoHScroll = 1u << 13,    // edit
    kAutoVScroll = 1u << 14,    // edit
    kSort = 1u << 15,           // list box, combo box
    kNotify = 1u << 16,         // list box: sends SelChange and DoubleClicked
    kMultipleSel = 1u << 17,    // list box: several rows (extended selection)
    kSimple = 1u << 18,         // combo box: edit field with its list always shown
    kDropDown = 1u << 19,       // combo box: edit field with a drop-down list
    kDropDownList = 1u << 20,   // combo box: drop-down list without edit field
    kSingleSel = 1u << 21,      // list view: one row at a time
    kShowSelAlways = 1u << 22,  // list view: selection shown without focus
    kOwnerDraw = 1u << 23,      // button, list view: the class draws (DrawItem)
    kNoSortHeader = 1u << 24,   // list view: headings are not buttons
    kAutoTicks = 1u << 25,      // slider
    kVertical = 1u << 26,       // slider, progress bar
    kSunken = 1u << 27,         // static text
    kFlat = 1u << 28,           // button
    kThinBorder = 1u << 29,     // frame: fixed size border (no sizing frame)
    kMaximizeBox = 1u << 30,    // frame
    kMinimizeBox = 1u << 31,    // frame
};
// List view extended styles (SetExtendedStyle).
enum ListViewExStyle : uint32_t { LVS_EX_GRIDLINES = 0x1, LVS_EX_FULLROWSELECT = 0x20 };

// Colours for one control, asked of its dialog (the dialog's colour hook).
struct CtlColor {
    Color text = kBlack;
    Color background = kWhite;    // the control's background (brush)
    bool transparentText = true;  // text drawn without its own background
};

// Mouse button flags of mouse handlers.
enum MouseFlags : unsigned { MK_LBUTTON = 1, MK_RBUTTON = 2, MK_SHIFT = 4, MK_CONTROL = 8, MK_MBUTTON = 16 };

// ShowWindow commands.
enum ShowCmd {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOW = 5,
    SW_RESTORE = 9
};

// A window. The object exists before its window: Create (or DoModal) makes the window, and
// every call made before that (or with no toolkit at all) is kept or ignored harmlessly: the
// text, rectangle, font, enabled and visible state are remembered and shown when the window
// appears; drawing, focus and invalidation do nothing. A child created under a parent that has
// no window yet appears together with its parent.
class Wnd : public CmdTarget {
public:
    Wnd();
    ~Wnd() override;
    Wnd(const Wnd&) = delete;
    Wnd& operator=(const Wnd&) = delete;

    // A plain child (or popup, with WndKind::Popup) window that paints itself with OnPaint.
    bool CreateWindowOf(WndKind kind, const std::string& text, uint32_t style, const Rect& rect, Wnd* parent, int id);
    void DestroyWindow();
    bool HasWindow() const { return m_pPeer != nullptr; }  // its toolkit window exists
    bool IsCreated() const { return m_bCreated; }          // Create was called
    virtual WndKind Kind() const { return m_kind; }

    int GetDlgCtrlID() const { return m_nID; }
    Wnd* GetParent() const { return m_pParent; }
    const std::vector<Wnd*>& Children() const { return m_children; }
    // The child with that id (searched in this window's children), null when none.
    virtual Wnd* GetDlgItem(int id) const;
    uint32_t GetStyle() const { return m_nStyle; }
    void ModifyStyle(uint32_t remove, uint32_t add);

    virtual void SetWindowText(const std::string& text);
    virtual std::string GetWindowText() const { return m_strText; }
    // Window rectangle in the parent's client coordinates (screen for top-level windows).
    void MoveWindow(const Rect& r, bool repaint = true);
    Rect GetWindowRect() const;
    Rect GetClientRect() const;
    bool ShowWindow(int cmd);
    bool IsWindowVisible() const;
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const { return m_bEnabled; }
    void SetFont(const Font* font, bool redraw = true);
    const Font* GetFont() const { return m_pFont; }
    // The font the window shows: its own, else its parent's (a dialog's is its template font).
    virtual FontSpec EffectiveFont() const;
    Wnd* SetFocus();
    bool HasFocus() const;
    void Invalidate(bool erase = true);
    void InvalidateRect(const Rect* r, bool erase = true);
    void UpdateWindow();
    void SetToolTip(const std::string& text, bool activate = true);
    const std::string& GetToolTip() const { return m_strToolTip; }
    // A one-line static text, read-only edit box or push button that holds a name: too long
    // for its room, it is cut with an ellipsis and shows whole in its tip. A dialog's caption so
    // marked is cut to what its title bar shows.
    void SetTextGivesWay(bool on = true);
    bool TextGivesWay() const { return m_bTextGivesWay; }
    void SetCursor(const Cursor* cursor);  // shown over this window; null: the default arrow
    bool SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    void CenterWindow();
    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const;

    // ---- overridables (called by the backend) ----
    virtual void OnPaint(DC& dc) {}
    virtual void OnTimer(int id) {}
    virtual void OnMouseMove(unsigned flags, Point p) {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual bool OnLButtonDown(unsigned flags, Point p) { return false; }  // true: handled
    virtual bool OnLButtonDblClk(unsigned flags, Point p) { return false; }
    virtual void OnLButtonUp(unsigned flags, Point p) {}
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual bool OnKeyDown(int key, int modifiers) { return false; }  // true: handled
    virtual void OnDestroy() {}
    virtual void OnSize(int cx, int cy) {}
    // Notifications of child controls; the default runs this window's handler tables.
    virtual bool OnNotify(const Notify& n) { return OnCmdMsg(n); }
    // Colours of a child control; the default asks the parent, the top gives the application's.
    virtual void OnCtlColor(Wnd& control, CtlColor& colors);
    // The application's dialog colours for a control of that kind.
    static void DefaultColors(Wnd& control, CtlColor& colors);

    // ---- for the backend ----
    WndPeer* Peer() const { return m_pPeer.get(); }
    // Makes the toolkit window of this window and its created children (needs a backend).
    virtual bool Realize();
    // Sends a notification from this control to its parent (as a person's action would).
    void NotifyParent(Notification code, int item = -1, int column = -1, int pos = 0);
    const Rect& StoredRect() const { return m_rect; }
    void StoreRect(const Rect& r) { m_rect = r; }
    const Cursor* GetCursor() const { return m_pCursor; }
    bool IsToolTipActive() const { return m_bToolTipActive; }
    bool VisibleFlag() const { return m_bVisible; }
    void StoreText(const std::string& text) { m_strText = text; }  // the user's edit, no echo
    void StoreVisible(bool visible) { m_bVisible = visible; }

protected:
    // Common part of every Create: remembers everything and makes the window when it can.
    bool CreateCommon(WndKind kind, const std::string& text, uint32_t style, const Rect& rect, Wnd* parent, int id);
    // Called after the toolkit window was made (state pushed), before children are realized.
    virtual void OnRealized() {}
    // Takes over another object's state and window (binding a member control to a dialog row).
    virtual void AdoptFrom(Wnd& old);
    void SetParentOnly(Wnd* parent);
    void SetKind(WndKind kind) { m_kind = kind; }
    void SetId(int id) { m_nID = id; }
    void PushToPeer(int aspect, int index = -1);
    void DestroyPeerOnly();

    std::unique_ptr<WndPeer> m_pPeer;

private:
    friend class Dialog;
    friend class PropertySheet;
    friend class FrameWnd;
    friend class View;
    WndKind m_kind = WndKind::Window;
    Wnd* m_pParent = nullptr;
    std::vector<Wnd*> m_children;
    int m_nID = 0;
    uint32_t m_nStyle = 0;
    std::string m_strText;
    Rect m_rect;
    bool m_bVisible = true;
    bool m_bEnabled = true;
    bool m_bCreated = false;
    const Font* m_pFont = nullptr;
    std::string m_strToolTip;
    bool m_bToolTipActive = false;
    bool m_bTextGivesWay = false;
    const Cursor* m_pCursor = nullptr;
};

}  // namespace fw
