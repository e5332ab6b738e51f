// The user's trades between two teams: the trade built item by item, its evaluation by both
// general managers and a computer partner's decision, its execution; and the user's signings
// and releases.
#include "transactions/UserTrade.h"

#include <algorithm>

#include "platform/Format.h"
#include "transactions/FrontOffice.h"
#include "transactions/TransactionEngine.h"
#include "transactions/TransactionLog.h"

namespace {

constexpr int kMaxPicksPerSeason = 6;
constexpr int kMaxAfterList = 19;  // the line-up looks at 19 players at most
constexpr int kInjuryRefusal = 5;  // games out that stop a trade with a computer team

// Counts the running year as well: year 2 of a 4-year contract leaves 4 - 2 + 1 = 3, and the last
// year leaves 1.
int YearsLeft(const CPlayer& p) { return p.contractYears - p.contractYear + 1; }

}  // namespace

// Values the players in the vector it is given, which is why the roster is not const; callers pass
// copies of the team's slots.
double RosterTradeValue(std::vector<CPlayer>& roster, const CStaffMember& manager, int valueMode)
{
    std::vector<const CPlayer*> players;
    for (CPlayer& p : roster) {
        if (!p.fullName.empty())
            ValueForManager(p, manager, valueMode);
        // Empty places go in too, so that factors[i] below belongs to roster[i]. The pointers lead
        // into the vector, which must not grow or move while they are in use.
        players.push_back(&p);
    }
    const std::vector<double> factors = PlayingTimeFactors(players);
    double sum = 0;
    int counted = 0;
    // Empty and inactive places are passed over without using up one of the counted places, so a
    // player further down the roster moves into the sum.
    for (size_t i = 0; i < roster.size() && counted < kUserTradeFill; ++i) {
        const CPlayer& p = roster[i];
        if (p.fullName.empty() || !p.active)
            continue;
        sum += p.GetValue(valueMode) * factors[i];
        ++counted;
    }
    return sum;
}

bool PartnerAccepts(double userBefore, double userAfter, double partnerBefore, double partnerAfter)
{
    // In hundredths, so that exactly 4 % and 1 % count.
    return partnerAfter * 100 >= partnerBefore * 104 && userAfter * 100 <= userBefore * 99;
}

std::string FreeAgentSalaryText(const CPlayer& p)
{
    // Amounts are in units of $10,000, so 250 reads "2.50". A player without a running contract
    // year is shown at the minimum for his years as a professional.
    const int amount = p.contractYear > 0 ? p.SalaryOfYear(p.contractYear) : CPlayer::MinimumSalary(p.yearsPro);
    return Format("%.2f", amount * 0.01);
}

// ---- Building the trade ------------------------------------------------------------------

void CUserTrade::ClearSide(int side)
{
    // Keeps the team, its payroll and its list of owned picks. The qualification is not worked out
    // again here, so a caller must follow with UpdateSalaryQualify, as SetTeam does.
    UserTradeSide& s = m_side[side];
    s.items.clear();
    s.salaries = s.remaining = s.yearsLeft = 0;
    s.valueYears = s.pickValue = 0;
}

void CUserTrade::ListOwnedPicks(int side)
{
    // The list is emptied before the team is checked, so a side without a team ends with no picks
    // instead of those of its previous team.
    UserTradeSide& s = m_side[side];
    s.ownedPicks.clear();
    if (s.team < 0 || s.team >= kMaxTeams)
        return;
    m_engine.ListOwnedPicks(s.team + 1);
    const CDraftPicks& record = m_engine.m_pDraftPicks[s.team + 1];
    // The record counts from 1 and the copy from 0: row r of ownedPicks is pickCodes[r + 1].
    // PickValueOf depends on this shift and on the order staying the same.
    s.ownedPicks.assign(record.pickCodes + 1, record.pickCodes + 1 + record.OwnedCount());
}

