/*
 * Plays an offseason staff hiring period from a loaded league to the saved files, at three levels:
 * CStaffHiringPeriod alone, the CTeamStaffsDlg that drives one, and the view command that opens
 * the dialog. A period works on its own copy of the people and goes through firings, user offers
 * and hiring passes until a pass finds no open job, then packs the result into new staffs. Load
 * prepares the league and has to run before Period or a dialog. Dialogs are operated by a modal
 * script, a callback that receives the dialog and returns its result.
 */
#include "files/StaffFile.h"
#include "franchise/StaffHiringPeriod.h"
#include "franchise/StaffProfileDlg.h"
#include "franchise/TeamStaffsDlg.h"
#include "framework/TestDriver.h"
#include "model/Random.h"
#include "offseason/NamePools.h"
#include "platform/Format.h"
#include "seasondialogs/SeasonDialogsFixture.h"
#include "support/LongTeamNames.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Copies the rows out in display order, so that a whole list can be compared at once, its length
// included.
Lines ListLines(const fw::ListBox& list)
{
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i)
        lines.push_back(list.GetText(i));
    return lines;
}

// A four-team league in its hiring period (a prospect file without the hiring mark). Its people
// are predictable: nobody good enough to resign, young enough that retiring takes a draw of
// thousands to one, every security score 16 above every bar (threshold 8, stability 1: bar
// 12). Team 1 is the user's. Then: team 0's scout has score 0 (the computer fires him), so has
// team 1's (a user team: never fired); free scout 10 is the best there is (score 3), free scout
// 11 the user's choice (score 40); team 2's coach has score 40.
class StaffHiringTest : public ::testing::Test {
protected:
    // Runs once for the suite, before the first fixture. A test outside this suite that opens
    // windows has to start the toolkit itself.
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    // The scripts capture locals of the test body by reference, so one left installed would refer
    // to dead variables in the next test that opens a dialog.
    void TearDown() override { fw::SetModalScript(nullptr); }

    LeagueFixture fixture{4};
    std::unique_ptr<CKorDoc> doc;
    // The view keeps a raw pointer to the document. Members are destroyed in reverse order, so
    // declaring the view last makes it go before the document.
    std::unique_ptr<CKorView> view;

    // The files are written and loaded first and the people changed afterwards, in the document
    // only. The files therefore keep the fixture's own staffs until something saves.
    void Load(bool pending = true)
    {
        // Retiring stays a draw (one in ten thousand at these ages): unseeded, a rare run retired
        // the user's coach or chosen scout.
        SeedRandom(7);
        fixture.WriteAll();
        // The blank file carries no mark at the stage flag, so the document loads with a hiring
        // pending. With pending false it is not written, and the dialog then only shows the
        // staffs.
        if (pending)
            WriteWholeFile(fixture.Path(".roo"), std::string(110000, ' '));
        doc = std::make_unique<CKorDoc>();
        ASSERT_TRUE(fixture.LoadInto(*doc));
        view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        for (CStaffMember* group : {doc->EditScouts(), doc->EditCoaches(), doc->EditGeneralManagers()})
            for (int i = 0; i < 100; ++i) {
                CStaffMember& p = group[i];
                // By the rule of the square of twice the years left, an age of 20 gives one chance
                // in 11664 for a scout (108 x 108), 10816 for a coach and 11236 for a GM.
                p.age = 20;
                std::fill(std::begin(p.derived), std::end(p.derived), 1);
                std::fill(std::begin(p.ratings), std::end(p.ratings), 1);
                // Has to come after the fill, which sets loyalty to 1 as well. High loyalty with
                // the lowest ability keeps the chance of resigning down.
                p.ratings[CStaffMember::kLoyalty] = 5;
                p.counters[CStaffMember::kSecurityScore] = 16;
            }
        for (int t = 0; t < 4; ++t) {
            doc->m_pFrontOffices[t].stabilityFigure = 1;
            for (StaffJob job : kStaffJobs)
                doc->m_pFrontOffices[t].FireThreshold(job) = 8;
            doc->m_pStandings[t].m_dWinPct = 0.5;
            doc->m_offCourtController[t] = t == 1 ? TeamController::User : TeamController::Computer;
        }
        doc->EditScouts()[0].counters[CStaffMember::kSecurityScore] = 0;
        doc->EditScouts()[1].counters[CStaffMember::kSecurityScore] = 0;
        std::fill(std::begin(doc->EditScouts()[10].derived), std::end(doc->EditScouts()[10].derived), 7);
        // Below the usual 16 on purpose: it shows that hiring raises a low score, while the 40 of
        // scout 11 shows that a higher one is kept.
        doc->EditScouts()[10].counters[CStaffMember::kSecurityScore] = 3;
        std::fill(std::begin(doc->EditScouts()[11].derived), std::end(doc->EditScouts()[11].derived), 5);
        doc->EditScouts()[11].counters[CStaffMember::kSecurityScore] = 40;
        // Half of 40 is 20, above the floor of 8, so this coach's team is the one whose threshold
        // visibly changes at the end.
        doc->EditCoaches()[2].counters[CStaffMember::kSecurityScore] = 40;
    }
    // Reads the document, not a period's copy. Once a period has been saved back, the same index
    // may name somebody else, so tests that save take the names they need beforehand.
    std::string Scout(int i) const { return doc->m_pScouts[i].name; }
    std::string Team(int t) const { return doc->m_strTeamNames[t]; }

