#include "platform/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

// A figure that rounds to zero prints as zero, with no sign, however its conversion is written;
// a figure with a digit to show keeps its sign, and the texts around it print as printf prints.
TEST(Format, AFigureThatRoundsToZeroHasNoSign)
{
    struct Case {
        std::string printed;
        const char* expected;
    };
    const Case cases[] = {
        {Format("%.1f", -0.03125), "0.0"},
        {Format("%.1f", -0.0), "0.0"},
        {Format("%.0f", -0.4), "0"},
        {Format("%.2f", -0.004999), "0.00"},
        {Format("[%5.1f]", -0.04), "[  0.0]"},
        {Format("[%-6.2f]", -0.001), "[0.00  ]"},
        {Format("%06.1f", -0.04), "0000.0"},
        {Format("%+.1f", -0.04), "+0.0"},
        {Format("[%*.*f]", 6, 1, -0.04), "[   0.0]"},
        {Format("%.1Lf", -0.04L), "0.0"},
        {Format("%.1e", -0.0), "0.0e+00"},
        {Format("%g", -0.0), "0"},
        // Digits to show: the sign stays.
        {Format("%.1f", -0.06), "-0.1"},
        {Format("%.1f", -12.34), "-12.3"},
        {Format("%.1e", -1e-300), "-1.0e-300"},
        {Format("%.3f", -0.0005001), "-0.001"},
        {Format("%.1f", -INFINITY), "-inf"},
        // A record's dash and a text's "-0" are no figures.
        {Format("%d-%d", 5, 0), "5-0"},
        {Format("%s %.1f", "-0", -0.01), "-0 0.0"},
        {Format("%d-%d (%.1f)", 41, 0, -0.02), "41-0 (0.0)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.printed, c.expected);
}

// Once a text shows "-0", its conversions are printed one by one: every kind of argument is
// taken in its turn, as printf takes it.
TEST(Format, EveryKindOfArgumentKeepsItsPlaceBesideANegativeZero)
{
    const char* text = "text";
    const std::string printed =
        Format("%hd %ld %lld %u %lu %zu %x %#o %c %5s %-4s| %p %.1f %Lg %% %s %i %.3e", short(-7), -8L, -9LL, 10u, 11UL,
               size_t(12), 255u, 8u, 'z', "ab", "c", static_cast<const void*>(text), -0.01, 1.5L, "end", -13, -2.5e-7);
    char expected[256];
    std::snprintf(expected, sizeof expected, "%hd %ld %lld %u %lu %zu %x %#o %c %5s %-4s| %p %.1f %Lg %% %s %i %.3e",
                  short(-7), -8L, -9LL, 10u, 11UL, size_t(12), 255u, 8u, 'z', "ab", "c", static_cast<const void*>(text),
                  0.0, 1.5L, "end", -13, -2.5e-7);
    EXPECT_EQ(printed, expected);
}
