#pragma once
#include "framework/Controls.h"

#include <string>
#include <vector>

// Every row of a list box, top to bottom.
inline std::vector<std::string> Texts(const fw::ListBox& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.push_back(list.GetText(i));
    return out;
}

// Every row of a combo box's list, top to bottom.
inline std::vector<std::string> Texts(const fw::ComboBox& combo)
{
    std::vector<std::string> out;
    for (int i = 0; i < combo.GetCount(); ++i)
        out.push_back(combo.GetLBText(i));
    return out;
}

// One column of a list view, top to bottom.
inline std::vector<std::string> ColumnTexts(const fw::ListCtrl& list, int column)
{
    std::vector<std::string> texts;
    for (int r = 0; r < list.GetItemCount(); ++r)
        texts.push_back(list.GetItemText(r, column));
    return texts;
}
