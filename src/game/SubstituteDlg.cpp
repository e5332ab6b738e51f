/*
 * Lets the user change the five on court of either team, working on copies that the opener fills
 * in. ShowTeam fills both list boxes for one side and notes in m_nRowPlayer which player stands on
 * which roster row. Selecting a row leads through OnSelchangeRoster to ShowPlayerDetail, which
 * refills the four detail lists. A double click on the roster writes the player straight into the
 * selected slot of m_nOnCourt, so a change survives switching teams. OnOK keeps the dialog open
 * while either five holds a disqualified player.
 */
#include "game/SubstituteDlg.h"

#include "game/GameStatsDlg.h"
#include "game/GameStepHelpers.h"
#include "platform/Prompt.h"
#include "reports/ScoutReading.h"

#include <algorithm>

namespace {

constexpr fw::Color kSubstituteListColor = fw::Rgb(253, 236, 170);
// Indexed by lineup slot 0..4. Each label is three characters long, so every name starts at the
// same character.
const char* const kSlotLabels[5] = {"PG ", "SG ", "SF ", "PF ", " C "};

const fw::DialogTemplate kSubstituteTemplate{
    CSubstituteDlg::kTemplateId,
    "Substitute Players",
    {440, 262},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::PushButton, CSubstituteDlg::kVisitor, 7, 7, 130, 14, "Visitor", fw::kTabStop},
        {fw::EditBox, CSubstituteDlg::kTeamName, 155, 8, 130, 12, "", fw::kReadOnly | fw::kCenter | fw::kBorder},
        {fw::PushButton, CSubstituteDlg::kHome, 303, 7, 130, 14, "Home", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 7, 27, 60, 8, "Roster"},
        {fw::ListBoxCtl, CSubstituteDlg::kRoster, 7, 37, 130, 110, "",
         fw::kNotify | fw::kVScroll | fw::kBorder | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 155, 27, 60, 8, "Lineup"},
        {fw::ListBoxCtl, CSubstituteDlg::kLineup, 155, 37, 130, 62, "",
         fw::kNotify | fw::kVScroll | fw::kBorder | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 155, 107, 70, 8, "*  Fouled Out"},
        {fw::StaticText, fw::IDC_STATIC, 155, 118, 70, 8, "i   Injured"},
        {fw::StaticText, fw::IDC_STATIC, 155, 129, 70, 8, "t  Tired"},
        {fw::StaticIcon, fw::IDC_STATIC, 245, 110, 20, 20, "194"},
        {fw::GroupBox, fw::IDC_STATIC, 303, 27, 130, 40, "Auto Substitution"},
        {fw::CheckBox, CSubstituteDlg::kVisitorAutoSubs, 310, 38, 120, 10, "Computer Subsitutes Vistor", fw::kTabStop},
        {fw::CheckBox, CSubstituteDlg::kHomeAutoSubs, 310, 52, 120, 10, "Computer Substitutes Home", fw::kTabStop},
        {fw::EditBox, CSubstituteDlg::kStepText, 303, 73, 130, 74, "",
         fw::kReadOnly | fw::kMultiLine | fw::kVScroll | fw::kAutoVScroll | fw::kBorder},
        {fw::StaticText, fw::IDC_STATIC, 7, 153, 80, 8, "Player Ratings"},
        {fw::ListView, CSubstituteDlg::kPlayerRatings, 7, 163, 266, 30, "",
         fw::kSingleSel | fw::kBorder | fw::kNoSortHeader},
        {fw::StaticText, fw::IDC_STATIC, 281, 153, 80, 8, "Player Game Stats"},
        {fw::ListView, CSubstituteDlg::kGameStats, 281, 163, 152, 30, "",
         fw::kSingleSel | fw::kBorder | fw::kNoSortHeader},
        {fw::ListView, CSubstituteDlg::kShootingRatings, 7, 200, 166, 30, "",
         fw::kSingleSel | fw::kBorder | fw::kNoSortHeader},
        {fw::ListView, CSubstituteDlg::kOtherRatings, 181, 200, 166, 30, "",
         fw::kSingleSel | fw::kBorder | fw::kNoSortHeader},
        {fw::PushButton, fw::IDOK, 325, 240, 50, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 383, 240, 50, 14, "Cancel", fw::kTabStop},
    }};

