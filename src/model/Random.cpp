#include "model/Random.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
unsigned g_state = 1;
IRandomSource* g_source = nullptr;
bool g_runSeeded = false;
unsigned g_runState = 0;
}  // namespace

void SeedRandom(unsigned seed) { g_state = seed; }

void SetRunSeed(unsigned runSeed)
{
    g_runSeeded = true;
    g_runState = runSeed;
    // Draws made before the first engine (a league's first load generates staff) replay too.
    SeedRandomFromClock();
}

void ClearRunSeed() { g_runSeeded = false; }

bool RunSeeded() { return g_runSeeded; }

bool SetRunSeedFromEnvironment()
{
    const char* text = std::getenv("KOR_SEED");
    if (!text || !*text || std::strlen(text) > 10 || std::strspn(text, "0123456789") != std::strlen(text))
        return false;
    const unsigned long long value = std::stoull(text);
    if (value > 0xffffffffull)
        return false;
    SetRunSeed(static_cast<unsigned>(value));
    return true;
}

void SeedRandomFromClock()
{
    if (g_runSeeded) {
        // Its own generator (the full 32 bits of a second LCG), apart from the game's draws, so
        // a seed does not depend on how many draws the engine before it made.
        g_runState = g_runState * 1664525u + 1013904223u;
        SeedRandom(g_runState);
        return;
    }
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
