#include "PlayoffFixture.h"

#include "framework/Dialog.h"
#include "season/PlayoffResultsDlg.h"

#include <gtest/gtest.h>

namespace {

// Counts the Playoff Results dialogs run modally (none shows) and keeps the last report.
struct ResultsDialogs {
    int shown = 0;
    std::vector<std::string> lastReport;
    ResultsDialogs()
    {
        fw::SetModalScript([this](fw::Dialog& d) {
            if (auto* dlg = dynamic_cast<CPlayoffResultsDlg*>(&d)) {
                ++shown;
                lastReport = dlg->ReportLines();
                return fw::IDOK;
            }
            return LeaveScheduleWithItsButton(d);
        });
    }
    ~ResultsDialogs() { fw::SetModalScript(nullptr); }
};

// A final (team 17 at team 1 in games 1 and 2) with four games played, two won by each side.
PlayoffLeague& FinalAtTwoAll(PlayoffLeague& league)
{
    league.StartPlayoffs();
    auto scores = std::make_shared<int>(0);
    league.PlayAll(
        [scores](int visitor, int) {
            ++*scores;
            const bool team1Wins = *scores % 2 == 1;
            return (visitor == 1) == team1Wins ? std::pair{100, 90} : std::pair{90, 100};
        },
        4);
    return league;
}

}  // namespace

TEST(PlayoffGames, TheFinalBuzzerStoresTheScoreAndTheSeriesWins)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    league.StartPlayoffs();
    CKorDoc& doc = *league.doc;
    ASSERT_EQ(doc.m_nMonth, 12);
    ASSERT_EQ(doc.m_nDay, 0);

    league.view->m_nScore[1] = 98;   // team 17
    league.view->m_nScore[2] = 101;  // team 1, at home
    ASSERT_TRUE(league.view->EndPlayoffGame());
    CPlayoffCell cell = PlayoffCellAt(league.Schedule(), 0, 0);
    EXPECT_EQ(cell.visitor, 17);
    EXPECT_EQ(cell.visitorPoints, 98);
    EXPECT_EQ(cell.visitorWins, 0);
    EXPECT_EQ(cell.home, 1);
    EXPECT_EQ(cell.homePoints, 101);
    EXPECT_EQ(cell.homeWins, 1);
    // The season grid is untouched and the file keeps its length.
    EXPECT_EQ(league.Schedule().size(), 72718u);
    EXPECT_EQ(league.Schedule().substr(0, 10), "102 100090");

    // Game 2: the wins before it come from game 1.
    doc.m_nDay = 1;
    league.view->m_nScore[1] = 110;
    league.view->m_nScore[2] = 100;
    ASSERT_TRUE(league.view->EndPlayoffGame());
    cell = PlayoffCellAt(league.Schedule(), 1, 0);
    EXPECT_EQ(cell.visitorWins, 1);
    EXPECT_EQ(cell.homeWins, 1);
}

TEST(PlayoffGames, AGameThatIsNotTheOpenOneIsNotStored)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    league.StartPlayoffs();
    CKorDoc& doc = *league.doc;
    doc.m_nDay = 2;  // game 3, while game 1 is still open
    doc.m_nAutoPlay = 1;
    doc.m_strVisitorTeam = "Team 1";
    doc.m_strHomeTeam = "Team 17";
    const std::string before = league.Schedule();
    league.view->m_nScore[1] = 100;
    league.view->m_nScore[2] = 90;

    ScriptedPrompt prompt;
    EXPECT_FALSE(league.view->EndPlayoffGame());
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0],
              "The result of Team 1 @ Team 17 could not be stored: the game is no longer open in the playoff "
              "schedule.\n\nThe game was not recorded and auto play has stopped.\n\nThe games played before it are kept: the "
              "next save stores them.");
    EXPECT_EQ(league.Schedule(), before);
    EXPECT_EQ(doc.m_nAutoPlay, 0);
    EXPECT_EQ(doc.m_nDay, 2);
}

