/*
 * Lists the league's transaction log as rows, one view at a time, for the whole league or one
 * team. CKorDoc::OnTransactions fills the dialog's public members, a copy of the league among
 * them, and runs it modally. OnInitDialog parses the log once into m_entries; FillList then turns
 * those entries into m_rows through ListRows and copies the rows to the list control. A new team
 * or view only calls FillList again, so the log is not read a second time. Because list and m_rows
 * are rebuilt together in the same order, a double click can use the selected item number as an
 * index into m_rows.
 */
#include "transactions/TransactionLogDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "reports/PlayerReport.h"

namespace {

const fw::DialogTemplate kTransactionLogTemplate{
    CTransactionLogDlg::kTemplateId,
    "Player Transaction  and Injury Log",
    {461, 254},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 7, 130, 36, "View"},
        {fw::RadioButton, CTransactionLogDlg::kTransactions, 15, 21, 60, 10, "Transactions", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CTransactionLogDlg::kInjuries, 80, 21, 50, 10, "Injuries"},
        {fw::GroupBox, fw::IDC_STATIC, 150, 7, 160, 36, "Select"},
        {fw::ComboBoxCtl, CTransactionLogDlg::kTeam, 158, 19, 144, 150, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 3, 46, 455, 184, "Double Click for Player Reports"},
        {fw::ListView, CTransactionLogDlg::kList, 7, 56, 447, 170, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::PushButton, fw::IDOK, 404, 235, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

// Exit has no entry here, so pressing it is left to the base dialog.
const fw::Handlers<CTransactionLogDlg> kTransactionLogHandlers{
    {CTransactionLogDlg::kTeam, fw::SelChange, &CTransactionLogDlg::OnTeamChange},
    {CTransactionLogDlg::kTransactions, fw::Clicked, &CTransactionLogDlg::OnTransactions},
    {CTransactionLogDlg::kInjuries, fw::Clicked, &CTransactionLogDlg::OnInjuries},
    {CTransactionLogDlg::kList, fw::ItemDoubleClick, &CTransactionLogDlg::OnListDblClk},
};

}  // namespace

CTransactionLogDlg::CTransactionLogDlg() : fw::Dialog(kTransactionLogTemplate, kTransactionLogHandlers, kHelpTopic)
{
    UseReportColors();
}

void CTransactionLogDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kList, m_list);
    dx.Control(kTeam, m_comboTeam);
}

// Works only from its arguments, so it needs no open window. Rows keep the order of the entries; a
// trade record can give up to five rows, other records at most one.
std::vector<CTransactionLogRow> CTransactionLogDlg::ListRows(const std::vector<CTransactionLogEntry>& entries, int view,
                                                             int team, const CLeagueData& league,
                                                             const std::string (&names)[kTeamTableSize])
{
    auto teamName = [&](int number) {
        return number >= 1 && number <= kTeamTableSize ? names[number - 1] : std::string();
    };
    // The last named player of rosters and free agents with the id; a row without him shows no
    // player and opens no report.
    auto withPlayer = [&](CTransactionLogRow row, int id) {
        row.playerIndex = -1;
        for (int n = 0; n <= kLastFreeAgent; ++n) {
            const CPlayer& p = league.players[n];
            // Nameless slots are skipped so that an id in one cannot match. The loop runs on after
            // a match, which is why the highest matching slot wins.
            if (!p.fullName.empty() && p.id == id)
                row.playerIndex = n;
        }
        if (row.playerIndex >= 0) {
            const CPlayer& p = league.players[row.playerIndex];
            row.player = p.position + " " + p.fullName;
        }
        return row;
    };
    // Number 0 is refused even for the whole league, so a record without a team number gives no
    // row.
    auto shown = [&](int number) { return number > 0 && (team == 0 || team == number); };

    std::vector<CTransactionLogRow> rows;
    for (const CTransactionLogEntry& e : entries) {
        const std::string date = Format("%d/%d/%d", e.month, e.day, e.year);
        if (view == kViewTransactions && e.type == kLogTrade) {
            for (int i = 0; i < kLogTradeItemsPerLine; ++i) {
                const int from = e.fromTeam[i];
                const int to = e.toTeam[i];
                // Both teams must be present, which drops unused item slots. A chosen team matches
                // on either side: team 3 sees an item going 3 to 7 and one going 7 to 3, but not
                // one going 5 to 7.
                if (from <= 0 || to <= 0 || (team != 0 && team != from && team != to))
                    continue;
                rows.push_back(withPlayer({date, teamName(from), "trade", "", teamName(to)}, e.itemPlayer[i]));
            }
        } else if (view == kViewTransactions && e.type > kLogTrade) {
            if (!shown(e.signTeam))
                continue;
            // A type above 4 whose entry has a team is still listed, with an empty action.
            const char* action = e.type == kLogSigning ? "sign" : e.type == kLogRelease ? "release" : "";
            rows.push_back(withPlayer({date, teamName(e.signTeam), action, "", ""}, e.signPlayer));
        } else if (view == kViewInjuries && e.type == kLogInjury) {
            if (!shown(e.injuryTeam))
                continue;
            const std::string games = Format("%d", e.injuryGames) + (e.injuryGames == 1 ? " game" : " games");
            rows.push_back(withPlayer({date, teamName(e.injuryTeam), "injury", "", games}, e.injuryPlayer));
        }
    }
    return rows;
}

