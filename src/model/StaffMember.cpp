/*
 * Sets up, generates and ages a staff member, and picks among the job offers he gets. Each
 * ordering is a permutation whose closeness to 1,2,3,4,5 gives its derived rating. Randomize draws
 * orderings and computes ratings from them; DevelopYearly goes the other way, moving the ratings
 * and then drawing orderings that match.
 */
#include "model/StaffMember.h"

#include <algorithm>
#include <cstdlib>

#include "model/Random.h"

void CStaffMember::Reset()
{
    for (int& link : teamLinks)
        link = -1;
    for (int& c : counters)
        c = 0;
    fired = false;
    for (int& d : derived)
        d = 4;
    for (int& r : ratings)
        r = 3;
    for (auto& o : orderings)
        for (int e = 0; e < 6; ++e)
            o[e] = e;
    for (int k = 0; k < 3; ++k) {
        previousTeams[k] = 0;
        retiring[k] = false;
        resigning[k] = false;
    }
    for (int i = 0; i < kTeamTableSize; ++i) {
        offerAmounts[i] = 0;
        attractiveness[i] = 0;
    }
}

// The distance of a permutation is always even, so the division is exact: 2,1,3,4,5 has distance 2
// and rates 6; 5,4,3,2,1 has 12 and rates 1.
int CStaffMember::CalcDerivedRating(const int* o)
{
    const int s =
        std::abs(o[1] - 1) + std::abs(o[2] - 2) + std::abs(o[3] - 3) + std::abs(o[4] - 4) + std::abs(o[5] - 5);
    return 8 - (s + 2) / 2;
}

void CStaffMember::RandomOrdering(int* o)
{
    do {
        o[0] = 0;
        bool drawn[6] = {};
        // A repeated value does not advance `filled`, so the number of draws varies.
        for (int filled = 1; filled <= 5;) {
            const int value = RandomInt(5);
            if (!drawn[value]) {
                drawn[value] = true;
                o[filled++] = value;
            }
        }
    } while (o[1] == 5 || o[5] == 1);
}

void CStaffMember::UpdateDerivedRatings()
{
    for (int k = 0; k < kOrderings; ++k)
        derived[k] = CalcDerivedRating(orderings[k]);
}

void CStaffMember::Randomize()
{
    // The sequence decides which draws each ordering gets; changing it changes what a given seed
    // generates.
    static const int kDrawOrder[kOrderings] = {3, 4, 5, 6, 7, 0, 1, 2};
    for (int k : kDrawOrder)
        RandomOrdering(orderings[k]);
    UpdateDerivedRatings();
    status.clear();
    for (int& c : counters)
        c = 0;
    // 33 to 64; about one in a hundred is redrawn as 21 to 79.
    age = 32 + RandomInt(32);
    if (RandomReal(1.0) < 0.01)
        age = 20 + RandomInt(59);
    for (int& r : ratings)
        r = RandomInt(5);
}

// Both draws are made whatever the age. With ratings[0] at 3, an employed person within the limit
// falls on g of 5 or less out of 480 and otherwise rises on f of 5 or less out of 60; past the
// limit the two chances trade places.
int CStaffMember::DevelopRating(int value, int ageLimit, int max) const
{
    const int x = ratings[0];
    const bool employed = !status.empty();
    const int f = RandomInt(employed ? 60 : 75);
    const int g = RandomInt(employed ? 480 : 600);

    int step = 0;
    if (age <= ageLimit) {
        if (g <= 8 - x)
            step = -1;
        else if (f <= x + 2)
            step = 1;
    } else {
        if (g <= x + 2)
            step = 1;
        else if (f <= 8 - x)
            step = -1;
    }
    if (step > 0 && value < max)
        return value + 1;
    if (step < 0 && value > 1)
        return value - 1;
    return value;
}

void CStaffMember::DevelopYearly(int ageLimit)
{
    ++age;
    for (int& d : derived)
        d = DevelopRating(d, ageLimit, 7);
    // ratings[0] moves first, so the ratings after it develop by its new value, while the derived
    // ones used the old. Entries 21 and 22 stay as they are.
    for (int j = 0; j < 21; ++j)
        ratings[j] = DevelopRating(ratings[j], ageLimit, 5);

    for (int k = 0; k < kOrderings; ++k) {
        // Only 1..7 can be drawn: a stored rating outside that range would never be met.
        derived[k] = std::clamp(derived[k], 1, 7);
        int o[6];
        // Every rating can be met despite the barred orderings: 4,5,3,1,2 still rates 1.
        do
            RandomOrdering(o);
        while (CalcDerivedRating(o) != derived[k]);
        std::copy(o, o + 6, orderings[k]);
    }
}

int CStaffMember::ChooseOffer(const int* offers, int key, int count) const
{
    if (!offers || status == "retires" || status == "hired")
        return -1;
    // Keeps the index inside attractiveness; a negative count means no clubs.
    count = std::clamp(count, 0, kTeamTableSize);
    int chosen = -1;
    for (int i = 0; i < count; ++i) {
        if (offers[i] != key)
            continue;
        if (chosen < 0 || attractiveness[i] > attractiveness[chosen])
            chosen = i;
    }
    return chosen;
}

void CStaffMember::ChooseScoutOffer(const int* offers, int key, int count)
{
    scoutOfferTeam = ChooseOffer(offers, key, count);
}

void CStaffMember::ChooseCoachOffer(const int* offers, int key, int count)
{
    coachOfferTeam = ChooseOffer(offers, key, count);
}

void CStaffMember::ChooseGMOffer(const int* offers, int key, int count)
{
    gmOfferTeam = ChooseOffer(offers, key, count);
}

int CStaffMember::ChooseJobOffer(StaffJob job, const int* offers, int key, int count)
{
    switch (job) {
    case kScoutJob: ChooseScoutOffer(offers, key, count); return scoutOfferTeam;
    case kCoachJob: ChooseCoachOffer(offers, key, count); return coachOfferTeam;
    case kGMJob: ChooseGMOffer(offers, key, count); return gmOfferTeam;
    }
    return -1;
}
