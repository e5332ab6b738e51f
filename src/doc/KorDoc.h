#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/FrameWnd.h"
#include "model/DraftPicks.h"
#include "model/LeagueData.h"
#include "model/LeagueLimits.h"
#include "model/OffseasonStage.h"
#include "model/Random.h"
#include "model/StaffMember.h"
#include "model/Team.h"
#include "model/TeamController.h"
#include "model/TeamStanding.h"
#include "platform/LeagueJournal.h"
#include "transactions/FrontOffice.h"

class CAnnouncer;
class CLeagueFile;
class CGameEngine;
class CTransactionEngine;
struct SideRotationMemo;
namespace fw {
class Wnd;
}

// One entry of the rotation table that game set-up builds for each side and position.
struct RotationEntry {
    int slot = 0;            // engine player slot; 0 = none
    double playingTime = 0;  // entries 0 and 2 only
    double score = 0;        // the ordering score the entry was chosen or sorted by
    bool ranked = false;     // a backup whose depth value at the position is 1 to 4
};

// A position's rotation as the computer coach reads it at every dead ball, resolved once with
// the table: a missing backup entry stands for the one before it (entry 2 for the starter, 3
// for 2, 4 for 3), and the first choice while the regulars rest.
struct PositionPlan {
    int starter = 0;           // entry 0
    int second = 0;            // entry 1
    int backup = 0;            // entry 2, else the starter
    int third = 0;             // entry 3, else the backup
    int fourth = 0;            // entry 4, else the third
    int emergency = 0;         // entry 9
    int resting = 0;           // the first of 9, 4, 3, 2 who starts nowhere, else the starter
    bool thirdRanked = false;  // of the entries above
    bool fourthRanked = false;
    double starterMinutes = 0;  // the starter's playing time
    double backupMinutes = 0;   // the backup's
    // The computer coach's draw by the minutes, RandomReal(starterMinutes + backupMinutes),
    // against the marks from which the backup, the third and the fourth go in.
    DrawCut backupCut;
    DrawCut thirdCut;
    DrawCut fourthCut;
};

// The document: owns the open league for the whole run. Per-team arrays are indexed by the
// 0-based team index (team numbers in game codes are 1-based); arrays by side use 1 for the
// visitor and 2 for the home team.
class CKorDoc : public fw::Document {
public:
    static constexpr int kMonths = 13;
    static constexpr int kDays = 32;
    static constexpr int kSlots = 17;
    using ScheduleGrid = int[kMonths][kDays][kSlots];

    CKorDoc();
    ~CKorDoc() override;
    CKorDoc(const CKorDoc&) = delete;
    CKorDoc& operator=(const CKorDoc&) = delete;

    // ---- League name and files ----------------------------------------------------------
    std::string GetLeagueName() const { return m_strLeagueName; }
    void SetLeagueName(const std::string& name) { m_strLeagueName = name; }
    // data folder + league name + extension, the name checked first.
    std::string LeaguePath(const std::string& extension) const;
    // Creates a missing file as `size` blanks; an existing file is left as it is.
    static void EnsureLeagueFile(const std::string& path, long long size);

    // --- Start-up and season.txt ---
    // season.txt in the current folder remembers the last league: data folder (64 bytes),
    // league name (64) and play-by-play speed (3), from offset 0, no separators.
    struct SeasonFileRecord {
        std::string dataFolder;  // trailing white space removed; empty when blank
        std::string leagueName;
        int speed = 0;
    };
    static constexpr int kSeasonFieldWidth = 64;
    static constexpr int kSeasonFileLength = 131;       // as rewritten at every shutdown
    static constexpr int kSeasonFileFirstLength = 256;  // as created at a first run
    // Reads the three fields; a missing or short file gives blank fields (speed 0).
    static SeasonFileRecord ReadSeasonFile(const std::string& path);
    // Truncates the file and writes exactly 131 bytes. A folder or name longer than its field
    // is never cut into another one: the field keeps what the file held before, and the result
    // says which were refused (false when any was).
    static bool WriteSeasonFile(const std::string& path, const SeasonFileRecord& record,
                                std::string* refused = nullptr);
    // The document's new-document handler: season.txt (created at a first run), then the
    // league load of the league it names.
    bool OnNewDocument() override;
    // Shutdown: rewrites season.txt where start-up found it with the folder, name and speed
    // of the moment, those this program changed; a folder or name too long to be stored is
    // refused with a message. A program that holds no league writes nothing.
    void SaveSeasonFile();
    // After a league switch (Game > Open, Game/Create/Draft): season.txt names the league open
    // at once, as the speed is written when it changes, so that a start after any end opens it.
    void RememberOpenLeague();