// The results of a round are a pause: auto play that was on goes on once they are closed, and
// auto play that was off stays off.
TEST(PlayoffGames, ACompletedRoundShowsThePlayoffResultsAndAutoPlayGoesOn)
{
    for (int autoPlay : {1, 0}) {
        PlayoffLeague league(32, "2 teams per conference", "4 of 7", "4 of 7", "None", "None");
        league.StartPlayoffs();
        league.PlayAll(FavouriteWins, 8);
        CKorDoc& doc = *league.doc;
        doc.m_nAutoPlay = autoPlay;
        doc.m_bAutoPlayRequested = autoPlay == 1;

        ResultsDialogs dialogs;
        ScriptedPrompt prompt;
        league.view->FinishPlayoffSetUp(true, false);
        EXPECT_EQ(dialogs.shown, 1) << autoPlay;
        EXPECT_EQ(dialogs.lastReport.front(), "Team 9 23-8 at Team 1 31-0") << autoPlay;
        EXPECT_EQ(doc.m_nAutoPlay, autoPlay);
        EXPECT_EQ(doc.m_bAutoPlayRequested, autoPlay == 1);
        EXPECT_TRUE(prompt.texts.empty()) << autoPlay;
    }
}

TEST(PlayoffGames, ThePlayoffsOverWithAChampionStopAutoPlayQuietly)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    league.StartPlayoffs();
    league.PlayAll(FavouriteWins);
    CKorDoc& doc = *league.doc;
    doc.m_nAutoPlay = 1;
    doc.m_bAutoPlayRequested = true;
    league.view->m_strScreenText = "The playoffs have ended.\n";

    ResultsDialogs dialogs;
    ScriptedPrompt prompt;
    league.view->FinishPlayoffSetUp(true, true);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(dialogs.lastReport[dialogs.lastReport.size() - 4], "Team 1 win the fixture league championship");
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_EQ(doc.m_nAutoPlay, 0);
    EXPECT_FALSE(doc.m_bAutoPlayRequested);
    EXPECT_EQ(league.view->m_strScreenText, "The playoffs have ended.\n");
}

// A series whose remaining games were lost from the grid can never be decided: the playoffs
// stop there with a message instead of ending as if they had a champion.
TEST(PlayoffGames, ASeriesThatCanNeverBeDecidedStopsWithAMessage)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    FinalAtTwoAll(league);
    for (int row = 4; row < 7; ++row)
        WritePlayoffCell(league.Path(".sch"), row, 0, CPlayoffCell());
    // Nothing is left to play.
    EXPECT_TRUE(league.PlayAll(FavouriteWins).empty());

    CKorDoc& doc = *league.doc;
    doc.m_nAutoPlay = 1;
    doc.m_bAutoPlayRequested = true;
    ResultsDialogs dialogs;
    ScriptedPrompt prompt;
    league.view->FinishPlayoffSetUp(true, true);
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0],
              "The playoffs cannot go on: the series Team 17 - Team 1 of round 1 has no game left to play and no "
              "winner.\nThe playoff section of the schedule file may be damaged.\n\nAuto play has stopped.");
    EXPECT_EQ(league.view->m_strScreenText,
              "The playoffs have stopped without a champion:\nthe series Team 17 - Team 1 of round 1 has no game "
              "left to play and no winner.");
    EXPECT_EQ(doc.m_nAutoPlay, 0);
    EXPECT_FALSE(doc.m_bAutoPlayRequested);
    EXPECT_EQ(dialogs.shown, 1);
}

TEST(PlayoffGames, ADamagedPlayoffHeaderStopsWithAMessage)
{
    PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
    league.StartPlayoffs();
    WritePlayoffRoundState(league.Path(".sch"), 3, 1);  // round 3 of a one-round playoff
    ResultsDialogs dialogs;
    ScriptedPrompt prompt;
    league.view->FinishPlayoffSetUp(false, true);
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find("the playoff section names round 3 of 1 rounds"), std::string::npos);
    EXPECT_EQ(dialogs.shown, 0);
}
