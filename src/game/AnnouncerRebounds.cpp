// Rebounds, turnovers and injuries.
#include "game/Announcer.h"
#include "game/AnnouncerPhrases.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"

namespace announcer {
namespace {

// Conditions of remark rows that carry their own phrasing, and rows handed to the method.
enum Tag {
    // Keep it at 0, the tag a Row has when none is given. The tests for a row that says nothing
    // rely on that value.
    kPlain,
    // Not a condition on figures: it sends DescribeTurnover on to kTurnover, so the foul is
    // reported in the words of an ordinary turnover.
    kTurnoverTable,    // an offensive foul worded as a plain turnover
    kPoorHandler,      // assists per turnover below 1
    kCarefulHandler,   // assists per turnover above 3
    kRareTurnover,     // assists per turnover above 2 and under 2 turnovers per 48
    kManyTurnovers,    // more than 5 turnovers in the game
    kTurnoverTrouble,  // game turnovers above the rate per 48 plus 2
    kOffensiveRate,    // above 4 offensive rebounds per 48
    kOffensiveGame,    // more than 3 offensive rebounds in the game, over twice the rate
    // Tested on the count that includes this rebound, unlike kDefensiveGame, which leaves it out.
    // The two limits therefore cannot be compared directly.
    kOffensiveCount,   // more than 1 offensive rebound in the game
    kReboundCount,     // more than 1 rebound in the game
    kDefensiveRate,    // above 8 defensive rebounds per 48
    kDefensiveGame,    // more than 6 defensive rebounds before this one, over twice the rate
    kSeasonAverage,    // season rebounds per game
};

// Letters: p the player's name (m_strPlayer), n a rebounder's name, t a team name, c a count,
// x a season average.

// ---- Turnovers --------------------------------------------------------------------------

constexpr Table kOffensiveFoul({
    // by S3
    {OC(kLow, 0.25), "Offensive foul by %s.\n", "p"},
    {OC(0.25, 0.5), "Charging foul by %s.\n", "p"},
    {OC(0.5, 0.75), "Offensive foul charged to %s.\n", "p"},
    {OC(0.75, kHigh), nullptr, "", kTurnoverTable},
});

// Also serves offensive fouls whose S3 lies above 0.75. Band widths set how often a line is heard:
// the vendor joke at 0.8 to 0.81 comes about once in a hundred draws, the longest bands eight or
// nine times.
constexpr Table kTurnover({
    // by S1
    {CO(kLow, 0.05), "The pass by %s is off the mark\nand goes out of bounds.\n", "p"},
    {CO(0.05, 0.1), "%s puts the ball on the floor and loses control.\n", "p"},
    {CO(0.1, 0.15), "Ball stripped and goes off of %s's leg.\n", "p"},
    {CO(0.15, 0.18), "The ball appeared to go off of a defender\nbut the turnover is charged on %s.\n", "p"},
    {CO(0.18, 0.25), "Thrown away by %s.\n", "p"},
    {CO(0.25, 0.3), "%s is charged with traveling.\n", "p"},
    {CO(0.3, 0.38), "%s is charged with a backcourt violation.\n", "p"},
    {CO(0.38, 0.45), "Poor decision by %s leads to a turnover.\n", "p"},
    {CO(0.45, 0.5), "Unforced turnover by %s.\n", "p"},
    {CO(0.5, 0.55), "%s trying to create\nis forced to give the ball up and throws it away.\n", "p"},
    {CO(0.55, 0.56), "Three second violation charged to %s.\n", "p"},
    {CO(0.56, 0.65), "Thrown away out of bounds by %s.\n", "p"},
    {CO(0.65, 0.7), "Traveling called on %s.\n", "p"},
    {CO(0.7, 0.75), "The ref calls a double dribble on %s.\n", "p"},
    {CO(0.75, 0.8), "The ball goes off of %s's foot and out of bounds.\n", "p"},
    {CO(0.8, 0.81), "%s threw that one to one of the vendors.\n", "p"},
    {CO(0.81, 0.85), "%s is trapped in the corner and steps on the endline.\n", "p"},
    {CO(0.85, 0.9), "%s loses control of the dribble\nand the ball goes out of bounds.\n", "p"},
    {CO(0.9, 0.97), "%s mishandles the pass and turns it over.\n", "p"},
    {CO(0.97, 0.98), "%s throws the ball to a teammate (who is not playing :)\n", "p"},
    {CO(0.98, kHigh), "Bizzare turnover by %s.\n", "p"},
});

// The rows that speak carry a condition, so S2 only proposes a remark and the figures decide.
// Conditions with two wordings fill two neighbouring bands. The row at 0.7 names no player, so its
// only letter is c.
constexpr Table kTurnoverRemark({
    // by S2
    {CO(kLow, 0.3), nullptr},
    {CO(0.3, 0.4), "%s is not much of a ballhandler.\n", "p", kPoorHandler},
    {CO(0.4, 0.5), "%s usually doesn't make those types of mistakes.\n", "p", kCarefulHandler},
    {CO(0.5, 0.6), "%s with a rare turnover.\n", "p", kRareTurnover},
    {CO(0.6, 0.7), "%s with turnover number %d.\n", "pc", kManyTurnovers},
    {CO(0.7, 0.75), "That's turnover number %d.\n", "c", kManyTurnovers},
    {CO(0.75, 0.8), "%s has struggled with turnovers.\n", "p", kTurnoverTrouble},
    {CO(0.8, 0.85), "Turnovers have plagued %s in this game.\n", "p", kTurnoverTrouble},
    {CO(0.85, kHigh), nullptr},
});

// ---- Injuries, by the games out ---------------------------------------------------------

constexpr Table kInjury({
    {CO(kLow, 1), "%s suffers an injury.\n", "p"},
    {CO(1, 2), "%s is injured.\n", "p"},
    {CO(2, 4), "%s suffers an injury.\n", "p"},
    {CO(4, 11), "%s is injured and it could be pretty serious.\n", "p"},
    {CO(11, 21), "%s is injured and it looks pretty serious.\n", "p"},
    {CO(21, 41), "%s suffers a serious injury.\n", "p"},
    {CO(41, 83), "%s is badly hurt and it doesn't look good.\n", "p"},
    {CO(83, 100), "%s is injured.\nFrom the looks of it, that could be a season ender.\n", "p"},
    {CO(100, kHigh), nullptr},
});

// ---- Offensive rebounds -----------------------------------------------------------------

constexpr Row kOwnMiss{Always(), "%s rebounds own miss.\n", "n"};
// Like kOwnMiss, used by address without a draw: the situation alone decides the wording, and the
// band is there for the data checks.
constexpr Row kLooseBall{Always(), "%s recovers the loose ball.\n", "n"};

constexpr Table kOffensiveBrief({
    // by S1
    {CO(kLow, 0.05), "Rebounded by %s.\n", "n"},
    {CO(0.05, 0.1), "%s with the offensive board.\n", "n"},
    {CO(0.1, 0.15), "%s gets the offensive board.\n", "n"},
    {CO(0.15, 0.2), "Offensive rebound by %s.\n", "n"},
    {CO(0.2, 0.25), "Offensive board by %s.\n", "n"},
    {CO(0.25, 0.3), "%s working the offensive glass.\n", "n"},
    {CO(0.3, 0.35), "%s gets a hand on the offensive board.\n", "n"},
    {CO(0.35, 0.4), "%s the offensive rebound.\n", "n"},
    {CO(0.4, 0.45), "%s gets the ball off the %s backboard.\n", "nt"},
    {CO(0.45, 0.5), "%s controls the offensive board.\n", "n"},
    {CO(0.5, 0.55), "%s gets the offensive rebound.\n", "n"},
    {CO(0.55, 0.6), "%s gets up for the offensive rebound.\n", "n"},
    {CO(0.6, 0.65), "Offensive board controlled by %s.\n", "n"},
    {CO(0.65, 0.7), "%s hustling to the offensive glass.\n", "n"},
    {CO(0.7, 0.75), "%s recovers the offensive board.\n", "n"},
    {CO(0.75, 0.8), "%s picks up the offensive rebound.\n", "n"},
    {CO(0.8, 0.85), "The offensive rebound goes to %s.\n", "n"},
    {CO(0.85, 0.9), "Offensive rebound for %s.\n", "n"},
    {CO(0.9, 0.95), "Rebound off the offensive glass for %s.\n", "n"},
    {CO(0.95, 0.96), "%s some how manages to get the ball off the %s glass.\n", "nt"},
    {CO(0.96, kHigh), "%s fights for the offensive rebound in traffic.\n", "n"},
});

// The counterpart of kOffensiveBrief for calls that may add a remark. Both are picked by S1 and
// take the letters n and t, so either can be used with the same arguments.
constexpr Table kOffensiveFull({
    // by S1
    {CO(kLow, 0.05), "Offensive Board by %s.\n", "n"},
    {CO(0.05, 0.1), "%s snares the offensive board.\n", "n"},
    {CO(0.1, 0.15), "%s grabs the offensive board.\n", "n"},
    {CO(0.15, 0.2), "%s crashes in for the offensive board.\n", "n"},
    {CO(0.2, 0.25), "Offensive rebound deflected then controlled by %s.\n", "n"},
    {CO(0.25, 0.3), "Offensive rebound by %s.\n", "n"},
    {CO(0.3, 0.35), "Credit %s with an offensive rebound.\n", "n"},
    {CO(0.35, 0.4), "Tough offensive rebound by %s.\n", "n"},
    {CO(0.4, 0.45), "Ball grabbed off the offensive glass by %s.\n", "n"},
    {CO(0.45, 0.48), "%s working the %s offensive glass.\n", "nt"},
    {CO(0.48, 0.5), "%s comes down with the offensive board.\n", "n"},
    {CO(0.5, 0.55), "%s comes up with the offensive board.\n", "n"},
    {CO(0.55, 0.6), "%s hustles in for the offensive board.\n", "n"},
    {CO(0.6, 0.65), "Offensive rebound volleyed then picked up by %s.\n", "n"},
    {CO(0.65, 0.7), "Offensive rebound grabbed by %s.\n", "n"},
    {CO(0.7, 0.75), "Credit %s with the offensive rebound.\n", "n"},
    {CO(0.75, 0.8), "Tough offensive rebound in traffic by %s.\n", "n"},
    {CO(0.8, 0.85), "%s controls the %s rebound.\n", "nt"},
    {CO(0.85, 0.9), "Ball picked up off the glass by %s.\n", "n"},
    {CO(0.9, 0.95), "The offensive rebound to %s.\n", "n"},
    {CO(0.95, 0.96), "%s loses control but then hustles over\nto pick up the loose ball for the %s offense.\n", "nt"},
    {CO(0.96, kHigh), "Offensive Rebound some how controlled by %s.\n", "n"},
});

// Two counts are in play: o is the offensive rebounds and c the rebounds of both kinds, both with
// this one included. Swapping the letters would still format, but with the wrong number.
constexpr Table kOffensiveRemark({
    // by S2
    {CO(kLow, 0.1), "%s is an outstanding offensive rebounder.\n", "n", kOffensiveRate},
    {CO(0.1, 0.13), "%s is hard to handle on the offensive glass.\n", "n", kOffensiveRate},
    {CO(0.13, 0.16), "%s is very dangerous on the offensive board.\n", "n", kOffensiveRate},
    {CO(0.16, 0.2), "%s has been sensational on the offensive board.\n", "n", kOffensiveGame},
    {CO(0.2, 0.23), "Great performance by %s on the offensive board.\n", "n", kOffensiveGame},
    {CO(0.23, 0.26), "%s is doing a fantastic job of offensive rebounding.\n", "n", kOffensiveGame},
    {CO(0.26, 0.3), "%s with %d offensive rebounds.\n", "no", kOffensiveCount},
    {CO(0.3, 0.4), "%s with %d rebounds.\n", "nc", kReboundCount},
    {CO(0.4, kHigh), nullptr},
});

// ---- Defensive rebounds -----------------------------------------------------------------

constexpr Table kDefensive({
    // by S1
    {CO(kLow, 0.05), "Rebounded by %s.\n", "n"},
    {CO(0.05, 0.1), "%s with the board.\n", "n"},
    {CO(0.1, 0.15), "%s gets the rebound.\n", "n"},
    {CO(0.15, 0.2), "Rebound by %s.\n", "n"},
    {CO(0.2, 0.25), "Defensive board by %s.\n", "n"},
    {CO(0.25, 0.3), "%s with the rebound.\n", "n"},
    {CO(0.3, 0.35), "%s gets the board.\n", "n"},
    {CO(0.35, 0.4), "%s tracks down the rebound.\n", "n"},
    {CO(0.4, 0.45), "%s grabs the rebound.\n", "n"},
    {CO(0.45, 0.5), "%s with the rebound.\n", "n"},
    {CO(0.5, 0.55), "%s gets the rebound for the %s defense.\n", "nt"},
    {CO(0.55, 0.6), "Rebound in traffic picked up by %s.\n", "n"},
    {CO(0.6, 0.65), "Defensive board controlled by %s.\n", "n"},
    {CO(0.65, 0.7), "%s grabs the rebound.\n", "n"},
    {CO(0.7, 0.75), "%s controls the deflection and gets the board.\n", "n"},
    {CO(0.75, 0.8), "%s tracks down the rebound in the corner.\n", "n"},
    {CO(0.8, 0.85), "%s hustles for the rebound.\n", "n"},
    {CO(0.85, 0.9), "The rebound is picked up by %s.\n", "n"},
    {CO(0.9, 0.95), "The missed shot is grabbed by %s.\n", "n"},
    {CO(0.95, 0.995), "%s grabs the errant shot.\n", "n"},
    {CO(0.995, kHigh), "Rebound falls into %s's lap while on the floor!\n", "n"},
});

// Unlike the offensive remarks, this table has a row without text that still leads to a sentence:
// kSeasonAverage hands over to kSeasonRebounds. The silent row before it fills the gap, since the
// bands must join up.
constexpr Table kDefensiveRemark({
    // by S2
    {CO(kLow, 0.1), "%s is tough on the defensive glass.\n", "n", kDefensiveRate},
    {CO(0.1, 0.2), "%s has been terrific on the defensive board.\n", "n", kDefensiveGame},
    {CO(0.2, 0.23), "%s with %d rebounds.\n", "nc", kReboundCount},
    {CO(0.23, 0.26), "%s now has %d rebounds.\n", "nc", kReboundCount},
    {CO(0.26, 0.29), "%d rebounds for %s.\n", "cn", kReboundCount},
    {CO(0.29, 0.5), nullptr},
    {CO(0.5, 0.53), nullptr, "", kSeasonAverage},
    {CO(0.53, kHigh), nullptr},
});
// Picked only once an average of at least 1 exists, as x is not among the arguments before that.
// S3 of exactly 0.5 takes the first row.
constexpr Table kSeasonRebounds({
    // by S3
    {OC(kLow, 0.5), "%s comes in averaging %.1f rebounds per game.\n", "nx"},
    {OC(0.5, kHigh), "%s averages %.1f rebounds a contest.\n", "nx"},
});

// ---- Out of bounds, by S3 ---------------------------------------------------------------

constexpr Table kOutOfBounds({
    {CO(kLow, 0.25), "Rebound batted out of bounds.\n%s ball.\n", "t"},
    {CO(0.25, 0.5), "Rebound deflected out of bounds.\n%s with the ball.\n", "t"},
    {CO(0.5, 0.75), "Scramble for the rebound.\n%s with control.\n", "t"},
    {CO(0.75, kHigh), "Rebound out of bounds.\n%s basketball.\n", "t"},
});

}  // namespace

// Appends to what out already holds. A table missing from this list still works in play but
// escapes the checks of bands and placeholders, so add new ones here.
void ListReboundRows(std::vector<RowInfo>& out)
{
    ANNOUNCER_ROWS(out, kOffensiveFoul);
    ANNOUNCER_ROWS(out, kTurnover);
    ANNOUNCER_ROWS(out, kTurnoverRemark);
    ANNOUNCER_ROWS(out, kInjury);
    ANNOUNCER_ROWS(out, kOwnMiss);
    ANNOUNCER_ROWS(out, kLooseBall);
    ANNOUNCER_ROWS(out, kOffensiveBrief);
    ANNOUNCER_ROWS(out, kOffensiveFull);
    ANNOUNCER_ROWS(out, kOffensiveRemark);
    ANNOUNCER_ROWS(out, kDefensive);
    ANNOUNCER_ROWS(out, kDefensiveRemark);
    ANNOUNCER_ROWS(out, kSeasonRebounds);
    ANNOUNCER_ROWS(out, kOutOfBounds);
}

}  // namespace announcer