    // --- League load, staff and front-office file, league save ---
    // The whole load of the open league: clears the game work tables, then the header, the
    // start year, the files, the structure and standings, and the next game. False when it was
    // refused before anything was read or written (name lists missing, see CheckNameLists).
    // A league that cannot be played or read (see LeagueLoadProblem) is refused with one
    // message before anything is read into the document or written. A file error later in the
    // load is reported and leaves no league open.
    // What the load wrote itself (the files a new league is given, careers, staff) is committed
    // at its end, so that no step is open while the program waits for the player; a load of a
    // whole league writes nothing and commits nothing. `InStep` leaves the writes in the step
    // of a command that goes on (Game/Create/Draft commits the league it builds at its end).
    enum class LoadWrites { Committed, InStep };
    bool LoadOpenLeague(LoadWrites writes = LoadWrites::Committed);
    // Why the league named by the folder and name cannot be loaded (the file and what is wrong
    // with it), or empty when it can. Reads only (into the staging league).
    std::string LeagueLoadProblem();
    // The off-season stage the league's staff file holds (0, in season, when it holds none).
    static int SavedStage(const std::string& base);
    // No league: nothing to play and nothing to save. With `takeBack`, what the league's step
    // changed since the last save is taken back first, while the league is still held
    // (CFileException when it cannot be; the league is let go all the same).
    void CloseLeague(bool takeBack = false);
    // How this program tells a take-back of the league's step: games were played in the step
    // only when its take-back removes results (a step that set the league up wrote its schedule
    // too, with none).
    CLeagueJournal::TakeBackJudgement GamesTakenBackJudgement() const;
    // While no league is open only the commands that lead to one (Open, Create/Draft, Delete)
    // and those that touch no league run: any other is refused with NoLeagueText.
    static bool NeedsLeague(int id);
    std::string NoLeagueText() const;
    bool RefusedWithoutLeague(const fw::Notify& n);
    // Header fields, team names and on-court controllers; nothing when the header is missing.
    void ReadLeagueHeader();
    void ReadLeagueStartYear();
    // The year of the league's first season, read from its files: each rookie draft moves the
    // header's year on and heads its block of the draft log with the year it closed, so the
    // first block's year, or the header's own before any draft.
    int FirstSeasonYear() const;
    // Creates the missing files, generates what a league cannot do without and reads every
    // file into the document. False when refused before anything was written.
    bool LoadLeague();
    void LoadLeagueStructure(const std::string& dataFolder, const std::string& leagueName);
    // Generating careers, staff or prospects needs fnames.txt and lnames.txt in the data
    // folder. True when they are there or nothing missing needs them; otherwise tells the user
    // and returns false. The league name and folder are checked on the way.
    bool CheckNameLists() const;
    // A file of the data folder that is no league file (fnames.txt, ...); the folder is checked.
    std::string DataFolderFile(const std::string& fileName) const;

    // Staff and front-office file (.fro). The players are those whose roster values the first
    // use writes; without them, m_League's.
    void ReadFrontOffice();
    void ReadFrontOffice(const CPlayer* players);
    void WriteFrontOffice();
    void InitFrontOfficeFile();
    void InitFrontOfficeFile(const CPlayer* players);

