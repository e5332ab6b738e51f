/*
 * Shows the season finances of the league's teams in a sortable list and lets prices be changed,
 * working throughout on copies of the document's records. The document stamps each copy with its
 * slot in figures[0], runs the dialog, and takes the records back only after OK. Inside,
 * m_nSelectedRow ties the parts together: it picks the record whose prices, controller and details
 * are shown, and the record 100 places further on holds the same team's last season. Sorting moves
 * the records themselves, so the stamped slot is what finds a team's controller and restores slot
 * order before the franchise file is written.
 */
#include "franchise/BudgetSheetDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/LeagueFile.h"
#include "franchise/CityProfileDlg.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "view/KorView.h"

#include <algorithm>
#include <utility>

namespace {

using T = CTeam;
namespace fr = franchise_report;

// The template describes the editable form; OnInitDialog hides OK and renames Cancel when prices
// can't be set. The four View buttons need consecutive ids, because CheckRadioButton is given only
// the first and the last. The Team Control list holds a single line and acts as a switch:
// selecting it runs OnControlToggle.
const fw::DialogTemplate kBudgetSheetTemplate{
    CBudgetSheetDlg::kTemplateId,
    "Budget Sheet",
    {470, 300},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 3, 456, 168, "Select Team and Double Click for City Profiles"},
        {fw::ListView, CBudgetSheetDlg::kTeamList, 13, 13, 444, 152, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder | fw::kTabStop},
        {fw::ListView, CBudgetSheetDlg::kDetailList, 7, 176, 186, 118, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::GroupBox, fw::IDC_STATIC, 200, 176, 74, 62, "View"},
        {fw::RadioButton, CBudgetSheetDlg::kExpenses, 206, 187, 64, 10, "Expenses", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CBudgetSheetDlg::kRevenues, 206, 199, 64, 10, "Revenues"},
        {fw::RadioButton, CBudgetSheetDlg::kAttendance, 206, 211, 64, 10, "Attendance"},
        {fw::RadioButton, CBudgetSheetDlg::kCityAttributes, 206, 223, 64, 10, "City Attributes"},
        {fw::GroupBox, fw::IDC_STATIC, 200, 242, 74, 30, "Team Control"},
        {fw::ListBoxCtl, CBudgetSheetDlg::kControlList, 206, 253, 62, 13, "", fw::kBorder | fw::kNotify | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 281, 176, 182, 62, "Prices"},
        {fw::StaticText, fw::IDC_STATIC, 288, 190, 52, 9, "Ticket Price"},
        {fw::EditBox, CBudgetSheetDlg::kTicketPrice, 342, 188, 30, 12, "", fw::kBorder | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 378, 190, 44, 9, "Suite Price"},
        {fw::EditBox, CBudgetSheetDlg::kSuitePrice, 424, 188, 32, 12, "", fw::kBorder | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 288, 214, 52, 9, "Club Seat Price"},
        {fw::EditBox, CBudgetSheetDlg::kClubSeatPrice, 342, 212, 30, 12, "", fw::kBorder | fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 378, 210, 44, 18, "Concession Price"},
        {fw::EditBox, CBudgetSheetDlg::kConcessionPrice, 424, 212, 32, 12, "", fw::kBorder | fw::kTabStop},
        // The season's spending, not the payroll of the contracts to come that the contract,
        // trade and free agency windows count.
        {fw::StaticText, CBudgetSheetDlg::kSalaryNote, 281, 243, 182, 26,
         "salary, salaries: paid out over the season played (so far). The payroll to come: Contracts "
         "in Stats/Ratings."},
        {fw::PushButton, fw::IDOK, 330, 276, 60, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 400, 276, 60, 14, "Cancel", fw::kTabStop},
    }};

