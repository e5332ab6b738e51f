#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Letters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

TEST(Fields, ReadsByTheStandardConversion)
{
    struct Case {
        const char* bytes;
        int expected;
    };
    const Case cases[] = {
        {"  12", 12},
        {"12  ", 12},
        {"12ab", 12},
        {"-3  ", -3},
        {"    ", 0},
        {"", 0},
        {"ab12", 0},
        {"+7", 7},
        {"\t\n\v\f\r 5", 5},
        {"- 5", 0},
        {"--5", 0},
        {"-", 0},
        {"0x1A", 0},
        {"007", 7},
        {"1 2", 1},
        {"1-2", 1},
        {"999999999", 999999999},
        {"-999999999 ", -999999999},
        {"00000000000000000042", 42},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"99999999999999999999999", 2147483647},
        {"-99999999999999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIntField(c.bytes), c.expected) << '"' << c.bytes << '"';
        EXPECT_EQ(ParseIntField(c.bytes),
                  static_cast<int>(std::clamp<long>(std::strtol(c.bytes, nullptr, 10), INT_MIN, INT_MAX)))
            << '"' << c.bytes << '"';
    }
    // A zero byte ends the field; a field longer than any usual width reads whole.
    const char zeroEnded[] = {'1', '2', '\0', '3', '4'};
    EXPECT_EQ(ParseIntField(std::string_view(zeroEnded, sizeof zeroEnded)), 12);
    EXPECT_EQ(ParseIntField(std::string(100, ' ') + "-42"), -42);
}

TEST(Fields, WritesLeftJustifiedAndCut)
{
    EXPECT_EQ(IntField(-3, 4), "-3  ");
    EXPECT_EQ(TextField("Al", 16), "Al" + std::string(14, ' '));
    EXPECT_EQ(ParseTextField(TextField("Al", 16)), "Al");
    EXPECT_EQ(RealField(7.5), "      7.50");
    EXPECT_DOUBLE_EQ(ParseRealField(RealField(-12.25)), -12.25);
}

// A name of UTF-8 letters cut to its field keeps its letters whole, each with its marks: a letter
// cut in half would leave bytes that are no text, and the whole name would show as other letters,
// as would a letter without its mark. A text of one byte a letter (Latin-1), or one that has such
// a form, is cut at its width, and reads as UTF-8.
TEST(Fields, ACutKeepsTheLettersWhole)
{
    const struct {
        std::string text;
        int width;
        std::string kept;
    } cases[] = {
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2", 16,
         "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82"},  // Ivan Petrov: 8 letters of 11
        {"Zo\xC3\xAB Westhaven-Haugh", 3, "Zo\xC3\xAB"},                // whole in its one-byte form
        {"Li\xE6\x9D\x8E\xE6\x98\x8E", 6, "Li\xE6\x9D\x8E"},                    // a letter of three bytes
        {"Caf\xE9 Corvane Harriers", 4, "Caf\xC3\xA9"},                 // Latin-1
        {"Caf\xE9 Corvane Harriers", 3, "Caf"},
        {"Renee Lefebvree\xCC\x81", 16, "Renee Lefebvre"},
        {"Zoe\xCC\x88 Zoe\xCC\x88 Zoe\xCC\x88", 16, "Zoe\xCC\x88 Zoe\xCC\x88 Zo"},
        // A vowel sign of Devanagari or Thai goes with its base; an emoji family is kept whole.
        {"\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\xA8\xE0\xA4\xBF", 16,
         "\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\x85"},
        {"\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\xB4", 16,
         "\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\x81"},
        {"Ann \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 16, "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string field = TextField(c.text, c.width);
        ASSERT_EQ(field.size(), size_t(c.width));
        EXPECT_EQ(ParseTextField(field), c.kept);
        std::string record(20, '.');
        PutText(record, 2, c.text, c.width);
        EXPECT_EQ(record.substr(2, size_t(c.width)), field);
    }
}

// A figure too long for its field is held to the largest of its sign that fits: cut to its
// first digits, 100 games would read back as 10.
TEST(Fields, AFigureTooLongIsHeldNeverCut)
{
    const struct {
        long long value;
        int width;
        const char* field;
    } cases[] = {{100, 2, "99"},          {12345, 4, "9999"},    {99, 2, "99"},      {-12345, 4, "-999"},
                 {-5, 1, "0"},            {123456, 6, "123456"}, {1234567, 6, "999999"}};
    for (const auto& c : cases) {
        EXPECT_EQ(IntField(c.value, c.width), c.field) << c.value << " in " << c.width;
        std::string record(10, ' ');
        PutInt(record, 2, c.value, c.width);
        EXPECT_EQ(record.substr(2, static_cast<size_t>(c.width)), c.field) << c.value << " in " << c.width;
    }
}

