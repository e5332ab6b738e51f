#include "GameDayFixture.h"

#include "game/GameLogs.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/FileWork.h"
#include "platform/LeagueJournal.h"
#include "support/FileFaults.h"
#include "support/GameFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

TEST(GameLogs, PlayByPlayRecordsFollowOneAnotherAtTheirStride)
{
    GameDayFixture f;
    f.doc->m_nSavePlayByPlay[GameDayFixture::kVisitor] = 1;
    CGameEngine& g = f.Game();
    g.m_strPlayByPlay[0] = "Jump Ball\n";
    g.m_strPlayByPlay[1] = "Player 1 scores";
    g.m_nLastLine = 2;
    f.view->m_strScreenText = "*** End of the Game ***\n";
    f.view->m_bGameOver = true;
    WriteGameLog(*f.view, &CKorView::SavePlayByPlay);

    std::string b = ReadWholeFile(f.Path(".pbp"));
    EXPECT_EQ(b.substr(0, 16), "1               ");
    EXPECT_EQ(b.substr(49, 46), "1   4   Visitors        98 Hosts           101");
    EXPECT_EQ(b.substr(95, 400), TextField("Jump Ball\n", 400));
    EXPECT_EQ(b.substr(495, 400), TextField("Player 1 scores", 400));
    // The last line: the screen text, a line break and the final score line, whose clock shows
    // the fourth quarter run out (the engine has turned to period 5 already).
    EXPECT_EQ(b.substr(895, 400), TextField("*** End of the Game ***\n\n4th         0:00\nVisitors 98 Hosts 101\n", 400));
    EXPECT_EQ(b.size(), 95u + 3 * 400 + 200000);

    WriteGameLog(*f.view, &CKorView::SavePlayByPlay);
    b = ReadWholeFile(f.Path(".pbp"));
    EXPECT_EQ(b.substr(0, 16), "2               ");
    EXPECT_EQ(b.substr(100049, 8), "1   4   ");
}

// A booking takes a log's room from what the last game's fill left, without opening the log, while
// nothing of the program has used it since; its fill then finds the log as it was left or writes
// nothing (a program that ignores the lock changed it), and the next booking reads it anew.
TEST(GameLogs, AFillWritesOnlyInALogAsTheLastFillLeftIt)
{
    GameDayFixture f;
    f.doc->m_nSavePlayByPlay[GameDayFixture::kVisitor] = 1;
    f.Game().m_nLastLine = 1;
    f.view->m_bGameOver = true;
    WriteGameLog(*f.view, &CKorView::SavePlayByPlay);
    WriteBytesAt(f.Path(".pbp"), 0, "7");  // another program's count, the length as left
    const std::string changed = ReadWholeFile(f.Path(".pbp"));
    EXPECT_THROW(WriteGameLog(*f.view, &CKorView::SavePlayByPlay), CFileException);
    EXPECT_TRUE(ReadWholeFile(f.Path(".pbp")) == changed) << "the fill wrote nothing";
    WriteBytesAt(f.Path(".pbp"), 0, "1");
    WriteGameLog(*f.view, &CKorView::SavePlayByPlay);
    const std::string b = ReadWholeFile(f.Path(".pbp"));
    EXPECT_EQ(b.substr(0, 16), "2               ");
    EXPECT_EQ(b.substr(100049, 8), "1   4   ");
}

// A booking goes on from the last one's room while that one's fill has not run yet (it runs
// beside the next game): the records land in the order booked as the fills run. A booking
// dropped unfilled (its game taken back) leaves nothing to go on from: the next reads the log.
TEST(GameLogs, BookingsGoOnFromFillsNotYetRunButNotFromOnesDropped)
{
    GameDayFixture f;
    f.doc->m_nSavePlayByPlay[GameDayFixture::kVisitor] = 1;
    f.Game().m_nLastLine = 1;
    f.view->m_bGameOver = true;
    const auto book = [&f](int visitorPoints, std::vector<LogFill>& fills) {
        f.view->m_nScore[1] = visitorPoints;
        f.view->SavePlayByPlay(fills);
    };
    std::vector<LogFill> fills;
    book(90, fills);
    fills.back().fill();
    {
        std::vector<LogFill> dropped;
        book(11, dropped);
    }
    fills.clear();
    for (int points : {91, 92, 93})
        book(points, fills);
    for (LogFill& fill : fills)
        fill.fill();
    const std::string b = ReadWholeFile(f.Path(".pbp"));
    EXPECT_EQ(b.substr(0, 16), "4               ");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b.substr(static_cast<size_t>(kGameLogFirstRecord + i * kPlayByPlayStride + 8), 18),
                  "Visitors        9" + std::to_string(i))
            << i;
}

