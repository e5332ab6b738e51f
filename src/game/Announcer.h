#pragma once
#include <string>
#include <string_view>

#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"

// The play-by-play commentary: tells each event of a game as lines of text. The possession
// driver decides the event, writes the context (team, player, period, clock, scores) into the
// members below and asks for the sentence; the commentary never changes the game.
//
// The wording is chosen by three stored selectors drawn from the shared generator
// (model/Random.h). The constructor draws them, and a few methods redraw them (free throw: S1,
// S2; rebounds, steal, block: S1, S2, S3); the jump ball and the and-one line draw one private
// value more. These draws belong to the game's one random sequence, so every sentence must be
// produced in full and in order for a game to replay exactly.
//
// Names (players, teams, the free-throw ordinal) are always arguments of a phrasing, never part
// of its format, so any character in a name prints as it stands.
//
// Every describing method appends its sentences to `out` (the caller's text, usually the screen
// text of the step), so a step's commentary is built in one buffer without temporaries.
class CAnnouncer {
public:
    // A name the commentary refers to instead of copying: the acting player's name is handed
    // over at every step, and a copy cost more than the rest of the hand-over. The bytes must
    // outlive the sentences told from them (a player record of the engine, the document's team
    // names, a literal); a temporary string would be gone before that, so it does not compile.
    class NameView : public std::string_view {
    public:
        constexpr NameView() = default;
        constexpr NameView(const char* text) : std::string_view(text) {}
        NameView(const std::string& text) : std::string_view(text) {}
        NameView(std::string&&) = delete;
    };

    // What the commentary reads of one player at the moment of the event: his record (ratings,
    // season block), his in-game rating block and his game line at the engine slot. A view, not
    // a copy: a describing method reads the few figures its sentence needs while the event is
    // described, and the game does not change meanwhile. Facts are never kept past the call.
    struct PlayerFacts {
        const CPlayer& player;
        const CPlayerGameRatings& ratings;  // percentages in thousandths, rates per 48 (steals per 44)
        const CPlayerGameLine& line;        // the current game, as it stands when the event is described
        int slot = 0;                       // engine slot: 1 to 15 the visiting side, 16 to 30 the home side
    };

    // The facts of the player at an engine slot, from the engine's three parallel arrays of
    // 31 records (player records, in-game rating blocks, game lines). A slot outside 0 to 30
    // reads nothing and gives the facts of default records. Inline: about 500 calls a game,
    // each only three addresses.
    static PlayerFacts FactsAt(int slot, const CPlayer* players, const CPlayerGameRatings* ratingBlocks,
                               const CPlayerGameLine* gameLines)
    {
        constexpr int kSlots = 31;
        if (slot < 0 || slot >= kSlots || !players || !ratingBlocks || !gameLines) [[unlikely]]
            return NoFacts(slot);
        return PlayerFacts{players[slot], ratingBlocks[slot], gameLines[slot], slot};
    }

    // Draws S1, S2 and S3 (three values of the shared generator).
    CAnnouncer();
    virtual ~CAnnouncer() = default;

    // The opening tap: m_strTeam controls it, m_strPlayer is the player. Draws one value.
    void DescribeJumpBall(std::string& out);

    // Shots. kind: 1 outside, 2 drive, 3 post (0: a missed second-chance shot of no named kind).
    // A made two is already counted in the shooter's game line; a three is not. andOne draws
    // one value when the basket is made.
    void DescribeFieldGoal(std::string& out, int kind, bool made, bool secondChance, const PlayerFacts& shooter,
                           bool andOne, bool putBack);
    void DescribeThree(std::string& out, bool made, const PlayerFacts& shooter, bool fourPointChance);
    // Remark on poor shooting after a miss; sets m_strPlayer to the shooter's last name.
    void DescribeColdShooting(std::string& out, const PlayerFacts& shooter);

    // Fouls and free throws. ordinal is "1st", "2nd" or "3rd"; the shooter's name is
    // m_strPlayer. DescribeFreeThrow redraws S1 and S2.
    void DescribeFreeThrow(std::string& out, bool made, const PlayerFacts& shooter, const std::string& ordinal);
    void DescribeFoulKind(std::string& out, bool onTheShot, int teamFouls, const std::string& teamName,
                          bool beforeShot);
    void DescribeFoulDrawn(std::string& out, const std::string& foulerName, int foulCount, bool noDrawnLine,
                           bool onTheShot, bool countOnly);

    // Turnovers and injuries; the name in the text is m_strPlayer. The game line's turnovers
    // include the turnover described.
    void DescribeTurnover(std::string& out, const PlayerFacts& player, bool offensiveFoul);
    void DescribeInjury(std::string& out, int gamesOut);

    // Rebounds; name is the rebounder's last name, m_strTeam the rebounding side. The game line
    // does not yet hold this rebound. Both redraw S1, S2 and S3.
    void DescribeOffensiveRebound(std::string& out, const std::string& name, const PlayerFacts& rebounder, bool ownMiss,
                                  bool looseBall, bool brief);
    void DescribeDefensiveRebound(std::string& out, const std::string& name, const PlayerFacts& rebounder);
    void DescribeReboundOutOfBounds(std::string& out, const std::string& teamName);

    // Moves between players. teammateSlot 0 selects the one-side fast-break wording. The
    // assist is already in the game line; a steal or block being described is not. Steal and
    // block redraw S1, S2 and S3.
    void DescribeFastBreak(std::string& out, int teammateSlot, const std::string& teammateName,
                           const std::string& teamName);
    void DescribePass(std::string& out, const std::string& passerName, const std::string& receiverName,
                      double passerAssistsPer48);
    void DescribeAssist(std::string& out, const PlayerFacts& passer, const std::string& passerName);
    void DescribeSteal(std::string& out, const std::string& stealerName, const std::string& victimName,
                       const PlayerFacts& stealer);
    void DescribeBlock(std::string& out, const std::string& blockerName, const std::string& shooterName,
                       const PlayerFacts& blocker);
    void DescribeBlockedThree(std::string& out, const std::string& blockerName, const std::string& shooterName);

    // The text after the first blank of a full name; a name without a blank is taken whole.
    static std::string LastName(const std::string& fullName);

    // Selectors S1, S2, S3 in [0, 1).
    double m_dSel1 = 0;
    double m_dSel2 = 0;
    double m_dSel3 = 0;
    NameView m_strTeam;           // the side in possession, or the rebounding side
    NameView m_strOtherTeam;      // the scoring side, set before a made two is described
    NameView m_strPlayer;         // last name of the acting player, set at each step
    int m_nPeriod = 0;            // 1 to 4, 5 and up for overtime
    int m_nClock = 0;             // seconds left in the period
    int m_nScore[3] = {0, 0, 0};  // [1] visiting side, [2] home side; [0] unused

private:
    // The facts of default records, for a slot the engine does not have.
    static PlayerFacts NoFacts(int slot);
    // Defined with the phrase tables (AnnouncerPhrases.h), inline: a few draws, several times a
    // possession.
    inline void Redraw(int count);
};
