// The Play button and the commands around it: the simulation loop (one set-up step or one
// possession per pass, repeated while auto play is on), Auto Play, Simulate Day, Week and
// Month, Exit Game, and the reset of every per-game member for the next game.
#include "app/KorApp.h"
#include "app/Resource.h"
#include "doc/GameOptionsHold.h"
#include "doc/KorDoc.h"
#include "framework/Application.h"
#include "game/GameEngine.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/FileWork.h"
#include "platform/Format.h"
#include "platform/LeagueJournal.h"
#include "platform/Prompt.h"
#include "season/NextGame.h"
#include "view/KorView.h"

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace {
// The screen text a new game opens with, and the first line of its log.
const char kOpeningText[] = "Jump Ball\n";

int FirstTeamIndexNamed(const CKorDoc& doc, const std::string& name)
{
    for (int t = 0; t < kTeamTableSize; ++t)
        if (doc.m_strTeamNames[t] == name)
            return t;
    return -1;
}

bool CoachedByUser(const CKorDoc& doc, const std::string& team)
{
    const int t = FirstTeamIndexNamed(doc, team);
    return t >= 0 && IsUser(doc.m_onCourtController[t]);
}

// Blanks the engine's records a NewGame(true) left for a set-up, when the scope ends (read from
// the document then: the step may have replaced the engine).
class PendingBlanks {
public:
    explicit PendingBlanks(const CKorDoc& doc) : m_doc(doc) {}
    ~PendingBlanks()
    {
        if (m_doc.m_pGameEngine)
            m_doc.m_pGameEngine->BlankPendingRecords();
    }
    PendingBlanks(const PendingBlanks&) = delete;
    PendingBlanks& operator=(const PendingBlanks&) = delete;

private:
    const CKorDoc& m_doc;
};

void FocusPlay(CKorDoc& doc)
{
    if (doc.m_pPlayButton)
        doc.m_pPlayButton->SetFocus();
}

// At full speed auto play shows a game only when it ends, so the window takes its input and
// paints only then, once the interval has passed since it last did (pumping after every
// possession cost far more than the games); a step that ends no game (a set-up, a playoff round)
// pumps after twice the interval.
constexpr std::chrono::milliseconds kFullSpeedPumpInterval{100};

bool FullSpeedPumpDue(std::chrono::steady_clock::duration sinceLastPump, bool gameOver)
{
    return sinceLastPump >= kFullSpeedPumpInterval && (gameOver || sinceLastPump >= 2 * kFullSpeedPumpInterval);
}

// While a step runs, a command that a nested message loop dispatches (a dialog's) must not
// start the play loop over the half-done step.
struct StepScope {
    bool& flag;
    explicit StepScope(bool& f) : flag(f) { flag = true; }
    ~StepScope() { flag = false; }
};
}  // namespace

const fw::HandlerTable& CKorView::PlayLoopHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {kPlay, fw::Clicked, &CKorView::OnPlay},
        {kPlay, fw::Command, &CKorView::OnPlay},
        {kAutoPlay, fw::Clicked, &CKorView::OnAutoPlayButton},
        {kAutoPlay, fw::Command, &CKorView::OnAutoPlayButton},
        {ID_SIMULATE_AUTO_PLAY, fw::Command, &CKorView::OnAutoPlayButton},
        {ID_SIMULATE_DAY, fw::Command, &CKorView::OnSimulateDay},
        {ID_SIMULATE_WEEK, fw::Command, &CKorView::OnSimulateWeek},
        {ID_SIMULATE_MONTH, fw::Command, &CKorView::OnSimulateMonth},
        {ID_GAME_EXIT_GAME, fw::Command, &CKorView::OnExitGame},
        // Exit Game and the commands of a game in progress are off while no game is set up;
        // coaching is off too once the game is over.
        {ID_GAME_EXIT_GAME, fw::UpdateCommand, &CKorView::OnUpdateExitGame},
        {kDefense, fw::UpdateCommand, &CKorView::OnUpdateCoaching},
        {kSubstitute, fw::UpdateCommand, &CKorView::OnUpdateCoaching},
        {ID_SUBSTITUTE, fw::UpdateCommand, &CKorView::OnUpdateCoaching},
        {kTimeOut, fw::UpdateCommand, &CKorView::OnUpdateCoaching},
        {ID_STATS_CURRENT_GAME, fw::UpdateCommand, &CKorView::OnUpdateExitGame},
    };
    return kHandlers;
}

