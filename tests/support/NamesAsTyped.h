#pragma once
#include <string>
#include <vector>

// Names as a person may type or paste them into a box of a name, each short enough for the
// narrowest (16 bytes): a tab, a line break, SOH, BEL or a C1 character (NEL) that would part
// the row or field the name is kept in, and names of accented and of CJK letters, which a box
// takes.
struct NameAsTyped {
    std::string name;
    bool taken;
};

inline std::vector<NameAsTyped> NamesAsTyped()
{
    return {
        {"Ann\tLee", false},
        {"Ann\nLee", false},
        {"\001Ann Lee", false},
        {"Ann Lee\a", false},
        {"Ann\xC2\x85Lee", false},
        {"Zo\xC3\xAB L\xC3\xA9on", true},
        {"\xE5\xB1\xB1\xE7\x94\xB0 \xE5\xA4\xAA\xE9\x83\x8E", true},
    };
}
