// Turnovers and injuries.
#include "view/KorView.h"

#include <cmath>

#include "game/GameStepHelpers.h"
#include "game/PossessionStep.h"
#include "model/LeagueLimits.h"
#include "model/Random.h"

using namespace game_step;

void CKorView::PlayTurnover(CPossessionStep& step)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    CAnnouncer& announcer = *doc.m_pAnnouncer;
    const int side = CGameEngine::SideOf(step.actor);

    // Here step.blocked serves as the offensive-foul flag, set on about one turnover in ten.
    step.blocked = RandomReal(1.0) < 0.1;  // an offensive foul
    CPlayerGameLine& line = game.m_pLines[step.actor];
    CPlayerGameLine& team = game.m_pLines[TeamLine(side)];
    ++line.turnovers;
    ++team.turnovers;
    if (step.blocked) {
        // A personal foul, but no team foul.
        ++line.fouls;
        ++team.fouls;
    }

    // The order of this test matters: after an offensive foul PlaySteal is not called, so one
    // turnover cannot be both. When it returns true, only the change of possession is left to do.
    if (step.blocked || !PlaySteal(step.actor)) {
        ComputerSubstitutions();
        announcer.DescribeTurnover(m_strScreenText, FactsAt(game, step.actor), step.blocked);
        if (step.blocked) {
            // The foul is the ball carrier's own.
            announcer.DescribeFoulDrawn(m_strScreenText, game.m_pPlayers[step.actor].lastName, line.fouls, step.andOne,
                                        false, true);
            ComputerSubstitutions();
            // The reference `line` already includes the foul booked above, so the sixth foul
            // itself forces the change.
            if (line.fouls >= 6 && !ComputerSubstitutes(doc, side))
                UserSubstitution(side);
        }
    }
    SwitchPossession();
}

// A draw in the lowest two ninths of the first range is repeated over a range three times as wide,
// at most three times, against the same threshold. Rating 9 starts at 3, redraws at 0.67 or less
// and can widen to 9, 27 and 81; a final draw of 2 gives 3 + 1 = 4 games.
int game_step::InjuryGamesFor(int injuryRating)
{
    const double s = std::sqrt(static_cast<double>(injuryRating < 0 ? 0 : injuryRating));
    const double shortOne = s * 0.2222222222222222;
    double range = s;
    double r = RandomReal(range);
    for (int wider = 0; wider < 3 && r <= shortOne; ++wider) {
        range *= 3;
        r = RandomReal(range);
    }
    int games = static_cast<int>(1.5 * r) + 1;
    if (games < 1)
        games = 1;
    if (games > 99)
        games = 99;
    return games;
}

void CKorView::PlayInjury(CPossessionStep& step)
{
    CKorDoc& doc = *GetDocument();
    CGameEngine& game = *doc.m_pGameEngine;
    const int side = CGameEngine::SideOf(step.actor);
    const int team = TeamIndexOfSide(game, side);

    game.m_bDeadBall = true;
    const int games = InjuryGamesFor(step.actorRatings->injuryRisk);
    // The limit must be exceeded: at 5, notice starts with 6 games, and 0 turns it off. The team
    // range is tested before it indexes the controllers.
    if (doc.m_nInjuryNotifyGames > 0 && doc.m_nInjuryNotifyGames < games && team >= 0 && team < kTeamTableSize &&
        IsUser(doc.m_offCourtController[team]))
        doc.m_nInjuryNoticeTeam = team;
    game.m_pLines[step.actor].SetInjuryGames(games);
    if (games > 1 && doc.m_gameType != GameType::Exhibition)
        LogInjury(team + 1, game.m_pPlayers[step.actor].id, games);
    doc.m_pAnnouncer->DescribeInjury(m_strScreenText, games);
    if (!ComputerSubstitutes(doc, side))
        UserSubstitution(side);
    ComputerSubstitutions();
}
