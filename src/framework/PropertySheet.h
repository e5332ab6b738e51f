#pragma once
#include "framework/Dialog.h"

#include <functional>
#include <string>
#include <vector>

// Tabbed property sheets. Pages are dialogs from templates; a page's window (and its
// OnInitDialog) is made when the page is first shown. The sheet has the buttons OK (IDOK),
// Cancel (IDCANCEL) and Help (IDHELP, hidden unless asked for) and no Apply button; GetDlgItem
// on the sheet reaches them to hide or rename them.
namespace fw {

class PropertySheet;

class PropertyPage : public Dialog {
public:
    PropertyPage(const DialogTemplate& tmpl, const HandlerTable& handlers, int helpTopic = 0);
    explicit PropertyPage(const DialogTemplate& tmpl, int helpTopic = 0);
    ~PropertyPage() override;
    PropertySheet* GetParentSheet() const { return m_pSheet; }
    const std::string& Caption() const { return Template().caption; }
    // Called each time the page becomes the shown one (after OnInitDialog the first time).
    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return UpdateData(true); }
    bool WasShown() const { return m_bShown; }
    // A page does not close anything itself: the sheet's buttons do.
    void OnOK() override {}
    void OnCancel() override {}
    // Escape, and Enter without a default button of the page's own, go to the sheet.
    bool OnKeyDown(int key, int modifiers) override;

private:
    friend class PropertySheet;
    PropertySheet* m_pSheet = nullptr;
    bool m_bShown = false;
};

class PropertySheet : public Wnd {
public:
    PropertySheet(const std::string& caption, Wnd* parent = nullptr, int firstPage = 0);
    ~PropertySheet() override;
    void AddPage(PropertyPage& page);
    void RemovePage(int index);  // by current index; the others move up
    int GetPageCount() const { return int(m_pages.size()); }
    PropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return m_nActive; }
    PropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    bool SetActivePage(int index);
    void SetNoApplyButton() {}  // there never is one
    void SetHelpButton(bool shown) { m_bHelpButton = shown; }
    void SetTabFont(const Font* font);
    const Font* TabFont() const { return m_pTabFont; }

    // IDOK or IDCANCEL; -1 without a toolkit. Under a sheet script (SetSheetScript) the sheet and
    // its first page are made but not shown, the script runs, and the sheet closes.
    int DoModal();
    void EndDialog(int result);
    Wnd* GetDlgItem(int id) const override;  // IDOK, IDCANCEL, IDHELP buttons
    Button& GetButton(int id);

    virtual bool OnInitDialog() { return true; }
    virtual void OnOK();  // every shown page's OnOK, then close with IDOK
    virtual void OnCancel();
    bool OnNotify(const Notify& n) override;
    bool Realize() override;

    // Helps tests.
    void PressButton(int id);
    // backend
    void CloseRequested() { OnCancel(); }
    bool IsModalRunning() const { return m_bInModal; }
    int HelpButtonShown() const { return m_bHelpButton; }
    Size PageAreaSize() const;  // pixels: the largest page

private:
    friend class PropertyPage;
    std::vector<PropertyPage*> m_pages;
    int m_nActive = 0;
    bool m_bHelpButton = false;
    bool m_bInModal = false;
    bool m_bScripted = false;
    bool m_bEnded = false;
    int m_nResult = 0;
    const Font* m_pTabFont = nullptr;
    Button m_ok, m_cancel, m_help;
};

// Modal runs of sheets in tests: while a script is installed, DoModal makes the sheet (on the
// offscreen platform) with its first page, calls the script instead of showing it, and returns
// the result of the button the script pressed (OK or Cancel, with the pages' data exchange and
// handlers run as in a window); a script that presses neither gives its own return value.
using SheetScript = std::function<int(PropertySheet&)>;
void SetSheetScript(SheetScript script);

}  // namespace fw
