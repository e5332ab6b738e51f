/*
 * Runs a modal dialog that edits defensive matchups for one team at a time, while the other team's
 * five fill the attacking side. Opening it and both team buttons go through SwitchTo, which stores
 * the assignment boxes of the team leaving the screen before it redraws the lists for the new one.
 * Every list is ordered by attacker slot, so row r stands for slot r + 1 and the defender beside
 * it is found through DefenderOf. Swaps and stored boxes go straight into the public members that
 * the opener filled.
 */
#include "game/DefenseDlg.h"

#include "doc/KorDoc.h"
#include "game/GameStepHelpers.h"
#include "model/LeagueLimits.h"
#include "reports/PlayerReport.h"

#include <algorithm>
#include <utility>

namespace {

constexpr fw::Color kDefenseListColor = fw::Rgb(253, 236, 170);
// Indexed by court slot, which runs from 1 to 5, so entry 0 is only a filler.
const char* const kSlotLabels[6] = {"", "PG ", "SG ", "SF ", "PF ", " C "};
// The order matters: a choice's position here is the code kept in m_nDefense, so "normal" is 0 and
// "double" is 4. Reordering the words would change the meaning of codes already stored.
const std::vector<std::string> kAssignments{"normal", "outside", "drive", "post", "double"};

// The five assignment boxes need consecutive ids from kAssignment1, because loading and storing
// compute the id from the matchup number.
const fw::DialogTemplate kDefenseTemplate{
    CDefenseDlg::kTemplateId,
    "Defensive Assignments",
    {422, 199},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::PushButton, CDefenseDlg::kVisitor, 10, 5, 126, 14, "Visitor", fw::kTabStop},
        {fw::PushButton, CDefenseDlg::kHome, 286, 5, 126, 14, "Home", fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 144, 5, 134, 23, "Defensive Assignments"},
        {fw::EditBox, CDefenseDlg::kTeamName, 147, 14, 128, 12, "", fw::kReadOnly | fw::kCenter | fw::kBorder},
        {fw::StaticText, CDefenseDlg::kPlayerLabel, 88, 25, 26, 8, "Player"},
        {fw::StaticText, CDefenseDlg::kDefenderLabel, 297, 25, 34, 8, "Defender"},
        {fw::ListBoxCtl, CDefenseDlg::kPlayerList, 88, 35, 98, 46, "",
         fw::kNotify | fw::kVScroll | fw::kBorder | fw::kTabStop},
        {fw::ListBoxCtl, CDefenseDlg::kDefenderList, 233, 35, 98, 46, "",
         fw::kNotify | fw::kVScroll | fw::kBorder | fw::kTabStop},
        {fw::StaticIcon, fw::IDC_STATIC, 40, 46, 20, 20, "266"},
        {fw::ListView, CDefenseDlg::kOffenseRatings, 3, 82, 183, 76, "",
         fw::kSingleSel | fw::kBorder | fw::kOwnerDraw | fw::kNoSortHeader | fw::kTabStop},
        {fw::ListView, CDefenseDlg::kDefenseRatings, 233, 82, 183, 76, "",
         fw::kSingleSel | fw::kBorder | fw::kOwnerDraw | fw::kNoSortHeader | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 197, 83, 24, 8, "Defend"},
        {fw::ComboBoxCtl, CDefenseDlg::kAssignment1, 188, 92, 44, 60, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop, kAssignments},
        {fw::ComboBoxCtl, CDefenseDlg::kAssignment1 + 1, 188, 104, 44, 60, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop, kAssignments},
        {fw::ComboBoxCtl, CDefenseDlg::kAssignment1 + 2, 188, 116, 44, 60, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop, kAssignments},
        {fw::ComboBoxCtl, CDefenseDlg::kAssignment1 + 3, 188, 128, 44, 60, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop, kAssignments},
        {fw::ComboBoxCtl, CDefenseDlg::kAssignment1 + 4, 188, 140, 44, 60, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop, kAssignments},
        {fw::GroupBox, fw::IDC_STATIC, 155, 162, 110, 10, "Double Click For Player Report"},
        {fw::PushButton, fw::IDOK, 68, 177, 50, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 304, 177, 50, 14, "Cancel", fw::kTabStop},
    }};

const fw::Handlers<CDefenseDlg> kDefenseHandlers{
    {CDefenseDlg::kVisitor, fw::Clicked, &CDefenseDlg::OnVisitor},
    {CDefenseDlg::kHome, fw::Clicked, &CDefenseDlg::OnHome},
    {CDefenseDlg::kDefenderList, fw::DoubleClicked, &CDefenseDlg::OnSwapDefenders},
    {CDefenseDlg::kOffenseRatings, fw::ItemDoubleClick, &CDefenseDlg::OnDblclkOffense},
    {CDefenseDlg::kDefenseRatings, fw::ItemDoubleClick, &CDefenseDlg::OnDblclkDefense},
};

// Tells a filled court slot from an empty one and keeps the index inside m_players, whose entry 0
// is not a player.
bool IsPlayer(int p) { return p >= 1 && p <= 30; }

}  // namespace