void CKorView::RepaintTextBox()
{
    const int w = m_nScreenWidth > 0 ? m_nScreenWidth : fw::ScreenWidth();
    const fw::Rect box{w * 3 / 10 - 1, 199, w * 7 / 10 + 1, 401};
    InvalidateRect(&box, false);
}

void CKorView::OnPlay()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    if (doc->m_bNoLeague) {
        doc->m_nAutoPlay = 0;
        doc->ShowAutoPlayState();
        Prompt(doc->NoLeagueText(), MbOk, MbIconStop);
        return;
    }
    doc->m_bPlayLoopRunning = true;
    const std::optional<PlayStep> step = doc->PlayStepShown();
    if (m_nLoopDepth > 0) {
        // Play again while the loop runs (its message pump dispatched the click): the running
        // loop makes one more pass, rather than a second loop starting over the same game.
        if (!m_bInStep && step == PlayStep::Play)
            m_bPlayAgain = true;
        return;
    }
    for (const StageCommand& row : StageCommands())
        if (step == row.step) {
            (this->*row.command)();
            return;
        }
}

std::span<const CKorView::StageCommand> CKorView::StageCommands()
{
    // The command each step of the Play button runs.
    static const StageCommand kRows[] = {
        {PlayStep::Play, &CKorView::RunPlayLoop},          {PlayStep::BeginOffseason, &CKorView::OnBeginOffseason},
        {PlayStep::RookieDraft, &CKorView::OnRookieDraft}, {PlayStep::StaffHiring, &CKorView::OnStaffHiring},
        {PlayStep::Prices, &CKorView::OnPricesStage},      {PlayStep::TrainingCamp, &CKorView::OnTrainingCamp},
        {PlayStep::FreeAgency, &CKorView::OnFreeAgency},   {PlayStep::Proposals, &CKorView::OnProposalsStage},
    };
    return kRows;
}

