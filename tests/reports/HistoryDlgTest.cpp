// The History dialogs, opened by their commands on a fixture league and driven as a person
// uses them.
#include "reports/HistoryDlgFixture.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "files/LeagueHeader.h"
#include "framework/PropertySheet.h"
#include "framework/TestDriver.h"
#include "offseason/TrainingCamp.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "reports/CareerStatsDlg.h"
#include "reports/HallOfFameDlg.h"
#include "reports/HistoryFiles.h"
#include "reports/PropSheet.h"
#include "reports/TeamHistoryDlg.h"
#include "season/Standings.h"
#include "support/DialogHelp.h"
#include "support/ListTexts.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The position is stored just as given, so a caller pads a one-letter position itself, as in " C".
CPlayer Inductee(const std::string& position, const std::string& name, int id)
{
    CPlayer p;
    p.position = position;
    p.SetName(name);
    p.id = id;
    return p;
}

// One election's block as training camp writes it: its lines, then blanks to 1,000 bytes.
std::string ElectionBlock(const std::vector<CPlayer>& players, int year)
{
    std::string block;
    for (const CPlayer& p : players)
        block += HallOfFameLine(p, year);
    // The maximum keeps a block that is already longer than 1,000 bytes whole; only a shorter one
    // grows, with spaces. Two blocks of few lines therefore put the second election at byte 1,000.
    block.resize(std::max<size_t>(block.size(), 1000), ' ');
    return block;
}

// Seasons appended to the history file by the league's own writer.
void AppendSeasons(CKorDoc& doc, const std::vector<std::pair<int, std::vector<std::string>>>& seasons)
{
    for (const auto& [year, lines] : seasons) {
        auto standings = std::make_unique<CStandings>();
        standings->m_strDataFolder = doc.m_strDataFolder;
        standings->m_strLeagueName = doc.GetLeagueName();
        standings->m_nSeasonYear = year;
        for (size_t t = 0; t < lines.size(); ++t)
            standings->m_strHistoryLine[t] = lines[t];
        standings->AppendHistory();
    }
}

}  // namespace

// Checks that the rows, the ids kept beside them and the career sheets they open stay in step over
// two election blocks.
TEST_F(HistoryDlgTest, HallOfFameListsEveryElectionAndOpensTheCareerById)
{
    // The command is enabled only in a career league whose file exists, so the flag and the file
    // both come before the run.
    Doc().m_bCareerLeague = 1;
    WriteWholeFile(Doc().LeaguePath(".hof"),
                   ElectionBlock({Inductee("PG", "Ray Mellon", 12), Inductee(" C", "Big Tom Okafor", 7)}, 2003) +
                       ElectionBlock({Inductee("SF", "Lee Ash", 301)}, 2004));
    YearByYearSheets sheets;
    Run<CHallOfFameDlg>(ID_HISTORY_HALL_OF_FAME, [&](CHallOfFameDlg& dlg) {
        EXPECT_EQ(Texts(dlg.m_lbInductees), (std::vector<std::string>{"PG Ray Mellon was elected in 2003.",
                                                                      "C  Big Tom Okafor was elected in 2003.",
                                                                      "SF Lee Ash was elected in 2004."}));
        // The ids run parallel to the rows: row 1 is Okafor, so entry 1 is his id 7. A row added
        // or dropped in one list alone would open the wrong career.
        EXPECT_EQ(dlg.m_nPlayerIds, (std::vector<int>{12, 7, 301}));
        // The list opens on its last row, the newest election.
        EXPECT_EQ(dlg.m_lbInductees.GetCurSel(), 2);
        Screenshot(dlg, "hall_of_fame");
        // Rows 0 and 2 are opened and row 1 is passed over, so the sheets must show ids 12 and
        // 301. An id taken from a counter instead of the clicked row would give 7 for the second.
        dlg.m_lbInductees.UserDoubleClick(0);
        dlg.m_lbInductees.UserDoubleClick(2);
    });
    EXPECT_EQ(sheets.captions,
              (std::vector<std::string>{"PG Ray Mellon was elected in 2003.", "SF Lee Ash was elected in 2004."}));
    EXPECT_EQ(sheets.ids, (std::vector<int>{12, 301}));
}

