// The coaching commands of a game in progress: Substitute Players, Defense and Time Out.
#include <algorithm>
#include <memory>

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "game/DefenseDlg.h"
#include "game/GameEngine.h"
#include "game/SubstituteDlg.h"
#include "game/TimeoutDlg.h"
#include "model/LeagueLimits.h"
#include "view/KorView.h"

namespace {

// Runs the three coaching dialogs of a game in progress. Each command handler returns at once
// without an engine or locked teams; otherwise it copies state from the document, engine and view
// into the dialog, shows it modally, copies results back only on IDOK and then returns focus to
// the Play button. List selections become starting positions in the dialogs, with -1 standing for
// a missing list or no selected row. UserSubstitution opens the substitution dialog from inside
// the running game and lets the computer fill what remains open.
int SelectedRow(const CFullRowListCtrl* list) { return list ? list->GetNextItem(-1, fw::LVIS_SELECTED) : -1; }

// The lineup list's "Auto" row.
void SelectAuto(CFullRowListCtrl* list)
{
    // An empty list has no row 0 to select, so it is left alone.
    if (list && list->GetItemCount() > 0)
        list->SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
}

void FocusPlayAfterDialog(CKorDoc& doc)
{
    if (doc.m_pPlayButton)
        doc.m_pPlayButton->SetFocus();
}

}  // namespace

// The static table is built on the first call and shared afterwards. It holds no conditions of its
// own: the handlers themselves check whether a game can take the command.
const fw::HandlerTable& CKorView::CoachingDialogHandlers()
{
    // The update rows of Defense and Substitute sit with Exit Game's (a game must be set up).
    static const fw::Handlers<CKorView> kHandlers{
        {kSubstitute, fw::Clicked, &CKorView::OnSubstitute},   {kSubstitute, fw::Command, &CKorView::OnSubstitute},
        {ID_SUBSTITUTE, fw::Command, &CKorView::OnSubstitute}, {kDefense, fw::Clicked, &CKorView::OnDefense},
        {kDefense, fw::Command, &CKorView::OnDefense},         {kTimeOut, fw::Clicked, &CKorView::OnTimeOut},
        {kTimeOut, fw::Command, &CKorView::OnTimeOut},
    };
    return kHandlers;
}

void CKorView::OnSubstitute()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    // A null document also gives a null engine, so the first test returns before doc is
    // dereferenced.
    if (!game || doc->m_bTeamsLocked == 0)
        return;
    doc->m_bRefreshLineups = true;
    auto dlg = std::make_unique<CSubstituteDlg>();
    // Without scouts the dialog keeps the entries it was constructed with.
    if (const CStaffMember* scouts = game->Scouts())
        for (int t = 0; t < kTeamTableSize; ++t)
            dlg->m_scouts[t] = scouts[t];
    for (int p = 1; p <= 30; ++p) {
        dlg->m_players[p] = game->m_pPlayers[p];
        dlg->m_lines[p] = game->m_pLines[p];
    }
    dlg->m_nHomeTeam = game->m_nHomeTeam;
    dlg->m_nVisitorTeam = game->m_nVisitorTeam;
    dlg->m_strStepText = m_strScreenText;
    dlg->m_bSubsAllowed = game->m_bDeadBall || game->m_bTimeoutCalled;
    // The dialog's lineup table counts from 0 and the document's from 1: [2][5] here becomes
    // [1][4] there. The copy after IDOK reverses the shift.
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p)
            dlg->m_nOnCourt[side - 1][p - 1] = doc->m_nOnCourt[side][p];
    dlg->m_strVisitorName = doc->m_strVisitorTeam;
    dlg->m_strHomeName = doc->m_strHomeTeam;
    dlg->m_bVisitorAutoSubs = doc->m_bVisitorAutoSubs;
    dlg->m_bHomeAutoSubs = doc->m_bHomeAutoSubs;
    for (int k = 0; k < 9; ++k)
        dlg->m_nLeagueBest[k] = doc->m_League.RateMaximum(k);

    const int visitorRow = SelectedRow(m_pVisitorMatchups);
    const int homeRow = SelectedRow(m_pHomeMatchups);
    const int side = CSubstituteDlg::StartSide(visitorRow, homeRow, m_nBallSide);
    const int lineupRow = side == 1 ? visitorRow : homeRow;
    const int boxRow = SelectedRow(side == 1 ? m_pVisitorBoxList : m_pHomeBoxList);
    dlg->m_nStartSide = side;
    // Row 0 is the Auto row, so player rows move down by one: row 3 gives 2, while Auto or no
    // selection gives 0.
    dlg->m_nLineupSel = lineupRow >= 1 ? lineupRow - 1 : 0;
    // The box list's row is passed on unshifted: row 3 stays 3, and no selection gives 0.
    dlg->m_nRosterSel = boxRow >= 1 ? boxRow : 0;

    if (dlg->DoModal() == fw::IDOK) {
        SelectAuto(m_nBallSide == 1 ? m_pVisitorMatchups : m_pHomeMatchups);
        // The minutes so far belong to the five who played them.
        UpdateMinutesPlayed();
        doc->m_bVisitorAutoSubs = dlg->m_bVisitorAutoSubs;
        doc->m_bHomeAutoSubs = dlg->m_bHomeAutoSubs;
        for (int s = 1; s <= 2; ++s)
            for (int p = 1; p <= 5; ++p)
                doc->m_nOnCourt[s][p] = dlg->m_nOnCourt[s - 1][p - 1];
    }
    // Runs after a cancelled dialog too, as m_bRefreshLineups was set before it opened.
    RefreshLineups();
    FocusPlayAfterDialog(*doc);
}