    // The order matters: the seed must follow the constructor, and the copy must be there before
    // Open starts the period on it.
    std::unique_ptr<CStaffHiringPeriod> Period()
    {
        auto period = std::make_unique<CStaffHiringPeriod>();
        SeedRandom(11);  // its name source seeds from the clock when it is built
        period->CopyFrom(*doc);
        period->Open();
        return period;
    }
    // Cuts one 1000-byte record out of the file's bytes and decodes it, so the check rests on what
    // was written and not on the document in memory.
    std::string StaffName(const std::string& bytes, int group, int team) const
    {
        CStaffMember p;
        staff_file::DecodeStaffRecord(std::string_view(bytes).substr(staff_file::RecordOffset(group, team), 1000), p);
        return p.name;
    }
};

}  // namespace

// Follows both ways to a hire in one pass: team 0 is run by the computer and finds its own best
// scout, team 1 hires through the user's offer. Expected texts are built from the loaded names, so
// they do not depend on the fixture's wording.
TEST_F(StaffHiringTest, ComputerFiresUserOffersAndEachTeamHiresOncePerJob)
{
    Load();
    auto period = Period();
    EXPECT_FALSE(period->CanOffer(1, kScoutJob, 11));  // not before the firings
    period->ProcessFirings();
    EXPECT_EQ(period->m_firingLines, (Lines{Scout(0) + " is fired as the " + Team(0) + " scout"}));
    EXPECT_EQ(period->Pool(kScoutJob)[0].status, "fired");
    // His score of 0 is below the bar of 12 just as scout 0's is; only the user's control of team
    // 1 keeps him.
    EXPECT_EQ(period->Pool(kScoutJob)[1].status, "active");  // the user's: kept
    EXPECT_TRUE(period->m_offices[0].JobOpen(kScoutJob));

    EXPECT_FALSE(period->CanOffer(0, kScoutJob, 11));  // a computer team
    EXPECT_FALSE(period->CanOffer(1, kScoutJob, 2));   // employed
    ASSERT_TRUE(period->OfferJob(1, kScoutJob, 11));
    EXPECT_FALSE(period->CanOffer(1, kScoutJob, 12));  // one offer per job a pass
    EXPECT_EQ(period->m_offerLines, (Lines{Scout(11) + " receives an offer to scout the " + Team(1)}));

    // The result tells whether the pass still had a job to fill, not whether one is left. That is
    // why a further pass, which finds none, must return false before the period is ready to end.
    EXPECT_TRUE(period->RunHiringsPass());  // team 0's job was open until scout 10 chose
    const std::string hired0 = Scout(10) + " accepts the " + Team(0) + " offer to scout";
    const std::string hired1 = Scout(11) + " accepts the " + Team(1) + " offer to scout";
    EXPECT_EQ(period->m_hiringLines, (Lines{hired0, hired1}));
    EXPECT_EQ(period->m_offerLines.back(), hired1);
    const CStaffMember* scouts = period->Pool(kScoutJob);
    // The user made the offer while this scout still held the job; he loses it only when the new
    // man accepts.
    EXPECT_EQ(scouts[1].status, "fired");  // replaced by the user's hire
    EXPECT_EQ(scouts[1].label, "");
    // The one the computer fired belongs to no team either, like the one the user replaced.
    EXPECT_EQ(scouts[0].status, "fired");
    EXPECT_EQ(scouts[0].label, "");
    EXPECT_EQ(scouts[10].label, Team(0));
    EXPECT_EQ(scouts[11].label, Team(1));
    EXPECT_FALSE(period->m_bReadyToEnd);
    // Hired this period: no second scout, even in a later pass.
    EXPECT_FALSE(period->CanOffer(1, kScoutJob, 12));
    // Nothing is open now, so this pass adds no line to the hirings and only sets the period ready
    // to end.
    EXPECT_FALSE(period->RunHiringsPass());
    EXPECT_TRUE(period->m_bReadyToEnd);
    EXPECT_EQ(period->m_hiringLines.size(), 2u);

    period->EndPeriod();
    EXPECT_FALSE(period->m_bHiringPending);
    // In the new staffs a person's position is his team: slots 0 to 3 belong to the four teams,
    // and the free people start at 4.
    const CStaffMember* newScouts = period->NewStaff(kScoutJob);
    EXPECT_EQ(newScouts[0].name, Scout(10));
    EXPECT_EQ(newScouts[0].counters[CStaffMember::kSecurityScore], 16);  // 3 raised on hiring
    EXPECT_EQ(newScouts[1].name, Scout(11));
    EXPECT_EQ(newScouts[1].counters[CStaffMember::kSecurityScore], 40);
    // Scouts 0 and 1 lost their jobs and stand first among the free in the pool, so they take
    // slots 4 and 5. Scouts 2 and 3 keep their own slots.
    EXPECT_EQ(newScouts[4].name, Scout(0));  // the free after the teams, in pool order
    EXPECT_EQ(newScouts[5].name, Scout(1));
    // The thresholds are set again from the new staff: 16 / 2 = 8 for the scout just hired, 40 / 2
    // = 20 for the coach of team 2.
    EXPECT_EQ(period->m_offices[0].FireThreshold(kScoutJob), 8);
    EXPECT_EQ(period->m_offices[2].FireThreshold(kCoachJob), 20);
    for (const std::string& line : period->m_firingLines)
        EXPECT_EQ(line.find("retires"), std::string::npos) << line;
}

