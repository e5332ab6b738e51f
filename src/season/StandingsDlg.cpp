/*
 * Computes each team's won-lost records from the schedule and header files and shows them by
 * conference or division, with a list of records against opponents, a printout and a way into one
 * team's results. LoadRecords fills m_rows when the dialog opens; OrderGroup then rearranges those
 * rows in place for the chosen group, so teamIndex, not the position, tells which team a row
 * belongs to. OnSelchangeGroup turns the ordered rows into list items and into the lines OnPrint
 * uses later. The item data carries teamIndex back to the click handlers. The document and view
 * commands at the end open the dialog.
 */
#include "season/StandingsDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "framework/DC.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "season/TeamResultsDlg.h"
#include "view/KorView.h"
#include "view/Printing.h"

#include "model/LeagueLimits.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const fw::DialogTemplate kStandingsTemplate{
    CStandingsDlg::kTemplateId,
    "League Standings",
    {522, 287},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        // Narrow enough for a screen 800 pixels wide: the team names give way to the figures.
        {fw::GroupBox, fw::IDC_STATIC, 7, 7, 198, 80, "Conference or Division"},
        {fw::ListBoxCtl, CStandingsDlg::kGroups, 14, 19, 184, 62, "",
         fw::kNotify | fw::kVScroll | fw::kBorder | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 91, 198, 170, "Record versus Opponents"},
        {fw::ListView, CStandingsDlg::kOpponents, 14, 103, 184, 152, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 211, 7, 304, 254, "Double Click to View Team Schedule"},
        {fw::ListView, CStandingsDlg::kStandings, 218, 19, 290, 236, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::PushButton, CStandingsDlg::kPrint, 211, 266, 50, 14, "Print", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 465, 266, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CStandingsDlg> kStandingsHandlers{
    {CStandingsDlg::kGroups, fw::SelChange, &CStandingsDlg::OnSelchangeGroup},
    {CStandingsDlg::kStandings, fw::ItemClick, &CStandingsDlg::ShowOpponentRecords},
    {CStandingsDlg::kStandings, fw::ItemDoubleClick, &CStandingsDlg::OnDoubleClickStandings},
    {CStandingsDlg::kPrint, fw::Clicked, &CStandingsDlg::OnPrint},
};

// The letters of the printed figures' fields, a blank before each figure included: wins,
// losses, percentage, games behind, then wins and losses in the conference, the division, at
// home and away. Each heading but the first four stands over a pair of them.
constexpr int kPrintFields[] = {4, 4, 6, 5, 4, 4, 4, 4, 4, 4, 4, 4};
// Both tables add up to 51 letters, so headings and figures span the same width. PrintRow must
// return the name plus one text for each of the 12 fields above, PrintHeading the name plus one
// for each of these 8.
constexpr int kPrintHeadingFields[] = {4, 4, 6, 5, 8, 8, 8, 8};
// The name column holds at least this many letters, as long names widen it.
constexpr int kPrintNameLetters = 16;

std::string RecordText(const CWonLost& record) { return Format("%d-%d", record.wins, record.losses); }

// q ranks above p in the group `group`.
bool RanksAbove(const CStandingsRow& q, const CStandingsRow& p, const std::string& group)
{
    // An exact comparison is enough here, as equal ratios give the same double: 20-10 and 10-5
    // both give 2/3 and go on to the margin.
    if (q.pct != p.pct)
        return q.pct > p.pct;
    // At equal percentages the longer record wins above .500 (+10 for 20-10 beats +5 for 10-5) and
    // loses below it (-5 for 5-10 beats -10 for 10-20).
    if (q.margin != p.margin)
        return q.margin > p.margin;
    // Testing p's names alone is enough, as OrderGroup compares rows of one group. A division
    // falls back on the conference percentage; a conference has no further step.
    if (p.division + " Division" == group)
        return q.divisionPct > p.divisionPct || (q.divisionPct == p.divisionPct && q.conferencePct > p.conferencePct);
    if (p.conference + " Conference" == group)
        return q.conferencePct > p.conferencePct;
    // A full tie answers false whichever row is asked about, so OrderGroup does not swap the two.
    return false;
}

// There is no place for a tie in a record, so LoadRecords drops level scores before it calls this.
void Count(CWonLost& record, bool won)
{
    if (won)
        ++record.wins;
    else
        ++record.losses;
}

}  // namespace