// A game kept has its logs whichever write fails. Its fill refused by a full disk runs again
// once room is made, before its log is next changed (the next game's booking) and before the
// league commits; a step taken back takes its game back, and the fill with it (but not a league
// of the same name in another folder, let go).
TEST(GameLogs, AFillTheDiskRefusedRunsAgainBeforeItsLogChangesOrIsStored)
{
    enum class Then { NextBooking, Commit, StepTakenBack, NamesakeLetGo };
    for (const Then then : {Then::NextBooking, Then::Commit, Then::StepTakenBack, Then::NamesakeLetGo}) {
        SCOPED_TRACE(static_cast<int>(then));
        GameDayFixture f;
        f.doc->m_nSavePlayByPlay[GameDayFixture::kVisitor] = 1;
        f.Game().m_nLastLine = 1;
        f.view->m_bGameOver = true;
        const std::string base = f.Path("");
        int owner = 0;
        ASSERT_TRUE(CLeagueJournal::Take(&owner, base));
        ScriptedPrompt prompt;
        // A game booked and kept; its fill, posted, runs at once outside a run.
        const auto book = [&f](int visitorPoints) {
            std::vector<LogFill> fills;
            const CLeagueJournal::Unit booking(false);
            f.view->m_nScore[1] = visitorPoints;
            f.view->SavePlayByPlay(fills);
            return fills;
        };
        const auto fill = [](std::vector<LogFill> fills) {
            for (LogFill& f : fills)
                CFileWork::Post(f.path, std::move(f.fill), CFileWork::Kind::Fill);
        };
        const auto play = [&](int visitorPoints) { fill(book(visitorPoints)); };
        {
            std::vector<LogFill> fills = book(90);
            const FileFaults full(FileFaults::Mode::FromThen, 1);
            fill(std::move(fills));
        }
        EXPECT_EQ(ParseIntField(ReadWholeFile(f.Path(".pbp")).substr(0, 16)), 0) << "the disk took the fill";
        std::vector<int> kept;  // the visitor's points of each game the log keeps
        switch (then) {
        case Then::NextBooking:
            play(91);
            kept = {90, 91};
            break;
        case Then::Commit:
            CLeagueJournal::Commit(base, {}, {".pbp"});
            kept = {90};
            break;
        case Then::StepTakenBack: {
            {
                const FileFaults once(FileFaults::Mode::Once, 1);
                EXPECT_THROW(WriteSeasonCell(f.Path(".sch"), 1, 4, 3, 312, 90101), CFileException);
            }
            EXPECT_EQ(CLeagueJournal::TakeBackFailed(base), CLeagueJournal::TakenBack::Step);
            play(91);
            kept = {91};
            break;
        }
        case Then::NamesakeLetGo: {
            TempDir elsewhere;
            int other = 0;
            ASSERT_TRUE(CLeagueJournal::Take(&other, elsewhere.File("lg")));
            CLeagueJournal::Let(&other);
            play(91);
            kept = {90, 91};
            break;
        }
        }
        const std::string b = ReadWholeFile(f.Path(".pbp"));
        EXPECT_EQ(ParseIntField(b.substr(0, 16)), static_cast<int>(kept.size()));
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(b.substr(kGameLogFirstRecord + i * kPlayByPlayStride + 8, 19),
                      "Visitors        " + std::to_string(kept[i]) + " ")
                << i;
        CLeagueJournal::Let(&owner);
    }
}

