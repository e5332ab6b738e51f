#include "doc/KorDoc.h"

#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "game/GameEngine.h"
#include "model/DraftPicks.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "support/DemoFolder.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace {

std::unique_ptr<CKorDoc> NewDoc() { return std::make_unique<CKorDoc>(); }

std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// A header only: `teams` clubs, the given controllers.
LeagueFixture& HeaderOnly(LeagueFixture& f, bool nameLists = true)
{
    f.header.teams[2].controller = "Player";
    f.WriteHeader();
    if (nameLists)
        f.WriteNameLists();
    return f;
}

}  // namespace

TEST(LeagueLoad, HeaderOnlyLeagueBecomesPlayable)
{
    LeagueFixture f(10, "fresh");
    HeaderOnly(f);
    auto doc = NewDoc();
    ScriptedPrompt prompt;
    ASSERT_TRUE(f.LoadInto(*doc));
    EXPECT_TRUE(prompt.texts.empty());

    const std::pair<const char*, long long> sizes[] = {
        {".dta", 144000}, {".sch", 64000},   {".sta", 288000}, {".tra", 64000},  {".rec", 66000},
        {".all", 66000},  {".pbp", 100000},  {".box", 10000},  {".fro", 350000}, {".frn", 110000},
        {".bud", 110000}, {".dub", 110000},  {".arf", 110000}, {".kie", 110000}, {".awa", 32000},
        {".own", 64000},  {".car", 1200000}, {".msc", 300000}, {".csm", 300000}, {".fut", 110000}};
    for (const auto& [ext, size] : sizes) {
        if (std::string(ext) == ".kie")
            continue;  // see HeaderOnlyLeagueDefersTheProspectClass
        EXPECT_EQ(CFileStream::LengthOf(f.Path(ext)), size) << ext;
    }
    EXPECT_GE(CFileStream::LengthOf(f.Path(".sal")), 600000);

    // Header members.
    EXPECT_EQ(doc->m_nTeamCount, 10);
    EXPECT_EQ(doc->m_nSeasonYear, 2001);
    EXPECT_EQ(doc->m_bCareerLeague, 1);
    EXPECT_EQ(doc->m_strTeamNames[9], "Jarrow");
    EXPECT_EQ(doc->m_onCourtController[2], TeamController::User);
    for (int i = 10; i < 33; ++i)
        EXPECT_TRUE(doc->m_strTeamNames[i].empty()) << i;

    // Franchises generated, default budgets, names: teams 10..99 have no team name but the
    // franchise file's city and arena.
    EXPECT_EQ(doc->m_pTeams[3].teamName, "Dunmore");
    EXPECT_FALSE(doc->m_pTeams[3].cityName.empty());
    EXPECT_TRUE(doc->m_pTeams[10].teamName.empty());
    EXPECT_FALSE(doc->m_pTeams[10].cityName.empty());
    EXPECT_FALSE(doc->m_pTeams[10].arenaName.empty());
    EXPECT_EQ(doc->m_pTeams[103].teamName, "Dunmore");
    EXPECT_EQ(doc->m_pTeams[103].cityName, doc->m_pTeams[3].cityName);
    EXPECT_EQ(doc->m_pTeams[5].figures[CTeam::kFigSeasonExpenses], 0);
    EXPECT_EQ(doc->m_pTeams[5].seasonTotals[CTeam::kTotSeasonRevenue], 0);

    // Every club owns its own picks.
    for (int c = 0; c < 33; ++c)
        EXPECT_EQ(doc->m_pDraftPicks[0].owner[1][1][c], c);

    // Staff: generated names, first-use values, control values.
    const std::string fro = ReadWholeFile(f.Path(".fro"));
    EXPECT_EQ(fro.substr(300101, 5), "301  ");
    EXPECT_EQ(IntAt(fro, 201, 5), 1);
    EXPECT_EQ(IntAt(fro, 299 * 1000 + 201, 5), 300);
    EXPECT_FALSE(doc->m_pCoaches[4].name.empty());
    EXPECT_EQ(doc->m_pCoaches[4].label, "Elston");
    EXPECT_TRUE(doc->m_bStaffEnabled);  // a career league
    EXPECT_DOUBLE_EQ(doc->m_dSalaryCap, 35.5);
    EXPECT_EQ(doc->m_offCourtController[2], TeamController::Computer);

    // No game yet: the search reads the empty first cell, which names no teams.
    EXPECT_TRUE(doc->m_bSeasonOver);
    EXPECT_EQ(doc->m_nMonth, 0);
    EXPECT_EQ(doc->m_nDay, 0);
    EXPECT_EQ(doc->m_strVisitorTeam, "");
    EXPECT_EQ(doc->m_strHomeTeam, "");
    EXPECT_EQ(doc->m_pStandings[9].m_strTeam, "Jarrow");
}

