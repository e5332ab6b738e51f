#include "season/SetupLeagueDlg.h"
#include "app/HelpTopics.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "framework/Application.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Letters.h"
#include "support/LeagueFixture.h"
#include "support/OtherProgram.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include "support/ListTexts.h"
#include "support/NamesAsTyped.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace {

using Lines = std::vector<std::string>;

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    return files;
}

const Lines kFormats = {"1 of 1", "2 of 3", "3 of 5", "4 of 7"};
const Lines kNone = {"None"};

class SetupLeagueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }

    // The dialog on a written fixture league, open as the create command opens it.
    std::unique_ptr<CSetupLeagueDlg> Open(LeagueFixture& f)
    {
        auto dlg = std::make_unique<CSetupLeagueDlg>();
        dlg->m_strLeagueName = f.league;
        dlg->m_strDataFolder = f.Folder();
        dlg->m_leagueData = f.League();
        EXPECT_TRUE(dlg->Create());
        return dlg;
    }
    static int Find(const fw::ListBox& list, const std::string& text)
    {
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetText(i) == text)
                return i;
        return -1;
    }
    // A person moving a team: out of its division by a double click, then selected in Current
    // Teams and placed with a click into the target division.
    static void MoveTeam(CSetupLeagueDlg& dlg, const std::string& team, int fromList, int toList)
    {
        auto& from = dlg.Item<fw::ListBox>(fromList);
        from.UserDoubleClick(Find(from, team));
        dlg.m_listTeams.UserSelect(Find(dlg.m_listTeams, team));
        dlg.Item<fw::ListBox>(toList).UserFocus();
    }
    static void AddTeam(CSetupLeagueDlg& dlg, const std::string& team, int toList)
    {
        dlg.m_comboTeams.UserType(team);
        dlg.PressButton(CSetupLeagueDlg::kAddToLeague);
        dlg.m_listTeams.UserSelect(Find(dlg.m_listTeams, team));
        dlg.Item<fw::ListBox>(toList).UserFocus();
    }
    static void ChooseRule(CSetupLeagueDlg& dlg, const std::string& rule)
    {
        dlg.m_listQualifiers.UserFocus();
        dlg.m_listQualifiers.UserSelect(Find(dlg.m_listQualifiers, rule));
    }

    ScriptedPrompt prompt;
};

}  // namespace

// What the qualifier and round lists offer for a layout of division sizes, and what a rule
// gives the rounds.
TEST(SetupLeagueLists, QualifierRulesAndRoundsByDivisionLayout)
{
    struct Case {
        int divisions[4];
        Lines rules;
        std::string chosen;
        int rounds;  // rounds offering the four formats; the others offer "None" only
    };
    const Lines all = {"1 team per division",   "2 teams per division",   "4 teams per division",
                       "1 team per conference", "2 teams per conference", "4 teams per conference",
                       "8 teams per conference"};
    const Case cases[] = {
        {{4, 4, 4, 4},
         {"1 team per division", "2 teams per division", "1 team per conference", "2 teams per conference",
          "4 teams per conference"},
         "2 teams per division",
         3},
        {{4, 4, 4, 4}, {}, "4 teams per conference", 3},
        {{8, 8, 8, 8}, all, "8 teams per conference", 4},
        {{8, 8, 8, 8}, all, "1 team per conference", 1},
        {{4, 4, 4, 0}, {}, "", 0},
        // One division of two: its leader is the whole field and no round is played.
        {{2, 0, 0, 0}, {"1 team per division"}, "1 team per division", 0},
        {{8, 0, 0, 0},
         {"1 team per division", "2 teams per division", "4 teams per division"},
         "4 teams per division",
         2},
        // Two divisions of one conference: the conference counts six teams.
        {{3, 3, 0, 0},
         {"1 team per division", "2 teams per division", "1 team per conference", "2 teams per conference",
          "4 teams per conference"},
         "4 teams per conference",
         2},
        {{0, 0, 0, 0}, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen + " " + std::to_string(c.divisions[0]) + std::to_string(c.divisions[3]));
        if (!c.rules.empty() || c.chosen.empty()) {
            EXPECT_EQ(CSetupLeagueDlg::QualifierRules(c.divisions), c.rules);
        }
        const int teams = CSetupLeagueDlg::PlayoffTeams(c.chosen, c.divisions);
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(CSetupLeagueDlg::RoundFormats(teams, r), r <= c.rounds ? kFormats : kNone) << "round " << r;
    }
    const int four[4] = {4, 4, 4, 4};
    EXPECT_EQ(CSetupLeagueDlg::PlayoffTeams("3 teams per division", four), 0);
}

TEST_F(SetupLeagueTest, OpensOnTheLeagueAndRefillsRoundsWhenTeamsChange)
{
    LeagueFixture f(16);
    f.header.structure.qualifier = "2 teams per division";
    f.header.structure.roundFormat[2] = "2 of 3";
    f.header.structure.roundFormat[3] = "None";
    f.header.teams[3].controller = "Play";
    f.header.injuries = 2;
    f.WriteAll();
    auto dlg = Open(f);
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_EQ(dlg->GetWindowText(), "Setup League");
    EXPECT_EQ(dlg->m_listTeams.GetCount(), 16);
    EXPECT_EQ(dlg->m_nOriginalTeamCount, 16);
    EXPECT_EQ(Texts(dlg->m_listDivision1), (Lines{"Ashford", "Bramley", "Carden", "Dunmore"}));
    EXPECT_EQ(Texts(dlg->m_listDivision4), (Lines{"Marwood", "Norcliff", "Oakhurst", "Penrith"}));
    EXPECT_EQ(Texts(dlg->m_listQualifiers),
              (Lines{"1 team per division", "2 teams per division", "1 team per conference", "2 teams per conference",
                     "4 teams per conference"}));
    EXPECT_EQ(dlg->m_listQualifiers.GetCurSel(), 1);
    EXPECT_EQ(Texts(dlg->m_listRound3), kFormats);
    EXPECT_EQ(dlg->m_listRound3.GetText(dlg->m_listRound3.GetCurSel()), "2 of 3");
    EXPECT_EQ(Texts(dlg->m_listRound4), kNone);
    EXPECT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kYear), "2001");
    EXPECT_EQ(dlg->IsDlgButtonChecked(CSetupLeagueDlg::kInjuriesRandom), 1);
    EXPECT_EQ(dlg->IsDlgButtonChecked(CSetupLeagueDlg::kExistingPlayers), 1);
    EXPECT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kArenaFile), "fixture");
    EXPECT_EQ(dlg->m_teamControl[3], TeamController::User);
    EXPECT_EQ(dlg->m_strRosterTeamName[16], "Penrith");
    EXPECT_EQ(dlg->RosterPlayer(2, 1).fullName, f.Player(2, 1).fullName);
    EXPECT_EQ(dlg->RosterPlayer(2, 1).contractOwnerTeam, 2);
    EXPECT_EQ(dlg->m_freeAgents[1].fullName, f.League().players[481].fullName);

    // The first team is selected; its controller and name are shown.
    EXPECT_EQ(Texts(dlg->m_listControl), (Lines{"Computer"}));
    EXPECT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kEditTeamName), "Ashford");

    // Adding a team clears the rule and offers "None" in every round.
    dlg->m_comboTeams.UserSelect(0);
    dlg->PressButton(CSetupLeagueDlg::kAddToLeague);
    EXPECT_EQ(dlg->m_listTeams.GetCount(), 17);
    EXPECT_EQ(dlg->m_listTeams.GetText(16), dlg->m_comboTeams.GetLBText(0));
    EXPECT_EQ(dlg->m_teamControl[16], TeamController::Computer);
    EXPECT_EQ(dlg->m_listQualifiers.GetCurSel(), -1);
    EXPECT_EQ(dlg->m_strQualifiers, "");
    for (const fw::ListBox* round : {&dlg->m_listRound1, &dlg->m_listRound4})
        EXPECT_EQ(Texts(*round), kNone);
    // The same name again, or a 33rd team, is refused.
    dlg->m_comboTeams.UserSelect(0);
    dlg->PressButton(CSetupLeagueDlg::kAddToLeague);
    EXPECT_EQ(dlg->m_listTeams.GetCount(), 17);

    // A placed team is not placed twice.
    dlg->m_listTeams.UserSelect(16);
    dlg->m_listDivision1.UserFocus();
    dlg->m_listDivision2.UserFocus();
    EXPECT_EQ(dlg->m_listDivision1.GetCount(), 5);
    EXPECT_EQ(dlg->m_listDivision2.GetCount(), 4);

    // Deleting the selected team takes its controller and its division place with it.
    dlg->m_listTeams.UserSelect(3);
    dlg->PressButton(CSetupLeagueDlg::kDeleteFromLeague);
    EXPECT_EQ(Find(dlg->m_listTeams, "Dunmore"), -1);
    EXPECT_EQ(Find(dlg->m_listDivision1, "Dunmore"), -1);
    EXPECT_EQ(dlg->m_teamControl[3], TeamController::Computer);
    EXPECT_EQ(dlg->m_listTeams.GetCurSel(), 0);
    dlg->DestroyWindow();
}

TEST_F(SetupLeagueTest, WithoutHeaderEveryReadyTeamIsOfferedUnassigned)
{
    LeagueFixture f(4);
    f.WriteAll();
    CFileStream::Remove(f.Path(".lge"));
    CFileStream::Remove(f.Path(".dta"));
    auto dlg = Open(f);
    EXPECT_EQ(prompt.texts, (Lines{"Go to League Edit to set up your new league"}));
    EXPECT_EQ(dlg->m_listTeams.GetCount(), 29);
    for (int i = 0; i < 29; ++i) {
        EXPECT_EQ(dlg->m_listTeams.GetText(i), dlg->m_comboTeams.GetLBText(i));
        EXPECT_EQ(dlg->m_teamControl[i], TeamController::Computer);
    }
    EXPECT_EQ(dlg->m_listDivision1.GetCount() + dlg->m_listDivision4.GetCount(), 0);
    EXPECT_EQ(dlg->m_strConference1, "Eastern");
    EXPECT_EQ(dlg->m_strDivision4, "Pacific");
    EXPECT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kYear), "2000");
    // The missing roster file is made at once.
    EXPECT_EQ(CFileStream::LengthOf(f.Path(".dta")), 144000);
    dlg->DestroyWindow();
}

// Each conference's name stands over the row of its own two divisions, and nowhere else.
TEST_F(SetupLeagueTest, EachConferenceHeadsItsOwnDivisions)
{
    LeagueFixture f(4);
    f.WriteAll();
    auto dlg = Open(f);
    const int conferences[2] = {CSetupLeagueDlg::kConference1, CSetupLeagueDlg::kConference2};
    const int divisions[4] = {CSetupLeagueDlg::kDivision1List, CSetupLeagueDlg::kDivision2List,
                              CSetupLeagueDlg::kDivision3List, CSetupLeagueDlg::kDivision4List};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE("conference " + std::to_string(c + 1));
        const fw::Rect head = dlg->GetDlgItem(conferences[c])->GetWindowRect();
        for (int d = 0; d < 4; ++d) {
            const fw::Rect list = dlg->GetDlgItem(divisions[d])->GetWindowRect();
            if (d / 2 == c) {
                EXPECT_LT(head.bottom, list.top) << "division " << d + 1;
                EXPECT_LT(head.left, list.right) << "division " << d + 1;
                EXPECT_GT(head.right, list.left) << "division " << d + 1;
            } else if (d / 2 < c) {
                EXPECT_GT(head.top, list.bottom) << "division " << d + 1;  // the row above is conference 1's
            }
        }
    }
    dlg->DestroyWindow();
}

