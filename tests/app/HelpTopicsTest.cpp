#include "app/HelpTopics.h"
#include "app/Resource.h"
#include "framework/Application.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

TEST(HelpTopics, EachNumberOnceWithATitleAndATextAndAllInTheContents)
{
    fw::StartToolkitForTests();
    RegisterAppResources();
    std::set<int> numbers;
    for (const fw::HelpTopic& topic : ProgramHelpTopics()) {
        EXPECT_TRUE(numbers.insert(topic.number).second) << "topic " << topic.number << " twice";
        EXPECT_GT(topic.number, 0);
        EXPECT_FALSE(topic.title.empty()) << topic.number;
        EXPECT_GT(topic.text.size(), 40u) << topic.number;
        const fw::HelpTopic* registered = fw::FindHelpTopic(topic.number);
        ASSERT_NE(registered, nullptr) << topic.number;
        EXPECT_EQ(registered->title, topic.title);
    }
    EXPECT_TRUE(numbers.count(16));

    fw::ShowHelpContents();
    const std::vector<std::string> contents = fw::HelpWindowContents();
    EXPECT_EQ(contents.size(), fw::RegisteredHelpTopics().size());
    for (const fw::HelpTopic& topic : ProgramHelpTopics())
        EXPECT_NE(std::find(contents.begin(), contents.end(), topic.title), contents.end()) << topic.title;
    EXPECT_EQ(fw::HelpWindowText(), "Contents");
    fw::PumpMessages();
    EXPECT_EQ(fw::HelpWindowCutTitles(), 0);
}

// F1 on the main window opens the contents, and the contents stay up once the help window has
// come up and its list has taken the focus (the first topic is not opened by itself).
TEST(HelpTopics, TheContentsStayUpOnceTheHelpWindowHasTheFocus)
{
    fw::StartToolkitForTests();
    RegisterAppResources();
    fw::ShowHelpTopic(16);
    fw::ShowHelpContents();
    for (int i = 0; i < 5; ++i)
        fw::PumpMessages();
    EXPECT_EQ(fw::HelpWindowText(), "Contents");
    EXPECT_NE(fw::HelpWindowBody().find("Choose a topic"), std::string::npos);
}

// The Assistant GM of Game Options signs free agents only for the trades made with computer
// teams; Help must not promise rosters kept full.
TEST(HelpTopics, TheAssistantGmIsDescribedByTheTradesHeActsIn)
{
    const auto& topics = ProgramHelpTopics();
    const auto options = std::find_if(topics.begin(), topics.end(),
                                      [](const fw::HelpTopic& t) { return t.title == "Game Options"; });
    ASSERT_NE(options, topics.end());
    const size_t from = options->text.find("The Assistant GM");
    ASSERT_NE(from, std::string::npos);
    const std::string sentence = options->text.substr(from, options->text.find('.', from) - from);
    EXPECT_NE(sentence.find("trades with computer teams"), std::string::npos) << sentence;
    EXPECT_EQ(sentence.find("run short"), std::string::npos) << sentence;
}
