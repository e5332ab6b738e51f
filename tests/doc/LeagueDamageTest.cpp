// Every file of a played league damaged in every way a copy, an editor or a disk can damage
// it, then loaded and played for a day: the program never crashes or hangs, the user is told
// or the league plays, and a refused league's files stay exactly as they were.
#include "doc/KorDoc.h"

#include "files/LeagueFile.h"

#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Missing and Empty differ only in whether the file is written at all. Half and OneByteShort cut
// the end off, and the other four keep the length and change the content.
enum class Damage { Missing, Empty, Half, OneByteShort, RandomBytes, AllFF, Blanks, Digits };

// The test walks this table, not the enum, so a new kind of damage is tried only once it has a row
// here. The text names it in failure messages.
const std::pair<Damage, const char*> kDamages[] = {{Damage::Missing, "missing"},    {Damage::Empty, "empty"},
                                                   {Damage::Half, "half"},          {Damage::OneByteShort, "short"},
                                                   {Damage::RandomBytes, "random"}, {Damage::AllFF, "0xFF"},
                                                   {Damage::Blanks, "blanks"},      {Damage::Digits, "digits"}};

// The fixture league after one load and a played day: every file a league has.
const std::map<std::string, std::string>& PlayedLeague()
{
    // Built on first use and then shared by all the cases, since playing the day once is enough.
    // The cases copy from it and leave it unchanged.
    static const std::map<std::string, std::string> files = [] {
        LeagueFixture f(4, "damage");
        f.RoundRobin(2);
        f.WriteAll();
        ScriptedPrompt prompt;
        auto doc = std::make_unique<CKorDoc>();
        auto view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        // ADD_FAILURE because an ASSERT returns without a value, which a lambda returning a map
        // cannot do.
        if (!f.LoadInto(*doc))
            ADD_FAILURE() << "the fixture league did not load";
        doc->m_nPlayByPlaySpeed = 100;
        view->OnSimulateDay();
        doc->SaveLeague();
        // The files are read into memory here because the fixture and its folder belong to this
        // lambda and the map has to outlast them.
        std::map<std::string, std::string> bytes;
        for (const auto& e : std::filesystem::directory_iterator(f.Folder()))
            bytes[e.path().filename().string()] = ReadWholeFile(e.path().string());
        return bytes;
    }();
    return files;
}

// Gives the damaged content only. For Missing the caller must also leave the file out.
std::string Damaged(const std::string& bytes, Damage damage)
{
    switch (damage) {
    case Damage::Missing:
    case Damage::Empty: return std::string();
    case Damage::Half: return bytes.substr(0, bytes.size() / 2);
    // The length is checked first because size() - 1 on an empty string would wrap around to a
    // huge number.
    case Damage::OneByteShort: return bytes.substr(0, bytes.empty() ? 0 : bytes.size() - 1);
    case Damage::RandomBytes: {
        std::string out = bytes;
        // A fixed seed damages the same places in each run, so a failure can be repeated. Up to 64
        // bytes change, fewer where a place is drawn twice.
        std::mt19937 draw(20);
        for (int i = 0; i < 64 && !out.empty(); ++i)
            out[draw() % out.size()] = static_cast<char>(draw() % 256);
        return out;
    }
    case Damage::AllFF: return std::string(bytes.size(), '\xff');
    case Damage::Blanks: return std::string(bytes.size(), ' ');
    case Damage::Digits: return std::string(bytes.size(), '9');
    }
    return bytes;
}

std::map<std::string, std::string> FilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        files[e.path().filename().string()] = ReadWholeFile(e.path().string());
    return files;
}

// Counts the cells with a result. Only the difference between two calls matters to the test.
int PlayedGames(const CKorDoc& doc)
{
    int n = 0;
    for (int m = 0; m < 12; ++m)
        for (int d = 0; d < 31; ++d)
            for (int s = 0; s < 16; ++s)
                n += doc.m_nResults[m][d][s] != 0;
    return n;
}

class LeagueDamage : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(LeagueDamage, EveryDamageIsRefusedUntouchedOrPlayed)
{
    // The parameter is an extension with its dot, so ".sch" gives "damage.sch", the name under
    // which PlayedLeague holds it.
    const std::string file = "damage" + GetParam();
    const auto& league = PlayedLeague();
    if (!league.count(file))
        GTEST_SKIP() << file << " is not a file of a league in its first season";
    for (const auto& [damage, name] : kDamages) {
        TempDir dir;
        for (const auto& [other, bytes] : league)
            if (other != file || damage != Damage::Missing)
                WriteWholeFile(dir.File(other), other == file ? Damaged(bytes, damage) : bytes);
        // Taken before the document touches the folder, to compare with after a refusal.
        const auto before = FilesIn(dir.Path());

        ScriptedPrompt prompt;
        auto doc = std::make_unique<CKorDoc>();
        auto view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        doc->m_strDataFolder = dir.Path();
        doc->SetLeagueName("damage");
        bool loaded = false;
        // An exception that escapes the load is a failure of its own, but it is caught so that the
        // remaining kinds of damage are still tried. loaded stays false, and the checks for a
        // refusal follow.
        try {
            loaded = doc->LoadOpenLeague();
        } catch (const std::exception& e) {
            ADD_FAILURE() << file << " " << name << ": the load let through " << e.what();
        }
        if (!loaded) {
            EXPECT_FALSE(prompt.texts.empty()) << file << " " << name << ": refused without a word";
            EXPECT_EQ(FilesIn(dir.Path()), before) << file << " " << name << ": a refused league changed";
            continue;
        }
        // A load that said nothing must play, or say why it cannot.
        const bool clean = prompt.texts.empty();
        // The loaded league already has played games, and damage may have changed their number, so
        // the count starts from what was loaded.
        const int played = PlayedGames(*doc);
        doc->m_nPlayByPlaySpeed = 100;
        view->OnSimulateDay();
        if (clean) {
            EXPECT_TRUE(PlayedGames(*doc) > played || !prompt.texts.empty())
                << file << " " << name << ": the day played nothing and nothing was said";
        }
        // No file may exceed its undamaged size or 1200000 bytes, whichever is larger. A file the
        // league did not have before counts as size 0 and gets the fixed limit.
        for (const auto& [other, bytes] : FilesIn(dir.Path()))
            EXPECT_LE(bytes.size(), std::max<size_t>(league.count(other) ? league.at(other).size() : 0, 1200000))
                << file << " " << name << ": " << other << " grew";
    }
}

// One case for each extension of the league's file list. The dot is dropped from the case name
// because test names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, LeagueDamage,
                         ::testing::ValuesIn(std::vector<std::string>(CLeagueFile::kLeagueFileExtensions,
                                                                      CLeagueFile::kLeagueFileExtensions +
                                                                          CLeagueFile::kLeagueFileExtensionCount)),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param.substr(1); });
