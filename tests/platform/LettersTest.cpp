#include "platform/Letters.h"

#include "support/NamesAsTyped.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// One line of Unicode's test of the breaks (÷ a break, × none, code points in hex): the walk
// starts a letter where it breaks, and every cut keeps the letters before the last break in
// it, the fast ways for plain ASCII included.
void ExpectUnicodesBreaks(const std::string& line)
{
    std::istringstream words(line);
    std::string text;
    std::vector<size_t> breaks;
    std::vector<bool> starts;
    for (std::string word; words >> word;) {
        if (word == "\xC3\xB7") {
            breaks.push_back(text.size());
        } else if (word != "\xC3\x97") {
            const char32_t c = static_cast<char32_t>(std::stoul(word, nullptr, 16));
            starts.push_back(!breaks.empty() && breaks.back() == text.size());
            text += Utf8Of(c);
        }
    }
    SCOPED_TRACE(line);
    LetterStarts walk;
    size_t at = 0;
    for (size_t i = 0, length = 0; at < text.size(); at += length, ++i) {
        const char32_t c = CodePointAt(text, at, length);
        EXPECT_EQ(walk.Next(c), starts[i]) << "at code point " << i;
    }
    for (size_t bytes = 0; bytes <= text.size(); ++bytes) {
        size_t expected = 0;
        for (size_t b : breaks)
            if (b <= bytes)
                expected = b;
        EXPECT_EQ(WholeLettersIn(text, bytes), expected) << "at byte " << bytes;
    }
}

// A cut of a text at `bytes` keeps `kept` of them.
struct Cut {
    const char* what;
    std::string text;
    size_t bytes;
    size_t kept;
};

void ExpectCuts(std::initializer_list<Cut> cuts)
{
    for (const Cut& c : cuts) {
        SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(c.bytes));
        EXPECT_EQ(WholeLettersIn(c.text, c.bytes), c.kept);
    }
}

}  // namespace

// A cut keeps a letter whole and with the combining marks after it, however many; a text that
// is no UTF-8 (a file's one-byte form) is cut at its bytes.
TEST(Letters, ACutKeepsALetterWithItsMarks)
{
    const struct {
        std::string text;
        size_t bytes;
        size_t kept;
    } cases[] = {
        {"Corvane", 3, 3},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", 3, 2},
        {"Renee Lefebvree\xCC\x81", 16, 14},
        {"Renee Lefebvree\xCC\x81", 15, 14},
        {"Renee Lefebvree\xCC\x81", 17, 17},
        {"e\xCC\x82\xCC\x81x", 3, 0},
        {"e\xCC\x82\xCC\x81x", 5, 5},
        {"\xE6\x9D\x8E\xE2\x83\x9D!", 4, 0},  // a letter in a combining circle
        {"a\xEF\xB8\xA0" "b", 2, 0},
        {"Caf\xE9\xB7x", 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.bytes));
        EXPECT_EQ(WholeLettersIn(c.text, c.bytes), c.kept);
    }
}

