#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/GameLogs.h"
#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "model/PlayerGameRatings.h"
#include "model/StaffMember.h"
#include "model/TeamGameRatings.h"

// What the engine's draws call each figure of a rating block. The records keep the names of
// the statistics they were computed from; the play weights read them through these names so
// that the possession code and the engine agree on which figure plays which part.
namespace game_terms {
inline int TwoPointPct(const CPlayerGameRatings& r) { return r.twoPointPct; }
inline int TwoPointMakeChance(const CPlayerGameRatings& r) { return r.twoPointPctNet; }
inline int ThreePointPct(const CPlayerGameRatings& r) { return r.threePointPct; }
inline double FoulDrawRate(const CPlayerGameRatings& r) { return r.freeThrowTripsPer48; }
inline double FoulDrawWeight(const CPlayerGameRatings& r) { return r.freeThrowTripsNet; }
inline double TwoPointRate(const CPlayerGameRatings& r) { return r.twoPointAttemptsPer48; }
inline double ShotRate(const CPlayerGameRatings& r) { return r.twoPointAttemptsNet; }
inline double& TouchBudget(CPlayerGameRatings& r) { return r.possessionFigure; }
inline double& ThreeBudget(CPlayerGameRatings& r) { return r.attemptFigure; }
inline double ThreePointRateBase(const CPlayerGameRatings& r) { return r.threePointAttemptsPer48; }
inline double ThreePointRate(const CPlayerGameRatings& r) { return r.threePointAttemptsNet; }
inline double OffReboundRate(const CPlayerGameRatings& r) { return r.offensiveReboundsPer48; }
inline double DefReboundRate(const CPlayerGameRatings& r) { return r.defensiveReboundsPer48; }
inline double AssistRate(const CPlayerGameRatings& r) { return r.assistsPer48; }
inline double StealRate(const CPlayerGameRatings& r) { return r.stealsPer44; }
inline double TurnoverRateBase(const CPlayerGameRatings& r) { return r.turnoversPer48; }
inline double TurnoverRate(const CPlayerGameRatings& r) { return r.turnoversNet; }
inline double BlockRate(const CPlayerGameRatings& r) { return r.blocksPer48; }
inline double FoulRate(const CPlayerGameRatings& r) { return r.foulsPer48; }
inline int InjuryRating(const CPlayerGameRatings& r) { return r.injuryRisk; }
inline int FullEnergy(const CPlayerGameRatings& r) { return r.stamina; }

// A player's production over the league average per 48 minutes (teammates' support, open men).
inline double Efficiency(const CPlayer& p) { return p.baseDerived[kDerivedOverAverage]; }
// The whole-number rating that sets the acting player's own share of the support term.
inline int SupportRating(const CPlayer& p) { return p.supportingCast; }

// A coach's eight play-style ratings (1..5).
enum CoachStyle : int {
    kStyleOutsideOffense = 1,
    kStyleDriveOffense,
    kStylePostOffense,
    kStyleFastBreak,
    kStyleOutsideDefense,
    kStyleDriveDefense,
    kStylePostDefense,
    kStyleTransitionDefense
};
inline int CoachStyleRating(const CStaffMember& coach, CoachStyle style) { return coach.ratings[10 + style]; }

// What a 1-to-5 coach rating adds to a play this step: 5 +1, 1 -1, 4 and 2 only on coin 1.
inline int CoachModifier(int rating, int coin)
{
    if (rating >= 5)
        return 1;
    if (rating == 4)
        return coin == 1 ? 1 : 0;
    if (rating == 2)
        return coin == 1 ? -1 : 0;
    if (rating <= 1)
        return -1;
    return 0;
}
}  // namespace game_terms

