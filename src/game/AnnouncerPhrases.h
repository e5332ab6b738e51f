#pragma once
// The commentary's phrase tables and the one selection routine and formatter that every
// describing method of CAnnouncer goes through. Internal to the Announcer*.cpp files (and their
// tests).
#include "game/Announcer.h"
#include "model/Random.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace announcer {

constexpr double kLow = -std::numeric_limits<double>::infinity();
constexpr double kHigh = std::numeric_limits<double>::infinity();

// A band of values (a selector, a count, a rating or a percentage). Most selector tables close
// a band at its lower end, [a, b); some at its upper end, (a, b]. Selectors are whole multiples
// of 1/32768, so values such as 0.25 or 0.5 do land on a threshold and must fall on the side
// the table gives.
// The greatest double below x (x above the lowest double), so that v >= x reads v > Below(x).
constexpr double Below(double x)
{
    if (x == 0)
        return -std::numeric_limits<double>::denorm_min();
    const auto bits = std::bit_cast<std::uint64_t>(x);
    return std::bit_cast<double>(x > 0 ? bits - 1 : bits + 1);
}

struct Band {
    constexpr Band(double a, double b, bool aClosed, bool bClosed) : lo(a), hi(b), loClosed(aClosed), hiClosed(bClosed)
    {
    }
    double lo;
    double hi;
    bool loClosed;
    bool hiClosed;
    // The band ends below every value above End(): one comparison, where the closed or open
    // upper end would take two (a table keeps its bands' ends apart for the search).
    constexpr double End() const { return hiClosed ? hi : Below(hi); }
    constexpr bool Holds(double v) const { return Reaches(v) && (hiClosed ? v <= hi : v < hi); }
    // Whether the band starts at or below v: for a band that does not end below v, whether it holds v.
    constexpr bool Reaches(double v) const { return loClosed ? lo <= v : lo < v; }
    // The band reaches v exactly when Start() <= v: lo when closed, else the least double above
    // lo (above +inf there is none: not a number, which no value reaches).
    constexpr double Start() const
    {
        if (loClosed)
            return lo;
        if (lo == kHigh)
            return std::numeric_limits<double>::quiet_NaN();
        return -Below(-lo);
    }
};
constexpr Band CO(double a, double b) { return {a, b, true, false}; }   // [a, b)
constexpr Band OC(double a, double b) { return {a, b, false, true}; }   // (a, b]
constexpr Band OO(double a, double b) { return {a, b, false, false}; }  // (a, b)
constexpr Band Always() { return CO(kLow, kHigh); }

// The length of the placeholder at text ("%s", "%d", "%.1f"); 0 when none starts there.
constexpr int PlaceholderLength(const char* text)
{
    if (text[0] != '%')
        return 0;
    if (text[1] == 's' || text[1] == 'd')
        return 2;
    return text[1] == '.' && text[2] == '1' && text[3] == 'f' ? 4 : 0;
}

// A phrasing cut at its placeholders when its table is built, so that formatting it needs no
// search: the lengths of the texts before, between and after the placeholders, of each
// placeholder, and the letter of each placeholder's argument. A phrasing that does not cut
// this way (a '%' of no placeholder, a long text, many placeholders) is formatted by scanning it.
//
// The text lengths are 16 bits wide on purpose: with byte-sized lengths the compiler knows every
// copy is short and inlines it as a rep movs, which is slow to start for a few dozen bytes; with
// wider ones it calls memcpy.
struct Pieces {
    static constexpr int kMaxHoles = 4;
    static constexpr int kMaxText = 255;
    std::uint16_t text[kMaxHoles + 1] = {};
    std::uint8_t hole[kMaxHoles] = {};
    char order[kMaxHoles] = {};  // 0: the row names no argument for the placeholder
    std::uint8_t holes = 0;
    bool cut = false;
};

constexpr Pieces Cut(const char* text, const char* order)
{
    Pieces pieces;
    if (!text)
        return pieces;
    int run = 0;
    for (const char* c = text; *c; ++c) {
        if (*c != '%') {
            if (++run > Pieces::kMaxText)
                return Pieces();
            continue;
        }
        const int length = PlaceholderLength(c);
        if (length == 0 || pieces.holes == Pieces::kMaxHoles)
            return Pieces();
        pieces.text[pieces.holes] = static_cast<std::uint16_t>(run);
        pieces.hole[pieces.holes] = static_cast<std::uint8_t>(length);
        if (order && *order)
            pieces.order[pieces.holes] = *order++;
        ++pieces.holes;
        run = 0;
        c += length - 1;
    }
    pieces.text[pieces.holes] = static_cast<std::uint16_t>(run);
    pieces.cut = true;
    return pieces;
}