// A letter as a reader sees it stays whole at every cut, whatever its script: a vowel sign of
// Devanagari or Thai, the double marks U+0361..U+036F and the supplement U+1DC0..U+1DFF, a
// Cyrillic stress mark, the points of Hebrew, Arabic and Syriac (two-byte letters and marks whose
// lead bytes run D0 to DF), an emoji family joined by U+200D, a flag, a Hangul syllable of jamo.
TEST(Letters, ACutFallsBetweenLettersAsAReaderSeesThem)
{
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    ExpectCuts({
        {"Devanagari vowel sign", "\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\x85\xE0\xA4\xA8\xE0\xA4\xBF", 16, 12},
        {"Devanagari conjunct", "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7", 6, 0},
        {"Thai vowel sign", "\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\xB4", 16, 12},
        {"Thai sara am", "\xE0\xB8\x81\xE0\xB8\xB3", 3, 0},
        {"double inverted breve", "oo\xCD\xA1" "ox", 3, 1},
        {"mark U+036F", "ab\xCD\xAF", 3, 1},
        {"mark supplement", "ab\xE1\xB7\x80" "c", 4, 1},
        {"mark supplement end", "ab\xE1\xB7\xBF", 4, 1},
        {"Cyrillic stress", "\xD0\x98\xD0\xB2\xD0\xB0\xCC\x81\xD0\xBD", 5, 4},
        {"Hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", 5, 4},
        {"Hebrew point", "\xD7\xA9\xD6\xB8\xD7\x9C", 3, 0},
        {"Arabic", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", 7, 6},
        {"Arabic fatha", "\xD8\xB3\xD9\x8E\xD9\x84", 3, 0},
        {"Syriac", "\xDC\x90\xDC\x92\xDC\x93", 3, 2},
        {"Syriac mark", "\xDC\x90\xDC\xB0\xDC\x92", 3, 0},
        {"NKo", "\xDF\x8A\xDF\x8B", 3, 2},
        {"emoji family", "ab" + family, 16, 2},
        {"emoji family whole", "ab" + family, 20, 20},
        {"flags", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 12, 8},
        {"Hangul jamo", "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8" "a", 6, 0},
        // The syllables are told by arithmetic up to the last, U+D7A3, which takes a final jamo;
        // U+D7A4 is none.
        {"last Hangul syllable", "\xED\x9E\xA3\xE1\x86\xA8", 3, 0},
        {"past the Hangul syllables", "\xED\x9E\xA4\xE1\x86\xA8", 3, 3},
        {"skin tone", "a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 7, 1},
        {"number sign before digits", "\xD8\x80" "12", 2, 0},
        {"CR LF", "a\r\nb", 2, 1},
        {"ASCII", "ab cd", 3, 3},
    });
}

// A conjunct of a virama between consonants is one letter (Unicode 15.1's rule GB9c), however
// far from the text's start the cut falls: the names that were cut inside one.
TEST(Letters, ACutKeepsAConjunctWhole)
{
    const std::string hindi = "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80";  // हिन्दी
    const std::string stri = "\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0\xE0\xA5\x80";  // स्त्री
    const std::string a = "\xE0\xA4\x85", ka = "\xE0\xA4\x95", virama = "\xE0\xA5\x8D", ssa = "\xE0\xA4\xB7";
    const std::string kshatriya =
        a + a + a + ka + virama + ssa + "\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0\xE0\xA4\xBF\xE0\xA4\xAF";
    const std::string zwj = "\xE2\x80\x8D";
    ExpectCuts({
        {"two words and a half in a team box", hindi + hindi + stri, 32, 24},
        {"a player box", kshatriya, 16, 9},
        {"joined by ZWJ", a + ka + virama + zwj + ssa, 12, 3},
        {"a conjunct of three", stri, 15, 0},
        {"after a whole conjunct", hindi + "a", 18, 18},
    });
}

// Unicode's own test of the breaks, with every cut that each of its texts allows.
TEST(Letters, TheBreaksAreUnicodes)
{
    std::ifstream file(std::string(KOR_SOURCE_DIR) + "/tests/platform/GraphemeBreakTest.txt");
    ASSERT_TRUE(file.good());
    int cases = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        ExpectUnicodesBreaks(line);
        ++cases;
    }
    EXPECT_GT(cases, 600);
}

// The conjuncts of Unicode 15.1's test of the breaks (GB9c), which the 15.0 test above lacks,
// with a conjunct of each of the other five scripts of the rule and where it does not join: a
// virama before no consonant, or after none, and Tamil, which writes its conjuncts otherwise.
TEST(Letters, TheConjunctBreaksAreUnicode151s)
{
    const char* const lines[] = {
        "\xC3\xB7 0915 \xC3\xB7 0924 \xC3\xB7",
        "\xC3\xB7 0915 \xC3\x97 094D \xC3\x97 0924 \xC3\xB7",
        "\xC3\xB7 0915 \xC3\x97 094D \xC3\x97 094D \xC3\x97 0924 \xC3\xB7",
        "\xC3\xB7 0915 \xC3\x97 094D \xC3\x97 200D \xC3\x97 0924 \xC3\xB7",
        "\xC3\xB7 0915 \xC3\x97 093C \xC3\x97 200D \xC3\x97 094D \xC3\x97 0924 \xC3\xB7",
        "\xC3\xB7 0915 \xC3\x97 093C \xC3\x97 094D \xC3\x97 200D \xC3\x97 0924 \xC3\xB7",
        "\xC3\xB7 0915 \xC3\x97 094D \xC3\x97 0924 \xC3\x97 094D \xC3\x97 092F \xC3\xB7",
        "\xC3\xB7 0915 \xC3\x97 094D \xC3\xB7 0061 \xC3\xB7",
        "\xC3\xB7 0061 \xC3\x97 094D \xC3\xB7 0924 \xC3\xB7",
        "\xC3\xB7 003F \xC3\x97 094D \xC3\xB7 0924 \xC3\xB7",
        "\xC3\xB7 0995 \xC3\x97 09CD \xC3\x97 09B7 \xC3\xB7",  // Bengali
        "\xC3\xB7 0A95 \xC3\x97 0ACD \xC3\x97 0AB7 \xC3\xB7",  // Gujarati
        "\xC3\xB7 0B15 \xC3\x97 0B4D \xC3\x97 0B37 \xC3\xB7",  // Oriya
        "\xC3\xB7 0C15 \xC3\x97 0C4D \xC3\x97 0C37 \xC3\xB7",  // Telugu
        "\xC3\xB7 0D15 \xC3\x97 0D4D \xC3\x97 0D37 \xC3\xB7",  // Malayalam
        "\xC3\xB7 0915 \xC3\x97 094D \xC3\xB7 0905 \xC3\xB7",  // an independent vowel
        "\xC3\xB7 0915 \xC3\x97 094D \xC3\xB7 000A \xC3\xB7 0924 \xC3\xB7",
        "\xC3\xB7 0B95 \xC3\x97 0BCD \xC3\xB7 0BB7 \xC3\xB7",  // Tamil
    };
    for (const char* line : lines)
        ExpectUnicodesBreaks(line);
}

// One rule for every box of a name: control characters as before; line and paragraph
// separators, direction controls and invisible format characters are refused too. The joiners
// that scripts and emoji need between letters, the tags of a flag and the letters of a
// right-to-left script are taken.
TEST(Letters, TheNameRuleRefusesWhatPartsOrTurnsTheTextAroundIt)
{
    const std::string devanagariKsa = "\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7";
    const std::string persian = "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88";
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string england = "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE"
                                "\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF";
    const struct {
        const char* what;
        std::string name;
        NameFault fault;
    } cases[] = {
        {"tab", "Ann\tBee", NameFault::ControlCharacter},
        {"next line",
         "Ann\xC2\x85"
         "Bee",
         NameFault::ControlCharacter},
        {"line separator",
         "Ann\xE2\x80\xA8"
         "Bee",
         NameFault::HiddenCharacter},
        {"paragraph separator",
         "Ann\xE2\x80\xA9"
         "Bee",
         NameFault::HiddenCharacter},
        {"left-to-right embedding",
         "\xE2\x80\xAA"
         "Ann",
         NameFault::HiddenCharacter},
        {"right-to-left override", "Ann\xE2\x80\xAE", NameFault::HiddenCharacter},
        {"left-to-right isolate",
         "\xE2\x81\xA6"
         "Ann",
         NameFault::HiddenCharacter},
        {"pop directional isolate", "Ann\xE2\x81\xA9", NameFault::HiddenCharacter},
        {"right-to-left mark", "Ann\xE2\x80\x8F", NameFault::HiddenCharacter},
        {"Arabic letter mark", "Ann\xD8\x9C", NameFault::HiddenCharacter},
        {"zero-width space",
         "Ann\xE2\x80\x8B"
         "Bee",
         NameFault::HiddenCharacter},
        {"word joiner",
         "Ann\xE2\x81\xA0"
         "Bee",
         NameFault::HiddenCharacter},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "Ann",
         NameFault::HiddenCharacter},
        {"soft hyphen",
         "Ann\xC2\xAD"
         "Bee",
         NameFault::HiddenCharacter},
        {"language tag", "Ann\xF3\xA0\x80\x81", NameFault::HiddenCharacter},
        {"plain", "Ann Bee", NameFault::None},
        {"accents", "Zo\xC3\xAB L\xC3\xA9on", NameFault::None},
        {"Devanagari joiner", devanagariKsa, NameFault::None},
        {"Persian non-joiner", persian, NameFault::None},
        {"emoji family", family, NameFault::None},
        {"flag of tags", england, NameFault::None},
        {"Hebrew", "\xD7\x94\xD7\xA4\xD7\x95\xD7\xA2\xD7\x9C", NameFault::None},
        {"Arabic number sign",
         "\xD8\x80"
         "12",
         NameFault::None},
        {"Mongolian vowel separator", "\xE1\xA0\xAD\xE1\xA0\xA0\xE1\xA0\x8E\xE1\xA0\xA0", NameFault::None},
        // The format controls of Egyptian hieroglyphs and shorthand, to the last of each.
        {"hieroglyph joiner", "\xF0\x93\x80\x80\xF0\x93\x90\xB0\xF0\x93\x80\x80", NameFault::None},
        {"last hieroglyph control", "\xF0\x93\x80\x80\xF0\x93\x90\xBF\xF0\x93\x80\x80", NameFault::None},
        {"shorthand letter overlap", "\xF0\x9B\xB0\x80\xF0\x9B\xB2\xA0\xF0\x9B\xB0\x81", NameFault::None},
        {"last shorthand control", "\xF0\x9B\xB0\x80\xF0\x9B\xB2\xA3\xF0\x9B\xB0\x81", NameFault::None},
        {"one-byte form", "Caf\xE9", NameFault::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NameCharacterFault(c.name), c.fault);
    }
}

