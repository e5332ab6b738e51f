// The game screen during a game: scoreboard, lineups, box lists, the play-by-play log and the
// pace of auto play. The booking of a finished game into the standings rows lives here too, as
// the scoreboard shows the new records the moment the game ends.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "doc/KorDoc.h"
#include "game/GameEngine.h"
#include "game/GameLogs.h"
#include "game/GameStepHelpers.h"
#include "model/LeagueLimits.h"
#include "platform/Format.h"
#include "view/KorView.h"

using namespace game_step;

namespace {
constexpr int kNoPlayByPlay = 100;
constexpr int kListedPlayers = 12;  // 13 and 14 sit out every game
// Milliseconds of auto play's wait per million of the pace count.
constexpr int kMillisecondsPerMillion = 20;

const char* const kPositionLabels[6] = {"", "PG", "SG", "SF", "PF", " C"};

using Row = std::vector<std::string>;

// Brings a list to `rows`: rebuilt when the number of rows changed, otherwise only the cells
// whose text changed are written (the selection stays where the user put it).
void SyncList(CFullRowListCtrl& list, const std::vector<Row>& rows)
{
    if (list.GetItemCount() != static_cast<int>(rows.size())) {
        list.DeleteAllItems();
        for (size_t r = 0; r < rows.size(); ++r) {
            const int item = list.InsertItem(static_cast<int>(r), rows[r].empty() ? std::string() : rows[r][0]);
            for (size_t c = 1; c < rows[r].size(); ++c)
                list.SetItemText(item, static_cast<int>(c), rows[r][c]);
        }
        return;
    }
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (list.GetItemText(static_cast<int>(r), static_cast<int>(c)) != rows[r][c])
                list.SetItemText(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
}

bool IsTeamIndex(int t) { return t >= 0 && t < kTeamTableSize; }

// Engine slot of side's roster place k (1..15).
int SlotOf(int side, int k) { return (side - 1) * 15 + k; }

// Whether two score lines differ. A step nearly always changes the clock, within the lines'
// first 16 bytes: those are looked at inline before the whole lines are compared.
bool ScoreLinesDiffer(const std::string& a, const std::string& b)
{
    constexpr std::size_t kFront = 16;
    if (a.size() != b.size())
        return true;
    if (a.size() >= kFront) {
        std::uint64_t x[2], y[2];
        std::memcpy(x, a.data(), kFront);
        std::memcpy(y, b.data(), kFront);
        if (x[0] != y[0] || x[1] != y[1])
            return true;
    }
    return a != b;
}

// The home side wins a tie.
int WinnerSide(const int (&score)[3]) { return score[1] > score[2] ? 1 : 2; }

// A league or team-schedule game's result into the standings rows.
[[gnu::noinline]] void BookResult(CKorDoc& doc, const CGameEngine& game, int winnerSide)
{
    const int visitor = game.m_nVisitorTeam;
    const int home = game.m_nHomeTeam;
    if ((doc.m_gameType == GameType::League || doc.m_gameType == GameType::TeamSchedule) && IsTeamIndex(visitor) &&
        IsTeamIndex(home)) {
        CTeamStanding& winner = doc.m_pStandings[winnerSide == 1 ? visitor : home];
        CTeamStanding& loser = doc.m_pStandings[winnerSide == 1 ? home : visitor];
        winner.m_nRecord += 100;
        ++winner.m_nWins;
        loser.m_nRecord += 1;
        ++loser.m_nLosses;
    }
}

// The scoreboard's cells: each side's name (with its record outside exhibitions; a star marks
// the side `marked`), the clock, the points.
[[gnu::noinline]] void SyncScoreboard(CFullRowListCtrl& list, const CKorDoc& doc, const CGameEngine& game,
                                      ScoreboardTime shown, const int (&score)[3], int marked)
{
    const std::string clock = ScoreboardClockText(shown.clock, shown.period);
    auto label = [&](int side) {
        const int team = side == 1 ? game.m_nVisitorTeam : game.m_nHomeTeam;
        std::string text = side == 1 ? doc.m_strVisitorTeam : doc.m_strHomeTeam;
        if (doc.m_gameType != GameType::Exhibition && IsTeamIndex(team))
            text = Format("%s (%d-%d)", text.c_str(), doc.m_pStandings[team].m_nWins, doc.m_pStandings[team].m_nLosses);
        return marked == side ? text + "*" : text;
    };
    SyncList(list, {{label(1), clock, label(2)}, {std::to_string(score[1]), std::string(), std::to_string(score[2])}});
}

}  // namespace

bool CKorView::IsTextShown() const
{
    const CKorDoc* doc = GetDocument();
    return !doc || doc->m_nPlayByPlaySpeed < kNoPlayByPlay || doc->m_nAutoPlay != 1 || m_bGameOver;
}

void CKorView::DrawScoreboard(int flag)
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game)
        return;
    const ScoreboardTime shown = ShownScoreboardTime(game->GetClock(), game->GetPeriod(), m_bGameOver);
    AssignScoreboardLine(game->m_strScoreSuffix, game->m_scoreLineLayout, shown.clock, shown.period,
                         doc->m_strVisitorTeam, m_nScore[1], doc->m_strHomeTeam, m_nScore[2]);
    // What follows concerns the end of a game and a shown scoreboard, not the steps of auto play
    // at full speed: kept out of this path.
    if (m_bGameOver && flag == 0 && m_bResultToBook) {
        m_bResultToBook = false;
        BookResult(*doc, *game, WinnerSide(m_nScore));
    }
    if (m_pScoreboard && IsTextShown()) {
        if (doc->m_bTeamsLocked == 0)
            ClearGameLists();
        else
            SyncScoreboard(*m_pScoreboard, *doc, *game, shown, m_nScore,
                           m_bGameOver ? WinnerSide(m_nScore) : m_nBallSide);
    }
}

