/*
 * Checks the record book, a fixed-size text file with a regular-season and a playoff section, each
 * holding a league block and 32 team blocks with the three best of five categories. A test seeds a
 * file, points a CRecordBook at it with the blocks of the two sides, fills the player lines of a
 * game and lets the book update the file. The result is read back as raw bytes, so layout and
 * untouched areas are checked as well as names and values. The last tests compare different ways
 * of calling the book, which must leave identical files.
 */
#include "reports/RecordBook.h"

#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// A blank record file of full size in a folder of its own. dir has to come before path, which is
// built from it.
struct RecordFile {
    TempDir dir;
    std::string path = dir.File("lg.rec");
    RecordFile() { WriteWholeFile(path, std::string(CRecordBook::kFileSize, ' ')); }
    std::string Bytes() const { return ReadWholeFile(path); }
};

// Entry (category, place) of a block as stored: name (16) and value (4).
std::string NameAt(const std::string& bytes, int section, int block, int category, int place)
{
    // A category takes 60 bytes, three places of 20. Block 3, category 4, place 1 in the first
    // section is at 4001 + 240 + 20 = 4261.
    return bytes.substr(CRecordBook::BlockOffset(section, block) + 60 * category + 20 * place, 16);
}
int ValueAt(const std::string& bytes, int section, int block, int category, int place)
{
    // The value follows the 16 characters of the name and is 4 characters wide.
    return IntAt(bytes, CRecordBook::BlockOffset(section, block) + 60 * category + 20 * place + 16, 4);
}

// Expects at most 16 characters: with a longer name the unsigned subtraction wraps around and the
// string constructor throws.
std::string Padded(const std::string& name) { return name + std::string(16 - name.size(), ' '); }

// Points aren't stored in a line but follow from these counters: 2 * twos + 3 * threes + free
// throws. The other counters are left as they are.
void SetPoints(CPlayerGameLine& line, const std::string& name, int twos, int threes = 0, int ft = 0)
{
    line.name = name;
    line.twosMade = twos;
    line.threesMade = threes;
    line.freeThrowsMade = ft;
}

// Just sets the inputs; the file is not read yet. Block 32 is the league's own, and as the block
// of a side it means that this side matched no team.
std::unique_ptr<CRecordBook> Book(const std::string& path, int visitorBlock, int homeBlock, int section = 0)
{
    auto book = std::make_unique<CRecordBook>();
    book->m_strFile = path;
    book->m_nSection = section;
    book->m_nVisitorBlock = visitorBlock;
    book->m_nHomeBlock = homeBlock;
    return book;
}

// The places must be loaded before the updates compare against them. The visitors go first, which
// decides ties between the two sides in their favour.
void RunGame(CRecordBook& book)
{
    book.LoadForGame();
    book.UpdateAfterGame(true);
    book.UpdateAfterGame(false);
}

}  // namespace

