#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueLimits.h"
#include "model/Team.h"
#include "model/TeamController.h"
#include "view/FullRowListCtrl.h"

#include <memory>
#include <string>
#include <vector>

// Budget Sheet: the season finances of every team in four views, the selected team's details
// this season and last, its four prices when a person runs it, and its City Profile on a double
// click. Prices count only on OK, which exists only in the off-season (the .cam file); OK
// writes the franchise file. Otherwise the dialog is a report and Cancel reads "Exit".
class CBudgetSheetDlg : public fw::Dialog {
public:
    enum Control : int {
        kDetailList = 107,
        kControlList = 108,
        kTeamList = 1132,
        kTicketPrice = 1640,
        kSuitePrice = 1641,
        kClubSeatPrice = 1642,
        kConcessionPrice = 1643,
        kExpenses = 1656,
        kRevenues = 1657,
        kAttendance = 1658,
        kCityAttributes = 1659,
        kSalaryNote = 1660,
    };
    enum View : int { kExpensesView = 1, kRevenuesView = 2, kAttendanceView = 3, kCityView = 4 };
    static constexpr int kTemplateId = 324;
    static constexpr int kHelpTopic = 43;
    static constexpr int kSlots = 100;

    CBudgetSheetDlg();
    ~CBudgetSheetDlg() override;

    // Filled by the opener. Copies 0..99 this season (figures[0] the slot), 100..199 last season.
    bool m_bOffseason = false;
    int m_nTeamCount = 0;
    int m_nFirstHumanTeam = 0;
    TeamController m_controller[kTeamTableSize] = {};
    int m_nGamesPerSeason = 0;
    std::string m_strLeagueName;
    std::string m_strDataFolder;
    std::unique_ptr<CTeam[]> m_pTeams;  // [201]

    CFullRowListCtrl m_listTeams;
    CFullRowListCtrl m_listDetail;
    fw::ListBox m_listControl;
    fw::Font m_font;

    int m_nTicket = 0;
    int m_nSuite = 0;
    int m_nConcession = 0;
    int m_nClubSeat = 0;
    int m_nShown[4] = {};  // the four prices as last put in the edits
    int m_nSortColumn = -1;
    int m_nView = kExpensesView;
    int m_nSelectedRow = 0;
    int m_nRowCount = 0;

    struct PriceEdit {
        int id;
        int* value;
        int least;
        int most;
    };
    using Column = fw::ColumnSpec;
    static std::vector<Column> Columns(int view);
    // A team's texts after its name, and the figure each column sorts by.
    static std::vector<std::string> RowTexts(int view, const CTeam& team);
    static double SortValue(int view, int column, const CTeam& team);
    static std::vector<std::vector<std::string>> DetailRows(const CTeam& current, const CTeam& last, int games);

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    void OnExpenses();
    void OnRevenues();
    void OnAttendance();
    void OnCityAttributes();
    void OnListClick(const fw::Notify& n);
    void OnListDoubleClick(const fw::Notify& n);
    void OnColumnClick(const fw::Notify& n);
    void OnControlToggle();

    // The edits into the copy at `row`; false (message shown, nothing stored) on a bad value.
    bool StorePrices(int row);

private:
    void ShowView(int view);
    void FillTeams();
    void FillDetail();
    void LoadPrices();
    void ShowPrices();
    void ShowController();
    void Sort(int column);
};
