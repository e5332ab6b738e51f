// Award History, opened by its command on a fixture league whose award and career files are
// written by the program's own writers.
#include "reports/HistoryDlgFixture.h"

#include "app/Resource.h"
#include "files/LeagueFile.h"
#include "offseason/CareerManager.h"
#include "reports/AwardHistoryDlg.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Award = CLeagueFile::CAwardRecord;
using Rows = std::vector<std::vector<std::string>>;

// Copies all rows and columns, so one comparison also catches a row too many or one out of order.
Rows AllRowTexts(const fw::ListCtrl& list)
{
    Rows rows;
    for (int r = 0; r < list.GetItemCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < list.GetColumnCount(); ++c)
            rows.back().push_back(list.GetItemText(r, c));
    }
    return rows;
}

int SelectedRow(const fw::ListCtrl& list) { return list.GetNextItem(-1, fw::LVIS_SELECTED); }

class AwardHistoryTest : public HistoryDlgTest {
protected:
    std::string Awa() { return Doc().LeaguePath(".awa"); }

    // Career blocks of the winners, written by the off-season's own career writer.
    void WriteCareers(const std::vector<std::tuple<int, std::string, std::string>>& players)
    {
        auto careers = std::make_unique<CCareerManager>();
        careers->m_strDataFolder = Doc().m_strDataFolder;
        careers->m_strLeagueName = Doc().GetLeagueName();
        careers->CreateCareerFile();
        for (size_t k = 0; k < players.size(); ++k) {
            // Players go into the table from slot 1; slot 0 is left alone.
            CPlayer& p = careers->m_pPlayers[k + 1];
            p.id = std::get<0>(players[k]);
            p.position = std::get<1>(players[k]);
            p.fullName = std::get<2>(players[k]);
            p.teamName = "Hawks";
        }
        // The year and the players must be in place before SaveSeasonStats, which takes no
        // arguments and writes what the manager holds.
        careers->m_nYear = 2001;
        careers->SaveSeasonStats();
    }

    // The seasons as the off-season writes them: the file lengthened by a record, then the
    // season's winners.
    void WriteSeason(const Award& season)
    {
        auto lf = std::make_unique<CLeagueFile>();
        // The file must grow before the winners are written, since the dialog counts seasons by
        // file length: 1,000 bytes more is one season more.
        lf->ExtendFile(Awa(), 1000);
        // A copy, because the path travels inside the record and the caller's season is const.
        Award record = season;
        record.path = Awa();
        lf->WriteAwards(record);
    }
};

// Sets the year alone; a test then fills in just the awards it needs, with the winner in place 1
// of an award's arrays.
Award Season(int year)
{
    Award a;
    a.season = year;
    return a;
}

}  // namespace

