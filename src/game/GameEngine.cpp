#include "game/GameEngine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "model/Random.h"

using namespace game_terms;

namespace {

// The loops over a side's five slots below are unrolled (GCC unroll 5): the draws run them
// thousands of times a game, and the loop's own counting and branching cost as much as the
// few additions it does. The order of every addition stays as written.

// Common form of a weighted pick: the slot i (1..5) whose interval (C(i-1), Ci] of the
// cumulative weights holds u; 0 when none does. Every interval is tested and the first that
// holds u is read from a mask of bit i per slot: the slot is random, so a branch per interval
// would be mispredicted about once a pick.
int SlotHolding(const double (&w)[6], double u)
{
    unsigned holding = 0;
    double bound = 0;
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        const double next = bound + w[i];
        holding |= (unsigned(bound < u) & unsigned(u <= next)) << i;
        bound = next;
    }
    return holding ? std::countr_zero(holding) : 0;
}

double SumOf(const double (&w)[6])
{
    double total = 0;
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i)
        total += w[i];
    return total;
}

// A weighted pick whose draw may fall outside every interval (weights that are not all
// positive): the slot it falls in, else the slot of a second draw made in any case.
int DrawSlotOrFallback(const double (&w)[6])
{
    const double u = RandomReal(SumOf(w));
    const int fallback = RandomInt(5);
    const int slot = SlotHolding(w, u);
    return slot ? slot : fallback;
}

// The arrays of the last engine destroyed on this thread, kept for the next one. Every game
// builds a new engine; resetting some 400 KB of records in place is far cheaper than getting
// fresh pages for them from the system each time.
struct SpareArrays {
    CPlayer* players = nullptr;
    CPlayerGameRatings* ratings = nullptr;
    CTeamGameRatings* teamRatings = nullptr;
    CPlayerGameLine* lines = nullptr;
    CStaffMember* staff[3] = {};

    bool closed = false;  // thread ending: engines destroyed later free their own arrays

    bool Full() const { return players && ratings && teamRatings && lines && staff[0] && staff[1] && staff[2]; }
    bool Empty() const { return !players && !ratings && !teamRatings && !lines && !staff[0] && !staff[1] && !staff[2]; }
    ~SpareArrays()
    {
        closed = true;
        delete[] players;
        delete[] ratings;
        delete[] teamRatings;
        delete[] lines;
        for (CStaffMember* group : staff)
            delete[] group;
    }
};
thread_local SpareArrays t_spare;

template <class T>
void ResetAll(T* records, int count)
{
    if (!records)
        return;
    // Built once: a blank player alone is some 3 KB to initialise.
    static const T blank;
    for (int i = 0; i < count; ++i)
        records[i] = blank;
}

// The league's staff seldom changes from one game to the next: a record found the same, byte
// for byte, is left as it is, which costs a comparison instead of a copy of some 1 KB.
void CopyChangedStaff(const CStaffMember* from, CStaffMember* to, int count)
{
    static_assert(std::is_trivially_copyable_v<CStaffFigures>);
    for (int i = 0; i < count; ++i) {
        const CStaffFigures& a = from[i];
        const CStaffFigures& b = to[i];
        const bool same = std::memcmp(&a, &b, sizeof(CStaffFigures)) == 0 && from[i].name == to[i].name &&
                          from[i].status == to[i].status && from[i].label == to[i].label;
        if (!same)
            to[i] = from[i];
    }
}

}  // namespace

void CGameState::ResetGameState()
{
    static_assert(std::is_trivially_copyable_v<CGameFigures>, "CGameFigures is reset by one assignment");
    static_cast<CGameFigures&>(*this) = CGameFigures();
    m_strShownSuffix.clear();
    m_strScoreSuffix.clear();
    for (std::string& line : m_strPlayByPlay)
        line.clear();
}

CGameEngine::CGameEngine() : CGameEngine({nullptr, nullptr, nullptr}) {}

