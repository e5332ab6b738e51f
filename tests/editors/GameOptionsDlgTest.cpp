// Game Options driven as a person uses it, through the document's and the view's openers, on
// a fixture league whose option region is blank as league creation leaves it.
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "editors/GameOptionsDlg.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Tests here work on a real league on disk as well as on the document in memory: Run opens the
// dialog through the document, and Fro and Bytes then read the files back. GoogleTest builds a new
// fixture object for each test, so m_runs starts at 0 and one test's options do not reach the
// next.
class GameOptionsTest : public DialogTest {
protected:
    LoadedLeague m_league;
    CKorDoc& Doc() { return *m_league.doc; }
    // Offsets count from 0 and the result is raw text, blank padding included. The file is read
    // again on each call, so a check sees what was written and not what the document holds. An
    // offset past the end throws from substr; a field cut off by the end comes back shorter.
    std::string Fro(size_t offset, size_t width) { return Bytes(".fro", offset, width); }
    std::string Bytes(const std::string& ext, size_t offset, size_t width)
    {
        return ReadWholeFile(m_league.league.Path(ext)).substr(offset, width);
    }

    // Runs the document's Game Options steps with `act` as the person at the dialog; the
    // number of times the dialog opened is counted.
    bool Run(const std::function<void(CGameOptionsDlg&)>& act)
    {
        // The script stands in for the modal loop: it creates the window, lets `act` work on it,
        // and hands the dialog's own result back to the opener. The reference cast throws if a
        // different dialog turns up. The script is a local, so it lasts only for this call.
        ModalScript script([&](fw::Dialog& d) {
            auto& dlg = dynamic_cast<CGameOptionsDlg&>(d);
            ++m_runs;
            EXPECT_TRUE(dlg.Create());
            act(dlg);
            // 0 here means that neither OK nor Cancel has closed the dialog, so an `act` that
            // meets a refusal has to press Cancel itself.
            const int result = dlg.GetResult();
            dlg.DestroyWindow();
            return result;
        });
        // True after an accepted OK and false after Cancel, which is why callers assert on it.
        return Doc().RunGameOptions();
    }
    static void Ok(CGameOptionsDlg& dlg) { dlg.PressButton(fw::IDOK); }
    static void Click(CGameOptionsDlg& dlg, int id) { dlg.Item<fw::Button>(id).Click(); }
    static void Type(CGameOptionsDlg& dlg, int id, const std::string& text) { dlg.Item<fw::Edit>(id).UserType(text); }
    int m_runs = 0;
    ScriptedPrompt m_prompt;
};

TEST_F(GameOptionsTest, ABlankOptionRegionOpensWithTheDefaultsAndWritesThem)
{
    ASSERT_TRUE(Run([](CGameOptionsDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "Game Options");
        EXPECT_EQ(dlg.m_comboTeam.GetCount(), 4);
        EXPECT_EQ(dlg.m_sliderScoring.GetPos(), 5);
        EXPECT_EQ(dlg.GetDlgItemText(CGameOptionsDlg::kSalaryCap), "35.5");
        for (int id : {CGameOptionsDlg::kFactorSalaries, CGameOptionsDlg::kFinances, CGameOptionsDlg::kFreeAgency})
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), 1) << id;
        for (int id :
             {CGameOptionsDlg::kPlayerCoaches, CGameOptionsDlg::kOffCourt, CGameOptionsDlg::kSavePlayByPlay,
              CGameOptionsDlg::kShowBoxScore, CGameOptionsDlg::kUseTeamStaff, CGameOptionsDlg::kNoStaffs,
              CGameOptionsDlg::kThreePointersOff, CGameOptionsDlg::kThreeFootRuleOff, CGameOptionsDlg::kInjuryNotify,
              CGameOptionsDlg::kAssistantGM, CGameOptionsDlg::kComputerTrading})
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), 0) << id;
        // The box opens only with the injury notice, which is off by default; tests that type a
        // number of games click kInjuryNotify first.
        EXPECT_FALSE(dlg.GetDlgItem(CGameOptionsDlg::kInjuryGames)->IsWindowEnabled());
        Ok(dlg);
    }));
    EXPECT_EQ(Fro(305002, 3), "100");
    // Fields two characters wide, padded with blanks. The first is the injury notice's number of
    // games: the clicks test finds "12" in the same place.
    EXPECT_EQ(Fro(305146, 6), "0 0 0 ");
    // Two single characters, then the five-character salary cap that starts at 306038. Its "0    "
    // stands for the lowest cap, 35.5.
    EXPECT_EQ(Fro(306036, 7), "000    ");
    // 32 team places followed by one character for "Do not use staffs".
    EXPECT_EQ(Fro(300001, 33), std::string(33, '0'));
    // The length is given because the text holds a NUL, where the plain C string constructor would
    // stop.
    EXPECT_EQ(Bytes(".lge", 3998, 2), std::string("0\0", 2));
    EXPECT_DOUBLE_EQ(Doc().m_dSalaryCap, 35.5);
    EXPECT_TRUE(Doc().m_bFinances && Doc().m_bFreeAgency && Doc().m_bFactorSalaries);
}