void CKorView::RunPlayLoop()
{
    CKorDoc* doc = GetDocument();
    // Marks the loop as running and unmarks it however the loop ends (an error included), except
    // when the view itself went away: then nothing of it may be touched.
    struct LoopScope {
        CKorView& view;
        bool gone = false;
        explicit LoopScope(CKorView& v) : view(v)
        {
            view.m_loopLifeline.pGone = &gone;
            ++view.m_nLoopDepth;
        }
        ~LoopScope()
        {
            if (gone)
                return;
            --view.m_nLoopDepth;
            view.m_bRunStopping = false;
            view.m_loopLifeline.pGone = nullptr;
        }
    };
    const bool hadWindow = HasWindow();
    if (m_nLoopDepth == 0)
        m_bGameLostInRun = m_bStoredInRun = false;
    // The options offer that a run's end makes comes after the run is saved: a kill while it is
    // on screen loses no game the run played.
    const bool offerAfterSave = doc && !doc->m_bGameOptionsHeld;
    std::optional<CGameOptionsHold> holdOffer;
    if (offerAfterSave)
        holdOffer.emplace(*doc);
    bool autoPlayed = false;
    std::chrono::steady_clock::time_point lastPump;  // long ago: the first game's end is shown
    {
        // Posted file work goes on beside the run; a game's own logs are written in its booking.
        const CFileWork::Scope fileWork;
        LoopScope scope(*this);
        for (;;) {
            do {
                autoPlayed = autoPlayed || doc->m_nAutoPlay == 1;
                m_bPlayAgain = false;
                RunLoopPass();
                if (m_bGameOver && doc->m_nAutoPlay == 1 && doc->RunSaveDue())
                    SaveRunSoFar();
                m_bRunStopping = autoPlayed && doc->m_nAutoPlay != 1;
                // Menus, keys and the Auto Play button stay live between steps, and during the wait
                // that paces auto play. Only a window's pump interval and a pace need the clock: a
                // loop without a window pumps after every pass, where reading the clock cost more
                // than the pump.
                const int wait = PassWait();
                const bool timed = hadWindow || wait > 0;
                const auto now = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
                const bool pump =
                    !(hadWindow && doc->m_nAutoPlay == 1 && wait == 0) || FullSpeedPumpDue(now - lastPump, m_bGameOver);
                const auto until = now + std::chrono::milliseconds(wait);
                for (;;) {
                    if (pump) {
                        fw::PumpMessages();
                        if (hadWindow)
                            lastPump = std::chrono::steady_clock::now();
                    }
                    if (scope.gone)
                        return;  // the view was destroyed meanwhile
                    if (m_bTornDown || (hadWindow && !HasWindow()))
                        return;  // the main window was closed (the league was saved on the way)
                    if (!pump || doc->m_nAutoPlay != 1 || wait == 0 || std::chrono::steady_clock::now() >= until)
                        break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            } while (doc->m_nAutoPlay == 1 || m_bPlayAgain);
            // At full speed the window takes its input only now and then: what was pressed
            // while the run went on is taken before the loop ends, as the stop it asked for
            // (a Simulate or Play pressed meanwhile goes on at once).
            if (!hadWindow || !autoPlayed)
                break;
            m_bRunStopping = true;
            fw::PumpMessages();
            if (scope.gone)
                return;
            if (m_bTornDown || !HasWindow())
                return;
            m_bRunStopping = false;
            if (doc->m_nAutoPlay != 1 && !m_bPlayAgain)
                break;
        }
        // A stop asked for at full speed belongs to the run: one that ended first (its stop
        // date, the season's end) leaves none for the next run.
        doc->m_bStopRequested = false;
    }
    // A run of auto play (Simulate Day, Week or Month, Auto Play until it is turned off, the end
    // of the season or of the playoffs) is saved when it stops, and at a game's end every few
    // seconds on the way: a crash then loses seconds of play, never a run.
    if (autoPlayed)
        SaveAfterLoop();
    AnnounceAfterLoop();
    if (offerAfterSave)
        OfferHeldGameOptions();
}

bool CKorView::GameUnderWayInRun() const
{
    const CKorDoc* doc = GetDocument();
    return doc && IsPlayLoopActive() && doc->m_nAutoPlay == 1 && !m_bGameOver && doc->m_bTipOffDone &&
           doc->m_bTeamsLocked != 0;
}

bool CKorView::ReadyToEnd()
{
    if (!GameUnderWayInRun())
        return true;
    GetDocument()->m_bStopRequested = true;  // the next set-up stops the run
    m_bEndAsked = true;                      // and the game under way is played out unpaced
    return false;
}

void CKorView::FinishGameUnderWay()
{
    // Between two passes only: a step half done is left as it is.
    if (m_bInStep || ReadyToEnd())
        return;
    while (GameUnderWayInRun())
        RunLoopPass();
}

void CKorView::SaveAfterLoop()
{
    CKorDoc* doc = GetDocument();
    // A run whose games were all taken back leaves the league as it was saved: its end's save
    // does not offer the Game Options again, so that the press made again meets the offer as the
    // first one did.
    bool keptNothing = std::exchange(m_bGameLostInRun, false) && !std::exchange(m_bStoredInRun, false);
    try {
        keptNothing = keptNothing && !doc->m_bNoLeague && !doc->ChangedSinceSave();
    } catch (const CFileException&) {
        keptNothing = false;
    }
    const bool offerShown = doc->m_bGameOptionsShown;
    SaveOrTakeBack(true);
    if (keptNothing)
        doc->m_bGameOptionsShown = offerShown;
}

bool CKorView::SaveRunSoFar()
{
    CKorDoc* doc = GetDocument();
    // A run that an action's failure stopped is taken back when it ends, not saved on its way.
    if (CLeagueJournal::Failed(doc->LeaguePath("")))
        return false;
    try {
        const bool changed = doc->ChangedSinceSave();
        doc->SaveChanges();
        m_bStoredInRun = m_bStoredInRun || changed;
        return true;
    } catch (const CFileException& e) {
        // The run stops at the save that failed: on a full disk its next game could not be
        // booked either, and the press would tell a second failure of the one cause. Its end's
        // save, failing too, is of this failure (CLeagueJournal::NextFailureReport).
        std::string cause = e.Cause();
        if (std::exchange(doc->m_nAutoPlay, 0) == 1) {
            doc->ShowAutoPlayState();
            cause += "\n\nAuto play has stopped.";
        }
        if (dynamic_cast<const CLeagueSaveFailure*>(&e))
            ReportFileError(CLeagueSaveFailure(e.Path(), std::move(cause)));
        else
            ReportFileError(CFileException(e.Path(), std::move(cause)));
        return false;
    }
}

bool CKorView::TakeBackFailedUnitAndShow()
{
    CKorDoc* doc = GetDocument();
    // The same league read again and shown: no options offer that a change of league would make.
    const CGameOptionsHold hold(*doc);
    if (!doc->TakeBackFailedUnit() && !std::exchange(m_bTakenBackInRun, false))
        return false;
    m_bTakenBackInRun = false;
    GameTakenBack();
    // The league read again is shown as Game > Open shows one: no game of the one before is left.
    OnExitGame();
    if (fw::Application* app = fw::App(); app && app->m_pMainWnd)
        app->m_pMainWnd->SetWindowText(CKorApp::MainTitle(*doc));
    if (doc->m_stage == OffseasonStage::InSeason)
        doc->ShowPlayStep(PlayStep::Play);
    ShowLoadedLeague();
    Invalidate(true);
    return true;
}

void CKorView::SaveOrTakeBack(bool whole)
{
    CKorDoc* doc = GetDocument();
    if (TakeBackFailedUnitAndShow())
        return;
    try {
        if (whole)
            doc->SaveLeague();
        else
            doc->SaveChanges();
    } catch (const CFileException& e) {
        // Once in a press however many of its saves fail, and not after the failure that
        // stopped its run (CLeagueJournal::NextFailureReport).
        ReportFileError(e);
    }
    // A save that failed a change of the league's own files left half a save in its step.
    TakeBackFailedUnitAndShow();
}

void CKorView::OnCommandDone()
{
    CKorDoc* doc = GetDocument();
    // A command from inside the play loop (or a step of it) is part of the run; a game whose
    // opening tap was played and that is not over is open. A game only set up is not: a run
    // stops with the next one set up, and what follows it (a Trading Period, a dialog's OK) is
    // saved as anywhere else, as the run's own save is.
    if (!doc || m_nLoopDepth > 0 || m_bInStep || (doc->m_bTeamsLocked != 0 && doc->m_bTipOffDone && !m_bGameOver))
        return;
    SaveOrTakeBack(false);
}

void CKorView::ReportFailedRunUnit(const std::string& text)
{
    m_bGameLostInRun = true;
    ReportFailedUnit(text, kRunUnitKeptText);
}

void CKorView::RunLoopPass()
{
    CKorDoc* doc = GetDocument();
    bool logged = false;
    // A game's set-up (a trade, a round's advance) is a unit of its own, and so is its booking
    // (EndGame): a failure takes back that unit alone, and the games before it stay.
    std::optional<CLeagueJournal::Unit> setUp;
    if (m_bGameOver || m_bNextGamePending == 1)
        setUp.emplace(false);
    try {
        StepScope step(m_bInStep);
        if (m_bGameOver) {
            const CGameEngine* game = doc->m_pGameEngine;
            const bool wanted = doc->m_bShowStatsAfterGame == 1 ||
                                (game && game->m_nVisitorTeam >= 0 && game->m_nVisitorTeam < kTeamTableSize &&
                                 doc->m_nShowBoxScore[game->m_nVisitorTeam] == 1) ||
                                (game && game->m_nHomeTeam >= 0 && game->m_nHomeTeam < kTeamTableSize &&
                                 doc->m_nShowBoxScore[game->m_nHomeTeam] == 1);
            if (wanted)
                ShowGameStats(true);
            m_bNextGamePending = 1;
            NewGame(true);
        }
        if (m_bNextGamePending == 1) {
            {
                // Whatever way the step ends, thrown out included, the records are blank where
                // no set-up wrote them before anything reads them.
                const PendingBlanks blanks(*doc);
                StartNextGame();
            }
            if (doc->m_pGameEngine)
                doc->m_pGameEngine->m_bNewGameShown = true;
            FillRosterLists();
            // The game just set up opens its log with the opening text, not with what the
            // screen shows between games (the guidance after a start or a stop date).
            if (m_bNextGamePending == 0 && doc->m_pGameEngine && doc->m_pGameEngine->m_nLastLine == 0) {
                std::string shown = std::exchange(m_strScreenText, kOpeningText);
                LogScreenText();
                m_strScreenText = std::move(shown);
                logged = true;
            }
        } else {
            ReadShotChoice();
            PlayPossession();
        }
    } catch (const CFileException& e) {
        // A league file the step needs is missing or unreadable: stop here and say so, rather
        // than let the error run out of the loop.
        doc->m_nAutoPlay = 0;
        doc->ShowAutoPlayState();
        if (setUp)
            CLeagueJournal::NoteStopped();  // what the set-up wrote goes back with it
        ReportFailedUnit(Format("The league cannot be played on: the file\n%s\ncould not be read or written (%s).\n\n"
                                "Auto play has stopped.",
                                e.Path().c_str(), e.Cause().c_str()),
                         kRunUnitKeptText);
        // The league read again as the set-up found it, the games before it given back.
        if (setUp && doc->TakeBackFailedUnit()) {
            m_bTakenBackInRun = true;
            GameTakenBack();
            // Read again, the league finds its next game with auto play on, as the run asked;
            // but the game set up is the league's before (a whole step taken back finds an
            // earlier one), so the run stops as the box says and the next press sets it up again.
            doc->m_nAutoPlay = 0;
            doc->m_bAutoPlayRequested = false;
        }
    }
    // Whatever the step decided (a season's end, a round's results, a coached game), the button
    // says what auto play now is.
    doc->ShowAutoPlayState();
    DrawScoreboard(0);
    if (!logged)
        LogScreenText();
    if (doc->m_bRefreshLineups || m_bGameOver)
        RefreshLineups();
    if (IsTextShown()) {
        RefreshBoxLists();
        RepaintTextBox();
    }
}

bool CKorView::GameStart::Of(const CKorDoc& doc) const
{
    return type == doc.m_gameType && month == doc.m_nMonth && day == doc.m_nDay && slot == doc.m_nGameSlot;
}

void CKorView::BeginGameDraws()
{
    CKorDoc& doc = *GetDocument();
    GameStart& g = m_gameStart;
    g.again = g.takenBack && g.Of(doc);
    g.takenBack = false;
    if (!g.again) {
        const uint64_t number = g.number + 1;
        g = GameStart{};
        g.number = number;
    }
    // What the league holds of another set-up, or no longer holds of this one's first, is not
    // this set-up's.
    if (doc.m_setUpKept.setUp != g.number) {
        doc.m_setUpKept = {};
        doc.m_setUpKept.setUp = g.number;
    }
    if (g.again) {
        doc.RestoreDraws(g.setUp);
        return;
    }
    g.type = doc.m_gameType;
    g.month = doc.m_nMonth;
    g.day = doc.m_nDay;
    g.slot = doc.m_nGameSlot;
    g.setUp = doc.CurrentDraws();
}

void CKorView::TipOffDraws()
{
    CKorDoc& doc = *GetDocument();
    // The press that played it first began after its set-up, and may have drawn since.
    if (std::exchange(m_gameStart.again, false) && m_gameStart.tipOff && m_gameStart.Of(doc))
        doc.RestoreDraws(*m_gameStart.tipOff);
    else
        m_gameStart.tipOff = doc.CurrentDraws();
    if (m_gameStart.number != 0 && m_gameStart.number == doc.SetUpAsSaved())
        m_savedGameStart = m_gameStart;
}

void CKorView::GameTakenBack()
{
    CKorDoc& doc = *GetDocument();
    // Back to the last save, the games since went with it: the next is the one then set up (set
    // up in a press before), to be set up and tipped off from the draws it first had.
    if (std::exchange(doc.m_bTookBackToSave, false) && m_savedGameStart &&
        m_savedGameStart->number == doc.SetUpAsSaved())
        m_gameStart = *m_savedGameStart;
    m_gameStart.takenBack = true;
}

void CKorView::AnnounceAfterLoop()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc->m_pGameEngine;
    // Nothing to announce when the step set no game up (the season's or the playoffs' end).
    if (!game || !game->m_bNewGameShown || doc->m_bTeamsLocked == 0)
        return;
    game->m_bNewGameShown = false;
    if (CoachedByUser(*doc, doc->m_strVisitorTeam))
        m_strScreenText += "\n" + doc->m_strVisitorTeam + ": player coached game";
    if (CoachedByUser(*doc, doc->m_strHomeTeam))
        m_strScreenText += "\n" + doc->m_strHomeTeam + ": player coached game";
    // A game is set up and its opening tap is the next click.
    if (doc->m_bTeamsLocked && !doc->m_bTipOffDone)
        m_strScreenText += "\nPrepare for the opening tap";
    DrawScoreboard(0);
    RefreshLineups();
    Invalidate(true);
}

