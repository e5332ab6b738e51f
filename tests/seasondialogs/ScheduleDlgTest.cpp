/*
 * Works the automatic scheduler and the schedule editor through their controls, then runs the
 * Schedule command on a loaded league and checks what reaches the disk and the document. A season
 * fixture is written to a folder first, and the dialogs read it when they are created. Both keep
 * games in a grid by month, day and slot, where a cell holds the visitor's number times 100 plus
 * the home team's, and 0 means no game. The editor stores the day on show when another is chosen
 * or OK is pressed. The tests therefore change the day, or press OK, before they look at the grid
 * for a day built by hand.
 */
#include "SeasonDialogsFixture.h"

#include "app/Resource.h"
#include "files/BlankSizes.h"
#include "files/ScheduleFile.h"
#include "model/Random.h"
#include "platform/FileStream.h"
#include "season/AutoSchedulerDlg.h"
#include "season/ScheduleDlg.h"
#include "support/ScriptedPrompt.h"
#include "support/SeasonFixture.h"

#include "support/ListTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

const char kSaveQuestion[] = "Are you sure you want to save the schedule?";
// Asked when the season is reset inside the dialog. Saving has its own question at OK, so a reset
// that is kept asks both, this one first.
const char kResetQuestion[] = "Are you sure you want to start the current season over again?\n(If a league game is "
                              "in progress it will be changed to an exhibition game.)";
const char kUnable[] = "Computer is unable to generate a schedule for the current setup.";

// A league of the given division sizes, "T1", "T2", ... listed division by division.
void AddDivisions(SeasonFixture& season, std::initializer_list<int> sizes)
{
    // The team number runs on across divisions, and a size of 0 leaves a division empty. Sizes 1,
    // 0, 3, 3 put T1 in division 0, T2 to T4 in division 2 and T5 to T7 in division 3.
    int division = 0, t = 0;
    for (int size : sizes) {
        for (int k = 0; k < size; ++k)
            season.AddTeam(std::string("T").append(std::to_string(++t)), division);
        ++division;
    }
    season.Write();
}

// Totals of a generated grid. The counts per team are indexed by team number, 1 to 32, which is
// why there are 33 of them and entry 0 goes unused.
struct GridFigures {
    int games = 0;
    int mostPerDay = 0;
    std::vector<int> perTeam = std::vector<int>(33, 0);
};

// Walks every slot of the season and splits each code into its two teams: 203 counts one game for
// team 2 and one for team 3. The team counts therefore add up to twice the number of games.
GridFigures Figures(const CAutoSchedulerDlg& dlg)
{
    GridFigures f;
    for (const auto& month : dlg.m_grid)
        for (const auto& day : month) {
            int n = 0;
            for (int code : day)
                if (code != 0) {
                    ++n;
                    ++f.perTeam[code / 100];
                    ++f.perTeam[code % 100];
                }
            f.games += n;
            f.mostPerDay = std::max(f.mostPerDay, n);
        }
    return f;
}

// The dialog as its opener runs it: the header read, the lists' default choices.
std::unique_ptr<CAutoSchedulerDlg> OpenAutoScheduler(const SeasonFixture& season)
{
    auto dlg = std::make_unique<CAutoSchedulerDlg>();
    dlg->m_strDataFolder = season.Folder();
    dlg->m_strLeagueName = season.league;
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_TRUE(dlg->Create());
    return dlg;
}

}  // namespace

using AutoSchedulerDlgTest = DialogTest;

