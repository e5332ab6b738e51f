/*
 * Checks the transaction log from its text records to the window that lists them. Records made by
 * the log's own builders are parsed into entries, and the dialog turns entries into rows, chosen
 * by view and team. The row tests do this in memory, while the window test writes a long log to
 * disk and lets the dialog read it. The last test sends the menu command and looks at what the
 * document hands to the dialog. Records and combo box count teams from 1, with 0 for the whole
 * league, but the dialog's first user team counts from 0.
 */
#include "seasondialogs/SeasonDialogsFixture.h"

#include "app/Resource.h"
#include "platform/FileStream.h"
#include "transactions/TransactionLogDlg.h"

#include <gtest/gtest.h>

namespace {

// Month and day count from 0 and the months start at October, so 1 and 2 give November 3.
const LogDate kNov3{1, 2, 2001};

TEST(TransactionLogEntries, EveryRecordTypeReadsBack)
{
    // Team 4 gives a player and a pick for one player of team 9. The final pair {3, 301} adds a
    // release of player 301 by team 4.
    const auto trade = TradeLogRecords(kNov3, 4, 9, {PlayerTradeItem(4, 9, 101), PickTradeItem(2107, 2001)},
                                       {PlayerTradeItem(9, 4, 201)}, {{3, 301}});
    // One line for each side of the trade, then the release.
    ASSERT_EQ(trade.size(), 3u);
    const CTransactionLogEntry a = ParseLogRecord(trade[0]);
    EXPECT_EQ(a.month, 11);
    EXPECT_EQ(a.day, 3);
    EXPECT_EQ(a.year, 2001);
    EXPECT_EQ(a.type, kLogTrade);
    // Kind 0 is a player and kind 1 a pick; the kind decides which fields of the item are filled.
    EXPECT_EQ(a.itemKind[0], 0);
    EXPECT_EQ(a.fromTeam[0], 4);
    EXPECT_EQ(a.toTeam[0], 9);
    EXPECT_EQ(a.itemPlayer[0], 101);
    EXPECT_EQ(a.itemKind[1], 1);
    // Pick 2107 seen from 2001: season 2 is 2002, round 1, team 07.
    EXPECT_EQ(a.pickYear[1], 2002);
    EXPECT_EQ(a.pickRound[1], 1);
    EXPECT_EQ(a.pickSlotTeam[1], 7);
    // A pick item leaves the player fields at 0, and so does the unused third item below.
    EXPECT_EQ(a.fromTeam[1], 0);
    EXPECT_EQ(a.fromTeam[2], 0);
    const CTransactionLogEntry release = ParseLogRecord(trade[2]);
    EXPECT_EQ(release.type, kLogRelease);
    EXPECT_EQ(release.signTeam, 4);
    EXPECT_EQ(release.signPlayer, 301);
    const CTransactionLogEntry injury = ParseLogRecord(InjuryLogRecord(kNov3, 12345, 31, 12));
    EXPECT_EQ(injury.type, kLogInjury);
    EXPECT_EQ(injury.injuryPlayer, 12345);
    EXPECT_EQ(injury.injuryTeam, 31);
    EXPECT_EQ(injury.injuryGames, 12);
    // A blank slot and a cut record read as nothing.
    EXPECT_EQ(ParseLogRecord(std::string(128, ' ')).type, 0);
    // The text ends after the team, before any player id. The fields that are there must still be
    // read.
    EXPECT_EQ(ParseLogRecord("11 32001 4 7").signTeam, 7);
}

class TransactionLogDlgTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        for (int t = 0; t < 10; ++t)
            names[t] = "Team" + std::to_string(t + 1);
        // Index and id differ on purpose (1 and 101, 16 and 102, 500 and 301), so a row that mixed
        // them up would fail.
        league->players[1].fullName = "Al Ashton";
        league->players[1].position = "PG";
        league->players[1].id = 101;
        league->players[16].fullName = "Ben Bradley";
        // The position is two characters wide, and its leading blank carries over into the row
        // text " C Ben Bradley".
        league->players[16].position = " C";
        league->players[16].id = 102;
        league->players[500].fullName = "Cy Carden";
        league->players[500].position = "SF";
        league->players[500].id = 301;
    }
    std::vector<CTransactionLogRow> Rows(int view, int team) const
    {
        return CTransactionLogDlg::ListRows(entries, view, team, *league, names);
    }
    void Add(const std::vector<std::string>& records)
    {
        for (const auto& r : records)
            entries.push_back(ParseLogRecord(r));
    }

    std::unique_ptr<CLeagueData> league = std::make_unique<CLeagueData>();
    std::string names[kTeamTableSize];
    std::vector<CTransactionLogEntry> entries;
};

}  // namespace

