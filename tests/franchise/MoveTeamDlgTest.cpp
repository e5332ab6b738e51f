/*
 * Drives the arena and city-move dialog through the toolkit's user actions (clicks, typed text,
 * button presses) and compares its lists, fields, document state and league files with expected
 * values. A modal dialog is answered by a ModalScript that must exist before the action that opens
 * it: OnPlay for the off-season stage, OnCmdMsg for the Finances menu, a double click for a city's
 * profile. The script's lambda runs inside that action, so checks on the document and on the files
 * follow once the action returns. The tests share a four-team league from the fixture, and those
 * that depend on the stage set it before opening the dialog.
 */
#include "franchise/MoveTeamDlg.h"
#include "app/Resource.h"
#include "files/LeagueFile.h"
#include "franchise/CityProfileDlg.h"
#include "seasondialogs/SeasonDialogsFixture.h"
#include "support/ListTexts.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A loaded four-team league with finances; team 1 is the user's. With `offseason` the .cam
// file exists.
class MoveTeamDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    // The scripts capture locals of the test body by reference, so none may stay installed once
    // that body has ended.
    void TearDown() override { fw::SetModalScript(nullptr); }

    // Must stay declared before doc, which is a reference into it and is bound in declaration
    // order.
    LoadedLeague loaded{4};
    CKorDoc& doc = *loaded.doc;

    void Prepare(bool offseason)
    {
        if (offseason)
            WriteWholeFile(loaded.league.Path(".cam"), std::string(1000, ' '));
        doc.m_bFinances = 1;
        for (int t = 0; t < 4; ++t)
            doc.m_offCourtController[t] = t == 1 ? TeamController::User : TeamController::Computer;
    }
    // A person typing into a field and leaving it.
    static void Enter(CMoveTeamDlg& dlg, int id, const std::string& text)
    {
        // The focus notifications are sent by hand around the typing. The text has to be in the
        // field before KillFocus, because callers look at corrected values and recalculated costs
        // right after this returns.
        dlg.GetDlgItem(id)->NotifyParent(fw::SetFocus);
        dlg.Item<fw::Edit>(id).UserType(text);
        dlg.GetDlgItem(id)->NotifyParent(fw::KillFocus);
    }
    static void ClickCity(CMoveTeamDlg& dlg, int slot)
    {
        // Rows are matched by the slot stored as item data, so callers need not know a city's row.
        // A slot that is not in the list clicks nothing and reports no failure; the caller's next
        // expectation has to catch it.
        for (int row = 0; row < dlg.m_listCities.GetItemCount(); ++row)
            if (dlg.m_listCities.GetItemData(row) == slot)
                dlg.m_listCities.UserClickItem(row);
    }
    static bool Enabled(CMoveTeamDlg& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }
};

}  // namespace

