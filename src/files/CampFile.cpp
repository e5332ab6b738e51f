/*
 * Creates, writes and reads the off-season player file, which holds one fixed-width text record
 * per player. PutCampRecord and GetCampRecord are mirror images over the same offset table, so a
 * change to one field has to be made in both. WriteCampFile patches the records of the league's
 * player array into the bytes already on disk, and ReadCampFile rebuilds that array from them,
 * starting one record later than the writer does.
 */
#include "files/CampFile.h"

#include "files/FileSpan.h"
#include "files/LeagueFile.h"
#include "files/PlayerFields.h"
#include "model/LeagueLimits.h"
#include "platform/Fields.h"

namespace {

constexpr int kCampFileBlock = 300000;
constexpr int kRecordSize = 1000;
// The last field, kRookieContract, starts at 280 and is 2 wide, so the fields end at 282; the
// other 718 bytes of a record are not touched by the fields here.
constexpr int kRecordUsed = 282;
constexpr int kWrittenSlots = 839;        // slots 0..838
constexpr int kReadSlots = kCampEntries;  // slots 0..839, from records 1..840
constexpr int kWidth = 5;

// Field offsets within a record.
constexpr size_t kName = 0;
// Each offset is the one before plus that field's width, so widening a field moves all that
// follow. The 15 base stats, for example, take 15 × 5 = 75 bytes from 116, which puts the game
// ratings at 191.
constexpr size_t kPosition = 16;
constexpr size_t kAge = 21;
constexpr size_t kId = 26;
constexpr size_t kOwnerTeam = 31;
constexpr size_t kPeakAge = 36;
constexpr size_t kTalent = 41;
constexpr size_t kSkill = 46;
constexpr size_t kIntangibles = 51;
constexpr size_t kStatRatings = 56;
constexpr size_t kBaseStats = 116;
constexpr size_t kCampFileGameRatings = 191;
constexpr size_t kDepth = 241;
constexpr size_t kActive = 266;
constexpr size_t kExtra3 = 271;
constexpr size_t kDraftRound = 276;
constexpr size_t kDraftPick = 278;
constexpr size_t kRookieContract = 280;

void PutCampRecord(std::string& bytes, size_t base, const CPlayer& p)
{
    PutText(bytes, base + kName, p.fullName, 16);
    PutText(bytes, base + kPosition, p.position, kWidth);
    PutInt(bytes, base + kAge, p.age, kWidth);
    PutInt(bytes, base + kId, p.id, kWidth);
    PutInt(bytes, base + kOwnerTeam, p.contractOwnerTeam, kWidth);
    PutInt(bytes, base + kPeakAge, p.peakAge, kWidth);
    PutInt(bytes, base + kTalent, p.talent, kWidth);
    PutInt(bytes, base + kSkill, p.skill, kWidth);
    PutInt(bytes, base + kIntangibles, p.intangibles, kWidth);
    for (int i = 0; i < kStatRatingCount; ++i)
        PutInt(bytes, base + kStatRatings + kWidth * i, p.statRatings[i], kWidth);
    // The tables hold pointers to members, and their order is the order in the file: reordering
    // one would make existing files read into the wrong fields.
    for (int i = 0; i < 15; ++i)
        PutInt(bytes, base + kBaseStats + kWidth * i, p.*kBaseStatFields[i], kWidth);
    for (int i = 0; i < 10; ++i)
        PutInt(bytes, base + kCampFileGameRatings + kWidth * i, p.*kGameRatingFields[i], kWidth);
    for (int i = 0; i < 5; ++i)
        PutInt(bytes, base + kDepth + kWidth * i, p.*kDepthFields[i], kWidth);
    PutInt(bytes, base + kActive, p.active, kWidth);
    PutInt(bytes, base + kExtra3, p.supportingCast, kWidth);
    PutInt(bytes, base + kDraftRound, p.draftRound, 2);
    PutInt(bytes, base + kDraftPick, p.draftPick, 2);
    PutInt(bytes, base + kRookieContract, p.rookieContract ? 1 : 0, 2);
}

// Sets only what the record carries; values derived from these fields are left to the caller,
// which runs RecomputePlayerValues afterwards.
void GetCampRecord(std::string_view bytes, size_t base, CPlayer& p)
{
    p.SetName(TextAt(bytes, base + kName, 16));
    p.SetPosition(TextAt(bytes, base + kPosition, kWidth));
    p.age = IntAt(bytes, base + kAge, kWidth);
    p.id = IntAt(bytes, base + kId, kWidth);
    p.contractOwnerTeam = IntAt(bytes, base + kOwnerTeam, kWidth);
    p.peakAge = IntAt(bytes, base + kPeakAge, kWidth);
    p.talent = IntAt(bytes, base + kTalent, kWidth);
    p.skill = IntAt(bytes, base + kSkill, kWidth);
    p.intangibles = IntAt(bytes, base + kIntangibles, kWidth);
    for (int i = 0; i < kStatRatingCount; ++i)
        p.statRatings[i] = IntAt(bytes, base + kStatRatings + kWidth * i, kWidth);
    for (int i = 0; i < 15; ++i)
        p.*kBaseStatFields[i] = IntAt(bytes, base + kBaseStats + kWidth * i, kWidth);
    for (int i = 0; i < 10; ++i)
        p.*kGameRatingFields[i] = IntAt(bytes, base + kCampFileGameRatings + kWidth * i, kWidth);
    for (int i = 0; i < 5; ++i)
        p.*kDepthFields[i] = IntAt(bytes, base + kDepth + kWidth * i, kWidth);
    p.active = IntAt(bytes, base + kActive, kWidth);
    p.supportingCast = IntAt(bytes, base + kExtra3, kWidth);
    p.draftRound = IntAt(bytes, base + kDraftRound, 2);
    p.draftPick = IntAt(bytes, base + kDraftPick, 2);
    // Any number other than 1 reads as no rookie contract.
    p.rookieContract = IntAt(bytes, base + kRookieContract, 2) == 1;
}

}  // namespace