    // Budgets and stage always; rosters, statistics and contracts when the season is under way
    // outside the off-season files, or when the rosters changed. A league that an action left
    // half changed is taken back instead (TakeBackFailedUnit). A save that fails raises
    // CLeagueSaveFailure, or when it failed a change of the league's files, the change's error.
    void SaveLeague();
    // An action that a file error stopped part way (a change that failed, or FailUnitAndReport)
    // leaves its changes half made: they are taken back, never saved. The unit it was
    // (CLeagueJournal::Unit) goes back alone: the league is read again as the unit found its
    // files, and what the unit found unsaved (a run's games whose save failed) is given back from
    // what KeepUnitState kept, for the next save. With no unit, the league is read again as its
    // last save left it. True when it did so (the view then shows the league anew). A take-back
    // the program cannot do closes the league, whose next load takes the changes back: the
    // failure's box says so (ReportLeagueClosed).
    bool TakeBackFailedUnit();
    // The league read again once what failed in the press went back: what its load would tell is
    // the failure's one box's to say. If it cannot be read, that box says the league is closed
    // (`closed`, then the load's reason; ReportLeagueClosed).
    bool LoadAgainOrReportClosed(LoadWrites writes, const std::string& closed);
    // At a unit's start: what a save would write and the files do not hold yet.
    void KeepUnitState();
    // Where the draws stand: the generator with its run's seeds, and the commentary's phrase
    // selectors, drawn from it and kept from sentence to sentence. What is taken back is played
    // again from where it began, so that it draws what it drew the first time.
    struct DrawPosition {
        RandomPosition random;
        double selectors[3] = {};
    };
    DrawPosition CurrentDraws() const;
    void RestoreDraws(const DrawPosition& position);
    // What the league holds of a game's set-up, the set-up known by the number the view gave
    // it: its free agents' game-day healing, its computer trade attempt. Kept and given back
    // with the league, and as the last save left it when the league is read again, so that a
    // set-up made again after a take-back does once what one set-up does.
    struct SetUpKept {
        uint64_t setUp = 0;
        bool freeAgentsHealed = false;
        bool tradeAttempted = false;
    };
    SetUpKept m_setUpKept;
    // The set-up the league held at its last save (or load): the game then set up, if any.
    uint64_t SetUpAsSaved() const { return m_setUpKeptSaved.setUp; }
    // The last take-back went back to the last save, not one unit: its set-up is SetUpAsSaved.
    bool m_bTookBackToSave = false;
    // The save of a finished action (see CKorView::OnCommandDone): the league is saved as
    // SaveLeague saves it when anything a save keeps changed since the last save, and nothing
    // is done (at the cost of a fingerprint) when nothing did. The Game Options offer is not
    // renewed: it follows the saves of a run of play or a league change, not every action.
    void SaveChanges();
    // A run of play saves (SaveChanges) at a game's end once this has passed since the league
    // was last saved or loaded, or a save of it failed: a crash or a power cut then costs
    // seconds of play, never a run.
    // Tests set their own, so that no save of theirs falls where the clock says.
    static constexpr std::chrono::seconds kRunSaveInterval{5};
    inline static std::chrono::steady_clock::duration s_runSaveInterval = kRunSaveInterval;
    // The clock that times them; tests set one of their own.
    using Clock = std::chrono::steady_clock::time_point (*)();
    inline static Clock s_clock = &std::chrono::steady_clock::now;
    bool RunSaveDue() const { return s_clock() - m_lastSaved >= s_runSaveInterval; }
    // Since the last save or load: the league's step noted a change to a file, or what a save
    // writes from the document (rosters, budgets, the stage) changed.
    bool ChangedSinceSave() const;
    // Deletes and recreates the season files blank (box scores and play-by-play kept in a
    // career league).
    void ResetSeasonFiles();
    // Starts the season again: every scheduled game kept, every result and the playoff section
    // dropped from .sch, the season files recreated.
    void ResetScheduleResults();
    // The league files of a reset league (Game/Reset): every derived file deleted and the
    // season's recreated blank, stage 0, careers and contracts gone (the load makes them anew),
    // the creation's rosters and off-court ratings made current, the header's year back to the
    // first season's, and the arenas and cities from `source` (1 default.frn, 2 none: random at
    // the load, 3 kept, 4 the file at importPath).
    void ResetLeagueFiles(int source, const std::string& importPath);
    // Every change of the document's rosters outside the play loop calls this (editors, trades,
    // depth charts, active flags): the next saves then write the rosters.
    void MarkRostersEdited()
    {
        m_bRostersEdited = true;
        ++m_nRosterEdits;
    }
    // The roster fields of players 0..580 differ from what the last load or save left.
    bool RostersChangedSinceLoad() const;
    unsigned long long RosterFingerprint() const;
    // The staging league of the load and the save, as a new one would be. One object is kept
    // for the document's life: building a whole league each time costs far more than
    // resetting it.
    CLeagueFile& StagingLeagueFile();