void CUserTrade::SetTeam(int side, int team)
{
    UserTradeSide& s = m_side[side];
    // An index outside the table becomes -1, the mark for "no team" that the other methods test
    // for.
    s.team = team >= 0 && team < kMaxTeams ? team : -1;
    // Items hold slot numbers, which would point at other players once the team has changed, so
    // they cannot outlive it.
    ClearSide(side);
    // With what it still pays players it released and those it takes to camp past its places.
    s.payroll = TeamPayrollOf(m_engine.m_League.players.get(), s.team, PlayerTable::Rosters).payroll[0];
    ListOwnedPicks(side);
    // Two sides without a team also count as the same team here.
    if (!SidesDiffer()) {
        ClearSide(1 - side);
        ListOwnedPicks(1 - side);
    }
    // Comes last because it reads the payrolls and salaries of both sides.
    UpdateSalaryQualify();
}

bool CUserTrade::AddPlayer(int side, int slot)
{
    // A player needs both teams set, since his worth is taken from the receiving side's manager.
    // Picks carry slot 0 and slots start at 1, so the search for a duplicate cannot hit a pick.
    UserTradeSide& s = m_side[side];
    const int other = m_side[1 - side].team;
    bool added = false;
    if (s.team >= 0 && other >= 0 && SidesDiffer() && slot >= 1 && slot <= kRosterPlaces &&
        static_cast<int>(s.items.size()) < kMaxItems &&
        std::none_of(s.items.begin(), s.items.end(), [&](const UserTradeItem& i) { return i.slot == slot; })) {
        // A copy, so that valuing him for the other team's manager leaves the player on the roster
        // untouched. TeamSlot takes the team index from 0, GeneralManagerOf the team number from
        // 1.
        CPlayer p = m_engine.TeamSlot(s.team, slot);
        if (!p.fullName.empty()) {
            // Valued as the receiving team's manager sees him.
            const double v = ValueForManager(p, m_engine.GeneralManagerOf(other + 1), m_engine.m_nValueMode);
            s.items.push_back({slot, 0, 0});
            s.salaries += p.currentSalary;
            s.remaining += p.contractRemaining;
            s.yearsLeft += YearsLeft(p);
            // Worth is weighted by the years left: a worth of 8 with 3 years to go adds 24.
            s.valueYears += v * YearsLeft(p);
            added = true;
        }
    }
    UpdateSalaryQualify();
    return added;
}

// Needs a valid team and row, which AddPick checks first. Although const, it has the engine list
// the team's picks again and leaves the price in the engine's pick record.
double CUserTrade::PickValueOf(int side, int row) const
{
    const int team = m_side[side].team;
    const int number = team + 1;
    CDraftPicks& record = m_engine.m_pDraftPicks[number];
    // The list must be current before the pricing call, which finds the pick by its place in it.
    m_engine.ListOwnedPicks(number);
    const CLeagueData& league = m_engine.m_League;
    record.PickTradeValue(row + 1, league.pickValues[0], league.teamFigures[number]);
    // The scaling below applies only to list row 0, and only if that is a first-round pick of
    // season offset 1. With mostGames[0] at 82 it starts at 41 games played. A winning share of
    // .250 gives a factor of 1.5, .500 leaves the price alone and .750 halves it.
    double u = record.tradeValue;
    const int code = record.pickCodes[row + 1];
    // Once half the season is played, a team's own next first-round pick is worth more the
    // worse it plays.
    if (2 * (m_nWins[team] + m_nLosses[team]) >= league.mostGames[0] && row == 0 && PickRound(code) == 1 &&
        PickSeason(code) == 1)
        u *= 2 - 2 * m_dWinPct[team];
    return u;
}

