// Every call that changes a league's files, failed in turn: for each press a player can make, the
// N-th call fails once, fails from then on (a full disk that refuses overwrites too) or is
// where the program is killed. After each: the league opens in a fresh document with its
// invariants and every kept game's logs, the press showed at most one box and its words hold,
// and once room is made the same press stores what a press on a roomy disk stores.
//
// The test runs every k-th N (KOR_FAULT_SWEEP_EVERY, by default a sample); with
// KOR_FAULT_SWEEP_REPORT set it counts what breaks instead of failing, and prints the figures
// (scripts/fault-sweep.sh runs every N so). KOR_FAULT_SWEEP_PRESS picks the presses whose
// names hold one of its texts (a,b; =a for that name alone), KOR_FAULT_SWEEP_CALL runs that N alone,
// KOR_FAULT_SWEEP_CALLS (from-to) a stretch of them, and KOR_FAULT_SWEEP_MODE the modes whose
// names it holds (once, from then on, kill).
#include "CareerRun.h"
#include "LeagueInvariants.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "editors/DepthChartDlg.h"
#include "editors/GameOptionsDlg.h"
#include "editors/PlayerEditorDlg.h"
#include "franchise/ArenaCityEditorDlg.h"
#include "files/ScheduleFile.h"
#include "files/StaffFile.h"
#include "game/GameLogs.h"
#include "model/Random.h"
#include "model/TeamController.h"
#include "reports/SavedGameList.h"
#include "season/PlayoffResultsDlg.h"
#include "support/CreateLeagueScript.h"
#include "support/FileFaults.h"
#include "support/LeagueFixture.h"
#include "support/ModalDialogs.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "transactions/TradeProposalDlg.h"
#include "view/IconButton.h"
#include "view/KorView.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSweepSeed = 102;
// The calls after a failure at which a kill is tried: a take-back's writes, and a few more.
constexpr long kTakeBackCalls = 24;

long SweepEvery()
{
    const char* every = std::getenv("KOR_FAULT_SWEEP_EVERY");
    return every && std::atol(every) > 0 ? std::atol(every) : 0;
}
bool Reporting() { return std::getenv("KOR_FAULT_SWEEP_REPORT") != nullptr; }
// The kills inside a case (of the take-back, of the next load's recovery) are swept at every
// such N of the sample (by default every third).
long NestedEvery()
{
    const char* every = std::getenv("KOR_FAULT_SWEEP_NESTED_EVERY");
    return every && std::atol(every) > 0 ? std::atol(every) : 3;
}
// Only the presses whose names hold one of these texts, between commas ("=name": that name alone).
bool Chosen(const char* press)
{
    const char* only = std::getenv("KOR_FAULT_SWEEP_PRESS");
    if (!only)
        return true;
    std::stringstream texts(only);
    for (std::string text; std::getline(texts, text, ',');)
        if (text.starts_with('=') ? text.substr(1) == press : std::string(press).find(text) != std::string::npos)
            return true;
    return false;
}

bool ModeChosen(const std::string& mode)
{
    const char* only = std::getenv("KOR_FAULT_SWEEP_MODE");
    return !only || std::string(only).find(mode) != std::string::npos;
}

// A press of the player on a small league: what it does, and what it needs done first.
struct Press {
    const char* name;
    int command;
    std::function<int(fw::Dialog&)> dialog;  // the person at each dialog it opens
    bool simulateFirst = false;              // a Simulate Day before, kept
    const char* state = nullptr;             // the league it starts from (States()); none: the fresh one
    fw::Notification code = fw::Command;     // Clicked: the view's button `command`
    const char* stores = "sweep";            // the league whose files it writes
    long sampleEvery = 47;                   // the sample's stride, larger for the longest presses
};

std::vector<std::string> FailureBoxes(const ScriptedPrompt& prompt);
// The boxes of the case being run, if any.
const ScriptedPrompt* g_casePrompt = nullptr;
struct CasePrompt {
    explicit CasePrompt(const ScriptedPrompt& prompt) { g_casePrompt = &prompt; }
    ~CasePrompt() { g_casePrompt = nullptr; }
    CasePrompt(const CasePrompt&) = delete;
    CasePrompt& operator=(const CasePrompt&) = delete;
};

// A dialog that told of a failure and stays open for another try is cancelled: the person
// makes no room while it is open.
int Answer(fw::Dialog& d)
{
    size_t told = 0;
    return AnswerCareerDialog(d, 16, false, [&told](fw::Dialog& dlg, int id) {
        if (!g_casePrompt)
            return;
        const size_t now = FailureBoxes(*g_casePrompt).size();
        if (id != 0 && now > told && dlg.GetResult() == 0)
            dlg.PressButton(fw::IDCANCEL);
        told = now;
    });
}

