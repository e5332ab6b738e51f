#pragma once
#include "framework/Help.h"

#include <vector>

// The program's help topics by number, with their titles and texts. A dialog that opens a
// topic adds its row here; they are registered with the other resources at start-up.
const std::vector<fw::HelpTopic>& ProgramHelpTopics();
void RegisterProgramHelpTopics();
