// Next-game set-up: one set-up step of the play loop, the roster check, pace and starting
// lineups.
#include "view/KorView.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "files/ScheduleFile.h"
#include "framework/FrameWnd.h"
#include "game/GameStepHelpers.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "season/NextGame.h"
#include "season/ScheduleDlg.h"
#include "season/Standings.h"
#include "transactions/TransactionEngine.h"

using namespace game_step;

namespace {

const char kMatchupsSetText[] = "The Playoff matchups have been set.\nPlayoff games are now ready to begin.";

bool StartsFive(const CKorDoc& doc, int side)
{
    for (int p = 1; p <= 5; ++p)
        if (doc.PlannedStarter(side, p) == 0)
            return false;
    return true;
}

// A computer general manager whose side dresses fewer than nine healthy players signs free
// agents until it does, as a user's team must, with the game set up again after each signing.
// The trading option does not hold him back: without five the season would stop on a team
// nobody runs, and five to eight may not finish the game (injuries and foul-outs abandon it).
void FillComputerSides(CKorDoc& doc)
{
    for (int side = 2; side >= 1; --side) {
        const int t = TeamIndexOfSide(*doc.m_pGameEngine, side);
        auto hasNine = [&] { return side == 1 ? doc.m_bVisitorHasNine : doc.m_bHomeHasNine; };
        if (t < 0 || t >= kMaxTeams || IsUser(doc.m_offCourtController[t]) || (StartsFive(doc, side) && hasNine()))
            continue;
        std::vector<int> released;
        for (int signing = 0; signing < kRosterPlaces && !(StartsFive(doc, side) && hasNine()); ++signing) {
            auto engine = doc.NewTransactionEngine();
            if (!engine->SignToDressNine(t, released))
                break;
            doc.TakeBackLeague(*engine, false);
            doc.SetUpGame();
        }
    }
}

// The schedule file's length and the playoff marker at the start of its playoff section.
struct ScheduleState {
    long long length = 0;
    char marker = 0;
};

ScheduleState ReadScheduleState(const std::string& path)
{
    ScheduleState state;
    // Asked once a game: the length alone tells a regular season's file, which is then not
    // opened at all. A file without a length (missing) is opened to raise the same error.
    state.length = CFileStream::LengthOf(path);
    if (state.length >= 0 && state.length <= kPlayoffFlagOffset)
        return state;
    CFileStream file(path, CFileStream::ModeRead);
    state.length = file.Length();
    if (state.length > kPlayoffFlagOffset) {
        file.Seek(kPlayoffFlagOffset);
        char c = 0;
        if (file.Read(&c, 1) == 1)
            state.marker = c;
    }
    return state;
}

bool HasSeasonGames(const CKorDoc& doc)
{
    const int* const cells = &doc.m_nSchedule[0][0][0];
    return std::any_of(cells, cells + CKorDoc::kMonths * CKorDoc::kDays * CKorDoc::kSlots,
                       [](int code) { return code != 0; });
}

// Once the playoffs are over the season stands on their last game, where play left it, so that
// a load finds the same place: the last cell with a result in the order the games are played.
void StandOnLastPlayoffGame(const CStandings& standings, CKorDoc& doc)
{
    for (int row = kPlayoffRows - 1; row >= 0; --row)
        for (int series = kPlayoffSeries - 1; series >= 0; --series)
            if (standings.m_gameResult[12][row][series] > 0) {
                doc.m_nMonth = 12;
                doc.m_nDay = row;
                doc.m_nGameSlot = series;
                return;
            }
}

}  // namespace

