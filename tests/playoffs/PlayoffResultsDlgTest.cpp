/*
 * Tests the playoff report that CPlayoffResultsDlg builds, then the dialog that lists and prints
 * it, then the document command that opens it. Each league is played through PlayoffLeague with
 * scripted scores, and DialogFor copies its names and folder into a dialog, which reads the games
 * from the league's files when ReportLines or Create runs. The report tests need no window, while
 * the PlayoffResultsDlgTest cases start the offscreen toolkit and call Create first. The print
 * target, the modal script and the last help request are shared by the whole toolkit, so tests
 * reset them around their use.
 */
#include "PlayoffFixture.h"

#include "app/HelpTopics.h"
#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "season/PlayoffResultsDlg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Lines = std::vector<std::string>;

// The dialog is returned without a window: ReportLines works on it as it is, and a test that needs
// controls calls Create itself. Names are stored from index 0, so team 1 is at 0 and team 32 at
// 31.
std::unique_ptr<CPlayoffResultsDlg> DialogFor(const PlayoffLeague& league)
{
    auto dlg = std::make_unique<CPlayoffResultsDlg>();
    for (int t = 0; t < 33; ++t)
        dlg->m_strTeamName[t] = league.doc->m_strTeamNames[t];
    dlg->m_strLeagueName = league.doc->GetLeagueName();
    dlg->m_strDataFolder = league.doc->m_strDataFolder;
    return dlg;
}

// Scores in the order the games are played (visitor, home).
std::function<std::pair<int, int>(int, int)> Scores(std::vector<std::pair<int, int>> scores)
{
    // std::function copies its target, so the position sits behind a shared_ptr and every copy
    // goes on from the same score. A game beyond the last score makes at() throw instead of
    // inventing a result.
    auto next = std::make_shared<size_t>(0);
    return [scores, next](int, int) { return scores.at((*next)++); };
}

// A best-of-seven final, team 17 at team 1 in games 1 and 2, then at team 17: every margin
// word once, team 1 winning it 4-1.
PlayoffLeague& PlayFinal(PlayoffLeague& league)
{
    league.StartPlayoffs();
    // Each pair is visitor first, and team 17 is the visitor only in games 1 and 2. So 98-101 is a
    // home win for team 1, 120-90 a win for team 17, and the last three are road wins for team 1.
    // The fourth win comes in game 5, so five scores are enough for a best of seven.
    league.PlayAll(Scores({{98, 101}, {120, 90}, {136, 100}, {105, 100}, {110, 100}}));
    return league;
}

int CountPdfPages(const std::string& pdf)
{
    int pages = 0;
    // "/Type /Page" is also the start of "/Type /Pages", the page tree node, so the twelve
    // characters at each hit are compared to leave that node out of the count.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

}  // namespace

TEST(PlayoffResultsReport, TellsEveryGameWithItsMarginAndTheSeries)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    PlayFinal(league);
    // Four lines a game, the last one blank, make 20 for five games, and the champion and end
    // lines with their blanks make 24. The winner and its score come first whoever was at home:
    // 98-101 reads "Team 1 ... 101-98". The trailing space of the "lead" and "tied" lines is part
    // of the text.
    const Lines expected = {
        "Team 17 15-16 at Team 1 31-0",
        "Team 1 edge out the Team 17 101-98",
        "Team 1 lead the Team 17 1 game to 0 ",
        "",
        "Team 17 15-16 at Team 1 31-0",
        "Team 17 blow out the Team 1 120-90",
        "Team 17 are tied with the Team 1 1 game to 1 ",
        "",
        "Team 1 31-0 at Team 17 15-16",
        "Team 1 humiliate the Team 17 136-100",
        "Team 1 lead the Team 17 2 games to 1 ",
        "",
        "Team 1 31-0 at Team 17 15-16",
        "Team 1 get by the Team 17 105-100",
        "Team 1 lead the Team 17 3 games to 1 ",
        "",
        "Team 1 31-0 at Team 17 15-16",
        "Team 1 beat the Team 17 110-100",
        "*** Team 1 defeat the Team 17 4 games to 1 ***",
        "",
        "Team 1 win the fixture league championship",
        "",
        "*** End of playoffs ***",
        "",
    };
    EXPECT_EQ(DialogFor(league)->ReportLines(), expected);
}

