// Simulate Day, Week and Month over the demo league's schedule: how far one press plays, from
// every day of the season, whether or not a game falls on the stop date.
#include "doc/KorDoc.h"
#include "model/Random.h"
#include "season/NextGame.h"
#include "support/DemoFolder.h"
#include "support/ModalDialogs.h"
#include "support/ScriptedPrompt.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

using Date = std::pair<int, int>;  // month index, day index

// The calendar date of a season's day: month index 0 is October of the season's year.
std::chrono::sys_days CalendarDay(int seasonYear, Date date)
{
    const int month = date.first < 3 ? date.first + 10 : date.first - 2;
    const int year = date.first < 3 ? seasonYear : seasonYear + 1;
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                                          std::chrono::day(unsigned(date.second + 1))};
    EXPECT_TRUE(ymd.ok()) << date.first << "/" << date.second;
    return std::chrono::sys_days{ymd};
}

// What one press from `start` should play, by the calendar: that day; seven days; up to the same
// day a month on.
bool WithinSpan(int span, int seasonYear, Date start, Date game)
{
    switch (span) {
    case CKorView::kSimulateDay: return game == start;
    case CKorView::kSimulateWeek:
        return game >= start && CalendarDay(seasonYear, game) - CalendarDay(seasonYear, start) < std::chrono::days{7};
    default: return game >= start && game < Date{start.first + 1, start.second};
    }
}

const char* SpanName(int span)
{
    return span == CKorView::kSimulateDay ? "Day" : span == CKorView::kSimulateWeek ? "Week" : "Month";
}

// The demo league loaded into a document and a view without windows, at full speed.
struct DemoLeague {
    DemoFolder demo;
    ScriptedPrompt prompt;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();

    DemoLeague()
    {
        view->SetDocument(doc.get());
        doc->m_strDataFolder = demo.Folder();
        doc->SetLeagueName("demo");
        if (!doc->LoadOpenLeague())
            ADD_FAILURE() << "the demo league did not load";
        doc->m_nPlayByPlaySpeed = 100;
    }

    // Days of the season with games, and how many.
    std::map<Date, int> GameDays() const
    {
        std::map<Date, int> days;
        for (int m = 0; m < 12; ++m)
            for (int d = 0; d < 31; ++d)
                for (int s = 0; s < 16; ++s)
                    if (doc->m_nSchedule[m][d][s] > 0)
                        ++days[{m, d}];
        return days;
    }

    // Played games by day.
    std::map<Date, int> PlayedDays() const
    {
        std::map<Date, int> days;
        for (int m = 0; m < 12; ++m)
            for (int d = 0; d < 31; ++d)
                for (int s = 0; s < 16; ++s)
                    if (doc->m_nSchedule[m][d][s] > 0 && doc->m_nResults[m][d][s] != 0)
                        ++days[{m, d}];
        return days;
    }
};

// The days `span` should play from `start`, with their games.
std::map<Date, int> Expected(const std::map<Date, int>& gameDays, int span, int seasonYear, Date start)
{
    std::map<Date, int> expected;
    for (const auto& [date, games] : gameDays)
        if (WithinSpan(span, seasonYear, start, date))
            expected[date] = games;
    return expected;
}

std::map<Date, int> Difference(const std::map<Date, int>& after, const std::map<Date, int>& before)
{
    std::map<Date, int> played;
    for (const auto& [date, games] : after) {
        const auto was = before.find(date);
        if (const int n = games - (was == before.end() ? 0 : was->second); n > 0)
            played[date] = n;
    }
    return played;
}

}  // namespace

