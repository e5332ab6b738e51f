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
    std::string place;    // the refused character and where it stands, as the refusal says it
};

inline std::vector<NameAsTyped> NamesAsTyped()
{
    return {
        {"Ann\tLee", false, false, "U+0009 <control>, after \"Ann\""},
        {"Ann\nLee", false, false, "U+000A <control>, after \"Ann\""},
        {"\001Ann Lee", false, false, "U+0001 <control>, at the start"},
        {"Ann Lee\a", false, false, "U+0007 <control>, after \"Ann Lee\""},
        {"Ann\xC2\x85Lee", false, false, "U+0085 <control>, after \"Ann\""},
        {"Ann\xE2\x80\xA8Lee", false, true, "U+2028 LINE SEPARATOR, after \"Ann\""},
        {"Ann\xE2\x80\xA9Lee", false, true, "U+2029 PARAGRAPH SEPARATOR, after \"Ann\""},
        {"Ann Lee\xE2\x80\xAE", false, true, "U+202E RIGHT-TO-LEFT OVERRIDE, after \"Ann Lee\""},
        {"\xE2\x81\xA7" "Ann Lee\xE2\x81\xA9", false, true, "U+2067 RIGHT-TO-LEFT ISOLATE, at the start"},
        {"Ann\xE2\x80\x8BLee", false, true, "U+200B ZERO WIDTH SPACE, after \"Ann\""},
        {"Zo\xC3\xAB L\xC3\xA9on", true, false, ""},
        {"\xE5\xB1\xB1\xE7\x94\xB0 \xE5\xA4\xAA\xE9\x83\x8E", true, false, ""},
        {"\xD7\x93\xD7\x9F \xD7\x9B\xD7\x94\xD7\x9F", true, false, ""},
        {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA6", true, false, ""},
    };
}

// What the box of `what` ("a team name") says of a name it refuses.
inline std::string RefusalOf(const NameAsTyped& typed, const std::string& what)
{
    return "Please enter " + what +
           (typed.hidden ? " without line or paragraph separators, direction controls or other invisible characters"
                         : " without control characters") +
           ": this one holds " + typed.place + ".";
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
