/*
 * Drives the dialog in which a computer-run team proposes a trade to the user, from the attempt
 * that opens it to the rosters and transaction log it leaves behind. The fixture builds a
 * four-team league and scripts the random draws so that one attempt reaches a known swap. A modal
 * script stands in for the user: it receives the dialog, checks what it shows and returns the
 * answer the engine acts on. Random draws, prompts and modal script must be in place before the
 * attempt starts. The last test checks the text of draft pick rows without a dialog.
 */
#include "seasondialogs/SeasonDialogsFixture.h"

#include "EngineFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/ScriptedRandom.h"
#include "transactions/TradeProposalDlg.h"

#include <gtest/gtest.h>

namespace {

class TradeProposal : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        engine = NewEngine(fixture, 4);
        // Team 1 is the user's and wants offers; team 2 is a copy of it whose slot 3 is an old
        // man, so that trading him for team 1's slot 3 is a small gain for team 2.
        engine->m_onCourtController[0] = engine->m_offCourtController[0] = TeamController::User;
        engine->m_bPlayerControlled[0] = true;
        // Team 2's slots take over every field of team 1's players and then get their own name and
        // id back. Without those two a player could not be told from his twin when the tests look
        // for him.
        for (int s = 1; s <= 14; ++s) {
            CPlayer& copy = engine->RosterPlayer(2, s);
            const std::string name = copy.fullName;
            const int id = copy.id;
            copy = engine->RosterPlayer(1, s);
            copy.fullName = name;
            copy.id = id;
        }
        engine->RosterPlayer(2, 3).age = 34;
        // The flags count teams from 0 while RosterPlayer counts them from 1, so this is team 1.
        offers[0] = true;
    }
    // One attempt with team 2 offering its slot 3 for team 1's slot 3; `answer` runs the dialog.
    // The draw makes the proposing team the attempt's second team, or with `proposerFirst` its
    // first.
    int Attempt(std::function<int(CTradeProposalDlg&)> answer, bool proposerFirst = false)
    {
        ScriptedRandom r;
        // Both branches script the same two values in opposite order, so the same pair of teams
        // meets either way.
        if (proposerFirst)
            r.Int(4, 1).Int(4, 2);
        else
            r.Int(4, 2).Int(4, 1);
        // The closing draws of 3 out of 14 choose slot 3 on both rosters.
        r.Int(2, 1).Int(2, 1).Int(4, 2).Int(4, 2).Int(14, 3).Int(14, 3);
        int shown = 0;
        // The reference cast throws std::bad_cast if a dialog of another kind opens, so `answer`
        // can rely on the type.
        ModalScript script([&](fw::Dialog& d) {
            ++shown;
            return answer(dynamic_cast<CTradeProposalDlg&>(d));
        });
        const int result = engine->ComputerTrade(offers);
        // With no dialog shown, the checks inside `answer` would be skipped unnoticed; this makes
        // that a failure.
        EXPECT_EQ(shown, 1);
        return result;
    }

    // Declared before the engine so that it is destroyed after it.
    LeagueFixture fixture{4};
    std::unique_ptr<CTransactionEngine> engine;
    bool offers[32] = {};
};

}  // namespace

TEST_F(TradeProposal, ShowsTheOfferAndExecutesItOnlyWhenAccepted)
{
    // The ids are read now because the trade changes who sits in slot 3.
    const int given = engine->RosterPlayer(1, 3).id;
    const int taken = engine->RosterPlayer(2, 3).id;
    const std::string takenName = engine->RosterPlayer(2, 3).fullName;
    ScriptedPrompt prompt;
    // The answers are used up in order: the first OK press meets No, the second meets Yes.
    prompt.Answer(IdNo);
    prompt.Answer(IdYes);
    const int result = Attempt([&](CTradeProposalDlg& dlg) {
        EXPECT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.GetWindowText(), "Trade Proposal");
        EXPECT_EQ(dlg.GetDlgItemText(CTradeProposalDlg::kHeadline),
                  "The " + engine->m_strTeamNames[1] + " propose a trade");
        // The proposing team on the left.
        EXPECT_EQ(dlg.GetDlgItemText(CTradeProposalDlg::kSide1Name), engine->m_strTeamNames[1]);
        EXPECT_EQ(dlg.GetDlgItemText(CTradeProposalDlg::kSide2Name), engine->m_strTeamNames[0]);
        EXPECT_EQ(dlg.m_listSide2Offered.GetItemCount(), 1);
        EXPECT_EQ(dlg.m_listSide1Offered.GetItemText(0, 1), takenName);
        EXPECT_EQ(dlg.m_listSide1Offered.GetItemText(0, 2), "34");
        EXPECT_EQ(dlg.m_listSide1Roster.GetItemCount(), 14);
        EXPECT_EQ(dlg.m_listSide2Roster.GetItemCount(), 14);
        EXPECT_FALSE(dlg.GetDlgItem(CTradeProposalDlg::kSide1Report)->IsWindowVisible());
        Screenshot(dlg, "trade_proposal");
        dlg.PressButton(fw::IDOK);  // No: the dialog stays
        // A result of 0 means that the refused confirmation did not end the dialog.
        EXPECT_EQ(dlg.GetResult(), 0);
        dlg.PressButton(fw::IDOK);
        // Read before the window is destroyed, then handed to the engine as the outcome of the
        // modal run.
        const int answer = dlg.GetResult();
        dlg.DestroyWindow();
        return answer;
    });
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{"Are you sure you want to accept the trade?",
                                                      "Are you sure you want to accept the trade?"}));
    EXPECT_EQ(result, 0);
    // Counts matches instead of stopping at the first, so a player left in two slots would give 2.
    auto holds = [&](int team, int id) {
        int found = 0;
        for (int s = 1; s <= 14; ++s)
            found += engine->RosterPlayer(team, s).id == id ? 1 : 0;
        return found;
    };
    EXPECT_EQ(holds(1, taken), 1);
    EXPECT_EQ(holds(2, given), 1);
    EXPECT_TRUE(offers[0]);
    // One log record for each side of the trade.
    EXPECT_EQ(CTransactionLog::ReadCount(fixture.Path(".tra")), 2);
}

