// The coaching dialogs of a game in progress: Substitute Players, Defensive Assignments and
// Call Timeout, driven as a person would over a game of the fixture league.
#include "app/HelpTopics.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"
#include "game/DefenseDlg.h"
#include "game/GameEngine.h"
#include "game/GameStepHelpers.h"
#include "game/SubstituteDlg.h"
#include "game/TimeoutDlg.h"
#include "platform/Format.h"
#include "support/CommandNotify.h"
#include "support/DialogHelp.h"
#include "support/GameFixture.h"
#include "support/LeagueFixture.h"
#include "support/ListTexts.h"
#include "support/ScriptedPrompt.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>

namespace {

// Without KOR_SCREENSHOT_DIR in the environment this does nothing, so an ordinary run writes no
// pictures and no test may depend on one.
void Picture(fw::Wnd& wnd, const std::string& name)
{
    if (const char* dir = std::getenv("KOR_SCREENSHOT_DIR"))
        fw::GrabToPng(wnd, std::string(dir) + "/" + name + ".png");
}

int Elapsed(const CGameEngine& game) { return game_step::ElapsedSeconds(game); }

// A dialog of a modal script: made, driven by `act`, closed; the script's answer is its result.
template <class D>
fw::ModalScript Drive(std::function<void(D&)> act, int* runs = nullptr)
{
    // Both captures are copies, because the script runs long after Drive has returned. The counter
    // itself stays with the caller and must outlive the script.
    return [act, runs](fw::Dialog& d) {
        // The cast to a reference throws std::bad_cast when the program opens some other dialog,
        // so a script can't silently drive the wrong one.
        auto& dlg = dynamic_cast<D&>(d);
        EXPECT_TRUE(dlg.Create());
        // Counted before `act` runs: an ASSERT that fails inside `act` leaves only that lambda,
        // and the opening still counts.
        if (runs)
            ++*runs;
        act(dlg);
        // The result is read while the dialog still has its window. 0 means that no button closed
        // it, and the caller then gets IDCANCEL, as if the user had given up.
        const int result = dlg.GetResult();
        dlg.DestroyWindow();
        return result == 0 ? fw::IDCANCEL : result;
    };
}

// Each test gets its own game, already 40 possessions old, so that lines, minutes and lineups hold
// real values. The dialogs are reached through the view, as in the program, and a test only
// installs the modal script that answers them.
class CoachingDialogsTest : public ::testing::Test {
protected:
    // The pairing is made before the game is set up: team 0 visits team 1. A game that broke off
    // during the 40 possessions would leave m_bTeamsLocked at 0, and the assertion then stops the
    // test before its body runs.
    void SetUp() override
    {
        fw::StartToolkitForTests();
        RegisterProgramHelpTopics();
        f.Pair(0, 1);
        ASSERT_TRUE(f.SetUp(11));
        for (int step = 0; step < 40; ++step)
            f.View().PlayPossession();
        ASSERT_EQ(Doc().m_bTeamsLocked, 1);
    }
    // The scripts hold references to locals of the test body, which are gone by now. The script is
    // removed here so that no later dialog can run it.
    void TearDown() override { fw::SetModalScript(nullptr); }

    CKorDoc& Doc() { return f.Doc(); }
    CKorView& View() { return f.View(); }
    CGameEngine& Game() { return *Doc().m_pGameEngine; }
    // A bench player of `side` who may come in (named, not fouled out, not hurt, not on court).
    int BenchPlayer(int side, int after = 0)
    {
        // Players are numbered through both teams: the visitors start at 1 and the home side at
        // 16. Only the first twelve numbers of a side are tried, 1 to 12 or 16 to 27. With `after`
        // a search goes on behind an earlier find, so 18 starts it at 19.
        const int first = side == 1 ? 1 : 16;
        for (int p = std::max(first, after + 1); p < first + 12; ++p) {
            // Slot 0 of a lineup is unused, so the five are elements 1 to 5 and a result of five +
            // 6 means "not on court".
            const int* five = Doc().m_nOnCourt[side];
            if (std::find(five + 1, five + 6, p) == five + 6 && !CSubstituteDlg::Disqualified(Game().m_pLines[p]) &&
                !Game().m_pPlayers[p].GetName().empty())
                return p;
        }
        // 0 is no player's number, so callers can test for it.
        return 0;
    }
    // The reverse of the dialog's row table: tests think in player numbers, but the list box is
    // clicked by row. -1 means the player is not listed for the team now shown.
    static int RowOf(const CSubstituteDlg& dlg, int player)
    {
        for (int r = 0; r < CSubstituteDlg::kListed; ++r)
            if (dlg.m_nRowPlayer[r] == player)
                return r;
        return -1;
    }

