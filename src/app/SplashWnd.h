#pragma once
#include "framework/Application.h"
#include "framework/Gdi.h"
#include "framework/Wnd.h"

// The picture shown over the main frame for a moment at start-up. It closes after 750 ms or at
// the first key or mouse-button press, which it consumes. At most one exists; it deletes itself
// when it closes.
class CSplashScreen : public fw::Wnd {
public:
    static constexpr int kTimerId = 1;
    static constexpr int kShowMilliseconds = 750;

    // The command line's choice; nothing shows until this is called with true.
    static void Enable(bool enable) { s_bShowSplashWnd = enable; }
    static bool IsEnabled() { return s_bShowSplashWnd; }
    // Shows the splash over `parent` unless disabled or already up.
    static void Show(fw::Wnd* parent);
    // Called with every key and mouse-button press before anything else sees it: true when the
    // splash took it (the splash then closes).
    static bool FilterAppMessage(const fw::InputEvent& input);
    // Closes the splash now and repaints the main window.
    static void Hide();
    static CSplashScreen* Instance() { return s_pSplashWnd; }

    ~CSplashScreen() override;
    void OnPaint(fw::DC& dc) override;
    void OnTimer(int id) override;

private:
    CSplashScreen() = default;
    bool Create(fw::Wnd* parent);
    // Closes it once the event that asked for it is over (a window is never destroyed from
    // inside its own timer or input).
    static void HideLater();

    fw::Bitmap m_bitmap;
    bool m_bHiding = false;

    static bool s_bShowSplashWnd;
    static CSplashScreen* s_pSplashWnd;
};
