#include "franchise/FranchiseProposals.h"
#include "files/BlankSizes.h"
#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "seasondialogs/SeasonDialogsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(ArenaProject, AdvancesAYear)
{
    struct Case {
        int yearsLeft, coolDown;
        bool completes;  // before
        int wantYears, wantCoolDown;
        bool wantCompletes, wantPayments;
    } cases[] = {
        {0, 0, false, 0, 0, false, false},   // nothing running
        {5, 0, false, 4, 15, false, true},   // the year of the grant
        {3, 15, false, 2, 15, false, true},  // under construction
        {1, 15, false, 0, 15, true, false},  // completes now
        {0, 15, true, 0, 14, false, false},  // the year after: cooling down
        {0, 1, false, 0, 0, false, false},   // free to propose again
        {-2, -4, true, 0, 0, false, false},  // a damaged record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.yearsLeft << " " << c.coolDown);
        CArenaProject p;
        p.yearsLeft = c.yearsLeft;
        p.projStatus = c.coolDown;
        p.relocationApproved = c.completes;
        p.AdvanceArenaProject();
        EXPECT_EQ(p.yearsLeft, c.wantYears);
        EXPECT_EQ(p.projStatus, c.wantCoolDown);
        EXPECT_EQ(p.relocationApproved, c.wantCompletes);
        EXPECT_EQ(p.paymentDue, c.wantPayments);
    }
}

TEST(ArenaProject, PaymentSpreadsTheTeamCostOverThePayingSeasons)
{
    const struct {
        int teamCost, length, payment;
    } cases[] = {{82, 5, 2500}, {100, 4, 4065}, {100, 2, 12195}, {100, 1, 0}, {100, 0, 0}, {0, 6, 0}};
    for (const auto& c : cases) {
        CArenaProject p;
        p.teamCost = c.teamCost;
        p.projField = c.length;
        p.payment = 77;
        p.ComputeArenaPayment();
        EXPECT_EQ(p.payment, c.payment) << c.teamCost << " over " << c.length;
    }
}

// A loaded four-team league (slots 0..3; 4..99 free cities) whose proposals stage is run
// headless as the dialog would run it.
class FranchiseProposalsTest : public ::testing::Test {
protected:
    LoadedLeague loaded{4};
    CKorDoc& doc = *loaded.doc;

    void SetUp() override
    {
        for (int t = 0; t < 4; ++t)
            doc.m_offCourtController[t] = t == 1 ? TeamController::User : TeamController::Computer;
    }

    std::unique_ptr<CFranchiseProposals> Open()
    {
        auto p = std::make_unique<CFranchiseProposals>();
        p->CopyFrom(doc);
        p->LoadProjects();
        return p;
    }
    // Every team counts as having submitted, so the computer proposes for none of them.
    static void NoComputerProposals(CFranchiseProposals& p)
    {
        for (int t = 0; t < 4; ++t)
            p.Project(t).projectLocked = true;
    }
    static void Propose(CFranchiseProposals& p, int team, int city, int score, int years = 4)
    {
        p.Team(team).proposalTarget = city;
        p.Team(team).proposalConsidered = true;
        p.Team(team).proposalScore = score;
        p.Team(team).projectYears = years;
    }
    // OK of the stage: the year-end and the files, the teams back into the document.
    void Close(CFranchiseProposals& p)
    {
        p.CloseYear();
        for (int t = 0; t < CLeagueData::kTeamRecords; ++t)
            doc.m_pTeams[t] = p.Team(t);
    }
};

}  // namespace

TEST_F(FranchiseProposalsTest, CostsAreRaisedToTheMinimumAndSplit)
{
    EXPECT_EQ(CFranchiseProposals::MinimumCost(15000, 100, 2000), 165);
    EXPECT_EQ(CFranchiseProposals::MinimumCost(40000, 400, 5000), 500);

    auto p = Open();
    const struct {
        int capacity, suites, clubSeats, cost, contribution;
        int wantCost, wantTeam, wantCity;
    } cases[] = {
        {15000, 100, 2000, 100, 50, 165, 82, 82},  // raised, both halves truncated
        {15000, 100, 2000, 300, 50, 300, 150, 150},
        {40000, 400, 5000, 0, 60, 500, 200, 300},  // above what may be typed
        {15000, 100, 2000, 200, 100, 200, 0, 200},
    };
    for (const auto& c : cases) {
        CTeam& team = p->Team(1);
        team.newCapacity = c.capacity;
        team.newSuites = c.suites;
        team.newClubSeats = c.clubSeats;
        p->Project(1).projCost = c.cost;
        p->UpdateCosts(1, c.contribution);
        EXPECT_EQ(p->Project(1).projCost, c.wantCost);
        EXPECT_EQ(p->Project(1).teamCost, c.wantTeam);
        EXPECT_EQ(p->Project(1).cityCost, c.wantCity);
    }

    // A running project's costs pay its instalments: looking at the team leaves them.
    p->Project(2).yearsLeft = 3;
    p->Project(2).teamCost = 120;
    p->Project(2).cityCost = 30;
    p->UpdateCosts(2, 50);
    EXPECT_EQ(p->Project(2).teamCost, 120);
    EXPECT_EQ(p->Project(2).cityCost, 30);
}

