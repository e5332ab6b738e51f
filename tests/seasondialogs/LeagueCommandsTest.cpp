#include "SeasonDialogsFixture.h"

#include "app/Resource.h"
#include "files/BlankSizes.h"
#include "files/CampFile.h"
#include "files/LeagueFile.h"
#include "files/LeagueHeader.h"
#include "framework/FrameWnd.h"
#include "framework/TestDriver.h"
#include "platform/FileStream.h"
#include "support/OtherProgram.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// The file dialog answers `path` (empty: Cancel).
struct ChooseFile {
    explicit ChooseFile(const std::string& path)
    {
        fw::SetFileDialogScript([path](bool open, const std::string& filter) {
            EXPECT_TRUE(open);
            EXPECT_EQ(filter, "League Files (*.lge)|*.lge|");
            return path;
        });
    }
    ~ChooseFile() { fw::SetFileDialogScript(nullptr); }
};

int StageOf(const LeagueFixture& league)
{
    CKorDoc doc;
    league.LoadInto(doc);
    return static_cast<int>(doc.m_stage);
}

}  // namespace

TEST(OpenLeague, SavesTheOpenLeagueAndLoadsTheChosenOne)
{
    // Each league loaded has no user team and offers the options: declined.
    ModalScript declineOptions([](fw::Dialog&) { return int(fw::IDCANCEL); });
    LoadedLeague f(4, "first");
    LeagueFixture other(6, "test");
    other.RoundRobin(1);  // a next game to name
    other.WriteAll();
    struct TestApp : fw::Application {
    } app;
    fw::FrameWnd frame;
    app.m_pMainWnd = &frame;

    // What the off-season stages set below work from.
    CLeagueFile::CreateBlankFile(f.league.Path(".roo"), blank_size::kDraftPool);
    CLeagueFile::CreateBlankFile(f.league.Path(".avg"), blank_size::kAverages);
    CreateBlankCampFile(other.Path(".cam"));
    CLeagueFile::CreateBlankFile(other.Path(".avg"), blank_size::kAverages);

    CKorDoc& doc = *f.doc;
    doc.m_stage = OffseasonStage::TradingHeld;  // kept in the staff file of "first" by the save
    doc.m_pPlayButton->SetWindowText("Rookie Draft");
    {
        ChooseFile cancel("");
        f.view->OnCmdMsg(CommandOf(ID_GAME_OPEN));
    }
    EXPECT_EQ(doc.GetLeagueName(), "first");
    {
        ChooseFile choose(other.Path(".lge"));
        EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(ID_GAME_OPEN)));
    }
    EXPECT_EQ(doc.GetLeagueName(), "test");
    EXPECT_EQ(doc.m_strDataFolder, other.Folder());
    EXPECT_EQ(doc.m_strDataFolder.back(), '/');
    EXPECT_EQ(doc.m_nTeamCount, 6);
    EXPECT_EQ(doc.m_strTeamNames[5], "Fairholm");
    EXPECT_EQ(doc.m_stage, OffseasonStage::InSeason);
    EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL - test");
    EXPECT_EQ(doc.m_pPlayButton->GetWindowText(), "Play");
    EXPECT_EQ(f.view->m_strScreenText, doc.UpdateStageText());
    EXPECT_FALSE(doc.m_strVisitorTeam.empty());
    EXPECT_EQ(StageOf(f.league), 3);

    // Choosing the open league saves it and loads it again; away from stage 0 the caption is
    // left as it is.
    doc.m_stage = OffseasonStage::FreeAgencyOver;
    doc.m_pPlayButton->SetWindowText("Prices");
    {
        ChooseFile choose(other.Path(".lge"));
        f.view->OnOpenLeague();
    }
    EXPECT_EQ(doc.GetLeagueName(), "test");
    EXPECT_EQ(doc.m_stage, OffseasonStage::FreeAgencyOver);
    EXPECT_EQ(doc.m_pPlayButton->GetWindowText(), "Prices");
    app.m_pMainWnd = nullptr;
}

// Opened after a save (as at the end of a run), a league nobody controls offers the options
// once, over itself, not first over the league it replaces.
TEST(OpenLeague, ALeagueOfComputerTeamsOffersTheOptionsOnce)
{
    int offers = 0;
    ModalScript decline([&](fw::Dialog&) {
        ++offers;
        return int(fw::IDCANCEL);
    });
    LoadedLeague f(4, "first");
    LeagueFixture other(6, "test");
    other.WriteAll();
    f.doc->SaveLeague();
    offers = 0;
    {
        ChooseFile choose(other.Path(".lge"));
        f.view->OnOpenLeague();
    }
    EXPECT_EQ(f.doc->GetLeagueName(), "test");
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(f.doc->m_bGameOptionsHeld);
}