// The price edits have no handler here. What is typed in them is read by StorePrices, when a list
// row is clicked and on OK.
const fw::Handlers<CBudgetSheetDlg> kBudgetSheetHandlers{
    {CBudgetSheetDlg::kExpenses, fw::Clicked, &CBudgetSheetDlg::OnExpenses},
    {CBudgetSheetDlg::kRevenues, fw::Clicked, &CBudgetSheetDlg::OnRevenues},
    {CBudgetSheetDlg::kAttendance, fw::Clicked, &CBudgetSheetDlg::OnAttendance},
    {CBudgetSheetDlg::kCityAttributes, fw::Clicked, &CBudgetSheetDlg::OnCityAttributes},
    {CBudgetSheetDlg::kTeamList, fw::ItemClick, &CBudgetSheetDlg::OnListClick},
    {CBudgetSheetDlg::kTeamList, fw::ItemDoubleClick, &CBudgetSheetDlg::OnListDoubleClick},
    {CBudgetSheetDlg::kTeamList, fw::ColumnClick, &CBudgetSheetDlg::OnColumnClick},
    {CBudgetSheetDlg::kControlList, fw::SelChange, &CBudgetSheetDlg::OnControlToggle},
};

constexpr fw::Color kBudgetSheetListColor = fw::Rgb(253, 236, 170);
// Used only to enable or disable the edits together. The order differs from that of m_nShown (club
// seats before concessions here), so one must not be indexed by the other.
constexpr int kPriceEdits[] = {CBudgetSheetDlg::kTicketPrice, CBudgetSheetDlg::kSuitePrice,
                               CBudgetSheetDlg::kClubSeatPrice, CBudgetSheetDlg::kConcessionPrice};

// Line constants such as kTotPayroll count from the start of the season block and need kTotSeason
// added. kTotSeasonRevenue is already a full index and is read without this helper.
double Season(const CTeam& t, int line) { return t.seasonTotals[line + T::kTotSeason]; }

// A column's figure: what it shows and what it sorts by (percentages sort in tenths).
struct Figure {
    std::string text;
    // Kept apart from the text so that sorting is numeric and sees what rounding hides.
    double value;
};

Figure Money(double dollars) { return {fr::Millions(dollars), dollars}; }
// Only the text is rounded: a ticket price stored as 254 becomes 25.4, shows "25" and still sorts
// above 25.1.
Figure Whole(double value) { return {Format("%.f", value), value}; }
Figure Number(int value) { return {Format("%d", value), double(value)}; }
Figure Share(double part, double whole) { return {fr::Percent(part, whole), double(fr::PerMille(part, whole))}; }