TEST_F(SetupLeagueTest, Picture)
{
    struct TestApp : fw::Application {
    } app;
    app.SetDialogBkColor(fw::Rgb(238, 200, 142));
    LeagueFixture f(16);
    f.header.structure.qualifier = "2 teams per division";
    f.header.structure.roundFormat[2] = "2 of 3";
    f.WriteAll();
    auto dlg = Open(f);
    dlg->m_listTeams.UserSelect(2);
    const char* shots = std::getenv("KOR_SCREENSHOT_DIR");
    TempDir dir;
    const std::string path = (shots ? std::string(shots) + "/" : dir.Path()) + "setup_league.png";
    ASSERT_TRUE(fw::GrabToPng(*dlg, path));
    EXPECT_GT(ReadWholeFile(path).size(), 1000u);
    dlg->DestroyWindow();
}

// OK's questions and refusals, each on a fresh fixture league, against what it leaves on disk.
TEST_F(SetupLeagueTest, OkAsksRefusesOrCommitsByTheArrangement)
{
    struct Case {
        const char* what;
        int playedDays;
        std::function<void(CSetupLeagueDlg&)> arrange;
        std::vector<int> answers;
        Lines texts;
        int result;           // 0: the dialog stays open
        bool filesUnchanged;  // nothing of the folder changed
    };
    const Case cases[] = {
        {"one team",
         0,
         [](CSetupLeagueDlg& d) {
             for (int i = 0; i < 3; ++i) {
                 d.m_listTeams.UserSelect(1);
                 d.PressButton(CSetupLeagueDlg::kDeleteFromLeague);
             }
             d.SetDlgItemText(CSetupLeagueDlg::kLeagueName, "solo");
         },
         {},
         {"A league must contain at least two teams.\n"},
         0,
         true},
        {"existing league, No",
         0,
         [](CSetupLeagueDlg&) {},
         {IdNo},
         {"The league fixture already exists. Are you sure you want to overwrite?  "},
         0,
         true},
        {"existing league, Yes then No",
         0,
         [](CSetupLeagueDlg& d) { ChooseRule(d, "1 team per conference"); },
         {IdYes, IdNo},
         {"The league fixture already exists. Are you sure you want to overwrite?  ",
          "Are you sure you want to save the league fixture?\n"},
         0,
         true},
        {"year out of range",
         0,
         [](CSetupLeagueDlg& d) { d.SetDlgItemText(CSetupLeagueDlg::kYear, "999"); },
         {},
         {"Please enter an integer between 1000 and 4999."},
         0,
         true},
        {"unassigned team, No",
         0,
         [](CSetupLeagueDlg& d) {
             d.SetDlgItemText(CSetupLeagueDlg::kLeagueName, "other");
             d.m_comboTeams.UserType("Voyagers");
             d.PressButton(CSetupLeagueDlg::kAddToLeague);
         },
         {IdNo},
         {"All teams have not been assigned to divisions.\n Do you still want to exit?"},
         0,
         true},
        // Leaving makes no league: nothing of the typed one is written.
        {"unassigned team, Yes",
         0,
         [](CSetupLeagueDlg& d) {
             d.SetDlgItemText(CSetupLeagueDlg::kLeagueName, "other");
             d.m_comboTeams.UserType("Voyagers");
             d.PressButton(CSetupLeagueDlg::kAddToLeague);
         },
         {IdYes},
         {"All teams have not been assigned to divisions.\n Do you still want to exit?"},
         fw::IDCANCEL,
         true},
        // Under the league's own name, the overwrite agreed to, Yes leaves as well.
        {"existing league, Yes, unassigned team, Yes",
         0,
         [](CSetupLeagueDlg& d) {
             d.m_comboTeams.UserType("Voyagers");
             d.PressButton(CSetupLeagueDlg::kAddToLeague);
         },
         {IdYes, IdYes},
         {"The league fixture already exists. Are you sure you want to overwrite?  ",
          "All teams have not been assigned to divisions.\n Do you still want to exit?"},
         fw::IDCANCEL,
         true},
        {"played league keeps its name",
         1,
         [](CSetupLeagueDlg& d) {
             d.SetDlgItemText(CSetupLeagueDlg::kConference1, "North");
             ChooseRule(d, "1 team per conference");
         },
         {},
         {},
         fw::IDOK,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueFixture f(4);
        f.RoundRobin(1, c.playedDays);
        f.WriteAll();
        auto dlg = Open(f);
        const auto before = Snapshot(f.Folder());
        c.arrange(*dlg);
        prompt.texts.clear();
        for (int a : c.answers)
            prompt.Answer(a);
        dlg->PressButton(fw::IDOK);
        EXPECT_EQ(prompt.texts, c.texts);
        EXPECT_EQ(dlg->GetResult(), c.result);
        const auto after = Snapshot(f.Folder());
        if (c.filesUnchanged) {
            EXPECT_TRUE(after == before);
            EXPECT_FALSE(dlg->m_bLeagueWritten);
        } else {
            // The header is rewritten; schedule, rosters, statistics and careers stay.
            for (const char* file : {"fixture.sch", "fixture.dta", "fixture.sta", "fixture.car", "fixture.sal"})
                EXPECT_EQ(after.at(file), before.at(file)) << file;
            EXPECT_EQ(ParseLeagueHeader(after.at("fixture.lge")).structure.conference[0], "North");
            EXPECT_TRUE(dlg->m_bLeagueWritten);
            EXPECT_FALSE(dlg->m_bRostersWritten);
        }
        dlg->DestroyWindow();
    }
}

// A league another program has open, new or one that exists, is left to it: OK says so before
// any question, writes nothing and the dialog stays open.
TEST_F(SetupLeagueTest, OkLeavesALeagueAnotherProgramHasOpenToIt)
{
    for (const char* name : {"other", "fixture"}) {
        SCOPED_TRACE(name);
        LeagueFixture f(4);
        f.WriteAll();
        OtherProgram other(LeagueFilePath(f.Folder(), name, ""));
        ASSERT_TRUE(other.Holds());
        auto dlg = Open(f);
        dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, name);
        ChooseRule(*dlg, "1 team per conference");
        const auto before = Snapshot(f.Folder());
        prompt.texts.clear();
        dlg->PressButton(fw::IDOK);
        EXPECT_EQ(prompt.texts, Lines{"The league " + std::string(name) +
                                      " cannot be set up: another program has it open.\n\nNo file of the league "
                                      "was changed."});
        EXPECT_EQ(dlg->GetResult(), 0);
        EXPECT_FALSE(dlg->m_bLeagueWritten);
        EXPECT_TRUE(Snapshot(f.Folder()) == before);
        dlg->DestroyWindow();
    }
}

// Names that become file names are refused before anything is written or deleted: a path's
// characters, and those that part or turn the text, as no box of a name takes them.
TEST_F(SetupLeagueTest, HostileLeagueAndArenaNamesAreRefused)
{
    const auto invisible = [](const std::string& place) {
        return " without line or paragraph separators, direction controls or other invisible characters: this one "
               "holds " +
               place + ".";
    };
    struct Case {
        int control;
        std::string name;
        std::string said;  // "": the path's refusal
    };
    const Case cases[] = {{CSetupLeagueDlg::kLeagueName, "", "Please enter a league name."},
                          {CSetupLeagueDlg::kLeagueName, "   ", "Please enter a league name."},
                          {CSetupLeagueDlg::kLeagueName, "../up", ""},
                          {CSetupLeagueDlg::kLeagueName, "a/b", ""},
                          {CSetupLeagueDlg::kLeagueName, "a\\b", ""},
                          {CSetupLeagueDlg::kLeagueName, "..", ""},
                          {CSetupLeagueDlg::kLeagueName, "tab\tname", ""},
                          {CSetupLeagueDlg::kArenaFile, "", ""},
                          {CSetupLeagueDlg::kArenaFile, "../../etc/x", ""},
                          {CSetupLeagueDlg::kArenaFile, "sub/demo", ""},
                          {CSetupLeagueDlg::kLeagueName, "Ann\xE2\x80\xA8" "Lee",
                           "Please enter a league name" + invisible("U+2028 LINE SEPARATOR, after \"Ann\"")},
                          {CSetupLeagueDlg::kLeagueName, "Ann Lee\xE2\x80\xAE",
                           "Please enter a league name" + invisible("U+202E RIGHT-TO-LEFT OVERRIDE, after \"Ann Lee\"")},
                          {CSetupLeagueDlg::kArenaFile, "\xE2\x81\xA7" "arenas",
                           "Please enter an arena/city file name" +
                               invisible("U+2067 RIGHT-TO-LEFT ISOLATE, at the start")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueFixture f(4);
        f.WriteAll();
        auto dlg = Open(f);
        const auto before = Snapshot(f.Folder());
        dlg->SetDlgItemText(c.control, c.name);
        if (c.control == CSetupLeagueDlg::kArenaFile)
            dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "renamed");
        prompt.texts.clear();
        dlg->PressButton(fw::IDOK);
        ASSERT_EQ(prompt.texts.size(), 1u);
        if (c.said.empty())
            EXPECT_NE(prompt.texts[0].find("without folder separators"), std::string::npos) << prompt.texts[0];
        else
            EXPECT_EQ(prompt.texts[0], c.said);
        EXPECT_EQ(dlg->GetResult(), 0);
        EXPECT_TRUE(Snapshot(f.Folder()) == before);
        dlg->DestroyWindow();
    }
}

