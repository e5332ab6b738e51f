/*
 * Lists the league's players who meet the criteria set in the combo boxes and hands the chosen one
 * back by id. Opening the dialog computes the grades, values, team names and averages that
 * filtering and sorting read later. The List Players button and a click on a column header both
 * sort m_order, which ShowMatches then filters into m_rows and shows. Both vectors hold indexes
 * into the league's player table, and list row i must stay m_rows[i], because the selection is
 * looked up there.
 */
#include "transactions/FindPlayersDlg.h"

#include "platform/Format.h"
#include "reports/PlayerReport.h"
#include "transactions/RosterRebuild.h"

#include <algorithm>

namespace {

constexpr uint32_t kFindPlayersComboStyle = fw::kDropDownList | fw::kVScroll | fw::kTabStop;
constexpr int kGrades = kStatRatingCount;
constexpr int kStats = 9;
// Combo order in m_combo: low and high salary, position, team, age, the grades, the stats.
constexpr int kLowCombo = 0;
constexpr int kHighCombo = 1;
constexpr int kPositionCombo = 2;
constexpr int kTeamCombo = 3;
constexpr int kAgeCombo = 4;
constexpr int kGradeCombo = 5;
// The grades take kGrades combos from 5 on, so with twelve grades the stats start at 17.
constexpr int kStatCombo = kGradeCombo + kGrades;
// Entry c is the control bound to m_combo[c], so this order must follow the combo constants above.
// The grade and stat ids have to run on without gaps, as TemplateRows numbers them by adding i.
constexpr int kComboIds[kStatCombo + kStats] = {CFindPlayersDlg::kLowSalary,
                                                CFindPlayersDlg::kHighSalary,
                                                CFindPlayersDlg::kPosition,
                                                CFindPlayersDlg::kTeam,
                                                CFindPlayersDlg::kAge,
                                                CFindPlayersDlg::kFirstGrade,
                                                CFindPlayersDlg::kFirstGrade + 1,
                                                CFindPlayersDlg::kFirstGrade + 2,
                                                CFindPlayersDlg::kFirstGrade + 3,
                                                CFindPlayersDlg::kFirstGrade + 4,
                                                CFindPlayersDlg::kFirstGrade + 5,
                                                CFindPlayersDlg::kFirstGrade + 6,
                                                CFindPlayersDlg::kFirstGrade + 7,
                                                CFindPlayersDlg::kFirstGrade + 8,
                                                CFindPlayersDlg::kFirstGrade + 9,
                                                CFindPlayersDlg::kFirstGrade + 10,
                                                CFindPlayersDlg::kFirstGrade + 11,
                                                CFindPlayersDlg::kFirstStat,
                                                CFindPlayersDlg::kFirstStat + 1,
                                                CFindPlayersDlg::kFirstStat + 2,
                                                CFindPlayersDlg::kFirstStat + 3,
                                                CFindPlayersDlg::kFirstStat + 4,
                                                CFindPlayersDlg::kFirstStat + 5,
                                                CFindPlayersDlg::kFirstStat + 6,
                                                CFindPlayersDlg::kFirstStat + 7,
                                                CFindPlayersDlg::kFirstStat + 8};

// A criterion's list: entry k >= 1 stands for step × k + offset. `field` is the rating of a
// grade, the per-game entry of a statistic.
struct Criterion {
    const char* label;
    int field;
    // For "ftp", with step 5 and offset 45, entry 2 stands for 55.
    double step, offset;
    // Counts the thresholds only; the "any" entry at 0 comes on top.
    int entries;
    const char* suffix;
};
// The grades in the order of the ratings row (2ga, 2gp, 3ga, 3gp, fta, ftp, ...).
const Criterion kGradeColumns[kGrades] = {
    {"2ga", kRating2ptScoring, 10, 0, 9, ""}, {"2gp", kRating2ptShooting, 5, 25, 9, "%"},
    {"3ga", kRating3ptScoring, 10, 0, 9, ""}, {"3gp", kRating3ptShooting, 5, 0, 9, "%"},
    {"fta", kRatingFtScoring, 10, 0, 9, ""},  {"ftp", kRatingFtShooting, 5, 45, 9, "%"},
    {"orb", kRatingOffRebound, 10, 0, 9, ""}, {"drb", kRatingDefRebound, 10, 0, 9, ""},
    {"ast", kRatingPassing, 10, 0, 9, ""},    {"stl", kRatingStealing, 10, 0, 9, ""},
    {"to", kRatingTurnovers, 10, 0, 9, ""},   {"blk", kRatingBlocking, 10, 0, 9, ""},
};
// The thresholds read from these lists are stored by row number in this table, while those of the
// grades are stored by `field`.
const Criterion kStatColumns[kStats] = {
    {"min", kAvgMinutes, 4, 0, 9, ""},     {"fgp", kFieldGoalPct, 5, 25, 9, "%"}, {"3gp", kThreePointPct, 5, 0, 9, "%"},
    {"ftp", kFreeThrowPct, 5, 45, 9, "%"}, {"reb", kAvgRebounds, 1, 0, 12, ""},   {"ast", kAvgAssists, 1, 0, 12, ""},
    {"stl", kAvgSteals, 0.5, 0, 6, ""},    {"blk", kAvgBlocks, 0.5, 0, 6, ""},    {"pts", kAvgPoints, 3, 0, 10, ""},
};
// After entry 0, the order must be that of kPositionTexts, which ReadCriteria indexes with the
// selection less one.
const char* const kPositionNames[6] = {"any position",   "point guards",   "shooting guards",
                                       "small forwards", "power forwards", "centers"};
constexpr int kSalarySteps = 20;

std::vector<fw::ControlRow> TemplateRows()
{
    std::vector<fw::ControlRow> rows{
        {fw::GroupBox, fw::IDC_STATIC, 5, 3, 110, 30, "salary range in millions"},
        {fw::ComboBoxCtl, CFindPlayersDlg::kLowSalary, 10, 14, 45, 150, "", kFindPlayersComboStyle},
        {fw::StaticText, fw::IDC_STATIC, 58, 16, 8, 8, "to"},
        {fw::ComboBoxCtl, CFindPlayersDlg::kHighSalary, 66, 14, 45, 150, "", kFindPlayersComboStyle},
        {fw::GroupBox, fw::IDC_STATIC, 120, 3, 90, 30, "Position"},
        {fw::ComboBoxCtl, CFindPlayersDlg::kPosition, 125, 14, 80, 150, "", kFindPlayersComboStyle},
        {fw::GroupBox, fw::IDC_STATIC, 215, 3, 110, 30, "Team"},
        {fw::ComboBoxCtl, CFindPlayersDlg::kTeam, 220, 14, 100, 150, "", kFindPlayersComboStyle},
        {fw::GroupBox, fw::IDC_STATIC, 330, 3, 65, 30, "Age ( < = )"},
        {fw::ComboBoxCtl, CFindPlayersDlg::kAge, 335, 14, 55, 150, "", kFindPlayersComboStyle},
        {fw::GroupBox, fw::IDC_STATIC, 5, 37, 390, 42,
         "Player Ratings Criteria  - scout rating must be greater than or equal to selection"},
        {fw::GroupBox, fw::IDC_STATIC, 5, 83, 390, 42,
         "Season Stats Criteria - stats based on per game averages and must be greater than or equal to selection"},
        {fw::PushButton, CFindPlayersDlg::kListPlayers, 5, 130, 60, 14, "List Players", fw::kTabStop},
        {fw::ListView, CFindPlayersDlg::kList, 5, 148, 390, 124, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::PushButton, fw::IDOK, 5, 277, 150, 14, "Exit and add highlighted player to trade", fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 345, 277, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    };
    for (int i = 0; i < kGrades; ++i) {
        // The twelfth column starts at 9 + 11 * 32 = 361 and its combo ends at 391, just inside
        // the group box, which ends at 395.
        const int x = 9 + i * 32;
        rows.push_back({fw::StaticText, fw::IDC_STATIC, x, 48, 28, 8, kGradeColumns[i].label});
        rows.push_back({fw::ComboBoxCtl, CFindPlayersDlg::kFirstGrade + i, x, 58, 30, 150, "", kFindPlayersComboStyle});
    }
    for (int i = 0; i < kStats; ++i) {
        // Nine wider columns: the last starts at 353 and its combo ends at 393, again inside the
        // box.
        const int x = 9 + i * 43;
        rows.push_back({fw::StaticText, fw::IDC_STATIC, x, 94, 38, 8, kStatColumns[i].label});
        rows.push_back({fw::ComboBoxCtl, CFindPlayersDlg::kFirstStat + i, x, 104, 40, 150, "", kFindPlayersComboStyle});
    }
    return rows;
}

const fw::DialogTemplate kFindPlayersTemplate{
    0, "Find Players", {400, 296}, {"Arial", 8}, fw::kSystemMenu | fw::kModalFrame, TemplateRows()};

const fw::Handlers<CFindPlayersDlg> kFindPlayersHandlers{
    {CFindPlayersDlg::kListPlayers, fw::Clicked, &CFindPlayersDlg::OnListPlayers},
    {CFindPlayersDlg::kList, fw::ColumnClick, &CFindPlayersDlg::OnColumnClick},
    {CFindPlayersDlg::kList, fw::ItemClick, &CFindPlayersDlg::OnPlayerClick},
    {CFindPlayersDlg::kList, fw::ItemDoubleClick, &CFindPlayersDlg::OnPlayerDoubleClick},
};

constexpr fw::Color kFindPlayersListColor = fw::Rgb(253, 236, 170);

// The threshold text of entry k >= 1.
std::string ThresholdText(double value, const char* suffix)
{
    // Whole values are shown without decimals: with a step of 0.5, entry 2 reads "1" and entry 3
    // reads "1.5".
    return (value == static_cast<int>(value) ? Format("%d", static_cast<int>(value)) : Format("%.1f", value)) + suffix;
}

}  // namespace

CFindPlayersDlg::CFindPlayersDlg() : fw::Dialog(kFindPlayersTemplate, kFindPlayersHandlers)
{
    SetContextMenuHelp(false);
}

void CFindPlayersDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kList, m_list);
    for (int c = 0; c < kStatCombo + kStats; ++c)
        dx.Control(kComboIds[c], m_combo[c]);
}

