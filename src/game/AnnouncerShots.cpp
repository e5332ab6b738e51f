// Shots: two-point attempts with put-backs and the and-one line, threes, and the remark on a
// shooter's cold hand after a miss.
#include "game/Announcer.h"
#include "game/AnnouncerPhrases.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"
#include "model/Random.h"

namespace announcer {
namespace {

// Rows whose wording the method settles from more than the band's value.
enum Tag {
    // Rows with this tag are said as they stand: no case in the remark switches names it, so they
    // reach the default branch, which appends the row itself.
    kPlain,
    kByRating,      // the player's offense rating (1 to 9) picks the phrasing
    kDunk,          // a dunk phrasing when the dunk factor is above S1
    kEasyMiss,      // a miss from close in: how easy it was decides
    kLead,          // the scoring side's margin, the period and the clock
    kRare,          // an unlikely scorer
    kGameShooting,  // the game's field-goal shooting
    kScorer,        // a prolific scorer
    kSeasonPoints,  // season points per game
    kSeasonPct,     // a season shooting percentage
    kColdStreak,    // poor shooting in the game
    kNoneMade,      // no basket yet
    kByS3,          // S3 picks among several phrasings
};

// Letters: p the player's name, t a team name, m the margin, a/b field goals made/attempted,
// g game points, x a season average or percentage.

// ---- Second-chance shots ------------------------------------------------------------------

constexpr Row kPutBackIn{Always(), "Put back up and in.\n"};
constexpr Row kPutBackMissed{Always(), "Put back up and no good.\n"};

// S3 above 0.8 does not settle the line. DescribeFieldGoal then weighs the shooter's dunk factor
// against S1 and goes to kTipInSlam or kTipInNoSlam.
constexpr Table kTipInMade({
    // by S3
    {OC(kLow, 0.3), "Tipped back up and in.\n"},
    {OC(0.3, 0.6), "Tipped up and in.\n"},
    {OC(0.6, 0.8), "Follow up shot goes in.\n"},
    {OC(0.8, kHigh), nullptr, "", kDunk},
});
// Reached with S3 already above 0.8, so bands by S3 would leave just the top ones in reach. S2 has
// not been used for the shot line yet and can still land in each row.
constexpr Table kTipInSlam({
    // by S2
    {CO(kLow, 0.4), "%s with the tip in slam!\n", "p"},
    {CO(0.4, 0.8), "%s with the follow up jam!\n", "p"},
    {CO(0.8, kHigh), "%s throws it down from high over the top!\n", "p"},
});
// Said when the tip-in dunk test fails, that is when the dunk factor is not above S1.
constexpr Row kTipInNoSlam{Always(), "Pump fake...putback goes through for %s.\n", "p"};

// Each band has its own text, so a missed tip needs no second lookup. The put-back miss does not
// come here; it has a single fixed line.
constexpr Table kTipInMissed({
    // by S3
    {OC(kLow, 0.4), "The tip in is no good.\n"},
    {OC(0.4, 0.6), "The tip is off the mark.\n"},
    {OC(0.6, 0.8), "Attempted tip in fails.\n"},
    {OC(0.8, kHigh), "Put back is no good.\n"},
});

// ---- Made two-pointers, by S1 -----------------------------------------------------------

constexpr Table kMadeOutside({
    {CO(kLow, 0.05), "The jump shot by %s is good.\n", "p"},
    {CO(0.05, 0.1), "%s's outside shot hits nothing but net.\n", "p"},
    {CO(0.1, 0.15), "The open shot by %s is on target.\n", "p"},
    {CO(0.15, 0.25), "Great off balance jump shot by %s!\n", "p"},
    {CO(0.25, 0.3), "The jumper by %s is on the mark.\n", "p"},
    {CO(0.3, 0.35), "The jump shot by %s rolls around and in.\n", "p"},
    {CO(0.35, 0.4), "%s takes a jumper for two.\n", "p"},
    {CO(0.4, 0.45), "%s's jump shot is up and in.\n", "p"},
    {CO(0.45, 0.5), "Easy outside shot for %s.\n", "p"},
    {CO(0.5, 0.55), "Off balance jumper goes in for %s.\n", "p"},
    {CO(0.55, 0.6), "Open jumper by %s is good.\n", "p"},
    {CO(0.6, 0.65), "Wide open jumper taken by %s is good.\n", "p"},
    {CO(0.65, 0.7), "The jump shot by %s clears the net.\n", "p"},
    {CO(0.7, 0.75), "%s's jump shot bounces off the rim and in.\n", "p"},
    {CO(0.75, 0.8), "%s's jumper from the corner is good.\n", "p"},
    {CO(0.8, 0.85), "Baseline jump shot by %s is on target.\n", "p"},
    {CO(0.85, 0.9), "%s's jump shot finds its mark.\n", "p"},
    {CO(0.9, 0.92), "%s's jumper is off the glass and in.\n", "p"},
    {CO(0.92, 0.94), "%s hits the jump shot under pressure.\n", "p"},
    {CO(0.94, 0.95), "%s's jumper had no business going in but it did.\n", "p"},
    {CO(0.95, kHigh), "The outside shot by %s is good.\n", "p"},
});

constexpr Table kMadeDrive({
    {CO(kLow, 0.05), "The driving shot by %s is good.\n", "p"},
    {CO(0.05, 0.1), "%s's drive is off the glass and in.\n", "p"},
    {CO(0.1, 0.15), "The layin by %s is on target.\n", "p"},
    {CO(0.15, 0.2), "What a great reverse layup by %s!\n", "p"},
    {CO(0.2, 0.25), "%s takes it into the paint for the bucket.\n", "p"},
    {CO(0.25, 0.3), "Driving shot by %s rolls around and in.\n", "p"},
    {CO(0.3, 0.35), "%s takes it strong for two.\n", "p"},
    {CO(0.35, 0.4), "%s's quick drive is up and in.\n", "p"},
    {CO(0.4, 0.45), "Easy layup for %s.\n", "p"},
    {CO(0.45, 0.5), "%s drives to the basket and lays it up and in.\n", "p"},
    {CO(0.5, 0.55), "The layup by %s is on the mark.\n", "p"},
    {CO(0.55, 0.6), nullptr, "", kByRating},
    {CO(0.6, 0.64), "%s drives hard to the basket for two.\n", "p"},
    {CO(0.64, 0.68), "Penetrating shot by %s goes off the glass and in.\n", "p"},
    {CO(0.68, 0.72), "%s takes it to the hole for two.\n", "p"},
    {CO(0.72, 0.76), "%s's off balance drive some how goes in.\n", "p"},
    {CO(0.76, 0.8), "Drive and layup by %s.\n", "p"},
    {CO(0.8, 0.9), nullptr, "", kDunk},
    {CO(0.9, 0.95), "Drive and layup by %s.\n", "p"},
    {CO(0.95, kHigh), "The penetration by %s is good.\n", "p"},
});
// The bounds are ratings, not draws. A drivingOffense of 5 falls in 4 to 7 and gives the middle
// row. Ratings run from 1 to 9, and a value outside that range would match no row.
constexpr Table kDriveMove({
    // by drivingOffense
    {CO(1, 4), "Rare move to the basket by %s!\n", "p"},
    {CO(4, 7), "Real nice move to the basket by %s.\n", "p"},
    {CO(7, 10), "Outstanding move to the basket by %s!\n", "p"},
});
// Chosen by S2, because S1 is already confined to 0.8 to 0.9 by the band that leads here.
constexpr Table kDriveSlam({
    // by S2
    {OC(kLow, 0.4), "%s with the slam!\n", "p"},
    {OC(0.4, 0.8), "%s throws it down with 2 hands from the baseline!\n", "p"},
    {OC(0.8, kHigh), "Incoming flight: %s JAM!\n", "p"},
});
// The drive's fallback when the dunk factor does not beat S1. It is one fixed line, while the post
// fallback has three by rating.
constexpr Row kDriveNoSlam{Always(), "%s with the layup.\n", "p"};

// The dunk band sits at 0.5 to 0.6 here, lower than the one for drives. As the factor is compared
// with that same S1, a post player needs a smaller gap between rating and assists to be given a
// dunk than a driver does.
constexpr Table kMadePost({
    {CO(kLow, 0.05), "The inside shot by %s is good.\n", "p"},
    {CO(0.05, 0.1), "%s's short turnaround hits nothing but net.\n", "p"},
    {CO(0.1, 0.15), "The post shot by %s is on target.\n", "p"},
    {CO(0.15, 0.2), nullptr, "", kByRating},
    {CO(0.2, 0.25), "The inside shot by %s is on the mark.\n", "p"},
    {CO(0.25, 0.3), "The inside shot by %s rolls around and in.\n", "p"},
    {CO(0.3, 0.34), "%s posts up and takes it in for two.\n", "p"},
    {CO(0.34, 0.38), "%s's post up jumper is up and in.\n", "p"},
    {CO(0.38, 0.42), "Quick post move is good for %s.\n", "p"},
    {CO(0.42, 0.46), "%s's shot from the low block clears the net.\n", "p"},
    {CO(0.46, 0.5), "The low post move by %s is on the money.\n", "p"},
    {CO(0.5, 0.6), nullptr, "", kDunk},
    {CO(0.6, 0.65), "Shot inside by %s finds the mark.\n", "p"},
    {CO(0.65, 0.7), "The inside shot by %s hits the board and goes in.\n", "p"},
    {CO(0.7, 0.75), "%s backs down and takes it up for two.\n", "p"},
    {CO(0.75, 0.8), "%s's post up baseline jumper is up and good.\n", "p"},
    {CO(0.8, 0.85), "Up and under move is good by %s.\n", "p"},
    {CO(0.85, 0.9), "Good aggresive move earns %s the hoop.\n", "p"},
    {CO(0.9, 0.94), "%s gets the ball down low, spins and scores.\n", "p"},
    {CO(0.94, 0.95), "%s charges through with an elbow but the basket counts.\n", "p"},
    {CO(0.95, 0.98), "%s on the block, turns toward the baseline and hits.\n", "p"},
    {CO(0.98, kHigh), "The strong inside move by %s leads to a basket.\n", "p"},
});
// Used for S1 from 0.15 to 0.2, with no dunk test. The bounds are postOffense ratings, so a 7
// gives the last row and a 6 the middle one.
constexpr Table kPostMove({
    // by postOffense
    {CO(1, 4), "Rare inside move by %s\n", "p"},
    {CO(4, 7), "Strong inside move by %s\n", "p"},
    {CO(7, 10), "Great post move by %s\n", "p"},
});
// S2 decides here since S1 has been narrowed to 0.5 to 0.6 by the band that leads to this table.
constexpr Table kPostSlam({
    // by S2
    {OC(kLow, 0.4), "%s slams it down with power!\n", "p"},
    {OC(0.4, 0.8), "%s pump fakes and jams it home!\n", "p"},
    {OC(0.8, kHigh), "Powerful reverse dunk by %s!\n", "p"},
});
// Takes over when the post dunk test fails. It has the same rating bands as kPostMove but is
// reached from the dunk band, so changing one table does not alter the other.
constexpr Table kPostNoSlam({
    // by postOffense
    {CO(1, 4), "Good inside move by %s.\n", "p"},
    {CO(4, 7), "Strong inside move by %s.\n", "p"},
    {CO(7, 10), "Outstanding post move by %s.\n", "p"},
});

// ---- Missed two-pointers, by S1 ---------------------------------------------------------

constexpr Table kMissOutside({
    {CO(kLow, 0.05), "The shot by %s is no good.\n", "p"},
    {CO(0.05, 0.1), "%s's shot barely hits rim.\n", "p"},
    {CO(0.1, 0.15), "The shot by %s is off target.\n", "p"},
    {CO(0.15, 0.2), "That was a wild shot by %s.\n", "p"},
    {CO(0.2, 0.25), "The shot by %s is off the mark.\n", "p"},
    {CO(0.25, 0.3), "The shot by %s rolls around and just out.\n", "p"},
    {CO(0.3, 0.35), "%s takes it in and misses.\n", "p"},
    {CO(0.35, 0.4), "%s's shot is up and ... no good.\n", "p"},
    {CO(0.4, 0.45), "Tough shot missed by %s.\n", "p"},
    {CO(0.45, 0.5), "%s's shot glances off the rim.\n", "p"},
    {CO(0.5, 0.55), "The shot by %s is off the mark.\n", "p"},
    {CO(0.55, 0.56), "Bad shot by %s.\n", "p"},
    {CO(0.56, 0.6), "Bad shot by %s.\n", "p"},
    {CO(0.6, 0.65), "The shot by %s misses the mark.\n", "p"},
    {CO(0.65, 0.7), "The shot by %s hits the rim and bounces away.\n", "p"},
    {CO(0.7, 0.75), "%s takes the jumper and misses.\n", "p"},
    {CO(0.75, 0.8), "%s has a clear look but misses.\n", "p"},
    {CO(0.8, 0.85), "%s's shot is off the mark.\n", "p"},
    {CO(0.85, 0.9), "%s's shot is off the mark.\n", "p"},
    {CO(0.9, 0.95), "Bank shot misses for %s.\n", "p"},
    {CO(0.95, 0.96), "%s hits nothing but air on that attempt.\n", "p"},
    {CO(0.96, kHigh), "%s shot is no good.\n", "p"},
});

// Each band carries its own text, so unlike the post misses a missed drive is settled by S1 alone.
// One row holds a newline in the middle and so prints two lines from a single pick.
constexpr Table kMissDrive({
    {CO(kLow, 0.05), "The shot by %s is no good.\n", "p"},
    {CO(0.05, 0.1), "%s's shot barely hits rim.\n", "p"},
    {CO(0.1, 0.15), "The shot by %s is off target.\n", "p"},
    {CO(0.15, 0.2), "That was an ill advised shot by %s.\n", "p"},
    {CO(0.2, 0.25), "The shot by %s is off the mark.\n", "p"},
    {CO(0.25, 0.3), "The shot by %s rolls around and just out.\n", "p"},
    {CO(0.3, 0.35), "%s takes it in and misses.\n", "p"},
    {CO(0.35, 0.4), "%s's shot is up and ... no good.\n", "p"},
    {CO(0.4, 0.45), "Tough shot missed by %s.\n", "p"},
    {CO(0.45, 0.5), "%s's shot barely hits rim.\n", "p"},
    {CO(0.5, 0.55), "The shot by %s is off target.\n", "p"},
    {CO(0.55, 0.56), "The shot by %s is hurried and off the mark.\n", "p"},
    {CO(0.56, 0.6), "The shot by %s is hurried and off the mark.\n", "p"},
    {CO(0.6, 0.65), "The shot by %s is off the mark.\n", "p"},
    {CO(0.65, 0.7), "The shot by %s rolls around and just out.\n", "p"},
    {CO(0.7, 0.75), "%s takes it in and misses.\n", "p"},
    {CO(0.75, 0.8), "%s's shot is up and ... no good.\n", "p"},
    {CO(0.8, 0.85), "%s's field goal attempt is no good.\n", "p"},
    {CO(0.85, 0.9), "%s drives the baseline and misses.\n", "p"},
    {CO(0.9, 0.95), "%s dribbles in the paint\nputs up the shot and misses.\n", "p"},
    {CO(0.95, 0.96), "%s misses the shot.\n", "p"},
    {CO(0.96, kHigh), "%s misses the shot.\n", "p"},
});

// Post moves, and second-chance misses of no named kind.
constexpr Table kMissPost({
    {CO(kLow, 0.05), "The shot by %s is no good.\n", "p"},
    {CO(0.05, 0.1), "%s's shot barely hits rim.\n", "p"},
    {CO(0.1, 0.15), "The shot by %s is off target.\n", "p"},
    {CO(0.15, 0.2), "The shot by %s is forced up and ... no good.\n", "p"},
    {CO(0.2, 0.25), "The shot by %s is off the mark.\n", "p"},
    {CO(0.25, 0.3), "The shot by %s rolls around and just out.\n", "p"},
    {CO(0.3, 0.35), "%s takes it in and misses.\n", "p"},
    {CO(0.35, 0.4), "%s's shot is up and ... no good.\n", "p"},
    {CO(0.4, 0.45), "Tough shot missed by %s.\n", "p"},
    {CO(0.45, 0.5), "%s's shot just did glance off the rim.\n", "p"},
    {CO(0.5, 0.55), "The shot by %s is off center and no good.\n", "p"},
    {CO(0.55, 0.56), "%s with a terrible shot\nas the coach just nods in anguish.\n", "p"},
    {CO(0.56, 0.6), "The shot by %s is off target.\n", "p"},
    {CO(0.6, 0.65), "The shot by %s is off target.\n", "p"},
    {CO(0.65, 0.7), "The shot by %s bounces off the glass and out.\n", "p"},
    {CO(0.7, 0.75), "%s takes it strong inside but misses.\n", "p"},
    {CO(0.75, 0.8), "%s on the block, turns toward the baseline and misses.\n", "p"},
    {CO(0.8, 0.85), "Clear shot missed by %s.\n", "p"},
    {CO(0.85, 0.9), "Strong move fails for %s.\n", "p"},
    {CO(0.9, 0.95), "%s's shot misses.\n", "p"},
    {CO(0.95, 0.96), nullptr, "", kEasyMiss},
    {CO(0.96, kHigh), "The shot by %s is no good.\n", "p"},
});
constexpr Table kEasyMissByS3({
    {OC(kLow, 0.5), nullptr, "", kByRating},
    {OC(0.5, kHigh), "%s some how failed to make the shot.\n", "p"},
});
// Chosen when drivingOffense is greater than assistsPer48, for example 7 against 4.
constexpr Row kRimNearlyBroke{Always(), "%s nearly broke the rim but it didn't go in!\n", "p"};
// The other outcome of that comparison; a tie, such as 4 against 4, lands here too.
constexpr Row kNoExcuse{Always(), "There not much excuse for %s to miss such an easy one.\n", "p"};

// ---- And-one, by a private draw ---------------------------------------------------------

constexpr Table kAndOne({
    {CO(kLow, 0.25), "Count the basket!\n"},
    {CO(0.25, 0.5), "The basket counts!\n"},
    {CO(0.5, 0.75), "The shot counts!\n"},
    {CO(0.75, kHigh), "Count the bucket!\n"},
});

// ---- Remark after a made two, by S2 -----------------------------------------------------

constexpr Table kTwoRemark({
    {CO(kLow, 0.1), nullptr, "", kLead},
    {CO(0.1, 0.2), nullptr, "", kRare},
    {CO(0.2, 0.3), nullptr, "", kGameShooting},
    {CO(0.3, 0.4), nullptr, "", kScorer},
    {CO(0.4, 0.5), nullptr},
    {CO(0.5, 0.53), "%d points for %s.\n", "gp"},
    {CO(0.53, 0.56), "%s has %d points.\n", "pg"},
    {CO(0.56, 0.6), "%s now with %d points.\n", "pg"},
    {CO(0.6, 0.64), nullptr, "", kSeasonPoints},
    {CO(0.64, 0.66), nullptr, "", kSeasonPct},
    {CO(0.66, kHigh), nullptr},
});
// The team is the scoring side (m_strOtherTeam); the name is the scorer.
const LeadRow kTwoLead[] = {
    {31, kMax, 4, 4, kMin, kMax, "%s leading by %d!\n", "tm"},
    {31, kMax, 1, 3, kMin, kMax, "%s blowing this contest wide open.\n", "t"},
    {31, kMax, 5, kMax, kMin, kMax, "%s opening up a %d point lead.\n", "tm"},
    {21, 30, 1, 3, kMin, kMax, "%s beginning to run away with the game.\n", "t"},
    {21, 30, 4, kMax, kMin, kMax, "%s opening up a %d point lead.\n", "tm"},
    {11, 20, kMin, kMax, kMin, kMax, "%s opening up a %d point lead.\n", "tm"},
    {0, 3, 4, 4, 301, kMax, "Looks like we may be headed to a photo finish.\n", ""},
    {-3, 3, 4, 4, kMin, 300, "Clutch basket by %s.\n", "p"},
};
// The bounds cover just 0.1 to 0.2 because the kRare band of kTwoRemark has already confined S2 to
// that range; 0.16 gives the third row. If that band moves, these bounds have to move with it, or
// some draws would find no row.
constexpr Table kRareBasket({
    // by S2, when the scorer makes fewer than 5 twos per 48
    {CO(0.1, 0.125), "A rare bucket for %s.\n", "p"},
    {CO(0.125, 0.15), "%s is not exactly a scoring machine.\n", "p"},
    {CO(0.15, 0.175), "%s gets an unexpected field goal.\n", "p"},
    {CO(0.175, 0.2), "A rare basket by %s.\n", "p"},
});
// Needs more than 0.6667 made on at least 9 attempts, with S3 at 0.33 or below.
constexpr Row kRedHot{Always(), "%s is red hot from the floor.\n", "p"};
// Same shooting test as kRedHot, for S3 above 0.33 and up to 0.66.
constexpr Row kFeelingIt{Always(), "%s is feeling it out there.\n", "p"};
// Needs more than 0.8 made on at least 10 attempts, and is reached when S3 has ruled out the two
// lines above. 9 for 10 qualifies; 8 for 10 is exactly 0.8 and does not.
constexpr Row kInTheZone{Always(), "%s is in the zone.\n", "p"};
// There is no row above 0.75. The caller tests S3 against 0.75 before it picks here and uses
// kGameFieldGoals for the rest, so the two limits have to stay equal.
constexpr Table kShootingWell({
    // by S3
    {OC(kLow, 0.25), "%s is shooting well from the field.\n", "p"},
    {OC(0.25, 0.5), "%s is shooting the ball well.\n", "p"},
    {OC(0.5, 0.75), "%s is doing a fine job making shots.\n", "p"},
});
// Shared by the remark after a made two and the cold-shooting remark as the neutral line when no
// stronger one fits. The letters follow the order of the placeholders: p fills %s, then a and b
// fill the two %d. A reworded text needs its letters reordered to match.
constexpr Row kGameFieldGoals{Always(), "%s is %d for %d from the field.\n", "pab"};
// The last quarter is deliberately silent, so even a prolific scorer gets no praise when S3 is
// above 0.75.
constexpr Table kBigScorer({
    // by S3, above 10 twos per 48
    {OC(kLow, 0.25), "%s showing big time scoring ability.\n", "p"},
    {OC(0.25, 0.5), "%s is a lethal offensive player.\n", "p"},
    {OC(0.5, 0.75), "%s is hard to control on the offensive end.\n", "p"},
    {OC(0.75, kHigh), nullptr},
});
// Tried after the test for more than 10, so that a scorer above 10 does not end up with this
// milder praise.
constexpr Table kGoodScorer({
    // by S3, above 8 and at most 10 twos per 48
    {OC(kLow, 0.25), "%s definitely can score.\n", "p"},
    {OC(0.25, 0.5), "%s is a solid offensive player.\n", "p"},
    {OC(0.5, 0.75), "%s has to be respected offensively.\n", "p"},
    {OC(0.75, kHigh), nullptr},
});
// Said only for a season average above 2.0 points and after more than one game. The letter x has
// to be filled just before this row is appended.
constexpr Row kSeasonPointsLine{Always(), "%s comes in averaging %.1f points per game.\n", "px"};
// The first range is open at 0, so a percentage of exactly 0 matches neither row. Both rows hold
// their own text and none is tagged kByS3, which is why the caller can pass this table as both
// arguments of AppendSeasonPct.
constexpr Table kSeasonFloorPct({
    // by the season field-goal percentage
    {OO(0, 40), "%s is shooting just %.1f percent for the year.\n", "px"},
    {CO(40, kHigh), "%s comes in shooting %.1f percent from the floor.\n", "px"},
});

// ---- Threes -----------------------------------------------------------------------------

constexpr Row kFourPointChance{
    Always(), "Three point shot by %s is good.\nCount it! A chance for a rare four point play.\n", "p"};
// Used for a made three when there is no four-point chance; with one, kFourPointChance replaces
// this pick and S1 is not consulted.
constexpr Table kThreeMade({
    // by S1
    {CO(kLow, 0.1), "Three point shot by %s is good.\n", "p"},
    {CO(0.1, 0.2), "%s's three pointer hits nothing but net.\n", "p"},
    {CO(0.2, 0.3), "Three point shot by %s is on the money.\n", "p"},
    {CO(0.3, 0.4), "Long Range Bomb is good by %s.\n", "p"},
    {CO(0.4, 0.5), "The trey by %s is on the mark.\n", "p"},
    {CO(0.5, 0.6), "The three by %s rolls around and in.\n", "p"},
    {CO(0.6, 0.7), "%s takes it from deep and nails the three.\n", "p"},
    {CO(0.7, 0.8), "%s's three pointer is up and in.\n", "p"},
    {CO(0.8, 0.9), "Tough three goes in for %s.\n", "p"},
    {CO(0.9, kHigh), "Three point shot by %s is good.\n", "p"},
});
// Bands have the same bounds as those of kThreeMade, so a given S1 finds the row at the same
// position whether the shot falls or not.
constexpr Table kThreeMissed({
    // by S1
    {CO(kLow, 0.1), "Three point shot by %s is no good.\n", "p"},
    {CO(0.1, 0.2), "%s's three pointer is way off.\n", "p"},
    {CO(0.2, 0.3), "Three point shot by %s is off by a penny.\n", "p"},
    {CO(0.3, 0.4), "Long range bomb is no good for %s.\n", "p"},
    {CO(0.4, 0.5), "The trey by %s is off the mark.\n", "p"},
    {CO(0.5, 0.6), "The three by %s rolls around and out.\n", "p"},
    {CO(0.6, 0.7), "%s takes it from deep and misses with the three.\n", "p"},
    {CO(0.7, 0.8), "%s's three pointer is up... in... and out.\n", "p"},
    {CO(0.8, 0.9), "Tough three barely misses for %s.\n", "p"},
    {CO(0.9, kHigh), "Three point shot by %s is no good.\n", "p"},
});
// Said when the three turns a one-point deficit into a lead at the end of the fourth period
// or later, unless a remark by S2 takes its place. The team is m_strTeam.
constexpr Row kOpenedUp{Always(), "The %s have opened up a %d point lead.\n", "tm"};
// A silent band here does not end the matter as it does after a two: the caller still checks for
// the late go-ahead line. Compared with kTwoRemark, there is no remark on the game's shooting or
// on season points per game.
constexpr Table kThreeRemark({
    // by S2
    {CO(kLow, 0.1), nullptr, "", kLead},
    {CO(0.1, 0.2), nullptr, "", kRare},
    {CO(0.2, 0.3), nullptr},
    {CO(0.3, 0.4), nullptr, "", kScorer},
    {CO(0.4, 0.5), nullptr},
    {CO(0.5, 0.53), "%d points for %s.\n", "gp"},
    {CO(0.53, 0.56), "%s has %d points.\n", "pg"},
    {CO(0.56, 0.6), "%s now with %d points.\n", "pg"},
    {CO(0.6, 0.7), nullptr},
    {CO(0.7, 0.73), nullptr, "", kSeasonPct},
    {CO(0.73, kHigh), nullptr},
});
// The number columns are lowest and highest margin, period and clock, in the order PickLead takes
// its arguments. A margin of 2 in period 4 with the clock at 120 gives the last row. Gaps are
// silent: a margin of 7 matches nothing, nor does one of 25 in period 4.
const LeadRow kThreeLead[] = {
    {11, 20, kMin, kMax, kMin, kMax, "%s opening up a %d point lead.\n", "tm"},
    {21, 30, 1, 3, kMin, kMax, "%s running away with the game.\n", "t"},
    {31, kMax, 1, 3, kMin, kMax, "%s turning this contest into a blowout.\n", "t"},
    {31, kMax, 4, 4, kMin, kMax, "%s leading by %d!\n", "tm"},
    {0, 3, 4, 4, 301, kMax, "Looks like we may be headed to a photo finish.\n", ""},
    {-3, 3, 4, 4, kMin, 300, "Huge three pointer by %s.\n", "p"},
};
// Reached when the expected threes per 48 are below 0.25. S3 picks, so the choice does not depend
// on where S2 fell inside the kRare band.
constexpr Table kRareThree({
    // by S3, under a quarter of a three per 48
    {OC(kLow, 0.5), "A rare three for %s.\n", "p"},
    {OC(0.5, kHigh), "%s is not exactly the person\nyou want shooting threes.\n", "p"},
});
// Needs a three-point fraction above 0.4 and S3 of at least 0.5.
constexpr Row kUnstoppable{Always(), "%s is nearly unstoppable from the arc.\n", "p"};
// Serves shooters whose fraction is above 0.375. Those above 0.4 are sent to kUnstoppable once S3
// reaches 0.5, so the last two rows are left to shooters above 0.375 and up to 0.4.
constexpr Table kThreeShooter({
    // by S3
    {OC(kLow, 0.25), "%s is so dangerous from beyond the arc.\n", "p"},
    {OC(0.25, 0.5), "%s is lethal from three.\n", "p"},
    {OC(0.5, 0.75), "%s is a terrific long range shooter.\n", "p"},
    {OC(0.75, kHigh), "%s can hit threes with the best of them.\n", "p"},
});
// Below 40 percent the row is final; from 40 up the tag sends the choice on to kSeasonThreeGood. A
// season with attempts but no makes gives exactly 0, which the open lower bound leaves out.
constexpr Table kSeasonThreePct({
    // by the season three-point percentage
    {OO(0, 40), "On the year, %s is shooting at just a %.1f percent clip.\n", "px"},
    {CO(40, kHigh), nullptr, "", kByS3},
});
// Both rows print x, which AppendSeasonPct fills before its first pick, so the second pick needs
// no further setup.
constexpr Table kSeasonThreeGood({
    // by S3
    {OC(kLow, 0.5), "For the season %s is shooting %.1f percent behind the arc.\n", "px"},
    {OC(0.5, kHigh), "%s comes in shooting %.1f percent from three.\n", "px"},
});

// ---- Cold shooting, by S2 ---------------------------------------------------------------

constexpr Table kColdRemark({
    {CO(kLow, 0.2), nullptr},
    {CO(0.2, 0.3), nullptr, "", kColdStreak},
    {CO(0.3, 0.4), nullptr, "", kNoneMade},
    {CO(0.4, 0.7), nullptr},
    {CO(0.7, 0.73), nullptr, "", kSeasonPct},
    {CO(0.73, kHigh), nullptr},
});
// The third row quotes no figures and so names p alone, while the others need the makes and
// attempts as well.
constexpr Table kIceCold({
    // by S3: under a quarter of at least 8 attempts
    {OC(kLow, 0.25), "%s, just %d for %d, is struggling from the field.\n", "pab"},
    {OC(0.25, 0.5), "%s is ice cold at %d for %d from the floor.\n", "pab"},
    {OC(0.5, 0.75), "%s is really shooting the ball poorly.\n", "p"},
    {OC(0.75, kHigh), "For the game %s is shooting a horrible %d for %d.\n", "pab"},
});
// Also takes shooters under a quarter who have not reached 8 attempts: 1 for 5 is 0.2 but lands
// here, not in kIceCold.
constexpr Table kStruggling({
    // by S3: under 40 percent of at least 4 attempts
    {OC(kLow, 0.25), "%s is just %d for %d from the field.\n", "pab"},
    {OC(0.25, 0.5), "%s is still only shooting %d for %d from the floor.\n", "pab"},
    {OC(0.5, 0.75), "%s, only %d for %d, is struggling somewhat.\n", "pab"},
    {OC(0.75, kHigh), "%s is just %d for %d from the floor.\n", "pab"},
});
// Said at exactly 0 for 5 or 0 for 10; the caller stays quiet at other counts.
constexpr Table kCantBuyAShot({
    // by S3
    {OC(kLow, 0.5), "%s can't buy a shot.\n", "p"},
    {OC(0.5, kHigh), "%s has yet to hit a shot.\n", "p"},
});
// Twos and threes are taken together for this percentage. As with the three-point table, 40 and
// above goes on to a second table by S3.
constexpr Table kSeasonFieldPct({
    // by the season field-goal percentage
    {OO(0, 40), "On the year, %s is shooting at just a %.1f percent clip.\n", "px"},
    {CO(40, kHigh), nullptr, "", kByS3},
});
// Reached at 40 percent or better, so the wording carries no reproach even though it follows a
// miss.
constexpr Table kSeasonFieldGood({
    // by S3
    {OC(kLow, 0.5), "For the season %s is shooting %.1f percent from the field.\n", "px"},
    {OC(0.5, kHigh), "%s comes in shooting %.1f percent.\n", "px"},
});

// ---- Figures ----------------------------------------------------------------------------

int GameMade(const CAnnouncer::PlayerFacts& f) { return f.line.twosMade + f.line.threesMade; }
// Free throws are left out, as they are in GameMade, so the two can be divided or quoted as a
// pair.
int GameAttempted(const CAnnouncer::PlayerFacts& f) { return f.line.twosAttempted + f.line.threesAttempted; }
// Counts the line as it stands and adds nothing for the shot being described. 4 twos, 2 threes and
// 3 free throws give 8 + 6 + 3 = 17.
int GamePoints(const CAnnouncer::PlayerFacts& f)
{
    return 2 * f.line.twosMade + 3 * f.line.threesMade + f.line.freeThrowsMade;
}

// The scoring side's margin once the basket of the given points counts.
int MarginAfter(const CAnnouncer& an, int slot, int points)
{
    // Sides are numbered 1 and 2, which is what lets 3 - side name the opponent: 3 - 1 = 2 and 3 -
    // 2 = 1.
    const int side = SideOfSlot(slot);
    // The points are added on top of the stored score, so the score must not hold this basket yet
    // or it would count twice. Behind 88 to 89, a three gives 88 - 89 + 3 = 2.
    return an.m_nScore[side] - an.m_nScore[3 - side] + points;
}

// Season field goals made and attempted (twos and threes together).
int SeasonMade(const CAnnouncer::PlayerFacts& f) { return f.player.season.twosMade + f.player.season.threesMade; }
// May be zero early in a season; AppendSeasonPct checks for that before it divides.
int SeasonAttempted(const CAnnouncer::PlayerFacts& f)
{
    return f.player.season.twosAttempted + f.player.season.threesAttempted;
}

// Appends the season-percentage line: pct picks the row; a row left to S3 picks from good.
template <std::size_t N, std::size_t M>
void AppendSeasonPct(std::string& out, const Table<N>& rows, const Table<M>& good, int made, int attempted, int games,
                     double s3, Args& a)
{
    // One game or less is too little to quote as a season figure, and the attempts test keeps the
    // division below from having a zero divisor.
    if (SeasonGames(games) <= 1 || attempted <= 0)
        return;
    // Starting from 100.0 makes the whole expression floating point. 37 of 84 gives about 44.05,
    // which is printed as 44.0 and falls in the band from 40 up.
    const double pct = 100.0 * made / attempted;
    // Filled before a row is chosen because rows of either table may print it.
    a.Real('x', pct);
    const Row* r = Pick(rows, pct);
    // The first table decides by percentage whether the wording is fixed; only a kByS3 row leads
    // to the second table, where S3 takes over from the percentage.
    if (r && r->tag == kByS3)
        r = Pick(good, s3);
    Append(out, r, a);
}

// S2 picks a band, and the band's tag names a condition on the game or the scorer. If the
// condition fails nothing is said: no other band is tried, so remarks stay occasional. With S2 at
// 0.15, for instance, a scorer expected to make 6 twos per 48 gets no remark at all.
void AppendTwoRemark(std::string& out, const CAnnouncer& an, const CAnnouncer::PlayerFacts& f)
{
    const Row* r = Pick(kTwoRemark, an.m_dSel2);
    // Leaves before any figures are worked out. Tagged rows have no text either, yet have to get
    // past this check, since the switch below supplies their wording.
    if (SaysNothing(r))
        return;
    const double s3 = an.m_dSel3;
    const int margin = MarginAfter(an, f.slot, 2);
    const int made = GameMade(f);
    const int attempted = GameAttempted(f);
    // twoPointPct is held in thousandths, hence the factor 0.001. 480 with 20 attempts per 48
    // gives 9.6 expected twos, which is the kGoodScorer range.
    const double expectedTwos = f.ratings.twoPointPct * f.ratings.twoPointAttemptsPer48 * 0.001;
    Args a;
    a.Str('p', an.m_strPlayer).Str('t', an.m_strOtherTeam).Int('m', margin);
    a.Int('a', made).Int('b', attempted).Int('g', GamePoints(f));

    switch (r->tag) {
    case kLead:
        // Many situations match no lead row, such as a margin of 7 in the second period, and then
        // the remark is skipped.
        if (const LeadRow* l = PickLead(kTwoLead, margin, an.m_nPeriod, an.m_nClock))
            Append(out, l->text, l->args, a);
        return;
    case kRare:
        if (expectedTwos < 5)
            Append(out, Pick(kRareBasket, an.m_dSel2), a);
        return;
    case kGameShooting: {
        // With no attempt the fraction compares false everywhere.
        const bool any = attempted > 0;
        const double p = any ? static_cast<double>(made) / attempted : 0.0;
        // The order of the tests matters, as the stronger claims come first and S3 lets some cases
        // drop through. 9 for 10 with S3 at 0.2 is red hot, at 0.5 feeling it, and at 0.9 in the
        // zone. 8 for 10 with S3 at 0.7 reaches kShootingWell, and at 0.9 just gets its figures.
        // The limit 0.6667 keeps 6 for 9 out of the first two lines.
        if (any && p > 0.6667 && attempted >= 9 && s3 <= 0.33)
            Append(out, &kRedHot, a);
        else if (any && p > 0.6667 && attempted >= 9 && s3 <= 0.66)
            Append(out, &kFeelingIt, a);
        else if (any && p > 0.8 && attempted >= 10)
            Append(out, &kInTheZone, a);
        else if (any && p > 0.6 && attempted >= 4 && s3 <= 0.75)
            Append(out, Pick(kShootingWell, s3), a);
        else
            Append(out, &kGameFieldGoals, a);
        return;
    }
    case kScorer:
        // The higher limit is tested first; swapped, the test for 8 would also catch those above
        // 10. At 8 or fewer the band says nothing.
        if (expectedTwos > 10)
            Append(out, Pick(kBigScorer, s3), a);
        else if (expectedTwos > 8)
            Append(out, Pick(kGoodScorer, s3), a);
        return;
    case kSeasonPoints: {
        // Held as a double so that the average below keeps its fraction.
        const double games = SeasonGames(f.player.season.games);
        if (games <= 1)
            return;
        // 100 twos, 20 threes and 40 free throws over 20 games give (200 + 60 + 40) / 20 = 15.0.
        const double perGame =
            (2 * f.player.season.twosMade + 3 * f.player.season.threesMade + f.player.season.freeThrowsMade) / games;
        if (perGame > 2.0)
            Append(out, &kSeasonPointsLine, a.Real('x', perGame));
        return;
    }
    case kSeasonPct:
        // The same table goes in twice because the function needs a second one, but with no kByS3
        // row in it the second is not consulted.
        AppendSeasonPct(out, kSeasonFloorPct, kSeasonFloorPct, SeasonMade(f), SeasonAttempted(f), f.player.season.games,
                        s3, a);
        return;
    // The rows that quote game points arrive here with their own text and letters.
    default: Append(out, r, a); return;
    }
}

// Works like the remark after a two, except that the cases break out of the switch instead of
// returning. Control has to reach the check at the end, which may still add the go-ahead line when
// S2 led to nothing.
void AppendThreeRemark(std::string& out, const CAnnouncer& an, const CAnnouncer::PlayerFacts& f)
{
    const double s3 = an.m_dSel3;
    const int margin = MarginAfter(an, f.slot, 3);
    // Thousandths again: a threePointPct of 380 becomes 0.38, and with 6 attempts per 48 that
    // makes 2.28 expected threes.
    const double fraction = f.ratings.threePointPct * 0.001;
    const double expectedThrees = f.ratings.threePointAttemptsPer48 * fraction;
    Args a;
    a.Str('p', an.m_strPlayer).Str('t', an.m_strTeam).Int('m', margin);
    // The three being described is added here, so a line standing at 12 points is announced as 15.
    a.Int('g', GamePoints(f) + 3);

    // The length before any remark. Comparing it afterwards shows whether one was said, whichever
    // case ran and whatever condition failed inside it.
    const std::size_t start = out.size();
    if (const Row* r = Pick(kThreeRemark, an.m_dSel2)) {
        switch (r->tag) {
        case kLead:
            if (const LeadRow* l = PickLead(kThreeLead, margin, an.m_nPeriod, an.m_nClock))
                Append(out, l->text, l->args, a);
            break;
        case kRare:
            if (expectedThrees < 0.25)
                Append(out, Pick(kRareThree, s3), a);
            break;
        case kScorer:
            // Volume comes first, then accuracy. A fraction of 0.42 with S3 at 0.6 gives
            // kUnstoppable, and with S3 at 0.2 the first row of kThreeShooter. At 0.375 or below
            // nothing is said, however many threes the player makes.
            if (expectedThrees > 1.0) {
                if (fraction > 0.4 && s3 >= 0.5)
                    Append(out, &kUnstoppable, a);
                else if (fraction > 0.375)
                    Append(out, Pick(kThreeShooter, s3), a);
            }
            break;
        case kSeasonPct:
            // Counts threes alone, where the matching remark after a two uses all field goals.
            AppendSeasonPct(out, kSeasonThreePct, kSeasonThreeGood, f.player.season.threesMade,
                            f.player.season.threesAttempted, f.player.season.games, s3, a);
            break;
        default: Append(out, r, a); break;
        }
    }
    // The margin already includes the three, so 2 means the side was one behind. In period 4 a
    // draw in the kLead band finds the row for a huge three and this line is left out; in period 5
    // no lead row fits a margin of 2, so it is said.
    if (out.size() == start && margin == 2 && an.m_nClock == 0 && an.m_nPeriod >= 4)
        Append(out, &kOpenedUp, a);
}

}  // namespace

// The tables have internal linkage, so code elsewhere can reach their rows only through this list.
// It is kept by hand: a table or single row added above needs its own entry here, or callers of
// this function will not see it.
void ListShotRows(std::vector<RowInfo>& out)
{
    ANNOUNCER_ROWS(out, kPutBackIn);
    ANNOUNCER_ROWS(out, kPutBackMissed);
    ANNOUNCER_ROWS(out, kTipInMade);
    ANNOUNCER_ROWS(out, kTipInSlam);
    ANNOUNCER_ROWS(out, kTipInNoSlam);
    ANNOUNCER_ROWS(out, kTipInMissed);
    ANNOUNCER_ROWS(out, kMadeOutside);
    ANNOUNCER_ROWS(out, kMadeDrive);
    ANNOUNCER_ROWS(out, kDriveMove);
    ANNOUNCER_ROWS(out, kDriveSlam);
    ANNOUNCER_ROWS(out, kDriveNoSlam);
    ANNOUNCER_ROWS(out, kMadePost);
    ANNOUNCER_ROWS(out, kPostMove);
    ANNOUNCER_ROWS(out, kPostSlam);
    ANNOUNCER_ROWS(out, kPostNoSlam);
    ANNOUNCER_ROWS(out, kMissOutside);
    ANNOUNCER_ROWS(out, kMissDrive);
    ANNOUNCER_ROWS(out, kMissPost);
    ANNOUNCER_ROWS(out, kEasyMissByS3);
    ANNOUNCER_ROWS(out, kRimNearlyBroke);
    ANNOUNCER_ROWS(out, kNoExcuse);
    ANNOUNCER_ROWS(out, kAndOne);
    ANNOUNCER_ROWS(out, kTwoRemark);
    ANNOUNCER_ROWS(out, kTwoLead);
    ANNOUNCER_ROWS(out, kRareBasket);
    ANNOUNCER_ROWS(out, kRedHot);
    ANNOUNCER_ROWS(out, kFeelingIt);
    ANNOUNCER_ROWS(out, kInTheZone);
    ANNOUNCER_ROWS(out, kShootingWell);
    ANNOUNCER_ROWS(out, kGameFieldGoals);
    ANNOUNCER_ROWS(out, kBigScorer);
    ANNOUNCER_ROWS(out, kGoodScorer);
    ANNOUNCER_ROWS(out, kSeasonPointsLine);
    ANNOUNCER_ROWS(out, kSeasonFloorPct);
    ANNOUNCER_ROWS(out, kFourPointChance);
    ANNOUNCER_ROWS(out, kThreeMade);
    ANNOUNCER_ROWS(out, kThreeMissed);
    ANNOUNCER_ROWS(out, kOpenedUp);
    ANNOUNCER_ROWS(out, kThreeRemark);
    ANNOUNCER_ROWS(out, kThreeLead);
    ANNOUNCER_ROWS(out, kRareThree);
    ANNOUNCER_ROWS(out, kUnstoppable);
    ANNOUNCER_ROWS(out, kThreeShooter);
    ANNOUNCER_ROWS(out, kSeasonThreePct);
    ANNOUNCER_ROWS(out, kSeasonThreeGood);
    ANNOUNCER_ROWS(out, kColdRemark);
    ANNOUNCER_ROWS(out, kIceCold);
    ANNOUNCER_ROWS(out, kStruggling);
    ANNOUNCER_ROWS(out, kCantBuyAShot);
    ANNOUNCER_ROWS(out, kSeasonFieldPct);
    ANNOUNCER_ROWS(out, kSeasonFieldGood);
}

}  // namespace announcer

