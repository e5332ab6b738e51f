/*
 * Checks a player record's defaults, its copies and the contract methods that write its salary
 * table. ExpectSamePlayer and BusyPlayer work as a pair: one fills a record with telling values,
 * the other compares two records field by field, and the copy tests as well as the test of a
 * refused signing rest on both. The contract tests set a few fields, call SignMinimumContract or
 * UpdateContractFigures, and read the totals derived from the salary years 1 to 6.
 */
#include <gtest/gtest.h>

#include "model/Player.h"

namespace {

// Every member of two players, one by one.
void ExpectSamePlayer(const CPlayer& a, const CPlayer& b)
{
    // EXPECT rather than ASSERT lets one run list all the fields that a copy missed. Doubles are
    // compared exactly, since a copy must not change a value.
    EXPECT_EQ(a.gamesStarted, b.gamesStarted);
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.lastName, b.lastName);
    EXPECT_EQ(a.injuryGames, b.injuryGames);
    EXPECT_EQ(a.age, b.age);
    EXPECT_EQ(a.id, b.id);
    // baseA and baseB name the same fields in the same order, and a failure shows just the index,
    // so a field added or moved must change in both arrays and in the count of 15.
    const int baseA[] = {a.games,
                         a.minutes,
                         a.fieldGoalsMade,
                         a.fieldGoalsAttempted,
                         a.freeThrowsMade,
                         a.freeThrowsAttempted,
                         a.threesMade,
                         a.threesAttempted,
                         a.offensiveRebounds,
                         a.rebounds,
                         a.assists,
                         a.steals,
                         a.turnovers,
                         a.blocks,
                         a.fouls};
    const int baseB[] = {b.games,
                         b.minutes,
                         b.fieldGoalsMade,
                         b.fieldGoalsAttempted,
                         b.freeThrowsMade,
                         b.freeThrowsAttempted,
                         b.threesMade,
                         b.threesAttempted,
                         b.offensiveRebounds,
                         b.rebounds,
                         b.assists,
                         b.steals,
                         b.turnovers,
                         b.blocks,
                         b.fouls};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(baseA[i], baseB[i]) << "base " << i;
    const int ratingsA[] = {a.outsideOffense, a.outsideDefense, a.drivingOffense,    a.drivingDefense,
                            a.postOffense,    a.postDefense,    a.transitionOffense, a.transitionDefense,
                            a.clutch,         a.consistency};
    const int ratingsB[] = {b.outsideOffense, b.outsideDefense, b.drivingOffense,    b.drivingDefense,
                            b.postOffense,    b.postDefense,    b.transitionOffense, b.transitionDefense,
                            b.clutch,         b.consistency};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ratingsA[i], ratingsB[i]) << "rating " << i;
    EXPECT_EQ(a.depthPG, b.depthPG);
    EXPECT_EQ(a.depthSG, b.depthSG);
    EXPECT_EQ(a.depthSF, b.depthSF);
    EXPECT_EQ(a.depthPF, b.depthPF);
    EXPECT_EQ(a.depthC, b.depthC);
    EXPECT_EQ(a.active, b.active);
    EXPECT_EQ(a.supportingCast, b.supportingCast);
    EXPECT_EQ(a.teamName, b.teamName);
    EXPECT_EQ(a.reportTeam, b.reportTeam);
    EXPECT_EQ(a.reportSlot, b.reportSlot);
    for (int i = 0; i < kAverageCount; ++i) {
        EXPECT_EQ(a.baseAverages[i], b.baseAverages[i]);
        EXPECT_EQ(a.seasonAverages[i], b.seasonAverages[i]);
        EXPECT_EQ(a.playoffAverages[i], b.playoffAverages[i]);
    }
    EXPECT_EQ(a.valuePerGame, b.valuePerGame);
    for (int i = 0; i < kDerivedCount; ++i) {
        EXPECT_EQ(a.baseDerived[i], b.baseDerived[i]);
        EXPECT_EQ(a.seasonDerived[i], b.seasonDerived[i]);
        EXPECT_EQ(a.playoffDerived[i], b.playoffDerived[i]);
    }
    EXPECT_EQ(a.ageAdjustedValue, b.ageAdjustedValue);
    for (int i = 0; i < kStatRatingCount; ++i) {
        EXPECT_EQ(a.statRatings[i], b.statRatings[i]);
        EXPECT_EQ(a.ratingGrades[i], b.ratingGrades[i]);
    }
    // The members ending in 2 are stored apart from talent, skill, intangibles and peakAge, so a
    // copy that carries one set must carry the other too.
    EXPECT_EQ(a.talent2, b.talent2);
    EXPECT_EQ(a.skill2, b.skill2);
    EXPECT_EQ(a.intangibles2, b.intangibles2);
    EXPECT_EQ(a.peakAge2, b.peakAge2);
    // Index 0 is compared too, although contract years run from 1 to 6, so that a stray write
    // there shows.
    for (int j = 0; j <= 6; ++j) {
        EXPECT_EQ(a.salary[j], b.salary[j]);
        EXPECT_EQ(a.agreedSalary[j], b.agreedSalary[j]);
        EXPECT_EQ(a.askedSalary[j], b.askedSalary[j]);
    }
    EXPECT_EQ(a.currentSalary, b.currentSalary);
    EXPECT_EQ(a.factorCoach, b.factorCoach);
    EXPECT_EQ(a.factorSecurity, b.factorSecurity);
    EXPECT_EQ(a.factorLoyalty, b.factorLoyalty);
    EXPECT_EQ(a.factorWinning, b.factorWinning);
    EXPECT_EQ(a.factorPlayingTime, b.factorPlayingTime);
    EXPECT_EQ(a.factorTradition, b.factorTradition);
    EXPECT_EQ(a.seasonLineIndex, b.seasonLineIndex);
    EXPECT_EQ(a.playoffLineIndex, b.playoffLineIndex);
    EXPECT_EQ(a.draftRound, b.draftRound);
    EXPECT_EQ(a.draftPick, b.draftPick);
    EXPECT_EQ(a.statValue, b.statValue);
    EXPECT_EQ(a.leagueDraftId, b.leagueDraftId);
    for (int i = 0; i < CStatLine::kCount; ++i) {
        EXPECT_EQ(a.season.At(i), b.season.At(i));
        EXPECT_EQ(a.playoff.At(i), b.playoff.At(i));
    }
    EXPECT_EQ(a.campTeam, b.campTeam);
    EXPECT_EQ(a.talent, b.talent);
    EXPECT_EQ(a.skill, b.skill);
    EXPECT_EQ(a.intangibles, b.intangibles);
    EXPECT_EQ(a.peakAge, b.peakAge);
    EXPECT_EQ(a.rosterLineFigure, b.rosterLineFigure);
    EXPECT_EQ(a.freeAgentUrgency, b.freeAgentUrgency);
    EXPECT_EQ(a.projectedSkill, b.projectedSkill);
    EXPECT_EQ(a.projectedTalent, b.projectedTalent);
    EXPECT_EQ(a.projectedIntangibles, b.projectedIntangibles);
    EXPECT_EQ(a.randomizeYearsPro, b.randomizeYearsPro);
    EXPECT_EQ(a.randomizeContract, b.randomizeContract);
    EXPECT_EQ(a.randomizeFactors, b.randomizeFactors);
    EXPECT_EQ(a.randomizeProjections, b.randomizeProjections);
    EXPECT_EQ(a.rookieContract, b.rookieContract);
    EXPECT_EQ(a.hasBirdRights, b.hasBirdRights);
    EXPECT_EQ(a.fullName, b.fullName);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.contractRecord, b.contractRecord);
    EXPECT_EQ(a.contractTeam, b.contractTeam);
    EXPECT_EQ(a.previousTeam, b.previousTeam);
    EXPECT_EQ(a.birdYears, b.birdYears);
    EXPECT_EQ(a.yearsPro, b.yearsPro);
    EXPECT_EQ(a.contractYears, b.contractYears);
    EXPECT_EQ(a.contractTotal, b.contractTotal);
    EXPECT_EQ(a.contractRemaining, b.contractRemaining);
    EXPECT_EQ(a.askedTotal, b.askedTotal);
    EXPECT_EQ(a.contractYear, b.contractYear);
    EXPECT_EQ(a.askedYears, b.askedYears);
    EXPECT_EQ(a.contractEnds, b.contractEnds);
    EXPECT_EQ(a.contractOwnerTeam, b.contractOwnerTeam);
    EXPECT_EQ(a.contractOwner, b.contractOwner);
    for (int t = 0; t < kTeamTableSize; ++t) {
        EXPECT_EQ(a.teamInterest[t], b.teamInterest[t]);
        EXPECT_EQ(a.offerMade[t], b.offerMade[t]);
        EXPECT_EQ(a.offerYears[t], b.offerYears[t]);
        EXPECT_EQ(a.offerTotal[t], b.offerTotal[t]);
        EXPECT_EQ(a.teamTable[t], b.teamTable[t]);
        for (int j = 0; j <= 6; ++j)
            EXPECT_EQ(a.offerSalary[t][j], b.offerSalary[t][j]);
    }
    EXPECT_EQ(a.chosenTeam, b.chosenTeam);
    EXPECT_EQ(a.freeAgencySettled, b.freeAgencySettled);
    // A member missing from this function can be dropped by a copy without a failure, so each new
    // member of CPlayer belongs both here and in BusyPlayer.
    EXPECT_EQ(a.campOrder, b.campOrder);
}

