#include "files/LeagueFile.h"

void CLeagueFile::WriteContracts(const std::string& path, double scale) {}
void CLeagueFile::WritePlayerContract(const std::string& path) {}
void CLeagueFile::ReadContracts(const std::string& path, bool campLayout) {}
