/*
 * Runs the free agency window: it prepares a CFreeAgency period, shows its players, cap figures
 * and day lines, and passes the user's offers into it. OnInitDialog does the set-up, after which
 * each press of the Begin button runs one day and OnOK runs the remaining days, packs the rosters
 * and writes the files. Players are addressed by table entry throughout; m_order holds the display
 * order and m_rowMap leads from a list row back to its entry. Filters, sorts and day runs all end
 * in FillPlayerList, which rebuilds the rows. A preview shows the same lists without days, offers
 * or saving.
 */
#include "transactions/FreeAgencyDlg.h"
#include "view/ListBoxLines.h"

#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "reports/PlayerReport.h"
#include "transactions/NegotiateDlg.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kListBoxStyle = fw::kBorder | fw::kVScroll | fw::kHScroll;
// The day's lines wrap instead: their amounts stand at their ends.
constexpr uint32_t kDayLinesStyle = fw::kBorder | fw::kVScroll;
// A drop-down list without an edit field, so the user can pick a team only from the rows
// OnInitDialog adds.
constexpr uint32_t kFreeAgencyComboStyle = fw::kDropDownList | fw::kVScroll | fw::kTabStop;

// kGroup on the first radio button of each set keeps the view choice and the position choice
// independent. CheckRadioButton is given the first and last id of a set, so the ids of a set have
// to stay together in this order.
const fw::DialogTemplate kFreeAgencyTemplate{
    CFreeAgencyDlg::kTemplateId,
    "Free Agency Period",
    {522, 350},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        // Narrow enough for a screen 800 pixels wide: the Rankings button's team name and the
        // day lines give way, the player list and the cap lines scroll sideways.
        {fw::ListView, CFreeAgencyDlg::kPlayers, 5, 5, 512, 180, "",
         fw::kSingleSel | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 5, 188, 95, 66, "View Players"},
        {fw::RadioButton, CFreeAgencyDlg::kViewFreeAgents, 12, 199, 70, 10, "Free Agents", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CFreeAgencyDlg::kViewAll, 12, 211, 70, 10, "All Players"},
        {fw::RadioButton, CFreeAgencyDlg::kViewSigned, 12, 223, 80, 10, "Signed Free Agents"},
        {fw::ComboBoxCtl, CFreeAgencyDlg::kViewTeam, 12, 237, 82, 150, "", kFreeAgencyComboStyle},
        {fw::GroupBox, fw::IDC_STATIC, 105, 188, 160, 66, "Position Group"},
        {fw::RadioButton, CFreeAgencyDlg::kPositionAll, 112, 199, 72, 10, "All Players", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CFreeAgencyDlg::kPositionPG, 112, 211, 72, 10, "Point Guards"},
        {fw::RadioButton, CFreeAgencyDlg::kPositionSG, 112, 223, 72, 10, "Shooting Guards"},
        {fw::RadioButton, CFreeAgencyDlg::kPositionSF, 188, 199, 72, 10, "Small Forwards"},
        {fw::RadioButton, CFreeAgencyDlg::kPositionPF, 188, 211, 72, 10, "Power Forwards"},
        {fw::RadioButton, CFreeAgencyDlg::kPositionC, 188, 223, 72, 10, "Centers"},
        {fw::PushButton, CFreeAgencyDlg::kRankings, 112, 237, 146, 13, "Rankings", fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 270, 188, 92, 30, "Select Negotiating Team"},
        {fw::ComboBoxCtl, CFreeAgencyDlg::kNegotiatingTeam, 276, 199, 80, 150, "", kFreeAgencyComboStyle},
        {fw::GroupBox, fw::IDC_STATIC, 270, 220, 92, 34, "Control"},
        {fw::ListBoxCtl, CFreeAgencyDlg::kControl, 276, 232, 80, 14, "", fw::kNotify | fw::kBorder | fw::kTabStop},
        {fw::ListBoxCtl, CFreeAgencyDlg::kCapBox, 367, 192, 150, 50, "", kListBoxStyle},
        {fw::StaticText, fw::IDC_STATIC, 367, 244, 150, 8, "( ) released player payments"},
        {fw::StaticText, fw::IDC_STATIC, 367, 258, 40, 8, "salary cap:"},
        {fw::EditBox, CFreeAgencyDlg::kCap, 409, 256, 38, 12, "", fw::kReadOnly | fw::kBorder},
        {fw::StaticText, fw::IDC_STATIC, 5, 258, 60, 8, "Signings"},
        {fw::ListBoxCtl, CFreeAgencyDlg::kSignings, 5, 268, 170, 58, "", kDayLinesStyle},
        {fw::StaticText, fw::IDC_STATIC, 180, 258, 30, 8, "Offers"},
        {fw::StaticText, fw::IDC_STATIC, 212, 258, 150, 8, "Only a team's last offer will be considered"},
        {fw::ListBoxCtl, CFreeAgencyDlg::kOffers, 180, 268, 182, 58, "", kDayLinesStyle},
        {fw::PushButton, CFreeAgencyDlg::kBegin, 367, 272, 150, 14, "Begin Free Agency Period", fw::kTabStop},
        {fw::PushButton, CFreeAgencyDlg::kNegotiate, 367, 289, 150, 14, "Negotiate Contract", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 367, 306, 150, 14, "Complete Free Agency Period", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 367, 323, 150, 14, "Cancel Free Agency Period", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 5, 334, 200, 8, "Click F1 for Help with Cap Rules"},
    }};

