/*
 * Checks how values move between a dialog's members and its controls, and how bad input is
 * refused, with dialogs whose windows are not created. UpdateData(false) fills the controls from
 * the members and gives text boxes their limits; UpdateData(true) reads the controls back, and on
 * a bad value returns false after one message, which a ScriptedPrompt records. Small dialogs
 * declared between the tests narrow DoDataExchange to a single box. The later tests cover list
 * boxes, file dialogs, message formatting and known names. Modal scripts, file dialog scripts and
 * known names outlive a dialog, so the tests that set them clear them again.
 */
#include "FwTest.h"
#include "SampleDialog.h"
#include "support/ScriptedPrompt.h"

#include "framework/Resources.h"
#include "platform/Letters.h"

using namespace fw;

// Data exchange works on the controls' content, so it runs without any toolkit.
class DataExchangeTest : public HeadlessTest {};

namespace {
// `letters` Cyrillic letters of two bytes each.
std::string Cyrillic(int letters)
{
    std::string text;
    for (int i = 0; i < letters; ++i)
        text += "\xD0\x94";
    return text;
}
}  // namespace

TEST_F(DataExchangeTest, MembersRoundTripThroughTheControls)
{
    CSampleDlg dlg;
    dlg.m_strTeamName = "Chargers";
    dlg.m_nYear = 2010;
    dlg.m_dRate = 2.25;
    dlg.m_bCareer = false;
    dlg.m_nInjuries = 2;
    dlg.m_nBox1 = 3;
    dlg.m_nSpeed = 55;
    ASSERT_TRUE(dlg.UpdateData(false));
    EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), "Chargers");
    EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kYear), "2010");
    EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kRate), "2.25");
    // The radio group is exchanged as a zero-based index, so 2 stands for kInjRandom.
    EXPECT_EQ(dlg.IsDlgButtonChecked(CSampleDlg::kInjRandom), 1);
    // The combo box is exchanged by row, counted from zero: 3 is the fourth of its five rows.
    EXPECT_EQ(dlg.Item<ComboBox>(CSampleDlg::kBox1).GetWindowText(), "post");
    // The exchange itself sets the limit while it fills the box.
    EXPECT_EQ(dlg.Item<Edit>(CSampleDlg::kTeamName).GetLimitText(), 32);

    // Members are overwritten with other values first, so the checks below pass if the second
    // UpdateData really reads the controls.
    dlg.m_strTeamName.clear();
    dlg.m_nYear = 0;
    dlg.m_dRate = 0;
    dlg.m_bCareer = true;
    dlg.m_nInjuries = -1;
    dlg.m_nBox1 = -1;
    dlg.m_nSpeed = 0;
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_strTeamName, "Chargers");
    EXPECT_EQ(dlg.m_nYear, 2010);
    EXPECT_DOUBLE_EQ(dlg.m_dRate, 2.25);
    EXPECT_FALSE(dlg.m_bCareer);
    EXPECT_EQ(dlg.m_nInjuries, 2);
    EXPECT_EQ(dlg.m_nBox1, 3);
    EXPECT_EQ(dlg.m_nSpeed, 55);
}

