/*
 * Lets the user trade, sign and release players in a dialog that works on a transaction engine's
 * copy of the league, and carries the result back to the document. The document command fills the
 * engine, the trade's cap and standings and the scouts, runs the dialog, and copies players and
 * picks back after OK. Inside, a handler reads the selected row, turns it into a slot or a trade
 * item, asks the engine or the trade to act, and then refreshes the lists from their state. The
 * lists on screen and the trade object must stay in step, because trade items and picks are
 * addressed by row number.
 */
#include "transactions/TradeDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "reports/PlayerReport.h"
#include "transactions/ComingSeason.h"
#include "transactions/FindPlayersDlg.h"
#include "transactions/SalaryCap.h"
#include "transactions/TransactionEngine.h"
#include "view/KorView.h"

#include <algorithm>

namespace {

constexpr uint32_t kListStyle = fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop;
constexpr uint32_t kTradeComboStyle = fw::kDropDownList | fw::kVScroll | fw::kTabStop;
constexpr uint32_t kFigureStyle = fw::kReadOnly | fw::kBorder;

const fw::DialogTemplate kTradeTemplate{
    CTradeDlg::kTemplateId,
    "Trade Sign and Release Players",
    {523, 332},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 2, 0, 316, 103, "Select Teams Involved in Trade"},
        {fw::ComboBoxCtl, CTradeDlg::kSide1Team, 5, 10, 150, 150, "", kTradeComboStyle},
        {fw::ComboBoxCtl, CTradeDlg::kSide2Team, 165, 10, 150, 150, "", kTradeComboStyle},
        {fw::ListView, CTradeDlg::kSide1Roster, 5, 28, 150, 57, "", kListStyle},
        {fw::ListView, CTradeDlg::kSide2Roster, 165, 28, 150, 57, "", kListStyle},
        {fw::PushButton, CTradeDlg::kSide1AddPlayer, 35, 87, 90, 13, "Add Player to Trade", fw::kTabStop},
        {fw::PushButton, CTradeDlg::kSide2AddPlayer, 215, 87, 90, 13, "Add Player to Trade", fw::kTabStop},
        {fw::ListView, CTradeDlg::kSide1Picks, 7, 106, 148, 54, "", kListStyle},
        {fw::ListView, CTradeDlg::kSide2Picks, 165, 106, 148, 54, "", kListStyle},
        {fw::PushButton, CTradeDlg::kSide1AddPick, 35, 162, 90, 13, "Add Pick to Trade", fw::kTabStop},
        {fw::PushButton, CTradeDlg::kSide2AddPick, 215, 162, 90, 13, "Add Pick to Trade", fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 2, 176, 316, 72, "Double Click to Remove Player"},
        {fw::ListView, CTradeDlg::kSide1Trade, 9, 186, 146, 58, "", kListStyle},
        {fw::ListView, CTradeDlg::kSide2Trade, 165, 186, 146, 58, "", kListStyle},
        {fw::StaticText, fw::IDC_STATIC, 9, 254, 60, 8, "Salaries in Trade"},
        {fw::EditBox, CTradeDlg::kSide1Salaries, 72, 252, 40, 12, "", kFigureStyle},
        {fw::StaticText, fw::IDC_STATIC, 165, 254, 60, 8, "Salaries in Trade"},
        {fw::EditBox, CTradeDlg::kSide2Salaries, 228, 252, 40, 12, "", kFigureStyle},
        {fw::GroupBox, fw::IDC_STATIC, 100, 266, 120, 26, "Salaries Qualify"},
        {fw::EditBox, CTradeDlg::kQualify, 106, 276, 108, 12, "", kFigureStyle | fw::kCenter},
        {fw::StaticText, fw::IDC_STATIC, 9, 298, 30, 8, "Payroll"},
        {fw::EditBox, CTradeDlg::kSide1Payroll, 40, 296, 60, 12, "", kFigureStyle},
        {fw::StaticText, fw::IDC_STATIC, 165, 298, 30, 8, "Payroll"},
        {fw::EditBox, CTradeDlg::kSide2Payroll, 196, 296, 60, 12, "", kFigureStyle},
        {fw::PushButton, CTradeDlg::kAttemptTrade, 120, 314, 80, 14, "Attempt Trade", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 320, 2, 63, 8, "Select Team"},
        {fw::ComboBoxCtl, CTradeDlg::kSelectTeam, 320, 11, 103, 150, "", kTradeComboStyle},
        {fw::PushButton, CTradeDlg::kRecommend, 428, 10, 90, 14, "&Recommend Player", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 320, 30, 48, 8, "Team Control"},
        {fw::ListBoxCtl, CTradeDlg::kTeamControl, 373, 28, 60, 12, "", fw::kNotify | fw::kBorder | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 318, 43, 203, 266, "Double Click for Player Reports"},
        {fw::ListView, CTradeDlg::kFreeAgents, 320, 53, 198, 138, "", kListStyle},
        {fw::PushButton, CTradeDlg::kSign, 393, 193, 60, 14, "Sign", fw::kTabStop},
        {fw::ListView, CTradeDlg::kSelectRoster, 320, 211, 198, 78, "", kListStyle},
        {fw::PushButton, CTradeDlg::kRelease, 393, 291, 60, 14, "Release", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 413, 314, 50, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 468, 314, 50, 14, "Cancel", fw::kTabStop},
    }};