    GameFixture f{2};
    ScriptedPrompt prompt;
};

// ---- Substitute Players -------------------------------------------------------------------

TEST(SubstituteTables, RosterMarksTeamShownFirstAndStamina)
{
    // The rows sit on the edges: energy 0 is not yet tired but -1 is, and 5 fouls let the injury
    // show while 6 hide it.
    struct Mark {
        int energy, fouls, injury;
        const char* mark;
    };
    // The first that applies: tired, fouled out, injured.
    for (const Mark& c : {Mark{0, 0, 0, ""}, Mark{-1, 6, 3, " t"}, Mark{5, 6, 2, " *"}, Mark{5, 5, 1, " i"},
                          Mark{-40, 0, 0, " t"}, Mark{0, 7, 0, " *"}}) {
        CPlayerGameLine line;
        line.energy = c.energy, line.fouls = c.fouls, line.injuryGames = c.injury;
        EXPECT_STREQ(CSubstituteDlg::RosterMark(line), c.mark) << c.energy << " " << c.fouls << " " << c.injury;
    }
    CPlayer player;
    player.SetName("Abe Quill");
    player.SetPosition(" C");
    CPlayerGameLine line;
    line.fouls = 6;
    EXPECT_EQ(CSubstituteDlg::RosterEntry(player, line), " C Abe Quill *");
    // He still has his six fouls, but the tired mark outranks them and only one mark is ever
    // shown, so the star gives way to the t.
    line.energy = -3;
    EXPECT_EQ(CSubstituteDlg::LineupEntry(4, player, line), " C Abe Quill t");

    // A side is chosen by its screen row only if that row is 2 or more and the other side has no
    // such row. If both or neither qualify, the ball decides: rows 2 and 3 with the ball at 1 give
    // 1, rows 3 and 2 with the ball at 2 give 2.
    struct Start {
        int visitorRow, homeRow, ball, side;
    };
    // Rows: -1 nothing, 0 "Auto", 1 the point guard (which chooses nothing), 2..5 other slots.
    for (const Start& c :
         {Start{-1, -1, 2, 2}, Start{-1, -1, 1, 1}, Start{2, -1, 2, 1}, Start{5, 1, 2, 1}, Start{1, -1, 2, 2},
          Start{-1, 3, 1, 2}, Start{0, 4, 1, 2}, Start{2, 3, 1, 1}, Start{3, 2, 2, 2}, Start{1, 1, 1, 1}})
        EXPECT_EQ(CSubstituteDlg::StartSide(c.visitorRow, c.homeRow, c.ball), c.side)
            << c.visitorRow << " " << c.homeRow << " " << c.ball;

    // From 0 upwards stamina is full. Below that every ten points cost one percent and fractions
    // are dropped: -455 leaves 545 of 1000, shown as 54, and -1 already shows 99.
    for (auto [energy, stamina] : {std::pair{0, 100}, {500, 100}, {-1, 99}, {-999, 0}, {-1000, 0}, {-455, 54}})
        EXPECT_EQ(game_step::StaminaPercent(energy), stamina) << energy;
}

TEST(SubstituteTables, StatisticalRatingsAsTheScoutReadsThem)
{
    // 30 minutes a game: the minutes factor stays 1; each count per 48 minutes is count / 5.
    CPlayer p;
    p.games = 80, p.minutes = 2400;
    // Threes are part of the field goals and are taken out again: 600 - 100 = 500 two-point
    // attempts and 280 - 35 = 245 made, which gives 49 percent.
    p.fieldGoalsAttempted = 600, p.threesAttempted = 100, p.fieldGoalsMade = 280, p.threesMade = 35;
    p.freeThrowsAttempted = 200, p.freeThrowsMade = 150;
    // Defensive rebounds are the difference, 260 - 60 = 200. The rate is 200 / 5 = 40, half of the
    // best value 80, hence the grade 50.
    p.offensiveRebounds = 60, p.rebounds = 260, p.assists = 150, p.steals = 40, p.turnovers = 80, p.blocks = 20;
    // League bests in RateMaximum order: 2PA, FTA, 3PA, ORB, DRB, AST, STL, TO, BLK.
    const int best[9] = {125, 50, 25, 15, 80, 60, 10, 20, 5};
    // A staff member left as constructed reads every figure as it is, so the first result shows
    // the bare arithmetic.
    const CStaffMember natural;
    using Grades = std::array<int, kStatRatingCount>;
    // 2ga 2g% fta ft% 3ga 3g% oreb dreb ast stl to blk; "to" is 100 - its rate.
    EXPECT_EQ(CSubstituteDlg::StatisticalRatings(p, best, natural),
              (Grades{80, 49, 80, 75, 80, 35, 80, 50, 50, 80, 20, 80}));

    // A scout who reads shooting upside down: percentages move by a quarter of his view, the
    // attempts (read through his scoring ordering) not at all.
    CStaffMember scout;
    // Element 0 is unused, and places 1 to 5 are simply turned round.
    const int reversed[6] = {0, 5, 4, 3, 2, 1};
    std::copy(std::begin(reversed), std::end(reversed), scout.orderings[4]);
    const Grades read = CSubstituteDlg::StatisticalRatings(p, best, scout);
    EXPECT_EQ(read[kRating2ptScoring], 80);
    // His view is 44 points too low, a quarter of that is 11 percent, and 49 x 0.89 = 43.61 is cut
    // to 43, not rounded.
    EXPECT_EQ(read[kRating2ptShooting], 43);  // 49 seen as 05: 49 x (1 - 44/400)

    // Nothing to stand on: no games, no minutes; a league without bests; a rate far above the best.
    CPlayer noGames = p;
    noGames.games = 0;
    CPlayer noMinutes = p;
    noMinutes.minutes = 0;
    // Both zeros are divisors, for minutes per game and for the rate per 48 minutes. Either one
    // makes the whole result zero, even the shooting percentages, which could be had from the
    // attempts alone.
    EXPECT_EQ(CSubstituteDlg::StatisticalRatings(noGames, best, natural), Grades{});
    EXPECT_EQ(CSubstituteDlg::StatisticalRatings(noMinutes, best, natural), Grades{});
    const int none[9] = {};
    // Percentages need no league best and stay as they were. Everything measured against a best
    // becomes 0, and so does the turnover grade, which is not turned round into 100 here.
    EXPECT_EQ(CSubstituteDlg::StatisticalRatings(p, none, natural), (Grades{0, 49, 0, 75, 0, 35, 0, 0, 0, 0, 0, 0}));
    const int tiny[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A rate of 100 against a best of 1 would be a grade of 10000; grades stop at 99.
    EXPECT_EQ(CSubstituteDlg::StatisticalRatings(p, tiny, natural)[kRating2ptScoring], 99);
}

TEST(SubstituteTables, StepTextBecomesOneParagraph)
{
    // The line break after a sentence becomes a blank, the last one too, so the text ends in a
    // blank and another step's text can follow it directly.
    EXPECT_EQ(CSubstituteDlg::OneParagraph("Smith scores.\nJones misses!\nEnd.\n"),
              "Smith scores. Jones misses! End. ");
    // The full stop stands at index 0 here, so the line break behind it is left alone.
    EXPECT_EQ(CSubstituteDlg::OneParagraph(".\n"), ".\n");  // the first character is never looked at
    EXPECT_EQ(CSubstituteDlg::OneParagraph(""), "");
}

TEST_F(CoachingDialogsTest, SubstituteOkPutsTheBenchPlayerInAfterCreditingTheMinutes)
{
    Doc().m_bVisitorAutoSubs = 0;
    // The lineup can only be changed in a dead ball or after a time-out, so without this flag the
    // double clicks below would do nothing.
    Game().m_bDeadBall = true;
    const int outgoing = Doc().m_nOnCourt[1][3];
    const int incoming = BenchPlayer(1);
    ASSERT_NE(incoming, 0);
    // Moving the mark back leaves exactly 60 seconds of play not yet credited to anyone. They must
    // go to the five on court before the change is stored, or the incoming player would get them.
    View().m_nMinutesMark = Elapsed(Game()) - 60;
    const int outgoingSeconds = Game().m_pLines[outgoing].seconds;
    const int incomingSeconds = Game().m_pLines[incoming].seconds;
    // A copy, because the document's own array is what the dialog writes back to. It shows later
    // that a change for the visitors leaves the home five alone.
    const int homeFive[6] = {0,
                             Doc().m_nOnCourt[2][1],
                             Doc().m_nOnCourt[2][2],
                             Doc().m_nOnCourt[2][3],
                             Doc().m_nOnCourt[2][4],
                             Doc().m_nOnCourt[2][5]};
    // With no row chosen on the screen, the ball alone decides which team the dialog shows first;
    // the visitors are then reached with their button.
    View().m_nBallSide = 2;
    int runs = 0;
    fw::SetModalScript(Drive<CSubstituteDlg>(
        [&](CSubstituteDlg& dlg) {
            // Nothing selected on the screen: the team with the ball, PG and the first row.
            EXPECT_EQ(dlg.GetDlgItemText(CSubstituteDlg::kTeamName), f.TeamName(1));
            EXPECT_EQ(dlg.Item<fw::ListBox>(CSubstituteDlg::kLineup).GetCurSel(), 0);
            EXPECT_EQ(dlg.Item<fw::ListBox>(CSubstituteDlg::kRoster).GetCurSel(), 0);
            EXPECT_EQ(dlg.m_listGameStats.GetItemCount(), 1);
            EXPECT_EQ(HelpTopicOf(dlg), CSubstituteDlg::kHelpTopic);
            Picture(dlg, "substitute-players");
            dlg.PressButton(CSubstituteDlg::kVisitor);
            auto& roster = dlg.Item<fw::ListBox>(CSubstituteDlg::kRoster);
            // The row numbers used below rest on the roster now being the visitors', with player 1
            // in the first row.
            ASSERT_EQ(roster.GetText(0), CSubstituteDlg::RosterEntry(Game().m_pPlayers[1], Game().m_pLines[1]));
            // The detail follows the roster row.
            roster.UserSelect(RowOf(dlg, incoming));
            EXPECT_EQ(dlg.m_listPlayerRatings.GetItemText(0, 1), Game().m_pPlayers[incoming].GetLastName());
            // Rows count from 0 and the document's slots from 1, so row 2 is slot 3, where
            // `outgoing` plays.
            dlg.Item<fw::ListBox>(CSubstituteDlg::kLineup).UserSelect(2);
            roster.UserDoubleClick(RowOf(dlg, incoming));
            EXPECT_EQ(dlg.Item<fw::ListBox>(CSubstituteDlg::kLineup).GetText(2),
                      CSubstituteDlg::LineupEntry(2, Game().m_pPlayers[incoming], Game().m_pLines[incoming]));
            // A player already on court cannot take a second slot.
            roster.UserDoubleClick(RowOf(dlg, Doc().m_nOnCourt[1][1]));
            // The dialog keeps its own lineup, counted from 0 for both side and slot: [0][2] here
            // is [1][3] in the document. The refused double click must leave the earlier change
            // standing.
            EXPECT_EQ(dlg.m_nOnCourt[0][2], incoming);
            // The click switches the home side's box off while the visitors are shown, so OK has
            // to store settings of both sides, whichever team is on view.
            dlg.Item<fw::Button>(CSubstituteDlg::kHomeAutoSubs).Click();
            dlg.PressButton(fw::IDOK);
        },
        &runs));
    // The command takes the same route as a menu choice, so the routing to the dialog is tested
    // along with the dialog.
    EXPECT_TRUE(View().OnCmdMsg(Command(ID_SUBSTITUTE)));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Doc().m_nOnCourt[1][3], incoming);
    EXPECT_EQ(Doc().m_bHomeAutoSubs, 0);
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(Doc().m_nOnCourt[2][s], homeFive[s]);
    // The minutes before the change belong to the player who played them.
    EXPECT_EQ(Game().m_pLines[outgoing].seconds, outgoingSeconds + 60);
    EXPECT_EQ(Game().m_pLines[incoming].seconds, incomingSeconds);
    EXPECT_FALSE(Doc().m_bRefreshLineups);
    // The double click on a player already on court is refused without a message.
    EXPECT_TRUE(prompt.texts.empty());
}

TEST_F(CoachingDialogsTest, SubstituteCancelAndARefusedLineupChangeNothing)
{
    // The lineup must really be open to change, or the Cancel below would have nothing to throw
    // away.
    Game().m_bDeadBall = true;
    const int before = Doc().m_nOnCourt[2][1];
    const int bench = BenchPlayer(2);
    const int subs = Doc().m_bHomeAutoSubs;
    fw::SetModalScript(Drive<CSubstituteDlg>([&](CSubstituteDlg& dlg) {
        dlg.PressButton(CSubstituteDlg::kHome);
        dlg.Item<fw::ListBox>(CSubstituteDlg::kLineup).UserSelect(0);
        dlg.Item<fw::ListBox>(CSubstituteDlg::kRoster).UserDoubleClick(RowOf(dlg, bench));
        // The change has reached the dialog's copy, which makes the unchanged document after
        // Cancel a real result.
        EXPECT_EQ(dlg.m_nOnCourt[1][0], bench);
        dlg.Item<fw::Button>(CSubstituteDlg::kHomeAutoSubs).Click();
        dlg.PressButton(fw::IDCANCEL);
    }));
    View().OnSubstitute();
    EXPECT_EQ(Doc().m_nOnCourt[2][1], before);
    EXPECT_EQ(Doc().m_bHomeAutoSubs, subs);

    // A fouled-out player in a lineup holds the dialog open until he is taken out.
    const int fouled = Doc().m_nOnCourt[1][4];
    Game().m_pLines[fouled].fouls = 6;
    fw::SetModalScript(Drive<CSubstituteDlg>([&](CSubstituteDlg& dlg) {
        dlg.PressButton(fw::IDOK);
        // OK was pressed but the dialog has no result yet, which is how a refused OK shows itself.
        EXPECT_EQ(dlg.GetResult(), 0);
        // The list of texts covers the whole test, so a size of 1 also says that the cancelled
        // round before it raised no message. The assertion guards the index in the next check.
        ASSERT_EQ(prompt.texts.size(), 1u);
        EXPECT_EQ(prompt.texts[0], "Disqualified player in the lineup.");
        dlg.PressButton(fw::IDCANCEL);
    }));
    View().OnSubstitute();
    EXPECT_EQ(Doc().m_nOnCourt[1][4], fouled);
}

TEST_F(CoachingDialogsTest, DuringPlayTheLineupCannotChangeAndTheDetailNeedsARow)
{
    // Either flag alone would open the lineup, so both have to be off for live play.
    Game().m_bDeadBall = false;
    Game().m_bTimeoutCalled = false;
    const int bench = BenchPlayer(1);
    const int before = Doc().m_nOnCourt[1][1];
    fw::SetModalScript(Drive<CSubstituteDlg>([&](CSubstituteDlg& dlg) {
        dlg.PressButton(CSubstituteDlg::kVisitor);
        EXPECT_FALSE(dlg.Item<fw::ListBox>(CSubstituteDlg::kLineup).IsWindowEnabled());
        // The preselected slot would take him: the double click must not.
        dlg.Item<fw::ListBox>(CSubstituteDlg::kRoster).UserDoubleClick(RowOf(dlg, bench));
        EXPECT_EQ(dlg.m_nOnCourt[0][0], before);
        // No roster row: the detail lists stay empty.
        dlg.Item<fw::ListBox>(CSubstituteDlg::kRoster).SetCurSel(-1);
        // The handler is called directly after the selection is cleared, so that it finds no
        // current row. It must empty the four lists, not leave the last player's figures in them.
        dlg.OnSelchangeRoster();
        for (const CFullRowListCtrl* list :
             {&dlg.m_listPlayerRatings, &dlg.m_listShooting, &dlg.m_listOther, &dlg.m_listGameStats})
            EXPECT_EQ(list->GetItemCount(), 0);
        // Leaving with OK, not Cancel, is the stricter test: the lineup is stored and must still
        // be the old one.
        dlg.PressButton(fw::IDOK);
    }));
    View().OnSubstitute();
    EXPECT_EQ(Doc().m_nOnCourt[1][1], before);
}

TEST_F(CoachingDialogsTest, AFouledOutPlayerOfTheUsersSideNeverPlaysOn)
{
    Doc().m_bVisitorAutoSubs = 0;
    // Switched on so that the test can see it suspended during the dialog and restored afterwards,
    // whatever the answer.
    Doc().m_nAutoPlay = 1;
    // Cancelled, or no screen at all (the dialog cannot be shown): the computer's choice.
    for (int answer : {int(fw::IDCANCEL), -1}) {
        // The second round uses another slot, because slot 2 already holds the replacement from
        // the first.
        const int slot = answer == -1 ? 5 : 2;
        const int fouled = Doc().m_nOnCourt[1][slot];
        Game().m_pLines[fouled].fouls = 6;
        int shown = 0;
        // This script gives its answer without creating the dialog, so no choice of the user can
        // reach the lineup and the replacement must come from the fallback.
        fw::SetModalScript([&](fw::Dialog&) {
            ++shown;
            EXPECT_EQ(Doc().m_nAutoPlay, 0);  // suspended while the dialog is open
            return answer;
        });
        View().UserSubstitution(1);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(Doc().m_nAutoPlay, 1);
        const int in = Doc().m_nOnCourt[1][slot];
        EXPECT_NE(in, fouled);
        EXPECT_FALSE(CSubstituteDlg::Disqualified(Game().m_pLines[in]));
        // The replacement must come from the bench: a man already playing in another slot would
        // leave the side with four.
        for (int s = 1; s <= 5; ++s) {
            if (s != slot) {
                EXPECT_NE(Doc().m_nOnCourt[1][s], in);
            }
        }
        EXPECT_EQ(Doc().m_bTeamsLocked, 1);
    }

    // Fewer than five healthy: a slight knock makes up the five; worse than that, the game stops.
    fw::SetModalScript([](fw::Dialog&) { return int(fw::IDCANCEL); });
    // Fresh lines also wipe the fouls given above. Players 1 to 4 are healthy and 5 to 12 have an
    // injury of 3, so exactly one of the injured has to make up the five.
    for (int p = 1; p <= 12; ++p)
        Game().m_pLines[p] = CPlayerGameLine(), Game().m_pLines[p].injuryGames = p > 4 ? 3 : 0;
    View().UserSubstitution(1);
    ASSERT_EQ(Doc().m_bTeamsLocked, 1);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_LE(Game().m_pLines[Doc().m_nOnCourt[1][s]].injuryGames, 3);
        for (int t = s + 1; t <= 5; ++t)
            EXPECT_NE(Doc().m_nOnCourt[1][s], Doc().m_nOnCourt[1][t]);
    }
    // An injury of 4 is past the limit. Only four players are left, no five can be formed, and
    // m_bTeamsLocked drops to 0, which ends the game.
    for (int p = 5; p <= 12; ++p)
        Game().m_pLines[p].injuryGames = 4;
    View().UserSubstitution(1);
    EXPECT_EQ(Doc().m_bTeamsLocked, 0);
}

