#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 texts laid out in columns of a fixed-pitch font, as the printed tables are: a letter
// takes one column, whatever its bytes, an East Asian wide letter two, a combining mark none.

// The columns `text` takes.
size_t ShownColumns(std::string_view text);
// `text` followed by blanks up to `columns` columns (whole, when it takes more).
std::string PadToColumns(std::string_view text, size_t columns);
