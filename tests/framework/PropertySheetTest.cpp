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
    PropertySheet sheet("PG Ann Arbor - Hawks", nullptr, 0);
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
        CPropSheet() : PropertySheet("PG Ann Arbor"), m_stats(kStatsPage), m_contract(kContractPage)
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