// Feeds the dialog files no election wrote. A file of blanks or no bytes gives no rows, while a
// damaged line still gives one row with the missing parts left empty.
TEST_F(HistoryDlgTest, HallOfFameOfBlankShortOrDamagedFiles)
{
    Doc().m_bCareerLeague = 1;
    const std::string path = Doc().LeaguePath(".hof");
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // The binary case passes its length explicitly, because a string built from the bare literal
    // would end at the embedded NUL and lose the bytes after it.
    const Case cases[] = {
        {"blanks only", std::string(1000, ' '), {}},
        {"empty", "", {}},
        {"line cut short", "PG Ray", {"PG Ray was elected in ."}},
        {"binary", std::string("\x01\xff\x00zz", 5) + "\r\n", {std::string("\x01\xff", 2) + " " + " was elected in ."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(path, c.bytes);
        int sheets = 0;
        // Counts each property sheet and cancels it at once, so a sheet that opens unexpectedly
        // shows up as a count and does not hold up the run.
        fw::SetSheetScript([&](fw::PropertySheet&) {
            ++sheets;
            return fw::IDCANCEL;
        });
        Run<CHallOfFameDlg>(ID_HISTORY_HALL_OF_FAME, [&](CHallOfFameDlg& dlg) {
            EXPECT_EQ(Texts(dlg.m_lbInductees).size(), c.lines.size());
            // With no selection both ways of opening a career are tried, the double-click handler
            // called directly and the button, and neither may use index -1 to look up an id.
            if (c.lines.empty()) {
                EXPECT_EQ(dlg.m_lbInductees.GetCurSel(), -1);
                dlg.OnDblclkInductee();  // nothing selected: nothing opens
                dlg.PressButton(CHallOfFameDlg::kCareerStats);
            }
        });
        // The script holds a reference to the local counter, so it has to be taken out before the
        // counter's scope ends.
        fw::SetSheetScript(nullptr);
        EXPECT_EQ(sheets, 0);
    }
}

// Checks the three totals against seasons in which each team also appears as the opponent in other
// teams' lines. Only lines that begin with the team's own name may count.
TEST_F(HistoryDlgTest, TeamResultsCountTitlesFinalsAndPlayoffsOfTheTeamsOwnLines)
{
    Doc().m_bCareerLeague = 1;
    Doc().m_strTeamNames[0] = "Hawks";
    Doc().m_strTeamNames[1] = "Closers";  // "lose" in its own name
    Doc().m_strTeamNames[2] = "Owls";
    Doc().m_strTeamNames[3] = "Pines";
    const std::string inFinal = " in the championship";
    // For the Hawks, 2001 is a title, a final and a playoff year, 2002 a lost final, and 2003 and
    // 2004 earlier exits: 1 title, 2 finals, 4 playoffs. The Closers have two plain records, in
    // 2003 and 2004, which must not count as playoff years although "lose" stands in the team's
    // name, so they end with 1, 2 and 2.
    AppendSeasons(Doc(),
                  {
                      {2001,
                       {"Hawks (50-32) defeat the Closers (48-34) 4 games to 2" + inFinal,
                        "Closers (48-34) lose to the Hawks (50-32) 4 games to 2" + inFinal,
                        "Owls (40-42) lose to the Hawks (50-32) 4 games to 1 in the semi-finals", "Pines (20-62)"}},
                      {2002,
                       {"Hawks (45-37) lose to the Closers (52-30) 4 games to 3" + inFinal,
                        "Closers (52-30) defeat the Hawks (45-37) 4 games to 3" + inFinal,
                        "Owls (41-41) lose to the Closers (52-30) 3 games to 0 in the first round", "Pines (22-60)"}},
                      {2003,
                       {"Hawks (44-38) lose to the Owls (47-35) 3 games to 1 in the first round", "Closers (30-52)",
                        "Owls (47-35) defeat the Hawks (44-38) 4 games to 0" + inFinal, "Pines (25-57)"}},
                      {2004,
                       {"Hawks (41-41) lose to the Owls (50-32) 4 games to 1 in the quarter-finals", "Closers (31-51)",
                        "Owls (50-32) defeat the Pines (49-33) 4 games to 2" + inFinal,
                        "Pines (49-33) lose to the Owls (50-32) 4 games to 2" + inFinal}},
                  });
    struct Case {
        int team;
        std::vector<std::string> totals;
        size_t seasons;
    };
    // Every team has four seasons whatever its success, since a plain record such as "Pines
    // (20-62)" is listed too. The Pines reach only the 2004 final and lose it, hence 0, 1 and 1.
    const Case cases[] = {
        {0, {"Championships: 1", "Finals: 2", "Playoffs: 4"}, 4},
        {1, {"Championships: 1", "Finals: 2", "Playoffs: 2"}, 4},
        {2, {"Championships: 2", "Finals: 2", "Playoffs: 4"}, 4},
        {3, {"Championships: 0", "Finals: 1", "Playoffs: 1"}, 4},
    };
    Run<CTeamHistoryDlg>(ID_HISTORY_TEAM_RESULTS, [&](CTeamHistoryDlg& dlg) {
        EXPECT_EQ(dlg.m_cbTeam.GetCount(), 4);
        EXPECT_EQ(dlg.m_cbTeam.GetCurSel(), Doc().m_nFirstHumanTeam);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.team);
            dlg.m_cbTeam.UserSelect(c.team);
            EXPECT_EQ(Texts(dlg.m_lbTotals), c.totals);
            const auto seasons = Texts(dlg.m_lbSeasons);
            ASSERT_EQ(seasons.size(), c.seasons);
            // A reverse search limited to position 0 succeeds only at the start, so this tests
            // that the row begins with the team's name and its record. The Hawks stand in three
            // lines of 2001 but may be listed for that year only once.
            EXPECT_EQ(seasons.front().rfind(Doc().m_strTeamNames[c.team] + " (", 0), 0u);
            // The dialog adds the year in brackets after the line; "(2004)" is the last six
            // characters.
            EXPECT_EQ(seasons.back().substr(seasons.back().size() - 6), "(2004)");
            // The newest of the four seasons is selected again after each change of team.
            EXPECT_EQ(dlg.m_lbSeasons.GetCurSel(), 3);
        }
        // Goes back to the first team, since the loop left the last one selected and the picture
        // is of the first.
        dlg.m_cbTeam.UserSelect(0);
        Screenshot(dlg, "team_results");
    });

    // A team that never reached the playoffs.
    std::remove(Doc().LeaguePath(".his").c_str());
    // The old file had to go before this, because the writer appends and the Hawks would otherwise
    // keep their four earlier seasons. The second season names one team only, so the other lines
    // of that CStandings stay as constructed.
    AppendSeasons(Doc(), {{2005, {"Hawks (10-72)", "Closers (12-70)"}}, {2006, {"Hawks (11-71)"}}});
    Run<CTeamHistoryDlg>(ID_HISTORY_TEAM_RESULTS, [&](CTeamHistoryDlg& dlg) {
        dlg.m_cbTeam.UserSelect(0);
        EXPECT_EQ(Texts(dlg.m_lbSeasons), (std::vector<std::string>{"Hawks (10-72) (2005)", "Hawks (11-71) (2006)"}));
        EXPECT_EQ(Texts(dlg.m_lbTotals), (std::vector<std::string>{"Championships: 0", "Finals: 0", "Playoffs: 0"}));
    });
}

