#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

class CKorDoc;

// Stats/Leaders (F11): the league's players, or its teams' totals, ranked by one of 31 stats in
// the simulated, actual or playoff statistics, by position group. It prepares and reorders its
// own copy of the league and writes nothing back.
//
// Array slots of the copy: team t (0-based) at 15 t + 1 .. 15 t + 15, the free agents at
// 481 .. 576, the totals of team number k at 700 + k and its opponents' at 732 + k. Each
// prepared record keeps its slot in `number` (0: not prepared) and its team number (1-based,
// 33 for the free agents) in `reportTeam`.
class CLeadersDlg : public fw::Dialog {
public:
    enum Control : int {
        kExit = fw::IDOK,
        kStatList = 107,
        kPlayers = 1191,
        kTeamOffense = 1190,
        kTeamDefense = 1230,
        kActual = 1192,
        kSimulated = 1193,
        kPlayoff = 1293,
        kAllPlayers = 1194,
        kPointGuards = 1195,
        kShootingGuards = 1196,
        kSmallForwards = 1197,
        kPowerForwards = 1198,
        kCenters = 1199,
        kPer48Note = 1221,
        kRuleNote = 1222,
        kReport = 1398,
        kList = 1793,
    };
    static constexpr int kTemplateId = 164;
    static constexpr int kHelpTopic = 7;

    // Statistics categories (which block a stat is read from).
    enum Category : int { kCatSimulated = 1, kCatActual = 2, kCatPlayoff = 4 };
    enum View : int { kPlayersView = 1, kOffenseView, kDefenseView };
    // Stats whose place in the list the code names.
    enum Stat : int {
        kStatGames = 0,
        kStatMinutes,
        kStatRebounds,
        kStatAssists,
        kStatSteals,
        kStatBlocks,
        kStatPoints,
        kStatFieldGoalPct,
        kStatFreeThrowPct,
        kStatThreePointPct,
        kStatMvp,
        kStatMakesPlayersBetter,
        kStatAssistTurnover,
        kStatDefense,
        kStatTrueRatingsMvp = 30,
        kStatCount = 31
    };

    static constexpr int kSlots = CLeagueData::kPlayers;  // 841
    static constexpr int kFirstOffenseSlot = 701;
    static constexpr int kFirstDefenseSlot = 733;
    static constexpr int kLastTeamSlot = 764;
    static constexpr int kFreeAgentTeam = kTeamTableSize;  // team number 33
    // The season length every qualification minimum is given for.
    static constexpr int kSeasonGames = 82;

    CLeadersDlg();
    ~CLeadersDlg() override;

    // Set by the opener before the dialog runs.
    CLeagueData m_leagueData;
    std::string m_strTeams[kTeamTableSize];  // team number k at k - 1; the 33rd is the free agents'
    int m_bCareerLeague = 0;
    int m_nMostGames = 0;  // the reference season length R
    std::string m_strFolder;
    std::string m_strLeague;
    int m_nView = kPlayersView;
    int m_nCategory = kCatSimulated;
    CKorDoc* m_pDoc = nullptr;  // the player report opens through it

    // What the list shows.
    std::string m_strPosition = "All";
    int m_bPlayers = 1, m_bTeamOffense = 0, m_bTeamDefense = 0;
    int m_nStat = kStatPoints;
    int m_nTeamGames[kTeamTableSize] = {};  // season games of the record at 700 + k
    int m_nTeamPlayoffGames[kTeamTableSize] = {};
    // The ranked order: array positions, best first. Each sort starts from the order the
    // previous one left.
    int m_nOrder[kSlots] = {};

    CFullRowListCtrl m_list;
    fw::Button m_btnReport;
    fw::ListBox m_lbStat;
    fw::Font m_font;

    // One row of the list and the array position of its record.
    struct Row {
        int position = 0;
        std::string name, team, value;
    };

    // The texts of the stat list, in list order.
    static const char* const kStatNames[kStatCount];

    // ---- the figures (no window needed) ----
    // Fills every leader figure of the three blocks of `p` from his counters: per-game figures,
    // percentages, value, makes-players-better value, assist/turnover ratio, defence score, the
    // ratings per 48 minutes and weighted by playing time against R, the true-ratings value.
    static void PrepareRecord(CPlayer& p, const CLeagueData& league, int mostGames);
    // Weighted rating = rating per 48 minutes x minutes / R / 48 (0 when R is not above 0).
    static void ComputeWeightedPerimeterDefense(CPlayer& p, int mostGames);
    static void ComputeWeightedPostDefense(CPlayer& p, int mostGames);
    static void ComputeWeightedTransitionDefense(CPlayer& p, int mostGames);
    // Needs the four weighted defence figures of the same record.
    static void ComputeTrueRatingsValue(CPlayer& p, double leagueValue);

    // The figure a stat ranks in a category's block (games as a real).
    static double Figure(const CPlayer& p, int stat, int category);
    // The text the list shows for it: "%d" for games, else "%.2f".
    static std::string ValueText(const CPlayer& p, int stat, int category);
    // `a` ranks strictly below `b`: a smaller figure (games compared as counts); false in an
    // unknown category.
    static bool IsRankedBelow(const CPlayer& a, const CPlayer& b, int stat, int category);
    // The gapped insertion passes (gaps 4, 2, 1) over `order`, descending, a record moving only
    // past records strictly below it.
    static void SortPlayersByCategory(const CPlayer* players, int* order, int count, int stat, int category);
    // The record reaches the stat's minimum, counted over `referenceGames` of an 82-game season.
    static bool Qualifies(const CPlayer& p, int stat, int category, double referenceGames);
    // The line that states Qualifies' rule for a stat in a category.
    static std::string QualifyingRule(int stat, int category);

    // ---- the dialog's work on its league copy (no window needed) ----
    // Slots, team numbers, team games and every record's figures; the order back to slot order.
    void PrepareLeague();
    // The reference count of a record's qualification in the current category.
    double ReferenceGames(const CPlayer& p) const;
    // Sorts by the current stat and category and returns the rows the list shows.
    std::vector<Row> RankedRows();
    // Where a row's report points (false in a team view or for a record that is no player):
    // his team index (32 for the free agents), his roster slot from 1 and the sheet's caption.
    struct ReportTarget {
        int position = 0;
        int teamIndex = 0;
        int slot = 0;
        std::string caption;
    };
    bool ReportTargetOf(int position, ReportTarget& target) const;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    void RefreshLeaders();
    void OnSelchangeStat();
    void OnActual();
    void OnSimulated();
    void OnPlayoff();
    void OnAllPlayers();
    void OnPointGuards();
    void OnShootingGuards();
    void OnSmallForwards();
    void OnPowerForwards();
    void OnCenters();
    void OnPlayers();
    void OnTeamOffense();
    void OnTeamDefense();
    void OnDblclkLeaderList();

private:
    std::vector<int> m_rowPositions;  // per list row, the array position of its record
    std::string TeamNameOf(int teamNumber) const;
    void ChoosePosition(const char* position);
    void ChooseView(int view);
};
