#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "framework/FrameWnd.h"
#include "model/OffseasonStage.h"
#include "view/FullRowListCtrl.h"
#include "view/IconButton.h"

class CGameEngine;
class CPlayer;
class CPlayerGameLine;
struct CPossessionStep;

// The main view: the game screen with its buttons and lists, and the game in progress (the
// possession driver and the play loop live here because they drive the screen). Its game state
// works the same whether or not its window was ever created, so tests and benchmarks play games
// without a display.
struct LogFill;

class CKorView : public fw::View {
public:
    CKorView();
    ~CKorView() override;
    CKorView(const CKorView&) = delete;
    CKorView& operator=(const CKorView&) = delete;

    // Inline: every step of a game asks for it many times.
    CKorDoc* GetDocument() const { return static_cast<CKorDoc*>(fw::View::GetDocument()); }

    // --- Construction, layout and drawing of the game screen ---
    // Control ids of the game screen; a button's id is also its command.
    enum Control : int {
        kPlay = 103,
        kVisitorMatchups = 116,
        kHomeMatchups = 117,
        kScoreboard = 118,
        kVisitorShots = 119,
        kHomeShots = 120,
        kDefense = 121,
        kSubstitute = 123,
        kTimeOut = 124,
        kVisitorBox = 125,
        kHomeBox = 126,
        kStartPlayoffs = 135,
        kSchedule = 136,
        kOptions = 137,
        kDepthCharts = 138,
        kStatsRatings = 139,
        kTrading = 140,
        kStandings = 141,
        kAutoPlay = 142,
    };
    // Where control `id` sits on a screen `screenWidth` pixels wide (view client coordinates);
    // the layout follows the screen's width, not the window's. The lineup and shot lists are as
    // tall as their rows of `rowHeight` pixels, a heading and the frame need.
    static fw::Rect ControlRect(int id, int screenWidth, int rowHeight = kLayoutRowHeight);
    static constexpr int kLayoutRowHeight = 14;
    // The room the whole layout takes on such a screen, from the view's top left corner: the
    // least client size of the view.
    static fw::Size LayoutSize(int screenWidth, int rowHeight = kLayoutRowHeight);
    // Window creation: the fonts, the twelve buttons (Play and Auto Play held by the document)
    // and the seven lists, laid out, coloured and labelled.
    int OnCreate() override;
    // After the league's load at start: the screen and the commands as the last session left the
    // league between games (the regular season, its end, the playoffs, their end).
    void OnInitialUpdate() override;
    // The game screen: the tiled background and the play-by-play text box.
    void OnDraw(fw::DC& dc) override;
    // A resize or a change of focus redraws the whole screen: the tiled background and the text
    // box are laid out by the screen's size, not by the part that was exposed.
    void OnSize(int cx, int cy) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    // While a progress window is up no control starts anything.
    bool OnNotify(const fw::Notify& n) override;

    int m_nBackgroundWidth = 0;
    int m_nBackgroundHeight = 0;
    fw::Bitmap m_bmpBackground;
    fw::Font m_fontSmall;    // Arial 11, weight 850: the buttons and the box lists
    fw::Font m_fontMedium;   // Arial 13, weight 850: the matchup and shot-choice lists
    fw::Font m_fontHeavy;    // Arial 13, weight 1250: the scoreboard
    fw::Font m_fontTextBox;  // Arial 12 to 14 by the screen's height, weight 750: the text box
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    CIconButton* m_pStartPlayoffsButton = nullptr;
    CIconButton* m_pScheduleButton = nullptr;
    CIconButton* m_pOptionsButton = nullptr;
    CIconButton* m_pDepthChartsButton = nullptr;
    CIconButton* m_pTradingButton = nullptr;
    CIconButton* m_pStandingsButton = nullptr;
    CIconButton* m_pStatsRatingsButton = nullptr;
    CIconButton* m_pDefenseButton = nullptr;
    CIconButton* m_pTimeOutButton = nullptr;
    CIconButton* m_pSubstituteButton = nullptr;  // captioned "Offense"
    CFullRowListCtrl* m_pVisitorMatchups = nullptr;
    CFullRowListCtrl* m_pHomeMatchups = nullptr;
    CFullRowListCtrl* m_pVisitorBoxList = nullptr;
    CFullRowListCtrl* m_pHomeBoxList = nullptr;
    CFullRowListCtrl* m_pVisitorShotList = nullptr;
    CFullRowListCtrl* m_pHomeShotList = nullptr;
    CFullRowListCtrl* m_pScoreboard = nullptr;
    std::string m_strScreenText = "Jump Ball\n";  // the play-by-play text box

