/*
 * Builds a small league in memory, then writes it as a header file and a schedule file. The
 * constructor fills in the conferences, divisions and playoff rule, and teams and games are added
 * to the same header and schedule string. Nothing reaches the disk before Write, so a later change
 * needs another Write.
 */
#include "support/SeasonFixture.h"

#include "files/ScheduleFile.h"
#include "platform/Fields.h"
#include "platform/LeaguePath.h"

SeasonFixture::SeasonFixture() : schedule(kScheduleBlankSize, ' ')
{
    CLeagueStructure& s = header.structure;
    s.qualifier = "1 team per conference";
    s.roundFormat[0] = "4 of 7";
    s.roundFormat[1] = s.roundFormat[2] = s.roundFormat[3] = "None";
    s.conference[0] = "East";
    s.conference[1] = "West";
    s.division[0] = "Atlantic";
    s.division[1] = "Central";
    s.division[2] = "Midwest";
    s.division[3] = "Pacific";
    header.year = 2001;
}

int SeasonFixture::AddTeam(const std::string& name, int division, const std::string& controller)
{
    // Teams are stored from index 0 but numbered from 1, so the count after this increment is the
    // new team's number.
    CLeagueHeaderTeam& t = header.teams[header.teamCount++];
    t.name = name;
    t.controller = controller;
    // Each conference has two divisions: division 2 gives 2 / 2 = 1, so West and Midwest.
    t.conference = header.structure.conference[division / 2];
    t.division = header.structure.division[division];
    return header.teamCount;
}

void SeasonFixture::SetRule(const std::string& rule, const std::string& r1, const std::string& r2,
                            const std::string& r3, const std::string& r4)
{
    header.structure.qualifier = rule;
    header.structure.roundFormat[0] = r1;
    header.structure.roundFormat[1] = r2;
    header.structure.roundFormat[2] = r3;
    header.structure.roundFormat[3] = r4;
}

void SeasonFixture::Game(int month, int day, int slot, int visitor, int home, int visitorPoints, int homePoints)
{
    const size_t at = SeasonCellOffset(month, day, slot);
    // Visitor 3 at home 12 packs to 312, and 100 points to 90 packs to 100090.
    schedule.replace(at, kScheduleCellSize, EncodeSeasonCell(visitor * 100 + home, visitorPoints * 1000 + homePoints));
}

void SeasonFixture::Results(int a, int b, int wins, int losses)
{
    for (int g = 0; g < wins + losses; ++g) {
        // The counter runs on across calls, through slots, then days, then months. Game does not
        // advance it, so a cell filled directly may be overwritten here.
        const int cell = m_nNextCell++;
        const int slot = cell % kScheduleSlots;
        const int day = cell / kScheduleSlots % kScheduleDays;
        const int month = cell / (kScheduleSlots * kScheduleDays);
        const bool aWins = g < wins;
        // Alternate home and road so that both records are exercised.
        if (g % 2 == 0)
            Game(month, day, slot, a, b, aWins ? 100 : 90, aWins ? 90 : 100);
        else
            Game(month, day, slot, b, a, aWins ? 90 : 100, aWins ? 100 : 90);
    }
}

void SeasonFixture::Write() const
{
    WriteLeagueHeaderFile(HeaderPath(), header);
    WriteWholeFile(SchedulePath(), schedule);
}

std::string SeasonFixture::SchedulePath() const { return LeagueFilePath(dir.Path(), league, ".sch"); }
std::string SeasonFixture::HeaderPath() const { return LeagueFilePath(dir.Path(), league, ".lge"); }
