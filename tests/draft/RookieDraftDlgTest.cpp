/*
 * Drives the rookie draft dialog as a user would, pressing buttons and clicking lists, and checks
 * the window's texts, the draft model behind it and the files left on disk. Open builds a small
 * league in a temporary folder, fills the dialog's draft object and owner table, and then creates
 * the window. Whether it writes a .roo pool decides which of the two modes a test gets: a real
 * draft or a preview of the next class. The fixture keeps the folder, the prompt recorder and the
 * player array alive while the dialog uses them.
 */
#include "draft/RookieDraftDlg.h"

#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "framework/Application.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include "support/ListTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The centre's code has a leading space, which puts it ahead of the other positions when the list
// is sorted as text.
const char* const kRookieDraftDlgPositions[5] = {"PG", "SG", "SF", "PF", " C"};

class RookieDraftDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    // Open fixes the run seed, so it is cleared here to keep it from reaching later tests.
    ~RookieDraftDlgTest() override { ClearRunSeed(); }

    std::string Path(const char* ext) const { return dir.File(std::string("lg") + ext); }

    // Four teams, the second of them the user's; the worst two missed the playoffs.
    std::unique_ptr<CRookieDraftDlg> Open(bool pool)
    {
        SetRunSeed(11);
        auto file = std::make_unique<CLeagueFile>();
        for (int k = 1; k <= 96; ++k) {
            CPlayer& p = file->m_pProspects[k];
            p.fullName = "Rook " + std::to_string(k);
            p.position = kRookieDraftDlgPositions[(k - 1) % 5];
            p.age = 21;
            p.games = 30;
            // Minutes run from 907 to 1572, so the prospects do not all have the same record.
            p.minutes = 900 + 7 * k;
            p.fieldGoalsMade = 150;
            p.fieldGoalsAttempted = 330;
            p.freeThrowsAttempted = 80;
            p.freeThrowsMade = 60;
        }
        // The .kie pool is written in both modes; leaving out .roo is what makes the dialog a
        // preview.
        for (const char* ext : {".kie", ".roo"}) {
            if (!pool && std::string(ext) == ".roo")
                continue;
            file->CreateBlankFile(Path(ext), 20000);
            file->WriteProspectPool(Path(ext), false);
        }
        // Record 0 holds the career count, so a count of 100 needs 101 records of 2500 characters.
        std::string car(2500 * 101, ' ');
        PutInt(car, 0, 100, 5);
        WriteWholeFile(Path(".car"), car);
        WriteWholeFile(Path(".lge"), std::string(5000, ' '));
        WriteLeagueHeaderYear(Path(".lge"), 2001);

        auto dlg = std::make_unique<CRookieDraftDlg>();
        // The draft is filled in before Create, because the tests read the window's lists as soon
        // as Open returns.
        CRookieDraft& draft = *dlg->m_pDraft;
        draft.m_nTeams = 4;
        draft.m_nYear = 2001;
        draft.m_strDataFolder = dir.Path();
        draft.m_strLeagueName = "lg";
        const char* names[4] = {"Ashford Gales", "Bramley Lanterns", "Carden Herons", "Dunmore Anchors"};
        for (int t = 0; t < 4; ++t) {
            draft.m_strTeamNames[t] = names[t];
            draft.m_controllers[t] = t == 1 ? TeamController::User : TeamController::Computer;
            draft.m_bMadePlayoffs[t] = t < 2;
            // The percentages fall from 0.7 to 0.4, so the fourth team is the worst and picks
            // first.
            draft.m_dWinPct[t] = 0.7 - 0.1 * t;
        }
        // Held by the fixture rather than by Open, so the array handed to BuildCamp outlives this
        // function.
        players = std::make_unique<CLeagueData>();
        players->players[1].fullName = "Vet One";
        players->players[1].position = "PG";
        draft.BuildCamp(players->players.get());
        // Every team owns its own pick in both rounds. Team numbers in this table start at 1,
        // while the arrays above start at 0.
        for (int r = 1; r <= 2; ++r)
            for (int t = 1; t <= 32; ++t)
                dlg->m_ownerTable.owner[1][r][t] = t;
        // Counted from 0, so this is the user's team, Bramley Lanterns.
        dlg->m_nInitialTeam = 1;
        EXPECT_TRUE(dlg->Create());
        return dlg;
    }

    TempDir dir;
    ScriptedPrompt prompt;
    std::unique_ptr<CLeagueData> players;
};

}  // namespace