using namespace announcer;

// Builds up to three pieces in order: the shot line, the and-one line and a remark. S1 to S3 and
// m_strPlayer are read from the object, so the draws and the shooter's name have to be set before
// the call. A second chance overrides kind; otherwise 1 is an outside shot, 2 a drive and 3 a post
// move. A made shot of another kind that is no second chance picks no row of its own.
void CAnnouncer::DescribeFieldGoal(std::string& out, int kind, bool made, bool secondChance, const PlayerFacts& shooter,
                                   bool andOne, bool putBack)
{
    const double s1 = m_dSel1, s2 = m_dSel2, s3 = m_dSel3;
    Args a;
    a.Str('p', m_strPlayer);

    const Row* r = nullptr;
    if (secondChance && made) {
        // A put-back has one fixed line, so S3 and the dunk test matter just for tips.
        if (putBack)
            r = &kPutBackIn;
        else if ((r = Pick(kTipInMade, s3)) && r->tag == kDunk) {
            // Offensive rebounding counts in favour and assists against. Post offense 7, 4
            // offensive rebounds and 2 assists give (7 + 4 - 2) * 0.1 = 0.9, a slam when S1 is
            // 0.85 but not when it is 0.95. S1 has played no part in getting here, so its whole
            // range is in play.
            const double factor =
                (shooter.player.postOffense + shooter.ratings.offensiveReboundsPer48 - shooter.ratings.assistsPer48) *
                0.1;
            r = factor > s1 ? Pick(kTipInSlam, s2) : &kTipInNoSlam;
        }
    } else if (secondChance) {
        r = putBack ? &kPutBackMissed : Pick(kTipInMissed, s3);
    } else if (made && kind == 1) {
        r = Pick(kMadeOutside, s1);
    } else if (made && kind == 2) {
        r = Pick(kMadeDrive, s1);
        if (r && r->tag == kByRating) {
            r = Pick(kDriveMove, shooter.player.drivingOffense);
        } else if (r && r->tag == kDunk) {
            // S1 is between 0.8 and 0.9 at this point. Driving offense 9 with 4 assists gives 1.0
            // and a dunk, while 6 with 3 gives 0.6 and the layup line. A gap of 5 is enough across
            // the whole band, and a gap of 4 only near its lower end.
            const double factor = (shooter.player.drivingOffense - shooter.ratings.assistsPer48) * 0.2;
            r = factor > s1 ? Pick(kDriveSlam, s2) : &kDriveNoSlam;
        }
    } else if (made && kind == 3) {
        r = Pick(kMadePost, s1);
        if (r && r->tag == kByRating) {
            r = Pick(kPostMove, shooter.player.postOffense);
        } else if (r && r->tag == kDunk) {
            // Same scale as for drives, but S1 is between 0.5 and 0.6 here: a gap of 4 gives 0.8
            // and passes throughout the band, and a gap of 2 gives 0.4 and fails throughout.
            const double factor = (shooter.player.postOffense - shooter.ratings.assistsPer48) * 0.2;
            // Without the dunk the rating still shapes the wording, so a player rated 8 gets the
            // outstanding move and one rated 2 the good one.
            r = factor > s1 ? Pick(kPostSlam, s2) : Pick(kPostNoSlam, shooter.player.postOffense);
        }
    } else if (!made && kind >= 0 && kind <= 3) {
        // Kinds 0 and 3 both fall to kMissPost, the last choice of the chain. A kind outside 0 to
        // 3 leaves the row unset.
        r = Pick(kind == 1 ? kMissOutside : kind == 2 ? kMissDrive : kMissPost, s1);
        // The row is replaced in up to two steps. S1 at 0.955 on a post miss leads to
        // kEasyMissByS3; S3 at 0.8 then ends with that table's own text, while S3 at 0.3 goes on
        // to the comparison of driving offense with assists.
        if (r && r->tag == kEasyMiss && (r = Pick(kEasyMissByS3, s3)) && r->tag == kByRating)
            r = shooter.player.drivingOffense - shooter.ratings.assistsPer48 > 0 ? &kRimNearlyBroke : &kNoExcuse;
    }
    Append(out, r, a);

    // The fresh draw keeps this wording independent of S1 to S3, which have already shaped the
    // shot line and are about to shape the remark.
    if (made && andOne)
        Append(out, Pick(kAndOne, RandomReal(1.0)), a);
    // Comes last so that the remark follows the basket it refers to. Misses get none here; the
    // comment on poor shooting is a separate call.
    if (made)
        AppendTwoRemark(out, *this, shooter);
}

