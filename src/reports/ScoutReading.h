#pragma once
#include "model/LeagueLimits.h"
#include "model/StaffMember.h"

#include <string>

class CPlayer;
class CLeagueData;

// A player as one team's scout or coach sees him: the reporting staff member read from the
// staff file, and the values and rating grades seen through his preference orderings.
namespace scout_reading {

struct ScoutRecord {
    CStaffMember staff;
    std::string prefix;  // "Coach " for a coach, else empty
};

// Staff record `index` of the staff file (100 + t team t's scout, 200 + t its coach). A team
// picked to scout for everyone moves the index to that team's record of the same group;
// "Do not use staffs" gives a reset member, who reads every figure as it is. An index outside
// the file's records, a short file or damaged orderings read as that reset member's figures.
// A file that cannot be opened raises CFileException.
ScoutRecord LoadScout(const std::string& path, int index);

// Each ordering that is not a permutation of 1..5 becomes the natural order, so that no figure
// read from a file picks an element outside an ordering.
void MendOrderings(CStaffMember& staff);

// The scout's reading of a figure: below 0 reads 0, above 205 reads 99.
int ScoutedFigure(int value, const int* ordering, bool quarter);

// The statistical, per-game and age-adjusted values of `player` through `scout`.
void ComputeScoutedValues(CPlayer& player, const CStaffMember& scout);

// The twelve statistical ratings against the league's best rates, then their grades as `scout`
// reads them.
void ComputeScoutedRatings(CPlayer& player, const CLeagueData& league, const CStaffMember& scout);
// The same against nine best rates given in CLeagueData::RateMaximum order.
void ComputeScoutedRatings(CPlayer& player, const int (&best)[9], const CStaffMember& scout);

// The same for players[0 .. count - 1], each read by the scout of his report team (counted from
// 1: scouts[reportTeam - 1]); a player of no team is read by a reset member.
void ComputeScoutedRatingsByReportTeam(CPlayer* players, int count, const CLeagueData& league,
                                       const CStaffMember (&scouts)[kTeamTableSize]);

// The label of an off-court rating 1..5 through its ordering ("" outside 1..5).
std::string OffCourtLabel(const int* ordering, int rating);

}  // namespace scout_reading
