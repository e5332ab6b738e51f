/*
 * Checks the season schedules that CAutoScheduler generates: games per team, the days used, and
 * whether a seed reproduces the result. Each test builds or reads a league header, seeds the
 * random source, calls Generate and then reads the calendar back cell by cell. A cell holds a game
 * as one number, visiting team times 100 plus home team, so 102 is team 1 at team 2, and 0 is an
 * empty slot. Months and days count from 0 and month 0 is October, so month 4, day 28 would be
 * February 29.
 */
#include "season/AutoScheduler.h"
#include "model/Random.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Teams listed division by division; divisions 1 and 2 in the first conference. Group names
// are left blank, so the scheduler's defaults name them.
CLeagueHeader League(std::vector<int> divisionSizes)
{
    // Team numbers run on across the divisions: {2, 2, 1, 1} makes teams 1-2 Atlantic, 3-4
    // Central, 5 Midwest and 6 Pacific. The vector needs four entries, with 0 for an empty
    // division.
    const char* const conferences[2] = {"Eastern", "Western"};
    const char* const divisions[4] = {"Atlantic", "Central", "Midwest", "Pacific"};
    CLeagueHeader h;
    int t = 0;
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < divisionSizes[d]; ++k, ++t) {
            h.teams[t].name = "Team " + std::to_string(t + 1);
            h.teams[t].division = divisions[d];
            h.teams[t].conference = conferences[d / 2];
        }
    h.teamCount = t;
    return h;
}

struct Day {
    int month, day;
    std::vector<int> games;
};

// Days without a game are left out, so an empty list means an empty calendar, which is what a
// failed Generate must leave.
std::vector<Day> GameDays(const CAutoScheduler& s)
{
    std::vector<Day> days;
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d) {
            Day day{m, d, {}};
            for (int slot = 0; slot < kScheduleSlots && s.Game(m, d, slot) != 0; ++slot)
                day.games.push_back(s.Game(m, d, slot));
            // The loop above stops at the first empty slot, so a game behind a gap would be lost
            // from the list without this check.
            for (int slot = static_cast<int>(day.games.size()); slot < kScheduleSlots; ++slot)
                EXPECT_EQ(s.Game(m, d, slot), 0) << "a gap in the slots of " << m << "/" << d;
            if (!day.games.empty())
                days.push_back(day);
        }
    return days;
}

}  // namespace

TEST(AutoScheduler, LayoutsAndSettings)
{
    // perDay is the most games a day may hold: a quarter of the team count rounded down, but at
    // least 1, so 31 teams give 7 and 2 teams give 1. When made is false, perTeam and perDay are
    // not looked at.
    struct Case {
        std::vector<int> divisions;
        CAutoScheduler::Settings settings;
        int startMonth, startDay;
        bool made;
        int perTeam, perDay;
    };
    const CAutoScheduler::Settings standard;
    const Case cases[] = {
        {{8, 8, 8, 8}, standard, 0, 30, true, 82, 8},
        {{7, 7, 7, 7}, standard, 0, 14, true, 82, 7},
        {{5, 5, 5, 5}, standard, 0, 0, true, 82, 5},
        {{1, 1, 1, 1}, standard, 0, 0, true, 82, 1},
        {{1, 1, 0, 0}, standard, 0, 0, true, 82, 1},
        {{2, 2, 1, 1}, standard, 0, 0, true, 82, 1},
        {{7, 8, 8, 8}, standard, 0, 30, true, 82, 7},
        // A lone team in its conference has no one to top up against.
        {{1, 1, 1, 0}, standard, 0, 0, false, 0, 0},
        // A total below the fixed games is raised to them: 28 + 16 + 32.
        {{8, 8, 8, 8}, {2, 1, 1, 2}, 0, 30, true, 76, 8},
        // Fixed games beyond what a team can play (the list would far outgrow its room).
        {{8, 8, 8, 8}, {4, 4, 4, 98}, 0, 30, false, 0, 0},
        // 196 games of one a day do not fit between August and the end of September.
        {{1, 1, 1, 1}, {0, 0, 0, 98}, 10, 0, false, 0, 0},
        {{1, 1, 1, 1}, {0, 0, 0, 98}, 0, 0, true, 98, 1},
    };
    // Seeded once for the whole table, so the rows share one random stream and moving a row can
    // change the schedules of those after it.
    SeedRandom(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.divisions[0] << c.divisions[1] << c.divisions[2] << c.divisions[3] << " "
                                          << c.settings.totalGames << " from " << c.startMonth);
        const CLeagueHeader header = League(c.divisions);
        CAutoScheduler scheduler(header);
        const bool made = scheduler.Generate(c.settings, c.startMonth, c.startDay);
        EXPECT_EQ(made, c.made);
        const std::vector<Day> days = GameDays(scheduler);
        if (!made) {
            EXPECT_TRUE(days.empty());
            continue;
        }
        EXPECT_EQ(scheduler.GamesPerTeam(), c.perTeam);
        // Team numbers start at 1; element 0 stays unused.
        std::vector<int> games(header.teamCount + 1, 0);
        size_t total = 0, fullDays = 0;
        for (const Day& day : days) {
            EXPECT_LE(static_cast<int>(day.games.size()), c.perDay);
            fullDays += static_cast<int>(day.games.size()) == c.perDay;
            total += day.games.size();
            for (int code : day.games) {
                ++games[code / 100];
                ++games[code % 100];
            }
        }
        // A game counts for two teams, hence the half: 32 teams with 82 games make 1312, 31 teams
        // make 1271.
        EXPECT_EQ(total, static_cast<size_t>(header.teamCount * c.perTeam / 2));
        // The check on perDay is just an upper limit. This one makes sure that more than half of
        // the game days reach it, so a thinly spread season fails.
        EXPECT_GT(fullDays, days.size() / 2);
        for (int t = 1; t <= header.teamCount; ++t)
            EXPECT_EQ(games[t], c.perTeam) << "team " << t;
    }
}

