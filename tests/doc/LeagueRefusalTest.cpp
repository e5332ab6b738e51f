// A league whose files give values out of range, or that cannot be played, is refused at load
// with one message naming the file; none of its files changes, and no league is left open.
#include "doc/KorDoc.h"

#include "files/BlankSizes.h"
#include "files/CampFile.h"
#include "files/LeagueHeader.h"
#include "files/ScheduleFile.h"
#include "platform/FileStream.h"
#include "platform/LeagueHold.h"
#include "support/LeagueFixture.h"
#include "support/OtherProgram.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::map<std::string, std::string> SnapshotOf(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        files[e.path().filename().string()] =
            e.is_regular_file() ? ReadWholeFile(e.path().string()) : std::string("<folder>");
    return files;
}

// Team 1, place 1 of the roster file: the line's offset.
constexpr size_t kFirstLine = 32;

void Patch(const std::string& path, size_t offset, const std::string& bytes)
{
    std::string file = ReadWholeFile(path);
    file.replace(offset, bytes.size(), bytes);
    WriteWholeFile(path, file);
}

}  // namespace

TEST(LeagueRefusal, OutOfRangeValuesAndUnplayableLeaguesAreRefusedWithFilesUntouched)
{
    const struct {
        const char* what;
        std::function<void(LeagueFixture&)> damage;
        const char* file;
        const char* says;
    } cases[] = {
        {"player id past the career file",
         [](LeagueFixture& f) { Patch(f.Path(".dta"), kFirstLine + 20, "40000    "); }, ".dta", "player id 40000"},
        {"player id of terabytes", [](LeagueFixture& f) { Patch(f.Path(".dta"), kFirstLine + 20, "999999999"); },
         ".dta", "player id 999999999"},
        {"no teams", [](LeagueFixture& f) { Patch(f.Path(".lge"), kHeaderTeamCount, "0 "); }, ".lge", "names no teams"},
        {"a team of three",
         [](LeagueFixture& f) {
             for (int place = 4; place <= 14; ++place)
                 f.Player(2, place) = CPlayer();
             f.File().WriteRosters(f.Path(".dta"));
         },
         ".dta", "team 2 (Bramley) 3 players"},
        {"a team against itself", [](LeagueFixture& f) { f.Game(0, 0, 0, 3, 3); }, ".sch", "team 3 against itself"},
        {"a team twice on a day",
         [](LeagueFixture& f) {
             f.Game(0, 0, 0, 1, 2);
             f.Game(0, 0, 1, 3, 1);
         },
         ".sch", "team 1 plays twice that day"},
        {"a team beyond the count", [](LeagueFixture& f) { f.Game(1, 4, 2, 2, 9); }, ".sch",
         "month 2, day 5, game 3: team 2 against team 9, but the league has 4 teams"},
        {"a playoff game beyond the count",
         [](LeagueFixture& f) {
             CPlayoffHeader header;
             header.started = true;
             header.round = header.rounds = 1;
             CPlayoffCell cell;
             cell.visitor = 9;
             cell.home = 1;
             f.schedule.resize(kPlayoffGridOffset + kPlayoffRounds * kPlayoffRoundSize, ' ');
             f.schedule.replace(kPlayoffFlagOffset, 46, EncodePlayoffHeader(header));
             f.schedule.replace(PlayoffCellOffset(0, 2), kPlayoffCellSize, EncodePlayoffCell(cell));
         },
         ".sch", "playoff round 1, game 1, series 3: team 9 against team 1, but the league has 4 teams"},
        {"bytes that are no game", [](LeagueFixture& f) { f.schedule.replace(10, 4, "\xff\xff\xff\xff"); }, ".sch",
         "month 1, day 1, game 2: not a game"},
        {"schedule cut short", [](LeagueFixture& f) { f.schedule.resize(32000); }, ".sch", "is cut short"},
        {"statistics cut by one byte",
         [](LeagueFixture& f) {
             const std::string sta = ReadWholeFile(f.Path(".sta"));
             WriteWholeFile(f.Path(".sta"), sta.substr(0, 288000 - 1));
         },
         ".sta", "is cut short"},
        {"statistics of a played league missing", [](LeagueFixture& f) { std::filesystem::remove(f.Path(".sta")); },
         ".sta", "is missing, but the league has played"},
        {"careers of a played league missing", [](LeagueFixture& f) { std::filesystem::remove(f.Path(".car")); },
         ".car", "is missing, but the league has played"},
        {"contracts of a played league missing", [](LeagueFixture& f) { std::filesystem::remove(f.Path(".sal")); },
         ".sal", "is missing, but the league has played"},
        {"an empty career file", [](LeagueFixture& f) { WriteWholeFile(f.Path(".car"), ""); }, ".car",
         "is cut short"},
        {"a career file cut before its players' records",
         [](LeagueFixture& f) {
             std::string car = ReadWholeFile(f.Path(".car"));
             car.replace(0, 5, "480  ");
             WriteWholeFile(f.Path(".car"), car.substr(0, 400 * 2500));
         },
         ".car", "is cut short"},
        {"a folder in place of a file",
         [](LeagueFixture& f) {
             std::filesystem::remove(f.Path(".frn"));
             std::filesystem::create_directory(f.Path(".frn"));
         },
         ".frn", "is not a file"},
    };
    for (const auto& c : cases) {
        LeagueFixture f(4);
        f.RoundRobin(1, 1);
        bool scheduleDamage = std::string(c.file) == ".sch";
        if (scheduleDamage)
            c.damage(f);
        f.WriteAll();
        if (!scheduleDamage)
            c.damage(f);
        const auto before = SnapshotOf(f.Folder());

        auto doc = std::make_unique<CKorDoc>();
        ScriptedPrompt prompt;
        EXPECT_FALSE(f.LoadInto(*doc)) << c.what;
        ASSERT_EQ(prompt.texts.size(), 1u) << c.what;
        EXPECT_NE(prompt.texts[0].find("The league fixture cannot be loaded."), std::string::npos) << prompt.texts[0];
        EXPECT_NE(prompt.texts[0].find(f.Path(c.file)), std::string::npos) << prompt.texts[0];
        EXPECT_NE(prompt.texts[0].find(c.says), std::string::npos) << prompt.texts[0];
        EXPECT_EQ(doc->m_nTeamCount, 0) << c.what;
        EXPECT_TRUE(doc->m_bNoLeague) << c.what;

        // Nothing is left to play or to save: the exit's save leaves the files alone.
        doc->SaveLeague();
        EXPECT_EQ(SnapshotOf(f.Folder()), before) << c.what;
    }
}