bool CTransactionLogDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_list.SetReportLook(m_font);
    static const fw::ColumnSpec kColumns[] = {{"date", 100}, {"team", 100}, {"", 100}, {"player", 120}, {"", 100}};
    m_list.SetColumns(kColumns);

    m_comboTeam.ResetContent();
    m_comboTeams.clear();
    m_comboTeam.AddString(m_strLeagueName);
    // m_comboTeams grows in step with the combo entries; every AddString needs its push_back, or
    // the filter would pick the wrong team.
    m_comboTeams.push_back(0);
    int select = 0;
    for (int t = 0; t < kTeamTableSize; ++t) {
        // Skipping unnamed teams makes combo positions differ from team numbers: with names only
        // at indexes 0 and 2, entries 1 and 2 stand for teams 1 and 3.
        if (m_strTeamNames[t].empty())
            continue;
        // The count is taken before the team is added, so it is the position the team is about to
        // get. If the user's team has no name, the selection stays on the whole league.
        if (t == m_nFirstHumanTeam)
            select = m_comboTeam.GetCount();
        m_comboTeam.AddString(m_strTeamNames[t]);
        m_comboTeams.push_back(t + 1);
    }
    m_comboTeam.SetCurSel(select);
    CheckRadioButton(kTransactions, kInjuries, kInjuries);
    // Kept in step with the radio button by hand, since FillList reads m_nView and not the button.
    m_nView = kViewInjuries;

    m_entries.clear();
    try {
        for (const std::string& record : CTransactionLog::ReadRecords(m_strLogPath))
            m_entries.push_back(ParseLogRecord(record));
    } catch (const CFileException& error) {
        // After a failed read m_entries is still empty, so the dialog opens with an empty list.
        ReportFileError(error);
    }
    FillList();
    return true;
}

void CTransactionLogDlg::FillList()
{
    const int sel = m_comboTeam.GetCurSel();
    // No selection (a negative index) falls back to 0, the whole league.
    const int team = sel >= 0 && sel < static_cast<int>(m_comboTeams.size()) ? m_comboTeams[sel] : 0;
    m_rows = ListRows(m_entries, m_nView, team, *m_pLeague, m_strTeamNames);
    m_list.DeleteAllItems();
    for (const CTransactionLogRow& row : m_rows) {
        const int item = m_list.InsertItem(m_list.GetItemCount(), row.date);
        m_list.SetItemText(item, 1, row.team);
        m_list.SetItemText(item, 2, row.action);
        m_list.SetItemText(item, 3, row.player);
        m_list.SetItemText(item, 4, row.last);
    }
    m_list.FitColumns();
}

void CTransactionLogDlg::OnTeamChange() { FillList(); }

void CTransactionLogDlg::OnTransactions()
{
    // A click on the view already shown leaves the list, and with it the selected row, as it is.
    if (m_nView == kViewTransactions)
        return;
    m_nView = kViewTransactions;
    FillList();
}

void CTransactionLogDlg::OnInjuries()
{
    if (m_nView == kViewInjuries)
        return;
    m_nView = kViewInjuries;
    FillList();
}

void CTransactionLogDlg::OnListDblClk()
{
    // Searching from -1 finds the first selected row; with none selected the result is negative
    // and the check below ends the call.
    const int row = m_list.GetNextItem(-1, fw::LVIS_SELECTED);
    if (!m_pDoc || row < 0 || row >= int(m_rows.size()))
        return;
    // The index is -1 for a row whose player was not found, so such a row opens nothing.
    const int index = m_rows[size_t(row)].playerIndex;
    if (index < 0 || index >= CLeagueData::kPlayers)
        return;
    const CPlayer& player = m_pLeague->players[index];
    // Seen by the scout of the first team the user runs; the log leaves injuries alone.
    OpenPlayerReport(this, *m_pDoc, player, -1, 0, {}, ReportCaption(player, player.GetTeamName()));
}

void CKorDoc::OnTransactions()
{
    // Must run before m_nFirstHumanTeam is copied into the dialog below.
    FindFirstHumanTeam();
    auto dlg = std::make_unique<CTransactionLogDlg>();
    dlg->m_strLogPath = LeaguePath(".tra");
    *dlg->m_pLeague = m_League;
    dlg->m_nFirstHumanTeam = m_nFirstHumanTeam;
    dlg->m_pDoc = this;
    dlg->m_strDataFolder = m_strDataFolder;
    dlg->m_strLeagueName = GetLeagueName();
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeamNames[t] = m_strTeamNames[t];
    // Every member the dialog reads has to be set by now, because OnInitDialog runs inside this
    // call.
    dlg->DoModal();
}

const fw::HandlerTable& CKorDoc::TransactionsHandlers()
{
    // Static because the function returns a reference to the table, which must outlive the call.
    static const fw::Handlers<CKorDoc> kTransactionLogHandlers{
        {ID_SEASON_TRANSACTIONS, fw::Command, &CKorDoc::OnTransactions},
    };
    return kTransactionLogHandlers;
}
