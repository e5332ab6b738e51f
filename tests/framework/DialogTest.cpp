#include "FwTest.h"
#include "SampleDialog.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/ToolkitWarnings.h"

#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "platform/Letters.h"

using namespace fw;

namespace {

// An owner-drawn list that records which rows it was asked to draw.
class RecordingList : public ListCtrl {
public:
    std::vector<int> drawn;
    void DrawItem(DC& dc, const DrawRowInfo& info) override
    {
        drawn.push_back(info.item);
        ListCtrl::DrawItem(dc, info);
    }
};

}  // namespace

TEST(DialogUnits, ConvertAsClassicDialogsDo)
{
    // x by width / 4 and y by height / 8, each of position and size rounded on its own.
    EXPECT_EQ(DialogUnitsToPixels(Rect{45, 5, 106, 19}, Size{6, 13}), (Rect{68, 8, 160, 31}));
    EXPECT_EQ(DialogUnitsToPixels(Rect{0, 0, 422, 199}, Size{6, 13}), (Rect{0, 0, 633, 323}));
    EXPECT_EQ(DialogUnitsToPixels(Rect{3, 82, 186, 158}, Size{7, 14}), (Rect{5, 144, 325, 277}));
}

class DialogTest : public ToolkitTest {};

// The test machine's stand-in for the dialogs' font has no shaping tables for Devanagari: the
// toolkit says so when a box shows a vowel sign or a conjunct, and draws it from another font.
constexpr const char* kNoDevanagariTables = "OpenType support missing";

TEST_F(DialogTest, ControlsLandWhereTheDialogUnitRulePutsThem)
{
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    const Size base = DialogBaseUnits(DialogFont{"Arial", 8});
    // Arial 8 on a 96-dpi screen: about 6 pixels wide and 13 to 15 high.
    EXPECT_GE(base.cx, 5);
    EXPECT_LE(base.cx, 7);
    EXPECT_GE(base.cy, 12);
    EXPECT_LE(base.cy, 15);
    EXPECT_EQ(dlg.GetClientRect(), DialogUnitsToPixels(Rect{0, 0, 422, 199}, base));
    for (const ControlRow& row : SampleTemplate().controls) {
        if (row.id == IDC_STATIC)
            continue;
        const Rect want = DialogUnitsToPixels(Rect{row.x, row.y, row.x + row.cx, row.y + row.cy}, base);
        const Rect got = dlg.GetDlgItem(row.id)->GetWindowRect();
        SCOPED_TRACE(row.id);
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.Width(), want.Width());
        if (row.kind != ComboBoxCtl) {  // a drop-down list is one line high; its row height is the list's
            EXPECT_EQ(got.Height(), want.Height());
        }
    }
    dlg.DestroyWindow();
}

TEST_F(DialogTest, ModalRunEndsWithTheButtonPressedAndDataComeBack)
{
    ScriptedPrompt prompt;
    CSampleDlg dlg;
    PostCall([&] {
        EXPECT_TRUE(dlg.IsModalRunning());
        dlg.Item<Edit>(CSampleDlg::kTeamName).UserType("Home Team");
        dlg.Item<Edit>(CSampleDlg::kYear).UserType("2004");
        dlg.Item<Button>(CSampleDlg::kInjRandom).Click();
        dlg.Item<ComboBox>(CSampleDlg::kBox1).UserSelect(4);
        dlg.PressButton(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strTeamName, "Home Team");
    EXPECT_EQ(dlg.m_nYear, 2004);
    EXPECT_EQ(dlg.m_nInjuries, 2);
    EXPECT_EQ(dlg.m_nBox1, 4);
    EXPECT_FALSE(dlg.HasWindow());
    EXPECT_TRUE(prompt.texts.empty());

    // Cancel leaves the members alone, Escape is Cancel.
    PostCall([&] {
        dlg.Item<Edit>(CSampleDlg::kYear).UserType("1990");
        dlg.OnKeyDown(KeyEscape, ModNone);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nYear, 2004);
}

TEST_F(DialogTest, BadValueKeepsTheDialogOpenWithTheFocusOnTheBox)
{
    ScriptedPrompt prompt;
    CSampleDlg dlg;
    bool stillOpen = false, focused = false;
    PostCall([&] {
        dlg.Item<Edit>(CSampleDlg::kYear).UserType("999");
        dlg.PressButton(IDOK);
        stillOpen = dlg.IsModalRunning() && dlg.IsWindowVisible();
        focused = dlg.GetDlgItem(CSampleDlg::kYear)->HasFocus();
        dlg.Item<Edit>(CSampleDlg::kYear).UserType("1999");
        dlg.PressButton(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(focused);
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0], "Please enter an integer between 1000 and 4999.");
    EXPECT_EQ(dlg.m_nYear, 1999);
}

// Keys typed past a box's limit are not taken, and a box given no limit takes them all.
TEST_F(DialogTest, TheToolkitsBoxTakesNoMoreThanItsLimit)
{
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    const std::string typed = "Corvane Harriers of Westhaven County";
    ASSERT_TRUE(TypeIntoDlgItem(dlg, CSampleDlg::kTeamName, typed));
    EXPECT_EQ(ShownText(*dlg.GetDlgItem(CSampleDlg::kTeamName)), typed.substr(0, 32));
    EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), typed.substr(0, 32));
    dlg.Item<Edit>(CSampleDlg::kTeamName).SetLimitText(0);
    ASSERT_TRUE(TypeIntoDlgItem(dlg, CSampleDlg::kTeamName, typed));
    EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), typed);
    dlg.DestroyWindow();
}