TEST_F(TransactionLogDlgTest, RowsOfEachViewAndFilter)
{
    // Three items go from team 4 to team 9 and nothing comes back. The two players give a row
    // each; the pick gives none.
    Add(TradeLogRecords(kNov3, 4, 9,
                        {PlayerTradeItem(4, 9, 101), PlayerTradeItem(4, 9, 102), PickTradeItem(1104, 2001)}, {}, {}));
    Add({SignReleaseLogRecord(kNov3, true, 4, 301), SignReleaseLogRecord(kNov3, false, 5, 999),
         InjuryLogRecord(kNov3, 101, 4, 1), InjuryLogRecord(kNov3, 102, 9, 12)});

    struct Case {
        int team;
        size_t trades;
    };
    // A trade is listed for the team that gives as well as for the one that receives, so 4 and 9
    // both see two rows. Team 0 means no filter.
    for (const Case c : {Case{0, 2}, Case{4, 2}, Case{9, 2}, Case{5, 0}}) {
        size_t trades = 0;
        for (const auto& row : Rows(CTransactionLogDlg::kViewTransactions, c.team))
            trades += row.action == "trade" ? 1 : 0;
        EXPECT_EQ(trades, c.trades) << c.team;
    }
    const auto all = Rows(CTransactionLogDlg::kViewTransactions, 0);
    // Two traded players, one signing and one release; the two injuries belong to the other view.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].date, "11/3/2001");
    EXPECT_EQ(all[0].team, "Team4");
    EXPECT_EQ(all[0].player, "PG Al Ashton");
    // For a trade the last column holds the receiving team; for an injury it holds the games
    // missed.
    EXPECT_EQ(all[0].last, "Team9");
    EXPECT_EQ(all[0].playerIndex, 1);
    EXPECT_EQ(all[1].player, " C Ben Bradley");
    EXPECT_EQ(all[2].action, "sign");
    EXPECT_EQ(all[2].player, "SF Cy Carden");
    EXPECT_EQ(all[2].playerIndex, 500);
    // An id that is no longer in the league: no player, no report.
    EXPECT_EQ(all[3].action, "release");
    EXPECT_EQ(all[3].player, "");
    EXPECT_EQ(all[3].playerIndex, -1);

    const auto injuries = Rows(CTransactionLogDlg::kViewInjuries, 0);
    ASSERT_EQ(injuries.size(), 2u);
    EXPECT_EQ(injuries[0].action, "injury");
    EXPECT_EQ(injuries[0].last, "1 game");
    EXPECT_EQ(injuries[1].last, "12 games");
    EXPECT_EQ(Rows(CTransactionLogDlg::kViewInjuries, 9).size(), 1u);
}

