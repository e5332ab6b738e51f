// What a league load without career file or prospect class waits for: renumbering the roster
// file, the generated staff file and a class of 96 prospects; and the season save of
// Begin Offseason.
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "offseason/CareerManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Each entry is two characters wide, so the centre carries a leading space. The fixture indexes
// with i % 5: player 1 becomes "SG" and player 5 wraps round to "PG".
const char* const kPositions[5] = {"PG", "SG", "SF", "PF", " C"};

// A one-team-file league in a temporary folder of its own. Each benchmark builds a fresh one
// before its loop, so the set-up is untimed and no benchmark sees another's files.
struct BenchCareers {
    std::string folder;
    std::unique_ptr<CCareerManager> cm = std::make_unique<CCareerManager>();
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();

    BenchCareers()
    {
        // mkdtemp writes the final name over the X's, so the pattern must be a writable array. The
        // slash is added because paths are made by plain concatenation.
        char pattern[] = "/tmp/corvane-bench-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        cm->m_strDataFolder = folder;
        cm->m_strLeagueName = "bench";
        std::ofstream first(folder + "fnames.txt"), last(folder + "lnames.txt");
        for (int i = 1; i <= 1000; ++i) {
            first << "First" << i << "\n";
            last << "Last" << i << "\n";
        }
        // Closed here because both name loads below read these files; lines still buffered in the
        // streams would be missing.
        first.close();
        last.close();
        lf->CreateBlankFile(folder + "bench.dta", 144000);
        lf->CreateBlankFile(folder + "bench.fro", 350000);
        SeedRandom(3);
        for (int i = 1; i <= 576; ++i) {
            CPlayer& p = lf->m_League.players[i];
            p.fullName = "Player " + std::to_string(i);
            p.position = kPositions[i % 5];
            p.games = 60 + i % 23;
            // The other figures follow from the minutes by whole-number division. Player 1 has 61
            // games and 61 * 11 = 671 minutes, hence 223 field goals attempted and 111 made.
            // Minutes are at least 600, so even blocks (minutes / 60) don't fall to zero.
            p.minutes = p.games * (10 + i % 27);
            p.fieldGoalsAttempted = p.minutes / 3;
            p.fieldGoalsMade = p.fieldGoalsAttempted / 2;
            p.threesAttempted = p.minutes / 20;
            p.threesMade = p.threesAttempted / 3;
            p.freeThrowsAttempted = p.minutes / 8;
            p.freeThrowsMade = p.freeThrowsAttempted * 3 / 4;
            p.offensiveRebounds = p.minutes / 25;
            p.rebounds = p.minutes / 6;
            p.assists = p.minutes / 12;
            p.steals = p.minutes / 40;
            p.turnovers = p.minutes / 20;
            p.blocks = p.minutes / 60;
            p.fouls = p.minutes / 16;
            p.season = CStatLine{p.games, p.minutes, 300, 600, 100, 130, 40, 110, 50, 200, 150, 40, 80, 20, 150};
        }
        lf->m_League.ComputePositionAverages();
        lf->WriteRosters(folder + "bench.dta");
        lf->LoadNameLists(folder + "fnames.txt", folder + "lnames.txt");
        cm->LoadNamePools();
    }
    ~BenchCareers() { std::filesystem::remove_all(folder); }
};

void BM_NewCareerFileAndStaff(benchmark::State& state)
{
    BenchCareers b;
    for (auto _ : state) {
        // Without this, later passes would start with the career file already there.
        std::filesystem::remove(b.folder + "bench.car");
        b.cm->CreateCareerFile();
        b.cm->UpdateRosterFile(false, true);
        b.cm->GenerateStaffFile();
    }
}
BENCHMARK(BM_NewCareerFileAndStaff)->Unit(benchmark::kMillisecond);

void BM_SaveSeasonStats(benchmark::State& state)
{
    BenchCareers b;
    b.cm->CreateCareerFile();
    for (int k = 1; k <= 576; ++k) {
        b.cm->m_pPlayers[k] = b.lf->m_League.players[k];
        // Set after the copy, which overwrites the whole player; the fixture gives its players no
        // id.
        b.cm->m_pPlayers[k].id = k;
    }
    b.cm->m_nYear = 2001;
    for (auto _ : state)
        b.cm->SaveSeasonStats();
}
BENCHMARK(BM_SaveSeasonStats)->Unit(benchmark::kMillisecond);

// The blank file is made once and each pass writes to it again. The seed is set only in the
// fixture, so the random draws run on from pass to pass.
void BM_GenerateProspectClass(benchmark::State& state)
{
    BenchCareers b;
    const std::string kie = b.folder + "bench.kie";
    b.lf->CreateBlankFile(kie, 110000);
    for (auto _ : state)
        b.lf->WriteProspectPool(kie, true);
}
BENCHMARK(BM_GenerateProspectClass)->Unit(benchmark::kMillisecond);

}  // namespace