// A refusal says which character it refuses and where: the first the rule refuses, a control
// character before any other, by its Unicode name; every character the rule refuses has one.
TEST(Letters, TheRefusedCharacterIsFoundAndNamed)
{
    const struct {
        std::string name;
        size_t at, length;
        char32_t c;
        std::string_view called;
    } cases[] = {
        {"Ab\xE2\x81\xA0" "c", 2, 3, 0x2060, "WORD JOINER"},
        {"\xE2\x80\xAE" "Ann\tBee", 6, 1, 0x09, "<control>"},
        {"Ann\x7F", 3, 1, 0x7F, "<control>"},
        {"Ann\xC2\x85\x01", 3, 2, 0x85, "<control>"},
        {"Zo\xC3\xAB\xF3\xA0\x80\x81", 4, 4, 0xE0001, "LANGUAGE TAG"},
        {"Ann\xC2\xAD", 3, 2, 0xAD, "SOFT HYPHEN"},
        {"\xEF\xBB\xBF", 0, 3, 0xFEFF, "ZERO WIDTH NO-BREAK SPACE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.called);
        const RefusedCharacter refused = FirstRefusedCharacter(c.name);
        EXPECT_EQ(refused.fault, NameCharacterFault(c.name));
        EXPECT_EQ(refused.at, c.at);
        EXPECT_EQ(refused.length, c.length);
        EXPECT_EQ(refused.c, c.c);
        EXPECT_EQ(RefusedCharacterName(refused.c), c.called);
    }
    EXPECT_EQ(FirstRefusedCharacter("Ann Bee").fault, NameFault::None);
    EXPECT_EQ(RefusedCharacterName(U'A'), "");
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if ((c < 0xD800 || c > 0xDFFF) && NameCharacterFault(Utf8Of(c)) != NameFault::None) {
            EXPECT_NE(RefusedCharacterName(c), "") << std::hex << unsigned(c);
        }
    }
}

