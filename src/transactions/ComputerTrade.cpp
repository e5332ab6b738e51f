// The computer general managers' trades: one attempt draws two teams, a random exchange of
// players and perhaps a draft pick each, rebuilds both rosters and executes the trade when
// both managers find it fair (or puts it to a user team that wants offers).
#include "transactions/TransactionEngine.h"

#include <algorithm>
#include <span>
#include <vector>

#include "files/PlayerFields.h"
#include "model/PositionCover.h"
#include "model/Random.h"
#include "transactions/TransactionLog.h"

namespace {

constexpr int kSecondBase = 20;  // candidate entry 20 + s is the second team's slot s

// after / before; 0 when there is nothing to compare with.
double Ratio(double after, double before) { return before != 0 ? after / before : 0; }

}  // namespace

bool ComputerTradeWindow(double ratio, bool freeAgency)
{
    const double low = freeAgency ? 0.98 : 0.99;
    const double high = freeAgency ? 1.06 : 1.05;
    return ratio > low && ratio < high;
}

bool UserOfferWindow(double ratio) { return ratio > 1.0 && ratio < 1.15; }

const CStaffMember& CTransactionEngine::GeneralManagerOf(int teamNumber) const
{
    return GeneralManagers()[std::clamp(teamNumber - 1, 0, kStaffRecords - 1)];
}

CPlayer& CTransactionEngine::RosterPlayer(int teamNumber, int slot) const
{
    return m_League.players[(teamNumber - 1) * kRosterPlaces + slot];
}

CPlayer& CTransactionEngine::FreeAgent(int slot) const { return m_League.players[kLastRostered + slot]; }

double CTransactionEngine::WorthFor(CPlayer& player, int teamNumber) const
{
    return ValueForManager(player, GeneralManagerOf(teamNumber), m_nValueMode);
}

void CTransactionEngine::ListOwnedPicks(int team)
{
    if (team < 1 || team >= kTeamTableSize)
        return;
    CDraftPicks& record = m_pDraftPicks[team];
    const CDraftPicks& table = m_pDraftPicks[0];
    std::fill(record.pickCodes + 1, record.pickCodes + CDraftPicks::kOwnedMax + 1, 0);
    std::fill(std::begin(record.seasonCounts), std::end(record.seasonCounts), 0);
    int count = 0;
    for (int s = 1; s < CDraftPicks::kSeasons; ++s)
        for (int r = 1; r < CDraftPicks::kRounds; ++r)
            for (int c = 1; c < kTeamTableSize; ++c)
                if (table.owner[s][r][c] == team && count < CDraftPicks::kOwnedMax) {
                    record.pickCodes[++count] = s * 1000 + r * 100 + c;
                    ++record.seasonCounts[s];
                }
    record.countsA[0] = count;
}

void CTransactionEngine::LogTrade(const CPlayer* candidates, const int* sideMarks, const FreeAgentPool& pool,
                                  int firstPick, int secondPick)
{
    std::vector<TradeLogItem> itemsOfFirst;
    std::vector<TradeLogItem> itemsOfSecond;
    for (int i = 1; i <= kSecondBase; ++i)
        if (sideMarks[i] == 2)
            itemsOfFirst.push_back(PlayerTradeItem(m_nFirstTeam, m_nSecondTeam, candidates[i].id));
    if (firstPick > 0)
        itemsOfFirst.push_back(PickTradeItem(firstPick, m_nSeasonYear));
    for (int i = kSecondBase + 1; i < kSideMarks; ++i)
        if (sideMarks[i] == 1)
            itemsOfSecond.push_back(PlayerTradeItem(m_nSecondTeam, m_nFirstTeam, candidates[i].id));
    if (secondPick > 0)
        itemsOfSecond.push_back(PickTradeItem(secondPick, m_nSeasonYear));
    std::vector<TradeFreeAgentAction> actions;
    for (int k = 1; k <= pool.Size(); ++k)
        if (pool.marks[k] > 0)
            actions.push_back({pool.marks[k], pool.loggedIds[k]});
    CTransactionLog::Append(LeaguePath(".tra"), TradeLogRecords(LogDate{m_nMonth, m_nDay, m_nSeasonYear}, m_nFirstTeam,
                                                                m_nSecondTeam, itemsOfFirst, itemsOfSecond, actions));
}

