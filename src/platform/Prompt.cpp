#include "platform/Prompt.h"

#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"

#include <cstdio>

namespace {

class ConsolePrompt : public IPrompt {
public:
    int Ask(const std::string& text, MessageButtons buttons, MessageIcon) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        return buttons == MbYesNo || buttons == MbYesNoCancel ? IdYes : IdOk;
    }
};

ConsolePrompt g_console;
IPrompt* g_prompt = nullptr;
int g_openQuestions = 0;

}  // namespace

void SetPrompt(IPrompt* prompt) { g_prompt = prompt; }

IPrompt* CurrentPrompt() { return g_prompt ? g_prompt : &g_console; }

bool PromptOpen() { return g_openQuestions > 0; }

int Prompt(const std::string& text, MessageButtons buttons, MessageIcon icon)
{
    struct Open {
        Open() { ++g_openQuestions; }
        ~Open() { --g_openQuestions; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
    } open;
    return CurrentPrompt()->Ask(text, buttons, icon);
}

namespace {

// One failure, one box: the first report of a league's failure says what becomes of its
// changes, and the failures that follow from it in the press (every later change is refused,
// the saves fail) say nothing.
void Show(CLeagueJournal::FailureReport report, const std::string& text, const char* unitText)
{
    switch (report) {
    case CLeagueJournal::FailureReport::Told: return;
    case CLeagueJournal::FailureReport::First: Prompt(text + kTakenBackText, MbOk, MbIconStop); return;
    case CLeagueJournal::FailureReport::FirstOfUnit:
        Prompt(text + (unitText ? unitText : kUnitTakenBackText), MbOk, MbIconStop);
        return;
    case CLeagueJournal::FailureReport::None: Prompt(text + (unitText ? unitText : ""), MbOk, MbIconStop); return;
    }
}

void Report(const std::string& text, const char* unitText, const CFileException* reported)
{
    Show(CLeagueJournal::NextFailureReport(reported), text, unitText);
}

}  // namespace

void ReportFailedUnit(const std::string& text, const char* unitText) { Report(text, unitText, nullptr); }

void ReportFailedUnitTakenBack(const std::string& text, const char* unitText,
                               const std::function<std::string()>& takeBack)
{
    // Told first, so that the take-back's own failures in the press say nothing more.
    const CLeagueJournal::FailureReport report = CLeagueJournal::NextFailureReport(nullptr);
    const std::string closed = takeBack();
    if (!closed.empty()) {
        // The league closed after all: that is what the press's box says, once.
        Prompt(text + "\n\n" + closed, MbOk, MbIconStop);
        return;
    }
    Show(report, text, unitText);
}

void ReportFileError(const CFileException& error)
{
    Report("A file error occurred while accessing " + error.Path() + ".\n" + error.Cause(), nullptr, &error);
}

void FailUnitAndReport(const std::string& text)
{
    CLeagueJournal::NoteStopped();
    ReportFailedUnit(text);
}

void FailUnitAndReport(const CFileException& error)
{
    CLeagueJournal::NoteStopped();
    ReportFileError(error);
}

void ReportFailure(const std::string& what)
{
    Prompt("An unexpected error stopped the last action:\n" + what + "\n\nThe game goes on.", MbOk, MbIconStop);
}
