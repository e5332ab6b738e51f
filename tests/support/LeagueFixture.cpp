// Included by path from benchmarks as well, so its own header is named relative to it.
#include "LeagueFixture.h"

#include "doc/KorDoc.h"
#include "files/BlankSizes.h"
#include "files/ScheduleFile.h"
#include "model/DraftPicks.h"
#include "offseason/CareerManager.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// One name for each of the 32 clubs the constructor's clamp allows, indexed by the 0-based team. A
// higher team limit needs more entries here and in kStems.
const char* const kClubNames[] = {"Ashford",  "Bramley",  "Carden",  "Dunmore", "Elston",   "Fairholm", "Glenrock",
                                  "Harwick",  "Ironvale", "Jarrow",  "Kelso",   "Lanford",  "Marwood",  "Norcliff",
                                  "Oakhurst", "Penrith",  "Quarry",  "Radley",  "Selwyn",   "Tarrant",  "Upton",
                                  "Verity",   "Walmer",   "Yarrow",  "Zennor",  "Belgrave", "Corwen",   "Dalby",
                                  "Fenwick",  "Garston",  "Holbeck", "Morland"};
// Roster places 1 to 14 take entries 0 to 13 here and in kEndings. Entry 14 of both is left to
// free agents, so "Otto Ashcroft" cannot clash with a rostered player.
const char* const kFirstNames[] = {"Al",  "Ben", "Cy",  "Dan", "Ed",  "Fred", "Gus", "Hal",
                                   "Ike", "Jim", "Ken", "Lou", "Max", "Ned",  "Otto"};
const char* const kStems[] = {"Ash", "Brad", "Cal", "Dun", "Els", "Fair", "Glen", "Hal", "Ire", "Jar", "Kel",
                              "Lan", "Mar",  "Nor", "Ost", "Pen", "Quen", "Rad",  "Sel", "Tal", "Up",  "Ver",
                              "Wal", "Yar",  "Zel", "Bel", "Cor", "Dal",  "Fen",  "Gar", "Hol", "Mor"};
const char* const kEndings[] = {"ton",   "ley", "by",   "ford",  "well",  "wick",  "wood", "more",
                                "stead", "ham", "dale", "field", "worth", "brook", "croft"};
// Indexed by the 0-based position. The centre's leading blank keeps each code two characters wide.
const char* const kPositions[] = {"PG", "SG", "SF", "PF", " C"};

