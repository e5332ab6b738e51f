#include "model/StaffMember.h"

void CStaffMember::Reset() {}
void CStaffMember::Randomize() {}
void CStaffMember::DevelopYearly(int) {}
void CStaffMember::UpdateDerivedRatings() {}
void CStaffMember::ChooseScoutOffer(const int*, int, int) {}
void CStaffMember::ChooseCoachOffer(const int*, int, int) {}
void CStaffMember::ChooseGMOffer(const int*, int, int) {}
int CStaffMember::ChooseOffer(const int*, int, int) const { return -1; }
int CStaffMember::DevelopRating(int value, int, int) const { return value; }
int CStaffMember::CalcDerivedRating(const int*) { return 7; }
void CStaffMember::RandomOrdering(int*) {}