// Controls that exist once per side go through small parameterless members that pass 0 or 1 to a
// shared method, since a table entry names a member but carries no side number.
const fw::Handlers<CTradeDlg> kTradeHandlers{
    {CTradeDlg::kAttemptTrade, fw::Clicked, &CTradeDlg::OnAttemptTrade},
    {CTradeDlg::kTeamControl, fw::SelChange, &CTradeDlg::OnToggleControl},
    {CTradeDlg::kRelease, fw::Clicked, &CTradeDlg::OnRelease},
    {CTradeDlg::kSign, fw::Clicked, &CTradeDlg::OnSign},
    {CTradeDlg::kSide1AddPlayer, fw::Clicked, &CTradeDlg::OnAddPlayerSideOne},
    {CTradeDlg::kSide2AddPlayer, fw::Clicked, &CTradeDlg::OnAddPlayerSideTwo},
    {CTradeDlg::kSide1AddPick, fw::Clicked, &CTradeDlg::OnAddPickSideOne},
    {CTradeDlg::kSide2AddPick, fw::Clicked, &CTradeDlg::OnAddPickSideTwo},
    {CTradeDlg::kRecommend, fw::Clicked, &CTradeDlg::OnRecommendPlayer},
    {CTradeDlg::kSide1Team, fw::SelChange, &CTradeDlg::OnSideOneTeamChange},
    {CTradeDlg::kSide2Team, fw::SelChange, &CTradeDlg::OnSideTwoTeamChange},
    {CTradeDlg::kSelectTeam, fw::SelChange, &CTradeDlg::OnSelectTeamChange},
    {CTradeDlg::kSide1Roster, fw::ItemDoubleClick, &CTradeDlg::OnSideOneRosterDblClk},
    {CTradeDlg::kSide2Roster, fw::ItemDoubleClick, &CTradeDlg::OnSideTwoRosterDblClk},
    {CTradeDlg::kSelectRoster, fw::ItemDoubleClick, &CTradeDlg::OnSelectTeamRosterDblClk},
    {CTradeDlg::kFreeAgents, fw::ItemDoubleClick, &CTradeDlg::OnFreeAgentDblClk},
    {CTradeDlg::kSide1Trade, fw::ItemDoubleClick, &CTradeDlg::OnRemoveSideOneItem},
    {CTradeDlg::kSide2Trade, fw::ItemDoubleClick, &CTradeDlg::OnRemoveSideTwoItem},
};

constexpr fw::Color kTradeListColor = fw::Rgb(253, 236, 170);
// Places of the salary and payroll texts in m_strTexts by side: side 0 uses 0 and 3, side 1 uses 1
// and 4. Place 2 is the single qualification text that both sides share.
constexpr int kSalaryTextIndex[2] = {0, 1};
constexpr int kPayrollTextIndex[2] = {3, 4};

// The selected row of a list, -1 none.
int Selected(const fw::ListCtrl& list) { return list.GetNextItem(-1, fw::LVIS_SELECTED); }

// Selects and focuses the top row, so that buttons acting on the selection have a player right
// after a fill. An empty list is left without a selection, which Selected reports as -1.
void SelectFirst(fw::ListCtrl& list)
{
    if (list.GetItemCount() == 0)
        return;
    list.SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
    list.EnsureVisible(0);
}

