/*
 * Tests the draft engine without its dialog: the order of picks, the computer's choices, user
 * picks, the early end, the shuffle of the order and the saved roster file. Each test hands Start
 * the team tables, a ranked pool and a sort mode, then calls Draft once for each click. Draft runs
 * to the end of the round or stops at a user team, and PickForUser must then supply the choice
 * before the round can go on. Results are read from the log, the roster slots and the lists of
 * candidates still free. Rosters are asked for by row of the draft order, which OrderTeam turns
 * into a team number.
 */
#include "draft/LeagueDraft.h"

#include "files/LeagueFile.h"
#include "files/LeagueLine.h"
#include "model/Random.h"
#include "platform/Fields.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kLeagueDraftPositions[5] = {"PG", "SG", "SF", "PF", " C"};

// Candidates of every position in turn, values falling with the entry number (entry 1 best).
std::vector<CPlayer> Pool(int count)
{
    // Entry 0 stays blank, so that a roster slot holding 0 means empty and Candidate(0) gives a
    // player without a name.
    std::vector<CPlayer> pool(count + 1);
    for (int i = 1; i <= count; ++i) {
        CPlayer& p = pool[i];
        p.fullName = "Cand " + std::to_string(i);
        p.position = kLeagueDraftPositions[(i - 1) % 5];
        p.ageAdjustedValue = 1000 - i;
        p.valuePerGame = i;  // the other key: worst first, to show which one ranks
        p.games = 70;
        p.minutes = 70 * 20;
        p.fieldGoalsMade = 300;
        p.fieldGoalsAttempted = 700;
        // Well away from the ids a save deals out from 1 on, so a player who kept his old id would
        // show.
        p.id = 5000 + i;
    }
    return pool;
}

// The two tables Start takes. Only the first count rows are filled and the rest keep blank names;
// count must not exceed kTeamTableSize.
struct Teams {
    std::string names[kTeamTableSize];
    TeamController controllers[kTeamTableSize] = {};
    explicit Teams(int count, TeamController controller = TeamController::Computer)
    {
        for (int t = 0; t < count; ++t) {
            names[t] = "Team " + std::string(1, static_cast<char>('A' + t));
            controllers[t] = controller;
        }
    }
};

// The team of every pick as the log tells it, by round.
std::map<int, std::vector<std::string>> PicksByRound(const std::vector<std::string>& log)
{
    std::map<int, std::vector<std::string>> picks;
    int round = 0;
    // The team stands in the line after "Round N Pick M". A "* Start Round" line fails at its
    // first character and gives no match, and a pick line at the very end of the log is skipped,
    // having no line after it. Six characters are enough for "Team A", in computer and user picks
    // alike.
    for (size_t i = 0; i < log.size(); ++i)
        if (std::sscanf(log[i].c_str(), "Round %d Pick", &round) == 1 && i + 1 < log.size())
            picks[round].push_back(log[i + 1].substr(0, 6));
    return picks;
}

class LeagueDraftTest : public ::testing::Test {
protected:
    ScriptedPrompt prompt;
    CLeagueDraft draft;
    ~LeagueDraftTest() override { ClearRunSeed(); }
};

}  // namespace

