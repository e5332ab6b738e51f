#pragma once
// What the parts of the league journal share (LeagueJournal.h is its interface): the fields of
// its two files, a step's state, and the functions each part gives the others.
// LeagueJournalRecords.cpp  the two files' records, read and written, and their checks
// LeagueJournalFiles.cpp    the file work every part does: reads, writes, flushes, checksums
// LeagueJournalStep.cpp     a step: opened, each change noted before it is made, sealed
// LeagueJournalUnit.cpp     a unit: its changes kept in memory, to be taken back alone
// LeagueJournalFailure.cpp  a failed step: the failure told, the unit or the step taken back
// LeagueJournalCommit.cpp   the commit that ends a step
// LeagueJournalRecovery.cpp the load's recovery: a commit finished, a step taken back
#include "platform/LeagueJournal.h"
#include "platform/LeaguePath.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/uio.h>
#include <vector>

namespace league_journal {

// The formats of the two files are told in LeagueJournalRecords.cpp.
constexpr const char* kUndoExtension = ".und";
constexpr const char* kCommitExtension = ".cmt";
constexpr int64_t kStateAt = 8;     // length, sealed, checksum
constexpr size_t kStateSize = 24;
constexpr size_t kBootSize = 40;
constexpr size_t kLeastRecord = 4 + 1 + 2 + 2 + 8 + 4;
// No record holds more than this (larger old bytes go in several).
constexpr int64_t kLargestRecord = (16 << 20) + 1024;

// ---- the file work (LeagueJournalFiles.cpp) -----------------------------------------------

[[noreturn]] void Fail(const std::string& path, int err);
// The league is not loaded: the refusal names path and says why.
[[noreturn]] void Refuse(const std::string& path, const std::string& why);

// What a file is at a moment, as a copy of the folder (`cp -a`, a backup) keeps it: its length
// and its modification time. An archive that keeps whole seconds only gives 0 nanoseconds.
struct FileFacts {
    int64_t length = -1;  // -1: not there
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
    uint64_t sample = 0;  // SampleOf its bytes

    bool SameTime(const FileFacts& now) const
    {
        return seconds == now.seconds && (nanoseconds == now.nanoseconds || now.nanoseconds == 0);
    }
};

// Whether the file at path, `now` as FactsOf gives it, is the one `was` describes: the same
// length, and the same time or (`bySample`) the same sample of its bytes.
bool IsSameFile(const FileFacts& was, const std::string& path, const FileFacts& now, bool bySample);

// Whether path is a plain file (not followed if a link), and its facts in st.
bool StatOf(const std::string& path, struct stat& st);
bool FactsOf(const std::string& path, FileFacts& facts);
// FactsOf with the sample of its bytes.
bool SampledFactsOf(const std::string& path, FileFacts& facts);
bool DigestOf(const std::string& path, int64_t& length, uint64_t& digest);
void PutAllAt(int fd, const std::string& bytes, int64_t at, const std::string& path);
bool GetAllAt(int fd, std::string& bytes, int64_t at);
std::string ReadFileAt(const std::string& path, int readFd, int64_t offset, int64_t size);

// A file to be flushed; one that need not be there is skipped when it is not.
struct ToSync {
    std::string path;
    std::string reportAs;  // the file a failure names
    bool required = true;
    bool digest = false;  // its length and checksum are wanted
};

struct Digest {
    int64_t length = 0;
    uint64_t value = 0;
};

void SyncFiles(const std::vector<ToSync>& files, std::vector<Digest>* digests = nullptr);
void SyncFolder(const std::string& base);
// The id of the system boot, kBootSize bytes.
const std::string& BootId();
uint64_t NewStepId();
void WriteWhole(const std::string& path, const std::string& bytes, bool synced);
// The names in the league's folder; false when it cannot be listed.
bool FolderNames(const std::string& base, std::vector<std::string>& names);
// Links the file under a free backup name (AsideName), which it returns.
std::string LinkAside(const std::string& path);
// Whether the file is removed, or was not there; else errno says why it stays.
bool RemovedOrGone(const std::string& path);

// ---- the records (LeagueJournalRecords.cpp) -------------------------------------------------

uint64_t Checksum(const char* bytes, size_t size, uint64_t hash = 14695981039346656037ULL);
uint64_t Checksum(const std::string& bytes);

// Reads fields off bytes; past the end sets `bad` and reads as 0 or "".
struct Reader {
    const std::string& in;
    size_t at = 0;
    bool bad = false;