// Checks that a history file without one complete line gives zero totals, and that the dialog
// falls back to the first team when the given one has no name.
TEST_F(HistoryDlgTest, TeamResultsOfBlankShortOrDamagedFiles)
{
    Doc().m_bCareerLeague = 1;
    const std::vector<std::string> zeros{"Championships: 0", "Finals: 0", "Playoffs: 0"};
    // The cases are blanks, an empty file, brackets and line ends in the wrong order around a NUL,
    // and the first team's line cut off after the bracket and inside the record. The length 7
    // keeps the bytes after the NUL.
    for (const std::string& bytes : {std::string(4000, ' '), std::string(), std::string("(\x00)\r\n)(", 7),
                                     Doc().m_strTeamNames[0] + " (", Doc().m_strTeamNames[0] + " (3-1"}) {
        WriteWholeFile(Doc().LeaguePath(".his"), bytes);
        Run<CTeamHistoryDlg>(ID_HISTORY_TEAM_RESULTS, [&](CTeamHistoryDlg& dlg) {
            dlg.m_cbTeam.UserSelect(0);
            // The two cut-off lines may be listed or left out, so one row is allowed; the totals
            // are fixed at zero either way.
            EXPECT_LE(dlg.m_lbSeasons.GetCount(), 1);
            EXPECT_EQ(Texts(dlg.m_lbTotals), zeros);
        });
    }
    // No user team, or an index past the names: the first team is shown.
    Doc().m_strTeamNames[2].clear();
    // With names 2 and 3 empty the combo box holds two teams, and index 3 lies beyond its entries.
    Doc().m_strTeamNames[3].clear();
    Doc().m_nFirstHumanTeam = 3;
    // The dialog is built by hand here so that its team index can be set directly. Team, names,
    // folder and league must all be in place before Create, as the lists are already filled when
    // it returns. The history file is still the one the loop wrote last.
    auto dlg = std::make_unique<CTeamHistoryDlg>();
    dlg->m_nTeam = 3;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeams[t] = Doc().m_strTeamNames[t];
    dlg->m_strFolder = Doc().m_strDataFolder;
    dlg->m_strLeague = Doc().GetLeagueName();
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->m_cbTeam.GetCount(), 2);
    EXPECT_EQ(dlg->m_cbTeam.GetCurSel(), 0);
    EXPECT_EQ(Texts(dlg->m_lbTotals), zeros);
    dlg->DestroyWindow();
}

