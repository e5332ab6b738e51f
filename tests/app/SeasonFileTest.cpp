#include "support/DemoFolder.h"
#include "support/OtherProgram.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include "doc/KorDoc.h"
#include "framework/Backend.h"
#include "framework/Dialog.h"
#include "game/PlayByPlaySpeedDlg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

using Record = CKorDoc::SeasonFileRecord;

std::string Field(const std::string& text, size_t width)
{
    std::string f = text;
    f.resize(width, ' ');
    return f;
}

TEST(SeasonFile, RewriteIsExactly131BytesWithEverySpeedByteDefined)
{
    TempDir dir;
    const std::string path = dir.File("season.txt");
    WriteWholeFile(path, std::string(256, 'x'));  // a longer file is truncated first

    const struct {
        int speed;
        std::string bytes;
    } speeds[] = {
        {100, "100"}, {42, std::string("42\0", 3)}, {5, std::string("5\0\0", 3)}, {0, std::string("0\0\0", 3)}};
    for (const auto& s : speeds) {
        ASSERT_TRUE(CKorDoc::WriteSeasonFile(path, Record{"/data/leagues/", "Summer League", s.speed}));
        const std::string file = ReadWholeFile(path);
        ASSERT_EQ(file.size(), 131u) << s.speed;
        EXPECT_EQ(file.substr(0, 64), Field("/data/leagues/", 64));
        EXPECT_EQ(file.substr(64, 64), Field("Summer League", 64));
        EXPECT_EQ(file.substr(128), s.bytes) << s.speed;

        const Record back = CKorDoc::ReadSeasonFile(path);
        EXPECT_EQ(back.dataFolder, "/data/leagues/");
        EXPECT_EQ(back.leagueName, "Summer League");
        EXPECT_EQ(back.speed, s.speed);
    }
}

TEST(SeasonFile, TooLongFolderOrNameIsNeverCutIntoAnotherOne)
{
    TempDir dir;
    const std::string path = dir.File("season.txt");
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(path, Record{"/old/folder/", "demo", 95}));

    const std::string longFolder = "/" + std::string(68, 'f') + "/";  // 70 characters
    std::string refused;
    EXPECT_FALSE(CKorDoc::WriteSeasonFile(path, Record{longFolder, "pros", 60}, &refused));
    EXPECT_NE(refused.find("data folder"), std::string::npos);
    Record back = CKorDoc::ReadSeasonFile(path);
    EXPECT_EQ(back.dataFolder, "/old/folder/");  // the last good one
    EXPECT_EQ(back.leagueName, "pros");          // what fits is still written
    EXPECT_EQ(back.speed, 60);
    EXPECT_EQ(ReadWholeFile(path).size(), 131u);

    // A name of 65 characters: the name the file held stays.
    EXPECT_FALSE(CKorDoc::WriteSeasonFile(path, Record{"/new/", std::string(65, 'n'), 60}, &refused));
    EXPECT_NE(refused.find("league name"), std::string::npos);
    back = CKorDoc::ReadSeasonFile(path);
    EXPECT_EQ(back.dataFolder, "/new/");
    EXPECT_EQ(back.leagueName, "pros");

    // Exactly 64 characters still fit.
    const std::string folder64 = "/" + std::string(62, 'g') + "/";
    EXPECT_TRUE(CKorDoc::WriteSeasonFile(path, Record{folder64, "pros", 60}));
    EXPECT_EQ(CKorDoc::ReadSeasonFile(path).dataFolder, folder64);
}

TEST(SeasonFile, ReadingStopsAtZeroBytesTrimsWhiteSpaceAndToleratesShortFiles)
{
    TempDir dir;
    const std::string path = dir.File("season.txt");
    std::string image(131, ' ');
    image.replace(0, 12, std::string("/a/b/\0junk\t ", 12));
    image.replace(64, 8, "pros\t\r\n ");
    image.replace(128, 3, std::string("7\0\x7f", 3));
    WriteWholeFile(path, image);
    Record r = CKorDoc::ReadSeasonFile(path);
    EXPECT_EQ(r.dataFolder, "/a/b/");
    EXPECT_EQ(r.leagueName, "pros");
    EXPECT_EQ(r.speed, 7);

    // Fields the file does not reach read empty; the speed then reads 0.
    WriteWholeFile(path, "/short/");
    r = CKorDoc::ReadSeasonFile(path);
    EXPECT_EQ(r.dataFolder, "/short/");
    EXPECT_EQ(r.leagueName, "");
    EXPECT_EQ(r.speed, 0);

    r = CKorDoc::ReadSeasonFile(dir.File("missing.txt"));
    EXPECT_EQ(r.dataFolder, "");
    EXPECT_EQ(r.speed, 0);
}

