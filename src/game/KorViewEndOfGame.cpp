// The final buzzer: the closing line, the last line-score entries, the minutes, and what a
// finished league or playoff game leaves behind (result, records, logs, statistics).
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "game/GameEngine.h"
#include "game/GameLogs.h"
#include "platform/FileStream.h"
#include "platform/FileWork.h"
#include "platform/LeagueJournal.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "reports/RecordBook.h"
#include "view/KorView.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

// The season and all-time records of the game's players, league and both teams.
void UpdateRecords(const CKorDoc& doc, const CGameEngine& game)
{
    int visitorBlock = CRecordBook::kLeagueBlock;
    int homeBlock = CRecordBook::kLeagueBlock;
    for (int i = 0; i < CRecordBook::kTeamBlocks; ++i) {
        if (doc.m_strTeamNames[i] == doc.m_strVisitorTeam)
            visitorBlock = i;
        if (doc.m_strTeamNames[i] == doc.m_strHomeTeam)
            homeBlock = i;
    }
    // One for each file, kept from game to game, so that its names keep their storage and the
    // blocks it read stay with it; all a game reads of it is set here or loaded from the file.
    static thread_local CRecordBook books[2];
    const char* const extensions[2] = {".rec", ".all"};
    for (int f = 0; f < 2; ++f) {
        CRecordBook& book = books[f];
        book.m_nSection =
            doc.m_gameType == GameType::Playoffs ? CRecordBook::kPlayoffSection : CRecordBook::kLeagueSection;
        book.m_nVisitorBlock = visitorBlock;
        book.m_nHomeBlock = homeBlock;
        for (int i = 0; i < CRecordBook::kLines; ++i)
            book.m_lines[i] = game.m_pLines[i];
        book.m_strFile = doc.LeaguePath(extensions[f]);
        book.UpdateForGame();  // LoadForGame, UpdateAfterGame(true), UpdateAfterGame(false)
    }
}

constexpr std::string_view kGameEndedLine = "*** End of the Game ***\n";

}  // namespace

void CKorView::ShowGameNotRecorded()
{
    if (const size_t at = m_strScreenText.rfind(kGameEndedLine); at != std::string::npos)
        m_strScreenText.erase(at, kGameEndedLine.size());
    // Its result is not in the schedule: the next search finds it again, and it is played
    // again from where it began.
    m_gameStart.takenBack = true;
    m_strScreenText += "*** The game was not recorded: it stays unplayed ***\n";
    // Before the box that tells why: the screen behind it agrees.
    if (IsTextShown())
        RepaintTextBox();
}

void CKorView::EndGame()
{
    CKorDoc* doc = GetDocument();
    CGameEngine* game = doc ? doc->m_pGameEngine : nullptr;
    if (!game)
        return;
    m_strScreenText += kGameEndedLine;

    // The period at the buzzer tells whether overtime was played: regulation ends as period 5
    // begins. (A visitor held scoreless in the fourth quarter leaves a 0 there even after an
    // overtime, so that entry cannot tell.)
    int(&line)[3][6] = game->m_lineScore;
    const bool overtime = game->GetPeriod() > 5;
    for (int side = 1; side <= 2; ++side) {
        if (overtime)
            line[side][5] = m_nScore[side] - line[side][1] - line[side][2] - line[side][3] - line[side][4];
        else
            line[side][4] = m_nScore[side] - line[side][1] - line[side][2] - line[side][3];
    }
    UpdateMinutesPlayed();
    m_bGameOver = true;
    ShowCoachingButtons();

    const GameType type = doc->m_gameType;
    if (type != GameType::League && type != GameType::TeamSchedule && type != GameType::Playoffs) {
        // No booking: the game's injuries are logged as it ends.
        WriteInjuryLogs(true);
        if (type == GameType::Exhibition)
            doc->m_nAutoPlay = 0;
        return;
    }

    // A game is booked whole or not at all: its result, its records and its logs are one unit,
    // which a failure takes back alone (the games before it stay for the next save).
    const CLeagueJournal::Unit booking(false);
    int* bookedCell = nullptr;
    int bookedWas = 0;
    if (type == GameType::League || type == GameType::TeamSchedule) {
        const int m = doc->m_nMonth, d = doc->m_nDay, s = doc->m_nGameSlot;
        if (m < 0 || m >= kScheduleMonths || d < 0 || d >= kScheduleDays || s < 0 || s >= kScheduleSlots)
            return;
        const int result = m_nScore[1] * 1000 + m_nScore[2];
        const std::string path = doc->LeaguePath(".sch");
        try {
            WriteSeasonCell(path, m, d, s, doc->m_nSchedule[m][d][s], result);
        } catch (const CFileException& e) {
            // Nothing of the game is booked, so the grid and the file still agree: the game
            // stays unplayed and is found again by the next search.
            doc->m_nAutoPlay = 0;
            ShowGameNotRecorded();
            ReportFailedRunUnit(Format("The result of %s @ %s could not be written to the schedule file\n%s\n(%s).\n\n"
                              "The game was not recorded and auto play has stopped.",
                              doc->m_strVisitorTeam.c_str(), doc->m_strHomeTeam.c_str(), e.Path().c_str(),
                              e.Cause().c_str()));
            return;
        }
        bookedCell = &doc->m_nResults[m][d][s];
        bookedWas = std::exchange(*bookedCell, result);
        m_bResultToBook = true;
    }
    // A playoff result goes to the playoff section only; when it cannot be stored (the player
    // was told, auto play stopped) nothing of the game is booked, as for a league game.
    if (type == GameType::Playoffs && !EndPlayoffGame()) {
        ShowGameNotRecorded();
        return;
    }

    std::optional<CFileException> failure;
    // The logs' room is taken within the unit; their bytes go in beside the next game, once this
    // one is kept. Dropped before the unit ends, when it is not.
    std::vector<LogFill> logFills;
    try {
        WriteInjuryLogs(false);
        SavePlayByPlay(logFills);
        SaveBoxScore(logFills);
        UpdateRecords(*doc, *game);
    } catch (const CFileException& e) {
        failure = e;
    }
    if (!CLeagueJournal::Failed(doc->LeaguePath(""))) {
        // A book or log that could not be read or made (a league without them) costs the game
        // nothing: only a change that failed leaves it half booked.
        if (failure)
            ReportFileError(*failure);
        for (LogFill& f : logFills)
            CFileWork::Post(f.path, std::move(f.fill), CFileWork::Kind::Fill);
        AddGameToSeasonStats();
        return;
    }
    logFills.clear();
    if (bookedCell)
        *bookedCell = bookedWas;
    m_bResultToBook = false;
    doc->m_nAutoPlay = 0;
    ShowGameNotRecorded();
    // The change that failed first is the cause: the records and logs after it were refused.
    std::string why = CLeagueJournal::FailedChange(doc->LeaguePath(""));
    if (why.empty())
        why = failure ? failure->Path() + ": " + failure->Cause() : std::string("a log of the game");
    ReportFailedRunUnit(Format("%s @ %s could not be booked with its records and logs (%s).\n\nThe game was not "
                            "recorded and auto play has stopped.",
                            doc->m_strVisitorTeam.c_str(), doc->m_strHomeTeam.c_str(), why.c_str()));
    // The unit's end takes its files back.
}
