/*
 * Runs the training camp screen as a thin layer over a CTrainingCamp object, which holds the
 * rosters, the lines and the progress of the steps. User actions go through the handler table or
 * OnOK to a camp call, after which the affected lists, and the buttons where a step was taken, are
 * rebuilt from the camp. The team combo decides which team the calls act on, and m_rows links each
 * roster row to a camp index, so the list and m_rows have to be refilled together. The steps run
 * in one order, finalize, elect, end, and the buttons enforce it from the camp's own flags.
 */
#include "offseason/TrainingCampDlg.h"

#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "reports/PlayerReport.h"
#include "view/ColumnLabels.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t kTrainingCampListStyle = fw::kBorder | fw::kVScroll | fw::kTabStop | fw::kNotify;

// The position in this table is the column number throughout: RosterRowTexts supplies its texts in
// this order and a clicked header's index goes straight to SortRoster. The last eight entries are
// two runs of o, d, p, t, told apart only by the Offense and Defense labels above them.
constexpr fw::ColumnSpec kRosterColumns[CTrainingCamp::kColumns] = {
    {"Pos", 29}, {"Player", 96}, {"age", 27}, {"2ga", 27}, {"2%", 26},  {"fta", 26}, {"ft%", 27}, {"3ga", 27},
    {"3%", 26},  {"orb", 26},    {"drb", 26}, {"ast", 26}, {"stl", 26}, {"to", 26},  {"blk", 26}, {"o", 17},
    {"d", 17},   {"p", 17},      {"t", 17},   {"o", 17},   {"d", 17},   {"p", 17},   {"t", 17},
};

const fw::DialogTemplate kTrainingCampTemplate{
    CTrainingCampDlg::kTemplateId,
    "Training Camp",
    {438, 271},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        // The roster's columns and its scroll bar side by side, none under another.
        {fw::GroupBox, fw::IDC_STATIC, 2, 2, 434, 152, "Double Click for Full Scouting Report of Selected Player"},
        {fw::StaticText, CTrainingCampDlg::kOffenseLabel, 322, 12, 40, 8, "Offense"},
        {fw::StaticText, CTrainingCampDlg::kDefenseLabel, 367, 12, 40, 8, "Defense"},
        {fw::ListView, CTrainingCampDlg::kRoster, 5, 22, 428, 126, "", fw::kSingleSel | fw::kBorder | fw::kTabStop},
        // The left column has room for "Congratulations to " and a long name; the released
        // players' lines, longer still, scroll sideways.
        {fw::GroupBox, fw::IDC_STATIC, 4, 156, 164, 28, "Select Roster to View"},
        {fw::ComboBoxCtl, CTrainingCampDlg::kTeam, 10, 166, 152, 120, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 4, 186, 164, 28, "Team Control"},
        {fw::ListBoxCtl, CTrainingCampDlg::kControl, 10, 196, 152, 12, "", fw::kBorder | fw::kTabStop | fw::kNotify},
        {fw::GroupBox, fw::IDC_STATIC, 4, 216, 164, 52, "Hall of Famers"},
        {fw::ListBoxCtl, CTrainingCampDlg::kHallOfFamers, 10, 226, 152, 38, "", kTrainingCampListStyle},
        {fw::GroupBox, fw::IDC_STATIC, 172, 156, 162, 112, "Released Players"},
        {fw::ListBoxCtl, CTrainingCampDlg::kReleased, 178, 166, 150, 98, "", kTrainingCampListStyle | fw::kHScroll},
        {fw::PushButton, CTrainingCampDlg::kReleasePlayer, 340, 160, 80, 14, "Release Player", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 340, 186, 80, 14, "Finalize Team Rosters", fw::kDefault | fw::kTabStop},
        {fw::PushButton, CTrainingCampDlg::kHallOfFameSelections, 340, 204, 80, 14, "Hall of Fame Selections",
         fw::kTabStop},
        {fw::PushButton, CTrainingCampDlg::kEndTrainingCamp, 340, 222, 80, 14, "End Training Camp", fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 340, 252, 80, 14, "Cancel Training Camp", fw::kTabStop},
    }};

