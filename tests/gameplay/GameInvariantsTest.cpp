// Whole computer-coached games: what must hold of every one of them, what the league's options
// change, and that a seed replays a game sentence for sentence.
#include "doc/KorDoc.h"
#include "game/GameEngine.h"
#include "support/GameFixture.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The thirteen box counters a side's total line keeps beside its players' lines.
int CPlayerGameLine::*const kCounters[] = {&CPlayerGameLine::twosMade,       &CPlayerGameLine::twosAttempted,
                                           &CPlayerGameLine::freeThrowsMade, &CPlayerGameLine::freeThrowsAttempted,
                                           &CPlayerGameLine::threesMade,     &CPlayerGameLine::threesAttempted,
                                           &CPlayerGameLine::assists,        &CPlayerGameLine::steals,
                                           &CPlayerGameLine::turnovers,      &CPlayerGameLine::blocks,
                                           &CPlayerGameLine::fouls};

int Points(const CPlayerGameLine& l) { return l.freeThrowsMade + 2 * l.twosMade + 3 * l.threesMade; }

// Plays one game step by step, checking the lineups and the fatigue after every step (each foul,
// turnover, injury and new period is followed by a computer pass).
void PlayChecked(GameFixture& f, unsigned seed)
{
    ASSERT_TRUE(f.SetUp(seed));
    CKorDoc& doc = f.Doc();
    CKorView& view = f.View();
    int steps = 0;
    while (!view.m_bGameOver && steps < 1500) {
        view.PlayPossession();
        ++steps;
        const CGameEngine& g = *doc.m_pGameEngine;
        for (int side = 1; side <= 2; ++side) {
            for (int s = 1; s <= 5; ++s) {
                const int p = doc.m_nOnCourt[side][s];
                ASSERT_GE(p, side == 1 ? 1 : 16) << "seed " << seed;
                ASSERT_LE(p, side == 1 ? 14 : 29) << "seed " << seed;
                ASSERT_FALSE(g.m_pPlayers[p].fullName.empty()) << "seed " << seed;
                ASSERT_LT(g.m_pLines[p].fouls, 6) << "seed " << seed << " step " << steps;
                // A hurt player plays only a slight knock, and only when his side is short.
                if (g.m_pLines[p].injuryGames > 0) {
                    ASSERT_LE(g.m_pLines[p].injuryGames, 3) << "seed " << seed << " step " << steps;
                    int healthy = 0;
                    for (int k = side == 1 ? 1 : 16, n = 0; n < 12; ++k, ++n)
                        healthy += !g.m_pPlayers[k].fullName.empty() && g.m_pLines[k].fouls < 6 &&
                                   g.m_pLines[k].injuryGames == 0;
                    ASSERT_LT(healthy, 5) << "seed " << seed << " step " << steps;
                }
                for (int t = s + 1; t <= 5; ++t)
                    ASSERT_NE(p, doc.m_nOnCourt[side][t]) << "seed " << seed;
            }
        }
        // The fatigue the draws read is every line's energy as it stands (the minutes update,
        // half time and every other energy write keep it so).
        for (int p = 1; p <= 30; ++p) {
            const double f = (100 + g.m_pLines[p].energy / 30.0) / 100;
            ASSERT_EQ(g.FatigueFactor(p), f < 1.0 ? f : 1.0) << "seed " << seed << " step " << steps << " player " << p;
        }
    }
    ASSERT_TRUE(view.m_bGameOver) << "seed " << seed;
}

