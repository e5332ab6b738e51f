/*
 * Runs fw::CutToFit over a table of texts, rooms and kept ends. The measure counts bytes, so
 * expected cuts can be worked out by hand without a font.
 */
#include "framework/TextCut.h"

#include <gtest/gtest.h>

// The cut's own bytes, measured one column a byte: a head of whole letters (each with its marks)
// without its trailing blanks, the mark, then the kept end.
TEST(TextCut, CutsBetweenWholeLettersBeforeTheMark)
{
    // Three bytes, paid for out of the room: room 10 leaves 7 for "Westhav".
    const std::string mark = "\xE2\x80\xA6";
    const std::string acute = "\xCC\x81";
    const std::string ivanPetrov = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2";
    const struct {
        std::string text;
        int room;
        // Least number of bytes to keep at the end, widened to a whole letter: 3 keeps two
        // Cyrillic letters, 4 bytes. An end of 6 plus the mark needs 9, so in room 8 it is
        // dropped.
        size_t keptEnd;
        std::string cut;
    } cases[] = {
        {"Westhaven Harriers", 18, 0, "Westhaven Harriers"},
        {"Westhaven Harriers", 10, 0, "Westhav" + mark},
        {"Ivan Petrov", 8, 0, "Ivan" + mark},
        {ivanPetrov, 10, 0, "\xD0\x98\xD0\xB2\xD0\xB0" + mark},
        {"\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x83\x89\xE3\x83\xA9", 10, 0, "\xE6\x9D\xB1\xE4\xBA\xAC" + mark},
        {"Cafe" + acute + " Corvane", 8, 0, "Caf" + mark},
        {"Cafe" + acute + " Corvane", 9, 0, "Cafe" + acute + mark},
        {"Westhaven Harriers (2001)", 15, 6, "Westha" + mark + "(2001)"},
        {ivanPetrov, 12, 3, "\xD0\x98\xD0\xB2" + mark + "\xD0\xBE\xD0\xB2"},
        {"Renee Lefebvree" + acute, 10, 2, "Rene" + mark + "e" + acute},
        {"Westhaven Harriers (2001)", 8, 6, "Westh" + mark},
        {"Westhaven", 2, 0, mark},
    };
    const auto bytes = [](std::string_view s) { return int(s.size()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.room));
        EXPECT_EQ(fw::CutToFit(c.text, c.room, bytes, c.keptEnd), c.cut);
    }
}
