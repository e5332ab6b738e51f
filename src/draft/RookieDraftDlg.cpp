/*
 * Runs the draft window on top of a CRookieDraft that holds the order, prospects, camp and log;
 * the window keeps no copy of them and refills its lists from that object after a change. Start-up
 * fixes the order, loads the pool and decides between a live draft and a read-only preview. From
 * then on the team chosen in the combo box drives the control line, the roster and the scout's
 * view of the prospects. Picks and the lottery go to the draft object first and the lists are
 * redrawn afterwards, and saving has to wait until the draft is over.
 */
#include "draft/RookieDraftDlg.h"

#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "reports/PlayerReport.h"
#include "reports/PropSheet.h"
#include "view/ColumnLabels.h"

#include <string>
#include <vector>

namespace {

// A long team name scrolls to its end rather than being cut.
constexpr uint32_t kRookieDraftListStyle = fw::kBorder | fw::kVScroll | fw::kHScroll | fw::kTabStop | fw::kNotify;

// Heading and width of one prospect column; its place in the array is the column number.
struct Column {
    const char* heading;
    int width;
};
// The order here must match FillProspectList, which writes the position to column 0, the name to
// column 1 and its numbers from column 2 on. The headings o, d, p, t appear twice: the first four
// are offense, the last four defense, told apart by the labels above them.
constexpr Column kProspectColumns[CRookieDraftDlg::kColumns] = {
    {"Pos", 29}, {"Player", 110}, {"age", 27}, {"2ga", 27}, {"2%", 26},  {"fta", 26}, {"ft%", 27}, {"3ga", 27},
    {"3%", 26},  {"orb", 26},     {"drb", 26}, {"ast", 26}, {"stl", 26}, {"to", 26},  {"blk", 26}, {"o", 17},
    {"d", 17},   {"p", 17},       {"t", 17},   {"o", 17},   {"d", 17},   {"p", 17},   {"t", 17},
};

const fw::DialogTemplate kRookieDraftTemplate{
    CRookieDraftDlg::kTemplateId,
    "Rookie Draft",
    {522, 334},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 4, 2, 514, 152, "Double Click for Scouting Report"},
        {fw::StaticText, CRookieDraftDlg::kOffenseLabel, 296, 12, 44, 8, "Offense"},
        {fw::StaticText, CRookieDraftDlg::kDefenseLabel, 341, 12, 44, 8, "Defense"},
        {fw::ListView, CRookieDraftDlg::kProspects, 10, 22, 502, 126, "", fw::kSingleSel | fw::kBorder | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 4, 158, 130, 30, "Select Team"},
        {fw::ComboBoxCtl, CRookieDraftDlg::kTeam, 10, 168, 118, 120, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 4, 190, 130, 28, "Team Control"},
        {fw::ListBoxCtl, CRookieDraftDlg::kControl, 10, 200, 118, 12, "", fw::kBorder | fw::kTabStop | fw::kNotify},
        {fw::GroupBox, fw::IDC_STATIC, 4, 220, 130, 110, "Selected Team Roster"},
        {fw::ListBoxCtl, CRookieDraftDlg::kRoster, 10, 230, 118, 96, "", kRookieDraftListStyle},
        {fw::GroupBox, fw::IDC_STATIC, 138, 158, 120, 172, "Draft Order"},
        {fw::ListBoxCtl, CRookieDraftDlg::kDraftOrder, 144, 168, 108, 158, "", kRookieDraftListStyle},
        // Narrow enough for a screen 800 pixels wide: the log scrolls sideways.
        {fw::GroupBox, fw::IDC_STATIC, 262, 158, 140, 172, "Lottery Odds / Draft List"},
        {fw::ListBoxCtl, CRookieDraftDlg::kLog, 268, 168, 128, 158, "", kRookieDraftListStyle | fw::kHScroll},
        {fw::PushButton, CRookieDraftDlg::kDraft, 408, 162, 110, 16, "Draft", fw::kTabStop},
        {fw::PushButton, CRookieDraftDlg::kDraftSelected, 408, 182, 110, 14, "Draft Selected Player", fw::kTabStop},
        {fw::PushButton, CRookieDraftDlg::kLottery, 408, 200, 110, 14, "Draft Lottery", fw::kTabStop},
        {fw::PushButton, CRookieDraftDlg::kRandom, 408, 218, 110, 14, "Randomly Sort", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 408, 296, 110, 14, "Save Draft", fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 408, 314, 110, 14, "Cancel", fw::kDefault | fw::kTabStop},
    }};

