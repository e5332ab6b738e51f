// Every file of a league past its first off-season damaged in every way a copy, an editor or a
// disk can damage it, then loaded and played for a day: the program never crashes or hangs,
// the user is told or the league plays, and a refused league's files stay exactly as they
// were. A program of its own: the off-season's dialogs need the toolkit, under which a dialog
// another test leaves unscripted would wait for a user.
#include "doc/KorDoc.h"

#include "draft/RookieDraftDlg.h"
#include "files/LeagueFile.h"
#include "files/StaffFile.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "model/Random.h"
#include "offseason/CareerManager.h"
#include "offseason/TrainingCamp.h"
#include "offseason/TrainingCampDlg.h"
#include "platform/FileStream.h"
#include "platform/Fields.h"
#include "view/IconButton.h"

#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Damage { Missing, Empty, Half, OneByteShort, RandomBytes, AllFF, Blanks, Digits };

const std::pair<Damage, const char*> kDamages[] = {{Damage::Missing, "missing"},    {Damage::Empty, "empty"},
                                                   {Damage::Half, "half"},          {Damage::OneByteShort, "short"},
                                                   {Damage::RandomBytes, "random"}, {Damage::AllFF, "0xFF"},
                                                   {Damage::Blanks, "blanks"},      {Damage::Digits, "digits"}};

// A four-team career league (no staffs, free agency or finances) played through its first
// season and off-season by the Play button, saved at three moments: after Begin Offseason
// (the rookie pool), after the draft (the camp file) and on the first day of its second season
// (the draft log, the team history, the hall of fame and every other file). Each file is
// damaged in the first of them that holds it.
using Snapshot = std::map<std::string, std::string>;

std::map<std::string, std::string> FilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        files[e.path().filename().string()] = ReadWholeFile(e.path().string());
    return files;
}

const std::vector<Snapshot>& PlayedLeagues()
{
    static const std::vector<Snapshot> snapshots = [] {
        fw::StartToolkitForTests();
        SetRunSeed(31);
        LeagueFixture f(4, "damage");
        f.RoundRobin(2);
        f.WriteAll();
        std::string fro = ReadWholeFile(f.Path(".fro"));
        for (const staff_file::Field& off : {staff_file::kNoStaffs, staff_file::kFreeAgencyOff, staff_file::kFinancesOff})
            PutInt(fro, off.offset, 1, off.width);
        WriteWholeFile(f.Path(".fro"), fro);
        int highestId = 0;
        for (int k = 1; k <= kLastFreeAgent; ++k)
            highestId = std::max(highestId, f.League().players[k].id);
        auto careers = std::make_unique<CCareerManager>();
        careers->m_strDataFolder = f.Folder();
        careers->m_strLeagueName = f.league;
        careers->WriteCareerCount(highestId);

        ScriptedPrompt prompt;
        auto doc = std::make_unique<CKorDoc>();
        auto view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        view->m_pStartPlayoffsButton = new CIconButton;
        fw::Wnd play;
        play.SetWindowText("Play");
        doc->m_pPlayButton = &play;
        if (!f.LoadInto(*doc))
            ADD_FAILURE() << "the fixture league did not load";
        doc->m_nPlayByPlaySpeed = 100;
        fw::SetModalScript([](fw::Dialog& d) {
            if (dynamic_cast<CTrainingCampDlg*>(&d)) {
                EXPECT_TRUE(d.Create());
                d.PressButton(fw::IDOK);
                d.PressButton(CTrainingCampDlg::kHallOfFameSelections);
                d.PressButton(CTrainingCampDlg::kEndTrainingCamp);
                return d.GetResult();
            }
            if (dynamic_cast<CRookieDraftDlg*>(&d)) {
                EXPECT_TRUE(d.Create());
                d.PressButton(CRookieDraftDlg::kDraft);
                d.PressButton(fw::IDOK);
                return d.GetResult();
            }
            return fw::IDOK;
        });
        auto press = [&](const std::string& caption) {
            EXPECT_EQ(play.GetWindowText(), caption);
            view->OnPlay();
        };
        view->OnAutoPlay();
        view->OnPlay();
        view->OnStartPlayoffs();
        for (int stop = 0; play.GetWindowText() != "Begin Offseason" && stop < 20; ++stop) {
            if (doc->m_nAutoPlay == 0)
                view->OnAutoPlay();
            view->OnPlay();
        }
        std::vector<Snapshot> saved;
        auto save = [&] {
            doc->SaveLeague();
            saved.push_back(FilesIn(f.Folder()));
            saved.back().erase("damage.lck");  // the open league's lock: no file of the league
        };
        press("Begin Offseason");
        save();
        press("Rookie Draft");
        save();
        press("Training Camp");
        view->OnSimulateDay();
        // A hall of fame takes careers longer than one season: its first class, as camp writes
        // it, when the season elected none.
        if (!CFileStream::Exists(f.Path(".hof"))) {
            std::string block = HallOfFameLine(doc->m_League.players[1], doc->m_nSeasonYear - 1);
            block.resize(std::max<size_t>(block.size(), 1000), ' ');
            WriteWholeFile(f.Path(".hof"), block);
        }
        save();
        fw::SetModalScript(nullptr);
        doc->m_pPlayButton = nullptr;
        ClearRunSeed();
        // The second season's first, so each file is taken from the latest state that has it.
        std::swap(saved[0], saved[2]);
        return saved;
    }();
    return snapshots;
}

