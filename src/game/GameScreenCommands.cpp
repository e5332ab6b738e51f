// Commands around the game screen: the play-by-play speed, the statistics shown after each
// game, and the Game Statistics of the current game.
#include <algorithm>
#include <memory>

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "game/Announcer.h"
#include "game/GameEngine.h"
#include "game/GameStatsDlg.h"
#include "game/PlayByPlaySpeedDlg.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "reports/PlayerReport.h"
#include "view/KorView.h"

void CKorDoc::OnAutoSpeed()
{
    CPlayByPlaySpeedDlg dlg;
    dlg.m_nSpeed = m_nPlayByPlaySpeed;
    dlg.DoModal();
    // Compared before the member is overwritten, since afterwards the two would always be equal.
    // The result of DoModal is not looked at: whatever speed the dialog holds on return is taken.
    const bool changed = dlg.m_nSpeed != m_nPlayByPlaySpeed;
    m_nPlayByPlaySpeed = dlg.m_nSpeed;
    // The speed is remembered from one session to the next however this one ends, not only
    // when its window closes in order.
    if (changed && !m_strSeasonFilePath.empty())
        SaveSeasonFile();
}

// Any value other than 0 turns to 0, so the flag is 0 or 1 after the first use.
void CKorDoc::OnShowStatsAfterGame() { m_bShowStatsAfterGame = m_bShowStatsAfterGame == 0 ? 1 : 0; }

void CKorDoc::OnUpdateShowStatsAfterGame(fw::CmdUI& ui) { ui.SetCheck(m_bShowStatsAfterGame == 1 ? 1 : 0); }

const fw::HandlerTable& CKorDoc::GameScreenHandlers()
{
    // Built once, on the first call, and shared by later ones. The statistics command has two
    // entries: one toggles the flag, the other sets the menu's check mark from it.
    static const fw::Handlers<CKorDoc> kHandlers{
        {ID_SIMULATE_AUTO_SPEED, fw::Command, &CKorDoc::OnAutoSpeed},
        {ID_SHOW_STATS_AFTER_GAME, fw::Command, &CKorDoc::OnShowStatsAfterGame},
        {ID_SHOW_STATS_AFTER_GAME, fw::UpdateCommand, &CKorDoc::OnUpdateShowStatsAfterGame},
    };
    return kHandlers;
}

// Copies the current game into a statistics dialog, runs it, and then ends auto play unless
// runGoesOn is set. Without a document or a game it does nothing, and auto play stays as it was.
void CKorView::ShowGameStats(bool runGoesOn)
{
    CKorDoc* doc = GetDocument();
    const CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game)
        return;
    // The dialog carries 30 players, their lines and the whole play-by-play by value, so it is
    // kept on the heap instead of the stack.
    auto dlg = std::make_unique<CGameStatsDlg>();
    // Without the league's .dta file the dialog keeps its own initial value here.
    if (CFileStream::Exists(doc->LeaguePath(".dta")))
        dlg->m_dLeagueValue48 = doc->m_League.averages[kAvgStatValuePer48][0];
    // The standings rows are current already: every finished game was booked into them.
    for (int i = 1; i <= 30; ++i) {
        dlg->m_players[i] = game->m_pPlayers[i];
        dlg->m_lines[i] = game->m_pLines[i];
    }
    dlg->m_strVisitorName = doc->m_strVisitorTeam;
    dlg->m_strHomeName = doc->m_strHomeTeam;
    dlg->m_nVisitorTeam = game->m_nVisitorTeam;
    dlg->m_nHomeTeam = game->m_nHomeTeam;
    // The last line is an index, not a count, so the copy below includes it. The bound keeps it
    // inside the engine's array, and a negative index copies nothing.
    dlg->m_nLastLine = std::min(game->m_nLastLine, CGameEngine::kPlayByPlayLines - 1);
    for (int i = 0; i <= dlg->m_nLastLine; ++i)
        dlg->m_strPlayByPlay[i] = game->m_strPlayByPlay[i];
    const int home = game->m_nHomeTeam;
    // A home index outside the table leaves attendance and capacity at the dialog's initial
    // values. The total is put together from three parts: 500, 30 and 7 give 500 + 20 x 30 + 7 =
    // 1107.
    if (home >= 0 && home < kTeamTableSize && doc->m_pTeams) {
        const int* totals = doc->m_pTeams[home].seasonTotals;
        dlg->m_nAttendance = totals[0] + 20 * totals[3] + totals[4];
        dlg->m_nCapacity = doc->m_pTeams[home].capacity;
    }
    dlg->m_strDataFolder = doc->m_strDataFolder;
    dlg->m_strLeagueName = doc->GetLeagueName();
    dlg->m_pDoc = doc;
    for (int t = 0; t < kTeamTableSize; ++t)
        dlg->m_standingRows[t] = doc->m_pStandings[t];
    for (int side = 0; side < 3; ++side)
        for (int period = 0; period < 6; ++period)
            dlg->m_lineScore[side][period] = game->m_lineScore[side][period];
    // The points come from the view's own score, not from the engine; places 1 and 2 are used and
    // place 0 is cleared.
    dlg->m_nScore[0] = 0;
    dlg->m_nScore[1] = m_nScore[1];
    dlg->m_nScore[2] = m_nScore[2];
    dlg->m_nPeriod = game->GetPeriod();
    dlg->DoModal();
    if (runGoesOn)
        return;
    // Showing the statistics ends auto play; the next game's search must not grant it again.
    doc->m_nAutoPlay = 0;
    doc->m_bAutoPlayRequested = false;
    doc->ShowAutoPlayState();
}

