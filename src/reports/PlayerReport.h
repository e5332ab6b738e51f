#pragma once
#include <functional>
#include <initializer_list>
#include <string>

class CKorDoc;
class CLeagueData;
class CPlayer;
class CStaffMember;
namespace fw {
class Wnd;
}

// The one way any list of players opens a player's report sheet: Player Ratings as his team's
// scout sees them, Season Stats, Year by Year Stats and Contract Information.

// The player's line in the season statistics file: 32 per team (team index from 0), roster
// slot from 1; free agent k of the pool is line 1024 + k.
int SeasonStatsLine(int teamIndex, int slot);

// Where entry `index` of the league's player array plays: team index and roster slot (team 32
// and slot k for free agent k); {-1, 0} for an entry that is neither.
struct RosterPlace {
    int team = -1;
    int slot = 0;
};
RosterPlace RosterPlaceOf(int index);

// The usual caption: position, name and, when given, " - " and the team.
std::string ReportCaption(const CPlayer& player, const std::string& teamName);

// Shows the report of `player` (team index from 0, 32 for the free-agent pool; roster slot from
// 1) modally over `parent`. `removals` are page indices removed in order (indices shift after
// each removal): {} all four pages, {0} without Player Ratings, {1} without Season Stats...
// Player Ratings shows him through the team's scout (a free agent, or a team index outside
// 0..31, through the scout of the first team the user runs). Season Stats lets his injury be
// saved only for a roster slot 1..15 (free agents 1..96); a slot of 0 shows it read only.
// `reader` Coach shows Player Ratings as the team's coach sees him instead (training camp).
enum class ReportReader { Scout, Coach };
void OpenPlayerReport(fw::Wnd* parent, CKorDoc& doc, const CPlayer& player, int teamIndex, int slot,
                      std::initializer_list<int> removals = {}, const std::string& caption = {},
                      ReportReader reader = ReportReader::Scout);

// The same for an opener that runs without the document (a computer manager's trade offer):
// what the sheet reads of the league. Without `onInjurySaved` the injury stays read only.
struct PlayerReportLeague {
    std::string dataFolder;
    std::string leagueName;
    const CLeagueData* league = nullptr;  // position averages and best rates
    int fallbackScoutTeam = 0;            // for a team index outside 0..31
    // Reports instead of the staff file's scout (an opener with staff of its own).
    const CStaffMember* scout = nullptr;
    ReportReader reader = ReportReader::Scout;  // whose reading, without `scout`
    // Told the league entry and the count of a saved injury.
    std::function<void(int index, int games)> onInjurySaved;
};
void OpenPlayerReport(fw::Wnd* parent, const PlayerReportLeague& league, const CPlayer& player, int teamIndex, int slot,
                      std::initializer_list<int> removals = {}, const std::string& caption = {});