TEST(RecordBook, LayoutAndCategories)
{
    // The league block, number 32, is stored first; the team blocks follow 1000 bytes apart, so
    // block 31 lies at 1001 + 31 * 1000 = 32001.
    EXPECT_EQ(CRecordBook::BlockOffset(0, 32), 1);
    EXPECT_EQ(CRecordBook::BlockOffset(0, 0), 1001);
    EXPECT_EQ(CRecordBook::BlockOffset(0, 31), 32001);
    EXPECT_EQ(CRecordBook::BlockOffset(33000, 32), 33001);
    EXPECT_EQ(CRecordBook::BlockOffset(33000, 5), 39001);
    // The last entry of the last block: 33 blocks of 15 entries, counted from 0, end at 494.
    EXPECT_EQ(CRecordBook::EntryIndex(32, 2, 4), 494);

    // The counters are chosen so that the five results differ: rebounds are 3 + 7 = 10 and points
    // 5 * 2 + 2 * 3 + 3 = 19.
    CPlayerGameLine l;
    l.offensiveRebounds = 3;
    l.defensiveRebounds = 7;
    l.assists = 4;
    l.steals = 2;
    l.blocks = 1;
    l.twosMade = 5;
    l.threesMade = 2;
    l.freeThrowsMade = 3;
    EXPECT_EQ(CRecordBook::CategoryValue(l, 0), 10);
    EXPECT_EQ(CRecordBook::CategoryValue(l, 1), 4);
    EXPECT_EQ(CRecordBook::CategoryValue(l, 2), 2);
    EXPECT_EQ(CRecordBook::CategoryValue(l, 3), 1);
    EXPECT_EQ(CRecordBook::CategoryValue(l, 4), 19);
    // A category outside 0 to 4 yields 0, which cannot become a record.
    EXPECT_EQ(CRecordBook::CategoryValue(l, -1), 0);
    EXPECT_EQ(CRecordBook::CategoryValue(l, 5), 0);
    EXPECT_EQ(CRecordBook::CategoryValues(l), (std::array<int, 5>{10, 4, 2, 1, 19}));
    EXPECT_STREQ(CRecordBook::CategoryHeading(4), "Points");
}

TEST(RecordBook, FirstGameOnABlankFileFillsLeagueAndTeamBlocks)
{
    RecordFile f;
    auto book = Book(f.path, 3, 7);
    SetPoints(book->m_lines[1], "Visitor One", 10);    // 20
    SetPoints(book->m_lines[2], "Visitor Two", 0, 5);  // 15
    SetPoints(book->m_lines[16], "Home One", 10);      // 20, ties the visitor: ranks below him
    SetPoints(book->m_lines[17], "Home Two", 1);       // 2
    book->m_lines[15].name = "Visitor Totals";         // team totals never enter
    book->m_lines[15].twosMade = 40;
    book->m_lines[13].name = "Thirteenth";  // nor lines 13, 14, 28, 29
    // 30 assists would lead a blank category, so a line counted by mistake would be seen in the
    // blank check further down.
    book->m_lines[13].assists = 30;
    book->m_lines[28].name = "Twenty-eighth";
    book->m_lines[28].steals = 30;
    RunGame(*book);

    const std::string b = f.Bytes();
    ASSERT_EQ(b.size(), 66000u);
    // League block: 20 (visitor, compared first), 20 (home), 15.
    EXPECT_EQ(NameAt(b, 0, 32, 4, 0), Padded("Visitor One"));
    EXPECT_EQ(ValueAt(b, 0, 32, 4, 0), 20);
    EXPECT_EQ(NameAt(b, 0, 32, 4, 1), Padded("Home One"));
    EXPECT_EQ(ValueAt(b, 0, 32, 4, 1), 20);
    // The 15 of the second visitor keeps the home side's 2 out of the league places; that 2
    // appears in the home team's block alone.
    EXPECT_EQ(NameAt(b, 0, 32, 4, 2), Padded("Visitor Two"));
    // Team blocks hold each side's own.
    EXPECT_EQ(NameAt(b, 0, 3, 4, 0), Padded("Visitor One"));
    EXPECT_EQ(NameAt(b, 0, 3, 4, 1), Padded("Visitor Two"));
    EXPECT_EQ(NameAt(b, 0, 3, 4, 2), std::string(16, ' '));  // nobody else scored
    EXPECT_EQ(NameAt(b, 0, 7, 4, 0), Padded("Home One"));
    EXPECT_EQ(ValueAt(b, 0, 7, 4, 1), 2);
    // Categories without a value above 0 stay blank; the excluded lines left no trace.
    EXPECT_EQ(b.substr(CRecordBook::BlockOffset(0, 32), 60 * 4), std::string(240, ' '));
    EXPECT_EQ(b.substr(CRecordBook::BlockOffset(0, 3), 240), std::string(240, ' '));
    // The playoff section is untouched.
    EXPECT_EQ(b.substr(33000), std::string(33000, ' '));
}