CStandingsDlg::CStandingsDlg() : fw::Dialog(kStandingsTemplate, kStandingsHandlers, kHelpTopic) { UseReportColors(); }

void CStandingsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kOpponents, m_listOpponents);
    dx.Control(kStandings, m_listStandings);
    dx.Control(kGroups, m_listGroups);
}

void CStandingsDlg::LoadRecords()
{
    // The counts below are only ever added to, so a second load must start from blank rows. This
    // also undoes any order OrderGroup left behind.
    for (CStandingsRow& row : m_rows)
        row = CStandingsRow{};
    for (std::string& name : m_strTeamNames)
        name.clear();
    m_names = CLeagueStructure{};
    m_nTeamCount = 0;

    std::string schedule;
    CLeagueHeader header;
    bool haveHeader = false;
    // The two reads share one try: if the schedule fails, the header is not read either. After an
    // error the method carries on with blank names, and OrderGroup leaves out rows without a name.
    try {
        schedule = ReadScheduleBytes(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".sch"));
        haveHeader = ReadLeagueHeaderFile(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".lge"), header);
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    if (haveHeader) {
        m_names = header.structure;
        m_nTeamCount = header.teamCount;
        for (int i = 0; i < m_nTeamCount; ++i) {
            CStandingsRow& row = m_rows[i];
            row.name = header.teams[i].name;
            row.controller = ControllerFromText(header.teams[i].controller);
            row.conference = header.teams[i].conference;
            row.division = header.teams[i].division;
            m_strTeamNames[i] = row.name;
        }
    }
    // All 34 rows get their index, including those past the header's teams. It has to be set while
    // position and team still agree, because OrderGroup moves whole rows later.
    for (int i = 0; i < kRows; ++i)
        m_rows[i].teamIndex = i;

    // The cell's code packs visitor x 100 + home, so 512 is team 5 at team 12. Month, day and slot
    // don't matter for the totals.
    ForEachSeasonCell(schedule, [this](int, int, int, int code, int result) {
        const int v = code / 100;
        const int h = code % 100;
        // This test must come before v - 1 and h - 1 are used as indexes into m_rows.
        if (!IsScheduleTeam(v) || !IsScheduleTeam(h))
            return;
        // The result packs visitor points x 1000 + home points: 98105 is 98 for the visitor and
        // 105 for the home team.
        const int visitorPoints = result / 1000;
        const int homePoints = result % 1000;
        if (visitorPoints == homePoints)
            return;  // unplayed, or a tie: it counts for no one
        CStandingsRow& visitor = m_rows[v - 1];
        CStandingsRow& home = m_rows[h - 1];
        const bool visitorWon = visitorPoints > homePoints;
        const bool sameConference = visitor.conference == home.conference;
        const bool sameDivision = visitor.division == home.division;
        for (CStandingsRow* row : {&visitor, &home}) {
            // For the visitor the first test is true, so this equals visitorWon; for the home team
            // it is false, so this is the opposite.
            const bool won = (row == &visitor) == visitorWon;
            Count(row->overall, won);
            Count(row == &visitor ? row->awayRecord : row->homeRecord, won);
            // Opponent records are indexed by team number, not by teamIndex: when 5 plays at 12,
            // the visitor's entry 12 and the home team's entry 5 change.
            Count(row->opponentRecord[row == &visitor ? h : v], won);
            if (sameConference)
                Count(row->conferenceRecord, won);
            if (sameDivision)
                Count(row->divisionRecord, won);
        }
    });

    // The ordering works on these stored percentages rather than on the counts, so they have to be
    // worked out again after any change to the records.
    for (CStandingsRow& row : m_rows) {
        row.pct = row.overall.Pct();
        row.margin = row.overall.wins - row.overall.losses;
        row.divisionPct = row.divisionRecord.Pct();
        row.conferencePct = row.conferenceRecord.Pct();
        for (int j = 1; j <= 32; ++j)
            row.opponentPct[j] = row.opponentRecord[j].Pct();
    }
}

// The texts made here are also the keys: OrderGroup and RanksAbove build the same name and suffix
// and compare for equality, so a changed suffix must change in all of them. The suffix also keeps
// a conference and a division of the same name apart.
std::vector<std::string> CStandingsDlg::Groups() const
{
    std::vector<std::string> groups;
    for (const std::string& conference : m_names.conference)
        if (!conference.empty())
            groups.push_back(conference + " Conference");
    for (const std::string& division : m_names.division)
        if (!division.empty())
            groups.push_back(division + " Division");
    return groups;
}

