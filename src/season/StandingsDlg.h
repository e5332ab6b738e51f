#pragma once
#include "files/LeagueHeader.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "view/FullRowListCtrl.h"

#include "model/LeagueLimits.h"
#include "model/TeamController.h"
#include <string>
#include <vector>

// A won-lost record. Kept as two counts, so a hand-built schedule of more than 99 games never
// carries losses into wins.
struct CWonLost {
    int wins = 0;
    int losses = 0;
    // wins / (wins + losses); 0 when no game counted.
    double Pct() const { return wins + losses == 0 ? double(wins) : double(wins) / double(wins + losses); }
    bool operator==(const CWonLost&) const = default;
};

// One team's line of the League Standings, computed from the schedule file by the dialog itself.
struct CStandingsRow {
    std::string name;
    TeamController controller = TeamController::Computer;
    std::string conference;
    std::string division;
    CWonLost overall;
    CWonLost divisionRecord;
    CWonLost conferenceRecord;
    CWonLost homeRecord;
    CWonLost awayRecord;
    double pct = 0;
    double divisionPct = 0;
    double conferencePct = 0;
    int margin = 0;
    CWonLost opponentRecord[kTeamTableSize];  // against team number j at j
    int teamIndex = 0;                        // team number - 1
    double opponentPct[kTeamTableSize] = {};
};

// Season/Standings: every team's records computed from the schedule and the header, shown by
// conference or division in the dialog's own order (best percentage, then margin, then the
// group's own record, then head-to-head between neighbours). A click shows the team's record
// against each opponent, a double click its schedule results; Print prints the shown group.
class CStandingsDlg : public fw::Dialog {
public:
    enum Control : int { kGroups = 1185, kPrint = 1365, kStandings = 1776, kOpponents = 1777 };
    static constexpr int kTemplateId = 163;
    static constexpr int kHelpTopic = 10;
    static constexpr int kRows = 34;

    CStandingsDlg();

    // Set by the opener.
    int m_nSelectedTeam = 0;  // 0-based
    std::string m_strLeagueName;
    std::string m_strDataFolder;

    int m_nTeamCount = 0;
    CFullRowListCtrl m_listOpponents;
    CFullRowListCtrl m_listStandings;
    fw::ListBox m_listGroups;
    int m_nSelectedRow = 0;
    std::vector<std::vector<std::string>> m_printRows;  // one per shown row
    fw::Font m_font;
    CLeagueStructure m_names;
    std::string m_strTeamNames[kTeamTableSize];
    CStandingsRow m_rows[kRows];

    // Reads the header and the schedule and computes every record (no window needed).
    void LoadRecords();
    // The groups the list offers, in its order.
    std::vector<std::string> Groups() const;
    // Orders the rows of `group` in place and returns the indexes of its rows in shown order
    // (the rows stay ordered for the next group shown).
    std::vector<int> OrderGroup(const std::string& group);
    // The printout's heading and a row of it: the name, then the figures.
    static std::vector<std::string> PrintHeading();
    static std::vector<std::string> PrintRow(const CStandingsRow& row, double gamesBehind);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnSelchangeGroup();
    void ShowOpponentRecords();
    void OnDoubleClickStandings();
    void OnPrint();

private:
    // The team of a shown row (its own team index, not a name match); -1 for none.
    int TeamOfShownRow(int item) const;
    std::vector<int> m_shown;  // row indexes of the shown rows
};