CGameEngine::CGameEngine(const CStaffMember* const (&staff)[3])
{
    SeedRandomFromClock();
    const bool reused = !t_spare.closed && t_spare.Full();
    if (reused) {
        m_pPlayers = std::exchange(t_spare.players, nullptr);
        m_pRatings = std::exchange(t_spare.ratings, nullptr);
        m_pTeamRatings = std::exchange(t_spare.teamRatings, nullptr);
        m_pLines = std::exchange(t_spare.lines, nullptr);
        for (int g = 0; g < 3; ++g)
            m_pStaff[g] = std::exchange(t_spare.staff[g], nullptr);
        ResetGameRecords();
    } else {
        m_pPlayers = new (std::nothrow) CPlayer[kPlayerSlots];
        m_pRatings = new (std::nothrow) CPlayerGameRatings[kPlayerSlots];
        m_pTeamRatings = new (std::nothrow) CTeamGameRatings[3];
        m_pLines = new (std::nothrow) CPlayerGameLine[kPlayerSlots];
        for (CStaffMember*& group : m_pStaff)
            group = new (std::nothrow) CStaffMember[kStaffRecords];
    }
    // Copied records need no blanking first.
    for (int g = 0; g < 3; ++g) {
        if (!m_pStaff[g])
            continue;
        const int copied = staff[g] ? kTeamTableSize : 0;
        if (copied)
            std::copy_n(staff[g], copied, m_pStaff[g]);
        if (reused)
            ResetAll(m_pStaff[g] + copied, kStaffRecords - copied);
    }
}

void CGameEngine::Restart(const CStaffMember* const (&staff)[3])
{
    RestartGame();
    CopyStaff(staff);
    m_staffCopy.valid = false;
}

void CGameEngine::Restart(const CStaffMember* const (&staff)[3], std::uint64_t staffEdits, RecordBlanks blanks)
{
    RestartGame(blanks);
    // Nobody has written the league's records or the engine's since the last copy: they are
    // still equal, and comparing them would read their 99 records (some 90 KB a side) for nothing.
    if (m_staffCopy.valid && m_staffCopy.edits == staffEdits && std::equal(staff, staff + 3, m_staffCopy.from))
        return;
    CopyStaff(staff);
    m_staffCopy.valid = true;
    m_staffCopy.edits = staffEdits;
    std::copy_n(staff, 3, m_staffCopy.from);
}

void CGameEngine::RestartGame(RecordBlanks blanks)
{
    SeedRandomFromClock();
    ResetGameState();
    if (blanks == RecordBlanks::Now) {
        ResetGameRecords();
        return;
    }
    m_bRecordsPending = true;
    RatingsChanged();
    EnergyChanged();
}

void CGameEngine::BlankWhatSetUpLeaves()
{
    if (!m_bRecordsPending)
        return;
    m_bRecordsPending = false;
    // Slot 0 and block 0 belong to no side.
    ResetAll(m_pPlayers, 1);
    ResetAll(m_pRatings, 1);
    ResetAll(m_pTeamRatings, 1);
    ResetAll(m_pLines, 1);
    RatingsChanged();
    EnergyChanged();
}

void CGameEngine::BlankPendingRecords()
{
    if (m_bRecordsPending)
        ResetGameRecords();
}

void CGameEngine::CopyStaff(const CStaffMember* const (&staff)[3])
{
    CoachesChanged();
    for (int g = 0; g < 3; ++g) {
        if (!m_pStaff[g])
            continue;
        if (staff[g])
            CopyChangedStaff(staff[g], m_pStaff[g], kTeamTableSize);
        else
            ResetAll(m_pStaff[g], kTeamTableSize);
    }
}

