// Writes the demo league that run.sh installs into a new data folder: the league header, the
// schedule, the rosters and the franchise file of a 28-team career league of fictional players.
// The league load generates every other file the first time the game opens the league.
//
//     make_demo_league [output folder [name list folder]]      (defaults: data/demo and data)
//
// The generator is seeded with a fixed value, so the files come out the same on every run as
// long as the program's own generators (names, ratings, franchises) stay the same.
#include "draft/DraftClass.h"
#include "files/LeagueFile.h"
#include "files/LeagueLine.h"
#include "model/LeagueLimits.h"
#include "model/Random.h"
#include "model/Rounding.h"
#include "model/Team.h"
#include "offseason/NamePools.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "season/AutoScheduler.h"
#include "season/LeagueHeader.h"
#include "season/ScheduleFile.h"
#include "transactions/FrontOffice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSeed = 20260101;
constexpr const char* kLeague = "demo";
constexpr int kYear = 2026;

constexpr int kTeams = 28;
constexpr int kDivisions = 4;
constexpr int kKeptPlayers = 14;           // the roster file keeps 14 players a team
constexpr int kDraftPool = kLastRostered;  // players generated: the new-league draft takes up to 480
constexpr int kSeasonGames = 82;

const char* const kPositionText[6] = {"", "PG", "SG", "SF", "PF", " C"};
const char* const kNameLists = "fnames.txt and lnames.txt";

// ---- The league's structure ---------------------------------------------------------------

struct TeamDef {
    const char* city;
    const char* nickname;
    const char* arena;
};

const char* const kConferences[2] = {"Eastern", "Western"};
const char* const kDivisionNames[kDivisions] = {"Harbor", "Heartland", "Frontier", "Coastal"};

// Seven teams a division, divisions 1 and 2 in the Eastern conference; each division's teams
// in alphabetical order, as the league set-up lists them.
const TeamDef kTeamDefs[kTeams] = {
    {"Bellmoor", "Lanterns", "Harborlight Pavilion"},
    {"Corvane", "Harriers", "Corvane Fieldhouse"},
    {"Dunmere", "Anchors", "Quayside Arena"},
    {"Greyhaven", "Gulls", "Gullrock Coliseum"},
    {"Port Allory", "Navigators", "Compass Center"},
    {"Saltcombe", "Sea Lions", "Tidewater Hall"},
    {"Wexford Bay", "Herons", "Bayfront Gardens"},

    {"Ashford", "Forgers", "Foundry Dome"},
    {"Millbrook", "Threshers", "Granary Court"},
    {"Oakhurst", "Foresters", "Timberline Arena"},
    {"Ridgeway", "Millwrights", "Millrace Center"},
    {"Stonebridge", "Meteors", "Starfall Arena"},
    {"Tallis Falls", "Kestrels", "Cascade Pavilion"},
    {"Varrow City", "Ironmen", "Ironworks Hall"},

    {"Cinder Flats", "Prospectors", "Goldvein Arena"},
    {"Dry Creek", "Wranglers", "Corral Fieldhouse"},
    {"Fort Halden", "Pronghorns", "Stockade Center"},
    {"Red Mesa", "Copperheads", "Canyon Coliseum"},
    {"Silver Gulch", "Drifters", "Lodestone Arena"},
    {"Tamsin Ridge", "Stormriders", "Windcrest Center"},
    {"Yarrow Plains", "Jackals", "Prairie Dome"},

    {"Alder Point", "Breakers", "Surfline Arena"},
    {"Calloway", "Surfriders", "Boardwalk Pavilion"},
    {"Marisol Bay", "Sandpipers", "Driftwood Center"},
    {"Northcliff", "Albatross", "Seacliff Coliseum"},
    {"Pelham Sound", "Voyagers", "Harbormaster Hall"},
    {"San Orlo", "Skylarks", "Sunset Gardens"},
    {"Westhaven", "Owls", "Lighthouse Arena"},
};

constexpr int kTeamsPerDivision = kTeams / kDivisions;

std::string TeamName(int index) { return std::string(kTeamDefs[index].city) + " " + kTeamDefs[index].nickname; }
int DivisionOf(int index) { return index / kTeamsPerDivision; }  // 0..3
int ConferenceOf(int index) { return DivisionOf(index) / 2; }    // 0..1

