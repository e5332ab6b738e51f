// The rules that move scouts, coaches and general managers in and out of their jobs without a
// person deciding: firing, retirement, resignation, the candidate a team goes after, the
// season's security score and the fire threshold.
#include "files/StaffFile.h"
#include "model/Random.h"
#include "model/TeamStanding.h"
#include "transactions/FrontOffice.h"

#include <algorithm>

namespace {

constexpr int kPoolPeople = 100;
constexpr int kLargestScore = 999;  // the staff file keeps three digits
constexpr int kLowestThreshold = 8;

int SumOfRatings(const int* values, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += values[i];
    return sum;
}

// Scouting is summed from the derived figures, while the two sums below take eight raw ratings
// each, from their own starting index.
int ScoutingSum(const CStaffMember& p) { return SumOfRatings(p.derived, CStaffMember::kOrderings); }
int DevelopmentSum(const CStaffMember& p) { return SumOfRatings(p.ratings + CStaffMember::kFirstDevelopment, 8); }
int CoachingSum(const CStaffMember& p) { return SumOfRatings(p.ratings + CStaffMember::kFirstCoaching, 8); }

// What a team looks for in a candidate of the job.
int CandidateScore(StaffJob job, const CStaffMember& p)
{
    const int* s = p.derived;
    switch (job) {
    case kScoutJob: return 2 * (s[0] + s[1] + s[2]) + s[3] + s[4] + s[5] + s[6] + s[7];
    // Development and coaching weigh three times as much as scouting: sums of 40, 40 and 30 give 3
    // * 80 + 30 = 270.
    case kCoachJob: return 3 * (DevelopmentSum(p) + CoachingSum(p)) + ScoutingSum(p);
    case kGMJob: return ScoutingSum(p);
    }
    return 0;
}

// Wins over games, a record without games counting as one win and one loss.
double Fraction(int wins, int losses)
{
    if (wins + losses == 0)
        wins = losses = 1;
    return static_cast<double>(wins) / (wins + losses);
}

}  // namespace

// Fires when the security score is at or below a bar that falls as stabilityFigure rises. With a
// threshold of 8 and a figure of 4 the bar is 8 - 8 + 6 = 6, so 6 is fired and 7 stays. JobOpen is
// written either way.
bool CFrontOffice::DecideFire(StaffJob job, const CStaffMember& holder)
{
    const int bar = std::max(FireThreshold(job) - 2 * stabilityFigure + 6, 0);
    const bool fired = holder.counters[kSecurityScore] <= bar;
    JobOpen(job) = fired;
    return fired;
}

// The odds rise steeply near the last age: a coach of 70 draws from 16 numbers, at 71 from 4, and
// from 72 on from 2. The floor of 2 keeps the number 1 possible.
bool CFrontOffice::WillRetire(StaffJob job, const CStaffMember& person)
{
    const int lastAge = job == kScoutJob ? 74 : job == kCoachJob ? 72 : 73;
    int n = (lastAge - person.age) * 2;
    n = n < 2 ? 2 : n * n;
    return RandomInt(n) == 1;
}

// People resign when their quality exceeds their contentment, by a third of the gap. A scout with
// quality 1.0, a franchise record of 0.5, loyalty 3 and a season of 0.5 has contentment 0.5 and a
// chance of about 0.17.
bool CFrontOffice::WillResign(StaffJob job, const CStaffMember& holder, double winPct) const
{
    const double quality = job == kCoachJob
                               ? (ScoutingSum(holder) + DevelopmentSum(holder) + CoachingSum(holder)) / 136.0
                               : ScoutingSum(holder) / 56.0;
    const int games = franchiseWins + franchiseLosses;
    const double franchise = static_cast<double>(franchiseWins) / (games == 0 ? 1 : games);
    const double contentment = (franchise + 0.1 * (holder.ratings[CStaffMember::kLoyalty] + 2) + winPct) / 3.0;
    const double chance = std::max((quality - contentment) / 3.0, 0.0);
    return RandomReal(1.0) <= chance;
}

void CFrontOffice::FindBest(StaffJob job, const CStaffMember* pool, int teamNumber)
{
    int best = 0;
    int chosen = -1;
    for (int i = 0; i < kPoolPeople; ++i) {
        const CStaffMember& p = pool[i];
        // previousTeams counts teams from 1, teamLinks from 0. The test keeps a team from taking
        // back the person who just left it.
        if (p.teamLinks[job] != -1 || p.previousTeams[job] == teamNumber || p.status == "retires" ||
            p.status == "active")
            continue;
        const int score = CandidateScore(job, p);
        // The strict comparison keeps the earlier of two equals, and a score of 0 is never chosen.
        // With no candidate the target becomes -1.
        if (score > best) {
            best = score;
            chosen = i;
        }
    }
    OfferTarget(job) = chosen;
}

int CFrontOffice::ScoreSeason(StaffJob job, int oldScore, int previousRoster, int currentRoster, int careerWins,
                              int careerLosses, const CTeamStanding& row)
{
    const double season = Fraction(row.m_nWins, row.m_nLosses);
    const double career = Fraction(careerWins, careerLosses);
    const int record = career < season ? 1 : career > season ? -1 : 0;
    const int level = static_cast<int>(10 * season);
    // A 50-32 season after a weaker career gives record 1 and level 6, so the trend is 2 * (1 + 6
    // - 5) = 4.
    const int trend = 2 * (record + level - 5);
    const int playoffs = row.m_nPlayoffPoints;
    const int roster = previousRoster < currentRoster ? 1 : previousRoster > currentRoster ? -1 : 0;
    long long score = oldScore + trend;
    switch (job) {
    // An unchanged roster counts in the scout's favor here, while it is neutral for the other two
    // jobs.
    case kScoutJob: score += 3 * (previousRoster > currentRoster ? -1 : 1) + playoffs; break;
    case kCoachJob: score += roster + 3 * playoffs; break;
    case kGMJob: score += 2 * roster + 2 * playoffs; break;
    }
    const int result = static_cast<int>(std::clamp<long long>(score, 0, kLargestScore));
    SeasonScore(job) = result;
    return result;
}

void CFrontOffice::SetFireThreshold(StaffJob job, const CStaffMember& person)
{
    // Half the score, but at least 8: a score of 30 gives 15, a score of 12 gives 8.
    FireThreshold(job) = std::max(person.counters[kSecurityScore] / 2, kLowestThreshold);
}

void CFrontOffice::SaveStaffFile(const std::string& path, const CStaffMember* scouts, const CStaffMember* coaches,
                                 const CStaffMember* generalManagers) const
{
    // The groups go in a different order from this method's parameters, and since all three have
    // the same type the compiler would not notice a swap.
    staff_file::WriteStaffGroups(path, generalManagers, scouts, coaches);
}
