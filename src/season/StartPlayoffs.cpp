// Start Playoffs: the end of the regular season. The league is ranked, the playoff field seeded
// and paired, round 1 written into the schedule file's playoff section, and its first game
// made the next one.
#include "view/KorView.h"

#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "season/Standings.h"

#include <memory>

void CKorView::OnStartPlayoffs()
{
    CKorDoc* doc = GetDocument();
    if (!doc)
        return;
    if (Prompt("Are you sure you want to end the current regular season and start the playoffs?", MbYesNo,
               MbIconQuestion) != IdYes)
        return;

    try {
        auto standings = std::make_unique<CStandings>();
        CLeagueStructure names;
        standings->LoadLeague(doc->m_strDataFolder, doc->GetLeagueName(), names);
        if (names.qualifier.empty()) {
            // Without a qualification rule there is no field to seed: nothing is written, and
            // the season stays where it was rather than announcing playoffs that do not exist.
            Prompt(Format("The league %s has no playoff qualification rule.\n"
                          "No playoff matchups have been set.",
                          doc->GetLeagueName().c_str()),
                   MbOk, MbIconWarning);
            return;
        }
        standings->RankForPlayoffs(names);
        standings->WritePlayoffMatchups(doc->LeaguePath(".sch"), standings->m_nRounds, names.roundFormat);
        CStandings::CPlayoffState state;
        bool found = false;
        standings->NextPlayoffGame(doc->m_strDataFolder, doc->GetLeagueName(), state, doc->m_nMonth, doc->m_nDay,
                                   doc->m_nGameSlot, found);
        // The document holds the season grid and the playoff rows from now on.
        for (int m = 0; m < CKorDoc::kMonths; ++m)
            for (int d = 0; d < kScheduleDays; ++d)
                for (int s = 0; s < kScheduleSlots; ++s) {
                    doc->m_nSchedule[m][d][s] = standings->m_gameCode[m][d][s];
                    doc->m_nResults[m][d][s] = standings->m_gameResult[m][d][s];
                }
    } catch (const CFileException& e) {
        ReportFileError(e);
        return;
    }

    // The Schedule command shows the matchups on its playoff page while this is set.
    m_bStartPlayoffsMode = true;
    OnSchedule();
    m_bStartPlayoffsMode = false;

    m_strScreenText = "The Playoff matchups have been set.\nPlayoff games are now ready to begin.";
    RepaintTextBox();
    if (m_pStartPlayoffsButton)
        m_pStartPlayoffsButton->EnableWindow(false);
    doc->m_bHasPlayoffSchedule = true;
}

const fw::HandlerTable& CKorView::PlayoffHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {kStartPlayoffs, fw::Clicked, &CKorView::OnStartPlayoffs},
        {kStartPlayoffs, fw::Command, &CKorView::OnStartPlayoffs},
    };
    return kHandlers;
}
