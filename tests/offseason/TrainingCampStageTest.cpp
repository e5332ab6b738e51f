// The Training Camp stage through the real document and view, headless: a fixture career league
// with staffs, free agency and finances off plays its seasons and walks each off-season by the
// Play button's captions, Begin Offseason, Rookie Draft and Training Camp.
#include "app/Resource.h"

#include "CampFixture.h"
#include "doc/KorDoc.h"
#include "draft/RookieDraftDlg.h"
#include "files/LeagueFile.h"
#include "files/StaffFile.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "framework/PropertySheet.h"
#include "model/Random.h"
#include "offseason/CareerManager.h"
#include "offseason/TrainingCampDlg.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"
#include "reports/PropSheet.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/IconButton.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char kNewSeasonText[] =
    "Career stats have been saved.\nThe schedule has been reset.\nThe season is ready to be played.";

// The three steps of camp, in turn.
int EndCamp(CTrainingCampDlg& d)
{
    d.PressButton(fw::IDOK);
    d.PressButton(CTrainingCampDlg::kHallOfFameSelections);
    d.PressButton(CTrainingCampDlg::kEndTrainingCamp);
    return d.GetResult();
}

// A career league of four teams, loaded, with a Play button and no windows of its own.
struct CareerRun {
    LeagueFixture league{4};
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    std::unique_ptr<CKorView> view = std::make_unique<CKorView>();
    fw::Wnd play;
    ScriptedPrompt prompt;
    // What the user does in the Training Camp dialog (it is created first).
    std::function<int(CTrainingCampDlg&)> camp = EndCamp;
    int campsShown = 0;

    CareerRun()
    {
        fw::StartToolkitForTests();
        SetRunSeed(29);
        league.RoundRobin(2, 0);
        league.WriteAll();
        std::string fro = ReadWholeFile(league.Path(".fro"));
        for (const staff_file::Field& off :
             {staff_file::kNoStaffs, staff_file::kFreeAgencyOff, staff_file::kFinancesOff})
            PutInt(fro, off.offset, 1, off.width);
        WriteWholeFile(league.Path(".fro"), fro);
        // The career file counts the ids handed out, so the drafts hand out new ones.
        int highestId = 0;
        for (int k = 1; k <= 576; ++k)
            highestId = std::max(highestId, league.League().players[k].id);
        auto careers = std::make_unique<CCareerManager>();
        careers->m_strDataFolder = league.Folder();
        careers->m_strLeagueName = league.league;
        careers->WriteCareerCount(highestId);
        view->SetDocument(doc.get());
        view->m_pStartPlayoffsButton = new CIconButton;
        doc->m_pPlayButton = &play;
        play.SetWindowText("Play");
        if (!league.LoadInto(*doc))
            ADD_FAILURE() << "the fixture league did not load";
        doc->m_nPlayByPlaySpeed = 100;
        fw::SetModalScript([this](fw::Dialog& d) {
            if (auto* dlg = dynamic_cast<CTrainingCampDlg*>(&d)) {
                ++campsShown;
                EXPECT_TRUE(d.Create());
                return camp(*dlg);
            }
            if (dynamic_cast<CRookieDraftDlg*>(&d)) {
                EXPECT_TRUE(d.Create());
                d.PressButton(CRookieDraftDlg::kDraft);
                d.PressButton(fw::IDOK);
                return d.GetResult();
            }
            return fw::IDOK;  // the season awards
        });
    }
    ~CareerRun()
    {
        fw::SetModalScript(nullptr);
        doc->m_pPlayButton = nullptr;
        ClearRunSeed();
    }
    std::string Path(const char* extension) const { return league.Path(extension); }

