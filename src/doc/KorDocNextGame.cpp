// Next-game search on the document's members.
#include "doc/KorDoc.h"

#include "framework/Wnd.h"
#include "season/NextGame.h"

namespace {

// StateOf hands over each grid as a pointer to its first element, which drops the dimensions, so
// this total is what ties the document's ScheduleGrid to the calendar's cell count.
static_assert(sizeof(CKorDoc::ScheduleGrid) / sizeof(int) == kCalendarCells,
              "the document's schedule tables are the calendar of the next-game search");

// Builds a fresh view for one call. The grid pointers and the caption callback lead back into doc,
// so the state must not outlive it. The callback tests the button when it runs, not here, and
// without a button the caption is dropped.
CNextGameState StateOf(CKorDoc& doc)
{
    return CNextGameState{
        .schedule = &doc.m_nSchedule[0][0][0],
        .gameResult = &doc.m_nResults[0][0][0],
        .gameController = &doc.m_gameController[0][0][0],
        .month = doc.m_nMonth,
        .day = doc.m_nDay,
        .gameSlot = doc.m_nGameSlot,
        .gameType = doc.m_gameType,
        .seasonOver = doc.m_bSeasonOver,
        .selectedTeam = doc.m_strSelectedTeam,
        .teamName = doc.m_strTeamNames,
        .onCourtControl = doc.m_onCourtController,
        .visitorTeam = doc.m_strVisitorTeam,
        .homeTeam = doc.m_strHomeTeam,
        .visitorComputer = doc.m_bVisitorComputerCoach,
        .homeComputer = doc.m_bHomeComputerCoach,
        .computerSubsVisitor = doc.m_bVisitorAutoSubs,
        .computerSubsHome = doc.m_bHomeAutoSubs,
        .homeCourtAdvantage = doc.m_bHomeCourtAdvantage,
        .autoPlay = doc.m_nAutoPlay,
        .autoPlayRequested = doc.m_bAutoPlayRequested,
        .playLoopRunning = doc.m_bPlayLoopRunning,
        .stopRequested = doc.m_bStopRequested,
        .setAutoPlayCaption =
            [&doc](const std::string& caption) {
                if (doc.m_pAutoPlayButton)
                    doc.m_pAutoPlayButton->SetWindowText(caption);
            },
    };
}

}  // namespace

void CKorDoc::FindNextGame()
{
    // The state is discarded on return, so only what the search writes through it into the
    // document lasts. The leading :: is needed: unqualified, the name would find this member,
    // which takes no state.
    CNextGameState state = StateOf(*this);
    ::FindNextGame(state);
}

std::pair<std::string, std::string> CKorDoc::NextGameOfType(GameType type)
{
    const CNextGameState state = StateOf(*this);
    return ::NextGameOfType(state, type);
}

void CKorDoc::FindNextGameFromFile()
{
    // Folder and league name go separately because the state carries neither.
    CNextGameState state = StateOf(*this);
    ::FindNextGameFromFile(state, m_strDataFolder, m_strLeagueName);
}

void CKorDoc::ApplyGameController()
{
    CNextGameState state = StateOf(*this);
    ::ApplyGameController(state);
}
