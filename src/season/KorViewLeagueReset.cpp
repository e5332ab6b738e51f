// Game/Reset: a career league back to the state it was created in. Every derived file goes, the
// rosters, off-court ratings and first season return to those of its creation, contracts and
// careers are generated anew by the load, and the arenas and cities come from the chosen source.
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/BlankSizes.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "files/StaffFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "reports/HistoryFiles.h"
#include "season/LeagueResetDlg.h"
#include "view/KorView.h"

#include "files/ScheduleFile.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

int CKorDoc::FirstSeasonYear() const
{
    const std::string drafts = LeaguePath(".dra");
    if (CFileStream::Exists(drafts)) {
        const std::vector<std::string> headers = ReadDraftHistoryHeaders(drafts);
        if (!headers.empty())
            if (const int year = ParseIntField(DraftHistoryYear(headers.front())); year > 0)
                return year;
    }
    CLeagueHeader header;
    return ReadLeagueHeaderFile(LeaguePath(".lge"), header) ? HeaderYearOr(header, 2000) : 2000;
}

void CKorDoc::ResetLeagueFiles(int source, const std::string& importPath)
{
    // Read before the draft log goes with the other derived files.
    const int firstSeason = FirstSeasonYear();
    m_stage = OffseasonStage::InSeason;
    auto lf = std::make_unique<CLeagueFile>();
    for (const char* extension : {".sta", ".tra", ".sal", ".rec", ".all", ".box", ".pbp", ".hof", ".his", ".dra",
                                  ".fro", ".cam", ".roo", ".bud", ".dub", ".arf", ".own", ".kie", ".awa"})
        lf->DeleteFileIfPresent(LeaguePath(extension));
    // The staff file reaches past its control flags (305,005 on) and the stage (306,001).
    const std::pair<const char*, long long> blanks[] = {
        {".sta", blank_size::kStatistics}, {".tra", blank_size::kTransactions},
        {".rec", blank_size::kRecords},    {".pbp", blank_size::kPlayByPlayReset},
        {".box", blank_size::kBoxScores},  {".all", blank_size::kAllTimeRecords},
        {".fro", staff_file::kFileSize}};
    for (const auto& [extension, size] : blanks)
        EnsureLeagueFile(LeaguePath(extension), size);
    lf->DeleteFileIfPresent(LeaguePath(".car"));

    // Arenas and cities; without a source file the load makes random ones.
    const std::string frn = LeaguePath(".frn");
    if (source != CLeagueResetDlg::kSourceCurrent)
        lf->DeleteFileIfPresent(frn);
    if (source == CLeagueResetDlg::kSourceDefault || source == CLeagueResetDlg::kSourceImport) {
        const std::string from = source == CLeagueResetDlg::kSourceDefault ? DataFolderFile("default.frn") : importPath;
        if (!from.empty() && CFileStream::Exists(from)) {
            lf->ReadFranchises(from);
            lf->CreateBlankFilePair(frn, blank_size::kFranchises);
            lf->WriteFranchises(frn);
        }
    }

    // The rosters of the league's creation become the current ones.
    for (int t = 0; t < CLeagueData::kFranchises; ++t)
        lf->m_League.teams[t] = m_pTeams[t];
    for (int t = 0; t < kTeamTableSize; ++t)
        lf->m_strTeamNames[t] = m_strTeamNames[t];
    const std::string dta = LeaguePath(".dta");
    lf->ReadRosters(dta, CLeagueFile::kRosterInitialStart);
    lf->WriteRosters(dta);
    lf->DeleteFileIfPresent(LeaguePath(".sal"));
    const std::string msc = LeaguePath(".msc");
    lf->ReadContractRatings(LeaguePath(".csm"), false);
    EnsureLeagueFile(msc, blank_size::kContractRatings);
    lf->WriteContractRatings(msc);
    lf->SetLeagueStartYear(LeaguePath(".lge"), firstSeason);
}

void CKorView::OnResetLeague()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    auto dlg = std::make_unique<CLeagueResetDlg>();
    dlg->m_strDataFolder = doc->m_strDataFolder;
    dlg->m_strLeagueName = doc->GetLeagueName();
    if (dlg->DoModal() != fw::IDOK)
        return;

    // A game in progress, and a running loop, stop first: nothing of them may reach the reset league.
    m_bPlayAgain = false;
    OnExitGame();
    try {
        doc->ResetLeagueFiles(dlg->m_nSource, dlg->m_strImportPath);
        doc->MarkRostersEdited();
        doc->ReadLeagueHeader();
        doc->ReadLeagueStartYear();
        if (doc->LoadLeague()) {
            doc->ResetScheduleResults();
            // The document's grids follow the file: every game unplayed, no playoffs.
            std::fill_n(&doc->m_nResults[0][0][0], CKorDoc::kMonths * CKorDoc::kDays * CKorDoc::kSlots, 0);
            std::fill_n(&doc->m_nSchedule[kScheduleMonths][0][0], CKorDoc::kDays * CKorDoc::kSlots, 0);
            doc->m_bHasPlayoffSchedule = false;
            doc->m_bSeasonOver = false;
            if (doc->m_gameType == GameType::Playoffs)
                doc->m_gameType = GameType::League;
            doc->LoadLeagueStructure(doc->m_strDataFolder, doc->GetLeagueName());
            if (m_pStartPlayoffsButton)
                m_pStartPlayoffsButton->EnableWindow(false);
            StartNextGame(false);
        }
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    RepaintTextBox();
    doc->m_nAutoPlay = 0;
    doc->ShowAutoPlayState();
}

void CKorView::OnUpdateResetLeague(fw::CmdUI& ui)
{
    const CKorDoc* doc = GetDocument();
    bool enable = false;
    try {
        enable = doc && !doc->m_bNoLeague && doc->m_bCareerLeague != 0 &&
                 CFileStream::Exists(doc->LeaguePath(".car")) && doc->m_pPlayButton &&
                 doc->PlayStepShown() == PlayStep::Play;
    } catch (const CFileException&) {
        enable = false;  // a name that makes no path
    }
    ui.Enable(enable);
}

const fw::HandlerTable& CKorView::LeagueResetHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {ID_GAME_RESET, fw::Command, &CKorView::OnResetLeague},
        {ID_GAME_RESET, fw::UpdateCommand, &CKorView::OnUpdateResetLeague},
    };
    return kHandlers;
}
