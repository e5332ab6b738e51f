#pragma once
#include "platform/FileStream.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A league's files change from one save to the next as one step. While a league is watched,
// the file stream notes in its undo log (`<league>.und`) what each change to one of its files
// overwrites, cuts, replaces or removes, before the change is made. A save commits the step: its
// new files are listed in a commit record (`<league>.cmt`), then renamed into place, then the
// undo log and the record go. The next load of a league left by a killed program finishes a
// commit whose record is there, and otherwise takes every change since the last save back.
//
// Both files name their league and step and carry checksums. While a step is open its mark
// (an open-step record in `<league>.cmt`) stands beside the log: a log without its mark, a mark
// without its log, or a log of another step is not applied. The log is not flushed record by
// record: of a log that a stopped system left unsealed, what is whole is taken back, and the
// league's own checks decide whether it is played. The journal is tied to the files' state (each
// file's length and time at the step's start; a commit's new files by their bytes): a journal
// of another step or another copy of the league is not applied. A load refuses what it cannot
// trust before it changes anything.
//
// A league is named by its base: data folder + league name, its files' path without the
// extension. Only the base's own files (`<base>.<ext>`, a league file kind) are watched.
class CLeagueJournal {
public:
    // Who has a league open: the document, or a step that builds it. An owner has one league
    // at a time, held (CLeagueHold: no other program changes it) and watched, taken and let go
    // as one. A league is watched while any owner has it.
    using Owner = const void*;
    // Whose changes a step holds: the league's own, or a creation's, which builds a league under
    // the name whatever stood there (Setup League's OK to the end of Game/Create/Draft). A step
    // opened while a creation's owner has the league is marked so in its undo log: a creation
    // killed on its way is then taken back by the next one under the name (LeftByCreation).
    enum class StepOf { League, Creation };
    // True when the owner now has the league, having let go of the one it had; false, and
    // nothing changed, when another program holds it. CFileException as CLeagueHold::Take.
    static bool Take(Owner owner, const std::string& base, StepOf stepOf = StepOf::League);
    // The owner has no league any more. A league nobody watches keeps its undo log (sealed:
    // whole on the disk), which the next load applies: what was not committed is taken back.
    // With `takeBack` that is done at once, while the league is still held (CFileException
    // when it cannot be; the owner has let go all the same), with the caller's `judgement` of it
    // as Recover takes one.
    struct TakeBackJudgement;
    static void Let(Owner owner, bool takeBack = false, TakeBackJudgement* judgement = nullptr);

    // A new file of the step, written beside the league file it replaces.
    struct Replacement {
        std::string path;
        std::string workPath;
    };
    // Commits the step: the replacements take their files' places as one, and the changes
    // noted since the last commit become the league's. Raises CFileException when it cannot
    // be done; then the step is as it was (what a failed rename had replaced is put back).
    // Every file the step made or changed is on the disk before the record, but the `logs`
    // (".pbp", ...) the step found there: game logs, some hundred megabytes a season, which
    // would make a season's save wait for the disk. The system writes them out within half a
    // minute; a power cut before then takes their last records, which their readers skip.
    static void Commit(const std::string& base, const std::vector<Replacement>& replacements,
                       const std::vector<std::string>& logs = {});
    // How much the watched league's step has noted so far, as the length of its undo log: 0
    // when it noted nothing (after a commit, or a load's recovery), and more with every change.
    static int64_t StepLength(const std::string& base);
    // Whether a journal (undo log or commit record) stands beside the league with no step of
    // this program open on it: one a killed program left, or one a load refused. Only a load
    // (Recover) or a delete (Discard) ends it; no step opens over it, for that would overwrite
    // what takes its changes back (a change is refused then, CFileException).
    static bool JournalLeft(const std::string& base);

    // ---- a failure, and the unit it takes back ----------------------------------------------
    // A unit is what the player did: one press (a command, a button), one game of a run (its
    // set-up, its booking with its records and logs). While one lives on the thread that plays,
    // each change of a watched league's files is noted for it too, in memory, from its start.
    // A failure inside it takes back its changes alone (TakeBackFailed): what came before it
    // stays in the step for the next save, and the league takes changes again at once. A press
    // begun inside another unit (a dialog's button under the command that opened it) nests in
    // it: the outer unit goes on with its changes once it ends, so that a failure after it still
    // takes back the whole command. A unit of a run of play (a game's set-up or booking) ends the
    // outer one's part so far instead (it stays in the step, as done), and the outer one goes
    // on afresh after it: a run's games are kept by the command that ran them.
    class Unit {
    public:
        // `keepsState`: a press, whose state keeper is told first, so that what the program
        // holds outside the files (what a save would write) can be given back with the unit's
        // files; otherwise a unit of a run of play.
        explicit Unit(bool keepsState = true);
        // A unit that failed and that nobody took back is taken back here.
        ~Unit();
        Unit(const Unit&) = delete;
        Unit& operator=(const Unit&) = delete;
        // `keep` at the start of a press; `givenBack` once a unit was taken back alone, for what
        // it changed in memory that no file holds (the document reads its files again).
        static void SetStateKeeper(std::function<void()> keep, std::function<void()> givenBack = {});
        // Counts the units begun on this thread, an outer one going on afresh included: what
        // the keeper kept is of the open unit while this is what it was then (an outer unit
        // gets its number back when a unit nested in it ends).
        static uint64_t Begun();
        // The units open on this thread, the nested and the ended parts' outer ones counted.
        static int Depth();

