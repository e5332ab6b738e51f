/*
 * Puts a CLeagueDraft on screen: the tables at the top lay out the controls and route their
 * notifications, and the handlers pass the user's actions to m_draft and then refill the boxes
 * from it. The draft's state lives in m_draft; m_rows records which pool entry stands in which
 * list row and has to be rebuilt together with the list boxes. OnInitDialog starts the draft, so
 * the team names, controllers, pool and sort mode must be set before the dialog runs. The picks
 * stay in memory until OnOK saves them.
 */
#include "draft/LeagueDraftDlg.h"

#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "reports/PlayerReport.h"
#include "reports/PropSheet.h"

namespace {

// A long player or team name scrolls to its end rather than being cut.
constexpr uint32_t kLeagueDraftListStyle = fw::kBorder | fw::kVScroll | fw::kHScroll | fw::kTabStop | fw::kNotify;

// The player lists left to right, with their captions and Draft Player buttons.
struct PlayerColumn {
    // Also the index into m_listPlayers and m_rows, so a list box is reached through this value
    // and not through the column's place in the table.
    CLeagueDraft::List list;
    int listId;
    int captionId;
    const char* caption;
    int buttonId;
};
// Screen order, which differs from the List values: All Players is list 0 but stands in the sixth
// column.
constexpr PlayerColumn kColumns[6] = {
    {CLeagueDraft::kPointGuards, CLeagueDraftDlg::kPointGuards, 1237, "Point Guards", CLeagueDraftDlg::kDraftPG},
    {CLeagueDraft::kShootingGuards, CLeagueDraftDlg::kShootingGuards, 1238, "Shooting Guards",
     CLeagueDraftDlg::kDraftSG},
    {CLeagueDraft::kSmallForwards, CLeagueDraftDlg::kSmallForwards, 1239, "Small Forwards", CLeagueDraftDlg::kDraftSF},
    {CLeagueDraft::kPowerForwards, CLeagueDraftDlg::kPowerForwards, 1240, "Power Forwards", CLeagueDraftDlg::kDraftPF},
    {CLeagueDraft::kCenters, CLeagueDraftDlg::kCenters, 1241, "Centers", CLeagueDraftDlg::kDraftC},
    {CLeagueDraft::kAllPlayers, CLeagueDraftDlg::kAllPlayers, 1270, "All Players", CLeagueDraftDlg::kDraftAll},
};

std::vector<fw::ControlRow> Rows()
{
    std::vector<fw::ControlRow> rows{
        {fw::GroupBox, fw::IDC_STATIC, 4, 2, 492, 148, "Double Click for Player Reports"},
    };
    for (int c = 0; c < 6; ++c) {
        // Columns start 81 units apart, at 10, 91 and so on up to 415; the last one ends at 491,
        // inside the group box that ends at 496.
        const int x = 10 + 81 * c;
        const PlayerColumn& col = kColumns[c];
        rows.push_back({fw::StaticText, col.captionId, x, 13, 76, 8, col.caption});
        rows.push_back({fw::ListBoxCtl, col.listId, x, 23, 76, 104, "", kLeagueDraftListStyle});
        rows.push_back({fw::PushButton, col.buttonId, x, 131, 76, 14, "Draft Player", fw::kTabStop});
    }
    const std::vector<fw::ControlRow> rest{
        {fw::GroupBox, fw::IDC_STATIC, 4, 154, 112, 142, "Draft Order"},
        {fw::StaticText, fw::IDC_STATIC, 10, 164, 100, 8, "Double Click teams"},
        {fw::StaticText, fw::IDC_STATIC, 10, 172, 100, 8, "to change order"},
        {fw::ListBoxCtl, CLeagueDraftDlg::kDraftOrder, 10, 182, 100, 92, "", kLeagueDraftListStyle},
        {fw::ListBoxCtl, CLeagueDraftDlg::kControl, 10, 278, 100, 12, "", fw::kBorder | fw::kTabStop | fw::kNotify},
        {fw::GroupBox, fw::IDC_STATIC, 120, 154, 118, 142, "Draft Roster"},
        {fw::ListBoxCtl, CLeagueDraftDlg::kRoster, 126, 164, 106, 126, "", kLeagueDraftListStyle},
        {fw::ListBoxCtl, CLeagueDraftDlg::kLog, 244, 158, 170, 106, "",
         fw::kBorder | fw::kVScroll | fw::kHScroll | fw::kTabStop},
        {fw::CheckBox, CLeagueDraftDlg::kSerpentine, 244, 268, 170, 10, "Reverse draft order every other round",
         fw::kTabStop},
        {fw::CheckBox, CLeagueDraftDlg::kConfirm, 244, 281, 170, 10, "Confirm All Player Controlled Selections",
         fw::kTabStop},
        {fw::PushButton, CLeagueDraftDlg::kDraft, 420, 158, 76, 16, "Draft", fw::kTabStop},
        {fw::PushButton, CLeagueDraftDlg::kRandom, 420, 178, 76, 14, "Random", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 420, 262, 76, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 420, 280, 76, 14, "Cancel", fw::kTabStop},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

const fw::DialogTemplate kLeagueDraftTemplate{CLeagueDraftDlg::kTemplateId,
                                              "League Draft",
                                              {500, 300},
                                              {"Arial", 8},
                                              fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
                                              Rows()};

// The five position lists have consecutive ids, 1232 to 1236, so one range entry covers them; All
// Players at 1264 needs its own. Their handler takes the list id as an argument to tell the lists
// apart.
const fw::Handlers<CLeagueDraftDlg> kLeagueDraftHandlers{
    {CLeagueDraftDlg::kDraftOrder, fw::SelChange, &CLeagueDraftDlg::ShowTeamRoster},
    {CLeagueDraftDlg::kDraftOrder, fw::DoubleClicked, &CLeagueDraftDlg::OnDblClkDraftOrder},
    {CLeagueDraftDlg::kControl, fw::SelChange, &CLeagueDraftDlg::OnToggleControl},
    {CLeagueDraftDlg::kDraft, fw::Clicked, &CLeagueDraftDlg::OnDraft},
    {CLeagueDraftDlg::kRandom, fw::Clicked, &CLeagueDraftDlg::OnRandomOrder},
    {CLeagueDraftDlg::kDraftPG, fw::Clicked, &CLeagueDraftDlg::OnDraftPlayerPG},
    {CLeagueDraftDlg::kDraftSG, fw::Clicked, &CLeagueDraftDlg::OnDraftPlayerSG},
    {CLeagueDraftDlg::kDraftSF, fw::Clicked, &CLeagueDraftDlg::OnDraftPlayerSF},
    {CLeagueDraftDlg::kDraftPF, fw::Clicked, &CLeagueDraftDlg::OnDraftPlayerPF},
    {CLeagueDraftDlg::kDraftC, fw::Clicked, &CLeagueDraftDlg::OnDraftPlayerC},
    {CLeagueDraftDlg::kDraftAll, fw::Clicked, &CLeagueDraftDlg::OnDraftPlayerAll},
    {CLeagueDraftDlg::kPointGuards, CLeagueDraftDlg::kCenters, fw::DoubleClicked, &CLeagueDraftDlg::OnDblClkPlayers},
    {CLeagueDraftDlg::kAllPlayers, fw::DoubleClicked, &CLeagueDraftDlg::OnDblClkPlayers},
    {CLeagueDraftDlg::kRoster, fw::DoubleClicked, &CLeagueDraftDlg::OnDblClkDraftRoster},
};

}  // namespace

CLeagueDraftDlg::CLeagueDraftDlg() : fw::Dialog(kLeagueDraftTemplate, kLeagueDraftHandlers, kHelpTopic)
{
    UseReportColors();
}

void CLeagueDraftDlg::DoDataExchange(fw::DataExchange& dx)
{
    // Bound by list value: m_listPlayers[0] is the All Players box although its column comes last.
    for (const PlayerColumn& c : kColumns)
        dx.Control(c.listId, m_listPlayers[c.list]);
    dx.Control(kDraftOrder, m_listOrder);
    dx.Control(kControl, m_listControl);
    dx.Control(kRoster, m_listRoster);
    dx.Control(kLog, m_listLog);
    dx.Control(kDraft, m_btnDraft);
    dx.Control(kRandom, m_btnRandom);
    dx.Check(kSerpentine, m_nSerpentine);
    dx.Check(kConfirm, m_nConfirm);
}

// Starts the draft before filling a box, because the order, the player lists and the rosters are
// read from m_draft. Start takes the pool by value, so the draft works on its own copy of m_pool.
bool CLeagueDraftDlg::OnInitDialog()
{
    m_nSerpentine = 1;
    m_nConfirm = 0;
    m_nSwapRow = -1;
    fw::Dialog::OnInitDialog();
    m_btnDraft.SetWindowText("Begin Draft");
    m_draft.Start(m_strTeamNames, m_controllers, m_pool, m_nSortMode);
    RefillOrderList();
    RefillPlayerLists();
    SelectOrderRow(0);
    // The top row is the best undrafted candidate, ready for the All Players button.
    m_listPlayers[CLeagueDraft::kAllPlayers].SetCurSel(0);
    UpdateData(false);
    return true;
}

// Row -1, meaning no selection, and rows past the end give 0. Pool entry 0 is blank, so callers
// can take 0 as nothing to do.
int CLeagueDraftDlg::EntryOfRow(CLeagueDraft::List list, int row) const
{
    const std::vector<int>& rows = m_rows[list];
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : 0;
}

// Brings the check boxes into the draft just before it acts, so a box ticked between two clicks
// counts from the next Draft or Draft Player click on.
void CLeagueDraftDlg::ReadFlags()
{
    UpdateData(true);
    m_draft.serpentine = m_nSerpentine != 0;
    m_draft.confirmPicks = m_nConfirm != 0;
}

// Rebuilds the boxes and m_rows together: row i of box k must show the player whose pool entry is
// m_rows[k][i], or a click would draft or report somebody else. ListEntries leaves out drafted
// players by default, so rows shift after a pick.
void CLeagueDraftDlg::RefillPlayerLists()
{
    for (int k = 0; k < 6; ++k) {
        const auto list = static_cast<CLeagueDraft::List>(k);
        m_rows[k] = m_draft.ListEntries(list);
        std::vector<std::string> names;
        names.reserve(m_rows[k].size());
        for (int entry : m_rows[k])
            names.push_back(m_draft.Candidate(entry).fullName);
        m_listPlayers[k].ResetContent(names);
    }
}

void CLeagueDraftDlg::RefillOrderList()
{
    m_listOrder.ResetContent();
    for (int r = 0; r < m_draft.TeamCount(); ++r)
        m_listOrder.AddString(m_draft.TeamName(m_draft.OrderTeam(r)));
}

void CLeagueDraftDlg::AppendLog()
{
    const std::vector<std::string>& log = m_draft.Log();
    for (int i = m_listLog.GetCount(); i < static_cast<int>(log.size()); ++i)
        m_listLog.AddString(log[i]);
    m_listLog.SetCurSel(m_listLog.GetCount() - 1);
}

// Calls ShowTeamRoster itself so that the controller and roster boxes follow a selection set by
// code.
void CLeagueDraftDlg::SelectOrderRow(int row)
{
    m_listOrder.SetCurSel(row);
    ShowTeamRoster();
}

// Both boxes are emptied first, so with no row selected they stay empty rather than show the
// previous team.
void CLeagueDraftDlg::ShowTeamRoster()
{
    const int row = m_listOrder.GetCurSel();
    m_listControl.ResetContent();
    m_listRoster.ResetContent();
    if (row < 0)
        return;
    m_listControl.AddString(ControllerText(m_draft.RowController(row)));
    for (const std::string& line : m_draft.RosterLines(row))
        m_listRoster.AddString(line);
}

// The row selected in the Draft Order box decides whose controller is switched; the one-line
// control box just displays it and is rewritten after the change.
void CLeagueDraftDlg::OnToggleControl()
{
    const int row = m_listOrder.GetCurSel();
    if (row < 0)
        return;
    m_draft.ToggleController(row);
    m_listControl.ResetContent();
    m_listControl.AddString(ControllerText(m_draft.RowController(row)));
}

// The first double click stores its row in m_nSwapRow, the second makes the exchange. Double
// clicks on rows 2 and 5 put the team of row 2 into row 5, which is then selected. Once the draft
// has started the order must stay, because rosters are kept by order row.
void CLeagueDraftDlg::OnDblClkDraftOrder()
{
    if (m_draft.Started())
        return;
    const int row = m_listOrder.GetCurSel();
    if (row < 0)
        return;
    if (m_nSwapRow < 0) {
        m_nSwapRow = row;
        return;
    }
    m_draft.SwapRows(m_nSwapRow, row);
    m_nSwapRow = -1;
    RefillOrderList();
    SelectOrderRow(row);
}

void CLeagueDraftDlg::OnRandomOrder()
{
    // A refusal, after the draft started or on a second try, leaves the window as it is.
    if (!m_draft.RandomOrder())
        return;
    m_btnRandom.EnableWindow(false);
    // A half-made swap names a row that may now hold another team, so it is dropped.
    m_nSwapRow = -1;
    RefillOrderList();
    m_listControl.ResetContent();
    if (m_draft.TeamCount() > 0)
        m_listControl.AddString(ControllerText(m_draft.RowController(m_draft.TeamCount() - 1)));
}

// Both buttons go off before the computer teams pick. Draft comes back unless the draft is
// finished; Random stays off, since the order can no longer change.
void CLeagueDraftDlg::OnDraft()
{
    ReadFlags();
    m_btnDraft.EnableWindow(false);
    m_btnRandom.EnableWindow(false);
    if (!m_draft.Finished()) {
        const CLeagueDraft::Outcome outcome = m_draft.Draft();
        // The boxes are refilled before the prompt, so the user sees the picks made so far and the
        // team on the clock while being asked.
        RefillPlayerLists();
        SelectOrderRow(m_draft.RowOnClock());
        AppendLog();
        if (outcome.waitingForUser)
            Prompt(m_draft.SelectionMessage());
        m_btnDraft.SetWindowText("Continue Draft");
        m_btnDraft.EnableWindow(!m_draft.Finished());
    }
    m_listPlayers[CLeagueDraft::kAllPlayers].SetCurSel(0);
    UpdateData(false);
}

// Common path of the six Draft Player buttons. The outcome PickForUser returns is not used: a
// longer log is the sign that a pick was recorded.
void CLeagueDraftDlg::DraftFromList(CLeagueDraft::List list)
{
    const int entry = EntryOfRow(list, m_listPlayers[list].GetCurSel());
    if (entry == 0)
        return;
    ReadFlags();
    // Read before the pick, which moves the clock on: afterwards the roster shown is that of the
    // team that just picked, not of the next one.
    const int row = m_draft.RowOnClock();
    const size_t lines = m_draft.Log().size();
    m_draft.PickForUser(entry);
    if (m_draft.Log().size() == lines)
        return;  // nothing recorded
    RefillPlayerLists();
    SelectOrderRow(row);
    AppendLog();
    m_listPlayers[CLeagueDraft::kAllPlayers].SetCurSel(0);
    UpdateData(false);
}

// Checks, asks, writes and then closes, in that order: too few rounds, an answer other than Yes or
// a file error leaves the dialog open with the picks still in m_draft.
void CLeagueDraftDlg::OnOK()
{
    if (!m_draft.CanSave()) {
        Prompt("At least ten rounds must be completed before saving the league.");
        return;
    }
    if (Prompt("Are you sure you want to save the player draft?", MbYesNo, MbIconQuestion) != IdYes)
        return;
    try {
        // Save is const for the draft; what it changes is the .dta file and m_leagueData.
        m_draft.Save(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".dta"), m_leagueData);
    } catch (const CFileException& error) {
        // The draft stays as it was: OK can be pressed again.
        ReportFileError(error);
        return;
    }
    EndDialog(fw::IDOK);
}

// Closing here discards the picks, which exist only in m_draft until OK writes them.
void CLeagueDraftDlg::OnCancel()
{
    if (Prompt("Any draft choices made will be lost.\n Are you sure you want to cancel?", MbYesNo, MbIconQuestion) ==
        IdYes)
        EndDialog(fw::IDCANCEL);
}

// Finds the list from the control id. Without a selected row EntryOfRow gives 0, which OpenReport
// ignores.
void CLeagueDraftDlg::OnDblClkPlayers(int listId)
{
    for (const PlayerColumn& c : kColumns)
        if (c.listId == listId)
            OpenReport(EntryOfRow(c.list, m_listPlayers[c.list].GetCurSel()));
}

void CLeagueDraftDlg::OnDblClkDraftRoster()
{
    const int orderRow = m_listOrder.GetCurSel();
    int row = m_listRoster.GetCurSel();
    if (orderRow < 0 || row < 0)
        return;
    // The roster box lists the row's drafted players in slot order.
    for (int slot = 1; slot <= kRosterPlaces; ++slot) {
        // The box leaves out empty slots, so its row is not a slot number. row counts down on
        // filled slots, as the && stops before row-- at an empty one: with slots 1, 2 and 4
        // filled, row 2 drops to 1, then to 0, and matches at slot 4.
        const int entry = m_draft.RosterEntry(orderRow, slot);
        if (entry > 0 && !m_draft.Candidate(entry).fullName.empty() && row-- == 0) {
            OpenReport(entry);
            return;
        }
    }
}

// Shared end of both double clicks; entry 0, entries past the pool and nameless records open
// nothing.
void CLeagueDraftDlg::OpenReport(int entry)
{
    if (entry <= 0 || entry > m_draft.CandidateCount())
        return;
    const CPlayer& player = m_draft.Candidate(entry);
    if (player.fullName.empty())
        return;
    PlayerReportLeague league;
    league.dataFolder = m_strDataFolder;
    league.leagueName = m_strLeagueName;
    league.league = &m_leagueData;
    // The order box chooses whose scout rates the player: order row to team number, team number to
    // m_staff. With no row selected team is -1 and league.scout keeps its default.
    const int orderRow = m_listOrder.GetCurSel();
    const int team = orderRow >= 0 ? m_draft.OrderTeam(orderRow) : -1;
    if (team >= 0 && team < int(m_staff.size()))
        league.scout = &m_staff[size_t(team)];
    // Ratings and contract only: the players have no team yet.
    OpenPlayerReport(this, league, player, team, 0, {CPropSheet::kStatsPage, CPropSheet::kStatsPage},
                     ReportCaption(player, ""));
}