// ---- Defensive Assignments --------------------------------------------------------------------

TEST_F(CoachingDialogsTest, DefenseSwapsKeepBoxesAcrossTeamsAndHandsBackMatchupsAndCodes)
{
    View().m_nBallSide = 1;
    Game().m_nDefense[1] = 7;  // no such assignment
    // The assignments lie in one array: 1 to 5 for the visitors' defence, 6 to 10 for the home
    // defence. Entry 8 is therefore the home side's third box, checked below as kAssignment1 + 2.
    Game().m_nDefense[8] = 2;
    CKorDoc& doc = Doc();
    // Copies of both fives, because the dialog must trade men without changing who is on court,
    // and the texts below are built from the original order.
    int visitorFive[6], homeFive[6];
    std::copy(std::begin(doc.m_nOnCourt[1]), std::end(doc.m_nOnCourt[1]), visitorFive);
    std::copy(std::begin(doc.m_nOnCourt[2]), std::end(doc.m_nOnCourt[2]), homeFive);
    auto name = [&](int p) { return Game().m_pPlayers[p].GetName(); };

    // The same edits run twice, first cancelled and then confirmed. The second run meets the
    // starting state again only because the first leaves nothing behind, so a leak through Cancel
    // would also upset these checks.
    auto edit = [&](CDefenseDlg& dlg) {
        // The visitor has the ball: the home defence comes first.
        EXPECT_EQ(dlg.m_nTeam, 2);
        EXPECT_EQ(dlg.GetDlgItemText(CDefenseDlg::kTeamName), f.TeamName(1));
        auto& players = dlg.Item<fw::ListBox>(CDefenseDlg::kPlayerList);
        auto& defenders = dlg.Item<fw::ListBox>(CDefenseDlg::kDefenderList);
        EXPECT_EQ(players.GetText(0), "PG " + name(visitorFive[1]));
        EXPECT_EQ(defenders.GetText(4), " C " + name(homeFive[5]));
        EXPECT_EQ(dlg.Item<fw::ComboBox>(CDefenseDlg::kAssignment1 + 2).GetCurSel(), 2);
        // No attacker chosen: nothing moves.
        players.SetCurSel(-1);
        defenders.UserDoubleClick(3);
        EXPECT_EQ(defenders.GetText(3), "PF " + name(homeFive[4]));
        // The PG's defender and the SF's trade men; the lines move whole, labels and all.
        players.UserSelect(0);
        defenders.UserDoubleClick(2);
        EXPECT_EQ(defenders.GetText(0), "SF " + name(homeFive[3]));
        EXPECT_EQ(defenders.GetText(2), "PG " + name(homeFive[1]));
        EXPECT_EQ(dlg.m_listDefense.GetItemText(0, 1), Game().m_pPlayers[homeFive[3]].GetLastName());
        // Again, from the SG: three defenders now rotate, shown as the game will play them.
        players.UserSelect(1);
        defenders.UserDoubleClick(0);
        // DefenderOf gives a slot, not a player, so it is looked up in the home five. The rows of
        // the report must follow the new matchups, not the order of the lineup.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(dlg.m_listDefense.GetItemText(i - 1, 1),
                      Game().m_pPlayers[homeFive[dlg.DefenderOf(2, i)]].GetLastName());
        dlg.Item<fw::ComboBox>(CDefenseDlg::kAssignment1 + 1).UserSelect(4);
        Picture(dlg, "defensive-assignments");
        EXPECT_EQ(HelpTopicOf(dlg), CDefenseDlg::kHelpTopic);
        // The visitors' defence: the stored 7 shows as no choice; back home, the box kept.
        dlg.PressButton(CDefenseDlg::kVisitor);
        EXPECT_EQ(dlg.GetDlgItemText(CDefenseDlg::kTeamName), f.TeamName(0));
        // A combo box has no row for 7, so the selection is empty, and that empty selection is
        // what OK stores as -1.
        EXPECT_EQ(dlg.Item<fw::ComboBox>(CDefenseDlg::kAssignment1).GetCurSel(), -1);
        // With the visitors defending, the home players become the attackers in the left list.
        EXPECT_EQ(dlg.Item<fw::ListBox>(CDefenseDlg::kPlayerList).GetText(4), " C " + name(homeFive[5]));
        dlg.PressButton(CDefenseDlg::kHome);
        EXPECT_EQ(dlg.Item<fw::ComboBox>(CDefenseDlg::kAssignment1 + 1).GetCurSel(), 4);
        // Spoils the dialog's own lineup on purpose. If OK copied lineups back, the home five
        // would have the same man twice and the comparison at the end would fail.
        dlg.m_nOnCourt[2][1] = dlg.m_nOnCourt[2][2];  // the lineups are never taken back
    };

    int defence[11];
    std::copy(std::begin(Game().m_nDefense), std::end(Game().m_nDefense), defence);
    int matchups[3][6];
    // The matchup table is 3 by 6 and contiguous, so it is copied and compared as one run of 18
    // numbers.
    std::copy(&doc.m_nOnCourtPosition[0][0], &doc.m_nOnCourtPosition[0][0] + 18, &matchups[0][0]);
    fw::SetModalScript(Drive<CDefenseDlg>([&](CDefenseDlg& dlg) {
        edit(dlg);
        dlg.PressButton(fw::IDCANCEL);
    }));
    View().OnDefense();
    EXPECT_TRUE(std::equal(std::begin(defence), std::end(defence), std::begin(Game().m_nDefense)));
    EXPECT_TRUE(std::equal(&matchups[0][0], &matchups[0][0] + 18, &doc.m_nOnCourtPosition[0][0]));

    fw::SetModalScript(Drive<CDefenseDlg>([&](CDefenseDlg& dlg) {
        edit(dlg);
        dlg.PressButton(fw::IDOK);
    }));
    EXPECT_TRUE(View().OnCmdMsg(Command(CKorView::kDefense)));
    // The SG is place 2 and the home defence starts after the visitors' five entries: 5 + 2 = 7.
    EXPECT_EQ(Game().m_nDefense[7], 4);   // the home defence on the SG
    EXPECT_EQ(Game().m_nDefense[8], 2);   // unchanged
    EXPECT_EQ(Game().m_nDefense[1], -1);  // no choice comes back as -1
    // Index is the attacker's slot, value the defender's. Trading rows 0 and 2 turns 1 2 3 4 5
    // into 3 2 1 4 5; trading rows 1 and 0 then gives 2 3 1 4 5.
    const int guards[6] = {0, 2, 3, 1, 4, 5};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(game_step::DefenderSlot(doc, 2, i), guards[i]) << i;
    EXPECT_TRUE(std::equal(std::begin(homeFive), std::end(homeFive), std::begin(doc.m_nOnCourt[2])));
    EXPECT_TRUE(std::equal(std::begin(visitorFive), std::end(visitorFive), std::begin(doc.m_nOnCourt[1])));
}

