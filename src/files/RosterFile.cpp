#include "files/LeagueFile.h"

void CLeagueFile::WriteRosters(const std::string& path) {}
void CLeagueFile::WriteInitialRosters(const std::string& path) {}
void CLeagueFile::ReadRosters(const std::string& path, int start) {}
