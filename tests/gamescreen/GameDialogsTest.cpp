/*
 * Google Test cases that work the speed, game statistics and play-by-play dialogs as a user would.
 * Where a test owns the dialog, it sets the members, calls Create(), presses buttons and reads the
 * texts back from the controls. Where a document, view or other dialog opens it, a modal script
 * takes the user's place: it creates the dialog, acts on it, destroys it and returns the result
 * the opener gets. Printouts are judged by the texts drawn and their positions. The modal script
 * and the print target are toolkit state shared by the tests, so teardown resets them.
 */
#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/DC.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "game/GameEngine.h"
#include "game/GamePlayByPlayDlg.h"
#include "game/GameStatsDlg.h"
#include "game/PlayByPlaySpeedDlg.h"
#include "platform/Format.h"
#include "support/CommandNotify.h"
#include "support/DialogHelp.h"
#include "support/GameFixture.h"
#include "support/PrintedRows.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// Fixture for the dialog tests; it holds no data of its own, so each test builds its own document
// or dialog.
class GameDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    void SetUp() override
    {
        // Runs again before each test although the suite has already called it, so the toolkit
        // start has to stand repeated calls.
        fw::StartToolkitForTests();
        RegisterProgramHelpTopics();
    }
    void TearDown() override
    {
        // The scripts capture locals of the test body by reference. Left installed, one would be
        // called with dangling references by the next test that opens a dialog.
        fw::SetModalScript(nullptr);
        fw::SetPrintToPdf("");
    }
    // Saves a PNG only when KOR_SCREENSHOT_DIR is set; otherwise it does nothing, so no result may
    // depend on it. The directory is joined with "/", so the variable needs no trailing slash.
    static void Picture(fw::Dialog& dlg, const std::string& name)
    {
        if (const char* dir = std::getenv("KOR_SCREENSHOT_DIR"))
            fw::GrabToPng(dlg, std::string(dir) + "/" + name + ".png");
    }
    static int HelpOf(fw::Dialog& dlg) { return HelpTopicOf(dlg); }
};

// Builds a box score line from shooting figures and playing time in seconds. Made threes are kept
// apart from made twos, so points are 2 * twos + 3 * threes + free throws: Line(3, 8, 1, 4, 2, 2,
// 1800) is 11 points in 30 minutes.
CPlayerGameLine Line(int twos, int twoAttempts, int threes, int threeAttempts, int ftm, int fta, int seconds)
{
    CPlayerGameLine l;
    l.twosMade = twos, l.twosAttempted = twoAttempts, l.threesMade = threes, l.threesAttempted = threeAttempts;
    l.freeThrowsMade = ftm, l.freeThrowsAttempted = fta, l.seconds = seconds;
    return l;
}

