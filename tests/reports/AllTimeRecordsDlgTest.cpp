/*
 * Checks a records dialog against files whose contents are known beforehand. A helper writes two
 * files with a different points value for each file, section and block it fills, so a number read
 * from a list names its source. The dialog gets its paths, names and section before Create; the
 * tests then press radio buttons, pick from the combo box and read list cells. Other cases go
 * through the document's command, feed in blank, cut or removed files, or compare the lists with
 * games played by the engine. Dialogs opened through the helper are destroyed by the tests.
 */
#include "reports/AllTimeRecordsDlg.h"

#include "app/Resource.h"
#include "game/GameEngine.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "seasondialogs/SeasonDialogsFixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Category numbers taken by InsertRecord and CategoryValue. Points and rebounds are read back from
// the scoring list, steals from the defense list.
constexpr int kRebounds = 0, kSteals = 2, kPoints = 4;

// A .rec and an .all file with one mark in every file, section and block a test looks at: the
// value tells where it came from (file 1 or 2, section 0 or 5, block + 1).
struct RecordFiles {
    TempDir dir;
    std::string rec = dir.File("lg.rec");
    std::string all = dir.File("lg.all");

    // Mark(2, 1, 32) is 2000 + 500 + 33 = 2533. Any nonzero section adds 500, so callers may pass
    // 1, a bool or the section constant alike.
    static int Mark(int file, int section, int block) { return file * 1000 + (section ? 500 : 0) + block + 1; }

    RecordFiles()
    {
        int file = 1;
        for (const std::string& path : {rec, all}) {
            // Both files are laid out blank at full size first, so the blocks that get no mark
            // read as blank records.
            WriteWholeFile(path, std::string(CRecordBook::kFileSize, ' '));
            for (int section : {CRecordBook::kLeagueSection, CRecordBook::kPlayoffSection})
                for (int block : {0, 2, CRecordBook::kLeagueBlock}) {
                    // A fresh book for each block: the path and section must be set before
                    // LoadAll, which takes no arguments and works from them.
                    CRecordBook book;
                    book.m_strFile = path;
                    book.m_nSection = section;
                    book.LoadAll();
                    book.InsertRecord("Pat Quill", Mark(file, section, block), block, 0, kPoints);
                    // The same 7 goes everywhere, so it shows that steals reach the defense list
                    // but not which file or block they came from.
                    book.InsertRecord("Ed Marsh", 7, block, 0, kSteals);
                }
            ++file;
        }
    }

    // Returns a created, non-modal dialog on the marked files. The fields are filled before Create
    // because the lists are already expected to hold records when it returns; the caller ends it
    // with DestroyWindow.
    std::unique_ptr<CAllTimeRecordsDlg> Open(int section = 0) const
    {
        auto dlg = std::make_unique<CAllTimeRecordsDlg>();
        dlg->m_strTeams[0] = "Owls";
        dlg->m_strTeams[2] = "Larks";  // a gap: team 1 has no name
        dlg->m_strRecFile = rec;
        dlg->m_strAllFile = all;
        dlg->m_strLeague = "Fenmoor League";
        dlg->m_nSection = section;
        // EXPECT and not ASSERT: the fatal macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(dlg->Create());
        return dlg;
    }
};

std::string Cell(const CFullRowListCtrl& list, int row, int column) { return list.GetItemText(row, column); }

}  // namespace

using AllTimeRecordsDlgTest = DialogTest;

