// The Training Camp dialog driven as a person would, on a camp of a fixture league's files.
#include "offseason/TrainingCampDlg.h"

#include "CampFixture.h"

#include "app/HelpTopics.h"

#include "framework/Application.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "model/Random.h"
#include "platform/FileStream.h"
#include "support/ListTexts.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace camp_fixture;

namespace {

// Each test works the dialog through its buttons, rows and column headers, then compares what the
// controls show with the state of the CTrainingCamp behind them. Open() hands the camp from files
// to the dialog, so after it a test reaches the camp through Camp(), while files.league still
// gives the paths on disk. The prompt member records the text of each message box and supplies the
// queued answers. The tests follow the camp from opening and releases through its three closing
// steps, and also cover a refused finalize and a cancel.
class TrainingCampDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    ~TrainingCampDlgTest() override
    {
        // A test that never got as far as building the dialog leaves dlg null. The window goes
        // here, while the camp and the prompt are still alive, because members are destroyed only
        // after this body.
        if (dlg)
            dlg->DestroyWindow();
        // Undoes the SetRunSeed of Open(), so the fixed seed does not carry over into later tests
        // of the same process.
        ClearRunSeed();
    }

    // The camp opened on the fixture's files, the dialog shown on team 1 (the user's).
    void Open()
    {
        // The seed comes before the camp opens, so random draws made from then on repeat from run
        // to run.
        SetRunSeed(5);
        files.camp->m_controllers[1] = TeamController::User;
        files.camp->Open();
        dlg = std::make_unique<CTrainingCampDlg>();
        // Ownership moves to the dialog and files.camp is empty afterwards, so controllers and
        // Open() have to be dealt with above. Create() comes last, when the dialog has its camp
        // and its initial team.
        dlg->m_pCamp = std::move(files.camp);
        dlg->m_nInitialTeam = 1;
        ASSERT_TRUE(dlg->Create());
    }
    // Valid only after Open(); before that dlg is null.
    CTrainingCamp& Camp() { return *dlg->m_pCamp; }
    std::string RowName(int row) { return dlg->m_listRoster.GetItemText(row, 1); }
    bool Enabled(int id) { return dlg->GetDlgItem(id)->IsWindowEnabled(); }

    // Declared before dlg and therefore destroyed after it, so the league files outlive the dialog
    // that works on them.
    CampOnFiles files;
    std::unique_ptr<CTrainingCampDlg> dlg;
    ScriptedPrompt prompt;
};

}  // namespace