TEST_F(MoveTeamDlgTest, ProposalsStageProposesDecidesAndClosesTheYearOnce)
{
    Prepare(true);
    // Both names are copied before the stage runs, so the expected status lines do not depend on
    // anything the stage does to the teams.
    const std::string team = doc.m_pTeams[1].teamName;
    const std::string city40 = doc.m_pTeams[40].cityName;
    bool ran = false;
    ModalScript script([&](fw::Dialog& d) {
        // A cast to a reference throws if a different dialog opens, so the wrong dialog cannot
        // pass unnoticed.
        auto& dlg = dynamic_cast<CMoveTeamDlg&>(d);
        ran = true;
        EXPECT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.SelectedTeam(), 1);
        EXPECT_EQ(dlg.SelectedCity(), 1);
        EXPECT_EQ(dlg.m_listCities.GetItemCount(), 100);
        EXPECT_EQ(Texts(dlg.m_listControl), std::vector<std::string>{"Player"});
        EXPECT_EQ(Texts(dlg.m_listStatus), (std::vector<std::string>{team + "  proposal permission: yes", ""}));
        EXPECT_TRUE(Enabled(dlg, CMoveTeamDlg::kSubmit));
        EXPECT_FALSE(Enabled(dlg, fw::IDOK));

        ClickCity(dlg, 2);  // another team's city
        EXPECT_FALSE(Enabled(dlg, CMoveTeamDlg::kSubmit));
        EXPECT_FALSE(Enabled(dlg, CMoveTeamDlg::kCapacity));
        ClickCity(dlg, 40);
        EXPECT_TRUE(Enabled(dlg, CMoveTeamDlg::kSubmit));
        // Selecting the same row twice toggles control to the computer and back. Submit follows
        // each change, and the document still has the user in control of team 1 after the dialog
        // closes.
        dlg.m_listControl.UserSelect(0);  // the computer's while the dialog is open
        EXPECT_FALSE(Enabled(dlg, CMoveTeamDlg::kSubmit));
        dlg.m_listControl.UserSelect(0);
        EXPECT_TRUE(Enabled(dlg, CMoveTeamDlg::kSubmit));

        // The biggest arena costs 500, more than may be typed, and is taken without a word.
        ScriptedPrompt prompt;
        Enter(dlg, CMoveTeamDlg::kCapacity, "40000");
        Enter(dlg, CMoveTeamDlg::kSuites, "400");
        Enter(dlg, CMoveTeamDlg::kClubSeats, "5000");
        // The team pays what the public share leaves: at 50 percent, 250 of 500. With 60 percent
        // entered below, the city pays 300 and the team 200.
        EXPECT_EQ(dlg.GetDlgItemText(CMoveTeamDlg::kConstructionCost), "500");
        EXPECT_EQ(dlg.GetDlgItemText(CMoveTeamDlg::kTeamCost), "250");
        EXPECT_TRUE(prompt.texts.empty());
        // 150 is outside 50 to 100, so one message appears and the field goes back to 50, which is
        // also the share that gave the 250 above.
        Enter(dlg, CMoveTeamDlg::kPublicContribution, "150");
        EXPECT_EQ(prompt.texts, std::vector<std::string>{"Please enter an integer between 50 and 100."});
        EXPECT_EQ(dlg.GetDlgItemText(CMoveTeamDlg::kPublicContribution), "50");
        Enter(dlg, CMoveTeamDlg::kPublicContribution, "60");
        EXPECT_EQ(dlg.GetDlgItemText(CMoveTeamDlg::kTeamCost), "200");
        EXPECT_EQ(dlg.m_pProposals->Project(1).cityCost, 300);

        dlg.PressButton(CMoveTeamDlg::kSubmit);
        std::vector<std::string> status = Texts(dlg.m_listStatus);
        // Padding to four entries makes index 2 valid even if the proposal line was not added; the
        // comparison then fails on an empty string instead of reading past the end.
        status.resize(4);
        EXPECT_EQ(status[2], team + " propose move to " + city40);
        EXPECT_FALSE(Enabled(dlg, CMoveTeamDlg::kSubmit));
        Screenshot(dlg, "move_team");

        fw::ResetLastHelpRequest();
        dlg.PressHelpKey();
        EXPECT_EQ(fw::LastHelpRequest(), 45);

        // OK is still disabled here, so pressing it must not end the dialog with a result.
        dlg.PressButton(fw::IDOK);  // not before the cities have decided
        EXPECT_NE(dlg.GetResult(), fw::IDOK);
        dlg.PressButton(CMoveTeamDlg::kViewDecisions);
        EXPECT_TRUE(Enabled(dlg, fw::IDOK));
        EXPECT_FALSE(Enabled(dlg, CMoveTeamDlg::kViewDecisions));
        EXPECT_FALSE(Enabled(dlg, CMoveTeamDlg::kCapacity));
        // The last status line is the selected one, which keeps the newest entry in view.
        EXPECT_EQ(dlg.m_listStatus.GetCurSel(), dlg.m_listStatus.GetCount() - 1);
        dlg.m_comboTeam.UserSelect(0);  // looking at another team changes nothing now
        EXPECT_EQ(dlg.m_pProposals->Project(1).teamCost, 200);
        Screenshot(dlg, "move_team_decisions");
        dlg.PressButton(fw::IDOK);
        // Still just the message about 150: neither the early OK nor the decisions raised another.
        EXPECT_TRUE(prompt.texts.size() == 1);
        return dlg.GetResult();
    });
    // PricesSet is the stage from which Play opens this dialog. The screen text and button caption
    // are given their old values first, so the checks after OnPlay prove that both were changed.
    doc.m_stage = OffseasonStage::PricesSet;
    doc.SetView(loaded.view.get());
    loaded.view->m_strScreenText = "Propose Arena Construction and City Moving";
    doc.m_pPlayButton->SetWindowText("Proposals");
    loaded.view->OnPlay();
    // Without this check a dialog that did not open would skip every expectation in the script and
    // the test could still pass.
    ASSERT_TRUE(ran);
    EXPECT_EQ(doc.m_stage, OffseasonStage::ProposalsMade);
    // The screen follows the stage at once.
    EXPECT_EQ(doc.m_pPlayButton->GetWindowText(), "Training Camp");
    EXPECT_EQ(loaded.view->m_strScreenText, "Finalize Rosters in Training Camp");
    EXPECT_EQ(doc.m_offCourtController[1], TeamController::User);
    // Read back from disk into a fresh object, so the values checked are those that were saved,
    // not those held in the dialog or the document.
    auto file = std::make_unique<CLeagueFile>();
    file->ReadFranchiseProposals(loaded.league.Path(".fut"));
    // No project was running: a granted one has passed exactly one year.
    for (int s = 0; s < 100; ++s) {
        const CArenaProject& p = file->m_League.franchises[s];
        // A project granted for 4 years must have 3 left; closing the year twice would leave 2.
        // Slots without a project have projField 0, and the max keeps their expected value at 0
        // instead of -1.
        EXPECT_EQ(p.yearsLeft, std::max(p.projField - 1, 0)) << s;
        EXPECT_EQ(p.projStatus, p.projField > 0 ? 15 : 0) << s;
    }
}

