/*
 * Lets the user choose which kind of game is played next and names that game while the choice is
 * open. OnGameType finds the next game, gives the dialog a callback that looks up the game of a
 * given type, and stores the chosen type after OK. A single team schedule needs a second dialog to
 * name the team. Unless the teams are locked, the search then runs again, since the type or team
 * may have changed, and the screen is updated.
 */
#include "season/GameTypeDlg.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"

#include <tuple>

namespace {

const fw::DialogTemplate kGameTypeTemplate{
    CGameTypeDlg::kTemplateId,
    "Select Type of Game",
    {206, 156},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 7, 120, 56, "Game Type"},
        {fw::RadioButton, CGameTypeDlg::kExhibitionRadio, 17, 20, 100, 10, "Exhibition Game",
         fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CGameTypeDlg::kLeagueRadio, 17, 33, 100, 10, "League Game"},
        {fw::RadioButton, CGameTypeDlg::kSingleTeamRadio, 17, 46, 100, 10, "Single Team Schedule"},
        {fw::StaticIcon, fw::IDC_STATIC, 155, 20, 20, 20, "187"},
        {fw::GroupBox, fw::IDC_STATIC, 7, 68, 192, 28, "Current League"},
        {fw::EditBox, CGameTypeDlg::kLeagueName, 15, 79, 176, 12, "", fw::kReadOnly | fw::kAutoHScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 99, 192, 38, "Next Scheduled Game"},
        // Two lines: a game of two 32-character team names wraps and stands whole.
        {fw::EditBox, CGameTypeDlg::kNextGame, 15, 109, 176, 24, "", fw::kReadOnly | fw::kMultiLine | fw::kTabStop},
        {fw::PushButton, fw::IDOK, 149, 139, 50, 14, "OK", fw::kDefault | fw::kTabStop},
    }};

const fw::Handlers<CGameTypeDlg> kGameTypeHandlers{
    {CGameTypeDlg::kExhibitionRadio, fw::Clicked, &CGameTypeDlg::OnExhibitionGame},
    {CGameTypeDlg::kLeagueRadio, fw::Clicked, &CGameTypeDlg::OnLeagueGame},
    {CGameTypeDlg::kSingleTeamRadio, fw::Clicked, &CGameTypeDlg::OnSingleTeamSchedule},
};

const fw::DialogTemplate kSelectTeamTemplate{
    CSelectTeamScheduleDlg::kTemplateId,
    "Play Selected Team Schedule",
    {186, 74},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 7, 172, 36, "Select Team"},
        {fw::ComboBoxCtl, CSelectTeamScheduleDlg::kTeam, 17, 21, 152, 120, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::PushButton, fw::IDOK, 37, 52, 50, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 99, 52, 50, 14, "Cancel", fw::kTabStop},
    }};

}  // namespace

CGameTypeDlg::CGameTypeDlg() : fw::Dialog(kGameTypeTemplate, kGameTypeHandlers, kHelpTopic) { UseReportColors(); }

void CGameTypeDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Text(kLeagueName, m_strLeagueName, 32);
    dx.Text(kNextGame, m_strNextGame, 128);
}

bool CGameTypeDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // Playoffs share the league button, but m_gameType itself is left alone: OK without a click
    // hands back Playoffs, while clicking League Game turns it into League.
    switch (m_gameType) {
    case GameType::Exhibition: CheckRadioButton(kExhibitionRadio, kSingleTeamRadio, kExhibitionRadio); break;
    case GameType::League:
    case GameType::Playoffs: CheckRadioButton(kExhibitionRadio, kSingleTeamRadio, kLeagueRadio); break;
    case GameType::TeamSchedule: CheckRadioButton(kExhibitionRadio, kSingleTeamRadio, kSingleTeamRadio); break;
    }
    try {
        // The path needs the plain league name, so it is built before the suffix is added. The
        // suffix goes into the dialog's own copy of the name, not the document's.
        if (HasPlayoffSection(LeagueFilePath(m_strDataFolder, m_strLeagueName, ".sch")))
            m_strLeagueName += " playoffs";
    } catch (const CFileException&) {
        // No schedule to read: nothing to add to the name.
    }
    // The first text comes from the caller's teams; m_nextGameOf is not consulted until a type is
    // clicked.
    m_strNextGame = m_strVisitorTeam + " at " + m_strHomeTeam;
    UpdateData(false);
    return true;
}

