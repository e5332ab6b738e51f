/*
 * Pins down the transaction log file byte by byte: how records are laid out, appended, counted and
 * taken back. The file is a 17-byte head holding the count as text, followed by records of 128
 * bytes, so record n, counted from 0, starts at 17 + 128 * n. Builders make the records, Append
 * writes them after the counted ones and raises the count, and a session remembers where it began
 * so that it can undo its own writes. Most file tests start from a blank file of 64,000 bytes and
 * set the count by hand to reach the edges.
 */
#include "transactions/TransactionLog.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The text must not be longer than a record: the unsigned subtraction would wrap and the string
// constructor would throw.
std::string Padded(const std::string& text) { return text + std::string(kLogRecordLength - text.size(), ' '); }

// Record 0 starts at byte 17, record 1 at 145. A start past the end of the bytes throws
// std::out_of_range.
std::string RecordAt(const std::string& bytes, int n) { return bytes.substr(17 + 128 * n, 128); }

class TransactionLogFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.File("league.tra");
        WriteWholeFile(m_path, std::string(kLogBlankSize, ' '));
    }
    std::string Bytes() const { return ReadWholeFile(m_path); }
    // Overwrites just as many bytes as `field` has and leaves the rest of the head. A short value
    // after a longer one must therefore be padded with blanks, or old digits would stay behind it.
    void SetCount(const std::string& field)
    {
        auto b = Bytes();
        b.replace(0, field.size(), field);
        WriteWholeFile(m_path, b);
    }

    TempDir m_dir;
    std::string m_path;
};

}  // namespace

TEST(TransactionLogRecords, HeadsAndFieldsAreRightJustified)
{
    const LogDate nov3{1, 2, 2001};
    // Widths are month 2, day 2, year 4, type 2, player 6, team 2 and games 2: "11", " 3", "2001",
    // " 1", " 12345", " 4", " 7".
    EXPECT_EQ(InjuryLogRecord(nov3, 12345, 4, 7), Padded("11 32001 1 12345 4 7"));
    EXPECT_EQ(InjuryLogRecord(nov3, 5, 4, 2), Padded("11 32001 1     5 4 2"));
    // A release by team 12: "12" at 10..11, the id right-justified at 12..17.
    EXPECT_EQ(SignReleaseLogRecord(LogDate{3, 30, 2001}, false, 12, 4321), Padded(" 1312001 412  4321"));
    // Both date indexes at 0 mean October 1, the first day the log can name. Type 3 is a signing,
    // type 4 a release.
    EXPECT_EQ(SignReleaseLogRecord(LogDate{0, 0, 1999}, true, 3, 77), Padded("10 11999 3 3    77"));

    struct Case {
        int monthIndex;
        int calendar;
    };
    // The index starts in October, so the calendar number wraps after 2: index 2 is December (12)
    // and index 3 January (1).
    for (const Case c : {Case{0, 10}, Case{2, 12}, Case{3, 1}, Case{11, 9}})
        EXPECT_EQ(LogCalendarMonth(c.monthIndex), c.calendar) << c.monthIndex;
}