TEST_F(MoveTeamDlgTest, DuringTheSeasonItOnlyShowsAndExitKeepsNothing)
{
    Prepare(false);
    doc.m_stage = OffseasonStage::InSeason;
    // Both files are kept whole and compared byte for byte afterwards, so any rewrite that alters
    // them shows up.
    const std::string frn = ReadWholeFile(loaded.league.Path(".frn"));
    const std::string fut = ReadWholeFile(loaded.league.Path(".fut"));
    const int capacity = doc.m_pTeams[1].capacity;
    ModalScript script([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CMoveTeamDlg&>(d);
        EXPECT_TRUE(dlg.Create());
        for (int id : {int(fw::IDOK), int(CMoveTeamDlg::kViewDecisions), int(CMoveTeamDlg::kSubmit)})
            EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_EQ(dlg.GetDlgItemText(fw::IDCANCEL), "Exit");
        // The button is hidden here, and pressing it anyway must not make the decisions.
        dlg.PressButton(CMoveTeamDlg::kViewDecisions);
        EXPECT_FALSE(dlg.m_pProposals->DecisionsMade());
        dlg.PressButton(fw::IDCANCEL);
        return dlg.GetResult();
    });
    EXPECT_TRUE(doc.OnCmdMsg(CommandOf(ID_FINANCES_ARENAS_CITIES)));
    EXPECT_EQ(doc.m_stage, OffseasonStage::InSeason);
    EXPECT_EQ(doc.m_pTeams[1].capacity, capacity);
    EXPECT_EQ(ReadWholeFile(loaded.league.Path(".frn")), frn);
    EXPECT_EQ(ReadWholeFile(loaded.league.Path(".fut")), fut);
}