// Gathers the positions the group's rows occupy and permutes the rows among just those positions,
// leaving the other rows where they are. The result lists positions in m_rows, valid until the
// next call rearranges them.
std::vector<int> CStandingsDlg::OrderGroup(const std::string& group)
{
    std::vector<int> at;
    for (int i = 0; i < kRows; ++i) {
        const CStandingsRow& row = m_rows[i];
        if (!row.name.empty() && (row.division + " Division" == group || row.conference + " Conference" == group))
            at.push_back(i);
    }
    // Every view starts from the header order, as the playoff seeding does: ties then fall
    // the same way whichever group was shown before, and both name the same division leader.
    std::vector<CStandingsRow> inHeaderOrder;
    for (int i : at)
        inHeaderOrder.push_back(m_rows[i]);
    std::stable_sort(inHeaderOrder.begin(), inHeaderOrder.end(),
                     [](const CStandingsRow& a, const CStandingsRow& b) { return a.teamIndex < b.teamIndex; });
    for (size_t k = 0; k < at.size(); ++k)
        m_rows[at[k]] = inHeaderOrder[k];
    // After each pass of q, the first q + 1 rows are in order. Rows level on everything needn't
    // keep header order: with A and B level and C above both, A, B, C becomes C, B, A. Another
    // sorting method could therefore show ties differently.
    for (size_t q = 0; q < at.size(); ++q)
        for (size_t p = 0; p < q; ++p)
            if (RanksAbove(m_rows[at[q]], m_rows[at[p]], group))
                std::swap(m_rows[at[q]], m_rows[at[p]]);
    // Neighbours with the same record go by their games against each other.
    for (size_t k = 0; k + 1 < at.size(); ++k) {
        // Wins and losses must both match, and then this overrides the group percentages used
        // above. Example: a row that is 1-3 against the next has .250 to .750 and drops below it.
        // Teams that never met both have 0 and stay put. It is a single pass downwards, so a row
        // that drops is compared again with the one after it.
        CStandingsRow& row = m_rows[at[k]];
        CStandingsRow& next = m_rows[at[k + 1]];
        if (row.overall == next.overall && row.opponentPct[next.teamIndex + 1] < next.opponentPct[row.teamIndex + 1])
            std::swap(row, next);
    }
    return at;
}

std::vector<std::string> CStandingsDlg::PrintHeading()
{
    return {"team", "w", "l", "pct", "gb", "conf", "div", "home", "away"};
}

// The order of the texts must follow kPrintFields. gamesBehind is passed in because it depends on
// the whole group, not on this row.
std::vector<std::string> CStandingsDlg::PrintRow(const CStandingsRow& row, double gamesBehind)
{
    auto n = [](int value) { return std::to_string(value); };
    return {row.name,
            n(row.overall.wins),
            n(row.overall.losses),
            Format("%.3f", row.pct),
            Format("%.1f", gamesBehind),
            n(row.conferenceRecord.wins),
            n(row.conferenceRecord.losses),
            n(row.divisionRecord.wins),
            n(row.divisionRecord.losses),
            n(row.homeRecord.wins),
            n(row.homeRecord.losses),
            n(row.awayRecord.wins),
            n(row.awayRecord.losses)};
}

