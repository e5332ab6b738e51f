// A league of an earlier version kept names one byte a letter (Latin-1) where all their letters
// allowed it. It opens with its names as they were, in UTF-8 like every other text, so that a
// line naming one of them beside a name in another script reads right, and a save loses no letter.
#include "doc/KorDoc.h"

#include "files/ScheduleFile.h"
#include "game/Announcer.h"
#include "game/GameLogs.h"
#include "platform/FileStream.h"
#include "platform/Letters.h"
#include "reports/PlayByPlayLogDlg.h"
#include "support/LeagueFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Written as the earlier version wrote them, one byte a letter, in place of their plain forms.
const std::string kClubPlain = "Ashford";
const std::string kClubLatin1 = "\xC5shf\xF6rd";
const std::string kClub = "\xC3\x85shf\xC3\xB6rd";
const std::string kPlayerPlain = "Jurgen Muller-Lo";  // all 16 bytes of its field
const std::string kPlayerLatin1 = "J\xFCrgen M\xFCller-L\xF6";
const std::string kPlayer = "J\xC3\xBCrgen M\xC3\xBCller-L\xC3\xB6";  // 19 bytes in UTF-8
const std::string kCyrillic = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9A\xD0\xB8\xD0\xBC";

void ReplaceEverywhere(const std::string& folder, const std::string& from, const std::string& to)
{
    ASSERT_EQ(from.size(), to.size());
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::string bytes = ReadWholeFile(e.path().string());
        bool found = false;
        for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
            bytes.replace(at, from.size(), to);
            found = true;
        }
        if (found)
            WriteWholeFile(e.path().string(), bytes);
    }
}

// A league as the earlier version left it: club 1 and its first player named one byte a
// letter, club 2's first player in Cyrillic (UTF-8 there too).
struct EarlierLeague {
    EarlierLeague()
    {
        f.Player(1, 1).SetName(kPlayerPlain);
        f.Player(2, 1).SetName(kCyrillic);
        f.RoundRobin(2);
        f.WriteAll();
        ReplaceEverywhere(f.Folder(), kPlayerPlain, kPlayerLatin1);
        ReplaceEverywhere(f.Folder(), kClubPlain, kClubLatin1);
    }
    std::unique_ptr<CKorDoc> Load() const
    {
        auto doc = std::make_unique<CKorDoc>();
        EXPECT_TRUE(f.LoadInto(*doc));
        return doc;
    }
    ScriptedPrompt prompt;
    LeagueFixture f{4};
};

void ExpectNamesAsTheyWere(const CKorDoc& doc)
{
    EXPECT_EQ(doc.m_strTeamNames[0], kClub);
    EXPECT_EQ(doc.m_pTeams[0].teamName, kClub);
    EXPECT_EQ(doc.m_pTeams[0].arenaName, kClub + " Arena");
    EXPECT_EQ(doc.m_League.players[1].fullName, kPlayer);
    EXPECT_EQ(doc.m_League.players[1].teamName, kClub);
    EXPECT_EQ(doc.m_League.players[16].fullName, kCyrillic);
}

}  // namespace

TEST(EarlierNames, OpenAsTheyWereInUtf8AndKeepEveryLetterThroughASave)
{
    EarlierLeague l;
    auto doc = l.Load();
    EXPECT_TRUE(l.prompt.texts.empty());
    ExpectNamesAsTheyWere(*doc);

    // A result makes the save write the rosters and statistics again.
    WriteSeasonCell(l.f.Path(".sch"), 0, 0, 0, doc->m_nSchedule[0][0][0], 101099);
    doc->SaveLeague();
    const std::string roster = ReadWholeFile(l.f.Path(".dta"));
    // The player's 16 letters take 19 bytes in UTF-8: his field keeps the form it had.
    EXPECT_NE(roster.find(kPlayerLatin1), std::string::npos);
    EXPECT_EQ(roster.find(kPlayer), std::string::npos);
    ExpectNamesAsTheyWere(*l.Load());
}

// The commentary names one of each; on the screen, in the saved play-by-play and in what is read
// back from it, the line is one text.
TEST(EarlierNames, ALineNamingAnEarlierNameAndACyrillicOneReadsRight)
{
    EarlierLeague l;
    auto doc = l.Load();
    const std::string passer = CAnnouncer::LastName(doc->m_League.players[1].fullName);
    const std::string receiver = CAnnouncer::LastName(doc->m_League.players[16].fullName);
    CAnnouncer announcer;
    std::string line;
    announcer.DescribePass(line, passer, receiver, 0);
    EXPECT_TRUE(IsUtf8(line)) << line;
    EXPECT_NE(line.find("M\xC3\xBCller-L\xC3\xB6"), std::string::npos) << line;
    EXPECT_NE(line.find("\xD0\x9A\xD0\xB8\xD0\xBC"), std::string::npos) << line;

    // A line longer than its place in the log is cut before a whole letter.
    const std::string longLine = std::string(kPlayByPlayLineWidth - 1, '.') + receiver + "\n";
    const std::vector<std::string> lines = {line, longLine};
    const std::string pbp = l.f.Path(".pbp");
    AppendPlayByPlay(pbp, CGameLogHeader{0, 0, kClub, 90, doc->m_strTeamNames[1], 80}, lines.data(), 2);
    const std::vector<std::string> read = CPlayByPlayLogDlg::ReadGame(pbp, 1);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read[0], line.substr(0, line.size() - 1));
    const std::string kept = ReadWholeFile(pbp).substr(
        size_t(kGameLogFirstRecord + kGameLogHeaderSize + kPlayByPlayLineWidth), size_t(kPlayByPlayLineWidth));
    EXPECT_EQ(kept, std::string(kPlayByPlayLineWidth - 1, '.') + " ");
}
