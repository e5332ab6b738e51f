/*
 * Tests the standings dialog on small made-up seasons: row order, records, games behind, the list
 * of opponents, printing, the drawing of names, and the commands that open it. Most tests fill a
 * SeasonFixture and hand it to Open, which writes it to disk and creates the dialog; they then
 * pick a group with ShowGroup and read the grid back through Shown or Names. PrintedDivision takes
 * the same path but ends in a captured page. Game and Results number the teams from 1 in the order
 * of AddTeam, while the dialog's m_nSelectedTeam counts from 0. The StandingsCommands tests start
 * from a LoadedLeague and catch the modal dialog with a ModalScript.
 */
#include "SeasonDialogsFixture.h"

#include "app/Resource.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Letters.h"
#include "season/StandingsDlg.h"
#include "season/TeamResultsDlg.h"
#include "support/PrintedRows.h"
#include "support/ScriptedPrompt.h"
#include "support/SeasonFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// What the standings list shows, row by row (the columns named in `columns`).
Rows Shown(const CStandingsDlg& dlg, std::initializer_list<int> columns = {0, 1, 2, 3, 4, 5, 6, 7})
{
    // Cells are compared as the text on show, so the number format is tested along with the value:
    // half a game behind has to read "0.5".
    Rows rows;
    for (int i = 0; i < dlg.m_listStandings.GetItemCount(); ++i) {
        std::vector<std::string> row;
        for (int c : columns)
            row.push_back(dlg.m_listStandings.GetItemText(i, c));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Names(const CStandingsDlg& dlg)
{
    // Column 0 holds the team's name, so a test of the order alone need not spell out the figures.
    std::vector<std::string> names;
    for (const auto& row : Shown(dlg, {0}))
        names.push_back(row[0]);
    return names;
}

// Hands back a created dialog that the caller owns and closes with DestroyWindow. selectedTeam
// counts from 0, so 1 means the second team added, which Game and Results call team 2.
std::unique_ptr<CStandingsDlg> Open(const SeasonFixture& season, int selectedTeam = 0)
{
    // The dialog is given only a folder and a league name, so the files have to be on disk, and
    // the fields below set, before Create runs.
    season.Write();
    auto dlg = std::make_unique<CStandingsDlg>();
    dlg->m_strDataFolder = season.Folder();
    dlg->m_strLeagueName = season.league;
    dlg->m_nSelectedTeam = selectedTeam;
    // An ASSERT cannot stand in a function that returns a value, so a failed Create is reported
    // here and the test still goes on.
    EXPECT_TRUE(dlg->Create());
    return dlg;
}

// Picks the group as a user would, so that the dialog refills its rows. The text must match the
// list entry exactly; the search from -1 covers the list from its first entry.
void ShowGroup(CStandingsDlg& dlg, const std::string& group)
{
    dlg.m_listGroups.UserSelect(dlg.m_listGroups.FindStringExact(-1, group));
}

// The printed page of the Atlantic Division with two teams, `first` 1-3 and Alpha 3-1.
std::vector<fw::DC::Drawn> PrintedDivision(const char* first)
{
    SeasonFixture season;
    // This team is number 1 in the header, yet it prints below Alpha because of its record:
    // Alpha's row is at y 800 and this one's at y 750.
    season.AddTeam(first, 0);
    season.AddTeam("Alpha", 0);
    // Team 2 against team 1, three wins and one loss for team 2. Both teams are in one division,
    // so the conference and division figures equal the whole record.
    season.Results(2, 1, 3, 1);
    auto dlg = Open(season);
    ShowGroup(*dlg, "Atlantic Division");
    const auto page = PrintedPage(*dlg, CStandingsDlg::kPrint);
    dlg->DestroyWindow();
    return page;
}

}  // namespace

using StandingsDlgTest = DialogTest;

TEST_F(StandingsDlgTest, BeforeAnyGameEveryRowIsEvenInHeaderOrder)
{
    SeasonFixture season;
    // The names are deliberately not alphabetical, so a sort by name would show up as a wrong
    // order.
    for (const char* name : {"Delta", "Alpha", "Charlie", "Bravo"})
        season.AddTeam(name, 0);
    // Echo plays in the West, so it must be absent from the four rows checked below.
    season.AddTeam("Echo", 2);
    season.Game(0, 0, 0, 1, 2);  // scheduled, not played
    auto dlg = Open(season);
    EXPECT_EQ(dlg->GetWindowText(), "fixture Standings");
    std::vector<std::string> groups;
    for (int i = 0; i < dlg->m_listGroups.GetCount(); ++i)
        groups.push_back(dlg->m_listGroups.GetText(i));
    EXPECT_EQ(groups, (std::vector<std::string>{"East Conference", "West Conference", "Atlantic Division",
                                                "Central Division", "Midwest Division", "Pacific Division"}));
    // With no games played the percentage has nothing to divide by and still has to read 0.000.
    const std::vector<std::string> even = {"0-0", "0.000", "0.0", "0-0", "0-0", "0-0", "0-0"};
    const Rows rows = Shown(*dlg);
    // An ASSERT, because the loop below indexes order, which has four entries, by row.
    ASSERT_EQ(rows.size(), 4u);
    const char* order[] = {"Delta", "Alpha", "Charlie", "Bravo"};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], order[i]);
        EXPECT_EQ(std::vector<std::string>(rows[i].begin() + 1, rows[i].end()), even) << i;
    }
    EXPECT_EQ(dlg->m_listStandings.GetColumn(1).text, "league");
    // Divisions without teams show nothing.
    ShowGroup(*dlg, "Central Division");
    EXPECT_EQ(dlg->m_listStandings.GetItemCount(), 0);
    dlg->DestroyWindow();
}

