/*
 * Drafts a whole league's rosters from one pool of players. Start sets the rows and the sorted
 * lists; Draft makes the computer's picks until a round ends, the draft ends or a user's team is
 * on the clock; PickForUser makes that team's pick, and Save writes the result. Players are known
 * throughout by their entry in m_pool, where entry 0 is a blank player and so also means an empty
 * roster slot. Rosters are kept by draft row, counted from 1, and m_nOrder, counted from 0, gives
 * the team of a row.
 */
#include "draft/LeagueDraft.h"

#include "files/LeagueFile.h"
#include "files/LeagueLine.h"
#include "framework/Resources.h"
#include "model/Random.h"
#include "platform/Format.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <memory>

namespace {

// Compared exactly with a player's position, so the blank before the C is needed.
const char* const kListPosition[6] = {"", "PG", "SG", "SF", "PF", " C"};

// A player with any other position text gets 0 and stands only in the list of all players, where
// the later roster slots can still take him.
int ListOfPosition(const std::string& position)
{
    for (int k = 1; k <= 5; ++k)
        if (position == kListPosition[k])
            return k;
    return 0;
}

}  // namespace

// Works on copies, so the league keeps its contracts. Blank places are closed up, and a player's
// number becomes his entry in the pool. The vector starts with the blank entry 0, which is why the
// loop runs while its size is still kPoolSize: that leaves room for one last player.
std::vector<CPlayer> CLeagueDraft::PoolOf(const CLeagueData& league)
{
    std::vector<CPlayer> pool(1);
    for (int i = 1; i <= kLastStoredFreeAgent && static_cast<int>(pool.size()) <= kPoolSize; ++i) {
        if (league.players[i].fullName.empty())
            continue;
        CPlayer p = league.players[i];
        p.SignMinimumContract();
        p.number = static_cast<int>(pool.size());
        pool.push_back(p);
    }
    return pool;
}

void CLeagueDraft::Start(const std::string (&teamNames)[kTeamTableSize],
                         const TeamController (&controllers)[kTeamTableSize], std::vector<CPlayer> pool, int sortMode)
{
    *this = CLeagueDraft();
    // Teams without a name get no row: if only numbers 0 and 2 are named, row 0 is team 0 and row
    // 1 is team 2. Names stay under the team number, while controllers move to the row.
    for (int t = 0; t < kMaxTeams; ++t) {
        m_strTeamNames[t] = teamNames[t];
        if (teamNames[t].empty())
            continue;
        m_nOrder[m_nTeamCount] = t;
        m_controller[m_nTeamCount] = controllers[t];
        ++m_nTeamCount;
    }

    if (pool.empty())
        pool.resize(1);
    if (static_cast<int>(pool.size()) > kPoolSize + 1)
        pool.resize(kPoolSize + 1);
    // Entry 0 must be blank, since every empty roster slot points to it.
    pool[0] = CPlayer();
    m_pool = std::move(pool);
    m_drafted.assign(m_pool.size(), false);
    // Blank entries are left out of the lists but not out of the pool, so entry numbers do not
    // shift.
    for (int i = 1; i < static_cast<int>(m_pool.size()); ++i) {
        if (m_pool[i].fullName.empty())
            continue;
        m_lists[kAllPlayers].push_back(i);
        if (const int k = ListOfPosition(m_pool[i].position))
            m_lists[k].push_back(i);
    }
    // Best first; of equal keys the later pool entry stands first.
    for (std::vector<int>& list : m_lists)
        std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
            const double ka = m_pool[a].GetValue(sortMode == 1 ? 1 : 0);
            const double kb = m_pool[b].GetValue(sortMode == 1 ? 1 : 0);
            return ka != kb ? ka > kb : a > b;
        });
}

// Gives pool entries, not players, in the best-first order of the list.
std::vector<int> CLeagueDraft::ListEntries(List list, bool undraftedOnly) const
{
    std::vector<int> out;
    for (int entry : m_lists[list])
        if (!undraftedOnly || !m_drafted[entry])
            out.push_back(entry);
    return out;
}

