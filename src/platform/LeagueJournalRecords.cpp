// The league journal's two files, record by record: the undo log's header, state and records,
// and the commit record, each written and read back with its checks. A reader refuses anything
// that is not whole and this league's; it changes nothing. Earlier versions' formats are read
// here too (see kUndoMagicUnmarked).
#include "platform/LeagueJournalInternal.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <cctype>
#include <cerrno>
#include <iterator>

using namespace league_journal;

namespace {

// The undo log (`.und`):
//   "KORUNDO6", then a part rewritten after every record: the length of the whole records
//   (header included), the log's state (kLogOpen ... below) and their checksum;
//   then the step's id, the id of the system boot that wrote it (40 bytes), the league's name,
//   the league's files there at the step's start (a count, then each one's extension, length,
//   modification time and the checksum of a sample of its bytes) and whose step it is (a byte:
//   kStepOfCreation or kStepOfLeague), with their checksum.
// Each record: its length (4), its kind, the file's extension (with its dot), then by kind:
//   'L' the file's length when the step first touched it (-1: it did not exist)
//   'B' an offset and the bytes that stood there
//   'S' an offset and a count of the blanks that stood there (the logs' unwritten room)
//   'R' the name (in the league's folder) of the file's old self, linked aside
// then a checksum of all that and the length once more, so that the log reads backwards.
// Bytes past the header's length (a record cut short by a kill, or written whole when the kill
// came before the header took it) announced changes that were not made.
//
// The commit record (`.cmt`): "KORCMT04", 'O' (a step is open) or 'C' (a commit), the step's id
// (0: a commit without a step), the league's name, the count of new files and for each its
// work name, the league file it replaces, its length and the checksum of its bytes, and the
// replaced file's length (-1: none), modification time and sample checksum; a checksum of all
// that.
//
// A file is known by what a copy of the folder keeps: its length, and its time or, where a
// plain copy (`cp -r`) gave it a new one, the sample of its bytes.
constexpr char kUndoMagic[] = "KORUNDO6";
constexpr char kCommitMagic[] = "KORCMT04";
// A league left by an earlier version holds its journal files: after Game > Exit a sealed log
// beside its step's mark, after a kill in a save a commit record. They are read here too, each
// by its own rules. The previous version's log ("KORUNDO5"; its commit record is this one's)
// does not say whose step it is: it is read as the league's own. The one before ("KORUNDO4",
// "KORCMT03") knew the files by their lengths and times alone. The one before that
// ("KORUNDO3") lists the files at the step's start by extension alone, so the checks that need
// their lengths and times are skipped for it; its commit record ("KORCMT02") gives each new file
// its inode and its length (see IsPreviousNewFile).
constexpr char kUndoMagicUnmarked[] = "KORUNDO5";
constexpr char kUndoMagicByTimes[] = "KORUNDO4";
constexpr char kCommitMagicByTimes[] = "KORCMT03";
constexpr char kUndoMagicBefore[] = "KORUNDO3";
constexpr char kCommitMagicBefore[] = "KORCMT02";
constexpr size_t kMagicSize = 8;
constexpr int64_t kIdentityAt = 32;  // step, boot, league name, files, whose step, checksum
constexpr int64_t kStepOfLeague = 0;
constexpr int64_t kStepOfCreation = 1;
// The league's files at a step's start: one of each kind, far fewer than this, each named by
// an extension of a few letters.
constexpr int64_t kMostFiles = 64;
constexpr int64_t kLongestExtension = 16;

void PutInt(std::string& out, int64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
}

void PutText(std::string& out, const std::string& text)
{
    PutInt(out, static_cast<int64_t>(text.size()), 2);
    out += text;
}

// The file formats' table of largest lengths, installed by the layer that knows them (a
// document made while another plays installs it again).
std::atomic<CLeagueJournal::LargestLengthTable> g_largestLengths{nullptr};

}  // namespace

