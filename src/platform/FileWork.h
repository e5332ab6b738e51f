#pragma once
#include "platform/FileStream.h"

#include <functional>
#include <optional>
#include <string>

// File work that may go on beside the game: while a run of games lasts, work posted is written on
// a thread of its own (a game's logs, into the room its booking reserved).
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

    // Noted: work whose changes the league's journal notes as they are made, in the unit then
    // open. Fill: work that writes room reserved and noted before (CFileStream::Reserve), which
    // belongs to a unit that has ended kept.
    enum class Kind { Noted, Fill };
    // Runs work on the work thread, or at once when no scope lives (or when called from the
    // work thread itself). Whatever work throws is reported as a failed write of path.
    static void Post(const std::string& path, std::function<void()> work, Kind kind = Kind::Noted);
    // Returns once no work posted for a file of path's name is waiting or running.
    static void WaitFor(const std::string& path);
    // Returns once no posted work is waiting or running.
    static void WaitForAll();
    // Returns once no posted work but fills is waiting or running: what a unit must see
    // ended, as what it notes belongs to it; the fills go on beside the next game.
    static void WaitForAllButFills();
    // A fill the disk refused (it threw CFillRefused) belongs to a game kept: it is kept to be
    // run again, in the order posted, on the thread that asks, before its file is next changed
    // (Refill, from the file stream, after the file's posted work) and before its league commits
    // (RefillLeague, after all posted work). Each raises the first failure; a fill refused again
    // stays kept. A step that ends otherwise (taken back, its league let go) drops its league's
    // kept fills (DropRefills): their rooms are gone with it. Kept fills are known by the path
    // they were posted for, and a league's by its base as the journal knows it.
    static void Refill(const std::string& path);
    static void RefillLeague(const std::string& base);
    static void DropRefills(const std::string& base);
    // For tests: how many callers wait for posted work right now.
    static int Waiting();
};

// A fill's bytes refused by the disk, or not written because a fill before it in the same file
// was: the fill is kept and run again (CFileWork::Refill).
class CFillRefused : public CFileException {
public:
    using CFileException::CFileException;
};
