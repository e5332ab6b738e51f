#pragma once
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "support/LeagueFixture.h"
#include "support/ModalDialogs.h"
#include "support/TempDir.h"
#include "view/IconButton.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

// A loaded fixture league with a document and a view without windows; Play and Auto Play
// buttons of its own, so captions can be read.
struct LoadedLeague {
    LeagueFixture league;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();

    explicit LoadedLeague(int teams = 4, const std::string& name = "fixture", int rounds = 1) : league(teams, name)
    {
        league.RoundRobin(rounds);
        league.WriteAll();
        view->SetDocument(doc.get());
        doc->m_pPlayButton = new CIconButton;
        doc->m_pAutoPlayButton = new CIconButton;
        doc->m_pPlayButton->SetWindowText("Play");
        if (!league.LoadInto(*doc))
            ADD_FAILURE() << "the fixture league did not load";
        doc->m_nPlayByPlaySpeed = 100;
    }
};

// Runs fn at the n-th pump from now (the play loop pumps between steps).
inline void RunAtPump(int n, std::function<void()> fn)
{
    if (n <= 1) {
        fw::PostCall(std::move(fn));
        return;
    }
    fw::PostCall([n, fn = std::move(fn)]() mutable { RunAtPump(n - 1, std::move(fn)); });
}

// A picture of a dialog, into KOR_SCREENSHOT_DIR when it is set (else a temporary folder).
inline void Screenshot(const fw::Wnd& dlg, const std::string& name)
{
    const char* shots = std::getenv("KOR_SCREENSHOT_DIR");
    TempDir dir;
    const std::string path = (shots ? std::string(shots) + "/" : dir.Path()) + name + ".png";
    ASSERT_TRUE(fw::GrabToPng(dlg, path));
    EXPECT_GT(ReadWholeFile(path).size(), 1000u);
}

class DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    void SetUp() override
    {
        fw::StartToolkitForTests();
        m_app.SetDialogBkColor(fw::Rgb(238, 200, 142));
    }
    void TearDown() override { fw::SetPrintToPdf(""); }
    struct TestApp : fw::Application {
    } m_app;
};
