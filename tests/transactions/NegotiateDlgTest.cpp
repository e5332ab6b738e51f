/*
 * Drives the contract negotiation dialog through its buttons and checks what it shows and what it
 * returns. The fixture fills the dialog's public members before the window exists, and Run then
 * opens it modally with a script in place of a user. Control texts can be checked only inside that
 * script, while the offer, the pending exception and the result are read from the dialog object
 * after it closes.
 */
#include "seasondialogs/SeasonDialogsFixture.h"

#include "framework/TestDriver.h"
#include "support/ScriptedPrompt.h"
#include "transactions/NegotiateDlg.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Holds one dialog with a player who asks for 300 and 330 from a team with room under the cap.
// Tests change these values before calling Run, since the controls are filled when the window is
// created.
class NegotiateDlgTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        for (int t = 0; t < kTeamTableSize; ++t)
            dlg.m_strTeamNames[t] = "Team " + std::to_string(t);
        dlg.m_nLeagueCap = 3550;
        dlg.m_nOwnerCap = 40000;
        dlg.m_nTeam = 0;
        dlg.m_office.payroll[1] = 1000;
        CPlayer& p = dlg.m_player;
        p.position = "PG";
        p.fullName = "Pat Offer";
        p.yearsPro = 12;
        p.askedYears = 2;
        p.askedSalary[1] = 300;
        p.askedSalary[2] = 330;
        // Equal asks from two teams, set with the higher index first, so the order shown comes
        // from the dialog's tie rule and not from the order of assignment.
        p.teamInterest[5] = 400;
        p.teamInterest[3] = 400;
    }
    // Runs the dialog modally with `body` pressing its buttons; returns the result.
    int Run(const std::function<void()>& body)
    {
        // The script stands in for the modal loop and has to stay in scope until DoModal returns.
        // It creates the window itself, and the value it returns becomes the modal result.
        ModalScript script([&](fw::Dialog& d) {
            EXPECT_EQ(&d, &dlg);
            EXPECT_TRUE(dlg.Create());
            body();
            // Read while the window still exists, before it is destroyed.
            const int result = dlg.GetResult();
            dlg.DestroyWindow();
            return result;
        });
        return dlg.DoModal();
    }
    // Usable only inside the body given to Run, because the controls exist between Create and
    // DestroyWindow.
    bool Enabled(int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }
    CNegotiateDlg dlg;
};

}  // namespace

TEST_F(NegotiateDlgTest, AChangedOfferIsShownAndTheSecondPressOffersIt)
{
    ScriptedPrompt prompt;
    const int result = Run([&] {
        EXPECT_EQ(dlg.GetWindowText(), "PG Pat Offer contract negotiation");
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kYear1), "300");
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kYear2), "330");
        // Two teams share the lowest ask: the lower index first; no third team, no name.
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kChoice1), "Team 3");
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kChoice2), "Team 5");
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kChoice3), "");
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kBirdLine), "Bird Rights: no");
        EXPECT_FALSE(Enabled(CNegotiateDlg::kMinimumException));
        EXPECT_TRUE(Enabled(CNegotiateDlg::kMidLevel));
        EXPECT_EQ(dlg.m_listFactors.GetItemCount(), 6);
        // Breaks two rules at once: year 2 pays less than year 1, and year 4 follows an empty
        // year. The first press raises 250 to 300, drops the 400 and keeps the dialog open.
        const int years[] = {300, 250, 0, 400, 0, 0};
        for (int k = 0; k < 6; ++k)
            dlg.SetDlgItemText(CNegotiateDlg::kYearIds[k], std::to_string(years[k]));
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kYear2), "300");
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kYear4), "0");
        dlg.PressButton(fw::IDOK);
    });
    EXPECT_EQ(result, fw::IDOK);
    EXPECT_EQ(prompt.texts,
              std::vector<std::string>{
                  "Contract offer does not qualify.\nOffer has been changed to a qualifying offer\n"
                  "- the years after year 3 are left out: the contract ends at its first empty year\n"
                  "- year 2 is raised to 3.00 million: no year may pay less than the year before"});
    EXPECT_EQ(dlg.m_nOfferYears, 2);
    // The two years left pay 300 + 300. The dialog's offer array counts from 0, unlike
    // askedSalary, so index 1 below is the raised second year.
    EXPECT_EQ(dlg.m_nOfferTotal, 600);
    EXPECT_EQ(dlg.m_nOfferSalary[1], 300);
}

