#include "platform/Prompt.h"

#include "platform/FileStream.h"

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

void ReportFileError(const CFileException& error)
{
    Prompt("A file error occurred while accessing " + error.Path() + ".\n" + error.Cause(), MbOk, MbIconStop);
}

void ReportFailure(const std::string& what)
{
    Prompt("An unexpected error stopped the last action:\n" + what + "\n\nThe game goes on.", MbOk, MbIconStop);
}