// A finished game between the "Harbor Gulls" (visitors) and "Elm Rangers": three visitors and
// four home players, the totals lines summed from them.
void FillGame(CGameStatsDlg& dlg)
{
    // The slots filled below are fixed by the dialog's layout: visitors start at 1 with their
    // totals in 15, home players start at 16 with their totals in 30. Many expected texts in the
    // tests are worked out from these figures, so a change here moves them too.
    dlg.m_strVisitorName = "Harbor Gulls";
    dlg.m_strHomeName = "Elm Rangers";
    dlg.m_nVisitorTeam = 4;
    dlg.m_nHomeTeam = 9;
    // The standings are indexed by team number, so rows 4 and 9 must match m_nVisitorTeam and
    // m_nHomeTeam for the records 12-7 and 3-15 to appear.
    dlg.m_standingRows[4].m_nWins = 12, dlg.m_standingRows[4].m_nLosses = 7;
    dlg.m_standingRows[9].m_nWins = 3, dlg.m_standingRows[9].m_nLosses = 15;
    const char* names[] = {"Abe Quill", "Zed Morrow", "Cal Finch"};
    const char* homeNames[] = {"Dan Oakes", "Bo Reyes", "Al Tamm", "Eli Voss"};
    const char* positions[] = {"PG", "C", "SF", "SG"};
    const CPlayerGameLine visitors[] = {Line(3, 8, 1, 4, 2, 2, 1800), Line(9, 14, 0, 0, 4, 6, 2100),
                                        Line(1, 3, 2, 3, 0, 0, 900)};
    const CPlayerGameLine homes[] = {Line(2, 5, 0, 1, 1, 2, 1500), Line(6, 10, 3, 6, 0, 0, 2400),
                                     Line(4, 9, 0, 0, 5, 7, 2000), Line(0, 2, 0, 0, 0, 0, 300)};
    // Adds one player's line to the team's, leaving out the first two and the last two indexes of
    // At(); the totals line keeps its own values there.
    auto add = [](CPlayerGameLine& total, const CPlayerGameLine& l) {
        for (int i = 2; i < CPlayerGameLine::kCount - 2; ++i)
            total.At(i) += l.At(i);
    };
    for (int i = 0; i < 3; ++i) {
        dlg.m_players[1 + i].SetName(names[i]);
        dlg.m_players[1 + i].SetPosition(positions[i]);
        dlg.m_lines[1 + i] = visitors[i];
        add(dlg.m_lines[15], visitors[i]);
    }
    for (int i = 0; i < 4; ++i) {
        dlg.m_players[16 + i].SetName(homeNames[i]);
        dlg.m_players[16 + i].SetPosition(positions[i]);
        dlg.m_lines[16 + i] = homes[i];
        add(dlg.m_lines[30], homes[i]);
    }
    // Clearing these after the sum also takes 6 points off the home totals line: the players' 39
    // becomes 33. The percentage test needs zero attempts to reach the division by zero case.
    dlg.m_lines[30].freeThrowsAttempted = 0;  // the home side took no free throws
    dlg.m_lines[30].freeThrowsMade = 0;
    // Row 0 is unused: visitors are row 1 and home is row 2. Columns 1 to 4 hold the points of
    // each quarter, not running sums, and add up to the scores below: 20 + 18 + 25 + 17 = 80 and
    // 22 + 19 + 30 + 10 = 81.
    const int lineScore[3][6] = {{}, {0, 20, 18, 25, 17, 0}, {0, 22, 19, 30, 10, 0}};
    // Copies both tables as one flat run of 3 * 6 = 18 ints, which needs m_lineScore to have the
    // same row length of 6.
    std::copy(&lineScore[0][0], &lineScore[0][0] + 18, &dlg.m_lineScore[0][0]);
    dlg.m_nScore[1] = 80, dlg.m_nScore[2] = 81;
    dlg.m_nPeriod = 4;
    dlg.m_nAttendance = 70000;  // above what a 16-bit box held
    dlg.m_nCapacity = 19000;
    dlg.m_dLeagueValue48 = 12;
}

// Reads one column from top to bottom in the order displayed, so a single comparison checks both
// the contents and the sorting.
std::vector<std::string> Column(const fw::ListCtrl& list, int column)
{
    std::vector<std::string> texts;
    for (int r = 0; r < list.GetItemCount(); ++r)
        texts.push_back(list.GetItemText(r, column));
    return texts;
}

}  // namespace