// A dialog opened by the press, `act` done in it, then OK.
std::function<int(fw::Dialog&)> ThenOk(const std::function<void(fw::Dialog&)>& act)
{
    return [act](fw::Dialog& d) {
        EXPECT_TRUE(d.Create());
        act(d);
        d.PressButton(fw::IDOK);
        const int result = d.GetResult();
        d.DestroyWindow();
        return result;
    };
}

const std::vector<Press>& Presses()
{
    static const std::vector<Press> presses = {
        {"Simulate Day", ID_SIMULATE_DAY, Answer},
        {"Simulate Week", ID_SIMULATE_WEEK, Answer},
        {"Simulate Month", ID_SIMULATE_MONTH, Answer},
        {"Simulate Day after a day", ID_SIMULATE_DAY, Answer, true},
        {"Game Options' OK", ID_GAME_OPTIONS,
         [](fw::Dialog& d) {
             EXPECT_TRUE(d.Create());
             d.Item<fw::Button>(CGameOptionsDlg::kComputerTrading).Click();
             d.PressButton(fw::IDOK);
             const int result = d.GetResult();
             d.DestroyWindow();
             return result;
         },
         true},
        {"a depth chart's OK", ID_ROSTERS_DEPTH_CHARTS,
         [](fw::Dialog& d) {
             auto& dlg = dynamic_cast<CDepthChartDlg&>(d);
             EXPECT_TRUE(dlg.Create());
             dlg.m_comboTeam.UserSelect(0);
             dlg.Item<fw::ComboBox>(CDepthChartDlg::kRowControls[0].rank[0]).UserSelect(4);
             dlg.PressButton(fw::IDOK);
             const int result = dlg.GetResult();
             dlg.DestroyWindow();
             return result;
         },
         true},
        {"a trade accepted in a Trading Period", ID_SIMULATE_TRADING_PERIOD,
         [](fw::Dialog& d) {
             if (!dynamic_cast<CTradeProposalDlg*>(&d))
                 return Answer(d);
             EXPECT_TRUE(d.Create());
             d.PressButton(fw::IDOK);  // Accept, and Yes to the question
             const int result = d.GetResult();
             d.DestroyWindow();
             return result;
         }},
        {"the Player Editor's OK", ID_GAME_PLAYER_EDITOR,
         ThenOk([](fw::Dialog& d) { d.Item<fw::Edit>(CPlayerEditorDlg::kName).UserType("Edited Name"); }), true},
        {"the City Editor's OK", ID_GAME_CITY_EDITOR,
         ThenOk([](fw::Dialog& d) { d.SetDlgItemText(CArenaCityEditorDlg::kCapacity, "10000"); }), true},
        {"a new league created", ID_GAME_CREATE_DRAFT, CreateScript("created", CSetupLeagueDlg::kExistingPlayers),
         true, nullptr, fw::Command, "created"},
        {"a league created over the open one", ID_GAME_CREATE_DRAFT,
         CreateScript("sweep", CSetupLeagueDlg::kExistingPlayers), true},
        {"a playoff day that ends a round", ID_SIMULATE_DAY, Answer, false, "playoffs begun"},
        {"a playoff game", ID_SIMULATE_DAY, Answer, false, "the final begun"},
        // Its aging writes every player's career: a case takes seconds, the sample is sparser.
        {"Begin Offseason", CKorView::kPlay, Answer, false, "Begin Offseason", fw::Clicked, "sweep", 150},
        {"Staff Hiring", CKorView::kPlay, Answer, false, "Staff Hiring", fw::Clicked},
        {"an off-season Trading Period", ID_SIMULATE_TRADING_PERIOD, Answer, false, "Rookie Draft"},
        {"Rookie Draft", CKorView::kPlay, Answer, false, "Rookie Draft", fw::Clicked},
        {"Free Agency", CKorView::kPlay, Answer, false, "Free Agency", fw::Clicked},
        {"Prices", CKorView::kPlay, Answer, false, "Prices", fw::Clicked},
        {"Proposals", CKorView::kPlay, Answer, false, "Proposals", fw::Clicked},
        {"Training Camp", CKorView::kPlay, Answer, false, "Training Camp", fw::Clicked},
    };
    return presses;
}

// The league's own files by extension, the journal's aside: what a press stored.
std::map<std::string, std::string> StoredFiles(const std::string& folder, const std::string& league)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& p = e.path();
        const std::string ext = p.extension().string();
        if (p.stem() == league && ext != ".und" && ext != ".cmt" && ext != ".lck")
            files[ext] = ReadWholeFile(p.string());
    }
    return files;
}

