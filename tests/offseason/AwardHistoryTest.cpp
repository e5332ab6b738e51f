#include "offseason/SeasonAwards.h"
#include "platform/Fields.h"
#include "playoffs/PlayoffFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr size_t kSalSize = 600000;
constexpr size_t kAwaSize = 32000;

// The contract and award files of a league as its load creates them, in a folder of their own,
// and an award engine whose tables the tests fill by hand.
struct AwardFiles {
    TempDir dir;
    std::string league = "fixture";
    std::unique_ptr<CSeasonAwards> awards = std::make_unique<CSeasonAwards>();

    AwardFiles()
    {
        WriteWholeFile(Path(".sal"), std::string(kSalSize, ' '));
        WriteWholeFile(Path(".awa"), std::string(kAwaSize, ' '));
    }
    std::string Path(const std::string& ext) const { return dir.File(league + ext); }

    CPlayer& Named(int index, int id, int team = 0)
    {
        CPlayer& p = awards->m_league.players[index];
        p.SetName("Player " + std::to_string(index));
        p.id = id;
        p.contractTeam = team;
        return p;
    }
    void WriteHistory(int season)
    {
        awards->m_nSeasonYear = season;
        awards->WriteAwardHistory(dir.Path(), league);
    }
};

// The award history field of player id: the first season, or the mark of (slot, column).
size_t FirstSeasonAt(int id) { return 500 * size_t(id) + 2676; }
size_t MarkAt(int id, int slot, int column) { return 500 * size_t(id) + 2680 + 15 * size_t(slot) + size_t(column); }

}  // namespace

TEST(AwardHistory, MarksFollowTheFirstAwardSeason)
{
    AwardFiles f;
    f.Named(12, 40);
    f.awards->m_mvp[2] = 12;
    f.WriteHistory(2005);

    std::string expected(kSalSize, ' ');
    expected.replace(FirstSeasonAt(40), 4, "2005");
    expected[MarkAt(40, 0, 0)] = '2';
    ASSERT_EQ(ReadWholeFile(f.Path(".sal")), expected);

    // Three seasons later: slot 3, in several columns at once; the first season stays.
    f.awards->m_mvp[2] = 0;
    f.awards->m_mvp[1] = 12;
    f.awards->m_pointsLeaders[4] = 12;
    f.awards->m_allLeague[3][2] = 12;
    f.awards->m_finalsMvp = 12;
    f.WriteHistory(2008);
    expected[MarkAt(40, 3, 0)] = '1';
    expected[MarkAt(40, 3, 3)] = '4';
    expected[MarkAt(40, 3, 9)] = '1';
    expected[MarkAt(40, 3, 11)] = '2';
    ASSERT_EQ(ReadWholeFile(f.Path(".sal")), expected);

    // From 20 seasons on every mark shares slot 20, the later one writing over the earlier.
    f.awards = std::make_unique<CSeasonAwards>();
    f.Named(12, 40);
    f.awards->m_sixthMan[5] = 12;
    f.WriteHistory(2025);
    f.awards->m_sixthMan[5] = 0;
    f.awards->m_sixthMan[3] = 12;
    f.WriteHistory(2031);
    expected[MarkAt(40, 20, 10)] = '3';
    ASSERT_EQ(ReadWholeFile(f.Path(".sal")), expected);
    // The area ends at offset 493 of the next id's contract record.
    EXPECT_EQ(MarkAt(40, 20, 14), 2001 + 500 * 41 + 493u);
}

TEST(AwardHistory, SeasonsBeforeTheFirstAndPlayersWithoutIdsStayInsideTheirRecords)
{
    AwardFiles f;
    f.Named(3, 7);
    f.awards->m_defensivePlayer[1] = 3;
    f.WriteHistory(2010);
    // A league set up with an earlier year: the mark goes to the first slot.
    f.awards->m_defensivePlayer[1] = 0;
    f.awards->m_rookieOfYear[2] = 3;
    f.WriteHistory(2004);

    std::string expected(kSalSize, ' ');
    expected.replace(FirstSeasonAt(7), 4, "2010");
    expected[MarkAt(7, 0, 1)] = '1';
    expected[MarkAt(7, 0, 2)] = '2';
    ASSERT_EQ(ReadWholeFile(f.Path(".sal")), expected);

    // No id, a negative id, no name: nothing is written.
    f.Named(4, 0);
    f.Named(5, -3);
    f.awards->m_league.players[6].id = 9;
    f.awards->m_rookieOfYear[2] = 0;
    f.awards->m_mvp[1] = 4;
    f.awards->m_mvp[2] = 5;
    f.awards->m_mvp[3] = 6;
    f.WriteHistory(2010);
    EXPECT_EQ(ReadWholeFile(f.Path(".sal")), expected);
}