TEST(GameInvariants, TwoHundredComputerCoachedGames)
{
    GameFixture f(8);
    int overtimeGames = 0, injuries = 0;
    for (unsigned g = 0; g < 200; ++g) {
        const int visitor = g % 8;
        f.Pair(visitor, (visitor + 1 + g / 8 % 7) % 8);
        const unsigned seed = 5000 + g;
        PlayChecked(f, seed);
        if (testing::Test::HasFatalFailure())
            return;
        const CGameEngine& e = *f.Doc().m_pGameEngine;
        const int* score = f.View().m_nScore;

        // The final buzzer: 2,880 seconds and whole overtimes, and a winner.
        ASSERT_EQ(e.GetClock(), 300) << seed;
        ASSERT_GE(e.GetPeriod(), 5) << seed;
        const int elapsed = 2880 + 300 * (e.GetPeriod() - 5);
        EXPECT_NE(score[1], score[2]) << seed;
        overtimeGames += e.GetPeriod() > 5;

        for (int side = 1; side <= 2; ++side) {
            const int first = side == 1 ? 1 : 16;
            const CPlayerGameLine& team = e.m_pLines[side == 1 ? 15 : 30];
            int seconds = 0, points = 0, offensive = 0, defensive = 0;
            int sums[std::size(kCounters)] = {};
            for (int p = first; p < first + 14; ++p) {
                const CPlayerGameLine& l = e.m_pLines[p];
                seconds += l.seconds;
                points += Points(l);
                offensive += l.offensiveRebounds;
                defensive += l.defensiveRebounds;
                for (std::size_t c = 0; c < std::size(kCounters); ++c)
                    sums[c] += l.*kCounters[c];
                if (l.injuryGames != 0) {
                    ++injuries;
                    EXPECT_GE(l.injuryGames, 1) << seed;
                    EXPECT_LE(l.injuryGames, 99) << seed;
                }
            }
            for (std::size_t c = 0; c < std::size(kCounters); ++c)
                EXPECT_EQ(team.*kCounters[c], sums[c]) << "seed " << seed << " side " << side << " counter " << c;
            // Rebounds out of bounds are the team's alone.
            EXPECT_GE(team.offensiveRebounds, offensive) << seed;
            EXPECT_GE(team.defensiveRebounds, defensive) << seed;
            EXPECT_EQ(points, score[side]) << seed;
            EXPECT_EQ(Points(team), score[side]) << seed;
            EXPECT_EQ(seconds, 5 * elapsed) << seed;
            // The line score adds up to the final score.
            int lines = 0;
            for (int q = 1; q <= 5; ++q)
                lines += e.m_lineScore[side][q];
            EXPECT_EQ(lines, score[side]) << seed;
        }
    }
    // Sanity of the sample itself: some overtime, some injuries.
    EXPECT_GE(overtimeGames, 1);
    EXPECT_GE(injuries, 1);
}

TEST(GameInvariants, WithoutInjuriesNobodyIsHurt)
{
    GameFixture f(4);
    f.Doc().m_nInjuries = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        f.Pair(seed % 4, (seed + 1) % 4);
        f.PlayGame(seed);
        for (int p = 1; p <= 30; ++p)
            ASSERT_EQ(f.Doc().m_pGameEngine->m_pLines[p].injuryGames, 0) << seed;
    }
}

TEST(GameInvariants, WithThreePointersOffNoThreeIsTried)
{
    GameFixture f(4);
    f.Doc().m_bThreePointersOff = 1;
    int twos = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        f.Pair(seed % 4, (seed + 1) % 4);
        f.PlayGame(seed);
        const CGameEngine& e = *f.Doc().m_pGameEngine;
        ASSERT_EQ(e.m_pLines[15].threesAttempted + e.m_pLines[30].threesAttempted, 0) << seed;
        twos += e.m_pLines[15].twosAttempted;
    }
    EXPECT_GT(twos, 40 * 70);
}

TEST(GameInvariants, RandomInjuriesAreHeldToTheRandomRange)
{
    GameFixture f(2);
    f.Doc().m_nInjuries = 2;
    ASSERT_TRUE(f.SetUp(3));
    for (int p = 1; p <= 30; ++p) {
        if (f.Doc().m_pGameEngine->m_pPlayers[p].fullName.empty())
            continue;
        EXPECT_GE(f.Doc().m_pGameEngine->m_pRatings[p].injuryRisk, 2);
        EXPECT_LE(f.Doc().m_pGameEngine->m_pRatings[p].injuryRisk, 5);
    }
}

// The full play-by-play of a game of teams 2 and 3, with the box lines of both sides.
std::string Record(GameFixture& f, unsigned seed)
{
    f.Pair(2, 3);
    std::string text;
    f.PlayGame(seed, &text);
    std::ostringstream out;
    out << text << "Final " << f.View().m_nScore[1] << "-" << f.View().m_nScore[2] << "\n";
    const CGameEngine& e = *f.Doc().m_pGameEngine;
    for (int p = 1; p <= 30; ++p) {
        const CPlayerGameLine& l = e.m_pLines[p];
        if (l.name.empty() && p != 15 && p != 30)
            continue;
        out << p << " " << l.name;
        for (int i = 1; i < CPlayerGameLine::kCount - 2; ++i)
            out << " " << l.At(i);
        out << "\n";
    }
    return out.str();
}

std::string Record(unsigned seed)
{
    GameFixture f(4);
    return Record(f, seed);
}