// Takes each command through its states: no file, file present, and file present outside a career
// league. Only the middle one enables it.
TEST_F(HistoryDlgTest, HistoryCommandsNeedTheirFilesInACareerLeague)
{
    const std::pair<int, const char*> commands[] = {
        {ID_HISTORY_HALL_OF_FAME, ".hof"}, {ID_HISTORY_TEAM_RESULTS, ".his"}, {ID_HISTORY_ROOKIE_DRAFTS, ".dra"}};
    for (const auto& [command, extension] : commands) {
        SCOPED_TRACE(extension);
        // Set again on every pass, because the previous pass ended with the flag cleared.
        Doc().m_bCareerLeague = 1;
        EXPECT_FALSE(Enabled(command));
        WriteWholeFile(Doc().LeaguePath(extension), std::string(1000, ' '));
        EXPECT_TRUE(Enabled(command));
        Doc().m_bCareerLeague = 0;
        EXPECT_FALSE(Enabled(command));
        // Removes the file so that no later command can be enabled by one left over from an
        // earlier pass.
        std::remove(Doc().LeaguePath(extension).c_str());
    }
}

TEST_F(HistoryDlgTest, HelpTopicsHaveTexts)
{
    // The topics have to be registered before they can be found.
    RegisterProgramHelpTopics();
    for (int topic : {CHallOfFameDlg::kHelpTopic, CTeamHistoryDlg::kHelpTopic})
        EXPECT_NE(fw::FindHelpTopic(topic), nullptr) << topic;
    Doc().m_bCareerLeague = 1;
    Run<CHallOfFameDlg>(ID_HISTORY_HALL_OF_FAME, [](CHallOfFameDlg& dlg) {
        // Clears the last request, so the topic read below can only come from this key press.
        fw::ResetLastHelpRequest();
        dlg.PressHelpKey();
        EXPECT_EQ(fw::LastHelpRequest(), CHallOfFameDlg::kHelpTopic);
    });
}

namespace {

// A career file's blocks as the career manager and the rookie draft leave them: the header's
// count, each player's name and his season rows, his draft selection.
struct CareerFile {
    // Twelve blocks of 2,500 bytes. Block 0 holds the header and career n starts at 2500 n, so ids
    // run from 1 to 11; a higher id would write past the end of the string.
    std::string bytes = std::string(2500 * 12, ' ');

    // Also fills season row 0 with 10 games and 300 minutes for the Larks, so a player has played
    // unless a later Season call for row 0 says otherwise. The position lies inside row 0, at byte
    // 36, which Season leaves alone, so replacing the row keeps it. For id 2 the block starts at
    // 5000, the name at 5008 and the position at 5060.
    void Player(int id, const std::string& name, const std::string& position, int firstYear)
    {
        PutText(bytes, size_t(2500 * id + 8), name, 16);
        Season(id, 0, firstYear, "Larks", 10, 300);
        PutText(bytes, size_t(2500 * id + 24 + 36), position, 2);
    }
    // Row k starts 24 + 100 k bytes into the block. Rows 0 to 23 fit, ending at byte 2424, just
    // before the draft fields at 2426. For id 2 and row 2 the row is at 5224, games at 5264,
    // minutes at 5266 and the two three-point counters at 5286 and 5290. Counters that are not
    // written stay blank.
    void Season(int id, int k, int year, const char* team, int games, int minutes, int threesMade = 0,
                int threesAttempted = 0)
    {
        const size_t row = size_t(2500 * id + 24 + 100 * k);
        PutInt(bytes, row, year, 4);
        PutText(bytes, row + 4, team, 16);
        PutInt(bytes, row + 40, games, 2);
        PutInt(bytes, row + 42, minutes, 4);
        PutInt(bytes, row + 42 + 4 * 5, threesMade, 4);
        PutInt(bytes, row + 42 + 4 * 6, threesAttempted, 4);
    }
    // Round, pick and overall take 1, 2 and 2 bytes in a row, so the round must be a single digit.
    // A career for which this is never called keeps blanks there and shows as undrafted.
    void Draft(int id, int round, int pick, int overall)
    {
        PutInt(bytes, size_t(2500 * id + 2426), round, 1);
        PutInt(bytes, size_t(2500 * id + 2427), pick, 2);
        PutInt(bytes, size_t(2500 * id + 2429), overall, 2);
    }
    // The count is written as given and not checked against the blocks, which lets a test claim
    // more careers than the file holds, or a negative number. Only the header changes between two
    // calls on the same object.
    void Write(const std::string& path, int count)
    {
        PutInt(bytes, 0, count, 5);
        WriteWholeFile(path, bytes);
    }
};

// The draft history file as the rookie draft writes it: a header and the draft's lines in a
// block of 20,001 bytes for every draft from byte 1 on, blank room for the next one after.
std::string DraftHistory(const std::vector<int>& years)
{
    // The single leading byte puts block k at 1 + 20001 k. The whole file is 20000 + 20001 n bytes
    // for n drafts, for example 80,003 for three.
    std::string file = " ";
    for (int year : years) {
        std::string block = Format("***** %d rookie draft *****\r\n* Start Round 1 *\r\n", year);
        // Padding to 19,999 and then adding a NUL and a space makes exactly 20,001 bytes. With any
        // other length each later draft's year would be read from the wrong place.
        block.resize(19999, ' ');
        file += block + std::string(1, '\0') + " ";
    }
    return file + std::string(19999, ' ');
}

}  // namespace

