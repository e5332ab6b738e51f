/*
 * Drives the announcer with a seeded or scripted random sequence and compares what it says with
 * exact text, then checks the formatter and the phrase tables it speaks from. The formatter is
 * reached in two ways, through a Row whose phrasing was cut into pieces beforehand and by scanning
 * the phrasing directly, and both must give the same output. Table tests flatten the phrase lists
 * into one vector and tell tables apart by runs of equal names, so the rows of a table must be
 * listed together and in order. The random sequence is shared state, which is why tests that
 * depend on it seed or script it first.
 */
#include "AnnouncerFixture.h"
#include "game/AnnouncerPhrases.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace announcer;

// The announcer refers to the names it is handed; a temporary string would leave it reading
// freed bytes, so handing one over must not compile.
static_assert(std::is_assignable_v<CAnnouncer::NameView&, const std::string&>);
static_assert(std::is_assignable_v<CAnnouncer::NameView&, const char*>);
static_assert(!std::is_assignable_v<CAnnouncer::NameView&, std::string&&>);
static_assert(!std::is_assignable_v<CAnnouncer::NameView&, std::string>);

TEST(Announcer, ConstructorDrawsThreeSelectors)
{
    // The expected numerators are the first three draws after seed 1. Dividing by 32768 puts a
    // selector in the range from 0 up to but not including 1; 18467, for example, gives about
    // 0.564.
    SeedRandom(1);
    CAnnouncer a;
    EXPECT_EQ(a.m_dSel1, 41 / 32768.0);
    EXPECT_EQ(a.m_dSel2, 18467 / 32768.0);
    EXPECT_EQ(a.m_dSel3, 6334 / 32768.0);
    EXPECT_TRUE(a.m_strTeam.empty());
    EXPECT_TRUE(a.m_strOtherTeam.empty());
    EXPECT_TRUE(a.m_strPlayer.empty());
    // Checks how far the constructor moved the sequence, which the three selectors alone would not
    // show if it drew a fourth value. The draw has its own statement so that it is finished before
    // DrawAfter runs, since the evaluation order of function arguments is unspecified.
    const int next = NextRandom();
    EXPECT_EQ(next, DrawAfter(1, 3));

    // A second instance advances the shared sequence by three more.
    SeedRandom(1);
    CAnnouncer first;
    CAnnouncer second;
    const int after = NextRandom();
    EXPECT_EQ(after, DrawAfter(1, 6));
}

// Only the first blank splits the name, so later ones stay in the result. A name without a blank
// comes back whole, and a leading blank counts as the split, which turns " Lead" into "Lead".
TEST(Announcer, LastNameIsTheTextAfterTheFirstBlank)
{
    EXPECT_EQ(CAnnouncer::LastName("Tomas Brill"), "Brill");
    EXPECT_EQ(CAnnouncer::LastName("Anna Lise Van Dorran"), "Lise Van Dorran");
    EXPECT_EQ(CAnnouncer::LastName("Oriel"), "Oriel");
    EXPECT_EQ(CAnnouncer::LastName(" Lead"), "Lead");
    EXPECT_EQ(CAnnouncer::LastName(""), "");
}

