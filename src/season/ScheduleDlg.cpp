/*
 * Shows the league's games one day at a time, with scores and coaching labels, and lets the user
 * edit the schedule while no result exists. ReadSchedule copies the file into tables by month, day
 * and slot, and the lists show one day of them. Teams added or swapped in the lists reach the
 * tables when ShowDay runs, because it stores the day on show before it fills the lists for the
 * chosen one. The edited tables are not written to a file here; they stay in the dialog's members
 * when it closes.
 */
#include "season/ScheduleDlg.h"

#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "season/AutoSchedulerDlg.h"
#include "season/Standings.h"

#include <algorithm>
#include <memory>

namespace {

// Item i stands for day index i and reads i + 1, so a selection can index the tables directly.
std::vector<std::string> DayChoices()
{
    std::vector<std::string> items;
    for (int d = 1; d <= kScheduleDays; ++d)
        items.push_back(std::to_string(d));
    return items;
}

// A long team name scrolls to its end rather than being cut.
constexpr uint32_t kColumnStyle = fw::kBorder | fw::kVScroll | fw::kHScroll | fw::kNotify | fw::kTabStop;
// Names cut to the list's width, each whole in its tip.
constexpr uint32_t kNamesStyle = fw::kBorder | fw::kVScroll | fw::kNotify | fw::kTabStop;

// The game columns carry no sort style, because a game is read across them: row n of each belongs
// to the same game. Only the unscheduled teams are sorted. The month box runs from Oct at index 0
// to Post at 12, matching the tables' month index.
const fw::DialogTemplate kScheduleTemplate{
    CScheduleDlg::kTemplateId,
    "League Scores and Schedule",
    {461, 232},
    {"Arial", 7},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::EditBox, CScheduleDlg::kLeagueName, 7, 7, 115, 12, "", fw::kReadOnly | fw::kAutoHScroll},
        {fw::EditBox, CScheduleDlg::kMessage, 130, 7, 256, 12, "", fw::kReadOnly | fw::kAutoHScroll},
        {fw::GroupBox, fw::IDC_STATIC, 7, 24, 115, 180, "Teams Not Scheduled"},
        {fw::ListBoxCtl, CScheduleDlg::kUnscheduled, 13, 35, 103, 134, "", kNamesStyle | fw::kSort | fw::kMultipleSel},
        {fw::PushButton, CScheduleDlg::kAddToVisitor, 13, 172, 103, 13, "Add to Visitor", fw::kTabStop},
        {fw::PushButton, CScheduleDlg::kAddToHome, 13, 187, 103, 13, "Add to Home", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 130, 26, 96, 8, "Visitor"},
        {fw::ListBoxCtl, CScheduleDlg::kVisitors, 130, 35, 96, 150, "", kColumnStyle},
        {fw::StaticText, fw::IDC_STATIC, 228, 26, 24, 8, "Score"},
        {fw::ListBoxCtl, CScheduleDlg::kVisitorScores, 228, 35, 24, 150, "", fw::kBorder},
        {fw::StaticText, fw::IDC_STATIC, 254, 37, 10, 8, "vs."},
        {fw::StaticText, fw::IDC_STATIC, 266, 26, 24, 8, "Score"},
        {fw::ListBoxCtl, CScheduleDlg::kHomeScores, 266, 35, 24, 150, "", fw::kBorder},
        {fw::StaticText, fw::IDC_STATIC, 292, 26, 96, 8, "Home"},
        {fw::ListBoxCtl, CScheduleDlg::kHomes, 292, 35, 96, 150, "", kColumnStyle},
        {fw::GroupBox, fw::IDC_STATIC, 392, 4, 62, 186, "Double Click"},
        {fw::StaticText, fw::IDC_STATIC, 397, 14, 54, 8, "Change Control"},
        {fw::StaticText, fw::IDC_STATIC, 397, 26, 54, 8, "Simulate"},
        {fw::ListBoxCtl, CScheduleDlg::kControllers, 397, 35, 52, 150, "", kColumnStyle},
        {fw::StaticText, fw::IDC_STATIC, 130, 192, 22, 8, "Month"},
        {fw::ComboBoxCtl,
         CScheduleDlg::kMonth,
         151,
         190,
         40,
         150,
         "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop,
         {"Oct", "Nov", "Dec", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Post"}},
        {fw::StaticText, fw::IDC_STATIC, 202, 192, 16, 8, "Day"},
        {fw::ComboBoxCtl, CScheduleDlg::kDay, 220, 190, 32, 150, "", fw::kDropDownList | fw::kVScroll | fw::kTabStop,
         DayChoices()},
        {fw::PushButton, CScheduleDlg::kRemoveGame, 271, 189, 117, 14, "Remove Game From Schedule", fw::kTabStop},
        {fw::PushButton, CScheduleDlg::kAutoSchedule, 130, 211, 60, 14, "Auto Schedule", fw::kTabStop},
        {fw::PushButton, CScheduleDlg::kResetSeason, 196, 211, 60, 14, "Reset Season", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 326, 211, 58, 14, "Start Playoffs", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 396, 211, 58, 14, "Cancel", fw::kTabStop},
    }};

const fw::Handlers<CScheduleDlg> kScheduleHandlers{
    {CScheduleDlg::kMonth, fw::SelChange, &CScheduleDlg::ShowDay},
    {CScheduleDlg::kDay, fw::SelChange, &CScheduleDlg::ShowDay},
    {CScheduleDlg::kAddToVisitor, fw::Clicked, &CScheduleDlg::OnAddToVisitor},
    {CScheduleDlg::kAddToHome, fw::Clicked, &CScheduleDlg::OnAddToHome},
    {CScheduleDlg::kVisitors, fw::SelChange, &CScheduleDlg::OnVisitorClick},
    {CScheduleDlg::kHomes, fw::SelChange, &CScheduleDlg::OnHomeClick},
    {CScheduleDlg::kRemoveGame, fw::Clicked, &CScheduleDlg::OnRemoveGame},
    {CScheduleDlg::kControllers, fw::DoubleClicked, &CScheduleDlg::OnControllerDoubleClick},
    {CScheduleDlg::kResetSeason, fw::Clicked, &CScheduleDlg::OnResetSeason},
    {CScheduleDlg::kAutoSchedule, fw::Clicked, &CScheduleDlg::OnAutoSchedule},
};

// The buttons that change the schedule: hidden once a result exists, shown again by OnResetSeason.
constexpr int kEditButtons[] = {CScheduleDlg::kAutoSchedule, CScheduleDlg::kAddToVisitor, CScheduleDlg::kAddToHome,
                                CScheduleDlg::kRemoveGame};

bool Holds(const fw::ListBox& list, const std::string& text)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetText(i) == text)
            return true;
    return false;
}