TEST_F(LeagueDraftTest, OrderOfPicksWithAndWithoutTheSerpentine)
{
    const struct {
        bool serpentine;
        std::vector<std::string> rounds[3];
    } cases[] = {
        {true, {{"Team A", "Team B", "Team C"}, {"Team C", "Team B", "Team A"}, {"Team A", "Team B", "Team C"}}},
        {false, {{"Team A", "Team B", "Team C"}, {"Team A", "Team B", "Team C"}, {"Team A", "Team B", "Team C"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serpentine);
        SetRunSeed(3);
        Teams teams(3);
        // The same draft object serves both cases, so Start has to empty the log and the rosters;
        // otherwise the second case would find the first one's picks.
        draft.Start(teams.names, teams.controllers, Pool(60), 1);
        draft.serpentine = c.serpentine;
        // Three rounds, because the third shows the serpentine turning forward again: A B C, C B
        // A, A B C.
        for (int click = 0; click < 3; ++click)
            draft.Draft();
        const auto picks = PicksByRound(draft.Log());
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(picks.at(r + 1), c.rounds[r]) << "round " << r + 1;
        // Every round counts its picks 1, 2, 3.
        EXPECT_EQ(draft.Log()[1], "Round 1 Pick 1");
        EXPECT_EQ(draft.Log().back(), "* End of Round 3 *");
    }
}

TEST_F(LeagueDraftTest, ComputerTeamsDraftFourteenRoundsByNeed)
{
    SetRunSeed(11);
    Teams teams(3);
    draft.Start(teams.names, teams.controllers, Pool(70), 1);
    for (int click = 1; click <= 14; ++click) {
        SCOPED_TRACE(click);
        ASSERT_FALSE(draft.Finished());
        draft.Draft();
        // The last round is closed by the end of the draft, not by a line for round 14.
        EXPECT_EQ(draft.Log().back(),
                  click < 14 ? "* End of Round " + std::to_string(click) + " *" : "* End of Draft *");
    }
    EXPECT_TRUE(draft.Finished());
    EXPECT_TRUE(prompt.texts.empty());

    std::set<int> taken;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        for (int s = 1; s <= 14; ++s) {
            const int entry = draft.RosterEntry(row, s);
            ASSERT_GT(entry, 0) << s;
            // Three teams with 14 players each make 42 different entries. If the highest of them
            // is 42, they must be exactly the entries 1 to 42.
            EXPECT_TRUE(taken.insert(entry).second);
            // The first ten slots hold two players of each position in the order of the table:
            // slots 1 and 6 are PG, slots 5 and 10 are " C". Slots 11 to 14 may hold any position.
            if (s <= 10) {
                EXPECT_EQ(draft.Candidate(entry).position, kLeagueDraftPositions[(s - 1) % 5]) << s;
            }
        }
        EXPECT_EQ(draft.RosterEntry(row, 15), 0);
    }
    // The best 42 of the age-adjusted ranking went, whatever their positions.
    EXPECT_EQ(*taken.rbegin(), 42);
    EXPECT_EQ(draft.ListEntries(CLeagueDraft::kAllPlayers).front(), 43);

    // A click on a finished draft does nothing.
    const size_t lines = draft.Log().size();
    draft.Draft();
    EXPECT_EQ(draft.Log().size(), lines);
}

TEST_F(LeagueDraftTest, PlayersOfTheSameNameAreBothDrafted)
{
    SetRunSeed(5);
    std::vector<CPlayer> pool = Pool(40);
    // Entries 1 and 2 now share both name and position, and entry 3 has the name but stays an SF.
    // A lookup by name alone would mix up the three.
    pool[2].fullName = pool[1].fullName;
    pool[2].position = pool[1].position;
    pool[3].fullName = pool[1].fullName;
    Teams teams(2);
    teams.controllers[1] = TeamController::User;
    draft.Start(teams.names, teams.controllers, pool, 1);
    draft.serpentine = false;

    // The computer team takes entry 1 (a PG starter or the best PG); the user team picks the
    // second player of that name and gets him, not an empty pick.
    EXPECT_TRUE(draft.Draft().waitingForUser);
    ASSERT_TRUE(draft.Waiting());
    EXPECT_EQ(draft.SelectionMessage(), "Team B General Manager please make your selection.");
    draft.PickForUser(2);
    EXPECT_EQ(draft.RosterEntry(1, 1), 2);
    EXPECT_EQ(draft.Log().back(), "* End of Round 1 *");
    // The computer team, taking the best of every position while the user team takes the
    // worst, drafts the other two of that name as its PG and SF.
    std::set<int> computerPicks;
    // Rounds 2 to 14. The user team takes the last of the list each time, which leaves the good
    // players to the computer; 28 of the 40 are drafted in all.
    for (int click = 0; click < 13; ++click) {
        draft.Draft();
        if (draft.Waiting())
            draft.PickForUser(draft.ListEntries(CLeagueDraft::kAllPlayers).back());
    }
    for (int s = 1; s <= 14; ++s)
        computerPicks.insert(draft.RosterEntry(0, s));
    EXPECT_TRUE(computerPicks.count(1));
    EXPECT_TRUE(computerPicks.count(3));
}

TEST_F(LeagueDraftTest, UserPickKeepsWhatTheComputerDraftedForTheTeam)
{
    SetRunSeed(9);
    Teams teams(2);
    draft.Start(teams.names, teams.controllers, Pool(40), 1);
    draft.Draft();
    draft.Draft();  // two rounds for Team A under the computer
    // Counted from 1 like the roster slots; index 0 is unused.
    int before[16] = {};
    for (int s = 1; s <= 15; ++s)
        before[s] = draft.RosterEntry(0, s);

    // Team A (order row 0) goes to the user; round 3 is normal and starts with it.
    draft.ToggleController(0);
    EXPECT_EQ(draft.RowController(0), TeamController::User);
    draft.Draft();
    ASSERT_TRUE(draft.Waiting());
    // A center, whatever the team needs: a user's pick goes to the first empty slot and not to the
    // slot of its position.
    const int choice = draft.ListEntries(CLeagueDraft::kCenters).front();
    draft.PickForUser(choice);
    int filled = 0;
    for (int s = 1; s <= 15; ++s) {
        if (before[s]) {
            EXPECT_EQ(draft.RosterEntry(0, s), before[s]) << s;
        }
        filled += draft.RosterEntry(0, s) != 0;
    }
    EXPECT_EQ(filled, 3);
    // Stops within the array, since only two of the 15 slots are filled.
    int firstEmpty = 1;
    while (before[firstEmpty])
        ++firstEmpty;
    EXPECT_EQ(draft.RosterEntry(0, firstEmpty), choice);
    EXPECT_FALSE(draft.Waiting());
    EXPECT_EQ(draft.Log().back(), "Team A select " + draft.Candidate(choice).fullName);

    // Without a waiting team a pick records nothing.
    const size_t lines = draft.Log().size();
    // Round 3 isn't over, as Team B has yet to pick, but no team is waiting until Draft is called
    // again.
    draft.PickForUser(draft.ListEntries(CLeagueDraft::kAllPlayers).front());
    EXPECT_EQ(draft.Log().size(), lines);
}

TEST_F(LeagueDraftTest, DraftThatRunsOutOfPlayersEndsEarlyAndCanBeSaved)
{
    SetRunSeed(4);
    Teams teams(3);
    draft.Start(teams.names, teams.controllers, Pool(20), 1);
    // Twenty players last three teams for six full rounds and two picks of the seventh.
    while (!draft.Finished())
        draft.Draft();
    EXPECT_EQ(draft.Log().back(), "* End of Draft *");
    EXPECT_LT(draft.Round(), 11);
    // Fewer than ten rounds are complete, so it is the finished draft that allows the save.
    EXPECT_TRUE(draft.CanSave());
    EXPECT_TRUE(draft.ListEntries(CLeagueDraft::kAllPlayers).empty());
}

TEST_F(LeagueDraftTest, RandomOrderOnceAndOnlyBeforeTheDraft)
{
    SetRunSeed(21);
    Teams teams(6);
    teams.controllers[2] = TeamController::User;
    draft.Start(teams.names, teams.controllers, Pool(100), 0);
    // A row swapped with itself changes nothing, and it doesn't use up the one shuffle either.
    draft.SwapRows(1, 1);
    EXPECT_EQ(draft.OrderTeam(1), 1);
    ASSERT_TRUE(draft.RandomOrder());
    EXPECT_FALSE(draft.RandomOrder());
    std::set<int> seen;
    // Each team must turn up once, and its controller must move with it: team 2 stays with the
    // user whichever row it lands in.
    for (int r = 0; r < 6; ++r) {
        const int t = draft.OrderTeam(r);
        EXPECT_TRUE(seen.insert(t).second);
        EXPECT_EQ(draft.RowController(r), t == 2 ? TeamController::User : TeamController::Computer);
    }
    // Sort mode 0 ranks by the value per game: here the highest entry first.
    EXPECT_EQ(draft.ListEntries(CLeagueDraft::kAllPlayers).front(), 100);
    // One click is enough to begin the draft, and from then on SwapRows leaves the order alone.
    draft.Draft();
    const int first = draft.OrderTeam(0);
    draft.SwapRows(0, 1);
    EXPECT_EQ(draft.OrderTeam(0), first);
}

TEST_F(LeagueDraftTest, SavedDraftWritesBothCopiesOfTheRosterFile)
{
    TempDir dir;
    const std::string path = dir.File("new.dta");
    auto blank = std::make_unique<CLeagueFile>();
    blank->CreateBlankFile(path, 144000);
    CLeagueLine maxima;
    // Nine different values, so that a maximum lost, reset or moved by the save would be noticed.
    for (int k = 0; k < 9; ++k)
        maxima.rateMaxima[k] = 100 + k;
    WriteLeagueLine(path, kLeagueLineAt, maxima);
    WriteLeagueLine(path, kInitialLeagueLineAt, maxima);

    SetRunSeed(17);
    Teams teams(4);
    draft.Start(teams.names, teams.controllers, Pool(200), 1);
    // Shuffled so that rows and team numbers can differ; a save that mixed them up could pass with
    // the order as entered.
    draft.RandomOrder();
    for (int click = 0; click < 14; ++click)
        draft.Draft();
    auto league = std::make_unique<CLeagueData>();
    draft.Save(path, *league);

    const std::string bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 144000u);
    int expectedId = 0;
    // Goes by row because ids are dealt in draft order, 1 to 14 for the first row, 15 to 28 for
    // the next, while each block lies where its team number puts it.
    for (int r = 0; r < 4; ++r) {
        const int t = draft.OrderTeam(r);
        SCOPED_TRACE(t);
        const size_t block = 1607 * static_cast<size_t>(t);
        EXPECT_EQ(TextAt(bytes, block, 32), teams.names[t]);
        // The second copy of a team block is found 72001 bytes after the first.
        EXPECT_EQ(bytes.substr(block, 1607), bytes.substr(72001 + block, 1607));
        for (int s = 1; s <= 15; ++s) {
            // For team 2, slot 3, this is 3214 + 32 + 210 = 3456. Within the record the name
            // starts at 2, the id at 20 and the team number at 29.
            const size_t at = block + 32 + 105 * static_cast<size_t>(s - 1);
            // Slot 15 is empty, so entry is 0: the blank candidate's name is expected, with id and
            // team number 0, and expectedId doesn't move.
            const int entry = draft.RosterEntry(r, s);
            EXPECT_EQ(TextAt(bytes, at + 2, 16), draft.Candidate(entry).fullName);
            EXPECT_EQ(IntAt(bytes, at + 29, 2), s <= 14 ? t + 1 : 0);
            EXPECT_EQ(IntAt(bytes, at + 20, 9), s <= 14 ? ++expectedId : 0);
            const CPlayer& stored = league->players[t * 15 + s];
            EXPECT_EQ(stored.fullName, draft.Candidate(entry).fullName);
            EXPECT_EQ(stored.id, IntAt(bytes, at + 20, 9));
        }
    }
    // The best 96 undrafted players are the free agents, numbered on.
    const std::vector<int> left = draft.ListEntries(CLeagueDraft::kAllPlayers);
    // Of 200 candidates 56 were drafted. The list is in ranking order, so its first 96 are the
    // free agents and the other 48 aren't saved.
    ASSERT_EQ(left.size(), 144u);
    for (int k = 0; k < 96; ++k) {
        // Free agents have their own area of 105-byte records, whose copy lies 72000 bytes further
        // on. Their ids go on from 57 to 152, and team number 0 marks them as belonging to no
        // team.
        const size_t at = 56001 + 105 * static_cast<size_t>(k);
        EXPECT_EQ(TextAt(bytes, at + 2, 16), draft.Candidate(left[k]).fullName);
        EXPECT_EQ(IntAt(bytes, at + 20, 9), ++expectedId);
        EXPECT_EQ(IntAt(bytes, at + 29, 2), 0);
        EXPECT_EQ(bytes.substr(at, 105), bytes.substr(128001 + 105 * static_cast<size_t>(k), 105));
        EXPECT_EQ(league->players[481 + k].fullName, draft.Candidate(left[k]).fullName);
        EXPECT_EQ(league->players[481 + k].leagueDraftId, expectedId);
    }
    // Both league lines: new totals, the maxima as they were.
    const CLeagueLine current = ReadLeagueLine(path, kLeagueLineAt);
    EXPECT_EQ(current, ReadLeagueLine(path, kInitialLeagueLineAt));
    EXPECT_EQ(current.highestGames, 70);
    // The totals take in the free agents as well: 152 players at 1400 minutes each make 212800.
    EXPECT_EQ(current.minutes, (56 + 96) * 1400);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(current.rateMaxima[k], 100 + k);

    // Read back, every player stands in his team's block.
    auto read = std::make_unique<CLeagueFile>();
    // Goes through the league file's own reader, so the layout is also checked by code that
    // doesn't use the offsets above.
    read->ReadRosters(path, 0);
    for (int t = 0; t < 4; ++t)
        for (int s = 1; s <= 14; ++s)
            EXPECT_EQ(read->m_League.players[t * 15 + s].teamName, teams.names[t]);
}

TEST_F(LeagueDraftTest, EachRoundStartsOnceInTheLogWhoeverIsOnTheClock)
{
    SetRunSeed(9);
    // With users on both teams each Draft call only finds the next team on the clock, so a round
    // takes two calls.
    Teams teams(2, TeamController::User);
    draft.Start(teams.names, teams.controllers, Pool(40), 1);
    for (int round = 1; round <= 2; ++round)
        for (int pick = 0; pick < 2; ++pick) {
            draft.Draft();
            ASSERT_TRUE(draft.Waiting());
            // The second pick closes the round, and the next Draft call opens the new one. Four
            // calls in all must log just two starts.
            draft.PickForUser(draft.ListEntries(CLeagueDraft::kAllPlayers).front());
        }
    std::vector<std::string> starts;
    for (const std::string& line : draft.Log())
        if (line.rfind("* Start Round", 0) == 0)
            starts.push_back(line);
    EXPECT_EQ(starts, (std::vector<std::string>{"* Start Round 1 *", "* Start Round 2 *"}));
}
