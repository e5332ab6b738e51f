/*
 * Tests the draft engine without a window: the pick order, the lottery, computer and user picks,
 * camp places, ids and the files that Save writes. MakeLeague writes the pool, career and header
 * files to a temporary folder, fills the veterans and pick owners, and calls Start, which sets up
 * a draft and opens it on those files. A test that needs other standings or owners changes the
 * shared pick table and calls Start again, since the order is worked out there. Random results are
 * held steady by a seed, or by a script that names each expected range and the number to return.
 */
#include "draft/RookieDraft.h"

#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/ScriptedRandom.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kRookieDraftPositions[5] = {"PG", "SG", "SF", "PF", " C"};
// The career count in the file, so the first rookie gets id 701.
constexpr int kFirstId = 700;

// Builds a prospect whose statistics depend on its number. Minutes per game run from 11 to 40 and
// repeat every 30 prospects, but the shooting totals keep rising, so no two of them are alike.
CPlayer Prospect(int i)
{
    CPlayer p;
    p.fullName = "Rook " + std::to_string(i);
    p.position = kRookieDraftPositions[(i - 1) % 5];
    p.age = 21;
    p.peakAge = 27;
    p.games = 30;
    p.minutes = 30 * (40 - i % 30);
    p.fieldGoalsMade = 150 + i;
    p.fieldGoalsAttempted = 330 + 2 * i;
    p.freeThrowsMade = 60;
    p.freeThrowsAttempted = 80;
    p.rebounds = 120;
    p.offensiveRebounds = 40;
    p.assists = 60;
    p.steals = 20;
    p.turnovers = 40;
    p.blocks = 10;
    return p;
}

// A career league of `teams` teams after its season: 12 players a team, a pool file, a career
// file holding ids 1..700, the league header of 2001.
class RookieDraftTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<CRookieDraft> draft;
    // A test may put players here before calling MakeLeague, which writes only the first 12 places
    // of each team and leaves the others as they are.
    std::unique_ptr<CLeagueData> league = std::make_unique<CLeagueData>();
    CDraftPicks picks;

    std::string Path(const char* ext) const { return dir.File(std::string("lg") + ext); }

    void WritePool(const char* ext, int count)
    {
        auto file = std::make_unique<CLeagueFile>();
        for (int k = 1; k <= count; ++k)
            file->m_pProspects[k] = Prospect(k);
        // The blank file has to exist at its full length before the pool is written into it.
        file->CreateBlankFile(Path(ext), 20000);
        file->WriteProspectPool(Path(ext), false);
    }

    // With fewer than 17 teams the draft made here has no lottery teams, because Start is told
    // that 16 made the playoffs. Four-team tests that need a lottery call Start again.
    void MakeLeague(int teams, int poolSize = 96, int careerCount = kFirstId)
    {
        WritePool(".roo", poolSize);
        WritePool(".kie", 96);
        // One record more than the count, because record 0 holds the count itself.
        std::string car(2500 * (careerCount + 1), ' ');
        PutInt(car, 0, careerCount, 5);
        WriteWholeFile(Path(".car"), car);
        WriteWholeFile(Path(".lge"), std::string(5000, ' '));
        WriteLeagueHeaderYear(Path(".lge"), 2001);
        for (int t = 0; t < teams; ++t)
            for (int s = 1; s <= 12; ++s) {
                // League rosters use 15 places a team and camp uses 20, so the same player has
                // different indexes in the two: team 2's first player is 16 here and 21 in camp.
                CPlayer& p = league->players[t * 15 + s];
                p = Prospect(s);
                p.fullName = "Vet " + std::to_string(t) + "-" + std::to_string(s);
                p.age = 30;
                // Ids follow the league index; with 29 teams the highest is 432, below the career
                // count of 700.
                p.id = t * 15 + s;
            }
        for (int r = 1; r <= 2; ++r)
            for (int t = 1; t <= 32; ++t)
                picks.owner[1][r][t] = t;
        draft = Start(teams, 16);
    }

    // The first `playoffTeams` teams made the playoffs; percentages fall with the team number.
    std::unique_ptr<CRookieDraft> Start(int teams, int playoffTeams)
    {
        auto d = std::make_unique<CRookieDraft>();
        d->m_nTeams = teams;
        d->m_nYear = 2001;
        d->m_strDataFolder = dir.Path();
        d->m_strLeagueName = "lg";
        for (int t = 0; t < teams; ++t) {
            d->m_strTeamNames[t] = "Team " + std::to_string(t + 1);
            d->m_controllers[t] = TeamController::Computer;
            d->m_bMadePlayoffs[t] = t < playoffTeams;
            // Team 1 is the best and the last team the worst, so an untraded order is simply the
            // team numbers counted down.
            d->m_dWinPct[t] = 0.9 - 0.01 * t;
        }
        d->SetDraftOrder(picks);
        d->BuildCamp(league->players.get());
        EXPECT_TRUE(d->Open());
        return d;
    }

    // Camp index of a place, both numbers counted from 1: team 3, place 15 is 2 * 20 + 15 = 55.
    int Slot(int team, int slot) const { return (team - 1) * 20 + slot; }
};

}  // namespace

