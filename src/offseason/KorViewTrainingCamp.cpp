// The Training Camp stage, the last of a career league's off-season: the camp on the league's
// off-season files and, once End Training Camp has written the new rosters, the new season.
#include "view/KorView.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/LeagueFile.h"
#include "offseason/TrainingCampDlg.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kClubRecords = 100;
constexpr int kLastBudgetRecord = 100;  // the league-file object's own default record
const char kNewSeasonText[] =
    "Career stats have been saved.\nThe schedule has been reset.\nThe season is ready to be played.";

// What camp cannot run without, as one message; empty when everything is there. The reload
// after camp makes the next class of prospects from the name lists.
std::string MissingForCamp(const CKorDoc& doc, const CTrainingCamp& camp)
{
    std::vector<std::string> missing = camp.MissingFiles();
    for (const char* list : {"fnames.txt", "lnames.txt"}) {
        const std::string path = doc.DataFolderFile(list);
        if (!CFileStream::Exists(path))
            missing.push_back(path);
    }
    if (missing.empty())
        return std::string();
    std::string text = "Training Camp cannot begin: the league needs these files, which are missing:\n";
    for (const std::string& path : missing)
        text += "\n" + path;
    return text + "\n\nNothing has been changed.";
}

}  // namespace

void CKorView::OnTrainingCamp()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    auto dlg = std::make_unique<CTrainingCampDlg>();
    CTrainingCamp& camp = *dlg->m_pCamp;
    try {
        doc->LoadLeagueStructure(doc->m_strDataFolder, doc->GetLeagueName());
        camp.m_nTeams = std::clamp(doc->m_nTeamCount, 0, kMaxTeams);
        camp.m_nYear = doc->m_nSeasonYear;
        camp.m_strDataFolder = doc->m_strDataFolder;
        camp.m_strLeagueName = doc->GetLeagueName();
        camp.m_bFactorSalaries = doc->m_bFactorSalaries == 1;
        for (int t = 0; t < kTeamTableSize; ++t) {
            camp.m_strTeamNames[t] = t < camp.m_nTeams ? doc->m_strTeamNames[t] : std::string();
            camp.m_controllers[t] = doc->m_offCourtController[t];
            camp.SetStaff(t, doc->m_pCoaches[t], doc->m_pGeneralManagers[t]);
        }
        camp.TakeLeague(doc->m_League);
        if (const std::string missing = MissingForCamp(*doc, camp); !missing.empty()) {
            Prompt(missing, MbOk, MbIconStop);
            return;
        }
        camp.Open();
    } catch (const CFileException& e) {
        FailUnitAndReport(e);
        return;
    }
    doc->FindFirstHumanTeam();
    dlg->m_nInitialTeam = doc->m_nFirstHumanTeam;
    dlg->m_pDoc = doc;
    if (dlg->DoModal() != fw::IDOK)
        return;

    // The new season: last season's budgets kept, the schedule without results, the league
    // read again from its new files, its first game the next one.
    doc->m_gameType = GameType::League;
    bool loaded = false;
    try {
        auto file = std::make_unique<CLeagueFile>();
        for (int t = 0; t < kClubRecords; ++t)
            file->m_League.teams[t] = doc->m_pTeams[t];
        file->WriteBudgets(doc->LeaguePath(".dub"), 0, kLastBudgetRecord);
        file->DeleteFileIfPresent(doc->LeaguePath(".bud"));
        doc->ResetScheduleResults();
        loaded = doc->LoadLeague();
        if (loaded) {
            doc->LoadLeagueStructure(doc->m_strDataFolder, doc->GetLeagueName());
            doc->FindNextGame();
        }
    } catch (const CFileException& e) {
        FailUnitAndReport(e);
    }
    OnExitGame();
    doc->m_nAutoPlay = 0;
    doc->m_bAutoPlayRequested = false;
    m_strScreenText = kNewSeasonText;
    doc->ShowPlayStep(PlayStep::Play);
    doc->m_bHasPlayoffSchedule = false;
    doc->m_stage = OffseasonStage::InSeason;
    // The stage is kept at once: the camp's files are gone, so it must never be offered again.
    try {
        auto file = std::make_unique<CLeagueFile>();
        file->WriteOffseasonStage(doc->LeaguePath(".fro"), doc->m_stage);
    } catch (const CFileException& e) {
        FailUnitAndReport(e);
    }
    RepaintTextBox();
}

void CKorView::OnUpdateTrainingCamp(fw::CmdUI& ui)
{
    const CKorDoc* doc = GetDocument();
    bool enabled = false;
    try {
        enabled = doc && CFileStream::Exists(doc->LeaguePath(".cam"));
    } catch (const CFileException&) {
    }
    ui.Enable(enabled);
}

const fw::HandlerTable& CKorView::TrainingCampHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {ID_TRAINING_CAMP, fw::Command, &CKorView::OnTrainingCamp},
        {ID_TRAINING_CAMP, fw::UpdateCommand, &CKorView::OnUpdateTrainingCamp},
    };
    return kHandlers;
}
