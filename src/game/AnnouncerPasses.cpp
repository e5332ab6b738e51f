// Moves between players: fast breaks, passes, assists, steals and blocks.
#include "game/Announcer.h"
#include "game/AnnouncerPhrases.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"

namespace announcer {
namespace {

// Conditions of remark rows that carry their own phrasing, and rows handed to the method.
enum Tag {
    // Must stay first, with the value 0: a Row's tag defaults to 0 and SaysNothing reads 0 as a
    // plain row, so a name put before it would give every untagged row that condition.
    kPlain,
    kTwoMan,         // two players or the side, by the teammate's slot
    kBehindTheBack,  // the passer's assists per 48 widen the flashy band
    kFinePasser,     // above 9 assists per 48
    kPoorPasser,     // under 3 assists per 48
    kSeasonAverage,  // a season average per game of at least 1
    kAssistCount,    // the game's assists so far
    kRackingUp,      // more than 4 assists in the game, at least twice the rate
    kThief,          // above 3 steals per 44
    kPassingLanes,   // more than 3 steals before this one, at least twice the rate
    kStealCount,     // more than 1 steal before this one
    // Serves in two tables. In kBlockRemark it hands the choice over to kShotBlocker; there it
    // marks the row that needs only the lower threshold.
    kBlockerAbove3,  // above 3 blocks per 48
    kBlockerAbove4,  // above 4 blocks per 48
    kRejections,     // more than 3 blocks before this one, at least twice the rate
    kBlockCount,     // more than 1 block before this one
};

// Letters: t the side's name, p m_strPlayer, m the teammate; f the passer, r the receiver;
// n the player credited (assist, steal, block), s the stealer, v his victim, b the blocker,
// h the shooter; c a count, x a season average.

// ---- Fast breaks, by S1 -----------------------------------------------------------------

constexpr Table kFastBreak({
    {CO(kLow, 0.2), "%s out on the run.\n", "t"},
    {CO(0.2, 0.4), nullptr, "", kTwoMan},
    {CO(0.4, 0.5), "Fast break for the %s offense.\n", "t"},
    {CO(0.5, 0.55), "%s with a fast break chance.\n", "t"},
    {CO(0.55, 0.6), "%s lanes.\n", "t"},
    {CO(0.6, 0.7), "%s pushing the ball upcourt.\n", "t"},
    {CO(0.7, 0.8), "%s looking to run.\n", "t"},
    {CO(0.8, 0.9), "%s running the floor.\n", "t"},
    {CO(0.9, kHigh), "%s in transition.\n", "t"},
});
// Picked with the slot itself instead of a selector: 0 falls in the first band, 1 and above in the
// second. A negative slot reaches no band, so nothing is said.
constexpr Table kFastBreakPair({
    // by the teammate's slot
    {CO(0, 1), "%s out on the break.\n", "t"},
    {CO(1, kHigh), "Its %s and %s on the fastbreak.\n", "pm"},
});

// ---- Passes, by S1 ----------------------------------------------------------------------

constexpr Table kPass({
    {CO(kLow, 0.1), "Pass from %s to %s.\n", "fr"},
    {CO(0.1, 0.2), "Feed from %s to %s.\n", "fr"},
    {CO(0.2, 0.3), "%s with a pass to %s.\n", "fr"},
    {CO(0.3, 0.35), "%s over to %s.\n", "fr"},
    {CO(0.35, 0.4), "%s dishes to %s.\n", "fr"},
    {CO(0.4, 0.45), "%s feeds the ball to %s.\n", "fr"},
    {CO(0.45, 0.5), "%s passes the ball to %s.\n", "fr"},
    {CO(0.5, 0.55), "%s with a pass to %s.\n", "fr"},
    {CO(0.55, 0.6), "%s with a pass over to %s.\n", "fr"},
    {CO(0.6, 0.61), "%s with a crosscourt pass to %s.\n", "fr"},
    {CO(0.61, 0.62), "Bounce pass from %s to %s.\n", "fr"},
    {CO(0.62, kHigh), nullptr, "", kBehindTheBack},
});
// Used by address, without a Pick, so its band plays no part in the choice. Always() only gives
// the row a valid band for ListPassRows.
constexpr Row kBehindTheBackPass{Always(), "%s behind the back pass to %s!\n", "fr"};
constexpr Row kPassesTo{Always(), "%s passes to %s.\n", "fr"};

// ---- Assists, by S2 ---------------------------------------------------------------------

constexpr Table kAssist({
    {CO(kLow, 0.05), "%s set that up with a fine pass.\n", "n"},
    {CO(0.05, 0.1), "Credit the assist to %s.\n", "n"},
    {CO(0.1, 0.15), "The assist goes to %s.\n", "n"},
    {CO(0.15, 0.2), "The assist is credited to %s.\n", "n"},
    {CO(0.2, 0.25), "The assist for %s.\n", "n"},
    {CO(0.25, 0.3), "%s with the assist.\n", "n"},
    {CO(0.3, 0.35), "Good pass by %s.\n", "n"},
    {CO(0.35, 0.4), nullptr, "", kFinePasser},
    {CO(0.4, 0.5), nullptr, "", kPoorPasser},
    {CO(0.5, 0.53), nullptr, "", kSeasonAverage},
    {CO(0.53, 0.6), nullptr, "", kAssistCount},
    {CO(0.6, 0.7), "%s is racking up the assists today.\n", "n", kRackingUp},
    {CO(0.7, kHigh), nullptr},
});
// The table holds wordings only; DescribeAssist checks the passer's rate before picking here.
// Bands close at the upper end, so S3 of exactly 0.25 takes the first row, whereas kAssist puts an
// S2 on a threshold into the band above it.
constexpr Table kFinePasserLines({
    // by S3
    {OC(kLow, 0.25), "%s showing off those passing skills.\n", "n"},
    {OC(0.25, 0.5), "%s is an excellent passer.\n", "n"},
    {OC(0.5, 0.75), "Outstanding passers like %s are hard to come by.\n", "n"},
    {OC(0.75, kHigh), "%s demonstrating that fine passing ability.\n", "n"},
});
// As with the fine passers, the rate is checked by the caller. A row added here is spoken only for
// passers under the limit, so its wording may take a low rate for granted.
constexpr Table kPoorPasserLines({
    // by S3
    {OC(kLow, 0.25), "%s is usually not much of a passer.\n", "n"},
    {OC(0.25, 0.5), "%s pass by a poor passer.\n", "n"},
    {OC(0.5, 0.75), "%s with a rare assist.\n", "n"},
    {OC(0.75, kHigh), "Passing the basketball is not exactly %s's strength.\n", "n"},
});
// The letters follow the placeholders: n fills %s and x fills %.1f. The x argument is added only
// after the average has passed its check.
constexpr Table kSeasonAssists({
    // by S3
    {OC(kLow, 0.5), "%s's current assist average is %.1f.\n", "nx"},
    {OC(0.5, kHigh), "%s is averaging %.1f assists.\n", "nx"},
});
// Chosen by the count, not by chance: 2 assists give the line without a number, 3 give "has 3
// assists". This keeps small totals from being quoted.
constexpr Table kAssistCountLines({
    // by the game's assists
    {CO(kLow, 3), "The assist to %s.\n", "n"},
    {CO(3, kHigh), "%s has %d assists.\n", "nc"},
});

// ---- Steals -----------------------------------------------------------------------------

constexpr Table kSteal({
    // by S1
    {CO(kLow, 0.1), "%s steals the ball from %s.\n", "sv"},
    {CO(0.1, 0.2), "%s has the ball stolen by %s.\n", "vs"},
    {CO(0.2, 0.3), "%s steals the pass from %s.\n", "sv"},
    {CO(0.3, 0.35), "%s knocks the ball away from %s and forces the turnover.\n", "sv"},
    {CO(0.35, 0.375), "%s steals the ball from under %s's nose.\n", "sv"},
    {CO(0.375, 0.4), "%s with a clean steal away from %s.\n", "sv"},
    {CO(0.4, 0.45), "%s's pass is stolen by %s.\n", "vs"},
    {CO(0.45, 0.5), "%s loses the ball to %s.\n", "vs"},
    {CO(0.5, 0.55), "%s strips the ball from %s.\n", "sv"},
    {CO(0.55, 0.6), "%s with a steal as %s is forced to pass.\n", "sv"},
    {CO(0.6, 0.65), "%s with a steal from behind %s.\n", "sv"},
    {CO(0.65, 0.7), "%s in trouble and it's stolen away by %s.\n", "vs"},
    {CO(0.7, kHigh), "%s steals the ball from %s.\n", "sv"},
});
// Bands from 0.43 up are silent, so more than half of the steals get no remark whatever the
// figures. The untagged row at 0.3 to 0.4 has no condition and is spoken whenever it is drawn.
constexpr Table kStealRemark({
    // by S2
    {CO(kLow, 0.1), nullptr, "", kThief},
    {CO(0.1, 0.2), "%s has been all over the passing lanes defensively.\n", "s", kPassingLanes},
    {CO(0.2, 0.3), nullptr, "", kStealCount},
    {CO(0.3, 0.4), "Excellent defensive play by %s.\n", "s"},
    {CO(0.4, 0.43), nullptr, "", kSeasonAverage},
    {CO(0.43, kHigh), nullptr},
});
// Reached through the kThief row once the rate has been checked. The last band is only 0.05 wide,
// which keeps its joke rarer than the other lines.
constexpr Table kThiefLines({
    // by S3
    {OC(kLow, 0.25), "%s is one dangerous theif.\n", "s"},
    {OC(0.25, 0.5), "%s is clearly one of the league's best pick pockets.\n", "s"},
    {OC(0.5, 0.75), "Ball handlers have to be extra careful when %s is on the court.\n", "s"},
    {OC(0.75, 0.95), "%s again raising havoc with the ability to get steals.\n", "s"},
    {OC(0.95, kHigh), "%s could end up in prison with steals like that.\n", "s"},
});
// Both rows quote c, the same count that DescribeSteal tests, so the number spoken is at least 2.
constexpr Table kStealCountLines({
    // by S3
    {OC(kLow, 0.5), "%s with %d steals.\n", "sc"},
    {OC(0.5, kHigh), "%s has %d steals.\n", "sc"},
});
constexpr Table kSeasonSteals({
    // by S3
    {OC(kLow, 0.5), "%s averages %.1f swipes per contest.\n", "sx"},
    {OC(0.5, kHigh), "%s came into the contest averaging %.1f steals.\n", "sx"},
});

// ---- Blocks -----------------------------------------------------------------------------

constexpr Table kBlock({
    // by S1
    {OC(kLow, 0.1), "%s's shot is blocked by %s.\n", "hb"},
    {OC(0.1, 0.2), "%s's shot is deflected by %s.\n", "hb"},
    {OC(0.2, 0.3), "Blocked by %s as %s goes up with the shot.\n", "bh"},
    {OC(0.3, 0.4), "%s's shot is blocked cleanly by %s.\n", "hb"},
    {OC(0.4, 0.5), "%s with a piece of the shot by %s.\n", "bh"},
    {OC(0.5, 0.6), "%s has the shot blocked by %s.\n", "hb"},
    {OC(0.6, 0.7), "%s's shot is swatted away by %s.\n", "hb"},
    {OC(0.7, 0.8), "%s blocks %s's shot.\n", "bh"},
    {OC(0.8, 0.9), "%s rejected by %s.\n", "hb"},
    {OC(0.9, kHigh), "%s's shot is blocked by %s.\n", "hb"},
});
// Silence needs rows of its own: Table finds a row by counting the band ends below the value,
// which works only if the bands join up. Leaving out the row at 0.425 to 0.6 would hand its values
// to the season average.
constexpr Table kBlockRemark({
    // by S2
    {CO(kLow, 0.1), nullptr, "", kBlockerAbove3},
    {CO(0.1, 0.2), "%s is making a difference with rejections.\n", "b", kRejections},
    {CO(0.2, 0.3), nullptr, "", kBlockCount},
    {CO(0.3, 0.4), "Excellent defensive play by %s.\n", "b"},
    {CO(0.4, 0.425), "Nearly a goaltending call.\n"},
    {CO(0.425, 0.6), nullptr},
    {CO(0.6, 0.63), nullptr, "", kSeasonAverage},
    {CO(0.63, kHigh), nullptr},
});
// Here the tag is a threshold and not a hand-over. With a rate of 3.5, S3 of 0.2 gives the first
// line, while S3 of 0.4 picks a row that needs above 4, so nothing is said.
constexpr Table kShotBlocker({
    // by S3; the first row needs above 3 per 48, the rest above 4
    {OC(kLow, 0.25), "%s is a dangerous shot blocker.\n", "b", kBlockerAbove3},
    {OC(0.25, 0.5), "%s is one of the top shot blockers in the game.\n", "b", kBlockerAbove4},
    {OC(0.5, 0.75), "Shooters must proceed with caution\nas long as %s is in the paint.\n", "b", kBlockerAbove4},
    {OC(0.75, 0.95), "%s can intimidate opponents with shot blocking ability.\n", "b", kBlockerAbove4},
    {OC(0.95, kHigh), "Shot blockers like %s are a rare bunch.\n", "b", kBlockerAbove4},
});
// Two nouns and two verbs give four equally wide bands. The rows take the same letters in the same
// order, so they can be swapped freely.
constexpr Table kBlockCountLines({
    // by S3
    {OC(kLow, 0.25), "%s with %d blocks.\n", "bc"},
    {OC(0.25, 0.5), "%s has %d blocks.\n", "bc"},
    {OC(0.5, 0.75), "%s with %d rejections.\n", "bc"},
    {OC(0.75, kHigh), "%s has %d rejections.\n", "bc"},
});
constexpr Table kSeasonBlocks({
    // by S3
    {OC(kLow, 0.5), "%s averages %.1f rejections a game.\n", "bx"},
    {OC(0.5, kHigh), "%s is averaging %.1f blocks per game.\n", "bx"},
});
// A three blocked: nothing is said for S3 above 0.75.
constexpr Table kBlockedThree({
    // by S3
    {OC(kLow, 0.25), "%s's three is blocked by %s.\n", "hb"},
    {OC(0.25, 0.5), "%s's three is swatted away by %s.\n", "hb"},
    {OC(0.5, 0.75), "%s gets a piece of the three pointer by %s.\n", "bh"},
    {OC(0.75, kHigh), nullptr},
});

// The season average per game of a counted figure, or 0 when it may not be quoted.
double SeasonPerGame(int total, int games)
{
    // SeasonGames turns 0 games into 1, and the test for more than 1 then rejects both, so there
    // is no division by zero. With 150 assists in 20 games the result is 7.5; with one game it is
    // 0.0, which fails the callers' test for at least 1.
    const double g = SeasonGames(games);
    return g > 1 ? total / g : 0.0;
}

}  // namespace

// Adds to out without clearing it, so the lists of several files can be gathered in one vector. A
// new table must be entered here by hand, or the checks of the data never see it; the macro takes
// the table's name from the argument's spelling.
void ListPassRows(std::vector<RowInfo>& out)
{
    ANNOUNCER_ROWS(out, kFastBreak);
    ANNOUNCER_ROWS(out, kFastBreakPair);
    ANNOUNCER_ROWS(out, kPass);
    ANNOUNCER_ROWS(out, kBehindTheBackPass);
    ANNOUNCER_ROWS(out, kPassesTo);
    ANNOUNCER_ROWS(out, kAssist);
    ANNOUNCER_ROWS(out, kFinePasserLines);
    ANNOUNCER_ROWS(out, kPoorPasserLines);
    ANNOUNCER_ROWS(out, kSeasonAssists);
    ANNOUNCER_ROWS(out, kAssistCountLines);
    ANNOUNCER_ROWS(out, kSteal);
    ANNOUNCER_ROWS(out, kStealRemark);
    ANNOUNCER_ROWS(out, kThiefLines);
    ANNOUNCER_ROWS(out, kStealCountLines);
    ANNOUNCER_ROWS(out, kSeasonSteals);
    ANNOUNCER_ROWS(out, kBlock);
    ANNOUNCER_ROWS(out, kBlockRemark);
    ANNOUNCER_ROWS(out, kShotBlocker);
    ANNOUNCER_ROWS(out, kBlockCountLines);
    ANNOUNCER_ROWS(out, kSeasonBlocks);
    ANNOUNCER_ROWS(out, kBlockedThree);
}

}  // namespace announcer