TEST_F(AwardHistoryTest, ListsEachAwardsWinnersSeasonBySeasonAndOpensOnlyTheirYearByYear)
{
    // This length already counts 16 seasons before any is added. Their blank records must not turn
    // up as rows.
    WriteWholeFile(Awa(), std::string(32000, ' '));
    WriteCareers({{3, "PG", "Ray Mellon"}, {5, " C", "Big Tom Okafor"}, {9, "SF", "Lee Ash"}});
    Award first = Season(2001);
    first.ids[Award::kMostValuable][1] = 3;
    // Award teams are numbered from 0, unlike the finals entries below.
    first.teams[Award::kMostValuable][1] = 0;
    first.ids[Award::kPointsLeader][1] = 9;
    first.teams[Award::kPointsLeader][1] = 1;
    // Averages are stored in hundredths: 1205 is listed as 12.05, and the 7 of the next season as
    // 0.07.
    first.values[Award::kPointsLeader][1] = 1205;
    first.finalsMvpId = 5;
    first.finalsMvpTeam = 2;
    first.finals[1] = 1;  // numbered from 1: team index 0
    // The other finalist; the champions' list is expected to show finals[1] alone.
    first.finals[2] = 2;
    WriteSeason(first);
    Award second = Season(2002);  // no most valuable player, no champion
    second.ids[Award::kPointsLeader][1] = 3;
    // The row must stay, with its team cell blank, and the number must not be used to index the
    // team names.
    second.teams[Award::kPointsLeader][1] = 99;  // no such team
    second.values[Award::kPointsLeader][1] = 7;
    WriteSeason(second);
    Award third = Season(2003);
    third.ids[Award::kMostValuable][1] = 5;
    third.teams[Award::kMostValuable][1] = 2;
    third.ids[Award::kPointsLeader][1] = 9;
    third.teams[Award::kPointsLeader][1] = 3;
    third.values[Award::kPointsLeader][1] = 2834;
    // No career was written for 77, so the sixth man list is expected to stay empty although an id
    // is stored.
    third.ids[Award::kSixthMan][1] = 77;  // an id without a career block's name
    third.finals[1] = 3;
    WriteSeason(third);
    const std::string* teams = Doc().m_strTeamNames;

    // Collects the player id of each sheet that a double click opens and closes the sheet at once.
    // It must outlive the whole run, as the ids are compared at the end.
    YearByYearSheets sheets;
    Run<CAwardHistoryDlg>(ID_HISTORY_AWARDS, [&](CAwardHistoryDlg& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(CAwardHistoryDlg::kMostValuable), 1);
        EXPECT_EQ(AllRowTexts(dlg.m_listAwards),
                  (Rows{{"2001", "PG", "Ray Mellon", teams[0], ""}, {"2003", " C", "Big Tom Okafor", teams[2], ""}}));
        // Ids run parallel to the rows, not to the seasons: 2002 has no winner here, so row 1 is
        // 2003 and player 5.
        EXPECT_EQ(dlg.m_nShownIds, (std::vector<int>{3, 5}));
        // The latest season listed starts out selected.
        EXPECT_EQ(SelectedRow(dlg.m_listAwards), 1);
        dlg.m_listAwards.UserDoubleClickItem(0);

        dlg.PressButton(CAwardHistoryDlg::kPoints);
        EXPECT_EQ(AllRowTexts(dlg.m_listAwards), (Rows{{"2001", "SF", "Lee Ash", teams[1], "12.05"},
                                                       {"2002", "PG", "Ray Mellon", "", "0.07"},
                                                       {"2003", "SF", "Lee Ash", teams[3], "28.34"}}));
        EXPECT_EQ(SelectedRow(dlg.m_listAwards), 2);
        Screenshot(dlg, "award_history");
        dlg.m_listAwards.UserDoubleClickItem(2);

        dlg.PressButton(CAwardHistoryDlg::kPlayoffMvp);
        EXPECT_EQ(AllRowTexts(dlg.m_listAwards), (Rows{{"2001", " C", "Big Tom Okafor", teams[2], ""}}));
        dlg.PressButton(CAwardHistoryDlg::kSixthMan);
        EXPECT_EQ(dlg.m_listAwards.GetItemCount(), 0);
        dlg.OnDblClkList();  // nothing listed: nothing opens

        dlg.PressButton(CAwardHistoryDlg::kChampion);
        EXPECT_EQ(AllRowTexts(dlg.m_listAwards),
                  (Rows{{"2001", "", "", teams[0], ""}, {"2003", "", "", teams[2], ""}}));
        EXPECT_EQ(SelectedRow(dlg.m_listAwards), 1);
        dlg.m_listAwards.UserDoubleClickItem(0);  // a champion is no player
    });
    // Two sheets in all: player 3 from the first award row and player 9 from the third points row.
    // The empty list and the champion row added none.
    EXPECT_EQ(sheets.ids, (std::vector<int>{3, 9}));
}

