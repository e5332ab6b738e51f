// Writes the demo league that run.sh installs into a new data folder: the league header, the
// schedule, the rosters and the franchise file of a 28-team career league of fictional players.
// The league load generates every other file the first time the game opens the league.
//
//     make_demo_league [output folder [name list folder]]      (defaults: data/demo and data)
//
// The generator is seeded with a fixed value, so the files come out the same on every run as
// long as the program's own generators (names, ratings, franchises) stay the same.
#include "draft/LeagueDraft.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "files/LeagueLine.h"
#include "files/ScheduleFile.h"
#include "model/LeagueLimits.h"
#include "model/Random.h"
#include "model/Rounding.h"
#include "model/Team.h"
#include "model/TeamController.h"
#include "offseason/NamePools.h"
#include "offseason/TrainingCamp.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "season/AutoScheduler.h"
#include "transactions/FrontOffice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSeed = 20260101;
constexpr const char* kLeague = "demo";
constexpr int kYear = 2026;

constexpr int kTeams = 28;
constexpr int kDivisions = 4;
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
        h.teams[i].controller = ControllerText(TeamController::Computer);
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

// ---- Rosters -------------------------------------------------------------------------------

// The rosters as Game/Create/Draft makes a league of fictional players: the models stand in for
// the league that was open, the fictional players are generated from them and written to the
// roster file, read back as the reload reads them, and dealt out in the league draft, every
// team drafting for itself in a random serpentine order; then each team gets its depth chart.
void WriteRosterFile(const std::string& path, const CLeagueHeader& header, const std::string& lists)
{
    auto lf = std::make_unique<CLeagueFile>();
    lf->LoadNameLists(NormalizeDataFolder(lists) + "fnames.txt", NormalizeDataFolder(lists) + "lnames.txt");
    CheckNamePools(lf->m_strFirstNames, lf->m_strLastNames, false, kNameLists);
    CLeagueData& league = lf->m_League;
    int models = 0;
    for (int position = 1; position <= 5; ++position)
        for (int k = 0; k < kModelsPerPosition; ++k) {
            ++models;
            league.players[models] = ModelPlayer(position, models);
        }
    league.ComputePositionAverages();
    if (!lf->CreateFictionalPlayers())
        throw std::runtime_error("the model players give no fictional players");
    // The models are no players of the demo: the places the generation passes over stay empty.
    for (int s = kRosterPlaces; s <= kLastFreeAgent; s += kRosterPlaces)
        league.players[s] = CPlayer();

    std::string names[kTeamTableSize];
    TeamController controllers[kTeamTableSize] = {};
    for (int t = 0; t < header.teamCount; ++t) {
        names[t] = lf->m_strTeamNames[t] = header.teams[t].name;
        controllers[t] = ControllerFromText(header.teams[t].controller);
    }
    lf->CreateBlankFile(path, 144000);
    lf->WriteRosters(path);
    // The league line a league commit leaves, whose rate maxima the draft keeps.
    const CLeagueLine line = LeagueLineOf(league);
    WriteLeagueLine(path, kLeagueLineAt, line);
    WriteLeagueLine(path, kInitialLeagueLineAt, line);

    auto loaded = std::make_unique<CLeagueFile>();
    loaded->ReadRosters(path, 0);
    CLeagueDraft draft;
    draft.Start(names, controllers, CLeagueDraft::PoolOf(loaded->m_League), header.careerLeague);
    draft.RandomOrder();
    while (!draft.Finished())
        draft.Draft();
    draft.Save(path, loaded->m_League);

    // The depth charts training camp gives a team, so that the league starts as one of the
    // program's own seasons does.
    CLeagueData& drafted = loaded->m_League;
    drafted.ComputePositionAverages();
    for (int t = 0; t < header.teamCount; ++t) {
        SetDepthChart(std::span<CPlayer>(&drafted.players[t * kRosterPlaces + 1], kRosterPlaces),
                      drafted.avgValuePerGame[0]);
        loaded->m_strTeamNames[t] = names[t];
    }
    loaded->WriteRosters(path);
    loaded->WriteInitialRosters(path);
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

        WriteRosterFile(path(".dta"), header, lists);

        WriteFranchiseFile(path(".frn"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_demo_league: %s\n", e.what());
        return 1;
    }
    std::printf("Wrote the %s league to %s\n", kLeague, out.c_str());
    return 0;
}
