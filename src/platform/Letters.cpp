#include "platform/Letters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
bool Follows(unsigned char c) { return (c & 0xC0) == 0x80; }

// The break kinds of UAX #29 (Grapheme_Cluster_Break, with Extended_Pictographic as a kind of
// its own: no pictograph has another), in the order of tools/make_letter_tables.py.
enum Kind : unsigned char {
    kOther,
    kCR,
    kLF,
    kControl,
    kExtend,
    kZWJ,
    kRegionalIndicator,
    kPrepend,
    kSpacingMark,
    kL,
    kV,
    kT,
    kLV,
    kLVT,
    kPictographic,
};

struct LetterRange {
    char32_t first, last;
    Kind kind;
};
struct CodeRange {
    char32_t first, last;
};
struct CharacterName {
    char32_t c;
    const char* name;
};
// Indic_Conjunct_Break: a consonant, virama (linker) and consonant of the scripts that write
// conjuncts that way are one letter, with marks and joiners between them (GB9c).
enum Conjunct : unsigned char { kNoConjunct, kConsonant, kLinker, kConjunctExtend };
struct ConjunctRange {
    char32_t first, last;
    Conjunct kind;
};

#include "platform/LetterTables.inc"

template <class Range, size_t N>
const Range* RangeOf(const Range (&table)[N], char32_t c)
{
    const Range* end = table + N;
    const Range* it = std::upper_bound(table, end, c, [](char32_t v, const Range& r) { return v < r.first; });
    return it != table && c <= (it - 1)->last ? it - 1 : nullptr;
}

// The letters of one and two bytes (Latin, Greek, Cyrillic, Hebrew, Arabic, ...) looked up at once.
constexpr char32_t kTwoByteEnd = 0x800;
constexpr auto kTwoByteKinds = [] {
    std::array<Kind, kTwoByteEnd> kinds{};
    for (const LetterRange& r : kBreakRanges)
        for (char32_t c = r.first; c <= r.last && c < kTwoByteEnd; ++c)
            kinds[c] = r.kind;
    return kinds;
}();

Kind KindOf(char32_t c)
{
    if (c < kTwoByteEnd)
        return kTwoByteKinds[c];
    // The precomposed Hangul syllables: an LV every 28th, LVT between.
    if (c >= 0xAC00 && c <= 0xD7A3)
        return (c - 0xAC00) % 28 == 0 ? kLV : kLVT;
    const LetterRange* r = RangeOf(kBreakRanges, c);
    return r ? r->kind : kOther;
}

// Devanagari to Malayalam, where every consonant and linker is, looked up at once.
constexpr char32_t kIndicFirst = 0x900, kIndicEnd = 0xD80;
constexpr auto kIndicConjuncts = [] {
    std::array<Conjunct, kIndicEnd - kIndicFirst> kinds{};
    for (const ConjunctRange& r : kConjunctRanges)
        for (char32_t c = std::max(r.first, kIndicFirst); c <= r.last && c < kIndicEnd; ++c)
            kinds[c - kIndicFirst] = r.kind;
    return kinds;
}();

Conjunct ConjunctOf(char32_t c)
{
    if (c >= kIndicFirst && c < kIndicEnd)
        return kIndicConjuncts[c - kIndicFirst];
    const ConjunctRange* r = RangeOf(kConjunctRanges, c);
    return r ? r->kind : kNoConjunct;
}

bool IsIndicConsonant(char32_t c) { return c >= kIndicFirst && c < kIndicEnd && ConjunctOf(c) == kConsonant; }

bool IsRightToLeft(char32_t c) { return c >= 0x5BE && RangeOf(kRightToLeftRanges, c) != nullptr; }

bool IsControlKind(Kind k) { return k == kCR || k == kLF || k == kControl; }

bool IsNotDrawn(char32_t c) { return c >= 0xAD && RangeOf(kNotDrawnRanges, c) != nullptr; }

// A character refused in a name beyond the control characters (see NameCharacterFault).
bool IsHiddenInName(char32_t c)
{
    if (c < 0xAD || !RangeOf(kFormatRanges, c))
        return false;
    const bool joiner = c == 0x200C || c == 0x200D;
    const bool emojiTag = c >= 0xE0020 && c <= 0xE007F;
    // Number signs and the like: drawn, around the digits after them.
    const bool beforeDigits = KindOf(c) == kPrepend;
    const bool scripts = c == 0x180E || (c >= 0x13430 && c <= 0x1343F) || (c >= 0x1BCA0 && c <= 0x1BCA3);
    return !(joiner || emojiTag || beforeDigits || scripts);
}
}  // namespace

