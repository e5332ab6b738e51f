/*
 * Routes commands, update requests and bar states through a single-document frame. A press on a
 * menu item, toolbar button or accelerator refreshes the cached command states, then goes through
 * RunCommand to FrameWnd::OnCmdMsg, which tries the view and its document, the frame, then the
 * application. Update requests take the same path, and their answers land in m_states, which the
 * menu and toolbar queries read. The bars and the view register with the frame by raw pointer
 * while they are created, and the frame tests these pointers before use.
 */
#include "framework/FrameWnd.h"

#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/Guard.h"
#include "framework/Help.h"
#include "platform/LeagueJournal.h"

#include <algorithm>
#include <optional>

namespace fw {

constexpr int kViewId = 0xE900;

// ---- ToolBar ----

bool ToolBar::Create(FrameWnd* frame, int id)
{
    frame->RegisterBar(this);
    return CreateCommon(WndKind::ToolBar, "", 0, Rect{}, frame, id);
}

// An unknown id returns false and leaves the earlier buttons in place. A found template is copied
// into the bar.
bool ToolBar::LoadToolBar(int resourceId)
{
    const ToolbarTemplate* t = FindToolbar(resourceId);
    if (!t)
        return false;
    m_buttons = *t;
    PushToPeer(AItems);
    return true;
}

// The strip is stored and pushed whatever the result. The result tells only that the strip has a
// resource id, which Bitmap::LoadBitmap sets even when the picture has no size.
bool ToolBar::SetImageStrip(const Bitmap& strip)
{
    m_strip = strip;
    PushToPeer(AIcon);
    return strip.ResourceId() != 0;
}

bool ToolBar::IsFloating() const { return m_bFloating; }
unsigned ToolBar::DockedSide() const { return m_nDockedSide; }

void ToolBar::Float(Point)
{
    // m_nDockedSide is left alone, so it still names the last side while the bar floats.
    m_bFloating = true;
    PushToPeer(ADock);
}

void ToolBar::Dock(unsigned side)
{
    m_bFloating = false;
    m_nDockedSide = side;
    PushToPeer(ADock);
}

// The bar keeps no button states; it asks the frame's cache. Under a parent that is no FrameWnd a
// button counts as enabled and unchecked.
bool ToolBar::IsButtonEnabled(int command) const
{
    auto* frame = dynamic_cast<FrameWnd*>(GetParent());
    return frame ? frame->IsMenuItemEnabled(command) : true;
}

bool ToolBar::IsButtonChecked(int command) const
{
    auto* frame = dynamic_cast<FrameWnd*>(GetParent());
    return frame ? frame->IsMenuItemChecked(command) : false;
}

void ToolBar::PressButton(int command)
{
    auto* frame = dynamic_cast<FrameWnd*>(GetParent());
    if (!frame || !IsWindowVisible())
        return;
    // The cached state may date from the last idle update, so it is refreshed before the enabled
    // test decides.
    frame->UpdateCommandStates();
    if (frame->IsMenuItemEnabled(command))
        frame->RunCommand(command);
}

// ---- StatusBar ----

bool StatusBar::Create(FrameWnd* frame, int id)
{
    frame->RegisterBar(this);
    return CreateCommon(WndKind::StatusBar, "", 0, Rect{}, frame, id);
}

bool StatusBar::SetIndicators(const std::vector<int>& ids)
{
    m_indicators = ids;
    // m_texts gets the length of m_indicators, and SetPaneText and GetPaneText check against it:
    // with three indicators, panes 0 to 2 exist and pane 3 is ignored or reads as empty.
    m_texts.assign(ids.size(), std::string());
    for (size_t i = 0; i < ids.size(); ++i)
        m_texts[i] = ids[i] == ID_SEPARATOR ? LoadString(kStringIdleMessage) : LoadString(ids[i]);
    PushToPeer(AButtons);
    return true;
}

void StatusBar::SetPaneText(int pane, const std::string& text)
{
    if (pane < 0 || pane >= int(m_texts.size()))
        return;
    m_texts[size_t(pane)] = text;
    PushToPeer(APaneText, pane);
}

std::string StatusBar::GetPaneText(int pane) const
{
    return pane >= 0 && pane < int(m_texts.size()) ? m_texts[size_t(pane)] : std::string();
}

// ---- View and Document ----

bool View::Create(FrameWnd* frame)
{
    frame->SetActiveView(this);
    Rect r = frame->GetClientRect();
    // An empty client area gives the view no size to take, so it starts at the size of the screen.
    if (r.IsEmpty())
        r = Rect{0, 0, ScreenWidth(), ScreenHeight()};
    if (!CreateCommon(WndKind::View, "", kTabStop, r, frame, kViewId))
        return false;
    // Runs only after the window is made, because OnCreate puts child controls into it. Any result
    // but -1 is success.
    return OnCreate() != -1;
}

void View::SetMinimumSize(Size size)
{
    m_minSize = size;
    PushToPeer(AMinSize);
}

// One record per OnCmdMsg call in progress, living on that call's stack and linked to the one
// around it. If a handler's message loop dispatches a second command, m_pRouting points to the
// second record and its outer to the first. The destructor restores the outer record, except when
// the view is gone, since that would write into a destroyed object.
struct View::Routing {
    View& view;
    Routing* outer;
    bool gone = false;
    explicit Routing(View& v) : view(v), outer(v.m_pRouting) { view.m_pRouting = this; }
    ~Routing()
    {
        if (!gone)
            view.m_pRouting = outer;
    }
    Routing(const Routing&) = delete;
    Routing& operator=(const Routing&) = delete;
};

View::~View()
{
    // Every record is marked, not just the innermost, because each pending call will return into
    // code that would otherwise use the view.
    for (Routing* r = m_pRouting; r; r = r->outer)
        r->gone = true;
}

bool View::OnCmdMsg(const Notify& n)
{
    bool handled = false;
    bool outermost = false;
    // A command the view or its document handles, with the save or take-back that finishes it,
    // is one unit of the player's, whichever way it came (a menu, a button of the screen), and
    // a press of his: a failure still standing is told again.
    std::optional<CLeagueJournal::Unit> unit;
    // m_pRouting is read before this call adds its own record, so null means no other command is
    // in progress and a nested one opens no unit here. The unit is declared outside the inner
    // block so that it is still open when OnCommandDone runs.
    if (!m_pRouting && (n.code == Command || n.code == Clicked || n.code == DoubleClicked)) {
        CLeagueJournal::NoteNewInput();
        unit.emplace();
    }
    {
        Routing routing(*this);
        outermost = routing.outer == nullptr;
        try {
            handled = CmdTarget::OnCmdMsg(n) || (m_pDocument && m_pDocument->OnCmdMsg(n));
        } catch (...) {
            // A command abandoned by an error is done too: what finishes every command (the
            // save, or the take-back of what it half changed) follows its report.
            if (!outermost || routing.gone)
                throw;
            // Reached only by the outermost call on a view that still exists; an inner call
            // rethrows and leaves the report to its caller. Setting handled lets OnCommandDone
            // follow.
            ReportCurrentException();
            handled = true;
        }
        // After this test members may be used again. Until then only locals are read, as the
        // handler may have destroyed the view.
        if (routing.gone)
            return handled;
    }
    if (handled) {
        // A nested command returns without this step, so two commands, one inside the other, are
        // finished once, by the outer.
        if (outermost)
            OnCommandDone();
        return true;
    }
    // A control of the view (a button) may carry a command of the frame or the application.
    if ((n.code == Clicked || n.code == Command) && n.from && n.from != this)
        if (auto* frame = dynamic_cast<FrameWnd*>(GetParent())) {
            Notify routed = n;
            // FrameWnd::OnCmdMsg skips the view when the sender is the view itself; without this
            // change the message would come back here.
            routed.from = this;
            return frame->OnCmdMsg(routed);
        }
    return false;
}

bool View::OnUpdateCmdUI(CmdUI& ui)
{
    if (CmdTarget::OnUpdateCmdUI(ui))
        return true;
    return m_pDocument && m_pDocument->OnUpdateCmdUI(ui);
}

void Document::UpdateAllViews()
{
    if (m_pView)
        m_pView->Invalidate();
}

// ---- FrameWnd ----

FrameWnd::~FrameWnd() { DestroyWindow(); }

// Appends the ids of the leaf items, walking popups recursively. Zero ids are left out and a
// repeated id keeps its first place: 5, a popup of 7 and 5, then 0 gives 5, 7.
void FrameWnd::CollectItems(const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (!item.popup.empty())
            CollectItems(item.popup);
        else if (item.id != 0 && std::find(m_commands.begin(), m_commands.end(), item.id) == m_commands.end())
            m_commands.push_back(item.id);
    }
}