// Writes its results into the players of the league it was given, not into copies, so the opener's
// league carries the scout's figures afterwards. It must run before Matches or SortPlayers, which
// read them.
void CFindPlayersDlg::PrepareScoutedPlayers()
{
    CLeagueData& league = *m_pLeague;
    for (int n = 0; n < CLeagueData::kPlayers; ++n) {
        CPlayer& p = league.players[n];
        league.ComputePlayerRatings(p);
        // Valued as the scout sees him: his preferences in place of a general manager's.
        ValueForManager(p, m_scout, 1);
        p.ComputeRatingGrades(m_scout);
        // Rostered players by their place in the league; free agents belong to nobody.
        const int team = n >= 1 && n <= kLastRostered ? (n - 1) / kRosterPlaces : -1;
        // With 15 places a team, entry 31 gives team 2, the third name. Entry 0 and the free
        // agents get an empty name, so they fail a team criterion.
        p.teamName = team >= 0 ? m_strTeamNames[team] : std::string();
        p.ComputeAverages();
    }
    // Starts in table order. Sorting rearranges these indexes and leaves the players where they
    // are.
    m_order.clear();
    for (int n = 0; n < CLeagueData::kPlayers; ++n)
        m_order.push_back(n);
}

FindCriteria CFindPlayersDlg::ReadCriteria() const
{
    FindCriteria c;
    // A combo without a selection reports a negative index and is read as entry 0.
    auto sel = [&](int combo) { return std::max(m_combo[combo].GetCurSel(), 0); };
    int low = sel(kLowCombo);
    int high = sel(kHighCombo);
    // The two salaries may be picked in either order; 8 to 3 is read as 3 to 8.
    if (low >= high)
        std::swap(low, high);
    // Salaries are in hundredths of a million and the lower bound is exclusive: 3 to 8 admits 301
    // up to 800. Entry 0 becomes -1 so that a salary of 0 still passes.
    c.lowSalary = low == 0 ? -1 : 100 * low;
    c.highSalary = 100 * high;
    const int position = sel(kPositionCombo);
    c.position = position >= 1 && position <= 5 ? kPositionTexts[position - 1] : "";
    const int team = sel(kTeamCombo);
    // The name is taken from the list because unnamed teams are left out of it, so the entry's
    // index need not be the team's number.
    c.team = team >= 1 ? m_combo[kTeamCombo].GetLBText(team) : "";
    const int age = sel(kAgeCombo);
    // Entry 3 means 26 or younger; "any" becomes a limit of 99.
    c.age = age >= 1 ? 2 * age + 20 : 99;
    // Stored under the rating's own index, since Matches compares position by position with
    // ratingGrades. For "2gp", entry 3 asks for 5 * 3 + 25 = 40.
    for (int i = 0; i < kGrades; ++i) {
        const int k = sel(kGradeCombo + i);
        c.grades[kGradeColumns[i].field] =
            k >= 1 ? static_cast<int>(kGradeColumns[i].step * k + kGradeColumns[i].offset) : 0;
    }
    for (int i = 0; i < kStats; ++i) {
        const int k = sel(kStatCombo + i);
        c.stats[i] = k >= 1 ? kStatColumns[i].step * k + kStatColumns[i].offset : 0;
    }
    return c;
}