    int64_t Int(int bytes)
    {
        if (at > in.size() || in.size() - at < static_cast<size_t>(bytes)) {
            bad = true;
            at = in.size();
            return 0;
        }
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
        at += bytes;
        return static_cast<int64_t>(value);
    }
    std::string Text()
    {
        const auto n = static_cast<size_t>(Int(2));
        if (bad || at > in.size() || in.size() - at < n) {
            bad = true;
            return {};
        }
        std::string text = in.substr(at, n);
        at += n;
        return text;
    }
};

struct CommitEntry {
    std::string work;    // names in the league's folder
    std::string target;
    int64_t length = 0;  // the new file's
    uint64_t digest = 0;
    FileFacts replaced;  // the file it replaces, as the commit found it
    uint64_t inode = 0;  // a previous version's record: the new file's, in place of the above
};

struct CommitRecord {
    char kind = 0;  // 'O' a step is open, 'C' a commit
    uint64_t step = 0;
    std::vector<CommitEntry> entries;
    bool previous = false;  // of the format before the previous version's (KORCMT02)
    bool samplesKnown = true;  // false: an earlier version's, without samples
};

bool IsPreviousNewFile(const std::string& path, const CommitEntry& e, bool byLength);
std::string CommitBytes(const std::string& league, const CommitRecord& record);
bool ParseCommit(const std::string& league, const std::string& bytes, CommitRecord& record, std::string& why);

// A rule the journal's own code keeps (a state it names before it acts on it), checked in
// every build: the tests build without assert. A broken rule is the program's fault, never a
// file's, so it is no CFileException.
inline void MustKeep(bool rule, const char* what)
{
    if (!rule)
        throw std::logic_error(std::string("the league journal broke its own rule: ") + what);
}

// The file formats' table (CLeagueJournal::SetLargestLengths) is installed: checked before a
// league is watched or recovered, whose files it tells apart.
void MustKnowLargestLengths();

struct LogState {
    int64_t length = 0;
    bool sealed = false;
    // What a load's recovery tells of its take-back (one of the taken-back kinds,
    // IsTakeBackKind), kept from before its first change: while `underWay` its records are
    // applied again; once they are all back, a load after a kill tells it again and applies
    // nothing. Such a log is sealed. None: no recovery took the log back.
    CLeagueJournal::Recovery takenBack = CLeagueJournal::Recovery::None;
    // The caller's judgement of that take-back (TakeBackJudgement); true where nobody judged it.
    bool judged = false;
    bool underWay = false;

    // The records are back: what is left is to tell it (and remove the journal).
    bool MarkedTakenBack() const { return takenBack != CLeagueJournal::Recovery::None && !underWay; }
};

// Whether the recovery's outcome is a take-back the log is marked with, to be told.
bool IsTakeBackKind(CLeagueJournal::Recovery recovery);

std::string StateBytes(const LogState& state);

// A league file there at a step's start.
struct PresentFile {
    std::string extension;
    FileFacts facts;
};

// `creation`: the step is a creation's (CLeagueJournal::StepOf).
std::string HeaderBytes(const std::string& league, uint64_t step, const std::vector<PresentFile>& present,
                        bool creation);

struct UndoRecord {
    char kind = 0;
    std::string extension;
    int64_t value = 0;    // L: length; B, S: offset
    int64_t blanks = 0;   // S: how many
    std::string payload;  // B: bytes; R: the old self's name
};

std::string RecordBytes(const UndoRecord& r);
bool ParseRecord(const std::string& bytes, UndoRecord& r);

// Where the log's bytes come from: a file or, for the fuzzers, memory.
struct LogSource {
    int fd = -1;
    const std::string* bytes = nullptr;