    // --- Game set-up: teams into the engine, bench check, lineups and rotation ---
    // Copies the teams of m_strVisitorTeam and m_strHomeTeam into the current engine with
    // their in-game ratings, checks both benches and builds the rotation table. No league
    // record changes. A name that is no team of the league is refused with a message and
    // nothing is set up (false).
    bool SetUpGame();
    // Fills the depth-chart gaps of the engine's copies and builds m_Rotation (and from it
    // m_RotationPlan) for both sides.
    void BuildRotation();
    // m_RotationPlan from m_Rotation.
    void PlanRotation();
    // The starter of a side (1, 2) at a position (1..5): an engine slot, 0 for none.
    int PlannedStarter(int side, int position) const { return m_Rotation[side][position][0].slot; }
    // Where the player of an engine slot is now in the league's player array: his roster place
    // at set-up when he is still there, else wherever the league holds him (matched by id and
    // name); -1 for an empty slot or a player no longer in the league. Bookings of a game go
    // through this, so a roster change during the game never credits someone else.
    int LeagueIndexOfGameSlot(int slot) const;
    // At the final buzzer, before the game is booked: each game line's roster place becomes the
    // place its player holds in his team now (0 when he left it), so a trade or signing during
    // the game never books his line or his injury to whoever took his old place.
    void UpdateGameRosterPlaces();

    // --- Computer general managers ---
    // A transaction engine filled from the league: team count, controllers, names, pick
    // records, the teams' general managers, names and folder, date and season year, the
    // options and a copy of the league; value mode 1.
    std::unique_ptr<CTransactionEngine> NewTransactionEngine() const;
    // The engine's league back into the document, with the 33 pick records when asked.
    void TakeBackLeague(const CTransactionEngine& engine, bool withPicks);
    // One computer trade attempt at a game's set-up (league and single-team games with
    // computer trading on); the league comes back only when a trade was made.
    void RunComputerRosterMoves();

    // --- Next-game search ---
    // The next unplayed game of the game type from the document's season grid.
    void FindNextGame();
    // The next playoff game from the schedule file (advancing a completed round).
    void FindNextGameFromFile();
    // The visitor and home team FindNextGame would name for a game type (not the playoffs),
    // without setting anything up.
    std::pair<std::string, std::string> NextGameOfType(GameType type);
    // The playoffs are under way and a game of them has been played: the playoff statistics
    // have figures to show. Between the regular season's end and the first playoff game the
    // game type is already the playoffs' and their statistics are still empty.
    bool PlayoffFiguresShown() const;
    // The per-game controller label of the current cell switches auto play.
    void ApplyGameController();