TEST(OpenLeague, RefusesWhatSeasonFileCannotKeepBeforeSaving)
{
    LoadedLeague f(4, "first");
    CKorDoc& doc = *f.doc;
    doc.m_stage = OffseasonStage::DraftHeld;
    const std::string longName(65, 'n');
    const std::string longFolder = "/" + std::string(70, 'f') + "/";
    for (const std::string& path :
         {f.league.Folder() + longName + ".lge", longFolder + "test.lge", f.league.Folder() + "bad\x01name.lge"}) {
        ScriptedPrompt prompt;
        ChooseFile choose(path);
        f.view->OnOpenLeague();
        ASSERT_EQ(prompt.texts.size(), 1u) << path;
        EXPECT_NE(prompt.texts[0].find("cannot be opened"), std::string::npos);
        EXPECT_EQ(doc.GetLeagueName(), "first");
        EXPECT_EQ(doc.m_strDataFolder, f.league.Folder());
    }
    EXPECT_EQ(StageOf(f.league), 0);  // nothing was saved
}

// A chosen file that is no league is refused as such, whatever its folder lacks, before the
// open league is saved or let go; the league open stays as it was, its options not offered again.
TEST(OpenLeague, AFileThatIsNoLeagueIsRefusedAsSuch)
{
    int offers = 0;
    ModalScript decline([&](fw::Dialog&) {
        ++offers;
        return int(fw::IDCANCEL);
    });
    LoadedLeague f(4, "first");
    f.doc->ShowGameOptionsOnce();  // as the league's first screen offers them
    f.doc->m_stage = OffseasonStage::DraftHeld;
    TempDir elsewhere;  // without name lists
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"empty", "", "is not 4004 bytes long, as a league's header is."},
        {"text", "Notes on the season: the Herons look strong.\n", "is not 4004 bytes long, as a league's header is."},
        {"blank header", std::string(kHeaderLength, ' '), "names no teams."},
    };
    for (const auto& [what, bytes, problem] : cases) {
        SCOPED_TRACE(what);
        const std::string path = elsewhere.File(std::string("notes ") + what + ".lge");
        WriteWholeFile(path, bytes);
        ScriptedPrompt prompt;
        offers = 0;
        ChooseFile choose(path);
        f.view->OnOpenLeague();
        EXPECT_EQ(prompt.texts, std::vector<std::string>{std::string("notes ") + what + " is no league: " + path + " " +
                                                         problem + "\n\nNo file was changed."});
        EXPECT_EQ(offers, 0);
        EXPECT_EQ(f.doc->GetLeagueName(), "first");
        EXPECT_EQ(f.doc->m_strDataFolder, f.league.Folder());
        EXPECT_FALSE(f.doc->m_bNoLeague);
    }
    EXPECT_EQ(StageOf(f.league), 0);  // nothing was saved
}

// A league refused by its own checks gives the one open back as it was: its options, offered
// when it was loaded, are not offered again.
TEST(OpenLeague, ARefusedLeagueDoesNotOfferTheOptionsAgain)
{
    int offers = 0;
    ModalScript decline([&](fw::Dialog&) {
        ++offers;
        return int(fw::IDCANCEL);
    });
    LoadedLeague f(4, "first");
    f.doc->ShowGameOptionsOnce();
    ASSERT_EQ(offers, 1);
    LeagueFixture other(6, "test");
    other.WriteAll();
    WriteWholeFile(other.Path(".dta"), "cut short");
    offers = 0;
    {
        ScriptedPrompt prompt;
        ChooseFile choose(other.Path(".lge"));
        f.view->OnOpenLeague();
        ASSERT_EQ(prompt.texts.size(), 1u);
        EXPECT_NE(prompt.texts[0].find("The league test cannot be loaded."), std::string::npos) << prompt.texts[0];
    }
    EXPECT_EQ(f.doc->GetLeagueName(), "first");
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(f.doc->m_bGameOptionsHeld);
    EXPECT_FALSE(f.doc->m_bGameOptionsWaiting);
}

