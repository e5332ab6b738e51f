#pragma once
// The commentary's phrase tables and the one selection routine and formatter that every
// describing method of CAnnouncer goes through. Internal to the Announcer*.cpp files (and their
// tests).
#include "game/Announcer.h"
#include "model/Random.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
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
    constexpr Band(double a, double b, bool aClosed, bool bClosed)
        : lo(a), hi(b), loClosed(aClosed), hiClosed(bClosed), end(bClosed ? b : Below(b))
    {
    }
    double lo;
    double hi;
    bool loClosed;
    bool hiClosed;
    // The band ends below every value above `end`: one comparison, where the closed or open
    // upper end would take two (the tables are searched for every sentence).
    double end;
    constexpr bool Holds(double v) const { return Reaches(v) && (hiClosed ? v <= hi : v < hi); }
    constexpr bool EndsBelow(double v) const { return v > end; }
    // Whether the band starts at or below v: for a band that does not end below v, whether it holds v.
    constexpr bool Reaches(double v) const { return loClosed ? lo <= v : lo < v; }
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
// search: the lengths of the texts before, between and after the placeholders, and of each
// placeholder. A phrasing that does not cut this way (a '%' of no placeholder, a long text,
// many placeholders) is formatted by scanning it.
//
// The text lengths are 16 bits wide on purpose: with byte-sized lengths the compiler knows every
// copy is short and inlines it as a rep movs, which is slow to start for a few dozen bytes; with
// wider ones it calls memcpy.
struct Pieces {
    static constexpr int kMaxHoles = 4;
    static constexpr int kMaxText = 255;
    std::uint16_t text[kMaxHoles + 1] = {};
    std::uint8_t hole[kMaxHoles] = {};
    std::uint8_t holes = 0;
    bool cut = false;
};

constexpr Pieces Cut(const char* text)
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
struct Row {
    constexpr Row(Band b, const char* t = nullptr, const char* a = "", int g = 0)
        : band(b), text(t), args(a), tag(g), pieces(Cut(t))
    {
    }
    Band band;
    const char* text;
    const char* args;
    int tag;
    Pieces pieces;
};

// The first row, of the N rows from r, whose band does not end below v; r + N when none. The
// rows are halved with a conditional move, so the search takes no branch that depends on v:
// most picks are made by a random selector, and a scan (or a search that jumps one way or the
// other) mispredicts where it stops about once a pick. N is a constant, so the halving unrolls.
template <std::size_t N>
constexpr const Row* FirstNotEndingBelow(const Row* r, double v)
{
    static_assert(N > 0);
    if constexpr (N == 1) {
        return r + r->band.EndsBelow(v);
    } else {
        // The row sought lies in [r, r + N]; after the step in [r', r' + N - half].
        constexpr std::size_t kHalf = N / 2;
        // A product, not a choice: the compiler turns a choice back into a jump.
        return FirstNotEndingBelow<N - kHalf>(r + kHalf * std::size_t{r[kHalf].band.EndsBelow(v)}, v);
    }
}

// The first of the N rows whose band holds v; nullptr when none does. The bands of a table rise
// without gap or overlap (a test checks every table), so the rows whose band ends below v all
// come first and only the next one can hold v.
template <std::size_t N>
constexpr const Row* PickFirst(const Row* rows, double v)
{
    const Row* r = FirstNotEndingBelow<N>(rows, v);
    // Past the first row, v lies above the band before, where this band starts. The terms are
    // combined bit by bit, so that the test can do without a jump.
    const bool inTable = r != rows + N;
    const bool pastFirst = r != rows;
    const bool firstReached = rows->band.Reaches(v);
    return inTable & (pastFirst | firstReached) ? r : nullptr;
}

template <std::size_t N>
constexpr const Row* Pick(const Row (&rows)[N], double v)
{
    return PickFirst<N>(rows, v);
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
};

// Formats one phrasing onto out: each placeholder takes the argument named by the next letter
// of order.
void Append(std::string& out, const char* text, const char* order, const Args& args);

// The same for a phrasing already cut at its placeholders.
void Append(std::string& out, const char* text, const Pieces& pieces, const char* order, const Args& args);

// Whether a picked row says nothing whatever the figures: none, or a plain row (tag 0 in every
// table) without text. A remark can then stop before it gathers its figures.
inline bool SaysNothing(const Row* row) { return !row || (!row->text && row->tag == 0); }

// Appends the row's phrasing; a missing row or a row without text adds nothing.
inline void Append(std::string& out, const Row* row, const Args& args)
{
    if (!row || !row->text)
        return;
    if (row->pieces.cut)
        Append(out, row->text, row->pieces, row->args, args);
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
void ListRows(std::vector<RowInfo>& out, const char* table, const Row (&rows)[N])
{
    for (const Row& r : rows)
        out.push_back(RowInfo{table, r.text, r.args, r.band, true});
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
