/*
 * Drives the budget sheet, the city profile and the arena and city editor the way a user would, on
 * a four-team league written to files and loaded into a document. Where a command opens the
 * dialog, a modal script receives it, creates it, types and clicks, and returns the result the
 * command then acts on. Afterwards the tests compare the document, and often the files read back
 * from disk, with what was typed. Load has to come first in the fixture's tests, since it makes
 * the document and the view.
 */
#include "app/Resource.h"
#include "files/LeagueFile.h"
#include "framework/TestDriver.h"
#include "franchise/ArenaCityEditorDlg.h"
#include "franchise/BudgetSheetDlg.h"
#include "franchise/CityProfileDlg.h"
#include "platform/Format.h"
#include "seasondialogs/SeasonDialogsFixture.h"
#include "support/NamesAsTyped.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Rows = CCityProfileDlg::Rows;

// A four-team league; team 1 is the user's. With `offseason` the .cam file exists.
class BudgetSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    // The scripts capture locals of the test by reference, so none may outlive its test.
    void TearDown() override { fw::SetModalScript(nullptr); }

    LeagueFixture fixture{4};
    // Declared before the view, which is given a plain pointer to it: members are destroyed in
    // reverse order, so the view goes first.
    std::unique_ptr<CKorDoc> doc;
    std::unique_ptr<CKorView> view;

    // Writes the files, loads them, then changes the document in memory only. The figures set in
    // the loop are therefore not on disk until something saves them.
    void Load(bool offseason)
    {
        fixture.WriteAll();
        if (offseason)
            WriteWholeFile(fixture.Path(".cam"), std::string(1000, ' '));
        doc = std::make_unique<CKorDoc>();
        ASSERT_TRUE(fixture.LoadInto(*doc));
        view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        doc->m_bFinances = 1;
        for (int t = 0; t < 4; ++t) {
            doc->m_offCourtController[t] = t == 1 ? TeamController::User : TeamController::Computer;
            // Different for each team, so a sort by revenue has just one right order: slot 3 with
            // 4000000 first, slot 0 with 1000000 last.
            doc->m_pTeams[t].seasonTotals[CTeam::kTotSeasonRevenue] = 1000000 * (t + 1);
            // Prices are held in tenths of a dollar, so 400 is shown as 40.
            doc->m_pTeams[t].ticketPrice = 400;
            doc->m_pTeams[t].concessionPrice = 120;
        }
    }
    // The dialog's row that shows team slot `slot`.
    static int RowOf(const CBudgetSheetDlg& dlg, int slot)
    {
        // Sorting moves the team records between rows, so a row number says nothing about the
        // slot. figures[0] carries the slot along with the record; -1 means no row has it.
        for (int r = 0; r < dlg.m_nRowCount; ++r)
            if (dlg.m_pTeams[r].figures[0] == slot)
                return r;
        return -1;
    }
};

}  // namespace

