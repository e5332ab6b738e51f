#include "app/KorApp.h"

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "app/SplashWnd.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "view/KorView.h"
#include "view/ProgressDlg.h"

namespace {

const fw::Handlers<CKorApp> kHandlers{
    {fw::ID_APP_ABOUT, fw::Command, &CKorApp::OnAppAbout},
};

}  // namespace

CKorApp::CKorApp()
{
    m_strAppName = "Corvane Basketball";
    AddHandlers(kHandlers);
}

std::string CKorApp::MainTitle(const std::string& leagueName) { return "CORVANE BASKETBALL - " + leagueName; }

bool CKorApp::ReadSeasonLeagueName(std::string& leagueName)
{
    if (!CFileStream::Exists("season.txt"))
        return false;
    try {
        leagueName = CKorDoc::ReadSeasonFile("season.txt").leagueName;
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

bool CKorApp::InitInstance()
{
    {
        fw::CommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        CSplashScreen::Enable(cmdInfo.m_bShowSplash);
    }

    SetRegistryKey("Bellwick Software ++");
    LoadStdProfileSettings(4);

    RegisterAppResources();
    AddDocTemplate(fw::DocTemplate{
        IDR_MAINFRAME,
        [] { return std::make_unique<CKorDoc>(); },
        [] { return std::make_unique<CMainFrame>(); },
        [] { return std::make_unique<CKorView>(); },
    });

    fw::CommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    m_nCmdShow = fw::SW_SHOWMAXIMIZED;
    // Document, frame with its bars and splash, view with its controls, then the league load.
    if (!ProcessShellCommand(cmdInfo))
        return false;

    SetDialogBkColor(fw::Rgb(238, 200, 142), fw::kBlack);

    m_pMainWnd->SetWindowText(MainTitle("demo"));
    std::string league;
    if (ReadSeasonLeagueName(league))
        m_pMainWnd->SetWindowText(MainTitle(league));
    m_pMainWnd->UpdateWindow();
    return true;
}

bool CKorApp::PreTranslateInput(const fw::InputEvent& input)
{
    if (CSplashScreen::FilterAppMessage(input))
        return true;
    return CProgressDlg::HoldsInput();
}

void CKorApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