// Each row sets up a league, makes the choices, presses Create once and compares the one message
// and the grid's totals. A refusal must leave the grid empty and the dialog open.
TEST_F(AutoSchedulerDlgTest, CreateMakesTheSeasonOrSaysWhyNotAndStaysOpen)
{
    // A fixed seed makes every run build the same schedules. It is cleared at the end so that it
    // does not carry over to other tests.
    SetRunSeed(25);
    struct Case {
        std::initializer_list<int> divisions;
        int division, conference, other, total;  // list indexes; -1 keeps the default
        const char* message;
        int games, perDay, perTeam;
    };
    // Every game serves two teams, so 32 teams with 82 games each need 32 * 82 / 2 = 1,312. The 16
    // in the fourth row comes from the default meetings, 4, 2 and 2: one division rival 4 times,
    // two other conference teams twice and four teams of the other conference twice make 4 + 4 +
    // 8. In the first row the same sum is 28 + 16 + 32 = 76, and six more games fill it up to 82.
    const Case cases[] = {
        {{8, 8, 8, 8}, -1, -1, -1, -1, "The computer has generated a 82 schedule for each team.", 1312, 8, 82},
        {{1, 1, 1, 1}, -1, -1, -1, -1, "The computer has generated a 82 schedule for each team.", 164, 1, 82},
        {{2, 2, 1, 1}, -1, -1, -1, -1, "The computer has generated a 82 schedule for each team.", 246, 1, 82},
        // Fewer games than the meetings chosen make: the least they make, said.
        {{2, 2, 2, 2},
         -1,
         -1,
         -1,
         0,
         "The games chosen against division, conference and non-conference teams need at least 16 games for each "
         "team, more than the 2 total games chosen.\n\nThe computer has generated a 16 schedule for each team.",
         64,
         2,
         16},
        // More than a team can play: refused before anything is placed.
        {{8, 8, 8, 8}, 4, 4, 4, -1, kUnable, 0, 0, 0},
        // A lone team in its conference cannot be topped up.
        {{1, 0, 3, 3}, -1, -1, -1, -1, kUnable, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SeasonFixture season;
        AddDivisions(season, c.divisions);
        auto dlg = OpenAutoScheduler(season);
        // The defaults are checked for every league, because the rows with -1 rely on them.
        EXPECT_EQ(dlg->m_listDivision.GetText(dlg->m_listDivision.GetCurSel()), "4");
        EXPECT_EQ(dlg->m_listConference.GetText(dlg->m_listConference.GetCurSel()), "2");
        EXPECT_EQ(dlg->m_listOtherConference.GetText(dlg->m_listOtherConference.GetCurSel()), "2");
        EXPECT_EQ(dlg->m_listTotal.GetText(dlg->m_listTotal.GetCurSel()), "82");
        EXPECT_EQ(dlg->m_listTotal.GetCount(), 49);
        if (c.division >= 0)
            dlg->m_listDivision.UserSelect(c.division);
        if (c.conference >= 0)
            dlg->m_listConference.UserSelect(c.conference);
        if (c.other >= 0)
            dlg->m_listOtherConference.UserSelect(c.other);
        if (c.total >= 0)
            dlg->m_listTotal.UserSelect(c.total);
        if (c.games == 1312)
            Screenshot(*dlg, "auto_scheduler");
        ScriptedPrompt prompt;
        dlg->PressButton(CAutoSchedulerDlg::kCreate);
        // The whole list is compared, so a second message would fail too. The warning about too
        // few games and the success share one prompt.
        EXPECT_EQ(prompt.texts, std::vector<std::string>{c.message});
        const GridFigures f = Figures(*dlg);
        EXPECT_EQ(f.games, c.games) << c.message;
        // No games means a refusal: the dialog must not have closed with OK and must still be on
        // screen for another try.
        if (c.games == 0) {
            EXPECT_NE(dlg->GetResult(), fw::IDOK);
            EXPECT_TRUE(dlg->IsWindowVisible());
        } else {
            EXPECT_EQ(dlg->GetResult(), fw::IDOK);
            EXPECT_EQ(f.mostPerDay, c.perDay);
            // Checked team by team, since a correct total could hide one team with a game too many
            // and another with one too few.
            for (int t = 1; t <= season.header.teamCount; ++t)
                EXPECT_EQ(f.perTeam[t], c.perTeam) << t;
        }
        dlg->DestroyWindow();
    }
    ClearRunSeed();
}

TEST_F(AutoSchedulerDlgTest, WithoutAHeaderThereIsNothingToScheduleAndHelpIs36)
{
    SeasonFixture season;  // nothing written
    // Set up before the dialog opens, so that a message given while it opens is caught as well.
    ScriptedPrompt prompt;
    auto dlg = OpenAutoScheduler(season);
    dlg->PressButton(CAutoSchedulerDlg::kCreate);
    // A missing header does not keep the dialog from opening. It is reported once, and Create then
    // ends in the ordinary refusal.
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{"League not created", kUnable}));
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 36);
    // The context menu on a control has to lead to the same help topic as the help key.
    dlg->RequestContextMenu(CAutoSchedulerDlg::kTotalGames);
    EXPECT_EQ(fw::LastHelpRequest(), 36);
    dlg->DestroyWindow();
}

