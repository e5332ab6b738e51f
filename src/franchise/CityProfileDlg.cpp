/*
 * Turns two team records, one for the current season and one for the last, into four tables of
 * label, current and last figure, and shows them in a dialog. The static row builders pair each
 * label with a formatting function, Compare runs that function on both records, and the
 * franchise_report functions do the shared arithmetic. OnInitDialog reads the records from slots
 * 100 and 200 of m_pTeams and uses m_nGamesPerSeason, so all of these must be filled before the
 * dialog opens. The records are only read.
 */
#include "franchise/CityProfileDlg.h"

#include "platform/Format.h"

#include <functional>
#include <utility>

namespace {

using T = CTeam;

// The lists stand in two columns: the left one ends at 7 + 176 = 183 and the right one starts at
// 190. The attendance list ends at 132 + 150 = 282, just above the button at 288, so a taller list
// needs the button moved too.
const fw::DialogTemplate kCityProfileTemplate{
    CCityProfileDlg::kTemplateId,
    "City Profile",
    {376, 310},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        // Team and arena stand here too, where the window's title may cut them.
        {fw::StaticText, CCityProfileDlg::kHeadline, 7, 4, 361, 9, ""},
        {fw::ListView, CCityProfileDlg::kExpenseList, 7, 17, 176, 110, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::ListView, CCityProfileDlg::kAttendanceList, 7, 132, 176, 150, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::ListView, CCityProfileDlg::kRevenueList, 190, 17, 178, 196, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::ListView, CCityProfileDlg::kCityList, 190, 218, 178, 86, "",
         fw::kSingleSel | fw::kOwnerDraw | fw::kBorder},
        {fw::PushButton, fw::IDOK, 70, 288, 50, 14, "Exit", fw::kDefault | fw::kTabStop},
    }};

constexpr fw::Color kCityProfileListColor = fw::Rgb(253, 236, 170);

// Each label comes with a function that formats one figure from a team record, so both seasons are
// worked out by the same rule. Every row holds exactly three strings, which OnInitDialog relies on
// when it reads row[0] to row[2].
CCityProfileDlg::Rows
Compare(const CTeam& current, const CTeam& last,
        std::initializer_list<std::pair<const char*, std::function<std::string(const CTeam&)>>> rows)
{
    CCityProfileDlg::Rows out;
    for (const auto& [label, figure] : rows) {
        std::string now = figure(current);
        // An empty text for the current season drops the row; the last season's text is not
        // tested.
        if (!now.empty())
            out.push_back({label, std::move(now), figure(last)});
    }
    return out;
}

// Rounds instead of cutting: 17234.6 gives "17235".
std::string Whole(double value) { return Format("%.f", value); }
std::string Number(int value) { return Format("%d", value); }

}  // namespace

namespace franchise_report {

std::string Millions(double dollars) { return Format("%.2f", dollars * 0.000001); }

int HomeGames(const CTeam& team)
{
    // Callers divide by this count, so 0 must not get out. Before the first home game an average
    // therefore equals the season's total.
    const int games = team.figures[T::kFigHomeGames];
    return games == 0 ? 1 : games;
}

int People(const CTeam& team)
{
    // Each total sits at its line's base index plus kTotSeason. With 600000 tickets, 50000 club
    // seats and 2000 suites the result is 600000 + 50000 + 20 × 2000 = 690000.
    return team.seasonTotals[T::kTotTicketsSold + T::kTotSeason] +
           team.seasonTotals[T::kTotClubSeatsSold + T::kTotSeason] +
           20 * team.seasonTotals[T::kTotSuitesSold + T::kTotSeason];
}

// The cast cuts towards zero, so 2 of 3 gives 666, not 667.
int PerMille(double part, double whole) { return whole == 0 ? 0 : static_cast<int>(part / whole * 1000); }

// Goes through PerMille so that the text agrees with the value the sorts compare. 666 becomes
// "66.60"; the second decimal is always 0.
std::string Percent(double part, double whole) { return Format("%.2f", PerMille(part, whole) * 0.1); }

double ParkingSold(const CTeam& team)
{
    // No count of spaces is read here: it is worked back from the revenue, so 1200000 at a price
    // of 8 gives 150000. Without a price there is nothing to divide by, and the count is 0.
    if (team.parkingPrice == 0)
        return 0;
    return static_cast<double>(team.seasonTotals[T::kTotParkingRevenue + T::kTotSeason]) / team.parkingPrice;
}

double SeasonProfit(const CTeam& team)
{
    // Subtracting as double keeps large amounts from overflowing an int. A loss comes out
    // negative: 80000000 against 92500000 shows as -12.50 in Millions.
    return static_cast<double>(team.seasonTotals[T::kTotSeasonRevenue]) - team.figures[T::kFigSeasonExpenses];
}

}  // namespace franchise_report

namespace fr = franchise_report;

