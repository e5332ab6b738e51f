#pragma once
#include <string>

#include "framework/FrameWnd.h"

class CKorDoc;

// The main view: the game screen with its buttons and lists, and the game in progress (the
// possession driver and the play loop live here because they drive the screen). Its game state
// works the same whether or not its window was ever created, so tests and benchmarks play games
// without a display.
class CKorView : public fw::View {
public:
    CKorView();
    ~CKorView() override;
    CKorView(const CKorView&) = delete;
    CKorView& operator=(const CKorView&) = delete;

    CKorDoc* GetDocument() const;

    // --- Construction, layout and drawing of the game screen ---

    // --- Start-up and shutdown ---

    // --- Possession driver and possession events ---

    // --- Computer coaching ---

    // --- Play loop, simulation commands, end of game, game logs ---
    // Play button (id 103): runs the off-season stage its caption names, or the simulation
    // loop: one set-up step or one possession per pass, passes repeated while auto play is on.
    void OnPlay();
    void OnAutoPlay();        // Simulate/Auto Play (F3)
    void OnAutoPlayButton();  // the Auto Play button (id 142)
    // Stop date one day, one week (not past the month's end) or one month ahead of the next
    // game, auto play on, then Play.
    void OnSimulateDay();
    void OnSimulateWeek();
    void OnSimulateMonth();
    enum SimulateSpan : int { kSimulateDay = 0, kSimulateWeek = 1, kSimulateMonth = 2 };
    static void ComputeStopDate(int span, int day, int month, int& stopDay, int& stopMonth);
    void OnExitGame();  // Game/Exit Game (Ctrl+F2): abandons the game in progress
    void OnUpdateExitGame(fw::CmdUI& ui);
    void StopGame();
    // Discards the current game, makes a fresh engine and resets every per-game member.
    void NewGame();
    // The final buzzer, called by the possession driver: closing line, line score, minutes,
    // and the result, records, logs and statistics of a league or playoff game.
    void EndGame();
    void AddGameToSeasonStats();
    // Append the finished game to .pbp / .box when either team keeps them.
    void SavePlayByPlay();
    void SaveBoxScore();
    // An injury record in the season's transaction log (team number from 1).
    void LogInjury(int teamNumber, int playerId, int games);
    // True while OnPlay's loop runs (commands dispatched by its message pump see it).
    bool IsPlayLoopActive() const { return m_nLoopDepth > 0; }

    // Invalidates the play-by-play text box (no erase).
    void RepaintTextBox();

    int m_bGameOver = 0;         // the final buzzer has sounded; the next pass closes the game
    int m_bNextGamePending = 1;  // the next pass sets up a game instead of playing a possession
    int m_nLoopDepth = 0;        // OnPlay loops running (only ever 0 or 1)
    bool m_bInStep = false;      // a set-up step or a possession is being run
    bool m_bPlayAgain = false;   // Play was pressed while the loop was busy: one more pass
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
    void Simulate(int span);

public:

    // --- Playoffs ---

    // --- View commands ---
};