TEST_F(MoveTeamDlgTest, ALeagueTeamsCityOpensItsProfile)
{
    Prepare(false);
    auto dlg = std::make_unique<CMoveTeamDlg>();
    // The dialog is built directly instead of through a command, so the test supplies the league
    // data and the user's team itself, before Create fills the controls.
    dlg->m_pProposals->CopyFrom(doc);
    dlg->m_nFirstHumanTeam = 1;
    ASSERT_TRUE(dlg->Create());
    std::string shown = "none";
    // Answers the profile opened by the double click and records whose it is; "none" remains if no
    // profile opens.
    ModalScript profile([&](fw::Dialog& p) {
        shown = dynamic_cast<CCityProfileDlg&>(p).m_pTeams[CCityProfileDlg::kTeamShown].teamName;
        return fw::IDOK;
    });
    // Slot 40 belongs to no team in this four-team league, so no profile may open; row 2 then
    // shows team 2.
    dlg->m_listCities.UserDoubleClickItem(40);
    EXPECT_EQ(shown, "none");
    dlg->m_listCities.UserDoubleClickItem(2);
    EXPECT_EQ(shown, doc.m_pTeams[2].teamName);
    Screenshot(*dlg, "move_team_viewer");
    // Create was called outside a modal loop, so the window is closed by hand before its owner
    // goes out of scope.
    dlg->DestroyWindow();
}

TEST_F(MoveTeamDlgTest, FinanceCommandsAreEnabledOnlyWithFinances)
{
    for (int id : {ID_FINANCES_BUDGET_SHEET, ID_FINANCES_ARENAS_CITIES})
        for (int finances : {0, 1}) {
            doc.m_bFinances = finances;
            fw::CmdUI ui(id);
            // The command counts as handled in both cases; only the enabled state differs.
            ASSERT_TRUE(doc.OnUpdateCmdUI(ui));
            EXPECT_EQ(ui.m_bEnabled, finances == 1) << id;
        }
}

// The user's team builds an arena: its stage shows the approved arena, says what OK waits for,
// and a year of the project passes at its OK; seen again at training camp the years count from
// next season's stage.
TEST_F(MoveTeamDlgTest, AnArenaUnderWayIsShownAsApprovedAndOkSaysWhatItWaitsFor)
{
    Prepare(true);
    {
        // The project is written to .fut and this object is gone before the dialog opens, so what
        // the dialog shows has to come from the file.
        auto file = std::make_unique<CLeagueFile>();
        CArenaProject& p = file->m_League.franchises[1];
        p.yearsLeft = 3;
        p.projField = 4;
        p.site = 1;
        p.projCapacity = 20000;
        p.projClubSeats = 927;
        p.projSuites = 7;
        // The two shares add up to the construction cost of 122 expected in the approved texts.
        p.teamCost = 61;
        p.cityCost = 61;
        p.projStatus = 15;
        file->WriteFranchiseProposals(loaded.league.Path(".fut"));
    }
    const std::string team = doc.m_pTeams[1].teamName;
    const std::string city = doc.m_pTeams[1].cityName;
    const std::string note = "OK becomes available after View Final City Decisions.";
    const auto fields = [](CMoveTeamDlg& dlg) {
        std::vector<std::string> texts;
        for (int id : {CMoveTeamDlg::kCapacity, CMoveTeamDlg::kClubSeats, CMoveTeamDlg::kSuites,
                       CMoveTeamDlg::kConstructionCost, CMoveTeamDlg::kTeamCost})
            texts.push_back(dlg.GetDlgItemText(id));
        return texts;
    };
    const std::vector<std::string> approved{"20000", "927", "7", "122", "61"};
    int shown = 0;
    ModalScript stage([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CMoveTeamDlg&>(d);
        ++shown;
        EXPECT_TRUE(dlg.Create());
        // The file says 3 years left, and the line shows 2 because this stage's own OK uses one
        // up. After that OK 2 are left, and the training camp view below shows 1, counted from
        // next season's stage.
        EXPECT_EQ(
            Texts(dlg.m_listStatus),
            (std::vector<std::string>{team + "  proposal permission: no", "construction site: " + city,
                                      "construction completion: 2 years", "from this season's Proposals stage", ""}));
        EXPECT_EQ(fields(dlg), approved);
        EXPECT_FALSE(Enabled(dlg, fw::IDOK));
        EXPECT_TRUE(dlg.GetDlgItem(CMoveTeamDlg::kDecisionsNote)->IsWindowVisible());
        EXPECT_EQ(dlg.GetDlgItemText(CMoveTeamDlg::kDecisionsNote), note);
        dlg.PressButton(CMoveTeamDlg::kViewDecisions);
        EXPECT_FALSE(dlg.GetDlgItem(CMoveTeamDlg::kDecisionsNote)->IsWindowVisible());
        EXPECT_TRUE(Enabled(dlg, fw::IDOK));
        // Going to another team and back refills the fields, which must again show the approved
        // arena.
        dlg.m_comboTeam.UserSelect(0);
        dlg.m_comboTeam.UserSelect(1);
        EXPECT_EQ(fields(dlg), approved);
        dlg.PressButton(fw::IDOK);
        return dlg.GetResult();
    });
    doc.m_stage = OffseasonStage::PricesSet;
    doc.SetView(loaded.view.get());
    doc.m_pPlayButton->SetWindowText("Proposals");
    loaded.view->OnPlay();
    ASSERT_EQ(doc.m_stage, OffseasonStage::ProposalsMade);

    ModalScript camp([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CMoveTeamDlg&>(d);
        ++shown;
        EXPECT_TRUE(dlg.Create());
        EXPECT_EQ(
            Texts(dlg.m_listStatus),
            (std::vector<std::string>{team + "  proposal permission: no", "construction site: " + city,
                                      "construction completion: 1 year", "from next season's Proposals stage", ""}));
        EXPECT_EQ(fields(dlg), approved);
        dlg.PressButton(fw::IDCANCEL);
        return dlg.GetResult();
    });
    EXPECT_TRUE(doc.OnCmdMsg(CommandOf(ID_FINANCES_ARENAS_CITIES)));
    // One count from each script proves that both dialogs opened and their checks ran.
    EXPECT_EQ(shown, 2);
}

