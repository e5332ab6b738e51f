#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "support/LeagueFixture.h"
#include "support/TempDir.h"
#include "transactions/FreeAgency.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kTeams = 29;
constexpr int kKept = 12;  // roster players who stay into camp; two rookies join them

// A league at the free-agency stage, written with the program's writers into the fixture's
// folder: 29 teams of 12 players (a third of them on the market) and two drafted rookies each,
// the 96 free agents, a few of them released with money still owed, and undrafted prospects.
void WriteCamp(LeagueFixture& f)
{
    auto file = std::make_unique<CLeagueFile>();
    CPlayer* camp = file->m_League.players.get();  // camp entry e is file player e
    int id = 600;                                  // past the fixture's ids, inside the contract file
    for (int t = 0; t < kTeams; ++t) {
        for (int i = 1; i <= kKept; ++i)
            camp[1 + 20 * t + i - 1] = f.Player(t + 1, i);
        for (int round = 1; round <= 2; ++round) {
            CPlayer& r = camp[1 + 20 * t + kKept + round - 1];
            r = f.Player(t + 1, 12 + round);  // statistics and ratings of a bench player
            r.fullName = "Rookie " + std::to_string(round) + "-" + std::to_string(t);
            r.id = ++id;
            r.age = 21;
            r.rookieContract = true;
            r.draftRound = round;
            r.draftPick = t + 1;
            r.contractOwnerTeam = 0;
            r.contractYears = r.contractYear = 0;
            for (int& s : r.salary)
                s = 0;
        }
    }
    for (int k = 0; k < 96; ++k) {
        CPlayer& fa = camp[641 + k];
        fa = f.League().players[481 + k];
        fa.contractOwnerTeam = 0;
        if (k % 8 == 0) {  // released by a team that still pays him a season
            fa.contractOwnerTeam = 1 + k / 8;
            fa.contractYears = 2;
            fa.contractYear = 1;
            fa.salary[1] = 70;
            fa.salary[2] = 75;
        } else {
            fa.contractYears = fa.contractYear = 0;
        }
    }
    for (int k = 0; k < 30; ++k) {
        CPlayer& u = camp[737 + k];
        u = f.League().players[481 + k];
        u.fullName = "Undrafted " + std::to_string(k);
        u.id = ++id;
        u.contractOwnerTeam = 0;
        u.contractYears = u.contractYear = 0;
        for (int& s : u.salary)
            s = 0;
    }
    const std::string cam = f.Path(".cam");
    CreateBlankCampFile(cam);
    file->WriteCampFile(cam);

    auto contracts = std::make_unique<CLeagueFile>();
    for (int e = 1; e < CFreeAgency::kPlayers; ++e)
        contracts->m_League.players[e - 1] = camp[e];
    contracts->CreateBlankFile(f.Path(".sal"), 600000);
    contracts->WriteContracts(f.Path(".sal"), 1.0);
}

std::unique_ptr<CFreeAgency> OpenPeriod(LeagueFixture& f)
{
    auto fa = std::make_unique<CFreeAgency>();
    fa->m_strDataFolder = f.Folder();
    fa->m_strLeagueName = f.league;
    fa->m_nTeamCount = kTeams;
    fa->m_nMaxRoster = 15;
    fa->m_nLeagueCap = 3550;
    fa->m_bFinances = 1;
    for (int t = 0; t < kTeamTableSize; ++t) {
        fa->m_strController[t] = "Computer";
        fa->m_strTeamNames[t] = f.File().m_strTeamNames[t];
        fa->m_standings[t].m_strTeam = fa->m_strTeamNames[t];
        fa->m_standings[t].m_nWins = 20 + t;
        fa->m_standings[t].m_nLosses = 62 - t;
        fa->m_offices[t].franchiseWins = 400 + 10 * t;
        fa->m_offices[t].franchiseLosses = 500;
    }
    fa->LoadCampFiles();
    return fa;
}

struct PeriodFiles {
    std::string sal, cam;
    int days = 0;
    int signings = 0;
};