// Follows the dialog from year to player to career. Careers are grouped by the year of their first
// season, and only years with a draft block are offered.
TEST_F(HistoryDlgTest, CareerStatsListsEachYearsPlayersAndShowsTheChosenCareer)
{
    Doc().m_bCareerLeague = 1;
    const std::string dra = DraftHistory({2001, 2002, 2003});
    // A wrong size would make every expectation about the years meaningless, so the test stops
    // here.
    ASSERT_EQ(dra.size(), 80003u);
    WriteWholeFile(Doc().LeaguePath(".dra"), dra);
    CareerFile car;
    car.Player(1, "Zed Young", "PG", 2001);
    car.Player(2, "Al Best", " C", 2001);
    car.Player(3, "Mo Rook", "SF", 2002);
    car.Player(4, "Bo Anders", "PF", 2002);
    car.Player(5, "al lower", "SG", 2001);     // lower case sorts after every capital
    car.Player(6, "Al Best", "SG", 2001);      // the same name, a career of his own
    car.Player(7, "Old Timer", "SF", 1999);    // no draft of that year
    car.Season(8, 0, 2001, "Larks", 10, 300);  // a block without a name
    // Al Best the centre: three rows with a year, one without minutes.
    car.Season(2, 1, 2002, "Owls", 0, 0);
    // Together with row 0 this gives 30 minutes a game in 2001 (300 / 10) and 40 in 2003 (800 /
    // 20), which decides the sorted order further down.
    car.Season(2, 2, 2003, "Owls", 20, 800);
    car.Draft(2, 1, 3, 3);
    // Replaces the Larks row that Player wrote, so the two careers named Al Best can be told apart
    // by team.
    car.Season(6, 0, 2001, "Hawks", 5, 50);
    car.Write(Doc().LeaguePath(".car"), 8);
    // Al Best the centre was second in the most valuable player voting of 2003.
    std::string sal = ReadWholeFile(Doc().LeaguePath(".sal"));
    // The file is lengthened before it is indexed, and the maximum keeps a longer one whole. The
    // last byte touched is 1000 + 2680 + 30 = 3710, well inside the 4,500 bytes guaranteed here.
    sal.resize(std::max<size_t>(sal.size(), 500 * 3 + 3000), ' ');
    // Player 2's entries start at 1000. The first year stored is 2001 and each year has 15 bytes,
    // so the offset 15 x 2 is the year 2003, and the '2' there appears as "2nd".
    PutInt(sal, 500 * 2 + 2676, 2001, 4);
    sal[500 * 2 + 2680 + 15 * 2] = '2';
    WriteWholeFile(Doc().LeaguePath(".sal"), sal);

    int sheets = 0;
    fw::SetSheetScript([&](fw::PropertySheet&) {
        ++sheets;
        return fw::IDCANCEL;
    });
    Run<CCareerStatsDlg>(ID_HISTORY_CAREER_STATS, [&](CCareerStatsDlg& dlg) {
        EXPECT_EQ(Texts(dlg.m_cbYear), (std::vector<std::string>{"2001", "2002", "2003"}));
        EXPECT_EQ(dlg.m_cbYear.GetCurSel(), 0);
        // The first year by name, byte by byte; the same name twice, each with his own id.
        const std::vector<std::string> first = Texts(dlg.m_cbPlayer);
        ASSERT_EQ(first.size(), 4u);
        // "Zed" comes before "al" because a capital Z has a lower byte value than a small a.
        EXPECT_EQ(std::vector<std::string>(first.begin() + 2, first.end()),
                  (std::vector<std::string>{"PG Zed Young", "SG al lower"}));
        // Two equal names may come in either order, so they are compared as a set, and the
        // centre's row is looked up for the steps below.
        EXPECT_EQ(std::set<std::string>(first.begin(), first.begin() + 2),
                  (std::set<std::string>{"C Al Best", "SG Al Best"}));
        const int centre = first[0] == "C Al Best" ? 0 : 1;
        EXPECT_EQ(dlg.m_cbPlayer.GetCurSel(), 0);

        dlg.m_cbPlayer.UserSelect(centre);
        // The 2002 row has no games or minutes and is left out; the row of dashes closes the table
        // and is the one selected.
        EXPECT_EQ(ColumnTexts(dlg.m_listSeasons, 0), (std::vector<std::string>{"2001", "2003", "------"}));
        EXPECT_EQ(dlg.m_listSeasons.GetItemState(2, fw::LVIS_SELECTED), unsigned(fw::LVIS_SELECTED));
        EXPECT_TRUE(dlg.m_lbDraft.IsWindowVisible());
        // Years Pro counts the row with a year but no minutes.
        EXPECT_EQ(Texts(dlg.m_lbDraft),
                  (std::vector<std::string>{"Draft Selection", "Round: 1", "Pick: 3", "Overall: 3", "Years Pro: 3"}));
        EXPECT_EQ(Texts(dlg.m_lbAwards), (std::vector<std::string>{"2003 most valuable player (2nd)"}));
        Screenshot(dlg, "career_stats");

        // Sorted by minutes per game, then the other Al Best: his own seasons, undrafted.
        dlg.m_listSeasons.UserClickColumn(3);
        // 40 minutes a game goes above 30, while the row of dashes stays last whatever the sort
        // column.
        EXPECT_EQ(ColumnTexts(dlg.m_listSeasons, 0), (std::vector<std::string>{"2003", "2001", "------"}));
        dlg.m_listSeasons.UserDoubleClickItem(0);  // nothing opens
        dlg.m_cbPlayer.UserSelect(1 - centre);
        // The closing row has no team, hence the empty second text.
        EXPECT_EQ(ColumnTexts(dlg.m_listSeasons, 1), (std::vector<std::string>{"Hawks", ""}));
        EXPECT_FALSE(dlg.m_lbDraft.IsWindowVisible());
        EXPECT_EQ(Texts(dlg.m_lbAwards), (std::vector<std::string>{"no awards"}));

        // A later year in career id order; a year nobody started in shows nothing.
        dlg.m_cbYear.UserSelect(1);
        // Mo Rook is career 3 and Bo Anders career 4, so this is not name order, unlike the list
        // the dialog opens with.
        EXPECT_EQ(Texts(dlg.m_cbPlayer), (std::vector<std::string>{"SF Mo Rook", "PF Bo Anders"}));
        // Al Best played in 2003, but his first season was 2001, so he does not belong to this
        // year.
        dlg.m_cbYear.UserSelect(2);
        EXPECT_EQ(dlg.m_cbPlayer.GetCount(), 0);
        EXPECT_EQ(dlg.m_listSeasons.GetItemCount(), 0);
        EXPECT_FALSE(dlg.m_lbDraft.IsWindowVisible());
        EXPECT_EQ(dlg.m_lbAwards.GetCount(), 0);
        // A click on a column heading must also be harmless when there are no rows to sort.
        dlg.m_listSeasons.UserClickColumn(0);
        EXPECT_EQ(HelpTopicOf(dlg), CCareerStatsDlg::kHelpTopic);
    });
    fw::SetSheetScript(nullptr);
    EXPECT_EQ(sheets, 0);
}