TEST(LeagueLoad, HeaderOnlyLeagueDefersTheProspectClass)
{
    // No player to model prospects on: the blank class file goes again, so that the first
    // load with rosters generates the class.
    LeagueFixture f(10, "fresh");
    HeaderOnly(f);
    auto doc = NewDoc();
    ScriptedPrompt prompt;
    ASSERT_TRUE(f.LoadInto(*doc));
    EXPECT_FALSE(CFileStream::Exists(f.Path(".kie")));
}

TEST(LeagueLoad, GeneratesProspectsCareersStaffAndContractsForRosters)
{
    LeagueFixture f(6);
    f.WriteAll();
    for (const char* ext : {".kie", ".car", ".sal", ".msc", ".csm"})
        CFileStream::Remove(f.Path(ext));
    // The load renumbers the players it finds: ids start again from 1.
    auto doc = NewDoc();
    ScriptedPrompt prompt;
    ASSERT_TRUE(f.LoadInto(*doc));
    EXPECT_EQ(CFileStream::LengthOf(f.Path(".kie")), 110000);
    EXPECT_EQ(CFileStream::LengthOf(f.Path(".car")), 1200000);
    EXPECT_GE(CFileStream::LengthOf(f.Path(".sal")), 600000);
    const std::string kie = ReadWholeFile(f.Path(".kie"));
    EXPECT_NE(TextAt(kie, 2, 16), "");
    EXPECT_NE(TextAt(kie, 95 * 200 + 2, 16), "");

    const CPlayer& p = doc->m_League.players[1];
    EXPECT_EQ(p.fullName, f.League().players[1].fullName);
    EXPECT_EQ(p.id, 1);
    EXPECT_GT(p.contractYears, 0);
    EXPECT_GT(p.currentSalary, 0);
    const std::string car = ReadWholeFile(f.Path(".car"));
    EXPECT_EQ(TextAt(car, 2500 + 8, 16), p.fullName);
}