    // --- Start-up and shutdown ---
    // Window destruction: rewrites season.txt, saves the league, deletes the screen's buttons
    // and lists, the game engine and the announcer; with auto play on the process then ends.
    void OnDestroy() override;

    // --- Possession driver and possession events ---
    // One step of the game in progress: the opening tap on the first call of a game, then one
    // possession of the side with the ball (put-backs included), the clock and the periods; at
    // the final buzzer it hands over to EndGame.
    void PlayPossession();
    // The shot choice of the side with the ball (1 outside, 2 drive, 3 post, 5 three, 6 auto)
    // and, when the user selected a player row, m_nActingSlot = that row. What the game
    // screen's lists hold; without a window, the computer's choice.
    int GetShotChoice();
    // Outcome handlers of a possession step.
    void PlayTwoPointAttempt(CPossessionStep& step);
    void PlayThreePointAttempt(CPossessionStep& step);
    void PlayFoul(CPossessionStep& step);
    void PlayFreeThrows(CPossessionStep& step);
    void PlayTurnover(CPossessionStep& step);
    void PlayInjury(CPossessionStep& step);
    // Events. PlayRebound returns the put-back flag and puts the rebounder in `shooter`.
    bool PlayRebound(int& shooter, bool blocked);
    void PlayPass(int passerSlot, int shooter, bool made);
    void AnnounceAssist(int passerSlot);
    bool PlaySteal(int ballCarrier);
    bool PlayBlock(int shooter, bool three);
    // Seconds on court and energy of both sides since the last update.
    void UpdateMinutesPlayed();
    // A player of a side the user substitutes for fouled out or was hurt: the Substitute
    // Players dialog, with auto play suspended meanwhile; a slot still held by a disqualified
    // player afterwards gets the computer's choice.
    void UserSubstitution(int side);
    // After the clock ended a period: the period that just began (arrow, line score, time-outs,
    // rest at half time, team fouls); and what every step ends with (time-out button and flags).
    void StartNewPeriod(CGameEngine& game);
    void EndPossessionStep(CGameEngine& game);

    // Next-game set-up: one set-up step of the play loop (next game found, teams set up, roster
    // check, pace and starting lineups). Without `setUp` the step only finds where the season
    // stands and shows it as the loop leaves it between games: no game is set up.
    void StartNextGame(bool setUp = true);
    // The screen of a league just loaded, at start or by Game > Open: its next game (in its
    // season or its playoffs) found and named, nothing set up.
    void ShowLoadedLeague();
    // The teams are in the engine (SetUpGame): the roster check of user-managed sides, then the
    // game is put in progress with its pace and starting lineups. False when a side's roster
    // message was shown and the game is not put in progress.
    bool BeginGame();
    // A computer-managed side (1 visitor, 2 home) that cannot field a proper bench signs a free
    // agent, after a release when its roster is full (computer trading on, a free agent there).
    void SignReplacement(int side);
    // The end of every set-up step: a waiting injury notice, the lists' first rows, and Time Out,
    // Offense and Defense enabled when a game is set up, disabled otherwise.
    void PostSetUpStep();
    void SetStartingLineups();
    void SwitchPossession() { m_nBallSide = m_nBallSide == 1 ? 2 : 1; }

    // Game state of the driver, reset for each game by NewGame.
    int m_nScore[3] = {};           // points, [1] visitor, [2] home
    int m_nBallSide = 1;            // side with the ball
    int m_nActingSlot = 1;          // lineup slot 1..5 of the acting player, 0 while none
    bool m_bFastBreak = false;      // the defence just gained the ball: test a fast break
    int m_nMinutesMark = 0;         // game seconds at the last minutes update
    std::string m_strJumpBallTeam;  // the side that won the opening tap
    std::string m_strPlayerName;    // last name of the player who controlled the opening tap
    // The game screen's inputs: the shot list row (as a choice) and the selected matchup row.
    int m_nShotChoice = 6;
    int m_nSelectedRow = 0;
    int m_nStarterSlots[3][6] = {};  // engine slots of the starters (m_nStarters by who they are)