// Start-up and shutdown run in a folder of their own, as the program runs in its data folder.
class SeasonStartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = fw::CurrentBackend();
        fw::SetBackend(nullptr);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previous);
        fw::SetBackend(m_saved);
    }

    // The demo league and the name lists in the folder, so that the league start-up opens is
    // held: only a program that holds a league writes season.txt.
    void PlaceDemoLeague() { DemoFolder::PlaceIn(m_dir.Path()); }

    TempDir m_dir;
    ScriptedPrompt m_prompt;  // the league load's messages (no name lists unless placed)
    std::filesystem::path m_previous;
    fw::Backend* m_saved = nullptr;
};

TEST_F(SeasonStartupTest, FirstRunCreatesTheFileAndTakesTheDefaults)
{
    PlaceDemoLeague();
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_TRUE(doc->m_bFirstRun);
    EXPECT_EQ(ReadWholeFile(m_dir.File("season.txt")).size(), 256u);
    EXPECT_EQ(std::filesystem::path(doc->m_strSeasonFilePath), std::filesystem::path(m_dir.File("season.txt")));
    // The folder of season.txt, with its separator.
    EXPECT_EQ(std::filesystem::path(doc->m_strDataFolder), std::filesystem::path(m_dir.Path()));
    EXPECT_EQ(doc->m_strDataFolder.back(), '/');
    EXPECT_EQ(doc->GetLeagueName(), "demo");
    EXPECT_EQ(doc->m_nPlayByPlaySpeed, 100);

    // A normal end writes the 131-byte record.
    doc->SaveSeasonFile();
    const Record r = CKorDoc::ReadSeasonFile(m_dir.File("season.txt"));
    EXPECT_EQ(ReadWholeFile(m_dir.File("season.txt")).size(), 131u);
    EXPECT_EQ(r.leagueName, "demo");
    EXPECT_EQ(r.speed, 100);
    EXPECT_EQ(r.dataFolder, "");  // the folder of season.txt, wherever it is then
}

// A copy killed as it wrote season.txt leaves its work file, which a later start removes. Only
// the work files of season.txt go, and only those nothing wrote for a while: a young one may
// be another copy's write under way.
TEST_F(SeasonStartupTest, AStartRemovesTheWorkFilesOfSeasonTxtThatKilledCopiesLeft)
{
    namespace fs = std::filesystem;
    PlaceDemoLeague();
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{"", "demo", 99}));
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    const struct {
        const char* name;
        bool old;
        bool goes;
    } files[] = {
        {"season.txt.new-a1B2c3", true, true},
        {"season.txt.new-XXXXXX", true, true},
        {"season.txt.new-d4e5f6", false, false},  // another copy writing it now
        {"season.txt.new-abc", true, false},
        {"season.txt.new-abc-12", true, false},
        {"season.txt.old-000001", true, false},
        {"other.txt.new-a1B2c3", true, false},
    };
    for (const auto& f : files) {
        WriteWholeFile(m_dir.File(f.name), "x");
        if (f.old)
            fs::last_write_time(m_dir.File(f.name), old);
    }
    // Nothing but a plain file is removed.
    fs::create_directory(m_dir.File("season.txt.new-g7h8i9"));
    fs::last_write_time(m_dir.File("season.txt.new-g7h8i9"), old);
    fs::create_symlink("season.txt", m_dir.File("season.txt.new-j0k1l2"));

    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->m_nPlayByPlaySpeed, 99);
    for (const auto& f : files)
        EXPECT_NE(fs::exists(m_dir.File(f.name)), f.goes) << f.name;
    EXPECT_TRUE(fs::is_directory(m_dir.File("season.txt.new-g7h8i9")));
    EXPECT_TRUE(fs::is_symlink(m_dir.File("season.txt.new-j0k1l2")));
}