// Runs the whole price stage from the play button: a refused price, a stored one, two sorts and
// OK, then checks that the document and the files have the teams in slot order.
TEST_F(BudgetSheetTest, PricesSortAndOkTakeTheTeamsBackInSlotOrder)
{
    Load(true);
    std::vector<std::string> names;
    for (int t = 0; t < 4; ++t)
        names.push_back(doc->m_pTeams[t].teamName);
    const int oldSuite = doc->m_pTeams[1].suitePrice;
    // If OnPlay opened no dialog, the expectations in the script would not run at all and the test
    // would pass unnoticed. This flag turns that into a failure.
    bool ran = false;
    // Only stored here. It runs inside view->OnPlay() further down, after the stage, the screen
    // text and the play button have been set.
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CBudgetSheetDlg&>(d);
        ran = true;
        EXPECT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.m_nSelectedRow, 1);  // the first team a person runs
        EXPECT_TRUE(dlg.GetDlgItem(CBudgetSheetDlg::kTicketPrice)->IsWindowEnabled());

        // A bad price stores none of the four and keeps the dialog open.
        ScriptedPrompt prompt;
        dlg.SetDlgItemText(CBudgetSheetDlg::kTicketPrice, "300");
        dlg.SetDlgItemText(CBudgetSheetDlg::kSuitePrice, "5000");
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(prompt.texts, std::vector<std::string>{"Please enter an integer between 5 and 250."});
        EXPECT_FALSE(dlg.GetResult() == fw::IDOK);
        // The suite price typed beside the bad ticket price isn't stored either, so the check has
        // to come before the first store.
        EXPECT_EQ(dlg.m_pTeams[1].suitePrice, oldSuite);

        dlg.SetDlgItemText(CBudgetSheetDlg::kTicketPrice, "42");
        dlg.m_listTeams.UserClickItem(2);  // stores team 1's prices on leaving it
        // Row 1 is still slot 1, as nothing has been sorted yet. The typed 42 dollars are stored
        // as 420.
        EXPECT_EQ(dlg.m_pTeams[1].ticketPrice, 420);
        EXPECT_FALSE(dlg.GetDlgItem(CBudgetSheetDlg::kTicketPrice)->IsWindowEnabled());  // a computer team
        dlg.PressButton(CBudgetSheetDlg::kRevenues);
        EXPECT_EQ(dlg.m_listTeams.GetColumnCount(), 15);
        EXPECT_EQ(dlg.m_listTeams.GetItemText(1, 1), "42");

        // Revenue, high to low, whatever the order before; then names, ascending.
        dlg.m_listTeams.UserClickColumn(11);
        // Row 0 must hold slot 3, the highest revenue, and row 3 slot 0.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(dlg.m_pTeams[r].figures[0], 3 - r);
        dlg.PressButton(CBudgetSheetDlg::kExpenses);
        dlg.m_listTeams.UserClickColumn(0);
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(dlg.m_listTeams.GetItemText(r, 0), sorted[size_t(r)]);
        // After the sort by name team 1 may be in another row, so it is looked up by its slot. Its
        // price must have moved with it.
        dlg.m_listTeams.UserClickItem(RowOf(dlg, 1));
        EXPECT_EQ(dlg.GetDlgItemText(CBudgetSheetDlg::kTicketPrice), "42");
        Screenshot(dlg, "budget_sheet");
        // Pressed while the rows are still in name order, so OK itself has to put the teams back
        // by slot.
        dlg.PressButton(fw::IDOK);
        return dlg.GetResult();
    });
    doc->m_stage = OffseasonStage::FreeAgencyOver;
    doc->m_bGameOptionsShown = true;  // offered already
    doc->SetView(view.get());
    view->m_strScreenText = "Set Arena Prices";
    fw::Wnd play;
    play.SetWindowText("Prices");
    doc->m_pPlayButton = &play;
    view->OnPlay();
    // The document holds a plain pointer to the local window, so it is cleared before that window
    // goes out of scope.
    doc->m_pPlayButton = nullptr;
    ASSERT_TRUE(ran);

    EXPECT_EQ(doc->m_stage, OffseasonStage::PricesSet);
    // The screen follows the stage at once.
    EXPECT_EQ(play.GetWindowText(), "Proposals");
    EXPECT_EQ(view->m_strScreenText, "Propose Arena Construction and City Moving");
    // A copy back by row would leave the names in alphabetical order here instead of each in its
    // own slot.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(doc->m_pTeams[t].teamName, names[size_t(t)]);
    EXPECT_EQ(doc->m_pTeams[1].ticketPrice, 420);
    auto file = std::make_unique<CLeagueFile>();
    file->ReadFranchises(fixture.Path(".frn"));
    EXPECT_EQ(file->m_League.teams[1].ticketPrice, 420);
    file->ReadBudgets(fixture.Path(".bud"));
    // Load set this revenue in memory after the files were written, 1000000 * (3 + 1) for slot 3,
    // so finding it here shows that OK saved the budgets too.
    EXPECT_EQ(file->m_League.teams[3].seasonTotals[CTeam::kTotSeasonRevenue], 4000000);
}