// The highest slot read is kLastSeasonShown, 200, so the array needs 201 records.
CCityProfileDlg::CCityProfileDlg()
    : fw::Dialog(kCityProfileTemplate, kHelpTopic), m_pTeams(std::make_unique<CTeam[]>(201))
{
}

CCityProfileDlg::~CCityProfileDlg() = default;

std::string CCityProfileDlg::Caption(const CTeam& team)
{
    // League team names mostly begin with their city already; a moved team's name does not.
    const bool named = team.teamName.rfind(team.cityName + " ", 0) == 0;
    // The space in the test above makes it match the whole city name: in a city "York" the team
    // "York Stars" stays as it is, while "Yorkers" becomes "York Yorkers".
    const std::string name = named ? team.teamName : team.cityName + " " + team.teamName;
    return Format("%s - %s", name.c_str(), team.arenaName.c_str());
}

CCityProfileDlg::Rows CCityProfileDlg::ExpenseRows(const CTeam& current, const CTeam& last)
{
    // The index is captured by value because the inner function runs after this one has returned.
    // The total row is read from the record as well, not added up from the rows above it.
    auto figure = [](int index) { return [index](const CTeam& t) { return fr::Millions(t.figures[index]); }; };
    return Compare(current, last,
                   {
                       {"player salaries",
                        [](const CTeam& t) { return fr::Millions(t.seasonTotals[T::kTotPayroll + T::kTotSeason]); }},
                       {"scouting", figure(T::kFigSeasonScout)},
                       {"coaching", figure(T::kFigSeasonCoach)},
                       {"general manager", figure(T::kFigSeasonGM)},
                       {"operating", figure(T::kFigSeasonOperating)},
                       {"arena maintenance", figure(T::kFigSeasonArena)},
                       {"marketing costs", figure(T::kFigSeasonMarketing)},
                       {"total expenses", figure(T::kFigSeasonExpenses)},
                   });
}

CCityProfileDlg::Rows CCityProfileDlg::RevenueRows(const CTeam& current, const CTeam& last, int n)
{
    auto season = [](int line) {
        return [line](const CTeam& t) { return fr::Millions(t.seasonTotals[line + T::kTotSeason]); };
    };
    // These members hold amounts for one game and are multiplied by the same n for both seasons,
    // not by the games a team has played. At n = 82, 150000 a game shows as 12.30; with n left at
    // 0 the rows show 0.00. The cast comes first so that the product is not formed as an int.
    auto perGame = [n](int CTeamFields::*member) {
        return [n, member](const CTeam& t) { return fr::Millions(static_cast<double>(n) * (t.*member)); };
    };
    // Ticket price, concession price and team value are stored in tenths of the unit shown, so a
    // stored 452 appears as 45. The other prices and the arena value are shown as stored.
    return Compare(
        current, last,
        {
            {"ticket price", [](const CTeam& t) { return Whole(t.ticketPrice * 0.1); }},
            {"attendance revenue", season(T::kTotTicketRevenue)},
            {"suite price", [](const CTeam& t) { return Whole(t.suitePrice); }},
            {"suite revenue", season(T::kTotSuiteRevenue)},
            {"club seat price", [](const CTeam& t) { return Whole(t.clubSeatPrice); }},
            {"club seat revenue", season(T::kTotClubRevenue)},
            {"concession pack price", [](const CTeam& t) { return Whole(t.concessionPrice * 0.1); }},
            {"concession pack revenue", season(T::kTotConcessionRevenue)},
            {"parking price", [](const CTeam& t) { return Whole(t.parkingPrice); }},
            {"parking revenue", season(T::kTotParkingRevenue)},
            {"local television", perGame(&CTeamFields::localTvRevenue)},
            {"local radio", perGame(&CTeamFields::localRadioRevenue)},
            {"arena advertising", perGame(&CTeamFields::arenaAdvertising)},
            {"arena sponsorship", perGame(&CTeamFields::arenaSponsorship)},
            {"total revenue", [](const CTeam& t) { return fr::Millions(t.seasonTotals[T::kTotSeasonRevenue]); }},
            {" arena value", [](const CTeam& t) { return Whole(t.arenaValue); }},
            {" team value", [](const CTeam& t) { return Whole(t.teamValue * 0.1); }},
            {" profit", [](const CTeam& t) { return fr::Millions(fr::SeasonProfit(t)); }},
        });
}

