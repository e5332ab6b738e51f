/*
 * Drives the free-agency dialog through the view's menu command on a league of eight teams, with a
 * script pressing the buttons a person would, and checks the lists, the files written and the
 * questions asked. Tests that call WriteCamp first get the real period, the others the preview,
 * which writes nothing. Rows of the player list are not table entries: RowMap leads from a row to
 * the player in the period's table. The random seed is set before the league is built, so runs
 * repeat, and the last test relies on this to compare whole folders byte for byte.
 */
#include "seasondialogs/SeasonDialogsFixture.h"

#include "CampFixture.h"
#include "app/Resource.h"
#include "model/Random.h"
#include "platform/FileStream.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "transactions/FreeAgencyDlg.h"
#include "transactions/NegotiateDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

constexpr int kFreeAgencyDlgTeams = 8;

// Runs Career/Free Agent Preview with `body` driving the dialog; Negotiate Contract dialogs
// go to `negotiate` (Cancel without one).
int RunFreeAgency(LoadedLeague& f, const std::function<void(CFreeAgencyDlg&)>& body,
                  const std::function<int(CNegotiateDlg&)>& negotiate = nullptr)
{
    // Stays -1 if the dialog never opens, so a caller that expects a button's id fails.
    int result = -1;
    ModalScript script([&](fw::Dialog& d) {
        // A negotiation opens from a button pressed inside `body`, so this script is entered again
        // while the period's dialog is still running, and the type tells the two apart. Any third
        // kind of dialog makes the reference cast below throw.
        if (auto* n = dynamic_cast<CNegotiateDlg*>(&d)) {
            EXPECT_TRUE(n->Create());
            const int answer = negotiate ? negotiate(*n) : fw::IDCANCEL;
            n->DestroyWindow();
            return answer;
        }
        auto& dlg = dynamic_cast<CFreeAgencyDlg&>(d);
        EXPECT_TRUE(dlg.Create());
        body(dlg);
        result = dlg.GetResult();
        dlg.DestroyWindow();
        return result;
    });
    EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(ID_CAREER_FREE_AGENT_PREVIEW)));
    return result;
}

std::vector<std::string> Lines(const fw::ListBox& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.push_back(list.GetText(i));
    return out;
}

bool Visible(CFreeAgencyDlg& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

// The first row a user team may bid on.
int FirstNegotiableRow(CFreeAgencyDlg& dlg)
{
    // Negotiate is enabled according to the selected player, so each row has to be clicked to find
    // out. The row returned stays selected, and the caller can press Negotiate at once.
    for (int r = 0; r < dlg.m_listPlayers.GetItemCount(); ++r) {
        dlg.m_listPlayers.UserClickItem(r);
        if (dlg.GetDlgItem(CFreeAgencyDlg::kNegotiate)->IsWindowEnabled())
            return r;
    }
    return -1;
}

class FreeAgencyDlgTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Team 0 becomes the user's, which is what lets a test bid for it.
        f.doc->m_offCourtController[0] = TeamController::User;
        f.doc->m_dSalaryCap = 32.05;  // whole hundredths come out exact
    }
    void TearDown() override
    {
        // The seed is set for the whole run and not for this object, so it is cleared before other
        // tests draw.
        ClearRunSeed();
        DialogTest::TearDown();
    }
    std::string File(const char* extension) { return ReadWholeFile(f.doc->LeaguePath(extension)); }
    // Seeded before the league is built: the document seeds from the clock when constructed, and
    // the staff its first load generates decide what the players ask of each team.
    struct Seeded {
        Seeded() { SetRunSeed(4711); }
    } seeded;
    // Must stay below `seeded`: members are built in the order they are declared, and the seed has
    // to be in place first.
    LoadedLeague f{kFreeAgencyDlgTeams, "agency"};
};

}  // namespace

