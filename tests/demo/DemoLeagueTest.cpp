// The demo league that run.sh installs (data/demo): its files as written, and the league the
// game makes of them on a first start.
#include "doc/KorDoc.h"

#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/DemoFolder.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace {

// The sizes the tests count on. 28 teams of 14 players and 88 free agents make 28 * 14 + 88 = 480
// players, and the roster test expects their ids to run from 1 to 480.
constexpr int kTeams = 28;
constexpr int kPlaces = 14;
constexpr int kFreeAgents = 88;

// A position is two characters wide, so a center is " C" with a leading blank. A bare "C" is
// refused.
bool IsPosition(const std::string& text)
{
    return text == "PG" || text == "SG" || text == "SF" || text == "PF" || text == " C";
}

// A player line that could stand in a league: named, rated within the editor's limits, with a
// season of base statistics whose parts add up.
void ExpectPlayable(const CPlayer& p, const std::string& where)
{
    // The trace puts the place and the player's name on each failure below. All checks are EXPECT,
    // so one bad player shows everything wrong with him and the caller's loop goes on to the next.
    SCOPED_TRACE(where + " " + p.fullName);
    EXPECT_FALSE(p.fullName.empty());
    EXPECT_LE(p.fullName.size(), 16u);
    EXPECT_TRUE(IsPosition(p.position)) << "[" << p.position << "]";
    EXPECT_GE(p.age, 22);
    EXPECT_LE(p.age, 32);
    const int ratings[8] = {p.outsideOffense, p.outsideDefense, p.drivingOffense,    p.drivingDefense,
                            p.postOffense,    p.postDefense,    p.transitionOffense, p.transitionDefense};
    for (int r : ratings) {
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 9);
    }
    for (int r : {p.clutch, p.consistency}) {
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 3);
    }
    EXPECT_GE(p.games, 20);
    EXPECT_LE(p.games, 82);
    // The bounds scale with the games played: a player with 82 games must have between 164 and
    // 3444 minutes.
    EXPECT_GE(p.minutes, 2 * p.games);
    EXPECT_LE(p.minutes, 42 * p.games);
    EXPECT_GE(p.fieldGoalsMade, p.games);  // more than one made two-pointer a game
    EXPECT_LE(p.fieldGoalsMade, p.fieldGoalsAttempted);
    // At most 65 percent shooting, compared by cross-multiplying so that no rounding hides an
    // excess: 650 of 1000 passes, 651 of 1000 fails.
    EXPECT_LE(p.fieldGoalsMade * 100, p.fieldGoalsAttempted * 65);
    EXPECT_LE(p.threesMade, p.threesAttempted);
    // Threes are counted among the field goals as well, so neither the made nor the attempted
    // threes may exceed the field goal figure.
    EXPECT_LE(p.threesMade, p.fieldGoalsMade);
    EXPECT_LE(p.threesAttempted, p.fieldGoalsAttempted);
    EXPECT_LE(p.freeThrowsMade, p.freeThrowsAttempted);
    EXPECT_LE(p.offensiveRebounds, p.rebounds);
    // The integer division rounds down: 250 minutes ask for at least 2 steals, and fewer than 100
    // minutes ask for none.
    EXPECT_GE(p.steals, p.minutes / 100);
}

}  // namespace

