#include "model/Player.h"

#include "model/StaffMember.h"

int CStatLine::* const CStatLine::kFields[CStatLine::kCount] = {
    &CStatLine::games,          &CStatLine::minutes,           &CStatLine::twosMade,
    &CStatLine::twosAttempted,  &CStatLine::freeThrowsMade,    &CStatLine::freeThrowsAttempted,
    &CStatLine::threesMade,     &CStatLine::threesAttempted,   &CStatLine::offensiveRebounds,
    &CStatLine::rebounds,       &CStatLine::assists,           &CStatLine::steals,
    &CStatLine::turnovers,      &CStatLine::blocks,            &CStatLine::fouls};

void CPlayer::SignMinimumContract() {}
int CPlayer::MinimumSalary(int) { return 0; }
void CPlayer::CalcStatValue(int) {}
void CPlayer::CalcValuePerGame(int) {}
void CPlayer::CalcAgeAdjustedValue() {}
void CPlayer::CalcCoachStatValue(int, int, int, int, int, int, int, int, int, int, int, int,
                                 const int*, const int*, const int*, const int*, const int*) {}
void CPlayer::CalcCoachAgeAdjustedValue(const int*, const int*, const int*) {}
double CPlayer::StatValueOf(int, int, int, int, int, int, int, int, int, int, int) { return 0; }
void CPlayer::CalcOutsideOffense() {}
void CPlayer::CalcDrivingOffense() {}
void CPlayer::CalcPostOffense() {}
void CPlayer::CalcTransitionOffense() {}
void CPlayer::CalcOutsideDefense() {}
void CPlayer::CalcDrivingDefense() {}
void CPlayer::CalcPostDefense() {}
void CPlayer::CalcTransitionDefense() {}
void CPlayer::CalcAllDerivedRatings() {}
