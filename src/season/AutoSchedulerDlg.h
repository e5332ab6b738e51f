#pragma once
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include <string>

// Auto Scheduler: how often teams meet inside their division, their conference and across,
// and the games per team; Create generates a whole regular season from the start date and
// ends the dialog with it. Nothing is written: the schedule dialog saves what it accepts.
class CAutoSchedulerDlg : public fw::Dialog {
public:
    enum Control : int {
        kDivisionGames = 107,
        kConferenceGames = 108,
        kOtherConferenceGames = 1377,
        kTotalGames = 1378,
        kCreate = 1380,
    };
    static constexpr int kTemplateId = 272;
    static constexpr int kHelpTopic = 36;

    // Seeds the generator (from the clock, or the run's seed sequence).
    CAutoSchedulerDlg();

    // Set by the opener.
    std::string m_strLeagueName;
    std::string m_strDataFolder;
    int m_nStartMonth = 0;  // 0 = October
    int m_nStartDay = 30;   // day index 0..30
    // The season made by Create, read after IDOK: matchup codes visitor x 100 + home, or 0.
    int m_grid[kScheduleMonths][kScheduleDays][kScheduleSlots] = {};
    int m_nGamesPerTeam = 0;

    fw::ListBox m_listDivision;
    fw::ListBox m_listConference;
    fw::ListBox m_listOtherConference;
    fw::ListBox m_listTotal;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnCreateSchedule();

private:
    CLeagueHeader m_header;
};
