/*
 * Measures UTF-8 text code point by code point and pads it by that measure, so table columns line
 * up where byte counts would not.
 */
#include "platform/TextColumns.h"

#include "platform/Letters.h"

namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

size_t ShownColumns(std::string_view text)
{
    size_t columns = 0;
    // CodePointAt sets `length` to the bytes it took, and that alone moves `i` on to the next
    // letter.
    for (size_t i = 0, length = 0; i < text.size(); i += length) {
        const char32_t c = CodePointAt(text, i, length);
        columns += IsCombiningMark(c) || c == kZeroWidthSpace ? 0 : IsWide(c) ? 2 : 1;
    }
    return columns;
}

std::string PadToColumns(std::string_view text, size_t columns)
{
    std::string padded(text);
    const size_t shown = ShownColumns(text);
    // The test also keeps the unsigned subtraction from wrapping: 7 columns asked for a text that
    // takes 9 adds no blanks.
    if (shown < columns)
        padded.append(columns - shown, ' ');
    return padded;
}
