#include "SeasonDialogsFixture.h"

#include "app/KorApp.h"
#include "app/Resource.h"
#include "draft/LeagueDraftDlg.h"
#include "editors/GameOptionsDlg.h"
#include "files/ScheduleFile.h"
#include "framework/FrameWnd.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "season/LeagueCommit.h"
#include "season/SetupLeagueDlg.h"
#include "support/CreateLeagueScript.h"
#include "support/DemoFolder.h"
#include "support/FileFaults.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Setup = CSetupLeagueDlg;

const char* const kPositions[5] = {"PG", "SG", "SF", "PF", " C"};

class CreateLeagueTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_app.m_pMainWnd = &frame;
    }
    void TearDown() override
    {
        m_app.m_pMainWnd = nullptr;
        DialogTest::TearDown();
    }
    fw::FrameWnd frame;
    ScriptedPrompt prompt;
};

std::multiset<std::string> NamesOf(const CLeagueData& league)
{
    std::multiset<std::string> names;
    for (int i = 1; i <= 576; ++i)
        if (!league.players[i].fullName.empty())
            names.insert(league.players[i].fullName);
    return names;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    return files;
}

int PlayedGames(const CKorDoc& doc)
{
    int played = 0;
    for (const auto& month : doc.m_nResults)
        for (const auto& day : month)
            for (int result : day)
                played += result != 0 ? 1 : 0;
    return played;
}

// The open league is the one it was, whole and playable: a simulated day plays its games.
// Installs its own modal script.
void ExpectPlayable(CKorDoc& doc, CKorView& view, const std::string& name, int teams)
{
    EXPECT_EQ(doc.GetLeagueName(), name);
    EXPECT_FALSE(doc.m_bNoLeague);
    EXPECT_EQ(doc.m_nTeamCount, teams);
    const int before = PlayedGames(doc);
    // The options a league of computer teams offers after a run are declined.
    ModalScript decline([](fw::Dialog&) { return int(fw::IDCANCEL); });
    view.OnSimulateDay();
    EXPECT_GT(PlayedGames(doc), before);
}

}  // namespace

TEST_F(CreateLeagueTest, CancelChangesOnlyTheTitle)
{
    LoadedLeague f(4);
    frame.SetWindowText("something else");
    const std::string before = ReadWholeFile(f.league.Path(".dta"));
    ModalScript script(CreateScript("", 0, nullptr, false));
    EXPECT_TRUE(f.doc->OnCmdMsg(CommandOf(ID_GAME_CREATE_DRAFT)));
    EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL - fixture");
    EXPECT_EQ(f.doc->GetLeagueName(), "fixture");
    EXPECT_EQ(ReadWholeFile(f.league.Path(".dta")), before);
}

TEST_F(CreateLeagueTest, EveryStyleEndsInALoadedLeagueUnderTheNewName)
{
    const struct {
        int style;
        bool drafted;
        int players;  // named players of the new league
    } cases[] = {
        {Setup::kExistingPlayers, false, 4 * 14 + 8},
        {Setup::kDraftLeague, true, 4 * 14 + 8},
        {Setup::kFictionalDraft, true, 4 * 14 + 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        LoadedLeague f(4);
        f.doc->m_stage = OffseasonStage::TradingHeld;
        f.doc->m_pPlayButton->SetWindowText("Rookie Draft");
        f.doc->SetView(f.view.get());
        int drafts = 0;
        {
            ModalScript script(CreateScript("fresh", c.style, &drafts));
            f.doc->OnCreateLeague();
        }
        CKorDoc& doc = *f.doc;
        EXPECT_EQ(drafts, c.drafted ? 1 : 0);
        EXPECT_EQ(doc.GetLeagueName(), "fresh");
        EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL - fresh");
        EXPECT_EQ(doc.m_stage, OffseasonStage::InSeason);
        EXPECT_EQ(doc.m_pPlayButton->GetWindowText(), "Play");
        EXPECT_EQ(f.view->m_strScreenText, doc.UpdateStageText());
        EXPECT_FALSE(doc.m_bNoLeague);
        EXPECT_EQ(doc.m_nTeamCount, 4);
        // The open league was saved first, with the stage it had.
        EXPECT_EQ(ReadWholeFile(f.league.Path(".fro")).substr(306001, 1), "3");
        auto path = [&](const char* ext) { return LeagueFilePath(f.league.Folder(), "fresh", ext); };
        EXPECT_EQ(CFileStream::LengthOf(path(".msc")), 300000);
        EXPECT_EQ(CFileStream::LengthOf(path(".csm")), 300000);
        EXPECT_EQ(CFileStream::LengthOf(path(".sal")), 600000);
        EXPECT_EQ(static_cast<int>(NamesOf(doc.m_League).size()), c.players);

        std::set<int> ids;
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(t);
            EXPECT_TRUE(doc.m_League.players[t * 15 + 15].fullName.empty());
            for (int s = 1; s <= 14; ++s) {
                const CPlayer& p = doc.m_League.players[t * 15 + s];
                ASSERT_FALSE(p.fullName.empty()) << s;
                EXPECT_TRUE(ids.insert(p.id).second);
                EXPECT_GT(p.contractYears, 0) << p.fullName;
                EXPECT_GT(p.SalaryOfYear(p.contractYear), 0) << p.fullName;
                if (c.drafted && s <= 10) {
                    EXPECT_EQ(p.position, kPositions[(s - 1) % 5]);
                }
            }
        }

        // The off-court file keeps each player at his place and the contract file at his id:
        // nothing there is left from before a draft renumbered them.
        const std::string msc = ReadWholeFile(path(".msc"));
        const std::string sal = ReadWholeFile(path(".sal"));
        for (int k = 1; k <= 576; ++k) {
            const CPlayer& p = doc.m_League.players[k];
            if (p.fullName.empty())
                continue;
            EXPECT_EQ(TextAt(msc, 501 + 500 * static_cast<size_t>(k) + 2, 16), p.fullName) << k;
            EXPECT_EQ(TextAt(sal, 2001 + 500 * static_cast<size_t>(p.id), 16), p.fullName) << k;
        }

        // Nobody is lost at the next save and load.
        const std::multiset<std::string> names = NamesOf(doc.m_League);
        doc.MarkRostersEdited();
        doc.SaveLeague();
        ASSERT_TRUE(doc.LoadOpenLeague());
        EXPECT_EQ(NamesOf(doc.m_League), names);
    }
}