// One row's figures in column order, without the team name. The order and number must match
// Columns for the same view, since a figure's place is its column number less one. Ticket price,
// concession price and team value are stored in tenths, hence the factor 0.1; the other prices are
// stored whole.
std::vector<Figure> Figures(int view, const CTeam& t)
{
    // Home games turn season sums into averages and one night's capacity into a season's. With 41
    // games, 615,000 people and 20,000 seats, the average is 15,000 and the share is 615,000 of
    // 820,000, or 75 percent.
    const double g = fr::HomeGames(t);
    switch (view) {
    case CBudgetSheetDlg::kRevenuesView:
        return {Whole(t.ticketPrice * 0.1),
                Money(Season(t, T::kTotTicketRevenue)),
                Whole(t.suitePrice),
                Money(Season(t, T::kTotSuiteRevenue)),
                Whole(t.clubSeatPrice),
                Money(Season(t, T::kTotClubRevenue)),
                Whole(t.concessionPrice * 0.1),
                Money(Season(t, T::kTotConcessionRevenue)),
                Whole(t.parkingPrice),
                Money(Season(t, T::kTotParkingRevenue)),
                Money(t.seasonTotals[T::kTotSeasonRevenue]),
                Whole(t.arenaValue),
                Whole(t.teamValue * 0.1),
                Money(fr::SeasonProfit(t))};
    case CBudgetSheetDlg::kAttendanceView: {
        Figure attend = Whole(fr::People(t) / g);
        // The order can therefore differ from the averages shown: 41 games at 15,000 (615,000)
        // rank above 40 games at 15,300 (612,000).
        attend.value = fr::People(t);  // the season's people, not the average
        return {Whole(t.capacity),
                attend,
                Share(fr::People(t), t.capacity * g),
                Whole(t.suites),
                Whole(Season(t, T::kTotSuitesSold) / g),
                Share(Season(t, T::kTotSuitesSold), t.suites * g),
                Whole(t.clubSeats),
                Whole(Season(t, T::kTotClubSeatsSold) / g),
                Share(Season(t, T::kTotClubSeatsSold), t.clubSeats * g),
                Number(t.parkingSpots),
                Whole(fr::ParkingSold(t) / g),
                Share(fr::ParkingSold(t), t.parkingSpots * g)};
    }
    case CBudgetSheetDlg::kCityView:
        return {Number(t.fanSupport), Number(t.politicalSupport), Number(t.interest),  Number(t.competition),
                Number(t.economy),    Number(t.costOfLiving),     Number(t.population)};
    // Expenses, and also the fallback for an unknown view number; Columns has the same default, so
    // headings and figures still agree.
    default:
        return {Money(Season(t, T::kTotPayroll)),
                Money(t.figures[T::kFigSeasonScout]),
                Money(t.figures[T::kFigSeasonCoach]),
                Money(t.figures[T::kFigSeasonGM]),
                Money(t.figures[T::kFigSeasonOperating]),
                Money(t.figures[T::kFigSeasonArena]),
                Money(t.figures[T::kFigSeasonMarketing]),
                Money(t.figures[T::kFigSeasonExpenses]),
                Money(fr::SeasonProfit(t))};
    }
}

}  // namespace

// The records are allocated here because the opener copies teams into them before the dialog runs.
CBudgetSheetDlg::CBudgetSheetDlg()
    : fw::Dialog(kBudgetSheetTemplate, kBudgetSheetHandlers, kHelpTopic), m_pTeams(std::make_unique<CTeam[]>(201))
{
    UseReportColors();
}

CBudgetSheetDlg::~CBudgetSheetDlg() = default;

// Each view has one column more than Figures has entries, the first being the team name: 15
// columns to 14 figures for revenues. A column added here needs its figure at the same place
// there, or the texts after it land under the wrong headings.
std::vector<CBudgetSheetDlg::Column> CBudgetSheetDlg::Columns(int view)
{
    switch (view) {
    case kRevenuesView:
        return {{"Team", 45}, {"tick$", 44}, {"att rev", 44}, {"ste$", 44},    {"suite", 44},
                {"clb$", 44}, {"club", 44},  {"con$", 44},    {"concess", 44}, {"park$", 44},
                {"park", 44}, {"rev", 44},   {"arena", 37},   {"team", 37},    {"profit", 44}};
    case kAttendanceView:
        return {{"Team", 48}, {"cap", 48},  {"attend", 48}, {"att%", 48},  {"#ste", 48}, {"suites", 48}, {"ste%", 48},
                {"#clb", 48}, {"club", 48}, {"clb%", 48},   {"#park", 48}, {"park", 48}, {"park%", 48}};
    case kCityView:
        return {{"Team", 60}, {"fan", 60}, {"pol", 60},  {"int", 60},
                {"comp", 60}, {"eco", 60}, {"cost", 60}, {"pop", 60}};
    default:
        return {{"Team", 60}, {"salary", 60}, {"scout", 60}, {"coach", 60}, {"gm", 60},
                {"oper", 60}, {"arena", 60},  {"mark", 60},  {"exp", 60},   {"profit", 60}};
    }
}

std::vector<std::string> CBudgetSheetDlg::RowTexts(int view, const CTeam& team)
{
    std::vector<std::string> texts;
    // The temporary vector lives until the loop ends, so its texts can be moved out instead of
    // copied.
    for (Figure& f : Figures(view, team))
        texts.push_back(std::move(f.text));
    return texts;
}