    // --- Play loop, game-day figures, end of game ---
    // In season the guidance text and the next game; in the off-season the next stage's line,
    // with the Play button's caption set to the stage.
    std::string UpdateStageText();
    // The off-season stage has moved: the Play button's caption and the screen's text follow
    // it (on the document's view; without one the caption alone).
    void ShowStage();
    // The Auto Play button tells whether auto play is on: "Auto Play On" or "Auto Play Off".
    void ShowAutoPlayState();
    // The Play button's step, as its caption names it (Play without a button; none for a
    // caption of no step), and the caption set to a step (nothing without a button).
    std::optional<PlayStep> PlayStepShown() const;
    void ShowPlayStep(PlayStep step);
    // The step the off-season stage and the options lead to next (Play in season).
    PlayStep NextPlayStep() const;
    // Game-day money at set-up: both teams' rosters, payroll and expenses, then the home gate.
    // Injured free agents heal a game on the first team's game days, once a game: not again when
    // the game is set up again (`healFreeAgents` false).
    void RefreshVisitorForGame(bool healFreeAgents = true);
    void RefreshHomeForGame();

    // --- Playoffs and the season summary ---
    // The season summary of a season whose playoffs were played: every team's season into the
    // history file (.his) and into its staff records (.fro), the staff records here refreshed to
    // match. False, and nothing written, while the schedule holds no playoff section.
    bool WriteSeasonSummary();

    // --- Menu commands ---
    // The first team (header order) controlled by the user off or on the court becomes
    // m_nFirstHumanTeam, the team the report dialogs open on; with none it keeps its value.
    void FindFirstHumanTeam();
    // Game/Type (F2): the type dialog with the next game, then the team of a single-team
    // schedule.
    void OnGameType();
    // The exhibition teams (command 32790, and the set-up step of an exhibition): the dialog,
    // then the chosen game set up. True when it was set up; auto play is off afterwards.
    bool OnSelectTeams();
    void OnSelectTeamsCommand();
    // Game/Type and the exhibition choice are off while a game is set up.
    void OnUpdateTeamsLocked(fw::CmdUI& ui);
    // Simulate/Auto Play is checked while auto play is on.
    void OnUpdateAutoPlay(fw::CmdUI& ui);
    static const fw::HandlerTable& GameCommandHandlers();
    // Simulate/Auto Speed (F12): the play-by-play speed dialog; its speed is kept whatever
    // button closed it (Cancel hands back the speed it was given).
    void OnAutoSpeed();
    // F4: the Game Statistics open after every game, or only for teams whose option asks.
    void OnShowStatsAfterGame();
    void OnUpdateShowStatsAfterGame(fw::CmdUI& ui);
    static const fw::HandlerTable& GameScreenHandlers();
    // The League Standings on the first user team (the Standings button, the end of the season).
    void ShowStandings();
    // Season/Standings (F10): the standings, or "Current league not created" without a header.
    void OnStandings();
    // Season/Team Results (Ctrl+F9): the schedule results on the first user team.
    void OnTeamResults();
    static const fw::HandlerTable& StandingsHandlers();
    // Season/Playoff Results (Ctrl+F8): the Playoff Results dialog; auto play is off afterwards.
    void OnPlayoffResults();
    // Enabled while the schedule file is at least 72,000 bytes long.
    void OnUpdatePlayoffResults(fw::CmdUI& ui);
    // The two above in the document's message map; the construction adds it.
    static const fw::HandlerTable& PlayoffResultsHandlers();
    // Season/Transactions (Ctrl+F10): the transaction and injury log on the first user team.
    void OnTransactions();
    static const fw::HandlerTable& TransactionsHandlers();
    // Stats/Records (Ctrl+F11): the records book, on the playoff records while they are played.
    void OnRecords();
    static const fw::HandlerTable& RecordsHandlers();
    void OnLeaders();
    static const fw::HandlerTable& LeadersHandlers();
    // Game/Options: the options dialog and, on OK, its options into the document (staff and
    // front-office file reread with the stage kept, on-court controllers, per-game labels,
    // trading). True on OK.
    bool RunGameOptions();
    // The options offered once between two saves while the user controls no team. While held
    // (the start, before the main window shows) the offer waits instead.
    void ShowGameOptionsOnce();
    // The per-game controller labels after the on-court controllers changed from `previous`:
    // a game of a user-coached team is the user's; otherwise a changed team's controller
    // decides (the home team's last).
    void RelabelGameControllers(const TeamController (&previous)[kTeamTableSize]);