// A name typed with letters beyond plain ASCII (the box gives it in UTF-8) names the league's
// files in UTF-8, as file names are, and season.txt can keep it for the next start, which opens
// it again.
TEST_F(CreateLeagueTest, ALeagueNamedWithAccentsKeepsItsNameInUtf8)
{
    const std::string utf8 = "Liga M\xC3\xBCnch";
    LoadedLeague f(4);
    f.doc->SetView(f.view.get());
    {
        ModalScript script(CreateScript(utf8, Setup::kExistingPlayers));
        f.doc->OnCreateLeague();
    }
    EXPECT_EQ(f.doc->GetLeagueName(), utf8);
    EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL - " + utf8);
    for (const char* ext : {".lge", ".dta", ".sch"})
        EXPECT_TRUE(std::filesystem::exists(f.league.Folder() + utf8 + ext)) << ext;
    for (const auto& entry : std::filesystem::directory_iterator(f.league.Folder()))
        EXPECT_EQ(entry.path().filename().string().find('\xFC'), std::string::npos) << entry.path();
    f.doc->SaveLeague();

    TempDir dir;
    const std::string season = dir.File("season.txt");
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(season, {f.league.Folder(), f.doc->GetLeagueName(), 50}));
    const CKorDoc::SeasonFileRecord back = CKorDoc::ReadSeasonFile(season);
    EXPECT_EQ(back.leagueName, utf8);
    CKorDoc next;
    next.SetLeagueName(back.leagueName);
    next.m_strDataFolder = back.dataFolder;
    ASSERT_TRUE(next.LoadOpenLeague());
    EXPECT_EQ(next.m_nTeamCount, 4);
}

// A new league of computer teams offers the options once, whatever its style.
TEST_F(CreateLeagueTest, ANewLeagueOfComputerTeamsOffersTheOptionsOnce)
{
    for (int style : {Setup::kExistingPlayers, Setup::kDraftLeague, Setup::kFictionalDraft}) {
        SCOPED_TRACE(style);
        LoadedLeague f(4);
        f.doc->SetView(f.view.get());
        int options = 0;
        {
            ModalScript script(CreateScript("fresh", style, nullptr, true, &options));
            f.doc->OnCreateLeague();
        }
        EXPECT_EQ(f.doc->GetLeagueName(), "fresh");
        EXPECT_EQ(options, 1);
    }
}

TEST_F(CreateLeagueTest, OverwritingTheOpenLeagueRewritesItsContracts)
{
    LoadedLeague f(4);
    const std::string before = ReadWholeFile(f.league.Path(".sal"));
    ModalScript script(CreateScript("fixture", Setup::kExistingPlayers));
    f.doc->OnCreateLeague();
    EXPECT_EQ(f.doc->GetLeagueName(), "fixture");
    EXPECT_EQ(CFileStream::LengthOf(f.league.Path(".sal")), 600000);
    EXPECT_NE(ReadWholeFile(f.league.Path(".sal")), before);
    EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL - fixture");
    EXPECT_FALSE(f.doc->m_bNoLeague);
}

// A contract file left under the new league's name belongs to players the draft has
// renumbered: the drafted league's contracts replace it, each at its player's id.
TEST_F(CreateLeagueTest, ADraftedLeagueDoesNotKeepAnOldContractFileOfItsName)
{
    for (int style : {Setup::kDraftLeague, Setup::kFictionalDraft}) {
        SCOPED_TRACE(style);
        LoadedLeague f(4);
        f.doc->SetView(f.view.get());
        const std::string stale = LeagueFilePath(f.league.Folder(), "fresh", ".sal");
        std::filesystem::copy_file(f.league.Path(".sal"), stale);
        {
            ModalScript script(CreateScript("fresh", style));
            f.doc->OnCreateLeague();
        }
        CKorDoc& doc = *f.doc;
        ASSERT_EQ(doc.GetLeagueName(), "fresh");
        const std::string sal = ReadWholeFile(stale);
        for (int k = 1; k <= kLastRostered; ++k) {
            const CPlayer& p = doc.m_League.players[k];
            if (p.fullName.empty())
                continue;
            EXPECT_EQ(TextAt(sal, 2001 + 500 * static_cast<size_t>(p.id), 16), p.fullName) << k;
            EXPECT_GT(p.SalaryOfYear(p.contractYear), 0) << p.fullName;
            EXPECT_FALSE(p.contractEnds && p.contractYears == 0) << p.fullName;
        }
    }
}

// Leaving Setup League with a team out of the divisions makes no league: nothing of the typed
// one is written, and the open league stays open, as it was and playable.
TEST_F(CreateLeagueTest, LeavingWithATeamOutOfTheDivisionsKeepsTheOpenLeague)
{
    DemoFolder demo;
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    doc->m_pPlayButton = new CIconButton;
    doc->m_pAutoPlayButton = new CIconButton;
    doc->m_pPlayButton->SetWindowText("Play");
    doc->m_nPlayByPlaySpeed = 100;
    doc->m_strDataFolder = demo.Folder();
    doc->SetLeagueName("demo");
    ASSERT_TRUE(doc->LoadOpenLeague());
    doc->SetView(view.get());
    frame.SetWindowText(CKorApp::MainTitle(*doc));
    const auto before = Snapshot(demo.Folder());

    // Setup League as the person does; the options a league of computer teams offers declined.
    int setups = 0;
    ModalScript script([&](fw::Dialog& d) {
        auto* dialog = dynamic_cast<CSetupLeagueDlg*>(&d);
        if (!dialog)
            return int(fw::IDCANCEL);
        CSetupLeagueDlg& setup = *dialog;
        ++setups;
        EXPECT_TRUE(setup.Create());
        setup.SetDlgItemText(CSetupLeagueDlg::kLeagueName, "Nine Draft");
        for (int i = 0; i < 19; ++i) {
            setup.m_listTeams.UserSelect(0);
            setup.PressButton(CSetupLeagueDlg::kDeleteFromLeague);
        }
        EXPECT_EQ(setup.m_listTeams.GetCount(), 9);
        fw::ListBox* lists[] = {&setup.m_listDivision1, &setup.m_listDivision2, &setup.m_listDivision3,
                                &setup.m_listDivision4};
        for (fw::ListBox* list : lists)
            if (list->GetCount() > 0) {
                list->UserDoubleClick(0);
                break;
            }
        setup.CheckRadioButton(CSetupLeagueDlg::kExistingPlayers, CSetupLeagueDlg::kFictionalDraft, CSetupLeagueDlg::kDraftLeague);
        setup.PressButton(CSetupLeagueDlg::kDraftLeague);
        setup.PressButton(fw::IDOK);
        const int result = setup.GetResult();
        setup.DestroyWindow();
        return result;
    });
    prompt.Answer(IdYes);
    doc->OnCreateLeague();

    EXPECT_EQ(setups, 1);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{"All teams have not been assigned to divisions.\n Do you still "
                                                     "want to exit?"});
    EXPECT_TRUE(Snapshot(demo.Folder()) == before);
    EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL - demo");
    EXPECT_EQ(doc->GetLeagueName(), "demo");
    // The demo comes without a schedule: given a day of games, it opens again and plays them.
    std::vector<int> codes(kScheduleMonths * kScheduleDays * kScheduleSlots, 0);
    for (int slot = 0; slot < 14; ++slot)
        codes[slot] = (2 * slot + 1) * 100 + 2 * slot + 2;
    WriteCommittedSchedule(demo.Path(".sch"), codes.data());
    ASSERT_TRUE(doc->LoadOpenLeague());
    EXPECT_TRUE(prompt.texts.size() == 1);
    ExpectPlayable(*doc, *view, "demo", 28);
}

