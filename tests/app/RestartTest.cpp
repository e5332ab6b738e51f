// Closing the program and starting it again shows the league as it was left: the text box,
// the buttons' captions and every command's state, at each point of a season. The whole
// program runs on the offscreen platform: application, frame, document and view.
#include "app/KorApp.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "editors/GameOptionsDlg.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "framework/Resources.h"
#include "platform/FileStream.h"
#include "season/PlayoffResultsDlg.h"
#include "season/StandingsDlg.h"
#include "support/FileSizeLimit.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "view/IconButton.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

class RestartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fw::StartToolkitForTests();
        m_league.RoundRobin(2);
        m_league.WriteAll();
        m_previous = std::filesystem::current_path();
        // The program starts in its data folder, whose season.txt names the league.
        std::filesystem::current_path(m_league.Folder());
        ASSERT_TRUE(CKorDoc::WriteSeasonFile("season.txt", {m_league.Folder(), m_league.league, 100}));
        fw::SetModalScript([this](fw::Dialog& dlg) {
            // The options are offered at every start while the user controls no team.
            if (dlg.Template().id == CGameOptionsDlg::kTemplateId)
                return fw::IDCANCEL;
            ++m_dialogs;  // the Playoff Results
            return fw::IDOK;
        });
    }
    void TearDown() override
    {
        m_app.reset();
        fw::SetModalScript(nullptr);
        std::filesystem::current_path(m_previous);
    }

    void Start()
    {
        m_app = std::make_unique<CKorApp>();
        m_app->SetArguments({"/nologo"});
        ASSERT_TRUE(m_app->InitInstance());
    }
    // The close box: the frame goes, and the league is saved on the way.
    void Close()
    {
        m_app->m_pMainWnd->OnClose();
        m_app.reset();
    }
    fw::FrameWnd& Frame() { return *m_app->m_pMainWnd; }
    CKorView& View() { return static_cast<CKorView&>(*Frame().GetActiveView()); }
    CKorDoc& Doc() { return *View().GetDocument(); }

    // Auto play until the loop stops by itself.
    void PlayUntilStopped()
    {
        if (Doc().m_nAutoPlay == 0)
            View().OnAutoPlay();
        View().OnPlay();
        ASSERT_EQ(Doc().m_nAutoPlay, 0);
    }

    // What a person sees: the text box, the captions and states of the buttons, the state of
    // every menu command.
    std::string Screen()
    {
        Frame().UpdateCommandStates();
        std::string s = "text: " + View().m_strScreenText + "\n";
        s += "play: " + Doc().m_pPlayButton->GetWindowText() + "\n";
        s += "auto play: " + Doc().m_pAutoPlayButton->GetWindowText() + "\n";
        s += std::string("start playoffs: ") + (View().m_pStartPlayoffsButton->IsWindowEnabled() ? "on" : "off") + "\n";
        std::function<void(const std::vector<fw::MenuItem>&)> items = [&](const std::vector<fw::MenuItem>& menu) {
            for (const fw::MenuItem& item : menu) {
                items(item.popup);
                if (item.id != 0 && item.popup.empty())
                    s += item.text + (Frame().IsMenuItemEnabled(item.id) ? " on" : " off") +
                         (Frame().IsMenuItemChecked(item.id) ? " checked" : "") + "\n";
            }
        };
        items(fw::FindMenu(IDR_MAINFRAME)->items);
        return s;
    }

    // Closes the program and starts it again; the screen must be what it was.
    void ExpectTheSameAfterARestart(const char* point)
    {
        SCOPED_TRACE(point);
        const std::string before = Screen();
        Close();
        const int dialogs = m_dialogs;
        Start();
        EXPECT_EQ(Screen(), before);
        EXPECT_EQ(m_dialogs, dialogs);  // nothing but the options offer opens by itself at start
    }

    LeagueFixture m_league{4};
    ScriptedPrompt m_prompt;  // Yes to Start Playoffs
    std::unique_ptr<CKorApp> m_app;
    int m_dialogs = 0;
    std::filesystem::path m_previous;
};

TEST_F(RestartTest, EveryPointOfTheSeasonComesBackAsItWasLeft)
{
    Start();
    // A game set up but not begun is not kept: closing puts it away as Exit Game does.
    Frame().ChooseMenuItem(ID_SIMULATE_DAY);
    Frame().ChooseMenuItem(ID_GAME_EXIT_GAME);
    ExpectTheSameAfterARestart("mid-season");

    PlayUntilStopped();
    ASSERT_EQ(View().m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    ExpectTheSameAfterARestart("regular season over");

    View().m_pStartPlayoffsButton->Click();
    ASSERT_EQ(View().m_strScreenText, "The Playoff matchups have been set.\nPlayoff games are now ready to begin.");
    ExpectTheSameAfterARestart("playoffs started");

    // A day of the playoffs: it stops with the next day's first game set up, which is put away.
    Frame().ChooseMenuItem(ID_SIMULATE_DAY);
    Frame().ChooseMenuItem(ID_GAME_EXIT_GAME);
    ExpectTheSameAfterARestart("mid-playoffs");

    PlayUntilStopped();  // the rest of the playoffs
    ASSERT_EQ(View().m_strScreenText.rfind("The playoffs have ended.\n", 0), 0u);
    ExpectTheSameAfterARestart("champion decided");
}

}  // namespace

