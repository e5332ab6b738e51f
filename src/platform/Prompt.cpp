#include "platform/Prompt.h"

#include "platform/FileStream.h"
#include "platform/LeagueJournal.h"

#include <cstdio>
#include <utility>
#include <vector>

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

namespace {
thread_local std::vector<std::string>* t_heldBack = nullptr;
}

PromptsHeldBack::PromptsHeldBack() : m_previous(std::exchange(t_heldBack, &m_texts)) {}

PromptsHeldBack::~PromptsHeldBack() { t_heldBack = m_previous; }

int Prompt(const std::string& text, MessageButtons buttons, MessageIcon icon)
{
    if (t_heldBack) {
        t_heldBack->push_back(text);
        return buttons == MbYesNo || buttons == MbYesNoCancel ? IdNo : buttons == MbOkCancel ? IdCancel : IdOk;
    }
    struct Open {
        Open() { ++g_openQuestions; }
        ~Open() { --g_openQuestions; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
    } open;
    return CurrentPrompt()->Ask(text, buttons, icon);
}

namespace {

// A press's failure box waits for the take-back of what failed: whether the unit went back
// alone, the whole step with it, or the league closed is known only then, and the one box of the
// press says which.
struct HeldBox {
    bool held = false;
    std::string text;
    std::string tail;  // what becomes of the changes: as first worded, then as the take-back went
    std::string closed;
    int depth = 0;  // the units open when it was held
    bool save = false;  // a save's box, which took nothing back: what fails after it decides the tail
};
thread_local HeldBox t_held;
// A box shown told that the league closes if the command's end cannot take back what failed.
thread_local bool t_closeForetold = false;

void ShowHeld()
{
    const HeldBox box = std::exchange(t_held, {});
    Prompt(box.text + (box.closed.empty() ? box.tail : "\n\n" + box.closed), MbOk, MbIconStop);
}

// One failure, one box: the first report of a league's failure says what becomes of its
// changes, and the failures that follow from it in the press (every later change is refused,
// the saves fail) say nothing.
void Show(CLeagueJournal::FailureReport report, const std::string& text, const char* unitText, bool save)
{
    using Report = CLeagueJournal::FailureReport;
    if (report == Report::Told)
        return;
    std::string tail;
    if (report == Report::None)
        tail = unitText ? unitText : save ? kSaveKeptText : "";
    else
        tail = report == Report::FirstOfUnit ? (unitText ? unitText : kUnitTakenBackText) : kTakenBackText;
    // A read that failed changed nothing and decides nothing, and outside a press nothing waits:
    // shown at once. A save's box waits for the press's end too: what it says is kept holds only
    // if nothing after it in the press takes back more, or closes the league.
    const int depth = CLeagueJournal::Unit::Depth();
    if ((report == Report::None && !save) || depth == 0) {
        Prompt(text + tail, MbOk, MbIconStop);
        return;
    }
    if (t_held.held) {
        // What fails after a save in the press (a change, or a save after one that committed)
        // is told in the same box, and what becomes of it is what holds.
        if (t_held.save) {
            t_held.text += "\n\n" + text;
            t_held.tail = std::move(tail);
            t_held.save = report == Report::None;
        }
        // Else another failure in the same press (another league's, or a save after a change
        // that failed): the first box tells.
        return;
    }
    t_held = {true, text, std::move(tail), {}, depth, report == Report::None};
}

void Report(const std::string& text, const char* unitText, const CFileException* reported)
{
    if (t_heldBack) {  // told or not, it is what the caller's own box says
        t_heldBack->push_back(text);
        return;
    }
    Show(CLeagueJournal::NextFailureReport(reported), text, unitText,
         dynamic_cast<const CLeagueSaveFailure*>(reported) != nullptr);
}

}  // namespace

void ReportFailedUnit(const std::string& text, const char* unitText) { Report(text, unitText, nullptr); }

void ReportLeagueClosed(const std::string& closed)
{
    if (t_held.held)
        t_held.closed = closed;
    else if (!std::exchange(t_closeForetold, false))
        Prompt(closed, MbOk, MbIconStop);
}

void HeldFailureBoxStepTakenBack()
{
    // Not only the unit: what came before it in the step went back too.
    if (t_held.held)
        t_held.tail = kTakenBackText;
}

void HeldFailureBoxUnitEnded(int unitsLeft, bool failureLeft, bool press)
{
    if (unitsLeft == 0)
        t_closeForetold = false;
    if (!t_held.held || unitsLeft >= t_held.depth)
        return;
    // Shown as the player's press ends. A dialog's button inside a command is a press of its
    // own, whose dialog stays open: what it could not take back the command's end owes, and its
    // box says what that does. A run's game goes on to the press around it, whose saves and
    // take-back follow.
    if (press && failureLeft && unitsLeft > 0 && t_held.closed.empty()) {
        t_held.tail = kTakeBackOwedText;
        t_closeForetold = true;
    }
    if (press || unitsLeft == 0 || !t_held.closed.empty())
        ShowHeld();
    else
        t_held.depth = unitsLeft;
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