bool FrameWnd::LoadFrame(int resourceId)
{
    m_nResourceId = resourceId;
    m_cs = CreateStruct{};
    m_cs.title = App() ? App()->AppTitle() : std::string();
    // The hook may change title and style in m_cs, which CreateCommon reads below; false stops
    // before a window exists.
    if (!PreCreateWindow(m_cs))
        return false;
    m_commands.clear();
    if (const MenuTemplate* menu = FindMenu(resourceId))
        CollectItems(menu->items);
    if (!CreateCommon(WndKind::Frame, m_cs.title, m_cs.style, Rect{0, 0, ScreenWidth(), ScreenHeight()}, nullptr, 0))
        return false;
    if (OnCreate() == -1) {
        DestroyWindow();
        return false;
    }
    // Read after OnCreate, so that a toolbar made there is seen. Buttons without a menu item thus
    // get their states updated too.
    if (m_pToolBar)
        for (int id : m_pToolBar->Buttons().commands)
            if (id != 0 && std::find(m_commands.begin(), m_commands.end(), id) == m_commands.end())
                m_commands.push_back(id);
    return true;
}

bool FrameWnd::Realize()
{
    if (!Wnd::Realize())
        return false;
    UpdateCommandStates();
    return true;
}

void FrameWnd::DockControlBar(ToolBar* bar, unsigned side)
{
    if (bar)
        bar->Dock(side);
}

