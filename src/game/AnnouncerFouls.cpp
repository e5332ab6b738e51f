// Fouls and free throws: who drew the foul and the fouler's count, the kind of a foul away
// from the shot with the over-the-limit line, and each free throw with a remark.
#include "game/Announcer.h"
#include "game/AnnouncerPhrases.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"

namespace announcer {
namespace {

// Conditions of remark rows that carry their own phrasing.
enum Tag {
    // Has no case of its own in DescribeFreeThrow, so a row with this tag takes the default branch
    // and is appended without any test on the shooter.
    kPlain,
    // The row with this tag holds no text. The sentence comes from kSeasonFreeThrowPct, picked by
    // the percentage itself.
    kSeasonPct,      // the season free-throw percentage
    kFirstAbove875,  // first free throw of the trip, rating-block percentage above 875
    // Strictly above: a rating of exactly 900 fails here but passes kAtLeast900, which the missed
    // remarks use.
    kFirstAbove900,  // first free throw, above 900
    kAbove875,       // rating-block percentage above 875
    kAtLeast900,     // 900 or more
};

// Letters: n the shooter's name, o the ordinal, x a percentage; f the fouler's name, c his foul
// count; t a team name.

// ---- Free throws, by S1 -----------------------------------------------------------------

constexpr Table kFreeThrowMade({
    {CO(kLow, 0.05), "%s free throw by %s is good.\n", "on"},
    {CO(0.05, 0.1), "%s's %s free throw goes through cleanly.\n", "no"},
    {CO(0.1, 0.15), "%s free throw for %s is on the money.\n", "on"},
    {CO(0.15, 0.2), "%s free throw bounces off the rim and in for %s.\n", "on"},
    {CO(0.2, 0.25), "The %s free throw by %s is on the mark.\n", "on"},
    {CO(0.25, 0.3), "The free throw by %s rolls around and in.\n", "n"},
    {CO(0.3, 0.35), "%s tosses in the %s free throw.\n", "no"},
    {CO(0.35, 0.4), "%s's %s free throw is up and in.\n", "no"},
    {CO(0.4, 0.43), "The %s free throw goes in for %s.\n", "on"},
    {CO(0.43, 0.45), "The %s free throw goes in for %s.\n", "on"},
    {CO(0.45, 0.5), "%s's %s free throw goes through the net.\n", "no"},
    {CO(0.5, 0.55), "%s free throw for %s is on target.\n", "on"},
    {CO(0.55, 0.6), "%s free throw hits the rim and goes in for %s.\n", "on"},
    {CO(0.6, 0.64), "The %s free throw by %s is good.\n", "on"},
    {CO(0.64, 0.65), "The %s free throw by %s is good.\n", "on"},
    {CO(0.65, 0.7), "The free throw by %s rolls around and in.\n", "n"},
    {CO(0.7, 0.75), "%s makes the %s free throw.\n", "no"},
    {CO(0.75, 0.8), "%s's %s free throw is just in.\n", "no"},
    {CO(0.8, 0.85), "The %s free throw attempt by %s is good.\n", "on"},
    {CO(0.85, 0.9), "%s's %s free throw attempt is good.\n", "no"},
    {CO(0.9, 0.95), "%s hits the %s free throw.\n", "no"},
    {CO(0.95, 0.96), "The %s free throw attempt by %s\ngoes off the glass and in!.\n", "on"},
    {CO(0.96, kHigh), "%s free throw attempt by %s is good.\n", "on"},
});

// The letters after each text give the order in which its holes are filled, so "no" puts the
// shooter before the ordinal and "on" the reverse; swapping them would still compile and print the
// two the wrong way round. The width of a row is its share of S1: the 0.95 to 0.96 row covers one
// hundredth, while "a little bit off" stands in two neighbouring rows and covers a tenth. With S1
// at 0.72 and the ordinal "2nd", the line reads "... takes and misses the 2nd attempt from the
// line."
constexpr Table kFreeThrowMissed({
    {CO(kLow, 0.05), "%s free throw by %s misses.\n", "on"},
    {CO(0.05, 0.1), "%s's %s free throw just does get a piece of the rim.\n", "no"},
    {CO(0.1, 0.15), "%s free throw by %s just does miss.\n", "on"},
    {CO(0.15, 0.2), "%s free throw by %s is off.\n", "on"},
    {CO(0.2, 0.25), "The %s free throw attempt by %s no good.\n", "on"},
    {CO(0.25, 0.3), "The %s free throw by %s rolls off the rim.\n", "on"},
    {CO(0.3, 0.35), "%s takes the %s free throw and misses.\n", "no"},
    {CO(0.35, 0.4), "%s's %s free throw is ... just out.\n", "no"},
    {CO(0.4, 0.43), "Bad break as %s just does miss the %s free throw.\n", "no"},
    {CO(0.43, 0.45), "%s's %s free throw almost bent the rim.\n", "no"},
    {CO(0.45, 0.5), "%s free throw by %s is a little bit off.\n", "on"},
    {CO(0.5, 0.55), "%s free throw by %s is a little bit off.\n", "on"},
    {CO(0.55, 0.6), "%s charity stripe toss for %s is no good.\n", "on"},
    {CO(0.6, 0.64), "%s's %s free throw is no good.\n", "no"},
    {CO(0.64, 0.65), "%s's %s free throw misses.\n", "no"},
    {CO(0.65, 0.7), "%s's %s free throw misses.\n", "no"},
    {CO(0.7, 0.75), "%s takes and misses the %s attempt from the line.\n", "no"},
    {CO(0.75, 0.8), "%s's %s attempt from the line is in and out.\n", "no"},
    {CO(0.8, 0.85), "Hard bounce as %s misses the free throw.\n", "n"},
    {CO(0.85, 0.9), "%s misses the %s attempt from the line.\n", "no"},
    {CO(0.9, 0.95), "%s misses, as the %s free throw is off the rim.\n", "no"},
    {CO(0.95, 0.96), "Terrible looking free throw by %s.\n", "n"},
    {CO(0.96, kHigh), "%s free throw by %s is no good.\n", "on"},
});

// ---- Remarks on a free throw, by S2 -----------------------------------------------------

constexpr Table kMadeRemark({
    {CO(kLow, 0.05), nullptr, "", kSeasonPct},
    {CO(0.05, 0.3), nullptr},
    {CO(0.3, 0.33), "%s is an outstanding free throw shooter.\n", "n", kFirstAbove875},
    {CO(0.33, 0.36), "%s is a great free throw shooter.\n", "n", kFirstAbove875},
    {CO(0.36, 0.39), "%s is amazing from the free throw line.\n", "n", kFirstAbove900},
    {CO(0.39, kHigh), nullptr},
});
// Picked by a percentage on a scale of 0 to 100, not by a selector, so these bounds are not
// comparable with those of the other tables. 30 of 50 gives 60.0 and the first wording, 45 of 60
// gives 75.0 and the second.
constexpr Table kSeasonFreeThrowPct({
    // by the season free-throw percentage
    {OC(0, 65), "%s not a good free throw shooter at just %.1f percent.\n", "nx"},
    {OO(65, kHigh), "%s is a %.1f percent shooter from the line.\n", "nx"},
});

// Unlike the remarks on a made free throw, these do not depend on the ordinal: a miss on the
// second or third attempt can draw one too.
constexpr Table kMissedRemark({
    {CO(kLow, 0.3), nullptr},
    {CO(0.3, 0.33), "A rare miss by %s.\n", "n", kAbove875},
    {CO(0.33, 0.36), "%s doesn't miss many free throws..\n", "n", kAbove875},
    {CO(0.36, 0.39), "It's news when %s misses from the line.\n", "n", kAtLeast900},
    {CO(0.39, kHigh), nullptr},
});

// ---- The foul drawn, by S3 --------------------------------------------------------------

constexpr Table kDrawnOnShot({
    {OC(kLow, 0.25), "Foul is drawn by %s.\n", "n"},
    {OC(0.25, 0.5), "%s draws the foul.\n", "n"},
    {OC(0.5, 0.75), "%s is fouled on the shot.\n", "n"},
    {OC(0.75, kHigh), "%s draws the personal foul.\n", "n"},
});
// The shares of S3 are uneven here: 0.4 for the plainest wording, 0.05 for the knock-down.
constexpr Table kDrawnOnPlay({
    {OC(kLow, 0.4), "%s is fouled on the play.\n", "n"},
    {OC(0.4, 0.65), "%s is fouled.\n", "n"},
    {OC(0.65, 0.75), "%s manages to draw a foul.\n", "n"},
    {OC(0.75, 0.85), "The whistle blows and %s is fouled.\n", "n"},
    {OC(0.85, 0.95), "%s is hacked on the play.\n", "n"},
    {OC(0.95, kHigh), "%s is knocked down and the ref calls the foul.\n", "n"},
});

// The fouler's count, one table per count.
constexpr Table kFoulCount1({
    {OC(kLow, 0.25), "%s's %dst.\n", "fc"},
    {OC(0.25, 0.5), "The %dst on %s.\n", "cf"},
    {OC(0.5, 0.75), "%s's %dst in the game.\n", "fc"},
    {OC(0.75, kHigh), "%dst foul called on %s.\n", "cf"},
});
// The digit comes from argument c but the ending "nd" is part of the text, which is why each
// ending needs its own table and a table must be used only with counts its ending fits.
constexpr Table kFoulCount2({
    {OC(kLow, 0.25), "%s's %dnd.\n", "fc"},
    {OC(0.25, 0.5), "The %dnd on %s.\n", "cf"},
    {OC(0.5, 0.75), "%s's %dnd in the game.\n", "fc"},
    {OC(0.75, kHigh), "%dnd foul called on %s.\n", "cf"},
});
constexpr Table kFoulCount3({
    {OC(kLow, 0.25), "%s's %drd.\n", "fc"},
    {OC(0.25, 0.5), "The %drd on %s.\n", "cf"},
    {OC(0.5, 0.75), "%s's %drd in the game.\n", "fc"},
    {OC(0.75, kHigh), "%drd foul called on %s.\n", "cf"},
});
constexpr Table kFoulCount4({
    // 4 and 5
    {OC(kLow, 0.25), "%s's %dth.\n", "fc"},
    {OC(0.25, 0.5), "The %dth on %s.\n", "cf"},
    {OC(0.5, 0.75), "%s's %dth in the game.\n", "fc"},
    {OC(0.75, kHigh), "%dth foul called on %s.\n", "cf"},
});
// Only the fouler's name is asked for; the count is not printed. Each text begins with a blank,
// unlike the other count lines.
constexpr Table kFouledOut({
    // the sixth
    {OC(kLow, 0.25), " %s has fouled out.\n", "f"},
    {OC(0.25, 0.5), " Fouling out of the game is %s.\n", "f"},
    {OC(0.5, 0.75), " %s has fouled out of the game.\n", "f"},
    {OC(0.75, kHigh), " %s just fouled out of the game.\n", "f"},
});

// ---- The kind of a foul away from the shot ----------------------------------------------

constexpr Row kBeforeShot{Always(), "Foul called before the shot.\n"};
constexpr Row kAwayFromBall{Always(), "Foul called away from the ball.\n"};
constexpr Row kOverTheLimit{Always(), "%s now over the limit.\n", "t"};

}  // namespace

// Appends the rows of every table and single row defined above to the caller's list. A new table
// has to be added here as well, since nothing else in the function would find it.
void ListFoulRows(std::vector<RowInfo>& out)
{
    ANNOUNCER_ROWS(out, kFreeThrowMade);
    ANNOUNCER_ROWS(out, kFreeThrowMissed);
    ANNOUNCER_ROWS(out, kMadeRemark);
    ANNOUNCER_ROWS(out, kSeasonFreeThrowPct);
    ANNOUNCER_ROWS(out, kMissedRemark);
    ANNOUNCER_ROWS(out, kDrawnOnShot);
    ANNOUNCER_ROWS(out, kDrawnOnPlay);
    ANNOUNCER_ROWS(out, kFoulCount1);
    ANNOUNCER_ROWS(out, kFoulCount2);
    ANNOUNCER_ROWS(out, kFoulCount3);
    ANNOUNCER_ROWS(out, kFoulCount4);
    ANNOUNCER_ROWS(out, kFouledOut);
    ANNOUNCER_ROWS(out, kBeforeShot);
    ANNOUNCER_ROWS(out, kAwayFromBall);
    ANNOUNCER_ROWS(out, kOverTheLimit);
}

}  // namespace announcer

