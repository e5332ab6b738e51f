#include "game/GameLogs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "model/Player.h"
#include "model/PlayerGameLine.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/FileWork.h"
#include "platform/Letters.h"

namespace {
// The encoders write straight into the record that goes to the file.
void PutGameLogHeader(std::string& record, size_t at, const CGameLogHeader& h)
{
    PutInt(record, at, h.month, 4);
    PutInt(record, at + 4, h.day, 4);
    PutText(record, at + 8, h.visitor, kGameLogNameWidth);
    PutInt(record, at + 24, h.visitorPoints, 3);
    PutText(record, at + 27, h.home, kGameLogNameWidth);
    PutInt(record, at + 43, h.homePoints, 3);
}

// A box score's figure in its four-wide field, which the record already holds: straight into
// it, with no call per field (a box score has 420 of them); a figure of 10000 or more, or below
// 0, takes the general field writer, which cuts it.
void PutBoxScoreFigure(std::string& record, size_t at, int value)
{
    constexpr size_t kWidth = 4;
    if (!FillIntBelow10000(record.data() + at, value, kWidth)) [[unlikely]]
        PutInt(record, at, value, kWidth);
}

// The record holds the whole line at `at`.
void PutBoxScoreLine(std::string& record, size_t at, const std::string& name, const CPlayerGameLine& line, int minutes)
{
    PutText(record, at, name, 16);
    PutBoxScoreFigure(record, at + 16, minutes >= 0 ? minutes : (line.seconds + 29) / 60);
    // The thirteen counters from two-point goals to fouls, in the game line's order.
    for (int k = 0; k < 13; ++k)
        PutBoxScoreFigure(record, at + static_cast<size_t>(20 + 4 * k), line.At(2 + k));
}
}  // namespace

std::string EncodeGameLogHeader(const CGameLogHeader& h)
{
    std::string bytes(kGameLogHeaderSize, ' ');
    PutGameLogHeader(bytes, 0, h);
    return bytes;
}

CGameLogHeader DecodeGameLogHeader(std::string_view bytes)
{
    CGameLogHeader h;
    h.month = IntAt(bytes, 0, 4);
    h.day = IntAt(bytes, 4, 4);
    h.visitor = TextAt(bytes, 8, kGameLogNameWidth);
    h.visitorPoints = IntAt(bytes, 24, 3);
    h.home = TextAt(bytes, 27, kGameLogNameWidth);
    h.homePoints = IntAt(bytes, 43, 3);
    return h;
}

std::string GameLogTeamName(std::string_view team) { return ParseTextField(TextField(team, kGameLogNameWidth)); }

std::string KeptTeamShown(const std::string& kept, std::span<const std::string> teams)
{
    const std::string* full = nullptr;
    int alike = 0;
    for (const std::string& team : teams)
        if (!team.empty() && GameLogTeamName(team) == kept) {
            full = &team;
            ++alike;
        }
    if (alike == 1)
        return *full;
    return alike > 1 ? WithCutMark(kept) : kept;
}

std::string EncodeBoxScoreLine(const std::string& name, const CPlayerGameLine& line, int minutes)
{
    std::string bytes(kBoxScoreLineWidth, ' ');
    PutBoxScoreLine(bytes, 0, name, line, minutes);
    return bytes;
}

std::vector<int> SideMinutes(std::span<const int> seconds)
{
    std::vector<int> minutes(seconds.size());
    int total = 0;
    int given = 0;
    for (size_t i = 0; i < seconds.size(); ++i) {
        const int s = std::max(0, seconds[i]);
        minutes[i] = (s + 29) / 60;
        total += s;
        given += minutes[i];
    }
    const int wanted = (total + 29) / 60;
    // How far a player's seconds lie past his rounded minutes (-29..30): the most first gain a
    // minute, the least first lose one.
    auto past = [&](size_t i) { return std::max(0, seconds[i]) - 60 * minutes[i]; };
    std::vector<size_t> order(seconds.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return past(a) > past(b); });
    for (size_t k = 0; given < wanted && k < order.size(); ++k, ++given)
        ++minutes[order[k]];
    for (size_t k = order.size(); given > wanted && k > 0; --k)
        if (minutes[order[k - 1]] > 0) {
            --minutes[order[k - 1]];
            --given;
        }
    return minutes;
}