// A reordered league under a new name: Ashford moves to the last division, a new team without
// a roster joins the first, Carden is coached by the user.
TEST_F(SetupLeagueTest, FullCommitWritesEveryFileInTheNewTeamOrder)
{
    LeagueFixture f(8);
    f.RoundRobin(1);
    f.Player(2, 3).age = 0;
    f.WriteAll();
    auto dlg = Open(f);
    MoveTeam(*dlg, "Ashford", CSetupLeagueDlg::kDivision1List, CSetupLeagueDlg::kDivision4List);
    AddTeam(*dlg, "Voyagers", CSetupLeagueDlg::kDivision1List);
    // A team without a roster gets its players from a draft.
    dlg->PressButton(CSetupLeagueDlg::kDraftLeague);
    dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Carden"));
    dlg->m_listControl.UserSelect(0);
    EXPECT_EQ(Texts(dlg->m_listControl), (Lines{"Player"}));
    ChooseRule(*dlg, "1 team per conference");
    dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "remade");
    prompt.texts.clear();
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(prompt.texts, (Lines{"Are you sure you want to save the league remade?\n"}));
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    EXPECT_TRUE(dlg->m_bLeagueWritten && dlg->m_bRostersWritten && dlg->m_bLeagueReplaced);

    auto path = [&f](const char* ext) { return LeagueFilePath(f.Folder(), "remade", ext); };
    const std::pair<const char*, int64_t> sizes[] = {{".lge", 4004},   {".sch", 64000}, {".dta", 144000},
                                                     {".pbp", 100000}, {".box", 10000}, {".tra", 64000},
                                                     {".rec", 66000},  {".all", 66000}, {".fro", 350000}};
    for (const auto& [ext, size] : sizes)
        EXPECT_EQ(CFileStream::LengthOf(path(ext)), size) << ext;
    EXPECT_EQ(ReadWholeFile(path(".sch")), std::string(64000, ' '));

    const std::string lge = ReadWholeFile(path(".lge"));
    const CLeagueHeader header = ParseLeagueHeader(lge);
    const Lines order = {"Bramley",  "Voyagers", "Carden",   "Dunmore", "Elston",
                         "Fairholm", "Ashford",  "Glenrock", "Harwick"};
    ASSERT_EQ(header.teamCount, 9);
    EXPECT_EQ(lge.substr(kHeaderTeamCount, 2), std::string("9\0", 2));
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(header.teams[i].name, order[i]);
        EXPECT_EQ(header.teams[i].controller, i == 2 ? "Player" : "Computer");
    }
    EXPECT_EQ(header.teams[6].division, "Pacific");
    EXPECT_EQ(header.teams[6].conference, "West");
    EXPECT_EQ(header.structure.qualifier, "1 team per conference");
    EXPECT_EQ(header.structure.roundFormat[0], "1 of 1");
    EXPECT_EQ(header.structure.roundFormat[1], "None");
    EXPECT_EQ(header.year, 2001);

    // Staff flags: off-court, box scores, trade offers; play-by-play untouched.
    const std::string fro = ReadWholeFile(path(".fro"));
    for (int i = 0; i < 33; ++i) {
        const bool player = i == 2;
        const bool empty = i >= 9;
        EXPECT_EQ(fro[305005 + i], player || empty ? '1' : '0') << i;
        if (i < 32) {
            EXPECT_EQ(fro[305041 + i], player ? '1' : '0') << i;
            EXPECT_EQ(fro[305112 + i], player ? '1' : '0') << i;
            EXPECT_EQ(fro[305076 + i], ' ') << i;
        }
    }

    // Rosters: block W holds the team of header entry W; both copies line for line.
    const std::string dta = ReadWholeFile(path(".dta"));
    auto line = [&dta](int block, int slot) {
        return std::string_view(dta).substr(block * 1607 + 32 + (slot - 1) * 105, 105);
    };
    EXPECT_EQ(TextAt(dta, 0, 32), "Bramley");
    EXPECT_EQ(TextAt(dta, 1607, 32), "");
    EXPECT_EQ(TextAt(dta, 6 * 1607, 32), "Ashford");
    EXPECT_EQ(TextAt(line(0, 1), 2, 16), f.Player(2, 1).fullName);
    EXPECT_EQ(TextAt(line(6, 14), 2, 16), f.Player(1, 14).fullName);
    EXPECT_EQ(IntAt(line(6, 14), 29, 2), 7);  // its new team number
    EXPECT_EQ(line(0, 1).substr(0, 2), std::string_view("1\0", 2));
    EXPECT_EQ(line(1, 9).substr(0, 2), std::string_view("9\0", 2));
    EXPECT_EQ(line(0, 10).substr(0, 2), "10");
    EXPECT_EQ(dta.substr(56001 + 95 * 105, 2), "96");
    EXPECT_EQ(TextAt(line(1, 1), 2, 16), "");
    EXPECT_EQ(IntAt(line(1, 1), 18, 2), 22);
    // Players are numbered in file order: block 0 holds 1..14, the empty block none.
    EXPECT_EQ(IntAt(line(0, 1), 20, 9), 1);
    EXPECT_EQ(IntAt(line(0, 14), 20, 9), 14);
    EXPECT_EQ(IntAt(line(2, 1), 20, 9), 15);
    EXPECT_EQ(TextAt(line(0, 15), 2, 16), "");
    EXPECT_EQ(dta.substr(72001, 51423), dta.substr(0, 51423));
    EXPECT_EQ(dta.substr(128001, 96 * 105), dta.substr(56001, 96 * 105));
    EXPECT_EQ(TextAt(dta, 56001 + 2, 16), f.League().players[481].fullName);

    EXPECT_EQ(IntAt(line(0, 3), 18, 2), 22);

    // The league line of each copy: first field 0, totals over every line, the best rates.
    long long minutes = 0, fouls = 0, bestBlocks = 0;
    for (int i = 1; i <= 576; ++i) {
        const CPlayer& p = f.League().players[i];
        if (p.fullName.empty())
            continue;
        minutes += p.minutes;
        fouls += p.fouls;
        const double r = std::min(1.0, (double(p.minutes) / p.games - 24) / 96 + 1);
        bestBlocks = std::max<long long>(bestBlocks, static_cast<long long>(p.blocks * 480.0 * r / p.minutes) + 1);
    }
    EXPECT_EQ(dta.substr(51424, 2), "0 ");
    EXPECT_EQ(IntAt(dta, 51424 + 2, 7), minutes);
    EXPECT_EQ(IntAt(dta, 51424 + 50, 6), fouls);
    EXPECT_EQ(IntAt(dta, 51424 + 110, 6), bestBlocks);
    EXPECT_EQ(dta.substr(123424, 128), dta.substr(51424, 128));

    // The dialog's league takes the records as written.
    EXPECT_EQ(dlg->m_leagueData.players[3].age, 22);
    EXPECT_EQ(dlg->m_leagueData.players[1].fullName, f.Player(2, 1).fullName);
    EXPECT_EQ(dlg->m_leagueData.players[1].id, 1);
    EXPECT_EQ(dlg->m_leagueData.players[16].fullName, "");
    EXPECT_EQ(dlg->m_leagueData.players[6 * 15 + 1].contractOwnerTeam, 7);

    // No named player is lost: reading both copies back finds every one.
    std::multiset<std::string> before, current, initial;
    for (int i = 1; i <= 576; ++i)
        if (!f.League().players[i].fullName.empty())
            before.insert(f.League().players[i].fullName);
    CLeagueFile file;
    file.ReadRosters(path(".dta"), 0);
    for (int i = 1; i <= 576; ++i)
        if (!file.m_League.players[i].fullName.empty())
            current.insert(file.m_League.players[i].fullName);
    auto firstCopy = std::make_unique<CPlayer[]>(577);
    std::copy(&file.m_League.players[0], &file.m_League.players[577], firstCopy.get());
    file.ReadRosters(path(".dta"), CLeagueFile::kRosterInitialStart);
    for (int i = 1; i <= 576; ++i) {
        const CPlayer& p = file.m_League.players[i];
        if (!p.fullName.empty())
            initial.insert(p.fullName);
        EXPECT_EQ(p.id, firstCopy[i].id) << i;
        EXPECT_EQ(p.minutes, firstCopy[i].minutes) << i;
        EXPECT_EQ(p.supportingCast, firstCopy[i].supportingCast) << i;
    }
    EXPECT_EQ(current, before);
    EXPECT_EQ(initial, before);
    dlg->DestroyWindow();
}

// The same number of teams under a new name: the old games can be kept, none of them played.
TEST_F(SetupLeagueTest, SameTeamCountUnderANewNameReusesTheScheduleOnYes)
{
    for (const int answer : {IdYes, IdNo}) {
        LeagueFixture f(4);
        f.RoundRobin(2);
        f.WriteAll();
        auto dlg = Open(f);
        ChooseRule(*dlg, "1 team per conference");
        dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "copy");
        prompt.texts.clear();
        prompt.Answer(IdYes);
        prompt.Answer(answer);
        dlg->PressButton(fw::IDOK);
        ASSERT_EQ(prompt.texts.size(), 2u);
        EXPECT_EQ(prompt.texts[1], "The just created league copy contains the same number of teams as the league "
                                   "fixture.\nDo you want to use the existing schedule for league fixture.");
        const std::string sch = ReadWholeFile(LeagueFilePath(f.Folder(), "copy", ".sch"));
        ASSERT_EQ(sch.size(), 64000u);
        if (answer == IdNo) {
            EXPECT_EQ(sch, std::string(64000, ' '));
            continue;
        }
        int games = 0;
        ForEachSeasonCell(f.schedule, [&](int m, int d, int s, int code, int) {
            const size_t at = SeasonCellOffset(m, d, s);
            EXPECT_EQ(sch.substr(at, 10), IntField(code, 4) + IntField(0, 6));
            games += code > 0;
        });
        EXPECT_EQ(games, 12);
        EXPECT_EQ(sch.substr(59520), std::string(64000 - 59520, ' '));
    }
}

TEST_F(SetupLeagueTest, PlayedLeagueIsLockedButControllersStillSwitch)
{
    for (const bool draftLog : {false, true}) {
        LeagueFixture f(4);
        f.RoundRobin(1, draftLog ? 0 : 1);
        f.WriteAll();
        if (draftLog)
            WriteWholeFile(f.Path(".dra"), "");
        auto dlg = Open(f);
        ASSERT_TRUE(dlg->m_bLocked);
        for (int id :
             {CSetupLeagueDlg::kAddToLeague, CSetupLeagueDlg::kDeleteFromLeague, CSetupLeagueDlg::kSaveChanges,
              CSetupLeagueDlg::kExistingPlayers, CSetupLeagueDlg::kDraftLeague, CSetupLeagueDlg::kFictionalDraft})
            EXPECT_FALSE(dlg->GetDlgItem(id)->IsWindowEnabled()) << id;
        // The style that made it is kept in no file: none is shown as its own, not even after an
        // exchange of the controls.
        dlg->UpdateData(false);
        for (int id :
             {CSetupLeagueDlg::kExistingPlayers, CSetupLeagueDlg::kDraftLeague, CSetupLeagueDlg::kFictionalDraft})
            EXPECT_EQ(dlg->IsDlgButtonChecked(id), 0) << id;
        // ... and a line says why, also when a new name is typed.
        dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "other");
        EXPECT_TRUE(dlg->GetDlgItem(CSetupLeagueDlg::kLockedNote)->VisibleFlag());
        EXPECT_NE(dlg->GetDlgItemText(CSetupLeagueDlg::kLockedNote).find("has played"), std::string::npos);
        if (const char* shots = std::getenv("KOR_SCREENSHOT_DIR"))
            fw::GrabToPng(*dlg, std::string(shots) + "/setup_league_played.png");
        // Teams stay where they are.
        dlg->m_listTeams.UserSelect(0);
        dlg->m_listDivision1.UserDoubleClick(0);
        dlg->m_listDivision2.UserFocus();
        EXPECT_EQ(Texts(dlg->m_listDivision1), (Lines{"Ashford"}));
        EXPECT_EQ(Texts(dlg->m_listDivision2), (Lines{"Bramley"}));
        dlg->m_listControl.UserSelect(0);
        EXPECT_EQ(dlg->m_teamControl[0], TeamController::User);
        prompt.texts.clear();
        dlg->PressButton(fw::IDCANCEL);
        EXPECT_TRUE(prompt.texts.empty());
        EXPECT_EQ(dlg->GetResult(), fw::IDCANCEL);
        dlg->DestroyWindow();
    }
    // An unplayed league asks first.
    LeagueFixture f(4);
    f.WriteAll();
    auto dlg = Open(f);
    EXPECT_FALSE(dlg->GetDlgItem(CSetupLeagueDlg::kLockedNote)->VisibleFlag());
    prompt.Answer(IdNo);
    dlg->PressButton(fw::IDCANCEL);
    EXPECT_EQ(prompt.texts, (Lines{"Are you sure you want to cancel?"}));
    EXPECT_EQ(dlg->GetResult(), 0);
    prompt.Answer(IdYes);
    dlg->PressButton(fw::IDCANCEL);
    EXPECT_EQ(dlg->GetResult(), fw::IDCANCEL);
    dlg->DestroyWindow();
}