    // --- Computer coaching ---
    // The computer's bench coach, at every dead ball that allows changes: rebuilds the five on
    // court of each side it substitutes for from the rotation table; stops the game when a
    // side cannot field five.
    void ComputerSubstitutions();
    bool m_bRestRegulars = false;  // a blowout: the regulars sit for the rest of the game
    // A side that cannot field five stops the game (Exit Game); inside a possession step the
    // stop waits for the end of the step, which still uses the engine.
    bool m_bInPossessionStep = false;
    bool m_bStopGamePending = false;
    void StopUnplayableGame();
    // Each slot of `side` held by a player who fouled out or is hurt gets a player listed at the
    // position, else the last who can play; a side that cannot field five stops the game.
    void ReplaceDisqualifiedPlayers(int side);

    // --- Coaching dialogs ---
    // Substitute (button 123, F5): the Substitute Players dialog; on OK the lineups and the
    // computer-substitution switches come back. Defense (button 121, Shift+F5): the Defensive
    // Assignments; on OK the matchups and assignment codes. Time Out (button 124): the Call
    // Timeout dialog; a time-out taken rests every player and disables the button until the
    // next possession step. Each needs a game set up.
    void OnSubstitute();
    void OnDefense();
    void OnTimeOut();
    static const fw::HandlerTable& CoachingDialogHandlers();

    // --- Play loop, simulation commands, end of game, game logs ---
    // Play button (id 103): runs the off-season stage its caption names, or the simulation
    // loop: one set-up step or one possession per pass, passes repeated while auto play is on.
    void OnPlay();
    void OnAutoPlay();        // switches auto play (Simulate's commands call it too)
    // The Auto Play button (id 142) and Simulate/Auto Play (F3): a press made while a run of
    // auto play was stopping asks for that stop and switches nothing on again.
    void OnAutoPlayButton();
    // Stop date one day, one week (not past the month's end) or one month ahead of the next
    // game, auto play on, then Play.
    void OnSimulateDay();
    void OnSimulateWeek();
    void OnSimulateMonth();
    enum SimulateSpan : int { kSimulateDay = 0, kSimulateWeek = 1, kSimulateMonth = 2 };
    static void ComputeStopDate(int span, int day, int month, int& stopDay, int& stopMonth);
    void OnExitGame();  // Game/Exit Game (Ctrl+F2): abandons the game in progress
    void OnUpdateExitGame(fw::CmdUI& ui);
    // Whether a game is set up and not over: Offense, Defense and Time Out serve it, and only it.
    bool CanCoach() const;
    void ShowCoachingButtons();  // enabled as CanCoach says
    void OnUpdateCoaching(fw::CmdUI& ui);
    void StopGame();
    // Discards the current game, makes a fresh engine and resets every per-game member.
    // A new game; with setUpFollows the step sets it up at once, and the engine's player records
    // are blanked by that set-up (or at the end of the step) instead of here.
    void NewGame(bool setUpFollows = false);
    // The final buzzer, called by the possession driver: closing line, line score, minutes,
    // and the result, records, logs and statistics of a league or playoff game.
    void EndGame();
    // A game whose booking failed is not in the league: where the screen said it ended, it says so.
    void ShowGameNotRecorded();
    void AddGameToSeasonStats();
    // The finished game's room in .pbp / .box, when either team keeps them; the fill that writes
    // it joins `fills`, to be run once the game's booking is kept.
    void SavePlayByPlay(std::vector<LogFill>& fills);
    void SaveBoxScore(std::vector<LogFill>& fills);
    // An injury record in the season's transaction log (team number from 1).
    // An injury of the game under way, logged with the game's booking (whole with it, or not at
    // all); a game that is never booked (an exhibition) logs its injuries at its end.
    void LogInjury(int teamNumber, int playerId, int games);
    // The injuries of the game ended: at once (in its booking, which a failure stops), or as
    // file work beside what follows, whose failure the run reports once.
    void WriteInjuryLogs(bool asFileWork);
    struct PendingInjury {
        int teamNumber = 0;
        int playerId = 0;
        int games = 0;
        int monthIndex = 0;
        int dayIndex = 0;
        int seasonYear = 0;
    };
    std::vector<PendingInjury> m_injuriesToLog;
    // The Play button's steps and the command each runs; a caption of no step does nothing.
    struct StageCommand {
        PlayStep step;
        void (CKorView::*command)();
    };
    static std::span<const StageCommand> StageCommands();
    // True while OnPlay's loop runs (commands dispatched by its message pump see it).
    bool IsPlayLoopActive() const { return m_nLoopDepth > 0; }
    // Whether the program may end now as Game > Exit ends it: not while a run plays a game,
    // which is asked to stop at that game's end.
    bool ReadyToEnd();
    // The program ends at once (its display went away): the game a run is playing is played
    // out here, unpaced, when the loop is between two passes.
    void FinishGameUnderWay();