void CGameEngine::TakeCoachModifiers(int side, int team) const
{
    CoachModifiers& taken = m_coachModifiers[side];
    const CStaffMember& coach = m_pStaff[kCoaches][team];
    for (int style = kStyleOutsideOffense; style <= kStyleTransitionDefense; ++style) {
        const int rating = CoachStyleRating(coach, static_cast<CoachStyle>(style));
        taken.rating[style] = rating;
        for (int coin : {0, 1})
            taken.add[style][coin] = CoachModifier(rating, coin);
    }
    m_coachModifiersTeam[side] = team;
}

void CGameEngine::ResetGameRecords()
{
    m_bRecordsPending = false;
    ResetAll(m_pPlayers, kPlayerSlots);
    ResetAll(m_pRatings, kPlayerSlots);
    RatingsChanged();
    ResetAll(m_pTeamRatings, 3);
    ResetAll(m_pLines, kPlayerSlots);
    EnergyChanged();
}

CGameEngine::~CGameEngine()
{
    const bool complete =
        m_pPlayers && m_pRatings && m_pTeamRatings && m_pLines && m_pStaff[0] && m_pStaff[1] && m_pStaff[2];
    if (complete && !t_spare.closed && t_spare.Empty()) {
        t_spare.players = m_pPlayers;
        t_spare.ratings = m_pRatings;
        t_spare.teamRatings = m_pTeamRatings;
        t_spare.lines = m_pLines;
        for (int g = 0; g < 3; ++g)
            t_spare.staff[g] = m_pStaff[g];
        return;
    }
    delete[] m_pPlayers;
    delete[] m_pRatings;
    delete[] m_pTeamRatings;
    delete[] m_pLines;
    for (CStaffMember* group : m_pStaff)
        delete[] group;
}

// ---- Clock and periods ---------------------------------------------------------------------

void CGameEngine::NextPeriod()
{
    ++m_nPeriod;
    m_nClock = m_nPeriod <= 4 ? 720 : 300;
}

void CGameEngine::RunClock(bool shortEvent, int playType)
{
    int seconds;
    if (shortEvent) {
        seconds = RandomInt(3);
    } else if (playType == kFastBreak) {
        seconds = RandomInt(3) + 2;
    } else {
        const double v = m_dPace / 2 + RandomReal(m_dPace);
        // Rounded half up: v is never negative (the pace is 0 or 1 to 24 seconds), so the whole
        // part of v + 0.5 is its floor.
        seconds = static_cast<int>(v + 0.5);
        if (seconds == static_cast<int>(m_dPace))
            seconds = RandomInt(21) + 3;
    }

    m_nClock -= seconds;
    bool ended = false;
    if (m_nClock <= 0) {
        NextPeriod();
        m_bPeriodOver = true;
        ended = true;
    }
    // A short event never ends the fourth quarter or an overtime: the last second is kept for
    // a real possession. Only a period that ended here is stepped back, so an overtime clock
    // that merely reaches 300 is left alone.
    if (shortEvent && ended && m_nPeriod >= 5 && m_nClock == 300) {
        --m_nPeriod;
        m_bPeriodOver = false;
        m_nClock = 1;
    }
}

void CGameEngine::ComputePace(double x, double y)
{
    const CTeamGameRatings& V = m_pTeamRatings[1];
    const CTeamGameRatings& H = m_pTeamRatings[2];
    const double r = (OffReboundRate(H) + OffReboundRate(V)) * 0.625;
    const double q = ((StealRate(H) + DefReboundRate(H)) * 0.2 + (StealRate(V) + DefReboundRate(V)) * 0.2) * 1.4;
    const double a = (TurnoverRateBase(H) + ThreePointRateBase(H) + TwoPointRate(H) + FoulDrawRate(H)) +
                     (TurnoverRateBase(V) + ThreePointRateBase(V) + TwoPointRate(V) + FoulDrawRate(V)) - 1.25 * y -
                     0.2 * x;
    double pace = (2880 - 2 * r - 4 * q) / (2 * a - (2 * x - r - q));
    if (!(pace >= 13.0))
        pace = 13.0;
    else if (pace > 16.0)
        pace = 16.0;
    pace *= 2 - m_dTempo;
    if (!(pace >= 1.0 && pace <= 24.0))
        pace = 24.0;
    m_dPace = pace;
}

