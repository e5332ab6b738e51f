/*
 * Turns the player lines, scores and names that the opener puts into the dialog's members into
 * three lists: the box score of one side at a time, points by period and team shooting. Slots 1 to
 * 15 belong to the visitors and 16 to 30 to the home side, the last of each being the team's
 * totals. OnInitDialog lets InitLists prepare the columns and running scores before the fill
 * methods use them. FillBox then records which team and slots are shown and the texts of each row,
 * so sorting, double clicks and printing depend on the box filled last.
 */
#include "game/GameStatsDlg.h"

#include "framework/DC.h"
#include "game/GameLogs.h"
#include "game/GamePlayByPlayDlg.h"
#include "platform/Format.h"
#include "reports/PlayerReport.h"
#include "view/Printing.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Given to each list both as its background and as its text background, so that cells with text do
// not stand out from the empty area.
constexpr fw::Color kGameStatsListColor = fw::Rgb(253, 236, 170);

// InitLists hands the two radio buttons to CheckRadioButton as a range, so their ids must stay
// next to each other.
const fw::DialogTemplate kGameStatsTemplate{
    CGameStatsDlg::kTemplateId,
    "Game Statistics",
    {565, 376},
    {"Arial", 7},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::PushButton, CGameStatsDlg::kVisitor, 7, 7, 144, 14, "&Visitor", fw::kTabStop},
        {fw::PushButton, CGameStatsDlg::kHome, 155, 7, 166, 14, "&Home", fw::kTabStop},
        {fw::PushButton, CGameStatsDlg::kPlayByPlay, 326, 7, 60, 14, "&Play by Play", fw::kTabStop},
        {fw::PushButton, CGameStatsDlg::kPrint, 391, 7, 50, 14, "Print", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 508, 7, 50, 14, "&Exit", fw::kDefault | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 26, 551, 222, "Double Click for Player Reports"},
        {fw::ListView, CGameStatsDlg::kBox, 13, 38, 539, 204, "",
         fw::kSingleSel | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 252, 387, 118, "Scoring"},
        {fw::ListView, CGameStatsDlg::kScoring, 13, 264, 279, 48, "", fw::kSingleSel | fw::kBorder | fw::kTabStop},
        {fw::RadioButton, CGameStatsDlg::kByQuarter, 301, 270, 80, 10, "by quarter", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CGameStatsDlg::kCumulative, 301, 286, 80, 10, "cumulative"},
        {fw::ListView, CGameStatsDlg::kShooting, 13, 317, 234, 48, "",
         fw::kSingleSel | fw::kBorder | fw::kHScroll | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 414, 268, 45, 9, "Attendance:"},
        {fw::EditBox, CGameStatsDlg::kAttendance, 462, 266, 60, 12, "", fw::kReadOnly | fw::kBorder},
        {fw::StaticText, fw::IDC_STATIC, 414, 286, 45, 9, "Capacity:"},
        {fw::EditBox, CGameStatsDlg::kCapacity, 462, 284, 60, 12, "", fw::kReadOnly | fw::kBorder},
    }};

// The team and radio buttons go straight to fill methods that rebuild a list from the members, so
// a repeated click just gives the same rows again.
const fw::Handlers<CGameStatsDlg> kGameStatsHandlers{
    {CGameStatsDlg::kVisitor, fw::Clicked, &CGameStatsDlg::FillVisitorBox},
    {CGameStatsDlg::kHome, fw::Clicked, &CGameStatsDlg::FillHomeBox},
    {CGameStatsDlg::kPlayByPlay, fw::Clicked, &CGameStatsDlg::OnPlayByPlay},
    {CGameStatsDlg::kPrint, fw::Clicked, &CGameStatsDlg::OnPrint},
    {CGameStatsDlg::kByQuarter, fw::Clicked, &CGameStatsDlg::FillScoringByQuarter},
    {CGameStatsDlg::kCumulative, fw::Clicked, &CGameStatsDlg::FillScoringCumulative},
    {CGameStatsDlg::kBox, fw::ItemDoubleClick, &CGameStatsDlg::OnDblclkBox},
    {CGameStatsDlg::kBox, fw::ColumnClick, &CGameStatsDlg::OnColumnClickBox},
};

// The letters of the printed figures' fields, a blank before each figure included: "min" to
// "pts", then "true".
constexpr int kPrintFields[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6};
// The name column holds at least this many letters, as long names widen it.
constexpr int kPrintNameLetters = 16;