int ReadGameLogCount(CFileStream& file, int stride)
{
    file.Seek(0);
    const int count = ParseIntField(file.Read(kLogCountWidth16));
    const int64_t length = file.Length();
    const int64_t room = length > kGameLogFirstRecord ? (length - kGameLogFirstRecord) / stride : 0;
    return static_cast<int>(std::clamp<int64_t>(count, 0, room));
}

namespace {
constexpr int kIntChars = 11;  // "-2147483648"
constexpr std::size_t kClockTextMax = 3 + 9 + kIntChars + 2 + kIntChars;
constexpr std::size_t kPointsMax = 1 + kIntChars + 1;

// v written at out, which has room for kIntChars; returns its end. The clock's and the score's
// numbers are looked up by pairs of digits: they are written at every step of every game.
char* WriteInt(char* out, int v)
{
    if (v < 0 || v >= 10000)
        return std::to_chars(out, out + kIntChars, v).ptr;
    return WriteDigitsBelow10000(out, static_cast<unsigned>(v));
}

// Each period's label with the 8 blanks after it (a one-digit minute gets a ninth).
constexpr char kPeriodLabels[][12] = {"1st        ", "2nd        ", "3rd        ", "4th        ", "OT         "};
constexpr std::size_t kPeriodLabelWidth = sizeof kPeriodLabels[0] - 1;

// A clock of a game (below 100 minutes) takes a fixed width: the label, then "mm:ss".
bool IsGameClock(int clock) { return clock >= 0 && clock < 100 * 60; }
constexpr std::size_t kGameClockTextSize = kPeriodLabelWidth + 5;

const char* PeriodLabel(int period) { return kPeriodLabels[period >= 1 && period <= 4 ? period - 1 : 4]; }

// A game clock's "mm:ss" at out: the minutes right-aligned in two places, the seconds in two
// digits.
void WriteGameClockDigits(char* out, int clock)
{
    const int minutes = clock / 60;
    const char* const minuteDigits = &kDigitPairs[static_cast<std::size_t>(2 * minutes)];
    out[0] = minutes < 10 ? ' ' : minuteDigits[0];
    out[1] = minuteDigits[1];
    out[2] = ':';
    std::copy_n(&kDigitPairs[static_cast<std::size_t>(2 * (clock % 60))], 2, out + 3);
}

// The scoreboard's clock text written at out, which has room for kClockTextMax; returns its end.
char* WriteScoreboardClock(char* out, int clock, int period)
{
    out = std::copy_n(PeriodLabel(period), kPeriodLabelWidth, out);
    if (IsGameClock(clock)) {
        WriteGameClockDigits(out, clock);
        return out + 5;
    }
    const int minutes = clock / 60;
    const int seconds = clock % 60;
    if (minutes < 10)
        *out++ = ' ';
    out = WriteInt(out, minutes);
    *out++ = ':';
    if (seconds < 10)
        *out++ = '0';
    return WriteInt(out, seconds);
}

// A blank and the points, and a blank after them when a name follows, written at out, which
// has room for kPointsMax; returns their end.
char* WritePoints(char* out, int points, bool blankAfter)
{
    *out++ = ' ';
    out = WriteInt(out, points);
    if (blankAfter)
        *out++ = ' ';
    return out;
}

// What a log's fill left, or will leave once it has run: a booking reserves the next record's
// room from it without waiting for the fill before it, which runs beside the game.
struct FillOutcome {
    bool ended = false;
    bool refused = false;    // the disk refused it: it is to run again (CFileWork::Refill)
    CFileStream::Left left;  // keeping 0: it failed, was dropped unrun, or closed the file
};

// What the last booking of a log made of it, once its fill has run: its count, its length, the
// blanks at its record's end [blankFrom, blankTo) and how far its blocks are known to reach.
struct LogBooked {
    std::string path;
    int count = 0;
    int64_t length = 0;
    int64_t blankFrom = 0;
    int64_t blankTo = 0;
    int64_t blocksTo = 0;
    std::shared_ptr<FillOutcome> outcome;
};

// The last booking of a few logs.
struct LogsBooked {
    std::mutex mutex;
    std::vector<LogBooked> logs;
    static constexpr size_t kLogsRemembered = 4;