// The box counts what its text is kept in: two bytes a Cyrillic letter, so the 32 bytes of a
// team name take 16 of them, and typing stops there as it does for plain letters.
TEST_F(DialogTest, TheToolkitsBoxTakesTheLettersItsBytesKeep)
{
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    std::string typed = "a";
    for (int i = 0; i < 20; ++i)
        typed += "\xD0\x94";
    ASSERT_TRUE(TypeIntoDlgItem(dlg, CSampleDlg::kTeamName, typed));
    EXPECT_EQ(ShownText(*dlg.GetDlgItem(CSampleDlg::kTeamName)), typed.substr(0, 31));
    EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), typed.substr(0, 31));
    EXPECT_TRUE(dlg.UpdateData(true));
    dlg.DestroyWindow();
}

// A box holds what its field keeps: its limit counts the text's UTF-8 bytes, whatever its
// letters, and once a letter does not fit, nothing typed after it enters (a blank that would fit
// would leave a name nobody typed). What the box gives back is UTF-8.
TEST_F(DialogTest, TypingStopsAtTheFirstLetterThatDoesNotFitItsBytes)
{
    std::string accented;  // 32 letters of two bytes each
    for (int i = 0; i < 32; ++i)
        accented += "\xC3\xA9";
    const struct {
        std::string typed;
        int limit;
        std::string kept;
    } cases[] = {
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2 "
         "\xD0\xA1\xD0\xB8\xD0\xB4\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB2",
         16, "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82"},  // Ivan Pet, not "Ivan Pet "
        {"Liga M\xC3\xBCnchenerst", 16, "Liga M\xC3\xBCncheners"},
        {"\xC3\xB1" "and\xC3\xBA Club", 16, "\xC3\xB1" "and\xC3\xBA Club"},
        {accented, 32, accented.substr(0, 32)},
    };
    // Each is typed over the whole text of the one before, which had stopped: typing over a
    // text is a change of it, which typing may go on with.
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dlg.Item<Edit>(CSampleDlg::kTeamName).SetLimitText(c.limit);
        ASSERT_TRUE(TypeIntoDlgItem(dlg, CSampleDlg::kTeamName, c.typed));
        EXPECT_EQ(ShownText(*dlg.GetDlgItem(CSampleDlg::kTeamName)), c.kept);
        EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), c.kept);
    }
    dlg.DestroyWindow();
}

// The program's own longer text (a name kept elsewhere in more room) comes back from the
// toolkit's box as it went in, in UTF-8, and is taken.
TEST_F(DialogTest, TheProgramsOwnLongerTextComesBackAsItWent)
{
    const std::string programs = "Westhaven und N\xC3\xB6rdliche Hochlandklub";
    ASSERT_GT(programs.size(), 32u);
    ScriptedPrompt prompt;
    CSampleDlg dlg;
    dlg.m_strTeamName = programs;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(ShownText(*dlg.GetDlgItem(CSampleDlg::kTeamName)), programs);
    EXPECT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_strTeamName, programs);
    EXPECT_TRUE(prompt.texts.empty());
    // Put in a box whose limit its bytes pass, it is shown whole too: only typing is held.
    const std::string ivanPetrov = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2";
    dlg.Item<Edit>(CSampleDlg::kTeamName).SetLimitText(16);
    dlg.SetDlgItemText(CSampleDlg::kTeamName, ivanPetrov);
    EXPECT_EQ(ShownText(*dlg.GetDlgItem(CSampleDlg::kTeamName)), ivanPetrov);
    dlg.DestroyWindow();
}

