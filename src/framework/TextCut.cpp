/*
 * Shortens a text to a pixel width by cutting before its last keptEnd bytes and putting a mark
 * there. A binary search finds how much of the head fits, measured by the caller's widthOf.
 */
#include "framework/TextCut.h"

#include "platform/Letters.h"

#include <algorithm>

namespace fw {

std::string CutToFit(std::string_view text, int room, const std::function<int(std::string_view)>& widthOf,
                     size_t keptEnd)
{
    if (widthOf(text) <= room)
        return std::string(text);
    keptEnd = std::min(keptEnd, text.size());
    const std::string_view head = text.substr(0, WholeLettersIn(text, text.size() - keptEnd));
    const std::string kept(text.substr(head.size()));
    // When the mark and kept end alone are too wide, the end is given up.
    if (!kept.empty() && widthOf(WithCutMark("") + kept) > room)
        return CutToFit(text, room, widthOf);
    const auto cut = [&](size_t bytes) {
        std::string_view shown = head.substr(0, WholeLettersIn(head, bytes));
        shown = shown.substr(0, shown.find_last_not_of(' ') + 1);
        return WithCutMark(shown) + kept;
    };
    size_t lo = 0, hi = head.empty() ? 0 : head.size() - (kept.empty() ? 1 : 0);
    while (lo < hi) {
        // Rounding up makes lo advance: with 4 and 5, rounding down would try 4 forever.
        const size_t mid = (lo + hi + 1) / 2;
        if (widthOf(cut(mid)) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    // If nothing fits, lo is 0 and the mark comes back even if wider than room.
    return cut(lo);
}

}  // namespace fw