    static LogsBooked& The()
    {
        static LogsBooked* all = new LogsBooked;  // fills may outlast statics' order
        return *all;
    }
    // The booking to go on from: its fill still to run, or run and its keeping unused since.
    std::optional<LogBooked> Take(const std::string& path)
    {
        const std::lock_guard guard(mutex);
        const auto found = std::find_if(logs.begin(), logs.end(), [&](const LogBooked& l) { return l.path == path; });
        if (found == logs.end())
            return std::nullopt;
        LogBooked last = std::move(*found);
        logs.erase(found);
        return last;
    }
    void Put(LogBooked booked)
    {
        const std::lock_guard guard(mutex);
        if (logs.size() >= kLogsRemembered)
            logs.erase(logs.begin());
        logs.push_back(std::move(booked));
    }
    // The first end stands: a room dropped after its fill ran leaves the fill's outcome.
    void End(FillOutcome& outcome, CFileStream::Left left)
    {
        const std::lock_guard guard(mutex);
        if (!std::exchange(outcome.ended, true))
            outcome.left = left;
    }
    bool Pending(const FillOutcome& outcome)
    {
        const std::lock_guard guard(mutex);
        return !outcome.ended;
    }
    void Refuse(FillOutcome& outcome)
    {
        const std::lock_guard guard(mutex);
        outcome.ended = outcome.refused = true;
        outcome.left = {};
    }
    bool Refused(const FillOutcome& outcome)
    {
        const std::lock_guard guard(mutex);
        return outcome.refused;
    }
};

// A record's room taken in its log: its place, its blanks and its count's field, reserved. The
// file stays open and locked until the room is filled, unless the fill is to open it itself.
struct RecordRoom {
    std::string path;
    int stride = 0;
    std::shared_ptr<CFileStream> file;  // none when the fill opens it: as `previous` left it
    std::shared_ptr<FillOutcome> previous;
    std::shared_ptr<FillOutcome> outcome = std::make_shared<FillOutcome>();
    int count = 0;  // the log's games, this one included
    int64_t at = 0;
    int64_t blankFrom = 0;
    int64_t end = 0;
    int64_t skipFrom = 0;  // [skipFrom, skipTo): blanks already there
    int64_t skipTo = 0;
    int64_t blocksTo = 0;
    bool again = false;  // a fill refused before: the log is read afresh, as the fills before left it

    RecordRoom() = default;
    RecordRoom(const RecordRoom&) = delete;
    RecordRoom& operator=(const RecordRoom&) = delete;
    // A room dropped unfilled (its booking taken back) leaves nothing for a later booking.
    ~RecordRoom() { LogsBooked::The().End(*outcome, {}); }
};

// Where the record goes, after `count` games, and which of its blanks are there already. The
// record's bytes are followed by trailingBlanks blanks that reach past the next record's start;
// those the previous booking's record left are not written again while they are sure to be
// there (`last`, when it is known to be what the log holds). Fewer than make up for the second
// write that skipping takes are written again.
void PlaceRecord(RecordRoom& room, int count, const std::optional<LogBooked>& last, size_t recordSize,
                 size_t trailingBlanks)
{
    constexpr int64_t kFewestSkipped = 32768;
    room.count = count + 1;
    room.at = kGameLogFirstRecord + static_cast<int64_t>(count) * room.stride;
    room.blankFrom = room.at + static_cast<int64_t>(recordSize);
    room.end = room.blankFrom + static_cast<int64_t>(trailingBlanks);
    room.skipFrom = room.skipTo = room.end;
    if (last && last->blankFrom <= room.blankFrom && std::min(last->blankTo, room.end) - room.blankFrom >= kFewestSkipped) {
        room.skipFrom = room.blankFrom;
        room.skipTo = std::min(last->blankTo, room.end);
    }
}

// Only what the fill writes is room: the blanks it skips stay as they are.
struct Rooms {
    std::array<CFileStream::Room, 3> rooms;
    size_t count = 2;