bool CStandingsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    SetWindowText(m_strLeagueName + " Standings");
    m_font.Create("Arial", 12, 100);
    static const fw::ColumnSpec kStandingsColumns[] = {{"team", 90}, {"league", 80},     {"pct", 40},
                                                       {"gb", 40},   {"conference", 80}, {"division", 80},
                                                       {"home", 80}, {"away", 80}};
    static const fw::ColumnSpec kOpponentColumns[] = {{"opponent", 90}, {"win", 30}, {"loss", 30}};
    m_listStandings.SetColumns(kStandingsColumns);
    m_listOpponents.SetColumns(kOpponentColumns);
    m_listStandings.SetFont(&m_font);
    m_listOpponents.SetFont(&m_font);
    m_listStandings.GiveWay(0);
    m_listOpponents.GiveWay(0);

    // The records must be loaded before the names are measured and before Groups is asked, as both
    // use what this fills.
    LoadRecords();
    // Every group's list keeps room for the league's longest team name.
    m_listStandings.KeepRoomFor(0, {std::begin(m_strTeamNames), std::end(m_strTeamNames)});
    m_listGroups.ResetContent();
    for (const std::string& group : Groups())
        m_listGroups.AddString(group);
    // The first group is the fallback when the selected team is out of range or its conference
    // isn't in the list.
    int first = 0;
    // m_rows is still in team order here, so m_nSelectedTeam can index it directly. That ends with
    // the OnSelchangeGroup call below.
    if (m_nSelectedTeam >= 0 && m_nSelectedTeam < kRows) {
        const int found = m_listGroups.FindStringExact(-1, m_rows[m_nSelectedTeam].conference + " Conference");
        // The search ignores letter case; the group must match exactly.
        if (found >= 0 && m_listGroups.GetText(found) == m_rows[m_nSelectedTeam].conference + " Conference")
            first = found;
    }
    m_listGroups.SetCurSel(m_listGroups.GetCount() > 0 ? first : -1);
    // Fills the standings for the initial group and sets m_nSelectedRow, which the selection below
    // relies on.
    OnSelchangeGroup();
    if (m_listStandings.GetItemCount() > 0) {
        m_listStandings.SetItemState(m_nSelectedRow, fw::LVIS_SELECTED | fw::LVIS_FOCUSED,
                                     fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listStandings.EnsureVisible(m_nSelectedRow);
        m_listStandings.SetFocus();
    }
    ShowOpponentRecords();
    return false;  // the focus is on the standings
}

// Rebuilds the standings list and m_printRows together, so the printout matches the group on
// screen.
void CStandingsDlg::OnSelchangeGroup()
{
    const int sel = m_listGroups.GetCurSel();
    const std::string group = sel >= 0 ? m_listGroups.GetText(sel) : std::string();
    // Row 0 stays selected when the team chosen by the opener isn't in this group.
    m_nSelectedRow = 0;
    m_listStandings.DeleteAllItems();
    m_printRows.clear();
    m_shown = OrderGroup(group);
    // Games behind count from the best margin of wins over losses: the best percentage may have
    // played fewer games, and no team stands less than no games behind.
    int bestMargin = 0;
    // The first row sets the starting value, so a group of losing teams works too: margins of -2
    // and -6 give a best of -2 and games behind of 0.0 and 2.0.
    for (size_t i = 0; i < m_shown.size(); ++i) {
        const CStandingsRow& row = m_rows[m_shown[i]];
        const int margin = row.overall.wins - row.overall.losses;
        if (i == 0 || margin > bestMargin)
            bestMargin = margin;
    }
    for (size_t i = 0; i < m_shown.size(); ++i) {
        const CStandingsRow& row = m_rows[m_shown[i]];
        // Half the difference in margin: behind a 30-10 team (+20), a 25-14 team (+11) is 4.5
        // games back.
        const double gamesBehind = (bestMargin - (row.overall.wins - row.overall.losses)) * 0.5;
        const int item = m_listStandings.InsertItem(int(i), row.name);
        m_listStandings.SetItemText(item, 1, RecordText(row.overall));
        m_listStandings.SetItemText(item, 2, Format("%.3f", row.pct));
        m_listStandings.SetItemText(item, 3, Format("%.1f", gamesBehind));
        m_listStandings.SetItemText(item, 4, RecordText(row.conferenceRecord));
        m_listStandings.SetItemText(item, 5, RecordText(row.divisionRecord));
        m_listStandings.SetItemText(item, 6, RecordText(row.homeRecord));
        m_listStandings.SetItemText(item, 7, RecordText(row.awayRecord));
        // TeamOfShownRow reads this back, which spares the handlers any search by name.
        m_listStandings.SetItemData(item, row.teamIndex);
        m_printRows.push_back(PrintRow(row, gamesBehind));
        if (row.teamIndex == m_nSelectedTeam)
            m_nSelectedRow = item;
    }
    m_listStandings.FitColumns();
}

// Takes the list's selection mark as it comes: a negative item or one past the end gives -1, which
// callers must check before using it as an index.
int CStandingsDlg::TeamOfShownRow(int item) const
{
    if (item < 0 || item >= m_listStandings.GetItemCount())
        return -1;
    return int(m_listStandings.GetItemData(item));
}