// ---- Helpers ------------------------------------------------------------------------------

void CGameEngine::RebuildFigures() const
{
    RatingFigures& f = m_figures;
    f.atFull = 0;
    for (int p = 0; p < kPlayerSlots; ++p) {
        const CPlayerGameRatings& r = m_pRatings[p];
        f.share[p] = ShotRate(r) + ThreePointRate(r) + TurnoverRate(r) + FoulDrawWeight(r);
        f.scoring[p] = ShotRate(r) * TwoPointMakeChance(r) / 1000 + ThreePointRate(r) * ThreePointPct(r) / 1000;
        f.twoMisses[p] = TwoPointRate(r) - TwoPointPct(r) * TwoPointRate(r) * 0.001;
        f.threeMisses[p] = ThreePointRateBase(r) - ThreePointPct(r) * ThreePointRateBase(r) * 0.001;
        f.turnovers[p] = TurnoverRate(r);
        f.steals[p] = StealRate(r);
        f.blocks[p] = BlockRate(r);
        f.assists[p] = AssistRate(r);
        f.offRebounds[p] = OffReboundRate(r);
        f.defRebounds[p] = DefReboundRate(r);
        const double turnovers = TurnoverRateBase(r);
        f.passing[p] = turnovers > 0 ? AssistRate(r) / turnovers : AssistRate(r) > 0 ? 1e9 : 0.0;
        f.fatigue[p] = FatigueOf(m_pLines[p].energy);
        f.fullEnergy[p] = FullEnergy(r);
        if (m_pLines[p].energy == f.fullEnergy[p])
            f.atFull |= 1u << p;
    }
    m_bFiguresStale = false;
}

void CGameEngine::Rest(std::uint32_t players, int gain)
{
    const RatingFigures& figures = Figures();
    // A gain never takes a player past his full energy: those at it keep it.
    if (gain >= 0)
        players &= ~figures.atFull;
    // Their marks gathered here and written once, rather than cleared and set in the records
    // player by player.
    std::uint32_t nowFull = 0;
    for (std::uint32_t left = players; left != 0; left &= left - 1) {
        const int p = std::countr_zero(left);
        const int full = figures.fullEnergy[p];
        const int energy = m_pLines[p].energy;
        const int rested = energy + gain > full ? full : energy + gain;
        if (rested != energy)
            WriteEnergy(p, rested);
        nowFull |= std::uint32_t{rested == full} << p;  // no branch: who gets there is random
    }
    m_figures.atFull = (m_figures.atFull & ~players) | nowFull;
}

bool CGameEngine::IsInFoulTrouble(int player) const
{
    const int fouls = m_pLines[player].fouls;
    if (m_nPeriod <= 3)
        return fouls >= m_nPeriod || fouls >= 5;
    return fouls >= 5 || (fouls >= 4 && m_nPeriod * 720 - m_nClock < 2580);
}

// ---- Draws ------------------------------------------------------------------------------

int CGameEngine::JumpBallWinner() { return RandomInt(2); }

