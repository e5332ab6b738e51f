/*
 * Checks the basic file handling of CLeagueFile: creating, extending and deleting single files and
 * removing the files of one league, along with the random number helper and the state of a new
 * object. Each test that touches files builds its own LeagueFileFixture, so it works in its own
 * temporary folder with a new CLeagueFile. Results are judged on disk by size, content or
 * presence, and the league deletion tests also check which files survive.
 */
#include "LeagueFileFixture.h"

#include "model/Random.h"
#include "platform/FileStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace {

// Also true for an empty string, so the callers check the size as well.
bool AllBlanks(const std::string& bytes) { return bytes.find_first_not_of(' ') == std::string::npos; }

}  // namespace

TEST(LeagueFile, CreateBlankFileEmptiesAnExistingFile)
{
    LeagueFileFixture f;
    const std::string path = f.dir.File("demo.own");
    WriteWholeFile(path, std::string(500000, 'x'));
    // The old file is longer than the new size; without truncation, 436000 bytes of 'x' would
    // remain at its end.
    f.lf->CreateBlankFile(path, 64000);
    const std::string bytes = ReadWholeFile(path);
    EXPECT_EQ(bytes.size(), 64000u);
    EXPECT_TRUE(AllBlanks(bytes));

    f.lf->CreateBlankFile(path, 0);
    EXPECT_EQ(CFileStream::LengthOf(path), 0);
    f.lf->CreateBlankFile(path, 600000);
    EXPECT_EQ(CFileStream::LengthOf(path), 600000);
}

TEST(LeagueFile, CreateBlankFilePairOnlyMakesMissingFiles)
{
    LeagueFileFixture f;
    const std::string path = f.dir.File("demo.frn");
    // The size passed is that of one half, so 110000 gives a file of 220000 bytes.
    f.lf->CreateBlankFilePair(path, 110000);
    const std::string bytes = ReadWholeFile(path);
    EXPECT_EQ(bytes.size(), 220000u);
    EXPECT_TRUE(AllBlanks(bytes));

    const std::string empty = f.dir.File("empty.frn");
    // A file of length 0 still counts as present and is not filled.
    WriteWholeFile(empty, "");
    f.lf->CreateBlankFilePair(empty, 110000);
    EXPECT_EQ(CFileStream::LengthOf(empty), 0);

    WriteWholeFile(path, "kept");
    f.lf->CreateBlankFilePair(path, 110000);
    EXPECT_EQ(ReadWholeFile(path), "kept");
}

TEST(LeagueFile, ExtendFileAppendsBlanks)
{
    LeagueFileFixture f;
    const std::string path = f.dir.File("demo.awa");
    const std::string head(1000, 'a');
    WriteWholeFile(path, head);
    // The second argument is the number of bytes to add, not the final size: 1000 + 1000 = 2000.
    f.lf->ExtendFile(path, 1000);
    const std::string bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 2000u);
    EXPECT_EQ(bytes.substr(0, 1000), head);
    EXPECT_TRUE(AllBlanks(bytes.substr(1000)));

    EXPECT_THROW(f.lf->ExtendFile(f.dir.File("missing.sal"), 50000), CFileException);
    EXPECT_FALSE(f.lf->FileExists(f.dir.File("missing.sal")));
}

TEST(LeagueFile, DeleteFileIfPresent)
{
    LeagueFileFixture f;
    const std::string path = f.dir.File("demo.tra");
    EXPECT_NO_THROW(f.lf->DeleteFileIfPresent(path));
    WriteWholeFile(path, "x");
    EXPECT_TRUE(f.lf->FileExists(path));
    f.lf->DeleteFileIfPresent(path);
    EXPECT_FALSE(f.lf->FileExists(path));
}

TEST(LeagueFile, DeleteLeagueFilesRemovesOnlyThatLeaguesFiles)
{
    // Runs both call forms, with folder and league name joined or apart. The fixture is rebuilt on
    // each pass because the first one deletes the files.
    for (const bool oneString : {false, true}) {
        LeagueFileFixture f;
        // The journal and the work files a killed step leaves go too: a league later put under
        // the name would be refused for them.
        const std::set<std::string> ours = {"demo.dta", "demo.sta", "demo.own",           "demo.tra",
                                            "demo.all", "demo.lge", "demo.und",           "demo.cmt",
                                            "demo.sch.new-Ab12Cd",  "demo.dta.old-000001"};
        // Other leagues, other kinds of file, and names that belong to no league file stay.
        const std::set<std::string> kept = {"demo2.dta", "dem.sta",  "demo.txt",  "demo.con",
                                            "demo.mis",  "demo.fra", "demo.dea",  "fnames.txt",
                                            "demo2.und", "demo2.cmt", "demo2.sch.new-Ab12Cd", "demo.sch.new-Ab12"};
        for (const auto& name : ours)
            WriteWholeFile(f.dir.File(name), "x");
        // Several of these names come close to a match: "dem" and "demo2" are one character
        // shorter or longer than the league name, and "new-Ab12" ends in four characters where the
        // work file above has six.
        for (const auto& name : kept)
            WriteWholeFile(f.dir.File(name), "x");
        if (oneString)
            f.lf->DeleteLeagueFiles(f.dir.Path() + "demo");
        else
            f.lf->DeleteLeagueFiles(f.dir.Path(), "demo");
        for (const auto& name : ours)
            EXPECT_FALSE(f.lf->FileExists(f.dir.File(name))) << name;
        for (const auto& name : kept)
            EXPECT_TRUE(f.lf->FileExists(f.dir.File(name))) << name;
    }
}