// A league whose load fails at the end of Game/Create/Draft (here: no name lists to make its
// careers from) goes whole, under a new name and over the open league's own; the open league is
// open again as its last save left it, and playable.
TEST_F(CreateLeagueTest, ACreationThatFailsLeavesNoFileAndTheOpenLeagueOpen)
{
    for (const char* name : {"fresh", "fixture"}) {
        SCOPED_TRACE(name);
        LoadedLeague f(4, "fixture", 2);
        f.doc->SetView(f.view.get());
        for (const char* list : {"fnames.txt", "lnames.txt"})
            std::filesystem::remove(f.league.Folder() + list);
        frame.SetWindowText(CKorApp::MainTitle(*f.doc));
        // As its last save left it, which the command's save of it before the switch repeats.
        f.doc->SaveLeague();
        const auto before = Snapshot(f.league.Folder());
        {
            ModalScript script(CreateScript(name, CSetupLeagueDlg::kExistingPlayers));
            f.doc->OnCreateLeague();
        }
        EXPECT_TRUE(std::any_of(prompt.texts.begin(), prompt.texts.end(), [](const std::string& text) {
            return text.find("the name lists fnames.txt and lnames.txt must be in") != std::string::npos;
        }));
        const auto after = Snapshot(f.league.Folder());
        for (const auto& [file, bytes] : after)
            if (!before.count(file) || before.at(file) != bytes)
                ADD_FAILURE() << file << " changed or came";
        for (const auto& [file, bytes] : before)
            if (!after.count(file))
                ADD_FAILURE() << file << " went";
        EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL - fixture");
        ExpectPlayable(*f.doc, *f.view, "fixture", 4);
        prompt.texts.clear();
    }
}

// A commit over the open league's own name that fails on the way (a full disk) leaves what it
// wrote in the open league's step. Whether the person then makes a new league under another
// name or cancels, the open league's files are as its last save left them, not as the failed
// commit did; after a cancel it is still the league open.
TEST_F(CreateLeagueTest, AFailedCommitOverTheOpenLeagueIsTakenBack)
{
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "a new league next" : "cancelled");
        LoadedLeague f(4, "fixture", 2);
        f.doc->SetView(f.view.get());
        f.doc->SaveLeague();
        auto ownFiles = [&] {
            std::map<std::string, std::string> files;
            for (const auto& [file, bytes] : Snapshot(f.league.Folder()))
                if (file.rfind("fixture.", 0) == 0 && file != "fixture.lck")
                    files[file] = bytes;
            return files;
        };
        const auto before = ownFiles();
        int errors = 0;
        prompt.texts.clear();
        {
            ModalScript script([&](fw::Dialog& d) {
                auto* setup = dynamic_cast<CSetupLeagueDlg*>(&d);
                if (!setup)
                    return int(fw::IDCANCEL);
                EXPECT_TRUE(setup->Create());
                setup->m_listQualifiers.UserFocus();
                setup->m_listQualifiers.UserSelect(
                    setup->m_listQualifiers.FindStringExact(-1, "1 team per conference"));
                {
                    FileSizeLimit full(50000);
                    setup->PressButton(fw::IDOK);
                }
                EXPECT_EQ(setup->GetResult(), 0);
                for (const std::string& text : prompt.texts)
                    errors += text.rfind("A file error occurred", 0) == 0 ? 1 : 0;
                int result = fw::IDCANCEL;
                if (retry) {
                    setup->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "fresh");
                    setup->PressButton(fw::IDOK);
                    result = setup->GetResult();
                }
                setup->DestroyWindow();
                return result;
            });
            f.doc->OnCreateLeague();
        }
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(f.doc->GetLeagueName(), retry ? "fresh" : "fixture");
        EXPECT_FALSE(f.doc->m_bNoLeague);
        const auto after = ownFiles();
        for (const auto& [file, bytes] : after)
            if (!before.count(file) || before.at(file) != bytes)
                ADD_FAILURE() << file << " changed or came";
        for (const auto& [file, bytes] : before)
            if (!after.count(file))
                ADD_FAILURE() << file << " went";
        if (!retry)
            ExpectPlayable(*f.doc, *f.view, "fixture", 4);
    }
}

// The league open after Game/Create/Draft or Game > Open is in season.txt at once, as a speed
// chosen is: a start after a kill opens it, not the league open before.
TEST_F(CreateLeagueTest, TheLeagueOpenedIsRememberedAtOnce)
{
    LoadedLeague f(4, "fixture", 2);
    f.doc->SetView(f.view.get());
    const std::string path = f.league.Folder() + "season.txt";
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(path, {"", "fixture", 100}));
    // As the start that opened the fixture league from it left the document.
    f.doc->m_strSeasonFilePath = path;
    f.doc->m_seasonFileSeen = f.doc->m_seasonFileRead = CKorDoc::ReadSeasonFile(path);
    const struct {
        const char* what;
        std::function<void()> command;
        const char* remembered;
    } steps[] = {
        {"Game/Create/Draft",
         [&] {
             ModalScript script(CreateScript("career", Setup::kExistingPlayers));
             f.doc->OnCreateLeague();
         },
         "career"},
        {"Game > Open",
         [&] {
             fw::SetFileDialogScript([&](bool, const std::string&) { return f.league.Path(".lge"); });
             ModalScript decline([](fw::Dialog&) { return int(fw::IDCANCEL); });
             f.view->OnOpenLeague();
             fw::SetFileDialogScript(nullptr);
         },
         "fixture"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.command();
        ASSERT_EQ(f.doc->GetLeagueName(), step.remembered);
        const CKorDoc::SeasonFileRecord r = CKorDoc::ReadSeasonFile(path);
        EXPECT_EQ(r.leagueName, step.remembered);
        EXPECT_EQ(r.dataFolder, "");
        EXPECT_EQ(r.speed, 100);
        EXPECT_EQ(ReadWholeFile(path).size(), 131u);
    }
}

