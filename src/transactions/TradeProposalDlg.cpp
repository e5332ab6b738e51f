/*
 * Shows a computer team's trade offer to the user and reports back whether it was accepted.
 * CTransactionEngine::OfferTradeToUser copies the league, players, marks, names and picks into the
 * dialog, turns the sides so that the proposer is on the left, and runs it modally. OnInitDialog
 * then builds the row lists from those copies and fills four list controls. Player reports
 * translate a selected list row back to a player slot, so the row builders and the report lookup
 * must skip the same slots. The dialog edits nothing in the trade; only its end code reaches the
 * engine's caller.
 */
#include "transactions/TradeProposalDlg.h"

#include "model/DraftPicks.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "reports/PlayerReport.h"
#include "season/StandingsDlg.h"
#include "transactions/TransactionEngine.h"

#include <algorithm>

namespace {

const fw::DialogTemplate kTradeProposalTemplate{
    CTradeProposalDlg::kTemplateId,
    "Trade Proposal",
    {454, 236},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        // Room for 32-character team names, and for the headline that names the proposer.
        {fw::EditBox, CTradeProposalDlg::kSide1Name, 4, 2, 123, 13, "", fw::kReadOnly | fw::kCenter | fw::kBorder},
        {fw::EditBox, CTradeProposalDlg::kHeadline, 131, 2, 192, 13, "", fw::kReadOnly | fw::kCenter | fw::kBorder},
        {fw::EditBox, CTradeProposalDlg::kSide2Name, 327, 2, 123, 13, "", fw::kReadOnly | fw::kCenter | fw::kBorder},
        {fw::PushButton, CTradeProposalDlg::kStandings, 187, 19, 80, 14, "Standings", fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 4, 35, 446, 86, "Players Offered"},
        {fw::ListView, CTradeProposalDlg::kSide1Offered, 11, 45, 204, 70, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::ListView, CTradeProposalDlg::kSide2Offered, 239, 45, 204, 70, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 4, 121, 446, 92, "Rosters (Double Click for Player Report)"},
        {fw::ListView, CTradeProposalDlg::kSide1Roster, 10, 131, 205, 76, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::ListView, CTradeProposalDlg::kSide2Roster, 238, 131, 205, 76, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::PushButton, CTradeProposalDlg::kSide1Report, 4, 217, 60, 14, "Player Report", fw::kHidden},
        {fw::PushButton, CTradeProposalDlg::kSide2Report, 390, 217, 60, 14, "Player Report", fw::kHidden},
        {fw::PushButton, fw::IDOK, 167, 217, 50, 14, "Accept", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 237, 217, 50, 14, "Decline", fw::kTabStop},
    }};

// Double-clicking a roster and pressing that side's report button lead to the same handler. The
// two buttons are created hidden in the template, so the double click is the visible way in.
const fw::Handlers<CTradeProposalDlg> kTradeProposalHandlers{
    {CTradeProposalDlg::kStandings, fw::Clicked, &CTradeProposalDlg::OnStandings},
    {CTradeProposalDlg::kSide1Roster, fw::ItemDoubleClick, &CTradeProposalDlg::OnLeftPlayerReport},
    {CTradeProposalDlg::kSide2Roster, fw::ItemDoubleClick, &CTradeProposalDlg::OnRightPlayerReport},
    {CTradeProposalDlg::kSide1Report, fw::Clicked, &CTradeProposalDlg::OnLeftPlayerReport},
    {CTradeProposalDlg::kSide2Report, fw::Clicked, &CTradeProposalDlg::OnRightPlayerReport},
};

constexpr fw::Color kTradeProposalListColor = fw::Rgb(253, 236, 170);

// The cells must stay in the order of the columns set up in OnInitDialog, because they are copied
// across by index.
ProposalRow PlayerRow(const CPlayer& p)
{
    // The salary is scaled by 0.01 and shown with two decimals, so a stored 1250 reads "12.50".
    return {p.position, p.fullName, Format("%d", p.age), Format("%.2f", p.currentSalary * 0.01),
            Format("%d", p.injuryGames)};
}

}  // namespace

CTradeProposalDlg::CTradeProposalDlg() : fw::Dialog(kTradeProposalTemplate, kTradeProposalHandlers, kHelpTopic)
{
    UseReportColors();
}

void CTradeProposalDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kSide1Roster, m_listSide1Roster);
    dx.Control(kSide2Roster, m_listSide2Roster);
    dx.Control(kSide1Offered, m_listSide1Offered);
    dx.Control(kSide2Offered, m_listSide2Offered);
    dx.Text(kSide1Name, m_strSide1Name, 32);
    dx.Text(kSide2Name, m_strSide2Name, 32);
    dx.Text(kHeadline, m_strHeadline);  // a 32-character team name and the sentence around it
}

// Turns a pick code into a list row. The pick's season counts from 1 for the current season year:
// with seasonYear 2000, season 1 gives 2000 and season 3 gives 2002.
ProposalRow CTradeProposalDlg::PickRow(int code, int seasonYear, int ownTeamNumber,
                                       const std::string (&names)[kTeamTableSize])
{
    const int round = PickRound(code);
    const int slotTeam = PickSlotTeam(code);
    // An absent pick returns five empty strings. OfferedRows recognises this by the empty second
    // cell, so a real pick must always put text there.
    if (code <= 0 || round <= 0)
        return {};
    // Slot teams are numbered from 1 while the name table starts at 0. The team cell stays empty
    // for the giver's own pick and for a number outside the table.
    const std::string team =
        slotTeam != ownTeamNumber && slotTeam >= 1 && slotTeam <= kTeamTableSize ? names[slotTeam - 1] : std::string();
    return {"", Format("%d round %d", seasonYear + PickSeason(code) - 1, round), team, "", ""};
}

// Walks one side's twenty slots in order and keeps those marked as leaving, then adds at most one
// pick row at the end.
std::vector<ProposalRow> CTradeProposalDlg::OfferedRows(int side) const
{
    const int base = side == 1 ? 0 : 20;
    // A mark names the side the player goes to, so side 1's leaving players carry 2 and side 2's
    // carry 1.
    const int leaving = side == 1 ? 2 : 1;
    std::vector<ProposalRow> rows;
    for (int k = base + 1; k <= base + 20; ++k)
        if (m_nSideMarks[k] == leaving)
            rows.push_back(PlayerRow(m_players[k]));
    const int code = side == 1 ? m_nSide1Picks[0] : m_nSide2Picks[0];
    // The side's team is kept as an index from 0; adding 1 makes it comparable with the slot team
    // decoded from the pick code.
    const int own = (side == 1 ? m_nSide1Team : m_nSide2Team) + 1;
    const ProposalRow pick = PickRow(code, m_nSeasonYear, own, m_strTeamNames);
    if (!pick[1].empty())
        rows.push_back(pick);
    return rows;
}

// Rows follow slot order with unnamed slots left out. OpenSideReport counts the same way to find
// the player behind a row, so a change to the filter or the order here has to be made there too.
std::vector<ProposalRow> CTradeProposalDlg::RosterRows(int side) const
{
    const int base = side == 1 ? 0 : 20;
    std::vector<ProposalRow> rows;
    for (int k = base + 1; k <= base + 20; ++k)
        if (!m_players[k].fullName.empty())
            rows.push_back(PlayerRow(m_players[k]));
    return rows;
}

