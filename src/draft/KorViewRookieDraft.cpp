// Career/Rookie Draft Preview and the off-season's Rookie Draft stage: the Rookie Draft dialog
// on a copy of the league, and after a saved draft the pick owners of the next season.
#include "view/KorView.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "draft/RookieDraftDlg.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "season/Standings.h"

#include <memory>

// Fills the dialog's draft from the document, runs the dialog, and moves the picks and the stage
// on only when it closes with OK. The playoff flags have to be settled in m_pStandings before the
// team loop, which hands them to the draft.
void CKorView::OnRookieDraft()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // Made outside the try because the draft's year is still read from it after the catch.
    auto dlg = std::make_unique<CRookieDraftDlg>();
    try {
        auto standings = std::make_unique<CStandings>();
        CLeagueStructure names;
        standings->LoadLeague(doc->m_strDataFolder, doc->GetLeagueName(), names);
        doc->LoadLeagueStructure(doc->m_strDataFolder, doc->GetLeagueName());
        // No flag of an earlier look at the field may stay.
        for (int t = 0; t < kTeamTableSize; ++t)
            doc->m_pStandings[t].m_bPlayoffField = false;
        // Without a qualifier text nothing is ranked, and with the flags just cleared every team
        // enters the draft as having missed the playoffs.
        if (!names.qualifier.empty()) {
            standings->RankForPlayoffs(names);
            for (int p = 0; p < 16; ++p) {
                // A ranked row can be without a team, so its index is checked before it is used on
                // the document's table.
                const CTeamStanding& row = standings->m_rows[p];
                if (!row.m_strTeam.empty() && row.m_nTeamIndex >= 0 && row.m_nTeamIndex < kMaxTeams)
                    doc->m_pStandings[row.m_nTeamIndex].m_bPlayoffField = true;
            }
        }

        CRookieDraft& draft = *dlg->m_pDraft;
        draft.m_nTeams = doc->m_nTeamCount;
        draft.m_nYear = doc->m_nSeasonYear;
        draft.m_strDataFolder = doc->m_strDataFolder;
        draft.m_strLeagueName = doc->GetLeagueName();
        for (int t = 0; t < kMaxTeams; ++t) {
            draft.m_strTeamNames[t] = doc->m_strTeamNames[t];
            draft.m_controllers[t] = doc->m_offCourtController[t];
            draft.m_bMadePlayoffs[t] = doc->m_pStandings[t].m_bPlayoffField;
            draft.m_dWinPct[t] = doc->m_pStandings[t].m_dWinPct;
            draft.m_scouts[t] = doc->m_pScouts[t];
            draft.m_generalManagers[t] = doc->m_pGeneralManagers[t];
        }
        draft.SetMaxima(doc->m_League);
        draft.BuildCamp(doc->m_League.players.get());
        dlg->m_ownerTable = doc->m_pDraftPicks[0];
        doc->FindFirstHumanTeam();
        dlg->m_nInitialTeam = doc->m_nFirstHumanTeam;
        dlg->m_pDoc = doc;

        if (dlg->DoModal() == fw::IDOK) {
            RepaintTextBox();
            // The years shift before the file is written, so the file holds the owners as the next
            // season needs them.
            doc->m_pDraftPicks[0].ShiftPickYears();
            doc->m_pDraftPicks[0].WritePickFile(doc->LeaguePath(".own"));
            doc->m_stage = OffseasonStage::DraftHeld;
            ShowStageText();
        }
    } catch (const CFileException& e) {
        FailUnitAndReport(e);
    }
    doc->m_nAutoPlay = 0;
    doc->m_nSeasonYear = dlg->m_pDraft->m_nYear;
    Invalidate(true);
}

const fw::HandlerTable& CKorView::RookieDraftHandlers()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const fw::Handlers<CKorView> kHandlers{
        {ID_CAREER_ROOKIE_DRAFT_PREVIEW, fw::Command, &CKorView::OnRookieDraft},
    };
    return kHandlers;
}