// A name typed with its accents as marks of their own (e + U+0301) is kept composed, one letter
// as it shows, and a box at its limit keeps or leaves out a letter with its marks: a mark typed
// that does not fit is refused and the letter before it stays, where no composed letter holds
// the two (an x with an acute, a Devanagari consonant with its vowel sign).
TEST_F(DialogTest, ALetterIsKeptWholeWithItsMarks)
{
    const std::string acute = "\xCC\x81";
    const std::string diaeresis = "\xCC\x88";
    const std::string zoe = "Zo\xC3\xAB";
    const std::string a4 = "\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\x85";  // four Devanagari A
    const std::string ka = "\xE0\xA4\x95", signI = "\xE0\xA4\xBF";
    const struct {
        std::string given;
        bool pasted;  // or typed over the whole text, key by key
        int limit;
        std::string kept;
    } cases[] = {
        {"Cafe" + acute + " E" + acute + "le" + acute + "phants", false, 32,
         "Caf\xC3\xA9 \xC3\x89l\xC3\xA9phants"},
        {"Renee Lefebvree" + acute, false, 16, "Renee Lefebvre\xC3\xA9"},
        {"Zoe" + diaeresis + " Zoe" + diaeresis + " Zoe" + diaeresis + " Zo", false, 16,
         zoe + " " + zoe + " " + zoe + " Z"},
        {"Renee Lefebvrex" + acute, false, 16, "Renee Lefebvrex"},  // no composed x with an acute
        {a4 + ka + signI, false, 16, a4 + ka},
        {"Renee Lefebvreex" + acute, true, 16, "Renee Lefebvree"},
        {"Renee Lefebvre" + std::string("e") + acute + "e", true, 16, "Renee Lefebvre\xC3\xA9"},
    };
    const ToolkitNoticeAllowed devanagari(kNoDevanagariTables);
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        dlg.Item<Edit>(CSampleDlg::kTeamName).SetLimitText(c.limit);
        if (c.pasted) {
            dlg.SetDlgItemText(CSampleDlg::kTeamName, "");
            ASSERT_TRUE(PasteAtEndOfDlgItem(dlg, CSampleDlg::kTeamName, c.given));
        } else {
            ASSERT_TRUE(TypeIntoDlgItem(dlg, CSampleDlg::kTeamName, c.given));
        }
        EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), c.kept);
    }
    dlg.DestroyWindow();
}

// A paste over the selected text keeps its own first letters, up to the first that does not
// fit, however the old text ended: none of its middle is dropped for an ending alike to the old.
TEST_F(DialogTest, APasteOverASelectionKeepsItsOwnFirstLetters)
{
    const std::string aa = "\xE0\xA4\x86", a = "\xE0\xA4\x85", ssa = "\xE0\xA4\xB7";
    const std::string kssa = "\xE0\xA4\x95\xE0\xA5\x8D" + ssa;  // a conjunct of KA and SSA
    const struct {
        std::string before, pasted;
        int limit;
        std::string kept;
    } cases[] = {
        {"Bay", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 Bay", 32, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
        {a + ssa, aa + aa + aa + aa + kssa, 16, aa + aa + aa + aa},
        {"Bay", "Corvane Harbour Bay", 16, "Corvane Harbour "},
    };
    const ToolkitNoticeAllowed devanagari(kNoDevanagariTables);
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        dlg.Item<Edit>(CSampleDlg::kTeamName).SetLimitText(c.limit);
        dlg.SetDlgItemText(CSampleDlg::kTeamName, c.before);
        ASSERT_TRUE(PasteOverDlgItem(dlg, CSampleDlg::kTeamName, c.pasted));
        EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), c.kept);
        EXPECT_EQ(ShownText(*dlg.GetDlgItem(CSampleDlg::kTeamName)), c.kept);
    }
    dlg.DestroyWindow();
}

// A name box refusing a character not drawn says which and where, and shows it selected.
TEST_F(DialogTest, ANameBoxShowsTheCharacterItRefuses)
{
    class NameBoxDlg : public CSampleDlg {
    protected:
        void DoDataExchange(DataExchange& dx) override { dx.Name(kTeamName, m_strTeamName, 32, "a team name"); }
    };
    const std::string wordJoiner = "\xE2\x81\xA0";
    ScriptedPrompt prompt;
    NameBoxDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ASSERT_TRUE(PasteOverDlgItem(dlg, CSampleDlg::kTeamName, "Ab" + wordJoiner + "c"));
    EXPECT_FALSE(dlg.UpdateData(true));
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{
                                "Please enter a team name without line or paragraph separators, direction controls "
                                "or other invisible characters: this one holds U+2060 WORD JOINER, after \"Ab\"."}));
    EXPECT_EQ(ShownSelection(*dlg.GetDlgItem(CSampleDlg::kTeamName)), wordJoiner);
    dlg.DestroyWindow();
}

