#pragma once
#include "LeagueFixture.h"

#include <algorithm>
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
