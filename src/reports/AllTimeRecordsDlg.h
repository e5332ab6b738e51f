#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"
#include "reports/RecordBook.h"
#include "view/FullRowListCtrl.h"

#include <memory>
#include <string>

// Stats/Records: the three best single-game marks in points, rebounds, assists, steals and
// blocks of the league or of one team, for the season (".rec") or all time (".all"), league
// games or playoffs. It only reads the records files.
class CAllTimeRecordsDlg : public fw::Dialog {
public:
    enum Control : int {
        kExit = fw::IDOK,
        kScoringList = 108,
        kChoice = 1056,
        kDefenseList = 1347,
        kCurrentSeason = 1292,
        kCurrentPlayoffs = 1293,
        kAllTimeSeason = 1296,
        kAllTimePlayoffs = 1297,
    };
    static constexpr int kTemplateId = 262;
    static constexpr int kHelpTopic = 21;

    CAllTimeRecordsDlg();
    ~CAllTimeRecordsDlg() override;

    // Set by the opener.
    std::string m_strAllFile;
    std::string m_strLeague;
    std::string m_strRecFile;
    std::string m_strTeams[kTeamTableSize];  // league order; empty past the league's teams
    int m_nSection = CRecordBook::kLeagueSection;

    CFullRowListCtrl m_listScoring;  // points, rebounds, assists
    CFullRowListCtrl m_listDefense;  // steals, blocks
    fw::ComboBox m_comboChoice;      // the league, then its teams (item data: the block)
    std::unique_ptr<CRecordBook> m_pBook;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void ShowRecords();
    void OnCurrentSeason();
    void OnCurrentPlayoffs();
    void OnAllTimeSeason();
    void OnAllTimePlayoffs();

private:
    // Reads the whole section of a file into the book; a file that cannot be read is reported
    // and leaves the book blank, so no other file's records stay on show.
    void LoadBook(const std::string& file, int section);
};
