#include "platform/LeaguePath.h"
#include "platform/FileStream.h"
#include "platform/Letters.h"

#include <gtest/gtest.h>

#include <string>

// The path is the folder with forward separators and one trailing separator, then the name and
// the extension; a name or folder that could lead elsewhere is refused whatever the extension.
TEST(LeaguePath, FolderNameAndExtensionMakeThePath)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* extension;
        const char* path;  // nullptr: refused
    };
    const Case cases[] = {
        {"", "lg", ".sch", "lg.sch"},
        {"/data", "lg", ".sch", "/data/lg.sch"},
        {"/data/", "lg", ".pbp", "/data/lg.pbp"},
        {"C:\\leagues", "lg", ".box", "C:/leagues/lg.box"},
        {"C:\\leagues\\", "lg", ".rec", "C:/leagues/lg.rec"},
        {"a\\b/c\\\\", "A Long League Name", "", "a/b/c//A Long League Name"},
        {"/a folder with a name longer than a short string", "Far", ".all",
         "/a folder with a name longer than a short string/Far.all"},
        // A name kept one byte a letter names the files of its UTF-8 form, as file names are.
        {"/data/", "Liga M\xFCnch", ".lge", "/data/Liga M\xC3\xBCnch.lge"},
        {"/data/", "Liga M\xC3\xBCnch", ".lge", "/data/Liga M\xC3\xBCnch.lge"},
        {"/data", "a/b", ".sch", nullptr},
        {"/data", "a\\b", ".sch", nullptr},
        {"/data", "..", ".sch", nullptr},
        {"/data", "", ".sch", nullptr},
        {"/da\nta", "lg", ".sch", nullptr},
        // No control character, of C0, DEL or C1, in a name or folder; a no-break space is a letter.
        {"/data", "l\tg", ".sch", nullptr},
        {"/data", "lg\x7F", ".sch", nullptr},
        {"/data", "l\xC2\x85g", ".sch", nullptr},
        {"/da\xC2\x9Fta", "lg", ".sch", nullptr},
        {"/data", "l\xC2\xA0g", ".sch", "/data/l\xC2\xA0g.sch"},
        // A league an earlier version named with a separator or direction control keeps its
        // files: the boxes of names refuse such a name, the path does not.
        {"/data", "l\xE2\x80\xA8g", ".sch", "/data/l\xE2\x80\xA8g.sch"},
        {"/data", "lg\xE2\x80\xAE", ".sch", "/data/lg\xE2\x80\xAE.sch"},
    };
    for (const Case& c : cases) {
        if (c.path) {
            EXPECT_EQ(LeagueFilePath(c.folder, c.name, c.extension), c.path) << c.folder << " " << c.name;
        } else {
            EXPECT_THROW(LeagueFilePath(c.folder, c.name, c.extension), CFileException) << c.folder << " " << c.name;
        }
    }
    EXPECT_EQ(NormalizeDataFolder(""), "");
    EXPECT_EQ(NormalizeDataFolder("x\\y"), "x/y/");
}

// A league is known as a name by the path of its files, before any title, heading or question
// shows it: they isolate it whole, its number in it rather than in the text after it.
TEST(LeaguePath, ALeaguesNameIsKnownByItsPath)
{
    ForgetKnownNames();
    const std::string liga1 = "\xD7\x9C\xD7\x99\xD7\x92\xD7\x94 1";
    const std::string heading = liga1 + " Eastern Conference Standings";
    const std::string fsi = "\xE2\x81\xA8", pdi = "\xE2\x81\xA9";
    EXPECT_NE(ShownForm(heading), fsi + liga1 + pdi + " Eastern Conference Standings");
    LeagueFilePath("/data", liga1, ".lge");
    EXPECT_EQ(ShownForm(heading), fsi + liga1 + pdi + " Eastern Conference Standings");
    ForgetKnownNames();
}

// A league's files are its base, a dot and an extension: a league whose name begins with
// another's, or the base with a bare dot, is none of them.
TEST(LeaguePath, ALeaguesFilesAreItsBaseDotAndAnExtension)
{
    struct Case {
        const char* path;
        bool league;
    };
    const Case cases[] = {
        {"/data/lg.sch", true},   {"/data/lg.sch.new-abc123", true},
        {"/data/lg.", false},     {"/data/lg", false},
        {"/data/lg2.sch", false}, {"/data/l.sch", false},
        {"/other/lg.sch", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLeagueFileOf(c.path, "/data/lg"), c.league) << c.path;
    EXPECT_TRUE(IsLeagueFileOf("lg.sch", "lg"));
}