bool CTradeProposalDlg::OnInitDialog()
{
    // An index outside the table gives an empty name in the headline instead of reading past the
    // array.
    const std::string proposing =
        m_nProposingTeam >= 0 && m_nProposingTeam < kTeamTableSize ? m_strTeamNames[m_nProposingTeam] : std::string();
    // The headline is composed before the base class initialises the dialog, so the text is ready
    // when the controls receive their strings; the lists are filled only afterwards.
    m_strHeadline = Format("The %s propose a trade", proposing.c_str());
    fw::Dialog::OnInitDialog();
    for (int id : {kSide1Name, kHeadline, kSide2Name})
        GetDlgItem(id)->SetTextGivesWay();
    m_font.Create("Arial", 12, 100);
    static const fw::ColumnSpec kColumns[] = {{"po", 30}, {"player", 90}, {"age", 30}, {"salary", 60}, {"inj", 30}};
    auto fill = [&](CFullRowListCtrl& list, const std::vector<ProposalRow>& rows) {
        list.SetFont(&m_font);
        list.SetBkColor(kTradeProposalListColor);
        list.SetTextBkColor(kTradeProposalListColor);
        list.SetTextColor(fw::kBlack);
        list.SetColumns(kColumns);
        list.DeleteAllItems();
        for (const ProposalRow& row : rows) {
            const int item = list.InsertItem(list.GetItemCount(), row[0]);
            // The first cell goes in with the new item, so only columns 1 to 4 remain to be set.
            for (int i = 1; i < 5; ++i)
                list.SetItemText(item, i, row[i]);
        }
        list.FitColumns();
    };
    fill(m_listSide1Offered, OfferedRows(1));
    fill(m_listSide2Offered, OfferedRows(2));
    fill(m_listSide1Roster, RosterRows(1));
    fill(m_listSide2Roster, RosterRows(2));
    // Selecting the first row gives OpenSideReport a row to work with before the user clicks
    // anything. An empty roster has no row 0 to select and is skipped.
    for (CFullRowListCtrl* list : {&m_listSide1Roster, &m_listSide2Roster})
        if (list->GetItemCount() > 0) {
            list->SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
            list->EnsureVisible(0);
        }
    return true;
}

// Answering anything but Yes leaves the dialog open, so the offer remains undecided. OnCancel
// works the same way.
void CTradeProposalDlg::OnOK()
{
    if (Prompt("Are you sure you want to accept the trade?", MbYesNo) == IdYes)
        EndDialog(fw::IDOK);
}

void CTradeProposalDlg::OnCancel()
{
    if (Prompt("Are you sure you want to decline the trade?", MbYesNo) == IdYes)
        EndDialog(fw::IDCANCEL);
}

void CTradeProposalDlg::OnStandings()
{
    CStandingsDlg dlg;
    dlg.m_strLeagueName = m_strLeagueName;
    dlg.m_strDataFolder = m_strDataFolder;
    dlg.m_nSelectedTeam = m_nProposingTeam;
    dlg.DoModal();
}

void CTradeProposalDlg::OnLeftPlayerReport() { OpenSideReport(1); }

void CTradeProposalDlg::OnRightPlayerReport() { OpenSideReport(2); }

// Finds the player behind the selected roster row and opens his report. Nothing happens when no
// row is selected.
void CTradeProposalDlg::OpenSideReport(int side)
{
    const CFullRowListCtrl& list = side == 1 ? m_listSide1Roster : m_listSide2Roster;
    int row = list.GetNextItem(-1, fw::LVIS_SELECTED);
    if (row < 0)
        return;
    // The list shows the side's named players in slot order.
    const int base = side == 1 ? 0 : 20;
    int slot = 0;
    // Unnamed slots do not use up a row, because the name test comes first and stops the
    // decrement. With slot 2 empty, row 2 counts down at slots 1 and 3 and lands on slot 4. The
    // loop ends as soon as a slot is found.
    for (int k = base + 1; k <= base + 20 && slot == 0; ++k)
        if (!m_players[k].fullName.empty() && row-- == 0)
            slot = k;
    // Slot 0 belongs to neither side, so it can stand for a row with no matching named player.
    if (slot == 0)
        return;
    // A side the user runs is seen by its own scout, the computer's side by the other's.
    const int team = side == 1 ? m_nSide1Team : m_nSide2Team;
    const int other = side == 1 ? m_nSide2Team : m_nSide1Team;
    // The range test has to come first, since the team index is used to read the controller table.
    const bool user = team >= 0 && team < kTeamTableSize && IsUser(m_controllers[team]);
    PlayerReportLeague league;
    league.dataFolder = m_strDataFolder;
    league.leagueName = m_strLeagueName;
    league.league = m_pLeague.get();
    // The offer works on the computer managers' copy of the league: the injury stays read only.
    const CPlayer& player = m_players[size_t(slot)];
    OpenPlayerReport(this, league, player, user ? team : other, 0, {},
                     ReportCaption(player, side == 1 ? m_strSide1Name : m_strSide2Name));
}