TEST_F(GameDialogsTest, SpeedDialogCases)
{
    // Speeds 1 to 99 belong to the slider, while 100 means no play by play and is set by the check
    // box. Unchecking the box at 100 therefore gives 99, the slider's top, and checking it at 40
    // gives 100. Cancel must leave the document's speed as it was, even after the controls have
    // moved.
    enum Action { kNothing, kToggle, kSlideTo30, kToggleThenSlide };
    struct Case {
        int opening;
        Action action;
        int button;
        int expected;
    };
    const Case cases[] = {
        {100, kNothing, fw::IDOK, 100},
        {100, kToggle, fw::IDOK, 99},
        {40, kSlideTo30, fw::IDOK, 30},
        {40, kSlideTo30, fw::IDCANCEL, 40},
        {40, kToggle, fw::IDOK, 100},
        {100, kToggleThenSlide, fw::IDOK, 30},
        {100, kToggleThenSlide, fw::IDCANCEL, 100},
    };
    for (const Case& c : cases) {
        CKorDoc doc;
        doc.m_nPlayByPlaySpeed = c.opening;
        // Starts false so that the cases opening at 40 fail if the script never runs.
        bool sliderEnabledAtOpening = false;
        fw::SetModalScript([&](fw::Dialog& d) {
            // The cast to a reference throws std::bad_cast if the command opens some other dialog,
            // so a wrong dialog cannot pass unnoticed.
            auto& dlg = dynamic_cast<CPlayByPlaySpeedDlg&>(d);
            EXPECT_TRUE(dlg.Create());
            // Read before any click, because the check box is what switches the slider on and off.
            sliderEnabledAtOpening = dlg.m_slider.IsWindowEnabled();
            EXPECT_EQ(dlg.IsDlgButtonChecked(CPlayByPlaySpeedDlg::kNoPlayByPlay), c.opening == 100 ? 1 : 0);
            EXPECT_EQ(dlg.m_slider.GetRangeMin(), 1);
            EXPECT_EQ(dlg.m_slider.GetRangeMax(), 99);
            // The toggle comes before the slide: opening at 100 leaves the slider disabled, and a
            // user could move it only after unchecking the box.
            if (c.action == kToggle || c.action == kToggleThenSlide)
                dlg.Item<fw::Button>(CPlayByPlaySpeedDlg::kNoPlayByPlay).Click();
            if (c.action == kSlideTo30 || c.action == kToggleThenSlide)
                dlg.m_slider.SetPos(30);
            if (c.opening == 100 && c.action == kNothing)
                Picture(dlg, "speed_dialog");
            dlg.PressButton(c.button);
            // The result is fetched before the window is destroyed and handed back as the outcome
            // of the modal run; the document goes by it when it keeps or drops the new speed.
            const int result = dlg.GetResult();
            dlg.DestroyWindow();
            return result;
        });
        // Simulate/Auto Speed (F12) reaches the document through its message map.
        EXPECT_TRUE(doc.OnCmdMsg(Command(ID_SIMULATE_AUTO_SPEED)));
        EXPECT_EQ(doc.m_nPlayByPlaySpeed, c.expected) << c.opening << " " << c.action << " " << c.button;
        EXPECT_EQ(sliderEnabledAtOpening, c.opening != 100);
    }
    CPlayByPlaySpeedDlg dlg;
    dlg.m_nSpeed = 50;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(HelpOf(dlg), 15);
    dlg.DestroyWindow();
}

TEST_F(GameDialogsTest, StatsAfterGameToggleIsCheckedWhenOn)
{
    CKorDoc doc;
    // The first command yields 1, so a new document starts with the option off. Going through 1,
    // 0, 1 shows that the command flips the flag instead of setting it, and that the menu's check
    // mark follows each time.
    for (int expected : {1, 0, 1}) {
        EXPECT_TRUE(doc.OnCmdMsg(Command(ID_SHOW_STATS_AFTER_GAME)));
        EXPECT_EQ(doc.m_bShowStatsAfterGame, expected);
        fw::CmdUI ui(ID_SHOW_STATS_AFTER_GAME);
        EXPECT_TRUE(doc.OnUpdateCmdUI(ui));
        EXPECT_EQ(ui.m_nCheck, expected);
    }
}