TEST(FileStream, ModesKeepOrEmptyTheFile)
{
    TempDir dir;
    const std::string path = dir.File("x.dat");
    try {
        CFileStream missing(path, CFileStream::ModeRead);
        FAIL() << "a missing file must raise";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.Path(), path);
    }
    {
        CFileStream f(path, CFileStream::ModeCreate);
        f.Write(std::string(100, ' '));
        f.Close();
    }
    {
        CFileStream f(path, CFileStream::ModeWrite);
        WriteIntFieldAt(f, 10, 42, 4);
    }
    EXPECT_EQ(CFileStream::LengthOf(path), 100);
    {
        CFileStream f(path, CFileStream::ModeRead);
        EXPECT_EQ(ReadIntFieldAt(f, 10, 4), 42);
        f.Seek(98);
        EXPECT_EQ(f.Read(10).size(), 2u);  // short read at the end
        EXPECT_EQ(ReadIntFieldAt(f, 200, 4), 0);
    }
    {
        CFileStream f(path, CFileStream::ModeWrite);
        WriteIntFieldAt(f, 110, 7, 2);  // past the end: the gap becomes blanks
    }
    const std::string bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 112u);
    EXPECT_EQ(bytes.substr(100, 10), std::string(10, ' '));
    {
        CFileStream f(path, CFileStream::ModeCreate);
        f.Close();
    }
    EXPECT_EQ(CFileStream::LengthOf(path), 0);
}

// The encoders write in place; each must give the bytes of the plain way: the decimal text of
// the figure held to what the field shows, blanks appended, the rest of the record untouched.
TEST(Fields, PutWritesTheFieldsBytesAndNothingElse)
{
    auto plain = [](const std::string& text, int width) {
        std::string field = text + std::string(width > 0 ? static_cast<size_t>(width) : 0, ' ');
        return field.substr(0, width > 0 ? static_cast<size_t>(width) : 0);
    };
    const long long values[] = {0,
                                7,
                                9,
                                10,
                                -1,
                                -9,
                                -10,
                                99,
                                100,
                                999,
                                1000,
                                1234,
                                9999,
                                10000,
                                -999,
                                2147483647LL,
                                -2147483648LL,
                                9223372036854775807LL,
                                -9223372036854775807LL - 1};
    const int widths[] = {-2, 0, 1, 2, 3, 4, 16, 20, 25};
    for (long long v : values)
        for (int w : widths) {
            long long held = v;
            if (w > 0 && w < 19) {
                long long most = 1;
                for (int i = 0; i < w; ++i)
                    most *= 10;
                held = std::clamp(v, w > 1 ? -(most / 10 - 1) : 0LL, most - 1);
            }
            const std::string expected = plain(std::to_string(held), w);
            EXPECT_EQ(IntField(v, w), expected) << v << " in " << w;
            std::string record = "abcdefgh";
            PutInt(record, 3, v, w);
            const std::string around = std::string("abcdefgh").replace(3, expected.size(), expected);
            EXPECT_EQ(record, around) << v << " in " << w;
            std::string shorter = "ab";
            PutInt(shorter, 5, v, w);  // past the end: blanks up to the field
            EXPECT_EQ(shorter, "ab   " + expected) << v << " in " << w;
        }
    for (int w : widths) {
        std::string record(30, '.');
        PutText(record, 2, "Kites", w);
        const std::string expected = plain("Kites", w);
        EXPECT_EQ(record, std::string(30, '.').replace(2, expected.size(), expected)) << w;
    }
    // A text taken from the record itself, which grows to take the field.
    std::string record = "Kites of the north";
    PutText(record, 10, record, 30);
    EXPECT_EQ(record, "Kites of tKites of the north" + std::string(12, ' '));
}

