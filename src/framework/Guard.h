#pragma once
#include <utility>

// The one guard at every entry from the toolkit into the program's code: start-up, commands,
// notifications, timers, paint, input, close and posted calls. Whatever the entry throws is
// reported (a CFileException with ReportFileError, anything else with a failure message) and
// the program goes on with its message loop.
namespace fw {

// Reports the exception being handled; call it only inside a catch block.
void ReportCurrentException() noexcept;
// The same for a paint: the message waits until the paint is over, and a paint that keeps
// failing the same way is reported once, not at every repaint.
void ReportCurrentPaintException() noexcept;

// Runs fn behind the guard with `report` as the reporter; true when fn returned normally.
template <class F>
bool GuardWith(void (*report)() noexcept, F&& fn) noexcept
{
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        report();
        return false;
    }
}

template <class F>
bool Guard(F&& fn) noexcept
{
    return GuardWith(&ReportCurrentException, std::forward<F>(fn));
}

template <class F>
bool GuardPaint(F&& fn) noexcept
{
    return GuardWith(&ReportCurrentPaintException, std::forward<F>(fn));
}

}  // namespace fw