void CKorView::OnCurrentGameStats()
{
    // Must come before ShowGameStats, which copies the game's lines: a later update would not
    // reach the dialog.
    UpdateMinutesPlayed();
    ShowGameStats();
    if (CKorDoc* doc = GetDocument(); doc && doc->m_pPlayButton)
        doc->m_pPlayButton->SetFocus();
}

const fw::HandlerTable& CKorView::GameStatsHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {ID_STATS_CURRENT_GAME, fw::Command, &CKorView::OnCurrentGameStats},
        {CKorView::kVisitorBox, fw::ItemDoubleClick, &CKorView::OnVisitorPlayerClick},
        {CKorView::kHomeBox, fw::ItemDoubleClick, &CKorView::OnHomePlayerClick},
    };
    return kHandlers;
}

void CKorView::OnVisitorPlayerClick() { OpenBoxPlayerReport(m_pVisitorBoxList, true); }

void CKorView::OnHomePlayerClick() { OpenBoxPlayerReport(m_pHomeBoxList, false); }

// Opens the report of the player selected in one side's box list. Team t's players lie at t x
// kRosterPlaces + 1 onwards; with 15 places, team 2 would take 31 to 45.
void CKorView::OpenBoxPlayerReport(const CFullRowListCtrl* list, bool visitor)
{
    CKorDoc* doc = GetDocument();
    const CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!list || !game)
        return;
    const int row = list->GetNextItem(-1, fw::LVIS_SELECTED);
    const int team = visitor ? game->m_nVisitorTeam : game->m_nHomeTeam;
    if (row < 0 || team < 0 || team >= kMaxTeams)
        return;
    // The list shows last names; the last player of the club with that name wins.
    const std::string text = list->GetItemText(row, 0);
    // Rows count from 0 and roster places from 1, so row 3 falls back to place 4 when no name
    // matches.
    int slot = row + 1;
    for (int k = 1; k <= kRosterPlaces; ++k)
        if (CAnnouncer::LastName(doc->m_League.players[team * kRosterPlaces + k].GetName()) == text)
            slot = k;
    // Only the fallback can go past the roster, as a match lies within it by the loop's bounds.
    if (slot > kRosterPlaces)
        return;
    const CPlayer& player = doc->m_League.players[team * kRosterPlaces + slot];
    // A roster place without a name holds no player to report on.
    if (player.GetName().empty())
        return;
    OpenPlayerReport(this, *doc, player, team, slot, {}, ReportCaption(player, doc->m_strTeamNames[team]));
}
