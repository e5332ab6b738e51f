/*
 * Checks the generation of a 96-player draft class, its storage in 200-byte records, and its copy
 * from the .kie file to the .roo file. The fixture supplies name lists and a template league;
 * WriteProspectPool then either generates prospects from that league or writes those already held,
 * and ReadProspectPool loads them back. Some fields are drawn at the write itself, so the tests
 * take their values from the file or replay the random sequence. The random generator is shared
 * state: a test that depends on its draws seeds it right before the call.
 */
#include "draft/DraftClass.h"
#include "TemplateLeague.h"
#include "files/LeagueFile.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class DraftClassTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CLeagueFile> lf = std::make_unique<CLeagueFile>();
    std::string kie = dir.File("demo.kie");
    std::string roo = dir.File("demo.roo");

    DraftClassTest()
    {
        // The lists hold special cases: CRLF against plain LF line ends, a blank line in the
        // middle, "Aron" as both first and last name, and a surname long enough to overflow the
        // 16-byte name field.
        WriteWholeFile(dir.File("fnames.txt"), "Aron\r\nBela\r\n\r\nCsaba\r\nDario\r\n");
        WriteWholeFile(dir.File("lnames.txt"), "Venn\nKoll\nAron\nLongsurnameoftwenty\n");
        lf->LoadNameLists(dir.File("fnames.txt"), dir.File("lnames.txt"));
        FillTemplateLeague(lf->m_League, true);
    }

    // Writes a blank pool file and returns its bytes for later comparison. The records take 96 *
    // 200 = 19200 bytes, so the mark at 19501 lies behind them and has to survive a write.
    std::string NewFile(const std::string& path)
    {
        std::string bytes(110000, ' ');
        bytes[19501] = '1';  // the staff-hiring mark of another part
        WriteWholeFile(path, bytes);
        return bytes;
    }
};

TEST_F(DraftClassTest, PlayerValueOfAPerGameLine)
{
    const struct {
        int flag;
        double minutes;
        // The twelve figures are passed in this order after the flag and the minutes. In the
        // second case the bracket is 1.5 * 5 / 3 + 0.75 * 7 = 2.5 + 5.25 = 7.75; the leading 2
        // matches 48 / 24 minutes, giving 15.5.
        double line[12];
        double value;
    } cases[] = {
        {1, 48, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.5},
        {1, 24, {0, 0, 1, 3, 2, 2, 3, 3, 5, 1, 2, 1}, 2 * (1.5 * (2 - 4.0 / 3 + 1) + 0.75 * (2 + 1 + 1 - 2 + 1 + 4))},
        {0, 24, {5, 9, 1, 3, 2, 2, 3, 3, 5, 1, 2, 1}, 0},
        {4, 0, {5, 9, 1, 3, 2, 2, 3, 3, 5, 1, 2, 1}, 0},  // no minutes: no value, not a division by 0
    };
    for (const auto& c : cases) {
        const double* l = c.line;
        EXPECT_NEAR(ComputePlayerValue(c.flag, c.minutes, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9],
                                       l[10], l[11]),
                    c.value, 1e-9);
    }
}

TEST_F(DraftClassTest, PickOfPositionFindsOnlyExactPositionTexts)
{
    // Players are counted from 1, hence 301 entries for 300 players. Entry 0 stays free, so a
    // result of 0 can mean that nobody was found.
    auto pool = std::make_unique<CPlayer[]>(301);
    for (int i = 1; i <= 300; ++i)
        pool[i].position = "PG";
    pool[217].position = " C";
    pool[5].position = "C";  // not a center's text
    SeedRandom(5);
    // Player 217 is the only match for position 5. Twenty draws make it unlikely that a pick
    // ignoring the position text would pass.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(lf->PickPlayerOfPosition(5, 300, pool.get()), 217);
    EXPECT_EQ(lf->PickPlayerOfPosition(4, 300, pool.get()), 0);  // none: no endless draw
    EXPECT_EQ(lf->PickPlayerOfPosition(1, 0, pool.get()), 0);
}

