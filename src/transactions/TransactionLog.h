#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The season's transaction and injury log (.tra): a record count at offset 0 (16 characters,
// left-justified), then records of 128 bytes, record n at 17 + 128 n. Inside a record the
// numbers are right-justified ("%2d", "%4d", "%6d"), unlike the other league files.
//
// Every record starts with the head: calendar month (2), day of month (2), season year (4),
// record type (2). Then:
//   injury (1):          player id (6), team number (2), games (2)
//   trade (2):           up to five items of 19 bytes at 10, 29, 48, 67, 86:
//                        kind (1: "0" player, "1" pick), then three 6-wide numbers:
//                        player: giving team, receiving team, player id
//                        pick:   draft year, round, slot team
//   signing (3) and release (4): team number (2), player id (6)
// Team numbers are 1-based (team index + 1).
//
// The count is read from the file and may be damaged; every reader and writer here bounds it
// by the number of whole records the file holds, so a bad count can neither send a write far
// past the end of the file nor make a reader list records that are not there.

enum TransactionLogType { kLogInjury = 1, kLogTrade = 2, kLogSigning = 3, kLogRelease = 4 };

constexpr int kLogCountWidth = 16;
constexpr int kLogFirstRecord = 17;
constexpr int kLogRecordLength = 128;
constexpr int kLogBlankSize = 64000;  // the size a new log is created with
constexpr int kLogTradeItemsPerLine = 5;
constexpr int kLogTradeItemLength = 19;
constexpr int kLogMaxInjuryGames = 99;

// The league's date as the league keeps it: month index 0..11 from October, day index 0..30.
struct LogDate {
    int monthIndex = 0;
    int dayIndex = 0;
    int seasonYear = 0;
};

// Calendar month of a month index: 0 is October (10), 3 is January (1), 11 is September (9).
int LogCalendarMonth(int monthIndex);

// The 10-byte head of a record.
std::string LogRecordHead(const LogDate& date, int type);

// One item of a trade line.
struct TradeLogItem {
    int kind = 0;  // 0 player, 1 draft pick
    int a = 0;     // player: giving team number;    pick: draft year
    int b = 0;     // player: receiving team number; pick: round
    int c = 0;     // player: player id;             pick: slot team
};
TradeLogItem PlayerTradeItem(int fromTeamNumber, int toTeamNumber, int playerId);
// A pick code is season offset × 1000 + round × 100 + slot team; its draft year is
// season year + offset − 1.
TradeLogItem PickTradeItem(int pickCode, int seasonYear);

// Free-agent action that came with a trade, in free-agent slot order: 1 the first team signs
// the free agent, 2 the second team signs, 3 the first team releases the player, 4 the second
// team releases. Codes 0 and below are no action.
struct TradeFreeAgentAction {
    int code = 0;
    int playerId = 0;
};

// Records, each exactly 128 bytes.
std::string InjuryLogRecord(const LogDate& date, int playerId, int teamNumber, int games);
std::string SignReleaseLogRecord(const LogDate& date, bool signing, int teamNumber, int playerId);
std::string TradeLogRecord(const LogDate& date, const std::vector<TradeLogItem>& items);  // first 5 items
// Both lines of a trade between team numbers A and B, then one signing or release record per
// free-agent action.
std::vector<std::string> TradeLogRecords(const LogDate& date, int teamA, int teamB,
                                         const std::vector<TradeLogItem>& itemsOfA,
                                         const std::vector<TradeLogItem>& itemsOfB,
                                         const std::vector<TradeFreeAgentAction>& actions);

// One record as the log viewer reads it. Team numbers from 1; trade items in the arrays
// (five used).
struct CTransactionLogEntry {
    int signTeam = 0;  // signing (3) and release (4)
    int signPlayer = 0;
    int injuryTeam = 0;  // injury (1)
    int injuryPlayer = 0;
    int injuryGames = 0;
    int month = 0;  // calendar month
    int day = 0;
    int year = 0;
    int type = 0;  // 0 when the type does not read as a number
    int itemKind[6] = {};
    int fromTeam[6] = {};
    int toTeam[6] = {};
    int itemPlayer[6] = {};
    int pickYear[6] = {};
    int pickRound[6] = {};
    int pickSlotTeam[6] = {};
};
// Reads one record of 128 bytes; missing bytes read as blanks.
CTransactionLogEntry ParseLogRecord(const std::string& record);

// The file itself. The path is the full league path (data folder + league name + ".tra").
// The file must exist (the league load makes it); a file that cannot be opened raises
// CFileException.
class CTransactionLog {
public:
    // Whole records a file of this length holds.
    static int CapacityOf(int64_t fileLength);
    // The record count, bounded to 0..capacity.
    static int ReadCount(const std::string& path);
    // Records 0..count−1, each 128 bytes.
    static std::vector<std::string> ReadRecords(const std::string& path);
    // Appends the records (each cut or padded to 128 bytes) after the last counted one and
    // writes the new count first. Returns the count found before the append.
    static int Append(const std::string& path, const std::vector<std::string>& records);
    // Puts the count back to `count` and blanks every record from there to the old count.
    // A count above the present one is not restored (nothing is revived).
    static void RollBack(const std::string& path, int count);
};

// Injury from a game: logged only when the player misses 2 games or more; the count is
// capped at 99. Returns whether a record was appended.
bool LogInjury(const std::string& path, const LogDate& date, int teamNumber, int playerId, int games);

// The records one dialog writes while it is open. The count found before its first append, of
// whatever type, is kept, so a Cancel can remove every record the dialog wrote (trades,
// signings and releases alike). Cancel rolls back in the playoffs too.
class CTransactionLogSession {
public:
    CTransactionLogSession() = default;
    explicit CTransactionLogSession(std::string path) : m_strPath(std::move(path)) {}

    void SetPath(const std::string& path) { m_strPath = path; }
    const std::string& Path() const { return m_strPath; }

    void Append(const std::vector<std::string>& records);
    void Append(const std::string& record) { Append(std::vector<std::string>{record}); }

    // Whether anything has been written, and the count before the first write (−1 none).
    bool HasWritten() const { return m_nFirstCount >= 0; }
    int FirstCount() const { return m_nFirstCount; }

    // Removes every record written through this session, leaving the file byte for byte as it
    // was before; does nothing when none was.
    void RollBack();

private:
    std::string m_strPath;
    int m_nFirstCount = -1;
    int64_t m_nFirstLength = 0;
    std::string m_strFirstCountField;
};