TEST_F(StaffHiringTest, OffersFollowThePersonThroughASortAndNobodyIsLostToAVacantJob)
{
    Load();
    auto period = Period();
    period->ProcessFirings();
    ASSERT_TRUE(period->OfferJob(1, kScoutJob, 11));
    // An offer is stored as a position in the pool. Reordering the pool without moving the stored
    // targets along would hand the offer to whoever now stands at 11.
    period->SortPool(kScoutJob, [](const CStaffMember& a, const CStaffMember& b) { return a.name > b.name; });
    const CStaffMember* scouts = period->Pool(kScoutJob);
    const int target = period->m_offices[1].OfferTarget(kScoutJob);
    ASSERT_GE(target, 0);
    EXPECT_EQ(scouts[target].name, Scout(11));
    period->RunHiringsPass();
    // The link holds the team's index, so 1 means the user's team took the man found at the moved
    // target.
    EXPECT_EQ(scouts[target].teamLinks[kScoutJob], 1);

    // Team 3's scout gone with nobody hired: the re-pack keeps all 100 within the file.
    for (int i = 0; i < 100; ++i)
        if (period->Pool(kScoutJob)[i].teamLinks[kScoutJob] == 3)
            period->Pool(kScoutJob)[i].teamLinks[kScoutJob] = -1;
    // Called directly, without further passes, because a pass would fill team 3's job and hide the
    // case of a slot with no holder.
    period->ApplyHirings();
    // A multiset also counts equal names, so a person dropped or packed twice shows even if two
    // people share a name.
    std::multiset<std::string> before, after;
    for (int i = 0; i < 100; ++i) {
        before.insert(period->Pool(kScoutJob)[i].name);
        after.insert(period->NewStaff(kScoutJob)[i].name);
    }
    EXPECT_EQ(after, before);
}

// Twelve people are left unnamed, at positions 50 to 53 of the three pools. Names are dealt across
// the pools first: scout 50, coach 50, GM 50, then scout 51.
TEST_F(StaffHiringTest, UnnamedPeopleTakeTheListsNamesOneToElevenAtFifty)
{
    Load();
    std::string first[kNamePoolSize], last[kNamePoolSize];
    LoadNamePool(fixture.Folder() + "fnames.txt", first);
    LoadNamePool(fixture.Folder() + "lnames.txt", last);
    CStaffMember* groups[] = {doc->EditScouts(), doc->EditCoaches(), doc->EditGeneralManagers()};
    for (int n = 0; n < 12; ++n)
        groups[n % 3][50 + n / 3].name.clear();
    auto period = Period();
    for (int n = 0; n < 12; ++n) {
        // List entries 1 to 11 are used in turn and entry 0 is not: n = 10 takes entry 11, and n =
        // 11 starts again at 1.
        const int k = n % 11 + 1;
        const CStaffMember& p = period->Pool(static_cast<StaffJob>(n % 3))[50 + n / 3];
        EXPECT_EQ(p.name, first[k] + " " + last[k]) << n;
        EXPECT_EQ(p.age, 50);
    }
}

