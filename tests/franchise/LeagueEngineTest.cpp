#include "model/LeagueEngine.h"
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Raw draws in order; once the script is used up, every draw is `rest`.
class Draws : public IRandomSource {
public:
    explicit Draws(std::vector<int> script, int rest = 16384) : m_script(std::move(script)), m_rest(rest)
    {
        SetRandomSource(this);
    }
    ~Draws() override { SetRandomSource(nullptr); }
    int Next() override
    {
        ++m_used;
        return m_used <= m_script.size() ? m_script[m_used - 1] : m_rest;
    }
    size_t Used() const { return m_used; }

private:
    std::vector<int> m_script;
    int m_rest;
    size_t m_used = 0;
};

constexpr int kHalf = 16384;
constexpr int kTop = 32767;

// A small league in a temporary data folder: ten teams of named players and a few free agents.
struct FixtureLeague {
    TempDir dir;
    std::unique_ptr<CLeagueEngine> engine = std::make_unique<CLeagueEngine>();

    FixtureLeague()
    {
        engine->dataFolder = dir.Path();
        engine->leagueName = "fixture";
        engine->teamCount = 10;
        CPlayer* players = engine->league.players.get();
        for (int n = 1; n <= 150; ++n) {
            players[n].fullName = "Player " + std::to_string(n);
            players[n].id = 1000 + n;
            players[n].age = 19 + n % 17;
            players[n].valuePerGame = (n % 9) * 2.5;
        }
        for (int n = 481; n <= 490; ++n) {
            players[n].fullName = "Free " + std::to_string(n);
            players[n].id = 2000 + n;
            players[n].age = 27;
        }
    }
    std::string File(const char* ext) const { return dir.File(std::string("fixture") + ext); }
};

void MakeCity(CTeam& t, const char* name, int rating)
{
    t.teamName = name;
    t.fanSupport = t.economy = t.politicalSupport = t.interest = rating;
    t.population = t.costOfLiving = t.competition = rating;
}

// A league of one club, "Club" (arena value 200), and a free city in slot 5 named `name`
// (ratio 21 / 12) that the club may look at.
std::unique_ptr<CLeagueEngine> AClubAndAFreeCity(const std::string& name)
{
    auto engine = std::make_unique<CLeagueEngine>();
    engine->teamCount = 1;
    CTeam* teams = engine->league.teams.get();
    for (int i = 0; i < 100; ++i)
        teams[i].proposalTarget = -1;
    MakeCity(teams[0], "Club", 4);
    teams[0].arenaValue = 200;
    teams[5].politicalSupport = teams[5].economy = teams[5].fanSupport = 7;
    teams[5].cityName = name;
    return engine;
}

}  // namespace

TEST(InitContracts, LeavesALeagueWithBothFilesAlone)
{
    FixtureLeague fx;
    WriteWholeFile(fx.File(".msc"), std::string(300000, ' '));
    WriteWholeFile(fx.File(".sal"), std::string(600000, ' '));
    Draws draws({});
    EXPECT_FALSE(fx.engine->InitContracts(1.0));
    EXPECT_EQ(draws.Used(), 0u);
    const CPlayer& p = fx.engine->league.players[1];
    EXPECT_EQ(p.contractYear, 0);
    EXPECT_EQ(p.yearsPro, 0);
    EXPECT_EQ(p.factorCoach, 3);
}

TEST(InitContracts, ExactContractsOnSteadyDraws)
{
    FixtureLeague fx;
    WriteWholeFile(fx.File(".msc"), std::string(300000, ' '));  // .sal missing: it acts
    CPlayer* players = fx.engine->league.players.get();
    // A 30-year-old worth 10 a game: 8 years in the league, a 4-year contract in its third year.
    players[1].age = 30;
    players[1].valuePerGame = 10;
    // A 19-year-old star: one year in the league, held to the rookie scale.
    players[2].age = 19;
    players[2].valuePerGame = 50;
    Draws draws({});
    EXPECT_TRUE(fx.engine->InitContracts(1.0));

    const CPlayer& veteran = players[1];
    EXPECT_EQ(veteran.yearsPro, 8);
    EXPECT_EQ(veteran.birdYears, 5);
    EXPECT_EQ(veteran.projectedSkill, 3);
    EXPECT_EQ(veteran.contractYears, 4);
    EXPECT_EQ(veteran.contractYear, 3);
    // Base 989.8 capped at 966; a capped player's raise is always 10%.
    EXPECT_EQ(veteran.salary[1], 0);
    EXPECT_EQ(veteran.salary[2], 0);
    EXPECT_EQ(veteran.salary[3], 1062);
    EXPECT_EQ(veteran.salary[4], 1168);
    EXPECT_EQ(veteran.contractTotal, 1062 + 1168);
    EXPECT_EQ(veteran.currentSalary, 1062);
    EXPECT_FALSE(veteran.contractEnds);
    EXPECT_EQ(veteran.contractRecord, 1001);
    EXPECT_EQ(veteran.contractTeam, 0);
    EXPECT_EQ(veteran.previousTeam, 0);

    const CPlayer& rookie = players[2];
    EXPECT_EQ(rookie.yearsPro, 1);
    EXPECT_EQ(rookie.contractYears, 3);
    EXPECT_EQ(rookie.contractYear, 1);
    EXPECT_EQ(rookie.salary[1], 324);  // 295 raised once
    EXPECT_EQ(rookie.salary[2], 356);
    EXPECT_EQ(rookie.salary[3], 391);
    EXPECT_EQ(rookie.salary[4], 0);

    EXPECT_EQ(players[16].contractTeam, 1);
    EXPECT_TRUE(players[481].contractEnds);
    EXPECT_EQ(players[481].contractRecord, 2481);
    EXPECT_EQ(players[481].contractYear, 0);
}