void CKorView::ClearGameLists()
{
    for (CFullRowListCtrl* list : {m_pScoreboard, m_pVisitorMatchups, m_pHomeMatchups, m_pVisitorBoxList, m_pHomeBoxList})
        if (list && list->GetItemCount() > 0)
            list->DeleteAllItems();
}

void CKorView::RefreshLineups()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game)
        return;
    doc->m_bRefreshLineups = false;
    if (m_bGameOver)
        RefreshBoxLists();
    if (!IsTextShown())
        return;
    if (doc->m_bTeamsLocked == 0) {
        ClearGameLists();
        return;
    }
    CFullRowListCtrl* lists[3] = {nullptr, m_pVisitorMatchups, m_pHomeMatchups};
    for (int side = 1; side <= 2; ++side) {
        if (!lists[side])
            continue;
        const int other = CGameEngine::OtherSide(side);
        std::vector<Row> rows{{"Auto", "", ""}};
        for (int p = 1; p <= 5; ++p) {
            const int slot = doc->m_nOnCourt[side][p];
            const int defender = doc->m_nOnCourt[other][DefenderSlot(*doc, other, p)];
            if (slot < 1 || slot >= CGameEngine::kPlayerSlots || game->m_pPlayers[slot].GetName().empty())
                continue;
            const bool guarded = defender >= 1 && defender < CGameEngine::kPlayerSlots;
            rows.push_back({kPositionLabels[p], game->m_pPlayers[slot].lastName,
                            guarded ? game->m_pPlayers[defender].lastName : ""});
        }
        CFullRowListCtrl& list = *lists[side];
        const int selected = std::max(0, list.GetNextItem(-1, fw::LVIS_SELECTED));
        SyncList(list, rows);
        if (selected < list.GetItemCount())
            list.SetItemState(selected, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
    }
}

std::vector<std::string> CKorView::BoxCells(const CPlayer& p, const CPlayerGameLine& l)
{
    const int made = l.twosMade + l.threesMade;
    const int energy = StaminaPercent(l.energy);
    return {std::to_string(l.freeThrowsMade + 2 * made + l.threesMade),
            std::to_string(made),
            std::to_string(l.twosAttempted + l.threesAttempted),
            std::to_string(l.offensiveRebounds + l.defensiveRebounds),
            std::to_string(l.assists),
            std::to_string(l.fouls),
            energy == 100 ? std::string("ok") : std::to_string(energy),
            std::to_string(p.outsideOffense + p.drivingOffense + p.postOffense + p.transitionOffense),
            std::to_string(p.outsideDefense + p.drivingDefense + p.postDefense + p.transitionDefense)};
}

