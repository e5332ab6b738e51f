/*
 * Lists one team's games from a binary game log and opens the two viewers that show them.
 * RunViewer hands a dialog the team names, the log's path and the year of its last game. In the
 * picker, SetUp has to come before Fill: Fill takes the team from the combo that SetUp loads, and
 * FullName looks cut names up in the table that SetUp stores. Each row carries its game's number
 * in the log as item data, and GameOfRow gives it back.
 */
#include "reports/SavedGameList.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "files/ScheduleFile.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "reports/PlayByPlayLogDlg.h"
#include "reports/SavedBoxScoresDlg.h"
#include "view/KorView.h"

#include <algorithm>

namespace {
// These index kColumns in SetUp as well as the cells, so the two must keep the same order.
enum Column { kDate, kVisitor, kVisitorPoints, kHome, kHomePoints, kResult };
}  // namespace

std::string SavedGameDate(int month, int day)
{
    // A playoff game is kept under its row of the bracket, not a day of the calendar.
    if (month == kScheduleMonths)
        return Format("r%d g%d", day / kPlayoffGames + 1, day % kPlayoffGames + 1);
    // Index 2 gives 12 and stays; index 5 gives 15 and wraps to 3.
    int number = month + 10;
    if (number > 12)
        number -= 12;
    return Format("%d/%d", number, day + 1);
}

std::vector<CSavedGameRow> ReadSavedGames(const std::string& path, int stride, const std::string& team,
                                          int newestSeason)
{
    std::vector<CSavedGameRow> rows;
    CFileStream file(path, CFileStream::ModeRead);
    const int count = std::min(ReadGameLogCount(file, stride), kMaxSavedGames);
    // A long name is kept cut to its field.
    const std::string kept = GameLogTeamName(team);
    int seasonsBefore = 0;  // of each game: how many seasons the log holds before its own
    int previousMonth = -1;
    std::vector<int> seasonOfRow;
    for (int k = 1; k <= count; ++k) {
        // Game 1 lies right at kGameLogFirstRecord, hence k - 1. The cast makes the product
        // 64-bit, so a large stride cannot overflow an int.
        file.Seek(kGameLogFirstRecord + static_cast<int64_t>(k - 1) * stride);
        const CGameLogHeader h = DecodeGameLogHeader(file.Read(kGameLogHeaderSize));
        // This has to come before the team filter below, because other teams' games mark the turn
        // of a season too. Months 2, 5, 0 count one turn, at the 0; an equal month counts none.
        if (h.month < previousMonth)
            ++seasonsBefore;
        previousMonth = h.month;
        if (h.visitor != kept && h.home != kept)
            continue;
        CSavedGameRow row;
        row.game = k;
        row.header = h;
        row.loss = h.visitor == kept ? h.visitorPoints < h.homePoints : h.homePoints < h.visitorPoints;
        rows.push_back(row);
        seasonOfRow.push_back(seasonsBefore);
    }
    // The years need a second pass, since the number of turns is known only after the whole log is
    // read. With newestSeason 2027 and three turns in all, a game that had one turn before it is
    // of 2027 - (3 - 1) = 2025.
    if (newestSeason > 0)
        for (size_t r = 0; r < rows.size(); ++r)
            rows[r].season = newestSeason - (seasonsBefore - seasonOfRow[r]);
    return rows;
}

