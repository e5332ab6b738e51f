#pragma once
#include <string>
#include <vector>

// Help topics by number and the help contents, shown in a small help window of our own.
namespace fw {

struct HelpTopic {
    int number;
    std::string title;
    std::string text;
};
// Adds (or replaces) topics; subsystems register theirs at start-up.
void RegisterHelpTopics(const std::vector<HelpTopic>& topics);
const HelpTopic* FindHelpTopic(int number);
// Every registered topic, by number: what the contents list.
std::vector<HelpTopic> RegisteredHelpTopics();

// Opens topic `number` (unknown numbers show the contents with a note).
void ShowHelpTopic(int number);
// Opens the contents: every registered topic by title.
void ShowHelpContents();
// What help was asked last (topic number; 0 for the contents, -1 never), for tests.
int LastHelpRequest();
void ResetLastHelpRequest();

}  // namespace fw