// Ties each control's event to its method. The team view box goes straight to FillPlayerList,
// because the fill reads the chosen row itself and no member has to be updated first.
const fw::Handlers<CFreeAgencyDlg> kFreeAgencyHandlers{
    {CFreeAgencyDlg::kNegotiate, fw::Clicked, &CFreeAgencyDlg::OnNegotiateContract},
    {CFreeAgencyDlg::kControl, fw::SelChange, &CFreeAgencyDlg::OnToggleControl},
    {CFreeAgencyDlg::kBegin, fw::Clicked, &CFreeAgencyDlg::OnBeginFreeAgency},
    {CFreeAgencyDlg::kPlayers, fw::ColumnClick, &CFreeAgencyDlg::OnColumnClick},
    {CFreeAgencyDlg::kViewFreeAgents, fw::Clicked, &CFreeAgencyDlg::OnViewFreeAgents},
    {CFreeAgencyDlg::kViewAll, fw::Clicked, &CFreeAgencyDlg::OnViewAll},
    {CFreeAgencyDlg::kViewSigned, fw::Clicked, &CFreeAgencyDlg::OnViewSigned},
    {CFreeAgencyDlg::kPositionAll, fw::Clicked, &CFreeAgencyDlg::OnPositionAll},
    {CFreeAgencyDlg::kPositionPG, fw::Clicked, &CFreeAgencyDlg::OnPositionPG},
    {CFreeAgencyDlg::kPositionSG, fw::Clicked, &CFreeAgencyDlg::OnPositionSG},
    {CFreeAgencyDlg::kPositionSF, fw::Clicked, &CFreeAgencyDlg::OnPositionSF},
    {CFreeAgencyDlg::kPositionPF, fw::Clicked, &CFreeAgencyDlg::OnPositionPF},
    {CFreeAgencyDlg::kPositionC, fw::Clicked, &CFreeAgencyDlg::OnPositionC},
    {CFreeAgencyDlg::kViewTeam, fw::SelChange, &CFreeAgencyDlg::FillPlayerList},
    {CFreeAgencyDlg::kPlayers, fw::ItemClick, &CFreeAgencyDlg::OnPlayerClick},
    {CFreeAgencyDlg::kPlayers, fw::ItemDoubleClick, &CFreeAgencyDlg::OnPlayerDoubleClick},
    {CFreeAgencyDlg::kRankings, fw::Clicked, &CFreeAgencyDlg::OnRankings},
    {CFreeAgencyDlg::kNegotiatingTeam, fw::SelChange, &CFreeAgencyDlg::OnNegotiatingTeamChange},
};

constexpr fw::Color kFreeAgencyListColor = fw::Rgb(253, 236, 170);
// Indexed by m_nPositionFilter, with 0 standing for no filter. The comparison with a player's
// position is exact, so the leading blank of the centre's entry is part of the value.
const char* const kPositions[6] = {"", "PG", "SG", "SF", "PF", " C"};

// The team a player agreed with and holds the offer of, -1 none.
int AgreedTeam(const CPlayer& p)
{
    // The range test comes first so that -1 never indexes offerMade. A chosen team whose offer is
    // not standing counts as no agreement.
    const int a = p.chosenTeam;
    return a >= 0 && a < kTeamTableSize && p.offerMade[a] ? a : -1;
}

// Gives 0 without an agreement, so in the descending sort of SortPlayers those players fall below
// every player with an agreed length.
int OfferYearsAgreed(const CPlayer& p)
{
    const int a = AgreedTeam(p);
    return a >= 0 ? p.offerYears[a] : 0;
}

int OfferTotalAgreed(const CPlayer& p)
{
    const int a = AgreedTeam(p);
    return a >= 0 ? p.offerTotal[a] : 0;
}

}  // namespace

