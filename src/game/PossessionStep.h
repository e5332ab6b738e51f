#pragma once
#include "game/GameEngine.h"
#include "model/PlayerGameRatings.h"

// The working record of one possession step: the acting player, the play type, the outcome
// and the flags that the outcome handlers pass to one another.
struct CPossessionStep {
    int kind = CGameEngine::kComputerChoice;           // a half-court possession, or kFastBreak
    int shotChoice = CGameEngine::kComputerChoice;     // the user's shot choice (a play type)
    int selectedSlot = 0;                              // lineup slot the user selected, 0 for none
    bool userPlayer = false;                           // the selected player was accepted as the acting player
    bool threeOrTurnoverOnly = false;                  // the outcome may only be a three or a turnover
    int coin = 1;                                      // 1 or 2, drawn once per step for the coach modifiers
    int actor = 0;                                     // engine index of the acting player
    const CPlayerGameRatings* actorRatings = nullptr;  // his rating block
    int shotType = 1;                                  // 1 outside, 2 drive, 3 post, 5 user-called three
    int outsideWeight = 0, driveWeight = 0, postWeight = 0;
    int outsideRating = 0, driveRating = 0, postRating = 0;
    double support = 0;    // the teammates' support term of the play
    int outcome = 0;       // 1 two, 2 three, 3 foul drawn, 4 turnover, 5 injury
    int assisterSlot = 0;  // lineup slot of the teammate who set the play up
    bool assisted = false;
    double shotQuality = 0;       // the matchup term of the shot
    bool putBack = false;         // the attempt follows an offensive rebound kept by the offence
    bool andOne = false;          // a made basket was also fouled
    bool threePointFoul = false;  // a missed three was fouled
    bool missedThree = false;     // a three of this possession was missed
    bool blocked = false;         // the last two-point miss was blocked; after a turnover
                                  // draw: the turnover is an offensive foul
    bool shooting = false;        // the foul drawn is a shooting foul
    int foulingSide = 0;          // the side charged with the foul
};
