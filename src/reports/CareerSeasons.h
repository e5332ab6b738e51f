#pragma once
#include "model/LeagueLimits.h"
#include "model/Player.h"

#include <span>
#include <string>
#include <vector>

class CFullRowListCtrl;
namespace fw {
class Font;
class ListBox;
}  // namespace fw

// A player's career as the Year by Year Stats page and the Player Career Stats dialog show it:
// the season rows of his career block with a career row, sortable by any column, his draft
// selection and his awards from the contract file's award history.

// Entries 0..23 the career block's season rows (a season's year in `number`); entry 24 the
// career row, never loaded.
constexpr int kCareerEntry = kHistorySeasons;
using CareerSeasons = CPlayer[kHistorySeasons + 1];

struct CareerDraft {
    int round = 0;
    int pick = 0;
    int overall = 0;
    int seasonsWithYear = 0;  // rows whose year is above 0
};

// Player `id`'s block of the career file at `path` into `seasons`, every entry cleared first.
CareerDraft ReadCareerSeasons(CareerSeasons& seasons, const std::string& path, int id);

// "Draft Selection", round, pick, overall and Years Pro; none when he was not drafted.
std::vector<std::string> DraftSelectionLines(const CareerDraft& draft, int yearsPro);

// A row for every season with games, then the career row; none at all without games. A
// season's team, kept cut to 16 characters, shows as the name of the team of `teams` kept so
// (KeptTeamShown).
std::vector<std::vector<std::string>> CareerSeasonRows(const CareerSeasons& seasons,
                                                       std::span<const std::string> teams = {});
// The names of the teams of league `league` in `folder`, from its header; none when it can't
// be read.
std::vector<std::string> LeagueTeamNames(const std::string& folder, const std::string& league);

// Orders entries 0..23 as a click on heading `column` does: Year and Team ascending, every
// other column descending. Seasons without games, and in a percentage column seasons without
// attempts, keep their places.
void SortCareerSeasons(CareerSeasons& seasons, int column);

// Player `id`'s award lines from the contract file at `salaryPath`, season by season.
std::vector<std::string> CareerAwardLines(const std::string& salaryPath, int id);

// The season list's 21 columns in the report's colours and `font`; the team column gives way.
void InitCareerColumns(CFullRowListCtrl& list, fw::Font& font, int teamWidth);
// The rows of `seasons`, the last one selected; the teams named as CareerSeasonRows does.
void ShowCareerRows(CFullRowListCtrl& list, const CareerSeasons& seasons, std::span<const std::string> teams);
// A sorted order shows from its first row.
void SelectFirstCareerRow(CFullRowListCtrl& list);
// The draft lines; the list hidden when there are none.
void ShowDraftLines(fw::ListBox& list, const std::vector<std::string>& lines);
// The award lines with the last selected, or "no awards".
void ShowAwardLines(fw::ListBox& list, const std::vector<std::string>& lines);