// Appends a row whose texts go to the columns from left to right; texts must hold at least one
// entry, because the first creates the row.
void AddRowWithData(CFullRowListCtrl& list, const std::vector<std::string>& texts, intptr_t data)
{
    const int item = list.InsertItem(list.GetItemCount(), texts[0]);
    for (size_t c = 1; c < texts.size(); ++c)
        list.SetItemText(item, static_cast<int>(c), texts[c]);
    // The data ties a row to its slot, since empty slots get no row. With slot 2 empty, slot 3
    // stands on row 1, so handlers must read the data and not count rows.
    list.SetItemData(item, data);
    list.FitColumns();
}

}  // namespace

// The trade keeps working with the engine it is given here, so m_pEngine must be declared before
// m_pTrade: members are initialized in declaration order. The parameter itself is empty by then,
// which is why the member is dereferenced.
CTradeDlg::CTradeDlg(std::unique_ptr<CTransactionEngine> engine)
    : fw::Dialog(kTradeTemplate, kTradeHandlers, kHelpTopic), m_pEngine(std::move(engine)),
      m_pTrade(std::make_unique<CUserTrade>(*m_pEngine))
{
    UseReportColors();
    m_log.SetPath(m_pEngine->LeaguePath(".tra"));
}

// Defined here because the header only forward-declares CTransactionEngine, and unique_ptr needs
// the complete type to delete it.
CTradeDlg::~CTradeDlg() = default;

// Binds the paired controls to array places by side, so the rest of the code can work with side 0
// or 1 instead of control ids. A new figure needs its place in m_strTexts here and in
// ShowSalaries.
void CTradeDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kSide1Picks, m_listPicks[0]);
    dx.Control(kSelectRoster, m_listSelectRoster);
    dx.Control(kSide2Roster, m_listRoster[1]);
    dx.Control(kSide2Trade, m_listTrade[1]);
    dx.Control(kSide1Trade, m_listTrade[0]);
    dx.Control(kSide2Picks, m_listPicks[1]);
    dx.Control(kFreeAgents, m_listFreeAgents);
    dx.Control(kSide1Roster, m_listRoster[0]);
    dx.Control(kSelectTeam, m_comboSelectTeam);
    dx.Control(kSide2Team, m_comboSide[1]);
    dx.Control(kSide1Team, m_comboSide[0]);
    dx.Control(kTeamControl, m_listControl);
    dx.Text(kSide1Salaries, m_strTexts[0], 6);
    dx.Text(kSide2Salaries, m_strTexts[1], 6);
    dx.Text(kQualify, m_strTexts[2], 32);
    dx.Text(kSide1Payroll, m_strTexts[3], 16);
    dx.Text(kSide2Payroll, m_strTexts[4], 16);
}

// Returns -1 for a combo without a selection too, as its row is -1. Callers test for a negative
// team before they use it as an index.
int CTradeDlg::TeamOfRow(int row) const
{
    return row >= 0 && row < static_cast<int>(m_comboTeams.size()) ? m_comboTeams[row] : -1;
}

// The reverse of TeamOfRow, found by a linear search; -1 when the team has no name and therefore
// no row.
int CTradeDlg::RowOfTeam(int team) const
{
    const auto at = std::find(m_comboTeams.begin(), m_comboTeams.end(), team);
    return at == m_comboTeams.end() ? -1 : static_cast<int>(at - m_comboTeams.begin());
}

void CTradeDlg::SetUpLists()
{
    m_font.Create("Arial", 12, 100);
    static const fw::ColumnSpec kPlayers[] = {{"pos", 29}, {"player", 94}, {"age", 29}, {"salary", 40}, {"inj", 25}};
    static const fw::ColumnSpec kPicks[] = {{"pick", 90}, {"team", 100}};
    static const fw::ColumnSpec kTrade[] = {{"pos", 90}, {"player", 100}};
    // One setup for all eight lists, so they differ in their columns alone. Text background and
    // list background take the same color, otherwise the cells would stand out from the empty
    // area.
    auto setUp = [&](CFullRowListCtrl& list, std::span<const fw::ColumnSpec> columns) {
        list.SetFont(&m_font);
        list.SetBkColor(kTradeListColor);
        list.SetTextBkColor(kTradeListColor);
        list.SetTextColor(fw::kBlack);
        list.SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
        list.SetColumns(columns);
    };
    for (int side = 0; side < 2; ++side) {
        setUp(m_listRoster[side], kPlayers);
        setUp(m_listPicks[side], kPicks);
        setUp(m_listTrade[side], kTrade);
    }
    setUp(m_listSelectRoster, kPlayers);
    setUp(m_listFreeAgents, kPlayers);
    // Narrow enough for a screen 800 pixels wide: names give way to the figures.
    for (CFullRowListCtrl* list : {&m_listRoster[0], &m_listRoster[1], &m_listTrade[0], &m_listTrade[1],
                                   &m_listSelectRoster, &m_listFreeAgents, &m_listPicks[0], &m_listPicks[1]})
        list->GiveWay(1);
}

