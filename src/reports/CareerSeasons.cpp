/*
 * Turns one player's career block and award history into the text that the career lists show.
 * ReadCareerSeasons fills an array of season records, SortCareerSeasons can reorder it in place,
 * and CareerSeasonRows formats it and adds a career row summed during the same pass. The column
 * number ties these steps together: the heading table, the totals, the sort keys and the
 * percentage helpers must agree on it. Award lines come from a separate fixed-width record and
 * don't touch the season array. The last functions only put finished text into list controls,
 * whose columns are set up before the first rows arrive.
 */
#include "reports/CareerSeasons.h"

#include "files/LeagueHeader.h"
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "game/GameLogs.h"
#include "offseason/CareerManager.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/LeaguePath.h"
#include "view/FullRowListCtrl.h"

#include <algorithm>
#include <optional>

namespace {

// An entry's position here is the column number that Total, Key and MadeAttempted test for, so a
// heading inserted in the middle shifts every number after it in those functions too.
const struct {
    const char* heading;
    int width;
} kColumns[] = {{"Year", 34}, {"Team", 45}, {"g", 31},   {"min", 31}, {"fgm", 31}, {"fga", 31}, {"fg%", 31},
                {"ftm", 31},  {"fta", 31},  {"ft%", 31}, {"3gm", 31}, {"3ga", 31}, {"3g%", 31}, {"orb", 25},
                {"reb", 31},  {"ast", 31},  {"stl", 25}, {"to", 25},  {"blk", 25}, {"pf", 25},  {"ppg", 31}};
constexpr int kColumnCount = int(std::size(kColumns));

// A player's award history in the contract file: the season of his first award, then one
// entry of fifteen one-character places per season.
constexpr long long kAwardRecord = 500;
constexpr long long kAwardFirstSeason = 2676;
// The four characters before the places hold the first season. With 21 entries of 15 places, a
// history takes 4 + 315 = 319 characters, which fits the 500 between one player's record and the
// next.
constexpr long long kAwardPlaces = 2680;
constexpr int kAwardSeasons = 21;
constexpr int kAwardColumns = 15;
constexpr int kShownAwardColumns = 14;

// A season row's counters in the base statistics: field goals are two-pointers and rebounds
// the defensive ones, as the career file keeps them.
int GoalsMade(const CPlayer& s) { return s.fieldGoalsMade + s.threesMade; }
int GoalsAttempted(const CPlayer& s) { return s.fieldGoalsAttempted + s.threesAttempted; }
int AllRebounds(const CPlayer& s) { return s.offensiveRebounds + s.rebounds; }
// A three is already counted as two points inside GoalsMade, so it adds only one more here. With 5
// two-pointers, 2 threes and 3 free throws: 2 * 7 + 2 + 3 = 19.
int Points(const CPlayer& s) { return 2 * GoalsMade(s) + s.threesMade + s.freeThrowsMade; }

// The total behind a per-game column, or the made/attempted pair of a percentage column.
int Total(const CPlayer& s, int column)
{
    switch (column) {
    case 3: return s.minutes;
    case 4: return GoalsMade(s);
    case 5: return GoalsAttempted(s);
    case 7: return s.freeThrowsMade;
    case 8: return s.freeThrowsAttempted;
    case 10: return s.threesMade;
    case 11: return s.threesAttempted;
    case 13: return s.offensiveRebounds;
    case 14: return AllRebounds(s);
    case 15: return s.assists;
    case 16: return s.steals;
    case 17: return s.turnovers;
    case 18: return s.blocks;
    case 19: return s.fouls;
    case 20: return Points(s);
    default: return 0;
    }
}

bool IsPercentColumn(int column) { return column == 6 || column == 9 || column == 12; }

// Any column other than 6 and 9 gets the three-point pair, so callers ask IsPercentColumn first.
std::pair<int, int> MadeAttempted(const CPlayer& s, int column)
{
    if (column == 6)
        return {GoalsMade(s), GoalsAttempted(s)};
    if (column == 9)
        return {s.freeThrowsMade, s.freeThrowsAttempted};
    return {s.threesMade, s.threesAttempted};
}

// The sort key of a numeric column; none for a percentage without attempts.
std::optional<double> Key(const CPlayer& s, int column)
{
    if (column == 0)
        return s.number;
    if (column == 2)
        return s.games;
    if (IsPercentColumn(column)) {
        const auto [made, attempted] = MadeAttempted(s, column);
        if (attempted == 0)
            return std::nullopt;
        return double(made) / attempted;
    }
    // Needs games above 0; SortCareerSeasons passes over empty seasons before asking for a key.
    // The total is divided as a double, so 7 rebounds in 2 games sort as 3.5 and not as 3.
    return double(Total(s, column)) / s.games;
}

void AddTotals(CPlayer& sum, const CPlayer& s)
{
    sum.games += s.games;
    // The list of member pointers names the counters that make up a career total. A counter that
    // Total or MadeAttempted comes to use has to be added here as well, or the career row would
    // leave it out.
    for (int CPlayer::*counter :
         {&CPlayer::minutes, &CPlayer::fieldGoalsMade, &CPlayer::fieldGoalsAttempted, &CPlayer::freeThrowsMade,
          &CPlayer::freeThrowsAttempted, &CPlayer::threesMade, &CPlayer::threesAttempted, &CPlayer::offensiveRebounds,
          &CPlayer::rebounds, &CPlayer::assists, &CPlayer::steals, &CPlayer::turnovers, &CPlayer::blocks,
          &CPlayer::fouls})
        sum.*counter += s.*counter;
}

// The career row has no single year or team, so it gets dashes and an empty cell there; its other
// cells are computed exactly like a season's. The games must not be 0, because the averages divide
// by them.
std::vector<std::string> Row(const CPlayer& s, bool career, std::span<const std::string> teams)
{
    std::vector<std::string> row{career ? "------" : Format("%d", s.number),
                                 career ? "" : KeptTeamShown(s.GetTeamName(), teams), Format("%d", s.games)};
    for (int column = 3; column < kColumnCount; ++column) {
        if (IsPercentColumn(column)) {
            const auto [made, attempted] = MadeAttempted(s, column);
            row.push_back(attempted == 0 ? std::string("-----") : Format("%.1f", 100.0 * made / attempted));
        } else {
            row.push_back(Format("%.1f", double(Total(s, column)) / s.games));
        }
    }
    return row;
}

// Only 0 to 5 are valid indexes; CareerAwardLines turns larger places into plain numbers before it
// would get here.
const char* PlaceText(int place)
{
    static const char* const kPlaces[] = {"", "1st", "2nd", "3rd", "4th", "5th"};
    return kPlaces[place];
}

}  // namespace

