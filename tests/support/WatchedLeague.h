#pragma once
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <cstdint>
#include <string>

// A change of a watched league's career file (at least 3000 bytes) for which the undo log has
// too little room: the file stream refuses it, and what is open of the league (its unit, or its
// step) fails. Returns the refusal; `logLength` receives the log's length before it.
CFileException FailACareerChangeForWantOfRoom(const std::string& base, uintmax_t* logLength = nullptr);

// A change in place of a watched league's schedule (its last ten bytes) for which the undo log
// has no room at all: the file stream refuses it, and what is open of the league fails.
void FailAScheduleChangeForWantOfRoom(const std::string& base);

// A league of a schedule and a career file, which the journal watches for the fixture's life as
// it does a loaded league: each change is noted, and one can be made to fail.
class WatchedLeague {
public:
    WatchedLeague();
    ~WatchedLeague();
    WatchedLeague(const WatchedLeague&) = delete;
    WatchedLeague& operator=(const WatchedLeague&) = delete;

    const std::string& Base() const { return m_base; }
    std::string Path(const std::string& extension) const { return m_base + extension; }
    CFileException FailAChange() const { return FailACareerChangeForWantOfRoom(m_base); }

private:
    TempDir m_dir;
    std::string m_base;
};
