// The commentary's view of one player, taken from the game engine's records at a slot.
#include "game/Announcer.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"

namespace {

// The facts of default records, for a slot the engine does not have. Kept out of FactsAt so that
// its usual path sets up no frame.
[[gnu::noinline]] CAnnouncer::PlayerFacts NoFacts(int slot)
{
    static const CPlayer noPlayer;
    static const CPlayerGameRatings noRatings;
    static const CPlayerGameLine noLine;
    return CAnnouncer::PlayerFacts{noPlayer, noRatings, noLine, slot};
}

}  // namespace

CAnnouncer::PlayerFacts CAnnouncer::FactsAt(int slot, const CPlayer* players, const CPlayerGameRatings* ratingBlocks,
                                            const CPlayerGameLine* gameLines)
{
    constexpr int kSlots = 31;
    if (slot < 0 || slot >= kSlots || !players || !ratingBlocks || !gameLines)
        return NoFacts(slot);
    return PlayerFacts{players[slot], ratingBlocks[slot], gameLines[slot], slot};
}
