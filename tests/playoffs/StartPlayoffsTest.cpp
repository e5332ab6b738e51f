/*
 * Tests the Start Playoffs command from its confirmation question to the state it leaves behind.
 * The tests build a fixture league, script the user's answer, run the command, and then look at
 * places that have to agree: the schedule file, the document, and the view's text and button. A
 * start that goes through lengthens the schedule file with a playoff section and moves the
 * document to the first game of round 1. A declined or failed start must leave file, document and
 * screen text as they were. The scripted prompt is set up before the command because it supplies
 * the answer and records the text of the boxes in order.
 */
#include "PlayoffFixture.h"

#include <gtest/gtest.h>

namespace {
// Compared whole with the recorded prompts, so a change to the command's wording, even in
// punctuation, has to be made here too.
const char kQuestion[] = "Are you sure you want to end the current regular season and start the playoffs?";
const char kReady[] = "The Playoff matchups have been set.\nPlayoff games are now ready to begin.";
}  // namespace

TEST(StartPlayoffs, WritesRoundOneAndMakesItsFirstGameTheNext)
{
    PlayoffLeague league;
    league.view->m_pStartPlayoffsButton->EnableWindow(true);
    ASSERT_EQ(CFileStream::LengthOf(league.Path(".sch")), 64000);

    ScriptedPrompt prompt;
    prompt.Answer(IdYes);
    league.view->OnStartPlayoffs();

    ASSERT_EQ(prompt.texts, std::vector<std::string>{kQuestion});
    const std::string bytes = league.Schedule();
    // This is the length with round 1 only. The season-to-champion test finds 73390 bytes once a
    // second round has been added, 672 more.
    ASSERT_EQ(bytes.size(), 72718u);
    EXPECT_EQ(bytes[72000], 'Y');
    EXPECT_EQ(bytes[72041], '1');
    // Follows the number of rounds played: '4' for this league's four rounds, '1' in the
    // single-final test below.
    EXPECT_EQ(bytes[72042], '4');
    EXPECT_EQ(league.view->m_strScreenText, kReady);
    EXPECT_FALSE(league.view->m_pStartPlayoffsButton->IsWindowEnabled());
    EXPECT_FALSE(league.view->m_bStartPlayoffsMode);
    EXPECT_TRUE(league.doc->m_bHasPlayoffSchedule);

    // The first game of round 1 is the document's next game, and the document holds the
    // season grid with its results and the playoff rows.
    const CKorDoc& doc = *league.doc;
    // Month index 12 holds the playoffs, and day and slot count from 0, so 12/0/0 is the first
    // playoff game.
    EXPECT_EQ(doc.m_nMonth, 12);
    EXPECT_EQ(doc.m_nDay, 0);
    EXPECT_EQ(doc.m_nGameSlot, 0);
    const CPlayoffCell first = PlayoffCellAt(bytes, 0, 0);
    // A matchup is stored as visitor * 100 + home, so 1701 means team 17 at team 1.
    EXPECT_EQ(doc.m_nSchedule[12][0][0], first.visitor * 100 + first.home);
    EXPECT_EQ(doc.m_nResults[12][0][0], 0);
    // Team 1, the best record, meets the eighth seed of its conference and has home court.
    EXPECT_EQ(first.home, 1);
    EXPECT_EQ(doc.m_nSchedule[0][0][0], 102);
    // Visitor points * 1000 + home points: the 102 above is team 1 at team 2, and unbeaten team 1
    // won it 100 to 90.
    EXPECT_EQ(doc.m_nResults[0][0][0], 100090);
}