    // Invalidates the play-by-play text box (no erase).
    void RepaintTextBox();
    // Between games: the Play button's caption and the screen's text as the stage gives them
    // (a game in progress keeps its screen).
    void ShowStageText();
    // The options offer held back while the program started, made once its window shows.
    void OfferHeldGameOptions();

    // --- Game screen during a game ---
    // The text box, lists and scoreboard follow the game unless auto play runs at speed 100
    // (final scores only) with the game still on.
    bool IsTextShown() const;
    // The engine's score line, the result of a finished league game booked into the standings
    // rows (once: `flag` 0 only), and the scoreboard list when shown.
    void DrawScoreboard(int flag);
    // The two lineup lists (position, player, defender); at the buzzer the box lists too.
    void RefreshLineups();
    // The changed cells of the two box lists.
    void RefreshBoxLists();
    // At set-up: the box lists hold each side's named players 1 to 12.
    void FillRosterLists();
    // While no game is set up (at start, after Exit Game, at the end of the season or of the
    // playoffs) the scoreboard, the lineups and the box lists show none; the shot lists keep
    // their rows.
    void ClearGameLists();
    // Before a possession: the offence's shot list row as a play type and its lineup list row,
    // as the user left them (the computer's choice without a screen).
    void ReadShotChoice();
    // The step's text into the engine's play-by-play log, with the score line when it moved.
    void LogScreenText();
    // Milliseconds auto play waits between two passes at the chosen speed, handling messages
    // meanwhile: only with a window.
    int PassWait() const;
    // Milliseconds of that wait: proportional to 99,000,001 - speed x 1,000,000; 0 at 100.
    static int PaceMilliseconds(int speed);
    // A box-list row's cells after the name: pt fg fa r a f en o d.
    static std::vector<std::string> BoxCells(const CPlayer& player, const CPlayerGameLine& line);
    // Stats/Current Game (F6): the minutes brought up to date, then the Game Statistics.
    void OnCurrentGameStats();
    // The Game Statistics of the game in progress or just finished; auto play is off afterwards,
    // except after a game the running loop finished (`runGoesOn`): the statistics the options
    // ask for after each game are read between two games of a run that goes on to its end.
    void ShowGameStats(bool runGoesOn = false);
    static const fw::HandlerTable& GameStatsHandlers();
    // A double click on a box list's row: the report of that player of the visiting or home
    // team (the row's last name among the club's players, else the row's slot); nothing
    // without a selected row.
    void OnVisitorPlayerClick();
    void OnHomePlayerClick();
    void OpenBoxPlayerReport(const CFullRowListCtrl* list, bool visitor);
    // The finished game's result waits for the scoreboard to book it into the standings rows.
    bool m_bResultToBook = false;
    // The commands above in the view's message map: Play (103) and Auto Play (142) buttons,
    // Simulate/Auto Play, Day, Week, Month, Game/Exit Game and its update handler. The view's
    // construction adds it: AddHandlers(PlayLoopHandlers()).
    static const fw::HandlerTable& PlayLoopHandlers();

