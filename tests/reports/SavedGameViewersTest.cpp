#include "reports/PlayByPlayLogDlg.h"
#include "reports/SavedBoxScoresDlg.h"

#include "app/Resource.h"
#include "game/GameEngine.h"
#include "game/GameLogs.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "seasondialogs/SeasonDialogsFixture.h"
#include "support/GameFixture.h"
#include "support/PrintedRows.h"
#include "support/ScriptedPrompt.h"

#include "framework/Application.h"
#include "framework/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using BoxDlg = CSavedBoxScoresDlg;
using PbpDlg = CPlayByPlayLogDlg;
using Items = std::vector<std::string>;

// A league folder with blank logs as a load creates them; team 1 has no name (a gap).
struct Logs {
    TempDir dir;
    std::string box = dir.File("lg.box");
    std::string pbp = dir.File("lg.pbp");
    std::string teams[kTeamTableSize] = {"Owls", "", "Larks", "Kites", "Wrens"};

    Logs()
    {
        WriteWholeFile(box, std::string(10000, ' '));
        WriteWholeFile(pbp, std::string(100000, ' '));
    }

    // Player k of a side is "<team> k" with k two-pointers, one three and one free throw made.
    // `teamMinutes`: the team lines keep minutes of their own, as the game's log does not.
    void AddBox(const CGameLogHeader& h, int namedPerSide = 13, bool teamMinutes = true) const
    {
        CPlayer players[31];
        CPlayerGameLine lines[31];
        for (int i = 1; i <= 30; ++i) {
            const int k = (i - 1) % 15 + 1;
            if (k <= namedPerSide)
                players[i].SetName((i <= 15 ? h.visitor : h.home) + " " + std::to_string(k));
            lines[i].seconds = 60 * k;
            lines[i].twosMade = k, lines[i].twosAttempted = 2 * k;
            lines[i].threesMade = 1, lines[i].threesAttempted = 3;
            lines[i].freeThrowsMade = 1, lines[i].freeThrowsAttempted = 2;
            lines[i].offensiveRebounds = 2, lines[i].defensiveRebounds = k;
        }
        players[15].SetName("Stored Total");
        if (!teamMinutes)
            lines[15].seconds = lines[30].seconds = 0;
        AppendBoxScore(box, h, players, lines, 0, 2);
    }

    void AddPlayByPlay(const CGameLogHeader& h, const std::vector<std::string>& lines) const
    {
        AppendPlayByPlay(pbp, h, lines.data(), int(lines.size()));
    }

    template <class Dlg>
    std::unique_ptr<Dlg> Open(int firstTeam, int newestSeason = 0) const
    {
        auto dlg = std::make_unique<Dlg>();
        dlg->m_games.m_nNewestSeason = newestSeason;
        for (int t = 0; t < kTeamTableSize; ++t)
            dlg->m_strTeams[t] = teams[t];
        dlg->m_strFile = std::is_same_v<Dlg, BoxDlg> ? box : pbp;
        dlg->m_nFirstTeam = firstTeam;
        EXPECT_TRUE(dlg->Create());
        return dlg;
    }
};

const CGameLogHeader kOwlsAtLarks{3, 0, "Owls", 90, "Larks", 100};
const CGameLogHeader kKitesAtOwls{0, 30, "Kites", 80, "Owls", 95};
const CGameLogHeader kLarksAtKites{1, 4, "Larks", 70, "Kites", 60};

Items Row(const CFullRowListCtrl& list, int row)
{
    Items cells;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        cells.push_back(list.GetItemText(row, c));
    return cells;
}

Items ItemTexts(const fw::ListBox& list)
{
    Items texts;
    for (int i = 0; i < list.GetCount(); ++i)
        texts.push_back(list.GetText(i));
    return texts;
}

// Stored lines of one sentence each (the last of two when `count` is odd): `count` items with
// their spacers.
std::vector<std::string> LinesGiving(int count)
{
    std::vector<std::string> lines;
    const int single = count % 2 ? (count - 3) / 2 : count / 2;
    for (int i = 0; i < single; ++i)
        lines.push_back("Sentence " + std::to_string(i) + "\n");
    if (count % 2)
        lines.push_back("Two sentences\nin one line\n");
    return lines;
}

}  // namespace

