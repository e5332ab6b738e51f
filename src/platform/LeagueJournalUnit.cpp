// A unit of what the player did: from its start, what it changes of a watched league's files is
// kept in memory besides the step's log (its old bytes, its files' old selves linked aside), so
// that the program can take the unit back alone (LeagueJournalFailure.cpp).
#include "platform/LeagueJournalInternal.h"

#include "platform/FileCalls.h"
#include "platform/FileWork.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace league_journal;

namespace league_journal {

namespace {

// The files' old selves the unit linked aside.
void DropAsides(const OpenUnit& u)
{
    for (const UnitChange& c : u.changes)
        if (c.kind == 'R')
            FileCalls::Unlink(c.aside.c_str());
}

}  // namespace

// Where no step's log is open, the unit begins the step.
void Watched::OpenFreshUnit()
{
    unit.state = logFd < 0 ? UnitState::BeganStep : UnitState::Open;
    CheckState();
}

void Watched::BeginUnit()
{
    ReleaseUnit();
    OpenFreshUnit();
}

void Watched::ReleaseUnit()
{
    DropAsides(unit);
    std::vector<UnitChange> room = std::move(unit.changes);  // kept for the next unit's changes
    room.clear();
    unit = {};
    unit.changes = std::move(room);
}

// A press inside a unit (a dialog's button under its command) is a unit of its own: a failure
// takes back its changes alone, while the outer unit keeps what it changed so far.
void Watched::NestUnit()
{
    outerUnits.push_back(std::move(unit));
    unit = {};
    OpenFreshUnit();
}

// The outer unit goes on with the nested one's changes after its own: undone the last first,
// they give the files back as the outer one found them.
void Watched::EndNestedUnit()
{
    if (outerUnits.empty() || outerUnits.back().state == UnitState::None) {
        // Watched since the outer unit began: it goes on afresh.
        if (!outerUnits.empty())
            outerUnits.pop_back();
        BeginUnit();
        return;
    }
    OpenUnit inner = std::move(unit);
    unit = std::move(outerUnits.back());
    outerUnits.pop_back();
    for (UnitChange& c : inner.changes)
        unit.changes.push_back(std::move(c));
    for (auto& [extension, f] : inner.files) {
        auto [it, first] = unit.files.try_emplace(extension, f);
        if (!first)
            for (const auto& [from, to] : f.saved)
                MarkSaved(it->second.saved, from, to);
    }
    CheckState();
}

// What the outer units noted is of the files no more (a commit saved it, or the step was
// taken back): they go on as units that changed nothing, begun with the next step.
void Watched::ForgetOuterUnits()
{
    for (OpenUnit& outer : outerUnits) {
        DropAsides(outer);
        outer.changes.clear();
        outer.files.clear();
        if (outer.state != UnitState::None)
            outer.state = UnitState::BeganStep;
    }
}

// The unit's first touch of a file notes its length (a file that is not there needs nothing
// else: the take-back removes it).
UnitFile& Watched::UnitTouch(const std::string& extension, int64_t length)
{
    auto [it, first] = unit.files.try_emplace(extension);
    if (first) {
        it->second.startLength = length;
        it->second.whole = length < 0;
    }
    return it->second;
}

void Watched::NoteInUnit(const std::string& path, int readFd, const std::string& extension, const Touched& t,
                         int64_t length, int64_t from, int64_t to, const BytesRead& known)
{
    if (!UnitOpen())
        return;
    UnitFile& f = UnitTouch(extension, length);
    to = std::min(to, f.startLength);
    if (f.whole || from >= to)
        return;
    ForUnsavedParts(f.saved, from, to, [&](int64_t a, int64_t b) {
        std::string before;
        const auto had = std::find_if(known.begin(), known.end(), [a, b](const auto& r) {
            return r.first <= a && b <= r.first + static_cast<int64_t>(r.second.size());
        });
        if (had != known.end())
            before.assign(had->second, static_cast<size_t>(a - had->first), static_cast<size_t>(b - a));
        else if (!RecallWritten(t.written, a, b, before))
            before = ReadFileAt(path, readFd, a, b - a);
        if (before.find_first_not_of(' ') == std::string::npos)
            unit.changes.push_back({'B', extension, a, {}, {}, static_cast<int64_t>(before.size())});
        else
            unit.changes.push_back({'B', extension, a, std::move(before), {}});
    });
    MarkSaved(f.saved, from, to);
}

namespace {
// Writes larger than this are not remembered (a whole file written anew, blanks of a log's
// room), nor more than kMostWrittenKept bytes of one file.
constexpr size_t kMostWrittenOnce = 4096;
constexpr size_t kMostWrittenKept = 256 * 1024;
}  // namespace

void LearnWritten(Written& w, int64_t offset, const iovec* pieces, int count)
{
    size_t size = 0;
    for (int i = 0; i < count; ++i)
        size += pieces[i].iov_len;
    const auto put = [&](char* out) {
        for (int i = 0; i < count; ++i)
            out = std::copy_n(static_cast<const char*>(pieces[i].iov_base), pieces[i].iov_len, out);
    };
    const int64_t end = offset + static_cast<int64_t>(size);
    // Most writes fall within a range written before (a row written whole, then a part of it),
    // or begin where one began: its bytes are written over in place, or replaced when no other
    // range lies under the new ones.
    if (size > 0 && size <= kMostWrittenOnce) {
        auto under = w.ranges.upper_bound(offset);
        if (under != w.ranges.begin()) {
            --under;
            std::string& bytes = under->second;
            if (under->first + static_cast<int64_t>(bytes.size()) >= end)
                return put(bytes.data() + (offset - under->first));
            if (under->first == offset && (std::next(under) == w.ranges.end() || std::next(under)->first >= end) &&
                w.size - bytes.size() + size <= kMostWrittenKept) {
                w.size = w.size - bytes.size() + size;
                bytes.resize(size);
                return put(bytes.data());
            }
        }
    }
    ForgetWritten(w, offset, end);
    if (size == 0 || size > kMostWrittenOnce)
        return;
    if (w.size + size > kMostWrittenKept)
        w = {};
    std::string bytes(size, '\0');
    put(bytes.data());
    w.ranges.emplace(offset, std::move(bytes));
    w.size += size;
}

void ForgetWritten(Written& w, int64_t from, int64_t to)
{
    if (w.ranges.empty())
        return;
    auto it = w.ranges.lower_bound(from);
    if (it != w.ranges.begin() && std::prev(it)->first + static_cast<int64_t>(std::prev(it)->second.size()) > from)
        --it;
    std::vector<std::pair<int64_t, std::string>> kept;
    while (it != w.ranges.end() && it->first < to) {
        const int64_t start = it->first;
        const int64_t end = start + static_cast<int64_t>(it->second.size());
        if (start < from)
            kept.emplace_back(start, it->second.substr(0, static_cast<size_t>(from - start)));
        if (end > to)
            kept.emplace_back(to, it->second.substr(static_cast<size_t>(to - start)));
        w.size -= it->second.size();
        it = w.ranges.erase(it);
    }
    for (auto& [at, bytes] : kept) {
        w.size += bytes.size();
        w.ranges.emplace(at, std::move(bytes));
    }
}

bool RecallWritten(const Written& w, int64_t from, int64_t to, std::string& out)
{
    auto it = w.ranges.upper_bound(from);
    if (it == w.ranges.begin())
        return false;
    --it;
    out.clear();
    for (int64_t at = from; at < to; ++it) {
        if (it == w.ranges.end() || it->first > at)
            return false;
        const int64_t end = it->first + static_cast<int64_t>(it->second.size());
        if (end <= at)
            return false;
        const int64_t upTo = std::min(end, to);
        out.append(it->second, static_cast<size_t>(at - it->first), static_cast<size_t>(upTo - at));
        at = upTo;
    }
    return true;
}

void Watched::SetAsideInUnit(const std::string& path, const std::string& extension, int64_t length)
{
    if (!UnitOpen())
        return;
    UnitFile& f = UnitTouch(extension, length);
    if (f.whole)
        return;
    unit.changes.push_back({'R', extension, 0, {}, LinkAside(path)});
    f.whole = true;
}

// The file at path gets an inode of its own, its bytes copied, so that a change in place
// leaves the old self that the step keeps aside as it is.
void Watched::BreakSharedAside(const std::string& path, Touched& t)
{
    if (!t.sharesAside)
        return;
    std::string bytes;
    const int fd = FileCalls::Open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail(path, errno);
    struct stat st {};
    const bool read = ::fstat(fd, &st) == 0 && (bytes.resize(static_cast<size_t>(st.st_size)), GetAllAt(fd, bytes, 0));
    ::close(fd);
    if (!read)
        Fail(path, errno ? errno : EIO);
    WriteWhole(path, bytes, false);
    t.sharesAside = false;
}

}  // namespace league_journal