// Names that differ only in what is not drawn print alike: they are one name. So are names
// that differ only in their blanks, of whatever kind and however many, and in blanks at either end.
TEST(Letters, NamesThatPrintAlikeAreOneName)
{
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {"AnnBee", "Ann\xE2\x80\x8D" "Bee", true},
        {"AnnBee", "Ann\xE2\x80\x8C" "Bee", true},
        {"AnnBee", "Ann\xEF\xB8\x8F" "Bee", true},
        {"AnnBee", "Ann\xC2\xAD" "Bee", true},  // a soft hyphen, not drawn inside a line
        {"Ann\xE2\x80\x8D" "Bee", "Ann\xE2\x80\x8C" "Bee", true},
        {"AnnBee", "Ann Bee", false},
        {"AnnBee", "Annbee", false},
        {"Caf\xC3\xA9", "Caf\xC3\xA9\xE2\x80\x8D", true},
        {"Caf\xE9", "Cafe", false},
        {"Ann Bee", "Ann\xC2\xA0" "Bee", true},
        {"Ann Bee", "Ann\xE2\xA0\x80" "Bee", true},  // the braille blank
        {"Ann Bee", "Ann\xE2\x80\x80" "Bee", true},  // U+2000
        {"Ann Bee", "Ann\xE2\x80\x82" "Bee", true},  // U+2002
        {"Ann Bee", "Ann\xE2\x80\x8A" "Bee", true},  // U+200A
        {"Ann Bee", "Ann\xE2\x80\xAF" "Bee", true},  // U+202F
        {"Ann Bee", "Ann\xE2\x81\x9F" "Bee", true},  // U+205F
        {"Ann Bee", "Ann\xE3\x80\x80" "Bee", true},  // U+3000
        {"Ann Bee", " Ann Bee", true},
        {"Ann Bee", "Ann Bee\xC2\xA0 ", true},
        {"Ann Bee", "Ann  \xE2\x80\x8D Bee", true},
        {"Ann Bee", "Ann\xE3\x85\xA4" "Bee", false},  // a Hangul filler is no blank: not drawn
        {"Ann Bee", "Ann\xE2\xA0\x81" "Bee", false},  // a braille dot is drawn
        {"Ann Bee", "Ann\xE1\x9A\x80" "Bee", false},  // the Ogham space mark draws a stroke
        {"Ann Bee", "Ann\xE2\x80\x8B" "Bee", false},  // a zero-width space is not drawn at all
        {"Ann Bee", "Ann\xE3\x80\x81" "Bee", false},
        {"Caf\xE9 Bar", "Caf\xE9\xA0" "Bar", true},  // one-byte forms: a no-break blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(SameDrawnName(c.a, c.b), c.same);
    }
}

