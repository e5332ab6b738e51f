#pragma once
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"
#include "reports/SavedGameList.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

// One row of a saved box: the player (the team's name on its totals line) and the values of
// the box list's columns from "min" to "pts".
struct CBoxScoreRow {
    static constexpr int kValues = 15;
    std::string name;
    int values[kValues] = {};
};

// View/Saved Box Scores: a team's saved games from the ".box" log, either side's box of the
// chosen game, and both boxes printed. It only reads the log.
class CSavedBoxScoresDlg : public fw::Dialog {
public:
    enum Control : int {
        kExit = fw::IDOK,
        kTeam = 1056,
        kVisitor = 1168,
        kHome = 1169,
        kPrint = 1365,
        kBox = 1791,
        kGames = 1792,
    };
    static constexpr int kTemplateId = 270;
    static constexpr int kHelpTopic = 23;
    // The first slot of each side in m_printRows (and the side's number).
    static constexpr int kVisitorSide = 1;
    static constexpr int kHomeSide = 16;
    static constexpr int kSideLines = 15;

    CSavedBoxScoresDlg();

    // Set by the opener.
    int m_nFirstTeam = 0;
    std::string m_strFile;
    std::string m_strTeams[kTeamTableSize];

    CSavedGamePicker m_games;
    CFullRowListCtrl m_listBox;
    std::string m_strVisitor;
    std::string m_strHome;
    int m_nSide = kVisitorSide;
    std::vector<std::string> m_printRows[kHomeSide + kSideLines];  // the shown side's rows from its first slot

    // The rows of one side of game `game` (from 1): its 15 lines, the last named `teamName`, those
    // without a name left out. Reads past the end of the file give blank lines.
    static std::vector<CBoxScoreRow> ReadSide(const std::string& path, int game, int side, const std::string& teamName);
    // A printed row (the name, then the figures) and the heading over them.
    static std::vector<std::string> PrintRow(const CBoxScoreRow& row);
    static std::vector<std::string> PrintHeading();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnSelectTeam();
    void OnGameClick();
    void ShowSelectedGame();
    void FormatBoxScore();
    void OnVisitor();
    void OnHome();
    void OnPrint();
};
