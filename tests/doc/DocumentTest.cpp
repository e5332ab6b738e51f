#include "doc/KorDoc.h"

#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Document, ConstructionValues)
{
    auto doc = std::make_unique<CKorDoc>();
    EXPECT_EQ(doc->GetLeagueName(), "demo");
    EXPECT_EQ(doc->m_gameType, GameType::League);
    EXPECT_EQ(doc->m_nPlayByPlaySpeed, 95);
    EXPECT_DOUBLE_EQ(doc->m_dSalaryCap, 35.5);
    EXPECT_EQ(doc->m_stage, OffseasonStage::InSeason);
    EXPECT_EQ(doc->m_nStopDay, -1);
    EXPECT_EQ(doc->m_nStopMonth, -1);
    EXPECT_EQ(doc->m_bFactorSalaries, 1);
    EXPECT_EQ(doc->m_bHomeCourtAdvantage, 1);
    EXPECT_EQ(doc->m_nAutoPlay, 0);
    EXPECT_EQ(doc->m_nInjuryNoticeTeam, -1);
    EXPECT_TRUE(doc->m_bRefreshLineups);
    for (int side = 0; side < 3; ++side)
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(doc->m_nOnCourtPosition[side][s], s);
    // Its engine, announcer and arrays are its own (freed with it; the sanitizer run checks).
    EXPECT_NE(doc->m_pGameEngine, nullptr);
    EXPECT_NE(doc->m_pAnnouncer, nullptr);
    EXPECT_NE(doc->m_pTeams, nullptr);
    EXPECT_NE(doc->m_pStandings, nullptr);
    EXPECT_NE(doc->m_pDraftPicks, nullptr);
    EXPECT_NE(doc->m_pFrontOffices, nullptr);
}

TEST(Document, EnsureLeagueFileCreatesAnySizeAndKeepsExistingFiles)
{
    TempDir dir;
    const std::string existing = dir.File("old.sta");
    {
        CFileStream f(existing, CFileStream::ModeCreate);
        f.Write("0123456789");
        f.Close();
    }
    CKorDoc::EnsureLeagueFile(existing, 64000);
    EXPECT_EQ(ReadWholeFile(existing), "0123456789");

    for (long long size : {0LL, 1LL, 350000LL, 600001LL, 1200000LL}) {
        const std::string path = dir.File("new" + std::to_string(size));
        CKorDoc::EnsureLeagueFile(path, size);
        EXPECT_EQ(ReadWholeFile(path), std::string(static_cast<size_t>(size), ' ')) << size;
    }
}

// The document keeps the checked folder and name between calls; each step changes the folder or
// the name (to one of the same length too, to a refused one and back) and its paths must still be
// those made from the folder and name as they are now.
TEST(Document, LeaguePathFollowsTheFolderAndNameAsTheyAre)
{
    struct Step {
        const char* folder;
        const char* name;
    };
    const Step steps[] = {
        {"", ""},
        {"", "demo"},
        {"/data", "demo"},
        {"/data", "demi"},
        {"/date", "demi"},
        {"C:\\leagues", "demi"},
        {"C:\\leagues", "de/mi"},
        {"C:\\leagues", "demi"},
        {"C:\\leagues", ""},
        {"/da\nta", "demi"},
        {"/a folder with a name longer than a short string", "A Long League Name"},
        {"", ""},
    };
    auto doc = std::make_unique<CKorDoc>();
    for (const Step& s : steps) {
        doc->m_strDataFolder = s.folder;
        doc->SetLeagueName(s.name);
        for (const char* extension : {".pbp", ".box", ""}) {
            std::string expected;
            try {
                expected = LeagueFilePath(s.folder, s.name, extension);
            } catch (const CFileException&) {
                EXPECT_THROW(doc->LeaguePath(extension), CFileException) << s.folder << " " << s.name;
                continue;
            }
            EXPECT_EQ(doc->LeaguePath(extension), expected) << s.folder << " " << s.name;
        }
    }
}
