// Document commands of the game as a whole: the game type, the exhibition team choice, and the
// update rules of the commands that a game in progress locks.
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "model/LeagueLimits.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "view/KorView.h"

#include <algorithm>
#include <iterator>

// Decides which commands may run while no league is loaded, and ties the game type, team choice
// and auto-play commands to their handlers. RefusedWithoutLeague puts each id to NeedsLeague and
// shows NoLeagueText when it refuses. NeedsLeague searches a list of exceptions, so a new command
// counts as needing a league until its id is added there.
bool CKorDoc::NeedsLeague(int id)
{
    // What leads to a league, and what reads or writes none.
    static const int kWithoutLeague[] = {
        ID_GAME_OPEN,          ID_GAME_DELETE,      ID_GAME_CREATE_DRAFT, ID_SIMULATE_AUTO_SPEED,
        fw::ID_APP_EXIT,       fw::ID_APP_ABOUT,    fw::ID_HELP_FINDER,   fw::ID_CONTEXT_HELP,
        fw::ID_HELP,           fw::ID_DEFAULT_HELP, fw::ID_VIEW_TOOLBAR,  fw::ID_VIEW_STATUS_BAR,
        CKorView::kPlay,
    };
    return std::find(std::begin(kWithoutLeague), std::end(kWithoutLeague), id) == std::end(kWithoutLeague);
}

std::string CKorDoc::NoLeagueText() const
{
    return Format("No league is open: the league %s could not be loaded.\nOpen a league with Game > Open, or set "
                  "up a new one with Game > Create/Draft.",
                  m_strLeagueName.c_str());
}

bool CKorDoc::RefusedWithoutLeague(const fw::Notify& n)
{
    // Other notification codes, such as UpdateCommand, pass through, so refreshing a menu item
    // never raises the message box.
    if (!m_bNoLeague || (n.code != fw::Command && n.code != fw::Clicked) || !NeedsLeague(n.id))
        return false;
    Prompt(NoLeagueText(), MbOk, MbIconStop);
    return true;
}

// Takes the lowest index where either controller is a user; with no such team, m_nFirstHumanTeam
// keeps its earlier value.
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
    // Only ever disables: unlocked, the item keeps the state it came with.
    if (m_bTeamsLocked)
        ui.Enable(false);
}

void CKorDoc::OnUpdateAutoPlay(fw::CmdUI& ui) { ui.SetCheck(m_nAutoPlay == 1 ? 1 : 0); }

void CKorDoc::OnSelectTeamsCommand() { OnSelectTeams(); }

const fw::HandlerTable& CKorDoc::GameCommandHandlers()
{
    // Built once, on the first call, so the returned reference stays valid afterwards.
    static const fw::Handlers<CKorDoc> kHandlers{
        {ID_GAME_TYPE, fw::Command, &CKorDoc::OnGameType},
        {ID_GAME_TYPE, fw::UpdateCommand, &CKorDoc::OnUpdateTeamsLocked},
        {ID_SELECT_TEAMS, fw::Command, &CKorDoc::OnSelectTeamsCommand},
        {ID_SELECT_TEAMS, fw::UpdateCommand, &CKorDoc::OnUpdateTeamsLocked},
        {ID_SIMULATE_AUTO_PLAY, fw::UpdateCommand, &CKorDoc::OnUpdateAutoPlay},
    };
    return kHandlers;
}