// Prepares columns before rows, and the team combos before the lists that depend on their
// selection. The change handlers are called directly at the end to do the first fill.
bool CTradeDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    SetUpLists();
    // A schedule that cannot be read has no playoff section.
    try {
        m_bPlayoffs = HasPlayoffSection(Engine().LeaguePath(".sch"));
    } catch (const CFileException&) {
        m_bPlayoffs = false;
    }
    // Past the Begun stage, everything that changes or saves the rosters is disabled, OK included,
    // leaving the dialog for viewing. During the season the playoffs disable the trade alone;
    // signing and releasing stay open.
    if (m_stage > OffseasonStage::Begun) {
        for (int id : {int(kAttemptTrade), int(kSign), int(kRelease), int(fw::IDOK)})
            GetDlgItem(id)->EnableWindow(false);
    } else if (m_stage == OffseasonStage::InSeason && m_bPlayoffs) {
        GetDlgItem(kAttemptTrade)->EnableWindow(false);
    }

    m_comboTeams.clear();
    for (int t = 0; t < kMaxTeams; ++t) {
        if (Engine().m_strTeamNames[t].empty())
            continue;
        // The team index is stored in the same pass that adds the name to the three combos, so a
        // row number means the same team in each. Sorting a combo would break this. With team 1
        // unnamed, row 1 is team 2.
        m_comboTeams.push_back(t);
        for (fw::ComboBox* combo : {&m_comboSide[0], &m_comboSide[1], &m_comboSelectTeam})
            combo->AddString(Engine().m_strTeamNames[t]);
    }
    // A first human team that has no row gives -1, which becomes row 0.
    const int first = std::max(RowOfTeam(m_nFirstHumanTeam), 0);
    m_comboSide[0].SetCurSel(first);
    m_comboSelectTeam.SetCurSel(first);
    // Side 2 starts on the first row. If the user's team is that row as well, both sides show one
    // team and the add buttons stay disabled until one side changes.
    m_comboSide[1].SetCurSel(0);
    FillFreeAgents();
    OnSideTeamChange(0);
    OnSideTeamChange(1);
    OnSelectTeamChange();
    return true;
}

// Shows the named players of a team, slots counted from 1. The list is emptied before the team is
// checked, so an invalid team such as -1 leaves an empty list and not the previous team's players.
void CTradeDlg::FillRoster(CFullRowListCtrl& list, int team)
{
    list.DeleteAllItems();
    if (team < 0 || team >= kMaxTeams)
        return;
    for (int s = 1; s <= kRosterPlaces; ++s) {
        const CPlayer& p = Engine().TeamSlot(team, s);
        if (p.fullName.empty())
            continue;
        // Salaries are held in hundredths of a million: 325 is shown as 3.25.
        AddRowWithData(list,
                       {p.position, p.fullName, Format("%d", p.age), Format("%.2f", p.currentSalary * 0.01),
                        Format("%d", p.injuryGames)},
                       s);
    }
    SelectFirst(list);
}

// Row data is the pool slot k, which FreeAgent takes, and not a roster slot. Signing and the
// player report both rely on it.
void CTradeDlg::FillFreeAgents()
{
    m_listFreeAgents.DeleteAllItems();
    for (int k = 1; k <= kStoredFreeAgents; ++k) {
        const CPlayer& p = Engine().FreeAgent(k);
        if (p.fullName.empty())
            continue;
        AddRowWithData(
            m_listFreeAgents,
            {p.position, p.fullName, Format("%d", p.age), FreeAgentSalaryText(p), Format("%d", p.injuryGames)}, k);
    }
    SelectFirst(m_listFreeAgents);
}

