#include "FwTest.h"
#include "support/ScriptedPrompt.h"

#include "framework/PropertySheet.h"

using namespace fw;

namespace {

const DialogTemplate kStatsPage{282,
                                "Season Stats",
                                {426, 105},
                                {"Arial", 8},
                                kChildPage,
                                {{ListView, 1304, 0, 7, 426, 75, "", kOwnerDraw | kBorder},
                                 {EditBox, 1631, 98, 87, 40, 14, "", kAutoHScroll | kHidden},
                                 {PushButton, 1393, 0, 87, 96, 14, "Click to Save Injury as -->", kHidden}}};
const DialogTemplate kContractPage{
    283, "Contract Information", {300, 90}, {"Arial", 8}, kChildPage, {{StaticText, 1500, 10, 10, 100, 8, "Contract"}}};

class CountingPage : public PropertyPage {
public:
    explicit CountingPage(const DialogTemplate& t) : PropertyPage(t) {}
    int inits = 0, activations = 0, oks = 0;
    bool OnInitDialog() override
    {
        ++inits;
        PropertyPage::OnInitDialog();
        // Every page shows a single "Exit" button below the tabs.
        GetParentSheet()->GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
        GetParentSheet()->GetDlgItem(IDHELP)->ShowWindow(SW_HIDE);
        GetParentSheet()->GetDlgItem(IDOK)->SetWindowText("Exit");
        return true;
    }
    bool OnSetActive() override
    {
        ++activations;
        return true;
    }
    void OnOK() override { ++oks; }
};

}  // namespace

class PropertySheetTest : public ToolkitTest {};

TEST_F(PropertySheetTest, PagesAreMadeWhenFirstShownAndRemovedByIndex)
{
    CountingPage ratings(kContractPage), stats(kStatsPage), years(kContractPage), contract(kContractPage);
    PropertySheet sheet("PG Penhallow - Wrens", nullptr, 0);
    for (CountingPage* p : {&ratings, &stats, &years, &contract})
        sheet.AddPage(*p);
    sheet.SetNoApplyButton();
    sheet.RemovePage(1);  // indices shift after each removal
    sheet.RemovePage(0);
    ASSERT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetPage(0), &years);

    int shownFirst = -1, initsOfSecond = -1;
    bool cancelHidden = false;
    std::string okText;
    PostCall([&] {
        shownFirst = years.inits;
        initsOfSecond = contract.inits;
        cancelHidden = !sheet.GetDlgItem(IDCANCEL)->IsWindowVisible();
        okText = sheet.GetDlgItem(IDOK)->GetWindowText();
        sheet.SetActivePage(1);
        sheet.SetActivePage(0);
        sheet.SetActivePage(1);
        sheet.PressButton(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(shownFirst, 1);
    EXPECT_EQ(initsOfSecond, 0);
    EXPECT_EQ(contract.inits, 1);
    EXPECT_EQ(contract.activations, 2);
    EXPECT_EQ(ratings.inits + stats.inits, 0);
    EXPECT_TRUE(cancelHidden);
    EXPECT_EQ(okText, "Exit");
    EXPECT_EQ(years.oks, 1);
    EXPECT_EQ(contract.oks, 1);
}

TEST_F(PropertySheetTest, PagesOwnedByTheSheetsClassGoFirst)
{
    // As the player report sheet holds its pages: members of the derived sheet.
    struct CPropSheet : PropertySheet {
        CPropSheet() : PropertySheet("PG Penhallow"), m_stats(kStatsPage), m_contract(kContractPage)
        {
            AddPage(m_stats);
            AddPage(m_contract);
        }
        CountingPage m_stats, m_contract;
    };
    auto sheet = std::make_unique<CPropSheet>();
    PostCall([&] { sheet->PressButton(IDOK); });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(sheet->m_stats.inits, 1);
    sheet.reset();  // no page is touched after it is gone (the sanitizer run checks)
}

TEST_F(PropertySheetTest, AHiddenInjuryBoxAppearsWhenShown)
{
    CountingPage stats(kStatsPage);
    PropertySheet sheet("", nullptr, 0);
    sheet.AddPage(stats);
    bool before = true, after = false;
    PostCall([&] {
        before = stats.GetDlgItem(1631)->IsWindowVisible();
        stats.GetDlgItem(1631)->ShowWindow(SW_SHOW);
        stats.GetDlgItem(1631)->SetFocus();
        after = stats.GetDlgItem(1631)->IsWindowVisible() && stats.GetDlgItem(1631)->HasFocus();
        sheet.PressButton(IDCANCEL);  // hidden by the page: nothing happens
        sheet.CloseRequested();       // the close box or Escape
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
}

namespace {

const DialogTemplate kFigurePage{290,          "Figures",  {200, 60},
                                 {"Arial", 8}, kChildPage, {{EditBox, 1700, 10, 10, 60, 14, "", kTabStop}}};

// A page whose member travels through its edit box, as a real page's data would.
class FigurePage : public PropertyPage {
public:
    FigurePage() : PropertyPage(kFigurePage) {}
    int figure = 0;
    int oks = 0, cancels = 0;
    void DoDataExchange(DataExchange& dx) override { dx.Int(1700, figure, 0, 99); }
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
};

}  // namespace

class SheetScriptTest : public ToolkitTest {
protected:
    void TearDown() override { SetSheetScript(nullptr); }
};

TEST_F(SheetScriptTest, AScriptPagesTheSheetAndClosesItWithOkOrCancel)
{
    FigurePage first, second;
    first.figure = 7;
    second.figure = 11;
    PropertySheet sheet("Report", nullptr, 0);
    sheet.AddPage(first);
    sheet.AddPage(second);

    std::string shownFirst;
    SetSheetScript([&](PropertySheet& s) {
        EXPECT_EQ(s.GetActiveIndex(), 0);
        EXPECT_TRUE(s.IsModalRunning());
        shownFirst = first.GetDlgItemText(1700);  // its OnInitDialog filled the box
        first.SetDlgItemText(1700, "42");
        EXPECT_TRUE(s.SetActivePage(1));  // leaving the page saves its data
        EXPECT_EQ(first.figure, 42);
        second.SetDlgItemText(1700, "55");
        s.PressButton(IDOK);
        return 12345;  // a pressed button decides the result
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(shownFirst, "7");
    EXPECT_EQ(second.figure, 55);
    EXPECT_EQ(first.oks + second.oks, 2);
    EXPECT_FALSE(sheet.IsModalRunning());

    // Cancel: the data of the shown page stays where it was. A sheet opens again on the page
    // it closed on.
    SetSheetScript([&](PropertySheet& s) {
        EXPECT_EQ(s.GetActiveIndex(), 1);
        s.SetActivePage(0);
        first.SetDlgItemText(1700, "3");
        s.PressButton(IDCANCEL);
        return IDOK;
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(first.figure, 42);
    EXPECT_EQ(first.cancels, 1);

    // A value the page refuses keeps the sheet open on that page: OK does nothing, and the
    // script's own answer stands.
    SetSheetScript([&](PropertySheet& s) {
        s.SetActivePage(0);
        first.SetDlgItemText(1700, "abc");
        s.PressButton(IDOK);
        EXPECT_EQ(s.GetActiveIndex(), 0);
        return IDCANCEL;
    });
    ScriptedPrompt prompt;
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(first.figure, 42);
    EXPECT_FALSE(prompt.texts.empty());
}