TEST(LeagueLoad, FullLeagueIntoTheDocument)
{
    LeagueFixture f(4);
    f.header.teams[1].controller = "Player";
    f.RoundRobin(2, 2);
    f.Player(2, 3).season.games = 2;
    f.Player(2, 3).season.minutes = 70;
    f.Player(2, 3).season.twosMade = 12;
    f.Player(2, 3).season.twosAttempted = 20;
    f.WriteAll();
    auto doc = NewDoc();
    ScriptedPrompt prompt;
    ASSERT_TRUE(f.LoadInto(*doc));
    EXPECT_TRUE(prompt.texts.empty());

    EXPECT_EQ(doc->m_nTeamCount, 4);
    EXPECT_EQ(doc->m_strTeamNames[1], "Bramley");
    EXPECT_EQ(doc->m_onCourtController[1], TeamController::User);
    EXPECT_EQ(doc->m_offCourtController[1], TeamController::User);
    EXPECT_EQ(doc->m_offCourtController[0], TeamController::Computer);

    const CPlayer& p = doc->m_League.players[18];
    const CPlayer& want = f.Player(2, 3);
    EXPECT_EQ(p.fullName, want.fullName);
    EXPECT_EQ(p.id, want.id);
    EXPECT_EQ(p.postOffense, want.postOffense);
    EXPECT_EQ(p.depthSF, 1);
    EXPECT_EQ(p.salary[2], want.salary[2]);
    EXPECT_EQ(p.season.twosMade, 12);
    EXPECT_EQ(p.number, 18);
    EXPECT_EQ(p.campTeam, 2);
    EXPECT_EQ(p.contractOwnerTeam, 2);
    EXPECT_EQ(p.contractOwner, "Bramley");
    EXPECT_EQ(p.teamName, "Bramley");
    EXPECT_NE(p.baseDerived[kDerivedOverAverage], 0.0);
    // The last rostered place gets team 32; the first free agent keeps his own.
    EXPECT_EQ(doc->m_League.players[480].campTeam, 32);
    EXPECT_EQ(doc->m_League.players[480].contractOwnerTeam, 32);
    EXPECT_EQ(doc->m_League.players[481].contractOwnerTeam, 0);
    EXPECT_EQ(doc->m_League.players[481].fullName, f.League().players[481].fullName);
    EXPECT_GT(doc->m_nMaxGamesPlayed, 69);

    // Schedule, standings, the next game (the first unplayed day).
    int played = 0;
    for (int d = 0; d < 31; ++d)
        for (int s = 0; s < 16; ++s)
            played += doc->m_nResults[0][d][s] != 0;
    EXPECT_EQ(played, 4);
    int wins = 0;
    for (int t = 0; t < 4; ++t)
        wins += doc->m_pStandings[t].m_nWins;
    EXPECT_EQ(wins, 4);
    EXPECT_EQ(doc->m_nMonth, 0);
    EXPECT_EQ(doc->m_nDay, 2);
    EXPECT_EQ(doc->m_nGameSlot, 0);
    EXPECT_FALSE(doc->m_bSeasonOver);
    const int code = doc->m_nSchedule[0][2][0];
    EXPECT_EQ(doc->m_strVisitorTeam, doc->m_strTeamNames[code / 100 - 1]);
    EXPECT_EQ(doc->m_strHomeTeam, doc->m_strTeamNames[code % 100 - 1]);
    EXPECT_FALSE(doc->m_bHasPlayoffSchedule);

    // Staff tables reach the game engine.
    EXPECT_FALSE(doc->m_pCoaches[2].name.empty());
    EXPECT_EQ(doc->m_pGameEngine->Coaches()[2].label, "Carden");
    EXPECT_EQ(doc->m_pGameEngine->Coaches()[2].name, doc->m_pCoaches[2].name);
}

TEST(LeagueLoad, MissingFilesAreRegeneratedOneByOne)
{
    LeagueFixture f(4);
    f.WriteAll();
    auto first = NewDoc();
    ScriptedPrompt prompt;
    ASSERT_TRUE(f.LoadInto(*first));

    // Budgets back to a new team's; the picks back to their first owners; only the initial
    // off-court ratings rewritten from the players, without new contracts.
    const std::string sal = ReadWholeFile(f.Path(".sal"));
    first->m_pDraftPicks[0].owner[1][1][2] = 3;
    first->m_pDraftPicks[0].WritePickFile(f.Path(".own"));
    for (const char* ext : {".bud", ".own", ".csm"})
        CFileStream::Remove(f.Path(ext));
    auto doc = NewDoc();
    ASSERT_TRUE(f.LoadInto(*doc));
    EXPECT_EQ(doc->m_pDraftPicks[0].owner[1][1][2], 2);
    EXPECT_EQ(doc->m_pTeams[1].figures[CTeam::kFigSeasonExpenses], 0);
    EXPECT_EQ(CFileStream::LengthOf(f.Path(".csm")), 300000);
    EXPECT_NE(ReadWholeFile(f.Path(".csm")).find(f.League().players[5].fullName), std::string::npos);
    EXPECT_EQ(ReadWholeFile(f.Path(".sal")), sal);
    EXPECT_EQ(doc->m_League.players[5].salary[1], f.League().players[5].salary[1]);
}

