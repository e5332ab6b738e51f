#pragma once
#include "files/ScheduleFile.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "model/LeagueLimits.h"
#include "model/TeamController.h"

#include <optional>
#include <string>

// Where a player makes a schedule, for the messages of a league that has none.
inline constexpr const char* kWhereSchedulesAreMade =
    "with Auto Schedule in League Scores and Schedule (Season > Schedule)";

// League Scores and Schedule: the season one day at a time, the day's games with their scores
// and who coaches them, and the teams without a game. Before any game has a result the schedule
// can be built by hand or by the Auto Scheduler; an unplayed game's coach can always be
// switched; Reset Season clears every result. The dialog writes nothing: its opener saves the
// grid and resets the season files on OK.
class CScheduleDlg : public fw::Dialog {
public:
    enum Control : int {
        kUnscheduled = 107,
        kVisitors = 108,
        kHomes = 1115,
        kAddToVisitor = 1116,
        kAddToHome = 1118,
        kRemoveGame = 1119,
        kMonth = 1124,
        kDay = 1125,
        kVisitorScores = 1128,
        kHomeScores = 1129,
        kControllers = 1132,
        kResetSeason = 1167,
        kMessage = 1277,
        kLeagueName = 1334,
        kAutoSchedule = 1379,
    };
    static constexpr int kTemplateId = 155;
    static constexpr int kHelpTopic = 9;
    // The season's months and the post-season month "Post", which holds a playoff game at its
    // row (day index) and series (slot).
    static constexpr int kMonths = kScheduleMonths + 1;
    static constexpr int kPostMonth = kScheduleMonths;

    CScheduleDlg();

    // Set by the opener.
    bool m_bStartPlayoffsMode = false;
    std::optional<TeamController> m_gameController[kMonths][kScheduleDays][kScheduleSlots];  // in and out
    std::string m_strTeamName[kTeamTableSize];                                               // team t at t - 1
    TeamController m_onCourtControl[kTeamTableSize] = {};
    std::string m_strDataFolder;
    std::string m_strLeagueName;

    // What the opener reads back on OK.
    bool m_bResetSeason = false;
    bool m_bHasResults = false;
    bool m_bHasPlayoffs = false;  // the schedule file holds a playoff section
    int m_schedule[kMonths][kScheduleDays][kScheduleSlots] = {};
    int m_gameResult[kMonths][kScheduleDays][kScheduleSlots] = {};

    int m_nFirstUnplayedMonth = -1;
    int m_nFirstUnplayedDay = -1;
    int m_nFirstUnplayedSlot = -1;
    int m_nMonth = 0;  // the day shown
    int m_nDay = 30;
    std::string m_strMessage;

    fw::ListBox m_listUnscheduled;
    fw::ListBox m_listVisitors;
    fw::ListBox m_listVisitorScores;
    fw::ListBox m_listHomeScores;
    fw::ListBox m_listHomes;
    fw::ListBox m_listControllers;
    fw::ComboBox m_comboMonth;
    fw::ComboBox m_comboDay;

    // The team a name stands for: the first team of that name, 0 for none.
    int TeamNumber(const std::string& name) const;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

    // Stores the day shown (when the schedule can be edited) and shows the one the month and
    // day lists select.
    void ShowDay();
    void OnAddToVisitor();
    void OnAddToHome();
    void OnVisitorClick();
    void OnHomeClick();
    void OnRemoveGame();
    void OnControllerDoubleClick();
    void OnResetSeason();
    void OnAutoSchedule();

private:
    void ReadSchedule();
    void LabelControllers();
    void StoreShownDay();
    void AddSelectedTo(fw::ListBox& column);
    void SwapClick(bool home);
    void EmptyDayLists();

    // A first click of the two-click swap.
    bool m_bSwapPending = false;
    bool m_bSwapInHome = false;
    int m_nSwapIndex = 0;
    std::string m_strSwapText;
};