TEST_F(AnnouncerTest, JumpBallDrawsOnePrivateValue)
{
    struct Case {
        int raw;
        const char* expected;
    };
    // The raw draw divided by 32768 picks the opening line. A threshold belongs to the band below
    // it: 8192 is exactly 0.25 and still says "get the tip", while 8193 moves on to "won the tip".
    const Case cases[] = {
        {0, "Owls get the tip.\nIt's Controlled by Smith.\n"},
        {8192, "Owls get the tip.\nIt's Controlled by Smith.\n"},  // 0.25
        {8193, "Owls won the tip.\nIt's Controlled by Smith.\n"},
        {16384, "Owls won the tip.\nIt's Controlled by Smith.\n"},  // 0.5
        {16385, "Owls with control of the tip.\nIt's Controlled by Smith.\n"},
        {24576, "Owls with control of the tip.\nIt's Controlled by Smith.\n"},  // 0.75
        {24577, "Owls with control of the jump ball.\nIt's Controlled by Smith.\n"},
        {32767, "Owls with control of the jump ball.\nIt's Controlled by Smith.\n"},
    };
    // All three selectors lie away from the values the cases script, so the changing phrases can
    // only come from the private draw. The checks after the loop confirm that describing the jump
    // ball left them alone.
    Selectors(0.1, 0.2, 0.3);
    for (const Case& c : cases) {
        ScriptedRandom script;
        script.Raw(c.raw);
        EXPECT_EQ(Said(*an, &CAnnouncer::DescribeJumpBall), c.expected) << c.raw;
        EXPECT_EQ(script.Used(), 1u);
    }
    EXPECT_EQ(an->m_dSel1, 0.1);
    EXPECT_EQ(an->m_dSel2, 0.2);
    EXPECT_EQ(an->m_dSel3, 0.3);
}

TEST_F(AnnouncerTest, NamesPrintAsTheyStand)
{
    // Names that look like format text must be copied as data. If a finished sentence were scanned
    // again, or a name used as the phrasing, these would consume arguments or lose their percent
    // signs.
    an->m_strTeam = "100% Club";
    an->m_strPlayer = "%s%d%n%.1f";
    ScriptedRandom script;
    script.Raw(0);
    EXPECT_EQ(Said(*an, &CAnnouncer::DescribeJumpBall), "100% Club get the tip.\nIt's Controlled by %s%d%n%.1f.\n");

    Selectors(0.0, 0.45, 0.0);
    EXPECT_EQ(Said(*an, &CAnnouncer::DescribeFoulDrawn, "50%", 2, false, true, false),
              "Foul is drawn by %s%d%n%.1f.\n50%'s 2nd.\n");
}

TEST(AnnouncerFormat, RealsAsPrintfWithOneDecimalWhateverTheLocale)
{
    // Includes exact ties such as 0.25 and 2.25, and decimals that binary cannot hold exactly:
    // 9.95 is stored slightly low and prints 9.9, while 99.95 is stored slightly high and prints
    // 100.0, gaining a digit.
    const double values[] = {
        0.0, 0.05, 0.25, 1.0, 2.25, 2.35, 9.95, 12.349999, 33.333333, 66.666667, 99.95, 100.0, 2.0 / 3.0 * 100.0};
    for (double v : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.1f percent.\n", v);
        std::string out;
        Append(out, "%.1f percent.\n", "x", Args().Real('x', v));
        EXPECT_EQ(out, expected) << v;
    }
    std::string out;
    // The order string names the argument for each placeholder in turn, so b fills the first %d
    // although a was added first. The doubled percent prints one sign and uses up no letter.
    Append(out, "%d and %d, 100%% of %s\n", "bas", Args().Int('a', -3).Int('b', 12).Str('s', "x"));
    EXPECT_EQ(out, "12 and -3, 100% of x\n");
}

// Texts and names of every length, across the sizes the copies are made of and past the room a
// sentence is gathered in, come out whole and in order, cut or scanned.
TEST(AnnouncerFormat, PiecesOfEveryLengthComeOutWhole)
{
    // Cycling through the alphabet makes a dropped, repeated or shifted chunk visible, which a run
    // of one character would hide.
    const auto letters = [](std::size_t n, char first) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += static_cast<char>(first + i % 26);
        return s;
    };
    // Mostly powers of two and their neighbours, where a block copy is likeliest to miss or repeat
    // a byte. Length 0 puts the two placeholders side by side with no text before or between them.
    const std::size_t lengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 31, 32, 33, 47, 64, 100, 255, 256, 600};
    for (std::size_t n : lengths) {
        const std::string text = letters(n, 'a');
        const std::string name = letters(n, 'A');
        const std::string phrasing = text + "%s" + text + "%d.\n";
        Args args;
        args.Str('p', name).Int('c', -12345);
        const std::string expected = "Before.\n" + text + name + text + "-12345.\n";

        const Row row(Always(), phrasing.c_str(), "pc");
        // The text before each placeholder is n characters long, so n decides whether the phrasing
        // can be cut. Longer phrasings stay uncut, and appending the row must still give the same
        // sentence.
        EXPECT_EQ(row.pieces.cut, n <= Pieces::kMaxText) << n;
        // Starting from a non-empty string shows that Append adds to the end and keeps what was
        // there.
        std::string cut = "Before.\n";
        Append(cut, &row, args);
        EXPECT_EQ(cut, expected) << n;
        std::string scanned = "Before.\n";
        Append(scanned, phrasing.c_str(), "pc", args);
        EXPECT_EQ(scanned, expected) << n;
    }
}

