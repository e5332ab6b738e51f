#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include <string>
#include <vector>

// The play-by-play of the game in progress or just finished, entry by entry, with a printout.
class CGamePlayByPlayDlg : public fw::Dialog {
public:
    enum Control : int { kLines = 107, kPrint = 1365 };
    static constexpr int kTemplateId = 267;
    static constexpr int kHelpTopic = 25;
    static constexpr int kEntries = 400;

    CGamePlayByPlayDlg();

    std::string m_strPlayByPlay[kEntries];  // filled by the opener, in order
    fw::ListBox m_listLines;

    // The list's lines: each entry's non-empty pieces between line breaks, then " ".
    static std::vector<std::string> ListLines(const std::string* entries, int count);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnPrint();
};
