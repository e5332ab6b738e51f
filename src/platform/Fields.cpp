#include "platform/Fields.h"

#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Letters.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

size_t WidthOf(int width) { return width > 0 ? static_cast<size_t>(width) : 0; }

void FillWith(char* out, std::string_view text, size_t width)
{
    const size_t n = WholeLettersIn(text, width);
    if (n > 0)
        std::memmove(out, text.data(), n);
    std::memset(out + n, ' ', width - n);
}

// A text the UTF-8 form of which the field cannot hold whole. A name of an earlier league kept
// one byte a letter may take more bytes in UTF-8 than its field has: it keeps that form there
// (which the reader takes as Latin-1) rather than lose its last letters, and a field narrower
// than the name holds as many of its letters as the earlier version's did, so that what that
// version kept (a team's name in its saved games) is still found. Any other text is cut before
// its first letter that does not fit.
[[gnu::noinline]] void FillLonger(char* out, std::string_view utf8, size_t width)
{
    // Blanks at its end are the field's own.
    utf8 = utf8.substr(0, utf8.find_last_not_of(' ') + 1);
    std::string latin1;
    if (utf8.size() > width && Latin1Form(utf8, latin1)) {
        latin1.resize(std::min(latin1.size(), width));
        // Bytes that would read back as UTF-8 would read as other letters.
        if (!IsUtf8(latin1))
            return FillWith(out, latin1, width);
    }
    FillWith(out, utf8, width);
}

// The field's bytes at out[0, width): the text's first bytes, blanks after them. A letter that
// would not fit whole is left out, so the field reads back as a text of whole letters. Bytes that
// are no UTF-8 are already a file's one-byte form and go as they are.
void Fill(char* out, std::string_view text, size_t width)
{
    if (text.size() > width && HasWideLetters(text)) [[unlikely]]
        return FillLonger(out, text, width);
    FillWith(out, text, width);
}

long long Power10(size_t digits)
{
    long long p = 1;
    for (size_t i = 0; i < std::min<size_t>(digits, 18); ++i)
        p *= 10;
    return p;
}

// A field's digits that take the general conversion (a sign, more than four digits, a field
// too narrow), byte by byte: a field is a few bytes wide. Kept apart so the common path below
// stays light. A figure too long for its field is held to the largest of its sign that fits:
// cut to its first digits it would read back as another, smaller number.
[[gnu::noinline]] void FillConvertedInt(char* out, long long value, size_t width)
{
    if (width == 0)
        return;
    if (width < 19) {
        const long long most = Power10(width) - 1;
        const long long least = width > 1 ? -(Power10(width - 1) - 1) : 0;
        value = std::clamp(value, least, most);
    }
    char digits[24];
    const auto n = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    for (size_t i = 0; i < width; ++i)
        out[i] = i < n ? digits[i] : ' ';
}

// Every integer field is written here. The logs' and records' fields are four wide or more and
// mostly hold small counts: those take the digit pairs.
void FillInt(char* out, long long value, size_t width)
{
    if (!FillIntBelow10000(out, value, width))
        FillConvertedInt(out, value, width);
}

std::string Fit(std::string_view text, int width)
{
    std::string field(WidthOf(width), ' ');
    Fill(field.data(), text, field.size());
    return field;
}

std::string_view Slice(std::string_view record, size_t offset, int width)
{
    if (offset >= record.size() || width <= 0)
        return {};
    return record.substr(offset, static_cast<size_t>(width));
}

}  // namespace

std::string IntField(long long value, int width)
{
    std::string field(WidthOf(width), ' ');
    FillInt(field.data(), value, field.size());
    return field;
}

std::string RealField(double value, int width) { return Fit(Format("%10.2f", value), width); }

std::string TextField(std::string_view text, int width) { return Fit(text, width); }

int ParseIntField(std::string_view field)
{
    // Every field of every league file passes here: read in place as strtol reads a decimal
    // number (white space, a sign, the digits up to the first other byte), a figure past the
    // int range held to its end. A zero byte ends the text as it ends strtol's string: it is no
    // blank, sign or digit, so the reading stops there without a search for it.
    size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r')))
        ++i;
    const bool negative = i < field.size() && field[i] == '-';
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        ++i;
    constexpr long long kPastInt = 1LL << 32;  // any magnitude beyond the range; no overflow on the way
    long long magnitude = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (field[i] - '0'), kPastInt);
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double ParseRealField(std::string_view bytes)
{
    const std::string text(bytes.substr(0, bytes.find('\0')));
    return std::strtod(text.c_str(), nullptr);
}