TEST_F(RookieDraftTest, OrderPutsEveryLotteryTeamFirstWithItsChances)
{
    MakeLeague(29);
    // 29 teams less the 16 in the playoffs.
    EXPECT_EQ(draft->LotteryTeams(), 13);
    // Non-playoff teams 17..29 from the worst, then the playoff teams from the worst.
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(draft->Owner(1, i), 30 - i);
    for (int i = 14; i <= 29; ++i)
        EXPECT_EQ(draft->Owner(2, i), 30 - i);

    // The full table adds up to 1000; the worst team has 250 of them.
    const std::vector<int> chances = {250, 200, 157, 120, 89, 64, 44, 29, 18, 11, 7, 6, 5};
    const auto lines = draft->ChanceLines();
    ASSERT_EQ(lines.size(), chances.size());
    for (size_t p = 0; p < lines.size(); ++p)
        EXPECT_EQ(lines[p], "Team " + std::to_string(29 - p) + " (" + std::to_string(chances[p]) + ") chances");

    // Equal keys end in the exchange pass's order.
    auto equal = std::make_unique<CRookieDraft>();
    // All six teams keep their default values, so each comparison is a tie. The result is neither
    // 1 to 6 nor the reverse, and a stable sort in place of the exchange pass would change who
    // picks first among tied teams.
    equal->m_nTeams = 6;
    equal->SetDraftOrder(picks);
    const int expected[6] = {3, 4, 5, 6, 1, 2};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(equal->Owner(1, i), expected[i - 1]);

    // A traded pick shows its owner; the order list has both rounds.
    picks.owner[1][1][29] = 3;
    // Owners are read when the order is set, so the trade needs a new draft to show.
    draft = Start(29, 16);
    EXPECT_EQ(draft->Owner(1, 1), 3);
    const auto order = draft->DraftOrderLines();
    // Two rounds of 29 lines, plus the blank line and the heading. Only the first-round pick was
    // traded, so round 2 still opens with Team 29.
    ASSERT_EQ(order.size(), 60u);
    EXPECT_EQ(order[0], "Team 3");
    EXPECT_EQ(order[29], "");
    EXPECT_EQ(order[30], "*Round 2*");
    EXPECT_EQ(order[31], "Team 29");
}

TEST_F(RookieDraftTest, LotteryDrawsAmongTheLotteryPositions)
{
    MakeLeague(29);
    SeedRandom(1234);
    int before[33];
    for (int i = 0; i < 33; ++i)
        before[i] = draft->Owner(1, i);
    const auto lines = draft->HoldLottery();
    ASSERT_EQ(lines.size(), 13u);
    // The lines count down to the first pick, as the results would be announced.
    EXPECT_EQ(lines.front(), "Pick 13 : Team " + std::to_string(draft->Owner(1, 13)) + " ");
    // The lottery can be held once per draft.
    EXPECT_FALSE(draft->CanHoldLottery());

    // The drawn three are lottery teams; the rest keep their order; nothing past 13 moves.
    std::set<int> drawn;
    for (int i = 1; i <= 3; ++i) {
        // Teams 17 to 29 are the ones that missed the playoffs.
        EXPECT_GE(draft->Owner(1, i), 17);
        drawn.insert(draft->Owner(1, i));
    }
    // A set drops duplicates, so a size of 3 means no team was drawn twice.
    EXPECT_EQ(drawn.size(), 3u);
    std::vector<int> rest;
    for (int i = 1; i <= 13; ++i)
        if (!drawn.count(before[i]))
            rest.push_back(before[i]);
    // Teams not drawn close up behind the winners. If 29, 25 and 20 were drawn, position 4 would
    // go to 28.
    for (int i = 4; i <= 13; ++i)
        EXPECT_EQ(draft->Owner(1, i), rest[i - 4]);
    for (int i = 14; i <= 32; ++i)
        EXPECT_EQ(draft->Owner(1, i), before[i]);
    // Round 2 keeps the order of the standings.
    for (int i = 1; i <= 29; ++i)
        EXPECT_EQ(draft->Owner(2, i), 30 - i);
}