bool CUserTrade::AddPick(int side, int row)
{
    // Unlike a player, a pick is priced without the receiving team, so it can go in while the
    // other side still has no team.
    UserTradeSide& s = m_side[side];
    if (s.team < 0 || !SidesDiffer() || row < 0 || row >= static_cast<int>(s.ownedPicks.size()) ||
        static_cast<int>(s.items.size()) >= kMaxItems)
        return false;
    // Only season and round are compared, not the slot team: with 1205 in the trade, 1214 is
    // refused, because both are season 1, round 2.
    const int code = s.ownedPicks[row];
    // A side gives one pick of a year and round.
    for (const UserTradeItem& i : s.items)
        if (i.slot == 0 && PickSeason(i.pickCode) == PickSeason(code) && PickRound(i.pickCode) == PickRound(code))
            return false;
    const double u = PickValueOf(side, row);
    // The price is stored with the item, so RemoveItem can take off exactly this amount without
    // pricing the pick again.
    s.items.push_back({0, code, u});
    s.pickValue += u;
    UpdateSalaryQualify();
    return true;
}

bool CUserTrade::RemoveItem(int side, int row)
{
    UserTradeSide& s = m_side[side];
    if (row < 0 || row >= static_cast<int>(s.items.size()))
        return false;
    // Copied, because the entry is needed for the sums before it is erased from the list.
    const UserTradeItem item = s.items[row];
    if (item.slot > 0) {
        // The item holds only his slot, so his salary and contract are read from the roster again.
        CPlayer p = m_engine.TeamSlot(s.team, item.slot);
        const double v =
            ValueForManager(p, m_engine.GeneralManagerOf(m_side[1 - side].team + 1), m_engine.m_nValueMode);
        s.salaries -= p.currentSalary;
        s.remaining -= p.contractRemaining;
        s.yearsLeft -= YearsLeft(p);
        s.valueYears -= v * YearsLeft(p);
    } else {
        s.pickValue -= item.pickValue;
    }
    s.items.erase(s.items.begin() + row);
    UpdateSalaryQualify();
    return true;
}

int CUserTrade::PayrollAfter(int side) const
{
    // A payroll of 6000 that gives 800 and takes on 700 ends at 5900.
    return m_side[side].payroll - m_side[side].salaries + m_side[1 - side].salaries;
}

void CUserTrade::UpdateSalaryQualify()
{
    // Whole numbers, so that the bounds (85 % - 10 .. 115 % + 10) hold exactly.
    const long long b = m_side[0].salaries;
    const long long a = m_side[1].salaries;
    // Side 0's salaries are the base. With 1000 given by side 0, side 1 must give 840 to 1160:
    // 84000 <= 100 * a <= 116000.
    m_bQualifies = 85 * b - 1000 <= 100 * a && 100 * a <= 115 * b + 1000;
    // When both teams end strictly below the cap, the salaries need not match at all. A payroll
    // exactly at the cap does not count as below it.
    if (PayrollAfter(0) < m_nSalaryCap && PayrollAfter(1) < m_nSalaryCap)
        m_bQualifies = true;
}

std::string CUserTrade::SalariesText(int side) const { return Format("%.2f", m_side[side].salaries * 0.01); }

std::string CUserTrade::PayrollText(int side) const { return Format("%.2f", PayrollAfter(side) * 0.01); }

std::string CUserTrade::QualifyText() const
{
    // The result matters only while salaries are a factor; with that setting off, a failed match
    // still reads "yes", in line with EvaluateUserTrade, which ignores it then.
    return !m_bQualifies && m_engine.m_nFactorSalaries == 1 ? "Qualify: no" : "Qualify: yes";
}

std::string CUserTrade::PickText(int code) const
{
    // Season offset 1 is the current season year: in season 2000 the code 2103 reads "2001 round
    // 1".
    return Format("%d round %d", m_engine.m_nSeasonYear + PickSeason(code) - 1, PickRound(code));
}

