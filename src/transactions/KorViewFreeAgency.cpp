// Career/Free Agent Preview and the off-season's Free Agency stage.
#include "view/KorView.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/LeagueFile.h"
#include "model/LeagueData.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "transactions/FreeAgencyDlg.h"
#include "transactions/SalaryCap.h"

#include <algorithm>
#include <memory>

// Shares the named players out over the teams, takes one off and cuts the fraction, then holds the
// result to 10..15. With 430 names and 30 teams, 14.33 - 1 = 13.33 gives 13. Without teams the
// answer is 10 at once, which also avoids dividing by zero.
int FreeAgencyRosterTarget(int namedPlayers, int teamCount)
{
    if (teamCount <= 0)
        return 10;
    const double perTeam = static_cast<double>(namedPlayers) / teamCount - 1;
    return std::clamp(static_cast<int>(perTeam), 10, 15);
}

// Fills the dialog's period from the document, runs the dialog and, on OK, moves the off-season
// stage on. A return before that point leaves the stage as it was.
void CKorView::OnFreeAgency()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    auto dlg = std::make_unique<CFreeAgencyDlg>();
    dlg->m_pDoc = doc;
    CFreeAgency& fa = dlg->Period();
    fa.m_nLeagueCap = SalaryCapUnits(doc->m_dSalaryCap);
    doc->FindFirstHumanTeam();
    dlg->m_nNegotiatingTeam = doc->m_nFirstHumanTeam;
    fa.m_strDataFolder = doc->m_strDataFolder;
    fa.m_strLeagueName = doc->GetLeagueName();
    fa.m_league = doc->m_League;
    try {
        // The .cam file decides between the real period, which loads the camp files, and a
        // preview, which works out each player's team from his place: with 15 places to a team,
        // 1..15 give team 0 and 16 gives team 1.
        if (CFileStream::Exists(doc->LeaguePath(".cam"))) {
            fa.LoadCampFiles();
        } else {
            fa.m_bRealPeriod = false;
            for (int k = 1; k <= kRosterPlaces * kMaxTeams; ++k)
                fa.Player(k).contractTeam = fa.Player(k).previousTeam = (k - 1) / kRosterPlaces;
        }
    } catch (const CFileException& error) {
        ReportFileError(error);
        return;
    }
    int named = 0;
    for (int k = 1; k < CFreeAgency::kPlayers; ++k) {
        CPlayer& p = fa.Player(k);
        named += p.fullName.empty() ? 0 : 1;
        // Owner numbers count from 1, the name table from 0. A number outside the table leaves the
        // owner text alone.
        if (p.contractOwnerTeam >= 1 && p.contractOwnerTeam <= kTeamTableSize)
            p.contractOwner = doc->m_strTeamNames[p.contractOwnerTeam - 1];
    }
    fa.m_nMaxRoster = FreeAgencyRosterTarget(named, doc->m_nTeamCount);
    for (int t = 0; t < kTeamTableSize; ++t) {
        fa.m_controller[t] = doc->m_offCourtController[t];
        fa.m_strTeamNames[t] = doc->m_strTeamNames[t];
        fa.m_offices[t].CopyOwnFields(doc->m_pFrontOffices[t]);
        fa.m_scouts[t] = doc->m_pScouts[t];
        fa.m_coaches[t] = doc->m_pCoaches[t];
        fa.m_generalManagers[t] = doc->m_pGeneralManagers[t];
        fa.m_standings[t] = doc->m_pStandings[t];
        fa.m_teams[t] = doc->m_pTeams[t];
    }
    fa.m_nTeamCount = doc->m_nTeamCount;
    fa.m_bFinances = doc->m_bFinances;
    if (dlg->DoModal() != fw::IDOK)
        return;
    doc->m_stage = OffseasonStage::FreeAgencyOver;
    // The period moved the contract file on to the coming season. The league takes its
    // contracts as its next load would: a later save of the rosters must write those back, not
    // last season's over them, or the new season would start with every contract a year behind.
    if (fa.m_bRealPeriod) {
        // Contracts are read over the staging file's copy of the players and copied back only once
        // the read has finished, so an exception leaves the document's players unchanged.
        try {
            CLeagueFile& file = doc->StagingLeagueFile();
            std::copy(doc->m_League.players.get(), doc->m_League.players.get() + CLeagueData::kPlayers,
                      file.m_League.players.get());
            file.ReadContracts(doc->LeaguePath(".sal"), false);
            std::copy(file.m_League.players.get(), file.m_League.players.get() + CLeagueData::kPlayers,
                      doc->m_League.players.get());
        } catch (const CFileException& error) {
            ReportFileError(error);
        }
    }
    ShowStageText();
}

void CKorView::OnUpdateFreeAgency(fw::CmdUI& ui) { ui.Enable(true); }

const fw::HandlerTable& CKorView::FreeAgencyHandlers()
{
    // Static because the caller gets a reference, which must outlive this call.
    static const fw::Handlers<CKorView> kHandlers{
        {ID_CAREER_FREE_AGENT_PREVIEW, fw::Command, &CKorView::OnFreeAgency},
        {ID_CAREER_FREE_AGENT_PREVIEW, fw::UpdateCommand, &CKorView::OnUpdateFreeAgency},
    };
    return kHandlers;
}
