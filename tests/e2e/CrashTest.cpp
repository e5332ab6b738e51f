// A seeded season and a seeded career, each killed (SIGKILL, in a child process) at many seeded
// moments and loaded again: every time the league loads whole, as it was after a save (or, for
// a league killed while it was being created, as nothing at all), with no work file left.
#include "CareerRun.h"
#include "LeagueInvariants.h"

#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "model/Random.h"
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"
#include "support/FullSeason.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr unsigned kSeed = 58;
constexpr int kSeasonKills = 16;
constexpr int kCareerKills = 12;  // each replays the creation of a 30-team league first

// A moment of a run that took `length` (when it runs alone, without noting its saves), drawn
// from its first three fifths so that the kill lands before the run ends.
std::chrono::microseconds KillMoment(std::mt19937& draw, std::chrono::microseconds length)
{
    return std::chrono::microseconds(draw() % static_cast<unsigned>(std::max<int64_t>(length.count() * 3 / 5, 1)));
}

// The four files a save replaces, as one line: which save they come from.
std::string SaveFiles(const std::string& base)
{
    std::string line;
    for (const char* ext : {".bud", ".dta", ".sta", ".sal"}) {
        const std::string path = base + ext;
        line += std::filesystem::exists(path) ? std::to_string(std::hash<std::string>{}(ReadWholeFile(path))) : "-";
        line += ' ';
    }
    return line;
}

void AppendLine(const std::string& path, const std::string& line)
{
    std::ofstream out(path, std::ios::app);
    out << line << '\n';
}

// Notes the save files whenever a save has put new ones in place, looking at every pass of the
// play loop (each pumps the messages): the saves made inside a stage, too.
class SaveRecorder {
public:
    SaveRecorder(std::string base, std::string log) : m_base(std::move(base)), m_log(std::move(log)) {}
    void Start()
    {
        fw::PostCall([this] {
            Look();
            Start();
        });
    }

private:
    void Look()
    {
        std::string files;
        for (const char* ext : {".bud", ".dta", ".sta", ".sal"}) {
            struct stat st {};
            files += std::to_string(::stat((m_base + ext).c_str(), &st) == 0 ? st.st_ino : 0) + " ";
        }
        if (files != m_files)
            AppendLine(m_log, SaveFiles(m_base));
        m_files = files;
    }
    std::string m_base, m_log, m_files;
};

std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs `play` in a child process, killed after `after` (never when negative). Returns whether
// the kill ended it.
bool RunChild(const std::function<void()>& play, std::chrono::microseconds after)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            play();
        } catch (...) {
        }
        std::fflush(nullptr);
        ::_exit(0);
    }
    if (after.count() >= 0) {
        std::this_thread::sleep_for(after);
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Our work files and step files left in a folder.
std::vector<std::string> Leftovers(const std::string& folder)
{
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.find(".new-") != std::string::npos || name.find(".old-") != std::string::npos ||
            e.path().extension() == ".cmt")
            found.push_back(name);
    }
    return found;
}

struct KillFigures {
    int kills = 0;
    int resultsWithoutStatistics = 0;  // leagues whose statistics miss results of the schedule
    int mixedSaves = 0;                // the four save files from different saves
    int none = 0;                      // a league killed while created, gone
    int leftovers = 0;                 // work files left after the recovery
};

// Takes a killed league back to its last save and checks it, counting what is wrong.
void CheckKilledLeague(const std::string& folder, const std::string& league, const std::set<std::string>& saves,
                       const std::string& stage, KillFigures& figures)
{
    SCOPED_TRACE(stage);
    const std::string base = LeagueFilePath(folder, league, "");
    CLeagueJournal::Recover(base);
    // A kill can land in a save of another league of the folder (the one a new league is made
    // from): its next load sweeps its own work files.
    for (const std::string& name : Leftovers(folder))
        CLeagueJournal::Recover(LeagueFilePath(folder, name.substr(0, name.find('.')), ""));
    const std::string saved = SaveFiles(base);
    const auto left = Leftovers(folder);
    figures.leftovers += !left.empty();
    EXPECT_TRUE(left.empty()) << left.front();
    if (!std::filesystem::exists(base + ".lge")) {
        // Killed while created: nothing of the league may be left.
        ++figures.none;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            // But the lock file of the killed program, which holds nothing any more.
            if (e.path().filename().string() == league + ".lck") {
                const int fd = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
                EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "a killed program's lock still holds";
                ::close(fd);
                continue;
            }
            EXPECT_NE(e.path().filename().string().rfind(league + ".", 0), 0U)
                << e.path().filename().string() << " is left of a league that was never made";
        }
        return;
    }
    if (!saves.count(saved)) {
        ++figures.mixedSaves;
        std::string known;
        for (const std::string& s : saves)
            known += "\n  " + s;
        ADD_FAILURE() << "the four save files come from no one save: " << saved << "\nthe saves:" << known;
    }
    ScriptedPrompt prompt;
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    doc->m_strDataFolder = folder;
    doc->SetLeagueName(league);
    ASSERT_TRUE(doc->LoadOpenLeague());
    LeagueLedger ledger;
    CheckLeagueInvariants(*doc, stage, false, ledger);
    figures.resultsWithoutStatistics += TeamsWhoseStatisticsMissResults(*doc) > 0;
}

void Report(const char* what, const KillFigures& f)
{
    std::printf("%s: %d kills, %d with results missing from the statistics, %d with save files of two saves, "
                "%d leagues gone while created, %d with work files left\n",
                what, f.kills, f.resultsWithoutStatistics, f.mixedSaves, f.none, f.leftovers);
}