void FrameWnd::ShowControlBar(Wnd* bar, bool show)
{
    if (bar)
        bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void FrameWnd::SetMessageText(const std::string& text)
{
    if (m_pStatusBar)
        m_pStatusBar->SetPaneText(0, text);
}

std::string FrameWnd::GetMessageText() const { return m_pStatusBar ? m_pStatusBar->GetPaneText(0) : std::string(); }

bool FrameWnd::OnCmdMsg(const Notify& n)
{
    // The qualified call runs View's own routing, bypassing an override. The sender is passed as
    // null, which keeps the view from handing an unhandled click back to the frame in an endless
    // loop.
    if (m_pView && n.from != m_pView &&
        m_pView->View::OnCmdMsg(Notify{n.id, n.code, n.item, n.column, n.pos, n.point, nullptr}))
        return true;
    // Handlers registered on the frame come before the built-in cases below and so can replace
    // them.
    if (CmdTarget::OnCmdMsg(n))
        return true;
    if (n.code != Command && n.code != Clicked)
        return false;
    switch (n.id) {
    case ID_VIEW_TOOLBAR:
        // The command counts as handled even without a toolbar, so it goes no further.
        if (m_pToolBar)
            ShowControlBar(m_pToolBar, !m_pToolBar->IsWindowVisible());
        return true;
    case ID_VIEW_STATUS_BAR:
        if (m_pStatusBar)
            ShowControlBar(m_pStatusBar, !m_pStatusBar->IsWindowVisible());
        return true;
    case ID_HELP_FINDER:
    case ID_HELP:
    case ID_DEFAULT_HELP:
    case ID_CONTEXT_HELP: ShowHelpContents(); return true;
    default: break;
    }
    return App() && App()->OnCmdMsg(n);
}

bool FrameWnd::OnUpdateCmdUI(CmdUI& ui)
{
    if (m_pView && m_pView->OnUpdateCmdUI(ui))
        return true;
    if (CmdTarget::OnUpdateCmdUI(ui))
        return true;
    if (ui.m_nID == ID_VIEW_TOOLBAR && m_pToolBar) {
        ui.SetCheck(m_pToolBar->IsWindowVisible());
        return true;
    }
    if (ui.m_nID == ID_VIEW_STATUS_BAR && m_pStatusBar) {
        ui.SetCheck(m_pStatusBar->IsWindowVisible());
        return true;
    }
    return App() && App()->OnUpdateCmdUI(ui);
}

bool FrameWnd::RunCommand(int id)
{
    Notify n;
    n.id = id;
    n.code = Command;
    n.from = this;
    // Stays true when the handler throws, so an abandoned command counts as handled.
    bool handled = true;
    CLeagueJournal::NoteNewInput();
    {
        // A command is one unit of the player's: a failure takes back what it changed alone.
        const CLeagueJournal::Unit unit;
        Guard([&] { handled = OnCmdMsg(n); });
    }
    // Runs after the unit has closed and under its own guard, so a failing update handler is kept
    // apart from the command itself.
    Guard([&] { UpdateCommandStates(); });
    return handled;
}

CmdUI FrameWnd::UpdateCommand(int id)
{
    CmdUI ui(id);
    if (!OnUpdateCmdUI(ui)) {
        // Without an update handler a command is enabled exactly when something handles it.
        const bool builtIn = id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR || id == ID_HELP_FINDER ||
                             id == ID_HELP || id == ID_DEFAULT_HELP || id == ID_CONTEXT_HELP || id == ID_APP_EXIT;
        // Asks the targets of the command route in turn, the document through its view. An id that
        // only the document handles is therefore enabled, and one that nobody handles is greyed.
        bool has = builtIn || HasHandler(id, Command) || HasHandler(id, Clicked);
        if (!has && m_pView)
            has = m_pView->HasHandler(id, Command) || m_pView->HasHandler(id, Clicked) ||
                  (m_pView->GetDocument() && (m_pView->GetDocument()->HasHandler(id, Command) ||
                                              m_pView->GetDocument()->HasHandler(id, Clicked)));
        if (!has && App())
            has = App()->HasHandler(id, Command);
        ui.Enable(has);
    }
    return ui;
}

// Adds a default state for a new id. The pointer is good only until the next addition, which may
// move the vector's storage.
FrameWnd::ItemState* FrameWnd::StateOf(int id)
{
    for (auto& s : m_states)
        if (s.first == id)
            return &s.second;
    m_states.push_back({id, ItemState{}});
    return &m_states.back().second;
}

// Adds nothing: an unknown id gives null, which the queries turn into enabled, unchecked and no
// text.
const FrameWnd::ItemState* FrameWnd::StateOf(int id) const
{
    for (auto& s : m_states)
        if (s.first == id)
            return &s.second;
    return nullptr;
}

void FrameWnd::UpdateCommandStates()
{
    for (int id : m_commands) {
        CmdUI ui = UpdateCommand(id);
        ItemState* s = StateOf(id);
        // Enabled falls back to true on each pass, whereas check and text keep their last value
        // when the handler sets none.
        s->enabled = ui.m_bEnableSet ? ui.m_bEnabled : true;
        if (ui.m_bCheckSet)
            s->check = ui.m_nCheck;
        if (ui.m_bTextSet)
            s->text = ui.m_strText;
    }
    PushToPeer(AButtons);
    if (m_pToolBar)
        static_cast<Wnd*>(m_pToolBar)->PushToPeer(AButtons);
}

bool FrameWnd::IsMenuItemEnabled(int id) const
{
    const ItemState* s = StateOf(id);
    return s ? s->enabled : true;
}

bool FrameWnd::IsMenuItemChecked(int id) const
{
    const ItemState* s = StateOf(id);
    return s && s->check != 0;
}

std::string FrameWnd::MenuItemText(int id) const
{
    const ItemState* s = StateOf(id);
    return s ? s->text : std::string();
}

void FrameWnd::ChooseMenuItem(int id)
{
    UpdateCommandStates();
    if (IsMenuItemEnabled(id))
        RunCommand(id);
}

// The first entry matching key and modifiers decides. True means the key was taken, even if its
// command was disabled and did not run.
bool FrameWnd::PressAccelerator(int key, int modifiers)
{
    const AcceleratorTable* table = FindAccelerators(m_nResourceId);
    if (!table)
        return false;
    for (const Accelerator& a : table->entries)
        if (a.key == key && a.modifiers == modifiers) {
            // A key whose menu item is disabled does nothing, as with menu accelerators.
            UpdateCommandStates();
            // A command in neither menu nor toolbar is not refreshed by UpdateCommandStates, so it
            // runs without asking the cache.
            if (std::find(m_commands.begin(), m_commands.end(), a.command) == m_commands.end() ||
                IsMenuItemEnabled(a.command))
                RunCommand(a.command);
            return true;
        }
    return false;
}

void FrameWnd::OnSize(int cx, int cy)
{
    (void)cx;
    (void)cy;
}

void FrameWnd::OnClose()
{
    // The close box is a press as Exit is: the save of the close tells its failure even when the
    // press before told the same one.
    CLeagueJournal::NoteNewInput();
    DestroyWindow();
    QuitMessageLoop(0);
}

}  // namespace fw
