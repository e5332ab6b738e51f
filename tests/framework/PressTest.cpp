// A press of the player (a menu command, a dialog's button) is told its failure again, even one
// the press before told; what is no press (a focus change, posted work) is not.
#include "FwTest.h"
#include "support/ScriptedPrompt.h"
#include "support/WatchedLeague.h"

#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/FrameWnd.h"
#include "platform/Prompt.h"

#include <string>

using namespace fw;

namespace {

constexpr int kChangeCommand = 32910;

// A command that changes the league, the change fails and the command is abandoned on it.
class CChangingFrame : public FrameWnd {
public:
    explicit CChangingFrame(const WatchedLeague& league);
    void OnChange() { throw m_league.FailAChange(); }

private:
    const WatchedLeague& m_league;
};
const Handlers<CChangingFrame> kChangingFrameHandlers{{kChangeCommand, Command, &CChangingFrame::OnChange}};
CChangingFrame::CChangingFrame(const WatchedLeague& league) : m_league(league) { AddHandlers(kChangingFrameHandlers); }

// A dialog whose button changes the league and reports the failure itself, and whose list reads
// the league as it takes the focus (the failure box gives the focus back to it).
class CChangingDlg : public Dialog {
public:
    enum Control : int { kKeep = 1001, kList = 1002, kRows = 1003 };
    explicit CChangingDlg(const WatchedLeague& league);
    void OnKeep() { ReportFileError(m_league.FailAChange()); }
    void OnListFocus() { ReportFileError(CFileException(m_league.Path(".car"), "Input/output error")); }

private:
    const WatchedLeague& m_league;
};
const DialogTemplate kChangingTemplate{300,
                                       "Keep",
                                       {200, 100},
                                       {"Arial", 8},
                                       0,
                                       {
                                           {PushButton, CChangingDlg::kKeep, 10, 10, 50, 14, "Keep", kTabStop},
                                           {ListBoxCtl, CChangingDlg::kList, 10, 30, 100, 40, "", kNotify | kTabStop},
                                           {ListView, CChangingDlg::kRows, 10, 75, 100, 20, "", kSingleSel | kTabStop},
                                       }};
const Handlers<CChangingDlg> kChangingDlgHandlers{
    {CChangingDlg::kKeep, Clicked, &CChangingDlg::OnKeep},
    {CChangingDlg::kList, fw::SetFocus, &CChangingDlg::OnListFocus},
    {CChangingDlg::kRows, ItemDoubleClick, &CChangingDlg::OnKeep},
};
CChangingDlg::CChangingDlg(const WatchedLeague& league)
    : Dialog(kChangingTemplate, kChangingDlgHandlers, 0), m_league(league)
{
}

}  // namespace

class PressTest : public ToolkitTest {};

TEST_F(PressTest, EachMenuCommandIsToldItsFailureAndPostedWorkIsNot)
{
    WatchedLeague league;
    ScriptedPrompt prompt;
    CChangingFrame frame(league);
    ASSERT_TRUE(frame.LoadFrame(0));
    EXPECT_TRUE(frame.RunCommand(kChangeCommand));
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find(league.Path(".car")), std::string::npos) << prompt.texts[0];
    bool posted = false;
    PostCall([&] {
        ReportFileError(CFileException(league.Path(".car"), "Input/output error"));
        posted = true;
    });
    PumpMessages();
    ASSERT_TRUE(posted);
    EXPECT_EQ(prompt.texts.size(), 1u) << "posted work told the command's failure again";
    EXPECT_TRUE(frame.RunCommand(kChangeCommand));
    ASSERT_EQ(prompt.texts.size(), 2u) << "the second command was not told its failure";
    EXPECT_EQ(prompt.texts[1], prompt.texts[0]);
    frame.DestroyWindow();
}

TEST_F(PressTest, EachPressOfADialogsButtonIsToldItsFailureAndAFocusChangeIsNot)
{
    WatchedLeague league;
    ScriptedPrompt prompt;
    CChangingDlg dlg(league);
    ASSERT_TRUE(dlg.Create());
    dlg.PressButton(CChangingDlg::kKeep);
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_TRUE(prompt.texts[0].ends_with(kTakenBackText)) << prompt.texts[0];
    dlg.Item<ListBox>(CChangingDlg::kList).UserFocus();
    EXPECT_EQ(prompt.texts.size(), 1u) << "the focus change told the press's failure again";
    dlg.PressButton(CChangingDlg::kKeep);
    ASSERT_EQ(prompt.texts.size(), 2u) << "the second press was not told its failure";
    EXPECT_EQ(prompt.texts[1], prompt.texts[0]);
    ListCtrl& rows = dlg.Item<ListCtrl>(CChangingDlg::kRows);
    rows.InsertColumn(0, "Row");
    rows.InsertItem(0, "one");
    rows.UserDoubleClickItem(0);
    ASSERT_EQ(prompt.texts.size(), 3u) << "a double click on a row was not told its failure";
    EXPECT_EQ(prompt.texts[2], prompt.texts[0]);
    dlg.DestroyWindow();
}