TEST(SavedGames, DatesAndHeaders)
{
    EXPECT_EQ(SavedGameDate(3, 0), "1/1");
    EXPECT_EQ(SavedGameDate(0, 30), "10/31");
    EXPECT_EQ(SavedGameDate(2, 24), "12/25");
    // Playoff games by round and game, never a date before the season's opener.
    EXPECT_EQ(SavedGameDate(12, 0), "r1 g1");
    EXPECT_EQ(SavedGameDate(12, 9), "r2 g3");
    EXPECT_EQ(SavedGameDate(12, 27), "r4 g7");
    const CGameLogHeader h = DecodeGameLogHeader(EncodeGameLogHeader(kKitesAtOwls));
    EXPECT_EQ(h.month, 0);
    EXPECT_EQ(h.day, 30);
    EXPECT_EQ(h.visitor, "Kites");
    EXPECT_EQ(h.visitorPoints, 80);
    EXPECT_EQ(h.home, "Owls");
    EXPECT_EQ(h.homePoints, 95);
    EXPECT_EQ(DecodeGameLogHeader("").visitor, "");
}

TEST(SavedGames, PlayByPlayLinesGiveTheirSentences)
{
    struct Case {
        std::string line;
        Items items;
    };
    const Case cases[] = {
        {"Jump ball\nOwls win the tip\nShot is good\n", {"Jump ball", "Owls win the tip", "Shot is good", " "}},
        {"Jump ball\nThe sentence without its end", {"Jump ball", " "}},
        {"No line feed at all", {" "}},
        {"Jump ball\r\nFoul\r\n", {"Jump ball", "Foul", " "}},
        {"First\n\nSecond\n", {"First", "Second", " "}},
        {std::string("Cut\n\0Hidden\n", 12), {"Cut", " "}},
        {" Starts with a blank\n", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        Items items;
        PbpDlg::AddLineItems(TextField(c.line, kPlayByPlayLineWidth), items);
        EXPECT_EQ(items, c.items) << c.line;
    }
}

using SavedGameViewersTest = DialogTest;

TEST_F(SavedGameViewersTest, GameListsOfEitherViewer)
{
    Logs logs;
    for (const CGameLogHeader& h : {kOwlsAtLarks, kKitesAtOwls, kLarksAtKites}) {
        logs.AddBox(h);
        logs.AddPlayByPlay(h, {"Jump ball\n"});
    }
    auto box = logs.Open<BoxDlg>(0);
    auto pbp = logs.Open<PbpDlg>(0);
    for (CSavedGamePicker* games : {&box->m_games, &pbp->m_games}) {
        const CFullRowListCtrl& list = games->m_listGames;
        ASSERT_EQ(games->m_comboTeam.GetCount(), 4);
        EXPECT_EQ(games->m_comboTeam.GetCurSel(), 0);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(Row(list, 0), (Items{"1/1", "Owls", "90", "Larks", "100", "loss"}));
        EXPECT_EQ(Row(list, 1), (Items{"10/31", "Kites", "80", "Owls", "95", "win"}));
        EXPECT_EQ(list.GetSelectionMark(), 1);
        EXPECT_EQ(list.GetColumn(5).text, "w-l");

        // Entry 2 is Kites (team 3) after the gap at team 1.
        games->m_comboTeam.UserSelect(2);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(Row(list, 1), (Items{"11/5", "Larks", "70", "Kites", "60", "loss"}));
        EXPECT_EQ(games->GameOfRow(1), 3);
    }
    box->DestroyWindow();
    pbp->DestroyWindow();

    // The first team chosen by its index, past the gap.
    auto larks = logs.Open<BoxDlg>(2);
    EXPECT_EQ(larks->m_games.ChosenTeam(), "Larks");
    EXPECT_EQ(larks->m_games.m_listGames.GetItemCount(), 2);
    larks->DestroyWindow();
}

// The logs keep 16 characters of a name: a longer name finds its games by those, in either
// viewer, with the result from its own side.
TEST_F(SavedGameViewersTest, LongTeamNamesFindTheirGames)
{
    const std::string names[] = {"Fifteen Letters", "Sixteen Letters!", "Seventeen Letters",
                                 "Twenty-Three Characters"};
    for (const std::string& name : names) {
        Logs logs;
        logs.teams[3] = name;
        const CGameLogHeader away{2, 9, name, 101, "Owls", 99};
        const CGameLogHeader home{2, 11, "Larks", 120, name, 88};
        for (const CGameLogHeader& h : {away, kOwlsAtLarks, home}) {
            logs.AddBox(h);
            logs.AddPlayByPlay(h, {"Jump ball\n"});
        }
        auto box = logs.Open<BoxDlg>(3);
        auto pbp = logs.Open<PbpDlg>(3);
        // The log keeps the name cut to its field; the viewers show the league's.
        for (CSavedGamePicker* games : {&box->m_games, &pbp->m_games}) {
            const CFullRowListCtrl& list = games->m_listGames;
            ASSERT_EQ(list.GetItemCount(), 2) << name;
            EXPECT_EQ(Row(list, 0), (Items{"12/10", name, "101", "Owls", "99", "win"})) << name;
            EXPECT_EQ(Row(list, 1), (Items{"12/12", "Larks", "120", name, "88", "loss"})) << name;
            EXPECT_EQ(games->GameOfRow(1), 3);
        }
        // The latest game shows, each box from the team's own side.
        EXPECT_EQ(box->m_nSide, BoxDlg::kHomeSide) << name;
        EXPECT_EQ(ItemTexts(pbp->m_listCommentary), (Items{"Jump ball", " "})) << name;
        box->m_games.m_listGames.UserClickItem(0);
        EXPECT_EQ(box->m_nSide, BoxDlg::kVisitorSide) << name;
        const int teamLine = box->m_listBox.GetItemCount() - 1;
        ASSERT_GT(teamLine, 0);
        EXPECT_EQ(box->m_listBox.GetItemText(teamLine, 0), name) << name;
        // Every name whole, in the game lists and the box.
        for (fw::Dialog* dlg : {static_cast<fw::Dialog*>(box.get()), static_cast<fw::Dialog*>(pbp.get())}) {
            dlg->ShowWindow(fw::SW_SHOW);
            fw::PumpMessages();
            for (const fw::CutText& cut : fw::CutTexts(*dlg))
                ADD_FAILURE() << name << ": control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed
                              << " px, has " << cut.room;
        }
        box->DestroyWindow();
        pbp->DestroyWindow();
    }
}

// A league named before names were held apart may have two teams alike in the part the log
// keeps: the viewers then name neither, and show the kept part as cut, rather than give one
// team's game to the other.
TEST_F(SavedGameViewersTest, TeamsAlikeInTheKeptPartAreNotTakenForOneAnother)
{
    Logs logs;
    logs.teams[3] = "Westhaven Harriers of the Coast";
    logs.teams[4] = "Westhaven Harriers of the Bay";
    const CGameLogHeader h{2, 9, logs.teams[4], 125, "Owls", 98};
    logs.AddBox(h);
    auto box = logs.Open<BoxDlg>(4);
    ASSERT_EQ(box->m_games.m_listGames.GetItemCount(), 1);
    EXPECT_EQ(Row(box->m_games.m_listGames, 0),
              (Items{"12/10", "Westhaven Harrie\xE2\x80\xA6", "125", "Owls", "98", "win"}));
    box->DestroyWindow();
}

TEST_F(SavedGameViewersTest, TwoSeasonsOfGamesShowTheirSeasons)
{
    // A season's game, its playoff game, and the same matchup on the same day a season later.
    Logs logs;
    for (const CGameLogHeader& h : {CGameLogHeader{0, 14, "Owls", 90, "Larks", 100},
                                    CGameLogHeader{12, 9, "Larks", 101, "Owls", 99},
                                    CGameLogHeader{0, 14, "Owls", 95, "Larks", 88}}) {
        logs.AddBox(h);
        logs.AddPlayByPlay(h, {"Jump ball\n"});
    }
    auto box = logs.Open<BoxDlg>(0, 2027);
    auto pbp = logs.Open<PbpDlg>(0, 2027);
    for (CSavedGamePicker* games : {&box->m_games, &pbp->m_games}) {
        const CFullRowListCtrl& list = games->m_listGames;
        ASSERT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(Row(list, 0)[0], "2026 10/15");
        EXPECT_EQ(Row(list, 1)[0], "2026 r2 g3");
        EXPECT_EQ(Row(list, 2)[0], "2027 10/15");
        EXPECT_EQ(games->Title(2), "2027 10/15 Owls 95 Larks 88");
    }
    for (auto* wnd : {static_cast<fw::Dialog*>(box.get()), static_cast<fw::Dialog*>(pbp.get())}) {
        wnd->ShowWindow(fw::SW_SHOW);
        fw::PumpMessages();
        for (const fw::CutText& cut : fw::CutTexts(*wnd))
            ADD_FAILURE() << cut.text << " needs " << cut.needed << " px, has " << cut.room;
    }
    Screenshot(*box, "saved_box_two_seasons");
    Screenshot(*pbp, "saved_pbp_two_seasons");
    box->DestroyWindow();
    pbp->DestroyWindow();
}

TEST_F(SavedGameViewersTest, BoxOfEitherSide)
{
    Logs logs;
    logs.AddBox(kKitesAtOwls);
    logs.AddBox(kOwlsAtLarks, 12);
    auto dlg = logs.Open<BoxDlg>(0);
    EXPECT_EQ(dlg->GetWindowText(), "Saved Box Scores");
    // The latest game, from the Owls' side: the visitors'.
    EXPECT_EQ(dlg->m_nSide, BoxDlg::kVisitorSide);
    const CFullRowListCtrl& box = dlg->m_listBox;
    ASSERT_EQ(box.GetItemCount(), 13);  // 12 players and the team line
    EXPECT_EQ(box.GetColumnCount(), 16);
    EXPECT_EQ(box.GetColumn(6).text, "tgm");
    // min fgm fga ftm fta 3gm 3ga orb reb ast stl to blk pf pts
    EXPECT_EQ(Row(box, 4),
              (Items{"Owls 5", "5", "6", "13", "1", "2", "1", "3", "2", "7", "0", "0", "0", "0", "0", "14"}));
    EXPECT_EQ(Row(box, 12)[0], "Owls");  // the stored name of the team line is not shown
    EXPECT_EQ(dlg->m_printRows[5],
              (Items{"Owls 5", "5", "6", "13", "1", "2", "1", "3", "2", "7", "0", "0", "0", "0", "0", "14"}));

    dlg->PressButton(BoxDlg::kHome);
    EXPECT_EQ(Row(box, 0)[0], "Larks 1");
    EXPECT_EQ(Row(box, box.GetItemCount() - 1)[0], "Larks");

    // The earlier game, where the Owls were at home.
    dlg->m_games.m_listGames.UserClickItem(0);
    EXPECT_EQ(dlg->m_nSide, BoxDlg::kHomeSide);
    ASSERT_EQ(box.GetItemCount(), 14);  // 13 players: line 13 has a name
    EXPECT_EQ(Row(box, 12)[0], "Owls 13");
    dlg->PressButton(BoxDlg::kVisitor);
    EXPECT_EQ(Row(box, 0)[0], "Kites 1");

    // A team without saved games shows nothing, on either side: no box of the team before.
    dlg->m_games.m_comboTeam.UserSelect(3);
    EXPECT_EQ(dlg->m_games.m_listGames.GetItemCount(), 0);
    EXPECT_EQ(box.GetItemCount(), 0);
    for (int button : {BoxDlg::kVisitor, BoxDlg::kHome}) {
        dlg->PressButton(button);
        EXPECT_EQ(box.GetItemCount(), 0);
    }
    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 23);
    dlg->DestroyWindow();
}