TEST_F(RookieDraftTest, LotteryWithTwoTeamsAndWithoutOwners)
{
    MakeLeague(4);
    {
        // Two lottery teams: two draws out of 450; a draw on a team already moved is repeated.
        draft = Start(4, 2);
        ASSERT_EQ(draft->LotteryTeams(), 2);
        ScriptedRandom script;
        // Chances stay with the position, not the team. 300 is past the first 250, so it draws
        // position 2, Team 3, which moves to the front. 1 then falls on position 1, where Team 3
        // now stands, and is drawn again; 260 reaches position 2, now Team 4.
        script.Int(450, 300).Int(450, 1).Int(450, 260);
        const auto lines = draft->HoldLottery();
        EXPECT_EQ(script.Left(), 0u);
        EXPECT_EQ(draft->Owner(1, 1), 3);
        EXPECT_EQ(draft->Owner(1, 2), 4);
        EXPECT_EQ(lines, (std::vector<std::string>{"Pick 2 : Team 4 ", "Pick 1 : Team 3 "}));
    }
    // One lottery team could never finish; nor can a lottery with fewer owned positions.
    EXPECT_FALSE(Start(4, 3)->CanHoldLottery());
    // With both lottery positions unowned nobody can be drawn, so the lottery must be refused
    // instead of drawing forever.
    picks.owner[1][1][4] = 0;
    picks.owner[1][1][3] = 0;
    EXPECT_FALSE(Start(4, 2)->CanHoldLottery());
    {
        picks.owner[1][1][3] = 3;
        // All four teams are in the lottery now, and the three owned positions are just enough for
        // three draws.
        draft = Start(4, 0);  // the worst position has no owner
        ASSERT_TRUE(draft->CanHoldLottery());
        ScriptedRandom script;
        // The range is 250 + 200 + 157 + 120 = 727. The first 1 hits the unowned position and is
        // repeated; 300 brings up Team 3. The next 1 hits Team 3 again; 500 brings up Team 2. The
        // second 500 finds the unowned entry, pushed down to position 3, and 700 brings up Team 1.
        script.Int(727, 1).Int(727, 300).Int(727, 1).Int(727, 500).Int(727, 500).Int(727, 700);
        draft->HoldLottery();
        EXPECT_EQ(script.Left(), 0u);
        EXPECT_EQ(draft->Owner(1, 1), 3);
        EXPECT_EQ(draft->Owner(1, 2), 2);
        EXPECT_EQ(draft->Owner(1, 3), 1);
        // The unowned entry ends up last, pushed down one place by each winner.
        EXPECT_EQ(draft->Owner(1, 4), 0);
    }
}

