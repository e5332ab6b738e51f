/*
 * Shows the league's players and team totals in one sortable list, by simulated, playoff or actual
 * statistics, ratings or contracts, and prints the rows listed. The view's command handler fills
 * the dialog with league data, standings and scouts, and OnInitDialog numbers the slots, builds
 * the team rows and computes averages and ratings. From then on the buttons and the team box
 * change a few selection members, and Fill passes each record through RowCells, which decides
 * whether it is shown and formats it. Sorting reorders the player records themselves, so a record
 * is identified by its seasonLineIndex, not by its place in the array; Fill therefore keeps a map
 * from list rows to array places for the player reports.
 */
#include "reports/StatsRatingsDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/DC.h"
#include "model/Rounding.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "reports/PlayerReport.h"
#include "reports/ScoutReading.h"
#include "transactions/ComingSeason.h"
#include "transactions/FrontOffice.h"
#include "view/KorView.h"
#include "view/Printing.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// The kGroup flag opens each set of radio buttons, so the category, view, position and sort
// choices stay independent of one another. OnInitDialog checks the first button of the last three
// sets; ChooseCategory sets the category buttons itself.
const fw::DialogTemplate kStatsRatingsTemplate{
    CStatsRatingsDlg::kTemplateId,
    "Statistics and Ratings",
    {634, 303},
    {"Arial", 7},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 4, 130, 30, "Select"},
        {fw::ComboBoxCtl, CStatsRatingsDlg::kTeam, 13, 15, 118, 160, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 38, 130, 30, "Season Record"},
        {fw::EditBox, CStatsRatingsDlg::kRecord, 13, 50, 118, 12, "", fw::kReadOnly | fw::kBorder},
        {fw::GroupBox, fw::IDC_STATIC, 143, 4, 120, 64, "Category"},
        {fw::RadioButton, CStatsRatingsDlg::kSimulated, 151, 16, 50, 10, "Simulated", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CStatsRatingsDlg::kPlayoffs, 151, 30, 50, 10, "Playoffs"},
        {fw::RadioButton, CStatsRatingsDlg::kRatings, 151, 44, 50, 10, "Ratings"},
        {fw::RadioButton, CStatsRatingsDlg::kContracts, 206, 16, 50, 10, "Contracts"},
        {fw::RadioButton, CStatsRatingsDlg::kActual, 206, 30, 50, 10, "Actual"},
        {fw::GroupBox, fw::IDC_STATIC, 269, 4, 87, 64, "View"},
        {fw::RadioButton, CStatsRatingsDlg::kPlayers, 277, 16, 73, 10, "Players", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CStatsRatingsDlg::kTeamOffense, 277, 30, 73, 10, "Team Offense"},
        {fw::RadioButton, CStatsRatingsDlg::kTeamDefense, 277, 44, 73, 10, "Team Defense"},
        {fw::GroupBox, fw::IDC_STATIC, 362, 4, 160, 64, "Position"},
        {fw::RadioButton, CStatsRatingsDlg::kAllPlayers, 370, 16, 72, 10, "All Players", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CStatsRatingsDlg::kPointGuards, 370, 30, 72, 10, "Point Guards"},
        {fw::RadioButton, CStatsRatingsDlg::kShootingGuards, 370, 44, 72, 10, "Shooting Guards"},
        {fw::RadioButton, CStatsRatingsDlg::kSmallForwards, 445, 16, 72, 10, "Small Forwards"},
        {fw::RadioButton, CStatsRatingsDlg::kPowerForwards, 445, 30, 72, 10, "Power Forwards"},
        {fw::RadioButton, CStatsRatingsDlg::kCenters, 445, 44, 72, 10, "Centers"},
        {fw::GroupBox, fw::IDC_STATIC, 528, 4, 99, 64, "Sort"},
        {fw::RadioButton, CStatsRatingsDlg::kHighToLow, 536, 16, 80, 10, "High to Low", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CStatsRatingsDlg::kLowToHigh, 536, 30, 80, 10, "Low to High"},
        {fw::ListView, CStatsRatingsDlg::kList, 7, 73, 620, 204, "",
         fw::kGroup | fw::kOwnerDraw | fw::kBorder | fw::kSingleSel | fw::kShowSelAlways | fw::kHScroll | fw::kTabStop},
        {fw::PushButton, CStatsRatingsDlg::kPrint, 7, 283, 50, 14, "Print", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 65, 286, 150, 9, "Double Click for Player Report"},
        {fw::PushButton, CStatsRatingsDlg::kExit, 577, 283, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

// Each radio button has a small handler of its own that passes a constant to ChooseCategory,
// ChooseView, ChoosePosition or ChooseDirection, where the work is done.
const fw::Handlers<CStatsRatingsDlg> kStatsRatingsHandlers{
    {CStatsRatingsDlg::kTeam, fw::SelChange, &CStatsRatingsDlg::OnSelchangeTeam},
    {CStatsRatingsDlg::kSimulated, fw::Clicked, &CStatsRatingsDlg::OnSimulated},
    {CStatsRatingsDlg::kPlayoffs, fw::Clicked, &CStatsRatingsDlg::OnPlayoffs},
    {CStatsRatingsDlg::kRatings, fw::Clicked, &CStatsRatingsDlg::OnRatings},
    {CStatsRatingsDlg::kContracts, fw::Clicked, &CStatsRatingsDlg::OnContracts},
    {CStatsRatingsDlg::kActual, fw::Clicked, &CStatsRatingsDlg::OnActual},
    {CStatsRatingsDlg::kPlayers, fw::Clicked, &CStatsRatingsDlg::OnPlayers},
    {CStatsRatingsDlg::kTeamOffense, fw::Clicked, &CStatsRatingsDlg::OnTeamOffense},
    {CStatsRatingsDlg::kTeamDefense, fw::Clicked, &CStatsRatingsDlg::OnTeamDefense},
    {CStatsRatingsDlg::kAllPlayers, fw::Clicked, &CStatsRatingsDlg::OnAllPlayers},
    {CStatsRatingsDlg::kPointGuards, fw::Clicked, &CStatsRatingsDlg::OnPointGuards},
    {CStatsRatingsDlg::kShootingGuards, fw::Clicked, &CStatsRatingsDlg::OnShootingGuards},
    {CStatsRatingsDlg::kSmallForwards, fw::Clicked, &CStatsRatingsDlg::OnSmallForwards},
    {CStatsRatingsDlg::kPowerForwards, fw::Clicked, &CStatsRatingsDlg::OnPowerForwards},
    {CStatsRatingsDlg::kCenters, fw::Clicked, &CStatsRatingsDlg::OnCenters},
    {CStatsRatingsDlg::kHighToLow, fw::Clicked, &CStatsRatingsDlg::OnHighToLow},
    {CStatsRatingsDlg::kLowToHigh, fw::Clicked, &CStatsRatingsDlg::OnLowToHigh},
    {CStatsRatingsDlg::kList, fw::ColumnClick, &CStatsRatingsDlg::OnColumnClick},
    {CStatsRatingsDlg::kList, fw::ItemDoubleClick, &CStatsRatingsDlg::OnDblclkPlayer},
    {CStatsRatingsDlg::kPrint, fw::Clicked, &CStatsRatingsDlg::OnPrint},
};

constexpr fw::Color kStatsRatingsListColor = fw::Rgb(253, 236, 170);
constexpr int kSeasons = TeamPayroll::kSeasons;
constexpr int kContractWidth = 48;
constexpr int kStatsRatingsVariablePitchModern = 0x32;

// Multiplying by 100.0 first makes the division a floating one; without attempts the result is 0.
double Percent(int made, int attempted) { return attempted == 0 ? 0.0 : 100.0 * made / attempted; }

// Cells 2..21 of a statistics row.
void StatsCells(const CBlockCounts& c, bool teamRow, int injuryGames, std::vector<std::string>& cells)
{
    // Counts no games as one, so the per-game figures come out as the plain totals instead of a
    // division by zero.
    const double g = c.games == 0 ? 1 : c.games;
    cells[2] = Format("%d", c.games);
    // A team row leaves its minutes cell blank.
    if (!teamRow)
        cells[3] = c.minutes == 0 ? "0" : Format("%.1f", c.minutes / g);
    cells[4] = Format("%d", c.fgm);
    cells[5] = Format("%d", c.fga);
    const double fgp = Percent(c.fgm, c.fga);
    // A perfect percentage is written without its decimal, one character shorter than "100.0". The
    // exact comparison works because 100.0 * n / n is exactly 100.
    cells[6] = fgp == 100.0 ? "100" : Format("%.1f", fgp);
    cells[7] = Format("%d", c.ftm);
    cells[8] = Format("%d", c.fta);
    cells[9] = Format("%.1f", Percent(c.ftm, c.fta));
    cells[10] = Format("%d", c.tpm);
    cells[11] = Format("%d", c.tpa);
    cells[12] = Format("%.1f", Percent(c.tpm, c.tpa));
    // In the order of the columns orb, reb, ast, stl, to and blk. The second entry is offensive
    // and defensive rebounds together, not the defensive ones alone.
    const int perGame[] = {c.orb, c.orb + c.drb, c.ast, c.stl, c.to, c.blk};
    for (int i = 0; i < 6; ++i)
        cells[13 + i] = CStatsRatingsDlg::PerGameText(perGame[i] / g);
    cells[19] = Format("%d", c.pf);
    // Field goals made include the threes at two points each, so tpm adds the missing third point:
    // 8 field goals with 2 threes and 4 free throws give 16 + 4 + 2 = 22.
    const double points = (2.0 * c.fgm + c.ftm + c.tpm) / g;
    cells[20] = points == 0 ? "0" : Format("%.1f", points);
    cells[21] = Format("%d", injuryGames);
}

// The sort key of a column: figures sort high to low, slot numbers and texts in their order.
struct SortKey {
    enum Kind { kFigure, kSlot, kText } kind = kFigure;
    double figure = 0;
    std::string text;
};

SortKey Figure(double value) { return {SortKey::kFigure, value, {}}; }
// Uses the slot number given in OnInitDialog, which travels with the record, so sorting by this
// key brings back the original order however often the list was sorted before.
SortKey Slot(const CPlayer& p) { return {SortKey::kSlot, double(p.seasonLineIndex), {}}; }
SortKey Text(const std::string& text) { return {SortKey::kText, 0, text}; }

// True when `a` sorts behind `b`; texts compare byte by byte as unsigned characters.
bool Behind(const SortKey& a, const SortKey& b)
{
    // Looks at the kind of `a` only, because both keys are made for the same category and column
    // and so are of the same kind.
    switch (a.kind) {
    case SortKey::kFigure: return a.figure < b.figure;
    // Turned round against the figures: the lower slot number comes first in a high-to-low list.
    case SortKey::kSlot: return a.figure > b.figure;
    default: return a.text > b.text;
    }
}

// Simulated, Actual and Playoffs: column 0 is the position in Simulated, else the slot number.
bool StatsKey(const CPlayer& p, int category, int column, SortKey& key)
{
    // The averages and the counts below must come from the same block, or one row would be sorted
    // partly by another season's figures. A column without a key returns false, and ComparePlayers
    // then treats the records as equal.
    const bool actual = category == CStatsRatingsDlg::kCatActual;
    const double* avg =
        actual ? p.baseAverages : (category == CStatsRatingsDlg::kCatPlayoffs ? p.playoffAverages : p.seasonAverages);
    const CBlockCounts c =
        p.Counts(actual ? kBaseBlock : (category == CStatsRatingsDlg::kCatPlayoffs ? kPlayoffBlock : kSeasonBlock));
    switch (column) {
    case 0: key = category == CStatsRatingsDlg::kCatSimulated ? Text(p.position) : Slot(p); return true;
    case 1: key = Text(p.fullName); return true;
    case 2: key = Figure(c.games); return true;
    case 3: key = Figure(avg[kAvgMinutes]); return true;
    case 4: key = Figure(c.fgm); return true;
    case 5: key = Figure(c.fga); return true;
    case 6: key = Figure(avg[kFieldGoalPct]); return true;
    case 7: key = Figure(c.ftm); return true;
    case 8: key = Figure(c.fta); return true;
    case 9: key = Figure(avg[kFreeThrowPct]); return true;
    case 10: key = Figure(c.tpm); return true;
    case 11: key = Figure(c.tpa); return true;
    case 12: key = Figure(avg[kThreePointPct]); return true;
    case 13: key = Figure(avg[kAvgOffRebounds]); return true;
    // The reb column shows offensive and defensive rebounds together. For the season and the
    // playoffs the offensive average is added to the rebound average; for Actual the rebound
    // average is used by itself.
    case 14: key = Figure(actual ? avg[kAvgRebounds] : avg[kAvgRebounds] + avg[kAvgOffRebounds]); return true;
    case 15: key = Figure(avg[kAvgAssists]); return true;
    case 16: key = Figure(avg[kAvgSteals]); return true;
    case 17: key = Figure(avg[kAvgTurnovers]); return true;
    case 18: key = Figure(avg[kAvgBlocks]); return true;
    case 19: key = Figure(c.pf); return true;
    case 20: key = Figure(avg[kAvgPoints]); return true;
    case 21: key = Figure(p.injuryGames); return true;
    default: return false;
    }
}

bool RatingsKey(const CPlayer& p, int column, SortKey& key)
{
    // The same order as in RowCells, where these eight fill columns 14 to 21; a change in one has
    // to be made in the other, or a click would sort by a different rating than the one shown.
    const int gameRatings[8] = {p.outsideOffense, p.drivingOffense, p.postOffense, p.transitionOffense,
                                p.outsideDefense, p.drivingDefense, p.postDefense, p.transitionDefense};
    if (column == 0)
        key = Slot(p);
    else if (column == 1)
        key = Text(p.fullName);
    else if (column >= 2 && column < 2 + kStatRatingCount)
        key = Figure(p.ratingGrades[column - 2]);
    else if (column >= 14 && column < 22)
        key = Figure(gameRatings[column - 14]);
    else
        return false;
    return true;
}

// The age and experience of a team row are held in tenths and would not compare with a player's.
// That does no harm to the order, because ComparePlayers settles a team row against a player
// before the key counts.
bool ContractsKey(const CPlayer& p, int column, SortKey& key)
{
    if (column == 0)
        key = Slot(p);
    else if (column == 1)
        key = Text(p.fullName);
    else if (column == 2)
        key = Figure(p.age);
    else if (column == 3)
        key = Figure(p.yearsPro);
    else if (column >= 4 && column < 4 + kSeasons)
        key = Figure(SeasonPay(p, column - 4));
    else
        return false;
    return true;
}

// Goes by the slot number in the record, not its place in the array, so the answer stays right
// after a sort.
bool IsTeamRow(const CPlayer& p) { return p.seasonLineIndex > CStatsRatingsDlg::kLastPlayerSlot; }

// Players taken past the roster places must still lie among the player slots; beyond them
// IsTeamRow would take them for team totals.
static_assert(kLastPastRosterPlaces <= CStatsRatingsDlg::kLastPlayerSlot);

// The team (number) that still pays a released player, the player at league slot `s`; 0 for
// anyone else. His pay counts in that team's contract totals.
int PayingTeam(const CPlayer& p, int s)
{
    // Needs the original slot, since the place in the payroll follows from it; after a sort the
    // array index would name someone else's place. Teams count from 0 there and from 1 here, which
    // leaves 0 free for nobody.
    const PayrollPlace place = PayrollPlaceOf(p, s, PlayerTable::Rosters);
    return place.released ? place.team + 1 : 0;
}

// A released player's row says so: the team's own players are the other rows.
std::string ReleasedName(const std::string& name) { return name + " (released)"; }
// Each team has one offense row and one defense row behind the player slots, all offense rows
// before all defense rows, both in team order.
bool IsOffenseRow(int s) { return s >= CStatsRatingsDlg::kFirstOffenseRow && s < CStatsRatingsDlg::kFirstDefenseRow; }
bool IsDefenseRow(int s) { return s >= CStatsRatingsDlg::kFirstDefenseRow && s <= CStatsRatingsDlg::kLastTeamRow; }

}  // namespace