TEST(LeagueLoad, ALoadOfALoadedLeagueChangesNoFile)
{
    // The demo league as shipped (its first load generates the rest) and a league that has
    // played and saved: the next load leaves every byte as it was.
    DemoFolder demo;
    LeagueFixture played(4);
    played.RoundRobin(2);
    played.WriteAll();
    const struct {
        std::string folder, league;
    } leagues[] = {{demo.Folder(), "demo"}, {played.Folder(), "fixture"}};
    for (const auto& [folder, league] : leagues) {
        SCOPED_TRACE(league);
        ScriptedPrompt prompt;
        auto load = [&] {
            auto doc = NewDoc();
            doc->m_strDataFolder = folder;
            doc->SetLeagueName(league);
            return doc;
        };
        auto first = load();
        ASSERT_TRUE(first->LoadOpenLeague());
        if (league == "fixture") {
            auto view = std::make_unique<CKorView>();
            view->SetDocument(first.get());
            first->m_nPlayByPlaySpeed = 100;
            view->OnSimulateDay();
            // Before the save: a veteran past his peak with a Hall of Fame line, two players
            // trading places (their teams go with the places), and a place a release emptied.
            CPlayer* players = first->m_League.players.get();
            players[2].age = players[2].peakAge + 4;
            players[2].games = 10;
            players[2].fieldGoalsMade = 900;
            players[2].valuePerGame = 500;
            std::swap(players[3], players[17]);
            players[20] = CPlayer();
        }
        first->SaveLeague();
        first.reset();
        auto unchanged = [&folder, &league](const auto& before, const std::string& when) {
            auto after = FolderSnapshot(folder);
            // Beside the files, only the lock the open league is held by.
            EXPECT_EQ(after.erase(league + ".lck"), 1u) << when;
            ASSERT_EQ(after.size(), before.size()) << when;
            for (const auto& [name, bytes] : before) {
                ASSERT_TRUE(after.count(name)) << name;
                EXPECT_TRUE(after.at(name) == bytes) << name << " changed " << when;
            }
        };
        for (int again = 0; again < 2; ++again) {
            const auto before = FolderSnapshot(folder);
            auto doc = load();
            ASSERT_TRUE(doc->LoadOpenLeague());
            unchanged(before, "at load " + std::to_string(again + 2));
            // Nor has a save straight after it anything to change.
            doc->SaveLeague();
            unchanged(before, "by a save after load " + std::to_string(again + 2));
        }
        EXPECT_TRUE(prompt.texts.empty());
    }
}

// Between commands no step is open: what a first load generates (the demo league's own
// set-up) is the league's before the program waits, so that a program ended without a word
// (a logout, a kill) leaves nothing for the next load to take back.
TEST(LeagueLoad, WhatALoadWritesIsCommittedBeforeItEnds)
{
    DemoFolder demo;
    ScriptedPrompt prompt;
    auto doc = NewDoc();
    doc->m_strDataFolder = demo.Folder();
    doc->SetLeagueName("demo");
    ASSERT_TRUE(doc->LoadOpenLeague());
    EXPECT_FALSE(CFileStream::Exists(demo.Path(".und")));
    EXPECT_FALSE(CFileStream::Exists(demo.Path(".cmt")));
    EXPECT_FALSE(doc->ChangedSinceSave());
    const std::set<std::string> generated = FilesIn(demo.Folder());
    // Let go without a save, as a kill would: the next load finds the set-up kept.
    doc.reset();
    auto again = NewDoc();
    again->m_strDataFolder = demo.Folder();
    again->SetLeagueName("demo");
    ASSERT_TRUE(again->LoadOpenLeague());
    EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
    EXPECT_EQ(FilesIn(demo.Folder()), generated);
    for (const char* ext : {".car", ".fro", ".sal", ".kie"})
        EXPECT_TRUE(CFileStream::Exists(demo.Path(ext))) << ext;
}