namespace {

// The dialog on a season fixture, as the Schedule command opens it.
std::unique_ptr<CScheduleDlg> OpenSchedule(const SeasonFixture& season)
{
    // Written here, so changes a test makes to the fixture's header before this call still reach
    // the dialog.
    season.Write();
    auto dlg = std::make_unique<CScheduleDlg>();
    // The dialog's arrays count teams from 0, while the codes in the grid count them from 1.
    for (int t = 0; t < season.header.teamCount; ++t) {
        dlg->m_strTeamName[t] = season.header.teams[t].name;
        dlg->m_onCourtControl[t] = ControllerFromText(season.header.teams[t].controller);
    }
    dlg->m_strDataFolder = season.Folder();
    dlg->m_strLeagueName = season.league;
    EXPECT_TRUE(dlg->Create());
    return dlg;
}

// A click on the first name, control-clicks on the others.
void Pick(fw::ListBox& list, std::initializer_list<const char*> names)
{
    // The pointers are compared, not the letters. That is enough to tell the first entry as long
    // as no name is repeated.
    for (const char* name : names)
        if (name == *names.begin())
            list.SetCurSel(list.FindStringExact(-1, name));
        else
            list.SetSel(list.FindStringExact(-1, name));
}

// Both arguments are list positions from 0: month 0 is October, and day 30 is the 31st. Only the
// day is chosen as a person would choose it, so the dialog moves once, straight to the date
// wanted, and not by way of another day in the new month.
void ShowDate(CScheduleDlg& dlg, int month, int day)
{
    dlg.m_comboMonth.SetCurSel(month);
    dlg.m_comboDay.UserSelect(day);
}

}  // namespace

using ScheduleDlgTest = DialogTest;