// What one game changes as it is played, apart from the engine's records and texts: every
// figure as a new game starts. Plain values only, so that one assignment puts them all back
// (CGameState::ResetGameState); a member added here is reset with the others.
struct CGameFigures {
    double m_dOpenManBonus = 0;  // rebuilt by ApplyDefensiveMatchup
    double m_dPace = 0;          // average seconds per possession (ComputePace)
    int m_nClock = 720;          // seconds left in the period
    int m_nPeriod = 1;           // 1..4 quarters, 5 and up overtimes
    bool m_bNewGameShown = false;
    int m_lineScore[3][6] = {};  // [side][period 1..4, 5 = all overtime]
    bool m_bPeriodOver = false;  // set by RunClock when the clock runs out
    double m_dTempo = 1.0;       // the league's tempo option; the creator copies it in
    int m_nArrowSide = 1;
    int m_nHomeTeam = 0;
    int m_nVisitorTeam = 0;
    int m_nLastLine = 0;
    // The text last logged is the front of line m_nLastLine - 1, this long (the score line may
    // follow it there).
    std::size_t m_nLoggedTextSize = 0;
    // The layout of m_strScoreSuffix; back to "no line" with the other figures as the line is
    // emptied (ResetGameState).
    ScoreboardLineLayout m_scoreLineLayout;
    int m_nDefense[11] = {};  // 1..5 against the home offence's slots, 6..10 the visitors'
    bool m_bDeadBall = true;
    bool m_bTimeoutCalled = false;
    int m_nFullTimeouts[2] = {7, 7};    // visitor, home
    int m_nShortTimeouts[2] = {1, 1};   // visitor, home
    bool m_bTimeoutJustCalled[4] = {};  // CGameEngine::TimeoutFlag order
};

// The figures with the texts of a game: the score line and the play-by-play log.
struct CGameState : CGameFigures {
    static constexpr int kPlayByPlayLines = 400;

    std::string m_strShownSuffix;
    std::string m_strScoreSuffix;
    std::string m_strPlayByPlay[kPlayByPlayLines];

    // Everything as a new game starts. The texts are emptied, not freed: the next game writes
    // about as many lines of about the same length into the same storage.
    void ResetGameState();
};

// The state of the one game being played and every weighted random draw that decides it.
// Sides: 1 visitor, 2 home. Player indexes 1..15 are the visitors', 16..30 the home side's;
// game lines 15 and 30 hold the two sides' totals. A lineup table is int[3][6]: row s,
// columns 1..5 hold the player indexes of side s's five on court by slot (PG SG SF PF C).
// The document keeps one engine for all its games: each game starts with Restart.
class CGameEngine : public CGameState {
public:
    static constexpr int kPlayerSlots = 31;
    static constexpr int kStaffRecords = 101;
    static constexpr int kHistoryMarks = 100;
    // A set of players as bits (bit p: player p): every player of both sides, 1 to 30.
    static constexpr std::uint32_t kEveryPlayer = ((1u << 30) - 1) << 1;

    enum StaffGroup : int { kScouts = 0, kGeneralManagers = 1, kCoaches = 2 };
    enum Outcome : int { kTwoPointAttempt = 1, kThreePointAttempt = 2, kShootingFoul = 3, kTurnover = 4, kInjury = 5 };
    enum PlayType : int { kOutside = 1, kDrive = 2, kPost = 3, kThree = 5, kComputerChoice = 6, kFastBreak = 7 };
    // Indexes of m_bTimeoutJustCalled.
    enum TimeoutFlag : int { kVisitorFull = 0, kHomeFull = 1, kVisitorShort = 2, kHomeShort = 3 };
    // Defensive assignment codes of m_nDefense.
    enum DefenseCode : int { kDefNormal = 0, kDefOutside = 1, kDefDrive = 2, kDefPost = 3, kDefDoubleTeam = 4 };

    using LineupTable = int[3][6];
    using RollHistory = char[kPlayerSlots][kHistoryMarks];

    CGameEngine();
    // An engine whose staff tables (scouts, general managers, coaches) start with copies of the
    // league's records of every team index (the rest blank); a null group starts blank.
    explicit CGameEngine(const CStaffMember* const (&staff)[3]);
    virtual ~CGameEngine();
    CGameEngine(const CGameEngine&) = delete;
    CGameEngine& operator=(const CGameEngine&) = delete;

    // The engine as a new one built with `staff` would be, its arrays kept: the generator
    // reseeded, the game state and the player, rating and line records back to new, and the
    // league's staff records copied in. Staff records past the league's team indexes are left
    // as they are: no game writes them.
    void Restart(const CStaffMember* const (&staff)[3]);
    // The same, where `staffEdits` counts the edits made so far to the staff `staff` points at
    // (CKorDoc::StaffEdits): while the groups and the count are those of the last copy and no
    // record of the engine's was edited since, the engine's records are still the league's.
    // `blanks` tells how it leaves the player, rating and line records: blank at once, or kept
    // until the set-up that follows it at once, which writes slots 1..30 and the sides' blocks
    // whole: SetUpGame blanks the rest (BlankWhatSetUpLeaves), and a step that ends without a
    // set-up blanks them all (BlankPendingRecords). Nothing reads them in between, so every
    // reader sees the blanks it saw when Restart wrote them, without writing 30 slots twice a game.
    enum class RecordBlanks { Now, AtSetUp };
    void Restart(const CStaffMember* const (&staff)[3], std::uint64_t staffEdits,
                 RecordBlanks blanks = RecordBlanks::Now);
    // What a set-up does not write, blanked if a Restart left the records for it.
    void BlankWhatSetUpLeaves();
    // Every record blanked if a Restart left them for a set-up that did not come.
    void BlankPendingRecords();