TEST_F(TrainingCampDlgTest, OpensOnTheUsersTeamInCampOrder)
{
    Open();
    EXPECT_EQ(dlg->GetWindowText(), "Training Camp");
    EXPECT_EQ(dlg->m_comboTeam.GetCount(), 4);
    EXPECT_EQ(dlg->m_comboTeam.GetCurSel(), 1);
    // This list holds one line, telling who controls the team on show.
    EXPECT_EQ(Texts(dlg->m_listControl), std::vector<std::string>{"Player"});
    ASSERT_EQ(dlg->m_listRoster.GetColumnCount(), 23);
    EXPECT_EQ(dlg->m_listRoster.GetColumn(3).text, "2ga");
    EXPECT_EQ(dlg->m_listRoster.GetColumn(22).text, "t");
    // "Offense" and "Defense" head their four ratings each, and the last column is in sight.
    {
        // The window is shown and its messages pumped first, so the rectangles below are measured
        // on a laid-out dialog.
        dlg->ShowWindow(fw::SW_SHOW);
        fw::PumpMessages();
        const fw::Rect list = dlg->m_listRoster.GetWindowRect();
        // Adding the widths of columns 0 to 14 gives the left edge of column 15. Offense then
        // heads columns 15 to 18 and Defense 19 to 22, which uses up the 23 columns.
        int left = list.left;
        for (int c = 0; c < 15; ++c)
            left += dlg->m_listRoster.GetColumnWidth(c);
        const fw::Rect offense = dlg->GetDlgItem(CTrainingCampDlg::kOffenseLabel)->GetWindowRect();
        const fw::Rect defense = dlg->GetDlgItem(CTrainingCampDlg::kDefenseLabel)->GetWindowRect();
        EXPECT_NEAR(offense.left, left, 3);
        EXPECT_NEAR(defense.left, offense.left + offense.Width(), 1);
        for (const fw::CutText& cut : fw::CutTexts(*dlg))
            ADD_FAILURE() << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has " << cut.room;
    }

    // Every named camp player of team 1, in camp order, each row showing its own player.
    const std::vector<int>& rows = dlg->RowSlots();
    ASSERT_EQ(dlg->m_listRoster.GetItemCount(), static_cast<int>(rows.size()));
    // Guards the loop below against passing on an empty or nearly empty list.
    ASSERT_GE(rows.size(), 12u);
    for (size_t r = 0; r < rows.size(); ++r) {
        const CPlayer& p = Camp().Camp(rows[r]);
        EXPECT_EQ(RowName(static_cast<int>(r)), p.fullName);
        // Before any release a player's campOrder equals his slot number.
        EXPECT_EQ(p.campOrder, rows[r]);
        EXPECT_EQ(CTrainingCamp::RosterRowTexts(p)[2], dlg->m_listRoster.GetItemText(static_cast<int>(r), 2));
    }
    EXPECT_EQ(dlg->m_listRoster.GetSelectionMark(), 0);
    // The retirements and releases so far.
    EXPECT_EQ(Texts(dlg->m_listReleased), Camp().ReleasedLines());

    EXPECT_TRUE(Enabled(CTrainingCampDlg::kReleasePlayer));
    EXPECT_TRUE(Enabled(fw::IDOK));
    EXPECT_FALSE(Enabled(CTrainingCampDlg::kHallOfFameSelections));
    EXPECT_FALSE(Enabled(CTrainingCampDlg::kEndTrainingCamp));

    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 37);
    fw::ResetLastHelpRequest();
    // The help request was reset just before, so the context menu has to produce topic 37 itself
    // and cannot pass on the key press.
    dlg->RequestContextMenu(CTrainingCampDlg::kRoster);
    EXPECT_EQ(fw::LastHelpRequest(), 37);
    bool written = false;
    for (const fw::HelpTopic& topic : ProgramHelpTopics())
        written = written || (topic.number == CTrainingCampDlg::kHelpTopic && !topic.text.empty());
    EXPECT_TRUE(written);
}

TEST_F(TrainingCampDlgTest, ReleasesFollowTheSortedRowsAndOnlyForPlayerTeams)
{
    Open();
    // A computer team: refused, nothing changes.
    dlg->m_comboTeam.UserSelect(0);
    EXPECT_EQ(Texts(dlg->m_listControl), std::vector<std::string>{"Computer"});
    // Taken once and used twice: the refused release must leave this count, the accepted one must
    // lower it by one.
    const int before = dlg->m_listRoster.GetItemCount();
    dlg->m_listRoster.UserClickItem(2);
    dlg->PressButton(CTrainingCampDlg::kReleasePlayer);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{"Team releasing a player must be player controlled."});
    EXPECT_EQ(dlg->m_listRoster.GetItemCount(), before);
    EXPECT_EQ(Camp().PoolCount(), 0);

    // Its control line clicked: the user's now, and the release goes through.
    dlg->m_listControl.UserSelect(0);
    EXPECT_EQ(Texts(dlg->m_listControl), std::vector<std::string>{"Player"});
    dlg->m_listRoster.UserClickColumn(2);  // age, oldest first
    dlg->m_listRoster.UserClickItem(3);
    // Read before the button is pressed, since the row is gone from the list afterwards. Comparing
    // names shows that the release took the player in the sorted row, not the one who stood third
    // in camp order.
    const std::string chosen = RowName(3);
    dlg->PressButton(CTrainingCampDlg::kReleasePlayer);
    // Still the one refusal from before, so the accepted release raised no message.
    EXPECT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(dlg->m_listRoster.GetItemCount(), before - 1);
    ASSERT_EQ(Camp().PoolCount(), 1);
    // The pool counts from 1, so the first released player is at 1.
    EXPECT_EQ(Camp().Pool(1).fullName, chosen);
    EXPECT_EQ(Texts(dlg->m_listReleased).back(), Camp().m_strTeamNames[0] + ": " + chosen + " is released");
    for (int r = 0; r < dlg->m_listRoster.GetItemCount(); ++r)
        EXPECT_NE(RowName(r), chosen);
    // Ages descend in the rebuilt list.
    for (int r = 1; r < dlg->m_listRoster.GetItemCount(); ++r)
        EXPECT_GE(std::stoi(dlg->m_listRoster.GetItemText(r - 1, 2)), std::stoi(dlg->m_listRoster.GetItemText(r, 2)));
    // Player sorts back into camp order.
    dlg->m_listRoster.UserClickColumn(1);
    // Strictly ascending, whereas the ages above may tie and are compared with GE.
    for (int r = 1; r < dlg->m_listRoster.GetItemCount(); ++r)
        EXPECT_LT(Camp().Camp(dlg->RowSlots()[r - 1]).campOrder, Camp().Camp(dlg->RowSlots()[r]).campOrder);
    dlg->m_listControl.UserSelect(0);
    EXPECT_EQ(Texts(dlg->m_listControl), std::vector<std::string>{"Computer"});
    // A double click with no report sheet to show yet changes nothing.
    dlg->m_listRoster.UserDoubleClickItem(0);
    EXPECT_EQ(dlg->GetResult(), 0);
}

