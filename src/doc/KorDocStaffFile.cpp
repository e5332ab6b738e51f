// Staff and front-office file (.fro): 300 staff records of 1,000 bytes (general managers,
// scouts, coaches), each team's front-office figures inside its general manager's record, and
// the league's control block from 300,001.
#include "doc/KorDoc.h"

#include "files/StaffFile.h"
#include "game/GameEngine.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "transactions/FrontOffice.h"

#include "model/LeagueLimits.h"
#include <algorithm>

namespace {

using namespace staff_file;

// A negative count becomes 0 and one above kMaxTeams becomes kMaxTeams, so loops bounded by the
// result stay inside the per-team tables.
int TeamsOf(int count) { return std::clamp(count, 0, kMaxTeams); }

// Returns the file's bytes from the start, wherever the stream stood. A negative length is raised
// to 0 before the cast, which would otherwise turn it into a huge size.
std::string ReadAll(CFileStream& file)
{
    file.Seek(0);
    return file.Read(static_cast<size_t>(std::max<int64_t>(file.Length(), 0)));
}

// Maps a zero-based file record to its place in memory: general managers, then scouts, then
// coaches, kGroupSize records each. Record kGroupSize + 3 is therefore scout 3.
CStaffMember& StaffOf(CKorDoc& doc, int record)
{
    if (record < kGroupSize)
        return doc.EditGeneralManagers()[record];
    if (record < 2 * kGroupSize)
        return doc.EditScouts()[record - kGroupSize];
    return doc.EditCoaches()[record - 2 * kGroupSize];
}

}  // namespace

void CKorDoc::InitFrontOfficeFile() { InitFrontOfficeFile(m_League.players.get()); }

// Brings an older file to the present size, then fills in the starting records unless the file is
// already in use. With null players, each team's roster value starts at 0.
void CKorDoc::InitFrontOfficeFile(const CPlayer* players)
{
    CFileStream file(LeaguePath(".fro"), CFileStream::ModeReadWrite);
    // Files of the older size get the room of the newer fields.
    if (file.Length() == kOldFileSize) {
        // The added stretch is overwritten with blanks, so the newer fields read like other unset
        // fields.
        file.SetLength(kFileSize);
        file.Seek(kOldFileSize);
        file.Write(std::string(kFileSize - kOldFileSize, ' '));
    }
    std::string bytes = ReadAll(file);
    // The first record's own number serves as the test: the setup below stores 1 there, so a
    // second call leaves the records alone.
    if (IntAt(bytes, kNumber.offset, 2) != 0)
        return;  // in use

    // First use. Everything up to the mark is rewritten in one piece: a shorter file grows
    // with blanks, as single field writes past its end would make it.
    if (bytes.size() < kInUseMark.offset + kInUseMark.width)
        bytes.resize(kInUseMark.offset + kInUseMark.width, ' ');
    PutInt(bytes, kInUseMark.offset, 301, kInUseMark.width);
    const int teams = TeamsOf(m_nTeamCount);
    for (int i = 1; i <= kRecords; ++i) {
        const size_t s = RecordOffset(i - 1);
        auto put = [&](const Field& f, int value) { PutField(bytes, s, f, value); };
        for (int k = 0; k < 50; ++k)
            PutInt(bytes, s + kRandomDigitsAt + k, RandomInt(5), 1);
        put(kNumber, i);
        // Usually the draw is shifted up by 32, so a draw of 10 gives age 42. When the real draw
        // falls below 0.01, the first draw is dropped and a new one is taken from a wider range
        // starting at 20, where 10 gives 30.
        int age = RandomInt(32);
        if (RandomReal(1.0) >= 0.01)
            age += 32;
        else
            age = RandomInt(59) + 20;
        put(kAge, age);
        put(kSeasonScore, 16);
        int rosterValue = 0;
        // Only the first records, one per team, carry a roster value; the rest store 0.
        if (i - 1 < teams && players) {
            CFrontOffice& office = m_pFrontOffices[i - 1];
            // Player numbers start at 1 with 15 to a team, so team index 2 starts at player 31.
            // The sum is left in rosterStrength.
            office.SumRosterValues(players, (i - 1) * 15 + 1);
            rosterValue = office.rosterStrength;
        }
        put(kRosterValue, rosterValue);
        put(kTeamFigure, RandomInt(5));
        put(kScoutAppeal, 8);
        put(kCoachAppeal, 8);
        put(kGMAppeal, 8);
        put(kTotalWins, 0);
        put(kTotalLosses, 0);
    }
    file.Seek(0);
    file.Write(bytes);
    file.Close();
}