// One row of a table: its band, its phrasing (nullptr: the band says nothing, unless the tag
// hands the choice to the method), the arguments its placeholders take in order (one letter
// per placeholder, letters as the method names its arguments), and a tag for rows whose
// wording also depends on something other than the band's value.
//
// What a chosen row's sentence reads comes first and a row fills one cache line: a pick reads
// one line of the row it chooses (the search itself reads only the table's ends).
struct alignas(64) Row {
    constexpr Row(Band b, const char* t = nullptr, const char* a = "", int g = 0)
        : text(t), args(a), tag(g), pieces(Cut(t, a)), band(b)
    {
    }
    const char* text;
    const char* args;
    int tag;
    Pieces pieces;
    Band band;
};

// The rows of one table, with the ends of their bands kept apart in a compact array: a pick
// compares the value with every end at once, two by two, and reads only the row it chooses.
// The bands of a table rise without gap or overlap (a test checks every table), so the rows
// whose band ends below v all come first and the count of those ends is the index of the only
// row that can hold v. A search that halves the rows instead waits on one load after another,
// each on a row's own cache line.
template <std::size_t N>
class Table {
public:
    static_assert(N > 0);
    constexpr Table(const Row (&rows)[N]) : Table(rows, std::make_index_sequence<N>()) {}
    // The first N rows from rows (tests build tables of rows made at run time).
    explicit constexpr Table(const Row* rows) : Table(rows, std::make_index_sequence<N>()) {}

    constexpr const Row& operator[](std::size_t i) const { return m_rows[i]; }
    constexpr const Row* begin() const { return m_rows; }
    constexpr const Row* end() const { return m_rows + N; }

    // The row whose band holds v; nullptr when none does.
    const Row* Pick(double v) const
    {
        const std::size_t below = CountEndsBelow(v, std::make_index_sequence<kPairs>());
        // Past the first row, v lies above the band before, where this band starts. The terms are
        // combined bit by bit, so that the test can do without a jump.
        const bool inTable = below < N;
        const bool pastFirst = below > 0;
        const bool firstReached = m_firstStart <= v;
        return inTable & (pastFirst | firstReached) ? &m_rows[below] : nullptr;
    }

private:
    // Two doubles compared at once (SSE2 compares with GCC and Clang alike); a comparison gives
    // -1 in each lane that holds.
    using DoublePair = double __attribute__((vector_size(16)));
    static constexpr std::size_t kPairs = (N + 1) / 2;

    template <typename Rows, std::size_t... I>
    constexpr Table(const Rows& rows, std::index_sequence<I...>)
        : m_ends{rows[I].band.End()...}, m_firstStart(rows[0].band.Start()), m_rows{rows[I]...}
    {
        // A last pair's unused end: no value lies above it.
        if constexpr (N % 2 != 0)
            m_ends[N] = kHigh;
    }

    template <std::size_t... I>
    std::size_t CountEndsBelow(double v, std::index_sequence<I...>) const
    {
        const DoublePair value = {v, v};
        decltype(value > value) below = {};
        ((below += value > EndPair(I)), ...);
        return static_cast<std::size_t>(-(below[0] + below[1]));
    }
    DoublePair EndPair(std::size_t i) const
    {
        DoublePair pair;
        std::memcpy(&pair, &m_ends[2 * i], sizeof pair);
        return pair;
    }

    alignas(16) double m_ends[2 * kPairs];
    double m_firstStart;  // the first band's Start(): one comparison tells whether v reaches it
    Row m_rows[N];
};

template <std::size_t N>
const Row* Pick(const Table<N>& table, double v)
{
    return table.Pick(v);
}

// The arguments of one call, each under a letter. Only %s, %d and %.1f occur in the
// phrasings; a text argument is copied as it stands.
class Args {
public:
    // Written out, not defaulted: `Args()` would then zero every slot first.
    Args() {}
    Args& Str(char key, std::string_view s)
    {
        if (Entry* e = Claim(key, 's')) {
            e->text = s.data();
            e->length = s.size();
            m_textLength += s.size();
        }
        return *this;
    }
    Args& Int(char key, int n)
    {
        if (Entry* e = Claim(key, 'd'))
            e->n = n;
        return *this;
    }
    Args& Real(char key, double d)
    {
        if (Entry* e = Claim(key, 'f'))
            e->d = d;
        return *this;
    }