    // ---- Records -----------------------------------------------------------------------
    // The draws read the rating records and the lines' energies through figures built once from
    // them (see RatingFigures): whoever writes a player's rating record once a game is set up
    // calls RatingsChanged, and whoever writes a line's energy other than through SetEnergy calls
    // EnergyChanged, before the next draw. The budgets the draws spend (TouchBudget,
    // ThreeBudget) are read from the records themselves and need no call.
    void RatingsChanged() { m_bFiguresStale = true; }
    void EnergyChanged() { m_bFiguresStale = true; }
    // Writes a player's energy and his fatigue factor with it: the minutes update writes every
    // line's energy at each dead ball, and a rebuild of all the figures each time would cost
    // more than it saves.
    void SetEnergy(int player, int energy)
    {
        WriteEnergy(player, energy);
        m_figures.atFull &= ~(1u << player);  // Rest marks him again once he is back at full
    }
    // Each player of the set (bit p: player p) gets `gain` energy back, up to his full energy
    // (FullEnergy): the bench at every dead ball, everyone at a time-out.
    void Rest(std::uint32_t players, int gain);

    CPlayer* m_pPlayers = nullptr;               // 31
    CPlayerGameRatings* m_pRatings = nullptr;    // 31
    CTeamGameRatings* m_pTeamRatings = nullptr;  // 3, by side
    CPlayerGameLine* m_pLines = nullptr;         // 31

    // The staff tables (101 records a group). Written only through the Edit functions, which
    // make the next Restart copy the league's records again.
    const CStaffMember* Staff(StaffGroup group) const { return m_pStaff[group]; }
    const CStaffMember* Scouts() const { return m_pStaff[kScouts]; }
    const CStaffMember* GeneralManagers() const { return m_pStaff[kGeneralManagers]; }
    const CStaffMember* Coaches() const { return m_pStaff[kCoaches]; }
    CStaffMember* EditScouts() { return Edit(kScouts); }
    CStaffMember* EditGeneralManagers() { return Edit(kGeneralManagers); }
    CStaffMember* EditCoaches() { return Edit(kCoaches); }

    // What a coach adds to a play of each style (CoachModifier of his style ratings), by the
    // step's coin, and the ratings themselves (the user's call weighs them).
    struct CoachModifiers {
        int add[9][2] = {};  // [style][coin == 1]
        int rating[9] = {};  // [style]
        int Of(game_terms::CoachStyle style, int coin) const { return add[style][coin == 1 ? 1 : 0]; }
        int Rating(game_terms::CoachStyle style) const { return rating[style]; }
    };
    // The modifiers of the coach of the side's team (null: no coach record). Every step asks;
    // they are taken from the engine's record once a game, and again after Restart copies the
    // staff, after EditCoaches and when the side's team changes.
    const CoachModifiers* CoachModifiersOf(int side) const
    {
        const int team = side == 1 ? m_nVisitorTeam : m_nHomeTeam;
        if (!m_pStaff[kCoaches] || team < 0 || team >= kStaffRecords)
            return nullptr;
        if (m_coachModifiersTeam[side] != team)
            TakeCoachModifiers(side, team);
        return &m_coachModifiers[side];
    }

    // ---- Clock and periods --------------------------------------------------------------
    int GetClock() const { return m_nClock; }
    int GetPeriod() const { return m_nPeriod; }
    void NextPeriod();
    // Runs the seconds of one possession (a short event: 1..3 seconds); may end the period.
    void RunClock(bool shortEvent, int playType);
    // Sets m_dPace from two league figures: clamped to 13..16 s, scaled by 2 - tempo, and
    // 24 when that falls outside 1..24.
    void ComputePace(double x, double y);

