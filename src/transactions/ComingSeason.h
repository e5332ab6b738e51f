#pragma once
#include "model/LeagueLimits.h"
#include "model/OffseasonStage.h"
#include "transactions/FrontOffice.h"

#include <string>

class CLeagueData;

// From the rookie draft to training camp the league's year is already the coming season's,
// while the league in memory still holds last season's rosters and contracts: the off-season
// player file and the contract file hold the coming season's. The screens that show rosters'
// contracts in that time show them from those files.
//
// True when `stage` lies in that time and the files could be read: then the roster places
// (15 a team) and the stored free agents of `league` hold the coming season's players with
// their contracts of the coming season, as training camp will take them (a player who left his
// team is no longer on it; one who joined it is). `freeAgency`: the league plays a free agency
// period, which moves the contract file on to the coming season when it is completed.
// A team may take more players to camp than its roster places hold (two rookies drafted onto
// fourteen): those past the places follow the free agents as TeamPayrollOf reads them, so that
// the screens list him with his team and count his pay in its payroll as the free agency period
// does. The screens keep the entries past kLastPastRosterPlaces for rows of their own.

bool TakeComingSeasonRosters(CLeagueData& league, const std::string& folder, const std::string& leagueName,
                             OffseasonStage stage, bool freeAgency);
