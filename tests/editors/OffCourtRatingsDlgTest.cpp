// Edit Off Court Ratings and Player Contracts, driven as a person uses it on one player: what
// it shows, the contract figures OK works out, the checks of each box, and Cancel.
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/HelpTopics.h"
#include "editors/OffCourtRatingsDlg.h"
#include "support/DialogHelp.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// A guard in the third year of a four-year contract.
CPlayer Veteran()
{
    // Figures are chosen so that neighbouring boxes mostly hold different values; a test that
    // changes one field starts from here and leaves the rest alone.
    CPlayer p;
    p.SetName("Dario Lenk");
    p.yearsPro = 7;
    p.birdYears = 3;
    p.talent = 4;
    p.skill = 2;
    p.intangibles = 5;
    p.factorCoach = 1;
    p.factorLoyalty = 2;
    p.factorPlayingTime = 3;
    p.factorSecurity = 4;
    p.factorTradition = 5;
    p.factorWinning = 2;
    // Entry 0 is a filler so that the index is the contract year: salary[1] is 410 and salary[4]
    // is 545. The copy writes seven values, so the player's array must hold at least that many.
    const int amounts[] = {0, 410, 450, 495, 545, 0, 0};
    std::copy(std::begin(amounts), std::end(amounts), p.salary);
    p.contractYears = 4;
    p.contractYear = 3;
    // Comes after the amounts and both contract years are set. The no-change test compares the
    // total, the remainder and the current salary before and after OK, so they must already agree
    // with the amounts: 1900 in total, 1040 from year 3 on, 495 now.
    p.UpdateContractFigures();
    // Neighbouring flags differ, so a dialog that mixed up two adjacent check boxes would fail the
    // opening test.
    p.randomizeYearsPro = false;
    p.randomizeProjections = true;
    p.randomizeContract = false;
    p.randomizeFactors = true;
    return p;
}

// Everything the dialog may change in a player.
auto OffCourtFields(const CPlayer& p)
{
    // The tuple holds copies and compares by value, so it also works between two separate players.
    // std::to_array is needed for the salaries: a plain array would decay to a pointer here, and
    // the comparison would then look at addresses instead of amounts. A new field the dialog can
    // change has to be added here, or the Cancel and refusal tests will not notice it.
    return std::tuple{
        p.yearsPro,
        p.birdYears,
        p.talent,
        p.skill,
        p.intangibles,
        std::array{p.factorCoach, p.factorLoyalty, p.factorPlayingTime, p.factorSecurity, p.factorTradition,
                   p.factorWinning},
        std::to_array(p.salary),
        std::array{p.contractYear, p.contractYears, p.contractTotal, p.contractRemaining, p.currentSalary},
        std::array{p.contractEnds, p.randomizeYearsPro, p.randomizeProjections, p.randomizeContract,
                   p.randomizeFactors}};
}

class OffCourtRatingsTest : public DialogTest {
protected:
    // Shows the dialog without a modal loop, so the test can press buttons and read the result
    // itself. The player is set before Create, which fills the boxes from him. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. The
    // tests destroy the window themselves when they are done.
    std::unique_ptr<COffCourtRatingsDlg> Open(const CPlayer& p)
    {
        auto dlg = std::make_unique<COffCourtRatingsDlg>();
        dlg->m_player = p;
        EXPECT_TRUE(dlg->Create());
        return dlg;
    }
    // Goes through the edit's typing path because the dialog treats a typed box differently from
    // an untouched one: a stored 23 years passes OK when left alone, while a typed 24 is refused.
    static void Type(COffCourtRatingsDlg& dlg, int id, const std::string& text)
    {
        dlg.Item<fw::Edit>(id).UserType(text);
    }
    // Collects the text of each message shown, so an empty list means that OK raised no objection.
    ScriptedPrompt m_prompt;
};

