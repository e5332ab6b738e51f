#pragma once
#include <map>
#include <string>

class CFreeAgency;
class CKorDoc;

// What the checks carry from one stage to the next: each player id's seasons in the career
// file, so that a career is seen to grow by one season a year and by nothing in between.
struct LeagueLedger {
    std::map<int, int> careerSeasons;  // id -> seasons played
    int checks = 0;
};

// The league's invariants after a stage, from the document and from its files on disk:
// wins equal losses and the standings equal the schedule's results; each team's statistics count
// its results (below) and the players' games add up to them (5 to 13 a team game); every roster within its
// limits with slot 15 empty; the free-agent pool packed and at most 96; no player on two teams
// or twice in the pool and every id once; each draft pick owned once, the document's picks
// equal to the pick file; contract years within 1..length..6; one general manager, scout and
// coach per team, nobody on two teams; the transaction log's count equal to its records; the
// staff file 350,000 bytes; careers one season longer after the season is closed; no NaN; no
// file longer than its kind can be.
// `seasonClosed` says whether the stage just ended is the one that files the season into the
// careers. Failures are reported with the stage's name.
void CheckLeagueInvariants(const CKorDoc& doc, const std::string& stage, bool seasonClosed, LeagueLedger& ledger);

// The teams whose season statistics count other games than the schedule's results for them:
// results whose statistics were lost, or statistics of games the schedule does not hold.
int TeamsWhoseStatisticsMissResults(const CKorDoc& doc);

// At the close of a free-agency period (its contracts saved for the coming season): each
// team's payroll as the period kept it, less what it owes to players it released, equals the
// sum of the contracts of the players it holds, season by season.
void CheckFreeAgencyPayrolls(const CFreeAgency& period);
