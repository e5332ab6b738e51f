#include "reports/PlayerReport.h"

int SeasonStatsLine(int teamIndex, int slot) { return 32 * teamIndex + slot; }

// The sheet itself is not built yet: callers already open reports through this one door.
void OpenPlayerReport(fw::Wnd*, CKorDoc&, const CPlayer&, int, int, std::initializer_list<int>, const std::string&) {}