// Save Draft has no entry here because it carries IDOK and is answered by OnOK. The prospects are
// a list view and the roster is a plain list box, so their double clicks arrive as different
// notifications.
const fw::Handlers<CRookieDraftDlg> kRookieDraftHandlers{
    {CRookieDraftDlg::kDraft, fw::Clicked, &CRookieDraftDlg::OnDraft},
    {CRookieDraftDlg::kDraftSelected, fw::Clicked, &CRookieDraftDlg::OnDraftSelectedPlayer},
    {CRookieDraftDlg::kLottery, fw::Clicked, &CRookieDraftDlg::OnDraftLottery},
    {CRookieDraftDlg::kRandom, fw::Clicked, &CRookieDraftDlg::OnRandomOrder},
    {CRookieDraftDlg::kTeam, fw::SelChange, &CRookieDraftDlg::OnSelectTeam},
    {CRookieDraftDlg::kControl, fw::SelChange, &CRookieDraftDlg::OnToggleTeamControl},
    {CRookieDraftDlg::kProspects, fw::ColumnClick, &CRookieDraftDlg::OnProspectColumnClick},
    {CRookieDraftDlg::kProspects, fw::ItemDoubleClick, &CRookieDraftDlg::OnScoutingReport},
    {CRookieDraftDlg::kRoster, fw::DoubleClicked, &CRookieDraftDlg::OnRosterPlayerReport},
};

}  // namespace

CRookieDraftDlg::CRookieDraftDlg() : fw::Dialog(kRookieDraftTemplate, kRookieDraftHandlers, kHelpTopic)
{
    UseReportColors();
}

// Ties the member controls to their ids in the template. The fill methods work through these
// members, so a new list needs a line here as well as in the template.
void CRookieDraftDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kProspects, m_listProspects);
    dx.Control(kTeam, m_comboTeam);
    dx.Control(kControl, m_listControl);
    dx.Control(kRoster, m_listRoster);
    dx.Control(kDraftOrder, m_listOrder);
    dx.Control(kLog, m_listLog);
}

// The caller must already have set the team names, controllers, standings and scouts and built the
// camp, because the order, the new player ids and the roster list are derived from them here.
bool CRookieDraftDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    CRookieDraft& draft = *m_pDraft;
    SetDlgItemText(kDraft, "Begin Draft");
    draft.SetDraftOrder(m_ownerTable);
    // Names go in by team index and the combo box position is later read back as that index, so
    // this list must stay unsorted.
    for (int t = 0; t < draft.m_nTeams; ++t)
        m_comboTeam.AddString(draft.m_strTeamNames[t]);
    FillDraftOrderList();

    m_listProspects.SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
    m_listProspects.SetBkColor(fw::Rgb(253, 236, 170));
    m_listProspects.SetTextBkColor(fw::Rgb(253, 236, 170));
    m_listProspects.SetTextColor(fw::Rgb(0, 0, 0));
    for (int c = 0; c < kColumns; ++c)
        m_listProspects.InsertColumn(c, kProspectColumns[c].heading, fw::LVCFMT_LEFT, kProspectColumns[c].width);
    // Each head stands over its four ratings, whatever the font makes of the dialog's units.
    PlaceOverColumns(*GetDlgItem(kOffenseLabel), m_listProspects, kColumns - 8, 4);
    // With the 23 headings above, the offense label starts over column 15 and the defense label
    // over column 19.
    PlaceOverColumns(*GetDlgItem(kDefenseLabel), m_listProspects, kColumns - 4, 4);

    // Open has to come before the IsPreview test: the flag behind it starts out false, so an
    // unopened draft would count as a preview.
    draft.Open();
    if (draft.IsPreview()) {
        SetWindowText("Rookie Draft Preview");
        // A preview has no draft to run or save, so these buttons are both disabled and hidden.
        // ShowDraftState leaves them alone in that case.
        for (int id : {int(kDraft), int(fw::IDOK), int(kLottery), int(kDraftSelected), int(kRandom)}) {
            GetDlgItem(id)->EnableWindow(false);
            GetDlgItem(id)->ShowWindow(fw::SW_HIDE);
        }
        SetDlgItemText(fw::IDCANCEL, "Exit");
    } else {
        SetWindowText("Rookie Draft");
    }
    for (const std::string& line : draft.ChanceLines())
        m_listLog.AddString(line);

    // The team must be selected before the three calls below, since they read it through
    // SelectedTeam.
    m_comboTeam.SetCurSel(m_nInitialTeam);
    ShowTeamControl();
    FillRosterList();
    FillProspectList();
    ShowDraftState();
    return true;
}

// Returns the 0-based team index. With nothing selected the combo box reports a negative value,
// which is turned into team 0 so that callers can index the team tables directly.
int CRookieDraftDlg::SelectedTeam() const
{
    const int team = m_comboTeam.GetCurSel();
    return team < 0 ? 0 : team;
}

