#include "AnnouncerFixture.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"

#include <vector>

// The engine's parallel arrays, with only the slot under test filled.
struct EngineSlots {
    std::vector<CPlayer> players = std::vector<CPlayer>(31);
    std::vector<CPlayerGameRatings> ratings = std::vector<CPlayerGameRatings>(31);
    std::vector<CPlayerGameLine> lines = std::vector<CPlayerGameLine>(31);
};

TEST(AnnouncerFacts, ReadTheThreeRecordsOfTheSlot)
{
    EngineSlots e;
    CPlayer& p = e.players[17];
    p.lastName = "Jones";
    p.drivingOffense = 7;
    p.postOffense = 4;
    p.season.games = 12;
    p.season.twosMade = 30;
    p.season.twosAttempted = 61;
    p.season.threesMade = 5;
    p.season.threesAttempted = 14;
    p.season.freeThrowsMade = 20;
    p.season.freeThrowsAttempted = 25;
    p.season.offensiveRebounds = 9;
    p.season.rebounds = 40;
    p.season.assists = 33;
    p.season.steals = 8;
    p.season.blocks = 3;
    p.games = 99;  // the base block is not the season block
    CPlayerGameRatings& r = e.ratings[17];
    r.twoPointPct = 480;
    r.freeThrowPct = 820;
    r.threePointPct = 350;
    r.twoPointAttemptsPer48 = 14.5;
    r.threePointAttemptsPer48 = 3.5;
    r.offensiveReboundsPer48 = 2.25;
    r.defensiveReboundsPer48 = 6.5;
    r.assistsPer48 = 4.75;
    r.stealsPer44 = 1.5;
    r.turnoversPer48 = 2.5;
    r.blocksPer48 = 0.75;
    CPlayerGameLine& g = e.lines[17];
    g.twosMade = 4;
    g.twosAttempted = 9;
    g.freeThrowsMade = 2;
    g.freeThrowsAttempted = 3;
    g.threesMade = 1;
    g.threesAttempted = 4;
    g.offensiveRebounds = 2;
    g.defensiveRebounds = 5;
    g.assists = 3;
    g.steals = 1;
    g.turnovers = 2;
    g.blocks = 1;

    // The facts are the slot's own three records, read as they stand.
    const auto f = CAnnouncer::FactsAt(17, e.players.data(), e.ratings.data(), e.lines.data());
    EXPECT_EQ(f.slot, 17);
    EXPECT_EQ(&f.player, &e.players[17]);
    EXPECT_EQ(&f.ratings, &e.ratings[17]);
    EXPECT_EQ(&f.line, &e.lines[17]);

    // Worded from the records: 5 of 13 in the game, 35 of 75 in the season.
    SeedRandom(1);
    CAnnouncer an;
    an.m_dSel2 = 0.25;
    an.m_dSel3 = 0.1;
    EXPECT_EQ(Said(an, &CAnnouncer::DescribeColdShooting, f), "Jones is just 5 for 13 from the field.\n");
    an.m_dSel2 = 0.7;
    EXPECT_EQ(Said(an, &CAnnouncer::DescribeColdShooting, f),
              "For the season Jones is shooting 46.7 percent from the field.\n");
}

TEST(AnnouncerFacts, SlotOutsideTheEngineReadsNothing)
{
    EngineSlots e;
    e.players[0].lastName = "Zero";
    e.players[30].lastName = "Thirty";
    e.lines[30].twosAttempted = 4;
    const CPlayer* none = nullptr;
    struct Case {
        int slot;
        const CPlayer* players;
    };
    for (const Case& c :
         {Case{-1, e.players.data()}, Case{31, e.players.data()}, Case{1000, e.players.data()}, Case{5, none}}) {
        const auto f = CAnnouncer::FactsAt(c.slot, c.players, e.ratings.data(), e.lines.data());
        EXPECT_EQ(f.slot, c.slot);
        EXPECT_TRUE(f.player.lastName.empty());
        EXPECT_EQ(f.player.drivingOffense, 1);
        EXPECT_EQ(f.player.season.games, 0);
        EXPECT_EQ(f.ratings.twoPointPct, 0);
        EXPECT_EQ(f.line.twosAttempted, 0);
    }
}