TEST_F(ScheduleDlgTest, BuildingADayByHand)
{
    SeasonFixture season;
    // Numbers follow the order of adding: Dover 1, Ashby 2, Corran 3, Bexley 4. The lists are
    // sorted by name, so a row in a list is not a team number.
    for (const char* name : {"Dover", "Ashby", "Corran", "Bexley"})
        season.AddTeam(name, 0);
    auto dlg = OpenSchedule(season);
    // With no results in the season the dialog opens on the last day of October.
    EXPECT_EQ(dlg->m_comboMonth.GetLBText(dlg->m_comboMonth.GetCurSel()), "Oct");
    EXPECT_EQ(dlg->m_comboDay.GetLBText(dlg->m_comboDay.GetCurSel()), "31");
    EXPECT_EQ(dlg->GetDlgItemText(fw::IDOK), "Exit");
    EXPECT_EQ(dlg->GetDlgItemText(CScheduleDlg::kLeagueName), "fixture");
    EXPECT_EQ(Texts(dlg->m_listUnscheduled), (std::vector<std::string>{"Ashby", "Bexley", "Corran", "Dover"}));

    // Two visitors at once, one home team: the unpaired visitor is dropped when the day changes.
    Pick(dlg->m_listUnscheduled, {"Dover", "Bexley"});
    dlg->PressButton(CScheduleDlg::kAddToVisitor);
    EXPECT_EQ(Texts(dlg->m_listVisitors), (std::vector<std::string>{"Bexley", "Dover"}));
    Pick(dlg->m_listUnscheduled, {"Ashby"});
    dlg->PressButton(CScheduleDlg::kAddToHome);
    EXPECT_EQ(Texts(dlg->m_listUnscheduled), std::vector<std::string>{"Corran"});
    // A team already in a column is not added twice.
    dlg->m_listUnscheduled.AddString("Ashby");
    Pick(dlg->m_listUnscheduled, {"Ashby"});
    dlg->PressButton(CScheduleDlg::kAddToVisitor);
    EXPECT_EQ(Texts(dlg->m_listVisitors), (std::vector<std::string>{"Bexley", "Dover"}));

    // The swap: a visitor, then a home team.
    dlg->m_listVisitors.UserSelect(0);
    // The second choice completes the swap: Bexley and Ashby change columns at row 0, while Dover,
    // who has no opponent, stays at row 1.
    dlg->m_listHomes.UserSelect(0);
    EXPECT_EQ(Texts(dlg->m_listVisitors), (std::vector<std::string>{"Ashby", "Dover"}));
    EXPECT_EQ(Texts(dlg->m_listHomes), std::vector<std::string>{"Bexley"});
    Screenshot(*dlg, "schedule_edit");

    // Leaving the day is what stores it. The pair goes into slot 0 and Dover's half game is not
    // stored, so slot 1 stays empty.
    ShowDate(*dlg, 0, 0);
    EXPECT_EQ(dlg->m_schedule[0][30][0], 204);  // Ashby (2) at Bexley (4)
    EXPECT_EQ(dlg->m_schedule[0][30][1], 0);
    ShowDate(*dlg, 0, 30);
    EXPECT_EQ(Texts(dlg->m_listVisitors), std::vector<std::string>{"Ashby"});
    // Dover is free again once the day is read back from the grid.
    EXPECT_EQ(Texts(dlg->m_listUnscheduled), (std::vector<std::string>{"Corran", "Dover"}));

    // Removing the day's last game clears it from the grid too.
    dlg->m_listVisitors.SetCurSel(0);
    // The rows are selected without the notice a person's click gives. Chosen with UserSelect, as
    // above, the pair would change sides.
    dlg->m_listHomes.SetCurSel(0);
    dlg->PressButton(CScheduleDlg::kRemoveGame);
    // The grid is already clear here, without a change of day.
    EXPECT_EQ(dlg->m_schedule[0][30][0], 0);
    EXPECT_EQ(dlg->m_listUnscheduled.GetCount(), 4);

    // OK stores the day shown first, and asks.
    Pick(dlg->m_listUnscheduled, {"Corran"});
    dlg->PressButton(CScheduleDlg::kAddToVisitor);
    Pick(dlg->m_listUnscheduled, {"Dover"});
    dlg->PressButton(CScheduleDlg::kAddToHome);
    ScriptedPrompt prompt;
    prompt.Answer(IdNo);
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{kSaveQuestion});
    EXPECT_NE(dlg->GetResult(), fw::IDOK);
    // Corran is 3 and Dover 1, so the game is 301. It is in the grid although the answer was No,
    // because the day is stored before the question is asked.
    EXPECT_EQ(dlg->m_schedule[0][30][0], 301);
    // Only one No was scripted, so this press is answered Yes and closes the dialog.
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(dlg->GetResult(), fw::IDOK);
    dlg->DestroyWindow();
}