TEST_F(DataExchangeTest, EachBadValueShowsItsStandardMessage)
{
    struct Case {
        int id;
        std::string text;
        std::string message;  // empty: accepted
    };
    // The years 999 and 5000 lie just outside 1000 to 4999. A figure too big for an int,
    // 99999999999, gets the message for text that is no integer, not the one for the range. Blanks
    // around a number are accepted.
    const Case cases[] = {
        {CSampleDlg::kYear, "2001", ""},
        {CSampleDlg::kYear, " 2001 ", ""},
        {CSampleDlg::kYear, "", "Please enter an integer."},
        {CSampleDlg::kYear, "20x1", "Please enter an integer."},
        {CSampleDlg::kYear, "99999999999", "Please enter an integer."},
        {CSampleDlg::kYear, "999", "Please enter an integer between 1000 and 4999."},
        {CSampleDlg::kYear, "5000", "Please enter an integer between 1000 and 4999."},
        {CSampleDlg::kRate, "1.75", ""},
        {CSampleDlg::kRate, "abc", "Please enter a number."},
        {CSampleDlg::kRate, "3", "Please enter a number between 0.5 and 2.5."},
        {CSampleDlg::kTeamName, std::string(32, 'a'), ""},
        {CSampleDlg::kTeamName, std::string(33, 'a'), "Please enter no more than 32 characters."},
        // Kept in 32 bytes, 17 Cyrillic letters take 34: a count of characters would not say why.
        {CSampleDlg::kTeamName, Cyrillic(16), ""},
        {CSampleDlg::kTeamName, Cyrillic(17),
         "Please enter a shorter text: it is kept in 32 bytes, and this one takes 34, as each of its letters other "
         "than A to Z takes two bytes or more."},
        {CSampleDlg::kTeamName, std::string(32, '\xE9'), ""},  // Latin-1, a byte a letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh prompt and dialog for each row keep one row's message, text and focus out of the
        // next.
        ScriptedPrompt prompt;
        CSampleDlg dlg;
        // Filling the controls first leaves valid values in the other boxes, so a refusal below
        // can come from the box under test alone.
        ASSERT_TRUE(dlg.UpdateData(false));
        // Text set by the program is not cut at the limit as typing is; that is how 33 letters
        // reach the check on saving.
        dlg.SetDlgItemText(c.id, c.text);
        const bool ok = dlg.UpdateData(true);
        EXPECT_EQ(ok, c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(prompt.texts.empty());
        } else {
            // The count is asserted before the first element is read, as indexing an empty vector
            // is undefined.
            ASSERT_EQ(prompt.texts.size(), 1u);
            EXPECT_EQ(prompt.texts[0], c.message);
            EXPECT_TRUE(dlg.GetDlgItem(c.id)->HasFocus());
        }
    }
}

// An editable box takes no more than its limit as it is typed; a read-only one is given no
// limit, so it shows and keeps the program's whole text.
TEST_F(DataExchangeTest, TypingStopsAtTheLimitOfAnEditableBoxOnly)
{
    const std::string typed(40, 'c');
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        ScriptedPrompt prompt;
        CSampleDlg dlg;
        Edit& box = dlg.Item<Edit>(CSampleDlg::kTeamName);
        // This has to come before UpdateData(false), which looks at the read-only state when it
        // decides on a limit.
        box.SetReadOnly(readOnly);
        ASSERT_TRUE(dlg.UpdateData(false));
        // A limit of 0 means no limit.
        EXPECT_EQ(box.GetLimitText(), readOnly ? 0 : 32);
        box.UserType(typed);
        // Typing into the read-only box changes nothing, so the dialog's starting name stays; the
        // editable box keeps 32 of the 40 letters.
        EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), readOnly ? "Visitors" : typed.substr(0, 32));
        // The program can put all 40 letters in either box. Saving then refuses them in the
        // editable box with one message and accepts them in the read-only one.
        dlg.SetDlgItemText(CSampleDlg::kTeamName, typed);
        EXPECT_EQ(dlg.UpdateData(true), readOnly);
        EXPECT_EQ(prompt.texts.size(), readOnly ? 0u : 1u);
    }
}

namespace {
// A name in an edit box or in a combo box's edit field, held to 32 characters.
class NameDlg : public Dialog {
public:
    // Both templates use the same id, so a test reaches the box the same way whichever kind it is.
    static constexpr int kName = 1001;
    explicit NameDlg(bool combo) : Dialog(combo ? ComboTemplate() : EditTemplate()) {}
    std::string m_strName;
    void DoDataExchange(DataExchange& dx) override
    {
        // The kind of the control made from the template picks the exchange call, so the
        // constructor's flag need not be stored. Both calls carry the same limit and must be kept
        // alike.
        if (dynamic_cast<ComboBox*>(GetDlgItem(kName)))
            dx.ComboText(kName, m_strName, 32);
        else
            dx.Text(kName, m_strName, 32);
    }

private:
    static const DialogTemplate& EditTemplate()
    {
        // Static, since the function returns a reference that must stay valid after it returns.
        static const DialogTemplate t{
            1,         "Name",
            {120, 40}, {"Arial", 8},
            0,         {{EditBox, kName, 5, 5, 100, 12, "", kBorder | kAutoHScroll | kTabStop}}};
        return t;
    }
    static const DialogTemplate& ComboTemplate()
    {
        // The height of 50 covers the drop-down list, where the edit box's 12 is the box alone.
        static const DialogTemplate t{
            1,         "Name",
            {120, 60}, {"Arial", 8},
            0,         {{ComboBoxCtl, kName, 5, 5, 100, 50, "", kDropDown | kVScroll | kTabStop}}};
        return t;
    }
};
}  // namespace