using namespace announcer;

// Uses m_dSel1 as it stands and draws nothing itself, so the selector must have been set before
// the call.
void CAnnouncer::DescribeFastBreak(std::string& out, int teammateSlot, const std::string& teammateName,
                                   const std::string& teamName)
{
    Args a;
    // Args keeps pointers to the characters, not copies, so the strings must outlive the Append
    // below. The teammate's name is given even though only the pair table reads it; an argument no
    // placeholder asks for has no effect.
    a.Str('t', teamName).Str('p', m_strPlayer).Str('m', teammateName);
    const Row* r = Pick(kFastBreak, m_dSel1);
    // The row drawn here has no text, so it has to be replaced by one from the pair table;
    // otherwise Append would add nothing.
    if (r && r->tag == kTwoMan)
        r = Pick(kFastBreakPair, teammateSlot);
    Append(out, r, a);
}

// Like the fast break, this relies on a selector set beforehand. The same S1 first picks the band
// and then, in the top band, decides between the two special rows.
void CAnnouncer::DescribePass(std::string& out, const std::string& passerName, const std::string& receiverName,
                              double passerAssistsPer48)
{
    const double s1 = m_dSel1;
    Args a;
    a.Str('f', passerName).Str('r', receiverName);
    const Row* r = Pick(kPass, s1);
    // The flashy band starts at 0.62 and grows by 0.00125 per assist per 48. A passer with 8 gets
    // 0.62 to 0.63, about one pass in a hundred; one with 0 gets none. The rest of the top band
    // falls back to the plain wording, so the method still has a sentence for it.
    if (r && r->tag == kBehindTheBack)
        r = s1 < 0.62 + 0.00125 * passerAssistsPer48 ? &kBehindTheBackPass : &kPassesTo;
    Append(out, r, a);
}