// A score of 0 gives an empty text, which is still added as a row, so the score columns stay level
// with the teams.
std::string ScoreText(int points) { return points == 0 ? std::string() : Format("%d", points); }

}  // namespace

CScheduleDlg::CScheduleDlg() : fw::Dialog(kScheduleTemplate, kScheduleHandlers, kHelpTopic) { UseReportColors(); }

void CScheduleDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kUnscheduled, m_listUnscheduled);
    dx.Control(kVisitors, m_listVisitors);
    dx.Control(kVisitorScores, m_listVisitorScores);
    dx.Control(kHomeScores, m_listHomeScores);
    dx.Control(kHomes, m_listHomes);
    dx.Control(kControllers, m_listControllers);
    dx.Control(kMonth, m_comboMonth);
    dx.Control(kDay, m_comboDay);
    dx.Text(kLeagueName, m_strLeagueName, 32);
    dx.Text(kMessage, m_strMessage, 511);
}

// Team numbers start at 1, so 0 can mean an empty or unknown name. If two teams share a name, the
// lower number is found.
int CScheduleDlg::TeamNumber(const std::string& name) const
{
    if (name.empty())
        return 0;
    for (int t = 1; t <= kMaxTeams; ++t)
        if (m_strTeamName[t - 1] == name)
            return t;
    return 0;
}

