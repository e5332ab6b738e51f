/*
 * Works out which team pays each entry of the player table, adds up team payrolls season by
 * season, and applies the cap rules to the current offer. The cap tests compare offerSalary with
 * the stored payroll and caps, so all of these must be filled first. When an offer does not fit,
 * AdjustOffer lowers its first year for comparison, and MakeOverCapOffer turns it into a
 * one-season contract. The stage flag functions keep a single marker in a league file.
 */
#include "transactions/FrontOffice.h"

#include "model/Player.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"

namespace {

constexpr int kStrengthPlayers = 12;
constexpr int kFirstCapSeason = 1;
constexpr int kLastCapSeason = 5;
constexpr int kBirdYears = 3;

bool IsTeamNumber(int number) { return number >= 1 && number <= kMaxTeams; }

}  // namespace

int SeasonPay(const CPlayer& p, int k)
{
    if (p.contractYear < 0 || p.contractYear > CPlayer::kContractYears || k < 0)
        return 0;
    return p.SalaryOfYear(p.contractYear + k);
}

bool StillOwed(const CPlayer& p)
{
    for (int k = 0; k < TeamPayroll::kSeasons; ++k)
        if (SeasonPay(p, k) != 0)
            return true;
    return false;
}

// Team places are decided by the entry number alone, before names or owners are looked at. Entry
// 16 belongs to team index 1 with 15 places a team, but to index 0 in the camp layout with 20.
// Elsewhere the owner's number, which counts from 1, gives the team.
PayrollPlace PayrollPlaceOf(const CPlayer& p, int entry, PlayerTable table)
{
    const bool camp = table == PlayerTable::Camp;
    const int places = camp ? kCampPlaces : kRosterPlaces;
    if (entry >= 1 && entry <= kMaxTeams * places)
        return {(entry - 1) / places, false};
    const bool named = !p.fullName.empty();
    const int team = p.contractOwnerTeam;
    const bool freeAgent = camp ? entry > kLastCampPlace && entry <= kCampEntries
                                : entry >= kFirstFreeAgent && entry <= kLastStoredFreeAgent;
    if (freeAgent && named && IsTeamNumber(team) && StillOwed(p))
        return {team - 1, true};
    if (!camp && entry >= kFirstPastRosterPlaces && entry <= kLastPastRosterPlaces && named && IsTeamNumber(team))
        return {team - 1, false};
    return {};
}

TeamPayroll TeamPayrollOf(const CPlayer* players, int team, PlayerTable table)
{
    TeamPayroll books;
    if (team < 0 || team >= kMaxTeams)
        return books;
    for (int e = 1; e < CFrontOfficeFields::kLeaguePlayers; ++e) {
        const CPlayer& p = players[e];
        const PayrollPlace place = PayrollPlaceOf(p, e, table);
        if (place.team != team)
            continue;
        for (int k = 0; k < TeamPayroll::kSeasons; ++k) {
            // Released pay goes into both sums, so releasedPayments is a part of payroll and must
            // not be added to it again.
            books.payroll[k] += SeasonPay(p, k);
            if (place.released)
                books.releasedPayments[k] += SeasonPay(p, k);
        }
        if (place.released)
            books.released.push_back(e);
        else if (!p.fullName.empty())
            books.players.push_back(e);
    }
    return books;
}

int CFrontOffice::SumRosterValues(const CPlayer* players, int firstSlot)
{
    double sum = 0;
    for (int i = 0; i < kStrengthPlayers; ++i) {
        const double value = players[firstSlot + i].GetAgeAdjustedValue();
        if (value > 0)
            sum += value;
    }
    // Truncated once, after adding: 3.6 and 4.7 give 8, not 7.
    rosterStrength = static_cast<int>(sum);
    return rosterStrength;
}

bool CFrontOffice::FitsLeagueCap(const CPlayer& player, bool& bird) const
{
    bool fits = true;
    for (int k = kFirstCapSeason; k <= kLastCapSeason; ++k) {
        // Landing exactly on the cap still fits. The sum is widened first so that large amounts
        // cannot overflow an int.
        if (static_cast<long long>(payroll[k]) + offerSalary[k] > leagueCap)
            fits = false;
    }
    // Bird rights override a failed cap test, and the caller needs the flag as well, since
    // IsOverCap takes it as input.
    if (player.birdYears >= kBirdYears && player.previousTeam == teamIndex) {
        bird = true;
        return true;
    }
    return fits;
}

bool CFrontOffice::FitsOwnerCap(const CPlayer&) const
{
    for (int k = kFirstCapSeason; k <= kLastCapSeason; ++k) {
        // The factor 10 brings $10,000 units to the owner cap's $1,000: a payroll of 5000 plus an
        // offer of 400 is compared as 54000.
        if ((static_cast<long long>(payroll[k]) + offerSalary[k]) * 10 > ownerCap)
            return false;
    }
    return true;
}

// Looks at the payroll without the offer, unlike FitsLeagueCap, so a team under the cap can still
// fail that test.
bool CFrontOffice::IsOverCap(bool bird) const { return payroll[1] > leagueCap && !bird; }

// Clearing every year first keeps later seasons of a longer offer from surviving beside a length
// of 1.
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
    // Only marked as pending; the used flag stays as it was, since the offer has not been accepted
    // here.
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
    // A successful mid-level offer leaves midLevelUsed false, and this exception requires it to be
    // true.
    const bool small = UseSmallException(player);
    if (!midLevel && !small)
        MakeOneSeasonOffer(MinimumSalary(player));
}

// Changes only the first year and no flags, so it can be tried on many candidates. An offer of 500
// becomes 225, or 110 once the mid-level is used, or the minimum when both are gone. An offer of
// 150 drops to the minimum while the mid-level is unused. The values 225 and 110 still pass the
// tests in MakeOverCapOffer, which then picks the same exception.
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
    // Reads back the single character that SetStageFlag writes, so offset and width must change in
    // both places together.
    return ReadIntFieldAt(file, kStageFlagOffset, 1) != 1;
}
