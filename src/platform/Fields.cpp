#include "platform/Fields.h"

#include "platform/FileStream.h"
#include "platform/Format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

std::string Fit(std::string text, int width)
{
    const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
    text.resize(w, ' ');
    return text;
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
    // Hot in every league save: to_chars instead of printf.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Fit(std::string(digits, end), width);
}

std::string RealField(double value, int width) { return Fit(Format("%10.2f", value), width); }

std::string TextField(std::string_view text, int width) { return Fit(std::string(text), width); }

int ParseIntField(std::string_view bytes)
{
    // Every field of every league file passes here: read in place as strtol reads a decimal
    // number (white space, a sign, the digits up to the first other byte), a figure past the
    // int range held to its end.
    const std::string_view field = bytes.substr(0, bytes.find('\0'));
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
    return text;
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
void Put(std::string& record, size_t offset, const std::string& field)
{
    if (record.size() < offset + field.size())
        record.resize(offset + field.size(), ' ');
    record.replace(offset, field.size(), field);
}
}  // namespace

void PutInt(std::string& record, size_t offset, long long value, int width)
{
    Put(record, offset, IntField(value, width));
}
void PutReal(std::string& record, size_t offset, double value, int width)
{
    Put(record, offset, RealField(value, width));
}
void PutText(std::string& record, size_t offset, std::string_view text, int width)
{
    Put(record, offset, TextField(text, width));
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
