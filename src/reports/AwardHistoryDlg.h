#pragma once
#include "files/LeagueFile.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "model/LeagueLimits.h"
#include "view/FullRowListCtrl.h"

#include <string>
#include <vector>

class CKorDoc;

// Award History: season by season, the winner of one award (or the champion) from the award
// history file, the winners' names and positions from the career file; a double click on a
// winner opens his Year by Year Stats.
class CAwardHistoryDlg : public fw::Dialog {
public:
    enum Control : int {
        kAwards = 1383,
        kMostValuable = 1726,
        kDefensivePlayer = 1622,
        kRookieOfTheYear = 1729,
        kSixthMan = 1744,
        kPoints = 1730,
        kRebounds = 1731,
        kAssists = 1732,
        kSteals = 1733,
        kBlocks = 1734,
        kPlayoffMvp = 1293,
        kChampion = 1757,
    };
    static constexpr int kTemplateId = 347;

    struct Row {
        std::vector<std::string> cells;  // year, position, name, team, value
        int playerId = 0;
    };

    CAwardHistoryDlg();

    // Set by the opener before the dialog runs.
    std::string m_strTeams[kTeamTableSize];
    std::string m_strFolder;
    std::string m_strLeague;
    CKorDoc* m_pDoc = nullptr;

    CFullRowListCtrl m_listAwards;
    fw::Font m_font;
    std::vector<CLeagueFile::CAwardRecord> m_seasons;
    // The career id of each row of the list; empty while the champions are shown.
    std::vector<int> m_nShownIds;

    // The winners of the award of radio button `award` (not the champion), one row for every
    // season with a named winner. Raises CFileException when the career file cannot be read.
    std::vector<Row> WinnerRows(int award) const;
    // The champion of every season that has one.
    std::vector<Row> ChampionRows() const;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitListColumns();
    void ReadAwardFile();
    void ShowAwardWinners(int award);
    void ShowChampions();
    void SelectLastRow();
    void OnDblClkList();

private:
    std::string TeamName(int index) const;
    void ShowRows(const std::vector<Row>& rows);
};
