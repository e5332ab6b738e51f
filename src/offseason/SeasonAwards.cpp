#include "offseason/SeasonAwards.h"

#include "files/LeagueFile.h"
#include "files/ScheduleFile.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kCandidates = CSeasonAwards::kLastCandidate + 1;
constexpr int kTeams = 3;
constexpr int kPositions = 5;

// Share of the team games that the votings and the first two kinds of teams ask for.
constexpr double kRegularShare = 0.625;
constexpr double kRookieTeamShare = 0.5;
constexpr double kSixthManStartShare = 0.375;
constexpr double kSixthManMinutes = 16.0;
constexpr double kSixthManStartKey = -69.0;
// A leader plays at least 70 of every 82 team games, or is on pace for the list's total.
constexpr double kLeaderGamesShare = CSeasonAwards::kLeaderGames / 82.0;

// The measures of one scanned record, computed on a copy of it.
struct Candidate {
    bool named = false;
    double seasonValue = 0;
    double playoffValue = 0;
    double seasonDefense = 0;
};

std::vector<Candidate> Measure(const CLeagueData& league, int first, int last)
{
    std::vector<Candidate> out(static_cast<size_t>(std::max(last + 1, 0)));
    const double rate = league.averages[kAvgStatValuePer48][0];
    for (int i = std::max(first, 0); i <= last; ++i) {
        CPlayer copy = league.players[i];
        if (copy.GetName().empty())
            continue;
        copy.ComputeValue(rate);
        copy.ComputeDefenseScores();
        out[i] = {true, copy.seasonDerived[kDerivedValue], copy.playoffDerived[kDerivedValue],
                  copy.seasonDerived[kDerivedDefenseScore]};
    }
    return out;
}

// Eligibility of a record for a place (1..5) or a team (1..3).
using Test = std::function<bool(const CPlayer&, int placeOrTeam)>;
using Key = std::function<double(const CPlayer&, const Candidate&)>;

double SeasonValue(const CPlayer&, const Candidate& c) { return c.seasonValue; }
double SeasonDefense(const CPlayer&, const Candidate& c) { return c.seasonDefense; }

// Places 1..5, one scan each: the strictly greatest key above `start` among the eligible
// records not yet placed, so that among equal keys the lowest index wins.
void RankPlaces(const CLeagueData& league, int (&places)[11], double start, const Test& eligible, const Key& key)
{
    const std::vector<Candidate> measured = Measure(league, 0, CSeasonAwards::kLastCandidate);
    std::vector<bool> placed(kCandidates, false);
    std::fill(std::begin(places), std::end(places), 0);
    for (int place = 1; place <= CSeasonAwards::kPlaces; ++place) {
        double best = start;
        int holder = 0;
        for (int i = 0; i < kCandidates; ++i) {
            if (!measured[i].named || placed[i] || !eligible(league.players[i], place))
                continue;
            const double k = key(league.players[i], measured[i]);
            if (k > best) {
                best = k;
                holder = i;
            }
        }
        places[place] = holder;
        placed[holder] = true;
    }
}

// Three teams of one player per position; a player makes at most one of them. Any eligible
// player fills a place, even below average: in a short season most rookies are, and a
// starting key of 0 left their teams all but empty.
void PickTeams(const CLeagueData& league, int (&table)[6][4], const Test& eligible, const Key& key)
{
    const std::vector<Candidate> measured = Measure(league, 0, CSeasonAwards::kLastCandidate);
    std::vector<bool> placed(kCandidates, false);
    for (auto& row : table)
        std::fill(std::begin(row), std::end(row), 0);
    for (int team = 1; team <= kTeams; ++team) {
        double best[kPositions + 1];
        std::fill(std::begin(best), std::end(best), -std::numeric_limits<double>::infinity());
        int holder[kPositions + 1] = {};
        for (int i = 0; i < kCandidates; ++i) {
            if (!measured[i].named || placed[i] || !eligible(league.players[i], team))
                continue;
            const int position = CLeagueData::PositionBucket(league.players[i].GetPosition());
            if (position == 0)
                continue;
            const double k = key(league.players[i], measured[i]);
            if (k > best[position]) {
                best[position] = k;
                holder[position] = i;
            }
        }
        for (int position = 1; position <= kPositions; ++position) {
            table[position][team] = holder[position];
            placed[holder[position]] = true;
        }
    }
}