using namespace announcer;

// Works in two steps, the sentence for the turnover and then perhaps a remark, but an offensive
// foul worded as such ends after the first. All three selectors are read as they stand, so they
// must be drawn before the call.
void CAnnouncer::DescribeTurnover(std::string& out, const PlayerFacts& player, bool offensiveFoul)
{
    Args a;
    a.Str('p', m_strPlayer).Int('c', player.line.turnovers);
    if (offensiveFoul) {
        const Row* r = Pick(kOffensiveFoul, m_dSel3);
        // S3 up to and including 0.75 gives a foul wording and ends the method without a remark.
        // Above that the tagged row falls through to the general turnover table, and a remark may
        // follow.
        if (r && r->tag != kTurnoverTable) {
            Append(out, r, a);
            return;
        }
    }
    Append(out, Pick(kTurnover, m_dSel1), a);

    const Row* r = Pick(kTurnoverRemark, m_dSel2);
    // Every speaking row of this table has its own text, so a null text means silence here, and
    // the ratios below need not be worked out.
    if (!r || !r->text)
        return;
    // Assists per turnover; with no turnovers at all a passer counts as careful and a player
    // who neither passes nor loses the ball as a poor handler.
    const double assists = player.ratings.assistsPer48;
    // Kept apart from the ratio because two conditions use the turnover rate itself: the rare
    // turnover and the trouble remark.
    const double rate = player.ratings.turnoversPer48;
    bool below1, above2, above3;
    // Dividing by 0 would give infinity, or for 0 / 0 a NaN that fails every comparison, so a
    // player with neither assists nor turnovers would not count as a poor handler. The flags are
    // set directly instead.
    if (rate == 0) {
        below1 = !(assists > 0);
        above2 = above3 = assists > 0;
    } else {
        // With 6 assists and 2 turnovers per 48 the ratio is 3: above 2, but not above 3, since
        // the tests are strict. A ratio of exactly 1 is not below 1 either, so it sets none of the
        // flags.
        const double q = assists / rate;
        below1 = q < 1;
        above2 = q > 2;
        above3 = q > 3;
    }
    // The same figure as argument c, so the number quoted is the one tested; the lowest that can
    // be spoken is 6.
    const int count = player.line.turnovers;
    bool holds = false;
    switch (r->tag) {
    case kPoorHandler: holds = below1; break;
    case kCarefulHandler: holds = above3; break;
    // The ratio alone would let a busy passer through: 10 assists against 4 turnovers is above 2,
    // yet 4 turnovers per 48 are not rare. The second test rules that out.
    case kRareTurnover: holds = above2 && rate < 2; break;
    case kManyTurnovers: holds = count > 5; break;
    // The margin of 2 keeps a player with a low rate from being called out for a couple of
    // turnovers. With a rate of 3, 5 turnovers are not enough and 6 are.
    case kTurnoverTrouble: holds = rate + 2 < count; break;
    default: holds = true; break;
    }
    if (holds)
        Append(out, r, a);
}

