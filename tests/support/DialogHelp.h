#pragma once
#include "framework/Dialog.h"
#include "framework/Help.h"
#include "framework/TestDriver.h"

#include <gtest/gtest.h>

// The help topic a dialog opens on F1, after checking that a right click opens the same one
// and that the help window shows a text for it.
inline int HelpTopicOf(fw::Dialog& dlg)
{
    fw::ResetLastHelpRequest();
    dlg.PressHelpKey();
    const int key = fw::LastHelpRequest();
    fw::ResetLastHelpRequest();
    dlg.RequestContextMenu();
    EXPECT_EQ(fw::LastHelpRequest(), key);
    EXPECT_FALSE(fw::HelpWindowBody().empty());
    return key;
}