// A league in the folder of season.txt, or below it, is remembered relative to it: a copy of
// the whole folder plays its own copy of the league, not the original. Others stay absolute.
TEST_F(SeasonStartupTest, ALeagueInsideTheFolderIsRememberedRelativeToIt)
{
    PlaceDemoLeague();
    TempDir outside;
    std::filesystem::create_directories(m_dir.File("leagues/pro"));
    const struct {
        std::string folder;  // as the document holds it: absolute
        std::string field;   // as season.txt keeps it
    } cases[] = {
        {m_dir.Path(), ""},
        {m_dir.File("leagues/pro/"), "leagues/pro/"},
        {m_dir.File("leagues/../leagues/pro"), "leagues/pro/"},
        {outside.Path(), outside.Path()},
        {m_dir.File("../"), m_dir.File("../")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{m_dir.Path(), "demo", 50}));
        auto doc = std::make_unique<CKorDoc>();
        ASSERT_TRUE(doc->OnNewDocument());
        doc->m_strDataFolder = c.folder;
        doc->SaveSeasonFile();
        EXPECT_EQ(CKorDoc::ReadSeasonFile(m_dir.File("season.txt")).dataFolder, c.field) << c.folder;
    }

    ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{"leagues/pro/", "pros", 50}));
    TempDir copy;
    std::filesystem::copy(m_dir.Path(), copy.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::current_path(copy.Path());
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(std::filesystem::path(doc->m_strDataFolder), std::filesystem::path(copy.File("leagues/pro/")));
    EXPECT_EQ(doc->GetLeagueName(), "pros");
}

TEST_F(SeasonStartupTest, LaterRunsTakeTheRememberedLeague)
{
    TempDir other;
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{other.Path(), "pros", 42}));
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_FALSE(doc->m_bFirstRun);
    EXPECT_EQ(doc->m_strDataFolder, other.Path());
    EXPECT_EQ(doc->GetLeagueName(), "pros");
    EXPECT_EQ(doc->m_nPlayByPlaySpeed, 42);
}

TEST_F(SeasonStartupTest, BlankOrUnusableFieldsFallBackToTheDefaults)
{
    const struct {
        std::string folder, name;
    } cases[] = {{"", ""},
                 {"", "../elsewhere"},
                 {"", "a/b"},
                 {std::string("/bad\x01"
                              "folder/"),
                  "demo"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{c.folder, c.name, 0}));
        auto doc = std::make_unique<CKorDoc>();
        ASSERT_TRUE(doc->OnNewDocument());
        EXPECT_EQ(doc->GetLeagueName(), "demo") << c.name;
        EXPECT_EQ(std::filesystem::path(doc->m_strDataFolder), std::filesystem::path(m_dir.Path())) << c.folder;
        EXPECT_EQ(doc->m_nPlayByPlaySpeed, 1);
    }
}

TEST_F(SeasonStartupTest, ANameOrFolderThatIsNoTextFallsBackToTheDemoLeagueWithAMessage)
{
    const struct {
        std::string folder, name;
        const char* says;
    } cases[] = {{"", "\xff\xfe\x80league", "league name"},
                 {"", "caf\xc3", "league name"},
                 {"/data/\xff/", "pros", "data folder"},
                 {"/data/\xff/", "\xff", "data folder and the league name"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{c.folder, c.name, 50}));
        m_prompt.texts.clear();
        auto doc = std::make_unique<CKorDoc>();
        ASSERT_TRUE(doc->OnNewDocument());
        EXPECT_EQ(doc->GetLeagueName(), "demo") << c.name;
        EXPECT_EQ(std::filesystem::path(doc->m_strDataFolder), std::filesystem::path(m_dir.Path())) << c.folder;
        ASSERT_FALSE(m_prompt.texts.empty());
        EXPECT_EQ(m_prompt.texts[0], std::string("The ") + c.says +
                                         " in season.txt cannot be used. The league \"demo\" in the folder of "
                                         "season.txt is opened instead.");
        for (const auto& e : std::filesystem::directory_iterator(m_dir.Path())) {
            const std::string file = e.path().filename().string();
            EXPECT_TRUE(file == "season.txt" || file.rfind("demo.", 0) == 0) << file;
        }
    }
    // A well-formed name of a league not made yet is no damage: it is opened as a new league.
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{"", "Liga Espa\xc3\xb1ola", 50}));
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->GetLeagueName(), "Liga Espa\xc3\xb1ola");
}