// A program killed inside the creation of a new league leaves the league's header, which
// Game > Open offers. Opening it takes the creation back and says so; nothing of the league is
// left and nothing is made under its name, and the league that was open stays open. A later
// load of the name (as a start with it in season.txt makes) finds no league, and the next load
// takes what that one made for a new league again, not for one set up that lost its header.
TEST_F(CreateLeagueTest, ALeagueKilledWhileCreatedIsTakenBackAndNeverRefused)
{
    LoadedLeague f(4, "fixture", 2);
    f.doc->SetView(f.view.get());
    f.doc->CloseLeague();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Killed at the League Draft: Setup League's OK has written the new league.
        ModalScript script([](fw::Dialog& d) {
            if (dynamic_cast<CLeagueDraftDlg*>(&d))
                ::raise(SIGKILL);
            return CreateScript("career", Setup::kDraftLeague)(d);
        });
        if (f.league.LoadInto(*f.doc))
            f.doc->OnCreateLeague();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::string career = f.league.Folder() + "career";
    ASSERT_TRUE(CFileStream::Exists(career + ".lge"));

    ASSERT_TRUE(f.league.LoadInto(*f.doc));
    prompt.texts.clear();
    {
        fw::SetFileDialogScript([&](bool, const std::string&) { return career + ".lge"; });
        ModalScript decline([](fw::Dialog&) { return int(fw::IDCANCEL); });
        f.view->OnOpenLeague();
        fw::SetFileDialogScript(nullptr);
    }
    ASSERT_EQ(prompt.texts.size(), 1u) << prompt.texts.back();
    EXPECT_EQ(prompt.texts[0], "The league career cannot be loaded: the program stopped while it was being created, "
                               "and its creation was taken back. Nothing of it is left.");
    for (const auto& e : std::filesystem::directory_iterator(f.league.Folder()))
        EXPECT_NE(e.path().filename().string().rfind("career.", 0), 0u) << e.path();
    ExpectPlayable(*f.doc, *f.view, "fixture", 4);

    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        prompt.texts.clear();
        auto doc = std::make_unique<CKorDoc>();
        doc->m_strDataFolder = f.league.Folder();
        doc->SetLeagueName("career");
        EXPECT_TRUE(doc->LoadOpenLeague());
        ASSERT_EQ(prompt.texts.size(), 1u) << prompt.texts.back();
        EXPECT_EQ(prompt.texts[0], "Go to League Edit to set up your new league");
        doc->SaveLeague();
    }
}

namespace {

// Set in a child only: the n-th call from now that changes a file (a write, a cut, a rename, a
// removal) kills the program before it is made.
int g_killAtFileCall = 0;
// The disk fills at the n-th such call from now (0: never): from then on no file may grow.
int g_fullAtFileCall = 0;
bool g_diskFull = false;
// While set, each such call in order: its kind ('w' a write or a cut, 'r' a rename, 'u' a
// removal) and the name of its file (a rename's new name).
std::vector<std::pair<char, std::string>>* g_fileCalls = nullptr;

// Every call that changes a file passes here first, its file given by a descriptor or a path.
void AtFileCall(char kind, int fd, const char* path)
{
    if (g_fileCalls) {
        char named[4096] = {};
        if (!path && ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), named, sizeof named - 1) > 0)
            path = named;
        g_fileCalls->emplace_back(kind, std::filesystem::path(path ? path : "").filename().string());
    }
    if (g_killAtFileCall > 0 && --g_killAtFileCall == 0)
        ::_exit(9);
    if (g_fullAtFileCall > 0 && --g_fullAtFileCall == 0)
        g_diskFull = true;
}

// Whether a write or a cut of fd that makes it reach `end` fails, as on a full disk.
bool RefusedByFullDisk(int fd, int64_t end)
{
    AtFileCall('w', fd, nullptr);
    struct stat st {};
    if (!g_diskFull || ::fstat(fd, &st) != 0 || end <= st.st_size)
        return false;
    errno = ENOSPC;
    return true;
}

}  // namespace

extern "C" ssize_t pwritev(int fd, const iovec* segments, int count, off_t at)
{
    int64_t size = 0;
    for (int i = 0; i < count; ++i)
        size += static_cast<int64_t>(segments[i].iov_len);
    if (RefusedByFullDisk(fd, at + size))
        return -1;
    return static_cast<ssize_t>(::syscall(SYS_pwritev, fd, segments, count, at, 0));
}
extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at)
{
    if (RefusedByFullDisk(fd, at + static_cast<int64_t>(size)))
        return -1;
    return static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, bytes, size, at));
}
extern "C" int ftruncate(int fd, off_t length)
{
    if (RefusedByFullDisk(fd, length))
        return -1;
    return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}
