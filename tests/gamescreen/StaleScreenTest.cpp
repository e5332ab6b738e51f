// The game screen between games shows what is, not what was: after Exit Game, a new schedule,
// the end of the regular season and of the playoffs, and a simulated day of the playoffs, the
// scoreboard, lineups, box lists, coaching buttons and text agree with the next game (or with
// there being none).
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "framework/Dialog.h"
#include "model/Random.h"
#include "season/AutoSchedulerDlg.h"
#include "season/NextGame.h"
#include "season/PlayoffResultsDlg.h"
#include "season/ScheduleDlg.h"
#include "support/GameScreenFixture.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kSeasonOverText[] = "The regular season has ended.\nClick the Start Playoffs Button";

class StaleScreenTest : public GameScreenFixture {
protected:
    void SetUp() override
    {
        SetRunSeed(11);
        GameScreenFixture::SetUp();
        // The standings at the season's end, the matchups at Start Playoffs, the results of a
        // round: each looked at and closed.
        fw::SetModalScript([this](fw::Dialog& d) {
            if (dynamic_cast<CPlayoffResultsDlg*>(&d))
                ++m_resultsShown;
            if (auto* schedule = dynamic_cast<CScheduleDlg*>(&d)) {
                schedule->OnInitDialog();
                schedule->OnOK();
                return schedule->GetResult();
            }
            return int(fw::IDOK);
        });
        m_doc->m_nPlayByPlaySpeed = 100;
        m_view->OnInitialUpdate();  // the screen as a start shows it
    }
    void TearDown() override
    {
        fw::SetModalScript(nullptr);
        GameScreenFixture::TearDown();
        ClearRunSeed();
    }

    bool Enabled(int id) { return m_view->GetDlgItem(id)->IsWindowEnabled(); }
    std::string Play() { return m_doc->m_pPlayButton->GetWindowText(); }

    // No game is set up: nothing of one shows and the coaching buttons are off.
    void ExpectNoGameShown(const std::string& when)
    {
        for (int id : {CKorView::kScoreboard, CKorView::kVisitorMatchups, CKorView::kHomeMatchups,
                       CKorView::kVisitorBox, CKorView::kHomeBox})
            EXPECT_EQ(List(id).GetItemCount(), 0) << when << ": list " << id;
        for (int id : {CKorView::kSubstitute, CKorView::kDefense, CKorView::kTimeOut})
            EXPECT_FALSE(Enabled(id)) << when << ": button " << id;
        EXPECT_EQ(List(CKorView::kVisitorShots).GetItemCount(), 5) << when;
    }
    // The game set up shows on the scoreboard and the coaching buttons serve it.
    void ExpectGameShown(const std::string& when)
    {
        CFullRowListCtrl& board = List(CKorView::kScoreboard);
        ASSERT_EQ(board.GetItemCount(), 2) << when;
        EXPECT_EQ(board.GetItemText(0, 0).rfind(m_doc->m_strVisitorTeam + " (", 0), 0u) << when;
        EXPECT_EQ(board.GetItemText(0, 2).rfind(m_doc->m_strHomeTeam + " (", 0), 0u) << when;
        EXPECT_EQ(List(CKorView::kHomeMatchups).GetItemCount(), 6) << when;
        for (int id : {CKorView::kSubstitute, CKorView::kDefense, CKorView::kTimeOut})
            EXPECT_TRUE(Enabled(id)) << when << ": button " << id;
    }

    void AutoPlay()
    {
        if (m_doc->m_nAutoPlay == 0)
            m_view->OnAutoPlay();
        m_view->OnPlay();
    }
    // The regular season played out, then the playoffs started (answered Yes).
    void StartPlayoffs()
    {
        AutoPlay();
        ASSERT_EQ(m_view->m_strScreenText, kSeasonOverText);
        ScriptedPrompt prompt;
        m_view->OnStartPlayoffs();
        ASSERT_TRUE(m_doc->m_bHasPlayoffSchedule);
    }