std::vector<std::pair<std::string, std::string>> CUserTrade::PickRows(int side) const
{
    std::vector<std::pair<std::string, std::string>> rows;
    // Rows keep the order of ownedPicks, so a row chosen in the list can be passed to AddPick as
    // it is.
    for (int code : m_side[side].ownedPicks) {
        const int slotTeam = PickSlotTeam(code);
        rows.emplace_back(PickText(code), slotTeam >= 1 && slotTeam <= kMaxTeams ? m_engine.m_strTeamNames[slotTeam - 1]
                                                                                 : std::string());
    }
    return rows;
}

// ---- Evaluation and execution ------------------------------------------------------------

UserTradeVerdict CTransactionEngine::EvaluateUserTrade(const CUserTrade& trade)
{
    // Starts as RuleFailed without a message, which is also what comes back when a side has no
    // team. The rosters and the pool gathered in it are copies, and they are what ExecuteUserTrade
    // later puts in place.
    UserTradeVerdict verdict;
    const int team[2] = {trade.m_side[0].team, trade.m_side[1].team};
    if (team[0] < 0 || team[1] < 0)
        return verdict;
    const std::string name[2] = {m_strTeamNames[team[0]], m_strTeamNames[team[1]]};
    const bool user[2] = {IsUser(m_offCourtController[team[0]]), IsUser(m_offCourtController[team[1]])};
    const int mode = m_nValueMode;
    // Returns a copy of the verdict as filled so far, so figures and rosters may be partly set in
    // a failed one; only the outcome and the message count.
    auto fail = [&](std::string message) {
        verdict.outcome = UserTradeOutcome::RuleFailed;
        verdict.message = std::move(message);
        return verdict;
    };

    // No team may end with more than six picks of a season.
    for (int side = 0; side < 2; ++side) {
        for (int season = 1; season < CDraftPicks::kSeasons; ++season) {
            // AddPick leaves a traded pick in ownedPicks, so the side's own items are subtracted
            // and the other side's added. A team with 6 that gives 1 and gets 2 would own 7 and
            // fails; giving 1 for 1 stays at 6 and passes.
            int owned = 0;
            for (int code : trade.m_side[side].ownedPicks)
                owned += PickSeason(code) == season ? 1 : 0;
            for (int s = 0; s < 2; ++s)
                for (const UserTradeItem& i : trade.m_side[s].items)
                    if (i.slot == 0 && PickSeason(i.pickCode) == season)
                        owned += s == side ? -1 : 1;
            if (owned > kMaxPicksPerSeason)
                return fail("Trade exceeds maximum draft picks allowed per year (6).");
        }
    }
    if (!trade.m_bQualifies && m_nFactorSalaries == 1)
        return fail("Trade does not qualify under salary cap rules.");
    // Picks are items too, so a trade of picks alone gets past this test.
    if (trade.m_side[0].items.empty() && trade.m_side[1].items.empty())
        return fail("No players are involved in the trade.");
    if (!user[0] && !user[1])
        return fail("At least one team involved in a trade must be player controlled.");
    // The empty message ends the attempt without anything being shown.
    if (team[0] == team[1])
        return fail("");
    // Two user teams need no decision: this flag skips the partner's test and the injury refusal,
    // and keeps both rosters from being filled up.
    const bool bothHuman = user[0] && user[1];
    if (user[0] && !user[1])
        verdict.computerTeam = name[1];
    else if (user[1] && !user[0])
        verdict.computerTeam = name[0];

    // Each roster before the trade, valued by its own manager; who ends where.
    bool injured = false;
    for (int side = 0; side < 2; ++side) {
        const CStaffMember& manager = GeneralManagerOf(team[side] + 1);
        // Valued on copies, with empty places included so that the vector follows the slots.
        std::vector<CPlayer> roster;
        for (int s = 1; s <= kRosterPlaces; ++s)
            roster.push_back(TeamSlot(team[side], s));
        verdict.before[side] = RosterTradeValue(roster, manager, mode);
        for (int s = 1; s <= kRosterPlaces; ++s) {
            const CPlayer& p = TeamSlot(team[side], s);
            if (p.fullName.empty())
                continue;
            const auto& items = trade.m_side[side].items;
            const bool leaves =
                std::any_of(items.begin(), items.end(), [&](const UserTradeItem& i) { return i.slot == s; });
            // Each pass feeds both lists: those who stay go to this side's list, those in the
            // trade to the other's. Side 1's list therefore opens with the players coming from
            // side 0.
            verdict.roster[leaves ? 1 - side : side].push_back({p, 0});
            // Counts players leaving either team, the computer's own as well. It is only noted
            // here, and used once the partner has agreed to the trade on its worth.
            injured = injured || (leaves && p.injuryGames >= kInjuryRefusal);
        }
    }
    for (int side = 0; side < 2; ++side)
        if (static_cast<int>(verdict.roster[side].size()) > kMaxAfterList)
            return fail(
                Format("%s would have more than %d players after the trade.", name[side].c_str(), kMaxAfterList));

    // Both managers complete their rosters from the free agents and keep the best fourteen.
    for (int k = 1; k <= kStoredFreeAgents; ++k)
        if (!FreeAgent(k).fullName.empty())
            verdict.pool.Add(FreeAgent(k), 0);
    // Both sides are rebuilt against the same pool, side 0 first, so the order of the sides can
    // matter for who gets a free agent.
    for (int side = 0; side < 2; ++side) {
        RebuildTeam rebuild;
        rebuild.teamNumber = team[side] + 1;
        rebuild.side = side + 1;
        rebuild.teamName = name[side];
        // A computer team may always fill up; a user team only with the assistant setting at 1 and
        // a computer partner.
        rebuild.mayFill = !user[side] || (m_nAssistantGM == 1 && !bothHuman);
        rebuild.manager = &GeneralManagerOf(team[side] + 1);
        rebuild.valueMode = mode;
        rebuild.userTrade = true;
        rebuild.fillShort = !bothHuman;
        RebuildRoster(verdict.roster[side], rebuild, verdict.pool);
    }
    // These entries lose their player but keep their place, so marks and loggedIds still match by
    // index when the trade is executed. It has to happen before the named players are counted.
    for (int k = 1; k <= verdict.pool.Size(); ++k)
        if (verdict.pool.marks[k] == 1 || verdict.pool.marks[k] == 2)
            verdict.pool.players[k] = CPlayer();
    if (verdict.pool.NamedCount() > kStoredFreeAgents)
        return fail(Format("The trade would release more players than the %d places of the free agent pool hold.",
                           kStoredFreeAgents));

    // After the trade, with the picks and the contracts taken on.
    for (int side = 0; side < 2; ++side) {
        std::vector<CPlayer> roster;
        for (const RosterEntry& e : verdict.roster[side])
            roster.push_back(e.player);
        // Uses the same manager and value mode as the worth before the trade, so that the two can
        // be compared.
        verdict.after[side] = RosterTradeValue(roster, GeneralManagerOf(team[side] + 1), mode);
    }
    const UserTradeSide& x = trade.m_side[0];
    const UserTradeSide& y = trade.m_side[1];
    // Half the difference leaves one side and half goes to the other: picks worth 6 given for
    // picks worth 2 cost side 0 2 points and bring side 1 2.
    const double d = x.pickValue - y.pickValue;
    auto contractTerm = [&](const UserTradeSide& s) {
        // Worth over the remaining years less the money still owed, in millions, scaled by the
        // team's value. With valueYears 30, 2000 remaining and a team value of 200 this is 400 *
        // (30 - 20) / 200 = 20. A team value of 0 gives 0 instead of a division by zero.
        const int teamValue = m_League.teams[s.team].teamValue;
        return teamValue != 0 ? 400 * (s.valueYears - 0.01 * s.remaining) / teamValue : 0.0;
    };
    const double salaryTerm = m_nFactorSalaries == 1 ? 0.5 * (contractTerm(x) - contractTerm(y)) : 0.0;
    verdict.after[0] -= 0.5 * d + salaryTerm;
    verdict.after[1] += 0.5 * d + salaryTerm;

    const double* before = verdict.before;
    const double* after = verdict.after;
    // PartnerAccepts takes the user's figures first, so the sides change places when the user runs
    // side 1.
    bool accepted = false;
    if (bothHuman)
        accepted = true;
    else if (user[0] && !user[1])
        accepted = PartnerAccepts(before[0], after[0], before[1], after[1]);
    else if (!user[0] && user[1])
        accepted = PartnerAccepts(before[1], after[1], before[0], after[0]);

    // The rejection is tested before the injury, so a trade that fails on its worth reports that
    // even if an injured player is in it.
    if (!accepted) {
        verdict.outcome = UserTradeOutcome::Rejected;
        verdict.message = Format("%s rejected the trade.", verdict.computerTeam.c_str());
    } else if (bothHuman) {
        verdict.outcome = UserTradeOutcome::Accepted;
        verdict.confirm = true;
        verdict.message = Format("%s and %s accept the trade.", name[0].c_str(), name[1].c_str());
    } else if (injured) {
        verdict.outcome = UserTradeOutcome::InjuryRefused;
        verdict.message = "Trade refused because of player injury of more than four games.";
    } else {
        verdict.outcome = UserTradeOutcome::Accepted;
        verdict.confirm = true;
        verdict.message = Format("%s accepted the trade.", verdict.computerTeam.c_str());
    }
    return verdict;
}