TEST_F(SavedGameViewersTest, TeamLineShowsItsPlayersMinutes)
{
    Logs logs;
    logs.AddBox(kOwlsAtLarks, 13, false);
    auto dlg = logs.Open<BoxDlg>(0);
    const CFullRowListCtrl& box = dlg->m_listBox;
    ASSERT_EQ(box.GetItemCount(), 14);
    EXPECT_EQ(box.GetItemText(13, 0), "Owls");
    EXPECT_EQ(box.GetItemText(13, 1), "91");  // 1 + 2 + ... + 13
    EXPECT_EQ(Items(dlg->m_printRows[14].begin(), dlg->m_printRows[14].begin() + 2), (Items{"Owls", "91"}));
    dlg->DestroyWindow();
}

TEST_F(SavedGameViewersTest, BoxPrintoutHoldsBothSides)
{
    Logs logs;
    logs.AddBox(kOwlsAtLarks, 12);
    auto dlg = logs.Open<BoxDlg>(0);
    ASSERT_EQ(dlg->m_nSide, BoxDlg::kVisitorSide);
    const auto page = PrintedPage(*dlg, BoxDlg::kPrint);
    auto lines = PrintedLines(page);
    ASSERT_EQ(lines.size(), 1u + 2 * (1 + 13));
    EXPECT_EQ(lines[1000].texts, Items{"1/1 Owls 90 Larks 100"});
    const Items heading{"Name", "min", "fgm", "fga", "ftm", "fta", "3gm", "3ga",
                        "orb",  "reb", "ast", "stl", "to",  "blk", "pf",  "pts"};
    auto ends = FigureEnds(page);
    for (int side = 0; side < 2; ++side) {
        const int headingY = side ? 0 : 900;
        EXPECT_EQ(lines[headingY].texts, heading);
        for (int n = 0; n < 13; ++n) {
            const int y = headingY - 100 - 50 * n;
            EXPECT_EQ(lines[y].starts.front(), -900);
            EXPECT_EQ(lines[y].texts.size(), heading.size());
            EXPECT_EQ(ends[y], ends[800]) << y;
        }
        EXPECT_EQ(lines[headingY - 100].texts.front(), side ? "Larks 1" : "Owls 1");
        // Each heading stands a letter of the font right of its figures.
        const int letter = lines[headingY].widths[1] / 3;  // "min"
        ASSERT_EQ(ends[headingY].size(), ends[800].size());
        for (size_t k = 0; k < ends[800].size(); ++k)
            EXPECT_NEAR(ends[headingY][k] - ends[800][k], letter, 1) << heading[k + 1];
    }
    EXPECT_EQ(lines[-100 - 50 * 12].texts.front(), "Larks");
    // The list stays on the home team's box.
    EXPECT_EQ(dlg->m_nSide, BoxDlg::kHomeSide);
    dlg->DestroyWindow();
}

