#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class CStaffMember;

// The staff and front-office file (.fro), 350,000 bytes: 300 staff records of 1,000 bytes
// (records 0..99 general managers, 100..199 scouts, 200..299 coaches; record group * 100 + t
// is team t's), each team's front-office figures inside its general manager's record, and the
// league's control block from 300,001. Offsets count from 0.
namespace staff_file {

constexpr int kRecordSize = 1000;
constexpr int kRecords = 300;
constexpr int kGroupSize = 100;
constexpr int kFileSize = 350000;
constexpr int kOldFileSize = 310000;  // grown to kFileSize

enum Group { kGeneralManagers = 0, kScouts = 1, kCoaches = 2 };

constexpr size_t RecordOffset(int record) { return static_cast<size_t>(record) * kRecordSize; }
constexpr size_t RecordOffset(int group, int team) { return RecordOffset(group * kGroupSize + team); }

struct Field {
    size_t offset;
    int width;
};

// A field of the record (or block) starting at `start`: read, and written held to the field's
// range (counts cap at all nines, never below 0).
int FieldAt(std::string_view bytes, size_t start, const Field& f);
void PutField(std::string& bytes, size_t start, const Field& f, long long value);

// A staff record's fields, from the record's start.
constexpr Field kName{0, 16};
constexpr size_t kOrderingsAt = 16;      // 8 orderings of 5 entries, 2 characters each
constexpr size_t kRatingsAt = 96;        // ratings 0..20, 2 characters each
constexpr Field kOwnerFactor{151, 1};    // team records of the general managers only
constexpr Field kPersonality{152, 1};    // ratings 21
constexpr size_t kRandomDigitsAt = 151;  // 50 digits written at first use
constexpr Field kNumber{201, 5};
constexpr Field kAge{206, 2};
constexpr Field kSeasonScore{208, 3};  // counters 5
constexpr Field kWins{211, 5};         // counters 1..4
constexpr Field kLosses{216, 5};
constexpr Field kPlayoffs{221, 3};
constexpr Field kTitles{224, 3};

// A team's front-office figures, in its general manager's record.
constexpr Field kRosterValue{301, 5};
constexpr Field kTeamFigure{306, 1};
constexpr Field kScoutAppeal{307, 3};
constexpr Field kCoachAppeal{310, 3};
constexpr Field kGMAppeal{313, 3};
constexpr Field kTotalWins{316, 6};
constexpr Field kTotalLosses{322, 6};

constexpr size_t OrderingOffset(int k, int e)
{
    return kOrderingsAt + static_cast<size_t>(k) * 10 + static_cast<size_t>(e - 1) * 2;
}
constexpr size_t RatingOffset(int k) { return kRatingsAt + static_cast<size_t>(k) * 2; }

// The control block (from the file's start); the per-team runs hold one character a team.
constexpr size_t kScoutingFlags = 300001;  // 33: the 33rd is the no-staffs mark
constexpr Field kNoStaffs{300033, 1};
constexpr Field kInUseMark{300101, 5};
constexpr Field kThreePointersOff{305000, 1};
constexpr Field kThreeFootRuleOff{305001, 1};
constexpr Field kScoring{305002, 3};
constexpr size_t kOffCourtFlags = 305005;        // 33
constexpr size_t kSaveBoxScoreFlags = 305041;    // 32
constexpr size_t kSavePlayByPlayFlags = 305076;  // 32
constexpr size_t kTradeOfferFlags = 305112;      // 32
constexpr Field kInjuryNotify{305146, 2};
constexpr Field kAssistantGM{305148, 2};
constexpr Field kNoSalaryFactor{305150, 2};
constexpr Field kStage{306001, 2};
constexpr size_t kShowBoxScoreFlags = 306003;  // 33
constexpr Field kFinancesOff{306036, 1};
constexpr Field kFreeAgencyOff{306037, 1};
constexpr Field kSalaryCap{306038, 5};
constexpr size_t kControlEnd = 306043;

// One staff record: name, orderings, ratings 0..21, number, age and the five counters.
// Decoding leaves every other member as it is. Encoding writes those fields into a record of
// 1,000 bytes (a shorter one is first filled up with blanks) and leaves its other bytes; a
// number too wide for its field is held to the field's range (counts cap at all nines, never
// below 0).
void DecodeStaffRecord(std::string_view record, CStaffMember& staff);
void EncodeStaffRecord(const CStaffMember& staff, std::string& record);

// The fields the end of a staff hiring period writes back: name, orderings, ratings 0..20
// (up to loyalty), number, age, security score and the four career figures. Personality and
// the other bytes of the record stay; the record must hold kRecordSize bytes.
void EncodeHiringFields(const CStaffMember& staff, std::string& record);

// Those fields of all 300 records of an existing staff file, from the general managers, scouts
// and coaches (100 each, in the groups' order). The file is read and its size checked before
// anything is written, then written in one piece: a missing or short file raises
// CFileException and stays as it was.
void WriteStaffGroups(const std::string& path, const CStaffMember* generalManagers, const CStaffMember* scouts,
                      const CStaffMember* coaches);

// Rewrites those fields of record `record` (0..299) of an existing staff file, in one write of
// the whole record; a record number out of range raises CFileException before anything is
// written.
void WriteStaffRecord(const std::string& path, int record, const CStaffMember& staff);

}  // namespace staff_file
