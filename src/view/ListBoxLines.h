#pragma once
#include <string>
#include <vector>

namespace fw {
class ListBox;
}

// Fills `box` with `lines`, each broken at blanks into rows the box shows whole without
// scrolling sideways (a line's later rows indented), so that no figure at a line's end is out
// of sight however long the names before it.
void FillWrapped(fw::ListBox& box, const std::vector<std::string>& lines);
