/*
 * Offers one button per team, captioned with the time-outs it has left. A click goes through Call,
 * which reads the check box, lets TakeTimeout lower the count and set the matching flag, and
 * closes the dialog.
 */
#include "game/TimeoutDlg.h"

#include "game/GameEngine.h"
#include "platform/Format.h"

namespace {

const fw::DialogTemplate kTimeoutTemplate{
    CTimeoutDlg::kTemplateId,
    "Call Timeout",
    {310, 96},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame | fw::kContextHelpButton,
    {
        {fw::StaticIcon, fw::IDC_STATIC, 10, 12, 20, 20, "264"},
        {fw::PushButton, CTimeoutDlg::kVisitor, 40, 10, 260, 16, "Visitor", fw::kTabStop},
        {fw::PushButton, CTimeoutDlg::kHome, 40, 32, 260, 16, "Home", fw::kTabStop},
        {fw::CheckBox, CTimeoutDlg::kShortTimeout, 40, 55, 120, 10, "20 second time out", fw::kTabStop},
        {fw::PushButton, fw::IDCANCEL, 130, 74, 50, 14, "Cancel", fw::kTabStop},
    }};

const fw::Handlers<CTimeoutDlg> kTimeoutHandlers{
    {CTimeoutDlg::kVisitor, fw::Clicked, &CTimeoutDlg::OnVisitor},
    {CTimeoutDlg::kHome, fw::Clicked, &CTimeoutDlg::OnHome},
};

}  // namespace

CTimeoutDlg::CTimeoutDlg() : fw::Dialog(kTimeoutTemplate, kTimeoutHandlers, kHelpTopic) { UseReportColors(); }

void CTimeoutDlg::DoDataExchange(fw::DataExchange& dx) { dx.Check(kShortTimeout, m_bShortTimeout); }

std::string CTimeoutDlg::RemainingText(int side) const
{
    // Sides are numbered 1 and 2, while the count arrays start at 0 with the visitors.
    const int t = side == 1 ? 0 : 1;
    return Format("%s timeouts remaining:  %d-FULL  %d-20 second",
                  (side == 1 ? m_strVisitorName : m_strHomeName).c_str(), m_nFullTimeouts[t], m_nShortTimeouts[t]);
}

// The count is tested before it is lowered, so it never drops below zero, and the flag is set only
// when a time-out was really taken.
bool CTimeoutDlg::TakeTimeout(int side)
{
    const int t = side == 1 ? 0 : 1;
    if (m_bShortTimeout) {
        if (m_nShortTimeouts[t] <= 0)
            return false;
        --m_nShortTimeouts[t];
        m_bTimeoutJustCalled[side == 1 ? CGameEngine::kVisitorShort : CGameEngine::kHomeShort] = true;
        return true;
    }
    if (m_nFullTimeouts[t] <= 0)
        return false;
    --m_nFullTimeouts[t];
    m_bTimeoutJustCalled[side == 1 ? CGameEngine::kVisitorFull : CGameEngine::kHomeFull] = true;
    return true;
}

bool CTimeoutDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    UpdateRemainingText();
    if (!m_bDeadBall) {
        // In live play only the team with the ball can stop the clock.
        if (fw::Wnd* other = GetDlgItem(m_nBallSide == 1 ? kHome : kVisitor))
            other->EnableWindow(false);
    }
    return true;
}

void CTimeoutDlg::UpdateRemainingText()
{
    SetDlgItemText(kVisitor, RemainingText(1));
    SetDlgItemText(kHome, RemainingText(2));
}

void CTimeoutDlg::DisableTeamButtons()
{
    for (int id : {kVisitor, kHome})
        if (fw::Wnd* button = GetDlgItem(id))
            button->EnableWindow(false);
}

void CTimeoutDlg::OnVisitor() { Call(1); }

void CTimeoutDlg::OnHome() { Call(2); }

void CTimeoutDlg::Call(int side)
{
    // TakeTimeout decides by this member, so it must be refreshed from the check box first.
    m_bShortTimeout = IsDlgButtonChecked(kShortTimeout) ? 1 : 0;
    if (TakeTimeout(side)) {
        UpdateRemainingText();
        DisableTeamButtons();
    }
    // Closes with IDOK even when none was left; the caller can tell from m_bTimeoutJustCalled,
    // which then gained no flag.
    EndDialog(fw::IDOK);
}
