/*
 * Checks one league for consistency by comparing the running document with the league's files on
 * disk. CheckLeagueInvariants is called after a stage and runs the smaller checks in turn. They
 * read the document, or load a file afresh, and report through gtest expectations, so one broken
 * rule does not hide the next. Games are counted in one place, CountResults, and the standings,
 * player games and team statistics are all held against its totals. The ledger passes from one
 * call to the next and holds the career lengths seen last time, so calls must follow the order of
 * the stages.
 */
#include "LeagueInvariants.h"

#include "doc/KorDoc.h"
#include "files/LargestSizes.h"
#include "files/LeagueFile.h"
#include "files/ScheduleFile.h"
#include "model/DraftPicks.h"
#include "model/LeagueLimits.h"
#include "model/StaffMember.h"
#include "model/TeamStanding.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"
#include "transactions/FreeAgency.h"
#include "transactions/FrontOffice.h"
#include "transactions/TransactionLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace {

// In bytes, and compared for equality: the staff file may be neither shorter nor longer.
constexpr int64_t kStaffFileSize = 350000;
// Bytes per player in the career file. A record is found by id × 2500, not by roster place, so a
// player who changes teams keeps his record.
constexpr int64_t kCareerRecord = 2500;
constexpr int kCareerSeasonsField = 1;  // seasons played, 2 wide, in a player's record

// Rosters of 15 places and the pool from 481: each team within its limits, slot 15 empty, the
// pool packed and at most 96, every named player (id) once.
void CheckRosters(const CPlayer* players, int teams, const std::string& source, bool contracts)
{
    // The same checks run on the document's players and on those read from the roster file; the
    // trace tells which of the two failed.
    SCOPED_TRACE(source);
    std::map<int, std::string> seen;
    // Teams and pool share one map of ids, so a player is caught twice on one team, on two teams,
    // or on a team and in the pool. emplace keeps the first place, which lets the message name
    // both.
    auto place = [&](const CPlayer& p, const std::string& where) {
        EXPECT_GT(p.id, 0) << p.fullName << " at " << where;
        const auto [it, fresh] = seen.emplace(p.id, where);
        EXPECT_TRUE(fresh) << p.fullName << " (id " << p.id << ") at " << where << " and at " << it->second;
    };
    for (int t = 0; t < teams; ++t) {
        int named = 0;
        for (int s = 1; s <= kRosterPlaces; ++s) {
            // Places count from 1 within a team and index 0 belongs to nobody: with 15 places,
            // slot 3 of team 2 is 2 × 15 + 3 = 33, and slot 15 of team 0 is 15, just before slot 1
            // of team 1 at 16.
            const CPlayer& p = players[t * kRosterPlaces + s];
            if (p.fullName.empty())
                continue;
            ++named;
            place(p, "team " + std::to_string(t) + " slot " + std::to_string(s));
            // Contracts are checked only when the caller knows that they belong to the same season
            // as these rosters. Year 2 of 4 passes; year 0 of 3, year 4 of 3 and year 1 of 7 fail.
            if (contracts) {
                EXPECT_TRUE(p.contractYear >= 1 && p.contractYear <= p.contractYears && p.contractYears <= 6)
                    << p.fullName << " (id " << p.id << ", team " << t << " slot " << s << "): contract year "
                    << p.contractYear << " of " << p.contractYears;
            }
        }
        // The loop above also visits slot 15, so a player there is counted and his id recorded
        // before this reports him.
        EXPECT_TRUE(players[t * kRosterPlaces + kRosterPlaces].fullName.empty()) << "team " << t << " slot 15";
        EXPECT_GE(named, 12) << "team " << t;
        EXPECT_LE(named, 14) << "team " << t;
    }
    // Teams past the league's count still have places in the array; a player left there would
    // belong to no team that plays.
    for (int t = teams; t < kMaxTeams; ++t)
        for (int s = 1; s <= kRosterPlaces; ++s)
            EXPECT_TRUE(players[t * kRosterPlaces + s].fullName.empty()) << "unused team " << t;
    // Packed means that no named player follows an empty place. The first empty place sets the
    // flag and each named one after it fails; empty places at the end are fine.
    bool gap = false;
    for (int k = kFirstFreeAgent; k <= kLastFreeAgent; ++k) {
        const CPlayer& p = players[k];
        if (p.fullName.empty()) {
            gap = true;
            continue;
        }
        EXPECT_FALSE(gap) << "free agent " << p.fullName << " at " << k << " after an empty place";
        // The array has room for more free agents than the 96 of the stored pool, so the loop runs
        // over the whole array to find any beyond that limit.
        EXPECT_LE(k, kLastStoredFreeAgent) << "free agent " << p.fullName << " past the 96";
        place(p, "pool " + std::to_string(k));
    }
}

