/*
 * Runs the modal dialog for arena proposals and team moves, and holds the document and view
 * functions that open it. The dialog works on its own CFranchiseProposals, filled before DoModal,
 * and the document takes the teams back only after OK. Stored figures reach the six fields through
 * UpdateCosts and ShowEntries, and typed ones come back through ReadFields and OnLeaveField. What
 * may be edited or submitted depends on the selected team and city as a pair, so a change of
 * either goes through UpdateSubmitState. In the off-season, View Final City Decisions must come
 * before OK, which closes the year.
 */
#include "franchise/MoveTeamDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "franchise/CityProfileDlg.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "view/KorView.h"

#include <algorithm>

namespace {

constexpr int kFieldStyle = fw::kBorder | fw::kTabStop | fw::kAutoHScroll;

// Team Cost alone among the six fields is read-only, because its figure is worked out from the
// others. The note below the decisions button states the rule that OnInitDialog and
// OnViewFinalDecisions keep for the OK button.
const fw::DialogTemplate kMoveTeamTemplate{
    0,
    "Move Team / Construct Arena - Submit proposals during the off-season",
    {478, 300},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 3, 316, 186, "Select City for Arena"},
        {fw::ListView, CMoveTeamDlg::kCityList, 13, 14, 304, 158, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 13, 176, 150, 9, "Double Click for City Profiles"},
        {fw::GroupBox, fw::IDC_STATIC, 7, 193, 316, 100, "Status"},
        {fw::ListBoxCtl, CMoveTeamDlg::kStatusList, 13, 204, 304, 84, "",
         fw::kBorder | fw::kVScroll | fw::kHScroll | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 331, 6, 60, 9, "Select Team"},
        {fw::ComboBoxCtl, CMoveTeamDlg::kTeamCombo, 331, 17, 140, 160, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 331, 36, 140, 30, "Team Control"},
        {fw::ListBoxCtl, CMoveTeamDlg::kControlList, 338, 47, 126, 13, "", fw::kBorder | fw::kNotify | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 331, 71, 140, 112, "Arena Construction"},
        {fw::StaticText, fw::IDC_STATIC, 338, 85, 82, 9, "Capacity"},
        {fw::EditBox, CMoveTeamDlg::kCapacity, 424, 83, 40, 12, "", kFieldStyle},
        {fw::StaticText, fw::IDC_STATIC, 338, 101, 82, 9, "Club Seats"},
        {fw::EditBox, CMoveTeamDlg::kClubSeats, 424, 99, 40, 12, "", kFieldStyle},
        {fw::StaticText, fw::IDC_STATIC, 338, 117, 82, 9, "Suites"},
        {fw::EditBox, CMoveTeamDlg::kSuites, 424, 115, 40, 12, "", kFieldStyle},
        {fw::StaticText, fw::IDC_STATIC, 338, 133, 82, 9, "Construction Cost"},
        {fw::EditBox, CMoveTeamDlg::kConstructionCost, 424, 131, 40, 12, "", kFieldStyle},
        {fw::StaticText, fw::IDC_STATIC, 338, 149, 82, 9, "Public Contribution %"},
        {fw::EditBox, CMoveTeamDlg::kPublicContribution, 424, 147, 40, 12, "", kFieldStyle},
        {fw::StaticText, fw::IDC_STATIC, 338, 165, 82, 9, "Team Cost"},
        {fw::EditBox, CMoveTeamDlg::kTeamCost, 424, 163, 40, 12, "", kFieldStyle | fw::kReadOnly},
        {fw::PushButton, CMoveTeamDlg::kSubmit, 331, 193, 140, 16, "Submit Proposal", fw::kTabStop},
        {fw::PushButton, CMoveTeamDlg::kViewDecisions, 331, 214, 140, 16, "View Final City Decisions", fw::kTabStop},
        {fw::StaticText, CMoveTeamDlg::kDecisionsNote, 331, 236, 140, 18,
         "OK becomes available after View Final City Decisions."},
        {fw::PushButton, fw::IDOK, 331, 277, 66, 16, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 405, 277, 66, 16, "Cancel", fw::kTabStop},
    }};

