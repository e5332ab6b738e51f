#include "offseason/CareerManager.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/ScriptedRandom.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

class NamePoolsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CCareerManager> cm = std::make_unique<CCareerManager>();
    std::string fro = dir.File("demo.fro");

    NamePoolsTest()
    {
        cm->m_strDataFolder = dir.Path();
        cm->m_strLeagueName = "demo";
    }

    void Lists(const std::string& first, const std::string& last)
    {
        WriteWholeFile(dir.File("fnames.txt"), first);
        WriteWholeFile(dir.File("lnames.txt"), last);
        cm->ReadNamePools();
    }
};

TEST_F(NamePoolsTest, PoolsHoldTheFirstThousandLines)
{
    std::string first;
    for (int i = 1; i <= 1005; ++i)
        first.append("F").append(std::to_string(i)).append(i % 2 ? "\r\n" : "\n");
    Lists(first, "Only Last\n");
    EXPECT_EQ(cm->m_strFirstNames[0], "");
    EXPECT_EQ(cm->m_strFirstNames[1], "F1");
    EXPECT_EQ(cm->m_strFirstNames[2], "F2");
    EXPECT_EQ(cm->m_strFirstNames[1000], "F1000");
    EXPECT_EQ(cm->m_strLastNames[1], "Only Last");
    EXPECT_EQ(cm->m_strLastNames[2], "");

    // A second, shorter list leaves no name of the first behind.
    Lists("A\n", "B\n");
    EXPECT_EQ(cm->m_strFirstNames[2], "");
}

TEST_F(NamePoolsTest, MissingListRaisesAFileError) { EXPECT_THROW(cm->LoadNamePools(), CFileException); }

TEST_F(NamePoolsTest, PersonNamesNeverPairTheSameText)
{
    Lists("Sam\nLee\n", "Sam\n");
    SeedRandom(3);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(cm->RandomPersonName(), "Lee Sam");
}

TEST_F(NamePoolsTest, ScriptedDrawsSkipEmptyAndEqualEntries)
{
    Lists("Ann\n\nJo\n", "Ann\nRiva\n");
    ScriptedRandom draws;
    draws.Int(1000, 2)
        .Int(1000, 2)  // empty first name
        .Int(1000, 1)
        .Int(1000, 1)  // Ann Ann
        .Int(1000, 1)
        .Int(1000, 5)  // empty last name
        .Int(1000, 3)
        .Int(1000, 2);  // Jo Riva
    EXPECT_EQ(cm->RandomPersonName(), "Jo Riva");
    EXPECT_EQ(draws.Left(), 0u);
}

TEST_F(NamePoolsTest, UnusableListsEndInAnError)
{
    const struct {
        const char* first;
        const char* last;
        bool personThrows;
        bool staffThrows;
    } cases[] = {
        {"", "", true, true},
        {"\n\n", "Gray\n", true, true},
        {"Gray\n", "", true, true},
        {"Gray\nGray\n", "Gray\n", true, false},  // the staff file accepts equal texts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.last);
        Lists(c.first, c.last);
        WriteWholeFile(fro, std::string(350000, ' '));
        if (c.personThrows) {
            EXPECT_THROW(cm->RandomPersonName(), CFileException);
        }
        if (c.staffThrows) {
            EXPECT_THROW(cm->GenerateStaffFile(), CFileException);
            EXPECT_EQ(ReadWholeFile(fro), std::string(350000, ' '));  // untouched
        } else {
            cm->GenerateStaffFile();
            EXPECT_EQ(TextAt(ReadWholeFile(fro), 0, 16), "Gray Gray");
        }
    }
}

TEST_F(NamePoolsTest, GeneratedStaffFileHoldsThreeHundredRecords)
{
    Lists("Al\nBo\nMaximiliano\n", "Cy\nWashington-Smythe\n");
    std::string before(350000, ' ');
    before[1000 * 7 + 500] = 'x';  // a field of the record that the generator does not write
    before[300034] = 'y';
    WriteWholeFile(fro, before);
    cm->m_bCareerLeague = false;
    SeedRandom(11);

    cm->GenerateStaffFile();

    const std::string file = ReadWholeFile(fro);
    ASSERT_EQ(file.size(), 350000u);
    EXPECT_EQ(file[300033], '1');
    EXPECT_EQ(file[300034], 'y');
    EXPECT_EQ(file[7500], 'x');
    const std::set<std::string> names = {
        "Al Cy", "Bo Cy", "Maximiliano Cy", "Al Washington-Sm", "Bo Washington-Sm", "Maximiliano Wash"};
    std::set<std::string> seen;
    for (int r = 0; r < 300; ++r) {
        SCOPED_TRACE(r);
        const size_t at = 1000 * static_cast<size_t>(r);
        const std::string name = TextAt(file, at, 16);
        ASSERT_EQ(names.count(name), 1u) << name;
        seen.insert(name);
        for (int k = 0; k < 8; ++k) {
            std::set<int> values;
            for (int e = 0; e < 5; ++e)
                values.insert(IntAt(file, at + 16 + 10 * k + 2 * e, 2));
            ASSERT_EQ(values, (std::set<int>{1, 2, 3, 4, 5}));
            ASSERT_NE(IntAt(file, at + 16 + 10 * k, 2), 5);
            ASSERT_NE(IntAt(file, at + 16 + 10 * k + 8, 2), 1);
        }
        for (int n = 0; n < 30; ++n) {
            const int rating = IntAt(file, at + 96 + 2 * n, 2);
            ASSERT_GE(rating, 1);
            ASSERT_LE(rating, 5);
        }
        if (r != 7) {
            ASSERT_EQ(file.find_first_not_of(' ', at + 156), at + 1000 < 300000 ? at + 1000 : 300033)
                << file.substr(at + 1000, 40) << "|" << file.substr(at, 40);
        }
    }
    EXPECT_EQ(seen.size(), names.size());

    cm->m_bCareerLeague = true;
    cm->GenerateStaffFile();
    EXPECT_EQ(ReadWholeFile(fro)[300033], '0');
}

}  // namespace