int Results(const CKorDoc& doc)
{
    int n = 0;
    for (const auto& month : doc.m_nResults)
        for (const auto& day : month)
            for (int result : day)
                n += result != 0;
    return n;
}

// A small league written afresh: four teams, every team keeping both logs, the first team's
// manager the user who hears offers. The career's is shorter, its first round one game.
void WriteFresh(LeagueFixture& league, bool career)
{
    if (career) {
        league.header.structure.roundFormat[0] = "1 of 1";
        league.header.structure.roundFormat[1] = "4 of 7";
    }
    league.RoundRobin(career ? 2 : 4);
    league.header.trading = 1;
    league.WriteAll();
    // In the league's files, so that a take-back that reads the league again keeps them.
    const std::string staff = league.Path(".fro");
    WriteBytesAt(staff, staff_file::kSaveBoxScoreFlags, std::string(4, '1'));
    WriteBytesAt(staff, staff_file::kSavePlayByPlayFlags, std::string(4, '1'));
    // The career's teams are the computer's off the court, so that they fill their rosters.
    if (!career) {
        WriteBytesAt(staff, staff_file::kOffCourtFlags, "1");
        WriteBytesAt(staff, staff_file::kTradeOfferFlags, "1");
    }
}

// The games of a league's season with a result, the playoffs' too, and the games its logs keep:
// a career keeps the logs of its seasons before.
struct Logs {
    OffseasonStage stage = OffseasonStage::InSeason;
    size_t played = 0, box = 0, pbp = 0;
    std::string dates;  // each team's games in the box scores, for the report
};
Logs LogsOf(const std::string& folder, const std::string& league, const CKorDoc& doc)
{
    Logs logs;
    logs.stage = doc.m_stage;
    logs.played = static_cast<size_t>(Results(doc));
    const std::string schedule = ReadWholeFile(folder + league + ".sch");
    if (schedule.size() > static_cast<size_t>(kPlayoffFlagOffset) && PlayoffHeaderAt(schedule).started)
        for (int row = 0; row < kPlayoffRows; ++row)
            for (int series = 0; series < kPlayoffSeries; ++series) {
                const CPlayoffCell cell = PlayoffCellAt(schedule, row, series);
                logs.played += cell.IsGame() && (cell.visitorPoints > 0 || cell.homePoints > 0) ? 1 : 0;
            }
    for (int t = 0; t < doc.m_nTeamCount; ++t) {
        const auto box = ReadSavedGames(folder + league + ".box", kBoxScoreStride, doc.m_strTeamNames[t]);
        logs.box += box.size();
        logs.pbp += ReadSavedGames(folder + league + ".pbp", kPlayByPlayStride, doc.m_strTeamNames[t]).size();
        for (const CSavedGameRow& row : box)
            logs.dates += " " + std::to_string(row.header.month) + "/" + std::to_string(row.header.day);
    }
    return logs;
}

const std::string& StateFolder(const std::string& state);