TEST_F(RookieDraftTest, ComputerLeagueDraftsEveryPickAndSaves)
{
    MakeLeague(29);
    const std::string kieBefore = ReadWholeFile(Path(".kie"));
    SeedRandom(77);
    EXPECT_FALSE(draft->Draft(0).waitingForUser);
    ASSERT_TRUE(draft->Over());
    // 29 teams with two picks each.
    EXPECT_EQ(draft->DraftedCount(), 58);
    EXPECT_EQ(draft->Log().front(), "* Start Round 1 *");
    EXPECT_EQ(draft->Log().back(), "* End of Draft *");
    EXPECT_FALSE(draft->MakePick(1));  // after the end nothing is drafted

    // Each team's rookies in slots 15 and 16; the 38 undrafted behind the free agents.
    for (int t = 1; t <= 29; ++t) {
        // Veterans fill places 1 to 12, yet the rookies start at 15, leaving 13 and 14 empty.
        EXPECT_EQ(draft->CampEntry(Slot(t, 15)).draftRound, 1) << t;
        EXPECT_EQ(draft->CampEntry(Slot(t, 16)).draftRound, 2) << t;
        EXPECT_EQ(draft->CampEntry(Slot(t, 17)).GetName(), "");
    }
    // 96 less 58 leaves 38 undrafted at entries 737 to 774. They receive ids too, and the last of
    // them has the highest, 796.
    EXPECT_EQ(draft->CampEntry(737 + 37).id, kFirstId + 96);
    EXPECT_EQ(draft->CampEntry(737 + 38).GetName(), "");
    // NextId gives the last id handed out, not the first free one.
    EXPECT_EQ(draft->NextId(), kFirstId + 96);
    // Nothing is written before Save Draft.
    EXPECT_EQ(IntAt(ReadWholeFile(Path(".car")), 0, 5), kFirstId);

    ASSERT_TRUE(draft->Save());
    const std::string car = ReadWholeFile(Path(".car"));
    EXPECT_EQ(IntAt(car, 0, 5), kFirstId + 96);
    EXPECT_EQ(car.size() % 2500, 0u);
    // The file must have grown to hold record 796 as well as record 0.
    EXPECT_GE(car.size(), 2500u * (kFirstId + 97));
    const int id34 = draft->DraftedId(34);
    // Overall pick 34 is pick 5 of round 2, since round 1 has 29 picks; the record stores round,
    // pick and overall number.
    EXPECT_EQ(car.substr(2500 * id34 + 2426, 5), "25 34");
    EXPECT_EQ(car.substr(2500 * id34 + 1, 2), "0 ");
    const int idUndrafted = draft->CampEntry(737).id;
    // An undrafted prospect gets a career record with the draft fields left blank.
    EXPECT_EQ(car.substr(2500 * idUndrafted + 2426, 5), "     ");
    EXPECT_EQ(TextAt(car, 2500 * idUndrafted + 8, 16), draft->CampEntry(737).GetName());

    const std::string cam = ReadWholeFile(Path(".cam"));
    // 900 entries of 1000 characters, with the name starting one character into each entry.
    EXPECT_EQ(cam.size(), 900000u);
    EXPECT_EQ(TextAt(cam, 1 + 1000 * Slot(1, 15), 16), draft->CampEntry(Slot(1, 15)).GetName());
    EXPECT_EQ(TextAt(cam, 1 + 1000 * Slot(1, 1), 16), "Vet 0-1");
    EXPECT_EQ(TextAt(cam, 1 + 1000 * 737, 16), draft->CampEntry(737).GetName());

    const std::string dra = ReadWholeFile(Path(".dra"));
    ASSERT_EQ(dra.size(), 40001u);
    EXPECT_EQ(dra.substr(1, 31), "***** 2001 rookie draft *****\r\n");
    // Follows the 31 characters of the title line, which begins at position 1.
    EXPECT_EQ(dra.substr(32, 19), "* Start Round 1 *\r\n");
    EXPECT_EQ(dra[20000], '\0');
    // The league header moves on to the next season with the save.
    EXPECT_EQ(ReadWholeFile(Path(".lge")).substr(3992, 4), "2002");
    EXPECT_FALSE(CFileStream::Exists(Path(".roo")));
    EXPECT_EQ(ReadWholeFile(Path(".kie")), kieBefore);

    // A second draft adds the next block.
    WritePool(".roo", 96);
    draft = Start(29, 16);
    // Start always sets 2001, so the second season is set by hand.
    draft->m_nYear = 2002;
    draft->Draft(0);
    ASSERT_TRUE(draft->Save());
    const std::string dra2 = ReadWholeFile(Path(".dra"));
    // Each draft adds 20001 characters: the first title is at 1 and the second at 20002, and the
    // first block stays in place.
    ASSERT_EQ(dra2.size(), 60002u);
    EXPECT_EQ(dra2.substr(20002, 31), "***** 2002 rookie draft *****\r\n");
    EXPECT_EQ(dra2.substr(0, 40001).substr(1, 31), "***** 2001 rookie draft *****\r\n");
}

