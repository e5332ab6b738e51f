#include "season/LeagueCommit.h"

#include "files/BlankSizes.h"
#include "files/LeagueFile.h"
#include "files/LeagueLine.h"
#include "files/ScheduleFile.h"
#include "files/StaffFile.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/LeagueHold.h"
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kRosterStride = kRosterPlaces + 1;  // the caller's roster players: [k * 16 + s]
constexpr int kFranchiseRecords = 100;

const char* const kDerivedExtensions[] = {".sta", ".tra", ".rec", ".all", ".awa", ".box", ".pbp", ".hof",
                                          ".his", ".dra", ".fro", ".cam", ".roo", ".car", ".bud", ".dub",
                                          ".arf", ".frn", ".msc", ".csm", ".kie", ".own"};

// The record a roster line is written from: an age of 0 is written as 22, and the players with
// a name are numbered in file order.
void Prepare(CPlayer& p, int& lastId)
{
    if (p.age == 0)
        p.age = 22;
    p.id = p.fullName.empty() ? 0 : ++lastId;
}

}  // namespace

const void* LeagueCreationStep()
{
    static const char step = 0;
    return &step;
}

void TakeBackLeagueCreation(const std::string& base)
{
    try {
        // Taken back while the step still holds the league.
        CLeagueJournal::Let(LeagueCreationStep(), !base.empty() && CLeagueHold::Holds(LeagueCreationStep(), base));
    } catch (const CFileException&) {
        // What cannot be taken back now stays in the undo log: the league's next load takes it
        // back or says why it cannot, naming the file.
    }
}

void DeleteDerivedLeagueFiles(const std::string& dataFolder, const std::string& leagueName)
{
    // Every path is built (and so checked) before the first file goes.
    std::vector<std::string> paths;
    for (const char* extension : kDerivedExtensions)
        paths.push_back(LeagueFilePath(dataFolder, leagueName, extension));
    for (const std::string& path : paths)
        CLeagueFile::DeleteFileIfPresent(path);
}

void EnsureBlankFile(const std::string& path, int size)
{
    if (!CLeagueFile::FileExists(path))
        CLeagueFile::CreateBlankFile(path, size);
}

void WriteCommittedSchedule(const std::string& path, const int* codes)
{
    CreateBlankSchedule(path);
    if (!codes)
        return;
    WriteSeasonGrid(
        path,
        EncodeSeasonGrid([codes](int m, int d, int s) { return codes[(m * kScheduleDays + d) * kScheduleSlots + s]; },
                         [](int, int, int) { return 0; }));
}

void WriteTeamControlFlags(const std::string& staffPath,
                           const std::optional<TeamController> (&controls)[kTeamTableSize])
{
    std::string offCourt, boxScores, tradeOffers;
    for (int i = 0; i <= kMaxTeams; ++i) {
        // A slot without a team is flagged as the user's off the court, as it always was.
        const bool user = controls[i] && IsUser(*controls[i]);
        offCourt += !controls[i] || user ? '1' : '0';
        if (i < kMaxTeams) {
            boxScores += user ? '1' : '0';
            tradeOffers += user ? '1' : '0';
        }
    }
    CFileStream file(staffPath, CFileStream::ModeWrite);
    file.Seek(staff_file::kOffCourtFlags);
    file.Write(offCourt);
    file.Seek(staff_file::kSaveBoxScoreFlags);
    file.Write(boxScores);
    file.Seek(staff_file::kTradeOfferFlags);
    file.Write(tradeOffers);
    file.Close();
}