TEST_F(CoachingDialogsTest, DefenseReportRowsNameThePlayerAndHisLeagueSlot)
{
    View().m_nBallSide = 2;  // the visitors defend: attackers are the home side
    fw::SetModalScript(Drive<CDefenseDlg>([&](CDefenseDlg& dlg) {
        int player = 0, team = -1;
        // Report rows count from 0, so row 1 is slot 2, the home SG. Player and team come back
        // through the last two arguments, and the return value says whether the row names anyone.
        ASSERT_TRUE(dlg.RatingRowPlayer(CDefenseDlg::kOffenseRatings, 1, player, team));
        EXPECT_EQ(player, Doc().m_nOnCourt[2][2]);
        EXPECT_EQ(team, Game().m_nHomeTeam);
        // The league is searched by team and name. Home players start at 16 in the game but at 1
        // in their team, hence the 15: player 17 is slot 2. The visitors' numbers need no shift.
        EXPECT_EQ(CDefenseDlg::LeagueSlot(Doc().m_League.players.get(), team, Game().m_pPlayers[player].GetName()),
                  player - 15);
        ASSERT_TRUE(dlg.RatingRowPlayer(CDefenseDlg::kDefenseRatings, 4, player, team));
        // The defence report lists men in the order of the attackers they guard, so row 4 is
        // whoever takes the attacker in slot 5, not simply the defending centre.
        EXPECT_EQ(player, Doc().m_nOnCourt[1][dlg.DefenderOf(1, 5)]);
        EXPECT_EQ(team, Game().m_nVisitorTeam);
        EXPECT_EQ(CDefenseDlg::LeagueSlot(Doc().m_League.players.get(), team, Game().m_pPlayers[player].GetName()),
                  player);
        // One row before the first and one after the fifth are both turned down.
        for (int row : {-1, 5})
            EXPECT_FALSE(dlg.RatingRowPlayer(CDefenseDlg::kOffenseRatings, row, player, team)) << row;
        // A name not found, a team number outside the league and a missing player list all give 0,
        // which is no slot because slots start at 1.
        EXPECT_EQ(CDefenseDlg::LeagueSlot(Doc().m_League.players.get(), 0, "Nobody Here"), 0);
        EXPECT_EQ(CDefenseDlg::LeagueSlot(Doc().m_League.players.get(), 40, Game().m_pPlayers[1].GetName()), 0);
        EXPECT_EQ(CDefenseDlg::LeagueSlot(nullptr, 0, Game().m_pPlayers[1].GetName()), 0);
        dlg.PressButton(fw::IDCANCEL);
    }));
    View().OnDefense();
}