// All criteria must hold at once. An empty position or team text sets no condition, and entries
// without a name or position are passed over as unused places.
bool CFindPlayersDlg::Matches(const CPlayer& p, const FindCriteria& c)
{
    if (p.fullName.empty() || p.position.empty())
        return false;
    if (!(c.lowSalary < p.currentSalary && p.currentSalary <= c.highSalary))
        return false;
    for (int r = 0; r < kGrades; ++r)
        if (p.ratingGrades[r] < c.grades[r])
            return false;
    if (!c.position.empty() && p.position != c.position)
        return false;
    if (!c.team.empty() && p.teamName != c.team)
        return false;
    if (p.age > c.age)
        return false;
    for (int i = 0; i < kStats; ++i)
        if (p.seasonAverages[kStatColumns[i].field] < c.stats[i])
            return false;
    return true;
}

// Walks m_order, so the rows come out in the order of the latest sort.
std::vector<int> CFindPlayersDlg::ListMatches(const FindCriteria& criteria) const
{
    std::vector<int> rows;
    for (int n : m_order)
        if (Matches(m_pLeague->players[n], criteria))
            rows.push_back(n);
    return rows;
}

// The sort is stable, so ties keep their earlier order: a click on name and then on team lists
// each team's players by name.
void CFindPlayersDlg::SortPlayers(int column)
{
    const CPlayer* players = m_pLeague->players.get();
    // true when a belongs before b: position, name, team ascending (bytewise), age youngest
    // first, salary and value highest first.
    auto before = [&](int a, int b) {
        const CPlayer& x = players[a];
        const CPlayer& y = players[b];
        switch (column) {
        case 0: return x.position < y.position;
        case 1: return x.fullName < y.fullName;
        case 2: return x.teamName < y.teamName;
        case 3: return x.age < y.age;
        case 4: return x.currentSalary > y.currentSalary;
        // Value has no column in the list, so kSortValue must stay apart from the column numbers 0
        // to 4.
        case kSortValue: return x.ageAdjustedValue > y.ageAdjustedValue;
        default: return false;
        }
    };
    std::stable_sort(m_order.begin(), m_order.end(), before);
}