// A name that draws no letter, digit or sign is no name, whatever it holds: blanks of any kind,
// Hangul fillers, the braille blank, joiners, selectors, tags. One that draws anything is one.
TEST(Letters, ANameThatDrawsNothingIsNoName)
{
    const std::string drawn[] = {"a", "7", "-", "\xE2\xA0\x81", "\xE1\x9A\x80", "\xEA\xB0\x80",
                                 "\xE2\x80\x8D\xF0\x9F\x91\xA9", " \xCC\x81"};
    for (const std::string& name : NoNames()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsNoName(name));
        EXPECT_EQ(KeptName(name), "");
    }
    for (const std::string& name : drawn) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsNoName(name));
        EXPECT_EQ(KeptName(name), name);
    }
}

// A name typed anew is kept with plain blanks and none at either end: the rows it is shown in
// and the checks that keep names apart read it as a reader does. What a name holds otherwise,
// a run of blanks, a joiner, stays.
TEST(Letters, ANameIsKeptWithPlainBlanksTrimmed)
{
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"Bellmoor Lanterns", "Bellmoor Lanterns"},
        {" Bellmoor\xC2\xA0Lanterns\xE3\x80\x80", "Bellmoor Lanterns"},
        {"Bellmoor\xE2\xA0\x80Lanterns", "Bellmoor Lanterns"},
        {"Westhaven \xE2\x80\x82Owls", "Westhaven  Owls"},
        {" \xC2\xA0\xCC\x81", "\xC2\xA0\xCC\x81"},  // a no-break blank that bears an accent draws it
        {"\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7 ", "\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(KeptName(c.typed), c.kept);
    }
}

