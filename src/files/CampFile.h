#pragma once
#include <string>

// The off-season player file (.cam) as 900,000 blanks, only when it is missing: an existing
// file is left as it is, so a rewrite updates its records in place.
void CreateBlankCampFile(const std::string& path);