namespace league_journal {

uint64_t Checksum(const char* bytes, size_t size, uint64_t hash)
{
    for (size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}
uint64_t Checksum(const std::string& bytes) { return Checksum(bytes.data(), bytes.size()); }

// A new file of a previous version's commit record: known by its inode and its length in the
// folder the commit ran in; in a copy of the folder, which does not keep inodes, by its length.
bool IsPreviousNewFile(const std::string& path, const CommitEntry& e, bool byLength)
{
    struct stat st {};
    return StatOf(path, st) && st.st_size == e.length && (byLength || st.st_ino == e.inode);
}

std::string CommitBytes(const std::string& league, const CommitRecord& record)
{
    std::string out(kCommitMagic, kMagicSize);
    out += record.kind;
    PutInt(out, static_cast<int64_t>(record.step), 8);
    PutText(out, league);
    PutInt(out, static_cast<int64_t>(record.entries.size()), 4);
    for (const CommitEntry& e : record.entries) {
        PutText(out, e.work);
        PutText(out, e.target);
        PutInt(out, e.length, 8);
        PutInt(out, static_cast<int64_t>(e.digest), 8);
        PutInt(out, e.replaced.length, 8);
        PutInt(out, e.replaced.seconds, 8);
        PutInt(out, e.replaced.nanoseconds, 4);
        PutInt(out, static_cast<int64_t>(e.replaced.sample), 8);
    }
    PutInt(out, static_cast<int64_t>(Checksum(out)), 8);
    return out;
}

// The record of `league` in bytes; false (and why) when it is not one whole record of it.
bool ParseCommit(const std::string& league, const std::string& bytes, CommitRecord& record, std::string& why)
{
    why = "The league's commit record is damaged or is not this league's.";
    const auto magic = [&bytes](const char* m) {
        return bytes.size() >= kMagicSize && bytes.compare(0, kMagicSize, m) == 0;
    };
    record.previous = magic(kCommitMagicBefore);
    record.samplesKnown = magic(kCommitMagic);
    if (bytes.size() < kMagicSize + 8 || !(record.samplesKnown || record.previous || magic(kCommitMagicByTimes)))
        return false;
    const std::string body = bytes.substr(0, bytes.size() - 8);
    Reader sum{bytes, bytes.size() - 8};
    if (static_cast<uint64_t>(sum.Int(8)) != Checksum(body))
        return false;
    Reader r{body, kMagicSize};
    record.kind = body.size() > kMagicSize ? body[kMagicSize] : 0;
    r.at += 1;
    record.step = static_cast<uint64_t>(r.Int(8));
    if (r.Text() != league || (record.kind != 'O' && record.kind != 'C'))
        return false;
    const int64_t count = r.Int(4);
    if (r.bad || count < 0 || count > 256 || (record.kind == 'O' && (count != 0 || record.step == 0)))
        return false;
    for (int64_t i = 0; i < count; ++i) {
        CommitEntry e;
        e.work = r.Text();
        e.target = r.Text();
        if (record.previous) {
            e.inode = static_cast<uint64_t>(r.Int(8));
            e.length = r.Int(8);
        } else {
            e.length = r.Int(8);
            e.digest = static_cast<uint64_t>(r.Int(8));
            e.replaced.length = r.Int(8);
            e.replaced.seconds = r.Int(8);
            e.replaced.nanoseconds = r.Int(4);
            if (record.samplesKnown)
                e.replaced.sample = static_cast<uint64_t>(r.Int(8));
        }
        // Only a work file of ours taking the place of one of the league's own files.
        const std::string head = league + ".";
        if (r.bad || e.target.compare(0, head.size(), head) != 0 ||
            CLeagueJournal::LargestLength(e.target.substr(league.size())) < 0 || !IsNewFileName(e.work, e.target) ||
            e.length < 0 || e.length > CLeagueJournal::LargestLength(e.target.substr(league.size())) ||
            e.replaced.length < -1 ||
            std::any_of(record.entries.begin(), record.entries.end(),
                        [&](const CommitEntry& o) { return o.target == e.target; }))
            return false;
        record.entries.push_back(std::move(e));
    }
    if (r.bad || r.at != body.size())
        return false;
    return true;
}

namespace {

// The undo log's state word. Each value is one state, fixed on the disk.
constexpr int64_t kLogOpen = 0;    // a step is writing it
constexpr int64_t kLogSealed = 1;  // the whole log is on the disk
// Sealed, and a load's recovery took its records back: what it told the player then, so that a
// load after a kill on the way tells the same.
constexpr int64_t kLogTakenBack = 2;
constexpr int64_t kLogTakenBackAfterStop = 3;
constexpr int64_t kLogTakenBackInPart = 4;
// The same, where the load's caller judged the take-back so (TakeBackJudgement).
constexpr int64_t kLogTakenBackJudged = 5;
constexpr int64_t kLogTakenBackAfterStopJudged = 6;
constexpr int64_t kLogTakenBackInPartJudged = 7;
// Sealed, and a load's recovery judged how it would tell the take-back and began it: the next
// load applies the records again and tells the same.
constexpr int64_t kLogTakingBack = 8;
constexpr int64_t kLogTakingBackAfterStop = 9;
constexpr int64_t kLogTakingBackInPart = 10;
constexpr int64_t kLogTakingBackJudged = 11;
constexpr int64_t kLogTakingBackAfterStopJudged = 12;
constexpr int64_t kLogTakingBackInPartJudged = 13;

struct TakenBackCode {
    int64_t code;
    CLeagueJournal::Recovery takenBack;
    bool judged;
    bool underWay;
};
constexpr TakenBackCode kTakenBackCodes[] = {
    {kLogTakenBack, CLeagueJournal::Recovery::TakenBack, false, false},
    {kLogTakenBackAfterStop, CLeagueJournal::Recovery::TakenBackAfterStop, false, false},
    {kLogTakenBackInPart, CLeagueJournal::Recovery::TakenBackInPart, false, false},
    {kLogTakenBackJudged, CLeagueJournal::Recovery::TakenBack, true, false},
    {kLogTakenBackAfterStopJudged, CLeagueJournal::Recovery::TakenBackAfterStop, true, false},
    {kLogTakenBackInPartJudged, CLeagueJournal::Recovery::TakenBackInPart, true, false},
    {kLogTakingBack, CLeagueJournal::Recovery::TakenBack, false, true},
    {kLogTakingBackAfterStop, CLeagueJournal::Recovery::TakenBackAfterStop, false, true},
    {kLogTakingBackInPart, CLeagueJournal::Recovery::TakenBackInPart, false, true},
    {kLogTakingBackJudged, CLeagueJournal::Recovery::TakenBack, true, true},
    {kLogTakingBackAfterStopJudged, CLeagueJournal::Recovery::TakenBackAfterStop, true, true},
    {kLogTakingBackInPartJudged, CLeagueJournal::Recovery::TakenBackInPart, true, true},
};

}  // namespace

bool IsTakeBackKind(CLeagueJournal::Recovery recovery)
{
    return std::any_of(std::begin(kTakenBackCodes), std::end(kTakenBackCodes),
                       [recovery](const TakenBackCode& c) { return c.takenBack == recovery; });
}

std::string StateBytes(const LogState& state)
{
    int64_t code = state.sealed ? kLogSealed : kLogOpen;
    for (const TakenBackCode& c : kTakenBackCodes)
        if (c.takenBack == state.takenBack && c.judged == state.judged && c.underWay == state.underWay)
            code = c.code;
    std::string out;
    PutInt(out, state.length, 8);
    PutInt(out, code, 8);
    PutInt(out, static_cast<int64_t>(Checksum(out)), 8);
    return out;
}

std::string HeaderBytes(const std::string& league, uint64_t step, const std::vector<PresentFile>& present,
                        bool creation)
{
    std::string identity;
    PutInt(identity, static_cast<int64_t>(step), 8);
    identity += BootId();
    PutText(identity, league);
    PutInt(identity, static_cast<int64_t>(present.size()), 2);
    for (const PresentFile& f : present) {
        PutText(identity, f.extension);
        PutInt(identity, f.facts.length, 8);
        PutInt(identity, f.facts.seconds, 8);
        PutInt(identity, f.facts.nanoseconds, 4);
        PutInt(identity, static_cast<int64_t>(f.facts.sample), 8);
    }
    PutInt(identity, creation ? kStepOfCreation : kStepOfLeague, 1);
    PutInt(identity, static_cast<int64_t>(Checksum(identity)), 8);
    std::string out(kUndoMagic, kMagicSize);
    out += StateBytes({static_cast<int64_t>(kMagicSize + kStateSize + identity.size()), false});
    return out + identity;
}

std::string RecordBytes(const UndoRecord& r)
{
    std::string body(1, r.kind);
    PutText(body, r.extension);
    if (r.kind != 'R')
        PutInt(body, r.value, 8);
    if (r.kind == 'S')
        PutInt(body, r.blanks, 8);
    if (r.kind == 'B' || r.kind == 'R')
        body += r.payload;
    const auto length = static_cast<int64_t>(4 + body.size() + 8 + 4);
    std::string out;
    PutInt(out, length, 4);
    out += body;
    PutInt(out, static_cast<int64_t>(Checksum(out)), 8);
    PutInt(out, length, 4);
    return out;
}

// One whole record out of its bytes; false when it does not hold together.
bool ParseRecord(const std::string& bytes, UndoRecord& r)
{
    if (bytes.size() < kLeastRecord)
        return false;
    Reader head{bytes};
    const int64_t length = head.Int(4);
    Reader tail{bytes, bytes.size() - 12};
    const auto sum = static_cast<uint64_t>(tail.Int(8));
    if (length != static_cast<int64_t>(bytes.size()) || tail.Int(4) != length ||
        sum != Checksum(bytes.data(), bytes.size() - 12))
        return false;
    const std::string body = bytes.substr(4, bytes.size() - 16);
    Reader b{body};
    r.kind = body[0];
    b.at = 1;
    r.extension = b.Text();
    if (r.kind == 'L' || r.kind == 'B' || r.kind == 'S')
        r.value = b.Int(8);
    if (r.kind == 'S')
        r.blanks = b.Int(8);
    if (b.bad)
        return false;
    if (r.kind == 'B' || r.kind == 'R')
        r.payload = body.substr(b.at);
    else if (b.at != body.size())
        return false;
    return r.kind == 'L' || r.kind == 'B' || r.kind == 'S' || r.kind == 'R';
}

// Reads the log's header and checks every whole record: each names a league file kind, gives
// its file the length the header has for it at the step's start, comes after that, stays
// within it, and gives an old self only the name of one. `files` gets each file's undo, in
// the order first touched.
bool ReadLog(const std::string& league, const LogSource& source, LogHead& head,
             std::vector<std::pair<std::string, FileUndo>>& files, std::string& why)
{
    why = "The league's undo log is damaged or is not this league's.";
    const int64_t size = source.Size();
    std::string fixed(kIdentityAt, '\0');
    if (size < kIdentityAt + 8 + static_cast<int64_t>(kBootSize) + 2 + 2 + 8 || !source.Get(fixed, 0))
        return false;
    const bool marksWhose = fixed.compare(0, kMagicSize, kUndoMagic) == 0;
    head.samplesKnown = marksWhose || fixed.compare(0, kMagicSize, kUndoMagicUnmarked) == 0;
    head.factsKnown = head.samplesKnown || fixed.compare(0, kMagicSize, kUndoMagicByTimes) == 0;
    if (!head.factsKnown && fixed.compare(0, kMagicSize, kUndoMagicBefore) != 0)
        return false;
    const std::string stateBytes = fixed.substr(kStateAt, kStateSize);
    Reader s{stateBytes};
    head.state.length = s.Int(8);
    const int64_t code = s.Int(8);
    const auto told = std::find_if(std::begin(kTakenBackCodes), std::end(kTakenBackCodes),
                                   [code](const TakenBackCode& c) { return c.code == code; });
    head.state.sealed = code >= kLogSealed;
    if (told != std::end(kTakenBackCodes)) {
        head.state.takenBack = told->takenBack;
        head.state.judged = told->judged;
        head.state.underWay = told->underWay;
    }
    const bool stateRead = static_cast<uint64_t>(s.Int(8)) == Checksum(stateBytes.data(), 16) &&
                           (code == kLogOpen || code == kLogSealed || told != std::end(kTakenBackCodes));
    // The identity is read as far as its longest reaches, then parsed.
    const int64_t mostIdentity =
        8 + static_cast<int64_t>(kBootSize + 2 + league.size()) + 2 + kMostFiles * (2 + kLongestExtension + 28) + 1 + 8;
    std::string identity(static_cast<size_t>(std::min(size - kIdentityAt, mostIdentity)), '\0');
    if (!source.Get(identity, kIdentityAt))
        return false;
    Reader id{identity};
    head.step = static_cast<uint64_t>(id.Int(8));
    head.sameBoot = identity.compare(8, kBootSize, BootId()) == 0;
    id.at += kBootSize;
    if (id.Text() != league || head.step == 0)
        return false;
    const int64_t present = id.Int(2);
    if (present > kMostFiles)
        return false;
    head.present.clear();
    for (int64_t i = 0; i < present && !id.bad; ++i) {
        PresentFile f;
        f.extension = id.Text();
        if (head.factsKnown) {
            f.facts.length = id.Int(8);
            f.facts.seconds = id.Int(8);
            f.facts.nanoseconds = id.Int(4);
        }
        if (head.samplesKnown)
            f.facts.sample = static_cast<uint64_t>(id.Int(8));
        if (CLeagueJournal::LargestLength(f.extension) < 0 || (head.factsKnown && f.facts.length < 0) ||
            head.Present(f.extension))
            return false;
        head.present.push_back(std::move(f));
    }
    head.creation = false;
    if (marksWhose) {
        const int64_t whose = id.Int(1);
        if (whose != kStepOfLeague && whose != kStepOfCreation)
            return false;
        head.creation = whose == kStepOfCreation;
    }
    const size_t summed = id.at;
    if (id.bad || static_cast<uint64_t>(id.Int(8)) != Checksum(identity.data(), summed) || id.bad)
        return false;
    head.firstRecord = kIdentityAt + static_cast<int64_t>(id.at);
    // A kill leaves the log whole; a power cut may not have let its state and records reach the
    // disk. Of a log the system stopped with, every whole record is read, whatever the state.
    head.stopped = !head.sameBoot && (!stateRead || !head.state.sealed);
    const int64_t counted = stateRead ? head.state.length : size;
    if (head.stopped) {
        head.state = {size, false};
    } else if (!stateRead) {
        return false;
    } else if (head.state.length < head.firstRecord || head.state.length > size) {
        why = "The league's undo log is shorter than its header says: it was cut.";
        return false;
    }
    std::string bytes;
    head.records.clear();
    for (int64_t at = head.firstRecord; at < head.state.length;) {
        std::string lengthBytes(4, '\0');
        int64_t length = 0;
        UndoRecord r;
        const bool whole = source.Get(lengthBytes, at) &&
                           (length = Reader{lengthBytes}.Int(4)) >= static_cast<int64_t>(kLeastRecord) &&
                           length <= kLargestRecord && length <= head.state.length - at &&
                           (bytes.assign(static_cast<size_t>(length), '\0'), source.Get(bytes, at)) &&
                           ParseRecord(bytes, r);
        if (!whole) {
            if (!head.stopped)
                return false;
            // What the disk did not keep whole ends what can be taken back.
            head.state.length = at;
            head.recordsLost = counted > at;
            break;
        }
        head.records.emplace_back(at, length);
        at += length;
        const int64_t largest = CLeagueJournal::LargestLength(r.extension);
        if (largest < 0) {
            why = "The league's undo log names a file that is not one of the league's: " + league + r.extension + ".";
            return false;
        }
        auto found = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == r.extension; });
        if (r.kind == 'L') {
            const PresentFile* atStart = head.Present(r.extension);
            // Only a file the step made may go: one there at its start never was without bytes.
            if (r.value < 0 && atStart) {
                why = "The league's undo log would remove " + league + r.extension +
                      ", which was there when the step began.";
                return false;
            }
            // A take-back gives each file exactly its length at the step's start.
            if (found != files.end() || r.value < -1 || r.value > largest ||
                (head.factsKnown && r.value != (atStart ? atStart->facts.length : -1))) {
                why = "The league's undo log gives " + league + r.extension +
                      " a length it did not have when the step began.";
                return false;
            }
            files.push_back({r.extension, FileUndo{r.value, false, {}}});
            continue;
        }
        if (found == files.end() || found->second.firstLength < 0)
            return false;
        FileUndo& f = found->second;
        if (r.kind == 'R') {
            if (f.aside || !IsAsideName(r.payload, league + r.extension)) {
                why = "The league's undo log would put another file in the place of " + league + r.extension + ".";
                return false;
            }
            f.aside = true;
            f.asideName = r.payload;
            continue;
        }
        const int64_t count = r.kind == 'B' ? static_cast<int64_t>(r.payload.size()) : r.blanks;
        if (r.value < 0 || count < 0 || r.value > f.firstLength || count > f.firstLength - r.value)
            return false;
    }
    return true;
}

