// Edit Off Court Ratings opened from Create or Edit Players on a fixture league: the stored
// player goes in, the edited one comes back into the editor's copy, his contract record is
// written at once, and the editor's OK or Cancel decides the rest.
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/Resource.h"
#include "editors/OffCourtRatingsDlg.h"
#include "editors/PlayerEditorDlg.h"
#include "files/LeagueFile.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using O = COffCourtRatingsDlg;

// Team and slot of the one player the fixture tests edit. Slots count from 1 while the slot list
// counts from 0, hence the minus one in ShowOurPlayer.
constexpr int kTeam = 1;
constexpr int kSlot = 3;

// Drives the editor and the off-court dialog nested in it from two callbacks. Our player has the
// same index in the document's league and in the editor's m_league, so a test can compare the two
// copies while the editor is still open.
class PlayerEditorOffCourtTest : public DialogTest {
protected:
    LoadedLeague m_league;
    ScriptedPrompt m_prompt;
    CKorDoc& Doc() { return *m_league.doc; }
    const int m_nIndex = CPlayerEditorDlg::PlayerIndex(kTeam, kSlot);
    CPlayer& DocPlayer() { return Doc().m_League.players[m_nIndex]; }
    std::string File(const char* extension) { return ReadWholeFile(m_league.league.Path(extension)); }

    // Game/Player Editor with `editor` as the person at it and `offCourt` at every off-court
    // dialog it opens.
    void Run(const std::function<void(CPlayerEditorDlg&)>& editor, const std::function<void(O&)>& offCourt)
    {
        // Called once per modal dialog. When the editor callback presses kEditOffCourt, the script
        // is entered again for the off-court dialog, and the press returns only after that dialog
        // is closed. Create comes first because the callbacks use the controls.
        ModalScript script([&](fw::Dialog& d) {
            fw::Dialog* shown = &d;
            EXPECT_TRUE(shown->Create());
            // Tells the two dialogs apart by type. Any dialog that is neither one makes the
            // reference cast below throw std::bad_cast, so it cannot pass unnoticed.
            if (auto* o = dynamic_cast<O*>(shown))
                offCourt(*o);
            else
                editor(dynamic_cast<CPlayerEditorDlg&>(d));
            const int result = shown->GetResult();
            shown->DestroyWindow();
            return result;
        });
        EXPECT_TRUE(Doc().OnCmdMsg(CommandOf(ID_GAME_PLAYER_EDITOR)));
    }
    static void ShowOurPlayer(CPlayerEditorDlg& dlg)
    {
        dlg.m_comboTeam.UserSelect(kTeam);
        dlg.m_listSlot.UserSelect(kSlot - 1);
    }
    static void Type(fw::Dialog& dlg, int id, const std::string& text) { dlg.Item<fw::Edit>(id).UserType(text); }
    // A four-year contract with a gap year, in its second year, for a nine-year veteran.
    static void NewContract(O& o)
    {
        // The salaries are whole numbers typed into six boxes with consecutive ids. The zero in
        // year 3 is the gap: the last year with money is 4, so the contract counts four years, not
        // three.
        Type(o, O::kYearsPro, "9");
        const char* amounts[] = {"500", "550", "0", "600", "0", "0"};
        for (int k = 0; k < 6; ++k)
            Type(o, O::kYear1 + k, amounts[k]);
        // Selecting entry 2 gives contract year 2, which makes 550 the current salary.
        o.m_comboCurrentYear.UserSelect(2);
        o.PressButton(fw::IDOK);
    }
    // The contract record of our player as the contract file holds it now.
    CPlayer ContractRecord()
    {
        // Starts from the document's league and reads the .sal file over it, in a separate object,
        // so that neither the document nor the editor's copy is touched by the check.
        auto file = std::make_unique<CLeagueFile>();
        file->m_League = Doc().m_League;
        file->ReadContracts(m_league.league.Path(".sal"), false);
        return file->m_League.players[m_nIndex];
    }
};

// The part of a player that the contract comparisons look at. Totals and talent are left out, so
// tests check those separately. The salary array is copied with to_array because a built-in array
// would decay to a pointer and the tuples would then compare addresses.
auto ContractOf(const CPlayer& p)
{
    return std::tuple{p.yearsPro, p.contractYears, p.contractYear, std::to_array(p.salary)};
}

