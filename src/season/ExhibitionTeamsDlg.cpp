/*
 * Lets the user pick the two teams of an exhibition game, then sets that game up in the document.
 * OnSelectTeams copies the document's teams, coaching flags and home court setting into the
 * dialog, runs it, and takes them back after OK. The dialog fills two lists from one team table
 * and stays open on OK while both show the same name. Swapping the sides is left to the document,
 * after the dialog has ended.
 */
#include "season/ExhibitionTeamsDlg.h"

#include "doc/KorDoc.h"

#include "model/LeagueLimits.h"
#include "platform/Prompt.h"

#include <utility>

namespace {

const fw::DialogTemplate kExhibitionTeamsTemplate{
    CExhibitionTeamsDlg::kTemplateId,
    "Select Teams for Exhibition Game",
    {262, 158},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 7, 248, 28, "Current League"},
        {fw::EditBox, CExhibitionTeamsDlg::kLeagueName, 15, 18, 160, 12, "",
         fw::kReadOnly | fw::kAutoHScroll | fw::kTabStop},
        {fw::StaticIcon, fw::IDC_STATIC, 217, 12, 20, 20, "247"},
        {fw::GroupBox, fw::IDC_STATIC, 7, 40, 120, 36, "Visitor"},
        {fw::ComboBoxCtl, CExhibitionTeamsDlg::kVisitor, 15, 54, 104, 120, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 135, 40, 120, 36, "Home"},
        {fw::ComboBoxCtl, CExhibitionTeamsDlg::kHome, 143, 54, 104, 120, "",
         fw::kDropDownList | fw::kVScroll | fw::kTabStop},
        {fw::GroupBox, fw::IDC_STATIC, 7, 81, 248, 50, "Settings"},
        {fw::CheckBox, CExhibitionTeamsDlg::kComputerVisitor, 17, 94, 100, 10, "Computer Visitor", fw::kTabStop},
        {fw::CheckBox, CExhibitionTeamsDlg::kComputerHome, 143, 94, 100, 10, "Computer Home", fw::kTabStop},
        {fw::CheckBox, CExhibitionTeamsDlg::kHomeCourtAdvantage, 17, 112, 100, 10, "Home Court Advantage",
         fw::kTabStop},
        {fw::CheckBox, CExhibitionTeamsDlg::kSwapTeams, 143, 112, 100, 10, "Swap Home and Visitor", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 106, 138, 50, 14, "OK", fw::kDefault | fw::kTabStop},
    }};

}  // namespace

CExhibitionTeamsDlg::CExhibitionTeamsDlg() : fw::Dialog(kExhibitionTeamsTemplate, kHelpTopic) { UseReportColors(); }

void CExhibitionTeamsDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kVisitor, m_comboVisitor);
    dx.Control(kHome, m_comboHome);
    dx.Text(kLeagueName, m_strLeagueName, 32);
    dx.Check(kComputerHome, m_bComputerHome);
    dx.Check(kComputerVisitor, m_bComputerVisitor);
    dx.Check(kHomeCourtAdvantage, m_bHomeCourtAdvantage);
    dx.Check(kSwapTeams, m_bSwapTeams);
}

bool CExhibitionTeamsDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_comboVisitor.ResetContent();
    m_comboHome.ResetContent();
    int visitor = 0;
    int home = 0;
    for (int i = 0; i < 32; ++i) {
        if (m_strTeamName[i].empty())
            continue;
        // Empty slots are skipped, so a list position is not a table index: with slots 0, 1 and 3
        // filled, slot 3 lands at position 2. Both lists get the same names in the same order, so
        // the visitor list's position serves for the home list too.
        const int position = m_comboVisitor.AddString(m_strTeamName[i]);
        m_comboHome.AddString(m_strTeamName[i]);
        if (m_strTeamName[i] == m_strVisitorTeam)
            visitor = position;
        if (m_strTeamName[i] == m_strHomeTeam)
            home = position;
    }
    // A home team at the top of the list (or none found) would face the same first visitor.
    m_comboVisitor.SetCurSel(visitor);
    m_comboHome.SetCurSel(home == 0 ? 1 : home);
    UpdateData(false);
    GotoDlgCtrl(kVisitor);
    return false;  // the focus is on the visitor list
}

void CExhibitionTeamsDlg::OnOK()
{
    // With no team names the lists are empty and nothing is selected; the names passed in then
    // stay as they were and OK still closes the dialog.
    const int visitor = m_comboVisitor.GetCurSel();
    const int home = m_comboHome.GetCurSel();
    if (visitor >= 0 && home >= 0) {
        // A team against itself would have each player guard himself.
        if (m_comboVisitor.GetLBText(visitor) == m_comboHome.GetLBText(home)) {
            // Returning before the base OnOK keeps the dialog open. The test compares names, so
            // two table slots with the same name count as one team.
            Prompt(kSameTeamText, MbOk, MbIconWarning);
            m_comboHome.SetFocus();
            return;
        }
        m_strVisitorTeam = m_comboVisitor.GetLBText(visitor);
        m_strHomeTeam = m_comboHome.GetLBText(home);
    }
    fw::Dialog::OnOK();
}

bool CKorDoc::OnSelectTeams()
{
    // A side the computer does not coach is not substituted for by it either.
    if (m_bVisitorComputerCoach == 0)
        m_bVisitorAutoSubs = 0;
    if (m_bHomeComputerCoach == 0)
        m_bHomeAutoSubs = 0;
    CExhibitionTeamsDlg dlg;
    dlg.m_strLeagueName = GetLeagueName();
    dlg.m_strDataFolder = m_strDataFolder;
    dlg.m_strVisitorTeam = m_strVisitorTeam;
    dlg.m_strHomeTeam = m_strHomeTeam;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg.m_strTeamName[t] = m_strTeamNames[t];
    dlg.m_bComputerVisitor = m_bVisitorComputerCoach != 0;
    dlg.m_bComputerHome = m_bHomeComputerCoach != 0;
    dlg.m_bHomeCourtAdvantage = m_bHomeCourtAdvantage != 0;

    bool setUp = false;
    if (dlg.DoModal() == fw::IDOK) {
        // One check box drives two flags: a side coached by the computer also gets automatic
        // substitutions, and clearing the box turns both off.
        m_bHomeComputerCoach = m_bHomeAutoSubs = dlg.m_bComputerHome ? 1 : 0;
        m_bVisitorComputerCoach = m_bVisitorAutoSubs = dlg.m_bComputerVisitor ? 1 : 0;
        m_strHomeTeam = dlg.m_strHomeTeam;
        m_strVisitorTeam = dlg.m_strVisitorTeam;
        m_bHomeCourtAdvantage = dlg.m_bHomeCourtAdvantage ? 1 : 0;
        // Just the names change places; the coaching flags stay with their side. With A visiting B
        // and Computer Home checked, the swap makes A the home team and the computer coaches A.
        if (dlg.m_bSwapTeams)
            std::swap(m_strHomeTeam, m_strVisitorTeam);
        // Names can still be empty or equal here when the lists were empty, because OnOK then
        // skips its own test.
        if (!m_strHomeTeam.empty() && !m_strVisitorTeam.empty() && m_strHomeTeam != m_strVisitorTeam)
            setUp = SetUpGame();
    }
    // Cleared after a cancel as well as after OK.
    m_nAutoPlay = 0;
    return setUp;
}