TEST_F(DraftClassTest, GeneratedClassIsValidAndRoundTrips)
{
    const std::string before = NewFile(kie);
    SeedRandom(1234);
    lf->WriteProspectPool(kie, true);
    const std::string file = ReadWholeFile(kie);

    ASSERT_EQ(file.size(), 110000u);
    EXPECT_EQ(file.substr(19200), before.substr(19200));  // the stage mark and the rest kept

    const std::set<std::string> firsts = {"Aron", "Bela", "Csaba", "Dario"};
    const std::set<std::string> lasts = {"Venn", "Koll", "Aron", "Longsurnameoftwenty"};
    std::set<int> ages;
    std::set<std::string> positions;
    for (int k = 1; k <= 96; ++k) {
        SCOPED_TRACE(k);
        const CPlayer& p = lf->m_pProspects[k];
        // The list names contain no blank, so the first blank parts first name and surname.
        const size_t blank = p.fullName.find(' ');
        ASSERT_NE(blank, std::string::npos);
        const std::string first = p.fullName.substr(0, blank), last = p.fullName.substr(blank + 1);
        EXPECT_TRUE(firsts.count(first) && lasts.count(last)) << p.fullName;
        // "Aron" is in both lists, so the generator has to reject a pair of equal names.
        EXPECT_NE(first, last);
        positions.insert(p.position);
        EXPECT_TRUE(p.position == "PG" || p.position == "SG" || p.position == "SF" || p.position == "PF" ||
                    p.position == " C")
            << p.position;
        EXPECT_GE(p.age, 18);
        EXPECT_LE(p.age, 25);
        ages.insert(p.age);
        ExpectGeneratedRatings(p);
        EXPECT_GT(p.games, 0);
        EXPECT_LE(p.games, 82);
        EXPECT_GE(p.minutes, 2 * p.games);
        EXPECT_LE(p.fieldGoalsMade, p.fieldGoalsAttempted);
        EXPECT_LE(p.threesMade, p.threesAttempted);
        EXPECT_LE(p.threesAttempted, p.fieldGoalsAttempted);
        EXPECT_LE(p.freeThrowsMade, p.freeThrowsAttempted);
        EXPECT_LE(p.offensiveRebounds, p.rebounds);
        EXPECT_LE(p.fouls, 4.5 * p.games);
        EXPECT_EQ(p.supportingCast, 50);
        EXPECT_EQ(p.depthPG + p.depthSG + p.depthSF + p.depthPF + p.depthC, 0);
        EXPECT_EQ(p.active, 1);

        // The record as written: the fields the writer draws are in range, the rest is blank.
        const size_t at = 200 * static_cast<size_t>(k - 1);
        EXPECT_EQ(IntAt(file, at, 2), k);
        // The file keeps 16 characters of a name, while the prospect in memory keeps the full one.
        EXPECT_EQ(TextAt(file, at + 2, 16), p.fullName.substr(0, 16));
        for (size_t f : {20, 22, 24}) {
            EXPECT_GE(IntAt(file, at + f, 2), 1);
            EXPECT_LE(IntAt(file, at + f, 2), 5);
        }
        // A prospect under 22 has one year taken off the stored prime age. Adding it back gives
        // the drawn value, whose widest range is 22 + 1 to 22 + 11, that is 23 to 33.
        const int prime = IntAt(file, at + 26, 2) + (p.age < 22 ? 1 : 0);
        EXPECT_GE(prime, 23);
        EXPECT_LE(prime, 33);
        EXPECT_EQ(file.substr(at + 28, 2), p.position);
        EXPECT_EQ(IntAt(file, at + 106, 2), 50);
        for (size_t f = 108; f < 114; ++f) {
            EXPECT_GE(IntAt(file, at + f, 1), 1);
            EXPECT_LE(IntAt(file, at + f, 1), 5);
        }
        EXPECT_EQ(file.substr(at + 114, 86), std::string(86, ' '));
    }
    EXPECT_EQ(positions.size(), 5u);
    EXPECT_GE(ages.size(), 4u);

    // The reader takes back exactly what was written.
    auto reader = std::make_unique<CLeagueFile>();
    reader->ReadProspectPool(kie);
    for (int k = 1; k <= 96; ++k) {
        SCOPED_TRACE(k);
        const CPlayer& p = lf->m_pProspects[k];
        const CPlayer& q = reader->m_pProspects[k];
        const size_t at = 200 * static_cast<size_t>(k - 1);
        EXPECT_EQ(q.number, k);
        EXPECT_EQ(q.fullName, p.fullName.substr(0, 16));
        EXPECT_EQ(q.age, p.age);
        // Talent, skill, intangibles and prime age are drawn during the write, so the reader is
        // compared with the file here and not with the writer's prospect.
        EXPECT_EQ(q.talent, IntAt(file, at + 20, 2));
        EXPECT_EQ(q.skill, IntAt(file, at + 22, 2));
        EXPECT_EQ(q.intangibles, IntAt(file, at + 24, 2));
        EXPECT_EQ(q.peakAge, IntAt(file, at + 26, 2));
        EXPECT_EQ(q.position, p.position);
        EXPECT_EQ(q.games, p.games);
        EXPECT_EQ(q.minutes, p.minutes);
        // The reader lifts very low shooting to a quarter of the attempts: 8 made of 40 satisfies
        // 32 <= 40 and comes back as 10. Fewer than 3 attempts are left alone.
        const bool poor = p.fieldGoalsAttempted >= 3 && p.fieldGoalsMade * 4 <= p.fieldGoalsAttempted;
        EXPECT_EQ(q.fieldGoalsMade, poor ? p.fieldGoalsAttempted / 4 : p.fieldGoalsMade);
        // Steals have a floor of one per 100 minutes: 10 steals in 2500 minutes would come back as
        // 25.
        EXPECT_EQ(q.steals, std::max(p.steals, p.minutes / 100));
        // Pointers to members let one loop compare the fields that must come back exactly as the
        // writer held them.
        const int CPlayer::*same[] = {&CPlayer::fieldGoalsAttempted,
                                      &CPlayer::freeThrowsMade,
                                      &CPlayer::freeThrowsAttempted,
                                      &CPlayer::threesMade,
                                      &CPlayer::threesAttempted,
                                      &CPlayer::offensiveRebounds,
                                      &CPlayer::rebounds,
                                      &CPlayer::assists,
                                      &CPlayer::turnovers,
                                      &CPlayer::blocks,
                                      &CPlayer::fouls,
                                      &CPlayer::outsideOffense,
                                      &CPlayer::outsideDefense,
                                      &CPlayer::drivingOffense,
                                      &CPlayer::drivingDefense,
                                      &CPlayer::postOffense,
                                      &CPlayer::postDefense,
                                      &CPlayer::transitionOffense,
                                      &CPlayer::transitionDefense,
                                      &CPlayer::clutch,
                                      &CPlayer::consistency,
                                      &CPlayer::depthPG,
                                      &CPlayer::depthC,
                                      &CPlayer::active,
                                      &CPlayer::supportingCast};
        for (auto field : same)
            EXPECT_EQ(q.*field, p.*field);
    }

    // .kie to .roo: everything but the fields drawn at every write comes over unchanged.
    NewFile(roo);
    reader->WriteProspectPool(roo, false);
    const std::string copy = ReadWholeFile(roo);
    std::string a = file.substr(0, 19200), b = copy.substr(0, 19200);
    // Blanks out bytes 20 to 27 and 108 to 113 of each record in both files. Those are drawn anew
    // by the second write; what remains must match byte for byte.
    for (int k = 0; k < 96; ++k)
        for (size_t f : {20, 22, 24, 26, 108}) {
            const size_t width = f == 108 ? 6 : 2;
            a.replace(200 * k + f, width, width, '#');
            b.replace(200 * k + f, width, width, '#');
        }
    EXPECT_EQ(a, b);
    EXPECT_EQ(copy[19501], '1');
}