void CScheduleDlg::ReadSchedule()
{
    std::fill_n(&m_schedule[0][0][0], kMonths * kScheduleDays * kScheduleSlots, 0);
    std::fill_n(&m_gameResult[0][0][0], kMonths * kScheduleDays * kScheduleSlots, 0);
    std::string bytes;
    try {
        bytes = ReadScheduleBytes(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".sch"));
    } catch (const CFileException&) {
        bytes.clear();  // no schedule yet: an empty season
    }
    m_bHasPlayoffs = bytes.size() > static_cast<size_t>(kPlayoffFlagOffset);

    // Each day's games move up to slot 0 without gaps.
    int lastMonth = -1, lastDay = 0;
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d) {
            int row = 0;
            for (int s = 0; s < kScheduleSlots; ++s) {
                const CSeasonCell cell = SeasonCellAt(bytes, m, d, s);
                if (cell.code <= 0)
                    continue;
                m_schedule[m][d][row] = cell.code;
                m_gameResult[m][d][row] = cell.result;
                // The scan runs in calendar order, so lastMonth and lastDay end on the latest day
                // with a result, while the test for a month below 0 keeps just the first unplayed
                // game. When the file has playoffs, that game is looked for among them instead.
                if (cell.result > 0) {
                    m_bHasResults = true;
                    lastMonth = m;
                    lastDay = d;
                } else if (m_nFirstUnplayedMonth < 0 && !m_bHasPlayoffs) {
                    m_nFirstUnplayedMonth = m;
                    m_nFirstUnplayedDay = d;
                    m_nFirstUnplayedSlot = row;
                }
                ++row;
            }
        }

    if (m_bHasPlayoffs) {
        try {
            auto standings = std::make_unique<CStandings>();
            CStandings::CPlayoffState state;
            int month = 0, day = 0, slot = 0;
            bool found = false;
            // This call can write to the league's file: when the round's series are all decided,
            // it lays out the next round there. found then stays false, as the new games were not
            // part of the scan.
            standings->NextPlayoffGame(m_strDataFolder, m_strLeagueName, state, month, day, slot, found);
            for (int d = 0; d < kPlayoffRows; ++d)
                for (int s = 0; s < kPlayoffSeries; ++s) {
                    m_schedule[kPostMonth][d][s] = standings->m_gameCode[kPostMonth][d][s];
                    m_gameResult[kPostMonth][d][s] = standings->m_gameResult[kPostMonth][d][s];
                }
            m_bHasResults = m_bHasResults || state.anyResult;
            if (found) {
                m_nFirstUnplayedMonth = month;
                m_nFirstUnplayedDay = day;
                m_nFirstUnplayedSlot = slot;
            }
        } catch (const CFileException&) {
            // An unreadable playoff section shows no playoff games.
        }
    }

    LabelControllers();

    // Without results the dialog opens on the first unplayed game, or on 31 October when there is
    // none. With results it opens on the first playoff day in the start-playoffs mode, otherwise
    // on the last season day that has a result.
    if (!m_bHasResults) {
        if (m_nFirstUnplayedMonth >= 0) {
            m_nMonth = m_nFirstUnplayedMonth;
            m_nDay = m_nFirstUnplayedDay;
        } else {
            m_nMonth = 0;
            m_nDay = 30;
        }
    } else if (m_bStartPlayoffsMode) {
        SetDlgItemText(fw::IDOK, "Start Playoffs");
        m_strMessage = "Scheduled Matchups";
        m_nMonth = kPostMonth;
        m_nDay = 0;
    } else if (lastMonth >= 0) {
        m_nMonth = lastMonth;
        m_nDay = lastDay;
    }
}