// A small league loaded into a document and a view without windows: written afresh, or a
// state of a career (StateFolder) loaded as the program's start loads it.
struct Small {
    LeagueFixture league{4, "sweep"};
    std::unique_ptr<CKorDoc> doc;
    std::unique_ptr<CKorView> view;
    Logs start;  // the logs as the press finds them
    explicit Small(const Press& press) : Small(press.state, false)
    {
        if (press.simulateFirst) {
            ModalScript dialogs(Answer);
            SetRunSeed(kSweepSeed + 1);
            EXPECT_TRUE(view->OnCmdMsg(CommandOf(ID_SIMULATE_DAY)));
        }
        start = LogsOf(league.Folder(), "sweep", *doc);
    }
    Small(const char* state, bool career)
    {
        fw::StartToolkitForTests();
        const std::string* from = state ? &StateFolder(state) : nullptr;
        // Everything drawn before the press, seeded: the commentary's first phrasing (drawn as the
        // document is made), the staff the league is written with, and what its first load makes.
        SetRunSeed(kSweepSeed + 2);
        doc = std::make_unique<CKorDoc>();
        view = std::make_unique<CKorView>();
        if (from) {
            for (const auto& e : std::filesystem::directory_iterator(*from))
                std::filesystem::copy_file(e.path(), league.Folder() + e.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
        } else {
            WriteFresh(league, career);
        }
        view->SetDocument(doc.get());
        doc->SetView(view.get());
        if (state || career) {
            // The career's stages are pressed by the Play button, the playoffs started by theirs.
            doc->m_pPlayButton = new CIconButton;
            doc->m_pAutoPlayButton = new CIconButton;
            view->m_pStartPlayoffsButton = new CIconButton;
            doc->m_pPlayButton->SetWindowText("Play");
        }
        EXPECT_TRUE(league.LoadInto(*doc));
        doc->m_nPlayByPlaySpeed = 100;
        doc->m_bGameOptionsShown = true;
        if (state)
            view->OnInitialUpdate();
    }
    void Do(const Press& press)
    {
        SetRunSeed(kSweepSeed);
        ModalScript dialogs(press.dialog);
        fw::Notify n = CommandOf(press.command);
        n.code = press.code;
        view->OnCmdMsg(n);
    }
};

// The states of a small career league the presses start from, each made from the one before
// by the career's own presses, the last of them seeded as a press is.
struct State {
    const char* name;
    const char* from;  // none: the fresh career league
    std::function<void(Small&)> make;
};
void PressPlay(Small& s, const char* caption)
{
    EXPECT_EQ(StageCaption(*s.doc, *s.view), caption);
    SetRunSeed(kSweepSeed);
    fw::Notify n = CommandOf(CKorView::kPlay);
    n.code = fw::Clicked;
    s.view->OnCmdMsg(n);
}
const std::vector<State>& States()
{
    static const std::vector<State> states = {
        {"playoffs begun", nullptr,
         [](Small& s) {
             EXPECT_TRUE(AutoPlayRegularSeason(*s.doc, *s.view));
             s.view->OnStartPlayoffs();
         }},
        {"the final begun", "playoffs begun",
         [](Small& s) {
             // The semi-finals' one day, which ends their round: its results shown.
             int shown = 0;
             ModalScript dialogs([&shown](fw::Dialog& d) {
                 shown += dynamic_cast<CPlayoffResultsDlg*>(&d) != nullptr;
                 return Answer(d);
             });
             SetRunSeed(kSweepSeed);
             EXPECT_TRUE(s.view->OnCmdMsg(CommandOf(ID_SIMULATE_DAY)));
             EXPECT_EQ(shown, 1) << "the round did not end";
         }},
        {"Begin Offseason", "the final begun", [](Small& s) { EXPECT_TRUE(AutoPlayPlayoffs(*s.doc, *s.view)); }},
        {"Staff Hiring", "Begin Offseason", [](Small& s) { PressPlay(s, "Begin Offseason"); }},
        {"Rookie Draft", "Staff Hiring", [](Small& s) { PressPlay(s, "Staff Hiring"); }},
        {"Free Agency", "Rookie Draft", [](Small& s) { PressPlay(s, "Rookie Draft"); }},
        {"Prices", "Free Agency", [](Small& s) { PressPlay(s, "Free Agency"); }},
        {"Proposals", "Prices", [](Small& s) { PressPlay(s, "Prices"); }},
        {"Training Camp", "Proposals", [](Small& s) { PressPlay(s, "Proposals"); }},
    };
    return states;
}

// The league's files in a state, made once a run: what the program's close leaves.
const std::string& StateFolder(const std::string& state)
{
    static std::map<std::string, std::unique_ptr<TempDir>> made;
    if (const auto it = made.find(state); it != made.end())
        return it->second->Path();
    const auto it = std::find_if(States().begin(), States().end(), [&](const State& s) { return s.name == state; });
    if (it == States().end()) {
        ADD_FAILURE() << "no state " << state;
        static const std::string none;
        return none;
    }
    auto folder = std::make_unique<TempDir>();
    {
        ScriptedPrompt quiet;
        Small s(it->from, true);
        {
            ModalScript dialogs(Answer);
            it->make(s);
        }
        // The off-season's states are named by the Play button's caption.
        const bool playoffs = it->from == nullptr || it->name == std::string("the final begun");
        EXPECT_EQ(StageCaption(*s.doc, *s.view), playoffs ? "Play" : it->name) << "the state " << state;
        s.doc->SaveLeague();
        s.view.reset();
        s.doc.reset();
        for (const auto& e : std::filesystem::directory_iterator(s.league.Folder()))
            if (e.path().extension() != ".lck")
                std::filesystem::copy_file(e.path(), folder->File(e.path().filename().string()));
    }
    return (made[state] = std::move(folder))->Path();
}

// What a case found broken, by kind.
struct Broken {
    std::vector<std::pair<std::string, std::string>> kinds;  // kind, what was seen
    void Add(const std::string& kind, const std::string& seen = {}) { kinds.emplace_back(kind, seen); }
    std::string where;  // the moment the league is opened again, before each kind
    long calls = 0;  // the calls the case made
    bool failedTwice = false;  // with a second refusal asked for: both took place
};

void CheckOpensAs(const std::string& folder, const std::string& league, const Logs& start, Broken& broken,
                  int* results);
// The league in `folder` opened by a fresh document, as the next start opens it: it must open,
// hold its invariants and every kept game's two logs (`start`: the logs before the press).
void CheckOpens(const std::string& folder, const std::string& league, const Logs& start, Broken& broken,
                int* results = nullptr)
{
    Broken found;
    CheckOpensAs(folder, league, start, found, results);
    for (auto& [kind, seen] : found.kinds)
        broken.Add(broken.where + kind, seen);
}

// Every league of the folder the next start can open: the open one, and the one a creation
// makes once it has its header.
void CheckLeagues(const std::string& folder, const Press& press, const Logs& start, Broken& broken,
                  int* results = nullptr)
{
    const std::string made = press.stores;
    CheckOpens(folder, "sweep", start, broken, made == "sweep" ? results : nullptr);
    if (made != "sweep" && std::filesystem::exists(folder + made + ".lge")) {
        // A creation that did not finish is taken back by that load, with nothing of it left.
        Broken found;
        found.where = broken.where + "the created league ";
        CheckOpens(folder, made, Logs{}, found, results);  // a new league: no logs
        bool left = false;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            left = left || e.path().stem() == made;
        const bool takenBack = !left && found.kinds.size() == 1 && found.kinds[0].first.ends_with("refused");
        if (!takenBack)
            broken.kinds.insert(broken.kinds.end(), found.kinds.begin(), found.kinds.end());
    }
}

void CheckOpensAs(const std::string& folder, const std::string& league, const Logs& start, Broken& broken,
                  int* results)
{
    ScriptedPrompt quiet;
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    doc->m_strDataFolder = folder;
    doc->SetLeagueName(league);
    if (!doc->LoadOpenLeague()) {
        broken.Add("refused", quiet.texts.empty() ? std::string("?") : quiet.texts.back());
        return;
    }
    if (results)
        *results = Results(*doc);
    {
        ::testing::TestPartResultArray found;
        {
            const ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
            LeagueLedger ledger;
            CheckLeagueInvariants(*doc, "the league opened again", false, ledger);
        }
        if (found.size() > 0) {
            std::string first = found.GetTestPartResult(0).message();
            std::replace(first.begin(), first.end(), '\n', ' ');
            broken.Add("invariants", first);
        }
    }
    if (TeamsWhoseStatisticsMissResults(*doc) != 0)
        broken.Add("statistics miss results");
    // The seasons before keep their logs; a season that begins anew keeps all the last one's.
    const Logs now = LogsOf(folder, league, *doc);
    const bool begun = start.stage != OffseasonStage::InSeason && now.stage == OffseasonStage::InSeason;
    const size_t box = 2 * now.played + (begun ? start.box : start.box - 2 * start.played);
    const size_t pbp = 2 * now.played + (begun ? start.pbp : start.pbp - 2 * start.played);
    if (now.box != box || now.pbp != pbp)
        broken.Add("kept games without logs",
                   std::to_string(now.played) + " games, " + std::to_string(now.box) + " box scores, " +
                       std::to_string(now.pbp) + " play-by-plays, " + std::to_string(box) +
                       " of each wanted; box scores of" + now.dates);
}

// The boxes that tell of a failure, not the questions a press asks on the way.
std::vector<std::string> FailureBoxes(const ScriptedPrompt& prompt)
{
    std::vector<std::string> boxes;
    for (size_t i = 0; i < prompt.texts.size(); ++i)
        if ((prompt.icons[i] == MbIconStop || prompt.icons[i] == MbIconWarning) && !prompt.texts[i].ends_with('?'))
            boxes.push_back(prompt.texts[i]);
    return boxes;
}

std::string Copy(const std::string& folder, const TempDir& into)
{
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) {
            const auto to = into.File(e.path().filename().string());
            std::filesystem::copy_file(e.path(), to, std::filesystem::copy_options::overwrite_existing);
            std::filesystem::last_write_time(to, std::filesystem::last_write_time(e.path()));
        }
    return into.Path();
}