// A scout's projections are a fresh look at every write: the draft pool copied from the class
// draws talent, skill and intangibles again, then the prime age, then the six contract factors,
// prospect after prospect, whatever the class file held.
TEST_F(DraftClassTest, ProjectionsPrimeAgeAndContractFactorsAreDrawnAgainAtEveryWrite)
{
    NewFile(kie);
    SeedRandom(4321);
    lf->WriteProspectPool(kie, true);
    auto reader = std::make_unique<CLeagueFile>();
    reader->ReadProspectPool(kie);
    const std::string file = ReadWholeFile(kie);

    // The same draws replayed in their order from the same seed.
    struct Drawn {
        int projections[3];
        int prime;
        int factors[6];
    };
    // Repeats the writer's draws for all 96 prospects without writing. The order must match the
    // writer's exactly, since one draw out of place changes the ones after it.
    const auto replay = [&](unsigned seed) {
        SeedRandom(seed);
        std::vector<Drawn> drawn(96);
        for (int k = 1; k <= 96; ++k) {
            Drawn& d = drawn[static_cast<size_t>(k - 1)];
            for (int& p : d.projections)
                p = RandomInt(5);
            d.prime = 26 + RandomInt(3);
            const int widerFrom[4] = {25, 24, 23, 22}, widerRange[4] = {5, 7, 9, 11};
            // Each pass has a chance of 0.2 to replace the prime age by a draw from a wider range,
            // and the first miss ends the loop. Two hits and a miss give 24 + RandomInt(7), 25 to
            // 31. The miss uses up a draw too, but after a fourth hit the stage test stops the
            // loop before another one.
            for (int stage = 0; stage < 4 && RandomReal(1.0) <= 0.2; ++stage)
                d.prime = widerFrom[stage] + RandomInt(widerRange[stage]);
            if (reader->m_pProspects[k].age < 22)
                --d.prime;
            for (int& f : d.factors)
                f = RandomInt(5);
        }
        // The next raw number serves as a fingerprint of the generator's position after the
        // replay.
        return std::make_pair(drawn, NextRandom());
    };

    int differFromTheClass = 0;
    for (unsigned seed : {17u, 18u}) {
        SCOPED_TRACE(seed);
        const auto [expected, nextDraw] = replay(seed);
        NewFile(roo);
        // The replay has moved the generator on, so it is seeded again to start the write from the
        // same point.
        SeedRandom(seed);
        reader->WriteProspectPool(roo, false);
        // This has to come straight after the write; another draw in between would shift the
        // sequence.
        EXPECT_EQ(NextRandom(), nextDraw);  // no draw more, none fewer
        const std::string copy = ReadWholeFile(roo);
        for (int k = 0; k < 96; ++k) {
            SCOPED_TRACE(k + 1);
            const Drawn& d = expected[static_cast<size_t>(k)];
            const size_t at = 200 * static_cast<size_t>(k);
            for (size_t i = 0; i < 3; ++i)
                EXPECT_EQ(IntAt(copy, at + 20 + 2 * i, 2), d.projections[i]);
            EXPECT_EQ(IntAt(copy, at + 26, 2), d.prime);
            for (size_t i = 0; i < 6; ++i)
                EXPECT_EQ(IntAt(copy, at + 108 + i, 1), d.factors[i]);
            differFromTheClass += copy.substr(at + 20, 6) != file.substr(at + 20, 6);
        }
    }
    // Two seeds give 192 comparisons. A new draw can repeat the old three figures by chance, so
    // more than half must differ rather than all; a plain copy would give 0.
    EXPECT_GT(differFromTheClass, 96);
}

