// Plays a 30-team, 82-game league through the program's real main window, as a player runs it:
// the application starts on the league (season.txt names it, play-by-play speed 100), then the
// Auto Play and Play buttons are clicked through the toolkit (or Simulate Month / Simulate Day
// chosen from the menu), and the time until the games are played is printed with the peak
// resident memory. Needs a display: bench/window_season.sh runs it under Xvfb at 1024x768.
//
//   window_season [season|month|days|career] [--logs] [--user] [--seed N] [--seasons N] [--shots DIR]
//                 [--digest] [--folder DIR]
//
//   season  Auto Play, then Play: the whole regular season, up to the standings it ends with
//   month   Simulate Month from October 1st
//   days    Simulate Day 31 times
//   career  a 30-team career league created by Game/Create/Draft (staffs, free agency, finances)
//           and played for --seasons seasons (default 3): the regular season by Auto Play, the
//           playoffs by Start Playoffs, every off-season stage by the Play button; every dialog
//           answered and every question with its first button, as the end-to-end careers do
//           The time of each part of a season is printed: the regular season, the playoffs, each
//           off-season stage, and each dialog's opening (from the click that opened it to its
//           first paint) and each of its buttons' work (to the paint after it)
//   --logs  every team keeps its box scores and play-by-play
//   --user  (career) the first team is the user's off the court, keeps its box scores and
//           play-by-play and receives trade offers (each declined)
//   --shots the main window (and the standings) as PNG files in DIR, once the games are played
//   --digest an MD5 of every league file after the program has ended (and saved)
//   --folder the program starts in this data folder as it is (a league its season.txt names, or
//            the demo league that scripts/prepare-data.sh puts there) instead of a fixture league
#include "app/KorApp.h"
#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "e2e/CareerRun.h"
#include "editors/GameOptionsDlg.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/TestDriver.h"
#include "model/Random.h"
#include "platform/Heap.h"
#include "season/StandingsDlg.h"

// The league is written with the program's own writers.
#include "support/FullSeason.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "view/KorView.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string span = "season";
    bool keepLogs = false;
    bool userTeam = false;
    unsigned seed = 2024;
    int seasons = 3;
    std::string shots;
    std::string folder;
    bool digest = false;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The processor time of the process (user and system), in seconds: on a busy machine the wall
// clock says little.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Peak resident memory of this process in megabytes (VmHWM).
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

int PlayedGames(const CKorDoc& doc)
{
    int n = 0;
    for (int m = 0; m < CKorDoc::kMonths; ++m)
        for (int d = 0; d < CKorDoc::kDays; ++d)
            for (int s = 0; s < CKorDoc::kSlots; ++s)
                n += doc.m_nResults[m][d][s] != 0;
    return n;
}