    explicit Rooms(const RecordRoom& room)
        : rooms{CFileStream::Room{0, kLogCountWidth16}, CFileStream::Room{room.at, room.skipFrom},
                CFileStream::Room{room.skipTo, room.end}}
    {
        if (room.skipTo < room.end)
            count = 3;
    }
    operator std::span<const CFileStream::Room>() const { return {rooms.data(), count}; }
};

// `later`: the fill runs later, on another thread; else at once, here.
std::shared_ptr<RecordRoom> ReserveRecord(const std::string& path, int stride, size_t recordSize,
                                          size_t trailingBlanks, bool later)
{
    auto room = std::make_shared<RecordRoom>();
    room->path = path;
    room->stride = stride;
    // While the last booking's fill is still to run, or ran and its keeping is unused since, and
    // its blocks reach the room, the log needs no open here (nor a wait for that fill): the fill
    // opens it and checks it is as the last fill left it.
    std::optional<LogBooked> last = LogsBooked::The().Take(path);
    if (last && !LogsBooked::The().Pending(*last->outcome) && !CFileStream::StillKept(last->outcome->left.keeping))
        last.reset();
    int64_t length = 0;
    if (later && last) {
        PlaceRecord(*room, last->count, last, recordSize, trailingBlanks);
        if (room->end <= last->blocksTo) {
            room->previous = last->outcome;
            room->blocksTo = last->blocksTo;
            length = last->length;
            CFileStream::ReserveKnown(path, Rooms(*room), length);
        }
    }
    if (!room->previous) {
        room->file = std::make_shared<CFileStream>(path, CFileStream::ModeReadWrite);
        CFileStream& file = *room->file;
        const int count = ReadGameLogCount(file, stride);
        if (last && !(file.IsAsLeft(last->outcome->left) && last->count == count))
            last.reset();  // used since, or a program that ignores the lock wrote
        PlaceRecord(*room, count, last, recordSize, trailingBlanks);
        length = file.Length();
        room->blocksTo = file.Reserve(Rooms(*room), last ? last->blocksTo : 0);
    }
    LogsBooked::The().Put({path, room->count, std::max(length, room->end), room->blankFrom, room->end, room->blocksTo,
                           room->outcome});
    return room;
}

// The record and its blanks into their room, then the count that takes it in. Its game is
// kept: a fill the disk refuses (or that follows one refused in its log) throws CFillRefused and
// runs again later, the file let go meanwhile; one that finds the log changed by another program
// leaves the log without the game. The file is kept open for the next game's.
CFillRefused Refused(RecordRoom& room, const CFileException& e)
{
    room.file.reset();
    room.again = true;
    LogsBooked::The().Refuse(*room.outcome);
    return CFillRefused(e.Path(), e.Cause());
}

void FillRecord(RecordRoom& room, std::string_view record)
{
    if (!room.file) {
        if (!room.again && LogsBooked::The().Refused(*room.previous))
            throw Refused(room, CFileException(room.path, "a game before it is still to be written to the log"));
        try {
            room.file = std::make_shared<CFileStream>(room.path, CFileStream::ModeReadWrite);
        } catch (const CFileException& e) {
            throw Refused(room, e);
        }
        // The fill before it ran first, on this thread: its outcome is known.
        const bool asLeft = room.again || (!LogsBooked::The().Pending(*room.previous) &&
                                           room.file->IsAsLeft(room.previous->left));
        if (!asLeft || ReadGameLogCount(*room.file, room.stride) != room.count - 1) {
            room.file.reset();
            throw CFileException(room.path, "another program changed the log: a game is missing from it");
        }
        room.file->AdoptRooms(Rooms(room));
    }
    try {
        CFileStream& file = *room.file;
        file.Seek(room.at);
        file.WriteInRoom(record.substr(0, static_cast<size_t>(room.blankFrom - room.at)),
                         static_cast<size_t>(room.skipFrom - room.blankFrom));
        if (room.skipTo < room.end) {
            file.Seek(room.skipTo);
            file.WriteInRoom({}, static_cast<size_t>(room.end - room.skipTo));
        }
        file.Seek(0);
        file.WriteInRoom(IntField(room.count, kLogCountWidth16), 0);
        LogsBooked::The().End(*room.outcome, file.CloseKeepingOpenAsLeft());
    } catch (const CFileException& e) {
        throw Refused(room, e);
    }
    room.file.reset();
}

void AppendRecord(const std::string& path, int stride, std::string_view record, size_t trailingBlanks)
{
    FillRecord(*ReserveRecord(path, stride, record.size(), trailingBlanks, false), record);
}

// Where line i's field starts in a play-by-play record; the record of n lines ends at field n.
constexpr size_t PlayByPlayFieldAt(int i) { return kGameLogHeaderSize + static_cast<size_t>(i) * kPlayByPlayLineWidth; }

// A play-by-play record of up to 100 KB, built again for every game: each line's text goes
// over the previous game's, and only what that left past it is blanked (rather than the whole
// record made anew each time). `held` is how much text each line's field holds; every other
// byte after the header is blank. The header is written whole.
struct PlayByPlayRecord {
    static constexpr size_t kLargest =
        kGameLogHeaderSize + static_cast<size_t>(kPlayByPlayMaxLines) * kPlayByPlayLineWidth;
    std::string bytes = std::string(kLargest, ' ');
    std::array<size_t, kPlayByPlayMaxLines> held{};
    size_t size = 0;  // of the game's record

