/*
 * Drives the Trade/Sign dialog and its Find Players dialog as a user would, with scripted clicks
 * and scripted answers to message boxes, on a loaded four-team league. Most tests go through the
 * document's menu command, so that what OK keeps or Cancel undoes can be read back from the
 * document, the transaction log and the pick file. The others create a dialog directly to look at
 * its buttons or lists. The expected message texts are compared in order, so a prompt too many or
 * too few fails the test as well.
 */
#include "seasondialogs/SeasonDialogsFixture.h"

#include "EngineFixture.h"
#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "support/ListTexts.h"
#include "support/ScriptedPrompt.h"
#include "transactions/FindPlayersDlg.h"
#include "transactions/TradeDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Runs Rosters/Trade/Sign of the document with `body` driving the dialog; nested Find Players
// dialogs go to `find`.
int RunTradeSign(CKorDoc& doc, const std::function<void(CTradeDlg&)>& body,
                 const std::function<int(CFindPlayersDlg&)>& find = nullptr)
{
    // Stays -1 if the command never opens the dialog, so that no expected result can match by
    // accident.
    int result = -1;
    ModalScript script([&](fw::Dialog& d) {
        // Find Players opens while the trade dialog is still running, so this same script is
        // called again for it. It has to be recognised first, because the reference cast below
        // throws for a dialog of another type.
        if (auto* f = dynamic_cast<CFindPlayersDlg*>(&d)) {
            EXPECT_TRUE(f->Create());
            const int answer = find ? find(*f) : fw::IDCANCEL;
            f->DestroyWindow();
            return answer;
        }
        // The body presses the buttons itself. The result is read before the window goes and is
        // handed back as the modal answer; it is 0 if the body never closed the dialog.
        auto& dlg = dynamic_cast<CTradeDlg&>(d);
        EXPECT_TRUE(dlg.Create());
        body(dlg);
        result = dlg.GetResult();
        dlg.DestroyWindow();
        return result;
    });
    // The whole dialog runs inside this call, so the references captured by the script are still
    // alive while it is used.
    EXPECT_TRUE(doc.OnCmdMsg(CommandOf(ID_ROSTERS_TRADE_SIGN)));
    return result;
}

std::vector<std::string> Column(const fw::ListCtrl& list, int column)
{
    std::vector<std::string> out;
    for (int r = 0; r < list.GetItemCount(); ++r)
        out.push_back(list.GetItemText(r, column));
    return out;
}

// An entry with an empty name is a free place, so the names are counted and not the entries.
int NamedFreeAgents(const CLeagueData& league)
{
    int n = 0;
    for (int k = kFirstFreeAgent; k <= kLastStoredFreeAgent; ++k)
        n += league.players[k].fullName.empty() ? 0 : 1;
    return n;
}

class TradeDlgTest : public DialogTest {
protected:
    // Teams 1 and 2 belong to the user and the other two stay with the computer. The tests rely on
    // this: a trade between the first two needs no computer's consent, and team 3 can refuse.
    void SetUp() override
    {
        DialogTest::SetUp();
        f.doc->m_offCourtController[0] = TeamController::User;
        f.doc->m_offCourtController[1] = TeamController::User;
    }
    LoadedLeague f{4};
};

}  // namespace

