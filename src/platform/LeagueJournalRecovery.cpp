// The load's recovery of what a killed program (or a stopped system) left of a league's step:
// everything is read and checked first; then a commit under way is finished, or the step's
// changes are taken back, or the league is refused before anything changes. Its own changes are
// ordered so that a recovery killed on the way is finished by the next load.
#include "platform/LeagueJournalInternal.h"

#include "platform/FileCalls.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

using namespace league_journal;

namespace {

constexpr int64_t kLargestCommitRecord = 1 << 20;

// Our own copies of a league's files: `<league>.<ext>` and a new file's or an old self's tail.
bool IsLeftoverOf(const std::string& name, const std::string& league)
{
    const size_t tail = NewFileName("").size();
    if (name.size() <= league.size() + 1 + tail || !IsLeagueFileOf(name, league))
        return false;
    const std::string file = name.substr(0, name.size() - tail);
    if (!std::all_of(file.begin() + static_cast<std::ptrdiff_t>(league.size()) + 1, file.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        return false;
    return IsNewFileName(name, file) || IsAsideName(name, file);
}

// Each record of a read log, from the last to the first: the order they are taken back in.
template <class Use>
void ForEachRecordBack(const std::string& base, const LogSource& source, const LogHead& head, Use use)
{
    std::string bytes;
    for (auto record = head.records.rbegin(); record != head.records.rend(); ++record) {
        const auto [at, length] = *record;
        UndoRecord r;
        if (!(bytes.assign(static_cast<size_t>(length), '\0'), source.Get(bytes, at)) || !ParseRecord(bytes, r))
            throw CFileException(base + kUndoExtension, "the undo log changed while it was applied");
        use(r);
    }
}

// Applies a read log. `changed` gets the name of each file as its first change is tried.
void TakeBack(const std::string& base, const LogSource& source, const LogHead& head, std::vector<std::string>& changed)
{
    const std::string folder = FolderOf(base);
    static const std::string kBlankBlock(65536, ' ');
    ForEachRecordBack(base, source, head, [&](const UndoRecord& r) {
        const std::string path = base + r.extension;
        switch (r.kind) {
        case 'L':
            if (r.value < 0) {
                if (!RemovedOrGone(path))
                    Fail(path, errno);
            } else if (FileCalls::Truncate(path.c_str(), r.value) != 0) {
                Fail(path, errno);
            }
            break;
        case 'B':
        case 'S': {
            // The old bytes go back whole, also past the file's end where a cut took them: the
            // file's first length, which its 'L' restores last, holds them.
            const int fd = FileCalls::Open(path.c_str(), O_WRONLY | O_CLOEXEC);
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
            FileCalls::Unlink(back.c_str());
            if (FileCalls::Link((folder + r.payload).c_str(), back.c_str()) != 0 ||
                FileCalls::Rename(back.c_str(), path.c_str()) != 0)
                Fail(path, errno);
            break;
        }
        default: break;
        }
        if (std::find(changed.begin(), changed.end(), NameOf(path)) == changed.end())
            changed.push_back(NameOf(path));
    });
}

// The first `most` bytes of the file at path; "" when it is not there.
std::string FirstBytes(const std::string& path, int64_t most)
{
    FileFacts facts;
    if (!FactsOf(path, facts))
        Fail(path, EINVAL);
    return facts.length < 0 ? std::string() : ReadFileAt(path, -1, 0, std::min(facts.length, most));
}

// What TakeBack will leave in the league's file of `extension`, worked out in memory before
// anything changes: its bytes, "" when it will not be there. Of a file longer than a league
// file of its kind can be, no more than one byte past that is read.
std::string BytesTakenBack(const std::string& base, const LogSource& source, const LogHead& head,
                           const std::string& extension)
{
    const int64_t most = CLeagueJournal::LargestLength(extension) + 1;
    std::string bytes = FirstBytes(base + extension, most);
    const auto put = [&bytes](int64_t at, const std::string& old) {
        const auto from = static_cast<size_t>(at);
        if (bytes.size() < from + old.size())
            bytes.resize(from + old.size(), '\0');
        bytes.replace(from, old.size(), old);
    };
    ForEachRecordBack(base, source, head, [&](const UndoRecord& r) {
        if (r.extension != extension)
            return;
        switch (r.kind) {
        case 'L': bytes.resize(static_cast<size_t>(std::max<int64_t>(r.value, 0)), '\0'); break;
        case 'B': put(r.value, r.payload); break;
        case 'S': put(r.value, std::string(static_cast<size_t>(r.blanks), ' ')); break;
        case 'R': bytes = FirstBytes(FolderOf(base) + r.payload, most); break;
        default: break;
        }
    });
    return bytes;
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
        if (IsLeftoverOf(name, league) && !RemovedOrGone(folder + name) && mustGo)
            Fail(folder + name, errno);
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
    const int fd = FileCalls::Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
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

// What the journal beside a league holds, as the recovery finds it once everything is read and
// checked. Each state has one outcome. Whatever fits none of them is a refusal: the league is
// not loaded, and nothing was changed (CLeagueJournalRefusal).
enum class Held {
    Nothing,           // no undo log, no commit record
    LogWithoutStep,    // a log and no mark: a kill as its step opened, before any record
    StepOpen,          // a step never committed (or a commit none of whose new files took its place)
    TakeBackUnderWay,  // a load killed while it took a step back: taken back again, told as it judged
    CommitToFinish,    // a commit whose new files are all there, under their work names or in place
    CommitUnmade,      // a commit of no step none of whose new files took its place
    TakenBack,         // a load killed after it took the step back, before the log went
    // A step its program took back whole, which moved the step's mark over its log as it ended:
    // the files are as last saved, and only the log is left to remove.
    StepTakenBackWhole,
};

// A load's recovery of one league: the journal read and checked, its state named, then the
// state's outcome. Its own changes are ordered so that a recovery killed on the way is ended
// by the next load.
class LeftJournal {
public:
    LeftJournal(const std::string& base, std::vector<std::string>* recovered,
                CLeagueJournal::TakeBackJudgement* judgement)
        : m_base(base), m_league(NameOf(base)), m_folder(FolderOf(base)), m_logPath(base + kUndoExtension),
          m_commitPath(base + kCommitExtension), m_recovered(recovered), m_judgement(judgement)
    {
    }
    LeftJournal(const LeftJournal&) = delete;
    LeftJournal& operator=(const LeftJournal&) = delete;
    ~LeftJournal()
    {
        if (m_logFd >= 0)
            ::close(m_logFd);
    }

    // False, nothing read, when another program has the league's step open.
    bool Lock()
    {
        m_logFd = OpenJournalFile(m_logPath, "undo log");
        return m_logFd < 0 || ::flock(m_logFd, LOCK_EX | LOCK_NB) == 0;
    }
    // Reads both files and checks them against each other and the league's files; refuses what
    // it cannot trust. Nothing is changed before it returns.
    Held Read();
    CLeagueJournal::Recovery End(Held held);
    // Whether the state's outcome is no more than a creation's end: see LeftByCreation.
    bool ByCreation(Held held, const std::string& header) const;

private:
    using Recovery = CLeagueJournal::Recovery;

    void ReadMark();
    void ReadLog();
    // The step's state when its changes are to go back: whether its log applies.
    Held StepToTakeBack();
    bool Fits() const;
    // Which of a commit's new files are there, under their work names or in place.
    void RecogniseCommit(bool byLength);

    // One function per outcome; each hands the state it ends on to EndJournal.
    Recovery TakeBackStep(Held held);
    Recovery FinishCommit();
    Recovery TellTakenBack();
    Recovery RemoveJournal(Held held);
    Recovery RemoveStepTakenBack();

    void Apply();
    void MarkLog(const LogState& state, bool cut, bool synced);
    // `done` and `judged`: what the outcome tells, as the log is marked with it.
    void EndJournal(Held held, Recovery done, bool judged);
    std::string WhatWasChanged() const
    {
        return m_changed.empty() ? std::string("No file of the league was changed.")
                                 : "Changed so far: " + NamesText(m_changed) + "; the league's other files were not.";
    }
    void Tell(const std::vector<std::string>& extensions) const
    {
        if (m_recovered)
            m_recovered->insert(m_recovered->end(), extensions.begin(), extensions.end());
    }
    std::vector<std::string> LogExtensions() const
    {
        std::vector<std::string> extensions;
        for (const auto& f : m_files)
            extensions.push_back(f.first);
        return extensions;
    }

    const std::string m_base, m_league, m_folder, m_logPath, m_commitPath;
    std::vector<std::string>* m_recovered;
    CLeagueJournal::TakeBackJudgement* m_judgement;

    // What was read.
    int m_logFd = -1;
    CommitRecord m_mark;
    bool m_hasMark = false;
    bool m_emptyMark = false;  // a mark whose bytes the disk did not keep
    LogHead m_head;
    std::vector<std::pair<std::string, FileUndo>> m_files;
    bool m_unopened = false;  // the log holds no more than a header's start
    bool m_damaged = false;   // beside a mark: a power cut took the header
    bool m_holdsMark = false;  // the log holds its step's open mark: the step was taken back whole
    bool m_applies = false;   // the log's records fit the files and go back
    // Of a commit: per entry whether its work file holds the bytes the record names, its target.
    size_t m_inPlace = 0, m_present = 0;
    std::vector<bool> m_workIsNew;
    std::vector<std::string> m_targets;

    // What was done.
    std::vector<std::string> m_changed;  // the league's files changed so far, by name
    bool m_tookBack = false;

    bool HasLog() const { return m_logFd >= 0; }
    bool WholeLog() const { return HasLog() && !m_unopened; }
    bool HasRecords() const { return WholeLog() && m_head.state.length > m_head.firstRecord; }
    LogSource Source() const { return LogSource{m_logFd}; }
};

void LeftJournal::ReadMark()
{
    struct Closer {
        int fd;
        ~Closer()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } cmt{OpenJournalFile(m_commitPath, "commit record")};
    if (cmt.fd < 0)
        return;
    m_hasMark = true;
    const int64_t size = LogSource{cmt.fd}.Size();
    if (size == 0) {
        // A commit's record is flushed whole: an empty one is a mark.
        m_mark = {'O', 0, {}};
        m_emptyMark = true;
        return;
    }
    std::string bytes(static_cast<size_t>(std::clamp<int64_t>(size, 0, kLargestCommitRecord)), '\0');
    std::string why = "The league's commit record cannot be read whole.";
    if (size > kLargestCommitRecord || !GetAllAt(cmt.fd, bytes, 0) || !ParseCommit(m_league, bytes, m_mark, why))
        Refuse(m_commitPath, why);
}

// A step writes its log's header before its mark, and changes nothing before the mark: a log
// holding no more than the start of a header, with no mark, is what a kill as the step opened
// leaves, and guards nothing. Beside a mark, it is the header a power cut took: the system
// stopped with the step open, and nothing of it can be taken back.
void LeftJournal::ReadLog()
{
    std::string why;
    if (!HasLog() || ::league_journal::ReadLog(m_league, Source(), m_head, m_files, why))
        return;
    CommitRecord mark;
    std::string bytes(static_cast<size_t>(std::clamp<int64_t>(Source().Size(), 0, kLargestCommitRecord)), '\0');
    std::string notMark;
    if (Source().Size() <= kLargestCommitRecord && Source().Get(bytes, 0) &&
        ParseCommit(m_league, bytes, mark, notMark) && mark.kind == 'O' && mark.step != 0) {
        m_holdsMark = true;
        m_head = {};
        m_files.clear();
        return;
    }
    m_unopened = m_mark.kind != 'C' && HoldsNoMoreThanAHeadersStart(Source());
    if (!m_unopened)
        Refuse(m_logPath, why);
    m_head = {};
    m_head.stopped = m_damaged = m_hasMark;
    m_files.clear();
}

Held LeftJournal::Read()
{
    ReadMark();
    ReadLog();
    if (m_holdsMark) {
        if (m_hasMark)
            Refuse(m_logPath, "The league's undo log holds a step's mark, beside a commit record.");
        return Held::StepTakenBackWhole;
    }
    if (m_emptyMark) {
        if (!HasLog() || !m_head.stopped)
            Refuse(m_commitPath, "The league's commit record is empty.");
        m_mark.step = m_head.step;
    }
    // Beside another step's mark or commit record the log is no longer what it says it is.
    if (WholeLog() && m_head.state.MarkedTakenBack() && (!m_hasMark || m_mark.step == m_head.step))
        return Held::TakenBack;
    if (!m_hasMark) {
        if (HasRecords())
            Refuse(m_logPath, "The league's undo log belongs to no open step of the league (it is left from "
                              "another save, or its step's mark is gone).");
        return HasLog() ? Held::LogWithoutStep : Held::Nothing;
    }
    if (m_mark.kind == 'O') {
        if (!HasLog())
            Refuse(m_commitPath, "A step of the league was open, but its undo log is not there.");
        if (!m_unopened && m_head.step != m_mark.step)
            Refuse(m_logPath, "The league's undo log belongs to another step than the one open (it is left from "
                              "another save).");
        return StepToTakeBack();
    }
    if (HasLog() && m_head.step != m_mark.step)
        Refuse(m_commitPath, "The league's commit record belongs to another step than its undo log.");
    // Each new file is known by its bytes: still under its work name, or in its place. A
    // previous version's record knows them by inode; in a copy of the folder, where none of
    // its inodes is there, by length.
    RecogniseCommit(false);
    if (m_mark.previous && m_present + m_inPlace == 0)
        RecogniseCommit(true);
    if (m_mark.step != 0 && !HasLog() && m_present > 0)
        Refuse(m_commitPath, "The league's commit record has no undo log of its step beside it: its new files "
                             "are not put in place.");
    if (m_present + m_inPlace == m_mark.entries.size()) {
        if (HasRecords() && !m_head.stopped)
            CheckFilesState(m_base, m_head, m_files, m_targets);
        return Held::CommitToFinish;
    }
    if (m_inPlace != 0)
        Refuse(m_commitPath, "The league's commit record names new files that are not there, while others "
                             "already took their places: the league cannot be made whole.");
    if (m_mark.step != 0 && !HasLog())
        Refuse(m_commitPath, "The league's commit record has no undo log of its step beside it.");
    return HasLog() ? StepToTakeBack() : Held::CommitUnmade;
}

Held LeftJournal::StepToTakeBack()
{
    m_applies = HasRecords() && Fits();
    if (!m_head.state.underWay)
        return Held::StepOpen;
    // A take-back is marked under way only before it applies the records its log holds (and a
    // log so marked is sealed: not a stopped system's, whose records might not fit).
    if (!m_applies)
        Refuse(m_logPath, "The league's undo log says that a take-back of its step is under way, but it holds "
                          "nothing to take back.");
    return Held::TakeBackUnderWay;
}

// Whether the log fits the files as they are. After a stopped system a misfit may be a power
// cut's doing (a change on the disk whose record is not): the log is then not applied, and the
// league's checks decide; otherwise it is refused.
bool LeftJournal::Fits() const
{
    try {
        CheckFilesState(m_base, m_head, m_files);
        CheckLogFiles(m_base, m_files);
    } catch (const CLeagueJournalRefusal&) {
        if (!m_head.stopped)
            throw;
        return false;
    }
    return true;
}

// Per entry: its work file holds the bytes the record names. Only such a file is put in place;
// a work file whose target already holds them goes with the leftovers, whatever its own bytes
// (a damaged copy of a file the step left as it was).
void LeftJournal::RecogniseCommit(bool byLength)
{
    const auto isNew = [&](const std::string& path, const CommitEntry& e) {
        if (m_mark.previous)
            return IsPreviousNewFile(path, e, byLength);
        int64_t length = 0;
        uint64_t digest = 0;
        return DigestOf(path, length, digest) && length == e.length && digest == e.digest;
    };
    m_inPlace = m_present = 0;
    m_targets.clear();
    m_workIsNew.clear();
    for (const CommitEntry& e : m_mark.entries) {
        m_targets.push_back(e.target.substr(m_league.size()));
        const std::string target = m_folder + e.target;
        FileFacts now;
        const bool replacedThere = !m_mark.previous && FactsOf(target, now) &&
                                   IsSameFile(e.replaced, target, now, m_mark.samplesKnown);
        const bool targetIsNew = isNew(target, e);
        // Taken its place, though its work name may hold it too: a commit that failed links
        // each new file back under its work name before its old self returns.
        if (!m_mark.previous && targetIsNew && !replacedThere) {
            m_workIsNew.push_back(false);
            ++m_inPlace;
            continue;
        }
        m_workIsNew.push_back(isNew(m_folder + e.work, e));
        if (m_workIsNew.back()) {
            if (!m_mark.previous && !replacedThere)
                Refuse(m_commitPath, "The league's commit record belongs to another state of the league's files: " +
                                         e.target + " is not the file its commit replaces (the record is left "
                                         "from another save, or from another copy of the league).");
            ++m_present;
        } else if (targetIsNew) {
            ++m_inPlace;
        }
    }
}

bool LeftJournal::ByCreation(Held held, const std::string& header) const
{
    switch (held) {
    case Held::Nothing:
    case Held::LogWithoutStep:
    case Held::CommitToFinish:
    case Held::CommitUnmade:
    case Held::StepTakenBackWhole: return true;
    case Held::StepOpen:
    case Held::TakeBackUnderWay:
    case Held::TakenBack: return WholeLog() && (m_head.creation || !m_head.Present(header));
    }
    return false;
}

CLeagueJournal::Recovery LeftJournal::End(Held held)
{
    switch (held) {
    case Held::Nothing: return Recovery::None;
    case Held::LogWithoutStep:
    case Held::CommitUnmade: return RemoveJournal(held);
    case Held::StepOpen:
    case Held::TakeBackUnderWay: return TakeBackStep(held);
    case Held::CommitToFinish: return FinishCommit();
    case Held::TakenBack: return TellTakenBack();
    case Held::StepTakenBackWhole: return RemoveStepTakenBack();
    }
    return Recovery::None;
}

// The step's changes go back, as far as its log holds them and fits the files. What the
// take-back is, and the caller's judgement of it, are settled before anything changes and kept
// in the log while its records go back, so that a load killed on the way tells the same.
CLeagueJournal::Recovery LeftJournal::TakeBackStep(Held held)
{
    Recovery done = Recovery::None;
    bool judged = false;
    if (held == Held::TakeBackUnderWay) {
        MustKeep(m_applies, "a take-back under way has records to apply");
        done = m_head.state.takenBack;
        judged = m_head.state.judged;
    } else {
        MustKeep(held == Held::StepOpen, "only an open step is taken back");
        if (m_applies)
            done = Recovery::TakenBack;
        // A whole log of another boot that noted no change and lost none guards a league that
        // is its last save, as after a kill of this boot.
        if (m_damaged)
            done = Recovery::DamagedLog;
        else if (m_head.stopped && (HasRecords() || m_head.recordsLost))
            done = m_applies && m_head.recordsLost ? Recovery::TakenBackInPart : Recovery::TakenBackAfterStop;
        // Every take-back is marked under way before its first change, so that a load after a
        // kill in it applies it again and tells it as this one would, never judging files half
        // taken back. One nobody judges (a failed action's, a creation's) is kept as judged so:
        // the caller's judgement names what the player must be told, which no later load can
        // work out any more.
        if (m_applies) {
            judged = !(m_judgement && m_judgement->judge) ||
                     m_judgement->judge([this](const std::string& extension) {
                         return BytesTakenBack(m_base, Source(), m_head, extension);
                     });
            MarkLog({m_head.state.length, true, done, judged, true}, false, true);
        }
    }
    if (m_judgement)
        m_judgement->value = judged;
    if (m_applies)
        Apply();
    EndJournal(held, done, judged);
    return done;
}

// Every target is known now to end with the bytes the record names; the backups and the log go
// only after that, with the leftovers.
CLeagueJournal::Recovery LeftJournal::FinishCommit()
{
    MustKeep(m_workIsNew.size() == m_mark.entries.size(), "each new file of a commit to finish was recognised");
    for (size_t i = 0; i < m_mark.entries.size(); ++i) {
        const CommitEntry& e = m_mark.entries[i];
        if (!m_workIsNew[i])
            continue;
        if (FileCalls::Rename((m_folder + e.work).c_str(), (m_folder + e.target).c_str()) != 0)
            Fail(m_folder + e.target, errno);
        m_changed.push_back(e.target);
    }
    SyncFolder(m_base);
    EndJournal(Held::CommitToFinish, Recovery::None, false);
    for (const std::string& name : m_changed)
        Tell({name.substr(m_league.size())});
    return Recovery::Finished;
}

// What the killed load took back is told again; nothing is applied.
CLeagueJournal::Recovery LeftJournal::TellTakenBack()
{
    MustKeep(m_head.state.MarkedTakenBack(), "only a log marked taken back is told again");
    if (m_judgement)
        m_judgement->value = m_head.state.judged;
    Tell(LogExtensions());
    EndJournal(Held::TakenBack, m_head.state.takenBack, m_head.state.judged);
    return m_head.state.takenBack;
}

// A journal that guards no change goes.
CLeagueJournal::Recovery LeftJournal::RemoveJournal(Held held)
{
    MustKeep(held == Held::LogWithoutStep || held == Held::CommitUnmade, "only a journal of no change is removed");
    EndJournal(held, Recovery::None, false);
    return Recovery::None;
}

// The program took its step back whole, and told it: the load says so once, as the log goes.
CLeagueJournal::Recovery LeftJournal::RemoveStepTakenBack()
{
    if (m_judgement)
        m_judgement->value = false;
    EndJournal(Held::StepTakenBackWhole, Recovery::None, false);
    return Recovery::TakenBack;
}

// Takes the log's records back, where Fits checked the log and its files.
void LeftJournal::Apply()
{
    try {
        TakeBack(m_base, Source(), m_head, m_changed);
        for (const auto& [extension, f] : m_files) {
            if (f.firstLength < 0)
                continue;
            const int fd = FileCalls::Open((m_base + extension).c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) {
                FileCalls::Fsync(fd);
                ::close(fd);
            }
        }
        SyncFolder(m_base);
    } catch (const CFileException& e) {
        throw CFileException(e.Path(), e.Cause() + "\n\nThe changes since the last save were being taken back. " +
                                           WhatWasChanged() +
                                           " The undo log is kept: the next load takes the changes back again.");
    }
    m_tookBack = true;
    Tell(LogExtensions());
}

// Rewrites the log's state; `cut`: its records go with it (the state's length is the header's);
// `synced`: the state is on the disk before anything after it changes.
void LeftJournal::MarkLog(const LogState& state, bool cut, bool synced)
{
    const int fd = FileCalls::Open(m_logPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        Fail(m_logPath, errno);
    try {
        PutAllAt(fd, StateBytes(state), kStateAt, m_logPath);
        if (cut && FileCalls::Ftruncate(fd, state.length) != 0)
            Fail(m_logPath, errno);
        if (synced && FileCalls::Fdatasync(fd) != 0)
            Fail(m_logPath, errno);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

// The journal's files go, as the state the recovery named ends: first the log's records, so that
// a kill on the way leaves a log with nothing to take back, then the mark, then the log. A log
// whose records were taken back (or a stopped system's, which could take nothing back) is
// marked with what is told, and stays so until the log goes (the last of the recovery's
// changes, after the leftovers): a load after a kill on the way tells it, once, and applies
// nothing. For a caller that tells the player the log stays until it has told (Told).
void LeftJournal::EndJournal(Held held, Recovery done, bool judged)
{
    const bool tells = IsTakeBackKind(done) && WholeLog();
    std::optional<LogState> mark;  // the log's state; its records are cut unless they were taken back
    bool leftoversFirst = false;   // the old selves the take-back read go while the log says it is done
    switch (held) {
    case Held::Nothing:
    case Held::LogWithoutStep:
    case Held::CommitUnmade:
    case Held::StepTakenBackWhole: break;  // no records to cut, nothing to tell
    case Held::CommitToFinish:
        if (HasRecords())
            mark = LogState{m_head.firstRecord, true};
        break;
    case Held::StepOpen:
    case Held::TakeBackUnderWay:
        if (tells)
            mark = LogState{m_tookBack ? m_head.state.length : m_head.firstRecord, true, done, judged};
        leftoversFirst = m_tookBack;
        break;
    case Held::TakenBack: leftoversFirst = true; break;  // marked by the load killed after its take-back
    }
    const bool kept = tells && m_judgement;
    try {
        if (mark)
            MarkLog(*mark, !m_tookBack, false);
        if (leftoversFirst)
            RemoveLeftovers(m_base, false);
        if (!RemovedOrGone(m_commitPath))
            Fail(m_commitPath, errno);
        if (!kept && !RemovedOrGone(m_logPath))
            Fail(m_logPath, errno);
        SyncFolder(m_base);
    } catch (const CFileException& e) {
        if (m_changed.empty())
            throw;
        throw CFileException(e.Path(), e.Cause() + "\n\nThe league's files were made as they were at the last save (" +
                                           NamesText(m_changed) +
                                           "), but the journal's own files could not be removed: the next "
                                           "load finishes this.");
    }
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
    MayChangeLeague(base, base + kUndoExtension);
    MustKnowLargestLengths();
    LeftJournal left(base, recovered, judgement);
    if (!left.Lock())
        return Recovery::InUse;
    const Recovery done = left.End(left.Read());
    RemoveLeftovers(base, false);
    return done;
}

bool CLeagueJournal::LeftByCreation(const std::string& base, const std::string& header)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    if (Watched* w = j.Find(base); w && w->logFd >= 0)
        return false;
    LeftJournal left(base, nullptr, nullptr);
    try {
        return left.Lock() && left.ByCreation(left.Read(), header);
    } catch (const CFileException&) {
        return false;
    }
}

void CLeagueJournal::Told(const std::string& base)
{
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    if (Watched* w = j.Find(base); w && w->logFd >= 0)
        return;
    const std::string logPath = base + kUndoExtension;
    const int fd = FileCalls::Open(logPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT)
        return;
    if (fd < 0)
        Fail(logPath, errno);
    LogHead head;
    std::vector<std::pair<std::string, FileUndo>> files;
    std::string why;
    const bool marked = ReadLog(NameOf(base), LogSource{fd}, head, files, why) && head.state.MarkedTakenBack();
    ::close(fd);
    if (!marked)
        return;
    MayChangeLeague(base, logPath);
    if (!RemovedOrGone(logPath))
        Fail(logPath, errno);
    SyncFolder(base);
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
        const int fd = FileCalls::Open(logPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        const bool inUse = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0)
            ::close(fd);
        if (inUse)
            throw CFileException(logPath, "Another program has the league's step open.");
    }
    // A delete stopped between the two leaves a journal that a load refuses, never applies.
    for (const std::string& path : {logPath, base + kCommitExtension})
        if (!RemovedOrGone(path))
            Fail(path, errno);
    RemoveLeftovers(base, true);
}
