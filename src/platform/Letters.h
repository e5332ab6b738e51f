#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Every text the program holds is UTF-8. Bytes read from a file that are not valid UTF-8 are
// one byte a letter (Latin-1, as the league files of earlier versions have them) and are
// converted where they are read; the one-byte form lives on only in the bytes of a file's field
// (Fields.h). The files keep names in fields of so many bytes, so a letter may take two to four
// of them, and a letter as a reader sees it may be several code points: a base with its marks
// (an accent no composed letter holds, a Devanagari or Thai vowel sign), a conjunct of Indic
// consonants joined by a virama, a Hangul syllable of jamo, a flag, an emoji sequence joined by
// U+200D. A cut never parts them.

// Valid UTF-8 (no broken, overlong or surrogate sequence); plain ASCII is.
bool IsUtf8(std::string_view text);
// A UTF-8 text with a letter that takes more than one byte.
bool HasWideLetters(std::string_view text);
// Where the letters of a text start, fed its code points one by one: the letters are Unicode's
// extended grapheme clusters (UAX #29) with the Indic conjuncts of Unicode 15.1 (GB9c), from the
// tables tools/make_letter_tables.py writes.
// Every cut of the program (boxes, file fields, prints, logs) falls where this says.
class LetterStarts {
public:
    // Whether `c`, the next code point of the text, starts a letter (the first one does).
    bool Next(char32_t c);

private:
    unsigned char m_prev = 0xFF;     // the kind of the code point before; none at the start
    bool m_pictograph = false;       // after a pictograph and its marks
    bool m_joinsPictograph = false;  // after a pictograph, its marks and a zero-width joiner
    bool m_oddRegionals = false;     // after an odd run of regional indicators (half a flag)
    enum : unsigned char { kOutsideConjunct, kAfterConsonant, kAfterLinker };
    unsigned char m_conjunct = kOutsideConjunct;  // within an Indic consonant's letter, after its virama
};
// The code point whose UTF-8 bytes start at `at` of a UTF-8 text, and how many bytes it takes.
char32_t CodePointAt(std::string_view utf8, size_t at, size_t& length);
// The longest cut of `text` at no more than `bytes` that keeps its letters whole, each with its
// marks (a text that is no UTF-8, a file's one-byte form, at `bytes`).
size_t WholeLettersIn(std::string_view text, size_t bytes);
// A control character (C0, DEL or C1) in a UTF-8 text. No name holds one: a tab or a line break
// would part the row, line or title it is shown in, and the field it is kept in.
bool HasControlCharacters(std::string_view text);
// What a name may not hold, the one rule of every box of a name: a control character, or a
// character that is not drawn and works on the text around it: a line or paragraph separator,
// which parts a row as a line break does; a direction control (embedding, override, isolate,
// mark), which turns the text after the name around; another invisible format character, which
// would let two names that print alike pass for two. Kept: the joiners U+200C and U+200D that
// scripts and emoji sequences need between letters, the tags of emoji flags, the signs that go
// before digits, and the format controls of Mongolian, Egyptian hieroglyphs and shorthand.
enum class NameFault { None, ControlCharacter, HiddenCharacter };
NameFault NameCharacterFault(std::string_view name);
// The character of a name that the rule refuses, a control character before any other: where
// its bytes start and how many they are, and its code point (fault None when it takes the name).
struct RefusedCharacter {
    NameFault fault = NameFault::None;
    size_t at = 0, length = 0;
    char32_t c = 0;
};
RefusedCharacter FirstRefusedCharacter(std::string_view name);
// The Unicode name of a character the rule refuses ("WORD JOINER", "<control>" for a control
// character); empty for any other.
std::string_view RefusedCharacterName(char32_t c);
// A name as a reader sees it: without the characters that are not drawn (a joiner, a variation
// selector, a Hangul filler), every blank (a no-break, ideographic or braille blank among them)
// one plain blank however many stand together, none at either end. Two names of the same drawn
// form are one name to the checks that keep names apart.
std::string DrawnForm(std::string_view name);
bool SameDrawnName(std::string_view a, std::string_view b);
// No name: a name that draws no letter, digit or sign, only blanks and what is not drawn. Every
// box of a name refuses it as it refuses an empty one.
bool IsNoName(std::string_view name);
// A name typed in a box as the league keeps it: every blank a plain one, none at either end; no
// name (IsNoName) empty.
std::string KeptName(std::string_view typed);
// Letters written right to left (Hebrew, Arabic, Syriac, ...) in a UTF-8 text.
bool HasRightToLeftLetters(std::string_view text);
// A text of the program as it is drawn, when a name of right-to-left letters stands in it: each
// run of such letters, with the blanks, hyphens and apostrophes between them, between RLI
// (U+2067) and PDI (U+2069). The name reads as itself, and the program's text around it (a
// score after it, the name of another team) keeps its order, which the direction of the name's
// letters would otherwise take over. A run ends at a letter of another direction, a digit, any
// other sign and two blanks, which part one name from the next in a row. A run that names the
// program knows (KnowName) make up whole is drawn as those names, each between FSI (U+2068) and
// PDI with its digits: the letters alone cannot tell a name's number from a score after it, nor
// one name with a blank in it from two names side by side. Any other text as it is.
std::string RightToLeftIsolated(std::string_view text);
// A text of the program as it is shown anywhere (a row, a line, a window's title, a question):
// each character a name may not hold but a control character shown as its code, "<U+202E>", and
// then isolated as above. A name from before the rule, or a league's file name, which the rule
// never saw, can then neither turn the text around it nor hide in it.
std::string ShownForm(std::string_view text);
// A name of right-to-left letters as the program meets it (a league file's field, a name box, a
// name drawn from the name lists, a player's last name in the commentary): drawn texts isolate it
// whole. Other names are not kept. A name that goes out of use stays known: it can only isolate
// a text's run that it, alone or with other known names, makes up whole.
void KnowName(std::string_view name);
// Every name forgotten, so that a test's names are its own.
void ForgetKnownNames();
// The same text in UTF-8 (a Latin-1 text converted).
std::string AsUtf8(std::string_view text);
// The same in place: a text read from a file becomes the program's.
void MakeUtf8(std::string& text);
// The one-byte-a-letter form of a UTF-8 text whose letters all lie in Latin-1 (at most
// U+00FF), as an earlier version kept it; false, with `latin1` untouched, for any other text.
bool Latin1Form(std::string_view utf8, std::string& latin1);

// The mark of a name shown cut short, as the controls that give way show it.
inline constexpr std::string_view kCutMark = "\xE2\x80\xA6";
// `head`, the first part of a longer text, with the mark after it.
std::string WithCutMark(std::string_view head);
