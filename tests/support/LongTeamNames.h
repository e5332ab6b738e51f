#pragma once
#include <string>

// Team k's name in a league renamed to the longest names its screens hold: thirty-two
// characters each, the most a team name may have, in letters as a player types them (thirty of
// them, then again from the first).
inline std::string LongTeamName(int k)
{
    static const char* const kTowns[] = {
        "Marshwood", "Wyndmoore", "Mowbrayne", "Whitmarsh", "Wardmoore", "Mannering", "Wimbourne", "Hawksmoor",
        "Millworth", "Woodmount", "Moorhaven", "Wrenhaven", "Manchwick", "Walmsgate", "Westmarch", "Mossworth",
        "Warmwater", "Marlowood", "Wickhamby", "Mawdesley", "Wexmouthe", "Wolmerton", "Mountview", "Whinmoore",
        "Hammerway", "Moonwater", "Wedmorham", "Marwoodly", "Wharmouth", "Mawbridge",
    };
    return std::string("North ") + kTowns[k % 30] + " Harbour Lanterns";
}

// Player k's name in such a league: sixteen characters each, the most a roster holds (six
// hundred of them, then again from the first).
inline std::string LongPlayerName(int k)
{
    static const char* const kFirst[] = {"Maxwell", "Woodrow", "Winston", "Mitchel", "Murdoch", "Wendell", "Malcolm",
                                         "Wilhelm", "Merrill", "Marlowe", "Wardell", "Matthew", "Maurice", "Raymond",
                                         "Wallace", "Warwick", "Webster", "Wheeler", "Whitman", "Wyndham"};
    static const char* const kLast[] = {"Woodward", "Whitmore", "Wardwell", "Mcmurray", "Hawthorn", "Westmore",
                                        "Hamworth", "Mcwilson", "Wimmerby", "Morrison", "Matheson", "Waldmann",
                                        "Wassmann", "Wisemann", "Weymouth", "Millward", "Marchant", "Woolsley",
                                        "Worthing", "Walmsley", "Mayworth", "Wemmings", "Mohawker", "Wormwood",
                                        "Maxwells", "Wellmann", "Mudwater", "Wemworth", "Mawmills", "Warmwell"};
    return std::string(kFirst[k % 20]) + " " + kLast[(k / 20) % 30];
}