void CStandingsDlg::ShowOpponentRecords()
{
    const int team = TeamOfShownRow(m_listStandings.GetSelectionMark());
    if (team < 0)
        return;
    // The rows have been rearranged, so the team is looked up by teamIndex. LoadRecords gives each
    // row a different one, so at most one row matches.
    const CStandingsRow* row = &m_rows[0];
    for (const CStandingsRow& r : m_rows)
        if (r.teamIndex == team)
            row = &r;
    m_listOpponents.DeleteAllItems();
    for (int j = 1; j <= 32; ++j) {
        // m_strTeamNames stays in header order when m_rows is rearranged, so team number j is
        // still at j - 1. The team itself and unnamed numbers are left out.
        if (m_strTeamNames[j - 1].empty() || j == row->teamIndex + 1)
            continue;
        const int item = m_listOpponents.InsertItem(m_listOpponents.GetItemCount(), m_strTeamNames[j - 1]);
        m_listOpponents.SetItemText(item, 1, Format("%d", row->opponentRecord[j].wins));
        m_listOpponents.SetItemText(item, 2, Format("%d", row->opponentRecord[j].losses));
    }
    m_listOpponents.FitColumns();
}

void CStandingsDlg::OnDoubleClickStandings()
{
    const int selected = m_listStandings.GetSelectionMark();
    // Without a selection the first shown row is taken; with an empty list the team is -1 and the
    // dialog below opens on team 0.
    const int team = TeamOfShownRow(selected < 0 ? 0 : selected);
    CTeamResultsDlg dlg;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg.m_strTeamName[t] = m_strTeamNames[t];
    // The results dialog reads the schedule itself, so it needs the folder and league name as well
    // as the team names.
    dlg.m_strDataFolder = m_strDataFolder;
    dlg.m_strLeagueName = m_strLeagueName;
    dlg.m_nSelectedTeam = team < 0 ? 0 : team;
    dlg.DoModal();
}

void CStandingsDlg::OnPrint()
{
    // No device context means no print job was started, so there is nothing to end.
    std::unique_ptr<fw::PrinterDC> dc = StartPrintJob("Standings");
    if (!dc)
        return;
    const int sel = m_listGroups.GetCurSel();
    const std::string group = sel >= 0 ? m_listGroups.GetText(sel) : std::string();
    std::vector<std::string> names;
    for (const std::vector<std::string>& row : m_printRows)
        names.push_back(row[0]);
    {
        // The names are passed in to size the name column. The inner block destroys the table
        // before the page is ended.
        const LinePrintTable table(*dc, names, kPrintNameLetters, kPrintHeadingFields);
        dc->TextOut(kLinePrintLeft, 1000, m_strLeagueName + " " + group + " Standings");
        table.PrintRow(900, PrintHeading(), kPrintHeadingFields);
        // Positions count down the page from the title at 1000 and the heading at 900: the first
        // row is at 800, the third at 700.
        for (size_t i = 0; i < m_printRows.size(); ++i)
            table.PrintRow(800 - 50 * int(i), m_printRows[i], kPrintFields);
    }
    dc->EndPage();
    dc->EndDoc();
}

// m_nFirstHumanTeam is read only after FindFirstHumanTeam has run; keep that order.
void CKorDoc::ShowStandings()
{
    FindFirstHumanTeam();
    CStandingsDlg dlg;
    dlg.m_nSelectedTeam = m_nFirstHumanTeam;
    dlg.m_strLeagueName = GetLeagueName();
    dlg.m_strDataFolder = m_strDataFolder;
    dlg.DoModal();
}

// The menu command looks for the header file first and shows a message instead of an empty dialog
// when there is none.
void CKorDoc::OnStandings()
{
    bool created = false;
    try {
        created = CFileStream::Exists(LeaguePath(".lge"));
    } catch (const CFileException&) {
        created = false;  // a name that makes no path has no header either
    }
    if (created)
        ShowStandings();
    else
        Prompt("Current league not created");
}

// Goes straight to ShowStandings without the header check of the document's command.
void CKorView::OnStandings()
{
    if (CKorDoc* doc = GetDocument())
        doc->ShowStandings();
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Inside this function its name hides the dialog's own handler table above.
const fw::HandlerTable& CKorDoc::StandingsHandlers()
{
    static const fw::Handlers<CKorDoc> kStandingsHandlers{
        {ID_SEASON_STANDINGS, fw::Command, &CKorDoc::OnStandings},
        {ID_SEASON_TEAM_RESULTS, fw::Command, &CKorDoc::OnTeamResults},
    };
    return kStandingsHandlers;
}