// One played game is enough to lock the whole schedule. Who coaches a game stays open to change
// for as long as that game has no result.
TEST_F(ScheduleDlgTest, PlayedGamesLockTheScheduleButNotTheCoachesOfUnplayedGames)
{
    SeasonFixture season;
    season.AddTeam("Dover", 0, "Player");
    for (const char* name : {"Ashby", "Corran", "Bexley"})
        season.AddTeam(name, 0);
    season.Game(0, 0, 3, 2, 3, 101, 99);  // moves up to the day's first row
    // Games given without scores are written as unplayed.
    season.Game(0, 1, 0, 1, 4);
    season.Game(0, 1, 1, 2, 3);
    auto dlg = OpenSchedule(season);

    // The day of the last result; nothing can be edited and Cancel is gone.
    EXPECT_EQ(dlg->m_comboDay.GetCurSel(), 0);
    // The game was put in slot 3 and is found in slot 0, so a day's games are closed up when the
    // schedule is read.
    EXPECT_EQ(dlg->m_schedule[0][0][0], 203);
    EXPECT_EQ(Texts(dlg->m_listVisitorScores), std::vector<std::string>{"101"});
    // The casts give identifiers from different enumerations one type, which the braced list
    // needs.
    for (int id : {int(CScheduleDlg::kAutoSchedule), int(CScheduleDlg::kAddToVisitor), int(CScheduleDlg::kAddToHome),
                   int(CScheduleDlg::kRemoveGame), int(fw::IDCANCEL)})
        EXPECT_FALSE(dlg->GetDlgItem(id)->IsWindowVisible()) << id;
    Screenshot(*dlg, "schedule_results");
    // The double click falls on the played game, whose coach must stay as it was.
    dlg->m_listControllers.UserDoubleClick(0);
    EXPECT_EQ(dlg->m_gameController[0][0][0], TeamController::Computer);

    // A game with the user's team is the user's to coach; a double click switches either way.
    ShowDate(*dlg, 0, 1);
    // Row 0 is Dover, the user's team, at Bexley. Row 1 is Ashby at Corran and belongs to the
    // computer.
    EXPECT_EQ(Texts(dlg->m_listControllers), (std::vector<std::string>{"Player", "Computer"}));
    dlg->m_listControllers.UserDoubleClick(1);
    EXPECT_EQ(Texts(dlg->m_listControllers), (std::vector<std::string>{"Player", "Player"}));
    // Two double clicks bring row 0 back to where it was, which shows the switch works in both
    // directions on the user's own game.
    dlg->m_listControllers.UserDoubleClick(0);
    dlg->m_listControllers.UserDoubleClick(0);
    EXPECT_EQ(dlg->m_gameController[0][1][0], TeamController::User);

    // With results OK closes at once.
    ScriptedPrompt prompt;
    dlg->PressButton(fw::IDOK);
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_EQ(dlg->GetResult(), fw::IDOK);
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 9);
    dlg->DestroyWindow();
}

TEST_F(ScheduleDlgTest, ANameStandsForOneTeam)
{
    SeasonFixture season;
    for (const char* name : {"Ashby", "Bexley", "Ashby"})
        season.AddTeam(name, 0);
    auto dlg = OpenSchedule(season);
    // A name shared by teams 1 and 3 stands for the first of them. Letter case counts, and an
    // empty or unknown name gives 0, which is no team because numbers start at 1.
    const std::pair<const char*, int> cases[] = {{"Ashby", 1}, {"Bexley", 2}, {"ashby", 0}, {"", 0}, {"Nowhere", 0}};
    for (const auto& [name, team] : cases)
        EXPECT_EQ(dlg->TeamNumber(name), team) << name;
    dlg->DestroyWindow();
}

namespace {

// The Schedule command with the dialog driven by `drive` as a person would; the dialog's own
// answer goes back to the command.
void RunSchedule(LoadedLeague& f, const std::function<void(CScheduleDlg&)>& drive)
{
    ModalScript script([&](fw::Dialog& d) {
        // The cast to a reference throws if a different dialog comes up, so a script meant for the
        // schedule cannot answer another dialog by mistake.
        auto& dlg = dynamic_cast<CScheduleDlg&>(d);
        EXPECT_TRUE(dlg.Create());
        drive(dlg);
        // The answer is read while the window still exists, and is then handed to the command as
        // the result of the modal run.
        const int result = dlg.GetResult();
        dlg.DestroyWindow();
        return result;
    });
    EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(ID_SEASON_SCHEDULE)));
}