// Wins and losses of each team from a season grid's results (visitor points × 1000 + home).
template <class Grid>
void CountResults(const Grid& codes, const Grid& results, int (&wins)[kTeamTableSize], int (&losses)[kTeamTableSize])
{
    // Adds to the caller's tables without clearing them, so they must start at zero. A failed
    // ASSERT leaves only this function: the caller goes on with the counts made so far.
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d)
            for (int s = 0; s < kScheduleSlots; ++s) {
                const int code = codes[m][d][s], result = results[m][d][s];
                // A slot without a game or without a result yet counts for nobody.
                if (code == 0 || result == 0)
                    continue;
                // The code is (visitor + 1) × 100 + (home + 1), teams counted from 0. Code 1203
                // with result 98102 is team 11 visiting team 2 and losing 98 to 102: a loss for 11
                // and a win for 2.
                const int v = code / 100 - 1, h = code % 100 - 1, vp = result / 1000, hp = result % 1000;
                ASSERT_NE(vp, hp) << "a tie on " << m << "/" << d << "/" << s;
                // Must come before the counting, since both numbers index the tables.
                ASSERT_TRUE(v >= 0 && v < kMaxTeams && h >= 0 && h < kMaxTeams) << code;
                ++(vp > hp ? wins[v] : losses[v]);
                ++(hp > vp ? wins[h] : losses[h]);
            }
}

// Compares three records of the same games: the document's grid, the schedule file read again from
// disk, and the standings. The file's count is the common measure, so a message shows whether the
// document or the standings differ from it.
void CheckStandings(const CKorDoc& doc)
{
    int memWins[kTeamTableSize] = {}, memLosses[kTeamTableSize] = {};
    CountResults(doc.m_nSchedule, doc.m_nResults, memWins, memLosses);
    auto file = std::make_unique<CLeagueFile>();
    file->ReadSchedule(doc.LeaguePath(".sch"));
    int fileWins[kTeamTableSize] = {}, fileLosses[kTeamTableSize] = {};
    CountResults(file->m_nScheduleCodes, file->m_nScheduleResults, fileWins, fileLosses);
    int wins = 0, losses = 0, standingWins = 0, standingLosses = 0;
    for (int t = 0; t < doc.m_nTeamCount; ++t) {
        EXPECT_EQ(memWins[t], fileWins[t]) << "team " << t << ": document and schedule file";
        EXPECT_EQ(memLosses[t], fileLosses[t]) << "team " << t << ": document and schedule file";
        EXPECT_EQ(doc.m_pStandings[t].m_nWins, fileWins[t]) << "team " << t << " standings";
        EXPECT_EQ(doc.m_pStandings[t].m_nLosses, fileLosses[t]) << "team " << t << " standings";
        wins += fileWins[t];
        losses += fileLosses[t];
        standingWins += doc.m_pStandings[t].m_nWins;
        standingLosses += doc.m_pStandings[t].m_nLosses;
    }
    // CountResults accepts any team index below kMaxTeams, but these sums stop at the league's
    // team count. If team 0 of a 16-team league had beaten index 20, the wins would be one more
    // than the losses.
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(standingWins, standingLosses);
}

// The players' season games add up to the teams' results: each team's game counts a game for
// at least the five who started and at most the thirteen who dress.
void CheckPlayerGames(const CKorDoc& doc)
{
    int wins[kTeamTableSize] = {}, losses[kTeamTableSize] = {};
    CountResults(doc.m_nSchedule, doc.m_nResults, wins, losses);
    int teamGames = 0;
    for (int t = 0; t < doc.m_nTeamCount; ++t)
        teamGames += wins[t] + losses[t];
    // A game adds two to teamGames, a win for one side and a loss for the other, so a single game
    // played must give between 10 and 26 player games. Free agents are summed too, since a
    // released player's games still belong to the season.
    int playerGames = 0;
    const CPlayer* players = doc.m_League.players.get();
    for (int n = 1; n <= kLastFreeAgent; ++n)
        playerGames += players[n].season.games;
    EXPECT_GE(playerGames, 5 * teamGames) << "players' games of " << teamGames << " team games";
    EXPECT_LE(playerGames, 13 * teamGames) << "players' games of " << teamGames << " team games";
}

