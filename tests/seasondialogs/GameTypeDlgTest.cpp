/*
 * Checks the dialogs that choose the kind of game, the single team and the two exhibition teams,
 * and the document commands that open them. Some tests fill a dialog's members, create its window,
 * work its controls and read the members back after OK. Others load a league and run the command
 * itself, with a ModalScript answering each dialog in the user's place, so the effect is read from
 * the document. The scripts share local variables with their test by reference, so a script has to
 * be in place before the command runs. The last parts play an exhibition through the view and
 * compare the dialog's next game with the one the document finds.
 */
#include "SeasonDialogsFixture.h"

#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "game/GameEngine.h"
#include "season/ExhibitionTeamsDlg.h"
#include "season/GameTypeDlg.h"
#include "support/ScriptedPrompt.h"
#include "support/SeasonFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the one radio button that is checked, 0 when none is, and -1 when more than one is. The -1
// is not 0, so a third checked button leaves it at -1 and cannot pass for a single choice.
int CheckedType(const CGameTypeDlg& dlg)
{
    int checked = 0;
    for (int id : {CGameTypeDlg::kExhibitionRadio, CGameTypeDlg::kLeagueRadio, CGameTypeDlg::kSingleTeamRadio})
        if (dlg.IsDlgButtonChecked(id))
            checked = checked == 0 ? id : -1;
    return checked;
}

// Counts the non-zero entries over all months, days and games of a day. A league with no game
// played gives 0, which is how a test shows that nothing was stored.
int ResultsStored(const CKorDoc& doc)
{
    int n = 0;
    for (const auto& month : doc.m_nResults)
        for (const auto& day : month)
            for (int result : day)
                n += result != 0;
    return n;
}

}  // namespace

using GameTypeDlgTest = DialogTest;

TEST_F(GameTypeDlgTest, ShowsTheTypeThePlayoffsAndTheNextGame)
{
    SeasonFixture season;
    season.AddTeam("Harbor Owls", 0);
    season.AddTeam("Mesa Kites", 2);
    season.Write();
    struct Case {
        int type;
        size_t scheduleBytes;
        int checked;
        const char* league;
    };
    // Type 4 comes twice with the same radio button expected, so only the length of the schedule
    // file can account for the change of label: 72001 bytes read as playoffs, 72000 do not.
    const Case cases[] = {
        {4, 72001, CGameTypeDlg::kLeagueRadio, "fixture playoffs"}, {4, 72000, CGameTypeDlg::kLeagueRadio, "fixture"},
        {1, 64000, CGameTypeDlg::kExhibitionRadio, "fixture"},      {2, 64000, CGameTypeDlg::kLeagueRadio, "fixture"},
        {3, 64000, CGameTypeDlg::kSingleTeamRadio, "fixture"},
    };
    for (const Case& c : cases) {
        // The file is rewritten for each case before the dialog is created, because the label is
        // checked straight after Create, with no further step that could refresh it.
        WriteWholeFile(season.SchedulePath(), std::string(c.scheduleBytes, ' '));
        CGameTypeDlg dlg;
        dlg.m_gameType = static_cast<GameType>(c.type);
        dlg.m_strDataFolder = season.Folder();
        dlg.m_strLeagueName = season.league;
        dlg.m_strVisitorTeam = "Mesa Kites";
        dlg.m_strHomeTeam = "Harbor Owls";
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(CheckedType(dlg), c.checked) << c.type;
        EXPECT_EQ(dlg.GetDlgItemText(CGameTypeDlg::kLeagueName), c.league) << c.scheduleBytes;
        EXPECT_EQ(dlg.GetDlgItemText(CGameTypeDlg::kNextGame), "Mesa Kites at Harbor Owls");
        if (c.scheduleBytes == 72001)
            Screenshot(dlg, "game_type");
        // OK without a click keeps the type, the playoffs' 4 included.
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(dlg.GetResult(), fw::IDOK);
        EXPECT_EQ(static_cast<int>(dlg.m_gameType), c.type);
        dlg.DestroyWindow();
    }

    // The pairs are the button clicked and the type number OK must then leave in m_gameType.
    const std::pair<int, int> clicks[] = {
        {CGameTypeDlg::kLeagueRadio, 2}, {CGameTypeDlg::kExhibitionRadio, 1}, {CGameTypeDlg::kSingleTeamRadio, 3}};
    for (const auto& [button, type] : clicks) {
        CGameTypeDlg dlg;
        // Type 4 already shows the league button as checked. Clicking that same button must still
        // turn 4 into 2, unlike OK without a click, which keeps the 4.
        dlg.m_gameType = GameType::Playoffs;
        dlg.m_strDataFolder = season.Folder();
        dlg.m_strLeagueName = season.league;
        ASSERT_TRUE(dlg.Create());
        dlg.Item<fw::Button>(button).Click();
        EXPECT_EQ(CheckedType(dlg), button);
        dlg.PressButton(fw::IDOK);
        EXPECT_EQ(static_cast<int>(dlg.m_gameType), type);
        dlg.DestroyWindow();
    }

    // Cleared first, so that a request left by an earlier test cannot satisfy the check below.
    fw::ResetLastHelpRequest();
    CGameTypeDlg help;
    ASSERT_TRUE(help.Create());
    help.PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 1);
    help.DestroyWindow();
}

