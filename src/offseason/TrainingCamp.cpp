/*
 * Takes a league from its stored camp file to the new season's roster file. Opening fills one flat
 * array, a block of places per team with free agents behind, then rates the players, draws
 * departures and orders each team's block. The roster view works in place on that array. Ending
 * camp copies the front of each block into a 1-based roster and the rest into a free-agent pool
 * whose entry 0 is a placeholder; the Hall of Fame and roster writers read those results. League
 * figures and staff have to be set before opening, because the ratings and the camp order use
 * them.
 */
#include "offseason/TrainingCamp.h"

#include "files/LeagueFile.h"
#include "files/LeagueLine.h"
#include "files/PlayerFields.h"
#include "platform/Fields.h"
#include "model/PositionCover.h"
#include "model/Random.h"
#include "model/Rounding.h"
#include "offseason/CareerManager.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "reports/ScoutReading.h"
#include "transactions/FrontOffice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kMostGames = 82;
constexpr int kHallOfFameBlock = 1000;
// Upper bound on the career rows HallOfFameCareer judges; a longer span is cut to its first 24.
constexpr size_t kStoredHistoryRows = 24;

// A vacant place is a record with an empty name, so removing a player means overwriting his record
// with CPlayer().
bool Named(const CPlayer& p) { return !p.fullName.empty(); }

// A team that lets a player go pays him what his contract still owes.
CPlayer LetGo(const CPlayer& p, int team)
{
    CPlayer released = p;
    // Owner teams are stored 1-based so that 0 can mean nobody owes him: team index 4 is stored as
    // 5.
    released.contractOwnerTeam = StillOwed(p) ? team + 1 : 0;
    return released;
}

// The coach's age-adjusted value of a player, on a copy: the ranking stores none of it.
double CoachValue(const CPlayer& player, const CStaffMember& coach)
{
    // ComputeScoutedValues writes its results into the player it is given, hence the copy.
    // ListTeam lets it write to the camp record itself.
    CPlayer copy = player;
    scout_reading::ComputeScoutedValues(copy, coach);
    return copy.ageAdjustedValue;
}

// The sort key of a roster column (2..22; 0 and 1 are compared by their own rule).
double ColumnKey(const CPlayer& p, int column)
{
    // The order of this table is the column order: column 17 gives index 2, postOffense.
    static const int CPlayer::*const kGameRatings[8] = {
        &CPlayer::outsideOffense, &CPlayer::drivingOffense, &CPlayer::postOffense, &CPlayer::transitionOffense,
        &CPlayer::outsideDefense, &CPlayer::drivingDefense, &CPlayer::postDefense, &CPlayer::transitionDefense};
    if (column == 2)
        return p.age;
    if (column == 3)
        return p.ratingGrades[0];
    // Column 4 reads statRatings[1] and column 14 reads statRatings[11]; entry 0 has no column
    // here.
    if (column >= 4 && column <= 14)
        return p.statRatings[column - 3];
    if (column >= 15 && column <= 22)
        return p.*kGameRatings[column - 15];
    // An unknown column gives equal keys, so a sort on it exchanges nothing.
    return 0;
}