using namespace announcer;

// Says how the free throw went, by S1, then may add one remark, by S2. The remark row is chosen
// first and its tag is tested afterwards; when the test fails nothing is said and no other row is
// tried. With S2 at 0.37 and a rating of 890, a made first free throw gets no remark, because that
// row needs more than 900.
void CAnnouncer::DescribeFreeThrow(std::string& out, bool made, const PlayerFacts& shooter, const std::string& ordinal)
{
    // Both selectors are drawn before anything is decided, so a free throw takes the same number
    // of values from the shared generator whether or not a remark follows. S3 keeps its old value.
    Redraw(2);
    Args a;
    a.Str('n', m_strPlayer).Str('o', ordinal);
    Append(out, Pick(made ? kFreeThrowMade : kFreeThrowMissed, m_dSel1), a);

    const Row* r = made ? Pick(kMadeRemark, m_dSel2) : Pick(kMissedRemark, m_dSel2);
    if (!r)
        return;
    // 875 therefore means 87.5 percent, whereas the season figure below is computed as a
    // percentage.
    const int pct = shooter.ratings.freeThrowPct;           // thousandths
    // The match is on the exact text, so any other spelling of the ordinal would silence the
    // first-only remarks.
    const bool first = std::string_view(ordinal) == "1st";  // as a view, compared without a call
    switch (r->tag) {
    case kSeasonPct:
        // The test on attempts also keeps the division below from dividing by zero.
        if (SeasonGames(shooter.player.season.games) > 1 && shooter.player.season.freeThrowsAttempted > 0) {
            const double season =
                100.0 * shooter.player.season.freeThrowsMade / shooter.player.season.freeThrowsAttempted;
            // x joins the arguments only here, once the figure exists; n is still there from the
            // first sentence.
            Append(out, Pick(kSeasonFreeThrowPct, season), a.Real('x', season));
        }
        break;
    case kFirstAbove875:
        if (first && pct > 875)
            Append(out, r, a);
        break;
    case kFirstAbove900:
        if (first && pct > 900)
            Append(out, r, a);
        break;
    case kAbove875:
        if (pct > 875)
            Append(out, r, a);
        break;
    case kAtLeast900:
        if (pct >= 900)
            Append(out, r, a);
        break;
    default: Append(out, r, a); break;
    }
}

