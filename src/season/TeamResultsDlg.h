#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "view/FullRowListCtrl.h"

#include "model/LeagueLimits.h"
#include <string>
#include <string_view>
#include <vector>

// One listed game of a team's schedule results.
struct CTeamResultsRow {
    std::string date;      // "Oct1"
    std::string opponent;  // "@Name" away, "Name" at home
    std::string score;     // the team's points first; empty while unplayed
    std::string result;    // "win", "loss", or empty
    std::string record;    // "%d-%d" after a played game
    std::string printLine;
    bool played = false;
};

// Season/Team Results: one team's regular-season games in date order, with the opponent, the
// score from the team's side, win or loss and the running record, read from the schedule file.
// Any number of games is shown and printed.
class CTeamResultsDlg : public fw::Dialog {
public:
    enum Control : int { kPrint = 1365, kTeam = 1769, kResults = 1778 };
    static constexpr int kTemplateId = 156;
    static constexpr int kHelpTopic = 12;

    CTeamResultsDlg();

    // Set by the opener.
    int m_nSelectedTeam = 0;                    // 0-based
    std::string m_strTeamName[kTeamTableSize];  // team number k at k - 1
    std::string m_strDataFolder;
    std::string m_strLeagueName;

    CFullRowListCtrl m_listResults;
    fw::ComboBox m_comboTeam;
    fw::Font m_font;
    std::vector<std::string> m_strPrintLines;  // line i prints list row i

    // The games of team number `team` in `schedule` (the file's bytes).
    static std::vector<CTeamResultsRow> TeamGames(std::string_view schedule, const std::string (&names)[kTeamTableSize],
                                                  int team);
    // The row shown selected: the last played game's, else the second.
    static int RowToSelect(const std::vector<CTeamResultsRow>& rows);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void FillTeamGames();
    void OnPrint();

private:
    std::string m_schedule;  // read once when the dialog opens
};