    // The Play button as it reads now, which must be `caption`.
    void Press(const std::string& caption)
    {
        ASSERT_EQ(play.GetWindowText(), caption);
        view->OnPlay();
    }
    // The regular season and the playoffs by auto play, to the Begin Offseason caption.
    void PlaySeason()
    {
        ASSERT_EQ(play.GetWindowText(), "Play");
        view->OnAutoPlay();
        view->OnPlay();
        ASSERT_EQ(view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
        view->OnStartPlayoffs();
        for (int stop = 0; play.GetWindowText() != "Begin Offseason" && stop < 20; ++stop) {
            if (doc->m_nAutoPlay == 0)
                view->OnAutoPlay();
            view->OnPlay();
        }
        ASSERT_EQ(play.GetWindowText(), "Begin Offseason");
    }
    // Through Begin Offseason and the rookie draft to the Training Camp caption.
    void ToCamp()
    {
        Press("Begin Offseason");
        ASSERT_EQ(doc->m_stage, OffseasonStage::Begun);
        {
            SCOPED_TRACE("after Begin Offseason");
            CheckRosters();
        }
        Press("Rookie Draft");
        ASSERT_EQ(doc->m_stage, OffseasonStage::DraftHeld);
        ASSERT_TRUE(CFileStream::Exists(Path(".cam")));
        ASSERT_FALSE(CFileStream::Exists(Path(".roo")));
        ASSERT_EQ(play.GetWindowText(), "Training Camp");
    }
    bool CampEnabled()
    {
        fw::CmdUI ui(ID_TRAINING_CAMP);
        EXPECT_TRUE(view->OnUpdateCmdUI(ui));
        return ui.m_bEnabled;
    }
    // The league's invariants: teams of five or more, no 15th player, one id per player.
    void CheckRosters()
    {
        const CPlayer* players = doc->m_League.players.get();
        std::set<int> ids;
        int named = 0;
        for (int t = 0; t < doc->m_nTeamCount; ++t) {
            int count = 0;
            for (int s = 1; s <= 14; ++s)
                count += players[t * 15 + s].fullName.empty() ? 0 : 1;
            EXPECT_GE(count, 5) << "team " << t;
            EXPECT_TRUE(players[t * 15 + 15].fullName.empty()) << "team " << t;
        }
        for (int k = 1; k <= 576; ++k)
            if (!players[k].fullName.empty()) {
                ++named;
                EXPECT_GT(players[k].id, 0) << players[k].fullName;
                EXPECT_TRUE(ids.insert(players[k].id).second) << players[k].fullName << " shares id " << players[k].id;
            }
        EXPECT_GT(named, 4 * 9);
    }
    // After End Training Camp: the new season, its files and the reloaded league.
    void CheckNewSeason(const std::map<std::string, std::string>& before)
    {
        EXPECT_EQ(doc->m_stage, OffseasonStage::InSeason);
        EXPECT_EQ(play.GetWindowText(), "Play");
        EXPECT_EQ(view->m_strScreenText, kNewSeasonText);
        EXPECT_EQ(doc->m_gameType, GameType::League);
        EXPECT_EQ(doc->m_nAutoPlay, 0);
        EXPECT_FALSE(doc->m_bAutoPlayRequested);
        EXPECT_FALSE(doc->m_bHasPlayoffSchedule);
        EXPECT_FALSE(CampEnabled());
        EXPECT_EQ(ReadWholeFile(Path(".fro")).substr(306001, 2), "0 ");
        for (const char* gone : {".cam", ".avg", ".roo"})
            EXPECT_FALSE(CFileStream::Exists(Path(gone))) << gone;
        EXPECT_EQ(ReadWholeFile(Path(".kie")).size(), 110000u);
        EXPECT_NE(ReadWholeFile(Path(".kie")), before.at("fixture.kie"));
        // Last season's budgets are the previous season's now.
        EXPECT_EQ(ReadWholeFile(Path(".dub")), before.at("fixture.bud"));
        EXPECT_TRUE(CFileStream::Exists(Path(".bud")));
        // Every game kept, no result, no playoffs.
        ASSERT_EQ(ReadWholeFile(Path(".sch")).size(), 64000u);
        auto schedule = std::make_unique<CLeagueFile>();
        schedule->ReadSchedule(Path(".sch"));
        WriteWholeFile(Path(".old"), before.at("fixture.sch"));
        auto old = std::make_unique<CLeagueFile>();
        old->ReadSchedule(Path(".old"));
        std::filesystem::remove(Path(".old"));
        int games = 0;
        for (int m = 0; m < 12; ++m)
            for (int d = 0; d < 31; ++d)
                for (int s = 0; s < 16; ++s) {
                    EXPECT_EQ(schedule->m_nScheduleCodes[m][d][s], old->m_nScheduleCodes[m][d][s]);
                    EXPECT_EQ(schedule->m_nScheduleResults[m][d][s], 0);
                    games += schedule->m_nScheduleCodes[m][d][s] != 0;
                }
        EXPECT_EQ(games, 12);
        // Nobody named in the roster file was lost on the way into the document.
        std::map<int, std::pair<std::string, int>> loaded;
        for (int k = 1; k <= 576; ++k) {
            const CPlayer& p = doc->m_League.players[k];
            if (!p.fullName.empty())
                loaded[p.id] = {p.fullName, p.age};
        }
        EXPECT_EQ(loaded, camp_fixture::NamedLines(Path(".dta")));
        for (int t = 0; t < doc->m_nTeamCount; ++t)
            for (int s = 13; s <= 15; ++s)
                EXPECT_TRUE(doc->m_League.players[t * 15 + s].fullName.empty()) << t << " " << s;
        SCOPED_TRACE("after Training Camp");
        CheckRosters();
    }
};

}  // namespace