const Snapshot* HoldingFile(const std::string& file)
{
    for (const Snapshot& snapshot : PlayedLeagues())
        if (snapshot.count(file))
            return &snapshot;
    return nullptr;
}

std::string Damaged(const std::string& bytes, Damage damage)
{
    switch (damage) {
    case Damage::Missing:
    case Damage::Empty: return std::string();
    case Damage::Half: return bytes.substr(0, bytes.size() / 2);
    case Damage::OneByteShort: return bytes.substr(0, bytes.empty() ? 0 : bytes.size() - 1);
    case Damage::RandomBytes: {
        std::string out = bytes;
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

class LeagueDamage : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(LeagueDamage, EveryDamageIsRefusedUntouchedOrPlayed)
{
    const std::string file = "damage" + GetParam();
    const Snapshot* holding = HoldingFile(file);
    ASSERT_NE(holding, nullptr) << file << " is in none of the played states";
    const Snapshot& league = *holding;
    // A dialog a damaged league brings up (the game options of a new season) is closed.
    fw::SetModalScript([](fw::Dialog&) { return fw::IDCANCEL; });
    struct EndScript {
        ~EndScript() { fw::SetModalScript(nullptr); }
    } endScript;
    for (const auto& [damage, name] : kDamages) {
        TempDir dir;
        for (const auto& [other, bytes] : league)
            if (other != file || damage != Damage::Missing)
                WriteWholeFile(dir.File(other), other == file ? Damaged(bytes, damage) : bytes);
        const auto before = FilesIn(dir.Path());

        ScriptedPrompt prompt;
        auto doc = std::make_unique<CKorDoc>();
        auto view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        doc->m_strDataFolder = dir.Path();
        doc->SetLeagueName("damage");
        bool loaded = false;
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
        // A load that said nothing must play, or say why it cannot; in the off-season a day
        // has no games.
        const bool clean = prompt.texts.empty() && doc->m_stage == OffseasonStage::InSeason;
        const int played = GamesWithResults(*doc);
        doc->m_nPlayByPlaySpeed = 100;
        view->OnSimulateDay();
        if (clean) {
            EXPECT_TRUE(GamesWithResults(*doc) > played || !prompt.texts.empty())
                << file << " " << name << ": the day played nothing and nothing was said";
        }
        for (const auto& [other, bytes] : FilesIn(dir.Path()))
            EXPECT_LE(bytes.size(), std::max<size_t>(league.count(other) ? league.at(other).size() : 0, 1200000))
                << file << " " << name << ": " << other << " grew";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LeagueDamage,
                         ::testing::ValuesIn(std::vector<std::string>(CLeagueFile::kLeagueFileExtensions,
                                                                      CLeagueFile::kLeagueFileExtensions +
                                                                          CLeagueFile::kLeagueFileExtensionCount)),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param.substr(1); });

// Each file of a league in its second season removed in turn: the load refuses it, naming the
// file and changing nothing, or makes it again exactly as it was.
TEST(LeagueMissingFile, APlayedLeagueIsRefusedOrGetsTheFileBackExactly)
{
    const Snapshot& league = PlayedLeagues().front();
    fw::SetModalScript([](fw::Dialog&) { return fw::IDCANCEL; });
    struct EndScript {
        ~EndScript() { fw::SetModalScript(nullptr); }
    } endScript;
    for (int i = 0; i < CLeagueFile::kLeagueFileExtensionCount; ++i) {
        const std::string extension = CLeagueFile::kLeagueFileExtensions[i];
        const std::string file = "damage" + extension;
        // A file of the off-season; a league without a hall of fame has none, so its loss
        // cannot be told.
        if (!league.count(file) || extension == ".hof")
            continue;
        TempDir dir;
        for (const auto& [other, bytes] : league)
            if (other != file)
                WriteWholeFile(dir.File(other), bytes);
        const auto before = FilesIn(dir.Path());

        ScriptedPrompt prompt;
        auto doc = std::make_unique<CKorDoc>();
        auto view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        doc->m_strDataFolder = dir.Path();
        doc->SetLeagueName("damage");
        if (!doc->LoadOpenLeague()) {
            ASSERT_EQ(prompt.texts.size(), 1u) << file;
            EXPECT_NE(prompt.texts[0].find(dir.File(file) + "\nis missing"), std::string::npos) << prompt.texts[0];
            EXPECT_EQ(FilesIn(dir.Path()), before) << file;
            continue;
        }
        ASSERT_TRUE(CFileStream::Exists(dir.File(file))) << file << " stays missing";
        EXPECT_TRUE(ReadWholeFile(dir.File(file)) == league.at(file)) << file << " was made other than it was";
    }
}