    int m_resultsShown = 0;
};

TEST_F(StaleScreenTest, ExitGameTakesTheAbandonedGameOffTheScreen)
{
    m_view->OnPlay();
    for (int step = 0; step < 20; ++step)
        m_view->OnPlay();
    ExpectGameShown("in the game");
    ASSERT_GT(List(CKorView::kVisitorBox).GetItemCount(), 0);
    const std::string visitor = m_doc->m_strVisitorTeam, home = m_doc->m_strHomeTeam;

    m_view->OnExitGame();
    ExpectNoGameShown("after Exit Game");
    // The abandoned game is still the next one, and the text says so.
    EXPECT_EQ(m_view->m_strScreenText, m_doc->UpdateStageText());
    EXPECT_NE(m_view->m_strScreenText.find("Next Scheduled Game: " + visitor + " @" + home + "\n"), std::string::npos);

    // Play sets it up again.
    m_view->OnPlay();
    ExpectGameShown("set up again");
}

TEST_F(StaleScreenTest, AutoScheduleNamesTheNewFirstGame)
{
    const std::string before = m_view->m_strScreenText;
    ASSERT_NE(before.find("Next Scheduled Game: "), std::string::npos);
    ScriptedPrompt prompt;  // the scheduler's "generated" message
    fw::SetModalScript([](fw::Dialog& d) {
        EXPECT_TRUE(d.Create());
        d.PressButton(dynamic_cast<CScheduleDlg*>(&d) ? int(CScheduleDlg::kAutoSchedule)
                                                       : int(CAutoSchedulerDlg::kCreate));
        if (d.GetResult() != fw::IDOK)
            d.PressButton(fw::IDOK);
        const int result = d.GetResult();
        d.DestroyWindow();
        return result;
    });
    m_view->OnSchedule();

    // The first unplayed game of the new schedule, found in the document's grid.
    int code = 0;
    for (int m = 0; m < CKorDoc::kMonths && code == 0; ++m)
        for (int d = 0; d < CKorDoc::kDays && code == 0; ++d)
            for (int s = 0; s < CKorDoc::kSlots && code == 0; ++s)
                if (m_doc->m_nSchedule[m][d][s] > 0 && m_doc->m_nResults[m][d][s] == 0)
                    code = m_doc->m_nSchedule[m][d][s];
    ASSERT_GT(code, 0);
    const CGameTeams first = DecodeGameCode(code);
    const std::string named = "Next Scheduled Game: " + m_doc->m_strTeamNames[first.visitor - 1] + " @" +
                              m_doc->m_strTeamNames[first.home - 1] + "\n";
    ASSERT_EQ(before.find(named), std::string::npos) << "the new schedule must begin with another game";
    EXPECT_NE(m_view->m_strScreenText.find(named), std::string::npos) << m_view->m_strScreenText;
    ExpectNoGameShown("after Auto Schedule");
}

TEST_F(StaleScreenTest, TheRegularSeasonsEndShowsNoGame)
{
    AutoPlay();
    for (const char* when : {"at the season's end", "after Play again"}) {
        EXPECT_EQ(m_view->m_strScreenText, kSeasonOverText) << when;
        ExpectNoGameShown(when);
        EXPECT_TRUE(Enabled(CKorView::kStartPlayoffs)) << when;
        EXPECT_EQ(Play(), "Play") << when;
        EXPECT_EQ(m_doc->m_nAutoPlay, 0) << when;
        // Play shows the standings again and tells what to do next.
        m_view->OnPlay();
    }
}

