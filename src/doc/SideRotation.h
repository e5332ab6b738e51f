#pragma once
#include <cstring>

#include "doc/KorDoc.h"

// What one side's rotation table is built from, by side place: 0 is the engine's slot 0 (what
// an entry without a player reads), 1..12 the side's first twelve slots. Compared byte for
// byte, padding zeroed.
struct SideRotationInputs {
    static constexpr int kPlaces = 13;

    double value[kPlaces];  // GetValue of the league's kind
    double minutesPerGame[kPlaces];
    int depth[kPlaces][6];  // by position, the depth-chart gaps already filled
    int listed[kPlaces];    // listed position 1..5, 0 for none
    bool named[kPlaces];
    // Whether slot 0 already stands as some position's emergency man: the one mark the
    // first side's table leaves for the second's.
    bool zeroIsEmergency;

    SideRotationInputs() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
    bool operator==(const SideRotationInputs& other) const { return std::memcmp(this, &other, sizeof(*this)) == 0; }
};

// A side's rotation table by side place (RotationEntry::slot 0 none, 1..12 the side's
// places), and the emergency mark of slot 0 it leaves.
struct SideRotation {
    RotationEntry table[6][10] = {};
    bool zeroIsEmergency = false;
};

// The table last built for a team with what it was built from: a team's players, depth chart
// and minutes seldom change from one game to the next.
struct SideRotationMemo {
    bool filled = false;
    SideRotationInputs inputs;
    RotationEntry asSide[2][6][10] = {};  // the table in engine slots, as visitor and as home
    bool zeroIsEmergency = false;
};