TEST(TrainingCampStage, CancelAndMissingFilesChangeNothingThenTheNewSeasonBegins)
{
    CareerRun run;
    run.PlaySeason();
    run.ToCamp();
    EXPECT_TRUE(run.CampEnabled());

    // Without the league averages camp does not begin.
    std::filesystem::rename(run.Path(".avg"), run.Path(".avg.kept"));
    auto before = FolderSnapshot(run.league.Folder());
    run.prompt.texts.clear();
    run.Press("Training Camp");
    ASSERT_EQ(run.prompt.texts.size(), 1u);
    EXPECT_NE(run.prompt.texts[0].find(run.Path(".avg")), std::string::npos) << run.prompt.texts[0];
    EXPECT_EQ(run.campsShown, 0);
    EXPECT_EQ(FolderSnapshot(run.league.Folder()), before);
    std::filesystem::rename(run.Path(".avg.kept"), run.Path(".avg"));

    // Cancel Training Camp after every step but the last: every file as it was.
    before = FolderSnapshot(run.league.Folder());
    run.camp = [](CTrainingCampDlg& d) {
        d.PressButton(fw::IDOK);
        d.PressButton(CTrainingCampDlg::kHallOfFameSelections);
        d.PressButton(fw::IDCANCEL);
        return d.GetResult();
    };
    run.Press("Training Camp");
    EXPECT_EQ(run.campsShown, 1);
    EXPECT_EQ(FolderSnapshot(run.league.Folder()), before);
    EXPECT_EQ(run.doc->m_stage, OffseasonStage::DraftHeld);
    EXPECT_EQ(run.play.GetWindowText(), "Training Camp");

    // A double click opens the report of that row's player: ratings, career and contract.
    std::vector<std::string> reports;
    fw::SetSheetScript([&](fw::PropertySheet& sheet) {
        auto& report = dynamic_cast<CPropSheet&>(sheet);
        EXPECT_FALSE(report.HasPage(report.m_pageStats));
        // At camp the ratings are the coach's reading, and the profile button shows the coach.
        EXPECT_EQ(report.m_pageRatings.m_strPrefix, "Coach ");
        EXPECT_EQ(report.m_pageRatings.m_nStaffKind, 2);
        reports.push_back(sheet.GetWindowText() + "/" + std::to_string(sheet.GetPageCount()));
        return fw::IDCANCEL;
    });
    std::string expected;
    run.camp = [&expected](CTrainingCampDlg& d) {
        d.m_listRoster.UserClickColumn(2);
        const CPlayer& p = d.m_pCamp->Camp(d.RowSlots()[2]);
        expected = p.position + " " + p.fullName + "/3";
        d.m_listRoster.UserDoubleClickItem(2);
        return EndCamp(d);
    };
    run.Press("Training Camp");
    fw::SetSheetScript(nullptr);
    EXPECT_EQ(reports, std::vector<std::string>{expected});
    EXPECT_EQ(run.campsShown, 2);
    run.CheckNewSeason(before);
}

