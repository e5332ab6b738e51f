/*
 * Lets the user pick a play-by-play speed from 1 to 99 or turn the play-by-play off. m_nSpeed
 * carries the choice in and out, so it has to be set before the dialog opens; kNone in it stands
 * for the ticked box. A click on the box updates it at once, while slider moves are picked up on
 * OK.
 */
#include "game/PlayByPlaySpeedDlg.h"

namespace {

const fw::DialogTemplate kPlayByPlaySpeedTemplate{
    CPlayByPlaySpeedDlg::kTemplateId,
    "Set Play by Play Speed",
    {186, 98},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::GroupBox, fw::IDC_STATIC, 7, 7, 172, 46, "Adjust Play By Play Speed"},
        {fw::Slider, CPlayByPlaySpeedDlg::kSpeed, 15, 19, 156, 15, "", fw::kTabStop},
        {fw::StaticText, fw::IDC_STATIC, 17, 37, 152, 9, " Slow                               Fast"},
        {fw::CheckBox, CPlayByPlaySpeedDlg::kNoPlayByPlay, 15, 59, 156, 10, "No Play by Play (Final Scores Only)",
         fw::kTabStop},
        {fw::PushButton, fw::IDOK, 37, 77, 50, 14, "OK", fw::kDefault | fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 99, 77, 50, 14, "Cancel", fw::kTabStop},
    }};

const fw::Handlers<CPlayByPlaySpeedDlg> kPlayByPlaySpeedHandlers{
    {CPlayByPlaySpeedDlg::kNoPlayByPlay, fw::Clicked, &CPlayByPlaySpeedDlg::OnNoPlayByPlay},
};

}  // namespace

CPlayByPlaySpeedDlg::CPlayByPlaySpeedDlg() : fw::Dialog(kPlayByPlaySpeedTemplate, kPlayByPlaySpeedHandlers, kHelpTopic)
{
    UseReportColors();
}

void CPlayByPlaySpeedDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kSpeed, m_slider);
    dx.Check(kNoPlayByPlay, m_bNoPlayByPlay);
}

bool CPlayByPlaySpeedDlg::OnInitDialog()
{
    // Kept for OnCancel, since clicking the box overwrites m_nSpeed while the dialog is still
    // open.
    m_nOpeningSpeed = m_nSpeed;
    m_bNoPlayByPlay = m_nSpeed == kNone ? 1 : 0;
    fw::Dialog::OnInitDialog();
    m_slider.SetRange(1, 99);
    m_slider.SetPos(m_nSpeed);
    m_slider.EnableWindow(m_bNoPlayByPlay == 0);
    return true;
}

void CPlayByPlaySpeedDlg::OnNoPlayByPlay()
{
    // Fetches the new tick first, as the slider's state and the speed below both follow from it.
    UpdateData(true);
    m_slider.EnableWindow(m_bNoPlayByPlay == 0);
    m_nSpeed = m_bNoPlayByPlay ? kNone : m_slider.GetPos();
    UpdateData(false);
}

void CPlayByPlaySpeedDlg::OnOK()
{
    // Without this test the slider's position would replace kNone and undo the ticked box.
    if (m_nSpeed != kNone)
        m_nSpeed = m_slider.GetPos();
    fw::Dialog::OnOK();
}

void CPlayByPlaySpeedDlg::OnCancel()
{
    m_nSpeed = m_nOpeningSpeed;
    fw::Dialog::OnCancel();
}