void CKorDoc::ReadFrontOffice() { ReadFrontOffice(m_League.players.get()); }

// Sets the file up if needed, then decodes it into the staff groups, the front offices and the
// document's settings. The game engine, if there is one, gets its copies last, once the staff
// entries are final.
void CKorDoc::ReadFrontOffice(const CPlayer* players)
{
    InitFrontOfficeFile(players);
    std::string bytes;
    {
        CFileStream file(LeaguePath(".fro"), CFileStream::ModeRead);
        bytes = ReadAll(file);
    }
    if (bytes.size() < kControlEnd)
        bytes.resize(kControlEnd, ' ');  // a short file reads blanks
    const std::string_view all(bytes);
    const int teams = TeamsOf(m_nTeamCount);

    // Stored as a team number from 1, with 0 for none. If several flags are set the last one wins:
    // flags at indexes 2 and 6 give 7.
    m_nScoutingTeam = 0;
    for (int i = 0; i < kMaxTeams; ++i)
        if (IntAt(all, kScoutingFlags + i, 1) == 1)
            m_nScoutingTeam = i + 1;
    const bool noStaffs = FieldAt(all, 0, kNoStaffs) == 1;

    for (int r = 0; r < kRecords; ++r) {
        const std::string_view rec = all.substr(RecordOffset(r), kRecordSize);
        auto get = [&rec](const Field& f) { return FieldAt(rec, 0, f); };
        CStaffMember staff;
        DecodeStaffRecord(rec, staff);
        staff.recordNumber = r + 1;
        // The general managers come first in the file, so record r is also team index r, and its
        // front-office figures go to that team.
        if (r < teams) {
            CFrontOffice& office = m_pFrontOffices[r];
            office.teamIndex = r;
            office.rosterStrength = get(kRosterValue);
            office.stabilityFigure = get(kTeamFigure);
            office.fireThresholds[0] = get(kScoutAppeal);
            office.fireThresholds[1] = get(kCoachAppeal);
            office.fireThresholds[2] = get(kGMAppeal);
            office.franchiseWins = get(kTotalWins);
            office.franchiseLosses = get(kTotalLosses);
            office.ownerFactor = get(kOwnerFactor);
        }
        // Runs once the record's fields are decoded and before the copy into its group, so the
        // stored member has up-to-date ratings.
        staff.UpdateDerivedRatings();
        StaffOf(*this, r) = staff;
    }

    // Control block.
    auto get = [&all](const Field& f) { return FieldAt(all, 0, f); };
    m_bThreePointersOff = get(kThreePointersOff) == 1;
    m_bThreeFootRuleOff = get(kThreeFootRuleOff) == 1;
    m_nInjuryNotifyGames = get(kInjuryNotify);
    m_bAssistantGM = get(kAssistantGM) != 0;
    m_bFactorSalaries = get(kNoSalaryFactor) == 0;
    m_stage = static_cast<OffseasonStage>(get(kStage));
    const int scoring = get(kScoring);
    // The factor is stored in hundredths, so 95 gives 0.95. Zero counts as unset and gives 1.0,
    // not a factor of nothing.
    m_dScoringFactor = scoring == 0 ? 1.0 : scoring / 100.0;
    if (m_pGameEngine)
        m_pGameEngine->m_dTempo = m_dScoringFactor;
    for (int t = 0; t < teams; ++t)
        m_offCourtController[t] = ControllerFromFlag(IntAt(all, kOffCourtFlags + t, 1));
    for (int t = 0; t < kMaxTeams; ++t) {
        m_nSaveBoxScores[t] = IntAt(all, kSaveBoxScoreFlags + t, 1);
        m_nSavePlayByPlay[t] = IntAt(all, kSavePlayByPlayFlags + t, 1);
        m_bReceiveTradeOffers[t] = all.substr(kTradeOfferFlags + t, 1) == "1";
    }
    for (int t = 0; t < kTeamTableSize; ++t)
        m_nShowBoxScore[t] = IntAt(all, kShowBoxScoreFlags + t, 1) != 0;
    // The file stores the "off" state, so finances and free agency stay on unless their field is
    // exactly 1.
    m_bFinances = get(kFinancesOff) != 1;
    m_bFreeAgency = get(kFreeAgencyOff) != 1;
    // The field holds hundredths above a base of 35.5, so 450 gives a cap of 40.0.
    m_dSalaryCap = 35.5 + 0.01 * get(kSalaryCap);

    // Must follow the record loop, which would otherwise put the file's staff back over the reset
    // entries, and precede the labels and engine copies below, which have to see the reset.
    if (noStaffs) {
        CStaffMember reset;
        reset.Reset();
        CStaffMember* const groups[] = {EditGeneralManagers(), EditScouts(), EditCoaches()};
        for (CStaffMember* group : groups)
            std::fill_n(group, kMaxTeams, reset);
        m_bStaffEnabled = false;
    } else {
        m_bStaffEnabled = true;
    }

    CStaffMember* const managers = EditGeneralManagers();
    CStaffMember* const scouts = EditScouts();
    CStaffMember* const coaches = EditCoaches();
    for (int i = 0; i < kTeamTableSize; ++i) {
        // Entries past the league's teams get no team label here but are still copied to the
        // engine.
        if (i < teams) {
            managers[i].label = m_strTeamNames[i];
            scouts[i].label = m_strTeamNames[i];
            coaches[i].label = m_strTeamNames[i];
        }
        if (m_pGameEngine) {
            m_pGameEngine->EditGeneralManagers()[i] = managers[i];
            m_pGameEngine->EditCoaches()[i] = coaches[i];
            m_pGameEngine->EditScouts()[i] = scouts[i];
        }
    }

    const std::string rookiePool = LeaguePath(".roo");
    // The existence test comes first, so the stage flag is only looked up in a file that is there.
    m_bStaffHiringPending = CFileStream::Exists(rookiePool) && CFrontOffice::IsStageFlagClear(rookiePool);
}

