#pragma once
#include <string>

// printf-style formatting into a std::string; every phrasing of the program goes through it
// so that its exact form ("%5.1f", "%-16s", ...) is kept.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