TEST_F(StaffHiringTest, EndHiringPeriodByScriptWritesTheStaffsAndTheCommandTakesThemBack)
{
    Load();
    // Taken now because the command replaces the document's staffs, after which Scout(0) is
    // already the man hired.
    const std::string n10 = Scout(10), n11 = Scout(11);
    bool ran = false;
    // The script runs while OnStaffHiring is waiting for the dialog. The flag proves it was
    // called; without it, a command that opened nothing would skip the checks inside.
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CTeamStaffsDlg&>(d);
        ran = true;
        // Must come before Create, so that the draws made from there on repeat from run to run.
        SeedRandom(11);  // the dialog's name source seeded from the clock
        EXPECT_TRUE(dlg.Create());
        EXPECT_FALSE(dlg.GetDlgItem(fw::IDOK)->IsWindowEnabled());
        EXPECT_EQ(dlg.GetDlgItemText(CTeamStaffsDlg::kViewHirings), "Begin Hirings");
        dlg.PressButton(CTeamStaffsDlg::kViewFirings);
        EXPECT_EQ(ListLines(dlg.m_listFirings), (Lines{Scout(0) + " is fired as the " + Team(0) + " scout"}));
        // Index 1 is the only team under the user's control, so it is the one for which the offer
        // button can become available.
        dlg.m_comboTeam.UserSelect(1);
        EXPECT_EQ(ListLines(dlg.m_listControl), Lines{"Player"});
        // The list is still in pool order, so row 11 is scout 11; the next check confirms it
        // before the offer is made.
        dlg.m_listStaff.UserClickItem(11);
        EXPECT_EQ(dlg.m_listStaff.GetItemText(11, 0), n11);
        EXPECT_TRUE(dlg.GetDlgItem(CTeamStaffsDlg::kOfferJob)->IsWindowEnabled());
        dlg.PressButton(CTeamStaffsDlg::kOfferJob);
        EXPECT_FALSE(dlg.GetDlgItem(CTeamStaffsDlg::kOfferJob)->IsWindowEnabled());
        dlg.PressButton(CTeamStaffsDlg::kViewHirings);
        EXPECT_EQ(dlg.GetDlgItemText(CTeamStaffsDlg::kViewHirings), "Continue Hirings");
        EXPECT_EQ(dlg.m_listHirings.GetCount(), 2);
        // The first press filled both jobs, but only a pass that finds nothing open enables OK and
        // disables the hiring button.
        dlg.PressButton(CTeamStaffsDlg::kViewHirings);
        EXPECT_TRUE(dlg.GetDlgItem(fw::IDOK)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(CTeamStaffsDlg::kViewHirings)->IsWindowEnabled());
        Screenshot(dlg, "team_staffs");
        dlg.PressButton(fw::IDOK);
        return dlg.GetResult();
    });
    doc->m_stage = OffseasonStage::Begun;
    doc->m_bGameOptionsShown = true;  // offered already
    view->m_strScreenText = "Hire Scout, Coach or GM";
    view->OnStaffHiring();
    ASSERT_TRUE(ran);

    const std::string bytes = ReadWholeFile(fixture.Path(".fro"));
    EXPECT_EQ(StaffName(bytes, staff_file::kScouts, 0), n10);
    EXPECT_EQ(StaffName(bytes, staff_file::kScouts, 1), n11);
    // Marks the hiring as done in the file. This is what keeps the next load from starting the
    // period again.
    EXPECT_EQ(ReadWholeFile(fixture.Path(".roo")).substr(CFrontOffice::kStageFlagOffset, 1), "1");
    EXPECT_EQ(doc->m_stage, OffseasonStage::StaffsHired);
    EXPECT_FALSE(doc->m_bStaffHiringPending);
    EXPECT_EQ(view->m_strScreenText, "Hold Annual Rookie Draft of Amateur Players");
    EXPECT_EQ(doc->m_pScouts[0].name, n10);
    EXPECT_EQ(doc->m_pFrontOffices[2].FireThreshold(kCoachJob), 20);

    // A fresh load finds the new staffs, the thresholds and no hiring pending.
    auto again = std::make_unique<CKorDoc>();
    // Loads from the files alone, so what it finds was saved and not merely changed in the first
    // document.
    ASSERT_TRUE(fixture.LoadInto(*again));
    EXPECT_EQ(again->m_pScouts[1].name, n11);
    EXPECT_EQ(again->m_pScouts[1].counters[CStaffMember::kSecurityScore], 40);
    EXPECT_EQ(again->m_pFrontOffices[2].FireThreshold(kCoachJob), 20);
    EXPECT_FALSE(again->m_bStaffHiringPending);
}