void CKorView::RefreshBoxLists()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game || !IsTextShown())
        return;
    if (doc->m_bTeamsLocked == 0) {
        ClearGameLists();
        return;
    }
    CFullRowListCtrl* lists[3] = {nullptr, m_pVisitorBoxList, m_pHomeBoxList};
    for (int side = 1; side <= 2; ++side) {
        if (!lists[side])
            continue;
        std::vector<Row> rows;
        for (int k = 1; k <= kListedPlayers; ++k) {
            const CPlayer& player = game->m_pPlayers[SlotOf(side, k)];
            if (player.GetName().empty())
                continue;
            Row row{player.lastName};
            for (std::string& cell : BoxCells(player, game->m_pLines[SlotOf(side, k)]))
                row.push_back(std::move(cell));
            rows.push_back(std::move(row));
        }
        SyncList(*lists[side], rows);
    }
}

void CKorView::FillRosterLists()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game)
        return;
    if (doc->m_bTeamsLocked == 0) {
        // A set-up that put no game in progress (a refused roster, the season's end).
        ClearGameLists();
        return;
    }
    CFullRowListCtrl* lists[3] = {nullptr, m_pVisitorBoxList, m_pHomeBoxList};
    for (int side = 1; side <= 2; ++side) {
        if (!lists[side])
            continue;
        lists[side]->DeleteAllItems();
        int row = 0;
        for (int k = 1; k <= kListedPlayers; ++k) {
            const CPlayer& player = game->m_pPlayers[SlotOf(side, k)];
            if (!player.GetName().empty())
                lists[side]->InsertItem(row++, player.lastName);
        }
    }
    RefreshBoxLists();
}

void CKorView::LogScreenText()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game)
        return;
    int& last = game->m_nLastLine;
    // The log's last line stays free for the final line the saved log ends with; a log that is
    // full (or out of range) takes nothing more, whether the text is new or not.
    if (last < 0 || last >= CGameEngine::kPlayByPlayLines - 1)
        return;
    const std::string_view logged =
        last == 0 ? std::string_view()
                  : std::string_view(game->m_strPlayByPlay[last - 1]).substr(0, game->m_nLoggedTextSize);
    if (m_strScreenText == logged)
        return;
    std::string& line = game->m_strPlayByPlay[last++];
    game->m_nLoggedTextSize = m_strScreenText.size();
    const std::string& score = game->m_strScoreSuffix;
    std::string& shown = game->m_strShownSuffix;
    const bool newScore = ScoreLinesDiffer(score, shown);
    // Sized once, then written in place: the text, and the score line between line breaks.
    line.resize(m_strScreenText.size() + (newScore ? score.size() + 2 : 0));
    char* out = std::copy(m_strScreenText.begin(), m_strScreenText.end(), line.data());
    if (newScore) {
        *out++ = '\n';
        out = std::copy(score.begin(), score.end(), out);
        *out = '\n';
        // The usual step rewrote figures of the same widths: the line keeps its size.
        if (shown.size() == score.size())
            std::memcpy(shown.data(), score.data(), score.size());
        else
            shown = score;
    }
}

void CKorView::ReadShotChoice()
{
    // Shot list rows: Auto, Three, Outside, Drive, Post.
    static const int kPlayTypes[] = {CGameEngine::kComputerChoice, CGameEngine::kThree, CGameEngine::kOutside,
                                     CGameEngine::kDrive, CGameEngine::kPost};
    CFullRowListCtrl* shots = m_nBallSide == 1 ? m_pVisitorShotList : m_pHomeShotList;
    CFullRowListCtrl* lineup = m_nBallSide == 1 ? m_pVisitorMatchups : m_pHomeMatchups;
    if (!shots || !lineup) {
        m_nShotChoice = CGameEngine::kComputerChoice;
        m_nSelectedRow = 0;
        return;
    }
    const int row = shots->GetNextItem(-1, fw::LVIS_SELECTED);
    m_nShotChoice = row >= 0 && row < 5 ? kPlayTypes[row] : CGameEngine::kOutside;
    m_nSelectedRow = std::max(0, lineup->GetNextItem(-1, fw::LVIS_SELECTED));
}

int CKorView::PaceMilliseconds(int speed)
{
    if (speed >= kNoPlayByPlay)
        return 0;
    const long long count = 99000001LL - static_cast<long long>(std::max(speed, 1)) * 1000000;
    return static_cast<int>(count * kMillisecondsPerMillion / 1000000);
}

int CKorView::PassWait() const
{
    const CKorDoc* doc = GetDocument();
    if (!doc || doc->m_nAutoPlay != 1 || !HasWindow() || m_bEndAsked)
        return 0;
    return PaceMilliseconds(doc->m_nPlayByPlaySpeed);
}
