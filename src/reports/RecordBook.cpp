#include "reports/RecordBook.h"

CRecordBook::CRecordBook() = default;
CRecordBook::~CRecordBook() = default;
void CRecordBook::LoadForGame() {}
void CRecordBook::UpdateAfterGame(bool) {}
void CRecordBook::InsertRecord(const std::string&, int, int, int, int) {}
void CRecordBook::LoadAll() {}