// ---- Call Timeout ------------------------------------------------------------------------------

TEST(TimeoutTables, WhoMayCallAndWhatIsTaken)
{
    fw::StartToolkitForTests();
    struct Case {
        const char* what;
        int deadBall, ball, press, shortBox;
        int full, shorts;  // the caller's counts
        bool visitorOn, homeOn;
        int flag;  // the just-called flag set, -1 none
    };
    // In live play only the side with the ball has its button; in a stoppage both do. Having none
    // left of the chosen kind does not switch a button off, as the two rows with flag -1 and both
    // buttons on show.
    const Case cases[] = {
        {"live, visitor's ball", 0, 1, CTimeoutDlg::kVisitor, 0, 7, 1, true, false, CGameEngine::kVisitorFull},
        {"live, home's ball", 0, 2, CTimeoutDlg::kHome, 1, 3, 1, false, true, CGameEngine::kHomeShort},
        {"stoppage", 1, 2, CTimeoutDlg::kVisitor, 1, 3, 1, true, true, CGameEngine::kVisitorShort},
        {"no 20-second left", 1, 1, CTimeoutDlg::kHome, 1, 4, 0, true, true, -1},
        {"no full left", 1, 1, CTimeoutDlg::kVisitor, 0, 0, 1, true, true, -1},
        {"the other side in live play", 0, 1, CTimeoutDlg::kHome, 0, 7, 1, true, false, -1},
    };
    for (const Case& c : cases) {
        CTimeoutDlg dlg;
        dlg.m_strVisitorName = "Gulls";
        dlg.m_strHomeName = "Rangers";
        const int t = c.press == CTimeoutDlg::kVisitor ? 0 : 1;
        // The side that isn't calling keeps 7 and 1, and the caller's own counts are written over
        // these in the next two lines.
        dlg.m_nFullTimeouts[0] = dlg.m_nFullTimeouts[1] = 7;
        dlg.m_nShortTimeouts[0] = dlg.m_nShortTimeouts[1] = 1;
        dlg.m_nFullTimeouts[t] = c.full;
        dlg.m_nShortTimeouts[t] = c.shorts;
        dlg.m_bDeadBall = c.deadBall;
        dlg.m_nBallSide = c.ball;
        // Every field is filled in before this call, since the label and the state of the buttons
        // are checked right after it.
        ASSERT_TRUE(dlg.Create()) << c.what;
        EXPECT_EQ(dlg.GetDlgItemText(CTimeoutDlg::kVisitor), Format("Gulls timeouts remaining:  %d-FULL  %d-20 second",
                                                                    dlg.m_nFullTimeouts[0], dlg.m_nShortTimeouts[0]))
            << c.what;
        EXPECT_EQ(dlg.GetDlgItem(CTimeoutDlg::kVisitor)->IsWindowEnabled(), c.visitorOn) << c.what;
        EXPECT_EQ(dlg.GetDlgItem(CTimeoutDlg::kHome)->IsWindowEnabled(), c.homeOn) << c.what;
        // The box decides between the two kinds, so it must be ticked before the team's button,
        // which takes the time-out and closes the dialog at once.
        if (c.shortBox)
            dlg.Item<fw::Button>(CTimeoutDlg::kShortTimeout).Click();
        dlg.PressButton(c.press);
        const bool pressable = c.press == CTimeoutDlg::kVisitor ? c.visitorOn : c.homeOn;
        // A live button ends the dialog with IDOK even if nothing could be taken; a dead one
        // leaves it open with 0. The caller therefore has to look at the flags, not at the result.
        EXPECT_EQ(dlg.GetResult(), pressable ? fw::IDOK : 0) << c.what;
        // Exactly one of the four flags may be set. With -1 no index matches, so all four must
        // stay clear.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(dlg.m_bTimeoutJustCalled[k], k == c.flag) << c.what << " flag " << k;
        const bool taken = c.flag >= 0;
        EXPECT_EQ(dlg.m_nFullTimeouts[t], c.full - (taken && !c.shortBox ? 1 : 0)) << c.what;
        EXPECT_EQ(dlg.m_nShortTimeouts[t], c.shorts - (taken && c.shortBox ? 1 : 0)) << c.what;
        if (taken) {
            EXPECT_FALSE(dlg.GetDlgItem(c.press)->IsWindowEnabled()) << c.what;
        }
        dlg.DestroyWindow();
    }
}