// A newcomer must beat a stored value, not equal it. Against 30, 20 and 10, a 30 becomes second,
// an 11 pushes out the 10, and a 10 changes nothing.
TEST(RecordBook, StrictComparisonAgainstStoredPlaces)
{
    struct Case {
        int value;
        int expect[3];
        bool newSecond;  // the new holder is second
    };
    const Case cases[] = {
        {31, {31, 30, 20}, false}, {30, {30, 30, 20}, true},  {25, {30, 25, 20}, true},
        {11, {30, 20, 11}, false}, {10, {30, 20, 10}, false}, {0, {30, 20, 10}, false},
    };
    for (const Case& c : cases) {
        RecordFile f;
        {
            auto seed = Book(f.path, 0, 1);
            seed->LoadForGame();
            // Seeds from the lowest up, each time at place 0 of category 1: every insertion moves
            // the earlier ones down, which ends at 30, 20, 10.
            seed->InsertRecord("Third", 10, 32, 0, 1);
            seed->InsertRecord("Second", 20, 32, 0, 1);
            seed->InsertRecord("First", 30, 32, 0, 1);
        }
        auto book = Book(f.path, 0, 1);
        book->m_lines[5].name = "Newcomer";
        book->m_lines[5].assists = c.value;
        book->LoadForGame();
        book->UpdateAfterGame(true);
        const std::string b = f.Bytes();
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(ValueAt(b, 0, 32, 1, p), c.expect[p]) << "value " << c.value << " place " << p;
        // For a tie at 30 the values read 30, 30 either way, so the name has to show that the
        // older holder kept the first place.
        EXPECT_EQ(NameAt(b, 0, 32, 1, 1) == Padded("Newcomer"), c.newSecond) << "value " << c.value;
    }
}

// A file edited by hand (or damaged) may hold its places out of order: each place is still
// compared in turn, the first one beaten takes the newcomer.
TEST(RecordBook, PlacesStoredOutOfOrderAreComparedInTurn)
{
    struct Case {
        int value;
        int expect[3];
    };
    // Stored are 30, 5, 20. A 25 does not beat the 30 but beats the 5, so it becomes second, the 5
    // moves to third and the 20 drops out. A 5 beats none of the three and leaves the file as it
    // was.
    const Case cases[] = {
        {31, {31, 30, 5}}, {25, {30, 25, 5}}, {10, {30, 10, 5}}, {5, {30, 5, 20}}, {4, {30, 5, 20}},
    };
    for (const Case& c : cases) {
        RecordFile f;
        std::string seeded(CRecordBook::kFileSize, ' ');
        const int stored[3] = {30, 5, 20};
        for (int p = 0; p < 3; ++p) {
            // The places are written as bytes, at category 1 of the league block, to get an order
            // that is not descending.
            const long long at = CRecordBook::BlockOffset(0, 32) + 60 * 1 + 20 * p;
            PutText(seeded, at, "Holder " + std::to_string(p), 16);
            PutInt(seeded, at + 16, stored[p], 4);
        }
        WriteWholeFile(f.path, seeded);
        auto book = Book(f.path, 0, 1);
        book->m_lines[5].name = "Newcomer";
        book->m_lines[5].assists = c.value;
        // Does the loading and the update of both sides in one call.
        book->UpdateForGame();
        const std::string b = f.Bytes();
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(ValueAt(b, 0, 32, 1, p), c.expect[p]) << "value " << c.value << " place " << p;
    }
}