// The last two entries cover the whole id range from kCapacity to kTeamCost and pass the id on, so
// the six fields must stay consecutive in the Control enum. An id put between them would be
// treated as an entry field.
const fw::Handlers<CMoveTeamDlg> kMoveTeamHandlers{
    {CMoveTeamDlg::kTeamCombo, fw::SelChange, &CMoveTeamDlg::OnSelectTeam},
    {CMoveTeamDlg::kCityList, fw::ItemClick, &CMoveTeamDlg::OnCityClick},
    {CMoveTeamDlg::kCityList, fw::ItemDoubleClick, &CMoveTeamDlg::OnCityDoubleClick},
    {CMoveTeamDlg::kControlList, fw::SelChange, &CMoveTeamDlg::OnTeamControl},
    {CMoveTeamDlg::kSubmit, fw::Clicked, &CMoveTeamDlg::OnSubmitProposal},
    {CMoveTeamDlg::kViewDecisions, fw::Clicked, &CMoveTeamDlg::OnViewFinalDecisions},
    {CMoveTeamDlg::kCapacity, CMoveTeamDlg::kTeamCost, fw::SetFocus, &CMoveTeamDlg::OnEnterField},
    {CMoveTeamDlg::kCapacity, CMoveTeamDlg::kTeamCost, fw::KillFocus, &CMoveTeamDlg::OnLeaveField},
};

constexpr fw::Color kMoveTeamListColor = fw::Rgb(253, 236, 170);
// ShowEntries pairs this array by index with its own list of values, so both must keep the same
// order.
constexpr int kEntryFields[] = {
    CMoveTeamDlg::kCapacity,         CMoveTeamDlg::kClubSeats,          CMoveTeamDlg::kSuites,
    CMoveTeamDlg::kConstructionCost, CMoveTeamDlg::kPublicContribution, CMoveTeamDlg::kTeamCost};

}  // namespace

// The proposals object is made here and not in OnInitDialog, because the opener fills it before
// DoModal.
CMoveTeamDlg::CMoveTeamDlg()
    : fw::Dialog(kMoveTeamTemplate, kMoveTeamHandlers, kHelpTopic),
      m_pProposals(std::make_unique<CFranchiseProposals>())
{
    UseReportColors();
}

CMoveTeamDlg::~CMoveTeamDlg() = default;

void CMoveTeamDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kCityList, m_listCities);
    dx.Control(kTeamCombo, m_comboTeam);
    dx.Control(kControlList, m_listControl);
    dx.Control(kStatusList, m_listStatus);
    // A construction cost raised to its minimum may exceed what a person may type (up to 500):
    // only the fields the user changed are checked.
    Entries& e = m_entries;
    // The figures last shown tell an edited field from an untouched one, so m_shown has to match
    // what the fields display before any read.
    const Entries& s = m_shown;
    dx.EditedInt(kCapacity, e.capacity, s.capacity, 8000, 40000);
    dx.EditedInt(kClubSeats, e.clubSeats, s.clubSeats, 0, 5000);
    dx.EditedInt(kSuites, e.suites, s.suites, 0, 400);
    dx.EditedInt(kConstructionCost, e.constructionCost, s.constructionCost, 0, 400);
    dx.EditedInt(kPublicContribution, e.publicContribution, s.publicContribution, 50, 100);
    dx.EditedInt(kTeamCost, e.teamCost, s.teamCost, 0, 400);
}

