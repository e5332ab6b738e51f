/*
 * Runs a staff hiring period as a modal dialog over a working copy of the franchise data. The main
 * view fills a CStaffHiringPeriod from the document, shows the dialog, and copies the offices back
 * when it closes with OK. Inside, the handlers change the period or the view settings and then
 * rebuild the list, where a table translates rows back to pool positions. The buttons enforce an
 * order: firings first, then hiring passes with offers between them, and the end button once a
 * pass reports that it was the last.
 */
#include "franchise/TeamStaffsDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "franchise/StaffProfileDlg.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "view/KorView.h"

#include <algorithm>

namespace {

constexpr uint32_t kListBoxStyle = fw::kBorder | fw::kVScroll | fw::kHScroll | fw::kNotify | fw::kTabStop;

// kGroup on Scouts and again on Scouting splits the five radio buttons into two independent sets,
// so choosing a coaches view does not clear the staff kind.
const fw::DialogTemplate kTeamStaffsTemplate{
    CTeamStaffsDlg::kTemplateId,
    "Team Staffs",
    {469, 300},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        // Wide enough for the coaching view's seventeen ratings beside the team's name.
        {fw::GroupBox, fw::IDC_STATIC, 7, 3, 455, 150, "Double Click for Complete Profile"},
        {fw::ListView, CTeamStaffsDlg::kStaffList, 13, 13, 443, 134, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 157, 80, 50, "View Ratings"},
        {fw::RadioButton, CTeamStaffsDlg::kScouts, 14, 168, 66, 10, "Scouts", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CTeamStaffsDlg::kCoaches, 14, 180, 66, 10, "Coaches"},
        {fw::RadioButton, CTeamStaffsDlg::kGeneralManagers, 14, 192, 66, 10, "Assistant GM"},
        {fw::GroupBox, fw::IDC_STATIC, 7, 211, 80, 38, "Coaches View"},
        {fw::RadioButton, CTeamStaffsDlg::kScoutingView, 14, 222, 66, 10, "Scouting", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CTeamStaffsDlg::kCoachingView, 14, 234, 66, 10, "Coaching"},
        // Room for a team name of 32 characters.
        {fw::GroupBox, fw::IDC_STATIC, 93, 157, 150, 32, "Select Team"},
        {fw::ComboBoxCtl, CTeamStaffsDlg::kTeamCombo, 100, 169, 136, 120, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 93, 193, 150, 30, "Control"},
        {fw::ListBoxCtl, CTeamStaffsDlg::kControlList, 100, 204, 136, 13, "", fw::kBorder | fw::kNotify | fw::kTabStop},
        {fw::PushButton, CTeamStaffsDlg::kOfferJob, 93, 229, 150, 14, "Offer Job to Highlighted Candidate",
         fw::kTabStop},
        {fw::PushButton, CTeamStaffsDlg::kViewFirings, 93, 249, 73, 14, "View Firings", fw::kTabStop},
        {fw::PushButton, CTeamStaffsDlg::kViewHirings, 170, 249, 73, 14, "View Hirings", fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 248, 157, 214, 44, "Player Team Offers"},
        {fw::ListBoxCtl, CTeamStaffsDlg::kOffersList, 254, 167, 202, 30, "", kListBoxStyle},
        {fw::GroupBox, fw::IDC_STATIC, 248, 203, 214, 44, "Hirings"},
        {fw::ListBoxCtl, CTeamStaffsDlg::kHiringsList, 254, 213, 202, 30, "", kListBoxStyle},
        {fw::GroupBox, fw::IDC_STATIC, 248, 249, 214, 44, "Firings and Resignations"},
        {fw::ListBoxCtl, CTeamStaffsDlg::kFiringsList, 254, 259, 202, 30, "", kListBoxStyle},
        {fw::PushButton, fw::IDOK, 7, 258, 80, 14, "End Hiring Period", fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 7, 276, 80, 14, "Cancel Changes", fw::kTabStop},
    }};

