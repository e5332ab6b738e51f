#pragma once
#include <chrono>

// The interval of a run's saves as the program starts with it (every test runs with its own).
std::chrono::steady_clock::duration ShippedRunSaveInterval();