void CSavedGamePicker::SetUp(const std::string (&teams)[kTeamTableSize], int firstTeam)
{
    m_listGames.SetReportLook(m_font);
    // Wide enough for "2027 10/31", "2027 r4 g7", three-digit scores and "loss" in the list font.
    static const fw::ColumnSpec kColumns[] = {{"date", 64}, {"visitor", 90}, {"pts", 32},
                                              {"home", 90}, {"pts", 32},     {"w-l", 34}};
    m_listGames.SetColumns(kColumns);
    // The team columns keep room for every name of the league, whichever team's games show.
    std::vector<std::string> names;
    for (int t = 0; t < kMaxTeams; ++t)
        if (!teams[t].empty())
            names.push_back(teams[t]);
    m_listGames.KeepRoomFor(kVisitor, names);
    m_listGames.KeepRoomFor(kHome, names);
    m_listGames.GiveWay(kVisitor);
    m_listGames.GiveWay(kHome);
    m_listGames.FitColumns();

    m_strTeams.assign(std::begin(teams), std::end(teams));
    m_comboTeam.ResetContent();
    int chosen = 0;
    for (int t = 0; t < kMaxTeams; ++t) {
        if (teams[t].empty())
            continue;
        const int entry = m_comboTeam.AddString(teams[t]);
        // Teams without a name are skipped, so an entry's number can differ from its team index;
        // the index is kept as item data.
        m_comboTeam.SetItemData(entry, t);
        if (t == firstTeam)
            chosen = entry;
    }
    // With no named team nothing is selected: ChosenTeam then returns an empty name and Fill stops
    // after clearing the list.
    m_comboTeam.SetCurSel(m_comboTeam.GetCount() > 0 ? chosen : -1);
}

std::string CSavedGamePicker::ChosenTeam() const
{
    const int sel = m_comboTeam.GetCurSel();
    return sel >= 0 ? m_comboTeam.GetLBText(sel) : std::string();
}

