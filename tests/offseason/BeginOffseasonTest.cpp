// Begin Offseason through the real document and view, headless: a fixture career league played
// through its playoffs rolls over into the off-season.
#include "CampFixture.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "framework/Backend.h"
#include "framework/Dialog.h"
#include "editors/GameOptionsDlg.h"
#include "offseason/SeasonAwardsDlg.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "support/FileSizeLimit.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/IconButton.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <regex>

namespace {

const char kConfirm[] =
    "Ratings will increase or decrease based on age, prime age, career projections and coach's development "
    "abilities\nAre you sure you want to age all players by one year and randomly change their abilities?";
const char kRefusal[] = "The off-season of this league has already begun.\nBegin Offseason runs once a season.";

// A loaded fixture career league with a Play button; no windows.
struct CareerLeague {
    fw::Backend* backend = fw::CurrentBackend();
    LeagueFixture league{4};
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    fw::Wnd play;
    ScriptedPrompt prompt;
    int awardsShown = 0;
    int optionsShown = 0;

    explicit CareerLeague(bool playedSeason)
    {
        fw::SetBackend(nullptr);
        league.RoundRobin(2, playedSeason ? 6 : 0);
        league.WriteAll();
        view->SetDocument(doc.get());
        view->m_pStartPlayoffsButton = new CIconButton;
        doc->m_pPlayButton = &play;
        play.SetWindowText("Play");
        if (!league.LoadInto(*doc))
            ADD_FAILURE() << "the fixture league did not load";
        doc->m_nPlayByPlaySpeed = 100;
        fw::SetModalScript([this](fw::Dialog& d) {
            awardsShown += dynamic_cast<CSeasonAwardsDlg*>(&d) != nullptr;
            optionsShown += dynamic_cast<CGameOptionsDlg*>(&d) != nullptr;
            return fw::IDOK;
        });
    }
    ~CareerLeague()
    {
        fw::SetModalScript(nullptr);
        fw::SetBackend(backend);
        doc->m_pPlayButton = nullptr;
    }
    // The playoffs, played by auto play to the champion.
    void PlayPlayoffs()
    {
        view->OnStartPlayoffs();
        for (int stop = 0; doc->m_gameType != GameType::Exhibition && stop < 10; ++stop) {
            if (doc->m_nAutoPlay == 0)
                view->OnAutoPlay();
            view->OnPlay();
        }
    }
    // The Play button with the caption Begin Offseason, answered `answer`.
    void BeginOffseason(int answer)
    {
        play.SetWindowText("Begin Offseason");
        prompt.texts.clear();
        prompt.Answer(answer);
        view->OnPlay();
    }
    std::string Path(const char* extension) const { return league.Path(extension); }
};

}  // namespace

TEST(BeginOffseason, EnablingRules)
{
    struct Case {
        int career;
        bool roo, cam;
        bool enabled;
    };
    const Case cases[] = {
        {1, false, false, true}, {1, true, false, false},  {1, false, true, false},
        {1, true, true, false},  {0, false, false, false},
    };
    CareerLeague f(false);
    for (const Case& c : cases) {
        f.doc->m_bCareerLeague = c.career;
        for (auto [ext, present] : {std::pair{".roo", c.roo}, std::pair{".cam", c.cam}}) {
            if (present)
                WriteWholeFile(f.Path(ext), "x");
            else
                std::filesystem::remove(f.Path(ext));
        }
        fw::CmdUI ui(ID_BEGIN_OFFSEASON);
        ASSERT_TRUE(f.view->OnUpdateCmdUI(ui));
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.career << c.roo << c.cam;
    }
}