TEST_F(SetupLeagueTest, RenamingRefusesEmptyAndTakenNamesAndDeleteNeedsASelection)
{
    LeagueFixture f(4);
    f.WriteAll();
    auto dlg = Open(f);
    dlg->m_listTeams.UserSelect(1);
    for (const char* name : {"", "Carden"}) {
        prompt.texts.clear();
        dlg->m_editTeamName.UserType(name);
        dlg->PressButton(CSetupLeagueDlg::kSaveChanges);
        EXPECT_EQ(prompt.texts.size(), 1u) << name;
        EXPECT_EQ(Texts(dlg->m_listTeams), (Lines{"Ashford", "Bramley", "Carden", "Dunmore"}));
        EXPECT_EQ(dlg->m_strRosterTeamName[2], "Bramley");
    }
    dlg->m_editTeamName.UserType("Bramley Vale");
    dlg->PressButton(CSetupLeagueDlg::kSaveChanges);
    EXPECT_EQ(Texts(dlg->m_listTeams), (Lines{"Ashford", "Bramley Vale", "Carden", "Dunmore"}));
    EXPECT_EQ(Texts(dlg->m_listDivision2), (Lines{"Bramley Vale"}));
    EXPECT_EQ(dlg->m_strRosterTeamName[2], "Bramley Vale");

    dlg->m_listTeams.SetCurSel(-1);
    dlg->PressButton(CSetupLeagueDlg::kDeleteFromLeague);
    EXPECT_EQ(dlg->m_listTeams.GetCount(), 4);
    EXPECT_EQ(dlg->m_listDivision1.GetCount(), 1);
    dlg->DestroyWindow();
}

// A 32-character name is a name in full: its players follow it through two commits.
TEST_F(SetupLeagueTest, LongTeamNameKeepsItsRosterThroughTwoCommits)
{
    const std::string longName = "Northbridge Harbour Lamplighters";
    const std::string cousin = "Northbridge Harbour Lampli";  // the same first 24 characters and more
    ASSERT_EQ(longName.size(), 32u);
    LeagueFixture f(4);
    f.header.teams[0].name = f.File().m_strTeamNames[0] = longName;
    f.header.teams[1].name = f.File().m_strTeamNames[1] = cousin;
    f.WriteAll();
    std::string league = f.league;
    for (const char* next : {"first", "second"}) {
        auto dlg = std::make_unique<CSetupLeagueDlg>();
        dlg->m_strLeagueName = league;
        dlg->m_strDataFolder = f.Folder();
        dlg->m_leagueData = f.League();
        ASSERT_TRUE(dlg->Create());
        ChooseRule(*dlg, "1 team per conference");
        dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, next);
        prompt.Answer(IdYes);
        prompt.Answer(IdYes);
        dlg->PressButton(fw::IDOK);
        ASSERT_EQ(dlg->GetResult(), fw::IDOK) << next;
        dlg->DestroyWindow();
        league = next;
    }
    const std::string dta = ReadWholeFile(LeagueFilePath(f.Folder(), "second", ".dta"));
    const CLeagueHeader header = ParseLeagueHeader(ReadWholeFile(LeagueFilePath(f.Folder(), "second", ".lge")));
    for (int w = 0; w < header.teamCount; ++w) {
        const int team = header.teams[w].name == longName ? 1 : header.teams[w].name == cousin ? 2 : 0;
        if (!team)
            continue;
        EXPECT_EQ(TextAt(dta, w * 1607, 32), header.teams[w].name);
        EXPECT_EQ(TextAt(dta, w * 1607 + 32 + 2, 16), f.Player(team, 1).fullName) << team;
    }
}

TEST_F(SetupLeagueTest, ImportTakesTheChosenFileWhereverItLiesInTheNewOrder)
{
    LeagueFixture f(4);
    f.WriteAll();
    TempDir elsewhere;
    {
        // A franchise file of its own: record r is "Town r".
        CLeagueFile source;
        for (int r = 0; r < 100; ++r)
            source.m_League.teams[r].cityName = "Town " + std::to_string(r);
        source.CreateBlankFile(elsewhere.File("towns.frn"), 110000);
        source.WriteFranchises(elsewhere.File("towns.frn"));
    }
    auto dlg = Open(f);
    MoveTeam(*dlg, "Ashford", CSetupLeagueDlg::kDivision1List, CSetupLeagueDlg::kDivision4List);
    std::string filter;
    fw::SetFileDialogScript([&](bool open, const std::string& f) {
        filter = f;
        return open ? elsewhere.File("towns.frn") : std::string();
    });
    dlg->PressButton(CSetupLeagueDlg::kImport);
    fw::SetFileDialogScript(nullptr);
    EXPECT_EQ(filter, "Stadium Files (*.frn)|*.frn|");
    EXPECT_TRUE(dlg->m_bArenaFileImported);
    EXPECT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kArenaFile), "towns");
    MoveTeam(*dlg, "Carden", CSetupLeagueDlg::kDivision3List, CSetupLeagueDlg::kDivision2List);
    ChooseRule(*dlg, "1 team per division");
    dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "moved");
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    // New order Bramley, Carden, Ashford, Dunmore: the records of their old blocks 1, 2, 0, 3,
    // then the records no team took.
    CLeagueFile target;
    target.ReadFranchises(LeagueFilePath(f.Folder(), "moved", ".frn"));
    const Lines expected = {"Town 1", "Town 2", "Town 0", "Town 3", "Town 4", "Town 5"};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(target.m_League.teams[r].cityName, expected[r]) << r;
    EXPECT_EQ(target.m_League.teams[99].cityName, "Town 99");
    dlg->DestroyWindow();
}

TEST_F(SetupLeagueTest, FileErrorKeepsTheDialogOpenAndNothingReportedWritten)
{
    LeagueFixture f(4);
    f.WriteAll();
    std::filesystem::create_directory(f.Folder() + "broken.dta");
    auto dlg = Open(f);
    dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "broken");
    ChooseRule(*dlg, "1 team per conference");
    prompt.texts.clear();
    prompt.Answer(IdYes);
    prompt.Answer(IdYes);
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(prompt.texts.size(), 3u);
    EXPECT_EQ(prompt.texts[2].rfind("A file error occurred while accessing " + f.Folder() + "broken.dta", 0), 0u);
    EXPECT_EQ(dlg->GetResult(), 0);
    EXPECT_FALSE(dlg->m_bLeagueWritten);
    EXPECT_FALSE(dlg->m_bRostersWritten);
    dlg->DestroyWindow();
}

// A league that cannot be made this program's (its folder cannot be written, its lock file is
// no plain file) is refused at OK before any question, and nothing is written.
TEST_F(SetupLeagueTest, ALeagueThatCannotBeLockedIsRefusedBeforeAnyQuestion)
{
    LeagueFixture f(4);
    f.WriteAll();
    std::filesystem::create_directory(f.Folder() + "broken.lck");
    const auto before = Snapshot(f.Folder());
    auto dlg = Open(f);
    dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "broken");
    ChooseRule(*dlg, "1 team per conference");
    prompt.texts.clear();
    prompt.Answer(IdYes);
    prompt.Answer(IdYes);
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0], "A file error occurred while accessing " + f.Folder() +
                                   "broken.lck.\nThe league's lock file is not a plain file (a link, a folder): the "
                                   "league cannot be locked.");
    EXPECT_EQ(dlg->GetResult(), 0);
    EXPECT_EQ(Snapshot(f.Folder()), before);
    dlg->DestroyWindow();
}

TEST_F(SetupLeagueTest, HelpKeyAndRightClickOpenTopic8)
{
    RegisterProgramHelpTopics();
    ASSERT_NE(fw::FindHelpTopic(8), nullptr);
    EXPECT_EQ(fw::FindHelpTopic(8)->title, "Setup League");
    LeagueFixture f(2);
    f.WriteAll();
    auto dlg = Open(f);
    fw::ResetLastHelpRequest();
    dlg->PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 8);
    fw::ResetLastHelpRequest();
    dlg->RequestContextMenu(CSetupLeagueDlg::kCurrentTeams);
    EXPECT_EQ(fw::LastHelpRequest(), 8);
    dlg->DestroyWindow();
}

// Rearranging the open league under its own name, before it has played: its derived files go,
// the six of every league come back blank, and contracts, averages, projects and the schedule stay.
TEST_F(SetupLeagueTest, SameNameBeforePlayReplacesTheDerivedFiles)
{
    LeagueFixture f(4);
    f.RoundRobin(1);
    f.WriteAll();
    for (const char* ext : {".avg", ".fut", ".his", ".hof", ".awa", ".cam", ".roo", ".pbp", ".box"})
        WriteWholeFile(f.Path(ext), "kept?");
    {
        CLeagueFile towns;
        for (int r = 0; r < 100; ++r) {
            towns.m_League.teams[r].cityName = "Town " + std::to_string(r);
            towns.m_League.teams[r].arenaName = "Arena " + std::to_string(r);
        }
        towns.CreateBlankFile(f.Path(".frn"), 110000);
        towns.WriteFranchises(f.Path(".frn"));
        WriteWholeFile(f.Folder() + "before.frn", ReadWholeFile(f.Path(".frn")));
    }
    const auto before = Snapshot(f.Folder());
    auto dlg = Open(f);
    MoveTeam(*dlg, "Ashford", CSetupLeagueDlg::kDivision1List, CSetupLeagueDlg::kDivision3List);
    MoveTeam(*dlg, "Dunmore", CSetupLeagueDlg::kDivision4List, CSetupLeagueDlg::kDivision2List);
    ChooseRule(*dlg, "1 team per division");
    prompt.texts.clear();
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(prompt.texts, (Lines{"The league fixture already exists. Are you sure you want to overwrite?  ",
                                   "Are you sure you want to save the league fixture?\n"}));
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);
    const auto after = Snapshot(f.Folder());
    for (const char* gone : {".sta", ".awa", ".hof", ".his", ".cam", ".roo", ".car", ".bud", ".dub", ".arf", ".msc",
                             ".csm", ".kie", ".own"})
        EXPECT_EQ(after.count(std::string("fixture") + gone), 0u) << gone;
    for (const char* kept : {".sal", ".avg", ".fut", ".sch"})
        EXPECT_EQ(after.at(std::string("fixture") + kept), before.at(std::string("fixture") + kept)) << kept;
    for (const auto& [ext, size] : {std::pair{".pbp", 100000},
                                    {".box", 10000},
                                    {".tra", 64000},
                                    {".rec", 66000},
                                    {".all", 66000},
                                    {".fro", 350000}})
        EXPECT_EQ(after.at(std::string("fixture") + ext).size(), size_t(size)) << ext;
    // The league's own cities and arenas follow their teams into the new order; they are not
    // replaced by generated ones.
    CLeagueFile oldFranchises, newFranchises;
    oldFranchises.ReadFranchises(f.Folder() + "before.frn");
    newFranchises.ReadFranchises(f.Path(".frn"));
    const int oldPlace[4] = {1, 3, 0, 2};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(newFranchises.m_League.teams[t].cityName, oldFranchises.m_League.teams[oldPlace[t]].cityName) << t;
        EXPECT_EQ(newFranchises.m_League.teams[t].arenaName, oldFranchises.m_League.teams[oldPlace[t]].arenaName) << t;
    }
    // Ashford's players moved with it to the third place (Bramley, Dunmore, Ashford, Carden).
    EXPECT_EQ(TextAt(after.at("fixture.dta"), 2 * 1607, 32), "Ashford");
    EXPECT_EQ(TextAt(after.at("fixture.dta"), 2 * 1607 + 32 + 2, 16), f.Player(1, 1).fullName);
    dlg->DestroyWindow();
}

