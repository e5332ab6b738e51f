// The load's recovery of what a killed program (or a stopped system) left of a league's step:
// everything is read and checked first; then a commit under way is finished, or the step's
// changes are taken back, or the league is refused before anything changes. Its own changes are
// ordered so that a recovery killed on the way is finished by the next load.
#include "platform/LeagueJournalInternal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace league_journal;

namespace {

constexpr int64_t kLargestCommitRecord = 1 << 20;

// Our own copies of a league's files: `<league>.<ext>` and a new file's or an old self's tail.
bool IsLeftoverOf(const std::string& name, const std::string& league)
{
    const size_t tail = NewFileName("").size();
    if (name.size() <= league.size() + 1 + tail || name.compare(0, league.size(), league) != 0 ||
        name[league.size()] != '.')
        return false;
    const std::string file = name.substr(0, name.size() - tail);
    if (!std::all_of(file.begin() + static_cast<std::ptrdiff_t>(league.size()) + 1, file.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        return false;
    return IsNewFileName(name, file) || IsAsideName(name, file);
}

// Applies a read log, the records from the last to the first. `changed` gets the name of each
// file as its first change is tried.
void TakeBack(const std::string& base, const LogSource& source, const LogHead& head, std::vector<std::string>& changed)
{
    const std::string folder = FolderOf(base);
    static const std::string kBlankBlock(65536, ' ');
    std::string bytes;
    for (auto record = head.records.rbegin(); record != head.records.rend(); ++record) {
        const auto [at, length] = *record;
        UndoRecord r;
        if (!(bytes.assign(static_cast<size_t>(length), '\0'), source.Get(bytes, at)) || !ParseRecord(bytes, r))
            throw CFileException(base + kUndoExtension, "the undo log changed while it was applied");
        const std::string path = base + r.extension;
        switch (r.kind) {
        case 'L':
            if (r.value < 0) {
                if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                    Fail(path, errno);
            } else if (::truncate(path.c_str(), r.value) != 0) {
                Fail(path, errno);
            }
            break;
        case 'B':
        case 'S': {
            // The old bytes go back whole, also past the file's end where a cut took them: the
            // file's first length, which its 'L' restores last, holds them.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                Fail(path, errno);
            try {
                if (r.kind == 'B') {
                    PutAllAt(fd, r.payload, r.value, path);
                } else {
                    for (int64_t done = 0; done < r.blanks;) {
                        const int64_t part = std::min<int64_t>(r.blanks - done, kBlankBlock.size());
                        PutAllAt(fd, kBlankBlock.substr(0, static_cast<size_t>(part)), r.value + done, path);
                        done += part;
                    }
                }
            } catch (...) {
                ::close(fd);
                throw;
            }
            ::close(fd);
            break;
        }
        case 'R': {
            // Linked back rather than moved: the old self stays named until the log goes, so
            // that a load killed on the way applies the whole log again.
            const std::string back = NewFileName(path, "undone");
            ::unlink(back.c_str());
            if (::link((folder + r.payload).c_str(), back.c_str()) != 0 || ::rename(back.c_str(), path.c_str()) != 0)
                Fail(path, errno);
            break;
        }
        default: break;
        }
        if (std::find(changed.begin(), changed.end(), NameOf(path)) == changed.end())
            changed.push_back(NameOf(path));
    }
}

// The league's leftover work files and backups go; `mustGo`: a failure raises CFileException
// (else what cannot go is left to the next load).
void RemoveLeftovers(const std::string& base, bool mustGo)
{
    const std::string folder = FolderOf(base);
    const std::string league = NameOf(base);
    std::vector<std::string> names;
    if (!FolderNames(base, names) && mustGo)
        Fail(folder, errno);
    for (const std::string& name : names)
        if (IsLeftoverOf(name, league) && ::unlink((folder + name).c_str()) != 0 && errno != ENOENT && mustGo)
            Fail(folder + name, errno);
}

// The files a read log needs to be applied are there: each old self it names, and each file
// that was there at its first touch and was not moved aside.
void CheckLogFiles(const std::string& base, const std::vector<std::pair<std::string, FileUndo>>& files)
{
    struct stat st {};
    const std::string folder = FolderOf(base);
    for (const auto& [extension, f] : files)
        if (f.aside && !StatOf(folder + f.asideName, st))
            Refuse(base + kUndoExtension, "The league's undo log names a kept old file that is not there: " +
                                              f.asideName + ".");
    for (const auto& [extension, f] : files) {
        if (f.firstLength >= 0 && !f.aside && !StatOf(base + extension, st))
            Refuse(base + kUndoExtension,
                   "The league's undo log would give back " + NameOf(base + extension) + ", which is not there.");
        // A file the step made goes: nothing but a plain file may stand in its place.
        FileFacts facts;
        if (f.firstLength < 0 && !FactsOf(base + extension, facts))
            Refuse(base + kUndoExtension, "The league's undo log would remove " + NameOf(base + extension) +
                                              ", which is not a plain file.");
    }
}

// The log belongs to the league's files as they are: each file its step did not touch (nor
// `replaced`, a commit's targets) is as the step found it, and no league file came since. A
// log put back from an earlier save, or beside another copy of the league, is refused.
void CheckFilesState(const std::string& base, const LogHead& head,
                     const std::vector<std::pair<std::string, FileUndo>>& files,
                     const std::vector<std::string>& replaced = {})
{
    const auto skipped = [&](const std::string& extension) {
        return std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.first == extension; }) ||
               std::find(replaced.begin(), replaced.end(), extension) != replaced.end();
    };
    const auto refuse = [&base](const std::string& extension, const std::string& what) {
        Refuse(base + kUndoExtension, "The league's undo log belongs to another state of the league's files: " +
                                          NameOf(base + extension) + " " + what +
                                          " (the log is left from another save, or from another copy of the "
                                          "league).");
    };
    for (const PresentFile& f : head.present) {
        FileFacts now;
        if (skipped(f.extension))
            continue;
        if (!FactsOf(base + f.extension, now) || now.length < 0)
            refuse(f.extension, "is gone since its step began");
        if (head.factsKnown && !IsSameFile(f.facts, base + f.extension, now, head.samplesKnown))
            refuse(f.extension, "changed since its step began");
    }
    const std::string league = NameOf(base);
    std::vector<std::string> names;
    FolderNames(base, names);
    for (const std::string& name : names) {
        if (name.size() <= league.size() || name.compare(0, league.size(), league) != 0 || name[league.size()] != '.')
            continue;
        const std::string extension = name.substr(league.size());
        if (CLeagueJournal::LargestLength(extension) >= 0 && !skipped(extension) && !head.Present(extension))
            refuse(extension, "came after its step began");
    }
}

// A journal file opened for reading; -1 when it is not there. Anything but a plain file (a
// folder, a named pipe, a link) is refused before it is opened, so nothing waits on it.
int OpenJournalFile(const std::string& path, const char* what)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return -1;
        Fail(path, errno);
    }
    const auto refuse = [&] {
        Refuse(path, std::string("The league's ") + what + " " + NameOf(path) + " is not a plain file.");
    };
    if (!S_ISREG(st.st_mode))
        refuse();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT)
            return -1;
        if (errno == ELOOP)
            refuse();
        Fail(path, errno);
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuse();
    }
    return fd;
}

