// Career/Rookie Draft Preview and the Rookie Draft stage through the document and view.
#include "doc/KorDoc.h"
#include "draft/RookieDraftDlg.h"
#include "framework/Application.h"
#include "framework/TestDriver.h"
#include "platform/FileStream.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Sets up a four-team career that has the .kie pool on disk and no .roo pool, so the command opens
// the preview unless a test adds a .roo file.
struct DraftLeague {
    LeagueFixture league{4};
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    ScriptedPrompt prompt;
    DraftLeague()
    {
        fw::StartToolkitForTests();
        league.RoundRobin(2, 6);
        league.WriteAll();
        for (int k = 1; k <= 96; ++k) {
            CPlayer& p = league.File().m_pProspects[k];
            // The source index runs 1 to 14 and starts over, so prospect 15 copies player 1 again;
            // name and age are then overwritten.
            p = league.League().players[(k - 1) % 14 + 1];
            p.fullName = "Rook " + std::to_string(k);
            p.age = 21;
        }
        league.File().WriteProspectPool(league.Path(".kie"), false);
        view->SetDocument(doc.get());
        if (!league.LoadInto(*doc))
            ADD_FAILURE() << "the fixture league did not load";
        for (int t = 0; t < 4; ++t)
            doc->m_offCourtController[t] = TeamController::Computer;
        // Starts nonzero so that the tests can see the command set it back to 0.
        doc->m_nAutoPlay = 1;
    }
    // The scripts capture locals of the test by reference, so none may stay installed after it.
    ~DraftLeague() { fw::SetModalScript(nullptr); }
};

}  // namespace

TEST(RookieDraftCommand, PreviewChangesNeitherStageNorFiles)
{
    DraftLeague f;
    const std::string car = ReadWholeFile(f.league.Path(".car"));
    const OffseasonStage stage = f.doc->m_stage;
    const int year = f.doc->m_nSeasonYear;
    std::string caption;
    // The script plays the user's part: it creates the window itself, reads its texts and returns
    // the button that closes it.
    fw::SetModalScript([&](fw::Dialog& d) {
        EXPECT_TRUE(d.Create());
        caption = d.GetWindowText() + "/" + d.GetDlgItemText(fw::IDCANCEL);
        return fw::IDCANCEL;
    });
    f.view->OnRookieDraft();
    EXPECT_EQ(caption, "Rookie Draft Preview/Exit");
    EXPECT_EQ(f.doc->m_stage, stage);
    EXPECT_EQ(f.doc->m_nSeasonYear, year);
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_EQ(ReadWholeFile(f.league.Path(".car")), car);
}

TEST(RookieDraftCommand, SavedDraftMovesToStageFourWithShiftedPicks)
{
    DraftLeague f;
    // A .roo file is what turns the preview into a real draft.
    WriteWholeFile(f.league.Path(".roo"), ReadWholeFile(f.league.Path(".kie")));
    const int year = f.doc->m_nSeasonYear;
    f.doc->m_pDraftPicks[0].owner[2][1][3] = 2;  // next year's pick of team 3 traded to team 2
    fw::SetModalScript([&](fw::Dialog& d) {
        EXPECT_TRUE(d.Create());
        // All four teams are the computer's, so one press runs both rounds and Save becomes
        // available.
        d.PressButton(CRookieDraftDlg::kDraft);
        d.PressButton(fw::IDOK);
        return d.GetResult();
    });
    f.view->OnRookieDraft();
    EXPECT_EQ(f.doc->m_stage, OffseasonStage::DraftHeld);
    EXPECT_EQ(f.view->m_strScreenText, f.doc->m_bFreeAgency ? "Bid on Free Agents"
                                        : f.doc->m_bFinances ? "Set Arena Prices"
                                                             : "Finalize Rosters in Training Camp");
    EXPECT_EQ(f.doc->m_nSeasonYear, year + 1);
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    // Saving moves the pick table on by one year: the trade entered under year index 2 is now
    // under index 1, in memory and in the .own file read below.
    EXPECT_EQ(f.doc->m_pDraftPicks[0].owner[1][1][3], 2);
    EXPECT_FALSE(CFileStream::Exists(f.league.Path(".roo")));
    EXPECT_TRUE(CFileStream::Exists(f.league.Path(".dra")));
    auto picks = std::make_unique<CDraftPicks>();
    picks->ReadPickFile(f.league.Path(".own"));
    EXPECT_EQ(picks->owner[1][1][3], 2);
}