std::vector<std::string> CTransactionEngine::ExecuteUserTrade(const CUserTrade& trade, const UserTradeVerdict& verdict)
{
    // Any other outcome changes nothing and gives no log records. The verdict must come from this
    // same trade with the rosters unchanged since, because slots are looked up again below.
    if (verdict.outcome != UserTradeOutcome::Accepted)
        return {};
    const int number[2] = {trade.m_side[0].team + 1, trade.m_side[1].team + 1};
    std::vector<TradeLogItem> given[2];
    for (int side = 0; side < 2; ++side) {
        // The players in roster order, then the picks in the order they were put in.
        std::vector<int> slots;
        for (const UserTradeItem& i : trade.m_side[side].items)
            if (i.slot > 0)
                slots.push_back(i.slot);
        std::sort(slots.begin(), slots.end());
        // Ids are read while the players still stand in their old slots, so this has to run before
        // the new rosters are placed.
        for (int s : slots)
            given[side].push_back(PlayerTradeItem(number[side], number[1 - side], RosterPlayer(number[side], s).id));
        for (const UserTradeItem& i : trade.m_side[side].items) {
            if (i.slot > 0)
                continue;
            given[side].push_back(PickTradeItem(i.pickCode, m_nSeasonYear));
            // The pick is marked for the team on the other side, the one that receives it.
            MarkDraftPick(m_pDraftPicks, number[1 - side], i.pickCode);
        }
    }
    std::vector<TradeFreeAgentAction> actions;
    // Takes loggedIds and not the pool's players, as the evaluation has already blanked the
    // entries marked 1 or 2.
    for (int k = 1; k <= verdict.pool.Size(); ++k)
        if (verdict.pool.marks[k] > 0)
            actions.push_back({verdict.pool.marks[k], verdict.pool.loggedIds[k]});
    for (int side = 0; side < 2; ++side)
        PlaceRebuiltRoster(number[side], verdict.roster[side], false);  // a player set inactive stays so
    PackFreeAgents(verdict.pool);
    // The records are handed back to the caller and not stored here.
    return TradeLogRecords(LogDate{m_nMonth, m_nDay, m_nSeasonYear}, number[0], number[1], given[0], given[1], actions);
}