bool LetterStarts::Next(char32_t c)
{
    const Kind k = KindOf(c);
    const auto p = static_cast<Kind>(m_prev);
    // Outside a conjunct only its consonants matter, and they all lie in one stretch of scripts.
    const Conjunct j =
        m_conjunct != kOutsideConjunct || (c >= kIndicFirst && c < kIndicEnd) ? ConjunctOf(c) : kNoConjunct;
    bool joins = false;
    if (m_prev == 0xFF)
        joins = false;  // GB1
    else if (p == kCR && k == kLF)
        joins = true;  // GB3
    else if (IsControlKind(p) || IsControlKind(k))
        joins = false;  // GB4, GB5
    else if (p == kL)
        joins = k == kL || k == kV || k == kLV || k == kLVT || k == kExtend || k == kZWJ || k == kSpacingMark;  // GB6
    else if ((p == kLV || p == kV) && (k == kV || k == kT))
        joins = true;  // GB7
    else if ((p == kLVT || p == kT) && k == kT)
        joins = true;  // GB8
    else if (k == kExtend || k == kZWJ || k == kSpacingMark)
        joins = true;  // GB9, GB9a
    else if (p == kPrepend)
        joins = true;  // GB9b
    else if (j == kConsonant && m_conjunct == kAfterLinker)
        joins = true;  // GB9c
    else if (p == kZWJ && k == kPictographic)
        joins = m_joinsPictograph;  // GB11
    else if (p == kRegionalIndicator && k == kRegionalIndicator)
        joins = m_oddRegionals;  // GB12, GB13
    m_joinsPictograph = k == kZWJ && m_pictograph;
    m_pictograph = k == kPictographic || (k == kExtend && m_pictograph);
    m_oddRegionals = k == kRegionalIndicator && !m_oddRegionals;
    if (j == kConsonant)
        m_conjunct = kAfterConsonant;
    else if (j == kLinker && m_conjunct != kOutsideConjunct)
        m_conjunct = kAfterLinker;
    else if (j != kConjunctExtend)
        m_conjunct = kOutsideConjunct;
    m_prev = k;
    return !joins;
}

namespace {
// Where the leading run of ASCII bytes of text ends, at most a word before the first wider byte.
// Every text field of a league file is looked at here, and nearly all are plain ASCII: eight
// bytes at a time.
size_t AsciiRunEnd(std::string_view text)
{
    size_t i = 0;
    for (uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
    }
    return i;
}
}  // namespace

bool IsUtf8(std::string_view text)
{
    const size_t n = text.size();
    size_t i = AsciiRunEnd(text);
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        const size_t follow = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
        if (follow == 0 || n - i <= follow)
            return false;
        for (size_t k = 1; k <= follow; ++k)
            if (!Follows(static_cast<unsigned char>(text[i + k])))
                return false;
        // Overlong forms, surrogates and code points past U+10FFFF.
        const unsigned char d = static_cast<unsigned char>(text[i + 1]);
        if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d > 0x8F))
            return false;
        i += follow + 1;
    }
    return true;
}

bool HasWideLetters(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return IsUtf8(text);
    return false;
}

char32_t CodePointAt(std::string_view utf8, size_t at, size_t& length)
{
    const unsigned char lead = static_cast<unsigned char>(utf8[at]);
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length && at + k < utf8.size() && Follows(static_cast<unsigned char>(utf8[at + k])); ++k)
        c = (c << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
    return c;
}

size_t WholeLettersIn(std::string_view text, size_t bytes)
{
    if (bytes >= text.size())
        return text.size();
    // Between two ASCII characters only CR LF is one letter: the fields' writer passes here for
    // every text, nearly all of them plain.
    const auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (at(bytes) < 0x80 && (bytes == 0 || (at(bytes - 1) < 0x80 && !(at(bytes - 1) == '\r' && at(bytes) == '\n'))))
        return bytes;
    if (!IsUtf8(text))
        return bytes;
    // The walk starts at the last code point up to the cut that surely starts a letter and needs
    // nothing of what came before it: a letter of no joining kind (no mark, jamo, pictograph or
    // half a flag) not after a prepended sign nor, an Indic consonant, after a mark or joiner
    // that may end a virama's conjunct, or a control character but LF after CR.
    const auto leadBefore = [&](size_t i) {
        while (i > 0 && Follows(at(i)))
            --i;
        return i;
    };
    size_t from = leadBefore(bytes);
    for (size_t length = 0; from > 0;) {
        const char32_t c = CodePointAt(text, from, length);
        const Kind k = KindOf(c);
        const size_t before = leadBefore(from - 1);
        if (k == kOther || IsControlKind(k)) {
            const Kind p = KindOf(CodePointAt(text, before, length));
            const bool mayJoin = k == kOther ? p == kPrepend || ((p == kExtend || p == kZWJ) && IsIndicConsonant(c))
                                             : k == kLF && p == kCR;
            if (!mayJoin)
                break;
        }
        from = before;
    }
    LetterStarts starts;
    size_t kept = from;
    for (size_t i = from, length = 0; i <= bytes; i += length)
        if (starts.Next(CodePointAt(text, i, length)))
            kept = i;
    return kept;
}

