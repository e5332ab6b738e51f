/*
 * Implements the application object and the process-wide services around it: settings, recent
 * files, document start, command fallback, posted calls, screen size and web addresses. Services
 * ask CurrentBackend() on each call and fall back to the statics below when there is none, so the
 * same code runs without a toolkit. The recent-file list is built on the profile functions, which
 * choose between the backend's settings and an in-memory map. OnFileNew builds document, frame and
 * view from the first template, so a template must be added before it is called.
 */
#include "framework/Application.h"

#include "framework/Backend.h"
#include "framework/Guard.h"
#include "framework/Help.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

namespace fw {

namespace {
Application* g_app = nullptr;
std::deque<std::function<void()>> g_posted;
Size g_screenForTests{0, 0};
bool g_recordUrls = false;
std::vector<std::string> g_urls;
std::map<std::string, std::string> g_settings;  // without a toolkit, or before a registry key
}  // namespace

Application* App() { return g_app; }

Application::Application() { g_app = this; }

// Clears the global pointer only while it still names this object; an application constructed
// later has replaced it and stays registered.
Application::~Application()
{
    if (g_app == this)
        g_app = nullptr;
}

void Application::ParseCommandLine(CommandLineInfo& info) const
{
    for (const std::string& a : m_args) {
        std::string flag = a;
        // Lower-cases a copy used for comparing flags; the file name below is taken from the
        // untouched argument. The unsigned char parameter matters because tolower is undefined for
        // negative char values. With several plain arguments the last one wins.
        std::transform(flag.begin(), flag.end(), flag.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (flag == "/nologo" || flag == "-nologo" || flag == "/embedding" || flag == "-embedding" ||
            flag == "/automation" || flag == "-automation") {
            info.m_bShowSplash = false;
        } else if (!a.empty() && a[0] != '/' && a[0] != '-') {
            info.m_nShellCommand = CommandLineInfo::FileOpen;
            info.m_strFileName = a;
        }
    }
}

void Application::SetRegistryKey(const std::string& key) { m_strRegistryKey = key; }

void Application::LoadStdProfileSettings(int recentFiles) { m_nRecent = recentFiles; }

std::vector<std::string> Application::RecentFiles() const
{
    std::vector<std::string> files;
    for (int i = 1; i <= m_nRecent; ++i) {
        // Entries count from 1 ("File1", "File2"). Empty slots are skipped, so the result can be
        // shorter than m_nRecent.
        std::string f = GetProfileString("Recent File List", "File" + std::to_string(i));
        if (!f.empty())
            files.push_back(f);
    }
    return files;
}

void Application::AddToRecentFileList(const std::string& path)
{
    // m_nRecent is 0 until LoadStdProfileSettings runs, so nothing is recorded before that.
    if (m_nRecent <= 0 || path.empty())
        return;
    std::vector<std::string> files = RecentFiles();
    // Removing the path first moves a known file to the front instead of listing it twice. With
    // four slots holding A, B, C, D, adding C gives C, A, B, D, and adding E gives E, A, B, C.
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (int(files.size()) > m_nRecent)
        files.resize(size_t(m_nRecent));
    // Every slot is rewritten, unused ones with an empty string, so no stale entry survives behind
    // a shorter list.
    for (int i = 0; i < m_nRecent; ++i)
        WriteProfileString("Recent File List", "File" + std::to_string(i + 1),
                           i < int(files.size()) ? files[size_t(i)] : "");
}

std::string Application::GetProfileString(const std::string& section, const std::string& entry,
                                          const std::string& def) const
{
    const std::string key = section + "/" + entry;
    // Reading and writing test the same condition, backend present and registry key set, so both
    // use the same store. A stored empty value counts as found and is returned instead of def.
    if (Backend* b = CurrentBackend(); b && !m_strRegistryKey.empty()) {
        bool found = false;
        std::string v = b->ReadSetting(key, found);
        return found ? v : def;
    }
    auto it = g_settings.find(key);
    return it == g_settings.end() ? def : it->second;
}

bool Application::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    const std::string key = section + "/" + entry;
    if (Backend* b = CurrentBackend(); b && !m_strRegistryKey.empty())
        b->WriteSetting(key, value);
    else
        g_settings[key] = value;
    return true;
}

int Application::GetProfileInt(const std::string& section, const std::string& entry, int def) const
{
    const std::string v = GetProfileString(section, entry);
    // A missing or empty entry gives def, but text that doesn't start with a number gives 0, from
    // atoi.
    return v.empty() ? def : std::atoi(v.c_str());
}

bool Application::WriteProfileInt(const std::string& section, const std::string& entry, int value)
{
    return WriteProfileString(section, entry, std::to_string(value));
}

bool Application::OnFileNew()
{
    if (m_templates.empty())
        return false;
    const DocTemplate& t = m_templates.front();
    if (m_pFrame)
        m_pFrame->DestroyWindow();
    // The old view goes before its frame, and the old document is replaced only afterwards, so the
    // view never outlives the document it was given.
    m_pView.reset();
    m_pFrame.reset();
    m_pDocument = t.makeDocument ? t.makeDocument() : std::make_unique<Document>();
    m_pFrame = t.makeFrame ? t.makeFrame() : std::make_unique<FrameWnd>();
    if (!m_pFrame->LoadFrame(t.resourceId))
        return false;
    m_pMainWnd = m_pFrame.get();
    m_pView = t.makeView ? t.makeView() : std::make_unique<View>();
    // Document and view are linked both ways before Create, so code run during creation can
    // already reach either one.
    m_pView->SetDocument(m_pDocument.get());
    m_pDocument->SetView(m_pView.get());
    if (!m_pView->Create(m_pFrame.get()))
        return false;
    // A document whose files cannot be read still gets its window: the guard has reported why,
    // and the program goes on.
    bool opened = true;
    // If OnNewDocument throws, the assignment doesn't happen and opened stays true; only a
    // returned false stops the start here.
    Guard([&] { opened = m_pDocument->OnNewDocument(); });
    if (!opened)
        return false;
    m_pView->OnInitialUpdate();
    m_pFrame->ShowWindow(m_nCmdShow);
    m_pFrame->UpdateCommandStates();
    return true;
}

bool Application::ProcessShellCommand(const CommandLineInfo& info)
{
    (void)info;
    return OnFileNew();
}

void Application::SetDialogBkColor(Color background, Color text)
{
    m_dlgBk = background;
    m_dlgText = text;
}

std::string Application::AppTitle() const
{
    return HasString(kStringAppTitle) ? LoadString(kStringAppTitle) : m_strAppName;
}

bool Application::OnCmdMsg(const Notify& n)
{
    // The base class gets the message first, so the commands below act only as defaults.
    if (CmdTarget::OnCmdMsg(n))
        return true;
    if (n.code != Command && n.code != Clicked)
        return false;
    switch (n.id) {
    case ID_APP_EXIT: OnAppExit(); return true;
    case ID_HELP_FINDER:
    case ID_HELP:
    case ID_DEFAULT_HELP: ShowHelpContents(); return true;
    case ID_FILE_NEW: return OnFileNew();
    default: return false;
    }
}

void Application::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->OnClose();
    else
        QuitMessageLoop(0);
}