TEST_F(StandingsDlgTest, OrderOfTheRows)
{
    struct Case {
        const char* what;
        const char* group;
        // Each case adds its own results to the same four teams; the season is built anew for each
        // case, so nothing carries over.
        std::function<void(SeasonFixture&)> games;
        std::vector<std::string> order;
    };
    // Teams: 1 Bravo, 2 Alpha, 3 Charlie (East, Atlantic), 4 Delta (West, Midwest).
    const Case cases[] = {
        {"an equal percentage goes by margin: 20-10 above 10-5",
         "Atlantic Division",
         [](SeasonFixture& s) {
             // Alpha's 20-10 and Bravo's 10-5 are both 0.667, but 10 games over even beats 5.
             // Bravo comes first in the header, so header order alone would fail here.
             s.Results(2, 4, 20, 10);
             s.Results(1, 4, 10, 5);
         },
         {"Alpha", "Bravo", "Charlie"}},
        {"equal records go by the games between them, whatever the division record says",
         "Atlantic Division",
         [](SeasonFixture& s) {
             // Alpha ends 2-1, 0-2 and 2-0, which is 4-3; Bravo ends 1-2, 2-0 and 1-1, also 4-3.
             // Within the division Bravo's 3-2 is better than Alpha's 2-3, so only the 2-1 series
             // puts Alpha on top. Charlie's 2-2 comes last.
             s.Results(2, 1, 2, 1);  // Alpha wins the season series
             s.Results(2, 3, 0, 2);
             s.Results(2, 4, 2, 0);
             s.Results(1, 3, 2, 0);
             s.Results(1, 4, 1, 1);
         },
         {"Alpha", "Bravo", "Charlie"}},
        {"the same in the conference view",
         "East Conference",
         [](SeasonFixture& s) {
             s.Results(2, 1, 2, 1);
             s.Results(2, 3, 0, 2);
             s.Results(2, 4, 2, 0);
             s.Results(1, 3, 2, 0);
             s.Results(1, 4, 1, 1);
         },
         {"Alpha", "Bravo", "Charlie"}},
        {"a better record ranks first",
         "East Conference",
         [](SeasonFixture& s) {
             // Charlie is 5-0, Bravo 3-2 and Alpha has not played, so the expected order is the
             // reverse of none but the records: 1.000, 0.600, 0.000.
             s.Results(3, 4, 5, 0);
             s.Results(1, 4, 3, 2);
         },
         {"Charlie", "Bravo", "Alpha"}},
    };
    for (const Case& c : cases) {
        SeasonFixture season;
        season.AddTeam("Bravo", 0);
        season.AddTeam("Alpha", 0);
        season.AddTeam("Charlie", 0);
        season.AddTeam("Delta", 2);
        c.games(season);
        auto dlg = Open(season);
        ShowGroup(*dlg, c.group);
        EXPECT_EQ(Names(*dlg), c.order) << c.what;
        dlg->DestroyWindow();
    }
}