    int64_t Size() const
    {
        if (bytes)
            return static_cast<int64_t>(bytes->size());
        struct stat st {};
        return ::fstat(fd, &st) == 0 ? st.st_size : -1;
    }
    bool Get(std::string& out, int64_t at) const
    {
        if (!bytes)
            return GetAllAt(fd, out, at);
        if (at < 0 || at > static_cast<int64_t>(bytes->size()) ||
            bytes->size() - static_cast<size_t>(at) < out.size())
            return false;
        out.assign(*bytes, static_cast<size_t>(at), out.size());
        return true;
    }
};

struct LogHead {
    uint64_t step = 0;
    bool sameBoot = false;
    // Left unsealed by another boot: the system stopped with the step open. After a kill the
    // log is whole; after a power cut records may be missing, and only the whole ones are read.
    bool stopped = false;
    bool recordsLost = false;  // of a stopped log: records its header counted are not whole
    std::vector<PresentFile> present;  // the league's files at the step's start
    bool factsKnown = true;            // false: an earlier version's log, naming them only
    bool samplesKnown = true;          // false: an earlier version's log, without samples
    bool creation = false;             // marked a creation's step (an earlier version's never is)
    LogState state;
    int64_t firstRecord = 0;
    std::vector<std::pair<int64_t, int64_t>> records;  // each whole record's place and length

