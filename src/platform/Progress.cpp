/*
 * Forwards progress calls to one process-wide sink, held by plain pointer and not owned: whoever
 * installs a sink must clear it before destroying it.
 */
#include "platform/Progress.h"

namespace {
IProgressSink* g_sink = nullptr;
}

void SetProgressSink(IProgressSink* sink) { g_sink = sink; }
IProgressSink* CurrentProgressSink() { return g_sink; }

void ProgressMessage(const std::string& text)
{
    if (g_sink)
        g_sink->SetMessage(text);
}
void ProgressRange(int lower, int upper)
{
    if (g_sink)
        g_sink->SetRange(lower, upper);
}
void ProgressPos(int pos)
{
    if (g_sink)
        g_sink->SetPos(pos);
}