CareerDraft ReadCareerSeasons(CareerSeasons& seasons, const std::string& path, int id)
{
    // The array is reused from player to player, so it is emptied first and nothing of the
    // previous career can remain in an entry that the read doesn't fill.
    for (CPlayer& s : seasons)
        s = CPlayer();
    CareerDraft draft;
    CCareerManager::ReadCareerBlock(seasons, path, id, draft.round, draft.pick, draft.overall, draft.seasonsWithYear);
    for (int e = 0; e < kHistorySeasons; ++e)
        seasons[e].games = std::max(seasons[e].games, 0);  // a damaged field shows no season
    return draft;
}

std::vector<std::string> DraftSelectionLines(const CareerDraft& draft, int yearsPro)
{
    if (draft.round < 1)
        return {};
    return {"Draft Selection", Format("Round: %d", draft.round), Format("Pick: %d", draft.pick),
            Format("Overall: %d", draft.overall), Format("Years Pro: %d", yearsPro)};
}

std::vector<std::vector<std::string>> CareerSeasonRows(const CareerSeasons& seasons, std::span<const std::string> teams)
{
    std::vector<std::vector<std::string>> rows;
    CPlayer career;
    career.games = 0;
    // The pass runs one step beyond the seasons: at kCareerEntry it shows the sum gathered so far
    // instead of the array's own entry, which is never read for its figures. The career row
    // therefore stays last however the seasons are sorted.
    for (int e = 0; e <= kCareerEntry; ++e) {
        const CPlayer& s = seasons[e];
        if (e < kCareerEntry) {
            if (s.games == 0)
                continue;
            AddTotals(career, s);
        }
        // A season that gets this far has just added its games to the sum, so this test matters
        // for the career row: without any games it is dropped and the result stays empty.
        if (career.games == 0)
            continue;
        rows.push_back(Row(e < kCareerEntry ? s : career, e == kCareerEntry, teams));
    }
    return rows;
}

void SortCareerSeasons(CareerSeasons& seasons, int column)
{
    if (column < 0 || column >= kColumnCount)
        return;
    // Both loops run over the full range, so the tests look reversed: exchanging when the entry at
    // i is smaller than the one at j gives ascending order. Years 3, 1, 2 become 1, 3, 2 in the
    // second pass and 1, 2, 3 in the third.
    for (int i = 0; i < kHistorySeasons; ++i)
        for (int j = 0; j < kHistorySeasons; ++j) {
            CPlayer& a = seasons[i];
            CPlayer& b = seasons[j];
            // Passing over a pair with an empty season keeps that season in its place and also
            // keeps Key from dividing by zero games.
            if (a.games == 0 || b.games == 0)
                continue;
            bool exchange = false;
            if (column == 1) {
                exchange = a.GetTeamName() < b.GetTeamName();  // byte by byte, unsigned
            } else {
                const std::optional<double> ka = Key(a, column), kb = Key(b, column);
                if (!ka || !kb)
                    continue;
                exchange = column == 0 ? *ka < *kb : *ka > *kb;
            }
            if (exchange)
                std::swap(a, b);
        }
}