int CGameEngine::PickActingPlayer(int preselected, int side, const LineupTable& lineup, bool homeCourt, bool& accepted,
                                  int playType, bool& threePointMode)
{
    CTeamGameRatings& team = m_pTeamRatings[side];
    if (playType == kThree && preselected == 0) {
        threePointMode = RandomReal(FoulDrawRate(team) + TurnoverRateBase(team) + ThreePointRateBase(team) +
                                    TwoPointRate(team)) <= ThreeBudget(team);
    }

    const double h = HomeTerm(side, homeCourt);
    const RatingFigures& figures = Figures();
    double w[6];  // slots 1..5, each filled below; slot 0 is never read
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        const int p = lineup[side][i];
        if (threePointMode) {
            // A player without two-point attempts has no share to scale: weight 0.
            const CPlayerGameRatings& r = m_pRatings[p];
            const double shots = ShotRate(r);
            w[i] = shots != 0 ? ThreePointRate(r) + (ThreePointRate(r) / shots) * (TurnoverRate(r) - h) : 0.0;
        } else {
            w[i] = figures.share[p];
        }
    }
    double total = SumOf(w);

    if (threePointMode) {
        ThreeBudget(team) -= 2;
        if (ThreeBudget(team) < 2)
            ThreeBudget(team) = 2;
    }

    accepted = false;
    int excluded = 0;
    if (preselected >= 1 && preselected <= 5) {
        const int player = lineup[side][preselected];
        CPlayerGameRatings& r = m_pRatings[player];
        double sel = TouchBudget(r);
        double cap = 3 * (TurnoverRate(r) + ThreePointRate(r) + ShotRate(r) + FoulDrawWeight(r));
        if (playType == kThree) {
            sel = ThreeBudget(r);
            cap = 4 * ThreePointRateBase(r);
            ThreeBudget(r) -= 1;
            if (ThreeBudget(r) < 1)
                ThreeBudget(r) = 1;
        }

        // The first pending time-out boosts the coach's call once.
        static const int kBoostOrder[4] = {kVisitorFull, kVisitorShort, kHomeFull, kHomeShort};
        static const double kBoost[4] = {3.0, 2.0, 3.0, 2.0};
        for (int i = 0; i < 4; ++i) {
            if (m_bTimeoutJustCalled[kBoostOrder[i]]) {
                sel *= kBoost[i];
                m_bTimeoutJustCalled[kBoostOrder[i]] = false;
                break;
            }
        }

        int style = 0;
        if (playType >= kOutside && playType <= kPost)
            style = playType;
        else if (playType == kComputerChoice)
            style = RandomInt(3);
        double d = 0;
        if (style != 0) {
            // The coach of the player's own team; a neutral 3 where there is no record.
            const CoachModifiers* coach = CoachModifiersOf(SideOf(player));
            const int g = coach ? coach->Rating(static_cast<CoachStyle>(style)) : 3;
            d = (g - 3) * 0.01;
        }
        sel = (10 * d + 1) * sel;
        if (sel > cap)
            sel = cap;

        const double u = RandomReal(total);
        if (u <= sel)
            accepted = true;
        else if (playType != kThree)
            excluded = preselected;

        const double least = 0.5 * (TurnoverRate(r) + ThreePointRate(r) + ShotRate(r) + FoulDrawWeight(r));
        TouchBudget(r) -= 2;
        if (TouchBudget(r) < least)
            TouchBudget(r) = least;
        if (accepted)
            return preselected;
    }

    // When no slot that may act carries weight, the draw below could never end: such slots
    // then count alike. A positive sum of every slot has a positive term (a sum of terms none
    // above 0 is never above 0, rounded or not), so the common case needs no scan.
    bool anyWeight = excluded == 0 && total > 0;
    for (int i = 1; i <= 5 && !anyWeight; ++i)
        anyWeight = i != excluded && w[i] > 0;
    if (!anyWeight) {
        for (int i = 1; i <= 5; ++i)
            w[i] = i == excluded ? 0.0 : 1.0;
        total = SumOf(w);
    }

    for (int tries = 0; tries < 10000; ++tries) {
        const int slot = SlotHolding(w, RandomReal(total));
        if (slot != 0 && slot != excluded)
            return slot;
    }
    // Weights so lopsided that no draw can reach an eligible slot end on the heaviest one.
    int heaviest = excluded == 1 ? 2 : 1;
    for (int i = 1; i <= 5; ++i)
        if (i != excluded && w[i] > w[heaviest])
            heaviest = i;
    return heaviest;
}

