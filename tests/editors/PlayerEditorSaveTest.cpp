// The player editor's save and roster reset, on a fixture league's files.
#include "editors/PlayerEditorSave.h"

#include "files/LeagueLine.h"
#include "model/LeagueData.h"
#include "platform/FileStream.h"
#include "support/LeagueFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// One team with two players and the rating each should get. In the second row the first player
// gets 37 from a mate worth -1.0 and the second gets 74 from a mate worth 2.0; the third row shows
// the results held within 0 and 99.
struct CastCase {
    const char* what;
    std::array<double, 2> values;  // base makes-players-better of places 1 and 2
    std::array<int, 2> minutes;
    std::array<int, 2> expected;
};

TEST(SupportingCast, RatesEachPlaceFromHisTeamMatesOnly)
{
    const CastCase cases[] = {
        {"one player with minutes", {3.0, 0.0}, {1200, 0}, {49, 0}},
        {"two of 1,000 minutes", {2.0, -1.0}, {1000, 1000}, {37, 74}},
        {"beyond the range", {-40.0, 40.0}, {1000, 1000}, {99, 0}},
        {"no minutes at all", {2.0, -1.0}, {0, 0}, {0, 0}},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A lone team's array starts at index 0 for place 1, unlike the league's players, where
        // place 1 of the first team is index 1.
        CPlayer team[kRosterPlaces];
        long long teamMinutes = 0;
        for (int s = 0; s < 2; ++s) {
            team[s].SetName("Named Player");
            team[s].minutes = c.minutes[s];
            team[s].Derived(kBaseBlock)[kDerivedMakesPlayersBetter] = c.values[s];
            // The team's total minutes are summed here because RateSupportingCast takes them as an
            // argument.
            teamMinutes += c.minutes[s];
        }
        team[5].supportingCast = 60;  // an empty place without minutes
        RateSupportingCast(team, teamMinutes);
        EXPECT_EQ(team[0].supportingCast, c.expected[0]);
        EXPECT_EQ(team[1].supportingCast, c.expected[1]);
        EXPECT_EQ(team[5].supportingCast, 0);
    }
}

// Writes a complete set of league files to a fixture folder and holds the same league in memory,
// so each test can change one and compare it with the other. Team names past the fixture's team
// count are empty.
class PlayerEditorSave : public ::testing::Test {
protected:
    PlayerEditorSave()
    {
        fixture.WriteAll();
        league = fixture.League();
        league.ComputePositionAverages();
        for (int t = 0; t < kMaxTeams; ++t)
            teamNames[t] = t < fixture.teamCount ? "Team " + std::to_string(t + 1) : "";
    }
    LeaguePathOf Paths()
    {
        // The returned function captures this, so it must not outlive the test object.
        return [this](const std::string& extension) { return fixture.Path(extension); };
    }

    LeagueFixture fixture{4};
    CLeagueData league;
    std::string teamNames[kTeamTableSize];
};

TEST_F(PlayerEditorSave, RecomputesTeamPlayersAndLeavesFreeAgentsAlone)
{
    // Both the rating and the derived value are set to marks that must survive, whereas the
    // starter's 123.0 is a stale value that must be replaced.
    CPlayer& agent = league.players[kFirstFreeAgent];
    ASSERT_FALSE(agent.fullName.empty());
    agent.supportingCast = 33;
    agent.Derived(kBaseBlock)[kDerivedMakesPlayersBetter] = 7.5;
    CPlayer& starter = league.players[1];
    starter.Derived(kBaseBlock)[kDerivedMakesPlayersBetter] = 123.0;

    ComputeSupportingCast(league);

    EXPECT_EQ(agent.supportingCast, 33);
    EXPECT_EQ(agent.Derived(kBaseBlock)[kDerivedMakesPlayersBetter], 7.5);
    EXPECT_NE(starter.Derived(kBaseBlock)[kDerivedMakesPlayersBetter], 123.0);
    EXPECT_GT(starter.supportingCast, 0);
    // Index 20 * kRosterPlaces + 3 is place 3 of the twenty-first team; the fixture has only four.
    EXPECT_EQ(league.players[20 * kRosterPlaces + 3].supportingCast, 0);  // a team without players
}