TEST(PlayoffResultsReport, MarginWords)
{
    // Both sides of each limit are tried: 3 and 4, 7 and 8, 14 and 15, 21 and 22, 35 and 36. The
    // spaces at the end of the words differ, two after "get by the" and none after "beat the", yet
    // a report line shows one space before the loser's name.
    const std::pair<int, const char*> cases[] = {
        {0, " edge out the "},  {3, " edge out the "},  {4, " get by the  "},          {7, " get by the  "},
        {8, " beat the"},       {14, " beat the"},      {15, " win easily over the "}, {21, " win easily over the "},
        {22, " blow out the "}, {30, " blow out the "}, {35, " blow out the "},        {36, " humiliate the "},
    };
    for (const auto& [margin, words] : cases)
        EXPECT_STREQ(CPlayoffResultsDlg::MarginWords(margin), words) << margin;
}

TEST(PlayoffResultsReport, RoundClosingLines)
{
    // Two rounds of two series; the favourites sweep round 1.
    PlayoffLeague league(32, "2 teams per conference", "4 of 7", "4 of 7", "None", "None");
    league.StartPlayoffs();
    // Two series swept in four games each take exactly these 8 games, which stops play before
    // round 2 is written.
    league.PlayAll(FavouriteWins, 8);
    Lines lines = DialogFor(league)->ReportLines();
    ASSERT_EQ(lines.size(), 8u * 4 + 2 + 2);
    // Round 1 is decided but round 2 not yet written: no round line, and the final still to come.
    EXPECT_EQ(lines[32], "");
    EXPECT_EQ(lines[34], "");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "*** End of playoffs ***"), 0);

    league.PlayAll(FavouriteWins, 1);  // writes round 2 and plays its first game
    lines = DialogFor(league)->ReportLines();
    EXPECT_EQ(lines[32], "*** Round 1 completed ***");
    EXPECT_EQ(lines[33], "");
    EXPECT_EQ(lines[34], "Team 17 15-16 at Team 1 31-0");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "*** End of playoffs ***"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Team 1 win the fixture league championship"), 0);

    league.PlayAll(FavouriteWins);  // the final
    lines = DialogFor(league)->ReportLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "*** Round 1 completed ***"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "*** End of playoffs ***"), 1);
    // The report closes with champion, blank, end line, blank, which puts the champion fourth from
    // the end.
    EXPECT_EQ(lines[lines.size() - 4], "Team 1 win the fixture league championship");
    EXPECT_EQ(lines[lines.size() - 2], "*** End of playoffs ***");
    EXPECT_EQ(lines.back(), "");
}

TEST(PlayoffResultsReport, NoPlayoffsAndNoResults)
{
    PlayoffLeague league;
    EXPECT_EQ(DialogFor(league)->ReportLines(), Lines{"No playoff scheduled for the league fixture"});
    // From here the matchups exist but no game has a score, which changes the single line from
    // "scheduled" to "results".
    league.StartPlayoffs();
    EXPECT_EQ(DialogFor(league)->ReportLines(), Lines{"No playoff results for the league fixture"});
}

// The dialog itself, on the offscreen toolkit.
class PlayoffResultsDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    void SetUp() override { fw::StartToolkitForTests(); }
    // The PDF target would otherwise outlive the TempDir of the test that set it.
    void TearDown() override { fw::SetPrintToPdf(""); }
};

TEST_F(PlayoffResultsDlgTest, ShowsTheReportWithTheLastLineSelectedAndOpensHelp16)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    PlayFinal(league);
    auto dlg = DialogFor(league);
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->GetWindowText(), "Playoff Results");
    const fw::ListBox& list = dlg->Item<fw::ListBox>(CPlayoffResultsDlg::kResults);
    ASSERT_EQ(list.GetCount(), 24);
    EXPECT_EQ(list.GetText(1), "Team 1 edge out the Team 17 101-98");
    // The selection is the last of 24 rows counted from 0, so a long report opens at its newest
    // games.
    EXPECT_EQ(list.GetCurSel(), 23);
    EXPECT_EQ(dlg->GetDlgItemText(CPlayoffResultsDlg::kPrint), "Print");
    EXPECT_EQ(dlg->GetDlgItemText(fw::IDOK), "Exit");

    RegisterProgramHelpTopics();
    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 16);
    EXPECT_EQ(fw::HelpWindowText(), "Playoff Results");
    EXPECT_NE(fw::HelpWindowBody().find("round by round and game by game"), std::string::npos) << fw::HelpWindowBody();
    // Cleared again so that the second 16 can only come from the context menu, not from the help
    // key.
    fw::ResetLastHelpRequest();
    dlg->RequestContextMenu(CPlayoffResultsDlg::kResults);
    EXPECT_EQ(fw::LastHelpRequest(), 16);

    // Exit closes it; nothing of the league changed.
    const std::string schedule = league.Schedule();
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(dlg->GetResult(), fw::IDOK);
    EXPECT_EQ(league.Schedule(), schedule);
    dlg->DestroyWindow();
}