    // ---- Helpers of the draws -------------------------------------------------------------
    static int SideOf(int player) { return player <= 15 ? 1 : 2; }
    static int OtherSide(int side) { return side == 1 ? 2 : 1; }
    // min(1, (100 + energy / 30) / 100): tired players weigh less.
    double FatigueFactor(int player) const { return Figures().fatigue[player]; }
    bool IsInFoulTrouble(int player) const;
    // What the computer coach weighs as he reshuffles a five: assists per turnover (1e9 for a
    // passer without turnovers), blocks and defensive rebounds per 48.
    double PassingRatio(int player) const { return Figures().passing[player]; }
    double BlockFigure(int player) const { return Figures().blocks[player]; }
    double DefReboundFigure(int player) const { return Figures().defRebounds[player]; }

    // ---- The draws ------------------------------------------------------------------------
    int JumpBallWinner();
    // The slot (1..5) of side's player who acts. preselected: the user's slot or 0; accepted
    // tells whether that slot was taken; threePointMode is in/out.
    int PickActingPlayer(int preselected, int side, const LineupTable& lineup, bool homeCourt, bool& accepted,
                         int playType, bool& threePointMode);
    // Outcome 1..5 (Outcome) of the acting player's play.
    int PickPlayOutcome(int actor, bool noThreeOrTurnover, const LineupTable& lineup, bool homeCourt,
                        double stealBaseline, double supportBaseline, double supportTerm, int playType,
                        bool threeOrTurnoverOnly);
    // A make/miss roll that spreads a player's rolls over bins of 1..1000 (history row).
    bool RollConsistentChance(int chance, int multiplier, int player, RollHistory& history);
    bool RollChance(int chance, int player);
    int PickReboundTeam(int offenseSide, const LineupTable& lineup);
    int PickRebounder(int offenseSide, const LineupTable& lineup, int reboundSide);
    // PickReboundTeam then PickRebounder, the same draws, the weights computed once: the slot,
    // and the side in reboundSide.
    int PickRebound(int offenseSide, const LineupTable& lineup, int& reboundSide);
    int PickFouler(int side, const LineupTable& lineup);
    int PickAssister(int side, const LineupTable& lineup, int actorSlot);  // 0: none
    int PickStealer(int side, const LineupTable& lineup);                  // 0: none
    int PickBlocker(int side, const LineupTable& lineup, bool three, double leagueFigure);

    double ComputeSupportTerm(int actorSlot, int side, const LineupTable& lineup) const;
    // The sums over a five are here, where the steps that ask for them can take them inline.
    double SumBlockRates(int offenseSide, const LineupTable& lineup) const
    {
        return SumOverFive(Figures().blocks, lineup[OtherSide(offenseSide)]);
    }
    double SumStealRates(int player, const LineupTable& lineup) const
    {
        return SumOverFive(Figures().steals, lineup[OtherSide(SideOf(player))]);
    }
    double SumTurnoverRates(int player, const LineupTable& lineup, bool homeCourt) const
    {
        const int side = SideOf(player);
        return SumOverFiveLess(Figures().turnovers, lineup[side], HomeTerm(side, homeCourt));
    }

    // k: assignment index (actor's slot, + 5 when the visitors have the ball). Shifts the
    // actor's outside, drive and post weights and rebuilds m_dOpenManBonus.
    void ApplyDefensiveMatchup(int k, int& outside, int& drive, int& post, const LineupTable& lineup, int playType)
    {
        m_dOpenManBonus = 0;
        if (k < 1 || k > 10)
            return;
        // Every assignment normal, as always in a game the computer coaches: nothing shifts and
        // nobody is left open. Checked here, where every step asks, before the whole work: the
        // five codes' bits together are 0 only when every code is (kDefNormal).
        static_assert(kDefNormal == 0);
        const int* codes = &m_nDefense[k < 6 ? 1 : 6];
        if ((codes[0] | codes[1] | codes[2] | codes[3] | codes[4]) != 0)
            ApplyAssignments(k, outside, drive, post, lineup, playType);
    }

private:
    CStaffMember* Edit(StaffGroup group)
    {
        m_staffCopy.valid = false;
        if (group == kCoaches)
            CoachesChanged();
        return m_pStaff[group];
    }
    void CoachesChanged() { m_coachModifiersTeam[1] = m_coachModifiersTeam[2] = -1; }
    void TakeCoachModifiers(int side, int team) const;
    mutable CoachModifiers m_coachModifiers[3];
    mutable int m_coachModifiersTeam[3] = {-1, -1, -1};  // by side: whose they are, -1 none
    CStaffMember* m_pStaff[3] = {};                      // scouts, general managers, coaches
    // What the staff records were last copied from (Restart with a count of edits): valid
    // until an engine record is edited.
    struct StaffCopy {
        bool valid = false;
        const CStaffMember* from[3] = {};
        std::uint64_t edits = 0;
    } m_staffCopy;

