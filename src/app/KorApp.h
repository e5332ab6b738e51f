#pragma once
#include "framework/Application.h"

#include <string>

class CKorDoc;

// The application object: configures the framework, registers the one document template
// (document, main frame, main view), lets the framework build them (which loads the last
// league) and titles the main window after the league.
class CKorApp : public fw::Application {
public:
    CKorApp();
    bool InitInstance() override;
    // The splash window sees every key and mouse press first; while a long job shows its
    // progress window, presses are swallowed, but for those a question of the job takes.
    bool PreTranslateInput(const fw::InputEvent& input) override;
    // Asked to end by the system, a run first finishes the game being played.
    bool ReadyToEnd() override;
    // Without a display the league is saved as Game > Exit saves it, but for a dialog or a job
    // under way (its step is taken back by the next load), and let go: its undo log sealed.
    void OnDisplayLost(bool dialogUp) override;
    // Once an end is asked nothing waits for a press: texts go to the error output.
    void OnEndAsked() override;
    void OnAppAbout();

    // "CORVANE BASKETBALL - " and the league name.
    // The main window's caption: the open league, or that none is open.
    static std::string MainTitle(const CKorDoc& doc);
};