struct Figures {
    long cases = 0;
    std::map<std::string, long> byKind;
    std::vector<std::string> failing;
};

std::string ModeName(FileFaults::Mode m)
{
    switch (m) {
    case FileFaults::Mode::Once: return "once";
    case FileFaults::Mode::FromThen: return "from then on";
    case FileFaults::Mode::Kill: return "kill";
    default: return "count";
    }
}

// The stored files of a press on a roomy disk, and how many changing calls it makes.
struct Reference {
    std::map<std::string, std::string> before, after;
    long calls = 0;
};
Reference Roomy(const Press& press)
{
    ScriptedPrompt prompt;
    Small s(press);
    Reference r;
    r.before = StoredFiles(s.league.Folder(), press.stores);
    {
        FileFaults count;
        s.Do(press);
        r.calls = count.Calls();
    }
    EXPECT_TRUE(FailureBoxes(prompt).empty()) << press.name << " on a roomy disk: " << ::testing::PrintToString(prompt.texts);
    r.after = StoredFiles(s.league.Folder(), press.stores);
    Broken broken;
    TempDir copy;
    CheckLeagues(Copy(s.league.Folder(), copy), press, s.start, broken);
    for (const auto& [kind, seen] : broken.kinds)
        ADD_FAILURE() << press.name << " on a roomy disk: " << kind << ": " << seen;
    EXPECT_TRUE(r.before != r.after) << press.name << " stored nothing";
    return r;
}