// From every day of the schedule and for each span, the next-game search and the stop test run
// as the play loop runs them, with each game marked played instead of played through.
TEST(SimulateSpan, FromEveryDayOfTheDemoScheduleEachSpanPlaysItsDays)
{
    DemoLeague league;
    CKorDoc& doc = *league.doc;
    const std::map<Date, int> gameDays = league.GameDays();
    ASSERT_GT(gameDays.size(), 150u);
    for (const int span : {CKorView::kSimulateDay, CKorView::kSimulateWeek, CKorView::kSimulateMonth})
        for (const auto& [start, startGames] : gameDays) {
            SCOPED_TRACE(testing::Message() << SpanName(span) << " from " << start.first << "/" << start.second);
            for (int m = 0; m < 12; ++m)
                for (int d = 0; d < 31; ++d)
                    for (int s = 0; s < 16; ++s)
                        doc.m_nResults[m][d][s] = doc.m_nSchedule[m][d][s] > 0 && Date{m, d} < start ? 1 : 0;
            doc.m_bSeasonOver = false;
            doc.FindNextGame();
            ASSERT_EQ(Date(doc.m_nMonth, doc.m_nDay), start);
            int stopDay = -1, stopMonth = -1;
            CKorView::ComputeStopDate(span, doc.m_nDay, doc.m_nMonth, stopDay, stopMonth);
            std::map<Date, int> played;
            while (!doc.m_bSeasonOver && !ReachesStopDate(doc.m_nMonth, doc.m_nDay, stopMonth, stopDay)) {
                ++played[{doc.m_nMonth, doc.m_nDay}];
                doc.m_nResults[doc.m_nMonth][doc.m_nDay][doc.m_nGameSlot] = 1;
                doc.FindNextGame();
            }
            EXPECT_EQ(played, Expected(gameDays, span, doc.m_nSeasonYear, start));
        }
}

// The commands themselves, pressed one after another through a whole season: each press plays
// its span from the next game's date and leaves the first game after it set up.
TEST(SimulateSpan, PressedThroughTheDemoSeasonEachPressPlaysItsSpan)
{
    for (const int span : {CKorView::kSimulateDay, CKorView::kSimulateWeek, CKorView::kSimulateMonth}) {
        SetRunSeed(2026);
        DemoLeague league;
        CKorDoc& doc = *league.doc;
        const std::map<Date, int> gameDays = league.GameDays();
        int presses = 0;
        for (std::map<Date, int> before; !(league.PlayedDays() == gameDays);) {
            const Date start{doc.m_nMonth, doc.m_nDay};
            SCOPED_TRACE(testing::Message() << SpanName(span) << " from " << start.first << "/" << start.second);
            ASSERT_LE(++presses, int(gameDays.size()));
            switch (span) {
            case CKorView::kSimulateDay: league.view->OnSimulateDay(); break;
            case CKorView::kSimulateWeek: league.view->OnSimulateWeek(); break;
            default: league.view->OnSimulateMonth(); break;
            }
            const std::map<Date, int> after = league.PlayedDays();
            ASSERT_EQ(Difference(after, before), Expected(gameDays, span, doc.m_nSeasonYear, start));
            EXPECT_EQ(doc.m_nAutoPlay, 0);
            before = after;
        }
        EXPECT_TRUE(league.prompt.texts.empty()) << league.prompt.texts.front();
    }
    ClearRunSeed();
}

// With Exhibition Game chosen, each Simulate command says it cannot: it plays nothing and does
// not open the exhibition's team choice in its stead.
TEST(SimulateSpan, InExhibitionModeEachCommandSaysItCannot)
{
    DemoLeague league;
    CKorDoc& doc = *league.doc;
    doc.m_gameType = GameType::Exhibition;
    int dialogs = 0;
    ModalScript script([&](fw::Dialog&) {
        ++dialogs;
        return int(fw::IDCANCEL);
    });
    const std::string refusal = "The game type is Exhibition Game, which plays no schedule.\nTo simulate, choose "
                                "League Game or Single Team Schedule in Game > Type.";
    league.view->OnSimulateDay();
    league.view->OnSimulateWeek();
    league.view->OnSimulateMonth();
    EXPECT_EQ(league.prompt.texts, std::vector<std::string>(3, refusal));
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(league.PlayedDays().empty());
    EXPECT_EQ(doc.m_nAutoPlay, 0);
    EXPECT_EQ(doc.m_gameType, GameType::Exhibition);
}