TEST_F(NegotiateDlgTest, TheMinimumExceptionComesAfterTheMidLevelAndIsMarkedPending)
{
    dlg.m_office.midLevelUsed = true;
    dlg.m_office.payroll[1] = 3900;  // over both caps
    // With a zero here the dialog has no figures to show, so the first choice and the first factor
    // row both read "n/a".
    dlg.m_player.factorLoyalty = 0;
    const int result = Run([&] {
        EXPECT_TRUE(Enabled(CNegotiateDlg::kMinimumException));
        EXPECT_FALSE(Enabled(CNegotiateDlg::kMidLevel));
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kChoice1), "n/a");
        EXPECT_EQ(dlg.m_listFactors.GetItemText(0, 1), "n/a");
        // Choosing the exception fixes the salary, so the year field is locked and the offer
        // becomes one season at 110.
        dlg.PressButton(CNegotiateDlg::kMinimumException);
        EXPECT_FALSE(Enabled(CNegotiateDlg::kYear1));
        dlg.PressButton(fw::IDOK);
    });
    EXPECT_EQ(result, fw::IDOK);
    // Confirming the offer only marks the exception as pending.
    EXPECT_TRUE(dlg.m_office.minimumExceptionPending);
    EXPECT_EQ(dlg.m_nOfferSalary[0], 110);
    EXPECT_EQ(dlg.m_nOfferYears, 1);
}

TEST_F(NegotiateDlgTest, F1OpensTheNegotiationHelp) { EXPECT_EQ(dlg.HelpTopic(), 47); }

// The Bird line speaks for the negotiating team: his Bird years count only with the team he last
// played for.
TEST_F(NegotiateDlgTest, BirdRightsOnlyWithHisOwnTeam)
{
    dlg.m_player.birdYears = 4;
    dlg.m_player.hasBirdRights = true;
    // The negotiating team is 0. Bird years and the player's own flag are the same in both rounds,
    // so only the previous team can change the line.
    for (const auto& [previousTeam, line] : {std::pair{0, "Bird Rights: yes"}, std::pair{3, "Bird Rights: no"}}) {
        dlg.m_player.previousTeam = previousTeam;
        Run([&] { dlg.OnCancel(); });
        // A member of the dialog and not a control, so it can still be read after the window is
        // gone.
        EXPECT_EQ(dlg.m_strBird, line) << previousTeam;
    }
}

// A choice is shown by its league's whole name, and a long one never holds the offer back.
TEST_F(NegotiateDlgTest, TheChoicesShowWholeNames)
{
    dlg.m_strTeamNames[3] = "Dry Creek Wranglers";
    dlg.m_strTeamNames[5] = "Marshwood Wolverines";
    const int result = Run([&] {
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kChoice1), "Dry Creek Wranglers");
        EXPECT_EQ(dlg.GetDlgItemText(CNegotiateDlg::kChoice2), "Marshwood Wolverines");
        // The window is shown and its waiting messages handled before the controls are searched
        // for cut text.
        dlg.ShowWindow(fw::SW_SHOW);
        fw::PumpMessages();
        // Reports every control whose text does not fit without stopping the test, so a single run
        // lists them all.
        for (const fw::CutText& cut : fw::CutTexts(dlg))
            ADD_FAILURE() << "control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has "
                          << cut.room;
        // The asked 300 and 330 already qualify, so one press is enough to close the dialog.
        dlg.PressButton(fw::IDOK);
    });
    EXPECT_EQ(result, fw::IDOK);
}
