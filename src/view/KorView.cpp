#include "view/KorView.h"

#include "doc/KorDoc.h"

CKorView::CKorView() = default;

CKorView::~CKorView() = default;

CKorDoc* CKorView::GetDocument() const { return static_cast<CKorDoc*>(fw::View::GetDocument()); }
