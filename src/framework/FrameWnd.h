#pragma once
#include "framework/Gdi.h"
#include "framework/Resources.h"
#include "framework/Wnd.h"

#include <string>
#include <vector>

// The single-document frame, its view, toolbar and status bar, and the document.
namespace fw {

class Document;
class View;
class FrameWnd;

// Creation parameters a frame may change before its window is made (PreCreateWindow).
struct CreateStruct {
    uint32_t style = kMaximizeBox | kMinimizeBox;  // kThinBorder: no sizing frame
    bool maximized = false;
    std::string title;
};

// Dock sides of control bars.
enum DockSide : unsigned {
    DockTop = 0x1000,
    DockLeft = 0x2000,
    DockRight = 0x4000,
    DockBottom = 0x8000,
    DockAny = 0xF000
};

// A toolbar of buttons with images from a strip, tooltips and status prompts from the string
// table ("prompt\ntooltip" under the command's id). Dockable on any side and floating.
class ToolBar : public Wnd {
public:
    ToolBar() { SetKind(WndKind::ToolBar); }
    bool Create(FrameWnd* frame, int id = ID_VIEW_TOOLBAR);
    bool LoadToolBar(int resourceId);
    // The image strip: a bitmap of buttonSize-wide images, one per button.
    bool SetImageStrip(const Bitmap& strip);
    void EnableDocking(unsigned sides) { m_nDockSides = sides; }
    unsigned DockSides() const { return m_nDockSides; }
    const ToolbarTemplate& Buttons() const { return m_buttons; }
    const Bitmap& ImageStrip() const { return m_strip; }
    bool IsFloating() const;
    unsigned DockedSide() const;
    void Float(Point screen);  // helps tests: undock it
    void Dock(unsigned side);  // DockTop, ...
    // State of button `command` after the last idle update (enabled, checked).
    bool IsButtonEnabled(int command) const;
    bool IsButtonChecked(int command) const;
    // A person pressing button `command` (runs the command when enabled).
    void PressButton(int command);
    // backend: the user docked or floated the bar.
    void SetDockFromUser(unsigned side, bool floating)
    {
        m_nDockedSide = side;
        m_bFloating = floating;
    }

private:
    ToolbarTemplate m_buttons;
    Bitmap m_strip;
    unsigned m_nDockSides = DockTop;
    unsigned m_nDockedSide = DockTop;
    bool m_bFloating = false;
};

// A status bar: pane 0 is the message pane, the others key indicators by string id
// (ID_INDICATOR_CAPS "CAP", ID_INDICATOR_NUM "NUM", ID_INDICATOR_SCRL "SCRL").
class StatusBar : public Wnd {
public:
    StatusBar() { SetKind(WndKind::StatusBar); }
    bool Create(FrameWnd* frame, int id = ID_VIEW_STATUS_BAR);
    bool SetIndicators(const std::vector<int>& ids);
    const std::vector<int>& Indicators() const { return m_indicators; }
    void SetPaneText(int pane, const std::string& text);
    std::string GetPaneText(int pane) const;

private:
    std::vector<int> m_indicators;
    std::vector<std::string> m_texts;
};

// The view: one child window filling the frame's client area. OnDraw paints it; child controls
// sit at pixel rectangles (created in OnCreate).
class View : public Wnd {
public:
    View() { SetKind(WndKind::View); }
    Document* GetDocument() const { return m_pDocument; }
    void SetDocument(Document* doc) { m_pDocument = doc; }
    virtual void OnDraw(DC& dc) {}
    // After the window exists: create the child controls; -1 fails the frame's creation.
    virtual int OnCreate() { return 0; }
    virtual void OnInitialUpdate() {}
    void OnPaint(DC& dc) override { OnDraw(dc); }
    bool Create(FrameWnd* frame);
    // The least client size the view keeps (the room its layout takes): its frame cannot be
    // made smaller than what shows it whole.
    void SetMinimumSize(Size size);
    Size GetMinimumSize() const { return m_minSize; }
    // Commands go to the view, then its document. Once one of them has handled a command or a
    // control's notification that no other is around (one that a nested message loop of a
    // command dispatched is inside that command), OnCommandDone follows.
    bool OnCmdMsg(const Notify& n) override;
    bool OnUpdateCmdUI(CmdUI& ui) override;
    ~View() override;

protected:
    // What every finished command needs, in one place.
    virtual void OnCommandDone() {}

private:
    // A command being handled; the view marks each of them when it is destroyed meanwhile.
    struct Routing;
    Document* m_pDocument = nullptr;
    Routing* m_pRouting = nullptr;  // the innermost
    Size m_minSize;
};

// The document: owns the data; commands reach it after the view.
class Document : public CmdTarget {
public:
    virtual bool OnNewDocument() { return true; }
    virtual void DeleteContents() {}
    void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetTitle() const { return m_strTitle; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }
    View* GetFirstView() const { return m_pView; }
    void SetView(View* view) { m_pView = view; }
    void UpdateAllViews();

private:
    std::string m_strTitle;
    bool m_bModified = false;
    View* m_pView = nullptr;
};

// The single-document frame: menu bar (menu template), accelerator table, toolbar, status bar,
// one view. The title is what the program sets. Commands by id go to the view, its document,
// the frame, then the application; whatever a command handler throws is reported by the guard
// (framework/Guard.h) and the command is abandoned.
class FrameWnd : public Wnd {
public:
    FrameWnd() { SetKind(WndKind::Frame); }
    ~FrameWnd() override;
    // Makes the frame from the menu and accelerator tables of `resourceId` (either may be
    // missing); PreCreateWindow, then the window, then OnCreate.
    bool LoadFrame(int resourceId);
    virtual bool PreCreateWindow(CreateStruct& cs) { return true; }
    virtual int OnCreate() { return 0; }  // -1 fails the creation
    void SetTitle(const std::string& title) { SetWindowText(title); }