TEST(OpenLeague, StopsARunningLoopWhichThenLeavesBothLeaguesAlone)
{
    ModalScript declineOptions([](fw::Dialog&) { return int(fw::IDCANCEL); });  // offered by the new league
    LoadedLeague f(4, "first", 2);
    LeagueFixture other(4, "test");
    other.RoundRobin(2);
    other.WriteAll();
    const std::string otherSchedule = ReadWholeFile(other.Path(".sch"));
    std::string firstSchedule;
    ChooseFile choose(other.Path(".lge"));
    RunAtPump(40, [&] {
        f.view->OnOpenLeague();
        firstSchedule = ReadWholeFile(f.league.Path(".sch"));
    });
    f.view->OnAutoPlay();
    f.view->OnPlay();
    EXPECT_EQ(f.doc->GetLeagueName(), "test");
    EXPECT_EQ(f.doc->m_nAutoPlay, 0);
    EXPECT_EQ(f.doc->m_bTeamsLocked, 0);
    EXPECT_EQ(f.view->m_nLoopDepth, 0);
    EXPECT_TRUE(ReadWholeFile(other.Path(".sch")) == otherSchedule);
    EXPECT_FALSE(firstSchedule.empty());
    EXPECT_TRUE(ReadWholeFile(f.league.Path(".sch")) == firstSchedule);
    fw::PumpMessages();
}

TEST(DeleteLeague, RefusesTheOpenAndTheDefaultLeagueAndAsksFirst)
{
    LoadedLeague f(4, "first");
    TempDir elsewhere;
    auto makeLeague = [&](const std::string& name, bool league) {
        for (const char* ext : {".lge", ".sch", ".dta", ".sta", ".avg"})
            WriteWholeFile(elsewhere.File(name + ext), "x");
        if (league)
            WriteWholeFile(elsewhere.File(name + ".lge"), EncodeLeagueHeader(f.league.header));
    };
    struct Case {
        const char* name;
        int answer;
        std::string message;
        bool deleted;
        bool league = true;
    };
    const Case cases[] = {
        {"first", IdYes, "currently open league cannot be deleted", false},
        {"demo", IdYes, "default league cannot be deleted", false},
        {"Demo", IdNo, "Are you absolutely sure you want to delete all league files of Demo?", false},
        {"Demo", IdYes, "Are you absolutely sure you want to delete all league files of Demo?", true},
        // A league whose file name the name rule never saw goes too.
        {"Game\xE2\x80\xAE" "2021", IdYes,
         "Are you absolutely sure you want to delete all league files of Game\xE2\x80\xAE" "2021?", true},
        // A text file of the name is no league: nothing is asked, nothing goes.
        {"x", IdYes,
         "x is no league: " + elsewhere.File("x.lge") +
             " is not 4004 bytes long, as a league's header is.\n\nNo file was deleted.",
         false, false},
    };
    for (const Case& c : cases) {
        makeLeague(c.name, c.league);
        ScriptedPrompt prompt;
        prompt.Answer(c.answer);
        ChooseFile choose(elsewhere.File(std::string(c.name) + ".lge"));
        EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(ID_GAME_DELETE)));
        ASSERT_EQ(prompt.texts.size(), 1u) << c.name;
        EXPECT_EQ(prompt.texts[0], c.message);
        for (const char* ext : {".lge", ".sch", ".dta", ".sta", ".avg"})
            EXPECT_EQ(CFileStream::Exists(elsewhere.File(std::string(c.name) + ext)), !c.deleted) << c.name << ext;
    }
    // The open league's own files were never touched.
    EXPECT_TRUE(CFileStream::Exists(f.league.Path(".sch")));
}

// Nothing of a deleted league's journal stays: the league put back under its name (from a
// backup) opens, not refused as a league whose unsaved step a killed program left.
TEST(DeleteLeague, ALeaguePutBackUnderTheNameOpens)
{
    ModalScript declineOptions([](fw::Dialog&) { return int(fw::IDCANCEL); });
    LoadedLeague f(4, "first");
    LeagueFixture gone(6, "gone");
    gone.RoundRobin(1);
    gone.WriteAll();
    std::map<std::string, std::string> backup;
    for (const auto& e : std::filesystem::directory_iterator(gone.Folder()))
        backup[e.path().filename().string()] = ReadWholeFile(e.path().string());
    {
        // Closed with a change since its last save: its undo log stays beside it.
        ScriptedPrompt prompt;
        CKorDoc other;
        ASSERT_TRUE(gone.LoadInto(other));
        other.SaveLeague();
        CFileStream file(gone.Path(".sch"), CFileStream::ModeReadWrite);
        file.Seek(100);
        file.Write("played");
        file.Close();
        other.CloseLeague();
    }
    ASSERT_TRUE(CFileStream::Exists(gone.Path(".und")));
    {
        ScriptedPrompt prompt;
        prompt.Answer(IdYes);
        ChooseFile choose(gone.Path(".lge"));
        f.view->OnDeleteLeague();
        ASSERT_EQ(prompt.texts.size(), 1u) << prompt.texts.back();
    }
    for (const auto& e : std::filesystem::directory_iterator(gone.Folder()))
        EXPECT_NE(e.path().filename().string().rfind("gone.", 0), 0u) << e.path();

    for (const auto& [name, bytes] : backup)
        WriteWholeFile(gone.Folder() + name, bytes);
    ScriptedPrompt prompt;
    ChooseFile choose(gone.Path(".lge"));
    f.view->OnOpenLeague();
    EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
    EXPECT_EQ(f.doc->GetLeagueName(), "gone");
    EXPECT_EQ(f.doc->m_nTeamCount, 6);
}

