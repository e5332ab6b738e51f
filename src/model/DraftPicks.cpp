#include "model/DraftPicks.h"

CDraftPicks::CDraftPicks()
{
    for (auto& season : owner)
        for (auto& round : season)
            for (int c = 0; c < kClubs; ++c)
                round[c] = c;
}

CDraftPicks::CDraftPicks(const CDraftPicks& other) : CDraftPicks() { *this = other; }

CDraftPicks& CDraftPicks::operator=(const CDraftPicks&) { return *this; }
void CDraftPicks::ShiftPickYears() {}
int CDraftPicks::PickTradeValue(int, double, double) { return 0; }