TEST_F(GameTypeDlgTest, SingleTeamListHoldsTheNamesInTeamOrder)
{
    CSelectTeamScheduleDlg dlg;
    // The names run backwards, from "Club T" for team 0 to "Club A" for team 19. A list that
    // sorted its entries would show them the other way round and fail the comparison by index.
    for (int t = 0; t < 20; ++t)
        dlg.m_strTeamName[t] = "Club " + std::string(1, char('T' - t));
    ASSERT_TRUE(dlg.Create());
    const fw::ComboBox& combo = dlg.m_comboTeam;
    ASSERT_EQ(combo.GetCount(), 20);
    for (int t = 0; t < 20; ++t)
        EXPECT_EQ(combo.GetLBText(t), dlg.m_strTeamName[t]);
    EXPECT_EQ(combo.GetCurSel(), 0);
    Screenshot(dlg, "select_team_schedule");
    // Entry 7 is seven letters before T, hence "Club M" below.
    dlg.m_comboTeam.UserSelect(7);
    dlg.PressButton(fw::IDOK);
    EXPECT_EQ(dlg.m_strSelectedTeam, "Club M");
    dlg.DestroyWindow();

    CSelectTeamScheduleDlg empty;
    ASSERT_TRUE(empty.Create());
    empty.PressButton(fw::IDOK);
    EXPECT_EQ(empty.m_strSelectedTeam, "");
    empty.DestroyWindow();
}

