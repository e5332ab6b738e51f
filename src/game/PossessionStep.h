#pragma once
#include "game/GameEngine.h"
#include "model/PlayerGameRatings.h"

// The working record of one possession step: the acting player, the play type, the outcome
// and the flags that the outcome handlers pass to one another. The driver's own choices (the
// user's call, the coin, the play weights) stay its locals: the record is built every step, and
// kept this small it is cleared with a few stores.
struct CPossessionStep {
    const CPlayerGameRatings* actorRatings = nullptr;  // the acting player's rating block
    double support = 0;                                // the teammates' support term of the play
    double shotQuality = 0;                            // the matchup term of the shot
    int actor = 0;                                     // engine index of the acting player
    int shotType = 1;                                  // 1 outside, 2 drive, 3 post, 5 user-called three
    int outcome = 0;                                   // 1 two, 2 three, 3 foul drawn, 4 turnover, 5 injury
    int assisterSlot = 0;                              // lineup slot of the teammate who set the play up
    int foulingSide = 0;                               // the side charged with the foul
    bool assisted = false;
    bool putBack = false;         // the attempt follows an offensive rebound kept by the offence
    bool andOne = false;          // a made basket was also fouled
    bool threePointFoul = false;  // a missed three was fouled
    bool missedThree = false;     // a three of this possession was missed
    bool blocked = false;         // the last two-point miss was blocked; after a turnover
                                  // draw: the turnover is an offensive foul
    bool shooting = false;        // the foul drawn is a shooting foul
};