TEST_F(FranchiseProposalsTest, WhoMayProposeWhereAndWhatTheStatusSays)
{
    auto p = Open();
    EXPECT_TRUE(p->CanPropose(1, 1));    // own city
    EXPECT_TRUE(p->CanPropose(1, 40));   // a city without a team
    EXPECT_FALSE(p->CanPropose(1, 2));   // another team's city
    EXPECT_FALSE(p->CanPropose(0, 40));  // the computer's team
    p->Project(1).projStatus = 3;
    EXPECT_FALSE(p->CanPropose(1, 40));
    EXPECT_EQ(p->ProjectStatus(1), (Lines{p->Team(1).teamName + "  proposal permission: no", ""}));
    p->Project(1).projStatus = 0;

    const std::string name = p->Team(1).teamName;
    const std::string city40 = p->Team(40).cityName;
    EXPECT_EQ(p->ProjectStatus(1), (Lines{name + "  proposal permission: yes", ""}));
    // The years count the stage's year-ends still to come, so the line after them says from when.
    // Past the stage no team may propose, also one whose city turned it down.
    p->m_bYearEndPassed = true;
    EXPECT_EQ(p->ProjectStatus(1), (Lines{name + "  proposal permission: no",
                                          "proposals again at next season's Proposals stage", ""}));
    const struct {
        int years;
        bool yearEndPassed;
        const char* permission;
        const char* completion;
        const char* from;
    } status[] = {
        {3, false, "yes", "construction completion: 2 years", "from this season's Proposals stage"},
        {3, true, "no", "construction completion: 2 years", "from next season's Proposals stage"},
        {2, false, "yes", "construction completion: 1 year", "from this season's Proposals stage"},
        {1, true, "no", "construction complete", "from next season's Proposals stage"},
    };
    for (const auto& s : status) {
        p->Project(2).yearsLeft = s.years;
        p->Project(2).site = 40;
        p->m_bYearEndPassed = s.yearEndPassed;
        EXPECT_EQ(p->ProjectStatus(2),
                  (Lines{p->Team(2).teamName + "  proposal permission: " + s.permission, "construction site: " + city40,
                         s.completion, s.from, ""}));
    }
    p->m_bYearEndPassed = false;

    const Lines own = p->Submit(1, 1);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0], name + " propose new arena construction");
    EXPECT_TRUE(own[1] == p->Team(1).cityName + " to consider " + name + " proposal" ||
                own[1] == p->Team(1).cityName + " rejects " + name + " proposal");
    EXPECT_FALSE(p->CanPropose(1, 40));  // once per stage
    EXPECT_TRUE(p->Submit(1, 40).empty());

    p->m_controller[3] = TeamController::User;
    const Lines move = p->Submit(3, 40);
    ASSERT_EQ(move.size(), 2u);
    EXPECT_EQ(move[0], p->Team(3).teamName + " propose move to " + city40);
}

TEST_F(FranchiseProposalsTest, EachCityGoesToOneTeamTheBestAndNeverTwice)
{
    auto p = Open();
    NoComputerProposals(*p);
    Propose(*p, 0, 40, 900, 5);
    Propose(*p, 1, 40, 900, 4);  // as good: the lower team wins
    Propose(*p, 2, 41, 300);     // the site of a running project
    Propose(*p, 3, 3, 0);        // rejected: no score
    p->Project(3).yearsLeft = 0;
    p->Project(60).yearsLeft = 2;  // team 60 is no team: only its site counts
    p->Project(60).site = 41;
    const Lines lines = p->DecideCities();

    EXPECT_TRUE(p->Team(0).projectGranted);
    EXPECT_FALSE(p->Team(1).projectGranted);
    EXPECT_FALSE(p->Team(2).projectGranted);
    EXPECT_FALSE(p->Team(3).projectGranted);
    EXPECT_EQ(p->Project(0).yearsLeft, 5);
    EXPECT_EQ(p->Project(0).site, 40);
    EXPECT_EQ(p->Project(0).projField, 5);
    const std::string granted = p->Team(40).cityName + " welcomes " + p->Team(0).teamName + " in 4 years";
    EXPECT_NE(std::find(lines.begin(), lines.end(), granted), lines.end());
    EXPECT_TRUE(p->DecideCities().empty());  // only once
    EXPECT_FALSE(p->CanPropose(1, 1));
}