bool CScheduleDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // Set before ReadSchedule, which puts "Start Playoffs" back in the start-playoffs mode.
    SetDlgItemText(fw::IDOK, "Exit");
    GetDlgItem(kUnscheduled)->SetTextGivesWay();
    ReadSchedule();
    for (int id : kEditButtons) {
        fw::Wnd* button = GetDlgItem(id);
        button->EnableWindow(!m_bHasResults);
        button->ShowWindow(m_bHasResults ? fw::SW_HIDE : fw::SW_SHOW);
    }
    if (m_bHasResults)
        GetDlgItem(fw::IDCANCEL)->ShowWindow(fw::SW_HIDE);
    // ShowDay takes its date from these two boxes, so they are set first. The lists are emptied
    // because ShowDay begins by storing them, and empty lists store nothing. UpdateData follows
    // ReadSchedule so that the message set there is shown.
    m_comboMonth.SetCurSel(m_nMonth);
    m_comboDay.SetCurSel(m_nDay);
    EmptyDayLists();
    ShowDay();
    UpdateData(false);
    return true;
}

void CScheduleDlg::EmptyDayLists()
{
    for (fw::ListBox* list : {&m_listUnscheduled, &m_listVisitors, &m_listVisitorScores, &m_listHomeScores,
                              &m_listHomes, &m_listControllers})
        list->ResetContent();
}

void CScheduleDlg::StoreShownDay()
{
    // Only the season's months are edited; the post-season month comes from the playoff section.
    if (m_bHasResults || m_nMonth < 0 || m_nMonth >= kScheduleMonths || m_nDay < 0 || m_nDay >= kScheduleDays)
        return;
    // Only complete pairs count: three visitors and two homes store two games, and the slots after
    // them are cleared. With no pair at all the day is left as it was, which is why emptied lists
    // erase nothing.
    const int pairs = std::min({m_listVisitors.GetCount(), m_listHomes.GetCount(), kScheduleSlots});
    for (int i = 0; i < pairs; ++i)
        m_schedule[m_nMonth][m_nDay][i] =
            TeamNumber(m_listVisitors.GetText(i)) * 100 + TeamNumber(m_listHomes.GetText(i));
    if (pairs > 0)
        for (int i = pairs; i < kScheduleSlots; ++i)
            m_schedule[m_nMonth][m_nDay][i] = 0;
}

void CScheduleDlg::ShowDay()
{
    // Must run before the date changes, or the old day's games would be stored under the new day.
    StoreShownDay();
    m_nMonth = std::clamp(m_comboMonth.GetCurSel(), 0, kPostMonth);
    m_nDay = std::clamp(m_comboDay.GetCurSel(), 0, kScheduleDays - 1);
    EmptyDayLists();

    bool playing[kTeamTableSize + 1] = {};
    for (int s = 0; s < kScheduleSlots; ++s) {
        const int code = m_schedule[m_nMonth][m_nDay][s];
        // 1207 splits into visitor 12 and home 7; a result of 101098 splits into 101 and 98 in the
        // same way.
        const int v = code / 100, h = code % 100;
        if (!IsScheduleTeam(v) || !IsScheduleTeam(h) || m_strTeamName[v - 1].empty() || m_strTeamName[h - 1].empty())
            continue;
        const int result = m_gameResult[m_nMonth][m_nDay][s];
        m_listVisitors.AddString(m_strTeamName[v - 1]);
        m_listHomes.AddString(m_strTeamName[h - 1]);
        m_listVisitorScores.AddString(ScoreText(result / 1000));
        m_listHomeScores.AddString(ScoreText(result % 1000));
        m_listControllers.AddString(ControllerText(m_gameController[m_nMonth][m_nDay][s]));
        playing[v] = playing[h] = true;
    }
    // The left list offers the named teams that have no game on this day.
    for (int t = 1; t <= kMaxTeams; ++t)
        if (!m_strTeamName[t - 1].empty() && !playing[t])
            m_listUnscheduled.AddString(m_strTeamName[t - 1]);
    m_listUnscheduled.SetCurSel(0);
}