namespace {

thread_local int t_units = 0;
thread_local uint64_t t_unitsBegun = 0;
thread_local std::vector<uint64_t> t_openUnits;  // what Begun() gave as each open unit began
std::function<void()> g_stateKeeper;
std::function<void()> g_stateGiver;

// Every watched league begins a unit: nested in the open one, or ending its part so far, which
// stays in the step.
void BeginUnits(bool nested)
{
    ++t_unitsBegun;
    Journal& j = TheJournal();
    const std::lock_guard guard(j.mutex);
    for (auto& w : j.watched) {
        if (nested)
            w->NestUnit();
        else
            w->BeginUnit();
    }
}

}  // namespace

CLeagueJournal::Unit::Unit(bool keepsState) : m_bNested(keepsState && t_units > 0), m_bPress(keepsState)
{
    // What a game posted before it belongs to the unit that posted it.
    CFileWork::WaitForAllButFills();
    ++t_units;
    BeginUnits(m_bNested);
    t_openUnits.push_back(t_unitsBegun);
    if (keepsState && g_stateKeeper)
        g_stateKeeper();
}

CLeagueJournal::Unit::~Unit()
{
    std::vector<std::string> failed;
    {
        CFileWork::WaitForAllButFills();  // what the unit posted is its own; a take-back waits for the fills too
        Journal& j = TheJournal();
        const std::lock_guard guard(j.mutex);
        for (auto& w : j.watched)
            if (w->Failed() && w->UnitOpen())
                failed.push_back(w->base);
    }
    for (const std::string& base : failed) {
        try {
            if (TakeBackFailedUnitAlone(base) == TakenBack::Unit && g_stateGiver)
                g_stateGiver();
        } catch (const CFileException& e) {
            // The league stays failed: its next save takes the step back, or closes it.
            std::fprintf(stderr, "%s: %s\n", e.Path().c_str(), e.Cause().c_str());
        }
    }
    bool failureLeft = false;
    {
        Journal& j = TheJournal();
        const std::lock_guard guard(j.mutex);
        --t_units;
        t_openUnits.pop_back();
        if (m_bNested) {
            for (auto& w : j.watched)
                w->EndNestedUnit();
        } else {
            ++t_unitsBegun;
            if (!t_openUnits.empty())
                t_openUnits.back() = t_unitsBegun;
            // An outer unit goes on afresh; none left, the changes go on as the step's alone.
            for (auto& w : j.watched) {
                if (t_units > 0)
                    w->BeginUnit();
                else
                    w->ReleaseUnit();
            }
        }
        for (const auto& w : j.watched)
            failureLeft = failureLeft || w->Failed();
    }
    HeldFailureBoxUnitEnded(t_units, failureLeft, m_bPress);
}

void CLeagueJournal::Unit::SetStateKeeper(std::function<void()> keep, std::function<void()> givenBack)
{
    g_stateKeeper = std::move(keep);
    g_stateGiver = std::move(givenBack);
}

uint64_t CLeagueJournal::Unit::Begun() { return t_openUnits.empty() ? t_unitsBegun : t_openUnits.back(); }

int CLeagueJournal::Unit::Depth() { return t_units; }
