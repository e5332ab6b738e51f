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