TEST_F(StandingsDlgTest, RecordsGamesBehindAndOpponents)
{
    SeasonFixture season;
    season.AddTeam("Bravo", 0, "Computer");
    season.AddTeam("Alpha", 1, "Player");
    season.AddTeam("Delta", 2);
    // The visitor comes first, then the home team, with the scores in the same order.
    season.Game(0, 0, 0, 1, 2, 101, 99);  // Bravo wins at Alpha
    season.Game(0, 1, 0, 2, 1, 90, 80);   // Alpha wins at Bravo
    season.Game(0, 2, 0, 3, 2, 88, 100);  // Alpha beats Delta at home
    season.Game(0, 3, 0, 3, 1, 95, 95);   // a tie counts for no one
    // Bravo is the visitor here, so this loss goes into its away record: 1-1 with the win at
    // Alpha. Its home record stays 0-1, from the loss to Alpha, as the tie is left out.
    season.Game(0, 4, 0, 1, 3, 70, 80);   // Delta wins at Bravo
    auto dlg = Open(season, 1);
    // The first user team's conference, the team selected, its record against each opponent.
    EXPECT_EQ(dlg->m_listGroups.GetText(dlg->m_listGroups.GetCurSel()), "East Conference");
    // Alpha and Bravo share a conference but not a division, hence 1-1 in one column and 0-0 in
    // the next. Bravo's 1-2 trails Alpha's 2-1 by one win and one loss, and half of that sum of
    // two is 1.0 games.
    const Rows expected = {
        {"Alpha", "2-1", "0.667", "0.0", "1-1", "0-0", "1-1", "1-0"},
        {"Bravo", "1-2", "0.333", "1.0", "1-1", "0-0", "0-1", "1-1"},
    };
    EXPECT_EQ(Shown(*dlg), expected);
    // Team index 1 is Alpha, which stands in row 0: the selection follows the team to its sorted
    // row.
    EXPECT_EQ(dlg->m_listStandings.GetSelectionMark(), 0);
    // Every other team, never the team itself.
    const Rows opponents = {{"Bravo", "1", "1"}, {"Delta", "1", "0"}};
    Rows shownOpponents;
    for (int i = 0; i < dlg->m_listOpponents.GetItemCount(); ++i)
        shownOpponents.push_back({dlg->m_listOpponents.GetItemText(i, 0), dlg->m_listOpponents.GetItemText(i, 1),
                                  dlg->m_listOpponents.GetItemText(i, 2)});
    EXPECT_EQ(shownOpponents, opponents);
    Screenshot(*dlg, "standings");

    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 10);
    dlg->DestroyWindow();
}

TEST_F(StandingsDlgTest, NoTeamStandsLessThanNoGamesBehind)
{
    // Alpha 2-0 has the best percentage; Bravo 4-1 the most wins over losses.
    SeasonFixture season;
    season.AddTeam("Alpha", 0);
    season.AddTeam("Bravo", 0);
    season.AddTeam("Delta", 2);
    season.Results(1, 3, 2, 0);
    season.Results(2, 3, 4, 1);
    auto dlg = Open(season);
    ShowGroup(*dlg, "Atlantic Division");
    // Games behind are measured from the largest surplus of wins, not from the top row. Bravo is 3
    // over even and Alpha 2, so Alpha is (3 - 2) / 2 = 0.5 behind although it ranks first;
    // measured from Alpha, Bravo would come out at -0.5.
    const Rows expected = {
        {"Alpha", "2-0", "1.000", "0.5"},
        {"Bravo", "4-1", "0.800", "0.0"},
    };
    EXPECT_EQ(Shown(*dlg, {0, 1, 2, 3}), expected);
    dlg->DestroyWindow();
}