TEST(BeginOffseason, TheSeasonOfACareerLeagueRollsOverOnce)
{
    CareerLeague f(true);
    f.PlayPlayoffs();
    ASSERT_EQ(f.doc->m_gameType, GameType::Exhibition);
    ASSERT_EQ(f.play.GetWindowText(), "Begin Offseason");
    const int year = f.doc->m_nSeasonYear;
    // A named player left in a 15th place (the roster file never keeps one) must not be lost.
    CPlayer& spare = f.doc->m_League.players[15];
    spare = f.doc->m_League.players[14];
    spare.fullName = "Spare Forward";
    spare.id = 900;

    const auto before = FolderSnapshot(f.league.Folder());
    const auto namedBefore = camp_fixture::NamedLines(f.Path(".dta"));

    // No: nothing changes.
    f.BeginOffseason(IdNo);
    ASSERT_EQ(f.prompt.texts, std::vector<std::string>{kConfirm});
    EXPECT_EQ(FolderSnapshot(f.league.Folder()), before);
    EXPECT_EQ(f.awardsShown, 0);

    // Yes: the whole roll-over.
    f.BeginOffseason(IdYes);
    EXPECT_EQ(f.prompt.texts, std::vector<std::string>{kConfirm});
    EXPECT_EQ(f.awardsShown, 1);
    const auto after = FolderSnapshot(f.league.Folder());

    const std::string avg = after.at("fixture.avg");
    ASSERT_EQ(avg.size(), 1024u);
    const std::regex field(" *-?[0-9]+\\.[0-9]{2}");
    for (int i = 0; i < 21; ++i)
        EXPECT_TRUE(std::regex_match(avg.substr(i * 10, 10), field)) << i << ": " << avg.substr(i * 10, 10);
    EXPECT_EQ(avg.find_first_not_of(' ', 210), std::string::npos);
    EXPECT_EQ(after.at("fixture.awa").size(), before.at("fixture.awa").size() + 1000);
    const auto size = [](const std::map<std::string, std::string>& files, const char* name) {
        return files.count(name) ? files.at(name).size() : 0;
    };
    EXPECT_EQ(size(after, "fixture.his"), size(before, "fixture.his") + 4000);
    ASSERT_TRUE(after.count("fixture.roo"));
    EXPECT_EQ(after.at("fixture.roo").size(), 110000u);
    EXPECT_EQ(after.at("fixture.sch"), before.at("fixture.sch"));
    EXPECT_EQ(after.at("fixture.lge"), before.at("fixture.lge"));
    EXPECT_EQ(f.doc->m_nSeasonYear, year);

    // Every named player is one year older, the spare one a free agent now.
    const auto namedAfter = camp_fixture::NamedLines(f.Path(".dta"));
    EXPECT_EQ(namedAfter.size(), namedBefore.size() + 1);
    for (const auto& [id, line] : namedBefore) {
        ASSERT_TRUE(namedAfter.count(id)) << line.first;
        EXPECT_EQ(namedAfter.at(id).first, line.first);
        EXPECT_EQ(namedAfter.at(id).second, line.second + 1) << line.first;
    }
    // The file holds the document's changed players.
    const std::string dta = after.at("fixture.dta");
    int changedLines = 0;
    for (int k = 1; k <= 14; ++k) {
        const CPlayer& p = f.doc->m_League.players[k];
        const size_t at = 32 + (k - 1) * 105;
        EXPECT_EQ(IntAt(dta, at + 36, 2), p.games) << k;
        EXPECT_EQ(IntAt(dta, at + 38, 4), p.minutes) << k;
        EXPECT_EQ(IntAt(dta, at + 87, 1), p.outsideOffense) << k;
        changedLines += dta.substr(at + 36, 61) != before.at("fixture.dta").substr(at + 36, 61);
    }
    EXPECT_GT(changedLines, 10);
    ASSERT_TRUE(namedAfter.count(900));
    EXPECT_EQ(namedAfter.at(900).first, "Spare Forward");
    EXPECT_TRUE(f.doc->m_League.players[15].fullName.empty());

    // Stage 1 and its caption; a save keeps the stage.
    EXPECT_EQ(f.doc->m_stage, OffseasonStage::Begun);
    EXPECT_EQ(f.play.GetWindowText(), f.doc->m_bStaffEnabled ? "Staff Hiring" : "Rookie Draft");
    f.doc->SaveLeague();
    EXPECT_EQ(ReadWholeFile(f.Path(".fro")).substr(306001, 2), "1 ");

    // A second Begin Offseason is refused and changes nothing.
    const auto saved = FolderSnapshot(f.league.Folder());
    f.BeginOffseason(IdYes);
    EXPECT_EQ(f.prompt.texts, std::vector<std::string>{kRefusal});
    EXPECT_EQ(FolderSnapshot(f.league.Folder()), saved);
    EXPECT_EQ(f.awardsShown, 1);
}

