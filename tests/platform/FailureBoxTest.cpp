// One failure, one box: a league's failure is told once in a press of the player, whichever
// box would tell it (a failed change, the stop of an action, a save that did not commit, and
// what follows from them), and again after the next press or once a save has committed.
#include "platform/LeagueJournal.h"
#include "platform/Prompt.h"

#include "support/ScriptedPrompt.h"
#include "support/WatchedLeague.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

enum class Step {
    ChangeFails,  // a change of the league fails, and its error is reported
    ActionStops,  // an action is abandoned on a file error: FailUnitAndReport
    SaveFails,    // a save did not commit
    ReadFails,    // a file could not be read: no failure of the league
    TakeBack,     // the failed unit is taken back within the press
    Commit,       // a save of the league commits
    Press,        // the player presses again: a new unit
};

// What tells each box apart.
constexpr const char* kChanged = "liga.car";
constexpr const char* kStopped = "stopped";
constexpr const char* kSaved = "liga.bud";
constexpr const char* kRead = "liga.awa";

std::vector<std::string> Told(const std::vector<Step>& steps)
{
    WatchedLeague league;
    ScriptedPrompt prompt;
    std::optional<CLeagueJournal::Unit> unit;
    unit.emplace();
    for (const Step step : steps) {
        switch (step) {
        case Step::ChangeFails: ReportFileError(league.FailAChange()); break;
        case Step::ActionStops: FailUnitAndReport("The action has stopped."); break;
        case Step::SaveFails:
            ReportFileError(CLeagueSaveFailure(league.Path(".bud"), "No space left on device"));
            break;
        case Step::ReadFails: ReportFileError(CFileException(league.Path(".awa"), "Input/output error")); break;
        case Step::TakeBack:
            EXPECT_EQ(CLeagueJournal::TakeBackFailed(league.Base()), CLeagueJournal::TakenBack::Unit);
            break;
        case Step::Commit: CLeagueJournal::Commit(league.Base(), {}); break;
        case Step::Press:
            unit.reset();  // its end takes back what failed
            CLeagueJournal::NoteNewInput();
            unit.emplace();
            break;
        }
    }
    unit.reset();
    std::vector<std::string> told;
    for (const std::string& text : prompt.texts) {
        for (const char* mark : {kChanged, kStopped, kSaved, kRead})
            if (text.find(mark) != std::string::npos) {
                told.push_back(mark);
                break;
            }
    }
    return told;
}

}  // namespace

TEST(FailureBox, AFailureIsToldOnceInAPressAndAgainAfterThePlayerPressesOrASaveCommits)
{
    using S = Step;
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> told;
    } cases[] = {
        {"a change refused after the one that failed", {S::Press, S::ChangeFails, S::ChangeFails}, {kChanged}},
        {"a press after a failed change", {S::ChangeFails, S::Press, S::ChangeFails}, {kChanged, kChanged}},
        {"an action stopped twice", {S::ActionStops, S::ActionStops}, {kStopped}},
        {"a press after a stopped action", {S::ActionStops, S::Press, S::ActionStops}, {kStopped, kStopped}},
        {"the saves after a failure taken back in the press",
         {S::ChangeFails, S::TakeBack, S::SaveFails, S::SaveFails},
         {kChanged}},
        {"a save after a failure taken back in an earlier press",
         {S::ChangeFails, S::TakeBack, S::Press, S::SaveFails},
         {kChanged, kSaved}},
        {"a save that fails twice", {S::SaveFails, S::SaveFails}, {kSaved}},
        {"a save that fails after one that committed", {S::SaveFails, S::Commit, S::SaveFails}, {kSaved, kSaved}},
        {"a save that fails again after a press", {S::SaveFails, S::Press, S::SaveFails}, {kSaved, kSaved}},
        {"a failed read after a failed save", {S::SaveFails, S::ReadFails}, {kSaved}},
        // A save that fails leaves what came before it; a unit that fails after it (a run's
        // game) stops what it did, which its own box tells.
        {"a change that fails after a failed save", {S::SaveFails, S::ChangeFails, S::SaveFails}, {kSaved, kChanged}},
        {"an action stopped after a failed save", {S::SaveFails, S::ActionStops}, {kSaved, kStopped}},
        {"failed reads alone", {S::ReadFails, S::ReadFails}, {kRead, kRead}},
        {"a save that fails after failed reads", {S::ReadFails, S::SaveFails}, {kRead, kSaved}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Told(c.steps), c.told);
    }
}

// The first box of a failed unit says what becomes of it; a save's box says it in its own text.
TEST(FailureBox, TheFirstBoxSaysWhatBecomesOfTheFailure)
{
    WatchedLeague league;
    ScriptedPrompt prompt;
    {
        const CLeagueJournal::Unit first;
        CFileStream sch(league.Path(".sch"), CFileStream::ModeReadWrite);
        sch.Write("AB");
    }
    {
        const CLeagueJournal::Unit unit;
        FailUnitAndReport("The action has stopped.");
    }
    CLeagueJournal::NoteNewInput();
    ReportFileError(CLeagueSaveFailure(league.Path(".bud"), "No space left on device"));
    EXPECT_EQ(prompt.texts,
              (std::vector<std::string>{
                  std::string("The action has stopped.") + kUnitTakenBackText,
                  "A file error occurred while accessing " + league.Path(".bud") + ".\nNo space left on device",
              }));
}

// A league refused at its load says why whatever was told in the press: it failed nothing, and
// nothing else tells it.
TEST(FailureBox, ARefusedLoadIsAlwaysTold)
{
    WatchedLeague league;
    ScriptedPrompt prompt;
    const CLeagueJournal::Unit unit;
    ReportFileError(league.FailAChange());
    const CLeagueJournalRefusal refusal(league.Path(".cmt"), "The league's commit record is empty.");
    ReportFileError(refusal);
    ReportFileError(refusal);
    ASSERT_EQ(prompt.texts.size(), 3U);
    EXPECT_NE(prompt.texts[0].find("liga.car"), std::string::npos);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_EQ(prompt.texts[i], "A file error occurred while accessing " + league.Path(".cmt") +
                                       ".\nThe league's commit record is empty.");
}