double CBudgetSheetDlg::SortValue(int view, int column, const CTeam& team)
{
    const std::vector<Figure> figures = Figures(view, team);
    // Column 0 is the name and has no figure, so column 3 of the revenue view reads figures[2],
    // the suite price. Column 0 or a column past the end gives 0; Sort compares names itself and
    // doesn't ask for column 0.
    return column >= 1 && column <= int(figures.size()) ? figures[size_t(column - 1)].value : 0;
}

// Builds rows of label, this season and last season. The count n multiplies the per-game amounts
// (TV, radio, advertising, sponsor, arena and marketing costs) and is the same for both seasons;
// the other rows ignore it.
std::vector<std::vector<std::string>> CBudgetSheetDlg::DetailRows(const CTeam& current, const CTeam& last, int n)
{
    using Text = std::string (*)(const CTeam&, int);
    // The lambdas capture nothing, which lets them convert to the plain function pointer Text. All
    // take the game count, even where unused, so that one loop can call them alike.
    const std::pair<const char*, Text> rows[] = {
        {"city", [](const CTeam& t, int) { return t.cityName; }},
        {"profit", [](const CTeam& t, int) { return fr::Millions(fr::SeasonProfit(t)); }},
        {"team value", [](const CTeam& t, int) { return Format("%.f", t.teamValue * 0.1); }},
        {"arena value", [](const CTeam& t, int) { return Format("%.f", double(t.arenaValue)); }},
        {"salaries", [](const CTeam& t, int) { return fr::Millions(Season(t, T::kTotPayroll)); }},
        {"expenses", [](const CTeam& t, int) { return fr::Millions(t.figures[T::kFigSeasonExpenses]); }},
        {"revenue", [](const CTeam& t, int) { return fr::Millions(t.seasonTotals[T::kTotSeasonRevenue]); }},
        {"home games", [](const CTeam& t, int) { return Format("%.f", double(t.figures[T::kFigHomeGames])); }},
        {"fan support", [](const CTeam& t, int) { return Format("%d", t.fanSupport); }},
        {"local tv", [](const CTeam& t, int g) { return fr::Millions(double(g) * t.localTvRevenue); }},
        {"local radio", [](const CTeam& t, int g) { return fr::Millions(double(g) * t.localRadioRevenue); }},
        {"arena advertising", [](const CTeam& t, int g) { return fr::Millions(double(g) * t.arenaAdvertising); }},
        {"arena sponsor", [](const CTeam& t, int g) { return fr::Millions(double(g) * t.arenaSponsorship); }},
        {"arena costs", [](const CTeam& t, int g) { return Format("%.2f", g * t.figures[T::kFigArenaBase] * 0.0001); }},
        {"marketing costs",
         [](const CTeam& t, int g) { return Format("%.2f", g * t.figures[T::kFigMarketingBase] * 0.0001); }},
    };
    std::vector<std::vector<std::string>> out;
    for (const auto& [label, text] : rows) {
        std::string now = text(current, n);
        // This season's text alone decides: a team with no city name now gets no city row, even if
        // last season's record has one.
        if (!now.empty())
            out.push_back({label, std::move(now), text(last, n)});
    }
    return out;
}

void CBudgetSheetDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kControlList, m_listControl);
    dx.Control(kDetailList, m_listDetail);
    dx.Control(kTeamList, m_listTeams);
    // Only an edit the user changed is checked: the economy may have left a stored price
    // outside the range a person may type (a suite price above 10,000), and it must not trap
    // every later click.
    const PriceEdit edits[] = {{kTicketPrice, &m_nTicket, 5, 250},
                               {kSuitePrice, &m_nSuite, 0, 10000},
                               {kConcessionPrice, &m_nConcession, 5, 100},
                               {kClubSeatPrice, &m_nClubSeat, 0, 500}};
    // k indexes both edits and m_nShown, so this table must keep the order ShowPrices uses:
    // ticket, suite, concession, club seats. The limits are in shown units; a ticket price of 5 to
    // 250 is stored as 50 to 2500.
    for (int k = 0; k < 4; ++k)
        dx.EditedInt(edits[k].id, *edits[k].value, m_nShown[k], edits[k].least, edits[k].most);
}

