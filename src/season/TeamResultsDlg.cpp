/*
 * Lists one team's season games in schedule order with score, result and running record, and
 * prints the same lines. OnInitDialog reads the schedule into m_schedule once; each change of team
 * then runs FillTeamGames, which has TeamGames decode the stored bytes again and refills both the
 * list and m_strPrintLines. OnPrint uses those lines as they stand. The opener must set the team
 * names, the league and the selected team before the dialog runs.
 */
#include "season/TeamResultsDlg.h"

#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "view/Printing.h"

namespace {

const fw::DialogTemplate kTeamResultsTemplate{
    CTeamResultsDlg::kTemplateId,
    "Team by Team Schedule Results",
    {288, 300},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 7, 150, 32, "Select Team"},
        {fw::ComboBoxCtl, CTeamResultsDlg::kTeam, 15, 19, 134, 150, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 43, 274, 228, "Schedule Results"},
        {fw::ListView, CTeamResultsDlg::kResults, 14, 55, 260, 210, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::PushButton, CTeamResultsDlg::kPrint, 7, 278, 50, 14, "Print", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 231, 278, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CTeamResultsDlg> kTeamResultsHandlers{
    {CTeamResultsDlg::kTeam, fw::SelChange, &CTeamResultsDlg::FillTeamGames},
    {CTeamResultsDlg::kPrint, fw::Clicked, &CTeamResultsDlg::OnPrint},
};

// Indexed by the schedule's month number, where 0 is October.
const char* const kMonthNames[kScheduleMonths] = {"Oct", "Nov", "Dec", "Jan", "Feb", "Mar",
                                                  "Apr", "May", "Jun", "Jul", "Aug", "Sep"};

}  // namespace

CTeamResultsDlg::CTeamResultsDlg() : fw::Dialog(kTeamResultsTemplate, kTeamResultsHandlers, kHelpTopic)
{
    UseReportColors();
}

void CTeamResultsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kResults, m_listResults);
    dx.Control(kTeam, m_comboTeam);
}

// Needs no window or member data. Wins and losses build up as the cells are visited, so each row's
// record is the standing after that game, and the order of the visits matters.
std::vector<CTeamResultsRow> CTeamResultsDlg::TeamGames(std::string_view schedule,
                                                        const std::string (&names)[kTeamTableSize], int team)
{
    std::vector<CTeamResultsRow> rows;
    int wins = 0;
    int losses = 0;
    ForEachSeasonCell(schedule, [&](int month, int day, int, int code, int result) {
        const int v = code / 100;
        const int h = code % 100;
        // Both numbers are checked before they index the names; the rest drops games the team
        // doesn't play in.
        if (!IsScheduleTeam(v) || !IsScheduleTeam(h) || (team != v && team != h))
            return;
        const bool away = team == v;
        const int visitorPoints = result / 1000;
        const int homePoints = result % 1000;
        CTeamResultsRow row;
        row.date = kMonthNames[month] + std::to_string(day + 1);
        row.opponent = away ? "@" + names[h - 1] : names[v - 1];
        // A score of 0-0 stands for a game not yet played: the row keeps its date and opponent,
        // and score, result and record are left unset.
        if (visitorPoints == 0 && homePoints == 0) {
            row.printLine = row.date + (away ? "  " : " ") + row.opponent;
            rows.push_back(row);
            return;
        }
        // The score is turned round to the team's own view. For code 512 and result 98105, team 12
        // gets 105-98 and a win, team 5 gets 98-105 and a loss.
        const int own = away ? visitorPoints : homePoints;
        const int their = away ? homePoints : visitorPoints;
        row.score = Format("%d-%d", own, their);
        std::string line = row.date + "  " + row.opponent + "  " + row.score;
        if (own > their) {
            ++wins;
            line += "  W";
            row.result = "win";
        } else if (own < their) {
            ++losses;
            line += "  L";
            row.result = "loss";
        }
        // A level score other than 0-0 also gets here: it counts as played but has no result and
        // leaves the record unchanged.
        row.played = true;
        row.record = Format("%d-%d", wins, losses);
        // A home win in month 0, day index 4, as the team's first game reads "Oct5", the opponent,
        // "105-98", then "W (1-0)".
        row.printLine = Format("%s (%d-%d)", line.c_str(), wins, losses);
        rows.push_back(row);
    });
    return rows;
}