TEST(RecordBook, PlayoffGameChangesOnlyThePlayoffSectionAndRecAndAllAreIndependent)
{
    TempDir dir;
    const std::string rec = dir.File("lg.rec"), all = dir.File("lg.all");
    WriteWholeFile(rec, std::string(66000, ' '));
    std::string allBytes(66000, ' ');
    // An all-time record of 9 blocks in the playoff section; the other file has no record there.
    PutText(allBytes, CRecordBook::BlockOffset(33000, 32) + 60 * 3, "Old Blocker", 16);
    PutInt(allBytes, CRecordBook::BlockOffset(33000, 32) + 60 * 3 + 16, 9, 4);
    WriteWholeFile(all, allBytes);

    for (const std::string& path : {rec, all}) {
        auto book = Book(path, 2, 4, CRecordBook::kPlayoffSection);
        book->m_lines[20].name = "Swatter";
        // 6 blocks lead the blank file but come second to the 9 in the other one. Each file gets a
        // book of its own for the same game.
        book->m_lines[20].blocks = 6;
        RunGame(*book);
    }
    const std::string r = ReadWholeFile(rec), a = ReadWholeFile(all);
    // The first 33000 bytes are the regular season, which a playoff game must not write to.
    EXPECT_EQ(r.substr(0, 33000), std::string(33000, ' '));
    EXPECT_EQ(a.substr(0, 33000), std::string(33000, ' '));
    // A season record that is not an all-time one.
    EXPECT_EQ(NameAt(r, 33000, 32, 3, 0), Padded("Swatter"));
    EXPECT_EQ(NameAt(a, 33000, 32, 3, 0), Padded("Old Blocker"));
    EXPECT_EQ(NameAt(a, 33000, 32, 3, 1), Padded("Swatter"));
    EXPECT_EQ(NameAt(r, 33000, 4, 3, 0), Padded("Swatter"));
}

TEST(RecordBook, UnmatchedSideSkipsItsTeamBlock)
{
    for (int section : {0, CRecordBook::kPlayoffSection}) {
        RecordFile f;
        std::string seeded(66000, ' ');
        PutText(seeded, CRecordBook::BlockOffset(section, 32) + 60, "Champion", 16);
        PutInt(seeded, CRecordBook::BlockOffset(section, 32) + 60 + 16, 20, 4);
        WriteWholeFile(f.path, seeded);
        // Without a team block of their own, the visitors still compete for the league places.
        auto book = Book(f.path, 32, 5, section);  // the visitors matched no team
        book->m_lines[1].name = "Stranger";
        book->m_lines[1].assists = 12;
        book->m_lines[16].name = "Local";
        book->m_lines[16].assists = 8;
        RunGame(*book);
        const std::string b = f.Bytes();
        ASSERT_EQ(b.size(), 66000u) << "section " << section;
        // League records keep theirs and take both sides; the home team's block its own
        // player; nothing else is written.
        EXPECT_EQ(NameAt(b, section, 32, 1, 0), Padded("Champion"));
        EXPECT_EQ(NameAt(b, section, 32, 1, 1), Padded("Stranger"));
        EXPECT_EQ(NameAt(b, section, 32, 1, 2), Padded("Local"));
        EXPECT_EQ(NameAt(b, section, 5, 1, 0), Padded("Local"));
        // Takes over from the result just the three assist places of the league and home blocks,
        // checked by name above. If the whole file then matches, not a byte outside them has
        // changed.
        std::string expected = seeded;
        for (int block : {32, 5})
            for (int p = 0; p < 3; ++p) {
                const size_t at = CRecordBook::BlockOffset(section, block) + 60 + 20 * p;
                expected.replace(at, 20, b.substr(at, 20));
            }
        EXPECT_EQ(b, expected) << "section " << section;
    }
}

TEST(RecordBook, NamesAreCutToSixteenAndReadBackWithTheirBlanks)
{
    RecordFile f;
    {
        auto book = Book(f.path, 0, 1);
        book->m_lines[3].name = "Bartholomew Fitzgerald-Smythe";
        book->m_lines[3].steals = 4;
        RunGame(*book);
    }
    const std::string b = f.Bytes();
    // The field holds 16 characters: "Bartholomew", a blank and the first four letters of the
    // surname.
    EXPECT_EQ(NameAt(b, 0, 32, 2, 0), "Bartholomew Fitz");
    auto all = Book(f.path, 0, 1);
    all->LoadAll();
    EXPECT_EQ(all->m_strName[CRecordBook::EntryIndex(0, 0, 2)], "Bartholomew Fitz");
    EXPECT_EQ(all->m_nValue[CRecordBook::EntryIndex(0, 0, 2)], 4);
    // A blank place reads as 16 blanks and not as an empty string, while its value reads as 0.
    EXPECT_EQ(all->m_strName[CRecordBook::EntryIndex(0, 1, 2)], std::string(16, ' '));
    EXPECT_EQ(all->m_nValue[CRecordBook::EntryIndex(32, 1, 2)], 0);
}

