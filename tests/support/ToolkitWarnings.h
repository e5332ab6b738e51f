#pragma once

// Every warning the toolkit reports fails the running test, but the few notices of the test
// machine itself that the list in ToolkitWarnings.cpp names. A test running in a child process
// of its own (a death test) ends that process with kToolkitWarningExit instead.
void FailTestsOnToolkitWarnings();

// While it lives, a notice holding `part` is allowed too: one of the test machine that a test
// cannot help meeting (its fonts' want of a script's tables, where the test shows that script).
class ToolkitNoticeAllowed {
public:
    explicit ToolkitNoticeAllowed(const char* part);
    ~ToolkitNoticeAllowed();
    ToolkitNoticeAllowed(const ToolkitNoticeAllowed&) = delete;
    ToolkitNoticeAllowed& operator=(const ToolkitNoticeAllowed&) = delete;
};

inline constexpr int kToolkitWarningExit = 97;