// Picks the last played game, so the list opens at the current point of the season. If none is
// played the answer is 1 even for a shorter list, so the caller must check it against the row
// count.
int CTeamResultsDlg::RowToSelect(const std::vector<CTeamResultsRow>& rows)
{
    int select = 1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].played)
            select = int(i);
    return select;
}

bool CTeamResultsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_listResults.SetReportLook(m_font);
    static const fw::ColumnSpec kColumns[] = {
        {"date", 78}, {"opponent", 90}, {"score", 50}, {"result", 50}, {"record", 50}};
    m_listResults.SetColumns(kColumns);
    // Away games show the name with "@" in front, the longer of the two forms, so the column is
    // measured with it.
    std::vector<std::string> opponents;
    for (const std::string& name : m_strTeamName)
        opponents.push_back("@" + name);
    m_listResults.KeepRoomFor(1, std::move(opponents));
    m_listResults.GiveWay(1);

    // After a failed read the user gets the error and the dialog still opens, with the schedule
    // cleared.
    try {
        m_schedule = ReadScheduleBytes(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".sch"));
    } catch (const CFileException& error) {
        ReportFileError(error);
        m_schedule.clear();
    }
    m_comboTeam.ResetContent();
    // FillTeamGames takes the position in this box as the team number less one. Named teams must
    // therefore come first in the table with no gap between them.
    for (int t = 0; t < kTeamTableSize; ++t)
        if (!m_strTeamName[t].empty())
            m_comboTeam.AddString(m_strTeamName[t]);
    m_comboTeam.SetCurSel(m_nSelectedTeam);
    FillTeamGames();
    return true;
}

// Also called directly by OnInitDialog for the first team. The list and the print lines are
// cleared and refilled together, one line per row.
void CTeamResultsDlg::FillTeamGames()
{
    const int team = m_comboTeam.GetCurSel() + 1;
    m_listResults.DeleteAllItems();
    m_strPrintLines.clear();
    const std::vector<CTeamResultsRow> rows = TeamGames(m_schedule, m_strTeamName, team);
    for (const CTeamResultsRow& row : rows) {
        const int item = m_listResults.InsertItem(m_listResults.GetItemCount(), row.date);
        m_listResults.SetItemText(item, 1, row.opponent);
        m_listResults.SetItemText(item, 2, row.score);
        m_listResults.SetItemText(item, 3, row.result);
        m_listResults.SetItemText(item, 4, row.record);
        m_strPrintLines.push_back(row.printLine);
    }
    m_listResults.FitColumns();
    const int select = RowToSelect(rows);
    // Covers an empty list, and a single unplayed game, where RowToSelect answers 1.
    if (select < m_listResults.GetItemCount()) {
        m_listResults.SetItemState(select, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listResults.EnsureVisible(select);
    }
}

void CTeamResultsDlg::OnPrint()
{
    const int sel = m_comboTeam.GetCurSel();
    const std::string team = sel >= 0 ? m_comboTeam.GetLBText(sel) : std::string();
    PrintInColumns("Schedule Results", team + " Schedule Results", m_strPrintLines);
}

// The names come from the document here, while the standings dialog passes on those it read from
// the header.
void CKorDoc::OnTeamResults()
{
    FindFirstHumanTeam();
    CTeamResultsDlg dlg;
    dlg.m_strLeagueName = GetLeagueName();
    dlg.m_strDataFolder = m_strDataFolder;
    dlg.m_nSelectedTeam = m_nFirstHumanTeam;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg.m_strTeamName[t] = m_strTeamNames[t];
    dlg.DoModal();
}