TEST(AwardHistory, ChampionshipMarksTheNamedRosterAndEveryColumnHasItsList)
{
    AwardFiles f;
    for (int k = 1; k <= 15; ++k) {
        if (k <= 12)
            f.Named(15 + k, 100 + k);
        f.awards->m_championRoster[k] = 15 + k;
    }
    // One player per list, each on his own id.
    int next = 300;
    auto one = [&](int& entry) {
        entry = next;
        f.Named(next, next);
        ++next;
    };
    one(f.awards->m_mvp[1]);
    one(f.awards->m_defensivePlayer[2]);
    one(f.awards->m_rookieOfYear[3]);
    one(f.awards->m_pointsLeaders[4]);
    one(f.awards->m_reboundsLeaders[5]);
    one(f.awards->m_assistsLeaders[1]);
    one(f.awards->m_stealsLeaders[2]);
    one(f.awards->m_blocksLeaders[3]);
    one(f.awards->m_finalsMvp);
    one(f.awards->m_sixthMan[4]);
    one(f.awards->m_allLeague[1][3]);
    one(f.awards->m_allDefense[5][2]);
    one(f.awards->m_allRookie[2][1]);
    f.WriteHistory(2001);

    std::string expected(kSalSize, ' ');
    for (int k = 1; k <= 12; ++k) {
        expected.replace(FirstSeasonAt(100 + k), 4, "2001");
        expected[MarkAt(100 + k, 0, 8)] = '1';
    }
    const struct {
        int column;
        char mark;
    } marks[] = {{0, '1'}, {1, '2'}, {2, '3'},  {3, '4'},  {4, '5'},  {5, '1'}, {6, '2'},
                 {7, '3'}, {9, '1'}, {10, '4'}, {11, '3'}, {12, '2'}, {13, '1'}};
    for (int k = 0; k < 13; ++k) {
        expected.replace(FirstSeasonAt(300 + k), 4, "2001");
        expected[MarkAt(300 + k, 0, marks[k].column)] = marks[k].mark;
    }
    EXPECT_EQ(ReadWholeFile(f.Path(".sal")), expected);
}

TEST(SeasonAwardFile, OneRecordOfIdsTeamsAndHundredthsPerSeason)
{
    AwardFiles f;
    CPlayer& scorer = f.Named(20, 77, 1);
    scorer.season.games = 100;
    scorer.season.twosMade = 1000;
    scorer.season.threesMade = 200;
    scorer.season.freeThrowsMade = 153;  // 27.53 a game
    CPlayer& rebounder = f.Named(21, 78, 5);
    rebounder.season.games = 5;
    rebounder.season.offensiveRebounds = 3;
    rebounder.season.rebounds = 20;  // 4.60 a game, not the 459 of 4.6 * 100 in doubles
    CPlayer& idle = f.Named(22, 79, -1);
    idle.season.steals = 3;  // no games: counted as one
    f.awards->m_pointsLeaders[1] = 20;
    f.awards->m_reboundsLeaders[1] = 21;
    f.awards->m_stealsLeaders[2] = 22;
    f.awards->m_mvp[1] = 21;
    f.awards->m_finalsMvp = 20;
    f.awards->m_nChampion = 2;
    f.awards->m_nRunnerUp = 17;
    f.awards->m_nChampionWins = 4;
    f.awards->m_nRunnerUpWins = 3;
    f.awards->m_nSeasonYear = 2003;
    ASSERT_TRUE(f.awards->WriteSeasonAwards(f.dir.Path(), f.league));

    const std::string bytes = ReadWholeFile(f.Path(".awa"));
    ASSERT_EQ(bytes.size(), kAwaSize + 1000);
    EXPECT_EQ(bytes.substr(0, 5), "2003 ");
    const std::string row1 = bytes.substr(1000, 102);
    const std::string row2 = bytes.substr(1102, 102);
    EXPECT_EQ(row1.substr(0, 8), "78    5 ");              // MVP
    EXPECT_EQ(row1.substr(8, 8), "0     -1");              // no Sixth Man chosen
    EXPECT_EQ(row1.substr(32, 12), "77    1 2753");        // points leader
    EXPECT_EQ(row1.substr(44, 12), "78    5 460 ");        // rebounds leader
    EXPECT_EQ(row2.substr(68, 12), "79    -1300 ");        // second in steals
    EXPECT_EQ(row2.substr(80, 12), "0     -10   ");        // an empty place
    EXPECT_EQ(row1.substr(92, 10), "77    1 2 ");          // Finals MVP and champion
    EXPECT_EQ(bytes.substr(1102 + 92, 10), "77    1 17");  // runner-up
    EXPECT_EQ(bytes.substr(1204 + 100, 2), "4 ");          // champion's wins
    EXPECT_EQ(bytes.substr(1306 + 100, 2), "3 ");          // runner-up's wins
    EXPECT_EQ(bytes.substr(1408 + 100, 2), "  ");

    // The next season grows the file by one more record and lands after the first.
    f.awards->m_nSeasonYear = 2004;
    ASSERT_TRUE(f.awards->WriteSeasonAwards(f.dir.Path(), f.league));
    EXPECT_EQ(ReadWholeFile(f.Path(".awa")).size(), kAwaSize + 2000);
    EXPECT_EQ(ReadWholeFile(f.Path(".awa")).substr(2000, 102), row1);

    // A season before the file's first has no place: the file neither grows nor changes.
    const std::string before = ReadWholeFile(f.Path(".awa"));
    f.awards->m_nSeasonYear = 2002;
    EXPECT_FALSE(f.awards->WriteSeasonAwards(f.dir.Path(), f.league));
    EXPECT_EQ(ReadWholeFile(f.Path(".awa")), before);
}

