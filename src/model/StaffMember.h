#pragma once
#include <string>

#include "model/LeagueLimits.h"

// The three staff jobs, in the order of the per-job arrays of CStaffMember.
enum StaffJob : int { kScoutJob = 0, kCoachJob = 1, kGMJob = 2 };
constexpr StaffJob kStaffJobs[] = {kScoutJob, kCoachJob, kGMJob};

// Everything of a staff member but his texts, in one plain block: copying a staff member is
// then one block copy and three strings instead of a copy of each of some 200 figures.
struct CStaffFigures {
    static constexpr int kOrderings = 8;
    static constexpr int kRatings = 23;

    int counters[6] = {};  // 1..4 career wins, losses, playoff seasons, titles; 5 season score
    int scoutOfferTeam = -1;
    int coachOfferTeam = -1;
    int gmOfferTeam = -1;
    int teamLinks[3] = {-1, -1, -1};  // employing club per job kind (scout, coach, GM); -1 none
    bool fired = false;
    int age = 0;
    int number = 0;        // the staff member's number in the staff file
    int recordNumber = 0;  // the staff-file record read into this person, counted from 1
    int derived[kOrderings] = {3, 3, 3, 3, 3, 3, 3, 3};
    int ratings[kRatings] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    int orderings[kOrderings][6] = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5},
                                    {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}};
    // Per job kind (scout, coach, GM): the last club + 1 (0 none), and the season's retire and
    // resign draws.
    int previousTeams[3] = {};
    bool retiring[3] = {};
    bool resigning[3] = {};
    double offerAmounts[kTeamTableSize] = {};
    double attractiveness[kTeamTableSize] = {};
};

// One coach, scout or general manager. Orderings are indexed orderings[k][e]: k = 0..7 for
// the 1st to 8th ordering (talent, skill, intangibles, scoring, shooting, rebounding, ball
// handling, defense), e = 1..5 holding a permutation of 1..5 (entry 0 stays 0). derived[k]
// is the 1..7 rating of ordering k.
class CStaffMember : public CStaffFigures {
public:
    // Places in `ratings`: the development rating that steers yearly change, drafts by need,
    // patience, the development ratings (8 from kFirstDevelopment), the coaching ratings
    // (offense outside, driving, post, transition, then the same for defense), conditioning,
    // loyalty and personality.
    static constexpr int kDevelopmentRating = 0;
    static constexpr int kDraftsByNeed = 1;
    static constexpr int kPatience = 2;
    static constexpr int kFirstDevelopment = 3;
    static constexpr int kFirstCoaching = 11;
    static constexpr int kConditioning = 19;
    static constexpr int kLoyalty = 20;
    static constexpr int kPersonality = 21;
    // counters[kSecurityScore]: the running standing in the job (kept in the staff file).
    static constexpr int kSecurityScore = 5;

    std::string name;
    std::string status;
    std::string label;

    CStaffMember() = default;
    CStaffMember(const CStaffMember&) = default;
    CStaffMember& operator=(const CStaffMember&) = default;
    virtual ~CStaffMember() = default;

    void Reset();
    void Randomize();
    void DevelopYearly(int ageLimit);
    void UpdateDerivedRatings();

    // Among clubs 0..count-1 whose offers[i] equals key, the one this person finds most
    // attractive (ties keep the lower club); -1 when none or when retiring or hired.
    void ChooseScoutOffer(const int* offers, int key, int count);
    void ChooseCoachOffer(const int* offers, int key, int count);
    void ChooseGMOffer(const int* offers, int key, int count);
    int ChooseOffer(const int* offers, int key, int count) const;
    // The Choose*Offer of the job; its choice.
    int ChooseJobOffer(StaffJob job, const int* offers, int key, int count);

    // One yearly step of a rating, within 1..max.
    int DevelopRating(int value, int ageLimit, int max) const;

    // 8 - (S + 2) / 2 where S is the ordering's distance from 1,2,3,4,5: 7 down to 1.
    static int CalcDerivedRating(const int* ordering);
    // Five distinct RandomInt(5) draws into entries 1..5, redrawn while it starts with 5 or
    // ends with 1.
    static void RandomOrdering(int* ordering);
};
