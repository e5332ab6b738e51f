/*
 * Checks what CKorDoc leaves in a league's folder when it saves the league or resets its season
 * files. Each test builds a Loaded, which writes a fixture league to disk and loads it into a
 * document, and then changes that document or the files behind it. For a save, FilesOf is taken
 * before and after and Changed names the files whose bytes moved, while a second document loaded
 * from the same folder shows what reached the disk. The first snapshot must come after the load
 * and after the test's own writes, or those would be counted as the save's.
 */
#include "doc/KorDoc.h"

#include "files/BlankSizes.h"

#include "files/LeagueFile.h"
#include "files/ScheduleFile.h"
#include "platform/FileStream.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace {

using Snapshot = std::map<std::string, std::string>;

// Keyed by bare file name, so two snapshots of one folder line up. The map also keeps the names
// sorted, which the expected lists rely on.
Snapshot FilesOf(const std::string& folder)
{
    Snapshot files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        files[e.path().filename().string()] = ReadWholeFile(e.path().string());
    return files;
}

// The names of the files whose bytes differ (or that appeared or went).
std::vector<std::string> Changed(const Snapshot& before, const Snapshot& after)
{
    // A file rewritten with the same bytes is not listed. New and differing names come first in
    // sorted order, then the names that went, so a test can compare the whole vector:
    // "fixture.bud" stands before "fixture.fro".
    std::vector<std::string> names;
    for (const auto& [name, bytes] : after) {
        auto it = before.find(name);
        if (it == before.end() || it->second != bytes)
            names.push_back(name);
    }
    for (const auto& [name, bytes] : before)
        if (!after.count(name))
            names.push_back(name);
    return names;
}

// Members are built in the order they are declared, so the prompt exists before the fixture and
// the document, and goes last. All three are ready when the constructor's body runs.
struct Loaded {
    explicit Loaded(int playedDays = 0, int teams = 4) : f(teams)
    {
        f.RoundRobin(2, playedDays);
        f.WriteAll();
        Load(*doc);
    }
    // A refused load marks the test as failed but does not stop it, so the checks after it still
    // run on whatever the document then holds.
    void Load(CKorDoc& d) { EXPECT_TRUE(f.LoadInto(d)); }
    // Reads the folder into a fresh document while the first one stays alive. A value found here
    // came from the files, not from the memory of the document that was saved.
    std::unique_ptr<CKorDoc> Reloaded()
    {
        auto d = std::make_unique<CKorDoc>();
        Load(*d);
        return d;
    }
    ScriptedPrompt prompt;
    LeagueFixture f;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
};

void ExpectSamePlayer(const CPlayer& a, const CPlayer& b)
{
    EXPECT_EQ(a.fullName, b.fullName);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.teamName, b.teamName);
    EXPECT_EQ(a.contractOwner, b.contractOwner);
    // Brace initialization refuses narrowing, so a field that does not fit an int (a double, say)
    // will not compile here and needs its own check, as the two at the end have. The loop prints
    // no field name: a failure shows only the two values.
    const int ints[][2] = {{a.age, b.age},
                           {a.id, b.id},
                           {a.number, b.number},
                           {a.campTeam, b.campTeam},
                           {a.contractOwnerTeam, b.contractOwnerTeam},
                           {a.games, b.games},
                           {a.minutes, b.minutes},
                           {a.fieldGoalsMade, b.fieldGoalsMade},
                           {a.fieldGoalsAttempted, b.fieldGoalsAttempted},
                           {a.freeThrowsMade, b.freeThrowsMade},
                           {a.threesAttempted, b.threesAttempted},
                           {a.rebounds, b.rebounds},
                           {a.assists, b.assists},
                           {a.blocks, b.blocks},
                           {a.outsideOffense, b.outsideOffense},
                           {a.postDefense, b.postDefense},
                           {a.clutch, b.clutch},
                           {a.consistency, b.consistency},
                           {a.depthPG, b.depthPG},
                           {a.depthC, b.depthC},
                           {a.active, b.active},
                           {a.rosterLineFigure, b.rosterLineFigure},
                           {a.supportingCast, b.supportingCast},
                           {a.contractYears, b.contractYears},
                           {a.contractYear, b.contractYear},
                           {a.currentSalary, b.currentSalary},
                           {a.yearsPro, b.yearsPro},
                           {a.birdYears, b.birdYears},
                           {a.factorCoach, b.factorCoach},
                           {a.factorSecurity, b.factorSecurity},
                           {a.projectedTalent, b.projectedTalent},
                           {a.talent, b.talent},
                           {a.peakAge, b.peakAge},
                           {a.injuryGames, b.injuryGames},
                           {a.contractTeam, b.contractTeam}};
    for (const auto& v : ints)
        EXPECT_EQ(v[0], v[1]);
    // Contract years count from 1 up to and including kContractYears; element 0 is not compared.
    for (int j = 1; j <= CPlayer::kContractYears; ++j)
        EXPECT_EQ(a.salary[j], b.salary[j]);
    for (int i = 0; i < CStatLine::kCount; ++i) {
        EXPECT_EQ(a.season.At(i), b.season.At(i)) << i;
        EXPECT_EQ(a.playoff.At(i), b.playoff.At(i)) << i;
    }
    // Compared to within a few units in the last place, not bit for bit, because these are
    // floating-point values.
    EXPECT_DOUBLE_EQ(a.valuePerGame, b.valuePerGame);
    EXPECT_DOUBLE_EQ(a.baseDerived[kDerivedOverAverage], b.baseDerived[kDerivedOverAverage]);
}

}  // namespace

