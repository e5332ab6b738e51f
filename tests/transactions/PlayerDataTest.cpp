// The season's end: the roster file written from the working league, the statistics file read
// back into it, byte for byte.
#include "files/LeagueFile.h"
#include "model/LeagueLimits.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"
#include "transactions/TransactionEngine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr size_t kLine = 105;

size_t TeamLine(int team, int line) { return static_cast<size_t>(team) * 1607 + 32 + (line - 1) * kLine; }
size_t PoolLine(int line) { return 56001 + (line - 1) * kLine; }

// An engine over a folder whose roster file is filled with a mark, so that every byte the save
// leaves alone shows.
struct EngineFixture {
    TempDir dir;
    std::unique_ptr<CTransactionEngine> engine = std::make_unique<CTransactionEngine>();
    EngineFixture()
    {
        engine->m_strDataFolder = dir.Path();
        engine->m_strLeagueName = "lg";
        CPlayer* players = engine->m_League.players.get();
        for (int t = 0; t < kMaxTeams; ++t) {
            engine->m_strTeamNames[t] = "Club " + std::to_string(t + 1);
            for (int s = 1; s <= 14; ++s) {
                CPlayer& p = players[t * 15 + s];
                p.fullName = "Player " + std::to_string(t * 15 + s);
                p.age = 20 + s;
                p.id = t * 15 + s;
                p.position = "SF";
                p.games = 70;
            }
        }
        for (int k = 481; k <= 490; ++k)
            players[k].fullName = "Agent " + std::to_string(k);
        WriteWholeFile(Path(".dta"), std::string(144000, '#'));
    }
    std::string Path(const char* ext) const { return engine->LeaguePath(ext); }
    CPlayer* Players() { return engine->m_League.players.get(); }
};

int NamedLines(const std::string& bytes)
{
    int named = 0;
    for (int t = 0; t < kMaxTeams; ++t)
        for (int s = 1; s <= 15; ++s)
            named += !TextAt(bytes, TeamLine(t, s) + 2, 16).empty();
    for (int k = 1; k <= kStoredFreeAgents; ++k)
        named += !TextAt(bytes, PoolLine(k) + 2, 16).empty();
    return named;
}

}  // namespace

TEST(PlayerData, SaveWritesEveryBlockAndLeavesTheRestOfTheFile)
{
    EngineFixture f;
    // A stale free agent record without a name, and a 15th player the file cannot keep.
    f.Players()[495].age = 33;
    f.Players()[495].position = "PF";
    f.Players()[30] = f.Players()[29];
    f.Players()[30].fullName = "Fifteenth Man";
    f.engine->SavePlayerData();

    const std::string bytes = ReadWholeFile(f.Path(".dta"));
    ASSERT_EQ(bytes.size(), 144000u);
    EXPECT_EQ(bytes.substr(51424, 56001 - 51424), std::string(56001 - 51424, '#'));
    EXPECT_EQ(bytes.substr(PoolLine(97)), std::string(144000 - PoolLine(97), '#'));
    for (int t = 0; t < kMaxTeams; ++t) {
        EXPECT_EQ(TextAt(bytes, static_cast<size_t>(t) * 1607, 32), "Club " + std::to_string(t + 1));
        EXPECT_EQ(IntAt(bytes, TeamLine(t, 1), 2), 1);
        EXPECT_EQ(TextAt(bytes, TeamLine(t, 1) + 2, 16), "Player " + std::to_string(t * 15 + 1));
        EXPECT_EQ(IntAt(bytes, TeamLine(t, 14) + 18, 2), 34);
        // The 15th line is an empty player: no name, age 22.
        EXPECT_EQ(IntAt(bytes, TeamLine(t, 15), 2), 15);
        EXPECT_EQ(TextAt(bytes, TeamLine(t, 15) + 2, 16), "");
        EXPECT_EQ(IntAt(bytes, TeamLine(t, 15) + 18, 2), 22);
    }
    // The pool keeps its 96 places; an empty one is an empty player whatever its record held.
    EXPECT_EQ(TextAt(bytes, PoolLine(1) + 2, 16), "Agent 481");
    EXPECT_EQ(IntAt(bytes, PoolLine(96), 2), 96);
    EXPECT_EQ(IntAt(bytes, PoolLine(15) + 18, 2), 22);
    EXPECT_EQ(TextAt(bytes, PoolLine(15) + 34, 2), "PG");
    // The 15th player is the first free agent after the others: no one is lost.
    EXPECT_EQ(TextAt(bytes, PoolLine(11) + 2, 16), "Fifteenth Man");
    EXPECT_EQ(NamedLines(bytes), 32 * 14 + 10 + 1);
    EXPECT_TRUE(f.Players()[30].fullName.empty());
    EXPECT_EQ(f.Players()[491].fullName, "Fifteenth Man");

    // The file reads back as it was written.
    auto back = std::make_unique<CLeagueFile>();
    back->ReadRosters(f.Path(".dta"), 0);
    EXPECT_EQ(back->m_League.players[16].fullName, "Player 16");
    EXPECT_EQ(back->m_League.players[16].age, 21);
    EXPECT_EQ(back->m_League.players[495].age, 22);
    EXPECT_EQ(back->m_League.players[495].position, "PG");  // a blank position reads as a point guard
}

