/*
 * Checks for a display, applies an optional seed from the environment and then hands control to
 * the framework's application loop.
 */
#include "app/KorApp.h"
#include "model/Random.h"
#include "platform/Heap.h"

#include <cstdio>
#include <cstdlib>

// The one application object.
CKorApp theApp;

namespace {

bool HasDisplay()
{
#if defined(__linux__)
    // A variable that is set but empty counts as missing.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes first, so that a missing display ends in a readable message and exit code 1.
    if (!HasDisplay()) {
        std::fputs("Corvane Basketball needs a display: start it in a desktop session, or headless with xvfb-run.\n",
                   stderr);
        return 1;
    }
    KeepFreedLeagueMemory();
    // A seeded run replays the same games, engine after engine.
    const char* seed = std::getenv("KOR_SEED");
    // A rejected seed only warns; the game still starts.
    if (seed && !SetRunSeedFromEnvironment())
        std::fputs("KOR_SEED is not a number from 0 to 4294967295: games are seeded from the clock.\n", stderr);
    return fw::RunApplication(theApp, argc, argv);
}