TEST(LeagueSave, BeforeAnyResultOnlyBudgetsAndStageAreWritten)
{
    Loaded l;
    const Snapshot before = FilesOf(l.f.Folder());
    l.doc->m_League.players[1].season.games = 9;  // not a roster field: no reason to write
    l.doc->m_pTeams[1].figures[CTeam::kFigSeasonExpenses] = 777;
    l.doc->m_stage = OffseasonStage::TradingHeld;
    l.doc->m_bGameOptionsShown = true;
    l.doc->SaveLeague();
    const Snapshot after = FilesOf(l.f.Folder());
    // What the load wrote was committed by the load itself.
    EXPECT_EQ(Changed(before, after), (std::vector<std::string>{"fixture.bud", "fixture.fro"}));
    // The files the trading period's stage works from, for the reload.
    CLeagueFile::CreateBlankFile(l.f.Path(".roo"), blank_size::kDraftPool);
    CLeagueFile::CreateBlankFile(l.f.Path(".avg"), blank_size::kAverages);
    // The expected staff file is the old one with two bytes replaced: the stage number, padded
    // with a space. Comparing the whole string also proves that the save moved no other byte and
    // kept the length.
    std::string fro = before.at("fixture.fro");
    fro.replace(306001, 2, "3 ");
    EXPECT_EQ(after.at("fixture.fro"), fro);
    EXPECT_FALSE(l.doc->m_bGameOptionsShown);

    auto back = l.Reloaded();
    EXPECT_EQ(back->m_pTeams[1].figures[CTeam::kFigSeasonExpenses], 777);
    EXPECT_EQ(back->m_stage, OffseasonStage::TradingHeld);
    // The 9 set above lived only in the first document; the statistics file was not written, so
    // the reload finds the old 0.
    EXPECT_EQ(back->m_League.players[1].season.games, 0);
}

// The value must survive both the write and the read without being mapped to a known stage. Having
// two digits, 12 would also show a number cut to its first digit.
TEST(LeagueSave, AStageNumberOfNoStageIsKeptAsRead)
{
    Loaded l;
    l.doc->m_stage = static_cast<OffseasonStage>(12);
    l.doc->SaveLeague();
    EXPECT_EQ(static_cast<int>(l.Reloaded()->m_stage), 12);
}

TEST(LeagueSave, AfterOneResultRostersStatisticsAndContractsToo)
{
    Loaded l;
    // The result goes into the schedule file alone and the document's own results are not touched,
    // so the save has to find it on the disk.
    WriteSeasonCell(l.f.Path(".sch"), 0, 0, 0, l.doc->m_nSchedule[0][0][0], 101099);
    l.doc->m_League.players[1].season.games = 9;
    l.doc->m_League.players[2].age = 30;
    l.doc->m_League.players[3].salary[1] = 432;
    l.doc->m_League.teams[1].teamName = "ignored";  // clubs are written from m_pTeams
    const Snapshot before = FilesOf(l.f.Folder());
    l.doc->SaveLeague();
    const auto changed = Changed(before, FilesOf(l.f.Folder()));
    // Looks for these four names and does not compare the whole list, so other files may change as
    // well.
    for (const char* name : {"fixture.dta", "fixture.sta", "fixture.sal", "fixture.fro"})
        EXPECT_NE(std::find(changed.begin(), changed.end(), name), changed.end()) << name;

    auto back = l.Reloaded();
    EXPECT_EQ(back->m_League.players[1].season.games, 9);
    EXPECT_EQ(back->m_League.players[2].age, 30);
    EXPECT_EQ(back->m_League.players[3].salary[1], 432);
    // The club name comes back as it was: the "ignored" put into m_League.teams did not reach the
    // files.
    EXPECT_EQ(back->m_League.players[3].teamName, "Ashford");
}

