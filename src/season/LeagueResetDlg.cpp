/*
 * Asks where a reset league's arenas and cities shall come from and has the user confirm the
 * reset. The opener sets the data folder before the dialog starts, since the first path shown is
 * built from it. Each button's handler records its choice in m_nSource, which the opener can read
 * with the import path after IDOK; no league file is changed here.
 */
#include "season/LeagueResetDlg.h"

#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"

namespace {

const fw::DialogTemplate kLeagueResetTemplate{
    CLeagueResetDlg::kTemplateId,
    "League Reset",
    {276, 118},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 7, 262, 80, "Arena / City File"},
        {fw::RadioButton, CLeagueResetDlg::kDefault, 17, 20, 90, 10, "Default (KOR)", fw::kGroup | fw::kTabStop},
        {fw::RadioButton, CLeagueResetDlg::kRandomize, 17, 34, 90, 10, "Randomize"},
        {fw::RadioButton, CLeagueResetDlg::kCurrent, 17, 48, 90, 10, "Current"},
        // Two lines: a long data folder's path wraps and stands whole.
        {fw::EditBox, CLeagueResetDlg::kImportPath, 17, 60, 190, 24, "", fw::kReadOnly | fw::kMultiLine | fw::kGroup},
        {fw::PushButton, CLeagueResetDlg::kImport, 213, 65, 48, 14, "Import", fw::kTabStop},
        {fw::PushButton, fw::IDOK, 7, 96, 150, 14, "Reset league to its original state", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 219, 96, 50, 14, "Cancel", fw::kTabStop},
    }};

// OK has no entry here: it arrives through the OnOK override.
const fw::Handlers<CLeagueResetDlg> kLeagueResetHandlers{
    {CLeagueResetDlg::kDefault, fw::Clicked, &CLeagueResetDlg::OnDefault},
    {CLeagueResetDlg::kRandomize, fw::Clicked, &CLeagueResetDlg::OnRandomize},
    {CLeagueResetDlg::kCurrent, fw::Clicked, &CLeagueResetDlg::OnCurrent},
    {CLeagueResetDlg::kImport, fw::Clicked, &CLeagueResetDlg::OnImport},
};

}  // namespace

CLeagueResetDlg::CLeagueResetDlg() : fw::Dialog(kLeagueResetTemplate, kLeagueResetHandlers) {}

bool CLeagueResetDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // The range 1716 to 1718 spans the three radio buttons; Import, 1721, is a push button outside
    // it.
    CheckRadioButton(kDefault, kCurrent, kDefault);
    m_nSource = kSourceDefault;
    try {
        m_strImportPath = LeagueFilePath(m_strDataFolder, "demo", ".frn");
    } catch (const CFileException&) {
        // A folder that makes no valid path leaves the box empty, and the dialog still opens.
        m_strImportPath.clear();
    }
    SetDlgItemText(kImportPath, m_strImportPath);
    return true;
}

void CLeagueResetDlg::OnImport()
{
    m_nSource = kSourceImport;
    fw::FileDialogResult chosen;
    if (!fw::FileDialog(true, ".frn", "demo", "Stadium Files (*.frn)|*.frn|", chosen, this))
        return;
    m_strImportTitle = chosen.title;
    m_strImportPath = chosen.path;
    SetDlgItemText(kImportPath, m_strImportPath);
}

void CLeagueResetDlg::OnOK()
{
    // Any answer but Yes keeps the dialog open with the choice as it stands.
    if (Prompt("Are you sure you want to reset the current league to its original state?\n", MbYesNo, MbIconQuestion) !=
        IdYes)
        return;
    EndDialog(fw::IDOK);
}