// Whatever letters the home team's and its players' names hold, and however wide the print's font
// draws them, each of its rows has its figures end where those of the visitors' row do.
TEST_F(SavedGameViewersTest, PrintedFiguresLineUpWhateverTheNames)
{
    for (const std::string& name : PrintedNameCases()) {
        SCOPED_TRACE(name);
        Logs logs;
        logs.teams[2] = name;
        logs.AddBox({3, 0, "Owls", 90, name, 100}, 12);
        auto dlg = logs.Open<BoxDlg>(0);
        auto ends = FigureEnds(PrintedPage(*dlg, BoxDlg::kPrint));
        for (int n = 0; n < 13; ++n) {  // 12 players and the team line
            ASSERT_FALSE(ends[800 - 50 * n].empty()) << n;
            EXPECT_EQ(ends[-100 - 50 * n], ends[800 - 50 * n]) << n;
        }
        dlg->DestroyWindow();
    }
}

// Blank, cut short, missing, or with a count far past what the file holds: no crash, no
// stale row, and only a missing file is reported.
TEST_F(SavedGameViewersTest, DamagedLogs)
{
    Logs logs;
    ScriptedPrompt prompt;
    {
        auto box = logs.Open<BoxDlg>(0);
        auto pbp = logs.Open<PbpDlg>(0);
        EXPECT_EQ(box->m_games.m_listGames.GetItemCount(), 0);
        EXPECT_EQ(box->m_listBox.GetItemCount(), 0);
        EXPECT_EQ(pbp->m_listCommentary.GetCount(), 0);
        fw::SetPrintToPdf(logs.dir.File("none.pdf"));
        fw::TakePrintedJobs();
        box->PressButton(BoxDlg::kPrint);
        pbp->PressButton(PbpDlg::kPrint);
        EXPECT_TRUE(fw::TakePrintedJobs().empty());
        box->DestroyWindow();
        pbp->DestroyWindow();
    }
    // A count of 12,000 on a file that holds three games' room.
    std::string bytes = ReadWholeFile(logs.box);
    PutText(bytes, 0, "12000", 16);
    WriteWholeFile(logs.box, bytes);
    EXPECT_EQ(logs.Open<BoxDlg>(0)->m_games.m_listGames.GetItemCount(), 0);

    // Room for 10,001 games (a sparse file of zeros): only the first 9,999 count.
    {
        CFileStream file(logs.box, CFileStream::ModeReadWrite);
        file.SetLength(kGameLogFirstRecord + 10001LL * kBoxScoreStride);
        for (int k : {1, 9999, 10000}) {
            file.Seek(kGameLogFirstRecord + int64_t(k - 1) * kBoxScoreStride);
            file.Write(EncodeGameLogHeader(kOwlsAtLarks) + std::string(2 * 15 * kBoxScoreLineWidth, ' '));
        }
    }
    auto many = logs.Open<BoxDlg>(0);
    ASSERT_EQ(many->m_games.m_listGames.GetItemCount(), 2);
    EXPECT_EQ(many->m_games.GameOfRow(1), 9999);
    // Its lines are blank: no names, so only the team line shows.
    ASSERT_EQ(many->m_listBox.GetItemCount(), 1);
    EXPECT_EQ(Row(many->m_listBox, 0)[0], "Owls");
    many->DestroyWindow();

    // A count of 2 where the file holds one game; a line with only a name, minutes and two-pointers.
    bytes = IntField(2, 16) + std::string(33, ' ') + EncodeGameLogHeader(kOwlsAtLarks) + TextField("Owls 1", 16) +
            "48  3   ";
    bytes.resize(kGameLogFirstRecord + kBoxScoreStride + 100, ' ');
    WriteWholeFile(logs.box, bytes);
    auto cut = logs.Open<BoxDlg>(0);
    EXPECT_EQ(cut->m_games.m_listGames.GetItemCount(), 1);
    ASSERT_EQ(cut->m_listBox.GetItemCount(), 2);
    EXPECT_EQ(Row(cut->m_listBox, 0),
              (Items{"Owls 1", "48", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "6"}));
    cut->DestroyWindow();
    EXPECT_TRUE(prompt.texts.empty());

    CFileStream::Remove(logs.box);
    CFileStream::Remove(logs.pbp);
    auto box = logs.Open<BoxDlg>(0);
    auto pbp = logs.Open<PbpDlg>(0);
    EXPECT_EQ(prompt.texts.size(), 2u);
    EXPECT_EQ(box->m_games.m_listGames.GetItemCount(), 0);
    EXPECT_EQ(pbp->m_listCommentary.GetCount(), 0);
    box->DestroyWindow();
    pbp->DestroyWindow();
}