void CreateBlankCampFile(const std::string& path)
{
    if (CFileStream::Exists(path))
        return;
    CFileStream file(path, CFileStream::ModeCreate);
    const std::string blanks(kCampFileBlock, ' ');
    for (int i = 0; i < 3; ++i)
        file.Write(blanks);
    file.Close();
}

void CLeagueFile::WriteCampFile(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeReadWrite);
    // Records start at offset 1, not 0, so slot k lies at 1 + 1000 × k: slot 838, the last one
    // written, starts at 838,001.
    const int64_t start = 1;
    // The existing bytes are read first because the whole span is written back in one piece; the
    // unused tail of each record then returns as it was.
    std::string bytes = ReadSpanForUpdate(file, start, (kWrittenSlots - 1) * kRecordSize + kRecordUsed);
    for (int k = 0; k < kWrittenSlots; ++k)
        PutCampRecord(bytes, static_cast<size_t>(k) * kRecordSize, m_League.players[k]);
    WriteSpan(file, start, bytes);
    file.Close();
}

void CLeagueFile::ReadCampFile(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    // Skipping record 1 moves everyone down one index: the player written from index 1 comes back
    // at index 0.
    const int64_t start = 1 + kRecordSize;  // record 1 holds slot 0
    const std::string bytes = ReadSpan(file, start, (kReadSlots - 1) * kRecordSize + kRecordUsed);
    file.Close();
    for (int c = 0; c < kReadSlots; ++c) {
        // A new player for each record, so fields the file does not hold start from their defaults
        // instead of keeping those of the slot's previous player.
        CPlayer player;
        GetCampRecord(bytes, static_cast<size_t>(c) * kRecordSize, player);
        RecomputePlayerValues(player);
        // CampTeamOf counts teams from 0 with -1 for none, so campTeam counts from 1 and 0 means
        // no team.
        player.campTeam = CampTeamOf(c + 1) + 1;  // slot c holds record c + 1
        m_League.players[c] = player;
    }
}
