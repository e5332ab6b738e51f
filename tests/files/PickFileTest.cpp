/*
 * Checks the draft pick file: a table of pick owners by season, round and team, followed by a list
 * of 97 numbers, in fields of two bytes. Writing covers the first 986 bytes of a file that already
 * exists. On reading, a number in the list is not a value to store but the index of the pickList
 * entry to set to 0, which is why the tests fill pickList beforehand and look at which entries
 * change.
 */
#include "LeagueFileFixture.h"

#include "model/DraftPicks.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Byte offset of an owner in a table of 4 seasons, 3 rounds and 33 columns. (3, 2, 32) gives ((9 +
// 2) * 33 + 32) * 2 = 790, the last field before the list at 792.
size_t OwnerAt(int s, int r, int c) { return static_cast<size_t>(((s * 3 + r) * 33 + c) * 2); }

}  // namespace

TEST(PickFile, NewTableReadsBackWithEveryPickAtItsFirstOwner)
{
    LeagueFileFixture f;
    const std::string path = f.Blank("demo.own", 64000);
    const auto written = std::make_unique<CDraftPicks>();
    written->WritePickFile(path);

    const std::string file = ReadWholeFile(path);
    ASSERT_EQ(file.size(), 64000u);
    EXPECT_EQ(Bytes(file, OwnerAt(1, 1, 5), 2), "5 ");
    EXPECT_EQ(Bytes(file, OwnerAt(3, 2, 32), 2), "32");
    EXPECT_EQ(Bytes(file, OwnerAt(0, 1, 7), 2), "0 ");  // season 0 and round 0 store 0
    EXPECT_EQ(Bytes(file, OwnerAt(2, 0, 7), 2), "0 ");
    EXPECT_EQ(Bytes(file, 792, 194), [] {
        std::string list;
        for (int i = 0; i < 97; ++i)
            list += "0 ";
        return list;
    }());
    EXPECT_EQ(Bytes(file, 986, 64000 - 986), std::string(64000 - 986, ' '));

    const auto read = std::make_unique<CDraftPicks>();
    // Filled before the read so that clearing entry 0 can be told from leaving entry 1 alone.
    read->pickList[0] = 5;
    read->pickList[1] = 6;
    read->ReadPickFile(path);
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 33; ++c)
                EXPECT_EQ(read->owner[s][r][c], s == 0 || r == 0 ? 0 : c) << s << r << c;
    EXPECT_EQ(read->pickList[0], 0);  // every stored 0 names entry 0
    EXPECT_EQ(read->pickList[1], 6);
}

TEST(PickFile, TradedPicksRoundTrip)
{
    LeagueFileFixture f;
    const std::string path = f.Blank("demo.own", 64000);
    const auto picks = std::make_unique<CDraftPicks>();
    picks->owner[2][1][5] = 9;
    picks->owner[3][2][32] = 0;
    // Column 0 in a real season and round is stored and read like the others.
    picks->owner[1][2][0] = 31;
    picks->WritePickFile(path);
    const auto read = std::make_unique<CDraftPicks>();
    read->ReadPickFile(path);
    EXPECT_EQ(read->owner[2][1][5], 9);
    EXPECT_EQ(read->owner[3][2][32], 0);
    EXPECT_EQ(read->owner[1][2][0], 31);
    EXPECT_EQ(read->owner[1][1][5], 5);
}

TEST(PickFile, StoredListValuesOutsideTheListAreIgnored)
{
    LeagueFileFixture f;
    const std::string path = f.Blank("demo.own", 64000);
    const auto picks = std::make_unique<CDraftPicks>();
    picks->WritePickFile(path);
    std::string file = ReadWholeFile(path);
    // The list has indexes 0 to 96, so 99, -1 and 97 are ignored while 3 and 96 clear their
    // entries. The remaining fields all name 50, which shows that a repeated index does no harm.
    const char* const values[] = {"99", "-1", "97", "3 ", "96", "ab"};
    for (int i = 0; i < 6; ++i)
        file.replace(792 + 2 * i, 2, values[i]);
    for (int i = 6; i < 97; ++i)
        file.replace(792 + 2 * i, 2, "50");
    WriteWholeFile(path, file);

    const auto read = std::make_unique<CDraftPicks>();
    for (int i = 0; i < 97; ++i)
        read->pickList[i] = 100 + i;
    read->ReadPickFile(path);
    for (int i = 0; i < 97; ++i) {
        const bool cleared = i == 3 || i == 96 || i == 50 || i == 0;  // "ab" reads 0
        EXPECT_EQ(read->pickList[i], cleared ? 0 : 100 + i) << i;
    }
}

TEST(PickFile, WritesInPlaceAndFailsOnAMissingFile)
{
    LeagueFileFixture f;
    const std::string path = f.dir.File("demo.own");
    // Filler beyond the 986 written bytes must survive, and the file must neither grow nor be cut.
    WriteWholeFile(path, std::string(2000, 'x'));
    const auto picks = std::make_unique<CDraftPicks>();
    picks->WritePickFile(path);
    const std::string file = ReadWholeFile(path);
    EXPECT_EQ(file.size(), 2000u);
    EXPECT_EQ(Bytes(file, 986, 1014), std::string(1014, 'x'));
    EXPECT_THROW(picks->WritePickFile(f.dir.File("none.own")), CFileException);
    EXPECT_THROW(picks->ReadPickFile(f.dir.File("none.own")), CFileException);

    // A short file reads the missing fields as 0.
    WriteWholeFile(path, "");
    picks->ReadPickFile(path);
    EXPECT_EQ(picks->owner[1][1][5], 0);
}