TEST(RecordBook, ShortFileReadsEmptyAndMissingFileRaises)
{
    TempDir dir;
    const std::string path = dir.File("short.rec");
    // 21 bytes: the leading one and a single entry of 20. The league block starts at offset 1, so
    // its first place is complete and the next one begins exactly at the end of the file.
    WriteWholeFile(path, std::string(1, ' ') + "Short Name      12  ");
    auto book = Book(path, 0, 1);
    book->LoadForGame();
    EXPECT_EQ(book->m_strName[CRecordBook::EntryIndex(32, 0, 0)], "Short Name      ");
    EXPECT_EQ(book->m_nValue[CRecordBook::EntryIndex(32, 0, 0)], 12);
    EXPECT_EQ(book->m_strName[CRecordBook::EntryIndex(32, 1, 0)], "");
    EXPECT_EQ(book->m_nValue[CRecordBook::EntryIndex(0, 0, 0)], 0);

    // Making the book does not touch the file, so the exception has to come from the loading.
    auto missing = Book(dir.File("none.rec"), 0, 1);
    EXPECT_THROW(missing->LoadForGame(), CFileException);
}

// The blocks a game needs come in one read from the league block on: each side's block must
// still read as stored, a file ending inside or before a block must read empty from there, and
// the blocks the game does not need keep what the book held.
TEST(RecordBook, GameLoadReadsEachBlockAsStored)
{
    for (int section : {0, CRecordBook::kPlayoffSection}) {
        std::string seeded(66000, ' ');
        for (int block : {32, 4, 9, 31})
            for (int c = 0; c < 5; ++c)
                for (int p = 0; p < 3; ++p) {
                    const size_t at = CRecordBook::BlockOffset(section, block) + 60 * c + 20 * p;
                    // The number in the name is built from block, category and place, so an entry
                    // read from the wrong spot can't pass for the right one.
                    PutText(seeded, at, "Holder " + std::to_string(block * 100 + c * 10 + p), 16);
                    PutInt(seeded, at + 16, block + c * 3 + p, 4);
                }
        const long long block9 = CRecordBook::BlockOffset(section, 9);
        // The cuts fall at the end of block 9, in the middle of it, inside its first name, right
        // at its start, well before it, and inside the league block.
        const long long cuts[] = {66000, block9 + 300, block9 + 150, block9 + 8, block9, block9 - 700, section + 200};
        // Each pair also comes in swapped order, and 32 stands for a side without a team, once for
        // both. Block 31 is the last one in its section.
        const std::pair<int, int> sides[] = {{4, 9}, {9, 4}, {32, 9}, {9, 32}, {32, 32}, {31, 4}};
        for (long long cut : cuts)
            for (auto [visitor, home] : sides) {
                TempDir dir;
                const std::string path = dir.File("lg.rec");
                const std::string bytes = seeded.substr(0, static_cast<size_t>(cut));
                WriteWholeFile(path, bytes);
                auto book = Book(path, visitor, home, section);
                for (int e = 0; e < CRecordBook::kEntries; ++e) {
                    // Marks no file here contains. They must survive in the blocks this game does
                    // not load and be replaced in those it does.
                    book->m_strName[e] = "held";
                    book->m_nValue[e] = -1;
                }
                book->LoadForGame();
                for (int block = 0; block < CRecordBook::kBlocks; ++block) {
                    const bool loaded = block == 32 || block == visitor || block == home;
                    for (int c = 0; c < 5; ++c)
                        for (int p = 0; p < 3; ++p) {
                            const size_t at = CRecordBook::BlockOffset(section, block) + 60 * c + 20 * p;
                            const int e = CRecordBook::EntryIndex(block, p, c);
                            // A name that starts before the end of the file but runs past it is
                            // expected as the part that is there, since substr stops at the end;
                            // one that starts later is empty.
                            const std::string name = !loaded ? "held" : at < bytes.size() ? bytes.substr(at, 16) : "";
                            EXPECT_EQ(book->m_strName[e], name) << section << " cut " << cut << " sides " << visitor
                                                                << "," << home << " block " << block;
                            EXPECT_EQ(book->m_nValue[e], loaded ? IntAt(bytes, at + 16, 4) : -1);
                        }
                }
            }
    }
}

