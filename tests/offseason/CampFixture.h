/*
 * Builds league files, players and a training camp for tests, and reads roster files back for
 * comparison. CampOnFiles writes a four-team league, lays its players and added rookies out in
 * camp order for the .cam file, then hands the plain league to the camp from NewCamp. CampPlayer
 * and NamedLines stand apart from that path: one makes a single rated player, the other indexes a
 * roster file by player id.
 */
#pragma once
// Camp players and camps for the training camp tests.
#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "offseason/TrainingCamp.h"
#include "platform/Fields.h"
#include "support/LeagueFixture.h"
#include "support/TempDir.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace camp_fixture {

// The named lines of the roster file's current section: id -> (name, age).
inline std::map<int, std::pair<std::string, int>> NamedLines(const std::string& path)
{
    const std::string bytes = ReadWholeFile(path);
    std::map<int, std::pair<std::string, int>> lines;
    // Lines without a name are skipped, and a repeated id keeps only the line read last.
    auto take = [&](size_t at) {
        const std::string name = TextAt(bytes, at + 2, 16);
        if (!name.empty())
            lines[IntAt(bytes, at + 20, 9)] = {name, IntAt(bytes, at + 18, 2)};
    };
    // A team block is a 32-byte head and 15 lines of 105 bytes, 1607 in all, so team 1's first
    // line starts at 1639.
    for (int t = 0; t < 32; ++t)
        for (int s = 0; s < 15; ++s)
            take(static_cast<size_t>(t) * 1607 + 32 + s * 105);
    for (int f = 0; f < 96; ++f)
        take(56001 + static_cast<size_t>(f) * 105);
    return lines;
}

inline const char* const kPositions[5] = {"PG", "SG", "SF", "PF", " C"};

// A rated camp player: `points` moves his value, the ratings make him eligible.
inline CPlayer CampPlayer(const std::string& name, const char* position, int points, int age = 26)
{
    // The id is 1 for each player made here, so a test that tells players apart by id must set its
    // own.
    CPlayer p;
    p.fullName = name;
    p.position = position;
    p.age = age;
    p.peakAge = 27;
    p.id = 1;
    p.games = 80;
    p.minutes = 2000;
    p.fieldGoalsAttempted = 800;
    p.fieldGoalsMade = 300 + points;
    p.freeThrowsAttempted = 200;
    p.freeThrowsMade = 150;
    p.rebounds = 300;
    p.offensiveRebounds = 80;
    p.assists = 150;
    p.steals = 50;
    p.turnovers = 100;
    p.blocks = 20;
    p.contractYears = 1;
    p.contractYear = 1;
    for (int k = 0; k < kStatRatingCount; ++k)
        p.statRatings[k] = 50;
    p.CalcStatValue(2);
    p.CalcValuePerGame(0);
    p.CalcAgeAdjustedValue();
    return p;
}

inline std::unique_ptr<CTrainingCamp> NewCamp(int teams)
{
    auto camp = std::make_unique<CTrainingCamp>();
    camp->m_nTeams = teams;
    for (int t = 0; t < teams; ++t) {
        camp->m_strTeamNames[t] = "Team " + std::to_string(t);
        camp->m_controllers[t] = TeamController::Computer;
    }
    return camp;
}

// A fixture league of four teams whose rosters went to camp with two rookies each, and whose
// free agents are the camp's.
struct CampOnFiles {
    LeagueFixture league{4};
    std::unique_ptr<CTrainingCamp> camp = NewCamp(4);

    CampOnFiles()
    {
        league.WriteAll();
        CLeagueData& data = league.League();
        data.ComputePositionAverages();
        auto file = std::make_unique<CLeagueFile>();
        // The writer's record k is read back as camp index k - 1.
        for (int t = 0; t < 4; ++t) {
            // The league keeps 15 places a team and the camp layout 20: slot 3 of team 2 moves
            // from index 33 to 43.
            for (int s = 1; s <= 14; ++s)
                file->m_League.players[t * 20 + s] = data.players[t * 15 + s];
            for (int r = 15; r <= 16; ++r) {
                // Rookies are copies of the team's slots 5 and 6 with a new name, age and id; team
                // 1's second gets id 236 and age 0.
                CPlayer rookie = data.players[t * 15 + r - 10];
                rookie.fullName = "Rookie " + std::to_string(t) + "-" + std::to_string(r);
                rookie.age = r == 16 ? 0 : 21;
                rookie.id = 200 + t * 20 + r;
                file->m_League.players[t * 20 + r] = rookie;
            }
        }
        // Free agents follow 32 full teams in both layouts: 32 * 20 + 1 = 641 and 32 * 15 + 1 =
        // 481.
        for (int f = 0; f < 8; ++f)
            file->m_League.players[641 + f] = data.players[481 + f];
        CreateBlankCampFile(league.Path(".cam"));
        file->WriteCampFile(league.Path(".cam"));
        // This overwrites the 20-place layout, so the camp file has to be written before it.
        file->m_League = data;
        file->CreateBlankFile(league.Path(".avg"), 1024);
        file->WriteLeagueAverages(league.Path(".avg"));
        WriteWholeFile(league.Path(".kie"), std::string(110000, ' '));

        camp->m_strDataFolder = league.Folder();
        camp->m_strLeagueName = league.league;
        camp->m_nYear = 2002;
        for (int t = 0; t < 4; ++t)
            camp->m_strTeamNames[t] = data.teams[t].teamName;
        camp->TakeLeague(data);
    }
};

}  // namespace camp_fixture