// A player whose every member differs from the default.
CPlayer BusyPlayer()
{
    CPlayer p;
    p.gamesStarted = 40;
    p.number = 17;
    p.lastName = "Tallis";
    p.injuryGames = 2;
    p.age = 29;
    p.id = 345;
    p.games = 70;
    p.minutes = 2100;
    p.fieldGoalsMade = 400;
    p.fieldGoalsAttempted = 850;
    p.freeThrowsMade = 200;
    p.freeThrowsAttempted = 250;
    p.threesMade = 60;
    p.threesAttempted = 170;
    p.offensiveRebounds = 90;
    p.rebounds = 300;
    p.assists = 250;
    p.steals = 70;
    p.turnovers = 130;
    p.blocks = 20;
    p.fouls = 180;
    p.outsideOffense = 7;
    p.outsideDefense = 6;
    p.drivingOffense = 5;
    p.drivingDefense = 4;
    p.postOffense = 3;
    p.postDefense = 2;
    p.transitionOffense = 8;
    p.transitionDefense = 9;
    p.clutch = 2;
    p.consistency = 3;
    p.depthPG = 1;
    p.depthSG = 2;
    p.depthSF = 3;
    p.depthPF = 4;
    p.depthC = 5;
    // The default is 1, so 0 is the value that reveals a lost copy; the same goes for the
    // randomize flags further down, which start as true.
    p.active = 0;
    p.supportingCast = 50;
    p.teamName = "Harbor";
    p.reportTeam = 4;
    p.reportSlot = 9;
    for (int i = 0; i < kAverageCount; ++i) {
        // The offsets 0.5, 1.5 and 2.5 give the three blocks different values at each index, so a
        // copy from the wrong block fails.
        p.baseAverages[i] = i + 0.5;
        p.seasonAverages[i] = i + 1.5;
        p.playoffAverages[i] = i + 2.5;
    }
    p.valuePerGame = 12.25;
    for (int i = 0; i < kDerivedCount; ++i) {
        p.baseDerived[i] = i * 0.25;
        p.seasonDerived[i] = i * 0.5 + 1;
        p.playoffDerived[i] = i * 0.75 + 2;
    }
    p.ageAdjustedValue = 11.5;
    for (int i = 0; i < kStatRatingCount; ++i) {
        p.statRatings[i] = 40 + i;
        p.ratingGrades[i] = 50 + i;
    }
    p.talent2 = 4;
    p.skill2 = 5;
    p.intangibles2 = 2;
    p.peakAge2 = 28;
    // Contract years are numbered from 1, so entry 0 keeps its default. The three tables lie 100
    // apart, which tells them from each other in each year.
    for (int j = 1; j <= 6; ++j) {
        p.salary[j] = 100 + j;
        p.agreedSalary[j] = 200 + j;
        p.askedSalary[j] = 300 + j;
    }
    p.currentSalary = 102;
    p.factorCoach = 1;
    p.factorSecurity = 2;
    p.factorLoyalty = 4;
    p.factorWinning = 5;
    p.factorPlayingTime = 0;
    p.factorTradition = 1;
    p.seasonLineIndex = 33;
    p.playoffLineIndex = 34;
    p.draftRound = 2;
    p.draftPick = 11;
    p.statValue = 500.5;
    p.leagueDraftId = 345;
    // Each counter gets its own number within a line, and the playoff line runs 10 higher, so
    // swapped counters and swapped lines both show.
    for (int i = 0; i < CStatLine::kCount; ++i) {
        p.season.At(i) = 10 + i;
        p.playoff.At(i) = 20 + i;
    }
    p.campTeam = 5;
    p.talent = 4;
    p.skill = 2;
    p.intangibles = 5;
    p.peakAge = 26;
    p.rosterLineFigure = 123;
    p.freeAgentUrgency = 0.3;
    p.projectedSkill = 2;
    p.projectedTalent = 3;
    p.projectedIntangibles = 4;
    p.randomizeYearsPro = false;
    p.randomizeContract = false;
    p.randomizeFactors = false;
    p.randomizeProjections = false;
    p.rookieContract = true;
    p.hasBirdRights = true;
    p.fullName = "Ode Tallis";
    p.position = " C";
    p.contractRecord = 345;
    p.contractTeam = 4;
    p.previousTeam = 7;
    p.birdYears = 3;
    p.yearsPro = 6;
    p.contractYears = 5;
    // The sum of the five contract years, 101 + 102 + 103 + 104 + 105; salary[6] lies beyond the
    // contract's length and stays out.
    p.contractTotal = 515;
    p.contractRemaining = 410;
    p.askedTotal = 700;
    p.contractYear = 2;
    for (int t = 0; t < kTeamTableSize; ++t) {
        p.teamInterest[t] = t + 1;
        p.offerMade[t] = true;
        p.offerYears[t] = t % 6 + 1;
        p.offerTotal[t] = 1000 + t;
        p.teamTable[t] = -t - 1;
        // No two entries of the table are equal, because j + 1 stays below 10: club 32 in year 6
        // gives 320 + 7 = 327, the value checked after the assignment in the copy test.
        for (int j = 0; j <= 6; ++j)
            p.offerSalary[t][j] = t * 10 + j + 1;
    }
    p.askedYears = 4;
    p.contractEnds = true;
    p.contractOwnerTeam = 5;
    p.contractOwner = "Harbor";
    p.chosenTeam = 12;
    p.freeAgencySettled = true;
    p.campOrder = 3;
    return p;
}

}  // namespace

