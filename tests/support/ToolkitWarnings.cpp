#include "support/ToolkitWarnings.h"

#include "framework/TestDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Notices about the machine the tests run on, not about the program.
constexpr const char* kAllowedNotices[] = {
    "XDG_RUNTIME_DIR",                   // no runtime folder for the user
    "This plugin does not support",      // what the offscreen platform cannot do (raise a window, size hints)
    "OpenType support missing",          // a font tried in turn for a script it cannot shape (Devanagari)
};

std::vector<const char*>& AllowedForNow()
{
    static std::vector<const char*> notices;
    return notices;
}

bool Allowed(const std::string& message)
{
    for (const char* notice : kAllowedNotices)
        if (message.find(notice) != std::string::npos)
            return true;
    for (const char* notice : AllowedForNow())
        if (message.find(notice) != std::string::npos)
            return true;
    return false;
}

}  // namespace

void FailTestsOnToolkitWarnings()
{
    fw::SetToolkitWarningHook([](const std::string& message) {
        if (Allowed(message))
            return;
        if (::testing::internal::InDeathTestChild()) {
            std::fprintf(stderr, "toolkit warning: %s\n", message.c_str());
            std::fflush(stderr);
            std::_Exit(kToolkitWarningExit);
        }
        ADD_FAILURE() << "toolkit warning: " << message;
    });
}

ToolkitNoticeAllowed::ToolkitNoticeAllowed(const char* part) { AllowedForNow().push_back(part); }

ToolkitNoticeAllowed::~ToolkitNoticeAllowed() { AllowedForNow().pop_back(); }