TEST_F(GameDialogsTest, GameStatsShowsBothBoxesAndSorts)
{
    CGameStatsDlg dlg;
    FillGame(dlg);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetWindowText(), "Game Statistics");
    // The points in the headings come from the totals lines, not from m_nScore: the visitors' 11 +
    // 22 + 8 = 41, and 33 for home after its free throws were cleared. The scores 80 and 81 show
    // up only in the scoring list.
    EXPECT_EQ(dlg.GetDlgItemText(CGameStatsDlg::kVisitor), "Harbor Gulls(12-7) 41");
    EXPECT_EQ(dlg.GetDlgItemText(CGameStatsDlg::kHome), "Elm Rangers(3-15) 33");
    EXPECT_EQ(dlg.GetDlgItemText(CGameStatsDlg::kAttendance), "70000");
    EXPECT_EQ(dlg.GetDlgItemText(CGameStatsDlg::kCapacity), "19000");

    // The home box first, its totals row last, without minutes and rated over 240 minutes.
    const fw::ListCtrl& box = dlg.m_listBox;
    ASSERT_EQ(box.GetItemCount(), 5);
    EXPECT_EQ(Column(box, CGameStatsDlg::kColPlayer),
              (std::vector<std::string>{"Dan Oakes", "Bo Reyes", "Al Tamm", "Eli Voss", "Elm Rangers"}));
    EXPECT_EQ(box.GetItemText(0, CGameStatsDlg::kColMin), "25");
    EXPECT_EQ(box.GetItemText(4, CGameStatsDlg::kColMin), "");
    // The totals row counts the minutes its players played: 25 + 40 + 33 + 5.
    const double totalsTrue = CGameStatsDlg::TrueValue(dlg.m_lines[30], 103, 12);
    EXPECT_EQ(box.GetItemText(4, CGameStatsDlg::kColTrue), Format("%.1f", totalsTrue));
    // m_nRowPlayer leads from a displayed row back to its slot in m_lines; row 4 is the home
    // totals line, slot 30.
    EXPECT_EQ(dlg.m_nRowPlayer[4], 30);

    // Team shooting: no free throws for the home side reads 0.00.
    const fw::ListCtrl& shooting = dlg.m_listShooting;
    EXPECT_EQ(shooting.GetItemText(1, 3), "0.00");
    // The visitors made 6 of 8 free throws, 75.00. Column 1 counts twos and threes together: 13 +
    // 3 made of 25 + 7 tried is 16 of 32, or 50.00.
    EXPECT_EQ(shooting.GetItemText(0, 3), "75.00");
    EXPECT_EQ(shooting.GetItemText(0, 1), "50.00");

    // Scoring by quarter: the fourth is the current period (points so far), no overtime.
    const fw::ListCtrl& scoring = dlg.m_listScoring;
    EXPECT_EQ(scoring.GetItemText(0, 4), "17");
    EXPECT_EQ(scoring.GetItemText(1, 4), "10");
    EXPECT_EQ(scoring.GetItemText(1, 5), "");
    EXPECT_EQ(scoring.GetItemText(1, 6), "81");
    dlg.Item<fw::Button>(CGameStatsDlg::kCumulative).Click();
    // Running sums for home: 22 + 19 + 30 = 71 after three quarters, then 81 with the fourth. The
    // overtime cell stays blank instead of repeating 81.
    EXPECT_EQ(scoring.GetItemText(1, 3), "71");
    EXPECT_EQ(scoring.GetItemText(1, 4), "81");
    EXPECT_EQ(scoring.GetItemText(1, 5), "");

    // Sorting by "pts" puts the top scorer first; by "player" names ascend; it lasts across
    // the switch between the boxes.
    dlg.Item<fw::Button>(CGameStatsDlg::kVisitor).Click();
    // Nothing has been sorted yet, so the visitors stand in slot order.
    EXPECT_EQ(box.GetItemText(0, CGameStatsDlg::kColPlayer), "Abe Quill");
    dlg.m_listBox.UserClickColumn(CGameStatsDlg::kColPts);
    // The totals row takes no part in the sort. It stays last here although its 41 points are the
    // most, and again under the name sort below, where "Harbor Gulls" would come before "Zed
    // Morrow".
    EXPECT_EQ(Column(box, CGameStatsDlg::kColPlayer),
              (std::vector<std::string>{"Zed Morrow", "Abe Quill", "Cal Finch", "Harbor Gulls"}));
    EXPECT_EQ(Column(box, CGameStatsDlg::kColPts), (std::vector<std::string>{"22", "11", "8", "41"}));
    dlg.Item<fw::Button>(CGameStatsDlg::kHome).Click();
    dlg.Item<fw::Button>(CGameStatsDlg::kVisitor).Click();
    EXPECT_EQ(box.GetItemText(0, CGameStatsDlg::kColPlayer), "Zed Morrow");
    dlg.m_listBox.UserClickColumn(CGameStatsDlg::kColPlayer);
    EXPECT_EQ(Column(box, CGameStatsDlg::kColPlayer),
              (std::vector<std::string>{"Abe Quill", "Cal Finch", "Zed Morrow", "Harbor Gulls"}));
    Picture(dlg, "game_stats");

    // Exit closes it whatever the attendance: the boxes are only shown.
    EXPECT_EQ(HelpOf(dlg), 2);
    dlg.PressButton(fw::IDOK);
    EXPECT_EQ(dlg.GetResult(), fw::IDOK);
    dlg.DestroyWindow();
}