TEST(DemoLeague, HeaderDescribesATwentyEightTeamCareerLeague)
{
    DemoFolder demo;
    CLeagueHeader h;
    // The remaining checks mean nothing on a header that was not read, so a failed read ends the
    // test here.
    ASSERT_TRUE(ReadLeagueHeaderFile(demo.Path(".lge"), h));
    EXPECT_EQ(h.teamCount, kTeams);
    EXPECT_EQ(h.year, 2026);
    EXPECT_EQ(h.careerLeague, 1);
    EXPECT_EQ(h.injuries, 2);  // Random
    EXPECT_EQ(h.structure.qualifier, "8 teams per conference");
    for (const std::string& format : h.structure.roundFormat)
        EXPECT_EQ(format, "4 of 7");

    // Grouped by division, alphabetical within each, divisions 1 and 2 in conference 1.
    std::set<std::string> names;
    for (int i = 0; i < kTeams; ++i) {
        SCOPED_TRACE(i);
        const CLeagueHeaderTeam& t = h.teams[i];
        // insert reports false for a name already in the set, which makes this the check that no
        // two teams share a name.
        EXPECT_TRUE(names.insert(t.name).second);
        EXPECT_EQ(t.controller, "Computer");
        // Seven teams to a division and two divisions to a conference, all counted from 0: team 13
        // is in division 1 and conference 0, team 14 in division 2 and conference 1.
        const int division = i / 7;
        EXPECT_EQ(t.division, h.structure.division[division]);
        EXPECT_EQ(t.conference, h.structure.conference[division / 2]);
        // The first team of a division has no neighbor to compare with: the one before it belongs
        // to another division, and for team 0 there is none at all.
        if (i % 7 != 0) {
            EXPECT_LT(h.teams[i - 1].name, t.name);
        }
    }
}

TEST(DemoLeague, ScheduleIsABalancedEightyTwoGameSeason)
{
    DemoFolder demo;
    const std::string bytes = ReadScheduleBytes(demo.Path(".sch"));
    // The cells are picked out of these bytes by position, so the size must be right before any of
    // them is decoded.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kScheduleBlankSize));
    EXPECT_FALSE(HasPlayoffSection(demo.Path(".sch")));

    // Indexed directly by the team numbers in the schedule, which start at 1. Element 0 stays
    // unused.
    int home[33] = {}, road[33] = {};
    std::map<int, int> perPair;
    int games = 0;
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d) {
            // Cleared for each day, so the slots of one day are checked against each other and not
            // against the day before.
            bool playing[33] = {};
            for (int s = 0; s < kScheduleSlots; ++s) {
                const CSeasonCell cell = SeasonCellAt(bytes, m, d, s);
                if (cell.code == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << m << "/" << d << "/" << s << " " << cell.code);
                // A cell holds visitor * 100 + home: 1203 is team 12 visiting team 3.
                const int v = cell.code / 100, h = cell.code % 100;
                // An ASSERT because both numbers index the arrays below. A number out of range
                // must stop the test before it is used.
                ASSERT_TRUE(v >= 1 && v <= kTeams && h >= 1 && h <= kTeams && v != h);
                EXPECT_EQ(cell.result, 0);
                EXPECT_LE(m, 5);  // October to March
                EXPECT_FALSE(playing[v] || playing[h]) << "a team plays twice on one day";
                playing[v] = playing[h] = true;
                ++road[v];
                ++home[h];
                // The smaller number goes first so that both courts count for the same pair: 1203
                // and 312 both land under key 312.
                ++perPair[std::min(v, h) * 100 + std::max(v, h)];
                ++games;
            }
        }
    // Each game serves two teams, hence the half: 28 * 82 / 2 = 1148 games.
    EXPECT_EQ(games, kTeams * 82 / 2);
    for (int t = 1; t <= kTeams; ++t) {
        EXPECT_EQ(home[t], 41) << t;
        EXPECT_EQ(road[t], 41) << t;
    }
    // Everyone meets everyone, at least once at each court.
    EXPECT_EQ(perPair.size(), static_cast<size_t>(kTeams * (kTeams - 1) / 2));
    // A pair that never met has no entry here at all. The size check above, 28 * 27 / 2 = 378
    // pairs, is what catches it.
    for (const auto& [pair, count] : perPair)
        EXPECT_GE(count, 2) << pair;
}

