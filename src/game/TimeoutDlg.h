#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include <string>

// Call Timeout: either team calls a full or a 20-second time-out; a team button takes it and
// closes the dialog. In live play only the team with the ball may call. The dialog works on
// copies of the engine's counts; its caller hands the counts and the just-called flags back.
class CTimeoutDlg : public fw::Dialog {
public:
    enum Control : int { kVisitor = 1168, kHome = 1169, kShortTimeout = 1315 };
    static constexpr int kTemplateId = 257;
    static constexpr int kHelpTopic = 18;

    CTimeoutDlg();

    // Filled by the opener; the counts and flags are read back after OK.
    int m_bDeadBall = 0;
    int m_nBallSide = 1;                // 1 visitor, 2 home
    bool m_bTimeoutJustCalled[4] = {};  // CGameEngine::TimeoutFlag order
    std::string m_strHomeName;
    std::string m_strVisitorName;
    int m_nFullTimeouts[2] = {};   // visitor, home
    int m_nShortTimeouts[2] = {};  // visitor, home
    int m_bShortTimeout = 0;       // the check box

    // A team button's caption: the team and what it has left.
    std::string RemainingText(int side) const;
    // Side 1 or 2 calls the kind the check box asks for; nothing when it has none of that kind
    // left (a 20-second call never becomes a full one). True when one was taken.
    bool TakeTimeout(int side);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnVisitor();
    void OnHome();
    void UpdateRemainingText();
    void DisableTeamButtons();

private:
    void Call(int side);
};