// Season totals of the leader lists' statistics.
int SeasonTotal(const CPlayer& p, int statistic)
{
    const CStatLine& s = p.season;
    switch (statistic) {
    case CSeasonAwards::kPoints: return 2 * s.twosMade + 3 * s.threesMade + s.freeThrowsMade;
    case CSeasonAwards::kRebounds: return s.offensiveRebounds + s.rebounds;
    case CSeasonAwards::kAssists: return s.assists;
    case CSeasonAwards::kSteals: return s.steals;
    case CSeasonAwards::kBlocks: return s.blocks;
    default: return 0;
    }
}

// The season total that puts a player on a leader list over 82 team games, by statistic.
constexpr int kLeaderPace[6] = {0, 1400, 800, 400, 125, 100};

}  // namespace

double CSeasonAwards::TeamGames() const
{
    const int games = m_league.players[kFirstTeamTotals].season.games;
    return games != 0 ? games : 1;
}

int CSeasonAwards::LeaderPace(int statistic)
{
    return statistic >= kPoints && statistic <= kBlocks ? kLeaderPace[statistic] : 0;
}

double CSeasonAwards::PerGame(const CPlayer& player, int statistic)
{
    const int games = player.season.games;
    return double(SeasonTotal(player, statistic)) / (games != 0 ? games : 1);
}

void CSeasonAwards::SelectAllAwards()
{
    SelectMvpCandidates();
    SelectFinalsMvp();
    SelectDefensivePlayerCandidates();
    SelectRookieOfTheYearCandidates();
    SelectPointsLeaders();
    SelectReboundsLeaders();
    SelectAssistsLeaders();
    SelectStealsLeaders();
    SelectBlocksLeaders();
    SelectSixthManCandidates();
    SelectAllLeagueTeams();
    SelectAllDefenseTeams();
    SelectAllRookieTeams();
}

void CSeasonAwards::SelectMvpCandidates()
{
    const double t = TeamGames();
    // The league's most valuable player wins whatever his games; the other places need them.
    RankPlaces(
        m_league, m_mvp, 0.0,
        [t](const CPlayer& p, int place) { return place == 1 || p.season.games / t >= kRegularShare; }, SeasonValue);
}

void CSeasonAwards::SelectFinalsMvp()
{
    const int first = m_championRoster[1];
    const int last = std::min(m_championRoster[15], kLastCandidate);
    m_finalsMvp = 0;
    if (last < first || first < 0)
        return;
    const std::vector<Candidate> measured = Measure(m_league, first, last);
    double best = 0.0;
    for (int i = first; i <= last; ++i)
        if (measured[i].named && measured[i].playoffValue > best) {
            best = measured[i].playoffValue;
            m_finalsMvp = i;
        }
}

void CSeasonAwards::SelectDefensivePlayerCandidates()
{
    const double t = TeamGames();
    RankPlaces(
        m_league, m_defensivePlayer, 0.0, [t](const CPlayer& p, int) { return p.season.games / t >= kRegularShare; },
        SeasonDefense);
}

void CSeasonAwards::SelectRookieOfTheYearCandidates()
{
    const double t = TeamGames();
    RankPlaces(
        m_league, m_rookieOfYear, 0.0,
        [t](const CPlayer& p, int) { return p.yearsPro <= 1 && p.season.games / t >= kRegularShare; }, SeasonValue);
}

void CSeasonAwards::SelectLeaders(int (&places)[11], int statistic)
{
    const double t = TeamGames();
    const double pace = LeaderPace(statistic) / 82.0;
    RankPlaces(
        m_league, places, 0.0,
        [t, pace, statistic](const CPlayer& p, int) {
            return SeasonTotal(p, statistic) / t >= pace || p.season.games / t >= kLeaderGamesShare;
        },
        [statistic](const CPlayer& p, const Candidate&) { return PerGame(p, statistic); });
}

void CSeasonAwards::SelectPointsLeaders() { SelectLeaders(m_pointsLeaders, kPoints); }
void CSeasonAwards::SelectReboundsLeaders() { SelectLeaders(m_reboundsLeaders, kRebounds); }
void CSeasonAwards::SelectAssistsLeaders() { SelectLeaders(m_assistsLeaders, kAssists); }
void CSeasonAwards::SelectStealsLeaders() { SelectLeaders(m_stealsLeaders, kSteals); }
void CSeasonAwards::SelectBlocksLeaders() { SelectLeaders(m_blocksLeaders, kBlocks); }

void CSeasonAwards::SelectSixthManCandidates()
{
    const double t = TeamGames();
    RankPlaces(
        m_league, m_sixthMan, kSixthManStartKey,
        [t](const CPlayer& p, int) {
            const double games = p.season.games != 0 ? p.season.games : 1;
            return p.gamesStarted / games <= kSixthManStartShare && p.season.games / t >= kRegularShare &&
                   p.season.minutes / games >= kSixthManMinutes;
        },
        SeasonValue);
}