// A rostered or free player with a season's base statistics: quality 0 (deep bench) to 2
// (starter) sets minutes and ratings; the position shapes the box line.
void MakePlayer(CPlayer& p, const std::string& name, int id, int position, int quality, int seed)
{
    // Starts from a default record, so nothing from an earlier use of the slot survives. Team
    // name, contract owner and depth rank are not set here; the constructor adds them for rostered
    // players only.
    p = CPlayer();
    p.fullName = name;
    // A name without a space becomes the last name whole, since npos + 1 wraps to 0.
    p.lastName = name.substr(name.find(' ') + 1);
    p.id = id;
    p.age = 21 + seed % 13;
    p.position = kPositions[position];
    p.games = 70 + seed % 12;
    // With seed 1 a starter plays 71 games and 71 * 34 = 2414 minutes; every count in the box line
    // below is a share of those minutes, cut to a whole number.
    p.minutes = p.games * (quality == 2 ? 34 : quality == 1 ? 22 : 11);
    const double m = p.minutes;
    const bool guard = position <= 1;
    const bool big = position >= 3;
    p.fieldGoalsAttempted = static_cast<int>(m * (0.36 + 0.02 * quality));
    p.threesAttempted = static_cast<int>(m * (big ? 0.01 : 0.07));
    p.threesMade = static_cast<int>(p.threesAttempted * 0.35);
    // Made threes count as field goals too: 965 attempts with 168 threes give 797 * 0.48 = 382
    // twos, plus 58 threes, for 440 made.
    p.fieldGoalsMade = static_cast<int>((p.fieldGoalsAttempted - p.threesAttempted) * 0.48) + p.threesMade;
    p.freeThrowsAttempted = static_cast<int>(m * 0.12);
    p.freeThrowsMade = static_cast<int>(p.freeThrowsAttempted * 0.76);
    p.offensiveRebounds = static_cast<int>(m * (big ? 0.07 : 0.02));
    // The total includes the offensive rebounds, so it can never fall below them.
    p.rebounds = p.offensiveRebounds + static_cast<int>(m * (big ? 0.18 : 0.09));
    p.assists = static_cast<int>(m * (guard ? 0.16 : 0.06));
    p.steals = static_cast<int>(m * 0.035);
    p.turnovers = static_cast<int>(m * 0.06);
    p.blocks = static_cast<int>(m * (big ? 0.05 : 0.01));
    p.fouls = static_cast<int>(m * 0.09);
    const int base = 3 + 2 * quality;
    // The base is 3, 5 or 7 and the seed moves it by -1, 0 or 1, so the result runs from 2 to 8.
    // The position bonuses added outside the clamp therefore reach 9 at most.
    auto rating = [&](int k) { return std::clamp(base + (seed + k) % 3 - 1, 1, 9); };
    p.outsideOffense = rating(0) + (guard ? 1 : 0);
    p.outsideDefense = rating(1);
    p.drivingOffense = rating(2);
    p.drivingDefense = rating(3);
    p.postOffense = rating(4) + (big ? 1 : 0);
    p.postDefense = rating(5) + (big ? 1 : 0);
    p.transitionOffense = rating(6);
    p.transitionDefense = rating(7);
    p.clutch = 1 + seed % 3;
    p.consistency = 1 + (seed + 1) % 3;
    p.active = 1;
    // Contracts that a save and a load carry unchanged.
    p.randomizeFactors = p.randomizeContract = p.randomizeProjections = p.randomizeYearsPro = false;
    // A player of 21 still counts one year, so birdYears is at least 1 as well.
    p.yearsPro = std::max(p.age - 21, 1);
    p.birdYears = std::min(p.yearsPro, 3);
    p.contractYears = 3;
    p.contractYear = 1 + seed % 3;
    // Salaries are indexed by contract year from 1. A starter with seed 1 gets 195, 205 and 215.
    for (int j = 1; j <= p.contractYears; ++j)
        p.salary[j] = 100 + 40 * quality + 5 * (seed % 7) + 10 * j;
    p.projectedTalent = 1 + seed % 5;
    p.projectedSkill = 1 + (seed + 2) % 5;
    p.projectedIntangibles = 1 + (seed + 4) % 5;
    p.talent = p.projectedTalent;
    p.skill = p.projectedSkill;
    p.intangibles = p.projectedIntangibles;
    p.peakAge = 27;
    // The derived figures come last, once the statistics, ratings and contract they may draw on
    // are filled in. A test that changes those fields later has to run these calls again itself.
    p.UpdateContractFigures();
    p.CalcAllDerivedRatings();
    p.CalcStatValue(2);
    p.CalcValuePerGame(0);
    p.CalcAgeAdjustedValue();
}

// The returned path ends in a slash because callers append file names to it directly.
std::string MakeTempFolder()
{
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto candidate = base / ("corvane-league-" + std::to_string(rd()));
        // create_directory returns false when the folder already exists, so a name in use leads to
        // another random one, and two fixtures never share a folder. Other failures throw from
        // here.
        if (std::filesystem::create_directory(candidate))
            return candidate.string() + "/";
    }
    throw std::runtime_error("cannot create a temporary folder");
}

// Writes a file of `size` spaces for the record writers to fill in. The size must not be negative,
// as it is cast to an unsigned length.
void Blank(const std::string& path, long long size)
{
    CFileStream file(path, CFileStream::ModeCreate);
    file.Write(std::string(static_cast<size_t>(size), ' '));
    file.Close();
}

}  // namespace