TEST_F(SavedGameViewersTest, CommentaryOfTheChosenGame)
{
    Logs logs;
    logs.AddPlayByPlay(kOwlsAtLarks, {"Jump ball\nOwls win the tip\n", " ", "Pass\nShot is goo"});
    logs.AddPlayByPlay(kKitesAtOwls, {"Kites start\n"});
    auto dlg = logs.Open<PbpDlg>(0);
    EXPECT_EQ(dlg->GetWindowText(), "View Saved Play by Play Logs");
    EXPECT_EQ(ItemTexts(dlg->m_listCommentary), (Items{"Kites start", " "}));
    dlg->m_games.m_listGames.UserClickItem(0);
    EXPECT_EQ(ItemTexts(dlg->m_listCommentary), (Items{"Jump ball", "Owls win the tip", " ", "Pass", " "}));
    Screenshot(*dlg, "saved_play_by_play");
    dlg->m_games.m_comboTeam.UserSelect(3);  // Wrens: no games
    EXPECT_EQ(dlg->m_games.m_listGames.GetItemCount(), 0);
    EXPECT_EQ(dlg->m_listCommentary.GetCount(), 0);
    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 24);
    dlg->DestroyWindow();
}

// The shared three-column printout: a column or a page opens only for an item that needs it.
TEST_F(SavedGameViewersTest, CommentaryPrintout)
{
    struct Case {
        int items;
        int titles;
        int lastX, lastY;
    };
    const Case cases[] = {
        {76, 1, -900, 950 - 75 * 25}, {77, 2, -300, 950}, {228, 3, 300, 950 - 75 * 25}, {229, 4, -900, 950}};
    const std::string title = "1/1 Owls 90 Larks 100 play by play";
    for (const Case& c : cases) {
        Logs logs;
        logs.AddPlayByPlay(kOwlsAtLarks, LinesGiving(c.items));
        auto dlg = logs.Open<PbpDlg>(0);
        ASSERT_EQ(dlg->m_listCommentary.GetCount(), c.items);
        fw::SetPrintToPdf(logs.dir.File("pbp.pdf"));
        fw::TakePrintedJobs();
        dlg->PressButton(PbpDlg::kPrint);
        const auto jobs = fw::TakePrintedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        int titles = 0;
        for (const auto& d : jobs[0])
            if (d.text == title) {
                ++titles;
                EXPECT_EQ(d.y, 1000);
            }
        EXPECT_EQ(titles, c.titles) << c.items;
        EXPECT_EQ(int(jobs[0].size()), c.items + c.titles) << c.items;
        EXPECT_EQ(jobs[0].back().x, c.lastX) << c.items;
        EXPECT_EQ(jobs[0].back().y, c.lastY) << c.items;
        dlg->DestroyWindow();
    }
}