// Adds at most one sentence. S2 picks the kind of remark and S3 the wording where a kind has
// several; neither is redrawn here.
void CAnnouncer::DescribeAssist(std::string& out, const PlayerFacts& passer, const std::string& passerName)
{
    const double s3 = m_dSel3;
    const int count = passer.line.assists;  // this assist included
    const double rate = passer.ratings.assistsPer48;
    Args a;
    a.Str('n', passerName).Int('c', count);
    const Row* r = Pick(kAssist, m_dSel2);
    // The switch below reads the tag through the pointer, so a value outside every band, such as a
    // NaN, has to leave here.
    if (!r)
        return;
    switch (r->tag) {
    // When the condition of the drawn row fails, nothing is said; no other row is tried. The same
    // holds for the cases below, so the real share of remarks is smaller than the bands suggest.
    case kFinePasser:
        if (rate > 9)
            Append(out, Pick(kFinePasserLines, s3), a);
        break;
    case kPoorPasser:
        if (rate < 3)
            Append(out, Pick(kPoorPasserLines, s3), a);
        break;
    case kSeasonAverage: {
        const double perGame = SeasonPerGame(passer.player.season.assists, passer.player.season.games);
        // The average is tested before rounding: 0.96 would print as 1.0 but is not quoted. The x
        // argument joins the others only on the path that uses it.
        if (perGame >= 1)
            Append(out, Pick(kSeasonAssists, s3), a.Real('x', perGame));
        break;
    }
    case kAssistCount: Append(out, Pick(kAssistCountLines, count), a); break;
    case kRackingUp:
        // Compares the raw count with the rate per 48, whatever the minutes played. A rate of 4
        // needs 8 assists, while a rate of 1 still needs 5 because of the first test.
        if (count > 4 && 2 * rate <= count)
            Append(out, r, a);
        break;
    default: Append(out, r, a); break;
    }
}