bool CBudgetSheetDlg::OnInitDialog()
{
    m_nRowCount = 0;
    m_nView = kExpensesView;
    // The row is also used with kSlots added to reach last season, so it must stay within 0 to 99.
    // A negative team number becomes row 0.
    m_nSelectedRow = std::clamp(m_nFirstHumanTeam, 0, kSlots - 1);
    // The base call comes before any work on the lists, which are usable only once DoDataExchange
    // has bound them to their controls.
    fw::Dialog::OnInitDialog();
    CheckRadioButton(kExpenses, kCityAttributes, kExpenses);
    m_font.Create("Arial", 12, 100);
    for (CFullRowListCtrl* list : {&m_listTeams, &m_listDetail}) {
        list->SetBkColor(kBudgetSheetListColor);
        list->SetTextBkColor(kBudgetSheetListColor);
        list->SetTextColor(fw::kBlack);
        list->SetFont(&m_font);
        list->SetExtendedStyle(fw::LVS_EX_FULLROWSELECT | fw::LVS_EX_GRIDLINES);
    }
    m_listDetail.InsertColumn(0, "", fw::LVCFMT_LEFT, 80);
    m_listDetail.InsertColumn(1, "current", fw::LVCFMT_LEFT, 80);
    m_listDetail.InsertColumn(2, "last", fw::LVCFMT_LEFT, 80);
    ShowController();
    ShowView(kExpensesView);
    FillDetail();
    LoadPrices();
    // Without OK the dialog can end only without handing anything back. Prices may still be typed
    // for a team a person runs, but they reach only the dialog's copies.
    if (!m_bOffseason) {
        GetDlgItem(fw::IDOK)->EnableWindow(false);
        GetDlgItem(fw::IDOK)->ShowWindow(fw::SW_HIDE);
        SetDlgItemText(fw::IDCANCEL, "Exit");
    }
    return true;
}

// The view must be set before FillTeams, which picks its texts by m_nView, and the columns before
// the rows that fill them. Prices and details depend on the team, not the view, and are left
// alone.
void CBudgetSheetDlg::ShowView(int view)
{
    m_nView = view;
    m_listTeams.SetColumns(Columns(view));
    m_listTeams.GiveWay(0);
    FillTeams();
}

