// Prints an MD5 of every league file after a seeded run, so a change meant to make the program
// faster can be shown to leave every byte it writes as it was:
//   league_digest season [seed]   a 30-team, 82-game regular season, every log kept, saved
//   league_digest career [seed]   a career league created, one season and its off-season
#include "doc/KorDoc.h"
#include "e2e/CareerRun.h"
#include "model/Random.h"
#include "support/FullSeason.h"
#include "support/LeagueFixture.h"
#include "view/KorView.h"

#include "../BenchRun.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int PrintDigests(const std::string& folder)
{
    // The lock of the league the run still has open is no league file (and empty).
    const std::string cmd = "cd '" + folder + "' && md5sum * | grep -v '\\.lck$' | sort -k2";
    return std::system(cmd.c_str());
}

int Season(unsigned seed)
{
    BenchPrompt prompt;
    SetRunSeed(seed);
    LeagueFixture league(30, "bench", 96);
    SeasonThroughView season;
    if (!season.Load(league, 82, true))
        return 1;
    season.view->OnAutoPlay();
    season.view->OnPlay();
    season.doc->SaveLeague();
    ClearRunSeed();
    return PrintDigests(league.Folder());
}

int Career(unsigned seed)
{
    CareerRun run(seed, 82);
    if (!run.Create())
        return 1;
    run.PlaySeason();
    return PrintDigests(run.Folder());
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "season";
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 2024;
    if (mode == "season")
        return Season(seed);
    if (mode == "career")
        return Career(seed);
    std::fprintf(stderr, "usage: league_digest season|career [seed]\n");
    return 2;
}