// Whether the log is empty or holds only the first bytes of a magic a header begins with.
bool HoldsNoMoreThanAHeadersStart(const LogSource& source)
{
    static const char* const kUndoMagics[] = {kUndoMagic, kUndoMagicUnmarked, kUndoMagicByTimes, kUndoMagicBefore};
    const int64_t size = source.Size();
    if (size < 0 || size > static_cast<int64_t>(kMagicSize))
        return false;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!source.Get(bytes, 0))
        return false;
    return std::any_of(std::begin(kUndoMagics), std::end(kUndoMagics), [&bytes](const char* magic) {
        return bytes.compare(0, bytes.size(), magic, bytes.size()) == 0;
    });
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
                     const std::vector<std::string>& replaced)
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
        if (!IsLeagueFileOf(name, league))
            continue;
        const std::string extension = name.substr(league.size());
        if (CLeagueJournal::LargestLength(extension) >= 0 && !skipped(extension) && !head.Present(extension))
            refuse(extension, "came after its step began");
    }
}

}  // namespace league_journal

void CLeagueJournal::SetLargestLengths(LargestLengthTable table) { g_largestLengths = table; }

int64_t CLeagueJournal::LargestLength(const std::string& extension)
{
    // Without the table no file is a league's: a tool that watches no league writes freely.
    const LargestLengthTable table = g_largestLengths.load();
    return table ? table(extension) : -1;
}

