// Computer coaching: the substitutions of the sides the computer coaches.
#include "view/KorView.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <utility>

#include "game/GameStepHelpers.h"
#include "model/LeagueLimits.h"
#include "model/Random.h"
#include "platform/Format.h"
#include "platform/Prompt.h"

using namespace game_step;

namespace {

// The longest injury (in games) that still lets a player make up a five nobody healthy can.
constexpr int kSlightKnock = 3;

// Who a candidate is for the foul-trouble test of the fourth quarter: the first choice and the
// second entry sit from 2160 to 2580 seconds, the later backups only from 2580 on.
enum Role { kFirstChoice, kBackup };

class SideCoach {
public:
    SideCoach(const CGameEngine& game, int elapsed, bool garbageTime)
        : m_pPlayers(game.m_pPlayers),
          m_pLines(game.m_pLines), m_nFoulLimit{FoulLimit(elapsed, garbageTime, kFirstChoice),
                                                FoulLimit(elapsed, garbageTime, kBackup)}
    {
    }

    bool taken[31] = {};

    // Injured or tired; an empty entry can never play.
    bool Out(int slot) const { return !Named(slot) || Line(slot).injuryGames > 0 || Line(slot).energy < 0; }

    bool InFoulTrouble(int slot, Role role) const
    {
        const int f = Line(slot).fouls;
        bool trouble = f > m_nFoulLimit[role];
        // Now and then the coach leaves him in all the same.
        if (trouble && RandomReal(1.0) == 0.0)
            trouble = false;
        return trouble || f >= 6;
    }

    bool Available(int slot, Role role) const { return !taken[slot] && !Out(slot) && !InFoulTrouble(slot, role); }

    // May stand on court at all: a name, not fouled out, not hurt.
    bool Eligible(int slot) const { return Named(slot) && Line(slot).fouls < 6 && Line(slot).injuryGames <= 0; }

    // May make up a five nobody healthy can: a slight knock (three games at most).
    bool Fillable(int slot) const
    {
        return Named(slot) && Line(slot).fouls < 6 && Line(slot).injuryGames <= kSlightKnock;
    }

private:
    // An empty rotation entry (slot 0) names nobody.
    bool Named(int slot) const { return slot != 0 && !m_pPlayers[slot].fullName.empty(); }
    const CPlayerGameLine& Line(int slot) const { return m_pLines[slot]; }

    // The fouls above which a player of the role sits at this time of the game: the tightest
    // window that applies; none outside every window.
    static int FoulLimit(int E, bool garbageTime, Role role)
    {
        const bool lastMinutes = role == kFirstChoice ? (2160 < E && E <= 2580) : E >= 2580;
        if (garbageTime)
            return 1;
        if (720 < E && E < 1441)
            return 2;
        if (1440 < E && E < 2161)
            return 3;
        if (lastMinutes)
            return 4;
        return std::numeric_limits<int>::max();
    }

    const CPlayer* const m_pPlayers;
    const CPlayerGameLine* const m_pLines;
    const int m_nFoulLimit[2];  // by Role
};

// A position left open: a player listed at it in the rotation, else the last of the twelve who
// is usable; 0 when nobody is.
template <class Usable>
int OpenPositionFill(const RotationEntry (&listed)[10], int first, Usable usable)
{
    int fill = 0;
    for (int slot = first; slot < first + 12 && fill == 0; ++slot) {
        if (!usable(slot))
            continue;
        for (const RotationEntry& e : listed)
            if (e.slot == slot)
                fill = slot;
    }
    if (fill == 0)
        for (int slot = first; slot < first + 12; ++slot)
            if (usable(slot))
                fill = slot;
    return fill;
}

// When the coach goes by his first choices rather than by the minutes.
enum class Window {
    kFirstChoice,    // game start and around half time
    kFirstOrSecond,  // the end of each half: the first choice, else the second entry
    kByMinutes,
};

Window WindowAt(int E)
{
    if (E <= 240 || (1380 <= E && E <= 1680))
        return Window::kFirstChoice;
    if ((1200 <= E && E < 1441) || E >= 2580)
        return Window::kFirstOrSecond;
    return Window::kByMinutes;
}

}  // namespace

