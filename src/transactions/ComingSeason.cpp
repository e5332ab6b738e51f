/*
 * Builds the coming season's rosters in a scratch league file and writes to the caller's league
 * only after both files are read, so a return of false leaves that league as it was. The camp
 * entries come first and the contract file is laid over them, then the contracts are moved on if
 * free agency is still ahead. Last, the roster places, the places past them and the stored free
 * agents are refilled from that table.
 */
#include "transactions/ComingSeason.h"

#include "files/LeagueFile.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "transactions/FreeAgency.h"

#include <memory>
#include <vector>

namespace {

// The camp file as read: its entry c + 1 at c.
constexpr int kFirstFreeAgentIndex = kFirstCampFreeAgent - 1;

// Copies the contract alone, so the player keeps his other data. The derived figures are updated
// last because they depend on the fields just copied.
void TakeContract(CPlayer& to, const CPlayer& from)
{
    to.contractYear = from.contractYear;
    to.contractYears = from.contractYears;
    std::copy(std::begin(from.salary), std::end(from.salary), std::begin(to.salary));
    to.contractOwnerTeam = from.contractOwnerTeam;
    to.contractOwner = from.contractOwner;
    to.rookieContract = from.rookieContract;
    to.UpdateContractFigures();
}

}  // namespace

bool TakeComingSeasonRosters(CLeagueData& league, const std::string& folder, const std::string& leagueName,
                             OffseasonStage stage, bool freeAgency)
{
    if (stage < OffseasonStage::DraftHeld)
        return false;
    auto file = std::make_unique<CLeagueFile>();
    try {
        const std::string camp = LeagueFilePath(folder, leagueName, ".cam");
        if (!CFileStream::Exists(camp))
            return false;
        file->ReadCampFile(camp);
        // Which entries the camp file names is noted before the contracts are read. A name that
        // turns up afterwards on an unnamed entry is cleared, since the steps below take a
        // non-empty name for a player.
        std::vector<bool> named(kCampEntries);
        for (int c = 0; c < kCampEntries; ++c)
            named[c] = !file->m_League.players[c].fullName.empty();
        file->ReadContracts(LeagueFilePath(folder, leagueName, ".sal"), true);
        for (int c = 0; c < kCampEntries; ++c)
            if (!named[c])
                file->m_League.players[c].fullName.clear();
    } catch (const CFileException&) {
        return false;
    }
    CPlayer* camp = file->m_League.players.get();
    if (freeAgency && stage < OffseasonStage::FreeAgencyOver) {
        // As the period will open: the drafted rookies on their scale contracts, every other
        // contract a season on.
        int teams = 0;
        // The highest team with a named player sets the count, so an empty team below it is still
        // counted.
        for (int c = 0; c < kFirstFreeAgentIndex; ++c)
            if (!camp[c].fullName.empty())
                teams = c / kCampPlaces + 1;
        for (int c = 0; c < kCampEntries; ++c) {
            if (c < kFirstFreeAgentIndex && camp[c].rookieContract && !camp[c].fullName.empty())
                CFreeAgency::SetRookieScaleContract(camp[c], c / kCampPlaces, teams);
            else
                CFreeAgency::MoveContractToNextSeason(camp[c]);
            camp[c].UpdateContractFigures();
        }
    }

    CPlayer* players = league.players.get();
    for (int e = kFirstPastRosterPlaces; e <= kLastPastRosterPlaces; ++e)
        players[e] = CPlayer();
    int pastPlaces = kFirstPastRosterPlaces;
    for (int t = 0; t < kMaxTeams; ++t) {
        // League places count from 1 and camp entries from 0: for t = 2 the places start at 31,
        // the camp entries at 2 * kCampPlaces.
        const int first = t * kRosterPlaces + 1;
        const int campFirst = t * kCampPlaces;
        std::vector<bool> placed(kCampPlaces);
        std::vector<CPlayer> kept;
        // Who stays keeps his place and his season; his contract is the coming season's.
        for (int s = first; s < first + kRosterPlaces; ++s) {
            const CPlayer& p = players[s];
            if (p.fullName.empty())
                continue;
            // Matched by id within the same team. A camp entry is used once, and a player without
            // a match drops off the roster.
            for (int c = 0; c < kCampPlaces; ++c) {
                const CPlayer& q = camp[campFirst + c];
                if (!placed[c] && !q.fullName.empty() && q.id == p.id) {
                    placed[c] = true;
                    kept.push_back(p);
                    TakeContract(kept.back(), q);
                    break;
                }
            }
        }
        for (int c = 0; c < kCampPlaces; ++c)
            if (!placed[c] && !camp[campFirst + c].fullName.empty())
                kept.push_back(camp[campFirst + c]);
        for (int s = first; s < first + kRosterPlaces; ++s) {
            const size_t k = static_cast<size_t>(s - first);
            players[s] = k < kept.size() ? kept[k] : CPlayer();
        }
        // With 16 kept, the one at k = 15 goes here. All teams share this range, so the team
        // number is stored with him.
        for (size_t k = kRosterPlaces; k < kept.size() && pastPlaces <= kLastPastRosterPlaces; ++k) {
            CPlayer& p = players[pastPlaces++];
            p = kept[k];
            p.contractOwnerTeam = t + 1;
        }
    }
    // The free agents, those whose pay is still owed by a team first: it counts in its payroll.
    // The file's entry c is entry c + 1 of the period's table.
    std::vector<const CPlayer*> agents;
    for (bool owed : {true, false})
        for (int c = kFirstFreeAgentIndex; c < kCampEntries; ++c)
            if (!camp[c].fullName.empty() && PayrollPlaceOf(camp[c], c + 1, PlayerTable::Camp).released == owed)
                agents.push_back(&camp[c]);
    // Agents beyond the stored slots are cut from the end, so those still owed pay are the last to
    // go.
    for (int k = 0; k < kStoredFreeAgents; ++k)
        players[kFirstFreeAgent + k] = k < static_cast<int>(agents.size()) ? *agents[size_t(k)] : CPlayer();
    return true;
}