// Empties the trade list on screen without touching the trade object. Call it after SetTeam has
// started the side's trade again, or the list would show fewer items than the trade holds.
void CTradeDlg::FillSide(int side)
{
    FillRoster(m_listRoster[side], Trade().m_side[side].team);
    m_listTrade[side].DeleteAllItems();
    m_listPicks[side].DeleteAllItems();
    // Picks carry no slot, so their data is 0. Their row number is what AddPick receives, so the
    // rows must keep the order of PickRows.
    for (const auto& [pick, team] : Trade().PickRows(side))
        AddRowWithData(m_listPicks[side], {pick, team}, 0);
}

void CTradeDlg::UpdateAddButtons()
{
    // Comparing rows is enough, because both combos were filled with the same teams in the same
    // order.
    const bool differ = m_comboSide[0].GetCurSel() != m_comboSide[1].GetCurSel();
    for (int id : {kSide1AddPlayer, kSide2AddPlayer, kSide1AddPick, kSide2AddPick})
        GetDlgItem(id)->EnableWindow(differ);
}

// Takes the figures from the trade as it stands, so it must run after the change it is to show.
// The texts go to the members first and from there to the controls, which keeps the two equal.
void CTradeDlg::ShowSalaries()
{
    for (int side = 0; side < 2; ++side) {
        m_strTexts[kSalaryTextIndex[side]] = Trade().SalariesText(side);
        m_strTexts[kPayrollTextIndex[side]] = Trade().PayrollText(side);
    }
    m_strTexts[2] = Trade().QualifyText();
    SetDlgItemText(kSide1Salaries, m_strTexts[0]);
    SetDlgItemText(kSide2Salaries, m_strTexts[1]);
    SetDlgItemText(kQualify, m_strTexts[2]);
    SetDlgItemText(kSide1Payroll, m_strTexts[3]);
    SetDlgItemText(kSide2Payroll, m_strTexts[4]);
}

// Starts one side again with the team its combo shows. It also serves as a reset when the team is
// unchanged, as after a signing or a release.
void CTradeDlg::OnSideTeamChange(int side)
{
    // Comes before the early return, so the buttons follow the combos even when this side has no
    // team.
    UpdateAddButtons();
    const int team = TeamOfRow(m_comboSide[side].GetCurSel());
    if (team < 0)
        return;
    Trade().SetTeam(side, team);
    FillSide(side);
    // The other side on the same team has lost its trade with this one.
    if (!Trade().SidesDiffer())
        FillSide(1 - side);
    ShowSalaries();
}

// Puts the selected roster player into the side's trade. The row is added only if the trade
// accepts him, so a refused player leaves both the trade and its list as they were.
void CTradeDlg::OnAddPlayer(int side)
{
    const int row = Selected(m_listRoster[side]);
    if (row >= 0) {
        const int slot = static_cast<int>(m_listRoster[side].GetItemData(row));
        if (Trade().AddPlayer(side, slot)) {
            const CPlayer& p = Engine().TeamSlot(Trade().m_side[side].team, slot);
            AddRowWithData(m_listTrade[side], {p.position, p.fullName}, slot);
        }
    }
    ShowSalaries();
}

void CTradeDlg::OnAddPick(int side)
{
    const int row = Selected(m_listPicks[side]);
    // The row test comes first, so AddPick is not reached without a selection. The texts then land
    // in the trade list's position and player columns, which picks and players share.
    if (row < 0 || !Trade().AddPick(side, row))
        return;
    AddRowWithData(m_listTrade[side], {m_listPicks[side].GetItemText(row, 0), m_listPicks[side].GetItemText(row, 1)},
                   0);
    ShowSalaries();
}

// Removes the item from the trade first and deletes its row only on success. Deleting row 1 of
// three moves row 2 up to 1, so list and trade have to shrink together for later row numbers to
// match.
void CTradeDlg::OnRemoveItem(int side)
{
    const int row = Selected(m_listTrade[side]);
    if (!Trade().RemoveItem(side, row))
        return;
    m_listTrade[side].DeleteItem(row);
    ShowSalaries();
}

