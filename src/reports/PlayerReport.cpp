/*
 * Converts between positions in the league's player array and roster places, and opens the player
 * report. The first OpenPlayerReport gathers what the report needs from the open document and
 * passes it to the second, which removes the unwanted pages, fills those that remain and runs the
 * sheet. A file error on the way is reported and the sheet is not shown.
 */
#include "reports/PlayerReport.h"

#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/LeaguePath.h"
#include "platform/Prompt.h"
#include "reports/PropSheet.h"

#include <memory>

int SeasonStatsLine(int teamIndex, int slot) { return 32 * teamIndex + slot; }

// The reverse of LeagueIndex. Taking 1 off first keeps slot 15 with its own team: index 30 gives
// team 1, slot 15, and index 31 gives team 2, slot 1. An index outside both ranges gives a default
// RosterPlace.
RosterPlace RosterPlaceOf(int index)
{
    if (index >= 1 && index <= kLastRostered)
        return {(index - 1) / kRosterPlaces, (index - 1) % kRosterPlaces + 1};
    if (index >= kFirstFreeAgent && index <= kLastStoredFreeAgent)
        return {kMaxTeams, index - kLastRostered};
    return {};
}

std::string ReportCaption(const CPlayer& player, const std::string& teamName)
{
    std::string caption = player.GetPosition() + " " + player.GetName();
    if (!teamName.empty())
        caption += " - " + teamName;
    return caption;
}

namespace {

// The player's entry in the league's player array: team t's slot s at 15 t + s, free agent k
// of the pool at 480 + k; 0 for anything else.
int LeagueIndex(int teamIndex, int slot)
{
    if (teamIndex >= 0 && teamIndex < kMaxTeams && slot >= 1 && slot <= kRosterPlaces)
        return teamIndex * kRosterPlaces + slot;
    if (teamIndex == kMaxTeams && slot >= 1 && slot <= kStoredFreeAgents)
        return kLastRostered + slot;
    // 0 can stand for "no entry" because the valid results start at 1.
    return 0;
}

}  // namespace

void OpenPlayerReport(fw::Wnd* parent, CKorDoc& doc, const CPlayer& player, int teamIndex, int slot,
                      std::initializer_list<int> removals, const std::string& caption, ReportReader reader)
{
    // A local is enough here: the second overload runs the sheet modally, so the callback's
    // references to it and to doc last as long as the sheet.
    PlayerReportLeague league;
    league.dataFolder = doc.m_strDataFolder;
    league.leagueName = doc.GetLeagueName();
    league.league = &doc.m_League;
    // A free agent is seen by the scout of the first team the user runs.
    doc.FindFirstHumanTeam();
    league.fallbackScoutTeam = doc.m_nFirstHumanTeam;
    league.reader = reader;
    // The saved count reaches the open league, so that its next save keeps it.
    league.onInjurySaved = [&doc](int index, int games) {
        doc.m_League.players[index].injuryGames = games;
        doc.MarkRostersEdited();
    };
    OpenPlayerReport(parent, league, player, teamIndex, slot, removals, caption);
}

void OpenPlayerReport(fw::Wnd* parent, const PlayerReportLeague& league, const CPlayer& player, int teamIndex, int slot,
                      std::initializer_list<int> removals, const std::string& caption)
{
    auto sheet = std::make_unique<CPropSheet>(caption, parent, 0);
    // Pages go before any is filled; the HasPage tests below then skip the removed ones along with
    // their file reads.
    for (int index : removals)
        sheet->RemovePage(index);
    sheet->SetNoApplyButton();
    auto path = [&league](const char* extension) {
        return LeagueFilePath(league.dataFolder, league.leagueName, extension);
    };

    try {
        if (sheet->HasPage(sheet->m_pageRatings)) {
            // A free agent's team index equals kMaxTeams, so he fails this test and gets the
            // fallback team.
            const int scoutTeam = teamIndex >= 0 && teamIndex < kMaxTeams ? teamIndex : league.fallbackScoutTeam;
            CScoutDlg& ratings = sheet->m_pageRatings;
            if (league.scout) {
                ratings.m_scout = *league.scout;
            } else {
                const bool coach = league.reader == ReportReader::Coach;
                // Team index 4 reads entry 104 for a scout and 204 for a coach.
                ratings.LoadScout(path(".fro"), (coach ? 200 : 100) + scoutTeam);
                ratings.m_nStaffKind = coach ? 2 : 1;
            }
            ratings.m_player = player;
            ratings.m_pLeague = league.league;
        }
        if (sheet->HasPage(sheet->m_pageStats)) {
            CPropStats& stats = sheet->m_pageStats;
            stats.m_player = player;
            const int index = LeagueIndex(teamIndex, slot);
            // A player without a place in the league array, or a caller without a callback, leaves
            // the page with no stats file and no way to save an injury.
            if (index > 0 && league.onInjurySaved) {
                stats.m_strStatsFile = path(".sta");
                stats.m_nStatsLine = SeasonStatsLine(teamIndex, slot);
                stats.m_onInjurySaved = [onSaved = league.onInjurySaved, index](int games) { onSaved(index, games); };
            }
        }
        if (sheet->HasPage(sheet->m_pageYears)) {
            CPage& years = sheet->m_pageYears;
            years.m_player = player;
            years.m_strFolder = league.dataFolder;
            years.m_strLeague = league.leagueName;
        }
    } catch (const CFileException& e) {
        ReportFileError(e);
        // Leaves before DoModal, so a report with only some of its pages filled never appears.
        return;
    }
    if (sheet->HasPage(sheet->m_pageContract))
        sheet->m_pageContract.m_player = player;
    sheet->DoModal();
}
