// The commentary's view of one player, taken from the game engine's records at a slot.
#include "game/Announcer.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"

// Kept out of line so that FactsAt's usual path sets up no frame.
[[gnu::noinline]] CAnnouncer::PlayerFacts CAnnouncer::NoFacts(int slot)
{
    static const CPlayer noPlayer;
    static const CPlayerGameRatings noRatings;
    static const CPlayerGameLine noLine;
    return PlayerFacts{noPlayer, noRatings, noLine, slot};
}