// Asks the engine for a verdict, shows its message, and carries out the trade only with the user's
// consent.
void CTradeDlg::OnAttemptTrade()
{
    const UserTradeVerdict verdict = Engine().EvaluateUserTrade(Trade());
    // Starts as a refusal, so a verdict without a message can never count as agreed.
    int answer = IdCancel;
    if (!verdict.message.empty())
        answer = Prompt(verdict.message, verdict.confirm ? MbOkCancel : MbOk);
    // All three are needed: an accepted verdict that asks for no confirmation changes nothing
    // here.
    if (verdict.outcome == UserTradeOutcome::Accepted && verdict.confirm && answer == IdOk) {
        try {
            // The trade is carried out before its record is appended, as the record is the call's
            // result. A file error is therefore reported and the refresh below still runs, because
            // the rosters may already have changed.
            m_log.Append(Engine().ExecuteUserTrade(Trade(), verdict));
        } catch (const CFileException& error) {
            ReportFileError(error);
        }
        for (int side = 0; side < 2; ++side) {
            // Setting the same teams again starts a new trade; the slots held by the old one could
            // now belong to other players.
            Trade().SetTeam(side, TeamOfRow(m_comboSide[side].GetCurSel()));
            FillSide(side);
        }
        ShowSalaries();
        FillFreeAgents();
        // The team in the right half may have been part of the trade, so its roster is read again
        // as well.
        OnSelectTeamChange();
    }
    SelectFirst(m_listFreeAgents);
}

// Without a valid team the controller is not looked up, since -1 would index outside the table,
// and FillRoster clears the roster list.
void CTradeDlg::OnSelectTeamChange()
{
    m_nSelectTeam = TeamOfRow(m_comboSelectTeam.GetCurSel());
    m_listControl.ResetContent();
    if (m_nSelectTeam >= 0)
        m_listControl.AddString(ControllerText(Engine().m_offCourtController[m_nSelectTeam]));
    FillRoster(m_listSelectRoster, m_nSelectTeam);
}

void CTradeDlg::OnToggleControl()
{
    if (m_nSelectTeam < 0)
        return;
    // A reference into the working league, so the switch is stored there directly; the row is then
    // rebuilt to show the new controller.
    TeamController& control = Engine().m_offCourtController[m_nSelectTeam];
    control = Switched(control);
    m_listControl.ResetContent();
    m_listControl.AddString(ControllerText(control));
}

void CTradeDlg::OnSign() { SignOrRelease(m_listFreeAgents, &CTransactionEngine::UserSignFreeAgent); }

void CTradeDlg::OnRelease()
{
    // A full pool would leave a full roster stuck, signing and releasing each waiting for the
    // other: the free agent of least value makes room, once the user agrees.
    const int row = Selected(m_listSelectRoster);
    // Slot 0 means that no player is selected, as real slots start at 1.
    const int slot = row >= 0 ? static_cast<int>(m_listSelectRoster.GetItemData(row)) : 0;
    // PoolLeaverForRelease gives a pool slot, or 0 when nobody has to leave; then the question is
    // skipped and the release goes ahead.
    if (const int leaver = m_nSelectTeam >= 0 ? Engine().PoolLeaverForRelease(m_nSelectTeam, slot) : 0) {
        const std::string released = Engine().TeamSlot(m_nSelectTeam, slot).fullName;
        const std::string leaving = Engine().FreeAgent(leaver).fullName;
        if (Prompt(Format("The free agent pool is full (%d players).\nReleasing %s makes the free agent of least "
                          "value, %s, leave the league.\n\nRelease %s?",
                          kStoredFreeAgents, released.c_str(), leaving.c_str(), released.c_str()),
                   MbYesNo, MbIconQuestion) != IdYes)
            return;
        // Must come before the release, which needs the place this frees. Declining the question
        // returns earlier, with pool and roster unchanged.
        Engine().RemoveFreeAgent(leaver);
    }
    SignOrRelease(m_listSelectRoster, &CTransactionEngine::UserReleasePlayer);
}