int CGameEngine::PickPlayOutcome(int actor, bool noThreeOrTurnover, const LineupTable& lineup, bool homeCourt,
                                 double stealBaseline, double supportBaseline, double supportTerm, int playType,
                                 bool threeOrTurnoverOnly)
{
    const CPlayerGameRatings& r = m_pRatings[actor];
    const int side = SideOf(actor);
    const double fatigue = FatigueFactor(actor);
    const double h = HomeTerm(side, homeCourt);

    double tw = (2 - fatigue) * TurnoverRate(r) - h;
    double fw = fatigue * FoulDrawWeight(r) + h;

    // A lineup without turnovers gives the steal pressure nothing to scale.
    const double turnovers = SumTurnoverRates(actor, lineup, homeCourt);
    if (turnovers != 0)
        tw = tw + (SumStealRates(actor, lineup) - 0.8333333333333333 * stealBaseline) * tw / turnovers;

    const double v = 0.25 * supportTerm;
    if (supportBaseline != 0)
        tw = tw - (v / (0.2 * supportBaseline)) * tw;
    fw = fw + v;

    if (fw <= 0)
        fw = RandomReal(0.03);
    if (tw <= 0)
        tw = RandomReal(0.6);

    if (threeOrTurnoverOnly) {
        const double shots = ShotRate(r);
        tw = shots != 0 ? (ThreePointRate(r) / shots) * tw : 0.0;
    }

    const double c1 = ShotRate(r);
    const double c2 = c1 + ThreePointRate(r);
    const double c3 = c2 + fw;
    const double total = c3 + tw;

    // The outcomes the draw may give, bit o for outcome o, built once: an injury comes only from
    // the roll below, never from the fallback.
    constexpr unsigned kEveryDrawn =
        1u << kTwoPointAttempt | 1u << kThreePointAttempt | 1u << kShootingFoul | 1u << kTurnover;
    unsigned allowed = kEveryDrawn;
    if (noThreeOrTurnover || playType == kThree)
        allowed &= ~(1u << kThreePointAttempt);
    if (noThreeOrTurnover)
        allowed &= ~(1u << kTurnover);
    if (threeOrTurnoverOnly)
        allowed &= 1u << kThreePointAttempt | 1u << kTurnover;
    // Restrictions that leave no outcome with weight would redraw forever: drop them.
    if (allowed != kEveryDrawn) {
        const unsigned weighted = unsigned(c1 > 0) << kTwoPointAttempt | unsigned(c2 - c1 > 0) << kThreePointAttempt |
                                  unsigned(fw > 0) << kShootingFoul | unsigned(tw > 0) << kTurnover;
        if ((allowed & weighted) == 0)
            allowed = kEveryDrawn;
    }

    int outcome;
    for (;;) {
        const double u = RandomReal(total);
        const int fallback = RandomInt(5);
        if (u >= 0 && u <= c1)
            outcome = kTwoPointAttempt;
        else if (c1 < u && u <= c2)
            outcome = kThreePointAttempt;
        else if (c2 < u && u <= c3)
            outcome = kShootingFoul;
        else if (c3 < u && u <= total)
            outcome = kTurnover;
        else
            outcome = fallback;
        if (allowed >> outcome & 1)
            break;
    }

    // sqrt(risk) >= x, in whole numbers: for x of 1..1025 a risk below x * x has a root below x
    // even once rounded, and a negative risk's root is no number.
    const int x = RandomInt(1025);
    if (InjuryRating(r) >= x * x && !noThreeOrTurnover)
        return kInjury;
    return outcome;
}