TEST_F(StandingsDlgTest, TeamsAreFoundByTheirRowNotByTheirName)
{
    // A name that begins another, and names longer than 16 characters.
    SeasonFixture season;
    season.AddTeam("Bay", 0);
    season.AddTeam("Bay Harbor Commodores", 0);
    season.AddTeam("Bay Harbor Commodores II", 0);
    // Team 2 wins both games at home, so it moves up to row 0, while the two losers keep their
    // header order. Row 0 is then team index 1 and row 1 is index 0, which tells a row number from
    // a team number.
    season.Game(0, 0, 0, 1, 2, 80, 90);
    season.Game(0, 1, 0, 3, 2, 80, 90);
    auto dlg = Open(season);
    ASSERT_EQ(Names(*dlg), (std::vector<std::string>{"Bay Harbor Commodores", "Bay", "Bay Harbor Commodores II"}));
    for (int item = 0; item < 3; ++item) {
        dlg->m_listStandings.UserClickItem(item);
        const std::string team = dlg->m_listStandings.GetItemText(item, 0);
        const int wins = team == "Bay Harbor Commodores" ? 2 : 0;
        int shownWins = 0;
        // Summing the wins over all opponents shows whose record is on display: 2 for the
        // Commodores and 0 for the two others.
        for (int i = 0; i < dlg->m_listOpponents.GetItemCount(); ++i)
            shownWins += std::stoi(dlg->m_listOpponents.GetItemText(i, 1));
        EXPECT_EQ(shownWins, wins) << team;

        int opened = -1;
        // The double click opens a modal dialog, so the script has to be in place first; it notes
        // the team passed on and closes the dialog. The reference cast throws if another kind of
        // dialog opens.
        ModalScript script([&](fw::Dialog& d) {
            opened = dynamic_cast<CTeamResultsDlg&>(d).m_nSelectedTeam;
            return fw::IDOK;
        });
        dlg->m_listStandings.UserDoubleClickItem(item);
        const int expected = team == "Bay" ? 0 : team == "Bay Harbor Commodores" ? 1 : 2;
        EXPECT_EQ(opened, expected) << team;
    }
    dlg->DestroyWindow();
}

TEST_F(StandingsDlgTest, PrintsTheShownGroup)
{
    const auto page = PrintedDivision("Bravo");
    using Texts = std::vector<std::string>;
    // Keyed by the height on the page, which falls from the title down. A record prints as two
    // separate figures, so a team's row has 13 texts under 9 headings.
    const std::map<int, Texts> expected{
        {1000, {"fixture Atlantic Division Standings"}},
        {900, {"team", "w", "l", "pct", "gb", "conf", "div", "home", "away"}},
        {800, {"Alpha", "3", "1", "0.750", "0.0", "3", "1", "3", "1", "1", "1", "2", "0"}},
        {750, {"Bravo", "1", "3", "0.250", "2.0", "1", "3", "1", "3", "0", "2", "1", "1"}},
    };
    auto lines = PrintedLines(page);
    ASSERT_EQ(lines.size(), expected.size());
    for (const auto& [y, texts] : expected) {
        EXPECT_EQ(lines[y].texts, texts) << y;
        EXPECT_EQ(lines[y].starts.front(), -900) << y;
    }
    // Each heading ends over its figure's end; the records' over the losses.
    auto ends = FigureEnds(page);
    ASSERT_EQ(ends[900].size(), 8u);
    ASSERT_EQ(ends[800].size(), 12u);
    // The first four headings stand over one figure each. From "conf" on, each covers two, so
    // heading h belongs to figure 2h - 3: 4 to 5, 5 to 7, 6 to 9 and 7 to 11, the losses each
    // time.
    for (size_t h = 0; h < 8; ++h)
        EXPECT_EQ(ends[900][h], ends[800][h < 4 ? h : 2 * h - 3]) << expected.at(900)[h + 1];
    EXPECT_EQ(ends[750], ends[800]);
}

// Whatever letters a team's name holds, and however wide the print's font draws them, its
// figures end where those of the Latin row under it do, under their headings.
TEST_F(StandingsDlgTest, PrintedFiguresStandUnderTheirHeadingsWhateverTheNames)
{
    std::vector<std::string> names = PrintedNameCases();
    names.push_back("Tamsin Ridge Stormriders of the");  // wider than the name column's least
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto ends = FigureEnds(PrintedDivision(name.c_str()));
        const std::vector<int>& alpha = ends[800];
        // Without this, two empty lists would compare equal and the test would pass with nothing
        // printed.
        ASSERT_FALSE(alpha.empty());
        EXPECT_EQ(ends[750], alpha);
        for (int end : ends[900])
            EXPECT_NE(std::find(alpha.begin(), alpha.end(), end), alpha.end()) << "a heading ends at " << end;
    }
}