// Lets the windows show what they were asked to for a moment (paint events).
void ShowForAMoment()
{
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < until) {
        fw::PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Takes the window's picture once it shows what it was asked to.
void Shoot(const fw::Wnd& wnd, const std::string& path)
{
    ShowForAMoment();
    if (!fw::GrabToPng(wnd, path))
        std::fprintf(stderr, "no picture taken of %s\n", path.c_str());
}

class BenchApp : public CKorApp {
public:
    explicit BenchApp(Options options) : m_options(std::move(options)) {}

    bool InitInstance() override
    {
        // The options a computer-only league offers at start are cancelled as a player would;
        // the standings shown at the end of the regular season mark the end of the run.
        fw::SetModalScript([this](fw::Dialog& dlg) { return AnswerDialog(dlg); });
        if (!CKorApp::InitInstance())
            return false;
        CKorDoc* doc = Doc();
        if (!doc || doc->m_bNoLeague) {
            std::fprintf(stderr, "the league did not load\n");
            return false;
        }
        KeepLogs(*doc);
        // Once the window is up and idle, as a player would start.
        fw::PostCall([this] { Run(); });
        return true;
    }

    int failures = 0;

private:
    CKorDoc* Doc() const { return dynamic_cast<CKorDoc*>(GetDocument()); }

    void KeepLogs(CKorDoc& doc) const
    {
        for (int t = 0; t < doc.m_nTeamCount; ++t) {
            doc.m_nSaveBoxScores[t] = m_options.keepLogs;
            doc.m_nSavePlayByPlay[t] = m_options.keepLogs;
        }
    }

    int AnswerDialog(fw::Dialog& dlg)
    {
        if (m_running && m_options.span == "career")
            return AnswerTimed(dlg);
        if (dynamic_cast<CGameOptionsDlg*>(&dlg))
            return fw::IDCANCEL;
        if (dynamic_cast<CStandingsDlg*>(&dlg) && m_running) {
            m_untilStandings = Clock::now() - m_start - m_pictureTime;
            m_endedWithStandings = true;
            return ShowStandings(dlg);
        }
        std::fprintf(stderr, "unexpected dialog %s: cancelled\n", typeid(dlg).name());
        ++failures;
        return fw::IDCANCEL;
    }

    // A career's dialog, shown and answered through the toolkit; prints the time from the click
    // that opened it to its first paint, and each button's work to the paint after it (a
    // button pressed many times: its count, total and longest).
    int AnswerTimed(fw::Dialog& dlg)
    {
        struct Press {
            std::string name;
            int count = 0;
            double total = 0;
            double longest = 0;
        };
        std::vector<Press> presses;
        double opening = 0;
        Clock::time_point mark = m_clicked;
        const int result = AnswerCareerDialog(dlg, 82, m_options.userTeam, [&](fw::Dialog& d, int id) {
            if (id == 0)
                d.ShowWindow(fw::SW_SHOW);
            fw::PumpMessages();
            const Clock::time_point now = Clock::now();
            const double took = Seconds(now - mark);
            mark = now;
            if (id == 0) {
                opening = took;
                return;
            }
            const fw::Wnd* button = d.GetDlgItem(id);
            const std::string name = button ? button->GetWindowText() : std::to_string(id);
            auto it = std::find_if(presses.begin(), presses.end(), [&](const Press& p) { return p.name == name; });
            if (it == presses.end())
                it = presses.insert(presses.end(), Press{name});
            ++it->count;
            it->total += took;
            it->longest = std::max(it->longest, took);
        });
        std::printf("    dialog \"%s\": opened in %.3f s", dlg.GetWindowText().c_str(), opening);
        for (const Press& p : presses) {
            if (p.count == 1)
                std::printf(", %s %.3f s", p.name.c_str(), p.total);
            else
                std::printf(", %s x%d %.3f s (longest %.3f s)", p.name.c_str(), p.count, p.total, p.longest);
        }
        std::printf("\n");
        // The work after the dialog counts from its end.
        m_clicked = Clock::now();
        return result;
    }

    // The standings really open; they are pictured and closed once shown.
    int ShowStandings(fw::Dialog& dlg)
    {
        if (m_options.shots.empty())
            return fw::IDOK;
        fw::SetModalScript(nullptr);
        fw::PostCall([this, &dlg] {
            Shoot(dlg, m_options.shots + "/standings.png");
            dlg.EndDialog(fw::IDOK);
        });
        const Clock::time_point opened = Clock::now();
        const int result = dlg.DoModal();
        m_pictureTime += Clock::now() - opened;
        fw::SetModalScript([this](fw::Dialog& d) { return AnswerDialog(d); });
        return result;
    }

    void Run()
    {
        // The window's first paint waits for the display, which may answer after this call
        // was posted: a player starts once the window shows, so the run does too.
        ShowForAMoment();
        CKorDoc& doc = *Doc();
        fw::FrameWnd& frame = *m_pMainWnd;
        if (doc.m_nPlayByPlaySpeed != 100) {
            std::fprintf(stderr, "play-by-play speed %d, not 100\n", doc.m_nPlayByPlaySpeed);
            ++failures;
        }
        m_running = true;
        m_start = Clock::now();
        if (!m_options.shots.empty())
            ShootDuringRun();
        if (m_options.span == "career") {
            PlayCareer(doc, frame);
            m_running = false;
            if (!m_options.shots.empty())
                Shoot(frame, m_options.shots + "/window-career.png");
            fw::QuitMessageLoop(0);
            return;
        }
        if (m_options.span == "season") {
            Click(doc.m_pAutoPlayButton);
            Click(doc.m_pPlayButton);
        } else if (m_options.span == "month") {
            Choose(frame, ID_SIMULATE_MONTH);
        } else {
            for (int day = 0; day < 31; ++day)
                Choose(frame, ID_SIMULATE_DAY);
        }
        const Clock::time_point end = Clock::now();
        m_running = false;

        const double total = Seconds(end - m_start - m_pictureTime);
        std::printf("span %s, logs %s: %d games", m_options.span.c_str(), m_options.keepLogs ? "kept" : "off",
                    PlayedGames(doc));
        if (m_endedWithStandings)
            std::printf(", %.3f s until the standings, %.3f s with the save after it", Seconds(m_untilStandings),
                        total);
        else
            std::printf(", %.3f s", total);
        std::printf(", peak resident memory %.1f MB\n", PeakMegabytes());
        if (m_options.span == "season" && !m_endedWithStandings) {
            std::fprintf(stderr, "the standings did not show: the season did not end\n");
            ++failures;
        }
        if (!m_options.shots.empty())
            Shoot(frame, m_options.shots + "/window-" + m_options.span + ".png");
        fw::QuitMessageLoop(0);
    }

    // Creation and seasons of a career league, through the menu and the screen's buttons.
    void PlayCareer(CKorDoc& doc, fw::FrameWnd& frame)
    {
        ScriptedPrompt prompt;
        auto* view = dynamic_cast<CKorView*>(frame.GetActiveView());
        if (!view) {
            ++failures;
            return;
        }
        const Clock::time_point creating = Clock::now();
        Choose(frame, ID_GAME_CREATE_DRAFT);
        std::printf("  Game/Create/Draft: %.3f s\n", Seconds(Clock::now() - creating));
        if (doc.GetLeagueName() != CareerRun::kLeagueName || doc.m_bNoLeague || !doc.m_bCareerLeague) {
            std::fprintf(stderr, "the career league was not created\n");
            ++failures;
            return;
        }
        Choose(frame, ID_GAME_OPTIONS);
        Choose(frame, ID_SEASON_SCHEDULE);
        KeepLogs(doc);
        doc.SaveLeague();
        std::printf("career created in %.3f s, peak resident memory %.1f MB\n", Seconds(Clock::now() - m_start),
                    PeakMegabytes());
        for (int season = 1; season <= m_options.seasons; ++season) {
            const Clock::time_point begun = Clock::now();
            const double cpu = CpuSeconds();
            const bool played = PlayCareerSeason(doc, *view, frame);
            std::printf("season %d: %d regular-season games, %s in %.3f s (processor %.3f s), peak resident memory "
                        "%.1f MB\n",
                        season, m_seasonGames, played ? "played to the next season" : "STOPPED",
                        Seconds(Clock::now() - begun), CpuSeconds() - cpu, PeakMegabytes());
            if (!played) {
                ++failures;
                return;
            }
        }
        std::printf("span career, logs %s: %d seasons, %.3f s, peak resident memory %.1f MB\n",
                    m_options.keepLogs ? "kept" : "off", m_options.seasons, Seconds(Clock::now() - m_start),
                    PeakMegabytes());
    }

    // The caption once the window has painted what the last click left.
    std::string Caption(CKorDoc& doc, CKorView& view)
    {
        fw::PumpMessages();
        return StageCaption(doc, view);
    }

    // Auto play on again (as a player would after a stop) and Play.
    void PlayOn(CKorDoc& doc)
    {
        if (doc.m_nAutoPlay == 0)
            Click(doc.m_pAutoPlayButton);
        Click(doc.m_pPlayButton);
    }

    // The regular season by Simulate Day, Week and Month, the playoffs and the off-season to the
    // next season's Play, each part timed; false where it stopped short.
    bool PlayCareerSeason(CKorDoc& doc, CKorView& view, fw::FrameWnd& frame)
    {
        if (Caption(doc, view) != "Play")
            return false;
        Clock::time_point begun = Clock::now();
        double cpu = CpuSeconds();
        const auto partDone = [&](const char* part) {
            const Clock::time_point now = Clock::now();
            const double cpuNow = CpuSeconds();
            std::printf("  %s: %.3f s (processor %.3f s)\n", part, Seconds(now - begun), cpuNow - cpu);
            begun = now;
            cpu = cpuNow;
        };
        // The regular season as a player simulates it: a day, a week, then month after month;
        // where a stop comes early (a team that cannot take the court), the same again.
        const auto simulate = [&](const char* name, int command) {
            const Clock::time_point from = Clock::now();
            const double cpuFrom = CpuSeconds();
            const int games = PlayedGames(doc);
            Choose(frame, command);
            std::printf("    simulate %s: %d games, %.3f s (processor %.3f s)\n", name, PlayedGames(doc) - games,
                        Seconds(Clock::now() - from), CpuSeconds() - cpuFrom);
        };
        simulate("day", ID_SIMULATE_DAY);
        simulate("week", ID_SIMULATE_WEEK);
        for (int stop = 0; view.m_strScreenText != kRegularSeasonOverText && stop < 30; ++stop) {
            const int games = PlayedGames(doc);
            simulate("month", ID_SIMULATE_MONTH);
            // Nothing played: the user's team is short of players and signs free agents.
            if (PlayedGames(doc) == games && m_options.userTeam)
                Choose(frame, ID_ROSTERS_TRADE_SIGN);
        }
        if (view.m_strScreenText != kRegularSeasonOverText)
            return false;
        m_seasonGames = PlayedGames(doc);
        partDone("regular season");
        Click(view.m_pStartPlayoffsButton);
        for (int stop = 0; Caption(doc, view) != "Begin Offseason" && stop < 40; ++stop)
            PlayOn(doc);
        if (Caption(doc, view) != "Begin Offseason")
            return false;
        partDone("playoffs");
        for (int stage = 0; stage < 12; ++stage) {
            const std::string caption = Caption(doc, view);
            if (caption == "Play")
                return true;
            Click(doc.m_pPlayButton);
            if (Caption(doc, view) == caption) {
                std::fprintf(stderr, "%s did not move on\n", caption.c_str());
                return false;
            }
            partDone(("stage " + caption).c_str());
        }
        return false;
    }

    // The window as the loop leaves it at a pump half a second into the run.
    void ShootDuringRun()
    {
        fw::PostCall([this] {
            if (!m_running)
                return;
            if (Clock::now() - m_start < std::chrono::milliseconds(500)) {
                ShootDuringRun();
                return;
            }
            const Clock::time_point shooting = Clock::now();
            fw::GrabToPng(*m_pMainWnd, m_options.shots + "/window-during.png");
            m_pictureTime += Clock::now() - shooting;
        });
    }

    // A person's click on a screen button: through the toolkit's own button.
    void Click(fw::Wnd* wnd)
    {
        m_clicked = Clock::now();
        if (auto* button = dynamic_cast<fw::Button*>(wnd))
            button->Click();
        else
            ++failures;
    }

    // A menu command chosen as the menu's action runs it (the menu's own keyboard handling
    // would only add a fixed delay per command).
    void Choose(fw::FrameWnd& frame, int id)
    {
        m_clicked = Clock::now();
        frame.UpdateCommandStates();
        if (!frame.IsMenuItemEnabled(id) || !frame.RunCommand(id))
            ++failures;
    }

    Options m_options;
    bool m_running = false;
    bool m_endedWithStandings = false;
    int m_seasonGames = 0;
    Clock::time_point m_start;
    Clock::time_point m_clicked;  // the last click on the screen, or the end of the last dialog
    Clock::duration m_untilStandings{};
    Clock::duration m_pictureTime{};  // the standings shown and the pictures taken: not timed
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "season" || arg == "month" || arg == "days" || arg == "career")
            options.span = arg;
        else if (arg == "--logs")
            options.keepLogs = true;
        else if (arg == "--user")
            options.userTeam = true;
        else if (arg == "--digest")
            options.digest = true;
        else if (arg == "--seed" && i + 1 < argc)
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--seasons" && i + 1 < argc)
            options.seasons = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--folder" && i + 1 < argc)
            options.folder = std::filesystem::absolute(argv[++i]).string();
        else if (arg == "--shots" && i + 1 < argc)
            options.shots = std::filesystem::absolute(argv[++i]).string();
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: window_season [season|month|days|career] [--logs] [--user] [--seed N] [--seasons N] "
                     "[--shots DIR] [--digest] [--folder DIR]\n");
        return 2;
    }
    KeepFreedLeagueMemory();  // as the program does
    // Seeded before the league is written: writing it generates its staffs.
    SetRunSeed(options.seed);
    std::unique_ptr<LeagueFixture> league;
    if (options.folder.empty()) {
        // A career is created from an open league, as the end-to-end careers create theirs.
        const bool career = options.span == "career";
        const std::string name = career ? "origin" : "bench";
        league = std::make_unique<LeagueFixture>(CareerRun::kTeams, name, career ? 8 : 96);
        if (career)
            league->WriteAll();
        else
            WriteFullSeason(*league, 82);
        options.folder = league->Folder();
        std::filesystem::current_path(options.folder);
        CKorDoc::WriteSeasonFile("season.txt", {"", name, 100});
    }
    // The program starts in its data folder, whose season.txt names the league (none: the demo
    // league); its window settings go to a folder of the run's own.
    std::filesystem::current_path(options.folder);
    setenv("XDG_CONFIG_HOME", (options.folder + "/config").c_str(), 1);

    BenchApp app(options);
    char nologo[] = "/nologo";
    char* args[] = {argv[0], nologo, nullptr};
    const int code = fw::RunApplication(app, 2, args);
    if (options.digest) {
        const std::string cmd = "md5sum *.* | grep -v season.txt | sort -k2";
        std::fflush(stdout);
        if (std::system(cmd.c_str()) != 0)
            ++app.failures;
    }
    return code != 0 || app.failures != 0 ? 1 : 0;
}
