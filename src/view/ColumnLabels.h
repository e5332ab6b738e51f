#pragma once

namespace fw {
class Wnd;
class ListCtrl;
}  // namespace fw

// Puts a label that heads a group of a list's columns over them: from the left edge of column
// `first` across `count` columns, at the label's own height.
void PlaceOverColumns(fw::Wnd& label, const fw::ListCtrl& list, int first, int count);