CStatsRatingsDlg::CStatsRatingsDlg() : fw::Dialog(kStatsRatingsTemplate, kStatsRatingsHandlers, kHelpTopic)
{
    UseReportColors();
}

CStatsRatingsDlg::~CStatsRatingsDlg() = default;

// The position in this table is the column number that StatsCells fills and StatsKey sorts by, so
// all three must change together. The table is static, so the returned reference outlives the
// call.
const std::vector<CStatsRatingsDlg::Column>& CStatsRatingsDlg::StatsColumns()
{
    static const std::vector<Column> kColumns{
        {"po", 24},  {"name", 89}, {"g", 22},   {"min", 30}, {"fgm", 32}, {"fga", 32}, {"fgp", 34}, {"ftm", 32},
        {"fta", 32}, {"ftp", 36},  {"tgm", 30}, {"tga", 30}, {"tgp", 36}, {"orb", 35}, {"reb", 35}, {"ast", 35},
        {"stl", 35}, {"to", 35},   {"blk", 35}, {"pf", 34},  {"ppg", 35}, {"inj", 25}};
    return kColumns;
}

// Two headings occur twice: "po" is the position in column 0 and post offense in 16, "to" is
// turnovers in 12 and transition offense in 17. Sorting and filling go by the column number, so
// the repeated texts do no harm.
const std::vector<CStatsRatingsDlg::Column>& CStatsRatingsDlg::RatingsColumns()
{
    static const std::vector<Column> kColumns{
        {"po", 24},  {"name", 89}, {"2ga", 32}, {"2g%", 32}, {"fta", 32}, {"ft%", 32}, {"3ga", 32}, {"3g%", 32},
        {"orb", 32}, {"drb", 32},  {"ast", 32}, {"stl", 32}, {"to", 32},  {"blk", 32}, {"oo", 32},  {"do", 32},
        {"po", 32},  {"to", 32},   {"od", 32},  {"dd", 32},  {"pd", 32},  {"td", 32}};
    return kColumns;
}