    bool m_bEndAsked = false;    // the program ends once the game under way is over
    bool m_bGameOver = false;    // the final buzzer has sounded; the next pass closes the game
    int m_bNextGamePending = 1;  // the next pass sets up a game instead of playing a possession
    int m_nLoopDepth = 0;        // OnPlay loops running (only ever 0 or 1)
    bool m_bInStep = false;      // a set-up step or a possession is being run
    bool m_bPlayAgain = false;   // Play was pressed while the loop was busy: one more pass
    bool m_bRunStopping = false; // the loop's run of auto play has stopped; the loop ends
    bool m_bTornDown = false;    // OnDestroy took the screen down: a running loop ends untouched
    // Tells a running loop that the view was destroyed under it (the main window closed from
    // inside the loop's message pump), so that the loop touches nothing of it afterwards.
    struct CLoopLifeline {
        bool* pGone = nullptr;
        ~CLoopLifeline()
        {
            if (pGone)
                *pGone = true;
        }
    };
    CLoopLifeline m_loopLifeline;

private:
    void RunPlayLoop();
    void RunLoopPass();
    void AnnounceAfterLoop();
    void SaveAfterLoop();
    // A game a run plays, begun and not over.
    bool GameUnderWayInRun() const;
    // The games of a run so far, committed every few seconds at a game's end, and before a
    // window that waits for the player opens over the run: however the program ends then, they
    // are kept. A failure stops the run, its box saying so, and leaves the games in the step for
    // the next save. Whether the run may go on: false when the save failed, or an action's
    // failure had stopped the run.
    bool SaveRunSoFar();
    // The failed unit of a league that an action left half changed is taken back (see
    // CKorDoc::TakeBackFailedUnit) and the league shown anew; true when it was.
    bool TakeBackFailedUnitAndShow();
    // The save of a finished action or run (SaveLeague when `whole`, else SaveChanges), or the
    // take-back of one that stopped part way.
    void SaveOrTakeBack(bool whole);
    // Reports a run stopped by a file error (its game not booked): the box says so and that the
    // games before it are kept. The saves that then fail in the press are part of that failure
    // and say nothing more.
    void ReportFailedRunUnit(const std::string& text);
    static constexpr const char* kRunUnitKeptText = "\n\nThe games played before it are kept: the next save stores them.";
    // A set-up of the run was taken back and the league read again: shown when the run ends.
    bool m_bTakenBackInRun = false;
    // A game of the run was not recorded (its booking taken back); a save on the run's way
    // stored a change. Neither: the run kept nothing, and its end offers no Game Options again.
    bool m_bGameLostInRun = false;
    bool m_bStoredInRun = false;
    // Where the draws stood as the game on screen began: at its set-up, as its teams are read,
    // and at its opening tap. A game that a take-back stopped (its set-up, its booking, or the
    // press around it) is set up and played again from there, not from fresh draws, and what of
    // its first set-up the league kept (CKorDoc::SetUpKept) is not done twice, so that the press
    // made again plays the games one press plays.
    struct GameStart {
        GameType type = GameType::League;
        int month = -1, day = -1, slot = -1;
        CKorDoc::DrawPosition setUp;
        std::optional<CKorDoc::DrawPosition> tipOff;
        uint64_t number = 0;                // of the set-up, for what the league holds of it
        bool takenBack = false;             // the next set-up of the game begins where it began
        bool again = false;                 // the game on screen is that game, set up again
        bool Of(const CKorDoc& doc) const;  // the document's game is this one
    };
    GameStart m_gameStart;
    // The game set up as the league was last saved, once it tipped off: a take-back to that save
    // sets it up and tips it off again as it was first.
    std::optional<GameStart> m_savedGameStart;
    void BeginGameDraws();
    void TipOffDraws();
    void GameTakenBack();
    // Every action a player finishes is saved when it finishes (see CKorDoc::SaveChanges): an
    // off-season stage, a game played with Play (at its end, not between possessions), a dialog's
    // OK. A run of the play loop is saved when it stops.
    void OnCommandDone() override;
    void Simulate(int span);

public:
    // --- Playoffs ---
    // Start Playoffs button (id 135): ranks the league, writes round 1 of the playoff section of
    // the schedule and makes its first game the next one.
    void OnStartPlayoffs();
    // Start Playoffs in the view's message map; the construction adds it.
    static const fw::HandlerTable& PlayoffHandlers();
    // While set, the Schedule command opens on its playoff page (Start Playoffs shows the matchups).
    bool m_bStartPlayoffsMode = false;
    // The final buzzer of a playoff game: the result and the series wins into the playoff section.
    // False when it could not be stored (the user was told, auto play is off).
    bool EndPlayoffGame();
    // The end of the playoff part of a set-up step: a completed round shows the Playoff Results;
    // playoffs that are over stop auto play, and say so when a series was left undecided.
    void FinishPlayoffSetUp(bool roundCompleted, bool playoffsOver);