// The list opens on the first player of the year who has played, not on an empty table; a
// year whose players have not played yet opens on the first.
TEST_F(HistoryDlgTest, CareerStatsOpensOnAPlayerWhoPlayed)
{
    Doc().m_bCareerLeague = 1;
    WriteWholeFile(Doc().LeaguePath(".dra"), DraftHistory({2001, 2002}));
    CareerFile car;
    car.Player(1, "Abe Idle", "SF", 2001);
    car.Player(2, "Bo Played", "PG", 2001);
    car.Player(3, "Cy Rookie", "C", 2002);
    // Overwrites the 10 games and 300 minutes that Player put in row 0, leaving a year without
    // playing time.
    car.Season(1, 0, 2001, "Owls", 0, 0);
    car.Season(2, 0, 2001, "Owls", 12, 300);
    car.Season(3, 0, 2002, "Owls", 0, 0);
    car.Write(Doc().LeaguePath(".car"), 3);
    Run<CCareerStatsDlg>(ID_HISTORY_CAREER_STATS, [&](CCareerStatsDlg& dlg) {
        EXPECT_EQ(Texts(dlg.m_cbPlayer), (std::vector<std::string>{"SF Abe Idle", "PG Bo Played"}));
        EXPECT_EQ(dlg.m_cbPlayer.GetCurSel(), 1);
        EXPECT_EQ(ColumnTexts(dlg.m_listSeasons, 1), (std::vector<std::string>{"Owls", ""}));
        dlg.m_cbYear.UserSelect(1);
        EXPECT_EQ(dlg.m_cbPlayer.GetCurSel(), 0);
        // Without a played season there is no closing row either, so the table is quite empty.
        EXPECT_EQ(dlg.m_listSeasons.GetItemCount(), 0);
    });
}