TEST(GameLogs, NothingIsWrittenWithoutAKeepOption)
{
    GameDayFixture f;
    f.doc->m_nSavePlayByPlay[0] = 1;  // another team's option
    f.doc->m_nSaveBoxScores[0] = 1;
    WriteGameLog(*f.view, &CKorView::SavePlayByPlay);
    WriteGameLog(*f.view, &CKorView::SaveBoxScore);
    EXPECT_TRUE(f.IsBlank(".pbp"));
    EXPECT_TRUE(f.IsBlank(".box"));
    EXPECT_EQ(ReadWholeFile(f.Path(".pbp")).size(), 100000u);
    EXPECT_EQ(ReadWholeFile(f.Path(".box")).size(), 10000u);
}

// The file keeps 249 lines: a longer log keeps its first 248 and the final line, and the game's
// own log stays as it was.
TEST(GameLogs, LongAndFullLogsKeepTheirFirst248LinesAndTheFinalOne)
{
    for (int last : {248, 249, 300, CGameEngine::kPlayByPlayLines}) {
        GameDayFixture f;
        f.doc->m_nSavePlayByPlay[GameDayFixture::kHome] = 1;
        f.view->m_strScreenText = "*** End of the Game ***\n";
        f.view->m_bGameOver = true;
        CGameEngine& g = f.Game();
        for (int i = 0; i < CGameEngine::kPlayByPlayLines; ++i)
            g.m_strPlayByPlay[i] = "line " + std::to_string(i);
        g.m_nLastLine = last;  // a full log has no place left for the final line
        WriteGameLog(*f.view, &CKorView::SavePlayByPlay);
        const std::string b = ReadWholeFile(f.Path(".pbp"));
        EXPECT_EQ(b.size(), 95u + 249 * 400 + 200000) << last;
        EXPECT_EQ(b.substr(95 + 247 * 400, 400), TextField("line 247", 400)) << last;
        EXPECT_EQ(b.substr(95 + 248 * 400, 400),
                  TextField("*** End of the Game ***\n\n4th         0:00\nVisitors 98 Hosts 101\n", 400))
            << last;
        EXPECT_EQ(g.m_strPlayByPlay[247], "line 247");
        if (last > 248) {
            EXPECT_EQ(g.m_strPlayByPlay[248], "line 248") << last;
        }
        EXPECT_EQ(g.m_strPlayByPlay[CGameEngine::kPlayByPlayLines - 1], "line 399");
    }
}

TEST(GameLogs, CountsAreBoundedByWhatTheFileHolds)
{
    struct Case {
        const char* count;
        int expectSlot;  // record index the game goes to
    };
    // A fresh 100,000-byte file has room for the first game only; a damaged count cannot send
    // the write far past the end.
    const Case cases[] = {{"", 0}, {"0", 0}, {"-5", 0}, {"99999999999999", 0}, {"3", 0}};
    TempDir dir;
    const std::string path = dir.File("lg.pbp");
    const std::string line = "Jump Ball";
    for (const Case& c : cases) {
        std::string bytes(100000, ' ');
        PutText(bytes, 0, c.count, 16);
        WriteWholeFile(path, bytes);
        AppendPlayByPlay(path, CGameLogHeader{}, &line, 1);
        const std::string b = ReadWholeFile(path);
        EXPECT_EQ(b.substr(0, 16), IntField(c.expectSlot + 1, 16)) << c.count;
        EXPECT_EQ(b.size(), 49u + 46 + 400 + 200000) << c.count;
    }
    // The count takes all 16 characters: 15 games stored read as 15, not 1.
    const std::string boxPath = dir.File("lg.box");
    std::string bytes(49 + 16 * 3000 + 5210, ' ');
    PutText(bytes, 0, "              15", 16);
    WriteWholeFile(boxPath, bytes);
    CPlayer players[31];
    CPlayerGameLine lines[31];
    AppendBoxScore(boxPath, CGameLogHeader{1, 4, "V", 1, "H", 2}, players, lines, 0, 1);
    const std::string b = ReadWholeFile(boxPath);
    EXPECT_EQ(b.substr(0, 16), "16              ");
    EXPECT_EQ(b.substr(49 + 15 * 3000, 8), "1   4   ");
}