TEST_F(CoachingDialogsTest, ATimeOutRestsEveryoneOnceBetweenTwoSteps)
{
    Game().m_bDeadBall = true;
    auto full = [&](int p) { return game_terms::FullEnergy(Game().m_pRatings[p]); };
    // A full time-out gives back 50 points but never more than a player's own full energy: 30
    // below full ends at full, not 20 above it.
    Game().m_pLines[3].energy = full(3) - 30;
    Game().m_pLines[20].energy = -200;
    Game().m_pLines[7].energy = full(7);
    // The energies were written straight into the lines, so the engine is told before its fatigue
    // factor is read. For -200 the factor is (100 - 6.67) / 100, about 0.933.
    Game().EnergyChanged();
    EXPECT_DOUBLE_EQ(Game().FatigueFactor(20), (100 - 200 / 30.0) / 100);
    int runs = 0;
    fw::SetModalScript(Drive<CTimeoutDlg>(
        [&](CTimeoutDlg& dlg) {
            EXPECT_EQ(HelpTopicOf(dlg), CTimeoutDlg::kHelpTopic);
            Picture(dlg, "call-timeout");
            dlg.PressButton(CTimeoutDlg::kHome);
        },
        &runs));
    EXPECT_TRUE(View().OnCmdMsg(Command(CKorView::kTimeOut)));
    EXPECT_EQ(Game().m_nFullTimeouts[1], 6);
    EXPECT_TRUE(Game().m_bTimeoutJustCalled[CGameEngine::kHomeFull]);
    EXPECT_EQ(Game().m_pLines[3].energy, full(3));
    // The rested value is -200 + 50 = -150, and 150 / 30 = 5 percent gives the factor 0.95 checked
    // next.
    EXPECT_EQ(Game().m_pLines[20].energy, -150);
    EXPECT_EQ(Game().FatigueFactor(20), 0.95);  // what the draws read: the rested energy's
    EXPECT_EQ(Game().m_pLines[7].energy, full(7));
    EXPECT_TRUE(Game().m_bTimeoutCalled);
    // Substitutions are open now, also in live play.
    Game().m_bDeadBall = false;
    fw::SetModalScript(Drive<CSubstituteDlg>([&](CSubstituteDlg& dlg) {
        EXPECT_TRUE(dlg.Item<fw::ListBox>(CSubstituteDlg::kLineup).IsWindowEnabled());
        dlg.PressButton(fw::IDCANCEL);
    }));
    View().OnSubstitute();

    // No second time-out before the next step.
    fw::SetModalScript(Drive<CTimeoutDlg>([&](CTimeoutDlg& dlg) { dlg.PressButton(CTimeoutDlg::kVisitor); }, &runs));
    View().OnTimeOut();
    // The counter has not moved: the dialog was not even opened, though a script was waiting for
    // it.
    EXPECT_EQ(runs, 1);
    // The next step of play clears the flag, and with it the bar on another time-out.
    View().PlayPossession();
    EXPECT_FALSE(Game().m_bTimeoutCalled);

    // A 20-second one: +20.
    Game().m_bDeadBall = true;
    // Far enough below full that the whole gain shows: -200 + 20 = -180.
    Game().m_pLines[20].energy = -200;
    fw::SetModalScript(Drive<CTimeoutDlg>(
        [&](CTimeoutDlg& dlg) {
            dlg.Item<fw::Button>(CTimeoutDlg::kShortTimeout).Click();
            dlg.PressButton(CTimeoutDlg::kVisitor);
        },
        &runs));
    View().OnTimeOut();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Game().m_pLines[20].energy, -180);
    EXPECT_EQ(Game().m_nShortTimeouts[0], 0);
}

