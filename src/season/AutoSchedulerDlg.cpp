/*
 * Lets the user choose how often teams meet and how many games each plays, then has a
 * CAutoScheduler build the season. Opening the dialog reads the league header and preselects the
 * usual settings; Create turns the list positions into settings, runs the scheduler and copies its
 * grid into the dialog's members. The dialog closes itself only after a success, so a failed
 * attempt can be repeated with other choices.
 */
#include "season/AutoSchedulerDlg.h"

#include "model/Random.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "season/AutoScheduler.h"

#include <algorithm>

namespace {

// The texts count games at both courts, while the scheduler takes rounds at each court. The list
// position is the number of rounds: "4" stands at position 2. The list must stay above the
// template, which uses it during static initialisation.
const std::vector<std::string> kRoundChoices{"0", "2", "4", "6", "8"};

std::vector<std::string> TotalChoices()
{
    std::vector<std::string> items;
    // Position i holds 2 × i + 2 games, a formula that OnCreateSchedule repeats; change both
    // together. The totals are even because FillGames splits the added games equally between home
    // and away.
    for (int games = 2; games <= CAutoScheduler::kMaxGamesPerTeam; games += 2)
        items.push_back(std::to_string(games));
    return items;
}

constexpr uint32_t kListStyle = fw::kBorder | fw::kVScroll | fw::kNotify | fw::kTabStop;

const fw::DialogTemplate kAutoSchedulerTemplate{
    CAutoSchedulerDlg::kTemplateId,
    "Auto Scheduler",
    {318, 196},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 7, 72, 160, "vs division"},
        {fw::StaticText, fw::IDC_STATIC, 13, 19, 60, 34, "games played against each division team"},
        {fw::ListBoxCtl, CAutoSchedulerDlg::kDivisionGames, 13, 57, 60, 104, "", kListStyle, kRoundChoices},
        {fw::GroupBox, fw::IDC_STATIC, 85, 7, 72, 160, "vs conference"},
        {fw::StaticText, fw::IDC_STATIC, 91, 19, 60, 34, "games played against each non-division same conference team"},
        {fw::ListBoxCtl, CAutoSchedulerDlg::kConferenceGames, 91, 57, 60, 104, "", kListStyle, kRoundChoices},
        {fw::GroupBox, fw::IDC_STATIC, 163, 7, 72, 160, "non conference"},
        {fw::StaticText, fw::IDC_STATIC, 169, 19, 60, 34, "games played against each non-conference team"},
        {fw::ListBoxCtl, CAutoSchedulerDlg::kOtherConferenceGames, 169, 57, 60, 104, "", kListStyle, kRoundChoices},
        {fw::GroupBox, fw::IDC_STATIC, 241, 7, 70, 160, "total games"},
        {fw::StaticText, fw::IDC_STATIC, 247, 19, 58, 34, "remaining games filled randomly with conference games"},
        {fw::ListBoxCtl, CAutoSchedulerDlg::kTotalGames, 247, 57, 58, 104, "", kListStyle, TotalChoices()},
        {fw::PushButton, CAutoSchedulerDlg::kCreate, 203, 175, 50, 14, "Create", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 261, 175, 50, 14, "Cancel", fw::kTabStop},
    }};

const fw::Handlers<CAutoSchedulerDlg> kAutoSchedulerHandlers{
    {CAutoSchedulerDlg::kCreate, fw::Clicked, &CAutoSchedulerDlg::OnCreateSchedule},
};

}  // namespace

CAutoSchedulerDlg::CAutoSchedulerDlg() : fw::Dialog(kAutoSchedulerTemplate, kAutoSchedulerHandlers, kHelpTopic)
{
    UseReportColors();
    // The scheduler leaves seeding to its caller. It is done once per dialog, so a second Create
    // goes on with the same random sequence.
    SeedRandomFromClock();
}

void CAutoSchedulerDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kDivisionGames, m_listDivision);
    dx.Control(kConferenceGames, m_listConference);
    dx.Control(kOtherConferenceGames, m_listOtherConference);
    dx.Control(kTotalGames, m_listTotal);
}

bool CAutoSchedulerDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    bool found = false;
    try {
        found = ReadLeagueHeaderFile(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".lge"), m_header);
    } catch (const CFileException&) {
        found = false;  // a name that makes no path has no header either
    }
    if (!found) {
        // Replaces whatever a failed read may have left, so Create never works on half a header.
        m_header = CLeagueHeader{};
        Prompt("League not created");
    }
    // These positions match the defaults of Settings: 4 division games (2 rounds), 2 and 2 against
    // the others (1 round each), and position 40 for 2 × 40 + 2 = 82 games.
    m_listDivision.SetCurSel(2);
    m_listConference.SetCurSel(1);
    m_listOtherConference.SetCurSel(1);
    m_listTotal.SetCurSel(40);
    return true;
}

void CAutoSchedulerDlg::OnCreateSchedule()
{
    // With nothing selected the position is -1, which counts as 0: no rounds, or the smallest
    // total of 2 games.
    auto rounds = [](const fw::ListBox& list) { return std::max(list.GetCurSel(), 0); };
    CAutoScheduler::Settings settings;
    settings.divisionRounds = rounds(m_listDivision);
    settings.conferenceRounds = rounds(m_listConference);
    settings.otherConferenceRounds = rounds(m_listOtherConference);
    settings.totalGames = 2 * rounds(m_listTotal) + 2;

    // A league without teams has no season to make: that is no success either.
    bool anyTeam = false;
    // The check is needed because Generate returns true for a league with no named team: its
    // target is 0 games, and an empty grid meets it.
    for (int t = 0; t < m_header.teamCount; ++t)
        anyTeam = anyTeam || !m_header.teams[t].name.empty();
    CAutoScheduler scheduler(m_header);
    if (!anyTeam || !scheduler.Generate(settings, m_nStartMonth, m_nStartDay)) {
        Prompt("Computer is unable to generate a schedule for the current setup.");
        return;
    }
    // The scheduler is local to this call, so its grid is copied out before the dialog ends. Empty
    // slots are copied as 0, which overwrites all earlier contents.
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d)
            for (int s = 0; s < kScheduleSlots; ++s)
                m_grid[m][d][s] = scheduler.Game(m, d, s);
    // This can exceed the chosen total: four divisions of 8 teams with the default rounds need 76
    // games, so a choice of 40 yields 76 and the longer message.
    m_nGamesPerTeam = scheduler.GamesPerTeam();
    std::string made = Format("The computer has generated a %d schedule for each team.", m_nGamesPerTeam);
    // The meetings chosen in the other lists come first: a smaller total can't be kept.
    if (m_nGamesPerTeam > settings.totalGames)
        made = Format("The games chosen against division, conference and non-conference teams need at least %d "
                      "games for each team, more than the %d total games chosen.\n\n",
                      m_nGamesPerTeam, settings.totalGames) +
               made;
    Prompt(made);
    EndDialog(fw::IDOK);
}