// Logs kept by the game's own writers after games played through the engine.
TEST_F(SavedGameViewersTest, GamesPlayedAndKept)
{
    GameFixture games(4);
    TempDir dir;
    CKorDoc& doc = games.Doc();
    doc.m_strDataFolder = dir.Path();
    doc.m_strLeagueName = "lg";
    CKorDoc::EnsureLeagueFile(doc.LeaguePath(".box"), 10000);
    CKorDoc::EnsureLeagueFile(doc.LeaguePath(".pbp"), 100000);
    doc.m_nSaveBoxScores[1] = doc.m_nSavePlayByPlay[1] = 1;
    for (unsigned seed : {7u, 8u}) {
        games.Pair(seed == 7 ? 0 : 1, seed == 7 ? 1 : 2);
        doc.m_nDay = int(seed);
        ASSERT_GT(games.PlayGame(seed), 0);
        WriteGameLog(games.View(), &CKorView::SaveBoxScore);
        WriteGameLog(games.View(), &CKorView::SavePlayByPlay);
    }
    auto box = std::make_unique<BoxDlg>();
    auto pbp = std::make_unique<PbpDlg>();
    for (int t = 0; t < kTeamTableSize; ++t)
        box->m_strTeams[t] = pbp->m_strTeams[t] = doc.m_strTeamNames[t];
    box->m_nFirstTeam = pbp->m_nFirstTeam = 1;
    box->m_strFile = doc.LeaguePath(".box");
    pbp->m_strFile = doc.LeaguePath(".pbp");
    ASSERT_TRUE(box->Create());
    ASSERT_TRUE(pbp->Create());
    CFullRowListCtrl& list = box->m_games.m_listGames;
    ASSERT_EQ(list.GetItemCount(), 2);
    // Each side's team line adds up to its points.
    for (int row : {0, 1}) {
        list.UserClickItem(row);
        for (int side : {BoxDlg::kVisitor, BoxDlg::kHome}) {
            box->PressButton(side);
            const int last = box->m_listBox.GetItemCount() - 1;
            EXPECT_EQ(box->m_listBox.GetItemText(last, 0), list.GetItemText(row, side == BoxDlg::kVisitor ? 1 : 3));
            EXPECT_EQ(box->m_listBox.GetItemText(last, 15), list.GetItemText(row, side == BoxDlg::kVisitor ? 2 : 4));
        }
    }
    EXPECT_EQ(Row(list, 1)[0], "10/9");
    box->m_listBox.EnsureVisible(box->m_listBox.GetItemCount() - 1);
    Screenshot(*box, "saved_box_scores");
    // The latest game's commentary, as its stored lines give it.
    const CGameEngine& last = *doc.m_pGameEngine;
    Items expected;
    for (int i = 0; i <= last.m_nLastLine && i < kPlayByPlayMaxLines; ++i)
        PbpDlg::AddLineItems(TextField(last.m_strPlayByPlay[i], kPlayByPlayLineWidth), expected);
    EXPECT_GE(expected.size(), 2u);
    EXPECT_EQ(ItemTexts(pbp->m_listCommentary), expected);
    box->DestroyWindow();
    pbp->DestroyWindow();
}