// Finalize Team Rosters and Cancel have no entry here; the first arrives through the OnOK
// override.
const fw::Handlers<CTrainingCampDlg> kTrainingCampHandlers{
    {CTrainingCampDlg::kReleasePlayer, fw::Clicked, &CTrainingCampDlg::OnReleasePlayer},
    {CTrainingCampDlg::kHallOfFameSelections, fw::Clicked, &CTrainingCampDlg::OnHallOfFameSelections},
    {CTrainingCampDlg::kEndTrainingCamp, fw::Clicked, &CTrainingCampDlg::OnEndTrainingCamp},
    {CTrainingCampDlg::kTeam, fw::SelChange, &CTrainingCampDlg::OnSelectTeam},
    {CTrainingCampDlg::kControl, fw::SelChange, &CTrainingCampDlg::OnToggleTeamControl},
    {CTrainingCampDlg::kRoster, fw::ColumnClick, &CTrainingCampDlg::OnRosterColumnClick},
    {CTrainingCampDlg::kRoster, fw::ItemDoubleClick, &CTrainingCampDlg::OnRosterDoubleClick},
};

// Replaces the whole content, so it can be called again after each change without doubling lines,
// and moves the selection back to the first line.
void ShowLines(fw::ListBox& list, const std::vector<std::string>& lines)
{
    list.ResetContent();
    for (const std::string& line : lines)
        list.AddString(line);
    list.SetCurSel(0);
}

}  // namespace

CTrainingCampDlg::CTrainingCampDlg() : fw::Dialog(kTrainingCampTemplate, kTrainingCampHandlers, kHelpTopic)
{
    UseReportColors();
}

void CTrainingCampDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kRoster, m_listRoster);
    dx.Control(kTeam, m_comboTeam);
    dx.Control(kControl, m_listControl);
    dx.Control(kHallOfFamers, m_listHallOfFamers);
    dx.Control(kReleased, m_listReleased);
}

bool CTrainingCampDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    CTrainingCamp& camp = *m_pCamp;
    m_listRoster.SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
    m_listRoster.SetBkColor(fw::Rgb(253, 236, 170));
    m_listRoster.SetTextBkColor(fw::Rgb(253, 236, 170));
    m_listRoster.SetTextColor(fw::Rgb(0, 0, 0));
    m_listRoster.SetColumns(kRosterColumns);
    // Each head stands over its four ratings, whatever the font makes of the dialog's units.
    PlaceOverColumns(*GetDlgItem(kOffenseLabel), m_listRoster, CTrainingCamp::kColumns - 8, 4);
    // With 23 columns the offense ratings start at column 15 and the defense ratings at 19, four
    // columns each. The columns must already be set, since the labels are placed from them.
    PlaceOverColumns(*GetDlgItem(kDefenseLabel), m_listRoster, CTrainingCamp::kColumns - 4, 4);
    ShowLines(m_listReleased, camp.ReleasedLines());
    // Team 0 is listed once before a team is chosen, as its coach sees it.
    camp.SortRoster(0, 1);
    camp.ListTeam(0);
    for (int t = 0; t < camp.m_nTeams; ++t)
        m_comboTeam.AddString(camp.m_strTeamNames[t]);
    // An initial team outside 0 to m_nTeams - 1 falls back to team 0. The selection has to be made
    // before the calls below, because they ask ViewedTeam which team to show.
    m_comboTeam.SetCurSel(m_nInitialTeam >= 0 && m_nInitialTeam < camp.m_nTeams ? m_nInitialTeam : 0);
    ShowTeamControl();
    camp.SortRoster(ViewedTeam(), 1);
    FillRosterList();
    ShowSteps();
    return true;
}

// The combo index is the team index, as the names were added in team order. No selection (a
// negative index) counts as team 0, so callers can use the result as an index directly.
int CTrainingCampDlg::ViewedTeam() const
{
    const int team = m_comboTeam.GetCurSel();
    return team < 0 ? 0 : team;
}

void CTrainingCampDlg::FillRosterList()
{
    m_listRoster.DeleteAllItems();
    // ListTeam also stores the coach's figures and grades in the players, so it has to run before
    // their texts are made.
    m_rows = m_pCamp->ListTeam(ViewedTeam());
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const std::vector<std::string> texts = CTrainingCamp::RosterRowTexts(m_pCamp->Camp(m_rows[r]));
        const int row = m_listRoster.InsertItem(static_cast<int>(r), texts[0]);
        // Starts at 1 because InsertItem has already set column 0.
        for (size_t c = 1; c < texts.size(); ++c)
            m_listRoster.SetItemText(row, static_cast<int>(c), texts[c]);
    }
    if (!m_rows.empty())
        m_listRoster.SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
}

void CTrainingCampDlg::ShowTeamControl()
{
    m_listControl.ResetContent();
    m_listControl.AddString(ControllerText(m_pCamp->m_controllers[ViewedTeam()]));
}