TEST(GameTypeCommand, StoresTheTypeAndTheSingleTeam)
{
    LoadedLeague f(4);
    CKorDoc& doc = *f.doc;
    doc.m_strSelectedTeam = "Bramley";
    std::string nextGame;
    int scheduleDialogs = 0;
    // Builds the answers for one run of the command: the game type dialog gets `type` and OK, the
    // team dialog gets "Carden" and `teamAnswer`, and other dialogs are cancelled.
    auto choose = [&](int type, int teamAnswer) {
        // The two numbers are captured by value because this handler is used after `choose` has
        // returned, when its parameters are gone. The rest are locals of the test and outlive the
        // handler.
        return [&, type, teamAnswer](fw::Dialog& d) {
            if (auto* typeDlg = dynamic_cast<CGameTypeDlg*>(&d)) {
                // Noted before the type is changed, so it holds the game the dialog was opened
                // with.
                nextGame = typeDlg->m_strVisitorTeam + " at " + typeDlg->m_strHomeTeam;
                typeDlg->m_gameType = static_cast<GameType>(type);
                return fw::IDOK;
            }
            auto* chosen = dynamic_cast<CSelectTeamScheduleDlg*>(&d);
            if (!chosen)
                return int(fw::IDCANCEL);  // the options offered while no team is a person's
            auto& team = *chosen;
            ++scheduleDialogs;
            EXPECT_EQ(team.m_strTeamName[3], "Dunmore");
            // Set even when the answer is Cancel. The first run can therefore show that a
            // cancelled dialog's choice is dropped and "Bramley" stays.
            team.m_strSelectedTeam = "Carden";
            return teamAnswer;
        };
    };
    {
        // Single team, cancelled: the type stays 3 with the team chosen before.
        ModalScript script(choose(3, fw::IDCANCEL));
        // Sent as a command message, which also covers the routing from ID_GAME_TYPE to its
        // handler. The later runs call the handler directly.
        EXPECT_TRUE(doc.OnCmdMsg(CommandOf(ID_GAME_TYPE)));
    }
    EXPECT_EQ(doc.m_gameType, GameType::TeamSchedule);
    EXPECT_EQ(doc.m_strSelectedTeam, "Bramley");
    // The dialog named the league's next game; the single team's is next now.
    EXPECT_EQ(nextGame, "Ashford at Dunmore");
    EXPECT_TRUE(doc.m_strVisitorTeam == "Bramley" || doc.m_strHomeTeam == "Bramley");
    {
        ModalScript script(choose(3, fw::IDOK));
        doc.OnGameType();
    }
    EXPECT_EQ(doc.m_strSelectedTeam, "Carden");
    // The screen names the game Play sets up: the chosen team's next one, then the league's.
    auto named = [&doc] {
        // The closing newline is part of the search, so a home team whose name merely begins with
        // the expected one does not match.
        return doc.UpdateStageText().find("Next Scheduled Game: " + doc.m_strVisitorTeam + " @" +
                                          doc.m_strHomeTeam + "\n") != std::string::npos;
    };
    EXPECT_TRUE(doc.m_strVisitorTeam == "Carden" || doc.m_strHomeTeam == "Carden")
        << doc.m_strVisitorTeam << " @" << doc.m_strHomeTeam;
    EXPECT_TRUE(named());
    {
        ModalScript script(choose(2, fw::IDOK));
        doc.OnGameType();
    }
    {
        // A second document loaded from the same league and searched as a league game gives the
        // expected answer. Going back from a single team must lead to the same game as never
        // having left the league's schedule.
        CKorDoc league;
        ASSERT_TRUE(f.league.LoadInto(league));
        league.m_gameType = GameType::League;
        league.FindNextGame();
        EXPECT_EQ(doc.m_strVisitorTeam + " @" + doc.m_strHomeTeam,
                  league.m_strVisitorTeam + " @" + league.m_strHomeTeam);
    }
    EXPECT_TRUE(named());
    {
        ModalScript script(choose(1, fw::IDOK));
        doc.OnGameType();
    }
    EXPECT_EQ(doc.m_gameType, GameType::Exhibition);
    // Only the two runs with type 3 asked for a team; the league and exhibition runs did not.
    EXPECT_EQ(scheduleDialogs, 2);
}

TEST(GameCommands, FirstHumanTeamAndUpdateRules)
{
    CKorDoc doc;
    doc.m_nTeamCount = 4;
    for (int t = 0; t < 4; ++t)
        doc.m_onCourtController[t] = doc.m_offCourtController[t] = TeamController::Computer;
    struct Case {
        int team;
        TeamController onCourt;
        TeamController offCourt;
        int expected;
    };
    // The first qualifying team wins; none keeps the last value.
    constexpr auto kUser = TeamController::User;
    constexpr auto kComputer = TeamController::Computer;
    // The settings add up from case to case. Team 2 qualifies by its off-court controller alone,
    // then team 1 by its on-court one and comes first. Team 0 stays with the computer, so 1 is
    // kept, and team 3 qualifies too late to replace it.
    const Case cases[] = {
        {2, kComputer, kUser, 2}, {1, kUser, kComputer, 1}, {0, kComputer, kComputer, 1}, {3, kUser, kUser, 1}};
    doc.m_nFirstHumanTeam = 0;
    doc.FindFirstHumanTeam();
    EXPECT_EQ(doc.m_nFirstHumanTeam, 0);
    for (const Case& c : cases) {
        doc.m_onCourtController[c.team] = c.onCourt;
        doc.m_offCourtController[c.team] = c.offCourt;
        doc.FindFirstHumanTeam();
        EXPECT_EQ(doc.m_nFirstHumanTeam, c.expected) << c.team;
    }
    // Controllers beyond the team count are no teams of the league.
    CKorDoc beyond;
    // Team 5 has a user but lies outside a count of 2. The starting value 1 must survive, where a
    // search over the whole array would give 5.
    beyond.m_nTeamCount = 2;
    beyond.m_nFirstHumanTeam = 1;
    beyond.m_onCourtController[5] = TeamController::User;
    beyond.FindFirstHumanTeam();
    EXPECT_EQ(beyond.m_nFirstHumanTeam, 1);

    // Choosing the type or the teams is open only while the teams are not locked.
    for (int locked : {0, 1}) {
        doc.m_bTeamsLocked = locked;
        for (int id : {ID_GAME_TYPE, ID_SELECT_TEAMS}) {
            fw::CmdUI ui(id);
            ASSERT_TRUE(doc.OnUpdateCmdUI(ui));
            EXPECT_EQ(ui.m_bEnabled, locked == 0) << id;
        }
    }
    // m_bCheckSet is checked as well as the value, since an unchecked item could otherwise pass
    // for autoPlay 0 without the handler having set anything.
    for (int autoPlay : {0, 1}) {
        doc.m_nAutoPlay = autoPlay;
        fw::CmdUI ui(ID_SIMULATE_AUTO_PLAY);
        ASSERT_TRUE(doc.OnUpdateCmdUI(ui));
        EXPECT_TRUE(ui.m_bCheckSet);
        EXPECT_EQ(ui.m_nCheck, autoPlay);
    }
}