TEST_F(SeasonStartupTest, SpeedIsHeldToOneToHundred)
{
    for (const auto& [field, speed] : {std::pair{"-99", 1}, {"0", 1}, {"999", 100}, {"100", 100}, {"37", 37}}) {
        std::string image(CKorDoc::kSeasonFileLength, ' ');
        image.replace(128, 3, field);
        WriteWholeFile(m_dir.File("season.txt"), image);
        auto doc = std::make_unique<CKorDoc>();
        ASSERT_TRUE(doc->OnNewDocument());
        EXPECT_EQ(doc->m_nPlayByPlaySpeed, speed) << field;
    }
}

TEST_F(SeasonStartupTest, ShutdownWritesWhereStartupFoundTheFile)
{
    PlaceDemoLeague();
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    // A file dialog moved the current folder meanwhile.
    TempDir elsewhere;
    std::filesystem::current_path(elsewhere.Path());
    doc->m_nPlayByPlaySpeed = 7;
    doc->SaveSeasonFile();
    EXPECT_FALSE(std::filesystem::exists(elsewhere.File("season.txt")));
    EXPECT_EQ(CKorDoc::ReadSeasonFile(m_dir.File("season.txt")).speed, 7);
}

// The speed chosen in Set Play by Play Speed is in season.txt at once: a session that ends
// without its shutdown (a lost display, a killed process) still hands it to the next.
TEST_F(SeasonStartupTest, TheChosenSpeedIsRememberedHoweverTheSessionEnds)
{
    PlaceDemoLeague();
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{m_dir.Path(), "demo", 100}));
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    for (int speed : {33, 100, 80}) {
        fw::SetModalScript([&](fw::Dialog& d) {
            static_cast<CPlayByPlaySpeedDlg&>(d).m_nSpeed = speed;
            return int(fw::IDOK);
        });
        doc->OnAutoSpeed();
        fw::SetModalScript(nullptr);
        auto next = std::make_unique<CKorDoc>();
        ASSERT_TRUE(next->OnNewDocument());
        EXPECT_EQ(next->m_nPlayByPlaySpeed, speed);
        EXPECT_EQ(next->GetLeagueName(), "demo");
    }
}

TEST_F(SeasonStartupTest, ShutdownRefusesAFolderTooLongToRememberAndSaysSo)
{
    PlaceDemoLeague();
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{m_dir.Path(), "demo", 80}));
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    m_prompt.texts.clear();
    doc->m_strDataFolder = "/" + std::string(80, 'x') + "/";
    doc->SaveSeasonFile();
    ASSERT_EQ(m_prompt.texts.size(), 1u);
    EXPECT_NE(m_prompt.texts[0].find("longer than 64 characters"), std::string::npos);
    EXPECT_EQ(CKorDoc::ReadSeasonFile(m_dir.File("season.txt")).dataFolder, m_dir.Path());
}

// season.txt only says which league the next start opens: one that cannot be written (a folder
// the player may not write) is said on standard error, never in a message box at the end.
TEST_F(SeasonStartupTest, ASeasonFileThatCannotBeWrittenIsNoMessageBox)
{
    PlaceDemoLeague();
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    m_prompt.texts.clear();
    doc->m_strSeasonFilePath = m_dir.File("gone/season.txt");
    ::testing::internal::CaptureStderr();
    doc->SaveSeasonFile();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(m_prompt.texts.empty()) << m_prompt.texts.front();
    EXPECT_NE(said.find(m_dir.File("gone/season.txt")), std::string::npos) << said;
    EXPECT_NE(said.find("the next start opens the league it remembered"), std::string::npos) << said;
}