// One decimal as printf writes it, on the quick integer path (below 2^50) and past it: ties to
// even at every magnitude, both signs, zeros, the smallest values and a sweep of bit patterns.
TEST(AnnouncerFormat, OneDecimalRoundsAsPrintfAtEveryMagnitude)
{
    std::vector<double> values = {-0.0,
                                  0.0,
                                  0.05,
                                  -0.05,
                                  0.25,
                                  -0.25,
                                  0.75,
                                  2.25,
                                  1e-320,
                                  -1e-320,
                                  5e-324,
                                  1e-17,
                                  -1e-17,
                                  0.049999999999999996,
                                  0.95,
                                  9.95,
                                  99.95,
                                  999.95,
                                  0x1p50,
                                  -0x1p50,
                                  0x1p50 - 1,
                                  0x1p50 - 0.25,
                                  0x1p50 - 0.75,
                                  1e15 + 0.25,
                                  1e20,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    // Quarters give exact ties, twentieths give decimals ending in 5 that are mostly inexact in
    // binary, and multiples of 0.1 carry rounding error, as 3 * 0.1 lands just above 0.3.
    for (int k = -4000; k <= 4000; ++k)
        values.insert(values.end(), {k / 4.0, k / 20.0, k / 3.0, k * 0.1});
    // A fixed start makes the sweep identical on each run; the multiplication wraps modulo 2^64 by
    // design of unsigned arithmetic.
    std::uint64_t x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 6364136223846793005u + 1442695040888963407u;
        const int exponent = 1023 - 60 + static_cast<int>(x >> 58) * 2;  // 2^-60 to 2^66
        // Assembles a double from its fields: the low 52 bits of x as fraction, the exponent above
        // them, and bit 11 of x moved to the sign position.
        const std::uint64_t bits = (x & 0x000fffffffffffffu) | std::uint64_t(exponent) << 52 | (x >> 11 & 1) << 63;
        values.push_back(std::bit_cast<double>(bits));
    }
    for (double v : values) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.1f\n", v);
        if (std::strlen(expected) > 64)
            continue;  // longer than a number's room
        std::string out;
        Append(out, "%.1f\n", "x", Args().Real('x', v));
        // Stops at the first mismatch, so a broken rounding rule does not report tens of thousands
        // of values. The hexadecimal form shows the exact double.
        ASSERT_EQ(out, expected) << std::hexfloat << v;
    }
}