// The finals as the playoffs leave them in the schedule, and the whole end of a season on disk.
TEST(FinalsResult, ChampionOnlyOnceTheLastRoundIsDecided)
{
    PlayoffLeague league(32, "2 teams per conference", "4 of 7", "2 of 3", "None", "None");
    auto awards = std::make_unique<CSeasonAwards>();
    auto read = [&] {
        awards->ReadFinalsResult(league.doc->m_strDataFolder, league.doc->GetLeagueName());
        return std::vector<int>{awards->m_nChampion,     awards->m_nRunnerUp,         awards->m_nChampionWins,
                                awards->m_nRunnerUpWins, awards->m_championRoster[1], awards->m_championRoster[15]};
    };
    // No playoff section yet.
    EXPECT_EQ(read(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // Round 1 decided, the final not yet written: the round-1 winners are no champions.
    league.StartPlayoffs();
    league.PlayAll(FavouriteWins, 8);
    EXPECT_EQ(read(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // One game of the final: still none.
    league.PlayAll(FavouriteWins, 1);
    EXPECT_EQ(read(), (std::vector<int>{0, 0, 0, 0, 0, 0}));

    // The underdog takes the next two and the final 2-1.
    league.PlayAll([](int visitor, int home) { return visitor > home ? std::pair{100, 90} : std::pair{90, 100}; });
    const std::vector<int> result = read();
    EXPECT_EQ(result[0], 17);
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(result[2], 2);
    EXPECT_EQ(result[3], 1);
    EXPECT_EQ(result[4], 16 * 15 + 1);
    EXPECT_EQ(result[5], 16 * 15 + 15);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(awards->m_championRoster[k], 16 * 15 + k);
}

TEST(SeasonEnd, FinalsIntoTheHistoryAfterAPlayedPlayoffAndNothingWithout)
{
    for (const bool played : {true, false}) {
        SCOPED_TRACE(played ? "played playoffs" : "no playoffs");
        PlayoffLeague league(32, "1 team per conference", "4 of 7", "None", "None", "None");
        if (played) {
            league.StartPlayoffs();
            league.PlayAll(FavouriteWins);  // team 1 sweeps team 17
        }
        const std::string folder = league.doc->m_strDataFolder;
        const std::string name = league.doc->GetLeagueName();
        WriteWholeFile(league.Path(".sal"), std::string(kSalSize, ' '));
        WriteWholeFile(league.Path(".awa"), std::string(kAwaSize, ' '));

        auto awards = std::make_unique<CSeasonAwards>();
        awards->m_nSeasonYear = 2001;
        awards->m_league.players[701].season.games = 31;
        // Three players of the champion, one of team 17, each with a season and playoffs.
        for (int index : {1, 2, 3, 241}) {
            CPlayer& p = awards->m_league.players[index];
            p.SetName("Player " + std::to_string(index));
            p.id = 500 + index;
            p.contractTeam = (index - 1) / 15;
            p.season.games = 31;
            p.season.minutes = 900;
            p.season.steals = 20 * index;
            p.playoff.games = 4;
            p.playoff.minutes = 120;
            p.playoff.steals = index == 2 ? 30 : 10;
        }
        awards->ReadFinalsResult(folder, name);
        awards->SelectAllAwards();
        awards->WriteAwardHistory(folder, name);
        ASSERT_TRUE(awards->WriteSeasonAwards(folder, name));

        const std::string sal = ReadWholeFile(league.Path(".sal"));
        for (int index : {1, 2, 3, 241}) {
            const int id = 500 + index;
            EXPECT_EQ(sal.substr(FirstSeasonAt(id), 4), "2001") << index;
            const bool champion = played && index <= 3;
            EXPECT_EQ(sal[MarkAt(id, 0, 8)], champion ? '1' : ' ') << index;
            EXPECT_EQ(sal[MarkAt(id, 0, 9)], champion && index == 2 ? '1' : ' ') << index;
        }
        EXPECT_EQ(sal[MarkAt(741, 0, 0)], '1');  // the season's most valuable player

        const std::string awa = ReadWholeFile(league.Path(".awa"));
        ASSERT_EQ(awa.size(), kAwaSize + 1000);
        const std::string finals[] = {awa.substr(1000 + 92, 10), awa.substr(1102 + 100, 2), awa.substr(1204 + 100, 2),
                                      awa.substr(1306 + 100, 2)};
        if (played) {
            EXPECT_EQ(finals[0], "502   0 1 ");
            EXPECT_EQ(finals[1], "17");
            EXPECT_EQ(finals[2], "4 ");
            EXPECT_EQ(finals[3], "0 ");
        } else {
            EXPECT_EQ(finals[0], "0     -10 ");
            EXPECT_EQ(finals[1], "0 ");
            EXPECT_EQ(finals[2], "0 ");
            EXPECT_EQ(finals[3], "0 ");
        }
    }
}