const fw::Handlers<CSubstituteDlg> kSubstituteHandlers{
    {CSubstituteDlg::kVisitor, fw::Clicked, &CSubstituteDlg::OnVisitor},
    {CSubstituteDlg::kHome, fw::Clicked, &CSubstituteDlg::OnHome},
    {CSubstituteDlg::kRoster, fw::SelChange, &CSubstituteDlg::OnSelchangeRoster},
    {CSubstituteDlg::kRoster, fw::DoubleClicked, &CSubstituteDlg::OnDblclkRoster},
};

struct Column {
    const char* heading;
    int width;
};

void SetUpList(CFullRowListCtrl& list, std::initializer_list<Column> columns)
{
    list.SetBkColor(kSubstituteListColor);
    list.SetTextBkColor(kSubstituteListColor);
    list.SetTextColor(fw::Rgb(0, 0, 0));
    // Existing columns go first, so the new ones count from index 0 and a repeated set-up cannot
    // double them.
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
    int c = 0;
    for (const Column& column : columns)
        list.InsertColumn(c++, column.heading, fw::LVCFMT_LEFT, column.width);
}

// Appends one row: the first text creates it, and the rest go into the columns to its right by
// position, so the texts must follow the order of the headings given to SetUpList.
void AddRow(CFullRowListCtrl& list, const std::vector<std::string>& texts)
{
    const int row = list.InsertItem(list.GetItemCount(), texts.empty() ? std::string() : texts[0]);
    for (size_t c = 1; c < texts.size(); ++c)
        list.SetItemText(row, static_cast<int>(c), texts[c]);
}

std::string Number(int value) { return std::to_string(value); }

}  // namespace

CSubstituteDlg::CSubstituteDlg() : fw::Dialog(kSubstituteTemplate, kSubstituteHandlers, kHelpTopic)
{
    UseReportColors();
}

// The first test that holds wins, so a tired player with six fouls shows "t" and not "*". The mark
// therefore does not tell who may play; Disqualified looks at fouls and injuries itself.
const char* CSubstituteDlg::RosterMark(const CPlayerGameLine& line)
{
    if (line.energy < 0)
        return " t";
    if (line.fouls >= 6)
        return " *";
    if (line.injuryGames >= 1)
        return " i";
    return "";
}

std::string CSubstituteDlg::RosterEntry(const CPlayer& player, const CPlayerGameLine& line)
{
    // Padding before the cut makes the position exactly two characters: "C" becomes "C " and "PG"
    // stays "PG", so the names line up and a blank position is harmless.
    return (player.GetPosition() + "  ").substr(0, 2) + " " + player.GetName() + RosterMark(line);
}

std::string CSubstituteDlg::LineupEntry(int slot, const CPlayer& player, const CPlayerGameLine& line)
{
    // The clamp keeps the index inside the five labels. Only tiredness is marked here; fouls and
    // injuries are left to the roster list.
    return kSlotLabels[std::clamp(slot, 0, 4)] + player.GetName() + (line.energy < 0 ? " t" : "");
}

// Both the double click and OK ask this one test, so a player refused on entry is also refused on
// closing.
bool CSubstituteDlg::Disqualified(const CPlayerGameLine& line) { return line.fouls >= 6 || line.injuryGames > 0; }

// A team is chosen by its row only when that row is 2 or more and the other team's is 1 or less:
// rows 3 and 1 give the visitors, 0 and 4 the home team. With rows 3 and 4, or 1 and 0, the side
// with the ball decides, and any ballSide other than 2 means the visitors.
int CSubstituteDlg::StartSide(int visitorRow, int homeRow, int ballSide)
{
    // The point guard's row alone does not choose a team: it is also where a fresh list stands.
    if (visitorRow >= 2 && homeRow <= 1)
        return 1;
    if (homeRow >= 2 && visitorRow <= 1)
        return 2;
    return ballSide == 2 ? 2 : 1;
}

std::array<int, kStatRatingCount> CSubstituteDlg::StatisticalRatings(const CPlayer& player, const int (&best)[9],
                                                                     const CStaffMember& scout)
{
    std::array<int, kStatRatingCount> grades{};
    // Every rate is per minute and weighed by minutes per game: without either there is none.
    if (player.games <= 0 || player.minutes <= 0)
        return grades;
    // The scouted grades are written into the player record itself, so the work is done on a copy
    // and the caller's const player keeps its own.
    CPlayer reading = player;
    scout_reading::ComputeScoutedRatings(reading, best, scout);
    std::copy(std::begin(reading.ratingGrades), std::end(reading.ratingGrades), grades.begin());
    // "to" is read the other way round; without a league rate to stand against it is no better.
    if (best[7] == 0)
        grades[kRatingTurnovers] = 0;
    return grades;
}