    // Game/Create/Draft (Ctrl+F6): Setup League, then the rosters by the league style chosen
    // (existing players, a draft of them, a draft of fictional players), the contract and
    // off-court files, the reload and the window title.
    void OnCreateLeague();
    // The League Draft of the open league's players; the document takes the drafted league.
    void RunLeagueDraft(const std::string& originalLeague, int originalTeams);
    static const fw::HandlerTable& CreateLeagueHandlers();
    // Finances/Budget Sheet (also the "Prices" stage): OK takes the prices and moves to stage 6.
    void OnBudgetSheet();
    void OnUpdateBudgetSheet(fw::CmdUI& ui);
    static const fw::HandlerTable& BudgetSheetHandlers();
    // Rosters/Trade/Sign (Ctrl+F4, the Trading button): the trade dialog on a working copy of
    // the league; OK takes its rosters, free agents and picks and writes the pick file.
    void OnTradeSign();
    void OnUpdateTradeSign(fw::CmdUI& ui);
    static const fw::HandlerTable& TradeSignHandlers();
    // Finances/Arenas/Cities (also the "Proposals" stage): OK closes the year of projects and
    // moves to stage 7.
    void OnArenasCities();
    void OnUpdateArenasCities(fw::CmdUI& ui);
    static const fw::HandlerTable& ArenasCitiesHandlers();
    // Game/Player Editor (Ctrl+F3): the player editor on a copy of the league; OK takes the copy
    // back, or after a roster reset deletes the careers and contracts and loads the league again.
    void OnPlayerEditor();
    static const fw::HandlerTable& PlayerEditorHandlers();