// x / y, or 1 when y is 0: a league sum of nothing scales nothing.
double FactorOf(double x, double y) { return y != 0 ? x / y : 1.0; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

CTrainingCamp::CTrainingCamp() : m_camp(kCampEntries), m_roster(kLastFreeAgent + 1), m_pool(1) {}

void CTrainingCamp::TakeLeague(const CLeagueData& league)
{
    // The order counts: ComputeCampRatings passes these nine on by position.
    for (int k = 0; k < 9; ++k)
        m_nMaxima[k] = league.RateMaximum(k);
    // These three percentages become the shooting targets in WriteRosterFile, which reads its
    // other targets from the .avg file.
    m_dFieldGoalPct = league.averages[kAvgFieldGoalPct][0];
    m_dFreeThrowPct = league.averages[kAvgFreeThrowPct][0];
    m_dThreePointPct = league.averages[kAvgThreePointPct][0];
    m_dValueBenchmark = league.avgValuePerGame[0];
    for (int t = 0; t < kMaxTeams; ++t)
        m_nPopulation[t] = league.teams[t].population;
}

void CTrainingCamp::SetStaff(int team, const CStaffMember& coach, const CStaffMember& generalManager)
{
    // A team index outside the table is ignored, leaving both staff tables as they were.
    if (team < 0 || team >= kTeamTableSize)
        return;
    m_coaches[team] = coach;
    // The orderings are mended in the stored copy, so the caller's coach stays as it was and later
    // rankings use the mended one.
    scout_reading::MendOrderings(m_coaches[team]);
    m_generalManagers[team] = generalManager;
}

std::string CTrainingCamp::LeagueFilePath(const char* extension) const
{
    // The leading :: is needed: without it the name would find this one-argument member instead of
    // the free function.
    return ::LeagueFilePath(m_strDataFolder, m_strLeagueName, extension);
}

std::vector<std::string> CTrainingCamp::MissingFiles() const
{
    // The two files are needed at opposite ends of camp: .cam when it opens, .avg when the roster
    // file is written. Checking both together shows a missing .avg before any work is done.
    std::vector<std::string> missing;
    for (const char* extension : {".cam", ".avg"}) {
        const std::string path = LeagueFilePath(extension);
        if (!CFileStream::Exists(path))
            missing.push_back(path);
    }
    return missing;
}

std::string CTrainingCamp::TeamNameOf(int team) const
{
    // An index outside the table gives an empty name, which LeavingLine takes as having no team to
    // print.
    return team >= 0 && team < kTeamTableSize ? m_strTeamNames[team] : std::string();
}

// The constructor gives the pool one placeholder, so the first player added lands at entry 1 and
// the loops over the pool start there.
void CTrainingCamp::AddToPool(const CPlayer& player) { m_pool.push_back(player); }

// ---------------------------------------------------------------------------------------------
// Opening

void CTrainingCamp::Open()
{
    // The order matters: the retirement and roster passes read the ratings, and the roster pass
    // comes last because it closes the gaps that retirements leave in each block.
    LoadCampFile();
    ComputeCampRatings();
    ProcessRetirements();
    SetCampRosters();
}

void CTrainingCamp::LoadCampFile()
{
    auto file = std::make_unique<CLeagueFile>();
    file->ReadCampFile(LeagueFilePath(".cam"));
    // Which places are occupied is noted before ReadContracts, because that read can put a name on
    // a record that was empty.
    bool named[kCampEntries];
    for (int k = 0; k < kCampEntries; ++k)
        named[k] = Named(file->m_League.players[k]);
    file->ReadContracts(LeagueFilePath(".sal"), true);
    for (int k = 0; k < kCampEntries; ++k) {
        m_camp[k] = file->m_League.players[k];
        // The contract file names the record of its id; an empty camp place stays empty.
        if (!named[k])
            m_camp[k].fullName.clear();
    }
}

void CTrainingCamp::ComputeCampRatings()
{
    for (CPlayer& p : m_camp)
        p.ComputeRatingsFromStats(m_nMaxima[0], m_nMaxima[1], m_nMaxima[2], m_nMaxima[3], m_nMaxima[4], m_nMaxima[5],
                                  m_nMaxima[6], m_nMaxima[7], m_nMaxima[8]);
}

// The raised chance starts more than five years past the peak. With a peak at 28, a man of 33
// still has 0.0005; at 36 with a value of 10 he has (10 + 36 - 28) * 0.004 = 0.072.
double RetirementChance(const CPlayer& p)
{
    if (p.age > p.peakAge + 5)
        return (p.ageAdjustedValue + p.age - p.peakAge) * 0.004;
    return 0.0005;
}

bool EstablishedPlayer(const CPlayer& p)
{
    // All three floors must hold. Falling below one of them costs a player his place in
    // ProcessRetirements whatever he draws.
    return p.statRatings[kRating2ptScoring] >= 5 && p.statRatings[kRatingFtScoring] >= 5 &&
           p.statRatings[kRating2ptShooting] >= 30;
}

std::string LeavingLine(const CPlayer& p, const std::string& teamName, bool established)
{
    // An empty team name or the name "Computer" leaves the team prefix out of the line.
    const bool ofTeam = !teamName.empty() && teamName != "Computer";
    std::string line;
    if (established)
        line = ofTeam ? teamName + ": " + p.fullName + " retires " : p.fullName + " retires";
    else
        line = ofTeam ? teamName + ": " + p.fullName + " is no longer available"
                      : " " + p.fullName + " is no longer available";
    return line + Format(" at the age of %d", p.age);
}

void CTrainingCamp::ProcessRetirements()
{
    for (int k = 0; k < kCampEntries; ++k) {
        CPlayer& p = m_camp[k];
        const double chance = RetirementChance(p);
        const bool established = EstablishedPlayer(p);
        // Every place draws, an empty one too.
        const double draw = RandomReal(1.0);
        // An established player stays when his draw reaches his chance. One who is not established
        // leaves on any draw, so for him the chance has no effect.
        if (!Named(p) || (draw >= chance && established))
            continue;
        // The record is copied to m_leaving, and its line built, before the place is cleared,
        // because p refers to the place itself. SelectHallOfFame later takes its candidates from
        // m_leaving.
        m_leaving.push_back(p);
        m_released.push_back(LeavingLine(p, TeamNameOf(k / kCampPlaces), established));
        p = CPlayer();
    }
}

void CTrainingCamp::SetCampRosters()
{
    struct Pass {
        const char* position;  // nullptr: any
        int picks;
    };
    // Two picks for each position come first, then ten from anyone left, 20 at most. The order
    // decides who stays, since ReleaseSurplusPlayers keeps the first kKeptPlayers places. The
    // centre's text has a leading space because it is compared with the stored position as it
    // stands.
    static const Pass kPasses[] = {{"PG", 2}, {"SG", 2}, {"SF", 2}, {"PF", 2}, {" C", 2}, {nullptr, 10}};

    // Runs both when camp opens and when rosters are finalized. Each run rebuilds the blocks from
    // whoever is in them, so the second closes the places emptied by releases and undoes the
    // view's sorting.
    for (int t = 0; t < std::min(m_nTeams, kMaxTeams); ++t) {
        const int base = t * kCampPlaces;
        const CStaffMember& coach = m_coaches[t];
        const int patience = m_generalManagers[t].ratings[CStaffMember::kPatience];
        bool eligible[kCampPlaces] = {};
        bool prospect[kCampPlaces] = {};
        double total[kCampPlaces] = {};
        for (int j = 0; j < kCampPlaces; ++j) {
            const CPlayer& p = m_camp[base + j];
            // The shooting floor is 1 here, against 30 in EstablishedPlayer. A named player who
            // fails this test cannot be picked and goes to the free-agent pool below.
            eligible[j] = Named(p) && p.statRatings[kRating2ptScoring] >= 5 && p.statRatings[kRatingFtScoring] >= 5 &&
                          p.statRatings[kRating2ptShooting] >= 1;
            if (!eligible[j])
                continue;
            // A prospect is at least seven years short of his peak. The manager's patience lowers
            // the bar for the rest: with patience 5 the three ratings must add up to more than 9,
            // so 10 passes.
            prospect[j] = p.peakAge - p.age >= 7 && p.talent + p.skill + p.intangibles > 14 - patience;
            const double value = CoachValue(p, coach);
            // Example: contract year 2 of 4 leaves 3 seasons; at a value of 10 that is 30, less
            // 1500 * 0.01 = 15 for the money remaining, so the term is 15.
            const double term = std::abs((p.contractYears - p.contractYear + 1) * value - p.contractRemaining * 0.01);
            // Population scales the term: 200 doubles it and 800 halves it. A population of 0
            // gives no bonus, which also avoids dividing by zero.
            const double bonus = m_bFactorSalaries && m_nPopulation[t] != 0 ? term * 400 / m_nPopulation[t] : 0.0;
            total[j] = value + bonus;
        }

        bool picked[kCampPlaces] = {};
        std::vector<CPlayer> ordered;
        for (const Pass& pass : kPasses)
            for (int n = 0; n < pass.picks; ++n) {
                double best = -9999999.0;
                int chosen = -1;
                for (int j = 0; j < kCampPlaces; ++j) {
                    if (!eligible[j] || picked[j])
                        continue;
                    // A pick for a position looks at the total alone; being a prospect counts only
                    // in the passes open to any position.
                    if (pass.position) {
                        if (total[j] > best && m_camp[base + j].position == pass.position) {
                            best = total[j];
                            chosen = j;
                        }
                        continue;
                    }
                    if (total[j] > best) {
                        best = total[j];
                        chosen = j;
                    }
                    // A prospect wins whatever his total, because no ordinary total beats the
                    // value set here. This test does not compare with best, so a later prospect
                    // replaces an earlier one and the last unpicked prospect in the block is
                    // taken.
                    if (prospect[j]) {
                        best = 9999999.0;
                        chosen = j;
                    }
                }
                // A position with too few players just uses up the pick; ordered gets no gap and
                // the next pass goes on.
                if (chosen < 0)
                    continue;
                picked[chosen] = true;
                // A copy is needed, since the loop below overwrites the block from ordered while
                // its places are still the source of other picks.
                ordered.push_back(m_camp[base + chosen]);
            }

        // A player no pick placed leaves camp as a free agent, never vanishes.
        for (int j = 0; j < kCampPlaces; ++j)
            if (!picked[j] && Named(m_camp[base + j]))
                AddToPool(m_camp[base + j]);
        for (int j = 0; j < kCampPlaces; ++j) {
            CPlayer& slot = m_camp[base + j];
            slot = j < static_cast<int>(ordered.size()) ? ordered[static_cast<size_t>(j)] : CPlayer();
            // The place is renumbered as an index into the whole camp array, which lets
            // SortRoster's column 1 restore this order after other sorts.
            slot.campOrder = base + j;
            if (slot.depthPG == 1)
                slot.depthPG = 2;
        }

        SetDepthChart(std::span<CPlayer>(&m_camp[base], kCampPlaces), m_dValueBenchmark);
    }
}

void SetDepthChart(std::span<CPlayer> team, double valueBenchmark)
{
    // Second string: every clearly valuable player at his own position.
    for (CPlayer& p : team) {
        // A position text that is not recognised gives a negative index, which must not reach
        // kDepthFields.
        const int position = PositionIndex(p.position);
        // With a benchmark of 12, a value above 9 puts him at rank 2, replacing whatever rank he
        // held there.
        if (position >= 0 && p.valuePerGame > 0.75 * valueBenchmark)
            p.*kDepthFields[position] = 2;
    }
    // Starters: the best per-game value at each position (the earlier slot on a tie). A
    // position whose players have no value yet (rookies, a season without games) still gets
    // one, or the team would open the season with nobody "1st" there.
    for (int position = 0; position < 5; ++position) {
        CPlayer* starter = nullptr;
        for (CPlayer& p : team)
            if (!p.fullName.empty() && p.position == kPositionTexts[position] &&
                (!starter || p.valuePerGame > starter->valuePerGame))
                starter = &p;
        // With nobody of this position on the team there is no starter, and the ranking below then
        // gives "1st" to the best placed of the others already ranked here.
        if (starter)
            starter->*kDepthFields[position] = 1;

        // One player to a rank: the starter, then the others ranked here (old ranks included)
        // by their rank, those listed here first, then by value; past "4th" they are "ok".
        std::vector<CPlayer*> ranked;
        for (CPlayer& p : team) {
            const int rank = p.*kDepthFields[position];
            // Ranks outside 1 to 4 are left alone, so a player who is merely "ok" here, or not
            // listed, is not drawn into the ranking.
            if (!p.fullName.empty() && rank >= 1 && rank <= 4)
                ranked.push_back(&p);
        }
        auto order = [&](const CPlayer* p) {
            // false sorts before true, which puts the starter first and men of this position ahead
            // of others on equal rank. The value is negated so that the higher one comes first.
            return std::make_tuple(p != starter, p->*kDepthFields[position], p->position != kPositionTexts[position],
                                   -p->valuePerGame);
        };
        // The stable sort leaves players with fully equal keys in slot order.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [&](const CPlayer* a, const CPlayer* b) { return order(a) < order(b); });
        // Duplicate ranks are spread out: sorted ranks 1, 2, 2, 2, 3 become 1, 2, 3, 4 and 5.
        for (size_t i = 0; i < ranked.size(); ++i)
            ranked[i]->*kDepthFields[position] = i < 4 ? static_cast<int>(i) + 1 : 5;
    }
}

// ---------------------------------------------------------------------------------------------
// The roster view

std::vector<int> CTrainingCamp::ListTeam(int team)
{
    std::vector<int> rows;
    if (team < 0 || team >= kMaxTeams)
        return rows;
    const CStaffMember& coach = m_coaches[team];
    for (int s = 0; s < kCampPlaces; ++s) {
        // The rows returned are indexes into the whole camp array, the form ReleasePlayer expects,
        // not places within the team.
        const int k = team * kCampPlaces + s;
        CPlayer& p = m_camp[k];
        if (!Named(p))
            continue;
        // Values and grades are written into the camp record through this team's coach, so the
        // sort and the row texts use his view once the team has been listed.
        scout_reading::ComputeScoutedValues(p, coach);
        p.ComputeRatingGrades(coach);
        rows.push_back(k);
    }
    return rows;
}

void CTrainingCamp::SortRoster(int team, int column)
{
    if (column < 0 || column >= kColumns)
        return;
    // The column is remembered even when the team is out of range and nothing gets sorted.
    m_nSortColumn = column;
    if (team < 0 || team >= kMaxTeams)
        return;
    CPlayer* slots = &m_camp[static_cast<size_t>(team) * kCampPlaces];
    // Comparing all pairs both ways leaves positions and camp order ascending and the other
    // columns descending. The records themselves move, so indexes from an earlier ListTeam may now
    // point at different players.
    for (int i = 0; i < kCampPlaces; ++i)
        for (int j = 0; j < kCampPlaces; ++j) {
            const CPlayer& a = slots[i];
            const CPlayer& b = slots[j];
            bool exchange = false;
            if (column == 0)
                exchange = a.position < b.position;
            else if (column == 1)
                exchange = a.campOrder < b.campOrder;
            else
                exchange = ColumnKey(a, column) > ColumnKey(b, column);
            if (exchange)
                std::swap(slots[i], slots[j]);
        }
}

std::vector<std::string> CTrainingCamp::RosterRowTexts(const CPlayer& p)
{
    // The texts begin in the column order ColumnKey uses: position 0, name 1, age 2. The name
    // column sorts by camp order, not by the name.
    std::vector<std::string> texts{p.position, p.fullName, std::to_string(p.age)};
    for (int grade : p.ratingGrades)
        texts.push_back(std::to_string(grade));
    for (int rating : {p.outsideOffense, p.drivingOffense, p.postOffense, p.transitionOffense, p.outsideDefense,
                       p.drivingDefense, p.postDefense, p.transitionDefense})
        texts.push_back(std::to_string(rating));
    return texts;
}

void CTrainingCamp::ToggleController(int team)
{
    if (team < 0 || team >= kTeamTableSize)
        return;
    m_controllers[team] = Switched(m_controllers[team]);
}

CTrainingCamp::Release CTrainingCamp::ReleasePlayer(int team, int campIndex)
{
    const int base = team * kCampPlaces;
    // The index must be proved to lie in this team's block before Named reads the record. After
    // finalization the rosters are already copied out, so a release here would no longer reach
    // them.
    if (m_bFinalized || team < 0 || team >= kMaxTeams || campIndex < base || campIndex >= base + kCampPlaces ||
        !Named(m_camp[campIndex]))
        return Release::NoPlayer;
    if (!IsUser(m_controllers[team]))
        return Release::ComputerTeam;
    const auto first = m_camp.begin() + base;
    const auto end = first + kCampPlaces;
    // The count includes the man to be released, so a team holding exactly kFewestKept players is
    // refused.
    if (std::count_if(first, end, Named) <= kFewestKept)
        return Release::TooFew;

    // This refers to the place that the move below overwrites, so the message and the pool copy
    // must be made first.
    const CPlayer& player = m_camp[campIndex];
    m_released.push_back(TeamNameOf(team) + ": " + player.fullName + " is released");
    AddToPool(LetGo(player, team));
    // Moving the later places down one keeps the order and leaves no gap; the freed last place is
    // then cleared.
    std::move(m_camp.begin() + campIndex + 1, end, m_camp.begin() + campIndex);
    *(end - 1) = CPlayer();
    return Release::Released;
}

// ---------------------------------------------------------------------------------------------
// Finalisation

void CTrainingCamp::FinalizeRosters()
{
    // A second run would add the same players to the pool again. The flag lets EndCamp be repeated
    // after a failure without that.
    if (m_bFinalized)
        return;
    // The camp order must be settled first, as the place in the block decides who is surplus.
    // Collecting and releasing both read that order: the first puts the surplus in the pool, the
    // second copies the kept and notes the surplus as leaving.
    SetCampRosters();
    CollectFreeAgentPool();
    SortFreeAgentPool();
    ReleaseSurplusPlayers();
    m_bFinalized = true;
}

std::string CTrainingCamp::ShortRostersQuestion() const
{
    // The next game refuses a user's team with fewer than kPlayersForAGame; a computer team
    // signs to fill up then.
    std::string lines;
    bool anyShort = false;
    for (int t = 0; t < m_nTeams && t < kMaxTeams; ++t) {
        if (!IsUser(m_controllers[t]))
            continue;
        // Everyone kept is active in the new season.
        std::vector<CPlayer> kept;
        for (int s = 0; s < kCampPlaces; ++s)
            if (const CPlayer& p = m_camp[static_cast<size_t>(t * kCampPlaces + s)]; Named(p)) {
                kept.push_back(p);
                kept.back().active = 1;
            }
        // Camp can hold more players than a team keeps, so the number shown stops at kKeptPlayers.
        const int count = std::min(static_cast<int>(kept.size()), kKeptPlayers);
        if (count < kPlayersForAGame) {
            lines += TeamNameOf(t) + " will keep " + std::to_string(count) + " players.\n";
            anyShort = true;
        }
        // A team with nobody left gets the line about its count but not this one.
        if (const std::string open = UncoveredPositions(kept); !kept.empty() && !open.empty())
            lines += TeamNameOf(t) + " has no player who plays " + open + ".\n";
    }
    // An empty result tells the caller there is nothing to ask about.
    if (lines.empty())
        return lines;
    if (anyShort)
        lines += "A team needs at least " + std::to_string(kPlayersForAGame) +
                 " active players for a game: sign free agents before its first game.\n";
    return lines + "Finalize the team rosters?";
}

void CTrainingCamp::CollectFreeAgentPool()
{
    for (int k = 0; k < kCampEntries; ++k) {
        const CPlayer& p = m_camp[k];
        if (Named(p) && k >= kFirstFreeAgentIndex) {
            // The team his record names may be one whose contract with him ran out.
            CPlayer agent = p;
            // An owner is kept only while money is still owed; otherwise the old team number would
            // remain on his record.
            if (!StillOwed(agent))
                agent.contractOwnerTeam = 0;
            // Players released or left unpicked are already in the pool; these are added behind
            // them.
            AddToPool(agent);
        } else if (Named(p) && k % kCampPlaces >= kKeptPlayers) {
            // These are team places past the kept ones, so the place's own team, index k /
            // kCampPlaces, becomes the one that owes him.
            AddToPool(LetGo(p, k / kCampPlaces));
        }
    }
}

void CTrainingCamp::SortFreeAgentPool()
{
    // The exchange pass over all pairs, on the entries' numbers; every candidate takes part.
    const int n = PoolCount();
    // One entry more than there are candidates, so that the numbers match the pool's 1-based
    // entries.
    std::vector<int> order(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        order[static_cast<size_t>(i)] = i;
    auto value = [this, &order](int i) {
        return m_pool[static_cast<size_t>(order[static_cast<size_t>(i)])].valuePerGame;
    };
    // The result is descending by value: 3, 9, 5 becomes 9, 3, 5 at i = 2 and 9, 5, 3 at i = 3.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (value(j) < value(i))
                std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    std::vector<CPlayer> sorted(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        sorted[static_cast<size_t>(i)] = std::move(m_pool[static_cast<size_t>(order[static_cast<size_t>(i)])]);
    // Those a team still pays first: the roster file keeps the first 96, and a player cut from
    // it would take his team's debt with him.
    std::stable_partition(sorted.begin() + 1, sorted.end(),
                          [](const CPlayer& p) { return p.contractOwnerTeam >= 1 && StillOwed(p); });
    m_pool = std::move(sorted);
}

void CTrainingCamp::ReleaseSurplusPlayers()
{
    // The roster is emptied first, so places a team does not fill stay vacant.
    std::fill(m_roster.begin(), m_roster.end(), CPlayer());
    for (int k = 0; k < kFirstFreeAgentIndex; ++k) {
        const CPlayer& p = m_camp[k];
        if (!Named(p))
            continue;
        const int team = k / kCampPlaces;
        // Camp places count from 0 and roster slots from 1: the first place of a block becomes
        // slot 1 of the team.
        const int slot = k % kCampPlaces + 1;
        if (slot <= kKeptPlayers) {
            m_roster[static_cast<size_t>(team * kRosterPlaces + slot)] = p;
        } else {
            // CollectFreeAgentPool has already put him in the pool. Here he is only noted as
            // leaving, which makes him a Hall of Fame candidate as well.
            m_leaving.push_back(p);
            m_released.push_back(TeamNameOf(team) + ": " + p.fullName + " is released");
        }
    }
    // The chart was of the whole camp: the ranks the released held go to those kept.
    for (int t = 0; t < std::min(m_nTeams, kMaxTeams); ++t)
        SetDepthChart(std::span<CPlayer>(&m_roster[static_cast<size_t>(t * kRosterPlaces + 1)], kKeptPlayers),
                      m_dValueBenchmark);
}

// ---------------------------------------------------------------------------------------------
// Hall of Fame

bool HallOfFameCareer(std::span<const CPlayer> seasons, int draftRound)
{
    int scoring = 0, rebounding = 0, passing = 0, starting = 0;
    for (const CPlayer& row : seasons.first(std::min(seasons.size(), kStoredHistoryRows))) {
        // A season without games counts for nothing, and skipping it avoids dividing by zero
        // below.
        if (row.games <= 0)
            continue;
        const double g = row.games;
        // Career rows keep two-pointers and defensive rebounds in these fields.
        const int points = 2 * row.fieldGoalsMade + 3 * row.threesMade + row.freeThrowsMade;
        // Example: 500 twos, 50 threes and 200 free throws make 1350 points; over 80 games that is
        // 16.9, a scoring season. Exactly 16 would not count, whereas exactly 32 minutes do count
        // as starting.
        scoring += points / g > 16 ? 1 : 0;
        rebounding += (row.offensiveRebounds + row.rebounds) / g > 9 ? 1 : 0;
        passing += row.assists / g > 9 ? 1 : 0;
        starting += row.minutes / g >= 32 ? 1 : 0;
    }
    // A draft round of 0 passes by itself. Otherwise seven starting seasons are needed and five in
    // one of the three skills; four scoring and four passing seasons do not add up.
    return draftRound == 0 || (starting >= 7 && (scoring >= 5 || rebounding >= 5 || passing >= 5));
}

std::string HallOfFameLine(const CPlayer& p, int year)
{
    // The name through the field writer: its columns are bytes, and a name may be longer in them.
    return Format("%-2s ", p.position.c_str()) + TextField(TrimmedBothEnds(p.fullName), kPlayerNameBytes) +
           Format("%-5d%-5d", p.id, year) + "\r\n";
}

void CTrainingCamp::SelectHallOfFame()
{
    // A repeated EndCamp must not add the same inductees again.
    if (m_bElected)
        return;
    const std::string career = LeagueFilePath(".car");
    auto file = std::make_unique<CLeagueFile>();
    // Only the free agents the roster file has room for count as still available, which is why the
    // pool must be sorted by now.
    const int kept = std::min(PoolCount(), kStoredFreeAgents);
    for (const CPlayer& candidate : m_leaving) {
        if (!Named(candidate))
            break;
        // Someone who can still be signed is not elected. The match is by full name, so a namesake
        // in the stored pool holds a candidate back too.
        bool available = false;
        for (int k = 1; k <= kept && !available; ++k)
            available =
                Named(m_pool[static_cast<size_t>(k)]) && m_pool[static_cast<size_t>(k)].fullName == candidate.fullName;
        // No career record lies at or below id 0.
        if (available || candidate.id <= 0 || !file->HallOfFameMarked(career, candidate.id))
            continue;
        CPlayer seasons[kHistorySeasons];
        int round = 0, pick = 0, overall = 0, played = 0;
        // The draft round comes back together with the seasons, and both decide the election; the
        // other three results are not used here.
        CCareerManager::ReadCareerBlock(seasons, career, candidate.id, round, pick, overall, played);
        if (!HallOfFameCareer(seasons, round))
            continue;
        m_hallOfFame.push_back(candidate);
        m_inductees.push_back("Congratulations to " + candidate.fullName);
    }
    m_bElected = true;
}

void CTrainingCamp::WriteHallOfFame()
{
    // With nobody elected no block is added and no file is created.
    if (m_hallOfFame.empty())
        return;
    std::string block;
    for (const CPlayer& p : m_hallOfFame)
        block += HallOfFameLine(p, m_nYear);
    // A new block of 1,000 bytes; a class too large for it runs on past the block.
    if (block.size() < kHallOfFameBlock)
        block.resize(kHallOfFameBlock, ' ');
    const std::string path = LeagueFilePath(".hof");
    if (CFileStream::Exists(path)) {
        CFileStream file(path, CFileStream::ModeReadWrite);
        // Writing from the end keeps the blocks of earlier years and puts this one behind them.
        file.Seek(file.Length());
        file.Write(block);
        file.Close();
    } else {
        CFileStream file(path, CFileStream::ModeCreate);
        file.Write(block);
        file.Close();
    }
}

// ---------------------------------------------------------------------------------------------
// The new season's files

void RebuildBaselines(std::span<CPlayer* const> players, const CBaselineAverages& a)
{
    // Works in two passes: the sums give one correction factor per figure, then each named player
    // is scaled by them. The factors must be complete before the first record changes, as the sums
    // read the same fields.
    double sG = 0, sMIN = 0, sFGM = 0, sFGA = 0, sFTM = 0, sFTA = 0, s3PM = 0, s3PA = 0;
    double sORB = 0, sREB = 0, sAST = 0, sSTL = 0, sTO = 0, sBLK = 0, sPF = 0;
    for (const CPlayer* p : players) {
        // Players at two minutes a game or less stay out of the sums: 20 minutes in 10 games is
        // left out, 21 counts. They are still scaled below.
        if (!Named(*p) || !(p->minutes > 2 * p->games))
            continue;
        sG += p->games;
        sMIN += p->minutes;
        sFGM += p->fieldGoalsMade;
        sFGA += p->fieldGoalsAttempted;
        sFTM += p->freeThrowsMade;
        sFTA += p->freeThrowsAttempted;
        s3PM += p->threesMade;
        s3PA += p->threesAttempted;
        sORB += p->offensiveRebounds;
        sREB += p->rebounds;
        sAST += p->assists;
        sSTL += p->steals;
        sTO += p->turnovers;
        sBLK += p->blocks;
        sPF += p->fouls;
    }

    // A sum of nothing scales nothing: its factor is 1.
    const double f = sG != 0 ? FactorOf(a.minutesPerGame * sG, sMIN) : 1.0;
    // A target of 46 against 900 made of 2000, or 45 percent, gives 46 / 45 = 1.022. With no
    // attempts the divisor is 1, and no makes then lead to a factor of 1.
    auto percentFactor = [](double pct, double made, double attempted) {
        return FactorOf(pct, made / (attempted != 0 ? attempted : 1) * 100);
    };
    const double cFG = percentFactor(a.fieldGoalPct, sFGM, sFGA);
    const double cFT = percentFactor(a.freeThrowPct, sFTM, sFTA);
    const double c3P = percentFactor(a.threePointPct, s3PM, s3PA);
    // Example: 500 in 1000 minutes is 24 per 48, so a target of 20 gives a factor of 20 / 24 =
    // 0.833.
    auto rateFactor = [sMIN](double per48, double sum) { return sMIN != 0 ? FactorOf(per48, sum / sMIN * 48) : 1.0; };
    const double cFGA = rateFactor(a.fieldGoalsAttempted, sFGA);
    const double cFTA = rateFactor(a.freeThrowsAttempted, sFTA);
    const double c3PA = rateFactor(a.threesAttempted, s3PA);
    const double cORB = rateFactor(a.offensiveRebounds, sORB);
    // The rebounds field holds the total here, so its target is the sum of the defensive and
    // offensive averages.
    const double cREB = rateFactor(a.defensiveRebounds + a.offensiveRebounds, sREB);
    const double cAST = rateFactor(a.assists, sAST);
    const double cSTL = rateFactor(a.steals, sSTL);
    const double cTO = rateFactor(a.turnovers, sTO);
    const double cBLK = rateFactor(a.blocks, sBLK);
    const double cPF = rateFactor(a.fouls, sPF);

    auto step = [] { return RandomInt(2) - 1; };
    auto percent = [](int made, int attempted, double factor) {
        return attempted != 0 ? static_cast<double>(made) / attempted * factor : 0.0;
    };
    for (CPlayer* p : players) {
        if (!Named(*p))
            continue;
        const int MIN = p->minutes;
        const double pFG = percent(p->fieldGoalsMade, p->fieldGoalsAttempted, cFG);
        const double pFT = percent(p->freeThrowsMade, p->freeThrowsAttempted, cFT);
        double p3P = percent(p->threesMade, p->threesAttempted, c3P);
        // A three-point rate above 0.45 is replaced, not just capped: the new one starts at 0.450
        // and talent sets the room above it, so talent 5 reaches at most 0.500.
        if (p3P > 0.45)
            p3P = (450 + RandomInt(10 * p->talent)) / 1000.0;

        // One draw per figure, in this order.
        int G = std::min(WholePart(p->games * f) + step(), kMostGames);
        // The factor f scales playing time and the counts alike: a target of 24 minutes over 1000
        // games against 20000 played gives 1.2, so 1500 minutes become 1800 before the random
        // step.
        int minutes = WholePart(MIN * f) + step();
        int FGA = WholePart(p->fieldGoalsAttempted * cFGA * f) + step();
        int FTA = WholePart(p->freeThrowsAttempted * cFTA * f) + step();
        int TPA = WholePart(p->threesAttempted * c3PA * f) + step();
        // Makes come from the new attempts and the corrected percentage, so the attempts must be
        // worked out first.
        int FGM = WholePart(FGA * pFG) + step();
        int FTM = WholePart(FTA * pFT) + step();
        int TPM = WholePart(TPA * p3P) + step();
        int ORB = WholePart(p->offensiveRebounds * cORB * f) + step();
        int REB = WholePart(p->rebounds * cREB * f) + step();
        int AST = WholePart(p->assists * cAST * f) + step();
        int STL = WholePart(p->steals * cSTL * f) + step();
        int TO = WholePart(p->turnovers * cTO * f) + step();
        int BLK = WholePart(p->blocks * cBLK * f) + step();
        int PF = WholePart(p->fouls * cPF * f) + step();
        if (TPA <= 2)
            TPM = 0;

        // Floors from the minutes he had, not the new ones.
        ORB = std::max(ORB, WholePart(MIN / 120.0));
        // The gap between total and offensive rebounds has its own floor, so ORB must have its
        // final value before this test.
        if (REB - ORB < WholePart(MIN / 60.0))
            REB = ORB + WholePart(MIN / 60.0);
        // For 2400 old minutes the floors are 20 offensive rebounds, 40 more in total, 24 steals,
        // 10 assists, 50 turnovers and 2 blocks.
        STL = std::max(STL, WholePart(MIN * 0.01));
        AST = std::max(AST, WholePart(MIN / 240.0));
        TO = std::max(TO, WholePart(MIN / 48.0));
        BLK = std::max(BLK, WholePart(MIN / 1200.0));
        // A rate above 100% (a factor from a league far from its averages) never makes more
        // than were tried.
        FGM = std::min(FGM, FGA);
        FTM = std::min(FTM, FTA);
        TPM = std::min(TPM, TPA);

        // The record is overwritten only now, since the figures above are all worked out from the
        // old values.
        p->games = G;
        p->minutes = minutes;
        p->fieldGoalsMade = FGM;
        p->fieldGoalsAttempted = FGA;
        p->freeThrowsMade = FTM;
        p->freeThrowsAttempted = FTA;
        p->threesMade = TPM;
        p->threesAttempted = TPA;
        p->offensiveRebounds = ORB;
        p->rebounds = REB;
        p->assists = AST;
        p->steals = STL;
        p->turnovers = TO;
        p->blocks = BLK;
        p->fouls = PF;
    }
}

void CTrainingCamp::WriteRosterFile()
{
    // The finished season's averages first: without them nothing is written.
    auto averagesFile = std::make_unique<CLeagueFile>();
    averagesFile->ReadLeagueAverages(LeagueFilePath(".avg"));
    const auto avg = [&](int row) { return averagesFile->m_League.averages[row][0]; };
    CBaselineAverages averages;
    averages.minutesPerGame = avg(kAvgMinutesPerGame);
    averages.fieldGoalPct = m_dFieldGoalPct;
    averages.freeThrowPct = m_dFreeThrowPct;
    averages.threePointPct = m_dThreePointPct;
    averages.fieldGoalsAttempted = avg(kAvgFieldGoalsAttemptedPer48);
    averages.freeThrowsAttempted = avg(kAvgFreeThrowsAttemptedPer48);
    averages.threesAttempted = avg(kAvgThreesAttemptedPer48);
    averages.offensiveRebounds = avg(kAvgOffensiveReboundsPer48);
    averages.defensiveRebounds = avg(kAvgDefensiveReboundsPer48);
    averages.assists = avg(kAvgAssistsPer48);
    averages.steals = avg(kAvgStealsPer48);
    averages.turnovers = avg(kAvgTurnoversPer48);
    averages.blocks = avg(kAvgBlocksPer48);
    averages.fouls = avg(kAvgFoulsPer48);
    // Frees the first league record before the second is made. The avg lambda reads through this
    // pointer and must not be called after this.
    averagesFile.reset();

    // The lines as the file will hold them; camp keeps its own copies.
    auto file = std::make_unique<CLeagueFile>();
    CPlayer* players = file->m_League.players.get();
    std::vector<CPlayer*> lines;
    for (int t = 0; t < kMaxTeams; ++t) {
        // Names beyond the teams in play are written empty, so nothing left in the table reaches
        // the file.
        file->m_strTeamNames[t] = t < m_nTeams ? m_strTeamNames[t] : std::string();
        for (int s = 1; s <= kRosterPlaces; ++s) {
            CPlayer& p = players[t * kRosterPlaces + s];
            p = m_roster[static_cast<size_t>(t * kRosterPlaces + s)];
            // Whoever is on a roster is owed by that team, whatever owner his record named before.
            if (Named(p))
                p.contractOwnerTeam = t + 1;
            lines.push_back(&p);
        }
    }
    for (int s = 1; s <= kStoredFreeAgents; ++s) {
        CPlayer& p = players[kLastRostered + s];
        // Pool entries past the file's room are dropped, and room past the end of the pool is
        // filled with empty records.
        p = s <= PoolCount() && Named(m_pool[static_cast<size_t>(s)]) ? m_pool[static_cast<size_t>(s)] : CPlayer();
        lines.push_back(&p);
    }
    // Empty records get the default age and the active mark too, as lines holds every place to be
    // written.
    for (CPlayer* p : lines) {
        if (p->age == 0)
            p->age = 22;
        p->active = 1;
    }
    // The factors come from all the lines together, free agents included, so this waits until the
    // list is complete. Working on the file's copies means a repeated attempt starts from unscaled
    // figures again.
    RebuildBaselines(lines, averages);

    const std::string roster = LeagueFilePath(".dta");
    file->WriteRosters(roster);
    // The league line goes into the file WriteRosters has just written, so it has to come second.
    WriteLeagueLine(roster, kLeagueLineAt, LeagueLineOf(file->m_League));
}

void CTrainingCamp::EndCamp()
{
    // Later steps use the pool and rosters settled here. The Hall of Fame block is appended only
    // after the roster file succeeds; written earlier, it would be added twice when a failed end
    // is repeated.
    FinalizeRosters();
    SelectHallOfFame();
    WriteRosterFile();
    WriteHallOfFame();
    // The averages go only once the rosters built on them are written, so a failed end can be
    // tried again.
    auto file = std::make_unique<CLeagueFile>();
    for (const char* extension : {".avg", ".cam", ".kie"})
        file->DeleteFileIfPresent(LeagueFilePath(extension));
}