    const PresentFile* Present(const std::string& extension) const
    {
        for (const PresentFile& f : present)
            if (f.extension == extension)
                return &f;
        return nullptr;
    }
};

// What a log did to one file.
struct FileUndo {
    int64_t firstLength = -1;
    bool aside = false;
    std::string asideName;  // its old self, in the league's folder
};

bool ReadLog(const std::string& league, const LogSource& source, LogHead& head,
             std::vector<std::pair<std::string, FileUndo>>& files, std::string& why);
bool HoldsNoMoreThanAHeadersStart(const LogSource& source);

// The files a read log needs to be applied are there (Refuse otherwise): each old self it
// names, and each file that was there at its first touch and was not moved aside.
void CheckLogFiles(const std::string& base, const std::vector<std::pair<std::string, FileUndo>>& files);
// The log belongs to the league's files as they are (Refuse otherwise): each file its step did
// not touch (nor `replaced`, a commit's targets) is as the step found it, and no league file
// came since.
void CheckFilesState(const std::string& base, const LogHead& head,
                     const std::vector<std::pair<std::string, FileUndo>>& files,
                     const std::vector<std::string>& replaced = {});

// ---- a step, its unit, its failure (LeagueJournalStep, -Unit, -Failure.cpp) ------------------

// Bytes this program wrote in place in a file lately, by offset (the ranges do not overlap).
struct Written {
    std::map<int64_t, std::string> ranges;
    size_t size = 0;
};

// What the step did to a file so far.
struct Touched {
    bool whole = false;                // its old self is kept whole (or it did not exist)
    int64_t firstLength = 0;           // its length at the first touch
    std::map<int64_t, int64_t> saved;  // ranges whose old bytes are in the log: start -> end
    // A unit's take-back put the file's old self back under its name, and the step keeps the
    // same self aside (one inode, two names): the next open to change it in place copies it.
    bool sharesAside = false;
    // What the step's in-place writes left there: the old bytes a unit keeps are most often the
    // last ones written, taken without reading the file again. Forgotten at any change it
    // cannot follow (a fill, a cut, a file replaced, a failure, a take-back).
    Written written;
};

// What the open unit changed, kept in memory to take the unit back in the program: each
// change's old bytes (B), or the file's old self linked aside (R), in the order made.
struct UnitChange {
    char kind = 0;
    std::string extension;
    int64_t offset = 0;
    std::string bytes;  // B; a run of blanks only is kept as its count
    std::string aside;  // R: the path of the link
    int64_t blanks = 0;
};

// Old bytes the step read for a change, which the unit takes rather than reading them again.
using BytesRead = std::vector<std::pair<int64_t, std::string>>;

struct UnitFile {
    int64_t startLength = -1;  // at the unit's start; -1: not there
    bool whole = false;        // its old self is kept whole (or it did not exist)
    std::map<int64_t, int64_t> saved;
};

// The unit's states (CLeagueJournal::Unit).
enum class UnitState {
    None,       // no unit open: changes are the step's alone
    Open,       // open in a step that was open when it began
    BeganStep,  // open where no step was (after a load or a commit): nothing was noted in the
                // step before it, so its take-back ends the step, and the league is as last saved
};

struct OpenUnit {
    UnitState state = UnitState::None;
    std::vector<UnitChange> changes;
    std::map<std::string, UnitFile> files;  // by extension
};

// Each part [a, b) of [from, to) that no range of `saved` (start -> end) covers, in order.
template <class Part>
void ForUnsavedParts(const std::map<int64_t, int64_t>& saved, int64_t from, int64_t to, Part part)
{
    int64_t at = from;
    auto it = saved.upper_bound(from);
    if (it != saved.begin())
        --it;
    for (; it != saved.end() && it->first < to; ++it) {
        if (it->second <= at)
            continue;
        if (it->first > at)
            part(at, it->first);
        at = std::max(at, it->second);
    }
    if (at < to)
        part(at, to);
}

// [from, to) merged into the saved ranges, once its old bytes are kept.
void MarkSaved(std::map<int64_t, int64_t>& saved, int64_t from, int64_t to);

// A league's files change only in the program that holds it: raises CFileException naming
// path when no owner of this program does.
void MustBeHeld(const std::string& base, const std::string& path);
// A league's files change only while this program holds it, when it ever claimed the league
// (loaded, set up or deleted it), and never while another program holds it: raises
// CFileException naming path otherwise.
void MayChangeLeague(const std::string& base, const std::string& path);
// Whether the league's undo log or commit record is on the disk.
bool JournalStands(const std::string& base);

void LearnWritten(Written& w, int64_t offset, const iovec* pieces, int count);
// [from, to) is no longer known; the parts of ranges outside it stay.
void ForgetWritten(Written& w, int64_t from, int64_t to);
// The bytes of [from, to) when the writes remembered cover all of it.
bool RecallWritten(const Written& w, int64_t from, int64_t to, std::string& out);

// The live step's states, as the program moves it (the load's recovery names its own). Each
// move is one function of Watched, which checks where it comes from, and the state's fields
// are checked against it after every move, in every build (CheckState).
enum class StepState {
    Idle,    // no step: no log or mark of this program's on the disk, nothing noted
    Open,    // the step's log and mark stand; each change is noted before it is made
    // A change failed, or an action was abandoned on a file error: the step holds half a
    // command, which is taken back, never committed; the league takes no change until then.
    // The log is open, or not yet (the failure was the step's first change) or no more (a
    // take-back of the whole step that failed: the next load takes it back).
    Failed,
};

// A watched league, and its step while one is open.
struct Watched {
    std::string base;
    std::vector<CLeagueJournal::Owner> owners;
    // The owner that builds the league, while it has it: a step opened then is a creation's.
    CLeagueJournal::Owner creator = nullptr;
    StepState stepState = StepState::Idle;
    int logFd = -1;  // open and locked while a step is open
    uint64_t step = 0;
    LogState state;
    std::map<std::string, Touched> files;  // by extension
    std::vector<std::string> asides;       // the old selves of the step, dropped at its commit
    // `told`: a failure of the league was told in the player's press; until the next press or
    // a commit, no other failure box is shown. `saveTold`: a save that did not commit was told;
    // until the next press or a commit, every later report that fails no league (another save,
    // a read) is silent, while a change that fails the league after it (a run's game) is a
    // failure of its own and is told.
    bool told = false;
    bool saveTold = false;
    std::string failure;  // while Failed: the change that failed, "<file>: <cause>", when one did
    // The unit of what the player did (CLeagueJournal::Unit), while one is open: a failure
    // inside it takes back only its changes.
    OpenUnit unit;
    // The units a press nested in (a command's, under its dialog): each goes on with the
    // nested one's changes once it ends.
    std::vector<OpenUnit> outerUnits;
    // A step that holds no change (taken back whole, or refused as it opened) left its log or
    // its mark, which could not go: they go before the next step opens.
    bool takenBackLeft = false;
    // Its mark over its log (a log holding its step's mark is one a load drops), then the log.
    // False while either stands.
    bool RemoveStepOfNoChange();
    // The whole step's take-back could not be done: its log is closed and stands, and only a
    // take-back of the whole step (or the next load) ends the failure, never a unit's.
    bool stepOwed = false;
    // A commit made left its log, or its record, which could not go; the log goes first, so that
    // a kill between leaves a record whose new files are in place, which a load finishes.
    bool commitLeft = false;

