#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Controls.h"
#include "framework/Gdi.h"

// The report list of the game screen and of the report dialogs: whole rows in alternating
// colours, the selected row highlighted across all columns in one fixed colour, black text.
class CFullRowListCtrl : public fw::ListCtrl {
public:
    static constexpr fw::Color kEvenRow = fw::Rgb(253, 236, 170);
    static constexpr fw::Color kOddRow = fw::Rgb(254, 247, 218);
    static constexpr fw::Color kSelectedRow = fw::Rgb(251, 208, 38);
    // A heading's own margins in the toolkit's header, and what a bordered list's frame takes
    // off its width.
    static constexpr int kHeadingMargin = 12;
    static constexpr int kFrame = 4;

    CFullRowListCtrl();
    ~CFullRowListCtrl() override;

    // Lists made by code: report view, owner drawn, label editing; a selection is shown only
    // while the list has the focus.
    bool PreCreateWindow(uint32_t& style) override;
    void DrawItem(fw::DC& dc, const fw::DrawRowInfo& info) override;
    // Rows are drawn in the list's own font, or with none in the device's (not the dialog's).
    fw::FontSpec RowFont() const override;
    void OnSetFocus() override;
    void OnKillFocus() override;

    // Replaces every row: one text per column, the first the row's label; the columns widen to
    // what they hold.
    void SetRows(const std::vector<std::vector<std::string>>& rows);

    // Sizes each column to its widest cell or heading as the rows draw them, and to the texts
    // kept room for.
    void FitColumns();
    // Texts column `column` stays wide enough for whatever rows it shows (the longest names of
    // the league: another team or category must not cut them).
    void KeepRoomFor(int column, std::vector<std::string> texts);

    // Column `column` holds names that give way: when the columns are wider than the rows'
    // area it narrows, down to its heading (in a list whose columns fit their texts), and its
    // cut names show whole in their tip, so that the figures beside it stay in view. A name's
    // closing note in brackets (a record) stays whole while the name before it gives way.
    void GiveWay(int column);
    bool ColumnGivesWay(int column) const override;
    std::string CellTip(int item, int column) const override;
    void OnRowsAreaResized() override;

    // The background of row `item`.
    static fw::Color RowColor(int item) { return item % 2 == 0 ? kEvenRow : kOddRow; }

    // The report dialogs' look: `font` made the light Arial of height 12 and used, black text
    // on the even rows' colour, grid lines and whole rows selected.
    void SetReportLook(fw::Font& font);

private:
    void RepaintFocusRows();
    // A cell's text as its row draws it in `room` pixels.
    std::string ShownCell(const fw::DC& dc, int item, int column, int room) const;

    int m_nHighlight = 1;  // the highlight runs from the first column's label to the row's end
    std::vector<std::vector<std::string>> m_roomFor;  // by column
    std::vector<int> m_givingWay;                     // columns
    bool m_bFitsColumns = false;                      // the columns follow their texts
};