// The period carries a whole league, so it is allocated on the heap and owned by the dialog; it
// goes when the dialog object does.
CFreeAgencyDlg::CFreeAgencyDlg()
    : fw::Dialog(kFreeAgencyTemplate, kFreeAgencyHandlers, kHelpTopic), m_pPeriod(std::make_unique<CFreeAgency>())
{
    UseReportColors();
}

CFreeAgencyDlg::~CFreeAgencyDlg() = default;

// Binds the list and combo members to their controls and the salary cap figure to its edit box.
void CFreeAgencyDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kPlayers, m_listPlayers);
    dx.Control(kNegotiatingTeam, m_comboTeam);
    dx.Control(kViewTeam, m_comboViewTeam);
    dx.Control(kControl, m_listControl);
    dx.Control(kCapBox, m_listCap);
    dx.Control(kSignings, m_listSignings);
    dx.Control(kOffers, m_listOffers);
    dx.Real(kCap, m_dCap);
}

// The order matters: the statistics are loaded before the player figures derived from them, and
// SetUp has prepared payrolls and asking contracts before any list or cap line is filled.
bool CFreeAgencyDlg::OnInitDialog()
{
    CFreeAgency& fa = Period();
    // The league cap is kept in units of $10,000, so 3550 becomes 35.50 million. No later step
    // here sets the field, so the value has to be ready before the base initialisation.
    m_dCap = fa.m_nLeagueCap * 0.01;
    fw::Dialog::OnInitDialog();
    SetWindowText("Free Agency Period");
    for (int id : {kRankings, kSignings, kOffers})
        GetDlgItem(id)->SetTextGivesWay();
    // Completing stays closed until the first press of the Begin button, which enables it in
    // OnBeginFreeAgency.
    GetDlgItem(fw::IDOK)->EnableWindow(false);
    if (!IsPreview()) {
        // Without the statistics the period still runs: only the season figures lack them.
        try {
            fa.LoadSeasonStats();
        } catch (const CFileException& error) {
            ReportFileError(error);
        }
    }
    fa.RecomputePlayerFigures();
    fa.SetUp();

    // View mode 1 and filter 0 match the two radio buttons checked below; the fill reads these
    // members, not the buttons, so both have to be set together.
    m_nViewMode = 1;
    m_nPositionFilter = 0;
    m_bPeriodOver = m_bContinueCaption = false;
    // The display order starts as the table order. Sorting later rearranges these entry numbers
    // and leaves the players where they are.
    m_order.clear();
    for (int k = 0; k < CFreeAgency::kPlayers; ++k)
        m_order.push_back(k);
    CheckRadioButton(kViewFreeAgents, kViewSigned, kViewFreeAgents);
    CheckRadioButton(kPositionAll, kPositionC, kPositionAll);
    if (IsPreview()) {
        // The casts give the list one element type, which a braced list in a range loop requires.
        for (int id : {int(kBegin), int(kNegotiate), int(fw::IDOK)}) {
            GetDlgItem(id)->EnableWindow(false);
            GetDlgItem(id)->ShowWindow(fw::SW_HIDE);
        }
        SetWindowText("Free Agent End of Season Preview");
        SetDlgItemText(fw::IDCANCEL, "Exit");
    }

    m_font.Create("Arial", 12, 100);
    m_listPlayers.SetFont(&m_font);
    m_listPlayers.SetBkColor(kFreeAgencyListColor);
    m_listPlayers.SetTextBkColor(kFreeAgencyListColor);
    m_listPlayers.SetTextColor(fw::kBlack);
    m_listPlayers.SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
    m_comboViewTeam.AddString(fa.m_strLeagueName);
    // m_teamRows gives the team number for each combo row, since table places without a name are
    // skipped. The view box has the league name in row 0, so its teams sit one row lower than in
    // the negotiating box.
    m_teamRows.clear();
    for (int t = 0; t < kTeamTableSize; ++t) {
        if (fa.m_strTeamNames[t].empty())
            continue;
        m_teamRows.push_back(t);
        m_comboViewTeam.AddString(fa.m_strTeamNames[t]);
        m_comboTeam.AddString(fa.m_strTeamNames[t]);
    }
    m_comboViewTeam.SetCurSel(0);
    // Keeps a negotiating team set beforehand if it has a name, otherwise takes the first named
    // team, or 0 when there is none. The member and the combo selection are set from the same
    // search so that they agree.
    const auto at = std::find(m_teamRows.begin(), m_teamRows.end(), m_nNegotiatingTeam);
    if (at == m_teamRows.end())
        m_nNegotiatingTeam = m_teamRows.empty() ? 0 : m_teamRows.front();
    m_comboTeam.SetCurSel(at == m_teamRows.end() ? 0 : static_cast<int>(at - m_teamRows.begin()));

    InitPlayerColumns();
    FillPlayerList();
    SetDlgItemText(kRankings, Format("Ranked by %s staff", fa.m_strTeamNames[m_nNegotiatingTeam].c_str()));
    ShowTeamControl();
    UpdateNegotiateButton();
    ShowCapSummary();
    return true;
}

