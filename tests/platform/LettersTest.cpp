#include "platform/Letters.h"
#include "platform/TextColumns.h"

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

// A printed column counts one a letter, two an East Asian wide letter, none a combining mark.
TEST(TextColumns, WideLettersTakeTwoAndMarksNone)
{
    const struct {
        std::string text;
        size_t columns;
    } cases[] = {
        {"Corvane", 7},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", 4},
        {"\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x83\x89\xE3\x83\xA9\xE3\x82\xB4\xE3\x83\xB3\xE3\x82\xBA", 14},
        {"\xE5\xA4\xA7\xE9\x98\xAA \xE3\x82\xBF\xE3\x82\xA4\xE3\x82\xAC\xE3\x83\xBC\xE3\x82\xB9", 15},
        {"\xEC\x84\x9C\xEC\x9A\xB8", 4},      // Hangul
        {"\xEF\xBC\xA1\xEF\xBC\xA2", 4},      // fullwidth Latin
        {"\xEF\xBD\xB1", 1},                  // halfwidth katakana
        {"\xF0\x9F\x8F\x80", 2},              // a ball
        {"\xF0\xA0\x80\x80", 2},              // beyond the Basic Multilingual Plane
        {"Cafe\xCC\x81", 4},
        {"Zoe\xCC\x88\xCC\x84", 3},
        {"a\xE1\xAA\xB0\xE1\xB7\x80\xE2\x83\x90\xEF\xB8\xA0", 1},
        {"a\xE2\x80\x8B" "b", 2},            // a zero-width space
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShownColumns(c.text), c.columns);
        EXPECT_EQ(PadToColumns(c.text, 16), c.text + std::string(16 - c.columns, ' '));
    }
}
