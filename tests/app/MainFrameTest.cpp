/*
 * Drives the main window and its About box through the toolkit's test hooks, with no person at the
 * screen. One test loads the frame and compares its caption, bars and menu table with fixed
 * expectations. Another chooses commands by their ids and reads the effect back from the bars, the
 * help record and a scripted dialog. The last presses a button of an About box created directly,
 * changing the stored web address between presses. The help record, the modal script and the list
 * of opened addresses live outside the test objects, so the tests reset them or count from a
 * starting value.
 */
#include "app/MainFrame.h"
#include "app/AboutDlg.h"
#include "app/KorApp.h"
#include "app/Resource.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "framework/Help.h"
#include "framework/Resources.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartToolkitForTests();
        // LoadFrame and FindMenu look up IDR_MAINFRAME, so the tables must be registered before a
        // test body runs.
        RegisterAppResources();
    }
};

TEST_F(MainFrameTest, FrameHasItsFixedBorderTitleBarsAndTables)
{
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL");
    EXPECT_TRUE(frame.Creation().maximized);
    EXPECT_TRUE(frame.Creation().style & kThinBorder);

    ASSERT_NE(frame.GetToolBar(), nullptr);
    const std::vector<int>& buttons = frame.GetToolBar()->Buttons().commands;
    // Stops the test here on a wrong count, since front, back and index 5 below need the entries
    // to exist.
    ASSERT_EQ(buttons.size(), 15u);
    EXPECT_EQ(buttons.front(), ID_GAME_OPEN);
    EXPECT_EQ(buttons.back(), ID_CONTEXT_HELP);
    EXPECT_EQ(CommandToolTip(buttons[5]), "Create League ");
    EXPECT_EQ(CommandToolTip(ID_SEASON_TRANSACTIONS), "League News");
    // Fifteen buttons with images 32 wide: 15 * 32 = 480.
    EXPECT_EQ(frame.GetToolBar()->ImageStrip().GetSize(), (Size{480, 32}));
    EXPECT_EQ(frame.GetToolBar()->DockSides(), unsigned(DockAny));

    ASSERT_NE(frame.GetStatusBar(), nullptr);
    EXPECT_EQ(frame.GetStatusBar()->Indicators(),
              (std::vector<int>{ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}));
    EXPECT_EQ(frame.GetMessageText(), "For Help, press F1");

    // Ten popups, every item with its accelerator after a tab.
    const MenuTemplate* menu = FindMenu(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 10u);
    EXPECT_EQ(menu->items[0].text, "G&ame");
    EXPECT_EQ(menu->items[9].text, "&Help");
    EXPECT_EQ(menu->items[0].popup[0].text, "&Open\tF9");
    EXPECT_EQ(menu->items[7].popup[2].text, "&Team  Results\tShift+F8");
}

TEST_F(MainFrameTest, ExitAboutHelpAndTheBarCommandsWorkNow)
{
    CKorApp app;
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    // The frame is a local destroyed before the application, so the pointer is cleared again at
    // the end of the test.
    app.m_pMainWnd = &frame;
    frame.UpdateCommandStates();
    for (int id : {ID_APP_EXIT, ID_APP_ABOUT, ID_HELP_FINDER, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
        EXPECT_TRUE(frame.IsMenuItemEnabled(id)) << id;

    frame.ChooseMenuItem(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(frame.GetToolBar()->IsWindowVisible());
    frame.ChooseMenuItem(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(frame.GetToolBar()->IsWindowVisible());
    EXPECT_TRUE(frame.IsMenuItemChecked(ID_VIEW_TOOLBAR));
    frame.ChooseMenuItem(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(frame.GetStatusBar()->IsWindowVisible());

    // Cleared before each of the two requests, so that the F1 check cannot pass on what the menu
    // command left.
    ResetLastHelpRequest();
    frame.ChooseMenuItem(ID_HELP_FINDER);
    EXPECT_EQ(LastHelpRequest(), 0);
    // F1, as the status bar says.
    ResetLastHelpRequest();
    EXPECT_TRUE(frame.PressAccelerator(KeyF1, ModNone));
    EXPECT_EQ(LastHelpRequest(), 0);

    std::string caption;
    // The script answers the modal box, letting ChooseMenuItem return. It writes to a local by
    // reference and is therefore removed right after use.
    SetModalScript([&](Dialog& dlg) {
        caption = dlg.GetWindowText();
        return IDOK;
    });
    frame.ChooseMenuItem(ID_APP_ABOUT);
    SetModalScript(nullptr);
    EXPECT_EQ(caption, "About Corvane Basketball");
    app.m_pMainWnd = nullptr;
}

TEST_F(MainFrameTest, AboutBoxShowsNameAndVersionAndOpensOnlyAWebPage)
{
    CKorApp app;
    CAboutDlg about;
    ASSERT_TRUE(about.Create(nullptr));
    EXPECT_EQ(about.GetWindowText(), "About Corvane Basketball");
    bool version = false;
    for (const ControlRow& row : about.Template().controls)
        version = version || row.text == "Corvane Basketball Version 4.2";
    EXPECT_TRUE(version);

    SetOpenUrlRecording(true);
    // The checks compare with this count, so addresses recorded earlier do not matter.
    const size_t before = OpenedUrls().size();
    about.PressButton(CAboutDlg::kVisitWebSite);  // no address set: nothing opens
    EXPECT_EQ(OpenedUrls().size(), before);
    app.WriteProfileString(CAboutDlg::kSettingsSection, CAboutDlg::kWebAddressEntry, "file:///etc/passwd");
    about.PressButton(CAboutDlg::kVisitWebSite);
    EXPECT_EQ(OpenedUrls().size(), before);
    app.WriteProfileString(CAboutDlg::kSettingsSection, CAboutDlg::kWebAddressEntry, "https://example.org/corvane");
    about.PressButton(CAboutDlg::kVisitWebSite);
    // Exactly one more than before: the file address added nothing, and back() has an entry to
    // read.
    ASSERT_EQ(OpenedUrls().size(), before + 1);
    EXPECT_EQ(OpenedUrls().back(), "https://example.org/corvane");
    EXPECT_TRUE(about.IsWindowVisible());  // the box stays open
    app.WriteProfileString(CAboutDlg::kSettingsSection, CAboutDlg::kWebAddressEntry, "");
    SetOpenUrlRecording(false);
}

}  // namespace