TEST(Player, DefaultRecord)
{
    const CPlayer p;
    EXPECT_TRUE(p.position.empty());
    EXPECT_TRUE(p.fullName.empty());
    EXPECT_EQ(p.age, 22);
    EXPECT_EQ(p.number, 1);
    for (int r : {p.outsideOffense, p.outsideDefense, p.drivingOffense, p.drivingDefense, p.postOffense, p.postDefense,
                  p.transitionOffense, p.transitionDefense, p.clutch, p.consistency})
        EXPECT_EQ(r, 1);
    EXPECT_EQ(p.talent, 3);
    EXPECT_EQ(p.skill, 3);
    EXPECT_EQ(p.intangibles, 3);
    EXPECT_EQ(p.peakAge, 27);
    EXPECT_EQ(p.talent2, 3);
    EXPECT_EQ(p.skill2, 3);
    EXPECT_EQ(p.intangibles2, 3);
    EXPECT_EQ(p.peakAge2, 27);
    for (int f :
         {p.factorCoach, p.factorSecurity, p.factorLoyalty, p.factorWinning, p.factorPlayingTime, p.factorTradition})
        EXPECT_EQ(f, 3);
    EXPECT_EQ(p.contractTeam, -1);
    EXPECT_EQ(p.previousTeam, -1);
    EXPECT_TRUE(p.randomizeYearsPro && p.randomizeContract && p.randomizeFactors && p.randomizeProjections);
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.games, 0);
    EXPECT_EQ(p.season.games, 0);
    EXPECT_EQ(p.valuePerGame, 0);
    EXPECT_EQ(p.chosenTeam, 0);
    // A high corner of the offer table, which is 0 only if the clearing reaches beyond the first
    // clubs and years.
    EXPECT_EQ(p.offerSalary[32][6], 0);
    EXPECT_FALSE(p.offerMade[0]);
}

