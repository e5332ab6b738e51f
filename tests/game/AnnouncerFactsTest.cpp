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

    const auto f = CAnnouncer::FactsAt(17, e.players.data(), e.ratings.data(), e.lines.data());
    EXPECT_EQ(f.slot, 17);
    EXPECT_EQ(f.lastName, "Jones");
    EXPECT_EQ(f.drivingOffense, 7);
    EXPECT_EQ(f.postOffense, 4);
    EXPECT_EQ(f.seasonGames, 12);
    EXPECT_EQ(f.seasonTwosMade, 30);
    EXPECT_EQ(f.seasonTwosAttempted, 61);
    EXPECT_EQ(f.seasonThreesMade, 5);
    EXPECT_EQ(f.seasonThreesAttempted, 14);
    EXPECT_EQ(f.seasonFreeThrowsMade, 20);
    EXPECT_EQ(f.seasonFreeThrowsAttempted, 25);
    EXPECT_EQ(f.seasonOffensiveRebounds, 9);
    EXPECT_EQ(f.seasonRebounds, 40);
    EXPECT_EQ(f.seasonAssists, 33);
    EXPECT_EQ(f.seasonSteals, 8);
    EXPECT_EQ(f.seasonBlocks, 3);
    EXPECT_EQ(f.twoPointPct, 480);
    EXPECT_EQ(f.freeThrowPct, 820);
    EXPECT_EQ(f.threePointPct, 350);
    EXPECT_EQ(f.twoPointAttemptsPer48, 14.5);
    EXPECT_EQ(f.threePointAttemptsPer48, 3.5);
    EXPECT_EQ(f.offensiveReboundsPer48, 2.25);
    EXPECT_EQ(f.defensiveReboundsPer48, 6.5);
    EXPECT_EQ(f.assistsPer48, 4.75);
    EXPECT_EQ(f.stealsPer44, 1.5);
    EXPECT_EQ(f.turnoversPer48, 2.5);
    EXPECT_EQ(f.blocksPer48, 0.75);
    EXPECT_EQ(f.twosMade, 4);
    EXPECT_EQ(f.twosAttempted, 9);
    EXPECT_EQ(f.freeThrowsMade, 2);
    EXPECT_EQ(f.freeThrowsAttempted, 3);
    EXPECT_EQ(f.threesMade, 1);
    EXPECT_EQ(f.threesAttempted, 4);
    EXPECT_EQ(f.offensiveRebounds, 2);
    EXPECT_EQ(f.defensiveRebounds, 5);
    EXPECT_EQ(f.assists, 3);
    EXPECT_EQ(f.steals, 1);
    EXPECT_EQ(f.turnovers, 2);
    EXPECT_EQ(f.blocks, 1);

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
    for (int slot : {-1, 31, 1000}) {
        const auto f = CAnnouncer::FactsAt(slot, e.players.data(), e.ratings.data(), e.lines.data());
        EXPECT_EQ(f.slot, slot);
        EXPECT_TRUE(f.lastName.empty());
        EXPECT_EQ(f.seasonGames, 0);
        EXPECT_EQ(f.twosAttempted, 0);
    }
}