TEST_F(PlayerEditorOffCourtTest, TheEditedContractIsWrittenAtOnceAndSavedWithTheEditsNotYetStored)
{
    // Copied before the run, since the editor's OK changes the name in the document, and the
    // dialog title is expected to carry the old one.
    const std::string storedName = DocPlayer().GetName();
    Run(
        [&](CPlayerEditorDlg& dlg) {
            ShowOurPlayer(dlg);
            Type(dlg, CPlayerEditorDlg::kName, "Not Stored Yet");
            dlg.PressButton(CPlayerEditorDlg::kEditOffCourt);
            const CPlayer& edited = dlg.m_league.players[m_nIndex];
            EXPECT_EQ(edited.GetName(), storedName);  // the boxes are not stored by the way
            // From 500, 550, 0, 600 in year 2: the total is 500 + 550 + 600 = 1650, the remainder
            // counts the current year, 550 + 0 + 600 = 1150, and the contract does not end because
            // year 4 is still ahead.
            EXPECT_EQ(std::tuple(edited.contractYears, edited.contractTotal, edited.contractRemaining,
                                 edited.currentSalary, edited.contractEnds),
                      std::tuple(4, 1650, 1150, 550, false));
            EXPECT_TRUE(dlg.m_bContractRatingsChanged);
            // Checked before any button of the editor is pressed: the .sal record must already
            // match the edited copy at this point.
            EXPECT_EQ(ContractOf(ContractRecord()), ContractOf(edited));
            // Coming back from the off-court dialog must not refill the boxes from the stored
            // player, or the typed name would be lost before OK.
            EXPECT_EQ(dlg.GetDlgItemText(CPlayerEditorDlg::kName), "Not Stored Yet");
            dlg.PressButton(fw::IDOK);
        },
        [&](O& o) {
            EXPECT_EQ(o.GetWindowText(), "Edit Contract and Off Court Ratings for " + storedName);
            NewContract(o);
        });
    // Both the name typed before and the contract edited reach the league and its files.
    EXPECT_EQ(DocPlayer().GetName(), "Not Stored Yet");
    EXPECT_EQ(DocPlayer().contractTotal, 1650);
    // Salaries are indexed by contract year from 1, so this is year 4, the one behind the gap.
    EXPECT_EQ(DocPlayer().salary[4], 600);
    auto file = std::make_unique<CLeagueFile>();
    file->m_League = Doc().m_League;
    file->ReadContractRatings(m_league.league.Path(".msc"), false);
    EXPECT_EQ(ContractOf(file->m_League.players[m_nIndex]), ContractOf(DocPlayer()));
    // Comparing the whole list also proves that confirming the off-court dialog raised no prompt;
    // the only question comes from the editor's OK.
    EXPECT_EQ(m_prompt.texts, std::vector<std::string>{"Are you sure you want to save the player data?"});
}

TEST_F(PlayerEditorOffCourtTest, CancelOfEitherDialogDropsTheEditsButNotTheWrittenRecord)
{
    // A copy, not a reference: DocPlayer returns the live player, which would follow any change
    // and make the later comparisons meaningless.
    const CPlayer before = DocPlayer();
    const std::string sal = File(".sal"), msc = File(".msc"), dta = File(".dta");
    // Counts off-court dialogs so the same callback can cancel the first and confirm the second.
    int opened = 0;
    Run(
        [&](CPlayerEditorDlg& dlg) {
            ShowOurPlayer(dlg);
            dlg.PressButton(CPlayerEditorDlg::kEditOffCourt);  // cancelled
            EXPECT_FALSE(dlg.m_bContractRatingsChanged);
            EXPECT_EQ(ContractOf(dlg.m_league.players[m_nIndex]), ContractOf(before));
            // The file is compared byte for byte, so a cancelled dialog must not have rewritten
            // even another player's record.
            EXPECT_EQ(File(".sal"), sal);
            dlg.PressButton(CPlayerEditorDlg::kEditOffCourt);  // confirmed
            EXPECT_NE(File(".sal"), sal);
            dlg.PressButton(fw::IDCANCEL);
        },
        [&](O& o) {
            // Talent is typed in both rounds. It is not part of ContractOf, so the check on the
            // document's talent after the run is what shows that this edit was dropped.
            Type(o, O::kTalent, "1");
            if (++opened == 1)
                o.PressButton(fw::IDCANCEL);
            else
                NewContract(o);
        });
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(ContractOf(DocPlayer()), ContractOf(before));
    EXPECT_EQ(DocPlayer().talent, before.talent);
    EXPECT_EQ(File(".msc"), msc);
    EXPECT_EQ(File(".dta"), dta);
    // The record stays although the editor was cancelled: nine years pro, four years, year 2. The
    // leading 0 is the unused place before year 1.
    EXPECT_EQ(ContractOf(ContractRecord()), std::tuple(9, 4, 2, std::array{0, 500, 550, 0, 600, 0, 0}));
}

