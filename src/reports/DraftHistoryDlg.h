#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include <string>
#include <vector>

// Previous Rookie Drafts: the log of any saved rookie draft from the draft history file, the
// draft chosen by its header line, the latest first shown.
class CDraftHistoryDlg : public fw::Dialog {
public:
    enum Control : int { kDrafts = 1770, kPlayers = 108 };
    static constexpr int kTemplateId = 278;
    static constexpr int kHelpTopic = 35;  // shared with the Hall of Fame
    static constexpr int kMaxBlockLines = 200;

    CDraftHistoryDlg();

    // Set by the opener before the dialog runs.
    std::string m_strLeague;
    std::string m_strFolder;

    fw::ComboBox m_cbDrafts;
    fw::ListBox m_lbPlayers;

    // What the list shows of a draft's block lines (its header first): the lines after the
    // header that are not blank, through "* End of Draft *", within the block's first 200.
    static std::vector<std::string> DraftedLines(const std::vector<std::string>& block);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void FillDraftYears();
    void ShowDraftedPlayers();

private:
    std::string HistoryPath() const;
};