// A 4-team league whose first two days are played.
void PlayFirstDays(LoadedLeague& f)
{
    f.league.Game(0, 0, 0, 1, 2, 101, 99);
    f.league.Game(0, 0, 1, 3, 4, 88, 90);
    f.league.Game(0, 1, 0, 1, 3, 77, 70);
    f.league.WriteSchedule();
    // The files are loaded again so that the document knows the results too. A failed assertion
    // here ends only this helper, not the test that called it.
    ASSERT_TRUE(f.league.LoadInto(*f.doc));
}

std::vector<int> Grid(const CKorDoc::ScheduleGrid& grid)
{
    // Copies the three-dimensional array as one flat run, from its first cell to one past its
    // last, so that whole grids can be compared with ==.
    return std::vector<int>(&grid[0][0][0], &grid[0][0][0] + CKorDoc::kMonths * CKorDoc::kDays * CKorDoc::kSlots);
}

}  // namespace

// Runs the command twice, once with only a game removed and once with the season reset as well.
// Cancel must undo both, in the files and in the document.
TEST_F(ScheduleDlgTest, CancelLeavesTheFileAndTheDocumentAsTheyWere)
{
    struct Case {
        const char* what;
        bool played;
    };
    for (const Case c : {Case{"an edited schedule", false}, Case{"a reset season", true}}) {
        LoadedLeague f;
        if (c.played)
            PlayFirstDays(f);
        const std::string sch = ReadWholeFile(f.league.Path(".sch"));
        const std::string sta = ReadWholeFile(f.league.Path(".sta"));
        // Copies, not references: the document's own grids change while the dialog is open.
        const std::vector<int> schedule = Grid(f.doc->m_nSchedule), results = Grid(f.doc->m_nResults);
        ScriptedPrompt prompt;  // Yes to every question
        RunSchedule(f, [&](CScheduleDlg& dlg) {
            if (c.played) {
                dlg.PressButton(CScheduleDlg::kResetSeason);
                EXPECT_EQ(dlg.m_gameResult[0][0][0], 0);
                // With the results gone the schedule is unlocked, so the editing buttons come
                // back.
                EXPECT_TRUE(dlg.GetDlgItem(CScheduleDlg::kRemoveGame)->IsWindowVisible());
            }
            ShowDate(dlg, 0, 0);
            dlg.m_listVisitors.SetCurSel(0);
            dlg.m_listHomes.SetCurSel(0);
            dlg.PressButton(CScheduleDlg::kRemoveGame);
            // The reset has already emptied the document's results while the dialog is still open.
            // Cancel therefore has to put them back, and the last check compares them with the
            // copy taken before.
            EXPECT_EQ(Grid(f.doc->m_nResults), std::vector<int>(schedule.size(), 0));
            dlg.OnCancel();  // Escape: the Cancel button is hidden while the season has results
            EXPECT_EQ(dlg.GetResult(), fw::IDCANCEL);
        });
        // Only the last question is looked at, since the reset asks one of its own before it.
        EXPECT_EQ(prompt.texts.back(), "Are you sure you want to cancel?") << c.what;
        EXPECT_EQ(ReadWholeFile(f.league.Path(".sch")), sch) << c.what;
        EXPECT_EQ(ReadWholeFile(f.league.Path(".sta")), sta) << c.what;
        EXPECT_EQ(Grid(f.doc->m_nSchedule), schedule) << c.what;
        EXPECT_EQ(Grid(f.doc->m_nResults), results) << c.what;
    }
}