const fw::Handlers<CTeamStaffsDlg> kTeamStaffsHandlers{
    {CTeamStaffsDlg::kScouts, fw::Clicked, &CTeamStaffsDlg::OnScouts},
    {CTeamStaffsDlg::kCoaches, fw::Clicked, &CTeamStaffsDlg::OnCoaches},
    {CTeamStaffsDlg::kGeneralManagers, fw::Clicked, &CTeamStaffsDlg::OnGeneralManagers},
    {CTeamStaffsDlg::kScoutingView, fw::Clicked, &CTeamStaffsDlg::OnScoutingView},
    {CTeamStaffsDlg::kCoachingView, fw::Clicked, &CTeamStaffsDlg::OnCoachingView},
    {CTeamStaffsDlg::kStaffList, fw::ColumnClick, &CTeamStaffsDlg::OnColumnClick},
    {CTeamStaffsDlg::kStaffList, fw::ItemClick, &CTeamStaffsDlg::OnListClick},
    // A row chosen with the arrow keys is the highlighted candidate as much as a clicked one.
    {CTeamStaffsDlg::kStaffList, fw::ItemChanged, &CTeamStaffsDlg::OnListClick},
    {CTeamStaffsDlg::kStaffList, fw::ItemDoubleClick, &CTeamStaffsDlg::OnListDoubleClick},
    {CTeamStaffsDlg::kTeamCombo, fw::SelChange, &CTeamStaffsDlg::OnTeamChange},
    {CTeamStaffsDlg::kControlList, fw::SelChange, &CTeamStaffsDlg::OnControlToggle},
    {CTeamStaffsDlg::kOfferJob, fw::Clicked, &CTeamStaffsDlg::OnOfferJob},
    {CTeamStaffsDlg::kViewFirings, fw::Clicked, &CTeamStaffsDlg::OnViewFirings},
    {CTeamStaffsDlg::kViewHirings, fw::Clicked, &CTeamStaffsDlg::OnViewHirings},
};

constexpr fw::Color kTeamStaffsListColor = fw::Rgb(253, 236, 170);
const char* const kRatingHeadings[] = {"ta", "sk", "in", "sc", "sh", "re", "bh", "de"};
const char* const kCoachingHeadings[] = {"o", "d", "p", "t", "od", "dd", "pd", "td"};
constexpr int kNameColumn = 0;
constexpr int kTeamColumn = 1;
// Two text columns, age, eight ratings and four counters take 0 to 14, which leaves 15 for the
// status. In the coaching view column 15 is a rating, so each use of this constant also tests for
// that view.
constexpr int kStatusColumn = 15;  // of the ratings view

const char* KindWord(int kind)
{
    return kind == CTeamStaffsDlg::kCoachKind ? "Coach" : kind == CTeamStaffsDlg::kGMKind ? "GM" : "Scout";
}

// The wide layout needs both the coach kind and the coaching view. Columns, RowTexts and the sort
// all decide through this test, so they agree on what a column number means.
bool CoachingView(int kind, int coachesView)
{
    return kind == CTeamStaffsDlg::kCoachKind && coachesView == CTeamStaffsDlg::kCoachingRatingsView;
}

// The figure of a number column (2 and up, the status column aside).
int NumberAt(const CStaffMember& p, bool coaching, int column)
{
    if (column == 2)
        return p.age;
    // Columns 3 to 10 are the eight development ratings, 11 to 18 the eight coaching ratings, and
    // 19 conditioning. Column 12, for example, reads kFirstCoaching + 1, under the heading "d".
    if (coaching) {
        if (column <= 10)
            return p.ratings[CStaffMember::kFirstDevelopment + column - 3];
        if (column <= 18)
            return p.ratings[CStaffMember::kFirstCoaching + column - 11];
        return p.ratings[CStaffMember::kConditioning];
    }
    if (column <= 10)
        return p.derived[column - 3];
    // Columns 11 to 14 give counters 1 to 4, so counter 0 has no column. Callers must keep the
    // status column away from here, since 15 would read counter 5.
    return p.counters[column - 10];  // wins, losses, playoffs, rings
}

}  // namespace

// The period exists from construction, because the view copies the document into it before
// DoModal, and OnInitDialog already reads team names from it.
CTeamStaffsDlg::CTeamStaffsDlg()
    : fw::Dialog(kTeamStaffsTemplate, kTeamStaffsHandlers, kHelpTopic),
      m_pPeriod(std::make_unique<CStaffHiringPeriod>())
{
    UseReportColors();
}

CTeamStaffsDlg::~CTeamStaffsDlg() = default;