TEST_F(RookieDraftDlgTest, DraftWithAUserPickAndSave)
{
    auto dlg = Open(true);
    EXPECT_EQ(dlg->GetWindowText(), "Rookie Draft");
    EXPECT_EQ(dlg->GetDlgItemText(CRookieDraftDlg::kDraft), "Begin Draft");
    EXPECT_FALSE(dlg->GetDlgItem(fw::IDOK)->IsWindowEnabled());
    EXPECT_TRUE(dlg->GetDlgItem(CRookieDraftDlg::kLottery)->IsWindowEnabled());
    EXPECT_EQ(Texts(dlg->m_listLog), (Lines{"Dunmore Anchors (250) chances", "Carden Herons (200) chances"}));
    // Reverse order of the standings, with a blank line and a heading between the two rounds.
    EXPECT_EQ(Texts(dlg->m_listOrder),
              (Lines{"Dunmore Anchors", "Carden Herons", "Bramley Lanterns", "Ashford Gales", "", "*Round 2*",
                     "Dunmore Anchors", "Carden Herons", "Bramley Lanterns", "Ashford Gales"}));
    EXPECT_EQ(dlg->m_listProspects.GetItemCount(), 96);
    EXPECT_EQ(dlg->m_listProspects.GetColumnCount(), 23);
    // "Offense" and "Defense" head their four ratings each.
    {
        // Columns 0 to 14 come before the offense ratings, so their widths added to the list's
        // left edge give the place where the label must begin.
        const fw::Rect list = dlg->m_listProspects.GetWindowRect();
        int left = list.left;
        for (int c = 0; c < 15; ++c)
            left += dlg->m_listProspects.GetColumnWidth(c);
        const fw::Rect offense = dlg->GetDlgItem(CRookieDraftDlg::kOffenseLabel)->GetWindowRect();
        const fw::Rect defense = dlg->GetDlgItem(CRookieDraftDlg::kDefenseLabel)->GetWindowRect();
        EXPECT_NEAR(offense.left, left, 3);
        EXPECT_NEAR(defense.left, offense.left + offense.Width(), 1);
    }
    EXPECT_EQ(Texts(dlg->m_listControl), (Lines{"Player"}));

    // Nothing selected: Draft Selected Player does nothing.
    dlg->m_listProspects.SetItemState(0, 0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
    dlg->PressButton(CRookieDraftDlg::kDraftSelected);
    EXPECT_FALSE(dlg->m_pDraft->Started());

    // The computer picks for Dunmore and Carden, then the draft stops at the third pick, which is
    // the user's. From here on the order can no longer be changed.
    dlg->PressButton(CRookieDraftDlg::kDraft);
    EXPECT_EQ(prompt.texts, (Lines{"Bramley Lanterns General Manager please make your selection."}));
    EXPECT_EQ(dlg->GetDlgItemText(CRookieDraftDlg::kDraft), "Resume Draft");
    EXPECT_FALSE(dlg->GetDlgItem(CRookieDraftDlg::kLottery)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(CRookieDraftDlg::kRandom)->IsWindowEnabled());
    EXPECT_EQ(dlg->m_comboTeam.GetCurSel(), 1);

    // The name is read before the pick, since a drafted prospect leaves the list and the rows
    // below move up.
    const std::string chosen = dlg->m_listProspects.GetItemText(2, 1);
    dlg->m_listProspects.UserClickItem(2);
    dlg->PressButton(CRookieDraftDlg::kDraftSelected);
    // The roster line has three characters in front of the name.
    EXPECT_EQ(Texts(dlg->m_listRoster).back().substr(3), chosen);
    EXPECT_EQ(Texts(dlg->m_listLog).back().rfind("Bramley Lanterns: ", 0), 0u);

    // The user's team back to the computer: one press runs the draft out.
    dlg->m_listControl.UserSelect(0);
    // Selecting the entry switched the team from the player to the computer.
    EXPECT_EQ(Texts(dlg->m_listControl), (Lines{"Computer"}));
    dlg->PressButton(CRookieDraftDlg::kDraft);
    EXPECT_EQ(Texts(dlg->m_listLog).back(), "* End of Draft *");
    EXPECT_EQ(dlg->GetDlgItemText(CRookieDraftDlg::kDraft), "End of Draft");
    EXPECT_FALSE(dlg->GetDlgItem(CRookieDraftDlg::kDraft)->IsWindowEnabled());
    EXPECT_TRUE(dlg->GetDlgItem(fw::IDOK)->IsWindowEnabled());
    // Four teams with two picks each took 8 of the 96 prospects.
    EXPECT_EQ(dlg->m_listProspects.GetItemCount(), 88);
    // The picture is taken only when the environment names a folder for it.
    if (const char* shots = std::getenv("KOR_SCREENSHOT_DIR"))
        fw::GrabToPng(*dlg, std::string(shots) + "/rookie-draft-end.png");

    // Cleared first so that the topic checked below can only come from this key press.
    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 30);

    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(dlg->GetResult(), fw::IDOK);
    // Saving moves the draft on to the next season and uses up the .roo pool, so the same class
    // cannot be drafted twice.
    EXPECT_EQ(dlg->m_pDraft->m_nYear, 2002);
    EXPECT_FALSE(CFileStream::Exists(Path(".roo")));
    EXPECT_EQ(ReadWholeFile(Path(".dra")).size(), 40001u);
}