void CheckPicks(const CKorDoc& doc)
{
    CDraftPicks onDisk;
    onDisk.ReadPickFile(doc.LeaguePath(".own"));
    const CDraftPicks& picks = doc.m_pDraftPicks[0];
    // Seasons, rounds and teams count from 1 in this table, and so do the owners in it, unlike the
    // team indexes from 0 used elsewhere here; index 0 is not checked.
    for (int s = 1; s < CDraftPicks::kSeasons; ++s)
        for (int r = 1; r < CDraftPicks::kRounds; ++r)
            for (int c = 1; c <= doc.m_nTeamCount; ++c) {
                const int owner = picks.owner[s][r][c];
                EXPECT_TRUE(owner >= 1 && owner <= doc.m_nTeamCount)
                    << "season " << s << " round " << r << " pick of team " << c << " owned by " << owner;
                EXPECT_EQ(owner, onDisk.owner[s][r][c]) << "season " << s << " round " << r << " team " << c;
            }
}

void CheckStaffs(const CKorDoc& doc)
{
    EXPECT_EQ(CFileStream::LengthOf(doc.LeaguePath(".fro")), kStaffFileSize);
    // A person is his staff-file record: two people may share a name.
    std::map<int, std::string> employed;
    const struct {
        const CStaffMember* people;
        const char* job;
    } jobs[] = {{doc.m_pGeneralManagers, "general manager"}, {doc.m_pScouts, "scout"}, {doc.m_pCoaches, "coach"}};
    // One map serves all three jobs, so a person who is scout of one team and coach of another is
    // caught as well as one who holds the same job twice.
    for (const auto& job : jobs)
        for (int t = 0; t < doc.m_nTeamCount; ++t) {
            const std::string& name = job.people[t].name;
            const std::string where = std::string(job.job) + " of team " + std::to_string(t);
            EXPECT_FALSE(name.empty()) << where;
            // An empty post has been reported already. Entering its number in the map could add a
            // false duplicate.
            if (name.empty())
                continue;
            EXPECT_GT(job.people[t].number, 0) << where;
            const auto [it, fresh] = employed.emplace(job.people[t].number, where);
            EXPECT_TRUE(fresh) << name << " is " << where << " and " << it->second;
        }
}

void CheckTransactionLog(const CKorDoc& doc)
{
    const std::string path = doc.LeaguePath(".tra");
    const std::string bytes = ReadWholeFile(path);
    // The count stands as text at the start of the file. The records are read separately, so a
    // count left behind by an added or removed record shows.
    const int stored = IntAt(bytes, 0, kLogCountWidth);
    const std::vector<std::string> records = CTransactionLog::ReadRecords(path);
    EXPECT_EQ(stored, static_cast<int>(records.size())) << "log count against the records the file holds";
    for (size_t i = 0; i < records.size(); ++i) {
        const int type = ParseLogRecord(records[i]).type;
        EXPECT_TRUE(type >= kLogInjury && type <= kLogRelease) << "record " << i << ": " << records[i];
    }
}

// Seasons in every named player's career record.
std::map<int, int> CareerSeasons(const CKorDoc& doc, const CPlayer* players, int last)
{
    const std::string car = ReadWholeFile(doc.LeaguePath(".car"));
    std::map<int, int> seasons;
    for (int k = 1; k <= last; ++k) {
        const CPlayer& p = players[k];
        if (p.fullName.empty() || p.id <= 0)
            continue;
        // Id 3 has its record at 7500 and its seasons in the two characters at 7501 and 7502, so
        // the file must hold at least 7503 bytes.
        const int64_t at = p.id * kCareerRecord + kCareerSeasonsField;
        EXPECT_LE(at + 2, static_cast<int64_t>(car.size())) << p.fullName << " has no career record";
        // EXPECT_LE reports a short file but does not stop, so the bound is tested again before
        // the read. A player without a record gets no entry in the map.
        if (at + 2 <= static_cast<int64_t>(car.size()))
            seasons[p.id] = IntAt(car, static_cast<size_t>(at), 2);
    }
    return seasons;
}

// Compares each career with the one seen at the previous check: 4 seasons must be 5 when the
// season has just been closed and still 4 otherwise. The ledger is then replaced, so a second call
// for the same closed season would fail.
void CheckCareers(const std::map<int, int>& now, bool seasonClosed, LeagueLedger& ledger)
{
    int compared = 0;
    for (const auto& [id, seasons] : now) {
        auto before = ledger.careerSeasons.find(id);
        // A player not seen last time, such as a rookie, has nothing to be compared with and only
        // enters the ledger.
        if (before == ledger.careerSeasons.end())
            continue;
        ++compared;
        EXPECT_EQ(seasons, before->second + (seasonClosed ? 1 : 0)) << "career of id " << id;
    }
    if (seasonClosed) {
        // Without this the check could pass with hardly any careers compared. It also means that a
        // closing stage cannot be the first one checked, as the ledger would still be empty.
        EXPECT_GT(compared, 400) << "careers compared";
    }
    ledger.careerSeasons = now;
}

