// The commentary's view of one player, taken from the game engine's records at a slot.
#include "game/Announcer.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"

CAnnouncer::PlayerFacts CAnnouncer::FactsAt(int slot, const CPlayer* players, const CPlayerGameRatings* ratingBlocks,
                                            const CPlayerGameLine* gameLines)
{
    constexpr int kSlots = 31;
    if (slot < 0 || slot >= kSlots || !players || !ratingBlocks || !gameLines) {
        static const CPlayer noPlayer;
        static const CPlayerGameRatings noRatings;
        static const CPlayerGameLine noLine;
        return PlayerFacts{noPlayer, noRatings, noLine, slot};
    }
    return PlayerFacts{players[slot], ratingBlocks[slot], gameLines[slot], slot};
}