TEST_F(GameDialogsTest, AFinishedGamesMinutesAddUpTo240)
{
    CGameStatsDlg dlg;
    FillGame(dlg);
    // Rounded one by one these would read 61 + 61 + 61 + 58 = 241.
    const int seconds[] = {3631, 3631, 3631, 3507};
    for (int i = 0; i < 4; ++i)
        dlg.m_lines[16 + i].seconds = seconds[i];
    ASSERT_TRUE(dlg.Create());
    int minutes = 0;
    // Only the four player rows are summed; the totals row's minutes cell is blank, and std::stoi
    // would throw on it.
    for (int row = 0; row < 4; ++row)
        minutes += std::stoi(dlg.m_listBox.GetItemText(row, CGameStatsDlg::kColMin));
    EXPECT_EQ(minutes, 240);
    EXPECT_EQ(dlg.m_listBox.GetItemText(4, CGameStatsDlg::kColTrue),
              Format("%.1f", CGameStatsDlg::TrueValue(dlg.m_lines[30], 240, 12)));
    dlg.DestroyWindow();
}

TEST_F(GameDialogsTest, TrueValueWithoutALeagueValueIsAPlainNumber)
{
    const CPlayerGameLine l = Line(5, 10, 2, 4, 3, 4, 1800);
    const double base = CGameStatsDlg::TrueValue(l, 30, 0);
    // Comes to 5.5 for this line, with nothing taken off for the league.
    EXPECT_NEAR(base, 7 + 2 - (2.0 / 3) * 7 + 3 - 2 + (1.0 / 6), 1e-9);
    // A league value is given per 48 minutes and charged for the minutes played: 16 * 30 / 48 =
    // 10.
    EXPECT_NEAR(CGameStatsDlg::TrueValue(l, 30, 16), base - 10, 1e-9);
    // NaN and infinity count as no league value at all. The comparison is exact because the result
    // has to be the very same number, not one close to it.
    for (double bad : {std::nan(""), double(INFINITY)})
        EXPECT_EQ(CGameStatsDlg::TrueValue(l, 30, bad), base);
    EXPECT_EQ(CGameStatsDlg::BoxTexts(l, false, std::nan(""), 30).back(), Format("%.1f", base));
}

// Three minutes without a figure, in a league worth 0.5 a 48 minutes: a "true" of -0.03
// reads 0.0, no sign before a zero.
TEST_F(GameDialogsTest, ATrueValueThatRoundsToZeroReadsZero)
{
    const CPlayerGameLine l = Line(0, 0, 0, 0, 0, 0, 180);
    // Makes sure the raw value is below zero, 0 - 0.5 * 3 / 48 = -0.03125. Without that the test
    // could pass with no sign to remove, since "%.1f" alone would give "-0.0".
    ASSERT_LT(CGameStatsDlg::TrueValue(l, 3, 0.5), 0);
    EXPECT_EQ(CGameStatsDlg::BoxTexts(l, false, 0.5, 3).back(), "0.0");
}

TEST_F(GameDialogsTest, TheTeamRatesAsItsPlayersAddUp)
{
    // 80 minutes played of a game under way: the team's "true" counts those, not 240.
    CGameStatsDlg dlg;
    FillGame(dlg);
    dlg.m_dLeagueValue48 = 11.5;
    ASSERT_TRUE(dlg.Create());
    dlg.Item<fw::Button>(CGameStatsDlg::kVisitor).Click();
    double players = 0, team = 0;
    for (int r = 0; r < dlg.m_listBox.GetItemCount(); ++r) {
        const double value = std::stod(dlg.m_listBox.GetItemText(r, CGameStatsDlg::kColTrue));
        (dlg.m_listBox.GetItemText(r, CGameStatsDlg::kColPlayer) == "Harbor Gulls" ? team : players) += value;
    }
    // The cells are rounded to one decimal, so each is off by at most 0.05. Three players and the
    // team make 4 * 0.05 = 0.2. Charging the team for 240 minutes instead of 80 would put it 11.5
    // * 160 / 48, about 38, away.
    EXPECT_NEAR(team, players, 0.2);
    dlg.DestroyWindow();
}

