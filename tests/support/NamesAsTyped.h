#pragma once
#include <string>
#include <vector>

// Names as a person may type or paste them into a box of a name, each short enough for the
// narrowest (16 bytes): a tab, a line break, SOH, BEL or a C1 character (NEL) that would part
// the row or field the name is kept in; a line or paragraph separator, which parts a row as a
// line break does; a direction control, which turns the text after the name around; a
// zero-width space, which lets two names that print alike pass for two. A box takes names of
// accented, CJK and Hebrew letters and an emoji sequence joined by U+200D.
struct NameAsTyped {
    std::string name;
    bool taken;
    bool hidden = false;  // refused for a character not drawn rather than a control character
};

inline std::vector<NameAsTyped> NamesAsTyped()
{
    return {
        {"Ann\tLee", false},
        {"Ann\nLee", false},
        {"\001Ann Lee", false},
        {"Ann Lee\a", false},
        {"Ann\xC2\x85Lee", false},
        {"Ann\xE2\x80\xA8Lee", false, true},
        {"Ann\xE2\x80\xA9Lee", false, true},
        {"Ann Lee\xE2\x80\xAE", false, true},
        {"\xE2\x81\xA7" "Ann Lee\xE2\x81\xA9", false, true},
        {"Ann\xE2\x80\x8BLee", false, true},
        {"Zo\xC3\xAB L\xC3\xA9on", true},
        {"\xE5\xB1\xB1\xE7\x94\xB0 \xE5\xA4\xAA\xE9\x83\x8E", true},
        {"\xD7\x93\xD7\x9F \xD7\x9B\xD7\x94\xD7\x9F", true},
        {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA6", true},
    };
}

// What the box of `what` ("a team name") says of a name it refuses.
inline std::string RefusalOf(const NameAsTyped& typed, const std::string& what)
{
    return "Please enter " + what +
           (typed.hidden ? " without line or paragraph separators, direction controls or other invisible characters."
                         : " without control characters.");
}

// Names that draw nothing, as they may be typed or pasted, each short enough for the narrowest
// box: blanks of other kinds, Hangul fillers, the braille blank and what is not drawn (a joiner,
// a variation selector, a Mongolian separator, tag letters), alone or with plain blanks. Every
// box of a name takes them for no name.
inline std::vector<std::string> NoNames()
{
    return {
        "",
        "   ",
        "\xE3\x85\xA4",                                      // U+3164
        "\xE1\x85\x9F",                                      // U+115F
        "\xE1\x85\xA0",                                      // U+1160
        "\xEF\xBE\xA0",                                      // U+FFA0
        "\xE2\xA0\x80",                                      // U+2800
        "\xE3\x80\x80",                                      // U+3000
        "\xC2\xA0",                                          // U+00A0
        "\xE2\x80\x8D",                                      // U+200D
        "\xEF\xB8\x8F",                                      // U+FE0F
        "\xCD\x8F",                                          // U+034F
        "\xE1\xA0\x8E",                                      // U+180E
        "\xF3\xA0\x81\x81\xF3\xA0\x81\x82",                  // tag letters A and B
        " \xE3\x85\xA4 \xE2\xA0\x80\xC2\xA0",                // fillers between blanks
        "\xE2\x80\x82\xE2\x80\x8D\xEF\xB8\x8F\xE3\x80\x80",  // an en space, a joiner, a selector
    };
}