TEST_F(TransactionLogDlgTest, OpensOnTheInjuriesOfTheFirstUserTeamAndListsALongLog)
{
    TempDir dir;
    const std::string path = dir.File("demo.tra");
    WriteWholeFile(path, std::string(kLogBlankSize, ' '));
    std::vector<std::string> records;
    // The teams cycle through 1 to 4. As 4999 is 4 * 1249 + 3, teams 1 to 3 get 1250 injuries each
    // and team 4 gets 1249.
    for (int k = 0; k < 4999; ++k)
        records.push_back(InjuryLogRecord(kNov3, 101, 1 + k % 4, 2 + k % 20));
    records.push_back(SignReleaseLogRecord(kNov3, true, 3, 301));
    CTransactionLog::Append(path, records);
    // 17 bytes of head and 5000 records of 128 bytes: 17 + 640000.
    ASSERT_GE(CFileStream::LengthOf(path), 640017);

    auto dlg = std::make_unique<CTransactionLogDlg>();
    // The inputs are set before Create, which already fills the team box and the list.
    dlg->m_strLogPath = path;
    *dlg->m_pLeague = *league;
    // Counted from 0, so this is team 3.
    dlg->m_nFirstHumanTeam = 2;
    dlg->m_strLeagueName = "demo";
    for (int t = 0; t < 4; ++t)
        dlg->m_strTeamNames[t] = names[t];
    ASSERT_TRUE(dlg->Create());
    EXPECT_EQ(dlg->GetWindowText(), "Player Transaction  and Injury Log");
    auto& combo = dlg->Item<fw::ComboBox>(CTransactionLogDlg::kTeam);
    // The league's own entry comes first, then the four teams, so team index 2 is selected at
    // position 3.
    ASSERT_EQ(combo.GetCount(), 5);
    EXPECT_EQ(combo.GetLBText(0), "demo");
    EXPECT_EQ(combo.GetCurSel(), 3);
    EXPECT_EQ(dlg->IsDlgButtonChecked(CTransactionLogDlg::kInjuries), 1);
    EXPECT_EQ(dlg->m_list.GetItemCount(), 1250);
    EXPECT_EQ(dlg->m_list.GetItemText(0, 1), "Team3");
    Screenshot(*dlg, "transaction_log");

    // Entry 0 lifts the team filter and leaves the view on injuries: all 4999, without the
    // signing.
    combo.UserSelect(0);
    EXPECT_EQ(dlg->m_list.GetItemCount(), 4999);
    // Checking the button sets the state, and the press after it makes the dialog act; the list is
    // read after both.
    dlg->CheckRadioButton(CTransactionLogDlg::kTransactions, CTransactionLogDlg::kInjuries,
                          CTransactionLogDlg::kTransactions);
    dlg->PressButton(CTransactionLogDlg::kTransactions);
    ASSERT_EQ(dlg->m_list.GetItemCount(), 1);
    EXPECT_EQ(dlg->m_list.GetItemText(0, 2), "sign");
    EXPECT_EQ(dlg->m_list.GetItemText(0, 3), "SF Cy Carden");
    dlg->PressButton(fw::IDOK);
    EXPECT_EQ(dlg->GetResult(), fw::IDOK);
    dlg->DestroyWindow();
}

TEST(TransactionsCommand, OpensTheLogOfTheLeagueOnTheFirstUserTeam)
{
    LoadedLeague f(4);
    f.doc->m_offCourtController[2] = TeamController::User;
    std::string seen;
    // The values are copied into a string while the dialog exists and compared once the command
    // has returned.
    ModalScript script([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<CTransactionLogDlg&>(d);
        seen = dlg.m_strLogPath + "|" + std::to_string(dlg.m_nFirstHumanTeam) + "|" + dlg.m_strTeamNames[2] + "|" +
               dlg.m_pLeague->players[1].fullName;
        return fw::IDOK;
    });
    EXPECT_TRUE(f.doc->OnCmdMsg(CommandOf(ID_SEASON_TRANSACTIONS)));
    EXPECT_EQ(seen,
              f.doc->LeaguePath(".tra") + "|2|" + f.doc->m_strTeamNames[2] + "|" + f.doc->m_League.players[1].fullName);
}
