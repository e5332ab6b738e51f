#pragma once
#include <memory>
#include <string>
#include <vector>

class CKorDoc;
class CKorView;
class CPlayer;
struct LogFill;

// One of the view's game-log writers (CKorView::SavePlayByPlay, SaveBoxScore), its room filled
// at once, as a kept booking's is.
void WriteGameLog(CKorView& view, void (CKorView::*writer)(std::vector<LogFill>&));

// A small league in memory for playing games: `teams` clubs of 13 players with a season of
// base statistics shaped by position and role (five starters listed first at their position,
// four bench players listed second, four deep reserves left off the depth chart), game ratings
// to match, and the league averages computed from them. A document and a view without a
// window are ready to set up and play any pairing:
//
//     GameFixture f(4);
//     f.Pair(0, 1);                       // visitor team 0 at home team 1
//     f.PlayGame(42);                     // new engine, seed 42, set-up, every possession
//
// Games are exhibitions by default (nothing is written anywhere); the document's options can be
// changed before a game (injuries, three-pointers off, home-court advantage, ...).
class GameFixture {
public:
    static constexpr int kPlayersPerTeam = 13;

    explicit GameFixture(int teams = 4);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    CKorDoc& Doc() { return *m_doc; }
    CKorView& View() { return *m_view; }
    // Team t (0-based) at roster place k (1..15) in the league's player array.
    CPlayer& Player(int team, int place);
    std::string TeamName(int team) const;

    // The next game: visitor and home team (0-based).
    void Pair(int visitor, int home);
    // A fresh game of the pair: a new engine and the view's game state reset, the generator
    // seeded, a fresh announcer, both teams set up and the game put in progress. False when it
    // was refused. The game then depends on the seed, the league and the options alone.
    bool SetUp(unsigned seed);
    // Plays the game set up to its final buzzer (at most `maxSteps` steps); with `transcript`
    // every step's screen text is appended to it. Returns the number of steps.
    int PlayToEnd(std::string* transcript = nullptr, int maxSteps = 2000);
    // SetUp, then PlayToEnd.
    int PlayGame(unsigned seed, std::string* transcript = nullptr);

    // The league averages and the most games played, after a change of players' statistics.
    void RecomputeAverages();

    int teamCount;

private:
    std::unique_ptr<CKorDoc> m_doc;
    std::unique_ptr<CKorView> m_view;
};