// Adds the sentence for the steal, then perhaps a remark on the stealer. Both go to the end of
// out, so the order of the two Append steps is the order in which they are read.
void CAnnouncer::DescribeSteal(std::string& out, const std::string& stealerName, const std::string& victimName,
                               const PlayerFacts& stealer)
{
    // Has to come before any selector is read. The argument 3 matters: with 2 or less m_dSel3
    // would keep its old value, and the wordings picked by S3 would follow an earlier draw.
    Redraw(3);
    const double s3 = m_dSel3;
    const int count = stealer.line.steals;  // this steal not yet counted
    const double rate = stealer.ratings.stealsPer44;
    Args a;
    a.Str('s', stealerName).Str('v', victimName).Int('c', count);
    Append(out, Pick(kSteal, m_dSel1), a);

    const Row* r = Pick(kStealRemark, m_dSel2);
    if (!r)
        return;
    switch (r->tag) {
    case kThief:
        // The rate is per 44, not per 48 as for assists and blocks, so thresholds cannot be
        // carried over from those methods unchanged.
        if (rate > 3)
            Append(out, Pick(kThiefLines, s3), a);
        break;
    case kPassingLanes:
        // As the count leaves this steal out, the line comes with the fifth steal at the earliest.
        // With a rate of 2.5, a count of 4 fails because 5 is more than 4, and a count of 5
        // passes.
        if (count > 3 && 2 * rate <= count)
            Append(out, r, a);
        break;
    case kStealCount:
        if (count > 1)
            Append(out, Pick(kStealCountLines, s3), a);
        break;
    case kSeasonAverage: {
        const double perGame = SeasonPerGame(stealer.player.season.steals, stealer.player.season.games);
        // With 90 steals in 60 games the average is 1.5 and is quoted; with 60 in 80 it is 0.75
        // and the band stays silent.
        if (perGame >= 1)
            Append(out, Pick(kSeasonSteals, s3), a.Real('x', perGame));
        break;
    }
    // Takes the rows without a condition, among them the silent ones: their text is null and
    // Append then adds nothing.
    default: Append(out, r, a); break;
    }
}