// A letter beyond the Basic Multilingual Plane, pasted where its four bytes do not fit, is left
// out whole; where they fit, it is taken whole.
TEST_F(DialogTest, APastedLetterOfFourBytesIsTakenWholeOrNotAtAll)
{
    const std::string ball = "\xF0\x9F\x8F\x80";
    const struct {
        std::string before;
        std::string kept;
    } cases[] = {
        {"Corvane Harri", "Corvane Harri"},  // three bytes left
        {"Corvane Harr", "Corvane Harr" + ball},
    };
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.Item<Edit>(CSampleDlg::kTeamName).SetLimitText(16);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        dlg.SetDlgItemText(CSampleDlg::kTeamName, c.before);
        ASSERT_TRUE(PasteAtEndOfDlgItem(dlg, CSampleDlg::kTeamName, ball + ball));
        EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), c.kept);
        EXPECT_EQ(ShownText(*dlg.GetDlgItem(CSampleDlg::kTeamName)), c.kept);
    }
    dlg.DestroyWindow();
}

// A letter of several code points, pasted where it does not fit whole, is left out whole: a flag
// is two regional indicators, a family three people joined by U+200D.
TEST_F(DialogTest, APastedLetterOfSeveralCodePointsIsTakenWholeOrNotAtAll)
{
    const std::string flags = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const struct {
        std::string before, pasted;
        int limit;
        std::string kept;
    } cases[] = {
        {"Corvane H", flags, 16, "Corvane H"},
        {"Corvane ", flags, 16, "Corvane " + flags.substr(0, 8)},
        {"Ann ", family, 16, "Ann "},
        {"Ann ", family, 22, "Ann " + family},
    };
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + c.pasted);
        dlg.Item<Edit>(CSampleDlg::kTeamName).SetLimitText(c.limit);
        dlg.SetDlgItemText(CSampleDlg::kTeamName, c.before);
        ASSERT_TRUE(PasteAtEndOfDlgItem(dlg, CSampleDlg::kTeamName, c.pasted));
        EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), c.kept);
    }
    dlg.DestroyWindow();
}

// A list's row drawn with a Hebrew team's name in it keeps the program's order around the name
// (the score after it, the other team after that): the name is drawn isolated, whether the list
// was filled at once or the row came in later. A row of other letters is drawn as it is.
TEST_F(DialogTest, AListRowIsolatesARightToLeftName)
{
    ForgetKnownNames();  // the letters alone tell the run here
    const std::string hapoel = "\xD7\x94\xD7\xA4\xD7\x95\xD7\xA2\xD7\x9C";
    const std::string row = hapoel + " 101, Corvane 95";
    const std::string drawn = "\xE2\x81\xA7" + hapoel + "\xE2\x81\xA9 101, Corvane 95";
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.m_listPlayers.ResetContent({"Corvane 101, Westhaven 95", row});
    dlg.m_listPlayers.InsertString(0, row);
    EXPECT_EQ(ShownRows(dlg.m_listPlayers), (std::vector<std::string>{drawn, "Corvane 101, Westhaven 95", drawn}));
    EXPECT_EQ(dlg.m_listPlayers.GetText(0), row);
    dlg.DestroyWindow();
}

