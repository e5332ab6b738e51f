/*
 * These tests run a miniature application through the framework's command system. A small
 * document, view, frame and application each bind command ids to methods through handler tables,
 * and they record calls in logs or counters that the checks compare. Menu, key, toolbar and button
 * input all enter at the frame or a control and end in one of those tables. Resources have to be
 * registered before InitInstance builds the document, frame and view. The same routing checks run
 * once with real windows and once headless.
 */
#include "FwTest.h"
#include "support/ScriptedPrompt.h"

#include "framework/Controls.h"

#include "framework/FrameWnd.h"
#include "framework/Help.h"
#include "platform/FileStream.h"
#include <chrono>
#include <thread>

using namespace fw;

namespace {

// kNoHandler appears in the menu but in no handler table, which makes it the sample for automatic
// disabling. kBroken is bound to a handler that throws. kPlayButton is a control id, matched by a
// Clicked entry instead of a Command entry.
constexpr int kOpen = 32783, kCreateDraft = 32782, kExitGame = 32788, kShowStats = 32789, kAutoPlay = 32787,
              kBroken = 32800, kNoHandler = 32801, kPlayButton = 103, kAbout = ID_APP_ABOUT;

// Menu, accelerators and toolbar all share the number 128, the same number the document template
// in InitInstance passes, so the four must change together.
void RegisterResources()
{
    RegisterMenu(MenuTemplate{128,
                              {Popup("G&ame", {{"&Open\tF9", kOpen},
                                               Popup("Create", {{"&Draft\tCtrl+F6", kCreateDraft}}),
                                               MenuSeparator(),
                                               {"Exit &Game\tCtrl+F2", kExitGame},
                                               {"&Broken", kBroken},
                                               {"&Nothing", kNoHandler},
                                               {"E&xit", ID_APP_EXIT}}),
                               Popup("Si&mulate", {{"Auto &Play\tF3", kAutoPlay}}),
                               Popup("&View", {{"&Toolbar", ID_VIEW_TOOLBAR}, {"&Status Bar", ID_VIEW_STATUS_BAR}}),
                               Popup("&Help", {{"&About Corvane...", kAbout}})}});
    RegisterAccelerators(AcceleratorTable{128,
                                          {{KeyF9, ModNone, kOpen},
                                           {KeyF6, ModCtrl, kCreateDraft},
                                           {KeyF2, ModCtrl, kExitGame},
                                           {KeyF4, ModNone, kShowStats},  // no menu item
                                           {KeyF3, ModNone, kAutoPlay}}});
    RegisterToolbar(ToolbarTemplate{128, {32, 32}, {kOpen, kAutoPlay, kShowStats, kExitGame}});
    // Each command string holds two texts split by a newline: the part before it is what
    // CommandPrompt returns, the part after it is the tooltip from CommandToolTip.
    RegisterStrings({{kStringAppTitle, "Corvane Basketball"},
                     {kOpen, "Open a league\nOpen League"},
                     {kAutoPlay, "Toggle auto play\nAuto Play"},
                     {kShowStats, "Show the statistics after each game\nShow Stats After Game"},
                     {kExitGame, "Leave the game in progress\nExit Current Game"}});
}

// Handlers append a word to the log, so a test can compare both which commands arrived and in what
// order. gameRunning and autoPlay are plain inputs that the update handlers turn into menu and
// toolbar state.
class CTestDoc : public Document {
public:
    CTestDoc();
    std::vector<std::string> log;
    bool gameRunning = false;
    int autoPlay = 0;
    void OnOpen() { log.push_back("open"); }
    void OnDraft() { log.push_back("draft"); }
    void OnShowStats() { log.push_back("stats"); }
    void OnExitGame() { log.push_back("exit game"); }
    void OnUpdateExitGame(CmdUI& ui) { ui.Enable(gameRunning); }
    void OnUpdateAutoPlay(CmdUI& ui) { ui.SetCheck(autoPlay); }
    void OnBroken() { throw CFileException("/data/demo.frn", "Permission denied"); }
    bool OnNewDocument() override
    {
        log.push_back("new document");
        return true;
    }
};

// kAutoPlay has just an update entry here, while its Command entry sits in the view's table. The
// item's check mark therefore comes from the document although the view carries out the command.
const Handlers<CTestDoc> kDocHandlers{
    {kOpen, Command, &CTestDoc::OnOpen},
    {kCreateDraft, Command, &CTestDoc::OnDraft},
    {kShowStats, Command, &CTestDoc::OnShowStats},
    {kExitGame, Command, &CTestDoc::OnExitGame},
    {kExitGame, UpdateCommand, &CTestDoc::OnUpdateExitGame},
    {kAutoPlay, UpdateCommand, &CTestDoc::OnUpdateAutoPlay},
    {kBroken, Command, &CTestDoc::OnBroken},
};
// Defined below the table because the table needs the complete class for its member pointers, and
// the constructor needs the table.
CTestDoc::CTestDoc() { AddHandlers(kDocHandlers); }

class CTestView : public View {
public:
    CTestView();
    Button m_play;
    int draws = 0;
    std::vector<std::string> log;
    int OnCreate() override
    {
        // Centres an 80-wide button: with a screen width of 1024 the left edge is 1024 / 2 - 40 =
        // 472 and the right edge 552, the values the headless test expects.
        m_play.Create("Play", kTabStop, Rect{ScreenWidth() / 2 - 40, 170, ScreenWidth() / 2 + 40, 190}, this,
                      kPlayButton);
        return 0;
    }
    void OnDraw(DC& dc) override
    {
        // Counting paints lets the windowed test prove that UpdateWindow really reached this
        // method.
        ++draws;
        dc.FillSolidRect(GetClientRect(), Rgb(238, 200, 142));
    }
    void OnPlay() { log.push_back("play"); }
    void OnAutoPlay() { log.push_back("view auto play"); }
};

const Handlers<CTestView> kViewHandlers{
    {kPlayButton, Clicked, &CTestView::OnPlay},
    {kAutoPlay, Command, &CTestView::OnAutoPlay},
};
CTestView::CTestView() { AddHandlers(kViewHandlers); }

class CTestFrame : public FrameWnd {
public:
    ToolBar m_toolbar;
    StatusBar m_status;
    bool PreCreateWindow(CreateStruct& cs) override
    {
        cs.style = kThinBorder | kMinimizeBox | kMaximizeBox;
        cs.title = "CORVANE BASKETBALL";
        return true;
    }
    int OnCreate() override
    {
        if (!m_toolbar.Create(this) || !m_toolbar.LoadToolBar(128))
            return -1;
        // The order fixes the pane numbers checked later: 0 is the separator pane showing the help
        // prompt, 1 is CAP, 2 is NUM and 3 is SCRL.
        if (!m_status.Create(this) ||
            !m_status.SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}))
            return -1;
        // Docking is enabled on both the bar and the frame before the bar is docked.
        m_toolbar.EnableDocking(DockAny);
        EnableDocking(DockAny);
        DockControlBar(&m_toolbar);
        return 0;
    }
};