// Moves the selected teams into a column; the tables change later, in StoreShownDay. A name that
// already stands in either column is not added again, so a team gets one game a day.
void CScheduleDlg::AddSelectedTo(fw::ListBox& column)
{
    if (m_bHasResults)
        return;
    const std::vector<int> rows = m_listUnscheduled.GetSelItems();
    for (int row : rows) {
        const std::string name = m_listUnscheduled.GetText(row);
        if (!Holds(m_listVisitors, name) && !Holds(m_listHomes, name))
            column.AddString(name);
    }
    // Deleting from the last selected row back keeps the remaining row numbers valid.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_listUnscheduled.DeleteString(*row);
    if (rows.size() <= 1)
        m_listUnscheduled.SetCurSel(0);
}

void CScheduleDlg::OnAddToVisitor() { AddSelectedTo(m_listVisitors); }

void CScheduleDlg::OnAddToHome() { AddSelectedTo(m_listHomes); }

// Swaps two teams in two clicks. The first remembers column, row and name; the second, in either
// column, exchanges the names, and a second click on the same row calls the swap off. After clicks
// on visitor row 0 and home row 2, each name stands where the other was, and both games have a new
// opponent.
void CScheduleDlg::SwapClick(bool home)
{
    if (m_bHasResults)
        return;
    fw::ListBox& clicked = home ? m_listHomes : m_listVisitors;
    const int row = clicked.GetCurSel();
    if (row < 0)
        return;
    if (!m_bSwapPending) {
        m_bSwapPending = true;
        m_bSwapInHome = home;
        m_nSwapIndex = row;
        m_strSwapText = clicked.GetText(row);
        return;
    }
    m_bSwapPending = false;
    if (home == m_bSwapInHome && row == m_nSwapIndex)
        return;
    fw::ListBox& first = m_bSwapInHome ? m_listHomes : m_listVisitors;
    // The remembered column may have become shorter since the first click, for instance through a
    // change of day.
    if (m_nSwapIndex >= first.GetCount())
        return;
    // The clicked name is read before its row is overwritten, as it is needed for the first place.
    // Deleting and inserting at the same index leaves the other rows where they are.
    const std::string clickedText = clicked.GetText(row);
    clicked.DeleteString(row);
    clicked.InsertString(row, m_strSwapText);
    first.DeleteString(m_nSwapIndex);
    first.InsertString(m_nSwapIndex, clickedText);
    first.SetCurSel(row);
}

void CScheduleDlg::OnVisitorClick() { SwapClick(false); }

void CScheduleDlg::OnHomeClick() { SwapClick(true); }

void CScheduleDlg::OnRemoveGame()
{
    if (m_bHasResults)
        return;
    // Removing a row moves up the ones below it, so a remembered swap row could name another team.
    m_bSwapPending = false;
    const bool season = m_nMonth < kScheduleMonths;
    for (fw::ListBox* column : {&m_listVisitors, &m_listHomes}) {
        const int row = column->GetCurSel();
        if (row < 0)
            continue;
        m_listUnscheduled.AddString(column->GetText(row));
        column->DeleteString(row);
        // Needed when the last pair goes: StoreShownDay leaves a day without pairs alone, so
        // ShowDay would bring the game back. Playoff cells are not cleared, and a game taken from
        // those lists reappears on the redraw.
        if (season && row < kScheduleSlots)
            m_schedule[m_nMonth][m_nDay][row] = 0;
    }
    ShowDay();
    m_listVisitors.SetCurSel(0);
    m_listHomes.SetCurSel(0);
}