// Opens the sheet by its command during the season. Leaving a row still stores prices in the
// dialog's own teams, but neither the document's controllers nor the franchise file may change.
TEST_F(BudgetSheetTest, DuringTheSeasonItOnlyShowsAndCancelWritesNothing)
{
    Load(false);
    doc->m_pTeams[0].ticketPrice = 425;   // a computer's repricing: shown as 42, kept as 425
    doc->m_pTeams[0].suitePrice = 30000;  // above what a person may type, yet no message
    ScriptedPrompt prompt;
    const std::string frn = ReadWholeFile(fixture.Path(".frn"));
    auto dlg = std::make_unique<CBudgetSheetDlg>();
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& shown = dynamic_cast<CBudgetSheetDlg&>(d);
        EXPECT_TRUE(shown.Create());
        EXPECT_FALSE(shown.GetDlgItem(fw::IDOK)->IsWindowVisible());
        EXPECT_EQ(shown.GetDlgItemText(fw::IDCANCEL), "Exit");
        shown.m_listTeams.UserClickItem(0);
        EXPECT_FALSE(shown.GetDlgItem(CBudgetSheetDlg::kSuitePrice)->IsWindowEnabled());
        shown.m_listControl.UserSelect(0);  // the computer's team, now the user's while open
        EXPECT_TRUE(shown.GetDlgItem(CBudgetSheetDlg::kSuitePrice)->IsWindowEnabled());
        // Leaving row 0 stores its prices. The box shows 42, and storing that text would turn 425
        // into 420, so a price nobody retyped has to keep its exact value.
        shown.m_listTeams.UserClickItem(1);
        EXPECT_EQ(shown.m_pTeams[0].ticketPrice, 425);
        EXPECT_EQ(shown.m_pTeams[0].suitePrice, 30000);
        shown.m_listTeams.UserClickItem(0);
        // Now one price is retyped and becomes 430, while the suite price beside it is untouched:
        // it keeps 30000 and isn't held to the limit for typed prices.
        shown.SetDlgItemText(CBudgetSheetDlg::kTicketPrice, "43");
        shown.m_listTeams.UserClickItem(1);
        EXPECT_EQ(shown.m_pTeams[0].ticketPrice, 430);
        EXPECT_EQ(shown.m_pTeams[0].suitePrice, 30000);
        EXPECT_TRUE(prompt.texts.empty());
        // Clears what an earlier test may have left, so the number read next comes from this key
        // press.
        fw::ResetLastHelpRequest();
        shown.PressHelpKey();
        EXPECT_EQ(fw::LastHelpRequest(), 43);
        shown.PressButton(fw::IDCANCEL);
        return shown.GetResult();
    });
    doc->m_stage = OffseasonStage::InSeason;
    doc->OnBudgetSheet();
    EXPECT_EQ(doc->m_stage, OffseasonStage::InSeason);
    // The switch to the user was made in the open dialog only; Cancel must not carry it into the
    // document.
    EXPECT_EQ(doc->m_offCourtController[0], TeamController::Computer);
    EXPECT_EQ(ReadWholeFile(fixture.Path(".frn")), frn);
}

TEST_F(BudgetSheetTest, CommandIsEnabledOnlyWithFinances)
{
    Load(false);
    for (int finances : {0, 1}) {
        doc->m_bFinances = finances;
        fw::CmdUI ui(ID_FINANCES_BUDGET_SHEET);
        ASSERT_TRUE(doc->OnUpdateCmdUI(ui));
        EXPECT_EQ(ui.m_bEnabled, finances == 1);
    }
}