void CAnnouncer::DescribeInjury(std::string& out, int gamesOut)
{
    // The games out, not a selector, choose the row: 10 falls in the band from 4 to 11, while 11
    // already takes the next one. At 100 or more the row has no text and nothing is added.
    Append(out, Pick(kInjury, gamesOut), Args().Str('p', m_strPlayer));
}

// Says how the ball was won, then, unless brief, may add a remark on the rebounder. The flags
// decide the first sentence before any draw does.
void CAnnouncer::DescribeOffensiveRebound(std::string& out, const std::string& name, const PlayerFacts& rebounder,
                                          bool ownMiss, bool looseBall, bool brief)
{
    // Only the first two selectors are read below. The argument 3 also renews m_dSel3, which
    // methods such as DescribeReboundOutOfBounds read without drawing.
    Redraw(3);
    // This rebound is not yet in the game line.
    const int offensive = rebounder.line.offensiveRebounds + 1;
    // The 1 for this rebound is already in offensive and must not be added again. With 2 offensive
    // and 5 defensive rebounds in the line, offensive is 3 and total is 8.
    const int total = offensive + rebounder.line.defensiveRebounds;
    Args a;
    a.Str('n', name).Str('t', m_strTeam).Int('o', offensive).Int('c', total);

    // A loose ball takes precedence: if both flags are set, the first test fails and the second
    // gives the loose ball line. S1 matters only when neither is set.
    if (ownMiss && !looseBall)
        Append(out, &kOwnMiss, a);
    else if (looseBall)
        Append(out, &kLooseBall, a);
    else
        Append(out, brief ? Pick(kOffensiveBrief, m_dSel1) : Pick(kOffensiveFull, m_dSel1), a);
    // Must stand after the sentence above and before the remark, as brevity drops only the remark.
    if (brief)
        return;

    const Row* r = Pick(kOffensiveRemark, m_dSel2);
    if (!r || !r->text)
        return;
    const double rate = rebounder.ratings.offensiveReboundsPer48;
    bool holds = false;
    switch (r->tag) {
    case kOffensiveRate: holds = rate > 4; break;
    // Strict, where the assist, steal and block tests accept equality. With a rate of 2, 4
    // rebounds are not over twice the rate and 5 are.
    case kOffensiveGame: holds = offensive > 3 && 2 * rate < offensive; break;
    case kOffensiveCount: holds = offensive > 1; break;
    // Counts both kinds, so a first offensive rebound can still bring this remark if the player
    // already has a defensive one.
    case kReboundCount: holds = total > 1; break;
    default: holds = true; break;
    }
    if (holds)
        Append(out, r, a);
}