TEST(TrainingCampStage, TwoSeasonsEndToEnd)
{
    CareerRun run;
    for (int season = 1; season <= 2; ++season) {
        SCOPED_TRACE("season " + std::to_string(season));
        const int year = run.doc->m_nSeasonYear;
        run.PlaySeason();
        run.CheckRosters();
        run.ToCamp();
        EXPECT_EQ(run.doc->m_nSeasonYear, year + 1);
        const auto before = FolderSnapshot(run.league.Folder());
        run.Press("Training Camp");
        run.CheckNewSeason(before);
    }
    EXPECT_EQ(run.campsShown, 2);
}

// Each stage whose command opens a dialog, failing after the dialog's presses (a full disk at
// the command's next write, say; the command as the Play button sends it): the whole stage is taken back, its dialog's work with it, the
// league stays open as it was, and the same press then works.
TEST(TrainingCampStage, AStageFailingAfterItsDialogIsTakenBackWholeAndCanBeDoneAgain)
{
    CareerRun run;
    run.PlaySeason();
    const auto script = [&run](bool fail) {
        fw::SetModalScript([&run, fail](fw::Dialog& d) {
            EXPECT_TRUE(d.Create());
            int result = fw::IDOK;
            if (auto* camp = dynamic_cast<CTrainingCampDlg*>(&d)) {
                result = EndCamp(*camp);
            } else {
                if (dynamic_cast<CRookieDraftDlg*>(&d))
                    d.PressButton(CRookieDraftDlg::kDraft);
                d.PressButton(fw::IDOK);  // the season awards too, as a player closes them
                result = d.GetResult();
            }
            d.DestroyWindow();
            if (fail)
                CLeagueJournal::NoteStopped();
            return result;
        });
    };
    const struct {
        const char* caption;
        int command;
        OffseasonStage before, after;
    } kStages[] = {
        {"Begin Offseason", ID_BEGIN_OFFSEASON, OffseasonStage::InSeason, OffseasonStage::Begun},
        {"Rookie Draft", ID_CAREER_ROOKIE_DRAFT_PREVIEW, OffseasonStage::Begun, OffseasonStage::DraftHeld},
        {"Training Camp", ID_TRAINING_CAMP, OffseasonStage::DraftHeld, OffseasonStage::InSeason},
    };
    for (const auto& stage : kStages) {
        SCOPED_TRACE(stage.caption);
        const auto before = FolderSnapshot(run.league.Folder());
        script(true);
        run.prompt.texts.clear();
        run.prompt.Answer(IdYes);
        ASSERT_EQ(run.play.GetWindowText(), stage.caption);
        EXPECT_TRUE(run.view->OnCmdMsg(fw::Notify{stage.command}));
        EXPECT_FALSE(run.doc->m_bNoLeague) << ::testing::PrintToString(run.prompt.texts);
        EXPECT_EQ(run.doc->m_stage, stage.before);
        EXPECT_EQ(FolderSnapshot(run.league.Folder()), before);
        EXPECT_FALSE(run.doc->ChangedSinceSave());

        script(false);
        run.prompt.texts.clear();
        run.prompt.Answer(IdYes);
        EXPECT_TRUE(run.view->OnCmdMsg(fw::Notify{stage.command}));
        EXPECT_EQ(run.doc->m_stage, stage.after);
        run.CheckRosters();
    }
    EXPECT_EQ(run.play.GetWindowText(), "Play");
}