    bool Failed() const { return stepState == StepState::Failed; }
    bool UnitOpen() const { return unit.state != UnitState::None; }
    // The moves of the live step, each from the states it names.
    void BecomeFailed(const std::string& cause);  // from any: the first cause stays
    void FailureTakenBack();                       // Failed -> Open, or Idle with no log open
    void CheckState() const;

    std::string LogPath() const { return base + kUndoExtension; }
    std::string MarkPath() const { return base + kCommitExtension; }
    std::string League() const { return NameOf(base); }

    void Open();
    std::vector<PresentFile> PresentFiles() const;
    void Append(const UndoRecord& record);
    Touched& Touch(const std::string& extension, int64_t length);
    void SaveRange(const std::string& path, int readFd, const std::string& extension, Touched& t, int64_t from,
                   int64_t to, BytesRead* read = nullptr);
    void SetAside(const std::string& path, const std::string& extension, Touched& t, bool move);
    void AddChanged(std::vector<ToSync>& out, const std::vector<CLeagueJournal::Replacement>& replacements,
                    const std::vector<std::string>& logs = {}) const;
    bool Drop();
    void Close();

    void OpenFreshUnit();
    void BeginUnit();
    void ReleaseUnit();
    void NestUnit();
    void EndNestedUnit();
    void ForgetOuterUnits();
    UnitFile& UnitTouch(const std::string& extension, int64_t length);
    void NoteInUnit(const std::string& path, int readFd, const std::string& extension, const Touched& t,
                    int64_t length, int64_t from, int64_t to, const BytesRead& known = {});
    void SetAsideInUnit(const std::string& path, const std::string& extension, int64_t length);
    void BreakSharedAside(const std::string& path, Touched& t);
    void TakeBackUnit();
    void EndStepTakenBack();
};

class Journal {
public:
    std::mutex mutex;
    std::vector<std::unique_ptr<Watched>> watched;

    Watched* Find(const std::string& base)
    {
        for (auto& w : watched)
            if (w->base == base)
                return w.get();
        return nullptr;
    }
    // The watched league of the path and the path's extension; null for any other file.
    Watched* Of(const std::string& path, std::string& extension)
    {
        for (auto& w : watched) {
            const std::string& base = w->base;
            if (!IsLeagueFileOf(path, base))
                continue;
            extension = path.substr(base.size());
            if (extension.find_first_of("./", 1) != std::string::npos)
                continue;
            // The journal's own files and whatever is no league file kind are let pass.
            if (CLeagueJournal::LargestLength(extension) < 0)
                return nullptr;
            return w.get();
        }
        return nullptr;
    }
};

Journal& TheJournal();

// A take-back of the whole step (CLeagueJournal::Recover) made while the league is held; one
// judged by its caller is told, and its log goes (CLeagueJournal::Told).
void RecoverTold(const std::string& base, std::vector<std::string>* recovered,
                 CLeagueJournal::TakeBackJudgement* judgement);

// A unit's end: its changes taken back (Unit) when they can be alone; else Nothing, the failure
// left standing with the whole step owed, for the league's owner to take back (TakeBackFailed)
// together with what it holds of the step in memory, which the journal cannot give back.
CLeagueJournal::TakenBack TakeBackFailedUnitAlone(const std::string& base);

}  // namespace league_journal