// The user's scout leaves: a pass without his offer names the job that waits for it, and a
// candidate chosen with the arrow keys is the one the offer goes to.
TEST_F(StaffHiringTest, OpenUserJobsAreNamedAndAKeyboardChosenCandidateTakesTheOffer)
{
    Load();
    const std::string n11 = Scout(11);
    ScriptedPrompt prompt;
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CTeamStaffsDlg&>(d);
        EXPECT_TRUE(dlg.Create());
        dlg.PressButton(CTeamStaffsDlg::kViewFirings);
        CStaffHiringPeriod& period = *dlg.m_pPeriod;
        // Makes the user's scout leave by hand: the job is opened, his link cut and his status
        // changed, as the three are stored separately. It follows the firings so that they still
        // see him employed.
        period.m_offices[1].JobOpen(kScoutJob) = true;
        period.Pool(kScoutJob)[1].teamLinks[kScoutJob] = -1;
        period.Pool(kScoutJob)[1].status = "quits";

        // Team 0 fills its job in this pass, but a user's job is not filled without an offer. It
        // stays open, so OK stays disabled and the prompt names it.
        dlg.PressButton(CTeamStaffsDlg::kViewHirings);
        EXPECT_EQ(prompt.texts, Lines{"End Hiring Period opens once every job is filled. These jobs wait for your "
                                      "offers:\n" +
                                      Team(1) +
                                      " scout\nSelect the team and a free candidate, press Offer Job to Highlighted "
                                      "Candidate, then Continue Hirings."});
        EXPECT_FALSE(dlg.GetDlgItem(fw::IDOK)->IsWindowEnabled());

        dlg.m_comboTeam.UserSelect(1);
        // What the toolkit does on the arrow keys: the selection moves, the list says so.
        dlg.m_listStaff.SetSelectionFromUser({11}, 11);
        // Moving the selection does not tell the dialog by itself here; the notice is what makes
        // it update the offer button for the new row.
        dlg.m_listStaff.NotifyParent(fw::ItemChanged, 11);
        EXPECT_EQ(dlg.m_listStaff.GetItemText(11, 0), n11);
        EXPECT_TRUE(dlg.GetDlgItem(CTeamStaffsDlg::kOfferJob)->IsWindowEnabled());
        dlg.PressButton(CTeamStaffsDlg::kOfferJob);
        EXPECT_EQ(ListLines(dlg.m_listOffers).back(), n11 + " receives an offer to scout the " + Team(1));

        // Drops the first message, so that the later check for an empty list covers just the
        // passes after the offer.
        prompt.texts.clear();
        dlg.PressButton(CTeamStaffsDlg::kViewHirings);
        EXPECT_EQ(ListLines(dlg.m_listOffers).back(), n11 + " accepts the " + Team(1) + " offer to scout");
        // One more pass is needed after the accepted offer, since the one that fills the last job
        // does not yet end the period.
        dlg.PressButton(CTeamStaffsDlg::kViewHirings);
        EXPECT_TRUE(prompt.texts.empty());
        EXPECT_TRUE(dlg.GetDlgItem(fw::IDOK)->IsWindowEnabled());
        dlg.PressButton(fw::IDCANCEL);
        return dlg.GetResult();
    });
    doc->m_stage = OffseasonStage::Begun;
    view->OnStaffHiring();
}

TEST_F(StaffHiringTest, CancelWritesNothingAndKeepsTheStage)
{
    Load();
    // The comparison needs the bytes from before the dialog. Firings and a hiring pass are run
    // before the cancel, so there are real changes to be thrown away.
    const std::string fro = ReadWholeFile(fixture.Path(".fro"));
    bool ran = false;
    fw::SetModalScript([&](fw::Dialog& d) {
        ran = true;
        auto& dlg = dynamic_cast<CTeamStaffsDlg&>(d);
        EXPECT_TRUE(dlg.Create());
        dlg.PressButton(CTeamStaffsDlg::kViewFirings);
        dlg.PressButton(CTeamStaffsDlg::kViewHirings);
        dlg.PressButton(fw::IDCANCEL);
        return dlg.GetResult();
    });
    doc->m_stage = OffseasonStage::Begun;
    // The stage's Play caption runs the same command.
    fw::Wnd play;
    play.SetWindowText("Staff Hiring");
    doc->m_pPlayButton = &play;
    view->OnPlay();
    // The button is a local window and the document outlives it, so the pointer has to be cleared
    // before the test ends.
    doc->m_pPlayButton = nullptr;
    EXPECT_TRUE(ran);
    EXPECT_EQ(ReadWholeFile(fixture.Path(".fro")), fro);
    EXPECT_EQ(ReadWholeFile(fixture.Path(".roo")), std::string(110000, ' '));
    EXPECT_EQ(doc->m_stage, OffseasonStage::Begun);
    EXPECT_TRUE(doc->m_bStaffHiringPending);
}

