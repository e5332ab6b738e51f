#pragma once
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

// The standard failure box for a file error that abandoned a command.
class CFileException;
void ReportFileError(const CFileException& error);
// The failure box for any other error that abandoned a command or an event.
void ReportFailure(const std::string& what);