TEST(PlayerData, AFullPoolRefusesTheSaveBeforeAnythingMoves)
{
    EngineFixture f;
    for (int k = 481; k <= 576; ++k)
        f.Players()[k].fullName = "Agent " + std::to_string(k);
    f.Players()[15].fullName = "No Room";
    EXPECT_THROW(f.engine->SavePlayerData(), CFileException);
    EXPECT_EQ(f.Players()[15].fullName, "No Room");
    EXPECT_EQ(ReadWholeFile(f.Path(".dta")), std::string(144000, '#'));
}

TEST(PlayerData, LoadReadsThirtyThreeBlocksIntoNewRecords)
{
    EngineFixture f;
    // The statistics file as the league writes it, from a league of its own.
    auto writer = std::make_unique<CLeagueFile>();
    CPlayer* written = writer->m_League.players.get();
    for (int k : {1, 14, 15, 466, 481, 576}) {
        written[k].fullName = "Line " + std::to_string(k);
        written[k].injuryGames = 3;
        written[k].gamesStarted = 12;
        for (int c = 0; c < CStatLine::kCount; ++c)
            written[k].season.At(c) = k % 80 + c;
    }
    WriteWholeFile(f.Path(".sta"), std::string(288000, ' '));
    writer->WriteSeasonStats(f.Path(".sta"));

    CPlayer* players = f.Players();
    players[1].outsideOffense = 8;
    players[15].fullName = "Fifteenth Stays";
    f.engine->LoadPlayerStats();

    for (int k : {1, 14, 466, 481, 576}) {
        const CPlayer& p = players[k];
        EXPECT_EQ(p.fullName, "Line " + std::to_string(k));
        EXPECT_EQ(p.injuryGames, 3) << k;
        EXPECT_EQ(p.gamesStarted, 12) << k;
        for (int c = 0; c < CStatLine::kCount; ++c)
            EXPECT_EQ(p.season.At(c), k % 80 + c) << k << " " << c;
    }
    // Whole records: what the file does not hold returns to a new player's values.
    EXPECT_EQ(players[1].outsideOffense, 1);
    EXPECT_EQ(players[1].age, 22);
    EXPECT_EQ(players[1].id, 0);
    // A blank line gives an empty player; the 15th place has no line and stays.
    EXPECT_TRUE(players[2].fullName.empty());
    EXPECT_TRUE(players[482].fullName.empty());
    EXPECT_EQ(players[15].fullName, "Fifteenth Stays");
}
