#pragma once
#include <string>

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "platform/Progress.h"

// The small window with a one-line message and a progress bar that a long job shows while it
// runs in the user-interface thread. While its window is up it is the progress sink, so the
// file jobs' ProgressMessage/ProgressRange/ProgressPos calls reach it.
//
//   CProgressDlg progress;
//   progress.Open("Saving Contract Info");   // or set m_strMessage, Create(), ShowWindow()
//   ... the job ...                          // the window closes with the object
class CProgressDlg : public fw::Dialog, public IProgressSink {
public:
    enum Control : int { kMessage = 1277, kBar = 1404 };

    explicit CProgressDlg(fw::Wnd* parent = nullptr);
    ~CProgressDlg() override;

    // Sets the message, makes and shows the window without a parent.
    bool Open(const std::string& message = std::string());

    // The progress interface (also what a job calls directly).
    void SetMessage(const std::string& text) override;
    void SetRange(int lower, int upper) override;
    void SetPos(int pos) override;  // clamped into the range
    int GetPos() const { return m_progress.GetPos(); }
    std::string GetMessageText() const { return m_edit.GetWindowText(); }

    // True while a progress window is up (the commands of the main window wait for it).
    static bool IsActive() { return s_nOpen > 0; }
    // While a progress window is up, key and mouse presses are held back from the windows that
    // were up when it showed (the main window, the dialog that started the job, the progress
    // window itself); a window the job shows meanwhile (a question, a trade offer, what that
    // offer opens) holds the input itself and must get it.
    static bool HoldsInput(const fw::InputEvent& input);

    bool Realize() override;

    std::string m_strMessage;

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnCancel() override {}  // Escape does not end a job's window

private:
    void HandleEvents();
    // The events handled, and the whole window painted now.
    void Refresh();

    fw::Edit m_edit;
    fw::ProgressCtrl m_progress;
    IProgressSink* m_pPreviousSink = nullptr;
    bool m_bInstalled = false;
    // The windows shown up to this count are held back from input while this window is up.
    long m_nHoldThrough = 0;
    CProgressDlg* m_pOuter = nullptr;  // the progress window that was up before this one
    int m_nLower = 0;
    int m_nUpper = 100;
    static int s_nOpen;
    static CProgressDlg* s_pNewest;
};