CDefenseDlg::CDefenseDlg() : fw::Dialog(kDefenseTemplate, kDefenseHandlers, kHelpTopic) { UseReportColors(); }

void CDefenseDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kOffenseRatings, m_listOffense);
    dx.Control(kDefenseRatings, m_listDefense);
}

// Reverses the stored matchups, which are kept by defender. If m_nOnCourtPosition[1][4] is 2, the
// visitors' slot 4 guards attacker slot 2, so DefenderOf(1, 2) is meant to give 4. Any team other
// than 2 reads the visitors' row.
int CDefenseDlg::DefenderOf(int team, int attacker) const
{
    return game_step::DefenderSlot(m_nOnCourtPosition[team == 2 ? 2 : 1], attacker);
}

bool CDefenseDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    SetDlgItemText(kHome, m_strHomeName);
    SetDlgItemText(kVisitor, m_strVisitorName);
    // Light and small enough that the five matchups fit without a scroll bar.
    m_fontRatings.Create("Arial", 15, 100);
    for (CFullRowListCtrl* list : {&m_listOffense, &m_listDefense}) {
        list->SetExtendedStyle(fw::LVS_EX_FULLROWSELECT);
        // Clears any existing columns so that the inserts below get the fixed positions 0 to 5
        // that FillRatingLists writes to.
        while (list->GetColumnCount() > 0)
            list->DeleteColumn(0);
        list->InsertColumn(0, "Pos", fw::LVCFMT_LEFT, 42);
        list->InsertColumn(1, list == &m_listOffense ? "Offense" : "Defense", fw::LVCFMT_LEFT, 96);
        int c = 2;
        for (const char* rating : {"O", "D", "P", "T"})
            list->InsertColumn(c++, rating, fw::LVCFMT_LEFT, 28);
        list->SetBkColor(kDefenseListColor);
        list->SetTextBkColor(kDefenseListColor);
        list->SetTextColor(fw::Rgb(0, 0, 0));
        list->SetFont(&m_fontRatings);
    }
    // The team without the ball defends: its assignments come first.
    SwitchTo(m_nBallSide == 1 ? 2 : 1);
    return true;
}

void CDefenseDlg::OnVisitor() { SwitchTo(1); }

void CDefenseDlg::OnHome() { SwitchTo(2); }

// Order matters here: the old team's boxes are stored before m_nTeam changes, and FillLists reads
// the new m_nTeam. On the first call m_nTeam is 0 and nothing is stored, since team 0 would give
// indexes -4 to 0 in m_nDefense. The store after loading turns a code outside 0 to 4 into -1 in
// the array as well.
void CDefenseDlg::SwitchTo(int team)
{
    // The boxes on screen are kept first, also when the same team's button is pressed again.
    if (m_nTeam != 0)
        StoreAssignments(m_nTeam);
    m_nTeam = team;
    FillLists();
    LoadAssignments(team);
    StoreAssignments(team);
    if (fw::Wnd* button = GetDlgItem(team == 1 ? kVisitor : kHome))
        button->SetFocus();
}

// An empty slot still gets a line with just its label, so rows and slots stay aligned. The
// opener's initial selections are applied again on each switch of team.
void CDefenseDlg::FillLists()
{
    const int c = m_nTeam;
    const int o = c == 1 ? 2 : 1;
    fw::ListBox& players = Players();
    fw::ListBox& defenders = Defenders();
    players.ResetContent();
    defenders.ResetContent();
    for (int i = 1; i <= 5; ++i) {
        const int attacker = m_nOnCourt[o][i];
        const int defender = m_nOnCourt[c][DefenderOf(c, i)];
        players.AddString(kSlotLabels[i] + (IsPlayer(attacker) ? m_players[attacker].GetName() : std::string()));
        defenders.AddString(kSlotLabels[i] + (IsPlayer(defender) ? m_players[defender].GetName() : std::string()));
    }
    players.SetCurSel(m_nPlayerSel);
    defenders.SetCurSel(m_nDefenderSel);
    SetDlgItemText(kTeamName, c == 1 ? m_strVisitorName : m_strHomeName);
    FillRatingLists();
}

// Also run after a swap, so it takes everything from the members and nothing from the list boxes.
// An empty slot shows a default CPlayer to hold its row.
void CDefenseDlg::FillRatingLists()
{
    const int c = m_nTeam;
    const int o = c == 1 ? 2 : 1;
    m_listOffense.DeleteAllItems();
    m_listDefense.DeleteAllItems();
    auto add = [](CFullRowListCtrl& list, int row, const CPlayer& p, bool offense) {
        list.InsertItem(row, p.GetPosition());
        list.SetItemText(row, 1, p.GetLastName());
        // The same four columns show offensive skills for the attackers and the matching defensive
        // ones for the defenders: outside, driving, post, transition.
        const int ratings[4] = {offense ? p.outsideOffense : p.outsideDefense,
                                offense ? p.drivingOffense : p.drivingDefense, offense ? p.postOffense : p.postDefense,
                                offense ? p.transitionOffense : p.transitionDefense};
        for (int k = 0; k < 4; ++k)
            list.SetItemText(row, 2 + k, std::to_string(ratings[k]));
    };
    for (int i = 0; i < 5; ++i) {
        const int attacker = m_nOnCourt[o][i + 1];
        const int defender = m_nOnCourt[c][DefenderOf(c, i + 1)];
        add(m_listOffense, i, IsPlayer(attacker) ? m_players[attacker] : CPlayer(), true);
        add(m_listDefense, i, IsPlayer(defender) ? m_players[defender] : CPlayer(), false);
    }
}

