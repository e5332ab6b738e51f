// Game/Open and Game/Delete: whole leagues chosen by their header file (.lge). The chosen
// file's name without its extension is the league, its folder the data folder.
#include "app/KorApp.h"
#include "app/Resource.h"
#include "doc/GameOptionsHold.h"
#include "doc/KorDoc.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "framework/Dialog.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeagueHold.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "view/KorView.h"

#include <filesystem>

namespace {

bool ChooseLeague(fw::FileDialogResult& chosen, fw::Wnd* parent, const std::string& initialName,
                  const std::string& caption = {}, const std::string& acceptLabel = {})
{
    return fw::FileDialog(true, ".lge", initialName, "League Files (*.lge)|*.lge|", chosen, parent, caption,
                          acceptLabel);
}

// season.txt must be able to name the league at the next start, and the name must make a path.
bool CanKeepInSeasonFile(const std::string& name, const std::string& folder)
{
    return IsValidLeagueName(name) && IsValidDataFolder(folder) && name.size() <= size_t(CKorDoc::kSeasonFieldWidth) &&
           folder.size() <= size_t(CKorDoc::kSeasonFieldWidth);
}

// Only what a load would take for a league: a chosen name picks files of no league too. The
// refusal comes before any of the league's own checks (the name lists a new league needs, say)
// could speak of it as a league. False, after saying why, when the file is no league's header.
bool IsLeagueHeader(const std::string& title, const std::string& header, const char* nothingDone)
{
    std::string problem;
    try {
        problem = LeagueHeaderFileProblem(header);
    } catch (const CFileException& error) {
        problem = "cannot be read (" + error.Cause() + ").";
    }
    if (problem.empty())
        return true;
    Prompt(Format("%s is no league: %s %s\n\n%s", title.c_str(), header.c_str(), problem.c_str(), nothingDone),
           MbOk, MbIconStop);
    return false;
}

}  // namespace

void CKorView::OnOpenLeague()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    fw::FileDialogResult chosen;
    if (!ChooseLeague(chosen, this, "2000-2001"))
        return;
    const std::string name = chosen.title;
    const std::string folder = chosen.folder;
    if (!CanKeepInSeasonFile(name, folder)) {
        Prompt(Format("The league \"%s\" cannot be opened from\n%s\n\nA league name may not hold a separator, \"..\" "
                      "or a control character, and season.txt keeps a league name and a data folder of at most %d "
                      "characters each.",
                      name.c_str(), folder.c_str(), CKorDoc::kSeasonFieldWidth),
               MbOk, MbIconStop);
        return;
    }
    if (!IsLeagueHeader(name, LeagueFilePath(folder, name, ".lge"), "No file was changed."))
        return;

    CGameOptionsHold hold(*doc);
    // A refused league leaves the one open as it was, its options offer made or not.
    const bool optionsShown = doc->m_bGameOptionsShown;
    // A game in progress, and a running loop, stop first: nothing more of them reaches a league.
    m_bPlayAgain = false;
    OnExitGame();
    try {
        doc->SaveLeague();
    } catch (const CFileException& error) {
        ReportFileError(error);
        return;
    }

    const std::string oldName = doc->GetLeagueName();
    const std::string oldFolder = doc->m_strDataFolder;
    const bool hadLeague = !doc->m_bNoLeague;
    bool loaded = false;
    try {
        doc->SetLeagueName(name);
        doc->m_strDataFolder = folder;
        loaded = doc->LoadOpenLeague();
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    if (!loaded && hadLeague) {
        // The league just saved comes back whole rather than half of the refused one.
        doc->SetLeagueName(oldName);
        doc->m_strDataFolder = oldFolder;
        try {
            doc->LoadOpenLeague();
        } catch (const CFileException& error) {
            ReportFileError(error);
        }
        doc->m_bGameOptionsShown = optionsShown;
        doc->m_bGameOptionsWaiting = doc->m_bGameOptionsWaiting && !optionsShown;
    }
    doc->RememberOpenLeague();

    if (fw::Application* app = fw::App(); app && app->m_pMainWnd)
        app->m_pMainWnd->SetWindowText(CKorApp::MainTitle(*doc));
    OnExitGame();
    if (doc->m_stage == OffseasonStage::InSeason)
        doc->ShowPlayStep(PlayStep::Play);
    // The game type, the next game and the screen's text are the opened league's, as a start
    // on it finds them, not the ones of the league before.
    ShowLoadedLeague();
    OfferHeldGameOptions();
}

void CKorView::OnDeleteLeague()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // The chooser must not read as opening the league it is about to delete, nor offer a
    // league by a name of its own: the user picks the one to delete.
    fw::FileDialogResult chosen;
    if (!ChooseLeague(chosen, this, {}, "Delete League", "&Delete"))
        return;
    // A document that refused its league holds none: the name it keeps is no open league.
    if (!doc->m_bNoLeague && chosen.title == doc->GetLeagueName()) {
        Prompt("currently open league cannot be deleted");
        return;
    }
    if (chosen.title == "demo") {
        Prompt("default league cannot be deleted");
        return;
    }
    if (!IsLeagueHeader(chosen.title, LeagueFilePath(chosen.folder, chosen.title, ".lge"), "No file was deleted."))
        return;
    // Held from before the question until its files are gone: a league another program has open,
    // or one in a folder that cannot be written, is refused before the person is asked, and no
    // program opens the league half deleted.
    const std::string base = LeagueFilePath(chosen.folder, chosen.title, "");
    const char owner = 0;
    const auto cannot = [&](const std::string& why) {
        Prompt(Format("The league %s cannot be deleted%s\n\nNo file of the league was changed.", chosen.title.c_str(),
                      why.c_str()),
               MbOk, MbIconStop);
    };
    try {
        if (!CLeagueHold::Take(&owner, base)) {
            cannot(": another program has it open.");
            return;
        }
    } catch (const CFileException& error) {
        cannot(".\n\n" + error.Cause());
        return;
    }
    struct Let {
        const void* owner;
        const std::string& base;
        ~Let() { CLeagueHold::Let(owner, base); }
    } let{&owner, base};
    if (Prompt(Format("Are you absolutely sure you want to delete all league files of %s?", chosen.title.c_str()),
               MbYesNo) != IdYes)
        return;
    try {
        doc->StagingLeagueFile().DeleteLeagueFiles(chosen.folder, chosen.title);
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
}

const fw::HandlerTable& CKorView::LeagueFileHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {ID_GAME_OPEN, fw::Command, &CKorView::OnOpenLeague},
        {ID_GAME_DELETE, fw::Command, &CKorView::OnDeleteLeague},
        {kStandings, fw::Clicked, &CKorView::OnStandings},
        {kStandings, fw::Command, &CKorView::OnStandings},
    };
    return kHandlers;
}