TEST(GameReplay, TheSameSeedGivesTheSameGameSentenceForSentence)
{
    const std::string first = Record(2024);
    EXPECT_EQ(Record(2024), first);
    EXPECT_NE(Record(2025), first);
}

TEST(GameReplay, AnEngineThatHasPlayedGivesTheGameOfANewEngine)
{
    // The document keeps one engine for all its games: a game it has played, with timeouts,
    // fouls, overtime and log lines of its own, must leave nothing behind.
    GameFixture fresh(4);
    delete fresh.Doc().m_pGameEngine;
    fresh.Doc().m_pGameEngine = nullptr;
    const std::string want = Record(fresh, 2024);

    GameFixture used(4);
    used.Pair(0, 1);
    ASSERT_GT(used.PlayGame(77), 0);
    CGameEngine& engine = *used.Doc().m_pGameEngine;
    engine.m_nFullTimeouts[1] = 0;
    engine.m_bTimeoutJustCalled[CGameEngine::kHomeShort] = true;
    engine.m_strPlayByPlay[CGameEngine::kPlayByPlayLines - 1] = "a line of the game before";
    engine.m_pRatings[0].stamina = 9;
    EXPECT_EQ(Record(used, 2024), want);
    EXPECT_EQ(used.Doc().m_pGameEngine, &engine);
    EXPECT_EQ(engine.m_strPlayByPlay[CGameEngine::kPlayByPlayLines - 1], "");
    EXPECT_EQ(engine.m_pRatings[0].stamina, 0);
}

// The play-by-play log of a game played as auto play runs it: every step's score line and log
// line, then the log's lines and the score line last shown. `first` gets the first step's text
// and score line.
std::string AutoPlayLog(GameFixture& f, unsigned seed, std::string* first = nullptr)
{
    f.Pair(1, 2);
    EXPECT_TRUE(f.SetUp(seed));
    CKorView& view = f.View();
    const CGameEngine& e = *f.Doc().m_pGameEngine;
    while (!view.m_bGameOver && f.Doc().m_bTeamsLocked == 1) {
        view.PlayPossession();
        view.DrawScoreboard(0);
        if (first && first->empty())
            *first = view.m_strScreenText + "|" + e.m_strScoreSuffix;
        view.LogScreenText();
    }
    std::string log;
    for (int i = 0; i < e.m_nLastLine; ++i)
        log += e.m_strPlayByPlay[i] + "|";
    return log + e.m_strShownSuffix;
}

TEST(GameReplay, AnEngineThatHasPlayedLogsTheGameOfANewEngine)
{
    // The log's texts keep their storage from game to game; none of their text may stay, not
    // even where the new game's first step would find its own text or score line.
    GameFixture fresh(4);
    std::string first;
    const std::string want = AutoPlayLog(fresh, 31, &first);
    const int lines = fresh.Doc().m_pGameEngine->m_nLastLine;
    ASSERT_GT(lines, 100);

    GameFixture used(4);
    AutoPlayLog(used, 32);
    CGameEngine& engine = *used.Doc().m_pGameEngine;
    // Every line of the game before as if it had logged the new game's first text last.
    const std::size_t bar = first.find('|');
    for (std::string& line : engine.m_strPlayByPlay)
        line = first.substr(0, bar) + "\na line of the game before";
    engine.m_nLoggedTextSize = bar;
    engine.m_strShownSuffix = first.substr(bar + 1);
    engine.m_strScoreSuffix = engine.m_strShownSuffix;
    EXPECT_EQ(AutoPlayLog(used, 31), want);
    EXPECT_EQ(used.Doc().m_pGameEngine, &engine);
    for (int i = lines; i < CGameEngine::kPlayByPlayLines; ++i)
        ASSERT_EQ(engine.m_strPlayByPlay[i], "") << i;
}

// A staff record of the engine compared with the league's: every figure (sign of zero included)
// and every text.
testing::AssertionResult SameStaff(const CStaffMember& engine, const CStaffMember& league)
{
    const CStaffFigures& a = engine;
    const CStaffFigures& b = league;
    if (std::memcmp(&a, &b, sizeof(CStaffFigures)) != 0)
        return testing::AssertionFailure() << "figures differ";
    if (engine.name != league.name || engine.status != league.status || engine.label != league.label)
        return testing::AssertionFailure()
               << "texts differ: " << engine.name << "/" << engine.status << "/" << engine.label;
    return testing::AssertionSuccess();
}

