/*
 * Rebuilds one side's roster around a trade and measures what it is then worth to that team's
 * manager. RebuildRoster values pool and roster, signs free agents for thin positions, orders the
 * players, cuts the surplus and sums the worth of those kept, weighted by PlayingTimeFactors. The
 * pool carries the state between rebuilds: a mark of 0 means free to sign, a side number means
 * signed by that side, and 3 or 4 means released by one. A second rebuild on the same pool
 * therefore cannot sign a player the first one took.
 */
#include "transactions/RosterRebuild.h"

#include <algorithm>
#include <numeric>

#include "model/LeagueLimits.h"

// Writes the worth into the record as well as returning it, so a caller that must not change the
// player passes a copy. The steps run in this order, with GetValue last to read their result. The
// 0 leaves injury games out of the value.
double ValueForManager(CPlayer& p, const CStaffMember& manager, int valueMode)
{
    const auto& o = manager.orderings;
    p.CalcCoachStatValue(p.fieldGoalsMade, p.fieldGoalsAttempted, p.threesMade, p.threesAttempted, p.freeThrowsMade,
                         p.freeThrowsAttempted, p.offensiveRebounds, p.rebounds, p.assists, p.steals, p.turnovers,
                         p.blocks, o[3], o[4], o[5], o[6], o[7]);
    p.CalcValuePerGame(0);
    p.CalcCoachAgeAdjustedValue(o[0], o[1], o[2]);
    return p.GetValue(valueMode);
}

// The cast keeps the fraction: 2000 minutes in 60 games give 33.3. No games give 0, which
// PlayingTimeFactors passes over.
double MinutesPerGame(const CPlayer& p) { return p.games > 0 ? static_cast<double>(p.minutes) / p.games : 0; }

namespace {

int DepthOf(const CPlayer& p, int position) { return p.*kDepthFields[position]; }

}  // namespace

// Gives each player the share of his minutes that the team has room for. A starter at 36 minutes
// counts in full and leaves 12 of 48; a second first choice there at 30 gets 2 * 12 / 30 = 0.8,
// and a backup at 20 gets 12 / 20 = 0.6. Unnamed players and those without minutes stay at 0.
std::vector<double> PlayingTimeFactors(const std::vector<const CPlayer*>& players)
{
    double remaining[5] = {};
    std::vector<double> factors(players.size(), 0.0);
    for (size_t i = 0; i < players.size(); ++i) {
        const CPlayer* p = players[i];
        const double mpg = p ? MinutesPerGame(*p) : 0;
        if (!p || p->fullName.empty() || !p->active || mpg <= 0)
            continue;
        double factor = 1;
        for (int k = 0; k < 5; ++k) {
            if (DepthOf(*p, k) != 1)
                continue;
            // Zero means that no starter has yet left minutes at this position.
            if (remaining[k] == 0)
                remaining[k] = 48 - mpg;
            else
                factor = 2 * remaining[k] / mpg;
            break;
        }
        factors[i] = std::min(factor, 1.0);
    }
    // The backups share what the starters leave.
    for (size_t i = 0; i < players.size(); ++i) {
        const CPlayer* p = players[i];
        const double mpg = p ? MinutesPerGame(*p) : 0;
        if (!p || p->fullName.empty() || mpg <= 0)
            continue;
        for (int k = 0; k < 5; ++k) {
            if (DepthOf(*p, k) >= 2 && p->position == kPositionTexts[k]) {
                factors[i] = remaining[k] / mpg;
                break;
            }
        }
        // A backup never counts more than fully. One whose position has no starter comes out at 0
        // and is counted in full instead.
        if (factors[i] > 1 || factors[i] == 0)
            factors[i] = 1;
    }
    return factors;
}

// Reserves place 0, the stored free agents and two full sections, so adding up to that many does
// not move the entries.
FreeAgentPool::FreeAgentPool()
{
    constexpr size_t kEntries = 1 + kStoredFreeAgents + 2 * kRebuildEntries;
    players.reserve(kEntries);
    marks.reserve(kEntries);
    loggedIds.reserve(kEntries);
}

// The three lists share one index and must grow together.
void FreeAgentPool::Add(const CPlayer& player, int mark)
{
    players.push_back(player);
    marks.push_back(mark);
    loggedIds.push_back(player.id);
}

// Entry 0 is skipped and must already exist, or the range would start past the end.
int FreeAgentPool::NamedCount() const
{
    return static_cast<int>(
        std::count_if(players.begin() + 1, players.end(), [](const CPlayer& p) { return !p.fullName.empty(); }));
}

namespace {

// The best unsigned free agent of the pool's first 96 entries at a position (any when
// position < 0); of equal worths the later one. 0 when none is worth at least nothing.
int BestFreeAgent(const FreeAgentPool& pool, int position, int valueMode)
{
    double best = CPlayer().GetValue(valueMode);
    int found = 0;
    const int last = std::min(pool.Size(), kStoredFreeAgents);
    for (int k = 1; k <= last; ++k) {
        const CPlayer& p = pool.players[k];
        if (pool.marks[k] != 0 || p.fullName.empty())
            continue;
        if (position >= 0 && p.position != kPositionTexts[position])
            continue;
        if (p.GetValue(valueMode) >= best) {
            best = p.GetValue(valueMode);
            found = k;
        }
    }
    return found;
}

}  // namespace