LeagueFixture::LeagueFixture(int teams, const std::string& leagueName, int freeAgents)
    : schedule(kScheduleBlankSize, ' '), league(leagueName), teamCount(std::clamp(teams, 0, 32)),
      m_folder(MakeTempFolder()), m_file(std::make_unique<CLeagueFile>())
{
    CLeagueStructure& s = header.structure;
    // Two teams from each of two conferences make four playoff teams, which is why just two rounds
    // have a format.
    s.qualifier = "2 teams per conference";
    s.roundFormat[0] = "4 of 7";
    s.roundFormat[1] = "4 of 7";
    s.roundFormat[2] = s.roundFormat[3] = "None";
    s.conference[0] = "East";
    s.conference[1] = "West";
    s.division[0] = "Atlantic";
    s.division[1] = "Central";
    s.division[2] = "Midwest";
    s.division[3] = "Pacific";
    header.year = 2001;
    header.careerLeague = 1;
    header.teamCount = teamCount;

    int id = 0;
    for (int t = 0; t < teamCount; ++t) {
        CLeagueHeaderTeam& entry = header.teams[t];
        entry.name = kClubNames[t];
        entry.controller = "Computer";
        // Spreads the teams evenly over four divisions, the first two in the East. Eight teams
        // give 0, 0, 1, 1, 2, 2, 3, 3; two teams give 0 and 2, one in each conference.
        const int division = t * 4 / std::max(teamCount, 1);
        entry.conference = s.conference[division / 2];
        entry.division = s.division[division];
        // The club's name is held in the header, here, in each of its players and in its CTeam, so
        // a test that renames a club has to change all four.
        m_file->m_strTeamNames[t] = entry.name;
        for (int place = 1; place <= kPlayersPerTeam; ++place) {
            // Each run of five places covers every position once. Places 11 to 14 stop at PF, so a
            // club has two centres and three players at every other position.
            const int position = (place - 1) % 5;
            const int quality = place <= 5 ? 2 : place <= 10 ? 1 : 0;
            const std::string name = std::string(kFirstNames[place - 1]) + " " + kStems[t] + kEndings[place - 1];
            CPlayer& p = Player(t + 1, place);
            MakePlayer(p, name, ++id, position, quality, t * 7 + place);
            p.teamName = entry.name;
            p.contractOwnerTeam = t + 1;
            const int rank = place <= 5 ? 1 : place <= 10 ? 2 : 3;
            // In the order of kPositions, so `position` picks the matching depth field; the other
            // four keep their defaults.
            int* depth[5] = {&p.depthPG, &p.depthSG, &p.depthSF, &p.depthPF, &p.depthC};
            *depth[position] = rank;
        }
        CTeam& club = League().teams[t];
        club.teamName = entry.name;
        club.cityName = entry.name;
        club.arenaName = std::string(entry.name) + " Arena";
    }
    // Free agents start at 481 = 32 * 15 + 1, past the slots of all 32 clubs however many are in
    // use. Their ids carry on from the rosters: with four teams the first is 57.
    for (int f = 0; f < std::clamp(freeAgents, 0, 96); ++f) {
        // The stems run out after 32 players, so later names gain a letter: number 32 is "Otto
        // Ashcroftb", number 64 "Otto Ashcroftc".
        const std::string name = std::string(kFirstNames[14]) + " " + kStems[f % 32] + kEndings[14] +
                                 (f >= 32 ? std::string(1, static_cast<char>('a' + f / 32)) : std::string());
        MakePlayer(League().players[481 + f], name, ++id, f % 5, 0, 100 + f);
    }
}

LeagueFixture::~LeagueFixture()
{
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_folder, ec);
}

std::string LeagueFixture::Path(const std::string& extension) const
{
    return LeagueFilePath(m_folder, league, extension);
}

