#pragma once
// Driving modal dialogs as a person would: a script answers each dialog the code shows.
#include "framework/Dialog.h"
#include "framework/Wnd.h"

#include <gtest/gtest.h>

#include <functional>

// A command as a menu item, key or button sends it.
inline fw::Notify CommandOf(int id)
{
    fw::Notify n;
    n.id = id;
    n.code = fw::Command;
    return n;
}

// Every modal dialog of the scope is answered by `script`.
struct ModalScript {
    explicit ModalScript(fw::ModalScript script) { fw::SetModalScript(std::move(script)); }
    ~ModalScript() { fw::SetModalScript(nullptr); }
};

// Sends `command` to `target` with `act` as the person at the dialog D it opens, which must
// open exactly once; the dialog is closed with OK after `act`.
template <class D>
void RunCommandDialog(fw::CmdTarget& target, const fw::Notify& command, const std::function<void(D&)>& act)
{
    int runs = 0;
    ::ModalScript script([&](fw::Dialog& d) {
        auto& dlg = dynamic_cast<D&>(d);
        ++runs;
        EXPECT_TRUE(dlg.Create());
        act(dlg);
        dlg.DestroyWindow();
        return int(fw::IDOK);
    });
    EXPECT_TRUE(target.OnCmdMsg(command));
    EXPECT_EQ(runs, 1);
}