void CSeasonAwards::SelectAllLeagueTeams()
{
    const double t = TeamGames();
    PickTeams(
        m_league, m_allLeague, [t](const CPlayer& p, int) { return p.season.games / t >= kRegularShare; }, SeasonValue);
}

void CSeasonAwards::SelectAllDefenseTeams()
{
    const double t = TeamGames();
    PickTeams(
        m_league, m_allDefense, [t](const CPlayer& p, int) { return p.season.games / t >= kRegularShare; },
        SeasonDefense);
}

void CSeasonAwards::SelectAllRookieTeams()
{
    const double t = TeamGames();
    PickTeams(
        m_league, m_allRookie,
        [t](const CPlayer& p, int) { return p.yearsPro <= 1 && p.season.games / t >= kRookieTeamShare; }, SeasonValue);
}

void CSeasonAwards::ReadFinalsResult(const std::string& dataFolder, const std::string& leagueName)
{
    m_nChampion = m_nRunnerUp = m_nChampionWins = m_nRunnerUpWins = 0;
    const std::string bytes = ReadScheduleBytes(LeagueFilePath(dataFolder, leagueName, ".sch"));
    const CPlayoffHeader header = PlayoffHeaderAt(bytes);
    if (header.code[0].empty())
        return;

    // Once the last round is on, the last game played tells the finals: a champion only when it
    // decided its series. Games a series did not need still name both teams, so they are passed
    // over rather than read as an undecided final.
    int champion = 0, runnerUp = 0, championWins = 0, runnerUpWins = 0;
    for (int row = 0; row < kPlayoffRows; ++row) {
        const int round = row / kPlayoffGames + 1;
        bool scheduled = true;
        for (int r = 2; r <= round; ++r)
            scheduled = scheduled && !header.code[r - 1].empty();
        if (!scheduled)
            continue;
        const int needed = ParseIntField(header.code[round - 1].substr(0, 1));
        for (int series = 0; series < kPlayoffSeries; ++series) {
            const CPlayoffCell cell = PlayoffCellAt(bytes, row, series);
            const bool played = cell.visitorPoints != 0 || cell.homePoints != 0;
            if (cell.visitor <= 0 || cell.home <= 0 || !played || header.round != header.rounds)
                continue;
            champion = runnerUp = championWins = runnerUpWins = 0;
            if (cell.visitorWins == needed) {
                champion = cell.visitor;
                runnerUp = cell.home;
                championWins = cell.visitorWins;
                runnerUpWins = cell.homeWins;
            } else if (cell.homeWins == needed) {
                champion = cell.home;
                runnerUp = cell.visitor;
                championWins = cell.homeWins;
                runnerUpWins = cell.visitorWins;
            }
        }
    }
    if (champion <= 0)
        return;
    m_nChampion = champion;
    m_nRunnerUp = runnerUp;
    m_nChampionWins = championWins;
    m_nRunnerUpWins = runnerUpWins;
    for (int k = 1; k <= 15; ++k)
        m_championRoster[k] = (champion - 1) * 15 + k;
}

namespace {

// The award history of player id in the contract file: the season of his first award, then 21
// seasons of 15 one-character marks. Seasons 20 and more after the first share the last slot.
constexpr int64_t kHistoryFirstSeason = 2676;
constexpr int64_t kHistoryMarks = 2680;
constexpr int kHistoryRecord = 500;
constexpr int kHistorySlots = 21;
constexpr int kHistoryColumns = 15;

enum HistoryColumn : int {
    kColumnMvp = 0,
    kColumnDefensivePlayer,
    kColumnRookieOfTheYear,
    kColumnPoints,
    kColumnRebounds,
    kColumnAssists,
    kColumnSteals,
    kColumnBlocks,
    kColumnChampionship,
    kColumnFinalsMvp,
    kColumnSixthMan,
    kColumnAllLeague,
    kColumnAllDefense,
    kColumnAllRookie,
};
static_assert(kColumnAllRookie < kHistoryColumns);

}  // namespace