TEST_F(StaffHiringTest, WithNoHiringPendingTheDialogOnlyShows)
{
    Load(false);
    auto dlg = std::make_unique<CTeamStaffsDlg>();
    // The dialog is built without the view command here, so the test itself has to fill its period
    // before Create lists the people.
    dlg->m_pPeriod->CopyFrom(*doc);
    ASSERT_TRUE(dlg->Create());
    for (int id : {int(CTeamStaffsDlg::kViewFirings), int(CTeamStaffsDlg::kViewHirings), int(CTeamStaffsDlg::kOfferJob),
                   int(fw::IDOK)})
        EXPECT_FALSE(dlg->GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_EQ(dlg->GetDlgItemText(fw::IDCANCEL), "Exit");
    EXPECT_EQ(dlg->m_listStaff.GetColumn(0).text, "Scout");
    EXPECT_EQ(dlg->m_listStaff.GetItemText(2, 1), Team(2));
    EXPECT_EQ(dlg->m_listStaff.GetItemText(20, 1), "none");
    // The coaching view belongs to coaches, and the dialog opens on the scouts.
    EXPECT_FALSE(dlg->GetDlgItem(CTeamStaffsDlg::kCoachingView)->IsWindowEnabled());

    // Every view shows its columns whole or scrolls to them, with teams of long names.
    for (StaffJob job : {kScoutJob, kCoachJob, kGMJob})
        for (int i = 0; i < CStaffHiringPeriod::kPeople; ++i)
            if (dlg->m_pPeriod->Pool(job)[i].label != "none")
                dlg->m_pPeriod->Pool(job)[i].label = LongTeamName(i);
    dlg->ShowWindow(fw::SW_SHOW);
    // The order is needed: the coaching view comes right after the coaches, as its button was
    // disabled for scouts. It is also last because the checks below expect its 20 columns.
    for (int view : {int(CTeamStaffsDlg::kScouts), int(CTeamStaffsDlg::kGeneralManagers), int(CTeamStaffsDlg::kCoaches),
                     int(CTeamStaffsDlg::kCoachingView)}) {
        dlg->PressButton(view);
        fw::PumpMessages();
        for (const fw::CutText& cut : fw::CutTexts(*dlg))
            ADD_FAILURE() << "view " << view << ": control " << cut.id << " \"" << cut.text << "\" needs "
                          << cut.needed << " px, has " << cut.room;
    }
    EXPECT_EQ(dlg->m_listStaff.GetColumnCount(), 20);
    EXPECT_EQ(dlg->m_listStaff.GetColumn(19).text, "co");
    // Sorting by age, high to low, even while only showing.
    doc->EditCoaches()[30].age = 70;
    // The dialog lists the period's copy, so changing the document alone would not reach it.
    dlg->m_pPeriod->Pool(kCoachJob)[30].age = 70;
    dlg->m_listStaff.UserClickColumn(2);
    // The other coaches are 20, so position 30 comes to the top only if the click sorts the oldest
    // first.
    EXPECT_EQ(dlg->m_listStaff.GetItemText(0, 2), "70");

    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 38);

    CStaffMember shown;
    int kind = 0;
    // Stands in the place of the profile dialog: it notes whom and what kind the list passed on,
    // and returns without creating a window.
    fw::SetModalScript([&](fw::Dialog& d) {
        auto& profile = dynamic_cast<CStaffProfileDlg&>(d);
        shown = profile.m_staff;
        kind = profile.m_nKind;
        return fw::IDOK;
    });
    dlg->m_listStaff.UserDoubleClickItem(0);
    EXPECT_EQ(shown.age, 70);
    EXPECT_EQ(kind, CStaffProfileDlg::kCoach);
    dlg->DestroyWindow();
}