bool CGameEngine::RollConsistentChance(int chance, int multiplier, int player, RollHistory& history)
{
    const double fatigue = FatigueFactor(player);
    int n = ((5 - m_pPlayers[player].consistency) / 2) * multiplier - 1;
    if (n < 3)
        n = 3;
    // The history row holds 100 marks: never more bins than that.
    if (n > kHistoryMarks - 1)
        n = kHistoryMarks - 1;
    const int bins = n + 1;

    char* row = history[player];
    bool full = true;
    for (int i = 0; i < bins; ++i) {
        if (!row[i]) {
            full = false;
            break;
        }
    }
    if (full)
        for (int i = 0; i < bins; ++i)
            row[i] = 0;

    // Bin of x: trunc((x - 1) / (1000 / bins)), in exact whole numbers.
    int x;
    int bin;
    do {
        x = RandomInt(1000);
        bin = (x - 1) * bins / 1000;
    } while (row[bin]);
    row[bin] = 1;
    return x <= chance * fatigue;
}

bool CGameEngine::RollChance(int chance, int player)
{
    const int x = RandomInt(1000);
    return x <= chance * FatigueFactor(player);
}

void CGameEngine::ReboundWeights(const int (&five)[6], bool offensive, double (&w)[6]) const
{
    const RatingFigures& figures = Figures();
    const double* rates = offensive ? figures.offRebounds : figures.defRebounds;
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i)
        w[i] = rates[five[i]] * figures.fatigue[five[i]];
}

int CGameEngine::DrawReboundSide(int offenseSide, const LineupTable& lineup, double (&w)[3][6]) const
{
    const int defense = OtherSide(offenseSide);
    ReboundWeights(lineup[offenseSide], true, w[offenseSide]);
    ReboundWeights(lineup[defense], false, w[defense]);
    const double offense = SumOf(w[offenseSide]);
    const double u = RandomReal(offense + SumOf(w[defense]));
    return u <= offense ? offenseSide : defense;
}

int CGameEngine::PickReboundTeam(int offenseSide, const LineupTable& lineup)
{
    double w[3][6] = {};
    return DrawReboundSide(offenseSide, lineup, w);
}

int CGameEngine::PickRebounder(int offenseSide, const LineupTable& lineup, int reboundSide)
{
    double w[6] = {};
    ReboundWeights(lineup[reboundSide], reboundSide == offenseSide, w);
    return DrawSlotOrFallback(w);
}

int CGameEngine::PickRebound(int offenseSide, const LineupTable& lineup, int& reboundSide)
{
    double w[3][6];  // only slots 1..5 of the two sides are filled and read
    reboundSide = DrawReboundSide(offenseSide, lineup, w);
    return DrawSlotOrFallback(w[reboundSide]);
}

int CGameEngine::PickFouler(int side, const LineupTable& lineup)
{
    const RatingFigures& figures = Figures();
    double w[6] = {};
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        const int p = lineup[side][i];
        w[i] = (2 - figures.fatigue[p]) * FoulRate(m_pRatings[p]);
        if (IsInFoulTrouble(p))
            w[i] *= 0.6666666666666666;
    }
    return DrawSlotOrFallback(w);
}

int CGameEngine::PickAssister(int side, const LineupTable& lineup, int actorSlot)
{
    const RatingFigures& figures = Figures();
    double value[6] = {};
    double all = 0;
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        value[i] = figures.scoring[lineup[side][i]];
        all += value[i];
    }

    double w[6] = {};
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        if (i == actorSlot)
            continue;
        // Teammates without scoring value leave nobody to set up: weight 0.
        const double others = all - value[i];
        if (others != 0) {
            const int p = lineup[side][i];
            w[i] = figures.assists[p] * figures.fatigue[p] / others;
        }
    }
    const double sum = SumOf(w);
    const double range = sum > 0.8181818181818182 ? sum * 1.222222222222222 : 1.0;
    const double u = RandomReal(range);
    // Chosen, not branched on: whether anyone assists is as random as who does.
    const int slot = SlotHolding(w, u);
    return u > sum ? 0 : slot;
}

