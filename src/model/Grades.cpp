#include "model/Player.h"
#include "model/StaffMember.h"

#define STUB_AVG(n) void CPlayer::n(int, int) {}
#define STUB_PTS(n) void CPlayer::n(int, int, int, int) {}
STUB_AVG(SetBaseAvgMinutes) STUB_PTS(SetBaseAvgPoints) STUB_AVG(SetBaseAvgRebounds)
STUB_AVG(SetBaseAvgAssists) STUB_AVG(SetBaseAvgSteals) STUB_AVG(SetBaseAvgBlocks)
STUB_AVG(SetBaseFieldGoalPct) STUB_AVG(SetBaseThreePointPct) STUB_AVG(SetBaseFreeThrowPct)
STUB_AVG(SetBaseAvgOffRebounds) STUB_AVG(SetBaseAvgTurnovers) STUB_AVG(SetBaseAvgFouls)
STUB_AVG(SetSeasonAvgMinutes) STUB_PTS(SetSeasonAvgPoints) STUB_AVG(SetSeasonAvgRebounds)
STUB_AVG(SetSeasonAvgAssists) STUB_AVG(SetSeasonAvgSteals) STUB_AVG(SetSeasonAvgBlocks)
STUB_AVG(SetSeasonFieldGoalPct) STUB_AVG(SetSeasonThreePointPct) STUB_AVG(SetSeasonFreeThrowPct)
STUB_AVG(SetSeasonAvgOffRebounds) STUB_AVG(SetSeasonAvgTurnovers) STUB_AVG(SetSeasonAvgFouls)
STUB_AVG(SetPlayoffAvgMinutes) STUB_PTS(SetPlayoffAvgPoints) STUB_AVG(SetPlayoffAvgRebounds)
STUB_AVG(SetPlayoffAvgAssists) STUB_AVG(SetPlayoffAvgSteals) STUB_AVG(SetPlayoffAvgBlocks)
STUB_AVG(SetPlayoffFieldGoalPct) STUB_AVG(SetPlayoffThreePointPct) STUB_AVG(SetPlayoffFreeThrowPct)
STUB_AVG(SetPlayoffAvgOffRebounds) STUB_AVG(SetPlayoffAvgTurnovers) STUB_AVG(SetPlayoffAvgFouls)
void CPlayer::ComputeAverages() {}
void ComputeAllPlayerAverages(CPlayer*, int) {}
void CPlayer::ComputeRatingGrades(CStaffMember) {}
int CPlayer::GradeRating(int value, const int*, bool) { return value; }
void CPlayer::ComputeRatingsFromStats(int, int, int, int, int, int, int, int, int) {}
int RoundHalfDown(double x) { return static_cast<int>(x); }