TEST_F(TrainingCampDlgTest, TheThreeStepsRunInTurnAndEndWithOk)
{
    Open();
    dlg->PressButton(CTrainingCampDlg::kEndTrainingCamp);  // disabled: nothing happens
    EXPECT_EQ(dlg->GetResult(), 0);
    // OK finalizes the rosters here instead of closing the dialog. Each step disables its own
    // button and enables the next one.
    dlg->PressButton(fw::IDOK);
    EXPECT_TRUE(Camp().Finalized());
    EXPECT_EQ(dlg->GetResult(), 0);  // the dialog stays open
    EXPECT_FALSE(Enabled(CTrainingCampDlg::kReleasePlayer));
    EXPECT_FALSE(Enabled(fw::IDOK));
    EXPECT_TRUE(Enabled(CTrainingCampDlg::kHallOfFameSelections));
    EXPECT_FALSE(Enabled(CTrainingCampDlg::kEndTrainingCamp));
    EXPECT_EQ(Texts(dlg->m_listReleased), Camp().ReleasedLines());
    EXPECT_NE(Texts(dlg->m_listReleased).back().find(" is released"), std::string::npos);

    dlg->PressButton(CTrainingCampDlg::kHallOfFameSelections);
    EXPECT_FALSE(Enabled(CTrainingCampDlg::kHallOfFameSelections));
    EXPECT_TRUE(Enabled(CTrainingCampDlg::kEndTrainingCamp));
    EXPECT_EQ(Texts(dlg->m_listHallOfFamers), Camp().HallOfFameLines());
    // An inductee of a name as long as a league keeps (16 characters) is read whole.
    dlg->m_listHallOfFamers.AddString("Congratulations to Maximilian Wolde");
    dlg->ShowWindow(fw::SW_SHOW);
    fw::PumpMessages();
    // Only cuts in the Hall of Fame list fail here; other controls may report theirs without
    // effect.
    for (const fw::CutText& cut : fw::CutTexts(*dlg))
        EXPECT_NE(cut.id, CTrainingCampDlg::kHallOfFamers)
            << cut.text << " needs " << cut.needed << " px, has " << cut.room;

    // With KOR_SCREENSHOT_DIR set the picture is kept in that directory; otherwise it goes into
    // the temporary one, which must stay in scope until the file is read back.
    const std::string shots = std::getenv("KOR_SCREENSHOT_DIR") ? std::getenv("KOR_SCREENSHOT_DIR") : "";
    TempDir dir;
    const std::string path = (shots.empty() ? dir.Path() : shots + "/") + "training-camp.png";
    ASSERT_TRUE(fw::GrabToPng(*dlg, path));
    EXPECT_GT(ReadWholeFile(path).size(), 1000u);

    dlg->PressButton(CTrainingCampDlg::kEndTrainingCamp);
    EXPECT_EQ(dlg->GetResult(), fw::IDOK);
    // Ending the camp removes its three working files, the same ones that a cancel must keep.
    EXPECT_FALSE(CFileStream::Exists(files.league.Path(".cam")));
    EXPECT_FALSE(CFileStream::Exists(files.league.Path(".avg")));
    EXPECT_FALSE(CFileStream::Exists(files.league.Path(".kie")));
}

