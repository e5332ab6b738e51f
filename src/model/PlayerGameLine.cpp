/*
 * Builds the table that lets a counter be reached by number: each entry points to one int member,
 * and both forms of At apply it to their own object, so code can loop over 0..kCount - 1 instead
 * of naming every field.
 */
#include "model/PlayerGameLine.h"

// The position here is the index At takes: At(4) is freeThrowsMade, At(16) rosterSlot. Every entry
// has the same type, so two swapped lines still compile and silently exchange two counters; keep
// the header's order. With fewer entries than kCount the rest would be null member pointers. At
// checks no range, so callers must stay within 0..16.
int CPlayerGameLine::*const CPlayerGameLine::kFields[CPlayerGameLine::kCount] = {&CPlayerGameLine::injuryGames,
                                                                                 &CPlayerGameLine::seconds,
                                                                                 &CPlayerGameLine::twosMade,
                                                                                 &CPlayerGameLine::twosAttempted,
                                                                                 &CPlayerGameLine::freeThrowsMade,
                                                                                 &CPlayerGameLine::freeThrowsAttempted,
                                                                                 &CPlayerGameLine::threesMade,
                                                                                 &CPlayerGameLine::threesAttempted,
                                                                                 &CPlayerGameLine::offensiveRebounds,
                                                                                 &CPlayerGameLine::defensiveRebounds,
                                                                                 &CPlayerGameLine::assists,
                                                                                 &CPlayerGameLine::steals,
                                                                                 &CPlayerGameLine::turnovers,
                                                                                 &CPlayerGameLine::blocks,
                                                                                 &CPlayerGameLine::fouls,
                                                                                 &CPlayerGameLine::energy,
                                                                                 &CPlayerGameLine::rosterSlot};