// Twos and threes are counted apart: 5 twos and 3 threes make 8 field goals, and Points values
// them at 10 + 9.
int FieldGoalsMade(const CPlayerGameLine& l) { return l.twosMade + l.threesMade; }
int FieldGoalsAttempted(const CPlayerGameLine& l) { return l.twosAttempted + l.threesAttempted; }
// Rounds to the nearest minute, the exact half going down: 30 seconds give 59 / 60 = 0, 31 give 60
// / 60 = 1.
int Minutes(const CPlayerGameLine& l) { return (l.seconds + 29) / 60; }

// The box's figures from "fgm" to "pts", in column order.
std::vector<int> BoxFigures(const CPlayerGameLine& l)
{
    // These 14 entries must keep the order of the headings in kBoxHeads and PrintHeading.
    // OnColumnClickBox finds a figure as column - 3, so "fgm" in column 3 is entry 0 and "pts" in
    // column 16 is entry 13.
    return {FieldGoalsMade(l),
            FieldGoalsAttempted(l),
            l.threesMade,
            l.threesAttempted,
            l.freeThrowsMade,
            l.freeThrowsAttempted,
            l.offensiveRebounds,
            l.offensiveRebounds + l.defensiveRebounds,
            l.assists,
            l.steals,
            l.turnovers,
            l.blocks,
            l.fouls,
            CGameStatsDlg::Points(l)};
}

struct Column {
    const char* heading;
    int width;
};

}  // namespace

CGameStatsDlg::CGameStatsDlg() : fw::Dialog(kGameStatsTemplate, kGameStatsHandlers, kHelpTopic) { UseReportColors(); }

int CGameStatsDlg::Points(const CPlayerGameLine& l) { return l.freeThrowsMade + 3 * l.threesMade + 2 * l.twosMade; }

// The last term takes off the league's value for the same share of 48 minutes, so a player whose
// other terms just equal that share rates 0. Taken together, the free throw terms make a hit worth
// 1/2 and a miss -1/3; a missed field goal costs 2/3.
double CGameStatsDlg::TrueValue(const CPlayerGameLine& l, int minutes, double leagueValue48)
{
    const double fgm = FieldGoalsMade(l);
    const double fga = FieldGoalsAttempted(l);
    const double fta = l.freeThrowsAttempted;
    const double ftm = l.freeThrowsMade;
    // A league without a value per 48 minutes (no roster file) rates without that term.
    const double league = std::isfinite(leagueValue48) ? leagueValue48 : 0.0;
    // Example: 8 of 15 field goals with 3 threes, 4 of 5 free throws, 1 offensive and 5 defensive
    // rebounds, 2 steals, 3 turnovers, 1 block and 5 assists come to 14.33. In 36 minutes with a
    // league value of 12, 0.75 * 12 = 9 goes off, which leaves 5.33.
    return fgm + l.threesMade - (2.0 / 3.0) * (fga - fgm) + ftm - 0.5 * fta + (1.0 / 6.0) * (fta - ftm) +
           (2.0 / 3.0) * l.offensiveRebounds + (1.0 / 3.0) * l.defensiveRebounds + l.steals - l.turnovers + l.blocks +
           0.8 * l.assists - (minutes / 48.0) * league;
}

// Gives 16 texts, one for each column from kColMin to kColTrue and one for each entry of
// kPrintFields, so a figure added here needs a place in those too.
std::vector<std::string> CGameStatsDlg::BoxTexts(const CPlayerGameLine& line, bool totals, double leagueValue48,
                                                 int minutes)
{
    std::vector<std::string> texts{totals ? std::string() : std::to_string(minutes)};
    for (int figure : BoxFigures(line))
        texts.push_back(std::to_string(figure));
    texts.push_back(Format("%.1f", TrueValue(line, minutes, leagueValue48)));
    return texts;
}

std::string CGameStatsDlg::Percent(int made, int attempted)
{
    // The 100.0 makes this a floating division: 1 of 3 gives "33.33", where whole numbers would
    // lose the fraction.
    return Format("%.2f", attempted > 0 ? 100.0 * made / attempted : 0.0);
}

std::string CGameStatsDlg::TeamButtonText(int side) const
{
    const int team = side == 1 ? m_nVisitorTeam : m_nHomeTeam;
    // A team number outside the table falls back to row 0, so that the array is not read past its
    // ends.
    const CTeamStanding& row = m_standingRows[team >= 0 && team < kTeamTableSize ? team : 0];
    // The points come from the totals line and not from m_nScore, so the caption agrees with "pts"
    // in the box's last row.
    return Format("%s(%d-%d) %d", (side == 1 ? m_strVisitorName : m_strHomeName).c_str(), row.m_nWins, row.m_nLosses,
                  Points(m_lines[side == 1 ? 15 : 30]));
}

void CGameStatsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kBox, m_listBox);
    dx.Control(kScoring, m_listScoring);
    dx.Control(kShooting, m_listShooting);
}

bool CGameStatsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // Has to come before the fills: they write into the columns inserted here, and FillScoring
    // reads the m_cumScore worked out here.
    InitLists();
    FillScoringByQuarter();
    // The dialog opens on the home side's box; this also sets m_nShownTeam and the row map that
    // sorting and double clicks need.
    FillHomeBox();
    FillTeamShooting();
    SetDlgItemText(kVisitor, TeamButtonText(1));
    SetDlgItemText(kHome, TeamButtonText(2));
    // Shown only: the boxes are read-only and never read back, so no figure can hold the
    // dialog open.
    SetDlgItemText(kAttendance, std::to_string(m_nAttendance));
    SetDlgItemText(kCapacity, std::to_string(m_nCapacity));
    return true;
}

void CGameStatsDlg::InitLists()
{
    m_nSortColumn = 0;
    CheckRadioButton(kByQuarter, kCumulative, kByQuarter);
    static const Column kBoxHeads[] = {{"pos", 28}, {"player", 92}, {"min", 28}, {"fgm", 30}, {"fga", 28},
                                       {"tgm", 28}, {"tga", 28},    {"ftm", 28}, {"fta", 28}, {"orb", 28},
                                       {"reb", 28}, {"ast", 28},    {"stl", 28}, {"to", 28},  {"blk", 28},
                                       {"pf", 28},  {"pts", 28},    {"true", 33}};
    static const Column kScoringHeads[] = {{"team", 60}, {"1", 30}, {"2", 30}, {"3", 30},
                                           {"4", 30},    {"", 30},  {"T", 30}};
    static const Column kShootingHeads[] = {{"team", 60}, {"fg%", 45}, {"tfg%", 45}, {"ft%", 45}};
    auto setUp = [](CFullRowListCtrl& list, const Column* heads, size_t count) {
        list.SetBkColor(kGameStatsListColor);
        list.SetTextBkColor(kGameStatsListColor);
        list.SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
        // Old columns go first, so that a list ends up with just the columns of its table.
        while (list.GetColumnCount() > 0)
            list.DeleteColumn(0);
        for (size_t c = 0; c < count; ++c)
            list.InsertColumn(static_cast<int>(c), heads[c].heading, fw::LVCFMT_LEFT, heads[c].width);
    };
    setUp(m_listBox, kBoxHeads, std::size(kBoxHeads));
    setUp(m_listScoring, kScoringHeads, std::size(kScoringHeads));
    setUp(m_listShooting, kShootingHeads, std::size(kShootingHeads));

    for (int side = 1; side <= 2; ++side) {
        m_cumScore[side][0] = 0;
        // Running totals: periods of 25, 22, 30 and 18 points give 25, 47, 77 and 95, and 10 in
        // overtime give 105. Entry 0 stays 0, so the first period needs no special case here or in
        // FillScoring.
        for (int k = 1; k <= 5; ++k)
            m_cumScore[side][k] = m_cumScore[side][k - 1] + m_lineScore[side][k];
        // No overtime points: the overtime column stays empty.
        if (m_cumScore[side][5] == m_cumScore[side][4])
            m_cumScore[side][5] = 0;
    }
}

std::vector<std::string> CGameStatsDlg::PrintHeading()
{
    return {"Name", "min", "fgm", "fga", "3gm", "3ga", "ftm", "fta", "orb",
            "reb",  "ast", "stl", "to",  "blk", "pf",  "pts", "true"};
}

// Gathers the names of both sides, so that the one table OnPrint builds from them fits both boxes.
std::vector<std::string> CGameStatsDlg::PrintNames() const
{
    std::vector<std::string> names{m_strVisitorName, m_strHomeName};
    for (int p = 1; p <= 30; ++p)
        names.push_back(m_players[p].GetName());
    return names;
}

void CGameStatsDlg::FillVisitorBox() { FillBox(1); }

void CGameStatsDlg::FillHomeBox() { FillBox(2); }