void LeagueFixture::Game(int month, int day, int slot, int visitor, int home, int visitorPoints, int homePoints)
{
    // Team 3 at team 12 with a 98-104 score is stored as 312 and 98104, so the home team must stay
    // below 100 and its points below 1000. The encoded text has to be exactly one cell long, or
    // every later cell would shift.
    schedule.replace(SeasonCellOffset(month, day, slot), kScheduleCellSize,
                     EncodeSeasonCell(visitor * 100 + home, visitorPoints * 1000 + homePoints));
}

void LeagueFixture::RoundRobin(int rounds, int playedDays)
{
    // The circle method; an odd league gets a bye (team 0).
    std::vector<int> order;
    // The bye makes the count of entries even, so everyone has an opposite number in each pass.
    for (int t = teamCount % 2 ? 0 : 1; t <= teamCount; ++t)
        order.push_back(t);
    const int n = static_cast<int>(order.size());
    if (n < 2)
        return;
    int day = 0;
    for (int r = 0; r < rounds; ++r)
        for (int pass = 0; pass < n - 1; ++pass, ++day) {
            int slot = 0;
            for (int i = 0; i < n / 2; ++i) {
                int a = order[i];
                int b = order[n - 1 - i];
                if (a == 0 || b == 0)
                    continue;
                // A pairing falls on the same pass in every round, so adding the round number
                // swaps its home side from one round to the next.
                if ((pass + r) % 2)
                    std::swap(a, b);
                int visitor = 0;
                int home = 0;
                if (day < playedDays) {
                    // No ties; the margin depends on the pairing.
                    home = 100 + (a + b) % 9;
                    visitor = 95 + (a * b) % 9;
                    // Teams 2 and 7 would both score 100, so the home side wins 101-100.
                    if (home == visitor)
                        ++home;
                }
                // Each month takes 31 days of cells, so day 31 is the first day of the second
                // month. The slot advances only for real games, so a bye leaves no gap.
                Game(day / 31, day % 31, slot++, a, b, visitor, home);
            }
            // Holds the first entry still and moves the last one in behind it. After n - 1 passes
            // the order is back where it began, ready for the next round.
            std::rotate(order.begin() + 1, order.end() - 1, order.end());
        }
}

void LeagueFixture::WriteHeader() const { WriteLeagueHeaderFile(Path(".lge"), header); }

void LeagueFixture::WriteNameLists() const
{
    std::ofstream first(m_folder + "fnames.txt", std::ios::binary | std::ios::trunc);
    std::ofstream last(m_folder + "lnames.txt", std::ios::binary | std::ios::trunc);
    for (int i = 1; i <= 1000; ++i) {
        first << kFirstNames[i % 15] << (char)('a' + i % 26) << "\n";
        last << kStems[i % 32] << kEndings[(i / 32) % 15] << i / 480 << "\n";
    }
}

void LeagueFixture::WriteSchedule() const
{
    CFileStream file(Path(".sch"), CFileStream::ModeCreate);
    file.Write(schedule);
    file.Close();
}

