/*
 * Checks how CLeagueFile stores award seasons in a fixed-width text file and reads them back. The
 * fixture makes a blank 32,000-byte file before each test; a test fills a record, passes it to
 * WriteAwards and compares the raw bytes or what ReadAwards returns. The first season written goes
 * into the header, and season s then lies at 1000 × (s − first + 1), so later seasons depend on
 * that header. A season is five rows of 102 bytes.
 */
#include "files/LeagueFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Award = CLeagueFile::CAwardRecord;

class AwardFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();
    std::string awa = dir.File("demo.awa");

    void SetUp() override { lf->CreateBlankFile(awa, 32000); }

    // Ids, teams and values that tell every place and list apart.
    Award Record(int season) const
    {
        Award r;
        r.path = awa;
        r.season = season;
        for (int list = 0; list < Award::kLists; ++list)
            for (int place = 1; place <= 5; ++place) {
                // List 4, place 1 gets id 5001, team 5 and value 401, so an id taken from a
                // neighbouring place or list shows up as a different number.
                r.ids[list][place] = 1000 * (list + 1) + place;
                r.teams[list][place] = list + place;
                if (list >= Award::kFirstLeader)
                    r.values[list][place] = 100 * list + place;
            }
        r.finalsMvpId = 4242;
        r.finalsMvpTeam = 7;
        r.finals[1] = 3;
        r.finals[2] = 11;
        r.finals[3] = 4;
        r.finals[4] = 2;
        return r;
    }
};

// Row `place` as the file must hold it.
std::string ExpectedRow(const Award& r, int place)
{
    std::string row;
    for (int list = 0; list < Award::kLists; ++list) {
        // Four lists of 8 bytes and five of 12 with their values, then 8 for the finalsMvp fields
        // and 2 for the finals place: 32 + 60 + 10 = 102 bytes.
        row += IntField(r.ids[list][place], 6) + IntField(r.teams[list][place], 2);
        if (list >= Award::kFirstLeader)
            row += IntField(r.values[list][place], 4);
    }
    row += IntField(r.finalsMvpId, 6) + IntField(r.finalsMvpTeam, 2);
    row += place < 5 ? IntField(r.finals[place], 2) : "  ";
    return row;
}

TEST_F(AwardFileTest, FirstSeasonIntoBlanksFixesTheHeaderAndGoesTo1000)
{
    const Award r = Record(2001);
    lf->WriteAwards(r);

    const std::string bytes = ReadWholeFile(awa);
    ASSERT_EQ(bytes.size(), 32000u);
    EXPECT_EQ(bytes.substr(0, 5), "2001 ");
    EXPECT_EQ(bytes.substr(5, 995), std::string(995, ' '));
    for (int place = 1; place <= 5; ++place)
        EXPECT_EQ(bytes.substr(1000 + 102 * (place - 1), 102), ExpectedRow(r, place)) << "place " << place;
    EXPECT_EQ(bytes.substr(1510), std::string(32000 - 1510, ' '));

    // The row layout by its own offsets: the fifth award slot, the first statistics slot and
    // the slot whose id and club repeat in every row.
    const std::string row1 = bytes.substr(1000, 102);
    EXPECT_EQ(row1.substr(32, 8), IntField(5001, 6) + IntField(5, 2));
    EXPECT_EQ(row1.substr(40, 12), IntField(401, 4) + IntField(6001, 6) + IntField(6, 2));
    EXPECT_EQ(row1.substr(88, 14), IntField(801, 4) + IntField(4242, 6) + IntField(7, 2) + IntField(3, 2));
}

TEST_F(AwardFileTest, LaterSeasonsFollowTheFirst)
{
    lf->WriteAwards(Record(2001));
    // 2004 is three seasons after the header's 2001: 1000 × (3 + 1) = 4000.
    const Award later = Record(2004);
    lf->WriteAwards(later);
    const std::string bytes = ReadWholeFile(awa);
    EXPECT_EQ(bytes.substr(0, 5), "2001 ");
    EXPECT_EQ(bytes.substr(4000, 102), ExpectedRow(later, 1));
    EXPECT_EQ(bytes.substr(1000, 102), ExpectedRow(Record(2001), 1));
}

TEST_F(AwardFileTest, WideNumbersAreHeldToTheirFields)
{
    Award r = Record(2001);
    // A number too wide for its field becomes all nines: seven digits in six give 999999 and 123
    // in two gives 99, so these eight bytes read 99999999 and the columns behind them don't shift.
    r.ids[Award::kMostValuable][1] = 1234567;
    r.teams[Award::kMostValuable][1] = 123;
    r.values[Award::kPointsLeader][1] = 123456;
    lf->WriteAwards(r);
    const std::string bytes = ReadWholeFile(awa);
    EXPECT_EQ(bytes.substr(1000, 8), "99999999");
    EXPECT_EQ(bytes.substr(1040, 4), "9999");
}