TEST_F(PlayerEditorOffCourtTest, AContractFileThatCannotBeWrittenIsReportedAndTheEditorStaysOpen)
{
    // With the file gone the write has to fail, since the record is put into an existing file; the
    // last check of this test confirms that none is created.
    std::filesystem::remove(m_league.league.Path(".sal"));
    Run(
        [&](CPlayerEditorDlg& dlg) {
            ShowOurPlayer(dlg);
            dlg.PressButton(CPlayerEditorDlg::kEditOffCourt);
            // Fatal because the next line indexes the first text. The count is taken before the
            // editor's Cancel, so it covers the failed write alone.
            ASSERT_EQ(m_prompt.texts.size(), 1u);
            EXPECT_NE(m_prompt.texts[0].find(".sal"), std::string::npos) << m_prompt.texts[0];
            // A result of 0 means that no button has ended the dialog yet.
            EXPECT_EQ(dlg.GetResult(), 0);
            // The edit itself is kept, and OK saves it with the contract ratings.
            EXPECT_EQ(dlg.m_league.players[m_nIndex].contractTotal, 1650);
            EXPECT_TRUE(dlg.m_bContractRatingsChanged);
            dlg.PressButton(fw::IDCANCEL);
        },
        NewContract);
    EXPECT_FALSE(std::filesystem::exists(m_league.league.Path(".sal")));
}

}  // namespace