void CBudgetSheetDlg::FillTeams()
{
    m_listTeams.DeleteAllItems();
    m_nRowCount = 0;
    // The team count is capped at 100 because last season's records start there. Records with a
    // blank name get no row.
    for (int t = 0; t < std::min(m_nTeamCount, kSlots); ++t) {
        const CTeam& team = m_pTeams[t];
        if (team.teamName.empty())
            continue;
        const int row = m_listTeams.InsertItem(m_nRowCount++, team.teamName);
        const std::vector<std::string> texts = RowTexts(m_nView, team);
        for (int c = 0; c < int(texts.size()); ++c)
            m_listTeams.SetItemText(row, c + 1, texts[size_t(c)]);
    }
    m_listTeams.FitColumns();
    // Emptying the list dropped the highlight, so it is set again from m_nSelectedRow. If the list
    // has too few rows for that number, nothing is highlighted.
    if (m_nSelectedRow >= 0 && m_nSelectedRow < m_listTeams.GetItemCount()) {
        m_listTeams.SetItemState(m_nSelectedRow, fw::LVIS_SELECTED | fw::LVIS_FOCUSED,
                                 fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listTeams.EnsureVisible(m_nSelectedRow);
    }
}

void CBudgetSheetDlg::FillDetail()
{
    m_listDetail.DeleteAllItems();
    // Both records belong to one team, because Sort moves the two seasons together.
    const auto rows = DetailRows(m_pTeams[m_nSelectedRow], m_pTeams[m_nSelectedRow + kSlots], m_nGamesPerSeason);
    for (int r = 0; r < int(rows.size()); ++r) {
        m_listDetail.InsertItem(r, rows[size_t(r)][0]);
        m_listDetail.SetItemText(r, 1, rows[size_t(r)][1]);
        m_listDetail.SetItemText(r, 2, rows[size_t(r)][2]);
    }
    m_listDetail.FitColumns();
}

// Puts the selected record's prices into the edits in whole units. The division drops tenths: 255
// shows as 25, while the record keeps 255 unless the edit is changed.
void CBudgetSheetDlg::LoadPrices()
{
    const CTeam& team = m_pTeams[m_nSelectedRow];
    m_nTicket = team.ticketPrice / 10;
    m_nSuite = team.suitePrice;
    m_nConcession = team.concessionPrice / 10;
    m_nClubSeat = team.clubSeatPrice;
    ShowPrices();
}

void CBudgetSheetDlg::ShowPrices()
{
    const int values[] = {m_nTicket, m_nSuite, m_nConcession, m_nClubSeat};
    // m_nShown is the baseline StorePrices compares with, so it has to change whenever the edits
    // are rewritten. Its order is ticket, suite, concession, club seats.
    std::copy(std::begin(values), std::end(values), m_nShown);
    SetDlgItemInt(kTicketPrice, m_nTicket);
    SetDlgItemInt(kSuitePrice, m_nSuite);
    SetDlgItemInt(kConcessionPrice, m_nConcession);
    SetDlgItemInt(kClubSeatPrice, m_nClubSeat);
}

// Reads the edits through DoDataExchange and writes only changed prices to the record. Both checks
// come before the first write, so a refused value leaves the whole record as it was.
bool CBudgetSheetDlg::StorePrices(int row)
{
    if (row < 0 || row >= kSlots)
        return false;
    if (!UpdateData(true))
        return false;
    const int* shown = m_nShown;
    // A price stays as stored (tenths included) unless its edit was changed.
    CTeam& team = m_pTeams[row];
    // With 255 stored and 25 shown, leaving or retyping 25 keeps 255, while typing 30 stores 300.
    // Without the comparison, merely clicking through the teams would cut every price to whole
    // units.
    if (m_nTicket != shown[0])
        team.ticketPrice = m_nTicket * 10;
    if (m_nSuite != shown[1])
        team.suitePrice = m_nSuite;
    if (m_nConcession != shown[2])
        team.concessionPrice = m_nConcession * 10;
    if (m_nClubSeat != shown[3])
        team.clubSeatPrice = m_nClubSeat;
    // Makes the stored values the new baseline, so a second call without further typing changes
    // nothing.
    ShowPrices();
    return true;
}

void CBudgetSheetDlg::ShowController()
{
    // The controller table goes by slot, not by row, since sorting changes a team's row. A slot
    // outside the table gives an empty line and disabled price edits.
    const int slot = m_pTeams[m_nSelectedRow].figures[0];
    const bool known = slot >= 0 && slot < kTeamTableSize;
    m_listControl.ResetContent();
    m_listControl.AddString(known ? ControllerText(m_controller[slot]) : "");
    for (int id : kPriceEdits)
        GetDlgItem(id)->EnableWindow(known && IsUser(m_controller[slot]));
}

void CBudgetSheetDlg::OnExpenses() { ShowView(kExpensesView); }
void CBudgetSheetDlg::OnRevenues() { ShowView(kRevenuesView); }
void CBudgetSheetDlg::OnAttendance() { ShowView(kAttendanceView); }
void CBudgetSheetDlg::OnCityAttributes() { ShowView(kCityView); }

void CBudgetSheetDlg::OnListClick(const fw::Notify& n)
{
    // Typed prices belong to the team being left, so they are stored before m_nSelectedRow moves.
    // A click beside the rows gives a negative item: the prices are stored and the selection
    // stays.
    StorePrices(m_nSelectedRow);
    if (n.item < 0 || n.item >= kSlots)
        return;
    m_nSelectedRow = n.item;
    LoadPrices();
    StorePrices(m_nSelectedRow);
    ShowController();
    FillDetail();
}

void CBudgetSheetDlg::OnListDoubleClick(const fw::Notify& n)
{
    // A double click that hits no valid row opens the profile of the selected team.
    const int row = n.item >= 0 && n.item < kSlots ? n.item : m_nSelectedRow;
    auto profile = std::make_unique<CCityProfileDlg>();
    // The profile gets its own copies of both seasons, in the present row order, and nothing is
    // read back after it closes.
    for (int t = 0; t < 2 * kSlots; ++t)
        profile->m_pTeams[t] = m_pTeams[t];
    profile->m_pTeams[CCityProfileDlg::kTeamShown] = m_pTeams[row];
    profile->m_pTeams[CCityProfileDlg::kLastSeasonShown] = m_pTeams[row + kSlots];
    profile->m_nGamesPerSeason = m_nGamesPerSeason;
    profile->DoModal();
}

// Sorts the records in place: names ascending, figures from largest to smallest. A blank view of
// m_pTeams is not kept, so later steps must go by figures[0] to know the slot.
void CBudgetSheetDlg::Sort(int column)
{
    const int n = std::min(m_nTeamCount, kSlots);
    // Tells whether records i and j must change places. Both tests are strict, so equal records
    // stay put and a record compared with itself is not swapped.
    auto exchange = [&](int i, int j) {
        if (column == 0)
            return m_pTeams[i].teamName < m_pTeams[j].teamName;
        return SortValue(m_nView, column, m_pTeams[j]) < SortValue(m_nView, column, m_pTeams[i]);
    };
    // The inner loop must start at 0: starting at i + 1 would reverse the order. For figures 3 and
    // 5, the pass i = 0 swaps nothing, then i = 1, j = 0 finds 3 < 5 and swaps, giving 5, 3.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (exchange(i, j)) {
                std::swap(m_pTeams[i], m_pTeams[j]);
                // Last season's record has to follow, or the details would set one team's current
                // figures beside another's past.
                std::swap(m_pTeams[i + kSlots], m_pTeams[j + kSlots]);
            }
}