// An off-season under way works from files its stages make and use up: without them a later
// stage could not end. A league missing one its stage needs is refused by the file's name, at
// every stage, and loads whole with them all.
TEST(LeagueRefusal, EveryOffseasonStageIsRefusedWithoutAFileItNeeds)
{
    using enum OffseasonStage;
    const struct {
        OffseasonStage stage;
        std::vector<std::string> needs;
    } stages[] = {
        {Begun, {".roo", ".avg"}},          {StaffsHired, {".roo", ".avg"}},    {TradingHeld, {".roo", ".avg"}},
        {DraftHeld, {".cam", ".avg"}},      {FreeAgencyOver, {".cam", ".avg"}}, {PricesSet, {".cam", ".avg"}},
        {ProposalsMade, {".cam", ".avg"}},
    };
    for (const auto& s : stages) {
        for (size_t missing = 0; missing <= s.needs.size(); ++missing) {
            const std::string gone = missing < s.needs.size() ? s.needs[missing] : std::string();
            SCOPED_TRACE(std::to_string(static_cast<int>(s.stage)) + " without " + (gone.empty() ? "nothing" : gone));
            LeagueFixture f(4);
            f.RoundRobin(1, 1);
            f.WriteAll();
            f.File().WriteOffseasonStage(f.Path(".fro"), s.stage);
            for (const std::string& ext : s.needs) {
                if (ext == gone)
                    continue;
                if (ext == ".cam")
                    CreateBlankCampFile(f.Path(ext));
                else
                    CLeagueFile::CreateBlankFile(f.Path(ext), ext == ".roo" ? blank_size::kDraftPool
                                                                            : blank_size::kAverages);
            }
            const auto before = SnapshotOf(f.Folder());
            auto doc = std::make_unique<CKorDoc>();
            ScriptedPrompt prompt;
            if (gone.empty()) {
                EXPECT_TRUE(f.LoadInto(*doc));
                EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
                EXPECT_EQ(doc->m_stage, s.stage);
                continue;
            }
            EXPECT_FALSE(f.LoadInto(*doc));
            ASSERT_EQ(prompt.texts.size(), 1u);
            EXPECT_NE(prompt.texts[0].find(f.Path(gone) + "\nis missing, but the off-season under way needs it"),
                      std::string::npos)
                << prompt.texts[0];
            EXPECT_TRUE(doc->m_bNoLeague);
            EXPECT_EQ(SnapshotOf(f.Folder()), before);
        }
    }
}

