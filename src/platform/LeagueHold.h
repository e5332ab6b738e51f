#pragma once
#include <string>

// A league is open in one program at a time. The program that has it open holds an exclusive
// lock on `<league>.lck` beside its files; the system lets go of the lock when the program ends,
// however it ends, so a crash leaves nothing that stands in the way. The file goes when its
// holder lets go of the league (a crash leaves it behind, unlocked: the next holder takes it).
//
// Holds are the program's: an owner (the document, a step that builds a league) holds a league,
// and another owner of the same program holding it too is no conflict. A league is named by its
// base: data folder + league name, its files' path without the extension.
class CLeagueHold {
public:
    using Owner = const void*;
    // True when the owner now holds the league; false, and nothing changed, when another
    // program holds it. A league that cannot be locked (its folder cannot be written, the
    // folder's file system has no locks, the lock file is a link) is never played unguarded:
    // CFileException, whose cause says why for the player.
    static bool Take(Owner owner, const std::string& base);
    // The owner lets go of the league; the lock goes when the program's last owner of it does.
    static void Let(Owner owner, const std::string& base);
    // The owner lets go of every league it holds but `base`.
    static void LetAllBut(Owner owner, const std::string& base);
    static void LetAll(Owner owner) { LetAllBut(owner, std::string()); }
    static bool Holds(Owner owner, const std::string& base);
    // Whether any owner of this program holds the league.
    static bool HeldHere(const std::string& base);
    // Whether an owner of this program has taken the league, or tried to, since the program
    // started: its files are then this program's to change only while it holds it.
    static bool Claimed(const std::string& base);
    // Whether another program holds the league: its lock is taken, and not by this program.
    // A shared lock for a moment tells, which a holder refuses (a take that meets it tries
    // again). Only a lock file this user may not open (another user's) is looked up in the
    // system's table of locks, where a lock on it is a holder's; one that the table cannot
    // settle (it changed while read) counts as held, so that nothing is written on a guess.
    static bool HeldElsewhere(const std::string& base);

    // The lock file's extension: no league file, so nothing of a league's (its journal, the
    // listing Game > Delete removes) takes it for one.
    static constexpr const char* kExtension = ".lck";
};
