#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/StaffMember.h"
#include "model/TeamStanding.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

class CKorDoc;

// Rosters/Stats/Ratings (F7): every player and team of the league with his simulated, actual
// or playoff statistics, his ratings as the grading scout sees them, or his contract; for the
// league or one team, by position, sorted by any column in either direction. It works on its
// own copy of the league, which it renumbers, regrades and reorders, and writes nothing back.
//
// Each record of the copy keeps, wherever a sort moves it, its slot number (the array position
// it had when the dialog opened, in `seasonLineIndex`) and its team number (`reportTeam`: 1..32
// for rostered players, 0 for free agents and team rows). Slots 701..732 are the teams' totals
// (offense rows), 733..764 their opponents' totals (defense rows).
class CStatsRatingsDlg : public fw::Dialog {
public:
    enum Control : int {
        kExit = fw::IDOK,
        kList = 108,
        kTeam = 1766,
        kSimulated = 1193,
        kPlayoffs = 1619,
        kRatings = 1618,
        kContracts = 1790,
        kActual = 1192,
        kPlayers = 1191,
        kTeamOffense = 1190,
        kTeamDefense = 1622,
        kAllPlayers = 1194,
        kPointGuards = 1195,
        kShootingGuards = 1196,
        kSmallForwards = 1197,
        kPowerForwards = 1198,
        kCenters = 1199,
        kHighToLow = 1623,
        kLowToHigh = 1624,
        kRecord = 1333,
        kPrint = 1365,
    };
    static constexpr int kTemplateId = 161;
    static constexpr int kHelpTopic = 3;

    enum Category : int { kNoCategory = 0, kCatSimulated = 1, kCatActual, kCatRatings, kCatPlayoffs, kCatContracts };
    enum ColumnSet : int { kStatsColumns = 1, kRatingsColumns, kContractColumns };
    enum View : int { kPlayersView = 1, kOffenseView, kDefenseView };

    static constexpr int kSlots = CLeagueData::kPlayers;  // 841
    static constexpr int kLastPlayerSlot = 700;
    static constexpr int kFirstOffenseRow = 701;
    static constexpr int kFirstDefenseRow = 733;
    static constexpr int kLastTeamRow = 764;
    // A double click opens no report above this slot.
    static constexpr int kLastReportSlot = 640;
    static constexpr int kCells = 33;
    static constexpr int kPrintRows = 51;
    static constexpr int kPrintCells = 26;
    static constexpr int kPrintedRows = 50;

    CStatsRatingsDlg();
    ~CStatsRatingsDlg() override;

    // Set by the opener before the dialog runs.
    int m_nYear = 0;
    int m_bCareerLeague = 0;
    int m_nFirstTeam = 0;  // team index of the first team a person controls
    int m_nFirstView = 1;  // 2 while the playoffs are played: the dialog opens on them
    CLeagueData m_leagueData;
    CStaffMember m_scouts[kTeamTableSize];  // the grader of team number t at t - 1
    CTeamStanding m_standingRows[kTeamTableSize];
    std::string m_strFolder;
    std::string m_strLeague;
    std::string m_strTeams[kTeamTableSize];  // team number t at t - 1
    CKorDoc* m_pDoc = nullptr;               // the report sheet reads the league's files through it

    CFullRowListCtrl m_list;
    fw::ComboBox m_cbTeam;  // the league, then each named team (item data: the team number)
    std::string m_strRecord;
    fw::Font m_font;

    // The selection the list shows.
    int m_nCategory = kNoCategory;
    int m_nColumnSet = kStatsColumns;
    int m_nView = kPlayersView;
    int m_nTeam = 0;  // 0 the league, else the team number
    std::string m_strPosition;
    int m_bLowToHigh = 0;
    int m_nSortColumn = -1;

    // Per list row, the array position of its record at the time of the fill.
    int m_nRowCount = 0;
    int m_nRowSlot[kSlots] = {};

    // Printing: heading rows (statistics, ratings, contracts) and the first rows' cells.
    std::string m_strHeadings[3][kPrintCells];
    std::string m_strCells[kPrintRows][kPrintCells];

    using Column = fw::ColumnSpec;
    static const std::vector<Column>& StatsColumns();
    static const std::vector<Column>& RatingsColumns();
    // The contract columns: the six season headings count from `year`.
    static std::vector<std::string> ContractHeadings(int year);

    // The texts of one figure: per-game figures with two decimals, "0" for zero.
    static std::string PerGameText(double value);

    // The row the record at array position `p` makes in `category` for the team, view and
    // position chosen, with its 33 cell texts; false when it is not listed.
    bool RowCells(int category, int p, std::vector<std::string>& cells) const;

    // Where a row's report points: the team index (32 for the free-agent pool), the roster slot
    // from 1 and the sheet's caption. False for a team row or a row that is not there.
    struct ReportTarget {
        CPlayer player;
        int teamIndex = -1;
        int slot = 0;
        std::string caption;
    };
    bool ReportTargetOfRow(int row, ReportTarget& target) const;

    // The comparison of the sort: true when `a`, the record earlier in the array, must move
    // behind `b`, the record being inserted.
    bool ComparePlayers(const CPlayer& a, const CPlayer& b) const;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    void InitStatsColumns();
    void InitRatingsColumns();
    void InitContractColumns();
    void SetListAppearance();
    void BuildTeamRows();
    void RecomputeRatings();
    void InitPrintHeadings();
    void CachePrintRow(const std::vector<std::string>& cells, int row);

    void RefreshView();
    int FillSimulatedStats();
    int FillSeasonStats();
    int FillRatings();
    int FillPlayoffStats();
    int FillContracts();
    void SortPlayers();

    void OnSelchangeTeam();
    void OnSimulated();
    void OnActual();
    void OnPlayoffs();
    void OnRatings();
    void OnContracts();
    void OnPlayers();
    void OnTeamOffense();
    void OnTeamDefense();
    void OnAllPlayers();
    void OnPointGuards();
    void OnShootingGuards();
    void OnSmallForwards();
    void OnPowerForwards();
    void OnCenters();
    void OnHighToLow();
    void OnLowToHigh();
    void OnColumnClick(const fw::Notify& n);
    void OnDblclkPlayer();
    void OnPrint();

private:
    int Fill(int category);
    void ChooseCategory(int category);
    void ChooseView(int view);
    void ChoosePosition(const char* position);
    void ChooseDirection(int lowToHigh);
    // The name a team row shows: the team's name for a team number 1..32, else empty.
    std::string TeamName(int teamNumber) const;
};
