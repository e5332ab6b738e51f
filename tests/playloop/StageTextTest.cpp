/*
 * Checks the status text and Play button caption that a document derives from its off-season
 * stage, league options, team controllers, game type and schedule file. Most tests use a document
 * with a bare window as its button: they set fields, call UpdateStageText or ShowPlayStep, then
 * compare the returned text or the button's caption. The in-season test carries its state from one
 * check to the next, so its steps depend on their order. The last test loads a league from disk
 * into a document and view instead.
 */
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "framework/Wnd.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Starts with four computer-run teams, a named pairing and a blank schedule on disk, so each test
// changes only the fields it is about.
struct StageFixture {
    TempDir dir;
    std::unique_ptr<CKorDoc> doc = std::make_unique<CKorDoc>();
    fw::Wnd play;
    StageFixture()
    {
        doc->m_strDataFolder = dir.Path();
        doc->m_strLeagueName = "lg";
        doc->m_pPlayButton = &play;
        doc->m_nTeamCount = 4;
        for (int t = 0; t < 4; ++t) {
            doc->m_onCourtController[t] = TeamController::Computer;
            doc->m_offCourtController[t] = TeamController::Computer;
        }
        doc->m_strVisitorTeam = "Tigers";
        doc->m_strHomeTeam = "Lions";
        // Comes after the folder and league name are set, because LeaguePath builds the file's
        // path from them.
        CreateBlankSchedule(doc->LeaguePath(".sch"));
    }
    // Members are destroyed in reverse order, so the button goes before the document. Clearing the
    // pointer here keeps the document from holding a dangling one during its own destruction.
    ~StageFixture() { doc->m_pPlayButton = nullptr; }
};

// Shared tail of the in-season texts. It is a plain char array, so one side of each + below has to
// be a std::string.
const char kGuidance[] =
    "\nTo have the computer simulate games:\nClick Auto Play then the Play Button"
    "\nSimulating will end before any coached games\nClicking Auto Play again will also end simulating\n"
    "\nTo simulate one day, one week or one month at a time:\nUse the Simulate menu commands\n";
}  // namespace

TEST(StageText, OffSeasonCaptionsFollowStageAndOptions)
{
    struct Case {
        int stage;
        bool staffs;
        int freeAgency;
        int finances;
        const char* caption;
        const char* text;
    };
    // Rows vary the options within a stage to show which step is skipped. At stage 4, free agency
    // on gives Free Agency whatever the finances; with it off, finances on gives Prices, and with
    // both off the step is Training Camp.
    const Case cases[] = {
        {1, true, 0, 0, "Staff Hiring", "Hire Scout, Coach or GM"},
        {1, false, 0, 0, "Rookie Draft", "Hold Annual Rookie Draft of Amateur Players"},
        {2, true, 0, 0, "Rookie Draft", "Hold Annual Rookie Draft of Amateur Players"},
        {2, false, 1, 1, "Play", ""},
        {3, false, 0, 0, "Rookie Draft", "Hold Annual Rookie Draft of Amateur Players"},
        {4, false, 1, 0, "Free Agency", "Bid on Free Agents"},
        {4, false, 1, 1, "Free Agency", "Bid on Free Agents"},
        {4, false, 0, 0, "Training Camp", "Finalize Rosters in Training Camp"},
        {4, false, 0, 1, "Prices", "Set Arena Prices"},
        {5, false, 0, 1, "Prices", "Set Arena Prices"},
        {5, false, 0, 0, "Training Camp", "Finalize Rosters in Training Camp"},
        {6, false, 1, 1, "Proposals", "Propose Arena Construction and City Moving"},
        {6, false, 1, 0, "Training Camp", "Finalize Rosters in Training Camp"},
        {7, true, 1, 1, "Training Camp", "Finalize Rosters in Training Camp"},
        {8, true, 1, 1, "Play", ""},
    };
    StageFixture f;
    for (const Case& c : cases) {
        f.doc->m_stage = static_cast<OffseasonStage>(c.stage);  // as the staff file numbers it
        f.doc->m_bStaffEnabled = c.staffs;
        f.doc->m_bFreeAgency = c.freeAgency;
        f.doc->m_bFinances = c.finances;
        // No row expects this caption, so a match proves that this row's call set it and that it
        // was not left over from the row before.
        f.play.SetWindowText("Begin Offseason");
        EXPECT_EQ(f.doc->UpdateStageText(), c.text) << "stage " << c.stage;
        EXPECT_EQ(f.play.GetWindowText(), c.caption) << "stage " << c.stage;
    }
}