TEST_F(GameDialogsTest, GameStatsPrintsBothBoxesAndShowsTheHomeBoxAfterwards)
{
    CGameStatsDlg dlg;
    FillGame(dlg);
    ASSERT_TRUE(dlg.Create());
    // Switching to the visitors first gives the last check its meaning: printing goes through both
    // boxes and leaves the home box on screen, not the one chosen before.
    dlg.Item<fw::Button>(CGameStatsDlg::kVisitor).Click();
    const auto page = PrintedPage(dlg, CGameStatsDlg::kPrint);
    auto lines = PrintedLines(page);
    const std::vector<std::string> heading{"Name", "min", "fgm", "fga", "3gm", "3ga", "ftm", "fta", "orb",
                                           "reb",  "ast", "stl", "to",  "blk", "pf",  "pts", "true"};
    // The title, and each box's heading and rows: 3 visitors and their team, 4 home players
    // and theirs.
    ASSERT_EQ(lines.size(), 1u + 2 + 4 + 5);
    EXPECT_EQ(lines[1000].texts, std::vector<std::string>{"Harbor Gulls vs Elm Rangers Game Stats"});
    EXPECT_EQ(lines[900].texts, heading);
    EXPECT_EQ(lines[0].texts, heading);
    // Field goals include the threes: 3 + 1 = 4 made and 8 + 4 = 12 tried.
    const std::vector<std::string> abe{"Abe Quill", "30", "4", "12", "1", "4", "2"};
    EXPECT_EQ(std::vector<std::string>(lines[800].texts.begin(), lines[800].texts.begin() + 7), abe);
    EXPECT_EQ(lines[800].texts.size(), heading.size());
    EXPECT_EQ(lines[650].texts.front(), "Harbor Gulls");
    EXPECT_EQ(lines[650].texts.size(), heading.size() - 1);  // a team's row counts no minutes of its own
    EXPECT_EQ(lines[-100].texts.front(), "Dan Oakes");
    EXPECT_EQ(lines[-250].texts.front(), "Eli Voss");
    EXPECT_EQ(lines[-250].texts[1], "5");
    EXPECT_EQ(lines[-250].texts.size(), heading.size());
    EXPECT_EQ(lines[-300].texts.front(), "Elm Rangers");
    for (const auto& [y, line] : lines)
        EXPECT_EQ(line.starts.front(), -900) << y;
    // Each heading ends where its figures do, the team's row too.
    auto ends = FigureEnds(page);
    EXPECT_EQ(ends[900], ends[800]);
    // The first figure of a player's row is the minutes, which the team's row lacks, so it is
    // skipped before the remaining right edges are compared.
    EXPECT_EQ(std::vector<int>(ends[800].begin() + 1, ends[800].end()), ends[650]);
    EXPECT_EQ(dlg.m_listBox.GetItemText(0, CGameStatsDlg::kColPlayer), "Dan Oakes");
    dlg.DestroyWindow();
}

// A "true" of five letters, the widest a box holds, keeps a blank before it in the printout, as
// every figure does before it: none runs into the one to its left.
TEST_F(GameDialogsTest, GameStatsPrintedFiguresKeepABlankBetweenThem)
{
    CGameStatsDlg dlg;
    FillGame(dlg);
    dlg.m_lines[19] = Line(0, 20, 0, 0, 0, 8, 2400);  // Eli Voss misses everything for 40 minutes
    ASSERT_TRUE(dlg.Create());
    const auto lines = PrintedLines(PrintedPage(dlg, CGameStatsDlg::kPrint));
    const PrintedLine& voss = lines.at(-250);
    ASSERT_EQ(voss.texts.front(), "Eli Voss");
    // The width of one letter is found by dividing by 5 below, so the text must have exactly five
    // characters; the assertion stops the test otherwise.
    ASSERT_EQ(voss.texts.back().size(), 5u) << voss.texts.back();
    const int letter = voss.widths.back() / 5;  // of the fixed-pitch print font
    for (const auto& [y, line] : lines)
        for (size_t i = 1; i < line.texts.size(); ++i)
            EXPECT_GE(line.starts[i] - (line.starts[i - 1] + line.widths[i - 1]), letter / 2)
                << y << ": \"" << line.texts[i - 1] << "\" then \"" << line.texts[i] << "\"";
    dlg.DestroyWindow();
}