void LeagueFixture::WriteAll()
{
    WriteHeader();
    WriteNameLists();
    WriteSchedule();
    CLeagueFile& lf = *m_file;

    // Blanked once, before both roster writers: blanking again between them would wipe the first
    // one's records. The statistics file and its four writers follow the same rule.
    Blank(Path(".dta"), 144000);
    lf.WriteRosters(Path(".dta"));
    lf.WriteInitialRosters(Path(".dta"));
    Blank(Path(".sta"), 288000);
    lf.WriteSeasonStats(Path(".sta"));
    lf.WritePlayoffStats(Path(".sta"));
    lf.WriteTeamTotals(Path(".sta"));
    lf.WritePlayoffTeamTotals(Path(".sta"));
    Blank(Path(".msc"), 300000);
    lf.WriteContractRatings(Path(".msc"));
    Blank(Path(".csm"), 300000);
    lf.WriteContractRatings(Path(".csm"));
    Blank(Path(".sal"), 600000);
    lf.WriteContracts(Path(".sal"), 1.0);

    for (const char* ext : {".frn", ".arf"}) {
        Blank(Path(ext), 110000);
        lf.WriteFranchises(Path(ext));
    }
    for (const char* ext : {".bud", ".dub"}) {
        Blank(Path(ext), 110000);
        lf.WriteBudgets(Path(ext), 0, 100);
    }
    Blank(Path(".own"), 64000);
    CDraftPicks().WritePickFile(Path(".own"));
    // As the load leaves it: the standard size, grown to hold a record for every id handed out.
    int highestId = 0;
    // Scans the players as they stand now, so ids a test has changed since construction are
    // counted too.
    for (int n = 0; n <= kLastFreeAgent; ++n)
        highestId = std::max(highestId, League().players[n].id);
    // Records are 2500 bytes and indexed by id from 0, hence the + 1. The standard size holds ids
    // up to 479; a full league with 96 free agents reaches 544 and needs 1,362,500 bytes.
    Blank(Path(".car"), std::max(1200000, (highestId + 1) * 2500));
    lf.InitCareerFile(Path(".car"));
    Blank(Path(".kie"), 110000);
    // The logs, records, projects and awards as a load makes them.
    for (const auto& [ext, size] : {std::pair<const char*, int>{".tra", blank_size::kTransactions},
                                    {".rec", blank_size::kRecords},
                                    {".all", blank_size::kAllTimeRecords},
                                    {".pbp", blank_size::kPlayByPlay},
                                    {".box", blank_size::kBoxScores},
                                    {".fut", blank_size::kProjects},
                                    {".awa", blank_size::kAwards}})
        Blank(Path(ext), size);

    // The staff file as league creation leaves it: blank, with the controllers' flags.
    std::string staff(350000, ' ');
    for (int t = 0; t < 33; ++t) {
        const bool player = t < teamCount && header.teams[t].controller == "Player";
        // A "Computer" team gets none of the three flags, a "Player" team all three, and any other
        // controller this one alone. The test on t comes first so that the header is read only for
        // teams in use.
        PutInt(staff, 305005 + t, t < teamCount && header.teams[t].controller != "Computer" ? 1 : 0, 1);
        if (t < 32) {
            PutInt(staff, 305041 + t, player ? 1 : 0, 1);
            PutInt(staff, 305112 + t, player ? 1 : 0, 1);
        }
    }
    {
        // The inner scope ends the stream before the generator below works on the staff file.
        CFileStream fro(Path(".fro"), CFileStream::ModeCreate);
        fro.Write(staff);
        fro.Close();
    }
    if (generateStaff) {
        auto careers = std::make_unique<CCareerManager>();
        careers->m_strDataFolder = m_folder;
        careers->m_strLeagueName = league;
        careers->m_nTeamCount = teamCount;
        // Needs the folder set above and the name lists WriteNameLists has already put there.
        careers->LoadNamePools();
        careers->m_bCareerLeague = header.careerLeague != 0;
        careers->GenerateStaffFile();
    }
}

// Counts cells with a nonzero result; an unplayed game, stored with 0 points for both sides, adds
// nothing.
int GamesWithResults(const CKorDoc& doc)
{
    int n = 0;
    for (int m = 0; m < 12; ++m)
        for (int d = 0; d < 31; ++d)
            for (int s = 0; s < 16; ++s)
                n += doc.m_nResults[m][d][s] != 0;
    return n;
}

bool LeagueFixture::LoadInto(CKorDoc& doc) const
{
    // The folder and name must be set before the load, which finds the files through them, and
    // WriteAll must have run first. The result is the load's own.
    doc.m_strDataFolder = m_folder;
    doc.SetLeagueName(league);
    return doc.LoadOpenLeague();
}