// Checks the row builders directly, without a window, then a created dialog. Rows are picked by
// index, so the tests also fix the order of the rows. The last season is a default team, which
// gives the second figure column its values.
TEST(CityProfile, ShowsPricesInDollarsAndNoDivisionWithoutGamesOrSeats)
{
    fw::StartToolkitForTests();
    CTeam current;
    current.cityName = "Harlow";
    current.teamName = "Herons";
    current.arenaName = "Tidewater Hall";
    current.ticketPrice = 420;
    current.concessionPrice = 200;
    current.capacity = 0;
    current.parkingPrice = 0;
    current.seasonTotals[CTeam::kTotSuitesSold + CTeam::kTotSeason] = 300;
    current.seasonTotals[CTeam::kTotSeasonRevenue] = 2500000;
    CTeam last;
    EXPECT_EQ(CCityProfileDlg::Caption(current), "Harlow Herons - Tidewater Hall");
    // A name that holds its city already names it once.
    CTeam named = current;
    named.teamName = "Harlow Herons";
    EXPECT_EQ(CCityProfileDlg::Caption(named), "Harlow Herons - Tidewater Hall");
    // The team value as the Budget Sheet shows it, in whole millions both ways.
    current.teamValue = last.teamValue = 2796;
    EXPECT_EQ(CCityProfileDlg::RevenueRows(current, last, 41)[16],
              (std::vector<std::string>{" team value", "280", "280"}));
    EXPECT_EQ(CBudgetSheetDlg::DetailRows(current, last, 41)[2],
              (std::vector<std::string>{"team value", "280", "280"}));

    const Rows revenues = CCityProfileDlg::RevenueRows(current, last, 41);
    EXPECT_EQ(revenues[0], (std::vector<std::string>{"ticket price", "42", "4"}));
    EXPECT_EQ(revenues[6], (std::vector<std::string>{"concession pack price", "20", "1"}));
    EXPECT_EQ(revenues[10], (std::vector<std::string>{"local television", "4.10", "4.10"}));
    EXPECT_EQ(revenues[17], (std::vector<std::string>{" profit", "2.50", "0.00"}));

    // No home game counts one; capacity 0 and parking price 0 give 0 %.
    const Rows attendance = CCityProfileDlg::AttendanceRows(current, last);
    EXPECT_EQ(attendance[1], (std::vector<std::string>{"attendance avg", "6000", "0"}));
    EXPECT_EQ(attendance[2], (std::vector<std::string>{"attendance pct", "0.00", "0.00"}));
    EXPECT_EQ(attendance[4], (std::vector<std::string>{"suite avg", "300", "0"}));
    // 300 * 100 / 85 is 352.94, but the text expected is "352.90": the percentage is brought to
    // one decimal before it is printed with two.
    EXPECT_EQ(attendance[5][1], Format("%.2f", 352.9));  // 300 of 85 suites in one game
    EXPECT_EQ(attendance[10], (std::vector<std::string>{"parking avg", "0", "0"}));
    EXPECT_EQ(attendance[11][1], "0.00");
    EXPECT_EQ(CCityProfileDlg::ExpenseRows(current, last).size(), 8u);
    EXPECT_EQ(CCityProfileDlg::CityRows(current, last)[0], (std::vector<std::string>{"fan interest", "3", "3"}));

    auto dlg = std::make_unique<CCityProfileDlg>();
    // Both teams and the number of games are set before Create, since the caption and the lists
    // are already filled when it returns.
    dlg->m_pTeams[CCityProfileDlg::kTeamShown] = current;
    dlg->m_pTeams[CCityProfileDlg::kLastSeasonShown] = last;
    dlg->m_nGamesPerSeason = 41;
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->GetWindowText(), "Harlow Herons - Tidewater Hall");
    EXPECT_EQ(dlg->m_listRevenues.GetItemCount(), 18);
    EXPECT_EQ(dlg->m_listExpenses.GetColumn(0).text, "expenses");
    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 44);
    Screenshot(*dlg, "city_profile");
    dlg->DestroyWindow();
}

