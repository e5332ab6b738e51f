#pragma once

// Every warning the toolkit reports fails the running test, but the few notices of the test
// machine itself that the list in ToolkitWarnings.cpp names. A test running in a child process
// of its own (a death test) ends that process with kToolkitWarningExit instead.
void FailTestsOnToolkitWarnings();

inline constexpr int kToolkitWarningExit = 97;
