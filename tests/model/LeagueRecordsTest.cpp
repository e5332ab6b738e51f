/*
 * Checks what the league's records carry over when copied and how clubs change when franchise
 * moves are applied. Assigning a team leaves its roster alone, and assigning a league takes just
 * the arena project of each franchise, so rosters, pick tables and names stay behind; Swap
 * exchanges those as well. ApplyFranchiseMoves works through the slots in order, so a club's
 * income depends on whether its turn comes before or after a relocation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "model/LeagueData.h"
#include "model/PlayerGameLine.h"
#include "model/TeamGameRatings.h"
#include "model/TeamStanding.h"

TEST(Team, DefaultsAndCopiesLeaveTheRosterAlone)
{
    auto source = std::make_unique<CTeam>();
    EXPECT_EQ(source->ticketPrice, 42);
    EXPECT_EQ(source->suitePrice, 30000);
    EXPECT_EQ(source->clubSeatPrice, 150);
    EXPECT_EQ(source->fixedRevenue, 500000);
    EXPECT_EQ(source->localTvRevenue, 100000);
    EXPECT_EQ(source->localRadioRevenue, 50000);
    EXPECT_EQ(source->concessionPrice, 12);
    EXPECT_EQ(source->parkingPrice, 6);
    EXPECT_EQ(source->arenaAdvertising, 25000);
    EXPECT_EQ(source->arenaSponsorship, 25000);
    EXPECT_EQ(source->teamValue, 1750);
    EXPECT_EQ(source->capacity, 19000);
    EXPECT_EQ(source->suites, 85);
    EXPECT_EQ(source->clubSeats, 2200);
    EXPECT_EQ(source->parkingSpots, 5000);
    for (int r : {source->fanSupport, source->economy, source->politicalSupport, source->interest, source->population,
                  source->costOfLiving, source->competition})
        EXPECT_EQ(r, 3);
    EXPECT_EQ(source->proposalTarget, 0);
    EXPECT_TRUE(source->roster[15].fullName.empty());
    EXPECT_EQ(source->roster[15].currentSalary, 0);

    source->teamName = "Harbor";
    source->cityName = "Port Ellis";
    source->ticketPrice = 500;
    source->economy = 6;
    source->proposalConsidered = true;
    source->proposalFigureB = 9;
    source->figures[19] = 4;
    source->seasonTotals[21] = 8;
    source->roster[3].fullName = "Ari Venn";

    auto target = std::make_unique<CTeam>();
    // A name of its own in the target tells a roster left alone from one that was cleared or
    // copied.
    target->roster[3].fullName = "Bo Tarn";
    *target = *source;
    EXPECT_EQ(target->teamName, "Harbor");
    EXPECT_EQ(target->cityName, "Port Ellis");
    EXPECT_EQ(target->ticketPrice, 500);
    EXPECT_EQ(target->economy, 6);
    EXPECT_TRUE(target->proposalConsidered);
    EXPECT_EQ(target->proposalFigureB, 9);
    EXPECT_EQ(target->figures[19], 4);
    EXPECT_EQ(target->seasonTotals[21], 8);
    EXPECT_EQ(target->roster[3].fullName, "Bo Tarn");

    // The copy constructor starts from a new team, so the roster is empty here instead of keeping
    // an earlier name.
    auto copy = std::make_unique<CTeam>(*source);
    EXPECT_EQ(copy->teamName, "Harbor");
    EXPECT_TRUE(copy->roster[3].fullName.empty());
}

TEST(DraftPicks, NewTableAndAssignment)
{
    auto picks = std::make_unique<CDraftPicks>();
    // In a new table each column holds its own number, so every club starts with its own picks.
    // ASSERT stops at the first wrong entry instead of reporting up to 396 of them.
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 33; ++c)
                ASSERT_EQ(picks->owner[s][r][c], c);
    EXPECT_EQ(picks->countsB[0], 0);

    picks->owner[2][1][9] = 5;
    picks->pickCodes[192] = 3205;
    picks->pickList[96] = 7;
    picks->countsA[3] = 2;
    picks->countsB[1] = 4;
    picks->countsC[2] = 6;
    picks->weight = 0.5;
    picks->tradeValue = 1.5;

    auto other = std::make_unique<CDraftPicks>();
    // countsB is the one field set above that assignment leaves out, so 11 must survive against
    // the source's 4. The copy constructor leaves it out too and shows the initial 0.
    other->countsB[1] = 11;
    *other = *picks;
    EXPECT_EQ(other->owner[2][1][9], 5);
    EXPECT_EQ(other->pickCodes[192], 3205);
    EXPECT_EQ(other->pickList[96], 7);
    EXPECT_EQ(other->countsA[3], 2);
    EXPECT_EQ(other->countsC[2], 6);
    EXPECT_EQ(other->weight, 0.5);
    EXPECT_EQ(other->tradeValue, 1.5);
    EXPECT_EQ(other->countsB[1], 11);

    const CDraftPicks copy(*picks);
    EXPECT_EQ(copy.owner[2][1][9], 5);
    EXPECT_EQ(copy.countsB[1], 0);
}

TEST(DraftPicks, ShiftPickYears)
{
    CDraftPicks picks;
    // Seasons 2 and 3 move down by one, and season 3 is refilled with the column numbers. The 30
    // in season 1 is therefore replaced by the untouched season 2 entry, 1.
    picks.owner[2][1][9] = 5;
    picks.owner[3][2][4] = 8;
    picks.owner[1][1][1] = 30;
    // The 0 differs from the column number 2, which a shift into season 0 would have brought in.
    picks.owner[0][1][2] = 0;
    picks.ShiftPickYears();
    EXPECT_EQ(picks.owner[1][1][9], 5);
    EXPECT_EQ(picks.owner[2][2][4], 8);
    EXPECT_EQ(picks.owner[1][1][1], 1);
    EXPECT_EQ(picks.owner[0][1][2], 0);  // season 0 untouched
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 33; ++c)
            EXPECT_EQ(picks.owner[3][r][c], c);
}

TEST(DraftPicks, PickTradeValue)
{
    CDraftPicks picks;
    picks.pickCodes[0] = 1105;
    picks.pickCodes[1] = 3205;
    picks.pickCodes[2] = 1005;  // no round
    // The season returned is the thousands digit of the code, 3 for 3205, and the hundreds digit
    // is the round. A round of 0 or a y of 0 gives the value 0 but still returns the season; an
    // index outside the list gives 0 for both.
    const struct {
        int index;
        double x, y;
        int season;
        double value;
    } cases[] = {
        {0, 10, 5, 1, 20.0},  {1, 10, 5, 3, 6.0}, {2, 10, 5, 1, 0.0}, {0, 10, 0, 1, 0.0},  // no team figure
        {-1, 10, 5, 0, 0.0},                                                               // outside the list
        {193, 10, 5, 0, 0.0},
    };
    for (const auto& c : cases) {
        // The value comes back through this member, not through the return. Setting 99 first
        // proves that the zero cases store 0 instead of leaving an earlier result.
        picks.tradeValue = 99;
        EXPECT_EQ(picks.PickTradeValue(c.index, c.x, c.y), c.season) << c.index;
        EXPECT_NEAR(picks.tradeValue, c.value, 1e-12) << c.index;
    }
}

TEST(Franchise, CopyArenaProjectCopiesOnlyTheProject)
{
    auto a = std::make_unique<CFranchise>();
    auto b = std::make_unique<CFranchise>();
    a->number = 4;
    a->yearsLeft = 2;
    a->site = 40;
    a->projCapacity = 21000;
    a->relocationApproved = true;
    a->paymentDue = true;
    a->payment = 30;
    a->projField = 6;
    a->team.teamName = "Harbor";
    a->draftPicks[1].owner[1][1][1] = 9;
    // The number, the team and a pick were also set in the source, so a copy of the whole
    // franchise would show in the checks below.
    b->CopyArenaProject(*a);
    EXPECT_EQ(b->yearsLeft, 2);
    EXPECT_EQ(b->site, 40);
    EXPECT_EQ(b->projCapacity, 21000);
    EXPECT_TRUE(b->relocationApproved);
    EXPECT_TRUE(b->paymentDue);
    EXPECT_EQ(b->payment, 30);
    EXPECT_EQ(b->projField, 6);
    EXPECT_EQ(b->number, 0);
    EXPECT_TRUE(b->team.teamName.empty());
    EXPECT_EQ(b->draftPicks[1].owner[1][1][1], 1);
}

TEST(Franchise, PickTablesReadInTheirInitialStateUntilWritten)
{
    auto franchise = std::make_unique<CFranchise>();
    const CFranchise& shown = *franchise;
    for (int club : {0, 17, kTeamTableSize - 1}) {
        EXPECT_EQ(shown.draftPicks[club].owner[3][2][club], club);
        EXPECT_EQ(shown.draftPicks[club].owner[1][1][kMaxTeams], kMaxTeams);
        EXPECT_EQ(shown.draftPicks[club].pickCodes[0], 0);
    }

    franchise->draftPicks[17].owner[2][1][5] = 9;
    franchise->draftPicks[17].ShiftPickYears();
    // The shift brings the 9 down from season 2, and season 2 takes season 3's initial 5. Club
    // 16's table must show no trace of either step.
    EXPECT_EQ(shown.draftPicks[17].owner[1][1][5], 9);
    EXPECT_EQ(shown.draftPicks[17].owner[2][1][5], 5);
    EXPECT_EQ(shown.draftPicks[16].owner[2][1][5], 5);

    // A second franchise's tables are its own.
    const auto other = std::make_unique<CFranchise>();
    // A const unique_ptr still points to a non-const franchise; as_const is what makes this read a
    // const access.
    EXPECT_EQ(std::as_const(*other).draftPicks[17].owner[1][1][5], 5);
}

TEST(LeagueData, AssignmentCopiesPlayersClubsAndProjects)
{
    auto source = std::make_unique<CLeagueData>();
    auto target = std::make_unique<CLeagueData>();
    source->players[840].fullName = "Last Slot";
    source->players[1].offerSalary[32][6] = 5;
    source->teams[200].teamName = "Far Club";
    source->teams[5].roster[2].fullName = "Roster Only";
    source->franchises[100].yearsLeft = 3;
    source->franchises[7].team.teamName = "Franchise Copy";
    source->franchises[7].draftPicks[0].owner[1][1][3] = 12;
    source->names[50] = "Name";
    source->averages[kAvgStatValuePer48][0] = 21.5;
    source->bestRates[kBestBLK][5] = 44;
    source->workingValueSums[kSumAgeAdjusted][3] = 1.25;
    source->pickValues[32] = 2.5;
    source->teamFigures[0] = 1.5;
    source->releaseThreshold = 0.75;
    target->names[50] = "Kept";

    *target = *source;
    EXPECT_EQ(target->players[840].fullName, "Last Slot");
    EXPECT_EQ(target->players[1].offerSalary[32][6], 5);
    EXPECT_EQ(target->teams[200].teamName, "Far Club");
    // Clubs follow the rule of team assignment: the name in slot 200 arrives, the roster in slot 5
    // does not.
    EXPECT_TRUE(target->teams[5].roster[2].fullName.empty());
    EXPECT_EQ(target->franchises[100].yearsLeft, 3);
    // Of a franchise just the arena project travels. The team and pick table of slot 7 keep their
    // initial state, so column 3 reads 3 and not 12.
    EXPECT_TRUE(target->franchises[7].team.teamName.empty());
    EXPECT_EQ(target->franchises[7].draftPicks[0].owner[1][1][3], 3);
    EXPECT_EQ(target->names[50], "Kept");
    EXPECT_EQ(target->averages[kAvgStatValuePer48][0], 21.5);
    EXPECT_EQ(target->bestRates[kBestBLK][5], 44);
    EXPECT_EQ(target->workingValueSums[kSumAgeAdjusted][3], 1.25);
    EXPECT_EQ(target->pickValues[32], 2.5);
    EXPECT_EQ(target->teamFigures[0], 1.5);
    EXPECT_EQ(target->releaseThreshold, 0.75);

    const auto copy = std::make_unique<CLeagueData>(*source);
    EXPECT_EQ(copy->players[840].fullName, "Last Slot");
    EXPECT_TRUE(copy->names[50].empty());

    *target = *target;
    // Self-assignment must not clear the data before reading it.
    EXPECT_EQ(target->players[840].fullName, "Last Slot");
}

TEST(LeagueData, SwapExchangesEverythingTheAssignmentLeaves)
{
    auto lent = std::make_unique<CLeagueData>();
    auto spare = std::make_unique<CLeagueData>();
    lent->players[840].fullName = "Last Slot";
    lent->teams[5].roster[2].fullName = "Roster Only";
    lent->franchises[7].team.teamName = "Franchise Club";
    lent->franchises[7].draftPicks[0].owner[1][1][3] = 12;
    lent->franchises[100].yearsLeft = 3;
    lent->names[50] = "Name";
    lent->averages[kAvgStatValuePer48][0] = 21.5;
    lent->bestRates[kBestBLK][5] = 44;
    lent->pickValues[32] = 2.5;
    lent->releaseThreshold = 0.75;
    // A name in the second league as well shows that Swap moves data both ways and does not just
    // hand it over.
    spare->names[50] = "Spare";

    lent->Swap(*spare);
    EXPECT_EQ(spare->players[840].fullName, "Last Slot");
    EXPECT_EQ(spare->teams[5].roster[2].fullName, "Roster Only");
    EXPECT_EQ(spare->franchises[7].team.teamName, "Franchise Club");
    EXPECT_EQ(spare->franchises[7].draftPicks[0].owner[1][1][3], 12);
    EXPECT_EQ(spare->franchises[100].yearsLeft, 3);
    EXPECT_EQ(spare->names[50], "Name");
    EXPECT_EQ(spare->averages[kAvgStatValuePer48][0], 21.5);
    EXPECT_EQ(spare->bestRates[kBestBLK][5], 44);
    EXPECT_EQ(spare->pickValues[32], 2.5);
    EXPECT_EQ(spare->releaseThreshold, 0.75);
    EXPECT_TRUE(lent->players[840].fullName.empty());
    EXPECT_TRUE(lent->teams[5].roster[2].fullName.empty());
    EXPECT_EQ(lent->names[50], "Spare");
    EXPECT_EQ(lent->releaseThreshold, 0);

    // A second swap undoes the first, including the parts that an assignment back would lose.
    spare->Swap(*lent);
    EXPECT_EQ(lent->teams[5].roster[2].fullName, "Roster Only");
    EXPECT_EQ(lent->names[50], "Name");
    EXPECT_EQ(spare->names[50], "Spare");
}

TEST(LeagueData, GameIncomeAndPayments)
{
    auto league = std::make_unique<CLeagueData>();
    league->teams[0].teamValue = 1750;
    league->teams[1].teamValue = 500;
    league->franchises[1].paymentDue = true;
    league->franchises[1].payment = 40;
    league->teams[99].teamValue = -100;
    league->teams[100].teamValue = 8200;  // beyond the project slots
    league->ApplyFranchiseMoves();
    // The expected incomes equal teamValue / 8.2 with the fraction dropped: 1750 gives 213.4, so
    // 213, and 500 gives 60.98, so 60, plus the payment of 40. Slot 100 would show 1000 if the
    // loop ran past the project slots.
    EXPECT_EQ(league->teams[0].GetGameIncome(), 213);
    EXPECT_EQ(league->teams[1].figures[CTeam::kFigureGameIncome], 60 + 40);
    EXPECT_EQ(league->teams[99].GetGameIncome(), -12);
    EXPECT_EQ(league->teams[100].GetGameIncome(), 0);
}

TEST(LeagueData, RelocationKeepsNamesAndTakesTheProjectArena)
{
    auto league = std::make_unique<CLeagueData>();
    CTeam& three = league->teams[3];
    CTeam& forty = league->teams[40];
    three.teamName = "Harbor";
    three.arenaName = "Harbor Hall";
    three.cityName = "Port Ellis";
    three.economy = 2;
    three.suitePrice = 111;
    three.roster[1].fullName = "Stays Three";
    forty.teamName = "";
    forty.arenaName = "Dome Forty";
    forty.cityName = "Veska";
    forty.economy = 7;
    forty.suitePrice = 222;
    forty.teamValue = 3000;
    CFranchise& project = league->franchises[3];
    project.relocationApproved = true;
    project.site = 40;
    project.projCapacity = 21000;
    project.projSuites = 120;
    project.projClubSeats = 3000;
    project.projParking = 5500;

    // The two clubs exchange city and business figures while each keeps its team and arena name.
    // The project's capacity, suites, club seats and parking have to reach slot 3 after that
    // exchange; written earlier, they would go to slot 40.
    league->ApplyFranchiseMoves();
    EXPECT_EQ(three.teamName, "Harbor");
    EXPECT_EQ(three.arenaName, "Harbor Hall");
    EXPECT_EQ(three.cityName, "Veska");
    EXPECT_EQ(three.economy, 7);
    EXPECT_EQ(three.suitePrice, 222);
    EXPECT_EQ(three.capacity, 21000);
    EXPECT_EQ(three.suites, 120);
    EXPECT_EQ(three.clubSeats, 3000);
    EXPECT_EQ(three.parkingSpots, 5500);
    EXPECT_EQ(three.roster[1].fullName, "Stays Three");
    EXPECT_TRUE(forty.teamName.empty());
    EXPECT_EQ(forty.arenaName, "Dome Forty");
    EXPECT_EQ(forty.cityName, "Port Ellis");
    EXPECT_EQ(forty.economy, 2);
    EXPECT_EQ(forty.suitePrice, 111);
    // The site is cleared once the move is done while the approval stays set, so a further call
    // has no site 40 left to exchange with again.
    EXPECT_EQ(project.site, 0);
    EXPECT_TRUE(project.relocationApproved);
    // Slot 3 set its income before the move; slot 40 sets its own at its turn, from the
    // figures it received.
    EXPECT_EQ(forty.GetGameIncome(), 213);
    // Slot 3 ends with the 0 that slot 40 had before its turn, because the income figure was
    // exchanged with the rest. Slot 40 then counts from the 1750 it received; its own 3000 would
    // have given 365.
    EXPECT_EQ(three.GetGameIncome(), 0);
}

TEST(LeagueData, RelocationToAnUnknownSiteIsIgnored)
{
    auto league = std::make_unique<CLeagueData>();
    // 100 is a valid team index but lies just past the project slots, so it must be refused like
    // -1. The passes share one league, which is why the fields are set again each time.
    for (int site : {-1, 100, 5000}) {
        league->teams[3].cityName = "Port Ellis";
        league->teams[3].capacity = 19000;
        league->franchises[3].relocationApproved = true;
        league->franchises[3].site = site;
        league->franchises[3].projCapacity = 21000;
        league->ApplyFranchiseMoves();
        EXPECT_EQ(league->teams[3].cityName, "Port Ellis") << site;
        EXPECT_EQ(league->teams[3].capacity, 19000) << site;
        // 213 in each pass also shows that the income is replaced and not added up, which would
        // reach 639 after three calls.
        EXPECT_EQ(league->teams[3].GetGameIncome(), 213) << site;
    }
}

TEST(LeagueData, PositionBuckets)
{
    EXPECT_EQ(CLeagueData::PositionBucket("PG"), 1);
    EXPECT_EQ(CLeagueData::PositionBucket("SG"), 2);
    EXPECT_EQ(CLeagueData::PositionBucket("SF"), 3);
    EXPECT_EQ(CLeagueData::PositionBucket("PF"), 4);
    // Centers are written with a leading space to fill two characters; a bare C is unknown and
    // gets bucket 0, like an empty position.
    EXPECT_EQ(CLeagueData::PositionBucket(" C"), 5);
    EXPECT_EQ(CLeagueData::PositionBucket("C"), 0);
    EXPECT_EQ(CLeagueData::PositionBucket(""), 0);
}

TEST(SmallRecords, StandingGameLineAndGameRatings)
{
    CTeamStanding row;
    EXPECT_TRUE(row.m_strTeam.empty());
    EXPECT_EQ(row.m_dVersusPct[32], 0);
    row.m_strTeam = "Harbor";
    row.m_nVersus[7] = 305;
    row.m_bChampion = true;
    row.m_nPlayoffPoints = 4;
    CTeamStanding copy;
    copy = row;
    EXPECT_EQ(copy.m_strTeam, "Harbor");
    EXPECT_EQ(copy.m_nVersus[7], 305);
    EXPECT_TRUE(copy.m_bChampion);
    EXPECT_EQ(copy.m_nPlayoffPoints, 4);

    CPlayerGameLine line;
    EXPECT_TRUE(line.GetName().empty());
    for (int i = 0; i < CPlayerGameLine::kCount; ++i)
        EXPECT_EQ(line.At(i), 0);
    line.SetName("Venn");
    // Numbering the fields through At ties names to positions: twosMade at 3 is index 2. Fouls
    // gets 15 and RaiseFouls makes it 16, while energy, the next field, must still hold the 16
    // from this loop.
    for (int i = 0; i < CPlayerGameLine::kCount; ++i)
        line.At(i) = i + 1;
    line.RaiseFouls();
    EXPECT_EQ(line.twosMade, 3);
    EXPECT_EQ(line.fouls, 16);
    EXPECT_EQ(line.energy, 16);
    EXPECT_EQ(line.rosterSlot, 17);
    CPlayerGameLine other;
    other = line;
    EXPECT_EQ(other.GetName(), "Venn");
    EXPECT_EQ(other.GetFouls(), 16);

    CTeamGameRatings side;
    CPlayerGameRatings player;
    EXPECT_EQ(side.minutesPerGame, 0);
    EXPECT_EQ(side.stamina, 0);
    EXPECT_EQ(player.foulsPer48, 0);
    player.minutesPerGame = 31.5;
    player.twoPointPct = 480;
    player.stealsPer44 = 1.25;
    player.injuryRisk = 3;
    player.stamina = 600;
    CPlayerGameRatings copied;
    copied = player;
    EXPECT_EQ(copied.GetMinutesPerGame(), 31.5);
    EXPECT_EQ(copied.twoPointPct, 480);
    EXPECT_EQ(copied.stealsPer44, 1.25);
    EXPECT_EQ(copied.injuryRisk, 3);
    EXPECT_EQ(copied.stamina, 600);
}
