#pragma once
#include "framework/Dialog.h"

#include <string>

// Help > About: the program's name and version, and a button that opens the maker's web page.
class CAboutDlg : public fw::Dialog {
public:
    enum Control : int { kVisitWebSite = 1248 };
    // The settings entry that holds the maker's web address (empty: the button does nothing).
    static constexpr const char* kSettingsSection = "Settings";
    static constexpr const char* kWebAddressEntry = "WebAddress";

    CAboutDlg();
    bool OnInitDialog() override;
    void OnVisitWebSite();
    static std::string WebAddress();
};