TEST_F(TradeDlgTest, TradeSignAndReleaseKeptWithOkSurviveSaveAndLoad)
{
    // A reference to the document's own league, so the checks after OK see the result and not the
    // state before the dialog.
    const CLeagueData& league = f.doc->m_League;
    // A multiset also notices a player who is there twice, which a plain set of ids would hide.
    const std::multiset<int> ids = LeagueIds(league);
    const int agents = NamedFreeAgents(league);
    // Copied now, because the trade will put somebody else into this slot.
    const int incoming = league.players[15 + 1].id;  // team 2's slot 1
    // OK writes the pick file even when no pick moved.
    WriteWholeFile(f.doc->LeaguePath(".own"), std::string(ReadWholeFile(f.doc->LeaguePath(".own")).size(), ' '));
    ScriptedPrompt prompt;
    const int result = RunTradeSign(*f.doc, [&](CTradeDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "Trade Sign and Release Players");
        EXPECT_EQ(dlg.m_comboSide[0].GetCount(), 4);
        // Both sides on the first user team: nothing can be put in.
        EXPECT_FALSE(dlg.GetDlgItem(CTradeDlg::kSide1AddPlayer)->IsWindowEnabled());
        // Index 1 is team 2. Only with two different teams can players or picks be added.
        dlg.m_comboSide[1].UserSelect(1);
        EXPECT_TRUE(dlg.GetDlgItem(CTradeDlg::kSide2AddPick)->IsWindowEnabled());
        EXPECT_EQ(dlg.m_listRoster[1].GetItemCount(), 14);
        EXPECT_EQ(Column(dlg.m_listPicks[1], 0),
                  (std::vector<std::string>{"2001 round 1", "2001 round 2", "2002 round 1", "2002 round 2",
                                            "2003 round 1", "2003 round 2"}));
        EXPECT_EQ(dlg.m_listFreeAgents.GetItemCount(), agents);
        EXPECT_EQ(dlg.GetDlgItemText(CTradeDlg::kQualify), "Qualify: yes");
        // Row 0 is the player in slot 1 of team 2, entry 16 of the table.
        dlg.m_listRoster[1].UserClickItem(0);
        dlg.PressButton(CTradeDlg::kSide2AddPlayer);
        EXPECT_EQ(Column(dlg.m_listTrade[1], 1), std::vector<std::string>{league.players[16].fullName});
        // Salaries are whole hundredths, so 600 is shown as 6.00.
        EXPECT_EQ(dlg.GetDlgItemText(CTradeDlg::kSide2Salaries),
                  Format("%.2f", league.players[16].currentSalary * 0.01));
        Screenshot(dlg, "trade_sign_release");
        // Team 1 gives nothing, so it goes from 14 to 15 and one player must leave for the pool.
        dlg.PressButton(CTradeDlg::kAttemptTrade);
        // Team 1 holds 15: one of them goes to the free agents.
        EXPECT_EQ(dlg.m_listRoster[0].GetItemCount(), 14);
        EXPECT_TRUE(dlg.m_listTrade[1].GetItemCount() == 0);
        EXPECT_EQ(dlg.m_listFreeAgents.GetItemCount(), agents + 1);
        // Then a release and a signing for team 1.
        dlg.m_listSelectRoster.UserClickItem(13);
        // The counts follow from here: the release gives 13 on the roster and two more agents than
        // at the start, and the signing brings the roster back to 14.
        dlg.PressButton(CTradeDlg::kRelease);
        EXPECT_EQ(dlg.m_listSelectRoster.GetItemCount(), 13);
        EXPECT_EQ(dlg.m_listFreeAgents.GetItemCount(), agents + 2);
        dlg.m_listFreeAgents.UserClickItem(0);
        dlg.PressButton(CTradeDlg::kSign);
        EXPECT_EQ(dlg.m_listSelectRoster.GetItemCount(), 14);
        // The log held no records at the start, so the five counted at the end were all written in
        // this session.
        EXPECT_EQ(dlg.Log().FirstCount(), 0);
        dlg.PressButton(fw::IDOK);
    });
    EXPECT_EQ(result, fw::IDOK);
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{f.doc->m_strTeamNames[0] + " and " + f.doc->m_strTeamNames[1] +
                                                          " accept the trade.",
                                                      "Are you sure you want to save the player transactions?"}));
    // Searched by id over the whole roster, because the moves after the trade do not fix the slot
    // he ends up in.
    bool arrived = false;
    for (int s = 1; s <= 14; ++s)
        arrived = arrived || league.players[s].id == incoming;
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(f.doc->m_bRostersEdited);
    // The pick file was overwritten with blanks above, so any other character in it was written by
    // OK.
    EXPECT_NE(ReadWholeFile(f.doc->LeaguePath(".own")).find_first_not_of(' '), std::string::npos);
    // Trade, release and signing only move players about: nobody may be lost or doubled.
    EXPECT_EQ(LeagueIds(league), ids);
    // Two trade lines, one release with the trade, the release and the signing.
    EXPECT_EQ(CTransactionLog::ReadCount(f.doc->LeaguePath(".tra")), 5);

    f.doc->SaveLeague();
    // A fresh document takes nothing from memory, so the comparison place by place shows what was
    // really stored in the files.
    auto reloaded = std::make_unique<CKorDoc>();
    ASSERT_TRUE(f.league.LoadInto(*reloaded));
    EXPECT_EQ(LeagueIds(reloaded->m_League), ids);
    for (int n = 1; n <= kLastStoredFreeAgent; ++n)
        EXPECT_EQ(reloaded->m_League.players[n].id, league.players[n].id) << n;
}