    std::string_view Record() const { return std::string_view(bytes).substr(0, size); }
};

// What is not in use of T: a game's record is built while earlier ones may still be on their
// way to the file, and each is built again for a later game. What Take gives goes back to the
// pool when its last holder lets go of it.
template <class T>
class Pool {
public:
    static std::shared_ptr<T> Take()
    {
        Pool& p = The();
        std::unique_ptr<T> item;
        {
            const std::lock_guard guard(p.m_mutex);
            if (!p.m_free.empty()) {
                item = std::move(p.m_free.back());
                p.m_free.pop_back();
            }
        }
        if (!item)
            item = std::make_unique<T>();
        return std::shared_ptr<T>(item.release(), [](T* given) noexcept {
            std::unique_ptr<T> owned(given);
            try {
                Pool& back = The();
                const std::lock_guard guard(back.m_mutex);
                back.m_free.push_back(std::move(owned));
            } catch (...) {
                // not kept: freed
            }
        });
    }

private:
    static Pool& The()
    {
        static Pool* pool = new Pool;  // work may outlast statics' order
        return *pool;
    }
    std::mutex m_mutex;
    std::vector<std::unique_ptr<T>> m_free;
};

// A game's lines, each cut to its field, one after another: all that a posted play-by-play
// takes from the game on the game's thread; its record is built on the work thread.
struct PlayByPlayText {
    CGameLogHeader header;
    std::string text;
    std::array<size_t, kPlayByPlayMaxLines + 1> starts{};  // line i is [starts[i], starts[i + 1])
    int count = 0;

    std::string_view Line(int i) const
    {
        return std::string_view(text).substr(starts[size_t(i)], starts[size_t(i) + 1] - starts[size_t(i)]);
    }
};

// lineAt(i) gives line i of the `lineCount` lines.
template <class LineAt>
std::shared_ptr<PlayByPlayRecord> BuildPlayByPlay(const CGameLogHeader& header, int lineCount, LineAt lineAt)
{
    const int kept = std::clamp(lineCount, 0, kPlayByPlayMaxLines);
    std::shared_ptr<PlayByPlayRecord> r = Pool<PlayByPlayRecord>::Take();
    PutGameLogHeader(r->bytes, 0, header);
    for (int i = 0; i < kPlayByPlayMaxLines; ++i) {
        // The line, cut to its field; the fields after the last line are blank.
        char* const field = r->bytes.data() + PlayByPlayFieldAt(i);
        size_t n = 0;
        if (i < kept) {
            const std::string_view line = lineAt(i);
            n = line.copy(field, WholeLettersIn(line, static_cast<size_t>(kPlayByPlayLineWidth)));
        }
        size_t& left = r->held[static_cast<size_t>(i)];
        if (left > n)
            std::memset(field + n, ' ', left - n);
        left = n;
    }
    r->size = PlayByPlayFieldAt(kept);
    return r;
}

// Appends the record; it goes back to its pool whether it went in or not.
void AppendPlayByPlayRecord(const std::string& path, const std::shared_ptr<PlayByPlayRecord>& r)
{
    AppendRecord(path, kPlayByPlayStride, r->Record(), kPlayByPlayTrailingBlanks);
}

// The header, the lines and the two team indexes write every byte of it anew for each game.
std::string BuildBoxScore(const CGameLogHeader& header, const CPlayer* players, const CPlayerGameLine* lines,
                          int visitorTeam, int homeTeam)
{
    constexpr size_t kTeams = kGameLogHeaderSize + static_cast<size_t>(kBoxScoreLines) * kBoxScoreLineWidth;
    std::string record(kTeams + 4, ' ');
    PutGameLogHeader(record, 0, header);
    // Each side's players (its first 14 lines) share its minutes; its team line keeps its own.
    constexpr int kSideLines = kBoxScoreLines / 2;
    std::array<int, kBoxScoreLines + 1> minutes;
    minutes.fill(-1);
    for (int first : {1, 1 + kSideLines}) {
        std::array<int, kSideLines - 1> seconds;
        for (int k = 0; k < kSideLines - 1; ++k)
            seconds[size_t(k)] = lines[first + k].seconds;
        const std::vector<int> shared = SideMinutes(seconds);
        std::copy(shared.begin(), shared.end(), minutes.begin() + first);
    }
    for (int i = 1; i <= kBoxScoreLines; ++i)
        PutBoxScoreLine(record, kGameLogHeaderSize + static_cast<size_t>(i - 1) * kBoxScoreLineWidth,
                        players[i].GetName(), lines[i], minutes[size_t(i)]);
    PutInt(record, kTeams, visitorTeam, 2);
    PutInt(record, kTeams + 2, homeTeam, 2);
    return record;
}

}  // namespace

