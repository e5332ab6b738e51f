#include "view/ProgressDlg.h"

#include "framework/Application.h"

#include <algorithm>

namespace {

const fw::DialogTemplate kProgressTemplate{
    288,
    "",
    {152, 30},
    {"Arial", 8},
    fw::kNoCaption | fw::kModalFrame,
    {
        {fw::ProgressBar, CProgressDlg::kBar, 0, 16, 152, 8, "", fw::kBorder},
        {fw::EditBox, CProgressDlg::kMessage, 30, 2, 122, 12, "", fw::kReadOnly | fw::kCenter},
    }};

}  // namespace

int CProgressDlg::s_nOpen = 0;
CProgressDlg* CProgressDlg::s_pNewest = nullptr;

bool CProgressDlg::HoldsInput(const fw::InputEvent& input)
{
    // Jobs nest: the newest window's job is the one running.
    return s_pNewest && input.shownAt <= s_pNewest->m_nHoldThrough;
}

CProgressDlg::CProgressDlg(fw::Wnd* parent) : fw::Dialog(kProgressTemplate)
{
    (void)parent;  // always shown without a parent
}

CProgressDlg::~CProgressDlg() { DestroyWindow(); }

bool CProgressDlg::Open(const std::string& message)
{
    if (!message.empty())
        m_strMessage = message;
    if (!Create(nullptr))
        return false;
    ShowWindow(fw::SW_SHOW);
    // The window itself takes no input either.
    m_nHoldThrough = fw::ShownWindowCount();
    Refresh();
    return true;
}

void CProgressDlg::DoDataExchange(fw::DataExchange& dx)
{
    dx.Control(kMessage, m_edit);
    dx.Control(kBar, m_progress);
}

bool CProgressDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    m_edit.SetWindowText(m_strMessage);
    return true;
}

bool CProgressDlg::Realize()
{
    const bool hadWindow = HasWindow();
    if (!fw::Dialog::Realize())
        return false;
    if (!hadWindow && HasWindow() && !m_bInstalled) {
        m_pPreviousSink = CurrentProgressSink();
        SetProgressSink(this);
        m_bInstalled = true;
        ++s_nOpen;
        m_nHoldThrough = fw::ShownWindowCount();
        m_pOuter = s_pNewest;
        s_pNewest = this;
    }
    return true;
}

void CProgressDlg::OnDestroy()
{
    if (m_bInstalled) {
        if (CurrentProgressSink() == this)
            SetProgressSink(m_pPreviousSink);
        m_bInstalled = false;
        --s_nOpen;
        // Windows close in the order they opened, newest first, except on a failure's way out.
        for (CProgressDlg** link = &s_pNewest; *link; link = &(*link)->m_pOuter)
            if (*link == this) {
                *link = m_pOuter;
                break;
            }
        m_pOuter = nullptr;
    }
    fw::Dialog::OnDestroy();
}

void CProgressDlg::SetMessage(const std::string& text)
{
    m_strMessage = text;
    m_edit.SetWindowText(text);
    Refresh();
}

void CProgressDlg::SetRange(int lower, int upper)
{
    m_nLower = std::min(lower, upper);
    m_nUpper = std::max(lower, upper);
    m_progress.SetRange(lower, upper);
    Refresh();
}

void CProgressDlg::SetPos(int pos)
{
    // Several jobs count more records than their range foresees; the bar then stays full.
    const int clamped = std::clamp(pos, m_nLower, m_nUpper);
    if (clamped == m_progress.GetPos())
        return;
    m_progress.SetPos(clamped);
    // The toolkit paints a step of the bar at once: a repaint of the whole window for every
    // step cost a short job more than its work.
    HandleEvents();
}

void CProgressDlg::HandleEvents()
{
    // The job runs in this thread, so the window's events are handled here; while a progress
    // window is up the application swallows key and mouse presses (HoldsInput) and the main
    // frame refuses commands, so no click starts another command in the middle of the job.
    if (HasWindow())
        fw::PumpMessages();
}

void CProgressDlg::Refresh()
{
    if (!HasWindow())
        return;
    HandleEvents();
    UpdateWindow();  // paint now
}