TEST(LeagueRefusal, ALockedFileIsRefusedAndARefusalLeavesNoLeagueOpen)
{
    LeagueFixture first(4, "first");
    first.RoundRobin(1);
    first.WriteAll();
    LeagueFixture locked(6, "locked");
    locked.RoundRobin(1);
    locked.WriteAll();

    auto doc = std::make_unique<CKorDoc>();
    ScriptedPrompt prompt;
    ASSERT_TRUE(first.LoadInto(*doc));
    const auto before = SnapshotOf(locked.Folder());
    {
        CFileStream holder(locked.Path(".sta"), CFileStream::ModeRead);  // another program has it open
        EXPECT_FALSE(locked.LoadInto(*doc));
    }
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find(locked.Path(".sta") + "\ncannot be opened (the file is in use)"), std::string::npos)
        << prompt.texts[0];
    EXPECT_EQ(SnapshotOf(locked.Folder()), before);
    // Neither league is open: nothing of either is held, and nothing a save or a command could
    // write is left (Game > Open loads the league it had again).
    EXPECT_TRUE(doc->m_bNoLeague);
    EXPECT_EQ(doc->m_nTeamCount, 0);
    EXPECT_FALSE(CLeagueHold::Holds(doc.get(), first.Path("")));
    EXPECT_FALSE(CLeagueHold::Holds(doc.get(), locked.Path("")));
    const auto firstFiles = SnapshotOf(first.Folder());
    doc->SaveLeague();
    EXPECT_EQ(SnapshotOf(first.Folder()), firstFiles);
}

namespace {

// The load as another program run by a user who may not write the league's folder (root may
// write anywhere, so a root test run loads as nobody): "1" or "0" for the result, then the
// messages.
std::string LoadAsAnotherUser(const LeagueFixture& league)
{
    return RunAsAnotherUser([&league] {
        ScriptedPrompt prompt;
        CKorDoc doc;
        std::string said = league.LoadInto(doc) ? "1" : "0";
        for (const std::string& text : prompt.texts)
            said += text;
        return said;
    });
}

}  // namespace

