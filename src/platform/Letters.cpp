#include "platform/Letters.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace {
bool Follows(unsigned char c) { return (c & 0xC0) == 0x80; }

// Whether a letter of a UTF-8 text starts at `at`: not within a letter's bytes, nor at a mark
// that belongs to the letter before it.
bool StartsLetter(std::string_view utf8, size_t at)
{
    if (at == 0 || at >= utf8.size())
        return true;
    const unsigned char c = static_cast<unsigned char>(utf8[at]);
    if (c < 0x80)
        return true;
    size_t length = 0;
    return !Follows(c) && !IsCombiningMark(CodePointAt(utf8, at, length));
}
}  // namespace

bool IsUtf8(std::string_view text)
{
    const size_t n = text.size();
    // Every field of a league file is read through here, and nearly all are plain ASCII: eight
    // bytes at a time until a byte of a wider letter.
    size_t i = 0;
    for (uint64_t word = 0; i + sizeof word <= n; i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        const size_t follow = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
        if (follow == 0 || n - i <= follow)
            return false;
        for (size_t k = 1; k <= follow; ++k)
            if (!Follows(static_cast<unsigned char>(text[i + k])))
                return false;
        // Overlong forms, surrogates and code points past U+10FFFF.
        const unsigned char d = static_cast<unsigned char>(text[i + 1]);
        if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d > 0x8F))
            return false;
        i += follow + 1;
    }
    return true;
}

bool HasWideLetters(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return IsUtf8(text);
    return false;
}

bool IsCombiningMark(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

char32_t CodePointAt(std::string_view utf8, size_t at, size_t& length)
{
    const unsigned char lead = static_cast<unsigned char>(utf8[at]);
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length && at + k < utf8.size() && Follows(static_cast<unsigned char>(utf8[at + k])); ++k)
        c = (c << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
    return c;
}

size_t WholeLettersIn(std::string_view text, size_t bytes)
{
    if (bytes >= text.size())
        return text.size();
    // A cut in front of plain ASCII splits nothing: the fields' writer passes here for every text.
    if (static_cast<unsigned char>(text[bytes]) < 0x80 || !IsUtf8(text))
        return bytes;
    while (!StartsLetter(text, bytes))
        --bytes;
    return bytes;
}

bool HasControlCharacters(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return true;
        // U+0080 to U+009F
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
            Follows(static_cast<unsigned char>(text[i + 1])))
            return true;
    }
    return false;
}

std::string AsUtf8(std::string_view text)
{
    if (IsUtf8(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void MakeUtf8(std::string& text)
{
    if (!IsUtf8(text))
        text = AsUtf8(text);
}

bool Latin1Form(std::string_view utf8, std::string& latin1)
{
    if (!IsUtf8(utf8))
        return false;
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c == 0xC2 || c == 0xC3) {
            // A valid text has the continuation byte.
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            return false;
        }
    }
    latin1 = std::move(out);
    return true;
}

std::string WithCutMark(std::string_view head)
{
    std::string out;
    out.reserve(head.size() + kCutMark.size());
    out += head;
    out += kCutMark;
    return out;
}