bool CMoveTeamDlg::OnInitDialog()
{
    // Set before the base class sets up the dialog, so that no field counts as changed by the user
    // at the start.
    m_shown = m_entries;
    fw::Dialog::OnInitDialog();
    if (!m_bOffseason) {
        // Hiding is needed as well as disabling: UpdateSubmitState later sets the enabled state of
        // Submit from CanPropose alone, and a hidden button cannot be clicked.
        for (int id : {int(fw::IDOK), int(kViewDecisions), int(kSubmit), int(kDecisionsNote)}) {
            GetDlgItem(id)->EnableWindow(false);
            GetDlgItem(id)->ShowWindow(fw::SW_HIDE);
        }
        SetDlgItemText(fw::IDCANCEL, "Exit");
    }
    try {
        m_pProposals->LoadProjects();
    } catch (const CFileException& error) {
        // Without the running projects nothing here can be shown or decided.
        ReportFileError(error);
        // The return skips the setup below, which reads the proposals.
        EndDialog(fw::IDCANCEL);
        return true;
    }

    m_font.Create("Arial", 12, 100);
    m_listCities.SetBkColor(kMoveTeamListColor);
    m_listCities.SetTextBkColor(kMoveTeamListColor);
    m_listCities.SetTextColor(fw::kBlack);
    m_listCities.SetFont(&m_font);
    m_listCities.SetExtendedStyle(fw::LVS_EX_FULLROWSELECT | fw::LVS_EX_GRIDLINES);
    // From the third column on, the order must match the ratings array in FillCityList, which
    // fills the columns by position.
    const std::pair<const char*, int> columns[] = {{"City", 60}, {"Team", 60}, {"Fan", 36},  {"Pol", 36}, {"Int", 36},
                                                   {"Comp", 39}, {"Eco", 36},  {"Cost", 36}, {"Pop", 36}};
    for (int c = 0; c < int(std::size(columns)); ++c)
        m_listCities.InsertColumn(c, columns[c].first, fw::LVCFMT_LEFT, columns[c].second);
    m_listCities.GiveWay(1);

    m_comboTeam.ResetContent();
    for (int t = 0; t < kTeamTableSize; ++t) {
        const std::string& name = m_pProposals->Team(t).teamName;
        if (name.empty())
            continue;
        // Unnamed slots are skipped, so a position in the combo box is not a team number. The
        // number travels as item data, and SelectedTeam reads it back from there.
        m_comboTeam.SetItemData(m_comboTeam.AddString(name), t);
    }
    // The first team is the fallback when m_nFirstHumanTeam is not in the list; the loop below
    // replaces it if it finds that team.
    m_comboTeam.SetCurSel(0);
    FillCityList();
    for (int i = 0; i < m_comboTeam.GetCount(); ++i)
        if (m_comboTeam.GetItemData(i) == m_nFirstHumanTeam)
            m_comboTeam.SetCurSel(i);

    // The team's own city is selected first, so that what may be proposed matches the row shown.
    SelectCity(SelectedTeam());
    UpdateSubmitState();
    // Nothing has been typed yet, so the fields are not read back first.
    UpdateCosts(false);
    ShowTeamControl();
    ShowProjectStatus();
    // Stays disabled until OnViewFinalDecisions has run.
    GetDlgItem(fw::IDOK)->EnableWindow(false);
    return true;
}

// Gives the team number kept with the combo box entry, or -1 when nothing is selected. Callers
// test for -1 before using it as an index.
int CMoveTeamDlg::SelectedTeam() const
{
    const int sel = m_comboTeam.GetCurSel();
    return sel >= 0 ? int(m_comboTeam.GetItemData(sel)) : -1;
}

// Gives the slot kept with the marked row. With no marked row the answer is 0, which is a slot
// number too, unlike the -1 of SelectedTeam.
int CMoveTeamDlg::SelectedCity() const
{
    const int row = m_listCities.GetSelectionMark();
    return row >= 0 ? int(m_listCities.GetItemData(row)) : 0;
}