// A league is played by writing its files, and one program at a time: a league that cannot be
// locked, or whose folder cannot be written, is refused at once, untouched, never played
// unguarded.
TEST(LeagueRefusal, ALeagueThatCannotBeLockedIsRefusedAtOnce)
{
    LeagueFixture first(4, "first");
    first.WriteAll();
    LeagueFixture league(6, "locked");
    league.WriteAll();
    TempDir elsewhere;
    WriteWholeFile(elsewhere.File("target"), "");
    const std::string notAFile = "The league locked cannot be loaded.\n\nThe league's lock file is not a plain file (a "
                                 "link, a folder): the league cannot be locked.\n\nNo file of the league was changed.";
    struct Case {
        const char* what;
        std::function<void()> make, undo;
        std::string said;
    };
    const Case cases[] = {
        {"a link", [&] { std::filesystem::create_symlink(elsewhere.File("target"), league.Path(".lck")); },
         [&] { std::filesystem::remove(league.Path(".lck")); }, notAFile},
        {"a folder", [&] { std::filesystem::create_directory(league.Path(".lck")); },
         [&] { std::filesystem::remove(league.Path(".lck")); }, notAFile},
    };
    for (const Case& c : cases) {
        auto doc = std::make_unique<CKorDoc>();
        ScriptedPrompt prompt;
        ASSERT_TRUE(first.LoadInto(*doc));
        c.make();
        const auto before = SnapshotOf(league.Folder());
        EXPECT_FALSE(league.LoadInto(*doc)) << c.what;
        ASSERT_EQ(prompt.texts.size(), 1u) << c.what;
        EXPECT_EQ(prompt.texts[0], c.said) << c.what;
        EXPECT_EQ(SnapshotOf(league.Folder()), before) << c.what;
        // No league is left open (Game > Open brings the one it had back).
        EXPECT_TRUE(doc->m_bNoLeague) << c.what;
        EXPECT_EQ(doc->m_nTeamCount, 0) << c.what;
        c.undo();
    }

    // A folder the player may read but not write: one message naming the folder.
    namespace fs = std::filesystem;
    fs::permissions(league.Folder(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto before = SnapshotOf(league.Folder());
    const std::string said = LoadAsAnotherUser(league);
    fs::permissions(league.Folder(), fs::perms::owner_all);
    EXPECT_EQ(said, "0The league locked cannot be loaded.\n\nThe folder " + league.Folder() +
                        " cannot be written (Permission denied): a league is played by writing its files.\n\nNo file "
                        "of the league was changed.");
    EXPECT_EQ(SnapshotOf(league.Folder()), before);
}

TEST(LeagueRefusal, TheFilesOfAPlayedSeasonAreMadeAnewOnlyForALeagueNotStarted)
{
    // Not started: no result, no playoffs, no season in the award history.
    for (const char* ext : {".sta", ".car", ".sal"}) {
        LeagueFixture f(4);
        f.RoundRobin(1);
        f.WriteAll();
        std::filesystem::remove(f.Path(ext));
        auto doc = std::make_unique<CKorDoc>();
        ScriptedPrompt prompt;
        EXPECT_TRUE(f.LoadInto(*doc)) << ext;
        EXPECT_TRUE(prompt.texts.empty()) << ext;
        EXPECT_TRUE(CFileStream::Exists(f.Path(ext))) << ext;
    }
    // Played: a season in the award history is enough, though the new season has no result yet.
    LeagueFixture f(4);
    f.RoundRobin(1);
    f.WriteAll();
    WriteWholeFile(f.Path(".awa"), "2025" + std::string(31996, ' '));
    std::filesystem::remove(f.Path(".car"));
    auto doc = std::make_unique<CKorDoc>();
    ScriptedPrompt prompt;
    EXPECT_FALSE(f.LoadInto(*doc));
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find(f.Path(".car") + "\nis missing"), std::string::npos) << prompt.texts[0];
}

// Right after its creation, before its first game, a league is made of its header, rosters,
// staff and cities: without one it is refused by the file's name, untouched. What the load makes
// as it was then (blank logs, records and schedule, a new team's budgets and picks) or anew from
// the rosters (careers, contracts, off-court ratings, prospects) it still makes.
TEST(LeagueRefusal, ALeagueJustCreatedIsRefusedWithoutAFileItIsMadeOf)
{
    const struct {
        const char* extension;
        bool refused;
    } cases[] = {
        {".lge", true},  {".dta", true},  {".fro", true},  {".frn", true},  {".sch", false}, {".bud", false},
        {".own", false}, {".sta", false}, {".tra", false}, {".rec", false}, {".all", false}, {".pbp", false},
        {".box", false}, {".fut", false}, {".dub", false}, {".arf", false}, {".awa", false}, {".car", false},
        {".msc", false}, {".csm", false}, {".sal", false}, {".kie", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        LeagueFixture f(4);
        f.RoundRobin(1);
        f.WriteAll();
        std::filesystem::remove(f.Path(c.extension));
        const auto before = SnapshotOf(f.Folder());
        auto doc = std::make_unique<CKorDoc>();
        ScriptedPrompt prompt;
        if (!c.refused) {
            EXPECT_TRUE(f.LoadInto(*doc));
            EXPECT_TRUE(prompt.texts.empty()) << prompt.texts.front();
            EXPECT_TRUE(CFileStream::Exists(f.Path(c.extension)));
            continue;
        }
        EXPECT_FALSE(f.LoadInto(*doc));
        ASSERT_EQ(prompt.texts.size(), 1u);
        EXPECT_NE(prompt.texts[0].find(f.Path(c.extension) + "\nis missing, but the league has been set up"),
                  std::string::npos)
            << prompt.texts[0];
        EXPECT_TRUE(doc->m_bNoLeague);
        EXPECT_TRUE(SnapshotOf(f.Folder()) == before);
    }
}

// Without its header a league with players is refused by its first load as by every later one:
// a load that went on would make the files that tell a league set up, and the next one would
// refuse what this one let pass.
TEST(LeagueRefusal, ALeagueWithPlayersWithoutItsHeaderIsRefusedFromItsFirstLoad)
{
    LeagueFixture f(4);
    f.WriteAll();
    for (const char* extension : {".lge", ".car", ".own", ".bud"})
        std::filesystem::remove(f.Path(extension));
    const auto before = SnapshotOf(f.Folder());
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        auto doc = std::make_unique<CKorDoc>();
        ScriptedPrompt prompt;
        EXPECT_FALSE(f.LoadInto(*doc));
        ASSERT_EQ(prompt.texts.size(), 1u);
        EXPECT_NE(prompt.texts[0].find(f.Path(".lge") + "\nis missing, but the league has been set up"),
                  std::string::npos)
            << prompt.texts[0];
        EXPECT_TRUE(SnapshotOf(f.Folder()) == before);
    }
}

TEST(LeagueRefusal, ALeagueWithoutPlayersYetAndAWellFormedScheduleStillLoad)
{
    // Header and empty rosters: a league whose draft is still to come.
    LeagueFixture f(4);
    f.WriteAll();
    for (int t = 1; t <= 4; ++t)
        for (int place = 1; place <= 14; ++place)
            f.Player(t, place) = CPlayer();
    f.File().WriteRosters(f.Path(".dta"));
    auto doc = std::make_unique<CKorDoc>();
    ScriptedPrompt prompt;
    EXPECT_TRUE(f.LoadInto(*doc));
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_FALSE(doc->m_bNoLeague);
}

namespace {

// The league of one round played, loaded, saved, then `bytes` written at `at` in each of the
// files and closed without a save, as a program that ended inside a step leaves it.
void CloseWithUnsavedChanges(LeagueFixture& league, std::initializer_list<const char*> extensions, int64_t at,
                             const std::string& bytes)
{
    league.RoundRobin(1);
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(league.LoadInto(*doc));
    doc->SaveLeague();
    for (const char* extension : extensions) {
        CFileStream file(league.Path(extension), CFileStream::ModeReadWrite);
        file.Seek(at);
        file.Write(bytes);
        file.Close();
    }
    doc->CloseLeague();
}

}  // namespace

// What a load does with the journal a closed or killed program left: a league whose undo log
// another program holds is refused as in use, untouched; one whose unsaved games are taken back
// says so once.
TEST(LeagueRefusal, ALeagueInUseIsRefusedAndTakenBackGamesAreReported)
{
    LeagueFixture league(4, "journal");
    ScriptedPrompt prompt;
    CloseWithUnsavedChanges(league, {".sch"}, 100, EncodeSeasonCell(102, 98101));
    prompt.texts.clear();
    const auto left = SnapshotOf(league.Folder());
    {
        const int held = ::open(league.Path(".und").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        auto doc = std::make_unique<CKorDoc>();
        EXPECT_FALSE(league.LoadInto(*doc));
        ::close(held);
    }
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_NE(prompt.texts[0].find("cannot be loaded: another program has it open"), std::string::npos)
        << prompt.texts[0];
    EXPECT_EQ(SnapshotOf(league.Folder()), left);

    prompt.texts.clear();
    auto doc = std::make_unique<CKorDoc>();
    EXPECT_TRUE(league.LoadInto(*doc));
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0], "The games played since the last save were taken back: results.");
}