TEST_F(StaleScreenTest, ThePlayoffsEndShowsNoGameAndPlayBeginsTheOffseason)
{
    StartPlayoffs();
    for (int press = 0; press < 5 && m_doc->m_gameType != GameType::Exhibition; ++press)
        AutoPlay();
    ASSERT_EQ(m_doc->m_gameType, GameType::Exhibition);
    EXPECT_EQ(m_view->m_strScreenText.rfind("The playoffs have ended.\n", 0), 0u) << m_view->m_strScreenText;
    ExpectNoGameShown("after the playoffs");
    EXPECT_FALSE(Enabled(CKorView::kStartPlayoffs));
    EXPECT_EQ(Play(), "Begin Offseason");
    EXPECT_EQ(m_doc->m_nAutoPlay, 0);
}

TEST_F(StaleScreenTest, AutoPlayGoesOnWhenTheRoundsResultsAreClosed)
{
    StartPlayoffs();
    // One press of Play with auto play on: both rounds, each closed with its results.
    AutoPlay();
    EXPECT_EQ(m_resultsShown, 2);
    EXPECT_EQ(m_doc->m_gameType, GameType::Exhibition);
}

TEST_F(StaleScreenTest, ASimulatedPlayoffDayStopsAtTheGameItNames)
{
    StartPlayoffs();
    auto played = [&] {
        const std::string bytes = ReadScheduleBytes(m_doc->LeaguePath(".sch"));
        int games = 0;
        for (int row = 0; row < kPlayoffRows; ++row)
            for (int series = 0; series < kPlayoffSeries; ++series) {
                const CPlayoffCell cell = PlayoffCellAt(bytes, row, series);
                games += cell.visitorPoints + cell.homePoints > 0;
            }
        return games;
    };
    for (int day = 0; day < 3; ++day) {
        const std::string when = "simulated day " + std::to_string(day + 1);
        const int before = played();
        m_view->OnSimulateDay();
        EXPECT_GT(played(), before) << when;
        ASSERT_EQ(m_doc->m_nAutoPlay, 0) << when;
        ASSERT_NE(m_doc->m_bTeamsLocked, 0) << when;
        ExpectGameShown(when);
        const std::string named = "Playoffs: " + m_doc->m_strVisitorTeam + " @ " + m_doc->m_strHomeTeam;
        EXPECT_NE(m_view->m_strScreenText.find(named), std::string::npos) << when << "\n" << m_view->m_strScreenText;
    }
}

// Game > Open: the screen names the next game of the league opened, in its season or its
// playoffs, as a start on that league names it, whatever the league before was at.
TEST_F(StaleScreenTest, GameOpenNamesTheNextGameOfTheLeagueOpened)
{
    StartPlayoffs();
    m_view->OnSimulateDay();  // a playoff game played: the next one is named
    m_view->OnExitGame();
    const std::string playoffText = m_view->m_strScreenText;
    ASSERT_NE(playoffText.find("\nPlayoffs: "), std::string::npos) << playoffText;

    LeagueFixture other(6, "other");
    other.RoundRobin(1);
    other.WriteAll();
    CKorDoc fresh;
    ASSERT_TRUE(other.LoadInto(fresh));
    const std::string otherGame = "Next Scheduled Game: " + fresh.m_strVisitorTeam + " @" + fresh.m_strHomeTeam + "\n";

    auto open = [&](const LeagueFixture& league) {
        ScriptedPrompt prompt;
        fw::SetFileDialogScript([&](bool, const std::string&) { return league.Path(".lge"); });
        m_view->OnOpenLeague();
        fw::SetFileDialogScript(nullptr);
        ASSERT_EQ(m_doc->GetLeagueName(), league.league);
    };
    open(other);
    EXPECT_NE(m_view->m_strScreenText.find(otherGame), std::string::npos) << m_view->m_strScreenText;
    EXPECT_EQ(m_doc->m_strVisitorTeam, fresh.m_strVisitorTeam);
    EXPECT_EQ(m_doc->m_strHomeTeam, fresh.m_strHomeTeam);

    m_view->OnPlay();  // a game of its season set up, then left for the league in its playoffs
    open(m_league);
    EXPECT_EQ(m_view->m_strScreenText, playoffText);
}

}  // namespace