using ExhibitionDlgTest = DialogTest;

TEST_F(ExhibitionDlgTest, PreselectsTheTeamsAndHandsBackTheChoiceUnswapped)
{
    CExhibitionTeamsDlg dlg;
    for (int t = 0; t < 6; ++t)
        dlg.m_strTeamName[t] = "Club " + std::to_string(t + 1);
    dlg.m_strLeagueName = "fixture";
    // "Club 4" is entry 3 of the list, counted from 0.
    dlg.m_strVisitorTeam = "Club 4";
    dlg.m_strHomeTeam = "Club 1";  // team 0: the home list shows team 1 instead
    dlg.m_bComputerVisitor = true;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.m_comboVisitor.GetCurSel(), 3);
    EXPECT_EQ(dlg.m_comboHome.GetCurSel(), 1);
    EXPECT_EQ(dlg.m_comboHome.GetCount(), 6);
    EXPECT_EQ(dlg.GetDlgItemText(CExhibitionTeamsDlg::kLeagueName), "fixture");
    EXPECT_EQ(dlg.IsDlgButtonChecked(CExhibitionTeamsDlg::kComputerVisitor), 1);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CExhibitionTeamsDlg::kComputerHome), 0);
    Screenshot(dlg, "exhibition_teams");

    // Entry 4 is "Club 5". The swap clicked next only sets m_bSwapTeams: the names come back as
    // chosen, and the exchange is left to the command that opened the dialog.
    dlg.m_comboHome.UserSelect(4);
    dlg.Item<fw::Button>(CExhibitionTeamsDlg::kSwapTeams).Click();
    dlg.Item<fw::Button>(CExhibitionTeamsDlg::kComputerHome).Click();
    dlg.PressButton(fw::IDOK);
    EXPECT_EQ(dlg.GetResult(), fw::IDOK);
    EXPECT_EQ(dlg.m_strVisitorTeam, "Club 4");
    EXPECT_EQ(dlg.m_strHomeTeam, "Club 5");
    EXPECT_TRUE(dlg.m_bSwapTeams);
    EXPECT_TRUE(dlg.m_bComputerHome);
    EXPECT_TRUE(dlg.m_bComputerVisitor);
    dlg.DestroyWindow();

    // A home team found further down keeps its place.
    CExhibitionTeamsDlg found;
    for (int t = 0; t < 6; ++t)
        found.m_strTeamName[t] = "Club " + std::to_string(t + 1);
    // No visitor is named here, so that list falls back to its first entry.
    found.m_strHomeTeam = "Club 6";
    ASSERT_TRUE(found.Create());
    EXPECT_EQ(found.m_comboHome.GetCurSel(), 5);
    EXPECT_EQ(found.m_comboVisitor.GetCurSel(), 0);
    fw::ResetLastHelpRequest();
    found.PressHelpKey();
    EXPECT_EQ(fw::LastHelpRequest(), 13);
    found.DestroyWindow();
}