// Finalize asks first when the user's team would keep fewer players than a game needs or
// nobody at a position; No keeps the camp open and unchanged.
TEST_F(TrainingCampDlgTest, FinalizeAsksAboutAShortRoster)
{
    Open();
    const std::string team = Camp().m_strTeamNames[1];
    // Deals the positions out over the rows in turn: with five positions and eight rows, rows 0 to
    // 4 get PG to C and rows 5 to 7 get PG, SG and SF. The depth fields are cleared, leaving
    // position as the only sign of who plays where.
    auto setPositions = [&](const std::vector<const char*>& cycle) {
        for (size_t r = 0; r < dlg->RowSlots().size(); ++r) {
            CPlayer& p = Camp().Camp(dlg->RowSlots()[r]);
            p.position = cycle[r % cycle.size()];
            p.depthPG = p.depthSG = p.depthSF = p.depthPF = p.depthC = 0;
        }
    };
    // Point guards only.
    setPositions({"PG"});
    // Queued before the press, because the question comes up while PressButton is running.
    prompt.Answer(IdNo);
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(prompt.texts,
              std::vector<std::string>{team + " has no player who plays SG, SF, PF or C.\nFinalize the team rosters?"});
    EXPECT_FALSE(Camp().Finalized());

    // Eight left, every position played.
    while (dlg->m_listRoster.GetItemCount() > 8) {
        // Row 0 each time, as the list closes up after every release. Eight is one short of the
        // nine a game needs.
        dlg->m_listRoster.UserClickItem(0);
        dlg->PressButton(CTrainingCampDlg::kReleasePlayer);
    }
    // Dealt again because the eight who are left are all point guards; now only the sentence about
    // the count may appear.
    setPositions({"PG", "SG", "SF", "PF", " C"});
    prompt.texts.clear();
    prompt.Answer(IdNo);
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{team + " will keep 8 players.\nA team needs at least 9 active "
                                                            "players for a game: sign free agents before its first "
                                                            "game.\nFinalize the team rosters?"});
    EXPECT_FALSE(Camp().Finalized());
    EXPECT_TRUE(Enabled(fw::IDOK));

    // The same short roster goes through on Yes, so the question warns but does not forbid.
    prompt.Answer(IdYes);
    dlg->PressButton(fw::IDOK);
    EXPECT_TRUE(Camp().Finalized());
}

TEST_F(TrainingCampDlgTest, CancelWritesNothing)
{
    // Read before the camp opens, so a write at any point up to the cancel would show as a
    // difference.
    const std::string dta = ReadWholeFile(files.league.Path(".dta"));
    Open();
    dlg->PressButton(fw::IDOK);
    dlg->PressButton(CTrainingCampDlg::kHallOfFameSelections);
    dlg->PressButton(fw::IDCANCEL);
    EXPECT_EQ(dlg->GetResult(), fw::IDCANCEL);
    EXPECT_EQ(ReadWholeFile(files.league.Path(".dta")), dta);
    for (const char* kept : {".cam", ".avg", ".kie"})
        EXPECT_TRUE(CFileStream::Exists(files.league.Path(kept))) << kept;
    // The Hall of Fame step was run, yet no .hof file may exist after the cancel.
    EXPECT_FALSE(CFileStream::Exists(files.league.Path(".hof")));
}
