#pragma once
#include "framework/Gdi.h"
#include "framework/PropertySheet.h"
#include "reports/ContractPage.h"
#include "reports/Page.h"
#include "reports/PropStats.h"
#include "reports/ScoutDlg.h"

#include <string>

// The player report sheet: "Player Ratings", "Season Stats", "Year by Year Stats" and
// "Contract Information" about one player. Its opener (OpenPlayerReport) builds it on the heap,
// removes the pages it does not want, fills the pages it keeps and runs it modally; the sheet
// itself only builds and decorates its pages.
class CPropSheet : public fw::PropertySheet {
public:
    // Page indices before any removal.
    enum PageIndex : int { kRatingsPage = 0, kStatsPage = 1, kYearsPage = 2, kContractPage = 3 };

    CPropSheet(const std::string& caption, fw::Wnd* parent, int firstPage);
    ~CPropSheet() override;

    CPage m_pageYears;
    CScoutDlg m_pageRatings;
    CPropStats m_pageStats;
    CContractPage m_pageContract;
    fw::Font m_tabFont;
    // Set by training camp's callers; nothing in the sheet reads it.
    int m_nDisplayMode = 0;

    // True while `page` is one of the sheet's pages (the opener fills only those).
    bool HasPage(const fw::PropertyPage& page) const;

    bool OnInitDialog() override;
};

// Every page, when first shown, leaves the sheet a single "Exit" button.
void ShowExitOnly(fw::PropertyPage& page);
