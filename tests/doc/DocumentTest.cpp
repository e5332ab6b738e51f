#include "doc/KorDoc.h"

#include "platform/FileStream.h"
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