void CKorView::StartNextGame(bool setUp)
{
    CKorDoc& doc = *GetDocument();
    RepaintTextBox();
    if (setUp)
        doc.m_bRefreshLineups = true;

    // Phase: a schedule file with a playoff section means the playoffs, except in exhibitions.
    const std::string schedulePath = doc.LeaguePath(".sch");
    const ScheduleState schedule = ReadScheduleState(schedulePath);
    if (schedule.length > kPlayoffFlagOffset && doc.m_gameType != GameType::Exhibition) {
        doc.m_bSeasonOver = true;
        doc.m_gameType = GameType::Playoffs;
    } else {
        doc.m_bSeasonOver = false;
        if (doc.m_gameType == GameType::Playoffs)
            doc.m_gameType = GameType::League;
    }

    doc.FindNextGame();

    bool playoffsOver = false;
    bool playoffGamePlayed = false;
    if (doc.m_bSeasonOver && schedule.marker != 'Y' && !HasSeasonGames(doc)) {
        // A season without a single game has not ended: there is nothing to play, and no
        // standings to seed playoffs from.
        doc.m_nAutoPlay = 0;
        doc.m_bAutoPlayRequested = false;
        OnExitGame();
        if (!setUp)
            return;  // at start the guidance alone: Play tells why nothing plays
        Prompt(Format("The schedule of the league %s holds no games: there is nothing to play.\nMake one %s.",
                      doc.GetLeagueName().c_str(), kWhereSchedulesAreMade),
               MbOk, MbIconStop);
        PostSetUpStep();
        return;
    }
    if (doc.m_bSeasonOver && schedule.marker != 'Y') {
        // The regular season is over: the standings until the playoffs are started (shown when
        // it ended, not again at start), over a screen that already says so.
        if (m_pStartPlayoffsButton)
            m_pStartPlayoffsButton->EnableWindow(true);
        doc.m_gameType = GameType::Playoffs;
        doc.m_bSeasonOver = false;
        doc.m_nAutoPlay = 0;
        doc.m_bAutoPlayRequested = false;
        doc.ShowAutoPlayState();
        OnExitGame();
        m_strScreenText = CFileStream::LengthOf(schedulePath) > kPlayoffFlagOffset
                              ? kMatchupsSetText
                              : "The regular season has ended.\nClick the Start Playoffs Button";
        RepaintTextBox();
        if (setUp) {
            // The toolbar's Auto Play button too: command states are not refreshed while a
            // modal window is up.
            if (auto* frame = dynamic_cast<fw::FrameWnd*>(GetParent()))
                frame->UpdateCommandStates();
            SaveRunSoFar();
            doc.ShowStandings();
            PostSetUpStep();
        }
        return;
    }

    if (doc.m_gameType == GameType::Playoffs && doc.m_bTeamsLocked == 0) {
        doc.m_bHomeCourtAdvantage = 1;
        auto standings = std::make_unique<CStandings>();
        CStandings::CPlayoffState state;
        bool found = false;
        standings->NextPlayoffGame(doc.m_strDataFolder, doc.GetLeagueName(), state, doc.m_nMonth, doc.m_nDay,
                                   doc.m_nGameSlot, found);
        playoffGamePlayed = state.anyResult;
        bool roundCompleted = false;
        if (!found) {
            // The first call has written the next round when the last one was decided.
            roundCompleted = true;
            standings->NextPlayoffGame(doc.m_strDataFolder, doc.GetLeagueName(), state, doc.m_nMonth, doc.m_nDay,
                                       doc.m_nGameSlot, found);
        }
        int code;
        if (state.round > state.rounds || (state.round == 0 && state.rounds == 0) || !found) {
            playoffsOver = true;
            if (!found)
                StandOnLastPlayoffGame(*standings, doc);
            code = 102;
            doc.m_gameType = GameType::Exhibition;
            if (doc.m_stage != OffseasonStage::InSeason) {
                // The off-season has begun (a start finds it so): its stage tells what comes next.
                m_strScreenText = doc.UpdateStageText();
            } else {
                std::string second;
                if (doc.m_bCareerLeague == 1 && !found) {
                    second = "Click Begin Offseason to view the award winners and end the season";
                    if (m_pStartPlayoffsButton)
                        m_pStartPlayoffsButton->EnableWindow(false);
                    doc.ShowPlayStep(PlayStep::BeginOffseason);
                }
                m_strScreenText = "The playoffs have ended.\n"
                                  "Click Reset Season from the league schedule\nto replay the current season.\n" +
                                  second;
            }
            RepaintTextBox();
        } else {
            code = standings->m_gameCode[doc.m_nMonth][doc.m_nDay][doc.m_nGameSlot];
        }
        const CGameTeams teams = DecodeGameCode(code);
        const int visitor = teams.visitor;
        const int home = teams.home;
        doc.m_strVisitorTeam = doc.m_strTeamNames[visitor - 1];
        doc.m_strHomeTeam = doc.m_strTeamNames[home - 1];
        const bool visitorComputer = !IsUser(doc.m_onCourtController[visitor - 1]);
        const bool homeComputer = !IsUser(doc.m_onCourtController[home - 1]);
        if (visitorComputer)
            doc.m_bVisitorComputerCoach = doc.m_bVisitorAutoSubs = 1;
        if (homeComputer)
            doc.m_bHomeComputerCoach = doc.m_bHomeAutoSubs = 1;
        if (visitorComputer && homeComputer && doc.m_bAutoPlayRequested) {
            doc.m_nAutoPlay = 1;
        } else {
            doc.m_nAutoPlay = 0;
            doc.m_bAutoPlayRequested = false;
            RepaintTextBox();
        }
        standings.reset();
        if (doc.m_gameController[doc.m_nMonth][doc.m_nDay][doc.m_nGameSlot])
            doc.ApplyGameController();
        // A completed round shows the Playoff Results; playoffs that are over stop auto play.
        // (At start the results were shown when the round ended: the screen alone comes back.)
        FinishPlayoffSetUp(roundCompleted && setUp, playoffsOver);
    }

    // Stop date of a Simulate command: the first game on it or past it is set up and left ready.
    // Asked once the next game is known: in the playoffs that is only after the search above,
    // and the screen's text names that game.
    if (!playoffsOver && ReachesStopDate(doc.m_nMonth, doc.m_nDay, doc.m_nStopMonth, doc.m_nStopDay)) {
        doc.m_nStopDay = doc.m_nStopMonth = -1;
        doc.m_nAutoPlay = 0;
        doc.m_bAutoPlayRequested = false;
        doc.ShowAutoPlayState();
        OnExitGame();
    }

    if (!setUp) {
        // Between games: the guidance and the next game, or the matchups before the first
        // playoff game; the end of the playoffs has said so above.
        if (!playoffsOver)
            m_strScreenText = doc.m_gameType == GameType::Playoffs && !playoffGamePlayed ? std::string(kMatchupsSetText)
                                                                                         : doc.UpdateStageText();
        return;
    }

    bool gameSetUp = false;
    if ((doc.m_gameType == GameType::League || doc.m_gameType == GameType::TeamSchedule ||
         doc.m_gameType == GameType::Playoffs) &&
        doc.m_bTeamsLocked == 0 && !doc.m_strVisitorTeam.empty() && !doc.m_strHomeTeam.empty()) {
        BeginGameDraws();
        gameSetUp = doc.SetUpGame();
        if (gameSetUp) {
            FillComputerSides(doc);
            doc.RefreshVisitorForGame(!std::exchange(doc.m_setUpKept.freeAgentsHealed, true));
            doc.RefreshHomeForGame();
        } else {
            doc.m_nAutoPlay = 0;
        }
    } else if (!playoffsOver) {
        // An exhibition: the teams come from the exhibition dialog, which sets the game up
        // when the user confirms two teams.
        gameSetUp = doc.OnSelectTeams();
    }

    // A game refused at its opening tap leaves no game on the screen: the guidance and the next
    // game, not the opening of one.
    if (gameSetUp && !BeginGame())
        OnExitGame();
    PostSetUpStep();
}

