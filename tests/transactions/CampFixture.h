#pragma once
#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "support/LeagueFixture.h"
#include "transactions/FreeAgency.h"

#include <functional>
#include <memory>
#include <string>

constexpr int kKept = 12;  // roster players who stay into camp; two rookies join them

// A league at the free-agency stage, written with the program's writers into the fixture's
// folder: `teams` teams of `kept` players (a third of them on the market) and two drafted rookies each,
// the 96 free agents, a few of them released with money still owed, and undrafted prospects.
// `edit` may change the camp entries before they are written.
inline void WriteCamp(LeagueFixture& f, int teams, int kept = kKept, const std::function<void(CPlayer*)>& edit = {})
{
    auto file = std::make_unique<CLeagueFile>();
    CPlayer* camp = file->m_League.players.get();  // camp entry e is file player e
    int id = 600;                                  // past the fixture's ids, inside the contract file
    for (int t = 0; t < teams; ++t) {
        for (int i = 1; i <= kept; ++i)
            camp[1 + 20 * t + i - 1] = f.Player(t + 1, i);
        for (int round = 1; round <= 2; ++round) {
            CPlayer& r = camp[1 + 20 * t + kept + round - 1];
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
        u.age = 22;
        u.yearsPro = u.birdYears = 0;
        u.contractOwnerTeam = 0;
        u.contractYears = u.contractYear = 0;
        for (int& s : u.salary)
            s = 0;
    }
    if (edit)
        edit(camp);
    const std::string cam = f.Path(".cam");
    CreateBlankCampFile(cam);
    file->WriteCampFile(cam);

    auto contracts = std::make_unique<CLeagueFile>();
    for (int e = 1; e < CFreeAgency::kPlayers; ++e)
        contracts->m_League.players[e - 1] = camp[e];
    contracts->CreateBlankFile(f.Path(".sal"), 600000);
    contracts->WriteContracts(f.Path(".sal"), 1.0);
}

// The free agency period over the league WriteCamp wrote, every team the computer's: standings and
// franchise records differ by team, so that teams rank apart when players choose.
inline std::unique_ptr<CFreeAgency> OpenPeriod(LeagueFixture& f, int teams)
{
    auto fa = std::make_unique<CFreeAgency>();
    fa->m_strDataFolder = f.Folder();
    fa->m_strLeagueName = f.league;
    fa->m_nTeamCount = teams;
    fa->m_nMaxRoster = 15;
    fa->m_nLeagueCap = 3550;
    fa->m_bFinances = 1;
    for (int t = 0; t < kTeamTableSize; ++t) {
        fa->m_controller[t] = TeamController::Computer;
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