TEST_F(PlayoffResultsDlgTest, PrintsThreeColumnsOf76LinesAPage)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    PlayFinal(league);
    auto dlg = DialogFor(league);
    ASSERT_TRUE(dlg->Create());
    TempDir dir;
    fw::SetPrintToPdf(dir.File("results.pdf"));
    // Drops jobs recorded earlier, so that the next call returns this test's print alone.
    fw::TakePrintedJobs();

    // The report as it stands: one column under the title.
    dlg->PressButton(CPlayoffResultsDlg::kPrint);
    auto jobs = fw::TakePrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].size(), 25u);
    EXPECT_EQ(jobs[0][0].text, "fixture Playoff Results");
    EXPECT_EQ(jobs[0][0].x, -900);
    EXPECT_EQ(jobs[0][0].y, 1000);
    EXPECT_EQ(jobs[0][2].text, "Team 1 edge out the Team 17 101-98");
    EXPECT_EQ(jobs[0][2].x, -900);
    EXPECT_EQ(jobs[0][2].y, 925);
    EXPECT_EQ(CountPdfPages(ReadWholeFile(dir.File("results.pdf"))), 1);

    // 229 lines: three full columns on page 1, the last line alone on page 2.
    fw::ListBox& list = dlg->m_listResults;
    // Printing takes the rows from the list box, so replacing them is enough to test the page
    // layout without playing more games.
    list.ResetContent();
    for (int i = 1; i <= 229; ++i)
        list.AddString("line " + std::to_string(i));
    dlg->PressButton(CPlayoffResultsDlg::kPrint);
    jobs = fw::TakePrintedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].size(), 229u + 4);
    struct At {
        const char* text;
        int x, y;
    };
    // A text that was not printed gives 0, 0, which is none of the positions expected below, so a
    // missing line fails the checks.
    auto find = [&](const std::string& text) {
        for (const auto& d : jobs[0])
            if (d.text == text)
                return At{"", d.x, d.y};
        return At{"", 0, 0};
    };
    EXPECT_EQ(find("line 76").x, -900);
    EXPECT_EQ(find("line 76").y, 950 - 75 * 25);
    EXPECT_EQ(find("line 77").x, -300);
    EXPECT_EQ(find("line 77").y, 950);
    EXPECT_EQ(find("line 153").x, 300);
    EXPECT_EQ(find("line 229").x, -900);
    EXPECT_EQ(find("line 229").y, 950);
    EXPECT_EQ(CountPdfPages(ReadWholeFile(dir.File("results.pdf"))), 2);

    // Exactly 228 lines fill one page.
    list.DeleteString(228);
    // The same file is written again, so its page count must drop from 2 to 1.
    dlg->PressButton(CPlayoffResultsDlg::kPrint);
    fw::TakePrintedJobs();
    EXPECT_EQ(CountPdfPages(ReadWholeFile(dir.File("results.pdf"))), 1);
    dlg->DestroyWindow();
}

// The widest team names: each line breaks into rows the list shows whole, its score and series
// in sight without scrolling sideways.
TEST_F(PlayoffResultsDlgTest, LinesOfTheWidestNamesShowTheirFiguresWhole)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    PlayFinal(league);
    auto dlg = DialogFor(league);
    // The two letters at the end keep the equally wide names distinct: team 1 ends in AA, team 27
    // in BA.
    for (int t = 0; t < 32; ++t)
        dlg->m_strTeamName[t] = std::string(30, 'W') + char('A' + t / 26) + char('A' + t % 26);
    ASSERT_TRUE(dlg->Create());
    dlg->ShowWindow(fw::SW_SHOW);
    fw::PumpMessages();
    const fw::ListBox& list = dlg->m_listResults;
    EXPECT_FALSE(list.GetStyle() & fw::kHScroll);
    // The report still has 24 lines, so more rows than that means lines were broken.
    EXPECT_GT(list.GetCount(), 24);
    for (const fw::CutText& cut : fw::CutTexts(*dlg))
        ADD_FAILURE() << "control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has "
                      << cut.room;
    // The score has to be found inside a single row, which fails if a break splits it.
    bool score = false;
    for (int r = 0; r < list.GetCount(); ++r)
        score = score || list.GetText(r).find(" 101-98") != std::string::npos;
    EXPECT_TRUE(score);
    dlg->DestroyWindow();
}