// Gives 20 columns for the coaching view (3 + 8 + 9) and 16 otherwise (3 + 8 + 5). The order must
// match NumberAt, and the totals must match the counts in RowTexts; a heading added here alone
// would shift or blank the cells under it.
std::vector<CTeamStaffsDlg::Column> CTeamStaffsDlg::Columns(int kind, int coachesView)
{
    const bool coaching = CoachingView(kind, coachesView);
    std::vector<Column> columns{{KindWord(kind), 96}, {"Team", 64}, {"age", 27}};
    for (const char* heading : kRatingHeadings)
        columns.push_back({heading, 22});
    if (coaching) {
        for (const char* heading : kCoachingHeadings)
            columns.push_back({heading, 22});
        columns.push_back({"co", 22});
    } else {
        columns.insert(columns.end(), {{"win", 33}, {"loss", 33}, {"po", 22}, {"ri", 22}, {"status", 66}});
    }
    return columns;
}

std::vector<std::string> CTeamStaffsDlg::RowTexts(const CStaffMember& person, int kind, int coachesView)
{
    const bool coaching = CoachingView(kind, coachesView);
    // "none" is display text. The stored label stays empty, so sorting by team puts these people
    // first rather than under the letter n.
    std::vector<std::string> texts{person.name, person.label.empty() ? "none" : person.label};
    const int columns = coaching ? 20 : 16;
    for (int c = 2; c < columns; ++c)
        texts.push_back(!coaching && c == kStatusColumn ? person.status : Format("%d", NumberAt(person, coaching, c)));
    return texts;
}

// Turns a list row into a pool index. The two differ because unnamed pool slots get no row: with
// names in slots 0, 2 and 3, row 1 is position 2. A row outside the list gives -1.
int CTeamStaffsDlg::RowPosition(int row) const
{
    return row >= 0 && row < int(m_rowPositions.size()) ? m_rowPositions[size_t(row)] : -1;
}

// Turns the combo's index into a team index, since teams without a name are left out of the combo.
// Returns -1 when nothing is selected.
int CTeamStaffsDlg::SelectedTeam() const
{
    const int index = m_comboTeam.GetCurSel();
    return index >= 0 && index < int(m_comboTeams.size()) ? m_comboTeams[size_t(index)] : -1;
}

void CTeamStaffsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kStaffList, m_listStaff);
    dx.Control(kTeamCombo, m_comboTeam);
    dx.Control(kControlList, m_listControl);
    dx.Control(kOffersList, m_listOffers);
    dx.Control(kHiringsList, m_listHirings);
    dx.Control(kFiringsList, m_listFirings);
}

bool CTeamStaffsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    CStaffHiringPeriod& period = *m_pPeriod;
    CheckRadioButton(kScouts, kGeneralManagers, kScouts);
    CheckRadioButton(kScoutingView, kCoachingView, kScoutingView);
    // Ending the period is locked until OnViewHirings sees the last pass.
    GetDlgItem(fw::IDOK)->EnableWindow(false);
    SetDlgItemText(kViewHirings, "Begin Hirings");

    m_font.Create("Arial", 12, 100);
    m_listStaff.SetBkColor(kTeamStaffsListColor);
    m_listStaff.SetTextBkColor(kTeamStaffsListColor);
    m_listStaff.SetTextColor(fw::kBlack);
    m_listStaff.SetExtendedStyle(fw::LVS_EX_FULLROWSELECT | fw::LVS_EX_GRIDLINES);
    m_listStaff.SetFont(&m_font);
    m_comboTeams.clear();
    m_comboTeam.ResetContent();
    for (int t = 0; t < kMaxTeams; ++t) {
        if (period.m_strTeamName[t].empty())
            continue;
        m_comboTeam.AddString(period.m_strTeamName[t]);
        // Pushed in step with AddString, so entry i of m_comboTeams is the team behind combo line
        // i. SelectedTeam relies on the combo keeping this insertion order.
        m_comboTeams.push_back(t);
    }
    period.m_nTeamCount = int(m_comboTeams.size());
    const auto first = std::find(m_comboTeams.begin(), m_comboTeams.end(), m_nFirstHumanTeam);
    // Starts on the first human team, or on the top entry if that team is not listed.
    m_comboTeam.SetCurSel(first == m_comboTeams.end() ? 0 : int(first - m_comboTeams.begin()));

    GetDlgItem(kOfferJob)->EnableWindow(false);
    GetDlgItem(kViewHirings)->EnableWindow(false);
    // Runs after the team count is set and before ShowKind reads the pools.
    period.Open();
    m_bAutoHighlight = true;
    m_nSelectedRow = 0;
    m_nCoachesView = kRatingsView;
    ShowKind(kScoutKind);
    // With no hiring pending the dialog is just a viewer. The buttons are hidden as well as
    // disabled because UpdateOfferButton sets the offer button's state again on later clicks. This
    // block follows ShowKind for the same reason.
    if (!period.m_bHiringPending) {
        for (int id : {int(kViewHirings), int(kViewFirings), int(kOfferJob), int(fw::IDOK)}) {
            GetDlgItem(id)->EnableWindow(false);
            GetDlgItem(id)->ShowWindow(fw::SW_HIDE);
        }
        SetDlgItemText(fw::IDCANCEL, "Exit");
    }
    ShowController();
    return true;
}

