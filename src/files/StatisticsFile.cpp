#include "files/LeagueFile.h"

void CLeagueFile::WriteSeasonStats(const std::string& path) {}
void CLeagueFile::WritePlayoffStats(const std::string& path) {}
void CLeagueFile::WriteTeamTotals(const std::string& path) {}
void CLeagueFile::WritePlayoffTeamTotals(const std::string& path) {}
void CLeagueFile::ReadSeasonStats(const std::string& path, bool campLayout) {}
void CLeagueFile::ReadPlayoffStats(const std::string& path) {}
void CLeagueFile::ReadTeamTotals(const std::string& path) {}
void CLeagueFile::ReadPlayoffTeamTotals(const std::string& path) {}
void CLeagueFile::WriteLeagueAverages(const std::string& path) {}
void CLeagueFile::ReadLeagueAverages(const std::string& path) {}