    // Plain members only: an Args is built for nearly every sentence, and its unused slots are
    // then left as they are instead of being set to empty texts.
    struct Entry {
        char kind;  // 's' (text, length), 'd' (n) or 'f' (d): only that kind's members are set
        int n;
        double d;
        const char* text;
        std::size_t length;
    };
    // The lengths of the text arguments together: a sentence is no longer than its phrasing's
    // texts, this and its numbers.
    std::size_t TextLength() const { return m_textLength; }
    // The argument under a letter a to z, the first one given under it; nullptr when none is.
    const Entry* Find(char key) const
    {
        const unsigned slot = SlotOf(key);
        return slot < kLetters && (m_given >> slot & 1u) ? &m_entries[slot] : nullptr;
    }

private:
    // One slot a letter, so that a placeholder finds its argument without a search.
    static constexpr unsigned kLetters = 26;
    static constexpr unsigned SlotOf(char key) { return static_cast<unsigned>(key - 'a'); }

    // The slot of a letter, marked given and set to the kind; nullptr when the letter already has
    // its value (the first one given holds) or is no letter. Only the kind's own member is set.
    Entry* Claim(char key, char kind)
    {
        const unsigned slot = SlotOf(key);
        if (slot >= kLetters || (m_given >> slot & 1u))
            return nullptr;
        m_given |= 1u << slot;
        m_entries[slot].kind = kind;
        return &m_entries[slot];
    }
    Entry m_entries[kLetters];
    std::uint32_t m_given = 0;  // bit per letter
    std::size_t m_textLength = 0;
};

// Formats one phrasing onto out: each placeholder takes the argument named by the next letter
// of order.
void Append(std::string& out, const char* text, const char* order, const Args& args);

// The same for a phrasing already cut at its placeholders, with its argument letters.
void Append(std::string& out, const char* text, const Pieces& pieces, const Args& args);

// Whether a picked row says nothing whatever the figures: none, or a plain row (tag 0 in every
// table) without text. A remark can then stop before it gathers its figures.
inline bool SaysNothing(const Row* row) { return !row || (!row->text && row->tag == 0); }

// Appends the row's phrasing; a missing row or a row without text adds nothing.
inline void Append(std::string& out, const Row* row, const Args& args)
{
    if (!row || !row->text)
        return;
    if (row->pieces.cut)
        Append(out, row->text, row->pieces, args);
    else
        Append(out, row->text, row->args, args);
}

// A remark chosen by the scoring side's margin, the period and the clock (inclusive ranges);
// the first row that applies gives it.
struct LeadRow {
    int marginLo, marginHi;
    int periodLo, periodHi;
    int clockLo, clockHi;
    const char* text;
    const char* args;
};
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

template <std::size_t N>
const LeadRow* PickLead(const LeadRow (&rows)[N], int margin, int period, int clock)
{
    for (const LeadRow& r : rows)
        if (r.marginLo <= margin && margin <= r.marginHi && r.periodLo <= period && period <= r.periodHi &&
            r.clockLo <= clock && clock <= r.clockHi)
            return &r;
    return nullptr;
}

// The season-figure rule: games read as a real, a stored 0 taken as 1; a season figure is
// quoted only when the result is above 1.
inline double SeasonGames(int games) { return games == 0 ? 1.0 : static_cast<double>(games); }

// The side of an engine slot: 1 for slots up to 15, else 2.
inline int SideOfSlot(int slot) { return slot <= 15 ? 1 : 2; }

// Every row of every table, in table order, for checks of the data (placeholders against
// argument letters, bands ascending without overlap or gap).
struct RowInfo {
    const char* table;
    const char* text;
    const char* args;
    Band band;
    bool banded;  // false: rows chosen by conditions, not by a band of one value
};
void ListCoreRows(std::vector<RowInfo>& out);
void ListShotRows(std::vector<RowInfo>& out);
void ListFoulRows(std::vector<RowInfo>& out);
void ListReboundRows(std::vector<RowInfo>& out);
void ListPassRows(std::vector<RowInfo>& out);

template <std::size_t N>
void ListRows(std::vector<RowInfo>& out, const char* table, const Table<N>& rows)
{
    for (const Row& r : rows)
        out.push_back(RowInfo{table, r.text, r.args, r.band, true});
}

inline void ListRows(std::vector<RowInfo>& out, const char* table, const Row& row)
{
    out.push_back(RowInfo{table, row.text, row.args, row.band, true});
}

template <std::size_t N>
void ListRows(std::vector<RowInfo>& out, const char* table, const LeadRow (&rows)[N])
{
    for (const LeadRow& r : rows)
        out.push_back(RowInfo{table, r.text, r.args, Always(), false});
}

}  // namespace announcer

void CAnnouncer::Redraw(int count)
{
    m_dSel1 = RandomReal(1.0);
    m_dSel2 = RandomReal(1.0);
    if (count > 2)
        m_dSel3 = RandomReal(1.0);
}

#define ANNOUNCER_ROWS(out, t) announcer::ListRows(out, #t, t)