    // --- Leagues as a whole ---
    // Game/Open (F9): the chosen league replaces the open one, which is saved first; a game in
    // progress stops. A name or folder season.txt could not keep is refused before anything.
    void OnOpenLeague();
    // Game/Delete (Ctrl+E): every file of a chosen league that is neither open nor "demo".
    void OnDeleteLeague();
    static const fw::HandlerTable& LeagueFileHandlers();
    // The Standings button (141): the League Standings, with no test for the league header.
    void OnStandings();
    // The Trading button (140): Rosters/Trade/Sign of the document.
    void OnTradingButton();
    static const fw::HandlerTable& TradingButtonHandlers();

    // --- Schedule ---
    // The Schedule button (136) and Season/Schedule (Ctrl+F7): the League Scores and Schedule
    // dialog; on OK its grid is saved (not while the playoffs run) and a season reset it asked
    // for is done; on Cancel the document keeps its grids. The construction adds the table.
    void OnSchedule();
    static const fw::HandlerTable& ScheduleHandlers();
    // The season reset of the Schedule dialog's OK: season files recreated, the league loaded.
    void ResetSeasonAfterSchedule();
    // The game in progress ends as an exhibition; NewGame makes the games after it league games.
    bool m_bLeagueGamesAfterThisGame = false;

    // --- League reset ---
    // Game/Reset (Ctrl+R): the League Reset dialog, then the league back to its creation.
    void OnResetLeague();
    // Enabled in a career league with its career file while the Play button reads "Play".
    void OnUpdateResetLeague(fw::CmdUI& ui);
    static const fw::HandlerTable& LeagueResetHandlers();

    // --- View commands ---
    // Stats/Award Leaders (Ctrl+A), always enabled: the award engine on a copy of the league as
    // it stands, shown in the Season Awards dialog; nothing is written. The construction adds
    // its table.
    void OnAwardLeaders();
    static const fw::HandlerTable& AwardLeadersHandlers();
    // View/Saved Box Scores (Shift+F3) and View/Saved Play by Plays (Shift+F4), always enabled:
    // the saved-game viewers on the first user team.
    void OnViewSavedBoxScores();
    void OnViewSavedPlayByPlay();
    static const fw::HandlerTable& SavedGameHandlers();
    // The award engine on a copy of the league as it stands, its choices shown in the Season
    // Awards dialog; with `record` they are first written to the award history (.sal, .awa).
    void ChooseAndShowAwards(bool record);