// Follows the course of the offensive version without its flags, and can also quote a season
// average. That last remark is why a fresh S3 is needed here.
void CAnnouncer::DescribeDefensiveRebound(std::string& out, const std::string& name, const PlayerFacts& rebounder)
{
    Redraw(3);
    // d leaves this rebound out, the total counts it.
    const int defensive = rebounder.line.defensiveRebounds;
    // Adds this rebound once, to the total only. With 6 defensive and 2 offensive in the line,
    // total is 9 while defensive stays 6 for the test further down.
    const int total = defensive + rebounder.line.offensiveRebounds + 1;
    Args a;
    a.Str('n', name).Str('t', m_strTeam).Int('c', total);
    Append(out, Pick(kDefensive, m_dSel1), a);

    const Row* r = Pick(kDefensiveRemark, m_dSel2);
    // Tests only the pointer, not the text: the kSeasonAverage row has none, and stopping on a
    // null text as the offensive version does would silence it.
    if (!r)
        return;
    const double rate = rebounder.ratings.defensiveReboundsPer48;
    switch (r->tag) {
    case kDefensiveRate:
        if (rate > 8)
            Append(out, r, a);
        break;
    case kDefensiveGame:
        // Needs 7 defensive rebounds before this one, so the remark comes with the eighth at the
        // earliest. With a rate of 3 a count of 7 passes, as 6 is less; with a rate of 4 it fails,
        // as 8 is not.
        if (defensive > 6 && 2 * rate < defensive)
            Append(out, r, a);
        break;
    case kReboundCount:
        // Guards the plural wording: at a total of 1 the three lines with a number stay unspoken.
        if (total > 1)
            Append(out, r, a);
        break;
    case kSeasonAverage: {
        const double games = SeasonGames(rebounder.player.season.games);
        // Leaves the switch and so says nothing: a player with one game, or a stored 0 read as 1,
        // has no average worth quoting.
        if (games <= 1)
            break;
        // Two season fields are summed before dividing, and games is a double, so no fraction is
        // lost: 300 and 100 over 50 games give 8.0. Using only one of them would lower the average
        // quoted.
        const double perGame = (rebounder.player.season.rebounds + rebounder.player.season.offensiveRebounds) / games;
        if (perGame >= 1)
            Append(out, Pick(kSeasonRebounds, m_dSel3), a.Real('x', perGame));
        break;
    }
    default: Append(out, r, a); break;
    }
}

// Credits a team, not a player, and takes its name from the argument instead of m_strTeam, so the
// caller decides which side gets the ball.
void CAnnouncer::DescribeReboundOutOfBounds(std::string& out, const std::string& teamName)
{
    // No draw happens here, so S3 must have been set earlier. These bands close at the lower end,
    // unlike the other tables read by S3 in this group: exactly 0.25 gives the second line. The
    // temporary Args lives until Append returns.
    Append(out, Pick(kOutOfBounds, m_dSel3), Args().Str('t', teamName));
}
