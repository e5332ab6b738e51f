/*
 * Builds a season in three stages that must run in order: FillGames lists the matchups,
 * ShuffleGames relabels teams and mixes the list, and PlaceGames deals it out over the calendar.
 * The stages share m_games, where each game is one number, visitor × 100 + home. The constructor
 * sorts the named teams into divisions and conferences once, so Generate can be called again with
 * other settings. The grid is replaced only when the last stage succeeds.
 */
#include "season/AutoScheduler.h"
#include "model/Random.h"

#include "model/LeagueLimits.h"
#include "season/NextGame.h"
#include <algorithm>

namespace {

// Start month plus offset stays below kScheduleMonths, so the last offsets can remain empty. The
// size is also the range of a random draw in PlaceGames, so changing it can change the season a
// seed gives.
constexpr int kMonthOffsets = 13;

// With 31 days of 16 slots, month 1, day 2, slot 3 lands at (31 + 2) × 16 + 3 = 531.
size_t CellIndex(int m, int d, int s) { return (static_cast<size_t>(m) * kScheduleDays + d) * kScheduleSlots + s; }

}  // namespace

CAutoScheduler::CAutoScheduler(const CLeagueHeader& header)
{
    CLeagueStructure structure = header.structure;
    ApplyDefaultGroupNames(structure);
    const int count = std::clamp(header.teamCount, 0, kMaxTeams);
    for (int t = 1; t <= count; ++t) {
        const CLeagueHeaderTeam& team = header.teams[t - 1];
        // A blank entry is skipped but still uses up its number, so team numbers can have gaps.
        if (team.name.empty())
            continue;
        ++m_activeTeams;
        for (int d = 0; d < 4; ++d)
            if (team.division == structure.division[d]) {
                m_division[d].push_back(t);
                break;
            }
        // The break keeps a team in one conference even if both names are equal. A team that
        // matches neither keeps 0 in m_conferenceOf, and FillGames then fails.
        for (int c = 0; c < 2; ++c)
            if (team.conference == structure.conference[c]) {
                m_conference[c].push_back(t);
                m_conferenceOf[t] = c + 1;
                break;
            }
    }
}

bool CAutoScheduler::Playable(int monthOffset, int m, int d, int startDay)
{
    if (monthOffset == 0 && d < startDay)
        return false;
    // Day index 2 of month 4 stays free of games; with month 0 as October that is February 3.
    return d < CalendarMonthDays(m) && !(m == 4 && d == 2);
}

int CAutoScheduler::Game(int month, int day, int slot) const
{
    if (m_grid.empty() || month < 0 || month >= kScheduleMonths || day < 0 || day >= kScheduleDays || slot < 0 ||
        slot >= kScheduleSlots)
        return 0;
    return m_grid[CellIndex(month, day, slot)];
}

bool CAutoScheduler::Generate(const Settings& settings, int startMonth, int startDay)
{
    // Cleared first, so that after a failure Game returns 0 for every cell instead of the previous
    // season.
    m_grid.clear();
    if (!FillGames(settings))
        return false;
    ShuffleGames();
    return PlaceGames(std::clamp(startMonth, 0, kScheduleMonths - 1), std::clamp(startDay, 0, kScheduleDays - 1));
}