CLeagueHeader BuildHeader()
{
    CLeagueHeader h;
    h.structure.qualifier = "8 teams per conference";
    for (std::string& format : h.structure.roundFormat)
        format = "4 of 7";
    for (int c = 0; c < 2; ++c)
        h.structure.conference[c] = kConferences[c];
    for (int d = 0; d < kDivisions; ++d)
        h.structure.division[d] = kDivisionNames[d];
    h.teamCount = kTeams;
    for (int i = 0; i < kTeams; ++i) {
        // Every team is coached by the computer, so Auto Play runs the whole season.
        h.teams[i].name = TeamName(i);
        h.teams[i].controller = "Computer";
        h.teams[i].conference = kConferences[ConferenceOf(i)];
        h.teams[i].division = kDivisionNames[DivisionOf(i)];
    }
    h.year = kYear;
    h.careerLeague = 1;
    h.trading = 1;
    // Random injuries keep every player's risk in a narrow band, so that no team piles up
    // injuries until it cannot field five.
    h.injuries = 2;
    return h;
}

// ---- Model players -------------------------------------------------------------------------

// Fictional players are modelled on the players of an existing league. The demo has none, so
// a first generation of model players is drawn from these per-position lines (per 36 minutes:
// two-point tries and percentage, three-point tries and percentage, free throws, rebounds,
// assists, steals, turnovers, blocks, fouls), each model a little off the line.
struct PositionLine {
    double twoA, twoPct, threeA, threePct, ftA, ftPct, orb, drb, ast, stl, to, blk, pf;
};
const PositionLine kPositionLines[6] = {
    {},
    {8.0, 0.465, 4.6, 0.355, 3.4, 0.81, 0.6, 3.1, 7.4, 1.5, 2.8, 0.2, 2.7},   // PG
    {9.6, 0.470, 4.8, 0.360, 3.8, 0.80, 0.8, 3.6, 3.4, 1.2, 2.0, 0.4, 2.9},   // SG
    {9.8, 0.480, 3.4, 0.350, 4.2, 0.76, 1.6, 5.0, 2.8, 1.1, 2.0, 0.7, 3.2},   // SF
    {10.4, 0.490, 1.2, 0.310, 4.6, 0.72, 2.8, 6.6, 2.2, 0.9, 2.1, 1.1, 3.7},  // PF
    {10.0, 0.515, 0.3, 0.200, 5.0, 0.65, 3.4, 7.6, 1.8, 0.7, 2.3, 2.0, 4.1},  // C
};
constexpr int kModelsPerPosition = 60;

// A factor around 1: 1 - spread .. 1 + spread.
double Around(double spread) { return 1 - spread + RandomReal(2 * spread); }