class CTestApp : public Application {
public:
    int abouts = 0;
    CTestApp();
    void OnAbout() { ++abouts; }
    bool InitInstance() override
    {
        // The template holds factories, so the document, frame and view are made on demand, when
        // OnFileNew runs.
        AddDocTemplate(DocTemplate{128, [] { return std::make_unique<CTestDoc>(); },
                                   [] { return std::make_unique<CTestFrame>(); },
                                   [] { return std::make_unique<CTestView>(); }});
        m_nCmdShow = SW_SHOWMAXIMIZED;
        // The main window is used right after this, so a failed OnFileNew has to leave before the
        // title is set.
        if (!OnFileNew())
            return false;
        SetDialogBkColor(Rgb(238, 200, 142), kBlack);
        m_pMainWnd->SetWindowText("CORVANE BASKETBALL - demo");
        return true;
    }
};
const Handlers<CTestApp> kAppHandlers{{kAbout, Command, &CTestApp::OnAbout}};
CTestApp::CTestApp() { AddHandlers(kAppHandlers); }

// The same checks with a toolkit and without one.
void CheckCommandRouting(CTestApp& app)
{
    // Records the texts of message boxes for the whole function, which lets the last check prove
    // that the file error was the sole box shown.
    ScriptedPrompt prompt;
    auto* frame = app.m_pMainWnd;
    ASSERT_NE(frame, nullptr);
    auto* doc = static_cast<CTestDoc*>(app.GetDocument());
    auto* view = static_cast<CTestView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->GetWindowText(), "CORVANE BASKETBALL - demo");
    // A single entry shows that startup created one new document. The log is then cleared so that
    // later comparisons hold just the commands sent below.
    EXPECT_EQ(doc->log, (std::vector<std::string>{"new document"}));
    doc->log.clear();

    frame->ChooseMenuItem(kOpen);
    frame->ChooseMenuItem(kCreateDraft);                   // inside the nested popup
    EXPECT_TRUE(frame->PressAccelerator(KeyF4, ModNone));  // a key without a menu item
    EXPECT_TRUE(frame->PressAccelerator(KeyF6, ModCtrl));
    // F8 is in no accelerator entry, so the press is reported as not handled and adds nothing to
    // the log.
    EXPECT_FALSE(frame->PressAccelerator(KeyF8, ModNone));
    EXPECT_EQ(doc->log, (std::vector<std::string>{"open", "draft", "stats", "draft"}));

    // The view comes before the document; the application comes last.
    frame->ChooseMenuItem(kAutoPlay);
    EXPECT_EQ(view->log, (std::vector<std::string>{"view auto play"}));
    frame->ChooseMenuItem(kAbout);
    EXPECT_EQ(app.abouts, 1);

    // Update handlers enable and check; a command nobody handles is disabled.
    frame->UpdateCommandStates();
    // gameRunning is still false, so the document's update handler disables this item.
    EXPECT_FALSE(frame->IsMenuItemEnabled(kExitGame));
    EXPECT_FALSE(frame->IsMenuItemEnabled(kNoHandler));
    EXPECT_TRUE(frame->IsMenuItemEnabled(kOpen));
    doc->log.clear();
    frame->ChooseMenuItem(kExitGame);
    // The accelerator still reports the key as handled although its command is disabled; the empty
    // log shows that the handler did not run.
    EXPECT_TRUE(frame->PressAccelerator(KeyF2, ModCtrl));
    EXPECT_TRUE(doc->log.empty());
    doc->gameRunning = true;
    doc->autoPlay = 1;
    // Changing the document's fields does not alter the menu by itself; the states are asked for
    // again here.
    frame->UpdateCommandStates();
    EXPECT_TRUE(frame->IsMenuItemEnabled(kExitGame));
    EXPECT_TRUE(frame->IsMenuItemChecked(kAutoPlay));
    frame->GetToolBar()->PressButton(kExitGame);
    EXPECT_EQ(doc->log, (std::vector<std::string>{"exit game"}));
    EXPECT_TRUE(frame->GetToolBar()->IsButtonChecked(kAutoPlay));

    // A file error in a command shows the standard failure box and the program goes on.
    frame->ChooseMenuItem(kBroken);
    // Asserted, not just expected, because the next line indexes the first text.
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find("/data/demo.frn"), std::string::npos);

    // The view's own button.
    view->m_play.Click();
    // Looks at the last entry since the log already holds "view auto play" from the menu choice
    // above.
    EXPECT_EQ(view->log.back(), "play");

    // Status bar panes and the toolbar's texts from the string table.
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0), "For Help, press F1");
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(1), "CAP");
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(3), "SCRL");
    EXPECT_EQ(CommandToolTip(kShowStats), "Show Stats After Game");
    EXPECT_EQ(CommandPrompt(kShowStats), "Show the statistics after each game");

    // View/Toolbar hides and shows the bar and checks its item.
    frame->ChooseMenuItem(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(frame->GetToolBar()->IsWindowVisible());
    EXPECT_FALSE(frame->IsMenuItemChecked(ID_VIEW_TOOLBAR));
    frame->ChooseMenuItem(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(frame->GetToolBar()->IsWindowVisible());
    EXPECT_TRUE(frame->IsMenuItemChecked(ID_VIEW_TOOLBAR));
    EXPECT_TRUE(prompt.texts.size() == 1u);
}

}  // namespace