TEST(GameReplay, ANewGameTakesEveryChangeOfTheLeaguesStaff)
{
    // The engine leaves a staff record alone when the league's is still the same, and copies
    // nothing while neither the league's nor its own records were edited: a change of any part
    // of either between two games must leave the next game with the league's records.
    using Records = CStaffMember* (*)(CKorDoc&);
    const Records leagueScouts = [](CKorDoc& d) { return d.EditScouts(); };
    const Records leagueManagers = [](CKorDoc& d) { return d.EditGeneralManagers(); };
    const Records leagueCoaches = [](CKorDoc& d) { return d.EditCoaches(); };
    const Records engineScouts = [](CKorDoc& d) { return d.m_pGameEngine->EditScouts(); };
    const Records engineCoaches = [](CKorDoc& d) { return d.m_pGameEngine->EditCoaches(); };
    struct Case {
        const char* what;
        Records records;  // whose record changes: the league's, the engine's copy, none
        int team;
        void (*change)(CStaffMember&);
    };
    const Case cases[] = {
        {"coach's conditioning", leagueCoaches, 3, [](CStaffMember& s) { s.ratings[CStaffMember::kConditioning] = 5; }},
        {"last record's figure", leagueCoaches, kTeamTableSize - 1,
         [](CStaffMember& s) { s.offerAmounts[kTeamTableSize - 1] = 1.5; }},
        {"zero's sign", leagueManagers, 2, [](CStaffMember& s) { s.attractiveness[4] = -0.0; }},
        {"scout's name", leagueScouts, 0, [](CStaffMember& s) { s.name = "Wes Tanner"; }},
        {"status", leagueScouts, 2, [](CStaffMember& s) { s.status = "Retired"; }},
        {"label", leagueManagers, 1, [](CStaffMember& s) { s.label = "Bramley"; }},
        {"nothing", nullptr, 0, nullptr},
        {"engine's coach", engineCoaches, 2, [](CStaffMember& s) { s.ratings[CStaffMember::kConditioning] = 1; }},
        {"engine's scout's name", engineScouts, 1, [](CStaffMember& s) { s.name = "Rex Orme"; }},
    };
    GameFixture f(4);
    CKorDoc& doc = f.Doc();
    f.Pair(2, 3);
    ASSERT_GT(f.PlayGame(5), 0);
    const CGameEngine& engine = *doc.m_pGameEngine;
    const CStaffMember* CKorDoc::*const groups[] = {&CKorDoc::m_pScouts, &CKorDoc::m_pGeneralManagers,
                                                    &CKorDoc::m_pCoaches};
    for (const Case& c : cases) {
        if (c.records)
            c.change(c.records(doc)[c.team]);
        ASSERT_TRUE(f.SetUp(6)) << c.what;
        for (int g = 0; g < 3; ++g)
            for (int t = 0; t < kTeamTableSize; ++t)
                ASSERT_TRUE(SameStaff(engine.Staff(CGameEngine::StaffGroup(g))[t], (doc.*groups[g])[t]))
                    << c.what << ", group " << g << " team " << t;
    }
    EXPECT_TRUE(std::signbit(engine.GeneralManagers()[2].attractiveness[4]));

    // The conditioning of the home coach sets his players' stamina: the game is a new engine's.
    GameFixture same(4);
    same.Doc().EditCoaches()[3].ratings[CStaffMember::kConditioning] = 5;
    EXPECT_EQ(Record(f, 2024), Record(same, 2024));
    EXPECT_NE(Record(f, 2024), Record(2024));
}

// A regression guard: one seeded game as it was told when this test was written. Set
// KOR_UPDATE_GOLDEN=1 to write the file anew after an intended change of the simulation.
TEST(GameReplay, GoldenPlayByPlay)
{
    const std::filesystem::path golden =
        std::filesystem::path(KOR_SOURCE_DIR) / "tests" / "gameplay" / "golden" / "game_2024.txt";
    const std::string now = Record(2024);
    if (std::getenv("KOR_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << now;
        GTEST_SKIP() << "golden play-by-play written";
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    std::ostringstream expected;
    expected << in.rdbuf();
    const std::string want = expected.str();
    if (now == want)
        return;
    // Report the first line that differs.
    std::istringstream a(now), b(want);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool ga = static_cast<bool>(std::getline(a, la));
        const bool gb = static_cast<bool>(std::getline(b, lb));
        if (!ga && !gb)
            break;
        if (la != lb || ga != gb) {
            ADD_FAILURE() << "play-by-play differs at line " << line << ":\n  now:    " << la << "\n  golden: " << lb;
            break;
        }
    }
}

}  // namespace