// ---- Signing and releasing ---------------------------------------------------------------

std::string CTransactionEngine::UserSignFreeAgent(int t, int slot, std::string* record)
{
    // An empty text means either success or a team index out of range; `record` is written only
    // when a player was signed.
    if (t < 0 || t >= kMaxTeams)
        return "";
    if (!IsUser(m_offCourtController[t]))
        return "Team signing a free agent must be player controlled.";
    // A Sign that signs nobody says why.
    if (slot < 1 || slot > kStoredFreeAgents || FreeAgent(slot).fullName.empty()) {
        // Looks for one named free agent, just to choose between the two messages.
        bool any = false;
        for (int k = 1; k <= kStoredFreeAgents && !any; ++k)
            any = !FreeAgent(k).fullName.empty();
        return any ? "Choose the free agent to sign in the list of free agents." : "There are no free agents to sign.";
    }
    // Into the first empty slot of 1..14: the roster file keeps no fifteenth player.
    bool room = TeamSlot(t, kRosterPlaces).fullName.empty();
    bool open = false;
    for (int s = 1; s < kRosterPlaces && !open; ++s)
        open = TeamSlot(t, s).fullName.empty();
    // Someone in the last place blocks a signing even when an earlier slot is empty.
    if (!room || !open)
        return Format("%s already has 14 players: release one before signing another.", m_strTeamNames[t].c_str());
    // Read before the pool entry is removed, since the log record needs it afterwards.
    const int id = FreeAgent(slot).id;
    // The player is copied to the team while the pool still holds him, then taken out of the pool,
    // and seated last.
    PlaceFreeAgent(t, slot);
    RemoveFreeAgent(slot);
    SeatNewPlayer(t);
    if (record)
        *record = SignReleaseLogRecord(LogDate{m_nMonth, m_nDay, m_nSeasonYear}, true, t + 1, id);
    return "";
}

