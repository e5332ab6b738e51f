#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "game/GameLogs.h"
#include "platform/Fields.h"
#include "support/FullSeason.h"
#include "support/LeagueFixture.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

namespace {
// Offensive and defensive rebounds in a statistics block.
bool IsReboundCounter(int k) { return k == 8 || k == 9; }
}  // namespace

// A whole regular season of 30 teams and 82 games each, played by auto play through the real
// document and view with every log kept, then checked against the league's invariants.
TEST(Season, WholeRegularSeasonKeepsTheLeagueConsistent)
{
    constexpr int kTeams = 30;
    constexpr int kGames = 82;
    LeagueFixture league(kTeams);
    SeasonThroughView season;
    ASSERT_TRUE(season.Load(league, kGames, true));
    CKorDoc* doc = season.doc.get();
    CKorView* view = season.view.get();
    view->OnAutoPlay();
    view->OnPlay();
    ASSERT_EQ(view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");

    // Results: every game decided, one winner and one loser, 82 games a team.
    const std::string schedule = ReadWholeFile(league.Path(".sch"));
    int wins[kTeams + 1] = {}, losses[kTeams + 1] = {};
    std::map<std::tuple<int, int, int, int>, int> stored;  // (month, day, visitor, home) -> result
    int games = 0;
    ForEachSeasonCell(schedule, [&](int m, int d, int s, int code, int result) {
        if (code == 0)
            return;
        ++games;
        EXPECT_EQ(result, doc->m_nResults[m][d][s]) << m << "/" << d << "/" << s;
        const int v = code / 100, h = code % 100, vp = result / 1000, hp = result % 1000;
        ASSERT_NE(vp, hp) << m << "/" << d << "/" << s;
        ++(vp > hp ? wins[v] : losses[v]);
        ++(hp > vp ? wins[h] : losses[h]);
        stored[{m, d, v, h}] = result;
    });
    EXPECT_EQ(games, kTeams * kGames / 2);
    int allWins = 0, allLosses = 0;
    for (int t = 1; t <= kTeams; ++t) {
        EXPECT_EQ(wins[t] + losses[t], kGames) << "team " << t;
        allWins += wins[t];
        allLosses += losses[t];
    }
    EXPECT_EQ(allWins, allLosses);

    // Statistics: the team rows count 82 games; the players' lines add up to them, league-wide
    // and team by team for the players on each roster now (nobody left a team with a line).
    const CPlayer* players = doc->m_League.players.get();
    CStatLine leagueSum, teamRowsSum;
    for (int t = 0; t < kTeams; ++t) {
        const CStatLine& totals = players[701 + t].season;
        EXPECT_EQ(totals.games, kGames) << "team " << t;
        EXPECT_EQ(totals.minutes, kGames) << "team " << t;
        EXPECT_EQ(players[733 + t].season.games, kGames) << "team " << t;
        CStatLine sum;
        for (int j = 1; j <= 15; ++j)
            for (int k = 2; k < CStatLine::kCount; ++k)
                sum.At(k) += players[t * 15 + j].season.At(k);
        for (int k = 2; k < CStatLine::kCount; ++k) {
            teamRowsSum.At(k) += totals.At(k);
            if (IsReboundCounter(k)) {
                // A rebound out of bounds goes to the team's row alone.
                EXPECT_LE(sum.At(k), totals.At(k)) << "team " << t << " counter " << k;
                EXPECT_GE(sum.At(k), totals.At(k) * 8 / 10) << "team " << t << " counter " << k;
            } else {
                EXPECT_EQ(sum.At(k), totals.At(k)) << "team " << t << " counter " << k;
            }
        }
    }
    for (int i = 1; i <= 576; ++i)
        for (int k = 2; k < CStatLine::kCount; ++k)
            leagueSum.At(k) += players[i].season.At(k);
    for (int k = 2; k < CStatLine::kCount; ++k)
        if (!IsReboundCounter(k)) {
            EXPECT_EQ(leagueSum.At(k), teamRowsSum.At(k)) << "counter " << k;
        }

    // Every stored result is the score the game's box score was played to.
    const std::string box = ReadWholeFile(league.Path(".box"));
    ASSERT_EQ(IntAt(box, 0, 16), games);
    for (int k = 0; k < games; ++k) {
        const size_t at = kGameLogFirstRecord + static_cast<size_t>(k) * kBoxScoreStride;
        const int m = IntAt(box, at, 4), d = IntAt(box, at + 4, 4);
        const int vp = IntAt(box, at + 24, 3), hp = IntAt(box, at + 43, 3);
        const int v = IntAt(box, at + 46 + 30 * 72, 2) + 1, h = IntAt(box, at + 46 + 30 * 72 + 2, 2) + 1;
        auto points = [&](int line) {
            const size_t l = at + 46 + static_cast<size_t>(line - 1) * 72 + 16;
            return 2 * IntAt(box, l + 4, 4) + IntAt(box, l + 12, 4) + 3 * IntAt(box, l + 20, 4);
        };
        EXPECT_EQ(points(15), vp) << "game " << k;
        EXPECT_EQ(points(30), hp) << "game " << k;
        auto it = stored.find({m, d, v, h});
        ASSERT_NE(it, stored.end()) << "game " << k;
        EXPECT_EQ(it->second / 1000, vp) << "game " << k;
        EXPECT_EQ(it->second % 1000, hp) << "game " << k;
    }
    EXPECT_EQ(IntAt(ReadWholeFile(league.Path(".pbp")), 0, 16), games);
}