TEST(FreeAgencyRosterTarget, NamedPlayersATeamLessOneWithinTenToFifteen)
{
    const struct {
        int named, teams, target;
    } kCases[] = {{560, 32, 15}, {300, 32, 10}, {420, 32, 12}, {0, 32, 10}, {500, 0, 10}};
    // Worked through: 560 / 32 is 17, less one is 16, held to 15; 300 / 32 is 9, less one is 8,
    // raised to 10; 420 / 32 is 13, less one is 12. With no teams there is nothing to divide by,
    // and the lower limit is the answer.
    for (const auto& c : kCases)
        EXPECT_EQ(FreeAgencyRosterTarget(c.named, c.teams), c.target) << c.named << " " << c.teams;
}

TEST_F(FreeAgencyDlgTest, ARealPeriodWithAUserOfferCompletesAndSavesTheFiles)
{
    WriteCamp(f.league, kFreeAgencyDlgTeams);
    // Both files are kept as they were before the dialog, because the checks at the end measure
    // the change against them.
    const std::string sal = File(".sal");
    const std::string cam = File(".cam");
    f.doc->m_stage = OffseasonStage::DraftHeld;
    f.view->m_strScreenText = "Bid on Free Agents";
    ScriptedPrompt prompt;
    std::string offered;
    const int result = RunFreeAgency(
        f,
        [&](CFreeAgencyDlg& dlg) {
            EXPECT_EQ(dlg.GetWindowText(), "Free Agency Period");
            EXPECT_EQ(dlg.Period().m_nMaxRoster, 15);
            // The document's cap of 32.05 million, held in hundredths of a million.
            EXPECT_EQ(dlg.Period().m_nLeagueCap, 3205);
            EXPECT_FALSE(dlg.GetDlgItem(fw::IDOK)->IsWindowEnabled());
            EXPECT_EQ(dlg.GetDlgItemText(CFreeAgencyDlg::kBegin), "Begin Free Agency Period");
            ASSERT_EQ(f.doc->m_bFinances, 1);
            const std::vector<std::string> cap = Lines(dlg.m_listCap);
            // The real period has one line more than the preview, the owner's cap.
            ASSERT_EQ(cap.size(), 5u);
            EXPECT_EQ(cap[1].rfind("owner salary cap: ", 0), 0u);
            EXPECT_EQ(cap[2].rfind("team payroll: ", 0), 0u);
            ASSERT_GT(dlg.m_listPlayers.GetItemCount(), 0);
            // Every row shows its table entry's player.
            for (int r = 0; r < dlg.m_listPlayers.GetItemCount(); ++r)
                EXPECT_EQ(dlg.m_listPlayers.GetItemText(r, 1), dlg.Period().Player(dlg.RowMap()[r]).fullName);

            dlg.PressButton(CFreeAgencyDlg::kBegin);
            EXPECT_EQ(dlg.GetDlgItemText(CFreeAgencyDlg::kBegin), "Continue Free Agency Period");
            EXPECT_TRUE(dlg.GetDlgItem(fw::IDOK)->IsWindowEnabled());

            const int row = FirstNegotiableRow(dlg);
            ASSERT_GE(row, 0);
            const int entry = dlg.RowMap()[row];
            // Set before the press, since the negotiation script below runs inside it and compares
            // its window title with this name.
            offered = dlg.Period().Player(entry).fullName;
            dlg.PressButton(CFreeAgencyDlg::kNegotiate);
            const std::vector<std::string> offers = Lines(dlg.m_listOffers);
            ASSERT_FALSE(offers.empty());
            // New offers are added at the end, so the last line is the one just made. The amount
            // is left out of the comparison.
            EXPECT_EQ(offers.back().rfind(dlg.Period().m_strTeamNames[0] + " offer " + offered + ": ", 0), 0u);
            EXPECT_TRUE(dlg.Period().Player(entry).offerMade[0]);
            Screenshot(dlg, "free_agency_period");

            // One press runs the remaining days and completes the period.
            dlg.PressButton(fw::IDOK);
            EXPECT_EQ(dlg.GetResult(), fw::IDOK);
            // front() is evaluated only when the check fails, and then the list has an entry.
            EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
        },
        [&](CNegotiateDlg& n) {
            EXPECT_EQ(n.GetWindowText(), n.m_player.position + " " + offered + " contract negotiation");
            n.PressButton(CNegotiateDlg::kMaximum);
            EXPECT_FALSE(n.GetDlgItem(CNegotiateDlg::kYear1)->IsWindowEnabled());
            Screenshot(n, "negotiate_contract");
            n.PressButton(fw::IDOK);
            return n.GetResult();
        });
    EXPECT_EQ(result, fw::IDOK);
    EXPECT_EQ(f.doc->m_stage, OffseasonStage::FreeAgencyOver);
    // Without finances the arena prices are skipped and the next screen is the training camp.
    EXPECT_EQ(f.view->m_strScreenText, f.doc->m_bFinances ? "Set Arena Prices" : "Finalize Rosters in Training Camp");
    EXPECT_EQ(File(".sal").size(), sal.size() + CFreeAgency::kSalaryFileGrowth);
    EXPECT_NE(File(".cam"), cam);
}