TEST(LeagueLoad, MissingNameListsStopTheLoadBeforeAnythingIsWritten)
{
    for (const char* missing : {"fnames.txt", "lnames.txt"}) {
        LeagueFixture f(10, "fresh");
        HeaderOnly(f);
        std::filesystem::remove(f.Folder() + missing);
        const auto before = FilesIn(f.Folder());
        auto doc = NewDoc();
        ScriptedPrompt prompt;
        EXPECT_FALSE(f.LoadInto(*doc));
        ASSERT_EQ(prompt.texts.size(), 1u);
        EXPECT_NE(prompt.texts[0].find("fnames.txt and lnames.txt"), std::string::npos);
        EXPECT_EQ(FilesIn(f.Folder()), before) << missing;
        // The document kept what it had: nothing of the refused league.
        EXPECT_EQ(doc->m_nTeamCount, 0);
        EXPECT_TRUE(doc->m_strTeamNames[0].empty());
        // The file step alone, as the commands that rewrite league files call it.
        doc->ReadLeagueHeader();
        EXPECT_FALSE(doc->LoadLeague());
        EXPECT_EQ(FilesIn(f.Folder()), before) << missing;
    }
    // A league that needs no generation loads without them.
    LeagueFixture f(4);
    f.WriteAll();
    std::filesystem::remove(f.Folder() + "fnames.txt");
    std::filesystem::remove(f.Folder() + "lnames.txt");
    auto doc = NewDoc();
    ScriptedPrompt prompt;
    EXPECT_TRUE(f.LoadInto(*doc));
    EXPECT_TRUE(prompt.texts.empty());
}

TEST(LeagueLoad, TeamCountAboveThirtyTwoStaysInsideTheTables)
{
    LeagueFixture f(32, "big");
    f.WriteAll();
    std::string lge = ReadWholeFile(f.Path(".lge"));
    lge.replace(4002, 2, "99");
    WriteWholeFile(f.Path(".lge"), lge);
    auto doc = NewDoc();
    ScriptedPrompt prompt;
    ASSERT_TRUE(f.LoadInto(*doc));
    EXPECT_EQ(doc->m_nTeamCount, 32);
    EXPECT_EQ(doc->m_strTeamNames[31], "Morland");
    EXPECT_TRUE(doc->m_strTeamNames[32].empty());
}

TEST(LeagueLoad, BadLeagueNameOrFolderNeverBecomesAPath)
{
    LeagueFixture f(4);
    f.WriteAll();
    const auto before = FilesIn(f.Folder());
    for (const auto& [folder, name] : {std::pair<std::string, std::string>{f.Folder(), "../escape"},
                                       {f.Folder(), "a/b"},
                                       {f.Folder(), ""},
                                       {f.Folder() + "\n", "fixture"}}) {
        auto doc = NewDoc();
        doc->m_strDataFolder = folder;
        doc->SetLeagueName(name);
        ScriptedPrompt prompt;
        EXPECT_THROW(doc->LoadOpenLeague(), CFileException) << name;
        EXPECT_THROW(doc->LoadLeague(), CFileException) << name;
        EXPECT_THROW(doc->SaveLeague(), CFileException) << name;
    }
    EXPECT_EQ(FilesIn(f.Folder()), before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(f.Folder()).parent_path().parent_path() / "escape.dta"));
}

TEST(LeagueLoad, MissingHeaderStillLoadsWithTheDefaultYear)
{
    TempDir dir;
    LeagueFixture f(4);
    f.WriteNameLists();
    auto doc = NewDoc();
    ScriptedPrompt prompt;
    ASSERT_TRUE(f.LoadInto(*doc));
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0], "Go to League Edit to set up your new league");
    EXPECT_EQ(doc->m_nSeasonYear, 2000);
    EXPECT_EQ(doc->m_nTeamCount, 0);
    EXPECT_TRUE(CFileStream::Exists(f.Path(".dta")));
}

// An earlier version took a line separator or a direction control in a name, which the boxes now
// refuse: its league still opens under its name, with those names as it kept them.
TEST(LeagueLoad, NamesAnEarlierVersionTookOpenAsTheyWere)
{
    const std::string league = "Ann\xE2\x80\xA8Lee";
    const std::string player = "Bo\xE2\x80\xAE Lund";
    LeagueFixture f(4, league);
    f.Player(1, 1).SetName(player);
    f.WriteAll();
    ScriptedPrompt prompt;
    auto doc = NewDoc();
    ASSERT_TRUE(f.LoadInto(*doc)) << ::testing::PrintToString(prompt.texts);
    EXPECT_EQ(doc->GetLeagueName(), league);
    EXPECT_EQ(doc->m_League.players[1].fullName, player);
}