void CKorView::OnAutoPlay()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    if (doc->m_nAutoPlay == 1) {
        if (doc->m_nPlayByPlaySpeed == 100 && doc->m_bPlayLoopRunning && !doc->m_bStopRequested) {
            // At full speed the game in progress is finished first; the next set-up stops.
            doc->m_bStopRequested = true;
            FocusPlay(*doc);
            return;
        }
        doc->m_nAutoPlay = 0;
        doc->m_bAutoPlayRequested = false;
    } else {
        doc->m_nAutoPlay = 1;
        doc->m_bAutoPlayRequested = true;
        doc->m_bPlayLoopRunning = false;
        // Auto play runs until it is turned off: a stop date an earlier Simulate left unmet (a
        // game the user coaches or the season's end came first) no longer counts.
        doc->m_nStopDay = doc->m_nStopMonth = -1;
    }
    doc->ShowAutoPlayState();
    FocusPlay(*doc);
}

void CKorView::OnAutoPlayButton()
{
    if (m_bRunStopping) {
        if (CKorDoc* doc = GetDocument())
            FocusPlay(*doc);
        return;
    }
    OnAutoPlay();
}

void CKorView::ComputeStopDate(int span, int day, int month, int& stopDay, int& stopMonth)
{
    // Months count on past September (the playoffs' month 12, then beyond any game): a stop date
    // that wrapped to October would stop the run at once.
    stopDay = day;
    stopMonth = month + 1;
    if (span == kSimulateMonth)
        return;
    // Days follow the calendar: a week from October 31 runs to November 6.
    stopMonth = month;
    for (int n = span == kSimulateWeek ? 7 : 1; n > 0; --n)
        if (++stopDay >= CalendarMonthDays(stopMonth)) {
            stopDay = 0;
            ++stopMonth;
        }
}

