#pragma once
#include "framework/Wnd.h"

// The notification a menu command or a button with this id sends.
inline fw::Notify Command(int id)
{
    fw::Notify n;
    n.id = id;
    n.code = fw::Command;
    return n;
}