void CDefenseDlg::LoadAssignments(int team)
{
    for (int k = 1; k <= 5; ++k) {
        // Team 1 uses entries 1 to 5 and team 2 entries 6 to 10: for team 2, matchup 3 is 5 * 1 +
        // 3 = 8. A code outside the list leaves the box without a choice.
        const int code = m_nDefense[5 * (team - 1) + k];
        Item<fw::ComboBox>(kAssignment1 + k - 1).SetCurSel(code >= 0 && code <= 4 ? code : -1);
    }
}

void CDefenseDlg::StoreAssignments(int team)
{
    for (int k = 1; k <= 5; ++k) {
        const int code = Item<fw::ComboBox>(kAssignment1 + k - 1).GetCurSel();
        m_nDefense[5 * (team - 1) + k] = code >= 0 && code <= 4 ? code : -1;
    }
}

void CDefenseDlg::OnSwapDefenders()
{
    const int a = Players().GetCurSel();
    const int b = Defenders().GetCurSel();
    if (a >= 0 && a < 5 && b >= 0 && b < 5 && a != b) {
        // The defender of attacker a and the one of attacker b trade their men.
        int* guards = m_nOnCourtPosition[m_nTeam];
        // With slots 1 and 3 guarding attackers 1 and 3, rows 0 and 2 selected give guards[1] = 3
        // and guards[3] = 1. The assignment boxes don't move, as they belong to the attacker.
        std::swap(guards[DefenderOf(m_nTeam, a + 1)], guards[DefenderOf(m_nTeam, b + 1)]);
        fw::ListBox& defenders = Defenders();
        const std::string lineA = defenders.GetText(a);
        const std::string lineB = defenders.GetText(b);
        // Each delete is followed by an insert at the same row, so the count is restored and index
        // b still points at the right line.
        defenders.DeleteString(a);
        defenders.InsertString(a, lineB);
        defenders.DeleteString(b);
        defenders.InsertString(b, lineA);
        defenders.SetCurSel(b);
    }
    FillRatingLists();
}

bool CDefenseDlg::RatingRowPlayer(int listId, int row, int& player, int& teamIndex) const
{
    // No selection arrives as row -1 and is refused here, as is a call before a team is on screen.
    if (row < 0 || row > 4 || m_nTeam == 0)
        return false;
    const int c = m_nTeam;
    const int o = c == 1 ? 2 : 1;
    const bool offense = listId == kOffenseRatings;
    const int team = offense ? o : c;
    player = offense ? m_nOnCourt[o][row + 1] : m_nOnCourt[c][DefenderOf(c, row + 1)];
    teamIndex = team == 1 ? m_nVisitorTeam : m_nHomeTeam;
    return IsPlayer(player);
}

int CDefenseDlg::LeagueSlot(const CPlayer* leaguePlayers, int teamIndex, const std::string& fullName)
{
    if (!leaguePlayers || teamIndex < 0 || teamIndex >= kMaxTeams)
        return 0;
    int slot = 0;
    // There is no early exit, so with duplicate names the highest slot wins. Places count from 1
    // within each team's block of players.
    for (int k = 1; k <= kRosterPlaces; ++k)
        if (leaguePlayers[teamIndex * kRosterPlaces + k].GetName() == fullName)
            slot = k;
    return slot;
}

void CDefenseDlg::OnDblclkOffense() { OpenReport(kOffenseRatings); }

void CDefenseDlg::OnDblclkDefense() { OpenReport(kDefenseRatings); }

void CDefenseDlg::OpenReport(int listId)
{
    const CFullRowListCtrl& list = listId == kOffenseRatings ? m_listOffense : m_listDefense;
    int player = 0, team = 0;
    if (!m_pDoc || !RatingRowPlayer(listId, list.GetNextItem(-1, fw::LVIS_SELECTED), player, team))
        return;
    const CPlayer& p = m_players[player];
    // Engine indexes 1 to 15 are the visitors and 16 to 30 the home side.
    const std::string& teamName = player <= 15 ? m_strVisitorName : m_strHomeName;
    const int slot = LeagueSlot(m_pDoc->m_League.players.get(), team, p.GetName());
    OpenPlayerReport(this, *m_pDoc, p, team, slot, {}, p.GetPosition() + " " + p.GetName() + " - " + teamName);
}

void CDefenseDlg::OnOK()
{
    // Switching teams has stored only the team that left the screen, so the boxes still showing
    // must be read before the dialog closes.
    StoreAssignments(m_nTeam);
    fw::Dialog::OnOK();
}