    // --- Off-season ---
    // Begin Offseason (32825, the Play caption after the playoffs of a career league): after one
    // confirmation the season rolls over (awards, the franchises' year-end, the season files,
    // careers, aging and ratings, the history, the pool of the coming draft) and the stage
    // becomes 1. Refused with a message in a league that is no career league or whose
    // off-season has begun (.roo or .cam present); a file error stops it with a message.
    void OnBeginOffseason();
    void OnUpdateBeginOffseason(fw::CmdUI& ui);
    static const fw::HandlerTable& OffseasonHandlers();
    // Simulate/Trading Period (32826): after a progress window and one confirmation, 500
    // computer trade attempts on a copy of the league, which comes back with its picks; league
    // games next, and stage 3 while the coming draft's pool (.roo) exists. Enabled with computer
    // trading on, except between the rookie draft and the end of training camp.
    void OnTradingPeriod();
    void OnRookieDraft();
    void StartTradingPeriod();
    void OnUpdateTradingPeriod(fw::CmdUI& ui);
    static const fw::HandlerTable& TradingPeriodHandlers();
    static const fw::HandlerTable& RookieDraftHandlers();
    // Training Camp (32827, the Play caption of the off-season's last stage): the camp on the
    // league's off-season files; after End Training Camp last season's budgets are kept, the
    // schedule is reset, the league reloaded with its new rosters and the stage becomes 0.
    // Enabled while the off-season player file (.cam) exists.
    void OnTrainingCamp();
    void OnUpdateTrainingCamp(fw::CmdUI& ui);
    static const fw::HandlerTable& TrainingCampHandlers();

private:
    // The careers, aging and ratings part of Begin Offseason; false when the league's reload
    // was refused (the user was told).
    bool AgePlayers();

public:
    // Career/Team Staffs, also the "Staff Hiring" stage: the Team Staffs dialog on copies of the
    // staffs and front offices. After End Hiring Period (which wrote the new staffs) the front
    // offices come back, the staff file is written and read again and the stage becomes 2;
    // Cancel keeps nothing. Always enabled; the construction adds its table.
    void OnStaffHiring();
    void OnPricesStage();
    void OnProposalsStage();
    void OnCityEditor();
    static const fw::HandlerTable& CityEditorHandlers();
    void OnUpdateStaffHiring(fw::CmdUI& ui);
    static const fw::HandlerTable& StaffHiringHandlers();
    // Game/Options (Shift+F2) and the Options button (137), always enabled: the options
    // dialog; on OK the main-screen text and the Play caption are built again.
    void OnGameOptions();
    static const fw::HandlerTable& GameOptionsHandlers();
    // Rosters/Depth Charts (Shift+F10) and the Depth Charts button (138), always enabled: every
    // team's depth chart and active players on a copy of the league, taken back on OK.
    void OnDepthCharts();
    static const fw::HandlerTable& DepthChartHandlers();
    // History/Hall of Fame (Shift+F9): the Hall of Fame Inductees list. Enabled in a career
    // league with its Hall of Fame file.
    void OnHallOfFame();
    void OnUpdateHallOfFame(fw::CmdUI& ui);
    static const fw::HandlerTable& HallOfFameHandlers();
    // Career/Free Agent Preview (Ctrl+F), also the "Free Agency" stage: the Free Agency Period
    // dialog, for real on the off-season player file (.cam) or as the preview on the rosters.
    // OK (the files were written) sets stage 5; nothing else comes back.
    void OnFreeAgency();
    void OnUpdateFreeAgency(fw::CmdUI& ui);
    static const fw::HandlerTable& FreeAgencyHandlers();
    // Rosters/Stats/Ratings (F7) and the Stats/Ratings button (139), always enabled: the
    // Statistics and Ratings dialog on a copy of the league; then the focus goes back to Play.
    void OnStatsRatings();
    void OnStatsRatingsButton();
    static const fw::HandlerTable& StatsRatingsHandlers();
    // History/Team Results (Shift+F8): the Team Year by Year Results dialog on the first user
    // team. Enabled in a career league with its season history file.
    void OnTeamResultsHistory();
    void OnUpdateTeamResultsHistory(fw::CmdUI& ui);
    static const fw::HandlerTable& TeamHistoryHandlers();
    // History/Career Stats (Shift+F6): the Player Career Stats dialog. Enabled in a career
    // league with its career and draft history files.
    void OnCareerStats();
    void OnUpdateCareerStats(fw::CmdUI& ui);
    static const fw::HandlerTable& CareerStatsHandlers();
    // History/Awards (Ctrl+H), always enabled: the Award History dialog.
    void OnAwardHistory();
    static const fw::HandlerTable& AwardHistoryHandlers();
    // History/Rookie Drafts (Shift+F7): the Previous Rookie Drafts dialog. Enabled in a career
    // league with its draft history file.
    void OnRookieDraftHistory();
    void OnUpdateRookieDraftHistory(fw::CmdUI& ui);
    static const fw::HandlerTable& DraftHistoryHandlers();
};
