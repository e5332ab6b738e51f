#pragma once
#include "platform/FileStream.h"

#include <functional>
#include <optional>
#include <string>

// File work that may go on beside the game: while a run of games lasts, work posted is written on
// a thread of its own. A game's own logs are written within its booking instead (Inline), so that
// the game is kept with them or not at all.
//
// Work on a path runs in the order it was posted. Anyone else about to use that path (a file
// stream opening it, a removal, a replacement) waits for its posted work first, and so does
// everything that acts on a whole league (a commit, a recovery, closing the kept files). A
// posted write that fails with a file error is reported once per run, when the run ends (outside
// a run, at once); the games go on.
class CFileWork {
public:
    // While one lives (they nest), posted work goes to the work thread. The last one's end
    // waits for every posted work, ends the thread and reports the run's first failed write.
    // Scopes are made and ended on one thread only (the one that plays): two threads starting
    // and ending runs would race the work thread's start against its end.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_bCounted = false;  // false when no thread could be started: work then runs at once
    };

    // While one lives on a thread, its posts run at once there, and a failed one is kept for
    // TakeFailure as the work thread's are, not reported: work that must be whole with what the
    // thread does around it (a game's logs with its booking).
    class Inline {
    public:
        Inline();
        ~Inline();
        Inline(const Inline&) = delete;
        Inline& operator=(const Inline&) = delete;
    };

    // Runs work on the work thread, or at once when no scope lives (or when called from the
    // work thread itself). Whatever work throws is reported as a failed write of path.
    static void Post(const std::string& path, std::function<void()> work);
    // Returns once no work posted for a file of path's name is waiting or running.
    static void WaitFor(const std::string& path);
    // Returns once no posted work is waiting or running.
    static void WaitForAll();
    // WaitForAll, then the first failed write since the scope began or the last take, which
    // the scope's end then does not report again.
    static std::optional<CFileException> TakeFailure();

    // For tests: how many callers wait for posted work right now.
    static int Waiting();
};