// Looks for any text in the dialog that is wider than the space it has, using values near the
// widest the file can hold.
TEST_F(HistoryDlgTest, CareerStatsShowsEveryColumnOfAFullSeason)
{
    // A whole season for a team of the longest name the career file keeps, and a season the
    // figures of which run to three digits before the point.
    Doc().m_bCareerLeague = 1;
    WriteWholeFile(Doc().LeaguePath(".dra"), DraftHistory({2026}));
    CareerFile car;
    car.Player(1, "Zed Young", "PG", 2026);
    // The team name is exactly 16 characters, the width of its field.
    car.Season(1, 0, 2026, "Bellmoor Lantern", 82, 3280, 250, 640);
    // 999 minutes in a single game give an average of three digits before the point.
    car.Season(1, 1, 2027, "Greyhaven Gulls", 1, 999, 99, 99);
    car.Write(Doc().LeaguePath(".car"), 1);
    Run<CCareerStatsDlg>(ID_HISTORY_CAREER_STATS, [&](CCareerStatsDlg& dlg) {
        ASSERT_EQ(dlg.m_listSeasons.GetItemCount(), 3);
        // Handles the waiting messages first, so that the texts are measured on a finished window.
        fw::PumpMessages();
        for (const fw::CutText& cut : fw::CutTexts(dlg))
            ADD_FAILURE() << "control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has "
                          << cut.room;
    });
}

// The career file keeps 16 characters of a team's name: a team of the league shows under its
// whole name, which the column gives way to; a team the league has no more shows as kept.
TEST_F(HistoryDlgTest, CareerStatsNameTheLeaguesTeamsWhole)
{
    Doc().m_bCareerLeague = 1;
    // Its first 16 characters, "Westhaven Harrie", are all that the career file keeps of it.
    const std::string longName = "Westhaven Harriers of the Coast";
    CLeagueHeader header;
    // The header is read, changed and written back, so everything but the first team's name stays
    // as the fixture made it.
    ASSERT_TRUE(ReadLeagueHeaderFile(Doc().LeaguePath(".lge"), header));
    header.teams[0].name = longName;
    WriteLeagueHeaderFile(Doc().LeaguePath(".lge"), header);
    WriteWholeFile(Doc().LeaguePath(".dra"), DraftHistory({2026}));
    CareerFile car;
    car.Player(1, "Zed Young", "PG", 2026);
    car.Season(1, 1, 2027, longName.c_str(), 60, 2000);
    // Cut to 16 characters this ends in a space, which is not shown: "Greyhaven Gulls".
    car.Season(1, 2, 2028, "Greyhaven Gulls of Old", 50, 1500);
    car.Write(Doc().LeaguePath(".car"), 1);
    Run<CCareerStatsDlg>(ID_HISTORY_CAREER_STATS, [&](CCareerStatsDlg& dlg) {
        EXPECT_EQ(ColumnTexts(dlg.m_listSeasons, 1),
                  (std::vector<std::string>{"Larks", longName, "Greyhaven Gulls", ""}));
    });
}