TEST_F(ScheduleDlgTest, OkSavesTheGridWithEachDaysGamesFromSlotZero)
{
    LoadedLeague f;
    f.doc->m_bGameOptionsShown = true;  // offered at start: the new next game's text offers nothing
    const std::string before = ReadWholeFile(f.league.Path(".sch"));
    // The day's second game, expected to move up to slot 0 once the first is removed.
    const CSeasonCell second = SeasonCellAt(before, 0, 0, 1);
    ScriptedPrompt prompt;
    RunSchedule(f, [&](CScheduleDlg& dlg) {
        ShowDate(dlg, 0, 0);
        dlg.m_listVisitors.SetCurSel(0);
        dlg.m_listHomes.SetCurSel(0);
        dlg.PressButton(CScheduleDlg::kRemoveGame);
        dlg.PressButton(fw::IDOK);
    });
    EXPECT_EQ(prompt.texts, std::vector<std::string>{kSaveQuestion});
    const std::string after = ReadWholeFile(f.league.Path(".sch"));
    ASSERT_EQ(after.size(), before.size());
    // A cell takes 10 bytes, so the first 20 are the day's slots 0 and 1: the game that moved up,
    // then an empty cell.
    EXPECT_EQ(after.substr(0, 20), EncodeSeasonCell(second.code, 0) + EncodeSeasonCell(0, 0));
    // Every other cell keeps its game, now written as numbers; the bytes behind the grid stay.
    ForEachSeasonCell(after, [&](int m, int d, int s, int code, int result) {
        // The edited day was checked above, and its cells no longer match the old file.
        if (m == 0 && d == 0)
            return;
        const CSeasonCell was = SeasonCellAt(before, m, d, s);
        EXPECT_EQ(after.substr(SeasonCellOffset(m, d, s), 10), EncodeSeasonCell(was.code, was.result));
        EXPECT_EQ(code, was.code);
        EXPECT_EQ(result, 0);
    });
    // What follows the grid in the file is not the editor's to change.
    EXPECT_TRUE(after.substr(kSeasonGridBytes) == before.substr(kSeasonGridBytes));
    // The document has to follow the file, or the next game would still be the removed one.
    EXPECT_EQ(f.doc->m_nSchedule[0][0][0], second.code);
    EXPECT_EQ(f.doc->m_nSchedule[0][0][1], 0);
    // The next game is the day's remaining one.
    EXPECT_EQ(f.doc->m_nMonth, 0);
    EXPECT_EQ(f.doc->m_nDay, 0);
    EXPECT_EQ(f.doc->m_nGameSlot, 0);
}

// Starts from a season with two days played and files filled with junk. After the reset and OK the
// games are all still scheduled, but nothing of the results, statistics or budgets is left.
TEST_F(ScheduleDlgTest, ResetSeasonThenOkStartsTheSeasonOver)
{
    LoadedLeague f;
    PlayFirstDays(f);
    // A wrong length on purpose, so that the length checked later shows the file was made anew.
    WriteWholeFile(f.league.Path(".sta"), std::string(1000, 'x'));
    WriteWholeFile(f.league.Path(".bud"), std::string(1000, 'x'));
    const std::string before = ReadWholeFile(f.league.Path(".sch"));
    // Set to something other than a league game, so that the change back to one can be seen.
    f.doc->m_gameType = GameType::TeamSchedule;
    ScriptedPrompt prompt;
    RunSchedule(f, [&](CScheduleDlg& dlg) {
        dlg.PressButton(CScheduleDlg::kResetSeason);
        dlg.PressButton(fw::IDOK);
    });
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{kResetQuestion, kSaveQuestion}));

    const std::string after = ReadWholeFile(f.league.Path(".sch"));
    ASSERT_EQ(after.size(), 64000u);
    ForEachSeasonCell(after, [&](int m, int d, int s, int code, int) {
        const size_t at = SeasonCellOffset(m, d, s);
        EXPECT_EQ(code, SeasonCellAt(before, m, d, s).code);
        // The first 4 bytes of a cell are the game's code and the other 6 its result, here a 0
        // padded with blanks.
        EXPECT_EQ(after.substr(at + 4, 6), "0     ");
    });
    EXPECT_EQ(CFileStream::LengthOf(f.league.Path(".sta")), blank_size::kStatistics);
    EXPECT_EQ(CFileStream::LengthOf(f.league.Path(".bud")), blank_size::kBudgets);
    EXPECT_EQ(f.doc->m_gameType, GameType::League);
    EXPECT_EQ(f.view->m_strScreenText, "The current season has been reset");
    EXPECT_EQ(Grid(f.doc->m_nResults), std::vector<int>(Grid(f.doc->m_nResults).size(), 0));
    // The first two days were played, so a next game on the very first day shows that the reset
    // reached the document.
    EXPECT_EQ(f.doc->m_nMonth, 0);
    EXPECT_EQ(f.doc->m_nDay, 0);
}