void CRookieDraftDlg::FillDraftOrderList()
{
    m_listOrder.ResetContent();
    for (const std::string& line : m_pDraft->DraftOrderLines())
        m_listOrder.AddString(line);
    m_listOrder.SetCurSel(0);
}

// Lists the chosen team's named camp places and skips empty ones, so a row number is not a place
// number. With 15 places to a team, index 2 and place 3 give camp entry 33. Drafted rookies show
// up here once the list is refilled after a pick.
void CRookieDraftDlg::FillRosterList()
{
    m_listRoster.ResetContent();
    const int team = SelectedTeam();
    for (int s = 1; s <= kCampPlaces; ++s) {
        const CPlayer& p = m_pDraft->CampEntry(team * kCampPlaces + s);
        if (!p.GetName().empty())
            m_listRoster.AddString(p.position + " " + p.GetName());
    }
    m_listRoster.SetCurSel(0);
}

void CRookieDraftDlg::ShowTeamControl()
{
    m_listControl.ResetContent();
    m_listControl.AddString(ControllerText(m_pDraft->m_controllers[SelectedTeam()]));
}

// Rebuilds the board for the selected team. The scout's view is applied before sorting because it
// changes the values and grades being sorted. Row r then shows prospect entry r + 1, and the pick
// and report handlers depend on that match, so any change to the prospects' order or number must
// be followed by a call to this method.
void CRookieDraftDlg::FillProspectList()
{
    CRookieDraft& draft = *m_pDraft;
    draft.ViewAs(SelectedTeam());
    draft.SortProspects(draft.SortColumn());
    m_listProspects.DeleteAllItems();
    for (int k = 1; k <= draft.ProspectCount(); ++k) {
        const CPlayer& p = draft.Prospect(k);
        const int row = m_listProspects.InsertItem(k - 1, p.position);
        // Figure i lands in column i + 2: age in 2, ratingGrades[0] in 3, ratingGrades[11] in 14,
        // outsideOffense in 15 and transitionDefense in 22. Adding or moving a figure means
        // changing kProspectColumns in step.
        const int figures[] = {p.age,
                               p.ratingGrades[0],
                               p.ratingGrades[1],
                               p.ratingGrades[2],
                               p.ratingGrades[3],
                               p.ratingGrades[4],
                               p.ratingGrades[5],
                               p.ratingGrades[6],
                               p.ratingGrades[7],
                               p.ratingGrades[8],
                               p.ratingGrades[9],
                               p.ratingGrades[10],
                               p.ratingGrades[11],
                               p.outsideOffense,
                               p.drivingOffense,
                               p.postOffense,
                               p.transitionOffense,
                               p.outsideDefense,
                               p.drivingDefense,
                               p.postDefense,
                               p.transitionDefense};
        m_listProspects.SetItemText(row, 1, p.GetName());
        int column = 2;
        for (int figure : figures)
            m_listProspects.SetItemText(row, column++, std::to_string(figure));
    }
    if (m_listProspects.GetItemCount() > 0)
        m_listProspects.SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
}

// Replaces whatever the list held, including the chance lines shown at start-up, with the draft
// log, and selects the last line so the newest entry is in view.
void CRookieDraftDlg::ShowLog()
{
    m_listLog.ResetContent();
    for (const std::string& line : m_pDraft->Log())
        m_listLog.AddString(line);
    m_listLog.SetCurSel(m_listLog.GetCount() - 1);
}

// Sets the buttons from the state of the draft, so it is called after anything that may change it.
// Draft Selected Player is enabled even before the first pick, while Save Draft waits for the end.
// The Draft button keeps its "Begin Draft" text until the draft has started.
void CRookieDraftDlg::ShowDraftState()
{
    const CRookieDraft& draft = *m_pDraft;
    if (draft.IsPreview())
        return;
    GetDlgItem(kLottery)->EnableWindow(draft.CanHoldLottery());
    GetDlgItem(kRandom)->EnableWindow(draft.CanReorder());
    GetDlgItem(kDraftSelected)->EnableWindow(!draft.Over());
    GetDlgItem(fw::IDOK)->EnableWindow(draft.Over());
    GetDlgItem(kDraft)->EnableWindow(!draft.Over());
    if (draft.Over())
        SetDlgItemText(kDraft, "End of Draft");
    else if (draft.Started())
        SetDlgItemText(kDraft, "Resume Draft");
}