// A team against itself is refused with a word, in the dialog and at the set-up it leads to.
TEST_F(ExhibitionDlgTest, ATeamAgainstItselfIsRefused)
{
    CExhibitionTeamsDlg dlg;
    for (int t = 0; t < 4; ++t)
        dlg.m_strTeamName[t] = "Club " + std::to_string(t + 1);
    dlg.m_strVisitorTeam = "Club 2";
    dlg.m_strHomeTeam = "Club 3";
    ASSERT_TRUE(dlg.Create());
    ScriptedPrompt prompt;
    // Entry 1 is "Club 2", already the visitor. OK must then show the message, leave the result
    // unset to OK and keep "Club 3" in the member, so the dialog can go on to a valid choice.
    dlg.m_comboHome.UserSelect(1);
    dlg.PressButton(fw::IDOK);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{CExhibitionTeamsDlg::kSameTeamText});
    EXPECT_NE(dlg.GetResult(), fw::IDOK);
    EXPECT_EQ(dlg.m_strHomeTeam, "Club 3");
    EXPECT_NE(std::string(CExhibitionTeamsDlg::kSameTeamText).find("choose two different teams"), std::string::npos);

    dlg.m_comboHome.UserSelect(3);
    dlg.PressButton(fw::IDOK);
    EXPECT_EQ(dlg.GetResult(), fw::IDOK);
    EXPECT_EQ(dlg.m_strVisitorTeam, "Club 2");
    EXPECT_EQ(dlg.m_strHomeTeam, "Club 4");
    dlg.DestroyWindow();

    // The script below hands back equal teams with OK and so goes past the dialog's own check. The
    // command has to refuse them by itself and leave the teams unlocked.
    LoadedLeague f(4);
    ModalScript script([&](fw::Dialog& d) {
        auto& choice = dynamic_cast<CExhibitionTeamsDlg&>(d);
        choice.m_strVisitorTeam = choice.m_strHomeTeam = "Carden";
        return fw::IDOK;
    });
    EXPECT_FALSE(f.doc->OnSelectTeams());
    EXPECT_EQ(f.doc->m_bTeamsLocked, 0);
}

TEST(ExhibitionChoice, SwapsTheChosenTeamsAndSetsTheGameUp)
{
    LoadedLeague f(4);
    CKorDoc& doc = *f.doc;
    doc.m_bVisitorComputerCoach = 0;
    doc.m_bVisitorAutoSubs = 1;
    bool seenSubsCleared = false;
    ModalScript script([&](fw::Dialog& d) {
        // The cast to a reference throws if some other dialog comes up, so an unexpected one
        // cannot be answered by mistake.
        auto& dlg = dynamic_cast<CExhibitionTeamsDlg&>(d);
        // Read while the dialog is up: the 1 set above must be cleared before the user is asked,
        // not after OK.
        seenSubsCleared = doc.m_bVisitorAutoSubs == 0;
        EXPECT_EQ(dlg.m_strTeamName[2], "Carden");
        // Carden is team 2 and Bramley team 1. With the swap asked for, Bramley ends as visitor
        // (1) and Carden as home team (2), in the names and in the engine alike.
        dlg.m_strVisitorTeam = "Carden";
        dlg.m_strHomeTeam = "Bramley";
        dlg.m_bSwapTeams = true;
        dlg.m_bComputerHome = true;
        dlg.m_bComputerVisitor = true;
        dlg.m_bHomeCourtAdvantage = false;
        return fw::IDOK;
    });
    // Switched on so that setting up the exhibition can be seen to switch it off.
    doc.m_nAutoPlay = 1;
    EXPECT_TRUE(doc.OnSelectTeams());
    EXPECT_TRUE(seenSubsCleared);
    EXPECT_EQ(doc.m_strVisitorTeam, "Bramley");
    EXPECT_EQ(doc.m_strHomeTeam, "Carden");
    EXPECT_EQ(doc.m_pGameEngine->m_nVisitorTeam, 1);
    EXPECT_EQ(doc.m_pGameEngine->m_nHomeTeam, 2);
    EXPECT_EQ(doc.m_bHomeCourtAdvantage, 0);
    EXPECT_EQ(doc.m_bVisitorComputerCoach, 1);
    EXPECT_EQ(doc.m_bHomeAutoSubs, 1);
    EXPECT_EQ(doc.m_nAutoPlay, 0);
}