// The game on court belongs to a season that no longer exists. It may be finished, but its score
// must not enter the new schedule.
TEST_F(ScheduleDlgTest, ALeagueGameInProgressAtAResetEndsAsAnExhibition)
{
    LoadedLeague f;
    PlayFirstDays(f);
    f.doc->m_gameType = GameType::League;
    f.doc->FindNextGame();
    ASSERT_EQ(f.doc->m_nDay, 1);
    f.doc->m_bTeamsLocked = 1;  // the day's second game is on court
    f.view->m_bGameOver = false;
    ScriptedPrompt prompt;
    RunSchedule(f, [&](CScheduleDlg& dlg) {
        dlg.PressButton(CScheduleDlg::kResetSeason);
        dlg.PressButton(fw::IDOK);
    });
    EXPECT_EQ(f.doc->m_gameType, GameType::Exhibition);
    // Taken after the reset and before the game ends, so that any result written by EndGame would
    // show as a difference.
    const std::string reset = ReadWholeFile(f.league.Path(".sch"));
    f.view->m_nScore[1] = 99;
    f.view->m_nScore[2] = 98;
    f.view->EndGame();
    EXPECT_TRUE(ReadWholeFile(f.league.Path(".sch")) == reset);
    // The next game is a league game again, the reset season's first.
    f.view->NewGame();
    EXPECT_EQ(f.doc->m_gameType, GameType::League);
    f.doc->FindNextGame();
    EXPECT_EQ(f.doc->m_nMonth, 0);
    EXPECT_EQ(f.doc->m_nDay, 0);
    EXPECT_EQ(f.doc->m_nGameSlot, 0);
}

TEST_F(ScheduleDlgTest, AutoScheduledGamesNameTheirCoach)
{
    SetRunSeed(25);
    SeasonFixture season;
    // Eight teams, T1 to T8, two in each division.
    AddDivisions(season, {2, 2, 2, 2});
    // Changed before the dialog is opened, because the helper takes each team's controller from
    // this header and writes it to disk again.
    season.header.teams[0].controller = "Player";
    auto dlg = OpenSchedule(season);
    {
        // The script lives only inside this block, long enough to answer the one dialog that the
        // button opens.
        ModalScript script([](fw::Dialog& d) {
            auto& autoDlg = dynamic_cast<CAutoSchedulerDlg&>(d);
            EXPECT_TRUE(autoDlg.Create());
            // Takes the scheduler's closing message, so that Create can run to its end unattended.
            ScriptedPrompt prompt;
            autoDlg.PressButton(CAutoSchedulerDlg::kCreate);
            autoDlg.DestroyWindow();
            // OK is returned whatever Create did. A failed run would leave no games and be caught
            // by the count at the end.
            return int(fw::IDOK);
        });
        dlg->PressButton(CScheduleDlg::kAutoSchedule);
    }
    int games = 0;
    for (int month = 0; month < dlg->m_comboMonth.GetCount(); ++month)
        for (int day = 0; day < 31; ++day) {
            ShowDate(*dlg, month, day);
            // An assertion, because the rows below are read from both lists by the same index.
            ASSERT_EQ(dlg->m_listControllers.GetCount(), dlg->m_listHomes.GetCount());
            for (int row = 0; row < dlg->m_listHomes.GetCount(); ++row, ++games) {
                // T1 is the only team with a player, so its games, at home or away, must name the
                // player and all others the computer.
                const bool user = dlg->m_listHomes.GetText(row) == "T1" || dlg->m_listVisitors.GetText(row) == "T1";
                EXPECT_EQ(dlg->m_listControllers.GetText(row), user ? "Player" : "Computer") << day << " " << row;
            }
        }
    // Without this the loop would pass on an empty schedule, having checked nothing.
    EXPECT_GT(games, 0);
    dlg->DestroyWindow();
    ClearRunSeed();
}
