#pragma once
#include "LeagueFixture.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// A regular season for a fixture league of an even number of teams: every team plays one game
// a day for `games` days from October 1st (months of 31 days), opponents by the circle method,
// home and road alternating from one pass of the circle to the next. Unplayed.
inline void ScheduleFullSeason(LeagueFixture& league, int games)
{
    const int n = league.teamCount;
    std::vector<int> order;
    for (int t = 1; t <= n; ++t)
        order.push_back(t);
    for (int day = 0; day < games; ++day) {
        int slot = 0;
        for (int i = 0; i < n / 2; ++i) {
            int a = order[i];
            int b = order[n - 1 - i];
            if ((day / (n - 1) + i) % 2)
                std::swap(a, b);
            league.Game(day / 31, day % 31, slot++, a, b);
        }
        std::rotate(order.begin() + 1, order.end() - 1, order.end());
    }
}

// The fixture league with that season laid out, written with every file a load reads.
void WriteFullSeason(LeagueFixture& league, int games);

class CKorDoc;
class CKorView;

// The real document and view on a fixture league whose season `ScheduleFullSeason` lays out:
// the league is written, loaded, and set to the fastest play-by-play speed, every team's box
// scores and play-by-play kept or not as asked. Auto play then runs it as a user's would.
struct SeasonThroughView {
    std::unique_ptr<CKorDoc> doc;
    std::unique_ptr<CKorView> view;

    SeasonThroughView();
    ~SeasonThroughView();
    // Returns whether the load took the league.
    bool Load(LeagueFixture& league, int games, bool keepLogs);
};