    // ---- Members (construction values as commented) -------------------------------------
    fw::Wnd* m_pPlayButton = nullptr;
    bool m_bFirstRun = false;
    // No league is open (a load was refused or failed and none was open before): play and
    // saves leave the files alone.
    bool m_bNoLeague = false;
    // The teams' staff, read here and written through EditGeneralManagers, EditScouts and
    // EditCoaches: a new game copies the records into the engine only after an edit.
    const CStaffMember* m_pGeneralManagers = nullptr;  // [100]
    const CStaffMember* m_pScouts = nullptr;           // [100]
    const CStaffMember* m_pCoaches = nullptr;          // [100]
    // Each call counts as an edit of the league's staff; write through the pointer right away,
    // never keep it.
    CStaffMember* EditGeneralManagers() { return Edit(m_generalManagers); }
    CStaffMember* EditScouts() { return Edit(m_scouts); }
    CStaffMember* EditCoaches() { return Edit(m_coaches); }
    std::uint64_t StaffEdits() const { return m_nStaffEdits; }
    CFrontOffice* m_pFrontOffices = nullptr;  // [100]
    int m_nSavePlayByPlay[kTeamTableSize] = {};
    int m_nSaveBoxScores[kTeamTableSize] = {};
    int m_nGameSlot = 0;
    int m_nStopDay = -1;
    int m_nStopMonth = -1;
    int m_bThreePointersOff = 0;
    int m_bThreeFootRuleOff = 0;
    std::string m_strSeasonFilePath;
    // This program's settings as season.txt last had them (its folder in the form this program
    // writes it), and the file as this program last read or wrote it: a setting this program
    // has not changed since is left as the file holds it when another copy changed it there.
    SeasonFileRecord m_seasonFileSeen;
    SeasonFileRecord m_seasonFileRead;
    CTeamStanding* m_pStandings = nullptr;  // [kTeamTableSize]
    ScheduleGrid m_nSchedule = {};
    std::optional<TeamController> m_gameController[kMonths][kDays][kSlots];  // none: the teams' own
    ScheduleGrid m_nResults = {};
    int m_nTeamFouls[3] = {};
    int m_nOnCourt[3][6] = {};
    int m_nOnCourtPosition[3][6] = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}};
    std::string m_strHomeTeam;
    std::string m_strVisitorTeam;
    int m_bHomeComputerCoach = 0;
    int m_bVisitorComputerCoach = 0;
    int m_bHomeAutoSubs = 0;
    int m_bVisitorAutoSubs = 0;
    int m_bGameInProgress = 0;
    bool m_bVisitorRosterFull = false;
    bool m_bHomeRosterFull = false;
    // One engine for all the games (each restarts it); the view deletes it at shutdown and clears this.
    CGameEngine* m_pGameEngine = nullptr;
    CAnnouncer* m_pAnnouncer = nullptr;  // the view deletes it at shutdown and clears this
    // The engine of the computer trade attempts at the games' set-ups, kept from one to the next
    // (see RunComputerRosterMoves); none until the first.
    std::unique_ptr<CTransactionEngine> m_pTradeAttemptEngine;
    fw::Wnd* m_pAutoPlayButton = nullptr;
    TeamController m_onCourtController[kTeamTableSize] = {};
    bool m_bGameOptionsShown = false;
    bool m_bGameOptionsHeld = false;
    bool m_bGameOptionsWaiting = false;
    int m_nCourtPlayers[11] = {};
    double m_dSalaryCap = 35.5;
    bool m_bPlayLoopRunning = false;
    bool m_bStopRequested = false;
    int m_bFinances = 0;
    int m_bFreeAgency = 0;
    int m_nShowBoxScore[kTeamTableSize] = {};
    bool m_bReceiveTradeOffers[32] = {};
    int m_bFactorSalaries = 1;
    bool m_bRostersEdited = false;
    CDraftPicks* m_pDraftPicks = nullptr;  // [kTeamTableSize]
    OffseasonStage m_stage = OffseasonStage::InSeason;
    int m_bAssistantGM = 0;
    int m_nInjuryNoticeTeam = -1;
    int m_nInjuryNotifyGames = 0;
    CTeam* m_pTeams = nullptr;  // [201]: 0..99 this season, 100..199 the previous one
    bool m_bHasPlayoffSchedule = false;
    int m_nFirstHumanTeam = 0;
    bool m_bHomeInjuryCovered = false;
    bool m_bVisitorInjuryCovered = false;
    TeamController m_offCourtController[kTeamTableSize] = {};
    bool m_bVisitorHasNine = false;
    bool m_bHomeHasNine = false;
    CLeagueData m_League;
    double m_dScoringFactor = 1.0;
    bool m_bStaffEnabled = false;
    bool m_bStaffHiringPending = false;
    int m_nScoutingTeam = 0;
    int m_nSeasonYear = 0;
    int m_bCareerLeague = 0;
    int m_nMaxGamesPlayed = 0;
    int m_bComputerTrading = 0;
    int m_nDay = 0;
    int m_nMonth = 0;
    int m_nTeamCount = 0;
    std::string m_strTeamNames[kTeamTableSize];
    bool m_bRefreshLineups = true;
    int m_nPlayByPlaySpeed = 95;
    bool m_bSeasonOver = false;
    int m_nInjuries = 0;
    bool m_bTipOffDone = false;
    std::string m_strDataFolder;
    int m_nGameWork[775] = {};
    bool m_bAutoPlayRequested = false;
    int m_bHomeCourtAdvantage = 1;
    RotationEntry m_Rotation[3][6][10] = {};
    PositionPlan m_RotationPlan[3][6] = {};               // by side and position; PlanRotation writes it
    std::unique_ptr<SideRotationMemo[]> m_pRotationMemo;  // by team index; BuildRotation keeps it
    int m_bShowStatsAfterGame = 0;
    GameType m_gameType = GameType::League;
    int m_nAutoPlay = 0;
    bool m_bScreenDrawn = true;
    std::string m_strSelectedTeam;
    std::string m_strLeagueName = "demo";

    // Game-flow members the game screen and the commands share.
    int m_bTeamsLocked = 0;  // a game has been set up
    int m_nStarters[2][5] = {};
    char m_rollHistory[31][100] = {};             // consistent-shooting marks of the game in progress
    unsigned long long m_nRosterFingerprint = 0;  // roster fields as the last load or save left them
    // What KeepUnitState kept: the marks of the last save, and, when the league had changed
    // since, what a save writes of it.
    struct UnitState {
        std::optional<unsigned long long> savedState;
        int64_t stepLengthSaved = 0;
        std::chrono::steady_clock::time_point lastSaved;
        uint64_t unit = 0;     // CLeagueJournal::Unit::Begun() when kept
        DrawPosition draws;    // given back with the unit
        bool unsaved = false;  // the rest is kept
        CLeagueData league;
        std::vector<CTeam> teams;
        OffseasonStage stage = OffseasonStage::InSeason;
        bool rostersEdited = false;
        std::uint64_t rosterEdits = 0;
        unsigned long long rosterFingerprint = 0;
        SetUpKept setUpKept;
    };
    // By the depth of the unit it was kept for: a press nested in a unit (a dialog's button
    // under its command) keeps its own, and the outer unit's stays for the outer unit.
    std::vector<std::unique_ptr<UnitState>> m_unitStates;
    inline static CKorDoc* s_unitKeeper = nullptr;
    const UnitState* OpenUnitState() const;
    void GiveBackUnitState();
    void GiveBackUnitDraws();
    std::shared_ptr<CLeagueFile> m_pStagingFile;  // the load's and save's staging league, kept warm

