#include "transactions/FrontOffice.h"

#include "model/Player.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"

namespace {

constexpr int kRosterPlayers = 15;
constexpr int kCampPlayers = 20;
constexpr int kStrengthPlayers = 12;
constexpr int kPayrollSeasons = 6;  // payroll[0..5] are computed
constexpr int kFirstCapSeason = 1;
constexpr int kLastCapSeason = 5;
constexpr int kBirdYears = 3;

}  // namespace

void CFrontOffice::ComputePayrollByYear(const CPlayer* players, int firstSlot, bool campLayout)
{
    const int count = campLayout ? kCampPlayers : kRosterPlayers;
    int sums[kPayrollSeasons] = {};
    for (int i = 0; i < count; ++i) {
        const CPlayer& player = players[firstSlot + i];
        for (int k = 0; k < kPayrollSeasons; ++k)
            sums[k] += player.SalaryOfYear(player.contractYear + k);
    }
    for (int k = 0; k < kPayrollSeasons; ++k)
        payroll[k] = sums[k];
}

int CFrontOffice::SumRosterValues(const CPlayer* players, int firstSlot)
{
    double sum = 0;
    for (int i = 0; i < kStrengthPlayers; ++i) {
        const double value = players[firstSlot + i].GetAgeAdjustedValue();
        if (value > 0)
            sum += value;
    }
    rosterStrength = static_cast<int>(sum);
    return rosterStrength;
}

bool CFrontOffice::FitsLeagueCap(const CPlayer& player, bool& bird) const
{
    bool fits = true;
    for (int k = kFirstCapSeason; k <= kLastCapSeason; ++k) {
        if (static_cast<long long>(payroll[k]) + offerSalary[k] > leagueCap)
            fits = false;
    }
    if (player.birdYears >= kBirdYears && player.previousTeam == teamIndex) {
        bird = true;
        return true;
    }
    return fits;
}

bool CFrontOffice::FitsOwnerCap(const CPlayer&) const
{
    for (int k = kFirstCapSeason; k <= kLastCapSeason; ++k) {
        if ((static_cast<long long>(payroll[k]) + offerSalary[k]) * 10 > ownerCap)
            return false;
    }
    return true;
}

bool CFrontOffice::IsOverCap(bool bird) const { return payroll[1] > leagueCap && !bird; }

void CFrontOffice::MakeOneSeasonOffer(int amount)
{
    for (int& salary : offerSalary)
        salary = 0;
    offerSalary[1] = amount;
    offerTotal = amount;
    offerYears = 1;
}

bool CFrontOffice::UseMidLevelException(const CPlayer&)
{
    if (offerSalary[1] < kMidLevelSalary || midLevelUsed)
        return false;
    MakeOneSeasonOffer(kMidLevelSalary);
    midLevelPending = true;
    return true;
}

bool CFrontOffice::UseSmallException(const CPlayer&)
{
    if (offerSalary[1] < kMinimumExceptionSalary || !midLevelUsed || minimumExceptionUsed)
        return false;
    MakeOneSeasonOffer(kMinimumExceptionSalary);
    minimumExceptionPending = true;
    return true;
}

void CFrontOffice::MakeOverCapOffer(const CPlayer& player)
{
    // Both are tried in this order; the second cannot succeed after the first did.
    const bool midLevel = UseMidLevelException(player);
    const bool small = UseSmallException(player);
    if (!midLevel && !small)
        MakeOneSeasonOffer(MinimumSalary(player));
}

void CFrontOffice::AdjustOffer(const CPlayer& player)
{
    if (offerSalary[1] >= kMidLevelSalary && !midLevelUsed)
        offerSalary[1] = kMidLevelSalary;
    else if (offerSalary[1] >= kMinimumExceptionSalary && midLevelUsed && !minimumExceptionUsed)
        offerSalary[1] = kMinimumExceptionSalary;
    else
        offerSalary[1] = MinimumSalary(player);
}

int CFrontOffice::MinimumSalary(const CPlayer& player) const { return CPlayer::MinimumSalary(player.yearsPro); }

bool CFrontOffice::SetStageFlag(const std::string& rooPath)
{
    if (!CFileStream::Exists(rooPath))
        return false;
    CFileStream file(rooPath, CFileStream::ModeWrite);
    file.Seek(kStageFlagOffset);
    file.Write("1");
    return true;
}

bool CFrontOffice::IsStageFlagClear(const std::string& rooPath)
{
    if (!CFileStream::Exists(rooPath))
        return true;
    CFileStream file(rooPath, CFileStream::ModeRead);
    return ReadIntFieldAt(file, kStageFlagOffset, 1) != 1;
}
