/*
 * Loads a staff member from the staff file and works out a player's figures through his orderings.
 * An ordering is an array of six whose entries 1 to 5 must hold 1 to 5 once each; MendOrderings
 * puts the plain order in place of any other. The two computing functions mend a copy, so the
 * caller's record is untouched, and leave their results in the player. ScoutedFigure and
 * OffCourtLabel use the ordering as given.
 */
#include "reports/ScoutReading.h"

#include "files/StaffFile.h"
#include "model/LeagueData.h"
#include "model/Player.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"

#include <algorithm>
#include <iterator>

namespace scout_reading {

using namespace staff_file;

namespace {

constexpr int kTeamFlags = 32;

// Entry 0 is not looked at. 1 3 2 5 4 passes; 1 3 3 5 4 fails at the second 3. The range tests
// come first because they keep the index into seen within bounds.
bool IsPermutation(const int* o)
{
    bool seen[6] = {};
    for (int e = 1; e <= 5; ++e) {
        if (o[e] < 1 || o[e] > 5 || seen[o[e]])
            return false;
        seen[o[e]] = true;
    }
    return true;
}

CStaffMember ResetStaff()
{
    CStaffMember staff;
    staff.Reset();
    return staff;
}

// Figures below 0 read 0, above 205 read 99.
int Held(int value) { return value < 0 ? 0 : (value > 205 ? 99 : value); }

}  // namespace

void MendOrderings(CStaffMember& staff)
{
    for (auto& o : staff.orderings)
        if (!IsPermutation(o))
            for (int e = 0; e < 6; ++e)
                o[e] = e;
}

ScoutRecord LoadScout(const std::string& path, int index)
{
    ScoutRecord result;
    // The prefix and the group come from the index as passed in, before the flags below can change
    // it.
    if (index >= 200)
        result.prefix = "Coach ";
    const int group = index / kGroupSize;

    std::string bytes;
    {
        CFileStream file(path, CFileStream::ModeRead);
        bytes = file.Read(static_cast<size_t>(std::max<int64_t>(file.Length(), 0)));
    }
    if (bytes.size() < kControlEnd)
        bytes.resize(kControlEnd, ' ');  // a short file reads blanks
    const std::string_view all(bytes);

    // A set flag moves the choice to that team's record in the same group, and with several set
    // the last one wins. The range test comes afterwards, so it judges the final index.
    for (int t = 0; t < kTeamFlags; ++t)
        if (IntAt(all, kScoutingFlags + t, 1) == 1)
            index = t + kGroupSize * group;

    if (index < 0 || index >= kRecords || FieldAt(all, 0, kNoStaffs) == 1) {
        result.staff = ResetStaff();
        return result;
    }
    CStaffMember staff;
    DecodeStaffRecord(all.substr(RecordOffset(index), kRecordSize), staff);
    for (int& link : staff.teamLinks)
        link = -1;
    staff.recordNumber = index + 1;
    MendOrderings(staff);
    staff.UpdateDerivedRatings();
    result.staff = staff;
    return result;
}

int ScoutedFigure(int value, const int* ordering, bool quarter)
{
    return CPlayer::GradeRating(Held(value), ordering, quarter);
}

void ComputeScoutedValues(CPlayer& p, const CStaffMember& scout)
{
    CStaffMember s = scout;
    MendOrderings(s);
    p.CalcCoachStatValue(p.fieldGoalsMade, p.fieldGoalsAttempted, p.threesMade, p.threesAttempted, p.freeThrowsMade,
                         p.freeThrowsAttempted, p.offensiveRebounds, p.rebounds, p.assists, p.steals, p.turnovers,
                         p.blocks, s.orderings[3], s.orderings[4], s.orderings[5], s.orderings[6], s.orderings[7]);
    p.CalcValuePerGame(0);  // the scout's view leaves injuries out
    p.CalcCoachAgeAdjustedValue(s.orderings[0], s.orderings[1], s.orderings[2]);
}

void ComputeScoutedRatings(CPlayer& p, const CLeagueData& league, const CStaffMember& scout)
{
    int best[9];
    for (int k = 0; k < 9; ++k)
        best[k] = league.RateMaximum(k);
    ComputeScoutedRatings(p, best, scout);
}

void ComputeScoutedRatings(CPlayer& p, const int (&best)[9], const CStaffMember& scout)
{
    p.ComputeRatingsFromStats(best[0], best[1], best[2], best[3], best[4], best[5], best[6], best[7], best[8]);
    CStaffMember s = scout;
    MendOrderings(s);
    // The grades read each rating as ScoutedFigure holds it; the ratings themselves stay.
    int kept[kStatRatingCount];
    std::copy(std::begin(p.statRatings), std::end(p.statRatings), kept);
    // ComputeRatingGrades reads the ratings from the player himself, so they are changed in place
    // and put back: a 230 is graded as 99 and then reads 230 again.
    for (int& r : p.statRatings)
        r = Held(r);
    p.ComputeRatingGrades(s);
    std::copy(std::begin(kept), std::end(kept), p.statRatings);
}

void ComputeScoutedRatingsByReportTeam(CPlayer* players, int count, const CLeagueData& league,
                                       const CStaffMember (&scouts)[kTeamTableSize])
{
    const CStaffMember reset = ResetStaff();
    for (int p = 0; p < count; ++p) {
        const int t = players[p].reportTeam;
        // reportTeam counts from 1, so team 1 uses scouts[0]; 0 or a number past the table gets
        // the reset staff member.
        ComputeScoutedRatings(players[p], league, t >= 1 && t <= kTeamTableSize ? scouts[t - 1] : reset);
    }
}

std::string OffCourtLabel(const int* ordering, int rating)
{
    static const char* const kLabels[6] = {"", "Very Low", "Poor", "Average", "Good", "Excellent"};
    if (rating < 1 || rating > 5)
        return "";
    // Off-court ratings are passed as 201 to 205, which Held lets through unchanged: a 4 goes in
    // as 204. From 206 on it would turn into 99.
    const int level = ScoutedFigure(200 + rating, ordering, false);
    return level >= 1 && level <= 5 ? kLabels[level] : "";
}

}  // namespace scout_reading