// Serves the list as well as the printed page, so both show the same seasons: after the four fixed
// columns comes one per payroll season, beginning with `year`.
std::vector<std::string> CStatsRatingsDlg::ContractHeadings(int year)
{
    std::vector<std::string> headings{"po", "name", "age", "exp"};
    for (int k = 0; k < kSeasons; ++k)
        headings.push_back(Format("%d", year + k));
    return headings;
}

// Only an exact zero becomes "0"; a tiny average still shows its decimals, as 0.004 gives "0.00".
std::string CStatsRatingsDlg::PerGameText(double value) { return value == 0 ? "0" : Format("%.2f", value); }

// Counts teams from 1, as reportTeam and m_nTeam do; any number outside the league gives an empty
// name.
std::string CStatsRatingsDlg::TeamName(int teamNumber) const
{
    return teamNumber >= 1 && teamNumber <= kMaxTeams ? m_strTeams[teamNumber - 1] : std::string();
}

void CStatsRatingsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kList, m_list);
    dx.Control(kTeam, m_cbTeam);
    dx.Text(kRecord, m_strRecord, 32);
}

// The order of the steps matters: slots are numbered and team rows built while the records still
// stand in their original places, teams are assigned before the scouts read the ratings, and the
// category comes last because choosing it fills the list.
bool CStatsRatingsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    CheckRadioButton(kPlayers, kTeamDefense, kPlayers);
    CheckRadioButton(kHighToLow, kLowToHigh, kHighToLow);
    CheckRadioButton(kAllPlayers, kCenters, kAllPlayers);

    // The slot numbers and team numbers the rows, the sort and the reports go by.
    CPlayer* players = m_leagueData.players.get();
    // Gives every record its identity before the first sort can move it. Clearing reportTeam
    // covers the team rows too, which the later loop over the player slots does not reach.
    for (int p = 0; p < kSlots; ++p) {
        players[p].seasonLineIndex = p;
        players[p].reportTeam = 0;
    }
    // Finds each roster by its place in the array, so it cannot be called again once the list has
    // been sorted.
    BuildTeamRows();
    // A career league offers no Actual category; the button is disabled as well as hidden, so that
    // it cannot be reached by the keyboard.
    if (m_bCareerLeague) {
        GetDlgItem(kActual)->EnableWindow(false);
        GetDlgItem(kActual)->ShowWindow(fw::SW_HIDE);
    }
    m_nTeam = 0;

    m_cbTeam.ResetContent();
    m_cbTeam.SetItemData(m_cbTeam.AddString(m_strLeague), 0);
    // The first team a person controls; without it the first team.
    int preselected = 0;
    // Teams without a name are left out, so an entry's place in the box need not match its team
    // number. The number is kept as item data, where OnSelchangeTeam reads it.
    for (int t = 0; t < kMaxTeams; ++t) {
        if (m_strTeams[t].empty())
            continue;
        const int entry = m_cbTeam.AddString(m_strTeams[t]);
        m_cbTeam.SetItemData(entry, t + 1);
        if (t == m_nFirstTeam)
            preselected = entry;
    }
    // Entry 0 is the whole league, so 0 here means that no listed team matched m_nFirstTeam. A
    // league without named teams keeps entry 0.
    if (preselected == 0 && m_cbTeam.GetCount() > 1)
        preselected = 1;
    m_cbTeam.SetCurSel(preselected);

    m_nRowCount = 0;
    for (int s = 1; s <= kLastRostered; ++s)
        players[s].number = s;
    // A released player is on no team: the contracts list shows him under the team that pays him.
    for (int s = 1; s <= kLastPlayerSlot; ++s) {
        // From here on reportTeam counts from 1 and 0 means no team. The team filter, the choice
        // of scout and the player report all go by it.
        const PayrollPlace place = PayrollPlaceOf(players[s], s, PlayerTable::Rosters);
        players[s].reportTeam = place.released ? 0 : place.team + 1;
    }
    for (int s = kFirstDefenseRow; s <= kLastTeamRow; ++s)
        players[s].fullName += " opponents";
    // The name column holds any player's or team's row of the league, whichever team is shown.
    std::vector<std::string> names;
    // Uses the longest form each name can take in the list, with the mark of a released player, so
    // the column does not change its width from one team to the next.
    for (int p = 0; p < kSlots; ++p)
        names.push_back(PayingTeam(players[p], p) > 0 ? ReleasedName(players[p].fullName) : players[p].fullName);
    m_list.KeepRoomFor(1, std::move(names));
    m_list.GiveWay(1);
    ComputeAllPlayerAverages(players, kSlots);
    RecomputeRatings();
    // Takes over the preselected team and shows its record. RefreshView fills nothing while no
    // category is chosen, so the list waits for ChooseCategory below.
    OnSelchangeTeam();

    // Fill reads these three, so they have to be set before a category is chosen.
    m_strPosition.clear();
    m_nView = kPlayersView;
    m_bLowToHigh = 0;

    // m_nFirstTeam can lie outside the teams when nobody controls one; team 0 then stands in,
    // because the value is used as an index just below.
    const int first = m_nFirstTeam >= 0 && m_nFirstTeam < kMaxTeams ? m_nFirstTeam : 0;
    // The opening page follows the state of the season: playoffs if the caller asks for them,
    // ratings as long as the team has no season games, else the simulated statistics.
    if (m_nFirstView == 2)
        ChooseCategory(kCatPlayoffs);
    else if (players[kFirstOffenseRow + first].season.games == 0)
        ChooseCategory(kCatRatings);
    else
        ChooseCategory(kCatSimulated);
    InitPrintHeadings();
    return true;
}