TEST(RecordBook, OneOpenUpdateEndsLikeTheThreeCalls)
{
    for (int section : {0, CRecordBook::kPlayoffSection}) {
        for (int visitorBlock : {4, 32}) {
            RecordFile a, b;
            std::string seeded(66000, ' ');
            for (int block : {32, 4, 9})
                for (int c = 0; c < 5; ++c)
                    for (int p = 0; p < 3; ++p) {
                        const size_t at = CRecordBook::BlockOffset(section, block) + 60 * c + 20 * p;
                        PutText(seeded, at, "Holder " + std::to_string(block * 100 + c * 10 + p), 16);
                        // Places descend by 3, such as 12, 9 and 6 for rebounds. That lies within
                        // the range of the values filled in below, so some places fall and others
                        // hold.
                        PutInt(seeded, at + 16, 12 - 3 * p + c, 4);
                    }
            WriteWholeFile(a.path, seeded);
            WriteWholeFile(b.path, seeded);
            auto fill = [](CRecordBook& book) {
                // Fills all 30 lines, including the ones that must not count, so both ways of
                // updating have to leave out the same lines.
                for (int i = 1; i <= 30; ++i) {
                    CPlayerGameLine& l = book.m_lines[i];
                    l.name = "Line " + std::to_string(i);
                    l.twosMade = i % 9;
                    l.defensiveRebounds = (i * 7) % 15;
                    l.assists = (i * 5) % 13;
                    l.steals = i % 4;
                    l.blocks = (i * 3) % 5;
                }
            };
            auto one = Book(a.path, visitorBlock, 9, section);
            fill(*one);
            RunGame(*one);
            auto batch = Book(b.path, visitorBlock, 9, section);
            fill(*batch);
            batch->UpdateForGame();
            EXPECT_EQ(a.Bytes(), b.Bytes()) << section << " " << visitorBlock;
            // Two files that were both left untouched would be equal too; this shows that the game
            // really changed them.
            EXPECT_NE(a.Bytes(), seeded);
        }
    }
}