// The chooser says what it is for: opening a league, or deleting one, which it leaves to the
// user to name.
TEST(DeleteLeague, TheChooserReadsAsDeleting)
{
    fw::StartToolkitForTests();
    LoadedLeague f(4, "first");
    struct Case {
        int command;
        const char* caption;
        const char* accept;
        const char* fileName;
    };
    const Case cases[] = {
        {ID_GAME_DELETE, "Delete League", "&Delete", ""},
        {ID_GAME_OPEN, "Open", "&Open", "2000-2001"},
    };
    for (const Case& c : cases) {
        std::string caption, accept, fileName;
        bool cancelled = false;
        fw::PostCall([&] {
            caption = fw::ActiveFileDialogCaption();
            accept = fw::ActiveFileDialogAcceptText();
            fileName = fw::ActiveFileDialogFileName();
            cancelled = fw::CancelActiveFileDialog();
        });
        EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(c.command)));
        EXPECT_TRUE(cancelled) << c.caption;
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(accept, c.accept);
        EXPECT_EQ(fileName, c.fileName) << c.caption;
    }
}

// A league named with letters beyond plain ASCII is chosen by the name its files bear (UTF-8),
// opened under it, and known by it as the open league.
TEST(OpenLeague, ALeagueNamedWithAccentsIsOpenedThroughTheChooser)
{
    fw::StartToolkitForTests();
    ModalScript declineOptions([](fw::Dialog&) { return int(fw::IDCANCEL); });
    const std::string name = "Liga M\xC3\xBCnch";
    LoadedLeague f(4, "first");
    LeagueFixture other(6, name);
    other.WriteAll();
    ASSERT_TRUE(std::filesystem::exists(other.Folder() + name + ".lge"));
    struct TestApp : fw::Application {
    } app;
    fw::FrameWnd frame;
    app.m_pMainWnd = &frame;
    auto choose = [&](int command) {
        bool chosen = false;
        fw::PostCall([&] { chosen = fw::ChooseInActiveFileDialog(other.Path(".lge")); });
        EXPECT_TRUE(f.view->OnCmdMsg(CommandOf(command)));
        EXPECT_TRUE(chosen);
    };
    {
        ScriptedPrompt prompt;
        choose(ID_GAME_OPEN);
        EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
    }
    EXPECT_EQ(f.doc->GetLeagueName(), name);
    EXPECT_EQ(f.doc->m_strDataFolder, other.Folder());
    EXPECT_EQ(f.doc->m_nTeamCount, 6);
    EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL - " + name);
    {
        ScriptedPrompt prompt;
        choose(ID_GAME_DELETE);
        EXPECT_EQ(prompt.texts, std::vector<std::string>{"currently open league cannot be deleted"});
    }
    EXPECT_TRUE(std::filesystem::exists(other.Folder() + name + ".lge"));
    app.m_pMainWnd = nullptr;
}