void AppendPlayByPlay(const std::string& path, const CGameLogHeader& header, const std::string* lines, int lineCount)
{
    AppendPlayByPlayRecord(path, BuildPlayByPlay(header, lineCount, [lines](int i) -> const std::string& {
                               return lines[i];
                           }));
}

void AppendBoxScore(const std::string& path, const CGameLogHeader& header, const CPlayer* players,
                    const CPlayerGameLine* lines, int visitorTeam, int homeTeam)
{
    AppendRecord(path, kBoxScoreStride, BuildBoxScore(header, players, lines, visitorTeam, homeTeam),
                 kBoxScoreTrailingBlanks);
}

LogFill ReservePlayByPlay(const std::string& path, const CGameLogHeader& header, const std::string* lines,
                          int lineCount)
{
    std::shared_ptr<PlayByPlayText> t = Pool<PlayByPlayText>::Take();
    t->header = header;
    t->count = std::clamp(lineCount, 0, kPlayByPlayMaxLines);
    t->text.clear();
    for (int i = 0; i < t->count; ++i) {
        t->starts[size_t(i)] = t->text.size();
        t->text.append(lines[i], 0, WholeLettersIn(lines[i], static_cast<size_t>(kPlayByPlayLineWidth)));
    }
    t->starts[size_t(t->count)] = t->text.size();
    auto room = ReserveRecord(path, kPlayByPlayStride, PlayByPlayFieldAt(t->count), kPlayByPlayTrailingBlanks, true);
    return {path, [room, t = std::move(t)] {
                FillRecord(*room, BuildPlayByPlay(t->header, t->count, [&t](int i) { return t->Line(i); })->Record());
            }};
}

LogFill ReserveBoxScore(const std::string& path, const CGameLogHeader& header, const CPlayer* players,
                        const CPlayerGameLine* lines, int visitorTeam, int homeTeam)
{
    std::string record = BuildBoxScore(header, players, lines, visitorTeam, homeTeam);
    auto room = ReserveRecord(path, kBoxScoreStride, record.size(), kBoxScoreTrailingBlanks, true);
    return {path, [room, record = std::move(record)] { FillRecord(*room, record); }};
}

void AppendScoreboardClockText(std::string& out, int clock, int period)
{
    char text[kClockTextMax];
    out.append(text, static_cast<std::size_t>(WriteScoreboardClock(text, clock, period) - text));
}

std::string ScoreboardClockText(int clock, int period)
{
    std::string text;
    AppendScoreboardClockText(text, clock, period);
    return text;
}

void AssignScoreboardLine(std::string& out, int clock, int period, const std::string& visitor, int visitorPoints,
                          const std::string& home, int homePoints)
{
    ScoreboardLineLayout layout;
    AssignScoreboardLine(out, layout, clock, period, visitor, visitorPoints, home, homePoints);
}