void CBudgetSheetDlg::OnColumnClick(const fw::Notify& n)
{
    m_nSortColumn = n.column;
    Sort(n.column);
    FillTeams();
    // The selected row number stays, but another team may now stand there, so its prices,
    // controller and details are loaded afresh.
    LoadPrices();
    ShowController();
    FillDetail();
}

void CBudgetSheetDlg::OnControlToggle()
{
    const int slot = m_pTeams[m_nSelectedRow].figures[0];
    // Changes only the dialog's own controller table, which decides whether the price edits are
    // enabled; the document doesn't copy it back. ShowController then shows the result at once.
    if (slot >= 0 && slot < kTeamTableSize)
        m_controller[slot] = Switched(m_controller[slot]);
    ShowController();
}

void CBudgetSheetDlg::OnOK()
{
    if (!StorePrices(m_nSelectedRow))
        return;
    // Undoes any sorting, since both the file and the document expect a record at its slot's
    // index. A team of slot 7 sorted to row 0 goes back to 7, and its last season from 100 to 107.
    // The opener stamps the slots 0 to 99 once each, so every place is filled.
    auto bySlot = std::make_unique<CTeam[]>(2 * kSlots);
    for (int t = 0; t < kSlots; ++t) {
        const int slot = m_pTeams[t].figures[0];
        if (slot >= 0 && slot < kSlots) {
            bySlot[slot] = m_pTeams[t];
            bySlot[slot + kSlots] = m_pTeams[t + kSlots];
        }
    }
    for (int t = 0; t < 2 * kSlots; ++t)
        m_pTeams[t] = bySlot[t];
    try {
        CLeagueFile::WriteFranchises(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".frn"), m_pTeams.get());
    } catch (const CFileException& error) {
        ReportFileError(error);
        // After a failed write the dialog stays open, and the document's records remain untouched
        // because OK has not been returned.
        return;
    }
    // Ending with IDOK is what tells CKorDoc::OnBudgetSheet to take the records, so it comes after
    // the file is written.
    EndDialog(fw::IDOK);
}

