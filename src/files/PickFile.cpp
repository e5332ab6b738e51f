#include "model/DraftPicks.h"

void CDraftPicks::WritePickFile(const std::string& path) const {}
void CDraftPicks::ReadPickFile(const std::string& path) {}