TEST_F(DraftClassTest, ModelsWithoutThreesGiveProspectsWithoutThrees)
{
    // Replaces the fixture's league, which was filled with three-point shooting, before the class
    // is modeled on it.
    FillTemplateLeague(lf->m_League, false);
    NewFile(kie);
    SeedRandom(99);
    lf->WriteProspectPool(kie, true);
    for (int k = 1; k <= 96; ++k) {
        const CPlayer& p = lf->m_pProspects[k];
        EXPECT_EQ(p.threesAttempted, 0);
        EXPECT_EQ(p.threesMade, 0);
    }
}

// Spoils a fresh league in one way per case and expects the generator to give up with an
// exception. The file must keep its old bytes, so the failure has to come before any of it is
// written.
TEST_F(DraftClassTest, LeaguesThatCannotModelAClassEndInAnError)
{
    const struct {
        const char* what;
        void (*spoil)(CLeagueFile&);
    } cases[] = {
        {"no players",
         [](CLeagueFile& f) {
             for (int i = 0; i < CLeagueData::kPlayers; ++i)
                 f.m_League.players[i] = CPlayer();
             // The averages are derived from the players, so they are computed again after the
             // players change.
             f.m_League.ComputePositionAverages();
         }},
        {"no centers",
         [](CLeagueFile& f) {
             for (int i = 1; i <= 480; ++i)
                 if (f.m_League.players[i].position == " C")
                     f.m_League.players[i].position = "C";  // not a center's text
         }},
        {"centers only among the free agents",
         [](CLeagueFile& f) {
             for (int i = 1; i <= 480; ++i)
                 if (f.m_League.players[i].position == " C") {
                     // Players past 480 are the free agents: the center at 10 moves to 480 + 10 /
                     // 5 = 482, and the roster entry loses its name. Centers then exist in the
                     // league but on no team.
                     f.m_League.players[480 + i / 5] = f.m_League.players[i];
                     f.m_League.players[i].fullName.clear();
                 }
             f.m_League.ComputePositionAverages();
         }},
        {"no games played", [](CLeagueFile& f) { f.m_League.mostGames[0] = 0; }},
        {"no usable names",
         [](CLeagueFile& f) {
             for (std::string& name : f.m_strLastNames)
                 name.clear();
         }},
        {"only one name, for first and last",
         [](CLeagueFile& f) {
             // Equal first and last names are not allowed, so this single name leaves no valid
             // pair. The generator has to notice that instead of drawing forever.
             for (int i = 1; i <= 1000; ++i)
                 f.m_strFirstNames[i] = f.m_strLastNames[i] = i == 1 ? "Same" : "";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto league = std::make_unique<CLeagueFile>();
        league->LoadNameLists(dir.File("fnames.txt"), dir.File("lnames.txt"));
        FillTemplateLeague(league->m_League, true);
        c.spoil(*league);
        const std::string before = NewFile(kie);
        EXPECT_THROW(league->WriteProspectPool(kie, true), CFileException);
        EXPECT_EQ(ReadWholeFile(kie), before);
    }
}

TEST_F(DraftClassTest, NameListsFillEntriesOneToAThousand)
{
    // Line n of a list goes to entry n and entry 0 stays empty. The blank third line keeps its
    // place, so Csaba is entry 4, and entries past the end of the file are empty.
    EXPECT_EQ(lf->m_strFirstNames[0], "");
    EXPECT_EQ(lf->m_strFirstNames[1], "Aron");
    EXPECT_EQ(lf->m_strFirstNames[3], "");
    EXPECT_EQ(lf->m_strFirstNames[4], "Csaba");
    EXPECT_EQ(lf->m_strFirstNames[6], "");
    EXPECT_EQ(lf->m_strLastNames[4], "Longsurnameoftwenty");
    EXPECT_THROW(lf->LoadNameLists(dir.File("missing.txt"), dir.File("lnames.txt")), CFileException);
}

}  // namespace