    View* GetActiveView() const { return m_pView; }
    void SetActiveView(View* view) { m_pView = view; }
    ToolBar* GetToolBar() const { return m_pToolBar; }
    StatusBar* GetStatusBar() const { return m_pStatusBar; }
    void RegisterBar(ToolBar* bar) { m_pToolBar = bar; }
    void RegisterBar(StatusBar* bar) { m_pStatusBar = bar; }
    void EnableDocking(unsigned sides) { m_nDockSides = sides; }
    unsigned DockingSides() const { return m_nDockSides; }
    void DockControlBar(ToolBar* bar, unsigned side = DockTop);
    void ShowControlBar(Wnd* bar, bool show);
    void SetMessageText(const std::string& text);  // the status bar's message pane
    std::string GetMessageText() const;
    int MenuId() const { return m_nResourceId; }
    const CreateStruct& Creation() const { return m_cs; }

    // Runs command `id` along the route (view, document, frame, application); false when no
    // handler took it. What the handler throws is reported, never passed on.
    bool RunCommand(int id);
    // Idle-time update of command `id`: which handler answered and what it set.
    CmdUI UpdateCommand(int id);
    // Updates every toolbar button and menu item now (the backend calls it when idle).
    void UpdateCommandStates();
    // Menu item state after the last update, for tests: enabled, checked, text.
    bool IsMenuItemEnabled(int id) const;
    bool IsMenuItemChecked(int id) const;
    std::string MenuItemText(int id) const;
    // A person choosing a menu item or pressing an accelerator key (runs when enabled).
    void ChooseMenuItem(int id);
    bool PressAccelerator(int key, int modifiers);

    bool OnCmdMsg(const Notify& n) override;
    bool OnUpdateCmdUI(CmdUI& ui) override;
    bool Realize() override;
    void OnSize(int cx, int cy) override;
    // backend: the user closed the frame; default destroys it and quits the message loop.
    virtual void OnClose();

private:
    struct ItemState {
        bool enabled = true;
        int check = 0;
        std::string text;
    };
    void CollectItems(const std::vector<MenuItem>& items);
    std::vector<int> m_commands;
    std::vector<std::pair<int, ItemState>> m_states;
    ItemState* StateOf(int id);
    const ItemState* StateOf(int id) const;
    int m_nResourceId = 0;
    CreateStruct m_cs;
    View* m_pView = nullptr;
    ToolBar* m_pToolBar = nullptr;
    StatusBar* m_pStatusBar = nullptr;
    unsigned m_nDockSides = 0;
};

}  // namespace fw