int CTransactionEngine::PoolLeaverForRelease(int t, int slot) const
{
    if (t < 0 || t >= kMaxTeams || !IsUser(m_offCourtController[t]))
        return 0;
    if (slot < 1 || slot > kRosterPlaces || TeamSlot(t, slot).fullName.empty())
        return 0;
    // An id of 0 identifies nobody, so it is never matched against the pool.
    const int id = TeamSlot(t, slot).id;
    int leaver = 0;
    for (int k = 1; k <= kStoredFreeAgents; ++k) {
        const CPlayer& p = FreeAgent(k);
        if (p.fullName.empty() || (id != 0 && p.id == id))
            return 0;  // room in the pool, or he is in it already
        // The lowest value per game leaves, and among equals the last one: with 5, 3 and 3 it is
        // the third. Changes nothing itself.
        if (leaver == 0 || p.valuePerGame <= FreeAgent(leaver).valuePerGame)
            leaver = k;
    }
    return leaver;
}

std::string CTransactionEngine::UserReleasePlayer(int t, int slot, std::string* record)
{
    if (t < 0 || t >= kMaxTeams)
        return "";
    if (!IsUser(m_offCourtController[t]))
        return "Team releasing a player must be player controlled.";
    if (slot < 1 || slot > kRosterPlaces || TeamSlot(t, slot).fullName.empty())
        return "";
    // The same player in the pool already: nothing to do.
    const int id = TeamSlot(t, slot).id;
    for (int k = 1; k <= kStoredFreeAgents; ++k)
        if (id != 0 && FreeAgent(k).id == id && !FreeAgent(k).fullName.empty())
            return "";
    // Gives the pool place the player got, or 0 when there was none.
    const int k = ReleaseIntoPool(t, slot);
    if (k == 0)
        return Format("The free agent pool is full (%d players): sign a free agent before releasing another player.",
                      kStoredFreeAgents);
    // His id now comes from the pool entry, as he has left the roster slot.
    if (record)
        *record = SignReleaseLogRecord(LogDate{m_nMonth, m_nDay, m_nSeasonYear}, false, t + 1, FreeAgent(k).id);
    return "";
}