// A name of right-to-left letters is drawn isolated, so that it reads as itself and the
// program's text around it keeps its order: the score after a Hebrew team's name stays after it,
// two names in one line stay in theirs. A run of such letters takes in the blanks, hyphens and
// apostrophes between them and the marks on them; anything else, two blanks included, ends it.
TEST(Letters, ARightToLeftNameIsIsolatedInTheProgramsText)
{
    ForgetKnownNames();  // the letters alone tell the runs here
    const std::string open = "\xE2\x81\xA7", close = "\xE2\x81\xA9";
    const std::string hapoel = "\xD7\x94\xD7\xA4\xD7\x95\xD7\xA2\xD7\x9C";
    const std::string telAviv = "\xD7\xAA\xD7\x9C \xD7\x90\xD7\x91\xD7\x99\xD7\x91";
    const std::string maccabi = "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99";
    const std::string shalom = "\xD7\xA9\xD6\xB8\xD7\x81\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D";  // with points
    const std::string persian = "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88";             // a non-joiner inside
    const struct {
        std::string text, drawn;
    } cases[] = {
        {"Corvane Harriers 101, Westhaven 95", "Corvane Harriers 101, Westhaven 95"},
        {"Caf\xC3\xA9 \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Caf\xC3\xA9 \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
        {hapoel + " 101", open + hapoel + close + " 101"},
        {hapoel + " " + telAviv + " 101, " + maccabi + " 95",
         open + hapoel + " " + telAviv + close + " 101, " + open + maccabi + close + " 95"},
        {"Cohen passes to " + maccabi + ".", "Cohen passes to " + open + maccabi + close + "."},
        {hapoel + "  " + maccabi, open + hapoel + close + "  " + open + maccabi + close},
        {hapoel + "-" + maccabi + "-Haifa", open + hapoel + "-" + maccabi + close + "-Haifa"},
        {shalom + "!", open + shalom + close + "!"},
        {persian + " 7", open + persian + close + " 7"},
        {"(" + hapoel + ")", "(" + open + hapoel + close + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HasRightToLeftLetters(c.text), c.text != c.drawn);
        EXPECT_EQ(RightToLeftIsolated(c.text), c.drawn);
    }
}

// Names the program knows are isolated whole, each by itself: the number in a team's name stays
// in it while a score after a name stays out, and two names side by side, parted by one blank,
// keep the program's order. A known name counts only where it stands whole, and only where known
// names make up a run whole: a run of a known and an unknown name is left as the letters tell it.
TEST(Letters, AKnownNameIsIsolatedWholeWithItsDigits)
{
    const std::string rli = "\xE2\x81\xA7", fsi = "\xE2\x81\xA8", pdi = "\xE2\x81\xA9";
    const std::string hapoel = "\xD7\x94\xD7\xA4\xD7\x95\xD7\xA2\xD7\x9C";
    const std::string maccabi = "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99";
    const std::string telAviv = "\xD7\xAA\xD7\x9C \xD7\x90\xD7\x91\xD7\x99\xD7\x91";
    const std::string haifa = "\xD7\x97\xD7\x99\xD7\xA4\xD7\x94";
    const std::string shemesh = "\xD7\xA9\xD7\x9E\xD7\xA9";
    const std::string shemesh76 = shemesh + " 76";
    const std::string hapoel2Haifa = hapoel + " 2 " + haifa;
    const std::string hapoelTelAviv = hapoel + " " + telAviv;
    const std::string cohen = "\xD7\x9B\xD7\x94\xD7\x9F";
    const std::string levi = "\xD7\x9C\xD7\x95\xD7\x99";
    ForgetKnownNames();
    for (const std::string& name : {shemesh76, hapoel2Haifa, hapoel, maccabi, telAviv, hapoelTelAviv, cohen, levi,
                                    std::string(" ") + haifa + "  ", std::string("Corvane 76")})
        KnowName(name);
    const struct {
        std::string text, drawn;
    } cases[] = {
        {shemesh76, fsi + shemesh76 + pdi},
        {shemesh76 + " (5-3)", fsi + shemesh76 + pdi + " (5-3)"},
        {shemesh76 + " 101, Corvane 95", fsi + shemesh76 + pdi + " 101, Corvane 95"},
        {hapoel2Haifa + " 88", fsi + hapoel2Haifa + pdi + " 88"},
        {hapoel + " 101", fsi + hapoel + pdi + " 101"},
        {hapoel + " " + maccabi, fsi + hapoel + pdi + " " + fsi + maccabi + pdi},
        {"Next Scheduled Game: " + hapoel + " @" + maccabi + "\n",
         "Next Scheduled Game: " + fsi + hapoel + pdi + " @" + fsi + maccabi + pdi + "\n"},
        {"Playoffs: " + shemesh76 + " @ " + hapoel2Haifa,
         "Playoffs: " + fsi + shemesh76 + pdi + " @ " + fsi + hapoel2Haifa + pdi},
        {cohen + " " + levi + " 2", fsi + cohen + pdi + " " + fsi + levi + pdi + " 2"},
        {hapoelTelAviv + " 101", fsi + hapoelTelAviv + pdi + " 101"},
        {maccabi + "-" + hapoel, fsi + maccabi + pdi + "-" + fsi + hapoel + pdi},
        {haifa + " 7", fsi + haifa + pdi + " 7"},
        // Not whole, or a run known names make up only in part: as the letters tell it.
        {shemesh + " 761", rli + shemesh + pdi + " 761"},
        {shemesh + " 7", rli + shemesh + pdi + " 7"},
        {maccabi + "\xD7\x94", rli + maccabi + "\xD7\x94" + pdi},
        {hapoel + " " + shemesh, rli + hapoel + " " + shemesh + pdi},
        {shemesh + " " + cohen + ", " + levi, rli + shemesh + " " + cohen + pdi + ", " + fsi + levi + pdi},
        {"Corvane 76 101", "Corvane 76 101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RightToLeftIsolated(c.text), c.drawn);
    }
    ForgetKnownNames();
    EXPECT_EQ(RightToLeftIsolated(shemesh76), rli + shemesh + pdi + " 76");
}

// Where the right-to-left letters start (U+05BE, the Hebrew maqaf; U+05BD before it is a mark
// with no direction of its own), and a text that is no UTF-8 (a file's one-byte form, whose
// bytes may read as a Hebrew letter) has none.
TEST(Letters, RightToLeftLettersStartAtU05BEInUtf8Texts)
{
    const struct {
        const char* what;
        std::string text;
        bool rightToLeft;
    } cases[] = {
        {"maqaf", "Ann\xD6\xBE", true},
        {"meteg", "Ann\xD6\xBD", false},
        {"one-byte form", "\xD7\xA9\xE9", false},
        {"its UTF-8", "\xD7\xA9\xC3\xA9", true},
    };
    ForgetKnownNames();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HasRightToLeftLetters(c.text), c.rightToLeft);
        EXPECT_EQ(RightToLeftIsolated(c.text) != c.text, c.rightToLeft);
    }
}