// The row builders are checked first, without a window, then the dialog for a coach and for a
// scout. The fixture is not used, so the toolkit is started here.
TEST(StaffProfile, ShowsTheResumeAndTheRatingsOfItsKind)
{
    fw::StartToolkitForTests();
    CStaffMember p;
    p.name = "Ned Walwood";
    p.age = 61;
    p.counters[1] = 41;
    p.counters[2] = 41;
    // Gives the values 1 to 7 and then 1 again, so a row that reads its neighbour's value shows:
    // row 6 must be 7.
    for (int k = 0; k < 8; ++k)
        p.derived[k] = k % 7 + 1;
    p.ratings[CStaffMember::kDraftsByNeed] = 4;
    p.ratings[CStaffMember::kLoyalty] = 2;
    p.ratings[CStaffMember::kPersonality] = 5;
    EXPECT_EQ(CStaffProfileDlg::Caption(p), "Ned Walwood age: 61");
    using Rows = CStaffProfileDlg::Rows;
    // The share is 41 / (41 + 41) = 0.500. Playoffs and rings are 0 because their counters were
    // not set.
    EXPECT_EQ(CStaffProfileDlg::ResumeRows(p), (Rows{{"win", "41"},
                                                     {"loss", "41"},
                                                     {"pct", "0.500"},
                                                     {"playoffs", "0"},
                                                     {"rings", "0"},
                                                     {"loyalty", "2"},
                                                     {"personality", "5"}}));
    CStaffMember rookie;
    // With no games there is nothing to divide by, so the share is shown as dashes and not as
    // 0.000.
    EXPECT_EQ(CStaffProfileDlg::ResumeRows(rookie)[2], (std::vector<std::string>{"pct", "---"}));
    EXPECT_EQ(CStaffProfileDlg::ScoutingRows(p, CStaffProfileDlg::kScout).size(), 8u);
    // A GM has the scout's eight rows and one more, his drafting by need, at index 8.
    const Rows gm = CStaffProfileDlg::ScoutingRows(p, CStaffProfileDlg::kGeneralManager);
    ASSERT_EQ(gm.size(), 9u);
    EXPECT_EQ(gm[8], (std::vector<std::string>{"drafts by need (1-5)", "4"}));
    EXPECT_EQ(gm[6], (std::vector<std::string>{"ball handling", "7"}));

    p.label = "Carden";
    p.ratings[CStaffMember::kFirstCoaching + 3] = 4;      // offense transition
    // Coaching ratings are stored as four for offense followed by the same four for defense, so
    // one row shows k and k + 4: 4 and 2 for transition.
    p.ratings[CStaffMember::kFirstCoaching + 4 + 3] = 2;  // defense transition
    p.ratings[CStaffMember::kConditioning] = 5;
    auto dlg = std::make_unique<CStaffProfileDlg>();
    dlg->m_staff = p;
    dlg->m_nKind = CStaffProfileDlg::kCoach;
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->GetWindowText(), "Ned Walwood of the Carden  age: 61");
    // Team and age stand in the dialog too, where the window's title may cut them.
    EXPECT_EQ(dlg->GetDlgItemText(CStaffProfileDlg::kHeadline), "Ned Walwood of the Carden  age: 61");
    EXPECT_TRUE(dlg->m_listCoaching.IsWindowVisible());
    EXPECT_EQ(dlg->m_listCoaching.GetItemText(3, 0), "transition");
    EXPECT_EQ(dlg->m_listCoaching.GetItemText(3, 1), "4");
    EXPECT_EQ(dlg->m_listCoaching.GetItemText(3, 2), "2");
    EXPECT_EQ(dlg->m_listDevelopment.GetItemCount(), 10);
    EXPECT_EQ(dlg->m_listDevelopment.GetItemText(8, 1), "5");
    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 39);
    Screenshot(*dlg, "staff_profile_coach");
    dlg->DestroyWindow();

    // The kind is left at its default, which shows a scout: the two lists for coaches are hidden
    // and only the eight scouting rows remain, though the person still has coaching ratings.
    auto scout = std::make_unique<CStaffProfileDlg>();
    scout->m_staff = p;
    ASSERT_TRUE(scout->Create());
    EXPECT_FALSE(scout->m_listCoaching.IsWindowVisible());
    EXPECT_FALSE(scout->m_listDevelopment.IsWindowVisible());
    EXPECT_EQ(scout->m_listScouting.GetItemCount(), 8);
    scout->DestroyWindow();
}

// 1000 does not fit three places, nor 12345678 six. Cutting off digits would store a believable
// but wrong figure, and writing them in full would run into the next field. Both values belong to
// team 0, so they are read at the bare offsets.
TEST_F(StaffHiringTest, FrontOfficeFiguresTooLargeForTheirFieldsAreWrittenAsAllNines)
{
    Load();
    doc->m_pFrontOffices[0].FireThreshold(kScoutJob) = 1000;
    doc->m_pFrontOffices[0].franchiseWins = 12345678;
    doc->WriteFrontOffice();
    const std::string bytes = ReadWholeFile(fixture.Path(".fro"));
    EXPECT_EQ(bytes.substr(staff_file::kScoutAppeal.offset, 3), "999");
    EXPECT_EQ(bytes.substr(staff_file::kTotalWins.offset, 6), "999999");
}