TEST(Player, CopiesAgreeMemberByMember)
{
    const CPlayer fresh;
    // On a default record a skipped member could still match, so this catches a copy that changes
    // a value; the busy record below catches one that drops it.
    const CPlayer copy(fresh);
    ExpectSamePlayer(fresh, copy);

    const CPlayer busy = BusyPlayer();
    const CPlayer busyCopy(busy);
    ExpectSamePlayer(busy, busyCopy);

    // Declared first and assigned afterwards, because an initialization with = would call the copy
    // constructor and leave operator= untested.
    CPlayer assigned;
    assigned = busy;
    ExpectSamePlayer(busy, assigned);
    EXPECT_EQ(assigned.offerSalary[32][6], 327);

    CPlayer self = busy;
    // The alias keeps the self-assignment from drawing compiler warnings. The record must come
    // through whole, so an assignment that resets its target before copying would fail.
    CPlayer& alias = self;
    self = alias;
    ExpectSamePlayer(busy, self);
}

TEST(Player, GetValueByKind)
{
    // Kind 1 selects the age-adjusted value; 0 and the otherwise unused 2 both give the value per
    // game.
    CPlayer p;
    p.ageAdjustedValue = 8.5;
    p.valuePerGame = 6.25;
    EXPECT_EQ(p.GetValue(1), 8.5);
    EXPECT_EQ(p.GetValue(0), 6.25);
    EXPECT_EQ(p.GetValue(2), 6.25);
}