// A known name is found only where it stands as a word: after and before a character no name
// runs on across (ASCII other than letters and digits, the no-break blank, General
// Punctuation's blanks, dashes, quotes and direction marks), not beside a letter, a digit or a
// joiner. Each edge of those ranges is tried on both sides of the name.
TEST(Letters, AKnownNameStandsBetweenWordBoundaries)
{
    const std::string fsi = "\xE2\x81\xA8";
    const std::string hapoel = "\xD7\x94\xD7\xA4\xD7\x95\xD7\xA2\xD7\x9C";
    const struct {
        char32_t c;
        bool parts;
    } cases[] = {
        {'/', true},     {'0', false},    {'9', false},    {':', true},     {'@', true},     {'A', false},
        {'Z', false},    {'[', true},     {'`', true},     {'a', false},    {'z', false},    {'{', true},
        {0xA0, true},    {0xA1, false},   {0x1FFF, false}, {0x2000, true},  {0x200A, true},  {0x200B, false},
        {0x200D, false}, {0x200E, true},  {0x205F, true},  {0x2060, false}, {0x2061, true},  {0x206F, true},
        {0x2070, false},
    };
    ForgetKnownNames();
    KnowName(hapoel);
    for (const auto& c : cases) {
        const std::string sign = Utf8Of(c.c);
        SCOPED_TRACE(std::to_string(static_cast<unsigned>(c.c)));
        EXPECT_EQ(RightToLeftIsolated(hapoel + sign).rfind(fsi, 0) == 0, c.parts);
        EXPECT_EQ(RightToLeftIsolated(sign + hapoel).find(fsi) != std::string::npos, c.parts);
    }
    ForgetKnownNames();
}