// Makes a trade with a pick and a release, then cancels. The files are compared byte for byte and
// the league by fingerprint and by player ids.
TEST_F(TradeDlgTest, CancelRestoresTheLogAndTheLeague)
{
    const std::string tra = ReadWholeFile(f.doc->LeaguePath(".tra"));
    const std::string own = ReadWholeFile(f.doc->LeaguePath(".own"));
    const unsigned long long rosters = f.doc->RosterFingerprint();
    // A copy to compare with, since the document's league is the one the dialog is opened on.
    const auto before = std::make_unique<CLeagueData>(f.doc->m_League);
    ScriptedPrompt prompt;
    // Answers are used up in the order the boxes appear, and a plain notice such as the accepted
    // trade takes one too. Without this first answer the two for Cancel would be shifted by one.
    prompt.Answer(IdOk);  // the trade
    prompt.Answer(IdNo);  // the first Cancel: stay
    prompt.Answer(IdYes);
    const int result = RunTradeSign(*f.doc, [&](CTradeDlg& dlg) {
        dlg.m_comboSide[1].UserSelect(1);
        dlg.m_listRoster[0].UserClickItem(2);
        dlg.PressButton(CTradeDlg::kSide1AddPlayer);
        dlg.m_listPicks[1].UserClickItem(0);
        dlg.PressButton(CTradeDlg::kSide2AddPick);
        dlg.PressButton(CTradeDlg::kAttemptTrade);
        dlg.m_listSelectRoster.UserClickItem(0);
        dlg.PressButton(CTradeDlg::kRelease);
        // The log on disk changes during the session and not at OK, which is why Cancel has to
        // restore a file as well as memory.
        EXPECT_NE(ReadWholeFile(f.doc->LeaguePath(".tra")), tra);
        dlg.PressButton(fw::IDCANCEL);
        // After No the dialog is still open: no result has been set, and Cancel can be pressed
        // again.
        EXPECT_EQ(dlg.GetResult(), 0);
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(result, fw::IDCANCEL);
    ASSERT_EQ(prompt.texts.size(), 3u);
    EXPECT_EQ(prompt.texts[1], "Any transactions made will be lost.\n Are you sure you want to cancel?");
    EXPECT_EQ(ReadWholeFile(f.doc->LeaguePath(".tra")), tra);
    EXPECT_EQ(ReadWholeFile(f.doc->LeaguePath(".own")), own);
    EXPECT_EQ(f.doc->RosterFingerprint(), rosters);
    EXPECT_FALSE(f.doc->m_bRostersEdited);
    for (int n = 1; n <= kLastStoredFreeAgent; ++n)
        ASSERT_EQ(f.doc->m_League.players[n].id, before->players[n].id) << n;
    // The pick put into the trade, 2001 round 1 of team 2, belongs to team 2 in the document.
    EXPECT_EQ(f.doc->m_pDraftPicks[0].owner[1][1][2], 2);
}

// Checks which buttons each stage enables. A playoff section in the schedule blocks trades at
// stage 0 but not at stage 1, while stages 2 and 5 block OK too, whatever the schedule holds.
// Recommend stays enabled in each case.
TEST_F(TradeDlgTest, ButtonsFollowTheStageAndThePlayoffs)
{
    struct Case {
        int stage;
        bool playoffSection;
        bool attempt, signRelease, ok;
    } cases[] = {
        {0, false, true, true, true},    {0, true, false, true, true},   {1, true, true, true, true},
        {2, false, false, false, false}, {5, true, false, false, false},
    };
    const std::string schedule = ReadWholeFile(f.doc->LeaguePath(".sch"));
    for (const Case& c : cases) {
        // The playoffs are recognised by a longer schedule file: blanks are enough here. Each case
        // writes the file anew, so the section of one case does not carry over to the next.
        WriteWholeFile(f.doc->LeaguePath(".sch"), c.playoffSection ? schedule + std::string(9000, ' ') : schedule);
        CTradeDlg dlg(f.doc->NewTransactionEngine());
        // Set before Create, so that the buttons are already right when they are first read.
        dlg.m_stage = static_cast<OffseasonStage>(c.stage);  // as the staff file numbers it
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.GetDlgItem(CTradeDlg::kAttemptTrade)->IsWindowEnabled(), c.attempt) << c.stage;
        EXPECT_EQ(dlg.GetDlgItem(CTradeDlg::kSign)->IsWindowEnabled(), c.signRelease) << c.stage;
        EXPECT_EQ(dlg.GetDlgItem(CTradeDlg::kRelease)->IsWindowEnabled(), c.signRelease) << c.stage;
        EXPECT_EQ(dlg.GetDlgItem(fw::IDOK)->IsWindowEnabled(), c.ok) << c.stage;
        EXPECT_EQ(dlg.GetDlgItem(CTradeDlg::kRecommend)->IsWindowEnabled(), true);
        dlg.DestroyWindow();
    }
    // Without a schedule file there are no playoffs.
    std::remove(f.doc->LeaguePath(".sch").c_str());
    CTradeDlg dlg(f.doc->NewTransactionEngine());
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(dlg.PlayoffsUnderWay());
    EXPECT_TRUE(dlg.GetDlgItem(CTradeDlg::kAttemptTrade)->IsWindowEnabled());
    // In the playoffs Cancel closes at once, its records removed all the same.
    WriteWholeFile(f.doc->LeaguePath(".sch"), schedule + std::string(9000, ' '));
    // Must exist before Cancel is pressed, to prove that no question was asked.
    ScriptedPrompt prompt;
    CTradeDlg playoffs(f.doc->NewTransactionEngine());
    ASSERT_TRUE(playoffs.Create());
    playoffs.m_listSelectRoster.UserClickItem(0);
    // Read just before the release, whose record is the one Cancel has to take out again.
    const std::string tra = ReadWholeFile(f.doc->LeaguePath(".tra"));
    playoffs.PressButton(CTradeDlg::kRelease);
    playoffs.PressButton(fw::IDCANCEL);
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_EQ(playoffs.GetResult(), fw::IDCANCEL);
    EXPECT_EQ(ReadWholeFile(f.doc->LeaguePath(".tra")), tra);
    playoffs.DestroyWindow();
    dlg.DestroyWindow();
}

// Collects every refusal in one session. Each step adds one message to the list at the end, so the
// order of the steps is the order of the expected texts.
TEST_F(TradeDlgTest, ControlDecidesWhoSignsAndAComputerPartnerIsAsked)
{
    ScriptedPrompt prompt;
    RunTradeSign(*f.doc, [&](CTradeDlg& dlg) {
        // Index 2 is team 3, which the computer controls, so both the signing and the release
        // below are refused.
        dlg.m_comboSelectTeam.UserSelect(2);
        EXPECT_EQ(Texts(dlg.m_listControl), std::vector<std::string>{"Computer"});
        dlg.m_listFreeAgents.UserClickItem(0);
        dlg.PressButton(CTradeDlg::kSign);
        dlg.m_listSelectRoster.UserClickItem(0);
        dlg.PressButton(CTradeDlg::kRelease);
        // Switched to the user, then back.
        dlg.m_listControl.UserSelect(0);
        EXPECT_EQ(Texts(dlg.m_listControl), std::vector<std::string>{"Player"});
        dlg.m_listControl.UserSelect(0);
        EXPECT_EQ(Texts(dlg.m_listControl), std::vector<std::string>{"Computer"});
        // A full user team is told why it cannot sign.
        dlg.m_comboSelectTeam.UserSelect(0);
        dlg.PressButton(CTradeDlg::kSign);
        // A bench player for the computer team's best player: rejected.
        dlg.m_comboSide[1].UserSelect(2);
        dlg.m_listRoster[0].UserClickItem(13);
        dlg.PressButton(CTradeDlg::kSide1AddPlayer);
        dlg.m_listRoster[1].UserClickItem(0);
        dlg.PressButton(CTradeDlg::kSide2AddPlayer);
        // The first name in the pool serves as a sign that the rejected trade moved nobody.
        const std::string before = dlg.m_listFreeAgents.GetItemText(0, 1);
        dlg.PressButton(CTradeDlg::kAttemptTrade);
        // A rejected offer stays on the table so that the user can change it.
        EXPECT_EQ(dlg.m_listTrade[0].GetItemCount(), 1);  // still being built
        EXPECT_EQ(dlg.m_listFreeAgents.GetItemText(0, 1), before);
        // Nothing: "No players are involved" after the sides are emptied.
        dlg.m_listTrade[0].UserDoubleClickItem(0);
        dlg.m_listTrade[1].UserDoubleClickItem(0);
        dlg.PressButton(CTradeDlg::kAttemptTrade);
        // Cancel asks its question even though nothing was carried out in this session.
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(prompt.texts,
              (std::vector<std::string>{
                  "Team signing a free agent must be player controlled.",
                  "Team releasing a player must be player controlled.",
                  f.doc->m_strTeamNames[0] + " already has 14 players: release one before signing another.",
                  f.doc->m_strTeamNames[2] + " rejected the trade.",
                  "No players are involved in the trade.",
                  "Any transactions made will be lost.\n Are you sure you want to cancel?",
              }));
    EXPECT_FALSE(ProgramHelpTopics().empty());
    // The dialog's help number must lead to a topic that has text.
    bool topic = false;
    for (const fw::HelpTopic& t : ProgramHelpTopics())
        topic = topic || (t.number == CTradeDlg::kHelpTopic && !t.text.empty());
    EXPECT_TRUE(topic);
}

// Covers the cases in which a signing could fail without a word: a selection left over from the
// last one, no selection, and an empty pool.
TEST_F(TradeDlgTest, EverySignSignsOrSaysWhyNot)
{
    ScriptedPrompt prompt;
    RunTradeSign(*f.doc, [&](CTradeDlg& dlg) {
        // Two released: the first Sign and the second each sign a player.
        for (int i = 0; i < 2; ++i) {
            dlg.m_listSelectRoster.UserClickItem(0);
            dlg.PressButton(CTradeDlg::kRelease);
        }
        EXPECT_EQ(dlg.m_listSelectRoster.GetItemCount(), 12);
        for (int i = 0; i < 2; ++i) {
            const int agents = dlg.m_listFreeAgents.GetItemCount();
            // Only the first round clicks a row. The second Sign must work with what the list has
            // selected after the first one.
            if (i == 0)
                dlg.m_listFreeAgents.UserClickItem(3);
            dlg.PressButton(CTradeDlg::kSign);
            EXPECT_EQ(dlg.m_listSelectRoster.GetItemCount(), 13 + i) << i;
            EXPECT_EQ(dlg.m_listFreeAgents.GetItemCount(), agents - 1) << i;
        }
        // Nobody chosen, then nobody left: each Sign that signs nobody says why.
        dlg.m_listSelectRoster.UserClickItem(0);
        dlg.PressButton(CTradeDlg::kRelease);
        // Item -1 stands for all rows, so this clears the selection.
        dlg.m_listFreeAgents.SetItemState(-1, 0, fw::LVIS_SELECTED);
        dlg.PressButton(CTradeDlg::kSign);
        // Empties the pool in the engine without touching the list. As no row is selected either,
        // the message also shows that an empty pool is reported before a missing choice.
        for (int k = 1; k <= kStoredFreeAgents; ++k)
            dlg.Engine().FreeAgent(k) = CPlayer();
        dlg.PressButton(CTradeDlg::kSign);
        // Two releases, two signings and one more release leave 14 - 1 = 13, so neither refused
        // Sign added anybody.
        EXPECT_EQ(dlg.m_listSelectRoster.GetItemCount(), 13);
        dlg.PressButton(fw::IDCANCEL);
    });
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{
                                "Choose the free agent to sign in the list of free agents.",
                                "There are no free agents to sign.",
                                "Any transactions made will be lost.\n Are you sure you want to cancel?",
                            }));
}

TEST_F(TradeDlgTest, RecommendedPlayerGoesIntoTheTrade)
{
    // Entry 34 of the table, as each team takes 15 entries.
    const CPlayer& wanted = f.doc->m_League.players[2 * 15 + 4];  // team 3's slot 4
    ScriptedPrompt prompt;
    RunTradeSign(
        *f.doc,
        [&](CTradeDlg& dlg) {
            // Looks for players on behalf of team 2, whose scout the nested dialog's title must
            // name.
            dlg.m_comboSelectTeam.UserSelect(1);
            dlg.PressButton(CTradeDlg::kRecommend);
            // Accepting the recommendation also switches the second side to the wanted player's
            // team, team 3.
            EXPECT_EQ(dlg.m_comboSide[1].GetCurSel(), 2);
            EXPECT_EQ(Column(dlg.m_listTrade[1], 1), std::vector<std::string>{wanted.fullName});
            dlg.PressButton(fw::IDCANCEL);
        },
        [&](CFindPlayersDlg& find) {
            EXPECT_EQ(find.GetWindowText(), f.doc->m_strTeamNames[1] + " Scout: " + f.doc->m_pScouts[1].name);
            // OK waits until a real player has been chosen.
            EXPECT_FALSE(find.GetDlgItem(fw::IDOK)->IsWindowEnabled());
            find.m_combo[3].UserSelect(3);  // the league name, then the teams
            find.PressButton(CFindPlayersDlg::kListPlayers);
            // The list has its own order, so the row is looked up by name and not taken from the
            // roster slot.
            int row = -1;
            for (int r = 0; r < find.m_list.GetItemCount(); ++r)
                if (find.m_list.GetItemText(r, 1) == wanted.fullName)
                    row = r;
            EXPECT_EQ(find.m_list.GetItemCount(), 14);
            find.m_list.UserClickItem(row);
            EXPECT_TRUE(find.GetDlgItem(fw::IDOK)->IsWindowEnabled());
            find.PressButton(fw::IDOK);
            // This answer ends the nested dialog; with OK, the trade dialog goes on to take the
            // player over.
            return find.GetResult();
        });
}

// Uses the dialog by itself on a copy of the league. Criteria stay set from one search to the
// next, so the order of the steps matters.
TEST_F(TradeDlgTest, FindPlayersCriteria)
{
    CLeagueData& league = f.doc->m_League;
    // Changed before the league is copied into the dialog. The three salaries lie far enough apart
    // for the ranges below to tell them apart.
    league.players[1].currentSalary = 100;
    league.players[2].currentSalary = 300;
    league.players[3].currentSalary = 600;
    CFindPlayersDlg find;
    *find.m_pLeague = league;
    find.m_strLeagueName = f.doc->GetLeagueName();
    for (int t = 0; t < kTeamTableSize; ++t)
        find.m_strTeamNames[t] = f.doc->m_strTeamNames[t];
    ASSERT_TRUE(find.Create());
    auto listed = [&](int n) {
        const auto names = Column(find.m_list, 1);
        return std::find(names.begin(), names.end(), league.players[n].fullName) != names.end();
    };
    // The numbers are rows of the two salary lists and not salaries. Rows 5 and 2 come in the
    // wrong order and still find 300 but not 600, so the bounds are put in order first. Rows 0 and
    // 20 let all three players through.
    struct Case {
        int low, high;
        bool hundred, threeHundred, sixHundred;
    } cases[] = {
        {1, 3, false, true, false},
        {5, 2, false, true, false},
        {3, 6, false, false, true},
        {0, 20, true, true, true},
    };
    for (const Case& c : cases) {
        find.m_combo[0].UserSelect(c.low);
        find.m_combo[1].UserSelect(c.high);
        find.PressButton(CFindPlayersDlg::kListPlayers);
        EXPECT_EQ(listed(1), c.hundred) << c.low << " " << c.high;
        EXPECT_EQ(listed(2), c.threeHundred) << c.low << " " << c.high;
        EXPECT_EQ(listed(3), c.sixHundred) << c.low << " " << c.high;
    }
    // Every named player by default, best first; salary sorts the highest first.
    EXPECT_EQ(find.m_list.GetItemCount(), 4 * 14 + NamedFreeAgents(league));
    // One click on the salary column puts the 600 set above at the top, shown as 6.00.
    find.m_list.UserClickColumn(4);
    EXPECT_EQ(find.m_list.GetItemText(0, 4), "6.00");
    // Centers only.
    find.m_combo[2].UserSelect(5);
    find.PressButton(CFindPlayersDlg::kListPlayers);
    const auto positions = Column(find.m_list, 0);
    // Needed because all_of is true for an empty list, which would let a search without results
    // pass.
    EXPECT_FALSE(positions.empty());
    EXPECT_TRUE(std::all_of(positions.begin(), positions.end(), [](const std::string& p) { return p == " C"; }));
    Screenshot(find, "find_players");
    // No one meets 30 points a game: one row that stands for nobody.
    find.m_combo[5 + 12 + 8].UserSelect(10);
    find.PressButton(CFindPlayersDlg::kListPlayers);
    ASSERT_EQ(find.m_list.GetItemCount(), 1);
    EXPECT_EQ(find.m_list.GetItemText(0, 1), "No Players");
    find.m_list.UserClickItem(0);
    EXPECT_FALSE(find.GetDlgItem(fw::IDOK)->IsWindowEnabled());
    // Pressing the disabled OK must not choose anybody, so the id stays 0.
    find.PressButton(fw::IDOK);
    EXPECT_EQ(find.m_nChosenId, 0);
    find.DestroyWindow();
}

TEST_F(TradeDlgTest, TradingButtonOpensTheDialogAndTheCommandIsAlwaysEnabled)
{
    int shown = 0;
    // Only counts trade dialogs and closes them at once; they are never created as windows.
    ModalScript script([&](fw::Dialog& d) {
        shown += dynamic_cast<CTradeDlg*>(&d) ? 1 : 0;
        return fw::IDCANCEL;
    });
    fw::Notify click;
    // The button's click goes through the view's message routing, the way a real click arrives.
    click.id = CKorView::kTrading;
    click.code = fw::Clicked;
    EXPECT_TRUE(f.view->OnCmdMsg(click));
    EXPECT_EQ(shown, 1);
    fw::CmdUI ui(ID_ROSTERS_TRADE_SIGN);
    f.doc->OnUpdateTradeSign(ui);
    // Both flags are checked, so that the handler must have set the state itself.
    EXPECT_TRUE(ui.m_bEnableSet && ui.m_bEnabled);
}

// Free agents and traded players come with the depth ranks of the teams they left; placed, they
// must not stand beside the first-stringers already there.
TEST_F(TradeDlgTest, NewcomersLeaveOneFirstStringerAtEachPosition)
{
    // Read again after OK, so it has to point at the document's table during the whole test.
    CPlayer* players = f.doc->m_League.players.get();
    for (int s = 1; s <= 14; ++s) {
        CPlayer& p = players[s];
        p.depthPG = p.depthSG = p.depthSF = p.depthPF = p.depthC = 0;
    }
    // Team 1 starts with exactly one first choice at each position, in slots 1 to 5.
    players[1].depthPG = players[2].depthSG = players[3].depthSF = players[4].depthPF = players[5].depthC = 1;
    for (int k : {16, 17}) {  // team 2's first-stringers, one of them traded
        CPlayer& p = players[k];
        p.depthPG = p.depthSG = p.depthSF = p.depthPF = p.depthC = 1;
    }
    // Every agent claims first place at all five positions, so any rank carried over shows up
    // whoever is signed.
    for (int k = kFirstFreeAgent; k <= kLastStoredFreeAgent; ++k) {
        CPlayer& p = players[k];
        p.depthPG = p.depthSG = p.depthSF = p.depthPF = p.depthC = 1;
    }
    ScriptedPrompt prompt;
    RunTradeSign(*f.doc, [&](CTradeDlg& dlg) {
        dlg.m_comboSide[1].UserSelect(1);
        dlg.m_listRoster[1].UserClickItem(0);
        dlg.PressButton(CTradeDlg::kSide2AddPlayer);
        dlg.PressButton(CTradeDlg::kAttemptTrade);
        // The list closes up after each release, so clicking row 5 four times takes four different
        // players and leaves rows 0 to 4 alone. The roster goes from 14 to 10, which makes room
        // for the four signings.
        for (int i = 0; i < 4; ++i) {
            dlg.m_listSelectRoster.UserClickItem(5);
            dlg.PressButton(CTradeDlg::kRelease);
        }
        for (int i = 0; i < 4; ++i) {
            dlg.m_listFreeAgents.UserClickItem(i);
            dlg.PressButton(CTradeDlg::kSign);
        }
        EXPECT_EQ(dlg.m_listSelectRoster.GetItemCount(), 14);
        dlg.PressButton(fw::IDOK);
    });
    for (int position = 0; position < 5; ++position) {
        int firsts = 0;
        for (int s = 1; s <= 14; ++s) {
            const CPlayer& p = players[s];
            const int ranks[5] = {p.depthPG, p.depthSG, p.depthSF, p.depthPF, p.depthC};
            firsts += ranks[position] == 1 ? 1 : 0;
        }
        // A newcomer who kept his old ranks would be a second first choice at a position that
        // already has one. None at all is allowed here, since the released or dropped players may
        // have held ranks.
        EXPECT_LE(firsts, 1) << "position " << position + 1;
    }
}

// A full roster of 14 and a full pool of 96: Sign waits for a release, and a release makes room
// in the pool by the free agent of least value leaving the league, once the user agrees.
TEST_F(TradeDlgTest, AFullRosterAndAFullPoolStillLetTheUserReleaseAndSign)
{
    CLeagueData& league = f.doc->m_League;
    // Holds a player id, not a table index.
    int weakest = 0;
    for (int k = kFirstFreeAgent; k <= kLastStoredFreeAgent; ++k) {
        CPlayer& p = league.players[k];
        // Fills the empty places with copies of the first agent. Each gets his own name and id,
        // because the checks below find players by these.
        if (p.fullName.empty()) {
            p = league.players[kFirstFreeAgent];
            p.SetName("Agent " + std::to_string(k));
            p.id = 7000 + k;
        }
        // Gives values from 5 to 17, so the 0.5 set below is the clear minimum.
        p.valuePerGame = 5.0 + (k * 7) % 13;
        if (k == kFirstFreeAgent + 40)
            p.valuePerGame = 0.5;
    }
    weakest = league.players[kFirstFreeAgent + 40].id;
    ASSERT_EQ(NamedFreeAgents(league), kStoredFreeAgents);
    int roster = 0;
    for (int s = 1; s <= 15; ++s)
        roster += league.players[s].fullName.empty() ? 0 : 1;
    ASSERT_EQ(roster, 14);
    // Copied, because slot 1 holds another name once he is released.
    const std::string released = league.players[1].fullName;

    ScriptedPrompt prompt;
    const std::string question = "The free agent pool is full (96 players).\nReleasing " + released +
                                 " makes the free agent of least value, Agent " + std::to_string(kFirstFreeAgent + 40) +
                                 ", leave the league.\n\nRelease " + released + "?";
    RunTradeSign(*f.doc, [&](CTradeDlg& dlg) {
        // An agent is selected, so the refusal can only be about the full roster.
        dlg.m_listFreeAgents.UserClickItem(0);
        dlg.PressButton(CTradeDlg::kSign);
        EXPECT_EQ(dlg.m_listSelectRoster.GetItemCount(), 14);
        for (const int answer : {IdNo, IdYes}) {
            // Queued only now, after the refusal above has been shown; that notice would otherwise
            // have used up the answer.
            prompt.Answer(answer);
            dlg.m_listSelectRoster.UserClickItem(0);
            dlg.PressButton(CTradeDlg::kRelease);
            EXPECT_EQ(dlg.m_listSelectRoster.GetItemCount(), answer == IdYes ? 13 : 14);
            // The pool stays at 96 either way: No moves nobody, and Yes lets one player in as
            // another leaves the league.
            EXPECT_EQ(dlg.m_listFreeAgents.GetItemCount(), kStoredFreeAgents);
        }
        dlg.m_listFreeAgents.UserClickItem(0);
        dlg.PressButton(CTradeDlg::kSign);
        EXPECT_EQ(dlg.m_listSelectRoster.GetItemCount(), 14);
        // The signing takes one agent out and nobody replaces him, which leaves 95.
        EXPECT_EQ(dlg.m_listFreeAgents.GetItemCount(), kStoredFreeAgents - 1);
        prompt.Answer(IdYes);
        dlg.PressButton(fw::IDOK);
    });
    // One refusal, the question twice and the question about saving. The last signing adds no
    // message.
    ASSERT_EQ(prompt.texts.size(), 4u) << ::testing::PrintToString(prompt.texts);
    EXPECT_EQ(prompt.texts[0], Format("%s already has 14 players: release one before signing another.",
                                      f.doc->m_strTeamNames[0].c_str()));
    EXPECT_EQ(prompt.texts[1], question);
    EXPECT_EQ(prompt.texts[2], question);
    std::set<int> pool;
    bool releasedInPool = false;
    for (int k = kFirstFreeAgent; k <= kLastStoredFreeAgent; ++k) {
        pool.insert(league.players[k].id);
        releasedInPool = releasedInPool || league.players[k].fullName == released;
    }
    // The weakest agent has left the league for good, while the released player is found in the
    // pool.
    EXPECT_EQ(pool.count(weakest), 0u);
    EXPECT_TRUE(releasedInPool);
}
