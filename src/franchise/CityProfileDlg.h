#pragma once
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/Team.h"
#include "view/FullRowListCtrl.h"

#include <memory>
#include <string>
#include <vector>

// Figures of one franchise as the finance reports show them: money in millions, prices in
// whole dollars, attendance per home game. A seat class or price of 0 shows 0 %, never a
// division by zero; a team without a home game counts one.
namespace franchise_report {
std::string Millions(double dollars);
int HomeGames(const CTeam& team);
int People(const CTeam& team);  // the season's tickets, club seats and 20 per suite
// trunc(part / whole × 1000): the tenths of a percent the sorts compare; 0 when whole is 0.
int PerMille(double part, double whole);
std::string Percent(double part, double whole);
double ParkingSold(const CTeam& team);  // the season's spaces, from revenue and price
double SeasonProfit(const CTeam& team);
}  // namespace franchise_report

// City Profile: one franchise's expenses, revenues, attendance and city ratings, this season
// against the last. It only shows; Exit closes it.
class CCityProfileDlg : public fw::Dialog {
public:
    enum Control : int {
        kAttendanceList = 1702,
        kCityList = 1703,
        kRevenueList = 1704,
        kExpenseList = 1705,
        kHeadline = 1706
    };
    static constexpr int kTemplateId = 341;
    static constexpr int kHelpTopic = 44;
    static constexpr int kTeamShown = 100;
    static constexpr int kLastSeasonShown = 200;

    CCityProfileDlg();
    ~CCityProfileDlg() override;

    // Set by the opener: the team shown in copy 100, its last season in copy 200.
    int m_nGamesPerSeason = 0;
    std::unique_ptr<CTeam[]> m_pTeams;  // [201]

    CFullRowListCtrl m_listRevenues;
    CFullRowListCtrl m_listExpenses;
    CFullRowListCtrl m_listCity;
    CFullRowListCtrl m_listAttendance;
    fw::Font m_font;

    using Rows = std::vector<std::vector<std::string>>;
    static std::string Caption(const CTeam& team);
    static Rows ExpenseRows(const CTeam& current, const CTeam& last);
    static Rows RevenueRows(const CTeam& current, const CTeam& last, int gamesPerSeason);
    static Rows AttendanceRows(const CTeam& current, const CTeam& last);
    static Rows CityRows(const CTeam& current, const CTeam& last);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
};