TEST(TransactionLogRecords, TradeLinesHoldPlayerAndPickItems)
{
    const LogDate date{4, 14, 2002};
    // Two players for one player and a pick (season offset 2, round 1, slot team 7).
    const auto records = TradeLogRecords(date, 4, 9, {PlayerTradeItem(4, 9, 101), PlayerTradeItem(4, 9, 102)},
                                         {PlayerTradeItem(9, 4, 201), PickTradeItem(2107, 2002)}, {});
    ASSERT_EQ(records.size(), 2u);
    // After the ten-character head each item takes 19 characters: one for the kind and three
    // fields of 6, here from team, to team and player.
    EXPECT_EQ(records[0], Padded(" 2152002 20     4     9   101"
                                 "0     4     9   102"));
    // The pick item uses the same three fields for year, round and team: 2107 from 2002 becomes
    // 2003, 1 and 7.
    EXPECT_EQ(records[1], Padded(" 2152002 20     9     4   201"
                                 "1  2003     1     7"));

    // A release by the first team and a signing by it follow in slot order, both with A's number.
    const auto withMoves = TradeLogRecords(date, 4, 9, {}, {}, {{3, 555}, {0, 1}, {1, 666}, {4, 777}});
    // The two trade lines are written even when both item lists are empty, so the moves start at
    // index 2.
    ASSERT_EQ(withMoves.size(), 5u);
    EXPECT_EQ(withMoves[2], SignReleaseLogRecord(date, false, 4, 555));
    EXPECT_EQ(withMoves[3], SignReleaseLogRecord(date, true, 4, 666));
    EXPECT_EQ(withMoves[4], SignReleaseLogRecord(date, false, 9, 777));

    // A line never holds more than five items.
    std::vector<TradeLogItem> six(6, PlayerTradeItem(1, 2, 3));
    EXPECT_EQ(TradeLogRecord(date, six).size(), 128u);
    // Five items end at 10 + 5 * 19 = 105. A sixth would need 124 characters, which fits the
    // record but is still left out.
    EXPECT_EQ(TradeLogRecord(date, six).substr(105), std::string(23, ' '));
}

TEST_F(TransactionLogFile, AppendsAfterTheCountAndReadsBack)
{
    EXPECT_EQ(CTransactionLog::ReadCount(m_path), 0);
    const LogDate date{1, 2, 2001};
    // Append returns the count from before the write, which is the index of the first new record.
    EXPECT_EQ(CTransactionLog::Append(m_path, {InjuryLogRecord(date, 12345, 4, 7)}), 0);
    std::string bytes = Bytes();
    // The count is left-justified in the head, unlike the numbers inside the records.
    EXPECT_EQ(bytes.substr(0, 17), "1" + std::string(16, ' '));
    EXPECT_EQ(RecordAt(bytes, 0), Padded("11 32001 1 12345 4 7"));

    EXPECT_EQ(CTransactionLog::Append(
                  m_path, TradeLogRecords(date, 1, 2, {PlayerTradeItem(1, 2, 9)}, {PlayerTradeItem(2, 1, 8)}, {})),
              1);
    EXPECT_EQ(CTransactionLog::ReadCount(m_path), 3);
    const auto records = CTransactionLog::ReadRecords(m_path);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], Padded("11 32001 1 12345 4 7"));
    EXPECT_EQ(records[2].substr(8, 2), " 2");
    // The records went into space that was already blank, so the size stays the same.
    EXPECT_EQ(Bytes().size(), static_cast<size_t>(kLogBlankSize));
}

TEST_F(TransactionLogFile, TheFiveHundredthRecordGrowsTheFile)
{
    // Record index 499 starts at 17 + 128 * 499 = 63889 and ends at 64017, which is 17 bytes past
    // the blank file.
    SetCount("499");
    CTransactionLog::Append(m_path, {SignReleaseLogRecord(LogDate{}, true, 1, 1)});
    const std::string bytes = Bytes();
    EXPECT_EQ(bytes.size(), 63889u + 128u);
    // An empty LogDate gives October 1 of year 0, with the year right-justified in four
    // characters.
    EXPECT_EQ(bytes.substr(63889, 10), "10 1   0 3");
    EXPECT_EQ(CTransactionLog::ReadCount(m_path), 500);
}

TEST_F(TransactionLogFile, ADamagedCountIsBoundedByTheFile)
{
    struct Case {
        const char* field;
        int count;
    };
    // 64,000 bytes hold 499 whole records.
    for (const Case c : {Case{"abc", 0}, Case{"-5", 0}, Case{"498", 498}, Case{"499", 499}, Case{"500", 499},
                         Case{"2147483647", 499}, Case{"99999999999", 499}}) {
        SetCount(std::string(c.field) + std::string(16 - std::string(c.field).size(), ' '));
        EXPECT_EQ(CTransactionLog::ReadCount(m_path), c.count) << c.field;
        EXPECT_EQ(CTransactionLog::ReadRecords(m_path).size(), static_cast<size_t>(c.count)) << c.field;
    }
    // A huge count neither writes far past the end nor loses the file's records.
    SetCount("2147483647      ");
    // The bounded count of 499 decides the place of the write. The stored number would put it some
    // 275 billion bytes into the file.
    EXPECT_EQ(CTransactionLog::Append(m_path, {InjuryLogRecord(LogDate{}, 1, 1, 2)}), 499);
    EXPECT_EQ(Bytes().size(), 64017u);
    EXPECT_EQ(CTransactionLog::ReadCount(m_path), 500);

    // A file too short to hold any record counts none.
    WriteWholeFile(m_path, "7");
    EXPECT_EQ(CTransactionLog::ReadCount(m_path), 0);
}

