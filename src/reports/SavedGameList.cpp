#include "reports/SavedGameList.h"

#include "app/Resource.h"
#include "doc/KorDoc.h"
#include "platform/FileStream.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "reports/PlayByPlayLogDlg.h"
#include "reports/SavedBoxScoresDlg.h"
#include "view/KorView.h"

#include <algorithm>

namespace {
enum Column { kDate, kVisitor, kVisitorPoints, kHome, kHomePoints, kResult };
}  // namespace

std::string SavedGameDate(int month, int day)
{
    int number = month + 10;
    if (number > 12)
        number -= 12;
    return Format("%d/%d", number, day + 1);
}

std::vector<CSavedGameRow> ReadSavedGames(const std::string& path, int stride, const std::string& team)
{
    std::vector<CSavedGameRow> rows;
    CFileStream file(path, CFileStream::ModeRead);
    const int count = std::min(ReadGameLogCount(file, stride), kMaxSavedGames);
    // A long name is kept cut to its field.
    const std::string kept = GameLogTeamName(team);
    for (int k = 1; k <= count; ++k) {
        file.Seek(kGameLogFirstRecord + static_cast<int64_t>(k - 1) * stride);
        const CGameLogHeader h = DecodeGameLogHeader(file.Read(kGameLogHeaderSize));
        if (h.visitor != kept && h.home != kept)
            continue;
        CSavedGameRow row;
        row.game = k;
        row.header = h;
        row.loss = h.visitor == kept ? h.visitorPoints < h.homePoints : h.homePoints < h.visitorPoints;
        rows.push_back(row);
    }
    return rows;
}

void CSavedGamePicker::SetUp(const std::string (&teams)[kTeamTableSize], int firstTeam)
{
    m_listGames.SetReportLook(m_font);
    // Wide enough for "10/31", three-digit scores and "loss" in the list font.
    static const fw::ColumnSpec kColumns[] = {{"date", 38}, {"visitor", 90}, {"pts", 32},
                                              {"home", 90}, {"pts", 32},     {"w-l", 34}};
    m_listGames.SetColumns(kColumns);
    // The team columns keep room for every name of the league, whichever team's games show.
    std::vector<std::string> names;
    for (int t = 0; t < kMaxTeams; ++t)
        if (!teams[t].empty())
            names.push_back(teams[t]);
    m_listGames.KeepRoomFor(kVisitor, names);
    m_listGames.KeepRoomFor(kHome, names);
    m_listGames.FitColumns();

    m_comboTeam.ResetContent();
    int chosen = 0;
    for (int t = 0; t < kMaxTeams; ++t) {
        if (teams[t].empty())
            continue;
        const int entry = m_comboTeam.AddString(teams[t]);
        m_comboTeam.SetItemData(entry, t);
        if (t == firstTeam)
            chosen = entry;
    }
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
        rows = ReadSavedGames(path, stride, team);
    } catch (const CFileException& error) {
        ReportFileError(error);
    }
    for (const CSavedGameRow& row : rows) {
        const CGameLogHeader& h = row.header;
        const int item = m_listGames.InsertItem(m_listGames.GetItemCount(), SavedGameDate(h.month, h.day));
        m_listGames.SetItemText(item, kVisitor, h.visitor);
        m_listGames.SetItemText(item, kVisitorPoints, Format("%d", h.visitorPoints));
        m_listGames.SetItemText(item, kHome, h.home);
        m_listGames.SetItemText(item, kHomePoints, Format("%d", h.homePoints));
        m_listGames.SetItemText(item, kResult, row.loss ? "loss" : "win");
        m_listGames.SetItemData(item, row.game);
    }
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
    return std::max(m_listGames.GetSelectionMark(), 0);
}

int CSavedGamePicker::GameOfRow(int row) const { return row >= 0 ? int(m_listGames.GetItemData(row)) : 0; }

bool CSavedGamePicker::ChosenTeamVisits(int row) const
{
    return m_listGames.GetItemText(row, kVisitor) == GameLogTeamName(ChosenTeam());
}

std::string CSavedGamePicker::Title(int row) const
{
    std::string title;
    for (int column : {kDate, kVisitor, kVisitorPoints, kHome, kHomePoints})
        title += (column == kDate ? "" : " ") + m_listGames.GetItemText(row, column);
    return title;
}

namespace {
// Either viewer on the league's log with extension `ext`, the first user team chosen.
template <class Viewer>
void RunViewer(CKorDoc& doc, const char* ext)
{
    Viewer dlg;
    for (int t = 0; t < kMaxTeams; ++t)
        dlg.m_strTeams[t] = doc.m_strTeamNames[t];
    doc.FindFirstHumanTeam();
    dlg.m_nFirstTeam = doc.m_nFirstHumanTeam;
    dlg.m_strFile = doc.LeaguePath(ext);
    dlg.DoModal();
}
}  // namespace

void CKorView::OnViewSavedBoxScores()
{
    if (CKorDoc* doc = GetDocument())
        RunViewer<CSavedBoxScoresDlg>(*doc, ".box");
}

void CKorView::OnViewSavedPlayByPlay()
{
    if (CKorDoc* doc = GetDocument())
        RunViewer<CPlayByPlayLogDlg>(*doc, ".pbp");
}

const fw::HandlerTable& CKorView::SavedGameHandlers()
{
    static const fw::Handlers<CKorView> kHandlers{
        {ID_VIEW_SAVED_BOX_SCORES, fw::Command, &CKorView::OnViewSavedBoxScores},
        {ID_VIEW_SAVED_PLAY_BY_PLAYS, fw::Command, &CKorView::OnViewSavedPlayByPlay},
    };
    return kHandlers;
}
