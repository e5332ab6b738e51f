#pragma once

// The one pseudo-random generator of the program: a linear congruential generator
// (state × 214013 + 2531011) whose draws are bits 16..30 of the new state, 0..32767.
// Seeded from the clock where fresh play is wanted; tests and benchmarks seed it through
// SeedRandom so that a game can be replayed exactly.

void SeedRandom(unsigned seed);
void SeedRandomFromClock();

// Seeded runs: while on, SeedRandomFromClock takes each seed from one sequence started at
// `runSeed` instead of the clock, so the same run seed replays a whole run engine after engine.
// Turning it on seeds the generator from the sequence at once; off by default; turning it on
// again restarts the sequence.
void SetRunSeed(unsigned runSeed);
void ClearRunSeed();
bool RunSeeded();
// Turns seeded runs on when the environment variable KOR_SEED holds a number (0..4294967295);
// returns whether it did.
bool SetRunSeedFromEnvironment();

// Where the generator and the run's seed sequence stand: a unit taken back gives back the draws
// it made, so that the same press made again draws what one press draws.
struct RandomPosition {
    unsigned state = 0;
    unsigned runState = 0;
};
RandomPosition CurrentRandomPosition();
void RestoreRandomPosition(const RandomPosition& position);

// Tests can replace the generator's draws by a scripted sequence (values 0..32767, used in
// order, then the generator again). Passing nullptr ends the script.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual int Next() = 0;
};
void SetRandomSource(IRandomSource* source);

// The draws are inline: a game makes thousands of them. Only the functions above touch this state.
namespace random_state {
inline unsigned g_state = 1;
inline IRandomSource* g_source = nullptr;
}  // namespace random_state

// The next raw draw, 0..32767.
inline int NextRandom()
{
    // Scripts are for tests: the draws' callers are laid out for the generator.
    if (random_state::g_source) [[unlikely]]
        return random_state::g_source->Next();
    random_state::g_state = random_state::g_state * 214013u + 2531011u;
    return static_cast<int>((random_state::g_state >> 16) & 0x7fff);
}

// r × x / 32768: a real in [0, x).
inline double RealOfDraw(int raw, double x) { return raw * (1.0 / 32768.0) * x; }
inline double RandomReal(double x) { return RealOfDraw(NextRandom(), x); }

// The test RandomReal(x) >= threshold asked of the raw draw, so that a branch on it does not
// wait for the multiply: Passes(raw) == (RealOfDraw(raw, x) >= threshold) for every raw draw.
// The draws that pass are the high ones, or the low ones when x < 0; the low ones are flipped
// (raw ^ 0x7fff == 32767 - raw) to be compared the same way.
struct DrawCut {
    int flip = 0;
    int from = 32768;  // none pass
    bool Passes(int raw) const { return (raw ^ flip) >= from; }
};
DrawCut CutOfRealDraw(double x, double threshold);

// The whole part of r × n / 32768, computed in floating point, plus 1: 1..n (1 for n = 0).
inline int RandomInt(int n) { return static_cast<int>(NextRandom() * (1.0 / 32768.0) * n) + 1; }
