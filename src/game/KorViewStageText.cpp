#include "doc/KorDoc.h"

std::string CKorDoc::UpdateStageText() { return std::string(); }