// Lets the computer teams pick, then redraws everything before any prompt, so the user sees the
// current board behind the message.
void CRookieDraftDlg::OnDraft()
{
    CRookieDraft& draft = *m_pDraft;
    const CRookieDraft::Outcome outcome = draft.Draft(SelectedTeam());
    ShowLog();
    ShowDraftState();
    FillRosterList();
    FillProspectList();
    if (!outcome.waitingForUser)
        return;
    Prompt(draft.SelectionMessage());
    // TeamOnClock counts from 1 and the combo box from 0, so team 5 is row 4. The lists were just
    // filled for the previously selected team; OnSelectTeam fills them again with the roster and
    // scout of the team on the clock.
    m_comboTeam.SetCurSel(draft.TeamOnClock() - 1);
    OnSelectTeam();
}

void CRookieDraftDlg::OnDraftSelectedPlayer()
{
    const int row = m_listProspects.GetSelectionMark();
    // Row 0 is prospect entry 1. MakePick drafts for the team on the clock, whichever team is
    // selected in the combo box, and a refused pick leaves the window as it was.
    if (row < 0 || !m_pDraft->MakePick(row + 1))
        return;
    ShowLog();
    ShowDraftState();
    FillRosterList();
    FillProspectList();
}

// Adds the drawn picks below the lines already in the log list and selects the first new one: with
// 13 lines present, that is index 13. The order list is refilled because the draw changes round 1.
void CRookieDraftDlg::OnDraftLottery()
{
    const std::vector<std::string> lines = m_pDraft->HoldLottery();
    GetDlgItem(kLottery)->EnableWindow(false);
    if (lines.empty())
        return;
    const int first = m_listLog.GetCount();
    for (const std::string& line : lines)
        m_listLog.AddString(line);
    m_listLog.SetCurSel(first);
    FillDraftOrderList();
}

void CRookieDraftDlg::OnRandomOrder()
{
    m_pDraft->RandomOrder();
    m_comboTeam.SetCurSel(0);
    OnSelectTeam();
    FillDraftOrderList();
    ShowDraftState();
}

void CRookieDraftDlg::OnSelectTeam()
{
    ShowTeamControl();
    FillRosterList();
    FillProspectList();
}

// Clicking the single control line flips the team's controller. The line is then rebuilt from the
// new value.
void CRookieDraftDlg::OnToggleTeamControl()
{
    m_pDraft->ToggleController(SelectedTeam());
    ShowTeamControl();
}

// A negative column means no heading was hit. Sorting renumbers the prospects, so the rows are
// refilled at once to keep them matched to the entries.
void CRookieDraftDlg::OnProspectColumnClick(const fw::Notify& notify)
{
    if (notify.column < 0)
        return;
    m_pDraft->SortProspects(notify.column);
    FillProspectList();
}

// The check on Over holds even if this is reached without the Save Draft button, for instance in a
// preview. After a file error the window stays open with the draft intact in memory, so the user
// can try again.
void CRookieDraftDlg::OnOK()
{
    if (!m_pDraft->Over())
        return;
    try {
        m_pDraft->Save();
    } catch (const CFileException& error) {
        ReportFileError(error);
        return;
    }
    EndDialog(fw::IDOK);
}

void CRookieDraftDlg::OnScoutingReport()
{
    // The report needs the document, and the row is checked against the current prospect count
    // before it is turned into an entry number.
    const int row = m_listProspects.GetNextItem(-1, fw::LVIS_SELECTED);
    if (!m_pDoc || row < 0 || row >= m_pDraft->ProspectCount())
        return;
    // The rows are the prospects in the board's order; only the ratings page has anything to say.
    const CPlayer& prospect = m_pDraft->Prospect(row + 1);
    OpenPlayerReport(this, *m_pDoc, prospect, SelectedTeam(), 0,
                     {CPropSheet::kStatsPage, CPropSheet::kStatsPage, CPropSheet::kStatsPage},
                     prospect.position + " " + prospect.GetName());
}

// Finds the player by the text of the row, because skipped empty places shift the rows: if place 2
// is empty, row 1 shows place 3. The text compared must be built exactly as in FillRosterList, or
// no player is found and no report opens.
void CRookieDraftDlg::OnRosterPlayerReport()
{
    const int row = m_listRoster.GetCurSel();
    if (!m_pDoc || row < 0)
        return;
    const std::string line = m_listRoster.GetText(row);
    const int team = SelectedTeam();
    const CPlayer* player = nullptr;
    for (int s = 1; s <= kCampPlaces; ++s) {
        const CPlayer& p = m_pDraft->CampEntry(team * kCampPlaces + s);
        if (!p.GetName().empty() && p.position + " " + p.GetName() == line)
            player = &p;
    }
    if (player)
        OpenPlayerReport(this, *m_pDoc, *player, team, 0, {CPropSheet::kStatsPage}, line);
}
