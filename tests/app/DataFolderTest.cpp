/*
 * Runs the shell script that readies a data folder on temporary folders and checks what it leaves
 * there: a full copy of the demo league in an empty one, and no replacement for a league file
 * missing from a league in use.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(KOR_SOURCE_DIR) / "data" / "demo";

// What run.sh does to the data folder before it starts the game.
int PrepareDataFolder(const std::string& folder)
{
    const std::string command = std::string("'").append(KOR_SOURCE_DIR).append("/scripts/prepare-data.sh' '")
                                    .append(folder)
                                    .append("' >/dev/null 2>&1");
    return std::system(command.c_str());
}

TEST(DataFolder, AnEmptyFolderGetsTheWholeDemoLeagueAndTheNameLists)
{
    TempDir dir;
    ASSERT_EQ(PrepareDataFolder(dir.Path()), 0);
    int files = 0;
    for (const fs::directory_entry& f : fs::directory_iterator(kDemo)) {
        ++files;
        const std::string name = f.path().filename().string();
        EXPECT_EQ(ReadWholeFile(dir.File(name)), ReadWholeFile(f.path().string())) << name;
    }
    // An empty demo folder would let the loop pass without comparing anything.
    EXPECT_GT(files, 0);
    EXPECT_TRUE(fs::exists(dir.File("fnames.txt")));
    EXPECT_TRUE(fs::exists(dir.File("lnames.txt")));
}

TEST(DataFolder, APlayedLeagueMissingAFileIsNeverMixedWithFreshDemoFiles)
{
    TempDir dir;
    ASSERT_EQ(PrepareDataFolder(dir.Path()), 0);
    WriteWholeFile(dir.File("demo.lge"), "played");
    // A league file and a name list both go missing, so the second run has to tell them apart: the
    // first must stay away, the other must come back.
    fs::remove(dir.File("demo.sch"));
    fs::remove(dir.File("fnames.txt"));

    ASSERT_EQ(PrepareDataFolder(dir.Path()), 0);
    EXPECT_FALSE(fs::exists(dir.File("demo.sch")));
    EXPECT_EQ(ReadWholeFile(dir.File("demo.lge")), "played");
    EXPECT_TRUE(fs::exists(dir.File("fnames.txt")));  // the name lists are not league files
}

}  // namespace