TEST(StageText, InSeasonGuidanceAndNextGame)
{
    StageFixture f;
    f.play.SetWindowText("Play");
    // One team coached by the user is enough to drop the line about coaching; the two off-court
    // lines stay.
    f.doc->m_onCourtController[2] = TeamController::User;
    EXPECT_EQ(f.doc->UpdateStageText(), std::string("Off Court decisions are all currently controlled by the computer\n"
                                                    "Click the Options Button to select a team or teams to control\n") +
                                            kGuidance + "\nNext Scheduled Game: Tigers @Lions\n");
    EXPECT_EQ(f.play.GetWindowText(), "Play");

    // With a user in both roles the text begins directly with the guidance.
    f.doc->m_offCourtController[3] = TeamController::User;
    EXPECT_EQ(f.doc->UpdateStageText(), std::string(kGuidance) + "\nNext Scheduled Game: Tigers @Lions\n");

    // Exhibition Game chosen: Play asks for two teams, so no scheduled game is named.
    f.doc->m_gameType = GameType::Exhibition;
    EXPECT_EQ(f.doc->UpdateStageText(), std::string(kGuidance) +
                                            "\nNext Game: an exhibition; Play asks for its two teams\n"
                                            "To simulate, choose League Game in Game > Type\n");
    f.doc->m_gameType = GameType::League;

    // A schedule file that holds the playoff section.
    WriteWholeFile(f.doc->LeaguePath(".sch"), std::string(72100, ' '));
    // The file is all blanks, so its length and not its content turns the text to the playoffs.
    EXPECT_EQ(f.doc->UpdateStageText(), std::string(kGuidance) + "\nPlayoffs: Tigers @ Lions");

    // No team under the user: all three lines; a missing schedule reads as the season.
    f.doc->m_onCourtController[2] = TeamController::Computer;
    f.doc->m_offCourtController[3] = TeamController::Computer;
    // Points LeaguePath at a file that was never written; the long schedule stays under the old
    // name.
    f.doc->m_strLeagueName = "gone";
    EXPECT_EQ(f.doc->UpdateStageText(), std::string("Teams are all currently being coached by the computer\n"
                                                    "Off Court decisions are all currently controlled by the computer\n"
                                                    "Click the Options Button to select a team or teams to control\n") +
                                            kGuidance + "\nNext Scheduled Game: Tigers @Lions\n");
}

TEST(StageText, PlayButtonStepsReadBackFromTheirCaptions)
{
    StageFixture f;
    for (PlayStep step : {PlayStep::Play, PlayStep::BeginOffseason, PlayStep::StaffHiring, PlayStep::RookieDraft,
                          PlayStep::FreeAgency, PlayStep::Prices, PlayStep::Proposals, PlayStep::TrainingCamp}) {
        f.doc->ShowPlayStep(step);
        EXPECT_EQ(f.doc->PlayStepShown(), step) << PlayCaption(step);
    }
    // Captions match exactly; without a button the step is Play.
    for (const char* other : {"play", "Play ", "Begin Draft", ""}) {
        // Near misses in case and trailing space, an unknown caption and an empty one all give no
        // step, not a default of Play.
        f.play.SetWindowText(other);
        EXPECT_EQ(f.doc->PlayStepShown(), std::nullopt) << other;
    }
    f.doc->m_pPlayButton = nullptr;
    EXPECT_EQ(f.doc->PlayStepShown(), PlayStep::Play);
}

// A schedule without a game names no next game, at its first load and at every later one.
TEST(StageText, AnEmptyScheduleNamesNoNextGame)
{
    LeagueFixture league(4);
    league.WriteAll();
    // Both passes share the league's files but use a new document and view, so the second also
    // covers whatever the first load left on disk.
    for (int load = 0; load < 2; ++load) {
        auto doc = std::make_unique<CKorDoc>();
        auto view = std::make_unique<CKorView>();
        view->SetDocument(doc.get());
        ScriptedPrompt prompt;
        ASSERT_TRUE(league.LoadInto(*doc));
        view->OnInitialUpdate();
        EXPECT_EQ(view->m_strScreenText.find("Next Scheduled Game"), std::string::npos) << view->m_strScreenText;
        EXPECT_EQ(doc->UpdateStageText().find("Next Scheduled Game"), std::string::npos);
        // A default-constructed pair means no game, for both game types that play from a schedule.
        EXPECT_EQ(doc->NextGameOfType(GameType::League), (std::pair<std::string, std::string>{}));
        EXPECT_EQ(doc->NextGameOfType(GameType::TeamSchedule), (std::pair<std::string, std::string>{}));
    }
}