bool CAutoScheduler::FillGames(const Settings& settings)
{
    m_games.clear();
    m_teamGames.assign(kMaxTeams + 1, 0);
    auto add = [&](int v, int h) {
        // Visitor 7 at home team 12 becomes 712; dividing by 100 gives back 7 and the remainder
        // 12, so team numbers must stay below 100.
        m_games.push_back(v * 100 + h);
        ++m_teamGames[v];
        ++m_teamGames[h];
    };
    // Walks ordered pairs, so a group paired with itself gives each two teams one game at each
    // court per round: 2 rounds make 4 meetings.
    auto pairings = [&](const std::vector<int>& visitors, const std::vector<int>& homes, int rounds) {
        for (int rep = 0; rep < rounds; ++rep)
            for (int v : visitors)
                for (int h : homes)
                    if (v != h)
                        add(v, h);
    };
    for (const auto& division : m_division)
        pairings(division, division, settings.divisionRounds);
    // Divisions 0 and 1 are paired, and 2 and 3; both orders are listed so that each side also
    // hosts.
    const int crossPairs[4][2] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}};
    for (const auto& pair : crossPairs)
        pairings(m_division[pair[0]], m_division[pair[1]], settings.conferenceRounds);
    pairings(m_conference[0], m_conference[1], settings.otherConferenceRounds);
    pairings(m_conference[1], m_conference[0], settings.otherConferenceRounds);

    // A total below the fixed games is raised to them; more than a team can play fails.
    int T = settings.totalGames;
    for (int t = 1; t <= kMaxTeams; ++t)
        T = std::max(T, m_teamGames[t]);
    if (T > kMaxGamesPerTeam || T < 1)
        return false;
    std::vector<int> visitorQuota(kMaxTeams + 1, 0), homeQuota(kMaxTeams + 1, 0);
    std::vector<int> teams;
    for (const auto& conference : m_conference)
        teams.insert(teams.end(), conference.begin(), conference.end());
    std::sort(teams.begin(), teams.end());
    if (static_cast<int>(teams.size()) != m_activeTeams)
        return false;  // a team outside both conferences can never be topped up
    // Half of the missing games are played away and half at home. With four divisions of 8 teams
    // and the default rounds, a team has 28 + 16 + 32 = 76 fixed games; a total of 82 leaves 3 and
    // 3. An odd difference would lose a game in the halving.
    for (int t : teams)
        visitorQuota[t] = homeQuota[t] = (T - m_teamGames[t]) / 2;
    m_gamesPerTeam = T;
    m_target = m_activeTeams * T / 2;

    // Each team meets its conference rivals in turn: once it has met all but one of the teams
    // still short of games, its marks are cleared and the round starts again.
    int shortOf[3] = {0, 0, 0};
    // Counted once, before topping up: with 16 teams short in a conference, a team's marks are
    // cleared after 15 added games.
    for (int t : teams)
        shortOf[m_conferenceOf[t]] += m_teamGames[t] < T;
    auto limit = [&](int t) { return shortOf[m_conferenceOf[t]] - 1; };
    std::vector<std::vector<bool>> used(kMaxTeams + 1, std::vector<bool>(kMaxTeams + 1, false));
    std::vector<int> added(kMaxTeams + 1, 0);
    auto clearAll = [&] {
        for (auto& row : used)
            std::fill(row.begin(), row.end(), false);
        std::fill(added.begin(), added.end(), 0);
    };
    const size_t target = static_cast<size_t>(m_target);
    for (int pass = 0; pass < 100; ++pass) {
        bool any = false;
        for (int j : teams)
            for (int k : teams) {
                if (visitorQuota[j] <= 0 || homeQuota[k] <= 0 || m_conferenceOf[j] != m_conferenceOf[k] || used[j][k] ||
                    used[k][j] || j == k || m_games.size() >= target)
                    continue;
                --visitorQuota[j];
                --homeQuota[k];
                add(j, k);
                any = true;
                ++added[j];
                ++added[k];
                used[j][k] = used[k][j] = true;
                // Only this team's own row is cleared. The rival's row may still hold the mark,
                // and the pair stays blocked until that is gone too.
                for (int t : {j, k})
                    if (added[t] == limit(t)) {
                        added[t] = 0;
                        std::fill(used[t].begin(), used[t].end(), false);
                    }
            }
        // A pass that adds nothing may be blocked by marks alone, so all are wiped before the next
        // one. Quotas that still cannot be paired leave the list short of the target, and the
        // result is false.
        if (!any)
            clearAll();
    }
    return m_games.size() == target;
}