TEST(DemoLeague, RosterFileHoldsFullRostersAndAFreeAgentPoolInBothSections)
{
    DemoFolder demo;
    auto lf = std::make_unique<CLeagueFile>();
    // The file holds two roster sections of the same layout. The second argument picks the
    // section: 0 for the current rosters, kRosterInitialStart for the initial ones.
    lf->ReadRosters(demo.Path(".dta"), 0);
    auto initial = std::make_unique<CLeagueFile>();
    initial->ReadRosters(demo.Path(".dta"), CLeagueFile::kRosterInitialStart);

    std::set<std::string> names;
    std::set<int> ids;
    for (int t = 0; t < 32; ++t)
        for (int s = 1; s <= 15; ++s) {
            // Players are numbered from 1, 15 places to a team: team index 4, place 3 is player
            // 63. The 32 teams fill 1 to 480, and the free agents follow from 481.
            const CPlayer& p = lf->m_League.players[t * 15 + s];
            // The demo leaves the fifteenth place of each team and the four unused teams blank.
            if (t >= kTeams || s == 15) {
                EXPECT_TRUE(p.fullName.empty()) << t << "/" << s;
                continue;
            }
            ExpectPlayable(p, p.teamName);
            EXPECT_GT(p.valuePerGame, 0) << p.fullName;  // only free agents may be of no use
            // The owner is stored as a team number from 1, because 0 marks a free agent, as the
            // loop below expects.
            EXPECT_EQ(p.contractOwnerTeam, t + 1);
            EXPECT_FALSE(p.teamName.empty());
            EXPECT_TRUE(names.insert(p.fullName).second);
            EXPECT_TRUE(ids.insert(p.id).second);
        }
    int freeAgents = 0;
    for (int k = 481; k <= 580; ++k) {
        const CPlayer& p = lf->m_League.players[k];
        if (p.fullName.empty())
            continue;
        ++freeAgents;
        ExpectPlayable(p, "free agent");
        EXPECT_EQ(p.contractOwnerTeam, 0);
        // The same two sets as for the rosters, so a free agent may not repeat the name or id of a
        // player under contract either.
        EXPECT_TRUE(names.insert(p.fullName).second);
        EXPECT_TRUE(ids.insert(p.id).second);
    }
    EXPECT_EQ(freeAgents, kFreeAgents);
    // A set is sorted, so its ends are the lowest and highest id. With 480 different ids, a range
    // of 1 to 480 leaves no gap.
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), kTeams * kPlaces + kFreeAgents);

    // Every team can field a starter at each position, and its depth chart names him: one
    // first choice at each position, a player of that position, in both sections. No rank at
    // a position is held twice, as training camp leaves a chart.
    static const char* const kPositions[5] = {"PG", "SG", "SF", "PF", " C"};
    for (int t = 0; t < kTeams; ++t) {
        std::set<std::string> positions;
        for (int s = 1; s <= kPlaces; ++s)
            positions.insert(lf->m_League.players[t * 15 + s].position);
        // ExpectPlayable has already limited the positions to five, so five different ones mean
        // that none is missing.
        EXPECT_EQ(positions.size(), 5u) << t;
        for (const CLeagueFile* section : {lf.get(), initial.get()})
            for (int k = 0; k < 5; ++k) {
                int firsts = 0;
                std::set<int> ranks;
                for (int s = 1; s <= kPlaces; ++s) {
                    const CPlayer& p = section->m_League.players[t * 15 + s];
                    // In the same order as kPositions, since k indexes both.
                    const int depth[5] = {p.depthPG, p.depthSG, p.depthSF, p.depthPF, p.depthC};
                    // Only ranks 1 to 4 must be unique at a position. Other values are skipped,
                    // and several players may share them.
                    if (depth[k] >= 1 && depth[k] <= 4) {
                        EXPECT_TRUE(ranks.insert(depth[k]).second) << t << " " << kPositions[k] << " " << depth[k];
                    }
                    if (depth[k] == 1) {
                        ++firsts;
                        EXPECT_EQ(p.position, kPositions[k]) << t << "/" << s;
                    }
                }
                EXPECT_EQ(firsts, 1) << t << " " << kPositions[k];
            }
    }

    // Reset Rosters brings back the same league.
    for (int k = 1; k <= 580; ++k) {
        const CPlayer& a = lf->m_League.players[k];
        const CPlayer& b = initial->m_League.players[k];
        EXPECT_EQ(a.fullName, b.fullName) << k;
        EXPECT_EQ(a.id, b.id) << k;
        EXPECT_EQ(a.minutes, b.minutes) << k;
        EXPECT_EQ(a.outsideOffense, b.outsideOffense) << k;
    }

    // The league lines of both sections: the most games, then league totals.
    const std::string dta = [&] {
        CFileStream file(demo.Path(".dta"), CFileStream::ModeRead);
        return file.Read(static_cast<size_t>(file.Length()));
    }();
    // The 128 bytes of league figures stand at the same place in each section, 72000 bytes apart.
    const std::string current = dta.substr(51424, 128);
    EXPECT_EQ(current, dta.substr(123424, 128));
    EXPECT_EQ(IntAt(current, 0, 2), 82);
    EXPECT_GT(IntAt(current, 2, 7), 100000);
    for (int k = 0; k < 9; ++k)
        EXPECT_GT(IntAt(current, 62 + 6 * k, 6), 1) << k;
}

