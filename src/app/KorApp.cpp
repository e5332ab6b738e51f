#include "app/KorApp.h"

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "app/SplashWnd.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "view/KorView.h"
#include "view/ProgressDlg.h"

#include <cstdio>

namespace {

const fw::Handlers<CKorApp> kKorAppHandlers{
    {fw::ID_APP_ABOUT, fw::Command, &CKorApp::OnAppAbout},
};

}  // namespace

CKorApp::CKorApp()
{
    m_strAppName = "Corvane Basketball";
    AddHandlers(kKorAppHandlers);
}

std::string CKorApp::MainTitle(const CKorDoc& doc)
{
    return "CORVANE BASKETBALL - " + (doc.m_bNoLeague ? std::string("no league open") : doc.GetLeagueName());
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

    auto* view = dynamic_cast<CKorView*>(m_pMainWnd->GetActiveView());
    CKorDoc* doc = view ? view->GetDocument() : nullptr;
    if (doc)
        m_pMainWnd->SetWindowText(MainTitle(*doc));
    m_pMainWnd->UpdateWindow();
    // The window is up: the options offer of the start comes over it.
    if (view)
        view->OfferHeldGameOptions();
    return true;
}

bool CKorApp::PreTranslateInput(const fw::InputEvent& input)
{
    if (CSplashScreen::FilterAppMessage(input))
        return true;
    return CProgressDlg::HoldsInput(input);
}

bool CKorApp::ReadyToEnd()
{
    auto* view = m_pMainWnd ? dynamic_cast<CKorView*>(m_pMainWnd->GetActiveView()) : nullptr;
    return !view || view->ReadyToEnd();
}

void CKorApp::OnEndAsked()
{
    // Texts go to the error output, and a question gets No or Cancel.
    class ErrorOutput : public IPrompt {
    public:
        int Ask(const std::string& text, MessageButtons buttons, MessageIcon) override
        {
            std::fprintf(stderr, "%s\n", text.c_str());
            return buttons == MbOk ? IdOk : buttons == MbYesNo ? IdNo : IdCancel;
        }
    };
    static ErrorOutput output;
    SetPrompt(&output);
}

void CKorApp::OnDisplayLost(bool dialogUp)
{
    OnEndAsked();
    auto* doc = dynamic_cast<CKorDoc*>(GetDocument());
    if (!doc)
        return;
    if (!dialogUp && !CProgressDlg::IsActive()) {
        // A game a run is playing is finished and kept, as an end the system asks for keeps it.
        if (auto* view = m_pMainWnd ? dynamic_cast<CKorView*>(m_pMainWnd->GetActiveView()) : nullptr)
            view->FinishGameUnderWay();
        doc->SaveSeasonFile();
        try {
            doc->SaveLeague();
        } catch (const CFileException& error) {
            ReportFileError(error);
        }
    }
    doc->CloseLeague();
}

void CKorApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