// Overwrites the character after each "." or "!" with a space, so the length stays the same.
// Stopping before the last character keeps text[i + 1] in range, and i + 1 < n, unlike i < n - 1,
// does not wrap around for an empty text.
std::string CSubstituteDlg::OneParagraph(std::string text)
{
    const size_t n = text.size();
    for (size_t i = 1; i + 1 < n; ++i)
        if (text[i] == '.' || text[i] == '!')
            text[i + 1] = ' ';
    return text;
}

void CSubstituteDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kPlayerRatings, m_listPlayerRatings);
    dx.Control(kShootingRatings, m_listShooting);
    dx.Control(kOtherRatings, m_listOther);
    dx.Control(kGameStats, m_listGameStats);
    dx.Check(kVisitorAutoSubs, m_bVisitorAutoSubs);
    dx.Check(kHomeAutoSubs, m_bHomeAutoSubs);
}

bool CSubstituteDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // Turning the list off only blocks clicks in it; OnDblclkRoster checks the same flag again
    // because the roster stays usable.
    Lineup().EnableWindow(m_bSubsAllowed);
    SetDlgItemText(kVisitor, m_strVisitorName);
    SetDlgItemText(kHome, m_strHomeName);
    SetUpList(m_listPlayerRatings, {{"Pos", 32},
                                    {"Player", 64},
                                    {"Offense", 64},
                                    {"O", 20},
                                    {"D", 20},
                                    {"P", 20},
                                    {"T", 20},
                                    {"Defense", 64},
                                    {"O", 20},
                                    {"D", 20},
                                    {"P", 20},
                                    {"T", 20}});
    SetUpList(m_listShooting, {{"2ga", 40}, {"2g%", 40}, {"fta", 40}, {"ft%", 40}, {"3ga", 40}, {"3g%", 40}});
    SetUpList(m_listOther, {{"oreb", 40}, {"dreb", 40}, {"ast", 40}, {"stl", 40}, {"to", 40}, {"blk", 40}});
    SetUpList(m_listGameStats, {{"pts", 40}, {"reb", 40}, {"ast", 40}, {"pf", 40}, {"stamina", 60}});
    // Shown only, never read back: no length of it can hold the dialog open.
    SetDlgItemText(kStepText, OneParagraph(m_strStepText));
    ShowTeam(m_nStartSide == 2 ? 2 : 1);
    return true;
}

void CSubstituteDlg::OnVisitor() { ShowTeam(1); }

void CSubstituteDlg::OnHome() { ShowTeam(2); }

// Redraws everything from the dialog's copies for side 1 (visitors) or 2 (home). m_nSide must be
// set here, since OnDblclkRoster uses it to pick the five it changes.
void CSubstituteDlg::ShowTeam(int side)
{
    m_nSide = side;
    SetDlgItemText(kTeamName, side == 1 ? m_strVisitorName : m_strHomeName);
    fw::ListBox& roster = Roster();
    fw::ListBox& lineup = Lineup();
    roster.ResetContent();
    lineup.ResetContent();
    // Rows left unused must map to 0, which the handlers read as no player.
    std::fill(std::begin(m_nRowPlayer), std::end(m_nRowPlayer), 0);
    // Visitors are listed from engine indices 1..12 and the home team from 16..27.
    const int first = side == 1 ? 1 : 16;
    int row = 0;
    for (int p = first; p < first + kListed; ++p) {
        if (m_players[p].GetName().empty())
            continue;
        // Nameless places are skipped, so a row is not simply an offset: if place 3 is empty, row
        // 2 holds player 4. The handlers must go through this table.
        m_nRowPlayer[row++] = p;
        roster.AddString(RosterEntry(m_players[p], m_lines[p]));
    }
    for (int s = 0; s < 5; ++s) {
        const int p = m_nOnCourt[side - 1][s];
        // A slot without a valid player still gets its bare label, so that list rows 0..4 keep
        // matching the slots.
        const bool valid = p >= 1 && p <= 30;
        lineup.AddString(valid ? LineupEntry(s, m_players[p], m_lines[p]) : kSlotLabels[s]);
    }
    lineup.SetCurSel(m_nLineupSel);
    roster.SetCurSel(m_nRosterSel);
    // Called directly so that the detail lists follow the newly shown team instead of keeping a
    // player of the other one.
    OnSelchangeRoster();
}