// What was typed into the names, the year and the options is still there after Import
// (chosen or cancelled) and after Delete from League, and it is what OK writes.
TEST_F(SetupLeagueTest, TypedFieldsSurviveImportAndDelete)
{
    LeagueFixture f(8);
    f.WriteAll();
    TempDir elsewhere;
    {
        CLeagueFile source;
        source.CreateBlankFile(elsewhere.File("towns.frn"), 110000);
        source.WriteFranchises(elsewhere.File("towns.frn"));
    }
    const std::pair<int, const char*> typed[] = {
        {CSetupLeagueDlg::kLeagueName, "typed"},  {CSetupLeagueDlg::kConference1, "North"},
        {CSetupLeagueDlg::kConference2, "South"}, {CSetupLeagueDlg::kDivision1, "Coast"},
        {CSetupLeagueDlg::kDivision2, "Hills"},   {CSetupLeagueDlg::kDivision3, "Plains"},
        {CSetupLeagueDlg::kDivision4, "Lakes"},   {CSetupLeagueDlg::kYear, "2042"},
    };
    const std::pair<const char*, std::function<void(CSetupLeagueDlg&)>> steps[] = {
        {"Import chosen",
         [&elsewhere](CSetupLeagueDlg& d) {
             fw::SetFileDialogScript([&](bool, const std::string&) { return elsewhere.File("towns.frn"); });
             d.PressButton(CSetupLeagueDlg::kImport);
             fw::SetFileDialogScript(nullptr);
         }},
        {"Import cancelled",
         [](CSetupLeagueDlg& d) {
             fw::SetFileDialogScript([](bool, const std::string&) { return std::string(); });
             d.PressButton(CSetupLeagueDlg::kImport);
             fw::SetFileDialogScript(nullptr);
         }},
        {"Delete from League",
         [](CSetupLeagueDlg& d) {
             d.m_listTeams.UserSelect(Find(d.m_listTeams, "Harwick"));
             d.PressButton(CSetupLeagueDlg::kDeleteFromLeague);
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        auto dlg = Open(f);
        for (const auto& [id, text] : typed)
            dlg->SetDlgItemText(id, text);
        dlg->PressButton(CSetupLeagueDlg::kCareerPlay);
        dlg->PressButton(CSetupLeagueDlg::kTrading);
        dlg->PressButton(CSetupLeagueDlg::kInjuriesRandom);
        const int career = dlg->IsDlgButtonChecked(CSetupLeagueDlg::kCareerPlay);
        const int trading = dlg->IsDlgButtonChecked(CSetupLeagueDlg::kTrading);
        step(*dlg);
        for (const auto& [id, text] : typed)
            EXPECT_EQ(dlg->GetDlgItemText(id), text) << id;
        EXPECT_EQ(dlg->IsDlgButtonChecked(CSetupLeagueDlg::kCareerPlay), career);
        EXPECT_EQ(dlg->IsDlgButtonChecked(CSetupLeagueDlg::kTrading), trading);
        EXPECT_EQ(dlg->IsDlgButtonChecked(CSetupLeagueDlg::kInjuriesRandom), 1);

        ChooseRule(*dlg, "1 team per conference");
        prompt.texts.clear();
        prompt.Answer(IdYes);
        dlg->PressButton(fw::IDOK);
        ASSERT_EQ(dlg->GetResult(), fw::IDOK) << ::testing::PrintToString(prompt.texts);
        const CLeagueHeader header = ParseLeagueHeader(ReadWholeFile(LeagueFilePath(f.Folder(), "typed", ".lge")));
        EXPECT_EQ(header.structure.conference[0], "North");
        EXPECT_EQ(header.structure.conference[1], "South");
        EXPECT_EQ(header.structure.division[0], "Coast");
        EXPECT_EQ(header.structure.division[3], "Lakes");
        EXPECT_EQ(header.year, 2042);
        EXPECT_EQ(header.careerLeague, career);
        EXPECT_EQ(header.trading, trading);
        EXPECT_EQ(header.injuries, 2);
        dlg->DestroyWindow();
        for (const char* ext : {".lge", ".sch", ".dta"})
            std::filesystem::remove(LeagueFilePath(f.Folder(), "typed", ext));
    }
}

// Names are typed through the toolkit: each field takes as many characters as the league files
// keep of it, and what it took is what OK writes.
TEST_F(SetupLeagueTest, TypedNamesStopAtTheirFieldsLimit)
{
    LeagueFixture f(8);
    f.WriteAll();
    const std::string typed = "Northern Highlands Conference of the Westhaven League";
    struct Case {
        int id;
        size_t limit;
    };
    const Case cases[] = {{CSetupLeagueDlg::kLeagueName, 16},
                          {CSetupLeagueDlg::kConference1, 16},
                          {CSetupLeagueDlg::kDivision4, 16},
                          {CSetupLeagueDlg::kArenaFile, 32}};
    auto dlg = Open(f);
    const std::string arenaFile = dlg->GetDlgItemText(CSetupLeagueDlg::kArenaFile);
    for (const Case& c : cases) {
        ASSERT_TRUE(fw::TypeIntoDlgItem(*dlg, c.id, typed)) << c.id;
        EXPECT_EQ(dlg->GetDlgItemText(c.id), typed.substr(0, c.limit)) << c.id;
    }
    EXPECT_EQ(fw::ShownText(*dlg->GetDlgItem(CSetupLeagueDlg::kLeagueName)), typed.substr(0, 16));
    ASSERT_TRUE(fw::TypeIntoDlgItem(*dlg, CSetupLeagueDlg::kTeamCombo, typed));
    EXPECT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kTeamCombo), typed.substr(0, 32));

    dlg->SetDlgItemText(CSetupLeagueDlg::kArenaFile, arenaFile);
    ChooseRule(*dlg, "1 team per conference");
    prompt.texts.clear();
    prompt.Answer(IdYes);
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK) << ::testing::PrintToString(prompt.texts);
    const CLeagueHeader header =
        ParseLeagueHeader(ReadWholeFile(LeagueFilePath(f.Folder(), typed.substr(0, 16), ".lge")));
    EXPECT_EQ(header.structure.conference[0], typed.substr(0, 16));
    EXPECT_EQ(header.structure.division[3], typed.substr(0, 16));
    dlg->DestroyWindow();
}

// A team's name stops at the 32 characters the header and the rosters keep of it, typed as a
// new team's or over a team's in Edit Team Name; what the box took is the team's name, without
// a blank the stop left at its end.
TEST_F(SetupLeagueTest, TeamNamesStopAtTheFieldsSize)
{
    LeagueFixture f(8);
    f.WriteAll();
    const std::string typed = "Northern Highlands Wanderers of the Westhaven Coast";
    auto dlg = Open(f);
    struct Case {
        const char* what;
        int box;
        int button;
    };
    const Case cases[] = {{"Select Teams", CSetupLeagueDlg::kTeamCombo, CSetupLeagueDlg::kAddToLeague},
                          {"Edit Team Name", CSetupLeagueDlg::kEditTeamName, CSetupLeagueDlg::kSaveChanges}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int teams = dlg->m_listTeams.GetCount();
        if (c.box == CSetupLeagueDlg::kEditTeamName)
            dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Ashford"));
        const std::string text = c.box == CSetupLeagueDlg::kEditTeamName ? "Renamed " + typed : typed;
        ASSERT_TRUE(fw::TypeIntoDlgItem(*dlg, c.box, text));
        EXPECT_EQ(dlg->GetDlgItemText(c.box), text.substr(0, CSetupLeagueDlg::kTeamNameBytes));
        prompt.texts.clear();
        dlg->PressButton(c.button);
        EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
        EXPECT_GE(Find(dlg->m_listTeams, TrimmedBothEnds(text.substr(0, CSetupLeagueDlg::kTeamNameBytes))), 0);
        EXPECT_EQ(dlg->m_listTeams.GetCount(), teams + (c.box == CSetupLeagueDlg::kTeamCombo ? 1 : 0));
    }
    EXPECT_EQ(Find(dlg->m_listTeams, "Ashford"), -1);
    dlg->DestroyWindow();
}

// A league named longer than the box's 16 characters (season.txt and Game > Open take longer
// names) is shown whole, in the arena file's box too, and OK takes both as they are.
TEST_F(SetupLeagueTest, ALongerLeagueNameIsShownWholeAndKept)
{
    const std::string name = "Westhaven Winter League of the North Coast";
    ASSERT_GT(name.size(), 32u);
    LeagueFixture f(4, name);
    f.WriteAll();
    auto dlg = Open(f);
    for (int box : {CSetupLeagueDlg::kLeagueName, CSetupLeagueDlg::kArenaFile}) {
        EXPECT_EQ(dlg->GetDlgItemText(box), name) << box;
        EXPECT_EQ(fw::ShownText(*dlg->GetDlgItem(box)), name) << box;
    }
    ChooseRule(*dlg, "1 team per conference");
    prompt.texts.clear();
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK) << ::testing::PrintToString(prompt.texts);
    EXPECT_EQ(dlg->m_strLeagueName, name);
    EXPECT_EQ(dlg->m_strArenaFile, name);
    EXPECT_TRUE(CFileStream::Exists(LeagueFilePath(f.Folder(), name, ".lge")));
    dlg->DestroyWindow();
}

// A field its check refuses stops OK and the buttons that read the fields with the field's
// message; nothing is written, and every field keeps what was typed in it.
TEST_F(SetupLeagueTest, ARefusedFieldStopsOkAddAndImport)
{
    LeagueFixture f(8);
    f.WriteAll();
    const char* const years[] = {"999", "5000"};
    const std::string message = "Please enter an integer between 1000 and 4999.";
    const std::pair<const char*, int> buttons[] = {
        {"OK", fw::IDOK}, {"Add to League", CSetupLeagueDlg::kAddToLeague}, {"Import", CSetupLeagueDlg::kImport}};
    const auto before = Snapshot(f.Folder());
    for (const char* year : years)
        for (const auto& [what, button] : buttons) {
            SCOPED_TRACE(std::string(year) + " " + what);
            auto dlg = Open(f);
            ChooseRule(*dlg, "1 team per conference");
            ASSERT_TRUE(fw::TypeIntoDlgItem(*dlg, CSetupLeagueDlg::kLeagueName, "typed"));
            ASSERT_TRUE(fw::TypeIntoDlgItem(*dlg, CSetupLeagueDlg::kDivision4, "Lakes"));
            ASSERT_TRUE(fw::TypeIntoDlgItem(*dlg, CSetupLeagueDlg::kYear, year));
            dlg->m_comboTeams.UserType("Voyagers");
            fw::SetFileDialogScript([](bool, const std::string&) { return std::string(); });
            prompt.texts.clear();
            prompt.Answer(IdYes);
            dlg->PressButton(button);
            fw::SetFileDialogScript(nullptr);
            EXPECT_EQ(prompt.texts, Lines{message});
            EXPECT_EQ(dlg->GetResult(), 0);
            EXPECT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kLeagueName), "typed");
            EXPECT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kDivision4), "Lakes");
            EXPECT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kYear), year);
            EXPECT_EQ(Find(dlg->m_listTeams, "Voyagers"), -1);
            dlg->DestroyWindow();
            EXPECT_TRUE(Snapshot(f.Folder()) == before);
        }
}

