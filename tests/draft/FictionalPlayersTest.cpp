/*
 * Tests CreateFictionalPlayers on a league held in memory, filled with template players and fed by
 * two made-up name lists. The fixture builds that league anew for each test and clears the run
 * seed when it goes. One test notes which players qualify as templates, runs the generator under a
 * fixed seed and checks the 580 places in turn, then repeats the run on a second league to show
 * that the seed decides the outcome. The other spoils the league so that the generator must return
 * false and leave the names it samples as they were.
 */
#include "TemplateLeague.h"
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

class FictionalPlayersTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();

    FictionalPlayersTest()
    {
        std::string first, last;
        // The fixed prefixes let a test recognise a name drawn from these lists without knowing
        // which entry was drawn.
        for (int i = 1; i <= 1000; ++i) {
            first += "First" + std::to_string(i) + "\n";
            last += "Last" + std::to_string(i) + "\n";
        }
        WriteWholeFile(dir.File("fnames.txt"), first);
        WriteWholeFile(dir.File("lnames.txt"), last);
        lf->LoadNameLists(dir.File("fnames.txt"), dir.File("lnames.txt"));
        FillTemplateLeague(lf->m_League, true);
        // A free agent who qualifies as a template too.
        lf->m_League.players[490] = lf->m_League.players[20];
        lf->m_League.players[490].fullName = "Kept Free Agent";
    }

    // Runs even when an ASSERT ends a test early, so a seed set in one test doesn't reach the
    // next.
    ~FictionalPlayersTest() override { ClearRunSeed(); }
};

bool IsPosition(const std::string& text)
{
    // A center is written with a leading blank: " C" passes, "C" doesn't.
    return text == "PG" || text == "SG" || text == "SF" || text == "PF" || text == " C";
}

}  // namespace

TEST_F(FictionalPlayersTest, SeededPoolOfGeneratedAndKeptPlayers)
{
    // The templates in their order: named, a quarter of the season's games, more than eight
    // minutes a game over it (the free agent qualifies too).
    const int G = lf->m_League.mostGames[0];
    ASSERT_EQ(G, 82);
    std::vector<std::string> templates;
    // Has to be collected before the generator runs, because it overwrites these places. A quarter
    // of 82 games is 20 in whole numbers, and the minutes must be above 8 * 82 = 656.
    for (int i = 1; i <= 580; ++i) {
        const CPlayer& p = lf->m_League.players[i];
        if (!p.fullName.empty() && p.games >= 20 && p.minutes > 8 * G)
            templates.push_back(p.fullName);
    }
    ASSERT_GT(templates.size(), 300u);
    // With fewer than 479 templates, places 480, 495 and so on up to 570 lie past the last one and
    // must come out blank.
    ASSERT_LT(templates.size(), 479u);

    SetRunSeed(2026);
    ASSERT_TRUE(lf->CreateFictionalPlayers());

    std::set<int> ids;
    int generated = 0;
    for (int s = 1; s <= 580; ++s) {
        SCOPED_TRACE(s);
        const CPlayer& p = lf->m_League.players[s];
        // The 38 multiples of 15 up to 580 are passed over, which leaves 542 generated players
        // with ids 1 to 542, so a kept player's id must lie above those. Place 15 gets the 15th
        // template, templates[14].
        if (s % 15 == 0) {
            // Passed over: the template pool's entry of that number, blank past the last.
            const std::string expected = s <= static_cast<int>(templates.size()) ? templates[s - 1] : std::string();
            EXPECT_EQ(p.fullName, expected);
            if (!p.fullName.empty()) {
                EXPECT_GT(p.id, 542);
                EXPECT_TRUE(ids.insert(p.id).second);
            }
            continue;
        }
        ++generated;
        EXPECT_EQ(p.id, generated);  // consecutive in the order of the places
        EXPECT_TRUE(ids.insert(p.id).second);
        EXPECT_EQ(p.fullName.rfind("First", 0), 0u) << p.fullName;
        EXPECT_TRUE(IsPosition(p.position)) << p.position;
        EXPECT_GE(p.age, 22);
        EXPECT_LE(p.age, 32);
        ASSERT_GT(p.games, 0);
        EXPECT_LE(p.minutes, 42 * p.games);
        EXPECT_GE(p.minutes, 2 * p.games);
        // Whole division: 1999 minutes call for at least 19 steals.
        EXPECT_GE(p.steals, p.minutes / 100);
        // More than one two-pointer a game before the line was cut to whole counts.
        EXPECT_GE(p.fieldGoalsMade - p.threesMade, p.games);
        ExpectGeneratedRatings(p);
        EXPECT_EQ(p.supportingCast, 50);
    }
    EXPECT_EQ(generated, 542);
    EXPECT_EQ(lf->m_League.players[570].fullName, "");

    // The same seed makes the same league.
    auto again = std::make_unique<CLeagueFile>();
    again->LoadNameLists(dir.File("fnames.txt"), dir.File("lnames.txt"));
    FillTemplateLeague(again->m_League, true);
    again->m_League.players[490] = again->m_League.players[20];
    again->m_League.players[490].fullName = "Kept Free Agent";
    // Set again right before the call, since the first run has already drawn numbers from the
    // sequence.
    SetRunSeed(2026);
    ASSERT_TRUE(again->CreateFictionalPlayers());
    for (int s = 1; s <= 580; ++s) {
        EXPECT_EQ(again->m_League.players[s].fullName, lf->m_League.players[s].fullName) << s;
        EXPECT_EQ(again->m_League.players[s].minutes, lf->m_League.players[s].minutes) << s;
    }
}

TEST_F(FictionalPlayersTest, LeaguesThatCannotModelPlayersAreLeftAlone)
{
    const struct {
        const char* what;
        void (*spoil)(CLeagueData&);
    } cases[] = {
        {"no center qualifies",
         [](CLeagueData& l) {
             // Goes on to 580 so that the free agents are covered too; ten minutes is far below
             // the 656 a template needs.
             for (int i = 1; i <= 580; ++i)
                 if (l.players[i].position == " C")
                     l.players[i].minutes = 10;
         }},
        {"no season played", [](CLeagueData& l) { l.mostGames[0] = 0; }},
        // Templates without a made two-pointer never give an acceptable player: the tries end.
        {"no two-pointers",
         [](CLeagueData& l) {
             for (int i = 1; i <= 580; ++i)
                 l.players[i].fieldGoalsMade = l.players[i].threesMade;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Refilled for each case, so that a refusal comes from this case's change and not from the
        // one before.
        FillTemplateLeague(lf->m_League, true);
        c.spoil(lf->m_League);
        const std::string before = lf->m_League.players[1].fullName + lf->m_League.players[300].fullName;
        SeedRandom(7);
        EXPECT_FALSE(lf->CreateFictionalPlayers());
        EXPECT_EQ(lf->m_League.players[1].fullName + lf->m_League.players[300].fullName, before);
    }
}