TEST_F(PlayoffResultsDlgTest, PictureAfterAPlayedPlayoff)
{
    struct TestApp : fw::Application {
    } app;
    app.SetDialogBkColor(fw::Rgb(238, 200, 142));
    PlayoffLeague league(32, "2 teams per division", "2 of 3", "4 of 7", "1 of 1", "None");
    league.StartPlayoffs();
    // Upsets now and then, and margins of every size.
    int n = 0;
    league.PlayAll([&n](int visitor, int home) {
        ++n;
        // 7 and 40 have no common factor, so the margin takes each value from 1 to 40 once before
        // it repeats: 8 for game 1, 36 for game 5.
        const int margin = 1 + (n * 7) % 40;
        // The lower team number wins, except in every fifth game, where the comparison flips the
        // result.
        const bool visitorWins = (visitor < home) != (n % 5 == 0);
        return visitorWins ? std::pair{95 + margin, 95} : std::pair{95, 95 + margin};
    });
    auto dlg = DialogFor(league);
    ASSERT_TRUE(dlg->Create());
    const fw::ListBox& list = dlg->m_listResults;
    ASSERT_GT(list.GetCount(), 20);
    EXPECT_EQ(list.GetText(list.GetCount() - 2), "*** End of playoffs ***");
    const char* shots = std::getenv("KOR_SCREENSHOT_DIR");
    TempDir dir;
    const std::string path = (shots ? std::string(shots) + "/" : dir.Path()) + "playoff_results.png";
    ASSERT_TRUE(fw::GrabToPng(*dlg, path));
    EXPECT_GT(ReadWholeFile(path).size(), 1000u);
    dlg->DestroyWindow();
}

// Season/Playoff Results on the document.
TEST(PlayoffResultsCommand, EnabledFrom72000BytesAndStopsAutoPlay)
{
    PlayoffLeague league;
    struct Case {
        size_t size;
        bool enabled;
    };
    // The files hold nothing but spaces, so the size alone decides, with the limit between 71999
    // and 72000.
    for (const Case c : {Case{64000, false}, Case{71999, false}, Case{72000, true}, Case{72718, true}}) {
        WriteWholeFile(league.Path(".sch"), std::string(c.size, ' '));
        fw::CmdUI ui(32808);
        league.doc->OnUpdatePlayoffResults(ui);
        EXPECT_TRUE(ui.m_bEnableSet);
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.size;
    }
    CFileStream::Remove(league.Path(".sch"));
    fw::CmdUI missing(32808);
    league.doc->OnUpdatePlayoffResults(missing);
    EXPECT_FALSE(missing.m_bEnabled);

    // Both reach the document through its message map.
    fw::CmdUI routed(32808);
    EXPECT_TRUE(league.doc->OnUpdateCmdUI(routed));
    EXPECT_FALSE(routed.m_bEnabled);

    std::string seen;
    fw::SetModalScript([&seen](fw::Dialog& d) {
        // The cast to a reference throws if the command opens any other dialog.
        auto& dlg = dynamic_cast<CPlayoffResultsDlg&>(d);
        seen = dlg.m_strLeagueName + "|" + dlg.m_strDataFolder + "|" + dlg.m_strTeamName[31];
        return fw::IDOK;
    });
    league.doc->m_nAutoPlay = 1;
    // The schedule file is gone by now, yet the command still opens the dialog: the disabled state
    // is not checked on this path.
    EXPECT_TRUE(league.doc->OnCmdMsg(fw::Notify{32808, fw::Command}));
    // The script holds a reference to the local string, so it is removed before the test ends.
    fw::SetModalScript(nullptr);
    EXPECT_EQ(seen, "fixture|" + league.doc->m_strDataFolder + "|Team 32");
    EXPECT_EQ(league.doc->m_nAutoPlay, 0);
}