// Typing stops before a letter the box could not keep whole.
TEST_F(DataExchangeTest, TypingStopsAtAWholeLetter)
{
    for (bool combo : {false, true}) {
        SCOPED_TRACE(combo);
        NameDlg dlg(combo);
        // The limit is in force from this call on; typing before it would not be held to 32 bytes.
        ASSERT_TRUE(dlg.UpdateData(false));
        Wnd* box = dlg.GetDlgItem(NameDlg::kName);
        if (combo)
            static_cast<ComboBox*>(box)->UserType("a" + Cyrillic(20));
        else
            static_cast<Edit*>(box)->UserType("a" + Cyrillic(20));
        // One byte for the "a" and 30 for 15 letters make 31. A sixteenth letter would need 33, so
        // the last byte stays free.
        EXPECT_EQ(dlg.GetDlgItemText(NameDlg::kName), "a" + Cyrillic(15));
    }
}

// A longer text the program put in a box (a name kept elsewhere in more room) is neither cut
// nor refused: the box takes it whole and saving gives it back as it is. Any other text past the
// limit is still refused.
TEST_F(DataExchangeTest, TheProgramsOwnLongerTextIsTakenAsItIs)
{
    const std::string programs = "Westhaven and Northern Highlands Club";
    // The text has 37 bytes. Should it be shortened to 32 or fewer, the test would no longer reach
    // the case it is about.
    ASSERT_GT(programs.size(), 32u);
    for (bool combo : {false, true}) {
        SCOPED_TRACE(combo);
        ScriptedPrompt prompt;
        NameDlg dlg(combo);
        dlg.m_strName = programs;
        ASSERT_TRUE(dlg.UpdateData(false));
        EXPECT_EQ(dlg.GetDlgItemText(NameDlg::kName), programs);
        EXPECT_TRUE(dlg.UpdateData(true));
        EXPECT_EQ(dlg.m_strName, programs);
        EXPECT_TRUE(prompt.texts.empty());
        // Two letters shorter, at 35, but no longer the text the program put in, so the limit
        // applies to it.
        dlg.SetDlgItemText(NameDlg::kName, "Westhaven and Northern Highlands Cl");
        EXPECT_FALSE(dlg.UpdateData(true));
        EXPECT_EQ(prompt.texts, std::vector<std::string>{"Please enter no more than 32 characters."});
        // A refused save leaves the member as it was.
        EXPECT_EQ(dlg.m_strName, programs);
    }
}

namespace {
// Exchanges the year box alone, so the sample's other controls have no say in the result.
class UIntDlg : public Dialog {
public:
    UIntDlg() : Dialog(SampleTemplate()) {}
    unsigned m_nValue = 0;
    void DoDataExchange(DataExchange& dx) override { dx.UInt(CSampleDlg::kYear, m_nValue); }
};
}  // namespace

TEST_F(DataExchangeTest, UnsignedRefusesNegativeNumbers)
{
    ScriptedPrompt prompt;
    UIntDlg dlg;
    dlg.SetDlgItemText(CSampleDlg::kYear, "-3");
    EXPECT_FALSE(dlg.UpdateData(true));
    EXPECT_EQ(prompt.texts.size(), 1u);
    dlg.SetDlgItemText(CSampleDlg::kYear, "12");
    EXPECT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_nValue, 12u);
    // Still one message, from "-3": the accepted "12" added none.
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{"Please enter a positive integer."}));
}

namespace {
// Exchanges a figure that may lie outside 1 to 5 when shown, but has to lie within it once edited.
class EditedUIntDlg : public Dialog {
public:
    EditedUIntDlg() : Dialog(SampleTemplate()) {}
    int m_nValue = 0;
    int m_nShown = 0;
    void DoDataExchange(DataExchange& dx) override { dx.EditedUInt(CSampleDlg::kYear, m_nValue, m_nShown, 1, 5); }
};
}  // namespace