void CSavedGamePicker::Fill(const std::string& path, int stride)
{
    m_listGames.DeleteAllItems();
    const std::string team = ChosenTeam();
    if (team.empty())
        return;
    std::vector<CSavedGameRow> rows;
    try {
        // rows is assigned only when the whole read succeeds. An exception halfway leaves it
        // empty, so part of a log is never listed.
        rows = ReadSavedGames(path, stride, team, m_nNewestSeason);
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    for (const CSavedGameRow& row : rows) {
        const CGameLogHeader& h = row.header;
        const std::string date = SavedGameDate(h.month, h.day);
        const int item = m_listGames.InsertItem(m_listGames.GetItemCount(),
                                                row.season > 0 ? Format("%d %s", row.season, date.c_str()) : date);
        m_listGames.SetItemText(item, kVisitor, FullName(h.visitor));
        m_listGames.SetItemText(item, kVisitorPoints, Format("%d", h.visitorPoints));
        m_listGames.SetItemText(item, kHome, FullName(h.home));
        m_listGames.SetItemText(item, kHomePoints, Format("%d", h.homePoints));
        m_listGames.SetItemText(item, kResult, row.loss ? "loss" : "win");
        // Other teams' games are left out of the list, so row 0 may well be game 4 of the log.
        m_listGames.SetItemData(item, row.game);
    }
    m_listGames.FitColumns();
    // Rows stand in file order, so the last one is the latest logged. An empty list gives -1 and
    // nothing is selected.
    const int last = m_listGames.GetItemCount() - 1;
    if (last >= 0) {
        m_listGames.SetItemState(last, fw::LVIS_SELECTED | fw::LVIS_FOCUSED, fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        m_listGames.EnsureVisible(last);
    }
}

int CSavedGamePicker::ShownRow() const
{
    if (m_listGames.GetItemCount() == 0)
        return -1;
    // A negative mark, with rows present, falls back to row 0.
    return std::max(m_listGames.GetSelectionMark(), 0);
}

// Row -1, which ShownRow returns for an empty list, gives 0; that is no game's number, as they
// start at 1.
int CSavedGamePicker::GameOfRow(int row) const { return row >= 0 ? int(m_listGames.GetItemData(row)) : 0; }

bool CSavedGamePicker::ChosenTeamVisits(int row) const
{
    // The cell holds the name as FullName returned it, not as the log keeps it, so both sides are
    // cut the same way before they are compared.
    return GameLogTeamName(m_listGames.GetItemText(row, kVisitor)) == GameLogTeamName(ChosenTeam());
}

std::string CSavedGamePicker::FullName(const std::string& kept) const { return KeptTeamShown(kept, m_strTeams); }

std::string CSavedGamePicker::Title(int row) const
{
    std::string title;
    for (int column : {kDate, kVisitor, kVisitorPoints, kHome, kHomePoints}) {
        if (column != kDate)
            title += ' ';
        title += m_listGames.GetItemText(row, column);
    }
    return title;
}

// Decides whether the log's last game belongs to the open season by checking its date against what
// that season has already played. An empty or unreadable log gives the current year.
int NewestLoggedSeason(const CKorDoc& doc, const std::string& path, int stride)
{
    // From the rookie draft on (which moves the year) every logged game is of a season before.
    if (doc.m_stage >= OffseasonStage::DraftHeld)
        return doc.m_nSeasonYear - 1;
    CGameLogHeader last;
    try {
        CFileStream file(path, CFileStream::ModeRead);
        // The same limit as in ReadSavedGames, so both mean the same last game; otherwise the
        // years would be counted back from the wrong one.
        const int count = std::min(ReadGameLogCount(file, stride), kMaxSavedGames);
        if (count == 0)
            return doc.m_nSeasonYear;
        file.Seek(kGameLogFirstRecord + static_cast<int64_t>(count - 1) * stride);
        last = DecodeGameLogHeader(file.Read(kGameLogHeaderSize));
    } catch (const CFileException&) {
        return doc.m_nSeasonYear;  // the viewer reports the log it cannot read
    }
    // Only the games of teams whose logs are kept are there: a result elsewhere in the season
    // does not make the log's last game one of it, a result on its own date does.
    bool thisSeason = false;
    // A playoff record has no calendar date to look up, so the league's state decides. For other
    // games the range tests keep the month and day read from the file inside m_nResults; a date
    // outside it counts as last season's.
    if (last.month == kScheduleMonths)
        thisSeason =
            doc.m_gameType == GameType::Playoffs || CFileStream::LengthOf(doc.LeaguePath(".sch")) > kPlayoffFlagOffset;
    else if (last.month >= 0 && last.month < kScheduleMonths && last.day >= 0 && last.day < CKorDoc::kDays)
        for (int result : doc.m_nResults[last.month][last.day])
            thisSeason = thisSeason || result != 0;
    // In season year 2027, a last game on a date that has a nonzero result gives 2027, and one on
    // a date with only zeros gives 2026.
    return doc.m_nSeasonYear - (thisSeason ? 0 : 1);
}

namespace {
// Either viewer on the league's log with extension `ext`, the first user team chosen.
template <class Viewer>
void RunViewer(CKorDoc& doc, const char* ext, int stride)
{
    Viewer dlg;
    for (int t = 0; t < kMaxTeams; ++t)
        dlg.m_strTeams[t] = doc.m_strTeamNames[t];
    doc.FindFirstHumanTeam();
    dlg.m_nFirstTeam = doc.m_nFirstHumanTeam;
    dlg.m_strFile = doc.LeaguePath(ext);
    // Needs m_strFile from the line above, and has to be set before DoModal, as the rows take
    // their years from it.
    dlg.m_games.m_nNewestSeason = NewestLoggedSeason(doc, dlg.m_strFile, stride);
    dlg.DoModal();
}
}  // namespace

void CKorView::OnViewSavedBoxScores()
{
    // The extension and the stride belong together: with another log's stride the seeks would land
    // inside records instead of at their headers.
    if (CKorDoc* doc = GetDocument())
        RunViewer<CSavedBoxScoresDlg>(*doc, ".box", kBoxScoreStride);
}

void CKorView::OnViewSavedPlayByPlay()
{
    if (CKorDoc* doc = GetDocument())
        RunViewer<CPlayByPlayLogDlg>(*doc, ".pbp", kPlayByPlayStride);
}

const fw::HandlerTable& CKorView::SavedGameHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {ID_VIEW_SAVED_BOX_SCORES, fw::Command, &CKorView::OnViewSavedBoxScores},
        {ID_VIEW_SAVED_PLAY_BY_PLAYS, fw::Command, &CKorView::OnViewSavedPlayByPlay},
    };
    return kHandlers;
}
