/*
 * Checks how a staff member is packed into a 1000-byte text record and unpacked again. One sample
 * person goes through the encoder and decoder in memory, first with values that fit and then with
 * values too wide for their fields. The last test writes the record into a file, where record n
 * starts at byte n * 1000.
 */
#include "files/StaffFile.h"
#include "model/StaffMember.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace staff_file;

namespace {

CStaffMember Person()
{
    CStaffMember s;
    s.name = "Orrin Vale";
    // Each ordering is a rotation of 1 to 5, filled from index 1. The first is 2 3 4 5 1 and the
    // next starts one later, so reading a neighbour's bytes would show.
    for (int k = 0; k < CStaffMember::kOrderings; ++k)
        for (int e = 1; e <= 5; ++e)
            s.orderings[k][e] = 1 + (k + e) % 5;
    for (int k = 0; k < CStaffMember::kRatings; ++k)
        s.ratings[k] = 1 + k % 5;
    s.number = 123;
    s.age = 47;
    for (int c = 1; c <= 5; ++c)
        s.counters[c] = 10 * c;
    return s;
}

}  // namespace

TEST(StaffRecord, FieldsAtTheirOffsetsAndBackLeavingTheOtherBytes)
{
    // A filler that no field produces, so untouched bytes can be told from blank padding.
    std::string record(1000, '#');
    EncodeStaffRecord(Person(), record);
    ASSERT_EQ(record.size(), 1000u);
    // Counter 5 is stored ahead of counters 1 to 4, and the widths are 3, then 5, 5, 3 and 3.
    // Rating 21 stands apart from the others, in a single character at 152.
    const std::pair<size_t, std::string> at[] = {
        {0, "Orrin Vale      "},
        {16, "2 3 4 5 1 "},
        {96, "1 2 3 4 5 "},
        {136, "1 "},
        {152, "2"},
        {201, "123  "},
        {206, "47"},
        {208, "50 "},
        {211, "10   20   30 40 "},
    };
    for (const auto& [offset, text] : at)
        EXPECT_EQ(record.substr(offset, text.size()), text) << offset;
    EXPECT_EQ(record.substr(138, 13), std::string(13, '#'));  // not the record's fields
    EXPECT_EQ(record.substr(227), std::string(773, '#'));

    CStaffMember back;
    back.label = "kept";
    DecodeStaffRecord(record, back);
    const CStaffMember p = Person();
    EXPECT_EQ(back.name, p.name);
    EXPECT_EQ(back.ratings[20], p.ratings[20]);
    EXPECT_EQ(back.ratings[21], p.ratings[21]);
    EXPECT_EQ(back.orderings[7][5], p.orderings[7][5]);
    EXPECT_EQ(back.number, 123);
    EXPECT_EQ(back.counters[4], 40);
    EXPECT_EQ(back.label, "kept");
}

TEST(StaffRecord, NumbersTooWideAreHeldToTheirFields)
{
    CStaffMember s = Person();
    s.name = "A name much longer than sixteen";
    s.counters[5] = 12345;  // 3 characters: counts cap at 999
    s.counters[1] = 1234567;
    s.counters[4] = -3;
    s.age = 104;
    s.ratings[21] = 12;
    // Starts empty, so the encoder has to bring the record to its length itself.
    std::string record;
    EncodeStaffRecord(s, record);
    CStaffMember back;
    DecodeStaffRecord(record, back);
    EXPECT_EQ(back.name, "A name much long");
    EXPECT_EQ(back.counters[5], 999);
    EXPECT_EQ(back.counters[1], 99999);
    EXPECT_EQ(back.counters[4], 0);
    EXPECT_EQ(back.age, 99);
    EXPECT_EQ(back.ratings[21], 9);
}

TEST(StaffRecord, WrittenWholeInPlaceOrNotAtAll)
{
    TempDir dir;
    const std::string path = dir.File("s.fro");
    WriteWholeFile(path, std::string(350000, ' '));
    WriteStaffRecord(path, 205, Person());
    const std::string bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 350000u);
    EXPECT_EQ(bytes.substr(205000, 16), "Orrin Vale      ");
    EXPECT_EQ(bytes.find_first_not_of(' '), 205000u);
    EXPECT_EQ(bytes.find_last_not_of(' '), 205000u + 225);

    // Record 300 would still fit into the 350000 bytes, so the limit of 299 comes from the record
    // numbers and not from the file's size.
    for (int bad : {-1, 300})
        EXPECT_THROW(WriteStaffRecord(path, bad, Person()), CFileException) << bad;
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_THROW(WriteStaffRecord(dir.File("missing.fro"), 0, Person()), CFileException);
}