void CGameStatsDlg::FillBox(int side)
{
    m_nShownTeam = side == 1 ? m_nVisitorTeam : m_nHomeTeam;
    // Rows not filled below must stand for slot 0, which OnDblclkBox takes as no player; otherwise
    // they would keep slots of the box shown before.
    std::fill(std::begin(m_nRowPlayer), std::end(m_nRowPlayer), 0);
    m_listBox.DeleteAllItems();
    const int first = side == 1 ? 1 : 16;
    const int totals = side == 1 ? 15 : 30;
    // The team has played the minutes its players have, 240 only once a game is over; each
    // player's are rounded so that they add up to it.
    std::vector<int> seconds;
    // Unnamed slots get an entry too, which keeps minutes[p - first] in step with the slots.
    for (int p = first; p < totals; ++p)
        seconds.push_back(m_lines[p].seconds);
    const std::vector<int> minutes = SideMinutes(seconds);
    int teamMinutes = 0;
    for (int m : minutes)
        teamMinutes += m;
    int row = 0;
    for (int p = first; p <= totals; ++p) {
        // Never wipes a row already filled: row is at most p - first, so the filled rows lie below
        // this index. Skipped slots thus leave their empty rows at the end.
        m_printRows[p - first].clear();
        const bool isTotals = p == totals;
        const std::string name = isTotals ? (side == 1 ? m_strVisitorName : m_strHomeName) : m_players[p].GetName();
        // The 13th and 14th players sit out every game.
        if (name.empty() || p - first == 12 || p - first == 13)
            continue;
        const std::vector<std::string> texts =
            BoxTexts(m_lines[p], isTotals, m_dLeagueValue48, isTotals ? teamMinutes : minutes[size_t(p - first)]);
        const int item = m_listBox.InsertItem(row, m_players[p].GetPosition());
        m_listBox.SetItemText(item, kColPlayer, name);
        for (size_t t = 0; t < texts.size(); ++t)
            m_listBox.SetItemText(item, kColMin + static_cast<int>(t), texts[t]);
        // The name and the 16 texts match the 17 headings of PrintHeading; the position is shown
        // on screen but not printed.
        m_printRows[row] = {name};
        m_printRows[row].insert(m_printRows[row].end(), texts.begin(), texts.end());
        m_nRowPlayer[row] = p;
        ++row;
    }
    if (row > 0)
        m_listBox.SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
    m_listBox.FitColumns();
}

// Example: in period 3 with 62 points, after quarters of 25 and 22, the quarters read 25, 22 and
// 62 - 47 = 15. Cumulative, they read 25, 47 and 62, and the later periods stay blank.
void CGameStatsDlg::FillScoring(bool cumulative)
{
    m_listScoring.DeleteAllItems();
    for (int side = 1; side <= 2; ++side) {
        const int item = m_listScoring.InsertItem(side - 1, side == 1 ? m_strVisitorName : m_strHomeName);
        for (int j = 1; j <= 5; ++j) {
            int value = m_lineScore[side][j];
            bool empty = false;
            if (!cumulative) {
                if (j == m_nPeriod)
                    value = m_nScore[side] - m_cumScore[side][j - 1];  // this period so far
            } else if (j == m_nPeriod && j < 5) {
                value = m_nScore[side];
            } else if (j > m_nPeriod) {
                empty = true;
            } else {
                value = m_cumScore[side][j];
            }
            // Zeros are left blank, which also keeps periods without points yet empty in the view
            // by quarter; the total in column 6 is written even when it is 0.
            m_listScoring.SetItemText(item, j, empty || value == 0 ? std::string() : std::to_string(value));
        }
        m_listScoring.SetItemText(item, 6, std::to_string(m_nScore[side]));
    }
    m_listScoring.FitColumns();
}

void CGameStatsDlg::FillScoringByQuarter() { FillScoring(false); }

void CGameStatsDlg::FillScoringCumulative() { FillScoring(true); }

void CGameStatsDlg::FillTeamShooting()
{
    m_listShooting.DeleteAllItems();
    for (int side = 1; side <= 2; ++side) {
        const CPlayerGameLine& l = m_lines[side == 1 ? 15 : 30];
        const int item = m_listShooting.InsertItem(side - 1, side == 1 ? m_strVisitorName : m_strHomeName);
        m_listShooting.SetItemText(item, 1, Percent(FieldGoalsMade(l), FieldGoalsAttempted(l)));
        m_listShooting.SetItemText(item, 2, Percent(l.threesMade, l.threesAttempted));
        m_listShooting.SetItemText(item, 3, Percent(l.freeThrowsMade, l.freeThrowsAttempted));
    }
    m_listShooting.FitColumns();
}