TEST_F(AllTimeRecordsDlgTest, FilesSectionsAndTheChoiceStayIndependent)
{
    RecordFiles files;
    auto dlg = files.Open();
    EXPECT_EQ(dlg->GetWindowText(), "All Time Records");
    EXPECT_EQ(dlg->IsDlgButtonChecked(CAllTimeRecordsDlg::kCurrentSeason), 1);
    // The league comes first, then teams 0 and 2; the nameless team 1 gets no entry. Entry 2 is
    // therefore team 2, where subtracting one from the index would give team 1.
    ASSERT_EQ(dlg->m_comboChoice.GetCount(), 3);
    EXPECT_EQ(dlg->m_comboChoice.GetLBText(0), "Fenmoor League");
    EXPECT_EQ(dlg->m_comboChoice.GetLBText(2), "Larks");
    ASSERT_EQ(dlg->m_listScoring.GetColumnCount(), 6);
    EXPECT_EQ(dlg->m_listScoring.GetColumn(0).text, "Points");
    EXPECT_EQ(dlg->m_listScoring.GetColumn(2).text, "Rebounds");
    EXPECT_EQ(dlg->m_listDefense.GetColumn(2).text, "Blocks");
    ASSERT_EQ(dlg->m_listScoring.GetItemCount(), 3);
    // Names keep the padding of their 16-character field: nine letters and blanks, then seven
    // spaces.
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 0), "Pat Quill       ");
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 1), std::to_string(RecordFiles::Mark(1, 0, 32)));
    EXPECT_EQ(Cell(dlg->m_listDefense, 0, 1), "7");
    // One points mark was inserted for the block, so second place is still blank and reads 0.
    EXPECT_EQ(Cell(dlg->m_listScoring, 1, 1), "0");

    // The entry after the gap is team 2, not team 1.
    dlg->m_comboChoice.UserSelect(2);
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 1), std::to_string(RecordFiles::Mark(1, 0, 2)));

    struct Case {
        int radio, file, section;
    };
    // The order starts away from the radio button already checked, so the first click has to
    // change the list. With team 2 chosen the expected marks are 2503, 1503, 2003 and 1003, the
    // last being the starting view again.
    const Case cases[] = {{CAllTimeRecordsDlg::kAllTimePlayoffs, 2, 1},
                          {CAllTimeRecordsDlg::kCurrentPlayoffs, 1, 1},
                          {CAllTimeRecordsDlg::kAllTimeSeason, 2, 0},
                          {CAllTimeRecordsDlg::kCurrentSeason, 1, 0}};
    for (const Case& c : cases) {
        dlg->Item<fw::Button>(c.radio).Click();
        EXPECT_EQ(dlg->m_comboChoice.GetCurSel(), 2) << c.radio;
        EXPECT_EQ(dlg->IsDlgButtonChecked(c.radio), 1) << c.radio;
        EXPECT_EQ(Cell(dlg->m_listScoring, 0, 1), std::to_string(RecordFiles::Mark(c.file, c.section, 2))) << c.radio;
    }
    // Now the choice changes while the radio button stays: the league's mark 2533 shows that the
    // file and section were kept.
    dlg->Item<fw::Button>(CAllTimeRecordsDlg::kAllTimePlayoffs).Click();
    dlg->m_comboChoice.UserSelect(0);
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 1), std::to_string(RecordFiles::Mark(2, 1, 32)));
    Screenshot(*dlg, "all_time_records");

    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), CAllTimeRecordsDlg::kHelpTopic);
    dlg->DestroyWindow();
}

TEST_F(AllTimeRecordsDlgTest, OpensOnThePlayoffsOnceTheirFirstGameIsPlayed)
{
    LoadedLeague f(4);
    RecordFiles files;
    // The playoffs' records open once a playoff game has been played; between the season's end
    // and the first playoff game the game type is the playoffs' and their records are empty.
    struct Case {
        int type;
        bool playoffGamePlayed;
        bool playoffs;
    };
    // Type 4 appears with and without a playoff game, so the game type alone cannot pass for the
    // condition.
    for (const Case c : {Case{2, false, false}, Case{4, false, false}, Case{4, true, true}}) {
        f.doc->m_gameType = static_cast<GameType>(c.type);
        // A single player's count of playoff games carries the condition. It is written on each
        // pass because the same document serves all three cases.
        f.doc->m_League.players[1].playoff.games = c.playoffGamePlayed ? 1 : 0;
        std::unique_ptr<CAllTimeRecordsDlg> shown;
        // Runs at the modal dialog the command opens. It checks the fields the document filled in,
        // then opens a second dialog on the marked files with the same section, whose cells can be
        // told apart.
        ModalScript script([&](fw::Dialog& d) {
            auto& opened = dynamic_cast<CAllTimeRecordsDlg&>(d);
            EXPECT_EQ(opened.m_strRecFile, f.league.Path(".rec"));
            EXPECT_EQ(opened.m_strAllFile, f.league.Path(".all"));
            EXPECT_EQ(opened.m_strLeague, "fixture");
            EXPECT_EQ(opened.m_strTeams[3], f.doc->m_strTeamNames[3]);
            shown = files.Open(opened.m_nSection);
            return fw::IDOK;
        });
        EXPECT_TRUE(f.doc->OnCmdMsg(CommandOf(ID_STATS_RECORDS)));
        // Stays null if the command opened no dialog; the fatal check protects the dereferences
        // below.
        ASSERT_TRUE(shown);
        const bool playoffs = c.playoffs;
        EXPECT_EQ(shown->IsDlgButtonChecked(CAllTimeRecordsDlg::kCurrentPlayoffs), playoffs ? 1 : 0);
        EXPECT_EQ(shown->IsDlgButtonChecked(CAllTimeRecordsDlg::kCurrentSeason), playoffs ? 0 : 1);
        // The bool converts to section 0 or 1, so the expected mark is 1033 or 1533.
        EXPECT_EQ(Cell(shown->m_listScoring, 0, 1), std::to_string(RecordFiles::Mark(1, playoffs, 32)));
        shown->DestroyWindow();
    }
}

