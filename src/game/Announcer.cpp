#include "game/Announcer.h"

#include "game/AnnouncerPhrases.h"
#include "model/Random.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace announcer {

namespace {

// A real with one decimal, written at out (room for 64 characters); returns the end, or out
// when it does not fit. Rounded as printf rounds: to nearest, a tie to even, on the exact
// binary value. A double is m * 2^e with m below 2^53; below 2^50 (every figure the commentary
// quotes) 10 * m fits in 64 bits, so the rounding is done on integers, without the general
// conversion. Anything larger, infinite or not a number goes through to_chars.
char* WriteOneDecimal(char* out, double d)
{
    constexpr std::size_t kRoom = 64;
    if (!(std::fabs(d) < 0x1p50)) {
        const auto r = std::to_chars(out, out + kRoom, d, std::chars_format::fixed, 1);
        return r.ec == std::errc() ? r.ptr : out;
    }
    const auto bits = std::bit_cast<std::uint64_t>(d);
    constexpr int kFractionBits = 52;
    const int exponent = static_cast<int>(bits >> kFractionBits & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
    // d = m * 2^-shift; the shift is at least 3 here.
    const std::uint64_t m = exponent == 0 ? fraction : fraction | std::uint64_t{1} << kFractionBits;
    const int shift = exponent == 0 ? 1074 : 1075 - exponent;
    // Tenths, rounded: 10 * m is below 2^57, so a shift of 58 or more leaves less than a half.
    std::uint64_t tenths = 0;
    if (shift < 58) {
        const std::uint64_t scaled = 10 * m;
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        const std::uint64_t rest = scaled & ((half << 1) - 1);
        tenths = scaled >> shift;
        tenths += rest > half || (rest == half && (tenths & 1));
    }
    if (std::signbit(d))
        *out++ = '-';
    out = std::to_chars(out, out + kRoom - 3, tenths / 10).ptr;
    *out++ = '.';
    *out++ = static_cast<char>('0' + tenths % 10);
    return out;
}

// A number's text at out (room for kLongestNumber characters); returns the end. Not printf:
// the decimal point must not follow the user's locale.
constexpr std::size_t kLongestNumber = 64;
char* WriteNumber(char* out, const Args::Entry& e)
{
    if (e.kind == 'd')
        return std::to_chars(out, out + kLongestNumber, e.n).ptr;
    if (e.kind == 'f')
        return WriteOneDecimal(out, e.d);
    return out;
}

void AppendNumber(std::string& out, const Args::Entry& e)
{
    char buf[kLongestNumber];
    out.append(buf, static_cast<std::size_t>(WriteNumber(buf, e) - buf));
}

// The value of the argument under key; nothing when the call names no such argument. Names,
// the most frequent values, are appended here without a call.
inline void AppendValue(std::string& out, const Args& args, char key)
{
    const Args::Entry* e = args.Find(key);
    if (!e)
        return;
    if (e->kind == 's')
        out.append(e->text, e->length);
    else
        AppendNumber(out, *e);
}

}  // namespace

void Append(std::string& out, const char* text, const char* order, const Args& args)
{
    const char* p = text;
    while (*p) {
        const char* pct = std::strchr(p, '%');
        if (!pct) {
            out.append(p);
            return;
        }
        // Pointer and count, not an iterator pair: the pair goes through the general replace.
        out.append(p, static_cast<std::size_t>(pct - p));
        const int length = PlaceholderLength(pct);
        if (length == 0) {
            // Not a placeholder of ours: keep it as text ("%%" as one sign).
            out += '%';
            p = pct + (pct[1] == '%' ? 2 : 1);
            continue;
        }
        p = pct + length;
        if (*order)
            AppendValue(out, args, *order++);
    }
}

namespace {

// Copies n bytes inline: the pieces of a sentence are a few to a few dozen bytes, where the
// call to memcpy cost more than the copy. Moves of 16, 8 or 4 bytes from both ends, meeting or
// overlapping in the middle, so nothing is read or written past the n bytes. No loop: the
// compiler turns one back into the call.
inline char* CopyShort(char* to, const char* from, std::size_t n)
{
    if (n >= 16) {
        if (n > 64) {
            std::memcpy(to, from, n);
        } else if (n > 32) {
            std::memcpy(to, from, 16);
            std::memcpy(to + 16, from + 16, 16);
            std::memcpy(to + n - 32, from + n - 32, 16);
            std::memcpy(to + n - 16, from + n - 16, 16);
        } else {
            std::memcpy(to, from, 16);
            std::memcpy(to + n - 16, from + n - 16, 16);
        }
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
    return to + n;
}

}  // namespace

// The sentence is put together on the stack and appended to the caller's text at once:
// appending each piece to the string cost a capacity check, a length update and a call to
// memcpy every time.
void Append(std::string& out, const char* text, const Pieces& pieces, const Args& args)
{
    constexpr std::size_t kRoom = 512;
    std::size_t longest = args.TextLength() + pieces.holes * kLongestNumber;
    for (const std::uint16_t length : pieces.text)
        longest += length;
    if (longest > kRoom) [[unlikely]] {
        // A very long name: scanned, appended piece by piece. The letters stop at the first hole
        // that takes no argument.
        char order[Pieces::kMaxHoles + 1] = {};
        std::copy(std::begin(pieces.order), std::end(pieces.order), order);
        Append(out, text, order, args);
        return;
    }
    char sentence[kRoom];
    char* at = sentence;
    const int holes = pieces.holes;
    for (int i = 0; i < holes; ++i) {
        const std::size_t length = pieces.text[i];
        const int hole = pieces.hole[i];
        const char key = pieces.order[i];
        at = CopyShort(at, text, length);
        text += length + hole;
        if (const Args::Entry* e = args.Find(key))
            at = e->kind == 's' ? CopyShort(at, e->text, e->length) : WriteNumber(at, *e);
    }
    at = CopyShort(at, text, pieces.text[holes]);
    out.append(sentence, static_cast<std::size_t>(at - sentence));
}

namespace {

// The opening tap, by a private draw x.
constexpr Table kJumpBall({
    {OC(kLow, 0.25), "%s get the tip.\nIt's Controlled by %s.\n", "tp"},
    {OC(0.25, 0.5), "%s won the tip.\nIt's Controlled by %s.\n", "tp"},
    {OC(0.5, 0.75), "%s with control of the tip.\nIt's Controlled by %s.\n", "tp"},
    {OC(0.75, kHigh), "%s with control of the jump ball.\nIt's Controlled by %s.\n", "tp"},
});

}  // namespace

void ListCoreRows(std::vector<RowInfo>& out) { ANNOUNCER_ROWS(out, kJumpBall); }

}  // namespace announcer

using namespace announcer;

CAnnouncer::CAnnouncer() { Redraw(3); }

std::string CAnnouncer::LastName(const std::string& fullName)
{
    const auto blank = fullName.find(' ');
    return blank == std::string::npos ? fullName : fullName.substr(blank + 1);
}

void CAnnouncer::DescribeJumpBall(std::string& out)
{
    const double x = RandomReal(1.0);
    Append(out, Pick(kJumpBall, x), Args().Str('t', m_strTeam).Str('p', m_strPlayer));
}
