/*
 * Runs the start-up picture from creation to self-deletion through one static pointer. Show sets
 * it; the timer and the input filter both lead to HideLater, which hides the window and posts Hide
 * to delete it. The destructor clears the pointer, so a deleted splash is not reached again.
 */
#include "app/SplashWnd.h"

#include "app/Resource.h"
#include "framework/DC.h"

bool CSplashScreen::s_bShowSplashWnd = false;
CSplashScreen* CSplashScreen::s_pSplashWnd = nullptr;

void CSplashScreen::Show(fw::Wnd* parent)
{
    if (!s_bShowSplashWnd || s_pSplashWnd)
        return;
    s_pSplashWnd = new CSplashScreen;
    if (!s_pSplashWnd->Create(parent)) {
        // The destructor resets s_pSplashWnd, so a later Show can try again.
        delete s_pSplashWnd;
        return;
    }
    s_pSplashWnd->UpdateWindow();
}

bool CSplashScreen::Create(fw::Wnd* parent)
{
    if (!m_bitmap.LoadBitmap(IDB_SPLASH))
        return false;
    const fw::Size size = m_bitmap.GetSize();
    if (!CreateWindowOf(fw::WndKind::Popup, "", 0, fw::Rect{0, 0, size.cx, size.cy}, parent, 0) || !HasWindow())
        return false;
    CenterWindow();
    SetTimer(kTimerId, kShowMilliseconds);
    return true;
}

CSplashScreen::~CSplashScreen()
{
    DestroyWindow();
    if (s_pSplashWnd == this)
        s_pSplashWnd = nullptr;
    m_bitmap.DeleteObject();
}

void CSplashScreen::OnPaint(fw::DC& dc) { dc.DrawBitmap(m_bitmap, 0, 0); }

void CSplashScreen::OnTimer(int id)
{
    if (id == kTimerId)
        HideLater();
}

bool CSplashScreen::FilterAppMessage(const fw::InputEvent& input)
{
    if (!s_pSplashWnd)
        return false;
    if (input.kind != fw::InputEvent::KeyDown && input.kind != fw::InputEvent::MouseDown)
        return false;
    // Until the posted Hide runs, further presses are swallowed too, though the window is already
    // hidden.
    HideLater();
    return true;
}

void CSplashScreen::HideLater()
{
    CSplashScreen* splash = s_pSplashWnd;
    // A timer tick and a press may both come before Hide runs; the flag lets only the first post
    // it.
    if (!splash || splash->m_bHiding)
        return;
    splash->m_bHiding = true;
    splash->ShowWindow(fw::SW_HIDE);
    fw::PostCall([] { Hide(); });
}

void CSplashScreen::Hide()
{
    CSplashScreen* splash = s_pSplashWnd;
    if (!splash)
        return;
    delete splash;  // destroys the window; the instance ends with it
    if (fw::Application* app = fw::App(); app && app->m_pMainWnd)
        app->m_pMainWnd->UpdateWindow();
}