// One case: the press with call n failed in `mode` (and with killAt, killed at that call while
// the failure is taken back; with failAgainAt, that call failed once too); what broke, by kind.
Broken RunCase(const Press& press, const Reference& reference, FileFaults::Mode mode, long n, long killAt = 0,
              bool nested = false, long failAgainAt = 0)
{
    Broken broken;
    ScriptedPrompt prompt;
    const CasePrompt watched(prompt);
    Small s(press);
    const auto before = StoredFiles(s.league.Folder(), press.stores);
    const int dayBefore = s.doc->m_nDay, monthBefore = s.doc->m_nMonth;
    TempDir killed;
    {
        FileFaults faults(mode, n);
        faults.KillInto(s.league.Folder(), killed.Path());
        if (killAt)
            faults.KillAt(killAt);
        faults.FailAgainAt(failAgainAt);
        s.Do(press);
        broken.calls = faults.Calls();
        broken.failedTwice = faults.Fired() && faults.FiredAgain();
        if (!faults.Fired() || (killAt && !faults.Killed()) || (failAgainAt && !faults.FiredAgain()))
            return broken;
    }
    if (killAt) {
        broken.where = "killed while taken back, ";
        TempDir copy;
        CheckLeagues(Copy(killed.Path(), copy), press, s.start, broken);
        return broken;
    }
    if (mode == FileFaults::Mode::Kill) {
        // What a kill left, opened as the next start opens it; and that opening killed at each
        // of its own changes in turn, opened again.
        long recoveryCalls = 0;
        {
            TempDir copy;
            FileFaults count;
            CheckLeagues(Copy(killed.Path(), copy), press, s.start, broken);
            recoveryCalls = nested ? count.Calls() : 0;
        }
        for (long m = 1; m <= recoveryCalls; ++m) {
            TempDir copy, killedAgain;
            Copy(killed.Path(), copy);
            Broken ignored;
            {
                FileFaults kill(FileFaults::Mode::Kill, m);
                kill.KillInto(copy.Path(), killedAgain.Path());
                CheckLeagues(copy.Path(), press, s.start, ignored);
            }
            Broken again;
            CheckLeagues(killedAgain.Path(), press, s.start, again);
            for (const auto& [kind, seen] : again.kinds)
                broken.Add("recovery killed, " + kind, "at its call " + std::to_string(m) + ": " + seen);
        }
        return broken;
    }
    const bool closed = s.doc->m_bNoLeague;
    const std::vector<std::string> boxes = FailureBoxes(prompt);
    if (boxes.size() > 1)
        broken.Add("boxes in one press", ::testing::PrintToString(boxes));
    if (closed && (boxes.empty() || boxes.front().find("takes back what was played or changed since its last save") == std::string::npos))
        broken.Add("league closed, its box does not say so", ::testing::PrintToString(boxes));
    const bool saidKept = !boxes.empty() && boxes.front().find("are kept") != std::string::npos;
    // A save that failed with the press's work kept for the next save: the press was done, and
    // made again it does what follows (the next day, the next stage).
    const bool keptUnsaved =
        !boxes.empty() && boxes.front().find("is kept: the next save stores it") != std::string::npos;
    const int resultsAfterFailure = Results(*s.doc);
    {
        // A kill right after the failed press.
        broken.where = "after the press, ";
        TempDir copy;
        CheckLeagues(Copy(s.league.Folder(), copy), press, s.start, broken);
    }
    if (closed)
        return broken;
    // Room made: the same press again. It does what one press does when the failed one stored
    // nothing, or when it stopped a run part way, the games before kept, on the day it began
    // (a Simulate's span counts from the day it is pressed).
    const bool changedNothing = StoredFiles(s.league.Folder(), press.stores) == before;
    const bool sameSpan = saidKept && s.doc->m_nDay == dayBefore && s.doc->m_nMonth == monthBefore;
    // The games kept were stored by a save, after which the Game Options are offered again: the
    // person has that offer behind him, as before the first press.
    if (sameSpan && !changedNothing)
        s.doc->m_bGameOptionsShown = true;
    prompt.texts.clear();
    prompt.icons.clear();
    s.Do(press);
    if (!FailureBoxes(prompt).empty())
        broken.Add("the press again shows a box", FailureBoxes(prompt).front());
    const auto again = StoredFiles(s.league.Folder(), press.stores);
    if ((changedNothing || sameSpan) && !keptUnsaved && again != reference.after) {
        std::string differing;  // the files, for the report
        for (const auto& [ext, bytes] : reference.after)
            if (const auto it = again.find(ext); it == again.end()) {
                differing += ext + " ";
            } else if (it->second != bytes) {
                // Where, and the bytes around it (a roomy press's, then this one's), for the report.
                const auto at = std::mismatch(bytes.begin(), bytes.end(), it->second.begin(), it->second.end());
                const size_t from = static_cast<size_t>(std::max<std::ptrdiff_t>(at.first - bytes.begin() - 20, 0));
                differing += ext + "@" + std::to_string(at.first - bytes.begin()) + "[" + bytes.substr(from, 60) +
                             " | " + it->second.substr(from, 60) + "] ";
            }
        for (const auto& [ext, bytes] : again)
            if (!reference.after.count(ext))
                differing += ext + " ";
        broken.Add("the press again stores other bytes than a roomy press", differing);
    }
    int reopened = 0;
    broken.where = "after the press again, ";
    TempDir copy;
    CheckLeagues(Copy(s.league.Folder(), copy), press, s.start, broken, &reopened);
    if (saidKept && reopened < resultsAfterFailure)
        broken.Add("games the box said kept are gone",
                   std::to_string(resultsAfterFailure) + " results after the box, " + std::to_string(reopened) + " stored");
    return broken;
}