// A file error part way through (a disk that fills at one of its writes) stops the
// roll-over with one box, and everything it wrote is taken back at once: no later save can keep
// half of it, and once the cause is gone the off-season begins as if it never stopped.
TEST(BeginOffseason, AFileErrorTakesTheRollOverBackWholeAndItCanBeBegunAgain)
{
    // The largest file any write of the roll-over may leave.
    for (const rlim_t limit : {rlim_t{20000}, rlim_t{80000}, rlim_t{300000}}) {
        SCOPED_TRACE(limit);
        CareerLeague f(false);
        const auto before = FolderSnapshot(f.league.Folder());
        f.prompt.texts.clear();
        f.prompt.Answer(IdYes);
        f.optionsShown = 0;
        {
            const FileSizeLimit full(limit);
            EXPECT_TRUE(f.view->OnCmdMsg(fw::Notify{ID_BEGIN_OFFSEASON}));
        }
        ASSERT_EQ(f.prompt.texts.size(), 2u) << ::testing::PrintToString(f.prompt.texts);
        EXPECT_EQ(f.prompt.texts[0], kConfirm);
        EXPECT_EQ(f.prompt.texts[1].rfind("Begin Offseason has stopped: the file\n", 0), 0u) << f.prompt.texts[1];
        EXPECT_TRUE(f.prompt.texts[1].ends_with(kTakenBackText)) << f.prompt.texts[1];
        EXPECT_EQ(f.doc->m_stage, OffseasonStage::InSeason);
        EXPECT_EQ(FolderSnapshot(f.league.Folder()), before);
        // The league read again is no change of league: no options offer comes over the box.
        EXPECT_EQ(f.optionsShown, 0);

        // Room again: the roll-over runs whole.
        f.prompt.texts.clear();
        f.prompt.Answer(IdYes);
        EXPECT_TRUE(f.view->OnCmdMsg(fw::Notify{ID_BEGIN_OFFSEASON}));
        EXPECT_EQ(f.prompt.texts, std::vector<std::string>{kConfirm});
        EXPECT_EQ(f.doc->m_stage, OffseasonStage::Begun);
        EXPECT_TRUE(CFileStream::Exists(f.Path(".roo")));
        EXPECT_NE(FolderSnapshot(f.league.Folder()), before);
    }
}

// The awards box is a press of its own inside the roll-over: a failure after it still takes
// back the whole roll-over, so the league opens as it was and it can be begun again.
TEST(BeginOffseason, AFailureAfterTheAwardsBoxIsPressedTakesBackTheWholeRollOver)
{
    for (const rlim_t limit : {rlim_t{80000}, rlim_t{300000}}) {
        SCOPED_TRACE(limit);
        fw::StartToolkitForTests();
        CareerLeague f(false);
        fw::SetBackend(f.backend);  // the awards box made and pressed as the player presses it
        fw::SetModalScript([](fw::Dialog& d) {
            EXPECT_TRUE(d.Create());
            d.PressButton(fw::IDOK);
            const int result = d.GetResult();
            d.DestroyWindow();
            return result;
        });
        const auto before = FolderSnapshot(f.league.Folder());
        auto ages = [&f] {
            std::vector<int> out;
            for (int k = 1; k < CLeagueData::kPlayers; ++k)
                out.push_back(f.doc->m_League.players[k].age);
            return out;
        };
        const std::vector<int> agesBefore = ages();
        f.prompt.texts.clear();
        f.prompt.Answer(IdYes);
        {
            const FileSizeLimit full(limit);
            EXPECT_TRUE(f.view->OnCmdMsg(fw::Notify{ID_BEGIN_OFFSEASON}));
        }
        ASSERT_EQ(f.prompt.texts.size(), 2u) << ::testing::PrintToString(f.prompt.texts);
        EXPECT_TRUE(f.prompt.texts[1].ends_with(kTakenBackText)) << f.prompt.texts[1];
        // The league stays open as it was, in the files and in the document: nothing is owed to
        // a save.
        EXPECT_FALSE(f.doc->m_bNoLeague);
        EXPECT_EQ(f.doc->m_stage, OffseasonStage::InSeason);
        EXPECT_EQ(FolderSnapshot(f.league.Folder()), before);
        EXPECT_EQ(ages(), agesBefore);
        EXPECT_FALSE(f.doc->ChangedSinceSave());

        f.prompt.texts.clear();
        f.prompt.Answer(IdYes);
        EXPECT_TRUE(f.view->OnCmdMsg(fw::Notify{ID_BEGIN_OFFSEASON}));
        EXPECT_EQ(f.prompt.texts, std::vector<std::string>{kConfirm});
        EXPECT_EQ(f.doc->m_stage, OffseasonStage::Begun);
    }
}
