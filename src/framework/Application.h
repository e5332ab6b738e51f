#pragma once
#include "framework/FrameWnd.h"
#include "framework/Wnd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The application object, its message loop, settings, document template and the services of
// the desktop (screen size, web addresses, process exit).
namespace fw {

// What the command line asks for: "/nologo" or "-nologo" hides the splash window;
// a plain argument is a file to open.
struct CommandLineInfo {
    bool m_bShowSplash = true;
    enum { FileNew, FileOpen } m_nShellCommand = FileNew;
    std::string m_strFileName;
};

// Joins a document, its frame and its view: the factories make them when a document starts.
struct DocTemplate {
    int resourceId = 0;
    std::function<std::unique_ptr<Document>()> makeDocument;
    std::function<std::unique_ptr<FrameWnd>()> makeFrame;
    std::function<std::unique_ptr<View>()> makeView;
};

// Input seen by the whole application before any window (PreTranslateInput).
struct InputEvent {
    enum Kind { KeyDown, MouseDown } kind;
    int key = 0;  // KeyDown: the key
    // When the program last showed the window the input goes to, counted as ShownWindowCount
    // counts (0: not known, as if shown before anything else).
    long shownAt = 0;
};

// How many times the program has shown a window so far (0 without a toolkit): a window shown
// after this call gets a higher InputEvent::shownAt, so that input can be held back from the
// windows that were up at a given moment while those shown since take theirs.
long ShownWindowCount();

// The one application object. Derive, override InitInstance; main() calls RunApplication.
class Application : public CmdTarget {
public:
    Application();
    ~Application() override;

    virtual bool InitInstance() { return true; }
    virtual int ExitInstance() { return 0; }
    // Key and mouse presses anywhere go here first; true consumes them.
    virtual bool PreTranslateInput(const InputEvent& e) { return false; }
    // The system asks the program to end (SIGTERM, SIGHUP, SIGINT: a logout, a shutdown, an
    // interrupt). The message loop cancels what stands in the way (a dialog, a message box) and
    // then closes the main window as Game > Exit does, once this says it may: false asks again
    // shortly, for a few seconds at most.
    virtual bool ReadyToEnd() { return true; }
    // The system asked the program to end, or the display went away: from here on nothing may
    // wait for the user (what would be asked or reported is said without waiting).
    virtual void OnEndAsked() {}
    // The display went away: nothing can be shown or asked any more, and the process ends with
    // code 0 when this returns. `dialogUp`: a dialog or message box was open.
    virtual void OnDisplayLost(bool dialogUp) {}

    void ParseCommandLine(CommandLineInfo& info) const;
    void SetArguments(std::vector<std::string> args) { m_args = std::move(args); }
    // Settings under HKEY-like key "<registry key>/<application title>".
    void SetRegistryKey(const std::string& key);
    const std::string& RegistryKey() const { return m_strRegistryKey; }
    void LoadStdProfileSettings(int recentFiles = 4);
    void AddToRecentFileList(const std::string& path);
    std::vector<std::string> RecentFiles() const;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& def = "") const;
    bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
    int GetProfileInt(const std::string& section, const std::string& entry, int def) const;
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

    void AddDocTemplate(DocTemplate tmpl) { m_templates.push_back(std::move(tmpl)); }
    // Makes the document, the frame (LoadFrame), the view, calls OnNewDocument and shows
    // the frame (m_nCmdShow). False when any step fails.
    bool OnFileNew();
    bool ProcessShellCommand(const CommandLineInfo& info);
    Document* GetDocument() const { return m_pDocument.get(); }

    // The dialog background of every dialog, and its text colour.
    void SetDialogBkColor(Color background = Rgb(238, 200, 142), Color text = kBlack);
    Color DialogBkColor() const { return m_dlgBk; }
    Color DialogTextColor() const { return m_dlgText; }
    // Message-box captions: string kStringAppTitle, else m_strAppName.
    std::string AppTitle() const;

    FrameWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    std::string m_strAppName = "Application";

    // The command route's last stop.
    bool OnCmdMsg(const Notify& n) override;
    // Framework commands: ID_APP_EXIT closes the main window, help commands open help.
    void OnAppExit();

private:
    std::vector<std::string> m_args;
    std::string m_strRegistryKey;
    int m_nRecent = 0;
    std::vector<DocTemplate> m_templates;
    std::unique_ptr<Document> m_pDocument;
    std::unique_ptr<FrameWnd> m_pFrame;
    std::unique_ptr<View> m_pView;
    Color m_dlgBk = kButtonFace;
    Color m_dlgText = kBlack;
};

// The application object (null before it is constructed).
Application* App();

// ---- the message loop (the Qt backend implements these; see framework/qt) ----
// Starts the toolkit, installs the message-box prompt, runs InitInstance and the message loop;
// returns the exit code.
int RunApplication(Application& app, int argc, char** argv);
// Starts the toolkit once for tests (offscreen): no message loop, no message-box prompt.
void StartToolkitForTests();
bool ToolkitRunning();

// Handles every pending event (input, paint, timers, accelerators) without waiting, so that a
// loop running inside a command handler keeps menus and buttons live. Without a toolkit it runs
// posted calls only.
void PumpMessages();
// Runs `fn` later from the message loop (or the next PumpMessages).
void PostCall(std::function<void()> fn);
// Leaves the message loop with `code` (the program then ends normally).
void QuitMessageLoop(int code = 0);
// Ends the process at once with `code`.
[[noreturn]] void ExitProcess(int code);

// Screen size of the primary display in pixels (1024 × 768 without a toolkit, or as set for tests).
int ScreenWidth();
int ScreenHeight();
void SetScreenSizeForTests(int width, int height);  // 0, 0: the real one again

// Opens a web address with the desktop's browser ("open"). False when nothing could.
bool OpenUrl(const std::string& url);
// Web addresses opened so far, for tests; OpenUrl records without opening while set.
void SetOpenUrlRecording(bool on);
const std::vector<std::string>& OpenedUrls();

}  // namespace fw