// Every arrangement OK is pressed on either commits a league whose season can end, or is
// refused with its reason and writes nothing; bad team names are refused where they are typed.
TEST_F(SetupLeagueTest, ShapesAndNamesAreCommittedOrRefusedWithTheReason)
{
    const std::string kNoRule = "No playoff rule fits these divisions, so the season could not end.\n"
                                "Place the teams in one, two or four divisions of at least two teams each.";
    const std::string kChooseRule = "Please choose a playoff rule in the Playoffs list.";
    struct Case {
        const char* what;
        int teams;
        std::function<void(CSetupLeagueDlg&)> arrange;
        Lines texts;  // every message, the save question included
        bool committed;
    };
    const std::string reuse = "The just created league made contains the same number of teams as the league "
                              "fixture.\nDo you want to use the existing schedule for league fixture.";
    auto save = [](const char* league) {
        return std::string("Are you sure you want to save the league ") + league + "?\n";
    };
    const Case cases[] = {
        {"three divisions (3 + 3 and 3)",
         12,
         [](CSetupLeagueDlg& d) {
             for (const char* team : {"Jarrow", "Kelso", "Lanford"})
                 MoveTeam(d, team, CSetupLeagueDlg::kDivision4List, CSetupLeagueDlg::kDivision3List);
         },
         {kNoRule},
         false},
        {"no rule chosen (Delete from League clears it)",
         8,
         [](CSetupLeagueDlg& d) {
             d.m_listTeams.UserSelect(Find(d.m_listTeams, "Harwick"));
             d.PressButton(CSetupLeagueDlg::kDeleteFromLeague);
         },
         {kChooseRule},
         false},
        {"a rule chosen, then the divisions changed under it",
         16,
         [](CSetupLeagueDlg& d) {
             ChooseRule(d, "2 teams per division");
             MoveTeam(d, "Marwood", CSetupLeagueDlg::kDivision4List, CSetupLeagueDlg::kDivision3List);
             MoveTeam(d, "Norcliff", CSetupLeagueDlg::kDivision4List, CSetupLeagueDlg::kDivision3List);
         },
         {kChooseRule},
         false},
        {"Existing Players with a team that has none",
         8,
         [](CSetupLeagueDlg& d) {
             AddTeam(d, "Voyagers", CSetupLeagueDlg::kDivision1List);
             ChooseRule(d, "1 team per division");
         },
         {"The team Voyagers would have 0 players; a team needs at least 5.\nWith League Style \"Existing Players\" "
          "every team keeps its players of the open league: choose \"Draft League\" or \"Fictional Draft\" to give "
          "every team players."},
         false},
        {"Fictional Draft with a new team, on a league with no season to model players on",
         8,
         [](CSetupLeagueDlg& d) {
             AddTeam(d, "Voyagers", CSetupLeagueDlg::kDivision1List);
             d.PressButton(CSetupLeagueDlg::kFictionalDraft);
             ChooseRule(d, "1 team per division");
         },
         {"The team Voyagers would have 0 players; a team needs at least 5.\nThe open league has not played enough "
          "to model fictional players on, so every team would keep its players of the open league: choose \"Draft "
          "League\" to give every team players."},
         false},
        {"Fictional Draft with a new team, with no league open",
         8,
         [](CSetupLeagueDlg& d) {
             d.m_bLeagueOpen = false;
             AddTeam(d, "Voyagers", CSetupLeagueDlg::kDivision1List);
             d.PressButton(CSetupLeagueDlg::kFictionalDraft);
             ChooseRule(d, "1 team per division");
         },
         {"The team Voyagers would have 0 players; a team needs at least 5.\nNo league is open to model fictional "
          "players on, so every team would keep its players: choose \"Draft League\" to give every team players."},
         false},
        {"a drafted league with a new team",
         8,
         [](CSetupLeagueDlg& d) {
             AddTeam(d, "Voyagers", CSetupLeagueDlg::kDivision1List);
             d.PressButton(CSetupLeagueDlg::kDraftLeague);
             ChooseRule(d, "1 team per division");
         },
         {save("made")},
         true},
        {"one division of two",
         2,
         [](CSetupLeagueDlg& d) {
             MoveTeam(d, "Bramley", CSetupLeagueDlg::kDivision3List, CSetupLeagueDlg::kDivision1List);
             ChooseRule(d, "1 team per division");
         },
         {save("made"), reuse},
         true},
        {"four divisions of two",
         8,
         [](CSetupLeagueDlg& d) { ChooseRule(d, "1 team per division"); },
         {save("made"), reuse},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueFixture f(c.teams);
        f.WriteAll();
        auto dlg = Open(f);
        c.arrange(*dlg);
        dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "made");
        const auto before = Snapshot(f.Folder());
        prompt.texts.clear();
        prompt.Answer(IdYes);
        dlg->PressButton(fw::IDOK);
        EXPECT_EQ(prompt.texts, c.texts);
        EXPECT_EQ(dlg->GetResult(), c.committed ? fw::IDOK : 0);
        EXPECT_EQ(dlg->m_bLeagueWritten, c.committed);
        if (!c.committed) {
            EXPECT_TRUE(Snapshot(f.Folder()) == before);
        } else {
            const CLeagueHeader header = ParseLeagueHeader(ReadWholeFile(LeagueFilePath(f.Folder(), "made", ".lge")));
            int divisions[4] = {};
            const std::string names[4] = {"Atlantic", "Central", "Midwest", "Pacific"};
            for (int t = 0; t < header.teamCount; ++t)
                for (int d = 0; d < 4; ++d)
                    divisions[d] += header.teams[t].division == names[d];
            const Lines rules = CSetupLeagueDlg::QualifierRules(divisions);
            EXPECT_NE(std::find(rules.begin(), rules.end(), header.structure.qualifier), rules.end());
        }
        dlg->DestroyWindow();
    }

    // Names are refused where they are typed, and a refusal keeps the playoff choice.
    LeagueFixture f(32);
    f.WriteAll();
    auto dlg = Open(f);
    ChooseRule(*dlg, "1 team per conference");
    const std::string tooLong(65, 'x');
    const std::pair<std::string, std::string> refused[] = {
        {"", "Please enter a name for the team."},
        {"Ashford", "The league already has a team named Ashford."},
        // Typing stops at the 32 characters a team's name keeps: the full league is what refuses it.
        {tooLong, "A league holds at most 32 teams."},
        {"Voyagers", "A league holds at most 32 teams."},
    };
    for (const auto& [name, text] : refused) {
        prompt.texts.clear();
        dlg->m_comboTeams.UserType(name);
        dlg->PressButton(CSetupLeagueDlg::kAddToLeague);
        EXPECT_EQ(prompt.texts, Lines{text}) << name;
        EXPECT_EQ(dlg->m_listTeams.GetCount(), 32);
        EXPECT_EQ(dlg->m_strQualifiers, "1 team per conference");
        EXPECT_EQ(dlg->m_listQualifiers.GetCurSel(), Find(dlg->m_listQualifiers, "1 team per conference"));
    }
    dlg->m_listTeams.UserSelect(0);
    prompt.texts.clear();
    // Put there other than by typing, a longer name is refused with the limit.
    dlg->SetDlgItemText(CSetupLeagueDlg::kEditTeamName, tooLong);
    dlg->PressButton(CSetupLeagueDlg::kSaveChanges);
    EXPECT_EQ(prompt.texts, Lines{"Please enter a team name of no more than 32 characters."});
    EXPECT_EQ(dlg->m_listTeams.GetText(0), "Ashford");
    dlg->DestroyWindow();
}

// A team's name as an earlier version kept it, 32 letters of a byte each, takes more than 32
// bytes in UTF-8. Saved unchanged it is no new name to hold to the limit: its fields keep it whole
// in the form it had. A new name as long is still refused.
TEST_F(SetupLeagueTest, AnEarlierNameLongerInUtf8IsSavedUnchanged)
{
    LeagueFixture f(4);
    f.WriteAll();
    const std::string latin1 = "\xC5sv\xE4ngen F\xFAtbol Clube de Se\xF1oras";
    const std::string name = AsUtf8(latin1);
    ASSERT_EQ(latin1.size(), 32u);
    for (const char* extension : {".lge", ".dta"}) {
        std::string bytes = ReadWholeFile(f.Path(extension));
        const std::string field = TextField("Ashford", 32);
        for (size_t at = bytes.find(field); at != std::string::npos; at = bytes.find(field, at + 32))
            bytes.replace(at, 32, latin1);
        WriteWholeFile(f.Path(extension), bytes);
    }
    auto dlg = Open(f);
    ScriptedPrompt prompt;
    dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, name));
    ASSERT_EQ(dlg->GetDlgItemText(CSetupLeagueDlg::kEditTeamName), name);
    dlg->PressButton(CSetupLeagueDlg::kSaveChanges);
    EXPECT_EQ(prompt.texts, Lines{});
    EXPECT_GE(Find(dlg->m_listTeams, name), 0);

    const std::string other = name.substr(0, name.size() - 1) + "a";
    dlg->SetDlgItemText(CSetupLeagueDlg::kEditTeamName, other);
    dlg->PressButton(CSetupLeagueDlg::kSaveChanges);
    EXPECT_EQ(prompt.texts, Lines{fw::TooLongMessage(other, 32)});
    EXPECT_GE(Find(dlg->m_listTeams, name), 0);
    dlg->DestroyWindow();
}

// A name must be one, and one the saved games can tell apart: they keep the first 16 characters
// of a team's name, so a name alike in them to another team's is refused as it is added or
// saved, with both names and the part they share; one whose first letter takes more than the 16
// bytes is refused as too long for them. A name of letters that take two bytes each is refused
// with its count in bytes, the terms the files keep it in. Names that read alike, but for their
// blanks or what is not drawn, are one name.
TEST_F(SetupLeagueTest, ANameIsRefusedBlankOrAlikeInWhatTheSavedGamesKeep)
{
    LeagueFixture f(4);
    f.WriteAll();
    auto dlg = Open(f);
    const std::string coast = "Westhaven Harriers of the Coast";
    std::string cyrillic;
    for (int i = 0; i < 17; ++i)
        cyrillic += "\xD0\x94";
    const auto alike = [&](const std::string& name) {
        return "The saved games would keep the names " + name + " and " + coast +
               " alike, as \"Westhaven Harrie\".\nPlease enter a name that differs from " + coast +
               " within that part.";
    };
    const std::string bellmoor = "The league already has a team named Bellmoor Lanterns.";
    // A family of four joined by U+200D: one letter of 25 bytes.
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D"
                               "\xF0\x9F\x91\xA6";
    const auto tooLong = [](const std::string& name) {
        return "The name " + name +
               " is too long for the saved games: they keep 16 bytes of a team's name, and its first letter takes "
               "more.\nPlease enter a name that begins with a shorter letter.";
    };
    const struct {
        bool add;  // else Save Changes on Ashford
        std::string name;
        std::string message;  // empty: taken
    } cases[] = {
        {true, "   ", "Please enter a name for the team."},
        {true, coast, ""},
        {true, "Westhaven Harriers", alike("Westhaven Harriers")},
        {true, "Westhaven Herons", ""},
        {false, " ", "Please enter a name for the team."},
        {false, "Westhaven Harriers II", alike("Westhaven Harriers II")},
        {false, cyrillic,
         "Please enter a shorter text: it is kept in 32 bytes, and this one takes 34, as each of its letters other "
         "than A to Z takes two bytes or more."},
        // Names that print alike are one, whatever is not drawn between their letters.
        {true, "Ash\xE2\x80\x8D" "ford", "The league already has a team named Ash\xE2\x80\x8D" "ford."},
        {true, "Ashford\xEF\xB8\x8F", "The league already has a team named Ashford\xEF\xB8\x8F."},
        {false, "Car\xE2\x80\x8C" "den", "The league already has a team named Car\xE2\x80\x8C" "den."},
        {true, "Bellmoor Lanterns", ""},
        {true, "Bellmoor\xC2\xA0Lanterns", bellmoor},
        {true, "Bellmoor\xE2\xA0\x80Lanterns", bellmoor},
        {true, "Bellmoor\xE2\x80\x82Lanterns", bellmoor},
        {true, " Bellmoor Lanterns", bellmoor},
        {false, "Bellmoor Lanterns\xE3\x80\x80", bellmoor},
        {true, "Westhaven Owls", ""},
        {true, "Westhaven  Owls", "The league already has a team named Westhaven  Owls."},
        {true, family + " Stars", tooLong(family + " Stars")},
        {false, family, tooLong(family)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.texts.clear();
        const int before = dlg->m_listTeams.GetCount();
        if (c.add) {
            dlg->m_comboTeams.UserType(c.name);
            dlg->PressButton(CSetupLeagueDlg::kAddToLeague);
        } else {
            dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Ashford"));
            dlg->SetDlgItemText(CSetupLeagueDlg::kEditTeamName, c.name);
            dlg->PressButton(CSetupLeagueDlg::kSaveChanges);
        }
        EXPECT_EQ(prompt.texts, c.message.empty() ? Lines{} : Lines{c.message});
        // Refused alike whichever button: a warning.
        if (!prompt.texts.empty()) {
            EXPECT_EQ(prompt.icons.back(), MbIconWarning);
        }
        EXPECT_EQ(dlg->m_listTeams.GetCount(), before + (c.add && c.message.empty() ? 1 : 0));
        EXPECT_EQ(Find(dlg->m_listTeams, c.name) >= 0, c.message.empty());
        if (!c.add) {
            EXPECT_GE(Find(dlg->m_listTeams, "Ashford"), 0);
        }
    }
    // A team renamed keeps apart from itself.
    prompt.texts.clear();
    dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, coast));
    dlg->SetDlgItemText(CSetupLeagueDlg::kEditTeamName, "Westhaven Harriers of the Bay");
    dlg->PressButton(CSetupLeagueDlg::kSaveChanges);
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_GE(Find(dlg->m_listTeams, "Westhaven Harriers of the Bay"), 0);
    dlg->DestroyWindow();
}