// `chosen`: every call's stride; none: each press's sample.
void Sweep(const std::vector<FileFaults::Mode>& modes, long chosen)
{
    std::map<std::string, Figures> figures;
    for (const Press& press : Presses()) {
        if (!Chosen(press.name))
            continue;
        const long every = chosen ? chosen : press.sampleEvery;
        const Reference reference = Roomy(press);
        ASSERT_GT(reference.calls, 0) << press.name;
        std::printf("sweep | %s | %ld calls on a roomy disk\n", press.name, reference.calls);
        for (const FileFaults::Mode mode : modes) {
            if (!ModeChosen(ModeName(mode)))
                continue;
            Figures& f = figures[std::string(press.name) + ", " + ModeName(mode)];
            // The sample starts at a different call for each press, so that together they
            // reach the calls one start would skip.
            Figures& killed = figures[std::string(press.name) + ", once, killed while taken back"];
            Figures& againFailed = figures[std::string(press.name) + ", once, failed again while taken back"];
            const auto tally = [&](Figures& into, const Broken& broken, const std::string& at) {
                ++into.cases;
                for (const auto& [kind, seen] : broken.kinds) {
                    ++into.byKind[kind];
                    into.failing.push_back(at + " | " + kind + " | " + seen);
                    if (Reporting()) {
                        std::string line = seen;
                        std::replace(line.begin(), line.end(), '\n', ' ');
                        std::printf("  %s, %s | %s | %s | %s\n", press.name, ModeName(mode).c_str(), at.c_str(),
                                    kind.c_str(), line.c_str());
                        std::fflush(stdout);
                    } else {
                        ADD_FAILURE() << at << ": " << kind << ": " << seen;
                    }
                }
            };
            long first = 1 + static_cast<long>(press.command) % every, last = reference.calls;
            if (const char* one = std::getenv("KOR_FAULT_SWEEP_CALL"))  // one case again
                first = last = std::atol(one);
            // A stretch of the calls (from-to), for a long press swept by several runs.
            if (const char* stretch = std::getenv("KOR_FAULT_SWEEP_CALLS"); stretch && std::strchr(stretch, '-')) {
                first = std::max(first, std::atol(stretch));
                last = std::min(last, std::atol(std::strchr(stretch, '-') + 1));
            }
            for (long n = first; n <= last; n += every) {
                SCOPED_TRACE(std::string(press.name) + ", call " + std::to_string(n) + " failed " + ModeName(mode));
                const bool nested = (n - first) / every % NestedEvery() == 0;
                const Broken broken = RunCase(press, reference, mode, n, 0, nested);
                tally(f, broken, "call " + std::to_string(n));
                if (mode != FileFaults::Mode::Once || !nested)
                    continue;
                // A kill at each call of the take-back (and of what follows it in the press).
                const long after = std::min<long>(broken.calls - n, kTakeBackCalls);
                for (long k = 1; k <= after; k += every) {
                    SCOPED_TRACE("killed, or failed again, at the call " + std::to_string(k) + " after it");
                    tally(killed, RunCase(press, reference, mode, n, n + k),
                          "call " + std::to_string(n) + ", killed " + std::to_string(k) + " after");
                    // The take-back's own change refused once, the disk roomy again after it.
                    tally(againFailed, RunCase(press, reference, mode, n, 0, false, n + k),
                          "call " + std::to_string(n) + ", failed again " + std::to_string(k) + " after");
                }
            }
        }
    }
    for (const auto& [unit, f] : figures) {
        std::printf("sweep | %s | %ld cases | %zu broken", unit.c_str(), f.cases, f.failing.size());
        for (const auto& [kind, count] : f.byKind)
            std::printf(" | %s: %ld", kind.c_str(), count);
        std::printf("\n");
        std::fflush(stdout);
    }
}

}  // namespace