// A save refused at its last files leaves the draft's season as it was: made again once the
// cause is mended, it stores the draft of the same season.
TEST_F(RookieDraftTest, ASaveRefusedOnTheWayIsMadeAgainForTheSameSeason)
{
    MakeLeague(29);
    SeedRandom(77);
    draft->Draft(0);
    ASSERT_TRUE(draft->Over());
    // A folder takes the header's name so that writing it fails, while the real header waits under
    // another name.
    std::filesystem::rename(Path(".lge"), Path(".lge.kept"));
    std::filesystem::create_directory(Path(".lge"));
    EXPECT_THROW(draft->Save(), CFileException);
    // The year may only move once every file is written; otherwise the second attempt would save
    // under 2002.
    EXPECT_EQ(draft->m_nYear, 2001);
    std::filesystem::remove(Path(".lge"));
    std::filesystem::rename(Path(".lge.kept"), Path(".lge"));
    ASSERT_TRUE(draft->Save());
    EXPECT_EQ(draft->m_nYear, 2002);
    EXPECT_EQ(ReadWholeFile(Path(".lge")).substr(3992, 4), "2002");
}

// A career file whose count is missing or behind the ids in use must not hand a rookie the id of
// a veteran or free agent: careers and contracts are read by id.
TEST_F(RookieDraftTest, RookieIdsFollowTheHighestIdInUseWhenTheCareerCountIsBehind)
{
    // Above the highest veteran id, 3 * 15 + 12 = 57, and above both counts tried below, so the
    // rookies must get 251 to 346.
    constexpr int kFreeAgentId = 250;
    for (const int count : {0, 40}) {
        SCOPED_TRACE(count);
        league = std::make_unique<CLeagueData>();
        // Placed before MakeLeague, because the camp is built from the league in there.
        league->players[kLastRostered + 3].fullName = "Free Agent";
        league->players[kLastRostered + 3].id = kFreeAgentId;
        MakeLeague(4, 96, count);
        SeedRandom(11);
        draft->Draft(0);
        ASSERT_TRUE(draft->Over());
        ASSERT_TRUE(draft->Save());

        std::set<int> ids;
        int rookies = 0;
        for (int k = 0; k < kCampEntries; ++k) {
            const CPlayer& p = draft->CampEntry(k);
            if (p.GetName().empty())
                continue;
            // The insertion reports false when the id is already in the set.
            EXPECT_TRUE(ids.insert(p.id).second) << "id " << p.id << " given twice";
            if (p.id > kFreeAgentId)
                ++rookies;
        }
        EXPECT_EQ(rookies, 96);
        EXPECT_EQ(draft->NextId(), kFreeAgentId + 96);
        const std::string car = ReadWholeFile(Path(".car"));
        EXPECT_EQ(IntAt(car, 0, 5), kFreeAgentId + 96);
        // Record 251 must carry a name although the file began with only 1 or 41 records.
        EXPECT_FALSE(TextAt(car, 2500 * (kFreeAgentId + 1) + 8, 16).empty());
    }
}