int Whole(double x)
{
    if (!(x == x))
        return 0;
    if (x >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (x <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

CPlayer ModelPlayer(int position, int number)
{
    const PositionLine& line = kPositionLines[position];
    CPlayer p;
    p.fullName = "Model " + std::to_string(number);
    p.position = kPositionText[position];
    p.age = 27;
    // Most players miss a few games, some miss many: the games a player missed are what his
    // injury risk is judged by.
    p.games = kSeasonGames - Whole(std::pow(RandomReal(1.0), 3) * 40);
    const double mpg = 16 + RandomReal(22);  // 16..38 minutes a game
    const double g = p.games * mpg / 36;     // the season in units of 36 minutes
    const double quality = Around(0.2);      // better shooters tend to do the rest better too
    const double twoA = line.twoA * Around(0.3) * g;
    const double threeA = line.threeA * Around(0.45) * g;
    const double ftA = line.ftA * Around(0.35) * g;
    const double twoM = twoA * std::min(0.60, line.twoPct * Around(0.06) * (0.9 + 0.1 * quality));
    const double threeM = threeA * std::min(0.45, line.threePct * Around(0.1));
    const double ftM = ftA * std::min(0.92, line.ftPct * Around(0.08));
    p.minutes = Whole(p.games * mpg);
    p.fieldGoalsMade = Whole(twoM + threeM);
    p.fieldGoalsAttempted = Whole(twoA + threeA);
    p.threesMade = Whole(threeM);
    p.threesAttempted = Whole(threeA);
    p.freeThrowsMade = Whole(ftM);
    p.freeThrowsAttempted = Whole(ftA);
    p.offensiveRebounds = Whole(line.orb * Around(0.35) * quality * g);
    p.rebounds = p.offensiveRebounds + Whole(line.drb * Around(0.3) * quality * g);
    p.assists = Whole(line.ast * Around(0.35) * quality * g);
    p.steals = Whole(line.stl * Around(0.3) * g);
    p.turnovers = Whole(line.to * Around(0.25) * g);
    p.blocks = Whole(line.blk * Around(0.45) * g);
    p.fouls = Whole(line.pf * Around(0.2) * g);
    return p;
}

// ---- Fictional players ---------------------------------------------------------------------

double Pct(double made, double attempted) { return attempted > 0 ? made / attempted : 0; }
double PerMinute(const CPlayer& t, int total) { return t.minutes > 0 ? static_cast<double>(total) / t.minutes : 0; }

int RatingFrom(double figure)
{
    const int r = RoundHalfDown(figure) + RandomInt(3) - 3;
    return std::clamp(r, 1, 9);
}

int ClutchLike() { return RandomInt(8) == 1 ? RandomInt(3) : 2; }

// One player generated as the program generates the fictional players of a new league: a
// position, ten models of that position (one per group of statistics), an age from 22 to 32
// and a skill factor that peaks at 28; his minutes follow from the value of his line, his
// ratings from his statistics. False when his two-point makes come out at one a game or less
// (the caller then generates the place again).
bool GenerateFictionalPlayer(CLeagueFile& lf, const std::vector<CPlayer>& pool, int models, int mostGames,
                             const std::set<std::string>& takenNames, CPlayer& out)
{
    // Names are unique in the demo and fit the 16 characters of the roster line.
    std::string name;
    for (int tries = 0;; ++tries) {
        name = DrawPersonName(lf.m_strFirstNames, lf.m_strLastNames, false, kNameLists);
        if (name.size() <= 16 && !takenNames.count(name))
            break;
        if (tries > 100000)
            throw std::runtime_error("the name lists give too few short names");
    }
    const int position = RandomInt(5);
    const CPlayer* T[10];
    for (const CPlayer*& t : T) {
        const int r = lf.PickPlayerOfPosition(position, models, pool.data());
        if (r < 1)
            throw std::runtime_error("no model player of a position");
        t = &pool[r];
    }

    const int a = 21 + RandomInt(11);
    const int h = a <= 28 ? a : 56 - a;
    const double l = 0.7 + 0.05 * (h - 20);
    double m;
    if (l < 1) {
        const double w = 2 * (1 - l);
        m = RandomReal(w) + 1 - w;
    } else {
        const double w = 2 * (l - 1);
        m = RandomReal(w) + 1;
    }
    const double B = m;
    const double B2 = 1 - (1 - m) * 0.5;

    const int g = Whole(static_cast<double>(T[0]->games) / mostGames * kSeasonGames);
    const double m0 = static_cast<double>(T[0]->minutes) / (g > 0 ? g : 1);

    double twoM = PerMinute(*T[1], T[1]->fieldGoalsMade - T[1]->threesMade) * m0 * B;
    double twoA = PerMinute(*T[1], T[1]->fieldGoalsAttempted - T[1]->threesAttempted) * m0 * B;
    double threeM = PerMinute(*T[2], T[2]->threesMade) * m0 * B;
    double threeA = PerMinute(*T[2], T[2]->threesAttempted) * m0 * B;
    double ftM = PerMinute(*T[3], T[3]->freeThrowsMade) * m0 * B;
    double ftA = PerMinute(*T[3], T[3]->freeThrowsAttempted) * m0 * B;
    double orb = PerMinute(*T[4], T[4]->offensiveRebounds) * m0 * B;
    double drb = PerMinute(*T[4], T[4]->rebounds - T[4]->offensiveRebounds) * m0 * B;
    double ast = PerMinute(*T[5], T[5]->assists) * m0 * B;
    double stl = PerMinute(*T[6], T[6]->steals) * m0 * B2;
    double to = PerMinute(*T[7], T[7]->turnovers) * m0 * (2 - B);
    double blk = PerMinute(*T[8], T[8]->blocks) * m0 * B2;
    double pf = PerMinute(*T[9], T[9]->fouls) * m0;

    if (ftA > twoA) {
        ftM *= twoA / ftA;
        ftA = twoA;
    }
    const double v = ComputePlayerValue(g, m0, twoM, twoA, threeM, threeA, ftM, ftA, orb, drb, ast, stl, to, blk);
    double mpg = RandomInt(11) + 3 * v - 12;
    if (mpg > 40)
        mpg = 40 + RandomReal(2.0);
    if (mpg <= 2)
        mpg = 2;

    double twoPct = Pct(twoM, twoA) * B2 * 0.99;
    double ftPct = Pct(ftM, ftA) * B2;
    double threePct = Pct(threeM, threeA) * B2;

    const double scale = mpg / m0;
    for (double* figure : {&twoA, &threeA, &ftA, &orb, &drb, &ast, &stl, &to, &blk, &pf})
        *figure *= scale;
    if (twoPct > 5.0 / 9.0)
        twoPct = (500 + RandomInt(75)) / 1000.0;
    twoM = twoPct * twoA;
    if (ftPct > 8.0 / 9.0)
        ftPct = (825 + RandomInt(100)) / 1000.0;
    ftM = ftPct * ftA;
    if (threePct > 4.0 / 9.0)
        threePct = (325 + RandomInt(100)) / 1000.0;
    threeM = threePct * threeA;

    if (pf > 4.0)
        pf = 4.0 + RandomReal(0.5);
    if (to > 0 && ast > 0 && ast / to > 3.0)
        to = ast / (3.0 + RandomReal(1.0));
    const double inside = orb + twoA;
    if (inside > 0 && ftA / inside < 1.0 / 6.0) {
        const double pct = Pct(ftM, ftA);
        ftA = (1.0 / 6.0 + RandomReal(1.0 / 30.0)) * inside;
        ftM = pct * ftA;
    }

    CPlayer p;
    p.fullName = name;
    p.position = kPositionText[position];
    p.age = a;
    p.games = g;
    p.minutes = Whole(g * mpg);
    p.fieldGoalsMade = Whole(g * (twoM + threeM));
    p.fieldGoalsAttempted = Whole(g * (twoA + threeA));
    p.freeThrowsMade = Whole(g * ftM);
    p.freeThrowsAttempted = Whole(g * ftA);
    p.threesMade = Whole(g * threeM);
    p.threesAttempted = Whole(g * threeA);
    p.offensiveRebounds = Whole(g * orb);
    p.rebounds = Whole(g * (orb + drb));
    p.assists = Whole(g * ast);
    p.steals = Whole(g * stl);
    p.turnovers = Whole(g * to);
    p.blocks = blk == 0 ? (RandomReal(1.0) < 0.5 ? 1 : 0) : Whole(g * blk);
    p.fouls = Whole(g * pf);
    p.steals = std::max(p.steals, Whole(p.minutes * 0.01));

    p.CalcAllDerivedRatings();
    p.outsideOffense = RatingFrom(p.baseDerived[kDerivedOutsideOffense]);
    p.outsideDefense = RatingFrom(p.baseDerived[kDerivedOutsideDefense]);
    p.drivingOffense = RatingFrom(p.baseDerived[kDerivedDrivingOffense]);
    p.drivingDefense = RatingFrom(p.baseDerived[kDerivedDrivingDefense]);
    p.postOffense = RatingFrom(p.baseDerived[kDerivedPostOffense]);
    p.postDefense = RatingFrom(p.baseDerived[kDerivedPostDefense]);
    p.transitionOffense = RatingFrom(p.baseDerived[kDerivedTransitionOffense]);
    p.transitionDefense = RatingFrom(p.baseDerived[kDerivedTransitionDefense]);
    p.clutch = ClutchLike();
    p.consistency = ClutchLike();
    p.rosterExtra3 = 50;
    p.depthPG = p.depthSG = p.depthSF = p.depthPF = p.depthC = 0;
    out = p;
    return twoM > 1.0;
}

// The values the roster reader gives a player, which the draft ranks by.
void ComputeValues(CPlayer& p)
{
    p.CalcAllDerivedRatings();
    p.CalcStatValue(2);
    p.CalcValuePerGame(p.injuryGames);
    p.CalcAgeAdjustedValue();
}

// Players 1..kDraftPool. The models fill the first places of the pool and every generated
// player replaces the entry of his number, so later players are modelled partly on earlier
// ones.
std::vector<CPlayer> GeneratePlayers(CLeagueFile& lf)
{
    std::vector<CPlayer> pool(kDraftPool + 1);
    int models = 0;
    for (int position = 1; position <= 5; ++position)
        for (int k = 0; k < kModelsPerPosition; ++k) {
            ++models;
            pool[models] = ModelPlayer(position, models);
        }
    int mostGames = 0;
    for (int i = 1; i <= models; ++i)
        mostGames = std::max(mostGames, pool[i].games);

    std::set<std::string> names;
    for (int s = 1; s <= kDraftPool;) {
        CPlayer p;
        int tries = 0;
        while (!GenerateFictionalPlayer(lf, pool, models, mostGames, names, p)) {
            pool[s] = p;  // a rejected player stays in place (and may model the retry)
            if (++tries > 1000)
                throw std::runtime_error("the model players give no acceptable player");
        }
        names.insert(p.fullName);
        p.id = s;
        ComputeValues(p);
        pool[s] = p;
        ++s;
    }
    return pool;
}

// ---- The league draft ----------------------------------------------------------------------

// Deals the pool out as the computer general managers draft a new league: a serpentine draft
// of 14 rounds in a random order; each team first takes a starter at every position, then a
// backup at every position (slots drawn at random), then the best players left; always the
// most valuable player (age-adjusted, a career league) who fits. Returns the rosters
// [team][slot 1..14] and the undrafted players, best first.
struct DraftResult {
    std::vector<std::vector<CPlayer>> rosters;
    std::vector<CPlayer> freeAgents;
};

DraftResult DraftLeague(const std::vector<CPlayer>& pool)
{
    // The board, best first; equal values: the later pool entry first.
    std::vector<int> board;
    for (int i = 1; i < static_cast<int>(pool.size()); ++i)
        board.push_back(i);
    std::stable_sort(board.begin(), board.end(), [&](int a, int b) {
        const double va = pool[a].GetValue(1), vb = pool[b].GetValue(1);
        return va != vb ? va > vb : a > b;
    });
    std::vector<bool> drafted(pool.size(), false);

    std::vector<int> order;
    std::vector<bool> placed(kTeams, false);
    for (int k = 0; k < kTeams; ++k) {
        int r;
        do
            r = RandomInt(kTeams) - 1;
        while (placed[r]);
        placed[r] = true;
        order.push_back(r);
    }

    std::vector<std::vector<int>> slots(kTeams, std::vector<int>(kKeptPlayers + 1, 0));
    for (int round = 1; round <= kKeptPlayers; ++round) {
        for (int pick = 0; pick < kTeams; ++pick) {
            const int team = order[round % 2 == 1 ? pick : kTeams - 1 - pick];
            std::vector<int>& roster = slots[team];
            int slot = 0;
            auto anyEmpty = [&](int first) {
                for (int s = first; s < first + 5; ++s)
                    if (roster[s] == 0)
                        return true;
                return false;
            };
            if (anyEmpty(1)) {
                do
                    slot = RandomInt(5);
                while (roster[slot] != 0);
            } else if (anyEmpty(6)) {
                do
                    slot = RandomInt(5) + 5;
                while (roster[slot] != 0);
            } else {
                for (slot = 11; roster[slot] != 0; ++slot) {
                }
            }
            const char* wanted = slot <= 10 ? kPositionText[slot <= 5 ? slot : slot - 5] : nullptr;
            int choice = 0;
            for (int i : board)
                if (!drafted[i] && (!wanted || pool[i].position == wanted)) {
                    choice = i;
                    break;
                }
            // A position that has run out: the best player left of any position.
            if (choice == 0)
                for (int i : board)
                    if (!drafted[i]) {
                        choice = i;
                        break;
                    }
            if (choice == 0)
                throw std::runtime_error("the pool ran out during the draft");
            drafted[choice] = true;
            roster[slot] = choice;
        }
    }

    DraftResult result;
    result.rosters.assign(kTeams, std::vector<CPlayer>(kKeptPlayers + 1));
    for (int t = 0; t < kTeams; ++t)
        for (int s = 1; s <= kKeptPlayers; ++s)
            result.rosters[t][s] = pool[slots[t][s]];
    for (int i : board)
        if (!drafted[i] && static_cast<int>(result.freeAgents.size()) < kStoredFreeAgents)
            result.freeAgents.push_back(pool[i]);
    return result;
}

// ---- Roster file ---------------------------------------------------------------------------

void WriteRosterFile(const std::string& path, const DraftResult& draft)
{
    auto lf = std::make_unique<CLeagueFile>();
    CLeagueData& league = lf->m_League;
    // Ids run through the teams, then the free agents, as after the new-league draft.
    int id = 0;
    for (int t = 0; t < kTeams; ++t) {
        lf->m_strTeamNames[t] = TeamName(t);
        for (int s = 1; s <= kKeptPlayers; ++s) {
            CPlayer p = draft.rosters[t][s];
            p.id = ++id;
            p.contractOwnerTeam = t + 1;
            p.active = 1;
            league.players[t * kRosterPlaces + s] = p;
        }
    }
    for (size_t k = 0; k < draft.freeAgents.size(); ++k) {
        CPlayer p = draft.freeAgents[k];
        p.id = ++id;
        p.contractOwnerTeam = 0;
        league.players[kFirstFreeAgent + k] = p;
    }

    lf->CreateBlankFile(path, 144000);
    lf->WriteRosters(path);
    lf->WriteInitialRosters(path);
    const CLeagueLine line = LeagueLineOf(league);
    WriteLeagueLine(path, kLeagueLineAt, line);
    WriteLeagueLine(path, kInitialLeagueLineAt, line);
}

// ---- Franchise file ------------------------------------------------------------------------

// The franchises as the league load generates them for a new league, with the demo's own city
// and arena names instead of "City n" and "Arena n".
void WriteFranchiseFile(const std::string& path)
{
    auto lf = std::make_unique<CLeagueFile>();
    const CFrontOffice frontOffice;
    for (int t = 0; t < 100; ++t) {
        CTeam team;
        team.GenerateFranchise(frontOffice);
        if (t < kTeams) {
            team.cityName = kTeamDefs[t].city;
            team.arenaName = kTeamDefs[t].arena;
        }
        lf->m_League.teams[t] = team;
    }
    lf->CreateBlankFile(path, 110000);
    lf->WriteFranchises(path);
}

// ---- Schedule ------------------------------------------------------------------------------

// The season as the Auto Scheduler makes it with its standard choices (4 games against each
// division rival, 2 against each other team of the conference and of the other conference, 82
// in all), from the start date.
void WriteScheduleFile(const std::string& path, const CLeagueHeader& header, int startMonth, int startDay)
{
    CAutoScheduler scheduler(header);
    bool made = false;
    for (int attempt = 0; attempt < 20 && !made; ++attempt)
        made = scheduler.Generate(CAutoScheduler::Settings{}, startMonth, startDay);
    if (!made)
        throw std::runtime_error("no schedule could be made");
    CreateBlankSchedule(path);
    WriteSeasonGrid(path, EncodeSeasonGrid([&](int m, int d, int s) { return scheduler.Game(m, d, s); },
                                           [](int, int, int) { return 0; }));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string out = argc > 1 ? argv[1] : "data/demo";
    const std::string lists = argc > 2 ? argv[2] : "data";
    try {
        std::filesystem::create_directories(out);
        auto path = [&](const char* ext) { return LeagueFilePath(out, kLeague, ext); };
        SeedRandom(kSeed);

        const CLeagueHeader header = BuildHeader();
        WriteLeagueHeaderFile(path(".lge"), header);
        // The season starts on October 15th and ends in March.
        WriteScheduleFile(path(".sch"), header, 0, 14);

        auto names = std::make_unique<CLeagueFile>();
        names->LoadNameLists(NormalizeDataFolder(lists) + "fnames.txt", NormalizeDataFolder(lists) + "lnames.txt");
        CheckNamePools(names->m_strFirstNames, names->m_strLastNames, false, kNameLists);
        const std::vector<CPlayer> pool = GeneratePlayers(*names);
        WriteRosterFile(path(".dta"), DraftLeague(pool));

        WriteFranchiseFile(path(".frn"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_demo_league: %s\n", e.what());
        return 1;
    }
    std::printf("Wrote the %s league to %s\n", kLeague, out.c_str());
    return 0;
}
