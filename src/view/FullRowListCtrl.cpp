/*
 * Draws a report list row by row itself and sizes its columns to their contents. SetRows fills the
 * list and has FitColumns measure it; columns registered with GiveWay are narrowed when the total
 * is too wide, DrawItem then shortens their text through ShownCell, and CellTip supplies the full
 * text. GiveWay and KeepRoomFor only record their settings, so they belong before SetRows or
 * FitColumns. Measuring, drawing and tips share one font and one cell margin, which keeps them in
 * agreement about what fits.
 */
#include "view/FullRowListCtrl.h"

#include "framework/DC.h"

#include <algorithm>

namespace {

// A space each side of a cell's text, measured as two spaces: a lone space's fraction of a pixel
// would round up on both sides.
int CellMargin(const fw::DC& dc) { return std::max(2, dc.GetTextExtent("  ").cx); }

// The bytes of a name's closing note in brackets (a record, with any mark after it) and the blank
// before it: a name that gives way keeps its note in view. 0 without one.
size_t NoteLength(const std::string& text)
{
    // "Name (12-5)*" gives 8, the length of " (12-5)*". A text that starts with the note has no
    // name to shorten and gives 0.
    const size_t open = text.rfind(" (");
    if (open == 0 || open == std::string::npos)
        return 0;
    const size_t close = text.find(')', open);
    // A blank or another bracket after the closing one means the note does not end the text, so it
    // is not protected.
    if (close == std::string::npos || text.find_first_of(" (", close) != std::string::npos)
        return 0;
    return text.size() - open;
}

}  // namespace

CFullRowListCtrl::CFullRowListCtrl() = default;

CFullRowListCtrl::~CFullRowListCtrl() = default;

void CFullRowListCtrl::SetRows(const std::vector<std::vector<std::string>>& rows)
{
    DeleteAllItems();
    for (int r = 0; r < int(rows.size()); ++r) {
        const std::vector<std::string>& row = rows[size_t(r)];
        // An empty row is still inserted, so list rows and the caller's rows keep the same
        // numbers.
        InsertItem(r, row.empty() ? std::string() : row[0]);
        for (int c = 1; c < int(row.size()); ++c)
            SetItemText(r, c, row[size_t(c)]);
    }
    FitColumns();
}

void CFullRowListCtrl::FitColumns()
{
    // From now on OnRowsAreaResized may fit the columns again when the area changes.
    m_bFitsColumns = true;
    fw::DC dc;
    dc.SelectObject(GetFont());
    const int margin = CellMargin(dc);
    std::vector<int> widths(static_cast<size_t>(GetColumnCount()));
    int total = 0;
    for (int c = 0; c < GetColumnCount(); ++c) {
        int width = dc.GetTextExtent(GetColumn(c).text).cx + kHeadingMargin;
        for (int r = 0; r < GetItemCount(); ++r)
            width = std::max(width, dc.GetTextExtent(GetItemText(r, c)).cx + margin);
        // The room list reaches only as far as the highest column registered, so it can be shorter
        // than the column count.
        if (c < int(m_roomFor.size()))
            for (const std::string& text : m_roomFor[size_t(c)])
                width = std::max(width, dc.GetTextExtent(text).cx + margin);
        widths[size_t(c)] = width;
        total += width;
    }
    // Names give way to figures: the widest giving column narrows first (columns as wide narrow
    // together), none below its heading.
    std::vector<int> least(widths.size());
    for (int c : m_givingWay)
        if (c < GetColumnCount())
            least[size_t(c)] = dc.GetTextExtent(GetColumn(c).text).cx + kHeadingMargin;
    int excess = total - GetClientRect().Width();
    // With widths 100 and 80, headings of 40 and 30 pixels too many, the first column drops by 20
    // to 80, then both lose single pixels in turn and end at 75. Each pass cuts at least one
    // pixel, so the loop ends.
    while (excess > 0) {
        int widest = -1;
        for (int c : m_givingWay)
            if (c < GetColumnCount() && widths[size_t(c)] > least[size_t(c)] &&
                (widest < 0 || widths[size_t(c)] > widths[size_t(widest)]))
                widest = c;
        // Every giving column is down to its heading: the rest of the excess stays and the columns
        // are wider than the list.
        if (widest < 0)
            break;
        // The width to stop at: the next narrower giving column, but not below this column's own
        // heading.
        int next = least[size_t(widest)];
        bool tied = false;
        for (int c : m_givingWay) {
            if (c == widest || c >= GetColumnCount() || widths[size_t(c)] <= least[size_t(c)])
                continue;
            if (widths[size_t(c)] == widths[size_t(widest)])
                tied = true;
            else
                next = std::max(next, widths[size_t(c)]);
        }
        const int cut = tied ? 1 : std::min(excess, widths[size_t(widest)] - next);
        widths[size_t(widest)] -= cut;
        excess -= cut;
    }
    for (int c = 0; c < GetColumnCount(); ++c)
        if (widths[size_t(c)] != GetColumnWidth(c))
            SetColumnWidth(c, widths[size_t(c)]);
}