void CKorView::PostSetUpStep()
{
    CKorDoc& doc = *GetDocument();
    if (doc.m_nInjuryNoticeTeam >= 0) {
        const int team = doc.m_nInjuryNoticeTeam;
        Prompt(
            Format("%s player has suffered an injury", team < kTeamTableSize ? doc.m_strTeamNames[team].c_str() : ""),
            MbOk);
        doc.m_nInjuryNoticeTeam = -1;
        doc.m_nAutoPlay = 0;
        doc.m_bAutoPlayRequested = false;
        OnExitGame();
    }
    for (CFullRowListCtrl* list : {m_pVisitorMatchups, m_pHomeMatchups, m_pVisitorShotList, m_pHomeShotList})
        if (list && list->GetItemCount() > 0)
            list->SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
    // One computer trade attempt at each set-up of a league or single-team game: a set-up made
    // again whose first attempt the league kept makes none.
    if ((doc.m_gameType == GameType::League || doc.m_gameType == GameType::TeamSchedule) &&
        doc.m_bComputerTrading == 1 && !(m_gameStart.again && doc.m_setUpKept.tradeAttempted)) {
        doc.RunComputerRosterMoves();
        doc.m_setUpKept.tradeAttempted = true;
    }
    ShowCoachingButtons();
}