TEST(GameLogs, BoxScoreLinesAndTeamIndexes)
{
    GameDayFixture f;
    f.doc->m_nSaveBoxScores[GameDayFixture::kHome] = 1;
    CGameEngine& g = f.Game();
    CPlayerGameLine& a = g.m_pLines[1];
    a.seconds = 30;
    CPlayerGameLine& b = g.m_pLines[2];
    b = CPlayerGameLine();
    b.seconds = 31;
    b.twosMade = 4, b.twosAttempted = 9, b.freeThrowsMade = 3, b.freeThrowsAttempted = 4;
    b.threesMade = 1, b.threesAttempted = 3, b.offensiveRebounds = 2, b.defensiveRebounds = 5;
    b.assists = 6, b.steals = 1, b.turnovers = 2, b.blocks = 0, b.fouls = 4;
    WriteGameLog(*f.view, &CKorView::SaveBoxScore);

    const std::string box = ReadWholeFile(f.Path(".box"));
    const size_t line1 = 49 + 46;
    EXPECT_EQ(box.substr(line1, 16), "Player 1        ");
    EXPECT_EQ(box.substr(line1 + 16, 4), "0   ");
    EXPECT_EQ(box.substr(line1 + 72 + 16, 56), "1   4   9   3   4   1   3   2   5   6   1   2   0   4   ");
    EXPECT_EQ(box.substr(line1 + 30 * 72, 4), "2 11");
    EXPECT_EQ(box.substr(line1 + 30 * 72 + 4).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(box.size(), 10000u);  // the fresh file already reached past the blanks
    EXPECT_EQ(EncodeBoxScoreLine("x", a).size(), 72u);
}

// Every figure of a box-score line is the general field writer's four bytes, also those a game
// cannot reach (negative ones, five digits and more, which are cut).
TEST(GameLogs, BoxScoreFiguresAreWrittenAsFieldsOfFour)
{
    const int values[] = {0,    7,     10,     42, 99,  100,  999,   1000,       1234,
                          9999, 10000, 123456, -1, -42, -999, -1000, -2147483647};
    for (const int v : values) {
        CPlayerGameLine line;
        line.seconds = v >= -30000000 && v <= 30000000 ? v * 60 : v;
        for (int k = 2; k < 15; ++k)
            line.At(k) = v;
        std::string expected = TextField("Name", 16) + IntField((line.seconds + 29) / 60, 4);
        for (int k = 0; k < 13; ++k)
            expected += IntField(v, 4);
        EXPECT_EQ(EncodeBoxScoreLine("Name", line), expected) << v;
    }
}

// Both writers keep their record buffer from game to game: a game after a longer, fuller one
// must still be written exactly as its own bytes, with nothing of the game before.
TEST(GameLogs, EachRecordHoldsOnlyItsOwnGame)
{
    TempDir dir;
    const std::string pbp = dir.File("lg.pbp");
    const std::string box = dir.File("lg.box");
    WriteWholeFile(pbp, std::string(100000, ' '));
    WriteWholeFile(box, std::string(10000, ' '));
    CPlayer players[2][31];
    CPlayerGameLine lines[2][31];
    for (int i = 1; i <= 30; ++i) {
        players[0][i].SetName("Longest Name Ever Given " + std::to_string(i));
        lines[0][i].seconds = 2900;
        for (int k = 2; k < 15; ++k)
            lines[0][i].At(k) = 1234;
        players[1][i].SetName(i % 2 ? "Al" : "");
        lines[1][i].twosMade = i % 3;
    }
    const CGameLogHeader headers[2] = {{12, 30, "Far Away Visitors", 188, "Home Of The Long", 177},
                                       {0, 1, "V", 7, "H", 9}};
    const std::vector<std::string> texts[2] = {std::vector<std::string>(249, std::string(400, 'x')), {"Jump", ""}};
    for (int game = 0; game < 2; ++game) {
        AppendPlayByPlay(pbp, headers[game], texts[game].data(), static_cast<int>(texts[game].size()));
        AppendBoxScore(box, headers[game], players[game], lines[game], game ? 0 : 31, game ? 1 : 30);
    }
    std::string expected = EncodeGameLogHeader(headers[1]);
    for (const std::string& text : texts[1])
        expected += TextField(text, 400);
    expected += std::string(200000, ' ');
    EXPECT_EQ(ReadWholeFile(pbp).substr(49 + 100000), expected);

    expected = EncodeGameLogHeader(headers[1]);
    for (int i = 1; i <= 30; ++i)
        expected += EncodeBoxScoreLine(players[1][i].GetName(), lines[1][i]);
    expected += "0 1 " + std::string(6000, ' ');
    EXPECT_EQ(ReadWholeFile(box).substr(49 + 3000), expected);
}

// An append does not write again the blanks the previous one left in the file it kept open;
// whatever touched the file since makes it write them all. Every case must leave the bytes of
// appends that write everything.
TEST(GameLogs, PlayByPlayBlanksAreSkippedOnlyWhileTheFileIsAsTheLastAppendLeftIt)
{
    namespace fs = std::filesystem;
    constexpr int64_t kJunkAt = 250000;  // among the first record's blanks that the second would skip
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> between;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}},
        // Programs that ignore the lock:
        {"a write in the blanks that lengthens the file",
         [&](const std::string& path) {
             WriteBytesAt(path, kJunkAt, "junk");
             std::ofstream(path, std::ios::binary | std::ios::app) << "!";
         }},
        {"a write in the blanks with a higher count",
         [&](const std::string& path) {
             WriteBytesAt(path, kJunkAt, "junk");
             WriteBytesAt(path, 0, "2");
         }},
        {"a copy with a write in the blanks put in its place",
         [&](const std::string& path) {
             fs::copy_file(path, path + ".tmp");
             WriteBytesAt(path + ".tmp", kJunkAt, "junk");
             fs::rename(path + ".tmp", path);
         }},
        // This program, through the same kept descriptor:
        {"a write in the blanks, kept open",
         [](const std::string& path) {
             CFileStream file(path, CFileStream::ModeReadWrite);
             file.Seek(kJunkAt);
             file.Write("junk");
             file.CloseKeepingOpen();
         }},
        {"a write in the blanks, closed",
         [](const std::string& path) {
             CFileStream file(path, CFileStream::ModeReadWrite);
             file.Seek(kJunkAt);
             file.Write("junk");
             file.Close();
         }},
    };
    const CGameLogHeader header{1, 2, "V", 7, "H", 9};
    const std::vector<std::string> games[] = {
        std::vector<std::string>(249, std::string(400, 'x')), {"Jump", ""}, std::vector<std::string>(120, "a line")};
    // What an append that writes everything makes of the file's bytes.
    auto appendTo = [&](std::string& bytes, const std::vector<std::string>& lines) {
        const auto room = static_cast<int>((bytes.size() - 49) / 100000);
        const int count = std::clamp(ParseIntField(bytes.substr(0, 16)), 0, room);
        bytes.replace(0, 16, IntField(count + 1, 16));
        std::string record = EncodeGameLogHeader(header);
        for (const std::string& line : lines)
            record += TextField(line, 400);
        record += std::string(200000, ' ');
        const size_t at = 49 + static_cast<size_t>(count) * 100000;
        bytes.resize(std::max(bytes.size(), at + record.size()), ' ');
        bytes.replace(at, record.size(), record);
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("lg.pbp");
        WriteWholeFile(path, std::string(100000, ' '));
        AppendPlayByPlay(path, header, games[0].data(), static_cast<int>(games[0].size()));
        c.between(path);
        std::string expected = ReadWholeFile(path);
        for (size_t g = 1; g < std::size(games); ++g) {
            AppendPlayByPlay(path, header, games[g].data(), static_cast<int>(games[g].size()));
            appendTo(expected, games[g]);
        }
        const std::string bytes = ReadWholeFile(path);
        EXPECT_EQ(bytes.size(), expected.size()) << c.what;
        EXPECT_TRUE(bytes == expected) << c.what;
        CFileStream::CloseKeptFiles();
    }
}

