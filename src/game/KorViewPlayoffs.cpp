// The playoff parts of a game's set-up and of its final buzzer: the result and series wins into
// the schedule file's playoff section, the Playoff Results after a completed round, and the end
// of the playoffs.
#include "view/KorView.h"

#include "doc/KorDoc.h"
#include "framework/FrameWnd.h"
#include "framework/Wnd.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "season/Standings.h"

#include <memory>

namespace {

// Why playoffs that found no game left are not over with a champion; empty when they are (or
// when they never had a game to play: a first round without a format).
std::string WhyPlayoffsStopped(const CKorDoc& doc)
{
    const std::string bytes = ReadScheduleBytes(doc.LeaguePath(".sch"));
    const CPlayoffHeader header = PlayoffHeaderAt(bytes);
    if (header.code[0].empty())
        return "";
    const int round = header.round;
    if (round < 1 || round > kPlayoffRounds || round > header.rounds)
        return Format("the playoff section names round %d of %d rounds", round, header.rounds);
    const std::string& code = header.code[round - 1];
    if (code.empty())
        return Format("round %d has no series format", round);
    const int needed = ParseIntField(code.substr(0, 1));
    const int firstRow = kPlayoffGames * (round - 1);
    auto name = [&doc](int team) { return doc.m_strTeamNames[team - 1].c_str(); };
    for (int k = 0; k < kPlayoffSeries; ++k) {
        const CPlayoffCell first = PlayoffCellAt(bytes, firstRow, k);
        if (first.visitor <= 0)
            continue;
        bool decided = false;
        for (int g = 0; g < kPlayoffGames && !decided; ++g) {
            const CPlayoffCell cell = PlayoffCellAt(bytes, firstRow + g, k);
            decided = cell.visitor > 0 && (cell.visitorWins == needed || cell.homeWins == needed);
        }
        if (!decided) {
            if (first.home <= 0)
                return Format("series %d of round %d has no second team", k + 1, round);
            return Format("the series %s - %s of round %d has no game left to play and no winner", name(first.visitor),
                          name(first.home), round);
        }
    }
    return "";
}

}  // namespace

bool CKorView::EndPlayoffGame()
{
    CKorDoc& doc = *GetDocument();
    auto standings = std::make_unique<CStandings>();
    CStandings::CPlayoffState state;
    // The game just played is still open in the file, so the search finds it again and tells the
    // series wins before it.
    int month = doc.m_nMonth;
    int day = doc.m_nDay;
    int slot = doc.m_nGameSlot;
    bool found = false;
    std::string problem;
    try {
        standings->NextPlayoffGame(doc.m_strDataFolder, doc.GetLeagueName(), state, month, day, slot, found);
        if (found && month == doc.m_nMonth && day == doc.m_nDay && slot == doc.m_nGameSlot) {
            standings->StorePlayoffResult(doc.LeaguePath(".sch"), day, slot, standings->m_nNextVisitor, m_nScore[1],
                                          standings->m_nNextVisitorWins, standings->m_nNextHome, m_nScore[2],
                                          standings->m_nNextHomeWins);
            return true;
        }
        // Storing into whatever game the search offers now would credit the wrong series.
        problem = "the game is no longer open in the playoff schedule";
    } catch (const CFileException& e) {
        problem = Format("the file\n%s\ncould not be read or written (%s)", e.Path().c_str(), e.Cause().c_str());
    }
    doc.m_nAutoPlay = 0;
    ReportFailedRunUnit(Format("The result of %s @ %s could not be stored: %s.\n\n"
                               "The game was not recorded and auto play has stopped.",
                               doc.m_strVisitorTeam.c_str(), doc.m_strHomeTeam.c_str(), problem.c_str()));
    return false;
}

void CKorView::FinishPlayoffSetUp(bool roundCompleted, bool playoffsOver)
{
    CKorDoc& doc = *GetDocument();
    if (playoffsOver) {
        // Nothing is left for auto play: the loop stops here instead of running on into games
        // that belong to no schedule.
        doc.m_nAutoPlay = 0;
        doc.m_bAutoPlayRequested = false;
        doc.ShowAutoPlayState();
        // The toolbar's Auto Play button too, before the Playoff Results open: command states
        // are not refreshed while a modal window is up.
        if (auto* frame = dynamic_cast<fw::FrameWnd*>(GetParent()))
            frame->UpdateCommandStates();
        std::string why;
        try {
            why = WhyPlayoffsStopped(doc);
        } catch (const CFileException& e) {
            why = Format("the schedule file %s could not be read (%s)", e.Path().c_str(), e.Cause().c_str());
        }
        if (!why.empty()) {
            // Without a champion the season cannot end: Begin Offseason is not offered.
            if (doc.PlayStepShown() == PlayStep::BeginOffseason)
                doc.ShowPlayStep(PlayStep::Play);
            m_strScreenText = "The playoffs have stopped without a champion:\n" + why + ".";
            RepaintTextBox();
            Prompt("The playoffs cannot go on: " + why +
                       ".\nThe playoff section of the schedule file may be damaged.\n\nAuto play has stopped.",
                   MbOk, MbIconStop);
        }
    }
    if (roundCompleted) {
        // The round's results are a pause, not a stop: auto play that was on goes on once the
        // player closes them (the menu's Playoff Results still turns it off).
        const int autoPlay = doc.m_nAutoPlay;
        const bool goesOn = SaveRunSoFar();
        doc.OnPlayoffResults();
        doc.m_nAutoPlay = goesOn ? autoPlay : 0;
        doc.ShowAutoPlayState();
    }
}