void ImportFranchises(const std::string& source, const std::string& target, const int* rosterSource, int teams,
                      int firstSpare)
{
    CLeagueFile file;
    if (!file.FileExists(source))
        return;
    file.ReadFranchises(source);
    if (!file.FileExists(target))
        file.CreateBlankFile(target, blank_size::kFranchises);

    const int count = std::clamp(teams, 0, kFranchiseRecords);
    std::vector<int> from(static_cast<size_t>(count), -1);
    bool taken[kFranchiseRecords] = {};
    for (int i = 0; i < count; ++i)
        if (rosterSource[i] >= 0) {
            from[i] = std::min(rosterSource[i], kFranchiseRecords - 1);
            taken[from[i]] = true;
        }
    // A team new to the league gets a city of its own: the first one no team of the old league
    // had, else one a deleted team left; a record that names no city (it reads as its
    // placeholder) only when no named one is left.
    auto named = [&file](int r) { return NamesCity(file.m_League.teams[r], r); };
    auto firstFree = [&taken, &named](int start, bool mustBeNamed) {
        for (int r = std::clamp(start, 0, kFranchiseRecords); r < kFranchiseRecords; ++r)
            if (!taken[r] && (!mustBeNamed || named(r)))
                return r;
        return -1;
    };
    for (int& record : from)
        if (record < 0) {
            for (const auto& [start, mustBeNamed] :
                 {std::pair{firstSpare, true}, {0, true}, {firstSpare, false}, {0, false}})
                if (record < 0)
                    record = firstFree(start, mustBeNamed);
            taken[record] = true;  // at most 32 teams among 100 records: one is always free
        }

    std::vector<CTeamFields> placed;
    for (const int record : from)
        placed.push_back(file.m_League.teams[record]);
    for (int r = 0; r < kFranchiseRecords && static_cast<int>(placed.size()) < kFranchiseRecords; ++r)
        if (!taken[r])
            placed.push_back(file.m_League.teams[r]);
    for (size_t i = 0; i < placed.size(); ++i)
        static_cast<CTeamFields&>(file.m_League.teams[i]) = placed[i];
    file.WriteFranchises(target);
}

void WriteCommittedRosters(const std::string& path, const std::string (&leagueTeams)[kTeamTableSize],
                           const std::string (&blockNames)[kTeamTableSize], CPlayer* rosterPlayers, CPlayer* freeAgents,
                           CLeagueData& league)
{
    CLeagueFile file;
    CPlayer* const out = file.m_League.players.get();
    int lastId = 0;
    for (int w = 0; w < kMaxTeams; ++w) {
        int source = 0;
        for (int k = 1; k <= kMaxTeams; ++k)
            if (!blockNames[k].empty() && blockNames[k] == leagueTeams[w])
                source = k;
        file.m_strTeamNames[w] = source ? blockNames[source] : std::string();
        for (int s = 1; s <= kRosterPlaces; ++s) {
            CPlayer p;
            if (source) {
                CPlayer& old = rosterPlayers[source * kRosterStride + s];
                old.contractOwnerTeam = w + 1;
                p = old;
            }
            Prepare(p, lastId);
            if (source)
                rosterPlayers[source * kRosterStride + s] = p;
            out[w * kRosterPlaces + s] = p;
        }
    }
    for (int s = 1; s <= kStoredFreeAgents; ++s) {
        CPlayer p;
        if (!freeAgents[s].fullName.empty()) {
            freeAgents[s].contractOwnerTeam = 0;
            p = freeAgents[s];
        }
        Prepare(p, lastId);
        freeAgents[s] = p;
        out[kLastRostered + s] = p;
    }

    file.CreateBlankFile(path, blank_size::kRosters);
    file.WriteRosters(path, CLeagueFile::RosterSlotField::ZeroEnded);
    file.WriteInitialRosters(path, CLeagueFile::RosterSlotField::ZeroEnded);
    // The same league line in both copies; a commit leaves its first field 0.
    CLeagueLine line = LeagueLineOf(file.m_League);
    line.highestGames = 0;
    WriteLeagueLine(path, kLeagueLineAt, line);
    WriteLeagueLine(path, kInitialLeagueLineAt, line);
    for (int i = 1; i <= kLastStoredFreeAgent; ++i)
        league.players[i] = out[i];
}
