/*
 * Assembles the player report's four pages into one tabbed sheet and reduces its buttons to a
 * single Exit.
 */
#include "reports/PropSheet.h"

CPropSheet::CPropSheet(const std::string& caption, fw::Wnd* parent, int firstPage)
    : fw::PropertySheet(caption, parent, firstPage)
{
    // The order of these calls sets the page indices, so it must stay that of PageIndex, which
    // openers count by when removing pages.
    AddPage(m_pageRatings);
    AddPage(m_pageStats);
    AddPage(m_pageYears);
    AddPage(m_pageContract);
}

CPropSheet::~CPropSheet() = default;

// Compares addresses, so a page that was removed gives false although its member object still
// exists.
bool CPropSheet::HasPage(const fw::PropertyPage& page) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) == &page)
            return true;
    return false;
}

bool CPropSheet::OnInitDialog()
{
    fw::PropertySheet::OnInitDialog();
    m_tabFont.Create("Arial", 14, 100);
    SetTabFont(&m_tabFont);
    return true;
}

void ShowExitOnly(fw::PropertyPage& page)
{
    fw::PropertySheet* sheet = page.GetParentSheet();
    if (!sheet)
        return;
    sheet->GetDlgItem(fw::IDCANCEL)->ShowWindow(fw::SW_HIDE);
    sheet->GetDlgItem(fw::IDHELP)->ShowWindow(fw::SW_HIDE);
    sheet->GetDlgItem(fw::IDOK)->SetWindowText("Exit");
}