int CGameEngine::PickStealer(int side, const LineupTable& lineup)
{
    const RatingFigures& figures = Figures();
    double w[6] = {};
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        const int p = lineup[side][i];
        w[i] = figures.steals[p] * figures.fatigue[p];
    }
    const double steals = SumOf(w);
    const int handlers = OtherSide(side);
    double turnovers = 0;
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        const int p = lineup[handlers][i];
        turnovers += TurnoverRateBase(m_pRatings[p]) * (2 - figures.fatigue[p]);
    }
    const double u = RandomReal(turnovers);
    const int slot = SlotHolding(w, u);
    return u >= steals ? 0 : slot ? slot : 1;
}

int CGameEngine::PickBlocker(int side, const LineupTable& lineup, bool three, double leagueFigure)
{
    const double q = leagueFigure;
    // A league without statistics hands in 0: the share is the same fixed fraction.
    double share;
    if (q > 0 && std::isfinite(q))
        share = three ? q * 0.04 / q : (q - q * 0.04) / q;
    else
        share = three ? 0.04 : 0.96;

    const int fallback = RandomInt(5);
    const RatingFigures& figures = Figures();
    double w[6] = {};
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        const int p = lineup[side][i];
        w[i] = figures.blocks[p] * figures.fatigue[p] * share;
    }
    const double blocks = SumOf(w);

    const double misses = SumOverFive(three ? figures.threeMisses : figures.twoMisses, lineup[OtherSide(side)]);
    const double u = RandomReal(misses);
    const int slot = SlotHolding(w, u);
    return u > blocks ? 0 : slot ? slot : fallback;
}

double CGameEngine::ComputeSupportTerm(int actorSlot, int side, const LineupTable& lineup) const
{
    const double base = SupportRating(m_pPlayers[lineup[side][actorSlot]]) * 0.2 - 9.9;
    const RatingFigures& figures = Figures();
    double support = 0;
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        if (i == actorSlot)
            continue;
        const int p = lineup[side][i];
        support += Efficiency(m_pPlayers[p]) * figures.fatigue[p];
    }
    return (support + m_dOpenManBonus - base) * 0.25;
}

void CGameEngine::ApplyAssignments(int k, int& outside, int& drive, int& post, const LineupTable& lineup, int playType)
{
    const int offense = k < 6 ? 2 : 1;
    const int first = k < 6 ? 1 : 6;
    const int own = m_nDefense[k];
    switch (own) {
    case kDefOutside: outside -= 4, drive += 2, post += 2; break;
    case kDefDrive: outside += 2, drive -= 4, post += 2; break;
    case kDefPost: outside += 2, drive += 2, post -= 4; break;
    case kDefDoubleTeam: outside -= 2, drive -= 2, post -= 2; break;
    default: break;
    }

    // An open man's efficiency counts only where a bonus applies: most assignments are normal.
    const bool playTypeCode = playType >= kOutside && playType <= kPost;
    int helpers[kDefDoubleTeam + 1] = {};  // the other assignments by code
    for (int j = first; j < first + 5; ++j) {
        const int code = m_nDefense[j];
        const bool doubled = code == kDefDoubleTeam && own != kDefDoubleTeam;
        const bool sagged = playTypeCode && code == playType && own != playType;
        if (doubled || sagged) {
            const double efficiency = Efficiency(m_pPlayers[lineup[offense][j - first + 1]]);
            if (efficiency > 0) {
                if (doubled)
                    m_dOpenManBonus += efficiency;
                if (sagged)
                    m_dOpenManBonus += efficiency;
            }
        }
        if (j != k && code >= kDefOutside && code <= kDefDoubleTeam)
            ++helpers[code];
    }
    // Help defence: each other assignment adds to the two play types it leaves open, a double
    // team to all three.
    outside += helpers[kDefDoubleTeam] + helpers[kDefPost] + helpers[kDefDrive];
    drive += helpers[kDefDoubleTeam] + helpers[kDefPost] + helpers[kDefOutside];
    post += helpers[kDefDoubleTeam] + helpers[kDefDrive] + helpers[kDefOutside];
}