// A league another program has open is neither opened nor deleted here, and nothing of it
// changes; once that program is gone (killed: no stale lock is left) it opens.
TEST(OpenLeague, ALeagueAnotherProgramHasOpenIsNeitherOpenedNorDeleted)
{
    ModalScript declineOptions([](fw::Dialog&) { return int(fw::IDCANCEL); });
    LoadedLeague f(4, "first");
    LeagueFixture other(6, "test");
    other.WriteAll();
    OtherProgram holder(other.Path(""));
    ASSERT_TRUE(holder.Holds());
    auto files = [&other] {
        std::map<std::string, std::string> bytes;
        for (const auto& e : std::filesystem::directory_iterator(other.Folder()))
            bytes[e.path().filename().string()] = ReadWholeFile(e.path().string());
        return bytes;
    };
    const auto before = files();
    {
        ScriptedPrompt prompt;
        ChooseFile choose(other.Path(".lge"));
        f.view->OnOpenLeague();
        ASSERT_EQ(prompt.texts.size(), 1u);
        EXPECT_EQ(prompt.texts[0], "The league test cannot be loaded: another program has it open.\n\nNo file of the "
                                   "league was changed.");
    }
    EXPECT_EQ(f.doc->GetLeagueName(), "first");
    EXPECT_FALSE(f.doc->m_bNoLeague);
    {
        ScriptedPrompt prompt;
        prompt.Answer(IdYes);
        ChooseFile choose(other.Path(".lge"));
        f.view->OnDeleteLeague();
        ASSERT_EQ(prompt.texts.size(), 1u);
        EXPECT_EQ(prompt.texts[0], "The league test cannot be deleted: another program has it open.\n\nNo file of "
                                   "the league was changed.");
    }
    EXPECT_TRUE(files() == before);

    holder.Kill();
    {
        ScriptedPrompt prompt;
        ChooseFile choose(other.Path(".lge"));
        f.view->OnOpenLeague();
        EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
    }
    EXPECT_EQ(f.doc->GetLeagueName(), "test");
    EXPECT_EQ(f.doc->m_nTeamCount, 6);
    // Held by this program now: the league "first" it let go of is free again.
    EXPECT_TRUE(CFileStream::Exists(other.Path(".lck")));
    EXPECT_FALSE(CFileStream::Exists(f.league.Path(".lck")));
}

namespace {

// Game > Delete of `lge` in another program with no league open, run by a user who may not write
// the league's folder (root may write anywhere, so a root test run deletes as nobody): the
// messages, each ended by "|".
std::string DeleteAsAnotherUser(const std::string& lge)
{
    return RunAsAnotherUser([&lge] {
        std::string said;
        ScriptedPrompt prompt;
        prompt.Answer(IdYes);
        ChooseFile choose(lge);
        CKorDoc doc;
        CKorView view;
        view.SetDocument(&doc);
        view.OnDeleteLeague();
        for (const std::string& text : prompt.texts)
            said += text + "|";
        return said;
    });
}

}  // namespace

// Delete refuses before it asks, and says why: a league another program has open (also when
// this program was refused that league for it, and keeps its name with no league open), or one
// whose folder cannot be written.
TEST(DeleteLeague, ALeagueThatCannotBeDeletedIsRefusedBeforeTheQuestion)
{
    LoadedLeague f(4, "first");
    LeagueFixture other(6, "test");
    other.WriteAll();
    auto files = [&other] {
        std::map<std::string, std::string> bytes;
        for (const auto& e : std::filesystem::directory_iterator(other.Folder()))
            bytes[e.path().filename().string()] = ReadWholeFile(e.path().string());
        return bytes;
    };
    const std::string inUse =
        "The league test cannot be deleted: another program has it open.\n\nNo file of the league was changed.";
    {
        OtherProgram holder(other.Path(""));
        ASSERT_TRUE(holder.Holds());
        const auto before = files();
        for (const bool refusedHere : {false, true}) {
            SCOPED_TRACE(refusedHere ? "refused here" : "another league open");
            ScriptedPrompt prompt;
            prompt.Answer(IdYes);
            if (refusedHere) {
                f.doc->SetLeagueName("test");
                f.doc->m_strDataFolder = other.Folder();
                ASSERT_FALSE(f.doc->LoadOpenLeague());
                prompt.texts.clear();
            }
            ChooseFile choose(other.Path(".lge"));
            f.view->OnDeleteLeague();
            ASSERT_EQ(prompt.texts.size(), 1u);
            EXPECT_EQ(prompt.texts[0], inUse);
            EXPECT_TRUE(files() == before);
        }
    }

    namespace fs = std::filesystem;
    const auto before = files();
    fs::permissions(other.Folder(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string said = DeleteAsAnotherUser(other.Path(".lge"));
    fs::permissions(other.Folder(), fs::perms::owner_all);
    EXPECT_EQ(said, "The league test cannot be deleted.\n\nThe folder " + other.Folder() +
                        " cannot be written (Permission denied): a league is played by writing its files.\n\nNo file "
                        "of the league was changed.|");
    EXPECT_TRUE(files() == before);
}