namespace {
// Where the first control character of a text stands, with its length and code point; npos
// where none does.
size_t ControlCharacterAt(std::string_view text, size_t& length, char32_t& c)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x20 || lead == 0x7F) {
            length = 1;
            c = lead;
            return i;
        }
        // U+0080 to U+009F
        const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (lead == 0xC2 && next >= 0x80 && next <= 0x9F) {
            length = 2;
            c = next;
            return i;
        }
    }
    return std::string_view::npos;
}

// Where the first character of a UTF-8 text from `from` on stands that a name may not hold but a
// control character, with its length; npos where none does. They all take two bytes or more.
size_t HiddenCharacterAt(std::string_view text, size_t from, size_t& length)
{
    for (size_t i = from; i < text.size(); i += length) {
        length = 1;
        if (static_cast<unsigned char>(text[i]) >= 0xC2 && IsHiddenInName(CodePointAt(text, i, length)))
            return i;
    }
    return std::string_view::npos;
}

// The text with each character a name may not hold but a control character shown as its code.
std::string VisibleForm(std::string_view text)
{
    size_t length = 0;
    size_t at = HasWideLetters(text) ? HiddenCharacterAt(text, 0, length) : std::string_view::npos;
    std::string visible;
    size_t copied = 0;
    for (; at != std::string_view::npos; at = HiddenCharacterAt(text, copied, length)) {
        char code[16];
        std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(CodePointAt(text, at, length)));
        visible.append(text, copied, at - copied);
        visible += code;
        copied = at + length;
    }
    visible.append(text, copied);
    return visible;
}
}  // namespace

bool HasControlCharacters(std::string_view text)
{
    size_t length = 0;
    char32_t c = 0;
    return ControlCharacterAt(text, length, c) != std::string_view::npos;
}

NameFault NameCharacterFault(std::string_view name) { return FirstRefusedCharacter(name).fault; }

RefusedCharacter FirstRefusedCharacter(std::string_view name)
{
    size_t length = 0;
    char32_t c = 0;
    if (const size_t at = ControlCharacterAt(name, length, c); at != std::string_view::npos)
        return {NameFault::ControlCharacter, at, length, c};
    const size_t at = HasWideLetters(name) ? HiddenCharacterAt(name, 0, length) : std::string_view::npos;
    if (at == std::string_view::npos)
        return {};
    size_t ignored = 0;
    return {NameFault::HiddenCharacter, at, length, CodePointAt(name, at, ignored)};
}

std::string ShownForm(std::string_view text)
{
    return HasWideLetters(text) ? RightToLeftIsolated(VisibleForm(text)) : std::string(text);
}

std::string_view RefusedCharacterName(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return "<control>";
    if (!IsHiddenInName(c))
        return {};
    const auto* end = std::end(kFormatNames);
    const auto* it =
        std::lower_bound(std::begin(kFormatNames), end, c, [](const CharacterName& n, char32_t v) { return n.c < v; });
    return it != end && it->c == c ? it->name : std::string_view();
}

namespace {
// A blank as a reader sees one: the plain and the no-break one, the spaces of General
// Punctuation, the ideographic one and the braille pattern of no dots. Not the Ogham space
// mark, which its script draws as a stroke.
bool IsBlank(char32_t c)
{
    return c == ' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x2800 ||
           c == 0x3000;
}

// `name` with every blank a plain one and none at either end; `drawn`: without what is not
// drawn, and a run of blanks one. A blank that bears a mark is the mark's letter, no blank. A
// text that is no UTF-8 is a file's one-byte form, a letter a byte.
std::string PlainBlanks(std::string_view name, bool drawn)
{
    const bool utf8 = IsUtf8(name);
    const auto bearsMark = [&](size_t next) {
        size_t length = 0;
        const char32_t c = utf8 && next < name.size() ? CodePointAt(name, next, length) : 0;
        const Kind k = KindOf(c);
        return (k == kExtend || k == kSpacingMark) && !IsNotDrawn(c);
    };
    std::string out;
    out.reserve(name.size());
    size_t blanks = 0;  // the blanks before the next letter, dropped at the end
    for (size_t i = 0, length = 1; i < name.size(); i += length) {
        const char32_t c = utf8 ? CodePointAt(name, i, length) : static_cast<unsigned char>(name[i]);
        if (IsBlank(c) && !bearsMark(i + length)) {
            ++blanks;
        } else if (!drawn || !IsNotDrawn(c)) {
            if (!out.empty())
                out.append(drawn ? std::min<size_t>(blanks, 1) : blanks, ' ');
            blanks = 0;
            out.append(name, i, length);
        }
    }
    return out;
}
}  // namespace

