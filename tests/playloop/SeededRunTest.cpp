#include "doc/KorDoc.h"
#include "model/Random.h"
#include "support/FullSeason.h"
#include "support/LeagueFixture.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A 30-team season played by auto play through the document and view under a run seed, every
// log kept and the league saved; the files a season writes, by extension.
std::map<std::string, std::string> PlaySeededSeason(unsigned runSeed)
{
    constexpr int kTeams = 30;
    SetRunSeed(runSeed);
    LeagueFixture league(kTeams);
    SeasonThroughView season;
    EXPECT_TRUE(season.Load(league, 6, true));
    CKorDoc* doc = season.doc.get();
    CKorView* view = season.view.get();
    view->OnAutoPlay();
    view->OnPlay();
    EXPECT_EQ(view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    doc->SaveLeague();
    ClearRunSeed();
    std::map<std::string, std::string> files;
    for (const char* ext : {".sch", ".sta", ".dta", ".box", ".pbp", ".rec"})
        files[ext] = ReadWholeFile(league.Path(ext));
    return files;
}

}  // namespace

TEST(SeededRun, TheSameRunSeedReplaysASeasonByteForByte)
{
    const auto first = PlaySeededSeason(2024);
    const auto again = PlaySeededSeason(2024);
    const auto other = PlaySeededSeason(2025);
    for (const auto& [ext, bytes] : first) {
        EXPECT_GT(bytes.size(), 1000u) << ext;
        EXPECT_TRUE(bytes == again.at(ext)) << ext << " differs on replay";
    }
    for (const char* ext : {".sch", ".sta", ".box", ".pbp"})
        EXPECT_FALSE(first.at(ext) == other.at(ext)) << ext << " alike under another seed";
}
