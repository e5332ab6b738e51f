#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace fw {

// Where a name too long for its room is cut, and how the mark of a name cut short is added: one
// rule for the screen's controls and the printouts, whatever measures the widths.
//
// `text` whole when widthOf(text) <= room. Otherwise its longest head that still fits with the
// mark after it and then the text's last `keptEnd` bytes (a record that must stay in view): the
// head's letters whole and its trailing blanks dropped. When the mark and the kept end alone do
// not fit, nothing is kept and the whole text gives way; the mark alone when nothing fits.
std::string CutToFit(std::string_view text, int room, const std::function<int(std::string_view)>& widthOf,
                     size_t keptEnd = 0);

}  // namespace fw