TEST(ExhibitionChoice, PlayedFromThePlayLoopWithoutStoringAnything)
{
    LoadedLeague f(4);
    CKorDoc& doc = *f.doc;
    doc.m_gameType = GameType::Exhibition;
    // Taken before any play, to compare the whole file byte for byte at the end.
    const std::string schedule = ReadWholeFile(f.league.Path(".sch"));
    int asked = 0;
    std::string home = "";  // the first answer names no home team: nothing is set up
    ModalScript script([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CExhibitionTeamsDlg&>(d);
        ++asked;
        dlg.m_strVisitorTeam = "Ashford";
        dlg.m_strHomeTeam = home;
        dlg.m_bComputerHome = dlg.m_bComputerVisitor = true;
        return fw::IDOK;
    });
    // With the set-up refused, the next game stays pending, and that is why the second OnPlay asks
    // again.
    f.view->OnPlay();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(doc.m_bTeamsLocked, 0);
    EXPECT_EQ(f.view->m_bNextGamePending, 1);

    // The script holds `home` by reference, so this changes its next answer.
    home = "Dunmore";
    f.view->OnPlay();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(doc.m_bTeamsLocked, 1);
    EXPECT_EQ(doc.m_strHomeTeam, "Dunmore");
    // Played to the buzzer; an exhibition stores nothing.
    for (int i = 0; i < 2000 && !f.view->m_bGameOver; ++i)
        f.view->OnPlay();
    // The loop also ends after 2000 calls, which keeps a game that never finishes from hanging the
    // run; this check tells the two endings apart.
    EXPECT_TRUE(f.view->m_bGameOver);
    EXPECT_EQ(ResultsStored(doc), 0);
    EXPECT_EQ(ReadWholeFile(f.league.Path(".sch")), schedule);
}

TEST(SeasonDialogHelp, EveryTopicTheseDialogsOpenHasAText)
{
    // The topics must be registered before they can be looked up.
    RegisterProgramHelpTopics();
    for (int topic : {CGameTypeDlg::kHelpTopic, CExhibitionTeamsDlg::kHelpTopic, 10, 12}) {
        const fw::HelpTopic* found = fw::FindHelpTopic(topic);
        // An assertion that ends the test, because the pointer is used on the next line.
        ASSERT_NE(found, nullptr) << topic;
        EXPECT_GT(found->text.size(), 100u) << topic;
    }
}

// The Next Scheduled Game box names the game Play sets up for the type the radio buttons show,
// as the main screen does after OK.
TEST_F(GameTypeDlgTest, TheNextGameFollowsTheRadioButtons)
{
    LoadedLeague f(4);
    CKorDoc& doc = *f.doc;
    doc.m_strSelectedTeam = "Bramley";
    // Each search runs in a newly loaded document, so it starts from the league as stored and
    // leaves the calendar of `doc` alone.
    auto nextGameOf = [&f](GameType type) {
        CKorDoc other;
        EXPECT_TRUE(f.league.LoadInto(other));
        other.m_strSelectedTeam = "Bramley";
        other.m_gameType = type;
        other.FindNextGame();
        return other.m_strVisitorTeam + " at " + other.m_strHomeTeam;
    };
    const std::string league = nextGameOf(GameType::League);
    const std::string single = nextGameOf(GameType::TeamSchedule);
    // If both types led to the same game, the box could ignore the buttons and still pass.
    ASSERT_NE(league, single);
    ASSERT_NE(single.find("Bramley"), std::string::npos);

    std::vector<std::string> shown;
    ModalScript script([&](fw::Dialog& d) {
        auto* dlg = dynamic_cast<CGameTypeDlg*>(&d);
        if (!dlg)
            return int(fw::IDCANCEL);
        // The script stands in for the modal run, so it creates the window, clicks, presses OK and
        // destroys the window itself.
        EXPECT_TRUE(dlg->Create());
        // The text before any click comes first, then one after each of the four clicks, which
        // makes the five entries compared below.
        shown.push_back(dlg->GetDlgItemText(CGameTypeDlg::kNextGame));
        for (int button : {CGameTypeDlg::kSingleTeamRadio, CGameTypeDlg::kLeagueRadio, CGameTypeDlg::kExhibitionRadio,
                           CGameTypeDlg::kSingleTeamRadio}) {
            dlg->Item<fw::Button>(button).Click();
            shown.push_back(dlg->GetDlgItemText(CGameTypeDlg::kNextGame));
        }
        dlg->PressButton(fw::IDOK);
        // Read before the window is destroyed and then returned as the answer the command acts on.
        const int result = dlg->GetResult();
        dlg->DestroyWindow();
        return result;
    });
    doc.OnGameType();
    // An exhibition stands where the league's search left the calendar.
    EXPECT_EQ(shown, (std::vector<std::string>{league, single, league, league, single}));
    // The last click was the single team, so the document must take that type and arrive at the
    // very game the box showed.
    EXPECT_EQ(doc.m_gameType, GameType::TeamSchedule);
    EXPECT_EQ(doc.m_strVisitorTeam + " at " + doc.m_strHomeTeam, single);
}