namespace {

// Counts the three placeholder forms the phrasings use; a percent sign followed by anything else
// adds nothing. Reading p[1] is fine at the end of the text, where it is the terminator.
int Placeholders(const char* text)
{
    int n = 0;
    for (const char* p = text; (p = std::strchr(p, '%')); ++p)
        if (p[1] == 's' || p[1] == 'd' || std::strncmp(p + 1, ".1f", 3) == 0)
            ++n;
    return n;
}

std::vector<RowInfo> AllRows()
{
    std::vector<RowInfo> rows;
    ListCoreRows(rows);
    ListShotRows(rows);
    ListFoulRows(rows);
    ListReboundRows(rows);
    ListPassRows(rows);
    return rows;
}

bool IsAlways(const Band& b) { return b.lo == kLow && b.hi == kHigh; }

// The index of the row a table of rows.size() rows picks, as the picking code compiled for that
// many rows makes it (the tables have no more than kMaxRows rows); -1 when it picks none.
constexpr std::size_t kMaxRows = 32;
// The row count is a template argument, so each table size has its own instantiation. The pointer
// must lead to at least N rows.
template <std::size_t N>
long PickIndex(const Row* rows, double v)
{
    const Table<N> table(rows);
    const Row* r = table.Pick(v);
    return r ? r - table.begin() : -1;
}
template <std::size_t... I>
constexpr auto PicksBySize(std::index_sequence<I...>)
{
    return std::array{&PickIndex<I + 1>...};
}
long PickSized(const std::vector<Row>& rows, double v)
{
    static constexpr auto kPicks = PicksBySize(std::make_index_sequence<kMaxRows>());
    // An empty vector would make size() - 1 wrap around, and more than kMaxRows would index past
    // the array. The recorded failure sets this -1 apart from an ordinary "no row".
    if (rows.empty() || rows.size() > kMaxRows) {
        ADD_FAILURE() << rows.size() << " rows";
        return -1;
    }
    return kPicks[rows.size() - 1](rows.data(), v);
}

}  // namespace

TEST(AnnouncerTables, EveryPhrasingTakesOneArgumentPerPlaceholderAndEndsALine)
{
    const auto rows = AllRows();
    EXPECT_GT(rows.size(), 500u);
    for (const RowInfo& r : rows) {
        // A row may have no text; it must then name no arguments either.
        if (!r.text) {
            EXPECT_STREQ(r.args, "") << r.table;
            continue;
        }
        EXPECT_EQ(Placeholders(r.text), static_cast<int>(std::strlen(r.args))) << r.table << ": " << r.text;
        const std::size_t n = std::strlen(r.text);
        EXPECT_TRUE(n > 0 && r.text[n - 1] == '\n') << r.table << ": " << r.text;
    }
}

TEST(AnnouncerTables, BandsRiseWithoutGapOrOverlap)
{
    const auto rows = AllRows();
    std::set<std::string> tables;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        tables.insert(rows[i].table);
        const Band& b = rows[i].band;
        EXPECT_LT(b.lo, b.hi) << rows[i].table << " row " << i;
        // The last row of a table has no successor to compare with.
        if (i + 1 == rows.size() || std::strcmp(rows[i + 1].table, rows[i].table) != 0)
            continue;
        const Band& next = rows[i + 1].band;
        if (!rows[i].banded || IsAlways(b) || IsAlways(next))
            continue;  // rows chosen by conditions
        EXPECT_EQ(b.hi, next.lo) << rows[i].table << " after " << (rows[i].text ? rows[i].text : "-");
        // The shared threshold belongs to exactly one of the two rows.
        EXPECT_NE(b.hiClosed, next.loClosed) << rows[i].table << " at " << b.hi;
    }
    EXPECT_GT(tables.size(), 90u);
}

