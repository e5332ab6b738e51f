#include "doc/KorDoc.h"
#include "view/KorView.h"

void CKorView::EndGame() {}