TEST(DemoLeague, FirstStartLoadsAPlayableLeagueWithItsFirstGameReady)
{
    DemoFolder demo;
    auto doc = std::make_unique<CKorDoc>();
    doc->m_strDataFolder = demo.Folder();
    doc->SetLeagueName("demo");
    ScriptedPrompt prompt;
    ASSERT_TRUE(doc->LoadOpenLeague());
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();

    EXPECT_EQ(doc->m_nTeamCount, kTeams);
    EXPECT_EQ(doc->m_nSeasonYear, 2026);
    EXPECT_EQ(doc->m_bCareerLeague, 1);
    for (int t = 0; t < kTeams; ++t) {
        SCOPED_TRACE(doc->m_strTeamNames[t]);
        EXPECT_FALSE(doc->m_strTeamNames[t].empty());
        EXPECT_EQ(doc->m_onCourtController[t], TeamController::Computer);
        // The name must also begin with the city. A search with rfind from position 0 can match
        // nowhere but at the start, so a result of 0 means exactly that.
        EXPECT_EQ(doc->m_pTeams[t].teamName, doc->m_strTeamNames[t]);
        // The demo's own cities and arenas, not the "City n" defaults.
        EXPECT_EQ(doc->m_strTeamNames[t].rfind(doc->m_pTeams[t].cityName + " ", 0), 0u);
        EXPECT_NE(doc->m_pTeams[t].cityName, "City " + std::to_string(t + 1));
        EXPECT_NE(doc->m_pTeams[t].arenaName, "Arena " + std::to_string(t + 1));
        EXPECT_GT(doc->m_pTeams[t].capacity, 0);
        for (int s = 1; s <= kPlaces; ++s) {
            const CPlayer& p = doc->m_League.players[t * 15 + s];
            ExpectPlayable(p, doc->m_strTeamNames[t]);
            EXPECT_EQ(p.contractOwner, doc->m_strTeamNames[t]);
            EXPECT_GT(p.contractYears, 0);
        }
        EXPECT_TRUE(doc->m_League.players[t * 15 + 15].fullName.empty());
    }
    for (int t = kTeams; t < 33; ++t)
        EXPECT_TRUE(doc->m_strTeamNames[t].empty());

    // The first game of the season is set up: October 15th.
    EXPECT_FALSE(doc->m_bSeasonOver);
    EXPECT_EQ(doc->m_nMonth, 0);
    // Months and days count from 0, with October as month 0, so day 14 is the 15th.
    EXPECT_EQ(doc->m_nDay, 14);
    const int code = doc->m_nSchedule[doc->m_nMonth][doc->m_nDay][doc->m_nGameSlot];
    // A code of 0 is an empty slot and would give index -1 in the name lookups below.
    ASSERT_GT(code, 0);
    // Codes count teams from 1 and the names from 0: for 1203 the visitor is name 11 and the home
    // team name 2.
    EXPECT_EQ(doc->m_strVisitorTeam, doc->m_strTeamNames[code / 100 - 1]);
    EXPECT_EQ(doc->m_strHomeTeam, doc->m_strTeamNames[code % 100 - 1]);
    EXPECT_TRUE(doc->m_bVisitorComputerCoach);
    EXPECT_TRUE(doc->m_bHomeComputerCoach);

    // What the first start generates from the header and the rosters.
    for (const char* ext : {".bud", ".own", ".car", ".fro", ".msc", ".csm", ".sal", ".kie"})
        EXPECT_TRUE(CFileStream::Exists(demo.Path(ext))) << ext;
    EXPECT_FALSE(doc->m_pCoaches[0].name.empty());
}