// Text numbers that are no numbers: what a NaN or an infinity prints as, a word of its own
// (names are letters on both sides of such a text).
bool HoldsNotANumber(const std::string& bytes, size_t& at)
{
    // The cast matters: isalpha is undefined for a negative char, which a byte above 127 can be.
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (const char* word : {"nan", "inf", "NAN", "INF"})
        for (size_t k = bytes.find(word); k != std::string::npos; k = bytes.find(word, k + 1))
            if ((k == 0 || !letter(bytes[k - 1])) && (k + 3 >= bytes.size() || !letter(bytes[k + 3]))) {
                // A letter on either side makes it part of a word: the "nan" in "Hernandez" stands
                // between r and d and is passed over, while "-nan" or "nan" between spaces is
                // reported. The start and the end of the file count as no letter.
                at = k;
                return true;
            }
    return false;
}

void CheckNoNaNInFiles(const CKorDoc& doc)
{
    // The dot keeps out a league whose name merely begins with this one's.
    const std::string prefix = doc.GetLeagueName() + ".";
    for (const auto& entry : std::filesystem::directory_iterator(doc.m_strDataFolder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        const std::string bytes = ReadWholeFile(entry.path().string());
        size_t at = 0;
        if (HoldsNotANumber(bytes, at)) {
            // Shows up to 8 bytes before the find and 20 in all, enough to recognise the field.
            // Near the start of the file the excerpt begins at byte 0, as the subtraction would
            // otherwise wrap around.
            ADD_FAILURE() << name << " holds \"" << bytes.substr(at >= 8 ? at - 8 : 0, 20) << "\" at " << at;
        }
    }
}

void CheckNoNaNInMemory(const CKorDoc& doc)
{
    auto finite = [](double v) { return std::isfinite(v); };
    for (int t = 0; t < doc.m_nTeamCount; ++t) {
        const CTeamStanding& s = doc.m_pStandings[t];
        EXPECT_TRUE(finite(s.m_dWinPct) && finite(s.m_dDivisionPct) && finite(s.m_dConferencePct)) << "standing " << t;
        for (double v : doc.m_pFrontOffices[t].positionStrength)
            EXPECT_TRUE(finite(v)) << "front office " << t;
    }
    // Starts at 0, the place no player has, because a NaN there is just as wrong. The results are
    // gathered in one flag so that a player gives one failure, not one per number.
    for (int k = 0; k <= kLastFreeAgent; ++k) {
        const CPlayer& p = doc.m_League.players[k];
        bool ok = finite(p.valuePerGame) && finite(p.ageAdjustedValue) && finite(p.statValue);
        for (double v : p.seasonAverages)
            ok = ok && finite(v);
        for (double v : p.seasonDerived)
            ok = ok && finite(v);
        EXPECT_TRUE(ok) << "player " << k << " " << p.fullName;
    }
    for (double v : doc.m_League.avgAgeAdjustedValue)
        EXPECT_TRUE(finite(v));
}

// The off-season player file, the rosters' truth from the rookie draft to training camp:
// places of 20 a team and a pool of 200, every id once, the contract file's contracts of the
// teams' players whole (once free agency has signed them, each has a season to play).
void CheckCampFile(const CKorDoc& doc)
{
    SCOPED_TRACE("camp file");
    auto file = std::make_unique<CLeagueFile>();
    file->ReadCampFile(doc.LeaguePath(".cam"));
    file->ReadContracts(doc.LeaguePath(".sal"), true);
    const CPlayer* camp = file->m_League.players.get();
    // Until free agency is over a contract year of 0 is allowed; from then on it must be at least
    // 1.
    const bool signedUp = doc.m_stage >= OffseasonStage::FreeAgencyOver;
    std::map<int, int> seen;
    // Places count from 0 here, unlike the roster file's: with 20 places a team, place 45 belongs
    // to team 45 / 20 = 2. The pool follows the last team's places.
    for (int k = 0; k < kLastCampPlace + kCampFreeAgentPlaces; ++k) {
        const CPlayer& p = camp[k];
        if (p.fullName.empty())
            continue;
        EXPECT_GT(p.id, 0) << p.fullName;
        const auto [it, fresh] = seen.emplace(p.id, k);
        EXPECT_TRUE(fresh) << p.fullName << " (id " << p.id << ") at " << k << " and " << it->second;
        // Free agents take part in the id check above but have no contract to check.
        if (k >= kLastCampPlace)
            continue;
        EXPECT_TRUE(p.contractYear >= (signedUp ? 1 : 0) && p.contractYear <= p.contractYears && p.contractYears <= 6)
            << p.fullName << " (id " << p.id << ", team " << k / kCampPlaces << "): contract year " << p.contractYear
            << " of " << p.contractYears;
    }
}

}  // namespace

