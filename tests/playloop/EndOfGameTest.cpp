/*
 * Runs CKorView::EndGame on a finished game and checks what reaches the league files, the document
 * and the engine's line score. A test takes a fresh GameDayFixture, changes the game type, the
 * period or the schedule file, calls EndGame and compares. A league game books its result,
 * records, logs and statistics. An exhibition, or a game whose result cannot be stored, books
 * nothing and stops auto play.
 */
#include "GameDayFixture.h"

#include "platform/Fields.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace {
// Cuts one game's cell out of the season schedule's bytes; substr throws when the file is too
// short to reach that cell.
std::string Cell(const std::string& schedule, int m, int d, int s)
{
    return schedule.substr(SeasonCellOffset(m, d, s), kScheduleCellSize);
}
}  // namespace

TEST(EndOfGame, LeagueGameStoresTheResultAfterTheGameCode)
{
    GameDayFixture f;
    f.doc->m_nSavePlayByPlay[GameDayFixture::kHome] = 1;
    f.doc->m_nSaveBoxScores[GameDayFixture::kVisitor] = 1;
    f.view->EndGame();

    // The cell is ten characters: the game code 312, then the result packed as 98 * 1000 + 101 =
    // 98101, the same number m_nResults holds.
    EXPECT_EQ(Cell(ReadWholeFile(f.Path(".sch")), 1, 4, 3), "312 98101 ");
    EXPECT_EQ(f.doc->m_nResults[1][4][3], 98101);
    EXPECT_TRUE(f.view->m_bGameOver);
    const std::string& text = f.view->m_strScreenText;
    EXPECT_EQ(text.substr(text.size() - 24), "*** End of the Game ***\n");
    // Records, both logs and the statistics were booked.
    EXPECT_FALSE(f.IsBlank(".rec", 0, 33000));
    EXPECT_FALSE(f.IsBlank(".all", 0, 33000));
    EXPECT_EQ(ReadWholeFile(f.Path(".pbp")).substr(0, 16), "1               ");
    EXPECT_EQ(ReadWholeFile(f.Path(".box")).substr(0, 16), "1               ");
    EXPECT_EQ(f.League(GameDayFixture::kVisitor, 1).season.games, 1);
    // Row 701 + team index holds a team's own totals, so the host's is row 712.
    EXPECT_EQ(f.doc->m_League.players[701 + GameDayFixture::kHome].season.games, 1);
}

TEST(EndOfGame, ExhibitionWritesNothingAndStopsAutoPlay)
{
    GameDayFixture f;
    f.doc->m_gameType = GameType::Exhibition;
    f.doc->m_nAutoPlay = 1;
    // Both keep options are on, so logs left unchanged are due to the game type and not to a
    // missing option.
    f.doc->m_nSavePlayByPlay[GameDayFixture::kVisitor] = 1;
    f.doc->m_nSaveBoxScores[GameDayFixture::kHome] = 1;
    const char* const files[] = {".sch", ".rec", ".all", ".pbp", ".box"};
    std::string before[5];
    for (int i = 0; i < 5; ++i)
        before[i] = ReadWholeFile(f.Path(files[i]));
    f.view->EndGame();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ReadWholeFile(f.Path(files[i])), before[i]) << files[i];
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_TRUE(f.view->m_bGameOver);
    EXPECT_EQ(f.doc->m_nResults[1][4][3], 0);
    EXPECT_EQ(f.League(GameDayFixture::kVisitor, 1).season.games, 0);
}

TEST(EndOfGame, LineScoreFollowsThePeriodAtTheBuzzer)
{
    // Sides count from 1 as in the engine's line score, so entry 0 of each expected array is
    // filler.
    struct Case {
        int period;
        int visitorFourth;  // what the driver left in the visitor's fourth-quarter entry
        int expectFourth[3];
        int expectOvertime[3];
    };
    // Periods 1..3: visitor 20 + 25 + 22, home 30 + 20 + 25. Scores 98 and 101.
    const Case cases[] = {
        {5, 0, {0, 31, 26}, {0, 0, 0}},    // decided in regulation
        {6, 0, {0, 0, 20}, {0, 31, 6}},    // overtime after a scoreless visitor fourth quarter
        {7, 11, {0, 11, 20}, {0, 20, 6}},  // two overtimes
    };
    // The last period played gets the score less the earlier periods. In regulation the visitor's
    // fourth is 98 - 67 = 31 and the home side's 101 - 75 = 26. After a home fourth of 20,
    // overtime is 101 - 95 = 6.
    for (const Case& c : cases) {
        GameDayFixture f;
        // A reference into the engine, so what EndGame writes shows up in ls.
        int(&ls)[3][6] = f.Game().m_lineScore;
        ls[1][1] = 20, ls[1][2] = 25, ls[1][3] = 22;
        ls[2][1] = 30, ls[2][2] = 20, ls[2][3] = 25;
        if (c.period > 5) {
            ls[1][4] = c.visitorFourth;
            ls[2][4] = 20;
        }
        f.Game().m_nPeriod = c.period;
        f.view->EndGame();
        for (int side = 1; side <= 2; ++side) {
            EXPECT_EQ(ls[side][4], c.expectFourth[side]) << "period " << c.period << " side " << side;
            EXPECT_EQ(ls[side][5], c.expectOvertime[side]) << "period " << c.period << " side " << side;
        }
    }
}

TEST(EndOfGame, MissingScheduleStopsAutoPlayWithAMessageAndBooksNothing)
{
    GameDayFixture f;
    ScriptedPrompt prompt;
    // The fixture has already created the schedule, so it has to be removed here, before EndGame
    // looks for the game's cell.
    CFileStream::Remove(f.Path(".sch"));
    f.doc->m_nAutoPlay = 1;
    EXPECT_NO_THROW(f.view->EndGame());
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find("auto play has stopped"), std::string::npos);
    EXPECT_EQ(f.doc->m_nResults[1][4][3], 0);  // found again by the next search
    EXPECT_EQ(f.League(GameDayFixture::kVisitor, 1).season.games, 0);
    EXPECT_TRUE(f.IsBlank(".rec"));
}

TEST(EndOfGame, PlayoffGameWhoseResultCannotBeStoredBooksNothing)
{
    // No playoff section in the schedule file: the playoff result has nowhere to go.
    GameDayFixture f;
    ScriptedPrompt prompt;
    f.doc->m_gameType = GameType::Playoffs;
    f.doc->m_nMonth = 12;
    f.doc->m_nDay = 0;
    f.doc->m_nGameSlot = 2;
    f.doc->m_nAutoPlay = 1;
    // Read before EndGame, so the comparison covers the whole file and would catch a result
    // written into some other cell.
    const std::string schedule = ReadWholeFile(f.Path(".sch"));
    EXPECT_NO_THROW(f.view->EndGame());
    EXPECT_EQ(ReadWholeFile(f.Path(".sch")), schedule);
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_EQ(prompt.texts.size(), 1u);
    EXPECT_TRUE(f.IsBlank(".rec"));
    // Both blocks are checked, because a playoff game booked as a season game would be just as
    // wrong.
    EXPECT_EQ(f.League(GameDayFixture::kHome, 2).playoff.games, 0);
    EXPECT_EQ(f.League(GameDayFixture::kHome, 2).season.games, 0);
}