// The take-back names what a player knows, and why the draft picks went with the games.
TEST(LeagueRefusal, TakenBackGamesAreToldInAPlayersWords)
{
    LeagueFixture league(4, "journal");
    ScriptedPrompt prompt;
    CloseWithUnsavedChanges(league, {".sch", ".all", ".own"}, 10, EncodeSeasonCell(102, 98101));
    prompt.texts.clear();
    auto doc = std::make_unique<CKorDoc>();
    EXPECT_TRUE(league.LoadInto(*doc));
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0], "The games played since the last save were taken back: results, the all-time records, "
                               "draft picks (traded by computer teams between the games).");
}

// A file longer than its kind can be is refused before anything reads it: a damaged length
// would be taken into memory whole. The long files are sparse.
TEST(LeagueRefusal, AFileLongerThanItsKindCanBeIsRefusedUnread)
{
    const struct {
        const char* extension;
        long long length;
    } cases[] = {{".car", 3000000000LL}, {".sal", 60000000LL}, {".dta", 144001}, {".sch", 80000},
                 {".fro", 350001},       {".his", 50000000LL}};
    for (const auto& c : cases) {
        LeagueFixture f(4);
        f.RoundRobin(1, 1);
        f.WriteAll();
        if (!CFileStream::Exists(f.Path(c.extension)))
            WriteWholeFile(f.Path(c.extension), "");
        std::filesystem::resize_file(f.Path(c.extension), static_cast<uintmax_t>(c.length));
        std::map<std::string, uintmax_t> sizes;
        for (const auto& e : std::filesystem::directory_iterator(f.Folder()))
            sizes[e.path().filename().string()] = e.file_size();

        auto doc = std::make_unique<CKorDoc>();
        ScriptedPrompt prompt;
        EXPECT_FALSE(f.LoadInto(*doc)) << c.extension;
        ASSERT_EQ(prompt.texts.size(), 1u) << c.extension;
        EXPECT_NE(prompt.texts[0].find(f.Path(c.extension) + "\nis too long: " + std::to_string(c.length) + " bytes"),
                  std::string::npos)
            << prompt.texts[0];
        EXPECT_NE(prompt.texts[0].find("No file of the league was changed."), std::string::npos) << prompt.texts[0];
        EXPECT_TRUE(doc->m_bNoLeague) << c.extension;
        std::map<std::string, uintmax_t> after;
        for (const auto& e : std::filesystem::directory_iterator(f.Folder()))
            after[e.path().filename().string()] = e.file_size();
        EXPECT_EQ(after, sizes) << c.extension;
    }
}
