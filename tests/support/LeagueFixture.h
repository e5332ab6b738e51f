#pragma once
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"

#include <memory>
#include <string>

class CKorDoc;

// A small complete league written with the program's own writers, in a temporary folder of
// its own (removed with everything in it when the fixture goes). The constructor builds the
// league in memory: `teams` clubs with 14 named, rated players each (positions PG, SG, SF, PF,
// C in turn; places 1..5 the starters, depth-chart rank 1 at their position; 6..10 rank 2;
// 11..14 rank 3), base statistics of a full season, contracts, a few free agents and a header
// of two conferences. Change any of it, then write:
//
//     LeagueFixture f(8);
//     f.RoundRobin(2);                 // or f.Game(month, day, slot, visitor, home, vp, hp)
//     f.WriteAll();                    // every file a load reads: it generates nothing
//     auto doc = std::make_unique<CKorDoc>();
//     f.LoadInto(*doc);                // folder, name, load, standings and next game
//
// Team numbers are 1-based as in game codes; team t's players are League().players[(t - 1) *
// 15 + 1 .. + 14].
// The games with a result in a document's schedule.
int GamesWithResults(const CKorDoc& doc);

class LeagueFixture {
public:
    static constexpr int kPlayersPerTeam = 14;

    explicit LeagueFixture(int teams = 4, const std::string& league = "fixture", int freeAgents = 8);
    ~LeagueFixture();
    LeagueFixture(const LeagueFixture&) = delete;
    LeagueFixture& operator=(const LeagueFixture&) = delete;

    std::string Folder() const { return m_folder; }
    // data folder + league name + extension.
    std::string Path(const std::string& extension) const;

    CLeagueData& League() { return m_file->m_League; }
    CPlayer& Player(int team, int place) { return League().players[(team - 1) * 15 + place]; }
    CLeagueFile& File() { return *m_file; }

    // A game in a season cell; points 0 and 0 leave it unplayed.
    void Game(int month, int day, int slot, int visitor, int home, int visitorPoints = 0, int homePoints = 0);
    // Every team meets every other `rounds` times, one game day per pairing round from
    // October 1st (home and road alternate); `playedDays` first days get results.
    void RoundRobin(int rounds = 1, int playedDays = 0);

    // The single files.
    void WriteHeader() const;
    void WriteNameLists() const;  // fnames.txt, lnames.txt: 1,000 lines each
    void WriteSchedule() const;
    // Header, name lists, schedule, rosters, statistics, contracts, off-court ratings,
    // franchises and budgets (both seasons), picks, careers, the staff file (the league's
    // control flags and, with generateStaff, the staff generator's names and ratings; the load
    // gives it its first-use values), a blank prospect file and the blank logs, records,
    // projects and awards a load makes.
    void WriteAll();
    bool generateStaff = true;

    // Points the document at this league and runs the whole load.
    bool LoadInto(CKorDoc& doc) const;

    CLeagueHeader header;
    std::string schedule;  // the schedule file's bytes (64,000)
    std::string league;
    int teamCount;

private:
    std::string m_folder;
    std::unique_ptr<CLeagueFile> m_file;
};