TEST_F(RookieDraftDlgTest, PreviewShowsTheNextClassOnly)
{
    auto dlg = Open(false);
    // Copied while the dialog is open, to compare with the file after it is closed.
    const std::string car = ReadWholeFile(Path(".car"));
    EXPECT_EQ(dlg->GetWindowText(), "Rookie Draft Preview");
    EXPECT_EQ(dlg->GetDlgItemText(fw::IDCANCEL), "Exit");
    // The casts give the list one element type, because the ids come from different enums. Each
    // button must be both hidden and disabled.
    for (int id : {int(CRookieDraftDlg::kDraft), int(fw::IDOK), int(CRookieDraftDlg::kLottery),
                   int(CRookieDraftDlg::kDraftSelected), int(CRookieDraftDlg::kRandom)}) {
        EXPECT_FALSE(dlg->GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_FALSE(dlg->GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_EQ(dlg->m_listProspects.GetItemCount(), 96);
    // Sorting by another column and another team's view still list the whole class.
    dlg->m_listProspects.UserClickColumn(0);
    // The leading space sorts before any letter, so a centre comes first.
    EXPECT_EQ(dlg->m_listProspects.GetItemText(0, 0), " C");
    dlg->m_comboTeam.UserSelect(3);
    EXPECT_EQ(dlg->m_listProspects.GetItemCount(), 96);
    // Without the environment variable the picture goes to the temporary folder, so the grab is
    // tested on every run.
    const std::string shots = std::getenv("KOR_SCREENSHOT_DIR") ? std::getenv("KOR_SCREENSHOT_DIR") : dir.Path();
    EXPECT_TRUE(fw::GrabToPng(*dlg, shots + "/rookie-draft-preview.png"));
    dlg->PressButton(fw::IDCANCEL);
    EXPECT_EQ(dlg->GetResult(), fw::IDCANCEL);
    EXPECT_EQ(ReadWholeFile(Path(".car")), car);
    EXPECT_FALSE(CFileStream::Exists(Path(".dra")));
}
