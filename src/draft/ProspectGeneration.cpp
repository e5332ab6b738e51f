/*
 * Defines a player value that is 0 for any input and a position pick that is entry 1 whatever the
 * position, count or pool; the functions for name lists and the prospect pool return without
 * touching a file.
 */
#include "draft/ProspectGeneration.h"
#include "files/LeagueFile.h"

double ComputePlayerValue(int flag, double minutes, double twosMade, double twosAttempted,
                          double threesMade, double threesAttempted, double freeThrowsMade,
                          double freeThrowsAttempted, double offensiveRebounds,
                          double defensiveRebounds, double assists, double steals,
                          double turnovers, double blocks)
{
    return 0;
}

void CLeagueFile::LoadNameLists(const std::string& firstNamesPath, const std::string& lastNamesPath) {}

void CLeagueFile::WriteProspectPool(const std::string& path, bool generate) {}

int CLeagueFile::PickPlayerOfPosition(int position, int count, const CPlayer* pool) { return 1; }
