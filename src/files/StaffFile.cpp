/*
 * Converts staff members to and from fixed-width records and writes them back to the staff file.
 * Both writers read the existing bytes, overlay the encoded fields and write the result to the
 * same place, so whatever else a record holds, such as a team's front-office figures, survives.
 * The hiring encoder is the common core: the full record encoder calls it and then adds
 * personality.
 */
#include "files/StaffFile.h"

#include "model/StaffMember.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"

namespace staff_file {

int FieldAt(std::string_view bytes, size_t start, const Field& f) { return IntAt(bytes, start + f.offset, f.width); }

void PutField(std::string& bytes, size_t start, const Field& f, long long value)
{
    PutCount(bytes, start + f.offset, value, f.width);
}

void DecodeStaffRecord(std::string_view record, CStaffMember& staff)
{
    staff.name = TextAt(record, kName.offset, kName.width);
    for (int k = 0; k < CStaffMember::kOrderings; ++k)
        for (int e = 1; e <= 5; ++e)
            staff.orderings[k][e] = IntAt(record, OrderingOffset(k, e), 2);
    for (int k = 0; k <= 20; ++k)
        staff.ratings[k] = IntAt(record, RatingOffset(k), 2);
    // Rating 21 does not follow the others, which end at 137; it has its own single character at
    // 152.
    staff.ratings[21] = FieldAt(record, 0, kPersonality);
    staff.number = FieldAt(record, 0, kNumber);
    staff.age = FieldAt(record, 0, kAge);
    staff.counters[5] = FieldAt(record, 0, kSeasonScore);
    staff.counters[1] = FieldAt(record, 0, kWins);
    staff.counters[2] = FieldAt(record, 0, kLosses);
    staff.counters[3] = FieldAt(record, 0, kPlayoffs);
    staff.counters[4] = FieldAt(record, 0, kTitles);
}

void EncodeHiringFields(const CStaffMember& staff, std::string& record)
{
    PutText(record, kName.offset, staff.name, kName.width);
    for (int k = 0; k < CStaffMember::kOrderings; ++k)
        for (int e = 1; e <= 5; ++e)
            PutCount(record, OrderingOffset(k, e), staff.orderings[k][e], 2);
    // Stops at loyalty, so the personality already in the record is kept.
    for (int k = 0; k <= CStaffMember::kLoyalty; ++k)
        PutCount(record, RatingOffset(k), staff.ratings[k], 2);
    PutField(record, 0, kNumber, staff.number);
    PutField(record, 0, kAge, staff.age);
    PutField(record, 0, kSeasonScore, staff.counters[CStaffMember::kSecurityScore]);
    PutField(record, 0, kWins, staff.counters[1]);
    PutField(record, 0, kLosses, staff.counters[2]);
    PutField(record, 0, kPlayoffs, staff.counters[3]);
    PutField(record, 0, kTitles, staff.counters[4]);
}

void EncodeStaffRecord(const CStaffMember& staff, std::string& record)
{
    // Has to come before the fields are put in, since their offsets assume a full record.
    if (record.size() < static_cast<size_t>(kRecordSize))
        record.resize(kRecordSize, ' ');
    EncodeHiringFields(staff, record);
    PutField(record, 0, kPersonality, staff.ratings[CStaffMember::kPersonality]);
}

void WriteStaffGroups(const std::string& path, const CStaffMember* generalManagers, const CStaffMember* scouts,
                      const CStaffMember* coaches)
{
    // 300,000 bytes, all the staff records; the control block behind them is not touched.
    const size_t span = RecordOffset(kRecords);
    CFileStream file(path, CFileStream::ModeReadWrite);
    if (file.Length() < static_cast<int64_t>(span))
        throw CFileException(path, "the staff file is too short");
    file.Seek(0);
    std::string bytes = file.Read(span);
    // The length was checked above, but the read may still return less, and the loop needs every
    // record whole.
    if (bytes.size() < span)
        throw CFileException(path, "the staff file is too short");
    const CStaffMember* groups[] = {generalManagers, scouts, coaches};
    for (int g = kGeneralManagers; g <= kCoaches; ++g) {
        for (int i = 0; i < kGroupSize; ++i) {
            // Works on a copy of the stored record: coach 5 is record 205, at 205,000. Each group
            // pointer must lead to 100 members.
            std::string record = bytes.substr(RecordOffset(g, i), kRecordSize);
            EncodeHiringFields(groups[g][i], record);
            bytes.replace(RecordOffset(g, i), kRecordSize, record);
        }
    }
    file.Seek(0);
    file.Write(bytes);
}

void WriteStaffRecord(const std::string& path, int record, const CStaffMember& staff)
{
    if (record < 0 || record >= kRecords)
        throw CFileException(path, "no staff record " + std::to_string(record));
    CFileStream file(path, CFileStream::ModeReadWrite);
    file.Seek(static_cast<int64_t>(RecordOffset(record)));
    std::string bytes = file.Read(kRecordSize);
    EncodeStaffRecord(staff, bytes);
    // The read moved the file position on, so it is set back to the record's start.
    file.Seek(static_cast<int64_t>(RecordOffset(record)));
    file.Write(bytes);
    file.Close();
}

}  // namespace staff_file