TEST(DemoLeague, AutoPlayRunsTheWholeRegularSeason)
{
    // Every game engine seeds the generator from the clock: a source of our own keeps the
    // season the same from run to run.
    class SteadyRandom : public IRandomSource {
    public:
        // The object installs itself for as long as it lives. It is declared before the document
        // and the view, so it is destroyed after them and they never outlive their source of
        // numbers.
        SteadyRandom() { SetRandomSource(this); }
        ~SteadyRandom() override { SetRandomSource(nullptr); }
        int Next() override
        {
            // The unsigned state wraps around on overflow, which is defined. The result is 15
            // bits, 0 to 32767; from the state 2026 the first draw is 6654.
            m_state = m_state * 214013u + 2531011u;
            return static_cast<int>((m_state >> 16) & 0x7fff);
        }

    private:
        unsigned m_state = 2026;
    } random;

    DemoFolder demo;
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    doc->m_strDataFolder = demo.Folder();
    doc->SetLeagueName("demo");
    ScriptedPrompt prompt;
    ASSERT_TRUE(doc->LoadOpenLeague());
    doc->m_nPlayByPlaySpeed = 100;
    // Auto play has to be switched on before OnPlay, which then plays to the end of the season
    // before it returns: the final screen text is expected right after it.
    view->OnAutoPlay();
    view->OnPlay();
    EXPECT_EQ(view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();

    // Read back from the file rather than from the document, so the scores below are those that
    // were saved.
    const std::string schedule = ReadScheduleBytes(demo.Path(".sch"));
    int games = 0, points = 0;
    int decided[33] = {};
    ForEachSeasonCell(schedule, [&](int m, int d, int s, int code, int result) {
        if (code == 0)
            return;
        ++games;
        // A result holds visitor points * 1000 + home points: 101099 is 101 to 99.
        const int vp = result / 1000, hp = result % 1000;
        SCOPED_TRACE(testing::Message() << m << "/" << d << "/" << s);
        // A game left unplayed has result 0, which reads as 0 to 0 and fails here just as a tie
        // does. The ASSERT leaves only this call of the lambda, and the walk continues with the
        // next cell.
        ASSERT_NE(vp, hp);
        EXPECT_GE(std::min(vp, hp), 50);
        EXPECT_LE(std::max(vp, hp), 180);
        ++decided[code / 100];
        ++decided[code % 100];
        points += vp + hp;
    });
    EXPECT_EQ(games, kTeams * 82 / 2);
    for (int t = 1; t <= kTeams; ++t)
        EXPECT_EQ(decided[t], 82) << t;
    // Two scores a game, and 2.0 keeps the fraction: 229600 points in 1148 games are 100.0 a team.
    const double perTeam = points / (2.0 * games);
    EXPECT_GT(perTeam, 85);
    EXPECT_LT(perTeam, 125);
}