void CSubstituteDlg::OnSelchangeRoster()
{
    // Emptied before the new player is looked up, because ShowPlayerDetail only appends rows and
    // adds none when no player is chosen.
    for (CFullRowListCtrl* list : {&m_listPlayerRatings, &m_listShooting, &m_listOther, &m_listGameStats})
        list->DeleteAllItems();
    const int row = Roster().GetCurSel();
    m_nDetailPlayer = row >= 0 && row < kListed ? m_nRowPlayer[row] : 0;
    ShowPlayerDetail();
}

void CSubstituteDlg::OnDblclkRoster()
{
    // The lineup list is off while play runs; a double click must not get round it.
    if (!m_bSubsAllowed)
        return;
    const int c = Lineup().GetCurSel();
    const int r = Roster().GetCurSel();
    // A list without a selection gives a negative row, and a row past the last listed player maps
    // to 0; either way there is nothing to swap.
    if (c < 0 || c > 4 || r < 0 || r >= kListed || m_nRowPlayer[r] == 0)
        return;
    const int candidate = m_nRowPlayer[r];
    if (Disqualified(m_lines[candidate]))
        return;
    // Points into m_nOnCourt, so the assignment below changes the lineup that the opener reads
    // back.
    int* five = m_nOnCourt[m_nSide - 1];
    // A player already on court is refused, which keeps him from filling two slots. Moving him to
    // another slot means first replacing him with someone else.
    if (std::find(five, five + 5, candidate) != five + 5)
        return;
    five[c] = candidate;
    fw::ListBox& lineup = Lineup();
    // The row is replaced at the same index to keep rows and slots in step, then selected again so
    // the next double click still has a target slot.
    lineup.DeleteString(c);
    lineup.InsertString(c, LineupEntry(c, m_players[candidate], m_lines[candidate]));
    lineup.SetCurSel(c);
}

void CSubstituteDlg::ShowPlayerDetail()
{
    const int p = m_nDetailPlayer;
    // No roster row chosen: nothing to show.
    if (p < 1 || p > 30)
        return;
    const CPlayer& player = m_players[p];
    // The two empty texts fall under the "Offense" and "Defense" headings, which serve only as
    // titles for the four figures after each.
    AddRow(m_listPlayerRatings,
           {player.GetPosition(), player.GetLastName(), "", Number(player.outsideOffense),
            Number(player.drivingOffense), Number(player.postOffense), Number(player.transitionOffense), "",
            Number(player.outsideDefense), Number(player.drivingDefense), Number(player.postDefense),
            Number(player.transitionDefense)});

    const int team = p <= 15 ? m_nVisitorTeam : m_nHomeTeam;
    // A team index outside the table gets a default-constructed scout instead of reading past
    // m_scouts.
    const CStaffMember scout = team >= 0 && team < kTeamTableSize ? m_scouts[team] : CStaffMember();
    const std::array<int, kStatRatingCount> grades = StatisticalRatings(player, m_nLeagueBest, scout);
    std::vector<std::string> shooting, other;
    // The first six grades, "2ga" to "3g%", go to the shooting list and the other six, "oreb" to
    // "blk", to the second; the column order in OnInitDialog must match.
    for (int k = 0; k < kStatRatingCount; ++k)
        (k < 6 ? shooting : other).push_back(Number(grades[size_t(k)]));
    AddRow(m_listShooting, shooting);
    AddRow(m_listOther, other);

    const CPlayerGameLine& line = m_lines[p];
    AddRow(m_listGameStats,
           {Number(CGameStatsDlg::Points(line)), Number(line.offensiveRebounds + line.defensiveRebounds),
            Number(line.assists), Number(line.fouls), Number(game_step::StaminaPercent(line.energy))});
}

void CSubstituteDlg::OnOK()
{
    // Both fives are checked, not just the team on view. The double click only screens players
    // coming in, so someone the opener already had on court may still be disqualified. Slots
    // without a valid player are passed over.
    for (const auto& five : m_nOnCourt)
        for (int p : five)
            if (p >= 1 && p <= 30 && Disqualified(m_lines[p])) {
                Prompt("Disqualified player in the lineup.", MbOk);
                // Returning before the base OnOK leaves the dialog open for a correction.
                return;
            }
    fw::Dialog::OnOK();
}
