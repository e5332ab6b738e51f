// A save that fails on any file it writes (a full disk, a lock) says so and what becomes of the
// games played since the last save: a later save stores them with their statistics, and a
// league closed first loads as last saved. Never a result without its statistics.
#include "LeagueInvariants.h"

#include "doc/KorDoc.h"
#include "app/Resource.h"
#include "game/GameLogs.h"
#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"
#include "reports/SavedGameList.h"
#include "support/FileSizeLimit.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/WatchedLeague.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

int PlayedGames(const CKorDoc& doc)
{
    int n = 0;
    for (int m = 0; m < CKorDoc::kMonths; ++m)
        for (int d = 0; d < CKorDoc::kDays; ++d)
            for (int s = 0; s < CKorDoc::kSlots; ++s)
                n += doc.m_nSchedule[m][d][s] != 0 && doc.m_nResults[m][d][s] != 0;
    return n;
}

struct Open {
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    explicit Open(const LeagueFixture& league)
    {
        view->SetDocument(doc.get());
        EXPECT_TRUE(league.LoadInto(*doc));
        doc->m_nPlayByPlaySpeed = 100;
    }
};

// The league loaded again holds `played` games, each with its statistics, and adds up.
void ExpectReloadHolds(const LeagueFixture& league, int played)
{
    Open again(league);
    EXPECT_EQ(PlayedGames(*again.doc), played);
    EXPECT_EQ(TeamsWhoseStatisticsMissResults(*again.doc), 0);
    LeagueLedger ledger;
    CheckLeagueInvariants(*again.doc, "the reload", false, ledger);
}

enum class Failure { Lock, FullDisk };

}  // namespace

TEST(FailedSave, EachFileOfTheSaveFailingKeepsResultsWithTheirStatistics)
{
    const struct {
        const char* extension;
        Failure failure;
    } cases[] = {{".bud", Failure::Lock},     {".dta", Failure::Lock},     {".sta", Failure::Lock},
                 {".sal", Failure::Lock},     {".fro", Failure::Lock},     {".bud", Failure::FullDisk},
                 {".dta", Failure::FullDisk}, {".sta", Failure::FullDisk}, {".sal", Failure::FullDisk}};
    for (const auto& c : cases) {
        for (const bool savedLater : {false, true}) {
            SCOPED_TRACE(std::string(c.extension) + (c.failure == Failure::Lock ? " locked" : " on a full disk") +
                         (savedLater ? ", saved later" : ", closed unsaved"));
            LeagueFixture league(4, "failing");
            league.RoundRobin(2);
            league.WriteAll();
            ScriptedPrompt prompt;
            int saved = 0, played = 0;
            {
                Open open(league);
                open.view->OnSimulateDay();
                saved = PlayedGames(*open.doc);
                ASSERT_GT(saved, 0);
                prompt.texts.clear();
                {
                    // The second day's games are played; its save fails on the file.
                    std::optional<CFileStream> lock;
                    std::optional<FileSizeLimit> limit;
                    const std::string path = league.Path(c.extension);
                    if (c.failure == Failure::Lock)
                        lock.emplace(path, CFileStream::ModeRead);
                    else
                        limit.emplace(static_cast<rlim_t>(CFileStream::LengthOf(path) - 1));
                    open.view->OnSimulateDay();
                }
                played = PlayedGames(*open.doc);
                ASSERT_GT(played, saved);
                ASSERT_FALSE(prompt.texts.empty()) << "the failed save said nothing";
                const std::string& said = prompt.texts.back();
                EXPECT_NE(said.find("The league was not saved."), std::string::npos) << said;
                EXPECT_NE(said.find("the next save stores it"), std::string::npos) << said;
                EXPECT_NE(said.find("takes it back out"), std::string::npos) << said;
                if (savedLater)
                    open.doc->SaveLeague();
            }
            // The league closed, loaded again.
            ExpectReloadHolds(league, savedLater ? played : saved);
        }
    }
}

// A disk too full for the save at a run's end says so once, not again at the end of the
// command that ran the run; the games stay in the step, and once there is room the next
// command's save keeps them.
TEST(FailedSave, ARunWhoseSaveFailsSaysSoOnceInItsCommand)
{
    LeagueFixture league(4, "filling");
    league.RoundRobin(6);
    league.WriteAll();
    ScriptedPrompt prompt;
    Open open(league);
    open.view->OnSimulateDay();
    const int saved = PlayedGames(*open.doc);
    ASSERT_GT(saved, 0);
    prompt.texts.clear();
    {
        const FileSizeLimit full(static_cast<rlim_t>(CFileStream::LengthOf(league.Path(".bud")) - 1));
        EXPECT_TRUE(open.view->OnCmdMsg(fw::Notify{ID_SIMULATE_WEEK}));
    }
    ASSERT_EQ(prompt.texts.size(), 1u) << ::testing::PrintToString(prompt.texts);
    EXPECT_NE(prompt.texts[0].find("The league was not saved."), std::string::npos) << prompt.texts[0];
    const int played = PlayedGames(*open.doc);
    EXPECT_GT(played, saved);

    prompt.texts.clear();
    EXPECT_TRUE(open.view->OnCmdMsg(fw::Notify{ID_SIMULATE_DAY}));
    EXPECT_TRUE(prompt.texts.empty()) << ::testing::PrintToString(prompt.texts);
    Open again(league);
    EXPECT_GT(PlayedGames(*again.doc), played);
    EXPECT_EQ(PlayedGames(*again.doc), PlayedGames(*open.doc));
    EXPECT_EQ(TeamsWhoseStatisticsMissResults(*again.doc), 0);
}

