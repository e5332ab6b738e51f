// The commentary's view of one player, taken from the game engine's records at a slot.
#include "game/Announcer.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"

CAnnouncer::PlayerFacts CAnnouncer::FactsAt(int slot, const CPlayer* players, const CPlayerGameRatings* ratingBlocks,
                                            const CPlayerGameLine* gameLines)
{
    constexpr int kSlots = 31;
    PlayerFacts f;
    f.slot = slot;
    if (slot < 0 || slot >= kSlots || !players || !ratingBlocks || !gameLines)
        return f;

    const CPlayer& p = players[slot];
    f.lastName = p.lastName;
    f.drivingOffense = p.drivingOffense;
    f.postOffense = p.postOffense;
    const CStatLine& s = p.season;
    f.seasonGames = s.games;
    f.seasonTwosMade = s.twosMade;
    f.seasonTwosAttempted = s.twosAttempted;
    f.seasonFreeThrowsMade = s.freeThrowsMade;
    f.seasonFreeThrowsAttempted = s.freeThrowsAttempted;
    f.seasonThreesMade = s.threesMade;
    f.seasonThreesAttempted = s.threesAttempted;
    f.seasonOffensiveRebounds = s.offensiveRebounds;
    f.seasonRebounds = s.rebounds;
    f.seasonAssists = s.assists;
    f.seasonSteals = s.steals;
    f.seasonBlocks = s.blocks;

    const CPlayerGameRatings& r = ratingBlocks[slot];
    f.twoPointPct = r.twoPointPct;
    f.freeThrowPct = r.freeThrowPct;
    f.threePointPct = r.threePointPct;
    f.twoPointAttemptsPer48 = r.twoPointAttemptsPer48;
    f.threePointAttemptsPer48 = r.threePointAttemptsPer48;
    f.offensiveReboundsPer48 = r.offensiveReboundsPer48;
    f.defensiveReboundsPer48 = r.defensiveReboundsPer48;
    f.assistsPer48 = r.assistsPer48;
    f.stealsPer44 = r.stealsPer44;
    f.turnoversPer48 = r.turnoversPer48;
    f.blocksPer48 = r.blocksPer48;

    const CPlayerGameLine& g = gameLines[slot];
    f.twosMade = g.twosMade;
    f.twosAttempted = g.twosAttempted;
    f.freeThrowsMade = g.freeThrowsMade;
    f.freeThrowsAttempted = g.freeThrowsAttempted;
    f.threesMade = g.threesMade;
    f.threesAttempted = g.threesAttempted;
    f.offensiveRebounds = g.offensiveRebounds;
    f.defensiveRebounds = g.defensiveRebounds;
    f.assists = g.assists;
    f.steals = g.steals;
    f.turnovers = g.turnovers;
    f.blocks = g.blocks;
    return f;
}