// A scout hired to replace one with a record shows his own record, in the list as in his profile,
// while the hirings run (the list sorted by wins or not), and after the period in the Team Staffs
// list, its profile, the league and the staff file alike: nothing keeps the record of the man
// whose place he took.
TEST_F(StaffHiringTest, AReplacingScoutShowsHisOwnRecordInTheListAndInHisProfile)
{
    constexpr int kWin = 11, kLoss = 12;  // the ratings view's columns
    Load();
    // A record of 5-17 for the scout to be replaced, against 0-0 for the new one, makes a mix-up
    // visible in both columns.
    doc->EditScouts()[1].counters[1] = 5;
    doc->EditScouts()[1].counters[2] = 17;
    const std::string n1 = Scout(1), n11 = Scout(11);
    struct Shown {
        std::string name, wins, losses;
    };
    // The row naming `name`, and the profile its double click opens.
    const auto shown = [](CTeamStaffsDlg& dlg, const std::string& name) {
        Shown s;
        for (int r = 0; r < dlg.m_listStaff.GetItemCount(); ++r)
            if (dlg.m_listStaff.GetItemText(r, 0) == name) {
                s = {name, dlg.m_listStaff.GetItemText(r, kWin), dlg.m_listStaff.GetItemText(r, kLoss)};
                dlg.m_listStaff.UserDoubleClickItem(r);
                break;
            }
        return s;
    };
    CStaffMember profile;
    // Only one modal script is installed, yet the profile opens while the staff list is still
    // running. The type of the dialog therefore decides whether to note the profile or to go on
    // with the list's steps.
    const auto profileOrTeamStaffs = [&profile](fw::Dialog& d, const std::function<int(CTeamStaffsDlg&)>& run) {
        if (auto* p = dynamic_cast<CStaffProfileDlg*>(&d)) {
            profile = p->m_staff;
            return int(fw::IDOK);
        }
        return run(dynamic_cast<CTeamStaffsDlg&>(d));
    };
    const auto expectShown = [&](CTeamStaffsDlg& dlg, const std::string& name, const std::string& wins,
                                 const std::string& losses) {
        SCOPED_TRACE(name);
        // Clears the profile of the previous call; otherwise a double click that opened nothing
        // could pass on old values.
        profile = CStaffMember();
        const Shown s = shown(dlg, name);
        EXPECT_EQ(s.wins, wins);
        EXPECT_EQ(s.losses, losses);
        EXPECT_EQ(profile.name, name);
        EXPECT_EQ(Format("%d", profile.counters[1]), wins);
        EXPECT_EQ(Format("%d", profile.counters[2]), losses);
    };
    fw::SetModalScript([&](fw::Dialog& d) {
        return profileOrTeamStaffs(d, [&](CTeamStaffsDlg& dlg) {
            SeedRandom(11);
            EXPECT_TRUE(dlg.Create());
            dlg.PressButton(CTeamStaffsDlg::kViewFirings);
            dlg.m_comboTeam.UserSelect(1);
            dlg.m_listStaff.UserClickItem(11);
            dlg.PressButton(CTeamStaffsDlg::kOfferJob);
            dlg.PressButton(CTeamStaffsDlg::kViewHirings);
            expectShown(dlg, n11, "0", "0");
            expectShown(dlg, n1, "5", "17");
            // Sorting by wins moves both men to other rows, so the same two checks now show that
            // list and profile still refer to the same person.
            dlg.m_listStaff.UserClickColumn(kWin);
            expectShown(dlg, n11, "0", "0");
            expectShown(dlg, n1, "5", "17");
            dlg.PressButton(CTeamStaffsDlg::kViewHirings);
            dlg.PressButton(fw::IDOK);
            return dlg.GetResult();
        });
    });
    doc->m_stage = OffseasonStage::Begun;
    doc->m_bGameOptionsShown = true;  // offered already
    view->OnStaffHiring();
    // The new scout has to stand in team 1's slot first; the zeros below would mean nothing for
    // another man.
    ASSERT_EQ(Scout(1), n11);
    EXPECT_EQ(doc->m_pScouts[1].counters[1], 0);
    EXPECT_EQ(doc->m_pScouts[1].counters[2], 0);
    const std::string bytes = ReadWholeFile(fixture.Path(".fro"));
    CStaffMember kept;
    // The saved record gets its own check, since the counters could be right in memory and still
    // be written with the old scout's 5 and 17.
    staff_file::DecodeStaffRecord(
        std::string_view(bytes).substr(staff_file::RecordOffset(staff_file::kScouts, 1), 1000), kept);
    EXPECT_EQ(kept.name, n11);
    EXPECT_EQ(kept.counters[1], 0);
    EXPECT_EQ(kept.counters[2], 0);

    // The list with no period pending, opened as the menu opens it.
    fw::SetModalScript([&](fw::Dialog& d) {
        return profileOrTeamStaffs(d, [&](CTeamStaffsDlg& dlg) {
            EXPECT_TRUE(dlg.Create());
            // After the packing, row 1 is team 1's scout. The man he replaced is still listed
            // among the free, with his own 5-17.
            EXPECT_EQ(dlg.m_listStaff.GetItemText(1, 0), n11);
            EXPECT_EQ(dlg.m_listStaff.GetItemText(1, 1), Team(1));
            expectShown(dlg, n11, "0", "0");
            expectShown(dlg, n1, "5", "17");
            dlg.PressButton(fw::IDCANCEL);
            return dlg.GetResult();
        });
    });
    view->OnStaffHiring();
}