TEST(InitContracts, EveryRosteredPlayerGetsAValidContract)
{
    FixtureLeague fx;  // neither file exists
    SeedRandom(77);
    ASSERT_TRUE(fx.engine->InitContracts(1.0));
    const CPlayer* players = fx.engine->league.players.get();
    for (int n = 1; n <= 480; ++n) {
        const CPlayer& p = players[n];
        SCOPED_TRACE(n);
        EXPECT_GE(p.yearsPro, 1);
        if (p.age == 19) {
            EXPECT_EQ(p.yearsPro, 1);
        }
        EXPECT_GE(p.contractYear, 1);
        EXPECT_LE(p.contractYear, p.contractYears);
        EXPECT_LE(p.contractYears, 6);
        int total = 0;
        for (int j = 1; j <= 6; ++j) {
            if (j < p.contractYear || j > p.contractYears)
                EXPECT_EQ(p.salary[j], 0);
            else
                EXPECT_GE(p.salary[j], CPlayer::MinimumSalary(p.yearsPro));
            total += p.salary[j];
        }
        EXPECT_EQ(p.contractTotal, total);
        EXPECT_EQ(p.contractEnds, p.contractYear == p.contractYears);
        EXPECT_EQ(p.contractTeam, (n - 1) / 15);
        EXPECT_EQ(p.contractRecord, p.id);
        for (int f : {p.factorCoach, p.factorSecurity, p.factorLoyalty, p.factorWinning, p.factorPlayingTime,
                      p.factorTradition}) {
            EXPECT_GE(f, 1);
            EXPECT_LE(f, 5);
        }
        if (p.yearsPro == 1) {
            EXPECT_EQ(p.contractYears, 3);
            EXPECT_EQ(p.contractYear, 1);
            EXPECT_LE(p.salary[1], 324);
        }
    }
}

TEST(InitContracts, GeneratedContractsSurviveTheLeagueFiles)
{
    // The league load's path for a league without .msc and .sal: generate, write the off-court
    // ratings, read them back keeping the generated groups, build the contract file, read it.
    FixtureLeague fx;
    SeedRandom(5);
    ASSERT_TRUE(fx.engine->InitContracts(1.0));
    auto lf = std::make_unique<CLeagueFile>();
    for (int n = 0; n <= 580; ++n)
        lf->m_League.players[n] = fx.engine->league.players[n];
    lf->CreateBlankFile(fx.File(".msc"), 300000);
    lf->WriteContractRatings(fx.File(".msc"));
    lf->CreateBlankFile(fx.File(".sal"), 600000);
    lf->ReadContractRatings(fx.File(".msc"), true);
    lf->WriteContracts(fx.File(".sal"), 1.0);
    lf->ReadContracts(fx.File(".sal"), false);

    for (int n = 1; n <= 490; ++n) {
        const CPlayer& made = fx.engine->league.players[n];
        const CPlayer& read = lf->m_League.players[n];
        if (made.fullName.empty())
            continue;
        SCOPED_TRACE(n);
        EXPECT_EQ(read.yearsPro, made.yearsPro);
        EXPECT_EQ(read.birdYears, made.birdYears);
        EXPECT_EQ(read.contractYear, made.contractYear);
        EXPECT_EQ(read.contractYears, made.contractYears);
        for (int j = 0; j <= 6; ++j)
            EXPECT_EQ(read.salary[j], made.salary[j]) << j;
        EXPECT_EQ(read.contractTotal, made.contractTotal);
        EXPECT_EQ(read.currentSalary, made.currentSalary);
        EXPECT_EQ(read.factorSecurity, made.factorSecurity);
    }
    // Both files now exist: a second run changes nothing.
    EXPECT_FALSE(fx.engine->InitContracts(1.0));
}