// The pick gives the row a scan for the first band holding the value gives, at and on both
// sides of every threshold of every table.
TEST(AnnouncerTables, PickFindsTheBandHoldingTheValue)
{
    const auto all = AllRows();
    int checked = 0;
    for (std::size_t start = 0, end = 0; start < all.size(); start = end) {
        std::vector<Row> rows;
        for (end = start; end < all.size() && std::strcmp(all[end].table, all[start].table) == 0; ++end)
            rows.emplace_back(all[end].band, all[end].text, all[end].args);
        if (!all[start].banded)
            continue;
        std::vector<double> values = {kLow, kHigh, std::nan(""), 0.0};
        for (const Row& r : rows) {
            // nextafter gives the closest doubles below and above a threshold, where a wrong open
            // or closed end shows.
            for (double t : {r.band.lo, r.band.hi})
                values.insert(values.end(), {t, std::nextafter(t, kLow), std::nextafter(t, kHigh)});
            values.push_back(r.band.lo / 2 + r.band.hi / 2);
        }
        for (double v : values) {
            const auto holds = [v](const Row& r) { return r.band.Holds(v); };
            const auto first = std::find_if(rows.begin(), rows.end(), holds);
            const long scanned = first == rows.end() ? -1 : first - rows.begin();
            EXPECT_EQ(PickSized(rows, v), scanned) << all[start].table << " at " << v;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
}

// A band's start is one comparison: Start() <= v exactly when the band reaches v, for both kinds
// of lower end, at and around it, at the infinities and for a value that is not a number.
TEST(AnnouncerTables, BandStartTellsWhetherAValueReachesIt)
{
    const Band bands[] = {CO(1, 2),      OC(1, 2),      OO(0, 40),        CO(0, 1),         OC(0, 1),
                          CO(kLow, 0.5), OC(kLow, 0.5), OC(-0.25, kHigh), CO(kHigh, kHigh), OO(kHigh, kHigh)};
    for (const Band& b : bands) {
        // Comparisons with a NaN are false, so no band may claim to be reached by it. The two
        // zeros compare equal and must get the same answer.
        std::vector<double> values = {kLow, kHigh, std::nan(""), 0.0, -0.0, b.lo};
        for (double toward : {kLow, kHigh})
            values.push_back(std::nextafter(b.lo, toward));
        for (double v : values)
            EXPECT_EQ(b.Start() <= v, b.Reaches(v)) << b.lo << (b.loClosed ? " closed" : " open") << " at " << v;
    }
}

// Every phrasing is cut at its placeholders when its table is built and formats as the
// scanning formatter formats it; what does not cut is scanned.
TEST(AnnouncerTables, CutPhrasingsFormatAsScanned)
{
    // Each letter has its own marker, so swapped arguments change the output. Strings are passed
    // even for numeric placeholders, since only agreement between the two paths is tested.
    const std::string values[] = {"<a>", "<b>", "<c>", "<d>", "<e>", "<f>", "<g>", "<h>", "<i>",
                                  "<j>", "<k>", "<l>", "<m>", "<n>", "<o>", "<p>", "<q>", "<r>",
                                  "<s>", "<t>", "<u>", "<v>", "<w>", "<x>", "<y>", "<z>"};
    int cut = 0;
    for (const RowInfo& r : AllRows()) {
        if (!r.text)
            continue;
        const Row row(r.band, r.text, r.args);
        EXPECT_TRUE(row.pieces.cut) << r.table << ": " << r.text;
        Args args;
        for (const char* o = r.args; *o; ++o)
            if (*o >= 'a' && *o <= 'z')
                args.Str(*o, values[*o - 'a']);
        std::string fromPieces = "Before.\n";
        std::string scanned = fromPieces;
        Append(fromPieces, &row, args);
        Append(scanned, r.text, r.args, args);
        EXPECT_EQ(fromPieces, scanned) << r.table;
        cut += row.pieces.cut;
    }
    EXPECT_GT(cut, 500);

    Args args;
    args.Str('p', "Smith").Int('c', 3);
    // A doubled percent must shrink to one, a lone percent prints as it stands, and the last
    // phrasing has five placeholders that reuse two arguments. All three stay uncut, yet appending
    // the row still formats them.
    const struct {
        const char* text;
        const char* order;
        const char* expected;
    } uncut[] = {
        {"100%% sure of %s\n", "p", "100% sure of Smith\n"},
        {"%s at 5%\n", "p", "Smith at 5%\n"},
        {"%s %d %s %d %s\n", "pcpcp", "Smith 3 Smith 3 Smith\n"},
    };
    for (const auto& c : uncut) {
        const Row row(Always(), c.text, c.order);
        EXPECT_FALSE(row.pieces.cut) << c.text;
        std::string out;
        Append(out, &row, args);
        EXPECT_EQ(out, c.expected) << c.text;
    }
}