TEST(GameLogs, InjuryRecordCarriesTheCalendarDate)
{
    GameDayFixture f;
    f.doc->m_nMonth = 1;
    f.doc->m_nDay = 2;  // 3 November
    f.view->LogInjury(12, 4711, 3);
    f.view->WriteInjuryLogs(false);  // as the game is booked
    const std::string tra = ReadWholeFile(f.Path(".tra"));
    EXPECT_EQ(tra.substr(0, 16), "1               ");
    EXPECT_EQ(tra.substr(17, 20), "11 32003 1  471112 3");
    f.view->LogInjury(12, 4711, 1);  // one game is not logged
    f.view->WriteInjuryLogs(false);
    EXPECT_EQ(ReadWholeFile(f.Path(".tra")).substr(0, 16), "1               ");
}

TEST(GameLogs, ScoreboardClockText)
{
    EXPECT_EQ(ScoreboardClockText(65, 2), "2nd         1:05");
    EXPECT_EQ(ScoreboardClockText(600, 2), "2nd        10:00");
    EXPECT_EQ(ScoreboardClockText(300, 6), "OT          5:00");
    EXPECT_EQ(ScoreboardClockText(0, 4), "4th         0:00");
    EXPECT_EQ(ScoreboardClockText(6059, 0), "OT         100:59");
    EXPECT_EQ(ScoreboardLine(9, 1, "Owls", 0, "Wrens", 102), "1st         0:09\nOwls 0 Wrens 102");
    // Every number around a change of its digit count, negative ones included.
    for (int v : {-1000, -100, -10, -1, 0, 9, 10, 59, 60, 99, 100, 101, 999, 1000, 5999, 6000, 12345}) {
        const std::string n = std::to_string(v);
        EXPECT_EQ(ScoreboardLine(720, 1, "A", v, "B", v), "1st        12:00\nA " + n + " B " + n);
        const int minutes = v / 60, seconds = v % 60;
        const std::string clock = std::string("3rd") + std::string(minutes < 10 ? 9 : 8, ' ') +
                                  std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
        EXPECT_EQ(ScoreboardClockText(v, 3), clock) << v;
    }
}