// From the Finances menu in the off-season, Budget Sheet and Arenas/Cities are their stages only
// when the Play button would run them next; at any other stage their OK would skip stages or
// close the arenas' year a second time, so they only show.
TEST_F(MoveTeamDlgTest, FinanceDialogsAreTheirStageOnlyWhenItIsNext)
{
    Prepare(true);
    doc.m_bStaffEnabled = true;
    using enum OffseasonStage;
    // DraftHeld appears twice because free agency decides what follows it: when it is off the
    // budget comes next, when it is on the budget waits for FreeAgencyOver. Arenas are next at
    // PricesSet alone, and no row allows both.
    const struct {
        OffseasonStage stage;
        int freeAgency;
        bool budget, arenas;
    } cases[] = {
        {Begun, 1, false, false},         {TradingHeld, 1, false, false},   {DraftHeld, 1, false, false},
        {DraftHeld, 0, true, false},      {FreeAgencyOver, 1, true, false}, {PricesSet, 1, false, true},
        {ProposalsMade, 1, false, false},
    };
    for (const auto& c : cases) {
        doc.m_stage = c.stage;
        doc.m_bFreeAgency = c.freeAgency;
        for (int id : {ID_FINANCES_BUDGET_SHEET, ID_FINANCES_ARENAS_CITIES}) {
            SCOPED_TRACE(testing::Message()
                         << "stage " << int(c.stage) << " free agency " << c.freeAgency << " command " << id);
            int shown = 0;
            bool okShown = false;
            // Uses just the base dialog's members, so one script serves both commands. A visible
            // OK is the sign that the dialog is acting as its stage.
            ModalScript script([&](fw::Dialog& d) {
                ++shown;
                EXPECT_TRUE(d.Create());
                okShown = d.GetDlgItem(fw::IDOK)->IsWindowVisible();
                d.PressButton(fw::IDCANCEL);
                return d.GetResult();
            });
            EXPECT_TRUE(doc.OnCmdMsg(CommandOf(id)));
            // Needed because okShown starts false: without it, a dialog that did not open would
            // look like one with its OK hidden.
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(okShown, id == ID_FINANCES_BUDGET_SHEET ? c.budget : c.arenas);
            // Cancelling leaves the stage as it was, even where the dialog was the stage due next.
            EXPECT_EQ(doc.m_stage, c.stage);
        }
    }
}
