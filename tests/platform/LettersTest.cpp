#include "platform/Letters.h"

#include <gtest/gtest.h>

// A cut keeps a letter whole and with the combining marks after it, however many; a text that
// is no UTF-8 (a file's one-byte form) is cut at its bytes.
TEST(Letters, ACutKeepsALetterWithItsMarks)
{
    const struct {
        std::string text;
        size_t bytes;
        size_t kept;
    } cases[] = {
        {"Corvane", 3, 3},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", 3, 2},
        {"Renee Lefebvree\xCC\x81", 16, 14},
        {"Renee Lefebvree\xCC\x81", 15, 14},
        {"Renee Lefebvree\xCC\x81", 17, 17},
        {"e\xCC\x82\xCC\x81x", 3, 0},
        {"e\xCC\x82\xCC\x81x", 5, 5},
        {"\xE6\x9D\x8E\xE2\x83\x9D!", 4, 0},  // a letter in a combining circle
        {"a\xEF\xB8\xA0" "b", 2, 0},
        {"Caf\xE9\xB7x", 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.bytes));
        EXPECT_EQ(WholeLettersIn(c.text, c.bytes), c.kept);
    }
}
