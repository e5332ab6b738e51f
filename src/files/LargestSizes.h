#pragma once
#include <string_view>

// The most bytes a league file of each kind can hold as the program writes it: the blank size
// or the end of its last record, and for the files that grow (by season, by player id, by game)
// that growth at the formats' own limits. A longer file is damaged. -1 for an extension that
// names no league file.
long long LargestLeagueFileSize(std::string_view extension);

// Makes this table the league journal's (which sits below the file formats): done at start-up,
// before any league is watched or recovered, by the document and by the tests' main.
void InstallLargestLeagueFileSizes();
