#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"

// Simulate/Auto Speed: how fast auto play shows its play-by-play, 1 (slow) to 99 (fast), or
// 100 for none at all (final scores only). Cancel hands back the speed it was opened with.
class CPlayByPlaySpeedDlg : public fw::Dialog {
public:
    enum Control : int { kSpeed = 1290, kNoPlayByPlay = 1291 };
    static constexpr int kTemplateId = 254;
    static constexpr int kHelpTopic = 15;
    static constexpr int kNone = 100;

    CPlayByPlaySpeedDlg();

    int m_nSpeed = 0;  // set by the opener, read back afterwards
    int m_bNoPlayByPlay = 0;
    fw::SliderCtrl m_slider;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnNoPlayByPlay();

private:
    int m_nOpeningSpeed = 0;
};