// Sets damaged draft files and wrong career counts against one sound career, and expects short or
// empty lists without any message. Only a missing career file is reported.
TEST_F(HistoryDlgTest, CareerStatsOfBlankShortOrDamagedFiles)
{
    Doc().m_bCareerLeague = 1;
    CareerFile car;
    car.Player(1, "Zed Young", "PG", 2001);
    struct Case {
        const char* what;
        std::string dra;
        int count;  // the career file's header
        std::vector<std::string> years;
        size_t players;
    };
    // 20,000 bytes are one short of a block, while 40,001 hold one. The year is whatever four
    // bytes stand in its place, even blanks or binary. A count of 99999 still finds just the one
    // career, and -5 finds none.
    const Case cases[] = {
        {"a draft file without a whole block", std::string(20000, ' '), 1, {}, 0},
        {"empty draft file", "", 1, {}, 0},
        {"blank block", std::string(40001, ' '), 1, {"    "}, 0},
        {"header cut short", " *****", 1, {}, 0},
        {"binary header", std::string("\x01\xff\x00", 3) + std::string(39998, '\xff'), 1, {std::string(4, '\xff')}, 0},
        {"count past the file's blocks", DraftHistory({2001}), 99999, {"2001"}, 1},
        {"negative count", DraftHistory({2001}), -5, {"2001"}, 0},
    };
    ScriptedPrompt prompt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(Doc().LeaguePath(".dra"), c.dra);
        car.Write(Doc().LeaguePath(".car"), c.count);
        Run<CCareerStatsDlg>(ID_HISTORY_CAREER_STATS, [&](CCareerStatsDlg& dlg) {
            EXPECT_EQ(Texts(dlg.m_cbYear), c.years);
            EXPECT_EQ(size_t(dlg.m_cbPlayer.GetCount()), c.players);
            // At most the career's one season and the closing row.
            EXPECT_LE(dlg.m_listSeasons.GetItemCount(), 2);
        });
    }
    EXPECT_TRUE(prompt.texts.empty());

    // A career file gone while the command was enabled: the file error, no list.
    std::remove(Doc().LeaguePath(".car").c_str());
    // Opened directly, because the command is disabled once the career file is gone.
    auto dlg = std::make_unique<CCareerStatsDlg>();
    dlg->m_strFolder = Doc().m_strDataFolder;
    dlg->m_strLeague = Doc().GetLeagueName();
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->m_cbPlayer.GetCount(), 0);
    EXPECT_EQ(prompt.texts.size(), 1u);
    dlg->DestroyWindow();
}

// Both files and the career flag are required together; the career file alone is not enough.
TEST_F(HistoryDlgTest, CareerStatsNeedsTheCareerAndDraftFilesInACareerLeague)
{
    Doc().m_bCareerLeague = 1;
    // Both are removed first, so the test does not depend on what the fixture put in the folder.
    std::remove(Doc().LeaguePath(".car").c_str());
    std::remove(Doc().LeaguePath(".dra").c_str());
    EXPECT_FALSE(Enabled(ID_HISTORY_CAREER_STATS));
    WriteWholeFile(Doc().LeaguePath(".car"), std::string(2500, ' '));
    EXPECT_FALSE(Enabled(ID_HISTORY_CAREER_STATS));
    WriteWholeFile(Doc().LeaguePath(".dra"), DraftHistory({2001}));
    EXPECT_TRUE(Enabled(ID_HISTORY_CAREER_STATS));
    Doc().m_bCareerLeague = 0;
    EXPECT_FALSE(Enabled(ID_HISTORY_CAREER_STATS));
}

// The number of blocks is the length divided by 20,001 and rounded down. A file of two drafts has
// 60,002 bytes, one short of a third block, so its blank room never counts as a draft.
TEST_F(HistoryDlgTest, DraftHistoryBlocksAndTheirLines)
{
    const std::pair<long long, int> lengths[] = {{0, 0},     {20000, 0}, {20001, 1}, {40001, 1},
                                                 {60002, 2}, {60003, 3}, {80003, 3}};
    for (const auto& [length, blocks] : lengths)
        EXPECT_EQ(DraftHistoryBlocks(length), blocks) << length;
    WriteWholeFile(Doc().LeaguePath(".dra"), DraftHistory({2001, 2002}));
    CFileStream file(Doc().LeaguePath(".dra"), CFileStream::ModeRead);
    const std::vector<std::string> lines = ReadDraftHistoryBlock(file, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "***** 2002 rookie draft *****");
    EXPECT_EQ(lines[1], "* Start Round 1 *");
    // The blank room, without the block's closing NUL.
    EXPECT_EQ(lines[2].size(), 19999u - 50u);
    EXPECT_EQ(lines[2].find_first_not_of(' '), std::string::npos);
    // The file has blocks 0 and 1 only; an index on either side gives no lines.
    EXPECT_TRUE(ReadDraftHistoryBlock(file, 2).empty());
    EXPECT_TRUE(ReadDraftHistoryBlock(file, -1).empty());
}