std::string CFullRowListCtrl::ShownCell(const fw::DC& dc, int item, int column, int room) const
{
    const std::string text = GetItemText(item, column);
    // Other columns return their text whole, and DrawText puts an ellipsis on what does not fit.
    return ColumnGivesWay(column) ? dc.GiveWay(text, room, NoteLength(text)) : text;
}

void CFullRowListCtrl::GiveWay(int column)
{
    // Registering a column twice has no effect. One beyond the present columns is kept, and
    // FitColumns passes over it until it exists.
    if (column >= 0 && !ColumnGivesWay(column))
        m_givingWay.push_back(column);
}

bool CFullRowListCtrl::ColumnGivesWay(int column) const
{
    return std::find(m_givingWay.begin(), m_givingWay.end(), column) != m_givingWay.end();
}

std::string CFullRowListCtrl::CellTip(int item, int column) const
{
    if (!ColumnGivesWay(column) || item < 0 || item >= GetItemCount())
        return {};
    fw::DC dc;
    dc.SelectObject(GetFont());
    const std::string text = GetItemText(item, column);
    // The same sum that FitColumns uses for a cell, so a column at its full measured width gives
    // no tip.
    return dc.GetTextExtent(text).cx + CellMargin(dc) > GetColumnWidth(column) ? text : std::string();
}

void CFullRowListCtrl::OnRowsAreaResized()
{
    // Columns set by hand keep their widths.
    if (m_bFitsColumns && !m_givingWay.empty())
        FitColumns();
}

fw::FontSpec CFullRowListCtrl::RowFont() const
{
    return GetFont() && GetFont()->IsCreated() ? GetFont()->Description() : fw::DC::DefaultFont();
}

void CFullRowListCtrl::KeepRoomFor(int column, std::vector<std::string> texts)
{
    if (column < 0)
        return;
    // Grows the list on demand; a second call for the same column replaces its earlier texts.
    if (int(m_roomFor.size()) <= column)
        m_roomFor.resize(size_t(column) + 1);
    m_roomFor[size_t(column)] = std::move(texts);
}

void CFullRowListCtrl::SetReportLook(fw::Font& font)
{
    // The caller owns the font and must keep it alive as long as the list uses it, since the list
    // is given only its address.
    font.Create("Arial", 12, 100);
    SetFont(&font);
    SetBkColor(kEvenRow);
    SetTextBkColor(kEvenRow);
    SetTextColor(fw::kBlack);
    SetExtendedStyle(fw::LVS_EX_GRIDLINES | fw::LVS_EX_FULLROWSELECT);
}

bool CFullRowListCtrl::PreCreateWindow(uint32_t& style)
{
    // Without this style a selected row loses its highlight when the focus leaves the list, which
    // is why RepaintFocusRows visits the selected rows.
    style &= ~uint32_t(fw::kShowSelAlways);
    style |= fw::kOwnerDraw;
    return fw::ListCtrl::PreCreateWindow(style);
}