TEST(LeagueFile, DeleteLeagueFilesRefusesNamesThatLeaveTheFolder)
{
    LeagueFileFixture f;
    WriteWholeFile(f.dir.File("demo.dta"), "x");
    WriteWholeFile(f.dir.File("..dta"), "x");
    // Each name is empty, is "..", or holds a slash, a backslash or a line break. All must raise,
    // and the checks at the end show that the files are still there.
    for (const std::string& league : std::vector<std::string>{"", "..", "../demo", "sub/demo", "a\\b", "de\nmo"})
        EXPECT_THROW(f.lf->DeleteLeagueFiles(f.dir.Path(), league), CFileException) << league;
    EXPECT_THROW(f.lf->DeleteLeagueFiles(f.dir.Path() + ".."), CFileException);
    EXPECT_THROW(f.lf->DeleteLeagueFiles(f.dir.Path()), CFileException);  // no league name
    // One string is split at its folder's last '/' alone: a league name with a backslash is
    // refused, not taken for the league "demo" in a folder "sub".
    std::filesystem::create_directory(f.dir.File("sub"));
    WriteWholeFile(f.dir.File("sub/demo.dta"), "x");
    EXPECT_THROW(f.lf->DeleteLeagueFiles(f.dir.Path() + "sub\\demo"), CFileException);
    EXPECT_TRUE(f.lf->FileExists(f.dir.File("sub/demo.dta")));
    // The folder is checked too: a control character in it is refused even though the league name
    // is valid.
    EXPECT_THROW(f.lf->DeleteLeagueFiles(std::string("bad\x01/"), "demo"), CFileException);
    EXPECT_TRUE(f.lf->FileExists(f.dir.File("demo.dta")));
    EXPECT_TRUE(f.lf->FileExists(f.dir.File("..dta")));
}

TEST(LeagueFile, DeleteLeagueFilesStopsAtAFileThatCannotGo)
{
    LeagueFileFixture f;
    // A folder named like a league file cannot be removed as a file.
    ASSERT_EQ(::mkdir(f.dir.File("demo.awa").c_str(), 0755), 0);
    WriteWholeFile(f.dir.File("demo.all"), "x");
    WriteWholeFile(f.dir.File("demo.sta"), "x");
    // Deletion follows a fixed order and ends at the first failure, with nothing restored. A
    // caller that catches the exception is left with a partly deleted league.
    EXPECT_THROW(f.lf->DeleteLeagueFiles(f.dir.Path(), "demo"), CFileException);
    EXPECT_FALSE(f.lf->FileExists(f.dir.File("demo.all")));  // before it in the order
    EXPECT_TRUE(f.lf->FileExists(f.dir.File("demo.sta")));   // after it
}

TEST(LeagueFile, RandomIntStaysWithinOneToN)
{
    // A fixed seed repeats the same draws on every run, so the result does not vary between runs.
    SeedRandom(7);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(LeagueFileRandomInt(1), 1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = LeagueFileRandomInt(5);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    // With every draw held between 1 and 5, five distinct values mean that each number came up,
    // both ends included.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(LeagueFile, ConstructionGivesDefaultMembers)
{
    LeagueFileFixture f;
    EXPECT_TRUE(f.lf->m_strFirstNames[0].empty());
    EXPECT_TRUE(f.lf->m_strTeamNames[32].empty());
    ASSERT_NE(f.lf->m_pProspects, nullptr);
    // A new player is 22 years old, whereas a blank prospect record reads as age 0.
    EXPECT_EQ(f.lf->m_pProspects[96].age, 22);
    // High indices show that the clearing reaches far into the array and not just its first
    // elements.
    EXPECT_EQ(f.lf->m_nScheduleCodes[12][31][16], 0);
    EXPECT_EQ(f.lf->m_nScheduleResults[0][0][0], 0);
    EXPECT_EQ(f.lf->m_Player.contractTeam, -1);
}
