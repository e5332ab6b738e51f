/*
 * Writes and reads the league's transaction log, a file with a count field at its start and
 * fixed-length text records from kLogFirstRecord on. The record builders lay out numbers at fixed
 * offsets, and ParseLogRecord reads them back from the same offsets, so both must change together.
 * CTransactionLog appends, reads and rolls back records by number, taking the stored count only as
 * far as the file's length supports it. CTransactionLogSession remembers the file's state before
 * its first append so that all of its appends can be undone.
 */
#include "transactions/TransactionLog.h"

#include "model/DraftPicks.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/Format.h"

#include <algorithm>

namespace {

// A right-justified number cut to its width, so a record's fields never shift.
void PutRight(std::string& record, size_t offset, long long value, int width)
{
    PutText(record, offset, Format("%*lld", width, value), width);
}

// Pads a short record with blanks and cuts a long one. Each record must have exactly this length,
// as positions in the file are computed from it.
std::string FitRecord(std::string record)
{
    record.resize(kLogRecordLength, ' ');
    return record;
}

// The cast comes before the multiplication so that the offset is computed in 64 bits.
int64_t RecordOffset(int n) { return kLogFirstRecord + static_cast<int64_t>(kLogRecordLength) * n; }

// A negative count becomes 0, and one larger than the file can hold is lowered to the whole
// records present. If the field says 50 and the file holds 30, the result is 30.
int BoundedCount(CFileStream& file)
{
    file.Seek(0);
    const int count = ParseIntField(file.Read(kLogCountWidth));
    return std::clamp(count, 0, CTransactionLog::CapacityOf(file.Length()));
}

}  // namespace

int LogCalendarMonth(int monthIndex)
{
    // Index 0 is October: 2 gives 12, while 3 gives 13 and wraps to 1 for January.
    const int month = monthIndex + 10;
    return month > 12 ? month - 12 : month;
}

std::string LogRecordHead(const LogDate& date, int type)
{
    std::string head(10, ' ');
    PutRight(head, 0, LogCalendarMonth(date.monthIndex), 2);
    // The day index starts at 0, and the log stores the day from 1.
    PutRight(head, 2, date.dayIndex + 1, 2);
    PutRight(head, 4, date.seasonYear, 4);
    PutRight(head, 8, type, 2);
    return head;
}

TradeLogItem PlayerTradeItem(int fromTeamNumber, int toTeamNumber, int playerId)
{
    return TradeLogItem{0, fromTeamNumber, toTeamNumber, playerId};
}

TradeLogItem PickTradeItem(int pickCode, int seasonYear)
{
    // Kind 1 reuses the three number fields for draft year, round and slot team. Season 1 is the
    // season year itself, hence the - 1.
    return TradeLogItem{1, seasonYear + PickSeason(pickCode) - 1, PickRound(pickCode), PickSlotTeam(pickCode)};
}

std::string InjuryLogRecord(const LogDate& date, int playerId, int teamNumber, int games)
{
    std::string record = FitRecord(LogRecordHead(date, kLogInjury));
    PutRight(record, 10, playerId, 6);
    PutRight(record, 16, teamNumber, 2);
    PutRight(record, 18, games, 2);
    return record;
}

std::string SignReleaseLogRecord(const LogDate& date, bool signing, int teamNumber, int playerId)
{
    std::string record = FitRecord(LogRecordHead(date, signing ? kLogSigning : kLogRelease));
    PutRight(record, 10, teamNumber, 2);
    PutRight(record, 12, playerId, 6);
    return record;
}

std::string TradeLogRecord(const LogDate& date, const std::vector<TradeLogItem>& items)
{
    std::string record = FitRecord(LogRecordHead(date, kLogTrade));
    // Items beyond one line's capacity are dropped, and places without an item stay blank.
    const size_t n = std::min<size_t>(items.size(), kLogTradeItemsPerLine);
    for (size_t i = 0; i < n; ++i) {
        const size_t at = 10 + kLogTradeItemLength * i;
        // An item is a one-digit kind followed by three six-character numbers, at offsets 0, 1, 7
        // and 13. Any kind but 1 is written as a player.
        PutText(record, at, items[i].kind == 1 ? "1" : "0", 1);
        PutRight(record, at + 1, items[i].a, 6);
        PutRight(record, at + 7, items[i].b, 6);
        PutRight(record, at + 13, items[i].c, 6);
    }
    return record;
}

// The two trade lines come first, team A's before team B's, and are written even when a side has
// no items. The free-agent actions follow in the order given.
std::vector<std::string> TradeLogRecords(const LogDate& date, int teamA, int teamB,
                                         const std::vector<TradeLogItem>& itemsOfA,
                                         const std::vector<TradeLogItem>& itemsOfB,
                                         const std::vector<TradeFreeAgentAction>& actions)
{
    std::vector<std::string> records;
    records.reserve(2 + actions.size());
    records.push_back(TradeLogRecord(date, itemsOfA));
    records.push_back(TradeLogRecord(date, itemsOfB));
    for (const auto& action : actions) {
        if (action.code <= 0 || action.code > 4)
            continue;
        // Codes 1 and 2 are signings, 3 and 4 releases; the odd ones belong to team A and the even
        // ones to team B. So code 3 is a release by team A.
        const bool signing = action.code <= 2;
        const int team = (action.code == 1 || action.code == 3) ? teamA : teamB;
        records.push_back(SignReleaseLogRecord(date, signing, team, action.playerId));
    }
    return records;
}