void CTransactionEngine::PlaceRebuiltRoster(int t, const std::vector<RosterEntry>& section, bool activateAll)
{
    std::vector<int> stayed;
    for (int s = 1; s <= kRosterPlaces; ++s)
        if (!RosterPlayer(t, s).fullName.empty())
            stayed.push_back(RosterPlayer(t, s).id);
    std::vector<int> arrived;
    for (int s = 1; s <= kRosterPlaces; ++s) {
        CPlayer& slot = RosterPlayer(t, s);
        if (s <= kRebuildKeep && s <= static_cast<int>(section.size())) {
            slot = section[s - 1].player;
            // The rebuild weighed him by its manager's eye; the league keeps its own values, as a
            // load reads them, so that a league read again plays on as this one does.
            RecomputePlayerValues(slot);
            if (activateAll || section[s - 1].poolEntry > 0)
                slot.SetActive(1);
            if (section[s - 1].poolEntry > 0 || std::find(stayed.begin(), stayed.end(), slot.id) == stayed.end()) {
                slot.depthPG = slot.depthSG = slot.depthSF = slot.depthPF = slot.depthC = 0;
                arrived.push_back(s);
            }
            slot.contractOwnerTeam = t;
            slot.contractOwner = m_strTeamNames[t - 1];
        } else {
            slot = CPlayer();
        }
    }
    // A newcomer's ranks were his old team's (cleared above, so that none of them counts here):
    // ranked once the whole roster is in place, he takes only a first place nobody here holds.
    for (int s : arrived)
        RankArrival(std::span<CPlayer>(&RosterPlayer(t, 1), kRosterPlaces), RosterPlayer(t, s));
}

void CTransactionEngine::PackFreeAgents(const FreeAgentPool& pool)
{
    int k = 0;
    for (int e = 1; e <= pool.Size() && k < kStoredFreeAgents; ++e) {
        if (pool.players[e].fullName.empty())
            continue;
        CPlayer& slot = FreeAgent(++k);
        slot = pool.players[e];
        slot.SetActive(0);
        RecomputePlayerValues(slot);
    }
    while (k < kStoredFreeAgents)
        FreeAgent(++k) = CPlayer();
}

