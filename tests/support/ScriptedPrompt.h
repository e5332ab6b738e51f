#pragma once
#include "platform/Prompt.h"

#include <deque>
#include <string>
#include <vector>

// Installs itself as the prompt for its lifetime; records every text and answers from a
// script (then with the first button).
class ScriptedPrompt : public IPrompt {
public:
    ScriptedPrompt() : m_previous(CurrentPrompt()) { SetPrompt(this); }
    ~ScriptedPrompt() override { SetPrompt(m_previous == this ? nullptr : m_previous); }
    ScriptedPrompt(const ScriptedPrompt&) = delete;
    ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

    void Answer(int answer) { m_answers.push_back(answer); }

    int Ask(const std::string& text, MessageButtons buttons, MessageIcon icon) override
    {
        texts.push_back(text);
        icons.push_back(icon);
        if (!m_answers.empty()) {
            const int a = m_answers.front();
            m_answers.pop_front();
            return a;
        }
        return buttons == MbYesNo || buttons == MbYesNoCancel ? IdYes : IdOk;
    }

    std::vector<std::string> texts;
    std::vector<MessageIcon> icons;  // one a text

private:
    IPrompt* m_previous;
    std::deque<int> m_answers;
};
