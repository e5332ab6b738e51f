#include "doc/KorDoc.h"
#include "view/KorView.h"

void CKorView::SavePlayByPlay() {}
void CKorView::SaveBoxScore() {}
void CKorView::LogInjury(int, int, int) {}
