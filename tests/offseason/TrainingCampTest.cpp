// Training camp without a window: retirements, camp rosters, releases, the pool, the Hall of
// Fame and the files of the new season.
#include "offseason/TrainingCamp.h"

#include "CampFixture.h"

#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "files/LeagueLine.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "reports/HallOfFameDlg.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedRandom.h"
#include "support/TempDir.h"
#include "transactions/FrontOffice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace camp_fixture;

namespace {

std::vector<std::string> NamesOfTeam(const CTrainingCamp& camp, int team)
{
    std::vector<std::string> names;
    for (int s = 0; s < kCampPlaces; ++s)
        names.push_back(camp.Camp(team * kCampPlaces + s).fullName);
    return names;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Retirements

TEST(TrainingCampRules, RetirementChanceAndEstablishedPlayers)
{
    struct Case {
        int age, prime;
        double value;
        double chance;
    };
    const Case cases[] = {{30, 27, 10, 0.0005}, {32, 27, 10, 0.0005}, {33, 27, 10, 0.064}, {38, 30, 2.5, 0.042}};
    for (const Case& c : cases) {
        CPlayer p;
        p.age = c.age;
        p.peakAge = c.prime;
        p.ageAdjustedValue = c.value;
        EXPECT_NEAR(RetirementChance(p), c.chance, 1e-12) << c.age;
    }

    struct Ratings {
        int twoAttempts, twoPct, ftAttempts;
        bool established;
    };
    const Ratings ratings[] = {{5, 30, 5, true}, {4, 30, 5, false}, {5, 29, 5, false}, {5, 30, 4, false}};
    for (const Ratings& r : ratings) {
        CPlayer p;
        p.statRatings[kRating2ptScoring] = r.twoAttempts;
        p.statRatings[kRating2ptShooting] = r.twoPct;
        p.statRatings[kRatingFtScoring] = r.ftAttempts;
        EXPECT_EQ(EstablishedPlayer(p), r.established) << r.twoAttempts << " " << r.twoPct << " " << r.ftAttempts;
    }
}

TEST(TrainingCampRules, LeavingLines)
{
    CPlayer p;
    p.fullName = "Otto Marsh";
    p.age = 34;
    EXPECT_EQ(LeavingLine(p, "Rivals", true), "Rivals: Otto Marsh retires  at the age of 34");
    EXPECT_EQ(LeavingLine(p, "", true), "Otto Marsh retires at the age of 34");
    EXPECT_EQ(LeavingLine(p, "Computer", true), "Otto Marsh retires at the age of 34");
    EXPECT_EQ(LeavingLine(p, "Rivals", false), "Rivals: Otto Marsh is no longer available at the age of 34");
    EXPECT_EQ(LeavingLine(p, "", false), " Otto Marsh is no longer available at the age of 34");
}

TEST(TrainingCamp, RetirementsDrawOncePerPlaceAndEmptyTheirPlaces)
{
    auto camp = NewCamp(2);
    CPlayer veteran = CampPlayer("Old Hand", "PG", 0, 35);  // past prime + 5
    veteran.ageAdjustedValue = 10;                          // chance (10 + 8) × 0.004 = 0.072
    camp->Camp(0) = veteran;
    camp->Camp(1) = CampPlayer("Young Gun", "SG", 0, 24);
    CPlayer bricklayer = CampPlayer("Brick Layer", "SF", 0, 24);
    bricklayer.statRatings[kRating2ptShooting] = 29;
    camp->Camp(21) = bricklayer;
    camp->Camp(700) = CampPlayer("Loose Ball", "PF", 0, 36);

    ScriptedRandom draws;
    draws.Real(1.0, 0.07);  // the veteran: below 0.072, he retires
    draws.Real(1.0, 0.0);   // the young player: 0 is below 0.0005
    for (int k = 2; k < kCampEntries; ++k)
        draws.Real(1.0, 0.9);  // nobody else by chance
    camp->ProcessRetirements();
    EXPECT_EQ(draws.Used(), static_cast<size_t>(kCampEntries));

    const std::vector<std::string> lines = camp->ReleasedLines();
    EXPECT_EQ(lines, (std::vector<std::string>{"Team 0: Old Hand retires  at the age of 35",
                                               "Team 0: Young Gun retires  at the age of 24",
                                               "Team 1: Brick Layer is no longer available at the age of 24"}));
    ASSERT_EQ(camp->Leaving().size(), 3u);
    EXPECT_EQ(camp->Leaving()[2].fullName, "Brick Layer");
    EXPECT_TRUE(camp->Camp(0).fullName.empty());
    EXPECT_TRUE(camp->Camp(21).fullName.empty());
    EXPECT_EQ(camp->Camp(700).fullName, "Loose Ball");  // established and lucky
}

// ---------------------------------------------------------------------------------------------
// Camp rosters

TEST(TrainingCamp, CampRostersRankByPositionThenValue)
{
    auto camp = NewCamp(1);
    // Four players a position, the better of each pair worth more; names tell the value.
    int k = 0;
    for (int position = 0; position < 5; ++position)
        for (int n = 0; n < 4; ++n)
            camp->Camp(k++) = CampPlayer(std::string(kPositions[position]) + std::to_string(n), kPositions[position],
                                         10 * n + position);
    camp->SetCampRosters();
    const std::vector<std::string> names = NamesOfTeam(*camp, 0);
    const std::vector<std::string> firstTen(names.begin(), names.begin() + 10);
    EXPECT_EQ(firstTen,
              (std::vector<std::string>{"PG3", "PG2", "SG3", "SG2", "SF3", "SF2", "PF3", "PF2", " C3", " C2"}));
    // The other ten by value, best first.
    const std::vector<std::string> rest(names.begin() + 10, names.end());
    EXPECT_EQ(rest, (std::vector<std::string>{" C1", "PF1", "SF1", "SG1", "PG1", " C0", "PF0", "SF0", "SG0", "PG0"}));
    for (int s = 0; s < 20; ++s)
        EXPECT_EQ(camp->Camp(s).campOrder, s);
    EXPECT_EQ(camp->PoolCount(), 0);
}

TEST(TrainingCamp, APlayerNoPickPlacesGoesToThePool)
{
    auto camp = NewCamp(1);
    // Nineteen guards and forwards and one center: pass 5 places one, pass 6 ten; one is left.
    for (int s = 0; s < 19; ++s)
        camp->Camp(s) = CampPlayer(std::string("G").append(std::to_string(s)), kPositions[s % 4], s);
    camp->Camp(19) = CampPlayer("Big", " C", 0);
    CPlayer weak = CampPlayer("Weak", "PG", 0);
    weak.statRatings[kRating2ptScoring] = 4;  // never placed
    camp->Camp(40) = weak;
    camp->m_nTeams = 3;
    camp->SetCampRosters();

    int named = 0;
    for (int s = 0; s < 20; ++s)
        named += camp->Camp(s).fullName.empty() ? 0 : 1;
    EXPECT_EQ(named, 19);
    ASSERT_EQ(camp->PoolCount(), 2);
    EXPECT_EQ(camp->Pool(1).fullName, "G0");  // the lowest value of the unplaced position
    EXPECT_EQ(camp->Pool(2).fullName, "Weak");
    EXPECT_TRUE(camp->Camp(40).fullName.empty());
}

TEST(TrainingCamp, ProspectsComeFirstInTheOpenPassAndDepthIsMarked)
{
    auto camp = NewCamp(1);
    for (int position = 0; position < 5; ++position)
        for (int n = 0; n < 2; ++n)
            camp->Camp(position * 2 + n) =
                CampPlayer(std::string(kPositions[position]) + std::to_string(n), kPositions[position], 50 + n);
    camp->Camp(10) = CampPlayer("Star", "SG", 90);
    CPlayer raw = CampPlayer("Raw", "SF", -100, 19);  // prime 27: eight years to go
    raw.talent = raw.skill = raw.intangibles = 5;     // 15 > 14 - patience 3
    camp->Camp(11) = raw;
    CPlayer rawer = raw;
    rawer.fullName = "Rawer";
    camp->Camp(12) = rawer;
    camp->Camp(0).depthPG = 1;  // a former starter
    CStaffMember coach, manager;
    camp->SetStaff(0, coach, manager);
    camp->SetCampRosters();

    const std::vector<std::string> names = NamesOfTeam(*camp, 0);
    // The star is one of the two shooting guards; in the open pass the last prospect in slot
    // order comes first, then the other one, then the value.
    EXPECT_EQ(names[2], "Star");
    EXPECT_EQ(names[10], "Rawer");
    EXPECT_EQ(names[11], "Raw");
    EXPECT_EQ(names[12], "SG0");
    // The best per-game value of each position starts there; the old "1st" is now "2nd".
    EXPECT_EQ(camp->Camp(2).depthSG, 1);
    EXPECT_EQ(camp->Camp(0).fullName, "PG1");
    EXPECT_EQ(camp->Camp(0).depthPG, 1);
    EXPECT_EQ(camp->Camp(1).fullName, "PG0");
    EXPECT_EQ(camp->Camp(1).depthPG, 2);
}

// After camp no two players of a team share a rank at a position: the best player listed there
// is "1st", the others ranked there follow by the rank they had, those listed there first, then
// by value; past the fourth they are "ok".
TEST(TrainingCamp, EveryRankAtAPositionIsHeldOnce)
{
    struct Entry {
        const char* position;
        double value;
        int ranks[5];  // before camp's depth chart
    };
    // Benchmark 10: a value above 7.5 is "2nd" string at the player's own position.
    const Entry team[] = {
        {"PG", 20, {0, 0, 0, 0, 0}}, {"PG", 9, {0, 0, 0, 0, 0}}, {"PG", 8, {0, 1, 0, 0, 0}},   // a former SG starter
        {"SG", 12, {0, 0, 0, 0, 0}}, {"SG", 11, {2, 0, 0, 0, 0}}, {"SF", 15, {0, 0, 0, 0, 0}},  //
        {"SF", 14, {0, 0, 0, 0, 0}}, {"SF", 13, {0, 0, 0, 0, 0}}, {"SF", 12, {0, 0, 0, 0, 0}},  //
        {"SF", 11, {0, 0, 0, 0, 0}}, {"SF", 9, {0, 0, 0, 0, 0}},  {"PF", 3, {0, 0, 0, 0, 2}},   // below the bar
        {" C", 1, {0, 0, 0, 1, 0}},  {"PF", 2, {0, 0, 0, 0, 0}}};
    std::vector<CPlayer> players;
    for (const Entry& e : team) {
        CPlayer p;
        p.fullName = "P" + std::to_string(players.size());
        p.position = e.position;
        p.valuePerGame = e.value;
        for (int k = 0; k < 5; ++k)
            p.*kDepthFields[k] = e.ranks[k];
        players.push_back(p);
    }
    players.emplace_back();  // an empty place holds no rank
    SetDepthChart(players, 10);

    const int expected[][5] = {
        {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 2, 0, 0, 0}, {0, 1, 0, 0, 0}, {4, 3, 0, 0, 0},
        {0, 0, 1, 0, 0}, {0, 0, 2, 0, 0}, {0, 0, 3, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 5, 0, 0},
        {0, 0, 5, 0, 0}, {0, 0, 0, 1, 2}, {0, 0, 0, 2, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (size_t i = 0; i < players.size(); ++i)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(players[i].*kDepthFields[k], expected[i][k]) << "player " << i << " position " << k;

    // Players without a value yet: the first listed at the position starts there.
    std::vector<CPlayer> rookies(2);
    for (CPlayer& p : rookies) {
        p.fullName = "Rookie";
        p.position = "SG";
    }
    SetDepthChart(rookies, 10);
    EXPECT_EQ(rookies[0].depthSG, 1);
    EXPECT_EQ(rookies[1].depthSG, 0);
}

// The chart is of the twelve a team keeps: ranks held by players camp releases leave no hole.
TEST(TrainingCamp, KeptPlayersHoldEveryRankFromFirstWithoutAGap)
{
    auto camp = NewCamp(1);
    const std::pair<const char*, int> best[] = {{"PG", 60}, {"PG", 59}, {"SG", 58}, {"SG", 57},
                                                {"SF", 56}, {"SF", 55}, {"PF", 54}, {"PF", 53}};
    int slot = 0;
    for (const auto& [position, points] : best)
        camp->Camp(slot++) = CampPlayer(position + std::to_string(points), position, points);
    // Twelve small forwards for the open pass: the first four are kept, the next six released.
    for (int points = 40; points > 28; --points)
        camp->Camp(slot++) = CampPlayer("SF" + std::to_string(points), "SF", points);
    // Last season's ranks: a center-less team played forwards at C, and a released forward started at SG.
    camp->Camp(8).depthC = 3;    // SF40, kept
    camp->Camp(12).depthC = 1;   // SF36
    camp->Camp(13).depthC = 2;   // SF35
    camp->Camp(14).depthSG = 1;  // SF34
    CStaffMember coach, manager;
    camp->SetStaff(0, coach, manager);
    camp->FinalizeRosters();

    for (int position = 0; position < 5; ++position) {
        std::vector<int> ranks;
        bool played = false;
        for (int s = 1; s <= CTrainingCamp::kKeptPlayers; ++s) {
            const CPlayer& p = camp->Roster(s);
            ASSERT_FALSE(p.fullName.empty()) << s;
            const int rank = p.*kDepthFields[position];
            played = played || rank != 0 || p.position == kPositions[position];
            if (rank >= 1 && rank <= 4)
                ranks.push_back(rank);
        }
        std::sort(ranks.begin(), ranks.end());
        std::vector<int> expected(ranks.size());
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = static_cast<int>(i) + 1;
        EXPECT_EQ(ranks, expected) << kPositions[position];
        EXPECT_EQ(!ranks.empty(), played) << kPositions[position];
    }
    EXPECT_EQ(camp->Roster(9).fullName, "SF40");
    EXPECT_EQ(camp->Roster(9).depthC, 1);
}

TEST(TrainingCamp, FactoredSalariesBringTheContractIn)
{
    // A fairly paid better player and a cheaper one: without the factor value decides; with it,
    // the contract term (the gap between value and pay, either way) is added.
    for (bool factor : {false, true}) {
        auto camp = NewCamp(1);
        camp->m_bFactorSalaries = factor;
        auto league = std::make_unique<CLeagueData>();
        league->teams[0].population = 4;
        camp->TakeLeague(*league);
        CPlayer fair = CampPlayer("Fair", "SG", 60);
        fair.contractRemaining = static_cast<int>(fair.ageAdjustedValue * 100);
        CPlayer cheap = CampPlayer("Cheap", "SG", 0);
        CPlayer dear = cheap;
        dear.fullName = "Dear";
        dear.contractRemaining = static_cast<int>(cheap.ageAdjustedValue * 300);
        camp->Camp(0) = fair;
        camp->Camp(1) = cheap;
        camp->Camp(2) = dear;
        camp->SetCampRosters();
        const std::vector<std::string> names = NamesOfTeam(*camp, 0);
        // Dear is owed twice his value too much, the largest term; Cheap is owed nothing.
        const std::vector<std::string> expected = factor ? std::vector<std::string>{"Dear", "Cheap", "Fair"}
                                                         : std::vector<std::string>{"Fair", "Cheap", "Dear"};
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Releases and finalisation

TEST(TrainingCamp, ReleasesNeedAPlayerControlledTeamAndKeepFive)
{
    auto camp = NewCamp(1);
    for (int s = 0; s < 7; ++s)
        camp->Camp(s) = CampPlayer("P" + std::to_string(s), kPositions[s % 5], s);
    EXPECT_EQ(camp->ReleasePlayer(0, 2), CTrainingCamp::Release::ComputerTeam);
    camp->ToggleController(0);
    EXPECT_EQ(camp->m_controllers[0], TeamController::User);
    EXPECT_EQ(camp->ReleasePlayer(0, 9), CTrainingCamp::Release::NoPlayer);   // an empty place
    EXPECT_EQ(camp->ReleasePlayer(0, 25), CTrainingCamp::Release::NoPlayer);  // another team's
    EXPECT_EQ(camp->ReleasePlayer(0, 2), CTrainingCamp::Release::Released);
    EXPECT_EQ(NamesOfTeam(*camp, 0)[2], "P3");
    EXPECT_EQ(NamesOfTeam(*camp, 0)[5], "P6");
    EXPECT_TRUE(NamesOfTeam(*camp, 0)[19].empty());
    EXPECT_EQ(camp->Pool(1).fullName, "P2");
    EXPECT_EQ(camp->ReleasedLines().back(), "Team 0: P2 is released");
    EXPECT_EQ(camp->ReleasePlayer(0, 0), CTrainingCamp::Release::Released);
    // Five are left: a sixth release would leave a team the league cannot load.
    EXPECT_EQ(camp->ReleasePlayer(0, 0), CTrainingCamp::Release::TooFew);
    EXPECT_EQ(camp->PoolCount(), 2);
    camp->ToggleController(0);
    EXPECT_EQ(camp->m_controllers[0], TeamController::Computer);
}

TEST(TrainingCamp, SortedRowsAndReleasesFollowTheSlots)
{
    auto camp = NewCamp(1);
    camp->m_controllers[0] = TeamController::User;
    for (int s = 0; s < 8; ++s) {
        camp->Camp(s) = CampPlayer("P" + std::to_string(s), kPositions[s % 5], 0, 20 + s);
        camp->Camp(s).campOrder = s;
    }
    camp->SortRoster(0, 2);  // age, oldest first
    const std::vector<int> rows = camp->ListTeam(0);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(camp->Camp(rows[0]).fullName, "P7");
    // Row 1 of the sorted list is P6: releasing it releases P6.
    ASSERT_EQ(camp->ReleasePlayer(0, rows[1]), CTrainingCamp::Release::Released);
    EXPECT_EQ(camp->Pool(1).fullName, "P6");
    camp->SortRoster(0, 1);
    EXPECT_EQ(camp->SortColumn(), 1);
    EXPECT_EQ(camp->Camp(camp->ListTeam(0)[0]).fullName, "P0");
    camp->SortRoster(0, 0);  // " C" sorts before "PF", "PG", "SF", "SG"
    EXPECT_EQ(camp->Camp(camp->ListTeam(0)[0]).position, " C");
}

TEST(TrainingCamp, FinalizeKeepsTwelveAndPoolsEveryCandidateBestFirst)
{
    auto camp = NewCamp(32);
    // Every team 20 players (so 8 released each) and 200 camp free agents: 456 candidates, more
    // than the 384 a pool used to hold.
    for (int t = 0; t < 32; ++t)
        for (int s = 0; s < 20; ++s)
            camp->Camp(t * 20 + s) =
                CampPlayer(std::string("T").append(std::to_string(t)).append("P").append(std::to_string(s)), kPositions[s % 5],
                           (t * 20 + s) % 97);
    for (int k = 640; k < 840; ++k)
        camp->Camp(k) = CampPlayer("FA" + std::to_string(k), kPositions[k % 5], k % 89);
    camp->FinalizeRosters();
    ASSERT_TRUE(camp->Finalized());

    EXPECT_EQ(camp->PoolCount(), 32 * 8 + 200);
    for (int k = 2; k <= camp->PoolCount(); ++k)
        ASSERT_GE(camp->Pool(k - 1).valuePerGame, camp->Pool(k).valuePerGame) << k;
    EXPECT_EQ(camp->Leaving().size(), 32u * 8);
    EXPECT_EQ(camp->ReleasedLines().size(), 32u * 8);
    for (int t = 0; t < 32; ++t) {
        for (int s = 1; s <= 12; ++s)
            EXPECT_EQ(camp->Roster(t * 15 + s).fullName, camp->Camp(t * 20 + s - 1).fullName);
        for (int s = 13; s <= 15; ++s)
            EXPECT_TRUE(camp->Roster(t * 15 + s).fullName.empty());
    }
    // Nobody is lost: every named player is on a roster or in the pool.
    std::set<std::string> everyone;
    for (int e = 1; e <= 480; ++e)
        if (!camp->Roster(e).fullName.empty())
            everyone.insert(camp->Roster(e).fullName);
    for (int k = 1; k <= camp->PoolCount(); ++k)
        everyone.insert(camp->Pool(k).fullName);
    EXPECT_EQ(everyone.size(), 32u * 20 + 200);
}

// A player let go at camp while his team still owes him stays on its books: it holds his
// contract, and he is among the free agents the roster file keeps however little he is worth.
// A player owed nothing is nobody's, whatever team his record named.
TEST(TrainingCamp, PlayersLetGoWhileOwedStayOnTheirTeamsBooks)
{
    auto camp = NewCamp(32);
    camp->m_controllers[0] = TeamController::User;
    for (int t = 0; t < 32; ++t)
        for (int s = 0; s < 20; ++s) {
            CPlayer& p = camp->Camp(t * 20 + s);
            p = CampPlayer("T" + std::to_string(t) + "P" + std::to_string(s), kPositions[s % 5], t == 1 ? 0 : 20);
            p.contractOwnerTeam = t + 1;
            if (t <= 1) {  // the first two teams owe every player two seasons
                p.contractYears = 2;
                p.salary[1] = 214;
                p.salary[2] = 216;
            }
        }
    for (int k = 640; k < 840; ++k) {
        camp->Camp(k) = CampPlayer("FA" + std::to_string(k), kPositions[k % 5], 40);
        camp->Camp(k).contractOwnerTeam = 1 + k % 3;  // his last team, which owes him nothing
    }
    const std::string released = camp->Camp(3).fullName;
    ASSERT_EQ(camp->ReleasePlayer(0, 3), CTrainingCamp::Release::Released);
    camp->FinalizeRosters();

    std::map<std::string, int> owner;
    for (int k = 1; k <= camp->PoolCount(); ++k)
        owner[camp->Pool(k).fullName] = camp->Pool(k).contractOwnerTeam;
    EXPECT_EQ(owner.at(released), 1);
    int owed = 0;
    for (int k = 1; k <= camp->PoolCount(); ++k) {
        const CPlayer& p = camp->Pool(k);
        if (p.fullName.rfind("FA", 0) == 0) {
            EXPECT_EQ(p.contractOwnerTeam, 0) << p.fullName;
            continue;
        }
        const int team = std::stoi(p.fullName.substr(1));
        SCOPED_TRACE(p.fullName);
        EXPECT_EQ(p.contractOwnerTeam, team <= 1 ? team + 1 : 0);
        if (team <= 1) {
            ++owed;
            EXPECT_LE(k, kStoredFreeAgents);  // kept by the roster file
        }
    }
    EXPECT_EQ(owed, (1 + 7) + 8);  // the user's release and each team's eight past twelve
}

// Camp owes a player it lets go what a payroll counts, its seasons from his current contract
// year on: a contract whose only pay lies past them puts him on no team's books.
TEST(TrainingCamp, APlayerLetGoIsOwedWhatThePayrollCounts)
{
    struct Case {
        const char* what;
        int contractYear;
        int paidYear;  // the one contract year that pays him
        bool owed;
    };
    const Case cases[] = {{"paid this season", 1, 1, true},
                          {"paid in his last year, five seasons on", 1, 6, true},
                          {"paid only in his last year, six seasons on", 0, 6, false},
                          {"paid only in a year gone by", 3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto camp = NewCamp(1);
        camp->m_controllers[0] = TeamController::User;
        for (int s = 0; s < 7; ++s)
            camp->Camp(s) = CampPlayer("P" + std::to_string(s), kPositions[s % 5], s);
        CPlayer& p = camp->Camp(2);
        p.contractYears = CPlayer::kContractYears;
        p.contractYear = c.contractYear;
        p.salary[c.paidYear] = 300;
        ASSERT_EQ(camp->ReleasePlayer(0, 2), CTrainingCamp::Release::Released);
        const CPlayer& agent = camp->Pool(1);
        EXPECT_EQ(agent.contractOwnerTeam, c.owed ? 1 : 0);
        // The roster file keeps him among the free agents, where the payroll finds him.
        EXPECT_EQ(PayrollPlaceOf(agent, kFirstFreeAgent, PlayerTable::Rosters).released, c.owed);
    }
}

// ---------------------------------------------------------------------------------------------
// Baselines

namespace {

CBaselineAverages Averages()
{
    CBaselineAverages a;
    a.minutesPerGame = 25;
    a.fieldGoalPct = 45;
    a.freeThrowPct = 75;
    a.threePointPct = 35;
    a.fieldGoalsAttempted = 16;
    a.freeThrowsAttempted = 5;
    a.threesAttempted = 3;
    a.offensiveRebounds = 2;
    a.defensiveRebounds = 6;
    a.assists = 4;
    a.steals = 1.5;
    a.turnovers = 2.5;
    a.blocks = 1;
    a.fouls = 4;
    return a;
}

}  // namespace

TEST(TrainingCampBaselines, SeededLinesKeepTheirBounds)
{
    SetRunSeed(7);
    std::vector<CPlayer> players(40);
    for (int i = 0; i < 40; ++i) {
        CPlayer& p = players[i];
        p = CampPlayer(std::string("B").append(std::to_string(i)), kPositions[i % 5], i);
        p.games = 82;
        p.minutes = 1000 + 40 * i;
        p.threesAttempted = i % 4 == 0 ? 3 : 60;
        p.threesMade = i % 4 == 0 ? 2 : 20;
        p.talent = 1 + i % 5;
        if (i == 5) {
            p.fieldGoalsAttempted = p.fieldGoalsMade = p.threesAttempted = p.threesMade = 0;
            p.games = 82;
        }
        if (i == 6)
            p.minutes = 100;  // 2 minutes a game or fewer: not counted, still rebuilt
    }
    std::vector<CPlayer*> lines;
    for (CPlayer& p : players)
        lines.push_back(&p);
    CPlayer empty;
    empty.games = 7;
    lines.push_back(&empty);
    CBaselineAverages a = Averages();
    a.minutesPerGame = 60;  // pushes games past 82
    RebuildBaselines(lines, a);
    ClearRunSeed();

    EXPECT_EQ(empty.games, 7);  // an empty place is left as it is
    for (int i = 0; i < 40; ++i) {
        const CPlayer& p = players[i];
        EXPECT_LE(p.games, 82) << i;
        EXPECT_LE(p.fieldGoalsMade, p.fieldGoalsAttempted) << i;
        EXPECT_LE(p.freeThrowsMade, p.freeThrowsAttempted) << i;
        EXPECT_LE(p.threesMade, p.threesAttempted) << i;
        if (p.threesAttempted <= 2) {
            EXPECT_EQ(p.threesMade, 0) << i;
        }
    }
    EXPECT_LE(players[5].fieldGoalsMade, 1);
    // The floors of a player of 1,000 minutes before the rebuild.
    const CPlayer& first = players[0];
    EXPECT_GE(first.offensiveRebounds, 8);
    EXPECT_GE(first.rebounds - first.offensiveRebounds, 16);
    EXPECT_GE(first.steals, 10);
    EXPECT_GE(first.assists, 4);
    EXPECT_GE(first.turnovers, 20);
}

TEST(TrainingCampBaselines, ThreePointShootersAboveFortyFivePercentDrawTheirRate)
{
    // c3P = 1: the league makes 2 of 3 (66.7%), and so does the player.
    CPlayer p = CampPlayer("Shooter", "SG", 0);
    p.threesAttempted = 300;
    p.threesMade = 200;
    p.talent = 3;
    CBaselineAverages a = Averages();
    a.threePointPct = 200.0 / 300 * 100;
    a.minutesPerGame = 25;  // f = 25 × 80 / 2000 = 1
    a.threesAttempted = 300.0 / 2000 * 48;
    CPlayer* lines[] = {&p};
    ScriptedRandom draws;
    draws.Int(30, 30);  // 450 + 30: 0.480
    for (int k = 0; k < 15; ++k)
        draws.Int(2, 1);  // every step 0
    RebuildBaselines(lines, a);
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_EQ(p.threesAttempted, 300);
    EXPECT_EQ(p.threesMade, 144);  // 300 × 0.48
}

TEST(TrainingCampBaselines, ZeroSumsScaleByOne)
{
    // Nobody qualifies (2 minutes a game or fewer) and nobody shot: every factor is 1.
    CPlayer p;
    p.fullName = "Bench";
    p.games = 10;
    p.minutes = 20;
    p.rebounds = 4;
    CPlayer* lines[] = {&p};
    ScriptedRandom draws;
    for (int k = 0; k < 15; ++k)
        draws.Int(2, 1);
    RebuildBaselines(lines, Averages());
    EXPECT_EQ(p.games, 10);
    EXPECT_EQ(p.minutes, 20);
    EXPECT_EQ(p.fieldGoalsMade, 0);
    EXPECT_EQ(p.fieldGoalsAttempted, 0);
    EXPECT_EQ(p.rebounds, 4);
}

// ---------------------------------------------------------------------------------------------
// Hall of Fame

TEST(TrainingCampHallOfFame, CareerTest)
{
    // Rows of 82 games; 1,320 points is 16.1 a game, 1,312 exactly 16.0; 2,624 minutes is 32.0.
    auto rows = [](int starters, int scoring, int scoringPoints) {
        std::vector<CPlayer> seasons(24);
        for (int r = 0; r < 10; ++r) {
            CPlayer& row = seasons[r];
            row.games = 82;
            row.minutes = r < starters ? 2624 : 2000;
            const int points = r < scoring ? scoringPoints : 800;
            row.fieldGoalsMade = points / 2;  // two-pointers in career rows
            row.freeThrowsMade = points % 2;
        }
        return seasons;
    };
    struct Case {
        int starters, scoring, points, round;
        bool qualifies;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true},       // the league's first rosters: no draft record
        {7, 5, 1320, 1, true},    // seven starter's and five scoring seasons
        {7, 5, 1312, 1, false},   // exactly 16.0 a game is no scoring season
        {7, 4, 1320, 2, false},   // four scoring seasons
        {6, 10, 1400, 1, false},  // six starter's seasons
    };
    for (const Case& c : cases)
        EXPECT_EQ(HallOfFameCareer(rows(c.starters, c.scoring, c.points), c.round), c.qualifies)
            << c.starters << " " << c.scoring << " " << c.points;
    std::vector<CPlayer> rebounder = rows(7, 0, 0);
    for (int r = 0; r < 5; ++r) {
        rebounder[r].offensiveRebounds = 300;
        rebounder[r].rebounds = 439;  // 739 / 82 = 9.01 (defensive rebounds in career rows)
    }
    EXPECT_TRUE(HallOfFameCareer(rebounder, 1));
}

TEST(TrainingCampHallOfFame, ElectionAndTheFileGrowingByBlocks)
{
    CPlayer center;
    center.position = " C";
    center.fullName = "  Tall Person ";
    center.id = 417;
    EXPECT_EQ(HallOfFameLine(center, 2004), " C Tall Person     417  2004 \r\n");
    EXPECT_EQ(HallOfFameLine(center, 2004).size(), 31u);
    // A name of an earlier league, longer in UTF-8 than its column, keeps its columns and reads
    // back whole, as does one too long for them.
    for (const char* name : {"J\xC3\xBCrgen M\xC3\xBCller-L\xC3\xB6", "Maximilian Longname-Eight"}) {
        CPlayer inductee = center;
        inductee.position = "PG";
        inductee.fullName = name;
        const std::string line = HallOfFameLine(inductee, 2004);
        EXPECT_EQ(line.size(), 31u);
        const auto read = CHallOfFameDlg::ReadInductees({line});
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].playerId, 417);
        const std::string kept = ParseTextField(TextField(name, kPlayerNameBytes));
        EXPECT_EQ(read[0].text.rfind("PG " + kept + " was elected in 2004", 0), 0u) << read[0].text;
    }

    TempDir dir;
    auto camp = NewCamp(1);
    camp->m_strDataFolder = dir.Path();
    camp->m_strLeagueName = "lg";
    camp->m_nYear = 2004;
    // Blank career blocks: no draft record, so the mark alone decides.
    std::string car(2500 * 60, ' ');
    car[2424] = 'Y';  // the header's block: read for an id of 0 it would elect the ghost
    // Twelve camp free agents who are no longer good enough, all but the last marked.
    for (int i = 0; i < 12; ++i) {
        CPlayer p = CampPlayer("Legend " + std::to_string(i), kPositions[i % 5], 0, 36);
        p.id = i + 1;
        p.statRatings[kRating2ptShooting] = 0;
        if (i != 11)
            car[static_cast<size_t>(2500 * p.id + 2424)] = 'Y';
        camp->Camp(640 + i) = p;
    }
    CPlayer ghost = CampPlayer("Ghost", "PG", 0, 36);
    ghost.id = 0;
    ghost.statRatings[kRating2ptShooting] = 0;
    camp->Camp(660) = ghost;
    // A marked veteran whom his team releases at finalisation: back in the pool, not elected.
    for (int s = 0; s < 12; ++s) {
        camp->Camp(s) = CampPlayer("Keeper " + std::to_string(s), kPositions[s % 5], 100 + s);
        camp->Camp(s).id = 30 + s;
    }
    CPlayer back = CampPlayer("Legend Back", "PG", -200, 30);
    back.id = 20;
    car[2500 * 20 + 2424] = 'Y';
    camp->Camp(12) = back;
    WriteWholeFile(dir.File("lg.car"), car);

    ScriptedRandom draws;
    for (int k = 0; k < 840; ++k)
        draws.Real(1.0, 0.9);
    camp->ProcessRetirements();
    EXPECT_EQ(camp->Leaving().size(), 13u);
    camp->FinalizeRosters();
    ASSERT_EQ(camp->Leaving().size(), 14u);
    EXPECT_EQ(camp->Leaving().back().fullName, "Legend Back");
    ASSERT_EQ(camp->PoolCount(), 1);
    camp->SelectHallOfFame();
    ASSERT_EQ(camp->HallOfFame().size(), 11u);
    EXPECT_EQ(camp->HallOfFameLines().front(), "Congratulations to Legend 0");
    EXPECT_EQ(camp->HallOfFameLines().back(), "Congratulations to Legend 10");

    camp->WriteHallOfFame();
    const std::string hof = ReadWholeFile(dir.File("lg.hof"));
    ASSERT_EQ(hof.size(), 1000u);
    EXPECT_EQ(hof.substr(0, 31), "PG Legend 0        1    2004 \r\n");
    EXPECT_EQ(hof.substr(310, 31), "PG Legend 10       11   2004 \r\n");
    EXPECT_EQ(hof.find_first_not_of(' ', 11 * 31), std::string::npos);
    camp->WriteHallOfFame();
    const std::string grown = ReadWholeFile(dir.File("lg.hof"));
    ASSERT_EQ(grown.size(), 2000u);
    EXPECT_EQ(grown.substr(1000, 31), hof.substr(0, 31));
}

// ---------------------------------------------------------------------------------------------
// A camp on files: the league's off-season player file, contracts and averages

TEST(TrainingCampFiles, TheRosterFileOfTheNewSeason)
{
    CampOnFiles f;
    SetRunSeed(3);
    f.camp->Open();
    EXPECT_EQ(f.camp->Camp(0).fullName, f.league.League().players[1].fullName);
    // Everyone still in camp after the retirements must reach the file.
    std::set<std::string> inCamp;
    for (int k = 0; k < 840; ++k)
        if (!f.camp->Camp(k).fullName.empty())
            inCamp.insert(f.camp->Camp(k).fullName);
    for (int k = 1; k <= f.camp->PoolCount(); ++k)
        inCamp.insert(f.camp->Pool(k).fullName);
    EXPECT_EQ(inCamp.size() + f.camp->Leaving().size(), 4u * 16 + 8);
    f.camp->FinalizeRosters();
    f.camp->SelectHallOfFame();
    f.camp->EndCamp();
    ClearRunSeed();

    const std::string dta = ReadWholeFile(f.league.Path(".dta"));
    std::map<std::string, size_t> written;  // name -> line offset
    for (int t = 0; t < 32; ++t) {
        const size_t block = static_cast<size_t>(t) * 1607;
        EXPECT_EQ(TextAt(dta, block, 32), t < 4 ? f.camp->m_strTeamNames[t] : "") << t;
        for (int s = 1; s <= 15; ++s) {
            const size_t at = block + 32 + static_cast<size_t>(s - 1) * 105;
            const std::string name = TextAt(dta, at + 2, 16);
            EXPECT_EQ(IntAt(dta, at, 2), s);
            EXPECT_EQ(dta[at + 102], '1') << t << " " << s;
            EXPECT_EQ(name, f.camp->Roster(t * 15 + s).fullName);
            if (s >= 13 || t >= 4) {
                EXPECT_TRUE(name.empty()) << t << " " << s;
                continue;
            }
            if (name.empty())
                continue;
            written[name] = at;
            EXPECT_EQ(IntAt(dta, at + 29, 2), t + 1);
        }
    }
    const int pooled = std::min(f.camp->PoolCount(), 96);
    for (int s = 1; s <= 96; ++s) {
        const size_t at = 56001 + static_cast<size_t>(s - 1) * 105;
        EXPECT_EQ(dta[at + 102], '1');
        const std::string name = TextAt(dta, at + 2, 16);
        EXPECT_EQ(name, s <= pooled ? f.camp->Pool(s).fullName : "") << s;
        if (!name.empty())
            written[name] = at;
    }
    for (const std::string& name : inCamp)
        EXPECT_TRUE(written.count(name)) << name << " went missing";
    for (int t = 0; t < 4; ++t) {
        const std::string rookie = "Rookie " + std::to_string(t) + "-16";
        if (written.count(rookie)) {
            EXPECT_EQ(IntAt(dta, written[rookie] + 18, 2), 22) << rookie;  // his age was 0
        }
    }

    // The league line over what the file holds.
    const CLeagueLine line = DecodeLeagueLine(std::string_view(dta).substr(51424, 128));
    long long minutes = 0, highest = 0;
    for (int t = 0; t < 32; ++t)
        for (int s = 0; s < 15; ++s) {
            minutes += IntAt(dta, t * 1607 + 32 + s * 105 + 38, 4);
            highest = std::max<long long>(highest, IntAt(dta, t * 1607 + 32 + s * 105 + 36, 2));
        }
    for (int s = 0; s < 96; ++s)
        minutes += IntAt(dta, 56001 + s * 105 + 38, 4);
    EXPECT_EQ(line.minutes, minutes);
    EXPECT_EQ(line.highestGames, highest);
    EXPECT_LE(highest, 82);

    for (const char* gone : {".avg", ".cam", ".kie"})
        EXPECT_FALSE(CFileStream::Exists(f.league.Path(gone))) << gone;
}

TEST(TrainingCampFiles, WithoutTheAveragesNothingIsWritten)
{
    CampOnFiles f;
    std::filesystem::remove(f.league.Path(".avg"));
    EXPECT_EQ(f.camp->MissingFiles(), std::vector<std::string>{f.league.Path(".avg")});
    const std::string dta = ReadWholeFile(f.league.Path(".dta"));
    f.camp->Open();
    f.camp->FinalizeRosters();
    EXPECT_THROW(f.camp->EndCamp(), CFileException);
    EXPECT_EQ(ReadWholeFile(f.league.Path(".dta")), dta);
    EXPECT_TRUE(CFileStream::Exists(f.league.Path(".cam")));
    EXPECT_TRUE(CFileStream::Exists(f.league.Path(".kie")));
}