void CKorView::Simulate(int span)
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // An exhibition is one game of two teams the user picks: there is no span of days to play.
    if (doc->m_gameType == GameType::Exhibition && doc->PlayStepShown() == PlayStep::Play) {
        Prompt("The game type is Exhibition Game, which plays no schedule.\nTo simulate, choose League Game or "
               "Single Team Schedule in Game > Type.",
               MbOk, MbIconInformation);
        return;
    }
    doc->m_nAutoPlay = 0;
    OnAutoPlay();
    ComputeStopDate(span, doc->m_nDay, doc->m_nMonth, doc->m_nStopDay, doc->m_nStopMonth);
    OnPlay();
}

void CKorView::OnSimulateDay() { Simulate(kSimulateDay); }

void CKorView::OnSimulateWeek() { Simulate(kSimulateWeek); }

void CKorView::OnSimulateMonth() { Simulate(kSimulateMonth); }

void CKorView::OnExitGame()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    StopGame();
    ClearGameLists();
    m_strScreenText = doc->UpdateStageText();
    RepaintTextBox();
}

void CKorView::OnUpdateExitGame(fw::CmdUI& ui)
{
    const CKorDoc* doc = GetDocument();
    if (!doc || doc->m_bTeamsLocked == 0)
        ui.Enable(false);
}

