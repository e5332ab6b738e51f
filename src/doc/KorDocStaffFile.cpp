// Staff and front-office file (.fro): 300 staff records of 1,000 bytes (general managers,
// scouts, coaches), each team's front-office figures inside its general manager's record, and
// the league's control block from 300,001.
#include "doc/KorDoc.h"

#include "game/GameEngine.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "transactions/FrontOffice.h"

#include <algorithm>

namespace {

constexpr int kRecordSize = 1000;
constexpr int kStaffRecords = 300;
constexpr int kGroupSize = 100;
constexpr int kFileSize = 350000;
constexpr int kOldFileSize = 310000;

// Staff record fields (offsets from the record start).
constexpr int kName = 0;
constexpr int kOrderings = 16;
constexpr int kRatings = 96;        // ratings 0..20, 2 characters each
constexpr int kOwnerFactor = 151;   // team records of the general managers only
constexpr int kPersonality = 152;   // ratings 21
constexpr int kRandomDigits = 151;  // 50 digits written at first use
constexpr int kNumber = 201;
constexpr int kAge = 206;
constexpr int kSeasonScore = 208;
constexpr int kWins = 211;
constexpr int kLosses = 216;
constexpr int kPlayoffs = 221;
constexpr int kTitles = 224;

// Front-office figures in the general manager's record of each team.
constexpr int kRosterValue = 301;
constexpr int kTeamFigure = 306;
constexpr int kScoutAppeal = 307;
constexpr int kCoachAppeal = 310;
constexpr int kGMAppeal = 313;
constexpr int kTotalWins = 316;
constexpr int kTotalLosses = 322;

// Control block (absolute offsets).
constexpr int kScoutingFlags = 300001;  // 33 x 1; the 33rd: no staffs
constexpr int kNoStaffs = 300033;
constexpr int kInUseMark = 300101;  // "301", written at first use
constexpr int kThreePointersOff = 305000;
constexpr int kThreeFootRuleOff = 305001;
constexpr int kScoring = 305002;         // 3
constexpr int kOffCourt = 305005;        // 33 x 1
constexpr int kSaveBoxScores = 305041;   // 32 x 1
constexpr int kSavePlayByPlay = 305076;  // 32 x 1
constexpr int kTradeOffers = 305112;     // 32 x 1
constexpr int kInjuryNotify = 305146;    // 2
constexpr int kAssistantGM = 305148;     // 2
constexpr int kNoSalaryFactor = 305150;  // 2
constexpr int kStage = 306001;           // 2
constexpr int kShowBoxScore = 306003;    // 33 x 1
constexpr int kFinancesOff = 306036;
constexpr int kFreeAgencyOff = 306037;
constexpr int kSalaryCap = 306038;  // 5
constexpr int kControlEnd = 306043;

constexpr int kClubs = 32;
constexpr int kTeamTable = 33;

int TeamsOf(int count) { return std::clamp(count, 0, kClubs); }

std::string ReadAll(CFileStream& file)
{
    file.Seek(0);
    return file.Read(static_cast<size_t>(std::max<int64_t>(file.Length(), 0)));
}

CStaffMember& StaffOf(CKorDoc& doc, int record)
{
    if (record < kGroupSize)
        return doc.m_pGeneralManagers[record];
    if (record < 2 * kGroupSize)
        return doc.m_pScouts[record - kGroupSize];
    return doc.m_pCoaches[record - 2 * kGroupSize];
}

}  // namespace

void CKorDoc::InitFrontOfficeFile() { InitFrontOfficeFile(m_League.players.get()); }