// The cap is stored as whole hundredths above 35.5, cut and not rounded. 50 gives (50 - 35.5) x
// 100 = 1450. 40.3 comes out just under 480 in floating point, is stored as 479 and reads back as
// 35.5 + 4.79 = 40.29. 1035.49 gives 99999, the most five digits can hold, hence the dialog's
// upper limit.
TEST_F(GameOptionsTest, SliderAndCapAreStoredAndReadBack)
{
    struct Case {
        int position;
        const char* scoring;
        const char* cap;
        const char* capField;
        double capRead;
    };
    // The scoring steps are not even: positions 1 to 7 go from 80 to 110 by fives, but 8 is 114
    // and 9 is 120. Neighbouring cases use different caps, so a value left over from the case
    // before cannot pass.
    const Case cases[] = {
        {1, "80 ", "35.5", "0    ", 35.5},       {2, "85 ", "50", "1450 ", 50}, {3, "90 ", "40.3", "479  ", 40.29},
        {4, "95 ", "35.5", "0    ", 35.5},       {5, "100", "50", "1450 ", 50}, {6, "105", "40.3", "479  ", 40.29},
        {7, "110", "1035.49", "99999", 1035.49}, {8, "114", "50", "1450 ", 50}, {9, "120", "40.3", "479  ", 40.29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_TRUE(Run([&](CGameOptionsDlg& dlg) {
            dlg.m_sliderScoring.UserMove(c.position);
            Type(dlg, CGameOptionsDlg::kSalaryCap, c.cap);
            Ok(dlg);
        }));
        EXPECT_EQ(Fro(305002, 3), c.scoring);
        EXPECT_EQ(Fro(306038, 5), c.capField);
        EXPECT_NEAR(Doc().m_dSalaryCap, c.capRead, 1e-9);
        // stoi stops at the padding blank, so "80 " is 80 and the factor 0.8.
        EXPECT_NEAR(Doc().m_dScoringFactor, std::stoi(c.scoring) / 100.0, 1e-9);
        // Opened a second time to show that the slider is set from the stored percentage. Cancel
        // makes Run return false, so its result is not checked.
        Run([&](CGameOptionsDlg& dlg) {
            EXPECT_EQ(dlg.m_sliderScoring.GetPos(), c.position);
            dlg.PressButton(fw::IDCANCEL);
        });
    }
}

TEST_F(GameOptionsTest, ClicksChangeTheSelectedTeamsAndTheLeaguesOptions)
{
    ASSERT_TRUE(Run([](CGameOptionsDlg& dlg) {
        // Staff of one team at most; "Do not use staffs" clears them for good.
        Click(dlg, CGameOptionsDlg::kUseTeamStaff);
        dlg.m_comboTeam.UserSelect(1);
        // Checking the box for team 1 takes the staff away from team 0, whose box is found clear
        // on the way back.
        Click(dlg, CGameOptionsDlg::kUseTeamStaff);
        dlg.m_comboTeam.UserSelect(0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CGameOptionsDlg::kUseTeamStaff), 0);
        // The other team's boxes follow the list; changing the selection loses nothing.
        Click(dlg, CGameOptionsDlg::kPlayerCoaches);
        Click(dlg, CGameOptionsDlg::kSaveBoxScores);
        dlg.m_comboTeam.UserSelect(2);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CGameOptionsDlg::kPlayerCoaches), 0);
        dlg.m_comboTeam.UserSelect(0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CGameOptionsDlg::kPlayerCoaches), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(CGameOptionsDlg::kSaveBoxScores), 1);

        // Three pointers off disables the free-throw rule; on again enables and clears it.
        Click(dlg, CGameOptionsDlg::kThreeFootRuleOff);
        Click(dlg, CGameOptionsDlg::kThreePointersOff);
        EXPECT_FALSE(dlg.GetDlgItem(CGameOptionsDlg::kThreeFootRuleOff)->IsWindowEnabled());
        Click(dlg, CGameOptionsDlg::kThreePointersOff);
        EXPECT_TRUE(dlg.GetDlgItem(CGameOptionsDlg::kThreeFootRuleOff)->IsWindowEnabled());
        EXPECT_EQ(dlg.IsDlgButtonChecked(CGameOptionsDlg::kThreeFootRuleOff), 0);

        // What was typed and not yet read survives a click on any box.
        Type(dlg, CGameOptionsDlg::kSalaryCap, "50");
        Click(dlg, CGameOptionsDlg::kComputerTrading);
        Click(dlg, CGameOptionsDlg::kInjuryNotify);
        EXPECT_TRUE(dlg.GetDlgItem(CGameOptionsDlg::kInjuryGames)->IsWindowEnabled());
        Type(dlg, CGameOptionsDlg::kInjuryGames, "12");
        Click(dlg, CGameOptionsDlg::kFinances);
        EXPECT_EQ(dlg.GetDlgItemText(CGameOptionsDlg::kSalaryCap), "50");
        EXPECT_EQ(dlg.GetDlgItemText(CGameOptionsDlg::kInjuryGames), "12");
        Ok(dlg);
    }));
    // Only the second team place is set, for list entry 1.
    EXPECT_EQ(Fro(300001, 33), "01" + std::string(31, '0'));
    EXPECT_EQ(Fro(305041, 4), "1000");
    EXPECT_EQ(Fro(305000, 2), "00");
    // The number of games doubles as the switch: "12" turns the notice on at 12 games, and "0 "
    // below means none.
    EXPECT_EQ(Fro(305146, 2), "12");
    EXPECT_EQ(Fro(306036, 1), "1");
    EXPECT_EQ(Fro(306038, 5), "1450 ");
    EXPECT_EQ(Bytes(".lge", 3998, 2), std::string("1\0", 2));
    // The word for who coaches a team is eight characters, padded with blanks, and the teams'
    // records lie 72 bytes apart. Team 0 was clicked and team 1 was not.
    EXPECT_EQ(Bytes(".lge", 192, 8), "Player  ");
    EXPECT_EQ(Bytes(".lge", 192 + 72, 8), "Computer");
    // Counted from 1, unlike the list: entry 1 is team 2.
    EXPECT_EQ(Doc().m_nScoutingTeam, 2);
    EXPECT_EQ(Doc().m_nInjuryNotifyGames, 12);
    EXPECT_EQ(Doc().m_bComputerTrading, 1);
    EXPECT_EQ(Doc().m_bFinances, 0);
    EXPECT_EQ(Doc().m_onCourtController[0], TeamController::User);

    ASSERT_TRUE(Run([](CGameOptionsDlg& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(CGameOptionsDlg::kInjuryNotify), 1);
        // Three clicks in all on this box, on, off and on again, so it ends checked. The stored
        // places then hold no team, only the final "1".
        Click(dlg, CGameOptionsDlg::kNoStaffs);
        EXPECT_FALSE(dlg.GetDlgItem(CGameOptionsDlg::kUseTeamStaff)->IsWindowEnabled());
        Click(dlg, CGameOptionsDlg::kNoStaffs);
        EXPECT_TRUE(dlg.GetDlgItem(CGameOptionsDlg::kUseTeamStaff)->IsWindowEnabled());
        Click(dlg, CGameOptionsDlg::kNoStaffs);
        Click(dlg, CGameOptionsDlg::kInjuryNotify);  // cleared: no notice, whatever "Games" shows
        Ok(dlg);
    }));
    EXPECT_EQ(Fro(300001, 33), std::string(32, '0') + "1");
    EXPECT_EQ(Fro(305146, 2), "0 ");
    EXPECT_FALSE(Doc().m_bStaffEnabled);
}