private:
    // What RunSaveDue counts from: the last save or load, or a failed save.
    std::chrono::steady_clock::time_point m_lastSaved = s_clock();
    void ForgetLeague();
    // The save itself; SaveLeague renews the Game Options offer first.
    void WriteLeague();
    // What a save writes from the document, as one figure.
    unsigned long long SavedStateFingerprint() const;
    // The league as the document and its step now hold it is the one on disk: after a save,
    // and after a load (whose own writes are committed, or wait in the step of its command).
    void NoteUnchanged();
    std::uint64_t m_nRosterEdits = 0;
    // SavedStateFingerprint at the last NoteUnchanged; none while the document has had neither
    // a save nor a load (then only the step counts).
    std::optional<unsigned long long> m_nSavedState;
    int64_t m_nStepLengthSaved = 0;  // CLeagueJournal::StepLength then
    SetUpKept m_setUpKeptSaved;      // m_setUpKept then
    // Where the draws stood as the player's press began with nothing owed to a save: a take-back
    // of the whole step, which then began with the press, gives them back too, so that the press
    // made again plays what one press plays.
    std::optional<DrawPosition> m_pressStartDraws;
    void KeepPressStart();

    CStaffMember* Edit(const std::unique_ptr<CStaffMember[]>& group)
    {
        ++m_nStaffEdits;
        return group.get();
    }
    std::unique_ptr<CStaffMember[]> m_generalManagers;
    std::unique_ptr<CStaffMember[]> m_scouts;
    std::unique_ptr<CStaffMember[]> m_coaches;
    std::uint64_t m_nStaffEdits = 0;
    // LeaguePath's checked folder-and-name stem, with the folder and name it was made from: the
    // logs' and schedule's paths are asked for several times a game. Empty: not made yet.
    mutable std::string m_pathStem;
    mutable std::string m_pathStemFolder;
    mutable std::string m_pathStemLeague;
};
