#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include "doc/KorDoc.h"
#include "framework/Backend.h"
#include "platform/FileStream.h"
#include "platform/LeagueHold.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// A document and its view as start-up leaves them, without a display: the controls exist as
// objects, season.txt was found in a temporary folder that also holds the league.
class ShutdownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = fw::CurrentBackend();
        fw::SetBackend(nullptr);
        m_doc = std::make_unique<CKorDoc>();
        m_doc->m_strSeasonFilePath = m_dir.File("season.txt");
        m_doc->m_strDataFolder = m_dir.Path();
        m_doc->SetLeagueName("pros");
        // Held, as the start-up load holds it: only the program that holds a league saves it.
        ASSERT_TRUE(CLeagueHold::Take(m_doc.get(), m_doc->LeaguePath("")));
        m_doc->m_nPlayByPlaySpeed = 55;
        // The files a league save writes into, as a load leaves them.
        CKorDoc::EnsureLeagueFile(m_doc->LeaguePath(".sch"), 64000);
        CKorDoc::EnsureLeagueFile(m_doc->LeaguePath(".bud"), 110000);
        CKorDoc::EnsureLeagueFile(m_doc->LeaguePath(".fro"), 350000);
        CKorDoc::EnsureLeagueFile(m_doc->LeaguePath(".dta"), 144000);
        CKorDoc::EnsureLeagueFile(m_doc->LeaguePath(".sta"), 288000);
        CKorDoc::EnsureLeagueFile(m_doc->LeaguePath(".sal"), 600000);
        m_view = std::make_unique<CKorView>();
        m_view->SetDocument(m_doc.get());
        ASSERT_EQ(m_view->OnCreate(), 0);
    }
    void TearDown() override
    {
        m_view.reset();
        m_doc.reset();
        fw::SetBackend(m_saved);
    }

    TempDir m_dir;
    ScriptedPrompt m_prompt;
    std::unique_ptr<CKorDoc> m_doc;
    std::unique_ptr<CKorView> m_view;
    fw::Backend* m_saved = nullptr;
};

TEST_F(ShutdownTest, SavesTheLastLeagueAndTheLeagueThenTakesTheScreenDown)
{
    m_view->OnDestroy();
    for (const std::string& t : m_prompt.texts)
        ADD_FAILURE() << t;
    EXPECT_EQ(ReadWholeFile(m_dir.File("season.txt")).size(), 131u);
    const CKorDoc::SeasonFileRecord r = CKorDoc::ReadSeasonFile(m_dir.File("season.txt"));
    EXPECT_EQ(r.dataFolder, "");  // the league lies in the folder of season.txt itself
    EXPECT_EQ(r.leagueName, "pros");
    EXPECT_EQ(r.speed, 55);
    // The league save always writes the budgets.
    EXPECT_NE(ReadWholeFile(m_dir.File("pros.bud")), std::string(110000, ' '));

    EXPECT_EQ(m_doc->m_pPlayButton, nullptr);
    EXPECT_EQ(m_doc->m_pAutoPlayButton, nullptr);
    EXPECT_EQ(m_view->m_pStartPlayoffsButton, nullptr);
    EXPECT_EQ(m_view->m_pSubstituteButton, nullptr);
    EXPECT_EQ(m_view->m_pScoreboard, nullptr);
    EXPECT_EQ(m_doc->m_pGameEngine, nullptr);
    EXPECT_EQ(m_doc->m_pAnnouncer, nullptr);
    EXPECT_EQ(m_view->Children().size(), 0u);
}

TEST_F(ShutdownTest, DuringAutoPlayEverythingIsWrittenAndTheLoopIsToldToEnd)
{
    m_doc->m_nAutoPlay = 1;
    m_view->OnDestroy();
    EXPECT_EQ(ReadWholeFile(m_dir.File("season.txt")).size(), 131u);
    EXPECT_EQ(CKorDoc::ReadSeasonFile(m_dir.File("season.txt")).leagueName, "pros");
    EXPECT_NE(ReadWholeFile(m_dir.File("pros.bud")), std::string(110000, ' '));
    EXPECT_EQ(m_doc->m_nAutoPlay, 0);
    EXPECT_TRUE(m_view->m_bTornDown);
}

}  // namespace