std::vector<std::string> CareerAwardLines(const std::string& salaryPath, int id)
{
    static const char* const kLines[kShownAwardColumns] = {"%d most valuable player (%s)",
                                                           "%d defensive player of the year  (%s)",
                                                           "%d rookie of the year (%s)",
                                                           "%d scoring (%s)",
                                                           "%d rebounds (%s)",
                                                           "%d assists (%s)",
                                                           "%d steals (%s)",
                                                           "%d blocks (%s)",
                                                           "%d championship",
                                                           "%d playoff mvp",
                                                           "%d 6th man (%s)",
                                                           "%d all league %s team",
                                                           "%d all defense %s team",
                                                           "%d all rookie %s team"};
    if (id <= 0)
        return {};
    std::string record;
    {
        CFileStream file(salaryPath, CFileStream::ModeRead);
        // For id 3 the history starts at 500 * 3 + 2676 = 4176 and its places at 4180. A file that
        // ends at or before the start leaves the record empty.
        const long long at = kAwardRecord * id + kAwardFirstSeason;
        if (file.Length() > at) {
            file.Seek(at);
            record = file.Read(size_t(kAwardPlaces - kAwardFirstSeason + kAwardSeasons * kAwardColumns));
        }
    }
    const int first = IntAt(record, 0, 4);
    std::vector<std::string> lines;
    for (int k = 0; k < kAwardSeasons; ++k)
        for (int c = 0; c < kShownAwardColumns; ++c) {
            // Entry k belongs to the year first + k. With a first season of 1998, k = 2 and c = 8
            // read the character at 4 + 30 + 8 = 42, which gives "2000 championship". The
            // fifteenth place of each entry is stepped over.
            const int place = IntAt(record, size_t(kAwardPlaces - kAwardFirstSeason + kAwardColumns * k + c), 1);
            if (place <= 0)
                continue;
            // The writers store places 1..5; any other figure is shown as it stands.
            const std::string text = place <= 5 ? PlaceText(place) : Format("%d", place);
            // Every line has the year; most have the place too.
            std::string line = kLines[c];
            line.replace(line.find("%d"), 2, std::to_string(first + k));
            // Championship and playoff mvp lines have no "%s", so for them the place only decides
            // whether the line appears.
            if (const size_t at = line.find("%s"); at != std::string::npos)
                line.replace(at, 2, text);
            lines.push_back(line);
        }
    return lines;
}

std::vector<std::string> LeagueTeamNames(const std::string& folder, const std::string& league)
{
    std::vector<std::string> names;
    CLeagueHeader header;
    // Both a refused header and a file exception end in an empty list, so callers need no handling
    // of their own for a missing header.
    try {
        if (!ReadLeagueHeaderFile(LeagueFilePath(folder, league, ".lge"), header))
            return names;
    } catch (const CFileException&) {
        return names;
    }
    // The count comes from the file, so the second bound keeps the index within the header's team
    // table.
    for (int t = 0; t < header.teamCount && t < kMaxTeams; ++t)
        names.push_back(header.teams[t].name);
    return names;
}

void InitCareerColumns(CFullRowListCtrl& list, fw::Font& font, int teamWidth)
{
    list.SetReportLook(font);
    for (int c = 0; c < kColumnCount; ++c)
        list.InsertColumn(c, kColumns[c].heading, fw::LVCFMT_LEFT, c == 1 ? teamWidth : kColumns[c].width);
    list.GiveWay(1);
}

void ShowCareerRows(CFullRowListCtrl& list, const CareerSeasons& seasons, std::span<const std::string> teams)
{
    list.SetRows(CareerSeasonRows(seasons, teams));
    // The last row is the career row whenever there are rows; with an empty list the index is -1
    // and nothing is selected.
    const int last = list.GetItemCount() - 1;
    if (last >= 0) {
        list.SetItemState(last, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        list.EnsureVisible(last);
    }
}

void SelectFirstCareerRow(CFullRowListCtrl& list)
{
    if (list.GetItemCount() == 0)
        return;
    // As in a Win32 list view, index -1 addresses every row. This clears the selection that
    // ShowCareerRows left on the last row before the first one is chosen.
    list.SetItemState(-1, 0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
    list.SetItemState(0, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
    list.EnsureVisible(0);
}

void ShowDraftLines(fw::ListBox& list, const std::vector<std::string>& lines)
{
    list.ResetContent();
    list.ShowWindow(lines.empty() ? fw::SW_HIDE : fw::SW_SHOW);
    for (const std::string& line : lines)
        list.AddString(line);
}

void ShowAwardLines(fw::ListBox& list, const std::vector<std::string>& lines)
{
    list.ResetContent();
    if (lines.empty()) {
        list.AddString("no awards");
        return;
    }
    for (const std::string& line : lines)
        list.AddString(line);
    list.SetCurSel(list.GetCount() - 1);
}
