/*
 * Runs a tabbed sheet over pages it does not own: m_pages holds plain pointers, and whichever of
 * page and sheet is destroyed first clears the link in the other. DoModal realizes the sheet, runs
 * the installed script or the peer's modal loop, and returns the result that EndDialog stored.
 * SetActivePage makes a page's window when it is first shown and marks it with m_bShown; OnOK and
 * OnCancel reach only the marked pages. Button clicks arrive through OnNotify.
 */
#include "framework/PropertySheet.h"

#include "framework/Backend.h"
#include "framework/Help.h"

#include <algorithm>

namespace fw {

namespace {
SheetScript g_sheetScript;
}  // namespace

void SetSheetScript(SheetScript script) { g_sheetScript = std::move(script); }

PropertyPage::PropertyPage(const DialogTemplate& tmpl, const HandlerTable& handlers, int helpTopic)
    : Dialog(tmpl, handlers, helpTopic)
{
    SetKind(WndKind::PropertyPage);
}

PropertyPage::PropertyPage(const DialogTemplate& tmpl, int helpTopic) : Dialog(tmpl, helpTopic)
{
    SetKind(WndKind::PropertyPage);
}

PropertyPage::~PropertyPage()
{
    // Pages are often members of the sheet's own class and go before it.
    if (m_pSheet) {
        auto& pages = m_pSheet->m_pages;
        pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
        m_pSheet = nullptr;
    }
}

bool PropertyPage::OnKeyDown(int key, int modifiers)
{
    // A page outside a sheet, and a key pressed with a modifier, get the plain Dialog handling.
    if (m_pSheet && modifiers == ModNone) {
        if (key == KeyEscape) {
            m_pSheet->CloseRequested();
            return true;
        }
        const auto& children = Children();
        const bool ownDefault = std::any_of(children.begin(), children.end(), [](const Wnd* c) {
            return c->Kind() == WndKind::PushButton && (c->GetStyle() & kDefault);
        });
        if (key == KeyReturn && !ownDefault) {
            m_pSheet->PressButton(IDOK);
            return true;
        }
    }
    return Dialog::OnKeyDown(key, modifiers);
}

PropertySheet::PropertySheet(const std::string& caption, Wnd* parent, int firstPage) : m_nActive(firstPage)
{
    (void)parent;
    SetKind(WndKind::PropertySheet);
    StoreText(caption);
    // The buttons exist from construction on, so callers can rename or hide them before DoModal.
    m_ok.Create("OK", kDefault | kTabStop, Rect{}, this, IDOK);
    m_cancel.Create("Cancel", kTabStop, Rect{}, this, IDCANCEL);
    m_help.Create("Help", kTabStop | kHidden, Rect{}, this, IDHELP);
}

PropertySheet::~PropertySheet()
{
    DestroyWindow();
    // Pages may outlive the sheet; with the link cleared, their destructors do not reach into an
    // m_pages that is gone.
    for (PropertyPage* p : m_pages)
        if (p->m_pSheet == this) {
            p->SetParentOnly(nullptr);
            p->m_pSheet = nullptr;
        }
}

void PropertySheet::AddPage(PropertyPage& page)
{
    // Only the address is stored, so the page must stay where it is while it belongs to the sheet.
    // Its window waits for SetActivePage.
    page.m_pSheet = this;
    page.m_bShown = false;
    page.SetParentOnly(this);
    m_pages.push_back(&page);
    PushToPeer(APages);
}

void PropertySheet::RemovePage(int index)
{
    if (index < 0 || index >= int(m_pages.size()))
        return;
    PropertyPage* p = m_pages[size_t(index)];
    p->DestroyWindow();
    p->m_bCreated = false;
    p->SetParentOnly(nullptr);
    p->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + index);
    // Keeps the same page active where possible. With four pages and 2 active, removing page 0
    // makes the active index 1, the same page; removing page 2 leaves the index at 2, now the page
    // that followed. If the last page was active and goes, the one before it takes over.
    if (m_nActive >= int(m_pages.size()))
        m_nActive = std::max(0, int(m_pages.size()) - 1);
    else if (index < m_nActive)
        --m_nActive;
    PushToPeer(APages);
    // The index equals m_nActive here, so no page is asked to give up its place; the page gets a
    // window if it has none yet.
    if (HasWindow() && !m_pages.empty())
        SetActivePage(m_nActive);
}

PropertyPage* PropertySheet::GetPage(int index) const
{
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)] : nullptr;
}

bool PropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= int(m_pages.size()))
        return false;
    // The page being left can refuse, by default when UpdateData fails, and then stays active.
    // Passing the current index skips this question, which Realize and RemovePage rely on.
    if (HasWindow() && index != m_nActive)
        if (PropertyPage* old = GetPage(m_nActive))
            if (old->HasWindow() && !old->OnKillActive())
                return false;
    // Before the sheet has a window only the index is noted, and Realize shows that page later.
    m_nActive = index;
    PropertyPage* page = m_pages[size_t(index)];
    if (HasWindow()) {
        if (!page->HasWindow()) {
            // Pages are made when first shown.
            page->m_bCreated = true;
            page->m_bShown = true;
            page->Realize();
        }
        PushToPeer(ASelection, index);
        page->OnSetActive();
    }
    return true;
}