void CTeamStaffsDlg::ShowKind(int kind)
{
    m_nKind = kind;
    const bool coaches = kind == kCoachKind;
    GetDlgItem(kScoutingView)->EnableWindow(coaches);
    GetDlgItem(kCoachingView)->EnableWindow(coaches);
    // The coaching view has no meaning for scouts or GMs, so leaving the coaches drops back to the
    // ratings view. Returning to the coaches later therefore opens on the ratings view too.
    if (!coaches && m_nCoachesView == kCoachingRatingsView) {
        m_nCoachesView = kRatingsView;
        CheckRadioButton(kScoutingView, kCoachingView, kScoutingView);
    }
    FillStaffList();
}

// Rebuilds columns, rows and the row table from the pool of the job shown. Sorting reorders the
// pool itself, so any pool position saved before this call may mean someone else afterwards; go
// through RowPosition again.
void CTeamStaffsDlg::FillStaffList()
{
    CStaffHiringPeriod& period = *m_pPeriod;
    const StaffJob job = JobShown();
    const bool coaching = CoachingView(m_nKind, m_nCoachesView);
    m_listStaff.DeleteAllItems();
    const std::vector<Column> columns = Columns(m_nKind, m_nCoachesView);
    m_listStaff.SetColumns(columns);

    const int sort = m_nSortColumn;
    // The sort column outlives a change of view. If column 18 was chosen in the coaching view, the
    // 16 columns of the ratings view do not contain it, and the pool keeps its present order.
    // Names and teams sort upwards, status and numbers downwards.
    if (sort >= 0 && sort < int(columns.size())) {
        if (sort == kNameColumn)
            period.SortPool(job, [](const CStaffMember& a, const CStaffMember& b) { return a.name < b.name; });
        else if (sort == kTeamColumn)
            period.SortPool(job, [](const CStaffMember& a, const CStaffMember& b) { return a.label < b.label; });
        else if (!coaching && sort == kStatusColumn)
            period.SortPool(job, [](const CStaffMember& a, const CStaffMember& b) { return a.status > b.status; });
        else
            period.SortPool(job, [coaching, sort](const CStaffMember& a, const CStaffMember& b) {
                // Strictly greater, so equal figures count as ties; a comparison that held for
                // equal values would break the ordering that sorting requires.
                return NumberAt(a, coaching, sort) > NumberAt(b, coaching, sort);
            });
    }

    m_rowPositions.clear();
    const CStaffMember* pool = period.Pool(job);
    for (int i = 0; i < CStaffHiringPeriod::kPeople; ++i) {
        if (pool[i].name.empty())
            continue;
        const std::vector<std::string> texts = RowTexts(pool[i], m_nKind, m_nCoachesView);
        const int row = m_listStaff.InsertItem(int(m_rowPositions.size()), texts[0]);
        for (int c = 1; c < int(texts.size()); ++c)
            m_listStaff.SetItemText(row, c, texts[size_t(c)]);
        // The index of each entry equals the row just inserted, which is what RowPosition depends
        // on.
        m_rowPositions.push_back(i);
    }
    m_listStaff.FitColumns();
    if (m_nSelectedRow >= 0 && m_nSelectedRow < m_listStaff.GetItemCount())
        m_listStaff.SetItemState(m_nSelectedRow, fw::LVIS_SELECTED | fw::LVIS_FOCUSED,
                                 fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
    UpdateOfferButton();
}

// Settles the highlighted row and then the offer button. While auto highlight is on, the row
// follows the selected team; once the user has picked a row or sorted, his choice is left alone.
void CTeamStaffsDlg::UpdateOfferButton()
{
    const int team = SelectedTeam();
    if (m_bAutoHighlight && team >= 0) {
        const std::string& name = m_pPeriod->m_strTeamName[team];
        int row = 0;
        // No early exit, so the last match wins: with labels A, B, B and team B, row 2 is
        // highlighted. Without a match row 0 is taken.
        for (int r = 0; r < int(m_rowPositions.size()); ++r)
            if (m_pPeriod->Pool(JobShown())[m_rowPositions[size_t(r)]].label == name)
                row = r;
        if (row < m_listStaff.GetItemCount()) {
            m_listStaff.SetItemState(-1, 0, fw::LVIS_SELECTED);
            m_listStaff.SetItemState(row, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
            m_listStaff.EnsureVisible(row);
        }
        m_nSelectedRow = row;
    }
    // The team is -1 when none is selected, and the position is -1 when the list is empty or the
    // row lies beyond its end.
    GetDlgItem(kOfferJob)->EnableWindow(m_pPeriod->CanOffer(team, JobShown(), RowPosition(m_nSelectedRow)));
}

void CTeamStaffsDlg::ShowController()
{
    m_listControl.ResetContent();
    const int team = SelectedTeam();
    if (team >= 0)
        m_listControl.AddString(ControllerText(m_pPeriod->m_controller[team]));
}

void CTeamStaffsDlg::ShowLines(fw::ListBox& list, const std::vector<std::string>& lines)
{
    list.ResetContent();
    for (const std::string& line : lines)
        list.AddString(line);
    // Selects the last line. For an empty list the index is -1, meaning no selection.
    list.SetCurSel(list.GetCount() - 1);
}

void CTeamStaffsDlg::OnScouts() { ShowKind(kScoutKind); }
void CTeamStaffsDlg::OnGeneralManagers() { ShowKind(kGMKind); }
void CTeamStaffsDlg::OnCoaches() { ShowKind(kCoachKind); }

void CTeamStaffsDlg::OnScoutingView()
{
    // Set before OnCoaches, because the refill it triggers chooses the columns from this value.
    m_nCoachesView = kRatingsView;
    OnCoaches();
}

void CTeamStaffsDlg::OnCoachingView()
{
    m_nCoachesView = kCoachingRatingsView;
    OnCoaches();
}

void CTeamStaffsDlg::OnColumnClick(const fw::Notify& n)
{
    m_nSortColumn = n.column;
    // Must be cleared before the refill, or UpdateOfferButton would move the highlight from the
    // top row to the selected team's own employee.
    m_bAutoHighlight = false;
    m_nSelectedRow = 0;
    // While hiring is not active the rows stay as they are, and the stored sort column takes
    // effect at the next refill.
    if (m_pPeriod->m_bHiringActive)
        FillStaffList();
    else
        UpdateOfferButton();
    if (m_listStaff.GetItemCount() > 0) {
        m_listStaff.SetItemState(-1, 0, fw::LVIS_SELECTED);
        m_listStaff.SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listStaff.EnsureVisible(0);
    }
}

void CTeamStaffsDlg::OnListClick(const fw::Notify& n)
{
    // A notification without a row keeps the previous candidate, though it still ends auto
    // highlight.
    if (n.item >= 0)
        m_nSelectedRow = n.item;
    m_bAutoHighlight = false;
    UpdateOfferButton();
}

void CTeamStaffsDlg::OnListDoubleClick(const fw::Notify& n)
{
    const int position = RowPosition(n.item);
    if (position < 0)
        return;
    auto profile = std::make_unique<CStaffProfileDlg>();
    profile->m_staff = m_pPeriod->Pool(JobShown())[position];
    profile->m_nKind = m_nKind;
    profile->DoModal();
}

void CTeamStaffsDlg::OnTeamChange()
{
    // If the user has already picked a candidate, changing the team keeps that row, and only the
    // offer button is judged anew for the new team.
    ShowController();
    UpdateOfferButton();
}

void CTeamStaffsDlg::OnControlToggle()
{
    const int team = SelectedTeam();
    if (team >= 0)
        m_pPeriod->m_controller[team] = Switched(m_pPeriod->m_controller[team]);
    // Reused to redraw the controller line and to ask again whether an offer is possible.
    OnTeamChange();
}

void CTeamStaffsDlg::OnOfferJob()
{
    if (m_pPeriod->OfferJob(SelectedTeam(), JobShown(), RowPosition(m_nSelectedRow)))
        ShowLines(m_listOffers, m_pPeriod->m_offerLines);
    UpdateOfferButton();
}

// Happens once per dialog: the button disables itself and unlocks the hirings. The firings are
// processed before ShowKind, so the refilled list shows the pools as they stand afterwards.
void CTeamStaffsDlg::OnViewFirings()
{
    GetDlgItem(kViewFirings)->EnableWindow(false);
    GetDlgItem(kViewHirings)->EnableWindow(true);
    m_pPeriod->ProcessFirings();
    ShowLines(m_listFirings, m_pPeriod->m_firingLines);
    m_bAutoHighlight = true;
    m_nSelectedRow = 0;
    m_nCoachesView = kRatingsView;
    CheckRadioButton(kScouts, kGeneralManagers, kScouts);
    CheckRadioButton(kScoutingView, kCoachingView, kScoutingView);
    ShowKind(kScoutKind);
    ShowController();
}

void CTeamStaffsDlg::OnViewHirings()
{
    SetDlgItemText(kViewHirings, "Continue Hirings");
    // A false result marks the last pass: offers and further passes are closed, and ending the
    // period becomes possible.
    if (!m_pPeriod->RunHiringsPass()) {
        GetDlgItem(kOfferJob)->EnableWindow(false);
        GetDlgItem(kViewHirings)->EnableWindow(false);
        GetDlgItem(fw::IDOK)->EnableWindow(true);
    }
    ShowLines(m_listHirings, m_pPeriod->m_hiringLines);
    FillStaffList();
    // FillStaffList ends in UpdateOfferButton, which may have enabled the button again, so this
    // check has to come after the refill.
    if (m_pPeriod->m_bReadyToEnd)
        GetDlgItem(kOfferJob)->EnableWindow(false);
    ShowLines(m_listOffers, m_pPeriod->m_offerLines);
    // A pass leaves the user's open jobs open: without his offers nothing moves, and End Hiring
    // Period waits.
    const std::vector<std::string> waiting = m_pPeriod->UserJobsOpen();
    if (!waiting.empty()) {
        std::string jobs;
        for (const std::string& job : waiting)
            jobs += job + "\n";
        Prompt("End Hiring Period opens once every job is filled. These jobs wait for your offers:\n" + jobs +
                   "Select the team and a free candidate, press Offer Job to Highlighted Candidate, then "
                   "Continue Hirings.",
               MbOk);
    }
}

void CTeamStaffsDlg::OnOK()
{
    try {
        // If this throws, the dialog stays open after the error report, and the view copies
        // nothing back to the document.
        m_pPeriod->EndPeriod();
    } catch (const CFileException& error) {
        ReportFileError(error);
        return;
    }
    EndDialog(fw::IDOK);
}

// ---- Career/Team Staffs on the main view ----------------------------------------------------

void CKorView::OnStaffHiring()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // Refreshes m_nFirstHumanTeam, which is handed to the dialog below for its starting team.
    doc->FindFirstHumanTeam();
    auto dlg = std::make_unique<CTeamStaffsDlg>();
    CStaffHiringPeriod& period = *dlg->m_pPeriod;
    period.CopyFrom(*doc);
    dlg->m_nFirstHumanTeam = doc->m_nFirstHumanTeam;
    // Any other way of closing leaves before the offices are copied back, so the changes go away
    // with the dialog and its period.
    if (dlg->DoModal() != fw::IDOK)
        return;

    // The clamp keeps the loop within kMaxTeams whatever count the document holds; a negative
    // count copies nothing.
    for (int t = 0; t < std::clamp(doc->m_nTeamCount, 0, kMaxTeams); ++t)
        doc->m_pFrontOffices[t].CopyOwnFields(period.m_offices[t]);
    try {
        doc->WriteFrontOffice();
        doc->ReadFrontOffice();
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    doc->m_stage = OffseasonStage::StaffsHired;
    doc->m_bStaffHiringPending = period.m_bHiringPending;
    ShowStageText();
}

// Enabled even when no hiring is pending, since the dialog then serves as a viewer with its action
// buttons hidden.
void CKorView::OnUpdateStaffHiring(fw::CmdUI& ui) { ui.Enable(true); }

const fw::HandlerTable& CKorView::StaffHiringHandlers()
{
    // Static, so the returned reference stays valid after the call; the table is built once, on
    // first use.
    static const fw::Handlers<CKorView> kTeamStaffsHandlers{
        {ID_CAREER_TEAM_STAFFS, fw::Command, &CKorView::OnStaffHiring},
        {ID_CAREER_TEAM_STAFFS, fw::UpdateCommand, &CKorView::OnUpdateStaffHiring},
    };
    return kTeamStaffsHandlers;
}