void CKorView::ComputerSubstitutions()
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    UpdateMinutesPlayed();
    game.m_bDeadBall = true;

    const int E = ElapsedSeconds(game);
    const int margin = std::abs(m_nScore[1] - m_nScore[2]);
    bool garbage = false;
    if (margin > 48 && game.GetPeriod() < 4) {
        m_bRestRegulars = true;
    } else if (margin > 2 * ((2880 - E) / 60) + 14) {
        m_bRestRegulars = true;
        garbage = true;
    }

    const Window window = WindowAt(E);
    SideCoach coach(game, E, garbage);  // the foul limits hold for both sides
    bool unable = false;
    for (int side = 1; side <= 2; ++side) {
        if (!ComputerSubstitutes(doc, side))
            continue;
        doc.m_bRefreshLineups = true;
        const auto& table = doc.m_Rotation[side];
        const int first = side == 1 ? 1 : 16;
        std::fill(std::begin(coach.taken), std::end(coach.taken), false);

        int chosen[6] = {};
        bool byWindow = false;
        bool anyOpen = false;
        for (int p = 1; p <= 5; ++p) {
            const PositionPlan& plan = doc.m_RotationPlan[side][p];
            const int firstChoice = m_bRestRegulars ? plan.resting : plan.starter;

            int choice = 0;
            if (window != Window::kByMinutes) {
                if (coach.Available(firstChoice, kFirstChoice))
                    choice = firstChoice;
                else if (window == Window::kFirstOrSecond && !m_bRestRegulars &&
                         coach.Available(plan.second, kFirstChoice))
                    choice = plan.second;
            }
            byWindow = choice != 0;

            if (choice == 0) {
                // By the minutes of the starter and his first backup; the later backups only
                // when the first two are not sent in.
                const int draw = NextRandom();  // of RandomReal(starterMinutes + backupMinutes)
                const bool firstAvailable = coach.Available(firstChoice, kFirstChoice);

                if (!plan.thirdRanked) {
                    if ((!firstAvailable || plan.backupCut.Passes(draw)) && coach.Available(plan.backup, kBackup))
                        choice = plan.backup;
                    else if (firstAvailable)
                        choice = firstChoice;
                }
                auto occasional = [&](int slot, bool ranked, DrawCut cut) {
                    return cut.Passes(draw) && !coach.taken[slot] && !coach.Out(slot) &&
                           !coach.InFoulTrouble(slot, kBackup) && (ranked || RandomReal(1.0) > 0.9);
                };
                if (choice == 0 && occasional(plan.fourth, plan.fourthRanked, plan.fourthCut))
                    choice = plan.fourth;
                if (choice == 0 && occasional(plan.third, plan.thirdRanked, plan.thirdCut))
                    choice = plan.third;
                if (choice == 0) {
                    if (plan.backupCut.Passes(draw) && coach.Available(plan.backup, kBackup)) {
                        choice = plan.backup;
                    } else if (!firstAvailable) {
                        if (plan.fourthCut.Passes(draw) && coach.Available(plan.fourth, kBackup))
                            choice = plan.fourth;
                        else if (coach.Available(plan.third, kBackup))
                            choice = plan.third;
                        else if (coach.Available(plan.fourth, kBackup))
                            choice = plan.fourth;
                        else if (coach.Available(plan.emergency, kBackup))
                            choice = plan.emergency;
                    } else {
                        choice = firstChoice;
                    }
                }
            }

            // Every choice passed Available: nobody who fouled out, got hurt or is no one.
            if (choice != 0) {
                coach.taken[choice] = true;
                chosen[p] = choice;
            } else {
                anyOpen = true;
            }
        }
        bool lastByWindowOrFill = byWindow;  // the center's

        // Open positions: a player listed at the position, else the last who can play.
        bool open = false;
        for (int p = 1; p <= 5 && anyOpen; ++p) {
            if (chosen[p] != 0)
                continue;
            const int fill =
                OpenPositionFill(table[p], first, [&](int slot) { return !coach.taken[slot] && coach.Eligible(slot); });
            if (fill != 0) {
                coach.taken[fill] = true;
                chosen[p] = fill;
                if (p == 5)
                    lastByWindowOrFill = true;
            } else {
                open = true;
            }
        }
        if (open) {
            // Rebuild the whole five from whoever can still play: healthy players first, then
            // those with a slight knock, so that a short bench does not end the game.
            int healthy = 0;
            int able = 0;
            for (int slot = first; slot < first + 12; ++slot) {
                healthy += coach.Eligible(slot) ? 1 : 0;
                able += coach.Fillable(slot) ? 1 : 0;
            }
            if (able < 5) {
                unable = true;
                continue;
            }
            for (bool& t : coach.taken)
                t = false;
            for (int p = 1; p <= 5; ++p) {
                chosen[p] = 0;
                for (int slot = first; slot < first + 12; ++slot)
                    if (!coach.taken[slot] && coach.Eligible(slot))
                        chosen[p] = slot;
                for (int slot = first; slot < first + 12 && chosen[p] == 0 && healthy < 5; ++slot)
                    if (!coach.taken[slot] && coach.Fillable(slot))
                        chosen[p] = slot;
                coach.taken[chosen[p]] = true;
            }
            lastByWindowOrFill = true;
        }

        // A reshuffled five: the better passer at the point, the shot blocker in the middle, the
        // better defensive rebounder at center.
        if (m_bRestRegulars || lastByWindowOrFill) {
            if (game.PassingRatio(chosen[2]) > game.PassingRatio(chosen[1]))
                std::swap(chosen[1], chosen[2]);
            if (game.BlockFigure(chosen[3]) > game.BlockFigure(chosen[4]))
                std::swap(chosen[3], chosen[4]);
            if (game.DefReboundFigure(chosen[4]) > game.DefReboundFigure(chosen[5]))
                std::swap(chosen[4], chosen[5]);
        }
        for (int p = 1; p <= 5; ++p)
            doc.m_nOnCourt[side][p] = chosen[p];
    }

    // A five the coach just chose is whole (nobody fouled out, every position filled) unless he
    // was unable: only the user's fives are looked at.
    bool stop = unable;
    for (int side = 1; side <= 2 && !stop; ++side) {
        if (ComputerSubstitutes(doc, side))
            continue;
        for (int p = 1; p <= 5; ++p) {
            const int slot = doc.m_nOnCourt[side][p];
            if (slot == 0 || game.m_pLines[slot].fouls > 6)
                stop = true;
        }
    }
    if (stop)
        StopUnplayableGame();
}