TEST_F(OffCourtRatingsTest, OpensOnThePlayer)
{
    auto dlg = Open(Veteran());
    EXPECT_EQ(dlg->GetWindowText(), "Edit Contract and Off Court Ratings for Dario Lenk");
    // The year boxes have consecutive ids, so kYear1 + 3 is the box of year 4 and shows 545.
    const std::pair<int, const char*> shown[] = {
        {COffCourtRatingsDlg::kYearsPro, "7"},    {COffCourtRatingsDlg::kBirdYears, "3"},
        {COffCourtRatingsDlg::kTalent, "4"},      {COffCourtRatingsDlg::kSkill, "2"},
        {COffCourtRatingsDlg::kIntangibles, "5"}, {COffCourtRatingsDlg::kCoach, "1"},
        {COffCourtRatingsDlg::kLoyalty, "2"},     {COffCourtRatingsDlg::kPlayingTime, "3"},
        {COffCourtRatingsDlg::kSecurity, "4"},    {COffCourtRatingsDlg::kTradition, "5"},
        {COffCourtRatingsDlg::kWinning, "2"},     {COffCourtRatingsDlg::kYear1, "410"},
        {COffCourtRatingsDlg::kYear1 + 3, "545"}, {COffCourtRatingsDlg::kYear1 + 4, "0"},
        {COffCourtRatingsDlg::kYear1 + 5, "0"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(dlg->GetDlgItemText(id), text) << id;
    EXPECT_EQ(dlg->IsDlgButtonChecked(COffCourtRatingsDlg::kRandomizeYearsPro), 0);
    EXPECT_EQ(dlg->IsDlgButtonChecked(COffCourtRatingsDlg::kRandomizeProjections), 1);
    EXPECT_EQ(dlg->IsDlgButtonChecked(COffCourtRatingsDlg::kRandomizeContract), 0);
    EXPECT_EQ(dlg->IsDlgButtonChecked(COffCourtRatingsDlg::kRandomizeFactors), 1);
    // The list runs from year 0 to year 6, which makes the selected index the contract year
    // itself, with no offset.
    EXPECT_EQ(dlg->m_comboCurrentYear.GetCount(), 7);
    EXPECT_EQ(dlg->m_comboCurrentYear.GetCurSel(), 3);

    // OK without a change gives the player back as he came.
    const CPlayer before = dlg->m_player;
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    EXPECT_EQ(OffCourtFields(dlg->m_player), OffCourtFields(before));
    EXPECT_TRUE(m_prompt.texts.empty());
    dlg->DestroyWindow();
}

TEST_F(OffCourtRatingsTest, OkWorksOutTheContractFromTheYears)
{
    // amounts[0] is year 1 here, while the player's salary array keeps year 1 at index 1; the
    // loops below convert with year - 1.
    struct Case {
        std::array<int, 6> amounts;
        int currentYear;
        bool endsBefore;
        int length, total, remaining, salary;
        bool ends;
    };
    // The length is the last year with an amount. In the first row that is year 4; the total is
    // 500 + 550 + 600 = 1650, the remainder drops year 1 and is 1150, the salary is year 2's 550,
    // and the contract does not end because year 2 is not year 4.
    const Case cases[] = {
        // A gap year counts toward the length; years before the current one are paid already.
        {{500, 550, 0, 600, 0, 0}, 2, false, 4, 1650, 1150, 550, false},
        // The final-year flag of an old contract does not outlive a longer new one.
        {{500, 550, 0, 600, 0, 0}, 2, true, 4, 1650, 1150, 550, false},
        // No contract at all, in year 0: the length equals the year.
        {{0, 0, 0, 0, 0, 0}, 0, false, 0, 0, 0, 0, true},
        {{300, 320, 340, 0, 0, 0}, 3, false, 3, 960, 340, 340, true},
        {{100, 200, 300, 400, 500, 2000}, 1, false, 6, 3500, 3500, 100, false},
        // Year 0 is before the contract: nothing of it is paid yet, and no salary now.
        {{250, 250, 0, 0, 0, 0}, 0, false, 2, 500, 500, 0, false},
    };
    for (const Case& c : cases) {
        CPlayer p = Veteran();
        // Set after Veteran() has worked out its figures, so the dialog really starts with this
        // flag and OK has to replace it.
        p.contractEnds = c.endsBefore;
        auto dlg = Open(p);
        for (int year = 1; year <= 6; ++year)
            Type(*dlg, COffCourtRatingsDlg::kYear1 + year - 1, std::to_string(c.amounts[year - 1]));
        dlg->m_comboCurrentYear.UserSelect(c.currentYear);
        dlg->PressButton(fw::IDOK);
        ASSERT_EQ(dlg->GetResult(), fw::IDOK);
        const CPlayer& q = dlg->m_player;
        SCOPED_TRACE(c.total);
        EXPECT_EQ(q.contractYear, c.currentYear);
        EXPECT_EQ(q.contractYears, c.length);
        EXPECT_EQ(q.contractTotal, c.total);
        EXPECT_EQ(q.contractRemaining, c.remaining);
        EXPECT_EQ(q.currentSalary, c.salary);
        EXPECT_EQ(q.contractEnds, c.ends);
        for (int year = 1; year <= 6; ++year)
            EXPECT_EQ(q.salary[year], c.amounts[year - 1]);
        dlg->DestroyWindow();
    }
}

TEST_F(OffCourtRatingsTest, OkStoresTheRatingsAndFlags)
{
    auto dlg = Open(Veteran());
    // Each value differs from the veteran's, so a box that OK failed to store would show. Several
    // sit on the edge of their range, such as 20 and 0 years or ratings of 1 and 5, and must be
    // accepted.
    const std::pair<int, int> typed[] = {{COffCourtRatingsDlg::kYearsPro, 20},   {COffCourtRatingsDlg::kBirdYears, 0},
                                         {COffCourtRatingsDlg::kTalent, 1},      {COffCourtRatingsDlg::kSkill, 5},
                                         {COffCourtRatingsDlg::kIntangibles, 3}, {COffCourtRatingsDlg::kCoach, 5},
                                         {COffCourtRatingsDlg::kLoyalty, 4},     {COffCourtRatingsDlg::kPlayingTime, 1},
                                         {COffCourtRatingsDlg::kSecurity, 2},    {COffCourtRatingsDlg::kTradition, 3},
                                         {COffCourtRatingsDlg::kWinning, 4}};
    for (const auto& [id, value] : typed)
        Type(*dlg, id, std::to_string(value));
    // Each press flips a flag, so the expected values below are the opposite of what Veteran()
    // sets.
    for (int id : {COffCourtRatingsDlg::kRandomizeYearsPro, COffCourtRatingsDlg::kRandomizeProjections,
                   COffCourtRatingsDlg::kRandomizeContract, COffCourtRatingsDlg::kRandomizeFactors})
        dlg->PressButton(id);
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    const CPlayer& q = dlg->m_player;
    // The extra parentheses keep the preprocessor from splitting the braced lists at their commas
    // into more macro arguments.
    EXPECT_EQ((std::array{q.yearsPro, q.birdYears, q.talent, q.skill, q.intangibles, q.factorCoach, q.factorLoyalty,
                          q.factorPlayingTime, q.factorSecurity, q.factorTradition, q.factorWinning}),
              (std::array{20, 0, 1, 5, 3, 5, 4, 1, 2, 3, 4}));
    EXPECT_TRUE(q.randomizeYearsPro);
    EXPECT_FALSE(q.randomizeProjections);
    EXPECT_TRUE(q.randomizeContract);
    EXPECT_FALSE(q.randomizeFactors);
    dlg->DestroyWindow();
}

TEST_F(OffCourtRatingsTest, ABadBoxKeepsTheDialogOpenAndThePlayerUnchanged)
{
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // Two kinds of refusal: text that is empty, negative or not a number gets the "positive
    // integer" message, while a readable number outside the box's limits gets the message naming
    // them. So -5 and 2001 in year boxes are answered differently.
    const Case cases[] = {
        {COffCourtRatingsDlg::kYearsPro, "21", "Please enter an integer between 0 and 20."},
        {COffCourtRatingsDlg::kBirdYears, "21", "Please enter an integer between 0 and 20."},
        {COffCourtRatingsDlg::kTradition, "0", "Please enter an integer between 1 and 5."},
        {COffCourtRatingsDlg::kTalent, "6", "Please enter an integer between 1 and 5."},
        {COffCourtRatingsDlg::kYear1 + 2, "-5", "Please enter a positive integer."},
        {COffCourtRatingsDlg::kYear1 + 5, "2001", "Please enter an integer between 0 and 2000."},
        {COffCourtRatingsDlg::kSkill, "two", "Please enter a positive integer."},
        {COffCourtRatingsDlg::kYear1, "", "Please enter a positive integer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The prompt outlives the loop's dialogs, so earlier messages must go before the exact
        // comparison below.
        m_prompt.texts.clear();
        const CPlayer p = Veteran();
        auto dlg = Open(p);
        // Amounts typed before the bad box must not reach the player either.
        Type(*dlg, COffCourtRatingsDlg::kYear1 + 4, "900");
        dlg->m_comboCurrentYear.UserSelect(1);
        Type(*dlg, c.id, c.text);
        dlg->PressButton(fw::IDOK);
        // The result stays 0 while the dialog is open.
        EXPECT_EQ(dlg->GetResult(), 0);
        EXPECT_EQ(m_prompt.texts, std::vector<std::string>{c.message});
        EXPECT_TRUE(dlg->GetDlgItem(c.id)->HasFocus());
        EXPECT_EQ(OffCourtFields(dlg->m_player), OffCourtFields(p));
        dlg->DestroyWindow();
    }
}

TEST_F(OffCourtRatingsTest, FiguresBeyondTheBoxesRangesPassWhenLeftAlone)
{
    // A damaged or older record: more years than may be typed, a richer year, a stored
    // contract year outside the list.
    CPlayer p = Veteran();
    p.yearsPro = 23;
    p.factorWinning = 0;
    // Changed after the figures were worked out, so the stored total is still 1900 and OK has to
    // arrive at 4050 anew.
    p.salary[2] = 2600;
    p.contractYear = 9;
    auto dlg = Open(p);
    EXPECT_EQ(dlg->GetDlgItemText(COffCourtRatingsDlg::kYearsPro), "23");
    // Year 9 has no entry in the list, so nothing is selected; OK must then keep the stored 9
    // rather than store the -1.
    EXPECT_EQ(dlg->m_comboCurrentYear.GetCurSel(), -1);
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    EXPECT_TRUE(m_prompt.texts.empty());
    const CPlayer& q = dlg->m_player;
    EXPECT_EQ(q.yearsPro, 23);
    EXPECT_EQ(q.factorWinning, 0);
    EXPECT_EQ(q.salary[2], 2600);
    EXPECT_EQ(q.contractYear, 9);
    EXPECT_EQ(q.contractTotal, 410 + 2600 + 495 + 545);
    // No amount belongs to year 9, so there is no salary now.
    EXPECT_EQ(q.currentSalary, 0);
    dlg->DestroyWindow();

    // Typed again, the same figure is checked.
    dlg = Open(p);
    Type(*dlg, COffCourtRatingsDlg::kYearsPro, "24");
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(dlg->GetResult(), 0);
    EXPECT_EQ(m_prompt.texts.back(), "Please enter an integer between 0 and 20.");
    dlg->DestroyWindow();
}

TEST_F(OffCourtRatingsTest, RunModallyOkHandsThePlayerBackAndCancelDropsTheEdits)
{
    const CPlayer p = Veteran();
    for (int button : {int(fw::IDCANCEL), int(fw::IDOK)}) {
        // The script stands in for the person during DoModal, and the value it returns becomes
        // DoModal's result. It has to exist before DoModal is called.
        ModalScript script([&](fw::Dialog& d) {
            auto& dlg = dynamic_cast<COffCourtRatingsDlg&>(d);
            EXPECT_TRUE(dlg.Create());
            Type(dlg, COffCourtRatingsDlg::kYearsPro, "12");
            Type(dlg, COffCourtRatingsDlg::kYear1 + 4, "600");
            dlg.PressButton(COffCourtRatingsDlg::kRandomizeContract);
            dlg.PressButton(button);
            // Read before the window is destroyed, then handed on as the modal result.
            const int result = dlg.GetResult();
            dlg.DestroyWindow();
            return result;
        });
        COffCourtRatingsDlg dlg;
        dlg.m_player = p;
        ASSERT_EQ(dlg.DoModal(), button);
        if (button == fw::IDCANCEL) {
            EXPECT_EQ(OffCourtFields(dlg.m_player), OffCourtFields(p));
        } else {
            EXPECT_EQ(dlg.m_player.yearsPro, 12);
            // The 600 typed for year 5 lengthens the contract from four years to five, and the
            // remainder counts from the current year 3: 1640.
            EXPECT_EQ(dlg.m_player.contractYears, 5);
            EXPECT_EQ(dlg.m_player.contractRemaining, 495 + 545 + 600);
            EXPECT_TRUE(dlg.m_player.randomizeContract);
        }
    }
}

TEST_F(OffCourtRatingsTest, HelpAndScreenshot)
{
    auto dlg = Open(Veteran());
    // Topics are registered before the dialog's own topic is looked up.
    RegisterProgramHelpTopics();
    EXPECT_EQ(HelpTopicOf(*dlg), COffCourtRatingsDlg::kHelpTopic);
    Screenshot(*dlg, "off_court_ratings");
    dlg->DestroyWindow();
}

}  // namespace
