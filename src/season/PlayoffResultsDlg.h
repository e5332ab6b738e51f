#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"

#include <string>
#include <vector>

// Season/Playoff Results: the playoffs as a running report, round by round and game by game
// (matchup with both season records, the result told with a margin word, the state of the
// series), with the round and championship announcements. It reads the league's files when it
// opens and writes nothing; Print prints what the list shows.
class CPlayoffResultsDlg : public fw::Dialog {
public:
    enum Control : int { kResults = 107, kPrint = 1365 };
    static constexpr int kTemplateId = 255;
    static constexpr int kHelpTopic = 16;

    CPlayoffResultsDlg();

    // Set by the opener before the dialog runs.
    std::string m_strTeamName[kTeamTableSize];  // team number k at k - 1
    std::string m_strLeagueName;
    std::string m_strDataFolder;
    fw::ListBox m_listResults;

    // The report as it stands in the league's files now (what the list shows).
    std::vector<std::string> ReportLines() const;
    // The words of a win by `margin` points: " edge out the " ... " humiliate the ".
    static const char* MarginWords(int margin);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnPrint();
};