// Names the program knows are drawn each isolated whole: a Hebrew team's number stays in its
// name and two names parted by one blank keep the program's order, in a list's rows and in a
// view's line as the toolkit lays it out (letters read from the left end, a Hebrew name's
// letters then last to first).
TEST_F(DialogTest, KnownRightToLeftNamesAreDrawnWholeInTheProgramsOrder)
{
    const std::string fsi = "\xE2\x81\xA8", pdi = "\xE2\x81\xA9";
    const std::string hapoel = "\xD7\x94\xD7\xA4\xD7\x95\xD7\xA2\xD7\x9C";
    const std::string maccabi = "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99";
    const std::string haifa = "\xD7\x97\xD7\x99\xD7\xA4\xD7\x94";
    const std::string shemesh = "\xD7\xA9\xD7\x9E\xD7\xA9";
    const std::string cohen = "\xD7\x9B\xD7\x94\xD7\x9F";
    const std::string levi = "\xD7\x9C\xD7\x95\xD7\x99";
    const std::string shemesh76 = shemesh + " 76", hapoel2Haifa = hapoel + " 2 " + haifa;
    // A Hebrew name as a line shows it from the left: its letters last to first.
    const auto backwards = [](const std::string& hebrew) {
        std::string out;
        for (size_t i = 0; i < hebrew.size(); i += 2)
            out.insert(0, hebrew.substr(i, 2));
        return out;
    };
    ForgetKnownNames();
    for (const std::string& name : {shemesh76, hapoel2Haifa, hapoel, maccabi, cohen, levi})
        KnowName(name);
    const struct {
        std::string text, row, drawn;
    } cases[] = {
        {shemesh76, fsi + shemesh76 + pdi, "76 " + backwards(shemesh)},
        {shemesh76 + " 101, Corvane 95", fsi + shemesh76 + pdi + " 101, Corvane 95",
         "76 " + backwards(shemesh) + " 101, Corvane 95"},
        {hapoel2Haifa + " (5-3)", fsi + hapoel2Haifa + pdi + " (5-3)",
         backwards(haifa) + " 2 " + backwards(hapoel) + " (5-3)"},
        {"Next Scheduled Game: " + hapoel + " @" + maccabi,
         "Next Scheduled Game: " + fsi + hapoel + pdi + " @" + fsi + maccabi + pdi,
         "Next Scheduled Game: " + backwards(hapoel) + " @" + backwards(maccabi)},
        {cohen + " " + levi, fsi + cohen + pdi + " " + fsi + levi + pdi, backwards(cohen) + " " + backwards(levi)},
        {"Cohen passes to " + levi + ".", "Cohen passes to " + fsi + levi + pdi + ".",
         "Cohen passes to " + backwards(levi) + "."},
    };
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    std::vector<std::string> texts, rows;
    for (const auto& c : cases) {
        texts.push_back(c.text);
        rows.push_back(c.row);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DrawnLeftToRight(c.text), c.drawn);
    }
    dlg.m_listPlayers.ResetContent(texts);
    EXPECT_EQ(ShownRows(dlg.m_listPlayers), rows);
    dlg.DestroyWindow();
    ForgetKnownNames();
}

// A window's title and a question show a name as drawn texts do: a Hebrew league's name isolated
// whole with its number, the title led by a left-to-right mark, so that it reads in the program's
// order whatever the window manager makes of isolates; and a league's file name
// the name rule never saw with its direction control shown by its code, turning nothing around.
TEST_F(DialogTest, TitlesAndQuestionsShowANameToItself)
{
    const std::string fsi = "\xE2\x81\xA8", pdi = "\xE2\x81\xA9", rlo = "\xE2\x80\xAE";
    const std::string lrm = "\xE2\x80\x8E";  // a title's direction is its first letter's
    const std::string liga1 = "\xD7\x9C\xD7\x99\xD7\x92\xD7\x94 1";
    ForgetKnownNames();
    KnowName(liga1);
    CSampleDlg dlg;
    dlg.SetWindowText(liga1 + " Standings");
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(ShownText(dlg), lrm + fsi + liga1 + pdi + " Standings");
    EXPECT_EQ(dlg.GetWindowText(), liga1 + " Standings");
    dlg.SetWindowText("Game" + rlo + "2021 Standings");
    EXPECT_EQ(ShownText(dlg), "Game<U+202E>2021 Standings");
    dlg.DestroyWindow();

    struct TestApp : Application {
    } app;
    IPrompt* before = CurrentPrompt();
    InstallToolkitPrompt();
    std::string text;
    PostCall([&] {
        text = ActiveMessageBoxText();
        AnswerActiveMessageBox(IdNo);
    });
    Prompt("Are you absolutely sure you want to delete all league files of Game" + rlo + "2021?", MbYesNo);
    SetPrompt(before);
    EXPECT_EQ(text, "Are you absolutely sure you want to delete all league files of Game<U+202E>2021?");
    ForgetKnownNames();
}

// A text takes the room of its shown form: a name holding what a name may not hold is measured
// with the code shown for it, so that a cell or line that gives it room shows it whole.
TEST_F(DialogTest, ATextIsMeasuredAsItIsShown)
{
    DC dc;
    const Font font(FontSpec{"Arial", -12});
    dc.SelectObject(&font);
    const std::string file = "Game\xE2\x80\xAE" "2021", shown = "Game<U+202E>2021";
    EXPECT_EQ(dc.GetTextExtent(file).cx, dc.GetTextExtent(shown).cx);
    DC memory(CurrentBackend()->CreateMemory(Size{200, 40}));
    memory.SelectObject(&font);
    EXPECT_EQ(memory.GetTextExtent(file).cx, memory.GetTextExtent(shown).cx);
    EXPECT_EQ(memory.GiveWay(file, memory.GetTextExtent(shown).cx), file);
    EXPECT_NE(memory.GiveWay(file, memory.GetTextExtent(shown).cx - 1), file);
}