TEST_F(AwardHistoryTest, SeasonsCountedByFileLengthAndDamagedFilesListNothingWrong)
{
    WriteCareers({{3, "PG", "Ray Mellon"}});
    // Thirty-one seasons written, but a file of 32,000 bytes counts 16 and one of 33,000 counts 17.
    for (const auto& [length, rows] : {std::pair<size_t, int>{32000, 16}, {33000, 17}}) {
        SCOPED_TRACE(length);
        WriteWholeFile(Awa(), std::string(length, ' '));
        auto lf = std::make_unique<CLeagueFile>();
        // Writes past both counts without lengthening the file, so the length alone decides how
        // many rows appear.
        for (int year = 2001; year <= 2031; ++year) {
            Award a = Season(year);
            a.path = Awa();
            a.ids[Award::kMostValuable][1] = 3;
            lf->WriteAwards(a);
        }
        Run<CAwardHistoryDlg>(ID_HISTORY_AWARDS, [&](CAwardHistoryDlg& dlg) {
            EXPECT_EQ(dlg.m_listAwards.GetItemCount(), rows);
            // With 16 rows the last is row 15, year 2016; with 17 it is 2017. The rows left out
            // are the latest ones.
            EXPECT_EQ(dlg.m_listAwards.GetItemText(rows - 1, 0), std::to_string(2000 + rows));
        });
    }

    // Short, blank and damaged award files; a missing one is reported.
    const std::string* teams = Doc().m_strTeamNames;
    // Damaged bytes may still yield a row with a player, and the double clicks below would then
    // open a sheet; this closes it. The ids are not checked.
    YearByYearSheets sheets;
    std::string noise;
    // The length 10 is passed because the text holds a zero byte. The literal is split so that the
    // 3 is not read as part of the hex escape.
    while (noise.size() < 20000)
        noise += std::string("\xff-9\x00"
                             "3 99zz",
                             10);
    struct Case {
        const char* what;
        std::string bytes;
        bool exists;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"shorter than its blank part", std::string(16500, ' '), true},
        {"noise", noise, true},
        {"missing", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.exists)
            WriteWholeFile(Awa(), c.bytes);
        else
            std::remove(Awa().c_str());
        // Made anew for each case, so reports from one file are not counted for the next.
        ScriptedPrompt prompt;
        Run<CAwardHistoryDlg>(ID_HISTORY_AWARDS, [&](CAwardHistoryDlg& dlg) {
            for (int button : {CAwardHistoryDlg::kMostValuable, CAwardHistoryDlg::kPoints,
                               CAwardHistoryDlg::kPlayoffMvp, CAwardHistoryDlg::kChampion}) {
                dlg.PressButton(button);
                // Whatever the digits say, a team shown is one of the league's.
                for (const auto& row : AllRowTexts(dlg.m_listAwards))
                    EXPECT_TRUE(row[3].empty() || std::count(teams, teams + kTeamTableSize, row[3]) > 0) << row[3];
                // Clicks row 0 even when the list is empty, which must do no harm.
                dlg.m_listAwards.UserDoubleClickItem(0);
            }
        });
        // The missing file is reported once for the whole visit, although four awards are looked
        // at.
        EXPECT_EQ(prompt.texts.size(), c.exists ? 0u : 1u);
    }
}

TEST_F(AwardHistoryTest, MissingCareerFileIsReportedAndListsNothing)
{
    WriteWholeFile(Awa(), std::string(33000, ' '));
    Award a = Season(2001);
    a.path = Awa();
    a.ids[Award::kMostValuable][1] = 3;
    a.finals[1] = 1;
    // The award file is complete, so the empty list below can come only from the missing career
    // file.
    CLeagueFile().WriteAwards(a);
    std::remove(Doc().LeaguePath(".car").c_str());
    ScriptedPrompt prompt;
    Run<CAwardHistoryDlg>(ID_HISTORY_AWARDS, [&](CAwardHistoryDlg& dlg) {
        EXPECT_EQ(dlg.m_listAwards.GetItemCount(), 0);
        dlg.PressButton(CAwardHistoryDlg::kChampion);  // the champions need no career file
        EXPECT_EQ(dlg.m_listAwards.GetItemCount(), 1);
    });
    // Opening the dialog and changing the award together give one report.
    EXPECT_EQ(prompt.texts.size(), 1u);
    // Always enabled, career league or not.
    Doc().m_bCareerLeague = 0;
    EXPECT_TRUE(Enabled(ID_HISTORY_AWARDS));
}