std::vector<std::string> CLeagueDraft::RosterLines(int row) const
{
    std::vector<std::string> lines;
    if (row < 0 || row >= kMaxTeams)
        return lines;
    for (int s = 1; s <= kRosterPlaces; ++s) {
        // Rows count from 0 for the caller but from 1 in m_nRoster. An empty slot leads to the
        // blank entry 0 and gives no line.
        const CPlayer& p = m_pool[m_nRoster[row + 1][s]];
        if (!p.fullName.empty())
            lines.push_back(Format("%3s %-16s", p.position.c_str(), p.fullName.c_str()));
    }
    return lines;
}

bool CLeagueDraft::AnyUndrafted() const
{
    for (int entry : m_lists[kAllPlayers])
        if (!m_drafted[entry])
            return true;
    return false;
}

// Refused once the draft has started: rosters belong to rows, so a swap would hand one team's
// picks to another.
void CLeagueDraft::SwapRows(int a, int b)
{
    if (m_bStarted || a < 0 || b < 0 || a >= m_nTeamCount || b >= m_nTeamCount)
        return;
    std::swap(m_nOrder[a], m_nOrder[b]);
    std::swap(m_controller[a], m_controller[b]);
}

// Works once for each Start, and only before the first pick; false means the order was left alone.
bool CLeagueDraft::RandomOrder()
{
    if (m_bStarted || m_bRandomUsed)
        return false;
    const int n = m_nTeamCount;
    // The teams by number with their controllers, drawn row by row until each is placed once.
    std::vector<std::pair<int, TeamController>> teams;
    for (int r = 0; r < n; ++r)
        teams.emplace_back(m_nOrder[r], m_controller[r]);
    // Sorting by team number first makes the new order depend on the draws alone, not on swaps
    // made before.
    std::sort(teams.begin(), teams.end());
    std::vector<bool> placed(n, false);
    for (int r = 0; r < n; ++r) {
        int k;
        // Draws again while the team is already placed: with three teams, draws of 2, 2, 1 and 3
        // place the second, the first and the third.
        do
            k = RandomInt(n) - 1;
        while (placed[k]);
        placed[k] = true;
        m_nOrder[r] = teams[k].first;
        m_controller[r] = teams[k].second;
    }
    m_bRandomUsed = true;
    return true;
}

void CLeagueDraft::ToggleController(int row)
{
    if (row < 0 || row >= m_nTeamCount)
        return;
    m_controller[row] = Switched(m_controller[row]);
}

// Moves the clock one pick on and returns true when that ended a round. With four teams in
// serpentine order, a forward round runs off at position 5 and the next starts at 4; a reversed
// round runs off at 0 and the next starts at 1.
bool CLeagueDraft::Advance()
{
    // Read before m_nRound changes, because the start of the next round depends on the direction
    // of the one just ended.
    const bool reversed = IsReversed();
    m_nPickPosition += reversed ? -1 : 1;
    if (m_nPickPosition >= 1 && m_nPickPosition <= m_nTeamCount)
        return false;
    ++m_nRound;
    m_nPickPosition = serpentine && !reversed ? m_nTeamCount : 1;
    if (m_nRound > kRounds)
        m_bFinished = true;
    return true;
}

// Slots 1 to 5 hold a starter for each position, 6 to 10 the backups, and those from 11 to
// kDraftedSlots anyone. The row counts from 1; 0 means the roster is full.
int CLeagueDraft::ChooseSlot(int row) const
{
    const int* slots = m_nRoster[row];
    // A starter at every position first, then a backup at each, in an order drawn at random.
    for (int first : {1, 6}) {
        // The draw below repeats until it hits an empty slot, so it may only begin once one is
        // known to exist.
        bool empty = false;
        for (int s = first; s < first + 5; ++s)
            empty = empty || slots[s] == 0;
        if (!empty)
            continue;
        int s;
        do
            s = RandomInt(5) + first - 1;
        while (slots[s] != 0);
        return s;
    }
    for (int s = 11; s <= kDraftedSlots; ++s)
        if (slots[s] == 0)
            return s;
    return 0;
}