TEST(Player, SignMinimumContractByYearsInLeague)
{
    // The minimum rises with each year in the league up to 10 and then stays at 100. The 15 checks
    // that more years keep the top figure, and -1 that a negative count gets the same 32 as a
    // first-year player.
    const struct {
        int years;
        int minimum;
    } cases[] = {{0, 32}, {1, 42}, {2, 50}, {3, 52},   {4, 55},   {5, 61}, {6, 67},
                 {7, 74}, {8, 80}, {9, 92}, {10, 100}, {15, 100}, {-1, 32}};
    for (const auto& c : cases) {
        CPlayer p;
        p.yearsPro = c.years;
        // Old bird years and a leftover figure in year 3 alone do not count as a contract. Signing
        // goes ahead and must clear both.
        p.birdYears = 4;
        p.salary[3] = 77;
        p.SignMinimumContract();
        EXPECT_EQ(p.salary[1], c.minimum) << c.years;
        EXPECT_EQ(p.currentSalary, c.minimum);
        EXPECT_EQ(p.contractRemaining, c.minimum);
        EXPECT_EQ(p.contractYear, 1);
        EXPECT_EQ(p.contractYears, 1);
        EXPECT_EQ(p.birdYears, 0);
        EXPECT_EQ(p.salary[0], 0);
        for (int j = 2; j <= 6; ++j)
            EXPECT_EQ(p.salary[j], 0);
    }
}

TEST(Player, SignMinimumContractLeavesAContractAlone)
{
    // The busy player is in year 2 of 5. Signing must leave each field as it is, bird years
    // included, so the result is compared with a second BusyPlayer, which builds the same values
    // on each call.
    CPlayer p = BusyPlayer();
    p.SignMinimumContract();
    ExpectSamePlayer(BusyPlayer(), p);
}

TEST(Player, ContractFiguresStayInsideTheSalaryTable)
{
    CPlayer p;
    // In year 2 of 3 the total is 100 + 110 + 121 = 331, and the remainder includes the current
    // year: 110 + 121 = 231. One more year follows, so contractEnds is false.
    p.salary[1] = 100;
    p.salary[2] = 110;
    p.salary[3] = 121;
    p.contractYears = 3;
    p.contractYear = 2;
    p.UpdateContractFigures();
    EXPECT_EQ(p.contractTotal, 331);
    EXPECT_EQ(p.contractRemaining, 231);
    EXPECT_EQ(p.currentSalary, 110);
    EXPECT_FALSE(p.contractEnds);

    // A stored length and year above 6 count only the six real years.
    p.contractYears = 9;
    // Years 4 to 6 hold 0, so the total is still 331, while year 8 leaves no real year for the
    // remainder or the current salary. Without the limit the sums would read beyond salary[6].
    p.contractYear = 8;
    p.UpdateContractFigures();
    EXPECT_EQ(p.contractTotal, 331);
    EXPECT_EQ(p.contractRemaining, 0);
    EXPECT_EQ(p.currentSalary, 0);
    // 7 is the first index past the table and -1 lies before it; both must give 0 instead of being
    // read.
    EXPECT_EQ(p.SalaryOfYear(7), 0);
    EXPECT_EQ(p.SalaryOfYear(-1), 0);
    EXPECT_EQ(p.SalaryOfYear(3), 121);
}
