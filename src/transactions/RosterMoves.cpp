// In-season moves of a computer general manager: a team short of players signs a free agent at
// the position it needs, after releasing an injured, low-valued player when its roster is full.
// Team indexes 0..31 here.
#include "transactions/TransactionEngine.h"

#include <algorithm>
#include <span>

#include "model/PositionCover.h"
#include "transactions/TransactionLog.h"

namespace {

constexpr int kArrivalSlot = kRosterPlaces;  // a signed free agent passes through slot 15

}  // namespace

CPlayer& CTransactionEngine::TeamSlot(int teamIndex, int slot) const
{
    return m_League.players[teamIndex * kRosterPlaces + slot];
}

double CTransactionEngine::WorthForIndex(const CPlayer& player, int teamIndex) const
{
    CPlayer copy = player;
    return ValueForManager(copy, GeneralManagerOf(teamIndex + 1), m_nValueMode);
}

bool CTransactionEngine::AnyFreeAgentAvailable() const
{
    for (int k = 1; k <= kStoredFreeAgents; ++k)
        if (!FreeAgent(k).fullName.empty() && FreeAgent(k).injuryGames == 0)
            return true;
    return false;
}

std::string CTransactionEngine::NeededPosition(int t) const
{
    int healthy[5] = {};
    int total[5] = {};
    for (int s = 1; s <= kRosterPlaces; ++s) {
        const CPlayer& p = TeamSlot(t, s);
        if (p.fullName.empty())
            continue;
        for (int k = 0; k < 5; ++k) {
            if (p.position != kPositionTexts[k])
                continue;
            ++total[k];
            if (p.injuryGames == 0)
                ++healthy[k];
            break;
        }
    }
    for (int k = 0; k < 5; ++k)
        if (healthy[k] == 0)
            return kPositionTexts[k];
    for (int k = 0; k < 5; ++k)
        if (total[k] < 2)
            return kPositionTexts[k];
    return "ANY";
}

int CTransactionEngine::ChooseFreeAgent(int t, const std::string& position, const std::vector<int>& passedOver) const
{
    int chosen = -1;
    for (int k = 1; k <= kStoredFreeAgents; ++k) {
        const CPlayer& p = FreeAgent(k);
        if (p.fullName.empty() || p.injuryGames != 0 || (position != "ANY" && p.position != position))
            continue;
        if (std::find(passedOver.begin(), passedOver.end(), p.id) != passedOver.end())
            continue;
        if (WorthForIndex(p, t) > -99)
            chosen = k;
    }
    return chosen;
}

void CTransactionEngine::PlaceFreeAgent(int t, int k)
{
    CPlayer& arrival = TeamSlot(t, kArrivalSlot);
    arrival = FreeAgent(k);
    arrival.SetActive(1);
}

void CTransactionEngine::RemoveFreeAgent(int k)
{
    if (k < 1 || k > kStoredFreeAgents)
        return;
    for (int j = k; j < kStoredFreeAgents; ++j)
        FreeAgent(j) = FreeAgent(j + 1);
    FreeAgent(kStoredFreeAgents) = CPlayer();
}

int CTransactionEngine::SeatNewPlayer(int t)
{
    int s = 1;
    while (s < kArrivalSlot && !TeamSlot(t, s).fullName.empty())
        ++s;
    CPlayer& seat = TeamSlot(t, s);
    if (s != kArrivalSlot)
        seat = TeamSlot(t, kArrivalSlot);
    seat.previousTeam = seat.contractTeam;
    seat.contractTeam = t;
    seat.contractOwnerTeam = t + 1;
    seat.contractOwner = m_strTeamNames[t];
    seat.SignMinimumContract();
    if (s != kArrivalSlot)
        TeamSlot(t, kArrivalSlot) = CPlayer();
    // His old team's ranks would stand beside those of the players here (two "1st" at a
    // position); he is ranked only where his position has no first choice.
    RankArrival(std::span<CPlayer>(&TeamSlot(t, 1), kRosterPlaces), seat);
    return t * kRosterPlaces + s;
}

void CTransactionEngine::LogSigning(int t, int leagueIndex)
{
    CTransactionLog::Append(LeaguePath(".tra"), {SignReleaseLogRecord(LogDate{m_nMonth, m_nDay, m_nSeasonYear}, true,
                                                                      t + 1, m_League.players[leagueIndex].id)});
}

