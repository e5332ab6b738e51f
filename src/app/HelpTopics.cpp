#include "app/HelpTopics.h"

const std::vector<fw::HelpTopic>& ProgramHelpTopics()
{
    static const std::vector<fw::HelpTopic> kTopics{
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
