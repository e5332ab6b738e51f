/*
 * Keeps help topics in a map by number and passes requests to show one to the current backend.
 * Each request is noted before the backend is looked up, so LastHelpRequest answers even when
 * there is no backend.
 */
#include "framework/Help.h"

#include "framework/Backend.h"

#include <map>

namespace fw {

namespace {
std::map<int, HelpTopic>& Topics()
{
    static std::map<int, HelpTopic> topics;
    return topics;
}
int g_last = -1;
}  // namespace

void RegisterHelpTopics(const std::vector<HelpTopic>& topics)
{
    for (const HelpTopic& t : topics)
        Topics()[t.number] = t;
}

const HelpTopic* FindHelpTopic(int number)
{
    // The pointer returned leads into the map: registering other numbers leaves it valid,
    // registering the same number changes the topic behind it.
    auto it = Topics().find(number);
    return it == Topics().end() ? nullptr : &it->second;
}

std::vector<HelpTopic> RegisteredHelpTopics()
{
    std::vector<HelpTopic> all;
    for (const auto& [number, topic] : Topics())
        all.push_back(topic);
    return all;
}

void ShowHelpTopic(int number)
{
    g_last = number;
    if (Backend* b = CurrentBackend())
        b->ShowHelp(number);
}

void ShowHelpContents()
{
    g_last = 0;
    if (Backend* b = CurrentBackend())
        b->ShowHelp(0);
}

int LastHelpRequest() { return g_last; }
void ResetLastHelpRequest() { g_last = -1; }

}  // namespace fw