bool CKorView::BeginGame()
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;

    bool refused = false;
    for (int side = 1; side <= 2; ++side) {
        const bool complete = StartsFive(doc, side);
        const bool valid = side == 1 ? doc.m_bVisitorHasNine : doc.m_bHomeHasNine;
        const int team = TeamIndexOfSide(game, side);
        const bool userManaged = team >= 0 && team < kTeamTableSize && IsUser(doc.m_offCourtController[team]);
        if (userManaged && (!complete || !valid)) {
            Prompt(Format("%s roster is invalid.\nNine active healthy players required\n"
                          "(Please acquire players to replace ineligible players)",
                          SideName(doc, side).c_str()),
                   MbOk);
        } else if (!complete) {
            // A computer side that found nobody to sign (FillComputerSides).
            Prompt(Format("%s cannot start five healthy players, and no healthy free agent is left for it to "
                          "sign: the game cannot be played.",
                          SideName(doc, side).c_str()),
                   MbOk);
        } else {
            continue;
        }
        doc.m_nAutoPlay = 0;
        refused = true;
    }
    for (int side = 2; side >= 1; --side)
        SignReplacement(side);
    if (refused)
        return false;

    m_bNextGamePending = 0;
    doc.m_bTeamsLocked = 1;
    const double fouls = LeagueAverage(doc, kAvgFoulsPer48);
    const double fieldGoals = LeagueAverage(doc, kAvgFieldGoalsAttemptedPer48);
    const double turnovers = LeagueAverage(doc, kAvgTurnoversPer48);
    const double offensiveRebounds = LeagueAverage(doc, kAvgOffensiveReboundsPer48);
    game.ComputePace((fouls + fieldGoals) * 5 + turnovers * 4.5, offensiveRebounds * 5);
    SetStartingLineups();
    return true;
}

void CKorView::SignReplacement(int side)
{
    CKorDoc& doc = *GetDocument();
    const int t = TeamIndexOfSide(*doc.m_pGameEngine, side);
    if (t < 0 || t >= kMaxTeams)
        return;
    const bool complete = StartsFive(doc, side);
    const bool hasNine = side == 1 ? doc.m_bVisitorHasNine : doc.m_bHomeHasNine;
    const bool covered = side == 1 ? doc.m_bVisitorInjuryCovered : doc.m_bHomeInjuryCovered;
    if (complete && hasNine && covered)
        return;
    if (IsUser(doc.m_offCourtController[t]) || doc.m_League.players[kFirstFreeAgent].fullName.empty() ||
        doc.m_bComputerTrading != 1)
        return;
    auto engine = doc.NewTransactionEngine();
    if (!engine->AnyFreeAgentAvailable())
        return;
    const bool full = side == 1 ? doc.m_bVisitorRosterFull : doc.m_bHomeRosterFull;
    if (!full || engine->ComputerReleasePlayer(t) == 0)
        engine->ComputerSignFreeAgent(t);
    doc.TakeBackLeague(*engine, false);
}

void CKorView::SetStartingLineups()
{
    CKorDoc& doc = *GetDocument();
    for (int side = 1; side <= 2; ++side) {
        for (int p = 1; p <= 5; ++p) {
            if (doc.m_nOnCourt[side][p] == 0)
                doc.m_nOnCourt[side][p] = doc.PlannedStarter(side, p);
            doc.m_nOnCourtPosition[side][p] = p;
            // The starter's place in the league, found again by who he is (and once more at the
            // buzzer, from his engine slot).
            m_nStarterSlots[side][p] = doc.m_nOnCourt[side][p];
            const int index = doc.LeagueIndexOfGameSlot(doc.m_nOnCourt[side][p]);
            doc.m_nStarters[side - 1][p - 1] = index > 0 ? index : 0;
        }
    }
}