void CAutoScheduler::ShuffleGames()
{
    // FillGames draws nothing at random, so this relabelling is what varies the matchups. Members
    // only swap numbers inside their division, which keeps the number of division and conference
    // games.
    std::vector<int> map(kMaxTeams + 1, 0);
    for (const auto& division : m_division) {
        std::vector<bool> taken(division.size(), false);
        for (int member : division) {
            int r;
            do
                r = RandomInt(static_cast<int>(division.size())) - 1;
            while (taken[r]);
            taken[r] = true;
            map[member] = division[r];
        }
    }
    for (int& code : m_games)
        code = map[code / 100] * 100 + map[code % 100];

    const int count = static_cast<int>(m_games.size());
    std::vector<bool> taken(count, false);
    std::vector<int> shuffled;
    shuffled.reserve(m_games.size());
    // Draws an unused position for each place. The order matters, as PlaceGames takes the first
    // game that fits.
    for (int i = 0; i < count; ++i) {
        int r;
        do
            r = RandomInt(count) - 1;
        while (taken[r]);
        taken[r] = true;
        shuffled.push_back(m_games[r]);
    }
    m_games.swap(shuffled);
}

bool CAutoScheduler::PlaceGames(int startMonth, int startDay)
{
    // About half of the teams play on a day: 32 teams give 8 games, 30 give 7, and fewer than 4
    // still give 1.
    const int perDay = std::clamp(m_activeTeams / 4, 1, kScheduleSlots);
    std::vector<std::vector<std::vector<int>>> packed(kMonthOffsets, std::vector<std::vector<int>>(kScheduleDays));
    std::vector<bool> placedGame(m_games.size(), false);
    size_t placed = 0;
    int lastOffset = -1, lastDay = -1;
    // Only months up to September hold games: what does not fit by then fails.
    for (int o = 0; startMonth + o < kScheduleMonths && placed < m_games.size(); ++o) {
        const int m = startMonth + o;
        for (int d = 0; d < kScheduleDays && placed < m_games.size(); ++d) {
            if (!Playable(o, m, d, startDay))
                continue;
            std::vector<bool> busy(kMaxTeams + 1, false);
            // Scans from the start of the list each day, so games passed over earlier come first;
            // busy keeps a team from playing twice in a day.
            for (size_t g = 0; g < m_games.size() && static_cast<int>(packed[o][d].size()) < perDay; ++g) {
                const int v = m_games[g] / 100, h = m_games[g] % 100;
                if (placedGame[g] || busy[v] || busy[h])
                    continue;
                placedGame[g] = true;
                busy[v] = busy[h] = true;
                packed[o][d].push_back(m_games[g]);
                ++placed;
            }
            if (packed[o][d].empty())
                return false;
            lastOffset = o;
            lastDay = d;
        }
    }
    if (placed != m_games.size())
        return false;

    // Spread the full early days and the sparse late ones over the span the games fill.
    std::vector<int> grid(static_cast<size_t>(kScheduleMonths) * kScheduleDays * kScheduleSlots, 0);
    std::vector<std::vector<bool>> drawn(kMonthOffsets, std::vector<bool>(kScheduleDays, false));
    for (int o = 0; o <= lastOffset; ++o) {
        const int m = startMonth + o;
        for (int d = 0; d < kScheduleDays; ++d) {
            if (o == lastOffset && d > lastDay)
                break;
            if (!Playable(o, m, d, startDay) || packed[o][d].empty())
                continue;
            int so, sd;
            // There are as many filled days as dates to serve, so an undrawn one is left for each
            // date and the loop can end. Whole days move, so no team gets two games on one date.
            do {
                so = RandomInt(kMonthOffsets) - 1;
                sd = RandomInt(kScheduleDays) - 1;
            } while (packed[so][sd].empty() || drawn[so][sd]);
            drawn[so][sd] = true;
            for (size_t s = 0; s < packed[so][sd].size(); ++s)
                grid[CellIndex(m, d, static_cast<int>(s))] = packed[so][sd][s];
        }
    }
    m_grid.swap(grid);
    return true;
}