// Names of up to 16 letters take the same room however short they are: every group's printout
// has its figures in the same places.
TEST_F(StandingsDlgTest, PrintedFiguresStandAlikeForNamesOfUpToSixteenLetters)
{
    // This name has exactly 16 letters with its space, the longest that must not widen the column,
    // so the shorter names are measured against it.
    const std::vector<int> sixteen = FigureEnds(PrintedDivision("Northport Harbor"))[800];
    ASSERT_FALSE(sixteen.empty());
    for (const char* name : {"Bravo", "Bay", "Westhaven Coast"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FigureEnds(PrintedDivision(name))[800], sixteen);
    }
}

TEST(StandingsCommands, MenuNeedsTheHeaderAndTheButtonDoesNot)
{
    LoadedLeague f(4);
    CKorDoc& doc = *f.doc;
    // Team index 2 is made the user's, and the dialog is expected to open on it.
    doc.m_offCourtController[2] = TeamController::User;
    int opened = 0;
    int team = -1;
    ModalScript script([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CStandingsDlg&>(d);
        ++opened;
        team = dlg.m_nSelectedTeam;
        EXPECT_EQ(dlg.m_strLeagueName, "fixture");
        EXPECT_EQ(dlg.m_strDataFolder, f.league.Folder());
        return fw::IDOK;
    });
    EXPECT_TRUE(doc.OnCmdMsg(CommandOf(ID_SEASON_STANDINGS)));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(team, 2);

    // With the header file gone, the menu's handler reports the missing league and opens nothing,
    // so the count stays at 1.
    CFileStream::Remove(f.league.Path(".lge"));
    ScriptedPrompt prompt;
    doc.OnStandings();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{"Current league not created"});
    fw::Notify button;
    button.id = CKorView::kStandings;
    button.code = fw::Clicked;
    // The view's button takes another path, which opens the dialog even now; the script is still
    // active and checks its league name and folder again.
    EXPECT_TRUE(f.view->OnCmdMsg(button));
    EXPECT_EQ(opened, 2);
}

