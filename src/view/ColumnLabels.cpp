/*
 * Adds up column widths from the list's left edge to find where the group starts and ends, then
 * moves the label there, keeping its top and height. The list's scroll position is not taken into
 * account.
 */
#include "view/ColumnLabels.h"

#include "framework/Controls.h"
#include "framework/Wnd.h"

void PlaceOverColumns(fw::Wnd& label, const fw::ListCtrl& list, int first, int count)
{
    const fw::Rect box = list.GetWindowRect();
    // The list's border lies between its outer edge and its rows.
    constexpr int kBorder = 2;
    int left = box.left + kBorder;
    for (int c = 0; c < first; ++c)
        left += list.GetColumnWidth(c);
    int width = 0;
    for (int c = first; c < first + count; ++c)
        width += list.GetColumnWidth(c);
    fw::Rect at = label.GetWindowRect();
    const int height = at.Height();
    at.left = left;
    at.right = left + width;
    at.bottom = at.top + height;
    label.MoveWindow(at);
}