// Shared course of signing and releasing: move is the engine method, which returns a refusal text
// and fills the record when something was done. The two are tested separately, so a message alone
// does not decide whether the lists are refreshed.
void CTradeDlg::SignOrRelease(const CFullRowListCtrl& list,
                              std::string (CTransactionEngine::*move)(int, int, std::string*))
{
    if (m_nSelectTeam < 0)
        return;
    const int row = Selected(list);
    const int slot = row >= 0 ? static_cast<int>(list.GetItemData(row)) : 0;
    std::string record;
    const std::string refusal = (Engine().*move)(m_nSelectTeam, slot, &record);
    if (!refusal.empty())
        Prompt(refusal);
    // An empty record means that nothing changed. Returning here keeps the trade the user has
    // built so far, which the refresh below would discard.
    if (record.empty())
        return;
    try {
        m_log.Append(record);
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    FillFreeAgents();
    FillRoster(m_listSelectRoster, m_nSelectTeam);
    // Both halves of the trade start again from the new rosters.
    OnSideTeamChange(0);
    OnSideTeamChange(1);
}

// Opens the player search with copies of the working league, so players signed or traded in this
// dialog are searched where they are now, and then points the user to the player chosen.
void CTradeDlg::OnRecommendPlayer()
{
    if (m_nSelectTeam < 0)
        return;
    auto find = std::make_unique<CFindPlayersDlg>();
    find->m_pDoc = m_pDoc;
    find->m_strDataFolder = Engine().m_strDataFolder;
    find->m_strLeagueName = Engine().m_strLeagueName;
    *find->m_pLeague = Engine().m_League;
    find->m_scout = m_scouts[m_nSelectTeam];
    find->m_nTeam = m_nSelectTeam;
    for (int t = 0; t < kTeamTableSize; ++t)
        find->m_strTeamNames[t] = Engine().m_strTeamNames[t];
    // Ends here on Cancel, and also on OK without a chosen player, which leaves the id at 0.
    if (find->DoModal() != fw::IDOK || find->m_nChosenId == 0)
        return;
    const int id = find->m_nChosenId;
    // On a roster he goes into side 2 of the trade; a free agent is shown in the pool.
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int s = 1; s <= kRosterPlaces; ++s) {
            const CPlayer& p = Engine().TeamSlot(t, s);
            // Empty slots are skipped before the id is compared, so an id left in one cannot
            // match.
            if (p.fullName.empty() || p.id != id)
                continue;
            const int row = RowOfTeam(t);
            if (row < 0)
                return;
            // Changing the team starts side 2 again, so it is done only if the combo shows another
            // team. Items already on that side survive when the team is the right one.
            if (m_comboSide[1].GetCurSel() != row) {
                m_comboSide[1].SetCurSel(row);
                OnSideTeamChange(1);
            }
            for (int r = 0; r < m_listRoster[1].GetItemCount(); ++r) {
                // Looks for the row by its slot, as rows and slots part company after an empty
                // slot.
                if (m_listRoster[1].GetItemData(r) != s)
                    continue;
                m_listRoster[1].SetItemState(r, fw::LVIS_SELECTED | fw::LVIS_FOCUSED,
                                             fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
                m_listRoster[1].EnsureVisible(r);
                // OnAddPlayer works on the list's selection, so the row has to be selected first.
                OnAddPlayer(1);
            }
            return;
        }
    }
    // Reached only when no roster holds the id. The player is selected in the pool but not signed;
    // that is left to the Sign button.
    for (int r = 0; r < m_listFreeAgents.GetItemCount(); ++r) {
        const int k = static_cast<int>(m_listFreeAgents.GetItemData(r));
        if (Engine().FreeAgent(k).id != id)
            continue;
        m_listFreeAgents.SetItemState(r, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listFreeAgents.EnsureVisible(r);
    }
}

// Does nothing without a selection, a team or a document. The slot comes from the row data, so the
// report opens on the same record the row was filled from.
void CTradeDlg::OpenRosterReport(const CFullRowListCtrl& list, int team)
{
    const int row = Selected(list);
    if (row < 0 || team < 0 || !m_pDoc)
        return;
    const int slot = static_cast<int>(list.GetItemData(row));
    const CPlayer& p = Engine().TeamSlot(team, slot);
    OpenPlayerReport(this, *m_pDoc, p, team, slot, {},
                     p.position + " " + p.fullName + " - " + Engine().m_strTeamNames[team]);
}

void CTradeDlg::OnFreeAgentDblClk()
{
    const int row = Selected(m_listFreeAgents);
    if (row < 0 || !m_pDoc)
        return;
    const int k = static_cast<int>(m_listFreeAgents.GetItemData(row));
    const CPlayer& p = Engine().FreeAgent(k);
    // A free agent has no team, so kMaxTeams, one past the last team index, is passed in its place
    // and the title carries no team name.
    OpenPlayerReport(this, *m_pDoc, p, kMaxTeams, k, {1}, p.position + " " + p.fullName);
}

// Only closes the dialog. The copying into the document happens in OnTradeSign once DoModal
// returns IDOK; answering No keeps the dialog open with its changes.
void CTradeDlg::OnOK()
{
    if (Prompt("Are you sure you want to save the player transactions?", MbYesNo, MbIconQuestion) == IdYes)
        EndDialog(fw::IDOK);
}

void CTradeDlg::OnCancel()
{
    // In the playoffs the question is skipped and the dialog closes at once.
    if (!m_bPlayoffs && Prompt("Any transactions made will be lost.\n Are you sure you want to cancel?", MbYesNo,
                               MbIconQuestion) != IdYes)
        return;
    // Every record this dialog wrote goes, in the playoffs too: nothing it did is kept.
    try {
        // A failed rollback is reported, yet the dialog still closes as cancelled, so the
        // document's rosters remain untouched.
        m_log.RollBack();
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    EndDialog(fw::IDCANCEL);
}

// ---- The command ---------------------------------------------------------------------------

void CKorDoc::OnTradeSign()
{
    FindFirstHumanTeam();
    auto engine = NewTransactionEngine();
    // Off-season trades are closed after the draft: what it shows is the coming season.
    TakeComingSeasonRosters(engine->m_League, m_strDataFolder, GetLeagueName(), m_stage, m_bFreeAgency != 0);
    engine->m_nValueMode = m_bCareerLeague == 1 ? 1 : 0;
    auto dlg = std::make_unique<CTradeDlg>(std::move(engine));
    dlg->m_pDoc = this;
    dlg->m_stage = m_stage;
    dlg->m_nFirstHumanTeam = m_nFirstHumanTeam;
    CUserTrade& trade = dlg->Trade();
    // Cap, standings and scouts must be in place before DoModal, as the first fill already asks
    // the trade for its figures and nothing supplies them later.
    trade.m_nSalaryCap = SalaryCapUnits(m_dSalaryCap);
    for (int t = 0; t < kMaxTeams; ++t) {
        trade.m_nWins[t] = m_pStandings[t].m_nWins;
        trade.m_nLosses[t] = m_pStandings[t].m_nLosses;
        trade.m_dWinPct[t] = m_pStandings[t].m_dWinPct;
        dlg->m_scouts[t] = m_pScouts[t];
    }
    // Any other way out drops the working copy together with the dialog, before the document has
    // been changed.
    if (dlg->DoModal() != fw::IDOK)
        return;
    // Rosters, free agents and picks come back; control changes, staff and standings do not.
    MarkRostersEdited();
    const CTransactionEngine& worked = dlg->Engine();
    // The players table holds rosters and free agents in one run of entries starting at 1, so a
    // single loop brings back both.
    for (int n = 1; n <= kLastStoredFreeAgent; ++n)
        m_League.players[n] = worked.m_League.players[n];
    for (int t = 0; t < kTeamTableSize; ++t)
        m_pDraftPicks[t] = worked.m_pDraftPicks[t];
    try {
        // Written after the whole pick table has been copied. If writing fails, the error is shown
        // and the new picks stay in memory.
        m_pDraftPicks[0].WritePickFile(LeaguePath(".own"));
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
}

// The command stays available at every stage; the dialog itself disables what the stage does not
// allow.
void CKorDoc::OnUpdateTradeSign(fw::CmdUI& ui) { ui.Enable(true); }

const fw::HandlerTable& CKorDoc::TradeSignHandlers()
{
    // Static, so the returned reference stays valid after the call; the table is built on the
    // first call.
    static const fw::Handlers<CKorDoc> kTradeHandlers{
        {ID_ROSTERS_TRADE_SIGN, fw::Command, &CKorDoc::OnTradeSign},
        {ID_ROSTERS_TRADE_SIGN, fw::UpdateCommand, &CKorDoc::OnUpdateTradeSign},
    };
    return kTradeHandlers;
}

// Runs the same command as the menu, so both ways share one set of rules. Without a document the
// click does nothing.
void CKorView::OnTradingButton()
{
    if (CKorDoc* doc = GetDocument())
        doc->OnTradeSign();
}

const fw::HandlerTable& CKorView::TradingButtonHandlers()
{
    static const fw::Handlers<CKorView> kTradeHandlers{
        {kTrading, fw::Clicked, &CKorView::OnTradingButton},
    };
    return kTradeHandlers;
}