TEST_F(AwardFileTest, SeasonBeforeTheFirstIsRefusedAndWritesNothing)
{
    lf->WriteAwards(Record(2001));
    const std::string before = ReadWholeFile(awa);
    // With 2001 in the header, 2000 would land at offset 0, on the header itself, and 1990 at
    // −10,000, before the file.
    for (int season : {2000, 1990}) {
        EXPECT_THROW(lf->WriteAwards(Record(season)), CFileException) << season;
        EXPECT_EQ(ReadWholeFile(awa), before) << season;
    }
}

TEST_F(AwardFileTest, SeasonPastTheEndLengthensTheFileWithBlanks)
{
    WriteWholeFile(awa, std::string(2000, ' '));
    lf->WriteAwards(Record(2001));
    lf->WriteAwards(Record(2004));
    const std::string bytes = ReadWholeFile(awa);
    // 2004 starts at 4000 and its five rows end at 4510, where the file now ends. The old end was
    // 2000, so the gap from there to 4000 has to be filled with blanks.
    ASSERT_EQ(bytes.size(), 4510u);
    EXPECT_EQ(bytes.substr(1510, 2490), std::string(2490, ' '));
    EXPECT_EQ(bytes.substr(4000, 102), ExpectedRow(Record(2004), 1));
}

TEST_F(AwardFileTest, MissingFileRaises)
{
    Award r = Record(2001);
    r.path = dir.File("none.awa");
    EXPECT_THROW(lf->WriteAwards(r), CFileException);
    EXPECT_FALSE(CFileStream::Exists(r.path));
}

}  // namespace

TEST_F(AwardFileTest, ReaderGivesBackWhatTheWriterWrote)
{
    WriteWholeFile(awa, std::string(35000, ' '));
    lf->WriteAwards(Record(2001));
    Award third = Record(2003);
    third.finals[1] = 0;  // a season without a champion
    lf->WriteAwards(third);

    const std::vector<Award> seasons = lf->ReadAwards(awa);
    ASSERT_EQ(seasons.size(), 19u);
    for (size_t k = 0; k < seasons.size(); ++k)
        EXPECT_EQ(seasons[k].season, 2001 + int(k));
    // Elements 0 and 2 are the two written seasons, 2001 and 2003. The lists before kFirstLeader
    // have no value in the file, so there both sides must hold the default.
    for (const auto& [k, expected] : {std::pair<size_t, Award>{0, Record(2001)}, {2, third}}) {
        const Award& read = seasons[k];
        SCOPED_TRACE(read.season);
        for (int list = 0; list < Award::kLists; ++list)
            for (int place = 1; place <= 5; ++place) {
                EXPECT_EQ(read.ids[list][place], expected.ids[list][place]);
                EXPECT_EQ(read.teams[list][place], expected.teams[list][place]);
                EXPECT_EQ(read.values[list][place], expected.values[list][place]);
            }
        EXPECT_EQ(read.finalsMvpId, 4242);
        EXPECT_EQ(read.finalsMvpTeam, 7);
        for (int place = 1; place <= 5; ++place)
            EXPECT_EQ(read.finals[place], expected.finals[place]);
    }
    // The season between was never written: nothing but zeros.
    const Award& unwritten = seasons[1];
    EXPECT_EQ(unwritten.ids[Award::kMostValuable][1], 0);
    EXPECT_EQ(unwritten.finals[1], 0);
    EXPECT_EQ(unwritten.finalsMvpId, 0);
}

TEST_F(AwardFileTest, SeasonsCountedByLengthOfShortOrDamagedFiles)
{
    struct Case {
        std::string bytes;
        size_t seasons;
    };
    // The length is given because the bytes contain a zero, at which a plain C string would end
    // after three characters.
    const std::string noise = std::string("\xff-7\x00zz9", 7);
    std::string damaged;
    // Whole runs of 7 bytes pass 18,500 at 18,501, which counts as 18 − 16 = 2 seasons whatever
    // the bytes are.
    while (damaged.size() < 18500)
        damaged += noise;
    // The cases fit size / 1000, rounded down, minus 16 and not below 0: 16,999 gives 0, 17,000
    // gives 1 and 32,999 still gives 16.
    const Case cases[] = {
        {"", 0},
        {"2001 ", 0},
        {std::string(16999, ' '), 0},
        {std::string(17000, ' '), 1},
        {std::string(32000, ' '), 16},
        {std::string(32999, ' '), 16},
        {std::string(33000, ' '), 17},
        {damaged, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        WriteWholeFile(awa, c.bytes);
        EXPECT_EQ(lf->ReadAwards(awa).size(), c.seasons);
    }
    EXPECT_THROW(lf->ReadAwards(dir.File("none.awa")), CFileException);
}