// Called once, when the first category is chosen. The font is a member because the list goes on
// drawing with it after this returns.
void CStatsRatingsDlg::SetListAppearance()
{
    m_font.Create("Arial", 12, 100);
    m_list.SetFont(&m_font);
    m_list.SetBkColor(kStatsRatingsListColor);
    m_list.SetTextBkColor(kStatsRatingsListColor);
    m_list.SetTextColor(fw::kBlack);
    m_list.SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
}

namespace {

// Rows are removed before the columns are replaced, so no row is left with cells of the former
// layout. The caller has to fill the list afterwards.
void SetColumns(CFullRowListCtrl& list, std::span<const CStatsRatingsDlg::Column> columns)
{
    list.DeleteAllItems();
    list.SetColumns(columns);
}

}  // namespace

void CStatsRatingsDlg::InitStatsColumns() { SetColumns(m_list, StatsColumns()); }

void CStatsRatingsDlg::InitRatingsColumns() { SetColumns(m_list, RatingsColumns()); }

void CStatsRatingsDlg::InitContractColumns()
{
    const std::vector<std::string> headings = ContractHeadings(m_nYear);
    std::vector<Column> columns;
    for (const std::string& heading : headings)
        columns.push_back({heading, kContractWidth});
    // Position and name do not get the width of a season column.
    columns[0].width = 24;
    columns[1].width = 90;
    SetColumns(m_list, columns);
}

// Stores each team's averages and pay in its offense row, so the contracts list can treat a team
// like a player. The defense rows are left alone, as contracts have no use for them.
void CStatsRatingsDlg::BuildTeamRows()
{
    CPlayer* players = m_leagueData.players.get();
    for (int i = 0; i < kMaxTeams; ++i) {
        int count = 0;
        double ages = 0, years = 0;
        // Team 0 holds slots 1 to kRosterPlaces, team 1 the next kRosterPlaces, and so on; slot 0
        // belongs to no team.
        for (int s = kRosterPlaces * i + 1; s <= kRosterPlaces * (i + 1); ++s) {
            const CPlayer& p = players[s];
            // An empty name marks a free place, which must not pull the averages down.
            if (!p.fullName.empty()) {
                ++count;
                ages += p.age;
                years += p.yearsPro;
            }
        }
        // The pay of the players it still pays after releasing them counts, as does that of
        // the players it takes to camp past its roster places.
        const TeamPayroll books = TeamPayrollOf(players, i, PlayerTable::Rosters);
        CPlayer& row = players[kFirstOffenseRow + i];
        // Kept in tenths because the field is whole: ages 20, 25 and 28 average 24.33 and are
        // stored as 243, which RowCells shows as 24.3. An empty roster gives 0 instead of a
        // division by zero.
        row.age = count == 0 ? 0 : WholePart(10 * (ages / count));
        row.yearsPro = count == 0 ? 0 : WholePart(10 * (years / count));
        row.contractYear = 0;
        // Cleared first, so that entries the payroll does not cover hold no old salary.
        std::fill(std::begin(row.salary), std::end(row.salary), 0);
        std::copy(std::begin(books.payroll), std::end(books.payroll), row.salary);
    }
}