// The program's own text longer than its box loses one letter when a person deletes one.
TEST_F(DialogTest, DeletingALetterOfALongerTextTakesThatLetterAlone)
{
    const std::string ivan = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE";
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.Item<Edit>(CSampleDlg::kTeamName).SetLimitText(16);
    dlg.SetDlgItemText(CSampleDlg::kTeamName, ivan + "\xD0\xB2");  // Ivan Petrov, 19 bytes
    ASSERT_TRUE(PressKeyAtEndOfDlgItem(dlg, CSampleDlg::kTeamName, KeyBack));
    EXPECT_EQ(dlg.GetDlgItemText(CSampleDlg::kTeamName), ivan);
    EXPECT_EQ(ShownText(*dlg.GetDlgItem(CSampleDlg::kTeamName)), ivan);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, NestedModalDialogsReturnInOrder)
{
    CSampleDlg outer, inner;
    std::vector<std::string> order;
    PostCall([&] {
        PostCall([&] {
            order.push_back("inner running");
            inner.PressButton(IDCANCEL);
        });
        order.push_back("inner " + std::to_string(inner.DoModal()));
        EXPECT_TRUE(outer.IsModalRunning());
        outer.PressButton(IDOK);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(order, (std::vector<std::string>{"inner running", "inner 2"}));
}

TEST_F(DialogTest, HandlersRunByIdAndNotification)
{
    ScriptedPrompt prompt;
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.PressButton(CSampleDlg::kHome);
    dlg.PressButton(CSampleDlg::kVisitor);
    dlg.Item<ListBox>(CSampleDlg::kDefenderList).AddString("C  Dee");
    dlg.Item<ListBox>(CSampleDlg::kDefenderList).UserDoubleClick(0);
    dlg.Item<ComboBox>(CSampleDlg::kBox5).UserSelect(1);
    dlg.m_listPlayers.UserFocus();
    dlg.Item<Edit>(CSampleDlg::kTeamName).UserType("Wrens");
    dlg.m_listOffense.UserClickColumn(2);
    dlg.m_listOffense.UserClickItem(1);
    dlg.m_listOffense.UserDoubleClickItem(2);
    dlg.Item<SliderCtrl>(CSampleDlg::kSpeed).UserMove(120);
    EXPECT_EQ(dlg.calls,
              (std::vector<std::string>{"home", "visitor", "swap 0", "box 1236", "focus players", "name Wrens",
                                        "column 2", "row 1", "row 2", "double 2", "speed 99"}));
    EXPECT_EQ(dlg.m_listOffense.GetSelectionMark(), 2);

    // A disabled or hidden button does nothing when pressed.
    dlg.calls.clear();
    dlg.GetDlgItem(CSampleDlg::kHome)->EnableWindow(false);
    dlg.PressButton(CSampleDlg::kHome);
    dlg.GetDlgItem(CSampleDlg::kVisitor)->ShowWindow(SW_HIDE);
    dlg.PressButton(CSampleDlg::kVisitor);
    EXPECT_TRUE(dlg.calls.empty());

    // A file error inside a handler is reported with the standard box; the dialog goes on.
    dlg.Item<ListCtrl>(CSampleDlg::kDefense).InsertColumn(0, "Pos", LVCFMT_LEFT, 42);
    dlg.Item<ListCtrl>(CSampleDlg::kDefense).UserClickColumn(0);
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find("/data/demo.sta"), std::string::npos);
    EXPECT_TRUE(dlg.HasWindow());
    dlg.DestroyWindow();
}

TEST_F(DialogTest, HelpKeyAndContextMenuOpenTheDialogsTopic)
{
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ResetLastHelpRequest();
    dlg.PressHelpKey();
    EXPECT_EQ(LastHelpRequest(), 17);
    ResetLastHelpRequest();
    dlg.RequestContextMenu(CSampleDlg::kPlayerList);
    EXPECT_EQ(LastHelpRequest(), 17);
    EXPECT_EQ(HelpWindowText(), "Help topic 17");
    ResetLastHelpRequest();
    dlg.SetContextMenuHelp(false);
    dlg.RequestContextMenu(0);
    EXPECT_EQ(LastHelpRequest(), -1);
    dlg.DestroyWindow();
}

// Help asked from a modal dialog comes in front of it and takes input; after the dialog, help
// from the main window is a window of its own again.
TEST_F(DialogTest, HelpOfAModalDialogComesOverItAndTakesInput)
{
    CSampleDlg dlg;
    bool usable = false;
    PostCall([&] {
        dlg.PressHelpKey();
        usable = HelpWindowUsable();
        dlg.PressButton(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(usable);
    ShowHelpContents();
    EXPECT_TRUE(HelpWindowUsable());
    EXPECT_EQ(HelpWindowText(), "Contents");
}

TEST_F(DialogTest, RadioButtonsOfAGroupExcludeEachOther)
{
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.IsDlgButtonChecked(CSampleDlg::kInjStat), 1);
    dlg.Item<Button>(CSampleDlg::kInjNone).Click();
    EXPECT_EQ(dlg.IsDlgButtonChecked(CSampleDlg::kInjNone), 1);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CSampleDlg::kInjStat), 0);
    // A click on the checked button leaves it checked, on the screen as in the dialog, by
    // the program's click and by a person's.
    dlg.Item<Button>(CSampleDlg::kInjNone).Click();
    EXPECT_EQ(dlg.IsDlgButtonChecked(CSampleDlg::kInjNone), 1);
    EXPECT_TRUE(ShownChecked(dlg.Item<Button>(CSampleDlg::kInjNone)));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ClickDlgItem(dlg, CSampleDlg::kInjNone));
    EXPECT_EQ(dlg.IsDlgButtonChecked(CSampleDlg::kInjNone), 1);
    EXPECT_TRUE(ShownChecked(dlg.Item<Button>(CSampleDlg::kInjNone)));
    EXPECT_FALSE(ShownChecked(dlg.Item<Button>(CSampleDlg::kInjStat)));
    dlg.Item<Button>(CSampleDlg::kCareer).Click();
    dlg.Item<Button>(CSampleDlg::kCareer).Click();
    dlg.Item<Button>(CSampleDlg::kCareer).Click();
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_nInjuries, 0);
    EXPECT_FALSE(dlg.m_bCareer);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, ListViewShowsColumnsRowsAndColours)
{
    CSampleDlg dlg;
    RecordingList recording;
    ASSERT_TRUE(dlg.Create());
    // The sample binds its own member; bind a recording one to the other report list.
    dlg.Bind(CSampleDlg::kDefense, recording);
    recording.InsertColumn(0, "Pos", LVCFMT_LEFT, 42);
    recording.InsertColumn(1, "Defense", LVCFMT_CENTER, 96);
    for (int i = 0; i < 4; ++i) {
        recording.InsertItem(i, "r" + std::to_string(i));
        recording.SetItemText(i, 1, "d" + std::to_string(i));
    }
    recording.SetBkColor(Rgb(253, 236, 170));
    EXPECT_EQ(recording.GetColumnCount(), 2);
    EXPECT_EQ(recording.GetColumnWidth(1), 96);
    EXPECT_EQ(recording.GetColumn(1).format, LVCFMT_CENTER);
    EXPECT_EQ(recording.GetItemText(3, 1), "d3");
    EXPECT_EQ(recording.GetBkColor(), Rgb(253, 236, 170));
    EXPECT_EQ(dlg.m_listOffense.GetItemCount(), 3);
    EXPECT_EQ(dlg.m_listOffense.GetItemText(2, 2), "58");

    // Painting asks the list for every visible row.
    TempDir dir;
    ASSERT_TRUE(GrabToPng(dlg, dir.File("dlg.png")));
    EXPECT_EQ(recording.drawn, (std::vector<int>{0, 1, 2, 3}));
    const Rect r0 = recording.GetItemRect(0, LVIR_BOUNDS), r1 = recording.GetItemRect(1, LVIR_BOUNDS);
    EXPECT_EQ(r1.top - r0.top, recording.GetRowHeight());
    EXPECT_EQ(r0.Width(), 42 + 96);
    EXPECT_EQ(recording.GetItemRect(0, LVIR_LABEL).Width(), 42);

    // Single selection: a click moves the one selected row.
    recording.ModifyStyle(0, kSingleSel);
    recording.UserClickItem(1);
    recording.UserClickItem(3);
    EXPECT_EQ(recording.GetSelectedCount(), 1);
    EXPECT_EQ(recording.GetNextItem(-1, LVIS_SELECTED), 3);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, GrabbedDialogIsAPngOfItsSize)
{
    struct TestApp : Application {
    } app;
    app.SetDialogBkColor(Rgb(238, 200, 142));
    CSampleDlg dlg;
    dlg.UseReportColors();
    ASSERT_TRUE(dlg.Create());
    TempDir dir;
    ASSERT_TRUE(GrabToPng(dlg, dir.File("sample.png")));
    const std::string png = ReadWholeFile(dir.File("sample.png"));
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto be32 = [&](size_t at) {
        return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 | (unsigned char)png[at + 2] << 8 |
               (unsigned char)png[at + 3];
    };
    EXPECT_EQ(int(be32(16)), dlg.GetClientRect().Width());
    EXPECT_EQ(int(be32(20)), dlg.GetClientRect().Height());
    if (const char* keep = std::getenv("KOR_KEEP_GRAB"))
        WriteWholeFile(keep, png);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, ToolkitMessageBoxCarriesTheTitleAndAnswers)
{
    struct TestApp : Application {
    } app;
    app.m_strAppName = "Corvane Basketball";
    IPrompt* before = CurrentPrompt();
    InstallToolkitPrompt();
    std::string text, caption;
    PostCall([&] {
        text = ActiveMessageBoxText();
        caption = ActiveMessageBoxCaption();
        AnswerActiveMessageBox(IdNo);
    });
    const int answer = Prompt("Are you sure you want to cancel?", MbYesNo, MbIconQuestion);
    SetPrompt(before);
    EXPECT_EQ(answer, IdNo);
    EXPECT_EQ(text, "Are you sure you want to cancel?");
    EXPECT_EQ(caption, "Corvane Basketball");
}