// Two valid changes go in with each bad value, so a dialog that wrote part of its contents before
// checking the rest would alter the files compared at the end.
TEST_F(GameOptionsTest, BadValuesAndCancelWriteNothing)
{
    const std::string fro = ReadWholeFile(m_league.league.Path(".fro"));
    const std::string lge = ReadWholeFile(m_league.league.Path(".lge"));
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // The caps lie just outside the range on either side: 1035.5 is one hundredth too high and
    // 35.4 a tenth too low. 100 games would not fit the two-character field.
    for (const Case c : {Case{CGameOptionsDlg::kSalaryCap, "1035.5", "Please enter a number between 35.5 and 1035.49."},
                         Case{CGameOptionsDlg::kSalaryCap, "35.4", "Please enter a number between 35.5 and 1035.49."},
                         Case{CGameOptionsDlg::kInjuryGames, "100", "Please enter an integer between 0 and 99."}}) {
        m_prompt.texts.clear();
        EXPECT_FALSE(Run([&](CGameOptionsDlg& dlg) {
            Click(dlg, CGameOptionsDlg::kComputerTrading);
            Click(dlg, CGameOptionsDlg::kInjuryNotify);
            Type(dlg, c.id, c.text);
            Ok(dlg);
            EXPECT_EQ(dlg.GetResult(), 0);  // still open
            dlg.PressButton(fw::IDCANCEL);
        }));
        // One message for each attempt: OK complains once and the Cancel after it asks nothing.
        ASSERT_EQ(m_prompt.texts.size(), 1u);
        EXPECT_EQ(m_prompt.texts[0], c.message);
    }
    EXPECT_EQ(ReadWholeFile(m_league.league.Path(".fro")), fro);
    EXPECT_EQ(ReadWholeFile(m_league.league.Path(".lge")), lge);

    // A staff file gone: told, and nothing opens.
    std::filesystem::remove(m_league.league.Path(".fro"));
    m_prompt.texts.clear();
    EXPECT_FALSE(Run([](CGameOptionsDlg& dlg) { EXPECT_EQ(dlg.GetResult(), fw::IDCANCEL); }));
    EXPECT_EQ(m_prompt.texts.size(), 1u);
}

