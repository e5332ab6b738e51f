#pragma once
#include <string>
#include <vector>

// How any code, window or not, asks the user a question or reports a failure. The Qt backend
// answers with a message box whose caption is the application title; tests install a
// scripted prompt that records every text and answers as told.
enum MessageButtons { MbOk, MbOkCancel, MbYesNo, MbYesNoCancel };
enum MessageIcon { MbIconNone, MbIconInformation, MbIconQuestion, MbIconWarning, MbIconStop };
enum MessageAnswer { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

class IPrompt {
public:
    virtual ~IPrompt() = default;
    virtual int Ask(const std::string& text, MessageButtons buttons, MessageIcon icon) = 0;
};

// Shows `text` and returns the answer (IdOk, IdCancel, IdYes, IdNo).
int Prompt(const std::string& text, MessageButtons buttons = MbOk, MessageIcon icon = MbIconNone);

// While it lives, on its thread, no box is shown: every text a box would show (a failure's too,
// told before or not) is kept for the caller to tell in a box of its own. A question is answered
// No (or Cancel).
class PromptsHeldBack {
public:
    PromptsHeldBack();
    ~PromptsHeldBack();
    PromptsHeldBack(const PromptsHeldBack&) = delete;
    PromptsHeldBack& operator=(const PromptsHeldBack&) = delete;
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
    std::vector<std::string>* m_previous;
};

// True while a question waits for its answer: its box then takes the input a job's progress
// window holds back from every other window.
bool PromptOpen();

// The prompt in use; without one installed, texts go to standard error and the first button
// answers.
void SetPrompt(IPrompt* prompt);
IPrompt* CurrentPrompt();

// The standard failure box for a file error, and one of a text of its own. They only report:
// whether a box is shown is CLeagueJournal::NextFailureReport's to say (one failure, one box in
// a press). While a league holds half an action (a change to one of its files failed), the
// first such box says that its changes are taken back, and those after it (every later change
// is refused) are not shown.
class CFileException;
void ReportFileError(const CFileException& error);
// `unitText`: what the first box says of a failed unit (kUnitTakenBackText, or the caller's).
void ReportFailedUnit(const std::string& text, const char* unitText = nullptr);
// Under an open unit the first box of a failure waits until the press ends and what failed is
// taken back, and says what became of it: the unit's changes alone, the whole step's (the league as
// last saved), or the league closed. The journal tells it when a whole step went back and when
// each unit ends; the document, that the league closed (`closed`: what the box says of it, shown
// alone when no box waits). A save's box waits too, and a change that fails after it in the press
// is told in it, with what became of that.
void ReportLeagueClosed(const std::string& closed);
void HeldFailureBoxStepTakenBack();
void HeldFailureBoxUnitEnded(int unitsLeft, bool failureLeft, bool press);
// An action that a file error stopped part way, which nothing else failed: fails the open unit
// (CLeagueJournal::NoteStopped), so that what it changed of the league is taken back (the unit
// it was, see CLeagueJournal::Unit; with none, all since the last save), and reports it as
// ReportFailedUnit does.
void FailUnitAndReport(const std::string& text);
void FailUnitAndReport(const CFileException& error);
// What the first box of a failure adds: its changes are taken back, those of the unit that
// failed, or with no unit open, all since the last save.
inline constexpr const char* kUnitTakenBackText =
    "\n\nWhat the action changed is taken back as it ends; what was played or changed before it is kept for "
    "the next save. Once the cause is mended (room made on the disk, say), the action can be done again.";
// What a dialog's box says of a failure whose take-back the command around the dialog still owes.
inline constexpr const char* kTakeBackOwedText =
    "\n\nWhat the action changed could not be taken back yet: it is taken back once the dialog is closed. If that "
    "cannot be done either, the league is closed then, and its next load takes back what was played or changed "
    "since its last save.";
// What a save's box says of a save that did not commit (CLeagueSaveFailure), unless a failure after it
// in the press takes back more: then that failure's words say what holds.
inline constexpr const char* kSaveKeptText =
    "\n\nWhat was played or changed since the last save is kept: the next save stores it, and if the league is "
    "closed before then, its next load takes it back out.";
// How a box that closes the league ends: what its next load does.
inline constexpr const char* kNextLoadTakesBackText =
    "its next load (Game > Open) takes back what was played or changed since its last save.";
inline constexpr const char* kTakenBackText =
    "\n\nWhat the action changed is taken back as it ends: the league stays as it was last saved. Once the "
    "cause is mended (room made on the disk, say), the action can be done again.";
// The failure box for any other error that abandoned a command or an event.
void ReportFailure(const std::string& what);