TEST_F(DialogTest, ToolkitMessageBoxIsWideEnoughForItsCaption)
{
    struct TestApp : Application {
    } app;
    app.m_strAppName = "Corvane Basketball";
    IPrompt* before = CurrentPrompt();
    InstallToolkitPrompt();
    bool cut = true;
    int width = 0;
    PostCall([&] {
        cut = ActiveMessageBoxCaptionCut();
        width = ActiveMessageBoxWidth();
        AnswerActiveMessageBox(IdOk);
    });
    Prompt("Done.");
    SetPrompt(before);
    EXPECT_FALSE(cut);
    // A window manager's title bar of a common desktop theme: the caption in bold "Sans" of 8
    // points (11 pixels), an icon and three buttons of 22 pixels with their spacing, the
    // label's margins. The short message's box leaves it the room to show the caption whole.
    const FontSpec title{"Sans", -11, 700};
    const int needed = CurrentBackend()->TextExtent(title, app.m_strAppName).cx + 4 * 22 + 2 * 12;
    EXPECT_GE(width, needed);
}

TEST_F(DialogTest, ScriptedPromptRecordsAndAnswers)
{
    ScriptedPrompt prompt;
    prompt.Answer(IdNo);
    EXPECT_EQ(Prompt("Delete the league?", MbYesNo), IdNo);
    EXPECT_EQ(Prompt("Saved.", MbOk), IdOk);
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{"Delete the league?", "Saved."}));
}