extern "C" int rename(const char* from, const char* to)
{
    AtFileCall('r', -1, to);
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}
extern "C" int unlink(const char* path)
{
    AtFileCall('u', -1, path);
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

namespace {

// Game/Create/Draft of the league "career" of the existing players beside the fixture league,
// in a child killed at the n-th file change of the command. False when it ended before.
bool KilledCreatingCareer(LoadedLeague& f, int n)
{
    f.doc->CloseLeague();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ModalScript script(CreateScript("career", Setup::kExistingPlayers));
        if (f.league.LoadInto(*f.doc)) {
            g_killAtFileCall = n;
            f.view->OnCmdMsg(fw::Notify{ID_GAME_CREATE_DRAFT});
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
}

void CreateCareer(LoadedLeague& f, ScriptedPrompt& prompt)
{
    prompt.texts.clear();
    ModalScript script(CreateScript("career", Setup::kExistingPlayers));
    f.view->OnCmdMsg(fw::Notify{ID_GAME_CREATE_DRAFT});
}

// Game/Create/Draft of "career" after a kill left what it left, every question answered Yes:
// nothing is refused, the league is made whole (its next load has nothing to take back) and
// open. Its files go after. `overwrites`: a league of the name stands, and the overwrite is
// asked once.
void ExpectCareerMadeAgain(LoadedLeague& f, ScriptedPrompt& prompt, bool overwrites = false)
{
    CreateCareer(f, prompt);
    for (const std::string& text : prompt.texts)
        EXPECT_EQ(text.find("cannot"), std::string::npos) << text;
    if (overwrites) {
        EXPECT_EQ(std::count(prompt.texts.begin(), prompt.texts.end(),
                             "The league career already exists. Are you sure you want to overwrite?  "),
                  1);
    }
    EXPECT_EQ(f.doc->GetLeagueName(), "career");
    EXPECT_FALSE(f.doc->m_bNoLeague);
    EXPECT_EQ(f.doc->m_nTeamCount, 4);
    f.doc->CloseLeague();
    prompt.texts.clear();
    auto next = std::make_unique<CKorDoc>();
    next->m_strDataFolder = f.league.Folder();
    next->SetLeagueName("career");
    EXPECT_TRUE(next->LoadOpenLeague());
    EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
    next->CloseLeague();
    for (const auto& [file, bytes] : Snapshot(f.league.Folder()))
        if (file.rfind("career.", 0) == 0)
            std::filesystem::remove(f.league.Folder() + file);
}

}  // namespace

// A program killed inside Setup League's OK before the new league's header took its place
// leaves the creation's journal and work files under a name no command offers (Game > Open and
// Game > Delete list headers). The next Game/Create/Draft under that name takes it back and makes
// the league whole; a journal it cannot take back is said so, naming only a way that exists.
TEST_F(CreateLeagueTest, ACreationKilledBeforeItsHeaderIsTakenBackByTheNextUnderItsName)
{
    LoadedLeague f(4, "fixture", 2);
    f.doc->SetView(f.view.get());
    const std::string career = f.league.Folder() + "career";
    auto careerFiles = [&] {
        std::map<std::string, std::string> files;
        for (const auto& [file, bytes] : Snapshot(f.league.Folder()))
            if (file.rfind("career.", 0) == 0 && file != "career.lck")
                files[file] = bytes;
        return files;
    };
    int journals = 0;  // kill points that left a journal
    bool damagedTried = false;
    for (int n = 1; KilledCreatingCareer(f, n) && !CFileStream::Exists(career + ".lge"); ++n) {
        SCOPED_TRACE(n);
        ASSERT_LT(n, 200) << "the header never took its place";
        ASSERT_TRUE(f.league.LoadInto(*f.doc));
        journals += CFileStream::Exists(career + ".und") || CFileStream::Exists(career + ".cmt") ? 1 : 0;
        if (!damagedTried && CFileStream::Exists(career + ".cmt")) {
            damagedTried = true;
            // A journal that cannot be trusted stays as it is, and the way named is one that exists.
            const std::string record = ReadWholeFile(career + ".cmt");
            std::string damaged = record;
            damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x40);
            WriteWholeFile(career + ".cmt", damaged);
            const auto before = careerFiles();
            CreateCareer(f, prompt);
            const std::string said = "The league career cannot be set up: ";
            const auto refusal = std::find_if(prompt.texts.begin(), prompt.texts.end(),
                                              [&](const std::string& text) { return text.rfind(said, 0) == 0; });
            ASSERT_NE(refusal, prompt.texts.end());
            EXPECT_NE(refusal->find("A new league can be set up under another name."), std::string::npos) << *refusal;
            EXPECT_EQ(refusal->find("Game > "), std::string::npos) << *refusal;
            EXPECT_TRUE(careerFiles() == before);
            EXPECT_EQ(f.doc->GetLeagueName(), "fixture");
            WriteWholeFile(career + ".cmt", record);
        }
        ExpectCareerMadeAgain(f, prompt);
    }
    EXPECT_GT(journals, 0);
    EXPECT_TRUE(damagedTried);
}

namespace {

// Four of Current Teams placed two and two in divisions 1 and 3, the others deleted, and the
// playoff rule of one team per conference: an arrangement OK takes.
void ArrangeFourTeams(Setup& setup)
{
    while (setup.m_listTeams.GetCount() > 4) {
        const int before = setup.m_listTeams.GetCount();
        setup.m_listTeams.UserSelect(4);
        setup.PressButton(Setup::kDeleteFromLeague);
        ASSERT_LT(setup.m_listTeams.GetCount(), before) << "Delete from League deleted no team";
    }
    for (int i = 0; i < 4; ++i) {
        setup.m_listTeams.UserSelect(i);
        (i < 2 ? setup.m_listDivision1 : setup.m_listDivision3).UserFocus();
    }
    setup.m_listQualifiers.UserFocus();
    setup.m_listQualifiers.UserSelect(setup.m_listQualifiers.FindStringExact(-1, "1 team per conference"));
}

}  // namespace

// With no league open because its load refused it, Setup League starts as for a new league:
// nothing of the refused league fills it (its rosters are not read, nor made when they are
// gone), none of its players reach the new league, and nothing is written under its name unless
// the person replaces it. A replacement is whole: the new league committed and open, no step
// left. A league whose journal no load could end (its commit record damaged beside an open
// step) is not replaced: its undo log and commit record stay as they were.
TEST_F(CreateLeagueTest, ARefusedLeagueIsWrittenOnlyWhenReplacedAndThenWhole)
{
    struct Case {
        const char* what;
        bool damagedRecord;  // else refused for a schedule cut short
        bool rostersGone;
        bool replace;  // the name typed again and the teams arranged, every question answered Yes
        int style;
        bool replaced;
        const char* said;  // among the messages
        const char* league = "fixture";
    };
    const Case cases[] = {
        {"OK as it opens, the overwrite declined", false, true, false, Setup::kExistingPlayers, false,
         "The league fixture already exists. Are you sure you want to overwrite?  "},
        {"replaced", false, false, true, Setup::kExistingPlayers, true,
         "Are you sure you want to save the league fixture?\n"},
        {"replaced by a Fictional Draft", false, false, true, Setup::kFictionalDraft, true,
         "No league is open to model fictional players on.\nThe new league has no players yet."},
        {"a damaged commit record", true, false, true, Setup::kExistingPlayers, false,
         "The league fixture cannot be set up: its undo log and commit record hold changes that no load has taken "
         "back or finished. Game > Open takes them back or says why it cannot; Game > Delete removes the league "
         "with them."},
        // Game > Delete refuses the default league.
        {"the default league's damaged commit record", true, false, true, Setup::kExistingPlayers, false,
         "The league demo cannot be set up: its undo log and commit record hold changes that no load has taken "
         "back or finished. Game > Open takes them back or says why it cannot; a new league can be set up under "
         "another name.",
         "demo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedLeague f(4, c.league);
        f.doc->SetView(f.view.get());
        {
            ModalScript decline([](fw::Dialog&) { return int(fw::IDCANCEL); });
            f.view->OnSimulateDay();
        }
        f.doc->SaveLeague();
        ASSERT_GT(PlayedGames(*f.doc), 0);
        if (c.damagedRecord) {
            CFileStream tra(f.league.Path(".tra"), CFileStream::ModeReadWrite);
            tra.Seek(10);
            tra.Write("x");
            tra.Close();
            f.doc->CloseLeague();
            std::string record = ReadWholeFile(f.league.Path(".cmt"));
            record[20] = static_cast<char>(record[20] ^ 0x40);
            WriteWholeFile(f.league.Path(".cmt"), record);
        } else {
            std::filesystem::resize_file(f.league.Path(".sch"), 32000);
        }
        if (c.rostersGone)
            std::filesystem::remove(f.league.Path(".dta"));
        ASSERT_FALSE(f.doc->LoadOpenLeague());
        ASSERT_TRUE(f.doc->m_bNoLeague);
        const std::string team = f.league.header.teams[0].name;
        const auto before = Snapshot(f.league.Folder());
        prompt.texts.clear();
        if (!c.replace)
            prompt.Answer(IdNo);
        {
            ModalScript script([&](fw::Dialog& d) {
                auto* setup = dynamic_cast<CSetupLeagueDlg*>(&d);
                if (!setup)
                    return int(fw::IDCANCEL);  // the options a new league of computer teams offers
                EXPECT_TRUE(setup->Create());
                EXPECT_LT(setup->m_listTeams.FindStringExact(-1, team), 0);
                if (c.replace) {
                    setup->SetDlgItemText(CSetupLeagueDlg::kLeagueName, c.league);
                    setup->CheckRadioButton(Setup::kExistingPlayers, Setup::kFictionalDraft, c.style);
                    setup->PressButton(c.style);
                    ArrangeFourTeams(*setup);
                }
                setup->PressButton(fw::IDOK);
                int result = setup->GetResult();
                if (result == 0) {
                    setup->PressButton(fw::IDCANCEL);
                    result = setup->GetResult();
                }
                setup->DestroyWindow();
                return result;
            });
            f.doc->OnCreateLeague();
        }
        EXPECT_TRUE(std::any_of(prompt.texts.begin(), prompt.texts.end(),
                                [&](const std::string& text) { return text.find(c.said) != std::string::npos; }));
        if (!c.replaced) {
            EXPECT_FALSE(CFileStream::Exists(f.league.Path(".lck")));
            EXPECT_TRUE(Snapshot(f.league.Folder()) == before);
            EXPECT_TRUE(f.doc->m_bNoLeague);
            EXPECT_EQ(frame.GetWindowText(), "CORVANE BASKETBALL - no league open");
            continue;
        }
        EXPECT_FALSE(f.doc->m_bNoLeague);
        EXPECT_EQ(f.doc->GetLeagueName(), "fixture");
        EXPECT_EQ(f.doc->m_nTeamCount, 4);
        EXPECT_EQ(PlayedGames(*f.doc), 0);
        EXPECT_EQ(NamesOf(f.doc->m_League), std::multiset<std::string>{});
        EXPECT_FALSE(CFileStream::Exists(f.league.Path(".und")));
        EXPECT_FALSE(CFileStream::Exists(f.league.Path(".cmt")));
        // The next start opens it as it was made, with nothing to take back.
        f.doc->CloseLeague();
        prompt.texts.clear();
        auto next = std::make_unique<CKorDoc>();
        EXPECT_TRUE(f.league.LoadInto(*next));
        EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
        EXPECT_EQ(next->m_nTeamCount, 4);
    }
}

// An OK of Setup League that fails on the way (a full disk) takes back at once what it wrote
// of the new league: while the dialog stays open no file of that name is left, nor a step a
// later load would meet, and Cancel leaves the folder as it was.
TEST_F(CreateLeagueTest, AFailedSetupLeagueTakesBackWhatItWroteAtOnce)
{
    LoadedLeague f(4, "fixture", 2);
    f.doc->SetView(f.view.get());
    f.doc->SaveLeague();
    const auto before = Snapshot(f.league.Folder());
    std::vector<std::string> left;
    {
        ModalScript script([&](fw::Dialog& d) {
            auto* setup = dynamic_cast<CSetupLeagueDlg*>(&d);
            if (!setup)
                return int(fw::IDCANCEL);
            EXPECT_TRUE(setup->Create());
            setup->SetDlgItemText(CSetupLeagueDlg::kLeagueName, "fresh");
            setup->m_listQualifiers.UserFocus();
            setup->m_listQualifiers.UserSelect(setup->m_listQualifiers.FindStringExact(-1, "1 team per conference"));
            {
                FileSizeLimit full(80000);  // the schedule is written, the logs are not
                setup->PressButton(fw::IDOK);
            }
            EXPECT_EQ(setup->GetResult(), 0);
            for (const auto& [file, bytes] : Snapshot(f.league.Folder()))
                if (file.rfind("fresh.", 0) == 0)
                    left.push_back(file);
            setup->PressButton(fw::IDCANCEL);
            const int result = setup->GetResult();
            setup->DestroyWindow();
            return result;
        });
        f.doc->OnCreateLeague();
    }
    EXPECT_EQ(left, std::vector<std::string>{});
    EXPECT_TRUE(std::any_of(prompt.texts.begin(), prompt.texts.end(),
                            [](const std::string& text) { return text.rfind("A file error occurred", 0) == 0; }));
    EXPECT_TRUE(Snapshot(f.league.Folder()) == before);
    ExpectPlayable(*f.doc, *f.view, "fixture", 4);
}

namespace {

// The disk fills at the n-th file call from now (0: never) and has room again when this goes.
class DiskFilling {
public:
    explicit DiskFilling(int n) { g_fullAtFileCall = n; }
    ~DiskFilling()
    {
        g_fullAtFileCall = 0;
        g_diskFull = false;
    }
    DiskFilling(const DiskFilling&) = delete;
    DiskFilling& operator=(const DiskFilling&) = delete;
    bool Filled() const { return g_diskFull; }
};

// The file calls of Game/Create/Draft of the league "career" in the style of the button, from
// the fixture league, run to its end.
std::vector<std::pair<char, std::string>> FileCallsOfCreatingCareer(int style)
{
    LoadedLeague f(4, "fixture", 2);
    f.doc->SetView(f.view.get());
    std::vector<std::pair<char, std::string>> calls;
    g_fileCalls = &calls;
    {
        ModalScript script(CreateScript("career", style));
        f.view->OnCmdMsg(fw::Notify{ID_GAME_CREATE_DRAFT});
    }
    g_fileCalls = nullptr;
    EXPECT_EQ(f.doc->GetLeagueName(), "career");
    return calls;
}

class CreateLeagueOnFullDiskTest : public CreateLeagueTest {};
class CreateLeagueKilledTest : public CreateLeagueTest {};

}  // namespace

// A full disk that stops Game/Create/Draft anywhere (Setup League's OK, the save of the league
// left, the League Draft's save, the new league's contracts, its load, its commit) is told in one
// box. The league that was open is open again as it was, with no options offer nobody asked for,
// and nothing of the new league is left; once there is room, the same creation makes the league.
TEST_F(CreateLeagueOnFullDiskTest, ACreationStoppedAnywhereIsToldOnceAndLeavesTheOpenLeagueAsItWas)
{
    // The disk fills at the first write of each file a whole creation writes (each new file of
    // it by its own work name).
    std::vector<int> moments;
    const auto calls = FileCallsOfCreatingCareer(Setup::kDraftLeague);
    for (auto c = calls.begin(); c != calls.end(); ++c)
        if (c->first == 'w' && std::find(calls.begin(), c, *c) == c)
            moments.push_back(static_cast<int>(c - calls.begin()) + 1);
    int stopped = 0;
    for (const int n : moments) {
        SCOPED_TRACE("the disk fills at file call " + std::to_string(n));
        LoadedLeague f(4, "fixture", 2);
        f.doc->SetView(f.view.get());
        // As its last save left it, which the command's save of it before the switch repeats.
        f.doc->SaveLeague();
        f.doc->m_bGameOptionsShown = true;  // offered at the start
        auto files = [&](const std::string& league) {
            std::map<std::string, std::string> files;
            for (const auto& [file, bytes] : Snapshot(f.league.Folder()))
                if (file.rfind(league + ".", 0) == 0 && file != league + ".lck")
                    files[file] = bytes;
            return files;
        };
        const auto before = files("fixture");
        prompt.texts.clear();
        int options = 0;
        {
            const DiskFilling disk(n);
            ModalScript script(CreateScript("career", Setup::kDraftLeague, nullptr, true, &options));
            f.view->OnCmdMsg(fw::Notify{ID_GAME_CREATE_DRAFT});
            ASSERT_TRUE(disk.Filled());
        }
        // Filled after the creation's last write: the league was made.
        if (f.doc->GetLeagueName() == "career")
            break;
        ++stopped;
        EXPECT_EQ(std::count_if(prompt.texts.begin(), prompt.texts.end(),
                                [](const std::string& text) { return text.rfind("A file error occurred", 0) == 0; }),
                  1)
            << ::testing::PrintToString(prompt.texts);
        EXPECT_EQ(options, 0);
        EXPECT_EQ(f.doc->GetLeagueName(), "fixture");
        EXPECT_FALSE(f.doc->m_bNoLeague);
        EXPECT_TRUE(files("fixture") == before);
        EXPECT_TRUE(files("career").empty());

        prompt.texts.clear();
        {
            ModalScript script(CreateScript("career", Setup::kDraftLeague));
            f.view->OnCmdMsg(fw::Notify{ID_GAME_CREATE_DRAFT});
        }
        for (const std::string& text : prompt.texts)
            EXPECT_EQ(text.find("A file error"), std::string::npos) << text;
        EXPECT_EQ(f.doc->GetLeagueName(), "career");
        EXPECT_FALSE(f.doc->m_bNoLeague);
        EXPECT_EQ(f.doc->m_nTeamCount, 4);
    }
    EXPECT_GT(stopped, 20);
}

// A disk that refuses every change from a call of the save of the league left on (a full disk
// that refuses renames too): the creation goes back, and where the league that was open cannot
// be opened again, the one box of the press tells the failure and that the league is closed.
// Once there is room, its next load opens it as its last save left it.
TEST_F(CreateLeagueOnFullDiskTest, ALeagueThatCannotBeOpenedAgainIsToldClosedInTheCreationsOneBox)
{
    // The creation; what it returns is the calls of Setup League's OK: the save of the league
    // left follows.
    const auto create = [](LoadedLeague& f, FileFaults::Mode mode, long n) {
        long setupCalls = 0;
        FileFaults faults(mode, n);
        auto setup = CreateScript("career", Setup::kExistingPlayers);
        ModalScript script([&](fw::Dialog& d) {
            const int result = setup(d);
            setupCalls = faults.Calls();
            return result;
        });
        f.view->OnCmdMsg(fw::Notify{ID_GAME_CREATE_DRAFT});
        return setupCalls;
    };
    const auto files = [](const std::string& folder) {
        auto files = Snapshot(folder);
        std::erase_if(files, [](const auto& file) { return file.first.rfind("fixture.", 0) != 0; });
        files.erase("fixture.lck");
        return files;
    };
    long setupCalls = 0;
    {
        LoadedLeague f(4, "fixture", 2);
        f.doc->SaveLeague();
        setupCalls = create(f, FileFaults::Mode::Count, 0);
    }
    // From the save's first call, every third, until the league is left open again after the
    // calls that close it.
    long closed = 0;
    for (long n = setupCalls + 1; n < setupCalls + 90; n += 3) {
        SCOPED_TRACE("every change refused from the call " + std::to_string(n));
        LoadedLeague f(4, "fixture", 2);
        f.doc->SetView(f.view.get());
        f.doc->SaveLeague();
        const auto before = files(f.league.Folder());
        prompt.texts.clear();
        prompt.icons.clear();
        create(f, FileFaults::Mode::FromThen, n);
        std::vector<std::string> boxes;
        for (size_t i = 0; i < prompt.texts.size(); ++i)
            if (prompt.icons[i] == MbIconStop)
                boxes.push_back(prompt.texts[i]);
        ASSERT_EQ(boxes.size(), 1U) << ::testing::PrintToString(prompt.texts);
        const bool isClosed = f.doc->m_bNoLeague;
        EXPECT_EQ(boxes[0].find("fixture could not be read again: it is closed, and its next load") !=
                      std::string::npos,
                  isClosed)
            << boxes[0];
        f.doc->CloseLeague();
        EXPECT_TRUE(f.league.LoadInto(*f.doc));
        f.doc->CloseLeague();
        EXPECT_TRUE(files(f.league.Folder()) == before);
        if (isClosed)
            ++closed;
        else if (closed > 0)
            break;
    }
    EXPECT_GT(closed, 1);
}

// A program killed anywhere in Game/Create/Draft after the new league's header took its place
// (Setup League's OK, the save of the league left, the new league's contracts, its load, its
// commit) leaves a header that Game > Open offers, and a journal of a step that made it. The next
// Game/Create/Draft under that name is not refused: it takes back the creation that never
// finished (or finishes its commit and replaces the league it made) and makes the league whole.
TEST_F(CreateLeagueKilledTest, ACreationKilledAfterItsHeaderIsTakenBackByTheNextUnderItsName)
{
    const auto calls = FileCallsOfCreatingCareer(Setup::kExistingPlayers);
    const auto header = std::find(calls.begin(), calls.end(), std::pair<char, std::string>('r', "career.lge"));
    const auto record = std::find(header, calls.end(), std::pair<char, std::string>('r', "career.cmt"));
    ASSERT_NE(record, calls.end());
    // Killed before a dozen of the calls from the header's to the commit's record, spread over
    // them, and before each call from the record's write to the command's end.
    const int first = static_cast<int>(header - calls.begin()) + 2;
    const int commit = static_cast<int>(record - calls.begin());
    std::vector<int> kills;
    for (int n = first; n < commit; n += std::max(1, (commit - first) / 12))
        kills.push_back(n);
    for (int n = commit; n <= static_cast<int>(calls.size()); ++n)
        kills.push_back(n);
    LoadedLeague f(4, "fixture", 2);
    f.doc->SetView(f.view.get());
    for (const int n : kills) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(KilledCreatingCareer(f, n));
        ASSERT_TRUE(CFileStream::Exists(f.league.Folder() + "career.lge"));
        ASSERT_TRUE(f.league.LoadInto(*f.doc));
        ExpectCareerMadeAgain(f, prompt);
    }
}

// A program killed in Game/Create/Draft over a league that stands under the name (the overwrite
// agreed to), anywhere from the step's first change to just before its commit, leaves a step
// that found the header there, marked a creation's. The next Game/Create/Draft under the name
// takes it back, asks the overwrite again and makes the league whole; Game > Open of the name
// instead takes it back and opens the league that stood, whole. A step of the league's own that
// a killed program left is refused as ever, and its load takes it back.
TEST_F(CreateLeagueKilledTest, ACreationKilledOverALeagueIsTakenBackByTheNextUnderItsName)
{
    LoadedLeague f(4, "fixture", 2);
    f.doc->SetView(f.view.get());
    const std::string folder = f.league.Folder();
    const auto careerFiles = [&] {
        std::map<std::string, std::string> files;
        for (const auto& [file, bytes] : Snapshot(folder))
            if (file.rfind("career.", 0) == 0 && file != "career.lck")
                files[file] = bytes;
        return files;
    };
    CreateCareer(f, prompt);
    ASSERT_EQ(f.doc->GetLeagueName(), "career");
    ASSERT_TRUE(f.league.LoadInto(*f.doc));
    const auto stood = careerFiles();
    const auto putBack = [&] {
        for (const auto& [file, bytes] : careerFiles())
            std::filesystem::remove(folder + file);
        for (const auto& [file, bytes] : stood)
            WriteWholeFile(folder + file, bytes);
    };
    // Game > Open of the name opens the league that stood, whole; then the fixture is open again.
    const auto expectStoodOpened = [&] {
        prompt.texts.clear();
        {
            fw::SetFileDialogScript([&](bool, const std::string&) { return folder + "career.lge"; });
            ModalScript decline([](fw::Dialog&) { return int(fw::IDCANCEL); });
            f.view->OnOpenLeague();
            fw::SetFileDialogScript(nullptr);
        }
        for (const std::string& text : prompt.texts)
            EXPECT_EQ(text.find("cannot"), std::string::npos) << text;
        EXPECT_EQ(f.doc->GetLeagueName(), "career");
        EXPECT_FALSE(f.doc->m_bNoLeague);
        EXPECT_TRUE(careerFiles() == stood);
        ASSERT_TRUE(f.league.LoadInto(*f.doc));
    };

    std::vector<std::pair<char, std::string>> calls;
    g_fileCalls = &calls;
    CreateCareer(f, prompt);
    g_fileCalls = nullptr;
    ASSERT_EQ(f.doc->GetLeagueName(), "career");
    ASSERT_TRUE(f.league.LoadInto(*f.doc));
    // Killed after the command's first call (the step's log begun), before calls spread from
    // there to the commit's record, and before that record's rename.
    ASSERT_EQ(calls.front().second, "career.und");
    const auto record = std::find(calls.rbegin(), calls.rend(), std::pair<char, std::string>('r', "career.cmt"));
    ASSERT_NE(record, calls.rend());
    const int commit = static_cast<int>(calls.rend() - record);
    std::vector<int> kills;
    for (int n = 2; n < commit; n += (commit - 2) / 5)
        kills.push_back(n);
    kills.push_back(commit);
    int marked = 0;  // kill points that left the step's mark beside the header
    for (const int n : kills) {
        for (const bool open : {true, false}) {
            SCOPED_TRACE(std::to_string(n) + (open ? ", Game > Open" : ", Game/Create/Draft"));
            putBack();
            ASSERT_TRUE(KilledCreatingCareer(f, n));
            ASSERT_TRUE(f.league.LoadInto(*f.doc));
            ASSERT_TRUE(CFileStream::Exists(folder + "career.lge"));
            marked += CFileStream::Exists(folder + "career.cmt") ? 1 : 0;
            if (open)
                expectStoodOpened();
            else
                ExpectCareerMadeAgain(f, prompt, true);
        }
    }
    EXPECT_GE(marked, 8);

    SCOPED_TRACE("a step of the league's own");
    putBack();
    f.doc->CloseLeague();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        f.doc->SetLeagueName("career");
        if (f.doc->LoadOpenLeague()) {
            CFileStream sch(folder + "career.sch", CFileStream::ModeReadWrite);
            sch.Write("X");
            sch.Close();
        }
        ::_exit(9);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << status;
    ASSERT_TRUE(f.league.LoadInto(*f.doc));
    const auto left = careerFiles();
    ASSERT_TRUE(left.count("career.und") && left.count("career.cmt"));
    CreateCareer(f, prompt);
    EXPECT_TRUE(std::any_of(prompt.texts.begin(), prompt.texts.end(), [](const std::string& text) {
        return text.rfind("The league career cannot be set up: its undo log and commit record hold changes that no "
                          "load has taken back or finished.",
                          0) == 0;
    })) << ::testing::PrintToString(prompt.texts);
    EXPECT_TRUE(careerFiles() == left);
    EXPECT_EQ(f.doc->GetLeagueName(), "fixture");
    expectStoodOpened();
}