// Saves the front-office figures into the teams' general manager records. The existing bytes are
// read first and only these fields replaced, so the staff data around them, the owner factor and
// everything after the last team's record stay as the file has them.
void CKorDoc::WriteFrontOffice()
{
    const int teams = TeamsOf(m_nTeamCount);
    if (teams == 0)
        return;
    CFileStream file(LeaguePath(".fro"), CFileStream::ModeReadWrite);
    // The offset of the record after the last team equals the length of all team records: 30 teams
    // give 30,000 bytes.
    const size_t span = RecordOffset(teams);
    file.Seek(0);
    std::string bytes = file.Read(span);
    // A shorter file is padded with blanks, so each field written below lands inside the buffer.
    if (bytes.size() < span)
        bytes.resize(span, ' ');
    for (int t = 0; t < teams; ++t) {
        const size_t s = RecordOffset(t);
        auto put = [&](const Field& f, int value) { PutField(bytes, s, f, value); };
        const CFrontOffice& office = m_pFrontOffices[t];
        put(kRosterValue, office.rosterStrength);
        put(kTeamFigure, office.stabilityFigure);
        put(kScoutAppeal, office.fireThresholds[0]);
        put(kCoachAppeal, office.fireThresholds[1]);
        put(kGMAppeal, office.fireThresholds[2]);
        put(kTotalWins, office.franchiseWins);
        put(kTotalLosses, office.franchiseLosses);
    }
    // The read moved the file position, so it goes back to the start before the records are
    // written over themselves.
    file.Seek(0);
    file.Write(bytes);
    file.Close();
}