int CLeagueDraft::ChoosePlayer(int slot) const
{
    // Slot 8 is the backup of position 3 and so takes from list 3. The lists are sorted best
    // first, so the first undrafted entry is the best one left.
    const std::vector<int>& list = slot <= 10 ? m_lists[slot <= 5 ? slot : slot - 5] : m_lists[kAllPlayers];
    for (int entry : list)
        if (!m_drafted[entry])
            return entry;
    return 0;
}

void CLeagueDraft::EndLines(const Outcome& outcome)
{
    // The last round logs only the end of the draft, not its own end as well.
    if (m_bFinished)
        AddLog("* End of Draft *");
    else if (outcome.roundCompleted)
        AddLog(Format("* End of Round %d *", outcome.completedRound));
}

// Returns at the end of each round, so the caller calls again to go on. From the first call the
// order of the rows is fixed.
CLeagueDraft::Outcome CLeagueDraft::Draft()
{
    Outcome outcome;
    if (m_bFinished || m_nTeamCount == 0)
        return outcome;
    m_bStarted = true;
    LogRoundStart();

    while (!IsUser(RowController(RowOnClock()))) {
        if (!AnyUndrafted()) {
            // Nobody left to choose: the draft ends here.
            m_bFinished = true;
            break;
        }
        const int row = m_nPickPosition;
        const int slot = ChooseSlot(row);
        const int entry = slot ? ChoosePlayer(slot) : 0;
        if (entry)
            m_drafted[entry] = true;
        if (slot)
            m_nRoster[row][slot] = entry;
        const CPlayer& p = m_pool[entry];
        AddLog(Format("Round %d Pick %d", m_nRound, PickNumber()));
        AddLog(m_strTeamNames[m_nOrder[row - 1]] + ": " + p.position + " " + p.fullName);
        // Kept because Advance raises m_nRound when the round is complete.
        const int round = m_nRound;
        if (Advance()) {
            outcome.roundCompleted = true;
            outcome.completedRound = round;
            break;
        }
        if (m_bFinished)
            break;
    }
    EndLines(outcome);
    // Also checked after a completed round: when a user's team opens the next one, the outcome
    // reports both. PickForUser makes no pick unless m_bWaiting was set here.
    if (!m_bFinished && m_nRound <= kRounds && IsUser(RowController(RowOnClock()))) {
        m_bWaiting = true;
        outcome.waitingForUser = true;
    }
    return outcome;
}

std::string CLeagueDraft::SelectionMessage() const
{
    return fw::FormatMessage("%1 General Manager please make your selection.",
                             {m_strTeamNames[m_nOrder[RowOnClock()]]});
}

// An entry outside the pool or a cancelled prompt changes nothing, so the team stays on the clock
// and may choose again.
CLeagueDraft::Outcome CLeagueDraft::PickForUser(int entry)
{
    Outcome outcome;
    if (entry < 1 || entry >= static_cast<int>(m_pool.size()) || m_nTeamCount == 0)
        return outcome;
    const std::string& team = m_strTeamNames[m_nOrder[RowOnClock()]];
    if (confirmPicks && IsUser(RowController(RowOnClock())) &&
        Prompt(fw::FormatMessage("%1 Selection: %2", {team, m_pool[entry].fullName}), MbOkCancel) != IdOk)
        return outcome;
    if (!m_bWaiting)
        return outcome;
    m_bWaiting = false;
    LogRoundStart();
    if (!AnyUndrafted()) {
        AddLog("* End of Draft *");
        return outcome;
    }
    m_bStarted = true;
    // The team's first empty slot: a pick never replaces one the computer made while it
    // controlled the team.
    const int row = m_nPickPosition;
    int slot = 0;
    for (int s = 1; s <= kDraftedSlots && !slot; ++s)
        if (m_nRoster[row][s] == 0)
            slot = s;
    // With a full roster or a player already drafted, the pick becomes the blank entry: no slot
    // changes, but the turn is used.
    const int pick = slot && !m_drafted[entry] ? entry : 0;
    if (pick) {
        m_drafted[pick] = true;
        m_nRoster[row][slot] = pick;
    }
    AddLog(Format("Round %d Pick %d", m_nRound, PickNumber()));
    AddLog(team + " select " + m_pool[pick].fullName);
    const int round = m_nRound;
    if (Advance()) {
        outcome.roundCompleted = true;
        outcome.completedRound = round;
    }
    EndLines(outcome);
    return outcome;
}