// Needs reportTeam filled in, since it decides whose scout reads which player. It covers every
// slot, team rows included, which have no team and are read by a reset member.
void CStatsRatingsDlg::RecomputeRatings()
{
    scout_reading::ComputeScoutedRatingsByReportTeam(m_leagueData.players.get(), kSlots, m_leagueData, m_scouts);
}

// Decides for one record whether it belongs in the list under the present team, view and position,
// and if so formats it. Here `p` is the place in the array, which sorting changes, while `s` is
// the fixed slot that tells players from team rows. On false the cells are blank and the caller
// must skip the record.
bool CStatsRatingsDlg::RowCells(int category, int p, std::vector<std::string>& cells) const
{
    // Blanks the cells of the row before, so a cell that a category does not write stays empty.
    cells.assign(kCells, std::string());
    if (p < 0 || p >= kSlots)
        return false;
    const CPlayer& r = m_leagueData.players[p];
    const int s = r.seasonLineIndex;
    const int t = r.reportTeam;
    const int T = m_nTeam;
    const int V = m_nView;
    const std::string& F = m_strPosition;
    std::string name = r.fullName;
    std::string position = r.position;
    // A record without a position passes every filter, so it is not lost from the list.
    const bool positionPasses = position.empty() || F.empty() || position == F;

    switch (category) {
    case kCatSimulated:
    case kCatPlayoffs: {
        // The filter is applied to players only at this point; team rows are dealt with further
        // down.
        if (s <= kLastPlayerSlot && !positionPasses)
            return false;
        // A team row's stored name is cut to the statistics file's field: the league's is whole.
        if (IsDefenseRow(s) || IsOffenseRow(s) || name.empty()) {
            position.clear();
            if (IsDefenseRow(s))
                name = TeamName(s - (kFirstDefenseRow - 1)) + " opponents";
            else if (IsOffenseRow(s))
                name = TeamName(s - kLastPlayerSlot);
            else
                return false;
        }
        // Players appear in the Players view, by team or all together. A chosen team brings its
        // two total rows, and without a team the two team views list all teams' rows.
        bool taken = (V == kPlayersView && s <= kLastPlayerSlot && (T == 0 || t == T)) ||
                     (T > 0 && s == kLastPlayerSlot + T) || (T > 0 && s == kFirstDefenseRow - 1 + T) ||
                     (V == kOffenseView && T == 0 && IsOffenseRow(s)) ||
                     (V == kDefenseView && T == 0 && s >= kFirstDefenseRow);
        // Takes back the wrong one of a chosen team's two rows in the team views. In the Players
        // view both stay, below the players.
        if ((V == kOffenseView && s >= kFirstDefenseRow) || (V == kDefenseView && IsOffenseRow(s)))
            taken = false;
        if (!F.empty() && s >= kLastPlayerSlot)
            taken = false;
        // A record without games in this block is left out, so a team that missed the playoffs
        // does not show a row of zeros.
        const CStatLine& block = category == kCatPlayoffs ? r.playoff : r.season;
        if (!taken || block.games == 0)
            return false;
        StatsCells(StatLineCounts(block), s > kLastPlayerSlot, r.injuryGames, cells);
        break;
    }
    case kCatActual:
        // The view is not asked here or under Ratings: these two categories list the same players
        // whichever view button is down.
        if (!(t == T || T == 0) || r.games == 0 || name.empty() || !positionPasses)
            return false;
        StatsCells(r.Counts(kBaseBlock), false, r.injuryGames, cells);
        break;
    case kCatRatings: {
        if (name.empty() || s > kLastPlayerSlot || !(t == T || T == 0) || !positionPasses)
            return false;
        const int gameRatings[8] = {r.outsideOffense, r.drivingOffense, r.postOffense, r.transitionOffense,
                                    r.outsideDefense, r.drivingDefense, r.postDefense, r.transitionDefense};
        // The twelve grades take columns 2 to 13 and the eight game ratings 14 to 21, matching
        // RatingsColumns and RatingsKey.
        for (int i = 0; i < kStatRatingCount; ++i)
            cells[2 + i] = Format("%d", r.ratingGrades[i]);
        for (int i = 0; i < 8; ++i)
            cells[14 + i] = Format("%d", gameRatings[i]);
        break;
    }
    case kCatContracts: {
        // Only the offense rows carry payroll totals, put there by BuildTeamRows.
        const bool offenseRow = IsOffenseRow(s);
        if (offenseRow)
            name = TeamName(s - kLastPlayerSlot);
        if (name.empty())
            return false;
        // A released player has no reportTeam, so the team filter alone would miss him although
        // his pay is part of the total shown. The paying team brings him back, marked as released.
        const int paying = PayingTeam(r, s);
        if (paying > 0)
            name = ReleasedName(name);
        bool taken;
        // With a team chosen this takes its players, its total and those it still pays; the whole
        // league shows players without totals. Team Offense and Team Defense both come to the
        // other branch and show the same payroll rows.
        if (V == kPlayersView)
            taken = T > 0 ? (t == T || s == kLastPlayerSlot + T || paying == T) : s <= kLastPlayerSlot;
        else
            taken = offenseRow && (T == 0 || s == kLastPlayerSlot + T);
        if (!taken || !positionPasses || (!F.empty() && s > kLastPlayerSlot))
            return false;
        // Turns the tenths of a team row back into a decimal: 243 becomes 24.3. A player's age is
        // whole.
        cells[2] = offenseRow ? Format("%.1f", r.age * 0.1) : Format("%d", r.age);
        // Only a player without a year behind him shows "R"; a team average of 0 stays a number.
        cells[3] = offenseRow ? Format("%.1f", r.yearsPro * 0.1) : (r.yearsPro == 0 ? "R" : Format("%d", r.yearsPro));
        for (int k = 0; k < kSeasons; ++k) {
            const int amount = SeasonPay(r, k);
            // Amounts are divided by 100 for display, 1250 becoming 12.50. A season without pay
            // stays blank, which sets it apart from a small salary.
            if (amount != 0)
                cells[4 + k] = Format("%.2f", amount * 0.01);
        }
        break;
    }
    default: return false;
    }
    cells[0] = position;
    cells[1] = name;
    return true;
}

