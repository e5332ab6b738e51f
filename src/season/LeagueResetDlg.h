#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include <string>

// Game/Reset: where the reset league's arenas and cities come from, and the confirmation.
class CLeagueResetDlg : public fw::Dialog {
public:
    enum Control : int {
        kImportPath = 1001,
        kDefault = 1716,
        kRandomize = 1717,
        kCurrent = 1718,
        kImport = 1721,
    };
    static constexpr int kTemplateId = 345;
    // The arena and city sources.
    enum Source : int { kSourceDefault = 1, kSourceRandomize = 2, kSourceCurrent = 3, kSourceImport = 4 };

    CLeagueResetDlg();

    // Set by the opener.
    std::string m_strDataFolder;
    std::string m_strLeagueName;
    // The choice.
    int m_nSource = kSourceDefault;
    std::string m_strImportPath;
    std::string m_strImportTitle;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnDefault() { m_nSource = kSourceDefault; }
    void OnRandomize() { m_nSource = kSourceRandomize; }
    void OnCurrent() { m_nSource = kSourceCurrent; }
    void OnImport();
};