TEST_F(FreeAgencyDlgTest, TheRealPeriodReadsTheSeasonStatisticsIntoTheCampPlacesAndRecomputesThePlayers)
{
    // Team 2's third player: statistics line 2 of team index 1, camp entry 20 + 2 + 1.
    constexpr int kEntry = 23;
    CPlayer& p = f.league.Player(2, 3);
    // Starts from an empty line so that only the figures below count: 200 twos, 100 free throws
    // and 20 threes over 40 games.
    p.season = CStatLine();
    p.season.games = 40;
    p.season.minutes = 1200;
    p.season.twosMade = 200;
    p.season.freeThrowsMade = 100;
    p.season.threesMade = 20;
    // These totals feed the shooting ratings, apart from the season line above. With no threes,
    // 300 of 600 is all two-point shooting and gives 50; 150 of 200 free throws gives 75.
    p.fieldGoalsMade = 300;
    p.fieldGoalsAttempted = 600;
    p.threesMade = p.threesAttempted = 0;
    p.freeThrowsMade = 150;
    p.freeThrowsAttempted = 200;
    // A rating other than 1 in the dialog can then only come from a recomputation.
    for (int& r : p.statRatings)
        r = 1;  // what the off-season file holds
    // The dialog reads the statistics from the file, so the changed line has to be stored before
    // it opens.
    f.league.File().WriteSeasonStats(f.league.Path(".sta"));
    WriteCamp(f.league, kFreeAgencyDlgTeams);
    ScriptedPrompt prompt;  // Cancel's question gets Yes
    RunFreeAgency(f, [&](CFreeAgencyDlg& dlg) {
        const CPlayer& q = dlg.Period().Player(kEntry);
        // Stops here if the entry holds someone else, since the figures below would then say
        // nothing.
        ASSERT_EQ(q.fullName, p.fullName);
        EXPECT_EQ(q.season.games, 40);
        EXPECT_DOUBLE_EQ(q.seasonAverages[kAvgMinutes], 30);
        EXPECT_DOUBLE_EQ(q.seasonAverages[kAvgPoints], 14);  // (400 + 100 + 60) / 40
        EXPECT_EQ(q.statRatings[kRating2ptShooting], 50);
        EXPECT_EQ(q.statRatings[kRatingFtShooting], 75);
        EXPECT_GT(q.statRatings[kRatingPassing], 1);  // against the league's best rates
        // Nobody's report team: the grades are the ratings as they are.
        EXPECT_EQ(q.ratingGrades[kRating2ptShooting], 50);
        EXPECT_EQ(q.ratingGrades[kRatingFtShooting], 75);
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(prompt.texts.size(), 1u);
}

TEST_F(FreeAgencyDlgTest, WithoutTheSeasonStatisticsTheRealPeriodSaysSoAndStillOpens)
{
    WriteCamp(f.league, kFreeAgencyDlgTeams);
    std::remove(f.doc->LeaguePath(".sta").c_str());
    ScriptedPrompt prompt;
    const int result = RunFreeAgency(f, [&](CFreeAgencyDlg& dlg) {
        EXPECT_GT(dlg.m_listPlayers.GetItemCount(), 0);
        dlg.PressButton(CFreeAgencyDlg::kBegin);
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(result, fw::IDCANCEL);
    // The first box reports the missing file when the dialog opens, the second is Cancel's
    // question, which gets Yes by default. The file is named but does not keep the period from
    // being used.
    ASSERT_EQ(prompt.texts.size(), 2u);
    EXPECT_NE(prompt.texts[0].find(".sta"), std::string::npos) << prompt.texts[0];
}

TEST_F(FreeAgencyDlgTest, TheViewPositionAndTeamFiltersShowOnlyTheirPlayers)
{
    using D = CFreeAgencyDlg;
    constexpr int kLeague = -1;
    // Each case: the buttons a person presses, the view-combo team (kLeague: the whole league)
    // and what every row shown must hold.
    const struct Case {
        // The predicate gets the status text as well as the player, because some views depend on
        // what the row shows and not on the contract fields alone.
        int view, position, team;
        std::function<bool(const CPlayer&, const std::string& status)> holds;
    } kCases[] = {
        {D::kViewFreeAgents, D::kPositionAll, kLeague,
         [](const CPlayer& p, const std::string& status) {
             return (p.contractEnds || status != "signed") && !p.rookieContract;
         }},
        {D::kViewAll, D::kPositionPG, kLeague, [](const CPlayer& p, const std::string&) { return p.position == "PG"; }},
        {D::kViewAll, D::kPositionC, kLeague, [](const CPlayer& p, const std::string&) { return p.position == " C"; }},
        // Team index 2 has signed a power forward of another team by then: he is not its free agent.
        {D::kViewFreeAgents, D::kPositionPF, 2,
         [](const CPlayer& p, const std::string&) {
             return p.position == "PF" && p.previousTeam == 2 && !p.rookieContract;
         }},
        {D::kViewAll, D::kPositionAll, 3,
         [](const CPlayer& p, const std::string& status) {
             // Holds for those under contract with team 3 and for its former players who have
             // signed elsewhere. A former player still without a contract would fail it.
             return (p.previousTeam == 3 || p.contractTeam == 3) && (p.contractTeam == 3 || status == "signed");
         }},
        {D::kViewSigned, D::kPositionAll, kLeague,
         [](const CPlayer& p, const std::string&) { return p.freeAgencySettled && !p.rookieContract; }},
        {D::kViewSigned, D::kPositionAll, 1,
         [](const CPlayer& p, const std::string&) {
             return p.freeAgencySettled && p.chosenTeam == 1 && !p.rookieContract;
         }},
    };
    WriteCamp(f.league, kFreeAgencyDlgTeams);
    ScriptedPrompt prompt;
    RunFreeAgency(f, [&](CFreeAgencyDlg& dlg) {
        // Some days have to pass first, or the signed views would have no rows to check.
        for (int day = 0; day < 3; ++day)
            dlg.PressButton(D::kBegin);
        dlg.PressButton(D::kViewAll);
        const int everyone = dlg.m_listPlayers.GetItemCount();
        // The drafted rookies are among the teams' players, never among the free agents.
        int rookies = 0;
        for (int r = 0; r < everyone; ++r)
            rookies += dlg.Period().Player(dlg.RowMap()[r]).rookieContract ? 1 : 0;
        // Two drafted players for each of the eight teams, 16 in all.
        EXPECT_EQ(rookies, 2 * kFreeAgencyDlgTeams);
        for (const Case& c : kCases) {
            dlg.PressButton(c.view);
            dlg.PressButton(c.position);
            // The combo's first row is the whole league, so team index t sits at row t + 1.
            dlg.m_comboViewTeam.UserSelect(c.team == kLeague ? 0 : c.team + 1);
            const int rows = dlg.m_listPlayers.GetItemCount();
            // Both bounds matter: an empty list would pass the row checks below without testing
            // anything, and a list as long as the full one would mean that the filter did nothing.
            EXPECT_GT(rows, 0) << c.view << " " << c.position << " " << c.team;
            EXPECT_LT(rows, everyone) << c.view << " " << c.position << " " << c.team;
            for (int r = 0; r < rows; ++r) {
                const CPlayer& p = dlg.Period().Player(dlg.RowMap()[r]);
                // Column 11 holds the status text.
                EXPECT_TRUE(c.holds(p, dlg.m_listPlayers.GetItemText(r, 11)))
                    << c.view << " " << c.position << " " << c.team << ": " << p.fullName;
            }
        }
        dlg.PressButton(fw::IDCANCEL);
    });
}

TEST_F(FreeAgencyDlgTest, RankingsOrderThePlayersAsTheNegotiatingTeamsStaffValueThem)
{
    // The first team's staff read every level as it is; the second team's read them reversed.
    const int reversed[6] = {0, 5, 4, 3, 2, 1};
    // Scout, coach and general manager all get the same reading in each of their three orderings,
    // so the expected value does not depend on which of them is asked.
    for (CStaffMember* staff : {&f.doc->EditScouts()[1], &f.doc->EditCoaches()[1], &f.doc->EditGeneralManagers()[1]})
        for (int k = 0; k < 3; ++k)
            std::copy(std::begin(reversed), std::end(reversed), staff->orderings[k]);
    for (CStaffMember* staff : {&f.doc->EditScouts()[0], &f.doc->EditCoaches()[0], &f.doc->EditGeneralManagers()[0]})
        for (int k = 0; k < 3; ++k)
            for (int e = 0; e < 6; ++e)
                staff->orderings[k][e] = e;
    // Takes the player by value: the calculation writes into him, and the dialog's table must stay
    // as it is.
    auto plain = [](CPlayer p) {
        p.CalcAgeAdjustedValue();
        return p.ageAdjustedValue;
    };
    auto turned = [&](CPlayer p) {
        p.CalcCoachAgeAdjustedValue(reversed, reversed, reversed);
        return p.ageAdjustedValue;
    };
    ScriptedPrompt prompt;
    RunFreeAgency(f, [&](CFreeAgencyDlg& dlg) {
        // True only if the values never rise from one row to the next and fall at least once. A
        // list of equal values therefore does not pass as ranked, and the small margin keeps
        // rounding from counting as a difference.
        auto ordered = [&](const std::function<double(CPlayer)>& value) {
            bool changes = false;
            for (int r = 1; r < dlg.m_listPlayers.GetItemCount(); ++r) {
                const CPlayer& a = dlg.Period().Player(dlg.RowMap()[r - 1]);
                const CPlayer& b = dlg.Period().Player(dlg.RowMap()[r]);
                if (value(a) < value(b) - 1e-9)
                    return false;
                changes = changes || value(a) > value(b) + 1e-9;
            }
            return changes;
        };
        dlg.PressButton(CFreeAgencyDlg::kViewAll);
        ASSERT_FALSE(ordered(plain));  // the table's own order is not the ranking
        dlg.PressButton(CFreeAgencyDlg::kRankings);
        EXPECT_EQ(dlg.GetDlgItemText(CFreeAgencyDlg::kRankings),
                  "Ranked by " + dlg.Period().m_strTeamNames[0] + " staff");
        EXPECT_TRUE(ordered(plain));
        EXPECT_FALSE(ordered(turned));
        // Another negotiating team ranks again through its own staff.
        dlg.m_comboTeam.UserSelect(1);
        EXPECT_EQ(dlg.GetDlgItemText(CFreeAgencyDlg::kRankings),
                  "Ranked by " + dlg.Period().m_strTeamNames[1] + " staff");
        EXPECT_TRUE(ordered(turned));
        EXPECT_FALSE(ordered(plain));
        dlg.PressButton(fw::IDCANCEL);
    });
}

TEST_F(FreeAgencyDlgTest, CancelOfTheRealPeriodAsksAndWritesNothing)
{
    WriteCamp(f.league, kFreeAgencyDlgTeams);
    const std::string sal = File(".sal");
    const std::string cam = File(".cam");
    f.doc->m_stage = OffseasonStage::DraftHeld;
    ScriptedPrompt prompt;
    // The first Cancel is answered No and must leave the dialog open, the second Yes and must end
    // it.
    prompt.Answer(IdNo);
    prompt.Answer(IdYes);
    const int result = RunFreeAgency(f, [&](CFreeAgencyDlg& dlg) {
        dlg.PressButton(CFreeAgencyDlg::kBegin);
        dlg.PressButton(CFreeAgencyDlg::kBegin);
        dlg.PressButton(fw::IDCANCEL);
        // After No the dialog must not have ended with Cancel as its result.
        EXPECT_TRUE(dlg.IsModalRunning() || dlg.GetResult() != fw::IDCANCEL);
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(result, fw::IDCANCEL);
    const std::string question = "Are you sure you want to cancel?\n(Any transactions made will not be saved)";
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{question, question}));
    EXPECT_EQ(f.doc->m_stage, OffseasonStage::DraftHeld);
    // The days run before Cancel lived only in the dialog's own period, so both files must still
    // be byte for byte the same.
    EXPECT_EQ(File(".sal"), sal);
    EXPECT_EQ(File(".cam"), cam);
}

TEST_F(FreeAgencyDlgTest, ThePreviewShowsTheRostersAndChangesNothing)
{
    const std::string sal = File(".sal");
    ScriptedPrompt prompt;
    const int result = RunFreeAgency(f, [&](CFreeAgencyDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "Free Agent End of Season Preview");
        EXPECT_TRUE(dlg.IsPreview());
        // The ids come from different enumerations, and the casts give the list one type.
        for (int id : {int(CFreeAgencyDlg::kBegin), int(CFreeAgencyDlg::kNegotiate), int(fw::IDOK)})
            EXPECT_FALSE(Visible(dlg, id)) << id;
        EXPECT_EQ(dlg.GetDlgItemText(fw::IDCANCEL), "Exit");
        const std::vector<std::string> cap = Lines(dlg.m_listCap);
        ASSERT_EQ(cap.size(), 4u);  // no owner cap line
        EXPECT_EQ(cap[1].rfind("season end payroll: ", 0), 0u);
        EXPECT_EQ(cap[3].rfind("after two seasons: ", 0), 0u);
        // Each team's fifteen roster places belong to it.
        EXPECT_EQ(dlg.Period().Player(15).previousTeam, 0);
        EXPECT_EQ(dlg.Period().Player(16).previousTeam, 1);
        // Sorting orders the rows, never the table.
        const std::string first = dlg.Period().Player(1).fullName;
        dlg.PressButton(CFreeAgencyDlg::kViewAll);
        dlg.m_listPlayers.UserClickColumn(1);
        EXPECT_EQ(dlg.Period().Player(1).fullName, first);
        for (int r = 1; r < dlg.m_listPlayers.GetItemCount(); ++r) {
            EXPECT_LE(dlg.m_listPlayers.GetItemText(r - 1, 1), dlg.m_listPlayers.GetItemText(r, 1));
            // Sorting rebuilds the row map, so each row must still lead to the player it names.
            EXPECT_EQ(dlg.m_listPlayers.GetItemText(r, 1), dlg.Period().Player(dlg.RowMap()[r]).fullName);
        }
        Screenshot(dlg, "free_agent_preview");
        // Nothing selected: Negotiate does nothing.
        dlg.OnNegotiateContract();
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(result, fw::IDCANCEL);
    // Unlike the real period, the preview closes on Cancel without asking.
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_FALSE(CFileStream::Exists(f.doc->LeaguePath(".cam")));
    EXPECT_EQ(File(".sal"), sal);
}

namespace {

// The period of a fresh seeded league closed by OK, the first press with no file allowed past
// `limit` bytes and the next one with room: the league's files after it, and the boxes shown.
struct Closed {
    std::map<std::string, std::string> files;
    std::vector<std::string> boxes;
    int result = -1;
};

Closed CloseThePeriod(std::optional<rlim_t> limit)
{
    // Seeds before building its own league, for the same reason as the fixture does. Every call
    // thus starts from the same league, and any difference in the files comes from the refused
    // press.
    SetRunSeed(4711);
    LoadedLeague f{kFreeAgencyDlgTeams, "agency"};
    f.doc->m_offCourtController[0] = TeamController::User;
    f.doc->m_dSalaryCap = 32.05;
    WriteCamp(f.league, kFreeAgencyDlgTeams);
    f.doc->m_stage = OffseasonStage::DraftHeld;
    ScriptedPrompt prompt;
    Closed out;
    out.result = RunFreeAgency(f, [&](CFreeAgencyDlg& dlg) {
        dlg.PressButton(CFreeAgencyDlg::kBegin);
        // The days are run on the period itself and not through OK, so the presses below have only
        // the closing to do and the limit bears on its writes alone.
        while (!dlg.Period().IsFreeAgencyOver())
            dlg.Period().RunFreeAgencyDay();
        if (limit) {
            // In force until the end of this block, so the second press of OK runs without it.
            const FileSizeLimit full(*limit);
            dlg.PressButton(fw::IDOK);
            EXPECT_NE(dlg.GetResult(), fw::IDOK);
        }
        dlg.PressButton(fw::IDOK);
    });
    // Taken while the league is still alive, before its folder can go with it.
    out.files = FolderSnapshot(f.league.Folder());
    out.boxes = prompt.texts;
    EXPECT_EQ(f.doc->m_stage, OffseasonStage::FreeAgencyOver);
    ClearRunSeed();
    return out;
}

}  // namespace

// OK refused by a full disk at any of its writes, then pressed again with room, stores what one
// OK stores: the refused close changed nothing of the period it closes again, and the draws it
// made (the contract file draws what a player lacks) are given back with it.
TEST_F(FreeAgencyDlgTest, OKPressedAgainAfterAFullDiskStoresWhatOneOKStores)
{
    // The reference run, closed by a single OK with no limit; it has to be free of boxes itself
    // before the others are held against it.
    const Closed once = CloseThePeriod(std::nullopt);
    ASSERT_EQ(once.result, fw::IDOK);
    ASSERT_TRUE(once.boxes.empty()) << once.boxes.front();
    // The contract file refused, its growth (or the undo log's room for it), the camp file.
    for (const rlim_t limit : {rlim_t{400000}, rlim_t{620000}, rlim_t{700000}}) {
        SCOPED_TRACE(limit);
        const Closed again = CloseThePeriod(limit);
        EXPECT_EQ(again.result, fw::IDOK);
        // The one box belongs to the refused press; the second press must close without any.
        ASSERT_EQ(again.boxes.size(), 1u) << ::testing::PrintToString(again.boxes);
        EXPECT_TRUE(again.boxes[0].find("What the action changed is taken back") != std::string::npos)
            << again.boxes[0];
        // Equal counts together with a match for each name rule out a leftover file as well as a
        // lost one.
        ASSERT_EQ(again.files.size(), once.files.size());
        // Compared inside EXPECT_TRUE so that a mismatch reports the file's name and does not
        // print its whole contents.
        for (const auto& [name, bytes] : once.files)
            EXPECT_TRUE(again.files.at(name) == bytes) << name;
    }
}