TEST_F(TradeProposal, TheProposingTeamIsOnTheLeftWhicheverWayTheAttemptDrewThem)
{
    // Copies, not references, so the expected names do not depend on later changes to the roster.
    const CPlayer given = engine->RosterPlayer(1, 3);
    const CPlayer taken = engine->RosterPlayer(2, 3);
    // Both rounds share one engine; the first ends in a cancel, so the second finds the same
    // rosters.
    for (const bool proposerFirst : {false, true}) {
        SCOPED_TRACE(proposerFirst);
        ScriptedPrompt prompt;
        Attempt(
            [&](CTradeProposalDlg& dlg) {
                EXPECT_TRUE(dlg.Create());
                EXPECT_EQ(dlg.GetDlgItemText(CTradeProposalDlg::kSide1Name), engine->m_strTeamNames[1]);
                EXPECT_EQ(dlg.GetDlgItemText(CTradeProposalDlg::kSide2Name), engine->m_strTeamNames[0]);
                EXPECT_EQ(dlg.m_listSide1Offered.GetItemText(0, 1), taken.fullName);
                EXPECT_EQ(dlg.m_listSide2Offered.GetItemText(0, 1), given.fullName);
                // Rows count from 0, so row 2 is roster slot 3.
                EXPECT_EQ(dlg.m_listSide1Roster.GetItemText(2, 1), taken.fullName);
                EXPECT_EQ(dlg.m_listSide2Roster.GetItemText(2, 1), given.fullName);
                // Team indexes in the dialog count from 0: 1 is team 2.
                EXPECT_EQ(dlg.m_nSide1Team, 1);
                EXPECT_EQ(dlg.m_nProposingTeam, 1);
                dlg.DestroyWindow();
                // The answer is returned without pressing a button, so no confirmation is asked.
                return int(fw::IDCANCEL);
            },
            proposerFirst);
    }
}

TEST_F(TradeProposal, DeclineChangesNothing)
{
    // A full copy of the league, against which the ids are compared after the refusal.
    const auto before = std::make_unique<CLeagueData>(engine->m_League);
    ScriptedPrompt prompt;
    const int result = Attempt([&](CTradeProposalDlg& dlg) {
        EXPECT_TRUE(dlg.Create());
        dlg.PressButton(fw::IDCANCEL);
        const int answer = dlg.GetResult();
        dlg.DestroyWindow();
        return answer;
    });
    EXPECT_EQ(prompt.texts, std::vector<std::string>{"Are you sure you want to decline the trade?"});
    EXPECT_EQ(result, 1);
    for (int n = 1; n <= kLastStoredFreeAgent; ++n)
        ASSERT_EQ(engine->m_League.players[n].id, before->players[n].id) << n;
    EXPECT_EQ(CTransactionLog::ReadCount(fixture.Path(".tra")), 0);
}

TEST(TradeProposalRows, PicksShowTheirYearRoundAndForeignTeam)
{
    std::string names[kTeamTableSize];
    for (int t = 0; t < 10; ++t)
        names[t] = "Team" + std::to_string(t + 1);
    // 1104 reads as season 1, round 1, team 04. Season 1 is the current one, and a pick that
    // belongs to team 4 itself names no foreign team.
    EXPECT_EQ(CTradeProposalDlg::PickRow(1104, 2001, 4, names), (ProposalRow{"", "2001 round 1", "", "", ""}));
    // Season 3 counted from 2001 is 2003, and team 07 is not team 4, so its name is shown.
    EXPECT_EQ(CTradeProposalDlg::PickRow(3207, 2001, 4, names), (ProposalRow{"", "2003 round 2", "Team7", "", ""}));
    // The round digit is 0, so the row stays empty, as it does for a pick of 0.
    EXPECT_EQ(CTradeProposalDlg::PickRow(1004, 2001, 4, names), ProposalRow{});
    EXPECT_EQ(CTradeProposalDlg::PickRow(0, 2001, 4, names), ProposalRow{});
}