std::string DrawnForm(std::string_view name) { return PlainBlanks(name, true); }

bool SameDrawnName(std::string_view a, std::string_view b) { return a == b || DrawnForm(a) == DrawnForm(b); }

bool IsNoName(std::string_view name) { return DrawnForm(name).empty(); }

std::string KeptName(std::string_view typed) { return IsNoName(typed) ? std::string() : PlainBlanks(typed, false); }

namespace {
// Whether text may hold a right-to-left letter: the first, U+05BE, has the lead byte D6.
bool HasRightToLeftLead(std::string_view text)
{
    return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(AsciiRunEnd(text)), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0xD6; });
}
}  // namespace

bool HasRightToLeftLetters(std::string_view text)
{
    if (!HasRightToLeftLead(text) || !IsUtf8(text))
        return false;
    for (size_t i = 0, length = 0; i < text.size(); i += length)
        if (IsRightToLeft(CodePointAt(text, i, length)))
            return true;
    return false;
}

namespace {

constexpr std::string_view kRightToLeftIsolate = "\xE2\x81\xA7", kFirstStrongIsolate = "\xE2\x81\xA8",
                           kPopIsolate = "\xE2\x81\xA9";

struct Span {
    size_t begin, end;
};

// The runs of right-to-left letters as the letters alone tell them (RightToLeftIsolated).
std::vector<Span> GuessedRuns(std::string_view text)
{
    std::vector<Span> runs;
    constexpr size_t kNone = std::string_view::npos;
    size_t start = kNone;
    size_t runEnd = kNone;  // the end of the run's last right-to-left letter
    LetterStarts starts;
    bool rightToLeft = false;
    char32_t before = 0;  // the letter before, when it is a blank, hyphen or apostrophe
    for (size_t i = 0, length = 0; i <= text.size(); i += length) {
        const char32_t c = i < text.size() ? CodePointAt(text, i, length) : 0;
        if (i < text.size() && !starts.Next(c)) {
            if (rightToLeft)
                runEnd = i + length;
            continue;
        }
        // The letter before ends at i.
        if (rightToLeft)
            runEnd = i;
        if (i == text.size())
            break;
        rightToLeft = IsRightToLeft(c);
        const bool between = (c == ' ' || c == '-' || c == '\'') && !(c == ' ' && before == ' ');
        if (rightToLeft && start == kNone) {
            start = i;
        } else if (!rightToLeft && !between && start != kNone) {
            runs.push_back({start, runEnd});
            start = kNone;
        }
        before = between ? c : 0;
    }
    if (start != kNone)
        runs.push_back({start, runEnd});
    return runs;
}

// A character no name runs on across: ASCII other than letters and digits, a no-break blank,
// the blanks, dashes, quotes and direction marks of General Punctuation (not the joiners).
bool PartsWords(char32_t c)
{
    if (c < 0x80)
        return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    return c == 0xA0 || (c >= 0x2000 && c <= 0x206F && !(c >= 0x200B && c <= 0x200D) && c != 0x2060);
}

char32_t LastCodePoint(std::string_view text)
{
    size_t at = text.size();
    while (at > 0 && Follows(static_cast<unsigned char>(text[at - 1])))
        --at;
    size_t length = 0;
    return at > 0 ? CodePointAt(text, at - 1, length) : 0;
}

struct KnownNames {
    std::mutex mutex;
    std::unordered_map<char32_t, std::vector<std::string>> byFirst;  // longest first
};

KnownNames& Known()
{
    static KnownNames known;
    return known;
}

// Where known names stand whole in `text`, from the left, the longest where several start.
std::vector<Span> KnownNamesIn(std::string_view text, const KnownNames& known)
{
    std::vector<Span> found;
    char32_t previous = ' ';
    for (size_t i = 0, length = 0; i < text.size(); i += length) {
        const char32_t c = CodePointAt(text, i, length);
        const auto names = PartsWords(previous) ? known.byFirst.find(c) : known.byFirst.end();
        previous = c;
        if (names == known.byFirst.end())
            continue;
        for (const std::string& name : names->second) {
            const size_t end = i + name.size();
            size_t next = 0;
            if (text.substr(i, name.size()) == name &&
                (end == text.size() || PartsWords(CodePointAt(text, end, next)))) {
                found.push_back({i, end});
                length = name.size();
                previous = LastCodePoint(name);
                break;
            }
        }
    }
    return found;
}

bool Overlap(const Span& a, const Span& b) { return a.begin < b.end && b.begin < a.end; }

}  // namespace