CCityProfileDlg::Rows CCityProfileDlg::AttendanceRows(const CTeam& current, const CTeam& last)
{
    auto sold = [](const CTeam& t, int line) { return static_cast<double>(t.seasonTotals[line + T::kTotSeason]); };
    return Compare(
        current, last,
        {
            {"arena capacity", [](const CTeam& t) { return Whole(t.capacity); }},
            {"attendance avg",
             [](const CTeam& t) { return Whole(static_cast<double>(fr::People(t)) / fr::HomeGames(t)); }},
            {"attendance pct",
             [](const CTeam& t) {
                 // The whole is every seat at every home game: 690000 people in 19000 seats over
                 // 41 games are 690000 of 779000, shown as 88.50.
                 return fr::Percent(fr::People(t), static_cast<double>(t.capacity) * fr::HomeGames(t));
             }},
            {"suite capacity", [](const CTeam& t) { return Whole(t.suites); }},
            {"suite avg", [sold](const CTeam& t) { return Whole(sold(t, T::kTotSuitesSold) / fr::HomeGames(t)); }},
            {"suite pct",
             [sold](const CTeam& t) {
                 return fr::Percent(sold(t, T::kTotSuitesSold), static_cast<double>(t.suites) * fr::HomeGames(t));
             }},
            {"club seat capacity", [](const CTeam& t) { return Whole(t.clubSeats); }},
            {"club seat avg",
             [sold](const CTeam& t) { return Whole(sold(t, T::kTotClubSeatsSold) / fr::HomeGames(t)); }},
            {"club seat pct",
             [sold](const CTeam& t) {
                 return fr::Percent(sold(t, T::kTotClubSeatsSold), static_cast<double>(t.clubSeats) * fr::HomeGames(t));
             }},
            {"parking capacity", [](const CTeam& t) { return Number(t.parkingSpots); }},
            {"parking avg", [](const CTeam& t) { return Whole(fr::ParkingSold(t) / fr::HomeGames(t)); }},
            {"parking pct",
             [](const CTeam& t) {
                 // The spaces sold come from revenue and price, so a team that parks cars for
                 // nothing shows 0.00 here, however full its lot is.
                 return fr::Percent(fr::ParkingSold(t), static_cast<double>(t.parkingSpots) * fr::HomeGames(t));
             }},
        });
}

CCityProfileDlg::Rows CCityProfileDlg::CityRows(const CTeam& current, const CTeam& last)
{
    auto rating = [](int CTeamFields::*member) { return [member](const CTeam& t) { return Number(t.*member); }; };
    return Compare(current, last,
                   {
                       {"fan interest", rating(&CTeamFields::fanSupport)},
                       {"political support", rating(&CTeamFields::politicalSupport)},
                       {"general interest", rating(&CTeamFields::interest)},
                       {"local competition", rating(&CTeamFields::competition)},
                       {"local economy", rating(&CTeamFields::economy)},
                       {"cost of living", rating(&CTeamFields::costOfLiving)},
                       {"population", rating(&CTeamFields::population)},
                   });
}

// OnInitDialog fills the lists through these members, so a list added to the template needs its
// own line here.
void CCityProfileDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kRevenueList, m_listRevenues);
    dx.Control(kExpenseList, m_listExpenses);
    dx.Control(kCityList, m_listCity);
    dx.Control(kAttendanceList, m_listAttendance);
}

bool CCityProfileDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    const CTeam& current = m_pTeams[kTeamShown];
    const CTeam& last = m_pTeams[kLastSeasonShown];
    // The title bar cannot show a tip: a long name is cut there, and stands in the headline.
    SetTextGivesWay();
    SetWindowText(Caption(current));
    GetDlgItem(kHeadline)->SetTextGivesWay();
    SetDlgItemText(kHeadline, Caption(current));
    // The lists are given the font's address, so it is a member and outlives this function.
    m_font.Create("Arial", 12, 100);
    struct Report {
        // A reference, so that the loop below sets up the dialog's own list and not a copy.
        CFullRowListCtrl& list;
        const char* title;
        int width;
        Rows rows;
    };
    Report reports[] = {
        {m_listExpenses, "expenses", 80, ExpenseRows(current, last)},
        {m_listRevenues, "revenues", 79, RevenueRows(current, last, m_nGamesPerSeason)},
        {m_listAttendance, "attendance", 79, AttendanceRows(current, last)},
        {m_listCity, "city ratings", 79, CityRows(current, last)},
    };
    for (Report& r : reports) {
        r.list.SetBkColor(kCityProfileListColor);
        r.list.SetTextBkColor(kCityProfileListColor);
        r.list.SetTextColor(fw::kBlack);
        r.list.SetFont(&m_font);
        r.list.SetExtendedStyle(fw::LVS_EX_FULLROWSELECT | fw::LVS_EX_GRIDLINES);
        r.list.InsertColumn(0, r.title, fw::LVCFMT_LEFT, 120);
        r.list.InsertColumn(1, "current", fw::LVCFMT_LEFT, r.width);
        r.list.InsertColumn(2, "last", fw::LVCFMT_LEFT, r.width);
        for (int i = 0; i < int(r.rows.size()); ++i) {
            const auto& row = r.rows[size_t(i)];
            // The item must exist before the texts of its other two columns can be set.
            r.list.InsertItem(i, row[0]);
            r.list.SetItemText(i, 1, row[1]);
            r.list.SetItemText(i, 2, row[2]);
        }
        r.list.FitColumns();
    }
    return true;
}