// Whatever letters a player's or a team's name holds, and however wide the print's font draws
// them, the player's figures end where those of the Latin row above do, under their headings.
TEST_F(GameDialogsTest, GameStatsPrintedFiguresStandUnderTheirHeadingsWhateverTheNames)
{
    std::vector<std::string> names = PrintedNameCases();
    names.push_back("Tamsin Ridge Stormriders");  // a team name wider than the name column's least
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        CGameStatsDlg dlg;
        FillGame(dlg);
        // Slot 2 is the second visitor, printed at y 750 right below Abe Quill, whose unchanged
        // row serves as the measure. The home name appears in the title and in the home totals
        // row.
        dlg.m_players[2].SetName(name);
        dlg.m_strHomeName = name;
        ASSERT_TRUE(dlg.Create());
        auto ends = FigureEnds(PrintedPage(dlg, CGameStatsDlg::kPrint));
        ASSERT_FALSE(ends[800].empty());
        EXPECT_EQ(ends[750], ends[800]);  // the player's row and Abe Quill's
        EXPECT_EQ(ends[900], ends[800]);
        EXPECT_EQ(ends[0], ends[800]);
        dlg.DestroyWindow();
    }
}

TEST_F(GameDialogsTest, PlayByPlayListAndPrintout)
{
    // An entry is split at its line breaks, empty pieces are dropped and a " " line closes it. An
    // empty entry adds nothing, not even the " ", and a missing final break makes no difference.
    const std::string entries[] = {"Jump Ball\n", "", "Miss\n\nRebound\n1st        11:40\nA 0 B 2\n", "No break"};
    EXPECT_EQ(CGamePlayByPlayDlg::ListLines(entries, 4),
              (std::vector<std::string>{"Jump Ball", " ", "Miss", "Rebound", "1st        11:40", "A 0 B 2", " ",
                                        "No break", " "}));

    // The Game Statistics' Play by Play button opens it with the game's lines.
    CGameStatsDlg stats;
    FillGame(stats);
    // m_nLastLine is the index of the last entry, not a count: 0 to 151 makes 152 entries. With a
    // " " after each, the list holds 304 lines.
    stats.m_nLastLine = 151;
    for (int i = 0; i <= 151; ++i)
        stats.m_strPlayByPlay[i] = "line " + std::to_string(i + 1);
    ASSERT_TRUE(stats.Create());
    TempDir dir;
    fw::SetPrintToPdf(dir.File("pbp.pdf"));
    // Throws away jobs left from earlier printing, so that the count of 2 below covers this test
    // alone.
    fw::TakePrintedJobs();
    std::vector<std::vector<fw::DC::Drawn>> jobs;
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CGamePlayByPlayDlg&>(d);
        EXPECT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.GetWindowText(), "Current Game Play by Play");
        EXPECT_EQ(dlg.m_listLines.GetCount(), 304);
        EXPECT_EQ(HelpOf(dlg), 25);
        Picture(dlg, "game_play_by_play");
        dlg.PressButton(CGamePlayByPlayDlg::kPrint);
        jobs = fw::TakePrintedJobs();
        // 229 lines: three columns of 76, then line 229 heads page 2.
        dlg.m_listLines.ResetContent();
        for (int i = 1; i <= 229; ++i)
            dlg.m_listLines.AddString("row " + std::to_string(i));
        dlg.PressButton(CGamePlayByPlayDlg::kPrint);
        const auto more = fw::TakePrintedJobs();
        jobs.insert(jobs.end(), more.begin(), more.end());
        dlg.PressButton(fw::IDOK);
        dlg.DestroyWindow();
        return fw::IDOK;
    });
    stats.PressButton(CGameStatsDlg::kPlayByPlay);
    stats.DestroyWindow();
    ASSERT_EQ(jobs.size(), 2u);
    // Finds the first drawn text that matches exactly, so "row 7" is not taken for "row 76". A
    // missing text gives {0, 0}, which no check below expects, so it fails.
    auto at = [](const std::vector<fw::DC::Drawn>& job, const std::string& text) {
        for (const auto& d : job)
            if (d.text == text)
                return std::pair{d.x, d.y};
        return std::pair{0, 0};
    };
    EXPECT_EQ(jobs[0][0].text, "Game Play by Play");
    EXPECT_EQ(at(jobs[0], "line 1"), (std::pair{-900, 950}));
    EXPECT_EQ(at(jobs[0], "line 2"), (std::pair{-900, 900}));  // its " " separator stands between
    // Rows are 25 apart and columns 600: row 76 is the last of the first column at 950 - 1875 =
    // -925, and row 77 starts the next one at x -300. Row 229 is back at the top left because 3 *
    // 76 = 228 rows fill a page.
    EXPECT_EQ(at(jobs[1], "row 76"), (std::pair{-900, 950 - 75 * 25}));
    EXPECT_EQ(at(jobs[1], "row 77"), (std::pair{-300, 950}));
    EXPECT_EQ(at(jobs[1], "row 229"), (std::pair{-900, 950}));
}