// Whatever shows a text (a row, a title, a heading, a question) shows what a name may not hold
// by its code, so that a name the rule never saw (a league's file name, a name an earlier version
// kept) neither turns the text around it nor hides in it; then its names are isolated. Control
// characters stay: they part the lines of a question.
TEST(Letters, AShownTextShowsWhatANameMayNotHoldByItsCode)
{
    ForgetKnownNames();
    const std::string rli = "\xE2\x81\xA7", fsi = "\xE2\x81\xA8", pdi = "\xE2\x81\xA9";
    const std::string rlo = "\xE2\x80\xAE";
    const std::string liga = "\xD7\x9C\xD7\x99\xD7\x92\xD7\x94";
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9";
    KnowName(liga + " 1");
    KnowName(liga + rlo + " 2");
    const struct {
        std::string text, shown;
    } cases[] = {
        {"CORVANE BASKETBALL - Game" + rlo + "2021", "CORVANE BASKETBALL - Game<U+202E>2021"},
        {"Game" + rlo + "2021 Eastern Conference Standings", "Game<U+202E>2021 Eastern Conference Standings"},
        {"\xE2\x81\xA6" "Ann\xE2\x80\xA8" "Bee\xE2\x80\x8B", "<U+2066>Ann<U+2028>Bee<U+200B>"},
        {"Ann\xF3\xA0\x80\x81", "Ann<U+E0001>"},
        {"delete all league files of Game?\n\nNo file", "delete all league files of Game?\n\nNo file"},
        {family + " 3", family + " 3"},
        {"\xD8\x80" "12", "\xD8\x80" "12"},
        {"Caf\xE9", "Caf\xE9"},
        {liga + " 1 Eastern Conference Standings", fsi + liga + " 1" + pdi + " Eastern Conference Standings"},
        {liga + " 1 Standings", fsi + liga + " 1" + pdi + " Standings"},
        {liga + rlo + " 2 Standings", fsi + liga + "<U+202E> 2" + pdi + " Standings"},
        {liga + rlo + "3", rli + liga + pdi + "<U+202E>3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShownForm(c.text), c.shown);
    }
    ForgetKnownNames();
}