TEST_F(DataExchangeTest, EditedUnsignedPassesWhatWasShownAndChecksWhatWasTyped)
{
    struct Case {
        int shown;
        std::string typed;  // empty: left as shown
        int value;
        std::string message;
    };
    // What counts as edited is the text, not the number: 9 left alone passes, while "9 " with a
    // blank is checked and fails the range. Likewise -2 passes when it was shown and is refused
    // when typed over a 3.
    const Case cases[] = {
        {-2, "", -2, ""},  // a damaged figure left alone reads back as shown
        {9, "", 9, ""},
        {9, "4", 4, ""},
        {9, "9 ", 9, "Please enter an integer between 1 and 5."},
        {3, "-2", 3, "Please enter a positive integer."},
        {3, "x", 3, "Please enter a positive integer."},
        {3, "6", 3, "Please enter an integer between 1 and 5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedPrompt prompt;
        EditedUIntDlg dlg;
        dlg.m_nValue = dlg.m_nShown = c.shown;
        ASSERT_TRUE(dlg.UpdateData(false));
        EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kYear), std::to_string(c.shown));
        // An empty entry leaves the box untouched, so this table cannot express a box that was
        // emptied.
        if (!c.typed.empty())
            dlg.SetDlgItemText(CSampleDlg::kYear, c.typed);
        EXPECT_EQ(dlg.UpdateData(true), c.message.empty());
        if (c.message.empty()) {
            EXPECT_EQ(dlg.m_nValue, c.value);
        }
        // Comparing the whole list checks the wording and also that no second message followed.
        EXPECT_EQ(prompt.texts, c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
    }
}

TEST_F(DataExchangeTest, WindowlessDialogKeepsEverythingAndRunsNothing)
{
    CSampleDlg dlg;
    dlg.SetDlgItemText(CSampleDlg::kVisitor, "Wrens");
    dlg.GetDlgItem(CSampleDlg::kHome)->EnableWindow(false);
    dlg.Item<ListBox>(CSampleDlg::kDefenderList).AddString("PG Zed");
    dlg.Item<ListBox>(CSampleDlg::kDefenderList).AddString("SG Amos");
    dlg.Invalidate();
    dlg.UpdateWindow();
    // With neither a toolkit nor a modal script there is nothing to run, and DoModal answers -1 at
    // once.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.HasWindow());
    EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kVisitor), "Wrens");
    EXPECT_FALSE(dlg.GetDlgItem(CSampleDlg::kHome)->IsWindowEnabled());
    EXPECT_EQ(dlg.Item<ListBox>(CSampleDlg::kDefenderList).GetText(1), "SG Amos");
    EXPECT_EQ(dlg.Item<ComboBox>(CSampleDlg::kBox1).GetCount(), 5);
    // Item checks the control's real kind and throws on a mismatch; kBox1 is a combo box.
    EXPECT_THROW(dlg.Item<ListBox>(CSampleDlg::kBox1), std::logic_error);
    // A DC with nothing to draw on has to accept drawing calls quietly; the test passes if these
    // return.
    DC dc;
    dc.TextOut(1, 2, "nothing to draw on");
    dc.FillSolidRect(Rect{0, 0, 5, 5}, kBlack);
}

TEST_F(DataExchangeTest, ModalScriptAnswersDoModalWithoutADisplay)
{
    CSampleDlg dlg;
    // The script stands in for the person and for the OK button's work: it saves the data itself,
    // and what it returns becomes DoModal's result.
    SetModalScript([](Dialog& d) {
        d.SetDlgItemText(CSampleDlg::kYear, "2002");
        d.UpdateData(true);
        return IDOK;
    });
    dlg.UpdateData(false);
    const int result = dlg.DoModal();
    // The script is shared by all dialogs, so it is removed before another test runs DoModal.
    SetModalScript(nullptr);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_nYear, 2002);
}

TEST_F(DataExchangeTest, SortedListsAndExactSearchIgnoreCase)
{
    // Declared before the list box that has it as parent, so it is destroyed after it.
    CSampleDlg dlg;
    ListBox box;
    box.Create(kSort | kNotify, Rect{}, &dlg, 9000);
    for (const char* t : {"Pacific", "atlantic", "Midwest", "Central"})
        box.AddString(t);
    // The order is atlantic, Central, Midwest, Pacific. Comparing plain character codes would put
    // the lower-case "atlantic" last.
    EXPECT_EQ(box.GetText(0), "atlantic");
    EXPECT_EQ(box.GetText(3), "Pacific");
    EXPECT_EQ(box.FindStringExact(-1, "MIDWEST"), 2);
    // The exact search wants the whole text, where FindString below is content with its beginning.
    // Both start from the first row when given -1.
    EXPECT_EQ(box.FindStringExact(-1, "Mid"), LB_ERR);
    EXPECT_EQ(box.FindString(-1, "Mid"), 2);
    box.SetCurSel(2);
    box.DeleteString(0);
    // The selection follows its row: with row 0 gone, Midwest moves from 2 to 1.
    EXPECT_EQ(box.GetCurSel(), 1);
    EXPECT_EQ(box.DeleteString(7), LB_ERR);

    // Rows put in whole are sorted as added ones are, and nothing stays selected.
    box.ResetContent({"Pacific", "atlantic", "Midwest", "Central"});
    // Four rows, not seven: the three left from before are replaced.
    ASSERT_EQ(box.GetCount(), 4);
    EXPECT_EQ(box.GetText(0), "atlantic");
    EXPECT_EQ(box.GetText(1), "Central");
    EXPECT_EQ(box.GetText(3), "Pacific");
    EXPECT_EQ(box.GetCurSel(), LB_ERR);
}