void CTrainingCampDlg::ShowReleased() { ShowLines(m_listReleased, m_pCamp->ReleasedLines()); }

// Before finalizing, only Release and Finalize are enabled; once finalized, only the election;
// once elected, only End Training Camp. Call it after each step that changes the camp's flags.
void CTrainingCampDlg::ShowSteps()
{
    const CTrainingCamp& camp = *m_pCamp;
    GetDlgItem(kReleasePlayer)->EnableWindow(!camp.Finalized());
    GetDlgItem(fw::IDOK)->EnableWindow(!camp.Finalized());
    GetDlgItem(kHallOfFameSelections)->EnableWindow(camp.Finalized() && !camp.Elected());
    GetDlgItem(kEndTrainingCamp)->EnableWindow(camp.Elected());
}

// The base OnOK is not called, so finalizing does not close the dialog; OnEndTrainingCamp does
// that.
void CTrainingCampDlg::OnOK()
{
    if (m_pCamp->Finalized())
        return;
    // Asked before anything is cut: No leaves the camp as it was.
    if (const std::string question = m_pCamp->ShortRostersQuestion();
        !question.empty() && Prompt(question, MbYesNo, MbIconWarning) != IdYes)
        return;
    m_pCamp->FinalizeRosters();
    ShowReleased();
    ShowSteps();
}

void CTrainingCampDlg::OnReleasePlayer()
{
    const int row = m_listRoster.GetSelectionMark();
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    // The row is translated through m_rows because the camp works with indexes over all teams, not
    // list rows. Each refusal returns before any list is touched.
    switch (m_pCamp->ReleasePlayer(ViewedTeam(), m_rows[static_cast<size_t>(row)])) {
    case CTrainingCamp::Release::ComputerTeam: Prompt("Team releasing a player must be player controlled."); return;
    case CTrainingCamp::Release::TooFew: Prompt("A team must keep at least 5 players."); return;
    case CTrainingCamp::Release::NoPlayer: return;
    case CTrainingCamp::Release::Released: break;
    }
    ShowReleased();
    // Comes after ShowReleased, which selects the first line: with seven lines, this selects index
    // 6.
    m_listReleased.SetCurSel(m_listReleased.GetCount() - 1);
    // The release changes the team's roster, so the rows and their camp indexes are read afresh.
    FillRosterList();
}

// If the election raises a file error, it is reported and the lists and buttons stay as they were.
void CTrainingCampDlg::OnHallOfFameSelections()
{
    try {
        m_pCamp->SelectHallOfFame();
    } catch (const CFileException& error) {
        ReportFileError(error);
        return;
    }
    ShowLines(m_listHallOfFamers, m_pCamp->HallOfFameLines());
    ShowSteps();
}

// The dialog closes with IDOK only when EndCamp returns normally; after a file error it stays
// open.
void CTrainingCampDlg::OnEndTrainingCamp()
{
    try {
        m_pCamp->EndCamp();
    } catch (const CFileException& error) {
        ReportFileError(error);
        return;
    }
    EndDialog(fw::IDOK);
}

void CTrainingCampDlg::OnSelectTeam()
{
    ShowTeamControl();
    // The sort column carries over from the last team viewed, so changing teams keeps the chosen
    // order.
    m_pCamp->SortRoster(ViewedTeam(), m_pCamp->SortColumn());
    FillRosterList();
}

// This also decides whether Release Player works, since the camp refuses releases from a computer
// team. The roster itself needs no refill.
void CTrainingCampDlg::OnToggleTeamControl()
{
    m_pCamp->ToggleController(ViewedTeam());
    ShowTeamControl();
}

void CTrainingCampDlg::OnRosterColumnClick(const fw::Notify& notify)
{
    if (notify.column < 0)
        return;
    m_pCamp->SortRoster(ViewedTeam(), notify.column);
    FillRosterList();
}

void CTrainingCampDlg::OnRosterDoubleClick()
{
    const int row = m_listRoster.GetSelectionMark();
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || !m_pDoc)
        return;
    // The camp index yields the slot too: index 45 is team 2, slot 45 % 20 + 1 = 6.
    const int campIndex = m_rows[static_cast<size_t>(row)];
    const CPlayer& player = m_pCamp->Camp(campIndex);
    // Player Ratings as his coach sees him, Year by Year Stats and Contract Information.
    OpenPlayerReport(this, *m_pDoc, player, ViewedTeam(), campIndex % kCampPlaces + 1, {1},
                     player.position + " " + player.fullName, ReportReader::Coach);
}