std::string ParseTextField(std::string_view bytes)
{
    std::string text(bytes.substr(0, bytes.find('\0')));
    const size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    MakeUtf8(text);
    // The fields of texts hold names: a name with a number in it is drawn whole.
    KnowName(text);
    return text;
}

std::string TrimmedBothEnds(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void WriteIntField(CFileStream& file, long long value, int width) { file.Write(IntField(value, width)); }
void WriteRealField(CFileStream& file, double value, int width) { file.Write(RealField(value, width)); }
void WriteTextField(CFileStream& file, std::string_view text, int width) { file.Write(TextField(text, width)); }
int ReadIntField(CFileStream& file, int width) { return ParseIntField(file.Read(static_cast<size_t>(width))); }
double ReadRealField(CFileStream& file, int width) { return ParseRealField(file.Read(static_cast<size_t>(width))); }
std::string ReadTextField(CFileStream& file, int width)
{
    return ParseTextField(file.Read(static_cast<size_t>(width)));
}

void WriteIntFieldAt(CFileStream& file, long long offset, long long value, int width)
{
    file.Seek(offset);
    WriteIntField(file, value, width);
}
void WriteRealFieldAt(CFileStream& file, long long offset, double value, int width)
{
    file.Seek(offset);
    WriteRealField(file, value, width);
}
void WriteTextFieldAt(CFileStream& file, long long offset, std::string_view text, int width)
{
    file.Seek(offset);
    WriteTextField(file, text, width);
}
int ReadIntFieldAt(CFileStream& file, long long offset, int width)
{
    file.Seek(offset);
    return ReadIntField(file, width);
}
double ReadRealFieldAt(CFileStream& file, long long offset, int width)
{
    file.Seek(offset);
    return ReadRealField(file, width);
}
std::string ReadTextFieldAt(CFileStream& file, long long offset, int width)
{
    file.Seek(offset);
    return ReadTextField(file, width);
}

int IntAt(std::string_view record, size_t offset, int width) { return ParseIntField(Slice(record, offset, width)); }
double RealAt(std::string_view record, size_t offset, int width)
{
    return ParseRealField(Slice(record, offset, width));
}
std::string TextAt(std::string_view record, size_t offset, int width)
{
    return ParseTextField(Slice(record, offset, width));
}

namespace {
// Records are mostly made to their full size before their fields are put: growing is apart, so
// the put itself stays light.
[[gnu::noinline]] void GrowWithBlanks(std::string& record, size_t size) { record.resize(size, ' '); }

// The record's bytes of a field at offset, the record grown with blanks to reach them.
char* FieldIn(std::string& record, size_t offset, size_t width)
{
    if (record.size() < offset + width) [[unlikely]]
        GrowWithBlanks(record, offset + width);
    return record.data() + offset;
}
}  // namespace

void PutInt(std::string& record, size_t offset, long long value, int width)
{
    const size_t w = WidthOf(width);
    FillInt(FieldIn(record, offset, w), value, w);
}
void PutReal(std::string& record, size_t offset, double value, int width)
{
    const size_t w = WidthOf(width);
    Fill(FieldIn(record, offset, w), Format("%10.2f", value), w);
}
void PutText(std::string& record, size_t offset, std::string_view text, int width)
{
    const size_t w = WidthOf(width);
    if (record.size() >= offset + w) {
        Fill(record.data() + offset, text, w);
        return;
    }
    // Growing the record could move text that lies in it: then from a copy.
    const std::string copy(text);
    Fill(FieldIn(record, offset, w), copy, w);
}

long long LargestInField(int width)
{
    long long most = 1;
    for (int i = 0; i < std::clamp(width, 0, 18); ++i)
        most *= 10;
    return most - 1;
}

void PutCount(std::string& record, size_t offset, long long value, int width)
{
    PutInt(record, offset, std::clamp(value, 0LL, LargestInField(width)), width);
}