TEST(LeagueSave, AFailedSaveLeavesEveryFileAsItWas)
{
    Loaded l;
    // With a result on the disk the save goes on to rosters, statistics and contracts, and so
    // reaches the id that makes it throw after other files have been prepared.
    WriteSeasonCell(l.f.Path(".sch"), 0, 0, 0, l.doc->m_nSchedule[0][0][0], 101099);
    l.doc->m_pTeams[1].figures[CTeam::kFigSeasonExpenses] = 777;
    l.doc->m_League.players[2].age = 30;
    l.doc->m_League.players[3].id = -5;  // the contracts, written last, refuse it
    const Snapshot before = FilesOf(l.f.Folder());
    try {
        l.doc->SaveLeague();
        // Records the failure without leaving the test, so the comparison of the folder below
        // still runs.
        ADD_FAILURE() << "a damaged id must stop the save";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.Path(), l.f.Path(".sal"));  // the file, not the copy it was written into
    }
    // No file half written, none written without the others, no copy left behind.
    EXPECT_EQ(Changed(before, FilesOf(l.f.Folder())), std::vector<std::string>{});
}

TEST(LeagueSave, OffseasonFilesKeepRostersUnlessEdited)
{
    for (const char* offseasonFile : {".roo", ".cam"}) {
        SCOPED_TRACE(offseasonFile);
        // One day is played, so results alone would make the save write the rosters; the
        // off-season file is what holds it back. Each pass gets a league of its own, so the two
        // files are tried apart.
        Loaded l(1);
        WriteWholeFile(l.f.Path(offseasonFile), std::string(110000, ' '));
        l.doc->m_League.players[1].season.games = 9;
        // Set directly on the player, without MarkRostersEdited. While the off-season file exists,
        // the first save must leave this change out.
        l.doc->m_League.players[2].depthSG = 4;
        const Snapshot before = FilesOf(l.f.Folder());
        l.doc->SaveLeague();
        const auto changed = Changed(before, FilesOf(l.f.Folder()));
        for (const char* name : {"fixture.dta", "fixture.sta", "fixture.sal"})
            EXPECT_EQ(std::find(changed.begin(), changed.end(), name), changed.end()) << name;

        // Edited rosters are written whatever files exist.
        l.doc->MarkRostersEdited();
        l.doc->SaveLeague();
        // Byte 235 of the roster file now holds the depthSG of 4 set above, which the first save
        // had left unwritten.
        EXPECT_EQ(ReadWholeFile(l.f.Path(".dta")).substr(32 + 105 + 98, 1), "4");
        // The mark brings the statistics along too: the 9 games set before the first save reach
        // the file only now.
        EXPECT_NE(ReadWholeFile(l.f.Path(".sta")), before.at("fixture.sta"));
    }
}

TEST(LeagueSave, RosterEditsBeforeTheFirstGameAreNotLost)
{
    // Depth charts and active flags are edited on the document's rosters; before any result
    // nothing else would make the save write them.
    Loaded l;
    // No MarkRostersEdited here: the save has to notice by itself that the rosters differ from
    // what was loaded.
    l.doc->m_League.players[7].depthPG = 1;
    l.doc->m_League.players[8].active = 0;
    l.doc->SaveLeague();
    auto back = l.Reloaded();
    EXPECT_EQ(back->m_League.players[7].depthPG, 1);
    EXPECT_EQ(back->m_League.players[8].active, 0);
    EXPECT_FALSE(back->RostersChangedSinceLoad());

    // Once saved, an unchanged document writes them no more.
    const Snapshot before = FilesOf(l.f.Folder());
    l.doc->SaveLeague();
    EXPECT_EQ(Changed(before, FilesOf(l.f.Folder())), std::vector<std::string>{});
}

