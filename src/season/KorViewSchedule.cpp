// Season/Schedule and the Schedule button: the League Scores and Schedule dialog, then the
// grid saved and, when the dialog asked for it, the season started over.
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/BlankSizes.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "season/ScheduleDlg.h"
#include "view/KorView.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kCells = CKorDoc::kMonths * CKorDoc::kDays * CKorDoc::kSlots;

struct KeptGrids {
    CKorDoc::ScheduleGrid schedule;
    CKorDoc::ScheduleGrid results;
};

}  // namespace

void CKorView::ResetSeasonAfterSchedule()
{
    CKorDoc& doc = *GetDocument();
    doc.ResetSeasonFiles();
    m_strScreenText = "The current season has been reset";
    doc.m_bHasPlayoffSchedule = false;
    for (const char* extension : {".sta", ".sch", ".roo", ".cam", ".bud"}) {
        const std::string path = doc.LeaguePath(extension);
        if (CFileStream::Exists(path))
            CFileStream::Remove(path);
    }
    doc.m_gameType = GameType::League;
    CKorDoc::EnsureLeagueFile(doc.LeaguePath(".sch"), kScheduleBlankSize);
    CKorDoc::EnsureLeagueFile(doc.LeaguePath(".sta"), blank_size::kStatistics);
    CKorDoc::EnsureLeagueFile(doc.LeaguePath(".bud"), blank_size::kBudgets);
    doc.m_nAutoPlay = 0;
    doc.LoadLeague();
    // No playoffs any more: nothing may stay behind in the post-season month.
    for (int d = 0; d < CKorDoc::kDays; ++d)
        for (int s = 0; s < CKorDoc::kSlots; ++s)
            doc.m_nSchedule[kScheduleMonths][d][s] = doc.m_nResults[kScheduleMonths][d][s] = 0;
}

void CKorView::OnSchedule()
{
    CKorDoc* doc = GetDocument();
    if (!doc || doc->m_bNoLeague)
        return;
    const int autoPlay = doc->m_nAutoPlay;
    // A game being played keeps its cell: its result is written there when it ends.
    const bool gameInProgress = doc->m_bTeamsLocked != 0 && !m_bGameOver;
    const int gameMonth = std::clamp(doc->m_nMonth, 0, CKorDoc::kMonths - 1);
    const int gameDay = std::clamp(doc->m_nDay, 0, CKorDoc::kDays - 1);
    const int gameSlot = std::clamp(doc->m_nGameSlot, 0, CKorDoc::kSlots - 1);
    const std::string nextVisitor = doc->m_strVisitorTeam;
    const std::string nextHome = doc->m_strHomeTeam;

    // The document's grids as the schedule file has them: Cancel gives them back.
    auto kept = std::make_unique<KeptGrids>();
    std::copy_n(&doc->m_nSchedule[0][0][0], kCells, &kept->schedule[0][0][0]);
    std::copy_n(&doc->m_nResults[0][0][0], kCells, &kept->results[0][0][0]);

    auto dlg = std::make_unique<CScheduleDlg>();
    for (int m = 0; m < CScheduleDlg::kMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d)
            for (int s = 0; s < kScheduleSlots; ++s) {
                dlg->m_gameController[m][d][s] = doc->m_gameController[m][d][s];
                doc->m_nResults[m][d][s] = 0;
            }
    for (int t = 0; t < kTeamTableSize; ++t) {
        dlg->m_strTeamName[t] = doc->m_strTeamNames[t];
        dlg->m_onCourtControl[t] = doc->m_onCourtController[t];
    }
    dlg->m_strLeagueName = doc->GetLeagueName();
    dlg->m_strDataFolder = doc->m_strDataFolder;
    dlg->m_bStartPlayoffsMode = m_bStartPlayoffsMode;

    const int answer = dlg->DoModal();
    std::copy_n(&kept->schedule[0][0][0], kCells, &doc->m_nSchedule[0][0][0]);
    std::copy_n(&kept->results[0][0][0], kCells, &doc->m_nResults[0][0][0]);

    bool endAsExhibition = false;
    bool seasonReset = false;
    if (answer == fw::IDOK) {
        try {
            doc->m_bSeasonOver = dlg->m_bHasPlayoffs;
            if (dlg->m_bHasPlayoffs)
                doc->m_gameType = GameType::Playoffs;
            for (int m = 0; m < CScheduleDlg::kMonths; ++m)
                for (int d = 0; d < kScheduleDays; ++d)
                    for (int s = 0; s < kScheduleSlots; ++s)
                        doc->m_gameController[m][d][s] = dlg->m_gameController[m][d][s];
            if (dlg->m_bResetSeason) {
                seasonReset = true;
                ResetSeasonAfterSchedule();
                endAsExhibition = gameInProgress;
            }
            for (int m = 0; m < kScheduleMonths; ++m)
                for (int d = 0; d < kScheduleDays; ++d)
                    for (int s = 0; s < kScheduleSlots; ++s) {
                        doc->m_nSchedule[m][d][s] = dlg->m_schedule[m][d][s];
                        doc->m_nResults[m][d][s] = dlg->m_gameResult[m][d][s];
                    }
            if (doc->m_gameType != GameType::Playoffs) {
                const std::string path = doc->LeaguePath(".sch");
                CKorDoc::EnsureLeagueFile(path, kScheduleBlankSize);
                WriteSeasonGrid(path,
                                EncodeSeasonGrid([&](int m, int d, int s) { return dlg->m_schedule[m][d][s]; },
                                                 [&](int m, int d, int s) { return dlg->m_gameResult[m][d][s]; }));
            }
        } catch (const CFileException& e) {
            ReportFileError(e);
        }
        // A league game whose matchup was edited away cannot book its result in that cell.
        const GameType type = doc->m_gameType;
        if (gameInProgress && (type == GameType::League || type == GameType::TeamSchedule) &&
            doc->m_nSchedule[gameMonth][gameDay][gameSlot] != kept->schedule[gameMonth][gameDay][gameSlot])
            endAsExhibition = true;
    }
    dlg.reset();

    if (endAsExhibition) {
        // It ends as an exhibition: nothing of it is stored, and the games after it are the
        // league's again (NewGame).
        doc->m_gameType = GameType::Exhibition;
        m_bLeagueGamesAfterThisGame = true;
    }
    try {
        doc->LoadLeagueStructure(doc->m_strDataFolder, doc->GetLeagueName());
        if (gameInProgress) {
            // The next set-up step looks for the next game; the game on court keeps its own.
            doc->m_nMonth = gameMonth;
            doc->m_nDay = gameDay;
        } else if (doc->m_gameType == GameType::Playoffs) {
            // The playoffs' next game is in the schedule file's playoff section.
            doc->FindNextGameFromFile();
        } else {
            doc->FindNextGame();
        }
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
    doc->m_nAutoPlay = autoPlay;
    // Between games the screen names the next game the schedule now holds (a reset says so
    // instead, and Start Playoffs shows its own text).
    if (!seasonReset && !m_bStartPlayoffsMode &&
        (doc->m_strVisitorTeam != nextVisitor || doc->m_strHomeTeam != nextHome))
        ShowStageText();
    RepaintTextBox();
}

const fw::HandlerTable& CKorView::ScheduleHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {kSchedule, fw::Clicked, &CKorView::OnSchedule},
        {kSchedule, fw::Command, &CKorView::OnSchedule},
        {ID_SEASON_SCHEDULE, fw::Command, &CKorView::OnSchedule},
    };
    return kHandlers;
}
