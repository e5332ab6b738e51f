#include "model/Random.h"

#include <ctime>

namespace {
unsigned g_state = 1;
IRandomSource* g_source = nullptr;
}  // namespace

void SeedRandom(unsigned seed) { g_state = seed; }

void SeedRandomFromClock() { SeedRandom(static_cast<unsigned>(std::time(nullptr))); }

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