// The column order is a contract with two other methods: FillPlayerList fills texts[0..12] by
// these positions and SortPlayers chooses its key by the same numbers. Moving or adding a column
// means changing all three.
void CFreeAgencyDlg::InitPlayerColumns()
{
    static const std::pair<const char*, int> kColumns[] = {
        {"Pos", 28},      {"Player", 92}, {"yrs pro", 44},    {"Bird", 44},   {"contract yrs", 63},
        {"yrs left", 60}, {"amount", 60}, {"yrs sought", 60}, {"amount", 60}, {"yrs agreed", 60},
        {"amount", 60},   {"status", 61}, {"from", 61},
    };
    int c = 0;
    for (const auto& [title, width] : kColumns)
        m_listPlayers.InsertColumn(c++, title, fw::LVCFMT_LEFT, width);
}

// Returns -1 for the league row and for no selection, which the fill takes as every team. With
// named teams 0, 2 and 5, row 2 reads m_teamRows[1] and gives team 2.
int CFreeAgencyDlg::TeamOfViewCombo() const
{
    const int row = m_comboViewTeam.GetCurSel();
    return row >= 1 && row <= static_cast<int>(m_teamRows.size()) ? m_teamRows[row - 1] : -1;
}

// Rebuilds the list from m_order, applying the view, team and position filters to each player, and
// records the table entry of each row it adds. It ends by restoring the selection and the state of
// the negotiate button, so callers need not do so.
void CFreeAgencyDlg::FillPlayerList()
{
    CFreeAgency& fa = Period();
    // Read before the list and the row map are cleared, because SelectedEntry needs both. It is
    // kept as a table entry since the row number may change.
    const int remembered = SelectedEntry();
    m_listPlayers.DeleteAllItems();
    m_rowMap.clear();
    const int team = TeamOfViewCombo();
    auto name = [&](int t) { return t >= 0 && t < kTeamTableSize ? fa.m_strTeamNames[t] : std::string(); };
    for (int k : m_order) {
        CPlayer& p = fa.Player(k);
        // Empty table places have no name or position; this also drops entry 0.
        if (p.fullName.empty() || p.position.empty())
            continue;
        const int agreed = AgreedTeam(p);
        std::string status;
        if (agreed >= 0) {
            status = name(agreed);
            // Agreeing with a team other than his previous one ends the player's Bird years. The
            // value is changed in the period's table, so the column and a sort by it both read 0
            // from then on.
            if (agreed != p.previousTeam)
                p.birdYears = 0;
        } else {
            status = p.contractEnds ? "unsigned" : "signed";
        }
        const bool teamStatus = agreed >= 0;
        // The former team is named only for a player who agreed to move; a player staying with his
        // team has this column blank.
        const std::string from = teamStatus && status != name(p.previousTeam) ? name(p.previousTeam) : "";

        // First the team filter: the whole league passes, and otherwise the player's previous team
        // must match. Mode 2 also admits players now under contract with the team. Mode 3 passes
        // everybody here because its own test below goes by the team chosen, not the one left.
        bool shown =
            team < 0 || m_nViewMode == 3 || p.previousTeam == team || (m_nViewMode == 2 && p.contractTeam == team);
        // A position outside the five known ones passes every position filter, so such a player
        // cannot vanish from the list.
        const bool knownPosition =
            std::any_of(kPositions + 1, kPositions + 6, [&](const char* pos) { return p.position == pos; });
        shown = shown && (m_nPositionFilter == 0 || p.position == kPositions[m_nPositionFilter] || !knownPosition);
        // Leaves out players who are not on the market and have no previous team.
        shown = shown && !(!p.contractEnds && p.previousTeam == -1);
        // In the free agents view, a player no longer on the market stays visible only while he
        // holds an agreed offer with a length.
        if (m_nViewMode == 1 && !p.contractEnds)
            shown = shown && agreed >= 0 && p.offerYears[agreed] > 0;
        // For a single team the full view keeps players under contract there and those whose
        // status is signed. A former player still unsigned, or agreed elsewhere, drops out unless
        // his contract team is this one.
        if (m_nViewMode == 2 && team >= 0)
            shown = shown && (p.contractTeam == team || status == "signed");
        // Signed players are listed under the team they chose, whichever team they came from.
        if (m_nViewMode == 3)
            shown = shown && p.freeAgencySettled && (team < 0 || p.chosenTeam == team);
        // A drafted rookie holds his team's scale contract from the first day: he is one of its
        // players, never a free agent.
        if (m_nViewMode != 2)
            shown = shown && !p.rookieContract;
        if (!shown)
            continue;

        std::string texts[13] = {p.position, p.fullName, Format("%d", p.yearsPro), Format("%d", p.birdYears)};
        // The test is on the formatted text, so an amount that would print as 0.00 leaves all
        // three contract columns blank.
        const std::string remaining = Format("%.2f", p.contractRemaining * 0.01);
        if (remaining != "0.00") {
            texts[4] = Format("%d", p.contractYears);
            // The current season counts as one left: in year 2 of a 4-year contract this shows 4 -
            // 2 + 1 = 3.
            texts[5] = Format("%d", p.contractYears - p.contractYear + 1);
            texts[6] = remaining;
        }
        if (Format("%d", p.askedYears) != "0") {
            texts[7] = Format("%d", p.askedYears);
            texts[8] = Format("%.2f", p.askedTotal * 0.01);
        }
        if (agreed >= 0) {
            texts[9] = Format("%d", p.offerYears[agreed]);
            texts[10] = Format("%.2f", p.offerTotal[agreed] * 0.01);
        }
        texts[11] = status;
        texts[12] = from;
        const int row = m_listPlayers.InsertItem(m_listPlayers.GetItemCount(), texts[0]);
        // Starts at 1 because InsertItem has already set the first column.
        for (int c = 1; c < 13; ++c)
            m_listPlayers.SetItemText(row, c, texts[c]);
        // Has to be added once for each inserted row, in the same order, or a selected row would
        // lead to another player.
        m_rowMap.push_back(k);
    }
    m_listPlayers.FitColumns();
    // If the filters have removed the player selected before, nothing is selected and the
    // negotiate button goes off below.
    const auto at = std::find(m_rowMap.begin(), m_rowMap.end(), remembered);
    if (at != m_rowMap.end()) {
        const int row = static_cast<int>(at - m_rowMap.begin());
        m_listPlayers.SetItemState(row, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listPlayers.EnsureVisible(row);
    }
    UpdateNegotiateButton();
}

// Translates the selected row into a table entry, or -1 without a selection. The list and m_rowMap
// must belong to the same fill.
int CFreeAgencyDlg::SelectedEntry() const
{
    const int row = m_listPlayers.GetNextItem(-1, fw::LVIS_SELECTED);
    return row >= 0 && row < static_cast<int>(m_rowMap.size()) ? m_rowMap[row] : -1;
}

// FillPlayerList reads the modes as 1 for players on the market or holding an agreed offer, 2 for
// the full view with rookies, and 3 for settled free agents.
void CFreeAgencyDlg::SetView(int mode)
{
    m_nViewMode = mode;
    FillPlayerList();
}

void CFreeAgencyDlg::SetPosition(int filter)
{
    m_nPositionFilter = filter;
    FillPlayerList();
}

void CFreeAgencyDlg::ShowTeamControl()
{
    m_listControl.ResetContent();
    m_listControl.AddString(ControllerText(Period().m_controller[m_nNegotiatingTeam]));
}

// Negotiating needs the real period still running, a user-controlled negotiating team and a
// selected player who is on the market without an agreement. Testing k > 0 rules out both no
// selection and the empty entry 0. Whatever changes one of these conditions has to call this
// again.
void CFreeAgencyDlg::UpdateNegotiateButton()
{
    const int k = SelectedEntry();
    bool on = !IsPreview() && Period().IsUserTeam(m_nNegotiatingTeam) && k > 0 && !m_bPeriodOver;
    if (on) {
        const CPlayer& p = Period().Player(k);
        on = p.contractEnds && AgreedTeam(p) < 0;
    }
    GetDlgItem(kNegotiate)->EnableWindow(on);
}

// Shows the negotiating team's room under the league cap and three seasons of payroll, with
// payments to released players in brackets. With a cap of 3550 and a payroll of 3000 the room is
// 550, printed as 5.50 million; over the cap it is negative.
void CFreeAgencyDlg::ShowCapSummary()
{
    const CFreeAgency& fa = Period();
    const CFrontOffice& office = fa.m_offices[m_nNegotiatingTeam];
    // The preview reads payroll seasons 0 to 2, the real period seasons 1 to 3, and the labels
    // below change with it.
    const int s0 = IsPreview() ? 0 : 1;
    m_listCap.ResetContent();
    m_listCap.AddString(Format("avalaible cap room: %.2f million", (fa.m_nLeagueCap - office.payroll[s0]) * 0.01));
    // The owner cap is in $1,000 while payrolls are in $10,000, hence the different factor. It is
    // shown only with finances on.
    if (!IsPreview() && fa.m_bFinances == 1)
        m_listCap.AddString(Format("owner salary cap: %.2f million", office.ownerCap * 0.001));
    static const char* const kReal[] = {"team payroll", "next season", "two seasons"};
    static const char* const kPreview[] = {"season end payroll", "after next season", "after two seasons"};
    for (int i = 0; i < 3; ++i)
        m_listCap.AddString(Format("%s: %.2f million (%.2f)", (IsPreview() ? kPreview : kReal)[i],
                                   office.payroll[s0 + i] * 0.01, office.releasedPayments[s0 + i] * 0.01));
}

void CFreeAgencyDlg::ShowDayLines()
{
    FillWrapped(m_listSignings, Period().m_signingLines);
    FillWrapped(m_listOffers, Period().m_offerLines);
    // Scrolls to the last line so the newest offers are in view.
    if (m_listOffers.GetCount() > 0)
        m_listOffers.SetTopIndex(m_listOffers.GetCount() - 1);
}

// Runs one day per press. The check for the end comes before the day, so the press that finds the
// period over still runs a day and then leaves the button disabled.
void CFreeAgencyDlg::OnBeginFreeAgency()
{
    CFreeAgency& fa = Period();
    GetDlgItem(fw::IDOK)->EnableWindow(true);
    if (fa.IsFreeAgencyOver()) {
        SetDlgItemText(kBegin, "End Free Agency Period");
        GetDlgItem(kBegin)->EnableWindow(false);
        m_bPeriodOver = true;
    } else if (!m_bContinueCaption) {
        SetDlgItemText(kBegin, "Continue Free Agency Period");
        m_bContinueCaption = true;
    }
    fa.RunFreeAgencyDay();
    ShowDayLines();
    FillPlayerList();
    ShowCapSummary();
    // Lets the next day begin an empty offers list. If the user makes an offer first,
    // OnNegotiateContract clears the list and drops this flag, so that his line is still there
    // when the day adds its own.
    fa.m_bResetOffers = true;
}

// Finishes the period in one press: remaining days, packing, then the files. The dialog closes
// only when all of it succeeded.
void CFreeAgencyDlg::OnOK()
{
    if (IsPreview())
        return;
    CFreeAgency& fa = Period();
    if (!fa.IsFreeAgencyOver()) {
        // The remaining days, then the period completes on the same press. The days end: every
        // give-in is full within ten days, and a stretch of days without a taker is the end.
        fa.m_bResetOffers = fa.m_bResetSignings = false;
        // At least one day runs, as the check above has just found the period unfinished.
        do
            fa.RunFreeAgencyDay();
        while (!fa.IsFreeAgencyOver());
        // With both reset flags off, the lists now hold the lines of all the days just run, not
        // only the last.
        ShowDayLines();
        ShowCapSummary();
        GetDlgItem(kBegin)->EnableWindow(false);
        FillPlayerList();
    }
    try {
        // Packing comes first because the saved table has to be in the camp layout. When it fails
        // the table is unchanged and the dialog stays open.
        if (!fa.PackRosters()) {
            Prompt("The players do not fit into the off-season player file.", MbOk, MbIconStop);
            return;
        }
        fa.SaveClosingFiles();
    } catch (const CFileException& error) {
        ReportFileError(error);
        // The packing may have moved the players to other entries.
        FillPlayerList();
        // The dialog stays open, so the user can press the button again or cancel.
        return;
    }
    m_bPeriodOver = true;
    EndDialog(fw::IDOK);
}

// Only the real period asks, since a preview has no transactions to lose. Nothing has to be undone
// on leaving: the days worked on the period's own copy of the league.
void CFreeAgencyDlg::OnCancel()
{
    if (!IsPreview() && Prompt("Are you sure you want to cancel?\n(Any transactions made will not be saved)", MbYesNo,
                               MbIconQuestion) != IdYes)
        return;
    EndDialog(fw::IDCANCEL);
}

// Opens the negotiation for the selected player and, once confirmed, replaces the team's earlier
// offer with the new one. The player does not sign here: a good enough offer is recorded in his
// and the front office's tables, and he decides during a later day.
void CFreeAgencyDlg::OnNegotiateContract()
{
    const int k = SelectedEntry();
    if (k <= 0 || IsPreview())
        return;
    CFreeAgency& fa = Period();
    const int c = m_nNegotiatingTeam;
    CPlayer& p = fa.Player(k);
    auto dlg = std::make_unique<CNegotiateDlg>();
    dlg->m_nLeagueCap = fa.m_nLeagueCap;
    dlg->m_nOwnerCap = fa.OwnerCap(c);
    // The dialog works on its own front office, so cancelling leaves the period's one untouched;
    // it is copied back only with an accepted offer.
    dlg->m_office.CopyOwnFields(fa.m_offices[c]);
    dlg->m_nTeam = c;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_strTeamNames[t] = fa.m_strTeamNames[t];
    dlg->m_player = p;
    if (dlg->DoModal() != fw::IDOK)
        return;

    const int first = dlg->m_nOfferSalary[0];
    // The first season's salary must reach the player's ask of this team, lowered by his give-in.
    // With an ask of 1000 and a give-in of 0.25 the limit is 750, so 750 stands and 740 does not;
    // a give-in of 1 takes the limit to 0.
    const bool accepted = first >= (1 - p.freeAgentUrgency) * p.teamInterest[c];
    // Only a team's last offer counts.
    CFrontOffice& office = fa.m_offices[c];
    // Withdraws the team's offers to every unsettled player, also when the new one falls short.
    // Settled players are passed over because AgreedTeam and the list still read the offer they
    // accepted.
    for (int e = 0; e < CFreeAgency::kPlayers; ++e) {
        CPlayer& other = fa.Player(e);
        if (other.freeAgencySettled)
            continue;
        other.offerMade[c] = false;
        other.offerYears[c] = other.offerTotal[c] = 0;
        std::fill(std::begin(other.offerSalary[c]), std::end(other.offerSalary[c]), 0);
        office.offerToPlayer[e] = 0;
    }
    if (accepted) {
        p.offerMade[c] = true;
        p.offerYears[c] = dlg->m_nOfferYears;
        p.offerTotal[c] = dlg->m_nOfferTotal;
        p.offerSalary[c][0] = 0;
        // The dialog counts seasons from 0 and the player's table from 1, so its salaries 0..5 go
        // to 1..6 and index 0 stays 0.
        for (int y = 1; y <= 6; ++y)
            p.offerSalary[c][y] = dlg->m_nOfferSalary[y - 1];
        // Copied before the offer fields are set, so the assignments below are the values that
        // remain.
        office.CopyOwnFields(dlg->m_office);
        office.offerSalary[0] = 0;
        for (int y = 1; y <= 6; ++y)
            office.offerSalary[y] = dlg->m_nOfferSalary[y - 1];
        office.offerTotal = dlg->m_nOfferTotal;
        office.offerYears = dlg->m_nOfferYears;
        office.targetPlayer = k;
        // Holds the first season's salary under the player's entry; the loop above marks no offer
        // with 0.
        office.offerToPlayer[k] = first;
        // Clears the idle state and the count of days without takers, which could otherwise end
        // the period before the player has weighed this offer.
        fa.ResumeAfterUserOffer();
    }
    if (fa.m_bResetOffers) {
        fa.m_offerLines.clear();
        fa.m_bResetOffers = false;
    }
    // The offer is listed whether or not it met the player's limit.
    fa.m_offerLines.push_back(Format("%s offer %s: %d year %.2f million", fa.m_strTeamNames[c].c_str(),
                                     p.fullName.c_str(), dlg->m_nOfferYears, dlg->m_nOfferTotal * 0.01));
    ShowDayLines();
    FillPlayerList();
}

void CFreeAgencyDlg::OnPlayerClick() { UpdateNegotiateButton(); }

// Opens the player's report, which needs the document; without one the double click does nothing.
void CFreeAgencyDlg::OnPlayerDoubleClick()
{
    const int k = SelectedEntry();
    if (k <= 0 || !m_pDoc)
        return;
    const CPlayer& p = Period().Player(k);
    // reportTeam counts from 1, so 3 means team index 2. Outside 1..kMaxTeams the player has no
    // team: the report gets kMaxTeams as its index and the title ends without a team name.
    const bool onTeam = p.reportTeam >= 1 && p.reportTeam <= kMaxTeams;
    const int team = onTeam ? p.reportTeam - 1 : kMaxTeams;
    OpenPlayerReport(this, *m_pDoc, p, team, p.reportSlot, {},
                     p.position + " " + p.fullName + " - " + (onTeam ? Period().m_strTeamNames[team] : ""));
}

// Switches the controller inside the period, by reference. IsUserTeam reads the same value, so the
// negotiate button has to be updated at once.
void CFreeAgencyDlg::OnToggleControl()
{
    TeamController& control = Period().m_controller[m_nNegotiatingTeam];
    control = Switched(control);
    ShowTeamControl();
    UpdateNegotiateButton();
}

// Brings everything that depends on the negotiating team up to date: control line, button, cap
// figures and the rankings caption.
void CFreeAgencyDlg::OnNegotiatingTeamChange()
{
    const int row = m_comboTeam.GetCurSel();
    if (row >= 0 && row < static_cast<int>(m_teamRows.size()))
        m_nNegotiatingTeam = m_teamRows[row];
    ShowTeamControl();
    UpdateNegotiateButton();
    ShowCapSummary();
    SetDlgItemText(kRankings, Format("Ranked by %s staff", Period().m_strTeamNames[m_nNegotiatingTeam].c_str()));
    // The ranking uses this team's staff, so the order is stale after a change of team. Other sort
    // columns do not depend on the team and keep their order.
    if (m_nSortColumn == kRankingsColumn)
        SortPlayers();
}

void CFreeAgencyDlg::OnColumnClick(const fw::Notify& n)
{
    // Remembered so that a later change of negotiating team can tell whether the ranking is the
    // active sort.
    m_nSortColumn = n.column;
    SortPlayers();
}

void CFreeAgencyDlg::OnRankings()
{
    m_nSortColumn = kRankingsColumn;
    SetDlgItemText(kRankings, Format("Ranked by %s staff", Period().m_strTeamNames[m_nNegotiatingTeam].c_str()));
    SortPlayers();
}

// Adds up the player's value as the negotiating team's scout, coach and general manager each see
// him, so values of 10, 12 and 11 rank him at 33.
double CFreeAgencyDlg::RankingValue(const CPlayer& player) const
{
    const CFreeAgency& fa = Period();
    const int c = m_nNegotiatingTeam;
    double sum = 0;
    for (const CStaffMember* staff : {&fa.m_scouts[c], &fa.m_coaches[c], &fa.m_generalManagers[c]}) {
        // The calculation writes its result into the player, so each staff member gets a fresh
        // copy and the table's player keeps his own value.
        CPlayer copy = player;
        copy.CalcCoachAgeAdjustedValue(staff->orderings[0], staff->orderings[1], staff->orderings[2]);
        sum += copy.ageAdjustedValue;
    }
    return sum;
}

void CFreeAgencyDlg::SortPlayers()
{
    // The list's order is sorted, never the table: offers and the front offices' tables refer
    // to players by their table entry.
    CFreeAgency& fa = Period();
    const int column = m_nSortColumn;
    if (column == kRankingsColumn) {
        // Worked out once per entry before sorting; in the comparison, the three player copies
        // behind each value would be made again and again.
        std::vector<double> value(CFreeAgency::kPlayers);
        for (int k = 0; k < CFreeAgency::kPlayers; ++k)
            value[k] = RankingValue(fa.Player(k));
        // Highest value first. The sort is stable, so players with equal values keep the order of
        // the previous sort.
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) { return value[a] > value[b]; });
    } else if (column == 0 || column == 1) {
        // Text columns sort upwards. The blank in front of the centre's position puts centres
        // ahead of PF, PG, SF and SG.
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            const CPlayer& x = fa.Player(a);
            const CPlayer& y = fa.Player(b);
            return column == 0 ? x.position < y.position : x.fullName < y.fullName;
        });
    } else if (column >= 2 && column <= 10) {
        // Numeric columns sort from high to low, by the column numbers of InitPlayerColumns. The
        // status and from columns have no key here and leave the order as it was.
        auto key = [column](const CPlayer& p) {
            switch (column) {
            case 2: return p.yearsPro;
            case 3: return p.birdYears;
            case 4: return p.contractYears;
            case 5: return p.contractYears - p.contractYear + 1;
            case 6: return p.contractTotal;
            case 7: return p.askedYears;
            case 8: return p.askedTotal;
            case 9: return OfferYearsAgreed(p);
            default: return OfferTotalAgreed(p);
            }
        };
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](int a, int b) { return key(fa.Player(a)) > key(fa.Player(b)); });
    }
    // Emptied before the fill so that it finds no earlier selection to restore; the first row of
    // the new order is selected instead.
    m_listPlayers.DeleteAllItems();
    m_rowMap.clear();
    FillPlayerList();
    if (m_listPlayers.GetItemCount() > 0) {
        m_listPlayers.SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listPlayers.EnsureVisible(0);
    }
    // The fill updated the button while nothing was selected, so it has to be done again for the
    // first row.
    UpdateNegotiateButton();
}