bool CFindPlayersDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    PrepareScoutedPlayers();
    SetWindowText(m_strTeamNames[std::clamp(m_nTeam, 0, kMaxTeams)] + " Scout: " + m_scout.name);
    // Nobody is selected yet; OnPlayerClick enables the button once a row with a player is.
    GetDlgItem(fw::IDOK)->EnableWindow(false);
    // Entry k reads k, so ReadCriteria can use the selection itself as millions.
    for (int k = 0; k <= kSalarySteps; ++k) {
        m_combo[kLowCombo].AddString(Format("%d", k));
        m_combo[kHighCombo].AddString(Format("%d", k));
    }
    for (const char* name : kPositionNames)
        m_combo[kPositionCombo].AddString(name);
    // Entry 0 carries the league's name and stands for all teams and the free agents.
    m_combo[kTeamCombo].AddString(m_strLeagueName);
    for (int t = 0; t < kMaxTeams; ++t)
        if (!m_strTeamNames[t].empty())
            m_combo[kTeamCombo].AddString(m_strTeamNames[t]);
    m_combo[kAgeCombo].AddString("any");
    for (int k = 1; k <= 8; ++k)
        m_combo[kAgeCombo].AddString(Format("%d", 2 * k + 20));
    for (int c = kGradeCombo; c < kStatCombo + kStats; ++c) {
        const Criterion& g = c < kStatCombo ? kGradeColumns[c - kGradeCombo] : kStatColumns[c - kStatCombo];
        m_combo[c].AddString("any");
        for (int k = 1; k <= g.entries; ++k)
            m_combo[c].AddString(ThresholdText(g.step * k + g.offset, g.suffix));
    }
    for (fw::ComboBox& combo : m_combo)
        combo.SetCurSel(0);
    // Must follow the loop that resets all combos. With both salary lists at 0, only players with
    // a salary of 0 would match.
    m_combo[kHighCombo].SetCurSel(kSalarySteps);
    // Stays 0 unless OnOK stores a player's id.
    m_nChosenId = 0;

    m_font.Create("Arial", 12, 100);
    m_list.SetFont(&m_font);
    m_list.SetBkColor(kFindPlayersListColor);
    m_list.SetTextBkColor(kFindPlayersListColor);
    m_list.SetTextColor(fw::kBlack);
    m_list.SetExtendedStyle(fw::LVS_EX_FULLROWSELECT);
    // The order of these columns is shared with the item texts in ShowMatches and the cases in
    // SortPlayers; change all three together.
    static const fw::ColumnSpec kColumns[] = {{"po", 30}, {"name", 90}, {"team", 90}, {"age", 30}, {"salary", 60}};
    m_list.SetColumns(kColumns);
    return true;
}