TEST_F(DataExchangeTest, FileDialogAnswerSplitsIntoFolderNameAndTitle)
{
    std::string seenFilter;
    // An empty path means the person cancelled, so this script answers the open dialog and cancels
    // the save dialog. It holds a reference to seenFilter and must be removed before that variable
    // goes out of scope.
    SetFileDialogScript([&](bool open, const std::string& filter) {
        seenFilter = filter;
        return open ? std::string("/leagues/2000-2001.lge") : std::string();
    });
    FileDialogResult r;
    ASSERT_TRUE(FileDialog(true, ".lge", "2000-2001", "League Files (*.lge)|*.lge|", r));
    EXPECT_EQ(seenFilter, "League Files (*.lge)|*.lge|");
    // The folder keeps its closing slash, so folder and name joined give the path back; the title
    // is the name without its extension.
    EXPECT_EQ(r.folder, "/leagues/");
    EXPECT_EQ(r.name, "2000-2001.lge");
    EXPECT_EQ(r.title, "2000-2001");
    EXPECT_FALSE(FileDialog(false, ".lge", "x", "League Files (*.lge)|*.lge|", r));  // cancelled
    SetFileDialogScript(nullptr);
    EXPECT_FALSE(FileDialog(true, ".lge", "x", "", r));  // no toolkit, no script: nothing chosen
}

TEST_F(DataExchangeTest, StringTableMessagesTakeTheirArguments)
{
    RegisterString(61214, "%1 Selection: %2");
    EXPECT_EQ(FormatString(61214, {"Wrens", "Penhallow"}), "Wrens Selection: Penhallow");
    EXPECT_EQ(FormatMessage("Please enter an integer between %1 and %2.", {"1000", "4999"}),
              "Please enter an integer between 1000 and 4999.");
    // A doubled percent sign is left as it stands, and a placeholder without an argument, here %3
    // with one given, becomes empty.
    EXPECT_EQ(FormatMessage("100%% sure %3", {"a"}), "100%% sure ");
}

// A name a person saves from a name box is one name from then on: a drawn text isolates it whole,
// the number in it too, where the letters alone would leave the number out as a score. A name
// the box refuses is not taken.
TEST_F(DataExchangeTest, ANameSavedFromANameBoxIsDrawnWhole)
{
    class NameBoxDlg : public CSampleDlg {
    protected:
        void DoDataExchange(DataExchange& dx) override { dx.Name(kTeamName, m_strTeamName, 32, "a team name"); }
    };
    const std::string shemesh = "\xD7\xA9\xD7\x9E\xD7\xA9";
    const std::string refused = "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99 8\xE2\x80\x8F";  // a direction mark in it
    // Known names are shared by the whole program; one left by another test would change what is
    // isolated below.
    ForgetKnownNames();
    ScriptedPrompt prompt;
    NameBoxDlg dlg;
    ASSERT_TRUE(dlg.UpdateData(false));
    dlg.SetDlgItemText(CSampleDlg::kTeamName, refused);
    EXPECT_FALSE(dlg.UpdateData(true));
    EXPECT_EQ(prompt.texts.size(), 1u);
    dlg.SetDlgItemText(CSampleDlg::kTeamName, shemesh + " 76");
    ASSERT_TRUE(dlg.UpdateData(true));
    // The saved name, number included, stands between U+2068 and U+2069, with the score outside.
    EXPECT_EQ(RightToLeftIsolated(shemesh + " 76 (5-3)"), "\xE2\x81\xA8" + shemesh + " 76\xE2\x81\xA9 (5-3)");
    // The refused name was not learnt, even without its mark: the letters alone are isolated,
    // opened by U+2067, and the 8 stays outside.
    EXPECT_EQ(RightToLeftIsolated("\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99 8"),
              "\xE2\x81\xA7\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99\xE2\x81\xA9 8");
    ForgetKnownNames();
}