TEST_F(CoachingDialogsTest, CommandsNeedAGameAndHelpTopicsAreRegistered)
{
    for (int topic : {CSubstituteDlg::kHelpTopic, CDefenseDlg::kHelpTopic, CTimeoutDlg::kHelpTopic})
        EXPECT_NE(fw::FindHelpTopic(topic), nullptr) << topic;
    for (int id : {int(ID_SUBSTITUTE), int(CKorView::kSubstitute), int(CKorView::kDefense)}) {
        fw::CmdUI on(id);
        View().OnUpdateCmdUI(on);
        // A command is only off if a handler has said so. Without m_bEnableSet nothing was said,
        // and it counts as available.
        EXPECT_FALSE(on.m_bEnableSet && !on.m_bEnabled) << id;
    }
    View().OnExitGame();
    int runs = 0;
    fw::SetModalScript([&](fw::Dialog&) {
        ++runs;
        return int(fw::IDCANCEL);
    });
    for (int id : {int(ID_SUBSTITUTE), int(CKorView::kSubstitute), int(CKorView::kDefense)}) {
        fw::CmdUI off(id);
        View().OnUpdateCmdUI(off);
        // The stricter form of the check above: the command must have been switched off expressly,
        // not just left alone.
        EXPECT_TRUE(off.m_bEnableSet && !off.m_bEnabled) << id;
        // Sent although the command is off, because a handler may be reached in other ways.
        // Without a game it must return before it opens a dialog, which the counter proves at the
        // end.
        View().OnCmdMsg(Command(id));
    }
    View().OnTimeOut();
    EXPECT_EQ(runs, 0);
}

// ---- A coached game ----------------------------------------------------------------------------

// Both sides coached by the user, who substitutes, changes defences and calls time-outs at
// random moments: the game's own rules still hold after every step.
TEST(CoachedGame, ScriptedCoachingKeepsTheGameWhole)
{
    fw::StartToolkitForTests();
    GameFixture f(2);
    f.Pair(0, 1);
    ASSERT_TRUE(f.SetUp(4242));
    CKorDoc& doc = f.Doc();
    CKorView& view = f.View();
    // With the automatic substitutions off on both sides, lineup changes are left to the dialogs
    // and the script below.
    doc.m_bVisitorAutoSubs = doc.m_bHomeAutoSubs = 0;
    // The C++ standard fixes the numbers this generator yields for a seed. Taking remainders, and
    // not a library distribution, keeps the choices the same on every platform, so a failing step
    // can be repeated.
    std::mt19937 pick(77);
    auto chance = [&](int percent) { return int(pick() % 100) < percent; };
    // These counts show at the end that the coaching really happened; a game in which every dialog
    // was ignored would pass the other checks too.
    int substitutions = 0, timeouts = 0, defences = 0, refusals = 0;
    ScriptedPrompt prompt;

    // One script answers all three dialogs. A pointer cast gives null for the wrong type, so the
    // chain finds out which one was opened.
    fw::SetModalScript([&](fw::Dialog& d) {
        EXPECT_TRUE(d.Create());
        if (auto* sub = dynamic_cast<CSubstituteDlg*>(&d)) {
            for (int side : {1, 2}) {
                sub->PressButton(side == 1 ? CSubstituteDlg::kVisitor : CSubstituteDlg::kHome);
                auto& roster = sub->Item<fw::ListBox>(CSubstituteDlg::kRoster);
                auto& lineup = sub->Item<fw::ListBox>(CSubstituteDlg::kLineup);
                // Whoever stands disqualified goes out; now and then a fresh player comes in.
                for (int s = 0; s < 5; ++s) {
                    const int p = sub->m_nOnCourt[side - 1][s];
                    // A disqualified man is always replaced, and the chance is drawn only for the
                    // others. Adding or moving a draw shifts every later choice in the game.
                    if (!CSubstituteDlg::Disqualified(sub->m_lines[p]) && !chance(15))
                        continue;
                    lineup.UserSelect(s);
                    const int tries = roster.GetCount();
                    // A random row may name someone who is refused, for instance a player already
                    // on court, so it is tried again until the slot changes. The number of tries
                    // is limited, since in live play no double click can succeed.
                    for (int k = 0; k < tries && sub->m_nOnCourt[side - 1][s] == p; ++k)
                        roster.UserDoubleClick(int(pick() % unsigned(tries)));
                    // The comparison adds 1 only when the slot really has another man.
                    substitutions += sub->m_nOnCourt[side - 1][s] != p;
                }
            }
            sub->PressButton(chance(85) ? fw::IDOK : fw::IDCANCEL);
            // Cancel gives a result at once, so 0 here can only be an OK that was refused. The
            // dialog must then be cancelled, as it is still open.
            if (sub->GetResult() == 0) {
                ++refusals;
                sub->PressButton(fw::IDCANCEL);
            }
        } else if (auto* def = dynamic_cast<CDefenseDlg*>(&d)) {
            auto& players = def->Item<fw::ListBox>(CDefenseDlg::kPlayerList);
            auto& defenders = def->Item<fw::ListBox>(CDefenseDlg::kDefenderList);
            players.UserSelect(int(pick() % 5));
            defenders.UserDoubleClick(int(pick() % 5));
            // Since C++17 the object of a call is evaluated before its arguments, so the box is
            // drawn first and its choice second on every compiler.
            def->Item<fw::ComboBox>(CDefenseDlg::kAssignment1 + int(pick() % 5)).UserSelect(int(pick() % 5));
            def->PressButton(fw::IDOK);
            ++defences;
        } else if (auto* to = dynamic_cast<CTimeoutDlg*>(&d)) {
            if (chance(40))
                to->Item<fw::Button>(CTimeoutDlg::kShortTimeout).Click();
            // The side is picked without asking whether its button is on, so the refusal in live
            // play is exercised as well.
            to->PressButton(chance(50) ? CTimeoutDlg::kVisitor : CTimeoutDlg::kHome);
            if (to->GetResult() == 0)
                to->PressButton(fw::IDCANCEL);  // the button was off: the dialog is still open
        }
        const int result = d.GetResult();
        d.DestroyWindow();
        return result == 0 ? int(fw::IDCANCEL) : result;
    });

    int steps = 0;
    // Three ways out: the game ends, a side can no longer field five, or 2000 steps pass. Only the
    // first is a success, which the assertion after the loop demands; the limit keeps a stuck game
    // from running forever.
    while (!view.m_bGameOver && doc.m_bTeamsLocked == 1 && steps < 2000) {
        if (chance(8)) {
            // Only the drop in the total of both sides and both kinds is counted, because the
            // dialog may also end without a time-out taken.
            const int before = doc.m_pGameEngine->m_nFullTimeouts[0] + doc.m_pGameEngine->m_nFullTimeouts[1] +
                               doc.m_pGameEngine->m_nShortTimeouts[0] + doc.m_pGameEngine->m_nShortTimeouts[1];
            view.OnTimeOut();
            const CGameEngine& g = *doc.m_pGameEngine;
            timeouts +=
                before - (g.m_nFullTimeouts[0] + g.m_nFullTimeouts[1] + g.m_nShortTimeouts[0] + g.m_nShortTimeouts[1]);
        }
        if (chance(8))
            view.OnSubstitute();
        if (chance(3))
            view.OnDefense();
        view.PlayPossession();
        ++steps;
        const CGameEngine& g = *doc.m_pGameEngine;
        for (int side = 1; side <= 2; ++side)
            for (int s = 1; s <= 5; ++s) {
                // After each step all ten on court must be fit to play and no man may hold two
                // slots of his side, whoever made the last change.
                const int p = doc.m_nOnCourt[side][s];
                ASSERT_FALSE(CSubstituteDlg::Disqualified(g.m_pLines[p])) << "step " << steps;
                for (int t = s + 1; t <= 5; ++t)
                    ASSERT_NE(p, doc.m_nOnCourt[side][t]) << "step " << steps;
            }
        for (int p = 1; p <= 30; ++p) {
            // Numbers without a name are empty places in a squad. For the others, rest on the
            // bench and in time-outs must never lift the energy above full.
            if (!g.m_pPlayers[p].GetName().empty()) {
                ASSERT_LE(g.m_pLines[p].energy, game_terms::FullEnergy(g.m_pRatings[p])) << "step " << steps;
            }
        }
    }
    ASSERT_TRUE(view.m_bGameOver);
    const CGameEngine& g = *doc.m_pGameEngine;
    // Four quarters of 720 seconds make 2880 and each overtime adds 300. A finished game stands at
    // period 5 without overtime, so period 6 means 2880 + 300 = 3180.
    const int elapsed = 2880 + 300 * (g.GetPeriod() - 5);
    for (int side = 1; side <= 2; ++side) {
        int seconds = 0;
        // Fourteen numbers a side, 1 to 14 and 16 to 29. Five men are on court at every moment, so
        // their seconds add up to five times the clock: 14400 without overtime. A substitution
        // that lost or doubled minutes would break this sum.
        for (int p = side == 1 ? 1 : 16, k = 0; k < 14; ++p, ++k)
            seconds += g.m_pLines[p].seconds;
        EXPECT_EQ(seconds, 5 * elapsed) << side;
    }
    EXPECT_GT(substitutions, 5);
    EXPECT_GE(timeouts, 3);
    EXPECT_GT(defences, 3);
    // The script replaces every disqualified man before it presses OK, so the dialog never has a
    // reason to refuse.
    EXPECT_EQ(refusals, 0);
}