TEST_F(TransactionLogFile, InjuriesUnderTwoGamesAreNotLoggedAndLongOnesCapped)
{
    const LogDate date{0, 0, 2000};
    // The return value tells whether a record was written; one game is below the limit of two.
    EXPECT_FALSE(LogInjury(m_path, date, 3, 10, 1));
    EXPECT_EQ(CTransactionLog::ReadCount(m_path), 0);
    EXPECT_TRUE(LogInjury(m_path, date, 3, 10, 2));
    EXPECT_TRUE(LogInjury(m_path, date, 3, 11, 150));
    const auto records = CTransactionLog::ReadRecords(m_path);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].substr(18, 2), " 2");
    // The games field has two characters, so 150 is stored as 99.
    EXPECT_EQ(records[1].substr(18, 2), "99");
}

TEST_F(TransactionLogFile, ASessionRollsBackEverythingItWrote)
{
    const LogDate date{2, 5, 2003};
    // A record from before the session, which the rollback must keep.
    CTransactionLog::Append(m_path, {InjuryLogRecord(date, 1, 1, 3)});
    const std::string before = Bytes();

    // A release first, then a trade, then a signing: a Cancel removes all of them.
    CTransactionLogSession session(m_path);
    EXPECT_FALSE(session.HasWritten());
    session.Append(SignReleaseLogRecord(date, false, 2, 20));
    EXPECT_EQ(session.FirstCount(), 1);
    session.Append(TradeLogRecords(date, 2, 3, {PlayerTradeItem(2, 3, 21)}, {PlayerTradeItem(3, 2, 31)}, {{1, 40}}));
    session.Append(SignReleaseLogRecord(date, true, 3, 41));
    // One older record, one release, two trade lines with their signing, and one more signing: 1 +
    // 1 + 3 + 1.
    EXPECT_EQ(CTransactionLog::ReadCount(m_path), 6);

    session.RollBack();
    // Comparing all bytes shows that the record area is blank again, not just that the count went
    // back.
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(session.HasWritten());

    // Nothing written: the file is left untouched.
    CTransactionLogSession idle(m_path);
    idle.RollBack();
    EXPECT_EQ(Bytes(), before);
}

TEST_F(TransactionLogFile, RollBackBlanksRecordsPastTheFirstBlock)
{
    // With 498 records counted, the three new ones take indexes 498 to 500, and the last two end
    // beyond 63889, so the file has to grow.
    SetCount("498");
    CTransactionLogSession session(m_path);
    session.Append({InjuryLogRecord(LogDate{}, 1, 1, 2), InjuryLogRecord(LogDate{}, 2, 1, 2),
                    InjuryLogRecord(LogDate{}, 3, 1, 2)});
    ASSERT_EQ(CTransactionLog::ReadCount(m_path), 501);
    session.RollBack();
    const std::string bytes = Bytes();
    EXPECT_EQ(CTransactionLog::ReadCount(m_path), 498);
    // Everything from record 498 to the end must be blank, whatever size the file now has.
    EXPECT_EQ(bytes.substr(17 + 128 * 498), std::string(bytes.size() - (17 + 128 * 498), ' '));
}

TEST(TransactionLogMissing, AMissingFileRaisesAFileError)
{
    TempDir dir;
    // Append needs an existing file: it raises an error and does not create one.
    EXPECT_THROW(CTransactionLog::Append(dir.File("none.tra"), {InjuryLogRecord(LogDate{}, 1, 1, 2)}), CFileException);
}