TEST(AutoScheduler, CalendarHoldsOverSeededRuns)
{
    struct Run {
        std::vector<int> divisions;
        int startMonth, startDay;
    };
    // Two starts sit on edges: 1/29 is November 30, the last day of its month, and 4/1 is February
    // 2, right before a day that is kept free.
    const Run runs[] = {{{8, 8, 8, 8}, 0, 14}, {{7, 7, 7, 7}, 3, 20}, {{2, 2, 1, 1}, 1, 29}, {{3, 3, 3, 3}, 4, 1}};
    for (unsigned seed : {1u, 2u, 3u, 20260101u})
        for (const Run& run : runs) {
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << ", start " << run.startMonth << "/" << run.startDay);
            const CLeagueHeader header = League(run.divisions);
            CAutoScheduler scheduler(header);
            SetRunSeed(seed);
            const bool made = scheduler.Generate({}, run.startMonth, run.startDay);
            // Cleared before the assertion, because a failing ASSERT leaves the test at once and
            // the seed would stay set for later tests.
            ClearRunSeed();
            ASSERT_TRUE(made);
            const std::vector<Day> days = GameDays(scheduler);
            ASSERT_FALSE(days.empty());
            // The game days are the first playable days from the start, every one of them.
            size_t next = 0;
            for (int m = run.startMonth; m < kScheduleMonths && next < days.size(); ++m)
                for (int d = 0; d < kScheduleDays && next < days.size(); ++d) {
                    // The first argument counts months since the start. A playable day without
                    // games, or games on a day that is not playable, puts the list out of step
                    // with this walk and fails on the date.
                    if (!CAutoScheduler::Playable(m - run.startMonth, m, d, run.startDay))
                        continue;
                    ASSERT_EQ(days[next].month, m);
                    ASSERT_EQ(days[next].day, d);
                    ++next;
                }
            ASSERT_EQ(next, days.size());
            for (const Day& day : days) {
                // Fixed dates check Playable itself, on which the walk above relies: February ends
                // at the 28th and its 3rd is kept free, and November, April, June and September
                // have no 31st.
                EXPECT_FALSE(day.month == 4 && (day.day == 2 || day.day >= 28));
                EXPECT_FALSE(day.day == 30 && (day.month == 1 || day.month == 6 || day.month == 8 || day.month == 11));
                EXPECT_FALSE(day.month == run.startMonth && day.day < run.startDay);
                // insert reports false for a team already in the set, so a team with two games on
                // one day fails, at home or away.
                std::set<int> playing;
                for (int code : day.games) {
                    EXPECT_TRUE(playing.insert(code / 100).second);
                    EXPECT_TRUE(playing.insert(code % 100).second);
                }
            }
            // The same run seed replays the same season; the next run differs.
            CAutoScheduler again(header);
            SetRunSeed(seed);
            ASSERT_TRUE(again.Generate({}, run.startMonth, run.startDay));
            ClearRunSeed();
            const std::vector<Day> replay = GameDays(again);
            ASSERT_EQ(replay.size(), days.size());
            for (size_t i = 0; i < days.size(); ++i)
                EXPECT_EQ(replay[i].games, days[i].games);
            ASSERT_TRUE(again.Generate({}, run.startMonth, run.startDay));
            const std::vector<Day> next2 = GameDays(again);
            bool differs = false;
            for (size_t i = 0; i < days.size(); ++i)
                differs |= next2[i].games != days[i].games;
            EXPECT_TRUE(differs);
        }
}

// Ties the scheduler to the demo data: the same seed, default settings and an October 15 start
// must give the stored file cell for cell, empty slots included. A change in the number or order
// of random draws can break this until the file is written anew.
TEST(AutoScheduler, DemoLeagueScheduleIsItsOutput)
{
    const std::string demo = std::string(KOR_SOURCE_DIR) + "/data/demo/demo";
    CLeagueHeader header;
    ASSERT_TRUE(ReadLeagueHeaderFile(demo + ".lge", header));
    CAutoScheduler scheduler(header);
    SeedRandom(20260101);  // the demo tool's seed
    ASSERT_TRUE(scheduler.Generate({}, 0, 14));
    const std::string bytes = ReadWholeFile(demo + ".sch");
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d)
            for (int s = 0; s < kScheduleSlots; ++s)
                ASSERT_EQ(SeasonCellAt(bytes, m, d, s).code, scheduler.Game(m, d, s)) << m << "/" << d << "/" << s;
}
