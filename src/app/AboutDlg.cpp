#include "app/AboutDlg.h"

#include "app/Resource.h"
#include "framework/Application.h"

namespace {

const fw::DialogTemplate kAboutTemplate{
    IDD_ABOUTBOX,
    "About Corvane Basketball",
    {218, 60},
    {"Arial", 8},
    fw::kSystemMenu | fw::kModalFrame,
    {
        {fw::StaticIcon, fw::IDC_STATIC, 11, 17, 20, 20, "249"},
        {fw::StaticText, fw::IDC_STATIC, 55, 13, 111, 8, "Corvane Basketball Version 4.2"},
        {fw::PushButton, fw::IDOK, 170, 21, 41, 12, "OK", fw::kDefault | fw::kTabStop | fw::kGroup},
        {fw::PushButton, CAboutDlg::kVisitWebSite, 55, 33, 97, 11, "Visit Bellwick Web Site",
         fw::kMultiLine | fw::kCenter | fw::kTabStop},
    }};

const fw::Handlers<CAboutDlg> kAboutHandlers{
    {CAboutDlg::kVisitWebSite, fw::Clicked, &CAboutDlg::OnVisitWebSite},
};

}  // namespace

CAboutDlg::CAboutDlg() : fw::Dialog(kAboutTemplate, kAboutHandlers) {}

bool CAboutDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    return true;
}

std::string CAboutDlg::WebAddress()
{
    fw::Application* app = fw::App();
    return app ? app->GetProfileString(kSettingsSection, kWebAddressEntry) : std::string();
}

void CAboutDlg::OnVisitWebSite()
{
    // The dialog stays open; what the desktop does with the address is not our concern.
    // Only a web page: the setting is read from a file outside the program, and the desktop would
    // open any other kind of address (a program, a local file) just as readily.
    const std::string address = WebAddress();
    if (address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0)
        fw::OpenUrl(address);
}