// A tab, a line break or another control character in a name would part its row in the lists,
// so that the next click picks another team, and the fields of the header; so would a line or
// paragraph separator, and a direction control would turn the text after it around: every box
// of a name refuses them and nothing is written. Letters of any script are taken.
TEST_F(SetupLeagueTest, ANameWithAControlCharacterIsRefusedInEveryBox)
{
    const struct {
        const char* what;
        int box;
        int button;
        std::string refused;
        int structure;  // the conference (0, 1) or division (2 to 5) of the header the box names
    } boxes[] = {
        {"Select Teams", CSetupLeagueDlg::kTeamCombo, CSetupLeagueDlg::kAddToLeague, "a team name", -1},
        {"Edit Team Name", CSetupLeagueDlg::kEditTeamName, CSetupLeagueDlg::kSaveChanges, "a team name", -1},
        {"Conference 1", CSetupLeagueDlg::kConference1, fw::IDOK, "a conference name", 0},
        {"Conference 2", CSetupLeagueDlg::kConference2, fw::IDOK, "a conference name", 1},
        {"Division 1", CSetupLeagueDlg::kDivision1, fw::IDOK, "a division name", 2},
        {"Division 2", CSetupLeagueDlg::kDivision2, fw::IDOK, "a division name", 3},
        {"Division 3", CSetupLeagueDlg::kDivision3, fw::IDOK, "a division name", 4},
        {"Division 4", CSetupLeagueDlg::kDivision4, fw::IDOK, "a division name", 5},
    };
    for (const auto& b : boxes)
        for (const NameAsTyped& n : NamesAsTyped()) {
            SCOPED_TRACE(std::string(b.what) + " " + n.name);
            LeagueFixture f(8);
            f.WriteAll();
            auto dlg = Open(f);
            ChooseRule(*dlg, "1 team per conference");
            const auto before = Snapshot(f.Folder());
            prompt.texts.clear();
            if (b.box == CSetupLeagueDlg::kEditTeamName)
                dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Ashford"));
            dlg->SetDlgItemText(b.box, n.name);
            dlg->PressButton(b.button);
            const bool team = b.button != fw::IDOK;
            if (!n.taken) {
                EXPECT_EQ(prompt.texts, Lines{RefusalOf(n, b.refused)});
                const RefusedCharacter shown = FirstRefusedCharacter(n.name);
                EXPECT_EQ(fw::ShownSelection(*dlg->GetDlgItem(b.box)), n.name.substr(shown.at, shown.length));
                EXPECT_EQ(dlg->GetResult(), 0);
                EXPECT_EQ(Find(dlg->m_listTeams, n.name), -1);
                EXPECT_EQ(dlg->m_listTeams.GetCount(), 8);
                EXPECT_TRUE(Snapshot(f.Folder()) == before);
            } else if (team) {
                EXPECT_EQ(prompt.texts, Lines{});
                EXPECT_GE(Find(dlg->m_listTeams, n.name), 0);
            } else {
                ASSERT_EQ(dlg->GetResult(), fw::IDOK) << ::testing::PrintToString(prompt.texts);
                const CLeagueHeader header = ParseLeagueHeader(ReadWholeFile(f.Path(".lge")));
                EXPECT_EQ(b.structure < 2 ? header.structure.conference[b.structure]
                                          : header.structure.division[b.structure - 2],
                          n.name);
            }
            dlg->DestroyWindow();
        }
}

// A name that draws nothing, blanks of any kind, Hangul fillers, the braille blank, joiners,
// selectors or tags, is no name: every box of a name refuses it in the words it has for an empty
// one, and nothing is written.
TEST_F(SetupLeagueTest, ANameThatDrawsNothingIsRefusedInEveryBox)
{
    const std::string team = "Please enter a name for the team.", conference = "Please enter a name for the conference.",
                      division = "Please enter a name for the division.";
    const struct {
        const char* what;
        int box;
        int button;
        const std::string& refusal;
    } boxes[] = {
        {"Select Teams", CSetupLeagueDlg::kTeamCombo, CSetupLeagueDlg::kAddToLeague, team},
        {"Edit Team Name", CSetupLeagueDlg::kEditTeamName, CSetupLeagueDlg::kSaveChanges, team},
        {"League Name", CSetupLeagueDlg::kLeagueName, fw::IDOK, "Please enter a league name."},
        {"Conference 1", CSetupLeagueDlg::kConference1, fw::IDOK, conference},
        {"Conference 2", CSetupLeagueDlg::kConference2, fw::IDOK, conference},
        {"Division 1", CSetupLeagueDlg::kDivision1, fw::IDOK, division},
        {"Division 2", CSetupLeagueDlg::kDivision2, fw::IDOK, division},
        {"Division 3", CSetupLeagueDlg::kDivision3, fw::IDOK, division},
        {"Division 4", CSetupLeagueDlg::kDivision4, fw::IDOK, division},
    };
    LeagueFixture f(8);
    f.WriteAll();
    const auto before = Snapshot(f.Folder());
    for (const auto& b : boxes) {
        auto dlg = Open(f);
        ChooseRule(*dlg, "1 team per conference");
        const std::string was = dlg->GetDlgItemText(b.box);
        if (b.box == CSetupLeagueDlg::kEditTeamName)
            dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Ashford"));
        for (const std::string& name : NoNames()) {
            SCOPED_TRACE(std::string(b.what) + " '" + name + "'");
            prompt.texts.clear();
            dlg->SetDlgItemText(b.box, name);
            dlg->PressButton(b.button);
            EXPECT_EQ(prompt.texts, Lines{b.refusal});
            EXPECT_EQ(dlg->GetResult(), 0);
            EXPECT_EQ(dlg->m_listTeams.GetCount(), 8);
            EXPECT_GE(Find(dlg->m_listTeams, "Ashford"), 0);
        }
        dlg->DestroyWindow();
    }
    EXPECT_TRUE(Snapshot(f.Folder()) == before);
}

// The header places a team by its conference's and division's names: two groups named alike
// would put their teams in one, so the OK refuses the second and writes nothing.
TEST_F(SetupLeagueTest, TwoConferencesOrDivisionsNamedAlikeAreRefused)
{
    const struct {
        int box;
        const char* name;
        const char* refusal;
    } cases[] = {
        {CSetupLeagueDlg::kConference2, "Eastern", "The league already has a conference named Eastern."},
        {CSetupLeagueDlg::kDivision2, "Atlantic", "The league already has a division named Atlantic."},
        {CSetupLeagueDlg::kDivision4, "Atlantic\xC2\xA0", "The league already has a division named Atlantic."},
        {CSetupLeagueDlg::kDivision3, " Atlantic", "The league already has a division named Atlantic."},
    };
    LeagueFixture f(8);
    f.WriteAll();
    const auto before = Snapshot(f.Folder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dlg = Open(f);
        ChooseRule(*dlg, "1 team per conference");
        dlg->SetDlgItemText(CSetupLeagueDlg::kConference1, "Eastern");
        dlg->SetDlgItemText(CSetupLeagueDlg::kDivision1, "Atlantic");
        dlg->SetDlgItemText(c.box, c.name);
        prompt.texts.clear();
        dlg->PressButton(fw::IDOK);
        EXPECT_EQ(prompt.texts, Lines{c.refusal});
        EXPECT_EQ(dlg->GetResult(), 0);
        dlg->DestroyWindow();
    }
    EXPECT_TRUE(Snapshot(f.Folder()) == before);
}

// A name typed anew is kept with plain blanks and none at either end, in the lists and the
// header: rows and prints read it as it shows.
TEST_F(SetupLeagueTest, ANewNameIsKeptWithPlainBlanksTrimmed)
{
    LeagueFixture f(8);
    f.WriteAll();
    auto dlg = Open(f);
    ChooseRule(*dlg, "1 team per conference");
    dlg->m_comboTeams.UserType("\xC2\xA0" "Corvane\xE3\x80\x80" "Owls ");
    dlg->PressButton(CSetupLeagueDlg::kAddToLeague);
    dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Ashford"));
    dlg->SetDlgItemText(CSetupLeagueDlg::kEditTeamName, " Ashford\xE2\xA0\x80Harriers");
    dlg->PressButton(CSetupLeagueDlg::kSaveChanges);
    dlg->SetDlgItemText(CSetupLeagueDlg::kConference1, "East\xE2\x80\x82" "Coast\xC2\xA0");
    dlg->SetDlgItemText(CSetupLeagueDlg::kDivision1, " North");
    EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
    EXPECT_GE(Find(dlg->m_listTeams, "Ashford Harriers"), 0);
    dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Corvane Owls"));
    ASSERT_EQ(dlg->m_listTeams.GetCurSel(), 8);
    dlg->PressButton(CSetupLeagueDlg::kDeleteFromLeague);
    ChooseRule(*dlg, "1 team per conference");
    prompt.Answer(IdYes);
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK) << ::testing::PrintToString(prompt.texts);
    const CLeagueHeader header = ParseLeagueHeader(ReadWholeFile(f.Path(".lge")));
    EXPECT_EQ(header.structure.conference[0], "East Coast");
    EXPECT_EQ(header.structure.division[0], "North");
    EXPECT_EQ(header.teams[0].name, "Ashford Harriers");
    EXPECT_EQ(header.teams[0].division, "North");
    dlg->DestroyWindow();
}

