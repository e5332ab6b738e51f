#pragma once
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/TestDriver.h"
#include "support/LeagueFixture.h"
#include "view/FullRowListCtrl.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

// The real game screen on a 1024 x 768 screen: the main frame, the view and a loaded fixture
// league of four teams, each meeting every other twice.
class GameScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        fw::StartToolkitForTests();
        RegisterAppResources();
        fw::SetScreenSizeForTests(1024, 768);
        m_league.RoundRobin(2);
        m_league.WriteAll();
        m_doc = std::make_unique<CKorDoc>();
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME));
        m_view = std::make_unique<CKorView>();
        m_view->SetDocument(m_doc.get());
        m_doc->SetView(m_view.get());
        ASSERT_TRUE(m_view->Create(m_frame.get()));
        ASSERT_TRUE(m_league.LoadInto(*m_doc));
    }
    void TearDown() override
    {
        m_view.reset();
        m_frame.reset();
        m_doc.reset();
        fw::SetScreenSizeForTests(0, 0);
    }
    CFullRowListCtrl& List(int id) { return *dynamic_cast<CFullRowListCtrl*>(m_view->GetDlgItem(id)); }
    // With KOR_SCREENSHOT_DIR set to a folder, a picture of the screen goes there.
    void Shoot(const std::string& name)
    {
        if (const char* dir = std::getenv("KOR_SCREENSHOT_DIR")) {
            m_frame->ShowWindow(fw::SW_SHOW);
            fw::PumpMessages();
            fw::GrabToPng(*m_frame, std::string(dir) + "/" + name + ".png");
        }
    }

    LeagueFixture m_league{4};
    std::unique_ptr<CKorDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CKorView> m_view;
};