TEST(StartPlayoffs, NoChangesNothing)
{
    PlayoffLeague league;
    league.view->m_pStartPlayoffsButton->EnableWindow(true);
    league.view->m_strScreenText = "The regular season has ended.\nClick the Start Playoffs Button";
    const std::string before = league.Schedule();

    ScriptedPrompt prompt;
    prompt.Answer(IdNo);
    league.view->OnStartPlayoffs();

    EXPECT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(league.Schedule(), before);
    EXPECT_EQ(league.view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    EXPECT_TRUE(league.view->m_pStartPlayoffsButton->IsWindowEnabled());
    EXPECT_FALSE(league.doc->m_bHasPlayoffSchedule);
    EXPECT_EQ(league.doc->m_nMonth, 0);
}

// A league without a playoff rule has no field to seed: nothing may be written, and the user is
// told so instead of being told that the matchups were set.
TEST(StartPlayoffs, WithoutAPlayoffRuleWritesNothingAndSaysSo)
{
    PlayoffLeague league;
    league.season.SetRule("", "None", "None", "None", "None");
    // Written before the schedule is read into "before", so the later comparison shows only what
    // the command itself did.
    league.season.Write();
    league.view->m_pStartPlayoffsButton->EnableWindow(true);
    league.view->m_strScreenText = "The regular season has ended.\nClick the Start Playoffs Button";
    // Month 5, day 9 is neither the starting 0/0 nor the playoffs' 12/0, so both a reset and a
    // jump would show.
    league.doc->m_nMonth = 5;
    league.doc->m_nDay = 9;
    const std::string before = league.Schedule();

    ScriptedPrompt prompt;
    prompt.Answer(IdYes);
    league.view->OnStartPlayoffs();

    ASSERT_EQ(prompt.texts.size(), 2u);
    EXPECT_EQ(prompt.texts[1],
              "The league fixture has no playoff qualification rule.\nNo playoff matchups have been set.");
    EXPECT_EQ(league.Schedule(), before);
    EXPECT_EQ(league.view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    EXPECT_TRUE(league.view->m_pStartPlayoffsButton->IsWindowEnabled());
    EXPECT_FALSE(league.doc->m_bHasPlayoffSchedule);
    EXPECT_EQ(league.doc->m_nMonth, 5);
    EXPECT_EQ(league.doc->m_nDay, 9);
    // A start that succeeds fills this cell with 102; 0 shows that the refusal came without
    // loading the season grid into the document.
    EXPECT_EQ(league.doc->m_nSchedule[0][0][0], 0);
}

TEST(StartPlayoffs, OneTeamPerConferencePlaysOneFinal)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    league.StartPlayoffs();

    const std::string bytes = league.Schedule();
    ASSERT_EQ(bytes.size(), 72718u);
    EXPECT_EQ(bytes.substr(72001, 9), "471100011");  // the only round is the final
    EXPECT_EQ(bytes[72042], '1');
    // The conference leaders: team 1 (East) with home court, team 17 (West).
    const CPlayoffCell first = PlayoffCellAt(bytes, 0, 0);
    EXPECT_EQ(first.visitor, 17);
    EXPECT_EQ(first.home, 1);
    // Two qualifiers make one series, so the other seven places in the row must hold no game.
    for (int k = 1; k < 8; ++k)
        EXPECT_FALSE(PlayoffCellAt(bytes, 0, k).IsGame()) << k;
    EXPECT_EQ(league.doc->m_nMonth, 12);
    EXPECT_EQ(league.doc->m_nDay, 0);
    EXPECT_EQ(league.doc->m_nGameSlot, 0);
    EXPECT_EQ(league.doc->m_nSchedule[12][0][0], 1701);
}

TEST(StartPlayoffs, AMissingScheduleFileIsReportedAndChangesNothing)
{
    PlayoffLeague league;
    CFileStream::Remove(league.Path(".sch"));
    league.view->m_strScreenText = "before";
    ScriptedPrompt prompt;
    prompt.Answer(IdYes);
    league.view->OnStartPlayoffs();
    // The question, then one further box for the failure; only the count is checked, not the
    // wording.
    EXPECT_EQ(prompt.texts.size(), 2u);
    EXPECT_FALSE(CFileStream::Exists(league.Path(".sch")));
    EXPECT_EQ(league.view->m_strScreenText, "before");
    EXPECT_FALSE(league.doc->m_bHasPlayoffSchedule);
}

TEST(StartPlayoffs, TheButtonRunsTheCommand)
{
    PlayoffLeague league;
    ScriptedPrompt prompt;
    // Answering No ends the command at its question, so the one recorded text proves the button's
    // routing without starting any playoffs.
    prompt.Answer(IdNo);
    EXPECT_TRUE(league.view->OnCmdMsg(fw::Notify{CKorView::kStartPlayoffs, fw::Clicked}));
    EXPECT_EQ(prompt.texts, std::vector<std::string>{kQuestion});
}

TEST(StartPlayoffs, ShowsTheFirstMatchupsInTheScheduleAndKeepsTheSeason)
{
    PlayoffLeague league;
    const std::string season = league.Schedule();
    std::string month, day, button, message, firstVisitor;
    // Stands in for the user while the dialog is open. OnInitDialog has to come first to fill the
    // controls, and they are read before OnOK closes the dialog.
    fw::SetModalScript([&](fw::Dialog& d) {
        // A cast to a reference throws if some other dialog opens, which fails the test.
        auto& dlg = dynamic_cast<CScheduleDlg&>(d);
        dlg.OnInitDialog();
        month = dlg.m_comboMonth.GetLBText(dlg.m_comboMonth.GetCurSel());
        day = dlg.m_comboDay.GetLBText(dlg.m_comboDay.GetCurSel());
        button = dlg.GetDlgItemText(fw::IDOK);
        message = dlg.GetDlgItemText(CScheduleDlg::kMessage);
        // An empty list gives "", which fails the name comparison below instead of reading an item
        // that is not there.
        firstVisitor = dlg.m_listVisitors.GetCount() > 0 ? dlg.m_listVisitors.GetText(0) : "";
        dlg.OnOK();
        return dlg.GetResult();
    });
    ScriptedPrompt prompt;
    prompt.Answer(IdYes);
    league.view->OnStartPlayoffs();

    EXPECT_EQ(month, "Post");
    // The list shows day index 0 as "1".
    EXPECT_EQ(day, "1");
    EXPECT_EQ(button, "Start Playoffs");
    EXPECT_EQ(message, "Scheduled Matchups");
    const CPlayoffCell first = PlayoffCellAt(league.Schedule(), 0, 0);
    EXPECT_EQ(firstVisitor, "Team " + std::to_string(first.visitor));
    // With results the dialog closes without a question and writes nothing of the season.
    EXPECT_EQ(prompt.texts.size(), 1u);
    // The whole file from before the start must survive byte for byte as the front part of the
    // longer one.
    EXPECT_EQ(league.Schedule().substr(0, kScheduleBlankSize), season);
    EXPECT_EQ(league.doc->m_gameType, GameType::Playoffs);
    EXPECT_EQ(league.doc->m_nMonth, 12);
    EXPECT_EQ(league.doc->m_nResults[0][0][0], 100090);
}