// ---- Finances/Budget Sheet on the document ----------------------------------------------------

void CKorDoc::OnBudgetSheet()
{
    // Comes first because m_nFirstHumanTeam, copied below, decides which row is selected when the
    // dialog opens.
    FindFirstHumanTeam();
    auto dlg = std::make_unique<CBudgetSheetDlg>();
    // Only the Prices stage sets the prices for good: opened at another stage of the off-season,
    // OK would skip free agency or bring the Proposals stage round again.
    dlg->m_bOffseason = CFileStream::Exists(LeaguePath(".cam")) && NextPlayStep() == PlayStep::Prices;
    dlg->m_nTeamCount = m_nTeamCount;
    dlg->m_nFirstHumanTeam = m_nFirstHumanTeam;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_controller[t] = m_offCourtController[t];
    dlg->m_nGamesPerSeason = m_nMaxGamesPlayed;
    dlg->m_strLeagueName = m_strLeagueName;
    dlg->m_strDataFolder = m_strDataFolder;
    for (int t = 0; t < 2 * CBudgetSheetDlg::kSlots; ++t) {
        dlg->m_pTeams[t] = m_pTeams[t];
        // Stamps the slot on both seasons, so record 107 gets 7 like record 7. The dialog needs
        // this for the controller lookup and to restore the order on OK.
        dlg->m_pTeams[t].figures[0] = t % CBudgetSheetDlg::kSlots;
    }
    if (dlg->DoModal() != fw::IDOK)
        return;
    // Only this season's records come back; the dialog edits no prices in last season's. OnOK has
    // already put them in slot order, so index t is the right team again.
    for (int t = 0; t < CBudgetSheetDlg::kSlots; ++t)
        m_pTeams[t] = dlg->m_pTeams[t];
    // Set before the budget file is written: if that write fails, the error is reported, but the
    // stage and the new prices stay in force.
    m_stage = OffseasonStage::PricesSet;
    try {
        auto file = std::make_unique<CLeagueFile>();
        for (int t = 0; t < CBudgetSheetDlg::kSlots; ++t)
            file->m_League.teams[t] = m_pTeams[t];
        file->WriteBudgets(LeaguePath(".bud"), 0, CBudgetSheetDlg::kSlots - 1);
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    ShowStage();
}

void CKorDoc::OnUpdateBudgetSheet(fw::CmdUI& ui) { ui.Enable(m_bFinances != 0); }

const fw::HandlerTable& CKorDoc::BudgetSheetHandlers()
{
    // Static, because the caller gets a reference that must outlive this call. Within this
    // function it hides the dialog's table of the same name above.
    static const fw::Handlers<CKorDoc> kBudgetSheetHandlers{
        {ID_FINANCES_BUDGET_SHEET, fw::Command, &CKorDoc::OnBudgetSheet},
        {ID_FINANCES_BUDGET_SHEET, fw::UpdateCommand, &CKorDoc::OnUpdateBudgetSheet},
    };
    return kBudgetSheetHandlers;
}

// The "Prices" stage of the Play button.
void CKorView::OnPricesStage()
{
    // Opens the same dialog as the menu command, but calls it directly, so the m_bFinances test
    // that enables the menu item plays no part here.
    if (CKorDoc* doc = GetDocument())
        doc->OnBudgetSheet();
}