TEST(SavedGameCommands, OpenOnTheFirstUserTeam)
{
    LoadedLeague f(4);
    f.doc->m_offCourtController[2] = TeamController::User;
    for (int id : {ID_VIEW_SAVED_BOX_SCORES, ID_VIEW_SAVED_PLAY_BY_PLAYS}) {
        std::string seen;
        ModalScript script([&](fw::Dialog& d) {
            if (auto* box = dynamic_cast<BoxDlg*>(&d))
                seen = std::to_string(box->m_nFirstTeam) + box->m_strTeams[2] + "|" + box->m_strFile;
            if (auto* pbp = dynamic_cast<PbpDlg*>(&d))
                seen = std::to_string(pbp->m_nFirstTeam) + pbp->m_strTeams[2] + "|" + pbp->m_strFile;
            return fw::IDOK;
        });
        EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(id)));
        const std::string ext = id == ID_VIEW_SAVED_BOX_SCORES ? ".box" : ".pbp";
        EXPECT_EQ(seen, "2" + f.doc->m_strTeamNames[2] + "|" + f.league.Path(ext));
    }
}

// The log keeps only the games of teams whose logs are on: another team's result this season
// leaves its last game one of the season before.
TEST(SavedGameCommands, TheLogsLastGameIsOfTheSeasonThatHasAResultOnItsDate)
{
    struct Case {
        const char* what;
        CGameLogHeader last;
        bool resultOnItsDate, resultElsewhere, playoffsUnderWay;
        int season;
        OffseasonStage stage = OffseasonStage::InSeason;
    };
    const Case cases[] = {
        {"last season's playoff game, another team has played", {12, 2, "A", 90, "B", 80}, false, true, false, 2027},
        {"last season's playoff game, nothing played", {12, 2, "A", 90, "B", 80}, false, false, false, 2027},
        {"this season's playoff game", {12, 2, "A", 90, "B", 80}, false, true, true, 2028},
        {"last season's game on a date not yet played", {5, 3, "A", 90, "B", 80}, false, true, false, 2027},
        {"this season's game", {0, 4, "A", 90, "B", 80}, true, false, false, 2028},
        // The rookie draft moved the year: the results still there are of the season before.
        {"a game of the season the draft ended",
         {0, 4, "A", 90, "B", 80},
         true,
         false,
         false,
         2027,
         OffseasonStage::DraftHeld},
    };
    for (const Case& c : cases) {
        LoadedLeague f(4);
        CKorDoc& doc = *f.doc;
        doc.m_nSeasonYear = 2028;
        doc.m_stage = c.stage;
        doc.m_gameType = c.playoffsUnderWay ? GameType::Playoffs : GameType::League;
        std::fill_n(&doc.m_nResults[0][0][0], CKorDoc::kMonths * CKorDoc::kDays * CKorDoc::kSlots, 0);
        if (c.resultElsewhere)
            doc.m_nResults[0][0][1] = 1;
        if (c.resultOnItsDate)
            doc.m_nResults[c.last.month][c.last.day][3] = 1;
        CPlayer players[31];
        CPlayerGameLine lines[31];
        AppendBoxScore(f.league.Path(".box"), {0, 0, "A", 70, "B", 60}, players, lines, 0, 1);
        AppendBoxScore(f.league.Path(".box"), c.last, players, lines, 0, 1);
        int seen = 0;
        ModalScript script([&](fw::Dialog& d) {
            if (auto* box = dynamic_cast<BoxDlg*>(&d))
                seen = box->m_games.m_nNewestSeason;
            return fw::IDOK;
        });
        EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(ID_VIEW_SAVED_BOX_SCORES)));
        EXPECT_EQ(seen, c.season) << c.what;
    }
}