// Rebuilds the list, the row map and the print cache in one pass, so the three always describe the
// same rows. Returns the number of rows listed.
int CStatsRatingsDlg::Fill(int category)
{
    m_list.DeleteAllItems();
    // A shorter list would otherwise leave rows of the former one in the print cache.
    for (auto& row : m_strCells)
        for (auto& cell : row)
            cell.clear();
    const int columns = m_list.GetColumnCount();
    std::vector<std::string> cells;
    int rows = 0;
    for (int k = 0; k < kSlots; ++k) {
        // The records are kept in high-to-low order; low to high only reads them from the back.
        // ComparePlayers places the team rows with this in mind.
        const int p = m_bLowToHigh ? kSlots - 1 - k : k;
        if (!RowCells(category, p, cells))
            continue;
        const int item = m_list.InsertItem(rows, cells[0]);
        for (int c = 1; c < columns && c < kCells; ++c)
            m_list.SetItemText(item, c, cells[size_t(c)]);
        // Holds the place in the array, good only until the next sort, which is why SortPlayers
        // ends by filling the list again.
        m_nRowSlot[rows] = p;
        CachePrintRow(cells, rows);
        ++rows;
    }
    m_nRowCount = rows;
    m_list.FitColumns();
    return rows;
}

int CStatsRatingsDlg::FillSimulatedStats() { return Fill(kCatSimulated); }
int CStatsRatingsDlg::FillSeasonStats() { return Fill(kCatActual); }
int CStatsRatingsDlg::FillRatings() { return Fill(kCatRatings); }
int CStatsRatingsDlg::FillPlayoffStats() { return Fill(kCatPlayoffs); }
int CStatsRatingsDlg::FillContracts() { return Fill(kCatContracts); }

// Expects the columns of m_nCategory to be in place already; ChooseCategory sees to that. Without
// a category it does nothing.
void CStatsRatingsDlg::RefreshView()
{
    switch (m_nCategory) {
    case kCatSimulated: FillSimulatedStats(); break;
    case kCatActual: FillSeasonStats(); break;
    case kCatRatings: FillRatings(); break;
    case kCatPlayoffs: FillPlayoffStats(); break;
    case kCatContracts: FillContracts(); break;
    default: break;
    }
}

// Switches layout, buttons and rows together. m_nCategory also records whether the list has been
// set up, so the tests against kNoCategory come before it is changed.
void CStatsRatingsDlg::ChooseCategory(int category)
{
    if (category == m_nCategory)
        return;
    // The three statistics categories share one set of columns.
    const int set =
        category == kCatRatings ? kRatingsColumns : (category == kCatContracts ? kContractColumns : kStatsColumns);
    if (m_nCategory == kNoCategory)
        SetListAppearance();
    // Changing between Simulated, Actual and Playoffs keeps the columns and only replaces the
    // rows. The first choice builds them in any case.
    if (set != m_nColumnSet || m_nCategory == kNoCategory) {
        m_nColumnSet = set;
        if (set == kRatingsColumns)
            InitRatingsColumns();
        else if (set == kContractColumns)
            InitContractColumns();
        else
            InitStatsColumns();
    }
    m_nCategory = category;
    // Indexed by the category's value, so the order must follow the kCat constants; the first
    // entry only fills the place in front of them.
    static const int kButton[] = {0, kSimulated, kActual, kRatings, kPlayoffs, kContracts};
    for (int c = kCatSimulated; c <= kCatContracts; ++c)
        CheckDlgButton(kButton[c], c == category ? 1 : 0);
    RefreshView();
}

void CStatsRatingsDlg::OnSimulated() { ChooseCategory(kCatSimulated); }
void CStatsRatingsDlg::OnActual() { ChooseCategory(kCatActual); }
void CStatsRatingsDlg::OnPlayoffs() { ChooseCategory(kCatPlayoffs); }
void CStatsRatingsDlg::OnRatings() { ChooseCategory(kCatRatings); }
void CStatsRatingsDlg::OnContracts() { ChooseCategory(kCatContracts); }

void CStatsRatingsDlg::ChooseView(int view)
{
    if (view == m_nView)
        return;
    m_nView = view;
    OnSelchangeTeam();
}

void CStatsRatingsDlg::OnPlayers() { ChooseView(kPlayersView); }
void CStatsRatingsDlg::OnTeamOffense() { ChooseView(kOffenseView); }
void CStatsRatingsDlg::OnTeamDefense() { ChooseView(kDefenseView); }

// Takes the text as the player records spell it, since RowCells compares the whole string. An
// empty text lets every position through.
void CStatsRatingsDlg::ChoosePosition(const char* position)
{
    m_strPosition = position;
    OnSelchangeTeam();
}

void CStatsRatingsDlg::OnAllPlayers() { ChoosePosition(""); }
void CStatsRatingsDlg::OnPointGuards() { ChoosePosition("PG"); }
void CStatsRatingsDlg::OnShootingGuards() { ChoosePosition("SG"); }
void CStatsRatingsDlg::OnSmallForwards() { ChoosePosition("SF"); }
void CStatsRatingsDlg::OnPowerForwards() { ChoosePosition("PF"); }
// The blank is part of the stored position; "C" alone would match nobody.
void CStatsRatingsDlg::OnCenters() { ChoosePosition(" C"); }

// Refills the list as well, so the view and position handlers call it even though the team has not
// changed.
void CStatsRatingsDlg::OnSelchangeTeam()
{
    const int entry = m_cbTeam.GetCurSel();
    // Entry 0 is the league, and a box without a selection gives a negative entry; both mean no
    // team.
    m_nTeam = entry > 0 ? int(m_cbTeam.GetItemData(entry)) : 0;
    // The number indexes the standings, so one outside the teams falls back to the whole league,
    // which has no record to show.
    if (m_nTeam >= 1 && m_nTeam <= kMaxTeams) {
        const CTeamStanding& row = m_standingRows[m_nTeam - 1];
        m_strRecord = Format("%d-%d", row.m_nWins, row.m_nLosses);
    } else {
        m_nTeam = 0;
        m_strRecord.clear();
    }
    SetDlgItemText(kRecord, m_strRecord);
    RefreshView();
}

void CStatsRatingsDlg::ChooseDirection(int lowToHigh)
{
    if (m_bLowToHigh == lowToHigh)
        return;
    // Has to change before SortPlayers runs: ComparePlayers puts the team rows at the end or at
    // the front according to it.
    m_bLowToHigh = lowToHigh;
    OnSelchangeTeam();
    SortPlayers();
}

void CStatsRatingsDlg::OnHighToLow() { ChooseDirection(0); }
void CStatsRatingsDlg::OnLowToHigh() { ChooseDirection(1); }

void CStatsRatingsDlg::OnColumnClick(const fw::Notify& n)
{
    // Kept after the click, so a later change of direction sorts by the same column. It is a
    // number only, and in another category it means whatever stands in that column.
    m_nSortColumn = n.column;
    SortPlayers();
    if (m_list.GetItemCount() > 0) {
        // Item -1 addresses every row; the old selection would otherwise stay on a row that now
        // holds someone else.
        m_list.SetItemState(-1, 0, fw::LVIS_SELECTED);
        m_list.SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_list.EnsureVisible(0);
    }
}

