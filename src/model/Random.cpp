#include "model/Random.h"

#include <chrono>

namespace {
unsigned g_state = 1;
IRandomSource* g_source = nullptr;
}  // namespace

void SeedRandom(unsigned seed) { g_state = seed; }

void SeedRandomFromClock()
{
    // A finer clock than whole seconds: auto play builds many engines a second, and each would
    // otherwise replay the same sequence.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<unsigned>(ticks ^ (ticks >> 32)));
}

void SetRandomSource(IRandomSource* source) { g_source = source; }

int NextRandom()
{
    if (g_source)
        return g_source->Next();
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7fff);
}

double RandomReal(double x) { return NextRandom() * (1.0 / 32768.0) * x; }

int RandomInt(int n) { return static_cast<int>(NextRandom() * (1.0 / 32768.0) * n) + 1; }