    // ApplyDefensiveMatchup where some assignment of the defence is not normal.
    void ApplyAssignments(int k, int& outside, int& drive, int& post, const LineupTable& lineup, int playType);
    // The player, rating and line records back to new.
    void ResetGameRecords();
    // Restart without the staff: the generator reseeded, the game state and records new (or
    // left for the set-up that follows).
    void RestartGame(RecordBlanks blanks = RecordBlanks::Now);
    bool m_bRecordsPending = false;  // the records are the last game's until blanked (RecordBlanks)
    // The league's staff records of every team index into the engine's (a null group: blank).
    void CopyStaff(const CStaffMember* const (&staff)[3]);
    // The rebound weights of a side's five: offensive or defensive rate times fatigue.
    void ReboundWeights(const int (&five)[6], bool offensive, double (&w)[6]) const;
    // The side that gets the rebound, by both sides' rebound weights (w[side], filled here).
    int DrawReboundSide(int offenseSide, const LineupTable& lineup, double (&w)[3][6]) const;

    // What the draws read from each player's rating record and energy, by player index, each
    // combined figure computed once as the draws would compute it. The records change only while
    // a game is set up and energy only at dead balls; the draws read them thousands of times a
    // game. Stale from the start, after Restart, RatingsChanged and EnergyChanged; rebuilt on the
    // next read. SetEnergy keeps one player's fatigue current and clears his full-energy mark.
    struct RatingFigures {
        double share[kPlayerSlots];        // shots + threes + turnovers + foul weight: who acts
        double scoring[kPlayerSlots];      // the scoring value a pass to him sets up
        double twoMisses[kPlayerSlots];    // two-point attempts he misses, per 48
        double threeMisses[kPlayerSlots];  // three-point attempts he misses, per 48
        double turnovers[kPlayerSlots];    // TurnoverRate
        double steals[kPlayerSlots];
        double blocks[kPlayerSlots];
        double assists[kPlayerSlots];
        double offRebounds[kPlayerSlots];
        double defRebounds[kPlayerSlots];
        double fatigue[kPlayerSlots];  // FatigueFactor
        double passing[kPlayerSlots];  // PassingRatio
        int fullEnergy[kPlayerSlots];  // FullEnergy
        // Bit p: player p's energy is his full energy, so that a rest leaves it as it is (most
        // of a bench is rested already at most dead balls). A clear bit tells nothing.
        std::uint32_t atFull;
    };
    // The fatigue factor of an energy: 1 exactly from 0 up, as the quotient never falls below 1
    // there; the two divisions only for a tired player.
    static double FatigueOf(int energy)
    {
        if (energy >= 0)
            return 1.0;
        const double f = (100 + energy / 30.0) / 100;
        return f < 1.0 ? f : 1.0;
    }
    // A line's energy and his fatigue factor with it; his full-energy mark is the caller's.
    void WriteEnergy(int player, int energy)
    {
        m_pLines[player].energy = energy;
        m_figures.fatigue[player] = FatigueOf(energy);
    }
    const RatingFigures& Figures() const
    {
        // Stale only after a set-up or a write of the records; every draw reads them.
        if (m_bFiguresStale) [[unlikely]]
            RebuildFigures();
        return m_figures;
    }
    [[gnu::cold]] void RebuildFigures() const;
    mutable RatingFigures m_figures = {};
    mutable bool m_bFiguresStale = true;

    double HomeTerm(int side, bool homeCourt) const { return homeCourt ? (2 * side - 3) * 0.3 : 0.0; }

    // One figure (by player index) summed over a side's five on court, slot by slot. Unrolled:
    // the loop's own counting would cost as much as the additions; their order is as written.
    static double SumOverFive(const double* figure, const int (&five)[6])
    {
        double total = 0;
#pragma GCC unroll 5
        for (int i = 1; i <= 5; ++i)
            total += figure[five[i]];
        return total;
    }
    // The same with every term less h (the home term), as the turnover weights are summed.
    static double SumOverFiveLess(const double* figure, const int (&five)[6], double h)
    {
        double total = 0;
#pragma GCC unroll 5
        for (int i = 1; i <= 5; ++i)
            total += figure[five[i]] - h;
        return total;
    }
};