// The standings that end the regular season open over a main window that says auto play has
// stopped: its button and the toolbar's, which is not refreshed while a modal window is up.
TEST_F(RestartTest, TheSeasonsStandingsOpenOverAStoppedAutoPlay)
{
    Start();
    int standings = 0;
    fw::SetModalScript([&](fw::Dialog& dlg) {
        if (dlg.Template().id == CStandingsDlg::kTemplateId) {
            ++standings;
            EXPECT_EQ(Doc().m_pAutoPlayButton->GetWindowText(), "Auto Play Off");
            EXPECT_FALSE(Frame().IsMenuItemChecked(ID_SIMULATE_AUTO_PLAY));
        }
        return int(fw::IDCANCEL);
    });
    View().OnAutoPlay();
    Frame().UpdateCommandStates();
    ASSERT_TRUE(Frame().IsMenuItemChecked(ID_SIMULATE_AUTO_PLAY));
    View().OnPlay();
    EXPECT_EQ(standings, 1);
}

// The Playoff Results that end the playoffs open over a stopped auto play, the toolbar's button
// too, as the standings that end the regular season do.
TEST_F(RestartTest, TheLastPlayoffResultsOpenOverAStoppedAutoPlay)
{
    Start();
    PlayUntilStopped();
    View().m_pStartPlayoffsButton->Click();
    int results = 0;
    bool stopped = false;
    fw::SetModalScript([&](fw::Dialog& dlg) {
        if (dlg.Template().id == CPlayoffResultsDlg::kTemplateId) {
            ++results;
            stopped = Doc().m_pAutoPlayButton->GetWindowText() == "Auto Play Off" &&
                      !Frame().IsMenuItemChecked(ID_SIMULATE_AUTO_PLAY);
        }
        return int(fw::IDOK);
    });
    View().OnAutoPlay();
    Frame().UpdateCommandStates();
    ASSERT_TRUE(Frame().IsMenuItemChecked(ID_SIMULATE_AUTO_PLAY));
    View().OnPlay();
    ASSERT_EQ(View().m_strScreenText.rfind("The playoffs have ended.\n", 0), 0u);
    ASSERT_GT(results, 0);
    EXPECT_TRUE(stopped);  // of the last round's results
}

// The options' OK leaves the board as it was where it tells what to do next, after a restart
// as before one.
TEST_F(RestartTest, GameOptionsKeepTheEndOfTheRegularSeasonOnTheBoard)
{
    const std::string ended = "The regular season has ended.\nClick the Start Playoffs Button";
    Start();
    PlayUntilStopped();
    ASSERT_EQ(View().m_strScreenText, ended);
    for (const char* when : {"before a restart", "after a restart"}) {
        SCOPED_TRACE(when);
        if (std::string(when) == "after a restart") {
            Close();
            fw::SetModalScript([](fw::Dialog& dlg) {
                return dlg.Template().id == CGameOptionsDlg::kTemplateId ? int(fw::IDOK) : int(fw::IDCANCEL);
            });
            Start();
            EXPECT_EQ(View().m_strScreenText, ended);
        }
        fw::SetModalScript([](fw::Dialog& dlg) {
            return dlg.Template().id == CGameOptionsDlg::kTemplateId ? int(fw::IDOK) : int(fw::IDCANCEL);
        });
        Frame().ChooseMenuItem(ID_GAME_OPTIONS);
        EXPECT_EQ(View().m_strScreenText, ended);
    }
}

// The close box is a press of its own: the close's save that fails as the command's before it
// did tells so again, for the league's next load takes back what it could not keep.
TEST_F(RestartTest, TheCloseBoxTellsItsSaveFailingAfterTheCommandBeforeToldTheSame)
{
    Start();
    m_prompt.texts.clear();
    {
        const FileSizeLimit full(static_cast<rlim_t>(CFileStream::LengthOf(m_league.Path(".bud")) - 1));
        Frame().ChooseMenuItem(ID_SIMULATE_DAY);
        ASSERT_EQ(m_prompt.texts.size(), 1u) << ::testing::PrintToString(m_prompt.texts);
        Close();
    }
    ASSERT_EQ(m_prompt.texts.size(), 2u) << "the close box said nothing of its save";
    EXPECT_NE(m_prompt.texts[1].find("The league was not saved."), std::string::npos) << m_prompt.texts[1];
}