// A copy of the program that holds no league (refused: another program has it open) may hold
// settings older than the file's: however it ends, and whatever it is told, it writes nothing.
TEST_F(SeasonStartupTest, ACopyThatHoldsNoLeagueLeavesTheFileAlone)
{
    PlaceDemoLeague();
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{"", "demo", 99}));
    OtherProgram other(m_dir.File("demo"));
    ASSERT_TRUE(other.Holds());
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_TRUE(doc->m_bNoLeague);
    ASSERT_NE(m_prompt.texts.back().find("another program has it open"), std::string::npos);
    // The copy that plays changes its speed meanwhile.
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(m_dir.File("season.txt"), Record{"", "demo", 100}));
    const std::string file = ReadWholeFile(m_dir.File("season.txt"));
    fw::SetModalScript([](fw::Dialog& d) {
        static_cast<CPlayByPlaySpeedDlg&>(d).m_nSpeed = 40;
        return int(fw::IDOK);
    });
    doc->OnAutoSpeed();
    fw::SetModalScript(nullptr);
    EXPECT_EQ(ReadWholeFile(m_dir.File("season.txt")), file) << "a speed chosen";
    doc->SaveSeasonFile();
    EXPECT_EQ(ReadWholeFile(m_dir.File("season.txt")), file) << "the end";
}

// Another copy of the program may write the file while this one runs (each holding a league
// of its own): this one writes over it only what it changed itself since it read or last
// wrote the file, the league (folder and name) or the speed. A folder the file names otherwise
// than this program writes it (by its whole path) is no change of this program's.
TEST_F(SeasonStartupTest, OnlyWhatThisProgramChangedIsWrittenOverTheFile)
{
    PlaceDemoLeague();
    const std::string path = m_dir.File("season.txt");
    const struct {
        bool league, speed;  // changed by this program
        Record expected;
    } cases[] = {{false, false, {"leagues/", "pros", 70}},
                 {false, true, {"leagues/", "pros", 40}},
                 {true, false, {"", "mine", 70}},
                 {true, true, {"", "mine", 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.league ? "league" : "") + (c.speed ? " speed" : ""));
        ASSERT_TRUE(CKorDoc::WriteSeasonFile(path, Record{"", "demo", 99}));
        auto doc = std::make_unique<CKorDoc>();
        ASSERT_TRUE(doc->OnNewDocument());
        ASSERT_FALSE(doc->m_bNoLeague);
        // This one's speed is chosen and written at once; then the other writes its own settings.
        fw::SetModalScript([&](fw::Dialog& d) {
            static_cast<CPlayByPlaySpeedDlg&>(d).m_nSpeed = 50;
            return int(fw::IDOK);
        });
        doc->OnAutoSpeed();
        fw::SetModalScript(nullptr);
        ASSERT_EQ(CKorDoc::ReadSeasonFile(path).speed, 50);
        ASSERT_TRUE(CKorDoc::WriteSeasonFile(path, Record{"leagues/", "pros", 70}));
        if (c.speed)
            doc->m_nPlayByPlaySpeed = 40;
        if (c.league)
            doc->SetLeagueName("mine");
        doc->SaveSeasonFile();
        const Record r = CKorDoc::ReadSeasonFile(path);
        EXPECT_EQ(r.dataFolder, c.expected.dataFolder);
        EXPECT_EQ(r.leagueName, c.expected.leagueName);
        EXPECT_EQ(r.speed, c.expected.speed);
        EXPECT_EQ(ReadWholeFile(path).size(), 131u);
    }
    // Nothing changed since the start, with the folder named by its whole path.
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(path, Record{m_dir.Path() + "/", "demo", 99}));
    auto doc = std::make_unique<CKorDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_FALSE(doc->m_bNoLeague);
    ASSERT_TRUE(CKorDoc::WriteSeasonFile(path, Record{"leagues/", "pros", 70}));
    doc->SaveSeasonFile();
    const Record r = CKorDoc::ReadSeasonFile(path);
    EXPECT_EQ(r.dataFolder, "leagues/");
    EXPECT_EQ(r.leagueName, "pros");
    EXPECT_EQ(r.speed, 70);
}

}  // namespace