TEST(LeagueSave, BudgetFileHoldsClubsZeroToHundred)
{
    Loaded l;
    // Club 100 is the last one the file holds and 101 the first one outside it, so the pair pins
    // down the boundary.
    l.doc->m_pTeams[100].figures[CTeam::kFigSeasonExpenses] = 5;
    l.doc->m_pTeams[101].figures[CTeam::kFigSeasonExpenses] = 6;  // last season's: not in this file
    l.doc->SaveLeague();
    auto lf = std::make_unique<CLeagueFile>();
    lf->ReadBudgets(l.f.Path(".bud"));
    EXPECT_EQ(lf->m_League.teams[100].figures[CTeam::kFigSeasonExpenses], 5);
    // The same length as the blank budget file that ResetSeasonFiles writes: club 101 did not make
    // the file grow.
    EXPECT_EQ(CFileStream::LengthOf(l.f.Path(".bud")), 110000);
}

TEST(LeagueSave, LoadSaveLoadLeavesTheLeagueUnchanged)
{
    Loaded l(3, 6);
    // A season under way: statistics on every rostered player.
    for (int n = 1; n <= 90; ++n) {
        CPlayer& p = l.doc->m_League.players[n];
        if (p.fullName.empty())
            continue;
        for (int i = 0; i < CStatLine::kCount; ++i) {
            // Gives 1 to 50, never 0, so a lost statistic cannot pass for a blank one: n = 7, i =
            // 1 gives 52 % 50 + 1 = 3. The playoff figures run from 0 to 4 and do include zeros.
            p.season.At(i) = (n * 7 + i * 3) % 50 + 1;
            p.playoff.At(i) = (n + i) % 5;
        }
    }
    l.doc->m_stage = OffseasonStage::InSeason;
    l.doc->SaveLeague();
    // Not const, because 500 bytes of the contract file, from offset 2001, are overwritten with
    // dashes in both snapshots before they are compared.
    Snapshot saved = FilesOf(l.f.Folder());
    auto first = l.Reloaded();
    first->SaveLeague();
    Snapshot resaved = FilesOf(l.f.Folder());
    // Every player without a name shares the contract file's slot 0, whose projections are
    // drawn afresh at every write: the one part of a save that is not the same twice.
    for (Snapshot* files : {&resaved, &saved})
        (*files)["fixture.sal"].replace(2001, 500, 500, '-');
    EXPECT_EQ(Changed(saved, resaved), std::vector<std::string>{});
    auto second = l.Reloaded();

    // A slot is skipped only when both documents have no name there. If just one has a name, the
    // comparison runs and fails on fullName.
    for (int n = 0; n <= 580; ++n) {
        SCOPED_TRACE(n);
        if (first->m_League.players[n].fullName.empty() && second->m_League.players[n].fullName.empty())
            continue;
        ExpectSamePlayer(first->m_League.players[n], second->m_League.players[n]);
        // Also compares with the document that was filled in memory. A value lost in the very
        // first save would be missing from both reloads alike, and comparing those two would not
        // show it.
        if (n >= 1 && n <= 90 && !l.doc->m_League.players[n].fullName.empty())
            ExpectSamePlayer(l.doc->m_League.players[n], second->m_League.players[n]);
    }
    for (int t = 0; t < 200; ++t) {
        SCOPED_TRACE(t);
        const CTeam& a = first->m_pTeams[t];
        const CTeam& b = second->m_pTeams[t];
        EXPECT_EQ(a.teamName, b.teamName);
        EXPECT_EQ(a.cityName, b.cityName);
        EXPECT_EQ(a.arenaName, b.arenaName);
        EXPECT_EQ(a.ticketPrice, b.ticketPrice);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(a.figures[i], b.figures[i]) << i;
        for (int i = 0; i < 22; ++i)
            EXPECT_EQ(a.seasonTotals[i], b.seasonTotals[i]) << i;
    }
    // sizeof covers the whole table only while m_nSchedule is a true array member. Were it a
    // pointer, this would compare just the first few bytes; the same holds for m_nResults below.
    EXPECT_EQ(std::memcmp(first->m_nSchedule, second->m_nSchedule, sizeof first->m_nSchedule), 0);
    EXPECT_EQ(std::memcmp(first->m_nResults, second->m_nResults, sizeof first->m_nResults), 0);
    for (int t = 0; t < 33; ++t) {
        EXPECT_EQ(first->m_pStandings[t].m_nRecord, second->m_pStandings[t].m_nRecord);
        EXPECT_EQ(first->m_pGeneralManagers[t].age, second->m_pGeneralManagers[t].age);
        EXPECT_EQ(first->m_pFrontOffices[t].ownerFactor, second->m_pFrontOffices[t].ownerFactor);
    }
    EXPECT_EQ(first->m_nDay, second->m_nDay);
    EXPECT_EQ(first->m_strVisitorTeam, second->m_strVisitorTeam);
    EXPECT_EQ(first->m_nMaxGamesPlayed, second->m_nMaxGamesPlayed);
}