PeriodFiles RunWholePeriod(unsigned seed)
{
    SetRunSeed(seed);
    LeagueFixture f(kTeams, "camp", 96);
    WriteCamp(f);
    auto fa = OpenPeriod(f);
    fa->SetUp();
    PeriodFiles out;
    while (!fa->IsFreeAgencyOver() && out.days < 200) {
        out.signings += fa->RunFreeAgencyDay().signings;
        ++out.days;
        fa->CountRosters();
        for (int t = 0; t < kTeams; ++t)
            EXPECT_LE(fa->m_nRosterCount[t], 15) << "day " << out.days;
    }
    EXPECT_TRUE(fa->PackRosters());
    fa->SaveContracts();
    fa->SaveCampFile();
    out.sal = ReadWholeFile(f.Path(".sal"));
    out.cam = ReadWholeFile(f.Path(".cam"));
    ClearRunSeed();
    return out;
}

}  // namespace

TEST(FreeAgencyPeriod, ASeededPeriodReplaysByteForByte)
{
    const PeriodFiles first = RunWholePeriod(20011);
    const PeriodFiles second = RunWholePeriod(20011);
    EXPECT_LT(first.days, 200);
    EXPECT_GT(first.signings, 0);
    EXPECT_EQ(first.days, second.days);
    EXPECT_EQ(first.sal.size(), 600000u + 50000u);
    EXPECT_EQ(first.cam.size(), 900000u);
    EXPECT_TRUE(first.sal == second.sal);
    EXPECT_TRUE(first.cam == second.cam);
}

TEST(FreeAgencyPeriod, SetUpOnTheCampFilesAndEveryPlayerStaysOnHisTeamThroughTheFiles)
{
    LeagueFixture f(kTeams, "camp", 96);
    WriteCamp(f);
    auto fa = OpenPeriod(f);
    EXPECT_EQ(fa->Player(1).fullName, f.Player(1, 1).fullName);
    EXPECT_EQ(fa->Player(641).contractTeam, -1);
    EXPECT_EQ(fa->Player(640).contractTeam, 31);
    fa->SetUp();
    // Rookies of both rounds on the scale; the released players' money owed to their teams.
    EXPECT_EQ(fa->Player(13).salary[1], 295);  // first pick of 29: row 1
    EXPECT_EQ(fa->Player(14).salary[2], 40);
    EXPECT_EQ(fa->Player(1 + 20 * 28 + 12).salary[1], 59);  // pick 29 of 29: row 29
    EXPECT_EQ(fa->m_offices[0].releasedPayments[0], 70);
    EXPECT_EQ(fa->m_offices[0].releasedPayments[1], 75);
    int onTheMarket = 0;
    for (int e = 1; e < CFreeAgency::kPlayers; ++e) {
        const CPlayer& p = fa->Player(e);
        if (!p.fullName.empty() && p.contractEnds) {
            ++onTheMarket;
            EXPECT_GE(p.askedYears, 1) << p.fullName;
            EXPECT_GT(p.teamInterest[0], 0) << p.fullName;
        }
    }
    EXPECT_GT(onTheMarket, 100);

    for (int day = 0; day < 15 && !fa->IsFreeAgencyOver(); ++day)
        fa->RunFreeAgencyDay();
    ASSERT_TRUE(fa->PackRosters());
    std::map<int, int> teamOf;  // id -> team at the close
    for (int e = 1; e < CFreeAgency::kPlayers; ++e)
        if (!fa->Player(e).fullName.empty())
            teamOf[fa->Player(e).id] = fa->Player(e).contractTeam;
    fa->SaveContracts();
    fa->SaveCampFile();

    auto back = OpenPeriod(f);
    int seen = 0;
    for (int e = 1; e < CFreeAgency::kPlayers; ++e) {
        const CPlayer& p = back->Player(e);
        if (p.fullName.empty())
            continue;
        ++seen;
        ASSERT_TRUE(teamOf.count(p.id)) << p.fullName;
        EXPECT_EQ(p.contractTeam, teamOf[p.id]) << p.fullName;
    }
    EXPECT_EQ(seen, static_cast<int>(teamOf.size()));
}