// Blank, cut short or missing: blank rows, values 0, and a missing file is reported once.
TEST_F(AllTimeRecordsDlgTest, DamagedFilesShowBlankRows)
{
    RecordFiles files;
    WriteWholeFile(files.rec, std::string(CRecordBook::kFileSize, ' '));
    // The cut falls inside team 0's block, so one team is read in part and team 2 not at all.
    WriteWholeFile(files.all, std::string(1100, ' '));
    ScriptedPrompt prompt;
    auto dlg = files.Open();
    EXPECT_EQ(Cell(dlg->m_listScoring, 2, 4), std::string(16, ' '));
    EXPECT_EQ(Cell(dlg->m_listScoring, 2, 5), "0");

    dlg->Item<fw::Button>(CAllTimeRecordsDlg::kAllTimeSeason).Click();
    dlg->m_comboChoice.UserSelect(1);  // team 0's block starts at 1001
    EXPECT_EQ(Cell(dlg->m_listDefense, 0, 1), "0");
    dlg->m_comboChoice.UserSelect(2);
    // Nothing could be read for team 2, so the name is empty, unlike the 16 spaces a blank record
    // gives.
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 0), "");
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 1), "0");
    EXPECT_TRUE(prompt.texts.empty());

    // The book of the file read before does not stay on show.
    CFileStream::Remove(files.rec);
    dlg->Item<fw::Button>(CAllTimeRecordsDlg::kCurrentPlayoffs).Click();
    EXPECT_EQ(prompt.texts.size(), 1u);
    ASSERT_EQ(dlg->m_listScoring.GetItemCount(), 3);
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 0), "");
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 1), "0");
    dlg->DestroyWindow();
}

// Marks of games played through the engine and booked by the program's own book.
TEST_F(AllTimeRecordsDlgTest, ShowsTheBestMarksOfPlayedGames)
{
    GameFixture games(4);
    RecordFiles files;
    // Wipes the planted marks, which would otherwise outrank the marks of real games.
    WriteWholeFile(files.rec, std::string(CRecordBook::kFileSize, ' '));
    int best = 0, bestRebounds = 0;
    std::string bestName;
    for (unsigned seed : {3u, 4u, 5u}) {
        // Seeds 3, 4 and 5 pair teams 1 and 3, 0 and 2, then 1 and 3 again.
        games.Pair(seed % 2, 2 + seed % 2);
        ASSERT_GT(games.PlayGame(seed), 0);
        // A new book for each game, so earlier games' marks can carry over only through the file.
        CRecordBook book;
        book.m_strFile = files.rec;
        for (int i = 0; i < CRecordBook::kLines; ++i)
            book.m_lines[i] = games.Doc().m_pGameEngine->m_pLines[i];
        book.UpdateForGame();
        for (int i = 1; i < CRecordBook::kLines; ++i) {
            if (i % 15 > 12 || i % 15 == 0)
                continue;
            const int points = CRecordBook::CategoryValue(book.m_lines[i], kPoints);
            // Strictly greater, so on a tie the earlier holder keeps the name; the list is
            // expected to do the same.
            if (points > best)
                best = points, bestName = book.m_lines[i].GetName();
            bestRebounds = std::max(bestRebounds, CRecordBook::CategoryValue(book.m_lines[i], kRebounds));
        }
    }
    auto dlg = files.Open();
    // Without a score above 0 the comparisons below could match a blank book's zeros.
    ASSERT_GT(best, 0);
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 0), TextField(bestName, 16));
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 1), std::to_string(best));
    EXPECT_EQ(Cell(dlg->m_listScoring, 0, 3), std::to_string(bestRebounds));
    EXPECT_GE(best, std::stoi(Cell(dlg->m_listScoring, 1, 1)));
    dlg->DestroyWindow();
}