constexpr int kSeasonTeams = 8;
constexpr int kSeasonGames = 14;

// A copy of the files of a folder in a new one.
void CopyFiles(const std::string& from, const TempDir& to)
{
    for (const auto& e : std::filesystem::directory_iterator(from))
        std::filesystem::copy_file(e.path(), to.File(e.path().filename().string()));
}

// The season of the fixture league in `folder` played day by day, as Simulate Day plays it;
// after each day the save files go to `log`.
void PlaySeasonByDays(const std::string& folder, const std::string& log)
{
    SetRunSeed(kSeed);
    ScriptedPrompt prompt;
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    doc->m_strDataFolder = folder;
    doc->SetLeagueName("crash");
    if (!doc->LoadOpenLeague())
        return;
    doc->m_nPlayByPlaySpeed = 100;
    for (int t = 0; t < kSeasonTeams; ++t) {
        doc->m_nSaveBoxScores[t] = 1;
        doc->m_nSavePlayByPlay[t] = 1;
    }
    const std::string base = LeagueFilePath(folder, "crash", "");
    for (int day = 0; day < kSeasonGames; ++day) {
        view->OnSimulateDay();
        AppendLine(log, SaveFiles(base));
    }
}

}  // namespace

TEST(Crash, ASeasonKilledAtAnyMomentLoadsAsLastSaved)
{
    TempDir logs;
    // The run to the end: its saves, and how long it takes.
    std::set<std::string> saves;
    std::chrono::microseconds length{};
    // One league for every run: the fixture's own figures are drawn anew each time it is made.
    LeagueFixture fixture(kSeasonTeams, "crash");
    WriteFullSeason(fixture, kSeasonGames);
    saves.insert(SaveFiles(fixture.Path("")));
    {
        TempDir folder;
        CopyFiles(fixture.Folder(), folder);
        const auto start = std::chrono::steady_clock::now();
        RunChild([&] { PlaySeasonByDays(folder.Path(), logs.File("reference")); }, std::chrono::microseconds(-1));
        length = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        for (const std::string& line : Lines(logs.File("reference")))
            saves.insert(line);
        ASSERT_EQ(Lines(logs.File("reference")).size(), static_cast<size_t>(kSeasonGames));
    }
    std::mt19937 draw(kSeed);
    KillFigures figures;
    // A busy machine can make a run finish before its kill: the window then narrows, and more
    // runs are made, so the kills land however fast the machine is.
    for (int k = 0; figures.kills < kSeasonKills && k < 3 * kSeasonKills; ++k) {
        TempDir folder;
        CopyFiles(fixture.Folder(), folder);
        const auto at = KillMoment(draw, length);
        const std::string log = logs.File("kill" + std::to_string(k));
        const bool killed = RunChild([&] { PlaySeasonByDays(folder.Path(), log); }, at);
        figures.kills += killed;
        if (!killed)
            length = length * 3 / 4;
        CheckKilledLeague(folder.Path(), "crash", saves, "kill " + std::to_string(k) + " of the season", figures);
    }
    Report("season", figures);
    EXPECT_GT(figures.kills, kSeasonKills / 2);
}

TEST(Crash, ACareerKilledAtAnyMomentLoadsAsLastSavedOrNotAtAll)
{
    constexpr int kGames = 16;
    TempDir logs;
    // The career to the end of its first off-season: the saves at its stages, and how long it
    // takes. The child tells its folder first.
    auto play = [](const std::string& log, bool everySave) {
        SetRunSeed(kSeed);
        CareerRun run(kSeed, kGames);
        AppendLine(log, run.Folder());
        const std::string base = run.Path("");
        SaveRecorder recorder(base, log);
        if (everySave)
            recorder.Start();
        // After every stage the program is closed and opened again: kills land in the loads too.
        run.afterStage = [&](const std::string&) { AppendLine(log, SaveFiles(base)); };
        if (!run.Create())
            return;
        AppendLine(log, SaveFiles(base));
        run.PlaySeason();
        AppendLine(log, SaveFiles(base));
    };
    std::set<std::string> saves;
    std::chrono::microseconds length{};
    {
        const std::string log = logs.File("reference");
        const auto start = std::chrono::steady_clock::now();
        RunChild([&] { play(log, true); }, std::chrono::microseconds(-1));
        length = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        const auto lines = Lines(log);
        ASSERT_GT(lines.size(), 3U);
        for (size_t i = 1; i < lines.size(); ++i)
            saves.insert(lines[i]);
    }
    std::mt19937 draw(kSeed + 1);
    KillFigures figures;
    for (int k = 0; figures.kills < kCareerKills && k < 3 * kCareerKills; ++k) {
        const auto at = KillMoment(draw, length);
        const std::string log = logs.File("kill" + std::to_string(k));
        const bool killed = RunChild([&] { play(log, false); }, at);
        figures.kills += killed;
        if (!killed)
            length = length * 3 / 4;
        const auto lines = Lines(log);
        if (!killed || lines.empty())
            continue;  // it ended first (and took its folder away), or was killed before it made one
        CheckKilledLeague(lines[0], CareerRun::kLeagueName, saves, "kill " + std::to_string(k) + " of the career",
                          figures);
        std::filesystem::remove_all(lines[0]);
    }
    Report("career", figures);
    EXPECT_GT(figures.kills, kCareerKills / 2);
}