// A contract table over years in the league, for players already there and new players made
// in empty slots: the editor takes a contract the contract file can keep, which then reads
// back the same after a save and a new start, and refuses a longer one with the reason.
TEST(PlayerEditorContracts, WhatTheEditorTakesSurvivesARestart)
{
    // One row of the table. The longest contract accepted is yearsPro + 3 years, so a first-season
    // player (yearsPro 0) may have 3 and a player with yearsPro 3 may fill all six boxes.
    struct Case {
        const char* what;
        int team;  // D::kFreeAgentTeam for the pool
        int slot;
        bool newPlayer;
        int yearsPro;
        int years;
        bool refused;
        // Both ways of typing must store the same number: year 3 is typed as "300" or as "3.00"
        // and reads back as 300 either way.
        bool inMillions = false;  // typed as "1.00" rather than "100"
    };
    // The rows sit on the limit or just past it: with yearsPro 1, four years pass and five are
    // refused. The new-player rows repeat accepted lengths for emptied slots and the free agent
    // pool.
    const Case cases[] = {
        {"first season, 3 years", kTeam, kSlot, false, 0, 3, false},
        {"first season, 6 years", kTeam, kSlot, false, 0, 6, true},
        {"second season, 4 years", kTeam, kSlot, false, 1, 4, false},
        {"second season, 5 years", kTeam, kSlot, false, 1, 5, true},
        {"fourth season, 6 years", kTeam, kSlot, false, 3, 6, false},
        {"fourth season, 6 years typed in millions", kTeam, kSlot, false, 3, 6, false, true},
        {"new player in slot 14, second season, 4 years", kTeam, 14, true, 1, 4, false},
        {"new player in slot 14, fourth season, 6 years", kTeam, 14, true, 3, 6, false},
        {"new free agent in slot 96, fourth season, 6 years", CPlayerEditorDlg::kFreeAgentTeam, 96, true, 3, 6, false},
    };
    // This is a plain TEST without the DialogTest fixture, so it starts the toolkit itself before
    // creating any dialog.
    fw::StartToolkitForTests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh league for each row, because accepted rows save their files and would otherwise
        // feed the next one.
        LoadedLeague league;
        ScriptedPrompt prompt;
        const int index = CPlayerEditorDlg::PlayerIndex(c.team, c.slot);
        const std::string name = c.newPlayer ? "Newly Made" : league.doc->m_League.players[index].GetName();
        bool refusedShown = false;
        ModalScript script([&](fw::Dialog& d) {
            EXPECT_TRUE(d.Create());
            if (auto* o = dynamic_cast<O*>(&d)) {
                o->Item<fw::Edit>(O::kYearsPro).UserType(std::to_string(c.yearsPro));
                // All four randomize boxes are unticked before OK, and the matching flags are
                // expected to read back as false after the restart.
                for (int id :
                     {O::kRandomizeYearsPro, O::kRandomizeProjections, O::kRandomizeContract, O::kRandomizeFactors})
                    o->CheckDlgButton(id, 0);
                // Years within the contract get 100 times their number and the rest get "0", which
                // also overwrites what the player had there. Four years give 100, 200, 300, 400,
                // 0, 0.
                for (int k = 1; k <= 6; ++k)
                    o->Item<fw::Edit>(O::kYear1 + k - 1)
                        .UserType(k > c.years    ? "0"
                                  : c.inMillions ? Format("%d.00", k)
                                                 : std::to_string(100 * k));
                o->m_comboCurrentYear.UserSelect(1);
                // Emptied just before OK so that the refusal check sees only the messages this
                // press causes.
                prompt.texts.clear();
                o->PressButton(fw::IDOK);
                if (c.refused) {
                    // Refused means exactly one message and a dialog still open, its result being
                    // 0.
                    refusedShown = o->GetResult() == 0 && prompt.texts.size() == 1;
                    EXPECT_EQ(prompt.texts,
                              std::vector<std::string>{Format(
                                  "With Years Pro %d a contract can last %d years at most: the contract file "
                                  "keeps salaries back to three seasons before a player's first.\nPlease leave the "
                                  "years after year %d empty.",
                                  c.yearsPro, c.yearsPro + 3, c.yearsPro + 3)});
                    // The refused dialog is still open, so it has to be cancelled for the script
                    // to return to the editor.
                    o->PressButton(fw::IDCANCEL);
                }
            } else {
                auto& dlg = dynamic_cast<CPlayerEditorDlg&>(d);
                const std::string entry = c.team == CPlayerEditorDlg::kFreeAgentTeam
                                              ? CPlayerEditorDlg::kFreeAgentsEntry
                                              : league.doc->m_strTeamNames[c.team];
                // The entry is found by its text, so the test does not depend on where the free
                // agents stand in the list.
                for (int e = 0; e < dlg.m_comboTeam.GetCount(); ++e)
                    if (dlg.m_comboTeam.GetLBText(e) == entry)
                        dlg.m_comboTeam.UserSelect(e);
                dlg.m_listSlot.UserSelect(c.slot - 1);
                if (c.newPlayer) {
                    dlg.PressButton(CPlayerEditorDlg::kClear);
                    dlg.Item<fw::Edit>(CPlayerEditorDlg::kName).UserType(name);
                }
                dlg.PressButton(CPlayerEditorDlg::kEditOffCourt);
                dlg.PressButton(fw::IDOK);
            }
            const int result = d.GetResult();
            d.DestroyWindow();
            return result;
        });
        ASSERT_TRUE(league.doc->OnCmdMsg(CommandOf(ID_GAME_PLAYER_EDITOR)));
        if (c.refused) {
            // Guards against a run in which the off-court dialog never opened: the expectations
            // inside the script would then not have run at all.
            EXPECT_TRUE(refusedShown);
            continue;
        }
        // Game > Exit saves the league; a new start loads it.
        league.doc->SaveLeague();
        // A second document, so the values checked below come from the files and not from the
        // memory of the edited one.
        auto reloaded = std::make_unique<CKorDoc>();
        ASSERT_TRUE(league.league.LoadInto(*reloaded));
        const CPlayer& p = reloaded->m_League.players[index];
        EXPECT_EQ(p.GetName(), name);
        EXPECT_EQ(p.yearsPro, c.yearsPro);
        EXPECT_EQ(p.contractYears, c.years);
        EXPECT_EQ(p.contractYear, 1);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(p.salary[k], k <= c.years ? 100 * k : 0) << "year " << k;
        EXPECT_FALSE(p.randomizeYearsPro || p.randomizeContract || p.randomizeFactors || p.randomizeProjections);
    }
}