// A name too long for a read-only box, a push button or the title bar gives way: each shows it
// cut with an ellipsis (the box and the button whole in their tip) and keeps it whole.
TEST_F(DialogTest, NamesGiveWayInReadOnlyBoxesButtonsAndTheTitle)
{
    const DialogTemplate tmpl{900,
                              "",
                              {120, 60},
                              {"Arial", 8},
                              kSystemMenu | kModalFrame,
                              {{EditBox, 1001, 5, 5, 80, 12, "", kReadOnly | kBorder | kCenter},
                               {PushButton, 1002, 5, 22, 80, 14, "", kTabStop},
                               {EditBox, 1003, 5, 40, 80, 12, "", kReadOnly | kBorder}}};
    Dialog dlg(tmpl);
    ASSERT_TRUE(dlg.Create());
    const std::string name(32, 'W');
    dlg.SetTextGivesWay();
    dlg.SetWindowText(name + " - Tidewater Hall");
    dlg.SetDlgItemText(1001, name);
    dlg.SetDlgItemText(1002, "Ranked by " + name + " staff");
    dlg.GetDlgItem(1001)->SetTextGivesWay();
    dlg.GetDlgItem(1002)->SetTextGivesWay();
    // A short name stands whole.
    dlg.GetDlgItem(1003)->SetTextGivesWay();
    dlg.SetDlgItemText(1003, "Harlow");
    dlg.ShowWindow(SW_SHOW);
    PumpMessages();
    for (const CutText& cut : CutTexts(dlg))
        ADD_FAILURE() << "control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has "
                      << cut.room;
    EXPECT_EQ(dlg.GetWindowText(), name + " - Tidewater Hall");
    EXPECT_EQ(dlg.GetDlgItemText(1001), name);
    EXPECT_EQ(dlg.GetDlgItemText(1002), "Ranked by " + name + " staff");
    const std::string ellipsis = "\xE2\x80\xA6";
    for (int id : {1001, 1002}) {
        const std::string shown = ShownText(*dlg.GetDlgItem(id));
        ASSERT_GT(shown.size(), ellipsis.size()) << id;
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << id;
    }
    EXPECT_EQ(ShownText(*dlg.GetDlgItem(1003)), "Harlow");
    dlg.DestroyWindow();
}