// Runs with a toolkit. Resources are registered once for the suite, after the base class has set
// itself up.
class FrameTest : public ToolkitTest {
protected:
    static void SetUpTestSuite()
    {
        ToolkitTest::SetUpTestSuite();
        RegisterResources();
    }
};

TEST_F(FrameTest, CommandsRouteFromMenusKeysToolbarAndButtons)
{
    CTestApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.m_pMainWnd->HasWindow());
    CheckCommandRouting(app);

    // The toolbar docks on any side and floats.
    ToolBar* bar = app.m_pMainWnd->GetToolBar();
    bar->Dock(DockLeft);
    EXPECT_EQ(bar->DockedSide(), unsigned(DockLeft));
    bar->Float(Point{100, 100});
    EXPECT_TRUE(bar->IsFloating());
    bar->Dock(DockTop);
    EXPECT_FALSE(bar->IsFloating());

    // Painting: an update paints the view now; invalidation without erasing paints later.
    auto* view = static_cast<CTestView*>(app.m_pMainWnd->GetActiveView());
    // Handles pending work first, so the count taken next is a settled baseline and the increase
    // can be credited to UpdateWindow.
    PumpMessages();
    const int before = view->draws;
    view->UpdateWindow();
    EXPECT_GT(view->draws, before);
    EXPECT_GT(ScreenWidth(), 0);
    app.m_pMainWnd->DestroyWindow();
}