// ---- message loop services ----

void PumpMessages()
{
    if (Backend* b = CurrentBackend()) {
        b->PumpMessages();
        return;
    }
    // Without a toolkit only posted calls are waiting (auto play asks after every step).
    if (g_posted.empty())
        return;
    std::deque<std::function<void()>> calls;
    // Swapping the queue out first lets a running call post another without disturbing this loop.
    // The new call waits for the next PumpMessages, so a step that keeps reposting itself runs
    // once per pump.
    calls.swap(g_posted);
    for (auto& fn : calls)
        fn();
}

void PostCall(std::function<void()> fn)
{
    if (Backend* b = CurrentBackend())
        b->Post(std::move(fn));
    else
        g_posted.push_back(std::move(fn));
}

void QuitMessageLoop(int code)
{
    if (Backend* b = CurrentBackend())
        b->Quit(code);
}

void ExitProcess(int code)
{
    // _Exit skips destructors, exit handlers and stream flushing, so buffered C output is written
    // out here first.
    std::fflush(nullptr);
    std::_Exit(code);
}

int ScreenWidth()
{
    // Width and height are overridden separately: a test size of 800 by 0 fixes the width and
    // leaves the height to the backend or the default.
    if (g_screenForTests.cx > 0)
        return g_screenForTests.cx;
    if (Backend* b = CurrentBackend())
        return b->ScreenSize().cx;
    return 1024;
}

int ScreenHeight()
{
    if (g_screenForTests.cy > 0)
        return g_screenForTests.cy;
    if (Backend* b = CurrentBackend())
        return b->ScreenSize().cy;
    return 768;
}

void SetScreenSizeForTests(int width, int height) { g_screenForTests = Size{width, height}; }

bool OpenUrl(const std::string& url)
{
    // Recording is checked before the backend, so it succeeds without a toolkit too.
    if (g_recordUrls) {
        g_urls.push_back(url);
        return true;
    }
    Backend* b = CurrentBackend();
    return b && b->OpenUrl(url);
}

// Switching recording on or off keeps the addresses already collected.
void SetOpenUrlRecording(bool on) { g_recordUrls = on; }
const std::vector<std::string>& OpenedUrls() { return g_urls; }

}  // namespace fw
