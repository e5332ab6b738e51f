/*
 * Measures each line in the list box's own font, breaks the wide ones with FitToColumn and
 * replaces the box's rows in one call.
 */
#include "view/ListBoxLines.h"

#include "framework/Controls.h"
#include "framework/DC.h"
#include "framework/Gdi.h"
#include "view/Printing.h"

void FillWrapped(fw::ListBox& box, const std::vector<std::string>& lines)
{
    // Room for the vertical scroll bar and the rows' own margins.
    constexpr int kAllowance = 28;
    constexpr size_t kMostRows = 8;
    fw::DC dc;
    const fw::Font font(box.EffectiveFont());
    dc.SelectObject(&font);
    const int room = box.GetClientRect().Width() - kAllowance;
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
        // With no room left after the allowance, breaking would put a single letter on a row, so
        // the lines go in unbroken.
        if (room <= 0 || dc.GetTextExtent(line).cx <= room) {
            rows.push_back(line);
            continue;
        }
        const std::vector<std::string> parts = FitToColumn(dc, line, room, kMostRows);
        for (size_t r = 0; r < parts.size(); ++r)
            rows.push_back(r == 0 ? parts[r] : "    " + parts[r]);
    }
    box.ResetContent(rows);
}
