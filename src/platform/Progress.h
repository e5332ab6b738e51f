#pragma once
#include <string>

// Long file jobs report how far they are. Without a window behind it nothing is shown; the
// progress dialog installs itself as the sink while it is open.
class IProgressSink {
public:
    virtual ~IProgressSink() = default;
    virtual void SetMessage(const std::string& text) = 0;
    virtual void SetRange(int lower, int upper) = 0;
    virtual void SetPos(int pos) = 0;
};

void SetProgressSink(IProgressSink* sink);
IProgressSink* CurrentProgressSink();

// Convenience calls that do nothing when no sink is installed.
void ProgressMessage(const std::string& text);
void ProgressRange(int lower, int upper);
void ProgressPos(int pos);
