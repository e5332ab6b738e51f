// One failure, one box: a league's failure is told once in a press of the player, whichever
// box would tell it (a failed change, the stop of an action, a save that did not commit, and
// what follows from them), and again after the next press or once a save has committed.
#include "platform/LeagueJournal.h"
#include "platform/Prompt.h"

#include "support/FileFaults.h"
#include "support/ScriptedPrompt.h"
#include "support/WatchedLeague.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Step {
    ChangeFails,  // a change of the league fails, and its error is reported
    ActionStops,  // an action is abandoned on a file error: FailUnitAndReport
    SaveFails,    // a save did not commit
    RecordFails,  // a save did not commit: its commit record could not be written
    FolderFails,  // a save did not commit: its folder could not be flushed
    ReadFails,    // a file could not be read: no failure of the league
    TakeBack,     // the failed unit is taken back within the press
    Commit,       // a save of the league commits
    Press,        // the player presses again: a new unit
    DialogPress,  // the player presses a dialog's button inside the command
};

// What tells each box apart.
constexpr const char* kChanged = "liga.car";
constexpr const char* kStopped = "stopped";
constexpr const char* kSaved = "liga.bud";
constexpr const char* kRead = "liga.awa";
constexpr const char* kRecord = "liga.cmt";
constexpr const char* kFolder = "/.\n";  // the folder's path, then the box's full stop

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
        case Step::RecordFails:
            ReportFileError(CLeagueSaveFailure(league.Path(".cmt"), "No space left on device"));
            break;
        case Step::FolderFails:
            ReportFileError(CLeagueSaveFailure(league.Base().substr(0, league.Base().rfind('/') + 1),
                                               "No space left on device"));
            break;
        case Step::ReadFails: ReportFileError(CFileException(league.Path(".awa"), "Input/output error")); break;
        case Step::TakeBack:
            EXPECT_EQ(CLeagueJournal::TakeBackFailed(league.Base()), CLeagueJournal::TakenBack::Unit);
            break;
        case Step::Commit: CLeagueJournal::Commit(league.Base(), {}); break;
        case Step::DialogPress: {
            CLeagueJournal::NoteNewInput();
            const CLeagueJournal::Unit button;
            break;
        }
        case Step::Press:
            unit.reset();  // its end takes back what failed
            CLeagueJournal::NoteNewInput();
            unit.emplace();
            break;
        }
    }
    unit.reset();
    // Each box by the failures it tells, in its order: "liga.bud+liga.car".
    std::vector<std::string> told;
    for (const std::string& text : prompt.texts) {
        std::map<size_t, std::string> marks;
        for (const char* mark : {kChanged, kStopped, kSaved, kRead, kRecord, kFolder})
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
                marks.emplace(at, mark);
        std::string box;
        for (const auto& [at, mark] : marks)
            box += (box.empty() ? "" : "+") + mark;
        told.push_back(box);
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
        {"a save whose commit record fails, then one that fails", {S::RecordFails, S::SaveFails}, {kRecord}},
        {"a save whose folder's flush fails, then one that fails", {S::FolderFails, S::SaveFails}, {kFolder}},
        {"a save that fails after one that committed",
         {S::SaveFails, S::Commit, S::SaveFails},
         {std::string(kSaved) + "+" + kSaved}},
        {"a save that fails again after a commit in the next press",
         {S::SaveFails, S::Press, S::Commit, S::SaveFails},
         {kSaved, kSaved}},
        {"a save that fails again after a press", {S::SaveFails, S::Press, S::SaveFails}, {kSaved, kSaved}},
        {"a save that fails again after a dialog's button", {S::SaveFails, S::DialogPress, S::SaveFails}, {kSaved}},
        {"a failed read after a failed save", {S::SaveFails, S::ReadFails}, {kSaved}},
        // A save that fails leaves what came before it; a unit that fails after it in the press
        // (a run's game) stops what it did: the save's box tells that too, and what holds then.
        {"a change that fails after a failed save",
         {S::SaveFails, S::ChangeFails, S::SaveFails},
         {std::string(kSaved) + "+" + kChanged}},
        {"an action stopped after a failed save",
         {S::SaveFails, S::ActionStops},
         {std::string(kSaved) + "+" + kStopped}},
        {"a change that fails after a failed save taken back in the press",
         {S::SaveFails, S::ChangeFails, S::TakeBack, S::SaveFails},
         {std::string(kSaved) + "+" + kChanged}},
        {"a change that fails in the press after a failed save's",
         {S::SaveFails, S::Press, S::ChangeFails},
         {kSaved, kChanged}},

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
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{
                                std::string("The action has stopped.") + kUnitTakenBackText,
                                "A file error occurred while accessing " + league.Path(".bud") +
                                    ".\nNo space left on device" + kSaveKeptText,
                            }));
}