namespace {

// A league lent to an engine, back with its lender for a scope.
class LeagueGivenBack {
public:
    // Swaps the two leagues' contents on construction and swaps them again on destruction, so
    // every way out of the scope restores them. With no lender both steps do nothing. It owns
    // neither league, and both must outlive it.
    LeagueGivenBack(CLeagueData* lender, CLeagueData& league) : m_lender(lender), m_league(league)
    {
        if (m_lender)
            m_lender->Swap(m_league);
    }
    ~LeagueGivenBack()
    {
        if (m_lender)
            m_lender->Swap(m_league);
    }
    // A copy would run the destructor's swap a second time and leave the leagues exchanged.
    LeagueGivenBack(const LeagueGivenBack&) = delete;
    LeagueGivenBack& operator=(const LeagueGivenBack&) = delete;

private:
    CLeagueData* m_lender;
    CLeagueData& m_league;
};

}  // namespace

int CTransactionEngine::OfferTradeToUser(const CPlayer* candidates, const int* firstPicks, const int* secondPicks)
{
    // The dialog's league is copied here, while m_League still holds the league the engine is
    // working on. Once LeagueGivenBack has swapped it with the lender's, the same copy would take
    // the other contents.
    auto dlg = std::make_unique<CTradeProposalDlg>();
    *dlg->m_pLeague = m_League;
    // The team that proposes is the one whose offers nobody reads; it is always side 1, on the
    // left, so every offer reads the same way round.
    const bool secondProposes = m_bFirstReceivesOffers;
    // With 41 slots this is 20, the distance between a side 1 slot and its side 2 counterpart;
    // slot 0 is outside both sides.
    constexpr int kHalf = CTradeProposalDlg::kSlots / 2;
    for (int i = 0; i < kSideMarks; ++i) {
        // When the second team proposes, the halves trade places: slot 1 is taken from 21, slot 21
        // from 1, and slot 0 stays put. The candidates array must therefore hold at least
        // kSideMarks players.
        const int from = !secondProposes || i == 0 ? i : (i > kHalf ? i - kHalf : i + kHalf);
        const int mark = m_nSideMarks[from];
        dlg->m_players[i] = candidates[from];
        // Marks name sides, so they must turn with the slots: 3 - mark makes 1 into 2 and 2 into
        // 1. Other marks pass unchanged.
        dlg->m_nSideMarks[i] = secondProposes && (mark == 1 || mark == 2) ? 3 - mark : mark;
    }
    for (int t = 0; t < kTeamTableSize; ++t) {
        dlg->m_strTeamNames[t] = m_strTeamNames[t];
        dlg->m_controllers[t] = m_bPlayerControlled[t] ? TeamController::User : TeamController::Computer;
    }
    // These are team numbers from 1, so both must be at least 1 for the index arithmetic below.
    // The dialog takes them less 1.
    const int proposing = secondProposes ? m_nSecondTeam : m_nFirstTeam;
    const int receiving = secondProposes ? m_nFirstTeam : m_nSecondTeam;
    dlg->m_nSide1Team = proposing - 1;
    dlg->m_nSide2Team = receiving - 1;
    dlg->m_strSide1Name = m_strTeamNames[proposing - 1];
    dlg->m_strSide2Name = m_strTeamNames[receiving - 1];
    dlg->m_strDataFolder = m_strDataFolder;
    dlg->m_strLeagueName = m_strLeagueName;
    dlg->m_strRosterPath = LeaguePath(".dta");
    dlg->m_nSeasonYear = m_nSeasonYear;
    dlg->m_nProposingTeam = proposing - 1;
    // Each pick array must hold four codes. They swap sides under the same condition as the
    // players, so a pick stays with the team that gives it.
    std::copy(secondProposes ? secondPicks : firstPicks, (secondProposes ? secondPicks : firstPicks) + 4,
              dlg->m_nSide1Picks);
    std::copy(secondProposes ? firstPicks : secondPicks, (secondProposes ? firstPicks : secondPicks) + 4,
              dlg->m_nSide2Picks);
    // The offer has its own copy of the league and nothing of the trade is made before it is
    // answered: a lent league is its lender's meanwhile.
    const LeagueGivenBack givenBack(m_pLeagueLender, m_League);
    // Any end code other than OK counts as a refusal. The guard is destroyed after DoModal
    // returns, so the caller finds the working league in m_League again.
    return dlg->DoModal() == fw::IDOK ? 0 : 1;
}