    private:
        bool m_bNested = false;
        bool m_bPress = false;
    };
    // A change to a league file failed (NoteFailure, from the file stream, for the league of
    // `path` when it is watched), or a command that may have changed a league was abandoned on
    // a file error (NoteStopped: every watched league). The league takes no further change and
    // no commit (CFileException) until what failed is taken back (TakeBackFailed): the unit open
    // then or, with none open, the whole step.
    static void NoteFailure(const CFileException& failure);
    static void NoteStopped();
    static bool Failed(const std::string& base);
    // The change that failed first, "<file>: <cause>"; "" when none did (or the failure is a
    // stopped action's).
    static std::string FailedChange(const std::string& base);
    // Whether and how a failure box is shown, for every box of a failure (ReportFileError,
    // ReportFailedUnit): one failure, one box in a press of the player. No league's failure is
    // told yet (as it is: None), the first report of a league that failed (which says that its
    // changes are taken back: the unit's, or with none open, the step's), or any report after a
    // league's failure was told in the press (not at all: Told), even once it is taken back: a
    // run's saves that then fail are of that failure. `reported`: the file error the box tells,
    // if any; a save that did not commit (CLeagueSaveFailure) fails nothing, yet is its league's
    // failure, told once. A league refused at its load (CLeagueJournalRefusal) is always told:
    // None. Asking counts as the report. What was told is told again after the
    // next press (NoteNewInput), once a save of the league has committed, or once its whole step
    // was taken back (TakeBackFailed's Step).
    enum class FailureReport { None, First, FirstOfUnit, Told };
    static FailureReport NextFailureReport(const CFileException* reported = nullptr);
    // The player pressed again (a command, a button, the close box; not a focus change): a
    // failure still standing is told again at its next report, so that a press after it is not
    // met by silence. A save that failed is told again only after a press outside a command.
    static void NoteNewInput();
    // Takes back what failed, while the league stays held and watched: the open unit's changes
    // (Unit), or the whole step when no unit was open or the program could not take the unit
    // back (Step, as a load's recovery; `recovered` as Recover). CFileException when the step
    // cannot be: the league stays failed, and its log is taken back by the next load.
    enum class TakenBack { Nothing, Unit, Step };
    // `judgement`: the caller's, as a load gives it to Recover, for a take-back of the whole step
    // (a load after a kill within it then tells what the take-back meant).
    static TakenBack TakeBackFailed(const std::string& base, std::vector<std::string>* recovered = nullptr,
                                    TakeBackJudgement* judgement = nullptr);