// Only well-formed UTF-8 is taken as such: a broken, overlong or surrogate sequence, or one past
// U+10FFFF, is no UTF-8 text, and a file field holding one reads as Latin-1.
TEST(Letters, IsUtf8TakesOnlyWellFormedText)
{
    const struct {
        const char* bytes;
        bool utf8;
    } cases[] = {
        {"", true},
        {"Corvane Harriers", true},
        {"Zo\xC3\xAB", true},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", true},
        {"Li\xE6\x9D\x8E", true},
        {"\xED\x9F\xBF", true},        // U+D7FF, the last before the surrogates
        {"\xEE\x80\x80", true},        // U+E000, the first after them
        {"\xF0\x9F\x8F\x80", true},    // a letter of four bytes
        {"\xF4\x8F\xBF\xBF", true},    // U+10FFFF
        {"Caf\xE9", false},            // Latin-1
        {"\xC3", false},               // cut short
        {"\xC3(", false},              // no continuation
        {"\x80", false},               // a continuation alone
        {"\xC0\xAF", false},           // "/" in two bytes
        {"\xC1\xBF", false},           // overlong
        {"\xE0\x80\xAF", false},       // "/" in three bytes
        {"\xE0\x9F\xBF", false},       // U+07FF in three bytes
        {"\xF0\x80\x80\xAF", false},   // "/" in four bytes
        {"\xF0\x8F\xBF\xBF", false},   // U+FFFF in four bytes
        {"\xED\xA0\x80", false},       // the surrogate U+D800
        {"\xED\xBF\xBF", false},       // the surrogate U+DFFF
        {"\xF4\x90\x80\x80", false},   // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8);
        // What a file gives is the program's text either way.
        const std::string read = ParseTextField(c.bytes);
        EXPECT_TRUE(IsUtf8(read));
        EXPECT_EQ(read == c.bytes, c.utf8);
    }
}

// A league of an earlier version keeps names one byte a letter; they read as UTF-8. A name
// whose UTF-8 form is longer than its field and has a one-byte form keeps that form there, so
// it loses no letter however often it is saved, and a narrower field keeps the letters the
// earlier version kept; any other name read is written in UTF-8.
TEST(Fields, EarlierNamesReadInUtf8AndKeepEveryLetter)
{
    const std::string juergen = "J\xC3\xBCrgen M\xC3\xBCller-L\xC3\xB6";  // 16 letters, 19 bytes
    const std::string juergenLatin1 = "J\xFCrgen M\xFCller-L\xF6";
    const std::string nandu = "\xC3\xB1" "and\xC3\xBA Club";
    const std::string ivan = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9A\xD0\xB8\xD0\xBC";  // 15 bytes
    const struct {
        std::string text;  // as the program holds it, or as an earlier version gave it
        int width;
        std::string field;  // the field's bytes, blanks removed
        std::string read;
    } cases[] = {
        {juergen, 16, juergenLatin1, juergen},
        {juergenLatin1, 16, juergenLatin1, juergen},
        {juergen + "  ", 16, juergenLatin1, juergen},
        {juergen, 19, juergen, juergen},
        {"\xF1" "and\xFA Club", 16, "\xF1" "and\xFA Club", nandu},
        {nandu, 16, nandu, nandu},
        // Signs and blanks of Latin-1 beyond its letters have their one-byte form too.
        {"Corvane\xC2\xB7Harriers", 16, "Corvane\xB7Harriers", "Corvane\xC2\xB7Harriers"},
        {"Club N\xC2\xBA 7 Harrie", 16, "Club N\xBA 7 Harrie", "Club N\xC2\xBA 7 Harrie"},
        {"Corvane\xC2\xA0Harriers", 16, "Corvane\xA0Harriers", "Corvane\xC2\xA0Harriers"},
        {ivan, 16, ivan, ivan},
        // Too long in either form: as many letters as the earlier version kept (a team's name
        // in its saved games, found by them), and in UTF-8 where no one-byte form is.
        {juergen, 15, "J\xFCrgen M\xFCller-L", "J\xC3\xBCrgen M\xC3\xBCller-L"},
        {"Atl\xC3\xA9tico \xC3\x91" "and\xC3\xBA" "es Club", 16, "Atl\xE9tico \xD1" "and\xFA" "es",
         "Atl\xC3\xA9tico \xC3\x91" "and\xC3\xBA" "es"},
        {ivan + " Petrov", 16, ivan, ivan},
        // A one-byte form that would read as other UTF-8 letters is not taken.
        {"\xC3\x83\xC2\xA9tude Corvanes", 16, "\xC3\x83\xC2\xA9tude Corvane", "\xC3\x83\xC2\xA9tude Corvane"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
        const std::string field = TextField(c.text, c.width);
        ASSERT_EQ(field.size(), size_t(c.width));
        EXPECT_EQ(field.substr(0, field.find_last_not_of(' ') + 1), c.field);
        EXPECT_EQ(ParseTextField(field), c.read);
        std::string record(30, '.');
        PutText(record, 3, c.text, c.width);
        EXPECT_EQ(TextAt(record, 3, c.width), c.read);
        // Saved again as read, it keeps every letter it has.
        EXPECT_EQ(ParseTextField(TextField(c.read, c.width)), c.read);
    }
}