// Uses S1 for the shot line and leaves S2 and S3 to the remark. Like DescribeFieldGoal, it expects
// m_strPlayer to hold the shooter's name already.
void CAnnouncer::DescribeThree(std::string& out, bool made, const PlayerFacts& shooter, bool fourPointChance)
{
    Args a;
    a.Str('p', m_strPlayer);
    // The flag counts only together with a made shot; on a miss it is ignored and S1 picks from
    // the missed lines. The remark still follows a four-point chance.
    if (made && fourPointChance)
        Append(out, &kFourPointChance, a);
    else
        Append(out, Pick(made ? kThreeMade : kThreeMissed, m_dSel1), a);
    if (made)
        AppendThreeRemark(out, *this, shooter);
}

// Appends at most one remark, chosen by S2 and then tested against the shooter's figures. A failed
// test says nothing, with no second attempt in another band.
void CAnnouncer::DescribeColdShooting(std::string& out, const PlayerFacts& shooter)
{
    // Set from the shooter passed in, not taken over from an earlier call. It happens before the
    // early return, so the member changes even when nothing is said, and later lines that read it
    // will see this name.
    m_strPlayer = shooter.player.lastName;
    const Row* r = Pick(kColdRemark, m_dSel2);
    if (SaysNothing(r))
        return;
    const double s3 = m_dSel3;
    const int made = GameMade(shooter);
    const int attempted = GameAttempted(shooter);
    Args a;
    a.Str('p', m_strPlayer).Int('a', made).Int('b', attempted);
    switch (r->tag) {
    case kColdStreak: {
        // With no attempt the fraction compares false everywhere.
        const bool any = attempted > 0;
        const double p = any ? static_cast<double>(made) / attempted : 0.0;
        // Both limits are strict. 1 for 8 is ice cold, but 2 for 8 is exactly 0.25 and counts as
        // struggling. Whoever passes neither test, such as 1 for 3 or a good 6 for 9, has the
        // plain figures read out, provided there was at least one attempt.
        if (any && p < 0.25 && attempted >= 8)
            Append(out, Pick(kIceCold, s3), a);
        else if (any && p < 0.4 && attempted >= 4)
            Append(out, Pick(kStruggling, s3), a);
        else if (attempted > 0)
            Append(out, &kGameFieldGoals, a);
        break;
    }
    case kNoneMade:
        // Testing for two exact counts keeps the line from coming back on every further miss: 0
        // for 6 to 0 for 9 are passed over. A made three also rules it out, since made covers both
        // kinds of basket.
        if (made == 0 && (attempted == 5 || attempted == 10))
            Append(out, Pick(kCantBuyAShot, s3), a);
        break;
    case kSeasonPct:
        AppendSeasonPct(out, kSeasonFieldPct, kSeasonFieldGood, SeasonMade(shooter), SeasonAttempted(shooter),
                        shooter.player.season.games, s3, a);
        break;
    default: Append(out, r, a); break;
    }
}