TEST(StandingsCommands, ShownWhenTheRegularSeasonEnds)
{
    LoadedLeague f(4, "fixture", 1);
    f.doc->m_offCourtController[1] = TeamController::User;
    int opened = 0;
    int team = -1;
    ModalScript script([&](fw::Dialog& d) {
        ++opened;
        team = dynamic_cast<CStandingsDlg&>(d).m_nSelectedTeam;
        return fw::IDOK;
    });
    // Auto play is switched on first, so that the one OnPlay call runs through to the end of the
    // schedule.
    f.view->OnAutoPlay();
    f.view->OnPlay();
    // The dialog has to appear exactly once, and the game type has moved on to the playoffs by the
    // time OnPlay returns.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(team, 1);
    EXPECT_EQ(f.view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    EXPECT_EQ(f.doc->m_gameType, GameType::Playoffs);
}

TEST_F(StandingsDlgTest, EveryGroupKeepsRoomForTheLeaguesLongestTeamName)
{
    SeasonFixture season;
    season.AddTeam("Alpha", 0);
    season.AddTeam("Tamsin Ridge Stormriders", 2);  // the other conference
    auto dlg = Open(season);
    ShowGroup(*dlg, "East Conference");
    ASSERT_EQ(Names(*dlg), std::vector<std::string>{"Alpha"});
    // Measured while only "Alpha" is listed, so an equal width later means that the column was
    // sized for a name outside the group.
    const int east = dlg->m_listStandings.GetColumnWidth(0);
    ShowGroup(*dlg, "West Conference");
    ASSERT_EQ(Names(*dlg), std::vector<std::string>{"Tamsin Ridge Stormriders"});
    EXPECT_EQ(east, dlg->m_listStandings.GetColumnWidth(0));
    dlg->DestroyWindow();
}

// A league of 32 teams may name a team with 32 characters: its record against every opponent
// still shows both columns whole beside the list's scroll bar.
TEST_F(StandingsDlgTest, RecordVersusOpponentsShowsTheLongestNameWhole)
{
    SeasonFixture season;
    season.AddTeam("Alpha", 0);
    season.AddTeam("Wexford Meadows Mountain Wolvers", 0);
    // Thirty more teams bring the league to 32, which gives the selected Alpha 31 opponents,
    // enough to need the scroll bar.
    for (int t = 3; t <= 32; ++t)
        season.AddTeam(Format("Team %d", t), t % 4);
    season.Results(2, 1, 3, 1);
    auto dlg = Open(season);
    // Guards the premise: a name cut short on its way through the files would make the check of
    // the widths pass for the wrong reason.
    ASSERT_EQ(dlg->m_strTeamNames[1].size(), 32u);
    // The window is shown and its messages pumped so that the layout is done before the texts are
    // measured.
    dlg->ShowWindow(fw::SW_SHOW);
    fw::PumpMessages();
    for (const fw::CutText& cut : fw::CutTexts(*dlg))
        ADD_FAILURE() << "control " << cut.id << " \"" << cut.text << "\" needs " << cut.needed << " px, has " << cut.room;
    dlg->DestroyWindow();
}

// Names of every script draw their letters in the standings grid: where the grid's face has
// none of them, a font of the machine that has them lends them, as to the toolkit's own lists.
// A script no font of the machine has is left unchecked, with a note.
TEST_F(StandingsDlgTest, EveryLetterOfANameIsDrawnInTheGrid)
{
    const std::vector<std::string> names = {
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",          // Hebrew
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7",  // Arabic
        "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE",      // Devanagari
        "\xEC\x84\x9C\xEC\x9A\xB8",                  // Hangul
    };
    SeasonFixture season;
    for (const std::string& name : names)
        season.AddTeam(name, 0);
    auto dlg = Open(season);
    dlg->ShowWindow(fw::SW_SHOW);
    fw::PumpMessages();
    const std::vector<fw::DrawnText> drawn = fw::GridTexts(*dlg);
    for (const std::string& name : names) {
        if (!fw::MachineHasLetters(name)) {
            std::cout << "[   NOTE   ] no font of this machine has the letters of " << name << ": not checked\n";
            continue;
        }
        // Matches the control as well as the text, since the same name may be drawn elsewhere in
        // the dialog.
        const auto shown = std::find_if(drawn.begin(), drawn.end(), [&](const fw::DrawnText& t) {
            return t.id == CStandingsDlg::kStandings && t.text == name;
        });
        ASSERT_NE(shown, drawn.end()) << name;
        EXPECT_TRUE(shown->whole) << name << " is drawn with empty boxes";
    }
    dlg->DestroyWindow();
}

// The title the window manager gets keeps the league's name to itself: a Hebrew league's number
// stays in its name, and a file name's direction control is shown by its code.
TEST_F(StandingsDlgTest, TheTitleKeepsTheLeaguesNameToItself)
{
    const std::string lrm = "\xE2\x80\x8E", fsi = "\xE2\x81\xA8", pdi = "\xE2\x81\xA9";
    const std::string liga1 = "\xD7\x9C\xD7\x99\xD7\x92\xD7\x94 1";
    // In the first title the isolate pair keeps the final "1" with the Hebrew name, and the
    // leading mark sets the whole title left to right. The second name is written as two literals
    // because a hex escape would otherwise take in the digits of "2021".
    const struct {
        std::string league, title;
    } cases[] = {
        {liga1, lrm + fsi + liga1 + pdi + " Standings"},
        {"Game\xE2\x80\xAE" "2021", "Game<U+202E>2021 Standings"},
    };
    for (const auto& c : cases) {
        SeasonFixture season;
        season.league = c.league;
        season.AddTeam("Alpha", 0);
        auto dlg = Open(season);
        // The dialog's own text keeps the raw league name; only the shown form carries the added
        // marks or the spelled-out code.
        EXPECT_EQ(dlg->GetWindowText(), c.league + " Standings");
        EXPECT_EQ(fw::ShownText(*dlg), c.title);
        dlg->DestroyWindow();
    }
    ForgetKnownNames();
}