// Sorts the shown side's players by reordering the dialog's own slots, then rebuilds the box from
// them. The order therefore lasts when the user changes teams, and the printout follows it.
void CGameStatsDlg::OnColumnClickBox(const fw::Notify& n)
{
    // The figures are looked up by column - 3 further down, so a column outside the box must stop
    // here.
    if (n.column < 0 || n.column >= kBoxColumns)
        return;
    m_nSortColumn = n.column;
    const bool visitor = m_nShownTeam == m_nVisitorTeam;
    const int first = visitor ? 1 : 16;
    std::vector<int> slots;
    // Only the named ones among the first 12 slots take part. Empty slots and the totals keep
    // their places: with slot 3 unnamed, the sorted players go back to 1, 2, 4 and so on.
    for (int p = first; p < first + 12; ++p)
        if (!m_players[p].GetName().empty())
            slots.push_back(p);
    struct Entry {
        CPlayer player;
        CPlayerGameLine line;
    };
    // Sorted as copies, since writing back slot by slot would otherwise overwrite players not yet
    // moved.
    std::vector<Entry> entries;
    for (int p : slots)
        entries.push_back({m_players[p], m_lines[p]});
    // Texts ascending, figures descending.
    const int column = m_nSortColumn;
    auto before = [column, this](const Entry& a, const Entry& b) {
        switch (column) {
        case kColPos: return a.player.GetPosition() < b.player.GetPosition();
        case kColPlayer: return a.player.GetName() < b.player.GetName();
        // Compares seconds, so players with the same shown minutes can still be told apart.
        case kColMin: return a.line.seconds > b.line.seconds;
        // TrueValue drops a league value that is not finite; a NaN here would leave the sort
        // without a consistent order.
        case kColTrue:
            return TrueValue(a.line, Minutes(a.line), m_dLeagueValue48) >
                   TrueValue(b.line, Minutes(b.line), m_dLeagueValue48);
        default: return BoxFigures(a.line)[column - 3] > BoxFigures(b.line)[column - 3];
        }
    };
    // Equal entries keep their former order: sorting by "pts" and then by "pos" lists each
    // position by points.
    std::stable_sort(entries.begin(), entries.end(), before);
    for (size_t i = 0; i < slots.size(); ++i) {
        // A player and his line must move together, as the slot number is all that links them.
        m_players[slots[i]] = entries[i].player;
        m_lines[slots[i]] = entries[i].line;
    }
    FillBox(visitor ? 1 : 2);
}

void CGameStatsDlg::OnDblclkBox()
{
    const int row = m_listBox.GetNextItem(-1, fw::LVIS_SELECTED);
    if (!m_pDoc || row < 0 || row >= int(std::size(m_nRowPlayer)))
        return;
    // The row number alone does not give the slot, because FillBox skips unnamed ones: with slot 2
    // empty, row 1 of the visitors is slot 3.
    const int slot = m_nRowPlayer[row];
    // The totals rows stand for the teams, not for a player.
    if (slot <= 0 || slot == 15 || slot == 30)
        return;
    const CPlayer& player = m_players[slot];
    if (player.GetPosition().empty())
        return;
    // Slot 0: the game's lists leave the injury to the current season's lists.
    OpenPlayerReport(this, *m_pDoc, player, m_nShownTeam, 0, {}, player.GetPosition() + " " + player.GetName());
}

void CGameStatsDlg::OnPlayByPlay()
{
    auto dlg = std::make_unique<CGamePlayByPlayDlg>();
    // Keeps the copy inside the array's 400 lines; with m_nLastLine at -1 nothing is copied and
    // the dialog opens all the same.
    const int last = std::min(m_nLastLine, kLogLines - 1);
    for (int i = 0; i <= last; ++i)
        dlg->m_strPlayByPlay[i] = m_strPlayByPlay[i];
    dlg->DoModal();
}

void CGameStatsDlg::OnPrint()
{
    std::unique_ptr<fw::PrinterDC> dc = StartPrintJob("Game Stats");
    // Without a printer context nothing has been refilled yet, so the box on screen stays as it
    // was.
    if (!dc)
        return;
    const LinePrintTable table(*dc, PrintNames(), kPrintNameLetters, kPrintFields);
    // Both boxes pass through m_printRows, so the visitors' rows must be printed before
    // FillHomeBox replaces them.
    FillVisitorBox();
    dc->TextOut(kLinePrintLeft, 1000, m_strVisitorName + " vs " + m_strHomeName + " Game Stats");
    table.PrintRow(900, PrintHeading(), kPrintFields);
    // Heights fall down the page: the visitors' 15 rows run from 800 to 100, the home heading
    // stands at 0 and its rows run from -100 to -800.
    for (int i = 0; i < 15; ++i)
        table.PrintRow(800 - 50 * i, m_printRows[i], kPrintFields);
    // Comes last, so the list shows the home box after printing, whichever side was shown before.
    FillHomeBox();
    table.PrintRow(0, PrintHeading(), kPrintFields);
    for (int i = 0; i < 15; ++i)
        table.PrintRow(-100 - 50 * i, m_printRows[i], kPrintFields);
    dc->EndPage();
    dc->EndDoc();
}
