#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Every text the program holds is UTF-8. Bytes read from a file that are not valid UTF-8 are
// one byte a letter (Latin-1, as the league files of earlier versions have them) and are
// converted where they are read; the one-byte form lives on only in the bytes of a file's field
// (Fields.h). The files keep names in fields of so many bytes, so a letter may take two to four
// of them, and a letter may carry combining marks after it (an accent no composed letter holds):
// a cut never splits a letter nor parts it from its marks.

// Valid UTF-8 (no broken, overlong or surrogate sequence); plain ASCII is.
bool IsUtf8(std::string_view text);
// A UTF-8 text with a letter that takes more than one byte.
bool HasWideLetters(std::string_view text);
// A combining mark: it belongs to the letter before it, and takes no room of its own.
bool IsCombiningMark(char32_t c);
// The code point whose UTF-8 bytes start at `at` of a UTF-8 text, and how many bytes it takes.
char32_t CodePointAt(std::string_view utf8, size_t at, size_t& length);
// The longest cut of `text` at no more than `bytes` that keeps its letters whole, each with its
// marks (a text that is no UTF-8, a file's one-byte form, at `bytes`).
size_t WholeLettersIn(std::string_view text, size_t bytes);
// A control character (C0, DEL or C1) in a UTF-8 text. No name holds one: a tab or a line break
// would part the row, line or title it is shown in, and the field it is kept in.
bool HasControlCharacters(std::string_view text);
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