// ---- Over the real screen ----------------------------------------------------------------------

TEST(CoachingScreen, TimeOutStaysOffUntilTheNextStepAndTheDialogsShowOverTheGame)
{
    fw::StartToolkitForTests();
    // Registered before the frame is loaded, which takes its layout from the resource
    // IDR_MAINFRAME.
    RegisterAppResources();
    fw::SetScreenSizeForTests(1024, 768);
    LeagueFixture league{4};
    league.RoundRobin(2);
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    auto frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    doc->SetView(view.get());
    ASSERT_TRUE(view->Create(frame.get()));
    // The league's files were written above and are read back here, once view and document know
    // each other.
    ASSERT_TRUE(league.LoadInto(*doc));
    doc->m_onCourtController[0] = TeamController::User;
    // A player of the user's side who fouls out or is hurt meanwhile: the user cancels.
    fw::SetModalScript([](fw::Dialog&) { return int(fw::IDCANCEL); });
    // The first Play only sets the game up; the thirty that follow are steps of play.
    view->OnPlay();  // set-up
    ASSERT_EQ(doc->m_bTeamsLocked, 1);
    for (int step = 0; step < 30; ++step)
        view->OnPlay();
    if (std::getenv("KOR_SCREENSHOT_DIR")) {
        // The frame is shown only when pictures are wanted, and the waiting messages are handled
        // first so that it is painted before it is grabbed.
        frame->ShowWindow(fw::SW_SHOW);
        fw::PumpMessages();
    }
    fw::Wnd& timeOut = *view->GetDlgItem(CKorView::kTimeOut);
    ASSERT_TRUE(timeOut.IsWindowEnabled());

    // The home lineup list's SF row chooses the home team and its slot for the substitutes.
    auto& homeList = *dynamic_cast<CFullRowListCtrl*>(view->GetDlgItem(CKorView::kHomeMatchups));
    // On the screen row 0 is "Auto", so the SF is row 3. The dialog's lineup has no such row and
    // shows him as row 2.
    homeList.UserClickItem(3);
    fw::SetModalScript(Drive<CSubstituteDlg>([&](CSubstituteDlg& dlg) {
        EXPECT_EQ(dlg.m_nStartSide, 2);
        EXPECT_EQ(dlg.Item<fw::ListBox>(CSubstituteDlg::kLineup).GetCurSel(), 2);
        Picture(dlg, "substitute-over-game");
        dlg.PressButton(fw::IDOK);
    }));
    view->OnCmdMsg(Command(ID_SUBSTITUTE));
    // The side with the ball is back on "Auto".
    auto& ballList = *dynamic_cast<CFullRowListCtrl*>(
        view->GetDlgItem(view->m_nBallSide == 1 ? CKorView::kVisitorMatchups : CKorView::kHomeMatchups));
    // The row chosen for the substitution must not stay behind, or it would go on steering later
    // choices for the side with the ball.
    EXPECT_EQ(ballList.GetNextItem(-1, fw::LVIS_SELECTED), 0);

    fw::SetModalScript(Drive<CDefenseDlg>([&](CDefenseDlg& dlg) {
        Picture(dlg, "defense-over-game");
        dlg.PressButton(fw::IDOK);
    }));
    view->OnCmdMsg(Command(CKorView::kDefense));

    // In a dead ball both sides may call, so the visitors' button works whichever team has the
    // ball.
    doc->m_pGameEngine->m_bDeadBall = true;
    fw::SetModalScript(Drive<CTimeoutDlg>([&](CTimeoutDlg& dlg) {
        Picture(dlg, "timeout-over-game");
        dlg.PressButton(CTimeoutDlg::kVisitor);
    }));
    view->OnCmdMsg(Command(CKorView::kTimeOut));
    // The screen's own button goes off right after the time-out and comes back with the next step,
    // matching the rule that there is one time-out between two steps.
    EXPECT_FALSE(timeOut.IsWindowEnabled());
    view->OnPlay();
    EXPECT_TRUE(timeOut.IsWindowEnabled());
    Picture(*frame, "coached-game-screen");
    fw::SetModalScript(nullptr);
    // Taken down by hand, view first and document last, because the view was given the frame as
    // its parent and a pointer to the document. It also makes sure no window is left when the
    // screen size is changed below.
    view.reset();
    frame.reset();
    doc.reset();
    fw::SetScreenSizeForTests(0, 0);
}

}  // namespace