// Uses no selector and draws nothing. A foul on the shot leaves at once, so it gets neither the
// kind of foul nor the over-the-limit line from here.
void CAnnouncer::DescribeFoulKind(std::string& out, bool onTheShot, int teamFouls, const std::string& teamName,
                                  bool beforeShot)
{
    if (onTheShot)
        return;
    Args a;
    a.Str('t', teamName);
    Append(out, beforeShot ? &kBeforeShot : &kAwayFromBall, a);
    // Only the fifth team foul of the period is announced, not the later ones.
    if (teamFouls == 5)
        Append(out, &kOverTheLimit, a);
}

// Up to two sentences: who was fouled, then the fouler's count. noDrawnLine drops the first in all
// cases; countOnly drops it only for a foul away from the shot, as onTheShot is tested first. The
// count is told regardless of these flags.
void CAnnouncer::DescribeFoulDrawn(std::string& out, const std::string& foulerName, int foulCount, bool noDrawnLine,
                                   bool onTheShot, bool countOnly)
{
    // S3 is read, not redrawn, so both sentences follow from one value and their wordings go
    // together. At 0.6, a second foul on the shot gives "... is fouled on the shot." and then
    // "...'s 2nd in the game." A redraw here would shift the game's random sequence and change
    // every later draw.
    const double s3 = m_dSel3;
    Args a;
    a.Str('n', m_strPlayer).Str('f', foulerName).Int('c', foulCount);
    if (!noDrawnLine) {
        if (onTheShot)
            Append(out, Pick(kDrawnOnShot, s3), a);
        else if (!countOnly)
            Append(out, Pick(kDrawnOnPlay, s3), a);
    }
    // Counts 4 and 5 share the "th" table. A count below 1 or above 6 adds no line.
    switch (foulCount) {
    case 1: Append(out, Pick(kFoulCount1, s3), a); break;
    case 2: Append(out, Pick(kFoulCount2, s3), a); break;
    case 3: Append(out, Pick(kFoulCount3, s3), a); break;
    case 4:
    case 5: Append(out, Pick(kFoulCount4, s3), a); break;
    case 6: Append(out, Pick(kFouledOut, s3), a); break;
    default: break;
    }
}