void CFullRowListCtrl::DrawItem(fw::DC& dc, const fw::DrawRowInfo& info)
{
    const int item = info.item;
    // Paired with the RestoreDC at the end, so clipping and colours set for one row do not reach
    // the next.
    dc.SaveDC();

    const unsigned state = GetItemState(item, fw::LVIS_SELECTED | fw::LVIS_FOCUSED | fw::LVIS_DROPHILITED);
    const bool highlighted = (state & fw::LVIS_DROPHILITED) ||
                             ((state & fw::LVIS_SELECTED) && (info.listHasFocus || (GetStyle() & fw::kShowSelAlways)));

    // The whole row, out to the list's right edge, in the row's colour.
    fw::Rect row = info.rect;
    // The fill covers the strip right of the last column as well, which no cell paints.
    row.right = std::max(row.right, GetClientRect().right);
    dc.FillSolidRect(row, RowColor(item));

    // Bounds and label follow the row the list asked for (its scrolled position).
    fw::Rect bounds = info.rect;
    fw::Rect label{bounds.left, bounds.top, bounds.left + GetColumnWidth(0), bounds.bottom};

    const fw::Font* oldFont = dc.SelectObject(GetFont());
    const int margin = CellMargin(dc);

    fw::Rect highlight = bounds;
    highlight.left = label.left;
    if (m_nHighlight == 1 && highlighted) {
        dc.SetTextColor(fw::kHighlightText);
        dc.SetBkColor(fw::kHighlight);
        dc.FillSolidRect(highlight, kSelectedRow);
    }
    dc.SetBkMode(fw::Transparent);

    // First column, clipped to its width.
    dc.SaveDC();
    // The nested save confines this clip to the first column; without the restore below, the other
    // columns would be cut off by it.
    dc.IntersectClipRect(fw::Rect{bounds.left, bounds.top, bounds.left + GetColumnWidth(0), bounds.bottom});
    dc.SetTextColor(fw::kBlack);
    fw::Rect text = label;
    text.left += margin / 2;
    text.right -= margin / 2;
    dc.DrawText(ShownCell(dc, item, 0, text.Width()), text,
                fw::DT_LEFT | fw::DT_SINGLELINE | fw::DT_VCENTER | fw::DT_NOPREFIX | fw::DT_NOCLIP |
                    fw::DT_END_ELLIPSIS);
    dc.RestoreDC();

    // The other columns, clipped to the row.
    fw::Rect clip = bounds;
    clip.right = std::max(clip.right, highlight.right);
    dc.IntersectClipRect(clip);
    dc.SetTextColor(fw::kBlack);
    fw::Rect column = label;
    for (int c = 1; c < GetColumnCount(); ++c) {
        column.left = column.right;
        column.right = column.left + GetColumnWidth(c);
        // The column's edges have already moved on, so skipping an empty cell does not shift those
        // after it.
        if (GetItemText(item, c).empty())
            continue;
        const int format = GetColumn(c).format;
        const unsigned align = format == fw::LVCFMT_RIGHT    ? fw::DT_RIGHT
                               : format == fw::LVCFMT_CENTER ? fw::DT_CENTER
                                                             : fw::DT_LEFT;
        fw::Rect cellText = column;
        // Half a margin each side: the game screen's narrow number columns keep two digits whole.
        cellText.left += margin / 2;
        cellText.right -= margin / 2;
        dc.DrawText(ShownCell(dc, item, c, cellText.Width()), cellText, align | fw::DT_SINGLELINE | fw::DT_VCENTER | fw::DT_NOPREFIX | fw::DT_END_ELLIPSIS);
    }

    // Grid lines, as the list's extended style asks.
    if (GetExtendedStyle() & fw::LVS_EX_GRIDLINES) {
        dc.SelectObject(fw::Pen(fw::Rgb(192, 192, 192)));
        int x = bounds.left;
        for (int c = 0; c < GetColumnCount(); ++c) {
            x += GetColumnWidth(c);
            // Drawn on the last pixel inside each column, so the line belongs to the column on its
            // left.
            dc.MoveTo(x - 1, bounds.top);
            dc.LineTo(x - 1, bounds.bottom);
        }
        dc.MoveTo(bounds.left, bounds.bottom - 1);
        dc.LineTo(std::max(x, bounds.right), bounds.bottom - 1);
    }

    if ((state & fw::LVIS_FOCUSED) && info.listHasFocus)
        dc.DrawFocusRect(highlight);

    dc.SelectObject(oldFont);
    dc.RestoreDC();
}

void CFullRowListCtrl::OnSetFocus()
{
    // The base class handles the change first, and the rows are repainted after it.
    fw::ListCtrl::OnSetFocus();
    RepaintFocusRows();
}

void CFullRowListCtrl::OnKillFocus()
{
    fw::ListCtrl::OnKillFocus();
    RepaintFocusRows();
}

void CFullRowListCtrl::RepaintFocusRows()
{
    // The focused row and, without show-selection-always, every selected row change their look
    // with the focus.
    const int focused = GetNextItem(-1, fw::LVIS_FOCUSED);
    if (focused >= 0) {
        const fw::Rect r = GetItemRect(focused, fw::LVIR_BOUNDS);
        // No erasing is asked for, as DrawItem fills the whole row anyway.
        InvalidateRect(&r, false);
    }
    if (!(GetStyle() & fw::kShowSelAlways))
        for (int i = GetNextItem(-1, fw::LVIS_SELECTED); i >= 0; i = GetNextItem(i, fw::LVIS_SELECTED)) {
            const fw::Rect r = GetItemRect(i, fw::LVIR_BOUNDS);
            InvalidateRect(&r, false);
        }
    // Paints the rows at once instead of waiting for the next paint message.
    UpdateWindow();
}