    enum class Recovery {
        None,       // nothing was left to finish or take back
        Finished,   // a commit that was under way was finished
        // The changes since the last save were taken back: here, or by a load killed before it
        // told, or by the program that ran the step, which took it back whole and could not
        // remove its log (nothing is applied then, and no file is named as changed).
        TakenBack,
        InUse,      // another program has the league's step open: left alone
        // The system stopped with a step open (its log is unsealed and of another boot, or a
        // power cut took its bytes or its mark's): what the log holds whole was taken back.
        // After a kill that is every change; after a power cut changes whose records the disk
        // lost may be left, so the league must pass its checks before it is played. A whole
        // log that noted no change and lost none gives None.
        TakenBackAfterStop,
        // As TakenBackAfterStop, but the log had lost records it counted: changes after what it
        // held stay, so the league is not as it was at the last save.
        TakenBackInPart,
        // A step was open, but its undo log is damaged (empty, or cut within its header):
        // nothing could be taken back; the league must pass its checks before it is played.
        DamagedLog
    };
    // At the start of a load: finishes or takes back what a killed program left of the
    // league's step (a step open in this program is left to go on; a league this program
    // claimed and does not hold, or another program's, is refused: CFileException), then
    // removes its leftover work files (`<league>.<ext>.new-XXXXXX`) and backups
    // (`<league>.<ext>.old-XXXXXX`); nothing of any other league is touched.
    // `recovered` receives the extensions (".sch", ...) of the files changed: those whose
    // changes were taken back, or those a finished commit put in place.
    // Raises CLeagueJournalRefusal for journal files it cannot trust (nothing was changed then),
    // and CFileException when a change fails on the way (the cause says what was changed).
    // `judgement` is given by a caller that tells the player what was taken back. Its `judge`
    // is asked once, before anything changes, what the take-back means to the caller, which can
    // tell by a league file as it is and as the take-back will leave it (`after(".sch")`: its
    // bytes, "" when it will not be there), such as games taken back. The answer is kept in the
    // undo log, and the log stays, marked taken back, until the caller has told the player
    // (Told): a load killed on the way tells the same, and tells it.
    struct TakeBackJudgement {
        using After = std::function<std::string(const std::string& extension)>;
        std::function<bool(const After& after)> judge;
        bool value = false;  // the answer, asked now or kept
    };
    static Recovery Recover(const std::string& base, std::vector<std::string>* recovered = nullptr,
                            TakeBackJudgement* judgement = nullptr);
    // Whether what a killed program left beside the league is no more than a creation's, which
    // Setup League may end under the name: a step its log marks as a creation's (whatever league
    // stood there, which Recover gives back), a step that made the league's file of `header` (it
    // was not there when the step began, so no league was), a commit under way, or a journal
    // that guards no change. Not a step of the league's own that found the header there, whose
    // take-back its load tells; nor a journal Recover would refuse. Reads only.
    static bool LeftByCreation(const std::string& base, const std::string& header);
    // What Recover took back has been told: the undo log it kept for that goes (nothing else).
    // CFileException when it cannot; the log stays then, and the next load tells it again.
    static void Told(const std::string& base);
    // The league is deleted: its undo log, its commit record and its work files and backups go,
    // so that a league later put under its name is not taken for a step of this one. A step this
    // program has open, or another program's, is left alone (CFileException), and so is a league
    // that is not this program's to change, as Recover; so is a file that cannot be removed,
    // the files before it gone.
    static void Discard(const std::string& base);

    // The largest length a league file of this kind can have; -1 for an extension that is no
    // league file. The table is the file formats' own, which the layer that knows them installs
    // before any league is watched or recovered (the journal sits below that layer).
    using LargestLengthTable = int64_t (*)(const std::string& extension);
    static void SetLargestLengths(LargestLengthTable table);
    static int64_t LargestLength(const std::string& extension);

    // ---- for the file stream --------------------------------------------------------------
    // Each is called before the change it names and raises CFileException when the undo log
    // cannot take what it needs (the change must not be made then). A path of no watched
    // league is let pass only while no other program holds its league and this program either
    // holds it or never claimed it (CLeagueHold::Claimed).
    // `length`: the file's length before the write or cut; `readFd`: the file open for
    // reading at path, or -1 (then it is opened by its path).
    // `pieces`: the bytes to be written at offset, one after another.
    static void BeforeWrite(const std::string& path, int64_t offset, const iovec* pieces, int count, int64_t length,
                            int readFd);
    static void BeforeSetLength(const std::string& path, int64_t newLength, int64_t length, int readFd);
    // Rooms reserved now and filled later, once the unit that reserved them is kept: the step
    // keeps their bytes, but not the unit, which writes none of them; the unit keeps the length,
    // as the rooms may reach past it (CFileStream::Reserve).
    static void BeforeFill(const std::string& path, std::span<const CFileStream::Room> rooms, int64_t length,
                           int readFd);
    // A whole new file is about to take the place of path (which may not exist yet).
    static void BeforeReplace(const std::string& path);
    // Path is about to be opened to be changed in place: a file whose old self a unit's
    // take-back put back, sharing it with the step's copy aside, gets bytes of its own first.
    static void BeforeOpenToChange(const std::string& path);
    // True when the removal was done here (the file was moved aside to be given back on undo).
    static bool Remove(const std::string& path);

    // Whether the commit record standing for the league of `path` names `workPath` as one of its
    // new files: a commit that failed and could not put the step's mark back leaves its record,
    // and the next load puts those files in place, so they must stay (CFileReplacement).
    static bool NamedByStandingCommit(const std::string& path, const std::string& workPath);

    // ---- for tests and the fuzzers ----------------------------------------------------------
    // The readers of the two journal files on their own: false when the bytes would be refused.
    static bool ReadsAsUndoLog(const std::string& base, const std::string& bytes);
    static bool ReadsAsCommitRecord(const std::string& base, const std::string& bytes);
};

// A league journal file that cannot be trusted: the league is not loaded. Path() is the file;
// Cause() says why and what was changed (nothing).
class CLeagueJournalRefusal : public CFileException {
public:
    using CFileException::CFileException;
};

// A save of a league that did not commit: what was played or changed since the last save stays
// in the step for the next save. Path() is the league file that failed.
class CLeagueSaveFailure : public CFileException {
public:
    using CFileException::CFileException;
};
