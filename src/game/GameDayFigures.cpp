#include "doc/KorDoc.h"
#include "view/KorView.h"

void CKorDoc::RefreshVisitorForGame() {}
void CKorDoc::RefreshHomeForGame() {}
void CKorView::AddGameToSeasonStats() {}
