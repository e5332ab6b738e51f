#include "CampFixture.h"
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

constexpr int kFreeAgencyPeriodTeams = 29;

struct PeriodFiles {
    std::string sal, cam;
    int days = 0;
    int signings = 0;
};

PeriodFiles RunWholePeriod(unsigned seed)
{
    SetRunSeed(seed);
    LeagueFixture f(kFreeAgencyPeriodTeams, "camp", 96);
    WriteCamp(f, kFreeAgencyPeriodTeams);
    auto fa = OpenPeriod(f, kFreeAgencyPeriodTeams);
    fa->SetUp();
    PeriodFiles out;
    while (!fa->IsFreeAgencyOver() && out.days < 200) {
        out.signings += fa->RunFreeAgencyDay().signings;
        ++out.days;
        fa->CountRosters();
        for (int t = 0; t < kFreeAgencyPeriodTeams; ++t)
            EXPECT_LE(fa->m_nRosterCount[t], 15) << "day " << out.days;
    }
    EXPECT_TRUE(fa->PackRosters());
    fa->SaveClosingFiles();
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
    LeagueFixture f(kFreeAgencyPeriodTeams, "camp", 96);
    WriteCamp(f, kFreeAgencyPeriodTeams);
    auto fa = OpenPeriod(f, kFreeAgencyPeriodTeams);
    EXPECT_EQ(fa->Player(1).fullName, f.Player(1, 1).fullName);
    EXPECT_EQ(fa->Player(641).contractTeam, -1);
    // A team's places are its own, except a player whose contract has run out: he is on the
    // market, his team keeping his Bird rights.
    for (int e = 1; e <= kLastCampPlace; ++e) {
        const CPlayer& p = fa->Player(e);
        const int team = (e - 1) / kCampPlaces;
        EXPECT_EQ(p.previousTeam, team) << e;
        EXPECT_EQ(p.contractTeam, p.contractEnds && !p.rookieContract ? -1 : team) << e << " " << p.fullName;
    }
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
    fa->SaveClosingFiles();

    auto back = OpenPeriod(f, kFreeAgencyPeriodTeams);
    int seen = 0;
    for (int e = 1; e < CFreeAgency::kPlayers; ++e) {
        const CPlayer& p = back->Player(e);
        if (p.fullName.empty())
            continue;
        ++seen;
        ASSERT_TRUE(teamOf.count(p.id)) << p.fullName;
        const int placeTeam = e <= kLastCampPlace ? (e - 1) / kCampPlaces : -1;
        EXPECT_EQ(placeTeam, teamOf[p.id]) << p.fullName;
    }
    EXPECT_EQ(seen, static_cast<int>(teamOf.size()));
}

// Every contract the period leaves, new or running on, reads back from the contract file as it
// was signed, the long ones of players new to the league too (the undrafted have no season).
TEST(FreeAgencyPeriod, EveryContractComesBackWholeFromTheContractFile)
{
    SetRunSeed(4502);
    LeagueFixture f(kFreeAgencyPeriodTeams, "camp", 96);
    WriteCamp(f, kFreeAgencyPeriodTeams);
    auto fa = OpenPeriod(f, kFreeAgencyPeriodTeams);
    fa->SetUp();
    for (int day = 0; day < 200 && !fa->IsFreeAgencyOver(); ++day)
        fa->RunFreeAgencyDay();
    ASSERT_TRUE(fa->PackRosters());
    fa->SaveContracts();
    auto file = std::make_unique<CLeagueFile>();
    for (int e = 1; e < CFreeAgency::kPlayers; ++e)
        file->m_League.players[e - 1] = fa->Player(e);
    file->ReadContracts(f.Path(".sal"), true);
    int young = 0, longest = 0;
    for (int e = 1; e <= kLastCampPlace; ++e) {
        const CPlayer& p = fa->Player(e);
        if (p.fullName.empty())
            continue;
        const CPlayer& back = file->m_League.players[e - 1];
        EXPECT_EQ(back.contractYears, p.contractYears) << p.fullName;
        EXPECT_EQ(back.contractYear, p.contractYear) << p.fullName;
        for (int j = 1; j <= CPlayer::kContractYears; ++j)
            EXPECT_EQ(back.salary[j], p.salary[j])
                << p.fullName << ", year " << j << " of " << p.contractYears << ", " << p.yearsPro << " seasons";
        young += p.yearsPro == 1 && p.contractYear == 1;
        longest = std::max(longest, p.contractYears);
    }
    EXPECT_GT(young, 0);  // signed out of the undrafted
    EXPECT_EQ(longest, CPlayer::kContractYears);
    ClearRunSeed();
}

// A player whose contract ran out takes no place on his team during the period: the team has
// room for him or another, and unless someone signs him he ends it in the pool, never on a
// roster without a contract.
TEST(FreeAgencyPeriod, PlayersWhoseContractsRanOutLeaveTheirTeamsUnlessSigned)
{
    SetRunSeed(4501);
    LeagueFixture f(kFreeAgencyPeriodTeams, "camp", 96);
    WriteCamp(f, kFreeAgencyPeriodTeams);
    auto fa = OpenPeriod(f, kFreeAgencyPeriodTeams);
    fa->SetUp();
    fa->CountRosters();
    std::map<int, int> expiring;  // id -> team
    for (int t = 0; t < kFreeAgencyPeriodTeams; ++t) {
        int signedUp = 0;
        for (int e = 1 + t * kCampPlaces; e <= (t + 1) * kCampPlaces; ++e) {
            const CPlayer& p = fa->Player(e);
            if (p.fullName.empty())
                continue;
            if (p.contractEnds)
                expiring[p.id] = t;
            else
                ++signedUp;
        }
        EXPECT_EQ(fa->m_nRosterCount[t], signedUp) << "team " << t;
    }
    ASSERT_GT(expiring.size(), 50u);

    for (int day = 0; day < 200 && !fa->IsFreeAgencyOver(); ++day)
        fa->RunFreeAgencyDay();
    ASSERT_TRUE(fa->PackRosters());
    fa->SaveContracts();
    int resigned = 0, pooled = 0;
    for (int e = 1; e < CFreeAgency::kPlayers; ++e) {
        const CPlayer& p = fa->Player(e);
        if (p.fullName.empty())
            continue;
        if (e <= kLastCampPlace) {
            EXPECT_GE(p.contractYear, 1) << p.fullName << " is on a team without a contract";
            const auto it = expiring.find(p.id);
            resigned += it != expiring.end() && it->second == (e - 1) / kCampPlaces;
        } else {
            pooled += expiring.count(p.id) ? 1 : 0;
        }
    }
    EXPECT_GT(pooled, 0);
    EXPECT_GT(resigned, 0);
    ClearRunSeed();
}