void CKorDoc::InitFrontOfficeFile(const CPlayer* players)
{
    CFileStream file(LeaguePath(".fro"), CFileStream::ModeReadWrite);
    // Files of the older size get the room of the newer fields.
    if (file.Length() == kOldFileSize) {
        file.SetLength(kFileSize);
        file.Seek(kOldFileSize);
        file.Write(std::string(kFileSize - kOldFileSize, ' '));
    }
    std::string bytes = ReadAll(file);
    if (IntAt(bytes, kNumber, 2) != 0)
        return;  // in use

    // First use. Everything up to the mark is rewritten in one piece: a shorter file grows
    // with blanks, as single field writes past its end would make it.
    if (bytes.size() < kInUseMark + 5)
        bytes.resize(kInUseMark + 5, ' ');
    PutInt(bytes, kInUseMark, 301, 5);
    const int teams = TeamsOf(m_nTeamCount);
    for (int i = 1; i <= kStaffRecords; ++i) {
        const size_t s = static_cast<size_t>(i - 1) * kRecordSize;
        for (int k = 0; k < 50; ++k)
            PutInt(bytes, s + kRandomDigits + k, RandomInt(5), 1);
        PutInt(bytes, s + kNumber, i, 5);
        int age = RandomInt(32);
        if (RandomReal(1.0) >= 0.01)
            age += 32;
        else
            age = RandomInt(59) + 20;
        PutInt(bytes, s + kAge, age, 2);
        PutInt(bytes, s + kSeasonScore, 16, 3);
        int rosterValue = 0;
        if (i - 1 < teams && players) {
            CFrontOffice& office = m_pFrontOffices[i - 1];
            office.SumRosterValues(players, (i - 1) * 15 + 1);
            rosterValue = office.rosterStrength;
        }
        PutInt(bytes, s + kRosterValue, rosterValue, 5);
        PutInt(bytes, s + kTeamFigure, RandomInt(5), 1);
        PutInt(bytes, s + kScoutAppeal, 8, 3);
        PutInt(bytes, s + kCoachAppeal, 8, 3);
        PutInt(bytes, s + kGMAppeal, 8, 3);
        PutInt(bytes, s + kTotalWins, 0, 6);
        PutInt(bytes, s + kTotalLosses, 0, 6);
    }
    file.Seek(0);
    file.Write(bytes);
}