// No file of the league is longer than its kind can be: a load would refuse it.
void CheckFileLengths(const CKorDoc& doc)
{
    // Takes the kinds of file from the same list that CLeagueFile keeps, so a kind added there is
    // checked here too.
    for (int i = 0; i < CLeagueFile::kLeagueFileExtensionCount; ++i) {
        const std::string extension = CLeagueFile::kLeagueFileExtensions[i];
        const long long length = CFileStream::LengthOf(doc.LeaguePath(extension));
        EXPECT_LE(length, LargestLeagueFileSize(extension)) << extension;
    }
}

// Runs all the checks for one stage. It only reads the document and its files; what it changes is
// the ledger, so call it once per stage with the same ledger.
void CheckLeagueInvariants(const CKorDoc& doc, const std::string& stage, bool seasonClosed, LeagueLedger& ledger)
{
    SCOPED_TRACE("after " + stage);
    ++ledger.checks;
    // From the rookie draft to training camp the rosters of the season just played stay in the
    // roster file while the contract file holds the coming season's.
    const bool camp = CFileStream::Exists(doc.LeaguePath(".cam"));
    // While the camp file exists, contracts are left out for both rosters, since they would be
    // matched with the wrong season's players; CheckCampFile checks them instead.
    CheckRosters(doc.m_League.players.get(), doc.m_nTeamCount, "document", !camp);
    auto file = std::make_unique<CLeagueFile>();
    file->ReadRosters(doc.LeaguePath(".dta"), 0);
    file->ReadContracts(doc.LeaguePath(".sal"), false);
    CheckRosters(file->m_League.players.get(), doc.m_nTeamCount, "roster file", !camp);
    if (camp)
        CheckCampFile(doc);
    CheckStandings(doc);
    EXPECT_EQ(TeamsWhoseStatisticsMissResults(doc), 0) << "the statistics and the schedule's results differ";
    CheckPlayerGames(doc);
    CheckPicks(doc);
    CheckStaffs(doc);
    CheckTransactionLog(doc);
    // Takes the players from the roster file just read, not from the document, so the careers are
    // matched with what is on disk. The stored pool ends at kLastStoredFreeAgent.
    CheckCareers(CareerSeasons(doc, file->m_League.players.get(), kLastStoredFreeAgent), seasonClosed, ledger);
    CheckNoNaNInMemory(doc);
    CheckNoNaNInFiles(doc);
    CheckFileLengths(doc);
}

// Returns a count instead of failing, so a caller can decide what to make of it. A team with 10
// wins and 5 losses whose total record says 14 games adds one.
int TeamsWhoseStatisticsMissResults(const CKorDoc& doc)
{
    constexpr int kTeamTotals = 701;  // the team-total records follow the players
    int wins[kTeamTableSize] = {}, losses[kTeamTableSize] = {};
    CountResults(doc.m_nSchedule, doc.m_nResults, wins, losses);
    int teams = 0;
    for (int t = 0; t < doc.m_nTeamCount; ++t)
        teams += doc.m_League.players[kTeamTotals + t].season.games != wins[t] + losses[t];
    return teams;
}

// Sums the contracts of the players held now and compares them with the payroll the period kept as
// it went. Payments to released players are taken off both sides, leaving only the contracts of
// the players held.
void CheckFreeAgencyPayrolls(const CFreeAgency& period)
{
    SCOPED_TRACE("free agency payrolls");
    for (int t = 0; t < period.m_nTeamCount; ++t) {
        const TeamPayroll held = TeamPayrollOf(period.Players(), t, PlayerTable::Camp);
        // Entry 1 of the kept payroll is matched with entry 0 of the one just summed, and so on.
        // The bound keeps k + 1 at most kSeasons - 2, so the last entry of the kept table is not
        // compared.
        const CFrontOffice& kept = period.m_offices[t];
        // The period's seasons count from the one just played; the contracts now from the next.
        for (int k = 0; k + 1 < CFrontOffice::kSeasons - 1; ++k)
            EXPECT_EQ(kept.payroll[k + 1] - kept.releasedPayments[k + 1], held.payroll[k] - held.releasedPayments[k])
                << "team " << t << ", " << k << " seasons ahead";
    }
}