// The list is sorted best first, so when more players are left than the file can store, the lowest
// ones drop out.
std::vector<CPlayer> CLeagueDraft::UndraftedPool() const
{
    std::vector<CPlayer> pool;
    for (int entry : m_lists[kAllPlayers]) {
        if (m_drafted[entry])
            continue;
        if (static_cast<int>(pool.size()) == kStoredFreeAgents)
            break;
        pool.push_back(m_pool[entry]);
        pool.back().contractTeam = -1;
    }
    return pool;
}

// The league is built in a fresh CLeagueFile, written to the path, and only then copied into the
// caller's league.
void CLeagueDraft::Save(const std::string& path, CLeagueData& league) const
{
    auto file = std::make_unique<CLeagueFile>();
    CPlayer* const out = file->m_League.players.get();
    // The rows past the order hold the team numbers no row took, blank.
    int team[kMaxTeams];
    std::vector<bool> inOrder(kMaxTeams, false);
    for (int r = 0; r < m_nTeamCount; ++r) {
        team[r] = m_nOrder[r];
        inOrder[m_nOrder[r]] = true;
    }
    // The free team numbers are as many as the rows left, so the inner search stops before the end
    // of the table.
    for (int r = m_nTeamCount, t = 0; r < kMaxTeams; ++r) {
        while (inOrder[t])
            ++t;
        team[r] = t++;
    }

    // Numbers run on from 1 over the rows in draft order, then over the free agents; blank places
    // use none up.
    int id = 0;
    auto number = [&id](CPlayer& p) {
        if (p.fullName.empty())
            return;
        p.id = ++id;
        p.leagueDraftId = p.id;
    };
    for (int r = 0; r < kMaxTeams; ++r) {
        const int t = team[r];
        file->m_strTeamNames[t] = m_strTeamNames[t];
        for (int s = 1; s <= kRosterPlaces; ++s) {
            CPlayer p = r < m_nTeamCount ? m_pool[m_nRoster[r + 1][s]] : CPlayer();
            if (s <= 12)
                p.active = 1;
            // Owners count from 1, so that 0 can mark the free agents below, while the place in
            // the file uses the number from 0: with fifteen places a team, place 3 of team 2 is
            // player 33.
            p.contractOwnerTeam = t + 1;
            number(p);
            out[t * kRosterPlaces + s] = p;
        }
    }
    const std::vector<CPlayer> freeAgents = UndraftedPool();
    for (int k = 1; k <= kStoredFreeAgents; ++k) {
        // Places beyond the undrafted players are written as blank players.
        CPlayer p = k <= static_cast<int>(freeAgents.size()) ? freeAgents[k - 1] : CPlayer();
        p.contractOwnerTeam = 0;
        number(p);
        out[kLastRostered + k] = p;
    }

    file->WriteRosters(path);
    file->WriteInitialRosters(path);
    const CLeagueLine line = LeagueLineOf(file->m_League);
    WriteLeagueLine(path, kLeagueLineAt, line, true);
    WriteLeagueLine(path, kInitialLeagueLineAt, line, true);
    // Done last, so that a write that throws leaves the caller's league as it was.
    for (int i = 1; i <= kLastStoredFreeAgent; ++i)
        league.players[i] = out[i];
}