void CKorView::StopUnplayableGame()
{
    // A game that ends without a result is played again at the next press: say which side
    // cannot go on, or every press would end the same way without a word.
    const CKorDoc& doc = *GetDocument();
    if (const CGameEngine* game = doc.m_pGameEngine) {
        std::string short5;
        for (int side = 1; side <= 2; ++side) {
            const int first = side == 1 ? 1 : 16;
            int able = 0;
            for (int slot = first; slot < first + kRosterPlaces; ++slot) {
                const CPlayerGameLine& line = game->m_pLines[slot];
                able += !game->m_pPlayers[slot].GetName().empty() && line.fouls < 6 && line.injuryGames <= kSlightKnock
                            ? 1
                            : 0;
            }
            if (able < 5)
                short5 += (short5.empty() ? "" : " and ") + SideName(doc, side);
        }
        Prompt(short5.empty()
                   ? std::string("The game cannot go on: a side has no five players on the floor.\n"
                                 "The game is stopped and will be played again.")
                   : Format("%s cannot put five players on the floor: the others are injured or have fouled "
                            "out.\nThe game is stopped and will be played again once the roster is filled.",
                            short5.c_str()),
               MbOk, MbIconStop);
    }
    // Stopping discards this engine: inside a possession step that waits for the step's end.
    if (m_bInPossessionStep)
        m_bStopGamePending = true;
    else
        OnExitGame();
}

void CKorView::ReplaceDisqualifiedPlayers(int side)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine* game = doc.m_pGameEngine;
    if (!game || side < 1 || side > 2)
        return;
    int* five = doc.m_nOnCourt[side];
    // As the computer's bench coach sees it: healthy first; a slight knock only when no healthy
    // player is left, so that a short bench does not end the game.
    auto able = [&](int slot, int knock) {
        const CPlayerGameLine& line = game->m_pLines[slot];
        return !game->m_pPlayers[slot].GetName().empty() && line.fouls < 6 && line.injuryGames <= knock;
    };
    auto onCourt = [&](int slot) { return std::find(five + 1, five + 6, slot) != five + 6; };
    const int first = side == 1 ? 1 : 16;
    for (int p = 1; p <= 5; ++p) {
        const int slot = five[p];
        const bool ours = slot >= first && slot < first + 15;
        if (ours && able(slot, 0))
            continue;
        int fill = OpenPositionFill(doc.m_Rotation[side][p], first, [&](int s) { return able(s, 0) && !onCourt(s); });
        if (fill == 0 && ours && able(slot, kSlightKnock))
            continue;
        if (fill == 0)
            fill = OpenPositionFill(doc.m_Rotation[side][p], first,
                                    [&](int s) { return able(s, kSlightKnock) && !onCourt(s); });
        if (fill == 0) {
            StopUnplayableGame();
            return;
        }
        five[p] = fill;
        doc.m_bRefreshLineups = true;
    }
}