// Stats/Current Game (F6) on a game in progress, and after a game when the option asks.
TEST_F(GameDialogsTest, CurrentGameStatsFillTheDialogAndEndAutoPlay)
{
    GameFixture f(2);
    f.Pair(0, 1);
    ASSERT_TRUE(f.SetUp(5));
    // Plays part of a game so that there is a score, a play-by-play and time on the floor to show.
    for (int step = 0; step < 40; ++step)
        f.View().PlayPossession();
    CKorDoc& doc = f.Doc();
    // Attendance is put together from three season totals of the home team, the second weighted by
    // 20: 15000 + 20 * 2500 + 7 = 65007.
    doc.m_pTeams[1].seasonTotals[0] = 15000;
    doc.m_pTeams[1].seasonTotals[3] = 2500;
    doc.m_pTeams[1].seasonTotals[4] = 7;
    doc.m_pTeams[1].capacity = 21000;
    // Both auto play settings are switched on beforehand, so the checks at the end show that
    // opening the statistics clears them.
    doc.m_nAutoPlay = 1;
    doc.m_bAutoPlayRequested = true;
    // Counts the runs of the script. Its checks would be skipped silently if no dialog opened, so
    // the test asks for exactly one.
    int shown = 0;
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CGameStatsDlg&>(d);
        ++shown;
        EXPECT_EQ(dlg.m_nAttendance, 15000 + 20 * 2500 + 7);
        EXPECT_EQ(dlg.m_nCapacity, 21000);
        EXPECT_EQ(dlg.m_strVisitorName, f.TeamName(0));
        EXPECT_EQ(dlg.m_nScore[1], f.View().m_nScore[1]);
        EXPECT_EQ(dlg.m_nLastLine, doc.m_pGameEngine->m_nLastLine);
        // Minutes brought up to date before the dialog opens.
        int seconds = 0;
        // Slots 1 to 14 are the visitors' players; 15 is their totals line and is left out.
        for (int p = 1; p <= 14; ++p)
            seconds += dlg.m_lines[p].seconds;
        EXPECT_GT(seconds, 0);
        EXPECT_EQ(dlg.m_dLeagueValue48, 0);  // no roster file behind this league
        EXPECT_TRUE(dlg.Create());
        dlg.PressButton(fw::IDOK);
        dlg.DestroyWindow();
        return fw::IDOK;
    });
    EXPECT_TRUE(f.View().OnCmdMsg(Command(ID_STATS_CURRENT_GAME)));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(doc.m_nAutoPlay, 0);
    EXPECT_FALSE(doc.m_bAutoPlayRequested);
}