// Rebuilds the list from the slots that have a city name. Rows are numbered without gaps while
// slots are not: if slot 1 has no city, slot 2 lands in row 1 with item data 2. Code that needs
// the slot must therefore read the item data and not the row.
void CMoveTeamDlg::FillCityList()
{
    const CFranchiseProposals& p = *m_pProposals;
    m_listCities.DeleteAllItems();
    int row = 0;
    for (int slot = 0; slot < CFranchiseProposals::kSlots; ++slot) {
        const CTeam& city = p.Team(slot);
        if (city.cityName.empty())
            continue;
        m_listCities.InsertItem(row, city.cityName);
        m_listCities.SetItemData(row, slot);
        const int ratings[] = {city.fanSupport, city.politicalSupport, city.interest,  city.competition,
                               city.economy,    city.costOfLiving,     city.population};
        m_listCities.SetItemText(row, 1, city.teamName);
        // Columns 0 and 1 hold the city and the team, so rating k goes to column k + 2: fan
        // support (k = 0) under "Fan", population (k = 6) under "Pop".
        for (int k = 0; k < int(std::size(ratings)); ++k)
            m_listCities.SetItemText(row, k + 2, Format("%d", ratings[k]));
        ++row;
    }
    m_listCities.FitColumns();
}

// The row of city slot `slot`, selected and scrolled into view.
void CMoveTeamDlg::SelectCity(int slot)
{
    // A slot without a city name has no row, and neither has -1; the selection then stays as it
    // was.
    for (int row = 0; row < m_listCities.GetItemCount(); ++row)
        if (m_listCities.GetItemData(row) == slot) {
            m_listCities.SetItemState(row, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
            m_listCities.EnsureVisible(row);
            return;
        }
}

// The fields and the Submit button are switched together, so nobody types figures for a proposal
// that cannot be made.
void CMoveTeamDlg::EnableArenaFields(bool enable)
{
    for (int id : kEntryFields)
        GetDlgItem(id)->EnableWindow(enable);
    GetDlgItem(kSubmit)->EnableWindow(enable);
}

// Asks CanPropose again for the current pair of team and city. It has to follow whatever can
// change the answer: another team, another city, a switch of the team's control or a submitted
// proposal.
void CMoveTeamDlg::UpdateSubmitState()
{
    EnableArenaFields(m_pProposals->CanPropose(SelectedTeam(), SelectedCity()));
    const int row = m_listCities.GetSelectionMark();
    if (row >= 0)
        m_listCities.EnsureVisible(row);
}

// Reads all six fields in one go through DoDataExchange. The report of a bad entry can take the
// focus from a field and so call OnLeaveField in the middle of the read; m_bReading makes such a
// nested call do nothing.
bool CMoveTeamDlg::ReadFields()
{
    if (m_bReading)
        return false;
    m_bReading = true;
    const Entries before = m_entries;
    const bool ok = UpdateData(true);
    // A failed read may have stored some fields already. All the entries go back together, so a
    // refused 6000 club seats (the limit is 5000) also undoes a capacity read just before it.
    if (!ok)
        m_entries = before;
    m_bReading = false;
    return ok;
}

void CMoveTeamDlg::ShowEntries()
{
    // Records these figures as the program's own, so the next read does not range-check them
    // unless the user edits them.
    m_shown = m_entries;
    const int values[] = {m_entries.capacity,         m_entries.clubSeats,          m_entries.suites,
                          m_entries.constructionCost, m_entries.publicContribution, m_entries.teamCost};
    for (int k = 0; k < int(std::size(values)); ++k)
        SetDlgItemInt(kEntryFields[k], values[k]);
}

// Recomputes the selected team's costs and refreshes the fields from the stored arena figures.
// Typed figures not yet stored in the team or its project are overwritten here, so a caller that
// wants to keep one must store it first. The public contribution is the exception: it is not among
// the figures taken back, and lives in m_entries from one team to the next.
void CMoveTeamDlg::UpdateCosts(bool readFields)
{
    if (readFields)
        ReadFields();
    const int team = SelectedTeam();
    if (team < 0)
        return;
    m_pProposals->UpdateCosts(team, m_entries.publicContribution);
    const CFranchiseProposals::ArenaFigures shown = m_pProposals->ShownArena(team);
    m_entries.capacity = shown.capacity;
    m_entries.clubSeats = shown.clubSeats;
    m_entries.suites = shown.suites;
    m_entries.constructionCost = shown.constructionCost;
    m_entries.teamCost = shown.teamCost;
    ShowEntries();
}

// Selects the whole text, so that typing replaces the old figure.
void CMoveTeamDlg::OnEnterField(int id) { Item<fw::Edit>(id).SetSel(0, -1); }

// Stores the figure of the field just left, then recomputes. Only the field named by id is written
// to the team or its project, although ReadFields reads them all.
void CMoveTeamDlg::OnLeaveField(int id)
{
    const int team = SelectedTeam();
    // A focus change caused by the report of a bad entry ends here, as does one for a pair of team
    // and city that allows no proposal.
    if (m_bReading || !m_pProposals->CanPropose(team, SelectedCity()))
        return;
    // A bad entry is reported and the field shows the stored figure again.
    if (ReadFields()) {
        CTeam& club = m_pProposals->Team(team);
        // The public contribution has no case because it stays in m_entries and reaches the
        // proposals as an argument of UpdateCosts. Team cost cannot be typed.
        switch (id) {
        case kCapacity: club.newCapacity = m_entries.capacity; break;
        case kClubSeats: club.newClubSeats = m_entries.clubSeats; break;
        case kSuites: club.newSuites = m_entries.suites; break;
        case kConstructionCost: m_pProposals->Project(team).projCost = m_entries.constructionCost; break;
        default: break;
        }
    }
    // The fields have been read already, so they are not read a second time. This also runs after
    // a failed read.
    UpdateCosts(false);
}

void CMoveTeamDlg::AddStatus(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        m_listStatus.AddString(line);
}

// Shows the selected team's project, but only until the cities have decided. From then on the list
// holds their decisions, which choosing another team must not wipe out.
void CMoveTeamDlg::ShowProjectStatus()
{
    if (m_pProposals->DecisionsMade())
        return;
    m_listStatus.ResetContent();
    AddStatus(m_pProposals->ProjectStatus(SelectedTeam()));
}

// The list box holds a single line and works as a switch: selecting the line calls OnTeamControl,
// which changes the controller and fills the box again.
void CMoveTeamDlg::ShowTeamControl()
{
    const int team = SelectedTeam();
    m_listControl.ResetContent();
    if (team >= 0)
        m_listControl.AddString(ControllerText(m_pProposals->m_controller[team]));
}

void CMoveTeamDlg::OnSelectTeam()
{
    // The marked city row stays as it was, so the newly chosen team is now weighed against that
    // city.
    UpdateSubmitState();
    UpdateCosts();
    ShowTeamControl();
    ShowProjectStatus();
}

void CMoveTeamDlg::OnCityClick() { UpdateSubmitState(); }

void CMoveTeamDlg::OnCityDoubleClick(const fw::Notify& n)
{
    // A double click outside the rows brings no valid item, and the item data must not be read for
    // it.
    if (n.item < 0 || n.item >= m_listCities.GetItemCount())
        return;
    const int slot = int(m_listCities.GetItemData(n.item));
    if (slot < 0 || slot >= m_pProposals->m_nTeamCount)
        return;
    auto profile = std::make_unique<CCityProfileDlg>();
    for (int t = 0; t < CLeagueData::kTeamRecords; ++t)
        profile->m_pTeams[t] = m_pProposals->Team(t);
    // Set after the loop, so that the copying above cannot overwrite these two positions. Last
    // season's record of a slot lies kSlots places after the current one.
    profile->m_pTeams[CCityProfileDlg::kTeamShown] = m_pProposals->Team(slot);
    profile->m_pTeams[CCityProfileDlg::kLastSeasonShown] = m_pProposals->Team(slot + CFranchiseProposals::kSlots);
    profile->m_nGamesPerSeason = m_nGamesPerSeason;
    profile->DoModal();
}

void CMoveTeamDlg::OnTeamControl()
{
    const int team = SelectedTeam();
    if (team >= 0)
        m_pProposals->m_controller[team] = Switched(m_pProposals->m_controller[team]);
    ShowTeamControl();
    // The controller may bear on what CanPropose allows, so the fields and the button are set
    // again.
    UpdateSubmitState();
}

void CMoveTeamDlg::OnSubmitProposal()
{
    const int team = SelectedTeam();
    const int city = SelectedCity();
    // Asked again here, because the button only shows the answer from the last UpdateSubmitState.
    if (!m_pProposals->CanPropose(team, city))
        return;
    // The figures as typed count even when the button was pressed straight from a field.
    OnLeaveField(kCapacity);
    OnLeaveField(kClubSeats);
    OnLeaveField(kSuites);
    OnLeaveField(kConstructionCost);
    AddStatus(m_pProposals->Submit(team, city));
    UpdateSubmitState();
}

// Lets the cities decide, once only: the guard stops a second round from replacing the first.
// Afterwards the fields and this button are closed, and OK is opened as the one step left.
void CMoveTeamDlg::OnViewFinalDecisions()
{
    if (m_pProposals->DecisionsMade())
        return;
    m_listStatus.ResetContent();
    AddStatus(m_pProposals->DecideCities());
    // Selecting the last line brings the end of the report into view.
    if (m_listStatus.GetCount() > 0)
        m_listStatus.SetCurSel(m_listStatus.GetCount() - 1);
    EnableArenaFields(false);
    GetDlgItem(kViewDecisions)->EnableWindow(false);
    GetDlgItem(kDecisionsNote)->ShowWindow(fw::SW_HIDE);
    GetDlgItem(fw::IDOK)->EnableWindow(true);
}

// Tests the conditions itself and does not rely on the button being disabled. If CloseYear fails,
// the dialog stays open after the report, and the document's teams are untouched because they are
// copied only once DoModal has returned IDOK.
void CMoveTeamDlg::OnOK()
{
    if (!m_bOffseason || !m_pProposals->DecisionsMade())
        return;
    // A bad entry is reported; the year-end goes on with the figures as stored.
    ReadFields();
    try {
        m_pProposals->CloseYear();
    } catch (const CFileException& error) {
        ReportFileError(error);
        return;
    }
    EndDialog(fw::IDOK);
}

// ---- Finances/Arenas/Cities on the document ---------------------------------------------------

void CKorDoc::OnArenasCities()
{
    // Comes first, because m_nFirstHumanTeam is handed to the dialog below.
    FindFirstHumanTeam();
    auto dlg = std::make_unique<CMoveTeamDlg>();
    // Only the Proposals stage closes the arenas' year: opened at another stage of the
    // off-season, OK would pass a project's year twice or skip the stages before it.
    dlg->m_bOffseason = CFileStream::Exists(LeaguePath(".cam")) && NextPlayStep() == PlayStep::Proposals;
    dlg->m_pProposals->CopyFrom(*this);
    dlg->m_nFirstHumanTeam = m_nFirstHumanTeam;
    dlg->m_nGamesPerSeason = m_nMaxGamesPlayed;
    if (dlg->DoModal() != fw::IDOK)
        return;
    // The stage moves on only after OK; any other way out has already returned. ShowStage comes
    // last, when both the stage and the teams are up to date.
    m_stage = OffseasonStage::ProposalsMade;
    for (int t = 0; t < CLeagueData::kTeamRecords; ++t)
        m_pTeams[t] = dlg->m_pProposals->Team(t);
    ShowStage();
}

// Only m_bFinances counts here. The stage is tested on opening, so the dialog can also be opened
// during the season just to look.
void CKorDoc::OnUpdateArenasCities(fw::CmdUI& ui) { ui.Enable(m_bFinances != 0); }

const fw::HandlerTable& CKorDoc::ArenasCitiesHandlers()
{
    // Static, so the table is built once and the returned reference stays valid after the call.
    static const fw::Handlers<CKorDoc> kMoveTeamHandlers{
        {ID_FINANCES_ARENAS_CITIES, fw::Command, &CKorDoc::OnArenasCities},
        {ID_FINANCES_ARENAS_CITIES, fw::UpdateCommand, &CKorDoc::OnUpdateArenasCities},
    };
    return kMoveTeamHandlers;
}

// The "Proposals" stage of the Play button.
void CKorView::OnProposalsStage()
{
    // Play and the menu command share one function, so the same test of the stage applies to both.
    if (CKorDoc* doc = GetDocument())
        doc->OnArenasCities();
}