bool CKorView::CanCoach() const
{
    const CKorDoc* doc = GetDocument();
    return doc && doc->m_bTeamsLocked != 0 && !m_bGameOver;
}

void CKorView::ShowCoachingButtons()
{
    for (CIconButton* button : {m_pTimeOutButton, m_pSubstituteButton, m_pDefenseButton})
        if (button)
            button->EnableWindow(CanCoach());
}

void CKorView::OnUpdateCoaching(fw::CmdUI& ui) { ui.Enable(CanCoach()); }

void CKorView::StopGame()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_nAutoPlay = 0;
    m_bNextGamePending = 1;
    RepaintTextBox();
    NewGame();
}

void CKorView::NewGame(bool setUpFollows)
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    // Scouts, general managers and coaches of the teams, in the engine's group order.
    const CStaffMember* const groups[3] = {doc->m_pScouts, doc->m_pGeneralManagers, doc->m_pCoaches};
    // The document's engine serves game after game: restarting it costs far less than a new one.
    if (doc->m_pGameEngine)
        doc->m_pGameEngine->Restart(groups, doc->StaffEdits(),
                                    setUpFollows ? CGameEngine::RecordBlanks::AtSetUp : CGameEngine::RecordBlanks::Now);
    else
        doc->m_pGameEngine = new CGameEngine(groups);
    CGameEngine* game = doc->m_pGameEngine;
    game->m_dTempo = doc->m_dScoringFactor;
    doc->m_bTeamsLocked = 0;
    if (m_bLeagueGamesAfterThisGame) {
        doc->m_gameType = GameType::League;
        m_bLeagueGamesAfterThisGame = false;
    }

    m_strScreenText = kOpeningText;
    m_nBallSide = 1;
    m_nActingSlot = 1;
    m_strPlayerName.clear();
    m_nScore[1] = 0;
    m_nScore[2] = 0;
    m_nMinutesMark = 0;
    m_bFastBreak = false;
    m_bRestRegulars = false;
    m_bGameOver = false;
    m_bResultToBook = false;
    m_injuriesToLog.clear();  // of a game dropped unfinished, as the game is

    doc->m_bTipOffDone = false;
    for (int& fouls : doc->m_nTeamFouls)
        fouls = 0;
    for (auto& side : doc->m_nOnCourt)
        for (int& slot : side)
            slot = 0;
    for (auto& row : doc->m_rollHistory)
        for (char& mark : row)
            mark = 0;

    ShowCoachingButtons();
}