TEST_F(RookieDraftTest, UserTeamsPickAndRookiesNeverTakeACampPlace)
{
    MakeLeague(4);
    draft = Start(4, 2);  // order 4, 3, 2, 1
    // Controllers are counted from 0, so this is Team 3.
    draft->m_controllers[2] = TeamController::User;
    // Team 2 has slots 15..20 full; team 1 has slot 15 taken.
    for (int s = 13; s <= 20; ++s)
        draft->CampEntry(Slot(2, s)).fullName = "Camp " + std::to_string(s);
    draft->CampEntry(Slot(1, 15)).fullName = "Camp 15";

    SeedRandom(5);
    // Prospects are numbered from 1, so 0 selects nobody and is refused.
    EXPECT_FALSE(draft->MakePick(0));
    // Team 4 picks for itself, then the draft waits for Team 3.
    ASSERT_TRUE(draft->Draft(0).waitingForUser);
    EXPECT_EQ(draft->TeamOnClock(), 3);
    EXPECT_EQ(draft->SelectionMessage(), "Team 3 General Manager please make your selection.");
    EXPECT_FALSE(draft->CanReorder());
    // Read before the pick, which takes the prospect off the list.
    const std::string chosen = draft->Prospect(5).GetName();
    ASSERT_TRUE(draft->MakePick(5));
    EXPECT_EQ(draft->CampEntry(Slot(3, 15)).GetName(), chosen);
    EXPECT_EQ(draft->Log()[draft->Log().size() - 1].find("Team 3: "), 0u);

    // Team 2 passes, team 1 goes to slot 16, and on to team 3 in round 2.
    ASSERT_TRUE(draft->Draft(0).waitingForUser);
    // Team 2's pass and the picks of Teams 1 and 4 are made without a stop before Team 3 is up
    // again.
    EXPECT_EQ(draft->Round(), 2);
    EXPECT_EQ(draft->TeamOnClock(), 3);
    EXPECT_EQ(draft->CampEntry(Slot(2, 20)).GetName(), "Camp 20");
    EXPECT_NE(draft->CampEntry(Slot(1, 16)).GetName(), "");
    EXPECT_EQ(draft->CampEntry(Slot(1, 15)).GetName(), "Camp 15");
    bool passed = false;
    for (const auto& line : draft->Log())
        passed = passed || line == "Team 2: passes, no room in camp";
    EXPECT_TRUE(passed);

    // Handing Team 3 to the computer lets the rest of the draft run without waiting.
    draft->ToggleController(2);
    draft->Draft(0);
    EXPECT_TRUE(draft->Over());
    // The order was 4, 3, 2, 1, so the pass was overall pick 3; it stores no id, and later picks
    // keep their numbers.
    EXPECT_EQ(draft->DraftedId(3), 0);  // the pass keeps its overall number
}

TEST_F(RookieDraftTest, ShortPoolEndsTheDraftAndPreviewChangesNothing)
{
    // Ten prospects for 58 picks: the draft must end when the pool is empty, not when the rounds
    // are done.
    MakeLeague(29, 10);
    SeedRandom(3);
    draft->Draft(0);
    EXPECT_TRUE(draft->Over());
    EXPECT_EQ(draft->DraftedCount(), 10);
    EXPECT_EQ(draft->ProspectCount(), 0);

    // With .roo gone the next Start opens a preview of the 96 prospects in .kie.
    CFileStream::Remove(Path(".roo"));
    const std::string names[] = {".car", ".lge", ".kie"};
    std::vector<std::string> before;
    for (const auto& n : names)
        before.push_back(ReadWholeFile(Path(n.c_str())));
    draft = Start(29, 16);
    EXPECT_TRUE(draft->IsPreview());
    EXPECT_EQ(draft->ProspectCount(), 96);
    EXPECT_FALSE(draft->CanHoldLottery());
    EXPECT_FALSE(draft->Draft(0).waitingForUser);
    EXPECT_FALSE(draft->Started());
    // In a preview Save reports false and does not throw.
    EXPECT_FALSE(draft->Save());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(ReadWholeFile(Path(names[i].c_str())), before[i]) << names[i];
    EXPECT_FALSE(CFileStream::Exists(Path(".dra")));
    EXPECT_FALSE(CFileStream::Exists(Path(".cam")));
}

TEST_F(RookieDraftTest, SortingKeepsTheNamedProspectsFirst)
{
    MakeLeague(4);
    draft->ViewAs(0);
    for (int column : {0, 1, 2, 5, 15}) {
        draft->SortProspects(column);
        // The count stays at 96 only if no sort moves an empty entry in among the named ones.
        EXPECT_EQ(draft->ProspectCount(), 96) << column;
    }
    draft->SortProspects(0);
    // Positions sort upwards as text: the space before C comes first and SG last.
    EXPECT_EQ(draft->Prospect(1).position, " C");
    EXPECT_EQ(draft->Prospect(96).position, "SG");
    // The name column sorts by age-adjusted value, best first, not by the alphabet.
    draft->SortProspects(1);
    // Values are compared raised by 50, as the list has always compared them.
    for (int k = 1; k < 96; ++k)
        EXPECT_GE(draft->Prospect(k).ageAdjustedValue + 50, draft->Prospect(k + 1).ageAdjustedValue + 50);
}
