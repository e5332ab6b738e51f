#pragma once
#include "platform/Prompt.h"

#include <string>

// Message boxes of window code: the same prompt as non-window code (platform/Prompt.h), so
// tests answer them with the scripted prompt. The caption is the application title.
namespace fw {

inline int MessageBox(const std::string& text, MessageButtons buttons = MbOk, MessageIcon icon = MbIconNone)
{
    return Prompt(text, buttons, icon);
}
// A string-table message with %1 (and %2) replaced.
int MessageBox(int stringId, MessageButtons buttons = MbOk, MessageIcon icon = MbIconNone);
int MessageBoxFormat(int stringId, const std::string& arg1, MessageButtons buttons = MbOk,
                     MessageIcon icon = MbIconNone);
int MessageBoxFormat(int stringId, const std::string& arg1, const std::string& arg2, MessageButtons buttons = MbOk,
                     MessageIcon icon = MbIconNone);

}  // namespace fw
