#include "platform/Format.h"

#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string_view>

namespace {

std::string Print(const char* fmt, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n));
        std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    }
    return out;
}

// One conversion ("%-6.1f") with its starred width and precision, if any, before `value`.
template <class T>
std::string PrintOne(const std::string& conversion, const int* stars, int starCount, T value)
{
    const char* f = conversion.c_str();
    char buffer[512];
    int n = 0;
    switch (starCount) {
    case 0: n = std::snprintf(buffer, sizeof buffer, f, value); break;
    case 1: n = std::snprintf(buffer, sizeof buffer, f, stars[0], value); break;
    default: n = std::snprintf(buffer, sizeof buffer, f, stars[0], stars[1], value); break;
    }
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n), '\0');
    switch (starCount) {
    case 0: std::snprintf(out.data(), out.size() + 1, f, value); break;
    case 1: std::snprintf(out.data(), out.size() + 1, f, stars[0], value); break;
    default: std::snprintf(out.data(), out.size() + 1, f, stars[0], stars[1], value); break;
    }
    return out;
}

// A real printed as a negative number none of whose digits is above zero ("-0.0", "-0", " -0.00e+00").
bool NegativeZero(std::string_view printed)
{
    const size_t minus = printed.find('-');
    if (minus == std::string_view::npos)
        return false;
    const std::string_view mantissa = printed.substr(minus, printed.find_first_of("eEpP", minus) - minus);
    return mantissa.find_first_of("123456789abcdefABCDEF") == std::string_view::npos;
}

template <class Real>
std::string PrintReal(const std::string& conversion, const int* stars, int starCount, Real value)
{
    std::string out = PrintOne(conversion, stars, starCount, value);
    // A figure that rounds to zero reads 0, whichever side of it the value lay.
    if (std::signbit(value) && std::isfinite(value) && NegativeZero(out))
        out = PrintOne(conversion, stars, starCount, -value);
    return out;
}

// An integer conversion, its argument taken as the type its length modifier names: signed or
// unsigned as `Long`, `Max` and `Size` are.
template <class LongLong, class Long, class Max, class Size, class Int>
std::string PrintInteger(const std::string& conversion, const std::string& length, const int* stars, int starCount,
                         va_list* args)
{
    if (length == "ll" || length == "q")
        return PrintOne(conversion, stars, starCount, va_arg(*args, LongLong));
    if (length == "l")
        return PrintOne(conversion, stars, starCount, va_arg(*args, Long));
    if (length == "j")
        return PrintOne(conversion, stars, starCount, va_arg(*args, Max));
    if (length == "z" || length == "t")
        return PrintOne(conversion, stars, starCount, va_arg(*args, Size));
    return PrintOne(conversion, stars, starCount, va_arg(*args, Int));
}

// The whole text printed conversion by conversion, each real's sign looked at on its own.
std::string PrintPieces(const char* fmt, va_list list)
{
    // A list of its own, which the conversions' printers take from in turn.
    va_list args;
    va_copy(args, list);
    std::string out;
    const char* p = fmt;
    while (*p) {
        if (*p != '%') {
            const char* next = std::strchr(p, '%');
            const size_t length = next ? static_cast<size_t>(next - p) : std::strlen(p);
            out.append(p, length);
            p += length;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        int stars[2] = {};
        int starCount = 0;
        while (*p && std::strchr("-+ #0'", *p))
            ++p;
        // The width, then the precision: digits, or a star taking its number from the list.
        const auto skipNumber = [&] {
            if (*p == '*') {
                stars[starCount++] = va_arg(args, int);
                ++p;
            }
            while (*p >= '0' && *p <= '9')
                ++p;
        };
        skipNumber();
        if (*p == '.') {
            ++p;
            skipNumber();
        }
        std::string length;
        while (*p && std::strchr("hlLqjzt", *p))
            length += *p++;
        const char kind = *p;
        if (!kind)
            break;
        ++p;
        const std::string conversion(start, static_cast<size_t>(p - start));
        const bool wide = length == "l" || length == "ll" || length == "q";
        switch (kind) {
        case 'd':
        case 'i':
            out += PrintInteger<long long, long, intmax_t, ptrdiff_t, int>(conversion, length, stars, starCount, &args);
            break;
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            out += PrintInteger<unsigned long long, unsigned long, uintmax_t, size_t, unsigned>(conversion, length,
                                                                                               stars, starCount, &args);
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (length == "L")
                out += PrintReal(conversion, stars, starCount, va_arg(args, long double));
            else
                out += PrintReal(conversion, stars, starCount, va_arg(args, double));
            break;
        case 'c':
            if (wide)
                out += PrintOne(conversion, stars, starCount, va_arg(args, wint_t));
            else
                out += PrintOne(conversion, stars, starCount, va_arg(args, int));
            break;
        case 's':
            if (wide)
                out += PrintOne(conversion, stars, starCount, va_arg(args, const wchar_t*));
            else
                out += PrintOne(conversion, stars, starCount, va_arg(args, const char*));
            break;
        case 'p': out += PrintOne(conversion, stars, starCount, va_arg(args, void*)); break;
        case 'n': (void)va_arg(args, void*); break;  // counts nothing here
        default: out += conversion; break;
        }
    }
    va_end(args);
    return out;
}

}  // namespace

std::string Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string out = Print(fmt, args);
    va_end(args);
    // Only a text with "-0" in it can hold a negative zero: the others need no second look.
    if (out.find("-0") != std::string::npos) {
        va_start(args, fmt);
        out = PrintPieces(fmt, args);
        va_end(args);
    }
    return out;
}
