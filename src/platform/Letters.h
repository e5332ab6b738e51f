#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Texts are bytes: UTF-8 where they are valid UTF-8, else one byte a letter (Latin-1, as the
// league files of earlier versions have them). The files keep names in fields of so many bytes,
// so a letter of a UTF-8 text may take two to four of them; a cut never splits one.

// Valid UTF-8 (no broken, overlong or surrogate sequence); plain ASCII is.
bool IsUtf8(std::string_view text);
// A UTF-8 text with a letter that takes more than one byte.
bool HasWideLetters(std::string_view text);
// The longest cut of `text` at no more than `bytes` that keeps its letters whole.
size_t WholeLettersIn(std::string_view text, size_t bytes);
// The same text in UTF-8 (a Latin-1 text converted), which a mark of another script can join.
std::string AsUtf8(std::string_view text);

// The mark of a name shown cut short, as the controls that give way show it.
inline constexpr std::string_view kCutMark = "\xE2\x80\xA6";
// `head`, the first part of a longer text, with the mark after it.
std::string WithCutMark(std::string_view head);