namespace {
// The score line written whole over `out`, and where its parts went. Kept apart from the
// in-place writing of nearly every step, which then has less to set up.
[[gnu::noinline]] void WriteWholeScoreboardLine(std::string& out, ScoreboardLineLayout& layout, int clock, int period,
                                                const std::string& visitor, int visitorPoints, const std::string& home,
                                                int homePoints)
{
    // Written over room for the longest line, then cut to length.
    out.resize(kClockTextMax + 1 + visitor.size() + kPointsMax + home.size() + kPointsMax);
    char* const begin = out.data();
    char* end = WriteScoreboardClock(begin, clock, period);
    layout.clockEnd = static_cast<std::size_t>(end - begin);
    layout.period = period;
    *end++ = '\n';
    end = std::copy(visitor.begin(), visitor.end(), end);
    end = WritePoints(end, visitorPoints, true);
    layout.homeAt = static_cast<std::size_t>(end - begin);
    end = std::copy(home.begin(), home.end(), end);
    end = WritePoints(end, homePoints, false);
    layout.size = static_cast<std::size_t>(end - begin);
    layout.visitorSize = visitor.size();
    layout.homeSize = home.size();
    layout.visitorPoints = visitorPoints;
    layout.homePoints = homePoints;
    out.resize(layout.size);
}

// Whether the n bytes at a and b are the same, for sizeof(Word) <= n <= 2 * sizeof(Word): the
// first and the last word of each cover them all.
template <class Word>
bool SameWordEnds(const char* a, const char* b, std::size_t n)
{
    Word a0, a1, b0, b1;
    std::memcpy(&a0, a, sizeof(Word));
    std::memcpy(&a1, a + n - sizeof(Word), sizeof(Word));
    std::memcpy(&b0, b, sizeof(Word));
    std::memcpy(&b1, b + n - sizeof(Word), sizeof(Word));
    return a0 == b0 && a1 == b1;
}

// Whether the n bytes at a and b are the same. Team names are short: from 4 to 16 bytes they are
// compared inline, a library call for each name at every step having cost more than the compare;
// and the compare itself is inlined into the score line's check, where every step makes it twice.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, std::size_t n)
{
    if (n >= 8 && n <= 16)
        return SameWordEnds<std::uint64_t>(a, b, n);
    if (n >= 4 && n < 8)
        return SameWordEnds<std::uint32_t>(a, b, n);
    return std::memcmp(a, b, n) == 0;
}

// The width points below 1000 take; -1 for any other (written whole, never in place).
int PointsWidth(int points) { return points < 0 || points >= 1000 ? -1 : points < 10 ? 1 : points < 100 ? 2 : 3; }
}  // namespace

void AssignScoreboardLine(std::string& out, ScoreboardLineLayout& layout, int clock, int period,
                          const std::string& visitor, int visitorPoints, const std::string& home, int homePoints)
{
    // The usual step changes the clock and at most the points, and those keep their widths: the
    // new figures are then written over the old ones, the names being the same.
    auto keepsWidth = [](int points, int before) {
        return points == before || (PointsWidth(points) == PointsWidth(before) && PointsWidth(points) > 0);
    };
    const bool inPlace = layout.size != 0 && layout.size == out.size() && layout.clockEnd == kGameClockTextSize &&
                         IsGameClock(clock) && keepsWidth(visitorPoints, layout.visitorPoints) &&
                         keepsWidth(homePoints, layout.homePoints) && layout.visitorSize == visitor.size() &&
                         layout.homeSize == home.size() &&
                         SameBytes(out.data() + layout.clockEnd + 1, visitor.data(), visitor.size()) &&
                         SameBytes(out.data() + layout.homeAt, home.data(), home.size());
    if (inPlace) {
        char* const begin = out.data();
        if (period != layout.period) {
            std::copy_n(PeriodLabel(period), kPeriodLabelWidth, begin);
            layout.period = period;
        }
        WriteGameClockDigits(begin + kPeriodLabelWidth, clock);
        if (visitorPoints != layout.visitorPoints) {
            // After the line break, the name and a blank.
            WriteInt(begin + layout.clockEnd + 1 + layout.visitorSize + 1, visitorPoints);
            layout.visitorPoints = visitorPoints;
        }
        if (homePoints != layout.homePoints) {
            WriteInt(begin + layout.homeAt + layout.homeSize + 1, homePoints);
            layout.homePoints = homePoints;
        }
        return;
    }
    WriteWholeScoreboardLine(out, layout, clock, period, visitor, visitorPoints, home, homePoints);
}

std::string ScoreboardLine(int clock, int period, const std::string& visitor, int visitorPoints,
                           const std::string& home, int homePoints)
{
    std::string line;
    AssignScoreboardLine(line, clock, period, visitor, visitorPoints, home, homePoints);
    return line;
}