// Tells whether `a` belongs behind `b`. Equal keys give false, so the sort does not swap them and
// its inner loop comes to an end.
bool CStatsRatingsDlg::ComparePlayers(const CPlayer& a, const CPlayer& b) const
{
    if (m_nSortColumn < 0)
        return false;
    SortKey ka, kb;
    bool known;
    switch (m_nCategory) {
    case kCatSimulated:
    case kCatActual:
    case kCatPlayoffs:
        // Both keys must be known; an unknown column leaves the order as it is.
        known = StatsKey(a, m_nCategory, m_nSortColumn, ka) && StatsKey(b, m_nCategory, m_nSortColumn, kb);
        break;
    case kCatRatings: known = RatingsKey(a, m_nSortColumn, ka) && RatingsKey(b, m_nSortColumn, kb); break;
    case kCatContracts: known = ContractsKey(a, m_nSortColumn, ka) && ContractsKey(b, m_nSortColumn, kb); break;
    default: return false;
    }
    const bool result = known && Behind(ka, kb);
    // Team rows stay behind the players they total, in both directions.
    if (m_nCategory == kCatSimulated || m_nCategory == kCatPlayoffs || m_nCategory == kCatContracts) {
        // Fill reads the array backwards for low to high, so there the team rows have to stand in
        // front of the players to appear last on the screen.
        if (IsTeamRow(a) && !IsTeamRow(b))
            return m_bLowToHigh == 0;
        if (!IsTeamRow(a) && IsTeamRow(b))
            return m_bLowToHigh != 0;
    }
    return result;
}

// Sorts all slots, not only the rows on show, so changing the team or position afterwards keeps
// the order.
void CStatsRatingsDlg::SortPlayers()
{
    // The gap passes run over an index, so equal keys end where the passes leave them; the
    // records then move once.
    CPlayer* players = m_leagueData.players.get();
    std::vector<int> order(kSlots);
    std::iota(order.begin(), order.end(), 0);
    // Gaps 4, 2 and 1; the last pass is a plain insertion sort and completes the order. Figures 3,
    // 9, 5, 7 become 5, 9, 3, 7 with gap 2 and 9, 7, 5, 3 with gap 1.
    for (int h = 4; h > 0; h /= 2) {
        for (int i = 0; i < kSlots; ++i) {
            const int x = order[size_t(i)];
            int j = i;
            while (j >= h && ComparePlayers(players[order[size_t(j - h)]], players[x])) {
                order[size_t(j)] = order[size_t(j - h)];
                j -= h;
            }
            order[size_t(j)] = x;
        }
    }
    auto sorted = std::make_unique<CPlayer[]>(kSlots);
    for (int i = 0; i < kSlots; ++i)
        sorted[i] = players[order[size_t(i)]];
    // Replaces the whole array, so pointers and references to the former records, `players`
    // included, must not be used after this.
    m_leagueData.players = std::move(sorted);
    RefreshView();
}

// Translates a list row into the team and slot that the player report expects. It returns false
// for rows without a report, and by then `target` may already hold the player.
bool CStatsRatingsDlg::ReportTargetOfRow(int row, ReportTarget& target) const
{
    // Also covers -1, which a list without a selection gives.
    if (row < 0 || row >= m_nRowCount)
        return false;
    const int p = m_nRowSlot[row];
    if (p < 0 || p >= kSlots)
        return false;
    target.player = m_leagueData.players[p];
    const CPlayer& r = target.player;
    const int s = r.seasonLineIndex;
    const int t = r.reportTeam;
    if (s > kLastReportSlot)
        return false;
    // The slot must lie in the roster block of the player's own team; someone who belongs to the
    // team from outside its block gets no report. Places count from 1: the first slot of team 2 is
    // kRosterPlaces + 1 and gives slot 1.
    if (t >= 1 && t <= kMaxTeams && s > kRosterPlaces * (t - 1) && s <= kRosterPlaces * t) {
        target.teamIndex = t - 1;
        target.slot = s - kRosterPlaces * (t - 1);
    } else if (t == 0 && s >= kFirstFreeAgent && s <= kLastStoredFreeAgent) {
        // The index behind the last team stands for the players without one, whose slots are
        // counted from the end of the rosters.
        target.teamIndex = kMaxTeams;
        target.slot = s - kLastRostered;
    } else {
        return false;
    }
    // Only 1 to kMaxTeams or 0 get this far, so the index is within the names.
    const std::string team = t >= 1 ? m_strTeams[t - 1] : m_strLeague;
    target.caption = r.position + " " + r.fullName + " - " + team;
    return true;
}

void CStatsRatingsDlg::OnDblclkPlayer()
{
    ReportTarget target;
    if (!m_pDoc || !ReportTargetOfRow(m_list.GetSelectionMark(), target))
        return;
    OpenPlayerReport(this, *m_pDoc, target.player, target.teamIndex, target.slot, {}, target.caption);
}

// Row 0 holds the statistics headings, 1 the ratings and 2 the contracts; OnPrint picks by these
// numbers. The contract years come from m_nYear, which must be set before the dialog opens.
void CStatsRatingsDlg::InitPrintHeadings()
{
    for (auto& row : m_strHeadings)
        for (auto& cell : row)
            cell.clear();
    for (size_t c = 0; c < StatsColumns().size(); ++c)
        m_strHeadings[0][c] = StatsColumns()[c].heading;
    for (size_t c = 0; c < RatingsColumns().size(); ++c)
        m_strHeadings[1][c] = RatingsColumns()[c].heading;
    const std::vector<std::string> contract = ContractHeadings(m_nYear);
    for (size_t c = 0; c < contract.size(); ++c)
        m_strHeadings[2][c] = contract[c];
}

// Rows beyond the cache are shown in the list but not kept for printing.
void CStatsRatingsDlg::CachePrintRow(const std::vector<std::string>& cells, int row)
{
    if (row < 0 || row >= kPrintRows)
        return;
    for (int c = 0; c < kPrintCells && c < int(cells.size()); ++c)
        m_strCells[row][c] = cells[size_t(c)];
}