void CTransactionEngine::LogRelease(int t, int playerId)
{
    CTransactionLog::Append(LeaguePath(".tra"),
                            {SignReleaseLogRecord(LogDate{m_nMonth, m_nDay, m_nSeasonYear}, false, t + 1, playerId)});
}

void CTransactionEngine::ComputerSignFreeAgent(int t)
{
    if (t < 0 || t >= kMaxTeams)
        return;
    // Only into slots 1..14: the roster file keeps no fifteenth player.
    bool room = false;
    for (int s = 1; s < kArrivalSlot && !room; ++s)
        room = TeamSlot(t, s).fullName.empty();
    if (!room)
        return;
    const int k = ChooseFreeAgent(t, NeededPosition(t));
    if (k <= 0)
        return;
    PlaceFreeAgent(t, k);
    RemoveFreeAgent(k);
    LogSigning(t, SeatNewPlayer(t));
}

bool CTransactionEngine::SignToDressNine(int t, std::vector<int>& released)
{
    if (t < 0 || t >= kMaxTeams)
        return false;
    // A player let go to make room went as one who could not play for the team: taken back,
    // he would be the same player made active by a release and a signing on one day.
    int k = ChooseFreeAgent(t, NeededPosition(t), released);
    if (k <= 0)
        k = ChooseFreeAgent(t, "ANY", released);
    if (k <= 0)
        return false;
    bool room = false;
    for (int s = 1; s < kArrivalSlot && !room; ++s)
        room = TeamSlot(t, s).fullName.empty();
    if (!room) {
        // The release threshold does not hold here: the team cannot play as it is.
        int slot = 0;
        double lowest = 0;
        for (int s = 1; s < kArrivalSlot; ++s) {
            const CPlayer& p = TeamSlot(t, s);
            if (p.injuryGames < 1 && p.active != 0)
                continue;  // only a player who cannot play goes
            const double worth = WorthForIndex(p, t);
            if (slot == 0 || worth < lowest) {
                slot = s;
                lowest = worth;
            }
        }
        const int into = slot > 0 ? ReleaseIntoPool(t, slot) : 0;
        if (into == 0)
            return false;
        released.push_back(FreeAgent(into).id);
        LogRelease(t, FreeAgent(into).id);  // into an empty slot: k is still the one chosen
    }
    PlaceFreeAgent(t, k);
    RemoveFreeAgent(k);
    LogSigning(t, SeatNewPlayer(t));
    return true;
}

int CTransactionEngine::ComputerReleasePlayer(int t)
{
    if (t < 0 || t >= kMaxTeams)
        return 1;
    int candidate = 0;
    for (int s = 1; s < kArrivalSlot; ++s) {
        const CPlayer& p = TeamSlot(t, s);
        if (p.fullName.empty() || p.injuryGames < 1)
            continue;
        const double worth = WorthForIndex(p, t);
        if (worth > 0 && worth < m_League.releaseThreshold)
            candidate = s;
    }
    if (candidate == 0)
        return 1;
    const int k = ReleaseIntoPool(t, candidate);
    if (k == 0)
        return 1;
    LogRelease(t, FreeAgent(k).id);
    return 0;
}

int CTransactionEngine::ReleaseIntoPool(int t, int slot)
{
    // A released player needs a free-agent slot; without one he stays.
    int k = 1;
    while (k <= kStoredFreeAgents && !FreeAgent(k).fullName.empty())
        ++k;
    if (k > kStoredFreeAgents)
        return 0;
    CPlayer& released = FreeAgent(k);
    released = TeamSlot(t, slot);
    released.contractOwnerTeam = t + 1;
    released.contractOwner = m_strTeamNames[t];
    if (slot == kArrivalSlot) {
        TeamSlot(t, slot) = CPlayer();
        return k;
    }
    // No gap: the players behind move up.
    for (int s = slot; s < kArrivalSlot - 1; ++s)
        TeamSlot(t, s) = TeamSlot(t, s + 1);
    TeamSlot(t, kArrivalSlot - 1) = CPlayer();
    return k;
}