// A press's box waits for what its failure becomes, and says that: a run's game that failed
// keeps the games before it when its own take-back is done; a league closed on the way (its
// take-back could not be done) is what the one box says instead. The box is shown as the press
// ends, not as the game's unit does.
TEST(FailureBox, ThePressesBoxSaysWhatTheTakeBackDid)
{
    constexpr const char* kKept = "\n\nThe games played before it are kept.";
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "the league closed" : "the game's unit taken back");
        WatchedLeague league;
        ScriptedPrompt prompt;
        {
            const CLeagueJournal::Unit press;
            {
                const CLeagueJournal::Unit gameBefore(false);
                CFileStream sch(league.Path(".sch"), CFileStream::ModeReadWrite);
                sch.Write("AB");
            }
            {
                const CLeagueJournal::Unit game(false);
                CLeagueJournal::NoteStopped();
                ReportFailedUnit("The game failed.", kKept);
            }
            EXPECT_FALSE(CLeagueJournal::Failed(league.Base()));
            EXPECT_TRUE(prompt.texts.empty());
            if (closed)
                ReportLeagueClosed("The league is closed.");
        }
        EXPECT_EQ(prompt.texts,
                  std::vector<std::string>{"The game failed." + std::string(closed ? "\n\nThe league is closed." : kKept)});
    }
}

// A save's box waits for the press's end: what it says is kept holds only if nothing after it
// takes back more or closes the league, and when something does, the one box says what holds.
TEST(FailureBox, ASavesBoxSaysWhatHoldsAsThePressEnds)
{
    enum class Then { Nothing, ChangeFails, LeagueCloses };
    for (const Then then : {Then::Nothing, Then::ChangeFails, Then::LeagueCloses}) {
        SCOPED_TRACE(static_cast<int>(then));
        WatchedLeague league;
        ScriptedPrompt prompt;
        const CLeagueSaveFailure save(league.Path(".bud"), "No space left on device\n\nThe league was not saved.");
        const std::string saveText = "A file error occurred while accessing " + save.Path() + ".\n" + save.Cause();
        std::string expected;
        {
            const CLeagueJournal::Unit gameBefore;
            CFileStream sch(league.Path(".sch"), CFileStream::ModeReadWrite);
            sch.Write("AB");
        }
        {
            const CLeagueJournal::Unit press;
            ReportFileError(save);
            switch (then) {
            case Then::Nothing: expected = saveText + kSaveKeptText; break;
            case Then::ChangeFails: {
                const CFileException change = league.FailAChange();
                ReportFileError(change);
                expected = saveText + "\n\nA file error occurred while accessing " + change.Path() + ".\n" +
                           change.Cause() + kUnitTakenBackText;
                break;
            }
            case Then::LeagueCloses:
                ReportLeagueClosed("The league is closed.");
                expected = saveText + "\n\nThe league is closed.";
                break;
            }
            EXPECT_TRUE(prompt.texts.empty()) << ::testing::PrintToString(prompt.texts);
        }
        EXPECT_EQ(prompt.texts, std::vector<std::string>{expected});
    }
}

// A league refused at its load says why whatever was told in the press: it failed nothing, and
// nothing else tells it.
TEST(FailureBox, ARefusedLoadIsAlwaysTold)
{
    WatchedLeague league;
    ScriptedPrompt prompt;
    const CLeagueJournalRefusal refusal(league.Path(".cmt"), "The league's commit record is empty.");
    {
        const CLeagueJournal::Unit unit;
        ReportFileError(league.FailAChange());
        ReportFileError(refusal);
        ReportFileError(refusal);
    }
    // The refusals at once; the failure's own box once its press ends.
    ASSERT_EQ(prompt.texts.size(), 3U);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(prompt.texts[i], "A file error occurred while accessing " + league.Path(".cmt") +
                                       ".\nThe league's commit record is empty.");
    EXPECT_NE(prompt.texts[2].find("liga.car"), std::string::npos);
}

// A dialog's button whose failure its own end cannot take back (the disk refuses the take-back
// too) shows its box as it ends, the dialog still open, saying what the command's end then does:
// it takes back the whole step, or the league closed there is not told a second time.
TEST(FailureBox, ADialogsButtonTellsTheTakeBackItsCommandOwes)
{
    WatchedLeague league;
    ScriptedPrompt prompt;
    {
        const CLeagueJournal::Unit command;
        {
            std::optional<FileFaults> full;
            {
                CLeagueJournal::NoteNewInput();
                const CLeagueJournal::Unit button;
                CFileStream sch(league.Path(".sch"), CFileStream::ModeReadWrite);
                sch.Write("CD");
                sch.Close();
                full.emplace(FileFaults::Mode::FromThen, 1);
                ReportFileError(league.FailAChange());
            }
            EXPECT_TRUE(CLeagueJournal::Failed(league.Base()));
            EXPECT_EQ(prompt.texts.size(), 1U);
        }
        // Room made: the command's end takes back the whole step, whose log the button's end
        // had to leave; the command's unit alone would leave that log standing.
        EXPECT_EQ(CLeagueJournal::TakeBackFailed(league.Base()), CLeagueJournal::TakenBack::Step);
        EXPECT_FALSE(CLeagueJournal::JournalLeft(league.Base()));
        ReportLeagueClosed("The league is closed.");
    }
    ASSERT_EQ(prompt.texts.size(), 1U);
    EXPECT_TRUE(prompt.texts[0].ends_with(kTakeBackOwedText)) << prompt.texts[0];
}