// A kept score line gets its clock and points written over the old ones while the names stand:
// every change of a name, and of a figure's width, must still give the line a new one would be.
TEST(GameLogs, AKeptScoreLineFollowsEveryChange)
{
    struct Step {
        const char* what;
        int clock;
        int period;
        const char* visitor;
        int visitorPoints;
        const char* home;
        int homePoints;
    };
    const Step steps[] = {
        {"the first line", 720, 1, "Owls", 0, "Wrens", 0},
        {"the clock", 705, 1, "Owls", 0, "Wrens", 0},
        {"the clock to one-digit minutes", 59, 1, "Owls", 0, "Wrens", 0},
        {"the period", 720, 2, "Owls", 0, "Wrens", 0},
        {"the visitors' points", 700, 2, "Owls", 2, "Wrens", 0},
        {"the home points to two digits", 690, 2, "Owls", 2, "Wrens", 10},
        {"the clock after the points", 680, 2, "Owls", 2, "Wrens", 10},
        {"both points in their widths", 680, 2, "Owls", 5, "Wrens", 13},
        {"the visitors to 99", 675, 2, "Owls", 99, "Wrens", 13},
        {"the visitors to three digits", 675, 2, "Owls", 100, "Wrens", 13},
        {"negative points", 674, 2, "Owls", -2, "Wrens", 13},
        {"from negative points", 674, 2, "Owls", -3, "Wrens", 13},
        {"to longer negative points", 674, 2, "Owls", -10, "Wrens", 13},
        {"points back", 673, 2, "Owls", 2, "Wrens", 10},
        {"a home name of the same length", 670, 2, "Owls", 2, "Crows", 10},
        {"a visitor name of the same length", 660, 2, "Kite", 2, "Crows", 10},
        {"a longer visitor name", 650, 2, "Kestrels", 2, "Crows", 10},
        {"names swapped", 640, 2, "Crows", 2, "Kestrels", 10},
        // Names of one length that differ in a single byte, at the front, the middle or the end.
        {"eight letters, the last", 640, 2, "Crows", 2, "Kestrela", 10},
        {"eight letters, the middle", 640, 2, "Crows", 2, "Kesurela", 10},
        {"five letters, the last", 640, 2, "Crowd", 2, "Kesurela", 10},
        {"five letters, the first", 640, 2, "Browd", 2, "Kesurela", 10},
        {"twelve letters", 640, 2, "Thunderbirds", 2, "Kesurela", 10},
        {"twelve letters, byte 9", 640, 2, "Thunderbyrds", 2, "Kesurela", 10},
        {"twelve letters, byte 5", 640, 2, "Thundarbyrds", 2, "Kesurela", 10},
        {"sixteen letters", 640, 2, "Thundarbyrds", 2, "Mountaineers One", 10},
        {"sixteen letters, byte 8", 640, 2, "Thundarbyrds", 2, "Mountainyers One", 10},
        {"seventeen letters", 640, 2, "Mountain Climbers", 2, "Mountainyers One", 10},
        {"seventeen letters, the last", 640, 2, "Mountain Climberz", 2, "Mountainyers One", 10},
        {"three letters", 640, 2, "Elk", 2, "Mountainyers One", 10},
        {"three letters, the middle", 640, 2, "Eek", 2, "Mountainyers One", 10},
        {"back to the names before", 640, 2, "Crows", 2, "Kestrels", 10},
        {"a clock of 100 minutes", 6000, 3, "Crows", 2, "Kestrels", 10},
        {"back to a game clock", 5999, 3, "Crows", 2, "Kestrels", 10},
        {"a negative clock", -5, 4, "Crows", 2, "Kestrels", 10},
        {"from overtime to overtime", 300, 5, "Crows", 2, "Kestrels", 10},
        {"the next overtime", 300, 6, "Crows", 2, "Kestrels", 10},
        {"the first period again", 300, 1, "Crows", 2, "Kestrels", 10},
        {"points of four digits", 300, 1, "Crows", 1000, "Kestrels", 10},
        {"empty names", 299, 1, "", 1000, "", 10},
    };
    std::string line;
    ScoreboardLineLayout layout;
    for (const Step& s : steps) {
        AssignScoreboardLine(line, layout, s.clock, s.period, s.visitor, s.visitorPoints, s.home, s.homePoints);
        EXPECT_EQ(line, ScoreboardLine(s.clock, s.period, s.visitor, s.visitorPoints, s.home, s.homePoints)) << s.what;
    }
    // An emptied line with its layout back to the default is written whole.
    line.clear();
    layout = {};
    AssignScoreboardLine(line, layout, 705, 1, "Owls", 0, "Wrens", 0);
    EXPECT_EQ(line, ScoreboardLine(705, 1, "Owls", 0, "Wrens", 0));
}