namespace league_journal {

void MustKnowLargestLengths()
{
    MustKeep(g_largestLengths.load() != nullptr,
             "the largest lengths are installed before a league is watched or recovered");
}

}  // namespace league_journal

bool CLeagueJournal::ReadsAsUndoLog(const std::string& base, const std::string& bytes)
{
    LogHead head;
    std::vector<std::pair<std::string, FileUndo>> files;
    std::string why;
    return ReadLog(NameOf(base), LogSource{-1, &bytes}, head, files, why);
}

bool CLeagueJournal::ReadsAsCommitRecord(const std::string& base, const std::string& bytes)
{
    CommitRecord record;
    std::string why;
    return ParseCommit(NameOf(base), bytes, record, why);
}

bool CLeagueJournal::NamedByStandingCommit(const std::string& path, const std::string& workPath)
{
    const std::string base = std::filesystem::path(path).replace_extension().string();
    const std::string commitPath = base + kCommitExtension;
    if (!CFileStream::Exists(commitPath))
        return false;
    CommitRecord record;
    std::string why;
    try {
        if (!ParseCommit(NameOf(base), ReadFileAt(commitPath, -1, 0, 1 << 16), record, why) || record.kind != 'C')
            return false;
    } catch (const CFileException&) {
        return true;  // unreadable: kept, for the next load to judge
    }
    const std::string work = NameOf(workPath);
    return std::any_of(record.entries.begin(), record.entries.end(),
                       [&work](const CommitEntry& e) { return e.work == work; });
}