// A scheduled game is visitor x 100 + home, with teams counted from 1, so 102 is table entries 0
// and 1. When either one's controller changed, the game is labelled User if a user now has one of
// the two teams, otherwise Computer. In the third case nobody changed, so the User label stays
// although the computer has both.
TEST_F(GameOptionsTest, ChangedControllersRelabelTheGamesOfChangedTeamsOnly)
{
    using Label = std::optional<TeamController>;
    // An empty label is a game not yet labelled; it too is filled in once one of its teams
    // changes.
    constexpr auto U = TeamController::User;
    constexpr auto C = TeamController::Computer;
    struct Case {
        TeamController previousV, previousH, nowV, nowH;
        Label before, after;
    };
    const Case cases[] = {
        {C, C, U, C, std::nullopt, U},
        {C, C, C, U, C, U},
        {C, C, C, C, U, U},  // unchanged: kept
        {U, C, C, C, U, C},
        {C, U, C, C, std::nullopt, C},
    };
    CKorDoc& doc = Doc();
    for (const Case& c : cases) {
        TeamController previous[kTeamTableSize];
        // Starting from the present controllers leaves the other teams unchanged, so only entries
        // 0 and 1 can cause a new label.
        for (int t = 0; t < kTeamTableSize; ++t)
            previous[t] = doc.m_onCourtController[t];
        previous[0] = c.previousV;
        previous[1] = c.previousH;
        doc.m_onCourtController[0] = c.nowV;
        doc.m_onCourtController[1] = c.nowH;
        doc.m_nSchedule[5][7][3] = 102;
        doc.m_gameController[5][7][3] = c.before;
        // Teams 3 and 4, entries 2 and 3. The label is User although no user took either, so a
        // needless relabelling would show.
        doc.m_nSchedule[5][7][4] = 304;  // neither team changed
        doc.m_gameController[5][7][4] = TeamController::User;
        doc.m_nSchedule[5][7][5] = 3499;  // no team of the league
        doc.m_gameController[5][7][5] = C;
        doc.RelabelGameControllers(previous);
        EXPECT_EQ(doc.m_gameController[5][7][3], c.after) << ControllerText(c.previousV) << ControllerText(c.previousH)
                                                          << ControllerText(c.nowV) << ControllerText(c.nowH);
        EXPECT_EQ(doc.m_gameController[5][7][4], TeamController::User);
        EXPECT_EQ(doc.m_gameController[5][7][5], C);
    }
}

