// How a computer front office goes after free agents: the coach's view of the team's needs, the
// scout's choice of the target and the general manager's offer.
#include "files/LeagueFile.h"
#include "model/LeagueData.h"
#include "model/Player.h"
#include "model/Random.h"
#include "transactions/FrontOffice.h"
#include "transactions/RosterRebuild.h"

#include <algorithm>

namespace {

// A gain can be negative when the team is already strong at a position, so the search starts far
// below zero and such a player can still be chosen.
constexpr double kNoGain = -65535.0;
constexpr double kLeastOfferBase = 32;
// Early in the period a team bids only this high; the bar falls as a player gives in.
constexpr double kOpeningBid = 640;
constexpr int kLongestOffer = 6;
constexpr int kMaximumOfferRaise = 15;
constexpr double kRaiseLimitBird = 12.5;
constexpr double kRaiseLimit = 10;

// The staff member's worth of a player, on a copy: injuries left out.
double StaffValue(const CPlayer& player, const CStaffMember& staff)
{
    CPlayer copy = player;
    return ValueForManager(copy, staff, 1);
}

bool OnTheMarket(const CPlayer& p) { return !p.fullName.empty() && p.contractEnds && !p.freeAgencySettled; }

}  // namespace

int CFrontOffice::MaximumSalary(int yearsInLeague)
{
    if (yearsInLeague >= 10)
        return 1400;
    if (yearsInLeague >= 7)
        return 1159;
    return 966;
}

// Players whose contract ends are skipped, so a position about to lose its starters looks weak and
// raises the gain of free agents who play there. ChooseFreeAgentTarget subtracts these sums, so
// this must run first.
void CFrontOffice::EvaluateTeamNeeds(const CPlayer* players, int firstSlot, const CStaffMember& coach, int places)
{
    double sums[6] = {};
    for (int i = 0; i < places; ++i) {
        const CPlayer& p = players[firstSlot + i];
        if (p.fullName.empty() || p.contractEnds)
            continue;
        const int k = CLeagueData::PositionBucket(p.position);
        if (k == 0)
            continue;
        // A player the coach rates below zero counts as nothing instead of cancelling a useful
        // teammate's value.
        sums[k] += std::max(StaffValue(p, coach), 0.0);
    }
    for (int k = 1; k <= 5; ++k)
        positionStrength[k] = sums[k];
}

int CFrontOffice::LongestContract(int yearsInLeague)
{
    return CLeagueFile::LongestStoredContract(yearsInLeague + 1);
}

bool CFrontOffice::BuildContractOffer(const CPlayer& player, const CStaffMember& manager)
{
    std::fill(std::begin(offerSalary), std::end(offerSalary), 0);
    double amount = 100 * StaffValue(player, manager);
    if (!(amount >= kLeastOfferBase))  // also a value that is no number
        amount = kLeastOfferBase;
    amount *= 0.90 + 0.01 * RandomInt(20);
    const int maximum = MaximumSalary(player.yearsPro);
    // The flag is taken after the random factor and before the cut, because it also decides the
    // raises below. With 8 years in the league, an amount of 1250 exceeds 1159, so the offer
    // starts at 1159 and asks for the largest raise.
    const bool maximumOffer = amount > maximum;
    if (maximumOffer)
        amount = maximum;

    // Age shortens the contract after 28: a player of 31 gets at most 4 seasons and one of 36
    // still gets 1, while one of 28 may get 6. The league's own limit then applies on top.
    const int longest = std::min(player.age > 28 ? std::clamp(35 - player.age, 1, kLongestOffer) : kLongestOffer,
                                 LongestContract(player.yearsPro));
    int years = RandomInt(longest);
    if (years == 1 && RandomInt(4) == 1)
        years = 2;

    offerSalary[1] = static_cast<int>(amount);
    int total = offerSalary[1];
    for (int j = 2; j <= years; ++j) {
        // The draw is made even for a maximum offer, which then replaces it, so the number of
        // random draws depends only on the contract length.
        double raise = RandomInt(3 * years);
        if (maximumOffer)
            raise = kMaximumOfferRaise;
        raise = std::min(raise, player.hasBirdRights ? kRaiseLimitBird : kRaiseLimit);
        // Raises compound on the truncated salary of the year before. A maximum offer of 1400 to a
        // player with Bird rights has its 15 percent cut to 12.5 and runs 1400, 1575, 1771.
        offerSalary[j] = static_cast<int>((1 + raise / 100) * offerSalary[j - 1]);
        total += offerSalary[j];
    }
    offerTotal = total;
    offerYears = years;
    return offerSalary[1] < bargainScale[std::clamp(player.yearsPro, 0, kBargainYears - 1)];
}

int CFrontOffice::ChooseFreeAgentTarget(const CPlayer* players, const CStaffMember& scout, const CStaffMember& manager,
                                        int team)
{
    // Candidates are only priced in the loop; the pending flags may be set again only by
    // MakeOverCapOffer for the final choice.
    midLevelPending = false;
    minimumExceptionPending = false;
    double bestGain = kNoGain;
    int best = -1;
    bool bestNeedsMinimum = false;
    int keptSalary[kSeasons] = {};
    int keptTotal = 0;
    int keptYears = 0;
    const int askTeam = std::clamp(team, 0, kTeamTableSize - 1);

    for (int p = 0; p < kLeaguePlayers; ++p) {
        const CPlayer& player = players[p];
        if (!OnTheMarket(player))
            continue;
        const int k = std::max(CLeagueData::PositionBucket(player.position), 1);
        const double gain = StaffValue(player, scout) - positionStrength[k];

        bool needsMinimum = BuildContractOffer(player, manager);
        // Reset for each player, because FitsLeagueCap sets this flag but never clears it.
        bool bird = false;
        const bool fitsLeague = FitsLeagueCap(player, bird);
        const bool over = IsOverCap(bird);
        const bool fitsOwner = FitsOwnerCap(player);
        if (over || !fitsLeague || !fitsOwner) {
            needsMinimum = true;
            // The affordability test must see what the team could really pay, so the first year is
            // lowered before it.
            AdjustOffer(player);
        }

        const double giveIn = player.freeAgentUrgency;
        const double ask = player.teamInterest[askTeam];
        // Both bars fall as the player gives in. With an urgency of 0.25 and an ask of 800, the
        // offer must reach 600 and also 480, so 600 decides.
        const bool affordable = offerSalary[1] >= (1 - giveIn) * ask && offerSalary[1] >= kOpeningBid * (1 - giveIn);
        if (affordable && gain > bestGain) {
            bestGain = gain;
            best = p;
            bestNeedsMinimum = needsMinimum;
            // The next candidate's offer overwrites the member fields, so the best one so far is
            // kept aside.
            std::copy(std::begin(offerSalary), std::end(offerSalary), keptSalary);
            keptTotal = offerTotal;
            keptYears = offerYears;
        }
    }

    targetPlayer = best;
    // Without a target the kept values are still zero, which clears the last candidate's offer.
    std::copy(std::begin(keptSalary), std::end(keptSalary), offerSalary);
    offerTotal = keptTotal;
    offerYears = keptYears;
    if (best >= 0) {
        if (bestNeedsMinimum)
            MakeOverCapOffer(players[best]);
        offerToPlayer[best] = offerSalary[1];
    }
    return best;
}
