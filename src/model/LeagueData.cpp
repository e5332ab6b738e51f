#include "model/LeagueData.h"

CLeagueData::CLeagueData()
    : franchises(new CFranchise[kFranchises]), players(new CPlayer[kPlayers]),
      teams(new CTeam[kTeams])
{
}

CLeagueData::CLeagueData(const CLeagueData& other) : CLeagueData() { *this = other; }
CLeagueData& CLeagueData::operator=(const CLeagueData&) { return *this; }
CLeagueData::~CLeagueData() = default;
void CLeagueData::ComputePlayerRatings(CPlayer&) const {}
int CLeagueData::PositionBucket(const std::string&) { return 0; }
void CLeagueData::ComputePositionAverages() {}
void CLeagueData::ApplyFranchiseMoves() {}