int CTransactionEngine::ComputerTrade(bool* receiveOffers)
{
    m_bFirstReceivesOffers = m_bSecondReceivesOffers = false;
    const int teams = std::clamp(m_nTeamCount, 0, kMaxTeams);
    if (teams < 2)
        return 1;

    // 1. Two different teams; a pair that both want offers trades as two computer teams.
    do {
        m_nSecondTeam = RandomInt(teams);
        m_nFirstTeam = RandomInt(teams);
    } while (m_nFirstTeam == m_nSecondTeam);
    const int team[3] = {0, m_nFirstTeam, m_nSecondTeam};
    if (receiveOffers) {
        bool& first = receiveOffers[team[1] - 1];
        bool& second = receiveOffers[team[2] - 1];
        if (first && second)
            first = second = false;
        m_bFirstReceivesOffers = first;
        m_bSecondReceivesOffers = second;
    }

    // 2. One player in five of eight, else two to four.
    int movers[3] = {};
    for (int side = 1; side <= 2; ++side) {
        movers[side] = RandomInt(2);
        if (movers[side] == 2)
            movers[side] = RandomInt(4);
    }

    // 3. Sometimes a draft pick each, unless it would give the other team a seventh of that season.
    int pickCode[3] = {};
    double pickValue[3] = {};
    for (int side = 1; side <= 2; ++side) {
        if (RandomInt(4) != 1)
            continue;
        const int own = team[side];
        const int other = team[3 - side];
        ListOwnedPicks(own);
        CDraftPicks& record = m_pDraftPicks[own];
        if (record.OwnedCount() <= 0)
            continue;
        const int e = RandomInt(record.OwnedCount());
        const int season = record.PickTradeValue(e, m_League.pickValues[0], m_League.teamFigures[own]);
        ListOwnedPicks(other);
        if (season >= 1 && season < CDraftPicks::kSeasons && m_pDraftPicks[other].seasonCounts[season] >= 6)
            continue;
        pickCode[side] = record.pickCodes[e];
        pickValue[side] = record.tradeValue;
    }

    // 4. Each side's named players are its candidates, marked with the side.
    std::fill(std::begin(m_nSideMarks), std::end(m_nSideMarks), 0);
    for (int side = 1; side <= 2; ++side) {
        const int base = side == 1 ? 0 : kSecondBase;
        for (int s = 1; s <= kRosterPlaces; ++s)
            if (!RosterPlayer(team[side], s).fullName.empty())
                m_nSideMarks[base + s] = side;
    }
    // Candidate entry i as he stands on his roster.
    auto rosterEntry = [&](int i) -> const CPlayer& {
        return i > kSecondBase ? RosterPlayer(team[2], i - kSecondBase) : RosterPlayer(team[1], i);
    };

    // 5. The movers: healthy, active players of slots 1..14. A side without enough of them
    // cannot make the exchange.
    for (int side = 1; side <= 2; ++side) {
        const int base = side == 1 ? 0 : kSecondBase;
        auto eligible = [&](int slot) {
            const CPlayer& p = RosterPlayer(team[side], slot);
            return !p.fullName.empty() && p.injuryGames <= 0 && p.active;
        };
        int available = 0;
        for (int s = 1; s <= kRosterPlaces - 1; ++s)
            available += eligible(s) ? 1 : 0;
        if (available < movers[side])
            return 1;
        bool drawn[kRosterPlaces] = {};
        for (int count = 0; count < movers[side];) {
            const int slot = RandomInt(kRosterPlaces - 1);
            if (drawn[slot] || !eligible(slot))
                continue;
            drawn[slot] = true;
            m_nSideMarks[base + slot] = 3 - side;
            ++count;
        }
    }

    // 6. The salaries each side takes on. Most attempts end here: the rest of an attempt draws
    // nothing and changes only its own copies until the trade is made, so a refusal known now
    // ends the attempt as it would after the rebuilds.
    auto coachedByUser = [&](int t) { return IsUser(m_onCourtController[t - 1]); };
    auto takenOn = [&](int i, int mark) { return (mark == 1) == (i > kSecondBase); };
    double receivedSalary[3] = {};
    for (int i = 1; i < kSideMarks; ++i) {
        const int mark = m_nSideMarks[i];
        if ((mark == 1 || mark == 2) && takenOn(i, mark))
            receivedSalary[mark] += rosterEntry(i).currentSalary;
    }
    const double s1 = receivedSalary[1];
    const double s2 = receivedSalary[2];
    const bool salariesMatch = 0.85 * s1 - 10 <= s2 && s2 <= 1.15 * s1 + 10;
    if (coachedByUser(team[1]) && coachedByUser(team[2]))
        return 1;
    if (m_nFreeAgency == 1 && !salariesMatch)
        return 1;

    // 7. The free agents.
    FreeAgentPool pool;
    for (int k = 1; k <= kStoredFreeAgents; ++k)
        if (!FreeAgent(k).fullName.empty())
            pool.Add(FreeAgent(k), 0);

    // 8. The candidates' copies and the rosters' worth before the trade.
    std::vector<CPlayer> candidates(kSideMarks);
    double before[3] = {};
    for (int side = 1; side <= 2; ++side) {
        const int base = side == 1 ? 0 : kSecondBase;
        std::vector<const CPlayer*> roster;
        for (int s = 1; s <= kRosterPlaces; ++s)
            roster.push_back(&RosterPlayer(team[side], s));
        const std::vector<double> factors = PlayingTimeFactors(roster);
        for (int s = 1; s <= kRosterPlaces; ++s) {
            const CPlayer& p = RosterPlayer(team[side], s);
            if (p.fullName.empty())
                continue;
            candidates[base + s] = p;
            if (MinutesPerGame(p) > 0) {
                const double worth = WorthFor(candidates[base + s], team[side]);
                if (p.active)
                    before[side] += worth * factors[s - 1];
            }
        }
    }

    // 9. Who ends where, and the worth of the contracts each side takes on.
    std::vector<RosterEntry> section[3];
    for (std::vector<RosterEntry>& entries : section)
        entries.reserve(kRebuildEntries);  // players are not copied again as a roster grows
    double valueYears[3] = {};
    double remaining[3] = {};
    for (int i = 1; i < kSideMarks; ++i) {
        const int mark = m_nSideMarks[i];
        if (mark != 1 && mark != 2)
            continue;
        const CPlayer& c = candidates[i];
        section[mark].push_back({c, 0});
        if (takenOn(i, mark)) {
            valueYears[mark] += c.GetValue(m_nValueMode) * (c.contractYears - c.contractYear + 1);
            remaining[mark] += c.contractRemaining;
        }
    }
    double salaryTerm[3] = {};
    for (int side = 1; side <= 2; ++side) {
        const double x = valueYears[side] - 0.01 * remaining[side];
        const int teamValue = m_League.teams[team[side] - 1].teamValue;
        salaryTerm[side] = m_nFactorSalaries == 1 && teamValue != 0 ? x * 400 / teamValue : 0;
    }

    // 10. Each general manager rebuilds his roster.
    RebuildResult rebuilt[3];
    for (int side = 1; side <= 2; ++side) {
        const int t = team[side];
        RebuildTeam rebuild;
        rebuild.teamNumber = t;
        rebuild.side = side;
        rebuild.teamName = m_strTeamNames[t - 1];
        rebuild.mayFill = !IsUser(m_offCourtController[t - 1]) || m_nAssistantGM == 1;
        rebuild.manager = &GeneralManagerOf(t);
        rebuild.valueMode = m_nValueMode;
        rebuilt[side] = RebuildRoster(section[side], rebuild, pool);
    }

    // 11. The free agents signed leave the pool.
    for (int k = 1; k <= pool.Size(); ++k)
        if (pool.marks[k] == 1 || pool.marks[k] == 2)
            pool.players[k] = CPlayer();

    // 12. The decision.
    auto managedByComputer = [&](int t) { return !IsUser(m_offCourtController[t - 1]); };
    if (!rebuilt[1].needsMet || !rebuilt[2].needsMet)
        return 1;
    // The free-agent slots hold 96: a trade that would release more has nowhere to put them.
    if (pool.NamedCount() > kStoredFreeAgents)
        return 1;
    const double balance = (pickValue[2] - pickValue[1]) / 2 + (salaryTerm[1] - salaryTerm[2]) / 2;
    const double r1 = Ratio(rebuilt[1].afterValue + balance, before[1]);
    const double r2 = Ratio(rebuilt[2].afterValue - balance, before[2]);
    const int firstPicks[4] = {pickCode[1], 0, 0, 0};
    const int secondPicks[4] = {pickCode[2], 0, 0, 0};
    bool execute = false;
    if (m_nComputerTrading == 1 && !m_bFirstReceivesOffers && !m_bSecondReceivesOffers && !coachedByUser(team[1]) &&
        !coachedByUser(team[2]) && managedByComputer(team[1]) && managedByComputer(team[2])) {
        execute = ComputerTradeWindow(r1, m_nFreeAgency == 1) && ComputerTradeWindow(r2, m_nFreeAgency == 1);
    } else if (m_bFirstReceivesOffers && !m_bSecondReceivesOffers && managedByComputer(team[2])) {
        execute = UserOfferWindow(r2) && OfferTradeToUser(candidates.data(), firstPicks, secondPicks) == 0;
    } else if (m_bSecondReceivesOffers && !m_bFirstReceivesOffers && managedByComputer(team[1])) {
        execute = UserOfferWindow(r1) && OfferTradeToUser(candidates.data(), firstPicks, secondPicks) == 0;
    }
    if (!execute)
        return 1;

    // 13. Execution: the rebuilt rosters in slots 1..14, slot 15 empty, the free agents packed
    // from slot 1, the picks to their new owners, the log. A trade a file refuses is undone here
    // too: the league may be the document's own, lent, and its files are taken back without it.
    const CLeagueData leagueBefore = m_League;
    const std::vector<CDraftPicks> picksBefore(m_pDraftPicks, m_pDraftPicks + kTeamTableSize);
    try {
        for (int side = 1; side <= 2; ++side)
            PlaceRebuiltRoster(team[side], section[side]);
        PackFreeAgents(pool);
        MarkDraftPick(m_pDraftPicks, team[2], pickCode[1]);
        MarkDraftPick(m_pDraftPicks, team[1], pickCode[2]);
        m_pDraftPicks[0].WritePickFile(LeaguePath(".own"));
        LogTrade(candidates.data(), m_nSideMarks, pool, pickCode[1], pickCode[2]);
    } catch (...) {
        m_League = leagueBefore;
        std::copy(picksBefore.begin(), picksBefore.end(), m_pDraftPicks);
        throw;
    }
    return 0;
}