// A team of the widest name: the title bar cuts team and arena, the headline shows them whole.
TEST(CityProfile, NamesTheWidestTeamAndItsArenaInsideTheDialog)
{
    fw::StartToolkitForTests();
    auto dlg = std::make_unique<CCityProfileDlg>();
    CTeam& team = dlg->m_pTeams[CCityProfileDlg::kTeamShown];
    team.cityName = "Harlow";
    team.teamName = std::string(32, 'W');
    team.arenaName = "Tidewater Hall";
    ASSERT_TRUE(dlg->Create());
    dlg->ShowWindow(fw::SW_SHOW);
    fw::PumpMessages();
    // The team name doesn't contain the city, so the caption puts the city in front.
    const std::string caption = "Harlow " + team.teamName + " - Tidewater Hall";
    EXPECT_EQ(dlg->GetWindowText(), caption);
    EXPECT_EQ(dlg->GetDlgItemText(CCityProfileDlg::kHeadline), caption);
    // GetDlgItemText gives the full text even where it doesn't fit; ShownText gives what is drawn.
    // Both have to match for the headline to be uncut.
    EXPECT_EQ(fw::ShownText(*dlg->GetDlgItem(CCityProfileDlg::kHeadline)), caption);
    // The list should be empty. Each entry becomes a failure of its own that tells which control
    // is too narrow and by how much.
    for (const fw::CutText& cut : fw::CutTexts(*dlg))
        ADD_FAILURE() << "control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has "
                      << cut.room;
    dlg->DestroyWindow();
}

TEST_F(BudgetSheetTest, DoubleClickShowsTheRowsCityProfile)
{
    Load(false);
    auto dlg = std::make_unique<CBudgetSheetDlg>();
    dlg->m_nTeamCount = 4;
    // Fills all 200 records, two runs of a hundred slots: record 102 carries slot 2, as record 2
    // does.
    for (int t = 0; t < 200; ++t) {
        dlg->m_pTeams[t] = doc->m_pTeams[t];
        dlg->m_pTeams[t].figures[0] = t % 100;
    }
    ASSERT_TRUE(dlg->Create());
    std::string caption;
    // Looks only at the team handed to the profile and returns without creating its window.
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& profile = dynamic_cast<CCityProfileDlg&>(d);
        caption = CCityProfileDlg::Caption(profile.m_pTeams[CCityProfileDlg::kTeamShown]);
        return fw::IDOK;
    });
    dlg->m_listTeams.UserDoubleClickItem(2);
    EXPECT_EQ(caption, CCityProfileDlg::Caption(doc->m_pTeams[2]));
    dlg->DestroyWindow();
}

TEST_F(BudgetSheetTest, CityEditorLimitsTheSeatsKeepsUntouchedFiguresAndCancelKeepsNothing)
{
    Load(false);
    doc->m_pTeams[1].teamValue = 5200;  // shown 520, above what may be typed
    doc->m_pTeams[1].arenaValue = 30;   // depreciated below 50
    doc->m_pTeams[1].ticketPrice = 425;
    const std::string frn = ReadWholeFile(fixture.Path(".frn"));
    ScriptedPrompt prompt;
    // Cancel goes first: it must leave the file and the document as loaded, which could no longer
    // be checked once the OK pass has saved its changes.
    for (const int result : {fw::IDCANCEL, fw::IDOK}) {
        SCOPED_TRACE(result);
        fw::SetModalScript([&](fw::Dialog& d) {
            auto& dlg = dynamic_cast<CArenaCityEditorDlg&>(d);
            EXPECT_TRUE(dlg.Create());
            EXPECT_EQ(dlg.m_comboCity.GetCurSel(), 1);
            EXPECT_EQ(dlg.GetDlgItemText(CArenaCityEditorDlg::kTeamValue), "520");
            dlg.SetDlgItemText(CArenaCityEditorDlg::kCapacity, "10000");
            dlg.SetDlgItemText(CArenaCityEditorDlg::kSuites, "450");
            // Choosing another city stores the figures of the one being left and fits them to its
            // seats without a message: with 10000 seats, 450 suites become 250.
            dlg.m_comboCity.UserSelect(40);
            EXPECT_EQ(dlg.GetDlgItemText(CArenaCityEditorDlg::kTeam), "None");
            dlg.SetDlgItemText(CArenaCityEditorDlg::kCapacity, "3201");
            dlg.SetDlgItemText(CArenaCityEditorDlg::kClubSeats, "5000");
            dlg.SetDlgItemText(CArenaCityEditorDlg::kParking, "2000");
            // Leaves city 40 so that its figures are stored too. With 3201 seats both club seats
            // and parking spots come down to 1600, half the seats rounded down.
            dlg.m_comboCity.UserSelect(2);
            if (result == fw::IDOK)
                Screenshot(dlg, "arena_city_editor");
            fw::ResetLastHelpRequest();
            dlg.PressHelpKey();
            EXPECT_EQ(fw::LastHelpRequest(), 46);
            dlg.PressButton(result);
            return dlg.GetResult();
        });
        EXPECT_TRUE(view->OnCmdMsg(CommandOf(ID_GAME_CITY_EDITOR)));
        if (result == fw::IDCANCEL) {
            EXPECT_EQ(ReadWholeFile(fixture.Path(".frn")), frn);
            EXPECT_EQ(doc->m_pTeams[1].capacity, 19000);
        }
    }
    EXPECT_TRUE(prompt.texts.empty());
    auto file = std::make_unique<CLeagueFile>();
    file->ReadFranchises(fixture.Path(".frn"));
    // Both pointers lead to the first of an array of teams, so the same checks run on the document
    // in memory and on the file read back.
    for (const CTeam* team : {&doc->m_pTeams[0], &file->m_League.teams[0]}) {
        const CTeam* slots = team;
        EXPECT_EQ(slots[1].suites, 250);
        EXPECT_EQ(slots[1].teamValue, 5200);
        EXPECT_EQ(slots[1].arenaValue, 30);
        EXPECT_EQ(slots[1].ticketPrice, 425);
        EXPECT_EQ(slots[40].clubSeats, 1600);
        EXPECT_EQ(slots[40].parkingSpots, 1600);
    }
}