// Each of two commands whose saves fail the same way says so: the box is one a press, and the
// box of the command before does not stand for the next one's.
TEST(FailedSave, EachCommandWhoseSaveFailsSaysSo)
{
    LeagueFixture league(4, "full");
    league.RoundRobin(6);
    league.WriteAll();
    ScriptedPrompt prompt;
    Open open(league);
    const FileSizeLimit full(static_cast<rlim_t>(CFileStream::LengthOf(league.Path(".bud")) - 1));
    for (size_t command = 1; command <= 2; ++command) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(open.view->OnCmdMsg(fw::Notify{ID_SIMULATE_DAY}));
        ASSERT_EQ(prompt.texts.size(), command) << ::testing::PrintToString(prompt.texts);
        EXPECT_NE(prompt.texts.back().find("The league was not saved."), std::string::npos) << prompt.texts.back();
    }
    EXPECT_EQ(prompt.texts[0], prompt.texts[1]);
}

// A full disk that stops a run anywhere in a game's booking (its result, its records books, its
// box score and play-by-play) keeps the game whole or not at all: once there is room, the save
// stores every game booked with its statistics and both logs, and one box tells it.
TEST(FailedSave, AGameIsBookedWithItsRecordsAndLogsOrNotAtAll)
{
    for (const rlim_t room : {200, 1000, 3000, 8000, 20000, 60000, 150000}) {
        SCOPED_TRACE("the undo log may grow to " + std::to_string(room) + " bytes");
        LeagueFixture league(4, "booking");
        league.RoundRobin(2);
        league.WriteAll();
        ScriptedPrompt prompt;
        int played = 0;
        {
            Open open(league);
            for (int t = 0; t < kTeamTableSize; ++t)
                open.doc->m_nSaveBoxScores[t] = open.doc->m_nSavePlayByPlay[t] = 1;
            {
                const FileSizeLimit full(room);
                EXPECT_TRUE(open.view->OnCmdMsg(fw::Notify{ID_SIMULATE_WEEK}));
            }
            EXPECT_LE(prompt.texts.size(), 1u) << ::testing::PrintToString(prompt.texts);
            played = PlayedGames(*open.doc);
            open.doc->SaveLeague();
        }
        Open again(league);
        EXPECT_EQ(PlayedGames(*again.doc), played);
        EXPECT_EQ(TeamsWhoseStatisticsMissResults(*again.doc), 0);
        LeagueLedger ledger;
        CheckLeagueInvariants(*again.doc, "the reload", false, ledger);
        size_t boxed = 0, told = 0;
        for (int t = 0; t < again.doc->m_nTeamCount; ++t) {
            boxed += ReadSavedGames(league.Path(".box"), kBoxScoreStride, again.doc->m_strTeamNames[t]).size();
            told += ReadSavedGames(league.Path(".pbp"), kPlayByPlayStride, again.doc->m_strTeamNames[t]).size();
        }
        EXPECT_EQ(boxed, 2u * static_cast<size_t>(played)) << "each game in both teams' box scores";
        EXPECT_EQ(told, 2u * static_cast<size_t>(played)) << "and in their play-by-play";
    }
}

// A press whose own change fails after the games of its run were booked (each game a unit of
// its own, the press going on afresh after them) takes back its own part alone: the document
// keeps what the league holds then, so the next save writes no standings or statistics without
// games whose results the schedule holds. Games owed to the save since an earlier press make
// the press keep a copy at its start, one that lacks its run's games.
TEST(FailedSave, APressFailingAfterItsGamesKeepsTheirStatisticsWithTheirResults)
{
    LeagueFixture league(4, "outer");
    league.RoundRobin(6);
    league.WriteAll();
    ScriptedPrompt prompt;
    Open open(league);
    const auto budgets = static_cast<rlim_t>(CFileStream::LengthOf(league.Path(".bud")) - 1);
    {
        const FileSizeLimit full(budgets);  // the first day is owed to the next save
        open.view->OnSimulateDay();
    }
    const int owed = PlayedGames(*open.doc);
    ASSERT_GT(owed, 0);
    int played = 0;
    {
        const CLeagueJournal::Unit press;
        {
            const FileSizeLimit full(budgets);
            open.view->OnSimulateDay();
        }
        played = PlayedGames(*open.doc);
        ASSERT_GT(played, owed);
        // The press's own change after the games: the undo log has no room to note it.
        FailAScheduleChangeForWantOfRoom(league.Path(""));
        EXPECT_TRUE(open.doc->TakeBackFailedUnit());
    }
    EXPECT_EQ(PlayedGames(*open.doc), played);
    open.doc->SaveChanges();
    ExpectReloadHolds(league, played);
}