std::string NamesText(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

CLeagueJournal::Recovery CLeagueJournal::Recover(const std::string& base, std::vector<std::string>* recovered,
                                                 TakeBackJudgement* judgement)
{
    // The streams' own kept files hold locks that would stand in the way.
    CFileStream::CloseKeptFiles();
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    // A step this program has open is its own, not a killed program's: it goes on.
    if (Watched* w = j.Find(base); w && w->logFd >= 0)
        return Recovery::None;
    const std::string league = NameOf(base);
    const std::string logPath = base + kUndoExtension;
    MayChangeLeague(base, logPath);
    const std::string commitPath = base + kCommitExtension;
    struct Closer {
        int fd;
        ~Closer()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } log{OpenJournalFile(logPath, "undo log")};
    if (log.fd >= 0 && ::flock(log.fd, LOCK_EX | LOCK_NB) != 0)
        return Recovery::InUse;

    // Everything is read and checked before anything changes.
    CommitRecord mark;
    bool hasMark = false, emptyMark = false;
    std::string why;
    {
        Closer cmt{OpenJournalFile(commitPath, "commit record")};
        if (cmt.fd >= 0 && LogSource{cmt.fd}.Size() == 0) {
            // A mark whose bytes the disk did not keep (a commit's record is flushed whole).
            mark = {'O', 0, {}};
            hasMark = emptyMark = true;
        } else if (cmt.fd >= 0) {
            const int64_t size = LogSource{cmt.fd}.Size();
            std::string bytes(static_cast<size_t>(std::clamp<int64_t>(size, 0, kLargestCommitRecord)), '\0');
            why = "The league's commit record cannot be read whole.";
            if (size > kLargestCommitRecord || !GetAllAt(cmt.fd, bytes, 0) || !ParseCommit(league, bytes, mark, why))
                Refuse(commitPath, why);
            hasMark = true;
        }
    }
    const LogSource source{log.fd};
    LogHead head;
    std::vector<std::pair<std::string, FileUndo>> files;
    // A step writes its log's header before its mark, and changes nothing before the mark: a
    // log holding no more than the start of a header, with no mark, is what a kill as the step
    // opened leaves, and guards nothing. Beside a mark, it is the header a power cut took: the
    // system stopped with the step open, and nothing of it can be taken back.
    const bool hasLog = log.fd >= 0;
    bool unopened = false, damaged = false;
    if (hasLog && !ReadLog(league, source, head, files, why)) {
        unopened = mark.kind != 'C' && HoldsNoMoreThanAHeadersStart(source);
        if (!unopened)
            Refuse(logPath, why);
        head = {};
        head.stopped = damaged = hasMark;
        files.clear();
    }
    if (emptyMark) {
        if (!hasLog || !head.stopped)
            Refuse(commitPath, "The league's commit record is empty.");
        mark.step = head.step;
    }
    const bool wholeLog = hasLog && !unopened;
    const bool hasRecords = wholeLog && head.state.length > head.firstRecord;

    const std::string folder = FolderOf(base);
    std::vector<std::string> changed;  // the league's files changed so far, by name
    const auto whatWasChanged = [&changed]() {
        return changed.empty() ? std::string("No file of the league was changed.")
                               : "Changed so far: " + NamesText(changed) + "; the league's other files were not.";
    };
    Recovery done = Recovery::None;
    bool tookBack = false;
    // Run only where `fits` checked the log and its files.
    auto takeBack = [&]() {
        try {
            TakeBack(base, source, head, changed);
            for (const auto& [extension, f] : files) {
                if (f.firstLength < 0)
                    continue;
                const int fd = ::open((base + extension).c_str(), O_RDONLY | O_CLOEXEC);
                if (fd >= 0) {
                    ::fsync(fd);
                    ::close(fd);
                }
            }
            SyncFolder(base);
        } catch (const CFileException& e) {
            throw CFileException(e.Path(), e.Cause() + "\n\nThe changes since the last save were being taken back. " +
                                               whatWasChanged() +
                                               " The undo log is kept: the next load takes the changes back again.");
        }
        tookBack = true;
        if (judgement && judgement->judge)
            judgement->value = judgement->judge();
        if (recovered)
            for (const auto& f : files)
                recovered->push_back(f.first);
    };
    // The journal's files go: first the log's records, so that a kill on the way leaves a log
    // with nothing to take back, then the mark, then the log. Records taken back stay, marked
    // so, until the log goes (the last of the recovery's changes, after the leftovers): a load
    // after a kill on the way tells what was taken back, once, and applies nothing.
    auto finish = [&]() {
        const bool told = tookBack || head.state.takenBack != Recovery::None;
        try {
            if (hasRecords && head.state.takenBack == Recovery::None) {
                const int fd = ::open(logPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
                if (fd < 0)
                    Fail(logPath, errno);
                try {
                    if (tookBack) {
                        PutAllAt(fd, StateBytes({head.state.length, true, done, judgement && judgement->value}), kStateAt, logPath);
                    } else {
                        PutAllAt(fd, StateBytes({head.firstRecord, true}), kStateAt, logPath);
                        if (::ftruncate(fd, head.firstRecord) != 0)
                            Fail(logPath, errno);
                    }
                } catch (...) {
                    ::close(fd);
                    throw;
                }
                ::close(fd);
            }
            if (told)
                RemoveLeftovers(base, false);
            if (::unlink(commitPath.c_str()) != 0 && errno != ENOENT)
                Fail(commitPath, errno);
            if (::unlink(logPath.c_str()) != 0 && errno != ENOENT)
                Fail(logPath, errno);
            SyncFolder(base);
        } catch (const CFileException& e) {
            if (changed.empty())
                throw;
            throw CFileException(e.Path(), e.Cause() + "\n\nThe league's files were made as they were at the last save (" +
                                               NamesText(changed) +
                                               "), but the journal's own files could not be removed: the next "
                                               "load finishes this.");
        }
    };

    // Whether the log fits the files as they are. After a stopped system a misfit may be a power
    // cut's doing (a change on the disk whose record is not): the log is then not applied, and
    // the league's checks decide; otherwise it is refused.
    // A log with no records applies nothing: its step's files may be as the take-back made them.
    const auto fits = [&]() {
        if (!hasRecords)
            return true;
        try {
            CheckFilesState(base, head, files);
            CheckLogFiles(base, files);
        } catch (const CLeagueJournalRefusal&) {
            if (!head.stopped)
                throw;
            return false;
        }
        return true;
    };
    // An open step, or a commit that never took place: what the step changed goes back.
    auto takeBackStep = [&]() {
        if (fits() && hasRecords) {
            takeBack();
            done = Recovery::TakenBack;
        }
        // A whole log of another boot that noted no change and lost none guards a league that
        // is its last save, as after a kill of this boot.
        if (damaged)
            done = Recovery::DamagedLog;
        else if (head.stopped && (hasRecords || head.recordsLost))
            done = done == Recovery::TakenBack && head.recordsLost ? Recovery::TakenBackInPart
                                                                   : Recovery::TakenBackAfterStop;
        finish();
    };
    if (wholeLog && head.state.takenBack != Recovery::None && (!hasMark || mark.step == head.step)) {
        // A recovery killed after it took the step back: what it took back is told again.
        done = head.state.takenBack;
        if (judgement)
            judgement->value = head.state.judged;
        if (recovered)
            for (const auto& f : files)
                recovered->push_back(f.first);
        finish();
    } else if (!hasMark) {
        // A log with no step open: a kill before its mark was written left it without records.
        if (hasRecords)
            Refuse(logPath, "The league's undo log belongs to no open step of the league (it is left from "
                            "another save, or its step's mark is gone).");
        if (hasLog)
            finish();
    } else if (mark.kind == 'O') {
        if (!hasLog)
            Refuse(commitPath, "A step of the league was open, but its undo log is not there.");
        if (!unopened && head.step != mark.step)
            Refuse(logPath, "The league's undo log belongs to another step than the one open (it is left from "
                            "another save).");
        takeBackStep();
    } else {
        if (hasLog && head.step != mark.step)
            Refuse(commitPath, "The league's commit record belongs to another step than its undo log.");
        // Each new file is known by its bytes: still under its work name, or in its place. A
        // previous version's record knows them by inode; in a copy of the folder, where none
        // of its inodes is there, by length.
        size_t inPlace = 0, present = 0;
        std::vector<std::string> targets;
        // Per entry: its work file holds the bytes the record names. Only such a file is put in
        // place; a work file whose target already holds them goes with the leftovers, whatever
        // its own bytes (a damaged copy of a file the step left as it was).
        std::vector<bool> workIsNew;
        const auto recognise = [&](bool byLength) {
            const auto isNew = [&](const std::string& path, const CommitEntry& e) {
                if (mark.previous)
                    return IsPreviousNewFile(path, e, byLength);
                int64_t length = 0;
                uint64_t digest = 0;
                return DigestOf(path, length, digest) && length == e.length && digest == e.digest;
            };
            inPlace = present = 0;
            targets.clear();
            workIsNew.clear();
            for (const CommitEntry& e : mark.entries) {
                targets.push_back(e.target.substr(league.size()));
                workIsNew.push_back(isNew(folder + e.work, e));
                if (workIsNew.back()) {
                    FileFacts now;
                    if (!mark.previous && (!FactsOf(folder + e.target, now) ||
                                           !IsSameFile(e.replaced, folder + e.target, now, mark.samplesKnown)))
                        Refuse(commitPath, "The league's commit record belongs to another state of the league's files: " +
                                               e.target + " is not the file its commit replaces (the record is left "
                                               "from another save, or from another copy of the league).");
                    ++present;
                } else if (isNew(folder + e.target, e)) {
                    ++inPlace;
                }
            }
        };
        recognise(false);
        if (mark.previous && present + inPlace == 0)
            recognise(true);
        if (mark.step != 0 && !hasLog && present > 0)
            Refuse(commitPath, "The league's commit record has no undo log of its step beside it: its new files "
                               "are not put in place.");
        if (present + inPlace == mark.entries.size()) {
            if (hasRecords && !head.stopped)
                CheckFilesState(base, head, files, targets);
            // Every target is known now to end with the bytes the record names; the backups and
            // the log go only after that, with the leftovers.
            for (size_t i = 0; i < mark.entries.size(); ++i) {
                const CommitEntry& e = mark.entries[i];
                if (!workIsNew[i])
                    continue;
                if (::rename((folder + e.work).c_str(), (folder + e.target).c_str()) != 0)
                    Fail(folder + e.target, errno);
                changed.push_back(e.target);
            }
            SyncFolder(base);
            finish();
            if (recovered)
                for (const std::string& name : changed)
                    recovered->push_back(name.substr(league.size()));
            done = Recovery::Finished;
        } else if (inPlace == 0) {
            if (mark.step != 0 && !hasLog)
                Refuse(commitPath, "The league's commit record has no undo log of its step beside it.");
            if (hasLog)
                takeBackStep();
            else
                finish();
        } else {
            Refuse(commitPath, "The league's commit record names new files that are not there, while others "
                               "already took their places: the league cannot be made whole.");
        }
    }
    RemoveLeftovers(base, false);
    return done;
}

void CLeagueJournal::Discard(const std::string& base)
{
    CFileStream::CloseKeptFiles();
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    const std::string logPath = base + kUndoExtension;
    if (Watched* w = j.Find(base); w && w->logFd >= 0)
        throw CFileException(logPath, "The league's step is open in this program.");
    MayChangeLeague(base, logPath);
    {
        const int fd = ::open(logPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        const bool inUse = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0)
            ::close(fd);
        if (inUse)
            throw CFileException(logPath, "Another program has the league's step open.");
    }
    // A delete stopped between the two leaves a journal that a load refuses, never applies.
    for (const std::string& path : {logPath, base + kCommitExtension})
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            Fail(path, errno);
    RemoveLeftovers(base, true);
}
