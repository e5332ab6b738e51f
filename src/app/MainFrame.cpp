#include "app/MainFrame.h"

#include "app/Resource.h"
#include "app/SplashWnd.h"
#include "doc/KorDoc.h"
#include "view/KorView.h"
#include "view/ProgressDlg.h"

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() { DestroyWindow(); }

bool CMainFrame::PreCreateWindow(fw::CreateStruct& cs)
{
    // A fixed border with minimize and maximize boxes, shown maximized. The title is the
    // program's own ("CORVANE BASKETBALL - " and the league); the document adds nothing to it.
    cs.style = fw::kThinBorder | fw::kMinimizeBox | fw::kMaximizeBox;
    cs.maximized = true;
    cs.title = "CORVANE BASKETBALL";
    return fw::FrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate()
{
    if (fw::FrameWnd::OnCreate() == -1)
        return -1;

    if (!m_wndToolBar.Create(this, fw::ID_VIEW_TOOLBAR) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this, fw::ID_VIEW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(
            {fw::ID_SEPARATOR, fw::ID_INDICATOR_CAPS, fw::ID_INDICATOR_NUM, fw::ID_INDICATOR_SCRL}))
        return -1;

    m_wndToolBar.EnableDocking(fw::DockAny);
    EnableDocking(fw::DockAny);
    DockControlBar(&m_wndToolBar, fw::DockTop);

    // The toolbar's pictures: fifteen 32 x 32 images in colour.
    if (m_bmpToolBar.LoadBitmap(IDB_TOOLBAR))
        m_wndToolBar.SetImageStrip(m_bmpToolBar);

    CSplashScreen::Show(this);
    return 0;
}

bool CMainFrame::OnCmdMsg(const fw::Notify& n)
{
    // The job runs in this thread and pumps the window's events; nothing may start meanwhile.
    if (CProgressDlg::IsActive())
        return true;
    if (CKorDoc* doc = Document(); doc && doc->RefusedWithoutLeague(n))
        return true;
    return fw::FrameWnd::OnCmdMsg(n);
}

bool CMainFrame::OnUpdateCmdUI(fw::CmdUI& ui)
{
    if (CKorDoc* doc = Document(); doc && doc->m_bNoLeague && CKorDoc::NeedsLeague(ui.m_nID)) {
        ui.Enable(false);
        return true;
    }
    return fw::FrameWnd::OnUpdateCmdUI(ui);
}

CKorDoc* CMainFrame::Document()
{
    auto* view = dynamic_cast<CKorView*>(GetActiveView());
    return view ? view->GetDocument() : nullptr;
}

void CMainFrame::OnClose()
{
    if (CProgressDlg::IsActive())
        return;
    fw::FrameWnd::OnClose();
}
