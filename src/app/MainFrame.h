#pragma once
#include "framework/FrameWnd.h"
#include "framework/Gdi.h"

class CKorDoc;

// The program's top-level window: a maximized single-document frame with a fixed border, the
// menu and keys of resource 128, a dockable toolbar of fifteen commands and a status bar.
class CMainFrame : public fw::FrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    bool PreCreateWindow(fw::CreateStruct& cs) override;
    int OnCreate() override;
    // While a long job shows its progress window, commands and closing wait for it.
    // While no league is open, commands that need one are greyed and refused.
    bool OnCmdMsg(const fw::Notify& n) override;
    bool OnUpdateCmdUI(fw::CmdUI& ui) override;
    void OnClose() override;

    fw::ToolBar& ToolBarWnd() { return m_wndToolBar; }
    fw::StatusBar& StatusBarWnd() { return m_wndStatusBar; }

private:
    CKorDoc* Document();
    fw::Bitmap m_bmpToolBar;
    fw::StatusBar m_wndStatusBar;
    fw::ToolBar m_wndToolBar;
};