TEST(CityDecisions, AMoveThatTheClubInsistsOn)
{
    const auto engine = AClubAndAFreeCity("Freeport");
    CTeam* teams = engine->league.teams.get();
    engine->league.franchises[0].cityCost = 100;

    Draws draws({1639,                               // slot 5
                 kTop,                               // g = 1.75: the club looks there
                 0, 0,                               // the test passes (score 8375), project years 4
                 0,                                  // it insists
                 kTop,                               // the city would say no
                 kTop,                               // the second test fails: score and years stay
                 kHalf, kHalf, kHalf, kHalf, kHalf,  // capacity (then redrawn), suites, club seats, parking
                 0},                                 // cost spread
                kTop);
    engine->DecideCityProposals();
    EXPECT_EQ(draws.Used(), 13u);
    const CTeam& club = teams[0];
    EXPECT_TRUE(club.proposalConsidered);
    EXPECT_EQ(club.proposalTarget, 5);
    EXPECT_EQ(club.proposalScore, 8375);
    EXPECT_EQ(club.projectYears, 4);
    EXPECT_EQ(club.newCapacity, 20001);
    EXPECT_EQ(club.newSuites, 193);
    EXPECT_EQ(club.newClubSeats, 3601);
    EXPECT_EQ(club.newParking, 5501);
    // Cost 268.525, public share 1750 / 100 + 50 = 67%.
    EXPECT_EQ(engine->league.franchises[0].cityCost, 179);
    EXPECT_EQ(engine->league.franchises[0].teamCost, 88);
}

// A franchise record that names no city (blank, or read as its "City n") holds a city's figures
// and no more: a club that draws it looks no further this year, however good they are.
TEST(CityDecisions, NoClubMovesToACityWithoutAName)
{
    for (const char* name : {"", "City 6", "Freeport"}) {
        SCOPED_TRACE(name);
        const auto engine = AClubAndAFreeCity(name);
        const CTeam* teams = engine->league.teams.get();
        Draws draws({1639, kTop, 0, 0, 0, kTop, kTop}, kTop);  // slot 5, then as a move insisted on
        engine->DecideCityProposals();
        EXPECT_EQ(teams[0].proposalTarget, std::string(name) == "Freeport" ? 5 : -1);
    }
}

TEST(CityDecisions, ADroppedProposalAndClubsThatMayNotPropose)
{
    auto engine = std::make_unique<CLeagueEngine>();
    engine->teamCount = 3;
    CTeam* teams = engine->league.teams.get();
    for (int i = 0; i < 100; ++i)
        teams[i].proposalTarget = -1;
    MakeCity(teams[0], "Home", 4);
    MakeCity(teams[1], "Busy", 4);
    MakeCity(teams[2], "Blocked", 4);
    teams[0].arenaValue = teams[1].arenaValue = teams[2].arenaValue = 200;
    engine->league.franchises[1].yearsLeft = 2;  // a project under way
    teams[1].proposalTarget = 1;                 // even with a site it gets no answer
    const CTeam arenaBefore = teams[1];

    Draws draws({0,      // club 0 draws its own slot
                 kHalf,  // g
                 kTop,   // the test fails
                 1,      // club 1: slot 0 holds another club: skipped
                 1,      // club 2: slot 0 again: skipped
                 kTop,   // club 0: no insisting
                 kTop},  // the city says no
                kTop);
    engine->DecideCityProposals();
    EXPECT_EQ(draws.Used(), 7u);
    EXPECT_FALSE(teams[0].proposalConsidered);
    EXPECT_EQ(teams[0].proposalTarget, -1);
    EXPECT_EQ(teams[0].newCapacity, 0);
    EXPECT_FALSE(teams[1].proposalConsidered);
    EXPECT_EQ(teams[1].proposalTarget, 1);
    EXPECT_EQ(teams[1].newCapacity, arenaBefore.newCapacity);
    EXPECT_EQ(teams[2].proposalTarget, -1);
}

TEST(CityDecisions, BlankFranchiseRecordsGiveDefinedAnswers)
{
    auto engine = std::make_unique<CLeagueEngine>();
    engine->teamCount = 4;
    CTeam* teams = engine->league.teams.get();
    for (int i = 0; i < 100; ++i) {
        CTeam& t = teams[i];
        t.proposalTarget = -1;
        t.fanSupport = t.economy = t.politicalSupport = t.interest = 0;
        t.population = t.costOfLiving = t.competition = 0;
        t.teamValue = t.arenaValue = t.capacity = t.suites = t.clubSeats = t.parkingSpots = 0;
    }
    for (int i = 0; i < 4; ++i)
        teams[i].teamName = "Club " + std::to_string(i);
    teams[50].politicalSupport = 7;  // a rated free city against unrated clubs
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SeedRandom(seed);
        engine->DecideCityProposals();
        for (int i = 0; i < 4; ++i) {
            // Without ratings of its own a club only ever looks at home.
            EXPECT_TRUE(teams[i].proposalTarget == -1 || teams[i].proposalTarget == i) << seed;
            EXPECT_GE(engine->league.franchises[i].cityCost, 0);
            EXPECT_GE(engine->league.franchises[i].teamCost, 0);
            EXPECT_LE(teams[i].newCapacity, 22000);
        }
    }
}