void CFindPlayersDlg::ShowMatches()
{
    m_rows = ListMatches(ReadCriteria());
    m_list.DeleteAllItems();
    for (int n : m_rows) {
        const CPlayer& p = m_pLeague->players[n];
        // Inserting at the end keeps the list rows in step with m_rows.
        const int item = m_list.InsertItem(m_list.GetItemCount(), p.position);
        m_list.SetItemText(item, 1, p.fullName);
        m_list.SetItemText(item, 2, p.teamName);
        m_list.SetItemText(item, 3, Format("%d", p.age));
        // A salary of 350 is shown as "3.50".
        m_list.SetItemText(item, 4, Format("%.2f", p.currentSalary * 0.01));
    }
    if (m_rows.empty()) {
        const int item = m_list.InsertItem(0, "");
        m_list.SetItemText(item, 1, "No Players");
    }
    // The refill drops the old selection, so the button that adds a player is brought up to date
    // here.
    OnPlayerClick();
}

void CFindPlayersDlg::OnListPlayers()
{
    m_nSortColumn = kSortValue;
    SortPlayers(m_nSortColumn);
    ShowMatches();
}

// The criteria are read again as well, so combos changed since the last listing take effect on a
// header click too.
void CFindPlayersDlg::OnColumnClick(const fw::Notify& n)
{
    m_nSortColumn = n.column;
    SortPlayers(m_nSortColumn);
    ShowMatches();
}

int CFindPlayersDlg::SelectedPlayer() const
{
    const int row = m_list.GetNextItem(-1, fw::LVIS_SELECTED);
    // The "No Players" row stands for nobody.
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[row] : -1;
}

void CFindPlayersDlg::OnPlayerClick() { GetDlgItem(fw::IDOK)->EnableWindow(SelectedPlayer() >= 0); }

void CFindPlayersDlg::OnPlayerDoubleClick()
{
    const int n = SelectedPlayer();
    if (n < 0 || !m_pDoc)
        return;
    const CPlayer& p = m_pLeague->players[n];
    // Entry 31 is team 2, slot 1. A free agent gets kMaxTeams as his team and his slot counted
    // from 1 after the last roster place.
    const int team = n <= kLastRostered ? (n - 1) / kRosterPlaces : kMaxTeams;
    const int slot = n <= kLastRostered ? (n - 1) % kRosterPlaces + 1 : n - kLastRostered;
    OpenPlayerReport(this, *m_pDoc, p, team, slot, {}, p.position + " " + p.fullName);
}

// Without a player selected the dialog stays open. The id is handed back rather than the table
// index.
void CFindPlayersDlg::OnOK()
{
    const int n = SelectedPlayer();
    if (n < 0)
        return;
    m_nChosenId = m_pLeague->players[n].id;
    EndDialog(fw::IDOK);
}
