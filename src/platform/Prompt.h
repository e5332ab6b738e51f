#pragma once
#include <functional>
#include <string>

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
// As ReportFailedUnit, the unit taken back first by `takeBack`, so that the one box holds: it
// returns nothing when the unit went back, or what the box says instead of `unitText` when it
// could not (the league closed, and what its next load does).
void ReportFailedUnitTakenBack(const std::string& text, const char* unitText,
                               const std::function<std::string()>& takeBack);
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
inline constexpr const char* kTakenBackText =
    "\n\nWhat the action changed is taken back as it ends: the league stays as it was last saved. Once the "
    "cause is mended (room made on the disk, say), the action can be done again.";
// The failure box for any other error that abandoned a command or an event.
void ReportFailure(const std::string& what);