// A book kept from game to game reads a block again only while it may have changed; whatever
// touched the file between games, it must write what a new book for each game writes.
TEST(RecordBook, ABookKeptFromGameToGameWritesWhatANewBookForEachGameWrites)
{
    const long long league = CRecordBook::BlockOffset(0, 32);
    // The league's places raised above what the next games bring, as stored.
    auto raisedLeague = [&] {
        std::string block(CRecordBook::kBlockSize, ' ');
        for (int c = 0; c < 5; ++c)
            for (int p = 0; p < 3; ++p) {
                // Each category gets 90, 89 and 88, out of reach for a normal game below, where
                // nobody passes 20 in any category.
                PutText(block, 60 * c + 20 * p, "Top", 16);
                PutInt(block, 60 * c + 20 * p + 16, 90 - p, 4);
            }
        return block;
    };
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> between;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}},
        {"the kept files closed", [](const std::string&) { CFileStream::CloseKeptFiles(); }},
        {"records put in by another book",
         [](const std::string& path) {
             // With 32 for both sides this book has no team block, so the change is confined to
             // the league's records.
             auto other = Book(path, 32, 32);
             for (int c = 0; c < 5; ++c)
                 other->InsertRecord("Top", 90, 32, 0, c);
         }},
        {"a game updated by another book",
         [](const std::string& path) {
             auto other = Book(path, 32, 32);
             // 45 twos are 90 points for every line.
             for (int i = 1; i <= 30; ++i)
                 SetPoints(other->m_lines[i], "Top", 45);
             other->UpdateForGame();
         }},
        // Programs that ignore the lock:
        {"the league block rewritten and the file lengthened",
         [&](const std::string& path) {
             WriteBytesAt(path, league, raisedLeague());
             // The extra character changes the size of the file, besides the change in its
             // content.
             std::ofstream(path, std::ios::binary | std::ios::app) << "!";
         }},
        {"a copy with the league block rewritten put in its place",
         [&](const std::string& path) {
             std::string bytes = ReadWholeFile(path);
             WriteWholeFile(path + ".tmp", bytes.replace(static_cast<size_t>(league), 300, raisedLeague()));
             // After the rename the path leads to a different file of the same length; a handle
             // kept from before would still refer to the old one.
             std::filesystem::rename(path + ".tmp", path);
         }},
    };
    struct Game {
        int section, visitor, home;
        int widePoints;  // a visitor's points beyond the field's width, or 0
    };
    // Blocks return after games that did not use them, the section changes to the playoffs and
    // back, and the last game has no visiting team. The 12000 needs five digits where the field
    // has four, so memory and file can differ; the 1300 afterwards lies below what memory might
    // still hold.
    const Game games[] = {{0, 4, 9, 0},     {0, 9, 2, 0}, {0, 4, 2, 12000}, {0, 4, 9, 1300},
                          {33000, 4, 9, 0}, {0, 2, 9, 0}, {0, 32, 9, 0}};
    auto fill = [](CRecordBook& book, int g, const Game& game) {
        for (int i = 1; i <= 30; ++i) {
            CPlayerGameLine& l = book.m_lines[i];
            // The kept book still has the lines of the game before, while the new book starts
            // empty; both must begin from cleared lines to be comparable.
            l = CPlayerGameLine();
            SetPoints(l, "G" + std::to_string(g) + " P" + std::to_string(i), (i * (g + 2)) % 11);
            l.defensiveRebounds = (i * 7 + g) % 15;
            l.assists = (i * 5 + 3 * g) % 13;
            l.steals = (i + g) % 5;
            l.blocks = (i * 3 + g) % 6;
        }
        if (game.widePoints)
            SetPoints(book.m_lines[3], "Wide", game.widePoints / 2);
    };
    for (const Case& c : cases) {
        RecordFile kept, fresh;
        auto book = Book(kept.path, 0, 0);
        // The same games go to two files: one through the book that is kept, the other through a
        // new book each time. The two files have to agree after each game.
        for (int g = 0; g < static_cast<int>(std::size(games)); ++g) {
            const Game& game = games[g];
            book->m_nSection = game.section;
            book->m_nVisitorBlock = game.visitor;
            book->m_nHomeBlock = game.home;
            fill(*book, g, game);
            book->UpdateForGame();
            auto once = Book(fresh.path, game.visitor, game.home, game.section);
            fill(*once, g, game);
            once->UpdateForGame();
            if (kept.Bytes() != fresh.Bytes()) {
                ADD_FAILURE() << c.what << ", game " << g;
                // Later games build on the files as they are, so after a first difference further
                // ones would tell nothing new.
                break;
            }
            // Comes after the second game, when the kept book already holds blocks from the file,
            // and leaves five games in which stale ones would show.
            if (g == 1) {
                c.between(kept.path);
                // Done to both files, so the interruption itself makes no difference between them.
                c.between(fresh.path);
            }
        }
        // Closes the files still held open before the temporary folders go, and lets the next case
        // start without any.
        CFileStream::CloseKeptFiles();
    }
}