// Needs a document with an engine, since neither is checked here. PlayFoul calls it when a player
// of a side the computer does not substitute for reaches six fouls.
void CKorView::UserSubstitution(int side)
{
    CKorDoc& doc = *GetDocument();
    const int autoPlay = doc.m_nAutoPlay;
    // Auto play is held at 0 while the dialog is open. Afterwards only a former value of 1 is
    // restored.
    doc.m_nAutoPlay = 0;
    // A run without play by play drew nothing of the game: the screen shows where it stands
    // before the coach decides.
    DrawScoreboard(0);
    RefreshLineups();
    RefreshBoxLists();
    RepaintTextBox();
    OnSubstitute();
    if (autoPlay == 1)
        doc.m_nAutoPlay = 1;
    // Cancelled, or no screen to ask on: the computer fills what the user left open.
    ReplaceDisqualifiedPlayers(side);
}

void CKorView::OnDefense()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game || doc->m_bTeamsLocked == 0)
        return;
    auto dlg = std::make_unique<CDefenseDlg>();
    dlg->m_pDoc = doc;
    dlg->m_strVisitorName = doc->m_strVisitorTeam;
    dlg->m_strHomeName = doc->m_strHomeTeam;
    dlg->m_nBallSide = m_nBallSide;
    for (int p = 1; p <= 30; ++p)
        dlg->m_players[p] = game->m_pPlayers[p];
    // The whole array is copied in, so the dialog's must be at least as long; only entries 1 to 10
    // come back after IDOK.
    std::copy(std::begin(game->m_nDefense), std::end(game->m_nDefense), std::begin(dlg->m_nDefense));
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p) {
            // Both tables count from 1 in this dialog, so the indexes match without the shift
            // OnSubstitute needs.
            dlg->m_nOnCourtPosition[side][p] = doc->m_nOnCourtPosition[side][p];
            dlg->m_nOnCourt[side][p] = doc->m_nOnCourt[side][p];
        }
    dlg->m_nVisitorTeam = game->m_nVisitorTeam;
    dlg->m_nHomeTeam = game->m_nHomeTeam;
    // Side 1 is the visitors. The ball side's selected row picks the player and the other side's
    // picks the defender, each less one for the Auto row.
    const int ballRow = SelectedRow(m_nBallSide == 1 ? m_pVisitorMatchups : m_pHomeMatchups);
    const int otherRow = SelectedRow(m_nBallSide == 1 ? m_pHomeMatchups : m_pVisitorMatchups);
    dlg->m_nPlayerSel = ballRow >= 1 ? ballRow - 1 : 0;
    dlg->m_nDefenderSel = otherRow >= 1 ? otherRow - 1 : 0;

    if (dlg->DoModal() == fw::IDOK) {
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 5; ++p)
                doc->m_nOnCourtPosition[side][p] = dlg->m_nOnCourtPosition[side][p];
        for (int k = 1; k <= 10; ++k)
            game->m_nDefense[k] = dlg->m_nDefense[k];
        SelectAuto(m_nBallSide == 1 ? m_pVisitorMatchups : m_pHomeMatchups);
        RefreshLineups();
    }
    FocusPlayAfterDialog(*doc);
}

void CKorView::OnTimeOut()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    // One time-out between two possession steps.
    if (!game || doc->m_bTeamsLocked == 0 || game->m_bTimeoutCalled)
        return;
    CTimeoutDlg dlg;
    dlg.m_strVisitorName = doc->m_strVisitorTeam;
    dlg.m_strHomeName = doc->m_strHomeTeam;
    for (int t = 0; t < 2; ++t) {
        dlg.m_nFullTimeouts[t] = game->m_nFullTimeouts[t];
        dlg.m_nShortTimeouts[t] = game->m_nShortTimeouts[t];
    }
    dlg.m_nBallSide = m_nBallSide;
    dlg.m_bDeadBall = game->m_bDeadBall ? 1 : 0;

    if (dlg.DoModal() == fw::IDOK) {
        for (int t = 0; t < 2; ++t) {
            game->m_nFullTimeouts[t] = dlg.m_nFullTimeouts[t];
            game->m_nShortTimeouts[t] = dlg.m_nShortTimeouts[t];
        }
        // Copying the whole array also clears flags left from an earlier time-out that are not set
        // in this one.
        std::copy(std::begin(dlg.m_bTimeoutJustCalled), std::end(dlg.m_bTimeoutJustCalled),
                  std::begin(game->m_bTimeoutJustCalled));
        const bool* called = game->m_bTimeoutJustCalled;
        const bool full = called[CGameEngine::kVisitorFull] || called[CGameEngine::kHomeFull];
        const bool shortOne = called[CGameEngine::kVisitorShort] || called[CGameEngine::kHomeShort];
        // A full time-out takes precedence: 50 for full, 20 for short only, and 0 when IDOK came
        // without a call, which skips both the rest and the lock below.
        const int rest = full ? 50 : shortOne ? 20 : 0;
        if (rest > 0)
            game->Rest(CGameEngine::kEveryPlayer, rest);
        if (full || shortOne) {
            // Blocks a second time-out through the test at the top and lets OnSubstitute allow
            // changes even without a dead ball.
            game->m_bTimeoutCalled = true;
            if (m_pTimeOutButton)
                m_pTimeOutButton->EnableWindow(false);
        }
    }
    FocusPlayAfterDialog(*doc);
}