void CGameTypeDlg::ChooseType(GameType type)
{
    // The type is stored before the early return, so a click counts even when the caller set no
    // lookup and the text stays as it is.
    m_gameType = type;
    if (!m_nextGameOf)
        return;
    std::tie(m_strVisitorTeam, m_strHomeTeam) = m_nextGameOf(type);
    m_strNextGame = m_strVisitorTeam + " at " + m_strHomeTeam;
    SetDlgItemText(kNextGame, m_strNextGame);
}

CSelectTeamScheduleDlg::CSelectTeamScheduleDlg() : fw::Dialog(kSelectTeamTemplate) {}

void CSelectTeamScheduleDlg::DoDataExchange(fw::DataExchange& dx) { dx.Control(kTeam, m_comboTeam); }

bool CSelectTeamScheduleDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_comboTeam.ResetContent();
    for (int t = 0; t < 32; ++t)
        if (!m_strTeamName[t].empty())
            m_comboTeam.AddString(m_strTeamName[t]);
    // The list opens on its first team. A team selected earlier is not passed in, so OK without a
    // change picks the first one.
    m_comboTeam.SetCurSel(0);
    return true;
}

void CSelectTeamScheduleDlg::OnOK()
{
    const int sel = m_comboTeam.GetCurSel();
    m_strSelectedTeam = sel >= 0 ? m_comboTeam.GetLBText(sel) : std::string();
    fw::Dialog::OnOK();
}

void CKorDoc::OnGameType()
{
    // The next game as the type dialog names it: from the playoff section while there is one.
    bool playoffs = false;
    try {
        playoffs = HasPlayoffSection(LeaguePath(".sch"));
    } catch (const CFileException&) {
        // A schedule that cannot be read counts as one without playoffs, and the search goes to
        // FindNextGame.
        playoffs = false;
    }
    if (playoffs)
        FindNextGameFromFile();
    else
        FindNextGame();

    CGameTypeDlg dlg;
    dlg.m_gameType = m_gameType;
    dlg.m_strDataFolder = m_strDataFolder;
    dlg.m_strLeagueName = GetLeagueName();
    dlg.m_strVisitorTeam = m_strVisitorTeam;
    dlg.m_strHomeTeam = m_strHomeTeam;
    // The radio button handlers call this while DoModal runs, so the captured document outlives
    // its use. During playoffs it returns the teams already found, and clicking another type
    // leaves the text unchanged.
    dlg.m_nextGameOf = [this, playoffs](GameType type) {
        // While the schedule holds the playoffs, their next game is what Play sets up.
        if (playoffs)
            return std::make_pair(m_strVisitorTeam, m_strHomeTeam);
        return NextGameOfType(type);
    };
    // Cancel leaves m_gameType alone, though the search above has already run.
    if (dlg.DoModal() != fw::IDOK)
        return;
    m_gameType = dlg.m_gameType;
    if (m_gameType == GameType::TeamSchedule) {
        CSelectTeamScheduleDlg team;
        for (int t = 0; t < kTeamTableSize; ++t)
            team.m_strTeamName[t] = m_strTeamNames[t];
        team.m_strLeagueName = GetLeagueName();
        team.m_strDataFolder = m_strDataFolder;
        // Cancelling here keeps the team selected before, but the game type has already become
        // TeamSchedule.
        if (team.DoModal() == fw::IDOK)
            m_strSelectedTeam = team.m_strSelectedTeam;
    }
    // The screen names the game that Play now sets up, the search of the type just chosen.
    if (m_bTeamsLocked == 0) {
        // The answer found at the start of the command is used again, so the same search function
        // runs before and after the dialog.
        if (playoffs)
            FindNextGameFromFile();
        else
            FindNextGame();
        ShowStage();
    }
}