void PropertySheet::SetTabFont(const Font* font)
{
    m_pTabFont = font;
    PushToPeer(AFont);
}

bool PropertySheet::Realize()
{
    if (!CurrentBackend())
        return false;
    if (!Wnd::Realize())
        return false;
    // Runs before the first page is shown by the code below, so an override can still add pages.
    OnInitDialog();
    // The first page given to the constructor is not checked there: 5 in a sheet of three pages
    // opens page 2.
    if (!m_pages.empty())
        SetActivePage(std::clamp(m_nActive, 0, int(m_pages.size()) - 1));
    return true;
}

int PropertySheet::DoModal()
{
    // Running a copy keeps the function alive if the script itself calls SetSheetScript.
    SheetScript script = g_sheetScript;
    if (!script && !CurrentBackend())
        return -1;
    m_bCreated = true;
    // Cancel is the result when the sheet cannot be made or its loop ends without EndDialog.
    m_nResult = IDCANCEL;
    m_bEnded = false;
    // Forgets the pages shown in an earlier run, which would otherwise get this run's OnOK or
    // OnCancel.
    for (PropertyPage* p : m_pages)
        p->m_bShown = false;
    m_bInModal = true;
    if (script) {
        m_bScripted = true;
        Realize();  // without a toolkit the script sees the sheet unmade
        const int returned = script(*this);
        m_bScripted = false;
        // A button that ended the sheet wins over the script's return value: a script that presses
        // OK and returns IDCANCEL still gives IDOK.
        if (!m_bEnded)
            m_nResult = returned;
    } else if (Realize() && m_pPeer) {
        m_pPeer->RunModal();
    }
    m_bInModal = false;
    DestroyWindow();
    for (PropertyPage* p : m_pages)
        p->m_bCreated = false;
    return m_nResult;
}

void PropertySheet::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
    // Under a script no modal loop was started, so there is none to end; DoModal picks up the
    // stored result.
    if (m_bInModal && !m_bScripted && m_pPeer)
        m_pPeer->EndModal(result);
}

Wnd* PropertySheet::GetDlgItem(int id) const
{
    switch (id) {
    case IDOK: return const_cast<Button*>(&m_ok);
    case IDCANCEL: return const_cast<Button*>(&m_cancel);
    case IDHELP: return const_cast<Button*>(&m_help);
    default: return Wnd::GetDlgItem(id);
    }
}

// The id must be that of a Button, as the cast is not checked.
Button& PropertySheet::GetButton(int id) { return *static_cast<Button*>(GetDlgItem(id)); }

void PropertySheet::OnOK()
{
    // Only the active page is asked here, since the others were asked when they were left. A
    // refusal keeps the sheet open before any page's OnOK has run.
    if (PropertyPage* active = GetActivePage())
        if (active->HasWindow() && !active->OnKillActive())
            return;
    for (PropertyPage* p : m_pages)
        if (p->m_bShown)
            p->OnOK();
    EndDialog(IDOK);
}

void PropertySheet::OnCancel()
{
    // No page is asked through OnKillActive, so invalid input cannot block cancelling.
    for (PropertyPage* p : m_pages)
        if (p->m_bShown)
            p->OnCancel();
    EndDialog(IDCANCEL);
}

bool PropertySheet::OnNotify(const Notify& n)
{
    // What OnCmdMsg handles does not reach the default actions of the buttons below.
    if (OnCmdMsg(n))
        return true;
    if (n.code == Clicked || n.code == Command) {
        if (n.id == IDOK) {
            OnOK();
            return true;
        }
        if (n.id == IDCANCEL) {
            OnCancel();
            return true;
        }
        if (n.id == IDHELP) {
            if (PropertyPage* p = GetActivePage())
                p->OnHelpInfo();
            return true;
        }
    }
    if (n.code == HelpRequest) {
        ShowHelpContents();
        return true;
    }
    return false;
}

void PropertySheet::PressButton(int id)
{
    if (auto* b = dynamic_cast<Button*>(GetDlgItem(id)))
        b->Click();
}

Size PropertySheet::PageAreaSize() const
{
    Size s{0, 0};
    // Width and height are taken separately and over all pages, shown or not: pages of 200x100 and
    // 150x180 pixels give 200x180, which holds either.
    for (PropertyPage* p : m_pages) {
        Rect r = DialogUnitsToPixels(Rect{0, 0, p->Template().size.cx, p->Template().size.cy}, p->BaseUnits());
        s.cx = std::max(s.cx, r.Width());
        s.cy = std::max(s.cy, r.Height());
    }
    return s;
}

}  // namespace fw