// The widest team name gives way on the editor's Team line: cut, whole in its tip.
TEST_F(BudgetSheetTest, CityEditorCutsTheWidestTeamNameWithItsTip)
{
    Load(false);
    const std::string widest(32, 'W');
    // The editor's Team line is checked against this list of names, not against the team record's
    // own teamName.
    doc->m_strTeamNames[1] = widest;
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CArenaCityEditorDlg&>(d);
        EXPECT_TRUE(dlg.Create());
        dlg.ShowWindow(fw::SW_SHOW);
        fw::PumpMessages();
        EXPECT_EQ(dlg.GetDlgItemText(CArenaCityEditorDlg::kTeam), widest);
        // The team name is cut here, as the last check demands, yet this list must stay empty: a
        // cut text whose whole is in its tip doesn't count.
        for (const fw::CutText& cut : fw::CutTexts(dlg))
            ADD_FAILURE() << "control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has "
                          << cut.room;
        EXPECT_NE(fw::ShownText(*dlg.GetDlgItem(CArenaCityEditorDlg::kTeam)), widest);
        return int(fw::IDCANCEL);
    });
    EXPECT_TRUE(view->OnCmdMsg(CommandOf(ID_GAME_CITY_EDITOR)));
    fw::SetModalScript(nullptr);
}

