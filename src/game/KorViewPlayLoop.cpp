#include "doc/KorDoc.h"
#include "view/KorView.h"

void CKorView::OnPlay() {}
void CKorView::OnAutoPlay() {}
void CKorView::OnAutoPlayButton() { OnAutoPlay(); }
void CKorView::OnSimulateDay() {}
void CKorView::OnSimulateWeek() {}
void CKorView::OnSimulateMonth() {}
void CKorView::ComputeStopDate(int, int, int, int& stopDay, int& stopMonth)
{
    stopDay = -1;
    stopMonth = -1;
}
void CKorView::OnExitGame() {}
void CKorView::OnUpdateExitGame(fw::CmdUI&) {}
void CKorView::StopGame() {}
void CKorView::NewGame() {}