// Prints the cached rows, so the page shows the team, filter and order on the screen. The layout
// is measured before anything but the title is drawn, because the font may have to shrink.
void CStatsRatingsDlg::OnPrint()
{
    std::unique_ptr<fw::PrinterDC> dc = StartPrintJob("Simulated Stats");
    if (!dc)
        return;
    fw::Font font;
    font.Create("Courier New", 20, 100, kStatsRatingsVariablePitchModern);
    // Remembered so that the font can be taken out of the device before it is deleted; GDI does
    // not delete a font that is still selected.
    const fw::Font* previous = dc->SelectObject(&font);

    const char* suffix = " Season Stats";
    int headings = 0;
    switch (m_nCategory) {
    case kCatActual: suffix = " Actual Stats"; break;
    case kCatRatings:
        suffix = " Ratings";
        headings = 1;
        break;
    case kCatPlayoffs: suffix = " Playoff Stats"; break;
    case kCatContracts:
        suffix = " Contracts";
        headings = 2;
        break;
    default: break;
    }
    const int entry = m_cbTeam.GetCurSel();
    dc->TextOut(-900, 1000, (entry >= 0 ? m_cbTeam.GetLBText(entry) : m_strLeague) + suffix);

    // One page holds kPrintedRows at most; further rows of a long list are left off.
    const int rows = std::min(m_nRowCount, kPrintedRows);
    // The headings are measured together with the rows, as they can be wider than the figures
    // under them.
    std::vector<const std::string*> printed{m_strHeadings[headings]};
    for (int r = 0; r < rows; ++r)
        printed.push_back(m_strCells[r]);
    // The name column takes the room its longest name needs (a team's opponents, a released
    // player), the figures moving right; a page too narrow for that takes a smaller font, and
    // below the smallest the names are cut, with the mark.
    constexpr int kGap = 10;
    constexpr int kNameX = -850;
    constexpr int kFiguresX = -650;  // with names of the usual length
    constexpr int kSmallestHeight = 14;
    // Columns stand 65 units apart; column 2 falls on 65 * 2 - 780 = -650, which is kFiguresX.
    auto figureX = [](int i, int shift) { return 65 * i - 780 + shift; };
    int shift = 0;
    // Tries heights from 20 down to 14. The test against the smallest height guarantees an end
    // even when nothing fits.
    for (int height = 20;; --height) {
        int widestName = 0;
        int figuresEnd = kFiguresX;
        for (const std::string* cells : printed) {
            widestName = std::max(widestName, dc->GetTextExtent(cells[1]).cx);
            for (int i = 2; i < kPrintCells; ++i)
                if (!cells[i].empty())
                    figuresEnd = std::max(figuresEnd, figureX(i, 0) + dc->GetTextExtent(cells[i]).cx);
        }
        // Names up to 190 units wide need no shift: -850 + 190 + 10 is -650. One of 230 moves the
        // figures by 40.
        shift = std::max(0, kNameX + widestName + kGap - kFiguresX);
        if (figuresEnd + shift <= kLinePrintRight || height == kSmallestHeight) {
            // Changes nothing when the row fits. At the smallest height it limits the shift to the
            // room left on the right, so the names are cut and not the figures.
            shift = std::min(shift, std::max(0, kLinePrintRight - figuresEnd));
            break;
        }
        // The device must let go of the font before it is deleted and made anew.
        dc->SelectObject(previous);
        font.DeleteObject();
        font.Create("Courier New", height - 1, 100, kStatsRatingsVariablePitchModern);
        dc->SelectObject(&font);
    }
    auto cellX = [&](int i) { return i == 0 ? -900 : (i == 1 ? kNameX : figureX(i, shift)); };
    std::vector<PrintColumn> columns(kPrintCells);
    for (int i = 0; i < kPrintCells; ++i) {
        columns[size_t(i)].left = cellX(i);
        // Each cell ends a gap before the next one begins, which is where a long name is cut.
        if (i + 1 < kPrintCells)
            columns[size_t(i)].right = cellX(i + 1) - kGap;
    }
    auto printRow = [&](int y, const std::string* cells) {
        PrintTableRow(*dc, y, columns, std::span(cells, size_t(kPrintCells)));
    };
    printRow(950, m_strHeadings[headings]);
    // Rows go down the page in steps of 35: the first at 900, the eleventh at 550.
    for (int r = 0; r < rows; ++r)
        printRow(900 - 35 * r, m_strCells[r]);

    // `font` is destroyed before `dc`, being declared later, so it has to be out of the device by
    // then.
    dc->SelectObject(previous);
    dc->EndPage();
    dc->EndDoc();
}

// Gives the dialog all it needs before DoModal, because OnInitDialog already reads the league
// data, scouts, team names and first team.
void CKorView::OnStatsRatings()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    auto dlg = std::make_unique<CStatsRatingsDlg>();
    dlg->m_bCareerLeague = doc->m_bCareerLeague;
    dlg->m_nFirstView = doc->PlayoffFiguresShown() ? 2 : 1;
    dlg->m_nYear = doc->m_nSeasonYear;
    dlg->m_strLeague = doc->GetLeagueName();
    dlg->m_strFolder = doc->m_strDataFolder;
    dlg->m_pDoc = doc;

    // The standings as the schedule file has them now.
    try {
        // Comes before the loop that takes over the standings, so the dialog gets the fresh ones.
        // A file error is not shown to the user.
        doc->LoadLeagueStructure(doc->m_strDataFolder, doc->GetLeagueName());
    } catch (const CFileException&) {
        // No schedule to read: the rows the document holds.
    }

    const int scouting = doc->m_nScoutingTeam;
    for (int t = 0; t < kTeamTableSize; ++t) {
        dlg->m_standingRows[t] = doc->m_pStandings[t];
        // When one team scouts for everyone its scout is used for every entry: with scouting team
        // 3 each t gets m_pScouts[2]. Any number outside the teams leaves each team its own.
        dlg->m_scouts[t] = doc->m_pScouts[scouting >= 1 && scouting <= kMaxTeams ? scouting - 1 : t];
        dlg->m_strTeams[t] = doc->m_strTeamNames[t];
    }
    dlg->m_leagueData = doc->m_League;
    // Works on the dialog's league data and so has to follow the assignment above; the rosters
    // must be in place before the dialog numbers the slots.
    TakeComingSeasonRosters(dlg->m_leagueData, doc->m_strDataFolder, doc->GetLeagueName(), doc->m_stage,
                            doc->m_bFreeAgency != 0);
    // Has to run first, as it determines the member read on the next line.
    doc->FindFirstHumanTeam();
    dlg->m_nFirstTeam = doc->m_nFirstHumanTeam;
    dlg->DoModal();
    if (doc->m_pPlayButton)
        doc->m_pPlayButton->SetFocus();
}

void CKorView::OnStatsRatingsButton() { OnStatsRatings(); }

const fw::HandlerTable& CKorView::StatsRatingsHandlers()
{
    // The button is entered for both Clicked and Command, so it works whichever of the two
    // arrives. The table is static because a reference to it is returned.
    static const fw::Handlers<CKorView> kStatsRatingsHandlers{
        {ID_ROSTERS_STATS_RATINGS, fw::Command, &CKorView::OnStatsRatings},
        {kStatsRatings, fw::Clicked, &CKorView::OnStatsRatingsButton},
        {kStatsRatings, fw::Command, &CKorView::OnStatsRatingsButton},
    };
    return kStatsRatingsHandlers;
}