// A name typed with its accents as marks of their own (e + U+0301) is kept composed, one letter
// as it shows, in both boxes of a team's name: the lists and the files know it so.
TEST_F(SetupLeagueTest, ATeamNameTypedDecomposedIsKeptComposed)
{
    LeagueFixture f(4);
    f.WriteAll();
    auto dlg = Open(f);
    const struct {
        const char* what;
        int box;
        int button;
        std::string typed, kept;
    } cases[] = {
        {"Select Teams", CSetupLeagueDlg::kTeamCombo, CSetupLeagueDlg::kAddToLeague, "Cafe\xCC\x81 Club",
         "Caf\xC3\xA9 Club"},
        {"Edit Team Name", CSetupLeagueDlg::kEditTeamName, CSetupLeagueDlg::kSaveChanges, "Ele\xCC\x81phants",
         "El\xC3\xA9phants"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.box == CSetupLeagueDlg::kEditTeamName)
            dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Ashford"));
        ASSERT_TRUE(fw::TypeIntoDlgItem(*dlg, c.box, c.typed));
        prompt.texts.clear();
        dlg->PressButton(c.button);
        EXPECT_EQ(prompt.texts, Lines{});
        EXPECT_GE(Find(dlg->m_listTeams, c.kept), 0);
        EXPECT_EQ(Find(dlg->m_listTeams, c.typed), -1);
    }
    dlg->DestroyWindow();
}

// After Delete from League the name shown is the selected team's: Save Changes without a new
// name leaves every team as it was.
TEST_F(SetupLeagueTest, AfterDeleteTheNameShownIsTheSelectedTeams)
{
    LeagueFixture f(4);
    f.WriteAll();
    auto dlg = Open(f);
    dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Dunmore"));
    dlg->PressButton(CSetupLeagueDlg::kDeleteFromLeague);
    ASSERT_EQ(dlg->m_listTeams.GetCurSel(), 0);
    EXPECT_EQ(dlg->m_editTeamName.GetWindowText(), "Ashford");
    prompt.texts.clear();
    dlg->PressButton(CSetupLeagueDlg::kSaveChanges);
    EXPECT_EQ(Texts(dlg->m_listTeams), (Lines{"Ashford", "Bramley", "Carden"}));
    EXPECT_EQ(dlg->m_strRosterTeamName[1], "Ashford");
    dlg->DestroyWindow();
}

// The open league reshaped under its own name: the schedule made for the old number of teams
// is cleared, and the player is told.
// A league that had no games is told nothing of a schedule cleared.
TEST_F(SetupLeagueTest, ReshapedUnderItsOwnNameTheOldScheduleIsCleared)
{
    for (const int rounds : {2, 0}) {
        SCOPED_TRACE(rounds);
        LeagueFixture f(4);
        f.RoundRobin(rounds);
        f.WriteAll();
        auto dlg = Open(f);
        dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Dunmore"));
        dlg->PressButton(CSetupLeagueDlg::kDeleteFromLeague);
        MoveTeam(*dlg, "Carden", CSetupLeagueDlg::kDivision3List, CSetupLeagueDlg::kDivision2List);
        ChooseRule(*dlg, "1 team per conference");
        prompt.texts.clear();
        prompt.Answer(IdYes);
        prompt.Answer(IdYes);
        dlg->PressButton(fw::IDOK);
        ASSERT_EQ(dlg->GetResult(), fw::IDOK);
        ASSERT_EQ(prompt.texts.size(), rounds > 0 ? 3u : 2u);
        if (rounds > 0) {
            EXPECT_EQ(prompt.texts[2],
                      "The league fixture now has 3 teams: its schedule, made for 4 teams, has been cleared.\n"
                      "Make a new one with Auto Schedule in League Scores and Schedule (Season > Schedule).");
        }
        EXPECT_EQ(ReadWholeFile(f.Path(".sch")), std::string(64000, ' '));
        dlg->DestroyWindow();
    }
}

// A ninth team for a division is refused with the reason; the division keeps its eight.
TEST_F(SetupLeagueTest, AFullDivisionSaysSo)
{
    LeagueFixture f(4);
    f.WriteAll();
    auto dlg = Open(f);
    auto& division = dlg->Item<fw::ListBox>(CSetupLeagueDlg::kDivision1List);
    for (int i = 0; division.GetCount() < 8; ++i)
        AddTeam(*dlg, "Added " + std::to_string(i), CSetupLeagueDlg::kDivision1List);
    prompt.texts.clear();
    AddTeam(*dlg, "Ninth", CSetupLeagueDlg::kDivision1List);
    EXPECT_EQ(prompt.texts, Lines{"A division holds at most 8 teams."});
    EXPECT_EQ(division.GetCount(), 8);
    EXPECT_EQ(Find(division, "Ninth"), -1);
    // Another division takes him.
    prompt.texts.clear();
    dlg->Item<fw::ListBox>(CSetupLeagueDlg::kDivision2List).UserFocus();
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_NE(Find(dlg->Item<fw::ListBox>(CSetupLeagueDlg::kDivision2List), "Ninth"), -1);
    dlg->DestroyWindow();
}

// Teams added to a league each get a city and arena of their own, the ones no team of the old
// league had, under a new name as under the league's own; a deleted team's city stays free.
TEST_F(SetupLeagueTest, AddedTeamsTakeSpareCitiesOfTheirOwn)
{
    for (const char* name : {"grown", "fixture"}) {
        SCOPED_TRACE(name);
        LeagueFixture f(4);
        f.RoundRobin(1);
        for (int r = 0; r < 100; ++r) {
            f.League().teams[r].cityName = "Town " + std::to_string(r);
            f.League().teams[r].arenaName = "Hall " + std::to_string(r);
        }
        f.WriteAll();
        auto dlg = Open(f);
        dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Bramley"));
        dlg->PressButton(CSetupLeagueDlg::kDeleteFromLeague);
        AddTeam(*dlg, "Voyagers", CSetupLeagueDlg::kDivision2List);
        AddTeam(*dlg, "Gulls", CSetupLeagueDlg::kDivision3List);
        AddTeam(*dlg, "Typed Name", CSetupLeagueDlg::kDivision4List);
        dlg->PressButton(CSetupLeagueDlg::kDraftLeague);
        ChooseRule(*dlg, "1 team per conference");
        dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, name);
        dlg->PressButton(fw::IDOK);
        ASSERT_EQ(dlg->GetResult(), fw::IDOK);

        const CLeagueHeader header = ParseLeagueHeader(ReadWholeFile(LeagueFilePath(f.Folder(), name, ".lge")));
        CLeagueFile franchises;
        franchises.ReadFranchises(LeagueFilePath(f.Folder(), name, ".frn"));
        const std::map<std::string, int> expected = {{"Ashford", 0}, {"Carden", 2},   {"Dunmore", 3},
                                                     {"Voyagers", 4}, {"Gulls", 5}, {"Typed Name", 6}};
        ASSERT_EQ(header.teamCount, 6);
        for (int t = 0; t < header.teamCount; ++t) {
            const std::string& team = header.teams[t].name;
            SCOPED_TRACE(team);
            ASSERT_EQ(expected.count(team), 1u);
            EXPECT_EQ(franchises.m_League.teams[t].cityName, "Town " + std::to_string(expected.at(team)));
            EXPECT_EQ(franchises.m_League.teams[t].arenaName, "Hall " + std::to_string(expected.at(team)));
        }
        // Bramley's city is among the free ones, each city once.
        std::set<std::string> cities;
        for (int r = 0; r < 100; ++r)
            EXPECT_TRUE(cities.insert(franchises.m_League.teams[r].cityName).second) << r;
        EXPECT_EQ(cities.count("Town 1"), 1u);
        dlg->DestroyWindow();
    }
}

// Where the spare records name no city, an added team takes the city a deleted team left
// before a placeholder.
TEST_F(SetupLeagueTest, AddedTeamsTakeTheCitiesOfDeletedTeamsBeforeUnnamedOnes)
{
    LeagueFixture f(4);
    f.RoundRobin(1);
    for (int r = 0; r < 100; ++r) {
        f.League().teams[r].cityName = r < 4 ? "Town " + std::to_string(r) : std::string();
        f.League().teams[r].arenaName = r < 4 ? "Hall " + std::to_string(r) : std::string();
    }
    f.WriteAll();
    auto dlg = Open(f);
    dlg->m_listTeams.UserSelect(Find(dlg->m_listTeams, "Bramley"));
    dlg->PressButton(CSetupLeagueDlg::kDeleteFromLeague);
    AddTeam(*dlg, "Voyagers", CSetupLeagueDlg::kDivision2List);
    AddTeam(*dlg, "Gulls", CSetupLeagueDlg::kDivision3List);
    dlg->PressButton(CSetupLeagueDlg::kDraftLeague);
    ChooseRule(*dlg, "1 team per conference");
    dlg->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "grown");
    dlg->PressButton(fw::IDOK);
    ASSERT_EQ(dlg->GetResult(), fw::IDOK);

    const CLeagueHeader header = ParseLeagueHeader(ReadWholeFile(LeagueFilePath(f.Folder(), "grown", ".lge")));
    CLeagueFile franchises;
    franchises.ReadFranchises(LeagueFilePath(f.Folder(), "grown", ".frn"));
    std::map<std::string, std::string> places;
    for (int t = 0; t < header.teamCount; ++t)
        places[header.teams[t].name] =
            franchises.m_League.teams[t].cityName + "|" + franchises.m_League.teams[t].arenaName;
    EXPECT_EQ(places["Voyagers"], "Town 1|Hall 1");
    EXPECT_EQ(places["Gulls"], "City 5|Arena 5");  // none named is left
    EXPECT_EQ(places["Carden"], "Town 2|Hall 2");
    dlg->DestroyWindow();
}

// After Delete from League refilled the Playoffs list, one click on a rule, as a person gives it
// to the list where it is shown (scrolled to its end here), takes that rule: the rounds offer
// its formats.
TEST_F(SetupLeagueTest, OneClickOnARuleTakesItAfterTheListWasRefilled)
{
    LeagueFixture f(28);
    f.header.structure.qualifier = "8 teams per conference";
    f.WriteAll();
    auto dlg = Open(f);
    dlg->ShowWindow(fw::SW_SHOWNORMAL);
    dlg->m_listTeams.UserSelect(0);
    ASSERT_TRUE(fw::ClickDlgItem(*dlg, CSetupLeagueDlg::kDeleteFromLeague));
    EXPECT_EQ(dlg->m_listQualifiers.GetCurSel(), -1);
    const int rule = Find(dlg->m_listQualifiers, "8 teams per conference");
    ASSERT_EQ(rule, dlg->m_listQualifiers.GetCount() - 1);
    dlg->m_listQualifiers.SetTopIndex(rule);
    ASSERT_TRUE(fw::ClickListRow(*dlg, CSetupLeagueDlg::kQualifiers, rule));
    // The focus the click gives the list does not move its rows under the pointer.
    EXPECT_EQ(dlg->m_listQualifiers.GetTopIndex(), rule);
    EXPECT_EQ(dlg->m_strQualifiers, "8 teams per conference");
    EXPECT_EQ(dlg->m_listQualifiers.GetCurSel(), rule);
    for (const fw::ListBox* round : {&dlg->m_listRound1, &dlg->m_listRound4})
        EXPECT_EQ(Texts(*round), kFormats);
    dlg->DestroyWindow();
}