void KnowName(std::string_view name)
{
    // Nearly every name is settled by this one pass.
    if (!HasRightToLeftLead(name))
        return;
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return;
    // Known as drawn texts show it.
    const std::string kept = VisibleForm(name.substr(first, name.find_last_not_of(' ') + 1 - first));
    if (!HasRightToLeftLetters(kept))
        return;
    size_t length = 0;
    KnownNames& known = Known();
    const std::lock_guard lock(known.mutex);
    std::vector<std::string>& names = known.byFirst[CodePointAt(kept, 0, length)];
    if (std::find(names.begin(), names.end(), kept) != names.end())
        return;
    const auto longer = [](const std::string& a, std::string_view b) { return a.size() > b.size(); };
    names.insert(std::lower_bound(names.begin(), names.end(), kept, longer), std::string(kept));
}

void ForgetKnownNames()
{
    KnownNames& known = Known();
    const std::lock_guard lock(known.mutex);
    known.byFirst.clear();
}

std::string RightToLeftIsolated(std::string_view text)
{
    if (!HasRightToLeftLetters(text))
        return std::string(text);
    const std::vector<Span> runs = GuessedRuns(text);
    std::vector<Span> names;
    {
        KnownNames& known = Known();
        const std::lock_guard lock(known.mutex);
        if (!known.byFirst.empty())
            names = KnownNamesIn(text, known);
    }
    // A name is taken only where known names make up every run it reaches: a run they make up
    // in part (a name not known beside a known one) stays one run, as the letters tell it.
    for (bool dropped = true; dropped && !names.empty();) {
        dropped = false;
        std::vector<bool> named(text.size(), false);
        for (const Span& n : names)
            std::fill(named.begin() + std::ptrdiff_t(n.begin), named.begin() + std::ptrdiff_t(n.end), true);
        for (const Span& run : runs) {
            bool whole = true;
            for (size_t i = run.begin, length = 0; i < run.end && whole; i += length)
                whole = !IsRightToLeft(CodePointAt(text, i, length)) || named[i];
            if (whole)
                continue;
            const auto reached =
                std::remove_if(names.begin(), names.end(), [&](const Span& n) { return Overlap(n, run); });
            dropped = dropped || reached != names.end();
            names.erase(reached, names.end());
        }
    }
    struct Isolate {
        Span span;
        std::string_view open;
    };
    std::vector<Isolate> isolates;
    for (const Span& n : names)
        isolates.push_back({n, kFirstStrongIsolate});
    for (const Span& run : runs)
        if (std::none_of(names.begin(), names.end(), [&](const Span& n) { return Overlap(n, run); }))
            isolates.push_back({run, kRightToLeftIsolate});
    std::sort(isolates.begin(), isolates.end(),
              [](const Isolate& a, const Isolate& b) { return a.span.begin < b.span.begin; });
    std::string out;
    out.reserve(text.size() + isolates.size() * (kFirstStrongIsolate.size() + kPopIsolate.size()));
    size_t copied = 0;
    for (const Isolate& isolate : isolates) {
        out.append(text, copied, isolate.span.begin - copied);
        out += isolate.open;
        out.append(text, isolate.span.begin, isolate.span.end - isolate.span.begin);
        out += kPopIsolate;
        copied = isolate.span.end;
    }
    out.append(text, copied);
    return out;
}

std::string AsUtf8(std::string_view text)
{
    if (IsUtf8(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void MakeUtf8(std::string& text)
{
    if (!IsUtf8(text))
        text = AsUtf8(text);
}

bool Latin1Form(std::string_view utf8, std::string& latin1)
{
    if (!IsUtf8(utf8))
        return false;
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c == 0xC2 || c == 0xC3) {
            // A valid text has the continuation byte.
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            return false;
        }
    }
    latin1 = std::move(out);
    return true;
}

std::string WithCutMark(std::string_view head)
{
    std::string out;
    out.reserve(head.size() + kCutMark.size());
    out += head;
    out += kCutMark;
    return out;
}