TEST_F(FrameTest, PumpMessagesRunsWaitingWorkInsideALoop)
{
    CTestApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* view = static_cast<CTestView*>(app.m_pMainWnd->GetActiveView());
    // A loop inside a command handler keeps buttons live by pumping between its steps.
    bool stop = false;
    int steps = 0;
    // The click is queued ahead of the stop flag, so by the time the loop sees the flag the button
    // has already been pressed. Both lambdas capture locals by reference, which must outlive the
    // pumping.
    PostCall([&] { view->m_play.Click(); });
    PostCall([&] { stop = true; });
    // The limit of 1000 steps turns a posted call that never runs into a failed check instead of a
    // hang.
    while (!stop && steps < 1000) {
        ++steps;
        PumpMessages();
    }
    EXPECT_TRUE(stop);
    EXPECT_EQ(view->log.back(), "play");

    // Timers tick through the same loop.
    struct Ticker : Wnd {
        int ticks = 0;
        void OnTimer(int) override { ++ticks; }
    } ticker;
    ticker.CreateWindowOf(WndKind::Window, "", kHidden, Rect{0, 0, 10, 10}, view, 1);
    ASSERT_TRUE(ticker.SetTimer(1, 5));
    // Ends at the first tick, or after 400 rounds of at least 2 ms, roughly 0.8 seconds, so a slow
    // machine has ample time and a dead timer still fails.
    for (int i = 0; i < 400 && ticker.ticks == 0; ++i) {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ticker.KillTimer(1);
    EXPECT_GT(ticker.ticks, 0);
    app.m_pMainWnd->DestroyWindow();
}

class FrameHeadlessTest : public HeadlessTest {};

TEST_F(FrameHeadlessTest, FrameAndViewWorkWithoutAnyToolkit)
{
    // This fixture does not derive from FrameTest, so the test registers the resources itself
    // before starting the application.
    RegisterResources();
    CTestApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(app.m_pMainWnd->HasWindow());
    auto* view = static_cast<CTestView*>(app.m_pMainWnd->GetActiveView());
    // Controls count as created and keep their rectangle and text even though the frame has no
    // real window.
    EXPECT_TRUE(view->m_play.IsCreated());
    EXPECT_EQ(view->m_play.GetWindowRect(), (Rect{472, 170, 552, 190}));  // 1024 wide without a screen
    view->m_play.SetWindowText("Begin Offseason");
    view->InvalidateRect(nullptr, false);
    EXPECT_EQ(view->m_play.GetWindowText(), "Begin Offseason");
    CheckCommandRouting(app);
    bool ran = false;
    // Posted work must also run from PumpMessages when no toolkit supplies an event loop.
    PostCall([&] { ran = true; });
    PumpMessages();
    EXPECT_TRUE(ran);
}