// Built like DescribeSteal: fresh selectors, the sentence for the play by S1, then at most one
// remark chosen by S2 and worded by S3.
void CAnnouncer::DescribeBlock(std::string& out, const std::string& blockerName, const std::string& shooterName,
                               const PlayerFacts& blocker)
{
    Redraw(3);
    const double s3 = m_dSel3;
    const int count = blocker.line.blocks;  // this block not yet counted
    const double rate = blocker.ratings.blocksPer48;
    Args a;
    // The wordings put the two names in either order; the letters b and h tie each name to its
    // placeholder, so a row's letters must change along with its text.
    a.Str('b', blockerName).Str('h', shooterName).Int('c', count);
    Append(out, Pick(kBlock, m_dSel1), a);

    const Row* r = Pick(kBlockRemark, m_dSel2);
    if (!r)
        return;
    switch (r->tag) {
    case kBlockerAbove3:
        // The wording is picked first, since its tag says which threshold applies. A rate of
        // exactly 3 or 4 does not pass, as both tests are strict.
        if (const Row* b = Pick(kShotBlocker, s3); b && (b->tag == kBlockerAbove3 ? rate > 3 : rate > 4))
            Append(out, b, a);
        break;
    case kRejections:
        // Tested on the count before this block: with a rate of 2, a count of 4 is just enough,
        // since twice the rate may equal the count.
        if (count > 3 && 2 * rate <= count)
            Append(out, r, a);
        break;
    case kBlockCount:
        if (count > 1)
            Append(out, Pick(kBlockCountLines, s3), a);
        break;
    case kSeasonAverage: {
        const double perGame = SeasonPerGame(blocker.player.season.blocks, blocker.player.season.games);
        if (perGame >= 1)
            Append(out, Pick(kSeasonBlocks, s3), a.Real('x', perGame));
        break;
    }
    default: Append(out, r, a); break;
    }
}

// Gives a single sentence with no remark, so it needs no figures of the blocker. It draws nothing
// and depends on the m_dSel3 already there; above 0.75 the row has no text and out is left
// unchanged.
void CAnnouncer::DescribeBlockedThree(std::string& out, const std::string& blockerName, const std::string& shooterName)
{
    Append(out, Pick(kBlockedThree, m_dSel3), Args().Str('b', blockerName).Str('h', shooterName));
}
