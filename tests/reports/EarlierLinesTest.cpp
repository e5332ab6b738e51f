// Files an earlier version wrote name teams and players one byte a letter (Latin-1) where the
// letters allowed it. Every place that reads their names takes them as UTF-8, the program's one
// form of a text, so that they match the league's names and join texts in other scripts.
#include "offseason/NamePools.h"
#include "reports/DraftHistoryDlg.h"
#include "reports/PlayByPlayLogDlg.h"
#include "reports/RecordBook.h"
#include "reports/TeamHistoryDlg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const std::string kLatin1 = "\xC5shf\xF6rd";
const std::string kUtf8 = "\xC3\x85shf\xC3\xB6rd";
}  // namespace

TEST(EarlierLines, FreeTextLinesReadInUtf8)
{
    // The season history finds the team by its name as the league holds it.
    const CTeamHistoryDlg::TeamHistory history =
        CTeamHistoryDlg::ReadTeamHistory({kLatin1 + " (50-32) defeat Bramley (2001)"}, kUtf8);
    EXPECT_EQ(history.seasons, std::vector<std::string>{kUtf8 + " (50-32) defeat Bramley (2001)"});
    EXPECT_EQ(history.championships, 1);

    EXPECT_EQ(CDraftHistoryDlg::DraftedLines({"***** 2001 rookie draft *****", "1. " + kLatin1 + ", C"}),
              std::vector<std::string>{"1. " + kUtf8 + ", C"});

    std::vector<std::string> items;
    CPlayByPlayLogDlg::AddLineItems(kLatin1 + " feeds the ball.\n", items);
    EXPECT_EQ(items, (std::vector<std::string>{kUtf8 + " feeds the ball.", " "}));

    TempDir dir;
    WriteWholeFile(dir.File("lnames.txt"), "Smith\r\n" + kLatin1 + "\r\n");
    std::vector<std::string> pool(kNamePoolNames + 1);
    LoadNamePool(dir.File("lnames.txt"), pool.data());
    EXPECT_EQ(pool[1], "Smith");
    EXPECT_EQ(pool[2], kUtf8);
}

TEST(EarlierLines, RecordBookNamesReadInUtf8)
{
    TempDir dir;
    const std::string path = dir.File("lg.rec");
    std::string bytes(CRecordBook::kFileSize, ' ');
    const long long at = CRecordBook::BlockOffset(CRecordBook::kLeagueSection, CRecordBook::kLeagueBlock);
    bytes.replace(static_cast<size_t>(at), kLatin1.size(), kLatin1);
    WriteWholeFile(path, bytes);
    CRecordBook book;
    book.m_strFile = path;
    book.LoadAll();
    const int first = CRecordBook::EntryIndex(CRecordBook::kLeagueBlock, 0, 0);
    EXPECT_EQ(book.m_strName[first].substr(0, kUtf8.size()), kUtf8);
}