void CSeasonAwards::WriteAwardHistory(const std::string& dataFolder, const std::string& leagueName)
{
    CFileStream file(LeagueFilePath(dataFolder, leagueName, ".sal"), CFileStream::ModeReadWrite);
    auto mark = [&](int index, int column, int figure) {
        if (index <= 0 || index >= CLeagueData::kPlayers)
            return;
        const CPlayer& p = m_league.players[index];
        if (p.GetName().empty() || p.id <= 0)
            return;  // no player, or one without a contract record to hold his history
        const int64_t record = int64_t(kHistoryRecord) * p.id;
        int first = ReadIntFieldAt(file, record + kHistoryFirstSeason, 4);
        if (first == 0)
            first = m_nSeasonYear;
        WriteIntFieldAt(file, record + kHistoryFirstSeason, first, 4);
        // A season before the stored first one (a league set up with an earlier year) goes to
        // the first slot rather than before the record.
        const int slot = std::clamp(m_nSeasonYear - first, 0, kHistorySlots - 1);
        WriteIntFieldAt(file, record + kHistoryMarks + kHistoryColumns * slot + column, figure, 1);
    };
    auto places = [&](const int(&list)[11], int column) {
        for (int place = 1; place <= kPlaces; ++place)
            mark(list[place], column, place);
    };
    auto teams = [&](const int(&table)[6][4], int column) {
        for (int position = 1; position <= kPositions; ++position)
            for (int team = 1; team <= kTeams; ++team)
                mark(table[position][team], column, team);
    };

    places(m_mvp, kColumnMvp);
    mark(m_finalsMvp, kColumnFinalsMvp, 1);
    places(m_defensivePlayer, kColumnDefensivePlayer);
    places(m_rookieOfYear, kColumnRookieOfTheYear);
    places(m_pointsLeaders, kColumnPoints);
    places(m_reboundsLeaders, kColumnRebounds);
    places(m_assistsLeaders, kColumnAssists);
    places(m_stealsLeaders, kColumnSteals);
    places(m_blocksLeaders, kColumnBlocks);
    for (int k = 1; k <= 15; ++k)
        mark(m_championRoster[k], kColumnChampionship, 1);
    places(m_sixthMan, kColumnSixthMan);
    teams(m_allLeague, kColumnAllLeague);
    teams(m_allDefense, kColumnAllDefense);
    teams(m_allRookie, kColumnAllRookie);
    file.Close();
}

int CSeasonAwards::PerGameHundredths(const CPlayer& player, int statistic)
{
    // In whole numbers, so that 4.60 a game is 460 and not the 459 of 4.6 * 100 in doubles.
    const long long games = player.season.games != 0 ? player.season.games : 1;
    return static_cast<int>(SeasonTotal(player, statistic) * 100LL / games);
}

bool CSeasonAwards::WriteSeasonAwards(const std::string& dataFolder, const std::string& leagueName)
{
    using Award = CLeagueFile::CAwardRecord;
    const std::string path = LeagueFilePath(dataFolder, leagueName, ".awa");
    auto lf = std::make_unique<CLeagueFile>();
    // A season before the file's first has no place in it: refuse before the file grows.
    const int first = lf->ReadAwardsFirstSeason(path);
    if (first != 0 && m_nSeasonYear < first)
        return false;
    lf->ExtendFile(path, 1000);

    Award record;
    record.path = path;
    record.season = m_nSeasonYear;
    auto who = [&](int index, int& id, int& team) {
        id = 0;
        team = -1;
        if (index <= 0 || index >= CLeagueData::kPlayers)
            return;
        id = m_league.players[index].id;
        team = m_league.players[index].contractTeam;
    };
    const struct {
        const int* list;
        int kind;
        int statistic;  // 0: no value
    } lists[] = {
        {m_mvp, Award::kMostValuable, 0},
        {m_sixthMan, Award::kSixthMan, 0},
        {m_defensivePlayer, Award::kDefensivePlayer, 0},
        {m_rookieOfYear, Award::kRookieOfTheYear, 0},
        {m_pointsLeaders, Award::kPointsLeader, kPoints},
        {m_reboundsLeaders, Award::kReboundsLeader, kRebounds},
        {m_assistsLeaders, Award::kAssistsLeader, kAssists},
        {m_stealsLeaders, Award::kStealsLeader, kSteals},
        {m_blocksLeaders, Award::kBlocksLeader, kBlocks},
    };
    for (const auto& l : lists)
        for (int place = 1; place <= kPlaces; ++place) {
            const int index = l.list[place];
            who(index, record.ids[l.kind][place], record.teams[l.kind][place]);
            if (l.statistic != 0 && index > 0 && index < CLeagueData::kPlayers)
                record.values[l.kind][place] = PerGameHundredths(m_league.players[index], l.statistic);
        }
    who(m_finalsMvp, record.finalsMvpId, record.finalsMvpTeam);
    record.finals[1] = m_nChampion;
    record.finals[2] = m_nRunnerUp;
    record.finals[3] = m_nChampionWins;
    record.finals[4] = m_nRunnerUpWins;
    lf->WriteAwards(record);
    return true;
}
