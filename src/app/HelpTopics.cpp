#include "app/HelpTopics.h"

const std::vector<fw::HelpTopic>& ProgramHelpTopics()
{
    static const std::vector<fw::HelpTopic> kTopics{
        {8, "Setup League",
         "Arranges a league before it is created or changed. Type a team's name or pick one from "
         "Select Teams and press Add to League; Delete from League takes the selected team out. "
         "Click the Control line to switch the selected team between Player (you coach it) and "
         "Computer. Edit Team Name and Save Changes rename it.\n\n"
         "To place a team in a division, select it in Current Teams and click into the division's "
         "list; a double click takes a team out again. A division holds at most eight teams. "
         "Playoffs offers the qualification rules the divisions allow, and each round then offers "
         "its series lengths.\n\n"
         "OK asks before it overwrites a league of the same name, then writes the league's files. "
         "Import takes cities and arenas from another league's franchise file. A league that has "
         "played keeps its teams and divisions; names, options and controllers can still change."},
        {16, "Playoff Results",
         "Tells the playoffs as they stand, round by round and game by game: each game's matchup with "
         "both teams' season records, the winner and the margin in words, and how the series stands "
         "after it. A decided series, a completed round and the champion are announced in lines of "
         "their own.\n\n"
         "Print sends the report to the printer, three columns a page under the league's title. "
         "Exit closes the window. The report is read from the league's files when the window opens; "
         "nothing in the league changes."},
    };
    return kTopics;
}

void RegisterProgramHelpTopics() { fw::RegisterHelpTopics(ProgramHelpTopics()); }
