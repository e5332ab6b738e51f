#pragma once
#include <string>

// Team k's name in a league renamed to the longest names its screens hold: twenty characters
// each, wide letters first, thirty of them (then again from the first).
inline std::string LongTeamName(int k)
{
    static const char* const kNames[] = {
        "Marshwood Wolverines", "Wyndmoore Wolverines", "Mowbrayne Wolverines", "Whitmarsh Wolverines",
        "Wardmoore Wolverines", "Mannering Wolverines", "Wimbourne Wolverines", "Hawksmoor Wolverines",
        "Millworth Wolverines", "Woodmount Wolverines", "Moorhaven Wolverines", "Wrenhaven Wolverines",
        "Manchwick Wolverines", "Walmsgate Wolverines", "Westmarch Wolverines", "Mossworth Wolverines",
        "Warmwater Wolverines", "Marlowood Wolverines", "Wickhamby Wolverines", "Mawdesley Wolverines",
        "Wexmouthe Wolverines", "Wolmerton Wolverines", "Mountview Wolverines", "Whinmoore Wolverines",
        "Hammerway Wolverines", "Moonwater Wolverines", "Wedmoreham Wolverine", "Marwoodley Wolverine",
        "Wharmouth Wolverines", "Mawbridge Wolverines",
    };
    return kNames[k % 30];
}