// The computer proposes for its own teams only: a user's team that submitted nothing gets no
// project, whatever the draws.
TEST_F(FranchiseProposalsTest, AUserTeamThatProposedNothingGetsNoProject)
{
    int computerProposals = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        auto p = Open();
        // A city that would take any proposal it is given.
        for (int t = 0; t < 4; ++t)
            p->Team(t).arenaValue = 10;
        const Lines lines = p->DecideCities();
        EXPECT_EQ(p->Team(1).proposalTarget, -1);
        EXPECT_FALSE(p->Team(1).projectGranted);
        EXPECT_EQ(p->Project(1).yearsLeft, 0);
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(p->Team(1).teamName + " "), std::string::npos) << line;
        for (int t : {0, 2, 3})
            computerProposals += p->Team(t).proposalTarget != -1;
        Close(*p);
        EXPECT_EQ(doc.m_pTeams[1].capacity, p->Team(1).capacity);
    }
    EXPECT_GT(computerProposals, 0);
}

TEST_F(FranchiseProposalsTest, AnArenaAtHomeNamesTheCityOnce)
{
    auto p = Open();
    NoComputerProposals(*p);
    p->Team(2).teamName = p->Team(2).cityName + " Navigators";
    p->Team(1).teamName = "Navigators";
    Propose(*p, 2, 2, 900, 3);
    Propose(*p, 1, 1, 900, 3);
    const Lines lines = p->DecideCities();
    for (const std::string& expected :
         {p->Team(2).teamName + " arena construction will be completed in 2 years",
          p->Team(1).cityName + " Navigators arena construction will be completed in 2 years"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

TEST_F(FranchiseProposalsTest, AMoveRunsFromGrantToCompletionOverSeveralYears)
{
    const std::string oldCity = doc.m_pTeams[3].cityName;
    const std::string newCity = doc.m_pTeams[40].cityName;
    const std::string name = doc.m_pTeams[3].teamName;
    {
        auto p = Open();
        p->m_controller[3] = TeamController::User;
        p->Team(3).newCapacity = 21000;
        p->Team(3).newSuites = 120;
        p->Team(3).newClubSeats = 2500;
        p->UpdateCosts(3, 50);  // 21000 + 12000 + 10000 -> 215: team 107, city 107
        NoComputerProposals(*p);
        Propose(*p, 3, 40, 5000, 4);
        p->DecideCities();
        ASSERT_TRUE(p->Team(3).projectGranted);
        Close(*p);
        EXPECT_EQ(p->Project(3).yearsLeft, 3);
        EXPECT_EQ(p->Project(3).payment, 107 * 10000 / 82 / 3);
    }
    int charged = 0;
    for (int year = 3; year >= 1; --year) {
        SCOPED_TRACE(year);
        auto p = Open();
        EXPECT_EQ(p->Project(3).yearsLeft, year);
        EXPECT_EQ(p->Project(3).site, 40);
        EXPECT_FALSE(p->CanPropose(3, 3));
        NoComputerProposals(*p);
        p->DecideCities();
        Close(*p);
        const CTeam& team = doc.m_pTeams[3];
        const int base = team.teamValue * 10 / 82;
        if (year > 1) {
            EXPECT_EQ(team.GetGameIncome(), base + 4349);
            ++charged;
            continue;
        }
        // Completed: the team plays in the new city's slot record, in its new arena.
        EXPECT_EQ(team.GetGameIncome(), base);
        EXPECT_EQ(team.teamName, name);
        EXPECT_EQ(team.cityName, newCity);
        EXPECT_EQ(team.capacity, 21000);
        EXPECT_EQ(team.suites, 120);
        EXPECT_EQ(team.arenaValue, 214);
        EXPECT_EQ(doc.m_pTeams[40].cityName, oldCity);
        EXPECT_TRUE(doc.m_pTeams[40].teamName.empty());
        EXPECT_EQ(p->Project(3).projStatus, 15);
    }
    EXPECT_EQ(charged, 2);

    auto file = std::make_unique<CLeagueFile>();
    file->ReadFranchises(loaded.league.Path(".frn"));
    EXPECT_EQ(file->m_League.teams[3].cityName, newCity);
    file->ReadFranchiseProposals(loaded.league.Path(".fut"));
    EXPECT_EQ(file->m_League.franchises[3].yearsLeft, 0);
    EXPECT_EQ(file->m_League.franchises[3].projStatus, 15);
    auto next = Open();
    EXPECT_EQ(next->ProjectStatus(3)[0], name + "  proposal permission: no");
}

TEST_F(FranchiseProposalsTest, TheYearEndRunsOnceHoweverOftenItIsClosed)
{
    auto p = Open();
    NoComputerProposals(*p);
    p->Project(2).yearsLeft = 3;
    p->Project(2).projStatus = 15;
    p->DecideCities();
    p->CloseYear();
    p->CloseYear();
    EXPECT_EQ(p->Project(2).yearsLeft, 2);
    auto file = std::make_unique<CLeagueFile>();
    file->ReadFranchiseProposals(loaded.league.Path(".fut"));
    EXPECT_EQ(file->m_League.franchises[2].yearsLeft, 2);
}

TEST_F(FranchiseProposalsTest, OnlyTheComputersTeamsAreRepricedAtTheYearEnd)
{
    auto p = Open();
    NoComputerProposals(*p);
    p->m_controller[1] = TeamController::Computer;  // switched in the dialog: priced as the computer's
    p->m_controller[2] = TeamController::User;
    for (int t = 0; t < 4; ++t)
        p->Team(t).ticketPrice = 5000;  // $500, far above what any city pays
    p->DecideCities();
    p->CloseYear();
    EXPECT_LT(p->Team(0).ticketPrice, 5000);
    EXPECT_LT(p->Team(1).ticketPrice, 5000);
    EXPECT_EQ(p->Team(2).ticketPrice, 5000);
    EXPECT_EQ(doc.m_offCourtController[1], TeamController::User);
}

// A granted arena is the project the decision announced after the league is saved and loaded
// again: one year of it has passed at the stage's OK, nothing else.
TEST_F(FranchiseProposalsTest, AnApprovedArenaIsKeptOverARestart)
{
    const std::string name = doc.m_pTeams[1].teamName;
    const std::string city = doc.m_pTeams[1].cityName;
    const int capacity = doc.m_pTeams[1].capacity;
    CArenaProject granted;
    {
        auto p = Open();
        p->Team(1).newCapacity = 20000;
        p->Team(1).newSuites = 100;
        p->Team(1).newClubSeats = 2000;
        p->UpdateCosts(1, 50);
        NoComputerProposals(*p);
        Propose(*p, 1, 1, 5000, 4);
        const Lines decided = p->DecideCities();
        const std::string project = city + " " + name + " arena construction will be completed in 3 years";
        EXPECT_NE(std::find(decided.begin(), decided.end(), project), decided.end());
        Close(*p);
        granted = p->Project(1);
    }
    doc.m_stage = OffseasonStage::ProposalsMade;
    doc.SaveLeague();
    // What training camp, the stage to come, works from.
    CreateBlankCampFile(loaded.league.Path(".cam"));
    CLeagueFile::CreateBlankFile(loaded.league.Path(".avg"), blank_size::kAverages);
    auto restarted = std::make_unique<CKorDoc>();
    ASSERT_TRUE(loaded.league.LoadInto(*restarted));
    auto p = std::make_unique<CFranchiseProposals>();
    p->CopyFrom(*restarted);
    p->LoadProjects();
    const CArenaProject& kept = p->Project(1);
    EXPECT_EQ(kept.yearsLeft, 3);
    EXPECT_EQ(kept.projField, 4);
    EXPECT_EQ(kept.site, 1);
    EXPECT_EQ(kept.projCapacity, 20000);
    EXPECT_EQ(kept.projSuites, 100);
    EXPECT_EQ(kept.projClubSeats, 2000);
    EXPECT_EQ(kept.teamCost, granted.teamCost);
    EXPECT_EQ(kept.cityCost, granted.cityCost);
    EXPECT_EQ(kept.payment, granted.payment);
    EXPECT_GT(kept.payment, 0);
    EXPECT_EQ(p->ProjectStatus(1),
              (Lines{name + "  proposal permission: no", "construction site: " + city,
                     "construction completion: 2 years", "from next season's Proposals stage", ""}));
    EXPECT_EQ(restarted->m_pTeams[1].capacity, capacity);  // the old arena until the new one is done
    // The arena fields show the approved arena, not the old one nor a cost the file does not keep.
    p->UpdateCosts(1, 50);
    const CFranchiseProposals::ArenaFigures shown = p->ShownArena(1);
    EXPECT_EQ(shown.capacity, 20000);
    EXPECT_EQ(shown.suites, 100);
    EXPECT_EQ(shown.clubSeats, 2000);
    EXPECT_EQ(shown.constructionCost, granted.cityCost + granted.teamCost);
    EXPECT_EQ(shown.teamCost, granted.teamCost);
}