// A named city or arena can't lose its name: the editor refuses an empty one, and one that draws
// nothing (blanks of any kind, Hangul fillers, joiners), as it refuses a number out of range, and
// the city stays in every list. A name typed anew is kept with plain blanks, trimmed.
TEST_F(BudgetSheetTest, CityEditorRefusesACityOrArenaWithoutAName)
{
    const struct {
        int box;
        std::string refusal;
    } boxes[] = {{CArenaCityEditorDlg::kCityName, "Please enter a name for the city."},
                 {CArenaCityEditorDlg::kArenaName, "Please enter a name for the arena."}};
    Load(false);
    ASSERT_FALSE(doc->m_pTeams[1].cityName.empty());
    ASSERT_FALSE(doc->m_pTeams[1].arenaName.empty());
    ScriptedPrompt prompt;
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CArenaCityEditorDlg&>(d);
        EXPECT_TRUE(dlg.Create());
        for (const auto& b : boxes)
            for (const std::string& name : NoNames()) {
                SCOPED_TRACE(std::to_string(b.box) + " '" + name + "'");
                // Emptied for each name, because exactly two refusals are expected: one for
                // choosing another city, one for OK.
                prompt.texts.clear();
                dlg.SetDlgItemText(b.box, name);
                dlg.m_comboCity.UserSelect(2);
                // The refused change puts the selection back on city 1, so the bad name stays with
                // the city it was typed for.
                EXPECT_EQ(dlg.m_comboCity.GetCurSel(), 1);
                dlg.PressButton(fw::IDOK);
                // Result 0 means the dialog is still open.
                EXPECT_EQ(dlg.GetResult(), 0);
                EXPECT_EQ(prompt.texts, std::vector<std::string>(2, b.refusal));
                // Leaves a valid name behind. Otherwise the city's name would still be refused
                // while the arena's is being tested.
                dlg.SetDlgItemText(b.box, "Newport");
            }
        prompt.texts.clear();
        // The blanks at both ends go and the one inside becomes a plain blank, giving "New port".
        dlg.SetDlgItemText(CArenaCityEditorDlg::kCityName, "\xC2\xA0New\xE3\x80\x80port ");
        dlg.SetDlgItemText(CArenaCityEditorDlg::kArenaName, "Harbour\xE2\xA0\x80Hall");
        dlg.PressButton(fw::IDOK);
        return dlg.GetResult();
    });
    EXPECT_TRUE(view->OnCmdMsg(CommandOf(ID_GAME_CITY_EDITOR)));
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_EQ(doc->m_pTeams[1].cityName, "New port");
    EXPECT_EQ(doc->m_pTeams[1].arenaName, "Harbour Hall");
}

// A tab, a line break or another control character in the arena's or the city's name would part
// the rows it is shown in: the editor refuses it and the franchise file stays as it was. Letters
// of any script are taken and written.
TEST_F(BudgetSheetTest, CityEditorRefusesANameWithAControlCharacter)
{
    const struct {
        int box;
        std::string what;
    } boxes[] = {{CArenaCityEditorDlg::kArenaName, "an arena name"}, {CArenaCityEditorDlg::kCityName, "a city name"}};
    Load(false);
    for (const auto& b : boxes)
        for (const NameAsTyped& n : NamesAsTyped()) {
            SCOPED_TRACE(std::to_string(b.box) + " " + n.name);
            // Read anew for each name, since a name that was taken has been written to the file by
            // the pass before.
            const std::string frn = ReadWholeFile(fixture.Path(".frn"));
            ScriptedPrompt prompt;
            fw::SetModalScript([&](fw::Dialog& d) {
                auto& dlg = dynamic_cast<CArenaCityEditorDlg&>(d);
                EXPECT_TRUE(dlg.Create());
                dlg.SetDlgItemText(b.box, n.name);
                dlg.m_comboCity.UserSelect(2);
                dlg.PressButton(fw::IDOK);
                if (!n.taken) {
                    EXPECT_EQ(dlg.m_comboCity.GetCurSel(), 1);
                    EXPECT_EQ(dlg.GetResult(), 0);
                    // A refused name keeps the dialog open after OK, so the script has to cancel
                    // to end it.
                    dlg.PressButton(fw::IDCANCEL);
                }
                return dlg.GetResult();
            });
            EXPECT_TRUE(view->OnCmdMsg(CommandOf(ID_GAME_CITY_EDITOR)));
            auto file = std::make_unique<CLeagueFile>();
            file->ReadFranchises(fixture.Path(".frn"));
            const CTeam& kept = file->m_League.teams[1];
            if (n.taken) {
                EXPECT_TRUE(prompt.texts.empty());
                EXPECT_EQ(b.box == CArenaCityEditorDlg::kArenaName ? kept.arenaName : kept.cityName, n.name);
            } else {
                EXPECT_EQ(prompt.texts, std::vector<std::string>(2, RefusalOf(n, b.what)));
                // Compared inside EXPECT_TRUE so that a mismatch doesn't print two whole binary
                // files.
                EXPECT_TRUE(ReadWholeFile(fixture.Path(".frn")) == frn);
            }
        }
}