RebuildResult RebuildRoster(std::vector<RosterEntry>& section, const RebuildTeam& team, FreeAgentPool& pool)
{
    static const CStaffMember kDefaultManager;
    const CStaffMember& manager = team.manager ? *team.manager : kDefaultManager;
    const int mode = team.valueMode;
    RebuildResult result;

    // BestFreeAgent reads stored values, so the pool must first be valued by this team's manager.
    for (int k = 1; k <= pool.Size(); ++k)
        ValueForManager(pool.players[k], manager, mode);

    // Two players of each position among the first fifteen. An empty record reads "PG", so
    // only that test asks for a name.
    int need[5] = {2, 2, 2, 2, 2};
    // In a user trade the whole section counts, but only healthy players; otherwise active players
    // among the first fifteen do. A surplus makes the need negative, which is harmless below.
    for (size_t i = 0; team.userTrade && i < section.size(); ++i) {
        const CPlayer& p = section[i].player;
        const int k = PositionIndex(p.position);
        if (k >= 0 && !p.fullName.empty() && p.injuryGames == 0)
            --need[k];
    }
    for (size_t i = 0; !team.userTrade && i < section.size() && i < 15; ++i) {
        const CPlayer& p = section[i].player;
        if (!p.active)
            continue;
        if (p.position == "PG") {
            if (!p.fullName.empty())
                --need[0];
        } else {
            const int k = PositionIndex(p.position);
            if (k > 0)
                --need[k];
        }
    }

    // The pool entry stays in place and is only marked, with its index kept in case the player is
    // cut again. previousTeam must be taken before contractTeam is overwritten. Team numbers count
    // from 1 and contractTeam from 0, so team 5 is stored as 4.
    auto sign = [&](int k) {
        RosterEntry entry{pool.players[k], k};
        entry.player.previousTeam = entry.player.contractTeam;
        entry.player.contractTeam = team.teamNumber - 1;
        entry.player.SignMinimumContract();
        pool.marks[k] = team.side;
        result.signedValue += pool.players[k].GetValue(mode);
        section.push_back(entry);
    };
    if (team.mayFill) {
        for (int k = 0; k < 5; ++k) {
            while (need[k] > 0 && static_cast<int>(section.size()) < kRebuildEntries) {
                const int found = BestFreeAgent(pool, k, mode);
                if (found == 0)
                    break;
                sign(found);
                --need[k];
            }
        }
    }
    result.needsMet = std::all_of(std::begin(need), std::end(need), [](int n) { return n < 1; });
    // A roster short of fourteen is filled to fourteen, so that a traded roster is whole.
    int fillTo = team.mayFill ? kRebuildKeep : 0;
    // A user's roster is topped up only when asked for and when each position need is met.
    if (team.userTrade)
        fillTo = team.fillShort && result.needsMet ? kUserTradeFill : 0;
    for (int short_ = fillTo - static_cast<int>(section.size()); short_ >= 1; --short_) {
        const int found = BestFreeAgent(pool, -1, mode);
        if (found == 0)
            break;
        sign(found);
    }

    // Best first (of equal worths the later one), then two of each position and the rest.
    // The entries are ordered by their places, then moved once into the new order.
    for (RosterEntry& e : section)
        ValueForManager(e.player, manager, mode);
    const int n = static_cast<int>(section.size());
    std::vector<int> rank(n);
    std::iota(rank.begin(), rank.end(), 0);
    auto at = [&](int i) -> RosterEntry& { return section[rank[i]]; };
    // Sorts places, not players. Values 5, 8, 8 end as places 2, 1, 0: "<=" puts the later of two
    // equals in front.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            if (at(j).player.GetValue(mode) <= at(i).player.GetValue(mode))
                std::swap(rank[j], rank[i]);
    std::vector<RosterEntry> ordered;
    ordered.reserve(n);
    std::vector<bool> taken(n, false);
    auto take = [&](int position, int count) {
        for (int i = 0; i < n && count > 0; ++i) {
            // The taken test comes first, so an entry already moved out is not read. Unnamed
            // entries are never taken and drop out of the roster.
            if (taken[i] || at(i).player.fullName.empty())
                continue;
            if (position >= 0 && at(i).player.position != kPositionTexts[position])
                continue;
            taken[i] = true;
            ordered.push_back(std::move(at(i)));
            --count;
        }
    };
    for (int k = 0; k < 5; ++k)
        take(k, 2);
    // Everyone left follows, so that nobody drops out of the league: those past the 14th are
    // released below.
    take(-1, n);
    section = std::move(ordered);
    // Now injury games count, so a released player enters the pool with that value.
    for (RosterEntry& e : section)
        e.player.CalcValuePerGame(e.player.injuryGames);

    // Everyone past the 14th leaves: a free agent signed here goes back unsigned, anyone else
    // joins the pool.
    for (size_t i = kRebuildKeep; i < section.size(); ++i) {
        RosterEntry& e = section[i];
        if (e.poolEntry > 0) {
            pool.marks[e.poolEntry] = 0;
            continue;
        }
        e.player.contractOwnerTeam = team.teamNumber;
        e.player.contractOwner = team.teamName;
        // A nonzero mark keeps BestFreeAgent from signing him.
        pool.Add(e.player, team.side == 1 ? 3 : 4);
    }
    if (section.size() > static_cast<size_t>(kRebuildKeep))
        section.resize(kRebuildKeep);

    // These pointers lead into section, so it must not change size from here on.
    std::vector<const CPlayer*> kept;
    for (const RosterEntry& e : section)
        kept.push_back(&e.player);
    const std::vector<double> factors = PlayingTimeFactors(kept);
    for (size_t i = 0; i < section.size(); ++i) {
        CPlayer& p = section[i].player;
        if (!p.fullName.empty() && p.active && MinutesPerGame(p) > 0)
            result.afterValue += ValueForManager(p, manager, mode) * factors[i];
    }
    // Takes the signed free agents' worth back out: 60 with 8 signed leaves 52.
    result.afterValue -= result.signedValue;
    return result;
}