TEST(FaultSweep, EveryPressOfASmallLeagueOnAFailingDisk)
{
    Sweep({FileFaults::Mode::Once, FileFaults::Mode::FromThen, FileFaults::Mode::Kill}, SweepEvery());
}

// The sweep's reference must replay: a press in one fresh small league stores what it stores in another.
TEST(FaultSweep, TwoRoomyPressesStoreTheSameBytes)
{
    for (const Press& press : Presses()) {
        if (!Chosen(press.name))
            continue;
        const Reference a = Roomy(press), b = Roomy(press);
        EXPECT_TRUE(a.before == b.before) << press.name << " before";
        std::string differing;
        for (const auto& [ext, bytes] : a.after)
            if (const auto it = b.after.find(ext); it == b.after.end() || it->second != bytes)
                differing += ext + " ";
        EXPECT_EQ(differing, "") << press.name;
    }
}

namespace {
// The press named, failed at each call n and again k calls after it: both refusals take place, and
// nothing breaks. A change of the press's calls that moves them off their mark fails loudly.
void ExpectWholeWhenFailedTwice(const std::string& name, std::initializer_list<std::pair<long, long>> cases)
{
    const Press& press = *std::find_if(Presses().begin(), Presses().end(),
                                       [&](const Press& p) { return p.name == name; });
    const Reference reference = Roomy(press);
    for (const auto& [n, k] : cases) {
        SCOPED_TRACE(name + ", call " + std::to_string(n) + ", failed again " + std::to_string(k) + " after");
        const Broken broken = RunCase(press, reference, FileFaults::Mode::Once, n, 0, false, n + k);
        EXPECT_TRUE(broken.failedTwice) << "the two refusals did not both take place";
        for (const auto& [kind, seen] : broken.kinds)
            ADD_FAILURE() << kind << ": " << seen;
    }
}
}  // namespace

// A game's change refused, then its unit's own take-back refused once: the step goes back whole,
// and the document with it, not the files alone (the week's earlier games stood in memory without
// their statistics, and the next save stored them so). Calls along a week's games.
TEST(FaultSweep, AGamesTakeBackRefusedOnceTakesTheWholeStepBackInMemoryToo)
{
    ExpectWholeWhenFailedTwice("Simulate Week", {{63, 1}, {93, 1}, {123, 1}, {153, 1}, {183, 1}, {213, 1}});
}

// A day's change refused, then its take-back refused too: the whole step goes back and the
// league is read again from the files the day before was saved to. The day made again must play
// as the document that saved them played on: what that day left in memory is what a load derives
// (a computer trade's players weighed by their new manager, their age-adjusted values), and the
// game it left set up is set up and tipped off again with the draws it first had (a failure
// after that game, once the next was set up).
TEST(FaultSweep, ALeagueReadAgainPlaysOnAsTheDocumentThatSavedIt)
{
    ExpectWholeWhenFailedTwice("Simulate Day after a day", {{12, 6}, {42, 1}, {72, 1}});
}

// A computer trade's write in a month's run fails, and so does the first write of its take-back:
// the whole step goes back, and the game set up before it is not played into the league read again.
TEST(FaultSweep, ASetUpsTakeBackRefusedOnceStopsTheRun)
{
    ExpectWholeWhenFailedTwice("Simulate Month", {{81, 1}});
}
