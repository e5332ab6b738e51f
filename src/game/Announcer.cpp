#include "game/Announcer.h"

#include "game/AnnouncerPhrases.h"
#include "model/Random.h"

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

// A number's text; not printf: the decimal point must not follow the user's locale.
void AppendNumber(std::string& out, const Args::Entry& e)
{
    char buf[64];
    if (e.kind == 'd') {
        const auto r = std::to_chars(buf, buf + sizeof buf, e.n);
        out.append(buf, static_cast<std::size_t>(r.ptr - buf));
    } else if (e.kind == 'f') {
        out.append(buf, static_cast<std::size_t>(WriteOneDecimal(buf, e.d) - buf));
    }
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

void Append(std::string& out, const char* text, const Pieces& pieces, const Args& args)
{
    for (int i = 0; i < pieces.holes; ++i) {
        if (pieces.text[i] > 0)
            out.append(text, pieces.text[i]);
        text += pieces.text[i] + pieces.hole[i];
        if (pieces.order[i])
            AppendValue(out, args, pieces.order[i]);
    }
    if (pieces.text[pieces.holes] > 0)
        out.append(text, pieces.text[pieces.holes]);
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