TEST(LeagueSave, ResetSeasonFiles)
{
    for (int career : {0, 1}) {
        SCOPED_TRACE(career);
        Loaded l(1);
        l.doc->m_bCareerLeague = career;
        // Every file starts with text that names it, so a blanked file and one left alone cannot
        // be confused. ".all" is in the list to prove that the reset keeps it.
        for (const char* ext : {".sta", ".tra", ".rec", ".box", ".pbp", ".bud", ".all"})
            WriteWholeFile(l.f.Path(ext), std::string("old ") + ext);
        l.doc->ResetSeasonFiles();
        const std::pair<const char*, size_t> blank[] = {
            {".sta", 288000}, {".tra", 64000}, {".rec", 66000}, {".bud", 110000}};
        for (const auto& [ext, size] : blank)
            EXPECT_EQ(ReadWholeFile(l.f.Path(ext)), std::string(size, ' ')) << ext;
        // A career league keeps its box scores and play-by-play through the reset; otherwise both
        // become blanks of a fixed size.
        if (career) {
            EXPECT_EQ(ReadWholeFile(l.f.Path(".box")), "old .box");
            EXPECT_EQ(ReadWholeFile(l.f.Path(".pbp")), "old .pbp");
        } else {
            EXPECT_EQ(ReadWholeFile(l.f.Path(".box")), std::string(10000, ' '));
            EXPECT_EQ(ReadWholeFile(l.f.Path(".pbp")), std::string(33000, ' '));
        }
        EXPECT_EQ(ReadWholeFile(l.f.Path(".all")), "old .all");
    }
}

TEST(LeagueSave, ResetScheduleResultsKeepsTheGamesOnly)
{
    Loaded l(2);
    const std::string sch = l.f.Path(".sch");
    std::string before = ReadWholeFile(sch);
    // Without a result in the first cell the test could pass though the reset had cleared nothing.
    ASSERT_NE(SeasonCellAt(before, 0, 0, 0).result, 0);  // a played game
    // Brings the text to exactly the blank size, so the P's added next start right behind it.
    // "before" itself stays without them and serves as the expected content below.
    before.resize(kScheduleBlankSize);
    WriteWholeFile(sch, before + std::string(4000, 'P'));  // a playoff section behind the grid
    WriteWholeFile(l.f.Path(".sta"), "old");

    l.doc->ResetScheduleResults();
    const std::string after = ReadWholeFile(sch);
    // Stops the test here if the size is wrong: the playoff section must be gone, and the substr
    // calls below would throw when starting past the end of a shorter text.
    ASSERT_EQ(after.size(), static_cast<size_t>(kScheduleBlankSize));
    int games = 0;
    for (int m = 0; m < kScheduleMonths; ++m)
        for (int d = 0; d < kScheduleDays; ++d)
            for (int s = 0; s < kScheduleSlots; ++s) {
                const int code = SeasonCellAt(before, m, d, s).code;
                // Counts the cells that hold a game, so that a schedule with no games at all
                // cannot pass the loop unnoticed.
                games += code != 0;
                ASSERT_EQ(after.substr(SeasonCellOffset(m, d, s), kScheduleCellSize), EncodeSeasonCell(code, 0));
                // Checks the six result bytes against a literal as well, because a fault in
                // EncodeSeasonCell would be on both sides of the comparison above.
                ASSERT_EQ(after.substr(SeasonCellOffset(m, d, s) + 4, 6), "0     ");
            }
    EXPECT_GT(games, 0);
    // What lies between the end of the season grid and the blank size must come through the reset
    // byte for byte.
    EXPECT_EQ(after.substr(kSeasonGridBytes), before.substr(kSeasonGridBytes));
    EXPECT_EQ(ReadWholeFile(l.f.Path(".sta")), std::string(288000, ' '));
}