int CTransactionLog::CapacityOf(int64_t fileLength)
{
    if (fileLength <= kLogFirstRecord)
        return 0;
    // The division drops an incomplete record at the end of the file.
    const int64_t whole = (fileLength - kLogFirstRecord) / kLogRecordLength;
    return static_cast<int>(std::min<int64_t>(whole, 2147483647));
}

int CTransactionLog::ReadCount(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    return BoundedCount(file);
}

std::vector<std::string> CTransactionLog::ReadRecords(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    const int count = BoundedCount(file);
    file.Seek(kLogFirstRecord);
    const std::string bytes = file.Read(static_cast<size_t>(count) * kLogRecordLength);
    std::vector<std::string> records;
    records.reserve(count);
    for (int n = 0; n < count; ++n)
        records.push_back(FitRecord(bytes.substr(static_cast<size_t>(n) * kLogRecordLength, kLogRecordLength)));
    return records;
}

// Returns the number of records before the append, which is also the count to hand to RollBack to
// undo it. An empty list writes nothing.
int CTransactionLog::Append(const std::string& path, const std::vector<std::string>& records)
{
    CFileStream file(path, CFileStream::ModeReadWrite);
    const int before = BoundedCount(file);
    if (records.empty())
        return before;
    WriteIntFieldAt(file, 0, before + static_cast<long long>(records.size()), kLogCountWidth);
    std::string block;
    block.reserve(records.size() * kLogRecordLength);
    for (const auto& record : records)
        block += FitRecord(record);
    // Writing starts right after the last counted record, so bytes beyond the count are
    // overwritten.
    file.Seek(RecordOffset(before));
    file.Write(block);
    return before;
}

void CTransactionLog::RollBack(const std::string& path, int count)
{
    CFileStream file(path, CFileStream::ModeReadWrite);
    const int present = BoundedCount(file);
    // The clamp means a roll-back can lower the count but not raise it above the records present.
    const int restored = std::clamp(count, 0, present);
    WriteIntFieldAt(file, 0, restored, kLogCountWidth);
    // The dropped records are overwritten with blanks; the file keeps its length here, and the
    // session's roll-back shortens it.
    if (present > restored) {
        file.Seek(RecordOffset(restored));
        file.Write(std::string(static_cast<size_t>(present - restored) * kLogRecordLength, ' '));
    }
    file.Close();
}

bool LogInjury(const std::string& path, const LogDate& date, int teamNumber, int playerId, int games)
{
    // Long injuries are capped before logging, and those under two games leave no record.
    games = std::min(games, kLogMaxInjuryGames);
    if (games < 2)
        return false;
    CTransactionLog::Append(path, {InjuryLogRecord(date, playerId, teamNumber, games)});
    return true;
}

void CTransactionLogSession::Append(const std::vector<std::string>& records)
{
    if (records.empty())
        return;
    // A negative first count means nothing has been appended yet. The snapshot is taken only then,
    // so later appends keep the earliest state.
    if (m_nFirstCount < 0) {
        // What a roll-back puts back: the count field as it stood and the file's length.
        CFileStream file(m_strPath, CFileStream::ModeRead);
        m_nFirstLength = file.Length();
        m_strFirstCountField = file.Read(kLogCountWidth);
        file.Close();
    }
    const int before = CTransactionLog::Append(m_strPath, records);
    if (m_nFirstCount < 0)
        m_nFirstCount = before;
}

// Undoes all of the session's appends, then restores the count field's original text, which may be
// formatted differently from a rewritten number, and cuts off any growth of the file.
void CTransactionLogSession::RollBack()
{
    if (m_nFirstCount < 0)
        return;
    CTransactionLog::RollBack(m_strPath, m_nFirstCount);
    CFileStream file(m_strPath, CFileStream::ModeReadWrite);
    file.Write(m_strFirstCountField);
    if (file.Length() > m_nFirstLength)
        file.SetLength(m_nFirstLength);
    file.Close();
    // Back to the unused state: a second roll-back does nothing, and the next append takes a new
    // snapshot.
    m_nFirstCount = -1;
}

CTransactionLogEntry ParseLogRecord(const std::string& record)
{
    // Padding first makes every field offset below valid even for a short record.
    const std::string r = FitRecord(record);
    auto field = [&](int at, int width) { return ParseIntField(std::string_view(r).substr(at, width)); };
    CTransactionLogEntry e;
    e.month = field(0, 2);
    e.day = field(2, 2);
    e.year = field(4, 4);
    e.type = field(8, 2);
    if (e.type == kLogTrade) {
        for (int i = 0; i < kLogTradeItemsPerLine; ++i) {
            const int at = 10 + i * kLogTradeItemLength;
            e.itemKind[i] = field(at, 1);
            const int a = field(at + 1, 6);
            const int b = field(at + 7, 6);
            const int c = field(at + 13, 6);
            if (e.itemKind[i] == 1) {
                e.pickYear[i] = a;
                e.pickRound[i] = b;
                e.pickSlotTeam[i] = c;
            } else {
                e.fromTeam[i] = a;
                e.toTeam[i] = b;
                e.itemPlayer[i] = c;
            }
        }
    } else if (e.type > kLogTrade) {
        // Every type above kLogTrade is read with the layout shared by signings and releases. A
        // type matching no branch fills only the date and the type.
        e.signTeam = field(10, 2);
        e.signPlayer = field(12, 6);
    } else if (e.type == kLogInjury) {
        e.injuryPlayer = field(10, 6);
        e.injuryTeam = field(16, 2);
        e.injuryGames = field(18, 2);
    }
    return e;
}