// A side's minutes are its seconds rounded, however its players' own roundings fall.
TEST(GameLogs, ASidesMinutesAddUpToItsSecondsRounded)
{
    struct Case {
        std::vector<int> seconds;
        std::vector<int> minutes;
    };
    const Case cases[] = {
        {{2880, 2880, 2880, 2880, 2880, 0}, {48, 48, 48, 48, 48, 0}},
        // Each rounded alone would make 241: one of those rounded up most gives a minute back.
        {{3631, 3631, 3631, 3507}, {61, 61, 60, 58}},
        // Each rounded alone would make 239: one of those rounded down most gains a minute.
        {{3629, 3629, 3629, 3513, 0}, {61, 60, 60, 59, 0}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SideMinutes(c.seconds), c.minutes) << c.seconds.size();

    // The saved box score writes them: a finished game's side reads 240 minutes.
    TempDir dir;
    const std::string box = dir.File("lg.box");
    WriteWholeFile(box, std::string(10000, ' '));
    CPlayer players[31];
    CPlayerGameLine lines[31];
    const int seconds[] = {3631, 3631, 3631, 3507};
    for (int i = 1; i <= 4; ++i) {
        players[i].SetName("P" + std::to_string(i));
        lines[i].seconds = seconds[i - 1];
    }
    AppendBoxScore(box, {0, 1, "V", 7, "H", 9}, players, lines, 0, 1);
    const std::string bytes = ReadWholeFile(box);
    int sum = 0;
    for (int i = 1; i <= 4; ++i)
        sum += std::stoi(bytes.substr(49 + 46 + size_t(i - 1) * 72 + 16, 4));
    EXPECT_EQ(sum, 240);
}