TEST_F(GameOptionsTest, OfferedOnceBetweenSavesWhileNobodyControlsATeam)
{
    CKorDoc& doc = Doc();
    auto cancel = [](CGameOptionsDlg& dlg) { dlg.PressButton(fw::IDCANCEL); };
    // Answers the dialog without creating its window, since only the number of openings matters
    // here.
    ModalScript script([&](fw::Dialog& d) {
        ++m_runs;
        return fw::IDCANCEL;
    });
    doc.UpdateStageText();
    doc.UpdateStageText();
    EXPECT_EQ(m_runs, 1);
    // Saving makes the offer due again, so the next stage text opens the dialog a second time.
    doc.SaveLeague();
    const std::string text = doc.UpdateStageText();
    EXPECT_EQ(m_runs, 2);
    EXPECT_NE(text.find("Teams are all currently being coached by the computer"), std::string::npos);

    // The view's command takes a coached team and builds the screen's text again.
    CKorView& view = *m_league.view;
    // Run's own script answers in place of the one above while it lasts, so this opening is
    // counted once.
    Run(cancel);
    EXPECT_EQ(m_runs, 3);
    ModalScript make([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CGameOptionsDlg&>(d);
        ++m_runs;
        EXPECT_TRUE(dlg.Create());
        // The script serves two commands. An unconditional click would hand the team back to the
        // computer on the second.
        if (!dlg.IsDlgButtonChecked(CGameOptionsDlg::kPlayerCoaches))
            Click(dlg, CGameOptionsDlg::kPlayerCoaches);
        Ok(dlg);
        dlg.DestroyWindow();
        return fw::IDOK;
    });
    EXPECT_TRUE(view.OnCmdMsg(CommandOf(ID_GAME_OPTIONS)));
    EXPECT_EQ(m_runs, 4);
    EXPECT_EQ(view.m_strScreenText.find("Teams are all currently being coached"), std::string::npos);
    EXPECT_TRUE(view.OnCmdMsg(CommandOf(CKorView::kOptions)));
    EXPECT_EQ(m_runs, 5);
    // The save would bring the offer back if nobody coached a team, so the unchanged count is due
    // to the user's team.
    doc.SaveLeague();
    doc.UpdateStageText();  // a user team now: nothing is offered
    EXPECT_EQ(m_runs, 5);
}

// The options the player has just closed, handing the last team to the computer, do not open
// again at once: he has seen them.
TEST_F(GameOptionsTest, HandingTheLastTeamToTheComputerDoesNotReopenTheOptions)
{
    // Builds a script that leaves team 0 with a user or with the computer. A click only toggles,
    // so it is made just when the box differs from the wanted state. `user` is captured by value
    // because the returned script outlives this call.
    auto coach = [](bool user) {
        return [user](fw::Dialog& d) {
            auto& dlg = dynamic_cast<CGameOptionsDlg&>(d);
            EXPECT_TRUE(dlg.Create());
            dlg.m_comboTeam.UserSelect(0);
            if ((dlg.IsDlgButtonChecked(CGameOptionsDlg::kPlayerCoaches) != 0) != user)
                Click(dlg, CGameOptionsDlg::kPlayerCoaches);
            Ok(dlg);
            const int result = dlg.GetResult();
            dlg.DestroyWindow();
            return result;
        };
    };
    CKorView& view = *m_league.view;
    {
        // Kept in its own block so that this script is gone before the counting one below takes
        // over.
        ModalScript script(coach(true));
        EXPECT_TRUE(view.OnCmdMsg(CommandOf(ID_GAME_OPTIONS)));
    }
    ASSERT_TRUE(IsUser(Doc().m_onCourtController[0]));
    view.ShowStageText();  // the board between games
    // Without this save the offer might simply not be due, and the single opening below would
    // prove nothing.
    Doc().SaveLeague();
    ModalScript script([&](fw::Dialog& d) {
        ++m_runs;
        return coach(false)(d);
    });
    EXPECT_TRUE(view.OnCmdMsg(CommandOf(ID_GAME_OPTIONS)));
    EXPECT_FALSE(IsUser(Doc().m_onCourtController[0]));
    // One opening, by the command itself; the screen's text is rebuilt with nobody coaching and
    // still does not offer the dialog again.
    EXPECT_EQ(m_runs, 1);
    EXPECT_NE(view.m_strScreenText.find("Teams are all currently being coached by the computer"), std::string::npos);
}

TEST_F(GameOptionsTest, HelpAndScreenshot)
{
    Run([](CGameOptionsDlg& dlg) {
        // Clears what an earlier request left, so the check sees only this button's topic.
        fw::ResetLastHelpRequest();
        dlg.PressButton(CGameOptionsDlg::kHelp);
        EXPECT_EQ(fw::LastHelpRequest(), CGameOptionsDlg::kHelpTopic);
        RegisterProgramHelpTopics();
        ASSERT_NE(fw::FindHelpTopic(CGameOptionsDlg::kHelpTopic), nullptr);
        // Checked only so that the picture shows boxes in use and "Games" enabled; the Cancel
        // below drops both.
        Click(dlg, CGameOptionsDlg::kPlayerCoaches);
        Click(dlg, CGameOptionsDlg::kInjuryNotify);
        Screenshot(dlg, "game_options");
        dlg.PressButton(fw::IDCANCEL);
    });
}

}  // namespace
