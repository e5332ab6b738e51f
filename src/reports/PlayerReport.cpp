#include "reports/PlayerReport.h"

#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"
#include "reports/PropSheet.h"

#include <memory>

int SeasonStatsLine(int teamIndex, int slot) { return 32 * teamIndex + slot; }

namespace {

// The player's entry in the league's player array: team t's slot s at 15 t + s, free agent k
// of the pool at 480 + k; 0 for anything else.
int LeagueIndex(int teamIndex, int slot)
{
    if (teamIndex >= 0 && teamIndex < kMaxTeams && slot >= 1 && slot <= kRosterPlaces)
        return teamIndex * kRosterPlaces + slot;
    if (teamIndex == kMaxTeams && slot >= 1 && slot <= kStoredFreeAgents)
        return kLastRostered + slot;
    return 0;
}

}  // namespace

void OpenPlayerReport(fw::Wnd* parent, CKorDoc& doc, const CPlayer& player, int teamIndex, int slot,
                      std::initializer_list<int> removals, const std::string& caption)
{
    auto sheet = std::make_unique<CPropSheet>(caption, parent, 0);
    for (int index : removals)
        sheet->RemovePage(index);
    sheet->SetNoApplyButton();

    try {
        if (sheet->HasPage(sheet->m_pageRatings)) {
            // A free agent is seen by the scout of the first team the user runs.
            int scoutTeam = teamIndex;
            if (scoutTeam < 0 || scoutTeam >= kMaxTeams) {
                doc.FindFirstHumanTeam();
                scoutTeam = doc.m_nFirstHumanTeam;
            }
            CScoutDlg& ratings = sheet->m_pageRatings;
            ratings.LoadScout(doc.LeaguePath(".fro"), 100 + scoutTeam);
            ratings.m_player = player;
            ratings.m_pLeague = &doc.m_League;
        }
        if (sheet->HasPage(sheet->m_pageStats)) {
            CPropStats& stats = sheet->m_pageStats;
            stats.m_player = player;
            if (const int index = LeagueIndex(teamIndex, slot)) {
                stats.m_strStatsFile = doc.LeaguePath(".sta");
                stats.m_nStatsLine = SeasonStatsLine(teamIndex, slot);
                // The saved count reaches the open league, so that its next save keeps it.
                stats.m_onInjurySaved = [&doc, index](int games) {
                    doc.m_League.players[index].injuryGames = games;
                    doc.MarkRostersEdited();
                };
            }
        }
        if (sheet->HasPage(sheet->m_pageYears)) {
            CPage& years = sheet->m_pageYears;
            years.m_player = player;
            years.m_strFolder = doc.m_strDataFolder;
            years.m_strLeague = doc.GetLeagueName();
        }
    } catch (const CFileException& e) {
        ReportFileError(e);
        return;
    }
    sheet->m_pageContract.m_player = player;
    sheet->DoModal();
}
