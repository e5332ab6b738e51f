#include "app/KorApp.h"

#include <cstdio>
#include <cstdlib>

// The one application object.
CKorApp theApp;

namespace {

bool HasDisplay()
{
#if defined(__linux__)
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
    if (!HasDisplay()) {
        std::fputs("Corvane Basketball needs a display: start it in a desktop session, or headless with xvfb-run.\n",
                   stderr);
        return 1;
    }
    return fw::RunApplication(theApp, argc, argv);
}