void CKorDoc::ReadFrontOffice() { ReadFrontOffice(m_League.players.get()); }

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

    m_nScoutingTeam = 0;
    for (int i = 0; i < kClubs; ++i)
        if (IntAt(all, kScoutingFlags + i, 1) == 1)
            m_nScoutingTeam = i + 1;
    const bool noStaffs = IntAt(all, kNoStaffs, 1) == 1;

    for (int r = 0; r < kStaffRecords; ++r) {
        const std::string_view rec = all.substr(static_cast<size_t>(r) * kRecordSize, kRecordSize);
        CStaffMember staff;
        staff.name = TextAt(rec, kName, 16);
        for (int k = 0; k < CStaffMember::kOrderings; ++k)
            for (int e = 1; e <= 5; ++e)
                staff.orderings[k][e] = IntAt(rec, kOrderings + k * 10 + (e - 1) * 2, 2);
        for (int k = 0; k <= 20; ++k)
            staff.ratings[k] = IntAt(rec, kRatings + k * 2, 2);
        staff.ratings[21] = IntAt(rec, kPersonality, 1);
        staff.number = IntAt(rec, kNumber, 5);
        staff.age = IntAt(rec, kAge, 2);
        staff.recordNumber = r + 1;
        staff.counters[5] = IntAt(rec, kSeasonScore, 3);
        staff.counters[1] = IntAt(rec, kWins, 5);
        staff.counters[2] = IntAt(rec, kLosses, 5);
        staff.counters[3] = IntAt(rec, kPlayoffs, 3);
        staff.counters[4] = IntAt(rec, kTitles, 3);
        if (r < teams) {
            CFrontOffice& office = m_pFrontOffices[r];
            office.teamIndex = r;
            office.rosterStrength = IntAt(rec, kRosterValue, 5);
            office.stabilityFigure = IntAt(rec, kTeamFigure, 1);
            office.fireThresholds[0] = IntAt(rec, kScoutAppeal, 3);
            office.fireThresholds[1] = IntAt(rec, kCoachAppeal, 3);
            office.fireThresholds[2] = IntAt(rec, kGMAppeal, 3);
            office.franchiseWins = IntAt(rec, kTotalWins, 6);
            office.franchiseLosses = IntAt(rec, kTotalLosses, 6);
            office.ownerFactor = IntAt(rec, kOwnerFactor, 1);
        }
        staff.UpdateDerivedRatings();
        StaffOf(*this, r) = staff;
    }

    // Control block.
    m_bThreePointersOff = IntAt(all, kThreePointersOff, 1) == 1;
    m_bThreeFootRuleOff = IntAt(all, kThreeFootRuleOff, 1) == 1;
    m_nInjuryNotifyGames = IntAt(all, kInjuryNotify, 2);
    m_bAssistantGM = IntAt(all, kAssistantGM, 2) != 0;
    m_bFactorSalaries = IntAt(all, kNoSalaryFactor, 2) == 0;
    m_nStage = IntAt(all, kStage, 2);
    const int scoring = IntAt(all, kScoring, 3);
    m_dScoringFactor = scoring == 0 ? 1.0 : scoring / 100.0;
    if (m_pGameEngine)
        m_pGameEngine->m_dTempo = m_dScoringFactor;
    for (int t = 0; t < teams; ++t)
        m_strOffCourtController[t] = IntAt(all, kOffCourt + t, 1) == 1 ? "Player" : "Computer";
    for (int t = 0; t < kClubs; ++t) {
        m_nSaveBoxScores[t] = IntAt(all, kSaveBoxScores + t, 1);
        m_nSavePlayByPlay[t] = IntAt(all, kSavePlayByPlay + t, 1);
        m_bReceiveTradeOffers[t] = all.substr(kTradeOffers + t, 1) == "1";
    }
    for (int t = 0; t < kTeamTable; ++t)
        m_nShowBoxScore[t] = IntAt(all, kShowBoxScore + t, 1) != 0;
    m_bFinances = IntAt(all, kFinancesOff, 1) != 1;
    m_bFreeAgency = IntAt(all, kFreeAgencyOff, 1) != 1;
    m_dSalaryCap = 35.5 + 0.01 * IntAt(all, kSalaryCap, 5);

    if (noStaffs) {
        CStaffMember reset;
        reset.Reset();
        for (int t = 0; t < kClubs; ++t) {
            m_pGeneralManagers[t] = reset;
            m_pScouts[t] = reset;
            m_pCoaches[t] = reset;
        }
        m_bStaffEnabled = false;
    } else {
        m_bStaffEnabled = true;
    }

    for (int i = 0; i < kTeamTable; ++i) {
        if (i < teams) {
            m_pGeneralManagers[i].label = m_strTeamNames[i];
            m_pScouts[i].label = m_strTeamNames[i];
            m_pCoaches[i].label = m_strTeamNames[i];
        }
        if (m_pGameEngine) {
            m_pGameEngine->GeneralManagers()[i] = m_pGeneralManagers[i];
            m_pGameEngine->Coaches()[i] = m_pCoaches[i];
            m_pGameEngine->Scouts()[i] = m_pScouts[i];
        }
    }

    const std::string rookiePool = LeaguePath(".roo");
    m_bStaffHiringPending = CFileStream::Exists(rookiePool) && CFrontOffice::IsStageFlagClear(rookiePool);
}

void CKorDoc::WriteFrontOffice()
{
    const int teams = TeamsOf(m_nTeamCount);
    if (teams == 0)
        return;
    CFileStream file(LeaguePath(".fro"), CFileStream::ModeReadWrite);
    const size_t span = static_cast<size_t>(teams) * kRecordSize;
    file.Seek(0);
    std::string bytes = file.Read(span);
    if (bytes.size() < span)
        bytes.resize(span, ' ');
    for (int t = 0; t < teams; ++t) {
        const size_t s = static_cast<size_t>(t) * kRecordSize;
        const CFrontOffice& office = m_pFrontOffices[t];
        PutInt(bytes, s + kRosterValue, office.rosterStrength, 5);
        PutInt(bytes, s + kTeamFigure, office.stabilityFigure, 1);
        PutInt(bytes, s + kScoutAppeal, office.fireThresholds[0], 3);
        PutInt(bytes, s + kCoachAppeal, office.fireThresholds[1], 3);
        PutInt(bytes, s + kGMAppeal, office.fireThresholds[2], 3);
        PutInt(bytes, s + kTotalWins, office.franchiseWins, 6);
        PutInt(bytes, s + kTotalLosses, office.franchiseLosses, 6);
    }
    file.Seek(0);
    file.Write(bytes);
}
