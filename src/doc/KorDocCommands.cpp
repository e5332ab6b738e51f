// Document commands of the game as a whole: the game type, the exhibition team choice, and the
// update rules of the commands that a game in progress locks.
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "model/LeagueLimits.h"

void CKorDoc::FindFirstHumanTeam()
{
    for (int i = 0; i < m_nTeamCount && i < kTeamTableSize; ++i) {
        if (IsUser(m_offCourtController[i]) || IsUser(m_onCourtController[i])) {
            m_nFirstHumanTeam = i;
            return;
        }
    }
}

void CKorDoc::OnUpdateTeamsLocked(fw::CmdUI& ui)
{
    if (m_bTeamsLocked)
        ui.Enable(false);
}

void CKorDoc::OnUpdateAutoPlay(fw::CmdUI& ui) { ui.SetCheck(m_nAutoPlay == 1 ? 1 : 0); }

void CKorDoc::OnSelectTeamsCommand() { OnSelectTeams(); }

const fw::HandlerTable& CKorDoc::GameCommandHandlers()
{
    static const fw::Handlers<CKorDoc> kHandlers{
        {ID_GAME_TYPE, fw::Command, &CKorDoc::OnGameType},
        {ID_GAME_TYPE, fw::UpdateCommand, &CKorDoc::OnUpdateTeamsLocked},
        {ID_SELECT_TEAMS, fw::Command, &CKorDoc::OnSelectTeamsCommand},
        {ID_SELECT_TEAMS, fw::UpdateCommand, &CKorDoc::OnUpdateTeamsLocked},
        {ID_SIMULATE_AUTO_PLAY, fw::UpdateCommand, &CKorDoc::OnUpdateAutoPlay},
    };
    return kHandlers;
}
