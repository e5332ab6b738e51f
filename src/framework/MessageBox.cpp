/*
 * Turns string-table ids into text and returns the answer of Prompt unchanged. An id without a
 * string gives an empty text, and Prompt is called all the same.
 */
#include "framework/MessageBox.h"

#include "framework/Resources.h"

namespace fw {

int MessageBox(int stringId, MessageButtons buttons, MessageIcon icon)
{
    return Prompt(LoadString(stringId), buttons, icon);
}

int MessageBoxFormat(int stringId, const std::string& arg1, MessageButtons buttons, MessageIcon icon)
{
    return Prompt(FormatString(stringId, {arg1}), buttons, icon);
}

int MessageBoxFormat(int stringId, const std::string& arg1, const std::string& arg2, MessageButtons buttons,
                     MessageIcon icon)
{
    return Prompt(FormatString(stringId, {arg1, arg2}), buttons, icon);
}

}  // namespace fw