void CScheduleDlg::OnControllerDoubleClick()
{
    const int row = m_listControllers.GetCurSel();
    // The list row is used as the slot. A game with a result keeps its label, and a slot without a
    // label has nothing to switch.
    if (row >= 0 && row < kScheduleSlots && m_gameResult[m_nMonth][m_nDay][row] == 0) {
        std::optional<TeamController>& label = m_gameController[m_nMonth][m_nDay][row];
        if (label)
            label = Switched(*label);
    }
    ShowDay();
}

void CScheduleDlg::OnResetSeason()
{
    if (Prompt("Are you sure you want to start the current season over again?\n(If a league game is in progress it "
               "will be changed to an exhibition game.)",
               MbYesNo, MbIconQuestion) != IdYes)
        return;
    std::fill_n(&m_gameResult[0][0][0], kScheduleMonths * kScheduleDays * kScheduleSlots, 0);
    m_bResetSeason = true;
    // Cleared before ShowDay, because StoreShownDay and the editing handlers do nothing while it
    // is true. Only the dialog's own tables change here, not the schedule file.
    m_bHasResults = false;
    m_bHasPlayoffs = false;
    for (int id : kEditButtons) {
        fw::Wnd* button = GetDlgItem(id);
        button->ShowWindow(fw::SW_SHOW);
        button->EnableWindow(true);
    }
    ShowDay();
}

// Labels already set are kept, so a coach the user has switched survives another pass. The teams
// are taken from the game codes, so the schedule must be filled in first.
void CScheduleDlg::LabelControllers()
{
    // Every game has a coach: the user's when either team is coached by the user.
    for (int m = 0; m < kMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d)
            for (int s = 0; s < kScheduleSlots; ++s) {
                const int v = m_schedule[m][d][s] / 100, h = m_schedule[m][d][s] % 100;
                std::optional<TeamController>& label = m_gameController[m][d][s];
                if (!IsScheduleTeam(v) || !IsScheduleTeam(h) || label)
                    continue;
                const bool user = IsUser(m_onCourtControl[v - 1]) || IsUser(m_onCourtControl[h - 1]);
                label = user ? TeamController::User : TeamController::Computer;
            }
}

void CScheduleDlg::OnAutoSchedule()
{
    if (m_bHasResults)
        return;
    auto dlg = std::make_unique<CAutoSchedulerDlg>();
    dlg->m_strLeagueName = m_strLeagueName;
    dlg->m_strDataFolder = m_strDataFolder;
    dlg->m_nStartMonth = std::clamp(m_comboMonth.GetCurSel(), 0, kPostMonth);
    dlg->m_nStartDay = std::clamp(m_comboDay.GetCurSel(), 0, kScheduleDays - 1);
    if (dlg->DoModal() == fw::IDOK)
        for (int m = 0; m < kMonths; ++m)
            for (int d = 0; d < kScheduleDays; ++d)
                for (int s = 0; s < kScheduleSlots; ++s) {
                    // The scheduler's grid is used for the season's months only; the playoff month
                    // is emptied.
                    m_schedule[m][d][s] = m < kScheduleMonths ? dlg->m_grid[m][d][s] : 0;
                    m_gameResult[m][d][s] = 0;
                    m_gameController[m][d][s].reset();  // a new game of the cell: labelled below
                }
    LabelControllers();
    // The lists held the old day: nothing of it may be stored over the new season.
    EmptyDayLists();
    ShowDay();
}

void CScheduleDlg::OnOK()
{
    if (!m_bHasResults) {
        // Called for its first step: it stores the day on show, so the last edits are in the
        // tables before the user confirms. Answering No keeps the dialog open.
        ShowDay();
        if (Prompt("Are you sure you want to save the schedule?", MbYesNo, MbIconQuestion) != IdYes)
            return;
    }
    EndDialog(fw::IDOK);
}

void CScheduleDlg::OnCancel()
{
    // Once results exist the teams cannot be edited, so the dialog closes without asking.
    if (!m_bHasResults && Prompt("Are you sure you want to cancel?", MbYesNo, MbIconQuestion) != IdYes)
        return;
    EndDialog(fw::IDCANCEL);
}
