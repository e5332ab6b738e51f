#pragma once
#include <array>
#include <cstring>
#include <string>
#include <string_view>

class CFileStream;

// Fixed-width fields of the league files. Writing: the value as decimal text (reals as
// "%10.2f"), blanks appended, the first `width` bytes kept (a UTF-8 text's letters whole), so
// every field is left-justified and cut to its width; a whole number too long for its field is written as the
// largest of its sign that fits (all nines), never cut to its first digits. Reading: `width` bytes (fewer at the end of the file)
// converted by the standard text-to-number rules: leading blanks skipped, conversion stops at
// the first character that is not part of the number, an all-blank field reads 0.
// Texts are written in UTF-8, but for a name whose letters all lie in Latin-1 and whose UTF-8
// form is longer than its field while its one-byte form fits (an earlier version's name): that
// keeps the one-byte form, so no letter is lost. A text field read that is not valid UTF-8 is
// such a form and reads as its UTF-8 text.

std::string IntField(long long value, int width);
std::string RealField(double value, int width = 10);
std::string TextField(std::string_view text, int width);

int ParseIntField(std::string_view bytes);
double ParseRealField(std::string_view bytes);
std::string ParseTextField(std::string_view bytes);  // trailing blanks removed
// A text without the blanks at both ends.
std::string TrimmedBothEnds(std::string_view text);

// The same on a stream at its current position.
void WriteIntField(CFileStream& file, long long value, int width);
void WriteRealField(CFileStream& file, double value, int width = 10);
void WriteTextField(CFileStream& file, std::string_view text, int width);
int ReadIntField(CFileStream& file, int width);
double ReadRealField(CFileStream& file, int width = 10);
std::string ReadTextField(CFileStream& file, int width);

// The same at an absolute offset.
void WriteIntFieldAt(CFileStream& file, long long offset, long long value, int width);
void WriteRealFieldAt(CFileStream& file, long long offset, double value, int width = 10);
void WriteTextFieldAt(CFileStream& file, long long offset, std::string_view text, int width);
int ReadIntFieldAt(CFileStream& file, long long offset, int width);
double ReadRealFieldAt(CFileStream& file, long long offset, int width = 10);
std::string ReadTextFieldAt(CFileStream& file, long long offset, int width);

// Field access inside a record already read into memory (offsets past the end read as blank).
int IntAt(std::string_view record, size_t offset, int width);
double RealAt(std::string_view record, size_t offset, int width = 10);
std::string TextAt(std::string_view record, size_t offset, int width);
void PutInt(std::string& record, size_t offset, long long value, int width);
void PutReal(std::string& record, size_t offset, double value, int width = 10);
void PutText(std::string& record, size_t offset, std::string_view text, int width);
// A count or a sum: held to what the field can show, 0 up to all nines, so a value too large
// is never cut to its leading digits.
void PutCount(std::string& record, size_t offset, long long value, int width);
long long LargestInField(int width);

// "00" to "99", two characters each: numbers written at every game are looked up by pairs of
// digits.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int v = 0; v < 100; ++v) {
        pairs[2 * v] = static_cast<char>('0' + v / 10);
        pairs[2 * v + 1] = static_cast<char>('0' + v % 10);
    }
    return pairs;
}();

// v (below 10000) in decimal at out, by pairs of digits; returns its end.
inline char* WriteDigitsBelow10000(char* out, unsigned v)
{
    const char* const high = &kDigitPairs[2 * (v / 100)];
    const char* const low = &kDigitPairs[2 * (v % 100)];
    if (v >= 1000)
        *out++ = high[0];
    if (v >= 100)
        *out++ = high[1];
    if (v >= 10)
        *out++ = low[0];
    *out++ = low[1];
    return out;
}

// A whole number 0 to 9999 in a field at least four wide, as every integer field writes it: its
// digits by pairs over blanks. False, with nothing written, for any other value or a narrower
// field. Inline: the logs write hundreds of such fields a game.
inline bool FillIntBelow10000(char* out, long long value, size_t width)
{
    constexpr size_t kPairedDigits = 4;
    if (value < 0 || value >= 10000 || width < kPairedDigits)
        return false;
    std::memcpy(out, "    ", kPairedDigits);
    std::memset(out + kPairedDigits, ' ', width - kPairedDigits);
    WriteDigitsBelow10000(out, static_cast<unsigned>(value));
    return true;
}