TEST_F(PlayerEditorSave, WritesTheRosterFileInPlaceAndReadsBack)
{
    const std::string dta = fixture.Path(".dta");
    const size_t size = ReadWholeFile(dta).size();
    CPlayer& edited = league.players[2];
    edited.SetName("Edited Guard");
    // Age and minutes of 0 bring out the two substitutes in the file: age is shown as 22 and a
    // supporting cast of 0 as 50. The league in memory keeps its zeros.
    edited.age = 0;
    edited.minutes = 0;
    edited.games = 0;
    league.players[kFirstFreeAgent + 1] = CPlayer();  // an emptied pool place
    ComputeSupportingCast(league);
    WriteEditedRosters(league, teamNames, dta);

    const std::string bytes = ReadWholeFile(dta);
    // The size must not change, because records are found by fixed offsets; it is fatal since the
    // lines below cut the text at those offsets.
    ASSERT_EQ(bytes.size(), size);
    for (int t = 0; t < kMaxTeams; ++t) {
        // A team block is a 32-byte head and fifteen lines of 105 bytes, 32 + 15 * 105 = 1607.
        // Team index 1 therefore has its fifteenth line at 1607 + 32 + 1470 = 3109.
        const std::string fifteenth = bytes.substr(t * 1607 + 32 + 14 * 105, 105);
        EXPECT_EQ(fifteenth.substr(0, 20), "15                22") << t;
    }
    const std::string line2 = bytes.substr(32 + 105, 105);
    // The first twenty columns are two for the slot, sixteen for the name and two for the age.
    EXPECT_EQ(line2.substr(0, 20), "2 Edited Guard    22");
    EXPECT_EQ(line2.substr(103, 2), "50");  // no minutes: rated 0, shown as the neutral 50
    const std::string agentLine = bytes.substr(56001 + 105, 105);
    EXPECT_EQ(agentLine.substr(0, 2), "2 ");  // an empty pool place is a blank line with its slot
    // Compares with the blank fifteenth line of the first team, leaving out the two slot columns
    // in front and the two rating columns at the end.
    EXPECT_EQ(agentLine.substr(2, 101), bytes.substr(32 + 14 * 105 + 2, 101));

    // The same bytes as the common roster writer gives for the lines as shown, plus the league line.
    CLeagueData shown = league;
    // Puts the same substitutes into a copy, so the common writer, which is given plain values,
    // can produce the expected bytes.
    for (int i = 1; i <= kLastStoredFreeAgent; ++i) {
        if (shown.players[i].age == 0)
            shown.players[i].age = 22;
        if (shown.players[i].supportingCast == 0)
            shown.players[i].supportingCast = 50;
    }
    TempDir dir;
    const std::string copy = dir.File("copy.dta");
    // The copy starts as blanks of the full size, giving the roster writer a file to write into at
    // the same offsets.
    WriteWholeFile(copy, std::string(size, ' '));
    auto file = std::make_unique<CLeagueFile>();
    file->m_League = shown;
    std::copy(std::begin(teamNames), std::end(teamNames), std::begin(file->m_strTeamNames));
    file->WriteRosters(copy);
    const std::string expected = ReadWholeFile(copy);
    // Teams, pool and league line are compared separately. The pool is 96 lines of 105 bytes from
    // offset 56001, and the league line is checked against its own encoder.
    EXPECT_EQ(bytes.substr(0, kLeagueLineAt), expected.substr(0, kLeagueLineAt));
    EXPECT_EQ(bytes.substr(56001, 96 * 105), expected.substr(56001, 96 * 105));
    EXPECT_EQ(bytes.substr(kLeagueLineAt, kLeagueLineSize), EncodeLeagueLine(LeagueLineOf(shown)));

    auto reader = std::make_unique<CLeagueFile>();
    reader->ReadRosters(dta, 0);
    for (int i = 1; i <= kLastStoredFreeAgent; ++i) {
        // Skips the fifteenth place of each team, which the file holds as a blank line. The upper
        // bound matters: pool players whose index happens to divide evenly are still checked.
        if (i % kRosterPlaces == 0 && i <= kLastRostered)
            continue;
        const CPlayer& was = league.players[i];
        const CPlayer& now = reader->m_League.players[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(now.fullName, was.fullName);
        EXPECT_EQ(now.id, was.id);
        EXPECT_EQ(now.fieldGoalsMade, was.fieldGoalsMade);
        EXPECT_EQ(now.depthPG, was.depthPG);
        // A rating of 0 was written as 50 and cannot read back equal, so only named players with a
        // real rating are compared. Age is not compared at all, as 0 becomes 22.
        if (!was.fullName.empty() && was.supportingCast != 0) {
            EXPECT_EQ(now.supportingCast, was.supportingCast);
        }
    }
}

TEST_F(PlayerEditorSave, AMissingRosterFileIsReportedNotCreated)
{
    TempDir dir;
    const std::string missing = dir.File("gone.dta");
    // The writer updates an existing file, so a missing one must raise the exception and leave
    // nothing behind.
    EXPECT_THROW(WriteEditedRosters(league, teamNames, missing), CFileException);
    EXPECT_FALSE(CFileStream::Exists(missing));
}

TEST_F(PlayerEditorSave, ResetReadsTheCreatedWithRostersAndWritesOnlyWhenCommitted)
{
    const std::string original = league.players[1].fullName;
    league.players[1].SetName("Someone Else");
    // Taken after the rename in memory and before the reset, so any file the reset touched would
    // show up as a difference.
    const auto before = FolderSnapshot(fixture.Folder());

    ReadOriginalRosters(league, Paths());
    EXPECT_EQ(league.players[1].fullName, original);
    EXPECT_EQ(FolderSnapshot(fixture.Folder()), before);  // the reset alone writes nothing

    league.players[3].SetName("Kept Edit");
    // The changed years pro go only into a copy and the .msc file. That makes .msc differ from
    // .csm, which the fatal check confirms, so their agreement after the commit must be the
    // commit's work.
    CLeagueData changed = league;
    changed.players[4].yearsPro = 9;
    SaveContracts(changed, fixture.Path(".msc"));
    ASSERT_NE(ReadWholeFile(fixture.Path(".msc")), ReadWholeFile(fixture.Path(".csm")));
    CommitRosterReset(league, teamNames, Paths());
    // The commit removes the contract file as well as writing the rosters and ratings.
    EXPECT_FALSE(CFileStream::Exists(fixture.Path(".sal")));
    auto reader = std::make_unique<CLeagueFile>();
    reader->ReadRosters(fixture.Path(".dta"), 0);
    EXPECT_EQ(reader->m_League.players[1].fullName, original);
    EXPECT_EQ(reader->m_League.players[3].fullName, "Kept Edit");
    // The off-court ratings of the creation, with the edit made after the reset: a load that
    // takes names from this file keeps it.
    auto created = std::make_unique<CLeagueFile>();
    created->ReadContractRatings(fixture.Path(".csm"), false);
    // Read after the roster checks, over the same reader: this file carries names too, and an old
    // name in it would replace "Kept Edit".
    reader->ReadContractRatings(fixture.Path(".msc"), false);
    EXPECT_EQ(reader->m_League.players[3].fullName, "Kept Edit");
    for (int i = 1; i <= kLastFreeAgent; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reader->m_League.players[i].yearsPro, created->m_League.players[i].yearsPro);
        EXPECT_EQ(reader->m_League.players[i].contractRecord, created->m_League.players[i].contractRecord);
        // Player 3 is exempt from the name comparison only; his years pro and contract record must
        // still be those of the creation.
        if (i != 3) {
            EXPECT_EQ(reader->m_League.players[i].fullName, created->m_League.players[i].fullName);
        }
    }

    // Without a contract file the commit still goes through.
    CommitRosterReset(league, teamNames, Paths());
    // The first commit already deleted the file, so this second one ran with none to remove.
    EXPECT_FALSE(CFileStream::Exists(fixture.Path(".sal")));
}

}  // namespace
