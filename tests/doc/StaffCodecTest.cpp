#include "doc/KorDoc.h"
#include "model/Random.h"
#include "platform/FileStream.h"
#include "season/Standings.h"
#include "support/LeagueFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

uint64_t Fnv1a(const std::string& bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

// Every writer of the staff file on a fixture league, under a run seed: the staff generator,
// the first use at the load, the front-office figures and the season's staff records. The bytes
// are pinned: the layout of the file must not move.
TEST(StaffCodec, TheWritersGiveThePinnedBytes)
{
    SetRunSeed(1919);
    LeagueFixture league(8);
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(league.LoadInto(*doc));
    for (int t = 0; t < 8; ++t) {
        CFrontOffice& o = doc->m_pFrontOffices[t];
        o.rosterStrength = 900 + 7 * t;
        o.stabilityFigure = 1 + t % 5;
        o.fireThresholds[0] = 10 + t;
        o.fireThresholds[1] = 20 + t;
        o.fireThresholds[2] = 30 + t;
        o.franchiseWins = 400 + t;
        o.franchiseLosses = 380 - t;
    }
    doc->WriteFrontOffice();

    auto standings = std::make_unique<CStandings>();
    standings->m_strDataFolder = league.Folder();
    standings->m_strLeagueName = league.league;
    for (int t = 0; t < 8; ++t) {
        standings->m_rows[t].m_nWins = 50 - 3 * t;
        standings->m_rows[t].m_nLosses = 32 + 3 * t;
        standings->m_rows[t].m_bPlayoffTeam = t < 4;
        standings->m_rows[t].m_bChampion = t == 1;
        standings->m_rows[t].m_nPlayoffPoints = t < 4 ? 4 - t : 0;
        standings->m_frontOffices[t].rosterStrength = 950 - 11 * t;
    }
    standings->UpdateStaffRecords();
    ClearRunSeed();

    const std::string bytes = ReadWholeFile(league.Path(".fro"));
    EXPECT_EQ(bytes.size(), 350000u);
    EXPECT_EQ(Fnv1a(bytes), 1444422132012355119ull) << std::hex << Fnv1a(bytes);
}
