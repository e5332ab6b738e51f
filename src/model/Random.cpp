#include "model/Random.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

using random_state::g_source;
using random_state::g_state;

namespace {
bool g_runSeeded = false;
unsigned g_runState = 0;
}  // namespace

void SeedRandom(unsigned seed) { g_state = seed; }

RandomPosition CurrentRandomPosition() { return {g_state, g_runState}; }

void RestoreRandomPosition(const RandomPosition& position)
{
    g_state = position.state;
    g_runState = position.runState;
}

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

DrawCut CutOfRealDraw(double x, double threshold)
{
    // raw / 32768 is exact and the one rounded multiply keeps order, so the real draw only
    // rises or only falls with raw (0 × inf is NaN, which passes no threshold): the passing draws
    // are the ones before or from the first draw that answers unlike draw 0.
    auto passes = [&](int raw) { return RealOfDraw(raw, x) >= threshold; };
    const bool low = passes(0);
    if (passes(32767) == low)
        return low ? DrawCut{0, 0} : DrawCut{};
    // Start near where the real draw meets the threshold; the walks make it exact.
    const double guess = threshold / x * 32768;
    int b = guess >= 1 ? (guess < 32767 ? static_cast<int>(guess) : 32767) : 1;
    while (b > 1 && passes(b - 1) != low)
        --b;
    while (passes(b) == low)
        ++b;
    return low ? DrawCut{0x7fff, 32768 - b} : DrawCut{0, b};
}
