/*
 * Checks the life of the splash window: shown over a frame, closed by input or by time, and
 * suppressed by a command-line option. The splash is reached through static calls, so its instance
 * and enabled flag are shared by the tests. Each test sets the flag before calling Show, then
 * pumps messages until the instance is gone.
 */
#include "app/KorApp.h"
#include "app/SplashWnd.h"
#include "framework/Application.h"
#include "framework/FrameWnd.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace fw;

namespace {

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartToolkitForTests();
        ASSERT_TRUE(m_frame.LoadFrame(0));
    }
    void TearDown() override
    {
        // The static state outlives the fixture, so a splash left by a failed assertion is hidden
        // here, while its parent frame still exists.
        CSplashScreen::Hide();
        CSplashScreen::Enable(false);
    }
    // The posted close runs from the message loop.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            PumpMessages();
    }

    FrameWnd m_frame;
};

TEST_F(SplashTest, AKeyOrMouseButtonPressClosesItAndGoesNoFurther)
{
    for (InputEvent::Kind kind : {InputEvent::KeyDown, InputEvent::MouseDown}) {
        CSplashScreen::Enable(true);
        CSplashScreen::Show(&m_frame);
        CSplashScreen* splash = CSplashScreen::Instance();
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->IsWindowVisible());
        EXPECT_EQ(splash->GetWindowRect().Width(), 520);
        EXPECT_EQ(splash->GetWindowRect().Height(), 317);

        EXPECT_TRUE(CSplashScreen::FilterAppMessage(InputEvent{kind, KeyReturn}));
        // The press hides the window at once, but the object lives until the posted close runs, so
        // the pointer is used only before Settle.
        EXPECT_FALSE(splash->IsWindowVisible());
        Settle();
        EXPECT_EQ(CSplashScreen::Instance(), nullptr);
        // Without a splash window presses go their way.
        EXPECT_FALSE(CSplashScreen::FilterAppMessage(InputEvent{kind, KeyReturn}));
    }
}

TEST_F(SplashTest, TheApplicationLetsTheSplashSeeInputFirst)
{
    CKorApp app;
    CSplashScreen::Enable(true);
    CSplashScreen::Show(&m_frame);
    ASSERT_NE(CSplashScreen::Instance(), nullptr);
    // True means the press was consumed; once the splash is gone, the same key yields false.
    EXPECT_TRUE(app.PreTranslateInput(InputEvent{InputEvent::KeyDown, 'A'}));
    Settle();
    EXPECT_EQ(CSplashScreen::Instance(), nullptr);
    EXPECT_FALSE(app.PreTranslateInput(InputEvent{InputEvent::KeyDown, 'A'}));
}

TEST_F(SplashTest, DisabledByTheCommandLineItNeverShows)
{
    CKorApp app;
    app.SetArguments({"/nologo"});
    CommandLineInfo info;
    app.ParseCommandLine(info);
    CSplashScreen::Enable(info.m_bShowSplash);
    CSplashScreen::Show(&m_frame);
    EXPECT_EQ(CSplashScreen::Instance(), nullptr);
}

TEST_F(SplashTest, ItClosesByItselfAfterItsMoment)
{
    CSplashScreen::Enable(true);
    CSplashScreen::Show(&m_frame);
    ASSERT_NE(CSplashScreen::Instance(), nullptr);
    CSplashScreen::Show(&m_frame);  // at most one
    // The ten seconds are only a cap: the loop ends as soon as the instance is null, and a splash
    // that stays fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (CSplashScreen::Instance() && std::chrono::steady_clock::now() < deadline)
        PumpMessages();
    EXPECT_EQ(CSplashScreen::Instance(), nullptr);
}

}  // namespace
