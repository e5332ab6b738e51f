// The writers of the finished game: play-by-play (.pbp), box score (.box), and the injury
// records of the transaction log (.tra), all within the game's booking.
#include <algorithm>
#include <string>
#include <utility>

#include "doc/KorDoc.h"
#include "game/GameEngine.h"
#include "game/GameLogs.h"
#include "model/LeagueLimits.h"
#include "platform/FileStream.h"
#include "platform/FileWork.h"
#include "transactions/TransactionLog.h"
#include "view/KorView.h"

namespace {
bool KeepsLog(const int (&option)[kTeamTableSize], int team)
{
    return team >= 0 && team < kTeamTableSize && option[team] != 0;
}

CGameLogHeader HeaderOf(const CKorDoc& doc, const int (&score)[3])
{
    CGameLogHeader h;
    h.month = doc.m_nMonth;
    h.day = doc.m_nDay;
    h.visitor = doc.m_strVisitorTeam;
    h.visitorPoints = score[1];
    h.home = doc.m_strHomeTeam;
    h.homePoints = score[2];
    return h;
}
}  // namespace

void CKorView::SavePlayByPlay(std::vector<LogFill>& fills)
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game)
        return;
    if (!KeepsLog(doc->m_nSavePlayByPlay, game->m_nVisitorTeam) && !KeepsLog(doc->m_nSavePlayByPlay, game->m_nHomeTeam))
        return;
    // The final score line (what the scoreboard shows at the buzzer, without booking a result).
    const ScoreboardTime shown = ShownScoreboardTime(game->GetClock(), game->GetPeriod(), m_bGameOver);
    AssignScoreboardLine(game->m_strScoreSuffix, game->m_scoreLineLayout, shown.clock, shown.period,
                         doc->m_strVisitorTeam, m_nScore[1], doc->m_strHomeTeam, m_nScore[2]);
    // The last line goes in at the log's next index, which is not advanced. The file keeps 249
    // lines: past them (or in a full log of 400) the last line takes the last place the file
    // keeps, for the file only, so a saved log always ends with the game's end. Its score line
    // ends with a line break as every logged score line does: a reader keeps only what a line
    // break ends.
    const int logged = std::clamp(game->m_nLastLine, 0, CGameEngine::kPlayByPlayLines);
    const int at = std::min(logged, kPlayByPlayMaxLines - 1);
    std::string& place = game->m_strPlayByPlay[at];
    std::string held = std::exchange(place, m_strScreenText + "\n" + game->m_strScoreSuffix + "\n");
    fills.push_back(ReservePlayByPlay(doc->LeaguePath(".pbp"), HeaderOf(*doc, m_nScore), game->m_strPlayByPlay, at + 1));
    if (at < logged)
        place = std::move(held);
}

void CKorView::SaveBoxScore(std::vector<LogFill>& fills)
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game)
        return;
    if (!KeepsLog(doc->m_nSaveBoxScores, game->m_nVisitorTeam) && !KeepsLog(doc->m_nSaveBoxScores, game->m_nHomeTeam))
        return;
    fills.push_back(ReserveBoxScore(doc->LeaguePath(".box"), HeaderOf(*doc, m_nScore), game->m_pPlayers,
                                    game->m_pLines, game->m_nVisitorTeam, game->m_nHomeTeam));
}

void CKorView::LogInjury(int teamNumber, int playerId, int games)
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    m_injuriesToLog.push_back({teamNumber, playerId, games, doc->m_nMonth, doc->m_nDay, doc->m_nSeasonYear});
}

void CKorView::WriteInjuryLogs(bool asFileWork)
{
    CKorDoc* doc = GetDocument();
    std::vector<PendingInjury> injuries;
    injuries.swap(m_injuriesToLog);
    if (!doc)
        return;
    const std::string path = doc->LeaguePath(".tra");
    for (const PendingInjury& i : injuries) {
        auto write = [path, date = LogDate{i.monthIndex, i.dayIndex, i.seasonYear}, i] {
            ::LogInjury(path, date, i.teamNumber, i.playerId, i.games);
        };
        if (asFileWork)
            CFileWork::Post(path, std::move(write));
        else
            write();
    }
}
